// A small JSON file in which the device keeps what a local service must know after a restart.
#pragma once

#include "platform/Troubles.h"

#include <boost/json/object.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

class DeviceFile {
public:
    // The device starts without the contents of a file that it cannot use. A damaged one is set aside, as is a file
    // where its folder belongs, and one that will not open is never overwritten. The player is told of each, unless
    // the owner, who knows what was lost, tells it.
    explicit DeviceFile(std::filesystem::path path, std::optional<Trouble> ifDamaged = Trouble::DataSetAside);

    const boost::json::value* Find(std::string_view key) const { return m_entries.if_contains(key); }

    // A change reaches the disk whole or not at all. If the disk refuses it, it still holds for this run.
    void Set(std::string_view key, const boost::json::value& value);
    void Remove(std::string_view key);
    // Every entry at once, in one whole write.
    void Assign(boost::json::object entries);
    // For contents that proved to be of another shape than the reader's.
    void SetAside();
    // Whether the disk has every change.
    bool IsSaved() const { return m_isSaved; }
    // Whether the file held something that this run cannot read.
    bool IsUnreadable() const { return m_isUnread || m_isDamaged; }

private:
    bool Save() const;
    void TellDamage() const;

    std::filesystem::path m_path;
    std::optional<Trouble> m_ifDamaged;
    boost::json::object m_entries;
    bool m_isSaved = true;
    bool m_isUnread = false;
    bool m_isDamaged = false;
};

} // namespace Platform
