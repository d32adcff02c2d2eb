// A base for components whose marked methods are console commands, as "Class/Method", while they are active.
//     CONSOLE_COMMAND Q_INVOKABLE void Refill();
#pragma once

#include "host/scene/Component.h"

#include <QMetaMethod>

// Only moc sees the mark, as the method's tag.
#ifndef Q_MOC_RUN
#define CONSOLE_COMMAND
#endif

namespace Vosk::VoskDebug {

class GameBehaviour : public Host::Component {
    Q_OBJECT

public:
    // The marked methods of the type in their order, then those of its bases.
    static std::vector<QMetaMethod> GetMethodEnumerator(const QMetaObject& type);

    static void AddCommands(QObject* target);
    static void RemoveCommands(const QObject* target);

protected:
    void OnEnable() override { AddCommands(this); }
    void OnDisable() override { RemoveCommands(this); }
};

} // namespace Vosk::VoskDebug
