/*
 * Plays a card's moves as tweens that can be awaited together. A flight lifts the card into the
 * table's common moving area, turns and slides it there, and hands it to its target on landing.
 * Position, scale and colour tweens belong to the body, turning and fading to the container, so
 * each group can be cancelled without the other. Once a slide has ended, m_rest remembers its
 * timing and scale, so that the card can follow a change of the window's shape.
 */
#include "Game/InGame/cards/CardAnimation.h"

#include "framework/tween/ColorChannels.h"
#include "host/App.h"
#include "host/Clock.h"
#include "host/scene/Window.h"

#include <cmath>

using Host::Task;
using Host::Vector3;
using CardInit = CardConst::CardInit;

REGISTER_COMPONENT(CardAnimation);

namespace {

// A card is on the felt at the first scale or below, and high above it at the second.
constexpr float kLyingScale = 0.65F;
constexpr float kLiftedScale = 1;
// At this angle neither side shows; beyond it the card counts as turned over.
constexpr float kEdgeOnDegrees = 90;

// Hands the values between two to `apply`, until the tweens of the owner are cancelled.
template <class Value, class Apply>
Task<> Animate(QQuickItem* owner, Value from, Value to, const CardAnimationConst& timing, Apply apply) {
    const Host::TaskSource<> done;
    // Captures by value, since the tween runs it after this function has returned. Applying `to`
    // itself lands on the exact value, free of the rounding in the interpolation.
    const auto finish = [=] {
        apply(to);
        done.Complete();
    };
    // With neither time nor delay the value is set before the call returns. A delay alone still
    // goes through a tween.
    if (timing.Time() <= 0 && timing.Delay() <= 0)
        finish();
    else
        QVATween::value(owner, 0.0F, 1.0F, timing.Time())
            .SetDelay(timing.Delay())
            .SetEase(timing.m_EaseType)
            .SetOnUpdate([=](float progress) { apply(from + (to - from) * progress); })
            .SetOnComplete(finish);
    return done.GetTask();
}

// As Animate, but a value that is there already costs no frames.
template <class Value, class Apply>
Task<> AnimateChange(QQuickItem* owner, Value from, Value to, const CardAnimationConst& timing, Apply apply) {
    // The delay is skipped as well, not just the tween.
    return from == to ? Host::Ready() : Animate(owner, from, to, timing, apply);
}

Task<> PostDelay(const CardAnimationConst& timing) {
    const double seconds = CardConst::WholeMilliseconds(timing.PostDelay());
    return seconds > 0 ? Host::Delay(seconds) : Host::Ready();
}

} // namespace

void CardAnimation::OnCreate() {
    connect(&Host::App::Instance().GetWindow(), &Host::Window::pixelsPerUnitChanged, this,
            &CardAnimation::FollowWindowShape);
}

// Does nothing while m_rest is empty, which is the case from StopAnimation until the next slide
// ends.
void CardAnimation::FollowWindowShape() {
    if (!m_rest)
        return;
    auto& [timing, scale] = *m_rest;
    const Vector3 now = timing.CardScale();
    // A zero scale could not be divided by below.
    if (now == scale || scale.x() == 0 || scale.y() == 0)
        return;
    // The parent's own scale is in the card's, so the change is applied as a ratio.
    Host::SetLocalScale(Body(), Host::LocalScale(Body()) * Vector3(now.x() / scale.x(), now.y() / scale.y(), 1));
    SetDetail(now.x());
    SetCardShadow(now);
    // Writes through the binding into m_rest, so the next change is measured from this size. From
    // 0.5 to 0.6 the ratio is 1.2; without this line the next call would apply it again.
    scale = now;
}

Task<> CardAnimation::ToAsync(QQuickItem* target, Vector3 localPosition, Vector3 rotation,
                              const CardAnimationConst& timing) {
    StopAnimation();
    // StopAnimation cancels only the body's tweens; an earlier turn or fade would otherwise
    // compete with the new one.
    QVATween::cancel(m_container, false);
    Host::SetPivot(Body(), CardInit::cardPivotCenter);
    return Fly(target, localPosition, timing.GetCardAlignRotation(rotation, m_table->CardAlign), timing);
}

// The position is in the space of the present parent, which stays. The container's tweens are not
// cancelled, so a turn under way goes on.
Task<> CardAnimation::LocalToAsync(Vector3 localPosition, const CardAnimationConst& timing) {
    StopAnimation();
    return Slide(localPosition, timing);
}

// The parent is compared first, because local positions mean the same only under the same parent.
// Pose, colour and opacity are not looked at.
bool CardAnimation::RestsAt(const QQuickItem* target, Vector3 localPosition, const CardAnimationConst& timing) const {
    return Body()->parentItem() == target && Host::LocalPosition(Body()).distanceToPoint(localPosition) < 0.01F &&
           qFuzzyCompare(Host::LocalScale(Body()), timing.CardScale());
}

// A coroutine that outlives its caller's arguments, so it takes the timing by value, as Slide
// does.
Task<> CardAnimation::Fly(QQuickItem* target, Vector3 localPosition, Vector3 rotation, CardAnimationConst timing) {
    SetParentCardMovingArea();
    // Slide moves within the parent's space, so the target point is converted to that of the
    // moving area.
    const Vector3 destination = Host::ToLocal(m_table->CardMovingArea, Host::ToWorld(target, localPosition));
    co_await Host::WhenAll(RotateTo(rotation, timing), Slide(destination, timing));
    // Reached only after the post delay too, since Slide includes it: until then the card stays in
    // the moving area.
    SetParent(target);
    // The target may have moved meanwhile, with the window or with the floor's layout.
    Host::SetLocalPosition(Body(), localPosition);
}

