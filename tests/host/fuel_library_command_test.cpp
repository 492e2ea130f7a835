// ovthost's fuel-cost libraries end to end: a text fuel-cost file turned
// into a library and back, a house priced from the library as from the
// text file, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class FuelLibraryCommandTest : public ::testing::Test {
protected:
    FuelLibraryCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "language", "en"});
        return testing::runHost(commands, outputs.path());
    }
    // As run, by a host of application type `type`.
    testing::HostRun runAs(const char* type, std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", type, "language", "en"});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }
    // The shipped sample house, copied beside the outputs.
    std::string sample() const {
        const std::filesystem::path copy = outputs.path() / "SAMPLE.HDF";
        if (!std::filesystem::exists(copy))
            std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", copy);
        return copy.string();
    }
    std::string shipped() const { return (home.path() / "Dat/FUELRATE.CST").string(); }

    // The calculation's lines of calc, from "Electricity" on.
    static std::string costLines(const std::string& out) {
        const auto at = out.find("Annual space heat");
        return at == std::string::npos ? std::string() : out.substr(at);
    }

    // A library converted from the shipped text file, as bytes.
    std::string convertedLibrary(const char* name) {
        EXPECT_EQ(run({"fuel-convert", shipped(), output(name)}).status, 0);
        return testing::readWhole(output(name));
    }
    void writeFile(const char* name, const std::string& bytes) const {
        std::ofstream(output(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

// The offset of a value in the body of the block `id` that a library reads
// (its last record): `field` bytes past the end of its comment (units +0,
// fuel +2, minimum charge +6, minimum units +10, price 1 +14, units 1 +30).
std::size_t bodyField(const std::string& bytes, const std::string& id, std::size_t field) {
    const std::size_t at = bytes.rfind(id);
    EXPECT_NE(at, std::string::npos) << id;
    std::size_t p = at + uint8_t(bytes[at - 1]) + 4;
    return p + 1 + uint8_t(bytes[p]) + field;
}

void putFloat(std::string& bytes, std::size_t at, float value) { std::memcpy(&bytes[at], &value, sizeof value); }

TEST_F(FuelLibraryCommandTest, AHouseIsPricedFromALibraryAsFromItsTextFile) {
    for (const char* library : {"rates.FLC", "rates.cst"}) {
        const testing::HostRun converted = run({"fuel-convert", shipped(), output(library)});
        ASSERT_EQ(converted.status, 0) << converted.err;
        EXPECT_NE(converted.out.find("rate blocks"), std::string::npos);

        const testing::HostRun fromText =
            run({"new", "build", "fuel-library", shipped(), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
        ASSERT_EQ(fromText.status, 0) << fromText.err;
        const testing::HostRun fromLibrary =
            run({"new", "build", "fuel-library", output(library), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
        ASSERT_EQ(fromLibrary.status, 0) << fromLibrary.err << fromLibrary.out;
        EXPECT_NE(fromLibrary.out.find("library)"), std::string::npos) << fromLibrary.out;
        EXPECT_NE(fromLibrary.out.find("    ON-EL23  ON electricity"), std::string::npos) << fromLibrary.out;
        ASSERT_FALSE(costLines(fromText.out).empty());
        EXPECT_EQ(costLines(fromLibrary.out), costLines(fromText.out));
    }
}

// A new house is priced from the library new houses take, not from the
// fuel-cost file of the house open before it: after a house priced from a
// file of its own (its Ontario electricity five times dearer), a new house
// costs what it costs in a fresh run; a library chosen before the new house
// prices it, as it prices every new house after it.
TEST_F(FuelLibraryCommandTest, ANewHouseIsPricedFromTheLibraryNewHousesTake) {
    std::string dearer = testing::readWhole(shipped());
    const std::size_t block = dearer.find("\"ON-EL23");
    ASSERT_NE(block, std::string::npos);
    for (const char* price : {"0.103", "0.125"}) {
        const std::size_t at = dearer.find(price, block);
        ASSERT_NE(at, std::string::npos) << price;
        dearer[at + 2] = '5';
    }
    writeFile("OWN.CST", dearer);
    const std::vector<std::string> priced = {"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"};
    const auto after = [&](std::vector<std::string> first) {
        first.insert(first.end(), priced.begin(), priced.end());
        const testing::HostRun made = run(first);
        EXPECT_EQ(made.status, 0) << made.err;
        const auto last = made.out.rfind("Annual space heat");
        return last == std::string::npos ? std::string() : made.out.substr(last);
    };
    ASSERT_EQ(run({"new", "build", "fuel-library", output("OWN.CST"), "rates", "ON-EL23", "ON-NG23", "0", "0", "0",
                   "save", output("OWN.HDF")})
                  .status,
              0);
    const std::string fresh = after({});
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(after({"open", output("OWN.HDF")}), fresh);
    const std::string fromOwn = after({"fuel-library", output("OWN.CST")});
    EXPECT_NE(fromOwn, fresh);
    EXPECT_EQ(after({"open", output("OWN.HDF"), "calc"}), fresh);
}

// A fuel-cost file of one natural-gas block, as a text file and converted
// into a library: the sample house's electricity finds no rate there, and
// the core's placeholder rate for it prices nothing. The calculation says
// which fuel has no rate and prints no cost for it nor a total.
TEST_F(FuelLibraryCommandTest, APlaceholderRateGivesNoCost) {
    const std::string shippedText = testing::readWhole(shipped());
    const std::size_t formatLine = shippedText.find('\n') + 1;
    const std::size_t gasLine = shippedText.rfind('\n', shippedText.find("\"ON-NG23")) + 1;
    const std::string gasText = "    1     \"gas.txt\"\r\n" +
                                shippedText.substr(formatLine, shippedText.find('\n', formatLine) + 1 - formatLine) +
                                shippedText.substr(gasLine, shippedText.find('\n', gasLine) + 1 - gasLine);
    writeFile("gas.txt", gasText);
    ASSERT_EQ(run({"fuel-library", output("gas.txt")}).status, 0) << gasText;
    const testing::HostRun converted = run({"fuel-convert", output("gas.txt"), output("gas.FLC")});
    ASSERT_EQ(converted.status, 0) << converted.err;
    for (const char* library : {"gas.txt", "gas.FLC"}) {
        SCOPED_TRACE(library);
        // As the interactive program: the type whose placeholder rates are told apart.
        const testing::HostRun priced = runAs(
            "2001", {"open", sample(), "fuel-library", output(library), "rates", "0", "1", "0", "0", "0", "calc"});
        ASSERT_EQ(priced.status, 0) << priced.err;
        const std::string lines = costLines(priced.out);
        ASSERT_FALSE(lines.empty()) << priced.out;
        EXPECT_NE((priced.out + priced.err).find("The cost of Electricity uses a default rate"), std::string::npos)
            << priced.out << priced.err;
        for (const char* row : {"Electricity", "Total"}) {
            const std::size_t at = lines.find(std::string("\n") + row);
            ASSERT_NE(at, std::string::npos) << row << "\n" << lines;
            const std::string line = lines.substr(at + 1, lines.find('\n', at + 1) - at - 1);
            EXPECT_NE(line.find("no rate"), std::string::npos) << line;
        }
    }
}

TEST_F(FuelLibraryCommandTest, ALibraryBecomesATextFileAgain) {
    ASSERT_EQ(run({"fuel-convert", shipped(), output("rates.FLC")}).status, 0);
    const testing::HostRun back = run({"fuel-convert", output("rates.FLC"), output("back.cst")});
    ASSERT_EQ(back.status, 0) << back.err;
    const testing::HostRun listed = run({"fuel-library", output("back.cst")});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("(text)"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("ON-NG23"), std::string::npos);
}

TEST_F(FuelLibraryCommandTest, AFileThatIsNeitherIsRefusedWithTheReason) {
    std::ofstream(output("junk.flc")) << "neither text nor library\n";
    const testing::HostRun junk = run({"fuel-library", output("junk.flc")});
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.err.find("neither a text fuel-cost file nor a fuel cost library"), std::string::npos) << junk.err;

    std::ofstream(output("junk.txt")) << "neither\n";
    const testing::HostRun other = run({"fuel-library", output("junk.txt")});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find(".CST or .FLC"), std::string::npos) << other.err;

    const testing::HostRun badOut = run({"fuel-convert", shipped(), output("out.txt")});
    EXPECT_EQ(badOut.status, 1);
    EXPECT_FALSE(std::filesystem::exists(output("out.txt")));
}

// A library whose rate block prices below zero, or beyond any tariff, is
// refused in either form, naming the file and the field in the user's
// words, rather than priced: ON-EL23 runs to 1000 kWh at 0.103, then at
// 0.125.
TEST_F(FuelLibraryCommandTest, ALibraryWithAnImpossibleBlockIsRefused) {
    const struct {
        const char* what;
        std::size_t field;
        float value;
        const char* member;
    } cases[] = {
        {"a price of -1", 14, -1.0f, "the first price of rate block ON-EL23: -1"},
        {"a minimum of 9,000 units", 10, 9000.0f, "the first units of rate block ON-EL23: 1000"},
        {"a price of 1e30", 14, 1e30f, "the first price of rate block ON-EL23: 1e+30"},
    };
    for (const char* name : {"rates.FLC", "rates.cst"}) {
        const std::string library = convertedLibrary(name);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + name);
            std::string damaged = library;
            putFloat(damaged, bodyField(damaged, "ON-EL23", c.field), c.value);
            writeFile(name, damaged);
            const testing::HostRun used =
                run({"new", "build", "fuel-library", output(name), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
            EXPECT_EQ(used.status, 1) << used.out;
            EXPECT_NE(used.err.find(output(name)), std::string::npos) << used.err;
            EXPECT_NE(used.err.find(c.member), std::string::npos) << used.err;
            EXPECT_EQ(used.out.find("Fuel cost library"), std::string::npos) << used.out;
            const testing::HostRun converted = run({"fuel-convert", output(name), output("back.cst")});
            EXPECT_EQ(converted.status, 1);
            EXPECT_NE(converted.err.find(c.member), std::string::npos) << converted.err;
            EXPECT_EQ(converted.err.find("m_f"), std::string::npos) << converted.err;
        }
    }
}

// A block in units that are none of its fuel's (electricity has two, every
// other fuel four), or of a fuel that is none of the five, is refused in
// every form, by fuel-library as by fuel-convert, naming the field: such a
// house would show "no rate".
TEST_F(FuelLibraryCommandTest, ABlockInUnitsOrOfAFuelNoTariffHasIsRefusedInEveryForm) {
    struct Case {
        const char* what;
        const char* typeAndUnits;  // the text line's two 3-column fields
        std::size_t field;         // in a library body: units +0 (16 bits), fuel +2 (32 bits)
        int32_t value;
        const char* refusal;
    };
    const Case cases[] = {
        {"units 99", "  1 99", 0, 99, "the units of rate block ON-EL23: 99"},
        {"units -1", "  1 -1", 0, -1, "the units of rate block ON-EL23: -1"},
        {"units 0", "  1  0", 0, 0, "the units of rate block ON-EL23: 0"},
        {"units 3 of electricity", "  1  3", 0, 3, "the units of rate block ON-EL23: 3"},
        {"fuel 9", "  9  1", 2, 8, "the fuel of rate block ON-EL23: 9"},
    };
    const std::string shippedText = testing::readWhole(shipped());
    const std::size_t line = shippedText.find("\"ON-EL23");
    ASSERT_NE(line, std::string::npos);
    const std::size_t fields = shippedText.find("\",  1  1", line);
    ASSERT_NE(fields, std::string::npos);
    const std::string library = convertedLibrary("rates.FLC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = shippedText;
        text.replace(fields + 2, 6, c.typeAndUnits);
        writeFile("rates.cst", text);
        std::string damaged = library;
        const std::size_t at = bodyField(damaged, "ON-EL23", c.field);
        if (c.field == 0) {
            const int16_t units = int16_t(c.value);
            std::memcpy(&damaged[at], &units, sizeof units);
        } else {
            std::memcpy(&damaged[at], &c.value, sizeof c.value);
        }
        writeFile("damaged.FLC", damaged);
        for (const char* file : {"rates.cst", "damaged.FLC"}) {
            SCOPED_TRACE(file);
            const testing::HostRun used =
                run({"new", "build", "fuel-library", output(file), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
            EXPECT_EQ(used.status, 1) << used.out;
            EXPECT_NE(used.err.find(output(file)), std::string::npos) << used.err;
            EXPECT_NE(used.err.find(c.refusal), std::string::npos) << used.err;
            EXPECT_EQ(used.out.find("no rate"), std::string::npos) << used.out;
            const testing::HostRun converted = run({"fuel-convert", output(file), output("out.FLC")});
            EXPECT_EQ(converted.status, 1);
            EXPECT_NE(converted.err.find(c.refusal), std::string::npos) << converted.err;
        }
    }
}

// A text fuel-cost file saved by an editor that begins it with the UTF-8
// byte-order mark reads as the file without it.
TEST_F(FuelLibraryCommandTest, ATextFileBeginningWithAByteOrderMarkReadsAsWithout) {
    writeFile("marked.cst", "\xEF\xBB\xBF" + testing::readWhole(shipped()));
    const std::vector<std::string> pricing = {"rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"};
    std::vector<std::string> plain = {"new", "build", "fuel-library", shipped()};
    std::vector<std::string> marked = {"new", "build", "fuel-library", output("marked.cst")};
    plain.insert(plain.end(), pricing.begin(), pricing.end());
    marked.insert(marked.end(), pricing.begin(), pricing.end());
    const testing::HostRun fromPlain = run(plain);
    const testing::HostRun fromMarked = run(marked);
    ASSERT_EQ(fromMarked.status, 0) << fromMarked.err;
    EXPECT_NE(fromMarked.out.find("(text)"), std::string::npos) << fromMarked.out;
    ASSERT_FALSE(costLines(fromPlain.out).empty());
    EXPECT_EQ(costLines(fromMarked.out), costLines(fromPlain.out));
}

// A text fuel-cost file the text form refuses for a block is reported with
// the block and its field, not as a damaged library.
TEST_F(FuelLibraryCommandTest, ARefusedTextFileKeepsTheTextFormsReason) {
    const std::string shippedText = testing::readWhole(shipped());
    const std::string charge = "  1000.0";  // ON-EL23's first limit, F8.1
    const std::size_t line = shippedText.find("\"ON-EL23");
    ASSERT_NE(line, std::string::npos);
    const std::size_t at = shippedText.find("    40.000" + charge, line);
    ASSERT_NE(at, std::string::npos);
    for (const auto& [value, shown] : {std::pair{"   -40.000", "-40"}, std::pair{"    1.0E30", "1e+30"}}) {
        SCOPED_TRACE(value);
        std::string damaged = shippedText;
        damaged.replace(at, 10, value);
        const std::string refusal = std::string("the minimum charge of rate block ON-EL23: ") + shown;
        writeFile("rates.cst", damaged);
        const testing::HostRun listed = run({"fuel-library", output("rates.cst")});
        EXPECT_EQ(listed.status, 1);
        EXPECT_NE(listed.err.find(output("rates.cst")), std::string::npos) << listed.err;
        EXPECT_NE(listed.err.find(refusal), std::string::npos) << listed.err;
        EXPECT_EQ(listed.err.find("ends before"), std::string::npos) << listed.err;
        const testing::HostRun converted = run({"fuel-convert", output("rates.cst"), output("rates.FLC")});
        EXPECT_EQ(converted.status, 1);
        EXPECT_NE(converted.err.find(refusal), std::string::npos) << converted.err;
    }
}

// A text fuel-cost file cut short: a block line that ends inside or before
// its fields is refused, naming the file and the line, and nothing is
// written (its missing digits once read as zeros: the firewood's 800 $/tonne
// became 0.080). A file lacking only its last line end converts unchanged.
TEST_F(FuelLibraryCommandTest, AShortBlockLineIsRefusedWhereverItIs) {
    const std::string library = testing::readWhole((home.path() / "Dat/FuelLib.FLC").string());
    ASSERT_EQ(library.substr(library.size() - 2), "\r\n");
    const auto lineStart = [&](int line) {
        std::size_t at = 0;
        for (int n = 1; n < line; ++n) at = library.find('\n', at) + 1;
        return at;
    };
    // Line 11 (AB-PR23) cut by 61 characters, its line end kept.
    std::string line11Cut = library;
    line11Cut.erase(lineStart(11) + 140 - 61, 61);
    struct Case {
        const char* what;
        std::string text;
        const char* refusal;  // empty: converted as the whole file
    };
    const Case cases[] = {
        {"the last line end missing", library.substr(0, library.size() - 2), ""},
        {"a column more", library.substr(0, library.size() - 3), "line 62 holds 139 of the 140 columns"},
        {"61 bytes cut", library.substr(0, library.size() - 61), "line 62 holds 81 of the 140 columns"},
        {"line 11 cut", line11Cut, "line 11 holds 79 of the 140 columns"},
    };
    ASSERT_EQ(run({"fuel-convert", (home.path() / "Dat/FuelLib.FLC").string(), output("whole.FLC")}).status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("cut.FLC", c.text);
        std::filesystem::remove(output("out.FLC"));
        const testing::HostRun converted = run({"fuel-convert", output("cut.FLC"), output("out.FLC")});
        if (*c.refusal == '\0') {
            ASSERT_EQ(converted.status, 0) << converted.err;
            EXPECT_EQ(testing::readWhole(output("out.FLC")), testing::readWhole(output("whole.FLC")));
            continue;
        }
        EXPECT_EQ(converted.status, 1);
        EXPECT_NE(converted.err.find("Fuel-cost file " + output("cut.FLC") + " refused: " + c.refusal),
                  std::string::npos) << converted.err;
        EXPECT_FALSE(std::filesystem::exists(output("out.FLC")));
        const testing::HostRun selected = run({"fuel-library", output("cut.FLC")});
        EXPECT_EQ(selected.status, 1);
        EXPECT_NE((selected.out + selected.err).find(c.refusal), std::string::npos) << selected.out << selected.err;
    }
}

// Rate ids shorter than their 8 columns travel to a text file with the NUL
// that ends them (the import needs it to give back the id as it was), and
// are named back as the core compares them, up to that NUL.
TEST_F(FuelLibraryCommandTest, ShortIdsExportedToTextAreNamedBack) {
    std::string library = convertedLibrary("rates.FLC");
    for (const std::string id : {"ON-EL23", "ON-NG23"}) {
        const std::string padded = std::string(1, char(8)) + id + " ";
        for (std::size_t at = library.find(padded); at != std::string::npos; at = library.find(padded, at))
            library.replace(at, padded.size(), std::string(1, char(7)) + id);
    }
    writeFile("short.FLC", library);
    ASSERT_EQ(run({"fuel-convert", output("short.FLC"), output("short.cst")}).status, 0);
    ASSERT_NE(testing::readWhole(output("short.cst")).find(std::string("\"ON-EL23\0\",")), std::string::npos);
    const testing::HostRun rated =
        run({"new", "build", "fuel-library", output("short.cst"), "rates", "ON-EL23", "ON-NG23", "0", "0", "0"});
    EXPECT_EQ(rated.status, 0) << rated.err;
    EXPECT_NE(rated.out.find("ON-EL23"), std::string::npos) << rated.out;

    // And the text file comes back as the library it was, ids included.
    ASSERT_EQ(run({"fuel-convert", output("short.cst"), output("again.FLC")}).status, 0);
    EXPECT_NE(testing::readWhole(output("again.FLC")).find(std::string(1, char(7)) + "ON-EL23"), std::string::npos);
}

// A comment with a line break keeps a library from being written as a text
// file that its own import would refuse; one with a double quote travels.
TEST_F(FuelLibraryCommandTest, ACommentWithALineBreakIsNotExported) {
    const std::string library = convertedLibrary("rates.FLC");
    for (const char mark : {'\n', '"'}) {
        SCOPED_TRACE(int(mark));
        std::string damaged = library;
        const std::string comment = "ON electricity";
        for (std::size_t at = damaged.find(comment); at != std::string::npos; at = damaged.find(comment, at + 1))
            damaged[at + 3] = mark;
        writeFile("marked.FLC", damaged);
        std::filesystem::remove(output("marked.cst"));
        const testing::HostRun converted = run({"fuel-convert", output("marked.FLC"), output("marked.cst")});
        if (mark == '\n') {
            EXPECT_EQ(converted.status, 1);
            EXPECT_NE(converted.err.find("holds the comment \"ON "), std::string::npos) << converted.err;
            EXPECT_FALSE(std::filesystem::exists(output("marked.cst")));
        } else {
            ASSERT_EQ(converted.status, 0) << converted.err;
            const testing::HostRun listed = run({"fuel-library", output("marked.cst")});
            EXPECT_EQ(listed.status, 0) << listed.err;
            EXPECT_NE(listed.out.find("ON \"lectricity"), std::string::npos) << listed.out;
        }
    }
}

// A text file whose block has a fuel type outside 1-5 becomes no library,
// which its reader would refuse, and prices no house.
TEST_F(FuelLibraryCommandTest, ATextFileWithAFuelOutsideTheFiveBecomesNoLibrary) {
    std::string text = testing::readWhole(shipped());
    const std::size_t at = text.find("\",  1", text.find("\"ON-EL23 \""));  // the end of the comment, the fuel
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 2, 3, "  9");
    writeFile("nine.cst", text);
    const testing::HostRun converted = run({"fuel-convert", output("nine.cst"), output("nine.FLC")});
    EXPECT_EQ(converted.status, 1);
    EXPECT_NE(converted.err.find("the fuel of rate block ON-EL23: 9"), std::string::npos) << converted.err;
    EXPECT_FALSE(std::filesystem::exists(output("nine.FLC")));
    const testing::HostRun used = run({"fuel-library", output("nine.cst")});
    EXPECT_EQ(used.status, 1) << used.out;
    EXPECT_NE(used.err.find("the fuel of rate block ON-EL23: 9"), std::string::npos) << used.err;
}

// A path the core cannot keep as the library in use is refused, naming it,
// and the library in use stays.
TEST_F(FuelLibraryCommandTest, APathTheCoreCannotStoreIsRefused) {
    const std::string library = convertedLibrary("rates.FLC");
    const std::string outside1252 = output("\xD0\xB1\xD0\xB8\xD0\xB1.FLC");
    std::filesystem::path longName = outputs.path();
    while (longName.string().size() <= 256) longName /= std::string(60, 'd');
    std::filesystem::create_directories(longName);
    longName /= "rates.FLC";
    for (const std::filesystem::path& path : {std::filesystem::path(outside1252), longName}) {
        SCOPED_TRACE(path.string());
        std::ofstream(path, std::ios::binary) << library;
        const testing::HostRun used = run({"fuel-library", shipped(), "fuel-library", path.string()});
        EXPECT_EQ(used.status, 1);
        EXPECT_NE(used.err.find(path.string()), std::string::npos) << used.err;
        EXPECT_NE(used.err.find("cannot be stored"), std::string::npos) << used.err;
        EXPECT_EQ(used.out.find("Fuel cost library " + path.string()), std::string::npos) << used.out;
    }
}

}  // namespace
}  // namespace ovt

namespace ovt {
namespace {

// A text fuel-cost file of the blocks, as a user keeps it: the header, the
// format line and one line a block (id, comment, fuel, units, then the
// minimum and one open step at `price`).
struct TextBlock {
    const char* id;
    const char* comment;
    int fuel;
    float minimum, price;
};
std::string textCostFile(const std::vector<TextBlock>& blocks) {
    std::string text = std::to_string(blocks.size());
    text.insert(0, 5 - text.size(), ' ');
    text += "     \"RATES.CST\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n";
    for (const TextBlock& b : blocks) {
        char line[200];
        std::snprintf(line, sizeof line, "\"%-8s\",\"%-30s\",%3d%3d%8.1f%10.3f%8.1f%10.3f%8.1f%10.3f%8.1f%10.3f%8.1f%10.3f\n",
                      b.id, b.comment, b.fuel, 1, 0.0, double(b.minimum), 99999.0, double(b.price), 0.0, 0.0, 0.0, 0.0,
                      0.0, 0.0);
        text += line;
    }
    return text;
}

// Two natural-gas blocks under one rate ID, a tariff kept for two years and
// told apart by the comment. The library made of the file renames the
// second, saying so; the house saved at the second block of the text file
// reopens at it, under either host type.
TEST_F(FuelLibraryCommandTest, TwoBlocksOfAFuelUnderOneRateId) {
    writeFile("DUP.CST", textCostFile({{"EL-A", "Elec", 1, 0, 0.1f},
                                       {"NG-SAME", "Gas 2023", 2, 12.97f, 14.0f},
                                       {"NG-SAME", "Gas 2024", 2, 12.97f, 10.0f}}));
    const testing::HostRun converted = run({"fuel-convert", output("DUP.CST"), output("DUP.FLC")});
    ASSERT_EQ(converted.status, 0) << converted.err;
    EXPECT_NE(converted.out.find("The rate block 3 of " + output("DUP.CST") +
                                 " (Natural gas, \"Gas 2024\") has the rate ID NG-SAME of another block of its fuel: "
                                 "it is written as NG-SAME2"),
              std::string::npos)
        << converted.out;
    const testing::HostRun listed = run({"fuel-library", output("DUP.FLC")});
    EXPECT_NE(listed.out.find("    NG-SAME  Gas 2023\n    NG-SAME2 Gas 2024\n"), std::string::npos) << listed.out;

    const testing::HostRun saved = runAs("2001", {"open", sample(), "fuel-library", output("DUP.CST"), "rates", "1", "2",
                                                  "0", "0", "0", "save", output("DUP2.HDF"), "calc"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("Natural gas NG-SAME  Gas 2024"), std::string::npos) << saved.out;
    const testing::HostRun atFirst =
        runAs("2001", {"open", sample(), "fuel-library", output("DUP.CST"), "rates", "1", "1", "0", "0", "0", "calc"});
    ASSERT_NE(costLines(atFirst.out), costLines(saved.out)) << "the two gas blocks price apart";
    for (const char* type : {"2000", "2001"}) {
        const testing::HostRun reopened = runAs(type, {"open", output("DUP2.HDF"), "calc"});
        ASSERT_EQ(reopened.status, 0) << type << reopened.err;
        EXPECT_EQ(costLines(reopened.out), costLines(saved.out)) << type;
        EXPECT_EQ(reopened.err, "") << type;
    }
}

// A house priced at the gas block NG-TIER of its library; the library
// written again without it. Opened, the house names natural gas and the
// block that now prices it, the fuel's first, and prices every fuel: as a
// house that picks that block, with its electricity block kept.
TEST_F(FuelLibraryCommandTest, AHouseWhosePickedBlockIsGoneNamesItsFuelAndPricesTheOthers) {
    const std::vector<TextBlock> all{{"EL-MIN", "Elec minimum", 1, 12.0f, 0.1f},
                                     {"NG-CCF", "Gas ccf", 2, 12.97f, 0.4f},
                                     {"NG-TIER", "Gas tiered", 2, 12.97f, 0.5f},
                                     {"NG-OTHR", "Gas other", 2, 12.97f, 0.45f}};
    writeFile("X.CST", textCostFile(all));
    writeFile("X3.CST", textCostFile({all[0], all[1], all[3]}));
    ASSERT_EQ(run({"fuel-convert", output("X.CST"), output("X.FLC")}).status, 0);
    const testing::HostRun saved = run({"open", sample(), "fuel-library", output("X.FLC"), "rates", "EL-MIN", "NG-TIER",
                                        "0", "0", "0", "save", output("H3.HDF")});
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_EQ(run({"fuel-convert", output("X3.CST"), output("X.FLC")}).status, 0);

    const testing::HostRun reopened = run({"open", output("H3.HDF"), "calc"});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_NE(reopened.err.find("Natural gas: the house's rate block NG-TIER is not in the fuel-cost file "),
              std::string::npos)
        << reopened.err;
    EXPECT_NE(reopened.err.find("; the fuel is priced at its first block, NG-CCF (Gas ccf)."), std::string::npos)
        << reopened.err;
    EXPECT_EQ(reopened.out.find("no rate"), std::string::npos) << reopened.out;
    const testing::HostRun atFirst =
        run({"open", sample(), "fuel-library", output("X.FLC"), "rates", "EL-MIN", "NG-CCF", "0", "0", "0", "calc"});
    EXPECT_EQ(costLines(reopened.out), costLines(atFirst.out));
}

// A Charlottetown oil house of the standard library priced at the second
// of two oil blocks under one rate ID, OIL-PE (winter 2024), of a text
// file. The user then tells the two apart: renames the 2024 block in the
// text file, converts the file into a library in its place (the block
// written as OIL-PE2), or deletes the block. Opened, the house names oil
// and the block that now prices it, the 2023 one, once, and prices it
// there; saved so, it opens without a word.
TEST_F(FuelLibraryCommandTest, AHouseWhosePickedBlockNoLongerHoldsItsIdNamesTheBlockThatPricesIt) {
    const std::string header = "    4     \"DUPX.CST\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n";
    const auto line = [](const char* idAndName, const char* fuelUnitsAndMinimum, const char* price) {
        return std::string(idAndName) + fuelUnitsAndMinimum + " 99999.0" + price +
               "     0.0     0.000     0.0     0.000     0.0     0.000\n";
    };
    const std::string electricity =
        line("\"PE-EL   \",\"PEI electricity 2024          \",", "  1  1     0.0    24.000", "     0.175");
    const std::string oil2023 =
        line("\"OIL-PE  \",\"Heating oil winter 2023       \",", "  3  2     0.0     0.000", "     1.450");
    const std::string oil2024 =
        line("\"OIL-PE  \",\"Heating oil winter 2024       \",", "  3  2     0.0     0.000", "     1.650");
    const std::string wood =
        line("\"WOOD-PE \",\"Firewood                      \",", "  5  4     0.0     0.000", "   290.000");
    const std::string both = header + electricity + oil2023 + oil2024 + wood;
    writeFile("DUPX.CST", both);
    writeFile("ch.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 106\nQemOpt(2) = 1990\nQemOpt(3) = 3\nQemOpt(10) = 3\n");
    const auto pricedAt = [this](const char* oil, const char* saved) {
        return runAs("2001", {"quick", output("ch.txt"), "build", "fuel-library", output("DUPX.CST"), "rates", "1",
                              "0", oil, "0", "0", "save", output(saved), "calc"});
    };
    const testing::HostRun at2024 = pricedAt("2", "CHX.HDF");
    ASSERT_EQ(at2024.status, 0) << at2024.err;
    ASSERT_NE(at2024.out.find("Oil         OIL-PE   Heating oil winter 2024"), std::string::npos) << at2024.out;
    const std::string at2023 = costLines(pricedAt("1", "CH23.HDF").out);
    ASSERT_NE(at2023, costLines(at2024.out)) << "the two oil blocks price apart";

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    std::string renamed = both;
    renamed.replace(renamed.find(oil2024), 10, "\"OIL-24  \"");
    std::string deleted = header + electricity + oil2023 + wood;
    deleted[4] = '3';
    const Case cases[] = {
        {"renamed in the text file", [&] { writeFile("DUPX.CST", renamed); }},
        {"renamed by fuel-convert",
         [&] { ASSERT_EQ(run({"fuel-convert", output("DUPX.CST"), output("DUPX.CST")}).status, 0); }},
        {"deleted", [&] { writeFile("DUPX.CST", deleted); }},
    };
    const std::string said = "Oil: the house's rate block OIL-PE is no longer at its place in the fuel-cost file ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        writeFile("DUPX.CST", both);
        c.make();
        const testing::HostRun opened =
            runAs("2001", {"open", output("CHX.HDF"), "calc", "save", output("CHY.HDF"), "calc"});
        ASSERT_EQ(opened.status, 0) << opened.err;
        const std::size_t at = opened.err.find(said);
        ASSERT_NE(at, std::string::npos) << opened.err;
        EXPECT_NE(opened.err.find("; the fuel is priced at the block with that rate ID, OIL-PE (Heating oil winter "
                                  "2023).",
                                  at),
                  std::string::npos)
            << opened.err;
        EXPECT_EQ(opened.err.find(said, at + 1), std::string::npos) << "said once: " << opened.err;
        EXPECT_EQ(costLines(opened.out.substr(0, opened.out.find("Saved"))), at2023);
        const testing::HostRun saved = runAs("2001", {"open", output("CHY.HDF"), "calc"});
        EXPECT_EQ(saved.err, "");
        EXPECT_EQ(costLines(saved.out), at2023);
    }
}

}  // namespace
}  // namespace ovt
