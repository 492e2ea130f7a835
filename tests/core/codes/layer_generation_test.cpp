#include "core/codes/layer_generation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "construction_fixture.h"
#include "core/codes/code_alphabet.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/format/format.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

struct GenerationCase {
    const char* code;
    std::vector<testing::ExpectedLayer> layers;
};

void generate(const char* code, int32_t slot = kWorkingSlot) {
    std::string text = code;
    GENLAY(&slot, text.data());
}

using LayerGeneration = testing::ConstructionCodesTest;

TEST_F(LayerGeneration, CodesThatReadNoListGiveTheirFixedLayers) {
    const GenerationCase cases[] = {
        // Solid structure with cavity insulation behind it, no framing.
        {"1600200000", {{5, "MLA23", 76.2f}, {6, "MLB13", 89.0f}}},
        // A log: the solid item only.
        {"1690000000", {{5, "MLA59", 304.8f}}},
        // Solid item 76 with two insulation layers and nothing behind.
        {"1660200000", {{5, "MLA23", 203.2f}, {6, "MLB34", 50.0f}, {6, "MLB34", 50.0f}}},
        // Double brick: brick, an 11.9 mm air space, brick.
        {"16F0000000", {{5, "MLA22", 101.6f}, {5, "MLA30", 11.9f}, {5, "MLA22", 101.6f}}},
        // A masonry unit takes its fixed thickness.
        {"1630000000", {{5, "MLA26", 200.0f}}},
        // Sandwich panel: skins around a framed foam core.
        {"1720000000",
         {{5, "MLA17", 9.0f}, {2, "MLC15", 82.0f, 38.0f, 600.0f, "MLB35", 82.0f}, {5, "MLA17", 9.0f}}},
        {"1710000000",
         {{2, "MLC15", 38.0f, 89.0f, 600.0f, "MLB32", 38.0f},
          {6, "MLB32", 63.5f},
          {2, "MLC15", 38.0f, 89.0f, 600.0f, "MLB32", 38.0f}}},
        {"1800000000", {{5, "MLA18", 38.0f}}},
        // Brick with the air space of a wall, a ceiling and a floor.
        {"1900000040", {{5, "MLA22", 101.6f}, {5, "MLA30", 12.0f}}},
        {"2900000040", {{5, "MLA22", 101.6f}, {5, "MLA31", 12.0f}}},
        {"3900000040", {{5, "MLA22", 101.6f}, {5, "MLA32", 12.0f}}},
        // Continuous insulation 9 repeats the cavity insulation, or nothing.
        {"1900390000", {{6, "MLB15", 152.0f}}},
        {"1900090000", {}},
        // Interior strapping: 3 is 64 mm deep, 38 mm wide at 600 mm, insulated.
        {"1900003000", {{4, "MLC15", 64.0f, 38.0f, 600.0f, "MLB10", 64.0f}, {5, "MLA11", 12.7f}}},
        {"1900002000", {{4, "MLC15", 19.0f, 61.0f, 400.0f, "UserDef", 0.01f}, {5, "MLA11", 12.7f}}},
        {"1900005000", {{5, "MLA11", 12.7f}, {5, "MLA57", 3.0f}}},
        // Construction type 4 takes its exterior digit as an interior finish.
        {"4900000060", {{5, "MLA56", 19.0f}}},
        // A frame structure character outside the alphabet: no structure.
        {"1z00200100", {{5, "MLA17", 9.5f}}},
    };
    for (const GenerationCase& c : cases) {
        generate(c.code);
        testing::expectLayers(kWorkingSlot, c.code, c.layers);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LayerGeneration, FramedCodesTakeTheNumbersTheirLabelsState) {
    const GenerationCase cases[] = {
        {"1211230140",
         {{5, "MLA22", 101.6f},
          {5, "MLA30", 12.0f},
          {5, "MLA17", 9.5f},
          {6, "MLB33", 76.2f},
          {2, "MLC15", 89.0f, 38.0f, 406.0f, "MLB13", 89.0f}}},
        // A wall cavity is cut to the studs, a ceiling's is not.
        {"1221500000", {{2, "MLC15", 140.0f, 38.0f, 406.0f, "MLB17", 140.0f}}},
        {"2221500000", {{2, "MLC15", 140.0f, 38.0f, 406.0f, "MLB17", 202.0f}}},
        // Steel: 41 x 92 at 610 mm, no member material.
        {"1313100000", {{3, "", 92.0f, 41.0f, 610.0f, "MLB10", 65.0f}}},
        // Trusses and I-joists.
        {"2400600000", {{2, "MLC15", 89.0f, 38.0f, 305.0f, "MLB22", 148.0f}}},
        {"3455200000", {{2, "MLC15", 302.0f, 64.0f, 400.0f, "MLB13", 89.0f}}},
        // A framed floor with drop framing: its insulation in a layer of its own.
        {"3211200101",
         {{5, "MLA17", 6.35f},
          {6, "MLB13", 89.0f},
          {2, "MLC15", 89.0f, 38.0f, 406.0f, "UserDef", 0.01f},
          {5, "MLA17", 9.5f}}},
        // Framing inside a solid structure, from list 466, with an air space.
        {"1603000000", {{5, "MLA23", 76.2f}, {2, "MLC15", 89.0f, 38.0f, 600.0f, "MLA30", 19.0f}}},
        // A deck whose framing is as deep as its cavity insulation's own thickness.
        {"1800200000", {{5, "MLA18", 38.0f}, {2, "MLC15", 89.0f, 38.0f, 600.0f, "MLB13", 89.0f}}},
    };
    for (const GenerationCase& c : cases) {
        generate(c.code);
        testing::expectLayers(kWorkingSlot, c.code, c.layers);
    }
    generate("1211230140");
    EXPECT_EQ(CODAT1.uCodInt(32, 5, 5), 3);  // stud counts: the last digit + 3
    generate("1313100000");
    EXPECT_EQ(CODAT1.uCodInt(32, 1, 3), 4);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(32, 1, 7), 1.0f);
    generate("3313100000");
    EXPECT_EQ(CODAT1.uCodInt(32, 1, 3), 3);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(32, 1, 7), 0.85f);
    // Truss types by the size digit: roof trusses, floor trusses, I-joists, open web, wide flange.
    const std::pair<const char*, int> trusses[] = {{"2410000000", 3}, {"2430000000", 2}, {"2460000000", 4},
                                                   {"2490000000", 5}, {"24B0000000", 5}};
    for (const auto& [code, truss] : trusses) {
        generate(code);
        EXPECT_EQ(CODAT1.uCodInt(32, 1, 3), 2) << code;
        EXPECT_EQ(CODAT1.uCodInt(32, 1, 4), truss) << code;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LayerGeneration, EveryDeckInsulationGivesFramingAsDeepAsItsThickness) {
    for (int d5 = 1; d5 <= 29; ++d5) {
        const int32_t item = 31 + d5;
        if (LAYTHK(item) <= 0.0f) continue;
        std::string code = "1800000000";
        code[4] = CTLCHR.DIGITS(static_cast<std::size_t>(d5) + 1);
        generate(code.c_str());
        EXPECT_NEAR(CODAT1.uCodRel(32, 2, 2), LAYTHK(item), 0.05f) << code;
    }
}

