// One thing that the player did, as it is reported to the analytics services.
#pragma once

#include "engine/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The services receive these names: what stands before "__" is the event's name, what follows is its "which".
// Such names are reserved to the compiler, but these live inside the enumeration's scope and are sent as they stand.
// NOLINTBEGIN(bugprone-reserved-identifier)
enum class AppTrackingEventType {
    nav,
    set_user_id,
    intro__first_action,
    intro__terms_agree,
    intro__guest_login,
    intro__register,
    intro__loading_start,
    intro__tutorial_enter,
    intro__tutorial_clear,
    ingame__enter,
    ingame__mission,
    ingame__result,
    ingame__refill,
    ingame__level_up,
    goblin_score__get,
    goblin_score__use,
    point__get,
    point__use,
    ad_imp__interstitial,
    ad_imp__video,
    push_notification_on,
    push_notification_off,
    popup__google_login,
    popup__app_review,
    popup__notice_banner,
    force_migration_fail = 29,
};
// NOLINTEND(bugprone-reserved-identifier)
BOOST_DESCRIBE_ENUM(AppTrackingEventType, nav, set_user_id, intro__first_action, intro__terms_agree, intro__guest_login,
                    intro__register, intro__loading_start, intro__tutorial_enter, intro__tutorial_clear, ingame__enter,
                    ingame__mission, ingame__result, ingame__refill, ingame__level_up, goblin_score__get,
                    goblin_score__use, point__get, point__use, ad_imp__interstitial, ad_imp__video,
                    push_notification_on, push_notification_off, popup__google_login, popup__app_review,
                    popup__notice_banner, force_migration_fail)

struct AppTrackingEventArgs {
    using Text = std::optional<std::string>;
    using Number = std::optional<std::int64_t>;

    AppTrackingEventType type = AppTrackingEventType::nav;
    Text what{}; // the outcome, amount or id
    Text how{};
    Text location{};
    // The bus fills in those of these that the publisher leaves out.
    Number time{}; // Unix seconds
    Number level{};
    Number c_money{};

    std::pair<Text, Text> name_which() const;

    std::string ToDebugString() const;
    // "key : value", with "null" for a value that is absent or empty.
    static std::string ToParamString(std::string_view key, const Text& value);
    static std::string ToParamString(std::string_view key, Number value);
};
