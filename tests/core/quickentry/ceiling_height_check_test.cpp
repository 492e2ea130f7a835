// CHECK_CEILING_HT: the height the storeys and the foundation add up to,
// the 1 m tolerance, and what a failed check with show corrects.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/quickentry/ceiling_height_check.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// A one-storey metric house on a full basement: 0.6 m above grade, a
// 0.25 m floor header and a 2.44 m storey, 3.29 m in all.
void oneStoreyOnABasement() {
    // Elements 3, 6 and 7 choose the storey model, the unit system and the foundation type; most
    // cases below vary one of them.
    QEM001.QemOpt(3) = 1;
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(7) = 1;
    QEM001.QemOpt(29) = 0;
    QEM001.QemOpt(81) = 0;
    QEM001.QemOpt(82) = 0;
    // The total is 0.6 + 0.25 + 2.44 = 3.29. The 0.2 m header in element 131 counts only between
    // storeys, so it adds nothing here.
    QEM001.QemRel(176) = 0.6f;
    QEM001.QemRel(130) = 0.25f;
    QEM001.QemRel(131) = 0.2f;
    QEM001.QemRel(180) = 2.44f;
    QEM001.QemRel(181) = 0.0f;
    QEM001.QemRel(182) = 0.0f;
    QEM001.QemRel(178) = 0.5f;
    // The walkout cases take 2.24 m less the smallest of the distances d1 to d4 in elements 235 to
    // 238. For kind 1 that is 2.24 - 0.2 + 0.25 + 2.44 = 4.73; kind 3 looks at d1 and d2 only,
    // which gives 4.63.
    QEM001.QemRel(234) = 2.24f;
    QEM001.QemRel(235) = 1.0f;
    QEM001.QemRel(236) = 0.3f;
    QEM001.QemRel(237) = 0.2f;
    QEM001.QemRel(238) = 1.0f;
}

// Every test begins with the 3.29 m basement house in the global QEM001 and changes it from there.
// The height under test is passed as an argument, separate from the stored ceiling in QemRel(241),
// which a failed check with show overwrites.
class CeilingHeightTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        oneStoreyOnABasement();
    }
    static int32_t check(int32_t show, float height, float& total) {
        // Neither start value is a possible result, so an output left unwritten cannot pass for an
        // answer.
        int32_t ok = -1;
        total = -1.0f;
        CHECK_CEILING_HT(show, height, total, ok);
        return ok;
    }
};

TEST_F(CeilingHeightTest, TheHeightOfEachModelWithinOneMetreOrFoot) {
    struct Case {
        const char* what;
        std::function<void()> model;
        float total;
    };
    auto opt = [](int n, int32_t v) { QEM001.QemOpt(n) = v; };
    auto rel = [](int n, float v) { QEM001.QemRel(n) = v; };
    // With three storeys the header between storeys counts twice: 0.6 + 0.25 + 2.44 + 0.2 + 2.4 +
    // 0.2 + 2.4 = 8.49.
    const Case cases[] = {
        {"full basement, one storey", [] {}, 3.29f},
        {"a storey model outside 1..7 has one storey", [&] { opt(3, 0); rel(181, 2.44f); }, 3.29f},
        {"heights kept for storeys the model lacks count for nothing", [&] { rel(181, 2.44f); rel(182, 2.4f); },
         3.29f},
        {"one and a half storeys: no third", [&] { opt(3, 2); rel(181, 1.3f); rel(182, 2.4f); }, 4.79f},
        {"two storeys and a header between", [&] { opt(3, 2); rel(181, 2.44f); }, 5.93f},
        {"three storeys", [&] { opt(3, 4); rel(181, 2.4f); rel(182, 2.4f); }, 8.49f},
        {"shallow basement", [&] { opt(7, 2); rel(176, 1.3f); }, 3.99f},
        {"walkout at grade on the low side", [&] { opt(7, 4); opt(82, 2); }, 4.93f},
        {"walkout of kind 1: the smallest of d1 to d4", [&] { opt(7, 3); opt(82, 1); opt(81, 1); }, 4.73f},
        {"walkout of kind 3: the smaller of d1 and d2", [&] { opt(7, 6); opt(82, 1); opt(81, 2); }, 4.63f},
        {"heated crawl space", [&] { opt(7, 8); opt(29, 1); }, 2.94f},
        {"crawl space not heated", [&] { opt(7, 9); opt(29, 2); }, 2.44f},
        {"a yes/no answer of -1 is no", [&] { opt(7, 7); opt(29, -1); }, 2.44f},
        {"slab", [&] { opt(7, 10); }, 2.44f},
        {"a foundation type outside 1..10 is a full basement", [&] { opt(7, 0); }, 3.29f},
    };
    for (const Case& c : cases) {
        // The changes of a case stay in the global model, so the base house is built again before
        // the next one.
        oneStoreyOnABasement();
        c.model();
        float total = 0.0f;
        // For a total of 3.29 m, 2.30 passes and 2.28 fails. The centimetre on either side keeps
        // float rounding away from the limit itself.
        EXPECT_EQ(check(0, c.total - 0.99f, total), 1) << c.what;
        EXPECT_NEAR(total, c.total, 1e-4f) << c.what;
        EXPECT_EQ(check(0, c.total - 1.01f, total), 0) << c.what;
    }
}

