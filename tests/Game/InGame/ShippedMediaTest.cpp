// The pictures and sounds in assets/ load, and hold everything that the game asks for by name.
#include "Game/InGame/skins/InGameSkinManager.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/assets/ZPH_ProjectSkin.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/sound/SoundGroup.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/JsonAsset.h"
#include "host/Assets.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "support/AppTest.h"

#include <fmt/format.h>

#include <set>

namespace {

using Names = std::vector<std::string>;
using ShippedMedia = AppTest;

// The blank image and the drawn ones must share this size, because QImages of different sizes
// never compare equal and an empty picture would then pass.
constexpr QSize kThumbnail{30, 48};

// split keeps empty parts, so a doubled space in a list would produce an empty name and a failing
// lookup.
Names Words(const QString& text) {
    Names words;
    for (const QString& word : text.split(' '))
        words.push_back(word.toStdString());
    return words;
}

// Both ends are included: "txt_x" with 2 and 10 gives nine names, txt_x2 to txt_x10. A last below
// first gives an empty list, and the checks that loop over it would pass without testing anything.
Names Numbered(std::string_view stem, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number)
        names.push_back(fmt::format("{}{}", stem, number));
    return names;
}

// Uses EXPECT rather than ASSERT, so one run reports all the missing sprites of an atlas together
// with its path.
void ExpectSprites(const SpriteAtlas& atlas, const Names& names) {
    for (const auto& name : names)
        EXPECT_TRUE(atlas.GetSprite(name)) << atlas.Path() << '/' << name;
}

void ExpectAtlasesComplete() {
    ExpectSprites(SpriteAtlasLoader::ProjectPopup(), Words("button_a_9 button_a_off_9 button_b_9 button_b_off_9"));
    ExpectSprites(SpriteAtlasLoader::CommonNoti(), Numbered("txt_x", 2, 10));

    const SpriteAtlas common = SpriteAtlasLoader::CommonUI();
    ExpectSprites(common, Words("ico_mission_on ico_mission_off pgicon_go1_1 pgicon_bbuck1_1 pgicon_shake1_1"));
    ExpectSprites(common, Numbered("pgicon_go2_", 1, 9));
    ExpectSprites(common, Numbered("pgicon_bbuck2_", 1, 3));
    ExpectSprites(common, Numbered("pgicon_shake2_", 1, 5));
    ExpectSprites(common, Numbered("txt_mission_x", 2, 10));
    // Each stake needs two sprites, for example txt_x8 and txt_effect_x8. The values are the
    // powers of two up to 64.
    for (const auto& stake : Words("2 4 8 16 32 64"))
        ExpectSprites(common, {"txt_x" + stake, "txt_effect_x" + stake});
}

// Puts the skin on as a side effect and leaves it on, so the skin checked last is the one still
// worn afterwards.
void ExpectSkinComplete(const InGameSkinInfo& info) {
    SCOPED_TRACE(info.GetInGameType());
    InGameSkinManager::Instance()->OnChangeInGameSkin(info.GetInGameType());
    // Stops here if the change was not taken, since the checks below would otherwise examine
    // whichever skin is still worn.
    ASSERT_EQ(InGameSkinManager::Instance()->GetSkinType(), info.GetInGameType());
    const InGameSkin& skin = InGameSkinManager::Instance()->GetSkin();
    EXPECT_TRUE(skin.GetSprite(InGameSkinParts::Background, "felt"));
    EXPECT_TRUE(skin.GetSprite(InGameSkinParts::Card, "card_62"));
    for (const auto& name : Numbered("card_", 0, 51)) {
        const Host::Sprite card = skin.GetSprite(InGameSkinParts::Card, name);
        // The skin's card must differ from the plain picture of the same name under Cards/. If
        // both are equal, the skin has added nothing to it.
        EXPECT_TRUE(card && card != Host::Sprite::Load("Cards/" + name)) << name << " lacks its motif or its frame";
    }
    ExpectSprites(SpriteAtlas::Load("Skins"), {info.ThumbnailSpriteName, info.CardSpriteName});
}

void ExpectEffects(std::string_view groupName, const Names& names) {
    const SoundGroup group(groupName);
    for (const auto& name : names) {
        SCOPED_TRACE(fmt::format("{}/{}", groupName, name));
        // Exactly one match is required: a duplicate name fails, and with no match the find below
        // would return the end iterator, which must not be dereferenced. A failure leaves the
        // function, so later names of this group go unchecked.
        ASSERT_EQ(std::ranges::count(group.Presets(), name, &SoundPreset::name), 1);
        const SoundPreset& preset = *std::ranges::find(group.Presets(), name, &SoundPreset::name);
        EXPECT_EQ(preset.type, SoundType::SFX);
        EXPECT_TRUE(preset.clip && preset.clip->Length() > 0.05);
    }
}

