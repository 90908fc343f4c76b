// entpant.cpp - the shear-wall type editor (entpant.h).
//
// The working copy is a block of its own (cotpant_duplica_cotas or a new
// empty type); storing it moves its lists into the job's array
// (geo_pon_tipo leaves the block an empty geometry), after which the block
// is freed.  Thickness arrays of a segment always hold the type's
// numPlantas floors: the group popups resize them through the job model
// (cpant_cambia_gpi / _gpf), which also moves the placed walls of a
// stored type to the new range at once; a cancel moves them back.
#include "entpant.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "cotas.h"
#include "cotpant.h"
#include "cpant.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "contpant.h"
#include "cotadib.h"
#include "dimpanta.h"
#include "entgeo.h"
#include "escalas.h"
#include "geoobra.h"
#include "herram.h"
#include "herrplan.h"
#include "obragrup.h"
#include "obranom.h"
#include "plat_caja.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Edits one shear-wall type at a time on a working copy, which is stored in the job on moving to
// another type, starting a new one or accepting. Pointer events run from evento through a_la_vista
// and pulsacion to entpant_evento_vista, and herramienta passes them to the current tool. A tool
// answers FINALIZAR to a finish request when it has nothing pending; fin relies on that before
// closing. Buttons and popups arrive through item_dlg instead. All of them share s_e, and after a
// change they redraw the view and recompute which buttons are shown, since most buttons depend on
// the geometry and its validity.
#define MODULO_FUENTE "entpant.cpp (ENTPIL2)"

#define IT_PLANTA 2
#define IT_NOMBRE 15
#define IT_GPI 17
#define IT_GPF 19
#define IT_TEXTO_GPI 24
#define IT_TEXTO_GPF 25
#define PIXELS_CAPTURA 8
#define DIST_ESPESORES 1.0
// Far larger than DIST_ESPESORES, so the delete tools take the nearest item almost wherever the
// press falls, while the thickness tool wants a press within 1.0 of the segment.
#define DIST_BORRADO 1000.0
// Millimetres on each side of the axis: 100 + 100 makes a wall of 0.2 m, inside the 0.1 to 0.5 m
// the thickness dialog allows.
#define ANCHO_DEFECTO 100
#define COLOR_ACTIVO 4
#define COLOR_INACTIVO 1
#define BASE USHRT_MAX   // the association of the base set

// The initialiser is positional, so a member added or moved here needs the same change in the list
// of values at the end.
static struct {
    obra_t *ObraEnEdicion;
    geoObra_t *geoObraEnEdicion;
    // The working copy, owned by the editor. Being non-NULL is also the sign that an edit is in
    // progress, which entpant_edita_tipos tests to refuse a second one.
    geo_t *geoEnEdicion;
    // Equals numGeoTipo while the copy is a new type not yet stored, and USHRT_MAX when there is
    // no edit.
    uint16_t numGeoEnEdicion;
    // The id of the tool in use, -1 for none. orden puts a command's id here for as long as the
    // command runs.
    int16_t opcionActual;
    qdlog dlg;
    double tolerancia;                 // the view's pick distance, world units
    // the segment tool's first point
    cota_ref_t primerPunto;
    // True when the tool itself made the first point. Only then may giving up the segment delete
    // it; a point that was already there stays.
    BOOL primerPuntoCreado;
    double xPrimero, yPrimero;
    // the placed walls' base kinds when the working copy was taken
    std::vector<char> bases;
    // the rubber band from the first point: on screen, to (xBanda, yBanda)
    BOOL bandaDibujada;
    double xBanda, yBanda;
    // the pointer over the view; the view's channel while an event of the
    // view runs on its scale (NULL otherwise); the action it carries
    BOOL dentro;
    vplan_salida_t *salidaEvento;
    int16_t accionEvento;
} s_e = {NULL, NULL, NULL, USHRT_MAX, -1, NULL, 0.05, {USHRT_MAX, CIERTO}, FALSO, 0.0, 0.0, {}, FALSO, 0.0, 0.0,
         FALSO, NULL, 0};
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void entpant_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }
uint16_t entpant_tipo_en_edicion(void) { return s_e.geoEnEdicion != NULL ? s_e.numGeoEnEdicion : (uint16_t)USHRT_MAX; }
const geo_t *entpant_geo_en_edicion(void) { return s_e.geoEnEdicion; }

/* ---------------------------------------------------------------- the working copy */

static pantalla_t *pantalla(void) { return s_e.geoEnEdicion != NULL ? geo_pantalla(s_e.geoEnEdicion) : NULL; }

static void recuerda_bases(void)
{
    // One entry for each placed wall, at the same index as in geoUsada. deshace_grupos reads them
    // back by that index.
    s_e.bases.clear();
    const geoObra_t *g = s_e.geoObraEnEdicion;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) s_e.bases.push_back(g->geoUsada[i].pantUsada.cimentacion_o_apeo);
}

static void libera_copia(void)
{
    if (s_e.geoEnEdicion == NULL) return;
    // The lists inside go first, then the block. The NULL afterwards makes a second call harmless.
    cotpant_libera_cotas(s_e.geoEnEdicion);
    mem_free(s_e.geoEnEdicion);
    s_e.geoEnEdicion = NULL;
}

static void copia_nueva(void)
{
    libera_copia();
    s_e.geoEnEdicion = cotpant_crea_cotas(TG_PANTALLA, &cpant_ganchos_pantalla, &cpant_ganchos_anchos, s_e.ObraEnEdicion);
    // One past the last stored type, so storing the copy appends it: with types 0 to 2 in the job
    // the new one is number 3.
    s_e.numGeoEnEdicion = s_e.geoObraEnEdicion->numGeoTipo;
    recuerda_bases();
}

static void copia_de(uint16_t t)
{
    ASERTO(t < s_e.geoObraEnEdicion->numGeoTipo);
    // The previous copy is dropped without being stored, so a caller that wants to keep it calls
    // guarda first.
    libera_copia();
    s_e.geoEnEdicion = cotpant_duplica_cotas(&s_e.geoObraEnEdicion->geoTipo[t]);
    s_e.numGeoEnEdicion = t;
    recuerda_bases();
}

