// Small helpers for scene items, and for the vectors and colours that JSON records hold as text.
#pragma once

#include "engine/Json.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

#include <QColor>

namespace Vosk::Utill {

class ExtensionMethodsUtill {
public:
    // These two do nothing for a missing item.
    static void SetSafeActive(QQuickItem* item, bool active);
    static void SetPivot(QQuickItem* item, Host::Vector2 pivot);

    // Read "(x, y, z)" and "RGBA(r, g, b, a)". A wrong number of parts is logged and gives all ones; a part that is
    // not a number throws Gostop::JsonError.
    static Host::Vector3 GetVector3(const Gostop::JsonDictionary& value, std::string_view key);
    static QColor GetColor(const Gostop::JsonDictionary& value, std::string_view key);

    // Belongs to the component, and so ends with it.
    static Host::Task<bool> WaitOneFrameAsync(Host::Component* component);
};

} // namespace Vosk::Utill
