/*
 * Brings the "ESTAR" label in the justification texts into line with option 166.
 * BuildEnergyStarLabels copies the Other text and the combined text out of the core's records,
 * labels or strips both, derives option 160 from the result and writes the texts back. Labelling
 * strips old labels first, so running it again does not pile them up.
 */
#include "app/shell/energy_star_labels.h"

#include <string_view>

#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"

namespace ovt::shell {
namespace {

constexpr std::string_view kLabel = "ESTAR";
constexpr std::string_view kLabelHead = "ESTAR ";
constexpr std::string_view kOtherPart = "Other-";
constexpr int kOtherItem = 13;
constexpr int kEnergyStarChoice = 12;
constexpr int kFirstItem = 1;
constexpr int kDeclaredOption = 166;
constexpr int kJustifiedOption = 160;
constexpr int kYes = 1, kNo = 2;

std::string withoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimmed(const std::string& text) {
    std::string t = withoutLeadingBlanks(text);
    // For an empty text find_last_not_of gives npos, and npos + 1 is 0, so the erase is still
    // valid.
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// The combined text before its first "Other-" and the Other part after it;
// without one, the whole text and an empty Other part.
std::pair<std::string, std::string> splitAtOther(const std::string& combined) {
    const std::size_t at = combined.find(kOtherPart);
    if (at == std::string::npos) return {combined, {}};
    return {combined.substr(0, at), combined.substr(at + kOtherPart.size())};
}

std::string labelled(const std::string& text) {
    // Labels anywhere in the text are replaced by one at the front: "ESTAR ESTAR x" becomes "ESTAR
    // x".
    return std::string(kLabelHead) + withoutLeadingBlanks(stripEnergyStarLabels(text));
}

}  // namespace

std::string stripEnergyStarLabels(std::string text) {
    // The search restarts from the beginning because an erase can join the rest into a new label:
    // "ESESTARTAR" leaves "ESTAR". A text without the label comes back untouched, outer blanks
    // included.
    for (std::size_t at = text.find(kLabel); at != std::string::npos; at = text.find(kLabel)) {
        text.erase(at, kLabel.size());
        text = trimmed(text);
    }
    return text;
}

void BuildEnergyStarLabels() {
    auto& otherField = JUSTIFYDLG.Justify_Txt(kOtherItem);
    auto& combinedField = RAWCHR.JSTTXT;
    std::string other, combined;
    FieldToString(otherField.data(), static_cast<int>(otherField.size()), other);
    FieldToString(combinedField.data(), static_cast<int>(combinedField.size()), combined);
    // A reference, so ticking the item below changes the core's record itself.
    auto& otherTicked = JUSTIFYDLG.Justify(kOtherItem);

    if (QEM001.QemOpt(kDeclaredOption) == kYes) {
        other = labelled(other);
        if (otherTicked == 1) {
            // Only the part after the marker is relabelled: "A Other-x" becomes "A Other-ESTAR x".
            auto [tags, part] = splitAtOther(combined);
            combined = tags + std::string(kOtherPart) + labelled(part);
        } else {
            // An item not yet ticked is ticked here, its former text gives way to the bare label,
            // and the marker is appended to the combined text.
            otherTicked = 1;
            other = kLabelHead;
            combined += std::string(kOtherPart) + std::string(kLabel);
        }
    } else {
        other = stripEnergyStarLabels(other);
        if (otherTicked == 1) {
            auto [tags, part] = splitAtOther(combined);
            combined = tags + std::string(kOtherPart) + stripEnergyStarLabels(part);
        }
    }
    // The answer is No only when all three conditions hold; a bare "Other-" left after stripping
    // still counts as text.
    const bool none = combined.empty() && JUSTIFYDLG.Justify(kEnergyStarChoice) < 2 && JUSTIFYDLG.Justify(kFirstItem) != 1;
    QEM001.QemOpt(kJustifiedOption) = none ? kNo : kYes;
    StringToField(combined, combinedField.data(), static_cast<int>(combinedField.size()));
    StringToField(other, otherField.data(), static_cast<int>(otherField.size()));
}

}  // namespace ovt::shell
