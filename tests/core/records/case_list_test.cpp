/*
 * Checks that the case list, the language variable table and the upgrade flags keep the byte
 * positions that other code addresses directly. Each entry gives expectWritesLand a label, a
 * pointer to a field and the expected offset, grouped by element type. The pointers must point
 * into the record passed as the first argument, since the offsets count from its start.
 */
#include "core/records/case_list.h"

#include <memory>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(CaseListRecord, VariableTableLandsWhereTheLanguageLoaderReadsIt) {
    auto r = std::make_unique<Pfile1Record>();
    // VarSub ends at 28416 + 4 * 512 = 30464, where SubFmt begins. SubFmt has eight words to a
    // column, so (8, 16) is 30464 + 4 * (7 + 8 * 15) = 30972.
    expectWritesLand<I4>(*r, {
        {"NumVar", &r->NumVar, 46340},
        {"VarSub(1)", &r->VarSub(1), 28416},
        {"VarSub(512)", &r->VarSub(512), 28416 + 4 * 511},
        {"SubFmt(2,1)", &r->SubFmt(2, 1), 30464 + 4},
        {"SubFmt(1,2)", &r->SubFmt(1, 2), 30464 + 32},
        {"SubFmt(8,16)", &r->SubFmt(8, 16), 30972},
    });
    // 512 names of 16 bytes end at 19968, the start of the eight-byte VarDsc entries.
    expectWritesLand<Chars<16>>(*r, {
        {"VarNam(1)", &r->VarNam(1), 11776},
        {"VarNam(512)", &r->VarNam(512), 11776 + 16 * 511},
    });
    expectWritesLand<Chars<8>>(*r, {{"VarDsc(3)", &r->VarDsc(3), 19968 + 16}});
}

TEST(CaseListRecord, HostWritesCaseFilesAndUpgradeFlagsAtTheirOffsets) {
    auto cases = std::make_unique<Pfile1Record>();
    expectWritesLand<Chars<256>>(*cases, {
        {"CASFIL(1)", &cases->CASFIL(1), 0},
        {"CASFIL(2)", &cases->CASFIL(2), 256},
    });
    AudecmRecord flags{};
    expectWritesLand<I4>(flags, {
        {"CASFLG(1)", &flags.CASFLG(1), 64},
        {"CASFLG(2)", &flags.CASFLG(2), 68},
        {"CASFLG(8)", &flags.CASFLG(8), 92},
    });
}

}  // namespace
}  // namespace ovt
