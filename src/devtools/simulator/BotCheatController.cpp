/*
 * Turns what is typed and picked on the panel into a BotRun, hands it to the board and starts it.
 * OnCreate fills in the defaults, and ClickFullAutoPlay leads to SetAutoPlay, which reads the
 * inputs afresh at each press. Typed text that is no number falls back to a default instead of
 * stopping the run.
 */
#include "devtools/simulator/BotCheatController.h"

#include "Game/Bot/BotPanDefine.h"
#include "devtools/simulator/BotScene.h"
#include "engine/ParseNumber.h"
#include "framework/log/Debug.h"

using Gostop::ParseNumber;

REGISTER_COMPONENT(BotCheatController);

namespace {

BotInfo GetBotInfo(const Host::Label& level, const Host::Label& percent) {
    return {ParseNumber<int>(level.Text()).value_or(0), ParseNumber<float>(percent.Text()).value_or(0)};
}

void Fill(Dropdown& dropdown, const std::vector<std::string>& options) {
    dropdown.ClearOptions();
    dropdown.AddOptions(options);
}

} // namespace

void BotCheatController::OnCreate() {
    for (const Host::Label& input : {m_myLevel, m_otherlevel, m_loopCount})
        input.SetText("1");
    Fill(*m_handDelayDropdown, {"0.5", "2", "2.5", "3", "3.5", "4"});
    Fill(*m_cardDelayDropdown, {"0.1", "0.3", "0.5", "1", "2"});
}

void BotCheatController::ClickFullAutoPlay() {
    Debug::LogVerb("[Bot] :: {0}", BOT_AUTO_TYPE::FULL_AUTO);
    SetAutoPlay();
}

void BotCheatController::ClickConsolePlay() {
    Debug::LogVerb("[Bot] :: ConsolePlay");
}

void BotCheatController::SetAutoPlay() {
    // An unreadable loop count gives 0, which BotRun raises to 1.
    BotRun run(GetBotInfo(m_myLevel, m_myStrategy), GetBotInfo(m_otherlevel, m_otherStrategy),
               ParseNumber<int>(m_loopCount.Text()).value_or(0));
    // Relies on the options from OnCreate being plain numbers: text that does not parse would make
    // value() throw.
    run.playActionDelay = ParseNumber<float>(m_handDelayDropdown->SelectedText()).value();
    run.cardActionDelay = ParseNumber<float>(m_cardDelayDropdown->SelectedText()).value();
    BotPanDefine::Instance().constSeedValue = ParseNumber<int>(m_seed.Text()).value_or(-1);
    // The run has to be in place first, because UpdatePlay reads it at once.
    BotScene::Instance()->Pan().SetRun(std::move(run));
    BotScene::Instance()->UpdatePlay();
}
