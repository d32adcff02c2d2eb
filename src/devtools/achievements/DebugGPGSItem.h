// One achievement's row: how far the player is from it, and a button that puts them one short of it.
#pragma once

#include "host/ui/Button.h"
#include "online/games/GooglePlayGameService.h"

class DebugGPGSItem : public Host::Component {
    Q_OBJECT
    LABEL(labelKey)
    LABEL(labelValue)
    BINDING(Host::Button*, button)

public:
    // `action` follows each press.
    void Initalize(DebugGPGSInfo info, std::function<void()> action);

private:
    void OnCreate() override;

    void UpdateItem() const;
    std::int64_t GetUserValue() const;
    void SetUserValue(std::int64_t value) const;
    Host::Task<> OnClick();

    DebugGPGSInfo m_info{};
    std::function<void()> m_action;
};
