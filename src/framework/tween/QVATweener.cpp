/*
 * Turns the template's settings into one value tween for each chosen property, owned by the parent
 * item and written back by a setter or as its colour. Play stops what is running, returns to the
 * start values and starts the tweens. At the end of a run, OnTweenEnd either starts the next pass
 * or finishes. Stop cancels by item, so it also ends tweens that others started on the parent.
 */
#include "framework/tween/QVATweener.h"

namespace {

using Host::Vector3;

void SetAlpha(QQuickItem* item, Vector3 alpha) {
    item->setOpacity(alpha.x());
}

AnimationCurve CurveOf(const QVariantList& keys) {
    AnimationCurve curve;
    // An empty list keeps the default curve from 0 to 1.
    if (!keys.isEmpty())
        curve.keys.clear();
    for (const QVariant& key : keys) {
        // Numbers left out of a key read as 0, so [1, 1] is a key at time 1 with value 1 and level
        // slopes.
        const auto number = [numbers = key.toList()](int index) { return numbers.value(index).toFloat(); };
        curve.keys.push_back({number(0), number(1), number(2), number(3)});
    }
    return curve;
}

} // namespace

REGISTER_COMPONENT(QVATweener);

void QVATweener::Play(bool reverse) {
    // Comes before Stop, which already places the item at the start values of the new direction.
    m_reverse = reverse;
    Stop();
    PlayTween();
    m_tweenLoopCount = m_loopCount;
}

void QVATweener::Stop() {
    if (!parentItem())
        return;
    QVATween::cancel(parentItem());
    InitProperty();
}

void QVATweener::OnEnable() {
    if (m_autoPlay)
        Play();
}

std::vector<QVATweener::Track> QVATweener::Tracks() const {
    std::vector<Track> tracks{
        {POSITION, m_fromPosition, m_toPosition, Host::SetLocalPosition},
        {ANCHOREDPOSITION, Vector3(m_fromAnchoredPosition), Vector3(m_toAnchoredPosition), Host::SetLocalPosition},
        {SCALE, m_fromScale, m_toScale, Host::SetLocalScale},
        {ROTATION, m_fromRotation, m_toRotation, Host::SetLocalRotation},
        {ALPHA, {m_fromAlpha, 0, 0}, {m_toAlpha, 0, 0}, SetAlpha}};
    // Only the chosen flags stay: a tweenType of 17 is 1 + 16 and keeps POSITION and ALPHA.
    std::erase_if(tracks, [this](const Track& track) { return !ContainTweenType(track.type); });
    if (m_reverse)
        for (Track& track : tracks)
            std::swap(track.from, track.to);
    return tracks;
}

std::pair<QColor, QColor> QVATweener::Colors() const {
    return m_reverse ? std::pair(m_toColor, m_fromColor) : std::pair(m_fromColor, m_toColor);
}

void QVATweener::InitProperty() {
    for (const Track& track : Tracks())
        track.write(parentItem(), track.from);
    if (ContainTweenType(COLOR))
        OnColorUpdate(Colors().first);
}

void QVATweener::PlayTween() {
    if (m_loopInit && m_loopType == QVATween::LoopType::clamp)
        InitProperty();

    QQuickItem* target = parentItem();
    // Stays empty when no property is chosen; then nothing plays and tweenComplete is not emitted.
    std::optional<IQVATween> last;
    for (const Track& track : Tracks())
        last = SetTweenOptions(QVATween::value(target, track.from, track.to, m_time))
                   .SetOnUpdateVector3(std::bind_front(track.write, target));
    if (ContainTweenType(COLOR))
        last = SetTweenOptions(QVATween::value(target, Colors().first, Colors().second, m_time))
                   .SetOnUpdateColor(std::bind_front(&QVATweener::OnColorUpdate, this));
    // They all end together, so one speaks for the rest.
    if (last)
        last->SetOnComplete([this] { OnTweenEnd(); });
}

IQVATween QVATweener::SetTweenOptions(const IQVATween& tween) const {
    // A tween waits its delay just once, so waiting before every pass takes a new tween for each.
    // With pingPong, that single count still covers the way there and back.
    tween.SetDelay(m_delay).SetLoop(m_loopType, RestartsEachPass() ? 1 : m_loopCount);
    return m_easeType == QVATween::EaseType::animationCurve ? tween.SetEase(CurveOf(m_curve))
                                                            : tween.SetEase(m_easeType);
}

void QVATweener::OnColorUpdate(const QColor& color) {
    // Set by name, so it suits different kinds of item that have a color property.
    parentItem()->setProperty("color", color);
}

void QVATweener::OnTweenEnd() {
    // Endless is tested first and never counted down. A count of 3 drops to 2 and then 1, playing
    // again both times, and reaches 0 after the third pass.
    if (RestartsEachPass() && (m_tweenLoopCount == QVATween::kEndless || --m_tweenLoopCount > 0))
        PlayTween();
    else
        OnTweenComplete();
}

void QVATweener::OnTweenComplete() {
    // Emitted before the start values return, so directly connected handlers still find the item
    // at its end values.
    Q_EMIT tweenComplete();
    if (m_completeInit)
        InitProperty();
}
