// A control of the settings menu that stands for one stored value.
#pragma once

class ISetting {
public:
    // Shows the stored value, without sound or animation.
    virtual void Load() = 0;
    // Stores the shown value and applies it.
    virtual void Save() = 0;

protected:
    ~ISetting() = default;
};
