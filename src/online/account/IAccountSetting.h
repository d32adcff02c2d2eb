// A control of the settings menu that shows something of the signed-in account.
#pragma once

class IAccountSetting {
public:
    // The menu calls it when it opens and after an account link.
    virtual void Load() = 0;

protected:
    ~IAccountSetting() = default;
};
