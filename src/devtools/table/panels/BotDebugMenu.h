// The opponent's panel. One view sets its level, skill and deal; the other shows its cards and how it was set up.
#pragma once

#include "engine/Json.h"
#include "host/ui/Button.h"

class BotDebugMenu : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, rootSettingInfo)
    LABEL(level)
    LABEL(strategy)
    LABEL(normalTanIndex)
    LABEL(lowTanIndex)
    BINDING(Host::Button*, applyButton)

    BINDING(QQuickItem*, rootBotInfo)
    // The information view's details, below the opponent's hand.
    BINDING(QQuickItem*, botInfoDetails)
    LABEL(tanType)
    LABEL(botInfoValue)
    LABEL(botInfoStrategy)
    LABEL(botInfoTan)
    // The numbers of the cards in the opponent's hand, and of the one that it played last, if any.
    SHOWN(QList<int>, otherCardList)
    SHOWN(QList<int>, selectCard)

public:
    // Opens the settings view.
    void Open();
    // Opens the panel with or without the information view, unfolded.
    void OpenDebug(bool active);
    Q_INVOKABLE void Close() { setVisible(false); }

private:
    void OnCreate() override;

    void Apply();
    void ShowBotInfo();
    void ShowOpponent();
    void ShowDeal();
    void SetOtherCard();
    void SetSelectCard(const Gostop::JsonDictionary& turn);
};
