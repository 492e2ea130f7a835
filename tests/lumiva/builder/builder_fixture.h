// The house builder's pages hosted in a framework sheet that records what
// the pages tell it, with Lumiva started on USER/SAMPLE.HDF and recorders in
// the seam for the base load, the entry date and the quick-entry operations
// (each forwards to the core).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "app/lumiva/core_seam.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "lumiva/lumiva_fixture.h"
#include "lumiva/recording_sheet.h"
#include "platform/ui/property_sheet.h"
#include "screenshots.h"

namespace ovt::testing {

// The template a window opens with in the program's language.
inline int32_t shownTemplate(int32_t english) {
    if (shell::AppLanguage() != shell::kFrench) return english;
    for (const shell::FrenchTemplate& t : shell::kFrenchTemplates)
        if (t.english == english) return t.french;
    return english;
}

// The model's house made two and a half storeys with a kneewall of 1 m,
// a roof slope of 1 and a flat ceiling `ceiling` m high (a metric house).
inline void makeHalfStoreyHouse(float ceiling) {
    Qem001Record& m = QEM001;
    m.QemOpt(3) = 4;
    m.QemOpt(135) = 3;
    m.QemOpt(136) = 2;
    m.QemRel(62) = 1.0f;
    m.QemRel(63) = ceiling;
    m.QemRel(64) = 1.0f;
}

struct BaseLoadCall {
    int32_t occupants, stove, dryer;
    bool operator==(const BaseLoadCall&) const = default;
};

class BuilderPages : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        boxes.clear();
        app->values().SheetMode = shell::kBuilderSheetKind;
        lumiva::CoreSeam& seam = lumiva::coreSeam();
        seam.baseLoad = [this](int32_t n, int32_t stove, int32_t dryer) {
            baseLoads.push_back({n, stove, dryer});
            return ARCBAS(n, stove, dryer);
        };
        seam.entryDate = [this](int32_t op, int32_t& status, char* text) {
            if (op == 2) entryDates.emplace_back(text, 10);
            EDATESTR(op, status, text);
        };
        seam.checkDateString = [this](const char* text, int32_t& status) {
            checkedDates.emplace_back(text, 10);
            CHECK_DATE_STRING(text, status);
        };
        seam.quickEntry = [this](int32_t op, int32_t& status) {
            quickEntry.push_back(op);
            QEMFUN(op, status);
        };
    }
    void TearDown() override {
        sheet.reset();
        LumivaFixture::TearDown();
    }

    // The page as the sheet's only page, shown.
    template <typename Page>
    Page* host() {
        sheet = std::make_unique<RecordingSheet>();
        auto* page = static_cast<Page*>(sheet->addPage(std::make_unique<Page>()));
        sheet->start();
        return page;
    }

    static void select(ui::Dialog* d, int id, int index) { d->controlAs<QComboBox>(id)->setCurrentIndex(index); }
    static int selected(ui::Dialog* d, int id) { return d->controlAs<QComboBox>(id)->currentIndex(); }
    static void click(ui::Dialog* d, int id) { d->controlAs<QAbstractButton>(id)->click(); }
    static bool checked(ui::Dialog* d, int id) { return d->controlAs<QAbstractButton>(id)->isChecked(); }
    static void type(ui::Dialog* d, int id, const QString& text) { d->setControlText(id, text); }
    // Types as a person does, over the whole text the edit shows.
    static void typeOver(ui::Dialog* d, int id, const QString& text) {
        auto* edit = d->controlAs<QLineEdit>(id);
        edit->selectAll();
        edit->insert(text);
    }
    static QString text(ui::Dialog* d, int id) { return d->controlText(id).trimmed(); }
    static bool enabled(ui::Dialog* d, int id) { return d->control(id)->isEnabled(); }
    static void leaveControl(ui::Dialog* d, int id) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d->control(id), &out);
    }
    // Both languages in turn (the program's and the core's texts), English first.
    template <typename Show>
    void inBothLanguages(Show show) {
        show("en");
        app->frame()->SwitchToFrench();
        show("fr");
        app->frame()->SwitchToEnglish();
    }
    // A window's picture as lumiva-<English template>-<language>.png; it fits the screen.
    static void shoot(QWidget* window, int32_t englishTemplate, const char* language) {
        window->resize(window->sizeHint());
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 1024);
        saveScreenshot(window, QStringLiteral("lumiva-%1-%2").arg(englishTemplate).arg(QLatin1String(language)));
    }
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }

    std::unique_ptr<RecordingSheet> sheet;
    std::vector<BaseLoadCall> baseLoads;
    std::vector<std::string> entryDates, checkedDates;
    std::vector<int32_t> quickEntry;
};

// The same, the core the general edition whatever edition earlier tests
// left in it: a rating edition makes a new house a rating, which the plain
// host refuses and whose Alt+C shows the rating's form.
class GeneralEditionPages : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        edition_ = DEVICE.IODFLT(17);
        DEVICE.IODFLT(17) = 1;
    }
    void TearDown() override {
        DEVICE.IODFLT(17) = edition_;
        BuilderPages::TearDown();
    }

private:
    int32_t edition_ = 0;
};

}  // namespace ovt::testing