// mostrar is FALSO when only the buttons are being updated, and CIERTO when the user has asked for
// something that needs a valid type.
static BOOL valida(BOOL mostrar)
{
    return geo_pantalla_valida(s_e.geoEnEdicion, s_e.numGeoEnEdicion, s_e.geoObraEnEdicion, s_e.ObraEnEdicion, mostrar);
}

// The working copy into the job at its index (replacing or appending); the
// block stays the editor's, empty.
static void guarda(void)
{
    // Every caller follows this with copia_de, copia_nueva or libera_copia, because the emptied
    // block is no longer a type to edit.
    geo_pon_tipo(s_e.geoObraEnEdicion, s_e.numGeoEnEdicion, s_e.geoEnEdicion, s_e.ObraEnEdicion);
}

/* ---------------------------------------------------------------- the items */

static qitem item(int16_t id) { return s_e.dlg != NULL ? dlg_GetItem(s_e.dlg, id) : NULL; }

static void redibuja(void)
{
    if (s_e.dlg != NULL) dlg_RedibujaItem(s_e.dlg, item(IT_PLANTA));
}

static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(s_e.dlg, it);
    else dlg_OcultaItem(s_e.dlg, it);
}

static void pon_nombre(void)
{
    const pantalla_t *p = pantalla();
    if (s_e.dlg != NULL) dlg_SetTextoItem(s_e.dlg, item(IT_NOMBRE), p != NULL && p->nombre != NULL ? p->nombre : "");
}

static void actualiza_visibilidad(void)
{
    if (s_e.dlg == NULL || s_e.geoEnEdicion == NULL) return;
    const geo_t *g = s_e.geoEnEdicion;
    const uint16_t np = g->PunBase.numero, ns = g->SegBase.numero;
    muestra(ENTPANT_BORRA_TIPO, s_e.geoObraEnEdicion->numGeoTipo > 0);
    muestra(ENTPANT_ESPESORES, ns > 0);
    muestra(ENTPANT_BORRA_TRAMO, ns > 0);
    muestra(ENTPANT_MUEVE_PUNTO, np > 0);
    muestra(ENTPANT_BORRA_PUNTO, np > 0);
    muestra(ENTPANT_ORIGEN, np > 0);
    BOOL cota = np >= 2;
    // A lone point can only be dimensioned from the origin, so the button needs it to lie off it:
    // a point at (2, 0) shows the button, one at (0, 0) does not.
    if (np == 1) {
        const cota_punto_t *q = &g->PunBase.lista[0];
        ASERTO(q->tipo == COTA_COORD && q->coord.puntox.ind == USHRT_MAX && q->coord.puntoy.ind == USHRT_MAX);
        cota = q->tipo == COTA_COORD && (q->coord.incrx != 0.0 || q->coord.incry != 0.0);
    }
    muestra(ENTPANT_COTA, cota);
    // Leaving the type by new, next or previous stores it, so those three buttons appear only
    // while it is valid.
    const BOOL ok = valida(FALSO);
    muestra(ENTPANT_NUEVO, ok);
    // With 3 stored types, number 1 gives 2 < 3 and the button shows; number 2 gives 3 < 3 and it
    // does not. A new type, number 3, has no next either.
    muestra(ENTPANT_SIGUIENTE, ok && s_e.numGeoEnEdicion + 1 < s_e.geoObraEnEdicion->numGeoTipo);
    muestra(ENTPANT_ANTERIOR, ok && s_e.numGeoEnEdicion > 0);
}

static BOOL grupo_de_una_planta(uint16_t g)
{
    // Group 0, the foundation, fails this test; where it is allowed the callers add or accept it
    // themselves.
    return g >= 1 && g <= s_e.ObraEnEdicion->numGrupos && obra_numplantas_grupo(s_e.ObraEnEdicion, g) == 1;
}

static std::string nombre_grupo(uint16_t g)
{
    char *n = g == 0 ? obra_nombre_cimentacion(s_e.ObraEnEdicion) : obra_nombre_grupo(s_e.ObraEnEdicion, g);
    std::string t = n != NULL ? n : "";
    // The name functions hand over a string to be freed, so it is copied into t before it goes.
    if (n != NULL) cad_libera(n);
    return t;
}

static std::vector<uint16_t> grupos_gpi(void)
{
    // The foundation can always be chosen, then each one-floor group below the final one. With gpf
    // 4 and a group 2 of two floors the list is 0, 1, 3.
    std::vector<uint16_t> v = {0};
    const pantalla_t *p = pantalla();
    for (uint16_t g = 1; p != NULL && g < p->gpf; g++)
        if (grupo_de_una_planta(g)) v.push_back(g);
    return v;
}

static std::vector<uint16_t> grupos_gpf(void)
{
    std::vector<uint16_t> v;
    const pantalla_t *p = pantalla();
    // The final group must lie above the initial one: with gpi 1 and 5 groups the candidates are 2
    // to 5, less those with more than one floor.
    for (uint16_t g = (uint16_t)(p != NULL ? p->gpi + 1 : 1); g <= s_e.ObraEnEdicion->numGrupos; g++)
        if (grupo_de_una_planta(g)) v.push_back(g);
    return v;
}

static void llena_popup(int16_t id, int16_t idTexto, const std::vector<uint16_t> &grupos, uint16_t actual)
{
    std::vector<std::string> textos;
    std::vector<const char *> p;
    int16_t sel = 0;
    for (size_t k = 0; k < grupos.size(); k++) {
        textos.push_back(nombre_grupo(grupos[k]));
        if (grupos[k] == actual) sel = (int16_t)k;
    }
    // The pointers are taken only once every string is in place; a vector that grows moves its
    // strings, and pointers taken earlier would be left dangling.
    for (const std::string &t : textos) p.push_back(t.c_str());
    // With fewer than two choices there is nothing to pick, so a plain text with the current
    // group's name takes the popup's place.
    if (grupos.size() < 2) {
        muestra(id, FALSO);
        dlg_SetTextoItem(s_e.dlg, item(idTexto), nombre_grupo(actual).c_str());
        muestra(idTexto, CIERTO);
        return;
    }
    h_LlenaPopUp(s_e.dlg, item(id), p.data(), (int16_t)p.size(), sel, 16, 8);
    muestra(idTexto, FALSO);
    muestra(id, CIERTO);
}

