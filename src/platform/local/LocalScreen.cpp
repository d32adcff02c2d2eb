#include "platform/local/LocalScreen.h"

#include "host/App.h"
#include "host/Text.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"

#include <QScopeGuard>

using Host::ToQString;

namespace Platform {

REGISTER_COMPONENT(LocalScreen);

Host::Task<LocalScreen::Answer> LocalScreen::Ask(LocalPage page, int& openScreens) {
    ++openScreens;
    const auto shut = qScopeGuard([&openScreens] { --openScreens; });
    co_return co_await Ask(page);
}

LocalScreen& LocalScreen::Open(const LocalPage& page) {
    Host::Window& window = Host::App::Instance().GetWindow();
    // On the canvas itself rather than among what outlasts a scene, which keeps within the canvas: the device's screen
    // darkens the bands beside it too.
    auto* screen = Host::Instantiate<LocalScreen>("LocalScreenView", window.Canvas());
    if (!screen)
        throw std::runtime_error("The local services have no screen");
    screen->Show(page);
    window.installEventFilter(screen);
    return *screen;
}

void LocalScreen::Show(const LocalPage& page) {
    QVariantList rows;
    for (const LocalPage::Row& row : page.rows)
        rows.append(QVariantMap{{"title", ToQString(row.title)},
                                {"detail", ToQString(row.detail)},
                                {"value", ToQString(row.value)},
                                {"isMarked", row.isMarked}});
    QVariantList choices;
    for (const LocalPage::Choice& choice : page.choices)
        choices.append(QVariantMap{{"name", ToQString(choice.name)}, {"text", ToQString(choice.text)}});
    m_page = QVariantMap{{"title", ToQString(page.title)},
                         {"message", ToQString(page.message)},
                         {"figure", ToQString(page.figure)},
                         {"rows", rows},
                         {"choices", choices}};
}

bool LocalScreen::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (IsDestroyed() || !Host::Window::IsBackKey(*event))
        return false;
    dismiss();
    return true;
}

void LocalScreen::Finish(Answer answer) {
    Host::Destroy(this);
    m_answer.Complete(answer);
}

} // namespace Platform
