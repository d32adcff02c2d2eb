// Plays the player's side with the opponent's mind, one action an interval, up to the result popup.
// It answers a question through the question's own popup, so none is answered twice, by it or by a person.
#pragma once

#include "Game/Bot/BotInfo.h"
#include "engine/Json.h"
#include "engine/Protocol.h"
#include "host/scene/Component.h"

class RoomData;

class DebugGameAutoPlay : public Host::Component {
    Q_OBJECT
    // The seconds between two actions.
    SETTING(float, delayValue, 1)

public:
    void Open(bool active) { setVisible(active); }
    bool IsActive() const { return isVisible(); }

private:
    void OnEnable() override;
    void OnUpdate(float seconds) override;
    void OnChangedRoomData(const RoomData& room);

    void Act(const Gostop::JsonDictionary& body);
    void PlayHandCard();
    void FinishTurn(const Gostop::JsonDictionary& body);
    void AnswerFourCard();
    void AnswerGostop();
    void AnswerGukjin();

    Gostop::LOGIC_MSG m_message = Gostop::LOGIC_MSG::NONE;
    Gostop::USER_PHASE m_userPhase = Gostop::USER_PHASE::NONE;
    std::optional<BotInfo> m_botInfo;
    float m_delay = 0;
};
