/*
 * While enabled, watches the window's events and emits close when a left press lands outside both
 * the panel and its opener. The press is resolved to the topmost item under it, and then that
 * item's ancestors are searched for either of the two. The filter does not consume the event, so
 * the press goes on to its usual target.
 */
#include "framework/popup/MiniPopup.h"

#include "host/App.h"
#include "host/PlatformLog.h"
#include "host/scene/Window.h"

#include <ranges>

namespace {

// The topmost item at a point that is drawn or takes taps.
const QQuickItem* HitAt(const QQuickItem* item, QPointF windowPosition) {
    const bool isInside = item->contains(item->mapFromScene(windowPosition));
    // A clipping item hides what its children draw outside it, so the whole branch is skipped
    // there. Without clipping, a child can be hit beyond its parent's bounds.
    if (!item->isVisible() || (item->clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Stable, because siblings of equal z are painted in child order: with z 0, 1, 1 the third is
    // tried first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : std::views::reverse(children))
        if (const QQuickItem* hit = HitAt(child, windowPosition))
            return hit;
    const bool isSolid = item->flags().testFlag(QQuickItem::ItemHasContents) || item->acceptedMouseButtons();
    return isInside && isSolid ? item : nullptr;
}

} // namespace

REGISTER_COMPONENT(MiniPopup);

void MiniPopup::SetClose(std::function<void()> callback) {
    connect(this, &MiniPopup::close, this, [callback = std::move(callback)] { Host::Guarded(callback); });
}

void MiniPopup::CheckRaycast(QPointF windowPosition) {
    const QQuickItem* canvas = Host::App::Instance().GetWindow().Canvas();
    for (const QQuickItem* item = HitAt(canvas, windowPosition); item; item = item->parentItem())
        if (item == this || item == m_opener)
            return;
    Q_EMIT close();
}

void MiniPopup::OnEnable() {
    Host::App::Instance().GetWindow().installEventFilter(this);
}

void MiniPopup::OnDisable() {
    Host::App::Instance().GetWindow().removeEventFilter(this);
}

bool MiniPopup::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (const auto* press = static_cast<QMouseEvent*>(event); press->button() == Qt::LeftButton)
            CheckRaycast(press->scenePosition());
    return false;
}
