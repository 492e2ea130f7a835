// One record of a structure library: the typical construction of the houses
// of one zone built up to a year limit. Its 260 members (44 texts, 101
// 32-bit integers and 115 32-bit reals) have fixed numbers, which are their
// order in the .SLB file; members 175 to 259, the defaults of the five
// foundation kinds, exist only in libraries of version 2. forEachMember
// visits the members of one or more records in that order, so the file
// form, the comparison and the tests share one list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::structlib {

// The visits in forEachMember add up to this: 96 members up to KneewallSameAsMainWalls, 31 spare
// integers, 3 kneewall reals, 29 spare reals, 8 codes, 8 spare texts and 85 foundation members.
inline constexpr int kRecordMembers = 260;
// Numbers count from 0, so 175 members come before this one. After it come 6 for the slab, 13 for
// the crawl space and 22 for each of the three basements: 175 + 6 + 13 + 66 = 260.
inline constexpr int kFoundationMembersFirst = 175;  // the first member of version 2
// The counts by type must sum to kRecordMembers, 44 + 101 + 115 = 260. Adding, removing or
// retyping a member means changing its struct, forEachMember and these constants together.
inline constexpr int kRecordTexts = 44;
inline constexpr int kRecordIntegers = 101;
inline constexpr int kRecordReals = 115;

// Texts are Windows-1252 bytes.
struct SlabDefaults {
    float Value1 = 0;
    // Choice4 starts at 0 here, but setNewFoundationDefaults makes it 1 in a new record.
    int32_t Choice1 = 0, Choice2 = 0, Choice3 = 0, Choice4 = 0;
    std::string Code1;

    // The defaulted comparison of CLibRecord compares its groups with this operator and would not
    // be usable without it.
    bool operator==(const SlabDefaults&) const = default;
};

struct CrawlDefaults {
    float Value1 = 0;
    // Choice4 is the insulation coverage, valid from 1 up. fixCrawl checks Choice5 against Code2
    // and Choice7 against Code3, so code that sets one of a pair has to keep the other in step.
    int32_t Choice1 = 0, Choice2 = 0, Choice3 = 0, Choice4 = 0, Choice5 = 0, Choice6 = 0, Choice7 = 0;
    float Value2 = 0, Value3 = 0;
    // New records hold five zeros in Code1 and ten in the others. fixCrawl keeps Code2 only when
    // it begins with '1' and Code3 only when it begins with '3'.
    std::string Code1, Code2, Code3;

    bool operator==(const CrawlDefaults&) const = default;
};

struct BasementDefaults {
    // One layout serves three groups, so a member has the same offset in each: Choice4 is number
    // 198 in the full, 220 in the shallow and 242 in the walkout basement.
    float Value1 = 0;
    int32_t Choice1 = 0, Choice2 = 0, Choice3 = 0, Choice4 = 0, Choice5 = 0;
    float Value2 = 0;
    // The integers are not in one run: Value2 comes before this line and Value3 to Value5 before
    // Choice12. The declarations follow the order in which forEachMember visits them.
    int32_t Choice6 = 0, Choice7 = 0, Choice8 = 0, Choice9 = 0, Choice10 = 0, Choice11 = 0;
    float Value3 = 0, Value4 = 0, Value5 = 0;
    int32_t Choice12 = 0, Choice13 = 0;
    // fixBasement pairs Code4 with Choice5, Code2 with Choice8 and Code3 with Choice11, and keeps
    // each of these codes only when it begins with '1'. Code1 has no test of its first character;
    // it is filled when empty and reset with Choice1.
    std::string Code1, Code2, Code3, Code4;

    bool operator==(const BasementDefaults&) const = default;
};

