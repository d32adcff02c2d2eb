// A picture whose atlas depends on the edition.
//     ProjectSkin_Component { projectSkin: ZPH_ProjectSkin {} spriteName: "logo" }
#pragma once

#include "framework/assets/SpriteAtlas_Component.h"
#include "framework/assets/ZPH_ProjectSkin.h"

class ProjectSkin_Component : public SpriteAtlas_Component {
    Q_OBJECT
    SETTING(ZPH_ProjectSkin*, projectSkin, nullptr)

public:
    void ChangeSpriteName(std::string_view name) { SetSpriteName(name); }

protected:
    void OnCreate() override;
};
