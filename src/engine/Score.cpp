/*
 * Works out a player's score in two stages. CalcMadeScore adds up the points from the capture
 * decks and the mission in HouseData, and CalcBasicScore stores that sum as TotalScore.
 * CalcTotalScore then multiplies TotalScore in place, so CalcBasicScore has to run before each
 * call of it, or the multipliers pile up. The two special wins skip both stages and set a fixed
 * score.
 */
#include "engine/Score.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/Saturating.h"
#include "engine/rules/CardUtil.h"

namespace Gostop {

namespace {

constexpr int kSpecialWinScore = 7;
constexpr int kMaxSeriesMulti = 8;

// WriteJson and ParseJson both walk this table, so a field that is to travel needs just one entry
// here.
constexpr std::pair<std::string_view, int Score::*> kKeys[] = {
    {"total_score", &Score::TotalScore},
    {"basic_score", &Score::BasicScore},
    {"cap_score", &Score::CapScore},
    {"godori_score", &Score::GodoriScore},
    {"ten_score", &Score::TenScore},
    {"hongdan_score", &Score::HongDanScore},
    {"chungdan_score", &Score::ChungDanScore},
    {"chodan_score", &Score::ChoDanScore},
    {"tee_score", &Score::TeeScore},
    {"pee_score", &Score::PeeScore},
    {"go_score", &Score::GoScore},
    {"go_multi", &Score::GoMulti},
    {"shake_multi", &Score::ShakeMulti},
    {"capbak_multi", &Score::CapBakMulti},
    {"tenbak_multi", &Score::TenBakMulti},
    {"peebak_multi", &Score::PeeBakMulti},
    {"gobak_multi", &Score::GoBakMulti},
    {"drawgame_multi", &Score::DrawGameMulti},
    {"nextgame_multi", &Score::NextGameMulti},
    {"mission_multi", &Score::MissionMulti},
    {"mission_score", &Score::MissionScore},
};

int PowerOfTwo(int exponent) {
    // Negative exponents count as 0 and give 1. The shift is done in 64 bits, so 31 and above end
    // at the int maximum instead of overflowing.
    return SaturatingCast<int>(std::int64_t{1} << std::clamp(exponent, 0, 32));
}

// One point for the card that reaches `first`, and one for each after it.
int PointsFrom(int first, int count) {
    // With a first of 5, four cards give 0, five give 1 and seven give 3.
    return std::max(0, count - first + 1);
}

int BrightPoints(const Deck& brights, MADE_TYPE made, int previous) {
    using enum MADE_TYPE;
    // Three brights are worth 2 instead of 3 when this one is among them; with four or five it
    // makes no difference.
    const bool hasRain = HasFlag(brights.DeckCardProperty(), CardProperty::BE_CAP);
    switch (brights.Count()) {
    // When `made` lacks the flag for the current number of brights, the earlier points stay. Going
    // from three to four without CAP_FOUR in it keeps the 3 or 2.
    case 3: return (made & (CAP_THREE | CAP_BE_THREE)) == NONE ? previous : hasRain ? 2 : 3;
    case 4: return HasFlag(made, CAP_FOUR) ? 4 : previous;
    case 5: return HasFlag(made, CAP_FIVE) ? 15 : previous;
    default: return 0;
    }
}

int MissionReward(USER_PHASE user, MISSION_SUCCESS_TYPE type, int without) {
    const Mission& mission = HouseData::RaceData.Mission;
    const bool isEarned = mission.MissionSuccessUser == user && mission.MissionSuccessType == type;
    // `without` is the value that changes nothing: 0 where the result is added, 1 where it
    // multiplies.
    return isEarned ? mission.MissionSuccessValue : without;
}

} // namespace

int Score::CalcBasicScore(USER_PHASE user, int goCount) {
    // The inverted NONE has all flags set, so no combination keeps points from an earlier
    // calculation.
    return TotalScore = CalcMadeScore(user, ~MADE_TYPE::NONE, goCount);
}

int Score::CalcMadeScore(USER_PHASE user, MADE_TYPE made, int goCount) {
    CapScore = BrightPoints(HouseData::GetEatDeck(user, CARD_TYPE::CAP), made, CapScore);
    // Combinations that are not in `made` keep the points they had. The three counts further down
    // are taken afresh on each call.
    if (HasFlag(made, MADE_TYPE::GODORI))
        GodoriScore = CardUtil::IsGODORI(user) ? 5 : 0;
    if (HasFlag(made, MADE_TYPE::HONGDAN))
        HongDanScore = CardUtil::IsHONGDAN(user) ? 3 : 0;
    if (HasFlag(made, MADE_TYPE::CHUNGDAN))
        ChungDanScore = CardUtil::IsCHUNGDAN(user) ? 3 : 0;
    if (HasFlag(made, MADE_TYPE::CHODAN))
        ChoDanScore = CardUtil::IsCHODAN(user) ? 3 : 0;
    TenScore = PointsFrom(5, HouseData::GetEatDeck(user, CARD_TYPE::TEN).Count());
    TeeScore = PointsFrom(5, HouseData::GetEatDeck(user, CARD_TYPE::TEE).Count());
    // Junk is summed by value, not by the number of cards: a value of 12 gives 3 points.
    PeeScore = PointsFrom(10, HouseData::GetEatDeck(user, CARD_TYPE::PEE).PeeValue());
    GoScore = goCount;
    MissionScore = MissionReward(user, MISSION_SUCCESS_TYPE::SCORE, 0);

    // The sum starts from zero, so repeated calls do not add up.
    BasicScore = 0;
    for (const int points : {CapScore, GodoriScore, TenScore, HongDanScore, ChungDanScore, ChoDanScore, TeeScore,
                             PeeScore, GoScore, MissionScore})
        BasicScore = SaturatingAdd(BasicScore, points);
    return BasicScore;
}

int Score::CalcTotalScore(USER_PHASE user, const UserRaceData& race, int drawGameCount, int nextGameCount) {
    // The doubling starts with the third go: counts up to 2 give 1, 3 gives 2 and 4 gives 4.
    GoMulti = PowerOfTwo(race.GoCount - 2);
    ShakeMulti = PowerOfTwo(race.ShakeCount);
    CapBakMulti = race.CapBak ? 2 : 1;
    TenBakMulti = race.TenBak ? 2 : 1;
    PeeBakMulti = race.PeeBak ? 2 : 1;
    GoBakMulti = race.GoBak ? 2 : 1;
    // Three draws in a row give 8, and a fourth would give 16 but stays at 8. The next line has
    // the same ceiling.
    DrawGameMulti = std::min(PowerOfTwo(drawGameCount), kMaxSeriesMulti);
    NextGameMulti = std::min(PowerOfTwo(nextGameCount), kMaxSeriesMulti);
    MissionMulti = MissionReward(user, MISSION_SUCCESS_TYPE::MULTI, 1);

    // A total of 7 with three goes and PeeBak becomes 7 * 2 * 2 = 28. Long products stop at the
    // int limit.
    for (const int multiplier : {GoMulti, ShakeMulti, CapBakMulti, TenBakMulti, PeeBakMulti, GoBakMulti, DrawGameMulti,
                                 NextGameMulti, MissionMulti})
        TotalScore = SaturatingMul(TotalScore, multiplier);
    return TotalScore;
}

void Score::CalcTotalScoreByFourCard(FOURCARD_TYPE fourCardType) {
    Reset();
    // Four cards on the floor or in both hands name no single winner, so those types get a warning
    // and no score here.
    if (fourCardType == FOURCARD_TYPE::MY || fourCardType == FOURCARD_TYPE::OTHER)
        TotalScore = BasicScore = kSpecialWinScore;
    else
        LogicLog::LogWarn("CalcTotalScoreByFourCard. fourCardType is WRONG {0}", fourCardType);
}

void Score::CalcTotalScoreByThreeBbuck() {
    Reset();
    TotalScore = BasicScore = kSpecialWinScore;
}

void Score::WriteJson(JsonWriter& json) const {
    for (const auto& [key, field] : kKeys)
        json(key, this->*field);
}

void Score::ParseJson(const JsonDictionary& json) {
    // The keys are read one by one into the fields that WriteJson took them from; TotalScore is
    // restored as sent and not calculated again.
    for (const auto& [key, field] : kKeys)
        this->*field = json.GetInt(key);
}

} // namespace Gostop