// A record as constructed: numbers 0 and texts empty (InitNewRecord gives
// the values of a new record).
struct CLibRecord {
    // Plain text that the editor changes freely: a new record gets "NEW LOCATION", and copying
    // puts "Copy of " in front, so a copy of a copy carries the prefix twice.
    std::string ZoneKey;
    int32_t YearLimit = 0;
    float MainFloorHeatingTemp = 0, BasementHeatingTemp = 0, CoolingTemp = 0;
    int32_t SoilCondition = 0;
    int32_t FlatCeilingRoofType = 0, FlatCeilingInsulation = 0;
    std::string FlatCeilingCode;
    float FlatCeilingRsi = 0, FlatCeilingRoofSlope = 0, FlatCeilingHeelHeight = 0;
    int32_t SlopedCeilingRoofType = 0, SlopedCeilingInsulation = 0;
    std::string SlopedCeilingCode;
    float SlopedCeilingRsi = 0, SlopedCeilingRoofSlope = 0, SlopedCeilingHeelHeight = 0;
    int32_t RoofColour = 0;
    float RoofColourValue = 0, AtticAirChangeRate = 0;
    int32_t MainWallType = 0, MainWallInsulation = 0;
    std::string MainWallCode;
    float MainWallRsi = 0;
    std::string MainWallLintelCode;
    int32_t DoorType = 0;
    float DoorRsi = 0, DoorHeight = 0, DoorWidth = 0;
    std::string ExposedFloorCode, FloorAboveBasementCode;
    int32_t SecondWallType = 0, SecondWallInsulation = 0;
    std::string SecondWallCode;
    float SecondWallRsi = 0;
    std::string SecondWallLintelCode;
    int32_t WindowFrame = 0, WindowGlazing = 0;
    std::string WindowCode;
    float WindowWidth = 0, WindowHeight = 0, WindowOverhang = 0, WindowHeader = 0;
    // By wall kind: crawl space, shallow and full basement below grade, main
    // floor, 2nd and 3rd level, first and second half storey, shallow and
    // full basement above grade.
    std::array<float, 10> WallHeight{}, WallThickness{}, FloorAreaFactor{};
    std::string BasementFloorHeaderCode;
    float BasementFloorHeaderHeight = 0;
    std::string MainFloorHeaderCode;
    float MainFloorHeaderHeight = 0;
    float SplitLevelLowWallHeight = 0, SplitLevelHighWallHeight = 0, SplitLevelLowAreaPercent = 0;
    float TotalGlassPercent = 0, BasementGlassPercent = 0;
    float MainGlassFront = 0, MainGlassBack = 0, MainGlassSide = 0;
    float BasementGlassFront = 0, BasementGlassBack = 0, BasementGlassSide = 0;
    int32_t AirTightness = 0;
    float AirChangesAt50Pa = 0;
    int32_t HeatingFuel = 0, HeatingType = 0, WaterHeatingFuel = 0, WaterHeatingType = 0;
    int32_t KneewallSameAsMainWalls = 0;
    // The spares are visited like other members to keep their places in the numbering, but
    // recordsEqual skips them, so a change in a spare alone does not make two records differ
    // there.
    std::array<int32_t, 31> SpareInts{};
    float KneewallHeight = 0, KneewallFlatCeilingHeight = 0, KneewallRoofSlope = 0;
    std::array<float, 29> SpareReals{};
    std::string FloorAboveCrawlCode, CrawlSlabPerimeterCode, CrawlSlabCentreCode, SlabPerimeterCode,
        SlabCentreCode, BasementSlabPerimeterCode, BasementSlabCentreCode, KneewallCode;
    std::array<std::string, 8> SpareTexts{};
    // These five groups are what setNewFoundationDefaults overwrites; it leaves the members above
    // untouched.
    SlabDefaults Slab;
    CrawlDefaults Crawl;
    BasementDefaults FullBasement, ShallowBasement, WalkoutBasement;

    // Exact over all members, spares and foundations included. Two records whose MainWallRsi is
    // 2.500 and 2.505 differ here although recordsEqual can call them equal.
    bool operator==(const CLibRecord&) const = default;
};

// A member's name: its own, and its foundation group's for members 175-259
// ("FullBasement", "Value1"); arrays give every element the array's name.
struct MemberName {
    // forEachMember fills these views from string literals, so a visitor may keep a name after the
    // visit ends.
    std::string_view group, name;
};

