// The basement foundation page of the house builder and energy upgrade
// sheets: the basement editor's rows on the quick-entry model, reloaded at
// every activation and written back when the page is left.
#pragma once

#include "app/lumiva/foundation/basement_editor.h"
#include "app/lumiva/model_page.h"
#include "app/shell/language_switch.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kBasementPageTemplate = 416;

class CBSMTPg : public ui::PropertyPage, public ModelPage {
public:
    CBSMTPg() : PropertyPage(kBasementPageTemplate, shell::dialogSlot("CBSMTPg")) {}

    bool onSetActive() override;
    bool onKillActive() override;

    void LoadFromModel() { editor_.LoadFromModel(); }
    void StoreToModel() override { editor_.StoreToModel(); }
    int GetInsulationPlacement() const { return editor_.GetInsulationPlacement(); }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { editor_.exchange(dx); }

private:
    BasementValues values_;
    basement::BasementEditor editor_{*this, values_, BasementForm::Page};
};

}  // namespace ovt::lumiva
