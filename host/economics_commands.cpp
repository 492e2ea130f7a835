#include "host/economics_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "host/quick_entry_description.h"
#include "platform/whole_file.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

// The first bytes of the two forms of an economics file: the version word
// 8001, or the record container's file mark.
constexpr std::string_view kVersionWord{"\x41\x1f\x00\x00", 4};
constexpr char kRecordFileMark = 75;
// ECOHND counts the defined cases (NUMBRH) on every call; an operation it
// does not know does nothing else.
constexpr int32_t kCountCases = 0;

bool isEconomicsFile(std::string_view bytes) {
    return bytes.substr(0, 4) == kVersionWord || (!bytes.empty() && bytes.front() == kRecordFileMark);
}

std::string nameFile(const std::filesystem::path& file) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(file.string());
    if (stored.unmapped != 0 || stored.bytes.size() > FILNAM.HFILE1.size()) {
        return "the name " + file.string() + " cannot be stored as a file name of the core";
    }
    FILNAM.HFILE1.assign(stored.bytes);
    return {};
}

int32_t economics(int32_t op) {
    int32_t status = 0;
    ECOHND(&op, &status);
    return status;
}

std::string loadDescription(const std::filesystem::path& file, std::string_view text) {
    const QuickDescription description = readQuickDescription(text);
    if (!description.failure.empty()) {
        return "the economics description " + file.string() + " is refused, " + description.failure;
    }
    const auto other = std::find_if(description.lines.begin(), description.lines.end(),
                                    [](const QuickAssignment& line) { return line.record != QuickRecord::Economics; });
    if (other != description.lines.end()) {
        return "the economics description " + file.string() + " is refused, line " + std::to_string(other->line) +
               ": " + other->name + " is not an input of the economic analysis";
    }
    economics(ECO_RESET);
    for (const QuickAssignment& line : description.lines) assign(line);
    return {};
}

}  // namespace

std::string economicsAnalysis(const std::filesystem::path& file, const std::filesystem::path& out) {
    const platform::WholeFile whole = platform::readWholeFile(file);
    if (!whole.failure.empty()) return "cannot read the economics file " + file.string() + ": " + whole.failure;
    const platform::Cp1252Text report = platform::utf8ToCp1252(out.string());
    if (report.unmapped != 0) return "the name " + out.string() + " cannot be stored as a file name of the core";
    if (std::string failure = nameFile(file); !failure.empty()) return failure;
    if (isEconomicsFile(whole.bytes)) {
        if (economics(ECO_LOAD) != 1) return "the economics file " + file.string() + " was refused";
    } else if (std::string failure = loadDescription(file, whole.bytes); !failure.empty()) {
        return failure;
    }
    // Inputs the checks refuse (amounts, rates, period, a capital not above
    // its down payment), whether one case is defined or two, and a
    // calculation that stops, leave the report file as it was: a report of
    // inputs no house can have shows figures that are no numbers.
    economics(kCountCases);
    const EcodatRecord& e = ECODAT;
    if (e.NUMBRH < 1) return "no case of the economic analysis is defined (EcoOn)";
    for (int32_t check : {kCapitalAboveDownPayment, kPeriodAndItemYears}) {
        int32_t ok = 0, answer = 0;
        ECOCHK(&check, &ok, &answer);
        if (ok == 0) return "the economics inputs of " + file.string() + " are refused (see the core's messages)";
    }
    economics(ECO_CALC);
    if (e.NUMBRH == 2 && e.EcoDone(1) == 0) {
        return "the economic analysis was not calculated (see the core's messages)";
    }
    int32_t written = 0;
    OVTHOST_ECONOMICS(report.bytes.c_str(), written);
    if (written != 0) return "cannot write the economics report into " + out.string() + ": " + whyUnsaved(out);
    if (e.NUMBRH < 2) {
        std::printf("Economic analysis of one case, report %s\n", out.c_str());
        return {};
    }
    std::printf("Economic analysis, report %s\n", out.c_str());
    std::printf("BrkYr %d SmpPay %.2f DscPay %.2f RetPct %.2f PvSav %.2f\n", int(e.BrkYr.get()), e.SmpPay.get(),
                e.DscPay.get(), e.RetPct.get(), e.PvSav.get());
    return {};
}

std::string saveEconomics(const std::filesystem::path& file) {
    if (std::string failure = nameFile(file); !failure.empty()) return failure;
    if (economics(ECO_SAVE) != 1) return "cannot save the economics file " + file.string() + ": " + whyUnsaved(file);
    std::printf("Economics saved into %s\n", file.c_str());
    return {};
}

}  // namespace ovt::host
