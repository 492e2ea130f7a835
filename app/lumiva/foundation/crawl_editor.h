// The crawl-space editor shared by the house page (CFdtnCraw) and the
// library dialog form (CFdtnCrawDlg): the crawl-space walls (a wall type
// and its insulation, a code or an entered value; operation 19), the slab
// group, and the floor above the crawl space (operation 14). The page also
// runs the composite calculator for each part.
#pragma once

#include <string>

#include "app/lumiva/foundation/slab_group.h"
#include "core/records/fields.h"

namespace ovt::lumiva {

struct CrawlMembers : SlabMembers {
    int m_nWallType = -1;
    int m_nWallInsul = -1;
    int m_nFloorInsul = 0;
    float m_fWallValue = 0;
    float m_fFloorValue = 0;
};

namespace crawl {

inline constexpr int kWallType = 1817, kWallInsulation = 1818, kWallValue = 1813, kWallCode = 1020, kWallDetails = 1839;
inline constexpr int kFloorInsulation = 1074, kFloorValue = 1814, kFloorCode = 1115, kFloorDetails = 1840;

class CrawlEditor {
public:
    // `imperial` decides the lists of the dialog form (the page follows the
    // house's units).
    CrawlEditor(ui::Dialog& dialog, CrawlMembers& m, bool page, const int* imperial = nullptr)
        : d_(dialog), m_(m), page_(page), imperial_(imperial),
          slab_(dialog, m, page ? slab::SlabHost::CrawlPage : slab::SlabHost::CrawlDialog) {}

    void connect();
    void exchange(ui::DataExchange& dx);
    void initialise();
    void activatePage();
    // The dialog form's initialisation on its members and codes.
    void initialiseDialog(const std::string& wallCode, const std::string& floorCode);

    void LoadFromModel();
    void StoreToModel();
    void readCoverageCode() { slab_.readCoverageCode(); }

    void SetButtonCode(int button, const Chars<10>& field, int n);
    void GetButtonCode(int button, Chars<10>& field, int n);
    void EditCodeButton(int button);
    void RefreshWallValue();

private:
    bool metric() const;
    bool read() { return d_.updateData(true); }
    void push() { d_.updateData(false); }
    void enable(int id, bool on) { d_.enableControl(id, on); }
    void fillWallTypes();
    void fillWallInsulation(int typeIndex);
    void fillFloorInsulation();
    bool wallMarkerShown() const;
    void floorOfChoice();
    void floorByIndex();
    void activateWalls();

    void onWallType();
    void onFloorInsulation();
    void onFloorCode();
    void onWallDetails();
    void onFloorDetails();

    ui::Dialog& d_;
    CrawlMembers& m_;
    bool page_;
    const int* imperial_;
    slab::SlabGroup slab_;
    int m_nUnits = 0;
    int m_nLastWallType = -1;
    std::string m_strComposite;
};

}  // namespace crawl
}  // namespace ovt::lumiva
