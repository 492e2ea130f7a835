#include "host/graph_pages.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/graphics/display_list.h"

namespace ovt::host {
namespace {

constexpr platform::CharacterCell kCell{14, 22};

std::unique_ptr<platform::DisplayList> graphWindow;

int32_t receiveGraphics(int32_t mode) { return graphWindow->receive(mode); }

// The display list, registered on first use.
const platform::DisplayList& window() {
    if (!graphWindow) {
        graphWindow = std::make_unique<platform::DisplayList>(
            platform::ExchangeRecords{reinterpret_cast<unsigned char*>(&ASCIIT),
                                      reinterpret_cast<const unsigned char*>(&ASCIITC)},
            kCell);
        OvtRegisterGraphicsReceiver(receiveGraphics);
    }
    return *graphWindow;
}

}  // namespace

void startGraphPage() {
    window();
    TKPAGE();
}

std::string writeFramedPage(const std::filesystem::path& file) {
    startGraphPage();
    return writeGraphPage(file);
}

std::string writeGraphPage(const std::filesystem::path& file) {
    const platform::GraphicsPage& page = window().page();
    const std::string bytes = file.extension() == ".svg" ? platform::pageSvg(page) : platform::pageListing(page);
    std::ofstream out(file, std::ios::binary);
    if (out) out << bytes;
    if (!out || !out.flush()) return "cannot write the page into " + file.string() + ": " + whyUnsaved(file);
    std::printf("Page %s\n", file.c_str());
    return {};
}

}  // namespace ovt::host
