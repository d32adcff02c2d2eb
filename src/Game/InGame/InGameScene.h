// The controller of the table scene. It prepares the scene, and takes each game from the last one's end to its deal.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "engine/Protocol.h"
#include "framework/popup/BaseScene.h"
#include "online/RecordResult.h"

class InGameScene : public SceneInstance<InGameScene, BaseScene> {
    Q_OBJECT
    BINDING(QQuickItem*, overlay)

public:
    // How the settings menu and the developer tools join the table: `attach` runs whenever the scene is created, and
    // is given the item that lies above the table's own layers and below its dialogs.
    static void OnEachTable(std::function<void(QQuickItem* overlay)> attach);

    // Settles a bankruptcy on either side, then asks the engine for a game.
    Host::Task<> GameInit();
    // A negative strategy stands for the level's own skill.
    void UpdateBotLevel(int level, float strategy);
    // Has the engine arrange the coming deal, if the balancing wants that.
    void UpdateBalanceTan(Gostop::GAME_RESULT_TYPE prevResultType);
    void StartNewGame();

    // Takes the last game off the table.
    void ClearTable();

    // Commits the player record. If the cloud's copy wins, the game is void: a new one is requested, even when whoever
    // asked is gone by then, and with that every task of the old game ends.
    Host::Task<RecordResult> Commit(std::string location);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Host::Task<> Start();
    void SyncData();
    void OnGameAbandoned();
};
