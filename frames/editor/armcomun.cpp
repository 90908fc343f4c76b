// armcomun.cpp - what the bar dialogs of the frame editor share (armcomun.h).
#include "armcomun.h"

#include <cmath>

#include "control.h"
#include "dlginfo.h"
#include "herram.h"
#include "p_restri.h"
#include "utilbmp.h"
#include "bmpmmn.h"
#include "zonas.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vigconv.h"
#include "vigserie.h"

// Fills, shows and reads the items that several bar dialogs have in common: anchorage limits,
// pictures, messages, diameter lists and numeric entries. The bar limits in armcom_limites_t
// select the steel, which in turn decides the anchorage minimums and the diameters offered. The
// readers take the current value through a pointer, let the control check the entry against a
// range, and store the rounded result only when it changed and is acceptable. Where the range
// leaves no choice, they show the value without asking the control.
#define MODULO_FUENTE "armcomun.cpp (PORTICO)"

#define FILAS_DIAMETROS 20

/* ---------------------------------------------------------------- anchorage and pictures */

void armcom_anclaje(const armcom_limites_t *lim, int32_t tipo, uint16_t indDiam, uint16_t *ancl_min_cm,
                    uint16_t *long_min_cm)
{
    uint8_t ancl = 0, lmin = 0;
    if (lim != NULL) {
        const uint16_t acero = vig_acero_tipo_barra(lim->obra, lim->indSerieViga, lim->cimentacion, tipo);
        vig_anclaje_minimo(tipo, acero, indDiam, lim->ind_anclaje, lim->ind_anclaje_cim, lim->acciones_dinamicas,
                           lim->cimentacion, &ancl, &lmin);
    }
    if (ancl_min_cm != NULL) *ancl_min_cm = ancl;
    if (long_min_cm != NULL) *long_min_cm = lmin;
}

const char *armcom_fichero_imagen(void)
{
    // One short dimension is enough for the small picture: a 1280 x 720 screen gets it because of
    // its height.
    return d_XSIZE() < 1024 || d_YSIZE() < 768 ? ARMCOM_IMAGEN_PEQUENYA : ARMCOM_IMAGEN_GRANDE;
}

// The picture file is loaded on the first call for an item, and later calls only change the level
// shown. A negative n, such as the -1 armcom_imagen_item gives for no picture, does nothing.
void armcom_pon_imagen(qdlog dlg, qitem item, int16_t n)
{
    if (item == NULL || n < 0) return;
    if (bmc_ImagenDeItem(item) == NULL) {
        // the first time: the file, as a picture without click
        h_BotonImagen(dlg, item, armcom_fichero_imagen(), NULL, 0);
        dlg_HabilitaItem(item, FALSO);
        // Still no picture after the load, so there is no level to select.
        if (bmc_ImagenDeItem(item) == NULL) return;
    }
    bmc_ImagenItem(dlg, item, n);
}

int16_t armcom_imagen_item(qitem item)
{
    const mmn_t *m = item != NULL ? bmc_ImagenDeItem(item) : NULL;
    return m != NULL ? (int16_t)m->nivel : -1;
}

/* ---------------------------------------------------------------- items */

const char *armcom_texto(uint16_t n)
{
    const char *t = msg_texto(ARMCOM_CATALOGO, n);
    // An absent text becomes an empty string, so callers can pass the result on without a check.
    return t != NULL ? t : "";
}

void armcom_aviso(uint16_t n, const char *arg)
{
    // With an argument the catalogue text is itself the format and must have a place for one
    // string. Without one it goes through "%s", so a percent sign in it is shown as written.
    if (arg != NULL)
        di_DlogError(armcom_texto(n), 0, arg);
    else
        di_DlogError("%s", 0, armcom_texto(n));
}

void armcom_muestra_valor(qdlog dlg, int16_t id, uint16_t valor)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, id), valor, 0);
}

