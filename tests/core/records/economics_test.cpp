/*
 * Pins elements of the two economics records to fixed byte offsets; a row pairs a label, the
 * address an accessor returns and the byte that address must have inside the record.
 */
#include "core/records/economics.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(EconomicsRecord, CaseImagesKeepTheTwoSlotsOfAValueAdjacent) {
    EcodatRecord r{};
    // The slot index of CaseOpt runs fastest, so one value takes 8 bytes: slot 1 of value 137 is
    // at 4576, slot 2 at 4580, and value 161, 24 values on, starts at 4576 + 8 * 24 = 4768.
    expectWritesLand<I4>(r, {
        {"CaseOpt(1,137)", &r.CaseOpt(1, 137), 4576},
        {"CaseOpt(2,137)", &r.CaseOpt(2, 137), 4580},
        {"CaseOpt(1,161)", &r.CaseOpt(1, 161), 4768},
        {"CaseOpt(2,165)", &r.CaseOpt(2, 165), 4804},
        {"CaseWinOpt(2,3,4,10)", &r.CaseWinOpt(2, 3, 4, 10), 12320 + 4 * (1 + 2 * 2 + 8 * 3 + 32 * 9)},
        {"CaseSpare(2,2,16)", &r.CaseSpare(2, 2, 16), 12316},
    });
    expectWritesLand<R4>(r, {
        {"CaseRel(2,241)", &r.CaseRel(2, 241), 5536 + 8 * 240 + 4},
        {"CaseDflt(2,3,16)", &r.CaseDflt(2, 3, 16), 7964},
        {"CaseWinRel(1,1,1,1)", &r.CaseWinRel(1, 1, 1, 1), 13600},
    });
    expectWritesLand<Chars<10>>(r, {
        {"CaseCod(2,1)", &r.CaseCod(2, 1), 2314},
        {"CaseCod(1,32)", &r.CaseCod(1, 32), 2304 + 10 * 62},
    });
    expectWritesLand<Chars<6>>(r, {{"CaseWinCod(2,4,10)", &r.CaseWinCod(2, 4, 10), 3418}});
    expectWritesLand<Chars<30>>(r, {{"CaseHtgModel(2)", &r.CaseHtgModel(2), 3454}});
}

TEST(EconomicsRecord, CaseNamesAreThirtyCharactersEach) {
    EcodatcRecord r{};
    expectWritesLand<Chars<30>>(r, {{"EcoNam(2)", &r.EcoNam(2), 30}});
}

}  // namespace
}  // namespace ovt
