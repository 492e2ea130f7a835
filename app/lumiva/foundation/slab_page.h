// The slab-on-grade foundation page of the house builder and energy
// upgrade sheets: the crawl-space editor's slab group on its own.
#pragma once

#include "app/lumiva/foundation/slab_group.h"
#include "app/lumiva/model_page.h"
#include "app/shell/language_switch.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kSlabPageTemplate = 414;

class CFdtnSlab : public ui::PropertyPage, public ModelPage, private SlabMembers {
public:
    CFdtnSlab() : PropertyPage(kSlabPageTemplate, shell::dialogSlot("CFdtnSlab")) {}

    bool onSetActive() override;
    bool onKillActive() override;

    void LoadFromModel() { slab_.LoadFromModel(); }
    void StoreToModel() override { slab_.StoreToModel(); }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { slab_.exchange(dx); }

private:
    slab::SlabGroup slab_{*this, *this, slab::SlabHost::SlabPage};
};

}  // namespace ovt::lumiva
