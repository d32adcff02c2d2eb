/*
 * Drives the whole app by taps, as a player would, and compares what the table shows with the
 * state the engine keeps. A test opens the table first: the app starts, the boot is tapped
 * through, and a hook sets up settings and cards before the first game. After that, single cards
 * are played by name, or random play goes on until a condition holds. Random play looks at the
 * controls on the screen, drops those it may not use, and taps one of the rest. The cloud helpers
 * open the stored documents directly and not through the app, so a test can see or replace what
 * lies there.
 */
#include "journeys/JourneyTest.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "Game/Intro/IntroScene.h"
#include "app/GameApp.h"
#include "devtools/DevTools.h"
#include "engine/HouseData.h"
#include "framework/util/MoneyString.h"
#include "host/Clock.h"
#include "online/FirebaseManager.h"
#include "platform/local/cloud/CloudServer.h"

using namespace Gostop;
using namespace testing;

namespace {

// The player glances at the screen this often, and gives up when there has been nothing to tap for this long.
constexpr int kGlanceMilliseconds = 160;
constexpr double kPatienceSeconds = 60;
// Quicker taps than this would open the developer console.
constexpr int kUnhurriedMilliseconds = 320;

// The answers to the table's questions, and the way past each screen between two games.
constexpr std::string_view kAnswers[] = {"fourCardGo", "fourCardStop", "choice1", "choice2",    "shakeNo",
                                         "shakeYes",   "go",           "stop",    "gukjinKeep", "gukjinMove",
                                         "resultNext", "revive",       "ok"};

// The slots belong to the live table, so this may be called only while a DealerLayer exists. The
// cast relies on the player's own hand deck being a MyHandDeck.
const std::vector<CardEvent*>& HandSlots() {
    return static_cast<MyHandDeck&>(DealerLayer::Instance()->AnimationController().myDeck().handDeck()).Slots();
}

QPoint CentreOf(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

std::string TextOf(const QObject& owner, const char* label) {
    return Host::Label(owner.property(label).value<QQuickItem*>()).Text();
}

Platform::CloudServer OpenCloud(const Host::Options& options) {
    return Platform::CloudServer(options.cloudFile.empty() ? options.dataDir / "cloud.sqlite" : options.cloudFile);
}

// Needs a signed-in user, because the path is made from that user's id.
std::string RecordPath() {
    return "users/" + FirebaseManager::Instance()->user.value().UserId;
}

// Both sides are sorted by name before they are compared, so the order within a pile does not
// matter, but a missing, extra or doubled card does. Each shown card must also be visible and lie
// inside the deck's item.
void ExpectPile(const DeckBase& shown, DECK_INDEX pile) {
    std::vector<std::string> shownCards;
    for (const ::Card* card : shown.DeckCardList()) {
        shownCards.push_back(EnumName(card->CardInfo().Index));
        EXPECT_TRUE(card->isVisible() && shown.isAncestorOf(card)) << shownCards.back() << " in " << EnumName(pile);
    }
    std::vector<std::string> engineCards;
    for (const Gostop::Card& card : HouseData::CardArray)
        if (card.DeckIndex == pile)
            engineCards.push_back(EnumName(card.Index));
    std::ranges::sort(shownCards);
    std::ranges::sort(engineCards);
    EXPECT_EQ(shownCards, engineCards) << EnumName(pile);
}

} // namespace

void JourneyTest::Launch() {
    Start();
    // Without a seed in the options the choices start from 0, so the same random taps can be had
    // again.
    m_choices.seed(options.seed.value_or(0));
    if (!options.isRelease)
        DevTools::Install();
    GameApp::Start();
}

// The store lies in two files, and a quit saves both.
void JourneyTest::Crash() {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> asTheyWere;
    for (const char* name : {"settings.json", "settings-copy.json"})
        if (const std::filesystem::path store = options.dataDir / name; std::filesystem::exists(store))
            std::filesystem::copy(store, asTheyWere.emplace_back(store, store.string() + ".at-crash").second);
    // The copies are taken before this and moved back after it. Stop saves both files, and the
    // rename then overwrites that save with the state from before the quit.
    Stop();
    for (const auto& [store, asItWas] : asTheyWere)
        std::filesystem::rename(asItWas, store);
}

// Taps at most one button per round, then waits up to 320 ms for the table before it looks again.
// The 60 seconds cover the whole boot and are not renewed by a tap.
bool JourneyTest::PassBoot() const {
    const auto isOver = [] { return InGameScene::Instance() != nullptr; };
    for (const double start = Host::Clock::Time(); !driver.WaitUntil(isOver, kGlanceMilliseconds);) {
        // A table that cannot be made leaves neither it nor the boot.
        const IntroScene* intro = IntroScene::Instance();
        if (!intro || app->HasQuit() || Host::Clock::Time() - start > kPatienceSeconds)
            return false;
        const bool isDone = intro->State() == STATE_INTRO::PLAY_INGAME;
        const std::vector<Control> controls = driver.Controls();
        // The first name found wins, so "start" and the terms go before the last step. That step
        // is "goToGame" once the intro has reached PLAY_INGAME, and "guestLogin" until then.
        for (const char* name : {"start", "agreeAll", isDone ? "goToGame" : "guestLogin"})
            if (const auto control = std::ranges::find(controls, name, &Control::name); control != controls.end()) {
                driver.Tap(control->point);
                driver.WaitUntil(isOver, kUnhurriedMilliseconds);
                break;
            }
    }
    return true;
}

void JourneyTest::OpenTable(std::function<void()> prepare) {
    Launch();
    // The hook has to be in place before PassBoot lets the boot run. It holds its own copy of
    // `prepare`, because it can be called after this method has returned, and again for a later
    // table.
    InGameScene::OnEachTable([prepare](QQuickItem*) {
        UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true);
        if (prepare)
            prepare();
    });
    ASSERT_TRUE(PassBoot());
}

