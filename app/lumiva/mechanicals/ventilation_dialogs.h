// The ventilation group's dialogs of the Mechanicals page. Ventilation
// Details edits the heat-recovery efficiencies at 0 °C and -25 °C and the
// limits of temperature-controlled ventilation; Ventilation Targets works
// out the minimum ventilation rate (none, the F-326 rule, an air-change rate
// on the house volume, or a capacity). Both read QEM001 when they open and
// write it back on OK.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kVentDetailsTemplate = 318, kVentTargetsTemplate = 317;

class CVentDetailsDlg : public ui::Dialog {
public:
    explicit CVentDetailsDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void onCentral();
    void onExhaustOnly();

    float efficiencyAt0_ = 0, efficiencyAtMinus25_ = 0;
    float centralLower_ = 0, centralUpper_ = 0, exhaustLower_ = 0, exhaustUpper_ = 0;
    int central_ = 0, exhaustOnly_ = 0;
    std::string centralUnit_, exhaustUnit_;
};

// The resulting target of a kind (0..3): F-326 with the rooms and basement
// choice, the air changes on the house volume, or the capacity; in L/s for
// metric units, else cfm.
float ventilationTarget(int kind, int rooms, int basementChoice, float ach, float volume, float capacity,
                        bool metric);

class CVentTargetsDlg : public ui::Dialog {
public:
    explicit CVentTargetsDlg(QWidget* parent = nullptr);

    // The result from the controls; false (and nothing more) when they fail.
    bool Recalculate();

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void onKind(int kind);
    int basementByFoundation() const;

    int rooms_ = 0;
    float ach_ = 0, capacity_ = 0;
    std::string volumeText_;
    int kind_ = -1, basementChoice_ = -1;
    std::string resultText_, volumeUnit_, flowUnit_, resultUnit_;
    float result_ = 0;
    bool ready_ = false;
};

}  // namespace ovt::lumiva
