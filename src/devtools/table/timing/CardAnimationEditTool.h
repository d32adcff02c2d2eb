// Builds the timing editor's rows. Each control writes its changes straight into the value that it was made for.
#pragma once

#include "devtools/controls/Dropdown.h"
#include "host/scene/Transform.h"

#include <QColor>
#include <QQmlComponent>

class CardAnimationEditTool : public Host::Component {
    Q_OBJECT
    BINDING(QQmlComponent*, text)
    BINDING(QQmlComponent*, line)
    // Has a `caption`, and lays its `controls` out beside it.
    BINDING(QQmlComponent*, fieldRow)
    BINDING(QQmlComponent*, inputField)
    BINDING(QQmlComponent*, toggle)
    BINDING(QQmlComponent*, dropdown)

public:
    void AddText(QQuickItem* target, std::string_view text, int fontSize) const;
    void AddLine(QQuickItem* target, int size, const QColor& color = Qt::black) const;
    // Gives the place for the field's controls.
    QQuickItem* AddFieldRow(QQuickItem* target, std::string_view name, std::string_view header) const;

    // A text that is no number changes nothing and is logged. `label` names the number in the log.
    void AddFloat(QQuickItem* target, float& value, std::string_view label = "float") const;
    void AddVector3(QQuickItem* target, Host::Vector3& value) const;
    void AddToggle(QQuickItem* target, bool& value) const;

    template <Gostop::DescribedEnum E>
    void AddDropDownEnum(QQuickItem* target, E& value) const {
        Dropdown* choice = MakeDropDown(target);
        choice->AddOptionsOf<E>();
        choice->m_selectedIndex = (*choice->m_options).indexOf(QString::fromStdString(Gostop::EnumName(value)));
        connect(choice, &Dropdown::selectedIndexChanged, choice,
                [choice, &value] { value = Gostop::ParseEnum<E>(choice->SelectedText()).value_or(value); });
    }

private:
    Dropdown* MakeDropDown(QQuickItem* target) const;
};
