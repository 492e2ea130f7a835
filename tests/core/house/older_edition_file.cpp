/*
 * Writes the house now held in the records to a file laid out as an older edition had it, and can
 * cut that file short at a chosen statement. writeOlderEditionFile opens the unit, has
 * OlderEditionWriter put out the numbered statements in order, closes the unit and then trims the
 * file. A statement is filled either by item functions of house, through shared(), or from bytes
 * gathered in a Layout, through own(); both advance one running offset that gives the returned
 * statement starts. Counts and switches in the records decide which statements appear, so the
 * records have to be set before the call.
 */
#include "older_edition_file.h"

#include <gtest/gtest.h>

#include <cassert>
#include <filesystem>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/house_items.h"
#include "core/house/house_statement.h"
#include "core/house/room_block.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/files/file_units.h"

namespace ovt::testing {
namespace {

using house::Statement;

constexpr int32_t kOlderEditionUnit = 43;
constexpr std::size_t kEntriesInMemory = 64;
constexpr std::size_t kFileFoundations = 6;
constexpr std::size_t kFoundationsInMemory = 24;

// The bytes of one statement as an older generation laid it out, gathered
// from record byte positions.
class Layout {
public:
    template <typename Record>
    Layout& from(const Record& record, std::size_t at, std::size_t size) {
        // The position counts bytes from 0 and the range has to lie inside the record. The bytes
        // are copied, so later changes to the record don't reach the Layout.
        assert(at + size <= sizeof(Record));
        const auto* first = reinterpret_cast<const std::byte*>(&record) + at;
        bytes_.insert(bytes_.end(), first, first + size);
        return *this;
    }
    Layout& text(std::string_view value, std::size_t width) {
        std::string padded(value.substr(0, width));
        padded.resize(width, ' ');
        return raw(padded.data(), width);
    }
    Layout& i2(int16_t value) { return raw(&value, sizeof value); }

    std::vector<std::byte>& bytes() { return bytes_; }

private:
    Layout& raw(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::byte*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
        return *this;
    }
    std::vector<std::byte> bytes_;
};

bool letterIsYes(const Chars<1>& letter) { return letter(1) == 'Y'; }

class OlderEditionWriter {
public:
    // Keeps a reference to file, which has to outlive the writer. The entry count and the presence
    // of results are read once here, so the statements of one file agree on them.
    explicit OlderEditionWriter(const OlderEditionFile& file)
        : file_(file),
          tag_(file.tag.empty() ? defaultTag(file.edition) : file.tag),
          n_(tableEntries(file.edition)),
          results_(house::resultsHeld()) {}

    StatementStarts write() {
        checkPoint(1, house::kFileVersion);
        shared(2, house::headerItems);
        components();
        checkPoint(16, file_.middleVersion);
        if (RAWDAT.WTHRF < 0) own(17, userWeather());
        equipment();
        systems();
        foundationsAndTexts();
        quickEntry();
        trailingGroup();
        EXPECT_TRUE(stream_.ok()) << "writing the older file failed with " << stream_.status();
        return starts_;
    }

private:
    bool is87x() const { return file_.edition == OlderEdition::Release87x; }

    // A statement of production items.
    template <typename Items>
    void shared(int number, Items&& items) {
        // The start is noted before the offset grows. The size is added inside the callback, after
        // the items have gone into the statement.
        starts_.emplace(number, offset_);
        stream_.move([&](Statement& s) {
            items(s);
            offset_ += s.size();
        });
    }

    // A statement laid out here; number 0 for the foundation block.
    void own(int number, Layout layout) {
        // Number 0 gets no start, so the foundation block can't be chosen as the place to cut, but
        // its bytes still count towards the starts of later statements.
        if (number > 0) starts_.emplace(number, offset_);
        std::vector<std::byte>& bytes = layout.bytes();
        stream_.move([&bytes](Statement& s) { s << std::span<std::byte>(bytes); });
        offset_ += bytes.size();
    }

