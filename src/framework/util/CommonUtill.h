// Today's date and quitting the app.
#pragma once

namespace Vosk::Utill {

class CommonUtill {
public:
    // The local date as the number yyyyMMdd, which is what every once-a-day rule compares.
    static int GetToday();

    static void ApplicationQuit();
};

} // namespace Vosk::Utill
