// The large level medal of the level-up popup. It keeps its level until the medal's template has been loaded.
#pragma once

#include "results/level/Level.h"

class BigLevel : public Host::Component {
    Q_OBJECT

public:
    void UpdateLevel(int level);
    // Takes the medal from the run-time loader.
    Q_INVOKABLE void LoadFinish(QQuickItem* instance);

private:
    QPointer<Level> m_level;
    int m_levelValue = 0;
};
