/*
 * Drives the tutorial dialog by taps and checks its pages and the events that it publishes. The
 * first fixture opens the popup and records its callbacks in one list, so that a single comparison
 * covers their number and order. LoadPages hands over a small set of two pages when a test wants
 * it, before or after the start is tapped. The second fixture runs the dialog with the page set of
 * each edition in turn.
 */
#include "framework/popup/DialogFixture.h"
#include "framework/tutorial/TutorialPage.h"
#include "framework/tutorial/TutorialPopup.h"

namespace {

using testing::ElementsAre;

class TutorialTest : public DialogFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the dialog is opened on top of what it prepares.
        DialogFixture::SetUp();
        tutorial = GlobalPopup::globalPopupList().OpenPopup<TutorialPopup>("TutorialPopup", BackKeyType::Wait);
        tutorial->Show({.publishEnter = [this](const std::string& what) { events.push_back(what); },
                        .publishClear = [this] { events.emplace_back("clear"); },
                        .gameInit = [this] { events.emplace_back("game"); }});
        Settle();
    }

    // The page set is made apart from the dialog, and may arrive after the player has asked for it.
    void LoadPages() {
        tutorial->LoadFinish(Make(R"(TutorialPage {
            edition: "Birch"
            pageList: [one, two]
            Text { id: one; text: "page one" }
            Text { id: two; text: "page two" }
        })"));
        Settle();
    }

    TutorialPopup* tutorial = nullptr;
    std::vector<std::string> events;
};

TEST_F(TutorialTest, ADoubleTapOnSkipStartsOneGame) {
    LoadPages();
    Snap("tutorial-offer");
    // The point is read before the first tap, so the second tap lands on the same spot even if the
    // button has gone by then.
    const QPoint skip = driver.FindControl("tutorialSkip")->point;
    driver.Tap(skip);
    driver.Tap(skip);
    Settle();
    EXPECT_THAT(events, ElementsAre("skip", "game"));
    EXPECT_FALSE(PopupManager::hasPopup());
}

TEST_F(TutorialTest, PagesTurnBothWaysAndTheLastOneStartsTheGame) {
    LoadPages();
    driver.Tap("tutorialStart");
    EXPECT_TRUE(driver.Sees("page one") && !driver.Sees("page two"));
    EXPECT_FALSE(Reaches("tutorialPrevious") || Reaches("tutorialComplete"));
    Snap("tutorial-page");

    driver.Tap("tutorialNext");
    // Page two is the last one, so a tap on the page itself must leave it there. On page one the
    // same tap turns forward, as used further down.
    driver.Tap("tutorialPage");
    EXPECT_TRUE(driver.Sees("page two") && !Reaches("tutorialNext"));
    driver.Tap("tutorialPrevious");
    EXPECT_TRUE(driver.Sees("page one"));

    driver.Tap("tutorialPage");
    driver.Tap("tutorialComplete");
    // Turning pages back and forth adds no events of its own.
    EXPECT_THAT(events, ElementsAre("progress", "clear", "game"));
}

TEST_F(TutorialTest, PagesThatArriveAfterTheStartOpenAtTheFirst) {
    // There is no page to show yet, so the start has to be remembered until LoadPages delivers the
    // set.
    driver.Tap("tutorialStart");
    LoadPages();
    EXPECT_TRUE(driver.Sees("page one") && !driver.Sees("page two"));
    EXPECT_TRUE(Reaches("tutorialNext"));
    driver.Tap("tutorialNext");
    EXPECT_TRUE(driver.Sees("page two") && !driver.Sees("page one"));
}

// Each edition has a page set of its own, which takes the edition's name and colour.
class EditionTutorialTest : public DialogFixture, public testing::WithParamInterface<const char*> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here.
    EditionTutorialTest() { options.edition = GetParam(); }
};

TEST_P(EditionTutorialTest, ShowsTheEditionsOwnPages) {
    auto* tutorial = GlobalPopup::globalPopupList().OpenPopup<TutorialPopup>("TutorialPopup", BackKeyType::Wait);
    tutorial->Show({.publishEnter = [](const std::string&) {}, .publishClear = [] {}, .gameInit = [] {}});
    Settle();
    const auto* pages = Host::Find<TutorialPage>(tutorial);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->property("edition").toString(), GetParam());
    EXPECT_EQ(pages->GetPageList().size(), 8);
    EXPECT_FALSE(pages->property("brandName").toString().isEmpty());
    EXPECT_TRUE(pages->property("accent").value<QColor>().isValid());
    driver.Tap("tutorialStart");
    // The start opens page 1, so seven taps lead to page 8, whose closing words contain the brand
    // name.
    for (int page = 1; page < 8; ++page)
        driver.Tap("tutorialNext");
    EXPECT_TRUE(driver.Sees("이제 " + pages->property("brandName").toString().toStdString() + " 한 판 쳐 볼까요?"));
    Snap(fmt::format("tutorial-last-{}", GetParam()));
}

// Each edition becomes a test of its own, with a fresh fixture and a separate result.
INSTANTIATE_TEST_SUITE_P(Everywhere, EditionTutorialTest,
                         testing::Values("Alder", "Birch", "Cedar", "Maple", "Willow"));

} // namespace
