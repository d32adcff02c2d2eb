// The result screen's looks and its side doors, with results made up as the developer tools do it.
#include "Game/Data/GameData.h"
#include "host/Clock.h"
#include "host/scene/Window.h"
#include "journeys/JourneyTest.h"
#include "results/ResultLayer.h"

#include <QQmlListReference>

using namespace testing;
using Gostop::Score;
using enum Gostop::GAME_RESULT_TYPE;

namespace {

// The basic score is the sum of its parts, here 3 + 4, and without multipliers it is also the
// total.
constexpr Score kSmallScore{.TotalScore = 7, .BasicScore = 7, .CapScore = 3, .PeeScore = 4};
// Fills nearly every line that a breakdown can have. The parts add up to the basic score: 15 + 5 +
// 3 + 3 + 3 + 2 + 7 + 4 = 42.
constexpr Score kHugeScore{.TotalScore = 80'640,
                           .BasicScore = 42,
                           .CapScore = 15,
                           .GodoriScore = 5,
                           .TenScore = 3,
                           .HongDanScore = 3,
                           .ChungDanScore = 3,
                           .TeeScore = 2,
                           .PeeScore = 7,
                           .GoScore = 4,
                           .GoMulti = 4,
                           .ShakeMulti = 2,
                           .CapBakMulti = 2,
                           .PeeBakMulti = 2,
                           .GoBakMulti = 2,
                           .DrawGameMulti = 2,
                           .NextGameMulti = 4,
                           .MissionMulti = 5};

class ResultScreenTest : public JourneyTest {
protected:
    static ResultLayer& Layer() { return *ResultLayer::Instance(); }
    static RecordUserInfo& Record() { return GameData::UserInfo().recordUserInfo; }

    void Open() {
        // Options have to be set before the table opens.
        options.isRelease = false;
        OpenTable([] { GameData::SettingData().Mission.SetValue(false); });
        // The made-up results are shown over a game that waits for the player, so nothing on the
        // table moves on meanwhile.
        ASSERT_TRUE(PlayUntil(IsMyTurn));
    }

    // The order matters: Clear removes the popup before, the result is stored, SnapshotForUI takes
    // it up for display, and then the popup opens. Whatever else a test wants shown, such as a
    // streak in the record, has to be set before this call. The wait at the end lets the opening
    // animations finish.
    void Show(Gostop::GAME_RESULT_TYPE type, const Score& score, std::int64_t money = 700, bool isAllin = false) const {
        Layer().Clear();
        GameData::Result() = {
            .gameResultType = type, .winnerScore = score, .loseScore = {}, .deltaMoney = money, .isAllin = isAllin};
        Layer().isTest = true;
        Layer().SnapshotForUI();
        Layer().OpenResultPopup();
        driver.Wait(2200);
    }

