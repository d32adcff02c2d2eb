// What a window of another shape than the table shows in the bands beside it: the boot's sky, and every dim, light and
// rain of the table over its felt, in the same colour and at the same moment as over the table.
#include "Game/Data/GameData.h"
#include "host/scene/Window.h"
#include "journeys/boot/BootTest.h"
#include "results/ResultLayer.h"

using namespace testing;

namespace {

struct Shade {
    double red = 0, green = 0, blue = 0;

    double Brightness() const { return red + green + blue; }
};

class WideWindowTest : public BootTest, public WithParamInterface<QSize> {
protected:
    WideWindowTest() { options.windowSize = GetParam(); }

    // In window pixels.
    QRect Canvas() const {
        const QQuickItem* canvas = app->GetWindow().Canvas();
        return canvas->mapRectToScene(QRectF(QPointF(), canvas->size())).toAlignedRect();
    }

    // The band left of the table, or below it in a tall window, leaving the edges where the table's antialiasing
    // blends into it.
    QRect Band() const {
        const QRect canvas = Canvas();
        if (canvas.left() > 0)
            return {QPoint(0, 0), QPoint(canvas.left() - 3, canvas.bottom())};
        return {QPoint(0, canvas.bottom() + 3), QPoint(canvas.right(), app->GetWindow().height() - 1)};
    }

    // Beside the top of the canvas: the upper half of the band left of it, or the band above it.
    QRect Above() const {
        const QRect canvas = Canvas();
        if (canvas.left() > 0)
            return {QPoint(0, 0), QPoint(canvas.left() - 3, canvas.center().y())};
        return {QPoint(0, 0), QPoint(canvas.right(), canvas.top() - 3)};
    }

    // The band's average colour, in its part below the top bar.
    Shade Beside() const { return Average(Band().adjusted(0, Band().height() / 4, 0, 0)); }

    Shade Average(const QRect& band) const {
        const QImage shot = driver.Shot();
        Shade sum;
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); y += 3)
            for (int x = band.left(); x <= band.right(); x += 3, ++count) {
                const QColor pixel = shot.pixelColor(x, y);
                sum.red += pixel.red();
                sum.green += pixel.green();
                sum.blue += pixel.blue();
            }
        return {sum.red / count, sum.green / count, sum.blue / count};
    }

    // Each channel of `shade` is that of `bright` under a black dim of that opacity.
    static void ExpectDimmed(const Shade& shade, const Shade& bright, double opacity, std::string_view what) {
        const double kept = 1 - opacity;
        EXPECT_NEAR(shade.red, bright.red * kept, 3) << what;
        EXPECT_NEAR(shade.green, bright.green * kept, 3) << what;
        EXPECT_NEAR(shade.blue, bright.blue * kept, 3) << what;
    }

    static void ShowResult(Gostop::GAME_RESULT_TYPE type) {
        ResultLayer& layer = *ResultLayer::Instance();
        layer.Clear();
        GameData::Result() = {
            .gameResultType = type, .winnerScore = {.TotalScore = 7, .BasicScore = 7}, .deltaMoney = 700};
        layer.isTest = true;
        layer.SnapshotForUI();
        layer.OpenResultPopup();
    }

    std::string Name(std::string_view what) const {
        return fmt::format("wide-{}x{}-{}", GetParam().width(), GetParam().height(), what);
    }
};

