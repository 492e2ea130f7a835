/*
 * Simulates dragging locations with the mouse from one list and dropping them on a city in a
 * second list. Both lists work on the same in-memory library, so a drop is judged by the cities
 * stored there, by the items left in the location list and by the mark on the city. Beeps are
 * counted through a hook, which is how the tests notice a refused action. The widgets must be in
 * an active window and laid out before the mouse events are sent, since the positions come from
 * the item rectangles.
 */
#include "app/shell/drag_lists.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>

#include <map>

#include "active_window.h"
#include "platform/ui/dialog.h"

namespace ovt::shell {
namespace {

// A library document of five locations, two already assigned.
class FakeLibrary : public LocationAssignments {
public:
    // The index is the location number, and an empty text means that no city is assigned.
    std::vector<std::string> cities{"", "OTTAWA", "", "", "MONTREAL"};
    std::string current = "OTTAWA";
    int locationCount() const override { return static_cast<int>(cities.size()); }
    std::string assignedCity(int location) const override { return cities.at(location); }
    void assignCity(int location, const std::string& city) override { cities.at(location) = city; }
    std::string currentCity() const override { return current; }
    void setCurrentCity(const std::string& city) override { current = city; }
};

class DragListsTest : public ::testing::Test {
protected:
    // Both lists are created without a parent. Adding them to the window's layout makes them
    // children of the window, which then deletes them.
    DragListsTest() : locations(new CDragListCtrl), cities(new CDragListCtrl2) {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(locations);
        row->addWidget(cities);
        window.resize(500, 300);
        for (int k = 0; k < library.locationCount(); ++k) {
            auto* item = new QListWidgetItem(QStringLiteral("Location %1").arg(k), locations);
            // The item carries its location number because its row stops matching once assigned
            // items have left the list.
            item->setData(kLocationRole, k);
        }
        for (const char* city : {"OTTAWA", "MONTREAL", "TORONTO"}) cities->addItem(city);
        locations->SetData(&library);
        cities->SetData(&library);
        // The marks depend on the assignments, so they are refreshed only after the library is
        // attached and the cities are in the list.
        cities->refreshAllImages();
        ui::Dialog::setBeepHook([this] { ++beeps; });
    }
    // The hook captures this fixture, so it has to go before the fixture does.
    ~DragListsTest() override { ui::Dialog::setBeepHook(nullptr); }
    void SetUp() override { ASSERT_TRUE(testing::activate(&window)); }

    // Drags the selected locations from the first selected one and drops at
    // a point of the city list.
    void dragTo(QPoint cityPoint) {
        // At least one location must be selected before this is called, because front() needs an
        // element. Mouse events of an item view go to its viewport, not to the list widget itself.
        QWidget* from = locations->viewport();
        const QPoint start = locations->visualItemRect(locations->selectedItems().front()).center();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        // This first short move is what turns the press into a drag; the highlight test sees
        // dragging() become true after the same step.
        QTest::mouseMove(from, start + QPoint(20, 0));
        // All events are sent to the list where the button was pressed, so the drop point is
        // converted from the city list to that list's coordinates by way of the screen.
        const QPoint drop = from->mapFromGlobal(cities->viewport()->mapToGlobal(cityPoint));
        QTest::mouseMove(from, drop);
        QTest::mouseRelease(from, Qt::LeftButton, {}, drop);
    }
    QPoint cityPoint(int row) const { return cities->visualItemRect(cities->item(row)).center(); }
    QStringList locationTexts() const {
        QStringList texts;
        for (int k = 0; k < locations->count(); ++k) texts << locations->item(k)->text();
        return texts;
    }

