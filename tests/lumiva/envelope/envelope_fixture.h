// Lumiva started with USER/SAMPLE.HDF open, for the envelope page and its
// dialogs: the quick-entry operations (QEMFUN) and checks (QEMCHK) are
// recorded with the argument slots they were given and forwarded to the
// core, unless a test scripts the status one of them answers.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {

// One call of QEMFUN or QEMCHK and the argument slots of the window operations.
struct QuickEntryCall {
    std::string routine;  // "QEMFUN" or "QEMCHK"
    int32_t op;
    int32_t frame, glazing;     // QemOpt(42), QemOpt(43)
    float width, height;        // QemRel(60), QemRel(61)
    std::string code;           // QemCod(6), six characters
};

class EnvelopeFixture : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        boxes.clear();
        record();
    }
    // The recorders in the seam; a scripted status answers in place of the core.
    void record() {
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) { call("QEMFUN", op, status); };
        lumiva::coreSeam().quickEntryCheck = [this](int32_t op, int32_t& status) { call("QEMCHK", op, status); };
    }
    void call(const std::string& routine, int32_t op, int32_t& status) {
        const Qem001Record& m = QEM001;
        calls.push_back({routine, op, m.QemOpt(42), m.QemOpt(43), m.QemRel(60), m.QemRel(61),
                         std::string(QEM002.QemCod(6).view().substr(0, 6))});
        if (auto it = scripted.find({routine, op}); it != scripted.end()) {
            status = it->second;
            return;
        }
        if (routine == "QEMFUN") QEMFUN(op, status);
        else QEMCHK(op, status);
    }
    std::vector<std::pair<std::string, int32_t>> ops() const {
        std::vector<std::pair<std::string, int32_t>> out;
        for (const QuickEntryCall& c : calls) out.emplace_back(c.routine, c.op);
        return out;
    }

    static QComboBox* combo(ui::Dialog& d, int id) { return d.controlAs<QComboBox>(id); }
    static QLineEdit* edit(ui::Dialog& d, int id) { return d.controlAs<QLineEdit>(id); }
    static void click(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    // Types into an edit as a person does (the edit's own notification).
    static void type(ui::Dialog& d, int id, const QString& text) {
        edit(d, id)->clear();
        edit(d, id)->insert(text);
    }

    DialogDriver driver;
    std::vector<QuickEntryCall> calls;
    std::map<std::pair<std::string, int32_t>, int32_t> scripted;
};

}  // namespace ovt::testing
