/*
 * Checks that atlases, pictures and templates are found by names built from the edition and the
 * skin. Birch appears in the expected names because the app runs as that edition. Pictures and
 * loaders are made from QML snippets and then changed through their C++ methods, so each test
 * follows one object through several states.
 */
#include "framework/assets/ProjectSkin_Component.h"
#include "framework/assets/RuntimeLoad_Component.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AssetLoadingTest = AppTest;

TEST_F(AssetLoadingTest, AtlasesAreNamedByRuleAndAFailedOneIsNotCached) {
    SpriteAtlasLoader& loader = *SpriteAtlasLoader::Instance();
    // Asking by path does not load the atlas: it is missing until Preload has run.
    EXPECT_FALSE(loader.GetSpriteAtlas("SpriteAtlas/Common/UI_Common"));
    loader.Preload();
    EXPECT_TRUE(loader.GetSpriteAtlas("SpriteAtlas/Common/UI_Common").GetSprite("ico_first"));
    EXPECT_FALSE(SpriteAtlasLoader::CommonNoti().GetSprite("ico_first"));

    // The flag puts the edition into the path, as folder and as suffix: "Lost" becomes
    // SpriteAtlas/Birch/Lost_Birch. The failure is reported once, and the lookup after it finds
    // nothing stored.
    EXPECT_FALSE(loader.GetSpriteAtlas(SpriteAtlasLoaderPath{true, "Lost"}));
    EXPECT_FALSE(loader.ExistSpriteAtlas("SpriteAtlas/Birch/Lost_Birch"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Load Error :: SpriteAtlas/Birch/Lost_Birch")));
}

TEST_F(AssetLoadingTest, AnAtlasPictureFollowsItsNameItsAtlasAndTheEdition) {
    auto* picture = qobject_cast<ProjectSkin_Component*>(
        Make(R"(ProjectSkin_Component { spriteName: "logo"; projectSkin: ZPH_ProjectSkin {} })"));
    // With no atlas set, the picture comes from the edition's own.
    EXPECT_EQ(picture->GetSprite(), Host::Sprite::Load("Birch/Atlas/logo"));
    // That atlas has no felt, so the picture is empty, but the name is kept and resolves once the
    // Hanji atlas is set.
    picture->ChangeSpriteName("felt");
    EXPECT_FALSE(picture->GetSprite());
    picture->SetSpriteAtlas(SpriteAtlas::Load("Skins/Hanji"));
    EXPECT_EQ(picture->GetSprite(), Host::Sprite::Load("Skins/Hanji/felt"));

    // Setting a sprite also replaces the remembered name, so the next atlas is searched for slot
    // and no longer for felt.
    picture->SetSprite(Host::Sprite::Load("Skins/Hanji/slot"));
    picture->SetSpriteAtlas(SpriteAtlas::Load("Skins/Indigo"));
    EXPECT_EQ(picture->GetSprite(), Host::Sprite::Load("Skins/Indigo/slot"));
}

TEST_F(AssetLoadingTest, EachSkinsTemplateIsMadeOnceAndShownInItsTurn) {
    auto* loader = qobject_cast<RuntimeLoad_Component*>(Make(R"(RuntimeLoad_Component {
        id: anchor
        property int made
        runtimeLoadInfoList: [
            RuntimeLoadInfo {
                parentRoot: anchor; active: false; onAction: ++anchor.made
                gameObjectPrefab: ProjectLoad_ScriptableObject { alder: "Spinner"; birch: "Divider" }
            },
            RuntimeLoadInfo {
                type: RuntimeLoadInfo.Skin; parentRoot: anchor; onAction: ++anchor.made
                gameObjectPrefab: SkinLoad_ScriptableObject { loadGameObjectList: [
                    SkinLoadGameObject { type: "Alder"; skinTypeName: "Hanji"; gameObject: "Heading" },
                    SkinLoadGameObject { type: "Birch"; skinTypeName: "Hanji"; gameObject: "Panel" }
                ] }
            }
        ]
    })"));
    // Lists only the visible children, so a template that was made but is hidden does not appear.
    const auto shown = [loader] {
        std::vector<QString> names;
        for (const QQuickItem* child : loader->childItems())
            if (child->isVisible())
                names.push_back(child->objectName());
        return names;
    };
    // Must be set before the wait, in which the loader starts and asks for its key. Birch_Hanji
    // matches the second skin entry, whose template is Panel.
    loader->startingSkinKey = [] { return "Birch_Hanji"; };
    driver.Wait(50);
    EXPECT_THAT(shown(), ElementsAre("PanelRunTimeLoadPrefab"));
    // Birch picks Divider over Spinner. It exists but stays out of the visible list, because its
    // entry is not active.
    EXPECT_TRUE(loader->findChild<QQuickItem*>("DividerRunTimeLoadPrefab"));

    // No entry matches this key, and Heading, the first in the list, is shown instead.
    loader->UpdateSkin("Birch_Unknown");
    EXPECT_THAT(shown(), ElementsAre("HeadingRunTimeLoadPrefab"));
    loader->UpdateSkin("Birch_Hanji");
    EXPECT_THAT(shown(), ElementsAre("PanelRunTimeLoadPrefab"));
    // Divider, Panel and Heading make 3. The return to Panel showed the existing item and made no
    // fourth.
    EXPECT_EQ(loader->property("made"), 3);
}

} // namespace
