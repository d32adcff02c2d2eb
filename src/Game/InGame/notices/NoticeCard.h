// The picture of a card in a notice or a dialog, with its mission mark.
#pragma once

#include "engine/Card.h"
#include "host/scene/Component.h"

class NoticeCard : public Host::Component {
    Q_OBJECT
    SHOWN(int, cardIndex)
    SHOWN(QString, missionSprite)

public:
    // A NONE card hides it.
    void SetCard(const Gostop::Card& card);
};
