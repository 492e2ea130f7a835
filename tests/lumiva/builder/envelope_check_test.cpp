// The Envelope Check page: its figures after the geometry check, the sides
// named by the front orientation, the unit labels, and the copy of the
// model around Geometry, Window and Door Details.
#include <gtest/gtest.h>

#include <QPushButton>

#include <cmath>
#include <cstring>

#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/shell/core_lists.h"
#include "core/records/qem002.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva::envelope_check;

class EnvelopeCheck : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        lumiva::coreSeam().quickEntryCheck = [this](int32_t op, int32_t& status) {
            checks.push_back(op);
            QEMCHK(op, status);
        };
    }
    static std::string direction(int item) {
        std::string name;
        shell::GetCoreListItem(34, item, name);
        return QString::fromStdString(name).trimmed().toStdString();
    }
    bool sameModel(const Qem001Record& q1, const Qem002Record& q2) const {
        return std::memcmp(&q1, &QEM001, sizeof q1) == 0 && std::memcmp(&q2, &QEM002, sizeof q2) == 0;
    }
    std::vector<int32_t> checks;
};

TEST_F(EnvelopeCheck, SidesTurnWithTheFrontOrientation) {
    struct Case {
        int front;
        int items[4];
    };
    for (const Case& c : {Case{1, {1, 3, 5, 7}}, Case{7, {7, 1, 3, 5}}, Case{8, {8, 2, 4, 6}}, Case{4, {4, 6, 8, 2}}}) {
        SCOPED_TRACE(c.front);
        QEM001.QemOpt(9) = c.front;
        auto* page = host<lumiva::CQEMPG2>();
        for (std::size_t side = 0; side < kSideNames.size(); ++side)
            EXPECT_EQ(text(page, kSideNames[side]).toStdString(), direction(c.items[side])) << side;
    }
}

// The figures are the model's numbers as the geometry check leaves them,
// one decimal in eight characters, beside the labels of the house's units.
TEST_F(EnvelopeCheck, FiguresAfterTheGeometryCheck) {
    QEM001.QemOpt(6) = 1;
    lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
        quickEntry.push_back(op);
        QEMFUN(op, status);
        if (op == 1) QEM001.QemRel(21) = 123.46f, QEM001.QemRel(114) = 7.04f;
    };
    const QString area = lumiva::unitLabel(lumiva::UnitQuantity::Area).trimmed();
    const QString volume = lumiva::unitLabel(lumiva::UnitQuantity::Volume).trimmed();
    auto* page = host<lumiva::CQEMPG2>();
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{1}));
    EXPECT_EQ(page->controlText(1076), "   123.5");
    EXPECT_EQ(page->controlText(1094), "     7.0");
    for (const FigureRow& row : kFigures) {
        SCOPED_TRACE(row.figure);
        EXPECT_NEAR(text(page, row.figure).toDouble(), QEM001.QemRel(row.element), 0.051);
        EXPECT_EQ(text(page, row.unit), row.volume ? volume : area);
    }
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"DefaultAll 1"}));

    quickEntry.clear();
    QEM001.QemOpt(6) = 3;  // U.S. units show the imperial labels
    ASSERT_TRUE(page->onSetActive());
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{1}));
    EXPECT_EQ(text(page, 1090), lumiva::unitLabel(lumiva::UnitQuantity::Area).trimmed());
    EXPECT_NE(text(page, 1090), area);
    EXPECT_EQ(text(page, 1284), lumiva::unitLabel(lumiva::UnitQuantity::Volume).trimmed());
}

// A check the core refuses shows no figures: those the model holds are of
// the last house the core built, or none; the unit labels stay.
TEST_F(EnvelopeCheck, ARefusedCheckShowsNoFigures) {
    QEM001.QemOpt(6) = 1;
    QEM001.QemRel(21) = 216.0f;
    lumiva::coreSeam().quickEntry = [](int32_t, int32_t& status) { status = 1; };
    auto* page = host<lumiva::CQEMPG2>();
    const QString area = lumiva::unitLabel(lumiva::UnitQuantity::Area).trimmed();
    for (const FigureRow& row : kFigures) {
        SCOPED_TRACE(row.figure);
        EXPECT_EQ(text(page, row.figure), QString());
        EXPECT_FALSE(text(page, row.unit).isEmpty());
    }
    EXPECT_EQ(text(page, 1090), area);
}

