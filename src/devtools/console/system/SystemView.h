// The console's system page: the facts of the build and the device, and what other code adds to them.
#pragma once

#include "devtools/console/system/RootView.h"

namespace Vosk::VoskDebug {

class SystemView : public RootView {
    Q_OBJECT

public:
    // Builds the page afresh, without the extra items.
    void Initialize();
    void AppendExtra(const std::string& name, std::string_view key, std::string_view value);

    // Whether a group that receives an extra item moves to the top.
    bool ExtraAlwaysTop = true;
};

} // namespace Vosk::VoskDebug
