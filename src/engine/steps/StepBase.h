// One step of a game. The current step decides which messages are handled and which may leave.
#pragma once

#include "engine/House.h"

namespace Gostop {

class StepBase {
public:
    explicit StepBase(House& house) : m_house(house) {}
    virtual ~StepBase() = default;

    virtual STEP Step() const = 0;
    virtual void OnEnter() = 0;

    // Logs a message that has no place in this step.
    bool Admits(MessageFamily family, LOGIC_MSG msg) const;
    void Receive(MessageFamily family, LOGIC_MSG msg, std::string_view text);

protected:
    // Gets admitted messages only. It reads all it needs before it changes anything, so that a JsonError leaves the
    // game as it was.
    virtual void Handle(LOGIC_MSG msg, const JsonDictionary& json) = 0;
    // The message could not be read.
    virtual void Refuse(LOGIC_MSG msg, std::string_view reason);

    House& m_house;
};

} // namespace Gostop
