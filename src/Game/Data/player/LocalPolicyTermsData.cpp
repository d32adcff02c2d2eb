/*
 * Keeps two consents of the device as flags in UserDefault; the object holds no state of its own,
 * so every instance reads the same values.
 */
#include "Game/Data/player/LocalPolicyTermsData.h"

#include "Game/Data/GameData.h"
#include "framework/store/UserDefault.h"

bool LocalPolicyTermsData::LocalPolicyTerms() const {
    return UserDefault::GetBool(UserDefault::eKEY_BOOL::LOCAL_TERMS);
}

void LocalPolicyTermsData::SetLocalPolicyTerms(bool isAccepted) {
    UserDefault::SetBool(UserDefault::eKEY_BOOL::LOCAL_TERMS, isAccepted);
}

bool LocalPolicyTermsData::LocalPushNotificationEnabled() const {
    return UserDefault::GetBool(UserDefault::eKEY_BOOL::LOCAL_PUSH_NOTIFICATION);
}

void LocalPolicyTermsData::SetLocalPushNotificationEnabled(bool isEnabled) {
    UserDefault::SetBool(UserDefault::eKEY_BOOL::LOCAL_PUSH_NOTIFICATION, isEnabled);
}

void LocalPolicyTermsData::SetAsEmpty() {
    SetLocalPolicyTerms(false);
    SetLocalPushNotificationEnabled(false);
}

void LocalPolicyTermsData::SynchPushNotificationEnabled(bool isEnabled) {
    // A plain assignment, so the listeners of the live record are not told. Nothing is flushed
    // here either, which is left to the caller.
    GameData::UserInfo().pushNotificationEnabled = isEnabled;
    SetLocalPushNotificationEnabled(isEnabled);
}
