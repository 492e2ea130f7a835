// The custom packages forms: Custom Packages opens the three editors, the
// mechanical package's fuel reactions and its hot-water hint, and the forms
// in both languages.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/lumiva/builder/builder_prompts.h"
#include "app/lumiva/builder/package_dialogs.h"
#include "app/shell/core_lists.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

// Drives the custom packages forms through their controls and checks which dialogs open, what the
// lists hold and which message boxes appear. Two tests register handlers with a DialogDriver
// before calling runModal, since the clicks, the checks made inside a form and its closing all
// happen in those handlers. The third creates the forms without running them and takes a picture
// of each in each language. Expected texts come from the core lists by number, so the tests hold
// no wording of their own for them.
class PackageDialogs : public BuilderPages {
protected:
    static void close(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdCancel)->click(); }
    // Entries count from 1 here, while a combo box counts from 0: item(83, 1) is compared with
    // itemText(0).
    static std::string item(int list, int k) {
        std::string text;
        shell::GetCoreListItem(list, k, text);
        return text;
    }
};

TEST_F(PackageDialogs, CustomPackagesOpensTheEditors) {
    DialogDriver driver;
    driver.whenOpens(lumiva::kCustomPackagesTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(d.controlAs<QComboBox>(1163)->itemText(0), "Custom1") << "sorted";
        for (const int id : {1171, 1167, 1169, 1166, 1168, 1170}) click(&d, id);
        close(d);
    });
    driver.whenOpens(lumiva::kGeometryRulesTemplate, [](ui::Dialog& d) {
        click(&d, 1172);
        for (const int id : {1173, 1174, 1175, 1176}) click(&d, id);
        close(d);
    });
    driver.whenOpens(lumiva::kSplitLevelRulesTemplate, [](ui::Dialog& d) { close(d); });
    // This form is left with OK where the others are cancelled, so the record comparison at the
    // end covers an accepted form too.
    driver.whenOpens(lumiva::kGlassLayoutTemplate, [](ui::Dialog& d) {
        for (const int id : {1173, 1174, 1175, 1176}) click(&d, id);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    driver.whenOpens(lumiva::kMechPackageTemplate, [](ui::Dialog& d) { close(d); });
    // A byte copy of the whole shared record, taken before any form opens, so a change to any
    // field shows without naming it.
    alignas(8) unsigned char before[sizeof(Qem001Record)];
    std::memcpy(before, &QEM001, sizeof QEM001);
    EXPECT_EQ(lumiva::CCustomPackagesDlg().runModal(), ui::kIdCancel);
    // The whole sequence is compared, so a missing, repeated or reordered dialog fails.
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{lumiva::kCustomPackagesTemplate, lumiva::kGeometryRulesTemplate,
                                                     lumiva::kSplitLevelRulesTemplate, lumiva::kGlassLayoutTemplate,
                                                     lumiva::kMechPackageTemplate}));
    EXPECT_EQ(std::memcmp(before, &QEM001, sizeof QEM001), 0) << "no value is exchanged";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PackageDialogs, TheMechanicalPackageFollowsItsFuels) {
    DialogDriver driver;
    driver.whenOpens(lumiva::kMechPackageTemplate, [this](ui::Dialog& d) {
        struct Case {
            int fuel, list, type;
        };
        // Each row gives a fuel's index, the core list its types come from and the type selected
        // after the change: fuel 2 shows list 83 with index 3 selected.
        for (const Case c : {Case{2, 83, 3}, Case{0, 393, 0}, Case{3, 82, 3}, Case{4, 84, 0}}) {
            select(&d, 1045, c.fuel);
            EXPECT_EQ(d.controlAs<QComboBox>(1046)->itemText(0).toStdString(), item(c.list, 1));
            EXPECT_EQ(selected(&d, 1046), c.type);
        }
        select(&d, 1047, 1);
        EXPECT_EQ(selected(&d, 1048), 6);
        EXPECT_TRUE(boxes.shown().empty());
        select(&d, 1048, 0);  // no type: the hint
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(lastBox(), item(577, 1) + item(577, 2));
        // The type stays at 0, the value that brought the hint above, yet the count of boxes stays
        // at 1.
        select(&d, 1047, 5);  // not applicable: no hint
        EXPECT_EQ(selected(&d, 1048), 0);
        EXPECT_EQ(boxes.shown().size(), 1u);
        close(d);
    });
    EXPECT_EQ(lumiva::CMechPackageDlg().runModal(), ui::kIdCancel);
}

TEST_F(PackageDialogs, TheFormsInBothLanguages) {
    inBothLanguages([](const char* language) {
        lumiva::CCustomPackagesDlg custom;
        lumiva::CGeometryRulesDlg geometry;
        lumiva::CSplitLevelRulesDlg split;
        lumiva::CMechPackageDlg mechanical;
        for (const auto& [dialog, id] :
             {std::pair<ui::Dialog*, int32_t>{&custom, lumiva::kCustomPackagesTemplate},
              {&geometry, lumiva::kGeometryRulesTemplate},
              {&split, lumiva::kSplitLevelRulesTemplate},
              {&mechanical, lumiva::kMechPackageTemplate}}) {
            ASSERT_TRUE(dialog->create());
            shoot(dialog, id, language);
        }
    });
}

}  // namespace
}  // namespace ovt::testing
