#include "devtools/bridge/DebugMenuSummoner.h"

#include "devtools/console/Console.h"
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
    if (auto* summoner = Host::Find<DebugMenuSummoner>(Host::Scenes::Persistent())) {
        summoner->m_isButtonShown = shown;
        summoner->ShowButton();
    }
}

void DebugMenuSummoner::HideBeneathPanel(QQuickItem* panel) {
    if (auto* summoner = Host::Find<DebugMenuSummoner>(Host::Scenes::Persistent()); summoner && panel) {
        summoner->m_overlays.emplace_back(panel);
        connect(panel, &QQuickItem::visibleChanged, summoner, &DebugMenuSummoner::ShowButton);
        summoner->ShowButton();
    }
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
    // Above all else, it would lie over the tabs of the open menu and console, and neither needs summoning then.
    HideBeneath(parentItem(), "rootObject");
    HideBeneath(Host::Find<Vosk::VoskDebug::Console>(Host::Scenes::Persistent()), "root");
    connect(&window, &QWindow::heightChanged, this, &DebugMenuSummoner::PlaceButton);
    PlaceButton();
}

void DebugMenuSummoner::HideBeneath(const QObject* overlay, const char* panelProperty) {
    if (auto* panel = overlay ? overlay->property(panelProperty).value<QQuickItem*>() : nullptr) {
        m_overlays.emplace_back(panel);
        connect(panel, &QQuickItem::visibleChanged, this, &DebugMenuSummoner::ShowButton);
    }
}

void DebugMenuSummoner::ShowButton() {
    const auto isOpen = [](const QPointer<QQuickItem>& overlay) { return overlay && overlay->isVisible(); };
    m_button->setVisible(m_isButtonShown && std::ranges::none_of(m_overlays, isOpen));
}

void DebugMenuSummoner::PlaceButton() {
    const int side = Host::App::Instance().GetWindow().height() / kButtonsToScreenHeight;
    m_button->setPosition(QPointF(kButtonOffset, kButtonOffset));
    m_button->setSize(QSizeF(side, side));
}