TEST_F(CeilingHeightTest, AnImperialModelWorksInFeetWithItsHeadersInMetres) {
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(3) = 2;
    QEM001.QemRel(176) = 2.0f;
    QEM001.QemRel(180) = 8.0f;
    QEM001.QemRel(181) = 8.0f;
    const float expected = 2.0f + 0.25f / 0.3048f + 16.0f + 0.2f / 0.3048f;  // 19.476 ft
    float total = 0.0f;
    // One metre is 3.2808 ft, so 3.27 ft below the total still passes and 3.29 ft below does not.
    EXPECT_EQ(check(0, expected - 3.27f, total), 1);
    EXPECT_NEAR(total, expected, 1e-4f);
    EXPECT_EQ(check(0, expected - 3.29f, total), 0) << "the tolerance is 1 m in feet";
}

TEST_F(CeilingHeightTest, WithoutShowNothingChanges) {
    for (int32_t type : {1, 3, 8, 10}) {
        QEM001.QemOpt(7) = type;
        QEM001.QemRel(241) = 0.5f;
        ECODAT.CaseRel(1, 241) = 0.5f;
        // Whole records are copied and compared byte by byte, so a write to any element shows, not
        // just one to the ceiling.
        const Qem001Record model = QEM001;
        const EcodatRecord cases = ECODAT;
        float total = 0.0f;
        // Even the slab house, 2.44 m high, needs at least 1.44 m, so 0.5 fails for all four
        // foundation types.
        EXPECT_EQ(check(0, 0.5f, total), 0);
        EXPECT_EQ(std::memcmp(&model, &QEM001, sizeof model), 0) << type;
        EXPECT_EQ(std::memcmp(&cases, &ECODAT, sizeof cases), 0) << type;
    }
    EXPECT_EQ(DEVICE.CALDON, 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CeilingHeightTest, ShowTellsTheUserAndCorrectsTheModelAndBothCases) {
    // The limit is 3.29 - 1 = 2.29 m, so 2.2 m fails. The flag set next marks the height as typed,
    // which is what brings up the box.
    QEM001.QemRel(241) = 2.2f;
    QEM001.QemRelFlg(241) = 1;
    float total = 0.0f;
    EXPECT_EQ(check(1, QEM001.QemRel(241), total), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Ceiling height check");
    EXPECT_EQ(boxes.shown()[0].text,
              "\r The highest ceiling entered,    2.20 m, is lower than the storeys and the foundation allow"
              " (    3.29 m). It has been set to that height.");
    EXPECT_EQ(QEM001.QemRel(241), total);
    EXPECT_EQ(ECODAT.CaseRel(1, 241), total);
    EXPECT_EQ(ECODAT.CaseRel(2, 241), total);
    EXPECT_EQ(DEVICE.CALDON, 1);
}

// A highest ceiling the user did not type is the house's height an earlier
// build wrote: a check finding it low brings it up to date and tells no one
// of a ceiling no one entered, with the option word set or not.
TEST_F(CeilingHeightTest, ACeilingNotTypedIsBroughtUpToDateWithoutABox) {
    for (const int32_t option : {0, 1}) {
        SCOPED_TRACE(option);
        DEVICE.IODFLT(43) = option;
        // These are reset in each pass, or the values written with option 0 would still stand when
        // option 1 expects none.
        DEVICE.CALDON = 0;
        ECODAT.CaseRel(1, 241) = 0.0f;
        QEM001.QemRel(241) = 2.2f;
        QEM001.QemRelFlg(241) = 0;
        float total = 0.0f;
        EXPECT_EQ(check(1, QEM001.QemRel(241), total), 0);
        EXPECT_EQ(QEM001.QemRel(241), total);
        EXPECT_NEAR(total, 3.29f, 1e-4f);
        EXPECT_EQ(QEM001.QemRelFlg(241), 0);
        // The option word holds back the cases and CALDON, while the model is corrected either
        // way.
        EXPECT_EQ(ECODAT.CaseRel(1, 241), option == 0 ? total : 0.0f);
        EXPECT_EQ(DEVICE.CALDON, option == 0 ? 1 : 0);
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
}

TEST_F(CeilingHeightTest, WithTheOptionWordSetOnlyTheModelIsCorrected) {
    DEVICE.IODFLT(43) = 1;
    QEM001.QemRelFlg(241) = 1;
    // Unit system 3 works in feet like 2: 2 + 0.25 / 0.3048 + 8 = 10.82 ft.
    QEM001.QemOpt(6) = 3;
    QEM001.QemRel(180) = 8.0f;
    QEM001.QemRel(176) = 2.0f;
    float total = 0.0f;
    // The box names the 5.0 passed here, not the ceiling stored in the model. The second box is a
    // trace line that comes with the option word.
    EXPECT_EQ(check(1, 5.0f, total), 0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(boxes.shown()[0].text.find("    5.00 ft,") != std::string::npos) << boxes.shown()[0].text;
    EXPECT_TRUE(boxes.shown()[0].text.find("   10.82 ft)") != std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(boxes.shown()[1].text, "\r HHCeil xxx=     5.000    10.820   F");
    EXPECT_EQ(QEM001.QemRel(241), total);
    EXPECT_EQ(ECODAT.CaseRel(1, 241), 0.0f);
    EXPECT_EQ(DEVICE.CALDON, 0);
}

TEST_F(CeilingHeightTest, AHighEnoughCeilingIsNotTouchedEvenWithShow) {
    // 2.4 m is below the computed 3.29 m but inside the tolerance, so it must not be raised.
    QEM001.QemRel(241) = 2.4f;
    float total = 0.0f;
    EXPECT_EQ(check(1, 2.4f, total), 1);
    EXPECT_EQ(QEM001.QemRel(241), 2.4f);
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
