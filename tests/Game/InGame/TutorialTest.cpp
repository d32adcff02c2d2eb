#include "framework/popup/DialogFixture.h"
#include "framework/tutorial/TutorialPopup.h"

namespace {

using testing::ElementsAre;

class TutorialTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        auto* tutorial = GlobalPopup::globalPopupList().OpenPopup<TutorialPopup>("TutorialPopup", BackKeyType::Wait);
        tutorial->Show({.publishEnter = [this](const std::string& what) { events.push_back(what); },
                        .publishClear = [this] { events.emplace_back("clear"); },
                        .gameInit = [this] { events.emplace_back("game"); }});
        Settle();
        tutorial->LoadFinish(Make(R"(TutorialPage {
            pageList: [one, two]
            Text { id: one; text: "page one"; visible: false }
            Text { id: two; text: "page two"; visible: false }
        })"));
    }

    std::vector<std::string> events;
};

TEST_F(TutorialTest, ADoubleTapOnSkipStartsOneGame) {
    Snap("tutorial-offer");
    const QPoint skip = driver.FindControl("tutorialSkip")->point;
    driver.Tap(skip);
    driver.Tap(skip);
    Settle();
    EXPECT_THAT(events, ElementsAre("skip", "game"));
    EXPECT_FALSE(PopupManager::hasPopup());
}

TEST_F(TutorialTest, PagesTurnBothWaysAndTheLastOneStartsTheGame) {
    driver.Tap("tutorialStart");
    EXPECT_TRUE(driver.Sees("page one") && !driver.Sees("page two"));
    EXPECT_FALSE(Reaches("tutorialPrevious") || Reaches("tutorialComplete"));
    Snap("tutorial-page");

    driver.Tap("tutorialNext");
    driver.Tap("tutorialPage");
    EXPECT_TRUE(driver.Sees("page two") && !Reaches("tutorialNext"));
    driver.Tap("tutorialPrevious");
    EXPECT_TRUE(driver.Sees("page one"));

    driver.Tap("tutorialPage");
    driver.Tap("tutorialComplete");
    EXPECT_THAT(events, ElementsAre("progress", "clear", "game"));
}

} // namespace
