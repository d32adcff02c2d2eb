/*
 * Gives Qt items the game's kind of transform: positions of a pivot measured from the parent's
 * centre with y up, plus scale and rotation. The position is kept in the item's own x and y, while
 * the rest sits in a PoseTransform that is added at the first change; until then reads give the
 * default pose. World positions are canvas positions, so they pass through ToQt, Qt's item mapping
 * and ToGame. Setting a position also attaches a CentreKeeper, which holds the item's distance
 * from its parent's centre.
 */
#include "host/scene/Transform.h"

#include "host/App.h"
#include "host/scene/Window.h"

#include <QLineF>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace Host {
namespace {

struct Pose {
    // A fraction of the item's size with y up, so (0, 0) is the bottom left.
    Vector2 pivot{0.5F, 0.5F};
    Vector3 scale{1, 1, 1};
    Vector3 rotation;
};

QPointF PivotPoint(const QQuickItem* item, Vector2 pivot) {
    // An item of 200 by 100 with pivot (0.5, 1) gives (100, 0), the middle of its top edge.
    return {item->width() * pivot.x(), item->height() * (1 - pivot.y())};
}

// Carries a pose on an item, from the first time game code gives it one.
class PoseTransform : public QQuickTransform {
public:
    explicit PoseTransform(QQuickItem* item) : QQuickTransform(item), m_item(item) {
        appendToItem(item);
        // The pivot is a fraction, so its point in the item moves with the size.
        connect(item, &QQuickItem::widthChanged, this, &PoseTransform::update);
        connect(item, &QQuickItem::heightChanged, this, &PoseTransform::update);
    }

    const Pose& Get() const { return m_pose; }

    Pose& Change() {
        // The caller writes through the reference after this; applyTo reads the pose afresh at
        // each call, so the new value still counts.
        update();
        return m_pose;
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const Vector3 pivot(PivotPoint(m_item, m_pose.pivot));
        // The steps act on a point from the last to the first: pivot to the origin, scale, turn,
        // flatten, and back. The pivot itself therefore stays where it is.
        matrix->translate(pivot);
        // Turns about x and y are drawn flat, as a narrowing by the cosine: 60 degrees about y
        // halves the width, 90 hides the item and 180 mirrors it.
        matrix->scale(qCos(qDegreesToRadians(m_pose.rotation.y())), qCos(qDegreesToRadians(m_pose.rotation.x())));
        // Qt turns clockwise on a y-down screen, the game counterclockwise, hence the minus.
        matrix->rotate(-m_pose.rotation.z(), 0, 0, 1);
        matrix->scale(m_pose.scale.x(), m_pose.scale.y());
        matrix->translate(-pivot);
    }

private:
    QQuickItem* m_item;
    Pose m_pose;
};

// Qt keeps an item's top left where it was when its parent changes size; game code placed it from the parent's centre,
// and there it stays.
class CentreKeeper : public QObject {
public:
    // As a child of the item it is freed along with it, and Keep can find it there.
    explicit CentreKeeper(QQuickItem* item) : QObject(item), m_item(item) {
        connect(item, &QQuickItem::parentChanged, this, &CentreKeeper::Follow);
        Follow(item->parentItem());
    }

    static void Keep(QQuickItem* item) {
        const QObjectList& children = item->children();
        // A second keeper would shift the item twice for each change.
        if (std::ranges::none_of(children,
                                 [](const QObject* child) { return dynamic_cast<const CentreKeeper*>(child); }))
            new CentreKeeper(item);
    }

private:
    void Follow(QQuickItem* parent) {
        for (const QMetaObject::Connection& connection : m_parentSize)
            disconnect(connection);
        m_parentSize.clear();
        m_size = parent ? parent->size() : QSizeF();
        if (!parent)
            return;
        for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            m_parentSize.push_back(connect(parent, changed, this, [this, parent] { Recentre(parent->size()); }));
    }

    void Recentre(QSizeF size) {
        // A parent going from 800 to 1000 wide moves the item 100 to the right, as its centre went
        // from 400 to 500. Storing the new size at once means that a width and a height signal for
        // the same resize do not count it twice.
        const QSizeF grown = size - std::exchange(m_size, size);
        m_item->setPosition(m_item->position() + QPointF(grown.width(), grown.height()) / 2);
    }

