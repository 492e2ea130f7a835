/*
 * Shows the favourites of one kind, with the previous entry as an extra first row when there is
 * one, and returns the code of the chosen row. SetPreviousEntry must run first, because it sets
 * the kind and the code length that the rest depends on. Adding, deleting and editing change the
 * rows and favourites_ together, and the records are written in onOK alone, so a cancelled dialog
 * drops the changes. While loading_ is set, the handlers ignore events caused by the dialog's own
 * updates.
 */
#include "app/codes/favourite_code_dlg.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "app/codes/code_holders.h"
#include "app/codes/code_selection.h"
#include "app/shell/language_switch.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "platform/cp1252.h"
#include "platform/ui/data_exchange.h"

namespace ovt::codes {
namespace {

constexpr int kWindowFavourites = 6;
constexpr int kLintelFavourites = 5;
constexpr int kConfigurationChanged = 14;  // IODFLT

// Kinds 1 to 4, and any unknown kind, get the construction length of 10.
std::size_t codeLengthOf(int kind) {
    if (kind == kLintelFavourites) return kLintelCodeLength;
    if (kind == kWindowFavourites) return kWindowCodeLength;
    return kConstructionCodeLength;
}

// iCodeKind of the construction kinds 1-4.
int32_t codeKindOf(int kind) {
    // The kind must be 1 to 4, as it is used as an index. Kind 4 is written as 26, the form
    // callers use, which the selectors read as 15.
    constexpr int32_t kinds[] = {kWallKind, kCeilingKind, kFloorKind, kSecondFloorKindWord};
    return kinds[kind - 1];
}

QString previousEntryMark() {
    return shell::AppLanguage() == shell::kFrench ? QStringLiteral(" (Entrée précédente)")
                                                  : QStringLiteral(" (Previous entry)");
}

QString fromField(std::string_view bytes) { return QString::fromStdString(platform::cp1252ToUtf8(bytes)); }

// The row layout other methods rely on: the code, one blank, the description. For a lintel row
// "123 Porch" the code is the first 3 characters and the description starts at index 4.
QString itemText(const std::string& code, const QString& description) {
    return QString::fromStdString(code) + QLatin1Char(' ') + description;
}

}  // namespace

// Gives 3 for a kind 4 code that begins with "L" and for a lintel code that begins with "0", and 2
// otherwise, also for an empty code.
int32_t favouriteValue(int kind, const std::string& code) {
    const char first = code.empty() ? ' ' : code.front();
    return (kind == 4 && first == 'L') || (kind == kLintelFavourites && first == '0') ? 3 : 2;
}

CFavCodeDlg::CFavCodeDlg(QWidget* parent) : Dialog(204, shell::dialogSlot("CFavCodeDlg"), parent) {}

void CFavCodeDlg::SetPreviousEntry(const std::string& code, int kind) {
    kind_ = kind;
    codeLength_ = codeLengthOf(kind);
    previous_ = fitted(code, codeLength_);
    // A first answer from the records: there must be room, and no stored favourite may equal the
    // code. onInitDialog works it out again once the list is filled.
    m_bCanAdd = false;
    if (!validKind()) return;
    const int32_t count = CONDAT.FAVNUM(kind_);
    m_bCanAdd = count < kMaxFavourites;
    for (int32_t n = 1; n <= count && n <= kMaxFavourites; ++n)
        if (CONDATC.FAVCOD(kind_, n).view().substr(0, codeLength_) == previous_) m_bCanAdd = false;
}

void CFavCodeDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeListIndex(dx, kFavouriteList, selected_);
    ui::exchangeText(dx, kFavouriteDescription, description_);
}

bool CFavCodeDlg::onInitDialog() {
    // Filling the list and the description field can raise the events connected below; the flag
    // keeps their handlers from treating that as user input.
    loading_ = true;
    on(ui::ControlEvent::SelectionChange, kFavouriteList, [this] { OnSelectionChanged(); });
    on(ui::ControlEvent::DoubleClick, kFavouriteList, [this] { onOK(); });
    on(ui::ControlEvent::Click, kAddPreviousEntry, [this] { OnAddPreviousEntry(); });
    on(ui::ControlEvent::Click, kDeleteFavourite, [this] { OnDeleteCode(); });
    on(ui::ControlEvent::Click, kEditFavourite, [this] { OnEditCode(); });
    on(ui::ControlEvent::TextChange, kFavouriteDescription, [this] { OnDescriptionChanged(); });
    if (auto* edit = controlAs<QLineEdit>(kFavouriteDescription)) edit->setMaxLength(kDescriptionLength);
    m_bChanged = false;

    favourites_.clear();
    // A count the records should never hold is read as what they can hold.
    const int32_t count = validKind() ? std::clamp(int32_t(CONDAT.FAVNUM(kind_)), 0, kMaxFavourites) : 0;
    // The records count favourites from 1 and favourites_ from 0. A slot can be longer than the
    // code, so the kind's code length is cut from it.
    for (int32_t n = 1; n <= count; ++n)
        favourites_.push_back({std::string(CONDATC.FAVCOD(kind_, n).view().substr(0, codeLength_)),
                               CONDAT.FAVVAL(kind_, n), fromField(CONDATC.FAVDSC(kind_, n).view())});

    auto* list = controlAs<QListWidget>(kFavouriteList);
    m_bPrevItem = !noCode(previous_);
    // This row shifts the favourites down by one: with a previous entry, favourite 0 stands in row
    // 1.
    if (m_bPrevItem) list->addItem(QString::fromStdString(previous_) + previousEntryMark());
    for (const Favourite& f : favourites_) list->addItem(itemText(f.code, f.description));
    // CanAddPrevious counts the rows, so it has to come after they are added.
    m_bCanAdd = CanAddPrevious();
    enableFor(0);
    selected_ = list->count() > 0 ? 0 : -1;
    updateData(false);
    loading_ = false;
    return true;
}

