/*
 * Opens the table's notices and questions. Each opener announces itself, fills its popup where
 * there is something to fill, and then opens it. Most return the task of ShowUntilClosed, which
 * tells that the popup is done but not what was answered; only the floor choice brings its answer
 * back, by way of a callback. The cards of a drawn deal are not passed in but looked up in the
 * table's card list. Clear closes all popups and so releases those who wait.
 */
#include "Game/InGame/notices/NotiLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/effects/InGameSound.h"
#include "framework/log/Debug.h"

#include <fmt/ranges.h>

#include <map>

using Gostop::CARD_INDEX;
using Gostop::USER_PHASE;

REGISTER_COMPONENT(NotiLayer);

namespace {

// Every popup opens with a chime and a line in the log.
template <class... Arguments>
void Announce(std::string_view opener, const Arguments&... arguments) {
    InGameSound::Instance()->Play("Choice_Noti_Show");
    // The values follow the opener's name, parted by spaces, as in "OpenGostopPopup 5000 2 false".
    Debug::LogVerb("{} {}", opener, fmt::join(std::forward_as_tuple(arguments...), " "));
}

// Drops the bool of OpenAsync, so a caller goes on in the same way whether the popup closed or a
// later call took it over.
Host::Task<> ShowUntilClosed(NotiPopupBase* popup) {
    co_await popup->OpenAsync();
}

// The notices of a drawn deal show the four cards of a month that a deck was dealt, from the table's copy.
std::optional<BothFourCardPopup::Four> FourOfAMonthIn(Gostop::DECK_INDEX deck) {
    std::map<Gostop::CARD_MONTH, std::vector<CARD_INDEX>> months;
    for (const Gostop::Card& card : GameData::CardData().CardList)
        if (card.DeckIndex == deck)
            months[card.Month()].push_back(card.Index);
    // Looks for a month with exactly four cards, which is also why the copy into the fixed array
    // below fits. The map is ordered, so the lowest such month would be taken.
    const auto four = std::ranges::find(months, 4U, [](const auto& month) { return month.second.size(); });
    if (four == months.end()) {
        // The openers then skip SetPopup but still open the notice, so their callers wait as
        // usual.
        Debug::LogWarn("No four of a month in {0}", deck);
        return std::nullopt;
    }
    BothFourCardPopup::Four cards;
    std::ranges::copy(four->second, cards.begin());
    // The order in the card list does not matter: the four are shown by rising index.
    std::ranges::sort(cards);
    return cards;
}

} // namespace

Host::Task<CARD_INDEX> NotiLayer::OpenAsyncChoiceEatPopup(const Gostop::Card& card1, const Gostop::Card& card2) {
    Announce(__func__, card1.Index, card2.Index);
    // Copies of a source share one state, so the copy in the callback completes the task returned
    // below. Once this function returns, the callback holds the only source, and dropping it ends
    // the waiter. A second question does that too, as its callback replaces the first.
    const Host::TaskSource<CARD_INDEX> choice;
    m_choiceEatPopup->SetPopup(card1, card2, [choice](CARD_INDEX chosen) { choice.Complete(chosen); });
    // Plain Open, since the waiter needs the chosen card and not the news that the popup has
    // closed.
    m_choiceEatPopup->Open(BackKeyType::Wait);
    return choice.GetTask();
}

Host::Task<> NotiLayer::OpenAsyncChoiceEatWaitPopup() {
    Announce(__func__);
    return ShowUntilClosed(m_choiceEatWaitPopup);
}

Host::Task<> NotiLayer::OpenAsyncChoiceFourCardPopup(CARD_INDEX c1, CARD_INDEX c2, CARD_INDEX c3, CARD_INDEX c4) {
    Announce(__func__, c1, c2, c3, c4);
    m_fourCardChoicePopup->SetPopup(c1, c2, c3, c4);
    return ShowUntilClosed(m_fourCardChoicePopup);
}

Host::Task<> NotiLayer::OpenAsyncOtherFourCardPopup(CARD_INDEX c1, CARD_INDEX c2, CARD_INDEX c3, CARD_INDEX c4) {
    Announce(__func__, c1, c2, c3, c4);
    m_fourCardOtherChoicePopup->SetPopup(c1, c2, c3, c4);
    return ShowUntilClosed(m_fourCardOtherChoicePopup);
}

