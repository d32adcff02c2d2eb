// What a nickname may be: one to ten letters, digits or Hangul syllables that the font can show, and nothing offensive.
#pragma once

#include <QFont>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NicknameRules {
public:
    // In UTF-16 units.
    static constexpr int kMaxLength = 10;

    // The word list has one entry a line. Without a list, every name counts as offensive.
    explicit NicknameRules(const std::optional<std::string>& wordList = std::nullopt);
    static NicknameRules Shipped();

    static bool IsSupportedNickname(std::string_view nickname, const QFont& font);
    bool IsSwearWord(std::string_view nickname) const;

private:
    std::optional<std::vector<std::string>> m_swearWords;
};
