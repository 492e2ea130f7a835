/*
 * Works out one resistance for a building component made of up to four sections side by side, each
 * with a percentage share of the area, and keeps it in QEM001. A component number picks the model
 * elements from a table. Opening the dialog loads the sections, a change that leaves the edits
 * readable recalculates the shown result, and OK writes sections, flag and result back together.
 * The fourth share is not typed: it is what the first three leave of 100.
 */
#include "app/lumiva/foundation/composite_rsi_dlg.h"

#include <QString>

#include <cmath>

#include "app/lumiva/core_fields.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "platform/message_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/number_text.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int kResult = 1671, kRemainderShare = 1679, kUnit = 1685, kRestore = 1113;
// The share and resistance edits of sections 1 to 3 and the remainder (the
// remainder's share is the static kRemainderShare).
constexpr std::array<int, 3> kShareEdits{1673, 1675, 1677};
constexpr std::array<int, 4> kResistanceEdits{1674, 1676, 1678, 1680};
using Form = ranges::CompositeResistanceForm;

constexpr int32_t kZeroResistanceMessages[4] = {10192, 10193, 10194, 10195};
constexpr int32_t kLowValueQuestion = 62603;
// Below this value, as entered in either unit system, a section is questioned.
constexpr float kLowResistance = 0.48f;
// A composite whose first section holds the whole area at the default value
// (within this) is no composite.
constexpr float kDefaultTolerance = 0.01f;

constexpr std::size_t kResistanceLabel = 5;  // REPTCHC.UNTLBL quantity
constexpr float kRsiToR = 5.678f;            // the film's factor into R

constexpr int32_t kFoundationSuffix = 62487;
// Each component's sections fill eight consecutive elements, four shares and then four
// resistances, so the block at 126 ends at 133 and the next starts at 134. A new row needs a block
// of its own unless the two components can never occur together.
constexpr std::array<CompositeComponent, 11> kComponents{{
    {0, 103, 165, 126, 0, false},
    {kCompositeFlatCeiling, 104, 166, 134, 62484, false},
    {kCompositeSlopedCeiling, 105, 167, 142, 62485, false},
    {kCompositeMainWalls, 106, 168, 150, 62486, false},
    {kCompositeExposedFloor, 73, 169, 158, kFoundationSuffix, false},
    {kCompositePonyWall, 90, 172, 190, kFoundationSuffix, false},
    {kCompositeFoundationWalls, 107, 170, 198, kFoundationSuffix, true},
    {kCompositeExteriorWalls, 89, 171, 206, kFoundationSuffix, true},
    {kCompositeFloorHeader, 72, 173, 214, kFoundationSuffix, false},
    {kCompositeSlab, 71, 174, 222, kFoundationSuffix, true},
    // The floor above a crawl space keeps its sections where the exterior
    // basement wall insulation keeps its own: a house has only one of them.
    {kCompositeCrawlFloor, 88, 171, 206, kFoundationSuffix, false},
}};

bool metricHouse() { return QEM001.QemOpt(6) == 1; }

// Reads a whole number or a real of an edit as the data exchange does.
std::optional<long> wholeOf(const QString& text) { return ui::parseWhole(text.toStdString()); }
std::optional<double> realOf(const QString& text) { return ui::parseReal(text.toStdString()); }

}  // namespace

// Returns null for a number outside the table; the dialog tests for that before it touches the
// model.
const CompositeComponent* compositeComponent(int number) {
    for (const CompositeComponent& c : kComponents)
        if (c.number == number) return &c;
    return nullptr;
}

// This and the next two return references into the model, so assigning to the result changes the
// house. The number must be one from the table, since the lookup's result is used directly.
R4& compositeValue(int number) { return QEM001.QemRel(compositeComponent(number)->valueElement); }
I4& compositeFlag(int number) { return QEM001.QemRelFlg(compositeComponent(number)->valueElement); }
R4& compositeDefault(int number) { return QEM001.QemRel(compositeComponent(number)->defaultElement); }

// The film is chosen in metric and converted last: a slab with film set 1 gets 0.173, or about
// 0.98 in R units.
float compositeFilm(int number, int filmSet, bool metric) {
    float film = 0;
    if (number == kCompositeSlab) film = filmSet == 0 || filmSet == 1 ? 0.173f : 0.012f;
    else film = filmSet == 0 ? 0.346f : 0.006f;
    return metric ? film : film * kRsiToR;
}