// Returns the number of diameters, 0 without limits. An indDiam past the list selects the first
// entry. The names are released here, whether or not the list was filled.
uint16_t armcom_llena_diametros(qdlog dlg, int16_t id, const armcom_limites_t *lim, int32_t tipo, uint16_t indDiam)
{
    ASERTO_PUNTERO(lim);
    if (lim == NULL) return 0;
    const uint16_t acero = vig_acero_tipo_barra(lim->obra, lim->indSerieViga, lim->cimentacion, tipo);
    char **nombres = NULL;
    const uint16_t n = vig_diametros_tipo_barra(lim->obra, lim->indSerieViga, lim->cimentacion, acero, tipo, &nombres);
    ASERTO(n >= 1 && indDiam < n);
    if (n > 0)
        h_LlenaPopUp(dlg, dlg_GetItem(dlg, id), nombres, (int16_t)n, (int16_t)(indDiam < n ? indDiam : 0), 0,
                     FILAS_DIAMETROS);
    vig_libera_nombres_diametros(nombres, n);
    return n;
}

// CIERTO only when a new number was stored. Where the kind needs an even count, an odd entry is
// refused: with 4 stored, typing 5 gives the warning, puts 4 back in the item and returns FALSO.
BOOL armcom_lee_numero(qdlog dlg, qitem item, int32_t tipo, int32_t tipo_extendido, uint16_t *numero)
{
    BOOL par = FALSO;
    const uint16_t minimo = rst_NumeroMinimo(NULL, -1, tipo, tipo_extendido, &par);
    ASERTO(*numero >= minimo && (!par || *numero % 2 == 0));
    double v = *numero;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, item, minimo, USHRT_MAX, &v, 0, CTL_SIN_UNIDAD, armcom_texto(ARMCOM_TXT_NUMERO), minimo,
                      1000, NULL, &cambiado, NULL);
    if (!cambiado) return FALSO;
    const uint16_t nuevo = (uint16_t)std::lround(v);
    if (par && nuevo % 2 != 0) {
        armcom_aviso(ARMCOM_TXT_NUMERO_PAR, NULL);
        h_SetValorItem(dlg, item, *numero, 0);
        return FALSO;
    }
    *numero = nuevo;
    return CIERTO;
}

void armcom_lee_pata(qdlog dlg, qitem item, int32_t ancl_min_cm, int32_t long_max_cm, int32_t long_max_rec_cm,
                     uint16_t etiqueta, uint16_t *pata)
{
    if (long_max_cm < ancl_min_cm) {
        // the bar takes all the length already: the hook may not grow
        h_SetValorItem(dlg, item, *pata, 0);
        return;
    }
    // Only one length is possible, so it is imposed whatever the hook was: limits 15 and 15 turn a
    // hook of 20 into 15.
    if (long_max_cm == ancl_min_cm) {
        *pata = (uint16_t)long_max_cm;
        h_SetValorItem(dlg, item, *pata, 0);
        return;
    }
    // A recommended maximum not above the minimum would leave an empty recommended range. With
    // minimum 15, recommended 10 and maximum 40, the range becomes 15 to 40.
    if (long_max_rec_cm <= ancl_min_cm) long_max_rec_cm = long_max_cm;
    double v = *pata;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, item, ancl_min_cm, long_max_cm, &v, 0, CTL_SIN_UNIDAD, armcom_texto(etiqueta),
                      ancl_min_cm, long_max_rec_cm, NULL, &cambiado, NULL);
    if (cambiado) *pata = (uint16_t)std::lround(v);
}

// A range of a single value counts as not editable, since there is nothing to choose.
BOOL armcom_rango_editable(int32_t min, int32_t max) { return min < max ? CIERTO : FALSO; }

BOOL armcom_lee_separacion(qdlog dlg, qitem item, int32_t min, int32_t max, uint16_t etiqueta, uint16_t *valor)
{
    // The stored value is shown unchanged, even if it lies outside the limits, and the item is
    // disabled.
    if (!armcom_rango_editable(min, max)) {
        h_SetValorItem(dlg, item, *valor, 0);
        dlg_HabilitaItem(item, FALSO);
        return FALSO;
    }
    double v = *valor;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, item, min, max, &v, 0, CTL_SIN_UNIDAD, armcom_texto(etiqueta), min, max, NULL, &cambiado,
                      NULL);
    if (!cambiado) return FALSO;
    *valor = (uint16_t)std::lround(v);
    return CIERTO;
}