static void llena_grupos(void)
{
    const pantalla_t *p = pantalla();
    if (s_e.dlg == NULL || p == NULL) return;
    llena_popup(IT_GPI, IT_TEXTO_GPI, grupos_gpi(), p->gpi);
    llena_popup(IT_GPF, IT_TEXTO_GPF, grupos_gpf(), p->gpf);
}

static void boton(int16_t id, BYTE color)
{
    qitem it = item(id);
    if (it == NULL) return;
    it->color = color;
    dlg_RedibujaItem(s_e.dlg, it);
}

/* ---------------------------------------------------------------- the tools */

static void pitido(void) { sonido_pitido(SONIDO_EXCLAMACION); }

static void xy(cota_ref_t r, double *x, double *y) { cota_xy_ref(r, &s_e.geoEnEdicion->PunBase, x, y); }

// The point at (x, y) within the pick distance, else a new base point.
static cota_ref_t entra_punto(double x, double y, BOOL *nuevo)
{
    cota_ref_t r = cota_punto_nulo();
    *nuevo = cota_entra_punto(x, y, s_e.tolerancia, NULL, 0, BASE, NULL, &s_e.geoEnEdicion->PunBase, &r);
    return r;
}

static void suelta_primer_punto(void)
{
    if (s_e.primerPunto.ind == USHRT_MAX) return;
    // The point goes only if this tool made it and no segment uses it. Clearing the pending state
    // without this would leave a stray point in the type.
    if (s_e.primerPuntoCreado && !cota_punto_en_segs(s_e.primerPunto, &s_e.geoEnEdicion->SegBase))
        cota_borra_punto_geo(s_e.primerPunto, BASE, s_e.geoEnEdicion);
    s_e.primerPunto = cota_punto_nulo();
    s_e.primerPuntoCreado = FALSO;
    redibuja();
}

// The thickness dialog on a segment's widths from (x1, y1) to (x2, y2), in
// the direction whose x is not negative: the first column is always the
// thickness on the left of the direction passed.
static void edita_anchos(anchos_t *a, double x1, double y1, double x2, double y2)
{
    const pantalla_t *p = pantalla();
    if (a == NULL || p == NULL || p->numPlantas == 0) return;
    ASERTO(a->numPlantas == p->numPlantas);
    if (a->numPlantas != p->numPlantas) return;
    // Reversing a direction swaps its sides. A segment from (4, 0) to (1, 0) is passed as (3, 0)
    // with anchoDer first, because its right side is the left side of the reversed direction.
    if (x2 > x1 || (x2 == x1 && y2 > y1))
        dimpanta_edita_anchos(a->numPlantas, p->primeraPlanta, a->anchoIzq, a->anchoDer, x2 - x1, y2 - y1);
    else
        dimpanta_edita_anchos(a->numPlantas, p->primeraPlanta, a->anchoDer, a->anchoIzq, x1 - x2, y1 - y2);
}

static void quita_repetidos_y_corta(void)
{
    cota_segs_t *s = &s_e.geoEnEdicion->SegBase;
    cota_quita_segs_repetidos(CIERTO, 0, s);
    // Cutting segments where they meet can leave pieces that lie on one another, so repeats are
    // removed again, but only when something was cut.
    if (cota_corta_segs(CIERTO, BASE, s_e.geoEnEdicion)) cota_quita_segs_repetidos(CIERTO, 0, s);
}

// The rubber band drawn (or, drawn again, erased) in exclusive-or on the
// view, from the first point to (xBanda, yBanda); only while an event of
// the view runs on its scale.
static void traza_banda(void)
{
    vplan_salida_t *v = s_e.salidaEvento;
    if (v == NULL) return;
    // Drawing the same line twice in exclusive-or restores what was under it. That holds only if
    // colour, pen and both ends are unchanged between the two calls.
    vplan_modo_xor(v, CIERTO);
    vplan_pon_color(v, COLOR_ACTIVO);
    vplan_pon_pluma(v, 1);
    vplan_pon_tipo_linea(v, 0);
    vplan_linea(v, s_e.xPrimero, s_e.yPrimero, s_e.xBanda, s_e.yBanda);
    vplan_modo_xor(v, FALSO);
}

// The rubber band off the screen: erased in place on the view's scale, or
// by drawing the view again.
static void quita_banda(void)
{
    if (!s_e.bandaDibujada) return;
    // Erases with the end point still held in xBanda and yBanda, so it has to run before those are
    // changed.
    if (s_e.salidaEvento != NULL) traza_banda();
    else redibuja();
    s_e.bandaDibujada = FALSO;
}

