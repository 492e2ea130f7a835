/*
 * Registers the program's document kinds and keeps the placement of their windows between runs.
 * For each id, registerDocumentTemplates gives the application a document factory and, for most
 * kinds, a function that fills the new frame. Most of those functions attach a FramePlacement,
 * which reads the profile when made, places the frame at its first show and writes the profile at
 * a close event. Frames that vanish with their document get no such event, so
 * keepHouseFramePlacement has to be called for them while the views still exist.
 */
#include "app/lumiva/document_templates.h"

#include <QEvent>
#include <QIcon>
#include <QMdiArea>
#include <QPointer>

#include "app/lumiva/comment_library/comment_library_window.h"
#include "app/lumiva/fuel_library/fuel_cost_doc.h"
#include "app/lumiva/fuel_library/fuel_cost_windows.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/weather/weather_commands.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/view.h"
#include "platform/ui/window_placement.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kReportIcon = 345;  // a page of text
constexpr const char* kHouseFramePrefix = "OVTWindow";
constexpr const char* kReportFramePrefix = "UserWindow";
constexpr const char* kReportFrameShowKey = "ReportWindowShow";

constexpr const char* kLibraryFramePrefix = "LibWindow";
constexpr ui::WindowPlacement kLibraryFrameDefaults{1, 1, 120, 120, 400, 200, 120, 120, 40, 40};

// The report frame's placement before it was ever kept.
constexpr ui::WindowPlacement kReportFrameDefaults{1, 1, 120, 120, 400, 200, 120, 120, 80, 80};
constexpr ui::WindowPlacement kFuelCostFrameDefaults{1, 1, 120, 120, 400, 200, 120, 120, 40, 40};

// A frame keeps its placement under ten keys of "DeskTop" (the show command
// under a key of its own when `showKey` names one): read when it is made,
// written when it closes; activating a maximised frame among the frames
// restores it. A frame of a kind never kept yet opens large enough to show
// its content, cascaded below the frames already open.
class FramePlacement : public QObject {
public:
    // The frame becomes the QObject parent, so this object is deleted with it and callers need not
    // keep the pointer. showKey is held as a plain pointer and must outlive the object, as a
    // string constant does.
    FramePlacement(ui::ChildFrame& frame, const char* prefix, const ui::WindowPlacement& defaults,
                   const char* showKey = nullptr)
        : QObject(&frame), frame_(frame), prefix_(prefix), showKey_(showKey) {
        const ui::IniFile& ini = ui::Application::instance()->profile();
        // Remembered here because it is used only at the first show; by then another frame with
        // the same prefix may have closed and written a placement.
        everKept_ = ui::hasPlacement(ini, prefix_);
        kept_ = ui::readPlacement(ini, prefix_, defaults);
        // With a show key, the show command read along with the other values is replaced by the
        // one under that key.
        if (showKey_ != nullptr) kept_.show = ini.integer(ui::kDeskTopSection, showKey_, defaults.show);
        frame.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &frame_) return false;
        // Only the first show places the frame. A later one must leave it where the user has put
        // it.
        if (event->type() == QEvent::Show && !placed_) {
            placed_ = true;
            ui::applyPlacement(frame_, kept_);
            // This runs after applyPlacement, so for a kind never kept it has the last word over
            // the default position.
            if (ui::MainFrame* main = ui::Application::instance()->mainFrame(); main && !everKept_)
                main->placeNewFrame(&frame_);
            // Inside the first-show branch the connection is made only once, and with this object
            // as its context it ends when the object is destroyed.
            if (QMdiArea* area = frame_.mdiArea())
                connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { activated(w); });
        } else if (event->type() == QEvent::Close) {
            save();
        }
        // The filter only watches: false lets the frame handle the event itself.
        return false;
    }

    // The frame's activation among the frames restores it when maximised.
    // The main window's own activation (when a message box or dialog closes)
    // is not one: the frame was the active frame all along and stays as it is.
    void activated(QMdiSubWindow* window) {
        // A null window leaves lastActive_ alone, so the same frame becoming active again
        // afterwards is not taken for a newly activated one.
        if (window == nullptr) return;
        // For example, with frame A maximised, activating B and then A finds B in lastActive_ and
        // restores A. When A follows A, it stays maximised.
        if (window == &frame_ && lastActive_ != &frame_ && frame_.isMaximized()) frame_.showNormal();
        lastActive_ = window;
    }

public:
    void save() {
        kept_ = ui::placementOf(frame_, kept_);
        kept_.flag = 1;
        ui::IniFile& ini = ui::Application::instance()->profile();
        ui::writePlacement(ini, prefix_, kept_);
        if (showKey_ != nullptr) ini.setInteger(ui::kDeskTopSection, showKey_, kept_.show);
    }

