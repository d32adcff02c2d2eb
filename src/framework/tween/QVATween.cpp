/*
 * Starts tweens and adjusts them through handles. Starting functions go through Tween::Start, and
 * the setters write into the shared Tween and return another handle to it, so a whole chain
 * changes one tween. Numbers, vectors and colours all travel as one four-part value. Tweens of an
 * item's property carry a read and a write function, while the value overloads carry a start value
 * and leave the result to the update callback.
 */
#include "framework/tween/QVATween.h"

#include "framework/tween/ColorChannels.h"
#include "framework/tween/Tween.h"

#include <QEasingCurve>

#include <array>

namespace {

using Host::Vector3;
using Value = Tween::Value;

QEasingCurve CurveOf(QVATween::EaseType type) {
    using enum QEasingCurve::Type;
    // Must keep the order of EaseType, beginning with linear, because the ease's number picks the
    // entry.
    static constexpr std::array kFromLinearOn{
        Linear,      OutQuad,    InQuad,    InOutQuad, InCubic,    OutCubic,   InOutCubic,  InQuart,
        OutQuart,    InOutQuart, InQuint,   OutQuint,  InOutQuint, InSine,     OutSine,     InOutSine,
        InExpo,      OutExpo,    InOutExpo, InCirc,    OutCirc,    InOutCirc,  InBounce,    OutBounce,
        InOutBounce, InBack,     OutBack,   InOutBack, InElastic,  OutElastic, InOutElastic};
    // easeOutBack is 27 and picks entry 26, OutBack. A 0 wraps round to a huge index, and
    // animationCurve, 38, gives 37; both lie outside the 31 entries and fall back to Linear.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return index < kFromLinearOn.size() ? kFromLinearOn[index] : Linear;
}

// A lone number rides in x, where SetOnUpdate picks it up again.
Value Number(float number) {
    return {number, 0, 0, 0};
}

// Nothing is read from the target here; the tween gets the reader as a callback, so that the start
// can be taken when the delay is over.
IQVATween TweenVector(QQuickItem* target, Vector3 (*read)(const QQuickItem*), void (*write)(QQuickItem*, Vector3),
                      Vector3 to, float time) {
    return Tween::Start({.target = target,
                         .time = time,
                         .to = Value(to),
                         .read = [=] { return Value(read(target)); },
                         .write = [=](Value value) { write(target, value.toVector3D()); }});
}

// The height is packed into x to fit TweenVector, and SetHeight unpacks it from there.
Vector3 Height(const QQuickItem* item) {
    return {Host::LocalPosition(item).y(), 0, 0};
}

void SetHeight(QQuickItem* item, Vector3 height) {
    // Takes the current x at every step, so a change of x during the tween is kept.
    Host::SetLocalPosition(item, {Host::LocalPosition(item).x(), height.x(), 0});
}

Vector3 Opacity(const QQuickItem* item) {
    return {static_cast<float>(item->opacity()), 0, 0};
}

void SetOpacity(QQuickItem* item, Vector3 opacity) {
    item->setOpacity(opacity.x());
}

} // namespace

// The tweens run on the host's clock, which needs no preparing.
void QVATween::init() {}

IQVATween QVATween::move(QQuickItem* target, Vector3 to, float time) {
    return TweenVector(target, Host::WorldPosition, Host::SetWorldPosition, to, time);
}

IQVATween QVATween::moveLocal(QQuickItem* target, Vector3 to, float time) {
    return TweenVector(target, Host::LocalPosition, Host::SetLocalPosition, to, time);
}

IQVATween QVATween::moveLocalY(QQuickItem* target, float to, float time) {
    return TweenVector(target, Height, SetHeight, {to, 0, 0}, time);
}

IQVATween QVATween::moveAnchored(QQuickItem* target, Host::Vector2 to, float time) {
    return moveLocal(target, Vector3(to), time);
}

IQVATween QVATween::rotateLocal(QQuickItem* target, Vector3 to, float time) {
    return TweenVector(target, Host::LocalRotation, Host::SetLocalRotation, to, time);
}

