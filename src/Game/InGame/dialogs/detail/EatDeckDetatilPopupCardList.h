// One player's four capture piles with their counts, points and marks, as they were when it was filled.
#pragma once

#include "engine/Card.h"
#include "engine/Score.h"
#include "host/scene/Component.h"

class EatDeckDetatilPopupPile : public Host::Component {
    Q_OBJECT
    // Each is a map of `cardIndex` and `mission`.
    SHOWN(QVariantList, cards)
    // Double and triple junk count as two and three.
    SHOWN(int, cardCount)
    SHOWN(QString, scoreText)
    SHOWN(bool, bak)

public:
    struct Points {
        std::string_view name; // Empty for points that need no breakdown.
        int value;
    };

    void Fill(const std::vector<Gostop::Card>& cards, const std::vector<Points>& points, bool bak);
};

class EatDeckDetatilPopupCardList : public Host::Component {
    Q_OBJECT
    BINDING(EatDeckDetatilPopupPile*, capPile)
    BINDING(EatDeckDetatilPopupPile*, tenPile)
    BINDING(EatDeckDetatilPopupPile*, teePile)
    BINDING(EatDeckDetatilPopupPile*, peePile)
    SHOWN(bool, tenDouble)
    // The September animal has been fixed as an animal.
    SHOWN(bool, gukjinFix)

public:
    void SetUI(Gostop::USER_PHASE player);
    void Clear();
};
