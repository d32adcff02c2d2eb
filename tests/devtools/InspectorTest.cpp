/*
 * Drives the inspector page of the debug menu, which lists scenes, the objects in them and the
 * values of one chosen object. Each step down pushes a view on a stack, and the up and home
 * buttons take views off again. SetUp builds a small scene with a card on a table and opens the
 * page. The tests then walk through it, destroy what is on show, and offer objects that are hard
 * or impossible to display.
 */
#include "devtools/OverlayTest.h"
#include "devtools/menu/inspector/InspectorPage.h"

namespace {

using namespace testing;
using namespace MIREL::DebugMenu;

// Collects properties that are awkward to show: one whose getter throws, one marked obsolete that
// shares its member with another, and a pointer that may no longer be valid.
class Purse : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Obsolete", "coins")
    Q_PROPERTY(int broken READ Broken CONSTANT)
    Q_PROPERTY(int coins MEMBER money)
    Q_PROPERTY(int money MEMBER money)
    Q_PROPERTY(QQuickItem* owner MEMBER owner)

public:
    int Broken() const { throw std::runtime_error("cannot be read"); }

    int money = 700;
    QQuickItem* owner = nullptr;
};

class InspectorTest : public OverlayTest {
protected:
    void SetUp() override {
        // Must come first, since the window and the menu used below belong to the started app.
        OverlayTest::SetUp();
        auto* scene = Host::Create<Host::Component>(app->GetWindow().SceneRoot());
        Make(R"(Item {
            objectName: "table"
            Item { objectName: "card"; property string month: "March"; NumberAnimation { duration: 1234 } }
        })")
            ->setParentItem(scene);
        card = app->GetWindow().Canvas()->findChild<QQuickItem*>("card");
        Menu().Show();
        Tap({"Inspector"});
    }

    QQuickItem* card = nullptr;
};

TEST_F(InspectorTest, WalksDownTheSceneAndShowsEachComponent) {
    EXPECT_FALSE(Offers("inspectorUp"));
    Tap({"inspectScenes", "sceneObject", "sceneObject", "inspect card"});
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"Item", "month", "March", "NumberAnimation", "1234"}));
    EXPECT_THAT(driver.Texts(), Not(Contains("children")));

    Tap({"inspectorUp", "inspectorUp"});
    EXPECT_TRUE(Offers("inspect table")) << "a row without children must push nothing";
    Tap({"inspectorHome"});
    EXPECT_FALSE(Offers("inspectorHome"));
    Tap({"inspectScenes", "pageBack", "Inspector"});
    EXPECT_TRUE(Offers("inspectScenes"));
}

TEST_F(InspectorTest, AnObjectMayDieWhileShown) {
    Tap({"inspectScenes", "sceneObject", "inspect card"});
    // The open view keeps the values it had read and must not touch the dead card again. One step
    // up, the card's row is still shown but no longer leads anywhere.
    Host::Destroy(card);
    driver.Wait(50);
    EXPECT_TRUE(driver.Sees("March"));

    Tap({"inspectorUp"});
    EXPECT_TRUE(driver.Sees("card"));
    EXPECT_FALSE(Offers("sceneObject") || Offers("inspect card"));
}

TEST_F(InspectorTest, ShowsPropertiesThenFieldsAndSurvivesBadOnes) {
    Purse purse;
    purse.setProperty("note", "a field");
    // Builds an item and destroys it at once, so that the purse holds a pointer to a dead object.
    // The page may show the pointer's type but must not follow it.
    std::optional<QQuickItem> owner;
    purse.owner = &owner.emplace();
    owner.reset();
    // A configured member that does not exist must not stop the page from working.
    InspectorConfig::Init({.SimpleDataMember = "Missing"});
    Menu().GetPage<InspectorPage>()->Shelf.Items.push_back({"Purse", &purse});
    Tap({"inspectShelf", "Purse"});

    const std::vector<std::string> texts = driver.Texts();
    // The getter's message stands in for its value, money appears once because the obsolete coins
    // is left out, and the field added at run time comes last.
    EXPECT_THAT(std::vector(std::ranges::find(texts, "broken"), std::ranges::find(texts, "a field")),
                ElementsAre("broken", "cannot be read", "money", "700", "owner", "QQuickItem*", "objectName", "note"));
}

TEST_F(InspectorTest, RefusesMissingAndPrimitiveTargets) {
    auto* stack = Find<InspectorStack>();
    // The inspector needs an object, so an empty variant, a null pointer, a number and a truth
    // value are refused before anything is put on the stack.
    for (const QVariant& target : {QVariant(), QVariant::fromValue<QObject*>(nullptr), QVariant(7), QVariant(true)})
        EXPECT_THROW(stack->AddInspectorView(target), std::invalid_argument);
    EXPECT_TRUE(stack->IsEmpty());
}

} // namespace

#include "InspectorTest.moc"
