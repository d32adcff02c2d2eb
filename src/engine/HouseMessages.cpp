// The body of every message that the house sends, apart from those of a turn.
#include "engine/House.h"
#include "engine/HouseData.h"
#include "engine/rules/CardLogicGukjin.h"

namespace Gostop {

using enum LOGIC_MSG;

namespace {

// Brings the kept record up to date in place and returns a reference to that same object, not a
// copy. ResGameInit and NtfRoomInfo both pass m_roomState, so the later message rewrites the
// record of the earlier one. The order of the members matters for cost: JsonWriter reuses a member
// only while its name matches the one in its place.
const JsonDictionary& RoomState(JsonDictionary& kept) {
    // Has to come before race_data is written below, since the record takes the cards as they
    // stand at that moment.
    HouseData::RaceData.RefreshCards();
    JsonWriter json(kept);
    json("my_money", HouseData::MyMoney);
    json("other_money", HouseData::OtherMoney);
    json("user_phase", EnumName(HouseData::UserPhase));
    json("first_user_phase", EnumName(HouseData::FirstUserPhase));
    json("draw_game_count", HouseData::DrawGameCount());
    json("next_game_count", HouseData::NextGameCount());
    json("continue_game_count", HouseData::ContinueNextGameCount());
    json("money_per_point", HouseData::MoneyPerPoint);
    json.Record("race_data", HouseData::RaceData);
    // Drops members left from an earlier write that this one did not reach.
    json.Finish();
    return kept;
}

// Builds a fresh dictionary on each call, unlike NtfUpdateScore, which rewrites the kept m_scores.
JsonDictionary ScoreOf(USER_PHASE user) {
    return HouseData::RaceOf(user).Score.ToJson();
}

// Shared by the question and the notification about the gukjin card, so both carry the same two
// fields.
JsonDictionary GukjinBody(USER_PHASE user) {
    return {{"user_phase", EnumName(user)}, {"gukjin_card", CardLogicGukjin::Gukjin().ToJson()}};
}

// What the result offers besides a plain next game.
std::optional<std::string_view> NextGameOption() {
    // The tests run from the result to the counters, and the first that fits decides. The returned
    // views point at string literals, so they stay valid after the return.
    const USER_PHASE winner = WinnerOf(HouseData::GameResultType);
    if (winner == USER_PHASE::OTHER)
        return "next_game_none";
    // After a draw, or when the opponent has less than 1 left, only the plain next game remains.
    if (winner == USER_PHASE::NONE || HouseData::OtherMoney < 1)
        return std::nullopt;
    // Multiplier steps come first; keeping the top one is offered only once they are used up. With
    // 3 steps bought and 1 game kept, 3 < 3 fails and 1 < 2 holds, so the answer is
    // next_game_multi_continue. With 3 and 2 there is no extra offer.
    if (HouseData::NextGameCount() < HouseData::kMaxNextGameCount)
        return "next_game_multi";
    if (HouseData::ContinueNextGameCount() < HouseData::kMaxContinueNextGameCount)
        return "next_game_multi_continue";
    return std::nullopt;
}

} // namespace

// Answers with the same body that NtfRoomInfo sends unasked.
void House::ResGameInit() {
    Res(RES_GAME_INIT, RoomState(m_roomState));
}

void House::ResGameStart(USER_PHASE user, bool isMission) {
    Res(RES_GAME_START, {{"user_phase", EnumName(user)}, {"is_mission", isMission}});
}

void House::ResNewGame() {
    Res(RES_NEW_GAME, {});
}

void House::ResCardTan(bool success) {
    Res(RES_CARD_TAN, {{"result", success}});
}

void House::NtfRoomInfo() {
    Ntf(NTF_ROOM_INFO, RoomState(m_roomState));
}

void House::NtfCardShuffle() {
    Ntf(NTF_CARD_SHUFFLE, {{"deck_list", HouseData::DeckJsonList()}});
}

void House::NtfCardDealFirst(const CardRefs& changedCards) {
    Ntf(NTF_CARD_DEAL_FIRST, {{"changed_card_list", ToJsonList(changedCards)}});
}

void House::NtfCardDealSecond(const CardRefs& changedCards) {
    Ntf(NTF_CARD_DEAL_SECOND, {{"changed_card_list", ToJsonList(changedCards)}});
}

void House::NtfCardFourCard(FOURCARD_TYPE fourCardType) {
    Ntf(NTF_CARD_FOURCARD, {{"four_card_type", EnumName(fourCardType)}});
}

// The list arrives already turned into JSON and is moved into the body, while the deal
// notifications convert their CardRefs here.
void House::NtfCardIcon(JsonList changedCards) {
    Ntf(NTF_CARD_ICON, {{"changed_card_list", std::move(changedCards)}});
}

void House::NtfRaceStart(USER_PHASE user) {
    Ntf(NTF_RACE_START, {{"user_phase", EnumName(user)}});
}

// Both scores go into the kept m_scores, so members that have not changed their name or place are
// reused from the previous update.
void House::NtfUpdateScore() {
    JsonWriter json(m_scores);
    json.Record("my_score", HouseData::RaceOf(USER_PHASE::MY).Score);
    json.Record("other_score", HouseData::RaceOf(USER_PHASE::OTHER).Score);
    json.Finish();
    Ntf(NTF_UPDATE_SCORE, m_scores);
}

// The count is read from the race data when the message is built, so a shake must be recorded
// there before this call if the message is to include it.
void House::NtfRaceShake(USER_PHASE user, const CardRefs& shakeCards) {
    Ntf(NTF_RACE_SHAKE, {{"user_phase", EnumName(user)},
                         {"shake_count", HouseData::RaceOf(user).ShakeCount},
                         {"shake_card_list", ToJsonList(shakeCards)}});
}

// An all-in is reported only together with a stop: with go set, is_allin goes out as false
// whatever the caller passed. The go_count is the stored one, without the extra 1 that
// AskRaceGostop adds.
void House::NtfRaceGostop(USER_PHASE user, bool go, bool isAllin) {
    Ntf(NTF_RACE_GOSTOP, {{"user_phase", EnumName(user)},
                          {"go", go},
                          {"go_count", HouseData::RaceOf(user).GoCount},
                          {"is_allin", isAllin && !go}});
}

// The money comes from the caller but the count from the race data, so the two agree only if the
// count is updated before the call.
void House::NtfRaceSeriesBbuck(USER_PHASE user, std::int64_t bbuckMoney) {
    Ntf(NTF_RACE_SERIES_BBUCK, {{"user_phase", EnumName(user)},
                                {"series_bbuck_count", HouseData::RaceOf(user).BbuckCount},
                                {"series_bbuck_money", bbuckMoney}});
}

void House::NtfRaceMade(USER_PHASE user, MADE_TYPE madeType) {
    Ntf(NTF_RACE_MADE, {{"user_phase", EnumName(user)}, {"made_type", EnumName(madeType)}});
}

void House::NtfRaceGoBbuckShake(USER_PHASE user) {
    const UserRaceData& race = HouseData::RaceOf(user);
    Ntf(NTF_RACE_GOBBUCKSHAKE, {{"user_phase", EnumName(user)},
                                {"go_count", race.GoCount},
                                {"bbuck_count", race.BbuckCount},
                                {"shake_count", race.ShakeCount}});
}

void House::NtfRaceBak(USER_PHASE user) {
    const UserRaceData& race = HouseData::RaceOf(user);
    Ntf(NTF_RACE_BAK,
        {{"user_phase", EnumName(user)}, {"cap_bak", race.CapBak}, {"ten_bak", race.TenBak}, {"pee_bak", race.PeeBak}});
}

void House::NtfCardGukjinMove(USER_PHASE user) {
    Ntf(NTF_CARD_GUKJIN_MOVE, GukjinBody(user));
}

// Carries the balances themselves, not a change; NtfNewGame sends the change beside them.
void House::NtfUpdateMoney() {
    Ntf(NTF_UPDATE_MONEY, {{"my_money", HouseData::MyMoney}, {"other_money", HouseData::OtherMoney}});
}

// Refreshes the cards first, as RoomState does, but sends only the mission part of the race data.
void House::NtfUpdateMission() {
    HouseData::RaceData.RefreshCards();
    Ntf(NTF_UPDATE_MISSION, {{"mission", HouseData::RaceData.Mission.ToJson()}});
}

void House::NtfMissionSuccess(USER_PHASE user, std::int64_t missionMoney) {
    Ntf(NTF_MISSION_SUCCESS, {{"user_phase", EnumName(user)}, {"mission_money", missionMoney}});
}

// The balances are read from HouseData at the time of the call, while delta_money comes from the
// winnings passed in. Whoever calls decides by the order of steps whether the balances already
// include it.
void House::NtfGameResult(Winnings winnings) {
    // In a draw the human's sheet takes the winner's place.
    const USER_PHASE winner = WinnerOf(HouseData::GameResultType);
    // A draw therefore puts the opponent's sheet under loser_score, and game_result_type is what
    // tells a receiver that nobody won.
    const USER_PHASE first = winner == USER_PHASE::NONE ? USER_PHASE::MY : winner;
    Ntf(NTF_GAME_RESULT, {{"game_result_type", EnumName(HouseData::GameResultType)},
                          {"winner_score", ScoreOf(first)},
                          {"loser_score", ScoreOf(OpponentOf(first))},
                          {"delta_money", winnings.Money},
                          {"my_money", HouseData::MyMoney},
                          {"other_money", HouseData::OtherMoney},
                          {"is_allin", winnings.IsAllin}});
}

void House::NtfNewGame(std::int64_t deltaMoney) {
    Ntf(NTF_NEW_GAME,
        {{"my_money", HouseData::MyMoney}, {"other_money", HouseData::OtherMoney}, {"delta_money", deltaMoney}});
}

// With one go already called, the question carries go_count 2, and stop_money is what the caller
// worked out for stopping now.
void House::AskRaceGostop(USER_PHASE user, Winnings stop) {
    Ask(ASK_RACE_GOSTOP, {{"user_phase", EnumName(user)},
                          {"stop_money", stop.Money},
                          {"go_count", HouseData::RaceOf(user).GoCount + 1}, // the go that is on offer
                          {"is_allin", stop.IsAllin}});
}

void House::AskCardFourCard(FOURCARD_TYPE fourCardType, const CardRefs& fourCards) {
    Ask(ASK_CARD_FOURCARD, {{"four_card_type", EnumName(fourCardType)}, {"four_card_list", ToJsonList(fourCards)}});
}

void House::AskCardGukjinMove(USER_PHASE user) {
    Ask(ASK_CARD_GUKJIN_MOVE, GukjinBody(user));
}

// The plain next_game is part of every question, and NextGameOption adds at most one more key. A
// missing key means that the choice is not offered; no key is sent as false.
void House::AskGameResult() {
    JsonDictionary options{{"next_game", true}};
    if (const auto option = NextGameOption())
        options[*option] = true;
    Ask(ASK_GAME_RESULT, options);
}

} // namespace Gostop