TEST_P(WideWindowTest, TheBootShowsItsNightSkyBesideItAndTheTermsDimItToo) {
    Launch();
    ASSERT_TRUE(Offers("agreeAll"));
    driver.Wait(500);
    const Shade underTerms = Average(Above());
    Snap(Name("terms"));
    ASSERT_TRUE(driver.Tap("agreeAll") && driver.Tap("start") && Offers("guestLogin"));
    driver.Wait(500);
    const Shade sky = Average(Above());
    Snap(Name("sign-in"));
    // The sky at night, blue above all, and never the black of an empty band.
    EXPECT_GT(sky.Brightness(), 30) << sky.red << " " << sky.green << " " << sky.blue;
    EXPECT_GT(sky.blue, std::max(sky.red, sky.green) + 5) << sky.red << " " << sky.green << " " << sky.blue;
    // The terms ask for a light dim: 0x66 of 0xff.
    ExpectDimmed(underTerms, sky, 0x66 / 255.0, "under the terms");

    // The device's own account picker darkens the whole screen, the bands included.
    ASSERT_TRUE(driver.Tap("googleLogin"));
    driver.Wait(500);
    Snap(Name("account-picker"));
    // The boot's own wait for the sign-in may dim it further.
    const Shade underPicker = Beside();
    const double kept = 1 - 0xb0 / 255.0;
    EXPECT_LE(underPicker.red, sky.red * kept + 3);
    EXPECT_LE(underPicker.green, sky.green * kept + 3);
    EXPECT_LE(underPicker.blue, sky.blue * kept + 3);
}

TEST_P(WideWindowTest, WhateverDimsTheTableDimsTheBandsWithIt) {
    OpenTable([] { GameData::SettingData().Mission.SetValue(false); });
    ASSERT_TRUE(WaitForMyTurn());
    const Shade felt = Beside();
    constexpr double kDim = 0.8;

    ASSERT_TRUE(driver.Tap("menu"));
    // No frame shows the table dimmed and the bands bright.
    driver.Wait(0);
    ExpectDimmed(Beside(), felt, kDim, "at the menu's first frame");
    driver.Wait(400);
    Snap(Name("menu"));
    ExpectDimmed(Beside(), felt, kDim, "under the menu");
    ASSERT_TRUE(driver.Tap("closeMenu"));
    driver.Wait(400);
    ExpectDimmed(Beside(), felt, 0, "once the menu has closed");

    ShowResult(Gostop::GAME_RESULT_TYPE::DRAW);
    driver.Wait(1500);
    ExpectDimmed(Beside(), felt, kDim, "under the result");
    driver.Back();
    driver.Wait(400);
    Snap(Name("result-and-dialog"));
    ExpectDimmed(Beside(), felt, kDim, "under a dialog over the result");
    ASSERT_TRUE(driver.Tap("cancel"));
    driver.Wait(400);

    // A finger on the dim shows the table, and the bands beside it, at once.
    const QPoint dim(Canvas().left() + 3, Canvas().center().y());
    driver.Press(dim);
    driver.Wait(200);
    ExpectDimmed(Beside(), felt, 0, "while the player peeks");
    driver.Release(dim);
    driver.Wait(200);
    ExpectDimmed(Beside(), felt, kDim, "after the peek");
}

class WiderWindowTest : public WideWindowTest {};

// The light behind the win's crest is wider than the table, and it shines on beside it.
TEST_P(WiderWindowTest, TheWinsLightShinesOverTheBands) {
    OpenTable([] { GameData::SettingData().Mission.SetValue(false); });
    ASSERT_TRUE(WaitForMyTurn());
    ShowResult(Gostop::GAME_RESULT_TYPE::MY_WIN);
    driver.Wait(2000);
    Snap(Name("win"));
    const QList crests = app->GetWindow().contentItem()->findChildren<QQuickItem*>("crest");
    const auto shown = std::ranges::find_if(crests, &QQuickItem::isVisible);
    ASSERT_NE(shown, crests.end());
    const QQuickItem* crest = *shown;
    const QPointF centre = crest->mapToScene(QPointF(crest->width() / 2, crest->height() / 2));
    const QColor lit = driver.Shot().pixelColor(Band().right() - 4, static_cast<int>(centre.y()));
    EXPECT_GT(lit.red() + lit.green(), 2 * lit.blue() + 60) << lit.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, WideWindowTest, Values(QSize(1280, 800), QSize(1920, 1080), QSize(600, 1600)));
INSTANTIATE_TEST_SUITE_P(, WiderWindowTest, Values(QSize(1280, 800), QSize(1920, 1080)));

} // namespace