TEST_F(LayerGeneration, AnUnusableCodeOrSlotGivesItsMessageOrNothing) {
    generate("16G0000000");
    EXPECT_EQ(CODAT1.NumLay()(32), 1);
    EXPECT_EQ(shownWith("GenLay failed sanity check"), 1);
    CODAT1.NumLay()(5) = int16_t{7};
    generate("1211230140", 0);
    generate("1211230140", 33);
    EXPECT_EQ(CODAT1.NumLay()(5), 7);
    generate("1211230140", 5);
    EXPECT_EQ(CODAT1.NumLay()(5), 5);
}

// Labels without numbers where the core reads them, in a text pair of the test.
class UnreadableLabels : public testing::CoreStateTest {
protected:
    UnreadableLabels() {
        testing::TextPairSource texts;
        texts.lists[401] = testing::listEntry({"0  38 x 89", "1  thirty-eight by eighty-nine"});
        texts.lists[405] = testing::listEntry({"0  sixteen inches"});
        texts.messages[1065] = {"('spacing ',A,I4,I3)"};
        texts.messages[1066] = {"('frame ',A,I4,I3)"};
        testing::writeTextPair(texts, home / "Dat", 'E');
        DEVICE.IODFLT(6) = 0;
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c), ok);
        EXPECT_EQ(ok, 1);
    }
    ~UnreadableLabels() override {
        CODAT1 = *codat1_;
        CODAT2 = *codat2_;
    }
    std::unique_ptr<Codat1Record> codat1_ = std::make_unique<Codat1Record>(CODAT1);
    std::unique_ptr<Codat2Record> codat2_ = std::make_unique<Codat2Record>(CODAT2);
};

