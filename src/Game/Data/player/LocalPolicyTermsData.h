// The consents given on this device, whoever is signed in. They seed a new player record. No setter flushes the store.
#pragma once

class LocalPolicyTermsData {
public:
    bool LocalPolicyTerms() const;
    void SetLocalPolicyTerms(bool isAccepted);

    bool LocalPushNotificationEnabled() const;
    void SetLocalPushNotificationEnabled(bool isEnabled);

    // Withdraws both.
    void SetAsEmpty();
    // Sets the push consent here and in the live player record.
    void SynchPushNotificationEnabled(bool isEnabled);
};
