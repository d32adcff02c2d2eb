/*
 * Plays a turn from the selected card up to its response. A message gets through only if the
 * player on turn sent it and it is the one in m_awaited. A selection creates the Turn, which may
 * pause for a shake answer or a choice of floor cards before anything is captured from the floor
 * for good. Each pause sets m_awaited before it sends, so the later handlers can rely on m_turn
 * being set. The last stage hands over to AfterEatSubCard.
 */
#include "engine/steps/StepRace.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicScore.h"
#include "engine/rules/CardUtil.h"

namespace Gostop {

using enum LOGIC_MSG;

namespace {

// What the log calls the handling of a message.
std::string_view HandlerName(LOGIC_MSG msg) {
    switch (msg) {
    case REQ_CARD_SELECT: return "OnCardSelect.";
    case REQ_CARD_SHAKE: return "OnCardShake.";
    case REQ_CARD_CHOICE: return "OnCardChoice.";
    case ANS_RACE_GOSTOP: return "AnsGoStop.";
    default: return "AnsGukjinMove";
    }
}

// Null for a name that does not parse, for NONE and for a value that is no member of the enum.
Card* CardNamed(std::string_view name) {
    const CARD_INDEX index = ParseEnum<CARD_INDEX>(name).value_or(CARD_INDEX::NONE);
    return index != CARD_INDEX::NONE && IsEnumMember(index) ? &CardUtil::FindCard(index) : nullptr;
}

} // namespace

void StepRace::OnEnter() {
    m_house.NtfRaceStart(HouseData::UserPhase);
    // StepReady turns a mission type of NONE into NOT_SELECTED before the game starts, so one
    // comparison is enough.
    if (HouseData::RaceData.Mission.MissionType != MISSION_TYPE::NOT_SELECTED)
        m_house.NtfUpdateMission();
    m_house.UpdateCardIcon(false);
}

void StepRace::Handle(LOGIC_MSG msg, const JsonDictionary& json) {
    if (!IsAwaited(msg, json.GetEnum<USER_PHASE>("user_phase")))
        return;
    // msg equals m_awaited here, so the one value left for the default is ANS_CARD_GUKJIN_MOVE.
    switch (msg) {
    case REQ_CARD_SELECT: return OnCardSelect(json);
    case REQ_CARD_SHAKE: return OnCardShake(json.GetBool("shake"));
    case REQ_CARD_CHOICE: return OnCardChoice(json);
    case ANS_RACE_GOSTOP: return AnsGoStop(json.GetBool("go"));
    default: return AnsGukjinMove(json.GetBool("gukjin_move"));
    }
}

void StepRace::Refuse(LOGIC_MSG msg, std::string_view reason) {
    // An unreadable choice is logged without a response. m_awaited still holds REQ_CARD_CHOICE, so
    // the player can send another.
    if (msg == REQ_CARD_CHOICE)
        return LogicLog::LogError("OnCardChoice Exception {0}", reason);
    StepBase::Refuse(msg, reason);
    if (msg == REQ_CARD_SELECT)
        ResCardSelectFail(reason);
}

bool StepRace::IsAwaited(LOGIC_MSG msg, USER_PHASE sender) {
    const USER_PHASE owner = HouseData::UserPhase;
    if (sender == owner && msg == m_awaited)
        return true;
    // A message that is wrong on both counts is reported as coming from the wrong player.
    const std::string error = sender != owner ? fmt::format("WRONG UserPhase {0} HouseData {1}", sender, owner)
                                              : fmt::format("NOT awaited. Waiting for {0}", m_awaited);
    LogicLog::LogWarn("{0} {1}", HandlerName(msg), error);
    if (msg == REQ_CARD_SELECT)
        ResCardSelectFail(error);
    return false;
}

void StepRace::OnCardSelect(const JsonDictionary& json) {
    const USER_PHASE user = HouseData::UserPhase;
    const std::string name = json.GetString("card_index");
    Card* card = CardNamed(name);
    if (!card) {
        LogicLog::LogWarn("OnCardSelect. UNKNOWN Card. {0}", name);
        return ResCardSelectFail("UNKNOWN Card. " + name);
    }
    if (card->DeckIndex != HandDeckOf(user)) {
        const std::string error = fmt::format("card is NOT {0}'s hand. dealCard: {1}", user, *card);
        LogicLog::LogWarn("OnCardSelect. {0} handDeck: {1}", error, HouseData::GetHand(user));
        return ResCardSelectFail(error);
    }

    // The checks above return before this point, so a refused selection leaves the previous Turn
    // and m_awaited as they were.
    m_turn.emplace(user, *card);
    card->SetOpen(true);
    if (user == USER_PHASE::MY)
        m_house.UpdateCardIcon(true);
    if (!CardUtil::IsShake(*card) || CardUtil::IsInShakeInfoList(*card))
        return ProcessDealReverseCard(RES_CARD_SELECT);
    m_turn->OfferShake();
    m_awaited = REQ_CARD_SHAKE;
    m_house.Res(RES_CARD_SELECT, m_turn->ToJson());
}

void StepRace::OnCardShake(bool isShake) {
    m_turn->RecordShake(isShake);
    if (isShake) {
        // Taken while the cards are still in the hand, which is where ShakeCards looks.
        // ProcessDealReverseCard below lays the played one on the floor.
        const CardRefs shown = m_turn->ShakeCards();
        for (Card* card : shown)
            card->SetOpen(true);
        m_house.NtfRaceGoBbuckShake(HouseData::UserPhase);
        m_house.NtfRaceShake(HouseData::UserPhase, shown);
    }
    ProcessDealReverseCard(RES_CARD_SHAKE);
}

void StepRace::OnCardChoice(const JsonDictionary& json) {
    const auto forDeal = json.GetEnum<CARD_INDEX>("card_index_deal");
    const auto forReverse = json.GetEnum<CARD_INDEX>("card_index_reverse");
    // A choice that Choose rejects changes nothing, and the same question stays open.
    if (m_turn->Choose(forDeal, forReverse))
        ProcessEatSubCardAndResSelect(RES_CARD_CHOICE);
}

void StepRace::ProcessDealReverseCard(LOGIC_MSG response) {
    m_turn->ProcessDealCard();
    const CARD_SELECT_RESULT played = m_turn->DealCardResult();
    // A bomb has raised the shake count through RecordShake, so the new count is announced before
    // the flip.
    if (played == CARD_SELECT_RESULT::DOUBLE_BOMB || played == CARD_SELECT_RESULT::TRIPPLE_BOMB)
        m_house.NtfRaceGoBbuckShake(HouseData::UserPhase);
    m_turn->ProcessReverseCard();
    if (!m_turn->CheckChoiceCard())
        return ProcessEatSubCardAndResSelect(response);
    // A choice is always put as a selection's response, even after a shake.
    m_awaited = REQ_CARD_CHOICE;
    m_house.Res(RES_CARD_SELECT, m_turn->ToJson());
}

void StepRace::ProcessEatSubCardAndResSelect(LOGIC_MSG response) {
    // The captures come before TakePee, which needs the final m_takePeeCount and checks whether
    // the floor has been emptied. The response goes out before AfterEatSubCard, which may end the
    // game or pass the turn and so change UserPhase.
    m_turn->EatSubCard();
    m_turn->TakePee();
    m_house.NtfRaceGoBbuckShake(HouseData::UserPhase);
    m_house.UpdateMissionCardIcon();
    m_house.Res(response, m_turn->ToJson());
    CardLogicScore::CalcBak();
    m_house.NtfRaceBak(HouseData::UserPhase);
    AfterEatSubCard();
}

void StepRace::ResCardSelectFail(std::string_view error) {
    m_house.Res(RES_CARD_SELECT,
                {{"card_select_result", EnumName(CARD_SELECT_RESULT::NONE)}, {"error_message", error}});
}

} // namespace Gostop
