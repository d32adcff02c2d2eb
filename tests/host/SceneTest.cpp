/*
 * Tests the scene layer: component life, templates, window layout, coordinates, input, animation
 * and the drawing of pictures. Most tests build items from a template, let the driver advance a
 * virtual clock or take a shot, and then compare state or pixels. A shot also makes the scene
 * draw, so where one is taken decides what the paint counters show. The last test runs without the
 * driver, on real time.
 */
#include "Probe.h"
#include "host/scene/Transform.h"
#include "host/scene/Window.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/Picture.h"
#include "host/ui/Sprite.h"
#include "support/AppTest.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

REGISTER_COMPONENT(Probe);

namespace {

using Scene = AppTest;

// Compares with z at 0 and leaves room for rounding, since positions pass through scaling and
// rotation.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vector3(x, y, 0)).length() < 0.01F;
}

TEST_F(Scene, AComponentLivesWithItsParentAndItsTasksEndWithIt) {
    Probe::trace.clear();
    const QPointer<QQuickItem> root = Make("Item { visible: false; Probe { caption: label; Label { id: label } } }");
    driver.Wait(100);
    // Being hidden holds back enable and start, but not create.
    EXPECT_THAT(Probe::trace, ElementsAre("create"));

    root->setVisible(true);
    driver.Wait(100);
    app->SetPaused(true);
    Destroy(root);
    // Destroy takes effect later, so the item is still there right after the call.
    ASSERT_TRUE(root);
    // Longer than the one second that the probe's task sleeps, so "woke" would be in the trace if
    // the task had outlived the component.
    driver.Wait(2000);
    EXPECT_FALSE(root);
    EXPECT_THAT(Probe::trace, ElementsAre("create", "enable", "start", "pause", "disable", "destroy"));
}

TEST_F(Scene, ATemplateBindsBothWaysAndFailsByNameWhenItDoesNot) {
    auto* probe = Find<Probe>(Make(R"(Probe { id: probe; caption: a; parts: [a, b]
                                              Label { id: a } Label { id: b; text: probe.count } })"));
    ASSERT_TRUE(probe);
    // A label without tags shows markup as plain characters.
    probe->m_caption.SetText("<b>고</b>");
    probe->m_count = 7;
    EXPECT_EQ(probe->m_parts.size(), 2);
    EXPECT_THAT(driver.Texts(), ElementsAre("<b>고</b>", "7"));

    // Left out, bound to nothing, or bound to an object of another type, even deep inside the template.
    for (const char* body : {"Probe {}", "Item { Item { Probe { caption: null } } }",
                             "Item { Probe { caption: timer } Timer { id: timer } }"}) {
        SCOPED_TRACE(body);
        Probe::trace.clear();
        EXPECT_FALSE(Make(body));
        EXPECT_THAT(driver.TakeErrors(), testing::Contains(HasSubstr("caption")));
        // Not even "create" is written, so a failed template never brings its components to life.
        EXPECT_THAT(Probe::trace, testing::IsEmpty());
    }
}

TEST_F(Scene, OnlyTheGamesOwnTagsAreMarkup) {
    const Label label = Make("Label { tags: true; font.pixelSize: 40 }");
    label.SetText("<color=#ff0000ff><size=200%>■</size></color> <img src=x> & <b>b</b>\n2");
    EXPECT_THAT(driver.Texts(), ElementsAre("■ <img src=x> & b\n2"));
    // The eight digits are read as red, green, blue and alpha; with alpha first the same text
    // would be blue. At 200% the block is about 40 pixels high and covers this point.
    EXPECT_EQ(driver.Shot().pixelColor(20, 24), QColor(Qt::red));
}

TEST_F(Scene, TheCanvasGrowsWithTallWindowsAndIsLetterboxedBeyond) {
    // Widths of 540 show 1080 units, two for each pixel. A height of 1460 would need 2920 units,
    // but the canvas stops at 2520, or 1260 pixels, which leaves 100 above and below. In the wide
    // window the canvas is 540 of 940 pixels, which leaves 200 on either side.
    const std::tuple<QSize, double, QPointF> cases[] = {{{540, 960}, 1920, {0, 0}},
                                                        {{540, 1100}, 2200, {0, 0}},
                                                        {{540, 1460}, 2520, {0, 100}},
                                                        {{940, 960}, 1920, {200, 0}}};
    for (const auto& [window, height, corner] : cases) {
        options.windowSize = window;
        Start();
        EXPECT_EQ(app->GetWindow().Canvas()->height(), height);
        EXPECT_EQ(app->GetWindow().Canvas()->position(), corner);
    }
}

