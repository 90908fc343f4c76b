// dgedpl.cpp - the floors of the job edited in the column-entry mode (dgedpl.h).
#include "dgedpl.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dgcalc.h"
#include "dlginfo.h"
#include "dobr.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "obra.h"
#include "obranom.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Edits floor names, heights and the foundation level straight in the job, and resets the columns'
// tramos when heights change. dgedpl_edita_plantas copies the present values into s_estado and
// runs the dialog, whose callbacks all reach the job through that state. On acceptance fin
// compares heights with the copies and, if one differs, has the calculation erased before the
// tramos are reset. Any other result makes restaura write the copies back.
#define MODULO_FUENTE "dgedpl.cpp (ENTPIL2)"

namespace {

// Replaces the whole array with a single tramo, zeroed except for its unassigned levels and type.
// The old array is freed, so no pointer into it may be used afterwards.
void un_tramo_por_defecto(tramos_pilar_t *t)
{
    if (t->tramo != NULL) mem_free(t->tramo);
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

// Results can hang from the column itself or from any one of its floors, so both places are
// searched.
BOOL tiene_calculo(const pilar_t *p)
{
    if (p->calc != NULL || p->result != NULL) return CIERTO;
    for (uint16_t i = 0; i < p->numPlantas; i++)
        if (p->planta[i].calc != NULL || p->planta[i].result != NULL) return CIERTO;
    return FALSO;
}

}  // namespace

// Expects the calculation to be erased already, as fin does. A column that still has calculation
// data is reported and left as it was, while the others are still reset.
void dgedpl_reinicia_tramos_pilares(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        const BOOL con_calculo = tiene_calculo(p);
        ASERTO(!con_calculo);
        if (con_calculo) continue;
        // A column with no tramos at gpi keeps none, while each of its floors below always ends
        // with exactly one.
        if (p->tramos_gpi.numTramos > 0) un_tramo_por_defecto(&p->tramos_gpi);
        for (uint16_t i = 0; i < p->numPlantas; i++) {
            ASERTO(p->planta[i].tramos.numTramos >= 1);
            un_tramo_por_defecto(&p->planta[i].tramos);
        }
    }
}

/* ---------------------------------------------------------------- the dialog */

#define IT_ALZADO 2
#define IT_LISTA 3
#define IT_ROTULO 4
#define IT_COTA 5
#define COLOR_FOCO 4
#define X_COTA 0.35   // the height's dimension line, right of the storeys
// Slack for typed figures. It widens the range limits, so a height of 12 is not lost to rounding,
// and it makes a difference this small count as no change.
#define PRECISION 1e-6

