/*
 * Turns the texts of the console's theme asset into picture sources and colours, reading the asset
 * anew for each theme constructed.
 */
#include "devtools/console/log/UITheme.h"

#include "framework/util/JsonAsset.h"
#include "host/Text.h"

namespace Vosk::VoskDebug {

UITheme::UITheme() {
    const Gostop::JsonDictionary asset = LoadJsonAsset("Theme/ConsoleTheme").value();
    const auto read = [&](std::string_view key) { return Host::ToQString(asset.GetString(key)); };
    // The order must be that of LogCategory (Log, Warning, Error), because PerCategory uses the
    // enumerator's value as its index.
    ActiveIcons = {{read("iconLogActive"), read("iconWarnningActive"), read("iconErrorActive")}};
    InactiveIcons = {{read("iconLogInactive"), read("iconWarnningInactive"), read("iconErrorInactive")}};
    // QColor parses the text; one that it does not recognise gives an invalid colour.
    ColorListItemBG1 = read("colListItemBG1");
    ColorListItemBG2 = read("colListItemBG2");
    ColorListItemConditionText = read("colListItemConditionText");
    ColorLogFilterBtnActiveText = read("colLogFilterBtnActiveText");
    ColorLogFilterBtnInactiveText = read("colLogFilterBtnInactiveText");
    ColorLogFilterBtnActiveBG = read("colLogFilterBtnActiveBG");
    ColorLogFilterBtnInactiveBG = read("colLogFilterBtnInactiveBG");
}

} // namespace Vosk::VoskDebug
