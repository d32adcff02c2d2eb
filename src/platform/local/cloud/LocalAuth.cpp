#include "platform/local/cloud/LocalAuth.h"

#include "platform/Troubles.h"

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

} // namespace

LocalAuth::LocalAuth(CloudLink link, std::filesystem::path sessionFile)
    : m_link(std::move(link)), m_file(std::move(sessionFile), Trouble::SignInUnreadable),
      m_session(ReadSession(m_file)) {}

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
    m_file.Remove(kSessionKey);
}

// A guest has no other way back in: one whom the next start did not know would have played for nothing.
AuthUser LocalAuth::Keep(Session session) {
    m_file.Set(kSessionKey, boost::json::value_from(session));
    if (!m_file.IsSaved())
        throw CloudError(CloudErrorCode::Failure, "The device cannot keep the sign-in");
    m_session = std::move(session);
    return m_session->user;
}

} // namespace Platform
