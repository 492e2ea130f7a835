// The house builder's Building Envelope page (also the first page of the
// energy upgrade sheet): ceilings, main walls and exposed floor, windows,
// doors and air tightness of the quick-entry house. Each assembly is a
// typical choice, a construction code or a typed RSI; the page shows every
// resulting RSI through the core's quick-entry operations and opens the
// detail dialogs. Leaving it runs the core's geometry check.
#pragma once

#include <QString>

#include <string>

#include "app/lumiva/model_page.h"
#include "app/shell/language_switch.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kEnvelopePageTemplate = 147;

class CQEMPG3 : public ui::PropertyPage, public ModelPage {
public:
    CQEMPG3() : PropertyPage(kEnvelopePageTemplate, shell::dialogSlot("CQEMPG3")) {}

    bool onSetActive() override;
    bool onKillActive() override;

    void StoreToModel() override;
    // Data exchange, then the page into the model; false when the exchange failed.
    bool CommitPage();

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void LoadFromModel();
    void SetCodeButton(int id, const std::string& text, std::size_t n);
    void ReadCodeButton(int id, char* field, std::size_t n) const;

    int selection(int comboId) const;
    void select(int comboId, int index);
    void fill(int comboId, int32_t list);
    void showValue(int editId, float& member, float value);
    void appendCustomEntry(int comboId, int fewerThan);
    void dropCustomEntry(int comboId, int itemCount);
    void quietly(const std::function<void()>& show);
    void fillCeilingInsulation(int comboId, int roofPosition);
    void fillWallInsulation(int wallType);
    void fillUnitLists();

    void updateFlatValue();
    void updateSlopedValue();
    void updateWallValue();
    void updateFloorValue();
    void updateWindowValue();
    void enableWindowControls();
    void enableCeilingCode(bool flat);
    void takeUpgradeLeakageArea();

    void onRoofType(bool flat);
    void onCeilingInsulation(bool flat);
    void onMainWalls();
    void onFrames();
    void onGlazing();
    void onDoors();
    void onExposedFloor();
    void onAirTightness();
    void onCodeButton(int id);
    void onComposite(int component);
    void onWindowDetails();
    void onDoorDetails();
    void onBlowerDoor();

    // The list indexes, by the page's own order.
    int flatRoof_ = -1, airTightness_ = -1, flatInsulation_ = -1, mainWalls_ = -1, wallInsulation_ = -1,
        frames_ = -1, glazing_ = -1, slopedRoof_ = -1, slopedInsulation_ = -1, doors_ = -1;
    std::string windowValue_;
    float doorValue_ = 0, flatValue_ = 0, slopedValue_ = 0, wallValue_ = 0, floorValue_ = 0;
    int floorInsulation_ = 0;
    int lastMainWalls_ = -1, unitsSeen_ = 0, lastFlatRoof_ = -1, lastSlopedRoof_ = -1, lastFrames_ = -1;
    QString customLabel_;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
