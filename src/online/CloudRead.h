// Reading the cloud database without ever waiting for long.
#pragma once

#include "platform/Database.h"

// How long the cloud gets to answer a read or to confirm a write.
inline constexpr double kCloudPatienceSeconds = 5;

// Throws what the read threw, or a ServiceError when no answer comes in time.
Host::Task<Platform::DataSnapshot> ReadCloud(Platform::Database* database, std::string path);

// The same for callers that live on without an answer: a failure is logged and gives none.
Host::Task<std::optional<Platform::DataSnapshot>> TryReadCloud(Platform::Database* database, std::string path);
