// Signing in, linking and signing out, and the binding of the signed-in user to a player record.
#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/util/FlagText.h"
#include "host/Clock.h"
#include "host/Text.h"
#include "online/FirebaseManager.h"
#include "online/LoggedTask.h"
#include "online/ServiceTimeLimit.h"
#include "online/VoskFirebaseException.h"
#include "online/games/SocialManager.h"
#include "online/record/LocalRecord.h"
#include "online/record/RecordSync.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"

#include <QRegularExpression>

#include <utility>

using Platform::Credential;

namespace {

// Turns the service's failure into one that can be shown to the player.
Host::Task<> Wrapped(Host::Task<FirebaseUser> call) {
    try {
        // The user that the call returns is dropped; callers bind what the authentication reports
        // as current afterwards.
        co_await call;
    } catch (const std::exception&) {
        throw VoskFirebaseException::From(std::current_exception());
    }
}

// Throws the same type as Wrapped, so a caller handles a refused input and a refused request
// alike.
void Require(bool condition, FirebaseError otherwise) {
    if (!condition)
        throw VoskFirebaseException(otherwise);
}

// SaveLocalCahcedUserInfo skips an empty record, so whatever is to be kept on the device must be
// saved before this runs.
void ForgetPlayer() {
    GameData::UserInfo().SetAsEmpty();
    GameData::localPolicyTermsData().SetAsEmpty();
}

} // namespace

// Asks the authentication and not the user member, so it can be true before CheckUserInfo has
// bound anyone.
bool FirebaseManager::CheckUserLogin() const {
    return CheckFirebaseInstances() && CurrentUser();
}

void FirebaseManager::CheckUserInfo() {
    Debug::LogVerb("CheckUserInfo #1");
    const std::optional<FirebaseUser> current = CurrentUser();
    // The same user with a live record keeps that RecordSync and whatever waits in its queue; just
    // the copy of the account data is renewed. Without a record, or with another id, the user is
    // bound anew. With nobody signed in, nothing changes here: SignOut and DeleteUser are what
    // clear user.
    if (current && m_record && user && user->UserId == current->UserId) {
        user = current; // A link has made an account of the guest.
        return;
    }
    Debug::LogVerb("CheckUserInfo #2");
    if (current)
        Bind(*current);
}

void FirebaseManager::Bind(const FirebaseUser& signedIn) {
    // The order matters. The save runs while user still names the previous player, whose id the
    // source set in OnCreateInstance gives out. After the assignment below, that player's record
    // would be saved under the new id.
    SaveLocalCahcedUserInfo();
    m_record.reset();
    user = signedIn;
    const std::string& uid = signedIn.UserId;
    // The user stays set but has no RecordSync, so operations that test m_record give their empty
    // answers.
    if (uid.empty())
        return Debug::LogError("uid is empty");

    Debug::LogVerb("<color=red>[Project :: {0}]</color>  User id: <color=white>{1}</color>  ",
                   ZPH_Environment::ProjectName(), uid);
    Debug::LogVerb("User auth provider id: {}", signedIn.ProviderId);
    Platform::Services::Get().crashReporter->SetUserId(uid);
    GameData::AppTrackingEventPublisher().PublishSetUserId(uid);
    // After DetachRecord a newly bound user gets no record either, which keeps the live record out
    // of the cloud and the cache for the rest of the run.
    if (!m_isRecordDetached)
        m_record = std::make_unique<RecordSync>(*this, *m_database, uid);
}

std::optional<FirebaseUser> FirebaseManager::BindCurrentUser() {
    CheckUserInfo();
    return CurrentUser();
}

// False has two meanings: the instances are missing, or somebody is signed in already. The callers
// return user in both cases, which is empty in the first and the present user in the second.
bool FirebaseManager::NeedsSignIn(std::string_view operation) const {
    Debug::LogVerb("[ApiManager] {}", operation);
    if (!CheckFirebaseInstances())
        return false;
    if (user)
        Debug::LogDebug("Alaredy login: mayby automatically");
    return !user;
}

