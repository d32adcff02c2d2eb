/*
 * Checks the two questions asked of a nickname: whether its length and characters are allowed and
 * the font can show them, and whether it contains an entry of the swear word list. The first is a
 * static call with a font, the second needs an object made from the list's text.
 */
#include "Game/Settings/player/NicknameRules.h"

#include "support/AppTest.h"

using namespace testing;

namespace {

using NicknameRulesTest = AppTest;

TEST_F(NicknameRulesTest, ANameIsOneToTenLettersDigitsOrSyllablesThatTheFontHas) {
    const QFont font("NanumSquareRound");
    for (const char* name : {"나", "홍길동", "Abc12345", "가나다라마바사아자차"})
        EXPECT_TRUE(NicknameRules::IsSupportedNickname(name, font)) << name;
    for (const char* name : {"", "abcdefghijk", "a b", "a_b", "ㄱ", "abc\n", "<b>", "１", "😀", "\xff"})
        EXPECT_FALSE(NicknameRules::IsSupportedNickname(name, font)) << name;

    // A rare syllable, which only the larger font can show.
    EXPECT_FALSE(NicknameRules::IsSupportedNickname("홍갃동", font));
    EXPECT_TRUE(NicknameRules::IsSupportedNickname("홍갃동", QFont("NanumGothic")));
}

TEST_F(NicknameRulesTest, AnEntryIsFoundAnywhereInANameAndEmptyLinesAreNoEntries) {
    // Carriage returns and newlines both end an entry, in either order. An empty entry would be
    // contained in every name, so even "good" would be refused.
    const NicknameRules rules("bad\r\n\r\n나쁜\n\rworse\rworst\n");
    for (const char* name : {"bad", "badger", "a나쁜b", "myworse", "worst"})
        EXPECT_TRUE(rules.IsSwearWord(name)) << name;
    // Case counts, and a name that is merely part of an entry does not match.
    for (const char* name : {"Bad", "good", "나"})
        EXPECT_FALSE(rules.IsSwearWord(name)) << name;
}

TEST_F(NicknameRulesTest, WithoutAListEveryNameIsRefused) {
    EXPECT_TRUE(NicknameRules(std::nullopt).IsSwearWord("나"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("swear words empty")));
}

} // namespace
