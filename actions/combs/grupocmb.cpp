// grupocmb.cpp - the job's side of the combination module: opening it for
// the job's codes and the combination types in use, loading the group file
// of the job's hypothesis counts, and keeping the group chosen for each of
// the five types in the calculation data (datosCalc_t.grupos, CMB_USO_*
// order: CMB_DESPLAZAM, CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM,
// CMB_CIMENTACT, the same order as the five use flags of every call).
#define MODULO_FUENTE "grupocmb (COMBS)"
#include <cstring>

#include "acciones.h"
#include "combinac.h"
#include "veassert.h"

static const int s_tipo_uso[5] = {CMB_DESPLAZAM, CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_CIMENTACT};

// The chosen group of the k-th type of the order above.
static uint16_t *grupo_de(datosCalc_t *d, int k)
{
    uint16_t *const campos[5] = {&d->grupoCmbDesplazam, &d->grupoCmbHormigon, &d->grupoCmbAceroCon,
                                 &d->grupoCmbAceroLam, &d->grupoCmbCimentacT};
    return campos[k];
}

static BOOL tipo_front(int tipo)
{
    return tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
                   tipo == CMB_CIMENTACT
               ? CIERTO
               : FALSO;
}

int grupocmb_num_grupos(int tipo)
{
    ASERTO(tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
           tipo == CMB_CIMENTACT);
    if (!tipo_front(tipo)) return 0;
    int n = cmb_GetNGrupos(tipo);
    ASERTO(n >= 0);
    return n < 0 ? 0 : n;
}

// With exactly one group the choice becomes 1; a choice beyond the groups
// becomes 0; any other choice stays.
static void ajusta_grupo(int tipo, uint16_t *grupo)
{
    const int n = grupocmb_num_grupos(tipo);
    if (n == 1) *grupo = 1;
    else if (*grupo > n) *grupo = 0;
}

// Loads the group file of the record's hypothesis counts with the chosen
// groups of the flagged types; the number of groups over all uses.
static int32_t abre_combinaciones(datosCalc_t *d, const BOOL usos[5])
{
    int16_t clave[MCA_NTIPOSHP];
    unsigned suma = 0;
    for (int i = 0; i < MCA_NTIPOSHP; i++) {
        clave[i] = (int16_t)d->numTipos[i];
        suma += d->numTipos[i];
    }
    ASERTO(d->numHipotesisRealEstaticas > 0);
    ASERTO(suma == d->numHipotesisRealEstaticas);
    ASERTO(d->numTipos[4] == 0);
    uint16_t grupos[MCA_TAMTIPOSUSO];
    memset(grupos, 0, sizeof grupos);
    for (int k = 0; k < 5; k++)
        if (usos[k]) grupos[s_tipo_uso[k]] = *grupo_de(d, k);
    return cmb_Lee(clave, grupos);
}

void obcmb_abre_libreria(datosCalc_t *datosCalc, int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam,
                         BOOL uso_1, BOOL uso_2, BOOL uso_3, BOOL uso_4, BOOL uso_5)
{
    ASERTO_PUNTERO(datosCalc);
    const BOOL usos[5] = {uso_1, uso_2, uso_3, uso_4, uso_5};
    signed char activos[MCA_TAMTIPOSUSO];
    memset(activos, 0, sizeof activos);
    for (int k = 0; k < 5; k++)
        if (usos[k]) activos[s_tipo_uso[k]] = 1;
    cmb_Abre(NULL, NULL, activos, normaHorm - 1, normaAceroLam - 1, normaAceroConf - 1);
    if (datosCalc == NULL) return;
    abre_combinaciones(datosCalc, usos);
    for (int k = 0; k < 5; k++)
        if (usos[k]) ajusta_grupo(s_tipo_uso[k], grupo_de(datosCalc, k));
}

void obcmb_cierra_libreria(void) { cmb_Cierra(); }

BOOL obcmb_reselecciona_grupos(datosCalc_t *datosCalc, BOOL uso_1, BOOL uso_2, BOOL uso_3, BOOL uso_4, BOOL uso_5)
{
    ASERTO_PUNTERO(datosCalc);
    if (datosCalc == NULL) return FALSO;
    const BOOL usos[5] = {uso_1, uso_2, uso_3, uso_4, uso_5};
    // The hypothesis counts may have changed: the file of the new set.
    if (cmb_Abierto() && datosCalc->numHipotesisRealEstaticas > 0) abre_combinaciones(datosCalc, usos);
    BOOL cambio = FALSO;
    for (int k = 0; k < 5; k++) {
        if (!usos[k]) continue;
        const uint16_t antes = *grupo_de(datosCalc, k);
        ajusta_grupo(s_tipo_uso[k], grupo_de(datosCalc, k));
        if (*grupo_de(datosCalc, k) != antes) cambio = CIERTO;
    }
    return cambio;
}

void obcmb_selecciona_grupo(int tipo, uint16_t *seleccion)
{
    ASERTO_PUNTERO(seleccion);
    if (seleccion != NULL) ajusta_grupo(tipo, seleccion);
}
