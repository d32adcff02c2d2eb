// An item's place as game code speaks of it: by its pivot (its centre unless moved), with y up and angles
// anticlockwise. Local positions count from the parent's centre, world positions from the canvas's.
// The scale and rotation set here apply on top of those that a template sets.
#pragma once

#include <QVector2D>
#include <QVector3D>

class QQuickItem;

namespace Host {

using Vector2 = QVector2D;
using Vector3 = QVector3D;

Vector3 LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, Vector3 position);

Vector3 WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, Vector3 position);

// Between the world and the local positions of an item's children.
Vector3 ToLocal(const QQuickItem* parent, Vector3 world);
Vector3 ToWorld(const QQuickItem* parent, Vector3 local);

Vector3 LocalScale(const QQuickItem* item);
void SetLocalScale(QQuickItem* item, Vector3 scale);

// Euler angles in degrees. A turn about x or y is seen without perspective, and mirrors the item past 90 degrees.
Vector3 LocalRotation(const QQuickItem* item);
void SetLocalRotation(QQuickItem* item, Vector3 degrees);

// From (0, 0) at the bottom left to (1, 1) at the top right. Moving it leaves the item where it is seen.
Vector2 Pivot(const QQuickItem* item);
void SetPivot(QQuickItem* item, Vector2 pivot);

// Makes the item the parent's topmost child, keeping its place, size and angle on screen.
void SetParent(QQuickItem* item, QQuickItem* parent);

// The drawing order among siblings of equal z; 0 is the lowest.
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);
void SetAsLastSibling(QQuickItem* item);

} // namespace Host
