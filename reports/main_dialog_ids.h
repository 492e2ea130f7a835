// Control ids of Tabulo's main dialog (template 102) shared by its files.
#pragma once

namespace ovt::tabulo::ids {

inline constexpr int kUpgCost = 1009, kUpgEnSave = 1010, kUpgTitle = 1027, kUpgDesc = 1028;
inline constexpr int kCostLabel = 1031, kSavingsLabel = 1034;
inline constexpr int kTop = 1002, kNext = 1003, kPrev = 1004, kEnd = 1005, kFind = 1006, kDel = 1007;
inline constexpr int kAdd = 1021, kDelete = 1022;
inline constexpr int kUpgradeRadio = 1049, kRecommendationRadio = 1050;
inline constexpr int kHelp = 57670;

// UpgNum of a recommendation row of TabuloUpgs.
inline constexpr int kRecommendation = 999;

}  // namespace ovt::tabulo::ids
