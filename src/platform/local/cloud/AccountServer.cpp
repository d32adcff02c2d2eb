#include "platform/local/cloud/AccountServer.h"

#include "platform/CloudError.h"
#include "platform/local/cloud/Secrets.h"

#include <QString>

namespace Platform {
namespace {

constexpr std::size_t kUserIdLength = 28;
constexpr std::size_t kTokenLength = 64;
constexpr std::size_t kShortestPassword = 6;

ProviderEntry ToIdentity(const Sqlite::Row& row) {
    return {row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)};
}

ProviderEntry EmailIdentity(std::string_view email) {
    const std::string address = QString::fromUtf8(email.data(), std::ssize(email)).toLower().toStdString();
    return {.ProviderId = std::string(kEmailProviderId), .UserId = address, .Email = address};
}

} // namespace

std::string AccountServer::IssueToken(const ProviderEntry& identity) {
    std::string token = Secrets::RandomText(kTokenLength);
    m_file.Sql().Run("INSERT INTO provider_tokens VALUES (?, ?, ?, ?, ?, ?)",
                     {Secrets::HashToken(token), identity.ProviderId, identity.UserId, identity.DisplayName,
                      identity.Email, identity.PhotoUrl});
    return token;
}

Session AccountServer::SignInAnonymously() {
    Session session;
    m_file.Sql().Transact([&] { session = OpenSession(AddUser()); });
    return session;
}

Session AccountServer::SignIn(const Credential& credential) {
    Session session;
    m_file.Sql().Transact([&] {
        const ProviderEntry identity = Verify(credential);
        if (!OwnerOf(identity))
            Attach(AddUser(), identity);
        session = OpenSession(OwnerOf(identity).value());
    });
    return session;
}

Session AccountServer::CreateUser(std::string_view email, std::string_view password) {
    if (password.size() < kShortestPassword)
        throw CloudError(CloudErrorCode::WeakPassword, "The password is too short");
    const std::string hash = Secrets::HashPassword(password);

    Session session;
    m_file.Sql().Transact([&] {
        if (!ProvidersOf(email).empty())
            throw CloudError(CloudErrorCode::EmailAlreadyInUse, "The e-mail address already has an account");
        const std::string uid = AddUser();
        Attach(uid, EmailIdentity(email));
        m_file.Sql().Run("UPDATE users SET password_hash = ? WHERE uid = ?", {hash, uid});
        session = OpenSession(uid);
    });
    return session;
}

Session AccountServer::SignIn(std::string_view email, std::string_view password) {
    const std::string uid = OwnerOf(EmailIdentity(email)).value_or("");
    const auto hashes = m_file.Sql().Run("SELECT password_hash FROM users WHERE uid = ?", {uid});
    if (hashes.empty() || !Secrets::PasswordMatches(password, hashes[0][0]))
        throw CloudError(CloudErrorCode::WrongEmailOrPassword, "The e-mail address or the password is wrong");
    return OpenSession(uid);
}

std::vector<std::string> AccountServer::ProvidersOf(std::string_view email) {
    std::vector<std::string> providers;
    for (const auto& row : m_file.Sql().Run("SELECT provider FROM identities WHERE email = ? COLLATE NOCASE", {email}))
        providers.push_back(row[0]);
    return providers;
}

AuthUser AccountServer::Link(std::string_view sessionToken, const Credential& credential) {
    AuthUser user;
    m_file.Sql().Transact([&] {
        const std::string uid = UserIdOf(sessionToken);
        const ProviderEntry identity = Verify(credential);
        const std::optional<std::string> owner = OwnerOf(identity);
        // A link whose answer never reached the device is simply asked for again.
        if (!owner)
            Attach(uid, identity);
        else if (owner != uid)
            throw CloudError(CloudErrorCode::CredentialAlreadyInUse, "The account belongs to another user");
        user = Describe(uid);
    });
    return user;
}

AuthUser AccountServer::UpdateEmail(std::string_view sessionToken, std::string_view email) {
    const std::string uid = UserIdOf(sessionToken);
    m_file.Sql().Run("UPDATE users SET email = ? WHERE uid = ?", {email, uid});
    return Describe(uid);
}

void AccountServer::DeleteUser(std::string_view sessionToken) {
    m_file.Sql().Run("DELETE FROM users WHERE uid = ?", {UserIdOf(sessionToken)});
}

std::string AccountServer::UserIdOf(std::string_view sessionToken) {
    const auto rows =
        m_file.Sql().Run("SELECT uid FROM sessions WHERE token_hash = ?", {Secrets::HashToken(sessionToken)});
    if (rows.empty() && sessionToken.empty())
        throw CloudError(CloudErrorCode::PermissionDenied, "Nobody is signed in");
    // The file was replaced or laid out anew, or another device deleted the user.
    if (rows.empty())
        throw UnreadableCloudFile(CloudErrorCode::PermissionDenied, "The cloud does not know this sign-in");
    return rows[0][0];
}

ProviderEntry AccountServer::Verify(const Credential& credential) {
    const auto rows = m_file.Sql().Run(
        "SELECT provider, subject, name, email, photo FROM provider_tokens WHERE token_hash = ? AND provider = ?",
        {Secrets::HashToken(credential.token), credential.providerId});
    if (rows.empty())
        throw CloudError(CloudErrorCode::InvalidCredential, "The provider did not issue this token");
    return ToIdentity(rows[0]);
}

std::optional<std::string> AccountServer::OwnerOf(const ProviderEntry& identity) {
    const auto rows = m_file.Sql().Run("SELECT uid FROM identities WHERE provider = ? AND subject = ?",
                                       {identity.ProviderId, identity.UserId});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

std::string AccountServer::AddUser() {
    std::string uid = Secrets::RandomText(kUserIdLength);
    m_file.Sql().Run("INSERT INTO users (uid) VALUES (?)", {uid});
    return uid;
}

void AccountServer::Attach(const std::string& uid, const ProviderEntry& identity) {
    Sqlite& sql = m_file.Sql();
    if (!sql.Run("SELECT 1 FROM identities WHERE uid = ? AND provider = ?", {uid, identity.ProviderId}).empty())
        throw CloudError(CloudErrorCode::ProviderAlreadyLinked, "The user already has an account of this provider");
    sql.Run("INSERT INTO identities VALUES (?, ?, ?, ?, ?, ?)",
            {identity.ProviderId, identity.UserId, identity.DisplayName, identity.Email, identity.PhotoUrl, uid});
    sql.Run("UPDATE users SET email = ? WHERE uid = ? AND email = ''", {identity.Email, uid});
}

Session AccountServer::OpenSession(const std::string& uid) {
    Session session{Secrets::RandomText(kTokenLength), Describe(uid)};
    m_file.Sql().Run("INSERT INTO sessions VALUES (?, ?)", {Secrets::HashToken(session.token), uid});
    return session;
}

AuthUser AccountServer::Describe(const std::string& uid) {
    Sqlite& sql = m_file.Sql();
    AuthUser user{.UserId = uid, .Email = sql.Run("SELECT email FROM users WHERE uid = ?", {uid}).at(0).at(0)};
    for (const auto& row : sql.Run("SELECT provider, subject, name, email, photo FROM identities WHERE uid = ?", {uid}))
        user.ProviderData.push_back(ToIdentity(row));
    user.IsAnonymous = user.ProviderData.empty();
    return user;
}

} // namespace Platform
