// The item lists of the index records land on the bytes the file format
// gives, in its order.
#include "core/services/texts/index_layout.h"

#include <gtest/gtest.h>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/parm.h"
#include "core/records/reptch.h"

namespace ovt::texts {
namespace {

// The item must point into the given record, since the result is a plain address difference from
// the record's first byte.
template <typename Record>
std::ptrdiff_t offsetIn(const Record& record, IndexItem item) {
    return item.data() - reinterpret_cast<const char*>(&record);
}

TEST(IndexLayout, ResourceItemsHaveTheWidthsAndPlacesOfRecord2) {
    struct Place {
        std::size_t width;
        const void* record;
        std::ptrdiff_t byte;  // -1: read and discarded
    };
    // Rows follow the order of the file, which differs from the order in memory. The 1000-byte
    // item comes before the 36-byte one, yet lies at 783 while the other lies at 0. Within PARM
    // the places run on without gaps: 41872 + 5376 = 47248, then 47248 + 48 = 47296.
    const Place places[] = {
        {1, nullptr, -1},     {1, nullptr, -1},        {5, &CTLCHR, 18},      {1, nullptr, -1},
        {1, nullptr, -1},     {1, nullptr, -1},        {1, nullptr, -1},      {1, nullptr, -1},
        {1, nullptr, -1},     {3, &CTLCHR, 0},         {4, &CTLCHR, 6},       {3, &CTLCHR, 3},
        {8, &CTLCHR, 10},     {5, &CTLCHR, 23},        {1000, &REPTCHC, 783}, {36, &REPTCHC, 0},
        {512, &REPTCHC, 36},  {140, &REPTCHC, 548},    {55, &REPTCHC, 688},   {48, &REPTCHC, 1783},
        {192, &REPTCHC, 1831}, {32, &CONDAT, 2780},    {16, &CONDAT, 4064},   {5376, &PARM, 41872},
        {48, &PARM, 47248},   {224, &PARM, 47296},     {784, &PARM, 47520},   {392, &PARM, 48304},
        {384, &PARM, 48696},
    };
    const IndexItems items = resourceItems();
    // The sizes must agree before the loop, which indexes both tables with the same k.
    ASSERT_EQ(items.size(), std::size(places));
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].size(), places[k].width) << "item " << k + 1;
        const char* base = static_cast<const char*>(places[k].record);
        // A discarded item has no fixed place in a record, so only its width is checked; the width
        // still matters, as it moves the reading position for the items after it.
        if (base != nullptr) {
            EXPECT_EQ(items[k].data() - base, places[k].byte) << "item " << k + 1;
        }
    }
    EXPECT_EQ(offsetIn(CONDAT, resourceGroupCount()), 10828);
}

// The file gives five values group by group, while the table stores them column by column with 96
// groups to a column. Group 2, column 1 is item 5 * 1 + 1 = 6 and lands at 4080 + 4 * (1 + 96) =
// 4468.
TEST(IndexLayout, GroupValuesGoToTheCondatTableByGroupAndColumn) {
    const IndexItems groups = resourceGroups(2);
    ASSERT_EQ(groups.size(), 10u);
    for (int32_t i = 1; i <= 2; ++i) {
        for (int32_t k = 0; k <= 4; ++k) {
            EXPECT_EQ(offsetIn(CONDAT, groups[5 * (i - 1) + k]), 4080 + 4 * ((i - 1) + 96 * k));
        }
    }
}

// Neighbouring message arrays start 8192 bytes apart, 2048 numbers of 4 bytes, and the QUE arrays
// 3072 bytes apart, 768 numbers. Message 2 therefore lies 4 bytes after message 1 in each of its
// four arrays.
TEST(IndexLayout, TextIndexEntriesComeInGroupsOfFour) {
    const IndexItems entries = textIndexEntries(2, 1);
    ASSERT_EQ(entries.size(), 12u);
    // STRNUM, STRLEN, STRREC, STRCOL of messages 1 and 2, then the QUE words of list 1.
    const std::ptrdiff_t expected[] = {264, 8456, 16648, 24840, 268,   8460,
                                       16652, 24844, 33032, 36104, 39176, 42248};
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(offsetIn(REPTCH, entries[k]), expected[k]) << k;
}

// One 512-byte item comes first, then three items for each variable, so 2 variables give 1 + 2 * 3
// = 7. The second variable lies one element further in each array: 11776 + 16 = 11792, 19968 + 8 =
// 19976 and 28416 + 4 = 28420.
TEST(IndexLayout, CatalogueItemsFillTheVariableTable) {
    EXPECT_EQ(offsetIn(PFILE1, catalogueCount()), 46340);
    const IndexItems items = catalogueItems(2);
    ASSERT_EQ(items.size(), 7u);
    const std::ptrdiff_t expected[] = {30464, 11776, 19968, 28416, 11792, 19976, 28420};
    const std::size_t widths[] = {512, 16, 8, 4, 16, 8, 4};
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(offsetIn(PFILE1, items[k]), expected[k]) << k;
        EXPECT_EQ(items[k].size(), widths[k]) << k;
    }
}

TEST(IndexLayout, MenuTablesTakeTheCountedElements) {
    // The six counts all differ, so a table sized from the wrong count shows up in its width. The
    // format count sizes two tables, of 8 and 4 bytes an element.
    const IndexItems tables = menuTables({.menus = 2, .pointers = 1, .formats = 3, .dialogItems = 4,
                                          .dialogs = 5, .dialogLines = 6});
    const std::size_t widths[] = {2 * 8, 112, 3 * 8, 3 * 4, 4 * 28, 5 * 8, 6 * 4};
    ASSERT_EQ(tables.size(), std::size(widths));
    for (std::size_t k = 0; k < tables.size(); ++k) EXPECT_EQ(tables[k].size(), widths[k]) << k;
    EXPECT_EQ(menuCounts().front().size(), 32u);
}

}  // namespace
}  // namespace ovt::texts
