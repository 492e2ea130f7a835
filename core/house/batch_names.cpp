/*
 * Decides from words typed into house fields which kind of batch save is wanted, and builds the
 * file names for it. batchSaveMode gives the mode, batchFileName turns it into a path through
 * plainFileName, and foundationFileName derives the second name from the first. An empty string
 * means that no usable name could be made, so callers need to test for it.
 */
#include "core/house/batch_names.h"

#include <algorithm>

#include "core/records/filnam.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/path_helpers.h"

namespace ovt {
namespace {

constexpr std::string_view kSaveAsWord = "SAVEAS";
constexpr std::string_view kBatchFilesWord = "SAVV40";
constexpr std::string_view kBatchV80Word = "BatchV80";
constexpr std::string_view kBatchV90Word = "BatchV90";
constexpr std::size_t kFoundationSuffixLength = 3;

bool startsWith(std::string_view text, std::string_view word) { return text.substr(0, word.size()) == word; }

// Takes an unsigned byte: as a signed char, an accented letter could be negative and would count
// as below 0x20.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool isSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

BatchMode batchSaveMode() {
    const std::string_view postalCode = RAWCHR.CLTPC.view();
    const std::string_view info5 = QEM005.QemInfo5.view();
    // The tests run in order of precedence, so SAVEAS or the GenDes(134) switch wins over any
    // batch word. Case matters in all of them.
    if (startsWith(postalCode, kSaveAsWord) || RAWDAT.GenDes(134) == 1) return BatchMode::HouseFile;
    if (startsWith(postalCode, kBatchFilesWord) || startsWith(info5, kBatchV80Word)) return BatchMode::BatchFiles;
    if (startsWith(info5, kBatchV90Word)) return BatchMode::BatchV90;
    return BatchMode::None;
}

std::string plainFileName(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (!isControl(static_cast<unsigned char>(c)) && !isSeparator(c)) name += c;
    }
    // Comes after the separators are dropped, because dropping them can create a new pair: "./."
    // turns into "..", which is removed here.
    for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..")) name.erase(at, 2);
    // For a name of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string batchFileName(BatchMode mode) {
    std::string_view base;
    std::string_view extension;
    switch (mode) {
        case BatchMode::HouseFile:
            base = RAWCHR.HseId0(1).view();
            extension = ".Hdf";
            break;
        case BatchMode::BatchFiles:
            base = QEM005.QemInfo6.view();
            extension = ".V71";
            break;
        case BatchMode::BatchV90:
            base = QEM005.QemInfo6.view();
            extension = ".v90";
            break;
        case BatchMode::None:
            return {};
    }
    const std::string name = plainFileName(base);
    if (name.find_first_not_of(" .") == std::string::npos) return {};
    // A copy is passed, as FIXPATH works in place. No separator is added when the name is joined
    // on.
    Chars<256> home = FILNAM.HOMDIR;
    FIXPATH(std::span<char>(home.c, home.size()));
    return std::string(trimmed(home.view())) + name + std::string(extension);
}

std::string foundationFileName(std::string_view houseDescriptionName) {
    const std::string_view name = trimmed(houseDescriptionName);
    // Five characters is the shortest useful name: "a.V71" gives "a.V80".
    if (name.size() < 5) return {};
    return std::string(name.substr(0, name.size() - kFoundationSuffixLength)) + "V80";
}

}  // namespace ovt
