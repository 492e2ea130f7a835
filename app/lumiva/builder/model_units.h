// The units of the quick-entry model as the house builder's pages show
// them: metric when QemOpt(6) is 1, imperial (and U.S.) otherwise.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ovt::lumiva {

// Quantities of the core's unit labels (UNTLBL).
inline constexpr std::size_t kLengthLabel = 1, kVolumeLabel = 3, kFlowLabel = 20;

bool metricModel();
// The core's 8-character label of the quantity in the model's units.
QString modelUnitLabel(std::size_t quantity);
// " °C" or " °F".
QString temperatureUnitText();
// The sheet that runs the house pages (ProgramValues::SheetMode).
int32_t runningSheetKind();

}  // namespace ovt::lumiva
