// The working state of one house description (RptHse), set at its entry and
// read by each of its blocks: the marks of column 1, the unit labels and
// number formats of the unit system in use, the not-applicable word, the
// layer marker file's presence, the design value that the heat-loss
// fractions divide by.
//
// Column 1 of each line is a mark: M the driver's ("p" or a blank), S the
// section's ("s" when M is "p"), B a block mark that is a blank on the first
// line after the points that reset it and M afterwards, P the separator
// before each foundation (a blank before the first).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::report {

inline constexpr std::string_view kBlank = " ";

struct Description {
    std::string M;
    std::string S;
    std::string B{kBlank};
    std::string P{kBlank};
    bool layerDetails = false;  // the marker file Layer.Ovt is in the home folder
    float designLoss = 1.0e20f;  // the fifth design value (Dsn5), at least 0.00001
    bool notMetric = false;
    bool french = false;
    std::string notApplicable;  // NA
    std::string U2, U3a, U3b, U3c, U8;
    std::string_view realFormat;    // F
    std::string_view volumeFormat;  // V
    bool noWindows = true;
    // The routine that diagnostic lines name, and how a window code whose
    // resistance is 0 or below is rated: the house description leaves the
    // resistance term out, the energy-code report rates it at 0.
    std::string_view routine{"RptHse"};
    bool zeroRatingWithoutResistance = false;
    // Whether a foundation's exposed perimeter or attachments follow its
    // lines (the energy-code report does not list them).
    bool exposedFoundationParts = true;
    int32_t foundationUserCodes = 0;  // N2, read by the closing rule of the lintels

    // B for the line about to be written; B becomes M for the lines after it.
    std::string takeBlockMark();
    // Whether any of the flags first..last (RptFlag) is 1.
    static bool anyFlag(int32_t first, int32_t last);
    static bool flag(int32_t k);
};

// The set-up of a description for the driver's mark.
Description startDescription(std::string_view mark);

}  // namespace ovt::report