// Each dialog cancelled after a change of the model (Restore Defaults
// writes at once) leaves the model as it was, window table included.
TEST_F(EnvelopeCheck, CancelInEachDialogPutsTheModelBack) {
    auto* page = host<lumiva::CQEMPG2>();
    DialogDriver driver;
    struct Case {
        int button;
        int32_t dialog;
        int restore;
    };
    for (const Case& c : {Case{kGeometryDetails, lumiva::kGeometryDetailsTemplate, lumiva::geometry::kRestoreDefaults},
                          Case{kWindowDetails, lumiva::kWindowDetailsTemplate, 1710},
                          Case{kDoorDetails, lumiva::kDoorDetailsTemplate, 1196}}) {
        SCOPED_TRACE(c.dialog);
        QEM001.QemOptFlg(1) = 1;  // windows customised: no package step before the dialog
        QEM001.WinOpt(1, 2, 1) = 7;
        QEM001.QemRel(48) = 333.0f;
        QEM001.QemRelFlg(48) = 1;
        QEM001.QemOptFlg(2) = 1;  // doors customised: the door check keeps them
        QEM001.QemOpt(89) = 2;
        const Qem001Record q1 = QEM001;
        const Qem002Record q2 = QEM002;
        bool changed = false;
        driver.whenOpens(c.dialog, [&](ui::Dialog& d) {
            click(&d, c.restore);
            changed = !sameModel(q1, q2);
            click(&d, ui::kIdCancel);
        });
        click(page, c.button);
        EXPECT_TRUE(changed) << "Restore Defaults wrote the model";
        EXPECT_TRUE(sameModel(q1, q2));
    }
}

// OK in Geometry Details checks and shows the figures anew; Window Details
// prepares the table from the package only while the windows are not
// customised, and its OK marks them; Door Details' OK takes the door rows.
TEST_F(EnvelopeCheck, OkInEachDialog) {
    QEM001.QemOptFlg(1) = 0;
    auto* page = host<lumiva::CQEMPG2>();
    DialogDriver driver;
    quickEntry.clear();
    driver.whenOpens(lumiva::kGeometryDetailsTemplate, [](ui::Dialog& d) { click(&d, ui::kIdOk); });
    click(page, kGeometryDetails);
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{1})) << "the page shown anew";

    quickEntry.clear();
    driver.whenOpens(lumiva::kWindowDetailsTemplate, [](ui::Dialog& d) {
        d.setControlText(1690, "9");
        click(&d, ui::kIdOk);
    });
    click(page, kWindowDetails);
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(checks, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(QEM001.QemOptFlg(1), 1);
    quickEntry.clear();
    checks.clear();
    driver.whenOpens(lumiva::kWindowDetailsTemplate, [](ui::Dialog& d) { click(&d, ui::kIdOk); });
    click(page, kWindowDetails);
    EXPECT_EQ(checks, (std::vector<int32_t>{6})) << "customised: no check and no package";

    checks.clear();
    quickEntry.clear();
    driver.whenOpens(lumiva::kDoorDetailsTemplate, [](ui::Dialog& d) { click(&d, ui::kIdOk); });
    click(page, kDoorDetails);
    EXPECT_EQ(checks, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(quickEntry.empty()) << "the figures stay as they were";
}

// A door check that fails opens no dialog.
TEST_F(EnvelopeCheck, DoorDetailsNeedTheDoorCheck) {
    auto* page = host<lumiva::CQEMPG2>();
    lumiva::coreSeam().quickEntryCheck = [](int32_t, int32_t& status) { status = 3; };
    DialogDriver driver;
    click(page, kDoorDetails);
    EXPECT_TRUE(driver.opened().empty());
}

}  // namespace
}  // namespace ovt::testing
