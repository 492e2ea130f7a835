// The user library of the open house kept across the load of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/house/keep_user_codes.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/rawchr.h"
#include "core/house/house_snapshot.h"

namespace ovt::testing {
namespace {

// Adding 100000 and dropping the leading 1 keeps the zeros, so 7 becomes "W00007". The code is six
// characters long for n from 0 to 99999.
std::string code(int32_t n) { return "W" + std::to_string(100000 + n).substr(1); }

class KeepUserCodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DEVICE.IODFLT(35) = 1;
        DEVICE.IODFLT(40) = 1;
        CODAT1.mUsrCod = 31;
    }
    void TearDown() override {
        saved_.restore();
        DEVICE = device_;
    }

    // Window entries numbered n, with reals n + 0.1 .. n + 0.5.
    static void setWindowEntries(char units, const std::vector<int32_t>& numbers) {
        RAWCHR.IUNITS(1) = units;
        CALDAT.UWNUM = int16_t(numbers.size());
        // Only as many places as there are numbers are written. Places beyond them keep what an
        // earlier call put there, so a merged entry has to overwrite older values.
        for (std::size_t i = 1; i <= numbers.size(); ++i) {
            const int32_t n = numbers[i - 1];
            RAWCHR.WCdNam(i).assign("Window " + std::to_string(n));
            CALDATC.UWCOD(i).assign(code(n));
            CALDAT.UWTYP(i) = int16_t(n);
            for (std::size_t k = 1; k <= 5; ++k) CALDAT.UWVAL(k, i) = float(n) + 0.1f * float(k);
        }
    }

    static std::vector<std::string> windowCodes() {
        std::vector<std::string> codes;
        for (int32_t i = 1; i <= CALDAT.UWNUM; ++i)
            codes.push_back(std::string(CALDATC.UWCOD(i).view()));
        return codes;
    }

    // User codes named "Cnn" with n layers (at most 10) and lintels "Lnn".
    static void setUserCodes(const std::vector<int32_t>& codes,
                             const std::vector<int32_t>& lintels) {
        CODAT1.nUsrCod = int32_t(codes.size());
        for (std::size_t u = 1; u <= codes.size(); ++u) {
            const int32_t n = codes[u - 1];
            CODAT2.uStrCd(u).assign("C" + std::to_string(n));
            CODAT2.uCodStr(u).assign("Code " + std::to_string(n));
            CODAT1.uCodNL(u) = int16_t(1 + n % 10);
            // Layer count and values follow from n, so a copied layer can be recognised: code 3
            // gets 1 + 3 % 10 = 4 layers, and its fourth holds the integer 3 * 10 + 4 = 34 and the
            // real 3 + 0.5 * 4 = 5. The modulus holds the count between 1 and 10.
            for (int j = 1; j <= 1 + n % 10; ++j) {
                CODAT1.uCodInt(u, j, 8) = int16_t(n * 10 + j);
                CODAT1.uCodRel(u, j, 9) = float(n) + 0.5f * float(j);
                CODAT2.uCodID(u, j, 2).assign("M" + std::to_string(n));
            }
        }
        CODAT1.nUsrLin = int32_t(lintels.size());
        for (std::size_t i = 1; i <= lintels.size(); ++i) {
            const int32_t n = lintels[i - 1];
            CODAT2.uLinStr(i).assign("Lintel " + std::to_string(n));
            CODAT2.uLinID(i, 1).assign("L" + std::to_string(n));
            CODAT2.uLinID(i, 3).assign("X" + std::to_string(n));
            CODAT1.uLinInt(i, 2) = int16_t(n);
            CODAT1.uLinRel(i, 3) = float(n) / 4.0f;
        }
    }

    static std::vector<std::string> userCodes() {
        std::vector<std::string> ids;
        for (int32_t u = 1; u <= CODAT1.nUsrCod; ++u)
            ids.push_back(std::string(CODAT2.uStrCd(u).view()));
        return ids;
    }

private:
    HouseSnapshot saved_;
    // Copied when the fixture is built, which gtest does anew for each test and before SetUp, so
    // it has the switches as they were before SetUp changes them.
    DeviceRecord device_ = DEVICE;
};

std::string padded(const std::string& text, std::size_t width) {
    std::string field = text;
    field.resize(width, ' ');
    return field;
}

