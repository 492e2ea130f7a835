#include "house_file_support.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <span>
#include <string_view>
#include <utility>

#include "core/house/house_file_writer.h"
#include "core/house/house_load.h"
#include "core/house/house_file_format.h"
#include "core/house/version_dispatch.h"
#include "core/cases/memtran.h"
#include "core/quickentry/model_code_holds.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/meter_limits.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/dates/julian_day.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt::testing {
namespace {

template <typename T>
std::pair<const char*, std::span<std::byte>> named(const char* name, T& record) {
    return {name, std::as_writable_bytes(std::span<T, 1>(&record, 1))};
}

std::vector<std::pair<const char*, std::span<std::byte>>> carriedRecords() {
    return {named("RAWDAT", RAWDAT),     named("RAWCHR", RAWCHR),   named("BSMT96", BSMT96),
            named("BSMT96C", BSMT96C),   named("CODAT1", CODAT1),   named("CODAT2", CODAT2),
            named("JUSTIFYDLG", JUSTIFYDLG), named("CALDAT", CALDAT), named("CALDATC", CALDATC),
            named("HRVDAT", HRVDAT),     named("HEATPM", HEATPM),   named("COOLCM", COOLCM),
            named("SUMMR1", SUMMR1),     named("PARM", PARM),       named("FUELC01", FUELC01),
            named("FUELC02", FUELC02),   named("FRSelID", FRSelID), named("QEM001", QEM001),
            named("QEM002", QEM002),     named("QEM005", QEM005),   named("METER01", METER01),
            named("METER02", METER02),   named("MCP002", MCP002),   named("ECODAT", ECODAT),
            named("ECODEA", ECODEA),     named("ECODEC", ECODEC),   named("RETSCR", RETSCR),
            named("ROOMDAT", ROOMDAT),   named("ROOMDATC", ROOMDATC)};
}

constexpr FileOpen kReadHouse{
    .status = OpenStatus::Old, .form = FileForm::Binary, .access = FileAccess::Read};
constexpr FileOpen kWriteHouse{.status = OpenStatus::Unknown, .form = FileForm::Binary,
                               .access = FileAccess::ReadWrite};

void setComponentCounts() {
    std::fill(RAWDAT.NCOMP.begin(), RAWDAT.NCOMP.end(), I2(0));
    // Ceilings, main walls, a door, an exposed floor, types with and
    // without section rows, two window groups, and type 26.
    const std::pair<int, int16_t> counts[] = {{1, 2}, {2, 3}, {3, 1}, {4, 1}, {6, 2}, {10, 1},
                                              {12, 1}, {17, 1}, {18, 2}, {20, 1}, {26, 2}};
    for (const auto& [type, count] : counts) RAWDAT.NCOMP(type) = count;
}

// The construction codes of the components counted: random characters of
// the code alphabet, which a reader takes (a library code holding another
// byte is refused).
void setLibraryCodes(std::mt19937& random) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    for (int slot = 1; slot <= int(codeSlots); ++slot) {
        const int type = slot == int(codeSlots) ? 26 : slot;
        for (int j = 1; j <= RAWDAT.NCOMP(type); ++j) {
            for (char& c : RAWCHR.CmpCod(slot, j).c) c = alphabet[random() % alphabet.size()];
        }
    }
}

void setUserCodesAndLintels() {
    CODAT1.nUsrCod = 3;
    for (int u = 1; u <= 31; ++u) CODAT1.uCodNL(u) = static_cast<int16_t>(u <= 3 ? u + 1 : 0);
    CODAT1.nUsrLin = 2;
    for (int i = 1; i <= 8; ++i) CODAT1.uLinInt(i, 1) = static_cast<int16_t>(i <= 2 ? i : 0);
    CODAT2.uLinCod(1).assign("LINTEL-A");
    CODAT2.uLinCod(2).assign("LINTEL-B");
}

void setRooms() {
    ROOMDAT.NROOM = 2;
    for (int r = 1; r <= 2; ++r) {
        for (int t = 1; t <= 26; ++t) ROOMDAT.NROOMC(r, t) = 0;
    }
    const std::pair<int, int> room1[] = {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {18, 2}, {21, 1}};
    for (const auto& [type, count] : room1) ROOMDAT.NROOMC(1, type) = count;
    ROOMDAT.NROOMC(2, 2) = 1;
}

