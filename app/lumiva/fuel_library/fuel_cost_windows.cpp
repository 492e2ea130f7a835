/*
 * Builds the library window: a toolbar above a splitter with the tree of fuels and rate blocks on
 * the left and, on the right, either a blank view or the page of the selected block. The
 * document's m_nSelBlock and m_nShownBlock link the two sides: a selection sets the first, the old
 * page stores into the second, and only then does the second follow. Tree items refer to blocks by
 * their index in m_aBlocks. Page edits reach a block when the page is committed, after which the
 * views are updated and the tree shows a changed rate ID.
 */
#include "app/lumiva/fuel_library/fuel_cost_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "app/fuel_cost_library/rate_ids.h"
#include "app/lumiva/fuel_library/fuel_cost_doc.h"
#include "app/shell/core_lists.h"
#include "app/shell/data_combo.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "app/shell/num_edit.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kTreeIndent = 10;
constexpr int kTreeWidth = 200, kPaneWidth = 550;
constexpr QSize kFrameSize{750, 510};

enum PageControl : int {
    kRateId = 1165, kComment = 1066, kUnitsList = 1166, kMinUnits = 1167, kMinCharge = 1168,
};
// Quantities and prices alternate: pair 0 has controls 1169 and 1170, pair 1 has 1171 and 1172.
constexpr int unitsControl(int k) { return 1169 + 2 * k; }
constexpr int priceControl(int k) { return 1170 + 2 * k; }
constexpr int kRateIdLimit = 8, kCommentLimit = 30;
// The largest quantity, charge or price a block holds: a library holding a
// million or more does not open again.
constexpr float kLargestValue = 999999.0f;

// The units lists of each fuel: labels, codes.
constexpr std::array<std::pair<int32_t, int32_t>, fuelcost::kFuels> kUnitLists{
    {{20014, 20015}, {20016, 20017}, {20018, 20017}, {20018, 20017}, {20020, 20021}}};

QString shown(const std::string& windowsText) { return QString::fromStdString(platform::cp1252ToUtf8(windowsText)); }
std::string stored(const std::string& utf8) { return platform::utf8ToCp1252(utf8).bytes; }

// The number means different things by level: on a top-level item it is the fuel, on an item below
// it the block's index in m_aBlocks.
int dataOf(const QTreeWidgetItem* item) { return item->data(0, kDataRole).toInt(); }

QIcon picture(int32_t id) { return QIcon(ui::resourcePixmap(id)); }

// The edits of numbers take digits and, with decimals, one point.
void limitToNumber(QLineEdit* edit, int decimals) {
    if (edit == nullptr) return;
    // With four decimals the pattern takes "0.1234" and ".5" but neither a minus sign nor a comma;
    // with none it takes digits only.
    const QString pattern = decimals == 0 ? QStringLiteral("\\d*") : QStringLiteral("\\d*\\.?\\d{0,%1}").arg(decimals);
    // The edit is the validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    if (decimals != 0)
        QObject::connect(edit, &QLineEdit::editingFinished, edit,
                         [edit, decimals] { edit->setText(shell::CNumEdit::completed(edit->text(), decimals)); });
}

// Prices sit at even distances from 1170 and get 4 decimals: 1172 - 1170 = 2 is even, while 1171,
// a quantity, is at distance 1 and gets 0. The minimum charge, 1168, is answered first because it
// lies below that range.
int decimalsOf(int control) {
    if (control == kMinCharge) return 2;
    return control >= priceControl(0) && (control - priceControl(0)) % 2 == 0 ? 4 : 0;
}

}  // namespace

// The tree.

CFuelCostTreeView::CFuelCostTreeView(CFuelCostDoc& document) : TreeView(document), doc_(document) {
    tree()->setIndentation(kTreeIndent);
    tree()->setRootIsDecorated(true);
    tree()->setIconSize(QSize(18, 18));
}

QTreeWidgetItem* CFuelCostTreeView::addBlockItem(QTreeWidgetItem* fuel, int index) {
    fuelcost::CFuelCostData& block = doc_.library().m_aBlocks[std::size_t(index)];
    auto* item = new QTreeWidgetItem(fuel, QStringList(shown(block.m_strRateId)));
    // The index is kept, not a pointer, because m_aBlocks may move its blocks in memory when it
    // grows.
    item->setData(0, kDataRole, index);
    item->setIcon(0, picture(doc_.library().isDefault(block) ? kDefaultBlockPicture : kBlockPicture));
    // Without this mark the next onUpdate would add a second item for the same block.
    block.m_bInTree = 1;
    return item;
}

