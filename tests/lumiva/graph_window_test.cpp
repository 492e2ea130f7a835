// The graph window and its graphics receiver: the scale a window answers
// the core with, the mapping of virtual points to pixels, what is recorded
// and drawn for each mode, the repaint that replays the list, and the
// window's life beside the houses.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/lumiva/graph_window.h"
#include "app/lumiva/graphics_device.h"
#include "app/lumiva/main_frame.h"
#include "lumiva_fixture.h"
#include "platform/graphics/graphics_modes.h"
#include "platform/ui/framework_commands.h"

namespace ovt::testing {
namespace {

using namespace lumiva;
using namespace platform;

void send(int32_t mode, int32_t x = 0, int32_t y = 0, const std::string& text = {}, int32_t length = -1) {
    ASCIIT.GRX = x;
    ASCIIT.GRY = y;
    ASCIIT.GRNCHR = length < 0 ? int32_t(text.size()) : length;
    ASCIITC.GRTEXT.assign(text);
    GraphicsCallback(mode);
}

std::string listing(const CGGFWnd& window) {
    GraphicsPage page;
    page.primitives = window.items();
    return pageListing(page);
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Dark pixels in the rectangle.
int darkIn(const QImage& image, const QRect& area) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) count += dark(image, x, y) ? 1 : 0;
    return count;
}

TEST(GraphScale, AWindowOf1000By600Pixels) {
    const QFontMetrics metrics(graphFont());
    const GraphScale scale = graphScale(QSize(1000, 600), metrics);
    EXPECT_DOUBLE_EQ(scale.sx, 999.0 / 1023.0);
    EXPECT_DOUBLE_EQ(scale.sy, 599.0 / 780.0);
    EXPECT_EQ(scale.height, 600);
    struct Case {
        int32_t x, y;
        QPoint pixel;
    };
    for (const Case& c : std::vector<Case>{{1023, 780, {999, 1}},
                                           {0, 0, {0, 600}},
                                           {-5, 900, {0, 1}},
                                           {2000, -40, {999, 600}},
                                           {512, 390, {499, 301}}})
        EXPECT_EQ(toWindow(scale, c.x, c.y), c.pixel) << c.x << " " << c.y;
    // A character cell in virtual units holds at least a character.
    EXPECT_GE(scale.cellWidth * scale.sx, metrics.averageCharWidth());
    EXPECT_GE(scale.cellHeight * scale.sy, metrics.height());
    EXPECT_LT(scale.cellWidth * scale.sx, 2 * metrics.averageCharWidth());
    EXPECT_EQ(scale.textOffset, 3 * metrics.height() / 4 + metrics.leading());
}

// A client smaller than one character or one line counts one column or row.
TEST(GraphScale, AClientSmallerThanACharacter) {
    const GraphScale scale = graphScale(QSize(3, 2), QFontMetrics(graphFont()));
    EXPECT_GT(scale.cellWidth, 0);
    EXPECT_GT(scale.cellHeight, 0);
    EXPECT_LT(scale.cellWidth, 10000);
    EXPECT_EQ(toWindow(scale, 1023, 780), QPoint(2, 1));
}

class GraphWindow : public LumivaFixture {
protected:
    // A frame of a 1280 x 1024 screen: the window is made in its document area.
    void SetUp() override {
        ASSERT_TRUE(start());
        app->frame()->resize(1260, 980);
    }
    void TearDown() override {
        if (CGGFWnd* w = graphicsDevice().window) w->close();
        LumivaFixture::TearDown();
    }
    CGGFWnd* window() const { return graphicsDevice().window; }
};

TEST_F(GraphWindow, OpenCreatesOneWindowAndAnswersTheCell) {
    EXPECT_EQ(window(), nullptr);
    send(GR_OPEN);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "GRAPHICS OUTPUT");
    EXPECT_FALSE(window()->windowIcon().isNull());
    EXPECT_TRUE(app->frame()->isMaximized());
    EXPECT_TRUE(app->frame()->mdiArea()->rect().contains(window()->geometry())) << "the whole window shows";
    EXPECT_EQ(ASCIIT.GRXMAX, 1023);
    EXPECT_EQ(ASCIIT.GRYMAX, 780);
    const GraphScale first = graphicsDevice().scale;
    EXPECT_EQ(ASCIIT.GRCHRW, first.cellWidth);
    EXPECT_EQ(window()->clientSize(), window()->widget()->size());
    EXPECT_EQ(first.height, window()->clientSize().height());

    ASCIIT.GRCHRW = 0;
    ASCIIT.GRCHRH = 0;
    CGGFWnd* opened = window();
    send(GR_OPEN);
    EXPECT_EQ(window(), opened);
    EXPECT_EQ(ASCIIT.GRCHRW, 0) << "a second open answers nothing";
    EXPECT_EQ(ASCIIT.GRCHRH, 0);
    EXPECT_DOUBLE_EQ(graphicsDevice().scale.sx, first.sx);
}

