// Reads the members of live objects through Qt's meta-objects. A target is a QObject pointer or a gadget.
// A class hides an obsolete member with `Q_CLASSINFO("Obsolete", "name")`.
#pragma once

#include <QMetaProperty>
#include <QVariant>

#include <string>
#include <vector>

namespace MIREL::DebugMenu {

// A property that a class declares, or else a field: a value that one object was given while it ran.
struct MemberInfo {
    bool IsField() const { return !property.isValid(); }

    QByteArray name;
    QMetaProperty property;
};

namespace ReflectionUtils {

// Null for anything but an object.
QObject* AsObject(const QVariant& target);
bool IsPrimitive(const QVariant& target);

std::string TypeName(const QObject& object);
// The object's name, or else its type's.
std::string DisplayName(const QObject& object);

// The properties of the target's own class, then those of its bases, nearest first, then its fields.
std::vector<MemberInfo> GetAllInstanceMembers(const QVariant& target);
bool IsDeprecated(const MemberInfo& member);
// A list that is read by index, such as an item's children.
bool IsIndexed(const MemberInfo& member);

// Empty for no value. Throws what the member's getter throws.
std::string ReadText(const MemberInfo& member, const QVariant& target);

} // namespace ReflectionUtils

} // namespace MIREL::DebugMenu