TEST_F(Scene, ABackdropLiesUnderTheCanvasOverTheWholeWindowAndGoesWithItsOwner) {
    options.windowSize = QSize(1280, 800);
    Start();
    const QPointer<QQuickItem> owner = Make("Item { Backdrop { Rectangle { anchors.fill: parent; color: \"red\" } } }");
    driver.Wait(100);
    const QQuickItem* backdrop = app->GetWindow().BackdropRoot();
    ASSERT_EQ(backdrop->childItems().size(), 1);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_LT(backdrop->z(), app->GetWindow().Canvas()->z());
    EXPECT_TRUE(backdrop->mapRectToScene(backdrop->boundingRect()).contains(QRectF(0, 0, 1280, 800)));
    // At a height of 800 the canvas is 450 pixels wide and starts at x 415, so this point lies
    // beside it, where only the backdrop can give a colour.
    EXPECT_EQ(driver.Shot().pixelColor(20, 400), QColor(Qt::red));

    Destroy(owner);
    driver.Wait(100);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(backdrop->childItems().empty());
    EXPECT_EQ(driver.Shot().pixelColor(20, 400), QColor(Qt::black));
}

TEST_F(Scene, PositionsAreCentredWithYUpAndSurviveANewParentOrPivot) {
    QQuickItem* root =
        Make("Item { anchors.fill: parent; Item { width: 100; height: 200 } Item { width: 40; height: 40 } }");
    QQuickItem* card = root->childItems()[0];
    QQuickItem* pile = root->childItems()[1];
    SetLocalPosition(card, {100, 300, 0});
    // The canvas centre is (540, 960). With y up, the card's centre comes to (640, 660), and half
    // its size of 100 by 200 comes off for the corner.
    EXPECT_EQ(card->position(), QPointF(590, 560));

    SetLocalScale(pile, {0.5F, 0.5F, 1});
    SetLocalRotation(pile, {0, 0, 90});
    const QPointF corner = card->mapToScene({0, 0});
    // The card keeps its place in the world, so its local scale has to make up for the pile's 0.5
    // by becoming 2.
    SetParent(card, pile);
    EXPECT_THAT(WorldPosition(card), IsAt(100, 300));
    EXPECT_FLOAT_EQ(LocalScale(card).x(), 2);
    // The pivot moves to the middle of the lower edge, 100 units below the centre, so the reported
    // position drops from 300 to 200 while the card stays where it is drawn.
    SetPivot(card, {0.5F, 0});
    EXPECT_THAT(WorldPosition(card), IsAt(100, 200));
    EXPECT_LT(QLineF(corner, card->mapToScene({0, 0})).length(), 0.01);
}

TEST_F(Scene, AButtonClicksOnlyWhenReleasedOnAndInReach) {
    QQuickItem* root = Make(R"(Item { Button { objectName: "ok"; width: 200; height: 200 }
                                      MouseArea { width: 400; height: 400; visible: false } })");
    int clicks = 0;
    Find<Button>(root)->OnClick(root, [&] { ++clicks; });
    EXPECT_TRUE(driver.Tap("ok"));
    // The button is 100 pixels wide, so the release at 150 is outside it and must not click.
    driver.Press({50, 50});
    driver.Move({150, 50});
    driver.Release({150, 50});
    Find<Button>(root)->SetInteractable(false);
    driver.Tap(QPoint(50, 50));
    EXPECT_EQ(clicks, 1);

    Find<Button>(root)->SetInteractable(true);
    // The mouse area now lies over the button, which puts the button out of reach although it is
    // visible and interactable.
    root->childItems()[1]->setVisible(true);
    EXPECT_FALSE(driver.FindControl("ok"));
}

