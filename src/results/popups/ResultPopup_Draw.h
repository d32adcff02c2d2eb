// The popup of a game that nobody won.
#pragma once

#include "results/popups/ResultPopup.h"

class ResultPopup_Draw : public ResultPopup<bool> {
    Q_OBJECT
    LABEL(moneyPerpoint)

public:
    Host::Task<bool> Open() override;
    Q_INVOKABLE void OnNext() { SetResult(true); }
};
