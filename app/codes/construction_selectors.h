// The chain that composes a 10-character construction code (wall, ceiling,
// floor, second floor kind), one character per dialog from Construction
// Type to Number of Studs / Drop Framing. Position 0, the component digit,
// comes from the kind; position 1 is the construction type, which chooses
// the route through the rest of the chain.
//
// Started only through CConstructionCode (code_holders.h), with
// g_strConstructionCode, iCodeKind (12, 13, 14 or 26) and iFavCodeMode set.
#pragma once

#include "app/codes/selector_dialog.h"

namespace ovt::codes {

// What the construction selectors share: the working construction code and
// the kind and construction type read when the dialog opens.
class ConstructionSelectorDlg : public CodeSelectorDlg {
protected:
    ConstructionSelectorDlg(const SelectorSetup& setup, QWidget* parent);
    std::string& workingCode() const override;
    void beforeOpening() override;
    // Sets positions first..last of the working code to "0".
    static void zeroWorking(std::size_t first, std::size_t last);

    int32_t kind_ = 0;  // iCodeKind, 26 read as 15
    int type_ = 0;      // the construction type, position 1
};

// Position 1. Type 0 gives "0000000000", 1 zeroes the rest, 9 opens the
// Favourite Code dialog, "A" takes the kind's previous entry, "B" ends here.
class CConstTypeDlg : public ConstructionSelectorDlg {
public:
    explicit CConstTypeDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void beforeOpening() override;
    void removeEntries() override;
    void accepted() override;
};

class CFrameStructDlg : public ConstructionSelectorDlg {
public:
    explicit CFrameStructDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CSpacingFillDlg : public ConstructionSelectorDlg {
public:
    explicit CSpacingFillDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void accepted() override;
};

class CInsLayer1Dlg : public ConstructionSelectorDlg {
public:
    explicit CInsLayer1Dlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    int preselection() override;
    void removeEntries() override;
    void accepted() override;
};

class CInsLayer2Dlg : public ConstructionSelectorDlg {
public:
    explicit CInsLayer2Dlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void accepted() override;
};

class CInteriorDlg : public ConstructionSelectorDlg {
public:
    explicit CInteriorDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CSheathingDlg : public ConstructionSelectorDlg {
public:
    explicit CSheathingDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CExteriorDlg : public ConstructionSelectorDlg {
public:
    explicit CExteriorDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;

private:
    bool finishList() const;  // the interior finishes serve as exterior
};

// Position 9, the last dialog of every route that reaches it; its caption
// names the studs (walls) or the drop framing (floors).
class CStudsDlg : public ConstructionSelectorDlg {
public:
    explicit CStudsDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    int coreList() const override;
    void accepted() override;
};

}  // namespace ovt::codes
