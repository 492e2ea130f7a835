/*
 * The unit helpers read QemOpt(6) afresh on each call, so a label fetched earlier must be fetched
 * again once that option changes.
 */
#include "app/lumiva/builder/model_units.h"

#include "app/lumiva/core_fields.h"
#include "app/lumiva/lumiva_app.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {

bool metricModel() { return QEM001.QemOpt(6) == 1; }

QString modelUnitLabel(std::size_t quantity) {
    // The label table's first index is 1 for metric and 2 otherwise.
    return QString::fromStdString(fieldText(REPTCHC.UNTLBL(metricModel() ? 1 : 2, quantity).view()));
}

QString temperatureUnitText() { return metricModel() ? QStringLiteral(" °C") : QStringLiteral(" °F"); }

int32_t runningSheetKind() { return COVTWINApp::instance().values().SheetMode; }

}  // namespace ovt::lumiva