bool CFavCodeDlg::CanAddPrevious() const {
    const auto* list = controlAs<QListWidget>(kFavouriteList);
    // The count includes the previous entry's own row, so a count above kMaxFavourites means that
    // the favourites alone already fill the table.
    if (!m_bPrevItem || list == nullptr || list->count() > kMaxFavourites) return false;
    if (previous_ == std::string(codeLength_, '0')) return false;
    for (const Favourite& f : favourites_)
        if (f.code == previous_) return false;
    return true;
}

bool CFavCodeDlg::isFavouriteItem(int item) const {
    const auto* list = controlAs<QListWidget>(kFavouriteList);
    // Row 0 is no favourite when it shows the previous entry, and -1, meaning no current row,
    // fails the first test.
    return item >= (m_bPrevItem ? 1 : 0) && item < list->count();
}

QString CFavCodeDlg::itemCode(int item) const {
    return controlAs<QListWidget>(kFavouriteList)->item(item)->text().left(int(codeLength_));
}

// Moves the selection without running OnSelectionChanged; a caller that needs the description and
// buttons refreshed calls that itself, as OnDeleteCode does.
void CFavCodeDlg::selectItem(int item) {
    loading_ = true;
    selected_ = item;
    ui::DataExchange dx(*this, false);
    ui::exchangeListIndex(dx, kFavouriteList, selected_);
    loading_ = false;
}

// A favourite (or any item when there is no previous entry) can be edited
// and deleted; the previous entry can only be added.
void CFavCodeDlg::enableFor(int item) {
    const bool favourite = !m_bPrevItem || item != 0;
    enableControl(kEditFavourite, favourite);
    enableControl(kFavouriteDescription, favourite);
    enableControl(kDeleteFavourite, favourite);
    enableControl(kAddPreviousEntry, !favourite && CanAddPrevious());
}

void CFavCodeDlg::OnSelectionChanged() {
    if (loading_) return;
    const int item = controlAs<QListWidget>(kFavouriteList)->currentRow();
    if (isFavouriteItem(item)) {
        // The extra 1 skips the blank between code and description. Setting the field would
        // otherwise come back through OnDescriptionChanged and mark the table as changed, hence
        // the flag around it.
        QString description = controlAs<QListWidget>(kFavouriteList)->item(item)->text().mid(int(codeLength_) + 1);
        while (description.endsWith(QLatin1Char(' '))) description.chop(1);
        loading_ = true;
        setControlText(kFavouriteDescription, description);
        loading_ = false;
        selected_ = item;
    }
    enableFor(item);
}

void CFavCodeDlg::OnAddPreviousEntry() {
    if (!m_bCanAdd) return;
    auto* list = controlAs<QListWidget>(kFavouriteList);
    // The row and the favourite are both appended at the end, which keeps rows and favourites_ in
    // step. The new row shows the bare code, without the previous entry mark.
    list->addItem(QString::fromStdString(previous_));
    favourites_.push_back({previous_, favouriteValue(kind_, previous_), QString(kDescriptionLength, QLatin1Char(' '))});
    m_bCanAdd = false;
    enableControl(kAddPreviousEntry, false);
    m_bChanged = true;
}

void CFavCodeDlg::OnDeleteCode() {
    auto* list = controlAs<QListWidget>(kFavouriteList);
    const int item = list->currentRow();
    if (!isFavouriteItem(item)) return;
    // takeItem hands the row over to the caller, so it is deleted here; the matching favourite
    // goes next, before CanAddPrevious looks through the rest.
    delete list->takeItem(item);
    favourites_.erase(favourites_.begin() + std::ptrdiff_t(favouriteOf(item)));
    m_bChanged = true;
    // The previous entry can be added again when the list has room for it
    // and does not hold it.
    m_bCanAdd = CanAddPrevious();
    selectItem(list->count() > 0 ? 0 : -1);
    OnSelectionChanged();
}

