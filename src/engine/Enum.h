// Names of enumeration values, for any enumeration declared with BOOST_DESCRIBE_ENUM. Such values also print by name
// in fmt texts.
#pragma once

#include "engine/ParseNumber.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Gostop {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

// Specialised as true for an enumeration whose members are bits.
template <class E>
inline constexpr bool kIsFlagSet = false;

template <class E>
concept FlagSet = kIsFlagSet<E>;

template <class E>
constexpr auto ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <FlagSet E>
constexpr E operator|(E a, E b) {
    return E(ToNumber(a) | ToNumber(b));
}

template <FlagSet E>
constexpr E operator&(E a, E b) {
    return E(ToNumber(a) & ToNumber(b));
}

template <FlagSet E>
constexpr E operator~(E a) {
    return E(~ToNumber(a));
}

template <FlagSet E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagSet E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

// True when every one of `flags` is set.
template <FlagSet E>
constexpr bool HasFlag(E set, E flags) {
    return (set & flags) == flags;
}

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// The members in declaration order.
template <DescribedEnum E>
inline constexpr auto kEnumMembers = []<template <class...> class List, class... Described>(List<Described...>) {
    return std::array{EnumMember<E>{Described::value, Described::name}...};
}(boost::describe::describe_enumerators<E>{});

// The member's name. A flag set gives its flags' names separated by ", ", and any other value its number.
template <DescribedEnum E>
std::string EnumName(E value) {
    // Most enumerations number their members from zero in declaration order.
    const auto position = static_cast<std::size_t>(ToNumber(value));
    if (position < kEnumMembers<E>.size() && kEnumMembers<E>[position].value == value)
        return std::string(kEnumMembers<E>[position].name);
    for (const auto& member : kEnumMembers<E>)
        if (member.value == value)
            return std::string(member.name);
    if constexpr (FlagSet<E>) {
        std::string names;
        E named{};
        for (const auto& [flag, name] : kEnumMembers<E>) {
            if (flag != E{} && HasFlag(value, flag)) {
                names.append(names.empty() ? "" : ", ").append(name);
                named |= flag;
            }
        }
        if (named == value)
            return names;
    }
    return std::to_string(ToNumber(value));
}

// Reads what EnumName writes, case-sensitively. A number need not be a member's.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& member : kEnumMembers<E>)
        if (member.name == text)
            return member.value;
    if constexpr (FlagSet<E>) {
        // Halving keeps the recursion shallow however long the text is.
        const auto comma = text.find(", ", text.size() / 2);
        if (const auto split = comma != text.npos ? comma : text.rfind(", "); split != text.npos) {
            const auto left = ParseEnum<E>(text.substr(0, split));
            const auto right = ParseEnum<E>(text.substr(split + 2));
            return left && right ? std::optional(*left | *right) : std::nullopt;
        }
    }
    const auto number = ParseNumber<std::underlying_type_t<E>>(text);
    return number ? std::optional(E(*number)) : std::nullopt;
}

template <DescribedEnum E>
constexpr bool IsEnumMember(E value) {
    return std::ranges::find(kEnumMembers<E>, value, &EnumMember<E>::value) != kEnumMembers<E>.end();
}

} // namespace Gostop

template <Gostop::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Gostop::EnumName(value), context);
    }
};
