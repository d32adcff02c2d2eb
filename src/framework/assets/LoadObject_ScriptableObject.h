// Holders that name one template for each edition, or for each table skin. An empty path stands for no template.
#pragma once

#include "host/scene/Properties.h"

#include <QObject>

#include <string>

class LoadObject_ScriptableObject : public QObject {
    Q_OBJECT

public:
    virtual std::string GetPrefab(int index) const = 0;
};

class ProjectLoad_ScriptableObject : public LoadObject_ScriptableObject {
    Q_OBJECT
    SETTING(QString, alder, {})
    SETTING(QString, birch, {})
    SETTING(QString, cedar, {})
    SETTING(QString, maple, {})
    SETTING(QString, willow, {})

public:
    std::string GetPrefab(int edition) const override;
};

class SkinLoadGameObject : public QObject {
    Q_OBJECT

public:
    // The edition's name.
    SETTING(QString, type, {})
    // Without the edition.
    SETTING(QString, skinTypeName, {})
    SETTING(QString, gameObject, {})
};

class SkinLoad_ScriptableObject : public LoadObject_ScriptableObject {
    Q_OBJECT
    BINDING_LIST(SkinLoadGameObject, loadGameObjectList)

public:
    std::string GetPrefab(int index) const override;
    // For a key such as "Birch_Classic". A skin without an entry gets the first one's template.
    std::string GetPrefab(std::string_view skinKey) const;
};
