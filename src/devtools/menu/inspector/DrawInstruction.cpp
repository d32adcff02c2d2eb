/*
 * Runs the drawing steps: each one instantiates its template under the given parent, and those
 * that carry content then fill in the new row.
 */
#include "devtools/menu/inspector/DrawInstruction.h"

#include "host/scene/Templates.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(DataMemberBehaviour);

void DataMemberBehaviour::Init(const MemberInfo& member, const QVariant& targetObject) {
    m_memberNameText.SetText(member.name.toStdString());
    // A getter that throws a standard exception spoils only its own row, and the rows after it are
    // still built.
    try {
        m_memberValueText.SetText(ReflectionUtils::ReadText(member, targetObject));
    } catch (const std::exception& failure) {
        m_memberValueText.SetText(failure.what());
    }
}

void SimpleDrawInstruction::Run(QQuickItem* parent) const {
    Host::Instantiate(Template, parent);
}

void LabelDrawInstruction::Run(QQuickItem* parent) const {
    Host::Label(Host::Instantiate(Template, parent)).SetText(Text);
}

void MemberDrawInstruction::Run(QQuickItem* parent) const {
    Host::Instantiate<DataMemberBehaviour>(Template, parent)->Init(Member, TargetObject);
}

} // namespace MIREL::DebugMenu
