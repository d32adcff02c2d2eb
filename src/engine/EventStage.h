// The kind of table that a game is played on. It decides nothing but the background music.
#pragma once

namespace Gostop {

enum class EVENT_STAGE { NONE, GOBLIN_STAGE };

} // namespace Gostop
