// A fresh engine with a seeded generator, and everything it emits.
#pragma once

#include "engine/GostopRandom.h"
#include "engine/House.h"
#include "engine/HouseData.h"

namespace Gostop::Testing {

// Text defaults to an empty JSON object, so a message made from an id alone, such as
// {REQ_GAME_START}, still has a body that parses.
struct Message {
    LOGIC_MSG Id = LOGIC_MSG::NONE;
    std::string Text = "{}";

    // Parses again on each call. A text that is not a JSON object makes Parse return nothing, and
    // value() then throws.
    JsonDictionary Body() const { return JsonDictionary::Parse(Text).value(); }
};

using Messages = std::vector<Message>;

inline Message MakeMessage(LOGIC_MSG id, const JsonDictionary& body) {
    return {id, body.ToString()};
}

class EngineTable {
public:
    // The generator and HouseData are shared by the whole process, so both are put back here and
    // two tables alive at once would disturb each other. The seed is set before NewGame. The
    // handlers are added after it, so nothing NewGame emits is recorded, and they hold this, so a
    // table has to stay where it was built.
    explicit EngineTable(std::uint64_t seed = 1) {
        GostopRandom::Instance().SetSeed(seed);
        HouseData::Reset();
        m_house.NewGame();
        for (House::Action* action : {&m_house.NtfAction, &m_house.ResAction, &m_house.AskAction})
            action->Add([this](LOGIC_MSG id, const std::string& text) { m_emitted.push_back({id, text}); });
    }

    House& GetHouse() { return m_house; }
    // Leaves m_emitted empty, so a message is handed out once and does not show up again in the
    // result of the next Send.
    Messages TakeEmitted() { return std::exchange(m_emitted, {}); }

    // Returns what the message caused.
    Messages Send(const Message& message) {
        if (FamilyOf(message.Id) == MessageFamily::Ans)
            m_house.Ans(message.Id, message.Text);
        else
            m_house.Req(message.Id, message.Text);
        return TakeEmitted();
    }

    // The whole game state as text, to show that something changed nothing.
    std::string State() const {
        // The refresh runs on a copy, not on the RaceData the engine plays with.
        RaceData race = HouseData::RaceData;
        race.RefreshCards();
        return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", m_house.Step(), HouseData::UserPhase,
                           HouseData::GameResultType, HouseData::MyLevel, HouseData::MyMoney, HouseData::OtherMoney,
                           HouseData::MoneyPerPoint, HouseData::IsTan, HouseData::DrawGameCount(),
                           HouseData::NextGameCount(), HouseData::ContinueNextGameCount(),
                           GostopRandom::Instance().Seed(), HouseData::MissionData, race, HouseData::DeckJsonList());
    }

private:
    House m_house;
    Messages m_emitted;
};

} // namespace Gostop::Testing
