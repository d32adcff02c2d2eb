// Holds a result popup's badges and brings them in.
#pragma once

#include "host/ui/Animator.h"

class ResultPopupBadge : public Host::Component {
    Q_OBJECT
    SETTING(Host::Animator*, animator, nullptr)
    // For a win, one layout for each number of badges, with the slots "pos_0", "pos_1" and so on. For a loss, the
    // badges themselves.
    BINDING_LIST(QQuickItem, badges)
    SHOWN(int, badgeCount)

public:
    void SetBadgeInit();
    // Shows only the layout for that many badges and gives its slots; none if there is no such layout.
    std::optional<std::vector<QQuickItem*>> ShowLayout(int count);

    void SetAnimation(int count);
    void SetTrigger(std::string_view trigger);

private:
    void OnDisable() override { SetBadgeInit(); }
};
