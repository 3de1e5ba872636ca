#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Plain text files inside one folder (the user data folder, or a read-only asset folder).
// Names come from outside (the editor, level data), so each is checked: a bare file
// name, never a path, so nothing can reach outside the folder.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // the whole file as UTF-8 (a leading byte-order mark dropped); nullopt when missing or unreadable
    virtual std::optional<std::string> read(const std::string& name, std::string* why = nullptr) const = 0;
    // replaces the file in one step; false (and the old file intact) on failure
    virtual bool write(const std::string& name, const std::string& text, std::string* why = nullptr) = 0;
    // a new file, whole or not at all; false when one of that name exists (it stays untouched)
    virtual bool create(const std::string& name, const std::string& text, std::string* why = nullptr) = 0;
    virtual bool exists(const std::string& name) const = 0;
    // true when the file is gone afterwards
    virtual bool remove(const std::string& name, std::string* why = nullptr) = 0;
};

// Accepts a bare file name: 1 to 255 bytes, no '/' or '\\', no "..", no control characters.
bool isSafeFileName(std::string_view name);

class FolderTextFiles : public TextFiles {
public:
    explicit FolderTextFiles(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(const std::string& name, std::string* why = nullptr) const override;
    bool write(const std::string& name, const std::string& text, std::string* why = nullptr) override;
    bool create(const std::string& name, const std::string& text, std::string* why = nullptr) override;
    bool exists(const std::string& name) const override;
    bool remove(const std::string& name, std::string* why = nullptr) override;
    const std::string& folder() const { return folder_; }

private:
    std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    std::string folder_;
};

}  // namespace platform
