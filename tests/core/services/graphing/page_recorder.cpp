/*
 * Passes each mode the core sends to a display list and logs it, so that tests can compare
 * drawings as text. The receiver is a plain function without a fixture argument, so the
 * constructor leaves the list and the log in file-level pointers, and only one fixture may live at
 * a time. A mark stores the number of primitives, and later listings drop that many lines.
 */
#include "core/services/graphing/page_recorder.h"

#include <algorithm>
#include <sstream>

#include "core/records/graphics_exchange.h"
#include "core/services/callbacks/host_callbacks.h"

namespace ovt::testing {
namespace {

platform::DisplayList* displayList = nullptr;
std::vector<int32_t>* sentModes = nullptr;

int32_t receive(int32_t mode) {
    sentModes->push_back(mode);
    return displayList->receive(mode);
}

}  // namespace

GraphingTest::GraphingTest() {
    displayList = new platform::DisplayList(
        {reinterpret_cast<unsigned char*>(&ASCIIT), reinterpret_cast<const unsigned char*>(&ASCIITC)}, {14, 22});
    sentModes = &modes;
    OvtRegisterGraphicsReceiver(receive);
}

GraphingTest::~GraphingTest() {
    // Unregistered before the list goes, so no later call reaches a deleted object.
    OvtRegisterGraphicsReceiver(nullptr);
    delete displayList;
    displayList = nullptr;
    sentModes = nullptr;
}

const platform::GraphicsPage& GraphingTest::page() const { return displayList->page(); }

void GraphingTest::mark() {
    marked_ = page().primitives.size();
    modes.clear();
}

std::vector<std::string> GraphingTest::pageLines() const {
    std::vector<std::string> lines;
    std::istringstream listing(platform::pageListing(page()));
    for (std::string line; std::getline(listing, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> GraphingTest::drawnSinceMark() const {
    std::vector<std::string> lines = pageLines();
    // A page that has become shorter than the mark gives an empty result.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(marked_, lines.size())));
    return lines;
}

}  // namespace ovt::testing
