/*
 * Checks how a host's receivers are registered and then reached through HOSTGR, SELCHG and FCHOST.
 * The receivers are plain functions without an object, so they note their arguments in the
 * file-wide receiverCalls, which the fixture resets together with the fuel count. The fuel
 * receiver also plays the host's part of loading fuels by storing a count in FUELC01, and FCHOST
 * takes its status from that count.
 */
#include "core/services/callbacks/host_callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

// What the receivers were called with.
struct ReceiverCalls {
    std::vector<int32_t> modes;
    int questions = 0;
    std::vector<std::string> fuelFiles;
    // The count fuelCost will store in NUMFUEL; a test sets it before calling FCHOST.
    int32_t fuelsLoaded = 0;
};
ReceiverCalls receiverCalls;

int32_t drawing(int32_t mode) {
    receiverCalls.modes.push_back(mode);
    return 0;
}
int32_t question(int32_t* answer) {
    ++receiverCalls.questions;
    *answer = 2;
    return 0;
}
int32_t fuelCost(const char* name) {
    receiverCalls.fuelFiles.emplace_back(name);
    FUELC01.NUMFUEL = receiverCalls.fuelsLoaded;
    return 0;
}
int32_t outputLog(const char*) { return 0; }

class HostCallbacksTest : public testing::CoreStateTest {
protected:
    HostCallbacksTest() {
        // Without this reset the calls noted by one test would be counted in the next.
        receiverCalls = ReceiverCalls{};
        FUELC01.NUMFUEL = 0;
    }
};

TEST_F(HostCallbacksTest, RegistrationSetsTheOptionWords) {
    OvtRegisterGraphicsReceiver(drawing);
    OvtRegisterQuestionReceiver(question);
    OvtRegisterFuelCostReceiver(fuelCost);
    OvtRegisterOutputLogReceiver(outputLog);
    for (int k = 19; k <= 22; ++k) EXPECT_EQ(DEVICE.IODFLT(k), 1) << k;
    // Registering a null pointer withdraws the receiver, and the option word must follow.
    OvtRegisterQuestionReceiver(nullptr);
    EXPECT_EQ(DEVICE.IODFLT(20), 0);
}

TEST_F(HostCallbacksTest, ReceiversGetTheirArguments) {
    OvtRegisterGraphicsReceiver(drawing);
    OvtRegisterQuestionReceiver(question);
    HOSTGR(7);
    HOSTGR(-1);
    EXPECT_EQ(receiverCalls.modes, (std::vector<int32_t>{7, -1}));
    int32_t answer = 9;
    SELCHG(answer);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(receiverCalls.questions, 1);
}

TEST_F(HostCallbacksTest, AnUnregisteredCallbackIsNeverCalled) {
    // The words alone must not lead to a call, since there is no function behind them. SELCHG then
    // answers 0 in place of the 9 passed in, and FCHOST reports 234.
    DEVICE.IODFLT(19) = 1;  // a word a host wrote without registering anything
    DEVICE.IODFLT(20) = 1;
    DEVICE.IODFLT(21) = 1;
    HOSTGR(3);
    int32_t answer = 9;
    SELCHG(answer);
    EXPECT_EQ(answer, 0) << "no choice without a host to ask";
    int32_t status = 0;
    FCHOST("rates.cst", 0, status);
    EXPECT_EQ(status, 234);
}

TEST_F(HostCallbacksTest, FuelCostRequestsNeverReachTheQuestionReceiver) {
    OvtRegisterQuestionReceiver(question);
    int32_t status = 0;
    FCHOST("rates.cst", 0, status);
    EXPECT_EQ(receiverCalls.questions, 0);
    EXPECT_EQ(status, 234);
}

TEST_F(HostCallbacksTest, FuelCostStatusFollowsTheFuelsTheHostLoaded) {
    OvtRegisterFuelCostReceiver(fuelCost);
    receiverCalls.fuelsLoaded = 3;
    int32_t status = -1;
    FCHOST(std::string(256, ' '), 0, status);
    EXPECT_EQ(status, 0);
    // The receiver returns 0 both times, so it is the empty fuel table, not the return value, that
    // makes the status 234.
    receiverCalls.fuelsLoaded = 0;
    FCHOST("C:\\Data\\Rates.CST    ", 1, status);
    EXPECT_EQ(status, 234);
    // A name of blanks reaches the host as an empty string, and trailing blanks are dropped.
    EXPECT_EQ(receiverCalls.fuelFiles, (std::vector<std::string>{"", "C:\\Data\\Rates.CST"}));
}

TEST_F(HostCallbacksTest, AFullLengthNameKeepsItsTerminator) {
    OvtRegisterFuelCostReceiver(fuelCost);
    int32_t status = 0;
    // The name fills all 256 characters and leaves no blank to give up for the terminator, so the
    // copy handed to the host needs room for 257. Otherwise the host would read past the end.
    FCHOST(std::string(256, 'n'), 0, status);
    ASSERT_EQ(receiverCalls.fuelFiles.size(), 1u);
    EXPECT_EQ(receiverCalls.fuelFiles[0], std::string(256, 'n'));
}

}  // namespace
}  // namespace ovt