TEST_F(ShippedMedia, EveryPictureDrawsSomething) {
    QImage blank(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    const auto root = Host::Assets::Path("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg")
            continue;
        // Sprites are loaded by their path below the asset root without the extension, so
        // Cards/card_8.svg becomes "Cards/card_8".
        const auto name = entry.path().lexically_relative(root).replace_extension();
        const QImage drawn = Host::Sprite::Load(name.native()).Render(kThumbnail);
        // Fails both for a picture that cannot be rendered and for one that renders fully
        // transparent.
        EXPECT_FALSE(drawn.isNull() || drawn == blank) << name;
    }
}

TEST_F(ShippedMedia, NoTwoCardsLookAlike) {
    std::set<QByteArray> faces;
    for (const auto& name : Numbered("Cards/card_", 0, 51)) {
        const QImage face = Host::Sprite::Load(name).Render(kThumbnail);
        ASSERT_FALSE(face.isNull()) << name;
        // The set refuses a byte sequence that it already holds, and second is then false.
        // QByteArray copies the pixels, which is needed because face is gone at the end of each
        // round.
        EXPECT_TRUE(faces.emplace(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()).second) << name;
    }
}

TEST_F(ShippedMedia, EveryEditionLoadsItsLogoItsAtlasesAndFourWholeSkins) {
    for (const auto& edition : Words("Alder Birch Cedar Maple Willow")) {
        SCOPED_TRACE(edition);
        // The edition has to be set before Start(), which brings the app up anew for each round.
        options.edition = edition;
        Start();
        const Vosk::ProjectType type = ZPH_Environment::Instance().ProjectType;
        ExpectSprites(ZPH_ProjectSkin().GetSpriteAtlas(type), {"logo"});
        // The name in the edition's Brand file and the product name in the project settings must
        // stay the same.
        EXPECT_EQ(LoadJsonAsset(edition + "/Brand").value().GetString("name"),
                  Vosk::ProjectSetting::Instance().Product().productName);
        ExpectAtlasesComplete();

        std::vector<InGameSkinInfo> skins = InGameSkinManager::Instance()->InGameSkinSetting().GetAllList();
        // The list also holds skins of other project types, so these are removed before counting.
        std::erase_if(skins, [type](const InGameSkinInfo& skin) { return skin.ProjectType != type; });
        EXPECT_EQ(skins.size(), 4U);
        std::ranges::for_each(skins, ExpectSkinComplete);
    }
}

TEST_F(ShippedMedia, EveryPresetIsHeardAndStartsWithoutClipping) {
    const auto device = Host::AudioDevice::OpenLoopback();
    for (const auto& groupName : Words("Global InGameCommon InGameMy InGameOther")) {
        const SoundGroup group(groupName);
        for (const SoundPreset& preset : group.Presets()) {
            SoundManager::Instance()->StopAll();
            // A stopped voice takes a moment to fade from the mix.
            device->Render(std::chrono::milliseconds(100));
            group.Play(preset.name);
            // Only the first second is heard. The lower bound catches a preset that stays silent
            // in that time, and the upper one keeps the peak below the full scale of 1.0.
            const float peak = std::ranges::max(device->Render(std::chrono::seconds(1)));
            EXPECT_TRUE(peak > 0.01F && peak < 0.95F) << groupName << '/' << preset.name << " peaks at " << peak;
        }
    }
}

TEST_F(ShippedMedia, EveryEffectIsInTheGroupThatPlaysIt) {
    ExpectEffects("Global", {"button"});
    ExpectEffects("InGameCommon", Words("Bomb Card_Eat_Mission Card_Hit Card_Hit_Reverse Card_Move Card_Put "
                                        "Choice_Noti_Show Draw Lose Mission_Big_Show Mission_Fail Mission_Success "
                                        "MyTurn Revive Suffle_To_Main Tear Warning Win"));
    ExpectEffects("InGameMy", Words("All_In LevelUp Revive"));
    // Both sides need the same names, because the player's side decides which of the two groups is
    // asked. Bomb is also in InGameCommon, for when it is played for neither side.
    for (const char* side : {"InGameMy", "InGameOther"}) {
        ExpectEffects(side, Numbered("Go", 1, 9));
        ExpectEffects(side, Words("AllEat Bbuck Bomb Bonus1 Bonus2 Chodan Chungdan Ddadak EatBbuck Godori Hongdan "
                                  "Jjock Kwang3 Kwang4 Kwang5 KwangBi3 SelfBbuck Shake Stop"));
    }
}

TEST_F(ShippedMedia, TheTableMusicComesFirstAndBothPiecesAreLong) {
    const SoundGroup group("Global");
    Names pieces;
    // The clip is tested for null before its length is read. Presets are visited in group order,
    // so the comparison below checks the order too, and a third long piece would also make it
    // fail.
    for (const SoundPreset& preset : group.Presets())
        if (preset.type == SoundType::BGM && preset.clip && preset.clip->Length() >= 45)
            pieces.push_back(preset.name);
    EXPECT_EQ(pieces, Words("Table Boot"));
}

} // namespace