TEST_F(UnreadableLabels, GiveThirtyEightByEightyNineAtFourHundredSixWithTheirMessages) {
    generate("1210000000");
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(32, 1, 3), 38.0f);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(32, 1, 2), 89.0f);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(32, 1, 4), 406.0f);
    EXPECT_TRUE(shownBox("frame 1210000000 401  2"));
    EXPECT_TRUE(shownBox("spacing 1210000000 405  1"));
}

}  // namespace
}  // namespace ovt

namespace ovt {
namespace {

// The numbers the lists carry, in columns, read the same in both languages.
TEST_F(LayerGeneration, BothLanguagesCarryTheSameNumbers) {
    struct ListFormat {
        int32_t list;
        const char* format;
        int32_t values;
    };
    const ListFormat lists[] = {{399, "(3X,F3.0,2X,F4.0)", 2}, {401, "(3X,F3.0,2X,F4.0)", 2},
                                {402, "(3X,F3.0,2X,F4.0)", 2}, {403, "(3X,F3.0,2X,F4.0)", 2},
                                {404, "(3X,F3.0,2X,F4.0)", 2}, {405, "(3X,F4.0)", 1},
                                {406, "(7X,F5.0)", 1},         {466, "(3X,F3.0,2X,F4.0)", 2},
                                {431, "(f5.0)", 1}};
    auto numbers = [&](const ListFormat& l) {
        std::vector<float> out;
        int32_t count = 0;
        Chars<64> label;
        GETTGL(-l.list, count, label);
        for (int32_t item = 1; item <= count; ++item) {
            float a = -1.0f, b = -1.0f;
            Chars<64> text;
            int32_t at = item;
            GETTGL(l.list, at, text);
            const std::string_view record = text.view();
            if (l.values == 2) {
                format::read(record, l.format, {a, b});
            } else {
                format::read(record, l.format, {a});
            }
            // The label begins with the code character of its item.
            if (l.list != 431) {
                EXPECT_EQ(text(1), CTLCHR.DIGITS(static_cast<std::size_t>(item))) << l.list;
            }
            out.push_back(a);
            out.push_back(b);
        }
        return out;
    };
    std::vector<std::vector<float>> english;
    for (const ListFormat& l : lists) english.push_back(numbers(l));
    const std::string programFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    FILNAM.HOMDIR.assign(programFolder);
    FILNAM.AltPath(3).assign(programFolder);
    DEVICE.IODFLT(6) = 1;
    Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
    int32_t ok = 0;
    LODLANG(std::span<char, 36>(names.c), ok);
    ASSERT_EQ(ok, 1);
    for (std::size_t k = 0; k < std::size(lists); ++k) {
        EXPECT_EQ(numbers(lists[k]), english[k]) << lists[k].list;
        EXPECT_GT(english[k].size(), 2u) << lists[k].list;
    }
}

}  // namespace
}  // namespace ovt
