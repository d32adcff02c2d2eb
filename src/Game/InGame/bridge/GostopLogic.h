// The table's rules engine. It runs inside each request or answer, and what it says is only queued there.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "engine/House.h"

#include <optional>

class GostopLogic : public SceneInstance<GostopLogic> {
    Q_OBJECT

public:
    // What is sent before the scene has started is dropped.
    void HouseReq(Gostop::LOGIC_MSG msg, std::string_view json);
    void HouseAns(Gostop::LOGIC_MSG msg, std::string_view json);

private:
    void OnStart() override;

    std::optional<Gostop::House> m_house;
};
