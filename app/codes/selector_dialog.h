// What every code selector has in common: one modal dialog per character
// position of a code, showing one of the core's numbered selection lists in
// list box 1000 (entry k stands for code character k and begins with it).
//
// Opening copies the chain's working code, fills the list, preselects the
// entry of the current character and removes the entries the dialog does not
// offer (the preselection follows its entry: none when its entry goes, one
// lower for each entry removed before it). Choosing an entry writes its first
// character into the dialog's copy; a double click is OK. OK without a
// selection beeps; otherwise the copy becomes the working code and the
// dialog's own rules run, usually the next selector: when that one is
// cancelled this one stays open (a step back), else it closes with OK.
#pragma once

#include <QPoint>

#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"

namespace ovt::codes {

inline constexpr int kSelectorList = 1000;

struct SelectorSetup {
    int32_t englishTemplate;
    int languageSlot;
    QPoint place;          // top-left corner, pixels from the screen's available area
    std::size_t position;  // the code character the dialog chooses
    char lastLetter;       // the last letter whose value the dialog knows
};

class CodeSelectorDlg : public ui::Dialog {
public:
    // The dialog's copy of the code; a chain's caller reads its first
    // dialog's copy after an OK.
    const std::string& code() const { return code_; }

protected:
    CodeSelectorDlg(const SelectorSetup& setup, std::string initialCode, QWidget* parent);

    // The chain's shared working code (copied on opening, written on OK).
    virtual std::string& workingCode() const = 0;
    virtual int coreList() const = 0;
    // Before the working code is copied (previous-entry bookkeeping).
    virtual void beforeOpening() {}
    // The entry of the current character (a dialog may also rewrite it).
    virtual int preselection() { return codeValue(code_[setup_.position]); }
    // Removes the entries not offered, with removeEntry, highest first.
    virtual void removeEntries() {}
    // A dialog that takes OK without a selection keeps its character.
    virtual bool needsSelection() const { return true; }
    // After OK was accepted and the copy became the working code: the
    // dialog's rules; it calls close() or stays open.
    virtual void accepted() = 0;

    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;

    int codeValue(char c) const;
    // Removes list entry k when the list has it. The preselection follows its
    // entry, or with `keepIndexOnRemoved` stays on the index of a removed
    // entry (then marking the entry that moved into its place).
    void removeEntry(int k, bool keepIndexOnRemoved = false);
    void removeRange(int from, int to);  // `to` down to `from`
    char at(std::size_t position) const { return code_[position]; }
    // Runs the next selector of the chain; true when it ended with OK.
    template <typename Next>
    bool runNext() {
        Next next(this);
        return next.runModal() == ui::kIdOk;
    }
    // Closes with OK, the code copy taken from the working code.
    void closeWithWorkingCode();

    const SelectorSetup setup_;
    std::string code_;
    int preselected_ = -1;
    int selected_ = -1;

private:
    void selectionChanged();
    bool loading_ = false;
};

}  // namespace ovt::codes
