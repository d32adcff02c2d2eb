#include "devtools/bridge/DebugMenuSummoner.h"

#include "host/App.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "host/scene/Window.h"

namespace {

// In pixels, whatever the scale of the canvas.
constexpr double kCornerSide = 100;
constexpr double kButtonOffset = 50;
constexpr int kButtonsToScreenHeight = 20;

constexpr int kSummoningTap = 3;

} // namespace

REGISTER_COMPONENT(DebugMenuSummoner);

bool DebugMenuSummoner::IsInCorner(QPointF position) {
    return position.x() >= 0 && position.x() < kCornerSide && position.y() >= 0 && position.y() < kCornerSide;
}

void DebugMenuSummoner::SetButtonShown(bool shown) {
    if (const auto* summoner = Host::Find<DebugMenuSummoner>(Host::Scenes::Persistent()))
        summoner->m_button->setVisible(shown);
}

void DebugMenuSummoner::OnCreate() {
    const auto summon = [this] { Q_EMIT OnSummonRequested(); };
    m_button->OnClick(this, summon);
    // A frame later, or the tap would land on the menu that it has just opened.
    connect(&m_input, &TouchWatcher::tapped, this, [this, summon](QPointF position, int tapCount) {
        if (tapCount == kSummoningTap && IsInCorner(position))
            Host::Clock::OnNextFrame(this, summon);
    });
    // The button keeps to the window's corner, over the letterbox if there is one, and above all else.
    Host::Window& window = Host::App::Instance().GetWindow();
    m_button->setParentItem(window.contentItem());
    m_button->setZ(1);
    connect(this, &QObject::destroyed, m_button, &QObject::deleteLater);
    connect(&window, &QWindow::heightChanged, this, &DebugMenuSummoner::PlaceButton);
    PlaceButton();
}

void DebugMenuSummoner::PlaceButton() {
    const int side = Host::App::Instance().GetWindow().height() / kButtonsToScreenHeight;
    m_button->setPosition(QPointF(kButtonOffset, kButtonOffset));
    m_button->setSize(QSizeF(side, side));
}
