// What a person does in a code selector, for tests that drive the chains:
// read the entries offered and the one preselected, pick an entry and press
// OK, press OK or Cancel. Pressing OK runs the rest of the chain before it
// returns; a dialog still shown afterwards was stepped back to.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <functional>

#include "app/codes/code_selection.h"
#include "lumiva_fixture.h"
#include "platform/ui/dialog.h"

namespace ovt::testing {

inline QListWidget* selectorList(ui::Dialog& d) { return d.controlAs<QListWidget>(1000); }

// The code characters of the entries offered, in order.
inline QString offered(ui::Dialog& d) {
    QString chars;
    QListWidget* list = selectorList(d);
    for (int k = 0; k < list->count(); ++k) chars += list->item(k)->text().left(1);
    return chars;
}

// The character of the entry selected, or '-' for none.
inline QChar selectedChar(ui::Dialog& d) {
    const QListWidgetItem* item = selectorList(d)->currentItem();
    return item != nullptr && item->isSelected() ? item->text().at(0) : QChar('-');
}

inline void pressOk(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); }
inline void pressCancel(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdCancel)->click(); }

// Selects the entry of the character as a click does.
inline void select(ui::Dialog& d, QChar c) {
    QListWidget* list = selectorList(d);
    for (int k = 0; k < list->count(); ++k)
        if (list->item(k)->text().startsWith(c)) {
            list->setCurrentRow(k);
            return;
        }
    ADD_FAILURE() << "template " << d.templateId() << " offers no entry " << c.toLatin1() << ": "
                  << offered(d).toStdString();
}

inline std::function<void(ui::Dialog&)> pick(QChar c) {
    return [c](ui::Dialog& d) {
        select(d, c);
        pressOk(d);
    };
}
inline std::function<void(ui::Dialog&)> accept() { return pressOk; }
inline std::function<void(ui::Dialog&)> cancel() { return pressCancel; }

// The selectors' shared state as a new run of the program has it.
inline void resetCodeSelection() {
    g_strConstructionCode.assign(10, ' ');
    for (std::string& previous : g_strPrevConstructionCode) previous.assign(10, ' ');
    g_strWindowCode.assign(6, ' ');
    g_strPrevWindowCode.assign(6, ' ');
    g_strLintelCode.assign(3, ' ');
    g_strPrevLintelCode.assign(3, ' ');
    codes::setFavouriteModeWord(0);
    codes::setCodeKindWord(0);
}

// Lumiva started, the selector state fresh.
class CodeSelectorFixture : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        resetCodeSelection();
    }
    void TearDown() override {
        resetCodeSelection();
        LumivaFixture::TearDown();
    }
};

}  // namespace ovt::testing