    QWidget window;
    FakeLibrary library;
    CDragListCtrl* locations;
    CDragListCtrl2* cities;
    int beeps = 0;
};

TEST_F(DragListsTest, ThreeLocationsDroppedOnACityAreAssignedAndLeaveTheList) {
    // Image 0 marks a city without locations and image 1 a city with at least one. TORONTO starts
    // at 0 and changes with the drop.
    EXPECT_EQ(CDragListCtrl2::imageOf(cities->item(2)), 0);
    for (int row : {0, 2, 3}) locations->item(row)->setSelected(true);
    dragTo(cityPoint(2));
    // Rows 0, 2 and 3 take TORONTO. Locations 1 and 4 were not selected, so they keep their cities
    // and remain in the list.
    EXPECT_EQ(library.cities, (std::vector<std::string>{"TORONTO", "OTTAWA", "TORONTO", "TORONTO", "MONTREAL"}));
    EXPECT_EQ(locationTexts(), (QStringList{"Location 1", "Location 4"}));
    EXPECT_EQ(CDragListCtrl2::imageOf(cities->item(2)), 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(locations->dragging());
}

TEST_F(DragListsTest, TheCityUnderTheDragIsHighlightedUntilTheDrop) {
    locations->item(0)->setSelected(true);
    QWidget* from = locations->viewport();
    const QPoint start = locations->visualItemRect(locations->item(0)).center();
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(from, start + QPoint(20, 0));
    EXPECT_TRUE(locations->dragging());
    const QPoint over = from->mapFromGlobal(cities->viewport()->mapToGlobal(cityPoint(1)));
    QTest::mouseMove(from, over);
    EXPECT_EQ(cities->highlighted(), cities->item(1));
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
    EXPECT_EQ(cities->highlighted(), nullptr);
    EXPECT_EQ(library.cities[0], "MONTREAL");
    cities->highlight(cities->item(2));
    cities->clear();  // the highlight goes with its item
    EXPECT_EQ(cities->highlighted(), nullptr);
    // Clearing the highlight must also work when the item that had it has been deleted.
    cities->highlight(nullptr);
}

TEST_F(DragListsTest, ADropOnEmptySpaceOnlyBeeps) {
    locations->item(0)->setSelected(true);
    // The three city rows fill only the top of the list, so a point five pixels from the lower
    // right corner has no item under it.
    dragTo(QPoint(cities->viewport()->width() - 5, cities->viewport()->height() - 5));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(library.cities[0], "");
    EXPECT_EQ(locations->count(), 5);
}

TEST_F(DragListsTest, ALocationAlreadyOnTheCityBeepsAndStays) {
    locations->item(1)->setSelected(true);  // on OTTAWA already
    dragTo(cityPoint(0));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(locations->count(), 5);
}

TEST_F(DragListsTest, CitiesAreMarkedByTheirAssignments) {
    EXPECT_EQ(CDragListCtrl2::imageOf(cities->item(0)), 1);
    EXPECT_EQ(CDragListCtrl2::imageOf(cities->item(1)), 1);
    EXPECT_EQ(CDragListCtrl2::imageOf(cities->item(2)), 0);
}

TEST_F(DragListsTest, ADoubleClickChoosesTheCurrentCity) {
    int refills = 0;
    cities->setCityChosen([&] { ++refills; });
    QTest::mouseDClick(cities->viewport(), Qt::LeftButton, {}, cityPoint(1));
    EXPECT_EQ(library.current, "MONTREAL");
    EXPECT_EQ(refills, 1);
    // A double click below the cities beeps and leaves the callback count at 1.
    QTest::mouseDClick(cities->viewport(), Qt::LeftButton, {},
                       QPoint(cities->viewport()->width() - 5, cities->viewport()->height() - 5));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(refills, 1);
}

TEST_F(DragListsTest, MoreLocationsThanTheLimitDoNotStartADrag) {
    // The loop ends with one location more than the limit. The entry is added to the library
    // first, so the new item's number is the count minus one.
    while (library.locationCount() <= kMaxDraggedLocations) {
        library.cities.push_back("");
        auto* item = new QListWidgetItem(QStringLiteral("More %1").arg(library.locationCount()), locations);
        item->setData(kLocationRole, library.locationCount() - 1);
    }
    locations->selectAll();
    dragTo(cityPoint(2));
    // The whole drag is refused with a single beep; it is not cut down to the permitted number,
    // and nothing is assigned or removed.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(library.cities[0], "");
    EXPECT_EQ(locations->count(), kMaxDraggedLocations + 1);
}

}  // namespace
}  // namespace ovt::shell
