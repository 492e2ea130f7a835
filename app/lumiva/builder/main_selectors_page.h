// " Main Selectors ": the house builder's page of the main selections from
// which the core derives a whole default house: region and city, year
// built, default library, units, attachment, floors, plan shape, foundation
// type, front orientation, glass allocation and ceiling type, most with a
// picture. Leaving it is the builder's checkpoint: the entries are checked,
// the default-library record applied the first time, the core's change
// check asks how to treat changed selections, and the sheet's foundation
// page follows the foundation type.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/qem001.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kMainSelectorsTemplate = 146;

namespace selectors {
inline constexpr int kRegion = 1034, kCity = 1066, kYearBuilt = 1006, kLibrary = 1711, kUnits = 1038,
                     kDimensions = 1282, kAttachment = 1036, kFloors = 1035, kPlanShape = 1037, kFoundation = 1042,
                     kOrientation = 1044, kGlass = 1281, kCeiling = 1067;
inline constexpr int kFloorsPicture = 1248, kPlanPicture = 1249, kFoundationPicture = 1250, kGlassPicture = 1251,
                     kCeilingPicture = 1252, kOrientationPicture = 1331;
inline constexpr int32_t kUnitsList = 941, kFloorsList = 564, kPlanList = 544, kFoundationList = 545,
                         kAttachmentList = 543, kOrientationList = 34, kGlassList = 542, kCeilingList = 541;
inline constexpr int32_t kCustomPackageString = 62478, kSeeWindowDetailsString = 62479, kYearNotDefinedString = 62600;
// The ceiling type that follows the areas typed in Geometry Details.
inline constexpr int32_t kCeilingsFromDetailsString = 62473;
inline constexpr int32_t kRightWalkoutLeftEnd = 10234, kSideWalkoutMiddle = 10235, kLeftWalkoutRightEnd = 10236;
inline constexpr int32_t kRowHouseRectangular = 950;
// The glass allocation that follows the customised window details.
inline constexpr int kSeeWindowDetails = 8;
}  // namespace selectors

// QemOpt(3) and QemOpt(136) of the model from its floors choice
// QemOpt(135); a choice outside the list leaves both.
void applyStoreyTable(Qem001Record& model);
// The bitmap of a picture for the selection, 0 for none.
int32_t floorsBitmap(int index);
int32_t planBitmap(int index);
int32_t foundationBitmap(int index);
int32_t glassBitmap(int index, bool french);
int32_t ceilingBitmap(int index, bool french);
int32_t orientationBitmap(int index, bool french);
// The message of a walkout on a side the row unit shares (foundation and
// attachment indexes), 0 when it may walk out there.
int32_t walkoutSideMessage(int foundation, int attachment);

class CQEMPG1 : public ui::PropertyPage {
public:
    CQEMPG1();

    bool onSetActive() override;
    bool onKillActive() override;

    // The controls into the model; false when a value is refused.
    bool CommitPage();
    int32_t regionNumber() const { return region_ + 1; }
    int32_t cityNumber() const { return city_ + 1; }
    int32_t yearBuilt() const { return year_; }
    // The glass allocation the house keeps: the one shown, or while the
    // windows are customised the one their details replace.
    int32_t glassAllocation() const;
    void rememberGlass(int index);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void LoadFromModel();
    void StoreToModel();
    bool CheckYearBuilt() const;
    bool CheckWalkoutSide() const;
    bool CheckRowHousePlan() const;
    void FillLibraryList();
    void DrawPicture(int control, int32_t bitmap);
    void fillCities();
    void showGlassList();
    void showCeilingList();
    void selectLibrary();
    void onRegion();
    void onUnits();
    void onFoundation();
    void onFloors();
    void onFloorsChosen();
    void onPlan();
    void onGlass();
    void onCeiling();
    void onCeilingChosen();
    void onOrientation();
    void onLibrary();
    void onDimensions();

    int32_t station_ = 0, regionAtLoad_ = 0, listedRegion_ = -1;
    int activations_ = 0;
    std::string libraryPath_;
    int32_t foundationAtActivation_ = 0;
    int city_ = -1, region_ = -1, units_ = -1, orientation_ = -1, attachment_ = -1, foundation_ = -1, plan_ = -1,
        floors_ = -1;
    int floorsShown_ = -1;  // the floors the ceiling type was last shown for
    int year_ = 0, glass_ = -1, ceiling_ = -1, rememberedGlass_ = 0;
    bool quiet_ = false;  // the page fills its controls: no reactions
};

}  // namespace ovt::lumiva
