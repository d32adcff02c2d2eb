// What the player, never the opponent, has pulled off in the game being played. It is not saved: the statistics take
// what they need of it when the game ends.
#pragma once

#include <boost/describe/class.hpp>

struct HistroyRecordInfo {
    int MyJjockCount = 0;
    int MyEatAllCount = 0;
    int MyDdadakCount = 0;
    int MyBombCount = 0;
    int MyShakeCount = 0;
    int MyBbuckCount = 0;
    int MyEatBbuckCount = 0;
    int MyEatBbuckSelfCount = 0;
    int MyKwang5Count = 0;
    int MyKwang4Count = 0;
    int MyKwang3Count = 0;
    int MyKwangBi3Count = 0;
    int MyGodoriCount = 0;
    int MyHongdanCount = 0;
    int MyChungdanCount = 0;
    int MyChodanCount = 0;
    int MyThreeBbuckWinCount = 0;
    int MyFourCardWinCount = 0;
    int MyKwangScoreCount = 0;
    int MyStealPeeCount = 0;

    void Clear() { *this = {}; }

    // Whether any combination of brights was made.
    bool GetKwangScore() const {
        return MyKwang5Count > 0 || MyKwang4Count > 0 || MyKwang3Count > 0 || MyKwangBi3Count > 0;
    }
};
// The tallies travel with a result that waits on the device, so that its game is counted in full after a kill.
BOOST_DESCRIBE_STRUCT(HistroyRecordInfo, (),
                      (MyJjockCount, MyEatAllCount, MyDdadakCount, MyBombCount, MyShakeCount, MyBbuckCount,
                       MyEatBbuckCount, MyEatBbuckSelfCount, MyKwang5Count, MyKwang4Count, MyKwang3Count,
                       MyKwangBi3Count, MyGodoriCount, MyHongdanCount, MyChungdanCount, MyChodanCount,
                       MyThreeBbuckWinCount, MyFourCardWinCount, MyKwangScoreCount, MyStealPeeCount))
