// The address of the help page, which tells the page who asks, from what device and about which app.
#pragma once

#include <string>

namespace CustomerService {

struct Visitor {
    std::string osVersion;
    std::string deviceName;
    std::string userId;
};

Visitor ThisDevice();
std::string Address(const Visitor& visitor);

} // namespace CustomerService
