// One running tween behind QVATween: up to four numbers eased from start to end on the host's clock.
#pragma once

#include "framework/tween/QVATween.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector4D>

class Tween {
public:
    using Value = QVector4D;

    // Steps the tween once a frame from now on.
    static IQVATween Start(Tween tween);
    static void CancelIf(const std::function<bool(const Tween&)>& matches, bool callComplete);

    QPointer<QQuickItem> target;
    float time = 0;
    Value to;
    std::optional<Value> from;
    // The tweened property; a value tween has none.
    std::function<Value()> read;
    std::function<void(Value)> write;

    float delay = 0;
    int passes = 1;
    bool turnsBack = false;
    std::function<float(float)> ease;
    std::function<void(Value)> onUpdate;
    std::function<void()> onComplete;
    Host::TaskSource<> finished;

    float elapsed = 0;
    bool stopped = false;

private:
    void Step(float seconds);
    void Show(float progress);
    void Stop(bool completed);
};
