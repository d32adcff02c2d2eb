// Writes a whole record to its cloud node, one at a time. A write counts only once it is seen coming back.
#pragma once

#include "online/FirebaseError.h"
#include "platform/Database.h"

#include <cstdint>
#include <stdexcept>
#include <string>

class RemoteUserInfo;

// Which commit wrote a copy of the record. A missing node has the version zero, unlike a node that lacks the fields.
struct RecordVersion {
    static RecordVersion Of(const RemoteUserInfo& record);
    static RecordVersion Of(const Platform::DataSnapshot& node);

    bool operator==(const RecordVersion&) const = default;
    bool IsOfMissingNode() const { return !isOfNode; }
    // For the log.
    std::string ToString() const;

    std::int64_t counter = 0;
    std::int64_t timestamp = 0;
    bool isOfNode = false;
};

// A commit asked for while another is still running: a matter of timing, never of the record.
class CommitRunning : public std::logic_error {
public:
    CommitRunning() : logic_error("Under commiting userinfo") {}
};

class UserInfoCommitter : public Host::TaskOwner {
public:
    UserInfoCommitter(Platform::Database& database, std::string path) : m_database(database), m_path(std::move(path)) {}

    bool isActive() const { return m_listening != nullptr; }

    // Writes only if the node still has the version `replacing` (the version zero: only while the node is missing),
    // and gives Conflict otherwise. ServiceError means that the write failed or was not confirmed in time; it may then
    // still arrive. Throws while another is under way.
    Host::Task<FirebaseError> CommitForce(const RemoteUserInfo& record, RecordVersion replacing);
    // Whether the last write is known never to arrive: the node had another version, or it never left the device.
    bool IsLastWriteLost() const { return m_isLastWriteLost; }

private:
    // How a write ended, as far as the device can tell.
    enum class Outcome {
        Confirmed,
        Replaced,    // The node had another version, so nothing was written.
        NotSent,     // Refused before it left the device, as offline.
        Failed,      // Failed after it was sent: it may have arrived all the same.
        Unconfirmed, // Not seen coming back in time.
    };
    using Verdict = Host::TaskSource<Outcome>;

    Host::Task<FirebaseError> Run(boost::json::value record, RecordVersion replacing);
    Host::Task<> Write(boost::json::value record, RecordVersion replacing, Verdict verdict);
    static void OnCommitForce(const Verdict& verdict, RecordVersion written, const Platform::ValueChange& change);

    Platform::Database& m_database;
    std::string m_path;
    Platform::Database::Subscription m_listening;
    bool m_isLastWriteLost = false;
};