    // Seven bytes, five of tag and two of version. As statement 1 it puts the start of statement 2
    // at offset 7.
    void checkPoint(int number, int16_t version) { own(number, Layout().text(tag_, 5).i2(version)); }

    // Statements 3 to 15.
    void components() {
        if (RAWDAT.GenDes(21) > 0) shared(3, house::fuelRateIdItems);
        if (RAWDAT.NCOMP(3) > 0) shared(4, house::doorLocationItems);
        if (house::hasComponents(1, 25)) shared(5, house::componentValueItems);
        // Statements 6 and 7 alternate by type instead of forming two runs: with components of
        // types 1 and 3 and a section slot for type 1 alone, the order is 6, 7, 6.
        for (int t = 1; t <= 17; ++t) {
            if (RAWDAT.NCOMP(t) <= 0) continue;
            shared(6, [t](Statement& s) { house::componentCodeItems(s, t); });
            if (CONDAT.SectSlot(t) > 0) shared(7, [t](Statement& s) { house::sectionItems(s, t); });
        }
        if (RAWDAT.NCOMP(1) > 0) own(8, ceilings());
        if (RAWDAT.NCOMP(2) + RAWDAT.NCOMP(10) > 0) own(9, wallCodes());
        if (RAWDAT.NCOMP(26) > 0) shared(10, house::slot18ComponentItems);
        if (house::hasComponents(18, 25)) shared(11, house::windowItems);
        if (CALDAT.UWNUM > 0) shared(12, house::windowCodeEntryItems);
        shared(13, house::ventilationItems);
        shared(14, house::siteItems);
        shared(15, house::hotWaterItems);
    }

    // Statements 18 to 25.
    void equipment() {
        const bool ventilator = letterIsYes(RAWCHR.HRVFLG), cooling = letterIsYes(RAWCHR.AIRCON);
        if (ventilator) shared(18, house::ventilatorItems);
        if (ventilator && results_) shared(19, house::ventilatorMonthItems);
        shared(20, house::heatingItems);
        if (results_) shared(21, house::heatingMonthItems);
        if (cooling) shared(22, house::coolingItems);
        if (cooling && results_) shared(23, house::coolingMonthItems);
        if (results_) shared(24, house::monthlyResultItems);
        if (results_ && FUELC01.FCVALID != 0) shared(25, house::fuelCostItems);
    }

    // Statements 26 to 36.
    void systems() {
        if (RAWDAT.GenDes(46) > 0) {
            // Reached only for a count above 0, so the cast can't turn a negative word into a huge
            // size. With GenDes(46) = 3 the codes are 1, 2, 3.
            std::vector<int32_t> codes(static_cast<std::size_t>(RAWDAT.GenDes(46)));
            std::iota(codes.begin(), codes.end(), 1);
            shared(26, [&codes](Statement& s) { house::userCodeItems(s, codes); });
        }
        if (RAWDAT.GenDes(47) > 0) shared(27, house::lintelItems);
        if (RAWDAT.GenDes(60) > 0) own(28, placements());
        shared(29, house::designItems65);
        if (is87x() || RAWDAT.GenDes(124) > 255) shared(30, house::designItems129);
        shared(31, house::heaterItems);
        // A local copy goes to systemTableItems, so the caller's file description stays as it was
        // given.
        I2 checkWord = file_.checkWord;
        if (RAWDAT.GenDes(84) > 0) {
            shared(32, [&checkWord](Statement& s) { house::systemTableItems(s, checkWord); });
        }
        const bool componentResults = results_ && RAWDAT.GenDes(61) > 0;
        if (componentResults && (house::hasComponents(1, 17) || RAWDAT.NCOMP(26) > 0)) {
            shared(33, house::componentResultItems);
        }
        if (componentResults) shared(34, house::monthlyLossItems);
        Chars<256> weatherDirectory = FILNAM.WDRPTH;
        shared(35, [&weatherDirectory](Statement& s) { house::weatherDirectoryItems(s, weatherDirectory); });
        shared(36, house::fuelCostFileItems);
    }

