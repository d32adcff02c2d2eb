// The notice banner that the boot may show, and the rules for when it does.
#pragma once

#include "engine/Json.h"
#include "platform/DataSnapshot.h"

#include <cstdint>
#include <string>

struct NoticeBannerData {
    bool Active = false;
    // Local times such as "2024-03-09 21:05:00". The time of day may be left out.
    std::string Start;
    std::string End;
    std::int64_t BannerID = 0;
    // How many times one player is shown this banner.
    std::int64_t MaxImp = 0;
    std::string Title = "공지팝업";
    // Empty unless the cloud gave an http(s) address.
    std::string ImageURL;
    std::string LinkURL;

    void ParseSnapshot(const Platform::DataSnapshot& snapshot);
    Gostop::JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }

    // Whether to show the banner now: it is active, within its dates, not declined today and not yet shown too often.
    // A banner that the player meets for the first time restarts their count in the local store.
    bool CheckDue() const;
};
