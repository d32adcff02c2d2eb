/*
 * Finds the marked methods of an object through Qt's meta-objects and adds or removes a console
 * command for each. Both directions build the path with PathOf, so a removal meets what was added.
 */
#include "devtools/console/commands/GameBehaviour.h"

#include "devtools/console/Console.h"

namespace Vosk::VoskDebug {

namespace {

// The class is the one that declares the method, so an inherited command is listed under its base.
std::string PathOf(const QMetaMethod& method) {
    return fmt::format("{}/{}", method.enclosingMetaObject()->className(), method.name().constData());
}

} // namespace

std::vector<QMetaMethod> GameBehaviour::GetMethodEnumerator(const QMetaObject& type) {
    std::vector<QMetaMethod> methods;
    // Starting at methodOffset takes each class's own methods only; those of its bases come with
    // the next step up.
    for (const QMetaObject* each = &type; each; each = each->superClass())
        for (int i = each->methodOffset(); i < each->methodCount(); ++i)
            if (each->method(i).tag() == std::string_view("CONSOLE_COMMAND"))
                methods.push_back(each->method(i));
    return methods;
}

void GameBehaviour::AddCommands(QObject* target) {
    for (const QMetaMethod& method : GetMethodEnumerator(*target->metaObject()))
        Console::AddCommand(
            PathOf(method), [method, object = QPointer(target)] { method.invoke(object); }, true, false);
}

void GameBehaviour::RemoveCommands(const QObject* target) {
    for (const QMetaMethod& method : GetMethodEnumerator(*target->metaObject()))
        Console::RemoveCommand(PathOf(method), true);
}

} // namespace Vosk::VoskDebug
