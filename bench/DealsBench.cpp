// What reading the shipped deals adds to the boot. The boot reads them once, so this does too.
#include "Game/Bot/BalanceTan.h"

#include <ctime>

int main() {
    const std::clock_t start = std::clock();
    const auto lists = TanScriptableData::Load("Tan/TanScriptableData").value().ReadLists().value();
    fmt::print("deal_lists_load_ms: {:.1f}\n", 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}
