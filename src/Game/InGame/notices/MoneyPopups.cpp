/*
 * Words the notices that name an amount, as seen from the MY side. Gain and Loss put the sign
 * before the money, and Fill sets it in a text tag and returns the string for the label. Only
 * GostopPopup sends an answer, and it closes first.
 */
#include "Game/InGame/notices/MoneyPopups.h"

#include "Game/InGame/bridge/AnsLogic.h"
#include "framework/log/Debug.h"
#include "framework/util/MoneyString.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(GostopPopup);
REGISTER_COMPONENT(GostopWaitPopup);
REGISTER_COMPONENT(BBuckPopup);
REGISTER_COMPONENT(MissionSuccessPopup);

namespace {

struct BbuckTitle {
    std::string_view word;
    std::string_view mine;
    std::string_view others;
};

// Row n - 1 belongs to the nth bbuck. The braces take the word after the title tag has marked it
// up.
constexpr BbuckTitle kBbuckTitles[] = {
    {"첫 뻑", "{}이네요~", "{}입니다."},
    {"연뻑", "앗! {}이네요.", "{}했습니다."},
    {"삼연뻑", "{}했습니다.", "{}입니다."},
};
// The row count doubles as the number of the last bbuck, so a new row moves both the range check
// and the game-end mark.
constexpr int kLastBbuck = std::ssize(kBbuckTitles);

std::string Gain(std::int64_t money) {
    return "+" + Vosk::Utill::MoneyString::getDivMoneyString(money);
}

std::string Loss(std::int64_t money) {
    return "-" + Vosk::Utill::MoneyString::getDivMoneyString(money);
}

// Sets the first entry only, so the tag needs at least one; further entries must be set before the
// call.
std::string Fill(Vosk::TMPExtention::TMPText_Tag* text, std::string value) {
    text->TagSetList.at(0).InputValue = std::move(value);
    return text->MakeTagString();
}

} // namespace

void GostopPopup::SetPopup(std::int64_t stopMoney, std::int64_t goCount, bool isAllin) {
    m_desc.SetText(Fill(m_descTag, Gain(stopMoney)));
    m_goText.SetText(Fill(m_goTextTag, std::to_string(goCount)));
    m_allinNoti->setVisible(isAllin);
}

void GostopPopup::OnGostopPopup(bool go) {
    Close();
    AnsLogic::AnsRaceGostop(go, USER_PHASE::MY);
}

void GostopWaitPopup::SetPopup(std::int64_t stopMoney) {
    m_desc.SetText(Fill(m_descTag, Loss(stopMoney)));
}

void BBuckPopup::SetPopup(USER_PHASE user, int bbuckCount, std::int64_t bbuckMoney) {
    const bool isMine = user == USER_PHASE::MY;
    SetTitle(isMine, bbuckCount);
    m_moneyText.SetText(isMine ? Gain(bbuckMoney) + " 획득!" : Loss(bbuckMoney) + " 뺏김!");
    m_moneyText.SetColor(isMine ? m_myMoneyColor : m_otherMoneyColor);
    m_bbuck3GameEndObj->setVisible(bbuckCount == kLastBbuck);
}

void BBuckPopup::SetTitle(bool isMine, int bbuckCount) {
    // A count of 0 or 4 is logged and leaves the title as it was; the caller still sets the money.
    if (bbuckCount < 1 || bbuckCount > kLastBbuck) {
        Debug::LogError("뻑 카운트 초과 {}", bbuckCount);
        return;
    }
    const auto& [word, mine, others] = kBbuckTitles[bbuckCount - 1];
    // The pattern is picked at run time, hence fmt::runtime. A count of 2 on the MY side gives "앗!
    // 연뻑이네요.", with the tag's markup around 연뻑.
    m_titleText.SetText(fmt::format(fmt::runtime(isMine ? mine : others), Fill(m_titleTextTag, std::string(word))));
}

void MissionSuccessPopup::SetPopup(USER_PHASE user, std::int64_t money) {
    const bool isMine = user == USER_PHASE::MY;
    m_title.SetText(isMine ? "미션 성공!" : "상대방 미션 성공");
    // The second entry goes in before Fill sets the first and builds the string from both. The
    // side that does not apply is blanked, so no amount from an earlier notice stays.
    m_bodyTag->TagSetList.at(1).InputValue = isMine ? "" : Loss(money);
    m_body.SetText(Fill(m_bodyTag, isMine ? Gain(money) : ""));
}
