// What the phone's app store offers inside the game: updates and reviews. Failures come as codes and are never thrown.
#pragma once

#include "host/Task.h"

#include <boost/describe/enum.hpp>

namespace Platform {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
BOOST_DESCRIBE_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable,
                    DeveloperTriggeredUpdateInProgress)

enum class UpdateStatus { Downloaded = 3, Failed, Canceled };
BOOST_DESCRIBE_ENUM(UpdateStatus, Downloaded, Failed, Canceled)

enum class UpdateError { NoError, Failed, UserCanceled = 10 };
BOOST_DESCRIBE_ENUM(UpdateError, NoError, Failed, UserCanceled)

enum class UpdateKind {
    Flexible,  // Downloads while play goes on.
    Immediate, // Holds the screen until it is done.
};

struct UpdateInfo {
    UpdateError error = UpdateError::NoError;
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
};

struct UpdateOutcome {
    UpdateStatus status;
    UpdateError error;
};

class StoreUpdates {
public:
    virtual ~StoreUpdates() = default;

    virtual Host::Task<UpdateInfo> RequestUpdateInfo() = 0;
    virtual Host::Task<UpdateOutcome> StartUpdate(UpdateInfo info, UpdateKind kind) = 0;
    // Installs what has been downloaded, which ends this run of the app.
    virtual Host::Task<UpdateError> CompleteUpdate() = 0;
    // Whether the store's own screen of one of those waits for the player.
    virtual bool IsAsking() const = 0;
};

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };
BOOST_DESCRIBE_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound)

class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual Host::Task<ReviewError> RequestReviewFlow() = 0;
    // Shows the flow that was requested. The game never learns what the player answered.
    virtual Host::Task<ReviewError> LaunchReviewFlow() = 0;
};

} // namespace Platform
