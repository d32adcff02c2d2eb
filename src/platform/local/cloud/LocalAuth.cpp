#include "platform/local/cloud/LocalAuth.h"

#include "host/Text.h"
#include "platform/Troubles.h"

#include <QFile>

#include <boost/json.hpp>

namespace Platform {
namespace {

// A session of another shape is damage like any other.
std::optional<Session> ReadSession(DeviceFile& file) {
    const boost::json::value* stored = file.Find(LocalAuth::kSessionKey);
    if (!stored)
        return std::nullopt;
    const auto session = boost::json::try_value_to<Session>(*stored);
    if (!session)
        file.SetAside();
    return session ? std::optional(*session) : std::nullopt;
}

std::vector<QString> PathsOf(const std::filesystem::path& sessionFile, const std::filesystem::path& copyFile) {
    return {Host::ToQString(sessionFile.native()), Host::ToQString(copyFile.native())};
}

} // namespace

// The newest copy that reads is taken; of two as new, the first, which an earlier build also wrote. The player must
// sign in again only when no copy still holds the sign-in.
LocalAuth::LocalAuth(CloudLink link, std::filesystem::path sessionFile, std::filesystem::path copyFile)
    : m_link(std::move(link)),
      // It holds the token of the player's sign-in.
      m_files(PathsOf(sessionFile, copyFile), std::string(kSaveKey), QFile::ReadOwner | QFile::WriteOwner) {
    // A copy without a session is of a sign-out. Each copy of another shape is set aside.
    bool isTaken = false;
    for (const Host::NumberedFiles::Copy& copy : std::vector(m_files.Copies())) {
        const boost::json::value* stored = copy.entries.if_contains(kSessionKey);
        const auto session = stored ? boost::json::try_value_to<Session>(*stored) : Session{};
        if (stored && !session)
            m_files.SetAside(copy);
        else if (!std::exchange(isTaken, true) && stored)
            m_session = *session;
    }
    if (m_session)
        m_sessionsOfThisRun.insert_or_assign(m_session->user.UserId, *m_session);
    if (m_files.TakeDamage())
        Troubles::Get().Tell(m_session ? Trouble::DataSetAside : Trouble::SignInUnreadable);
}

void LocalAuth::AdoptSession(std::filesystem::path sessionFile) {
    DeviceFile file(std::move(sessionFile));
    if (const auto session = ReadSession(file); session && !m_session) {
        Keep(*session);
        file.Remove(kSessionKey);
    }
}

std::optional<AuthUser> LocalAuth::CurrentUser() const {
    return m_session ? std::optional(m_session->user) : std::nullopt;
}

Host::Task<AuthUser> LocalAuth::SignInAnonymously() {
    co_await m_link.Send("auth.signIn");
    co_return Keep(Accounts().SignInAnonymously());
}

Host::Task<AuthUser> LocalAuth::SignInWithCredential(Credential credential) {
    co_await m_link.Send("auth.signIn");
    co_return Keep(Accounts().SignIn(credential));
}

Host::Task<AuthUser> LocalAuth::SignInWithEmailAndPassword(std::string email, std::string password) {
    co_await m_link.Send("auth.signIn");
    co_return Keep(Accounts().SignIn(email, password));
}

Host::Task<AuthUser> LocalAuth::CreateUserWithEmailAndPassword(std::string email, std::string password) {
    co_await m_link.Send("auth.createUser");
    co_return Keep(Accounts().CreateUser(email, password));
}

Host::Task<std::vector<std::string>> LocalAuth::FetchProvidersForEmail(std::string email) {
    co_await m_link.Send("auth.fetchProviders");
    co_return Accounts().ProvidersOf(email);
}

Host::Task<AuthUser> LocalAuth::LinkWithCredential(Credential credential) {
    co_await m_link.Send("auth.link");
    const std::string token = CurrentSession().token;
    co_return Keep({token, Accounts().Link(token, credential)});
}

Host::Task<AuthUser> LocalAuth::UpdateEmail(std::string email) {
    co_await m_link.Send("auth.updateEmail");
    const std::string token = CurrentSession().token;
    co_return Keep({token, Accounts().UpdateEmail(token, email)});
}

Host::Task<> LocalAuth::DeleteUser() {
    const std::string token = CurrentSession().token;
    co_await m_link.Send("auth.deleteUser");
    Accounts().DeleteUser(token);
    if (CurrentSession().token == token)
        SignOut();
}

void LocalAuth::SignOut() {
    m_session.reset();
    Write(std::nullopt);
}

bool LocalAuth::UpdateCurrentUser(const AuthUser& user) {
    const auto held = m_sessionsOfThisRun.find(user.UserId);
    if (held == m_sessionsOfThisRun.end())
        return false;
    Keep(held->second);
    return true;
}

bool LocalAuth::Write(const std::optional<Session>& session) {
    boost::json::object entries;
    if (session)
        entries[kSessionKey] = boost::json::value_from(*session);
    return m_files.Save(entries) > 0;
}

// A guest has no other way back in: one whom the next start did not know would have played for nothing.
AuthUser LocalAuth::Keep(Session session) {
    if (!Write(session))
        throw CloudError(CloudErrorCode::Failure, "The device cannot keep the sign-in");
    m_sessionsOfThisRun.insert_or_assign(session.user.UserId, session);
    m_session = std::move(session);
    return m_session->user;
}

} // namespace Platform
