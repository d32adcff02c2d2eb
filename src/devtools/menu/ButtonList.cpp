/*
 * Stamps buttons into a container and gives each its caption and click handler.
 */
#include "devtools/menu/ButtonList.h"

#include "host/Text.h"
#include "host/scene/Templates.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(ButtonList);

Host::Button* ButtonList::AddButton(std::string_view text, std::function<void()> onClick) {
    // The template's root must be a Host::Button: for another type the cast gives null, and the
    // next statement uses the result.
    auto* button = qobject_cast<Host::Button*>(
        Host::Instantiate(*m_actionButtonTemplate, m_container, {{"text", Host::ToQString(text)}}));
    button->OnClick(this, std::move(onClick));
    return button;
}

void ButtonList::Clear() {
    // childItems returns a list of its own, so the loop does not walk the container's live one.
    std::ranges::for_each(m_container->childItems(), Host::Destroy);
}

} // namespace MIREL::DebugMenu
