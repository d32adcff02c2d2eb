// Decides which members of an object the inspector shows, and with which rows.
#pragma once

#include "devtools/menu/inspector/DrawInstruction.h"
#include "devtools/menu/inspector/Selector.h"

#include <memory>

namespace MIREL::DebugMenu {

// The names of the row templates.
struct InspectorTemplates {
    std::string SimpleDataMember = "InspectorMemberRow";
    std::string DividerTemplate = "InspectorDivider";
    std::string LabelTemplate = "InspectorHeading";
};

class InspectorConfig {
public:
    using Pointer = std::shared_ptr<const InspectorConfig>;

    // Chooses the configuration for an object.
    static Selector<QVariant, Pointer>& ConfigSelector();
    // Registers the two configurations. The first registration stays in force.
    static void Init(const InspectorTemplates& templates);
    static Pointer GetDefaultConfig(const InspectorTemplates& templates);
    static Pointer GetSceneObjectConfig(const InspectorTemplates& templates);

    explicit InspectorConfig(const InspectorTemplates& templates);
    virtual ~InspectorConfig() = default;

    virtual std::vector<DrawInstruction> GetDrawInstructions(const QVariant& targetObject) const;
    std::vector<MemberInfo> GetDrawableMembers(const QVariant& targetObject) const;

    bool IncludeFields = true;
    bool IncludeProperties = true;
    Selector<MemberInfo, std::string> TemplateSelector;
};

// Shows an item's components one after another: the item itself, then what it holds that is no item, such as its
// animations.
class SceneObjectInspectorConfig : public InspectorConfig {
public:
    explicit SceneObjectInspectorConfig(const InspectorTemplates& templates);

    std::vector<DrawInstruction> GetDrawInstructions(const QVariant& targetObject) const override;

    std::string LabelTemplate;
    std::string DividerTemplate;
};

} // namespace MIREL::DebugMenu
