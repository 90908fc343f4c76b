// dgedest.cpp - the stirrup set edit dialog (dgedest.h).
#include "dgedest.h"

#include <algorithm>
#include <cmath>

#include "barra.h"
#include "bmpmmn.h"
#include "bucledlg.h"
#include "control.h"
#include "datmater.h"
#include "defmath.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "portdef.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigserie.h"
#include "zonas.h"

// Edits a stirrup set in the static record s_d, which the item callback updates as the user works
// and edest_dialogo copies back after a result of 1. Diameter and spacing depend on each other:
// sep_real_min derives the least spacing from the chosen diameter, so a new diameter may be
// refused, raise the spacing or disable its item. The counts are kept in step pair by pair, and
// edest_fin looks at the whole set when the dialog ends. Only one run can use the record at a
// time.
#define MODULO_FUENTE "dgedest.cpp (PORTICO)"

// Items of dialog 3334.
#define IT_SEPARACION 4
#define IT_NUM_CERCOS 5
#define IT_CANT_CERCOS 6
#define IT_NUM_RAMAS 7
#define IT_CANT_RAMAS 8
#define POP_DIAMETRO 9
#define IT_IMAGEN 18

#define DECIMALES_MUESTRA 4
#define FILAS_DIAMETROS 20
#define DESPL_DOS_COLORES 7

// edest_datos_t, the dialog's data record.
typedef struct {
    // Spacings are in metres. sep_min is the caller's limit alone; the limit in force comes from
    // sep_real_min and moves with ind_diametro.
    double sep, sep_min, sep_max;
    uint16_t num_cercos, cant_cercos, num_ramas, cant_ramas;
    uint16_t ind_diametro, indAcero;
} edest_datos_t;

static edest_datos_t s_d;

static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(EDEST_RECURSOS, n);
    return t != NULL ? t : "";
}

// The least spacing with diameter i: never closer than the bar itself.
static double sep_real_min(uint16_t i)
{
    // Converts millimetres to metres: with sep_min 0.005, a 12 mm bar gives 0.012 and a 4 mm bar
    // gives 0.005. When the diameter is not found, sep_min alone counts.
    const diametro_t *d = dmater_diametro_acero(s_d.indAcero, i);
    return std::max(s_d.sep_min, d != NULL ? d->diametro_mm / 1000.0 : 0.0);
}

// Must run again after each change of diameter, because the new least spacing may reach sep_max or
// leave room below it again.
static void habilita_separacion(qdlog d)
{
    dlg_HabilitaItem(item(d, IT_SEPARACION), ES_MENOR(sep_real_min(s_d.ind_diametro), s_d.sep_max));
}

// Ties an item number to its field so that the four counts share the same reading and showing
// code. Callers dereference the result directly, so they pass only ids 5 to 8.
static uint16_t *cuenta(int16_t id)
{
    switch (id) {
    case IT_NUM_CERCOS: return &s_d.num_cercos;
    case IT_CANT_CERCOS: return &s_d.cant_cercos;
    case IT_NUM_RAMAS: return &s_d.num_ramas;
    case IT_CANT_RAMAS: return &s_d.cant_ramas;
    default: return NULL;
    }
}

// Relies on the item numbers: 5 pairs with 6 and 7 with 8. Renumbering the items without keeping
// each pair adjacent would couple the wrong counts.
static int16_t pareja(int16_t id) { return id == IT_NUM_CERCOS || id == IT_NUM_RAMAS ? id + 1 : id - 1; }

// Keeps a pair both zero or both non-zero. From 0 and 0, entering 3 makes the other count 1;
// entering 0 clears both; going from 3 and 2 to 4 leaves the 2 alone.
static void lee_cuenta(qdlog d, qitem it, int16_t id)
{
    uint16_t *c = cuenta(id), *otra = cuenta(pareja(id));
    double v = *c;
    // Any result but 1 leaves both counts as they were.
    if (ctl_LeeValorEdit(d, it, 0, EDEST_MAX_CUENTA, &v, 0) != 1) return;
    *c = (uint16_t)std::lround(v);
    const uint16_t antes = *otra;
    if (*c == 0)
        *otra = 0;
    else if (*otra == 0)
        *otra = 1;
    if (*otra != antes) h_SetValorItem(d, item(d, pareja(id)), *otra, 0);
}

// The limits are worked out at each reading, since the diameter may have changed since the last
// one.
static void lee_separacion(qdlog d, qitem it)
{
    const double minimo = sep_real_min(s_d.ind_diametro);
    if (!ES_MENOR(minimo, s_d.sep_max)) {
        // no range left to offer: the spacing stays
        h_SetValorItem(d, it, s_d.sep, DECIMALES_MUESTRA);
        dlg_HabilitaItem(it, FALSO);
        return;
    }
    int16_t cambiado = 0;
    ctl_LeeValorRango(d, it, minimo, s_d.sep_max, &s_d.sep, 2, CTL_SIN_UNIDAD, texto(EDEST_TXT_SEPARACION), minimo,
                      s_d.sep_max, NULL, &cambiado, NULL);
}

