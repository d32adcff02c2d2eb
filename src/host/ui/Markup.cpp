/*
 * One pass over the matched tags builds nested spans: text between tags is escaped, an opening tag
 * becomes a styled span, and a count of open spans keeps the result balanced.
 */
#include "host/ui/Markup.h"

#include <QColor>
#include <QRegularExpression>

namespace Host {
namespace {

QString Escaped(const QString& text) {
    // Escaping comes first, or the brackets of the line breaks would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

// The game writes alpha last, Qt first.
QString ColorStyle(QString name) {
    // With alpha given, #11223380 becomes #80112233.
    if (name.startsWith('#') && name.size() == 9)
        name = '#' + name.right(2) + name.mid(1, 6);
    return "color:" + QColor::fromString(name).name(QColor::HexArgb);
}

QString StyleOf(const QRegularExpressionMatch& tag, int pixelSize) {
    if (tag.hasCaptured("color"))
        return ColorStyle(tag.captured("color"));
    if (!tag.hasCaptured("size"))
        return "font-weight:bold";
    const int size = tag.captured("size").toInt();
    // With a pixelSize of 30, 80% gives 24, while a plain 40 stays 40.
    return QString("font-size:%1px").arg(tag.hasCaptured("percent") ? pixelSize * size / 100 : size);
}

} // namespace

QString Markup::toRichText(const QString& tagged, int pixelSize) {
    static const QRegularExpression pattern(
        R"re(<(?:(?<close>/(?:color|size|b))(?:=[^<>]*)?|b|(?:color="?|(?=#[[:xdigit:]]{6}>))(?<color>#?\w+)"?|size=(?<size>\d{1,3})(?<percent>%)?)>)re");
    QString rich = "<span style=\"white-space:pre-wrap\">";
    qsizetype position = 0;
    int open = 0;
    for (const QRegularExpressionMatch& tag : pattern.globalMatch(tagged)) {
        rich += Escaped(tagged.sliced(position, tag.capturedStart() - position));
        position = tag.capturedEnd();
        if (!tag.hasCaptured("close")) {
            rich += "<span style=\"" + StyleOf(tag, pixelSize) + "\">";
            ++open;
        } else if (open > 0) {
            // Ends the latest span, whatever the closing tag's kind; with nothing open the tag is
            // dropped.
            rich += "</span>";
            --open;
        }
    }
    // One more than the open spans, for the outer one.
    return rich + Escaped(tagged.sliced(position)) + QString("</span>").repeated(open + 1);
}

} // namespace Host
