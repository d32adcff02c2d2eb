/*
 * Runs a game as a chain of steps: the current step receives the requests and answers, and also
 * decides which messages may leave. SetStep swaps the step, and the update methods change or
 * compare the shared state in HouseData before announcing the outcome through Emit.
 */
#include "engine/House.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/Saturating.h"
#include "engine/rules/CardLogicCardIcon.h"
#include "engine/rules/CardLogicScore.h"
#include "engine/rules/CardUtil.h"
#include "engine/steps/StepRace.h"
#include "engine/steps/StepReady.h"
#include "engine/steps/StepResult.h"
#include "engine/steps/StepShuffle.h"

namespace Gostop {

namespace {

struct Warning {
    MADE_TYPE type;
    bool (*holds)(USER_PHASE);
    bool UserRaceData::*flag;
};

constexpr Warning kWarnings[] = {
    {MADE_TYPE::WARN_GODORI, CardUtil::IsWarnGODORI, &UserRaceData::WarnGodori},
    {MADE_TYPE::WARN_HONGDAN, CardUtil::IsWarnHONGDAN, &UserRaceData::WarnHongdan},
    {MADE_TYPE::WARN_CHUNGDAN, CardUtil::IsWarnCHUNGDAN, &UserRaceData::WarnChungdan},
    {MADE_TYPE::WARN_CHODAN, CardUtil::IsWarnCHODAN, &UserRaceData::WarnChodan},
};

// A combination is made when its line of the sheet rises to its points.
struct Combination {
    MADE_TYPE type;
    int Score::*line;
    int points;
};

// UpdateMade asks for exactly these points, so the four bright entries can share one line: a rise
// from 3 to 4 announces CAP_FOUR and not CAP_THREE again.
constexpr Combination kCombinations[] = {
    {MADE_TYPE::CHODAN, &Score::ChoDanScore, 3},   {MADE_TYPE::CHUNGDAN, &Score::ChungDanScore, 3},
    {MADE_TYPE::HONGDAN, &Score::HongDanScore, 3}, {MADE_TYPE::GODORI, &Score::GodoriScore, 5},
    {MADE_TYPE::CAP_FIVE, &Score::CapScore, 15},   {MADE_TYPE::CAP_FOUR, &Score::CapScore, 4},
    {MADE_TYPE::CAP_THREE, &Score::CapScore, 3},   {MADE_TYPE::CAP_BE_THREE, &Score::CapScore, 2},
};

// A null result makes SetStep log a warning and keep the current step.
std::shared_ptr<StepBase> CreateStep(STEP step, House& house) {
    switch (step) {
    case STEP::READY: return std::make_shared<StepReady>(house);
    case STEP::SHUFFLE: return std::make_shared<StepShuffle>(house);
    case STEP::RACE: return std::make_shared<StepRace>(house);
    case STEP::RESULT: return std::make_shared<StepResult>(house);
    default: return nullptr;
    }
}

std::string_view MoneyName(USER_PHASE user) {
    return user == USER_PHASE::MY ? "myMoney" : "otherMoney";
}

// Adds to a balance, which a settlement never leaves below zero.
void AddMoney(USER_PHASE user, std::int64_t amount) {
    // A reference into HouseData, so the sum and the correction to zero take effect at once.
    std::int64_t& money = HouseData::MoneyOf(user);
    money = SaturatingAdd(money, amount);
    if (money < 0) {
        LogicLog::LogWarn("UpdateMoney. {0} is MINUS. set ZERO.", MoneyName(user));
        money = 0;
    }
}

} // namespace

// m_stepBase is null until this call, and Step, Receive and Emit use it without a test.
House::House() {
    NewGame();
}

STEP House::Step() const {
    return m_stepBase->Step();
}

void House::SetStep(STEP step) {
    const std::shared_ptr<StepBase> next = CreateStep(step, *this);
    if (!next)
        return LogicLog::LogWarn("Unknown Step {0}", step);
    // Must come before OnEnter, whose messages pass through Emit and are judged by m_stepBase. The
    // local pointer keeps the new step alive if its own entry moves on to another step.
    m_stepBase = next;
    LogicLog::LogVerb("{0} OnEnter", step);
    next->OnEnter();
}

void House::EndGame(GAME_RESULT_TYPE result) {
    // Stored first, so that the result is in place when the RESULT step is entered.
    HouseData::GameResultType = result;
    SetStep(STEP::RESULT);
}

void House::Receive(MessageFamily family, LOGIC_MSG msg, std::string_view json) {
    LogicLog::LogVerb("{0}. {1} {2}", family, msg, json);
    // This copy keeps the step alive until its Receive returns, even if handling the message
    // replaces m_stepBase.
    const std::shared_ptr<StepBase> step = m_stepBase;
    step->Receive(family, msg, json);
}

void House::Emit(MessageFamily family, const Action& action, LOGIC_MSG msg, const JsonDictionary& body) {
    LogicLog::LogVerb("{0}. {1} {2}", family, msg, body);
    // The verbose line above is written first, so the log also shows messages that the step holds
    // back.
    if (!m_stepBase->Admits(family, msg))
        return;
    if (action.IsEmpty())
        LogicLog::LogError("{0}Action is NOT set. {1} is lost.", family, msg);
    action(msg, body.ToString());
}

Winnings House::CalcWinnings(USER_PHASE winner, int points) {
    const std::int64_t amount = SaturatingMul(HouseData::MoneyPerPoint, points);
    const std::int64_t loserMoney = HouseData::MoneyOf(OpponentOf(winner));
    // At 100 a point, 7 points come to 700. A loser with 500 pays 500 and is all-in, as is one
    // with exactly 700.
    return {std::min(amount, loserMoney), amount >= loserMoney};
}

Winnings House::CalcDeltaMoney(USER_PHASE winner) {
    return winner == USER_PHASE::NONE ? Winnings{} : CalcWinnings(winner, HouseData::RaceOf(winner).Score.TotalScore);
}

void House::UpdateMoney(std::int64_t deltaMoney, USER_PHASE winner) {
    if (winner != USER_PHASE::NONE) {
        // The ceiling limits only the gain: the loser pays in full.
        const std::int64_t money = HouseData::MoneyOf(winner);
        // A winner 10 below the ceiling who is due 100 gains 10, while the loser still pays 100.
        const std::int64_t gain = std::min(deltaMoney, SaturatingSub(kMaxMoney, money));
        if (gain != deltaMoney)
            LogicLog::LogWarn("UpdateMoney. Over MAX_MONEY. {0}: {1} deltaMoney: {2}", MoneyName(winner), money,
                              deltaMoney);
        AddMoney(winner, gain);
        AddMoney(OpponentOf(winner), SaturatingSub(std::int64_t{0}, deltaMoney));
    }
    NtfUpdateMoney();
}

void House::UpdateWarn() {
    for (const USER_PHASE user : kBothUsers) {
        for (const auto& [type, holds, flag] : kWarnings) {
            bool& isRaised = HouseData::RaceOf(user).*flag;
            // The exchange stores the new state and yields the old one, so a warning goes out when
            // it turns from false to true. Once it has lapsed it can be announced again.
            if (!std::exchange(isRaised, holds(user)) && isRaised)
                NtfRaceMade(user, type);
        }
    }
}

void House::UpdateMade() {
    for (const USER_PHASE user : kBothUsers) {
        const UserRaceData& race = HouseData::RaceOf(user);
        for (const auto& [type, line, points] : kCombinations) {
            CardLogicScore::CalcScoreMade(user, type);
            // OldScore is the mark to compare with, and nothing here moves it forward. Since race
            // is a reference, the test sees any change that CalcScoreMade makes.
            if (race.Score.*line == points && race.OldScore.*line < points) {
                NtfUpdateScore();
                NtfRaceMade(user, type);
            }
        }
    }
}

void House::UpdateCardIcon(bool isClear) {
    if (isClear)
        CardLogicCardIcon::CardIconClear();
    else
        CardLogicCardIcon::CardIconUpdate(USER_PHASE::MY);
    JsonWriter json(m_everyCardIcon);
    // Despite its key, this list carries the whole CardArray, not just the cards whose icons
    // changed.
    json.List("changed_card_list", HouseData::CardArray);
    json.Finish();
    Ntf(LOGIC_MSG::NTF_CARD_ICON, m_everyCardIcon);
}

void House::UpdateMissionCardIcon() {
    CardLogicCardIcon::MissionCardIconUpdate();
    HouseData::RaceData.RefreshCards();
    // Built last, so the mission cards go out as they stand after both updates.
    NtfCardIcon(ToJsonList(HouseData::RaceData.Mission.GetMissionCardList()));
}

} // namespace Gostop