Task<> CardAnimation::Slide(Vector3 localPosition, CardAnimationConst timing) {
    const Vector3 scale = timing.CardScale();
    // While the card moves, the picture keeps the larger of its present and its coming detail.
    // Shrinking from 1 to 0.65 it stays at 1 and drops on landing; growing, it is raised at the
    // start.
    SetDetail(std::max(scale.x(), static_cast<float>(m_picture->property("detail").toDouble())));
    co_await Host::WhenAll(ScaleTo(scale, timing), ColorTo(timing.m_Color, timing), AlphaTo(timing.m_Alpha, timing),
                           MoveLocalTo(localPosition, timing));
    SetDetail(scale.x());
    // Set before the post delay, so that a window change during the wait is followed already.
    m_rest.emplace(timing, scale);
    co_await PostDelay(timing);
}

// Uses Animate, not AnimateChange, so a slide takes its full time even when the card does not
// move.
Task<> CardAnimation::MoveLocalTo(Vector3 localPosition, const CardAnimationConst& timing) {
    return Animate(Body(), Host::LocalPosition(Body()), localPosition, timing,
                   [this](Vector3 position) { Host::SetLocalPosition(Body(), position); });
}

Task<> CardAnimation::ScaleTo(Vector3 scale, const CardAnimationConst& timing) {
    // The shadow follows each step of the scale, since its offset and size derive from it.
    return AnimateChange(Body(), Host::LocalScale(Body()), scale, timing, [this](Vector3 now) {
        Host::SetLocalScale(Body(), now);
        SetCardShadow(now);
    });
}

Task<> CardAnimation::ColorTo(QColor color, const CardAnimationConst& timing) {
    // Colours are tweened as vectors of channels, because Animate needs values it can subtract and
    // multiply.
    return AnimateChange(Body(), ChannelsOf(m_picture->Color()), ChannelsOf(color), timing,
                         [this](QVector4D now) { SetColor(ColorOf(now)); });
}

Task<> CardAnimation::RotateTo(Vector3 rotation, const CardAnimationConst& timing) {
    // Starts from the angles last set, kept in m_rotation, not from any read back from the item.
    return AnimateChange(m_container, m_rotation, rotation, timing, [this](Vector3 now) { SetRotation(now); });
}

Task<> CardAnimation::AlphaTo(float alpha, const CardAnimationConst& timing) {
    return AnimateChange(m_container, static_cast<float>(m_container->opacity()), alpha, timing,
                         [this](float now) { m_container->setOpacity(now); });
}

void CardAnimation::StopAnimation() {
    Tasks().End();
    m_rest.reset();
    QVATween::cancel(Body(), false);
}

// Cancels first and then sets the values directly, without tweens. The parent is left as it is.
void CardAnimation::ResetCard() {
    StopAnimation();
    // Left running, a fade would bring back a card that was cleared in flight.
    QVATween::cancel(m_container, false);
    Host::SetPivot(Body(), CardInit::cardPivotCenter);
    Host::SetLocalPosition(Body(), CardInit::Position);
    Host::SetLocalScale(Body(), CardInit::Scale);
    SetColor(CardInit::Color);
    SetRotation(CardInit::Rotation);
    m_container->setOpacity(CardInit::Alpha);
}

void CardAnimation::SetParent(QQuickItem* parent) {
    Host::SetParent(Body(), parent);
}

void CardAnimation::SetRotation(Vector3 rotation) {
    m_rotation = rotation;
    m_isBack = rotation.x() > kEdgeOnDegrees || rotation.y() > kEdgeOnDegrees;
    // A card that stands on its edge is nearer to the eye.
    const float nearness = GetLinearResult(std::abs(rotation.y() - kEdgeOnDegrees), 0, kEdgeOnDegrees, 1.5F, 1);
    // Goes to the container, so it multiplies with the body's scale without disturbing a scale
    // tween there. At 90 degrees it is 1.5, at 45 it is 1.25, and at 0 or 180 it is 1.
    Host::SetLocalScale(m_container, {nearness, nearness, 1});
    Host::SetLocalRotation(Body(), rotation);
    m_hints->SetFaceUp(!IsBack());
}

void CardAnimation::SetColor(const QColor& color) {
    m_picture->SetColor(color);
}

// The pictures are rasterised for the sizes at which a card comes to rest, not for each size on the way.
void CardAnimation::SetDetail(float scale) {
    m_picture->SetDetail(scale);
}

// At scale 0.65 the offset is 6 and the size 1; at 1 they are 70 and 1.1; halfway, at 0.825, they
// are 38 and 1.05.
void CardAnimation::SetCardShadow(Vector3 cardScale) {
    const float offset = GetLinearResult(cardScale.x(), kLyingScale, kLiftedScale, 6, 70);
    const float size = GetLinearResult(cardScale.x(), kLyingScale, kLiftedScale, 1, 1.1F);
    Host::SetLocalPosition(m_shadow, {offset, -offset, 0});
    Host::SetLocalScale(m_shadow, {size, size, 0});
}

// Maps x from the range a to b onto c to d, holding the ends outside it. c may exceed d, but a and
// b must differ, as their difference is the divisor.
float CardAnimation::GetLinearResult(float x, float a, float b, float c, float d) {
    return std::lerp(c, d, std::clamp((x - a) / (b - a), 0.0F, 1.0F));
}
