// obtalvpl_clave.cpp - the default hollow-core type of the run (see
// obtalvpl.h).
//
// Module state: s_clave_alveoplaca_defecto, the key of the default type (at
// most 8 characters), empty when none.
#define MODULO_FUENTE "obtalvpl (UNIDIR)"

#include "obtalvpl.h"

#include <cstring>

#include "alvfab.h"
#include "dgfabalv.h"
#include "veassert.h"
#include "velknomb.h"

// Keeps one key in a static buffer shared by the functions below. Both ways of setting it, through
// the dialog or directly, check the length before copying, so the text fits with its terminator.
// An empty buffer means no default, which obtAlv_clave_defecto hands to its callers as NULL.
static char s_clave_alveoplaca_defecto[ALVEOPLA_MAX_CLAVE + 1] = "";

// Entries whose key cannot be a default key are reported and taken out.
static void quita_claves_largas(array_t *fabricantes)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(fabricantes); i++) {
        fabricante_t *f = (fabricante_t *)arr_GetPuntero(fabricantes, i);
        // Goes from the last type to the first, so that removing entry k does not shift those
        // still to be visited; a manufacturer without a list counts as 0 types.
        for (uint32_t k = f->alveoplacas != NULL ? arr_GetNumElementos(f->alveoplacas) : 0; k-- > 0;) {
            const char *clave = alveopla_clave(f->alveoplacas, k);
            if (clave != NULL && strlen(clave) <= ALVEOPLA_MAX_CLAVE) continue;
            aviso_interno("Alveoplaca de clave demasiado larga en el fabricante %s: %s", FALSO,
                          f->nombre != NULL ? f->nombre : "", clave != NULL ? clave : "");
            alveopla_libera_alveoplaca_fab((alveoplaca_fab_t *)arr_GetPuntero(f->alveoplacas, k));
            arr_BorrarPuntero(f->alveoplacas, k);
        }
    }
}

void obtAlv_selecciona_clave_defecto(uint16_t normaHorm)
{
    array_t *fabricantes = arr_CrearPunteros();
    // Cleared before the dialog opens, so a failed read or a cancelled choice leaves no default
    // instead of the earlier one.
    s_clave_alveoplaca_defecto[0] = '\0';
    if (alveopla_fabricantes(fabricantes, FALSO, normaHorm)) {
        quita_claves_largas(fabricantes);
        const char *clave = NULL;
        if (dgfabalv_selecciona(fabricantes, &clave, normaHorm) == 1 && clave != NULL) {
            const size_t n = strlen(clave);
            // Copied with its terminator before the list is released below.
            if (n <= ALVEOPLA_MAX_CLAVE) memcpy(s_clave_alveoplaca_defecto, clave, n + 1);
        }
    }
    alveopla_libera_fabricantes(fabricantes);
}

const char *obtAlv_clave_defecto(void) { return s_clave_alveoplaca_defecto[0] != '\0' ? s_clave_alveoplaca_defecto : NULL; }

BOOL obtAlv_pon_clave_defecto(const char *clave)
{
    const size_t n = clave != NULL ? strlen(clave) : 0;
    // Refused before the buffer is touched: 8 characters pass, 9 return FALSO.
    if (n > ALVEOPLA_MAX_CLAVE) return FALSO;
    if (n > 0) memcpy(s_clave_alveoplaca_defecto, clave, n);
    s_clave_alveoplaca_defecto[n] = '\0';
    return CIERTO;
}
