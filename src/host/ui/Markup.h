// Turns the game's text tags into Qt's: <color=#rrggbb[aa] or a name> or <#rrggbb>, <size=40> or <size=80%>, and <b>.
// A closing tag may repeat the value. Anything else is shown as it stands, so no text can bring in a link or a picture.
#pragma once

#include <QObject>

namespace Host {

class Markup : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE static QString toRichText(const QString& tagged, int pixelSize);
};

} // namespace Host
