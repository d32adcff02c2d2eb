// Tuning the cards' timings at the table, and their file.
#include "Game/InGame/dealer/CardAnimationConstList.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "devtools/table/timing/TimingFile.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "host/scene/Window.h"
#include "journeys/tools/TableToolsTest.h"
#include "support/Files.h"
#include "support/FullDisk.h"

#include <fstream>
#include <regex>

using namespace testing;
using enum Gostop::CARD_INDEX;

namespace {

class TimingEditorTest : public TableToolsTest {
protected:
    // Looked up on each call, because a second Open brings a new table, and a reference kept from
    // the old one would not follow it.
    static DealerAnimationController& Table() { return DealerLayer::Instance()->AnimationController(); }
    static std::string AllTimings() { return CardAnimationConstList::ToJson(Table()).ToString(); }
    // The editor's first record: a card's flight to the draw pile.
    static CardAnimationConst& Stacking() { return *Table().mainDeck().Timings().front().record; }

    static void WriteFile(std::string_view text) { std::ofstream(TimingFile::Path()) << text; }
    static std::string ReadFile() { return ContentsOf(TimingFile::Path()); }

    // Presses the reset and measures from then until the player's turn, by the host's clock, so
    // the result covers the whole deal.
    double SecondsToDeal() const {
        PressButton("Ingame/패 초기화");
        const double start = Host::Clock::Time();
        EXPECT_TRUE(WaitForMyTurn());
        return Host::Clock::Time() - start;
    }
};

TEST_F(TimingEditorTest, AChangeShowsInTheNextFlightAndSurvivesARestart) {
    Open(Deal{});
    const double before = SecondsToDeal();
    // Must be taken before the edit, since Stacking refers to the live record, which the editor
    // changes.
    const float longer = 5 - Stacking().m_Time;
    UseDrawer("openTimings");
    Enter("m_Time", "5");
    Enter("m_CardScale", "0.25");
    ASSERT_TRUE(driver.Tap("m_EaseType") && driver.Tap("easeOutBounce") && driver.Tap("UseResolutionCardScale"));
    Snap("timings");
    ASSERT_TRUE(driver.Tap("saveTimings") && driver.Tap("closePanel"));
    // Timings are scaled by the card speed. If m_Time had been 1 and the speed were 0.5, longer
    // would be 4 and the deal would have to take 2 seconds more, give or take 0.1.
    EXPECT_NEAR(SecondsToDeal() - before, longer * CardConst::Speed(), 0.1);
    const std::string tuned = AllTimings();
    EXPECT_THAT(tuned, AllOf(HasSubstr("(0.250, "), HasSubstr("easeOutBounce")));
    // Numbers in the shortest form that reads back exactly.
    const std::string file = ReadFile();
    EXPECT_TRUE(file.find(R"("m_Time":5,)") != file.npos && file.find(R"("m_PostDelay":0.22,)") != file.npos);
    EXPECT_FALSE(std::regex_search(file, std::regex("[0-9]E"))) << "no number is written as 2.2E-1";

    // Stands for the restart. The saved file is still there, but the new table starts with its own
    // timings until the load button is tapped.
    Open(Deal{});
    ASSERT_NE(AllTimings(), tuned);
    UseDrawer("openTimings");
    ASSERT_TRUE(driver.Tap("loadTimings"));
    EXPECT_EQ(AllTimings(), tuned);
    EXPECT_TRUE(driver.Sees("easeOutBounce"));
}

TEST_F(TimingEditorTest, ReopeningAddsNoRowsAndATextThatIsNoNumberChangesNothing) {
    Open(Deal{});
    // Counts the fields of one name as a measure of the rows, so rows left over from an earlier
    // opening or load would raise the number.
    const auto rows = [this] { return app->GetWindow().Canvas()->findChildren<QObject*>("m_Color").size(); };
    UseDrawer("openTimings");
    ASSERT_TRUE(driver.Tap("closePanel"));
    UseDrawer("openTimings");
    EXPECT_EQ(rows(), 34);
    ASSERT_TRUE(driver.Tap("loadTimings"));
    driver.Wait(50);
    EXPECT_EQ(rows(), 34);

    const std::string before = AllTimings();
    // A lone minus is how a negative number begins, so it can stand in the field while someone
    // types. It is reported, and the record keeps its value.
    Enter("m_Time", "-");
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("is not a number")));
    EXPECT_EQ(AllTimings(), before);
}

TEST_F(TimingEditorTest, ABadValueFailsTheWholeLoadButAMissingRecordDoesNot) {
    Open(Deal{});
    const std::string before = AllTimings();
    // The last text needs the x delimiter, because its value ends in a bracket and a quote, which
    // would close a plain raw string.
    for (const char* bad : {R"("m_Time":"soon")", R"("m_Delay":"nan")", R"x("m_CardScale":"(1, x, 1)")x"}) {
        // Doubled braces come out as single ones. The valid 9 for Add stands before the bad value
        // in Reverse, so a load that applied records as it read them would be caught by the
        // comparison below.
        WriteFile(fmt::format(R"({{"MainDeck":{{"Add":{{"m_Time":9}},"Reverse":{{{}}}}}}})", bad));
        EXPECT_ANY_THROW(TimingFile::Load(Table())) << bad;
        EXPECT_EQ(AllTimings(), before) << bad;
    }
    WriteFile(R"x({"MainDeck":{"Add":{"m_Time":9,"m_CardScale":"(2, 2)"}}})x");
    TimingFile::Load(Table());
    EXPECT_EQ(Stacking().m_Time, 9);
    // A vector with two parts is only logged as an error and leaves the scale alone, while the
    // m_Time beside it is still applied.
    EXPECT_EQ(Stacking().m_CardScale, Host::Vector3(1, 1, 1));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("GetVector3 Error : (2, 2)")));
}

TEST_F(TimingEditorTest, AFullDiskKeepsTheOldFile) {
    Open(Deal{});
    WriteFile("old");
    Debug::SetLogLevel(Gostop::LOGLEVEL::CRITICAL);
    {
        // The disk is full only within this block, so there is room again when the file is read
        // back.
        const FullDisk full(100);
        EXPECT_ANY_THROW(TimingFile::Save(Table()));
    }
    EXPECT_EQ(ReadFile(), "old");
}

TEST_F(TimingEditorTest, TheSpeedStopsAtZeroWhereTheGameStillPlays) {
    Open(Deal{});
    UseDrawer("openSpeed");
    ASSERT_TRUE(driver.Tap("= 0.2") && driver.Tap("+0.1"));
    EXPECT_THAT(driver.Texts(), Contains("Card Speed : 0.3"));
    // 0.3 less 0.5 would be negative, so the speed is held at 0.
    ASSERT_TRUE(driver.Tap("-0.5"));
    EXPECT_THAT(driver.Texts(), Contains("Card Speed : 0"));
    ASSERT_TRUE(driver.Tap("closePanel"));
    EXPECT_TRUE(PlayGames(1));
}

} // namespace
