// The above-grade envelope of the house description: ceilings, main walls,
// exposed floors and doors, each kind with its lines, the description of the
// library codes it uses (and their layers with the marker file), then the
// house's own codes that the envelope uses.
#include <string>

#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/code_list.h"
#include "core/report/description_blocks.h"
#include "core/report/house_elements.h"
#include "core/report/layer_details.h"
#include "core/report/report_lines.h"
#include "core/report/user_codes.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kEnvelopeHeading = 1424,
    kCeilingHeading = 1023,
    kCeilingLine = 1024,
    kWallHeading = 1020,
    kWallLine = 1021,
    kFloorHeading = 1025,
    kFloorLine = 1026,
    kDoorHeading = 1428,
    kDoorLine = 1028,
    kUserCodesHeading = 1510,
    kLayerDetailsEnd = 1394,
};
enum List : int32_t { kCeilingTypes = 468, kWallTypes = 449, kDoorTypes = 267, kResistanceGroups = 520 };
// Item of kResistanceGroups that serves as the title of the door block.
constexpr int32_t kDoorGroup = 7;

// What differs between the element kinds that carry a code list.
struct CodedKind {
    int32_t kind;
    // First character of a library code of this kind; listCodes leaves out a library code that
    // begins with another one.
    char codeDigit;
    int32_t listHeading;
    int32_t listEnd;
    // A complete format, not plain text: its a1 takes the section mark.
    std::string_view banner;
};
constexpr CodedKind kCeilingCodes{kCeilings, '2', 1504, 1393,
                                  "(//a1,'  *** Ceiling Code Layer Details demo Jan/2001 ***')"};
constexpr CodedKind kWallCodes{kMainWalls, '1', 1503, 1394, "(//a1,'  *** Wall Code Layer Details demo Jan/2001 ***')"};
constexpr CodedKind kFloorCodes{kExposedFloors, '3', 1505, 1395,
                                "(//a1,'  *** Exposed Floor Code Layer Details demo Jan/2001 ***')"};

std::string_view code(int32_t kind, int32_t j) { return RAWCHR.CmpCod(kind, j).view(); }
// Returns a reference into the record, so writing through it would change the house's data; the
// same goes for codeName. Element numbers start at 1.
Chars<16>& label(int32_t kind, int32_t j) { return RAWCHR.componentLabel(std::size_t(kind), std::size_t(j)); }
Chars<16>& codeName(int32_t kind, int32_t j) { return RAWCHR.componentCodeName(std::size_t(kind), std::size_t(j)); }
float dimension(int32_t kind, int32_t k, int32_t j) { return RAWDAT.CmpRel(kind, k, j); }
int32_t setting(int32_t kind, int32_t k, int32_t j) { return RAWDAT.CmpInt(kind, k, j); }

// A ceiling's slope (rise per unit run) in twelfths, 7 characters.
std::string slopeText(float slope) {
    const float twelfths = slope * 12.0f;
    // Both formats give four characters for the number and three for "/12", which keeps the column
    // width: a slope of 0.5 gives "6.00/12", a slope of 1 gives "12.0/12".
    const std::string text = composeLine(twelfths >= 10.0f ? "(f4.1, 3h/12 )" : "(f4.2, 3h/12 )", {twelfths});
    return text.substr(0, 7);
}

// The codes of a kind's elements: library codes of the kind into the list,
// user codes flagged for the user-code listing.
void listCodes(const CodedKind& k, CodeList& list, UserCodeUse& userCodes) {
    for (int32_t j = 1; j <= elementCount(k.kind); ++j) {
        const std::string_view c = code(k.kind, j);
        // The second character decides first, so a user code stays out of the library list even
        // when its first digit fits the kind. For walls, a code starting "11" is marked, one
        // starting "12" is listed, and one starting "22" is passed over.
        if (c[1] == '1') {
            userCodes.mark(c);
        } else if (c[0] == k.codeDigit) {
            list.add(codeName(k.kind, j).view(), c, describeStructure);
        }
    }
}

void writeCodeList(const Description& d, const CodedKind& k, const CodeList& list) {
    if (!list.empty()) {
        writeNumbered(k.listHeading, {d.S});
        list.write(1501, 1502);
        writeNumbered(k.listEnd, {});
    }
    // Stands outside the test above, so with layer details on it is called for an empty list too.
    if (d.layerDetails) writeLayerDetails(list, k.banner, d.S);
}

template <typename Line>
void codedBlock(Description& d, const CodedKind& k, UserCodeUse& userCodes, Line line) {
    // The element lines come before the code descriptions, so the list is gathered in a second
    // pass over the same elements.
    for (int32_t j = 1; j <= elementCount(k.kind); ++j) line(j);
    // A fresh list for the kind keeps its codes apart from those of other kinds, whereas userCodes
    // is the caller's and goes on collecting from block to block.
    CodeList list;
    listCodes(k, list, userCodes);
    writeCodeList(d, k, list);
}