    // The foundation block and statements 37, 38.
    void foundationsAndTexts() {
        if (RAWDAT.GenDes(78) > 0) own(0, foundations());
        if (RAWDAT.GenDes(112) > 0) own(37, entryTexts());
        if (RAWDAT.GenDes(72) > 72) own(38, energyCode());
    }

    // Statements 39 to 47.
    void quickEntry() {
        // The whole group hangs on this word, statements 43 to 45 included, whatever their own
        // switches say.
        if (RAWDAT.GenDes(86) <= 0) return;
        shared(39, house::quickEntryItems);
        if (QEM001.QemOpt(109) > 128) shared(40, house::quickEntryValueItems);
        if (QEM001.QemOpt(64) > 128) shared(41, house::quickEntryOptionItems);
        if (QEM001.QemOpt(134) > 0) shared(42, house::windowTableItems);
        if (RAWDAT.GenDes(110) > 0) {
            shared(43, house::meterItems);
            for (int m = 1; m <= Meter01Record::kMeters; ++m) {
                if (METER01.MTRNRD(m) > 0) shared(44, [m](Statement& s) { house::meterReadingItems(s, m); });
            }
        }
        if (RAWDAT.GenDes(90) > 0) shared(45, house::reconciliationFileItems);
        if (QEM001.QemOpt(66) > 0) shared(46, house::caseImageItems);
        if (QEM001.QemOpt(67) > 0) shared(47, house::measureItems);
    }

    // Statements 48 to 56 and the rooms.
    void trailingGroup() {
        if (RAWDAT.GenDes(115) > 0) own(48, lintelTexts());
        if (RAWDAT.GenDes(116) > 0) own(49, foundationCodes());
        if (is87x() && RAWDAT.GenDes(138) > 0) shared(50, house::headerFoundationItems);
        // 5 + 2 + 12 + 32 = 51 bytes; the empty text stands for twelve blanks.
        own(51, Layout().text(tag_, 5).i2(file_.trailerVersion).text("", 12).from(RAWCHR, 19028, 32));
        own(52, Layout().from(RAWCHR, 19092, 32));                   // Company
        own(53, Layout().from(QEM002, 5680, 256));                   // QemInfo(1..4)
        own(54, Layout().from(RAWCHR, 19060, 32));                   // PreviousFileID
        own(55, Layout().from(QEM005, 0, 32).from(QEM005, 32, 10));  // BldrName, PrjCod10
        if (is87x()) {
            // moveBlock leaves offset_ where it was. The rooms therefore have to stay last in this
            // edition, with no start taken after them.
            if (RAWDAT.GenDes(130) > 0) stream_.moveBlock(house::RoomBufs);
        } else {
            // Goes on at byte 42, where statement 55 stopped, for another 160 bytes.
            own(56, Layout().from(QEM005, 42, 32).from(QEM005, 74, 64).from(QEM005, 138, 64));
        }
    }

    // 8: the ceiling values, then 2N reals of the table of 128 at RAWDAT
    // 8448. With N = 10 the second ten are places 65 to 74 in memory.
    Layout ceilings() const {
        Layout out;
        out.from(RAWDAT, 34560, 40).from(RAWDAT, 47226, 16);
        // For N = 10 the second run starts at byte 8448 + 4 * 64 = 8704, with a gap after the
        // first. For N = 32 it starts at place 33, and the two runs make one block of 64 reals.
        const std::size_t secondHalf = n_ == 10 ? kEntriesInMemory + 1 : n_ + 1;
        out.from(RAWDAT, 8448, 4 * n_).from(RAWDAT, 8448 + 4 * (secondHalf - 1), 4 * n_);
        return out;
    }

    // 9: codes 1 and 2 of entries 1..N of the C3(3, 64) table at RAWCHR 17912.
    Layout wallCodes() const {
        Layout out;
        for (std::size_t j = 1; j <= n_; ++j) {
            // Entries are 9 bytes apart and 6 of them are taken here; the third code goes into
            // statement 48.
            for (std::size_t i = 1; i <= 2; ++i) out.from(RAWCHR, 17912 + 3 * (i - 1) + 9 * (j - 1), 3);
        }
        return out;
    }

