/*
 * Appends each object as a line, moving a full file aside first.
 */
#include "platform/local/JsonLinesFile.h"

#include <boost/json/serialize.hpp>

#include <fstream>

namespace Platform {

void JsonLinesFile::Append(const boost::json::object& line) const {
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    // A missing file sets the error and is not renamed. The rename replaces an earlier .old file,
    // so older lines are then gone.
    if (const auto size = std::filesystem::file_size(m_path, error); !error && size >= kSizeLimit)
        std::filesystem::rename(m_path, m_path.string() + ".old", error);
    std::ofstream(m_path, std::ios::app) << line << '\n';
}

} // namespace Platform
