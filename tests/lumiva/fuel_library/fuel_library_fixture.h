// Lumiva started with the fuel-cost library's windows: the library
// documents, their frames, and small libraries written by the tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <fstream>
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

// A block of a test library: its id, fuel, and first rate pair.
struct TestBlock {
    std::string id;
    int32_t fuel;
    float units1 = 500, price1 = 0.1f;
};

class FuelLibraryFixture : public LumivaFixture {
protected:
    std::vector<lumiva::CFuelCostDoc*> fuelDocuments() const {
        std::vector<lumiva::CFuelCostDoc*> found;
        for (ui::Document* d : app->documents())
            if (auto* doc = dynamic_cast<lumiva::CFuelCostDoc*>(d)) found.push_back(doc);
        return found;
    }
    static ui::ChildFrame* childFrameOf(ui::Document& document) {
        for (ui::View* view : document.views())
            for (QWidget* w = view; w != nullptr; w = w->parentWidget())
                if (auto* frame = dynamic_cast<ui::ChildFrame*>(w)) return frame;
        return nullptr;
    }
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
        library.setFileTypeOf(name);
        for (const TestBlock& b : blocks) {
            const int index = library.AddBlock(b.id, b.fuel, library.m_nNextBlockId);
            library.m_nNextBlockId = int16_t(library.m_nNextBlockId + 1);
            fuelcost::CFuelCostData& block = library.m_aBlocks[std::size_t(index)];
            block.m_strComment = b.id + " tariff";
            block.m_nUnits = 1;
            block.m_fUnits1 = b.units1;
            block.m_fPrice1 = b.price1;
        }
        for (int k : defaults) library.setDefault(library.m_aBlocks[std::size_t(k)]);
        const std::filesystem::path path = folder / name;
        const std::vector<uint8_t> bytes = library.fileBytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace ovt::testing
