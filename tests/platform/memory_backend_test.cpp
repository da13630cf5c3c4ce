/*
 * Checks the scripted backend itself: when its checks run, and that a check left over fails the
 * test. Events and checks are queued in one script, and asking for an event first runs the checks
 * ahead of it.
 */
#include "support/memory_backend.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The program takes the first event of each script below and stops asking.
Event takeOneEvent(MemoryBackend& backend) {
    return backend.waitEvent();
}

TEST(MemoryBackendTest, ChecksRunInScriptOrderWhenTheEventAfterThemIsAskedFor) {
    MemoryBackend backend;
    std::vector<int> order;
    backend.then([&] { order.push_back(1); })
        .press(Key::enter)
        .then([&] { order.push_back(2); })
        .then([&] { order.push_back(3); });
    // The first check runs before Enter is handed out; the two behind it wait for the next call.
    EXPECT_EQ(takeOneEvent(backend).key, Key::enter);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(backend.waitEvent().key, Key::escape) << "the used-up script answers with Esc";
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST(MemoryBackendTest, ACheckThatNeverRanFailsTheTest) {
    // The backend lives inside the statement because its end is what reports the failure, and
    // exactly one is expected.
    EXPECT_NONFATAL_FAILURE(
        {
            MemoryBackend backend;
            backend.press(Key::escape).then([] {});
            takeOneEvent(backend);
        },
        "this scripted check never ran");
}

TEST(MemoryBackendTest, ChecksAfterTheMarkWhereTheProgramMayEndNeedNotRun) {
    bool ran = false;
    {
        MemoryBackend backend;
        backend.press(Key::escape).mayEndHere().then([&] { ran = true; }).press(Key::escape);
        takeOneEvent(backend);
    }
    EXPECT_FALSE(ran);
}

TEST(MemoryBackendTest, TheMarkExcusesNoCheckBeforeIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            MemoryBackend backend;
            backend.press(Key::escape).then([] {}).mayEndHere().then([] {});
            takeOneEvent(backend);
        },
        "this scripted check never ran");
}

} // namespace
