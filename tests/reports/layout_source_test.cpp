// The layout sources of the report program: the shipped ones compile, and
// a source naming a column the schema lacks, a caption in one language
// only, a block that is not defined or a malformed line stops the build
// with the file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/temporary_folder.h"
#include "tools/tabulo/layout_source.h"

namespace ovt::tools {
namespace {

const std::string kHead = R"(key AuditID
tables TabuloData TabuloUpgs TabuloExtraData
text pageOf "Page %1 of %2" "Page %1 de %2"
text printed "Printed %1" "Imprimé le %1"
text fileId "File ID" "Numéro de dossier"
text baseCase "Base case" "Cas de base"
text upgradeCase "Upgrade case" "Cas amélioré"
text difference "Difference" "Différence"
text share "Share" "Part"
text total "Total" "Total"
text item "Item" "Élément"
)";

// Compiles small sources written to a temporary folder against the real schema, so the column
// names in the cases have to exist there unless a case is about an unknown one.
class LayoutSourceTest : public ::testing::Test {
protected:
    // The error compiling these sources gives; empty when they compile.
    std::string compileError(const std::string& blocks, const std::string& templates) {
        // Each stream is a temporary object, closed at the end of its statement, so both files are
        // complete before they are compiled. A later call overwrites them.
        std::ofstream(folder_.path() / "blocks.txt") << kHead << blocks;
        std::ofstream(folder_.path() / "templates.txt") << templates;
        try {
            // The compiled result is dropped; only whether it throws matters. Exceptions that are
            // not runtime errors pass through and fail the test.
            compileLayouts(folder_.path() / "blocks.txt", folder_.path() / "templates.txt", schema_);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    testing::TemporaryFolder folder_;
    SchemaSource schema_ = readSchemaSource(OVT_TABULO_SCHEMA);
};

TEST_F(LayoutSourceTest, TheShippedLayoutsCompileWithEveryName) {
    const CompiledLayouts compiled = compileLayouts(OVT_SOURCE_DIR "/reports/layouts/blocks.txt",
                                                    OVT_SOURCE_DIR "/reports/layouts/templates.txt", schema_);
    // The search includes the quotation marks, so a name that is only the tail of a longer one
    // does not count as found.
    for (const char* name : {"Basic5.crp", "Basicf5.crp", "Upgrade5.crp", "Upgradef5.crp", "Verdamar5.crp",
                             "Verdamarf5.crp", "VerdUpg5.crp", "VerdUpgf5.crp", "VerdamarNew5.crp", "VerdamarNewf5.crp",
                             "DPUpg5.crp", "HalvBas5.crp", "HalvUpg5.crp", "VKLabel5.crp", "VKLabel-Full5.crp",
                             "VKNHLabele.crp", "VKNHLabelf.crp"})
        EXPECT_NE(compiled.namesHeader.find('"' + std::string(name) + '"'), std::string::npos) << name;
}

TEST_F(LayoutSourceTest, AFaultySourceStopsTheBuildNamingItsLine) {
    // ClientN stands without a table and is looked up in TabuloData, as the messages of the
    // unknown columns show; another table is named with a dot, as in Nowhere.AuditID.
    const std::string goodBlock = "block A fields \"Identification\" \"Identification\"\n  field \"Client\" \"Client\" ClientN\n";
    const std::string goodTemplate = "template T.crp en 1 units \"T\" \"T\" A\n";
    struct Case {
        const char* what;
        std::string blocks, templates, error;
    };
    const Case cases[] = {
        {"the sources as they should be", goodBlock, goodTemplate, ""},
        {"an unknown column", "block A fields \"Id\" \"Id\"\n  field \"Client\" \"Client\" ClientName\n", goodTemplate,
         "blocks.txt:13: unknown column ClientName of TabuloData"},
        {"a column of an unknown table", "block A fields \"Id\" \"Id\"\n  field \"X\" \"X\" Nowhere.AuditID\n",
         goodTemplate, "blocks.txt:13: unknown table Nowhere"},
        {"a caption in English only", "block A fields \"Id\" \"Id\"\n  field \"Client\" \"\" ClientN\n", goodTemplate,
         "blocks.txt:13: a caption is missing in one language"},
        {"a caption without its French text", "block A fields \"Id\"\n", goodTemplate,
         "blocks.txt:12: a caption needs its English and its French text"},
        {"a block no template source defines", goodBlock, "template T.crp en 1 \"T\" \"T\" A Z\n",
         "templates.txt:1: unknown block Z"},
        {"a layout named twice", goodBlock, goodTemplate + goodTemplate, "templates.txt:2: T.crp is defined twice"},
        {"a label item of an unknown column", goodBlock, "label L.crp en \"L\" \"L\"\n  item 1 2 9 \"\" \"\" Rating\n",
         "templates.txt:2: unknown column Rating of TabuloData"},
        {"a blank field value given", "block A fields \"Id\" \"Id\"\n  field \"D\" \"D\" DateConstruct blank \"2003-03-01\"\n",
         goodTemplate, ""},
        {"blank without its text", "block A fields \"Id\" \"Id\"\n  field \"D\" \"D\" DateConstruct blank\n",
         goodTemplate, "blocks.txt:13: blank needs the text of the value left out"},
        {"an unknown quantity", "block A fields \"Id\" \"Id\"\n  field \"D\" \"D\" watts DesHtl\n", goodTemplate,
         "blocks.txt:13: unknown column watts of TabuloData"},
        {"a field in an amounts block", "block C amounts \"C\" \"C\"\n  field \"X\" \"X\" CeilHL\n", goodTemplate,
         "blocks.txt:13: field does not belong in a amounts block"},
    };
    for (const Case& c : cases) {
        const std::string error = compileError(c.blocks, c.templates);
        // Cases expected to compile need a check of their own, because searching for an empty text
        // succeeds in whatever message there is.
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.what;
        } else {
            // The text is searched for rather than compared whole, which leaves room for more
            // around it, such as the path of the temporary folder.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

}  // namespace
}  // namespace ovt::tools
