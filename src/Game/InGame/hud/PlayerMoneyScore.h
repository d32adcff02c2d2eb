// One player's money, running score and marks for go, bbuck and shake.
#pragma once

#include "framework/util/TMPText_Tag.h"
#include "host/ui/Animator.h"
#include "host/ui/Picture.h"

#include <cstdint>

// Holds the labels and pictures for one player, together with the state that each mark needs to
// notice a rise. The setters for go, bbuck and shake differ only in the Mark and picture they pass
// to Show.
class PlayerMoneyScore : public Host::Component {
    Q_OBJECT
    LABEL(money)
    LABEL(scoreText)
    BINDING(Vosk::TMPExtention::TMPText_Tag*, scoreTextTag)
    BINDING(Host::Animator*, effectAnimator)
    BINDING(Host::Picture*, go)
    BINDING(Host::Picture*, bbuck)
    BINDING(Host::Picture*, shake)
    LABEL(debugScore)
    LABEL(debugUserRaceData)

public:
    // A negative amount shows nothing.
    void SetMoney(std::int64_t money);
    void SetScore(std::int64_t score);

    // A mark flashes when its count rises.
    void SetGo(std::int64_t count) { Show(m_goMark, m_go, count); }
    void SetBbuck(std::int64_t count) { Show(m_bbuckMark, m_bbuck, count); }
    void SetShake(std::int64_t count) { Show(m_shakeMark, m_shake, count); }

    void Clear();

    void SetDebugScore(std::string_view text) { m_debugScore.SetText(text); }
    void SetDebugUserRaceData(std::string_view text) { m_debugUserRaceData.SetText(text); }
    void SetDebugEnable(bool enable);

private:
    // The sprite and trigger names are views, so they must refer to text that outlives the mark,
    // as the literals below do.
    struct Mark {
        std::string_view sprite;
        std::string_view trigger;
        // Higher counts are drawn as this one and do not flash again.
        std::int64_t cap;
        // The count last drawn, after the cap. It follows falls as well, so going from 2 to 1 and
        // back to 2 flashes on the return.
        std::int64_t shown = 0;
    };

    void OnStart() override;
    void Show(Mark& mark, Host::Picture* image, std::int64_t count);

    Mark m_goMark{"go", "Go", 9};
    Mark m_bbuckMark{"bbuck", "Bbuck", 3};
    Mark m_shakeMark{"shake", "Shake", 5};
};
