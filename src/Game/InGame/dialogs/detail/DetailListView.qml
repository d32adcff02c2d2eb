import QtQuick
import Gostop

EatDeckDetatilPopupCardList {
    id: list

    width: 900
    height: piles.height
    capPile: brights
    tenPile: animals
    teePile: ribbons
    peePile: junk

    Column {
        id: piles

        width: parent.width
        spacing: 10

        DetailPileView { id: brights; name: "광"; bakName: "광박" }
        DetailPileView { id: animals; name: "열끗"; bakName: "멍박"; doubled: list.tenDouble; gukjinFix: list.gukjinFix }
        DetailPileView { id: ribbons; name: "띠" }
        DetailPileView { id: junk; name: "피"; bakName: "피박"; rows: 3 }
    }
}
