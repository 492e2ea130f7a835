// The two lists of the weather-assignment dialog: library locations, which
// the user drags onto a weather city to assign it, and the weather cities,
// marked when a location is assigned to them. Both work on the library
// document through LocationAssignments.
#pragma once

#include <QIcon>
#include <QListWidget>
#include <QPersistentModelIndex>

#include <functional>
#include <string>
#include <vector>

namespace ovt::shell {

// What the lists need of the library document: its locations with the city
// assigned to each, and its current weather city.
class LocationAssignments {
public:
    virtual ~LocationAssignments() = default;
    virtual int locationCount() const = 0;
    virtual std::string assignedCity(int location) const = 0;
    virtual void assignCity(int location, const std::string& city) = 0;
    virtual std::string currentCity() const = 0;
    virtual void setCurrentCity(const std::string& city) = 0;
};

inline constexpr int kMaxDraggedLocations = 512;
// The role of a location item that holds the document's location index.
inline constexpr int kLocationRole = Qt::UserRole;

class CDragListCtrl2;

// Location items carry their document index under kLocationRole.
class CDragListCtrl : public QListWidget {
public:
    explicit CDragListCtrl(QWidget* parent = nullptr);
    void SetData(LocationAssignments* document) { document_ = document; }

    bool dragging() const { return dragging_; }
    // Assigns the city item's text to the dragged locations; see the .cpp.
    void dropOn(CDragListCtrl2& cities, QListWidgetItem* city);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool beginDrag();  // not QListView::startDrag, which Qt calls itself
    CDragListCtrl2* citiesAt(const QPoint& global) const;

    LocationAssignments* document_ = nullptr;
    std::vector<int> draggedRows_;
    QPoint pressedAt_;
    bool pressed_ = false;
    bool dragging_ = false;
    CDragListCtrl2* target_ = nullptr;
};

class CDragListCtrl2 : public QListWidget {
public:
    explicit CDragListCtrl2(QWidget* parent = nullptr);
    void SetData(LocationAssignments* document) { document_ = document; }
    // Called after a double-click changed the current city: the dialog
    // refills its location list.
    void setCityChosen(std::function<void()> chosen) { cityChosen_ = std::move(chosen); }

    // The pictures of images 0 and 1 (the style's folder and check mark
    // until a dialog gives its own).
    void setImages(const QIcon& unassigned, const QIcon& assigned);
    // Image 1 when a location is assigned to the item's city, else 0.
    void RefreshItemImage(QListWidgetItem* item);
    void refreshAllImages();
    static int imageOf(const QListWidgetItem* item);

    // The drop target under a drag (null: none).
    void highlight(QListWidgetItem* item);
    QListWidgetItem* highlighted() const { return itemFromIndex(highlighted_); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LocationAssignments* document_ = nullptr;
    QIcon images_[2];
    QPersistentModelIndex highlighted_;  // stays valid when the items change
    std::function<void()> cityChosen_;
};

}  // namespace ovt::shell
