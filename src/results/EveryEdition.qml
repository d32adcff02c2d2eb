// Loads a template that all editions share into `anchor` when the scene starts, and signals the instance.
import QtQuick
import Gostop

RuntimeLoadObject {
    id: loader

    required property string path
    required property Item anchor

    signal loaded(Item instance)

    info: RuntimeLoadInfo {
        parentRoot: loader.anchor
        gameObjectPrefab: ProjectLoad_ScriptableObject { alder: loader.path; birch: alder; cedar: alder; maple: alder; willow: alder }
        onAction: instance => loader.loaded(instance)
    }
}
