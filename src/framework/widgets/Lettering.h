// Display type: plain text with a gradient, a thick outline and a shadow. It shrinks to fit its item.
// `color` tints the letters.
#pragma once

#include "host/ui/Picture.h"

#include <QFont>
#include <QPainterPath>

class Lettering : public Host::Picture {
    Q_OBJECT
    SETTING(QString, text, {})
    SETTING(QFont, font, {})
    SETTING(QColor, topColor, Qt::white)
    SETTING(QColor, bottomColor, Qt::white)
    SETTING(QColor, outlineColor, Qt::black)
    SETTING(double, outlineWidth, 0)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    SETTING(int, horizontalAlignment, Qt::AlignHCenter)

public:
    Lettering();

protected:
    void componentComplete() override;
    QImage Paint() const override;

private:
    void LayOut();
    // Everything that the pixels depend on.
    QString Look() const;
    QImage Drawn() const;
    QPainterPath Glyphs() const;
    // Room for the outline and the shadow around the letters.
    double Margin() const;
    // The share of the spare width that lies to the left of the text.
    double LeftShare() const;
};
