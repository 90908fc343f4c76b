// barrlosa_dat.cpp - fuzz target of the slab model step's walk of TAKRA's
// beam pieces in BARRLOSA.DAT (lccambnud.h): the input is the file, read
// for two groups of a fixed CAMBNUD.TMP (the first brings -1 and -2, the
// second -3, over two storeys) until the file ends or a record is refused.
// Seeds: records laid as the element library writes a horizontal bar and
// as the six-DOF matrix records are laid.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fz_gancho.h"
#include "lccambnud.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const char cambnud[] = "2\r\n7 -1\r\n9 -2\r\n1\r\n12 -3\r\n";
    if (!fz_escribe("usr/VELK/TEMPORAL/CAMBNUD.TMP", (const uint8_t *)cambnud, strlen(cambnud))) return 0;
    if (!fz_escribe("usr/VELK/TEMPORAL/BARRLOSA.DAT", datos, tam)) return 0;
    static uint32_t num = 0;
    static lc_barra_externa_t **tabla = NULL;
    fz_lee([] {
        FILE *t = lc_fopen("\\usr\\VELK\\TEMPORAL\\CAMBNUD.TMP", "rt", "barrlosa_dat (FUZZ)", __LINE__);
        FILE *d = lc_fopen("\\usr\\VELK\\TEMPORAL\\BARRLOSA.DAT", "rb", "barrlosa_dat (FUZZ)", __LINE__);
        int64_t menor = 0, pos = 0;
        for (uint16_t g = 0; g < 2; g++) {
            uint16_t nuevos = 0;
            const int64_t antes = pos;
            lc_lee_cambios_y_barras(t, "CAMBNUD.TMP", d, "BARRLOSA.DAT", g, &nuevos, &num, &tabla, &pos, &menor, 2,
                                    g == 1, (uint16_t)(g + 1), 109);
            int64_t fin = antes;
            for (uint32_t i = 0; i < num; i++) {
                const lc_barra_externa_t *b = lc_barra_externa(i, num, tabla);
                if (b->inicio != fin || b->fin <= b->inicio) abort();   // records follow one another
                fin = b->fin;
            }
            if (pos != fin) abort();   // the walk stops where the last record taken ends
            lc_libera_barras_externas(&num, &tabla);
        }
        lc_libera_nudos_cambiar();
        lc_fclose(d);
        lc_fclose(t);
    }, [] {
        lc_libera_barras_externas(&num, &tabla);
        lc_libera_nudos_cambiar();
    });
    return 0;
}
