// The popup of a game that nobody won. It shows what the draw makes of the next game's score.
#pragma once

#include "host/ui/Picture.h"
#include "results/popups/ResultPopup.h"

class ResultPopup_Draw : public ResultPopup<bool> {
    Q_OBJECT
    LABEL(moneyPerpoint)
    // The next game's multiplier, shown only when there is one.
    BINDING(QQuickItem*, nextMultiple)
    BINDING(Host::Picture*, nextMultipleImage)

public:
    Host::Task<bool> Open() override;
    Q_INVOKABLE void OnNext() { SetResult(true); }

private:
    void ShowNextMultiple();
};
