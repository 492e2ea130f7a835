#include "reports/report_kind.h"

namespace ovt::tabulo {

ReportKind reportKind(int files, int family) {
    if (files == 1) {
        switch (family) {
            case 1: return {"Basic", "Basic5.crp", "Basicf5.crp", 164, 165};
            case 2: return {"Verdamark", "Verdamar5.crp", "Verdamarf5.crp", 166, 167};
            case 3: return {"Invalid", "Invalid", "Invalid", 171, 171};
            case 4: return {"HalvardBasic", "HalvBas5.crp", "HalvBas5.crp", 171, 174};
            case 5: return {"Verdamark New", "VerdamarNew5.crp", "VerdamarNewf5.crp", 200, 201};
            default: break;
        }
    } else if (files == 2) {
        switch (family) {
            case 1: return {"Upgrade", "Upgrade5.crp", "Upgradef5.crp", 158, 159};
            case 2: return {"Verdamark Upgrade", "VerdUpg5.crp", "VerdUpgf5.crp", 160, 161};
            case 3: return {"DP Upgrade", "DPUpg5.crp", "DPUpg5.crp", 162, 163};
            case 4: return {"Halvard Upgrade", "HalvUpg5.crp", "HalvUpg5.crp", 172, 173};
            default: break;
        }
    }
    return {"Invalid", "Invalid", "Invalid", 0, 0};
}

}  // namespace ovt::tabulo
