// The conductances of one basement foundation's envelope: windows, doors,
// windows in doors, floor headers and pony walls above grade, the opaque
// above-grade wall (the correlation's Sag times its exposed share), the floor
// above, and the ground through the below-grade walls and a radiant floor.
// The monthly balance and the design day compute them alike except where
// noted in the .cpp; the design day also lists the components it counted.
#pragma once

#include <string>
#include <vector>

namespace ovt::foundation {

enum class EnvelopeUse { Monthly, Design };

struct ListedComponent {
    std::string name;
    float rsi, gross, net;
};

struct BasementEnvelope {
    float uWin = 0, uDoorWin = 0, uDoor = 0, uHdr = 0, uPony = 0, uWall = 0;  // W/K
    float openings = 0;              // Aopen, windows and doors in the above-grade wall, m2
    float floorRsi = 0, floorArea = 0, uFloor = 0;  // the floor above
    float gWall = 0, gFloor = 0;     // to the ground, W/K
    std::vector<ListedComponent> components;  // design use only, in the order counted

    float aboveGrade() const { return uPony + uDoor + uWin + uDoorWin + uHdr + uWall; }
};

// Warnings of openings or attachments larger than a wall: shown by the
// calculation, left out when a figure of it is worked out again.
enum class Warnings { Shown, Quiet };

BasementEnvelope basementEnvelope(int i, EnvelopeUse use, bool trace, Warnings warnings = Warnings::Shown);

// The basements' loss above grade through their opaque walls, floor headers
// and pony walls (the calculation's HTLOSS(10)) shared among the three in
// the proportions of the conductances the monthly balance gave them.
struct AboveGradeShares {
    float walls = 0, headers = 0, ponyWalls = 0;
};
AboveGradeShares basementAboveGradeShares(float loss);

// The resistance added to a radiant floor's wall or floor for a feature code
// of the configuration (1 = 0.006, anything else = 0.346 m2K/W).
float radiantAddedResistance(int configuration, int flag);

}  // namespace ovt::foundation
