#include "host/quick_entry_twins.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/include/ovtcore.h"
#include "host/console_text.h"

namespace ovt::host {
namespace {

constexpr std::size_t kTwinsRefusalSize = 256;    // the text OvtQuickMatchTwins fills
constexpr std::size_t kWalkoutRefusalSize = 512;  // the text OvtQuickMatchWalkout fills
constexpr std::size_t kPagesRefusalSize = 256;    // the text OvtQuickMatchPages fills
constexpr std::size_t kEquipmentTextSize = 1024;  // the text OvtQuickMatchEquipment fills
constexpr int32_t kSelectorTwins = 1, kAllTwins = 2;  // the stages it takes

// The lines that give each element of QemOpt, QemCod, QemRel, QemRelFlg,
// QemOptFlg and the window table (the last of several, which wins; 0 for
// none), the table's elements first index fastest. Lines of other fields,
// texts without an index among them, name none of these elements.
struct Lines {
    std::array<int32_t, 256> options{}, reals{}, realFlags{}, optionFlags{};
    std::array<int32_t, 32> codes{};
    std::array<int32_t, 4 * 4 * 10> windowOptions{}, windowReals{};
    std::array<int32_t, 4 * 10> windowCodes{};
};

// The element's position, first index fastest, in an array of `dims`.
std::size_t positionOf(const std::vector<int32_t>& index, std::initializer_list<std::size_t> dims) {
    std::size_t position = 0, stride = 1, k = 0;
    for (const std::size_t dim : dims) {
        position += std::size_t(index[k++] - 1) * stride;
        stride *= dim;
    }
    return position;
}

Lines linesOf(const QuickDescription& description) {
    Lines lines;
    for (const QuickAssignment& line : description.lines) {
        int32_t* const elements = line.name == "QemOpt"      ? lines.options.data()
                                  : line.name == "QemRel"    ? lines.reals.data()
                                  : line.name == "QemCod"    ? lines.codes.data()
                                  : line.name == "QemRelFlg" ? lines.realFlags.data()
                                  : line.name == "QemOptFlg" ? lines.optionFlags.data()
                                                             : nullptr;
        if (elements != nullptr) elements[line.index.front() - 1] = int32_t(line.line);
        if (line.name == "WinOpt") lines.windowOptions[positionOf(line.index, {4, 4, 10})] = int32_t(line.line);
        if (line.name == "WinRel") lines.windowReals[positionOf(line.index, {4, 4, 10})] = int32_t(line.line);
        if (line.name == "WinCod") lines.windowCodes[positionOf(line.index, {4, 10})] = int32_t(line.line);
    }
    return lines;
}

}  // namespace

std::string matchTwins(const QuickDescription& description, Twins twins) {
    const Lines lines = linesOf(description);
    std::array<char, kTwinsRefusalSize> text{};
    const int32_t stage = twins == Twins::All ? kAllTwins : kSelectorTwins;
    if (OvtQuickMatchTwins(stage, lines.options.data(), lines.codes.data(), lines.reals.data(), text.data()) != 0)
        return consoleText(std::string_view(text.data(), text.size()));
    if (twins != Twins::All) return {};
    // A walkout's plan, as its dialog takes it, once its kind and every
    // dimension are in the model.
    std::array<char, kWalkoutRefusalSize> walkout{};
    if (OvtQuickMatchWalkout(lines.options.data(), lines.reals.data(), walkout.data()) == 0) return {};
    return consoleText(std::string_view(walkout.data(), walkout.size()));
}

HeldEquipment heldEquipment() {
    HeldEquipment held{};
    OvtQuickHeldEquipment(held.data());
    return held;
}

EquipmentMatch matchEquipment(const QuickDescription& description, const HeldEquipment& held, bool library) {
    const Lines lines = linesOf(description);
    std::array<char, kEquipmentTextSize> text{};
    const int32_t overLibrary = library ? 1 : 0;
    const bool refused =
        OvtQuickMatchEquipment(held.data(), overLibrary, lines.options.data(), lines.reals.data(), text.data()) != 0;
    std::string said = consoleText(std::string_view(text.data(), text.size()));
    if (refused) return {std::move(said), {}};
    return {{}, std::move(said)};
}

RecordChoices recordChoices() {
    RecordChoices choices{};
    for (std::size_t k = 0; k < choices.size(); ++k) choices[k] = QEM001.QemOpt(k + 1);
    return choices;
}

std::string matchPages(const QuickDescription& description, const RecordChoices& record) {
    const Lines lines = linesOf(description);
    std::array<char, kPagesRefusalSize> text{};
    if (OvtQuickMatchPages(lines.options.data(), lines.codes.data(), lines.reals.data(), lines.realFlags.data(),
                           lines.optionFlags.data(), lines.windowOptions.data(), lines.windowReals.data(),
                           lines.windowCodes.data(), record.data(), text.data()) == 0)
        return {};
    return consoleText(std::string_view(text.data(), text.size()));
}

std::string basementCoverageRefusal(const QuickDescription& description, const RecordChoices& record) {
    const Lines lines = linesOf(description);
    const auto refusal = [&](char* text, int32_t capacity) {
        return OvtQuickBasementCoverageRefusal(lines.options.data(), lines.codes.data(), lines.reals.data(),
                                               record.data(), text, capacity);
    };
    // The reason's length first, then the reason whole.
    const int32_t length = refusal(nullptr, 0);
    if (length == 0) return {};
    std::string text(std::size_t(length), ' ');
    refusal(text.data(), length);
    return consoleText(text);
}

void keepDescribedSelectors() {
    Qem001Record& m = QEM001;
    constexpr float kNoneKept = 0.1f;  // the change check keeps a footprint of at least this
    if (m.QemRel(132) + m.QemRel(133) < kNoneKept) return;
    // With no footprint kept the change check only keeps what it finds.
    m.QemRel(132) = 0.0f;
    m.QemRel(133) = 0.0f;
    int32_t status = 0;
    QEMFUN(QEM_STOREY, status);
}

}  // namespace ovt::host
