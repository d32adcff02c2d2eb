/*
 * Writes one side's level, strategy and score into rich-text labels, with the side's tag in the
 * plate's own colour.
 */
#include "devtools/simulator/BotDebugInfo.h"

REGISTER_COMPONENT(BotDebugInfo);

void BotDebugInfo::DebugInfo(Gostop::USER_PHASE type, const BotInfo& botInfo) const {
    m_debuInfo.SetText(
        fmt::format("<color={0}>[{1}]:</color> <color=black> Lv:{2}</color>", Color(), type, botInfo.GetAiLevel()));
    // The percentage is printed as it stands and not scaled: 12.5 shows as 12.500%.
    m_debugStrategy.SetText(fmt::format("<전략 확률>{0:.3f}%\n<color={1}>{2}</color>", botInfo.GetStrategyPercent(),
                                        Color(), botInfo.GetDebugStrategy()));
}

void BotDebugInfo::DebugScore(Gostop::USER_PHASE type, std::int64_t go, int score) const {
    m_debugScore.SetText(
        fmt::format("<color={0}>[{1}]:</color> <color=black> {2}고 ({3})점</color>", Color(), type, go, score));
}