void CFuelCostTreeView::onInitialUpdate() {
    tree()->clear();
    // The fuel items have to exist first, since FindFuelItem looks among them for each block's
    // parent. A block whose fuel number matches none of them gets no item.
    for (int32_t fuel = 0; fuel < fuelcost::kFuels; ++fuel) {
        auto* item = new QTreeWidgetItem(tree());
        item->setData(0, kDataRole, fuel);
        item->setIcon(0, picture(kFuelPicture + fuel));
    }
    nameFuels();
    std::vector<fuelcost::CFuelCostData>& blocks = doc_.library().m_aBlocks;
    for (std::size_t k = 0; k < blocks.size(); ++k)
        if (QTreeWidgetItem* fuel = FindFuelItem(blocks[k].m_nFuel); fuel && blocks[k].m_bDeleted == 0)
            addBlockItem(fuel, int(k));
    tree()->expandAll();
    onUpdate(nullptr, 0);
}

// Runs after a page stored its block or an import added some. Existing items only get their text
// renewed, and blocks without an item are added; taking an item away is left to OnDeleteBlock.
void CFuelCostTreeView::onUpdate(ui::View*, int) {
    std::vector<fuelcost::CFuelCostData>& blocks = doc_.library().m_aBlocks;
    for (int f = 0; f < tree()->topLevelItemCount(); ++f) {
        QTreeWidgetItem* fuel = tree()->topLevelItem(f);
        for (int c = 0; c < fuel->childCount(); ++c) {
            QTreeWidgetItem* item = fuel->child(c);
            const QString text = shown(blocks[std::size_t(dataOf(item))].m_strRateId);
            if (item->text(0) != text) item->setText(0, text);
        }
    }
    for (std::size_t k = 0; k < blocks.size(); ++k)
        if (QTreeWidgetItem* fuel = FindFuelItem(blocks[k].m_nFuel); fuel && blocks[k].m_bInTree == 0)
            addBlockItem(fuel, int(k));
}

QString fuelNameOf(int32_t fuel) {
    std::string name;
    // The core's list counts from 1, so fuel 0 is item 1.
    shell::GetCoreListItem(kFuelNames, fuel + 1, name);
    return QString::fromStdString(name);
}

void CFuelCostTreeView::nameFuels() {
    for (int f = 0; f < tree()->topLevelItemCount(); ++f) {
        QTreeWidgetItem* item = tree()->topLevelItem(f);
        item->setText(0, fuelNameOf(dataOf(item)));
    }
}

// Null when no top-level item carries that fuel number, so callers test the result.
QTreeWidgetItem* CFuelCostTreeView::FindFuelItem(int32_t fuel) const {
    QTreeWidgetItem* found = nullptr;
    for (int f = 0; f < tree()->topLevelItemCount(); ++f)
        if (dataOf(tree()->topLevelItem(f)) == fuel) found = tree()->topLevelItem(f);
    return found;
}

// An item with a parent is a block and one without is a fuel, so at most one of selectedBlock and
// selectedFuel is non-null.
QTreeWidgetItem* CFuelCostTreeView::selectedBlock() const {
    QTreeWidgetItem* item = tree()->currentItem();
    return item != nullptr && item->parent() != nullptr ? item : nullptr;
}

QTreeWidgetItem* CFuelCostTreeView::selectedFuel() const {
    QTreeWidgetItem* item = tree()->currentItem();
    return item != nullptr && item->parent() == nullptr ? item : nullptr;
}

bool CFuelCostTreeView::canAddBlock() const {
    const QTreeWidgetItem* fuel = selectedFuel();
    // The limit counts the items under the fuel, so a deleted block, whose item is gone, frees a
    // place.
    return fuel != nullptr && fuel->childCount() < kMostBlocksPerFuel;
}

void CFuelCostTreeView::OnExpandAll() { tree()->expandAll(); }
void CFuelCostTreeView::OnCollapseAll() { tree()->collapseAll(); }