// Calls f(number, name, member of each record...) for the 260 members in order.
template <typename F, typename... R>
void forEachMember(F&& f, R&... r) {
    // The number comes only from the order of the calls below. Inserting or moving one renumbers
    // all members after it, and with them the file order and the numbers used by compared and
    // isResistance in library_record.cpp.
    int n = 0;
    // Hands f references to the same member of every record, const where the record is const, so a
    // visitor can also write. f sees texts, integers and reals and must accept all three. Its
    // result is ignored, so a visitor that wants to stop has to keep its own flag.
    auto each = [&](MemberName name, auto&&... member) { f(n++, name, member...); };
    // The empty group marks members outside the foundations. The pack gives one argument per
    // record: for records a and b this calls f(0, name, a.ZoneKey, b.ZoneKey).
    each({"", "ZoneKey"}, r.ZoneKey...);
    each({"", "YearLimit"}, r.YearLimit...);
    each({"", "MainFloorHeatingTemp"}, r.MainFloorHeatingTemp...);
    each({"", "BasementHeatingTemp"}, r.BasementHeatingTemp...);
    each({"", "CoolingTemp"}, r.CoolingTemp...);
    each({"", "SoilCondition"}, r.SoilCondition...);
    each({"", "FlatCeilingRoofType"}, r.FlatCeilingRoofType...);
    each({"", "FlatCeilingInsulation"}, r.FlatCeilingInsulation...);
    each({"", "FlatCeilingCode"}, r.FlatCeilingCode...);
    // Number 9. The other resistances get 15, 24, 27 and 35, and the tolerance in recordsEqual
    // depends on exactly these numbers.
    each({"", "FlatCeilingRsi"}, r.FlatCeilingRsi...);
    each({"", "FlatCeilingRoofSlope"}, r.FlatCeilingRoofSlope...);
    each({"", "FlatCeilingHeelHeight"}, r.FlatCeilingHeelHeight...);
    each({"", "SlopedCeilingRoofType"}, r.SlopedCeilingRoofType...);
    each({"", "SlopedCeilingInsulation"}, r.SlopedCeilingInsulation...);
    each({"", "SlopedCeilingCode"}, r.SlopedCeilingCode...);
    each({"", "SlopedCeilingRsi"}, r.SlopedCeilingRsi...);
    each({"", "SlopedCeilingRoofSlope"}, r.SlopedCeilingRoofSlope...);
    each({"", "SlopedCeilingHeelHeight"}, r.SlopedCeilingHeelHeight...);
    each({"", "RoofColour"}, r.RoofColour...);
    each({"", "RoofColourValue"}, r.RoofColourValue...);
    each({"", "AtticAirChangeRate"}, r.AtticAirChangeRate...);
    each({"", "MainWallType"}, r.MainWallType...);
    each({"", "MainWallInsulation"}, r.MainWallInsulation...);
    each({"", "MainWallCode"}, r.MainWallCode...);
    each({"", "MainWallRsi"}, r.MainWallRsi...);
    each({"", "MainWallLintelCode"}, r.MainWallLintelCode...);
    each({"", "DoorType"}, r.DoorType...);
    each({"", "DoorRsi"}, r.DoorRsi...);
    each({"", "DoorHeight"}, r.DoorHeight...);
    each({"", "DoorWidth"}, r.DoorWidth...);
    each({"", "ExposedFloorCode"}, r.ExposedFloorCode...);
    each({"", "FloorAboveBasementCode"}, r.FloorAboveBasementCode...);
    each({"", "SecondWallType"}, r.SecondWallType...);
    each({"", "SecondWallInsulation"}, r.SecondWallInsulation...);
    each({"", "SecondWallCode"}, r.SecondWallCode...);
    each({"", "SecondWallRsi"}, r.SecondWallRsi...);
    each({"", "SecondWallLintelCode"}, r.SecondWallLintelCode...);
    each({"", "WindowFrame"}, r.WindowFrame...);
    each({"", "WindowGlazing"}, r.WindowGlazing...);
    each({"", "WindowCode"}, r.WindowCode...);
    each({"", "WindowWidth"}, r.WindowWidth...);
    each({"", "WindowHeight"}, r.WindowHeight...);
    each({"", "WindowOverhang"}, r.WindowOverhang...);
    each({"", "WindowHeader"}, r.WindowHeader...);
    // The three arrays follow one another and are not interleaved by wall kind: kind k has its
    // height at 44 + k, its thickness at 54 + k and its area factor at 64 + k. The main floor,
    // index 3, is at 47, 57 and 67. Elements share the array's name, so only the number tells them
    // apart.
    for (std::size_t k = 0; k < 10; ++k) each({"", "WallHeight"}, r.WallHeight[k]...);
    for (std::size_t k = 0; k < 10; ++k) each({"", "WallThickness"}, r.WallThickness[k]...);
    for (std::size_t k = 0; k < 10; ++k) each({"", "FloorAreaFactor"}, r.FloorAreaFactor[k]...);
    each({"", "BasementFloorHeaderCode"}, r.BasementFloorHeaderCode...);
    each({"", "BasementFloorHeaderHeight"}, r.BasementFloorHeaderHeight...);
    each({"", "MainFloorHeaderCode"}, r.MainFloorHeaderCode...);
    each({"", "MainFloorHeaderHeight"}, r.MainFloorHeaderHeight...);
    each({"", "SplitLevelLowWallHeight"}, r.SplitLevelLowWallHeight...);
    each({"", "SplitLevelHighWallHeight"}, r.SplitLevelHighWallHeight...);
    each({"", "SplitLevelLowAreaPercent"}, r.SplitLevelLowAreaPercent...);
    each({"", "TotalGlassPercent"}, r.TotalGlassPercent...);
    each({"", "BasementGlassPercent"}, r.BasementGlassPercent...);
    each({"", "MainGlassFront"}, r.MainGlassFront...);
    each({"", "MainGlassBack"}, r.MainGlassBack...);
    each({"", "MainGlassSide"}, r.MainGlassSide...);
    each({"", "BasementGlassFront"}, r.BasementGlassFront...);
    each({"", "BasementGlassBack"}, r.BasementGlassBack...);
    each({"", "BasementGlassSide"}, r.BasementGlassSide...);
    each({"", "AirTightness"}, r.AirTightness...);
    each({"", "AirChangesAt50Pa"}, r.AirChangesAt50Pa...);
    each({"", "HeatingFuel"}, r.HeatingFuel...);
    each({"", "HeatingType"}, r.HeatingType...);
    each({"", "WaterHeatingFuel"}, r.WaterHeatingFuel...);
    each({"", "WaterHeatingType"}, r.WaterHeatingType...);
    // Number 95, the last of the first run of members that recordsEqual compares.
    each({"", "KneewallSameAsMainWalls"}, r.KneewallSameAsMainWalls...);
    for (std::size_t k = 0; k < 31; ++k) each({"", "SpareInts"}, r.SpareInts[k]...);
    // Numbers 127 to 129, three compared members between the spare integers and the spare reals.
    each({"", "KneewallHeight"}, r.KneewallHeight...);
    each({"", "KneewallFlatCeilingHeight"}, r.KneewallFlatCeilingHeight...);
    each({"", "KneewallRoofSlope"}, r.KneewallRoofSlope...);
    for (std::size_t k = 0; k < 29; ++k) each({"", "SpareReals"}, r.SpareReals[k]...);
    // Numbers 159 to 166 are the eight codes from here to KneewallCode, compared as exact texts.
    each({"", "FloorAboveCrawlCode"}, r.FloorAboveCrawlCode...);
    each({"", "CrawlSlabPerimeterCode"}, r.CrawlSlabPerimeterCode...);
    each({"", "CrawlSlabCentreCode"}, r.CrawlSlabCentreCode...);
    each({"", "SlabPerimeterCode"}, r.SlabPerimeterCode...);
    each({"", "SlabCentreCode"}, r.SlabCentreCode...);
    each({"", "BasementSlabPerimeterCode"}, r.BasementSlabPerimeterCode...);
    each({"", "BasementSlabCentreCode"}, r.BasementSlabCentreCode...);
    each({"", "KneewallCode"}, r.KneewallCode...);
    // Numbers 167 to 174. They must stay the last before the slab, or the foundation members would
    // no longer begin at kFoundationMembersFirst.
    for (std::size_t k = 0; k < 8; ++k) each({"", "SpareTexts"}, r.SpareTexts[k]...);
    each({"Slab", "Value1"}, r.Slab.Value1...);
    each({"Slab", "Choice1"}, r.Slab.Choice1...);
    each({"Slab", "Choice2"}, r.Slab.Choice2...);
    each({"Slab", "Choice3"}, r.Slab.Choice3...);
    each({"Slab", "Choice4"}, r.Slab.Choice4...);
    each({"Slab", "Code1"}, r.Slab.Code1...);
    // Number 181; the crawl space runs to 193, with Value2 and Value3 between its choices and its
    // codes.
    each({"Crawl", "Value1"}, r.Crawl.Value1...);
    each({"Crawl", "Choice1"}, r.Crawl.Choice1...);
    each({"Crawl", "Choice2"}, r.Crawl.Choice2...);
    each({"Crawl", "Choice3"}, r.Crawl.Choice3...);
    each({"Crawl", "Choice4"}, r.Crawl.Choice4...);
    each({"Crawl", "Choice5"}, r.Crawl.Choice5...);
    each({"Crawl", "Choice6"}, r.Crawl.Choice6...);
    each({"Crawl", "Choice7"}, r.Crawl.Choice7...);
    each({"Crawl", "Value2"}, r.Crawl.Value2...);
    each({"Crawl", "Value3"}, r.Crawl.Value3...);
    each({"Crawl", "Code1"}, r.Crawl.Code1...);
    each({"Crawl", "Code2"}, r.Crawl.Code2...);
    each({"Crawl", "Code3"}, r.Crawl.Code3...);
    // Takes the same group of every record, so one list serves all three basement kinds. It counts
    // on through the same n, which makes the order of the three calls below part of the numbering.
    auto basement = [&](std::string_view group, auto&... b) {
        each({group, "Value1"}, b.Value1...);
        each({group, "Choice1"}, b.Choice1...);
        each({group, "Choice2"}, b.Choice2...);
        each({group, "Choice3"}, b.Choice3...);
        each({group, "Choice4"}, b.Choice4...);
        each({group, "Choice5"}, b.Choice5...);
        each({group, "Value2"}, b.Value2...);
        each({group, "Choice6"}, b.Choice6...);
        each({group, "Choice7"}, b.Choice7...);
        each({group, "Choice8"}, b.Choice8...);
        each({group, "Choice9"}, b.Choice9...);
        each({group, "Choice10"}, b.Choice10...);
        each({group, "Choice11"}, b.Choice11...);
        each({group, "Value3"}, b.Value3...);
        each({group, "Value4"}, b.Value4...);
        each({group, "Value5"}, b.Value5...);
        each({group, "Choice12"}, b.Choice12...);
        each({group, "Choice13"}, b.Choice13...);
        each({group, "Code1"}, b.Code1...);
        each({group, "Code2"}, b.Code2...);
        each({group, "Code3"}, b.Code3...);
        each({group, "Code4"}, b.Code4...);
    };
    // Numbers 194 to 215, followed by 216 to 237 and 238 to 259; n ends at 260, which is
    // kRecordMembers.
    basement("FullBasement", r.FullBasement...);
    basement("ShallowBasement", r.ShallowBasement...);
    basement("WalkoutBasement", r.WalkoutBasement...);
}

// The new-record values of the foundation members 175-259 (the values a
// converted old library gives every record).
void setNewFoundationDefaults(CLibRecord& record);

// A record with the new-record values of every member.
CLibRecord newLibraryRecord();

// True when the two records count as equal: texts exactly, integers and
// reals exactly but the five resistances within 0.01; the spare members are
// not compared, the foundation members only when `withFoundations`.
bool recordsEqual(const CLibRecord& a, const CLibRecord& b, bool withFoundations);

}  // namespace ovt::structlib
