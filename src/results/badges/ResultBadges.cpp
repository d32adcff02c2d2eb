/*
 * Writes a streak's length into its badge, as a bare number for wins and with a smaller second
 * line for losses.
 */
#include "results/badges/ResultBadges.h"

#include <fmt/format.h>

REGISTER_COMPONENT(ResultBadge_Text);
REGISTER_COMPONENT(ResultBadge_WinningStreak);
REGISTER_COMPONENT(ResultBadge_LosingStreak);

void ResultBadge_WinningStreak::SetNumber(int number) {
    m_number.SetText(std::to_string(number));
}

void ResultBadge_LosingStreak::SetNumber(int number) {
    m_number.SetText(fmt::format("{0}\n<#bba8a6><size=80%>연패</color></size>", number));
}