IQVATween QVATween::scale(QQuickItem* target, Vector3 to, float time) {
    return TweenVector(target, Host::LocalScale, Host::SetLocalScale, to, time);
}

IQVATween QVATween::alpha(QQuickItem* target, float to, float time) {
    return TweenVector(target, Opacity, SetOpacity, {to, 0, 0}, time);
}

IQVATween QVATween::value(QQuickItem* owner, float from, float to, float time) {
    // With no read function the start must be given here. The owner serves to find the tween in
    // cancel and to bound its life.
    return Tween::Start({.target = owner, .time = time, .to = Number(to), .from = Number(from)});
}

IQVATween QVATween::value(QQuickItem* owner, const QColor& from, const QColor& to, float time) {
    return Tween::Start({.target = owner, .time = time, .to = ChannelsOf(to), .from = ChannelsOf(from)});
}

IQVATween QVATween::value(QQuickItem* owner, Vector3 from, Vector3 to, float time) {
    return Tween::Start({.target = owner, .time = time, .to = Value(to), .from = Value(from)});
}

void QVATween::cancel(const QQuickItem* target, bool callComplete) {
    // Matches by target alone, so it stops the target's moves, fades and value tweens together,
    // not just one kind.
    Tween::CancelIf([target](const Tween& tween) { return tween.target == target; }, callComplete);
}

void QVATween::cancelAll(bool callComplete) {
    Tween::CancelIf([](const Tween&) { return true; }, callComplete);
}

IQVATween IQVATween::SetDelay(float seconds) const {
    m_tween->delay = seconds;
    return *this;
}

IQVATween IQVATween::SetEase(QVATween::EaseType type) const {
    // The curve is built once and kept in the callback. The type animationCurve would give a
    // linear ease here; its keys need the other overload.
    m_tween->ease = [curve = CurveOf(type)](float t) { return static_cast<float>(curve.valueForProgress(t)); };
    return *this;
}

IQVATween IQVATween::SetEase(AnimationCurve curve) const {
    m_tween->ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
    return *this;
}

IQVATween IQVATween::SetLoop(QVATween::LoopType type, int count) const {
    m_tween->turnsBack = type == QVATween::LoopType::pingPong;
    // Passes are single runs: a pingPong count of 3 gives 6 and a clamp count of 3 gives 3, while
    // a count of 0 is raised to 1. The endless mark is tested first, since doubling and raising it
    // would turn it into one pass.
    if (type == QVATween::LoopType::once)
        m_tween->passes = 1;
    else
        m_tween->passes = count == QVATween::kEndless ? count : std::max(1, m_tween->turnsBack ? 2 * count : count);
    return *this;
}

IQVATween IQVATween::SetFrom(Vector3 from) const {
    // The fourth part becomes 0, which in a colour tween is the alpha.
    m_tween->from = Value(from);
    return *this;
}

IQVATween IQVATween::SetOnUpdate(std::function<void(float)> update) const {
    // The three update setters fill the same slot, so the last one called replaces the others.
    m_tween->onUpdate = [update = std::move(update)](Value value) { update(value.x()); };
    return *this;
}

IQVATween IQVATween::SetOnUpdateVector3(std::function<void(Vector3)> update) const {
    m_tween->onUpdate = [update = std::move(update)](Value value) { update(value.toVector3D()); };
    return *this;
}

IQVATween IQVATween::SetOnUpdateColor(std::function<void(QColor)> update) const {
    // The channels are clamped on the way out, so an overshooting ease still yields a valid
    // colour.
    m_tween->onUpdate = [update = std::move(update)](Value value) { update(ColorOf(value)); };
    return *this;
}

IQVATween IQVATween::SetOnComplete(std::function<void()> complete) const {
    m_tween->onComplete = std::move(complete);
    return *this;
}

Host::Task<> IQVATween::Finished() const {
    return m_tween->finished.GetTask();
}
