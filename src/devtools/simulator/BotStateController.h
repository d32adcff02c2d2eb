// The simulator's state machine: INIT once, then PLAY, END and RETRY for each game.
#pragma once

#include <memory>

class BotPan;

class IBotStateBase {
public:
    virtual ~IBotStateBase() = default;

    virtual void OnEnter(BotPan& botPan) = 0;
    virtual void OnUpdate(float /*seconds*/) {}
    virtual void OnExit() {}
};

// A state may switch to the next one from inside its own hooks, so whoever calls one keeps it alive meanwhile.
class BotStateController {
public:
    void SetStateChange(BotPan& botPan, std::shared_ptr<IBotStateBase> state) {
        if (m_currentState)
            m_currentState->OnExit();
        m_currentState = state;
        state->OnEnter(botPan);
    }

    void OnUpdate(float seconds) {
        if (const auto state = m_currentState)
            state->OnUpdate(seconds);
    }

private:
    std::shared_ptr<IBotStateBase> m_currentState;
};
