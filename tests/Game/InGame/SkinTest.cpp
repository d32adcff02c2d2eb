/*
 * Runs the Cedar edition and checks which skin it wears at the start, and how a change reaches
 * pictures that already exist as well as those made later.
 */
#include "Game/Data/player/RecordUserInfo.h"
#include "Game/InGame/skins/InGameSkinManager.h"
#include "Game/InGame/skins/InGameSkin_Component.h"
#include "support/AppTest.h"

namespace {

class SkinTest : public AppTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the edition is chosen in time.
    SkinTest() { options.edition = "Cedar"; }

    Host::Picture& MakeCard() const {
        return *qobject_cast<Host::Picture*>(Make(R"(InGameSkin_Component { spriteName: "card_8" })"));
    }
};

TEST_F(SkinTest, StartsWithTheStoredSkinOrElseTheEditionsFirst) {
    // An empty name, a skin that no longer exists and a skin of another edition all fall back to
    // the first Cedar skin.
    for (const auto& [stored, worn] : {std::pair("", "Cedar_초록 담요"),
                                       {"Cedar_한지 마당", "Cedar_한지 마당"},
                                       {"Cedar_Removed", "Cedar_초록 담요"},
                                       {"Alder_한지 마당", "Cedar_초록 담요"}}) {
        Start();
        RecordUserInfo::SetSkinType(stored);
        EXPECT_EQ(InGameSkinManager::Instance()->GetSkinType(), worn) << stored;
    }
}

TEST_F(SkinTest, AChangeRepaintsOldAndNewPicturesAndTheSameSkinNothing) {
    const Host::Picture& card = MakeCard();
    const Host::Sprite before = card.GetSprite();
    InGameSkinManager& skins = *InGameSkinManager::Instance();
    int changes = 0;
    QObject::connect(&skins, &InGameSkinManager::skinChanged, [&] { ++changes; });

    skins.OnChangeInGameSkin("Cedar_쪽빛 물결");
    skins.OnChangeInGameSkin("Cedar_쪽빛 물결");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(card.GetSprite().Name(), "card_8");
    // The name stays card_8 while the sprites differ, so sprite equality covers more than the
    // name.
    EXPECT_NE(card.GetSprite(), before);
    EXPECT_EQ(MakeCard().GetSprite(), card.GetSprite());
}

} // namespace
