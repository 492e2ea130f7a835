// Start-up in a home folder laid out by the test: the data files the
// sequence reads, and the configuration file of an earlier run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"

namespace ovt::testing {

class StartupTest : public CoreStateTest {
protected:
    // Three foundation configurations and their feature codes.
    static const std::vector<std::vector<int32_t>> kFeatureCodes;

    // The English texts (and the French ones when asked for), the parameter
    // file, the weather library and the range table in the home folder's Dat.
    void writeDataFiles(bool french = false);
    void writeTexts(const TextPairSource& texts, char letter = 'E');

    // A configuration file written by the core for `folder` (the home folder
    // by default) with the records as they stand; returns its bytes.
    std::string writeConfiguration(const std::string& folder = {});
    std::string configurationBytes() const;
    // A configuration of an older edition, written with the records as they
    // stand, that carries favourite 1 of kind 1 (4, "1211321120", "Wall")
    // after its record.
    void writeOlderConfigurationWithAFavourite();

    // Sets the home folder and the application type and runs BOOTIT.
    int32_t boot(int32_t applicationType = 2000);
};

}  // namespace ovt::testing
