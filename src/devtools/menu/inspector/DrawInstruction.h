// The steps that put an inspector view's rows in place, each from a template that it names.
#pragma once

#include "devtools/menu/inspector/ReflectionUtils.h"
#include "host/scene/Component.h"

#include <variant>

namespace MIREL::DebugMenu {

// The row of one member. Its value is read once.
class DataMemberBehaviour : public Host::Component {
    Q_OBJECT
    LABEL(memberNameText)
    LABEL(memberValueText)

public:
    // A value that cannot be read is shown as the message of its failure.
    void Init(const MemberInfo& member, const QVariant& targetObject);
};

struct SimpleDrawInstruction {
    void Run(QQuickItem* parent) const;

    std::string Template;
};

struct LabelDrawInstruction {
    void Run(QQuickItem* parent) const;

    std::string Template;
    std::string Text;
};

struct MemberDrawInstruction {
    void Run(QQuickItem* parent) const;

    std::string Template;
    MemberInfo Member;
    QVariant TargetObject;
};

using DrawInstruction = std::variant<SimpleDrawInstruction, LabelDrawInstruction, MemberDrawInstruction>;

} // namespace MIREL::DebugMenu
