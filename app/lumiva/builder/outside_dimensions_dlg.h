// "Outside Dimensions": the footprint of the house for the quick-entry
// model. COutsideDimensionsDlg takes width and depth or perimeter and area
// (and, for a basement, whether pony walls are included); CShapeDimensionsDlg
// takes the walkout foundation's lengths L1-L4, depths d1-d5 and wall height
// H, with or without a slab and pony walls, or a measured perimeter and
// area. The core converts between the two kinds of entry by the plan shape
// (DIMENSIONSF) and checks the walkout's geometry (TESTWALKOUT).
#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kOutsideDimensionsTemplate = 424, kShapeDimensionsTemplate = 418;

namespace dimensions {
inline constexpr int kWidthDepth = 1021, kPerimeterArea = 1022, kPicture = 1113, kPonyWalls = 1869, kWidth = 1004,
                     kDepth = 1005, kPerimeter = 1848, kArea = 1849;
inline constexpr int kWalkoutPonyWalls = 1847, kWithSlab = 1000, kWithoutSlab = 1001, kMeasured = 1882, kHeight = 1843;
inline constexpr int kLengths[] = {1839, 1840, 1841, 1842};
inline constexpr int kDepths[] = {1844, 1845, 1846, 1024, 1025};
// DIMENSIONSF: width and depth to area and perimeter and back, shown or
// quietly; L1 and L2 of a walkout likewise; measured area and perimeter to
// L1 and L2 quietly.
inline constexpr int32_t kFromWidthDepth = 1, kFromPerimeterArea = 2, kWidthDepthQuietly = 3,
                         kPerimeterAreaQuietly = 4, kFromWalkoutSides = 5, kFromMeasured = 6, kMeasuredQuietly = 8;
}  // namespace dimensions

// The footprint of the house outside a walkout, in the house's units:
// QemRel(1), QemRel(2), QemRel(92), QemRel(93).
struct FootprintSizes {
    float width = 0, depth = 0, area = 0, perimeter = 0;
};
FootprintSizes modelFootprint();
// The pair of `sizes` that the entry mode (QemOpt(80)) does not take,
// worked out quietly from the pair it takes with the plan shape
// (QemOpt(5)), as the house file's reader works it out at open: an L-shaped
// plan of a rectangle's width and depth has a smaller area. False, `sizes`
// left as they were, when the pair taken makes no footprint of that plan
// with sides the dialog takes (the dialog's OK then refuses it).
bool followPlanShape(FootprintSizes& sizes);
// The model's footprint made to follow its plan shape so.
void footprintFollowsPlanShape();

// The walkout type: 1 without slab, 2 with; 3 and 4 the same with pony walls.
int32_t walkoutType(bool ponyWalls, bool withSlab);
// Its picture in the language.
int32_t walkoutPicture(int32_t type, bool french);

class COutsideDimensionsDlg : public ui::Dialog {
public:
    explicit COutsideDimensionsDlg(QWidget* parent = nullptr);
    // Set by the opener: a full or shallow basement may have pony walls.
    bool basement = false;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void OnWidthDepth();
    void OnPerimeterArea();
    void OnTogglePicture();
    void showSizes();
    bool sidesTaken();

    int mode_ = 0, ponyWalls_ = 0;
    float width_ = 0, depth_ = 0, perimeter_ = 0, area_ = 0;
};

class CShapeDimensionsDlg : public ui::Dialog {
public:
    explicit CShapeDimensionsDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void LoadFromModel();
    void StoreToModel() const;
    void ShowSizes();
    void OnWithSlab();
    void OnWithoutSlab();
    void OnPonyWalls();
    void OnTypePicture();
    void OnMeasured();
    void OnKillFocusMeasured();
    void UpdateDepthFields();
    void showPicture(bool withSlab);
    int32_t type() const { return walkoutType(ponyWalls_ == 1, slab_ == 0); }

    int ponyWalls_ = 0, slab_ = -1, measured_ = 0;
    std::array<float, 4> L_{};
    std::array<float, 5> d_{};
    float H_ = 0, area_ = 0, perimeter_ = 0;
};

}  // namespace ovt::lumiva
