// Offers a bankrupt player a new purse. Its task gives true for the one that an ad pays for, false for the free one.
#pragma once

#include "results/popups/ResultPopup.h"

class ResultPopup_Revive : public ResultPopup<bool> {
    Q_OBJECT
    LABEL(videoMoney)
    LABEL(normalMoney)
    LABEL(description)
    BINDING(QQuickItem*, buttonNormal)
    BINDING(QQuickItem*, buttonAd)
    BINDING(QQuickItem*, buttonBirchOnly)

public:
    Host::Task<bool> Open() override;
    void Close() override;

    Q_INVOKABLE void OnRevive() { Revive(false); }
    Q_INVOKABLE void OnVideo();

private:
    void Revive(bool byAd);
};
