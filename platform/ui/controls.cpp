/*
 * Turns control templates into Qt widgets and gives one way to read and write their text.
 * createControl picks the widget by kind, applies the style bits, and then places, enables and
 * shows it in steps shared by all kinds. Radio buttons are tied together through a group pointer
 * the caller carries from one call to the next, so the calls must follow template order.
 * linkStaticMnemonics needs the finished list of widgets, because a label's partner comes after
 * it.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/resources/resource_modules.h"
#include "platform/ui/drop_down_combo.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/group_box.h"
#include "platform/ui/simple_combo.h"
#include "platform/ui/spin_control.h"

namespace ovt::ui {
namespace {

using namespace ovt::resources;

QString qtext(const std::string& s) { return QString::fromStdString(s); }

// The vertical bit wins when both are set; the fallback serves templates that give neither.
Qt::Orientation orientation(const ControlTemplate& c, Qt::Orientation fallback) {
    if (c.styles & kStyleVertical) return Qt::Vertical;
    if (c.styles & kStyleHorizontal) return Qt::Horizontal;
    return fallback;
}

// A read-only edit shows the dialog's face behind its text, as the
// system's own read-only edits do, so that it does not look editable.
template <typename Edit>
void setReadOnly(Edit* e, bool readOnly) {
    e->setReadOnly(readOnly);
    if (!readOnly) return;
    // Only the base colour changes, taken from the window colour of the edit's own palette; an
    // editable control keeps its palette as it was.
    QPalette palette = e->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    e->setPalette(palette);
}

QWidget* edit(QWidget* parent, const ControlTemplate& c) {
    if (c.styles & kStyleMultiLine) {
        auto* e = new QPlainTextEdit(parent);
        setReadOnly(e, c.styles & kStyleReadOnly);
        e->setPlainText(qtext(c.text));
        if (c.limit > 0)
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, limit = c.limit] {
                // setPlainText emits textChanged again, but by then the text is exactly at the
                // limit, so the nested call stops here. Replacing the text resets the cursor,
                // hence the move to the end.
                if (e->toPlainText().size() > limit) {
                    e->setPlainText(e->toPlainText().left(limit));
                    e->moveCursor(QTextCursor::End);
                }
            });
        return e;
    }
    auto* e = new QLineEdit(qtext(c.text), parent);
    setReadOnly(e, c.styles & kStyleReadOnly);
    if (c.styles & kStylePassword) e->setEchoMode(QLineEdit::Password);
    // The validator holds back what the user types, not text set by the program; the pattern also
    // accepts an empty edit.
    if (c.styles & kStyleDigits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Text from the template that is longer than the limit is cut here as well.
    if (c.limit > 0) e->setMaxLength(c.limit);
    return e;
}

QWidget* combo(QWidget* parent, const ControlTemplate& c) {
    QComboBox* box = dropsDown(c) ? static_cast<QComboBox*>(new DropDownCombo(parent)) : new SimpleCombo(parent);
    // A drop list only offers its items; the other combo styles let the user type.
    box->setEditable(!(c.styles & kStyleDropList));
    if (c.styles & kStyleSorted) {
        // Items the program adds are kept in order too, not only those the user types.
        box->setInsertPolicy(QComboBox::InsertAlphabetically);
        QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, [box] { box->model()->sort(0); });
    }
    return box;
}

// Combo lists drop below the box, holding as many items as the template
// allows, where some styles would show a menu over the box with every item.
class ListBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// A drop-down combo is one line high, as the style makes it. Its template
// height is how far it reaches with its list dropped: the list shows as many
// items as lines of the font fit below the closed box.
void placeDropDown(QComboBox* box, const QRect& place) {
    // setStyle does not take ownership, so one shared instance can serve every combo box and must
    // outlive them all.
    static ListBelowStyle* const listBelow = new ListBelowStyle;  // lives as long as the program
    box->setStyle(listBelow);
    const int line = box->sizeHint().height();
    box->setGeometry(place.x(), place.y(), place.width(), line);
    // With a closed box 24 pixels high, a template height of 120 and a font height of 16, (120 -
    // 24) / 16 gives 6 items. A template no taller than the box still gets one item, through the
    // max.
    box->setMaxVisibleItems(std::max(1, (place.height() - line) / box->fontMetrics().height()));
}

QWidget* listView(QWidget* parent, const ControlTemplate& c) {
    if (c.styles & kStyleIcons) {
        auto* list = new QListWidget(parent);
        list->setViewMode(QListView::IconMode);
        return list;
    }
    auto* table = new QTreeWidget(parent);
    table->setRootIsDecorated(false);
    // A QTreeWidget starts with one column; this one starts with none, so columns have to be set
    // before its items can show text.
    table->setColumnCount(0);
    return table;
}

}  // namespace

QPixmap resourcePixmap(int32_t id) {
    QPixmap pixmap;
    // An unknown id, or data that does not load as XPM, leaves the pixmap null; callers need no
    // separate error path.
    if (const Image* image = findImage(id))
        pixmap.loadFromData(reinterpret_cast<const uchar*>(image->xpm.data()), static_cast<uint>(image->xpm.size()),
                            "XPM");
    return pixmap;
}

QWidget* createControl(QWidget* parent, const ControlTemplate& c, const DialogBaseUnits& units,
                       QButtonGroup*& radioGroup) {
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(qtext(c.text), parent);
            const Qt::Alignment h = (c.styles & kStyleRight)    ? Qt::AlignRight
                                    : (c.styles & kStyleCentre) ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
            label->setAlignment(h | Qt::AlignTop);
            label->setWordWrap(true);
            w = label;
            break;
        }
        case ControlKind::Picture:
        case ControlKind::Icon: {
            auto* label = new QLabel(parent);
            // For pictures and icons the template's text holds the resource id in decimal; text
            // that is not a number becomes id 0.
            label->setPixmap(resourcePixmap(qtext(c.text).toInt()));
            w = label;
            break;
        }
        case ControlKind::GroupBox:
            w = templateGroupBox(qtext(c.text), parent);
            break;
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            if (c.styles & kStylePicture) button->setIcon(resourcePixmap(qtext(c.text).toInt()));
            else button->setText(qtext(c.text));
            button->setDefault(c.styles & kStyleDefault);
            // In a QDialog an auto-default button takes over the Enter key when it gets the focus;
            // with this off, the button marked as default in the template keeps it.
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case ControlKind::Check:
            w = new QCheckBox(qtext(c.text), parent);
            break;
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(qtext(c.text), parent);
            // Exclusion must go by button group and not by parent, since several independent
            // groups can share one parent.
            radio->setAutoExclusive(false);
            // The first radio button starts a group even without the group style. The new group is
            // stored through the reference, so later radio buttons join it until one carries the
            // style. Buttons are added in creation order, which exchangeRadio relies on for its
            // index.
            if ((c.styles & kStyleGroup) || radioGroup == nullptr) radioGroup = new QButtonGroup(parent);
            radioGroup->addButton(radio);
            w = radio;
            break;
        }
        case ControlKind::Edit:
            w = edit(parent, c);
            break;
        case ControlKind::Combo:
            w = combo(parent, c);
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode((c.styles & kStyleMultiple) ? QAbstractItemView::MultiSelection
                                                               : QAbstractItemView::SingleSelection);
            // With sorting on, items are put in order as they are added, so a row number need not
            // match the order of insertion.
            list->setSortingEnabled(c.styles & kStyleSorted);
            w = list;
            break;
        }
        case ControlKind::ListView:
            w = listView(parent, c);
            break;
        case ControlKind::Tree: {
            auto* tree = new QTreeWidget(parent);
            tree->setHeaderHidden(true);
            w = tree;
            break;
        }
        case ControlKind::Tab:
            w = new QTabBar(parent);
            break;
        case ControlKind::Spin:
            w = new SpinControl(parent);
            break;
        case ControlKind::ScrollBar:
            w = new QScrollBar(orientation(c, Qt::Horizontal), parent);
            break;
        case ControlKind::Slider:
            w = new QSlider(orientation(c, Qt::Horizontal), parent);
            break;
        case ControlKind::Progress:
            w = new QProgressBar(parent);
            break;
        case ControlKind::Grid:
            w = new GridControl(parent);
            break;
    }
    if (c.kind == ControlKind::GroupBox) w->lower();  // a frame behind the controls it holds
    const QRect place = toPixels(units, c.x, c.y, c.width, c.height);
    // SimpleCombo has to be tested first: it is a QComboBox too, and the next branch would shrink
    // it to one line and give it a drop-down height.
    if (auto* simple = dynamic_cast<SimpleCombo*>(w)) simple->place(place);
    else if (auto* box = qobject_cast<QComboBox*>(w)) placeDropDown(box, place);
    else w->setGeometry(place);
    w->setEnabled(!(c.styles & kStyleDisabled));
    // Hiding explicitly matters: a child that was never hidden by a call would appear together
    // with its parent.
    w->setVisible(!(c.styles & kStyleHidden));
    return w;
}

void linkStaticMnemonics(const std::vector<ControlTemplate>& templates, const std::vector<QWidget*>& controls) {
    // The two lists are matched by index, so controls must be at least as long as templates and
    // hold no null pointers. Checking the template kind leaves out pictures and icons, which are
    // QLabels as well.
    for (size_t i = 0; i < templates.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(controls[i]);
        if (templates[i].kind != ControlKind::Static || label == nullptr) continue;
        // The search starts after the label itself and accepts the first widget that can be
        // reached with Tab, whatever its kind; it may lie several controls further on.
        auto next = std::find_if(controls.begin() + static_cast<long>(i) + 1, controls.end(),
                                 [](const QWidget* w) { return w->focusPolicy() & Qt::TabFocus; });
        if (next != controls.end()) {
            label->setBuddy(*next);  // a label shows its mnemonic only while it has a buddy
            continue;
        }
        // Nothing to focus: the text shows as a mnemonic would, "&&" as one ampersand.
        QString shown;
        const QString text = label->text();
        for (qsizetype k = 0; k < text.size(); ++k) {
            // Skips the ampersand and keeps the character after it: "Na&me" becomes "Name" and "A
            // && B" becomes "A & B". An ampersand at the very end has nothing after it and stays.
            if (text[k] == QChar('&') && k + 1 < text.size()) ++k;
            shown += text[k];
        }
        label->setText(shown);
    }
}

// Tries the widget types in turn and falls back on the window title for other kinds; a null
// control gives an empty string.
QString controlText(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    return control ? control->windowTitle() : QString();
}

// Follows the same order of types as controlText; a null control is ignored.
void setControlText(QWidget* control, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text));
    } else if (auto* l = qobject_cast<QLabel*>(control)) l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control)) g->setTitle(text);
    else if (control) control->setWindowTitle(text);
}

}  // namespace ovt::ui