void CFuelCostTreeView::OnAddBlock() {
    QTreeWidgetItem* fuel = selectedFuel();
    if (fuel == nullptr) return;
    fuelcost::FuelCostLibrary& library = doc_.library();
    // The same number goes into the block's name and is passed as its ID; the counter moves on
    // only after both uses.
    const QString name = ui::loadText(kNewBlockName).arg(library.m_nNextBlockId);
    const int index = doc_.AddBlock(platform::utf8ToCp1252(name.toStdString()).bytes, dataOf(fuel),
                                    library.m_nNextBlockId);
    // The block is looked up by its index after AddBlock, since a reference taken earlier might
    // not survive the vector's growth.
    library.m_aBlocks[std::size_t(index)].m_strComment =
        platform::utf8ToCp1252(ui::loadText(kNewBlockComment).toStdString()).bytes;
    library.m_nNextBlockId = static_cast<int16_t>(library.m_nNextBlockId + 1);
    QTreeWidgetItem* item = addBlockItem(fuel, index);
    fuel->setExpanded(false);
    // Making the item current runs the frame's OnSelChanged, which opens the block's page. The
    // comment and the item's index therefore have to be in place by now.
    tree()->setCurrentItem(item);
    fuel->setExpanded(true);
}

void CFuelCostTreeView::OnDeleteBlock() {
    QTreeWidgetItem* item = selectedBlock();
    if (item == nullptr) return;
    if (ui::showFrameworkMessage(ui::loadText(kDeleteQuestion), platform::kButtonsYesNo | ui::kIconQuestion) !=
        platform::kButtonYes)
        return;
    // The index is read while the item still exists. The other items keep the indices they were
    // given, so a delete must not shift the blocks in m_aBlocks.
    doc_.DeleteBlock(dataOf(item));
    // A QTreeWidgetItem takes itself out of its tree when it is deleted.
    delete item;
    doc_.SetModifiedFlag(true);
}

// All blocks of the fuel are gone through, so that one which lost the default changes its picture
// along with the one that gained it.
void CFuelCostTreeView::showImages(QTreeWidgetItem* fuel) {
    for (int c = 0; c < fuel->childCount(); ++c) {
        QTreeWidgetItem* item = fuel->child(c);
        const bool isDefault = doc_.library().isDefault(doc_.library().m_aBlocks[std::size_t(dataOf(item))]);
        item->setIcon(0, picture(isDefault ? kDefaultBlockPicture : kBlockPicture));
    }
}

void CFuelCostTreeView::OnSetDefault() {
    QTreeWidgetItem* item = selectedBlock();
    if (item == nullptr) return;
    doc_.SetModifiedFlag(true);
    doc_.library().setDefault(doc_.library().m_aBlocks[std::size_t(dataOf(item))]);
    showImages(item->parent());
}

// The block's page.

CFuelCostSheet::CFuelCostSheet(CFuelCostDoc& document) : CPropSheetView(document) {
    AddPage(std::make_unique<CFuelCostPage>(document));
}

CFuelCostPage::CFuelCostPage(CFuelCostDoc& document)
    : ui::PropertyPage(20000, shell::dialogSlot("CFuelCostPage")), doc_(document) {}

bool CFuelCostPage::onInitDialog() {
    limitToNumber(controlAs<QLineEdit>(kMinUnits), 0);
    limitToNumber(controlAs<QLineEdit>(kMinCharge), decimalsOf(kMinCharge));
    for (int k = 0; k < fuelcost::kRatePairs; ++k) {
        limitToNumber(controlAs<QLineEdit>(unitsControl(k)), 0);
        limitToNumber(controlAs<QLineEdit>(priceControl(k)), decimalsOf(priceControl(k)));
    }
    // Filling the controls from the program raises the same change events as typing. Without the
    // loading_ test, merely showing a block would mark the library as modified.
    const auto changed = [this] {
        if (!loading_) doc_.SetModifiedFlag(true);
    };
    for (int id : {int(kRateId), int(kComment), int(kMinUnits), int(kMinCharge)}) on(ui::ControlEvent::TextChange, id, changed);
    for (int k = 0; k < fuelcost::kRatePairs; ++k) {
        on(ui::ControlEvent::TextChange, unitsControl(k), changed);
        on(ui::ControlEvent::TextChange, priceControl(k), changed);
    }
    on(ui::ControlEvent::SelectionChange, kUnitsList, changed);
    // Fills the members and the units list; valuesToControls then pushes the members into the
    // edits. The handlers are already connected here, so both set loading_ while they write to
    // controls.
    LoadFromBlock();
    valuesToControls();
    return true;
}

