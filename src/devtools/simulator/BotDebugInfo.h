// One side's plate on the simulator's overlay: its level, its strategies and its score.
#pragma once

#include "Game/Bot/BotInfo.h"
#include "host/scene/Component.h"

class BotDebugInfo : public Host::Component {
    Q_OBJECT
    // As the text tags name it.
    BINDING(QString, color)
    LABEL(debuInfo)
    LABEL(debugStrategy)
    LABEL(debugScore)

public:
    std::string Color() const { return m_color.toStdString(); }

    void DebugInfo(Gostop::USER_PHASE type, const BotInfo& botInfo) const;
    void DebugScore(Gostop::USER_PHASE type, std::int64_t go, int score) const;
};
