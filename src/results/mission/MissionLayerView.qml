// The mission's banner and panel.
import QtQuick
import Gostop

MissionLayer {}
