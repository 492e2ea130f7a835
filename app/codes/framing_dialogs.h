// The framing sub-dialogs that compose the framing code of a floor or slab
// (5 characters) and of a wall (6 characters). Unlike the construction
// selectors they share no working code: the owner hands each dialog its
// current character and wires the chain (the next dialog, and for the
// Structure dialog a skip dialog run instead when its first entry, no
// framing, is chosen) before it runs the first one. A dialog takes its new
// character only when it closes with OK, after every dialog behind it has.
//
// One template serves both languages: the caption and label come from the
// core's lists 678 and 674 when the dialog opens, and Cancel reads
// "Annuler" in French.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/ui/dialog.h"

namespace ovt::codes {

struct FramingSetup {
    int32_t templateId;
    int labelControl;
    int labelList;  // the list and item of the caption and label
    int labelItem;
    int coreList;
    char lastLetter;
};

class CFramingDlg : public ui::Dialog {
public:
    void SetDigit(char digit) { digit_ = digit; }
    // The character chosen with OK, else the one given.
    char GetDigit() const { return digit_; }
    void SetNext(CFramingDlg* next) { next_ = next; }
    void SetStep(int step);

protected:
    CFramingDlg(const FramingSetup& setup, QWidget* parent);

    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;
    // Entries the dialog does not offer, highest first.
    virtual void removeEntries() {}
    // The dialog run after an accepted choice (none: close).
    virtual CFramingDlg* following() const { return next_; }
    void removeEntry(int k);

    int selected_ = -1;
    CFramingDlg* next_ = nullptr;

private:
    const FramingSetup setup_;
    QString label_;
    char digit_ = '0';
};

class CFramingStructDlg : public CFramingDlg {
public:
    explicit CFramingStructDlg(QWidget* parent = nullptr);
    void SetSkip(CFramingDlg* skip) { skip_ = skip; }

protected:
    CFramingDlg* following() const override;

private:
    CFramingDlg* skip_ = nullptr;
};

class CFramingSpacingDlg : public CFramingDlg {
public:
    explicit CFramingSpacingDlg(QWidget* parent = nullptr);
};

class CFramingInsulDlg : public CFramingDlg {
public:
    explicit CFramingInsulDlg(QWidget* parent = nullptr);
};

class CFramingIntFinDlg : public CFramingDlg {
public:
    explicit CFramingIntFinDlg(QWidget* parent = nullptr);

protected:
    void removeEntries() override;
};

class CFramingSheathDlg : public CFramingDlg {
public:
    explicit CFramingSheathDlg(QWidget* parent = nullptr);
};

class CFramingStudsDlg : public CFramingDlg {
public:
    explicit CFramingStudsDlg(QWidget* parent = nullptr);
};

class CFramingLayerInsDlg : public CFramingDlg {
public:
    explicit CFramingLayerInsDlg(QWidget* parent = nullptr);
};

}  // namespace ovt::codes
