// Turns a text into Base64 cipher text and back: AES in CBC mode with PKCS7 padding.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A key is a text of KeySize() / 8 bytes; any other length throws std::invalid_argument.
class Cipher {
public:
    using Block = std::array<unsigned char, 16>;

    // `keySize` is in bits: 128, 192 or 256.
    constexpr Cipher(int keySize, const Block& initialVector) : m_keySize(keySize), m_initialVector(initialVector) {}

    constexpr int KeySize() const { return m_keySize; }

    std::string Encode(std::string_view input, std::string_view key) const;

    // Throws std::invalid_argument when the input is not Base64. A wrong key or damaged data is logged and gives the
    // empty text, never a part of the value.
    std::string Decode(std::string_view input, std::string_view key) const;
    // The same, quietly: none for input that is not Base64, a wrong key or damaged data.
    std::optional<std::string> TryDecode(std::string_view input, std::string_view key) const;

private:
    enum class Direction { Decrypt, Encrypt };

    std::optional<std::string> Transform(Direction direction, std::string_view input, std::string_view key) const;

    int m_keySize;
    Block m_initialVector;
};
