// A colour as the four numbers that a tween moves between.
#pragma once

#include <QColor>
#include <QVector4D>

#include <algorithm>

inline QVector4D ChannelsOf(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// An ease that overshoots must not take a channel out of its range.
inline QColor ColorOf(QVector4D channels) {
    const auto channel = [channels](int index) { return std::clamp(channels[index], 0.0F, 1.0F); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}
