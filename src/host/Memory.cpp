#include "host/Memory.h"

#include <malloc.h>

void Host::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
