#include "framework/util/MoneyString.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace Vosk::Utill {
namespace {

constexpr std::int64_t kGroup = 10'000;
constexpr std::array<std::string_view, 5> kUnits{"", "만", "억", "조", "경"};
constexpr std::array<std::string_view, 4> kSuffixes{"", "냥", "개", "코인"};

// The four-digit groups without the sign, lowest first. Dividing the signed amount spares the most negative one from
// an overflow.
std::vector<std::int64_t> Groups(std::int64_t money) {
    std::vector<std::int64_t> groups;
    for (; money != 0; money /= kGroup)
        groups.push_back(std::abs(money % kGroup));
    return groups;
}

std::string GroupsText(std::int64_t money, int div, std::string_view separator) {
    const auto groups = Groups(money);
    const int count = static_cast<int>(groups.size());
    std::vector<std::string> words;
    for (int place = count - 1; place >= 0 && count - place <= div; --place)
        if (groups[place] != 0)
            words.push_back(fmt::format("{}{}", groups[place], kUnits[place]));
    return words.empty() ? "0" : fmt::to_string(fmt::join(words, separator));
}

} // namespace

std::string MoneyString::getDivMoneyString(std::int64_t money, int div, bool space, eSTRMONEY_TYPE strType) {
    // A type that names no unit, as a number from elsewhere may, gets no suffix.
    const auto type = static_cast<std::size_t>(strType);
    return fmt::format("{}{}{}", money < 0 ? "-" : "", GroupsText(money, div, space ? " " : ""),
                       type < kSuffixes.size() ? kSuffixes[type] : "");
}

std::int64_t MoneyString::getDivMoney(std::int64_t money, int div) {
    for (auto count = std::ssize(Groups(money)); count > std::max(div, 0); --count)
        money /= kGroup;
    return money;
}

std::string MoneyString::getNumberSeparator(std::int64_t number) {
    return fmt::to_string(fmt::group_digits(number < 0 ? 0 - static_cast<std::uint64_t>(number) : number))
        .insert(0, number < 0 ? "-" : "");
}

} // namespace Vosk::Utill
