// The flat tree of comments: the default tree, new comments and components,
// deletion, drops and filing house comments into a library.
#include <gtest/gtest.h>

#include "app/comment_library/comment_library.h"

namespace ovt::cmtlib {
namespace {

std::vector<std::string> titles(const CommentList& list) {
    std::vector<std::string> t;
    for (const CCommentData& r : list) t.push_back(r.m_strTitle);
    return t;
}

CCommentData record(int32_t level, std::string title, std::string text = {}, float cost = 0) {
    CCommentData r;
    r.m_nLevel = level;
    r.m_strTitle = r.m_strOrigTitle = std::move(title);
    r.m_strComment = std::move(text);
    r.m_fCost = cost;
    // Positions that are wrong on purpose: whatever takes the record into a library has to set the
    // parent and the index itself, and isFlatTree would fail if they were carried over.
    r.m_nParent = 99;  // as the other list had it
    r.m_nIndex = 98;
    return r;
}

TEST(CommentTree, TheDefaultTreeHasThreeCategoriesWithTenFiveAndNoComponents) {
    const CommentList list = defaultTree();
    ASSERT_EQ(list.size(), 18U);
    EXPECT_TRUE(isFlatTree(list));
    EXPECT_EQ(titles(list), (std::vector<std::string>{
                                "Upgrades", "Main Walls", "Attic/Ceiling", "Windows/Doors", "Foundation", "Heating",
                                "Cooling", "Hot Water", "Air Sealing", "Ventilation", "Other", "Recommendations",
                                "Mechanical Systems", "Indoor Air Quality", "Water Saving", "Power Saving", "Other",
                                "Health and Safety Check"}));
    // Pairs of a main category's index and its number of components. The three categories stand at
    // 0, 11 and 17 because components directly follow their category: 1 + 10, then 1 + 5, then 1
    // make the 18 records. The two stored counters have to agree with what a search by parent
    // finds.
    for (const auto& [index, children] : {std::pair{0, 10}, std::pair{11, 5}, std::pair{17, 0}}) {
        EXPECT_EQ(list[index].m_nChildCount, children);
        EXPECT_EQ(list[index].m_nChildCount2, children);
        EXPECT_EQ(componentsOf(list, index).size(), std::size_t(children));
    }
    for (const CCommentData& r : list) {
        EXPECT_EQ(r.m_strOrigTitle, r.m_strTitle);
        EXPECT_EQ(r.m_nSpare2, -1);
    }
}

TEST(CommentTree, NewCommentsFollowTheSelectionAndNumberAcrossComponents) {
    CommentLibrary library;
    library.OnNewDocument();
    // The selection decides the place. With a component selected the comment goes directly behind
    // it, here to index 2, and becomes the selection itself.
    library.m_nCurrent = 1;  // Main Walls
    library.AddComment();
    EXPECT_EQ(library.m_nCurrent, 2);
    library.m_aComments[2].m_strComment = "Text of the first";
    library.m_aComments[2].m_fCost = 10;
    library.AddComment();  // with the comment selected: after it, a copy of its text and cost
    // Refers to the list as a whole, so it stays good through the insertions that follow; a
    // reference to one record might not.
    const CommentList& list = library.m_aComments;
    EXPECT_EQ(list[3].m_strTitle, "New Comment 2");
    // The parent is the component at 1, not the comment that was selected, so both comments are
    // siblings.
    EXPECT_EQ(list[3].m_nParent, 1);
    EXPECT_EQ(list[3].m_strComment, "Text of the first");
    EXPECT_EQ(list[3].m_fCost, 10);
    library.m_nCurrent = 5;  // Attic/Ceiling, moved by two
    library.AddComment();
    // The number goes on from the comments already in the library, although this is the first one
    // under its component.
    EXPECT_EQ(list[6].m_strTitle, "New Comment 3");
    EXPECT_EQ(list[6].m_strOrigTitle, "New Comment 3");
    EXPECT_EQ(list[6].m_nParent, 5);
    EXPECT_EQ(library.count(), 21);
    EXPECT_TRUE(library.Modified);
    EXPECT_TRUE(isFlatTree(list));
    // Recommendations was at 11, and three records have been inserted before it.
    EXPECT_EQ(list[14].m_strTitle, "Recommendations");
    EXPECT_EQ(list[15].m_nParent, 14);  // parents past the insertions followed them
}

TEST(CommentTree, ANewComponentIsTheCategorysFirstAndDeletionRenumbers) {
    CommentLibrary library;
    library.OnNewDocument();
    library.m_nCurrent = 11;
    library.AddComponent();
    // The component goes in directly behind its category, in front of those already there.
    EXPECT_EQ(library.m_aComments[12].m_strTitle, "New Component 1");
    EXPECT_EQ(library.m_aComments[12].m_nLevel, kComponent);
    EXPECT_EQ(library.m_aComments[12].m_nParent, 11);
    EXPECT_EQ(library.m_nCurrent, 12);
    library.m_nCurrent = 12;
    // Each new comment becomes the selection, so the next one lands behind it and the three stay
    // in order.
    library.AddComment();
    library.AddComment();
    library.AddComment();  // three comments at 13, 14, 15
    library.m_nCurrent = 15;
    library.DeleteRecord();
    // With the last comment gone, the selection moves to the record before it.
    EXPECT_EQ(library.m_nCurrent, 14);
    EXPECT_EQ(library.count(), 21);
    // This component began at 12, was pushed to 16 by one component and three comments, and came
    // back to 15 with the deletion. Its parent 11 lies before all of these and never changed.
    EXPECT_EQ(library.m_aComments[15].m_strTitle, "Mechanical Systems");
    EXPECT_EQ(library.m_aComments[15].m_nParent, 11);
    EXPECT_TRUE(isFlatTree(library.m_aComments));
    CCommentData kept;
    // An index outside the list is allowed and leaves the empty record passed in empty.
    library.GetRecord(99, kept);
    EXPECT_EQ(kept, CCommentData{});
    library.GetRecord(14, kept);
    EXPECT_EQ(kept.m_strTitle, "New Comment 2");
}

TEST(CommentTree, DropsFollowTheLevelRules) {
    struct Case {
        const char* what;
        CCommentData dropped;
        int target;
        DropOutcome outcome;
        int parent;  // of the inserted record
    };
    // The targets are 0 for Upgrades, 1 for Main Walls and 2 for its added comment. Titles are
    // compared without regard to case, so "MAIN walls" matches. A match inserts nothing, just like
    // a refusal or a mismatch. A comment dropped on a comment becomes its sibling and takes parent
    // 1, not 2.
    const Case cases[] = {
        {"a main category", record(1, "Upgrades"), 0, DropOutcome::Refused, 0},
        {"a component on a comment", record(2, "Heating"), 2, DropOutcome::Refused, 0},
        {"a comment on a main category", record(3, "C"), 0, DropOutcome::Refused, 0},
        {"a component on a component of another title", record(2, "Heating"), 1, DropOutcome::Mismatch, 0},
        {"a component on its own title in other case", record(2, "MAIN walls"), 1, DropOutcome::Matched, 0},
        {"a component on a main category", record(2, "Sunroom"), 0, DropOutcome::Inserted, 0},
        {"a comment on a component", record(3, "C", "t", 5), 1, DropOutcome::Inserted, 1},
        {"a comment on a comment", record(3, "C", "t", 5), 2, DropOutcome::Inserted, 1},
    };
    for (const Case& c : cases) {
        CommentLibrary library;
        library.OnNewDocument();
        library.m_nCurrent = 1;
        library.AddComment();  // record 2, a comment of Main Walls
        const CommentList before = library.m_aComments;
        EXPECT_EQ(library.AcceptDrop(c.dropped, c.target), c.outcome) << c.what;
        if (c.outcome != DropOutcome::Inserted) {
            EXPECT_EQ(library.m_aComments, before) << c.what;
            continue;
        }
        // An inserted record always lands directly behind its target and becomes the selection.
        const CCommentData& placed = library.m_aComments[c.target + 1];
        EXPECT_EQ(library.m_nCurrent, c.target + 1) << c.what;
        EXPECT_EQ(placed.m_strTitle, c.dropped.m_strTitle) << c.what;
        EXPECT_EQ(placed.m_strComment, c.dropped.m_strComment) << c.what;
        EXPECT_EQ(placed.m_nParent, c.parent) << c.what;
        EXPECT_TRUE(isFlatTree(library.m_aComments)) << c.what;
    }
}

TEST(CommentTree, FilingAComponentWithItsCommentsKeepsTheirOrder) {
    CommentLibrary library;
    library.OnNewDocument();
    // Receives the place of the record just filed. One variable goes through the whole sequence:
    // the component gives 1 and the three comments end at 4.
    int insertion = 0;
    EXPECT_TRUE(library.AddToLibrary(record(2, "Sunroom"), "Upgrades", "Upgrades", insertion));
    EXPECT_EQ(insertion, 1);
    for (const char* title : {"First", "Second", "Third"})
        EXPECT_TRUE(library.AddToLibrary(record(3, title), "Sunroom", "Upgrades", insertion));
    EXPECT_EQ(insertion, 4);
    const CommentList& list = library.m_aComments;
    // Comments are filed behind the earlier ones of their component, unlike a new component, which
    // comes first in its category.
    EXPECT_EQ(titles(CommentList(list.begin(), list.begin() + 6)),
              (std::vector<std::string>{"Upgrades", "Sunroom", "First", "Second", "Third", "Main Walls"}));
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(list[i].m_nParent, 1);
    EXPECT_TRUE(isFlatTree(list));
    // Filing does not raise the flag, although it changed the list; AddComment does raise it.
    EXPECT_FALSE(library.Modified);
}

TEST(CommentTree, FilingFindsTheParentWithinTheCategory) {
    struct Case {
        const char* what;
        CCommentData filed;
        const char* parent;
        const char* category;
        bool result;
        int position;  // where it landed, -1 for nowhere
        int parentIndex;
    };
    // The title Other occurs twice, at 10 under Upgrades and at 16 under Recommendations, and the
    // category tells them apart. An unknown category makes a comment fall back to the first match,
    // but a component is turned away. Heating may be filed under Recommendations although Upgrades
    // has one, since only the components of the named category count as duplicates.
    const Case cases[] = {
        {"a comment of Recommendations/Other", record(3, "Note"), "Other", "Recommendations", true, 17, 16},
        {"a comment of Upgrades/Other", record(3, "Note"), "Other", "Upgrades", true, 11, 10},
        {"without its category: the first of the title", record(3, "Note"), "Other", "Elsewhere", true, 11, 10},
        {"an unknown component", record(3, "Note"), "Sunroom", "Upgrades", false, -1, 0},
        {"a component the category has", record(2, "heating"), "Upgrades", "Upgrades", true, -1, 0},
        {"a component of another category", record(2, "Heating"), "Recommendations", "Recommendations", true, 12, 11},
        {"an unknown category", record(2, "Heating"), "Elsewhere", "Elsewhere", false, -1, 0},
        {"a main category", record(1, "Upgrades"), "Upgrades", "Upgrades", true, -1, 0},
        {"a comment under a main category's title", record(3, "Note"), "Upgrades", "Upgrades", false, -1, 0},
    };
    for (const Case& c : cases) {
        CommentLibrary library;
        library.OnNewDocument();
        int insertion = 0;
        EXPECT_EQ(library.AddToLibrary(c.filed, c.parent, c.category, insertion), c.result) << c.what;
        // True does not mean that a record was added: a duplicate component and a main category
        // also give true. The insertion place left at 0 is what tells these cases apart.
        if (c.position < 0) {
            EXPECT_EQ(library.m_aComments, defaultTree()) << c.what;
            EXPECT_EQ(insertion, 0) << c.what;
            continue;
        }
        EXPECT_EQ(insertion, c.position) << c.what;
        EXPECT_EQ(library.m_aComments[c.position].m_strTitle, c.filed.m_strTitle) << c.what;
        EXPECT_EQ(library.m_aComments[c.position].m_nParent, c.parentIndex) << c.what;
        EXPECT_EQ(library.count(), 19) << c.what;
        EXPECT_TRUE(isFlatTree(library.m_aComments)) << c.what;
    }
}

TEST(CommentTree, ListsOfTheAddCommentsDialog) {
    CommentList list = defaultTree();
    int number = 1;
    addNewComment(list, 1, number);
    // Given the comment at 2, this adds another behind it at 3. The number goes up with each call,
    // which is why the titles end in 1 and 2.
    addNewComment(list, 2, number);
    // The later categories moved from 11 and 17 by the two comments added before them.
    EXPECT_EQ(mainCategories(list), (std::vector<int>{0, 13, 19}));
    EXPECT_EQ(commentsOf(list, 1), (std::vector<int>{2, 3}));
    EXPECT_TRUE(commentsOf(list, 4).empty());
    EXPECT_TRUE(componentsOf(list, 19).empty());
    // The component itself comes first in the result, with its comments behind it in list order.
    EXPECT_EQ(titles(componentWithComments(list, 1)),
              (std::vector<std::string>{"Main Walls", "New Comment 1", "New Comment 2"}));
    // Case is ignored for accented letters of Windows-1252 too: E9 and C9 are the small and the
    // capital form of one letter.
    EXPECT_TRUE(sameTitle("caf\xE9", "CAF\xC9"));
}

}  // namespace
}  // namespace ovt::cmtlib
