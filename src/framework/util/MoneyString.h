// Amounts as Korean players read them: in groups of four digits, as in "1억 2345만냥".
#pragma once

#include <cstdint>
#include <string>

namespace Vosk::Utill {

// What is being counted, which decides the word after the amount: nothing, "냥", "개" or "코인".
enum class eSTRMONEY_TYPE { NONE, GOLD, COUNT, COIN };

class MoneyString {
public:
    // The `div` highest groups with their unit words. Lower groups are dropped without rounding.
    static std::string getDivMoneyString(std::int64_t money, int div = 2, bool space = true,
                                         eSTRMONEY_TYPE strType = eSTRMONEY_TYPE::GOLD);

    // The number that the `div` highest groups form: 123,456,789 with two groups is 12,345.
    static std::int64_t getDivMoney(std::int64_t money, int div);

    // "1,234,567"
    static std::string getNumberSeparator(std::int64_t number);
};

} // namespace Vosk::Utill