static int16_t tramo(int16_t accion, int16_t clase, double x, double y)
{
    const BOOL pendiente = s_e.primerPunto.ind != USHRT_MAX;
    // A finish request with a first point pending only gives that point up and returns 1; the next
    // request finds the tool idle and gets FINALIZAR.
    if (accion == ENTPANT_FINALIZA) {
        quita_banda();
        if (!pendiente) return FINALIZAR;
        suelta_primer_punto();
        return 1;
    }
    if (accion == ENTPANT_SALE) quita_banda();   // leaving the view erases it
    if (accion != ENTPANT_EVENTO) return 0;
    if (clase == ENTPANT_CANCELA) {
        quita_banda();
        suelta_primer_punto();
        return 0;
    }
    if (clase == ENTPANT_OTRO) {   // a move: the band follows the pointer
        if (!pendiente || s_e.salidaEvento == NULL) return 0;
        // The old band is erased first, while its end point is still known; only then does the end
        // move to the pointer.
        quita_banda();
        s_e.xBanda = x;
        s_e.yBanda = y;
        traza_banda();
        s_e.bandaDibujada = CIERTO;
        return 0;
    }
    if (clase != ENTPANT_SELECCION) return 0;
    quita_banda();
    BOOL nuevo = FALSO;
    const cota_ref_t r = entra_punto(x, y, &nuevo);
    if (r.ind == USHRT_MAX) return 0;   // a full set made nothing
    if (!pendiente) {
        s_e.primerPunto = r;
        // Kept so that suelta_primer_punto can tell a point made by this press from one that was
        // merely picked.
        s_e.primerPuntoCreado = nuevo;
        xy(r, &s_e.xPrimero, &s_e.yPrimero);
        redibuja();
        return 0;
    }
    // A segment needs two different points. The first one stays pending, so the user can press
    // again elsewhere.
    if (cota_mismo_punto(r, s_e.primerPunto)) {
        pitido();
        return 0;
    }
    const pantalla_t *p = pantalla();
    cota_segs_t *s = &s_e.geoEnEdicion->SegBase;
    anchos_t *a = NULL;
    // A new segment starts with the thicknesses of segment 0, or with the default when there is
    // none to follow.
    if (s->numero > 0 && s->lista[0].datos != NULL) {
        ASERTO(((const anchos_t *)s->lista[0].datos)->numPlantas == p->numPlantas);
        void *c = NULL;
        // A copy of its own, since the dialog below writes into these arrays and must not alter
        // segment 0.
        cpant_copia_anchos(&c, s->lista[0].datos);
        a = (anchos_t *)c;
    } else {
        a = cpant_crea_anchos(p->numPlantas, ANCHO_DEFECTO, ANCHO_DEFECTO);
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    xy(s_e.primerPunto, &x1, &y1);
    xy(r, &x2, &y2);
    if (p->numPlantas >= 1) edita_anchos(a, x1, y1, x2, y2);   // accepted or not, the segment goes in
    // The count tells whether the segment went in. If it grew, the segment owns the thicknesses;
    // if not, they are still ours and are freed.
    const uint16_t antes = s->numero;
    cota_anyade_seg(s_e.primerPunto, r, a, CIERTO, NULL, s);
    if (s->numero == antes) cpant_libera_anchos(a);   // there was one: it stays as it was
    quita_repetidos_y_corta();
    // Cleared directly rather than through suelta_primer_punto, since the point has served its
    // purpose and there is nothing to give up.
    s_e.primerPunto = cota_punto_nulo();
    s_e.primerPuntoCreado = FALSO;
    redibuja();
    actualiza_visibilidad();
    return 0;
}

static int16_t punto(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    BOOL nuevo = FALSO;
    entra_punto(x, y, &nuevo);
    redibuja();
    actualiza_visibilidad();
    return 0;
}

// Turns the view's classes into the key codes egeo_mueve_punto takes: '1' for a pick, '2' for a
// cancel, '0' for a move and -1 to finish.
static int tecla_de(int16_t accion, int16_t clase)
{
    if (accion == ENTPANT_FINALIZA) return -1;
    return clase == ENTPANT_SELECCION ? '1' : clase == ENTPANT_CANCELA ? '2' : '0';
}

static int16_t mueve_punto(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA && !egeo_moviendo()) return FINALIZAR;
    if (accion != ENTPANT_EVENTO && accion != ENTPANT_FINALIZA) return 0;
    // Picking a point up needs one to exist; once a move is under way the press goes through to
    // set it down.
    if (accion == ENTPANT_EVENTO && clase == ENTPANT_SELECCION && !egeo_moviendo() &&
        s_e.geoEnEdicion->PunBase.numero == 0) {
        pitido();
        return 0;
    }
    const int16_t r = egeo_mueve_punto(CIERTO, BASE, s_e.geoEnEdicion, tecla_de(accion, clase), x, y, s_e.tolerancia,
                                       EGEO_MUEVE_NORMAL);
    redibuja();
    actualiza_visibilidad();
    // Finishing in the middle of a move returns 1 and not FINALIZAR, so a request to close the
    // dialog is refused that once.
    return accion == ENTPANT_FINALIZA ? 1 : r;
}

