#include "host/window_foundation_commands.h"

#include <cstdio>
#include <string>

#include "core/include/ovtcore.h"
#include "host/construction_commands.h"
#include "host/house_data_check_command.h"

namespace ovt::host {
namespace {

constexpr float kRPerRsi = 5.678263f;
constexpr float kVertical = 90.0f;  // degrees from horizontal
constexpr int32_t kLibraryStation = 1, kUserWeatherFile = 2;  // station loading ops
// Foundation types: a slab on grade has no wall; crawl spaces have their
// walls in component type 5, basements theirs in 10 (above grade) and 11
// (below grade, the whole wall's resistance).
constexpr int32_t kSlabOnGrade = 3, kFirstCrawlSpace = 4, kLastCrawlSpace = 6;
constexpr int32_t kCrawlWalls = 5, kWallsAbove = 10, kWallsBelow = 11;
// The component types of the floors: slabs, crawl-space floors, basement floors.
constexpr int32_t kSlabs = 8, kCrawlFloors = 7, kBasementFloors = 12;
// The slot of rFndatn where the house data check leaves the floor area.
constexpr int32_t kCheckedFloorArea = 36;
// A foundation slot holds a foundation when its type is one of these.
constexpr int32_t kFirstFoundationType = 2, kLastFoundationType = 7;

// Foundation F's wall and floor as the house data check left them (in
// metric units): the layers of their codes, their areas and the effective
// resistances the report and the calculation take. A crawl space's wall
// has its own construction code; a basement's wall is its interior
// insulation code and its exterior insulation, whose layers the
// foundation resistance routine assembles.
std::string listFoundation(int32_t F) {
    const auto r = [F](int32_t k) { return BSMT96.rFndatn(F, k).get(); };
    const int32_t type = BSMT96.iFndatn(F, 1), e = BSMT96.iFndatn(F, 10);
    const bool crawl = type >= kFirstCrawlSpace && type <= kLastCrawlSpace;
    const bool entry = e >= 1 && e <= int32_t(maxEntries);
    std::printf("foundation %d (%s), type %d\n", F, std::string(BSMT96C.FndNam(F, 1).view()).c_str(), type);
    if (type != kSlabOnGrade && entry) {
        float wallArea = 0.0f, wall = 0.0f;
        if (crawl) {
            const std::string code(BSMT96C.FndCrwCode(F).view());
            const std::optional<int32_t> slot = layersOf(code);
            if (!slot) return "the house has no user code " + code + ", the code of the walls of foundation " +
                              std::to_string(F);
            printSlotLayers("wall " + code, *slot);
            wallArea = CALDAT.ARENT(kCrawlWalls, e);
            wall = r(15);
        } else {
            int32_t component = kWallsBelow, kind = 2, openings = 0;
            float gross = r(1) * r(3), net = gross, rsi = 0.0f;
            ::BSMLAY(&component, &F, &kind, &openings, &gross, &net, &rsi);
            printSlotLayers("wall " + std::string(BSMT96C.cFnd7(F).view()) + " " +
                                std::string(BSMT96C.cFnd2(F, 2).view()),
                            kWorkingSlot);
            wallArea = CALDAT.ARENT(kWallsAbove, e) + CALDAT.ARENT(kWallsBelow, e);
            wall = CALDAT.ELANET(kWallsBelow, e);
        }
        std::printf("wall: %.2f m2, RSI %.3f (R %.2f)\n", wallArea, wall, wall * kRPerRsi);
    }
    // The floor area the house data check worked out, as check and the
    // report give it: a walkout's is its basement floor, without the slab
    // part a walkout at grade has.
    const float floorArea = r(kCheckedFloorArea);
    int32_t component = type == kSlabOnGrade ? kSlabs : crawl ? kCrawlFloors : kBasementFloors, kind = 3, openings = 0;
    float gross = floorArea, net = floorArea, rsi = 0.0f;
    ::BSMLAY(&component, &F, &kind, &openings, &gross, &net, &rsi);
    printSlotLayers("floor " + std::string(BSMT96C.cFnd5(F).view()), kWorkingSlot);
    std::printf("floor: %.2f m2, RSI %.3f (R %.2f)\n", floorArea, r(14), r(14) * kRPerRsi);
    return {};
}

}  // namespace

std::string windowValues(const Arguments& a) {
    std::string code(a.word(0).substr(0, 6));
    code.resize(6, ' ');
    float width = a.number(1), height = a.number(2), tilt = a.count() == 4 ? a.number(3) : kVertical;
    float leakage = kDefaultLeakage, rsi = 0.0f, shgc = 0.0f, rating = 0.0f;
    int32_t metric = 1;
    ::WINDOWCALC(code.data(), &metric, &width, &height, &tilt, &leakage, &rsi, &shgc, &rating);
    if (rsi < 0.0f) return "no window values for code " + code;
    std::printf("%s: %.0f x %.0f mm, tilt %.1f: RSI %.3f (R %.2f), SHGC %.3f, energy rating %.1f\n", code.c_str(),
                width, height, tilt, rsi, rsi * kRPerRsi, shgc, rating);
    // The pass test reads the degree-days of the house's station.
    if (RAWDAT.WTHRF == 0) {
        std::printf("the house has no weather station: no pass test\n");
        return "";
    }
    int32_t status = 0;
    LODWTH(RAWDAT.WTHRF < 0 ? kUserWeatherFile : kLibraryStation, status);
    if (status != 0) return "the house's weather station cannot be loaded";
    float required = 0.0f;
    int32_t applies = 0;
    const bool passes = ::Z7KERPASS(code.data(), &rating, &required, &applies) != 0;
    std::printf("at %.0f degree-days a rating of %.0f is required: %s%s\n", PARM.DEGDAY.get(), required,
                passes ? "passes" : "fails", applies != 0 ? "" : " (the requirement does not apply to this window type)");
    return "";
}

std::string foundationLayers(const Arguments& a) {
    int32_t F = a.wholeNumber(0);
    if (F < 1 || F > int32_t(maxFoundations)) {
        return "foundation needs a foundation number from 1 to 24, not " + std::to_string(F);
    }
    const auto isFoundation = [](int32_t f) {
        return BSMT96.iFndatn(f, 1) >= kFirstFoundationType && BSMT96.iFndatn(f, 1) <= kLastFoundationType;
    };
    if (!isFoundation(F)) {
        std::string those;
        for (int32_t f = 1; f <= int32_t(maxFoundations); ++f) {
            if (isFoundation(f)) those += (those.empty() ? "" : ", ") + std::to_string(f);
        }
        return "the house has no foundation " + std::to_string(F) +
               (those.empty() ? " (a new house has none until build)" : "; its foundations are " + those);
    }
    std::string failure;
    inMetricAfterHouseDataCheck([F, &failure](int32_t) { failure = listFoundation(F); });
    return failure;
}

}  // namespace ovt::host