Host::Task<> NotiLayer::OpenAsyncSubFourCardPopup() {
    Announce(__func__);
    if (const auto four = FourOfAMonthIn(Gostop::DECK_INDEX::SUB))
        m_fourCardSubPopup->SetPopup((*four)[0], (*four)[1], (*four)[2], (*four)[3]);
    return ShowUntilClosed(m_fourCardSubPopup);
}

Host::Task<> NotiLayer::OpenAsyncBothFourCardPopup() {
    Announce(__func__);
    const auto mine = FourOfAMonthIn(Gostop::HandDeckOf(USER_PHASE::MY));
    const auto others = FourOfAMonthIn(Gostop::HandDeckOf(USER_PHASE::OTHER));
    // Both hands are set or neither, so the notice never pairs a new four with an old one.
    if (mine && others)
        m_fourCardBothPopup->SetPopup(*mine, *others);
    return ShowUntilClosed(m_fourCardBothPopup);
}

// Returns no task: the answer goes to the engine from GukjinMovePopup::OnGukjinMove.
void NotiLayer::OpenGukjinMovePopup(bool showTip) {
    Announce(__func__, showTip);
    m_gukjinMovePopup->SetPopup(showTip);
    m_gukjinMovePopup->Open(BackKeyType::Wait);
}

Host::Task<> NotiLayer::OpenAsyncGukjinMoveWaitPopup() {
    Announce(__func__);
    return ShowUntilClosed(m_gukjinMoveWaitPopup);
}

Host::Task<> NotiLayer::OpenAsyncAskShakePopup(const Gostop::Card& card1, const Gostop::Card& card2,
                                               const Gostop::Card& card3, const Gostop::Card& card4) {
    Announce(__func__, card1.Index, card2.Index, card3.Index, card4.Index);
    m_shakeAskPopup->SetPopup(card1, card2, card3, card4);
    // The task says only that the question has closed; the answer goes out through
    // ShakePopup::OnShakePopup.
    return ShowUntilClosed(m_shakeAskPopup);
}

Host::Task<> NotiLayer::OpenAsnycShakNotiPopup(USER_PHASE userPhase, const Gostop::Card& card1,
                                               const Gostop::Card& card2, const Gostop::Card& card3,
                                               const Gostop::Card& card4) {
    Announce(__func__, userPhase, card1.Index, card2.Index, card3.Index, card4.Index);
    // Played on top of the chime from Announce, and chosen by whose shake it is.
    InGameSound::Instance()->Play("Shake", userPhase);
    m_shakeNotiPopup->SetPopup(card1, card2, card3, card4);
    return ShowUntilClosed(m_shakeNotiPopup);
}

void NotiLayer::OpenGostopPopup(std::int64_t stopMoney, std::int64_t goCount, bool isAllin) {
    Announce(__func__, stopMoney, goCount, isAllin);
    m_gostopPopup->SetPopup(stopMoney, goCount, isAllin);
    m_gostopPopup->Open(BackKeyType::Wait);
}

Host::Task<> NotiLayer::OpenAsyncGostopWaitPopup(std::int64_t stopMoney) {
    Announce(__func__, stopMoney);
    m_gostopWaitPopup->SetPopup(stopMoney);
    return ShowUntilClosed(m_gostopWaitPopup);
}

Host::Task<> NotiLayer::OpenAsyncBBuckPopup(USER_PHASE user, int bbuckCount, std::int64_t bbuckMoney) {
    Announce(__func__, user, bbuckCount, bbuckMoney);
    m_bbuckPopup->SetPopup(user, bbuckCount, bbuckMoney);
    return ShowUntilClosed(m_bbuckPopup);
}

Host::Task<> NotiLayer::OpenAsyncMissionSuccessPopup(USER_PHASE user, std::int64_t money) {
    Announce(__func__, user, money);
    InGameSound::Instance()->Play("Mission_Success");
    // Only the two players have an entry in the log. The amount replaces the one before it and is
    // not added to it; for another phase the notice is shown without an entry.
    if (user == USER_PHASE::MY || user == USER_PHASE::OTHER)
        GameData::GameLog().EventMoneyOf(user).MissionCompleteMoney = money;
    m_missionSuccessPopup->SetPopup(user, money);
    return ShowUntilClosed(m_missionSuccessPopup);
}

void NotiLayer::Clear() {
    // The search goes through nested children too and includes popups that are already closed.
    // Close is virtual, so the floor question also drops its callback here.
    for (NotiPopupBase* popup : findChildren<NotiPopupBase*>())
        popup->Close();
}