// A sign-in that its caller has given up waiting for may still land: one sent beside it would race it, and the one that
// landed last would stand. So a sign-in asked for meanwhile is sent once the earlier one has settled: a second guest
// finds the guest signed in, and the Google account that the player picked since signs in after it. One that never
// answers holds up the next only for as long as its caller waited; should it land after the next has stood, it gives
// way, so that the player stays whom they last chose.
FirebaseManager::UserTask FirebaseManager::OneSignInAtATime(SignIn signIn) {
    // Stores this sign-in's deadline and takes out the one before it. With a limit of 10 seconds,
    // say, a sign-in asked for at 100 leaves 110; one asked for at 103 receives 110 as the time to
    // stop waiting for the first and leaves 113 for a third.
    const double givenUpAt = std::exchange(m_signingInGivenUpAt, Host::Clock::Time() + kServiceTimeLimitSeconds);
    m_signingIn = InTurn(std::exchange(m_signingIn, std::nullopt), givenUpAt, ++m_signInsAsked, std::move(signIn));
    return *m_signingIn;
}

FirebaseManager::UserTask FirebaseManager::InTurn(std::optional<UserTask> earlier, double earlierGivenUpAt, int turn,
                                                  SignIn signIn) {
    // A deadline already past gives a negative remainder, which becomes 0: 110 seen at 115 means
    // no further wait. The earlier sign-in's outcome is not examined, so its failure does not stop
    // this one.
    if (earlier && earlier->IsPending())
        co_await Host::SettlesWithin(*earlier, std::max(0.0, earlierGivenUpAt - Host::Clock::Time()));
    co_return co_await signIn(turn);
}

std::optional<FirebaseUser> FirebaseManager::BindSignedIn(int turn) {
    // Say turn 1 is slow and turn 2 lands first: 2 is above 0, so it stands. When turn 1 lands, 1
    // is not above 2 and it gives way. After a sign-out user is empty while the standing turn
    // keeps its number, hence the second test, which lets whoever lands next stand.
    if (turn > m_standingSignIn || !user) {
        m_standingSignIn = turn;
        return BindCurrentUser();
    }
    Debug::LogWarn("A sign-in landed after a later one had stood, and gives way to it");
    // The late sign-in has already made itself the authentication's current user, so the standing
    // one is put back. The record needs no change, as it was not rebound.
    if (!m_auth->UpdateCurrentUser(*user))
        Debug::LogError("The device no longer holds the sign-in of {}", user->UserId);
    return user;
}

FirebaseManager::UserTask FirebaseManager::ReqLoginWithAnonymous() {
    return OneSignInAtATime([this](int turn) { return LoginWithAnonymous(turn); });
}

FirebaseManager::UserTask FirebaseManager::LoginWithAnonymous(int turn) {
    // Tested when the turn comes and not when the sign-in is asked for, since an earlier sign-in
    // may set user during the wait.
    if (!NeedsSignIn("ReqLoginWithAnonymous"))
        co_return user;
    const FirebaseUser guest = co_await Logged(m_auth->SignInAnonymously());
    Debug::LogDebug(FlagText(guest.IsAnonymous));
    co_return BindSignedIn(turn);
}

FirebaseManager::UserTask FirebaseManager::ReqSignInWithGoogle(std::string idToken) {
    return OneSignInAtATime([this, idToken = std::move(idToken)](int turn) { return SignInWithGoogle(idToken, turn); });
}

FirebaseManager::UserTask FirebaseManager::SignInWithGoogle(std::string idToken, int turn) {
    Debug::LogVerb("[ApiManager] ReqSignInWithGoogle");
    // Unlike the guest's sign-in, this one goes ahead while a user is bound: SwitchToOwnerOf calls
    // it with the guest still signed in.
    if (!CheckFirebaseInstances())
        co_return std::nullopt;
    co_await Wrapped(m_auth->SignInWithCredential(Credential::Google(std::move(idToken))));
    DebugProviderData();
    co_return BindSignedIn(turn);
}

