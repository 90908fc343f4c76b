// empterdg.cpp - the earth-pressure definitions dialog (empterdg.h).
#include "empterdg.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "dbesqmur.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "herrplan.h"
#include "leyemp.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplrect.h"

// Edits the job's definition list directly while the dialog runs. Each command changes the list
// held in s_e, then muestra_lista or refresca brings the buttons and sketches back in step with
// it. The current definition is not stored: actual asks the list item for its line each time. The
// sketches are measured and painted by the same dibuja, and a press on one opens the situation
// editor. al_cerrar lets an accept through only when empterdg_comprueba returns 0; after the run,
// empter_dialogo_lista keeps either the edited list or the copy taken before the first edit.
#define MODULO_FUENTE "empterdg.cpp (EMPUJES)"

#define IT_MAS 2
#define IT_MENOS 3
#define IT_IGUAL 4
#define LI_EMPUJES 5
#define IT_UNA 6
#define IT_DOS 7
#define USR_BOTON1 8
#define USR_BOTON2 9

#define LARGO_NOMBRE 24

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGEDSIT_RECURSOS, n);
    // A missing text becomes an empty string, so the result can go straight into a print call.
    return t != NULL ? t : "";
}

static uint32_t num(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }
static empuje_terreno_t *def(const array_t *l, uint32_t i)
{
    // An index past the end, or any index into a NULL list, gives NULL. The record still belongs
    // to the list.
    return i < num(l) ? (empuje_terreno_t *)arr_GetPuntero(l, i) : NULL;
}

/* ---------------------------------------------------------------- checks */

void empterdg_cotas(const empuje_terreno_t *e, double *abajo, double *arriba)
{
    ASERTO_PUNTERO(e);
    *abajo = -0.5, *arriba = 0.5;
    if (e == NULL) return;
    empter_cotas_situacion(e->situacion1, abajo, arriba, 0.5);
    // Situation 2 can only widen the range. If situation 1 gives -3.5 to 0.5 and situation 2 gives
    // -5.5 to 0.0, the result is -5.5 to 0.5.
    if (e->dosSituaciones && e->situacion2 != NULL) {
        double a2, b2;
        empter_cotas_situacion(e->situacion2, &a2, &b2, 0.5);
        *abajo = std::min(*abajo, a2);
        *arriba = std::max(*arriba, b2);
    }
}