void CFuelCostPage::LoadFromBlock() {
    // at() throws for an index outside the blocks, so m_nSelBlock has to be set before the page is
    // created, as OnSelChanged does.
    const fuelcost::CFuelCostData& block = doc_.library().m_aBlocks.at(std::size_t(doc_.m_nSelBlock));
    m_strRateId = platform::cp1252ToUtf8(block.m_strRateId);
    m_strComment = platform::cp1252ToUtf8(block.m_strComment);
    m_fMinCharge = block.m_fMinCharge;
    m_fMinUnits = block.m_fMinUnits;
    for (int k = 0; k < fuelcost::kRatePairs; ++k) {
        m_fUnits[k] = block.units(k);
        m_fPrice[k] = block.price(k);
    }
    units_ = block.m_nUnits;
    auto* list = controlAs<QComboBox>(kUnitsList);
    if (list == nullptr) return;
    loading_ = true;
    list->clear();
    // A fuel number outside the table leaves the units list empty instead of reading past
    // kUnitLists.
    if (block.m_nFuel >= 0 && block.m_nFuel < fuelcost::kFuels) {
        const auto [labels, codes] = kUnitLists[std::size_t(block.m_nFuel)];
        const QStringList items = shell::splitCodeList(ui::loadText(labels));
        const QStringList values = shell::splitCodeList(ui::loadText(codes));
        // Labels and codes are paired by position; a label beyond the last code carries 0.
        for (int k = 0; k < items.size(); ++k) list->addItem(items[k], k < values.size() ? values[k].toInt() : 0);
        const int found = list->findData(int(units_));
        // A unit code that the list does not hold selects the first item.
        list->setCurrentIndex(found >= 0 ? found : 0);
    }
    loading_ = false;
}

void CFuelCostPage::valuesToControls() {
    loading_ = true;
    updateData(false);
    loading_ = false;
}

void CFuelCostPage::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kRateId, m_strRateId);
    shell::DDV_MaxCharsLang(dx, m_strRateId, kRateIdLimit);
    shell::DDX_TextLang(dx, kComment, m_strComment);
    shell::DDV_MaxCharsLang(dx, m_strComment, kCommentLimit);
    // Saving reads the edit and then checks the value against 0 to 999999. Loading writes a fixed
    // number of decimals, so a price of 0.1 shows as "0.1000", a minimum charge of 12.5 as "12.50"
    // and a quantity of 100 as "100".
    const auto number = [&](int id, float& value) {
        if (dx.saving()) {
            shell::DDX_TextLang(dx, id, value);
            shell::DDV_MinMaxFloatLang(dx, value, 0.0f, kLargestValue);
        } else if (QWidget* edit = control(id)) {
            ui::setControlText(edit, QString::number(double(value), 'f', decimalsOf(id)));
        }
    };
    number(kMinUnits, m_fMinUnits);
    number(kMinCharge, m_fMinCharge);
    for (int k = 0; k < fuelcost::kRatePairs; ++k) {
        number(unitsControl(k), m_fUnits[k]);
        number(priceControl(k), m_fPrice[k]);
    }
}

void CFuelCostPage::StoreToBlock() {
    updateData(true);
    std::vector<fuelcost::CFuelCostData>& blocks = doc_.library().m_aBlocks;
    // The target is m_nShownBlock, not m_nSelBlock: while the selection changes, m_nSelBlock
    // already names the new block but the page still holds the old one's values.
    if (doc_.m_nShownBlock < 0 || std::size_t(doc_.m_nShownBlock) >= blocks.size()) return;
    fuelcost::CFuelCostData& block = blocks[std::size_t(doc_.m_nShownBlock)];
    // Has to run before the rate ID is stored, because it compares the typed ID with the one the
    // block still holds and may put that one back into m_strRateId.
    keepRateIdOfAnotherBlock(block);
    block.m_strRateId = stored(m_strRateId);
    block.m_strComment = stored(m_strComment);
    block.m_fMinCharge = m_fMinCharge;
    block.m_fMinUnits = m_fMinUnits;
    for (int k = 0; k < fuelcost::kRatePairs; ++k) {
        block.units(k) = m_fUnits[k];
        block.price(k) = m_fPrice[k];
    }
    const auto* list = controlAs<QComboBox>(kUnitsList);
    // The chosen item's code is stored, not its position; without a list or a selection the unit
    // is 0.
    block.m_nUnits = static_cast<int16_t>(list != nullptr && list->currentIndex() >= 0 ? list->currentData().toInt() : 0);
    block.SortRateBlocks();
    // Lets the tree show the rate ID just stored.
    doc_.updateAllViews(nullptr);
}