    // 17: the user weather file, its path in 80 characters before format
    // level 2, then the city and province.
    Layout userWeather() const {
        const std::size_t pathLength = RAWDAT.GenDes(63) < 2 ? 80 : 256;
        Layout out;
        out.from(FILNAM, 8576, pathLength).from(FILNAM, 13696, 20).from(FILNAM, 13716, 20);
        return out;
    }

    // 28: the I2(9, 64, 3) table at SUMMR1 256 for entries 1..N, then the
    // R4(3, 9, 3) table at 3960 whole.
    Layout placements() const {
        Layout out;
        for (std::size_t k = 1; k <= 3; ++k) {
            for (std::size_t j = 1; j <= n_; ++j) {
                for (std::size_t i = 1; i <= 9; ++i) {
                    // The planes stay 1152 bytes apart, 64 entries of 18 bytes, even if only ten
                    // entries are written: the first value of plane 2 is at 256 + 1152 = 1408.
                    out.from(SUMMR1, 256 + 2 * (i - 1) + 18 * (j - 1) + 1152 * (k - 1), 2);
                }
            }
        }
        out.from(SUMMR1, 3960, 324);
        return out;
    }

    // F: foundations 1..6 of the foundation tables, f fastest in each.
    static Layout foundations() {
        Layout out;
        const auto sixOf = [&out](const auto& record, std::size_t first, std::size_t size,
                                  std::size_t planes) {
            for (std::size_t k = 1; k <= planes; ++k) {
                for (std::size_t f = 1; f <= kFileFoundations; ++f) {
                    // Steps over foundations 7 to 24, which the file doesn't hold. In cFnd2,
                    // foundation 6 of the first plane is at byte 10 and the next one taken is at
                    // 48. The whole block comes to 6 * 257 = 1542 bytes.
                    out.from(record, first + size * (f - 1) + size * kFoundationsInMemory * (k - 1), size);
                }
            }
        };
        sixOf(BSMT96, 0, 4, 12);     // iFndatn
        sixOf(BSMT96, 1152, 4, 32);  // rFndatn
        sixOf(BSMT96C, 0, 2, 3);     // cFnd2
        sixOf(BSMT96C, 144, 3, 1);   // cFnd3
        sixOf(BSMT96C, 216, 5, 1);   // cFnd5
        sixOf(BSMT96C, 336, 7, 1);   // cFnd7
        sixOf(BSMT96C, 504, 30, 2);  // cFnd30
        return out;
    }

    // Columns first..first+3 of the C16(8, 2, 64) entry texts at RAWCHR
    // 19124, for entries 1..N.
    void entryTextColumns(Layout& out, std::size_t first) const {
        for (std::size_t e = 1; e <= n_; ++e) {
            for (std::size_t k = 1; k <= 2; ++k) {
                for (std::size_t l = first; l <= first + 3; ++l) {
                    // Columns are 16 bytes apart, the k planes 128 and the entries 256, so with
                    // first = 5 entry 1 begins at 19124 + 64 = 19188. Statements 37 and 48 take
                    // four columns each and together hold all eight.
                    out.from(RAWCHR, 19124 + 16 * (l - 1) + 128 * (k - 1) + 256 * (e - 1), 16);
                }
            }
        }
    }

    // 37: the foundation names of foundations 1..6 (C16(24, 5) at BSMT96C
    // 2424), entry text columns 1-4, the window texts and the lintel names
    // of entries 1..N.
    Layout entryTexts() const {
        Layout out;
        for (std::size_t k = 1; k <= 5; ++k) {
            for (std::size_t f = 1; f <= kFileFoundations; ++f) {
                out.from(BSMT96C, 2424 + 16 * (f - 1) + 384 * (k - 1), 16);
            }
        }
        entryTextColumns(out, 1);
        // The entry is the last index of both tables, so the first N entries are one unbroken run
        // and need no loop.
        out.from(RAWCHR, 35508, 256 * n_).from(RAWCHR, 51892, 16 * n_);
        return out;
    }

