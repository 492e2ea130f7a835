// Lumiva started with the fuel-cost library's windows: the library
// documents, their frames, and small libraries written by the tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_library.h"
#include "app/lumiva/fuel_library/fuel_cost_doc.h"
#include "app/lumiva/fuel_library/fuel_cost_windows.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/main_frame.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/controls.h"

#include <QMdiArea>

namespace ovt::testing {

// A block of a test library: its id, fuel, first rate pair and comment
// (by default the id and " tariff").
struct TestBlock {
    std::string id;
    int32_t fuel;
    // Enough for a block with one real rate step. The tests that need an impossible or a distinct
    // price pass their own.
    float units1 = 500, price1 = 0.1f;
    std::string comment = {};
};

// The tests choose libraries: the library in use, the fuel-cost table, the
// house's picks and the configuration file they write, as the first start
// of a test found them, are put back for the tests that follow.
class FuelLibraryFixture : public LumivaFixture {
protected:
    // Starts the program and, the first time in a test, records the shared state. A later start in
    // the same test must not record again, or the test's own changes would be taken for the state
    // to put back.
    bool start(QStringList arguments = {}) {
        const bool started = LumivaFixture::start(std::move(arguments));
        if (!kept_) kept_.emplace(folder / "CONFIG.OVT");
        return started;
    }
    // The program is torn down first, so whatever that still changes is overwritten by the
    // restore. A test that never started it has nothing recorded and restores nothing.
    void TearDown() override {
        LumivaFixture::TearDown();
        if (kept_) kept_->restore(folder / "CONFIG.OVT");
    }

    // Keeps the order of the program's own list; the tests take back() for the library just made.
    std::vector<lumiva::CFuelCostDoc*> fuelDocuments() const {
        std::vector<lumiva::CFuelCostDoc*> found;
        for (ui::Document* d : app->documents())
            if (auto* doc = dynamic_cast<lumiva::CFuelCostDoc*>(d)) found.push_back(doc);
        return found;
    }
    // Climbs from each view through its parents to the first child frame, and answers null when no
    // view sits in one.
    static ui::ChildFrame* childFrameOf(ui::Document& document) {
        for (ui::View* view : document.views())
            for (QWidget* w = view; w != nullptr; w = w->parentWidget())
                if (auto* frame = dynamic_cast<ui::ChildFrame*>(w)) return frame;
        return nullptr;
    }
    // Looks only at the direct children of the child frame, and answers null when the document has
    // no frame or the frame holds no library window.
    static lumiva::CFuelCostFrame* windowOf(ui::Document& document) {
        ui::ChildFrame* frame = childFrameOf(document);
        if (frame == nullptr) return nullptr;
        for (QObject* child : frame->children())
            if (auto* window = dynamic_cast<lumiva::CFuelCostFrame*>(child)) return window;
        return nullptr;
    }
    // A library file of the blocks; `defaults` are array indexes of default blocks.
    std::filesystem::path writeLibrary(const std::string& name, const std::vector<TestBlock>& blocks,
                                       const std::vector<int>& defaults = {}) {
        fuelcost::FuelCostLibrary library;
        library.OnNewDocument();
        // Comes before fileBytes(), as the extension of the name decides the form the bytes are
        // written in.
        library.setFileTypeOf(name);
        for (const TestBlock& b : blocks) {
            const int index = library.AddBlock(b.id, b.fuel, library.m_nNextBlockId);
            // The next id is moved on here by hand, so the blocks get consecutive ids in the order
            // of the list.
            library.m_nNextBlockId = int16_t(library.m_nNextBlockId + 1);
            fuelcost::CFuelCostData& block = library.m_aBlocks[std::size_t(index)];
            block.m_strComment = b.comment.empty() ? b.id + " tariff" : b.comment;
            block.m_nUnits = 1;
            block.m_fUnits1 = b.units1;
            block.m_fPrice1 = b.price1;
        }
        // Runs after all blocks are added, so an index counts through `blocks` whatever the fuel.
        for (int k : defaults) library.setDefault(library.m_aBlocks[std::size_t(k)]);
        const std::filesystem::path path = folder / name;
        const std::vector<uint8_t> bytes = library.fileBytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    // Binary, so line ends are compared as they stand in the file. A file that cannot be opened
    // reads as an empty string.
    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    // The record is taken by constructing it: the member initialisers copy the globals and the
    // constructor adds the picks. A global that a new test changes has to be added both here and
    // in restore().
    struct Kept {
        explicit Kept(const std::filesystem::path& configuration)
            : hadConfiguration(std::filesystem::exists(configuration)), configurationBytes(bytesOf(configuration)) {
            for (int k = 0; k < 5; ++k) picks[std::size_t(k)] = QEM001.QemOpt(std::size_t(103 + k));
        }
        void restore(const std::filesystem::path& configuration) const {
            FILNAM.FCPTH = inUse;
            FILNAM.FCDFLT = defaultFile;
            FUELC01 = table;
            FUELC02 = names;
            for (int k = 0; k < 5; ++k) QEM001.QemOpt(std::size_t(103 + k)) = picks[std::size_t(k)];
            DEVICE.IODFLT(14) = configurationChanged;
            DEVICE.IODFLT(16) = loaded;
            RAWDAT.GenDes(21) = ratesSet;
            if (hadConfiguration) {
                std::ofstream(configuration, std::ios::binary) << configurationBytes;
            } else {
                // A configuration file that was absent at the start is removed again, since an
                // empty one would not be the same. It is no error if the test never wrote one.
                std::filesystem::remove(configuration);
            }
        }
        // Tells an absent file from an empty one, as bytesOf() gives the same empty string for
        // both.
        bool hadConfiguration;
        std::string configurationBytes;
        decltype(FILNAM.FCPTH) inUse = FILNAM.FCPTH;
        decltype(FILNAM.FCDFLT) defaultFile = FILNAM.FCDFLT;
        Fuelc01Record table = FUELC01;
        Fuelc02Record names = FUELC02;
        std::array<int32_t, 5> picks{};
        int32_t configurationChanged = DEVICE.IODFLT(14), loaded = DEVICE.IODFLT(16);
        int16_t ratesSet = RAWDAT.GenDes(21);
    };
    // Empty until the first start of the test.
    std::optional<Kept> kept_;
};

}  // namespace ovt::testing
