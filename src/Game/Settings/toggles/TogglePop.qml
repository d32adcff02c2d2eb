// The little bounce of a toggle that has just been turned on.
import QtQuick
import Gostop

Animator {
    id: animator

    required property Item target

    AnimatorState {
        name: "ON"

        NumberAnimation { target: animator.target; property: "scale"; from: 0.85; to: 1; duration: 200; easing.type: Easing.OutBack }
    }
    // A menu that closes in mid-bounce must not open with a shrunken toggle.
    onVisibleChanged: target.scale = 1
}
