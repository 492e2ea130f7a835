#include "app/lumiva/document_templates.h"

#include <QEvent>

#include "app/lumiva/house_document.h"
#include "app/lumiva/project_tree.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/view.h"
#include "platform/ui/window_placement.h"

namespace ovt::lumiva {
namespace {

// A document of a subsystem not built yet.
class PendingDocument : public ui::Document {
public:
    bool onNewDocument() override { return false; }
    bool onOpenDocument(const std::filesystem::path&) override { return false; }
};

constexpr const char* kHouseFramePrefix = "OVTWindow";

// The house frame keeps its placement under ten keys of "DeskTop": read when
// it is made, written when it closes; activating a maximised frame restores it.
class HouseFramePlacement : public QObject {
public:
    explicit HouseFramePlacement(ui::ChildFrame& frame) : QObject(&frame), frame_(frame) {
        ui::Application* app = ui::Application::instance();
        kept_ = ui::readPlacement(app->profile(), kHouseFramePrefix, ui::WindowPlacement{});
        frame.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &frame_) return false;
        if (event->type() == QEvent::Show && !placed_) {
            placed_ = true;
            ui::applyPlacement(frame_, kept_);
        } else if (event->type() == QEvent::Close) {
            save();
        } else if (event->type() == QEvent::WindowActivate && frame_.isMaximized()) {
            frame_.showNormal();
        }
        return false;
    }

public:
    void save() {
        kept_ = ui::placementOf(frame_, kept_);
        kept_.flag = 1;
        ui::writePlacement(ui::Application::instance()->profile(), kHouseFramePrefix, kept_);
    }

private:
    ui::ChildFrame& frame_;
    ui::WindowPlacement kept_;
    bool placed_ = false;
};

}  // namespace

void keepHouseFramePlacement(ui::Document& document) {
    for (ui::View* view : document.views())
        for (QWidget* w = view; w != nullptr; w = w->parentWidget())
            for (QObject* child : w->children())
                if (auto* placement = dynamic_cast<HouseFramePlacement*>(child)) placement->save();
}

ui::DocTemplate* registerDocumentTemplates(ui::Application& app) {
    ui::DocTemplate* house = app.addDocTemplate(std::make_unique<ui::DocTemplate>(
        kHouseTemplate, [] { return std::make_unique<COVTWINDoc>(); },
        [](ui::ChildFrame& frame, ui::Document& document) {
            frame.setView(new COvtTreV(document));
            new HouseFramePlacement(frame);
        }));
    for (int32_t id : kDocumentTemplates) {
        if (id == kHouseTemplate) continue;
        app.addDocTemplate(std::make_unique<ui::DocTemplate>(
            id, [] { return std::make_unique<PendingDocument>(); }, [](ui::ChildFrame&, ui::Document&) {}));
    }
    return house;
}

}  // namespace ovt::lumiva
