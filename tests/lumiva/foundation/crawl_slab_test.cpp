// The crawl-space page, its library dialog form and the slab page over
// the quick-entry model: wall types, floor choices, the slab group, skirt
// and edge, leaving with a value out of range, composites, and the dialog
// form on its copy of the model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>

#include <cstring>

#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/crawl_dlg.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/foundation/slab_page.h"
#include "app/lumiva/main_frame.h"
#include "foundation_fixture.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {
namespace {

using namespace lumiva::crawl;
using namespace lumiva::slab;

// Drives the crawl-space and slab pages inside property sheets, and the dialog form on its own,
// against the global QEM001 and QEM002 records. The base fixture saves both records before SetUp
// writes a starting model, and puts them back after each test. A page takes its state from the
// model when its sheet starts, so a test changes elements before that and reads them back after
// OK. Checks use the controls' state and the recorded quick-entry calls, which a test clears first
// when it counts the calls of a single choice.
class CrawlSpace : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // Installed before a page opens, so the calls made on activation are recorded too. No
        // status is scripted here, so each call still reaches the core and real values come back.
        recordQuickEntry();
        auto& m = QEM001;
        m.QemOpt(6) = 1;
        m.QemOpt(7) = 8;
        m.QemOpt(21) = 5;  // a listed wall type
        m.QemOpt(22) = 2;
        m.QemOpt(71) = 4;
        m.QemOpt(52) = 2;  // perimeter on top of the slab
        m.QemOpt(51) = 2;
        m.QemOpt(53) = 2;
        m.QemOpt(68) = 2;
        // A flag of 1 marks a composite, as the tests below show for 71 and 107. Cleared, they let
        // the page start on its plain lists.
        for (int32_t e : {71, 88, 107}) m.QemRelFlg(e) = 0;
    }
    // The sheet owns the page, so the reference is good only as long as the fixture's sheet. Model
    // elements the page should show must be set before this call.
    template <typename Page>
    Page& open() {
        auto* page = static_cast<Page*>(sheet.addPage(std::make_unique<Page>()));
        sheet.start();
        return *page;
    }

    ui::PropertySheet sheet{QStringLiteral("Sheet")};
};

TEST_F(CrawlSpace, WallTypesFromTheModelsListAndTheEnteredValueType) {
    auto& page = open<lumiva::CFdtnCraw>();
    EXPECT_EQ(items(page, kWallType).size(), 7);
    // Types are stored from one and the list counts from zero, so the 5 from SetUp selects index
    // 4.
    EXPECT_EQ(selectedIndex(page, kWallType), 4);
    ASSERT_EQ(callsOf(19).size(), 1u) << "activation works out the listed insulation";
    EXPECT_NEAR(text(page, kWallValue).toFloat(), QEM001.QemRel(107), 0.005f) << "two decimals";
    calls.clear();
    choose(page, kWallType, 3);
    ASSERT_EQ(callsOf(19).size(), 1u);
    EXPECT_GT(text(page, kWallValue).toFloat(), 0.0f);
    // Index 1 is the entered value: the value edit opens, the code goes to zeros, and the
    // insulation list and the code are locked. Index 0, chosen below, does the reverse for code
    // and value and makes one operation 19 call.
    choose(page, kWallType, 1);
    EXPECT_TRUE(enabled(page, kWallValue));
    EXPECT_EQ(text(page, lumiva::crawl::kWallCode), "0000000000");
    EXPECT_EQ(selectedIndex(page, kWallInsulation), 0);
    EXPECT_FALSE(enabled(page, kWallInsulation));
    EXPECT_FALSE(enabled(page, lumiva::crawl::kWallCode));
    calls.clear();
    choose(page, kWallType, 0);
    EXPECT_TRUE(enabled(page, lumiva::crawl::kWallCode));
    EXPECT_FALSE(enabled(page, kWallValue));
    EXPECT_EQ(callsOf(19).size(), 1u);
}

