// "Geometry Details": storey by storey, the geometry of the quick-entry
// house (floor areas, perimeters, wall heights of the foundation storey and
// of up to three storeys above it) and the single geometry values (heights,
// attachment length, ceiling and exposed floor areas, the half storey),
// beside the volumes and wall areas the builder worked out. What the user
// types is marked as entered (black) and kept by the builder; the rest
// shows as defaults (green). A value shown rounded and left alone is
// written back as the model held it. OK checks the heights and the foundation's
// area against its perimeter and a half storey's heights against the roof
// the builder can build, then writes the model; Restore Defaults
// changes the model at once through the core, so the opener keeps a copy
// of the model for Cancel.
#pragma once

#include <array>
#include <string>

#include "app/lumiva/envelope/entered_marks.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kGeometryDetailsTemplate = 150;

namespace geometry {
inline constexpr int kRestoreDefaults = 1113, kSeparator = 1699;
// The editable fields: edit and model element (QemRel and QemRelFlg).
struct Field {
    int edit;
    int element;
};
inline constexpr int kFieldCount = 28;
inline constexpr std::array<Field, kFieldCount> kFields{{
    {1304, 45}, {1305, 46}, {1306, 47}, {1307, 48}, {1308, 49}, {1309, 50},           // floor areas
    {1310, 51}, {1311, 52}, {1312, 53}, {1313, 54}, {1314, 55}, {1315, 56},           // perimeters
    {1316, 57}, {1317, 58}, {1318, 59},                                               // ceilings, exposed floor
    {1320, 176}, {1322, 177}, {1323, 178}, {1324, 179}, {1325, 180}, {1326, 181},     // heights
    {1327, 182}, {1718, 62}, {1719, 63}, {1720, 64}, {1331, 96}, {1333, 240}, {1335, 241},
}};
// The computed values: static and model element.
inline constexpr std::array<Field, 11> kComputed{{
    {1293, 34}, {1294, 35}, {1295, 36}, {1296, 37}, {1297, 38}, {1298, 39},
    {1299, 40}, {1300, 41}, {1301, 42}, {1302, 43}, {1303, 44},
}};
inline constexpr int kBasementArea = 1304, kCrawlArea = 1305, kSlabArea = 1306, kBasementPerimeter = 1310,
                     kCrawlPerimeter = 1311, kSlabPerimeter = 1312, kFlatCeiling = 1316, kSlopedCeiling = 1317,
                     kExposedFloor = 1318, kAboveGrade = 1320, kBasementWall = 1322, kPonyWall = 1331,
                     kAttachment = 1333, kHighestCeiling = 1335;
inline constexpr std::array<int, 8> kLengthLabels{1292, 1319, 1321, 1328, 1329, 1330, 1332, 1334};
inline constexpr std::array<int, 6> kAreaLabels{1286, 1287, 1288, 1289, 1290, 1291};
inline constexpr int kVolumeLabel = 1285;
}  // namespace geometry

class CGeometryDetailsDlg : public ui::Dialog {
public:
    explicit CGeometryDetailsDlg(QWidget* parent = nullptr);

    // Value and entered mark of each field, in the order of geometry::kFields.
    std::array<float, geometry::kFieldCount> values{};
    std::array<int, geometry::kFieldCount> marks{};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    float& value(int edit);
    void EnableFields();
    void LoadFromModel();
    bool heightsFit();
    bool footprintFits();
    bool halfStoreyBuilds();
    void SaveToModel();
    void OnRestoreDefaults();
    void OnKillFocusHighestCeiling();

    std::array<std::string, geometry::kComputed.size()> computed_;
    std::string length_, area_, volume_;
    EnteredMarks entered_;
};

}  // namespace ovt::lumiva
