// Text that is never mistaken for markup. With `tags`, it shows `taggedText` with the game's colour, size and bold tags.
import QtQuick
import Gostop

Text {
    property bool tags: false
    property string taggedText

    text: tags ? Markup.toRichText(taggedText, font.pixelSize) : ""
    textFormat: tags ? Text.RichText : Text.PlainText
}
