// Places for none to three badges of a win.
import QtQuick
import Gostop

ResultPopupBadge {
    id: holder

    component Places: Row {
        id: places

        required property BadgeEntrance entrance
        property int count

        anchors.centerIn: parent
        spacing: 28

        Repeater {
            model: places.count

            Item {
                required property int index

                objectName: "pos_" + index
                width: 216
                height: width
                scale: places.entrance.scaleOf(index)
            }
        }
    }

    objectName: "WinBadgeHolder"
    anchors.centerIn: parent
    animator: arrival
    badges: [none, one, two, three]

    BadgeEntrance { id: arrival; count: holder.badgeCount }
    Places { id: none; entrance: arrival }
    Places { id: one; entrance: arrival; count: 1 }
    Places { id: two; entrance: arrival; count: 2 }
    Places { id: three; entrance: arrival; count: 3 }
}
