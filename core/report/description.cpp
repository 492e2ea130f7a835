/*
 * Sets up the state that the blocks of a house description share. startDescription reads the unit
 * system, language, marks, design value and window counts from the global records once, so those
 * records must be filled before it is called. The blocks then read the result and take turns with
 * the block mark.
 */
#include "core/report/description.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/reptch.h"
#include "core/report/house_elements.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"

namespace ovt::report {
namespace {

constexpr std::string_view kLayerMarker = "Layer.Ovt";
constexpr float kSmallestDesignValue = 0.00001f;
constexpr float kNoDesignValue = 1.0e20f;
constexpr int32_t kFrench = 1;

bool layerMarkerPresent() {
    FIXPATH(std::span<char>(FILNAM.HOMDIR.c));
    bool exists = false;
    // The marker's name is appended without a separator, so the folder must end with one after
    // FIXPATH.
    inquireFileExists(std::string(trimmed(FILNAM.HOMDIR.view())) + std::string(kLayerMarker), exists);
    return exists;
}

std::string unitLabel(int32_t pair, std::size_t length) {
    return std::string(REPTCHC.UNTLBL(ECODEA.UNTSYS == 1 ? 1 : 2, pair).view().substr(0, length));
}

// The energy label centred in 8 columns when it is shorter than 7.
std::string centredEnergyLabel() {
    const std::string label = unitLabel(7, 8);
    const std::size_t length = trimmed(label).size();
    if (length >= 7) return label;
    // A label of 5 characters gets 1 blank before it and 2 after; the odd blank goes to the right.
    std::string centred(std::size_t((8 - length) / 2), ' ');
    centred += label.substr(0, length);
    centred.resize(8, ' ');
    return centred;
}

}  // namespace

std::string Description::takeBlockMark() { return std::exchange(B, M); }

bool Description::flag(int32_t k) { return DEVICE.RptFlag(k) == 1; }

bool Description::anyFlag(int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k) {
        if (flag(k)) return true;
    }
    return false;
}

Description startDescription(std::string_view mark) {
    Description d;
    d.layerDetails = layerMarkerPresent();
    d.M = std::string(mark.substr(0, 1));
    d.S = d.M == "p" ? "s" : std::string(kBlank);
    const float fifth = CALDAT.ANNBAL(4);
    // A value too small to divide by, or not a number, becomes 1.0e20, which turns the fractions
    // into practically 0.
    d.designLoss = fifth >= kSmallestDesignValue ? fifth : kNoDesignValue;
    // Follows the output unit letter, while the labels and formats here follow UNTSYS.
    d.notMetric = RAWCHR.OUTUNT(1) != 'M';
    d.french = DEVICE.IODFLT(6) == kFrench;
    d.notApplicable = d.french ? "S/O" : "N/A";
    d.U2 = unitLabel(1, 2);
    d.U3a = unitLabel(2, 3);
    d.U3c = unitLabel(3, 3);
    d.U3b = unitLabel(5, 3);
    d.U8 = centredEnergyLabel();
    const bool metric = ECODEA.UNTSYS == 1;
    d.realFormat = metric ? "(F10.1)" : "(F10.3)";
    d.volumeFormat = metric ? "(F9.2)" : "(F9.1)";
    d.noWindows = true;
    // Once one group has a window the result stays false, and the remaining groups are not
    // counted.
    for (int32_t o = 1; o <= kWindowGroups; ++o) d.noWindows = d.noWindows && windowCount(o) < 1;
    return d;
}

}  // namespace ovt::report