TEST_F(Scene, TypedTextReachesTheTappedField) {
    Make(R"(TextInput { objectName: "name"; width: 400; height: 100 })");
    ASSERT_TRUE(driver.Tap("name"));
    driver.Type("타짜왕");
    // Removes one whole syllable, not just its last letter.
    driver.Key("Backspace");
    EXPECT_THAT(driver.Texts(), ElementsAre("타짜"));
}

TEST_F(Scene, AnAnimatorFollowsTheVirtualClockAndAlwaysAnswers) {
    QQuickItem* root = Make(R"(Item { id: root; Animator { id: animator; initial: "Idle"
        AnimatorState { name: "Idle" }
        AnimatorState { name: "Slide"; trigger: "run"; next: "Idle"
            SequentialAnimation {
                PauseAnimation { duration: 500 }
                ScriptAction { script: animator.raise("half") }
                NumberAnimation { target: root; property: "x"; from: 0; to: 100; duration: 500 } } } } })");
    auto* animator = Find<Animator>(root);
    int events = 0;
    animator->OnEvent("half", root, [&] { ++events; });

    const Task<bool> played = animator->SetTrigger("run");
    driver.Wait(750);
    // After the pause of 500 ms, 250 of the 500 ms of movement have passed, which is half of 100.
    // The tolerance allows for the length of a frame.
    EXPECT_NEAR(root->x(), 50, 8);
    driver.Wait(300);
    EXPECT_TRUE(played.Result());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(animator->Current(), "Idle");

    // Playing again replaces the first run, which answers false. Hiding the item then ends the
    // second, also with false, so nobody waits forever.
    const Task<bool> replaced = animator->Play("Slide");
    const Task<bool> hidden = animator->Play("Slide");
    root->setVisible(false);
    EXPECT_FALSE(replaced.Result());
    EXPECT_FALSE(hidden.Result());
}

