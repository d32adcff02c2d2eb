// The server's side of authentication: users, the identities linked to them and their sessions.
#pragma once

#include "platform/AuthUser.h"
#include "platform/local/cloud/CloudFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// What a device holds while it is signed in. The token goes with each of its calls.
struct Session {
    std::string token;
    AuthUser user;
};
BOOST_DESCRIBE_STRUCT(Session, (), (token, user))

// Every operation throws a CloudError when it is refused or the file cannot be used.
class AccountServer {
public:
    explicit AccountServer(CloudFile& file) : m_file(file) {}

    // How a local sign-in provider vouches for the player: the ID token or auth code that a Credential must carry.
    std::string IssueToken(const ProviderEntry& identity);

    Session SignInAnonymously();
    Session SignIn(const Credential& credential);
    Session CreateUser(std::string_view email, std::string_view password);
    Session SignIn(std::string_view email, std::string_view password);
    std::vector<std::string> ProvidersOf(std::string_view email);

    AuthUser Link(std::string_view sessionToken, const Credential& credential);
    AuthUser UpdateEmail(std::string_view sessionToken, std::string_view email);
    void DeleteUser(std::string_view sessionToken);

    std::string UserIdOf(std::string_view sessionToken);

private:
    ProviderEntry Verify(const Credential& credential);
    std::optional<std::string> OwnerOf(const ProviderEntry& identity);
    std::string AddUser();
    void Attach(const std::string& uid, const ProviderEntry& identity);
    Session OpenSession(const std::string& uid);
    AuthUser Describe(const std::string& uid);

    CloudFile& m_file;
};

} // namespace Platform
