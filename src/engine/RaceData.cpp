/*
 * Carries the state of the running game to and from JSON and renews the card copies held in it.
 * WriteJson and ParseJson use the same keys, and the players' records and the mission read and
 * write their own part. A key changed on one side must change on the other.
 */
#include "engine/RaceData.h"

#include "engine/rules/CardUtil.h"

namespace Gostop {

JsonDictionary RaceData::BbuckInfo::ToJson() const {
    return {{"bbuck_user_phase", EnumName(BbuckUserPhase)}, {"bbuck_card_list", ToJsonList(BbuckCardList)}};
}

void RaceData::BbuckInfo::ParseJson(const JsonDictionary& json) {
    BbuckUserPhase = json.GetEnum<USER_PHASE>("bbuck_user_phase");
    BbuckCardList = Card::ParseList(json.RequireList("bbuck_card_list"));
}

JsonDictionary RaceData::ShakeInfo::ToJson() const {
    // A declined shake is written in full too, with IsShake false beside its player and month.
    return {{"is_shake", IsShake}, {"user_phase", EnumName(UserPhase)}, {"card_month", EnumName(CardMonth)}};
}

void RaceData::ShakeInfo::ParseJson(const JsonDictionary& json) {
    IsShake = json.GetBool("is_shake");
    UserPhase = json.GetEnum<USER_PHASE>("user_phase");
    CardMonth = json.GetEnum<CARD_MONTH>("card_month");
}

void RaceData::RefreshCards() {
    // Both the mission's list and the bbuck entries are taken by reference, so the cards are
    // renewed in place. A card list added to the record later needs a line here.
    CardUtil::Refresh(Mission.GetMissionCardList());
    for (BbuckInfo& bbuck : BbuckInfoList)
        CardUtil::Refresh(bbuck.BbuckCardList);
}

void RaceData::WriteJson(JsonWriter& json) const {
    json.Record("my_race_data", UserRaceData.My);
    json.Record("other_race_data", UserRaceData.Other);
    json("turn_count", TurnCount);
    json("gukjin_moved", EnumName(GukjinMoved));
    json("user_gukjin_owned", EnumName(UserGukjinOwned));
    json("four_card_type", EnumName(FourCardType));
    json.Record("mission", Mission);
    json("bbuck_info_list", ToJsonList(BbuckInfoList));
    json("shake_info_list", ToJsonList(ShakeInfoList));
}

void RaceData::ParseJson(const JsonDictionary& json) {
    // Fields are replaced one by one as they are read, so an exception partway leaves the earlier
    // ones with their new values.
    UserRaceData.My.ParseJson(json.RequireDictionary("my_race_data"));
    UserRaceData.Other.ParseJson(json.RequireDictionary("other_race_data"));
    TurnCount = json.GetInt("turn_count");
    GukjinMoved = json.GetEnum<GUKJIN_TYPE>("gukjin_moved");
    UserGukjinOwned = json.GetEnum<USER_PHASE>("user_gukjin_owned");
    FourCardType = json.GetEnum<FOURCARD_TYPE>("four_card_type");
    Mission.ParseJson(json.RequireDictionary("mission"));
    BbuckInfoList = ParseJsonList<BbuckInfo>(json.RequireList("bbuck_info_list"));
    ShakeInfoList = ParseJsonList<ShakeInfo>(json.RequireList("shake_info_list"));
}

} // namespace Gostop