FirebaseManager::UserTask FirebaseManager::ReqSignInWithPlayGames(std::string authCode) {
    if (!NeedsSignIn("ReqLoginWithPlayGames"))
        co_return user;
    co_await Logged(m_auth->SignInWithCredential(Credential::PlayGames(std::move(authCode))));
    // Changes the address of the current user, so it has to follow the sign-in.
    co_await m_auth->UpdateEmail(SocialManager::Instance()->Email());
    DebugProviderData();
    co_return BindCurrentUser();
}

FirebaseManager::UserTask FirebaseManager::ReqSignInWithEmailAndPassword(std::string email, std::string password) {
    if (!NeedsSignIn("ReqSignInWithEmailAndPassword"))
        co_return user;
    // The checks run in this order, and the first to fail decides the error: a malformed address
    // costs no request, and a taken address with an empty password gives ExistEmail.
    Require(IsVerifyMailFormat(email), FirebaseError::InvalidEmail);
    const EmailLookup lookup = co_await CheckEmailExist(email);
    Require(!lookup.exists, FirebaseError::ExistEmail);
    Require(!password.empty(), FirebaseError::InvalidPassword);
    co_await Wrapped(m_auth->CreateUserWithEmailAndPassword(email, password));
    co_return BindCurrentUser();
}

FirebaseManager::UserTask FirebaseManager::ReqLoginWithEmailAndPassword(std::string email, std::string password) {
    if (!NeedsSignIn("ReqLoginWithEmailPassword"))
        co_return user;
    Require(IsVerifyMailFormat(email), FirebaseError::InvalidEmail);
    Require(!password.empty(), FirebaseError::InvalidPassword);
    co_await Wrapped(m_auth->SignInWithEmailAndPassword(email, password));
    co_return BindCurrentUser();
}

