// One variant of the win popup's offer for the next game. A variant that sells nothing binds none of the optional
// parts.
#pragma once

#include "host/ui/Picture.h"

class ResultPopupMultipleButton : public Host::Component {
    Q_OBJECT
    SETTING(QQuickItem*, nextGameMulCost, nullptr)
    BINDING_LIST(Host::Picture, multipleSprite)
    SETTING(QQuickItem*, buttonAd, nullptr)
    SETTING(QQuickItem*, freeCount, nullptr)
    SETTING(QQuickItem*, multipleFreeCountText, nullptr)

public:
    void SetActive(bool active) { setVisible(active); }
    void SetActiveAd(bool active);

    void UpdateSprite(const Host::Sprite& sprite);
    void UpdateNextGameMulCost(bool red, std::int64_t cost);
    // While a free use is left, the price reads "무료".
    void UpdateFreeText(int max, int used);

private:
    void SetGameMulCost(std::string_view text);
};