TEST_F(Scene, APictureIsTintedAndLayered) {
    Make(R"(Picture { source: "Cards/card_0+Skins/Classic/card_frame"; width: 400; height: 640; color: "#ff0000" })");
    const QColor frame = driver.Shot().pixelColor(4, 160);
    // Red shows that the frame is drawn over the card at its edge; the tint leaves no green or
    // blue.
    EXPECT_GT(frame.red(), 100);
    EXPECT_EQ(frame.green() + frame.blue(), 0);
}

// Counts how often its pixels are drawn.
class CountedPicture : public Picture {
public:
    // Mutable because Paint is const.
    mutable int paints = 0;
    using Picture::Pixels;

protected:
    QImage Paint() const override {
        ++paints;
        return Picture::Paint();
    }
};

TEST_F(Scene, ALargePictureKeptWhileHiddenIsDrawnAgainOnlyWhenItsLookChanged) {
    QQuickItem* root = Make("Item {}");
    const auto make = [&](bool isKept) {
        auto* picture = Create<CountedPicture>(root);
        picture->setProperty("keptWhileHidden", isKept);
        picture->SetSource("Effect/Sprites/rays");
        picture->setSize({400, 400});
        return picture;
    };
    CountedPicture* kept = make(true);
    CountedPicture* plain = make(false);
    const auto hideAndShow = [&] {
        root->setVisible(false);
        // The shot while hidden gives the picture a frame in which to release its pixels. Without
        // it, hiding and showing would pass unnoticed between two frames.
        driver.Shot();
        root->setVisible(true);
        driver.Shot();
    };
    driver.Shot();
    hideAndShow();
    EXPECT_EQ(kept->paints, 1);
    EXPECT_EQ(plain->paints, 2) << "a large hidden picture lets go of its pixels";

    root->setVisible(false);
    kept->SetColor(Qt::red);
    driver.Shot();
    EXPECT_EQ(kept->paints, 1) << "nothing is drawn while hidden";
    root->setVisible(true);
    driver.Shot();
    EXPECT_EQ(kept->paints, 2) << "the new colour is drawn when shown";

    CountedPicture* twin = make(true);
    twin->SetColor(Qt::red);
    CountedPicture* other = make(true);
    other->SetColor(Qt::blue);
    driver.Shot();
    // The kept picture has been drawn twice by now, so the twin must not have been drawn at all.
    EXPECT_EQ(twin->paints + kept->paints, 2) << "kept pictures that look alike share their pixels";
    EXPECT_EQ(other->paints, 1);
    // Equal cache keys mean that both images refer to the same pixel data, not merely to equal
    // pixels.
    EXPECT_EQ(twin->Pixels().cacheKey(), kept->Pixels().cacheKey());
    EXPECT_NE(other->Pixels().cacheKey(), kept->Pixels().cacheKey());
}

// What a hidden picture draws ahead is what its showing shows, unless it is too large to keep while hidden.
TEST_F(Scene, APicturePreparedWhileHiddenIsShownWithoutDrawingAgain) {
    QQuickItem* root = Make("Item { visible: false }");
    const auto make = [&](QRectF place, bool isKept) {
        auto* picture = Create<CountedPicture>(root);
        picture->setProperty("keptWhileHidden", isKept);
        picture->SetSource("Cards/card_0+Skins/Classic/card_frame");
        picture->SetColor(Qt::red);
        picture->setPosition(place.topLeft());
        picture->setSize(place.size());
        return picture;
    };
    CountedPicture* kept = make({0, 0, 400, 640}, true);
    CountedPicture* small = make({500, 0, 20, 32}, false);
    CountedPicture* large = make({0, 700, 400, 640}, false);
    CountedPicture* next = make({420, 700, 400, 640}, false);
    driver.Shot();
    // Prepare returns more than 0 when it has drawn something and 0 when there is nothing to do.
    for (CountedPicture* picture : {kept, small, large})
        EXPECT_GT(picture->Prepare(), 0);
    EXPECT_GT(next->Prepare(Host::Picture::Showing::Next), 0);
    EXPECT_EQ(kept->Prepare(), 0) << "what is drawn ahead is drawn once";

    root->setVisible(true);
    const QImage shot = driver.Shot();
    // One drawing each: the small picture keeps its pixels while hidden even without the property.
    EXPECT_EQ(kept->paints + small->paints, 2);
    EXPECT_EQ(large->paints, 2) << "a large hidden picture lets go of its pixels";
    EXPECT_EQ(next->paints, 1) << "unless it is shown next";
    // One point on the frame of the kept, the small and the large picture in turn, in window
    // pixels, which are half the units used above.
    for (const QPoint pixel : {QPoint(4, 160), QPoint(251, 8), QPoint(4, 510)}) {
        const QColor frame = shot.pixelColor(pixel);
        EXPECT_GT(frame.red(), 100) << "the pixels drawn ahead are shown at " << pixel.x() << ',' << pixel.y();
        EXPECT_EQ(frame.green() + frame.blue(), 0);
    }
    EXPECT_EQ(kept->Prepare(), 0) << "a shown picture is drawn when it is drawn";
}

// A picture that fills its place by cropping draws only what it shows, and shows what cutting the whole would.
TEST_F(Scene, ACroppedSpriteIsTheMiddleOfTheWholeDrawing) {
    for (const char* path : {"Birch/Atlas/title_bough", "Cards/card_0"}) {
        const Sprite sprite = Sprite::Load(path);
        // The first pair cuts rows and the second cuts columns. From 61 rows to 30 leaves an odd
        // 31 to remove, so the middle falls on half a pixel, and Render has to round it as
        // CroppedCorner does.
        for (const auto& [pixels, whole] : {std::pair{QSize(40, 30), QSize(40, 61)}, {QSize(33, 50), QSize(71, 50)}}) {
            const QImage cut = sprite.Render(whole).copy({CroppedCorner(whole, pixels), pixels});
            EXPECT_EQ(sprite.Render(pixels, whole), cut) << path << ' ' << whole.width() << 'x' << whole.height();
        }
    }
}

// A picture without a see-through pixel is handed to the renderer as opaque, so that neither the renderer nor the
// picture keeps a copy of its own.
TEST_F(Scene, AnOpaquePictureSharesItsPixelsWithTheRenderer) {
    QQuickItem* root = Make("Item {}");
    auto* felt = Create<CountedPicture>(root);
    felt->SetSource("Skins/Classic/felt");
    felt->setProperty("fillMode", Picture::Crop);
    felt->setSize({300, 100});
    auto* card = Create<CountedPicture>(root);
    card->SetSource("Cards/card_0");
    card->setSize({100, 160});
    driver.Shot();
    EXPECT_EQ(felt->Pixels().format(), QImage::Format_RGB32);
    const Sprite drawn = Sprite::Load("Skins/Classic/felt");
    const QSize shown = felt->Pixels().size();
    // Has to be the same whole size that the picture asks for when it crops, or Render would give
    // another raster.
    const QSize whole = drawn.NaturalSize().scaled(shown, Qt::KeepAspectRatioByExpanding).toSize();
    // Compares addresses, not contents. constBits does not detach, so reading it makes no copy.
    EXPECT_EQ(felt->Pixels().constBits(), drawn.Render(shown, whole).constBits())
        << "the picture and the cache of rasters hold one copy";
    EXPECT_EQ(card->Pixels().format(), QImage::Format_ARGB32_Premultiplied) << "its corners are see-through";
}

// The next run reads the kept pixels as they stand, unless they are damaged.
TEST_F(Scene, ARichPictureIsKeptBetweenRunsAndDrawnAnewWhenDamaged) {
    const QTemporaryDir folder;
    const QSize pixels(61, 29);
    const Sprite bough = Sprite::Load("Birch/Atlas/title_bough");
    // As the next run does, with nothing drawn in memory.
    const auto nextRun = [&] {
        Sprite::KeepRastersIn({});
        Sprite::KeepRastersIn(folder.path().toStdString());
    };
    nextRun();
    const QImage drawn = bough.Render(pixels);
    const QStringList kept = QDir(folder.path()).entryList({"*.raster"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_FALSE(Sprite::Load("Cards/card_0").Render(pixels).isNull());
    EXPECT_EQ(QDir(folder.path()).entryList({"*.raster"}).size(), 1) << "a plain picture is drawn each time";

    QFile file(folder.filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The pixels are the last part of the file, so what remains of its size is the header.
    const qint64 header = file.size() - drawn.sizeInBytes();
    file.seek(header);
    QImage red(pixels, QImage::Format_ARGB32_Premultiplied);
    // Has the size and format of the real drawing, so the file keeps its length and header.
    // Getting red back proves that the pixels came from the file and were not drawn again.
    red.fill(QColor(255, 0, 0, 128));
    file.write(reinterpret_cast<const char*>(red.constBits()), red.sizeInBytes());
    file.close();
    nextRun();
    EXPECT_EQ(bough.Render(pixels), red);

    // Leaves 100 of the 61 * 29 * 4 = 7076 pixel bytes. The short file must be noticed, the
    // picture drawn anew and the file written in full.
    ASSERT_TRUE(file.resize(header + 100));
    nextRun();
    EXPECT_EQ(bough.Render(pixels), drawn);
    EXPECT_EQ(file.size(), header + drawn.sizeInBytes());
    // The folder is removed at the end of the test and the setting is shared by all sprites, so it
    // must not stay in force.
    Sprite::KeepRastersIn({});
}

} // namespace

// On the real clock and with the window shown, since that is where an idle game would waste a battery.
TEST(Window, DrawsOnlyWhileSomethingMoves) {
    // Has to be set before the application is created, since Qt chooses its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir folder;
    const App app({.dataDir = folder.path().toStdString(), .windowSize = QSize(270, 480)});
    int frames = 0;
    QObject::connect(&app.GetWindow(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const auto runUntil = [](const Task<>& task) {
        // Sleeps until an event arrives, so the loop itself does not cause any frames.
        while (task.IsPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    auto* picture = Create<Picture>(app.GetWindow().PersistentRoot());
    picture->SetSource("Cards/card_0");
    app.GetWindow().show();
    // The condition also moves the picture each time it is checked, which keeps frames coming
    // until five have been shown.
    runUntil(WaitUntil([&] {
        picture->setX(picture->x() + 1);
        return frames >= 5;
    }));
    const int framesWhileMoving = frames;
    runUntil(Delay(0.3));
    EXPECT_LE(frames, framesWhileMoving + 1); // The last move is still to be drawn.
}
