// Random identifiers, and the one-way forms in which the local cloud keeps tokens and passwords.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Secrets {

// `length` unguessable hexadecimal digits.
std::string RandomText(std::size_t length);

std::string HashToken(std::string_view token);

// The hash carries its own salt.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

} // namespace Platform::Secrets
