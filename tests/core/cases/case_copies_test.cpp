// Saving the working quick-entry case into an image and restoring it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "case_memory_fixture.h"
#include "core/cases/memtran.h"

namespace ovt::testing {
namespace {

// The imaged part of the working case, as bytes.
std::vector<unsigned char> imagedFields() {
    // The bytes are taken straight from the record's own storage, so a field must hold its data in
    // place, and floats are compared by bit pattern. A field left out here is not covered by the
    // round trip test.
    std::vector<unsigned char> out;
    // Taking the field by reference keeps its full type, so sizeof covers the whole array and not
    // just one element.
    auto add = [&out](const auto& field) {
        const auto* p = reinterpret_cast<const unsigned char*>(&field);
        out.insert(out.end(), p, p + sizeof(field));
    };
    add(QEM001.QemOpt);
    add(QEM001.QemRel);
    add(QEM001.DFLTD01);
    add(QEM001.QemOptFlg);
    add(QEM001.QemRelFlg);
    add(QEM001.WinOpt);
    add(QEM001.WinRel);
    add(QEM002.QemCod);
    add(QEM002.WinCod);
    add(QEM005.HtgModel);
    return out;
}

using CaseCopiesTest = CaseMemoryTest;

TEST_F(CaseCopiesTest, SavedCasesComeBackByteIdentical) {
    // Each slot round trip: save a filled case, overwrite the working case,
    // restore. Slot 2 is saved from a case whose shared fields slot 1 holds
    // as well, since restoring it takes those from slot 1. Whether measures
    // were chosen (QemOpt(67)) is the house's, the same in both cases.
    struct RoundTrip { const char* what; int32_t save; int32_t alsoSave; int32_t restore; };
    // An alsoSave of 0 means no second save. The upgrade row saves slot 2 first and then slot 1
    // from the same working case, so the fields a restore of slot 2 draws from slot 1 hold the
    // same values.
    const RoundTrip trips[] = {
        {"base", MEMTRAN_SAVBASE, 0, MEMTRAN_GETBASE},
        {"upgrade", MEMTRAN_SAVUPG, MEMTRAN_SAVBASE, MEMTRAN_GETUPG},
    };
    for (const RoundTrip& t : trips) {
        fillWorkingCase(1);
        QEM001.QemOpt(66) = 1;
        QEM001.QemOpt(67) = 1;
        // Taken before the save, which may itself change the working case: it raises QemOpt(77)
        // from 0 to 1. Seed 1 puts 1077 there, so that rule does not disturb this comparison.
        const std::vector<unsigned char> saved = imagedFields();
        ASSERT_EQ(runMemtran(t.save), 0);
        if (t.alsoSave != 0) runMemtran(t.alsoSave);
        fillWorkingCase(2);
        // The fill has just put 2067 here. A restore keeps the working value of this word, so
        // without setting it back to 1 the final comparison would fail on this element alone.
        QEM001.QemOpt(67) = 1;
        // Without this check, a restore that did nothing could still pass if both seeds happened
        // to give the same bytes.
        ASSERT_FALSE(imagedFields() == saved);
        EXPECT_EQ(runMemtran(t.restore), 0) << t.what;
        EXPECT_TRUE(imagedFields() == saved) << t.what;
    }
}

TEST_F(CaseCopiesTest, SaveMakesTheExposedFloorCountAtLeastOne) {
    fillWorkingCase(1);
    QEM001.QemOpt(77) = 0;
    runMemtran(MEMTRAN_SAVBASE);
    // The save corrects the working case as well as the image, so both are checked.
    EXPECT_EQ(QEM001.QemOpt(77), 1);
    EXPECT_EQ(ECODAT.CaseOpt(1, 77), 1);
    fillWorkingCase(1);
    // The refill put 1077 here and this makes it 0 again, so the 1 expected below has to come from
    // the image.
    QEM001.QemOpt(77) = 0;
    runMemtran(MEMTRAN_GETBASE);
    EXPECT_EQ(QEM001.QemOpt(77), 1) << "restoring leaves 77 as the image holds it";
}

TEST_F(CaseCopiesTest, ValuesLandAtTheBytePositionsOfTheImageLayout) {
    // The values set below differ from what seed 5 puts in the same elements, for example 123456
    // against 5005 in QemOpt(5), so a match at an offset cannot come from the fill.
    fillWorkingCase(5);
    QEM001.QemOpt(5) = 123456;
    QEM001.QemRel(9) = 7.75f;
    QEM001.QemOptFlg(12) = 77;
    QEM001.QemRelFlg(13) = 88;
    QEM002.QemCod(3).assign("ABCDEFGHIJ");
    QEM002.WinCod(2, 4).assign("XYZ123");
    QEM001.WinOpt(2, 3, 4) = 4321;
    QEM001.WinRel(3, 2, 5) = 9.5f;
    QEM001.DFLTD01(2, 3) = 3.25f;
    QEM005.HtgModel.assign("Upgrade furnace");
    runMemtran(MEMTRAN_SAVUPG);

    const auto* e = reinterpret_cast<const unsigned char*>(&ECODAT);
    // The offsets count bytes from the start of ECODAT. Copying with memcpy reads a value from any
    // such position without depending on its alignment or on the type declared there.
    auto i4 = [e](std::size_t at) { int32_t v; std::memcpy(&v, e + at, 4); return v; };
    auto r4 = [e](std::size_t at) { float v; std::memcpy(&v, e + at, 4); return v; };
    auto text = [e](std::size_t at, std::size_t n) { return std::string(reinterpret_cast<const char*>(e + at), n); };
    // Slot 2 of element i lies 4 bytes after slot 1: offset + 8(i - 1) + 4.
    EXPECT_EQ(i4(3488 + 8 * 4 + 4), 123456);
    EXPECT_EQ(r4(5536 + 8 * 8 + 4), 7.75f);
    EXPECT_EQ(i4(7968 + 8 * 11 + 4), 77);
    EXPECT_EQ(i4(10016 + 8 * 12 + 4), 88);
    // Codes are 10 bytes long and the two slots of a code lie side by side. Code 3 follows two
    // pairs, and slot 2 adds one more: 2304 + 10 * 5 = 2354.
    EXPECT_EQ(text(2304 + 10 * (2 * 2 + 1), 10), "ABCDEFGHIJ");
    // The slot varies fastest, then the first index of WinCod (1 to 4), then the second. For (2,
    // 4) that is 1 + 2 * (1 + 4 * 3) = 27 codes of 6 bytes, so byte 2944 + 162 = 3106.
    EXPECT_EQ(text(2944 + 6 * (1 + 2 * ((2 - 1) + 4 * (4 - 1))), 6), "XYZ123");
    // The steps are 2 for the first index, 8 for the second and 32 for the third, after 1 for slot
    // 2. WinOpt(2, 3, 4) is therefore 1 + 2 + 16 + 96 = 115 words in, at byte 12780.
    EXPECT_EQ(i4(12320 + 4 * (1 + 2 * 1 + 8 * 2 + 32 * 3)), 4321);
    EXPECT_EQ(r4(13600 + 4 * (1 + 2 * 2 + 8 * 1 + 32 * 4)), 9.5f);
    // DFLTD01 has three rows to a column, so (2, 3) is element 1 + 3 * 2 = 7. Doubled for the
    // slots and moved on to slot 2, it is word 15, at byte 7644.
    EXPECT_EQ(r4(7584 + 4 * (1 + 2 * (1 + 3 * 2))), 3.25f);
    EXPECT_EQ(text(3424 + 30, 15), "Upgrade furnace");
}

TEST_F(CaseCopiesTest, UpgradeAndMeasureWordsAreWrittenAcross) {
    fillWorkingCase(1);
    // A marker that the upgrade save has to replace: slot 2 is expected to hold 1 further down.
    ECODAT.CaseOpt(2, 66) = 9;
    QEM001.QemOpt(66) = 1;
    QEM001.QemOpt(67) = 5;
    runMemtran(MEMTRAN_SAVUPG);
    EXPECT_EQ(ECODAT.CaseOpt(1, 66), 1);
    EXPECT_EQ(ECODAT.CaseOpt(1, 67), 5);

    // Both words change before the base is saved, which tells them apart: 67 goes across to slot 2
    // as 6, while 66 reaches slot 1 only and slot 2 keeps its 1.
    QEM001.QemOpt(66) = 0;
    QEM001.QemOpt(67) = 6;
    runMemtran(MEMTRAN_SAVBASE);
    EXPECT_EQ(ECODAT.CaseOpt(2, 66), 1) << "saving slot 1 leaves the upgrade's 66";
    EXPECT_EQ(ECODAT.CaseOpt(2, 67), 6);
    EXPECT_EQ(ECODAT.CaseOpt(1, 66), 0);
}

// The savings calculator's Setup belongs to the house: a case made working
// keeps the working word of whether measures were chosen, set or not,
// whatever its image holds (Setup's OK sets the working word alone).
TEST_F(CaseCopiesTest, RestoringACaseKeepsTheWorkingMeasuresWord) {
    for (const int32_t chosen : {1, 0}) {
        fillWorkingCase(1);
        // Both images are given the opposite of the chosen value, so a restore that copied this
        // word from its image would be caught for 1 as well as for 0.
        QEM001.QemOpt(67) = 1 - chosen;
        runMemtran(MEMTRAN_SAVBASE);
        runMemtran(MEMTRAN_SAVUPG);
        QEM001.QemOpt(67) = chosen;
        for (const int32_t restore : {MEMTRAN_GETUPG, MEMTRAN_GETBASE}) {
            fillWorkingCase(2);
            QEM001.QemOpt(67) = chosen;
            runMemtran(restore);
            EXPECT_EQ(QEM001.QemOpt(67), chosen) << restore;
            // Subtracting 2 turns the operation into its slot, which holds only while the restore
            // operations are numbered two above the slots they read.
            EXPECT_EQ(QEM001.QemOpt(66), ECODAT.CaseOpt(restore - 2, 66)) << "the upgrade word comes from the image";
        }
    }
}

TEST_F(CaseCopiesTest, UpgradeTakesTheHousesOwnFieldsFromTheBase) {
    fillWorkingCase(1);
    runMemtran(MEMTRAN_SAVUPG);
    // The base is saved from another seed than the upgrade, so the slots differ and the source of
    // a restored value can be recognised.
    fillWorkingCase(2);
    QEM001.QemOpt(34) = 5;  // a new front orientation given to the base case only
    runMemtran(MEMTRAN_SAVBASE);
    // A third seed gives the choices and reals values that neither slot holds, such as 3007 in
    // QemOpt(7) against 2007 in the base and 1007 in the upgrade.
    fillWorkingCase(3);
    runMemtran(MEMTRAN_GETUPG);
    struct Shared { const char* what; bool fromBase; float got; float base; float upgrade; };
    const Shared cases[] = {
        {"QemOpt(34) front orientation", true, float(QEM001.QemOpt(34)), 5.0f, float(ECODAT.CaseOpt(2, 34))},
        {"QemOpt(7) foundation type", true, float(QEM001.QemOpt(7)), float(ECODAT.CaseOpt(1, 7)), float(ECODAT.CaseOpt(2, 7))},
        {"QemOpt(165)", true, float(QEM001.QemOpt(165)), float(ECODAT.CaseOpt(1, 165)), float(ECODAT.CaseOpt(2, 165))},
        {"QemRel(45) storey area", true, QEM001.QemRel(45), ECODAT.CaseRel(1, 45), ECODAT.CaseRel(2, 45)},
        {"QemRel(241) ceiling height", true, QEM001.QemRel(241), ECODAT.CaseRel(1, 241), ECODAT.CaseRel(2, 241)},
        {"QemRelFlg(176)", true, float(QEM001.QemRelFlg(176)), float(ECODAT.CaseRelFlg(1, 176)), float(ECODAT.CaseRelFlg(2, 176))},
        {"QemOpt(10) heating", false, float(QEM001.QemOpt(10)), float(ECODAT.CaseOpt(1, 10)), float(ECODAT.CaseOpt(2, 10))},
        {"QemRel(104) ceiling", false, QEM001.QemRel(104), ECODAT.CaseRel(1, 104), ECODAT.CaseRel(2, 104)},
        {"QemRelFlg(60)", false, float(QEM001.QemRelFlg(60)), float(ECODAT.CaseRelFlg(1, 60)), float(ECODAT.CaseRelFlg(2, 60))},
    };
    for (const Shared& c : cases) {
        // The flags are just 0 or 1 and follow the parity of the seed, so they differ between the
        // slots because seeds 1 and 2 were used. Two odd seeds would stop the test here.
        ASSERT_NE(c.base, c.upgrade) << c.what << ": the fixture must tell the slots apart";
        EXPECT_EQ(c.got, c.fromBase ? c.base : c.upgrade) << c.what;
    }
}

TEST_F(CaseCopiesTest, UnknownOperationsAnswer234WithTheBoxAndChangeNothing) {
    fillWorkingCase(1);
    runMemtran(MEMTRAN_SAVBASE);
    fillWorkingCase(2);
    runMemtran(MEMTRAN_SAVUPG);
    // Taken after both images are filled, so a stray copy in either direction would show as a
    // difference.
    const CaseRecords before = caseRecords();
    struct Unknown { int32_t op; std::string number; };
    // The number is shown in a field three characters wide, padded on the left. 1000 does not fit
    // and becomes three asterisks, as in a Fortran I3 field.
    const Unknown cases[] = {{0, "  0"}, {-1, " -1"}, {7, "  7"}, {11, " 11"}, {28, " 28"}, {1000, "***"}};
    for (const Unknown& c : cases) {
        const int32_t op = c.op;
        boxes.clear();
        EXPECT_EQ(runMemtran(op), kUnknownCaseOperation) << op;
        ASSERT_EQ(boxes.shown().size(), 1u) << op;
        EXPECT_NE(boxes.shown()[0].text.find(" MEMTRAN Boo call #" + c.number), std::string::npos)
            << boxes.shown()[0].text;
        EXPECT_TRUE(sameCaseRecords(before)) << op;
    }
}

}  // namespace
}  // namespace ovt::testing
