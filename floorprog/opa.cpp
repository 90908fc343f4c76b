// opa.cpp - the job options menu row (opa.h).
#define MODULO_FUENTE "opa (UNIDIR)"

#include "opa.h"

#include "dlginfo.h"
#include "entestad.h"
#include "mensajes.h"
#include "obra.h"
#include "opv.h"
#include "vdefobra.h"
#include "textuni.h"
#include "veassert.h"

static opa_caja_t s_caja = NULL;

void opa_pon_caja(opa_caja_t caja) { s_caja = caja; }

int16_t opa_grupos(const obra_t *obra, const char *textos[OPA_NUM_GRUPOS])
{
    static const char *const s_textos[OPA_NUM_GRUPOS] = {"#364#", "#365#", "#1739#", "#366#", "#1738#",
                                                         "#367#", "#368#", "#369#",  "#370#", "#371#",
                                                         "#372#", "#375#", "#376#",  "#377#", "#378#"};
    const int16_t n = obra != NULL && obra->normaHorm == 5 ? OPA_NUM_GRUPOS : OPA_NUM_GRUPOS - 1;
    for (int16_t i = 0; i < n; i++) textos[i] = s_textos[i];
    return n;
}

void opa_abre_grupo(int16_t g, obra_t *)
{
    ASERTO(g >= 0 && g < OPA_NUM_GRUPOS);
    if (g == 0) {
        opv_parametros_variables();
        return;
    }
    // The other groups' dialogs live with the floor types, the beam results
    // or the slab options, none of them in this version.
    mens_pon_textos("Opci\xA2n no disponible en esta versi\xA2n", NULL, 7, 11);
}

int opa_opciones(char, int opcion, planta_uni_t *)
{
    if (opcion == -1) return -1;
    do {
        const char *textos[OPA_NUM_GRUPOS];
        const int16_t n = opa_grupos(&vdefObra, textos);
        const char *t = tu_num_textos() > 363 ? tu_texto(363) : NULL;
        const int16_t r = s_caja != NULL ? s_caja(t, n, textos) : di_DlogOpciones(t, n, textos);
        if (r <= 0 || r > n) break;
        opa_abre_grupo((int16_t)(r - 1), &vdefObra);
    } while (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO);
    return -1;
}

int opa_op_opciones(char tecla, int opcion, void *planta) { return opa_opciones(tecla, opcion, (planta_uni_t *)planta); }
