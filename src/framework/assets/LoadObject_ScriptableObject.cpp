/*
 * Resolves an edition number, an entry index or a skin key to a template path.
 */
#include "framework/assets/LoadObject_ScriptableObject.h"

#include "framework/environment/ZPH_Environment.h"
#include "host/Text.h"
#include "host/scene/Component.h"

// Templates never make one of the abstract base, but they assign to properties of its type.
[[maybe_unused]] static const bool kRegisteredBase = Host::Detail::AddQmlRegistration(
    [](const char*) { qmlRegisterAnonymousType<LoadObject_ScriptableObject>("Gostop", 1); }, "");

REGISTER_COMPONENT(ProjectLoad_ScriptableObject);
REGISTER_COMPONENT(SkinLoadGameObject);
REGISTER_COMPONENT(SkinLoad_ScriptableObject);

std::string ProjectLoad_ScriptableObject::GetPrefab(int edition) const {
    // The order of this list is the numbering of the editions: 1 gives m_birch. A number outside
    // it, negative or too large, gives an empty string.
    return QStringList{m_alder, m_birch, m_cedar, m_maple, m_willow}.value(edition).toStdString();
}

std::string SkinLoad_ScriptableObject::GetPrefab(int index) const {
    const SkinLoadGameObject* entry = m_loadGameObjectList.value(index);
    return entry ? entry->m_gameObject.toStdString() : std::string();
}

std::string SkinLoad_ScriptableObject::GetPrefab(std::string_view skinKey) const {
    const QString edition = Host::ToQString(ZPH_Environment::ProjectName());
    // Cuts the edition and one separator by length alone: for the edition "Birch", "Birch_Classic"
    // becomes "Classic". A key that is too short leaves an empty skin name.
    const QString skin = Host::ToQString(skinKey).mid(edition.size() + 1);
    for (const SkinLoadGameObject* entry : m_loadGameObjectList)
        if (entry->m_type == edition && entry->m_skinTypeName == skin)
            return entry->m_gameObject.toStdString();
    // An empty list ends in an empty string here.
    return GetPrefab(0);
}
