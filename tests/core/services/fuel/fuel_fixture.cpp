/*
 * Gives the fuel-cost tests a known starting state and a common way to state and compare rate
 * blocks. Blocks go through one FuelBlocks view, so the same two helpers fill and read both the
 * core's table and the host's buffer. SetUp saves the shared records before it changes them, then
 * writes and loads the texts and empties the table; TearDown puts the records back. The wrappers
 * turn the core routines' output arguments into return values, and the text helpers build files
 * with the core's own format writer.
 */
#include "fuel_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/records/ctlchr.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/fuel/fcstfun.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/fuel/fuel_load.h"

namespace ovt::testing {
namespace {

// Indexed by fuel type minus 1. The same names feed the text list and the RESC11 records, so the
// order must stay that of the types.
constexpr std::string_view kFuelNames[] = {"Electricity", "Natural gas", "Oil", "Propane", "Wood"};


void fill(Chars<8>& id, Chars<30>& name, I4& type, I4& units, const Block& block) {
    id.assign(block.id);
    name.assign(block.name);
    type = block.type;
    units = block.units;
}

// Texts come back without their padding, so a block read from a record equals the one a test wrote
// as plain strings. The view counts blocks and values from 1, the array from 0.
Block blockOf(const FuelBlocks& blocks, int32_t g) {
    Block block{std::string(trimmed(blocks.ids(g).view())),
                std::string(trimmed(blocks.names(g).view())), blocks.types(g), blocks.units(g)};
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) block.values[c - 1] = blocks.values(g, c);
    return block;
}

// All ten values are written, zeros included, so nothing of an earlier block in that place
// survives. The number of blocks in use is left to the caller.
void setBlockIn(const FuelBlocks& blocks, int32_t g, const Block& block) {
    fill(blocks.ids(g), blocks.names(g), blocks.types(g), blocks.units(g), block);
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) blocks.values(g, c) = block.values[c - 1];
}

}  // namespace

// Most entries are formats and not plain sentences, so their items and widths must match what the
// routines pass. Several tests compare the finished text exactly: 1118 prints the count with I3,
// which gives "( 80 rate blocks)".
TextPairSource fuelTexts() {
    TextPairSource texts;
    texts.messages = {
        {1041, {"(' Unable to write the fuel-cost file. Status=',I6)"}},
        {1118, {"(' The fuel-cost table is full (',I3,' rate blocks): no room for default rates')"}},
        {1130, {"(' Fuel-cost file not found or unreadable: ',A)"}},
        {1131, {"(' Read error in the fuel-cost file ',A,'  Status=',I6,'  Lines read:',I4)"}},
        {1132, {"(1X,A,T18,'-',I4,' rate blocks')"}},
        {1135, {"(A,': the house''s rate block ',A,' is not in the fuel-cost file ',A,'; the fuel is priced at its "
                "first block, ',A,' (',A,').')"}},
        {1136, {"(A,': more than one rate block has the id ',A,' in the fuel-cost file ',A,'; the fuel is priced at "
                "the first, ',A,' (',A,').')"}},
        {1137, {"(A,': the house''s rate block ',A,' is no longer at its place in the fuel-cost file ',A,'; the "
                "fuel is priced at the block with that rate ID, ',A,' (',A,').')"}},
        {10380, {"(' Fuel-cost file ',A,' refused: line ',A,' holds ',A,' of the ',A,' columns of its rate block')"}},
        {1138, {"(A1,'Rate block',I3,': ',A,2X,A,2X,A/1X,'Price unit: ',A,T34,"
                 "'Minimum charge unit: ',A/1X,'Minimum charge covers',F10.1,' units for $',F10.2)"}},
        {1139, {"(1X,'Step',I2,': up to',F10.1,' units at $',F9.4,' per unit')"}},
        {1154, {"(A1,'No rate block for ',A)"}},
        {1155, {"(A1,A3,' Fuel-cost library ',A3,2X,A/)"}},
        {1634, {"(' Default rates of $50 per unit were assumed for: ',A)"}},
        {8999, {"(' The remaining fuels have no rates.')"}},
        {10136, {"kWh     GJ      "}},
        {10137, {"GJ      Mcf     Ccf     m3      "}},
        {10138, {"GJ      L       Imp.gal US gal  "}},
        {10139, {"GJ      L       Imp.gal US gal  "}},
        {10140, {"GJ      tonne   ton     cord    "}},
        {10250, {"kWh     GJ      "}},
        {10251, {"GJ      Mcf     Ccf     m3      "}},
        {10252, {"GJ      L       Imp.gal US gal  "}},
        {10253, {"GJ      L       Imp.gal US gal  "}},
        {10254, {"GJ      tonne   ton     cord    "}},
    };
    // List 96 supplies the fuel names, in type order.
    texts.lists = {
        {96, listEntry(std::vector<std::string>(std::begin(kFuelNames), std::end(kFuelNames)))},
        {152, listEntry({"The fuel-cost file could not be loaded."})},
        {263, listEntry({"The file could not be written."})},
    };
    return texts;
}

