// The house builder's prompts: "Leave the House Builder?" (Yes 6, No 7 the
// default, Esc 2), the notice of the default library record applied, the
// Glass Layout Package form, and the picture control of the Main Selectors
// page.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kLeaveBuilderTemplate = 404, kLibRecordAppliedTemplate = 322, kGlassLayoutTemplate = 184;
inline constexpr int kIdYes = 6, kIdNo = 7;

class CLeaveBuilderDlg : public ui::Dialog {
public:
    explicit CLeaveBuilderDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
};

class CLibRecordAppliedDlg : public ui::Dialog {
public:
    explicit CLibRecordAppliedDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    std::string library_, location_, year_;
};

// A form without behaviour: nothing is loaded or stored, the package
// buttons do nothing, OK and Cancel close it.
class CGlassLayoutDlg : public ui::Dialog {
public:
    explicit CGlassLayoutDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
};

// Paints the top-left width x height of a bitmap the caller owns; nothing
// before one is given. SetPicture does not repaint.
class CPictureStatic : public QWidget {
public:
    explicit CPictureStatic(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetPicture(const QPixmap* bitmap, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* bitmap_ = nullptr;
    int width_ = 80, height_ = 69;
};

}  // namespace ovt::lumiva