static int16_t espesores(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    const pantalla_t *p = pantalla();
    cota_segs_t *s = &s_e.geoEnEdicion->SegBase;
    // A type with no floors has no thicknesses to edit, so it gets the same beep as one with no
    // segments.
    if (s->numero == 0 || p == NULL || p->numPlantas == 0) {
        pitido();
        return 0;
    }
    cota_ref_t seg = cota_punto_nulo();
    if (!cota_seg_cercano(x, y, DIST_ESPESORES, CIERTO, BASE, s_e.geoEnEdicion, NULL, &seg, NULL, NULL) ||
        seg.ind >= s->numero) {
        pitido();
        return 0;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    xy(s->lista[seg.ind].origen, &x1, &y1);
    xy(s->lista[seg.ind].extremo, &x2, &y2);
    // The dialog writes straight into the segment's own arrays, so there is nothing to store back
    // afterwards.
    edita_anchos((anchos_t *)s->lista[seg.ind].datos, x1, y1, x2, y2);
    redibuja();
    return 0;
}

static int16_t borra_tramo(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    cota_segs_t *s = &s_e.geoEnEdicion->SegBase;
    cota_ref_t seg = cota_punto_nulo();
    if (s->numero == 0 ||
        !cota_seg_cercano(x, y, DIST_BORRADO, CIERTO, BASE, s_e.geoEnEdicion, NULL, &seg, NULL, NULL) ||
        seg.ind >= s->numero) {
        pitido();
        return 0;
    }
    // The end points are copied out now, because removing the segment takes its entry from the
    // list.
    cota_ref_t a = s->lista[seg.ind].origen, b = s->lista[seg.ind].extremo;
    // Deleting a point moves the later ones down. With points 3 and 7, removing 3 first would turn
    // 7 into 6 and the second deletion would hit the wrong point.
    if (a.ind < b.ind) std::swap(a, b);   // the larger index first
    cota_quita_seg(seg.ind, CIERTO, 0, s);
    BOOL quitado = FALSO;
    for (cota_ref_t q : {a, b})
        if (cota_borra_punto_sin_segs(q, BASE, s_e.geoEnEdicion)) quitado = CIERTO;
    (void)quitado;   // the view fits its window at every drawing
    redibuja();
    actualiza_visibilidad();
    return 0;
}

static int16_t borra_punto(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    cota_puntos_t *pts = &s_e.geoEnEdicion->PunBase;
    if (pts->numero == 0) {
        pitido();
        return 0;
    }
    cota_ref_t r = cota_punto_nulo();
    if (!cota_punto_cercano(x, y, DIST_BORRADO, ' ', BASE, pts, &r) || r.ind >= pts->numero) return 0;
    // The segments that use the point go with it, since they cannot stand with one end missing.
    cota_borra_punto_y_segs(r, BASE, s_e.geoEnEdicion);
    redibuja();
    actualiza_visibilidad();
    return 0;
}

static int16_t cambia_cota(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    egeo_edita_cota(CIERTO, BASE, s_e.geoEnEdicion, '1', x, y);
    redibuja();
    actualiza_visibilidad();
    return 0;
}

static int16_t mueve_origen(int16_t accion, int16_t clase, double x, double y)
{
    if (accion == ENTPANT_FINALIZA) return FINALIZAR;
    if (accion != ENTPANT_EVENTO || clase != ENTPANT_SELECCION) return 0;
    cota_puntos_t *pts = &s_e.geoEnEdicion->PunBase;
    cota_ref_t r = cota_punto_nulo();
    // A press near an existing point takes that point's exact coordinates, so the origin can be
    // put right on it; elsewhere the position pressed is used.
    if (pts->numero > 0 && cota_punto_cercano(x, y, s_e.tolerancia, ' ', BASE, pts, &r) && r.ind < pts->numero)
        xy(r, &x, &y);
    cota_traslada_origen(x, y, pts);
    redibuja();
    actualiza_visibilidad();
    return 0;
}

static int16_t herramienta(int16_t opcion, int16_t accion, int16_t clase, double x, double y)
{
    switch (opcion) {
    case ENTPANT_TRAMO: return tramo(accion, clase, x, y);
    case ENTPANT_PUNTO: return punto(accion, clase, x, y);
    case ENTPANT_MUEVE_PUNTO: return mueve_punto(accion, clase, x, y);
    case ENTPANT_ESPESORES: return espesores(accion, clase, x, y);
    case ENTPANT_BORRA_TRAMO: return borra_tramo(accion, clase, x, y);
    case ENTPANT_BORRA_PUNTO: return borra_punto(accion, clase, x, y);
    case ENTPANT_COTA: return cambia_cota(accion, clase, x, y);
    case ENTPANT_ORIGEN: return mueve_origen(accion, clase, x, y);
    // Answering as idle means an id that is not a tool, such as a command run by orden, never
    // holds up a finish request.
    default: return FINALIZAR;   // no tool
    }
}

int16_t entpant_evento_vista(int16_t accion, int16_t clase, double x, double y)
{
    if (s_e.geoEnEdicion == NULL) return FINALIZAR;
    // With no tool chosen, events of the view do nothing and a finish request succeeds at once.
    if (s_e.opcionActual < 0) return accion == ENTPANT_FINALIZA ? FINALIZAR : 0;
    return herramienta(s_e.opcionActual, accion, clase, x, y);
}

// The current tool finished: CIERTO when it was idle (or there is none).
static BOOL termina_herramienta(void)
{
    if (s_e.opcionActual < 0) return CIERTO;
    // A tool that had something pending gives it up but stays current, with its button lit. The
    // caller has to ask again.
    if (herramienta(s_e.opcionActual, ENTPANT_FINALIZA, ENTPANT_OTRO, 0.0, 0.0) != FINALIZAR) return FALSO;
    boton(s_e.opcionActual, COLOR_INACTIVO);
    s_e.opcionActual = -1;
    return CIERTO;
}

static void elige_herramienta(int16_t id)
{
    if (s_e.opcionActual >= ENTPANT_TRAMO && s_e.opcionActual <= ENTPANT_ORIGEN) {
        // The answer is ignored, unlike in termina_herramienta: choosing another tool goes ahead
        // even if this one had a point or a move pending, which is given up here.
        herramienta(s_e.opcionActual, ENTPANT_FINALIZA, ENTPANT_OTRO, 0.0, 0.0);
        boton(s_e.opcionActual, COLOR_INACTIVO);
    }
    s_e.opcionActual = id;
    boton(id, COLOR_ACTIVO);
    sonido_pitido(SONIDO_DEFECTO);
}

/* ---------------------------------------------------------------- the commands */

static void tras_cambio_de_tipo(void)
{
    redibuja();
    pon_nombre();
    llena_grupos();
    actualiza_visibilidad();
}

static void anterior_siguiente(int paso)
{
    const uint16_t n = s_e.geoObraEnEdicion->numGeoTipo;
    const BOOL en_extremo = paso < 0 ? s_e.numGeoEnEdicion == 0 : s_e.numGeoEnEdicion + 1 >= n;
    // The end of the list is tested first, so the validity message appears only when there is a
    // type to go to.
    if (en_extremo || !valida(CIERTO)) {
        pitido();
        return;
    }
    guarda();
    // The new number is worked out before copia_de changes it. From a new type 3, guarda appends
    // it and a step of -1 then opens type 2.
    copia_de((uint16_t)(s_e.numGeoEnEdicion + paso));
    tras_cambio_de_tipo();
}

static void nuevo_tipo(void)
{
    if (!valida(CIERTO)) {
        pitido();
        return;
    }
    // Storing comes first: copia_nueva frees the working copy and takes its number from the count,
    // which may just have grown.
    guarda();
    copia_nueva();
    tras_cambio_de_tipo();
    if (s_e.dlg != NULL) dlg_SetFoco(s_e.dlg, item(IT_NOMBRE), 0);
}

static void borra_tipo(void)
{
    geoObra_t *g = s_e.geoObraEnEdicion;
    // A type that some placed wall uses cannot be deleted, as the wall would be left naming a type
    // that is gone.
    for (uint16_t i = 0; i < g->numGeoUsadas; i++)
        if (g->geoUsada[i].geoTipo == s_e.numGeoEnEdicion) {
            pitido();
            return;
        }
    libera_copia();
    uint16_t t = s_e.numGeoEnEdicion;
    // A new type that was never stored has number numGeoTipo; dropping the working copy is all its
    // deletion takes.
    if (t < g->numGeoTipo) geo_borra_tipo(t, g, s_e.ObraEnEdicion);
    // The type that moves into the freed place is shown next. Deleting 2 out of 0 to 2 leaves two
    // types, so t falls back to 1; deleting 0 keeps t at 0.
    if (t >= g->numGeoTipo && g->numGeoTipo > 0) t = (uint16_t)(g->numGeoTipo - 1);
    if (g->numGeoTipo == 0) copia_nueva();
    else copia_de(t);
    tras_cambio_de_tipo();
    if (g->numGeoTipo == 0)
        for (int16_t id = ENTPANT_MUEVE_PUNTO; id <= ENTPANT_ORIGEN; id++) muestra(id, FALSO);
}

static void orden(int16_t id)
{
    elige_herramienta(id);   // as a tool: the current one finished, the button lit, the OK beep
    switch (id) {
    case ENTPANT_ANTERIOR: anterior_siguiente(-1); break;
    case ENTPANT_SIGUIENTE: anterior_siguiente(1); break;
    case ENTPANT_NUEVO: nuevo_tipo(); break;
    case ENTPANT_BORRA_TIPO: borra_tipo(); break;
    default: break;
    }
    // A command does not stay chosen as a tool does, so its id is taken back and its button put
    // out once it has run.
    s_e.opcionActual = -1;
    boton(id, COLOR_INACTIVO);
}

/* ---------------------------------------------------------------- name and groups */

static void cambia_nombre(qitem it)
{
    pantalla_t *p = pantalla();
    const char *t = dlg_GetTextoItem(it);
    std::string n = t != NULL ? t : "";
    while (!n.empty() && n.back() == ' ') n.pop_back();
    // Spaces at the end are already gone, so a name made only of spaces counts as empty and is
    // refused.
    BOOL vale = !n.empty();
    for (uint16_t i = 0; vale && i < s_e.geoObraEnEdicion->numGeoTipo; i++) {
        // Its own stored version is skipped, otherwise confirming an unchanged name would count as
        // a repeat.
        if (i == s_e.numGeoEnEdicion) continue;
        const pantalla_t *o = geo_pantalla_tipo(s_e.geoObraEnEdicion, i);
        if (o != NULL && o->nombre != NULL && n == o->nombre) vale = FALSO;
    }
    if (vale && p != NULL) {
        char *nuevo = cad_duplica(n.c_str());
        cad_libera(p->nombre);
        p->nombre = nuevo;
    } else {
        // A refused name is replaced on screen by the one the type still has.
        pon_nombre();
    }
    actualiza_visibilidad();
}

static void cambia_grupo(BOOL final)
{
    pantalla_t *p = pantalla();
    // Built exactly as llena_grupos built it, so the row chosen in the popup is the index in this
    // list. With 0, 1, 3 on offer, row 2 means group 3.
    const std::vector<uint16_t> grupos = final ? grupos_gpf() : grupos_gpi();
    const int16_t e = pop_GetSeleccion(s_e.dlg, final ? IT_GPF : IT_GPI);
    if (p == NULL || e < 0 || (size_t)e >= grupos.size()) {
        if (e >= 0) pitido();   // past the list: nothing changes
        return;
    }
    const uint16_t g = grupos[(size_t)e];
    if (final && g != p->gpf) {
        ASERTO(g > 0 && g <= s_e.ObraEnEdicion->numGrupos && g > p->gpi && grupo_de_una_planta(g));
        cpant_cambia_gpf(g, p, &s_e.geoEnEdicion->SegBase, s_e.numGeoEnEdicion, s_e.ObraEnEdicion);
    } else if (!final && g != p->gpi) {
        ASERTO(g < s_e.ObraEnEdicion->numGrupos && g < p->gpf && (g == 0 || grupo_de_una_planta(g)));
        cpant_cambia_gpi(g, p, &s_e.geoEnEdicion->SegBase, s_e.numGeoEnEdicion, s_e.ObraEnEdicion);
    }
    // Each end limits the choices of the other, so both popups are filled again after either
    // changes.
    llena_grupos();
    actualiza_visibilidad();
}

/* ---------------------------------------------------------------- the plan view */

// The type's outline at its lowest floor (colour 1) and its top floor
// (colour 2), as the plan draws a type, but with the free points a type
// has while it is drawn; segments without widths as their centre lines.
static void contorno(vplan_salida_t *salida, const geo_t *g, uint16_t planta, BYTE color, double *caja)
{
    // With salida NULL the outline is only measured, with caja NULL only drawn. That keeps the
    // limits and the drawing on the same geometry.
    contPant_t cp;
    ip_contornos(&g->SegBase, planta, 0.0, 0.0, 1.0, 0.0, &cp, CIERTO);
    if (salida != NULL) vplan_pon_color(salida, color);
    for (uint16_t k = 0; k < cp.numero; k++) {
        const contorno_pant_t *c = &cp.contorno[k];
        for (uint16_t v = 0; v < c->numero; v++) {
            // The remainder joins the last vertex to the first and closes the outline: of 4
            // vertices, number 3 links to 0.
            const vertice_pant_cont_t *a = &c->vertice[v], *b = &c->vertice[(v + 1) % c->numero];
            if (salida != NULL) vplan_linea(salida, a->x, a->y, b->x, b->y);
            if (caja != NULL) {
                caja[0] = std::min(caja[0], a->x);
                caja[1] = std::min(caja[1], a->y);
                caja[2] = std::max(caja[2], a->x);
                caja[3] = std::max(caja[3], a->y);
            }
        }
    }
    ip_libera_contPant(&cp);
}

static uint16_t plantas_anchos(const geo_t *g)
{
    // The largest number of floors among the segments. Zero means no segment has thicknesses, and
    // then no outline can be asked for.
    uint16_t n = 0;
    for (uint16_t k = 0; k < g->SegBase.numero; k++) {
        const anchos_t *a = (const anchos_t *)g->SegBase.lista[k].datos;
        if (a != NULL && a->numPlantas > n) n = a->numPlantas;
    }
    return n;
}

static int16_t limites(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Starts inside out, so the first point sets all four sides. If it is still so at the end,
    // nothing was there to measure.
    double caja[4] = {1e30, 1e30, -1e30, -1e30};
    const geo_t *g = s_e.geoEnEdicion;
    if (g != NULL) {
        // The lowest floor is enough, because thicknesses do not grow from one floor to the next
        // above it.
        if (plantas_anchos(g) > 0) contorno(NULL, g, 0, 0, caja);
        for (uint16_t k = 0; k < g->PunBase.numero; k++) {
            double x = 0, y = 0;
            cota_xy_punto(k, &g->PunBase, &x, &y);
            caja[0] = std::min(caja[0], x);
            caja[1] = std::min(caja[1], y);
            caja[2] = std::max(caja[2], x);
            caja[3] = std::max(caja[3], y);
        }
    }
    if (caja[0] > caja[2] || caja[1] > caja[3]) caja[0] = caja[1] = -1.0, caja[2] = caja[3] = 1.0;
    // Keeps the view from having no width or height. A vertical wall with every point at x = 2 is
    // given the range 1.5 to 2.5.
    if (caja[2] - caja[0] < 1.0) caja[0] -= 0.5, caja[2] += 0.5;
    if (caja[3] - caja[1] < 1.0) caja[1] -= 0.5, caja[3] += 0.5;
    *xmin = caja[0];
    *ymin = caja[1];
    *xmax = caja[2];
    *ymax = caja[3];
    return 1;
}

static void dibuja(qdlog dlg, qitem it, void *)
{
    const geo_t *g = s_e.geoEnEdicion;
    s_e.bandaDibujada = FALSO;   // the view drawn anew holds no band
    // cleared first: the outline is drawn in exclusive-or
    d_RellenaRectangulo(dlg->colfondo, it->ritem.left, it->ritem.top, (int16_t)(it->ritem.right - it->ritem.left),
                        (int16_t)(it->ritem.bottom - it->ritem.top));
    vplan_salida_t *salida = vplan_salida_actual();
    if (g != NULL && salida != NULL) {
        // the dimension drawing's two layers, at the numbers the plan gave
        // them, on this channel of the item's own
        if (cdib_capa_cotas() != 0) vplan_define_capa(salida, cdib_capa_cotas(), "COTAS", 1, 7, 0, 0);
        if (cdib_capa_segmentos() != 0) vplan_define_capa(salida, cdib_capa_segmentos(), "COTASEG", 1, 3, 0, 0);
        egeo_dibuja_puntos(&g->PunBase);
        const uint16_t n = plantas_anchos(g);
        if (n > 0) {
            contorno(salida, g, 0, 1, NULL);
            // With a single floor the lowest is also the top one, and its outline is drawn only
            // once.
            if (n > 1) contorno(salida, g, (uint16_t)(n - 1), 2, NULL);
        }
        vplan_pon_color(salida, 1);
        for (uint16_t k = 0; k < g->SegBase.numero; k++) {
            const cota_seg_t *sg = &g->SegBase.lista[k];
            const anchos_t *a = (const anchos_t *)sg->datos;
            if (a != NULL && a->numPlantas > 0) continue;
            double xa = 0, ya = 0, xb = 0, yb = 0;
            xy(sg->origen, &xa, &ya);
            xy(sg->extremo, &xb, &yb);
            vplan_linea(salida, xa, ya, xb, yb);
        }
        if (s_e.primerPunto.ind != USHRT_MAX) {   // the segment's first point, marked
            vplan_pon_color(salida, COLOR_ACTIVO);
            // Measured in pixels and converted, so the cross keeps its size on screen at any
            // scale.
            const double r = esc_PixelsAMetros(3);
            vplan_linea(salida, s_e.xPrimero - r, s_e.yPrimero - r, s_e.xPrimero + r, s_e.yPrimero + r);
            vplan_linea(salida, s_e.xPrimero - r, s_e.yPrimero + r, s_e.xPrimero + r, s_e.yPrimero - r);
        }
    }
    h_DibujaMarco3D(&it->ritem, 1, 2);
}

static void pulsacion(qdlog, qitem, qevt ev, vplan_salida_t *salida, void *, double x, double y)
{
    // Eight pixels in world units at the scale of this event, set before the tool runs because the
    // tool picks points with it.
    s_e.tolerancia = esc_PixelsAMetros(PIXELS_CAPTURA);
    // Entering and leaving are passed as ENTPANT_OTRO even with a button down, so crossing the
    // edge of the view cannot count as a pick.
    const int16_t clase = s_e.accionEvento != ENTPANT_EVENTO ? ENTPANT_OTRO
                          : evt_EsClic(ev)                   ? ENTPANT_SELECCION
                          : evt_EsClicSecundario(ev)         ? ENTPANT_CANCELA
                                                             : ENTPANT_OTRO;
    // The channel is lent to the tool for this one call. Once it is NULL again, quita_banda erases
    // by redrawing the view instead.
    s_e.salidaEvento = salida;
    entpant_evento_vista(s_e.accionEvento, clase, x, y);
    s_e.salidaEvento = NULL;
}

/* ---------------------------------------------------------------- the dialog */

static int16_t item_dlg(qdlog, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id >= ENTPANT_TRAMO && id <= ENTPANT_ORIGEN) elige_herramienta(id);
    else if (id >= ENTPANT_ANTERIOR && id <= ENTPANT_BORRA_TIPO) orden(id);
    else if (id == IT_NOMBRE) cambia_nombre(it);
    else if (id == IT_GPI) cambia_grupo(FALSO);
    else if (id == IT_GPF) cambia_grupo(CIERTO);
    return 1;
}

