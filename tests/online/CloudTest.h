// The fixture of the cloud's tests: devices that take turns to run the app against one cloud file.
#pragma once

#include "Game/Data/GameData.h"
#include "online/FirebaseManager.h"
#include "platform/local/cloud/CloudServer.h"
#include "support/AppTest.h"

inline constexpr RecordResult kNothingToDo{FirebaseError::NoError, ResolveConflict::ByPass};
inline constexpr RecordResult kWritten{FirebaseError::NoError, ResolveConflict::UseLocal};
inline constexpr RecordResult kNotWritten{FirebaseError::ServiceError, ResolveConflict::UseLocal};
inline constexpr RecordResult kTakenFromCloud{FirebaseError::NoError, ResolveConflict::UseRemote};
inline constexpr RecordResult kNotRead{FirebaseError::ServiceError, ResolveConflict::ByPass};

void PrintTo(FirebaseError error, std::ostream* out);
void PrintTo(const RecordResult& result, std::ostream* out);

class CloudTest : public AppTest {
protected:
    static constexpr std::int64_t kWinnings = 100;

    CloudTest() { UseFolder(folder.path().toStdString()); }
    void OnStarted() override;

    // Where the cloud file and the devices' data folders lie from the next start on.
    void UseFolder(const std::filesystem::path& root);
    void StartDevice(std::string_view name);
    // Ends the app without letting it save anything more, and starts it again.
    void Crash();
    // The same for a moment in the middle of a call: the next Crash goes back to the disk as it is now.
    void MarkCrashPoint() const;

    static FirebaseManager& Manager() { return *FirebaseManager::Instance(); }
    static RemoteUserInfo& Live() { return GameData::UserInfo(); }
    static void Fault(std::string_view command);

    // The boot's calls: starting the cloud, and all of them up to the table. Without an account the player is a guest.
    FirebaseError Connect();
    FirebaseError Boot(const std::string& account = {});

    static void FinishGame();
    RecordResult Commit() const { return Await(Manager().CommitIfUserInfo("ingame_result_0")); }
    RecordResult Play() const;
    RecordResult Link(const std::string& account);

    // Answers the three conflict dialogs.
    void Choose(ResolveConflict choice) const;

    // Awaits an operation of a device alone, which must never meet the conflict dialog. If it does, the test fails and
    // goes on with the device's record.
    template <class T>
    T AwaitAlone(Host::Task<T> task) const {
        while (driver.WaitUntil([&] { return !task.IsPending() || driver.FindControl("useLocal"); }) &&
               task.IsPending()) {
            ADD_FAILURE() << "A device alone met the conflict dialog";
            Choose(ResolveConflict::UseLocal);
        }
        return task.Result();
    }

    // The server as its operator sees it.
    Platform::CloudServer& Server();
    std::string TokenOf(const std::string& account, std::string_view provider = FirebaseManager::GOOGLE_PROVIDER_ID);
    static std::string Node() { return "users/" + Manager().user.value().UserId; }
    Platform::DataSnapshot InCloud(const std::string& path);
    void PutInCloud(const std::string& path, const boost::json::value& value);
    // Leaves the record at `path` as an earlier build writes it, without its lists of writes and of events.
    void AsAnEarlierBuildWroteIt(const std::string& path) {
        PutInCloud(path + "/deviceWrites", nullptr);
        PutInCloud(path + "/eventIds", nullptr);
    }
    RemoteUserInfo CloudRecord();
    bool AgreesWithCloud() { return Live().CompareTo(CloudRecord()) == RemoteUserInfoCompare::Identical; }

private:
    std::filesystem::path CrashPoint() const { return options.dataDir.string() + "-at-crash"; }

    std::optional<Platform::CloudServer> m_server;
};
