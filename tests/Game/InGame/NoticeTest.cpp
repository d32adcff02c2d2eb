/*
 * Opens the notices and questions of NotiLayer over the felt and checks how they end: notices by a
 * timer, questions by an answer or by Clear. Notices() and Questions() return named openers, so
 * that tests can loop over both kinds in the same way. The cards moon, geese and grass are shared
 * by the openers and by the checks on what is shown.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/LayerFixture.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/popup/PopupManager.h"

namespace {

using enum Gostop::CARD_INDEX;
using Gostop::Card;
using Gostop::USER_PHASE;
using testing::ElementsAre;
using testing::HasSubstr;

Card Marked(Gostop::CARD_INDEX index, Gostop::CARD_ICON icon) {
    Card card(index);
    card.CardIcon = icon;
    return card;
}

class NoticeTest : public LayerFixture {
protected:
    using Opener = std::pair<std::string, std::function<Host::Task<>()>>;

    void OnStarted() override { layer = static_cast<NotiLayer*>(AddLayer("NotiLayerView")); }

    std::vector<Opener> Notices() const {
        return {
            {"choice-wait", [this] { return layer->OpenAsyncChoiceEatWaitPopup(); }},
            {"four-other",
             [this] { return layer->OpenAsyncOtherFourCardPopup(M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2); }},
            {"four-floor", [this] { return layer->OpenAsyncSubFourCardPopup(); }},
            {"four-both", [this] { return layer->OpenAsyncBothFourCardPopup(); }},
            {"gukjin-wait", [this] { return layer->OpenAsyncGukjinMoveWaitPopup(); }},
            {"shaken", [this] { return layer->OpenAsnycShakNotiPopup(USER_PHASE::OTHER, moon, geese, grass, Card()); }},
            {"gostop-wait", [this] { return layer->OpenAsyncGostopWaitPopup(123'456'789); }},
            {"bbuck", [this] { return layer->OpenAsyncBBuckPopup(USER_PHASE::MY, 3, 123'456'789); }},
            {"mission", [this] { return layer->OpenAsyncMissionSuccessPopup(USER_PHASE::MY, 25'000); }},
        };
    }

    // The comma operator drops the result of the choice, gukjin and gostop calls and returns a
    // ready task instead. Only the tasks of "four" and "shake" therefore tell something about
    // their popups.
    std::vector<Opener> Questions() const {
        return {
            {"choice", [this] { return layer->OpenAsyncChoiceEatPopup(moon, geese), Host::Ready(); }},
            {"four", [this] { return layer->OpenAsyncChoiceFourCardPopup(M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2); }},
            {"gukjin", [this] { return layer->OpenGukjinMovePopup(true), Host::Ready(); }},
            {"shake", [this] { return layer->OpenAsyncAskShakePopup(moon, geese, grass, Card(M8_PEE2)); }},
            {"gostop", [this] { return layer->OpenGostopPopup(123'456'789, 2, true), Host::Ready(); }},
        };
    }

    // Writes each visible card as its index followed by its mission sprite, such as
    // "28ico_mission_on", or just "30" for a card without a mark. findChildren also returns hidden
    // cards, so visibility is checked here.
    std::vector<std::string> ShownCards() const {
        std::vector<std::string> shown;
        for (const NoticeCard* card : layer->findChildren<NoticeCard*>())
            if (card->isVisible())
                shown.push_back((card->property("cardIndex").toString() + card->property("missionSprite").toString())
                                    .toStdString());
        return shown;
    }

    // The three cards cover the three looks of a mark: moon shows it on, geese shows it off, and
    // grass has none.
    const Card moon = Marked(M8_CAP, Gostop::CARD_ICON::MISSION | Gostop::CARD_ICON::NO_EAT_MISSION);
    const Card geese = Marked(M8_TEN_GODORI, Gostop::CARD_ICON::NO_EAT_MISSION);
    const Card grass{M8_PEE1};
    NotiLayer* layer = nullptr;
};

TEST_F(NoticeTest, EveryNoticeClosesByItselfAndHasNoButton) {
    for (const auto& [name, open] : Notices()) {
        SCOPED_TRACE(name);
        const Host::Task<> shown = open();
        driver.Wait(1000);
        Snap("notice-" + name);
        EXPECT_TRUE(shown.IsPending() && !driver.Texts().empty() && driver.Controls().empty());
        // Each notice must be open at 1000 and closed at 2100, which bounds its display time from
        // both sides.
        driver.Wait(1100);
        EXPECT_TRUE(shown.IsDone() && driver.Texts().empty());
    }
}

TEST_F(NoticeTest, EveryQuestionOutlastsTimeAndTheBackKey) {
    for (const auto& [name, open] : Questions()) {
        SCOPED_TRACE(name);
        open();
        // Longer than the 2100 by which the notices are gone, so a question with a timer like
        // theirs would fail the count below.
        driver.Wait(3000);
        BackKeyController::Instance().BackKey();
        Snap("question-" + name);
        EXPECT_EQ(driver.Controls().size(), 3) << "two answers and the watch button";
        // Without this the controls of one question would add to the count of the next.
        layer->Clear();
    }
}

TEST_F(NoticeTest, ClearingClosesAllFourteenAndFreesTheBackKey) {
    Make("PopupManager { anchors.fill: parent }");
    std::vector<Host::Task<>> waits;
    // Nine notices, five questions and the nine notices again make 23 tasks. The second round
    // reopens notices that are still open, so the tasks of both openings must be done after a
    // single Clear.
    for (const auto& openers : {Notices(), Questions(), Notices()})
        for (const auto& [name, open] : openers)
            waits.push_back(open());
    layer->Clear();
    EXPECT_TRUE(std::ranges::all_of(waits, &Host::Task<>::IsDone));
    EXPECT_THAT(driver.Texts(), testing::IsEmpty());

    // With the questions gone, the back key must get through to the offer to quit instead of being
    // held by one of them.
    BackKeyController::Instance().BackKey();
    EXPECT_TRUE(PopupManager::hasPopup()) << "the offer to quit";
}

TEST_F(NoticeTest, ReopeningRestartsTheTimer) {
    layer->OpenAsyncGostopWaitPopup(1);
    driver.Wait(1000);
    const Host::Task<> second = layer->OpenAsyncGostopWaitPopup(2);
    // The first opening's timer would run out during this wait, as notices last 2100 at most and
    // 2400 have passed since then. The second must still be pending after 1400 of its own time and
    // done after 1600.
    driver.Wait(1400);
    EXPECT_TRUE(second.IsPending());
    driver.Wait(200);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(NoticeTest, TheChoiceGivesTheTappedCardAndNothingWhenCleared) {
    for (const auto& [button, card] : {std::pair{"choice1", M8_CAP}, {"choice2", M8_TEN_GODORI}}) {
        const auto choice = layer->OpenAsyncChoiceEatPopup(moon, geese);
        driver.Tap(button);
        ASSERT_TRUE(choice.IsDone());
        EXPECT_EQ(choice.Result(), card);
    }
    // Clear ends the task without a tap, so only its status is checked and no result is read.
    const auto abandoned = layer->OpenAsyncChoiceEatPopup(moon, geese);
    layer->Clear();
    EXPECT_EQ(abandoned.Status(), Host::TaskStatus::Ended);
}

TEST_F(NoticeTest, AShakeOfThreeShowsThreeCardsWithTheirMissionMarks) {
    // The first opening fills all four places and has the cards in another order. The second
    // passes an empty Card() as the fourth, so a card or mark left over from the first would show
    // up in the list.
    layer->OpenAsyncAskShakePopup(grass, moon, geese, Card(M8_PEE2));
    layer->OpenAsyncAskShakePopup(moon, geese, grass, Card());
    EXPECT_THAT(ShownCards(), testing::UnorderedElementsAre("28ico_mission_on", "29ico_mission_off", "30"));
}

TEST_F(NoticeTest, AmountsAreToldFromThePlayersSide) {
    layer->OpenAsyncBBuckPopup(USER_PHASE::OTHER, 2, 3000);
    EXPECT_THAT(driver.Texts(), ElementsAre("연뻑했습니다.", "-3000냥 뺏김!"));
    layer->OpenAsyncBBuckPopup(USER_PHASE::MY, 2, 3000);
    EXPECT_THAT(driver.Texts(), ElementsAre("앗! 연뻑이네요.", "+3000냥 획득!"));
    // A count of 4 is over the limit and logs an error, but the notice still opens, with the
    // wording seen for 2 and the new amount.
    layer->OpenAsyncBBuckPopup(USER_PHASE::MY, 4, 5000);
    EXPECT_THAT(driver.Texts(), ElementsAre("앗! 연뻑이네요.", "+5000냥 획득!"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("뻑 카운트 초과 4")));
    layer->Clear();

    layer->OpenAsyncMissionSuccessPopup(USER_PHASE::MY, 500);
    layer->OpenAsyncMissionSuccessPopup(USER_PHASE::OTHER, 700);
    EXPECT_THAT(driver.Texts(), ElementsAre("상대방 미션 성공", "-700냥"));
    // The log keeps each side's amount apart and positive, although the other side's 700 is shown
    // to the player as a loss.
    EXPECT_EQ(GameData::GameLog().myEventMoney.MissionCompleteMoney, 500);
    EXPECT_EQ(GameData::GameLog().otherEventMoney.MissionCompleteMoney, 700);
    layer->Clear();

    // Opened first with the last argument true, so that the check below proves that the second
    // opening removes the all-in words again.
    layer->OpenGostopPopup(1, 1, true);
    layer->OpenGostopPopup(123'456'789, 3, false);
    EXPECT_TRUE(driver.Sees("+1억 2345만냥") && driver.Sees("3고") && !driver.Sees("올인"));
}

TEST_F(NoticeTest, HoldingTheWatchButtonShowsTheTable) {
    layer->OpenGostopPopup(1000, 1, false);
    driver.Wait(300);
    const Control watch = driver.FindControl("watch").value();
    const auto* face = Host::Find<GostopPopup>(layer)->property("canvasGroup").value<QQuickItem*>();

    const auto* words = watch.item->property("caption").value<QQuickItem*>();
    ASSERT_TRUE(words);

    driver.Press(watch.point);
    driver.Wait(200);
    Snap("question-peeked");
    EXPECT_EQ(face->opacity(), 0);
    EXPECT_NEAR(watch.item->opacity(), 0.2, 1e-6);
    // Opacity multiplies down the item tree. The button itself stays at 0.2, so the product is 0
    // only if the words have an opacity of 0 of their own.
    EXPECT_EQ(words->opacity() * watch.item->opacity(), 0) << "a ghost of the button's words lies over the table";
    driver.Release(watch.point);
    driver.Wait(200);
    // Neither factor can exceed 1, so a product of 1 means that both are fully back.
    EXPECT_EQ(face->opacity() * watch.item->opacity(), 1);
    EXPECT_EQ(words->opacity() * watch.item->opacity(), 1);
}

} // namespace