// Three passes over the whole list, in a fixed order: repeated names, incomplete situations, then
// situation 2 against situation 1. The last pass therefore compares only situations that have
// passed dgedsit_comprueba. The first failure found is the one returned.
int empterdg_comprueba(const array_t *l, uint32_t *cual)
{
    uint32_t nada = 0;
    if (cual == NULL) cual = &nada;
    const uint32_t n = num(l);
    // Of two equal names the later one is reported: with names A, B, A the result is 38 and *cual
    // is 2.
    for (uint32_t i = 0; i < n; i++)
        for (uint32_t j = i + 1; j < n; j++)
            if (std::strcmp(def(l, i)->nombre, def(l, j)->nombre) == 0) {
                *cual = j;
                return 38;
            }
    for (uint32_t i = 0; i < n; i++) {
        const empuje_terreno_t *e = def(l, i);
        if (dgedsit_comprueba(e->situacion1, NULL) != 0 ||
            (e->dosSituaciones && dgedsit_comprueba(e->situacion2, NULL) != 0)) {
            *cual = i;
            return 15;
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        const empuje_terreno_t *e = def(l, i);
        if (!e->dosSituaciones) continue;
        double z1, z2;
        empterdg_cotas(e, &z1, &z2);   // its own levels, not those of the current line
        if (!leyemp_comprueba_incremento(e, z1, z2)) {
            *cual = i;
            return 56;
        }
    }
    return 0;
}

/* ---------------------------------------------------------------- module state */

static struct {
    // The caller's own list, not the copy, so every edit shows in it at once.
    array_t *lista;
    const dgedsit_entorno_t *ent;
    array_t *borrados;
    char nombre[LARGO_NOMBRE + 2];   // the cell datum handed out
} s_e;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void empterdg_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
// Reads s_e.ent, so it may be called only while the dialog is open. A missing case table counts as
// no cases.
static uint16_t num_cce(void) { return s_e.ent->asigCCE != NULL ? (uint16_t)s_e.ent->asigCCE->numCCE : 0; }

// The current definition, NULL with an empty list.
static empuje_terreno_t *actual(qdlog d)
{
    const int16_t lin = h_LineaEdListaItem(item(d, LI_EMPUJES));
    return lin >= 0 ? def(s_e.lista, (uint32_t)lin) : NULL;
}

/* ---------------------------------------------------------------- the sketches */

static const situacion_t *situacion_de(const empuje_terreno_t *e, int16_t id)
{
    if (e == NULL) return NULL;
    // With a single situation either sketch id yields situation 1, so a stale situation2 is not
    // drawn.
    return id == USR_BOTON2 && e->dosSituaciones ? e->situacion2 : e->situacion1;
}

// dibuja receives only the item, not its dialog, and finds the selected line through this pointer.
// It must be set before the first drawing.
static qdlog s_dlg = NULL;

static void muro_de(const empuje_terreno_t *e, dbesqmur_muro_t *m)
{
    empterdg_cotas(e, &m->cotaAbajo, &m->cotaArriba);
    m->cantoZapata = s_e.ent->cantoZapata;
    m->conVinculacionExterior = s_e.ent->conVinculacionExterior;
}

// Draws on whichever output is current, which lets limites measure the sketch with the very code
// that paints it.
static void dibuja(qitem it, BYTE fondo)
{
    vplan_salida_t *s = vplan_salida_actual();
    const empuje_terreno_t *e = s_dlg != NULL ? actual(s_dlg) : NULL;
    if (s == NULL || e == NULL) return;
    dbesqmur_muro_t m;
    muro_de(e, &m);
    m.fondo = fondo;
    const BYTE capa = dbesqmur_capa(s, fondo);
    dbesqmur_dibuja_situacion(s, capa, &m, situacion_de(e, dlg_GetIdItem(it)), FALSO, DBESQMUR_NO_COTA);
}

static int16_t limites(qdlog, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    vplan_salida_t *l = vplan_crea_salida_limites();
    dibuja(it, 0);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    // An inverted box on either axis returns 0, meaning there are no limits to report.
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibujo(qdlog d, qitem it, void *) { dibuja(it, d->colfondo); }

static void pinta(qdlog d, qitem it)
{
    ctl_DibujaUserItemEscala(d, it);
    gcolor(dbesqmur_tinta(d->colfondo));   // the frame's outline, not the last colour drawn
    dlg_DibujaMarco3D(&it->ritem);
}

static void redibuja_esquemas(qdlog d)
{
    for (int16_t id : {USR_BOTON1, USR_BOTON2}) {
        qitem it = item(d, id);
        // A hidden sketch must be skipped, because the hide and show below would bring back the
        // second one for a definition with one situation.
        if (it == NULL || (it->flags & ITEM_OCULTO)) continue;
        dlg_OcultaItem(d, it);
        dlg_MuestraItem(d, it);
    }
}

/* ---------------------------------------------------------------- refresh */

static void refresca(qdlog d)
{
    const empuje_terreno_t *e = actual(d);
    const BOOL hay = e != NULL;
    dlg_MuestraItems(d, IT_MENOS, IT_IGUAL, hay);
    // This range includes USR_BOTON2, so the line further down that sets it by dosSituaciones has
    // to come afterwards.
    dlg_MuestraItems(d, IT_UNA, USR_BOTON2, hay);
    if (hay) {
        dlg_MarcaItem(item(d, IT_UNA), e->dosSituaciones ? FALSO : CIERTO);
        dlg_MarcaItem(item(d, IT_DOS), e->dosSituaciones);
        dlg_MuestraItems(d, USR_BOTON2, USR_BOTON2, e->dosSituaciones);
    }
    redibuja_esquemas(d);
}

static void *dato(int16_t, int16_t lin, int16_t)
{
    const empuje_terreno_t *e = lin >= 0 ? def(s_e.lista, (uint32_t)lin) : NULL;
    // One buffer serves all the cells, so the returned text lasts until the next call. It holds 25
    // characters and the terminator; a longer name is cut here, while the definition keeps it
    // whole.
    snprintf(s_e.nombre, sizeof s_e.nombre, "%s", e != NULL && e->nombre != NULL ? e->nombre : "");
    return s_e.nombre;
}

static void cambio(int16_t, int16_t lin, int16_t, void *nuevo)
{
    empuje_terreno_t *e = lin >= 0 ? def(s_e.lista, (uint32_t)lin) : NULL;
    if (e == NULL || nuevo == NULL) return;
    // The old name may be freed before the new one is copied because dato hands out its own
    // buffer, never e->nombre. A repeated name is accepted here and refused on closing.
    cad_libera(e->nombre);
    e->nombre = cad_duplica((const char *)nuevo);
}

static void muestra_lista(qdlog d, int16_t linea)
{
    qitem l = item(d, LI_EMPUJES);
    const uint32_t n = num(s_e.lista);
    li_DefineLineas(l, (int16_t)std::min<uint32_t>(n, SHRT_MAX), dato, cambio);
    if (n > 0) li_SetCeldaActual(l, (int16_t)std::min<uint32_t>((uint32_t)std::max<int16_t>(linea, 0), n - 1), 0);
    dlg_RedibujaItem(d, l);
    refresca(d);
}

/* ---------------------------------------------------------------- the items */

static int16_t anyade(qdlog d, qitem, qevt)
{
    arr_AnyadirPuntero(s_e.lista, empter_crea(num_cce()));
    muestra_lista(d, 0);
    return 1;
}

static int16_t duplica(qdlog d, qitem, qevt)
{
    const empuje_terreno_t *e = actual(d);
    if (e == NULL) return 1;
    arr_AnyadirPuntero(s_e.lista, empter_copia(e));
    muestra_lista(d, 0);
    return 1;
}

static int16_t borra(qdlog d, qitem, qevt)
{
    const int16_t lin = h_LineaEdListaItem(item(d, LI_EMPUJES));
    empuje_terreno_t *e = lin >= 0 ? def(s_e.lista, (uint32_t)lin) : NULL;
    if (e == NULL) return 1;
    // The record is freed first and its slot removed after, since the slot holds the only pointer
    // to it.
    empter_libera(e);
    arr_BorrarPuntero(s_e.lista, (uint32_t)lin);
    if (s_e.borrados != NULL) arr_AnyadirULong(s_e.borrados, (uint32_t)lin);
    muestra_lista(d, 0);
    return 1;
}

static int16_t situaciones(qdlog d, qitem it, qevt)
{
    empuje_terreno_t *e = actual(d);
    if (e == NULL) return 1;
    // Both radio items come here and the item's id decides the number of situations. The list
    // lines do not change, so refreshing the buttons and sketches is enough.
    empter_pon_num_situaciones(e, dlg_GetIdItem(it) == IT_DOS ? CIERTO : FALSO, num_cce());
    refresca(d);
    return 1;
}

static int16_t cambia_linea(qdlog d, qitem, qevt)
{
    refresca(d);
    return 1;
}

static void pulsa(qdlog d, qitem it, qevt e, vplan_salida_t *, void *, double, double)
{
    if (e == NULL || e->boton != '1') return;
    empuje_terreno_t *def_ = actual(d);
    if (def_ == NULL) return;
    situacion_t *s = dlg_GetIdItem(it) == USR_BOTON2 && def_->dosSituaciones ? def_->situacion2 : def_->situacion1;
    if (dgedsit_dialogo(s, s_e.ent)) refresca(d);
}

static int16_t al_cerrar(qdlog, int16_t resultado)
{
    // Only an accept is checked; any other result closes at once. Returning 0 keeps the dialog
    // open.
    if (resultado != 1) return 1;
    uint32_t cual = 0;
    const int t = empterdg_comprueba(s_e.lista, &cual);
    if (t == 0) return 1;
    const empuje_terreno_t *e = def(s_e.lista, cual);
    // Text 38 is shown as it is, while the other texts serve as formats that take the definition's
    // name.
    if (t == 38) di_DlogInfo("%s", texto(38));
    else di_DlogInfo(texto((uint16_t)t), e != NULL ? e->nombre : "");
    return 0;
}

static int16_t evento(qdlog d, qevt e) { return s_observador != NULL ? s_observador(d, e) : 1; }

// After a cancel: every case index past the cases left lowered to the last
// one; with none left, the definitions on a gone case are removed.
static void ajusta_casos(array_t *lista, uint16_t numCCE, array_t *borrados)
{
    // Runs backwards so that a removal does not shift the definitions still to be visited.
    // Removing 3 and then 1 records 3, 1, each index right at its time.
    for (uint32_t i = num(lista); i-- > 0;) {
        empuje_terreno_t *e = def(lista, i);
        BOOL fuera = FALSO;
        for (situacion_t *s : {e->situacion1, e->dosSituaciones ? e->situacion2 : (situacion_t *)NULL}) {
            if (s == NULL || s->indCCE < numCCE) continue;
            // With 2 cases left, an indCCE of 5 becomes 1. With none left there is nothing to
            // point at and the definition goes.
            if (numCCE > 0) s->indCCE = (uint16_t)(numCCE - 1);
            else fuera = CIERTO;
        }
        if (!fuera) continue;
        empter_libera(e);
        arr_BorrarPuntero(lista, i);
        if (borrados != NULL) arr_AnyadirULong(borrados, i);
    }
}

int16_t empter_dialogo_lista(array_t **empujes_terreno, const dgedsit_entorno_t *entorno, array_t *borrados)
{
    ASERTO_PUNTERO(empujes_terreno);
    ASERTO_PUNTERO(entorno);
    if (empujes_terreno == NULL || entorno == NULL) return 0;
    if (*empujes_terreno == NULL) *empujes_terreno = arr_Crear(0, elem_PUNTERO, 0);
    qdlog d = res_LeeDialogo(DGEDSIT_RECURSOS, EMPTERDG_DIALOGO, dgedsit_idioma());
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    // The copy must be taken before the dialog can touch the list, as it is what a cancel gives
    // back.
    array_t *copia = empter_copia_lista(*empujes_terreno);
    s_e.lista = *empujes_terreno;
    s_e.ent = entorno;
    s_e.borrados = borrados;
    qdlog anterior = s_dlg;
    s_dlg = d;
    dlg_SetFuncItem(item(d, IT_MAS), anyade);
    dlg_SetFuncItem(item(d, IT_MENOS), borra);
    dlg_SetFuncItem(item(d, IT_IGUAL), duplica);
    dlg_SetFuncItem(item(d, LI_EMPUJES), cambia_linea);
    dlg_SetFuncItem(item(d, IT_UNA), situaciones);
    dlg_SetFuncItem(item(d, IT_DOS), situaciones);
    for (int16_t id : {USR_BOTON1, USR_BOTON2}) {
        ctl_UserItemEscala(d, item(d, id), limites, dibujo, pulsa, NULL, NULL);
        dlg_SetDibujoUserItem(item(d, id), pinta, CIERTO);
    }
    dlg_SetFuncDlog(d, evento);
    muestra_lista(d, 0);
    const int16_t r = dlg_EjecutaDlogFunc(d, al_cerrar);
    dlg_LiberaDlog(d);
    s_dlg = anterior;
    if (r != 1) {
        // Emptied before ajusta_casos, which may add indices of its own that refer to the restored
        // list.
        if (borrados != NULL) arr_Reducir(borrados, 0);   // the user's deletions are undone
        empter_libera_lista(*empujes_terreno);
        *empujes_terreno = copia;
        ajusta_casos(*empujes_terreno, (uint16_t)(entorno->asigCCE != NULL ? entorno->asigCCE->numCCE : 0), borrados);
    } else {
        empter_libera_lista(copia);
    }
    empter_comprueba_lista(*empujes_terreno, (uint16_t)(entorno->asigCCE != NULL ? entorno->asigCCE->numCCE : 0));
    s_e.lista = NULL;
    s_e.ent = NULL;
    s_e.borrados = NULL;
    return r == 1 ? 1 : 0;
}
