// A framed page drawn by the core, written as SVG: the picture a browser
// shows, byte for byte, with a primitive beyond the screen clamped to its
// edge in the picture and kept as sent in the list.
#include <gtest/gtest.h>

#include <string>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using testing::text70;

class PageSvgTest : public testing::GraphingTest {};

TEST_F(PageSvgTest, AFramedPageWithALineBeyondTheScreenAPointAndAVerticalText) {
    TKPAGE();
    TKMOVE(1100, 400);
    TKDRAW(1100, 500);
    TKPNTS(10, 20);
    TKTEXT(30, 400, text70("A<B&C\xE9").c_str(), 1);

    platform::GraphicsPage fixed = page();
    ASSERT_EQ(fixed.primitives.size(), 11u);
    ASSERT_EQ(fixed.primitives[6].text.size(), 9u);
    fixed.primitives[6].text = "Mar  5/06";  // the date of the expected picture
    EXPECT_EQ(fixed.primitives[8].x, 1100);  // the list keeps what was sent

    EXPECT_EQ(platform::pageSvg(fixed),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 781\" width=\"1024\" height=\"781\">\n"
              "<rect width=\"1024\" height=\"781\" fill=\"white\"/>\n"
              "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" stroke-linecap=\"square\">\n"
              "<polyline points=\"1,779 1,1 1022,1 1022,779 1,779\"/>\n"
              "<polyline points=\"1023,380 1023,280\"/>\n"
              "<rect x=\"10\" y=\"760\" width=\"1\" height=\"1\" fill=\"black\" stroke=\"none\"/>\n"
              "</g>\n"
              "<g font-family=\"monospace\" font-size=\"22\" fill=\"black\" xml:space=\"preserve\">\n"
              "<text x=\"884\" y=\"40\" textLength=\"126\" lengthAdjust=\"spacing\">Mar  5/06</text>\n"
              "<text x=\"30\" y=\"380\" textLength=\"84\" lengthAdjust=\"spacing\" "
              "transform=\"rotate(-90 30 380)\">A&lt;B&amp;C\xC3\xA9</text>\n"
              "</g>\n"
              "</svg>\n");
}

}  // namespace
}  // namespace ovt
