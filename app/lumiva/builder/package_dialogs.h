// The custom packages forms: Custom Packages lists three kinds of package
// and opens their editors (Geometry Rules Package with its split-level
// rules, the Glass Layout Package form, Edit Mechanical System Package).
// No package is stored, loaded or applied: the forms exchange no values,
// and their save, browse and delete buttons do nothing. Nothing opens
// Custom Packages.
#pragma once

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kCustomPackagesTemplate = 236, kGeometryRulesTemplate = 151, kSplitLevelRulesTemplate = 152,
                         kMechPackageTemplate = 181;

class CCustomPackagesDlg : public ui::Dialog {
public:
    explicit CCustomPackagesDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
};

class CGeometryRulesDlg : public ui::Dialog {
public:
    explicit CGeometryRulesDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
};

class CSplitLevelRulesDlg : public ui::Dialog {
public:
    explicit CSplitLevelRulesDlg(QWidget* parent = nullptr);
};

class CMechPackageDlg : public ui::Dialog {
public:
    explicit CMechPackageDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;

private:
    void onHeatingFuel();
    void onHotWaterFuel();
    void onHotWaterType();

    int lastHeatingFuel_ = -1, lastHotWaterFuel_ = -1;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
