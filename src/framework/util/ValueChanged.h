// Observable state: a value, or a whole record, that tells its listeners whenever it is set.
#pragma once

#include <QObject>
#include <QPointer>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The listeners of one observable. They belong to that very object: a copy starts without any, and assigning to an
// observable leaves its own in place.
template <class T>
class ChangeListeners {
public:
    ChangeListeners() = default;
    ChangeListeners(const ChangeListeners&) {}
    ChangeListeners& operator=(const ChangeListeners&) { return *this; }
    ~ChangeListeners() { ValueChangedClear(); }

    // Lets a record default its own comparison: who listens is no part of its value.
    bool operator==(const ChangeListeners&) const { return true; }

    // Calls `handler` after every change for as long as `owner` lives. It is a method of the owner or a lambda, and
    // takes the value or nothing. Registering the same method or lambda for an owner again only moves it to the end.
    template <std::derived_from<QObject> Owner, class Handler>
    void OnValueChanged(Owner* owner, Handler handler) {
        std::erase_if(m_listeners,
                      [&](const auto& listener) { return !listener->owner || listener->Is(owner, handler); });
        m_listeners.push_back(std::make_shared<Listener>(Listener{owner, handler, Bind(owner, handler)}));
    }

    void ValueChangedClear() { m_listeners.clear(); }

protected:
    // Listeners may register, clear or destroy one another meanwhile; one that was dropped is not called any more.
    void Notify(const T& value) const {
        const std::vector<std::weak_ptr<Listener>> listeners(m_listeners.begin(), m_listeners.end());
        for (const auto& entry : listeners)
            if (const auto listener = entry.lock(); listener && listener->owner)
                listener->call(value);
    }

private:
    using Call = std::function<void(const T&)>;

    struct Listener {
        QPointer<QObject> owner;
        std::any handler;
        Call call;

        template <class Handler>
        bool Is(const QObject* otherOwner, const Handler& other) const {
            const auto* own = owner == otherOwner ? std::any_cast<Handler>(&handler) : nullptr;
            if constexpr (std::is_member_function_pointer_v<Handler>)
                return own && *own == other;
            return own;
        }
    };

    template <class Owner, class Handler>
    static Call Bind(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return Bind(owner, std::bind_front(handler, owner));
        else if constexpr (std::invocable<Handler&, const T&>)
            return handler;
        else
            return [handler](const T&) mutable { handler(); };
    }

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

// The base of an observable record, as in `class RoomData : public ValueChanged<RoomData>`. The record is its own
// value.
template <class T>
class ValueChanged : public ChangeListeners<T> {
public:
    const T& Value() const { return static_cast<const T&>(*this); }
    void NotifyChanged() const { this->Notify(Value()); }
};

// An observable flag, number or enumeration.
template <class T>
    requires std::is_scalar_v<T>
class ValueChanged<T> : public ChangeListeners<T> {
public:
    explicit ValueChanged(T value = {}) : m_value(value) {}

    bool operator==(const ValueChanged&) const = default;

    T Value() const { return m_value; }

    // Notifies even when the value is the same as before.
    void SetValue(T value) {
        m_value = value;
        this->Notify(value);
    }

private:
    T m_value;
};
