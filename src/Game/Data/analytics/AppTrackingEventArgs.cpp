/*
 * Turns an event type's enumerator name into the name and "which" that services receive, and
 * renders all the fields as text for the log.
 */
#include "Game/Data/analytics/AppTrackingEventArgs.h"

#include <array>

std::pair<AppTrackingEventArgs::Text, AppTrackingEventArgs::Text> AppTrackingEventArgs::name_which() const {
    constexpr std::string_view kSeparator = "__";
    // This type has neither part, so both print as "null".
    if (type == AppTrackingEventType::nav)
        return {};
    const std::string name = Gostop::EnumName(type);
    const std::size_t split = name.find(kSeparator);
    // A name without the separator, such as push_notification_on, is passed on whole.
    if (split == std::string::npos)
        return {name, std::nullopt};
    // The first "__" splits the name: intro__first_action gives "intro" and "first_action", whose
    // single underscore stays.
    return {name.substr(0, split), name.substr(split + kSeparator.size())};
}

std::string AppTrackingEventArgs::ToDebugString() const {
    const auto [name, which] = name_which();
    const std::array lines{ToParamString("name", name),         ToParamString("which", which),
                           ToParamString("what", what),         ToParamString("how", how),
                           ToParamString("location", location), ToParamString("time", time),
                           ToParamString("level", level),       ToParamString("c_money", c_money)};
    return fmt::format("Event args: {0}\n{1}\n", type, fmt::join(lines, "\n"));
}

std::string AppTrackingEventArgs::ToParamString(std::string_view key, const Text& value) {
    // The null check must come first, since an absent text cannot be dereferenced.
    return fmt::format("{0} : {1}", key, value && !value->empty() ? *value : "null");
}

std::string AppTrackingEventArgs::ToParamString(std::string_view key, Number value) {
    return ToParamString(key, value ? Text(std::to_string(*value)) : Text());
}