TEST_F(CrawlSpace, FloorChoicesAndTheLibraryFloorsCode) {
    QEM001.QemOpt(71) = 1;
    auto& page = open<lumiva::CFdtnCraw>();
    EXPECT_EQ(items(page, kFloorInsulation).size(), 12);
    ASSERT_FALSE(callsOf(14).empty());
    // The recorder copies the argument slots at the moment of the call, so this is the choice the
    // operation really received.
    EXPECT_EQ(callsOf(14).back().choice, 1);
    EXPECT_EQ(text(page, kFloorCode).toStdString(), lumiva::foundation::codeText(QEM002.QemCod(6), 10));
    EXPECT_FALSE(enabled(page, kFloorCode));
    choose(page, kFloorInsulation, 2);
    EXPECT_EQ(text(page, kFloorCode), "0000000000");
    EXPECT_TRUE(enabled(page, kFloorValue));
    calls.clear();
    choose(page, kFloorInsulation, 5);
    ASSERT_EQ(callsOf(14).size(), 1u);
    // The slot counts from one: list index 5 goes to the core as choice 6.
    EXPECT_EQ(callsOf(14)[0].choice, 6);
    EXPECT_FALSE(enabled(page, kFloorValue));
}

TEST_F(CrawlSpace, SlabGroupCoverageSkirtAndEdge) {
    auto& page = open<lumiva::CFdtnCraw>();
    // The stored coverage is one more than the number in the item's text, so the 2 from SetUp
    // selects "1 - ". The core is given the stored 2.
    EXPECT_TRUE(items(page, kCoverage).at(selectedIndex(page, kCoverage)).startsWith("1 - "));
    ASSERT_FALSE(callsOf(13).empty());
    EXPECT_EQ(callsOf(13).back().coverage, 2);
    // Skirt and edge exclude each other. The first click ticks the skirt and locks the edge, the
    // second unticks it and frees the edge again.
    click(page, lumiva::slab::kSkirt);
    EXPECT_FALSE(enabled(page, lumiva::slab::kEdge));
    EXPECT_FALSE(page.controlAs<QAbstractButton>(lumiva::slab::kEdge)->isChecked());
    click(page, lumiva::slab::kSkirt);
    EXPECT_TRUE(enabled(page, lumiva::slab::kEdge));
    click(page, lumiva::slab::kEdge);
    EXPECT_FALSE(enabled(page, lumiva::slab::kSkirt));
    // The edge is still ticked here, so this also shows that removing the coverage unticks the
    // boxes as well as locking them.
    choose(page, kCoverage, 0);
    EXPECT_EQ(items(page, kInsulation).size(), 1);
    EXPECT_EQ(text(page, kCode), "00000");
    for (int id : {lumiva::slab::kEdge, lumiva::slab::kSkirt})
        EXPECT_FALSE(enabled(page, id) || page.controlAs<QAbstractButton>(id)->isChecked()) << id;
    EXPECT_EQ(text(page, kValue).toFloat(), 0.0f);
    ASSERT_TRUE(sheet.pressOK());
    EXPECT_EQ(QEM001.QemOpt(52), 1);
    EXPECT_EQ(QEM001.QemOpt(53), 2);
}

// The slab insulations follow the coverage's code wherever its item stands:
// on top of the slab ("1 - " and "2 - ", the second of them last in the
// list) the floor framing code comes first; under it, none. Both pages,
// when the coverage is chosen and when the page is opened again.
TEST_F(CrawlSpace, TheSlabInsulationsFollowTheCoveragesCode) {
    for (bool slabPage : {false, true}) {
        SCOPED_TRACE(slabPage ? "slab page" : "crawl-space page");
        // Set for each pass, because the OK of the pass before leaves 3 here.
        QEM001.QemOpt(52) = 1;
        ui::PropertySheet own{QStringLiteral("Sheet")};
        ui::PropertyPage* page = slabPage ? own.addPage(std::make_unique<lumiva::CFdtnSlab>())
                                          : own.addPage(std::make_unique<lumiva::CFdtnCraw>());
        own.start();
        const QStringList coverages = items(*page, kCoverage);
        for (int index = 1; index < coverages.size(); ++index) {
            const bool onTop = coverages.at(index).startsWith("1 - ") || coverages.at(index).startsWith("2 - ");
            SCOPED_TRACE(coverages.at(index).toStdString());
            choose(*page, kCoverage, index);
            EXPECT_EQ(items(*page, kInsulation).at(0), onTop ? "Framing code" : "None");
            // On top of the slab the selection skips the framing code and lands on index 1;
            // otherwise it stays on "None" at 0.
            EXPECT_EQ(selectedIndex(*page, kInsulation), onTop ? 1 : 0);
        }
        choose(*page, kCoverage, int(coverages.size()) - 1);
        ASSERT_TRUE(own.pressOK());
        // The last item reads "2 - ", so it is stored as 2 + 1 = 3, whatever its place in the
        // list.
        EXPECT_EQ(QEM001.QemOpt(52), 3) << "on top of the whole slab";
        ui::PropertySheet again{QStringLiteral("Sheet")};
        ui::PropertyPage* reopened = slabPage ? again.addPage(std::make_unique<lumiva::CFdtnSlab>())
                                              : again.addPage(std::make_unique<lumiva::CFdtnCraw>());
        again.start();
        // Nothing is chosen on this page, so its list comes from the stored 3 alone.
        EXPECT_EQ(items(*reopened, kInsulation).at(0), "Framing code");
    }
}