// A bare address: dot-separated words on either side of one @, with no display name, brackets or blanks.
bool FirebaseManager::IsVerifyMailFormat(std::string_view email) {
    // The pattern must match the whole text. "a.b@c" passes, since the right side needs no dot;
    // "a..b@c", ".a@b" and "a@b@c" fail.
    static const QString words = R"([^\s\p{Cc}."(),:;<>@\[\\\]]+(\.[^\s\p{Cc}."(),:;<>@\[\\\]]+)*)";
    static const QRegularExpression address(QRegularExpression::anchoredPattern(words + '@' + words));
    return address.match(Host::ToQString(email)).hasMatch();
}

Host::Task<FirebaseManager::EmailLookup> FirebaseManager::CheckEmailExist(std::string email) {
    Debug::LogVerb("[ApiManager] CheckEmailExist: {}", email);
    // A default EmailLookup says that the address exists. Without an answer from the service it
    // therefore counts as taken, and ReqSignInWithEmailAndPassword creates no account on it. A
    // cancelled lookup ends the same way.
    if (!CheckFirebaseInstances())
        co_return EmailLookup{};
    try {
        const std::vector<std::string> providers = co_await Logged(m_auth->FetchProvidersForEmail(email));
        Debug::LogDebug("CheckEmailExist.IsCompleted");
        Debug::LogDebug("FetchProvidersForEmailAsync.Providers\n{}", fmt::join(providers, "\n"));
        // An empty list means that the address is free. Otherwise the last provider listed is
        // reported: "a" and "b" give "b".
        co_return providers.empty() ? EmailLookup{.exists = false} : EmailLookup{.providerId = providers.back()};
    } catch (const Platform::CallCancelled&) {
        Debug::LogDebug("CheckEmailExist.IsCanceled");
    }
    co_return EmailLookup{};
}

bool FirebaseManager::CanLink(std::string_view operation) const {
    Debug::LogVerb("[ApiManager] {}", operation);
    if (!CheckFirebaseInstances())
        return false;
    if (!CurrentUser())
        Debug::LogError("null exception!");
    return CurrentUser().has_value();
}

FirebaseManager::UserTask FirebaseManager::ReqLinkWithGoogle(std::string idToken) {
    if (!CanLink("ReqLinkWithGoogle"))
        co_return std::nullopt;
    // Copied before the wait, to tell afterwards whether the player is still the same guest.
    const FirebaseUser guest = CurrentUser().value();
    try {
        // The token is copied and not moved, because SwitchToOwnerOf needs it again when the
        // credential belongs to another user.
        co_await Wrapped(m_auth->LinkWithCredential(Credential::Google(idToken)));
        DebugProviderData();
        co_return BindCurrentUser();
    } catch (const VoskFirebaseException& failure) {
        // Other failures go on to the caller unchanged. This one leaves the handler first, since
        // C++ does not allow co_await inside a catch block.
        if (!failure.IsContains(Platform::CloudErrorCode::CredentialAlreadyInUse))
            throw;
        Debug::LogDebug(failure.what());
    }
    // A link that the player gave up on may land after they linked the guest, or signed in, otherwise: they stay whom
    // they chose last rather than move, with their record, to the account that they had given up on.
    if (const std::optional<FirebaseUser> current = CurrentUser();
        !current || current->UserId != guest.UserId || !current->IsAnonymous) {
        // Reached when nobody is signed in, when the id differs, or when the id is the guest's but
        // the user is no longer anonymous, as linking keeps the id.
        Debug::LogWarn("A link landed after the player had become another user, and gives way");
        co_return current;
    }
    co_return co_await SwitchToOwnerOf(idToken);
}

// The guest is out of reach afterwards, so the record must go with the player wherever the app may end.
FirebaseManager::UserTask FirebaseManager::SwitchToOwnerOf(std::string idToken) {
    SaveLocalCahcedUserInfo();
    // Set after the save and before the sign-in, so that if the app ends in between, the next Init
    // finds whose record to carry over.
    LocalRecord::SetLeavingUser(CurrentUser().value().UserId);
    // Read while the guest is still bound; after the sign-in the current user is the account's
    // owner.
    const LocalRecord::NextGameEntry keptForTheNextGame = LocalRecord::KeptForTheNextGame();
    const UserTask signIn = ReqSignInWithGoogle(std::move(idToken));
    // Settled waits without throwing. On success the sign-in has bound the owner, so Record() is
    // the owner's. The mark is cleared on failure too, since the guest then stays.
    if (co_await Host::Settled(signIn) == Host::TaskStatus::Done)
        Record().TakeOverLeavingUsersRecord(keptForTheNextGame);
    LocalRecord::SetLeavingUser("");
    // Already settled: this hands on its user or throws its failure.
    co_return co_await signIn;
}

// The last run may have ended with the new sign-in on disk and the record still under the guest's name.
void FirebaseManager::FinishInterruptedSwitch() {
    const std::string guestId = LocalRecord::LeavingUser();
    if (guestId.empty())
        return;
    // No owner, or the guest still signed in, means that the new sign-in did not land. There is
    // nothing to carry over, and just the mark is cleared.
    if (const auto owner = CurrentUser(); owner && owner->UserId != guestId) {
        // Stands in for the guest, so that Load below looks under the guest's id. Binding the
        // owner first would load under the owner's id instead.
        user = FirebaseUser{.UserId = guestId};
        LocalRecord::Load();
        const LocalRecord::NextGameEntry keptForTheNextGame = LocalRecord::KeptForTheNextGame();
        Bind(*owner);
        Record().TakeOverLeavingUsersRecord(keptForTheNextGame);
    }
    LocalRecord::SetLeavingUser("");
}

FirebaseManager::UserTask FirebaseManager::ReqLinkWithPlayGames(std::string authCode) {
    if (!CanLink("ReqLinkWithPlayGames: "))
        co_return std::nullopt;
    co_await Wrapped(m_auth->LinkWithCredential(Credential::PlayGames(std::move(authCode))));
    DebugProviderData();
    // Linking keeps the user's id, so the bound record stays valid and just the account data is
    // renewed.
    if (user)
        user = CurrentUser();
    co_return CurrentUser();
}

std::optional<Platform::ProviderEntry> FirebaseManager::GetProviderData(std::string_view providerId) const {
    const FirebaseUser current = CurrentUser().value_or(FirebaseUser{});
    const auto entry = std::ranges::find(current.ProviderData, providerId, &Platform::ProviderEntry::ProviderId);
    // Copies the entry out, because the list that it points into ends with this function.
    return entry != current.ProviderData.end() ? std::optional(*entry) : std::nullopt;
}

std::string FirebaseManager::GetProviderEmail(std::string_view providerId) const {
    return GetProviderData(providerId).value_or(Platform::ProviderEntry{}).Email;
}

void FirebaseManager::DebugProviderData() const {
    constexpr std::string_view kRule = "-------------------------------------";
    const FirebaseUser current = CurrentUser().value_or(FirebaseUser{});
    for (const Platform::ProviderEntry& entry : current.ProviderData)
        Debug::LogDebug("{0}\nProviderId: {1}\n#UserId: {2}\n#DisplayName: {3}\n#Eamil: {4}\n#PhotoUrl: {5}\n{0}",
                        kRule, entry.ProviderId, entry.UserId, entry.DisplayName, entry.Email, entry.PhotoUrl);
}

Host::Task<bool> FirebaseManager::DeleteUser() {
    if (!m_record)
        co_return false;
    // The record goes first, while its user still exists. If that fails, the user and the bound
    // record stay as they were and the deletion can be asked for again.
    const bool isRemoved = co_await Succeeds(m_record->Remove());
    Debug::LogVerb("[FirebaseManager] RealTimeDatabase : {}", !isRemoved);
    if (!isRemoved)
        co_return false;

    // Dropped before the next wait, so that a pause meanwhile cannot cache the deleted record.
    // From here the player is unbound even if deleting the user fails, and the result is then
    // false.
    m_record.reset();
    ForgetPlayer();
    const bool isDeleted = co_await Succeeds(m_auth->DeleteUser());
    Debug::LogVerb("[FirebaseManager] DeltetUser : {}", !isDeleted);
    user.reset();
    co_return isDeleted;
}

void FirebaseManager::SignOut() {
    // Must be first: it needs the record, the user's id and the live data, which the next lines
    // clear.
    SaveLocalCahcedUserInfo();
    user.reset();
    m_record.reset();
    ForgetPlayer();
    if (m_auth)
        m_auth->SignOut();
}

bool FirebaseManager::FindOldUserInfo() {
    Debug::LogDebug("FindOldUserInfo");
    Platform::CloudAppOptions options = StartOptions();
    // The earlier installation is looked up with the Android key and the old live database on
    // whichever platform this runs; the other options are those of the running edition.
    options.ApiKey = ZPH_Environment::Instance().AndroidAPIKey;
    options.DatabaseUrl = ZPH_Environment::Instance().DatabaseOldUrlLive;
    Platform::CloudApp* earlierApp = Platform::Services::Get().cloud->CreateEarlierApp(options);
    Platform::Auth* auth = earlierApp ? earlierApp->GetAuth() : nullptr;
    if (!auth || auth->CurrentUser().value_or(FirebaseUser{}).UserId.empty())
        return false;
    Debug::LogVerb("Find Old User Info Success");
    // From here CurrentUser answers from the earlier app, while m_app and m_database stay as they
    // are. Nothing is bound yet; that takes a call to CheckUserInfo.
    m_auth = auth;
    return true;
}
