/*
 * Maps a foundation type number to a kind of page and creates the page for that kind, which the
 * caller then owns. The steps are separate, so a sheet can keep the kind it chose.
 */
#include "app/lumiva/builder/foundation_choice.h"

#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/slab_page.h"

namespace ovt::lumiva {

namespace {
constexpr int32_t kSlab = 10;
}  // namespace

FoundationPage foundationPageFor(int32_t foundationType) {
    if (foundationType == kSlab) return FoundationPage::Slab;
    // Types 7 and 9 give the crawl space, while 6, 0 and 11 fall through to the basement.
    if (foundationType > 6 && foundationType < kSlab) return FoundationPage::CrawlSpace;
    return FoundationPage::Basement;
}

std::unique_ptr<ui::PropertyPage> makeFoundationPage(FoundationPage kind) {
    switch (kind) {
        case FoundationPage::Slab: return std::make_unique<CFdtnSlab>();
        case FoundationPage::CrawlSpace: return std::make_unique<CFdtnCraw>();
        case FoundationPage::Basement: break;
    }
    return std::make_unique<CBSMTPg>();
}

}  // namespace ovt::lumiva
