/*
 * Answers the core's graphics calls through the shared exchange words and builds the current page
 * from them. GR_OPEN writes the screen limits and cell into words 0 to 3; a recorded mode takes
 * its position from words 4 and 5 and its text length from word 6. Moves and draws also update the
 * pen, which outlives the page.
 */
#include "platform/graphics/display_list.h"

#include <cstring>

namespace ovt::platform {
namespace {

constexpr int kPrimitiveXWord = 4;
constexpr int kPrimitiveYWord = 5;
constexpr int kTextLengthWord = 6;
constexpr std::size_t kTextOffset = 128;
constexpr int32_t kTextFieldLength = 72;

bool isRecorded(int32_t mode) { return mode >= GR_ERASE && mode <= GR_VTEXT; }

}  // namespace

DisplayList::DisplayList(ExchangeRecords exchange, CharacterCell cell) : exchange_(exchange) { page_.cell = cell; }

int32_t DisplayList::word(int k) const {
    int32_t value = 0;
    std::memcpy(&value, exchange_.words + 4 * k, sizeof value);
    return value;
}

void DisplayList::setWord(int k, int32_t value) { std::memcpy(exchange_.words + 4 * k, &value, sizeof value); }

void DisplayList::emptyPage() {
    page_.primitives.clear();
    // The pen is not reset, so a draw that opens the new page starts where the last one ended.
    page_.startPen = pen_;
}

int32_t DisplayList::receive(int32_t mode) {
    if (mode == GR_OPEN) {
        setWord(0, kScreenXMax);
        setWord(1, kScreenYMax);
        setWord(2, page_.cell.width);
        setWord(3, page_.cell.height);
        return 0;
    }
    // An erase empties the page and is then recorded as its first primitive; GR_RESET (11) lies
    // outside the recorded range.
    if (mode == GR_RESET || mode == GR_ERASE) emptyPage();
    if (!isRecorded(mode)) return 0;
    Primitive primitive{static_cast<GraphicsMode>(mode), word(kPrimitiveXWord), word(kPrimitiveYWord), {}};
    switch (mode) {
    case GR_ERASE:
    case GR_BELL:
        primitive.x = primitive.y = 0;
        break;
    case GR_FLUSH:
        primitive.y = 0;
        break;
    case GR_MOVE:
    case GR_DRAW:
        pen_ = {primitive.x, primitive.y};
        break;
    case GR_TEXT:
    case GR_VTEXT: {
        int32_t n = word(kTextLengthWord);
        // A length of -1 gives an empty text, 100 gives 72 bytes.
        n = n < 0 ? 0 : (n > kTextFieldLength ? kTextFieldLength : n);
        primitive.text.assign(reinterpret_cast<const char*>(exchange_.text) + kTextOffset, static_cast<std::size_t>(n));
        break;
    }
    default: break;
    }
    page_.primitives.push_back(std::move(primitive));
    return 0;
}

}  // namespace ovt::platform
