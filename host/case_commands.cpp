#include "host/case_commands.h"

#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/house_commands.h"

namespace ovt::host {
namespace {

// The case of a savings row (ECMopt3): the base case, measure m alone, or
// all selected measures.
const char* rowCase(int32_t label) {
    static const char* const kMeasures[] = {
        "flat ceiling",        "sloped ceiling",   "main walls",         "foundation",
        "exposed floors",      "front windows",    "right windows",      "back windows",
        "left windows",        "air tightness",    "doors",              "heating system",
        "hot-water system",    "ventilation system", "cooling system",   "temperature set points",
    };
    if (label == savings::kBaseRow) return "base case";
    if (label == savings::kCombinedRow) return "all measures";
    return kMeasures[label - 2];
}

std::string failed(std::string_view what, int32_t status) {
    return std::string(what) + " (status " + std::to_string(status) + ")";
}

}  // namespace

std::string makeCaseWorking(std::string_view which) {
    int32_t op = 0;
    if (which == "base") {
        op = LV8IMPORT_BASE;
    } else if (which == "upgrade") {
        op = LV8IMPORT_UPG;
    } else {
        return "case takes base or upgrade, not " + std::string(which);
    }
    int32_t status = -1;
    LV8IMPORT(op, status);
    if (status != 0) return failed("the " + std::string(which) + " case could not be checked and generated", status);
    detailedHouseGenerated();
    std::printf("The %s case is working\n", std::string(which).c_str());
    return {};
}

std::string runSavings() {
    // As Lumiva's next press of Calculate..., which finds the house in the
    // general mode after a refusal of its own.
    int32_t status = -1;
    OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(
        [](void* savingsStatus) { LVFUN(LVFUN_SAVINGS, *static_cast<int32_t*>(savingsStatus)); }, &status);
    const Qem001Record& q = QEM001;
    std::printf("Row  Case                      Energy     Cost  Energy saved  Cost saved  Upgrade cost"
                "  Payback  Rating\n");
    for (int32_t r = 1; r <= 32; ++r) {
        const int32_t label = q.ECMopt3(r);
        if (label < savings::kBaseRow || label > savings::kCombinedRow) continue;
        std::printf("%3d  %-22s %9.1f %8.2f %13.1f %11.2f %13.2f %8.1f %7.1f\n", r, rowCase(label),
                    q.ECMval(1, r).get(), q.ECMval(2, r).get(), q.ECMval(3, r).get(), q.ECMval(4, r).get(),
                    q.ECMval(5, r).get(), q.ECMval(6, r).get(), q.ECMval(7, r).get());
    }
    if (status != 0) return failed("the savings calculation stopped", status);
    return {};
}

std::string resetSavings() {
    int32_t status = -1;
    LVFUN(LVFUN_RESET, status);
    if (status != 0) return failed("the savings calculator could not be reset", status);
    std::printf("The upgrade case is the base case; the savings table is clear\n");
    return {};
}

}  // namespace ovt::host
