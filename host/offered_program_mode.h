// Commands that calculate house files in a program mode of their own run as
// a program that offers that mode, whatever the host started as: the core
// refuses the rating mode below the rating editions, and the interactive
// program refuses the standard-conditions, standard-inputs and customised
// rating modes in every edition. While the object lives the core runs so;
// then it runs as before again.
#pragma once

#include <cstdint>

namespace ovt::host {

class OfferedProgramMode {
public:
    explicit OfferedProgramMode(int32_t mode);
    ~OfferedProgramMode();
    OfferedProgramMode(const OfferedProgramMode&) = delete;
    OfferedProgramMode& operator=(const OfferedProgramMode&) = delete;

private:
    int32_t edition_;
    int32_t applicationType_;
};

}  // namespace ovt::host