// Every mode but open and reset is recorded as sent; reset empties the list.
TEST_F(GraphWindow, WhatIsRecorded) {
    send(GR_OPEN);
    send(GR_RESET);
    send(GR_MOVE, -5, 900);
    send(GR_DRAW, 500, 400);
    send(GR_TEXT, 100, 100, "", 0);
    send(GR_TEXT, 100, 120, "Mar  5/06");
    send(GR_VTEXT, 20, 300, "kWh/day");
    send(GR_BELL);
    send(10);
    send(GR_FLUSH, -999);
    send(GR_POINT, 10, 10);
    send(GR_ERASE);
    send(GR_OPEN);
    send(GR_TEXT, 0, 0, std::string(72, 'x'), 100);
    EXPECT_EQ(listing(*window()),
              "move -5 900\ndraw 500 400\ntext 100 100 0 \"\"\ntext 100 120 9 \"Mar  5/06\"\n"
              "vtext 20 300 7 \"kWh/day\"\nbell\nmode 10\nflush\npoint 10 10\nerase\ntext 0 0 72 \"" +
                  std::string(72, 'x') + "\"\n");
    EXPECT_EQ(beeps, 1);
    send(GR_RESET);
    EXPECT_TRUE(window()->items().empty());
    EXPECT_TRUE(window()->recording());
}

// Lines, points and texts land where the mapping puts them; vertical text
// reads upward from its point, cut at 480 pixels.
TEST_F(GraphWindow, WhatIsDrawn) {
    send(GR_OPEN);
    send(GR_RESET);
    const GraphScale& scale = graphicsDevice().scale;
    const QImage& image = window()->image();
    send(GR_MOVE, 0, 390);
    send(GR_DRAW, 1023, 390);
    const int row = toWindow(scale, 0, 390).y();
    EXPECT_TRUE(dark(image, 1, row));
    EXPECT_TRUE(dark(image, toWindow(scale, 1000, 390).x(), row));
    EXPECT_FALSE(dark(image, 1, row - 3));
    send(GR_POINT, 300, 700);
    EXPECT_EQ(image.pixelColor(toWindow(scale, 300, 700)), QColor(0, 255, 0));
    const QPoint text = toWindow(scale, 100, 100);
    send(GR_TEXT, 100, 100, "MMMM");
    const int cellTop = text.y() - scale.textOffset;
    EXPECT_GT(darkIn(image, QRect(text.x(), cellTop, 40, 16)), 10);
    EXPECT_EQ(darkIn(image, QRect(text.x() + 60, cellTop, 40, 16)), 0);
    send(GR_ERASE);
    const QPoint at = toWindow(scale, 900, 50);
    send(GR_VTEXT, 900, 50, std::string(70, 'W'));
    EXPECT_GT(darkIn(image, QRect(at.x(), at.y() - 100, 16, 100)), 50) << "the text starts at the bottom";
    EXPECT_GT(darkIn(image, QRect(at.x(), at.y() - 480, 16, 40)), 10) << "and runs up its column";
    EXPECT_EQ(darkIn(image, QRect(at.x(), at.y() - 560, 16, 79)), 0) << "cut at 480 pixels";
    EXPECT_EQ(darkIn(image, QRect(at.x() + 17, at.y() - 480, 20, 480)), 0);
    send(GR_ERASE);
    EXPECT_EQ(darkIn(image, image.rect()), 0);
}

// The repaint replays the list through the receiver: the same picture, a
// recorded bell rings again, and recording stays off until the next reset.
TEST_F(GraphWindow, TheRepaintReplaysTheList) {
    send(GR_OPEN);
    window()->repaintChart();
    EXPECT_TRUE(window()->recording()) << "an empty list turns recording on";
    send(GR_RESET);
    send(GR_ERASE);
    send(GR_MOVE, 10, 10);
    send(GR_DRAW, 800, 600);
    send(GR_TEXT, 200, 300, "Gas");
    send(GR_VTEXT, 40, 200, "m3/day");
    send(GR_BELL);
    const QImage drawn = window()->image();
    const std::string recorded = listing(*window());
    window()->repaintChart();
    EXPECT_FALSE(window()->recording());
    EXPECT_EQ(window()->image(), drawn);
    EXPECT_EQ(listing(*window()), recorded) << "nothing recorded while replaying";
    EXPECT_EQ(beeps, 2);
    window()->repaintChart();
    EXPECT_EQ(beeps, 3);
    send(GR_DRAW, 0, 0);
    EXPECT_EQ(listing(*window()), recorded) << "recording stays off";
    send(GR_RESET);
    EXPECT_TRUE(window()->recording());
}

// Closed by the user: primitives are ignored until the next open makes a new
// window, which also survives the house's close; while it is active the
// print and new-window commands are disabled.
TEST_F(GraphWindow, ClosingAndTheWindowsCommands) {
    send(GR_OPEN);
    QMdiArea* area = app->frame()->mdiArea();
    area->setActiveSubWindow(window());
    for (const int id : {ui::kCommandPrint, ui::kCommandPrintPreview, ui::kCommandNewWindow})
        EXPECT_FALSE(ui::commandState(app->frame()->route(), id).enabled) << id;
    window()->close();
    EXPECT_EQ(window(), nullptr);
    send(GR_MOVE, 1, 1);
    send(GR_DRAW, 100, 100);
    send(GR_BELL);
    EXPECT_EQ(beeps, 1) << "a bell needs no window";
    send(GR_OPEN);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->items().empty());
    app->closeAllDocuments(true);
    EXPECT_NE(window(), nullptr) << "the window belongs to the main frame";
}

TEST_F(GraphWindow, TheFrenchCaption) {
    app->frame()->SwitchToFrench();
    send(GR_OPEN);
    EXPECT_EQ(window()->windowTitle(), "Graphique information");
}

}  // namespace
}  // namespace ovt::testing
