/*
 * Keeps the item's rectangle equal to Reach, which starts from the parent's rectangle and moves
 * the sides lying on the canvas's edge out to the window's. Follow ties the item to its current
 * parent's geometry signals, and Fit recomputes the rectangle whenever one of them, the window's
 * reach or the parent itself changes.
 */
#include "host/scene/Overhang.h"

#include "host/App.h"
#include "host/scene/Window.h"

#include <algorithm>

namespace Host {
namespace {

// Less than a pixel of any window, in canvas units.
constexpr double kOnTheEdge = 0.5;

} // namespace

REGISTER_COMPONENT(Overhang);

QRectF Overhang::Reach() const {
    const QQuickItem* parent = parentItem();
    const Window* window = App::Instance().FindWindow();
    if (!parent || !window || !window->AreBandsOpen())
        return parent ? QRectF(QPointF(), parent->size()) : QRectF();
    const QQuickItem* canvas = window->Canvas();
    const QRectF own = parent->mapRectToItem(canvas, QRectF(QPointF(), parent->size()));
    const QRectF edges(QPointF(), canvas->size());
    const QRectF whole = window->Reach();
    QRectF reach = own;
    // With a canvas from 0 and a window reaching to -200, a parent whose left is 0.3 is carried on
    // to -200, while one at 10 stays at 10. The min keeps a parent that already sticks out
    // further.
    if (own.left() <= edges.left() + kOnTheEdge)
        reach.setLeft(std::min(own.left(), whole.left()));
    if (own.top() <= edges.top() + kOnTheEdge)
        reach.setTop(std::min(own.top(), whole.top()));
    if (own.right() >= edges.right() - kOnTheEdge)
        reach.setRight(std::max(own.right(), whole.right()));
    if (own.bottom() >= edges.bottom() - kOnTheEdge)
        reach.setBottom(std::max(own.bottom(), whole.bottom()));
    // The comparison was made in canvas units, but the item's position and size count in its
    // parent's.
    return parent->mapRectFromItem(canvas, reach);
}

void Overhang::OnCreate() {
    connect(&App::Instance().GetWindow(), &Window::reachChanged, this, &Overhang::Fit);
    Follow();
}

void Overhang::itemChange(ItemChange change, const ItemChangeData& data) {
    Component::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Follow();
}

// The parent is laid out by anchors; this follows it.
void Overhang::Follow() {
    // Without this the item would go on reacting to a former parent.
    for (const auto& move : m_moves)
        disconnect(move);
    m_followed = parentItem();
    if (m_followed) {
        m_moves[0] = connect(m_followed, &QQuickItem::xChanged, this, &Overhang::Fit);
        m_moves[1] = connect(m_followed, &QQuickItem::yChanged, this, &Overhang::Fit);
        m_moves[2] = connect(m_followed, &QQuickItem::widthChanged, this, &Overhang::Fit);
        m_moves[3] = connect(m_followed, &QQuickItem::heightChanged, this, &Overhang::Fit);
    }
    Fit();
}

void Overhang::Fit() {
    const QRectF reach = Reach();
    setPosition(reach.topLeft());
    setSize(reach.size());
}

} // namespace Host
