// How a component declares what its template gives it and what it gives its template.
// Each macro adds the QML property `name` and the member `m_name`, with the access of the place where it stands.
#pragma once

#include <QQmlListProperty>

#include <functional>
#include <utility>

namespace Host {

// A value that templates bind to. Assigning it updates them.
template <class T>
class Shown {
public:
    explicit Shown(std::function<void()> notify) : m_notify(std::move(notify)) {}
    Shown(const Shown&) = delete;

    Shown& operator=(T value) {
        if (m_value != value) {
            m_value = std::move(value);
            m_notify();
        }
        return *this;
    }

    operator const T&() const { return m_value; }
    const T& operator*() const { return m_value; }
    bool operator==(const T& value) const { return m_value == value; }

private:
    T m_value{};
    std::function<void()> m_notify;
};

} // namespace Host

// clang-format off

// Something that the template must bind; a template that does not fails to load, naming the property.
#define BINDING(Type, name) \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed REQUIRED) \
    Q_SIGNAL void name##Changed(); \
    Type m_##name{};

// A list of objects, bound as `name: [first, second]`; the member is a QList<Type*>.
#define BINDING_LIST(Type, name) \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List CONSTANT) \
    QQmlListProperty<Type> name##List() { return {this, &m_##name}; } \
    QList<Type*> m_##name; // NOLINT(bugprone-macro-parentheses): a type cannot stand in parentheses

// A text item that the template must bind; the member is a Host::Label.
#define LABEL(name) \
    Q_PROPERTY(QQuickItem* name MEMBER m_##name NOTIFY name##Changed REQUIRED) \
    Q_SIGNAL void name##Changed(); \
    Host::Label m_##name;

// Something that the template may set.
#define SETTING(Type, name, initial) \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    Type m_##name = initial;

// State that the component assigns and the template shows.
#define SHOWN(Type, name) \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    Host::Shown<Type> m_##name{[this] { Q_EMIT name##Changed(); }};

// clang-format on
