// The fixture of tests that need single layers of the table on its felt, and no game.
#pragma once

#include "host/scene/Templates.h"
#include "support/AppTest.h"

class LayerFixture : public AppTest {
protected:
    // Lays a template over the felt, and over the layers added before.
    QQuickItem* AddLayer(std::string_view templateName) {
        if (!m_felt)
            m_felt = Make(R"(Picture { anchors.fill: parent; source: "Skins/Classic/felt"; fillMode: Picture.Crop })");
        QQuickItem* layer = Host::Instantiate(templateName, m_felt);
        Host::Stretch(layer);
        return layer;
    }

private:
    QPointer<QQuickItem> m_felt;
};