static void elige_diametro(qdlog d)
{
    const int16_t sel = pop_GetSeleccion(d, POP_DIAMETRO);
    ASERTO(sel >= 0);
    if (sel < 0 || sel == s_d.ind_diametro) return;
    const double minimo = sep_real_min((uint16_t)sel);
    // Tested before the new index is stored, so that a refusal can put the pop-up back from s_d. A
    // least spacing equal to sep_max passes; habilita_separacion then disables the spacing item.
    if (ES_MAYOR(minimo, s_d.sep_max)) {
        di_DlogError("%s", 0, texto(EDEST_TXT_DIAMETRO));
        pop_SetSeleccion(d, POP_DIAMETRO, (int16_t)s_d.ind_diametro);
        return;
    }
    s_d.ind_diametro = (uint16_t)sel;
    // Keeps the spacing within its range: 0.010 with a 16 mm bar becomes 0.016 if sep_min is no
    // greater. A larger diameter never lowers the spacing.
    if (s_d.sep < minimo) {
        s_d.sep = minimo;
        h_SetValorItem(d, item(d, IT_SEPARACION), s_d.sep, DECIMALES_MUESTRA);
    }
    habilita_separacion(d);
}

static int16_t edest_item(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_SEPARACION: lee_separacion(d, it); break;
    case IT_NUM_CERCOS:
    case IT_CANT_CERCOS:
    case IT_NUM_RAMAS:
    case IT_CANT_RAMAS: lee_cuenta(d, it, id); break;
    case POP_DIAMETRO: elige_diametro(d); break;
    default: break;
    }
    return 1;
}

static int16_t edest_fin(qdlog, int16_t resultado)
{
    // Only an accepted dialog is checked, so a cancel goes through even with an empty set.
    if (resultado != 1) return 1;
    // Zero only when there are neither hoops nor legs: no hoops with legs 2 and 1 gives 3 and
    // passes. The product is at most 126 by 126 for counts read here, well within an int.
    if (s_d.num_cercos * s_d.cant_cercos + s_d.num_ramas + s_d.cant_ramas == 0) {
        di_DlogError("%s", 0, texto(EDEST_TXT_SIN_CERCOS));
        return 0;
    }
    return 1;
}

static void edest_crea_dialogo(qdlog d, uint16_t indSerieViga, BOOL cimentacion, struct obra_t *obra)
{
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, edest_item);
    h_SetValorItem(d, item(d, IT_SEPARACION), s_d.sep, DECIMALES_MUESTRA);
    // Depends on the four count items having consecutive numbers.
    for (int16_t id = IT_NUM_CERCOS; id <= IT_CANT_RAMAS; id++) h_SetValorItem(d, item(d, id), *cuenta(id), 0);
    char **nombres = NULL;
    const uint16_t n = vig_diametros_tipo_barra(obra, indSerieViga, cimentacion, s_d.indAcero, BARRA_ESTR, &nombres);
    ASERTO(s_d.ind_diametro < n);
    if (n > 0)
        h_LlenaPopUp(d, item(d, POP_DIAMETRO), nombres, (int16_t)n, (int16_t)(s_d.ind_diametro < n ? s_d.ind_diametro : 0),
                     0, FILAS_DIAMETROS);
    vig_libera_nombres_diametros(nombres, n);
    // the stirrup explained: one picture a language, the two-colour ones after
    qitem imagen = item(d, IT_IMAGEN);
    const BOOL pequenya = d_XSIZE() < 1024 || d_YSIZE() < 768;
    h_BotonImagen(d, imagen, pequenya ? "/usr/VELK/BRALDEN/DGTVESTB.MMN" : "/usr/VELK/BRALDEN/DGTVESTA.MMN", NULL, 0);
    const int16_t idioma = res_IdiomaActual();
    // Language numbers start at 1 and pictures at 0, so language 3 takes picture 2; zero or a
    // negative number takes the first.
    h_ImagenResolucion(d, imagen, DESPL_DOS_COLORES, (int16_t)(idioma > 0 ? idioma - 1 : 0));
    dlg_HabilitaItem(imagen, FALSO);
    habilita_separacion(d);
}

BOOL edest_dialogo(double *sep, double sep_min, double sep_max, uint16_t *num_cercos, uint16_t *cant_cercos,
                   uint16_t *num_ramas, uint16_t *cant_ramas, uint16_t *ind_diametro, uint16_t indSerieViga,
                   uint16_t indAcero, BOOL cimentacion, struct obra_t *obra)
{
    ASERTO(sep != NULL && num_cercos != NULL && cant_cercos != NULL && num_ramas != NULL && cant_ramas != NULL &&
           ind_diametro != NULL);
    if (sep == NULL || num_cercos == NULL || cant_cercos == NULL || num_ramas == NULL || cant_ramas == NULL ||
        ind_diametro == NULL)
        return FALSO;
    // Filled by position, so the order here must follow the fields of edest_datos_t. It must also
    // come before the next check, because sep_real_min reads s_d.
    s_d = edest_datos_t{*sep,       sep_min,       sep_max,       *num_cercos, *cant_cercos, *num_ramas,
                        *cant_ramas, *ind_diametro, indAcero};
    ASERTO(ES_MENOR_IGUAL(sep_real_min(s_d.ind_diametro), s_d.sep) && ES_MENOR_IGUAL(s_d.sep, s_d.sep_max));
    qdlog d = res_LeeDialogo(EDEST_RECURSOS, EDEST_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    edest_crea_dialogo(d, indSerieViga, cimentacion, obra);
    const int16_t r = dlg_EjecutaDlogFunc(d, edest_fin);
    dlg_LiberaDlog(d);
    if (r != 1) return FALSO;
    *sep = s_d.sep;
    *num_cercos = s_d.num_cercos;
    *cant_cercos = s_d.cant_cercos;
    *num_ramas = s_d.num_ramas;
    *cant_ramas = s_d.cant_ramas;
    *ind_diametro = s_d.ind_diametro;
    return CIERTO;
}