TEST_F(KeepUserCodesTest, MissingWindowEntriesAreAppendedAndConvertedToTheNewUnits) {
    struct Case {
        char before, after;
        float resistance, length;
    };
    for (const Case& c : {Case{'M', 'I', 5.678263f, 0.03937008f}, Case{'I', 'M', 0.1761101f, 25.4f},
                          Case{'I', 'U', 1.0f, 1.0f}, Case{'M', 'M', 1.0f, 1.0f}}) {
        setWindowEntries(c.before, {1, 2, 3});
        // KEEPUDC(-1) sets the open house's entries aside; the later call, given the number of
        // loaded window entries, merges them. Window 2 is in both lists, so the loaded one stands,
        // and 1 and 3 follow in places 3 and 4.
        KEEPUDC(-1);
        setWindowEntries(c.after, {2, 9});
        CALDAT.UWVAL(5, 3) = 7.0f;  // left by the house before
        KEEPUDC(2);
        ASSERT_EQ(windowCodes(), (std::vector<std::string>{padded(code(2), 6), padded(code(9), 6),
                                                           padded(code(1), 6), padded(code(3), 6)}))
            << c.before << c.after;
        EXPECT_EQ(std::string(RAWCHR.WCdNam(3).view()), padded("Window 1", 30));
        EXPECT_EQ(CALDAT.UWTYP(4), 3);
        // Values 1 to 3 take the resistance factor and value 4 the length factor: from M to I, 1.1
        // becomes 1.1 * 5.678263 = 6.246 and 3.4 becomes 3.4 * 0.03937008 = 0.1339.
        for (std::size_t k = 1; k <= 3; ++k)
            EXPECT_FLOAT_EQ(CALDAT.UWVAL(k, 3), (1.0f + 0.1f * float(k)) * c.resistance);
        EXPECT_FLOAT_EQ(CALDAT.UWVAL(4, 4), 3.4f * c.length);
        // Value 5 isn't carried over: window 1 was kept with 1.5 there, yet its new place must
        // hold 0, neither that nor the leftover 7.
        EXPECT_EQ(CALDAT.UWVAL(5, 3), 0.0f);
        EXPECT_FLOAT_EQ(CALDAT.UWVAL(1, 1), 2.1f);  // the loaded entry stays as read
    }
}

TEST_F(KeepUserCodesTest, AtMostTwelveWindowEntriesAreKeptAndMerged) {
    std::vector<int32_t> many;
    for (int32_t n = 1; n <= 32; ++n) many.push_back(n);
    setWindowEntries('M', many);
    KEEPUDC(-1);
    setWindowEntries('M', {40, 41, 42, 43, 44});
    KEEPUDC(5);
    // Five loaded entries leave room for seven kept ones under the limit of twelve, so windows 1
    // to 7 are added and W00007 comes last.
    ASSERT_EQ(CALDAT.UWNUM, 12);
    EXPECT_EQ(windowCodes().back(), padded(code(7), 6));
}

TEST_F(KeepUserCodesTest, MissingUserCodesAndLintelsAreAppendedWithTheirLayers) {
    setUserCodes({1, 2, 3}, {1, 2});
    KEEPUDC(-1);
    setUserCodes({2, 9}, {2, 7});
    KEEPUDC(0);
    EXPECT_EQ(userCodes(), (std::vector<std::string>{padded("C2", 10), padded("C9", 10),
                                                     padded("C1", 10), padded("C3", 10)}));
    // Code 3 lands in place 4, which neither setUserCodes call wrote, so its layers come from the
    // merge. Place 3 held code 3 and must now show code 1, whose second layer has 1 + 0.5 * 2 =
    // 2.0.
    EXPECT_EQ(CODAT1.uCodNL(4), 4);
    EXPECT_EQ(std::string(CODAT2.uCodStr(4).view()), padded("Code 3", 30));
    EXPECT_EQ(CODAT1.uCodInt(4, 4, 8), 34);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(3, 2, 9), 2.0f);
    EXPECT_EQ(std::string(CODAT2.uCodID(4, 3, 2).view()), padded("M3", 8));

    ASSERT_EQ(CODAT1.nUsrLin, 3);
    EXPECT_EQ(std::string(CODAT2.uLinStr(3).view()), padded("Lintel 1", 30));
    EXPECT_EQ(std::string(CODAT2.uLinID(3, 3).view()), padded("X1", 8));
    EXPECT_EQ(CODAT1.uLinInt(3, 2), 1);
    EXPECT_FLOAT_EQ(CODAT1.uLinRel(3, 3), 0.25f);
}

TEST_F(KeepUserCodesTest, TheTablesFillUpToTheirCapacity) {
    std::vector<int32_t> codes, loaded;
    for (int32_t n = 1; n <= 31; ++n) codes.push_back(n);
    for (int32_t n = 101; n <= 130; ++n) loaded.push_back(n);
    setUserCodes(codes, {1, 2, 3, 4, 5, 6, 7, 8});
    KEEPUDC(-1);
    setUserCodes(loaded, {11, 12, 13, 14, 15, 16});
    KEEPUDC(0);
    // Thirty loaded codes leave one place of 31, taken by C1; six loaded lintels leave two of
    // eight, taken by L1 and L2.
    EXPECT_EQ(CODAT1.nUsrCod, 31);
    EXPECT_EQ(userCodes().back(), padded("C1", 10));
    EXPECT_EQ(CODAT1.nUsrLin, 8);
    EXPECT_EQ(std::string(CODAT2.uLinID(8, 1).view()), padded("L2", 8));
}

TEST_F(KeepUserCodesTest, EachSwitchMergesOnlyItsOwnPart) {
    setWindowEntries('M', {1});
    setUserCodes({1}, {1});
    KEEPUDC(-1);
    // The library is set aside once and then merged into several loads, so a merge must leave the
    // kept copy intact. Windows are merged only in the second pass, after one with their switch
    // off.
    for (const auto& [windows, codes] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
        DEVICE.IODFLT(35) = windows;
        DEVICE.IODFLT(40) = codes;
        setWindowEntries('M', {5});
        setUserCodes({5}, {5});
        KEEPUDC(1);
        EXPECT_EQ(CALDAT.UWNUM, windows == 1 ? 2 : 1);
        EXPECT_EQ(CODAT1.nUsrCod, codes == 1 ? 2 : 1);
        EXPECT_EQ(CODAT1.nUsrLin, codes == 1 ? 2 : 1);
    }
}

}  // namespace
}  // namespace ovt::testing
