// Tells a failure that the game's own data causes, such as a value of another shape, from the service's.
#pragma once

#include <exception>

// Such a failure would come back at every try, where one of the service's may pass.
bool IsOwnDataFailure(const std::exception& failure);
