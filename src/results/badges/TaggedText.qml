// Text with tags that keeps to the lines it is given.
import QtQuick
import Theme

BodyText {
    tags: true
    wrapMode: Text.NoWrap
    lineHeight: 1
}