// Keeps a rate ID from being given to two blocks of one fuel. If "R2" is typed over "R1" and
// another block of the fuel holds "R2", the member and the edit go back to "R1" and a box names
// the holder; the page's other values are still stored by the caller.
void CFuelCostPage::keepRateIdOfAnotherBlock(const fuelcost::CFuelCostData& block) {
    const std::string typed = stored(m_strRateId);
    // An unchanged ID passes without a search, so a block that already shared its ID when it was
    // loaded can still be edited.
    if (fuelcost::sameRateId(typed, block.m_strRateId)) return;
    const std::vector<fuelcost::CFuelCostData>& blocks = doc_.library().m_aBlocks;
    const int holder = fuelcost::blockWithRateId(blocks, block.m_nFuel, typed, doc_.m_nShownBlock);
    if (holder < 0) return;
    const fuelcost::CFuelCostData& other = blocks[std::size_t(holder)];
    m_strRateId = platform::cp1252ToUtf8(block.m_strRateId);
    // Putting the old ID back is not an edit by the user, so it must not set the modified mark.
    loading_ = true;
    setControlText(kRateId, QString::fromStdString(m_strRateId));
    loading_ = false;
    ui::showFrameworkMessage(ui::loadText(kRateIdTaken)
                                 .arg(fuelNameOf(block.m_nFuel), shown(other.m_strRateId).trimmed(),
                                      shown(other.m_strComment).trimmed(), shown(block.m_strRateId)),
                             platform::kButtonsOk | ui::kIconExclamation);
}

bool CFuelCostPage::onApply() {
    StoreToBlock();
    // The sheet need not be the page's direct parent, so the chain is climbed. The result is false
    // on the sheet's last page, and true on another page or when no sheet is found.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* sheet = dynamic_cast<shell::CMPropertySheet*>(w)) return !sheet->IsLastPage(this);
    return true;
}

// The edits go back to the members' values; the block is not read again.
void CFuelCostPage::onPageCancel() { valuesToControls(); }

// The frame.

CFuelCostFrame::CFuelCostFrame(ui::ChildFrame& frame, CFuelCostDoc& document)
    : QObject(&frame), frame_(frame), doc_(document), toolbar_(new QToolBar), splitter_(new QSplitter(Qt::Horizontal)),
      tree_(new CFuelCostTreeView(document)) {
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(splitter_, 1);
    splitter_->addWidget(tree_);
    // The right pane is always the splitter's widget 1; rightPane and SwitchRightPane find it by
    // that index.
    splitter_->addWidget(new CBlankView(document));
    splitter_->setSizes({kTreeWidth, kPaneWidth});
    // Extra width goes to the right pane, and the tree keeps its own.
    splitter_->setStretchFactor(1, 1);
    frame.setWidget(client);
    frame.resize(kFrameSize);
    frame.updateTitle();

    const std::pair<int, std::function<void()>> commands[] = {
        {kExpandAll, [this] { tree_->OnExpandAll(); }},      {kCollapseAll, [this] { tree_->OnCollapseAll(); }},
        {kAddRateBlock, [this] { tree_->OnAddBlock(); }},    {kDeleteBlock, [this] { tree_->OnDeleteBlock(); }},
        {kSetDefault, [this] { tree_->OnSetDefault(); }},
    };
    for (const auto& [id, run] : commands) frame.handle(id, run);
    frame.updateWith(kAddRateBlock, [this](ui::CommandState& s) { s.enabled = tree_->canAddBlock(); });
    for (int id : {int(kDeleteBlock), int(kSetDefault)})
        frame.updateWith(id, [this](ui::CommandState& s) { s.enabled = tree_->selectedBlock() != nullptr; });

    if (const resources::Toolbar* bar = resources::findToolbar(kFuelCostToolbar)) {
        const QPixmap strip = ui::resourcePixmap(bar->bitmap);
        // The strip holds square pictures side by side, so its height is also their width. At a
        // height of 16, the third button's picture starts at x = 32; a separator, ID 0, uses up no
        // picture.
        const int side = strip.height();
        int image = 0;
        toolbar_->setIconSize(QSize(side, side));
        for (int32_t id : bar->buttons) {
            if (id == 0) {
                toolbar_->addSeparator();
                continue;
            }
            QAction* action = toolbar_->addAction(QIcon(strip.copy(image++ * side, 0, side, side)), QString());
            action->setData(int(id));
            connect(action, &QAction::triggered, this, [this, id] {
                ui::executeCommand({&frame_}, id);
                // A command can change what the others may do, such as Delete when the last
                // selected block is gone, so the buttons are set again after each one.
                updateButtons();
            });
        }
    }
    showTips();
    connect(tree_->tree(), &QTreeWidget::currentItemChanged, this, [this] { OnSelChanged(); });
    tree_->setFocus();
    updateButtons();
    shell::followLanguage(*this, [this] { followLanguage(); });
}

