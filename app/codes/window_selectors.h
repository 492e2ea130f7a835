// The chain that composes a 6-character window code: number of glazings,
// coating or tint, spacing and fill, spacer, window type and frame
// material, one dialog each. Number of Glazings "9" opens the Favourite
// Code dialog and "A" takes the previous window entry; a single glazing
// skips the spacing and spacer dialogs.
//
// Started only through CWindowCode (code_holders.h), with g_strWindowCode
// and iFavCodeMode set.
#pragma once

#include <string_view>

#include "app/codes/selector_dialog.h"

namespace ovt::codes {

// Whether a frame material is restricted for spacing and fill type s (0-6)
// and glazings g (1-8): the table entry is not "1". Outside the table: no.
bool frameMaterialRestricted(int spacingFill, int glazings);

class WindowSelectorDlg : public CodeSelectorDlg {
protected:
    WindowSelectorDlg(const SelectorSetup& setup, QWidget* parent);
    std::string& workingCode() const override;
};

class CWinGlazingsDlg : public WindowSelectorDlg {
public:
    explicit CWinGlazingsDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void beforeOpening() override;
    void removeEntries() override;
    void accepted() override;
};

class CWinCoatDlg : public WindowSelectorDlg {
public:
    explicit CWinCoatDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CWinFillDlg : public WindowSelectorDlg {
public:
    explicit CWinFillDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CWinSpacerDlg : public WindowSelectorDlg {
public:
    explicit CWinSpacerDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CWinTypeDlg : public WindowSelectorDlg {
public:
    explicit CWinTypeDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

class CWinFrameDlg : public WindowSelectorDlg {
public:
    explicit CWinFrameDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void removeEntries() override;
    void accepted() override;
};

}  // namespace ovt::codes
