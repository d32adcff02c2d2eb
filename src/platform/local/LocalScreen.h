// The plain screen that a local service shows where a hosted one would show its own. It lies above the whole game,
// says that it is local, and takes the back key as its close button.
#pragma once

#include "host/scene/Component.h"

#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct LocalPage {
    struct Row {
        std::string title;
        std::string detail;
        std::string value;
        bool isMarked = false;
    };

    struct Choice {
        std::string name; // The control's.
        std::string text;
    };

    std::string title;
    std::string message{};
    std::string figure{}; // Shown large, on a page that fills the screen.
    std::vector<Row> rows{};
    std::vector<Choice> choices{};
};

class LocalScreen : public Host::Component {
    Q_OBJECT
    SHOWN(QVariantMap, page)

public:
    using Answer = std::optional<std::size_t>;

    static LocalScreen& Open(const LocalPage& page);
    static Host::Task<Answer> Ask(const LocalPage& page) { return Open(page).Closed(); }
    // The same, counting the screen in `openScreens` for as long as it waits for the player.
    static Host::Task<Answer> Ask(LocalPage page, int& openScreens);

    void Show(const LocalPage& page);
    // Gives the index of the choice, or none when the screen was closed without one.
    Host::Task<Answer> Closed() const { return m_answer.GetTask(); }

    Q_INVOKABLE void choose(int index) { Finish(static_cast<std::size_t>(index)); }
    Q_INVOKABLE void dismiss() { Finish(std::nullopt); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Finish(Answer answer);

    Host::TaskSource<Answer> m_answer;
};

} // namespace Platform
