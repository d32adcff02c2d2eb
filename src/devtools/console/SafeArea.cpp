/*
 * Fits the item to the window's safe area, on being enabled and whenever its parent changes width
 * or height. The area is first turned into shares of the window and then applied to the parent's
 * size, so the two may use different units.
 */
#include "devtools/console/SafeArea.h"

#include "host/App.h"
#include "host/PlatformLog.h"
#include "host/scene/Window.h"

#include <qpa/qplatformwindow.h>

namespace Vosk::VoskDebug {

namespace {

void LogAnchor(std::string_view name, QPointF anchor) {
    Host::PlatformLog::Write(Host::LogType::Log, fmt::format("{}=({:.2f}, {:.2f})", name, anchor.x(), anchor.y()));
}

} // namespace

REGISTER_COMPONENT(SafeArea);

// An area that starts 100 pixels down a 2000 pixel high screen gets a top of 0.05. Anything beyond
// the screen is cut off at 0 and 1.
QRectF SafeArea::Anchors(QRect area, QSize screen) {
    const QRectF shares = QTransform::fromScale(1.0 / screen.width(), 1.0 / screen.height()).mapRect(QRectF(area));
    return shares.intersected({0, 0, 1, 1});
}

void SafeArea::UpdateSafeArea() {
    if (!isVisible())
        return;
    const Host::Window& window = Host::App::Instance().GetWindow();
    // Without a platform window there are no margins to ask for, and the whole window counts as
    // safe.
    const QRect area = QRect({}, window.size()) - (window.handle() ? window.handle()->safeAreaMargins() : QMargins());
    const QRectF anchors = Anchors(area, window.size());
    const QRectF place = QTransform::fromScale(parentItem()->width(), parentItem()->height()).mapRect(anchors);
    setPosition(place.topLeft());
    setSize(place.size());
    // Only the logging depends on a changed area; the placing above must also follow a parent that
    // was resized.
    if (std::exchange(m_safeArea, area) == area)
        return;
    LogAnchor("minAnchor", anchors.topLeft());
    LogAnchor("maxAnchor", anchors.bottomRight());
}

void SafeArea::OnCreate() {
    connect(parentItem(), &QQuickItem::widthChanged, this, &SafeArea::UpdateSafeArea);
    connect(parentItem(), &QQuickItem::heightChanged, this, &SafeArea::UpdateSafeArea);
}

} // namespace Vosk::VoskDebug
