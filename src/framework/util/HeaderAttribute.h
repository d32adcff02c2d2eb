// How the heading above a group of fields looks in an inspector. The game only carries the values.
#pragma once

#include <QColor>

#include <string>

struct HeaderAttribute {
    enum class HeaderAlign { Left, Center, Right };

    static constexpr float kMinHeightIncrease = 2;
    static constexpr float kMaxHeightIncrease = 8;

    std::string header;
    std::string colorString;
    QColor color;
    float textHeightIncrease = kMinHeightIncrease;
    HeaderAlign headerAlign = HeaderAlign::Left;
    int order = 0;

    explicit HeaderAttribute(std::string text, int displayOrder = 0);
    HeaderAttribute(std::string text, std::string htmlColor, HeaderAlign align);
    HeaderAttribute(std::string text, float heightIncrease, std::string htmlColor,
                    HeaderAlign align = HeaderAlign::Left, int displayOrder = 0);
};
