// A signed-in cloud user, and the credentials with which one signs in.
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

inline constexpr std::string_view kCloudProviderId = "cloud";
inline constexpr std::string_view kEmailProviderId = "password";
inline constexpr std::string_view kGoogleProviderId = "google.com";
inline constexpr std::string_view kPlayGamesProviderId = "playgames.google.com";

// Who the user is to one sign-in provider.
struct ProviderEntry {
    std::string ProviderId;
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    std::string PhotoUrl;
};
BOOST_DESCRIBE_STRUCT(ProviderEntry, (), (ProviderId, UserId, DisplayName, Email, PhotoUrl))

struct AuthUser {
    std::string UserId;
    std::string Email;
    bool IsAnonymous = true;
    std::string ProviderId{kCloudProviderId};
    std::vector<ProviderEntry> ProviderData;
};
BOOST_DESCRIBE_STRUCT(AuthUser, (), (UserId, Email, IsAnonymous, ProviderId, ProviderData))

// A provider's proof of who the player is.
struct Credential {
    static Credential Google(std::string idToken) { return {std::string(kGoogleProviderId), std::move(idToken)}; }
    static Credential PlayGames(std::string authCode) {
        return {std::string(kPlayGamesProviderId), std::move(authCode)};
    }

    std::string providerId;
    std::string token;
};

} // namespace Platform
