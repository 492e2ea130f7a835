// The case memory's records put back after each test, scripted message
// boxes, and helpers that fill the working case and the images.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/house/house_snapshot.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

// Copies of the records the case memory works on.
struct CaseRecords {
    std::shared_ptr<const Qem001Record> qem001;
    std::shared_ptr<const Qem002Record> qem002;
    std::shared_ptr<const Qem005Record> qem005;
    std::shared_ptr<const EcodatRecord> ecodat;
};
CaseRecords caseRecords();
// Whether the records are byte for byte what `copy` holds.
bool sameCaseRecords(const CaseRecords& copy);

class CaseMemoryTest : public ::testing::Test {
protected:
    // A working case in which every imaged field holds a value of its own,
    // derived from `seed`.
    static void fillWorkingCase(int32_t seed);
    // Both images equal to a plain house: every choice 3, value 2.5, flag 0,
    // code "1234567890", window codes "200000", foundation type `type` in
    // the working case and both images, no cooling, no ventilation.
    static void identicalCases(int32_t type);
    static int32_t runMemtran(int32_t op);

    // The measure flags 2..17 and 31 that are set.
    static std::vector<int32_t> setFlags();

    HouseRestoredOnExit house;
    ScriptedMessageBoxes boxes;
};

}  // namespace ovt::testing