private:
    ui::ChildFrame& frame_;
    std::string prefix_;
    const char* showKey_;
    ui::WindowPlacement kept_;
    bool everKept_ = false;
    bool placed_ = false;
    // A QPointer turns null when its window is destroyed, so a new frame that happens to get the
    // same address is not mistaken for the last active one.
    QPointer<QMdiSubWindow> lastActive_;
};

// A report's frame opens no second window and offers no Preferences.
void refuseFrameCommands(ui::ChildFrame& frame) {
    for (const int id : {int(ui::kCommandNewWindow), int(kPreferences), int(kPreferencesFrench)})
        frame.updateWith(id, [](ui::CommandState& s) { s.enabled = false; });
}

}  // namespace

// Each view and its parents in turn are searched for a FramePlacement among their direct children,
// which finds the one attached to the enclosing frame. dynamic_cast is used because FramePlacement
// has no Q_OBJECT, which qobject_cast needs. Where no placement is attached, nothing is written.
void keepHouseFramePlacement(ui::Document& document) {
    for (ui::View* view : document.views())
        for (QWidget* w = view; w != nullptr; w = w->parentWidget())
            for (QObject* child : w->children())
                if (auto* placement = dynamic_cast<FramePlacement*>(child)) placement->save();
}

ui::DocTemplate* registerDocumentTemplates(ui::Application& app) {
    ui::DocTemplate* house = nullptr;
    for (int32_t id : kDocumentTemplates) {
        // There is no default case: an id added to kDocumentTemplates without a case here is
        // skipped silently. The order of registration is the array's, not that of the cases.
        switch (id) {
            case kHouseTemplate:
                house = app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<COVTWINDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        frame.setView(new COvtTreV(document));
                        frame.setWindowIcon(QIcon(ui::resourcePixmap(kProgramIcon)));
                        new FramePlacement(frame, kHouseFramePrefix, ui::WindowPlacement{});
                    }));
                break;
            case kLibraryTemplate:
                app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CLIBDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        // The cast holds only as long as the factory above makes a CLIBDoc, so the
                        // two must be changed together. The same goes for the other kinds that
                        // cast their document.
                        frame.setView(new CLIBView(static_cast<CLIBDoc&>(document)));
                        frame.setWindowIcon(QIcon(ui::resourcePixmap(kProgramIcon)));
                        new FramePlacement(frame, kLibraryFramePrefix, kLibraryFrameDefaults);
                        frame.updateWith(ui::kCommandNewWindow, [](ui::CommandState& s) { s.enabled = false; });
                    }));
                break;
            case kFuelCostTemplate: {
                // Its filter names .CST; a recent or dropped .FLC opens in it too.
                ui::DocTemplate* fuelCosts = app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CFuelCostDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        new CFuelCostFrame(frame, static_cast<CFuelCostDoc&>(document));
                        frame.setWindowIcon(QIcon(ui::resourcePixmap(kProgramIcon)));
                        new FramePlacement(frame, kFuelCostFramePrefix, kFuelCostFrameDefaults);
                    }));
                fuelCosts->addExtension(QStringLiteral(".FLC"));
                break;
            }
            case kTextReportTemplate:
                app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CUserDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        frame.setView(new CUserView(static_cast<CUserDoc&>(document)));
                        frame.setWindowIcon(QIcon(ui::resourcePixmap(kReportIcon)));
                        new FramePlacement(frame, kReportFramePrefix, kReportFrameDefaults, kReportFrameShowKey);
                        refuseFrameCommands(frame);
                    }));
                break;
            case kPrintTextTemplate:
                app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CPRTDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        // No FramePlacement is attached, so this kind does not keep its placement,
                        // and refuseFrameCommands is not applied to it either.
                        frame.setView(new CPRTVw(static_cast<CPRTDoc&>(document)));
                        frame.setWindowIcon(QIcon(ui::resourcePixmap(kReportIcon)));
                    }));
                break;
            case kCommentLibraryTemplate:
                app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CRLBDoc>(); },
                    [](ui::ChildFrame& frame, ui::Document& document) {
                        buildCommentLibraryFrame(frame, static_cast<CRLBDoc&>(document));
                        new FramePlacement(frame, kCommentFramePrefix, kCommentFrameDefaults, kCommentFrameShowKey);
                    }));
                break;
            case kUserWeatherTemplate:
                // Null stands in place of the frame function, so no view, icon or placement is set
                // up for this kind.
                app.addDocTemplate(std::make_unique<ui::DocTemplate>(
                    id, [] { return std::make_unique<CWeathDoc>(); }, nullptr));
                break;
        }
    }
    // Null if kHouseTemplate is not among the ids.
    return house;
}

}  // namespace ovt::lumiva
