#include "app/lumiva/weather/assign_weather_dlg.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/library_document.h"
#include "app/structure_library/structure_library.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/ui/controls.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {
namespace {

QString shown(const std::string& cp1252) { return QString::fromStdString(platform::cp1252ToUtf8(cp1252)); }

// A location's region (the library keeps the weather directory's English
// name) as the interface shows it: the directory's French name in French.
QString shownRegion(const std::string& region) {
    if (shell::AppLanguage() == shell::kFrench) {
        const int32_t count = std::clamp<int32_t>(DIRWTH.NUMREG, 0, int32_t(regionSlots));
        for (int32_t r = 1; r <= count; ++r)
            if (fieldText(DIRWTHC.REGNAM(r).view()) == platform::cp1252ToUtf8(region))
                return QString::fromStdString(fieldText(DIRWTHC.REGNMF(r).view()));
    }
    return shown(region);
}

std::string stored(const std::string& utf8) { return platform::utf8ToCp1252(utf8).bytes; }

// The library keeps the zone of unassigned locations under its own key,
// whatever the language; the lists show it in the program's language.
constexpr int32_t kUnassignedZoneString = 1648;
QString shownZone(const std::string& key) {
    return key == structlib::kUnassignedZone ? ui::loadText(kUnassignedZoneString) : shown(key);
}
std::string storedZone(const std::string& utf8) {
    return QString::fromStdString(utf8) == ui::loadText(kUnassignedZoneString) ? structlib::kUnassignedZone
                                                                                : stored(utf8);
}

// The drag lists' view of the library: a location's zone is its ZoneKey,
// the current city the listed zone; the lists speak UTF-8, the library
// keeps Windows-1252.
class ZoneAssignments : public shell::LocationAssignments {
public:
    explicit ZoneAssignments(structlib::StructureLibrary& library) : library_(library) {}
    int locationCount() const override { return int(library_.Locations.size()); }
    std::string assignedCity(int location) const override {
        return shownZone(library_.Locations.at(std::size_t(location)).ZoneKey).toStdString();
    }
    void assignCity(int location, const std::string& city) override {
        library_.Locations.at(std::size_t(location)).ZoneKey = storedZone(city);
    }
    std::string currentCity() const override { return shownZone(library_.ListedZone).toStdString(); }
    void setCurrentCity(const std::string& city) override { library_.ListedZone = storedZone(city); }

private:
    structlib::StructureLibrary& library_;
};

// The left list's rows as a report: the icon, then the city, region and
// zone under the three heads.
class ReportRows : public QStyledItemDelegate {
public:
    ReportRows(QHeaderView& heads, QObject* parent) : QStyledItemDelegate(parent), heads_(heads) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString texts[] = {index.data(Qt::DisplayRole).toString(), index.data(kRegionRole).toString(),
                                 index.data(kZoneKeyRole).toString()};
        row.text.clear();
        QStyle* style = row.widget != nullptr ? row.widget->style() : nullptr;
        if (style != nullptr) style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        painter->save();
        painter->setPen(row.palette.color(row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int iconRoom = row.decorationSize.width() + 6;
        for (int column = 0; column < 3; ++column) {
            QRect cell(heads_.sectionViewportPosition(column), option.rect.top(), heads_.sectionSize(column), option.rect.height());
            if (column == 0) cell.setLeft(cell.left() + iconRoom);
            cell.adjust(3, 0, -3, 0);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                              row.fontMetrics.elidedText(texts[column], Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

private:
    QHeaderView& heads_;
};

// The narrowest room in which the rows show `text` whole (eliding measures
// in fractions of a pixel).
int uncutWidth(const QFontMetrics& metrics, const QString& text) {
    int width = metrics.horizontalAdvance(text);
    while (metrics.elidedText(text, Qt::ElideRight, width) != text) ++width;
    return width;
}

// A strip of column heads over the top of `list`, which gives up the room.
QHeaderView* addHeads(QWidget& dialog, QWidget& list, const QStringList& heads) {
    auto* view = new QHeaderView(Qt::Horizontal, &dialog);
    auto* model = new QStandardItemModel(0, int(heads.size()), view);
    model->setHorizontalHeaderLabels(heads);
    view->setModel(model);
    view->setMinimumSectionSize(0);
    view->setSectionResizeMode(QHeaderView::Fixed);
    view->setSectionsClickable(false);
    view->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect area = list.geometry();
    const int height = view->sizeHint().height();
    view->setGeometry(area.left(), area.top(), area.width(), height);
    list.setGeometry(area.adjusted(0, height, 0, 0));
    view->show();
    return view;
}

// A new list in the place of the template's control.
template <typename List>
List* takePlaceOf(ui::Dialog& dialog, int id) {
    QWidget* placeholder = dialog.control(id);
    auto* list = new List(&dialog);
    list->setGeometry(placeholder->geometry());
    list->setObjectName(QString::number(id));
    placeholder->hide();
    list->show();
    return list;
}

}  // namespace

CAssignWthDlg::CAssignWthDlg(QWidget* parent)
    : Dialog(kAssignWeatherTemplate, shell::dialogSlot("CAssignWthDlg"), parent) {}

CAssignWthDlg::~CAssignWthDlg() = default;

void CAssignWthDlg::SetDocument(CLIBDoc* document) {
    m_pDoc = document;
    assignments_ = document != nullptr ? std::make_unique<ZoneAssignments>(document->library()) : nullptr;
}

structlib::StructureLibrary* CAssignWthDlg::library() const { return m_pDoc != nullptr ? &m_pDoc->library() : nullptr; }

bool CAssignWthDlg::onInitDialog() {
    structlib::StructureLibrary* lib = library();
    if (lib == nullptr) return false;
    m_listLocations = takePlaceOf<shell::CDragListCtrl>(*this, kLocationList);
    m_listZones = takePlaceOf<shell::CDragListCtrl2>(*this, kZoneList);
    m_listLocations->SetData(assignments_.get());
    m_listZones->SetData(assignments_.get());
    m_listZones->setCityChosen([this] { FillLists(); });
    m_astrSavedZones.clear();
    for (const structlib::CLibLocation& location : lib->Locations) m_astrSavedZones.push_back(location.ZoneKey);
    locationHeads_ = addHeads(*this, *m_listLocations, {ui::loadText(kCityHead), ui::loadText(kRegionHead), ui::loadText(kZoneHead)});
    m_listLocations->setItemDelegate(new ReportRows(*locationHeads_, m_listLocations));
    m_listLocations->setIconSize(QSize(16, 16));
    zoneHeads_ = addHeads(*this, *m_listZones, {ui::loadText(kGeographicLocationHead)});
    FillLists();
    InitLocationList();
    return true;
}

// The locations of the listed zone, in location order, with their index as data.
void CAssignWthDlg::FillLists() {
    structlib::StructureLibrary* lib = library();
    m_listLocations->clear();
    const QIcon image(ui::resourcePixmap(kLocationImage));
    int widestRegion = 0;
    for (const structlib::CLibLocation& location : lib->Locations) {
        if (location.ZoneKey != lib->ListedZone) continue;
        auto* item = new QListWidgetItem(image, shown(location.City), m_listLocations);
        const QString region = shownRegion(location.Region);
        item->setData(kRegionRole, region);
        item->setData(kZoneKeyRole, shownZone(location.ZoneKey));
        item->setData(shell::kLocationRole, location.Index);
        widestRegion = std::max(widestRegion, uncutWidth(m_listLocations->fontMetrics(), region));
    }
    m_nListedCount = m_listLocations->count();
    SizeColumns(widestRegion);
}

// City, region and zone take 4, 3 and 5 twelfths of the width inside the
// frame (the viewport takes its size only when shown); a region name wider
// than its share (the French names) takes room from the zone, whose keys
// are short, down to the region's own share.
void CAssignWthDlg::SizeColumns(int widestRegion) {
    constexpr int kCellMargins = 6;  // the rows' 3 px each side
    const int width = m_listLocations->maximumViewportSize().width();
    const int city = width * 4 / 12, share = width * 3 / 12;
    const int region = std::clamp(widestRegion + kCellMargins, share, width - city - share);
    const int widths[] = {city, region, width - city - region};
    for (int column = 0; column < 3; ++column) locationHeads_->resizeSection(column, widths[column]);
}

// One zone per name, its image telling whether any location has it.
void CAssignWthDlg::InitLocationList() {
    structlib::StructureLibrary* lib = library();
    zoneHeads_->resizeSection(0, m_listZones->maximumViewportSize().width());
    m_listZones->setIconSize(QSize(32, 32));
    m_listZones->setImages(QIcon(ui::resourcePixmap(kEmptyZoneImage)), QIcon(ui::resourcePixmap(kUsedZoneImage)));
    m_listZones->clear();
    for (const std::string& zone : lib->ZoneNames) m_listZones->addItem(shownZone(zone));
    m_listZones->refreshAllImages();
}

void CAssignWthDlg::onCancel() {
    if (structlib::StructureLibrary* lib = library())
        for (std::size_t k = 0; k < lib->Locations.size() && k < m_astrSavedZones.size(); ++k)
            lib->Locations[k].ZoneKey = m_astrSavedZones[k];
    endDialog(ui::kIdCancel);
}

}  // namespace ovt::lumiva
