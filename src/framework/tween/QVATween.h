// Starts the tweens that move cards and dialogs. Times are seconds; places are those of host/scene/Transform.h.
//     QVATween::scale(card, {2, 2, 1}, 0.3F).SetEase(QVATween::EaseType::easeOutBack).SetOnComplete(...);
// A tween first steps in the next frame, and stops without completing when its target is destroyed.
#pragma once

#include "framework/tween/AnimationCurve.h"
#include "host/Task.h"
#include "host/scene/Transform.h"

#include <QColor>
#include <QObject>

#include <boost/describe.hpp>

class IQVATween;
class Tween;

class QVATween {
    Q_GADGET

public:
    // Stored timing records hold these numbers.
    // clang-format off
    enum class EaseType {
        linear = 1,
        easeOutQuad, easeInQuad, easeInOutQuad,
        easeInCubic, easeOutCubic, easeInOutCubic,
        easeInQuart, easeOutQuart, easeInOutQuart,
        easeInQuint, easeOutQuint, easeInOutQuint,
        easeInSine, easeOutSine, easeInOutSine,
        easeInExpo, easeOutExpo, easeInOutExpo,
        easeInCirc, easeOutCirc, easeInOutCirc,
        easeInBounce, easeOutBounce, easeInOutBounce,
        easeInBack, easeOutBack, easeInOutBack,
        easeInElastic, easeOutElastic, easeInOutElastic,
        animationCurve = 38
    };
    Q_ENUM(EaseType)
    BOOST_DESCRIBE_NESTED_ENUM(EaseType, linear, easeOutQuad, easeInQuad, easeInOutQuad, easeInCubic, easeOutCubic,
        easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
        easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
        easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack,
        easeInElastic, easeOutElastic, easeInOutElastic, animationCurve)
    // clang-format on

    enum class LoopType { once = 35, clamp, pingPong };
    Q_ENUM(LoopType)

    static constexpr int kEndless = -1;

    static void init();

    static IQVATween move(QQuickItem* target, Host::Vector3 to, float time);
    static IQVATween moveLocal(QQuickItem* target, Host::Vector3 to, float time);
    static IQVATween moveLocalY(QQuickItem* target, float to, float time);
    // Every item is anchored at its parent's centre.
    static IQVATween moveAnchored(QQuickItem* target, Host::Vector2 to, float time);
    static IQVATween rotateLocal(QQuickItem* target, Host::Vector3 to, float time);
    static IQVATween scale(QQuickItem* target, Host::Vector3 to, float time);
    static IQVATween alpha(QQuickItem* target, float to, float time);

    // These change nothing on their owner; they deliver the value to the update callback of its type.
    static IQVATween value(QQuickItem* owner, float from, float to, float time);
    static IQVATween value(QQuickItem* owner, const QColor& from, const QColor& to, float time);
    static IQVATween value(QQuickItem* owner, Host::Vector3 from, Host::Vector3 to, float time);

    // Cancelled tweens leave their targets where they are.
    static void cancel(const QQuickItem* target, bool callComplete = false);
    static void cancelAll(bool callComplete = false);
};

// The handle of one running tween. Dropping it leaves the tween running.
class IQVATween {
public:
    explicit IQVATween(std::shared_ptr<Tween> tween) : m_tween(std::move(tween)) {}

    IQVATween SetDelay(float seconds) const;
    IQVATween SetEase(QVATween::EaseType type) const;
    IQVATween SetEase(AnimationCurve curve) const;
    // One ping-pong counts the way there and the way back.
    IQVATween SetLoop(QVATween::LoopType type, int count) const;
    // Without it, a tween starts from wherever its target is when the delay is over. A lone number is the x.
    IQVATween SetFrom(Host::Vector3 from) const;
    IQVATween SetOnUpdate(std::function<void(float)> update) const;
    IQVATween SetOnUpdateVector3(std::function<void(Host::Vector3)> update) const;
    IQVATween SetOnUpdateColor(std::function<void(QColor)> update) const;
    IQVATween SetOnComplete(std::function<void()> complete) const;

    // Completes just after the completion callback. A tween that stops without completing ends its waiters.
    Host::Task<> Finished() const;

private:
    std::shared_ptr<Tween> m_tween;
};