    // 38: the R4(3, 64) table at ECODEA 12288 for entries 1..N, then the
    // two texts of ECODEC.
    Layout energyCode() const {
        Layout out;
        for (std::size_t e = 1; e <= n_; ++e) {
            for (std::size_t i = 1; i <= 3; ++i) out.from(ECODEA, 12288 + 4 * (i - 1) + 12 * (e - 1), 4);
        }
        // The 30 bytes between the two texts, 20 to 49, aren't written.
        out.from(ECODEC, 0, 20).from(ECODEC, 50, 256);
        return out;
    }

    // 48: code 3 of the C3(3, 64) table, the I2 at RAWDAT 38874, the C16 at
    // RAWCHR 52916 and entry text columns 5-8, each for entries 1..N.
    Layout lintelTexts() const {
        Layout out;
        // Three loops instead of one, because the file holds each table on its own: N codes, then
        // N words, then N texts.
        for (std::size_t e = 1; e <= n_; ++e) out.from(RAWCHR, 17912 + 6 + 9 * (e - 1), 3);
        for (std::size_t e = 1; e <= n_; ++e) out.from(RAWDAT, 38874 + 2 * (e - 1), 2);
        for (std::size_t e = 1; e <= n_; ++e) out.from(RAWCHR, 52916 + 16 * (e - 1), 16);
        entryTextColumns(out, 5);
        return out;
    }

    // 49: cFnd10(f, k) of foundations 1..6, f fastest.
    static Layout foundationCodes() {
        Layout out;
        for (std::size_t k = 1; k <= 2; ++k) {
            for (std::size_t f = 1; f <= kFileFoundations; ++f) {
                out.from(BSMT96C, 1944 + 10 * (f - 1) + 240 * (k - 1), 10);
            }
        }
        return out;
    }

    const OlderEditionFile& file_;
    const std::string tag_;
    const std::size_t n_;
    const bool results_;
    house::HouseStream stream_{kOlderEditionUnit, house::Direction::Write};
    std::size_t offset_ = 0;
    StatementStarts starts_;
};

}  // namespace

std::string defaultTag(OlderEdition edition) {
    return edition == OlderEdition::Release87x ? "x8.75" : "2.20 ";
}

std::size_t tableEntries(OlderEdition edition) {
    // GenDes(63) also sets the path length in userWeather(), at another limit: with the value 2,
    // an early edition 2 file still has ten entries a table but already a path of 256 characters.
    return edition == OlderEdition::EarlyEdition2 && RAWDAT.GenDes(63) <= 2 ? 10 : 32;
}

StatementStarts writeOlderEditionFile(const std::string& path, const OlderEditionFile& file) {
    constexpr FileOpen kWrite{
        .status = OpenStatus::New, .form = FileForm::Binary, .access = FileAccess::ReadWrite};
    EXPECT_EQ(openUnit(kOlderEditionUnit, path, kWrite), kIoOk);
    const StatementStarts starts = OlderEditionWriter(file).write();
    // Closed before the trim, so that what was written is in the file when its length is set.
    EXPECT_EQ(closeUnit(kOlderEditionUnit), kIoOk);
    if (file.end.statement > 0) {
        const auto start = starts.find(file.end.statement);
        // A statement that the switches left out has no start; the test then fails and the file
        // stays whole.
        EXPECT_NE(start, starts.end()) << "the file holds no statement " << file.end.statement;
        // With statement 2 and keptBytes 3 the file ends at 7 + 3 = 10 bytes; keptBytes 0 ends it
        // just before the statement. A length beyond the end would make resize_file add zeros. The
        // returned starts still list the statements cut off.
        if (start != starts.end()) std::filesystem::resize_file(path, start->second + file.end.keptBytes);
    }
    return starts;
}

}  // namespace ovt::testing
