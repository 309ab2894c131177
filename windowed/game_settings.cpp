// The settings record and its edit cycle: a fresh dialog after each Default.
#include "game_settings.h"

#include "settings_dialog.h"
#include "ui_application.h"

namespace {

constexpr int CLOSE_CANCEL = 102;
constexpr int CLOSE_DEFAULT = 103;

} // namespace

GameSettings::GameSettings(std::int16_t x, std::int16_t y, std::int16_t count)
    : x(x), y(y), count(count)
{
}

bool GameSettings::Edit(UI_VisualObject* parent, bool saveCopy)
{
    if (saveCopy) {
        savedX = x;
        savedY = y;
        savedCount = count;
    }
    // Each Default opens a fresh dialog on 9, 7 and 4; a loop rather than a
    // nested call, so that pressing it again and again costs no stack.
    for (;;) {
        auto* dialog = new SettingsDialog(parent, this);
        dialog->Title("Settings!");
        const int result = dialog->ExecuteModal();
        UI_Application::Instance()->Destroy(dialog);
        if (result == CLOSE_DEFAULT) {
            x = 9;
            y = 7;
            count = 4;
            continue;
        }
        if (result == CLOSE_CANCEL) {
            x = savedX;
            y = savedY;
            count = savedCount;
            return false;
        }
        // OK (101), or closed from its frame (-1): the values stand.
        return true;
    }
}