// Brings the model's values, choices and codes into what the house
// builder's forms take (a reader refuses others), keeping those already
// there. The listed choices come first: the units among them decide the
// ranges of the values.
void holdToForms() {
    for (const qem::OptionRange& r : qem::kOptionRanges) {
        if (QEM001.QemOpt(r.element) < r.low || QEM001.QemOpt(r.element) > r.high) QEM001.QemOpt(r.element) = r.fallback;
    }
    for (const qem::ModelHolds& holds : {qem::formHolds(), qem::measureHolds()}) {
        for (const qem::HeldValue& v : holds.values()) {
            if (!v.range.holds(*v.value)) *v.value = v.range.low + (v.range.high - v.range.low) / 3.0f;
        }
        for (const qem::HeldChoice& c : holds.choices()) {
            if (*c.value < c.low || *c.value > c.high) *c.value = c.low;
        }
    }
    for (const int32_t n : qem::kModelConstructionCodes) {
        if (!qem::codeFieldHolds(QEM002.QemCod(n).view())) QEM002.QemCod(n).assign("0000000000");
    }
}

// The working model and both case images held to the forms.
void holdModelAndImagesToForms() {
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    const Qem005Record texts = QEM005;
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    holdToForms();
    MEMTRAN(MEMTRAN_SAVBASE, ignored);
    MEMTRAN(MEMTRAN_GETUPG, ignored);
    holdToForms();
    MEMTRAN(MEMTRAN_SAVUPG, ignored);
    QEM001 = model;
    QEM002 = codes;
    QEM005 = texts;
    holdToForms();
}

void setQuickEntry() {
    // Choices in the lists the house builder offers: a reader refuses others.
    for (const qem::OptionRange& r : qem::kOptionRanges) QEM001.QemOpt(r.element) = r.fallback;
    QEM001.QemOpt(4) = 1;    // a detached house: no shared-wall length to fill in
    QEM001.QemOpt(66) = 1;   // case images kept
    QEM001.QemOpt(67) = 1;   // measures kept
    QEM001.QemOpt(80) = 1;
    QEM001.QemOpt(149) = 2;  // client and mailing regions already valid
    QEM001.QemOpt(150) = 3;
    QEM001.QemOpt(154) = 2;
    QEM001.QemOpt(165) = 2;
    // Ceilings the load's ceiling check accepts as they are: flat and
    // sloped with a roof type each, and the floors choice entered.
    QEM001.QemOpt(27) = 2;
    QEM001.QemOpt(15) = 2;
    QEM001.QemOpt(39) = 2;
    QEM001.QemOpt(135) = 4;
    // A rectangular metric footprint whose area and perimeter give back its
    // width and depth exactly: 8 x 10 m, 80 m2, 36 m.
    QEM001.QemOpt(5) = 1;
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(7) = 1;
    QEM001.QemRel(1) = 8.0f;
    QEM001.QemRel(2) = 10.0f;
    QEM001.QemRel(92) = 80.0f;
    QEM001.QemRel(93) = 36.0f;
    holdModelAndImagesToForms();
    METER01.MTRNRD(1) = 3;
    METER01.MTRNRD(2) = 0;
    METER01.MTRNRD(3) = 2;
    METER01.MTRNRD(4) = 0;
    METER01.MTRNRD(5) = 0;
    // Meters the utility data forms take: a reader refuses others.
    for (int m = 1; m <= Meter01Record::kMeters; ++m) {
        METER01.MTRFUL(m) = m;
        METER01.MTRUNT(m) = 1 + m;
        METER01.MTRTYP(m) = 1 + m % kMeterTypes;
        for (int r = 1; r <= Meter01Record::kReadings; ++r) {
            METER01.MTRVAL(m, r) = float(100 * r + m);
            int32_t year = 2019, month = 1 + r % 12, day = m;
            int32_t date = 0;
            JGDATE(1, date, year, month, day);
            METER01.MTRDTE(m, r) = date;
        }
    }
}

}  // namespace

CarriedRecords CarriedRecords::now() {
    CarriedRecords copy;
    for (const auto& [name, bytes] : carriedRecords()) copy.bytes.emplace_back(bytes.begin(), bytes.end());
    return copy;
}

std::vector<std::string> differences(const CarriedRecords& expected, const CarriedRecords& actual) {
    std::vector<std::string> found;
    const auto records = carriedRecords();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto& a = expected.bytes[k];
        const auto& b = actual.bytes[k];
        const auto at = std::mismatch(a.begin(), a.end(), b.begin());
        if (at.first != a.end()) {
            found.push_back(std::string(records[k].first) + " byte " + std::to_string(at.first - a.begin()));
        }
    }
    return found;
}

