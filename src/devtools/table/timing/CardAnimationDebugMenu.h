// The timing editor: every record of every deck, to be changed while the table runs, saved and loaded again.
#pragma once

#include "devtools/table/timing/CardAnimationEditTool.h"
#include "host/ui/Button.h"

class CardAnimationDebugMenu : public Host::Component {
    Q_OBJECT
    BINDING(CardAnimationEditTool*, editTool)
    BINDING(QQuickItem*, scrollContent)
    // One deck's column of rows.
    BINDING(QQmlComponent*, deckBlock)
    BINDING(Host::Button*, saveButton)
    BINDING(Host::Button*, loadButton)

public:
    // The rows are made at the first opening.
    void Open();
    Q_INVOKABLE void Close() { Clear(); }
    void Clear() { setVisible(false); }

private:
    void OnCreate() override;

    void Load();
    void MakeList();
    void DestroyList();
};
