// devmode.cpp - fuzz target of a printer settings file (perifwin.dm<n>,
// velkperi.h): any bytes give no block or a block of exactly the sizes the
// file states, which reads as the platform's set-up record.  The file is
// checked for the printer "Laser" of driver "VIRTUAL" at index 0.
#include <cstdint>
#include <cstring>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "velkperi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    perif_bloque_t *b = perif_bloque_de_fichero(datos, tam, 0, "Laser", "VIRTUAL");
    if (b == NULL) return 0;
    fz_exige(b->tam >= PERIF_TAM_MODO && b->tam <= tam, "perifwin.dm0", "a block beyond the file");
    plat_imp_modo_t modo;
    fz_exige(perif_modo_de_bloque(b, &modo), "perifwin.dm0", "a block taken that does not read");
    fz_exige(strlen(modo.dispositivo) < sizeof modo.dispositivo, "perifwin.dm0", "a device name beyond its field");
    perif_libera_bloque(b);
    return 0;
}
