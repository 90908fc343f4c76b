// losarect.cpp - the rectangular-slab mark of a slab in the mesh list.
#define MODULO_FUENTE "losarect (LOSAS)"

#include "losarect.h"

#include <cstdio>

#include "velkconf.h"
#include "velktxt.h"

static char s_motivo[160] = "";

const char *lc_motivo_losa_rectangular(void) { return s_motivo; }

BOOL lc_lee_losa_rectangular(FILE *fichero, char tipo, BOOL es_de_la_malla, uint16_t numLosa,
                             uint16_t *losa_rectangular, double *luz_menor)
{
    s_motivo[0] = '\0';
    *losa_rectangular = 0;
    *luz_menor = 0.;
    const int32_t norma = Internacional.norma;
    if (norma < 1 || norma > 7) {
        snprintf(s_motivo, sizeof s_motivo, "slab %u: design code %d is not one of codes 1 to 7", (unsigned)numLosa,
                 (int)norma);
        return FALSO;
    }
    if (!es_de_la_malla || tipo != 'L') return CIERTO;
    const char marca = txt_lee_char_ln(fichero);
    if (marca != 'R' && marca != 'G') {
        snprintf(s_motivo, sizeof s_motivo, "slab %u: rectangular mark '%c' is neither 'R' nor 'G'",
                 (unsigned)numLosa, marca >= ' ' ? marca : '?');
        return FALSO;
    }
    if (marca == 'G') return CIERTO;
    const double luz = txt_lee_double_ln(fichero);
    if (!(luz > 0. && luz < 25.)) {
        snprintf(s_motivo, sizeof s_motivo, "slab %u: smaller span %g m is not between 0 and 25 m", (unsigned)numLosa,
                 luz);
        return FALSO;
    }
    if (norma == 1 || norma == 2 || norma == 4) return CIERTO;   // these codes keep no rectangular slabs
    *losa_rectangular = 1;
    *luz_menor = luz;
    return CIERTO;
}
