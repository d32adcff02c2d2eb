/*
 * Makes random hexadecimal text and one-way hashes with OpenSSL, and turns a failure of the
 * library into a CloudError. A password hash is the salt's text followed by the derived key, so
 * PasswordMatches can take the salt from the front and repeat the derivation.
 */
#include "platform/local/cloud/Secrets.h"

#include "platform/CloudError.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <vector>

namespace Platform::Secrets {
namespace {

// Neither number is stored with a hash, so changing one makes the existing password hashes stop
// matching.
constexpr std::size_t kSaltLength = 32;
constexpr int kPasswordRounds = 210'000;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Check(bool succeeded) {
    if (!succeeded)
        throw CloudError(CloudErrorCode::Failure, "The cryptography library failed");
}

std::string HashWithSalt(std::string_view password, std::string_view salt) {
    std::array<unsigned char, SHA512_DIGEST_LENGTH> key{};
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                            static_cast<int>(salt.size()), kPasswordRounds, EVP_sha512(), key.size(), key.data()) == 1);
    // With a full salt this gives 32 characters of salt and 128 digits for the 64 bytes of the
    // key, 160 in all.
    return std::string(salt) + Hex(key);
}

} // namespace

std::string RandomText(std::size_t length) {
    // Each byte gives two digits, and the extra one covers odd lengths: for 5, three bytes give
    // six digits, cut to five.
    std::vector<unsigned char> bytes(length / 2 + 1);
    Check(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
    return Hex(bytes).substr(0, length);
}

// Without a salt the same token gives the same hash each time, so a hash can be compared with a
// stored one directly.
std::string HashToken(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    Check(SHA256(Bytes(token), token.size(), digest.data()) != nullptr);
    return Hex(digest);
}

std::string HashPassword(std::string_view password) {
    return HashWithSalt(password, RandomText(kSaltLength));
}

bool PasswordMatches(std::string_view password, std::string_view hash) {
    const std::string attempt = HashWithSalt(password, hash.substr(0, kSaltLength));
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its time does not depend on where they differ.
    return attempt.size() == hash.size() && CRYPTO_memcmp(attempt.data(), hash.data(), hash.size()) == 0;
}

} // namespace Platform::Secrets