namespace {

struct guardado_t {
    bool con_nombre = false;
    std::string nombre;
    double altura = 0.0;
};

// lin and col hold the cell current after the last list event. The elevation's mark is drawn from
// them, so code that moves the cell itself must update them before it asks for a redraw.
struct estado_t {
    obra_t *obra = NULL;
    std::vector<guardado_t> plantas;
    bool cim_con_nombre = false;
    std::string cim_nombre;
    double cota = 0.0;
    int16_t lin = 0, col = -1;
    double ancho = 3.0;
    char celda[LI_MAX_TEXTO + 1] = "";
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

// One line more than there are floors, for the foundation. The function reads s_estado.obra, which
// must be set before it is called.
int16_t lineas() { return (int16_t)(s_estado.obra->numPlantas + 1); }
// Line l: floor numPlantas - l; the last line (floor 0) the foundation.
uint16_t planta_de_linea(int16_t l) { return (uint16_t)(s_estado.obra->numPlantas - l); }

void *dato(int16_t, int16_t lin, int16_t col)
{
    s_estado.celda[0] = '\0';
    if (lin < 0 || lin >= lineas()) return s_estado.celda;
    const obra_t *o = s_estado.obra;
    const uint16_t p = planta_de_linea(lin);
    if (col == 0) {
        char *n = p == 0 ? obra_nombre_cimentacion(o) : obra_nombre_planta(o, p);
        snprintf(s_estado.celda, sizeof s_estado.celda, "%s", n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    } else if (col == 1) {
        // The foundation has no storey height, so its cell shows a blank.
        if (p == 0) snprintf(s_estado.celda, sizeof s_estado.celda, " ");
        else snprintf(s_estado.celda, sizeof s_estado.celda, "%5.2f", o->planta[p - 1].altura);
    } else {
        // Levels are worked out at each request and not stored, so after a change of height or
        // foundation level the cells only need redrawing.
        snprintf(s_estado.celda, sizeof s_estado.celda, "%5.2f", o->cotaCim + dobr_cota_acumulada(o, p));
    }
    return s_estado.celda;
}

// Handles the name and height columns only; text for the level column, or for the foundation's
// height, changes nothing.
void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (lin < 0 || lin >= lineas() || d == NULL) return;
    obra_t *o = s_estado.obra;
    const uint16_t p = planta_de_linea(lin);
    if (col == 0) {
        char *n = cad_duplica_sin_blancos_finales((const char *)d);
        if (p == 0) obra_pon_nombre_cimentacion(o, n);
        else obra_pon_nombre_planta(o, p, n);
        if (n != NULL) cad_libera(n);
    } else if (col == 1 && p > 0) {
        double h = 0.0;
        // The negated test also refuses NaN, which sscanf can read. A refused text leaves the old
        // height in place.
        if (sscanf((const char *)d, "%lf", &h) != 1 || !(h >= 0.01 - PRECISION && h <= 12.0 + PRECISION)) return;
        o->planta[p - 1].altura = h;
    }
}

// The current floor (a floor line, not the foundation's) in the elevation
// being painted: its floor line in colour 4, or while the height column is
// current the dimension line of its storey right of the floors, in
// exclusive-or.
void marca_actual(void)
{
    const int16_t lin = s_estado.lin;
    // Leaving out the last line makes p at least 1, so p - 1 below cannot wrap; for floor 1 it is
    // 0, the foundation.
    if (lin < 0 || lin >= lineas() - 1) return;
    const uint16_t p = planta_de_linea(lin);
    if (s_estado.col == 1) {
        // With ancho 3.0 the dimension line stands at x = 3.0 + 0.75 + 0.35 = 4.10.
        const double x = s_estado.ancho + 0.75 + X_COTA;
        dobr_flecha_doble_xor(x, dobr_cota_acumulada(s_estado.obra, (uint16_t)(p - 1)), x,
                              dobr_cota_acumulada(s_estado.obra, p));
    } else {
        dobr_marca_planta(s_estado.obra, s_estado.ancho, p, COLOR_FOCO);
    }
}

void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    dobr_dibuja_alzado(NULL, dlg, s_estado.obra, s_estado.ancho, IT_ALZADO, CIERTO,
                       obra_es_de_estructura(s_estado.obra));
    // The mark goes on last, over a fresh elevation: the exclusive-or arrow would vanish if drawn
    // twice on the same picture.
    marca_actual();
}

// The whole dialog drawn: the list takes the focus.
void dibuja_dialogo(qdlog dlg) { dlg_SetFoco(dlg, dlg_GetItem(dlg, IT_LISTA), 1); }

// Shows the level held by the job, so a text that item_cota refused is replaced by the value in
// force.
void muestra_cota(qdlog dlg)
{
    char t[32];
    snprintf(t, sizeof t, "%.2f", s_estado.obra->cotaCim);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_COTA), t);
}

int16_t item_lista(qdlog dlg, qitem it, qevt evt)
{
    qlista l = li_Lista(it);
    if (l == NULL) return 1;
    // The foundation's height cannot be edited, so the current cell is sent to its name. This
    // comes first because l->edcol is read again below.
    if (l->edlin == lineas() - 1 && l->edcol == 1) li_SetCeldaActual(it, l->edlin, 0);
    // Taken before s_estado.lin is overwritten: it tells whether the foundation was current before
    // this event. Enter typed there leaves the list.
    const bool en_cimentacion = s_estado.lin == lineas() - 1;
    s_estado.lin = l->edlin;
    s_estado.col = l->edcol;
    // a height may have changed: the elevation (with the mark of the line
    // and column now current) and the levels follow
    dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_ALZADO));
    // A storey's height moves the levels of the floors above it, so the level column is redrawn on
    // all lines and not just the current one.
    li_RedibujaCeldas(it, 2, 1, 0, lineas());
    if (evt != NULL && evt->tipo == _EVT_KEYB && evt->tecla == 13 && en_cimentacion)
        dlg_SetFoco(dlg, dlg_GetItem(dlg, 1), 1);
    return 1;
}

