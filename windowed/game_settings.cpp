#include "game_settings.h"

GameSettings::GameSettings(std::int16_t x, std::int16_t y, std::int16_t count)
    : x(x), y(y), count(count)
{
}
