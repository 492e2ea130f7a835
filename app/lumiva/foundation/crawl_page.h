// The crawl-space foundation page of the house builder and energy upgrade
// sheets (open, ventilated or closed crawl spaces).
#pragma once

#include "app/lumiva/foundation/crawl_editor.h"
#include "app/lumiva/model_page.h"
#include "app/shell/language_switch.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kCrawlPageTemplate = 415;

class CFdtnCraw : public ui::PropertyPage, public ModelPage, private CrawlMembers {
public:
    CFdtnCraw() : PropertyPage(kCrawlPageTemplate, shell::dialogSlot("CFdtnCraw")) {}

    bool onSetActive() override;
    bool onKillActive() override;

    void LoadFromModel() { editor_.LoadFromModel(); }
    void StoreToModel() override { editor_.StoreToModel(); }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { editor_.exchange(dx); }

private:
    crawl::CrawlEditor editor_{*this, *this, true};
};

}  // namespace ovt::lumiva
