#include "host/report_commands.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "host/report_calculation.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

constexpr int32_t kFirstOption = 1, kLastOption = 7;
constexpr int32_t kReportOptionWhenUnset = 1;

// The position of `word` among the choices, 1-based; 0 when it is none.
template <std::size_t N>
int32_t choice(std::string_view word, const std::array<std::string_view, N>& choices) {
    for (std::size_t k = 0; k < N; ++k) {
        if (word == choices[k]) return int32_t(k + 1);
    }
    return 0;
}

// The core's texts in `language`, which the home folder remembers in its
// language file and in the language word of its configuration, the rest of
// the configuration kept as found: the settings another run or the
// interactive program left there (the location a new house starts at among
// them) are not this switch's to write (a configuration of the interactive
// program that this type of host does not read stays as it is).
void switchLanguage(int32_t language) {
    DEVICE.IODFLT(6) = language;
    PREFER();
    int32_t status = 0;
    OVTHOST_REMEMBER_LANGUAGE(status);
}

}  // namespace

std::string writeReport(const std::filesystem::path& file) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(file.string());
    if (stored.unmapped != 0) return "the name " + file.string() + " cannot be stored as a file name of the core";
    if (std::string refusal = calculateForReport(); !refusal.empty()) return refusal;
    const int32_t keptOption = DEVICE.IODFLT(5);
    if (keptOption == 0) DEVICE.IODFLT(5) = kReportOptionWhenUnset;
    int32_t status = 0;
    OVTHOST_REPORT(stored.bytes.c_str(), status);
    DEVICE.IODFLT(5) = keptOption;
    if (status == 1) return "the report file could not be written in the home folder";
    if (status != 0) return "cannot write the report into " + file.string() + ": " + whyUnsaved(file);
    std::printf("Report %s\n", file.c_str());
    return {};
}

std::string setReportOption(std::string_view word) {
    int32_t option = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), option);
    if (error != std::errc() || end != word.data() + word.size() || option < kFirstOption || option > kLastOption) {
        return "report-option needs a number from 1 to 7, not " + std::string(word);
    }
    DEVICE.IODFLT(5) = option;
    return {};
}

std::string setReportUnits(std::string_view word) {
    const int32_t units = choice(word, std::array<std::string_view, 4>{"M", "I", "U", "house"});
    if (units == 0) return "units needs M, I, U or house, not " + std::string(word);
    DEVICE.IODFLT(4) = units;
    return {};
}

std::string setLanguage(std::string_view word) {
    const int32_t language = choice(word, std::array<std::string_view, 2>{"en", "fr"});
    if (language == 0) return "language needs en or fr, not " + std::string(word);
    switchLanguage(language - 1);
    return {};
}

void takeRememberedLanguage() {
    int32_t remembered = 0;
    OVTHOST_REMEMBERED_LANGUAGE(remembered);
    if (DEVICE.IODFLT(6) != remembered) switchLanguage(remembered);
}

}  // namespace ovt::host
