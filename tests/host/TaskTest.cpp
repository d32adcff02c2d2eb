/*
 * Drives coroutines with hand-completed sources, scopes that are ended on purpose and a clock that
 * moves only as the driver waits, then checks how each task ends. The tests share a trace whose
 * entries show the order in which frames resume and let go of their locals. Delay counts seconds,
 * while the driver's Wait counts milliseconds.
 */
#include "host/Clock.h"
#include "support/AppTest.h"

#include <QScopeGuard>

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// The body never uses the scope: taking it as a parameter is what ties the task to it. The guard
// runs however the frame goes, so "freed" without "resumed" means that the wait was cut off.
Task<int> Follow(TaskScope&, Task<int> awaited, Trace* trace) {
    const auto guard = qScopeGuard([trace] { trace->push_back("freed"); });
    const int value = co_await awaited;
    trace->push_back("resumed");
    co_return value + 1;
}

Task<> EndOwnScope(TaskScope& scope, Trace* trace) {
    scope.End();
    trace->push_back("ran on");
    co_await Ready();
    trace->push_back("passed a wait");
}

Task<> FailLater() {
    co_await Delay(0.1);
    throw std::runtime_error("broken");
}

Task<std::string> Catch(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        co_return error.what();
    }
    co_return "";
}

class Tasks : public AppTest {
protected:
    Trace trace;
    TaskScope scope;
    TaskScope otherScope;
    TaskSource<int> source;
};

TEST_F(Tasks, OnlyTheFirstCompletionCounts) {
    const Task<int> task = Follow(scope, source.GetTask(), &trace);
    source.Complete(1);
    source.Complete(5);
    source.Fail(std::runtime_error("late"));
    EXPECT_EQ(task.Result(), 2);
    EXPECT_THAT(trace, ElementsAre("resumed", "freed"));
}

TEST_F(Tasks, EndingAScopeEndsItsTasksAndTheirWaitersButNotWhatTheyAwait) {
    // The chain runs source, below, ended, above. Ending the middle task frees it and above, hence
    // two "freed", while below still waits and later turns 1 into 2.
    const Task<int> below = Follow(otherScope, source.GetTask(), &trace);
    const Task<int> ended = Follow(scope, below, &trace);
    const Task<int> above = Follow(otherScope, ended, &trace);
    const Task<TaskStatus> survivor = Settled(ended);

    scope.End();
    EXPECT_THAT(trace, ElementsAre("freed", "freed"));
    EXPECT_EQ(above.Status(), TaskStatus::Ended);
    EXPECT_EQ(survivor.Result(), TaskStatus::Ended);

    source.Complete(1);
    EXPECT_EQ(below.Result(), 2);
    EXPECT_THAT(trace, ElementsAre("freed", "freed", "resumed", "freed"));
}

TEST_F(Tasks, ATaskThatEndsItsOwnScopeStopsAtItsNextWait) {
    EXPECT_EQ(EndOwnScope(scope, &trace).Status(), TaskStatus::Ended);
    EXPECT_THAT(trace, ElementsAre("ran on"));
}

TEST_F(Tasks, ADroppedSourceEndsItsWaiters) {
    const Task<int> task = Follow(scope, source.GetTask(), &trace);
    source = {};
    EXPECT_EQ(task.Status(), TaskStatus::Ended);
}

TEST_F(Tasks, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    const Task<std::string> caught = Catch(FailLater());
    driver.Wait(200);
    EXPECT_EQ(caught.Result(), "broken");
    EXPECT_THAT(driver.TakeErrors(), IsEmpty());

    // The task is dropped at once, so nobody can receive the exception and it has to reach the
    // log.
    FailLater();
    driver.Wait(200);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, TimeLimitsFollowTheClock) {
    const Task<bool> quick = SettlesWithin(Delay(1), 2);
    const Task<bool> slow = SettlesWithin(Delay(3), 2);
    const QDateTime start = Clock::Now();
    driver.Wait(1999);
    EXPECT_TRUE(quick.Result());
    EXPECT_TRUE(slow.IsPending());
    // This last millisecond makes 2000, exactly the limit of 2 seconds, a second before the slow
    // delay would end.
    driver.Wait(1);
    EXPECT_FALSE(slow.Result());
    EXPECT_EQ(start.msecsTo(Clock::Now()), 2000);
}

TEST_F(Tasks, AConditionIsNotTestedOnceNobodyWaits) {
    int tests = 0;
    // The optional lets the task be destroyed in mid-test. A condition still polled afterwards
    // would push the count past 3 during the 160 ms.
    std::optional task = WaitUntil([&] { return ++tests < 0; });
    driver.Wait(32);
    task.reset();
    driver.Wait(160);
    EXPECT_EQ(tests, 3);
}

} // namespace
