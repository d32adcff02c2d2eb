// The notices that name an amount: go or stop, a bbuck and a completed mission.
#pragma once

#include "Game/InGame/notices/NotiPopupBase.h"
#include "engine/Protocol.h"
#include "framework/util/TMPText_Tag.h"

#include <QColor>

// The player's go-or-stop question.
class GostopPopup : public NotiPopupBase {
    Q_OBJECT
    LABEL(desc)
    LABEL(goText)
    BINDING(Vosk::TMPExtention::TMPText_Tag*, descTag)
    BINDING(Vosk::TMPExtention::TMPText_Tag*, goTextTag)
    BINDING(QQuickItem*, allinNoti)

public:
    void SetPopup(std::int64_t stopMoney, std::int64_t goCount, bool isAllin);
    Q_INVOKABLE void OnGostopPopup(bool go);
};

// The opponent is deciding on go or stop.
class GostopWaitPopup : public NotiPopupBase {
    Q_OBJECT
    LABEL(desc)
    BINDING(Vosk::TMPExtention::TMPText_Tag*, descTag)

public:
    void SetPopup(std::int64_t stopMoney);
};

// A bbuck that moved money. The third one ends the game.
class BBuckPopup : public NotiPopupBase {
    Q_OBJECT
    LABEL(titleText)
    BINDING(Vosk::TMPExtention::TMPText_Tag*, titleTextTag)
    LABEL(moneyText)
    BINDING(QColor, myMoneyColor)
    BINDING(QColor, otherMoneyColor)
    BINDING(QQuickItem*, bbuck3GameEndObj)

public:
    void SetPopup(Gostop::USER_PHASE user, int bbuckCount, std::int64_t bbuckMoney);

private:
    void SetTitle(bool isMine, int bbuckCount);
};

class MissionSuccessPopup : public NotiPopupBase {
    Q_OBJECT
    LABEL(title)
    LABEL(body)
    // Its first tag holds the player's gain, its second the player's loss.
    BINDING(Vosk::TMPExtention::TMPText_Tag*, bodyTag)

public:
    void SetPopup(Gostop::USER_PHASE user, std::int64_t money);
};
