#include "core/calc/rooms/room_by_room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/calc/cooling/cooling.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/rooms/foundation_design_loads.h"
#include "core/calc/rooms/room_check.h"
#include "core/calc/rooms/room_gains.h"
#include "core/calc/rooms/room_summary.h"
#include "core/calc/rooms/temporary_room.h"
#include "core/calc/rooms/window_gain_factor.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/integer_part.h"

namespace ovt {
namespace {

using foundation::trace;

constexpr int kRooms = 32;
constexpr int kEntries = 64;
constexpr float kLeastEntryArea = 0.001f;
// A resistance no division goes below, so that an RSIMIN of 0 cannot
// divide by zero.
constexpr float kLeastResistance = 1.0e-4f;
constexpr int32_t kTraceRequest = -234;  // asks AIM2CALC to trace the design condition

constexpr float kLeastDesignAirChange = 0.3f;  // ACH
constexpr float kLeastInfiltration = 0.001f;   // ACH
constexpr float kPeopleGain = 70.0f;           // W per occupant, sensible
constexpr float kPeopleLatentGain = 67.0f;     // W per occupant
constexpr float kKitchenGain = 470.0f;         // W
constexpr float kLaundryGain = 350.0f;         // W
constexpr float kDryHumidityRatio = 9.3f;      // g/kg below which outdoor air brings no latent gain
constexpr float kLatentPerGram = 2.9f;         // W per (m3/h) per g/kg of moisture brought in
constexpr float kAirHeatCapacity = 1005.0f * 1.177f / 3600.0f;  // W h/(m3 K)

// Cooling temperature corrections T(class, j), K, by orientation j (1..8,
// 9 anything else) for daily ranges up to 14 K (class 1) and above.
constexpr float kWideRange = 14.0f;
constexpr std::array<std::array<float, 9>, 2> kCoolingCorrection{{
    {-2.2f, 0.6f, 1.7f, -0.6f, -3.8f, -0.6f, 1.7f, 0.6f, -0.3f},
    {-5.5f, -2.2f, -1.1f, -3.3f, -6.7f, -3.3f, -1.1f, -2.2f, -3.1f},
}};
// Ceilings: a sunlit attic (attribute 4 or 5) adds these; others take the
// range correction.
constexpr std::array<float, 2> kAtticCorrection{15.0f, 12.2f};
constexpr std::array<float, 2> kRangeCorrection{-3.3f, -6.1f};

// Tilt codes above 180: 181 vertical, 182 horizontal, others the slope of
// the host ceiling.
constexpr float kSpecialTilt = 180.0f;

int roomCount() { return std::clamp<int>(ROOMDAT.NROOM, 0, kRooms); }
std::string roomName(int r) { return std::string(trimmed(ROOMDATC.ROOMNM(r).view())); }
float usableRsi(float rsi) { return std::max({rsi, ECODEA.RSIMIN.get(), kLeastResistance}); }

// What the design loads borrow from the house while they run: the
// assemblies' resistance table (the room checks' assembly calculations
// write it) and the window and door addresses. Put back on every way out;
// a temporary room leaves NROOMS at 0.
class KeptHouseTables {
public:
    explicit KeptHouseTables(bool temporaryRoom)
        : assemblies_(SUMMR1.BldAss), addresses_(RAWCHR.LocCod), temporaryRoom_(temporaryRoom) {}
    ~KeptHouseTables() {
        SUMMR1.BldAss = assemblies_;
        RAWCHR.LocCod = addresses_;
        if (temporaryRoom_) ROOMDAT.NROOM = 0;
    }
    KeptHouseTables(const KeptHouseTables&) = delete;
    KeptHouseTables& operator=(const KeptHouseTables&) = delete;

private:
    Array<R4, 2, 18, 64> assemblies_;
    Array<Chars<3>, 9, 64> addresses_;
    bool temporaryRoom_;
};

// Every result of a room starts from nothing, so that rooms the loop does
// not reach carry nothing from an earlier run.
void clearRoomResults() {
    auto& R = ROOMDAT;
    R.ROOMLD = {};
    R.ROOMWL = {};
    for (auto* a : {&R.ROOMHL, &R.ROOMHG, &R.ROOMTL, &R.ROOMTG, &R.ROOMHF, &R.ROOMCF, &R.ROOMVL, &R.ROOMVG}) *a = {};
}

bool counted(int r, int t, int c, float area) { return c <= ROOMDAT.NROOMC(r, t) && area > kLeastEntryArea; }

// The design losses of room r's entries and windows; their sum.
float roomLoss(int r, float dTh) {
    auto& R = ROOMDAT;
    float sum = 0.0f;
    for (int t = 1; t <= 4; ++t) {
        for (int c = 1; c <= kEntries; ++c) {
            const float net = R.ROOMNA(r, t, c);
            const float loss = counted(r, t, c, net) ? net / usableRsi(R.ROOMRS(r, t, c)) * dTh : 0.0f;
            R.ROOMLD(r, 1, t, c) = loss;
            sum += loss;
        }
    }
    for (int g = 1; g <= 8; ++g) {
        for (int c = 1; c <= kEntries; ++c) {
            const float area = R.ROOMAR(r, g + 17, c);
            const float loss = counted(r, g + 17, c, area) ? area / usableRsi(R.ROOMRS(r, g + 17, c)) * dTh : 0.0f;
            R.ROOMWL(r, 1, g, c) = loss;
            sum += loss;
        }
    }
    return sum;
}

struct CoolingDesign {
    float dT;   // outdoor less indoor cooling temperature
    int range;  // 0 for daily ranges up to 14 K, 1 above
};

// The cooling temperature difference of entry c of opaque section t; the
// orientation comes from the entry's own first attribute.
float coolingDifference(const CoolingDesign& d, int r, int t, int c) {
    const int a = ROOMDAT.ROOMIA(r, t, 1, c);
    const auto& T = kCoolingCorrection[static_cast<std::size_t>(d.range)];
    auto corrected = [&](int j) { return d.dT + T[static_cast<std::size_t>(j >= 1 && j <= 8 ? j - 1 : 8)]; };
    switch (t) {
        case 1:
            return a == 4 || a == 5 ? d.dT + kAtticCorrection[static_cast<std::size_t>(d.range)]
                                    : d.dT + kRangeCorrection[static_cast<std::size_t>(d.range)];
        case 2: return corrected(a - 1);
        case 3: return corrected(a);
        default: return d.dT + kRangeCorrection[static_cast<std::size_t>(d.range)];
    }
}

// The kind (position among the host letters, 1 below 2) and entry (at
// least 1) a window's address names.
struct Host {
    int kind;
    int entry;
};

Host hostOf(const Chars<3>& address) {
    int kind = 0;
    for (int k = 1; k <= 8; ++k) {
        if (CTLCHR.HSTLET(static_cast<std::size_t>(k)) == address(1)) {
            kind = k;
            break;
        }
    }
    int entry = 0;
    for (int i = 2; i <= 3; ++i) {
        const char ch = address(static_cast<std::size_t>(i));
        if (ch >= '0' && ch <= '9') entry = entry * 10 + (ch - '0');
    }
    return {std::max(kind, 1), std::max(entry, 1)};
}

float windowCoolingTilt(int r, int g, int c) {
    const float tilt = ROOMDAT.ROOMWT(r, g, c);
    if (tilt <= kSpecialTilt) return tilt;
    const int code = integerPart(tilt - kSpecialTilt);
    if (code == 1) return 90.0f;
    if (code == 2) return 0.0f;
    const Host host = hostOf(ROOMDATC.ROOMAD(r, g, c));
    if (host.kind != 1 || host.entry > kEntries) return 0.0f;
    return std::atan(ROOMDAT.ROOMCS(r, host.entry).get()) * 180.0f / std::numbers::pi_v<float>;
}

// The design gains of room r's entries and windows; their sum.
float roomGain(int r, const CoolingDesign& d, bool on) {
    auto& R = ROOMDAT;
    float sum = 0.0f;
    for (int t = 1; t <= 4; ++t) {
        for (int c = 1; c <= kEntries; ++c) {
            const float net = R.ROOMNA(r, t, c);
            float gain = 0.0f;
            if (counted(r, t, c, net)) gain = net / usableRsi(R.ROOMRS(r, t, c)) * coolingDifference(d, r, t, c);
            R.ROOMLD(r, 2, t, c) = gain;
            sum += gain;
        }
    }
    trace(on, "(a,i3,f10.1)", {" Cool Room#=", r, sum});
    for (int g = 1; g <= 8; ++g) {
        for (int c = 1; c <= kEntries; ++c) {
            const float area = R.ROOMAR(r, g + 17, c);
            float gain = 0.0f;
            if (counted(r, g + 17, c, area)) {
                float rsi = R.ROOMRS(r, g + 17, c);
                gain = WGAINF(ROOMDATC.ROOMWC(r, g, c).view(), g, windowCoolingTilt(r, g, c), rsi, R.ROOMWS(r, g, c)) *
                       area;
                R.ROOMRS(r, g + 17, c) = rsi;
            }
            R.ROOMWL(r, 2, g, c) = gain;
            sum += gain;
        }
    }
    trace(on, "(a,i3,f10.1)", {" CoolRoom#=", r, sum});
    return sum;
}

float occupants() { return RAWDAT.GenDes(257) + RAWDAT.GenDes(258) + RAWDAT.GenDes(259); }

// GenDat(114) and GenDat(115): the sensible and latent gains of the design
// air change and the latent gain of the occupants.
void airChangeGains(const Aim2Record& aim, float dTc, bool on) {
    const float dryBulb = PARM.DCDBT, wetBulb = PARM.DCWBT;
    const float w = 1000.0f * WFRWB(wetBulb, dryBulb);
    const float dw = std::max(w - kDryHumidityRatio, 0.0f);
    trace(on, "(a,3f10.3)", {" DCWBT ,DCDBT, Dhd", wetBulb, dryBulb, dw});
    const float volume = CALDAT.VolHse;
    const float K = kAirHeatCapacity * volume * dTc;
    const float Qi = std::max(aim.Qtotal - (aim.Qbal + aim.Qunbal), kLeastInfiltration);
    const float Gi = Qi * K;
    const float latentInfiltration = volume * Qi / 3.6f * dw * kLatentPerGram;
    const float Qv = (1.0f - HRVDAT.HRVCLE * 0.01f) * aim.Qbal + aim.Qunbal;
    const float Gv = Qv * K;
    const float latentVentilation = volume / 3.6f * Qv * dw * kLatentPerGram;
    const float latentPeople = kPeopleLatentGain * occupants();
    RAWDAT.GenDat(115) = latentInfiltration + latentVentilation + latentPeople;
    RAWDAT.GenDat(114) = Gi + Gv;
    ROOMDAT.VENTHG = Gi + Gv;
    trace(on, "(a,3f10.1)", {" Hgsal", Qi, Gi, latentInfiltration});
    trace(on, "(a,3f10.1)", {" Hgsv", Qv, Gv, latentVentilation});
    trace(on, "(a,4f10.1)", {" Latent", latentInfiltration, latentVentilation, latentPeople, RAWDAT.GenDat(115).get()});
}

int designMonth() {
    const int m = RAWDAT.GenDes(96);
    return m > 1 && m <= 12 ? m : 1;
}

}  // namespace

void Room_By_Room(Aim2Record& aim, BsmBalRecord& basement, int32_t& status) {
    const bool on = diagnosticsOn();
    auto& R = ROOMDAT;
    const bool temporaryRoom = R.NROOM < 1;
    const KeptHouseTables kept(temporaryRoom);
    clearRoomResults();
    if (temporaryRoom) ROOMTMP();
    trace(on, "(a,i4)", {" Room_By_Room  # of rooms=", R.NROOM.get()});

    const float dTh = RAWDAT.GenDat(10) - PARM.TDSGNH();
    status = 0;
    float roomLossSum = 0.0f;
    int done = 0;
    for (int r = 1; r <= roomCount(); ++r) {
        int32_t check = 0;
        ROOMCHK(r, check);
        if (check != 0) {
            const std::string line = composeLine("(a,i6)", {" Failed Room Check, status =", check});
            trace(on, "(a)", {line});
            DBGMB(line);
            break;
        }
        R.ROOMHL(r) = roomLoss(r, dTh);
        roomLossSum += R.ROOMHL(r);
        trace(on, "(2a,f10.1)", {" Room HLR", roomName(r), R.ROOMHL(r).get()});
        done = r;
    }

    aim.Tout = PARM.TDSGNH();
    aim.Tin = RAWDAT.GenDat(10);
    aim.FurnaceOnFrac = 1.0f;
    aim.FanFactor = 1.0f;
    aim.FurnaceCapacity = roomLossSum * 0.001f;
    basement.QHOUSE = aim.FurnaceCapacity;
    int32_t setUp = 1;
    status = kTraceRequest;
    AIM2CALC(designMonth(), setUp, aim, status);
    if (status != 0) return;

    RAWDAT.GenDat(121) = std::max(aim.Qtotal, kLeastDesignAirChange);
    R.VENTHL = RAWDAT.GenDat(121) * CALDAT.VolHse * CONDAT.RHOCP * dTh;
    trace(on, "(a,5f10.2)", {" Aim2.FurnaceCapacity", aim.FurnaceCapacity, HEATPM.FURCAP.get(), roomLossSum,
                             R.VENTHL.get(), RAWDAT.GenDat(121).get()});

    ROOMGAIN(temporaryRoom, kPeopleGain * occupants(), kKitchenGain, kLaundryGain);
    auto W = std::make_unique<FoundationDesignLoads>();
    *W = {};
    FND_Design_Heat_Loss(*W);
    for (int c = 1; c <= 3; ++c) R.FNDHL(c) = RAWDAT.GenDat(105 + static_cast<std::size_t>(c));
    FNDROOM(*W, temporaryRoom, status);

    float roomLosses = 0.0f;
    for (int r = 1; r <= roomCount(); ++r) roomLosses += R.ROOMHL(r);
    trace(on, "(a,f10.1)", {" Ventilation/Air HLR", R.VENTHL.get()});
    trace(on, "(a,f10.1)", {" Foundation/Air HLR", R.FNDHL(1).get()});
    trace(on, "(a,f10.1)", {" Whole house HLR watts", R.VENTHL + R.FNDHL(1) + roomLosses});

    const float range = coolingMonthRange();
    const CoolingDesign design{PARM.DCDBT - RAWDAT.GenDat(11), range > kWideRange ? 1 : 0};
    for (int r = 1; r <= done; ++r) {
        // The room's share of its foundation's gain is part of its gain.
        R.ROOMHG(r) = roomGain(r, design, on) + R.ROOMFG(r);
        trace(on, "(2a,f10.1)", {" Room HGR", roomName(r), R.ROOMHG(r).get()});
    }
    for (int c = 1; c <= 3; ++c) R.FNDHG(c) = RAWDAT.GenDat(109 + static_cast<std::size_t>(c));
    trace(on, "(a,3f10.1)", {" Foundation cooling loads", R.FNDHG(1).get(), R.FNDHG(2).get(), R.FNDHG(3).get()});

    airChangeGains(aim, design.dT, on);
    float roomGains = 0.0f;
    for (int r = 1; r <= roomCount(); ++r) roomGains += R.ROOMHG(r);
    trace(on, "(a,f10.1)", {" Foundation/Air HGR", R.FNDHG(1).get()});
    trace(on, "(a,f10.1)", {" Whole house HGR watts", R.FNDHG(1) + RAWDAT.GenDat(114) + roomGains});

    if (R.NROOM > 0) ROOMSUM();
}

}  // namespace ovt