// Averages conductances, not resistances, because the sections lie side by side. Without a film,
// halves at 2 and 4 give 50/2 + 50/4 = 37.5, and 100/37.5 = 2.67 rather than 3. With a film of
// 0.173, halves at 0 and 1 become 0.173 and 1.173, average 3.316 in conductance, and give 0.302 -
// 0.173 = 0.13.
float compositeResistance(const CompositeSections& sections, const float* film) {
    if (film == nullptr) {
        float sum = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const float share = float(sections.share[k]);
            // The lower limit keeps a zero resistance out of the division; such a section adds
            // nothing to the sum.
            if (sections.share[k] != 0 && sections.resistance[k] >= 0.0001f) sum += share / sections.resistance[k];
        }
        return sum >= 0.1f ? 100.0f / sum : 0.0f;
    }
    float weighted = 0, shares = 0;
    bool invalid = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const float share = float(sections.share[k]);
        const float total = sections.resistance[k] + *film;
        float conductance = 0;
        if (total != 0) conductance = 1.0f / total;
        else if (sections.share[k] != 0) invalid = true;
        weighted += share * conductance;
        shares += share;
    }
    // Dividing by the actual total of the shares means this branch does not depend on their adding
    // up to 100, unlike the one above.
    const float u = shares != 0 ? weighted / shares : 0.0f;
    const float effective = u == 0 || invalid ? 0.0f : 1.0f / u;
    return effective - *film;
}

// Fills a copy and hands it over only when every edit is readable and in range, so a failed read
// leaves the caller's sections whole. The fourth share keeps the caller's value because it has no
// edit.
bool readCompositeSections(const ui::Dialog& dialog, CompositeSections& sections) {
    CompositeSections read = sections;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto share = wholeOf(dialog.controlText(kShareEdits[k]));
        if (!share || *share < 0 || *share > Form::mostShare) return false;
        read.share[k] = int(*share);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const auto value = realOf(dialog.controlText(kResistanceEdits[k]));
        if (!value) return false;
        const float resistance = float(*value);
        if (!Form::resistance.holds(resistance)) return false;
        read.resistance[k] = resistance;
    }
    sections = read;
    return true;
}

// Stops at the first section that has a share but no resistance and shows that section's own
// message; a section with a zero share may stay at zero.
bool sectionsHaveResistances(const CompositeSections& sections) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (sections.share[k] != 0 && sections.resistance[k] == 0) {
            shell::showCoreMessage(kZeroResistanceMessages[k]);
            return false;
        }
    }
    return true;
}

bool CCompositeRsiDlg::filmApplies() const {
    return component()->film && !(m_nComponent == kCompositeFoundationWalls && m_bNoFilm == 1);
}

float CCompositeRsiDlg::compute() const {
    if (!filmApplies()) return compositeResistance(sections_, nullptr);
    const float film = compositeFilm(m_nComponent, m_nFilmSet, metricHouse());
    return compositeResistance(sections_, &film);
}

bool CCompositeRsiDlg::onInitDialog() {
    const CompositeComponent* c = component();
    if (c == nullptr) {
        // Without a component there is nothing to read or write.
        post([this] { endDialog(ui::kIdCancel); });
        return true;
    }
    m_bComposite = QEM001.QemRelFlg(c->valueElement);
    // Stored sections count only while the flag is set. Otherwise the stored value is the result,
    // and it is put into the first resistance edit further down.
    if (m_bComposite != 0) {
        for (std::size_t k = 0; k < 4; ++k) {
            sections_.share[k] = int(QEM001.QemRel(c->tableElement + int32_t(k)));
            sections_.resistance[k] = QEM001.QemRel(c->tableElement + 4 + int32_t(k));
        }
        m_fResult = compute();
    } else {
        m_fResult = QEM001.QemRel(c->valueElement);
    }
    showResult();
    if (c->captionSuffix != 0) setWindowTitle(windowTitle() + ui::loadText(c->captionSuffix));
    m_strUnit = fieldText(REPTCHC.UNTLBL(metricHouse() ? 1 : 2, kResistanceLabel).view());
    pushToControls();
    // Derives the fourth share again from the first three, whatever the table held for it.
    showRemainder();
    if (m_bComposite == 0) shell::SetFieldText(m_fResult, control(kResistanceEdits[0]), 2);

    // The handlers are connected after the controls are filled, so filling them does not start a
    // recalculation; the call at the end does it once and also reads the first resistance back
    // from its edit.
    for (std::size_t row = 0; row < kShareEdits.size(); ++row)
        on(ui::ControlEvent::TextChange, kShareEdits[row], [this, row] { onShareChange(int(row)); });
    for (int id : kResistanceEdits) on(ui::ControlEvent::TextChange, id, [this] { recalculate(); });
    on(ui::ControlEvent::Click, kRestore, [this] { restoreDefaults(); });
    recalculate();
    return true;
}

// Result and unit only go out to the controls and are never read back. The total of the shares is
// not tested here, only each share's own range.
void CCompositeRsiDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < 3; ++k) {
        shell::DDX_TextLang(dx, kShareEdits[k], sections_.share[k]);
        shell::DDV_MinMaxIntLang(dx, sections_.share[k], 0, Form::mostShare);
        shell::DDX_TextLang(dx, kResistanceEdits[k], sections_.resistance[k]);
        shell::DDV_MinMaxFloatLang(dx, sections_.resistance[k], Form::resistance.low, Form::resistance.high);
    }
    shell::DDX_TextLang(dx, kResistanceEdits[3], sections_.resistance[3]);
    shell::DDV_MinMaxFloatLang(dx, sections_.resistance[3], Form::resistance.low, Form::resistance.high);
    if (!dx.saving()) {
        setControlText(kResult, QString::fromStdString(m_strResult));
        setControlText(kUnit, QString::fromStdString(m_strUnit));
    }
}

