// sueltas.cpp - fuzz target of the loose bars of SUELTAS.LOS (lcretal.h):
// the input's first four bytes are the cumulative count of the mesh read
// (u16 first bar, u16 end), the rest is the file.  Seeds: the test writer's
// files (testsupport/prueba_retal.h).
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "velkio.h"
#include "velkspy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 4) return 0;
    static uint16_t cuentas[2];
    cuentas[0] = (uint16_t)(datos[0] | datos[1] << 8);
    cuentas[1] = (uint16_t)(datos[2] | datos[3] << 8);
    if (cuentas[1] <= cuentas[0]) return 0;   // the step reads only a mesh with bars
    if (!fz_escribe("usr/VELK/TEMPORAL/SUELTAS.LOS", datos + 4, tam - 4)) return 0;
    fz_lee([] {
        s_fileSueltas = lc_fopen("\\usr\\VELK\\TEMPORAL\\SUELTAS.LOS", "rb", "sueltas (FUZZ)", __LINE__);
        s_numSueltasMalla = cuentas;
        s_numMallaAbsoluta = 0;
        lc_lee_barras_sueltas();
        mem_free(s_tablaBarrasSueltas);
        s_tablaBarrasSueltas = NULL;
        lc_fclose(s_fileSueltas);
        s_fileSueltas = NULL;
    }, [] { s_fileSueltas = NULL; });
    return 0;
}
