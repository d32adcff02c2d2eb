// The read-only files that ship with the game, found beside the running program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Host::Assets {

// The folder that holds assets/ and templates/.
const std::filesystem::path& ShareDir();

// The file or folder at a path below assets/, such as "Cards/card_0.svg".
std::filesystem::path Path(std::string_view relative);

// The address of that file, for a browser.
std::string FileUrl(std::string_view relative);

// The contents of that file; nothing when it cannot be read.
std::optional<std::string> ReadText(std::string_view relative);

} // namespace Host::Assets