    QQuickItem* m_item;
    QSizeF m_size;
    std::vector<QMetaObject::Connection> m_parentSize;
};

PoseTransform* FindTransform(const QQuickItem* item) {
    // transform() is not const; the list is only read here.
    auto list = const_cast<QQuickItem*>(item)->transform();
    for (qsizetype i = list.count(&list); i-- > 0;)
        if (auto* transform = dynamic_cast<PoseTransform*>(list.at(&list, i)))
            return transform;
    return nullptr;
}

Pose PoseOf(const QQuickItem* item) {
    const PoseTransform* transform = FindTransform(item);
    return transform ? transform->Get() : Pose();
}

Pose& ChangePose(QQuickItem* item) {
    PoseTransform* transform = FindTransform(item);
    // The new transform adds itself to the item, which owns it.
    return (transform ? transform : new PoseTransform(item))->Change();
}

QPointF CentreOf(const QQuickItem* item) {
    // Without a parent there is no centre, so positions count from Qt's origin.
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

// The one place where Qt's top-left, y-down points meet the game's centred, y-up ones.
Vector3 ToGame(const QQuickItem* space, QPointF point) {
    // In a space of 400 by 300, Qt's (300, 50) lies 100 right of and 100 above the centre, so it
    // becomes (100, 100). Depth is dropped.
    return Vector3(point - CentreOf(space)) * Vector3(1, -1, 0);
}

QPointF ToQt(const QQuickItem* space, Vector3 position) {
    return CentreOf(space) + QPointF(position.x(), -position.y());
}

const QQuickItem* Canvas() {
    return App::Instance().GetWindow().Canvas();
}

} // namespace

Vector3 LocalPosition(const QQuickItem* item) {
    // Scale and rotation need no part in this, as the pose leaves the pivot in place.
    return ToGame(item->parentItem(), item->position() + PivotPoint(item, Pivot(item)));
}

void SetLocalPosition(QQuickItem* item, Vector3 position) {
    CentreKeeper::Keep(item);
    item->setPosition(ToQt(item->parentItem(), position) - PivotPoint(item, Pivot(item)));
}

Vector3 WorldPosition(const QQuickItem* item) {
    return item->parentItem() ? ToWorld(item->parentItem(), LocalPosition(item)) : LocalPosition(item);
}

void SetWorldPosition(QQuickItem* item, Vector3 position) {
    SetLocalPosition(item, item->parentItem() ? ToLocal(item->parentItem(), position) : position);
}

Vector3 ToLocal(const QQuickItem* parent, Vector3 world) {
    return ToGame(parent, parent->mapFromItem(Canvas(), ToQt(Canvas(), world)));
}

Vector3 ToWorld(const QQuickItem* parent, Vector3 local) {
    return ToGame(Canvas(), parent->mapToItem(Canvas(), ToQt(parent, local)));
}

Vector3 LocalScale(const QQuickItem* item) {
    return PoseOf(item).scale;
}

void SetLocalScale(QQuickItem* item, Vector3 scale) {
    ChangePose(item).scale = scale;
}

Vector3 LocalRotation(const QQuickItem* item) {
    return PoseOf(item).rotation;
}

void SetLocalRotation(QQuickItem* item, Vector3 degrees) {
    ChangePose(item).rotation = degrees;
}

Vector2 Pivot(const QQuickItem* item) {
    return PoseOf(item).pivot;
}

void SetPivot(QQuickItem* item, Vector2 pivot) {
    // Must be read before the pose changes: it is where the new pivot is seen under the old one.
    // Placing the pivot there keeps a scaled or turned item from jumping. An item 100 wide at x 0,
    // scaled by 2 about its centre, covers -50 to 150; with the pivot moved to its left edge, x
    // becomes -50 and it covers the same.
    const QPointF seenAt = item->mapToItem(item->parentItem(), PivotPoint(item, pivot));
    ChangePose(item).pivot = pivot;
    item->setPosition(seenAt - PivotPoint(item, pivot));
}

void SetParent(QQuickItem* item, QQuickItem* parent) {
    const QQuickItem* old = item->parentItem();
    // Taken before the move, since the local position means something else under the new parent.
    const Vector3 world = WorldPosition(item);
    // How the old parent's x axis looks from the new parent gives the change of size and angle.
    if (old && old != parent) {
        const QLineF axis(old->mapToItem(parent, {0, 0}), old->mapToItem(parent, {1, 0}));
        Pose& pose = ChangePose(item);
        // One ratio serves both directions, taken from the x axis: an old parent seen at half size
        // from the new one halves the item's scale.
        const auto ratio = static_cast<float>(axis.length());
        pose.scale *= Vector3(ratio, ratio, 1);
        // QLineF measures counterclockwise from 0 to 360, which matches the game's sign; the
        // remainder turns 270 into -90.
        pose.rotation += Vector3(0, 0, static_cast<float>(std::remainder(axis.angle(), 360)));
    }
    item->setParent(parent);
    item->setParentItem(parent);
    SetAsLastSibling(item);
    SetWorldPosition(item, world);
}

int SiblingIndex(const QQuickItem* item) {
    return item->parentItem() ? static_cast<int>(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetSiblingIndex(QQuickItem* item, int index) {
    if (!item->parentItem())
        return;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    const qsizetype from = siblings.indexOf(item);
    // An index out of range means the nearest end, which SetAsLastSibling relies on.
    const qsizetype to = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
    // Moving down the list needs the other call, because the item's own removal shifts those after
    // it. Among A, B, C and D, moving D to 1 puts it before B, while moving A to 2 puts it after
    // C.
    if (to < from)
        item->stackBefore(siblings[to]);
    else if (to > from)
        item->stackAfter(siblings[to]);
}

void SetAsLastSibling(QQuickItem* item) {
    SetSiblingIndex(item, std::numeric_limits<int>::max());
}

} // namespace Host
