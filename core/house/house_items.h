// The statements of the house file: the items each one carries, in file
// order, for the writer and the readers alike (house_statement.h). The
// conditions under which a statement is present are the callers'; the
// counts that size a statement are read from the records here and checked.
//
// The stream, in file order (F and R are the foundation and room blocks,
// foundation_block.h and room_block.h):
//   1 tag and version         13-15 ventilation, site, hot water
//   2 header                  16 tag and version (check point)
//   3 fuel-rate ids           17 user weather file
//   4 door locations          18-25 ventilator, heating, cooling, monthly
//   5 component values              results, fuel costs
//   6-7 component codes and   26-27 user codes and lintels
//       sections, per type    28-34 result tables, design words, heaters,
//   8 ceilings                      system tables (ends with the check word)
//   9 wall codes              35-36 weather directory, fuel-cost file
//  10 component type 26       F, 37-38 foundations, entry texts, energy code
//  11 windows                 39-47 quick-entry model, meters, case images
//  12 window code entries     48-50 lintel texts, foundation codes
//  51 tag and version (check point), file id   52-59 project texts
//   R, 60-61 rooms, photovoltaic array, heating model
#pragma once

#include <cstdint>
#include <span>

#include "core/house/house_statement.h"
#include "core/records/fields.h"

namespace ovt::house {

// Statements 1 and 16, and the start of 51.
struct CheckPoint {
    Chars<5> tag;
    I2 version;
};

// Statement 51 past its check point.
struct Trailer {
    CheckPoint checkPoint;
    Chars<12> reserved;
};

// Conditions the writer and the readers share.
bool resultsHeld();                   // the results flag > 0: the calculation results are kept
bool hasComponents(int first, int last);  // some NCOMP(t) > 0 for t = first..last

void checkPointItems(Statement& s, CheckPoint& point);        // 1, 16
void headerItems(Statement& s);                               // 2
void fuelRateIdItems(Statement& s);                           // 3
void doorLocationItems(Statement& s);                         // 4
void componentValueItems(Statement& s);                       // 5
void componentCodeItems(Statement& s, int type);              // 6
void sectionItems(Statement& s, int type);                    // 7
void ceilingItems(Statement& s);                              // 8
void wallCodeItems(Statement& s);                             // 9
void slot18ComponentItems(Statement& s);                      // 10
void windowItems(Statement& s);                               // 11
void windowCodeEntryItems(Statement& s);                      // 12
void ventilationItems(Statement& s);                          // 13
void siteItems(Statement& s);                                 // 14
void hotWaterItems(Statement& s);                             // 15
void userWeatherItems(Statement& s);                          // 17
void ventilatorItems(Statement& s);                           // 18
void ventilatorMonthItems(Statement& s);                      // 19
void heatingItems(Statement& s);                              // 20
void heatingMonthItems(Statement& s);                         // 21
void coolingItems(Statement& s);                              // 22
void coolingMonthItems(Statement& s);                         // 23
void monthlyResultItems(Statement& s);                        // 24
void fuelCostItems(Statement& s);                             // 25
void userCodeItems(Statement& s, std::span<const int32_t> codes);  // 26, codes in file order
void lintelItems(Statement& s);                               // 27
void placementItems(Statement& s);                            // 28
void designItems65(Statement& s);                             // 29
void designItems129(Statement& s);                            // 30
void heaterItems(Statement& s);                               // 31
void systemTableItems(Statement& s, I2& checkWord);           // 32
void componentResultItems(Statement& s);                      // 33
void monthlyLossItems(Statement& s);                          // 34
void weatherDirectoryItems(Statement& s, Chars<256>& path);   // 35
void fuelCostFileItems(Statement& s);                         // 36
void entryTextItems(Statement& s);                            // 37
void energyCodeItems(Statement& s);                           // 38
void quickEntryItems(Statement& s);                           // 39
void quickEntryValueItems(Statement& s);                      // 40
void quickEntryOptionItems(Statement& s);                     // 41
void windowTableItems(Statement& s);                          // 42
void meterItems(Statement& s);                                // 43
void meterReadingItems(Statement& s, int meter);              // 44
void reconciliationFileItems(Statement& s);                   // 45
void caseImageItems(Statement& s);                            // 46
void measureItems(Statement& s);                              // 47
void lintelTextItems(Statement& s);                           // 48
void foundationCodeItems(Statement& s);                       // 49
void headerFoundationItems(Statement& s);                     // 50
void trailerItems(Statement& s, Trailer& trailer);            // 51
void companyItems(Statement& s);                              // 52
void projectInfoItems(Statement& s);                          // 53
void previousFileIdItems(Statement& s);                       // 54
void builderItems(Statement& s);                              // 55
void taxRollItems(Statement& s);                              // 56
void descriptionItems(Statement& s);                          // 57
void justificationTextItems(Statement& s);                    // 58
void justificationItems(Statement& s);                        // 59
void photovoltaicItems(Statement& s);                         // 60
void heatingModelItems(Statement& s);                         // 61

}  // namespace ovt::house
