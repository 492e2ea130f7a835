// An application with a main frame and two document templates (notes
// stored through the archive, read-only texts), whose file prompts answer
// from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/application.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/text_view.h"

namespace ovt::testing {

// A note: one text, stored through the archive.
class NoteDocument : public ui::Document {
public:
    std::string text;

protected:
    void store(platform::ArchiveWriter& out) const override { out.text(text); }
    void load(platform::ArchiveReader& in) override { text = in.text(); }
};

class TestApplication : public ui::Application {
public:
    std::deque<std::filesystem::path> answers;  // paths the file prompts give, in order
    std::optional<std::filesystem::path> promptFileName(bool, ui::DocTemplate*, const QString&) override {
        if (answers.empty()) return std::nullopt;
        auto path = answers.front();
        answers.pop_front();
        return path;
    }
};

class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        frame = new ui::MainFrame(app);
        frame->loadMenu(129);
        frame->loadAccelerators(128);
        frame->resize(800, 600);
        frame->show();
        notes = app.addDocTemplate(std::make_unique<ui::DocTemplate>(
            800, [] { return std::make_unique<NoteDocument>(); },
            [](ui::ChildFrame& f, ui::Document& d) { f.setView(new ui::TextView(d)); }));
        texts = app.addDocTemplate(std::make_unique<ui::DocTemplate>(
            801, [] { return std::make_unique<ui::Document>(); },
            [](ui::ChildFrame& f, ui::Document& d) { f.setView(new ui::TextView(d)); }));
    }
    ~AppFixture() override {
        app.closeAllDocuments(true);
        delete frame;
    }

    TemporaryFolder folder;
    ScriptedMessageBoxes boxes;
    TestApplication app;
    ui::MainFrame* frame;
    ui::DocTemplate* notes;
    ui::DocTemplate* texts;
};

}  // namespace ovt::testing