void CCompositeRsiDlg::showResult() {
    m_strResult = QString::fromStdString(shell::FormatFieldValue(m_fResult, 12)).trimmed().toStdString();
    setControlText(kResult, QString::fromStdString(m_strResult));
}

// Shares of 60, 25 and 0 leave 15; a total above 100 leaves 0 instead of a negative share.
void CCompositeRsiDlg::showRemainder() {
    const int shares = sections_.share[0] + sections_.share[1] + sections_.share[2];
    sections_.share[3] = shares > 100 ? 0 : 100 - shares;
    setControlText(kRemainderShare, QString::number(sections_.share[3]));
}

void CCompositeRsiDlg::pushToControls() {
    // Writing one edit can raise its change event while the others still show old text. The flag
    // makes readQuietly refuse then, so old text cannot overwrite sections still to be shown.
    pushing_ = true;
    updateData(false);
    pushing_ = false;
}

bool CCompositeRsiDlg::readQuietly() { return !pushing_ && readCompositeSections(*this, sections_); }

// Half-typed or out-of-range text gives no message here: the last good result stays until the
// edits can be read again.
void CCompositeRsiDlg::recalculate() {
    if (!readQuietly()) return;
    m_fResult = compute();
    showResult();
}

// With 40 and 30 in the other rows, typing 50 makes 120, so the typed share is cut by 20 to 30 and
// the remainder becomes 0. Up to 100 the typed share stands and only the remainder moves.
void CCompositeRsiDlg::onShareChange(int row) {
    if (!readQuietly()) return;
    const int shares = sections_.share[0] + sections_.share[1] + sections_.share[2];
    if (shares <= 100) {
        showRemainder();
        recalculate();
        return;
    }
    // The share just typed takes what the other two leave; its edit,
    // rewritten, changes again and recalculates.
    sections_.share[std::size_t(row)] -= shares - 100;
    sections_.share[3] = 0;
    setControlText(kRemainderShare, QStringLiteral("0"));
    pushToControls();
    recalculate();
}

// Changes the dialog alone; the model keeps its sections until OK, so cancelling afterwards still
// leaves the stored ones.
void CCompositeRsiDlg::restoreDefaults() {
    m_fResult = QEM001.QemRel(component()->defaultElement);
    sections_ = CompositeSections{};
    sections_.share[3] = 0;
    sections_.resistance[0] = m_fResult;
    pushToControls();
    setControlText(kRemainderShare, QStringLiteral("0"));
    shell::SetFieldText(m_fResult, control(kResistanceEdits[0]), 2);
    showResult();
}

// With a film, zero and low resistances are accepted at once, since the film is added to each
// section before dividing. Without one, a zero is refused and a low value needs a yes.
bool CCompositeRsiDlg::confirmSections() const {
    if (filmApplies()) return true;
    if (!sectionsHaveResistances(sections_)) return false;
    bool keep = true;
    for (std::size_t k = 0; k < 4; ++k) {
        // A refusal does not end the loop, so each low section is asked about before the dialog
        // stays open. A share of 30 at 0.2 is questioned, a share of 0 at 0.2 is not.
        if (sections_.share[k] == 0 || sections_.resistance[k] >= kLowResistance) continue;
        const QString question = ui::loadText(kLowValueQuestion).replace(QStringLiteral("%d"), QString::number(k + 1));
        if (ui::showFrameworkMessage(question, platform::kButtonsYesNo | ui::kIconQuestion) != platform::kButtonYes)
            keep = false;
    }
    return keep;
}

void CCompositeRsiDlg::onOK() {
    if (!updateData(true)) return;
    // The fourth share has to be settled before the result is computed, as updateData reads only
    // the first three.
    showRemainder();
    m_fResult = compute();
    if (!confirmSections()) return;
    endDialog(ui::kIdOk);
    writeComponent();
}

// With a default of 3.5, a first share of 100 at 3.505 clears the flag, while 3.6, or a share of
// 90, sets it. Sections and result are stored in both cases, but the next opening loads the
// sections only if the flag is set.
void CCompositeRsiDlg::writeComponent() const {
    const CompositeComponent& c = *component();
    const bool composite = sections_.share[0] != 100 ||
                           std::fabs(sections_.resistance[0] - QEM001.QemRel(c.defaultElement)) > kDefaultTolerance;
    QEM001.QemRelFlg(c.valueElement) = composite ? 1 : 0;
    for (std::size_t k = 0; k < 4; ++k) {
        QEM001.QemRel(c.tableElement + int32_t(k)) = float(sections_.share[k]);
        QEM001.QemRel(c.tableElement + 4 + int32_t(k)) = sections_.resistance[k];
    }
    QEM001.QemRel(c.valueElement) = m_fResult;
}

}  // namespace ovt::lumiva
