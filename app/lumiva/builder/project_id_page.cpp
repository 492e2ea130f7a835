/*
 * Moves the project's identification between the core's shared records and the page. Opening the
 * page reads the records into members and the members into the controls; leaving it reads the
 * controls back and has the core check the date; the commit writes the members to the records. In
 * between, handlers on the edits strip double quotes, shorten names and file ids, and format
 * postal codes. quiet_ is raised while code sets the controls, so that this is not taken for
 * typing or for picking a province. A province nobody picked follows the house's region.
 */
#include "app/lumiva/builder/project_id_page.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/lumiva/builder/justifications_dlg.h"
#include "app/lumiva/builder/model_units.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/page_ranges.h"
#include "platform/message_box.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

using namespace project;

namespace {

constexpr int kApplicationList = 547, kEditionApplicationList = 548, kOwnershipList = 44, kVermiculiteList = 52;
constexpr int32_t kFirstEditionWithNewHouses = ranges::ProjectIdForm::firstEditionWithNewHouses;
constexpr int32_t kEntryDateRead = 1, kEntryDateStore = 2;
constexpr std::size_t kDateText = 10, kDateBuffer = 1024;
// The page takes up to 32 characters for the file id, but the commit keeps ten.
constexpr std::size_t kFileIdKept = 10;
// Counts the whole "Last, First" line, with its comma and blank.
constexpr std::size_t kLongestName = 30;
constexpr int kTolvarApplication = 1;  // the second entry: the file id is cut while typing

// The edits whose texts refuse the double quote; the names have a rule of their own.
constexpr int kQuotedEdits[] = {kFileId, kEntryDate, kEnteredBy, kAddress, kCity, kPreviousFileId,
                                kPhone, kMailAddress, kMailCity, kBuilder, kPostalCode, kMailPostalCode};

std::string field(std::string_view text, std::size_t width) { return fieldText(text.substr(0, width)); }

// The width defaults to the target's full size, so a text is fitted to the record field and not to
// the page's own limit.
template <std::size_t N>
void store(Chars<N>& target, const std::string& text, std::size_t width = N) {
    storeText(target.data(), int(width), text);
}

std::string trimLeft(const std::string& s) {
    const std::size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

// "Last, First"; a client without a name keeps an empty name, which the
// reports leave blank rather than print a lone comma.
std::string joinedName(const std::string& last, const std::string& first) {
    return last.empty() && first.empty() ? std::string() : last + ", " + first;
}

// An empty first name becomes a lone ".", so the joined name keeps its two parts.
std::string initial(const std::string& first) { return first.empty() ? std::string(".") : first.substr(0, 1) + "."; }

void twoBeeps() {
    ui::Dialog::beep();
    ui::Dialog::beep();
}

}  // namespace

// A comma decides first: "Smith, Ann" gives last "Smith", first "Ann". Without one the line splits
// at its first blank, so "Ann Mary Smith" gives first "Ann", last "Mary Smith". A single word
// becomes the first name, and an empty line leaves both empty.
ClientName splitClientName(const std::string& line) {
    ClientName name;
    if (const std::size_t comma = line.find(','); comma != std::string::npos) {
        name.last = line.substr(0, comma);
        name.first = trimLeft(line.substr(comma + 1));
        name.hadComma = true;
    } else if (const std::size_t blank = line.find(' '); blank != std::string::npos) {
        name.first = line.substr(0, blank);
        name.last = trimLeft(line.substr(blank + 1));
    } else {
        name.first = line;
    }
    return name;
}

// Returns the code in capitals, with a blank put in fourth place when the length is 6 or 7;
// `valid` tells whether the result has the pattern letter, digit, letter, blank, digit, letter,
// digit. "k1a0b1" becomes "K1A 0B1" and is valid. A code of any other length comes back in
// capitals only, and invalid.
std::string formatPostalCode(const std::string& code, bool& valid) {
    std::string text = code;
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    valid = false;
    if (text.size() != 6 && text.size() != 7) return text;
    if (text[3] != ' ') text.insert(3, 1, ' ');
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length is tested again because the insertion may have changed it or not: "K1A-0B1" has
    // grown to eight characters, and "K1A 0B" has stayed at six. Both fail here.
    valid = text.size() == 7 && letter(text[0]) && digit(text[1]) && letter(text[2]) && digit(text[4]) &&
            letter(text[5]) && digit(text[6]);
    return text;
}

// Takes out one quote at a time; the result tells the caller whether there was one.
bool removeFirstQuote(std::string& text) {
    const std::size_t at = text.find('"');
    if (at == std::string::npos) return false;
    text.erase(at, 1);
    return true;
}

CQFileID::CQFileID() : ui::PropertyPage(kProjectIdTemplate, shell::dialogSlot("CQFileID")) {}

void CQFileID::show() {
    const QScopedValueRollback hush(quiet_, true);
    updateData(false);
}

void CQFileID::fillProvinces(int id) {
    auto* combo = controlAs<QComboBox>(id);
    combo->clear();
    const bool french = shell::AppLanguage() == shell::kFrench;
    // The count comes from the core's data, so it is held within the number of name slots before
    // it serves as an index. Regions count from 1 and combo entries from 0, hence the +1 and -1
    // wherever a province is stored or read.
    const int regions = std::clamp<int>(DIRWTH.NUMREG, 0, int(regionSlots));
    for (int r = 1; r <= regions; ++r)
        combo->addItem(QString::fromStdString(fieldText((french ? DIRWTHC.REGNMF(r) : DIRWTHC.REGNAM(r)).view())));
}

bool CQFileID::onInitDialog() {
    const QScopedValueRollback hush(quiet_, true);
    fillProvinces(kProvince);
    fillProvinces(kMailProvince);
    std::vector<char> date(kDateBuffer, ' ');
    int32_t status = -1;
    coreSeam().entryDate(kEntryDateRead, status, date.data());
    // If the core cannot give the date, the member stays as it was and the page still opens.
    if (status == 0) entryDate_ = fieldText(std::string_view(date.data(), kDateText));
    builder_ = field(QEM005.BldrName.view(), 32);
    projectCode_ = field(QEM005.PrjCod10.view(), 10);
    fileId_ = field(RAWCHR.FileID.view(), 32);
    previousFileId_ = field(RAWCHR.PreviousFileID.view(), 32);
    enteredBy_ = field(RAWCHR.BLDNAM().view(), 30);
    const ClientName name = splitClientName(field(RAWCHR.HseId0(1).view(), kLongestName));
    // A name not yet in the "Last, First" form is rewritten so at the commit.
    if (!name.hadComma) DEVICE.CALDON = 1;
    firstName_ = name.first;
    lastName_ = name.last;
    address_ = field(RAWCHR.HseId0(2).view(), 30);
    city_ = field(RAWCHR.CLTCTY.view(), 20);
    clientRegion_ = field(RAWCHR.CLTPRV.view(), 20);
    postalCode_ = field(RAWCHR.CLTPC.view(), 10);
    phone_ = field(RAWCHR.CLTPHN.view(), 12);
    mailAddress_ = field(RAWCHR.MALADR().view(), 30);
    mailCity_ = field(RAWCHR.MALCTY.view(), 20);
    mailRegion_ = field(RAWCHR.MALPRV.view(), 20);
    mailPostalCode_ = field(RAWCHR.MALPC.view(), 10);
    for (std::size_t k = 0; k < 4; ++k) info_[k] = field(QEM002.QemInfo(k + 1).view(), 64);
    info_[4] = field(QEM005.QemInfo5.view(), 64);
    info_[5] = field(QEM005.QemInfo6.view(), 64);
    shell::FillComboFromCoreList(DEVICE.IODFLT(17) >= kFirstEditionWithNewHouses ? kEditionApplicationList
                                                                                  : kApplicationList,
                                 controlAs<QComboBox>(kApplication));
    // The model counts applications from 1, the combo from 0. A stored 5 is the exception: it
    // shows as index 2, which the commit writes back as 3.
    application_ = QEM001.QemOpt(165) == 5 ? 2 : QEM001.QemOpt(165) - 1;
    const auto held = [](int32_t stored) { return stored >= 1 && stored <= DIRWTH.NUMREG; };
    // Only a stored number within the region list counts as the user's pick. With 0, or a number
    // above the list, the province is replaced by the house's region in followHouseRegion below.
    provincePicked_ = held(QEM001.QemOpt(149));
    mailProvincePicked_ = held(QEM001.QemOpt(150));
    province_ = QEM001.QemOpt(149) - 1;
    mailProvince_ = QEM001.QemOpt(150) - 1;
    followHouseRegion();
    taxRoll_ = field(QEM005.TaxRoll.view(), 32);
    shell::FillComboFromCoreList(kOwnershipList, controlAs<QComboBox>(kOwnership));
    ownership_ = QEM001.QemOpt(153) - 1;
    shell::FillComboFromCoreList(kVermiculiteList, controlAs<QComboBox>(kVermiculite));
    vermiculite_ = QEM001.QemOpt(161);
    // The combos must be filled by now, as the exchange selects their entries by index. The
    // handlers are attached after it, so this first display does not run them.
    updateData(false);

    for (const int id : kQuotedEdits) {
        on(ui::ControlEvent::FocusLoss, id, [this, id] {
            // A refused quote has already shown its message and taken the focus back, so the
            // postal code check waits for the next time the field is left.
            if (!checkQuote(id)) return;
            if (id == kPostalCode || id == kMailPostalCode) validatePostalCode(id);
        });
        on(ui::ControlEvent::TextChange, id, [this, id] {
            if (quiet_) return;
            removeQuoteWhileTyping(id);
            if (id == kFileId) onFileIdTyped();
        });
    }
    for (const int id : {kFirstName, kLastName}) {
        // Both names are checked whichever was left, but the && stops at the first quote found, so
        // one focus loss gives at most one message.
        on(ui::ControlEvent::FocusLoss, id, [this] { checkQuote(kLastName) && checkQuote(kFirstName); });
        on(ui::ControlEvent::TextChange, id, [this] {
            if (!quiet_) onNamesTyped();
        });
    }
    // Once set by the user the flag stays set; a selection made by code under quiet_ leaves it as
    // it was.
    on(ui::ControlEvent::SelectionChange, kProvince, [this] { provincePicked_ = provincePicked_ || !quiet_; });
    on(ui::ControlEvent::SelectionChange, kMailProvince,
       [this] { mailProvincePicked_ = mailProvincePicked_ || !quiet_; });
    on(ui::ControlEvent::Click, kSameAsAbove, [this] { onSameAsAbove(); });
    on(ui::ControlEvent::Click, kJustifications, [this] { onJustifications(); });
    return true;
}

void CQFileID::doDataExchange(ui::DataExchange& dx) {
    // Exchange comes first and the length check after it, so on reading from the controls the
    // check sees the text just typed.
    const auto text = [&dx](int id, std::string& value, int limit) {
        shell::DDX_TextLang(dx, id, value);
        shell::DDV_MaxCharsLang(dx, value, limit);
    };
    text(kFileId, fileId_, 32);
    text(kPreviousFileId, previousFileId_, 32);
    text(kEntryDate, entryDate_, 10);
    text(kEnteredBy, enteredBy_, 30);
    ui::exchangeComboIndex(dx, kApplication, application_);
    text(kBuilder, builder_, 32);
    text(kTaxRoll, taxRoll_, 32);
    ui::exchangeComboIndex(dx, kOwnership, ownership_);
    // Two names of 26 characters would join to 54, well over the 30 kept; onNamesTyped and
    // onPageOK shorten the first name for that case.
    text(kFirstName, firstName_, 26);
    text(kLastName, lastName_, 26);
    text(kAddress, address_, 30);
    text(kCity, city_, 20);
    ui::exchangeComboIndex(dx, kProvince, province_);
    text(kPostalCode, postalCode_, 10);
    text(kPhone, phone_, 12);
    text(kMailAddress, mailAddress_, 30);
    text(kMailCity, mailCity_, 20);
    ui::exchangeComboIndex(dx, kMailProvince, mailProvince_);
    text(kMailPostalCode, mailPostalCode_, 10);
    for (std::size_t k = 0; k < info_.size(); ++k) text(kInfoLines[k], info_[k], 64);
    ui::exchangeComboIndex(dx, kVermiculite, vermiculite_);
}

// Main Selectors may have moved the house since the page was last shown.
void CQFileID::followHouseRegion() {
    const int region = QEM001.QemOpt(1) - 1;
    if (!provincePicked_) province_ = region;
    if (!mailProvincePicked_) mailProvince_ = region;
    const QScopedValueRollback hush(quiet_, true);
    // Before the controls exist only the members change. Afterwards the combos must change with
    // them, or the next read from the controls would bring the old province back.
    if (created()) {
        controlAs<QComboBox>(kProvince)->setCurrentIndex(province_);
        controlAs<QComboBox>(kMailProvince)->setCurrentIndex(mailProvince_);
    }
}

bool CQFileID::onSetActive() {
    followHouseRegion();
    if (runningSheetKind() == shell::kBuilderSheetKind)
        shell::tellRunningSheet(this, shell::kBuilderSheetKind, true, false);
    return true;
}

bool CQFileID::onKillActive() {
    // A value that fails its check keeps the user on the page.
    if (!updateData(true)) return false;
    // The core gets a blank-filled buffer with at most ten characters of date at its start, so a
    // shorter date arrives padded with blanks.
    std::vector<char> date(kDateBuffer, ' ');
    std::copy_n(entryDate_.begin(), std::min(entryDate_.size(), kDateText), date.begin());
    int32_t status = 0;
    coreSeam().entryDate(kEntryDateStore, status, date.data());
    if (status != 0) return false;
    std::string check(date.begin(), date.begin() + kDateText);
    std::copy_n(projectCode_.begin(), std::min(projectCode_.size(), kDateText), check.begin());
    coreSeam().checkDateString(check.c_str(), status);
    return status == 0;
}

void CQFileID::onPageOK() {
    // Brings unpicked provinces up to date first, because the region names below are taken from
    // the selected entries.
    followHouseRegion();
    const QComboBox* provinces = controlAs<QComboBox>(kProvince);
    const QComboBox* mailProvinces = controlAs<QComboBox>(kMailProvince);
    // The name is stored as the combo shows it, in its language; with no selection (-1) it is
    // stored empty.
    clientRegion_ = province_ >= 0 ? provinces->itemText(province_).toStdString() : std::string();
    mailRegion_ = mailProvince_ >= 0 ? mailProvinces->itemText(mailProvince_).toStdString() : std::string();
    Qem001Record& m = QEM001;
    m.QemOpt(165) = application_ + 1;
    // A province only looked at stays unpicked (0), so that it goes on
    // following the house's region when a later Build House moves it.
    m.QemOpt(149) = provincePicked_ ? province_ + 1 : 0;
    m.QemOpt(150) = mailProvincePicked_ ? mailProvince_ + 1 : 0;
    // A number beyond the region list falls back to the house's own region.
    for (const std::size_t k : {std::size_t(149), std::size_t(150)})
        if (m.QemOpt(k) > DIRWTH.NUMREG) m.QemOpt(k) = m.QemOpt(1).get();
    store(QEM005.BldrName, builder_);
    store(QEM005.PrjCod10, projectCode_);
    store(RAWCHR.PreviousFileID, previousFileId_);
    // Here the cut to ten applies to any application, and with a message; onFileIdTyped cuts
    // during typing for one application only. Twelve characters typed under another one lose their
    // last two here.
    if (fileId_.size() > kFileIdKept) {
        beep();
        ui::showFrameworkMessage(ui::loadText(kFileIdTooLongString), platform::kButtonsOk);
        fileId_.resize(kFileIdKept);
    }
    store(RAWCHR.FileID, fileId_);
    store(RAWCHR.BLDNAM(), enteredBy_);
    firstName_ = trimLeft(firstName_);
    std::string name = joinedName(lastName_, firstName_);
    // Exactly 30 is already too long here, while onNamesTyped lets it pass. A last name of 20
    // letters and a first name of 8 make 20 + 2 + 8 = 30, so the first name shrinks to its initial
    // and the line to 24; show() then puts the shorter name on the page.
    if (name.size() >= kLongestName) {
        firstName_ = initial(firstName_);
        name = joinedName(lastName_, firstName_);
        show();
    }
    store(RAWCHR.HseId0(1), name);
    store(RAWCHR.HseId0(2), address_);
    store(RAWCHR.CLTCTY, city_);
    store(RAWCHR.CLTPRV, clientRegion_);
    store(RAWCHR.CLTPHN, phone_);
    store(RAWCHR.CLTPC, postalCode_);
    store(RAWCHR.MALADR(), mailAddress_);
    store(RAWCHR.MALCTY, mailCity_);
    store(RAWCHR.MALPRV, mailRegion_);
    store(RAWCHR.MALPC, mailPostalCode_);
    for (std::size_t k = 0; k < 4; ++k) store(QEM002.QemInfo(k + 1), info_[k]);
    store(QEM005.TaxRoll, taxRoll_);
    m.QemOpt(153) = ownership_ + 1;
    store(QEM005.QemInfo5, info_[4]);
    store(QEM005.QemInfo6, info_[5]);
    m.QemOpt(161) = vermiculite_;
}

// True means there was no quote and the caller may go on. Otherwise the user gets a message and
// the focus back in the field, and the text is put back without its first quote.
bool CQFileID::checkQuote(int id) {
    std::string text = controlText(id).toStdString();
    if (!removeFirstQuote(text)) return true;
    beep();
    ui::showFrameworkMessage(ui::loadText(kQuotationMarkString), platform::kButtonsOk);
    if (QWidget* edit = control(id)) edit->setFocus();
    {
        const QScopedValueRollback hush(quiet_, true);
        setControlText(id, QString::fromStdString(text));
    }
    // The control was changed quietly, so the members are read again to match it.
    updateData(true);
    return false;
}

void CQFileID::removeQuoteWhileTyping(int id) {
    std::string text = controlText(id).toStdString();
    if (!removeFirstQuote(text)) return;
    // Setting the text raises TextChange again; the flag keeps that from coming back into this
    // handler.
    const QScopedValueRollback hush(quiet_, true);
    setControlText(id, QString::fromStdString(text));
    twoBeeps();
}

void CQFileID::onNamesTyped() {
    removeQuoteWhileTyping(kFirstName);
    removeQuoteWhileTyping(kLastName);
    {
        const QScopedValueRollback hush(quiet_, true);
        updateData(true);
    }
    // Only the control gets the initial; firstName_ keeps the longer text until the next read from
    // the controls.
    if (joinedName(lastName_, firstName_).size() > kLongestName) {
        const QScopedValueRollback hush(quiet_, true);
        setControlText(kFirstName, QString::fromStdString(initial(firstName_)));
    }
}

void CQFileID::onFileIdTyped() {
    // application_ holds the choice as of the last exchange with the controls, not the combo's
    // current entry.
    if (application_ != kTolvarApplication) return;
    const QString text = controlText(kFileId);
    if (text.size() <= int(kFileIdKept)) return;
    twoBeeps();
    const QScopedValueRollback hush(quiet_, true);
    setControlText(kFileId, text.left(int(kFileIdKept)));
}

// Any id other than the client's postal code yields the mailing one, so only those two ids may be
// passed.
std::string& CQFileID::textOf(int id) { return id == kPostalCode ? postalCode_ : mailPostalCode_; }

void CQFileID::validatePostalCode(int id) {
    if (!updateData(true)) return;
    const int province = id == kPostalCode ? province_ : mailProvince_;
    // Addresses outside the regions may have codes of another form, so theirs are neither
    // rewritten nor checked.
    if (province == kOutsideRegion) return;
    bool valid = false;
    textOf(id) = formatPostalCode(textOf(id), valid);
    // Shown even when invalid, so that the message appears over the code as it was tidied, which
    // the user can then correct.
    show();
    if (!valid) ui::showFrameworkMessage(ui::loadText(kPostalCodeString), platform::kButtonsOk);
}

void CQFileID::onSameAsAbove() {
    // Reads what was typed last, so that the copy does not take older member values.
    updateData(true);
    mailCity_ = city_;
    mailPostalCode_ = postalCode_;
    mailRegion_ = clientRegion_;
    mailAddress_ = address_;
    mailProvince_ = province_;
    // The flag goes along with the province: if the client's province merely follows the house's
    // region, the mailing one goes on following it too.
    mailProvincePicked_ = provincePicked_;
    show();
}

void CQFileID::onJustifications() {
    updateData(true);
    // The application chosen on the page goes into the model before the dialog opens, ahead of the
    // commit that stores the other fields.
    QEM001.QemOpt(165) = application_ + 1;
    CJustificationsDlg().runModal();
}

}  // namespace ovt::lumiva
