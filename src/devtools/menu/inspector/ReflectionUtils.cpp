/*
 * Lists an object's members and turns their values into text. GetAllInstanceMembers walks the
 * meta-objects, the predicates let a caller filter the result, and ReadText reads one member and
 * passes the value to Text. AsObject underlies most of this: it tells object pointers from
 * gadgets, which are read through their storage instead.
 */
#include "devtools/menu/inspector/ReflectionUtils.h"

#include "host/App.h"
#include "host/scene/Window.h"

#include <QDebug>
#include <QJSValue>
#include <QRegularExpression>

namespace MIREL::DebugMenu::ReflectionUtils {
namespace {

// An object gives its run-time class, a gadget its static one. Any other value gives null, and so
// has no members.
const QMetaObject* TypeOf(const QVariant& target) {
    if (const QObject* object = AsObject(target))
        return object->metaObject();
    return target.metaType().flags().testFlag(QMetaType::IsGadget) ? target.metaType().metaObject() : nullptr;
}

// Compares addresses only and never looks into the object, so it can be called with a pointer to
// something already destroyed.
bool IsAtOrBelow(const QObject* object, const QQuickItem* item) {
    return object == item ||
           std::ranges::any_of(item->childItems(), [&](const QQuickItem* child) { return IsAtOrBelow(object, child); });
}

// A member may still point to what has died, so only an object that is on screen is asked for its name.
std::string PointerText(const QVariant& value) {
    const QObject* object = AsObject(value);
    if (!object)
        return {};
    const bool isAlive = IsAtOrBelow(object, Host::App::Instance().GetWindow().contentItem());
    return isAlive ? DisplayName(*object) : value.typeName();
}

// The order of the cases matters. Pointers come first so that PointerText can check them. String
// lists come before the general conversion, which gives text only for a list of one: "a" and "b"
// become "a, b" here. What has no conversion falls back to its debug output, then to its type's
// name.
std::string Text(const QVariant& value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return PointerText(value);
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toString().toStdString();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    if (value.isNull() || value.canConvert<QString>())
        return value.toString().toStdString();
    QString text;
    QDebug stream(&text);
    return value.metaType().debugStream(stream, value.constData()) ? text.trimmed().toStdString() : value.typeName();
}

} // namespace

QObject* AsObject(const QVariant& target) {
    const bool isObject = target.metaType().flags().testFlag(QMetaType::PointerToQObject);
    // Copies the pointer out of the variant without following it, so this works for a dangling
    // pointer too.
    return isObject ? *static_cast<QObject* const*>(target.constData()) : nullptr;
}

bool IsPrimitive(const QVariant& target) {
    const int type = target.typeId();
    // Strings and byte arrays can convert to double as well, so they have to be excluded by type.
    const bool isText = type == QMetaType::QString || type == QMetaType::QByteArray;
    return !isText && target.canConvert<double>();
}

std::string TypeName(const QObject& object) {
    // Strips Qt's prefix, namespaces and the suffix of types made in QML: "QQuickText_QML_7"
    // becomes "Text", and "MIREL::DebugMenu::ShelfView" becomes "ShelfView".
    static const QRegularExpression decoration(R"(^QQuick|^.*::|_QML.*$)");
    return QString(object.metaObject()->className()).remove(decoration).toStdString();
}

std::string DisplayName(const QObject& object) {
    return object.objectName().isEmpty() ? TypeName(object) : object.objectName().toStdString();
}

std::vector<MemberInfo> GetAllInstanceMembers(const QVariant& target) {
    std::vector<MemberInfo> members;
    // Starting at propertyOffset() leaves out inherited properties, which the loop reaches when it
    // gets to the base that declares them.
    for (const QMetaObject* type = TypeOf(target); type; type = type->superClass())
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i)
            members.push_back({type->property(i).name(), type->property(i)});
    if (const QObject* object = AsObject(target))
        for (const QByteArray& name : object->dynamicPropertyNames())
            members.push_back({name, {}});
    return members;
}

bool IsDeprecated(const MemberInfo& member) {
    // This is the class that declares the property, so a mark made in a derived class has no
    // effect. A field has no such class and is never deprecated.
    const QMetaObject* type = member.property.enclosingMetaObject();
    for (int i = 0; type && i < type->classInfoCount(); ++i)
        if (type->classInfo(i).name() == QByteArray("Obsolete") && type->classInfo(i).value() == member.name)
            return true;
    return false;
}

bool IsIndexed(const MemberInfo& member) {
    return member.property.metaType().flags().testFlag(QMetaType::IsQmlList);
}

std::string ReadText(const MemberInfo& member, const QVariant& target) {
    const QObject* object = AsObject(target);
    // Only objects yield fields, so the pointer is not null here as long as the member came from
    // this same target.
    if (member.IsField())
        return Text(object->property(member.name));
    return Text(object ? member.property.read(object) : member.property.readOnGadget(target.constData()));
}

} // namespace MIREL::DebugMenu::ReflectionUtils
