// The standard comment library as shipped, its readable source's checks,
// and ovthost's listing of comment libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "app/comment_library/comment_library.h"
#include "platform/temporary_folder.h"
#include "host/run_host.h"
#include "tools/comment_library/comment_source.h"

namespace ovt::cmtlib {
namespace {

// The tests read the library in the program's own Dat folder, so they check the very file that is
// delivered there.
const std::filesystem::path kShipped = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat" / "LVSTDCMT.CLB";

// Every test of content rests on the file opening, so a failed read ends the test at once. The
// checks after it carry on past a failure and name the record at fault.
TEST(ShippedCommentLibrary, StartsWithTheDefaultTreeAndHoldsRealComments) {
    CommentLibrary library;
    ASSERT_EQ(library.open(kShipped), ReadOutcome::Read);
    const CommentList& list = library.m_aComments;
    const CommentList defaults = defaultTree();
    // The default records keep their order, but for the comments between them.
    std::size_t next = 0;
    // The position moves on only when a category or component bears the title awaited. A default
    // that is missing or out of order stops it for good, and the count checked after the loop
    // falls short. Only titles are compared.
    for (const CCommentData& r : list)
        if (next < defaults.size() && r.m_nLevel < kComment && r.m_strTitle == defaults[next].m_strTitle) ++next;
    EXPECT_EQ(next, defaults.size());
    // The helpers give positions in the list, not records. The five comments are counted over a
    // whole category, so a single component may hold none.
    for (const int category : mainCategories(list)) {
        int comments = 0;
        for (const int component : componentsOf(list, category)) comments += int(commentsOf(list, component).size());
        EXPECT_GE(comments, 5) << list[category].m_strTitle;
    }
    for (const CCommentData& r : list) {
        if (r.m_nLevel != kComment) continue;
        EXPECT_GE(r.m_strComment.size(), 60U) << r.m_strTitle;
        EXPECT_LE(r.m_strComment.size(), 512U) << r.m_strTitle;  // what the comment editors take
        // A cost that is not a number fails here too, because each comparison with NaN is false.
        EXPECT_GE(r.m_fCost, 0) << r.m_strTitle;
    }
}

// Each faulty source must give its whole message, with the line counted from 1. The comment
// without a text is complained of only at the end, since a text could still follow the lines read
// so far.
TEST(CommentSource, RefusesWhatALibraryCannotHold) {
    struct Case {
        const char* what;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"a comment without a component", "category \"A\"\ncomment \"C\"\n", "line 2: a comment outside a component"},
        {"a comment without a text",
         "category \"A\"\ncomponent \"B\"\ncomment \"C\"\n cost 5\n source \"s\"\n",
         "at the end: the comment before lacks a text, cost or source"},
        {"a cost out of range", "category \"A\"\ncomponent \"B\"\ncomment \"C\"\n cost -1\n",
         "line 4: expects a comment's cost from 0 to 100000000"},
        {"an unknown keyword", "category \"A\"\nsection \"B\"\n", "line 2: unknown keyword \"section\""},
        {"an unclosed quote", "category \"A\n", "line 1: an unclosed quote or more than one value"},
        {"a title without a 1252 form", "category \"\xCE\xA9\"\n", "line 1: the title has a character Windows-1252 lacks"},
        {"nothing", "# only a remark\n", "no record"},
    };
    for (const Case& c : cases) {
        std::string error;
        readCommentSource(c.source, error);
        EXPECT_EQ(error, c.error) << c.what;
    }
    std::string error;
    // Two text lines join with one space, and the remark after # is dropped. The title goes in as
    // UTF-8, where the accented letter takes two bytes, and comes out in Windows-1252 as the one
    // byte E9.
    const CommentLibrary library = readCommentSource(
        "category \"A\"  # remark\ncomponent \"B\"\ncomment \"Caf\xC3\xA9\"\n text \"One\"\n text \"two.\"\n"
        " cost 12.5\n source \"basis\"\n",
        error);
    ASSERT_EQ(error, "");
    // The count must hold before the records are indexed, or the checks below would read past the
    // end.
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(library.m_aComments[2].m_strTitle, "Caf\xE9");
    EXPECT_EQ(library.m_aComments[2].m_strComment, "One two.");
    EXPECT_EQ(library.m_aComments[2].m_fCost, 12.5F);
    // Only direct children count: the category holds one component, and the comment under that is
    // not added.
    EXPECT_EQ(library.m_aComments[0].m_nChildCount, 1);
}

TEST(HostComments, ListsALibraryAndRefusesADamagedOne) {
    const testing::TemporaryFolder temporary;  // its own: the program runs in order and shuffled side by side
    const std::filesystem::path& folder = temporary.path();
    CommentLibrary library;
    library.OnNewDocument();
    // Position 1 is Main Walls, so the new comment lands at position 2, right below its component.
    // It is the one record added to the 18 of a new document, which makes the 19 listed.
    library.m_nCurrent = 1;
    library.AddComment();
    library.m_aComments[2].m_fCost = 1500;
    ASSERT_TRUE(library.saveTo(folder / "small.CLB"));
    const testing::HostRun listed = testing::runHost({"comments", (folder / "small.CLB").string()}, folder);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("19 records"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("1 Upgrades\n2   Main Walls\n3     New Comment 1  $1500.00\n"), std::string::npos)
        << listed.out;

    std::vector<uint8_t> bytes = library.writeFile();
    bytes.pop_back();
    // The stream is a temporary, closed at the end of this statement, so the shortened file is
    // complete on disk before the host opens it.
    std::ofstream(folder / "short.CLB", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                std::streamsize(bytes.size()));
    const testing::HostRun refused = testing::runHost({"comments", (folder / "short.CLB").string()}, folder);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Unexpected file format."), std::string::npos) << refused.err;

    // Saving accepts both costs, so the refusal has to come from the host's reading. NaN is tried
    // beside -1 because a plain test for less than zero would let it through.
    for (const float cost : {std::numeric_limits<float>::quiet_NaN(), -1.0F}) {
        library.m_aComments[2].m_fCost = cost;
        ASSERT_TRUE(library.saveTo(folder / "cost.CLB"));
        const testing::HostRun costly = testing::runHost({"comments", (folder / "cost.CLB").string()}, folder);
        EXPECT_EQ(costly.status, 1) << cost;
        // No dollar sign may appear, so the host must refuse before it lists any cost.
        EXPECT_EQ(costly.out.find('$'), std::string::npos) << costly.out;
        EXPECT_NE(costly.err.find("cost.CLB: Unexpected file format. The comment \"New Comment 1\" costs "),
                  std::string::npos)
            << costly.err;
    }
}

}  // namespace
}  // namespace ovt::cmtlib
