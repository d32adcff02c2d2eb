// The top bar: the player's level, record and points, and the menu button.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "results/effects/ResultEffect.h"
#include "results/level/Level.h"

class RemoteUserInfo;

class TopLayer : public InGameLayer<TopLayer> {
    Q_OBJECT
    LABEL(winLose)
    LABEL(winRate)
    LABEL(winningStreak)
    LABEL(point)
    BINDING(ResultEffect*, effectPoint)
    BINDING(Host::Button*, menu)

public:
    void Clear() override;

    // Takes the level badge, which is made when the scene starts.
    Q_INVOKABLE void RuntimeLoadEvent(QQuickItem* instance);
    // Ahead of the player record, until that changes.
    void SetLevel(int level) { m_level->UpdateLevel(level); }
    // Where in the world the level-up effect plays.
    Host::Vector3 GetEffectLevelUpPos() const { return m_level->GetEffectLevelUpPos(); }

    // The points that a game has earned are held back until their effect shows them arriving.
    void BlockUpdatePointBeforePointEffect() { m_blockUpdatePoint = true; }
    Host::Task<> PlayPointEffect();

    void SetEnableMenuButton(bool able) { m_menu->SetInteractable(able); }

Q_SIGNALS:
    // The settings menu opens on this.
    void menuRequested();

private:
    void OnStart() override;
    void OnClickMenu();

    void Show(const RemoteUserInfo& user);
    void SetWinLose(int wins, int losses);
    void SetPoint(std::int64_t point);
    void ReleasePoint();

    Level* m_level = nullptr;
    bool m_blockUpdatePoint = false;
};
