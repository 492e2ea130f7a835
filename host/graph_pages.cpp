/*
 * Keeps one display list for the life of the program, has the core draw into it, and writes its
 * current page to a file. Each way in goes through window(), which creates the list and registers
 * the receiver on first use, so the order of the calls does not matter for that.
 */
#include "host/graph_pages.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/graphics/display_list.h"
#include "platform/replacement_file.h"

namespace ovt::host {
namespace {

constexpr platform::CharacterCell kCell{14, 22};

std::unique_ptr<platform::DisplayList> graphWindow;

// Relies on graphWindow being set: window() registers this function only after creating the list.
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

void openGraphWindow() { window(); }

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
    // The comparison is case-sensitive: a name ending in ".SVG" gets the text listing.
    const std::string bytes = file.extension() == ".svg" ? platform::pageSvg(page) : platform::pageListing(page);
    // Written as a replacement: a page that cannot be written whole (a full
    // disk) leaves the previous file as it was.
    std::optional<platform::ReplacementFile> out = platform::ReplacementFile::begin(file);
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out->stream()) != bytes.size() || !out->commit()) {
        // An empty `out` means the replacement could not be begun, which whyUnsaved explains;
        // otherwise the write or the commit failed.
        const std::string reason =
            out ? std::string("it could not be written whole (a full disk?); the previous file is kept") : whyUnsaved(file);
        return "cannot write the page into " + file.string() + ": " + reason;
    }
    std::printf("Page %s\n", file.c_str());
    return {};
}

}  // namespace ovt::host
