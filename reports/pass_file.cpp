#include "reports/pass_file.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/whole_file.h"

namespace ovt::tabulo {
namespace {

constexpr size_t kLine1Length = 9;

std::optional<std::string> readLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// `read` tells a missing line from one without values, as both give an empty list. "1 2 1 3 abc"
// is cut to "1 2 1 3 a" and gives five values, of which the callers use at most the first four.
std::vector<std::string> firstLineValues(std::istream& in, bool& read) {
    std::optional<std::string> line = readLine(in);
    read = line.has_value();
    std::vector<std::string> values;
    if (!line) return values;
    std::istringstream words(line->substr(0, kLine1Length));
    for (std::string word; words >> word;) values.push_back(word);
    return values;
}

// The file's text; nothing when it cannot be read (a folder or a pipe in
// its place included: a pipe would hold the start).
std::optional<std::string> passText(const std::filesystem::path& passFile) {
    platform::WholeFile file = platform::readWholeFile(passFile);
    if (!file.failure.empty()) return std::nullopt;
    return std::move(file.bytes);
}

bool within(int value, int low, int high) { return value >= low && value <= high; }

bool pathLine(std::istream& in, std::string& path, bool& refused) {
    std::optional<std::string> line = readLine(in);
    if (!line) return false;
    refused = refused || line->empty() || line->size() > kLongestPath;
    path = *line;
    return true;
}

}  // namespace

int startupLanguage(const std::filesystem::path& passFile, int& message) {
    message = 0;
    const std::optional<std::string> text = passText(passFile);
    if (!text) {
        message = kMessagePassFile;
        return 1;
    }
    std::istringstream in(*text);
    bool read = false;
    const std::vector<std::string> values = firstLineValues(in, read);
    if (!read) {
        message = kMessageLine1;
        return 1;
    }
    // No range check is made here: a third value of 7 is returned as 7, and a word that is no
    // number gives 0. A line with fewer than three values gives 1 without a message.
    return values.size() >= 3 ? std::atoi(values[2].c_str()) : 1;
}

PassFileStatus readPassFile(const std::filesystem::path& passFile, PassFile& settings) {
    // Reset first, so that each failing return below leaves the caller with the defaults.
    settings = PassFile{};
    const std::optional<std::string> text = passText(passFile);
    if (!text) return PassFileStatus::CannotOpen;
    std::istringstream in(*text);
    bool read = false;
    const std::vector<std::string> values = firstLineValues(in, read);
    if (!read) return PassFileStatus::NoLine1;
    if (values.size() < 4) return PassFileStatus::Refused;
    PassFile file;
    file.family = std::atoi(values[0].c_str());
    file.files = std::atoi(values[1].c_str());
    // The value 3 is turned into one file and a flag before the range check, which accepts only 0
    // to 2.
    if (file.files == kUpgradeCaseAlone) {
        file.files = 1;
        file.upgradeCase = true;
    }
    file.language = std::atoi(values[2].c_str());
    file.units = std::atoi(values[3].c_str());
    if (!within(file.family, 1, 5) || !within(file.files, 0, 2) || !within(file.language, 1, 2) ||
        !within(file.units, 1, 3))
        return PassFileStatus::Refused;
    bool refused = false;
    if (file.files >= 1 && !pathLine(in, file.basePath, refused)) return PassFileStatus::NoLine2;
    if (file.files == 2 && !pathLine(in, file.upgradePath, refused)) return PassFileStatus::NoLine3;
    if (refused) return PassFileStatus::Refused;
    settings = file;
    return PassFileStatus::Read;
}

int passFileMessage(PassFileStatus status) {
    switch (status) {
        case PassFileStatus::Read: return 0;
        case PassFileStatus::CannotOpen:
        case PassFileStatus::Refused: return kMessagePassFile;
        case PassFileStatus::NoLine1: return kMessageLine1;
        case PassFileStatus::NoLine2: return kMessageLine2;
        case PassFileStatus::NoLine3: return kMessageLine3;
    }
    // Reached only by a value outside the enumeration, since each named status returns above.
    return kMessagePassFile;
}

}  // namespace ovt::tabulo