bool CFavCodeDlg::editWithSelectors(std::string& code) const {
    // Mode 1 hides the favourite and previous entries in the construction type list, so the chain
    // cannot open this dialog again from within itself. An accepted construction edit also becomes
    // the kind's previous entry, because CConstTypeDlg stores it; previous_ here keeps its old
    // value.
    setFavouriteModeWord(1);
    if (kind_ == kLintelFavourites) {
        g_strLintelCode = code;
        CLintelCode holder;
        if (holder.Edit() != 1) return false;
        code = holder.GetCode();
    } else if (kind_ == kWindowFavourites) {
        g_strWindowCode = code;
        CWindowCode holder;
        if (holder.Edit() != 1) return false;
        code = holder.GetCode();
    } else {
        setCodeKindWord(codeKindOf(kind_));
        g_strConstructionCode = code;
        CConstructionCode holder;
        if (holder.Edit() != 1) return false;
        code = holder.GetCode();
    }
    code = fitted(code, codeLength_);
    return true;
}

void CFavCodeDlg::OnEditCode() {
    const int item = controlAs<QListWidget>(kFavouriteList)->currentRow();
    if (!isFavouriteItem(item)) return;
    Favourite& favourite = favourites_[favouriteOf(item)];
    // The selectors work on a copy, so a cancelled edit leaves the row and the favourite
    // untouched.
    std::string code = favourite.code;
    if (!editWithSelectors(code)) return;
    QString description = favourite.description;
    while (description.endsWith(QLatin1Char(' '))) description.chop(1);
    controlAs<QListWidget>(kFavouriteList)->item(item)->setText(itemText(code, description));
    selectItem(item);
    favourite.code = code;
    favourite.value = favouriteValue(kind_, code);
    m_bChanged = true;
}

void CFavCodeDlg::OnDescriptionChanged() {
    if (loading_) return;
    auto* list = controlAs<QListWidget>(kFavouriteList);
    const int item = list->currentRow();
    // Typed text belongs to a favourite whose row is both current and selected; otherwise it is
    // ignored.
    if (!isFavouriteItem(item) || list->item(item) == nullptr || !list->item(item)->isSelected()) return;
    const QString text = controlText(kFavouriteDescription).left(kDescriptionLength);
    // The row shows the text as typed, while the stored description is padded to its full field
    // length.
    list->item(item)->setText(itemCode(item) + QLatin1Char(' ') + text);
    favourites_[favouriteOf(item)].description = text.leftJustified(kDescriptionLength, QLatin1Char(' '));
    m_bChanged = true;
}

void CFavCodeDlg::onOK() {
    // Reads selected_ back from the list, which matters for the previous entry's row, since
    // OnSelectionChanged does not record that one.
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    const auto* list = controlAs<QListWidget>(kFavouriteList);
    const QListWidgetItem* item = selected_ >= 0 ? list->item(selected_) : nullptr;
    const QString text = item != nullptr ? item->text() : QString();
    // Cutting to the code length drops the description or the previous entry mark. No row, an
    // empty text or a leading blank gives a code of zeros.
    selectedCode_ = text.isEmpty() || text.front() == QLatin1Char(' ') ? std::string(codeLength_, '0')
                                                                        : fitted(text.left(int(codeLength_)).toStdString(), codeLength_);
    if (m_bChanged) {
        writeTable();
        m_bChanged = false;
    }
}

// The kind's count and its favourites; a lintel or window code replaces the
// first 3 or 6 characters of its slot and leaves the rest.
void CFavCodeDlg::writeTable() const {
    if (!validKind()) return;
    DEVICE.IODFLT(kConfigurationChanged) = 1;
    // After a deletion, slots beyond the new count keep their old contents; the count marks where
    // the table ends.
    CONDAT.FAVNUM(kind_) = int32_t(favourites_.size());
    for (std::size_t k = 0; k < favourites_.size(); ++k) {
        const Favourite& f = favourites_[k];
        const int32_t n = int32_t(k + 1);
        // Copies exactly codeLength_ characters, so a favourite's code must not be shorter; codes
        // from previous_ and from the selectors have passed through fitted.
        std::copy_n(f.code.data(), codeLength_, CONDATC.FAVCOD(kind_, n).data());
        CONDAT.FAVVAL(kind_, n) = f.value;
        // The field holds cp1252 text, in which "é" takes one byte instead of two as in UTF-8.
        const std::string bytes = platform::utf8ToCp1252(f.description.toStdString()).bytes;
        CONDATC.FAVDSC(kind_, n).assign(bytes);
    }
}

}  // namespace ovt::codes