void JourneyTest::Arrange(const Deal& deal) {
    // Replaces the whole list by this one deal and points the index at it, so no deal from before
    // is left to be picked.
    GameData::Tan() = {.SelectTanIndex = 0, .TanList = {deal.ToTanData()}};
}

bool JourneyTest::IsMyTurn() {
    return FromLogic::Instance()->IsIdle() && std::ranges::any_of(HandSlots(), &CardEvent::Enable);
}

// False if the turn never comes, if the card is not in an enabled slot, or if the tap leaves the
// table still waiting for a hand card. A card that raises a question, such as a shake, counts as
// played here.
bool JourneyTest::PlayCard(CARD_INDEX card) const {
    if (!WaitForMyTurn())
        return false;
    const auto slot = std::ranges::find_if(HandSlots(), [card](const CardEvent* slot) {
        return slot->Enable() && slot->GetCard()->CardInfo().Index == card;
    });
    if (slot == HandSlots().end())
        return false;
    driver.Tap(CentreOf(*slot));
    return !IsMyTurn();
}

bool JourneyTest::PlayUntil(const std::function<bool()>& condition) {
    // Patience is measured from the last tap and not from the start, so long play is fine as long
    // as something can be tapped at least once a minute.
    double lastTap = Host::Clock::Time();
    while (!driver.WaitUntil(condition, kGlanceMilliseconds)) {
        if (TapSomething())
            lastTap = Host::Clock::Time();
        if (HasFailure() || app->HasQuit() || Host::Clock::Time() - lastTap > kPatienceSeconds) {
            Snap("stalled");
            return false;
        }
    }
    return true;
}

bool JourneyTest::PlayGames(int count) {
    return PlayUntil(
        [goal = GameData::UserInfo().playCount + count] { return GameData::UserInfo().playCount >= goal; });
}

bool JourneyTest::TapSomething() {
    std::vector<Control> controls = driver.Controls();
    const auto isCard = [](const Control& control) { return qobject_cast<CardEvent*>(control.item) != nullptr; };
    // Hand cards stay only during the player's turn, and other controls only if kAnswers names
    // them. Buttons such as "resultAd" are therefore left alone.
    std::erase_if(controls, [&](const Control& control) {
        return isCard(control) ? !IsMyTurn() : std::ranges::count(kAnswers, control.name) == 0;
    });
    if (controls.empty())
        return false;
    const Control& chosen = controls[m_choices() % controls.size()];
    // A card can be chosen only while the table is idle, so nothing is moving between piles when
    // they are compared.
    if (isCard(chosen))
        ExpectTableShowsTheEngine();
    driver.Tap(chosen.point);
    return true;
}

void JourneyTest::ExpectTableShowsTheEngine() {
    const DealerAnimationController& table = DealerLayer::Instance()->AnimationController();
    ExpectPile(table.mainDeck(), DECK_INDEX::MAIN);
    ExpectPile(table.subDeck(), DECK_INDEX::SUB);
    for (const USER_PHASE user : kBothUsers) {
        ExpectPile(table.Side(user).handDeck(), HandDeckOf(user));
        for (const CARD_TYPE type : {CARD_TYPE::CAP, CARD_TYPE::TEN, CARD_TYPE::TEE, CARD_TYPE::PEE})
            ExpectPile(*table.Side(user).PileFor(EatDeckOf(user, type)), EatDeckOf(user, type));

        const PlayerMoneyScore& panel = DealerLayer::Instance()->UI().MoneyScore(user);
        // The panel shows no more than 99, so an engine score of 120 is expected as 99.
        const auto score = std::min<std::int64_t>(HouseData::RaceOf(user).Score.BasicScore, 99);
        EXPECT_THAT(TextOf(panel, "scoreText"), HasSubstr(fmt::format(">{}<", score)));
        EXPECT_EQ(TextOf(panel, "money"), Vosk::Utill::MoneyString::getDivMoneyString(HouseData::MoneyOf(user)));
    }
    // The piles above are checked one by one. This count also catches a card that is visible but
    // belongs to none of them.
    const auto cardsInPlay = std::ranges::count_if(
        HouseData::CardArray, [](const Gostop::Card& card) { return card.DeckIndex < DECK_INDEX::DEFAULT; });
    EXPECT_EQ(std::ranges::count_if(table.CardList(), &QQuickItem::isVisible), cardsInPlay);
}

RemoteUserInfo JourneyTest::CloudRecord() const {
    RemoteUserInfo record;
    record.FromSnapShot(OpenCloud(options).documents.Get(FirebaseManager::StartOptions().DatabaseUrl, RecordPath()),
                        false);
    return record;
}

void JourneyTest::CommitElsewhere(std::int64_t money) const {
    // Starts from a copy of the record in memory, so the app's own record stays as it is. With its
    // counter at 3, the cloud gets 13, which is ahead of this device.
    RemoteUserInfo record = GameData::UserInfo();
    record.SetMoney(money);
    record.eventIds.Add(EventIds::Draw());
    record.commitCounter += 10;
    PutInCloud(record);
}

void JourneyTest::PutInCloud(const RemoteUserInfo& record) const {
    OpenCloud(options).documents.Put(FirebaseManager::StartOptions().DatabaseUrl, RecordPath(),
                                     record.ToTransactionData());
}
