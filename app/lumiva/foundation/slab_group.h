// The slab group of the crawl-space editor, which the slab page shows on
// its own: insulation coverage, insulation or entered value, floor framing
// code, edge insulation and skirt, and (on the pages) the slab's composite
// resistance. The quick-entry operation 13 works out the resistance.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

// The slab's values as the crawl-space and slab editors keep them.
struct SlabMembers {
    float m_fSlabValue = 0;
    int m_nSlabInsul = 0;
    int m_bEdge = 0, m_bSkirt = 0;
    int m_nCoverage = 0;
    std::string m_strSlabCode = "00000";
    int m_nCoverageCode = 1;  // the chosen coverage item's digit + 1
};

namespace slab {

inline constexpr int kCoverage = 1748, kInsulation = 1070, kValue = 1810, kCode = 1113, kDetails = 1838;
inline constexpr int kEdge = 1811, kSkirt = 1812;

// SlabDialog: the structure library's slab-on-grade dialog.
enum class SlabHost { CrawlPage, CrawlDialog, SlabPage, SlabDialog };

class SlabGroup {
public:
    SlabGroup(ui::Dialog& dialog, SlabMembers& m, SlabHost host) : d_(dialog), m_(m), host_(host) {}

    void connect();
    void exchange(ui::DataExchange& dx);

    // The lists at the first initialisation.
    void initialise();
    // The activation rules (the dialog form at its initialisation).
    void activate();
    void LoadFromModel();
    void StoreToModel();
    // The chosen coverage item's code, into m_nCoverageCode.
    void readCoverageCode();

    void OnSkirt();
    void OnEdge();

private:
    bool page() const { return host_ != SlabHost::CrawlDialog && host_ != SlabHost::SlabDialog; }
    bool read() { return d_.updateData(true); }
    void push() { d_.updateData(false); }
    void enable(int id, bool on) { d_.enableControl(id, on); }
    void enableDetails(bool on) {
        if (page()) enable(kDetails, on);
    }
    int chosenCode() const;
    int lastItem() const;
    void fillByCoverageCode(int code);
    void runOperation(int code);
    void codeButtonFor(bool framed);
    void clearSlab();

    void onCoverage();
    void onInsulation();
    void onCode();
    void onDetails();

    ui::Dialog& d_;
    SlabMembers& m_;
    SlabHost host_;
};

}  // namespace slab
}  // namespace ovt::lumiva
