// A picture that follows the table's skin: a card, unless it is told to be the background.
//     InGameSkin_Component { spriteName: "card_12" }
#pragma once

#include "Game/InGame/skins/InGameSkin.h"
#include "host/ui/Picture.h"

class InGameSkin_Component : public Host::Picture {
    Q_OBJECT
    SETTING(QString, spriteName, {})
    SETTING(bool, isBackground, false)

public:
    void SetSprite(std::string_view name);

protected:
    void OnCreate() override;

private:
    void UpdateSkin();
};
