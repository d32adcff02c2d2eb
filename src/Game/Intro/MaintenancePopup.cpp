/*
 * Converts the cloud's texts into a complete new list before showing it, once the base has the
 * receiver.
 */
#include "Game/Intro/MaintenancePopup.h"

#include "host/Text.h"

REGISTER_COMPONENT(MaintenancePopup);

void MaintenancePopup::SetPopup(OnPopupButtonClick receiver, const Params& texts) {
    SimpleBasePopup::SetPopup(std::move(receiver));
    QStringList shown;
    std::ranges::transform(texts, std::back_inserter(shown), Host::ToQString);
    m_texts = shown;
}
