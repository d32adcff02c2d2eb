/*
 * Checks the cipher against a value made by openssl, then checks that bad input either throws or
 * decodes to an empty string with an error logged.
 */
#include "framework/store/Cipher.h"

#include "support/AppTest.h"

namespace {

using CipherTest = AppTest;

constexpr Cipher kCipher(256, {});
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kText = "고스톱 Go-Stop, 48 cards";
// From the openssl command, with that key and a zero vector.
constexpr std::string_view kEncoded = "tHjtrFvUxGG5NYDeJ5hVpBputtpqQKuK6QFgDxxKQ7I=";

TEST_F(CipherTest, IsStandardAes256Cbc) {
    EXPECT_EQ(kCipher.Encode(kText, kKey), kEncoded);
    EXPECT_EQ(kCipher.Decode(kEncoded, kKey), kText);
    // Padding turns empty text into one full 16-byte block, which is 24 characters in Base64.
    EXPECT_EQ(kCipher.Encode("", kKey).size(), 24);
    EXPECT_EQ(kCipher.Decode(kCipher.Encode("", kKey), kKey), "");
}

TEST_F(CipherTest, RefusesBadInputAndNeverGivesPartOfAValue) {
    EXPECT_THROW(kCipher.Encode(kText, "short"), std::invalid_argument);
    EXPECT_THROW(kCipher.Decode("not base64!", kKey), std::invalid_argument);

    EXPECT_EQ(kCipher.Decode(kEncoded, std::string(32, 'x')), "");
    // 32 Base64 characters are 24 bytes, one and a half blocks. The intact first block must not be
    // returned.
    EXPECT_EQ(kCipher.Decode(kEncoded.substr(0, 32), kKey), "");
    EXPECT_EQ(driver.TakeErrors().size(), 2);
}

} // namespace
