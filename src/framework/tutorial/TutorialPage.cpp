/*
 * Fills in the edition's name and colour from its Brand.json on creation, and later hands a start
 * press to the action that was set.
 */
#include "framework/tutorial/TutorialPage.h"

#include "framework/log/Debug.h"
#include "host/Assets.h"
#include "host/PlatformLog.h"

#include <QJsonDocument>
#include <QJsonObject>

REGISTER_COMPONENT(TutorialPage);

void TutorialPage::OnCreate() {
    const std::string path = m_edition.toStdString() + "/Brand.json";
    const std::optional<std::string> brand = Host::Assets::ReadText(path);
    if (!brand)
        return Debug::LogError("TutorialPage: no brand at {0}", path);
    // Text that is not valid JSON gives an empty object, hence an empty name and an invalid
    // colour.
    const QJsonObject fields = QJsonDocument::fromJson(QByteArray::fromStdString(*brand)).object();
    m_brandName = fields["name"].toString();
    m_accent = QColor(fields["accent"].toString());
}

void TutorialPage::OnGameStart() {
    if (m_startAction)
        Host::Guarded(m_startAction);
}