void HouseFileTest::SetUp() {
    HouseTest::SetUp();
    savedMcp002_ = MCP002;
    std::filesystem::create_directories(home / "Houses");
    DEVICE.IODFLT(13) = 0;
    DEVICE.IODFLT(23) = kPlainHost;
    DEVICE.IODFLT(25) = 0;
    NEWHSE();
}

void HouseFileTest::TearDown() {
    closeUnit(kHouseFileUnit);
    MCP002 = savedMcp002_;
    HouseTest::TearDown();
}

int32_t HouseFileTest::save(const std::string& name) { return onUnit(name, kWriteHouse, house::OutBufs); }

int32_t HouseFileTest::read(const std::string& name) {
    return onUnit(name, kReadHouse, [](int32_t unit, int32_t& status) {
        house::HouseRead read;
        house::InBufs(unit, status, read);
    });
}

int32_t HouseFileTest::load(const std::string& name) {
    return onUnit(name, kReadHouse, [](int32_t unit, int32_t& status) {
        house::HouseRead read;
        house::loadHouseFile(unit, status, read);
    });
}

int32_t HouseFileTest::onUnit(const std::string& name, const FileOpen& how,
                              void (*routine)(int32_t, int32_t&)) {
    EXPECT_EQ(openUnit(kHouseFileUnit, pathOf("Houses/" + name), how), kIoOk);
    int32_t status = -99;
    routine(kHouseFileUnit, status);
    closeUnit(kHouseFileUnit);
    return status;
}

bool HouseFileTest::shown(const std::string& words) const {
    return std::any_of(boxes.shown().begin(), boxes.shown().end(),
                       [&words](const ShownBox& box) { return box.text.find(words) != std::string::npos; });
}

bool HouseFileTest::routed(const std::string& line) const {
    return routedLines().find(std::string(trimmed(line))) != std::string::npos;
}

void HouseFileTest::fillEveryStatement() {
    // Bytes below 0x7F: no four of them read as a real make a NaN or an
    // infinity (its exponent would need the seven low bits of one byte set),
    // which a reader refuses.
    constexpr unsigned kBytesBelow = 0x7F;
    std::mt19937 random(1967);
    for (const auto& [name, bytes] : carriedRecords()) {
        for (std::byte& b : bytes) b = static_cast<std::byte>(random() % kBytesBelow);
    }
    DEVICE.IODFLT(23) = kInteractiveProgram;
    DEVICE.IODFLT(42) = 0;

    setComponentCounts();
    setLibraryCodes(random);
    const std::pair<int, int16_t> words[] = {
        {4, 2}, {13, 1}, {14, 10}, {15, 2}, {16, 2}, {21, 2}, {61, 1}, {84, 1}, {85, 1},
        {86, 2}, {90, 1}, {162, 1}, {257, 1}, {258, 2}, {259, 0}, {32, 3}};
    for (const auto& [k, value] : words) RAWDAT.GenDes(k) = value;
    RAWDAT.WTHRF = -1;
    RAWDAT.ABSVL1 = 0.5f;
    // Room counts a house can have, which the reader holds.
    const int16_t rooms[] = {7, 2, 4, 3, 1, 2};
    for (std::size_t k = 1; k <= std::size(rooms); ++k) RAWDAT.roomCounts(k) = rooms[k - 1];
    RAWDAT.supplementaryHeaterSettings(1, 6) = 1;  // energy units: kWh, as the metric house
    RAWDAT.supplementaryHeaterSettings(2, 6) = 1;
    RAWCHR.IUNITS.assign("M");
    RAWCHR.HRVFLG.assign("Y");
    RAWCHR.AIRCON.assign("Y");
    RAWCHR.foundationLetters.assign("0B00");
    RAWCHR.HseId0(8).assign("Eighth line");
    CALDAT.BSMTFL = 1;
    CALDAT.UWNUM = 3;
    CALDAT.EffMF = 0.5f;
    CALDAT.MASSTB = CONDAT.wallClassValues(2);
    FUELC01.FCVALID = 1;
    FUELC01.NDEV = 2;
    RETSCR.PVCNT = 2;
    for (int f = 1; f <= 24; ++f) BSMT96.iFndatn(f, 1) = 0;
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.iFndatn(2, 1) = 4;
    BSMT96.iFndatn(3, 1) = 7;
    setUserCodesAndLintels();
    setRooms();
    setQuickEntry();
    home.write("Houses/user.wth", "a user weather file");
    FILNAM.WTHPTH.assign(pathOf("Houses/user.wth"));
}

}  // namespace ovt::testing
