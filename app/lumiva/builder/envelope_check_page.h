// "Envelope Check": the house builder's last page. Each time it shows, the
// core checks the quick-entry geometry and the page shows the envelope
// figures that check leaves in the model (areas, volumes, wall areas and
// the window area of each side, named by its compass direction), or none
// while the core cannot build the house as entered. Its
// buttons open Geometry, Window and Door Details on the model; a copy
// taken before each dialog is put back when the dialog is cancelled.
#pragma once

#include <array>
#include <string>

#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kEnvelopeCheckTemplate = 118;

namespace envelope_check {
inline constexpr int kGeometryDetails = 1068, kWindowDetails = 1069, kDoorDetails = 1070, kUnused = 1378;
// Figure, model element (QemRel) and unit label of each row; the two
// volumes take the volume label, the others the area label.
struct FigureRow {
    int figure;
    int element;
    int unit;
    bool volume;
};
inline constexpr std::array<FigureRow, 15> kFigures{{
    {1085, 45, 1103, false}, {1089, 33, 1102, false}, {1081, 25, 1284, true}, {1094, 114, 1285, true},
    {1076, 21, 1090, false}, {1077, 22, 1091, false}, {1079, 23, 1092, false}, {1080, 24, 1093, false},
    {1086, 30, 1099, false}, {1088, 32, 1101, false}, {1087, 31, 1100, false}, {1083, 27, 1096, false},
    {1084, 28, 1097, false}, {1082, 26, 1095, false}, {1283, 29, 1098, false},
}};
// Side names: front, right, back, left.
inline constexpr std::array<int, 4> kSideNames{1405, 1406, 1407, 1408};
}  // namespace envelope_check

// The name of a side of the house from the front orientation QemOpt(9)
// (1..8, an item of the compass list): the item `quarter` quarter turns on.
int sideDirectionItem(int frontOrientation, int quarter);

class CQEMPG2 : public ui::PropertyPage {
public:
    CQEMPG2();

    bool onSetActive() override;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void onGeometryDetails();
    void onWindowDetails();
    void onDoorDetails();

    std::array<std::string, envelope_check::kFigures.size()> figures_;
    std::array<std::string, envelope_check::kFigures.size()> units_;
    std::array<std::string, envelope_check::kSideNames.size()> sides_;
};

}  // namespace ovt::lumiva
