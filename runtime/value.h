#pragma once
#include <string>
#include <variant>

namespace rt {

// A number or a text: the one dynamic value the game stores (save map, events, settings).
class Value {
public:
    Value() : v_(0.0) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(long long i) : v_(static_cast<double>(i)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const { return !isText(); }
    // A text reads as 0 where a number is wanted; a number as its shortest decimal text.
    double number() const { return isText() ? 0.0 : std::get<double>(v_); }
    long long integer() const { return static_cast<long long>(number()); }
    std::string text() const;
    const std::string& textRef() const { return std::get<std::string>(v_); }

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<double, std::string> v_;
};

// Shortest decimal text of a number: whole numbers without a fraction.
std::string formatNumber(double d);

}  // namespace rt
