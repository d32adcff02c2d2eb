// The analytics record of one game: how it began, how it ended and the money that special events moved in between.
#pragma once

#include "engine/Protocol.h"

#include <cstdint>
#include <vector>

struct GameResult;
class RemoteUserInfo;
class RoomData;

struct GameLog {
    struct EventUserMoney {
        std::int64_t MissionCompleteMoney = 0;
        std::int64_t BBuckFirstMoney = 0;
        std::int64_t BBuckSecondMoney = 0;
        std::int64_t BBuckThreeMoney = 0;

        // Notes the money for the first, second or third bbuck in a row; any other count is ignored.
        void SetBuuckCount(int count, std::int64_t money);
        void Clear() { *this = {}; }
    };

    std::int64_t startTimeStamp = 0;
    int startUserLevel = 0;
    std::int64_t startPoint = 0;
    std::int64_t moneyPerPoint = 0;
    int drawGameMulti = 1;
    int nextGameMulti = 1;
    Gostop::USER_PHASE firstUserPhase = Gostop::USER_PHASE::NONE;
    bool isMission = false;

    EventUserMoney myEventMoney;
    EventUserMoney otherEventMoney;

    std::int64_t endTimeStamp = 0;
    int endUserLevel = 0;
    std::int64_t endPoint = 0;
    Gostop::GAME_RESULT_TYPE gameResultType = Gostop::GAME_RESULT_TYPE::NONE;
    bool isAllin = false;
    std::int64_t myMoney = 0;
    std::int64_t otherMoney = 0;
    std::int64_t deltaMoney = 0;
    std::vector<std::int64_t> myScores;
    std::vector<std::int64_t> myMulties;
    std::vector<std::int64_t> otherScores;
    std::vector<std::int64_t> otherMulties;

    bool isEmpty() const { return startTimeStamp == 0 && endTimeStamp == 0; }
    void Clear() { *this = {}; }

    EventUserMoney& EventMoneyOf(Gostop::USER_PHASE user) {
        return user == Gostop::USER_PHASE::MY ? myEventMoney : otherEventMoney;
    }

    void Begin(std::int64_t timeStamp, const RemoteUserInfo& user, const RoomData& room, bool hasMission);
    void End(std::int64_t timeStamp, const RemoteUserInfo& user, const GameResult& result);
};
