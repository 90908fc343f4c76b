// prueba_fugas.h - turns the leak checker off and on around a piece of a
// test that is cut short on purpose (its allocations are not leaks of the
// code under test).  The checker runs in the sanitizer build only; an
// optimised build links no sanitizer runtime, so there the two do nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define PRUEBA_FUGAS_APAGA() __lsan_disable()
#define PRUEBA_FUGAS_ENCIENDE() __lsan_enable()
#else
#define PRUEBA_FUGAS_APAGA() ((void)0)
#define PRUEBA_FUGAS_ENCIENDE() ((void)0)
#endif
