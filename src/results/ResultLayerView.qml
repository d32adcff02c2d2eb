// The result screen.
import QtQuick
import Gostop

ResultLayer {}