TEST_F(CrawlSpace, LeavingWithAValuePastTheRangeIsRefusedInBothLanguages) {
    // The crawl page stops at 100 and accepts the limit itself. The slab page names 200, and its
    // accepted 150 would be too much for the crawl page.
    struct Case {
        bool slabPage;
        const char* refused;
        const char* accepted;
    };
    // English has to come first, since the switch to French is not undone within the test.
    for (bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        for (const Case& c : {Case{false, "100.5", "100"}, Case{true, "200.5", "150"}}) {
            // Emptied for each case, so the single box counted below belongs to this refusal.
            boxes.clear();
            QEM001.QemOpt(52) = 2;
            QEM001.QemOpt(51) = 12;  // the entered value
            ui::PropertySheet own{QStringLiteral("Sheet")};
            ui::PropertyPage* page = c.slabPage ? own.addPage(std::make_unique<lumiva::CFdtnSlab>())
                                                : own.addPage(std::make_unique<lumiva::CFdtnCraw>());
            own.start();
            EXPECT_TRUE(enabled(*page, kValue));
            type(*page, kValue, c.refused);
            // A refused OK leaves the sheet open, so the same page takes the corrected value and
            // is pressed again.
            EXPECT_FALSE(own.pressOK()) << c.refused;
            ASSERT_EQ(boxes.shown().size(), 1u);
            const std::string& message = boxes.shown()[0].text;
            EXPECT_NE(message.find(c.slabPage ? "200" : "100"), std::string::npos) << message;
            // Both sides must agree: "Please" is absent exactly when the program runs in French.
            EXPECT_EQ(message.find("Please") == std::string::npos, french) << message;
            type(*page, kValue, c.accepted);
            EXPECT_TRUE(own.pressOK());
            EXPECT_FLOAT_EQ(QEM001.QemRel(71), QString(c.accepted).toFloat());
        }
    }
}

TEST_F(CrawlSpace, SlabPageWithoutInsulationAndWithAComposite) {
    QEM001.QemOpt(52) = 1;
    auto& page = open<lumiva::CFdtnSlab>();
    for (int id : {kInsulation, kCode, lumiva::slab::kEdge, lumiva::slab::kSkirt, kDetails})
        EXPECT_FALSE(enabled(page, id)) << id;
    ASSERT_TRUE(sheet.pressOK());
    // Coverage 5 together with flag 71 puts the page in its composite state: the lists, code and
    // value are locked and only the details button can be used. A new sheet is needed for the page
    // to read this.
    QEM001.QemOpt(52) = 5;
    QEM001.QemRelFlg(71) = 1;
    ui::PropertySheet own{QStringLiteral("Sheet")};
    auto* second = own.addPage(std::make_unique<lumiva::CFdtnSlab>());
    own.start();
    for (int id : {kCoverage, kInsulation, kCode, kValue}) EXPECT_FALSE(enabled(*second, id)) << id;
    EXPECT_TRUE(enabled(*second, kDetails));
    EXPECT_EQ(items(*second, kInsulation).size(), 1);
}

