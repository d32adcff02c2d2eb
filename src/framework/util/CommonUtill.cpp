/*
 * Packs the clock's date into one comparable number and passes a quit request on to the app.
 */
#include "framework/util/CommonUtill.h"

#include "host/App.h"
#include "host/Clock.h"

namespace Vosk::Utill {

int CommonUtill::GetToday() {
    const QDate today = Host::Clock::Now().date();
    // Year 2024, month 3 and day 5 give 20240000 + 300 + 5 = 20240305.
    return today.year() * 10'000 + today.month() * 100 + today.day();
}

void CommonUtill::ApplicationQuit() {
    Host::App::Instance().Quit();
}

} // namespace Vosk::Utill
