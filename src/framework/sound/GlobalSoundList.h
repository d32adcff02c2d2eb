// The sounds of the whole app: the button click and the background music, of which one track plays at a time.
#pragma once

#include "engine/EventStage.h"

#include <string_view>

namespace Host {
class AudioSource;
}

class GlobalSoundList {
public:
    // Loops the table's music, which is the group's first, on every stage. Asking again while it plays does not restart
    // it.
    static Host::AudioSource* PlayBGM(Gostop::EVENT_STAGE stageType = Gostop::EVENT_STAGE::NONE);
    // Fades the music out.
    static void StopBGM();

    static Host::AudioSource* PlayIntroBGM();
    // Cuts the music off at once.
    static void StopIntroBGM();

    static void PlayButtonSound();

    static Host::AudioSource* Play(std::string_view name, float delay = 0, bool loop = false, bool fadeIn = false);
    static void Stop(std::string_view name, bool fadeOut = false);
};
