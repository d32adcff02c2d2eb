/*
 * Turns an object into a list of drawing instructions, which InspectorView then runs. Init fills a
 * selector with two configurations, and the selector picks one for each object. The default one
 * gives a row per drawable member. The one for scene objects repeats that for every component,
 * under a divider and a heading.
 */
#include "devtools/menu/inspector/InspectorConfig.h"

#include "host/PerApp.h"

namespace MIREL::DebugMenu {

namespace {

bool IsSceneObject(const QVariant& target) {
    return qobject_cast<QQuickItem*>(ReflectionUtils::AsObject(target)) != nullptr;
}

// Qt's own helpers, which have no member but their name, would only be noise.
QObjectList ComponentsOf(QObject* item) {
    QObjectList components{item};
    std::ranges::copy_if(item->children(), std::back_inserter(components), [](QObject* child) {
        // Every QObject has the property objectName, so a count of 1 means that the class adds
        // none of its own.
        return !qobject_cast<QQuickItem*>(child) && child->metaObject()->propertyCount() > 1;
    });
    return components;
}

} // namespace

Selector<QVariant, InspectorConfig::Pointer>& InspectorConfig::ConfigSelector() {
    return Host::PerApp<Selector<QVariant, Pointer>>();
}

void InspectorConfig::Init(const InspectorTemplates& templates) {
    // Without this check a second call would throw, because the selector refuses a rule that it
    // already holds.
    if (!ConfigSelector().IsEmpty())
        return;
    // The rule that matches everything has to go in first. The selector prefers later rules, so in
    // the reverse order it would hide the one for scene objects.
    ConfigSelector().AddMatcher([](const QVariant&) { return true; }, GetDefaultConfig(templates));
    ConfigSelector().AddMatcher(IsSceneObject, GetSceneObjectConfig(templates));
}

InspectorConfig::Pointer InspectorConfig::GetDefaultConfig(const InspectorTemplates& templates) {
    return std::make_shared<InspectorConfig>(templates);
}

InspectorConfig::Pointer InspectorConfig::GetSceneObjectConfig(const InspectorTemplates& templates) {
    return std::make_shared<SceneObjectInspectorConfig>(templates);
}

InspectorConfig::InspectorConfig(const InspectorTemplates& templates) {
    // This catch-all guarantees a template for every member, which the unchecked value() in
    // GetDrawInstructions relies on. Rules added later take precedence over it.
    TemplateSelector.AddMatcher([](const MemberInfo&) { return true; }, templates.SimpleDataMember);
}

std::vector<DrawInstruction> InspectorConfig::GetDrawInstructions(const QVariant& targetObject) const {
    std::vector<DrawInstruction> instructions;
    for (const MemberInfo& member : GetDrawableMembers(targetObject))
        instructions.emplace_back(MemberDrawInstruction{TemplateSelector.Select(member).value(), member, targetObject});
    return instructions;
}

std::vector<MemberInfo> InspectorConfig::GetDrawableMembers(const QVariant& targetObject) const {
    std::vector<MemberInfo> members = ReflectionUtils::GetAllInstanceMembers(targetObject);
    std::erase_if(members, [this](const MemberInfo& member) {
        const bool isIncluded = member.IsField() ? IncludeFields : IncludeProperties;
        return !isIncluded || ReflectionUtils::IsIndexed(member) || ReflectionUtils::IsDeprecated(member);
    });
    return members;
}

SceneObjectInspectorConfig::SceneObjectInspectorConfig(const InspectorTemplates& templates)
    : InspectorConfig(templates), LabelTemplate(templates.LabelTemplate), DividerTemplate(templates.DividerTemplate) {}

std::vector<DrawInstruction> SceneObjectInspectorConfig::GetDrawInstructions(const QVariant& targetObject) const {
    std::vector<DrawInstruction> instructions;
    for (QObject* component : ComponentsOf(ReflectionUtils::AsObject(targetObject))) {
        instructions.emplace_back(SimpleDrawInstruction{DividerTemplate});
        instructions.emplace_back(LabelDrawInstruction{LabelTemplate, ReflectionUtils::TypeName(*component)});
        // The qualified call is essential: a virtual one would come back to this override, whose
        // component list starts with the same object, and recurse without end.
        std::ranges::move(InspectorConfig::GetDrawInstructions(QVariant::fromValue(component)),
                          std::back_inserter(instructions));
    }
    return instructions;
}

} // namespace MIREL::DebugMenu
