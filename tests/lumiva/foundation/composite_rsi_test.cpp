// The composite RSI/R calculator: its two formulas and film resistances,
// what it shows on opening (a single value or a stored composite), the
// share cutting, the checks of OK and what OK writes into the component's
// elements of the quick-entry model.
#include <gtest/gtest.h>

#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/shell/core_lists.h"
#include "foundation_fixture.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CCompositeRsiDlg;
using lumiva::CompositeSections;

constexpr int kShare1 = 1673, kRsi1 = 1674, kShare2 = 1675, kRsi2 = 1676, kShare3 = 1677, kRsi3 = 1678;
// The fourth section has no share to type: kRemainder shows what the three typed shares leave of
// 100, and kRsiRest takes its resistance.
constexpr int kRemainder = 1679, kRsiRest = 1680, kCompositeResult = 1671, kUnit = 1685, kRestore = 1113;

TEST(CompositeFormula, FilmAndPlainSectionsInSinglePrecision) {
    struct Case {
        // Percentages and resistances pair up by position, with the remainder in the fourth place,
        // so a section left empty in between is simply 0.
        std::array<int, 4> shares;
        std::array<float, 4> resistances;
        float film;  // 0: no film correction
        float expected;
    };
    // Without a film the result is 100 divided by the sum of share / resistance. With one, the
    // film is added to each resistance and taken off the result: 60/3.346 + 40/1.346 is about
    // 47.65, 100/47.65 is about 2.099, and less 0.346 that leaves 1.753.
    const Case cases[] = {
        {{50, 50, 0, 0}, {2, 4, 0, 0}, 0, 2.6666667f},          // 100 / (25 + 12.5)
        {{30, 30, 0, 40}, {1.5f, 3, 0, 6}, 0, 2.7272727f},
        {{100, 0, 0, 0}, {0.00005f, 0, 0, 0}, 0, 0},            // below 0.0001: no term, S < 0.1
        {{100, 0, 0, 0}, {2, 0, 0, 0}, 0.173f, 2.0f},           // one section: its own value
        {{50, 50, 0, 0}, {2, 0, 0, 0}, 0.173f, 0.1474851f},     // a bare section passes through its film
        {{60, 40, 0, 0}, {3, 1, 0, 0}, 0.346f, 1.7526561f},
        {{60, 40, 0, 0}, {3, 1, 0, 0}, 0.346f * 5.678f, 1.9449920f},
    };
    for (const Case& c : cases) {
        CompositeSections sections;
        sections.share = c.shares;
        sections.resistance = c.resistances;
        // A null pointer selects the plain formula, so the table's 0 has to be turned into null
        // here.
        const float result = lumiva::compositeResistance(sections, c.film != 0 ? &c.film : nullptr);
        EXPECT_NEAR(result, c.expected, 2e-6f) << c.shares[0] << "/" << c.shares[1] << " film " << c.film;
    }
}

TEST(CompositeFormula, FilmResistancesBySetComponentAndUnits) {
    struct Case {
        int component, filmSet;
        float metric;
    };
    // Set 1 lowers component 9 to 0.006 but leaves 12 at 0.173, so the film depends on the pair
    // and not on the set alone. For component 12, sets 5 and -1 both give 0.012.
    for (const Case& c : {Case{9, 0, 0.346f}, Case{10, 0, 0.346f}, Case{12, 0, 0.173f}, Case{9, 1, 0.006f},
                          Case{12, 1, 0.173f}, Case{10, 2, 0.006f}, Case{12, 5, 0.012f}, Case{12, -1, 0.012f}}) {
        EXPECT_FLOAT_EQ(lumiva::compositeFilm(c.component, c.filmSet, true), c.metric) << c.component << c.filmSet;
        EXPECT_FLOAT_EQ(lumiva::compositeFilm(c.component, c.filmSet, false), c.metric * 5.678f);
    }
}