void CFuelCostFrame::showTips() {
    // A command's text is its prompt, a line break and its tooltip.
    for (QAction* action : toolbar_->actions()) {
        // Separators carry no command ID and are passed over, here and in updateButtons.
        if (!action->data().isValid()) continue;
        const QString text = ui::loadText(action->data().toInt());
        action->setToolTip(text.section(QChar('\n'), 1, 1));
        action->setStatusTip(text.section(QChar('\n'), 0, 0));
    }
}

void CFuelCostFrame::followLanguage() {
    tree_->nameFuels();
    showTips();
    // The page of the block shown is made again from its template in the
    // new language, after it stored what it holds into the block.
    if (dynamic_cast<CFuelCostSheet*>(rightPane()) != nullptr) SwitchRightPane(true);
}

ui::View* CFuelCostFrame::rightPane() const { return dynamic_cast<ui::View*>(splitter_->widget(1)); }

void CFuelCostFrame::updateButtons() {
    for (QAction* action : toolbar_->actions())
        if (action->data().isValid()) action->setEnabled(ui::commandState({&frame_}, action->data().toInt()).enabled);
}

void CFuelCostFrame::SwitchRightPane(bool blockSheet) {
    QWidget* old = splitter_->widget(1);
    const QWidget* focused = QApplication::focusWidget();
    // Read before the old pane is deleted. Focus in the tree gives false, so moving through the
    // tree with the arrow keys does not lose the focus to each new page; no focus, or focus
    // outside the frame or in the old pane, gives true.
    const bool wasActive = focused == nullptr || !frame_.isAncestorOf(focused) || old->isAncestorOf(focused);
    // The old page stores its values before the new one is built, so a page made again for the
    // same block loads what was just typed.
    if (auto* sheet = dynamic_cast<shell::CPropSheetView*>(old)) sheet->CommitPages();
    ui::View* view = nullptr;
    if (blockSheet) {
        auto* sheet = new CFuelCostSheet(doc_);
        view = sheet;
        splitter_->replaceWidget(1, view);
        sheet->Create();
    } else {
        view = new CBlankView(doc_);
        splitter_->replaceWidget(1, view);
    }
    // QSplitter::replaceWidget hands the replaced widget over to the caller, so it is deleted
    // here.
    delete old;
    if (wasActive && blockSheet) view->setFocus();
    view->update();
}

void CFuelCostFrame::OnSelChanged() {
    const QTreeWidgetItem* block = tree_->selectedBlock();
    // With a fuel selected, m_nSelBlock keeps the last block and the right pane goes blank.
    if (block != nullptr) doc_.m_nSelBlock = static_cast<int16_t>(dataOf(block));
    SwitchRightPane(block != nullptr);
    // The order matters. Going from block 2 to block 5, m_nSelBlock becomes 5, SwitchRightPane
    // commits the old page into m_nShownBlock, still 2, and the new page loads block 5. Only then
    // may m_nShownBlock become 5; set earlier, block 2's values would be written over block 5.
    doc_.m_nShownBlock = doc_.m_nSelBlock;
    updateButtons();
}

}  // namespace ovt::lumiva
