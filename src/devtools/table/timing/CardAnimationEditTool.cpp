/*
 * Makes the timing editor's texts, lines, rows and controls from QML templates. AddFieldRow()
 * makes a captioned row and returns the item inside it that the value's controls are then added
 * to. The handlers of those controls hold a reference to the edited value and no copy, so the
 * value must live at least as long as its control.
 */
#include "devtools/table/timing/CardAnimationEditTool.h"

#include "devtools/controls/InputField.h"
#include "framework/log/Debug.h"
#include "framework/widgets/Toggle.h"
#include "host/Text.h"
#include "host/scene/Templates.h"

REGISTER_COMPONENT(CardAnimationEditTool);

namespace {

constexpr int kAxisFontSize = 30;

// Named like the field, for whoever looks for it.
template <class Control>
Control* MakeControl(QQmlComponent& source, QQuickItem* target) {
    // The cast is unchecked: the template's root has to be a Control, or the pointer is unusable.
    return static_cast<Control*>(Host::Instantiate(source, target, {{"objectName", target->objectName()}}));
}

} // namespace

void CardAnimationEditTool::AddText(QQuickItem* target, std::string_view text, int fontSize) const {
    Host::Instantiate(*m_text, target, {{"text", Host::ToQString(text)}, {"fontSize", fontSize}});
}

void CardAnimationEditTool::AddLine(QQuickItem* target, int size, const QColor& color) const {
    Host::Instantiate(*m_line, target, {{"height", size}, {"color", color}});
}

QQuickItem* CardAnimationEditTool::AddFieldRow(QQuickItem* target, std::string_view name,
                                               std::string_view header) const {
    const std::string caption = fmt::format("변수명 : {}\n설명 : {}", name, header);
    const QQuickItem* row = Host::Instantiate(*m_fieldRow, target, {{"caption", Host::ToQString(caption)}});
    // The row's template must offer an item as its `controls` property. For anything else value()
    // gives null, which the next line would dereference.
    auto* controls = row->property("controls").value<QQuickItem*>();
    // MakeControl() copies this name to each control that is added here, so the three inputs of a
    // vector share one name.
    controls->setObjectName(Host::ToQString(name));
    return controls;
}

void CardAnimationEditTool::AddFloat(QQuickItem* target, float& value, std::string_view label) const {
    auto* input = MakeControl<InputField>(*m_inputField, target);
    // The text is set before the handler is attached, so filling the field does not write to the
    // value.
    input->SetText(fmt::to_string(value));
    // The handler keeps `label` as a view, so its text must outlive the field. The default and the
    // axis names are string literals, which do.
    input->OnValueChanged(input, [&value, label](const std::string& text) {
        const auto number = Gostop::ParseNumber<float>(text);
        Debug::Assert(number.has_value(), fmt::format("[{}] is not a number", text));
        Debug::LogVerb("{}={}", label, *number);
        value = *number;
    });
}

void CardAnimationEditTool::AddVector3(QQuickItem* target, Host::Vector3& value) const {
    for (int axis = 0; const std::string_view name : {"x", "y", "z"}) {
        AddText(target, fmt::format("{} : ", name), kAxisFontSize);
        // The counter moves along with the names: x edits value[0], y value[1] and z value[2],
        // each in the vector itself.
        AddFloat(target, value[axis++], name);
    }
}

void CardAnimationEditTool::AddToggle(QQuickItem* target, bool& value) const {
    auto* toggle = MakeControl<Toggle>(*m_toggle, target);
    toggle->SetIsOn(value);
    toggle->OnValueChanged(toggle, [&value](bool isOn) { value = isOn; });
}

Dropdown* CardAnimationEditTool::MakeDropDown(QQuickItem* target) const {
    return MakeControl<Dropdown>(*m_dropdown, target);
}
