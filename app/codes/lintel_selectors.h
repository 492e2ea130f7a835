// The chain that composes a 3-character lintel code: type, material and
// insulation. Type 4 is stored as the whole code "N/A" and type 3 as "L"
// with the other two characters kept; type 5 opens the Favourite Code
// dialog and 6 takes the previous lintel entry. The lintel dialogs take OK
// without a selection: the character the code holds stays.
//
// Started only through CLintelCode (code_holders.h), with g_strLintelCode,
// iCodeKind 8 and iFavCodeMode set.
#pragma once

#include "app/codes/selector_dialog.h"

namespace ovt::codes {

class LintelSelectorDlg : public CodeSelectorDlg {
protected:
    LintelSelectorDlg(const SelectorSetup& setup, QWidget* parent);
    std::string& workingCode() const override;
    bool needsSelection() const override { return false; }
};

class CLintelTypeDlg : public LintelSelectorDlg {
public:
    explicit CLintelTypeDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void beforeOpening() override;
    int preselection() override;
    void removeEntries() override;
    void accepted() override;
};

class CLintelMatDlg : public LintelSelectorDlg {
public:
    explicit CLintelMatDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void accepted() override;
};

class CLintelInsDlg : public LintelSelectorDlg {
public:
    explicit CLintelInsDlg(QWidget* parent = nullptr);

protected:
    int coreList() const override;
    void accepted() override;
};

}  // namespace ovt::codes
