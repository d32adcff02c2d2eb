// The state that the table, the results, the opponents, the cloud record and the boot share. Each object is made once
// and then only changed in place, so references to it stay valid when the table scene is loaded again.
#pragma once

#include "Game/Data/analytics/AppTrackingEventPublisher.h"
#include "Game/Data/analytics/GameLog.h"
#include "Game/Data/config/GameServiceData.h"
#include "Game/Data/opponent/BotBalanceData.h"
#include "Game/Data/opponent/BotLevelData.h"
#include "Game/Data/opponent/BotTanData.h"
#include "Game/Data/opponent/TanData.h"
#include "Game/Data/player/LocalPolicyTermsData.h"
#include "Game/Data/player/RemoteUserInfo.h"
#include "Game/Data/table/CardData.h"
#include "Game/Data/table/GameResult.h"
#include "Game/Data/table/RoomData.h"
#include "engine/MissionData.h"
#include "framework/store/SettingData.h"

#include <functional>

class GameData {
public:
    // The live player record.
    static RemoteUserInfo& UserInfo();
    // How the last game ended.
    static GameResult& Result();
    static ::BotLevelData& BotLevelData();
    static ::BotTanData& BotTanData();
    static ::BotBalanceData& BotBalanceData();
    static Gostop::MissionData& MissionData();
    static ::CardData& CardData();
    static ::RoomData& RoomData();
    static ::SettingData& SettingData();
    static GameServiceData& ServiceData();
    static ::GameLog& GameLog();
    static ::AppTrackingEventPublisher& AppTrackingEventPublisher();
    static LocalPolicyTermsData& localPolicyTermsData();
    static ::Tan& Tan();

    // Reads the edition's shipped configuration and opponent table. Throws an error that names an unreadable file.
    static void Init();

    // Drops the listeners of the room, the cards, the player record and the settings; the values stay.
    static void Clear();

    // Brings on the next opponent with a full purse. Committing the record is up to the caller.
    static ::BotLevelData::BotLevel LevelUp();

    // Starts this game's log, dropping whatever an abandoned game left in it.
    static void BeginGameLog(bool isMission);
    // Completes the log from the result, hands it to the sink and empties it.
    static void EndGameLog();
    // The analytics layer says here where finished logs go.
    static void SetGameLogSink(std::function<void(const ::GameLog&)> sink);
};
