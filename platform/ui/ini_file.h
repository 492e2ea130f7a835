// Initialisation files, read and written by the program itself.
//
// Section and key names are compared without regard to letter case; keys
// may hold blanks; "[General]" is a section like any other. Everything the
// program does not change — comments, foreign sections, other keys, their
// order — is written back as it was read. Saving goes through a temporary
// file renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovt::ui {

class IniFile {
public:
    // An absent file reads as empty; false only when a file exists and cannot be read.
    bool load(const std::filesystem::path& path);
    bool save(const std::filesystem::path& path) const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The leading digits of the value (with an optional sign); 0 when it has
    // none; `fallback` when the key is absent.
    int integer(std::string_view section, std::string_view key, int fallback) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void setInteger(std::string_view section, std::string_view key, int value);
    void remove(std::string_view section, std::string_view key);

private:
    struct Line {
        std::string text;     // as read, or as last set
        std::string section;  // the section it belongs to ("" before the first)
        std::string key;      // empty unless it is a key line
    };
    std::vector<Line> lines_;
    std::string lineEnd_ = "\r\n";  // the file's own line end, kept on saving
};

}  // namespace ovt::ui
