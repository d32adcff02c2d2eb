// How a reconciliation of the live player record with its cloud copy turned out.
#pragma once

#include "online/FirebaseError.h"

#include <boost/describe/enum.hpp>

enum class ResolveConflict {
    ByPass,    // There was nothing to do.
    UseLocal,  // The device's record won, and is written to the cloud.
    UseRemote, // The cloud's record won, and has replaced the live one.
};
BOOST_DESCRIBE_ENUM(ResolveConflict, ByPass, UseLocal, UseRemote)

struct RecordResult {
    FirebaseError error = FirebaseError::NoError;
    ResolveConflict resolve = ResolveConflict::ByPass;

    bool operator==(const RecordResult&) const = default;
};
