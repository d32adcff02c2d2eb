// A form that opens the result screens with a made-up result, in the result layer's test mode.
#pragma once

#include "devtools/bridge/DebugMenuMono.h"
#include "devtools/controls/Dropdown.h"
#include "devtools/controls/InputField.h"
#include "engine/Json.h"
#include "engine/Protocol.h"
#include "framework/widgets/Toggle.h"

class ResultPopup_Debug : public Vosk::DebugMenuMono {
    Q_OBJECT
    BINDING(QQuickItem*, root)
    BINDING(Dropdown*, gameTypeDropDown)
    BINDING(InputField*, winScoreInputField)
    BINDING(InputField*, gameStreakInputField)
    BINDING(InputField*, goCountInputField)
    BINDING(InputField*, bestWinScoreInputField)
    BINDING(InputField*, bestWinningSteakInputField)
    BINDING(InputField*, bestLoseMoneyInputField)
    BINDING(InputField*, todayLoseMoneyInputField)
    BINDING(InputField*, modifyMoneyInputField)
    BINDING(InputField*, nextMultipleInputField)
    BINDING(Toggle*, isAllInToggle)
    BINDING(Toggle*, gobakToggle)
    BINDING(Toggle*, isFirstWinToggle)
    BINDING(Host::Button*, runButton)

public:
    Buttons GetMethodEnumerator() override;

    void Show();
    void Run();

    // The room's record with another count of raised stakes.
    static Gostop::JsonDictionary GetRoomData(int nextMultiple);

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<std::pair<InputField*, int*>> Numbers();
    Gostop::JsonDictionary MakeResult() const;
    void ApplyStatistics() const;

    // The last number that each field held.
    int m_winScore = 0;
    int m_gameStreak = 0;
    int m_bestScore = 0;
    int m_bestWinngStreak = 0;
    int m_modifyMoney = 0;
    int m_bestLoseMoney = 0;
    int m_todayLoseMoney = 0;
    int m_goCount = 0;
    int m_nextMultiple = 0;
};
