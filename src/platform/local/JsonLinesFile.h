// A report file of one JSON object a line. When it grows too large it becomes NAME.old and a new one is begun.
#pragma once

#include <boost/json/object.hpp>

#include <filesystem>

namespace Platform {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kSizeLimit = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path path) : m_path(std::move(path)) {}

    // A line that the disk refuses is lost: no report is worth disturbing the game for.
    void Append(const boost::json::object& line) const;

private:
    std::filesystem::path m_path;
};

} // namespace Platform
