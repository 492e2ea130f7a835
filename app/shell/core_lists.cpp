/*
 * Fetches the core's numbered lists and messages through FORSTR, turns them from code page 1252
 * into UTF-8, and handles the code digit that opens a combo item's text. For a list, the number
 * argument goes in as the item wanted and comes back as the list's item count, so a list is filled
 * by asking for the count first and then for each item.
 */
#include "app/shell/core_lists.h"

#include <array>

#include "core/include/ovtcore.h"
#include "platform/cp1252.h"

namespace ovt::shell {
namespace {

constexpr int32_t kMessage = 1;
constexpr int32_t kListItem = 2;

// The text FORSTR gives (the core ends it after its last non-blank) and, for
// a list item, the list's item count.
std::string fetch(int32_t kind, int32_t number, int32_t& count) {
    std::array<char, 1024> buffer{};
    FORSTR(kind, number, count, buffer.data());
    // Ends the text inside the buffer even when no terminator was written, so the conversion below
    // cannot read past it.
    buffer.back() = '\0';
    return platform::cp1252ToUtf8(buffer.data());
}

int32_t itemCount(int list) {
    // Item 1 is requested just to learn the count; its text is dropped.
    int32_t count = 1;
    fetch(kListItem, list, count);
    return count;
}

template <typename AddItem>
bool fillFromList(int list, AddItem add) {
    const int32_t count = itemCount(list);
    bool added = false;
    for (int32_t k = 1; k <= count; ++k) {
        // A copy, because fetch overwrites its argument with the count: with 5 items, passing k
        // itself would make it 5 and end the loop after the first item.
        int32_t number = k;
        added = add(QString::fromStdString(fetch(kListItem, list, number)));
    }
    return added;
}

}  // namespace

bool FillComboFromCoreList(int list, QComboBox* combo) {
    combo->clear();
    return fillFromList(list, [combo](const QString& text) {
        const int before = combo->count();
        combo->addItem(text);
        return combo->count() > before;
    });
}

bool FillListBoxFromCoreList(int list, QListWidget* listBox) {
    listBox->clear();
    return fillFromList(list, [listBox](const QString& text) {
        const int before = listBox->count();
        listBox->addItem(text);
        return listBox->count() > before;
    });
}

bool GetCoreListItem(int list, int item, std::string& text) {
    const int32_t count = itemCount(list);
    if (item < 1 || item > count) return false;
    int32_t number = item;
    text = fetch(kListItem, list, number);
    return true;
}

bool LoadCoreMessage(int number, std::string& text) {
    int32_t unused = 0;
    text = fetch(kMessage, number, unused);
    return true;
}

void GetComboItemCode(const QComboBox* combo, int index, QString& code) { code = combo->itemText(index).left(1); }

int FindComboCode(const QComboBox* combo, int code) {
    // Code 4 looks for "3 - " and code 10 for "9 - ", while 0 or 11 looks for "0 - ".
    const int digit = code >= 1 && code <= 10 ? code - 1 : 0;
    const QString prefix = QString::number(digit) + QStringLiteral(" - ");
    for (int k = 0; k < combo->count(); ++k)
        if (combo->itemText(k).startsWith(prefix, Qt::CaseInsensitive)) return k;
    return -1;
}

}  // namespace ovt::shell
