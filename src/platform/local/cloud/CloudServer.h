// The local cloud's server: accounts and documents on one file.
#pragma once

#include "platform/local/cloud/DocumentServer.h"

namespace Platform {

struct CloudServer {
    explicit CloudServer(std::filesystem::path path) : file(std::move(path)) {}

    CloudFile file;
    AccountServer accounts{file};
    DocumentServer documents{file, accounts};
};

} // namespace Platform
