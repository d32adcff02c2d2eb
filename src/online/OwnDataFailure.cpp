/*
 * Sorts a failure by its dynamic type alone; its message plays no part.
 */
#include "online/OwnDataFailure.h"

#include "engine/Json.h"
#include "online/record/UserInfoCommitter.h"

#include <optional>
#include <stdexcept>

bool IsOwnDataFailure(const std::exception& failure) {
    // Tested first, so this type yields false even where it would match one below.
    if (dynamic_cast<const CommitRunning*>(&failure))
        return false;
    return dynamic_cast<const Gostop::JsonError*>(&failure) || dynamic_cast<const std::logic_error*>(&failure) ||
           dynamic_cast<const std::bad_optional_access*>(&failure);
}
