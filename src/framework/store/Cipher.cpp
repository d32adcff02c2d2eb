/*
 * Encrypts and decrypts whole texts in memory with OpenSSL. Encode runs Transform and then writes
 * Base64; Decode and TryDecode undo the Base64 first and then run Transform the other way.
 * Transform throws for a key of the wrong length and gives none when OpenSSL refuses a step, which
 * Decode logs and TryDecode passes on.
 */
#include "framework/store/Cipher.h"

#include "framework/log/Debug.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> FromBase64(std::string_view input) {
    // Without the abort option Qt would skip characters that are not Base64 and decode the rest.
    const auto bytes = QByteArray::fromBase64Encoding(QByteArray(input.data(), std::ssize(input)),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? std::optional(bytes.decoded.toStdString()) : std::nullopt;
}

} // namespace

std::string Cipher::Encode(std::string_view input, std::string_view key) const {
    return QByteArray::fromStdString(Transform(Direction::Encrypt, input, key).value()).toBase64().toStdString();
}

std::string Cipher::Decode(std::string_view input, std::string_view key) const {
    const auto bytes = FromBase64(input);
    if (!bytes)
        throw std::invalid_argument("The cipher text is not Base64");
    const auto text = Transform(Direction::Decrypt, *bytes, key);
    if (!text)
        Debug::LogException(std::runtime_error("Decryption failed: the key is wrong or the data damaged"));
    return text.value_or("");
}

std::optional<std::string> Cipher::TryDecode(std::string_view input, std::string_view key) const {
    const auto bytes = FromBase64(input);
    return bytes ? Transform(Direction::Decrypt, *bytes, key) : std::nullopt;
}

std::optional<std::string> Cipher::Transform(Direction direction, std::string_view input, std::string_view key) const {
    const EVP_CIPHER* aes = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", m_keySize).c_str());
    // A key size of 256 asks for "aes-256-cbc" and a key of 32 bytes. OpenSSL gives null for a
    // size it does not know.
    if (!aes || std::ssize(key) * 8 != m_keySize)
        throw std::invalid_argument("The key does not have the cipher's length");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 16 bytes of text become 32,
    // which just fills the buffer.
    std::string output(input.size() + m_initialVector.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the first failure skips the rest. The final step
    // writes the last block behind the body, hence the offset.
    if (!EVP_CipherInit(context.get(), aes, Bytes(key), m_initialVector.data(), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    // Cuts off the unused room. A text of 20 bytes encrypts to 16 + 16 = 32 and decrypts to 16 + 4
    // = 20 again.
    output.resize(body + tail);
    return output;
}
