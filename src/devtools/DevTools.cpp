#include "devtools/DevTools.h"

void DevTools::Install() {}
