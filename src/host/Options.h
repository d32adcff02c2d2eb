// How one run of the app was asked to start.
#pragma once

#include <QDateTime>
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Host {

enum class RuntimePlatform { Desktop, Android };

struct Options {
    std::string edition = "Birch";
    RuntimePlatform platform = RuntimePlatform::Desktop;
    bool isRelease = true;
    std::filesystem::path dataDir;
    std::filesystem::path cloudFile; // Empty: inside the data folder.
    // Where a desktop keeps the pictures that the player shares. Empty: inside the data folder.
    std::filesystem::path picturesDir;

    // No display and no audio device, and time moves only when the clock is stepped.
    bool offscreen = false;
    std::optional<QDateTime> startTime; // Of the virtual clock.
    std::optional<std::uint32_t> seed;
    std::optional<QSize> windowSize;
};

} // namespace Host
