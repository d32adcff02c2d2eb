#include "host/Memory.h"

#include "host/App.h"

#include <QQmlEngine>

#include <malloc.h>

void Host::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Host::CollectGarbage() {
    App::Instance().Qml().collectGarbage();
}
