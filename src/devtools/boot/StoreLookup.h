// Asks the iOS store's public lookup service which version of the app it offers.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace StoreLookup {

// Where to ask about this edition. The service is on the host of the edition's store page.
std::string Address();

// Reports the version, or else what went wrong; once, unless the owner is gone by then.
void GetJsonText(const std::string& url, QObject* owner, std::function<void(bool success, const std::string&)> result);

} // namespace StoreLookup
