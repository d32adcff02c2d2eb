/*
 * Creates the deal panel beneath the singleton, and passes each request to show on to it.
 */
#include "devtools/global/DebugTan.h"

#include "devtools/global/TanManager.h"
#include "host/scene/Templates.h"

void DebugTan::Show() {
    Instance()->Manager->Show();
}

void DebugTan::OnCreateInstance() {
    Host::Stretch(this);
    Manager = Host::Instantiate<TanManager>("TanManager", this);
}