// An action of the view handed to the current tool on the view's scale.
static void a_la_vista(qdlog d, qitem v, qevt e, int16_t accion)
{
    // The control's callback has no parameter for the action, so it travels in s_e and is put back
    // to ENTPANT_EVENTO afterwards.
    s_e.accionEvento = accion;
    ctl_PulsaUserItemEscala(d, v, e);
    s_e.accionEvento = ENTPANT_EVENTO;
}

// The dialog's events: the pointer watched against the plan view, the
// tool told once when it leaves and once when it comes in; a move or a
// press of either button inside goes to the current tool at its world
// position (the view's own item callback passes nothing on, so that no
// press is taken twice).
static int16_t evento(qdlog d, qevt e)
{
    // An observer that returns 0 keeps the event from the tools.
    if (s_observador != NULL && s_observador(d, e) == 0) return 0;
    if (e == NULL || e->tipo != _EVT_MOUSE) return 1;
    qitem v = dlg_GetItem(d, IT_PLANTA);
    // The position packs x in the low 16 bits and y in the high ones: 0x00640032 is x 50, y 100.
    const int16_t x = (int16_t)(e->posicion & 0xFFFF), y = (int16_t)(e->posicion >> 16);
    const BOOL dentro = x >= v->ritem.left && x <= v->ritem.right && y >= v->ritem.top && y <= v->ritem.bottom;
    if (!dentro) {
        if (s_e.dentro) {
            s_e.dentro = FALSO;
            a_la_vista(d, v, e, ENTPANT_SALE);
        }
        return 1;
    }
    if (!s_e.dentro) {
        s_e.dentro = CIERTO;
        // The event that brings the pointer in is sent twice, first as the entry and then as an
        // ordinary event, so a press that arrives with it still counts.
        a_la_vista(d, v, e, ENTPANT_ENTRA);
    }
    a_la_vista(d, v, e, ENTPANT_EVENTO);
    return e->boton == '1' || e->boton == '2' ? 0 : 1;
}