// Applies a level from -40 to 40 if it differs from the present one, and redraws the list, whose
// levels all start from it. Unreadable or out-of-range text is dropped.
int16_t item_cota(qdlog dlg, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    double v = 0.0;
    if (t != NULL && sscanf(t, "%lf", &v) == 1 && v >= -40.0 - PRECISION && v <= 40.0 + PRECISION &&
        std::fabs(v - s_estado.obra->cotaCim) > PRECISION) {
        obra_pon_cota_cimentacion(s_estado.obra, v);
        li_RedibujaCeldas(dlg_GetItem(dlg, IT_LISTA), 0, 3, 0, lineas());
    }
    muestra_cota(dlg);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    // An observer that returns 0 ends the handling here, before Enter in the level is looked at.
    if (s_observador != NULL && s_observador(dlg, evt) == 0) return 0;
    qitem cota = dlg_GetItem(dlg, IT_COTA);
    if (evt != NULL && evt->tipo == _EVT_KEYB && evt->tecla == 13 && cota != NULL && dlg_GetItemFoco(dlg) == cota) {
        // Enter in the level: applied, and back to the list on its top line
        item_cota(dlg, cota, evt);
        qitem lista = dlg_GetItem(dlg, IT_LISTA);
        dlg_SetFoco(dlg, lista, 1);
        li_SetCeldaActual(lista, 0, 0);
        // The state is set by hand so that the redraw below marks the top floor's line, not the
        // cell that was current before.
        s_estado.lin = 0;
        s_estado.col = 0;
        dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_ALZADO));
        return 0;
    }
    return 1;
}

// Returning 0 keeps the dialog open with the edits still in the job, so the user can correct them
// or cancel.
int16_t fin(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    obra_t *o = s_estado.obra;
    if (obra_es_de_estructura(o) && o->cotaCim > PRECISION && di_DlogSiNo("#1537#") != 1) return 0;
    bool cambiada = false;
    // Heights are compared with the saved ones, not tracked as they are typed: 3.00 changed to
    // 3.50 and back to 3.00 costs no calculation. Changes of name or foundation level do not count
    // here.
    for (uint16_t p = 0; p < o->numPlantas; p++)
        if (std::fabs(o->planta[p].altura - s_estado.plantas[p].altura) > PRECISION) cambiada = true;
    if (cambiada) {
        // The erasure must come before the reset, because dgedpl_reinicia_tramos_pilares skips
        // columns that still hold results.
        if (!dgcalc_confirma_y_borra(o)) return 0;
        dgedpl_reinicia_tramos_pilares(o);
    }
    return 1;
}

// Puts back names, heights and the foundation level. Tramos need no restoring, since they are
// reset only once the dialog is accepted.
void restaura()
{
    obra_t *o = s_estado.obra;
    for (uint16_t p = 0; p < o->numPlantas; p++) {
        planta_t &pl = o->planta[p];
        if (pl.nombrePlanta != NULL) cad_libera(pl.nombrePlanta);
        pl.nombrePlanta = s_estado.plantas[p].con_nombre ? cad_duplica(s_estado.plantas[p].nombre.c_str()) : NULL;
        pl.altura = s_estado.plantas[p].altura;
    }
    obra_pon_nombre_cimentacion(o, s_estado.cim_con_nombre ? s_estado.cim_nombre.c_str() : NULL);
    obra_pon_cota_cimentacion(o, s_estado.cota);
}

}  // namespace

void dgedpl_pon_observador(dlg_func_t func) { s_observador = func; }

BOOL dgedpl_edita_plantas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numPlantas == 0) return FALSO;
    qdlog dlg = res_LeeDialogo(EP_RECURSOS, DGEDPL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.lin = 0;
    s_estado.col = -1;
    s_estado.ancho = dobr_ancho_vista(obra);
    for (uint16_t p = 0; p < obra->numPlantas; p++) {
        guardado_t g;
        g.con_nombre = obra->planta[p].nombrePlanta != NULL;
        if (g.con_nombre) g.nombre = obra->planta[p].nombrePlanta;
        g.altura = obra->planta[p].altura;
        s_estado.plantas.push_back(g);
    }
    s_estado.cim_con_nombre = obra->nombreCim != NULL;
    if (obra->nombreCim != NULL) s_estado.cim_nombre = obra->nombreCim;
    s_estado.cota = obra->cotaCim;
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ALZADO), dibuja_alzado, FALSO);
    qitem lista = dlg_GetItem(dlg, IT_LISTA);
    li_DefineLineas(lista, lineas(), dato, cambio);
    dlg_SetFuncItem(lista, item_lista);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_ROTULO), msg_texto(EP_RECURSOS, obra_es_de_estructura(obra) ? 287 : 286));
    muestra_cota(dlg);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_COTA), item_cota);
    dlg_SetFuncDlog(dlg, evento);
    dlg_SetFuncDib(dlg, dibuja_dialogo);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    // Must run before the next line, which clears the saved values it reads.
    if (r != 1) restaura();
    s_estado = estado_t{};
    return r == 1 ? CIERTO : FALSO;
}
