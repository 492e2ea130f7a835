// The state the house routines work in: a temporary home folder as the
// current folder, with the program's own text files generated into its Dat
// folder, a weather library of 80 locations in 14 regions there (WTH910.DIR
// and WTH910.DAT, loaded as the library in use), and every record a house
// load touches saved and put back around each test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/records/qem001.h"
#include "core/services/weather/weather_test_support.h"
#include "core/house/house_snapshot.h"

namespace ovt::testing {

// A location of a test library: its names in both languages and its region.
struct LibraryLocation {
    std::string name;
    int32_t region = 1;
    std::string frenchName = name;
};

struct LibraryFiles {
    std::string folder;     // below the home folder
    std::string directory;  // file names
    std::string data;
    std::vector<std::string> regions;  // English names; French: the same with " (fr)"
    std::vector<LibraryLocation> locations;
};

// The library the fixture loads: region k is "REGION k", location i is
// "CITY i" in region 1 + (i - 1) % 14, except location 72, "IQALUIT".
LibraryFiles programLibrary();

// The same names in a library of another name.
LibraryFiles libraryNamed(const std::string& folder, const std::string& directory,
                          const std::string& data);

// A field's text without its trailing blanks.
template <std::size_t N>
std::string text(const Chars<N>& field) {
    const std::string_view view = field.view();
    return std::string(view.substr(0, view.find_last_not_of(' ') + 1));
}

class HouseTest : public WeatherTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeLibraryFiles(const LibraryFiles& library) const;
    // The native path of a file below the home folder.
    std::string pathOf(const std::string& name) const;
    bool homeHas(const std::string& name) const;

    static I4& QemOpt(std::size_t k) { return QEM001.QemOpt(k); }

private:
    std::unique_ptr<HouseSnapshot> savedHouse_;
};

}  // namespace ovt::testing
