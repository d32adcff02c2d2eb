// How far the boot has come. The number is also the progress bar's value.
#pragma once

#include <boost/describe/enum.hpp>

enum class STATE_INTRO {
    INIT,
    CHECK_VERSION,
    MAINTAINANCE_BANNER,
    CHECK_DATA_VERSION,
    POLICY_TERMS,
    LOGIN_PROCESS,
    USER_INFO,
    NOTICE_BANNER,
    PLAY_INGAME,
};
BOOST_DESCRIBE_ENUM(STATE_INTRO, INIT, CHECK_VERSION, MAINTAINANCE_BANNER, CHECK_DATA_VERSION, POLICY_TERMS,
                    LOGIN_PROCESS, USER_INFO, NOTICE_BANNER, PLAY_INGAME)
