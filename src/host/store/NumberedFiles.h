// One file's contents kept whole in several places. Each save writes every copy in one step with the number of that
// save, so that the newest copy is known where file times cannot be trusted, and the loss of any copy leaves the
// others.
#pragma once

#include <QFileDevice>
#include <QString>

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Host {

class NumberedFiles {
public:
    // A copy as it was read.
    struct Copy {
        std::size_t place = 0;       // Among the paths.
        std::int64_t save = 0;       // None in a file of an earlier build, which counts as the oldest.
        boost::json::object entries; // Without the number.
    };

    // Reads every copy. One that cannot be read is set aside under another name, as is a file that stands where its
    // folder belongs; one that cannot be moved either is never overwritten.
    NumberedFiles(std::vector<QString> paths, std::string numberKey, QFileDevice::Permissions permissions = {});

    // The copies that read, the newest first; of copies as new, the one of the earlier path.
    const std::vector<Copy>& Copies() const { return m_copies; }
    // Whether some path holds no copy that reads, which the next save then writes.
    bool LacksACopy() const { return m_copies.size() < m_paths.size(); }
    // Whether a copy proved unreadable since the last call.
    bool TakeDamage() { return std::exchange(m_isDamaged, false); }
    // For a copy whose entries proved to be of another shape than its reader's.
    void SetAside(const Copy& copy);

    // Writes the entries to every path with the next save's number, each whole or not at all. Gives how many of
    // them hold it now; a failure is logged.
    std::size_t Save(const boost::json::object& entries);

private:
    struct Path {
        QString path;
        // An unreadable file still lies there, and must not be overwritten.
        bool isBlocked = false;
    };

    std::optional<boost::json::object> Read(Path& path);
    // Moves a damaged file out of the way; false while it cannot be moved.
    bool MoveAside(Path& path);
    bool Write(const Path& path, const std::string& text) const;

    std::vector<Path> m_paths;
    std::string m_numberKey;
    QFileDevice::Permissions m_permissions;
    std::vector<Copy> m_copies;
    std::int64_t m_save = 0;
    bool m_isDamaged = false;
};

} // namespace Host