TEST_F(CrawlSpace, WallCompositeShowsTheMarkerAsEighthTypeUntilRemoved) {
    auto& page = open<lumiva::CFdtnCraw>();
    // Registered before the click, because the composite dialog opens and closes inside it. The
    // model is already changed when the click returns, before the sheet's OK.
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        type(d, 1673, "50");
        type(d, 1674, "2");
        type(d, 1680, "3");
        click(d, ui::kIdOk);
    });
    page.controlAs<QPushButton>(kWallDetails)->click();
    ASSERT_EQ(QEM001.QemRelFlg(107), 1);
    // Half the area has 2 and the remaining half 3, so 50/2 + 50/3 = 41.67 and 100/41.67 gives
    // 2.4.
    EXPECT_NEAR(QEM001.QemRel(107), 100.0f / (25.0f + 50.0f / 3.0f), 1e-4f);  // no film for crawl walls
    EXPECT_EQ(items(page, kWallType).size(), 8);
    EXPECT_EQ(selectedIndex(page, kWallType), 7);
    ASSERT_TRUE(sheet.pressOK());
    EXPECT_EQ(QEM001.QemOpt(21), 8);
    // The listed type from before the composite is kept here. Removing the composite brings it
    // back as type 5, index 4.
    EXPECT_EQ(QEM001.QemOpt(148), 5);
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        click(d, 1113);
        click(d, ui::kIdOk);
    });
    // Set before the details button is pressed, so that a question raised while the composite is
    // being removed gets Yes.
    boxes.setDefaultAnswer(platform::kButtonYes);
    ui::PropertySheet own{QStringLiteral("Sheet")};
    auto* second = own.addPage(std::make_unique<lumiva::CFdtnCraw>());
    own.start();
    EXPECT_EQ(items(*second, kWallType).size(), 8);
    second->controlAs<QPushButton>(kWallDetails)->click();
    EXPECT_EQ(QEM001.QemRelFlg(107), 0);
    EXPECT_EQ(items(*second, kWallType).size(), 7);
    EXPECT_EQ(selectedIndex(*second, kWallType), 4);
    // The second sheet is never closed with OK: the removal writes the type back as soon as the
    // composite dialog closes.
    EXPECT_EQ(QEM001.QemOpt(21), 5);
}

TEST_F(CrawlSpace, DialogFormOffersFourCoveragesInTheLibrarysUnitsAndLeavesTheModel) {
    // Taken after SetUp, so the comparisons below are with the model exactly as the dialog finds
    // it.
    const Qem001Record before001 = QEM001;
    const Qem002Record before002 = QEM002;
    for (int button : {ui::kIdOk, ui::kIdCancel}) {
        lumiva::CFdtnCrawDlg dialog;
        dialog.m_bImperial = 1;
        dialog.m_nCoverageCode = 4;
        dialog.m_nSlabInsul = 3;
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            EXPECT_EQ(items(d, kCoverage).size(), 4);
            EXPECT_TRUE(items(d, kFloorInsulation).at(4).startsWith("R "));
            for (int id : {kWallDetails, kFloorDetails, kDetails}) EXPECT_FALSE(enabled(d, id));
            // SetUp stored 1, but the imperial dialog works with 2 while it is open. The byte
            // comparisons after it closes show that the model is put back on OK as well as on
            // Cancel.
            EXPECT_EQ(QEM001.QemOpt(6), 2);
            click(d, button);
        });
        EXPECT_EQ(dialog.runModal(), button);
        EXPECT_EQ(std::memcmp(&QEM001, &before001, sizeof QEM001), 0) << button;
        EXPECT_EQ(std::memcmp(&QEM002, &before002, sizeof QEM002), 0) << button;
        if (button == ui::kIdOk) {
            // The results of OK are read from the dialog's members, as the model holds none of
            // them.
            EXPECT_EQ(dialog.m_nCoverageCode, 4);
            EXPECT_EQ(dialog.m_nWallType, 4);
            EXPECT_GT(dialog.m_fSlabValue, 0.0f);
        }
    }
}

}  // namespace
}  // namespace ovt::testing
