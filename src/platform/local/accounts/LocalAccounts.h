// The accounts that every local device has. They need no password, so two devices can sign in as the same player.
#pragma once

#include "host/Task.h"
#include "platform/AuthUser.h"

#include <optional>
#include <span>

namespace Platform {

struct LocalAccount {
    std::string_view id;
    std::string_view name;
    std::string_view email;

    static std::span<const LocalAccount> All();
    static const LocalAccount* Find(std::string_view id);
    // Lets the player choose one; null when they do not.
    static Host::Task<const LocalAccount*> Pick(std::string title);
    // Whether the screen of Pick waits for the player.
    static bool IsPicking();

    ProviderEntry IdentityAt(std::string_view providerId) const {
        return {std::string(providerId), std::string(id), std::string(name), std::string(email), {}};
    }
};

} // namespace Platform
