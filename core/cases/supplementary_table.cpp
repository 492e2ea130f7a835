/*
 * Writes a second, smaller table beside the results table: a line of names, then one line with the
 * house's identifier and its energy in kWh by fuel and end use. The devices' energies are first
 * summed into a grid of five fuels by four end uses, then converted, and finally flattened row by
 * row into one formatted write. The unit is opened and closed within the one call, and the first
 * failing status is what the caller gets.
 */
#include "core/cases/supplementary_table.h"

#include <array>
#include <vector>

#include "core/cases/results_energy_units.h"
#include "core/cases/results_line.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"

namespace ovt::results {
namespace {

constexpr int32_t kFuels = 5, kEndUses = 4, kDevices = 22;
constexpr std::size_t kIdentifierWidth = 14;

// One identifier, then four end uses for each of five fuels. This order must match the flattening
// of the grid in writeSupplementaryTable, since nothing else ties a name to its value.
constexpr std::array<std::string_view, 21> kNames{
    "AuditID",    "ElecHeatEn", "ElecCoolEn", "ElecDHWEn",  "ElecApplEn", "NGasHeatEn", "NGasCoolEn",
    "NGasDHWEn",  "NGasApplEn", "OilHeatEn",  "OilCoolEn",  "OilDHWEn",   "OilApplEn",  "PropHeatEn",
    "PropCoolEn", "PropDHWEn",  "PropApplEn", "WoodHeatEn", "WoodCoolEn", "WoodDHWEn",  "WoodApplEn"};

using Sums = std::array<std::array<float, kEndUses>, kFuels>;

std::string header() {
    std::string line;
    for (const std::string_view name : kNames) {
        if (!line.empty()) line += '\t';
        line += '"';
        line += name;
        line += '"';
    }
    return line;
}

// The devices' annual energy by fuel and end use, MJ. A device whose fuel
// is outside 1..5 or whose end use is outside 1..4 has no cell: it is left
// out with a diagnostic line.
Sums deviceSums() {
    Sums sums{};
    for (int32_t d = 1; d <= kDevices; ++d) {
        const float energy = SUMMR1.ENDUSE(d);
        const int32_t fuel = SUMMR1.ENDFUL(d);
        const int32_t use = SUMMR1.ENDCAT(d);
        // Entries without energy, or with a fuel or end use of 0 or less, are passed over
        // silently; only numbers that are too high reach the diagnostic below.
        if (energy <= 0.00001f || fuel <= 0 || use <= 0) continue;
        if (fuel > kFuels || use > kEndUses) {
            ROUTSTR(composeLine("(a,3i4,f12.1)", {" SupTxt: device, fuel, end use outside the table", d, fuel,
                                                  use, energy}));
            continue;
        }
        // Several devices may share a cell, hence the sum. Fuel 2 with end use 3 goes to cell
        // [1][2], which is written under the eighth name, NGasDHWEn.
        sums[std::size_t(fuel - 1)][std::size_t(use - 1)] += energy;
    }
    return sums;
}

std::string identifier() {
    const std::string_view id = trimmed(RAWCHR.FileID.view());
    const std::string name = id.empty() ? std::string(trimmed(FILNAM.HFILN.view())) : std::string(id);
    // Cutting before cleaning is harmless to the width, as exportableText replaces characters one
    // for one.
    return exportableText(name.substr(0, kIdentifierWidth));
}

}  // namespace

// Replaces the last three characters whatever they are: "House.Txt" gives "House.Sup", and a path
// shorter than three characters gives just "Sup".
std::string supplementaryPath(std::string_view tablePath) {
    const std::string_view path = trimmed(tablePath);
    return std::string(path.substr(0, path.size() >= 3 ? path.size() - 3 : 0)) + "Sup";
}

int32_t writeSupplementaryTable(std::string_view tablePath) {
    const float factor = kilowattHoursPerRecordUnit(RAWCHR.IUNITS(1) == 'M');
    int32_t status = openUnit(kTableUnit, supplementaryPath(tablePath), {OpenStatus::New});
    // Only a failed open may return here; from this point on the unit is open and every path must
    // reach closeUnit.
    if (status != kIoOk) return status;
    status = writeLine(kTableUnit, header());
    Sums sums = deviceSums();
    for (int32_t f = 1; f <= kFuels; ++f) {
        std::array<float, kEndUses>& row = sums[std::size_t(f - 1)];
        ROUTSTR(composeLine("(a,i3,4f10.1)", {" FuelkWh ", f, row[0], row[1], row[2], row[3]}));
        for (float& value : row) value *= factor;
    }
    if (status == kIoOk) {
        const std::string id = identifier();
        std::vector<format::Value> items{"\"", id, "\"", "\t"};
        for (const auto& row : sums) {
            for (const float value : row) {
                items.emplace_back(value);
                items.emplace_back("\t");
            }
        }
        // The loop puts a TAB after each value; dropping the last leaves 20 numbers with 19 TABs
        // between them, and the format stops when the items run out.
        items.pop_back();
        status = writeFormatted(kTableUnit, "(A1,A,2A1,20(F10.1,A1))", items);
    }
    const int32_t closed = closeUnit(kTableUnit);
    // An error in writing outranks one in closing, which is reported only when the lines went out
    // well.
    return status != kIoOk ? status : closed;
}

}  // namespace ovt::results

// Exactly 256 characters are read, with no search for a terminating null, so the caller's buffer
// must be that long; supplementaryPath trims the padding.
void SupTxt(char* path256, int32_t* status) {
    *status = ovt::results::writeSupplementaryTable(std::string_view(path256, 256));
}
