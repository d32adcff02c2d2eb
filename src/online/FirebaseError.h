// The outcomes of cloud operations.
#pragma once

#include <boost/describe/enum.hpp>

// Players see these numbers in error dialogs, so they never change.
enum class FirebaseError {
    NoError,
    Unknown,
    Conflict,
    ServiceError,
    NetworkError,
    CancelByUser,
    CredentialAlreadyInUser,
    InvalidEmail,
    InvalidPassword,
    InvalidUserData,
    ExistEmail,
    FirebaseException,
};
BOOST_DESCRIBE_ENUM(FirebaseError, NoError, Unknown, Conflict, ServiceError, NetworkError, CancelByUser,
                    CredentialAlreadyInUser, InvalidEmail, InvalidPassword, InvalidUserData, ExistEmail,
                    FirebaseException)
