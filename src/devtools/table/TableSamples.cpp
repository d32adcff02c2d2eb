/*
 * Makes the sample data for the table's debug actions: a deal read from a JSON asset, and two
 * mission bodies that MissionBody wraps around the entries from MissionCard.
 */
#include "devtools/table/TableSamples.h"

#include "engine/Card.h"
#include "framework/log/Debug.h"
#include "host/Assets.h"

using namespace Gostop;
using enum CARD_INDEX;

namespace TableSamples {
namespace {

// A card counts as open exactly when its pile is MY_HAND, so one in MAIN gets false.
JsonDictionary MissionCard(CARD_INDEX card, DECK_INDEX pile) {
    return {{"card_index", EnumName(card)},
            {"index", ToNumber(card)},
            {"card_index_open", pile == DECK_INDEX::MY_HAND},
            {"deck_index", EnumName(pile)},
            {"card_icon", 0}};
}

JsonDictionary MissionBody(std::string_view type, int multiplier, const JsonList& cards) {
    const JsonDictionary mission{{"mission_type", type},
                                 {"mission_success_type", "MULTI"},
                                 {"mission_success_value", multiplier},
                                 {"mission_success_user", "NONE"},
                                 {"mission_card", cards}};
    return {{"mission", mission}};
}

} // namespace

TanData Deal() {
    const auto file = JsonDictionary::Parse(Host::Assets::ReadText("test_tan.json").value_or(""));
    Debug::Assert(file.has_value(), "test_tan.json cannot be read");
    // An empty list makes at(0) throw, so the caller gets either a deal or an exception.
    return TanData(file->RequireList("TAN").Items().at(0));
}

JsonDictionary MissionOfThree() {
    const JsonDictionary inHand = MissionCard(M5_TEE_CHO, DECK_INDEX::MY_HAND);
    JsonDictionary body = MissionBody("THREE", 2, {MissionCard(M4_TEE_CHO, DECK_INDEX::MAIN), inHand, inHand});
    // The flag belongs inside the nested mission object, beside the type and the cards, and not at
    // the top of the body. The lookup relies on the key that MissionBody has set.
    body.at("mission").as_object()["mission_fail"] = false;
    return body;
}

// It leaves out the failure, which reads as none.
JsonDictionary MissionOfTwo() {
    return MissionBody("TWO", 4,
                       {MissionCard(M10_TEE_CHUNG, DECK_INDEX::MY_HAND), MissionCard(M1_TEE_HONG, DECK_INDEX::MAIN)});
}

} // namespace TableSamples