    // The part must name a property of the layer that holds an item, as another name would give a
    // null pointer. An item inside a hidden parent counts as hidden too.
    static bool IsShown(const char* part) { return Layer().property(part).value<QQuickItem*>()->isVisible(); }
};

class ResultLookTest : public ResultScreenTest, public WithParamInterface<std::tuple<const char*, std::int64_t>> {
protected:
    void Look(std::string_view popup) const {
        // Edition and amount are part of the name, so the four runs of the suite do not overwrite
        // each other's pictures.
        Snap(fmt::format("popup-{}-{}-{}", options.edition, std::get<1>(GetParam()), popup));
    }
};

TEST_P(ResultLookTest, EveryPopupCanBeAnsweredWhateverItHasToShow) {
    const auto [edition, money] = GetParam();
    // The amount chooses the whole set of extremes: 700 goes with the small score, no streak and
    // level 1, the other with the huge score, a streak of 128 and a level of five digits.
    const bool isHuge = money > 1'000'000;
    const Score& score = isHuge ? kHugeScore : kSmallScore;
    options.edition = edition;
    Open();
    const bool hasAds = options.edition != "Birch";
    // Without this an interstitial could come between "resultNext" and the level-up that is looked
    // at further down.
    GameData::ServiceData().Interstitial_view = false;
    Record().WinningStreak = Record().LosingStreak = isHuge ? 128 : 0;
    GameData::RoomData().RaceData.UserRaceData.Other.GoCount = score.GoScore;
    GameData::UserInfo().SetLevel(isHuge ? 10'999 : 1);

    for (const auto& [name, type] : {std::pair{"win", MY_WIN}, {"lose", OTHER_WIN}, {"draw", DRAW}}) {
        Show(type, score, money);
        Look(name);
        for (const char* control : {"resultNext", "resultShare", "resultExit", "menu"})
            EXPECT_TRUE(driver.FindControl(control)) << control << " on " << name;
        // A draw has no loss to void and no win to raise by an ad, so it offers none even in the
        // edition that has ads.
        EXPECT_EQ(driver.FindControl("resultAd").has_value(), hasAds && type != DRAW) << name;
        EXPECT_EQ(IsShown("bigLoseBackgroundEffect_1"), isHuge && type == OTHER_WIN);
        EXPECT_EQ(IsShown("bigLoseBackgroundEffect_2"), isHuge && type == OTHER_WIN);
    }
    // The small case needs a score of its own, because 7 points make no big win: 25 times 4 gives
    // 100. The last argument marks an all-in, which is what leads to the level-up after
    // "resultNext".
    Show(MY_WIN, isHuge ? score : Score{.TotalScore = 100, .BasicScore = 25, .PeeScore = 25, .GoMulti = 4}, money,
         true);
    Look("big-win");
    // The effects are a list property, read through Qt's list reference, so an effect added to the
    // list later is checked without a change here.
    const QQmlListReference effects(&Layer(), "bigWinEffects");
    for (qsizetype effect = 0; effect < effects.count(); ++effect)
        EXPECT_TRUE(qobject_cast<QQuickItem*>(effects.at(effect))->isVisible()) << "big win's effect " << effect;
    EXPECT_TRUE(IsShown("commonWinEffect"));
    EXPECT_TRUE(IsShown("resultPopupBigWin") && driver.Tap("scoreDetail"));
    Look("detail");
    ASSERT_TRUE(driver.Tap("resultNext"));
    driver.Wait(1000);
    Look("level-up");
    // One above the level set at the start: 10'999 becomes 11000, and 1 becomes 2.
    EXPECT_TRUE(driver.Sees(isHuge ? "11000" : "2"));

    // The revive popup is opened directly, so the level-up has to be cleared away first. The
    // amount lost is set again for it, as it is what an ad gives back.
    Layer().Clear();
    GameData::Result().deltaMoney = money;
    const Host::Task<bool> byAd = Layer().OpenRevivePopup();
    driver.Wait(1000);
    Look("revive");
    EXPECT_EQ(driver.FindControl("reviveAd").has_value(), hasAds);
    EXPECT_EQ(driver.Sees("어떻게"), hasAds);
    ASSERT_TRUE(driver.Tap("revive"));
    // The task yields whether the player chose the ad. The free revival gives false.
    EXPECT_FALSE(byAd.Result());
    const Host::Task<bool> cheered = Layer().OpenReviveSuccessPopup();
    driver.Wait(800);
    Look("revived");
    Layer().Clear();
    // Clearing the layer while the popup is still waiting ends its task with this exception, so
    // the code awaiting it does not carry on with a game that is gone.
    EXPECT_THROW(cheered.Result(), InGameLayerClearException);
}

INSTANTIATE_TEST_SUITE_P(, ResultLookTest, Combine(Values("Birch", "Alder"), Values(700, 987'654'321'098'765)));

// While the player thinks over a turn, the sheets that end a game draw their pictures ahead, so the first result opens
// as quickly as a later one.
TEST_F(ResultScreenTest, WhileTheTableWaitsTheSheetsDrawTheirPicturesAhead) {
    Open();
    // The drawing ahead happens while the table is idle, so the test does nothing but let time
    // pass.
    driver.Wait(10'000);
    // Prepare gives what is left to draw, so 0 means that the picture is ready. Pictures that are
    // not kept while hidden are passed over, since drawing them ahead would gain nothing.
    for (const char* sheet : {"resultPopupWin", "resultPopupBigWin", "resultPopupLose", "resultPopupDraw"})
        for (Host::Picture* picture : Layer().property(sheet).value<QQuickItem*>()->findChildren<Host::Picture*>())
            if (picture->property("keptWhileHidden").toBool())
                EXPECT_EQ(picture->Prepare(), 0) << picture->Source().toStdString() << " is not drawn yet";
}

class ScoreDetailTest : public ResultScreenTest, public WithParamInterface<QSize> {
protected:
    // Set in the constructor because the window gets its size before the test body can run.
    ScoreDetailTest() { options.windowSize = GetParam(); }
};

// A big win of a player who always went on: more items than one line holds.
TEST_P(ScoreDetailTest, TheDetailBreaksOnlyBetweenItemsAndKeepsWithinItsBox) {
    Open();
    // Seven parts make up the 31 basic points (3 + 5 + 2 + 3 + 1 + 14 + 3), and five multipliers
    // follow, which gives twelve items to spread over the lines.
    Show(MY_WIN,
         {.TotalScore = 1'488,
          .BasicScore = 31,
          .CapScore = 3,
          .GodoriScore = 5,
          .TenScore = 2,
          .HongDanScore = 3,
          .TeeScore = 1,
          .PeeScore = 14,
          .GoScore = 3,
          .GoMulti = 4,
          .ShakeMulti = 2,
          .PeeBakMulti = 2,
          .NextGameMulti = 2,
          .MissionMulti = 3},
         123'456'789, true);
    ASSERT_TRUE(IsShown("resultPopupBigWin") && driver.Tap("scoreDetail"));
    driver.Wait(300);
    Snap(fmt::format("score-detail-{}x{}", GetParam().width(), GetParam().height()));

    const auto* detail =
        Layer().property("resultPopupBigWin").value<QQuickItem*>()->property("scoreDetail").value<QQuickItem*>();
    ASSERT_TRUE(detail && detail->isVisible());
    const QString text = detail->property("text").toString();
    const QStringList lines = text.split('\n');
    EXPECT_GT(lines.size(), 2) << text.toStdString();
    // Each line starts with an item, and the label breaks none of its own.
    for (const QString& line : lines)
        EXPECT_THAT(line.toStdString(), MatchesRegex("^([+x]?[^+x0-9]+[0-9]+(점|배))+$"));
    // The text's own line breaks must account for every line drawn. If a line were too wide, the
    // label would wrap it, and lineCount would exceed the number of parts.
    EXPECT_EQ(detail->property("lineCount").toInt(), lines.size()) << text.toStdString();

    // The words keep the margins of the box: within the span of the line beneath them.
    const QList<QQuickItem*> onBoard = detail->parentItem()->childItems();
    // Types defined in QML get a class name with a generated ending, so the beginning is compared.
    const auto divider = std::ranges::find_if(
        onBoard, [](const QQuickItem* item) { return QString(item->metaObject()->className()).startsWith("Divider"); });
    ASSERT_NE(divider, onBoard.end());
    const double painted = detail->property("contentWidth").toDouble();
    // The label may be wider than its words, which are centred in it. With x = 20, a width of 400
    // and 300 painted, the words begin at 20 + 100 / 2 = 70.
    const double left = detail->x() + (detail->width() - painted) / 2;
    EXPECT_GE(left, (*divider)->x());
    EXPECT_LE(left + painted, (*divider)->x() + (*divider)->width());
}

// An upright, a wide and a very tall window, as the room for a line differs between them.
INSTANTIATE_TEST_SUITE_P(, ScoreDetailTest, Values(QSize(540, 960), QSize(1280, 800), QSize(1080, 2520)));

TEST_F(ResultScreenTest, EachResultShowsItsOwnBadgesAndNoneOfAnEarlierOne) {
    Open();
    struct Case {
        Gostop::GAME_RESULT_TYPE type;
        int score, streak;
        std::vector<std::string> badges;
    };
    // The cases sit on both sides of the limits. 400 beats the record of 300, and 300 still counts
    // because it equals it. 199 is a best of the day only, and 49 earns nothing. A streak gets its
    // badge at 3 but not at 2.
    const Case cases[] = {
        {MY_WIN, 400, 3, {"연승", "역대\n최고점수!", "초대박승!"}},
        {MY_WIN, 300, 2, {"역대\n최고점수!", "대박승!"}},
        {MY_WIN, 199, 3, {"오늘\n최고점수!", "연승"}},
        {MY_WIN, 49, 2, {}},
        {OTHER_WIN, 400, 3, {"초대박\n패", "역대\n최고손실", "3\n연패"}},
        {OTHER_WIN, 199, 2, {"오늘\n최고손실"}},
        {OTHER_WIN, 49, 2, {}},
    };
    // Show does not book what it displays: the case of 300 is still compared with this 300 and not
    // with the 400 shown before it.
    Record().TotalWinScore = 300;
    Record().TotalLoseMoney = 300;
    for (const auto& [type, score, streak, badges] : cases) {
        Record().WinningStreak = Record().LosingStreak = streak;
        // The same number serves as score and as money, since a win is measured by its points and
        // a loss by the money lost.
        Show(type, {.TotalScore = score}, score);
        std::vector<std::string> shown = driver.Texts();
        // Leaves the texts that have the form of a badge. The comparison after it includes their
        // order, and a badge left over from an earlier case would make the lists differ.
        std::erase_if(shown, [](const std::string& text) {
            return !Value(text, MatchesRegex("연승|.*(점수!|박승!|\n패|손실|연패)"));
        });
        EXPECT_EQ(shown, badges) << score;
    }
}

TEST_F(ResultScreenTest, AFingerOnTheDimShowsTheTableAndADialogTakesTheDimOver) {
    Open();
    Show(MY_WIN, kSmallScore);
    // Close to the left edge at half the height, beside the popup and so on the dim itself.
    const QPoint beside(4, app->GetWindow().height() / 2);
    driver.Press(beside);
    driver.Wait(200);
    EXPECT_EQ(Layer().opacity(), 0);
    driver.Release(beside);
    driver.Wait(200);
    EXPECT_EQ(Layer().opacity(), 1);
    // A short tap must bring the popup back just as a long press does, and must not close it.
    driver.Tap(beside);
    driver.Wait(200);
    EXPECT_EQ(Layer().opacity(), 1);

    driver.Back();
    // The dialog brings its own dim. With both shown, the table would be darkened twice, so the
    // popup's own hides until the dialog is cancelled.
    EXPECT_FALSE(IsShown("popupBG"));
    ASSERT_TRUE(driver.Tap("cancel"));
    driver.Wait(300);
    EXPECT_TRUE(IsShown("popupBG"));
    ASSERT_TRUE(driver.Tap("resultExit") && driver.Tap("ok"));
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(ResultScreenTest, SharingWritesOneScreenshotAndFillsInTheText) {
    options.platform = Host::RuntimePlatform::Android;
    Open();
    // A nickname that looks like a placeholder: it has to come out as typed, which shows that
    // inserted text is not searched for placeholders again.
    GameData::UserInfo().nickName = "[resultScore]";
    GameData::ServiceData().ResultWinShareInfo = {"[nickName] [resultScore] [resultMoney]", "link"};
    Show(MY_WIN, kSmallScore, 123'456'789);
    Host::Clock::SetNow(QDateTime({2027, 1, 2}, {15, 4, 5}));
    ASSERT_TRUE(driver.Tap("resultShare"));
    // 123'456'789 is shortened to its two largest units, 1억 and 2345만, and the remaining 6789 is
    // dropped.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("[resultScore] 7 1억 2345만(link)"); }));
    const QImage picture(QString::fromStdString(app->DataDir() / "Screenshot_20270102150405.png"));
    EXPECT_EQ(picture.size(), app->GetWindow().size());
}

TEST_F(ResultScreenTest, OnTheDesktopSharingKeepsEachPictureAmongThePlayersPictures) {
    Open();
    GameData::ServiceData().ResultWinShareInfo = {"message", "link"};
    Show(MY_WIN, kSmallScore);
    // On a twelve-hour clock both times would read 03:04:05, and the second picture would replace
    // the first. The names must therefore carry the hour as 03 and 15.
    for (const int hour : {3, 15}) {
        Host::Clock::SetNow(QDateTime({2027, 1, 2}, {hour, 4, 5}));
        ASSERT_TRUE(driver.Tap("resultShare"));
        driver.Wait(300);
    }
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.Sees("사진을 저장했습니다.\n" + app->PicturesDir().string()); }));
    Snap("result-shared-on-desktop");
    for (const char* name : {"Screenshot_20270102030405.png", "Screenshot_20270102150405.png"})
        EXPECT_TRUE(std::filesystem::exists(app->PicturesDir() / name)) << name;
}

} // namespace
