// The insulation lists of the foundation pages and of the exposed floor name
// what their codes build: each entry's label gives the nominal RSI (or R) of
// the layers its code expands to, batts counted to the depth of their
// framing, and the board it names is the board built. "RSI 3.22 batts + 38
// mm XPS" built 38 mm of EPS, "RSI 2.10 batts and drop framing" a second
// layer of batts, and "RSI 4.91 batts between joists" 184 mm of that batt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/house/house_snapshot.h"
#include "core/records/bsmt96.h"
#include "core/records/codat.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/texts/text_store.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

constexpr float kLabelRPerRsi = 5.67826f;
constexpr int32_t kFramedLayer = 2, kSteelLayer = 3, kHomogeneousLayer = 5, kInsulationLayer = 6;

// What a code's layers hold: the nominal resistance of their insulation and
// the board laid across the framing, if any.
struct Built {
    float nominal = 0.0f;
    std::string board;  // "MLB34" ...
    float boardThickness = 0.0f;
    bool looseFill = false;
};

std::string material(int32_t layer, int32_t which) {
    std::string id(CODAT2.uCodID(kWorkingSlot, layer, which).view().substr(0, 5));
    return id;
}

Built builtInWorkingSlot() {
    Built b;
    for (int32_t l = 1; l <= CODAT1.NumLay()(kWorkingSlot); ++l) {
        const int32_t type = CODAT1.uCodInt(kWorkingSlot, l, 1);
        const float k = CODAT1.uCodRel(kWorkingSlot, l, 1), d = CODAT1.uCodRel(kWorkingSlot, l, 2);
        if (type == kFramedLayer || type == kSteelLayer) {
            const std::string cavity = material(l, 2);
            if (cavity.rfind("MLB", 0) != 0) continue;
            b.nominal += CODAT1.uCodRel(kWorkingSlot, l, 5) * std::min(CODAT1.uCodRel(kWorkingSlot, l, 6).get(), d);
            b.looseFill = b.looseFill || cavity.rfind("MLB2", 0) == 0;
        } else if ((type == kInsulationLayer || type == kHomogeneousLayer) && material(l, 1).rfind("MLB", 0) == 0) {
            b.nominal += k * d;
            const std::string m = material(l, 1);
            if (m.rfind("MLB3", 0) == 0) {
                b.board = m;
                b.boardThickness = d;
            }
        }
    }
    return b;
}

// The first number after `prefix` in `label`, read with a decimal comma too.
float numberAfter(const std::string& label, const std::string& prefix) {
    const std::size_t at = label.find(prefix);
    if (at != 0) return -1.0f;
    std::string number = label.substr(prefix.size());
    for (char& c : number)
        if (c == ',') c = '.';
    return std::strtof(number.c_str(), nullptr);
}

// The kind of board a label names, in either language.
std::string boardNamed(const std::string& label) {
    if (label.find("XPS") != std::string::npos || label.find("PSX") != std::string::npos) return "XPS";
    if (label.find("EPS") != std::string::npos || label.find("PSE") != std::string::npos) return "EPS";
    if (label.find("fibre") != std::string::npos) return "fibre";
    return "";
}

std::string boardKind(const std::string& material) {
    if (material == "MLB34") return "XPS";
    if (material == "MLB32" || material == "MLB33") return "EPS";
    if (material == "MLB30") return "fibre";
    return "";
}

// The thickness of the board after the "+" of a label ("+ 38 mm EPS", "+ PSE
// 38 mm").
float boardThicknessNamed(const std::string& label) {
    const std::size_t number = label.find_first_of("0123456789", label.find('+'));
    return number == std::string::npos ? 0.0f : std::strtof(label.c_str() + number, nullptr);
}

class InsulationLabelsTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        fillQuickEntryCodeTables();
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 9.0f;
        QEM001.QemOpt(7) = 1;
        BSMT96.rFndatn(1, 1) = 0.0f;
    }
    HouseRestoredOnExit house;
    Kept<Codat1Record> codat1{CODAT1};
    Kept<Codat2Record> codat2{CODAT2};
};

TEST_F(InsulationLabelsTest, EachEntryNamesTheInsulationItsCodeBuilds) {
    struct List {
        const char* what;
        int32_t op, metricList, first, last;
    };
    const List lists[] = {
        {"interior insulation of concrete basement walls", 10, 652, 4, 13},
        {"floor above a crawl space", 14, 633, 4, 12},
        {"exposed floor", 12, 647, 4, 12},
    };
    for (const List& list : lists) {
        for (int32_t c = list.first; c <= list.last; ++c) {
            SCOPED_TRACE(std::string(list.what) + ", entry " + std::to_string(c));
            QEM001.QemOpt(42) = 2;  // basement walls: insulated inside, full height
            QEM001.QemOpt(43) = 2;  // concrete walls
            QEM001.QemOpt(50) = c;
            QEM001.QemRelFlg(73) = 0;
            int32_t status = 0;
            QEMFUN(list.op, status);
            ASSERT_EQ(status, 0);
            const Built built = builtInWorkingSlot();
            for (int32_t language : {0, 1}) {
                loadLanguage(language);
                const std::string metric = listItemText(list.metricList, c);
                const std::string imperial = listItemText(list.metricList + 1, c);
                SCOPED_TRACE(metric + " | " + imperial);
                if (built.nominal == 0.0f) {
                    EXPECT_EQ(metric.find("RSI"), std::string::npos);
                    continue;
                }
                EXPECT_NEAR(numberAfter(metric, "RSI "), built.nominal, 0.0051f);
                EXPECT_NEAR(numberAfter(imperial, "R "), built.nominal * kLabelRPerRsi, 0.051f);
                for (const std::string& label : {metric, imperial}) {
                    EXPECT_EQ(boardNamed(label), boardKind(built.board));
                    if (!built.board.empty()) { EXPECT_NEAR(boardThicknessNamed(label), built.boardThickness, 0.5f); }
                    const bool fill = label.find("loose fill") != std::string::npos ||
                                      label.find("en vrac") != std::string::npos;
                    EXPECT_EQ(fill, built.looseFill);
                }
            }
        }
    }
}

}  // namespace
}  // namespace ovt::testing
