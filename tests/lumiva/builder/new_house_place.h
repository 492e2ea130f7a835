// Main Selectors of the house builder sheet File New opens: a place and a
// year built, then OK.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {

// `region` counts from 1 as the weather library's regions do, `city` from 0
// in the region's list.
inline void choosePlaceAndYear(ui::PropertySheet& sheet, int region, int city, const QString& year) {
    auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(sheet).mainSelectors();
    selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(region - 1);
    selectors->controlAs<QComboBox>(lumiva::selectors::kCity)->setCurrentIndex(city);
    selectors->setControlText(lumiva::selectors::kYearBuilt, year);
}

inline void acceptPlaceAndYear(ui::PropertySheet& sheet, int region, int city, const QString& year) {
    choosePlaceAndYear(sheet, region, city, year);
    EXPECT_TRUE(sheet.pressOK());
}

}  // namespace ovt::testing