TEST(CompositeFormula, ComponentTableHasNoFiveToSevenAndCrawlFloorSharesTheExteriorWallTable) {
    // Numbers without a component answer null, which a caller must rule out before reading any
    // element number.
    for (int n : {-1, 5, 6, 7, 14}) EXPECT_EQ(lumiva::compositeComponent(n), nullptr) << n;
    const auto* floor = lumiva::compositeComponent(13);
    const auto* exterior = lumiva::compositeComponent(10);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->tableElement, exterior->tableElement);
    EXPECT_EQ(floor->defaultElement, exterior->defaultElement);
    // The shared table holds the sections, but each component keeps its own result, so the value
    // elements must differ.
    EXPECT_NE(floor->valueElement, exterior->valueElement);
    EXPECT_EQ(lumiva::compositeComponent(12)->tableElement, 222);
}

// Runs the real dialog against the quick-entry model: run() seeds a component's value, hands the
// open dialog to a callback and returns the button, after which the tests read the flag, value and
// table that OK left behind.
class CompositeRsi : public FoundationFixture {
protected:
    // Runs the calculator on a component whose single value is `value`
    // (stored into its default element as the openers do); answers the button.
    int run(int component, float value, const std::function<void(ui::Dialog&)>& act, int noFilm = 0, int filmSet = 0) {
        // Both elements are seeded because they serve different moments: the dialog opens on the
        // single value, and Restore Defaults goes back to the default.
        lumiva::compositeValue(component) = value;
        lumiva::compositeDefault(component) = value;
        CCompositeRsiDlg dialog;
        dialog.SetComponent(component);
        dialog.m_bNoFilm = noFilm;
        dialog.m_nFilmSet = filmSet;
        // The callback must be registered before runModal(), which does not return until the
        // dialog has ended.
        driver.whenOpens(dialog.templateId(), act);
        return dialog.runModal();
    }
    // Reads eight consecutive elements, four shares followed by their four resistances. The
    // component must have a table entry, since the pointer is used unchecked.
    static std::array<float, 8> table(int component) {
        std::array<float, 8> t{};
        for (int k = 0; k < 8; ++k) t[std::size_t(k)] = QEM001.QemRel(lumiva::compositeComponent(component)->tableElement + k);
        return t;
    }
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }
};

