// The device's side of the local cloud's authentication. It keeps its session in two files, so that a guest whose
// one copy is damaged still finds their record.
#pragma once

#include "host/store/NumberedFiles.h"
#include "platform/Auth.h"
#include "platform/local/DeviceFile.h"
#include "platform/local/cloud/CloudLink.h"

#include <map>

namespace Platform {

class LocalAuth : public Auth, public Host::TaskOwner {
public:
    static constexpr std::string_view kSessionKey = "session";
    // Counts the sign-in's writes, so that the newer copy is known. A file of an earlier build has none.
    static constexpr std::string_view kSaveKey = "save";

    // The second copy lies away from the first one's folder, so that damage to the folder takes only one.
    LocalAuth(CloudLink link, std::filesystem::path sessionFile, std::filesystem::path copyFile);

    // Takes over the session of another installation, which keeps none, unless somebody is signed in here.
    void AdoptSession(std::filesystem::path sessionFile);

    // A blank session while nobody is signed in.
    Session CurrentSession() const { return m_session.value_or(Session{}); }

    std::optional<AuthUser> CurrentUser() const override;
    Host::Task<AuthUser> SignInAnonymously() override;
    Host::Task<AuthUser> SignInWithCredential(Credential credential) override;
    Host::Task<AuthUser> SignInWithEmailAndPassword(std::string email, std::string password) override;
    Host::Task<AuthUser> CreateUserWithEmailAndPassword(std::string email, std::string password) override;
    Host::Task<std::vector<std::string>> FetchProvidersForEmail(std::string email) override;
    Host::Task<AuthUser> LinkWithCredential(Credential credential) override;
    Host::Task<AuthUser> UpdateEmail(std::string email) override;
    Host::Task<> DeleteUser() override;
    void SignOut() override;
    bool UpdateCurrentUser(const AuthUser& user) override;

private:
    AccountServer& Accounts() const { return m_link.Server().accounts; }
    AuthUser Keep(Session session);
    // Writes both copies with the next save number; whether one of them holds it.
    bool Write(const std::optional<Session>& session);

    CloudLink m_link;
    Host::NumberedFiles m_files;
    std::optional<Session> m_session;
    std::map<std::string, Session> m_sessionsOfThisRun; // By user id.
};

} // namespace Platform
