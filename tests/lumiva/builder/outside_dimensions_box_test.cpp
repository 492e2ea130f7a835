// Main Selectors' "Outside Dimensions" box, in both languages: its top edge
// runs through its title, and the units with the Dimensions button lie
// inside it, below the title.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <array>
#include <string>
#include <utility>

#include "app/lumiva/builder/main_selectors_page.h"
#include "lumiva/builder/builder_fixture.h"

namespace ovt::testing::outside_dimensions_box {
namespace {

namespace sel = lumiva::selectors;

using OutsideDimensionsBox = BuilderPages;

// The box's edge and title as its style draws them, in the page's coordinates.
std::pair<QRect, QRect> edgeAndTitle(const QGroupBox& box) {
    // initFrom takes the box's rectangle, font and state but not its title or the parts to draw.
    // Both are set by hand, as the style works out the title's rectangle from the text.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect edge = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The style answers relative to the box's own corner. Moved by the box's position, the
    // rectangles can be compared with the geometry of the widgets beside it.
    return {edge.translated(box.pos()), title.translated(box.pos())};
}

TEST_F(OutsideDimensionsBox, TheTitleIsInTheBoxsEdgeAndTheUnitsInside) {
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        lumiva::CQEMPG1* page = host<lumiva::CQEMPG1>();
        // Shown before anything is measured, as Qt may put off laying out a widget until then.
        sheet->show();
        const QString title = std::string(language) == "fr" ? "Dimensions extérieures" : "Outside Dimensions";
        const QGroupBox* box = nullptr;
        // Found by its title in the language under test, so a title left untranslated stops at the
        // assertion below.
        for (const QGroupBox* b : page->findChildren<QGroupBox*>())
            if (b->title() == title) box = b;
        ASSERT_NE(box, nullptr);
        const auto [edge, titled] = edgeAndTitle(*box);
        // Coordinates grow downwards: the title starts above the frame's top line and ends below
        // it, and its left end falls within the frame's width.
        EXPECT_LT(titled.top(), edge.top());
        EXPECT_GT(titled.bottom(), edge.top()) << "the edge runs through the title";
        EXPECT_TRUE(edge.contains(titled.left(), edge.top()));
        const QLabel* labelled = nullptr;
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == (std::string(language) == "fr" ? "Unités" : "Units")) labelled = label;
        ASSERT_NE(labelled, nullptr);
        // The label and both controls are tested by their whole rectangles, so one that sticks out
        // on any side fails, as does one that touches the title's bottom row.
        const std::array<const QWidget*, 3> held = {labelled, page->control(sel::kUnits), page->control(sel::kDimensions)};
        for (const QWidget* inside : held) {
            SCOPED_TRACE(inside->metaObject()->className());
            EXPECT_TRUE(edge.contains(inside->geometry())) << "inside the box";
            EXPECT_GT(inside->geometry().top(), titled.bottom()) << "below the title";
        }
        sheet.reset();
    });
}

}  // namespace
}  // namespace ovt::testing::outside_dimensions_box
