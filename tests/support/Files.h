// Reads back what the app left on the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Empty when the file cannot be read.
inline std::string ContentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}
