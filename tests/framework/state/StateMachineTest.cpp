/*
 * Runs small states through a state machine and reads the order of their steps from a shared
 * journal. Each state reaches the journal through its machine. A transition enters the next state
 * before it returns, so a chain of states nests inside a single call. States that were left are
 * kept until they are explicitly released, since their code may still be on the call stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "framework/state/BaseMainStateMachine.h"

namespace cf {
namespace {

class TestMachine;

// What the states did, in order, so a test can read a whole transition chain.
struct Journal {
    std::vector<std::string> lines;
    Subject<Unit> tick;
};

class TestMachine : public BaseMainStateMachine<TestMachine> {
public:
    explicit TestMachine(Journal& log) : journal(log) {}
    // Held by reference, so the journal must outlive the machine; the tests declare it first.
    Journal& journal;
};

class JournalState : public BaseState<TestMachine> {
protected:
    void Note(const std::string& what) { StateMachine().journal.lines.push_back(what); }
};

class EndState : public JournalState {
public:
    void EnterState() override { Note("enter End"); }
};

// Moves on as soon as it is entered, as the start-up states do.
class PassState : public JournalState {
public:
    ~PassState() override { ++destroyed; }
    void EnterState() override {
        Note("enter Pass");
        StateMachine().ToNext<EndState>();
        // Runs after this state has been left, which is why the machine cannot destroy a state at
        // the moment of the transition.
        Note("Pass after ToNext");
    }
    // Static because it is read after the instances are gone. It carries over between tests, so a
    // test resets it before counting.
    static inline int destroyed = 0;
};

class StartState : public JournalState {
public:
    void EnterState() override {
        Note("enter Start");
        StateMachine().ToNext<PassState>();
    }
};

// Waits for a tick and moves on from inside that subscription's callback.
class WaitingState : public JournalState {
public:
    int value = 0;
    // Must be called before the state is entered, since EnterState reads the value.
    WaitingState& SetData(int v) {
        value = v;
        return *this;
    }
    void EnterState() override {
        Note("enter Waiting " + std::to_string(value));
        // Tying the subscription to the state ends it when the state is left. Here the callback
        // itself causes that, so the subscription is disposed while its own callback is still
        // running, and the last note must still be written.
        AddTo(StateMachine().journal.tick.Subscribe([this](const Unit&) {
                  Note("tick in Waiting");
                  StateMachine().ToNext<EndState>();
                  Note("callback finished");
              }),
              *this);
    }
};

TEST(StateMachine, NestedTransitionsRunSeveralStatesDeepInOneCall) {
    Journal journal;
    TestMachine machine(journal);
    EXPECT_EQ(machine.CurrentState(), nullptr);

    PassState::destroyed = 0;
    machine.ToNext<StartState>();

    // The innermost entry comes before the rest of the outer one: End is entered while Pass is
    // still inside its call to ToNext.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Start", "enter Pass", "enter End",
                                                       "Pass after ToNext"}));
    EXPECT_NE(dynamic_cast<EndState*>(machine.CurrentState()), nullptr);
    // The exited states stay alive until released, because their code was still running.
    EXPECT_EQ(PassState::destroyed, 0);
    machine.ReleaseExitedStates();
    EXPECT_EQ(PassState::destroyed, 1);
}

TEST(StateMachine, TransitionFromOwnCallbackDisposesThatSubscription) {
    Journal journal;
    TestMachine machine(journal);
    // The caller owns the state until it is moved into StartState, which leaves room to set its
    // data before entry.
    auto state = machine.GetState<WaitingState>();
    state->SetData(7);
    machine.StartState(std::move(state));

    journal.tick.OnNext(Unit{});
    machine.ReleaseExitedStates();
    // The second tick must find no listener, so the journal holds a single "tick in Waiting".
    journal.tick.OnNext(Unit{});

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Waiting 7", "tick in Waiting", "enter End",
                                                       "callback finished"}));
}

TEST(StateMachine, GetStateDoesNotEnterAndFreshStatesHoldDefaults) {
    Journal journal;
    TestMachine machine(journal);
    {
        auto unstarted = machine.GetState<WaitingState>();
        unstarted->SetData(3);
        // The subscription is made on entry, so a state that was only fetched has nothing to
        // dispose when it goes out of scope.
        EXPECT_EQ(unstarted->Disposables().Count(), 0u);
    }
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(machine.CurrentState(), nullptr);

    // A new state is built for the transition, so its value is 0 and not the 3 given to the
    // discarded one.
    machine.ToNext<WaitingState>();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Waiting 0"}));
}

TEST(StateMachine, LeavingAStateDisposesWhatItAddedAndLateAdditionsAtOnce) {
    Journal journal;
    TestMachine machine(journal);
    machine.ToNext<WaitingState>();
    auto* waiting = dynamic_cast<WaitingState*>(machine.CurrentState());
    ASSERT_NE(waiting, nullptr);
    // The pointer to the waiting state stays usable after this call because the exited states are
    // not released in this test.
    machine.ToNext<EndState>();

    bool stopped = false;
    // The state has already been left, so whatever is added to it now is disposed at once instead
    // of being kept for an exit that will not come again.
    AddTo(Disposable([&] { stopped = true; }), *waiting);
    EXPECT_TRUE(stopped);
    journal.tick.OnNext(Unit{});
    EXPECT_EQ(journal.lines.back(), "enter End");
}

}  // namespace
}  // namespace cf
