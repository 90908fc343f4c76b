// dgleypre.cpp - the law preview (dgleypre.h).
#include "dgleypre.h"

#include "atrib.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "dgedsit.h"
#include "dialogos.h"
#include "dlgrect.h"
#include "herrplan.h"
#include "leyemp.h"
#include "recurgen.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

#define MODULO_FUENTE "dgleypre.cpp (EMPUJES)"

// Borrowed pointers for the drawing functions, set once the dialog has been read and cleared when
// it ends. Nothing here is owned, so the caller's data must outlive the dialog.
static struct {
    const empujes_muro *empujes;
    const array_t *lista;
    const dbesqmur_muro_t *muro;
} s_e;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dgleypre_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

void dgleypre_dibuja(vplan_salida_t *s, const empujes_muro *e, const array_t *lista, const dbesqmur_muro_t *m)
{
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(m);
    if (s == NULL || m == NULL) return;
    const BYTE capa = dbesqmur_capa(s, m->fondo);
    dbesqmur_dibuja_muro(s, capa, m);
    // The axis lies halfway between the two faces, and pressures are measured sideways from it.
    const double eje = (dbesqmur_cara(m, CIERTO) + dbesqmur_cara(m, FALSO)) / 2;
    vplan_pon_capa(s, capa);
    vplan_pon_tipo_linea(s, 2);
    vplan_pon_color(s, 8);
    vplan_linea(s, eje, m->cotaAbajo, eje, m->cotaArriba);
    // The law belongs to this function, which releases it after drawing. A NULL or empty law
    // leaves just the wall and its axis.
    array_t *ley = leyemp_ley_muro(e, lista, m->cotaAbajo, m->cotaArriba);
    vplan_pon_tipo_linea(s, 0);
    vplan_pon_pluma(s, 1);
    const uint32_t n = ley != NULL ? arr_GetNumElementos(ley) : 0;
    // situation 2 first, so that situation 1 shows where they meet
    for (int sit = 1; sit >= 0 && n > 0; sit--) {
        vplan_pon_color(s, sit == 0 ? 4 : 1);
        vplan_comienza_polilinea(s);
        for (uint32_t i = 0; i < n; i++) {
            const punto_empuje_t *p = (const punto_empuje_t *)arr_GetPuntero(ley, i);
            // Each vertex is moved from the axis by its pressure. With the axis at 0.15, empuje 2
            // and incremento 0.5, situation 2 passes through x = 2.65 and situation 1 through 2.15
            // at the same height; where incremento is 0 the lines coincide.
            vplan_vertice(s, eje + p->empuje + (sit == 1 ? p->incremento : 0.0), p->z);
        }
        vplan_termina_polilinea(s);
    }
    if (ley != NULL) leyemp_libera_ley(ley);
    vplan_repone_atributos(s, capa);
}

// Drawn for the ground of the dialog drawn on (0 for the limits).
static void dibuja(BYTE fondo)
{
    if (s_e.muro == NULL) return;
    // The wall's data belongs to the caller and is const, so the ground colour is set in a local
    // copy.
    dbesqmur_muro_t m = *s_e.muro;
    m.fondo = fondo;
    dgleypre_dibuja(vplan_salida_actual(), s_e.empujes, s_e.lista, &m);
}

static int16_t limites(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    vplan_salida_t *l = vplan_crea_salida_limites();
    // Measures by drawing on a limits channel, which is the current one until it is destroyed; an
    // empty drawing answers 0.
    dibuja(0);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibujo(qdlog d, qitem, void *) { dibuja(d->colfondo); }

static void pinta(qdlog d, qitem it)
{
    ctl_DibujaUserItemEscala(d, it);
    gcolor(dbesqmur_tinta(d->colfondo));   // the frame's outline, not the last colour drawn
    dlg_DibujaMarco3D(&it->ritem);
}

static int16_t evento(qdlog d, qevt e) { return s_observador != NULL ? s_observador(d, e) : 1; }

// Accepts NULL, since one of the two faces may have no definition.
static BOOL dos_situaciones(const empuje_terreno_t *e) { return e != NULL && e->dosSituaciones ? CIERTO : FALSO; }

void dgleypre_dialogo(const empujes_muro *empujes, const array_t *lista, const dbesqmur_muro_t *muro)
{
    ASERTO_PUNTERO(empujes);
    ASERTO_PUNTERO(muro);
    if (empujes == NULL || muro == NULL) return;
    const empuje_terreno_t *izq = empmu_empuje_izquierdo(empujes, lista), *der = empmu_empuje_derecho(empujes, lista);
    ASERTO_TEXTO(izq != NULL || der != NULL, "una cara con empuje");
    qdlog d = res_LeeDialogo(DGEDSIT_RECURSOS, DGLEYPRE_DIALOGO, dgedsit_idioma());
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    s_e = {empujes, lista, muro};
    const BOOL dos = dos_situaciones(izq) || dos_situaciones(der);
    // The three items share the same functions, and dibuja does not ask which one it draws for.
    // They differ in where they sit, and the two calls below show either items 1 and 2 or item 3.
    for (int16_t id = 1; id <= 3; id++) {
        qitem it = dlg_GetItem(d, id);
        ctl_UserItemEscala(d, it, limites, dibujo, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(it, pinta, FALSO);
    }
    dlg_MuestraItems(d, 1, 2, dos);
    dlg_MuestraItems(d, 3, 3, dos ? FALSO : CIERTO);
    dlg_SetFuncDlog(d, evento);
    dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    s_e = {NULL, NULL, NULL};
}