TEST_F(CompositeRsi, OpensOnTheSingleValueAndOkWithoutChangesKeepsItNoComposite) {
    QEM001.QemOpt(6) = 1;
    // A clear flag makes the dialog open on the single value instead of on stored sections.
    lumiva::compositeFlag(3) = 0;
    const int button = run(3, 2.5f, [](ui::Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Composite RSI/R: Main Walls"));
        EXPECT_EQ(text(d, kShare1), "100");
        EXPECT_EQ(text(d, kRsi1), "2.50");
        EXPECT_EQ(text(d, kRemainder), "0");
        EXPECT_EQ(text(d, kCompositeResult), "2.50");
        EXPECT_EQ(text(d, kUnit), "RSI");
        saveScreenshot(&d, QStringLiteral("lumiva-20001"));
        EXPECT_TRUE(pressOkCloses(d));
    });
    EXPECT_EQ(button, ui::kIdOk);
    EXPECT_EQ(lumiva::compositeFlag(3), 0);
    EXPECT_FLOAT_EQ(lumiva::compositeValue(3), 2.5f);
    // OK fills the table even when no composite results: one section of 100 percent carrying the
    // single value.
    EXPECT_EQ(table(3), (std::array<float, 8>{100, 0, 0, 0, 2.5f, 0, 0, 0}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CompositeRsi, SectionsMakeAComposite) {
    QEM001.QemOpt(6) = 1;
    run(3, 2.5f, [](ui::Dialog& d) {
        type(d, kShare1, "50");
        EXPECT_EQ(text(d, kRemainder), "50");
        type(d, kRsi1, "2");
        type(d, kShare2, "50");
        type(d, kRsi2, "4");
        EXPECT_EQ(text(d, kRemainder), "0");
        EXPECT_EQ(text(d, kCompositeResult), "2.67");
        EXPECT_TRUE(pressOkCloses(d));
    });
    EXPECT_EQ(lumiva::compositeFlag(3), 1);
    // The model keeps the unrounded 100 / (50/2 + 50/4), not the 2.67 on display.
    EXPECT_NEAR(lumiva::compositeValue(3), 2.6666667f, 1e-6f);
    EXPECT_EQ(table(3), (std::array<float, 8>{50, 50, 0, 0, 2, 4, 0, 0}));
}

TEST_F(CompositeRsi, ASharePastTheTotalIsCutToWhatTheOthersLeave) {
    run(3, 2.5f, [](ui::Dialog& d) {
        type(d, kShare1, "60");
        type(d, kShare2, "50");
        // The box typed last gives way: 60 + 50 passes 100, so the second share becomes 40, and
        // the third then finds nothing left.
        EXPECT_EQ(text(d, kShare2), "40");
        EXPECT_EQ(text(d, kRemainder), "0");
        type(d, kShare3, "10");
        EXPECT_EQ(text(d, kShare3), "0");
        d.done(ui::kIdCancel);
    });
}

TEST_F(CompositeRsi, ASectionWithAShareAndNoResistanceIsRefusedWithoutFilmOnly) {
    QEM001.QemOpt(6) = 1;
    const std::array<float, 8> before = table(3);
    struct Section {
        int share, rsi;
        int32_t message;
    };
    for (const Section& section : {Section{kShare2, kRsi2, 10193}, Section{kShare3, kRsi3, 10194}}) {
        boxes.clear();
        const int button = run(3, 2.5f, [&](ui::Dialog& d) {
            // 90 leaves room for exactly the 10 given to the section under test, so the remainder
            // is 0 and cannot raise its own message first.
            type(d, kShare1, "90");
            type(d, section.share, "10");
            type(d, section.rsi, "0");
            EXPECT_FALSE(pressOkCloses(d));
        });
        EXPECT_EQ(button, ui::kIdCancel);
        std::string expected;
        shell::LoadCoreMessage(section.message, expected);
        EXPECT_EQ(lastBox(), QString::fromStdString(expected).trimmed().toStdString());
    }
    // The remainder, and a film component accepting the same (the bare
    // section passes through its film).
    boxes.clear();
    run(3, 2.5f, [](ui::Dialog& d) {
        type(d, kShare1, "90");
        type(d, kRsiRest, "0");
        EXPECT_FALSE(pressOkCloses(d));
    });
    EXPECT_NE(lastBox().find("remainder"), std::string::npos) << lastBox();
    // A refused OK must leave the model's sections as they were before the first run.
    EXPECT_EQ(table(3), before);
    boxes.clear();
    // Component 12 runs with its film on, so the remaining 10 percent without resistance still
    // gives a finite term and OK goes through.
    run(12, 2.0f, [](ui::Dialog& d) {
        type(d, kShare1, "90");
        EXPECT_TRUE(pressOkCloses(d));
    });
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(lumiva::compositeFlag(12), 1);
}

TEST_F(CompositeRsi, LowSectionsAreQuestionedAndEveryAnswerMustBeYes) {
    QEM001.QemOpt(6) = 2;  // 0.48 applies to R values as entered too
    const auto act = [](ui::Dialog& d) {
        type(d, kShare1, "50");
        type(d, kRsi1, "0.3");
        type(d, kShare2, "50");
        type(d, kRsi2, "0.4");
        return pressOkCloses(d);
    };
    // Answers are used in order, one per low section: Yes for the first, No for the second. One No
    // is enough to keep the dialog open and the flag clear.
    boxes.script({platform::kButtonYes, platform::kButtonNo});
    EXPECT_EQ(run(3, 2.5f, [&](ui::Dialog& d) { EXPECT_FALSE(act(d)); }), ui::kIdCancel);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "The RSI value in section (1) is very low. Are you sure you want to keep it?");
    EXPECT_EQ(boxes.shown()[1].buttons(), platform::kButtonsYesNo);
    EXPECT_NE(boxes.shown()[1].text.find("(2)"), std::string::npos);
    EXPECT_EQ(lumiva::compositeFlag(3), 0);
    boxes.clear();
    boxes.script({platform::kButtonYes, platform::kButtonYes});
    EXPECT_EQ(run(3, 2.5f, [&](ui::Dialog& d) { EXPECT_TRUE(act(d)); }), ui::kIdOk);
    EXPECT_EQ(lumiva::compositeFlag(3), 1);
    // A single value below 0.48 is questioned as it stands.
    boxes.clear();
    boxes.script({platform::kButtonNo});
    // The accepted run above left the flag set, which would make the dialog open on the stored 0.3
    // and 0.4 sections instead of the single value.
    lumiva::compositeFlag(3) = 0;
    run(3, 0.3f, [](ui::Dialog& d) { EXPECT_FALSE(pressOkCloses(d)); });
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(CompositeRsi, ReopensOnItsStoredSectionsAndRestoreDefaultsClearsTheComposite) {
    QEM001.QemOpt(6) = 1;
    const int32_t table10 = lumiva::compositeComponent(10)->tableElement;
    // Fractional shares are cut, not rounded, to whole percents: 33.7 shows as 33. The remainder
    // is worked out afresh as 100 - 33 - 33 = 34, so the stored 33.1 is not what appears.
    const float stored[8] = {33.7f, 33.2f, 0, 33.1f, 2, 3, 0, 4};
    for (int k = 0; k < 8; ++k) QEM001.QemRel(table10 + k) = stored[k];
    // The floor above a crawl space reads and writes the exterior wall's table.
    lumiva::compositeFlag(13) = 1;
    run(13, 1.0f, [](ui::Dialog& d) {
        EXPECT_EQ(text(d, kShare1), "33");
        EXPECT_EQ(text(d, kShare2), "33");
        EXPECT_EQ(text(d, kRemainder), "34");
        EXPECT_EQ(text(d, kRsi2), "3");
        EXPECT_EQ(text(d, kRsiRest), "4");
        EXPECT_EQ(text(d, kCompositeResult), "2.78");  // 100 / (33/2 + 33/3 + 34/4)
        click(d, kRestore);
        EXPECT_EQ(text(d, kShare1), "100");
        EXPECT_EQ(text(d, kRsi1), "1.00");
        EXPECT_EQ(text(d, kShare2), "0");
        EXPECT_EQ(text(d, kRemainder), "0");
        EXPECT_EQ(text(d, kCompositeResult), "1.00");
        EXPECT_TRUE(pressOkCloses(d));
    });
    EXPECT_EQ(lumiva::compositeFlag(13), 0);
    EXPECT_FLOAT_EQ(lumiva::compositeValue(13), 1.0f);
    // Restoring through component 13 also replaces the sections component 10 would read, because
    // the table is common to both.
    EXPECT_EQ(table(10), (std::array<float, 8>{100, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(CompositeRsi, FilmComponentsInImperialUnits) {
    QEM001.QemOpt(6) = 2;
    // Crawl-space walls without film take the plain formula.
    run(9, 10.0f, [](ui::Dialog& d) {
        EXPECT_EQ(text(d, kUnit), "R");
        // A share of 60 leaves 40 to the remainder, so two resistances are enough to complete the
        // composite.
        type(d, kShare1, "60");
        type(d, kRsi1, "3");
        type(d, kRsiRest, "1");
        EXPECT_EQ(text(d, kCompositeResult), "1.67");  // 100 / (60/3 + 40/1)
        d.done(ui::kIdCancel);
    }, 1);
    // The same entries with the film on: 0.346 is first multiplied by 5.678 for R units, which
    // raises the result from 1.67 to 1.94, as in the last row of the formula table.
    run(9, 10.0f, [](ui::Dialog& d) {
        type(d, kShare1, "60");
        type(d, kRsi1, "3");
        type(d, kRsiRest, "1");
        EXPECT_EQ(text(d, kCompositeResult), "1.94");
        EXPECT_TRUE(pressOkCloses(d));
    });
    EXPECT_NEAR(lumiva::compositeValue(9), 1.9449920f, 1e-5f);
}

TEST_F(CompositeRsi, CaptionAndTemplateInFrench) {
    app->frame()->SwitchToFrench();
    QEM001.QemOpt(6) = 1;
    // Built after the switch to French, and used just for its template number; run() builds the
    // dialog that is actually shown.
    CCompositeRsiDlg dialog;
    EXPECT_EQ(dialog.templateId(), 20006);
    run(12, 2.0f, [](ui::Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Calcul de la valeur RSI/R composée : Murs de fondation"));
        saveScreenshot(&d, QStringLiteral("lumiva-20006"));
        d.done(ui::kIdCancel);
    });
}

}  // namespace
}  // namespace ovt::testing
