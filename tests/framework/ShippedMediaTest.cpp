// The pictures and sounds in assets/ load, and hold everything that the game asks for by name.
#include "framework/sound/SoundGroup.h"
#include "host/Assets.h"
#include "host/audio/AudioClip.h"
#include "host/ui/Sprite.h"
#include "support/AppTest.h"

#include <fmt/format.h>

#include <set>

namespace {

using Names = std::vector<std::string>;
using ShippedMedia = AppTest;

// Faces are compared pixel by pixel at this size, so two cards that differ only in finer detail
// count as alike.
constexpr QSize kThumbnail{30, 48};

// Splits at every single space and keeps empty parts, so two spaces in a row would give an empty
// name that no lookup could find.
Names Words(const QString& text) {
    Names words;
    for (const QString& word : text.split(' '))
        words.push_back(word.toStdString());
    return words;
}

// Both ends are included and nothing is padded: "Go", 1, 9 gives Go1 to Go9. A last below first
// gives an empty list, with which the checks pass without testing anything.
Names Numbered(std::string_view stem, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number)
        names.push_back(fmt::format("{}{}", stem, number));
    return names;
}

// Uses EXPECT, so one run names every missing sprite and not just the first.
void ExpectSprites(std::string_view atlas, const Names& names) {
    for (const auto& name : names)
        EXPECT_TRUE(Host::Sprite::Load(fmt::format("{}/{}", atlas, name))) << atlas << '/' << name;
}

void ExpectEffects(std::string_view groupName, const Names& names) {
    const SoundGroup group(groupName);
    for (const auto& name : names) {
        SCOPED_TRACE(fmt::format("{}/{}", groupName, name));
        // ASSERT leaves only this helper, so after a missing or doubled name the rest of the
        // group's list goes unchecked while the calling test goes on. It also keeps the next line
        // from dereferencing the end of the list.
        ASSERT_EQ(std::ranges::count(group.Presets(), name, &SoundPreset::name), 1);
        const SoundPreset& preset = *std::ranges::find(group.Presets(), name, &SoundPreset::name);
        EXPECT_EQ(preset.type, SoundType::SFX);
        // The clip is tested first, since a preset may have none.
        EXPECT_TRUE(preset.clip && preset.clip->Length() > 0.05);
    }
}

TEST_F(ShippedMedia, EveryPictureDrawsSomething) {
    // Image equality needs the same size and format, and a new QImage has uninitialised pixels
    // until it is filled.
    QImage blank(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    const auto root = Host::Assets::Path("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg")
            continue;
        // Turns a file into the name that Load takes: Cards/card_0.svg under the root becomes
        // Cards/card_0.
        const auto name = entry.path().lexically_relative(root).replace_extension();
        const QImage drawn = Host::Sprite::Load(name.native()).Render(kThumbnail);
        // Both checks are needed: a null image does not equal the blank one, so the comparison
        // alone would let it pass.
        EXPECT_FALSE(drawn.isNull() || drawn == blank) << name;
    }
}

TEST_F(ShippedMedia, NoTwoCardsLookAlike) {
    std::set<QByteArray> faces;
    for (const auto& name : Numbered("Cards/card_", 0, 51)) {
        const QImage face = Host::Sprite::Load(name).Render(kThumbnail);
        // A null face has no bytes. The first one would enter the set as an empty entry and go
        // unnoticed.
        ASSERT_FALSE(face.isNull()) << name;
        // The QByteArray copies the pixels, so the entry outlives the image. The insertion fails
        // when an earlier card has the same bytes.
        EXPECT_TRUE(faces.emplace(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()).second) << name;
    }
}

TEST_F(ShippedMedia, EverySkinAndEditionIsComplete) {
    for (const auto& skin : Words("Classic Indigo Blossom Hanji"))
        ExpectSprites("Skins/" + skin, Words("felt card_frame card_62 preview slot"));
    for (const auto& edition : Words("Alder Birch Cedar Maple Willow")) {
        ExpectSprites(edition + "/Atlas", {"logo"});
        EXPECT_TRUE(Host::Assets::ReadText(edition + "/Brand.json")) << edition;
    }
}

TEST_F(ShippedMedia, EveryCountAndMultiplierHasItsSprite) {
    constexpr std::string_view kInterface = "SpriteAtlas/Common/UI_Common";
    ExpectSprites(kInterface, Words("ico_mission_on ico_mission_off pgicon_go1_1 pgicon_bbuck1_1 pgicon_shake1_1"));
    ExpectSprites(kInterface, Numbered("pgicon_go2_", 1, 9));
    ExpectSprites(kInterface, Numbered("pgicon_bbuck2_", 1, 3));
    ExpectSprites(kInterface, Numbered("pgicon_shake2_", 1, 5));
    // Each multiplier needs two sprites, for example txt_x8 and txt_effect_x8.
    for (const auto& stake : Words("2 4 8 16 32 64"))
        ExpectSprites(kInterface, {"txt_x" + stake, "txt_effect_x" + stake});
    ExpectSprites(kInterface, Numbered("txt_mission_x", 2, 10));
    ExpectSprites("SpriteAtlas/Common/Noti_Common", Numbered("txt_x", 2, 10));
}

TEST_F(ShippedMedia, EveryEffectIsInTheGroupThatPlaysIt) {
    ExpectEffects("Global", {"button"});
    // The literals join into one string, so each piece but the last must end in a space to keep
    // its last word apart from the next.
    ExpectEffects("InGameCommon", Words("Bomb Card_Eat_Mission Card_Hit Card_Hit_Reverse Card_Move Card_Put "
                                        "Choice_Noti_Show Draw Lose Mission_Big_Show Mission_Fail MyTurn Revive "
                                        "Suffle_To_Main Tear Warning Win"));
    ExpectEffects("InGameMy", Words("All_In LevelUp Revive"));
    // Both sides must hold the same calls, each in its own group; the three names above are asked
    // of InGameMy alone.
    for (const char* side : {"InGameMy", "InGameOther"}) {
        ExpectEffects(side, Numbered("Go", 1, 9));
        ExpectEffects(side, Words("AllEat Bbuck Bomb Bonus1 Bonus2 Chodan Chungdan Ddadak EatBbuck Godori Hongdan "
                                  "Jjock Kwang3 Kwang4 Kwang5 KwangBi3 SelfBbuck Shake Stop"));
    }
}

TEST_F(ShippedMedia, TheTableMusicComesFirstAndBothPiecesAreLong) {
    const SoundGroup group("Global");
    Names pieces;
    // Pieces are gathered in the group's order, so the comparison checks order as well as names. A
    // third long piece would fail it, while a shorter one is passed over.
    for (const SoundPreset& preset : group.Presets())
        if (preset.type == SoundType::BGM && preset.clip && preset.clip->Length() >= 45)
            pieces.push_back(preset.name);
    EXPECT_EQ(pieces, Words("Table Boot"));
}

} // namespace
