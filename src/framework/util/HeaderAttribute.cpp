/*
 * Fills in a heading's values and makes the height and colour usable in the fullest constructor,
 * to which the one with an alignment delegates.
 */
#include "framework/util/HeaderAttribute.h"

#include <algorithm>
#include <utility>

// Leaves the colour unset, since no fallback is applied here.
HeaderAttribute::HeaderAttribute(std::string text, int displayOrder) : header(std::move(text)), order(displayOrder) {}

HeaderAttribute::HeaderAttribute(std::string text, std::string htmlColor, HeaderAlign align)
    : HeaderAttribute(std::move(text), kMinHeightIncrease, std::move(htmlColor), align) {}

HeaderAttribute::HeaderAttribute(std::string text, float heightIncrease, std::string htmlColor, HeaderAlign align,
                                 int displayOrder)
    : header(std::move(text)), colorString(std::move(htmlColor)), headerAlign(align), order(displayOrder) {
    // A height of 12 becomes 8; without heading text the minimum stays.
    if (!header.empty())
        textHeightIncrease = std::clamp(heightIncrease, kMinHeightIncrease, kMaxHeightIncrease);
    // The name itself is replaced, so that colorString and color agree.
    if (!QColor::isValidColorName(colorString))
        colorString = "lightblue";
    color = QColor::fromString(colorString);
}
