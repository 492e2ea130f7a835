// The reference house of the calculation tests at a code city of
// energy-code tables set by the test: requirements by component kind,
// window ratings, foundation tables whose configuration name names a set
// of the parameter file, every fuel case on column 1. The weather library
// and parameter names are put back afterwards.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "rating_fixture.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt::testing {

namespace code_reference {

inline constexpr int16_t kCity = 5;    // a code city
inline constexpr float kAttic = 2.0f, kCathedral = 4.0f, kWall = 3.0f, kFloor = 5.0f, kOtherFloor = 5.5f;
inline constexpr float kCrawlWall = 2.0f;              // kind 11
inline constexpr float kOrdinaryRating = 11.0f;        // kind 8, a window rating
inline constexpr float kBetterRating = -3.0f;          // kind 9
inline constexpr float kSlab = 2.0f;                   // ecFnd3 part 1
inline constexpr float kWall1 = 2.0f, kFloor1 = 1.0f;  // ecFnd1
inline constexpr float kWall2 = 2.5f, kFloor2 = 1.5f;  // ecFnd2
inline constexpr float kAltWall = 4.0f, kAltFloor = 3.0f;
inline constexpr char kSetName[] = "ECTEST01";
inline constexpr int32_t kNamedSet = 7;  // the configuration set of that name


inline float ordinaryWindowRsi() { return 1.0f / (1.45f - kOrdinaryRating / 22.0f); }
inline float betterWindowRsi() { return 1.0f / (2.05f - (kBetterRating + 10.0f) / 22.0f); }

}  // namespace code_reference

class CodeReferenceHouse : public RatingTest {
protected:
    // The boxes shown so far whose text contains `text`.
    int shownWith(std::string_view text) const {
        int n = 0;
        for (const std::string& box : boxTexts()) n += box.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    void SetUp() override {
        RatingTest::SetUp();
        setTables();
    }

    static void setTables();
    // The house checked at a code city of the energy-code library, with the
    // kinds the energy-code check would record.
    static void checkedCodeHouse(int16_t city = code_reference::kCity);
    // The house at a code city of the energy-code library, unchecked.
    static void codeHouse(int16_t city = code_reference::kCity);

private:
    std::unique_ptr<ParmchRecord> parmch_ = std::make_unique<ParmchRecord>(PARMCH);
    std::unique_ptr<DirwthRecord> dirwth_ = std::make_unique<DirwthRecord>(DIRWTH);
    std::unique_ptr<FilnamRecord> filnam_ = std::make_unique<FilnamRecord>(FILNAM);

public:
    ~CodeReferenceHouse() override {
        PARMCH = *parmch_;
        DIRWTH = *dirwth_;
        FILNAM = *filnam_;
    }
};

}  // namespace ovt::testing
