// Plays a tween that is set up wholly in a template, on the item that it lies in.
//     QVATweener { tweenType: QVATweener.ALPHA; toAlpha: 0.4; easeType: "easeInOutSine"; loopType: "pingPong" }
#pragma once

#include "framework/tween/QVATween.h"
#include "host/scene/Component.h"

#include <QVector2D>
#include <QVector3D>

class QVATweener : public Host::Component {
    Q_OBJECT
    // TweenType flags.
    SETTING(int, tweenType, 0)
    SETTING(QVector3D, fromPosition, {})
    SETTING(QVector3D, toPosition, {})
    SETTING(QVector2D, fromAnchoredPosition, {})
    SETTING(QVector2D, toAnchoredPosition, {})
    SETTING(QVector3D, fromScale, {})
    SETTING(QVector3D, toScale, {})
    SETTING(QVector3D, fromRotation, {})
    SETTING(QVector3D, toRotation, {})
    SETTING(QColor, fromColor, Qt::white)
    SETTING(QColor, toColor, Qt::white)
    SETTING(float, fromAlpha, 1)
    SETTING(float, toAlpha, 1)
    // For the ease "animationCurve": keys as [time, value, in tangent, out tangent].
    SETTING(QVariantList, curve, {})
    SETTING(float, time, 1)
    SETTING(float, delay, 0)
    SETTING(QVATween::EaseType, easeType, QVATween::EaseType::linear)
    SETTING(QVATween::LoopType, loopType, QVATween::LoopType::once)
    SETTING(int, loopCount, QVATween::kEndless)
    // Waits the delay before every pass.
    SETTING(bool, loopWithDelay, false)
    // Goes back to the start values before every pass of a clamp loop, or after the last pass.
    SETTING(bool, loopInit, false)
    SETTING(bool, completeInit, false)
    SETTING(bool, autoPlay, true)

public:
    enum TweenType { POSITION = 1, SCALE = 2, ROTATION = 4, COLOR = 8, ALPHA = 16, ANCHOREDPOSITION = 32 };
    Q_ENUM(TweenType)

    void Play(bool reverse = false);
    // Goes back to the start values.
    void Stop();
    bool ContainTweenType(int types) const { return (m_tweenType & types) == types; }

Q_SIGNALS:
    void tweenComplete();

private:
    // One tweened property that is a vector.
    struct Track {
        TweenType type;
        Host::Vector3 from;
        Host::Vector3 to;
        void (*write)(QQuickItem*, Host::Vector3);
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::vector<Track> Tracks() const;
    std::pair<QColor, QColor> Colors() const;
    bool RestartsEachPass() const { return m_loopWithDelay && m_loopType != QVATween::LoopType::once; }
    void InitProperty();
    void PlayTween();
    IQVATween SetTweenOptions(const IQVATween& tween) const;
    void OnColorUpdate(const QColor& color);
    void OnTweenEnd();
    void OnTweenComplete();

    bool m_reverse = false;
    int m_tweenLoopCount = 0;
};
