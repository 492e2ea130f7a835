/*
 * Runs the basement, crawl-space and slab editors over a group of a library record's defaults.
 * Each edit function marks the caller context, copies the group into a dialog, runs it modally and
 * copies the fields back only when it ends with OK. While the dialog runs, editedValueRange reads
 * the same context and so gives the library's range in place of the editor's own. The numbered
 * members of a group mean nothing by themselves, so the two copy blocks of a function must pair
 * them with the same dialog fields.
 */
#include "app/lumiva/library_editor/foundation_buttons.h"

#include "app/lumiva/foundation/basement_dlg.h"
#include "app/lumiva/foundation/crawl_dlg.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/library_editor/slab_dlg.h"
#include "app/structure_library/record_form_limits.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr std::size_t kCallerContext = 24;  // IODFLT: who opened a foundation editor

// Sets the caller context for the editor's run and clears it however it ends.
class CallerContext {
public:
    // Zero is the resting state that editedValueRange tests for, so the destructor writes 0 rather
    // than an earlier value; these scopes are therefore not meant to be nested.
    explicit CallerContext(int32_t context) { DEVICE.IODFLT(kCallerContext) = context; }
    ~CallerContext() { DEVICE.IODFLT(kCallerContext) = 0; }
    CallerContext(const CallerContext&) = delete;
    CallerContext& operator=(const CallerContext&) = delete;
};

}  // namespace

// A library's editor runs over the model in the library's units (LibraryModelScope).
ranges::Range editedValueRange(ranges::Range editor) {
    // The contexts in use are 1, 5 and 10, so anything below 1 means that no library button is
    // running an editor and the range passes through unchanged.
    if (DEVICE.IODFLT(kCallerContext) < 1) return editor;
    // The second argument is a units index, 0 for a metric house and 1 otherwise.
    return structlib::foundationRange(editor, metricHouse() ? 0 : 1);
}

bool editBasementDefaults(structlib::BasementDefaults& b, int kind, int units) {
    // Declared before the dialog, so the context is already set while the dialog is constructed
    // and is cleared only after the dialog has been destroyed.
    CallerContext context(kBasementContext);
    CBSMTDlg dialog;
    dialog.SetBasementKind(kind);
    dialog.units = units;
    BasementValues& v = dialog.values;
    // The member numbers do not follow the order of the fields: Value2 belongs to the header, and
    // Value3 to Value5 to the interior, exterior and pony wall. A pair changed here needs the same
    // change after runModal.
    v.slabValue = b.Value1;
    v.slabInsulation = b.Choice1;
    v.edge = b.Choice2;
    v.skirt = b.Choice3;
    v.slabCoverageCode = b.Choice4;
    v.headerInsulation = b.Choice5;
    v.headerValue = b.Value2;
    v.interiorCoverage = b.Choice6;
    v.exteriorCoverage = b.Choice7;
    v.interiorInsulation = b.Choice8;
    v.exteriorInsulation = b.Choice9;
    v.ponyInsulation = b.Choice10;
    v.ponyStructure = b.Choice11;
    v.interiorValue = b.Value3;
    v.exteriorValue = b.Value4;
    v.ponyValue = b.Value5;
    v.woodFloor = b.Choice12;
    v.structure = b.Choice13;
    v.slabCode = b.Code1;
    v.wallCode = b.Code2;
    v.ponyCode = b.Code3;
    v.headerCode = b.Code4;
    // Any ending but OK leaves before the first write to the group, so a cancelled edit changes
    // nothing in the record.
    if (dialog.runModal() != ui::kIdOk) return false;
    b.Value1 = v.slabValue;
    b.Choice1 = v.slabInsulation;
    b.Choice2 = v.edge;
    b.Choice3 = v.skirt;
    b.Choice4 = v.slabCoverageCode;
    b.Choice5 = v.headerInsulation;
    b.Value2 = v.headerValue;
    b.Choice6 = v.interiorCoverage;
    b.Choice7 = v.exteriorCoverage;
    b.Choice8 = v.interiorInsulation;
    b.Choice9 = v.exteriorInsulation;
    b.Choice10 = v.ponyInsulation;
    b.Choice11 = v.ponyStructure;
    b.Value3 = v.interiorValue;
    b.Value4 = v.exteriorValue;
    b.Value5 = v.ponyValue;
    b.Choice12 = v.woodFloor;
    b.Choice13 = v.structure;
    b.Code1 = v.slabCode;
    b.Code2 = v.wallCode;
    b.Code3 = v.ponyCode;
    b.Code4 = v.headerCode;
    return true;
}

bool editCrawlDefaults(structlib::CrawlDefaults& c, int units) {
    // Held until return, so the early exit on cancel clears it as well.
    CallerContext context(kCrawlContext);
    CFdtnCrawDlg dialog;
    dialog.m_bImperial = units;
    dialog.m_fSlabValue = c.Value1;
    dialog.m_nSlabInsul = c.Choice1;
    dialog.m_bEdge = c.Choice2;
    dialog.m_bSkirt = c.Choice3;
    dialog.m_nCoverageCode = c.Choice4;
    dialog.m_nWallType = c.Choice5;
    dialog.m_nWallInsul = c.Choice6;
    dialog.m_nFloorInsul = c.Choice7;
    dialog.m_fWallValue = c.Value2;
    dialog.m_fFloorValue = c.Value3;
    dialog.m_strSlabCode = c.Code1;
    dialog.m_strWallCode = c.Code2;
    dialog.m_strFloorCode = c.Code3;
    if (dialog.runModal() != ui::kIdOk) return false;
    c.Value1 = dialog.m_fSlabValue;
    c.Choice1 = dialog.m_nSlabInsul;
    c.Choice2 = dialog.m_bEdge;
    c.Choice3 = dialog.m_bSkirt;
    c.Choice4 = dialog.m_nCoverageCode;
    c.Choice5 = dialog.m_nWallType;
    c.Choice6 = dialog.m_nWallInsul;
    c.Choice7 = dialog.m_nFloorInsul;
    c.Value2 = dialog.m_fWallValue;
    c.Value3 = dialog.m_fFloorValue;
    c.Code1 = dialog.m_strSlabCode;
    c.Code2 = dialog.m_strWallCode;
    c.Code3 = dialog.m_strFloorCode;
    return true;
}

bool editSlabDefaults(structlib::SlabDefaults& s, int units) {
    // The slab's context is 10, which editedValueRange treats like the other two.
    CallerContext context(kSlabContext);
    CFdtnSlabDlg dialog;
    dialog.units = units;
    dialog.m_fSlabValue = s.Value1;
    dialog.m_nSlabInsul = s.Choice1;
    dialog.m_bEdge = s.Choice2;
    dialog.m_bSkirt = s.Choice3;
    dialog.m_nCoverageCode = s.Choice4;
    dialog.m_strSlabCode = s.Code1;
    if (dialog.runModal() != ui::kIdOk) return false;
    s.Value1 = dialog.m_fSlabValue;
    s.Choice1 = dialog.m_nSlabInsul;
    s.Choice2 = dialog.m_bEdge;
    s.Choice3 = dialog.m_bSkirt;
    s.Choice4 = dialog.m_nCoverageCode;
    s.Code1 = dialog.m_strSlabCode;
    return true;
}

}  // namespace ovt::lumiva
