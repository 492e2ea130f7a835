/*
 * Prompts the user on leaving the builder, reports a default library record that was applied,
 * shows the glass form and paints a picture. Each dialog fills its controls in onInitDialog, and
 * the leave prompt hands its answer back through endDialog as the value runModal returns. The
 * record notice reads the application's values once, as it opens, and shows them by data exchange.
 * The picture control keeps only a pointer, so the bitmap must stay alive until another SetPicture
 * call replaces it.
 */
#include "app/lumiva/builder/builder_prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/core_fields.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"

namespace ovt::lumiva {
namespace {

constexpr int kQuestionIcon = 1761, kIconSize = 32;
constexpr int kLibrary = 1601, kLocation = 1602, kYear = 1603;
constexpr int kGlassBasis = 1072, kWalkOut = 1070, kRowHouses = 1071;

// The initial items of the form's three combo boxes, by language.
struct GlassItems {
    const char* basis;
    const char* walkOut;
    const char* rowHouses;
};
constexpr GlassItems kEnglishItems{"% of exposed wall area (with basement)", "treat walk-out side as main floor wall",
                                   "eliminate glass on common wall (less glass than detached)"};
constexpr GlassItems kFrenchItems{"% de la surface de mur exposée (avec sous-sol)",
                                  "traiter le côté avec sortie comme un mur de l'étage principal",
                                  "éliminer le vitrage du mur mitoyen (moins que pour une maison isolée)"};

}  // namespace

CLeaveBuilderDlg::CLeaveBuilderDlg(QWidget* parent)
    : ui::Dialog(kLeaveBuilderTemplate, shell::dialogSlot("CLeaveBuilderDlg"), parent) {}

bool CLeaveBuilderDlg::onInitDialog() {
    if (auto* icon = controlAs<QLabel>(kQuestionIcon))
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(kIconSize));
    // Yes and No end the dialog with their own ids, 6 and 7, so the caller can tell Yes from every
    // other way of closing.
    on(ui::ControlEvent::Click, kIdYes, [this] { endDialog(kIdYes); });
    on(ui::ControlEvent::Click, kIdNo, [this] { endDialog(kIdNo); });
    return true;
}

CLibRecordAppliedDlg::CLibRecordAppliedDlg(QWidget* parent)
    : ui::Dialog(kLibRecordAppliedTemplate, shell::dialogSlot("CLibRecordAppliedDlg"), parent) {}

bool CLibRecordAppliedDlg::onInitDialog() {
    const ProgramValues& v = COVTWINApp::instance().values();
    // Raising the case through QString works on characters, not single bytes, so accented letters
    // in a path are raised too.
    library_ = QString::fromStdString(v.StructureLibraryPath.string()).toUpper().toStdString();
    // The key comes from the library record in the Windows code page.
    location_ = QString::fromStdString(fieldText(v.AppliedRecordKey)).toUpper().toStdString();
    year_ = std::to_string(v.AppliedRecordYear);
    // Moves the three strings to the controls through doDataExchange, so they must be filled
    // before this call.
    updateData(false);
    return true;
}

void CLibRecordAppliedDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kLibrary, library_);
    ui::exchangeText(dx, kLocation, location_);
    ui::exchangeText(dx, kYear, year_);
}

CGlassLayoutDlg::CGlassLayoutDlg(QWidget* parent)
    : ui::Dialog(kGlassLayoutTemplate, shell::dialogSlot("CGlassLayoutDlg"), parent) {}

bool CGlassLayoutDlg::onInitDialog() {
    // Any language other than French gets the English items.
    const GlassItems& items = shell::AppLanguage() == shell::kFrench ? kFrenchItems : kEnglishItems;
    for (const auto& [id, text] : {std::pair{kGlassBasis, items.basis}, std::pair{kWalkOut, items.walkOut},
                                   std::pair{kRowHouses, items.rowHouses}}) {
        if (auto* combo = controlAs<QComboBox>(id)) combo->addItem(QString::fromUtf8(text));
    }
    return true;
}

void CPictureStatic::SetPicture(const QPixmap* bitmap, int width, int height) {
    bitmap_ = bitmap;
    width_ = width;
    height_ = height;
}

void CPictureStatic::paintEvent(QPaintEvent*) {
    // Covers both the time before the first SetPicture and a bitmap that holds no image.
    if (bitmap_ == nullptr || bitmap_->isNull()) return;
    QPainter painter(this);
    // The picture is cropped to the source rectangle, not stretched to the size of the control.
    painter.drawPixmap(QPoint(0, 0), *bitmap_, QRect(0, 0, width_, height_));
}

}  // namespace ovt::lumiva
