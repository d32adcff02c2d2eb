/*
 * Gives the picture the running edition's atlas on creation, if a projectSkin is set.
 */
#include "framework/assets/ProjectSkin_Component.h"

REGISTER_COMPONENT(ProjectSkin_Component);

void ProjectSkin_Component::OnCreate() {
    if (m_projectSkin)
        SetSpriteAtlas(m_projectSkin->GetSpriteAtlas(ZPH_Environment::Instance().ProjectType));
}
