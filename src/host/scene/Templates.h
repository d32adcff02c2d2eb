// Makes items from QML templates. A resource path names the template by its last segment:
// "Popup/BasicPopup" is the one file called BasicPopup.qml, wherever among the sources it lies.
#pragma once

#include "host/scene/Component.h"

#include <QVariantMap>

#include <memory>
#include <string_view>

namespace Host {

bool HasTemplate(std::string_view resourcePath);

// A new instance under the parent, with the given properties set before it is created.
// Gives null, having logged why, when the template is missing or broken; the next call compiles it afresh.
QQuickItem* Instantiate(std::string_view resourcePath, QQuickItem* parent, const QVariantMap& properties = {});

// As above, for a template whose root is a T.
template <class T>
T* Instantiate(std::string_view resourcePath, QQuickItem* parent, const QVariantMap& properties = {}) {
    return dynamic_cast<T*>(Instantiate(resourcePath, parent, properties));
}

// Compiles the template on Qt's loading thread, so that it is ready when it is first instantiated.
void Preload(std::string_view resourcePath);

// As above, for a template declared inside another.
QQuickItem* Instantiate(QQmlComponent& source, QQuickItem* parent, const QVariantMap& properties = {});

// Keeps the item as large as its parent.
void Stretch(QQuickItem* item);

namespace Detail {

std::unique_ptr<QQmlEngine> MakeQmlEngine();

} // namespace Detail
} // namespace Host
