// The columns of the results table that the report program imports: 85
// names with their edit descriptors, in the order of both lines of the table.
// The report program reads the columns by these names, so the names, their
// order and the widths of their texts are the contract with it.
//
// The format of each column is built from its descriptor once per core
// start-up (FMTSPC): one entry per distinct descriptor, in order of first
// use (22 entries), each a complete output format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/export.h"

namespace ovt::results {

inline constexpr int32_t kColumns = 85;

struct Column {
    std::string_view name;
    std::string_view descriptor;  // A (text), F (real) or I (integer) and the width
};

inline constexpr std::array<Column, kColumns> kResultsColumns{{
    {"AuditID", "A14"},          {"NumOfECMs", "I2"},       {"HouseFile", "A32"},       {"CTYNAM", "A20"},
    {"Builder", "A15"},          {"HouseType", "A30"},      {"NumStorey", "I1"},        {"WallConstr", "A64"},
    {"YearBuilt", "A10"},        {"Volume", "F7.2"},        {"Sarea", "F6.1"},          {"pHeatFuel", "A15"},
    {"pHeatEqp", "A64"},         {"pDHWFuel", "A15"},       {"pDHWEqp", "A64"},         {"DHWconsump", "F6.1"},
    {"ClientN", "A30"},          {"Addr1", "A30"},          {"Addr2", "A30"},           {"LocName", "A20"},
    {"RegionName", "A20"},       {"PostalCode", "A7"},      {"Phone", "A14"},           {"DataInBy", "A20"},
    {"AuditDate", "A10"},        {"PV_Credit", "F8.1"},     {"WindCredit", "F8.1"},     {"AuditCR", "A30"},
    {"AudCompany", "A30"},       {"Archetype", "A30"},      {"CeilHL", "F8.1"},         {"MainWallHL", "F8.1"},
    {"FloorsHL", "F8.1"},        {"WindowHL", "F8.1"},      {"DoorHL", "F8.1"},         {"BasementHL", "F8.1"},
    {"AirVentHL", "F8.1"},       {"AnHeatEn", "F8.1"},      {"AnCoolEn", "F8.1"},       {"AnDHWEn", "F8.1"},
    {"AnLiteEn", "F8.1"},        {"AnApplEn", "F8.1"},      {"AnOtherEn", "F8.1"},      {"AnExteriorEn", "F8.1"},
    {"ElectricEn", "F8.1"},      {"ElectricCst", "F9.2"},   {"NatGasEn", "F8.1"},       {"NatGasCst", "F9.2"},
    {"OilEn", "F8.1"},           {"OilCst", "F9.2"},        {"PropaneEn", "F8.1"},      {"PropaneCst", "F9.2"},
    {"WoodEn", "F8.1"},          {"WoodCst", "F9.2"},       {"OrigSp+DHW", "F8.1"},     {"ECMSp+DHW", "F8.1"},
    {"Z7kTarget", "F8.1"},       {"NumOcc", "I4"},          {"DegDay", "F8.1"},         {"SHeff", "F8.3"},
    {"DHWeff1", "F8.3"},         {"DHWeff2", "F8.3"},       {"PgmMode", "I3"},          {"Application", "I3"},
    {"TolvarRate", "F8.1"},      {"TolvarExtFlow", "F8.1"}, {"ExtFloFlag", "I3"},       {"PrefName", "A30"},
    {"PrefAddr", "A30"},         {"PrefProv", "A20"},       {"PrefCity", "A20"},        {"PrefComp", "A32"},
    {"PrefPostal", "A10"},       {"PrefTele", "A12"},       {"PrefEmail", "A64"},       {"AIR50P", "F8.2"},
    {"LEAKAR", "F8.1"},          {"pDHWEF", "F8.4"},        {"DESHTL", "F9.1"},         {"ASF", "F8.4"},
    {"BuilderName", "A32"},      {"DateConstruction", "A10"}, {"GreenHouseGas", "F8.0"}, {"GreenHouseGas68", "F8.0"},
    {"DepressExhaust", "F8.1"},
}};

// One output format of the table, with its kind (kTextFormat, kRealFormat,
// kIntegerFormat of export_formats.h) and its field width.
struct ColumnFormat {
    std::string format;
    int32_t kind = 0;
    int32_t width = 0;
};

struct ColumnFormats {
    std::vector<ColumnFormat> formats;    // the distinct descriptors in order of first use
    std::array<int32_t, kColumns> index{};  // per column, its entry of `formats` counted from 1
};

// Built from the column table; "Ill FmtSpc Ini" and the abnormal-termination
// report for a descriptor that is not A, F or I.
ColumnFormats buildColumnFormats();

// The formats of this core start-up, built on first use.
const ColumnFormats& columnFormats();

// Makes sure the formats of this start-up are built (the report runs call it
// before their first table).
void FMTSPC();

}  // namespace ovt::results

OVT_API void FMTSPC();