static int16_t vista_sin_pulsacion(qdlog, qitem, qevt) { return 1; }

// Cancel: the placed walls of a stored type whose groups the editor
// changed go back to the stored range, and to their base kinds.
static void deshace_grupos(void)
{
    geoObra_t *g = s_e.geoObraEnEdicion;
    const pantalla_t *p = pantalla();
    // A type not yet stored has no placed walls to put back.
    if (p == NULL || s_e.numGeoEnEdicion >= g->numGeoTipo) return;
    const pantalla_t *q = geo_pantalla_tipo(g, s_e.numGeoEnEdicion);
    if (q == NULL || (q->gpi == p->gpi && q->gpf == p->gpf)) return;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) {
        geoUsada_t *u = &g->geoUsada[i];
        if (u->geoTipo != s_e.numGeoEnEdicion) continue;
        if (u->pantUsada.punto < s_e.ObraEnEdicion->puntos->PunBase.numero)
            cota_cambia_rango(u->pantUsada.punto, p->gpi, p->gpf, q->gpi, q->gpf, s_e.ObraEnEdicion->puntos);
        // The kind remembered when the copy was taken comes first; without one it follows the
        // stored initial group, 'C' from the foundation and 'A' above it.
        if (i < s_e.bases.size()) u->pantUsada.cimentacion_o_apeo = s_e.bases[i];
        else u->pantUsada.cimentacion_o_apeo = q->gpi != 0 ? 'A' : 'C';
    }
}

