// The medals that praise or mourn a game. Each shows only what it is given.
#pragma once

#include "host/scene/Component.h"

class ResultBadge_Base : public Host::Component {
    Q_OBJECT
};

// A badge that is all words.
class ResultBadge_Text : public ResultBadge_Base {
    Q_OBJECT
    LABEL(text)

public:
    void SetText(std::string_view text) { m_text.SetText(text); }
};

using ResultBadge_BestScore = ResultBadge_Text;
using ResultBadge_SuperWin = ResultBadge_Text;
using ResultBadge_BestLose = ResultBadge_Text;
using ResultBadge_SuperLose = ResultBadge_Text;

class ResultBadge_WinningStreak : public ResultBadge_Base {
    Q_OBJECT
    LABEL(number)

public:
    void SetNumber(int number);
};

class ResultBadge_LosingStreak : public ResultBadge_Base {
    Q_OBJECT
    LABEL(number)

public:
    void SetNumber(int number);
};
