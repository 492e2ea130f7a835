// Lumiva started for the foundation editors' tests: the quick-entry model
// (QEM001, QEM002) is put back after each test, dialogs are driven as they
// open, and the edits and buttons are worked as a person does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <vector>

#include "lumiva/lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {

// What a person does in the foundation editors' windows.
inline void type(ui::Dialog& d, int id, const QString& text) { d.controlAs<QLineEdit>(id)->setText(text); }
inline void click(ui::Dialog& d, int id) { d.controlAs<QAbstractButton>(id)->click(); }
inline QString text(ui::Dialog& d, int id) { return d.controlText(id).trimmed(); }
// The user's choice of item `index` in a combo.
inline void choose(ui::Dialog& d, int id, int index) {
    auto* combo = d.controlAs<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
inline QStringList items(ui::Dialog& d, int id) {
    QStringList texts;
    auto* combo = d.controlAs<QComboBox>(id);
    for (int k = 0; k < combo->count(); ++k) texts << combo->itemText(k);
    return texts;
}
inline int selectedIndex(ui::Dialog& d, int id) { return d.controlAs<QComboBox>(id)->currentIndex(); }
inline bool enabled(ui::Dialog& d, int id) { return d.control(id)->isEnabled(); }
// OK pressed; true when it closed the dialog. A dialog OK left open is
// cancelled, so the run ends.
inline bool pressOkCloses(ui::Dialog& d) {
    click(d, ui::kIdOk);
    if (!d.isVisible()) return true;
    d.done(ui::kIdCancel);
    return false;
}

class FoundationFixture : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        savedQem001 = QEM001;
        savedQem002 = QEM002;
    }
    void TearDown() override {
        QEM001 = savedQem001;
        QEM002 = savedQem002;
        LumivaFixture::TearDown();
    }

    // A quick-entry operation as the recorder saw it: its number and the
    // argument slots written before it.
    struct Call {
        int32_t op, coverage, kind, choice;  // QemOpt(42), (43), (50)
    };
    // Records every QEMFUN call and forwards it to the core, or answers the
    // status scripted for its operation without calling the core.
    void recordQuickEntry() {
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            calls.push_back({op, QEM001.QemOpt(42), QEM001.QemOpt(43), QEM001.QemOpt(50)});
            if (const auto it = statusOf.find(op); it != statusOf.end()) {
                status = it->second;
                return;
            }
            QEMFUN(op, status);
        };
    }
    std::vector<Call> callsOf(int32_t op) const {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.op == op) found.push_back(c);
        return found;
    }

    std::vector<Call> calls;
    std::map<int32_t, int32_t> statusOf;
    Qem001Record savedQem001{};
    Qem002Record savedQem002{};
    DialogDriver driver;
};

}  // namespace ovt::testing
