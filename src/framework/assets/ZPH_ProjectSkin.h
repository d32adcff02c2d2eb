// Names the atlas that each edition uses for one family of pictures; unless told otherwise, the edition's own.
#pragma once

#include "framework/assets/SpriteAtlas.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/scene/Properties.h"

#include <QObject>

// A data asset that refers to atlases.
class SpriteAtlas_ScriptableObject {
public:
    virtual ~SpriteAtlas_ScriptableObject() = default;
    virtual std::vector<SpriteAtlas> GetSpriteAtlases() const = 0;
};

class ZPH_ProjectSkin : public QObject, public SpriteAtlas_ScriptableObject {
    Q_OBJECT
    SETTING(QString, alder, "Alder/Atlas")
    SETTING(QString, birch, "Birch/Atlas")
    SETTING(QString, cedar, "Cedar/Atlas")
    SETTING(QString, maple, "Maple/Atlas")
    SETTING(QString, willow, "Willow/Atlas")

public:
    SpriteAtlas GetSpriteAtlas(Vosk::ProjectType type) const;
    std::vector<SpriteAtlas> GetSpriteAtlases() const override;
};
