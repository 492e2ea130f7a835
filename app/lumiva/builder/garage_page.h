// "Garage": the house builder's page of an attached garage: whether there is
// one, its size, level and location (mostly by clicking pictures) and its
// four dimensions. After each choice the core recomputes the garage's
// defaults (quick-entry operation 7) and the page shows the result. All
// values live in QEM001.
#pragma once

#include <string>

#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kGarageTemplate = 289;

namespace garage {
inline constexpr int kIncluded = 1280, kHeated = 1279, kSize = 1074, kBasementLevel = 1000, kMainFloorLevel = 1001,
                     kBasementPicture = 1362, kMainFloorPicture = 1363, kFirstLocationPicture = 1355,
                     kCustomPicture = 1361, kFirstLocationRadio = 1002, kWidth = 1266, kDepth = 1267,
                     kAttachedWidth = 1268, kAttachedDepth = 1269, kExplain = 1452;
inline constexpr int kLocationRadios[] = {1002, 1325, 1326, 1327, 1328, 1329, 1330};
inline constexpr int kUnitLabels[] = {1319, 1320, 1321, 1322};
}  // namespace garage

class CPGGragA : public ui::PropertyPage {
public:
    CPGGragA();

    bool onSetActive() override;
    bool onKillActive() override;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void load();
    void show();  // members into the controls, without the size reaction
    bool commit();
    void recalculate();
    void recalculateAndEnable();
    void applyEnabling();
    void onLocationPicture(int location);
    void onLevelPicture(int level);
    void onLocationRadio(int location);
    void onSize();
    void onIncluded();

    int included_ = 0, heated_ = 0, size_ = -1, level_ = -1, location_ = -1;
    float width_ = 0, depth_ = 0, attachedWidth_ = 0, attachedDepth_ = 0;
    std::string unit_;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
