#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace platform {

// The online service's own full-screen page (achievements, leaderboards): a title and a
// plain list. A tap anywhere or the back key closes it.
class ServiceScreen : public rt::Instance {
public:
    ServiceScreen(std::string title, std::vector<std::string> lines, std::function<void()> closed);
    const char* typeName() const override { return "ServiceScreen"; }
    void onDraw() override {}
    void onDrawGui() override;
    void onGlobalPointerReleased(const rt::PointerEvent&) override { close(); }
    void onKeyPressed(rt::Key k) override;
    void close();
    const std::string& title() const { return title_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::string title_;
    std::vector<std::string> lines_;
    std::function<void()> closed_;
    bool done_ = false;
};

}  // namespace platform
