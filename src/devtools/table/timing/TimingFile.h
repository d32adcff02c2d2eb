// Keeps tuned card timings in the data folder, in the form of assets/CardAnimationConstList.json.
#pragma once

#include <filesystem>

class DealerAnimationController;

namespace TimingFile {

std::filesystem::path Path();

// Throws when the file cannot be written, and then the old one stays.
void Save(const DealerAnimationController& table);
// Does nothing without a file. Throws on a value that cannot be read, and then every record is as it was.
void Load(const DealerAnimationController& table);

} // namespace TimingFile