void ceilings(Description& d, UserCodeUse& userCodes) {
    writeNumbered(kCeilingHeading, {d.takeBlockMark(), d.U2, d.U3a, d.U3b});
    codedBlock(d, kCeilingCodes, userCodes, [](int32_t j) {
        // The values must stay in the order of the text's fields. The slope has an array of its
        // own, indexed by the ceiling number alone.
        writeNumbered(kCeilingLine, {label(kCeilings, j), listItemText(kCeilingTypes, setting(kCeilings, 1, j)),
                                     codeName(kCeilings, j), slopeText(RAWDAT.RFSLOP(std::size_t(j))),
                                     dimension(kCeilings, 1, j), CALDAT.CmpA(kCeilings, j), CALDAT.ELANET(kCeilings, j)});
    });
}

void mainWalls(Description& d, UserCodeUse& userCodes) {
    writeNumbered(kWallHeading, {d.takeBlockMark(), d.U2, d.U2, d.U3a, d.U3b});
    // Captures the description because the lintel column needs the report's "not applicable"
    // wording.
    codedBlock(d, kWallCodes, userCodes, [&d](int32_t j) {
        writeNumbered(kWallLine, {label(kMainWalls, j), codeName(kMainWalls, j),
                                  lintelText(RAWCHR.LntRef(1, std::size_t(j)).view(), d.notApplicable),
                                  listItemText(kWallTypes, setting(kMainWalls, 1, j)), setting(kMainWalls, 2, j),
                                  setting(kMainWalls, 3, j), dimension(kMainWalls, 1, j), dimension(kMainWalls, 2, j),
                                  CALDAT.CmpA(kMainWalls, j), CALDAT.ELANET(kMainWalls, j)});
    });
}

void exposedFloors(Description& d, UserCodeUse& userCodes) {
    writeNumbered(kFloorHeading, {d.takeBlockMark(), d.U3a, d.U3b});
    codedBlock(d, kFloorCodes, userCodes, [](int32_t j) {
        writeNumbered(kFloorLine, {label(kExposedFloors, j), codeName(kExposedFloors, j), CALDAT.CmpA(kExposedFloors, j),
                                   CALDAT.ELANET(kExposedFloors, j)});
    });
}

void doors(Description& d) {
    // Doors have no code list, so they bypass codedBlock and add nothing to the user codes. Their
    // block mark goes on this title line, and the column heading below takes only units.
    writeFormat("(/a1,1x,a)", {d.takeBlockMark(), listItemText(kResistanceGroups, kDoorGroup)});
    writeNumbered(kDoorHeading, {d.U2, d.U2, d.U3a, d.U3b});
    for (int32_t j = 1; j <= elementCount(kDoors); ++j) {
        writeNumbered(kDoorLine, {label(kDoors, j), hostLabel(RAWCHR.LocCod(9, j).view()),
                                  listItemText(kDoorTypes, setting(kDoors, 1, j)), dimension(kDoors, 1, j),
                                  dimension(kDoors, 2, j), CALDAT.CmpA(kDoors, j), CALDAT.ELANET(kDoors, j)});
    }
}

void userStructureCodes(const Description& d, const UserCodeUse& userCodes) {
    const int32_t n = userCodes.count();
    // Without a marked code not even the heading is written.
    if (n < 1) return;
    writeNumbered(kUserCodesHeading, {d.S});
    // Numbering starts at 1, as this is the one user-code listing of the envelope.
    writeUserCodeLines(userCodes, 1);
    if (!d.layerDetails) return;
    writeFormat("(/a,i4)", {" Report on UDC's here =", n});
    writeFormat("(//a1,'  *** User defined Structure codes     demo May/18, 2001 ***')", {d.S});
    for (const int32_t u : userCodes.used()) RptLay(CODAT2.uStrCd(u).view());
    // The same text number that closes the wall code list.
    writeNumbered(kLayerDetailsEnd, {});
}

}  // namespace

void writeEnvelope(Description& d) {
    // Shared by ceilings, walls and floors, so their user codes end up in one listing after the
    // last block.
    UserCodeUse userCodes;
    if (Description::flag(3)) {
        const bool anyElement = elementCount(kCeilings) + elementCount(kMainWalls) + elementCount(kDoors) +
                                    elementCount(kExposedFloors) >= 1;
        if (anyElement) {
            writeNumbered(kEnvelopeHeading, {d.S});
            // Set after the section heading and before the first block asks for its mark; moving
            // it below the blocks would change the marks they print.
            d.B = std::string(kBlank);
        }
        // The count is tested for each kind so that a kind without elements leaves no bare
        // heading.
        if (elementCount(kCeilings) >= 1) ceilings(d, userCodes);
        if (elementCount(kMainWalls) >= 1) mainWalls(d, userCodes);
        if (elementCount(kExposedFloors) >= 1) exposedFloors(d, userCodes);
        if (elementCount(kDoors) >= 1) doors(d);
    }
    // Must follow the blocks, since they do the marking. With flag 3 off no block has run and no
    // code has been marked.
    userStructureCodes(d, userCodes);
}

}  // namespace ovt::report
