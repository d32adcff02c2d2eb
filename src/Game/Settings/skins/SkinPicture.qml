// A picture of a skin. All editions take these from the skins' own folders.
import Gostop

ProjectSkin_Component {
    atlasPath: "Skins"
}
