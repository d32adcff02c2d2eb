// A small JSON file in which the device keeps what a local service must know after a restart.
#pragma once

#include <boost/json/object.hpp>

#include <filesystem>
#include <string_view>

namespace Platform {

class DeviceFile {
public:
    // A damaged file is set aside, and the device starts without its contents.
    explicit DeviceFile(std::filesystem::path path);

    const boost::json::value* Find(std::string_view key) const { return m_entries.if_contains(key); }

    // A change reaches the disk whole or not at all. If the disk refuses it, it still holds for this run.
    void Set(std::string_view key, const boost::json::value& value);
    void Remove(std::string_view key);

private:
    void Save() const;

    std::filesystem::path m_path;
    boost::json::object m_entries;
};

} // namespace Platform