static int16_t fin(qdlog, int16_t resultado)
{
    // With a point or a move pending, the first attempt to close gives that up and beeps; the
    // dialog closes on the next one. This holds for accept and cancel alike.
    if (!termina_herramienta()) {
        pitido();
        return 0;
    }
    if (resultado == 1) {
        if (!valida(CIERTO)) return 0;
        guarda();
        libera_copia();
        s_e.numGeoEnEdicion = USHRT_MAX;
        return 1;
    }
    if (resultado == 0) {
        // Needs the working copy's groups to know the range the walls are on now, so it must run
        // before the copy is freed.
        deshace_grupos();
        libera_copia();
        s_e.numGeoEnEdicion = USHRT_MAX;
        return 1;
    }
    ASERTO_TEXTO(FALSO, "resultado del dialogo");
    return 0;
}

int16_t entpant_edita_tipos(obra_t *obra, uint16_t geoTipo)
{
    ASERTO_PUNTERO(obra);
    // The editor keeps its state in s_e, so a second call while a working copy exists is turned
    // away.
    if (obra == NULL || obra->pantallas == NULL || s_e.geoEnEdicion != NULL) return 0;
    s_e.ObraEnEdicion = obra;
    s_e.geoObraEnEdicion = obra->pantallas;
    if (s_e.geoObraEnEdicion->numGeoTipo > 0) {
        ASERTO_TEXTO(geoTipo < s_e.geoObraEnEdicion->numGeoTipo, "geoTipo < geoObraEnEdicion->numGeoTipo");
        if (geoTipo >= s_e.geoObraEnEdicion->numGeoTipo) geoTipo = 0;
        copia_de(geoTipo);
    } else {
        ASERTO_TEXTO(geoTipo == USHRT_MAX, "geoTipo == USHRT_MAX");
        copia_nueva();
    }
    // The state outlives the dialog, so whatever the last edit left behind is reset before the
    // first item is filled.
    s_e.opcionActual = -1;
    s_e.primerPunto = cota_punto_nulo();
    s_e.primerPuntoCreado = FALSO;
    s_e.bandaDibujada = FALSO;
    s_e.dentro = FALSO;
    s_e.salidaEvento = NULL;
    s_e.accionEvento = ENTPANT_EVENTO;
    s_e.tolerancia = 0.05;
    const int16_t idioma = Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
    qdlog d = res_LeeDialogo(ENTPANT_RECURSOS, ENTPANT_DIALOGO, idioma);
    ASERTO_TEXTO(d != NULL, "dialogo != NULL");
    int16_t r = 0;
    if (d != NULL) {
        s_e.dlg = d;
        // Every item gets the common handler first; the view's own is set afterwards and replaces
        // it, so these steps cannot change places.
        for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dlg);
        ctl_UserItemEscala(d, dlg_GetItem(d, IT_PLANTA), limites, dibuja, pulsacion, NULL, NULL);
        dlg_SetFuncItem(dlg_GetItem(d, IT_PLANTA), vista_sin_pulsacion);   // presses come through evento
        for (int16_t id = 20; id <= 23; id++) h_MarcoUserItem(dlg_GetItem(d, id), H_MARCO_GRABADO, 1);
        for (int16_t id = ENTPANT_TRAMO; id <= ENTPANT_BORRA_TIPO; id++) dlg_GetItem(d, id)->color = COLOR_INACTIVO;
        pon_nombre();
        llena_grupos();
        actualiza_visibilidad();
        dlg_SetFuncDlog(d, evento);
        r = dlg_EjecutaDlogFunc(d, fin);
        dlg_LiberaDlog(d);
        s_e.dlg = NULL;
    }
    libera_copia();   // after a failed load
    s_e.numGeoEnEdicion = USHRT_MAX;
    s_e.opcionActual = -1;
    s_e.bases.clear();
    // Runs after a cancel as well as an accept, and needs obra whole, with every type stored or
    // dropped by now.
    obra_normaliza_cotas_pantallas(obra);
    s_e.ObraEnEdicion = NULL;
    s_e.geoObraEnEdicion = NULL;
    return r == 1 ? 1 : 0;
}