// The count is taken as given and not from the number of lines, so a test can state a header that
// disagrees with its blocks. The format line is also copied as it is, which lets tests put
// anything there.
std::string costFile(int32_t count, std::string_view formatLine,
                     const std::vector<std::string>& blockLines) {
    std::string text = composeLine("(i5,5x,a)", {count, "\"test.cst\""}) + "\r\n";
    text += std::string(formatLine) + "\r\n";
    for (const std::string& line : blockLines) text += line + "\r\n";
    return text;
}

std::string blockLine(const Block& block, std::string_view format) {
    // The record's blank-padded fields: a shorter text would be right-aligned.
    Chars<8> id;
    Chars<30> name;
    id.assign(block.id);
    name.assign(block.name);
    // The format must take the items in this order: two texts, two integers, ten values. If it
    // needs more than one record for them, only the first is returned.
    std::vector<format::Value> items{id, name, block.type, block.units};
    for (float v : block.values) items.emplace_back(v);
    return format::write(format, items).records.at(0);
}

// The saves come before the first assertion: if loading the texts fails, SetUp stops there, the
// test body is skipped and TearDown still runs, so it must find real values to restore.
void FuelTest::SetUp() {
    TextStoreTest::SetUp();
    savedFuelc01_ = FUELC01;
    savedFuelc02_ = FUELC02;
    savedRawdat_ = RAWDAT;
    savedPickIds_ = FRSelID;
    // The texts have to be on disk before load reads them.
    writeTexts(fuelTexts());
    ASSERT_EQ(load(), 1);
    // One letter per fuel in type order; the default blocks take the first character of their ids
    // from here, as in G2.
    CTLCHR.fuelLetters.assign("EGOPW");
    for (int32_t k = 1; k <= kFuelTypes; ++k) REPTCHC.RESC11(k).assign(kFuelNames[k - 1]);
    REPTCHC.RESC16(4).assign("Fuel-cost file");
    FUELC01 = Fuelc01Record{};
    FUELC02 = Fuelc02Record{};
    RAWDAT = RawdatRecord{};
    // An unset id is a field of blanks, so the ids are blanked instead of being zeroed like the
    // records above.
    for (Chars<8>& id : FRSelID) id.blank();
    FUELC02.FCFiln.blank();
    // Set after FUELC01 has been replaced, which would otherwise wipe the capacity again.
    FUELC01.NMAXFUEL = kBlockCapacity;
    emptyTable();
}

// The records go back first and the base class cleans up last, the reverse of SetUp.
void FuelTest::TearDown() {
    FUELC01 = savedFuelc01_;
    FUELC02 = savedFuelc02_;
    RAWDAT = savedRawdat_;
    FRSelID = savedPickIds_;
    TextStoreTest::TearDown();
}

// Places beyond the new blocks are not cleared; NUMFUEL alone marks which ones count. The caller
// must keep within the table's capacity.
void FuelTest::setTable(const std::vector<Block>& blocks) {
    int32_t g = 0;
    for (const Block& block : blocks) setBlockIn(tableBlocks(), ++g, block);
    FUELC01.NUMFUEL = g;
}

Block FuelTest::tableBlock(int32_t g) const { return blockOf(tableBlocks(), g); }

// Goes by NUMFUEL and not by what the places contain, so it shows the table as the core would walk
// it.
std::vector<std::string> FuelTest::tableIds() const {
    std::vector<std::string> ids;
    for (int32_t g = 1; g <= FUELC01.NUMFUEL; ++g) ids.push_back(tableBlock(g).id);
    return ids;
}

std::string FuelTest::pathOf(std::string_view name) const { return (home / name).string(); }

Chars<256> FuelTest::nameField(std::string_view name) const {
    Chars<256> field;
    field.assign(pathOf(name));
    return field;
}

// The switch file must be there before the router is reset, and the reset must come before the
// call whose messages are wanted.
void FuelTest::routeDiagnostics() {
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
}

// Read in binary so that line ends stay as written. A log that does not exist gives an empty
// string, so a search in it simply finds nothing.
std::string FuelTest::diagnostics() const {
    std::ifstream in(home / "ROutStr.Txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The flag starts at -1, so a routine that never sets it cannot pass for success or for an
// ordinary failure.
int32_t loadFuelCosts(Chars<256>& name) {
    int32_t ok = -1;
    FuelLD(name, 0, ok);
    return ok;
}

// The name is padded with blanks to the fixed size, or cut to it, because FCSTFUN receives only a
// pointer and no length. The copy is needed as the routine takes writable memory.
int32_t fcstfun(int32_t op, std::string_view name, FcstrecRecord& buffer) {
    std::string field(name);
    field.resize(kFcstfunNameSize, ' ');
    int32_t status = -1;
    FCSTFUN(op, field.data(), buffer, status);
    return status;
}

void setBlock(FcstrecRecord& buffer, int32_t g, const Block& block) {
    setBlockIn(bufferBlocks(buffer), g, block);
}

Block bufferBlock(FcstrecRecord& buffer, int32_t g) { return blockOf(bufferBlocks(buffer), g); }

// GoogleTest finds this overload through the namespace of Block and uses it in failure messages,
// which then show the fields instead of raw bytes.
void PrintTo(const Block& block, std::ostream* out) {
    *out << "{" << block.id << "|" << block.name << "|" << block.type << "|" << block.units << "|";
    for (float v : block.values) *out << v << ",";
    *out << "}";
}

}  // namespace ovt::testing
