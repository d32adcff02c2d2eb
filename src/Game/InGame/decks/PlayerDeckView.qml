// One side's captures, with the marks over them. Its hand is given to it.
import QtQuick
import Gostop
import Theme
import ".."
import "../cards"

PlayerDeck {
    id: side

    required property TableLayout table
    required property bool isMine

    capDeck: brights.pile
    tenDeck: animals.pile
    teeDeck: ribbons.pile
    peeDeck: junk.pile
    eatDeck: marks

    // Marks gather in the upper right corner of their tray, and pop in.
    component Corner: Row {
        property Item tray

        x: tray.x + tray.width - width - 4
        y: tray.y - 4
        spacing: 4
        add: Transition { NumberAnimation { property: "scale"; from: 2; to: 1; duration: 260; easing.type: Easing.OutBack } }
    }
    component Tray: CapturePileView { rowWidth: side.table.fullWidth }
    component Mark: Tag { size: Theme.captionSize; color: Theme.lacquer }

    Tray { id: brights; area: side.table.capRow; title: "광" }
    Tray { id: animals; area: side.table.tenRow; title: "열끗"; showsGukjinFix: marks.gukjinFix }
    Tray { id: ribbons; area: side.table.teeRow; title: "띠" }
    Tray { id: junk; area: side.table.peeRow; title: "피"; reserve: 64 }

    EatDeck {
        id: marks

        isMine: side.isMine
        tenDeck: animals.pile

        Corner { tray: brights; Mark { visible: marks.capBak; text: "광박" } }
        Corner {
            tray: animals

            Mark { visible: marks.warnGodori; text: "고도리!"; color: Theme.goldDark }
            Mark { visible: marks.tenBak; text: "멍박" }
        }
        Corner {
            tray: ribbons

            Mark { visible: marks.warnHongdan; text: "홍단!"; color: Theme.lacquerLight }
            Mark { visible: marks.warnChungdan; text: "청단!"; color: Theme.blue }
            Mark { visible: marks.warnChodan; text: "초단!"; color: Theme.greenLight }
        }
        Corner { tray: junk; Mark { visible: marks.peeBak; text: "피박" } }
    }
}
