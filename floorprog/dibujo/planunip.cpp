// planunip.cpp - the content of a floor group written into a drawing.
#include "planunip.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "array.h"
#include "alvplapa.h"
#include "bigpilar.h"
#include "confgce.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "mensajes.h"
#include "micono.h"
#include "opgendib.h"
#include "opsalveo.h"
#include "panyo.h"
#include "pantuni.h"
#include "planfpx.h"
#include "planpil.h"
#include "planta.h"
#include "planuni.h"
#include "plotvars.h"
#include "poligon.h"
#include "primitiv.h"
#include "servplan.h"
#include "textuni.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"
#include "vikpixel.h"

#define MODULO_FUENTE "planunip (DIBUJO)"

lista_t *puLineas = NULL, *puLineas2 = NULL, *puCirculos = NULL, *puTextos = NULL;

// Static storage starts zeroed, so until pu_registra_etiquetas runs every slot is NULL and the
// families that depend on a slot are skipped.
static pu_etiquetas_t s_etiquetas;
// No setter exists: the first joist line of a run is stored origin first, and pu_extremos_vigueta
// is the one place that changes the value.
static BOOL s_origen_primero = CIERTO;   // the joist-end toggle
static BYTE s_ejes_completos = 1;

// The table is copied slot by slot, so the caller's struct may go out of scope afterwards, but the
// functions it points to must stay valid for as long as sheets are drawn.
void pu_registra_etiquetas(const pu_etiquetas_t *etiquetas)
{
    if (etiquetas != NULL) s_etiquetas = *etiquetas;
    else memset(&s_etiquetas, 0, sizeof s_etiquetas);
}

const pu_etiquetas_t *pu_etiquetas(void) { return &s_etiquetas; }
void pu_pon_ejes_completos(BYTE si) { s_ejes_completos = si; }
BOOL pu_origen_primero(void) { return s_origen_primero; }

/* ---------------------------------------------------------------- lists */

static void libera_punto(void *p) { p_libera(static_cast<punto_t *>(p)); }
static void libera_texto(void *t) { ptx_libera(static_cast<ptx_t *>(t)); }

// Takes items off the head until none are left. The list object itself survives and can be
// refilled. With libera NULL the items are merely dropped, which suits lists that do not own them.
static void vacia(lista_t *lista, l_destructor_t libera)
{
    if (lista == NULL) return;
    while (!l_vacia(lista)) {
        void *d = l_extraer_cabeza(lista);
        if (libera != NULL) libera(d);
    }
}

// Creates the list on first use and stores it through the pointer, so callers can pass one of the
// global lists and then read that global directly in the next statement.
static lista_t *crea(lista_t **lista)
{
    if (*lista == NULL) *lista = l_crear();
    return *lista;
}

int pu_dibuja_lista(vplan_salida_t *salida, lista_t *lista, char tipo, BYTE pluma, const char *capa, int,
                    int32_t divEscala, l_destructor_t libera)
{
    if (lista == NULL) return 1;
    ASERTO(capa);
    int r = 1;
    // A zero pen or a missing layer suppresses the writing but not the emptying below. That
    // matters because the lists are shared: items left behind would go out with the next family,
    // on its layer and with its pen.
    if (pluma != 0 && capa != NULL)
        r = fpx_dibuja_lista(salida, lista, tipo, pluma, (int16_t)atoi(capa), (uint16_t)divEscala);
    vacia(lista, libera);
    return r;
}

int pu_lista_de_array(vplan_salida_t *salida, array_t *array, char tipo, BYTE pluma, const char *capa, int no_usado,
                      int32_t divEscala)
{
    if (array == NULL) return 1;
    lista_t *lista = l_crear();
    const uint32_t n = arr_GetNumElementos(array);
    for (uint32_t i = 0; i < n; i++) l_insertar_cola(arr_GetPuntero(array, i), lista);
    arr_Destruir(array);
    int r = pu_dibuja_lista(salida, lista, tipo, pluma, capa, no_usado, divEscala, libera_punto);
    l_destruir(lista);
    return r;
}

// Points and texts need different destructors, so puTextos is handled apart from the three point
// lists. The pointers go back to NULL because crea and the step for joist moments both take NULL
// to mean that nothing has been collected.
void pu_libera_listas(void)
{
    lista_t **puntos[3] = {&puLineas, &puLineas2, &puCirculos};
    for (lista_t **l : puntos) {
        vacia(*l, libera_punto);
        if (*l != NULL) l_destruir(*l);
        *l = NULL;
    }
    vacia(puTextos, libera_texto);
    if (puTextos != NULL) l_destruir(puTextos);
    puTextos = NULL;
}

/* ---------------------------------------------------------------- collectors */

void pu_anyade_par(punto_t *p1, punto_t *p2)
{
    l_insertar_cola(p1, crea(&puLineas));
    l_insertar_cola(p2, puLineas);
}

void pu_anyade_segmento(punto_t *p1, punto_t *p2)
{
    l_insertar_cola(p1, crea(&puLineas2));
    l_insertar_cola(p2, puLineas2);
}

void pu_texto_pendiente(const punto_t *esquina, const char *texto, double alto, double angulo)
{
    if (esquina == NULL || texto == NULL) return;
    // The corner is copied, so the caller keeps its own point. The height is not an argument of
    // ptx_crea and has to be set on the object before the text is queued.
    ptx_t *t = ptx_crea(p_copia(esquina), 0, 0, angulo, texto);
    if (t == NULL) return;
    t->altura = alto;
    l_insertar_cola(t, crea(&puTextos));
}

void pu_anyade_circulo(punto_t *centro, double radio)
{
    l_insertar_cola(centro, crea(&puCirculos));
    l_insertar_cola(p_crea(radio, 0), puCirculos);
}

static void linea_mundo(punto_t *a, punto_t *b) { vikp_linea(a, b); }

void pu_segmento_o_pantalla(const punto_t *p1, const punto_t *p2, BOOL a_lista)
{
    if (p1 == NULL || p2 == NULL || p_igual(p1, p2)) return;
    if (a_lista) pu_anyade_segmento(p_copia(p1), p_copia(p2));
    else d_DibujaEnPantalla(linea_mundo, p1, p2);
}

void pu_circulo_o_pantalla(const punto_t *centro, double radio, BOOL a_lista)
{
    if (centro == NULL) return;
    if (a_lista) pu_anyade_circulo(p_copia(centro), radio);
    else dp_circulo(centro->x, centro->y, radio);
}

// Adapts plain coordinates to the point interface, for drawers such as pilar_metalico that know
// nothing of the lists. The points live on the stack, which is fine because pu_segmento_o_pantalla
// stores copies.
void pu_segmento_cb(double x1, double y1, double x2, double y2)
{
    punto_t p = {x1, y1}, q = {x2, y2};
    pu_segmento_o_pantalla(&p, &q, CIERTO);
}

void pu_circulo_cb(double x, double y, double r)
{
    punto_t c = {x, y};
    pu_circulo_o_pantalla(&c, r, CIERTO);
}

void pu_discontinua(const punto_t *p1, const punto_t *p2, int16_t n, lista_t *lista)
{
    if (n <= 0 || p1 == NULL || p2 == NULL || lista == NULL) return;
    const double dx = p2->x - p1->x, dy = p2->y - p1->y;
    // A dash takes 2u and a gap u, and there is no gap after the last dash, hence 3n - 1 units.
    // For n = 5, u is 1/14 and the dashes run 0 to 2/14, 3/14 to 5/14, and so on up to 12/14 to
    // 14/14. For n = 1 the single dash covers the whole line.
    const double u = 1.0 / (3.0 * n - 1.0);   // fraction of the length
    for (int16_t i = 0; i < n; i++) {
        // The last dash is pinned to 1.0 rather than computed, so rounding cannot leave it short
        // of p2 or beyond it.
        const double t0 = 3.0 * i * u, t1 = i == n - 1 ? 1.0 : t0 + 2.0 * u;
        l_insertar_cola(p_crea(p1->x + dx * t0, p1->y + dy * t0), lista);
        l_insertar_cola(p_crea(p1->x + dx * t1, p1->y + dy * t1), lista);
    }
}

// Two joists in a row give origin, end, end, origin, so neighbouring lines are traced in opposite
// directions. The flip happens only when a line has really been stored; a NULL argument leaves the
// toggle as it was.
void pu_extremos_vigueta(vigueta_t *vt, lista_t *lista)
{
    if (vt == NULL || lista == NULL) return;
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    if (s_origen_primero) {
        l_insertar_cola(p_copia(o), lista);
        l_insertar_cola(p_copia(e), lista);
    } else {
        l_insertar_cola(p_copia(e), lista);
        l_insertar_cola(p_copia(o), lista);
    }
    s_origen_primero = !s_origen_primero;
}

void pu_rayado_arranque(bigpilar_t *bp, int16_t n, int16_t lado)
{
    if (bp == NULL) return;
    // One central line plus a pair for each k gives 2 * (n / 2) + 1 lines: with n = 7, k_max is 3
    // and the hatch has 7 lines.
    const int16_t k_max = n / 2;
    const punto_t *c = bp_centro(bp);
    poligono_t *pg = bp_poligono(bp);
    if (pg == NULL) {
        const double r = bp_radio(bp);
        for (int16_t k = 0; k <= k_max; k++) {
            // Round column: the chords run at 45 degrees, falling to the right. k = 0 is the
            // diameter from (-0.71r, 0.71r) to (0.71r, -0.71r). Each further k turns the ends by
            // 22.5 degrees, giving one chord on either side of it, for k = 1 from (-0.38r, 0.92r)
            // to (0.92r, -0.38r) and its mirror. At k = 4 the chord would shrink to a point, so n
            // should stay below 8.
            const double a = M_PI / 4 + k * M_PI / 8, ca = cos(a), sa = sin(a);
            pu_anyade_par(p_crea(c->x - r * ca, c->y + r * sa), p_crea(c->x + r * sa, c->y - r * ca));
            if (k > 0) pu_anyade_par(p_crea(c->x - r * sa, c->y + r * ca), p_crea(c->x + r * ca, c->y - r * sa));
        }
        return;
    }
    if (pg_caras(pg) < 4) return;
    // side -1: the fourth, first and second vertices; 1: the first three
    const punto_t *A = pg_vertice(lado == 1 ? 1 : 4, pg), *B = pg_vertice(lado == 1 ? 2 : 1, pg),
                  *C = pg_vertice(lado == 1 ? 3 : 2, pg);
    pu_anyade_par(p_copia(A), p_copia(C));
    // The two sides next to B are cut into k_max + 1 parts, so the last line still stops short of
    // the corner. With A (0,0), B (4,0), C (4,4) and k_max = 3, k = 1 gives (1,0)-(4,3) on B's
    // side of the diagonal and (0,1)-(3,4) on the other. The second line takes the opposite sides
    // as parallel and equal, so it fits a rectangle or parallelogram.
    const double m = k_max + 1;
    const punto_t S = {(B->x - A->x) / m, (B->y - A->y) / m}, T = {(C->x - B->x) / m, (C->y - B->y) / m};
    for (int16_t k = 1; k <= k_max; k++) {
        pu_anyade_par(p_crea(A->x + k * S.x, A->y + k * S.y), p_crea(C->x - k * T.x, C->y - k * T.y));
        pu_anyade_par(p_crea(A->x + k * T.x, A->y + k * T.y), p_crea(C->x - k * S.x, C->y - k * S.y));
    }
}

/* ---------------------------------------------------------------- families */

typedef struct hoja_t {
    // What the family steps share for one sheet. It borrows its pointers and frees none of them.
    vplan_salida_t *salida;
    planta_uni_t *planta;
    const BYTE *plumas;
    const defplano_planta_t *plano;
    // NULL for an ordinary plan. The start hatches and the column references are drawn only in
    // that case.
    const replanteo_t *replanteo;
    // When set, the casetones slot draws the waffle panels, and both the waffle axes and the
    // BABACO beams are left out.
    BOOL con_casetones;
    int32_t divEscala;
} hoja_t;

static BYTE P(const hoja_t *h, int i) { return h->plumas[i]; }
// Without the element table there is no layer, and pu_dibuja_lista then empties the list without
// writing it.
static const char *L(int i) { return plvElementos != NULL ? plvElementos[i].capa : NULL; }

// Here fila chooses only the layer; the pen comes separately, so a family can borrow the pen of
// another row, as the level texts do. The type 'T' also selects the destructor, so a list of ptx_t
// must not be sent under another letter.
static int dibuja(const hoja_t *h, lista_t *lista, char tipo, BYTE pluma, int fila)
{
    return pu_dibuja_lista(h->salida, lista, tipo, pluma, L(fila), 0, h->divEscala,
                           tipo == 'T' ? libera_texto : libera_punto);
}

// The progress line of a step: its text of the floor program's text file,
// when the file is open (a run without it shows nothing).
static void progreso(int linea)
{
    if (tu_num_textos() < linea) return;
    const char *t = tu_texto(linea);
    met_info2(t != NULL ? t : "", "");
}

static void ejes_pilares(const hoja_t *h)
{
    lista_t *lista = l_crear();
    lista_t *pilares = pl_pilares(h->planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        if (bp_es_de_pantalla(bp)) continue;
        double dx = 0, dy = 0, c = 1, s = 0;
        if (bp_es_rectangular(bp) || bp_es_metalico(bp)) {
            bp_dimensiones(bp, &dx, &dy);
            const double a = bp_angulo(bp);
            c = cos(a), s = sin(a);
        } else {
            dx = dy = bp_radio(bp);
        }
        const punto_t *o = bp_centro(bp);
        // Each axis is a row of positions along the column's own x or y, taken in pairs as
        // segments and then turned by the column angle. With d = 0.3 and full axes the pairs are
        // 0.51 to 0.50, 0.45 to -0.45, and -0.50 to -0.51. Without them the middle piece splits at
        // the faces into 0.45 to 0.30 and -0.30 to -0.45. The count must stay even.
        for (int eje = 0; eje < 2; eje++) {
            const double d = eje == 0 ? dx : dy;
            double v[8];
            int nv = 0;
            v[nv++] = d + 0.21, v[nv++] = d + 0.2, v[nv++] = d + 0.15;
            if (s_ejes_completos == 0) v[nv++] = d, v[nv++] = -d;
            v[nv++] = -(d + 0.15), v[nv++] = -(d + 0.2), v[nv++] = -(d + 0.21);
            for (int i = 0; i < nv; i++) {
                const double lx = eje == 0 ? v[i] : 0, ly = eje == 0 ? 0 : v[i];
                l_insertar_cola(p_crea(o->x + lx * c - ly * s, o->y + lx * s + ly * c), lista);
            }
        }
        dibuja(h, lista, 'L', P(h, 0), 0);
    }
    l_destruir(lista);
}

static void une(lista_t *destino, lista_t *origen)
{
    while (!l_vacia(origen)) l_insertar_cola(l_extraer_cabeza(origen), destino);
}

static void vigas(const hoja_t *h)
{
    lista_t *vs = pl_vigas(h->planta);
    for (nodo_lista_t *n = l_primero(vs); n != NULL; n = l_siguiente(n, vs)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (vi_tipo(vi) == VPIL_PANTALLA || (vi_tipo(vi) == BABACO && h->con_casetones)) continue;
        lista_t *izq = l_crear(), *der = l_crear();
        dv_dibuja_lados_viga(vi, CIERTO, izq, der, 0, h->planta);
        // Moves the points rather than copying them, so der is left empty. The drawing then
        // empties izq, and both lists can be destroyed without losing points.
        une(izq, der);
        dibuja(h, izq, 'L', P(h, 6), 6);
        l_destruir(izq);
        l_destruir(der);
    }
}

static void lados_poligono(poligono_t *pg)
{
    // Vertices are numbered from 1, and pg_siguiente wraps round at the last one, so the closing
    // side is included.
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++) {
        const punto_t *a = pg_vertice(i, pg), *b = pg_vertice(pg_siguiente(i, pg), pg);
        pu_segmento_o_pantalla(a, b, CIERTO);
    }
}

static void contornos_pilares(const hoja_t *h)
{
    lista_t *pilares = pl_pilares(h->planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        if (bp_es_de_pantalla(bp)) {
            int32_t i = 0;
            pantalla_uni_t *paun = paun_pantalla_de_pilar(bp, h->planta, &i);
            if (paun == NULL || paun_primer_pilar(paun) != bp) continue;   // a wall once, at its first part
            int16_t nc = 0;
            lista_t **cs = paun_contornos(paun, &nc);
            for (int16_t k = 0; cs != NULL && k < nc; k++) {
                // The circular successor closes the outline: points 1, 2, 3 give the segments 1-2,
                // 2-3 and 3-1. The segments hold copies, so the contour lists keep their own
                // points.
                for (nodo_lista_t *m = l_primero(cs[k]); m != NULL; m = l_siguiente(m, cs[k]))
                    pu_segmento_o_pantalla(static_cast<punto_t *>(l_dato(m)),
                                           static_cast<punto_t *>(l_dato(l_siguiente_circular(m, cs[k]))), CIERTO);
            }
        } else if (bp_es_rectangular(bp)) {
            poligono_t *pg = bp_poligono(bp);
            ASERTO(pg != NULL);
            if (pg == NULL) continue;
            lados_poligono(pg);
            // The hatch goes to puLineas and is not written here. pu_dibuja_planta sends the
            // hatches of the columns out together, with row 3, once the outlines are done.
            if (h->replanteo == NULL && bp_dib(bp) == NACE) pu_rayado_arranque(bp, 7, -1);
        }
        dibuja(h, puLineas2, 'L', P(h, 1), 1);
    }
}

static void pilares_metalicos(const hoja_t *h)
{
    if (s_etiquetas.pilar_metalico == NULL) return;
    lista_t *pilares = pl_pilares(h->planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        if (!bp_es_metalico(bp)) continue;
        // The slot hands back its geometry through the two callbacks, which fill puLineas2 and
        // puCirculos. Both are written before the next column.
        s_etiquetas.pilar_metalico(bp, pu_segmento_cb, pu_circulo_cb);
        dibuja(h, puLineas2, 'L', P(h, 1), 1);
        dibuja(h, puCirculos, 'C', P(h, 1), 1);
    }
}

static void pilares_circulares(const hoja_t *h)
{
    lista_t *pilares = pl_pilares(h->planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        if (!bp_es_circ(bp)) continue;
        pu_anyade_circulo(p_copia(bp_centro(bp)), bp_radio(bp));
        dibuja(h, puCirculos, 'C', P(h, 2), 2);
        if (h->replanteo == NULL && bp_dib(bp) == NACE) pu_rayado_arranque(bp, 7, -1);
    }
}

static void lineas_panyo(const hoja_t *h, lista_t *lineas, int fila)
{
    dibuja(h, lineas, 'L', P(h, fila), fila);
}

static void panyos(const hoja_t *h)
{
    const char *t = "#1482#";
    met_info2(t, "");
    lista_t *ps = pl_panyos(h->planta);
    // One list serves every panel in turn, so a branch that fills it must also empty it, or its
    // lines would appear on the next panel's layer.
    lista_t *lineas = l_crear();
    for (nodo_lista_t *n = l_primero(ps); n != NULL; n = l_siguiente(n, ps)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        const int32_t tipo = pa_tipo_panyo(pa);
        lista_t *vts = NULL;
        int fila = -1;
        switch (tipo) {
        case PANYO_HUECO:
            // every line of an opening as a dashed line of 5 dashes
            for (nodo_lista_t *m = l_primero(pa_viguetas(pa)); m != NULL; m = l_siguiente(m, pa_viguetas(pa))) {
                vigueta_t *vt = static_cast<vigueta_t *>(l_dato(m));
                pu_discontinua(vt_punto_origen(vt), vt_punto_extremo(vt), 5, lineas);
            }
            if (P(h, 21)) lineas_panyo(h, lineas, 21);
            else vacia(lineas, libera_punto);
            break;
        case PANYO_UNIDIR:
            // A pen on row 20 replaces the single joist lines by the joist symbol; the two rows
            // are not meant to be set together. Otherwise vts and fila are set here and the joists
            // are drawn after the switch.
            if (P(h, 20)) {
                ASERTO(!h->plumas[EL_VTAS]);
                if (s_etiquetas.simbolo_viguetas != NULL) s_etiquetas.simbolo_viguetas(pa, lineas);
                lineas_panyo(h, lineas, 20);
            } else {
                vts = pa_viguetas(pa);
                fila = EL_VTAS;
            }
            break;
        case PANYO_LOSA:
        case PANYO_LOSA_CIMENTACION:
            // When the plan shows the slab symbol, the hatch is left out, and numeros_losas calls
            // for the panel labels instead.
            if (s_etiquetas.simbolo_losas != NULL && s_etiquetas.simbolo_losas()) break;
            if (s_etiquetas.rayado_losa != NULL && P(h, 19)) s_etiquetas.rayado_losa(pa, lineas);
            lineas_panyo(h, lineas, 19);
            break;
        case PANYO_RETICULAR:
        case PANYO_ABACO:
            if (h->con_casetones) break;
            if (s_etiquetas.ejes_reticular != NULL && P(h, 23)) s_etiquetas.ejes_reticular(pa, lineas);
            lineas_panyo(h, lineas, 23);
            break;
        case PANYO_ALVEOPLACA:
            if (P(h, 95)) {
                alv_panyo_t *alv = pa_datos_alveoplaca(pa);
                if (alv != NULL && alvplapa_num_elementos(alv) > 0 && h->plano != NULL) {
                    vistas_alveoplacas_t pantalla, vistas;
                    // The view settings are built in layers: the defaults, then the configuration
                    // if one exists, then the values the plan yields for this scale. The result
                    // lands in vistas, whose two layer fields also serve as rows of the pen array.
                    confgce_vistas_alveoplacas_defecto(&pantalla);
                    if (confgce_existe()) pantalla = *confgce_vistas_alveoplacas();
                    opsalveo_vistas_plano(h->plano, (double)h->divEscala, &pantalla, &vistas);
                    for (uint8_t *c : {&vistas.capa_datos_placas, &vistas.capa_longitud_biseladas})   // no pen: left out
                        if (*c != 0 && P(h, *c) == 0) *c = 0;
                    // dp_dibuja_alveoplaca is given the channel and writes to it directly, without
                    // passing through dibuja, so the element has to be activated beforehand.
                    fpx_activa_elemento(h->salida, 95, 95, h->plumas);
                    dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, h->salida, (double)h->divEscala, &vistas, 1);
                }
            }
            break;
        default:
            ERROR_INTERNO();
            break;
        }
        if (vts != NULL && P(h, fila)) {
            for (nodo_lista_t *m = l_primero(vts); m != NULL; m = l_siguiente(m, vts)) {
                vigueta_t *vt = static_cast<vigueta_t *>(l_dato(m));
                const char id = vt_id(vt);
                // These lines are passed over before pu_extremos_vigueta is called, so they do not
                // disturb the alternation of the joist ends.
                if (id == '7' || id == ':') continue;
                ASERTO(id != VTLINEAIGUSL && id != VTLINEAIGUIL && id != VTLINEAIGUST && id != VTLINEAIGUIT);
                pu_extremos_vigueta(vt, lineas);
            }
            lineas_panyo(h, lineas, fila);
        }
        // Counterpart of the early break in the waffle case above: a given panel gets either its
        // axes or its domes. The drawer writes straight to the channel, so row 23 is activated
        // first.
        if ((tipo == PANYO_RETICULAR || tipo == PANYO_ABACO) && h->con_casetones && P(h, 23)) {
            met_info2("#1483#", "");
            fpx_activa_elemento(h->salida, 23, 23, h->plumas);
            ASERTO(h->divEscala >= 0);
            if (s_etiquetas.casetones != NULL) s_etiquetas.casetones(h->salida, pa, h->plumas, h->divEscala, h->planta);
        }
    }
    l_destruir(lineas);
}

// The hinge and zigzag marks of one beam of the sheet's floor.
static planta_uni_t *s_planta_marcas = NULL;
// The slot signature has no room for the floor, so por_viga leaves it in s_planta_marcas for the
// duration of its loop. Calling this outside that loop would pass on a NULL floor.
static void articulaciones(viga_t *viga, lista_t *lineas, lista_t *circulos)
{
    dv_dibuja_marcas_articulacion(viga, FALSO, circulos, lineas, s_planta_marcas);
}

static void por_viga(const hoja_t *h, void (*f)(viga_t *, lista_t *, lista_t *), int fila)
{
    if (f == NULL) return;
    s_planta_marcas = h->planta;
    lista_t *vs = pl_vigas(h->planta);
    for (nodo_lista_t *n = l_primero(vs); n != NULL; n = l_siguiente(n, vs)) {
        // The lists are made in the call itself because f receives them as arguments and may
        // append at once. They are written and emptied beam by beam.
        f(static_cast<viga_t *>(l_dato(n)), crea(&puLineas2), crea(&puCirculos));
        dibuja(h, puCirculos, 'C', P(h, fila), fila);
        dibuja(h, puLineas2, 'L', P(h, fila), fila);
    }
    s_planta_marcas = NULL;
}

static void momentos_viguetas(const hoja_t *h)
{
    const sp_servicios_t *sv = sp_servicios();
    if (sv->textos_panyo == NULL) return;
    // Shear texts come with the moment texts; with only the shears asked for
    // they take the shear row's pen and layer.
    const int filaT = P(h, 26) ? 26 : 25;
    lista_t *ps = pl_panyos(h->planta);
    for (nodo_lista_t *n = l_primero(ps); n != NULL; n = l_siguiente(n, ps)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (pa_tipo_panyo(pa) != PANYO_UNIDIR) continue;
        // The service leaves its results in the global drawing lists; the lines below empty each
        // of them before the next panel.
        sv->textos_panyo(pa, h->plumas);
        dibuja(h, puTextos, 'T', P(h, filaT), filaT);
        if (puLineas != NULL) {
            lista_t *trazos = l_crear();
            // Points are read two at a time: k is the second of the pair and m jumps to it, so the
            // loop step lands on the next pair. An odd point at the end is ignored. Each line
            // becomes 3 dashes, covering 0 to 0.25, 0.375 to 0.625 and 0.75 to 1 of its length.
            for (nodo_lista_t *m = l_primero(puLineas); m != NULL; m = l_siguiente(m, puLineas)) {
                nodo_lista_t *k = l_siguiente(m, puLineas);
                if (k == NULL) break;
                pu_discontinua(static_cast<punto_t *>(l_dato(m)), static_cast<punto_t *>(l_dato(k)), 3, trazos);
                m = k;
            }
            vacia(puLineas, libera_punto);
            dibuja(h, trazos, 'L', P(h, 27), 27);
            l_destruir(trazos);
        }
        dibuja(h, puLineas2, 'L', P(h, 27), 27);
        dibuja(h, puCirculos, 'C', P(h, 27), 27);
    }
}

static void textos(const hoja_t *h, int fila) { dibuja(h, puTextos, 'T', P(h, fila), fila); }

static void numeros_losas(const hoja_t *h)
{
    if (s_etiquetas.etiquetas_plano == NULL) return;
    // First pass, for the one-way panels, written with row 13 when the plan asks for it. The
    // second pass below covers the rest.
    if (h->plano != NULL && h->plano->num_y_tram.con) {
        s_etiquetas.etiquetas_plano(h->planta, CIERTO);
        textos(h, 13);
        dibuja(h, puCirculos, 'C', P(h, 13), 13);
    }
    const BOOL simbolo = s_etiquetas.simbolo_losas != NULL && s_etiquetas.simbolo_losas();
    const BOOL numero = s_etiquetas.con_numero != NULL && s_etiquetas.con_numero();
    // The symbol or the number can call for labels even when row 14 has no pen. They then borrow
    // row 13, for both the pen and the layer.
    if (P(h, 14) || simbolo || numero) {
        s_etiquetas.etiquetas_plano(h->planta, FALSO);
        const int fila = P(h, 14) ? 14 : 13;
        textos(h, fila);
        dibuja(h, puCirculos, 'C', P(h, fila), fila);
    }
}

static void ref_apoyos(const hoja_t *h)
{
    if (s_etiquetas.referencias_brochales == NULL) return;
    lista_t *refs = l_crear();
    s_etiquetas.referencias_brochales(h->planta, refs);
    const pu_ref_apoyo_t *anterior = NULL;
    const double alto = m_altRefBrochales;
    const int16_t capa = (int16_t)(L(11) != NULL ? atoi(L(11)) : 0);
    for (nodo_lista_t *n = l_primero(refs); n != NULL; n = l_siguiente(n, refs)) {
        const pu_ref_apoyo_t *r = static_cast<const pu_ref_apoyo_t *>(l_dato(n));
        if (r->texto == NULL) continue;
        // Only neighbouring repeats are dropped. For one element, the texts A, A, B, A are written
        // as A, B, A. References without a text do not interrupt a run, since anterior changes
        // only when something is written. It points into refs, which must therefore outlive the
        // loop.
        if (anterior != NULL && anterior->elemento == r->elemento && strcmp(anterior->texto, r->texto) == 0) continue;
        anterior = r;
        const double largo = (double)strlen(r->texto);
        // Centres the text on the support, taking each character to be as wide as the text is
        // high. Four characters at height 0.2 start 0.4 to the left of the point and 0.1 below it.
        ptx_t *ptx = ptx_crea(p_crea(r->punto.x - largo * alto / 2, r->punto.y - alto / 2), 0, 0, 0.0, r->texto);
        ptx->altura = alto;
        fpx_dibuja_texto(h->salida, ptx, P(h, 11), capa, (uint16_t)h->divEscala);
        ptx_libera(ptx);
    }
    l_liberar(refs);
}

static void vigas_inclinadas(const hoja_t *h)
{
    ASERTO_TEXTO(L(88) != NULL, "capaT");
    if (s_etiquetas.vigas_inclinadas == NULL) return;
    lista_t *lineas = l_crear();
    // One call yields both parts: the lines go out with row 87 and the texts with row 88. With no
    // pen on row 88 the texts are discarded, not kept for a later step.
    s_etiquetas.vigas_inclinadas(h->planta, lineas, crea(&puTextos));
    dibuja(h, lineas, 'L', P(h, 87), 87);
    l_destruir(lineas);
    textos(h, 88);
}

/* ---------------------------------------------------------------- the floor */

// The sheet being drawn, for the label families that read its pens.
static const hoja_t *s_hojaEnCurso = NULL;
// Publishes the sheet while it is being drawn and puts the previous one back when the scope ends,
// whichever return is taken. A drawing started inside another thus hands the outer sheet back.
struct en_curso_t {
    const hoja_t *antes;
    explicit en_curso_t(const hoja_t *h) : antes(s_hojaEnCurso) { s_hojaEnCurso = h; }
    ~en_curso_t() { s_hojaEnCurso = antes; }
};
const BYTE *pu_plumas_en_curso(int32_t *divEscala)
{
    if (divEscala != NULL) *divEscala = s_hojaEnCurso != NULL ? s_hojaEnCurso->divEscala : 1;
    return s_hojaEnCurso != NULL ? s_hojaEnCurso->plumas : NULL;
}

vplan_salida_t *pu_salida_en_curso(void) { return s_hojaEnCurso != NULL ? s_hojaEnCurso->salida : NULL; }

// The steps share the global lists, so their order matters: a step must leave empty what it filled
// before the next one collects. The progress texts follow the same order.
int pu_dibuja_planta(vplan_salida_t *salida, planta_uni_t *planta, const BYTE *plumas, const defplano_planta_t *plano, int16_t e,
                     const replanteo_t *replanteo, BOOL desnivel, BOOL con_casetones, int32_t divEscala)
{
    ASERTO(vdef_plPlano != NULL);
    ASERTO(divEscala > 0);
    if (divEscala <= 0 || planta == NULL || plumas == NULL) return 0;
    const hoja_t hoja = {salida, planta, plumas, plano, replanteo, con_casetones, divEscala};
    const hoja_t *h = &hoja;
    // Declared after hoja so that it is destroyed first, and the published pointer does not
    // outlive the struct it refers to.
    const en_curso_t enCurso(h);
    const pu_etiquetas_t *et = &s_etiquetas;
    // 1, 2: column axes and beams
    if (P(h, 0)) progreso(139), ejes_pilares(h);
    if (P(h, 6)) progreso(140), vigas(h);
    // 3 - 7: columns, the start hatches gathered in puLineas
    progreso(141);
    crea(&puLineas);
    if (P(h, 1)) contornos_pilares(h), pilares_metalicos(h);
    if (P(h, 2)) pilares_circulares(h);
    if (P(h, 3)) dibuja(h, puLineas, 'L', P(h, 3), 3);
    vacia(puLineas, libera_punto);
    l_destruir(puLineas);
    // Back to NULL, not just empty: momentos_viguetas tests this pointer to see whether the
    // service has collected any reference lines.
    puLineas = NULL;
    // 8: panels
    panyos(h);
    // 9: beam interiors
    if (P(h, 6) && (P(h, 7) || P(h, 8))) {
        progreso(143);
        // The wing drawer is not passed these lists, and they are written with row 8 after each
        // beam. Anything left from an earlier step would go out among the beam interiors.
        ASERTO_TEXTO(puLineas2 == NULL || l_vacia(puLineas2), "l_vacia(puLineas2)");
        ASERTO_TEXTO(puCirculos == NULL || l_vacia(puCirculos), "l_vacia(puCirculos)");
        lista_t *vs = pl_vigas(h->planta);
        for (nodo_lista_t *n = l_primero(vs); n != NULL; n = l_siguiente(n, vs)) {
            crea(&puLineas2), crea(&puCirculos);
            dv_dibuja_alas_viga_plano(static_cast<viga_t *>(l_dato(n)), h->planta, h->salida, P(h, 8), P(h, 7), L(8),
                                      L(7), h->divEscala);
            dibuja(h, puCirculos, 'C', P(h, 8), 8);
            dibuja(h, puLineas2, 'L', P(h, 8), 8);
        }
    }
    // 10: beam labels and span names
    if (P(h, 6) && P(h, 9)) {
        progreso(144);
        // An ordinary plan always has the beam labels; with a replanteo, its dim_vigas decides.
        // The value is also passed to nombres_tramos, which can thus tell whether the labels were
        // called for.
        const BOOL rotulos = replanteo == NULL || replanteo->dim_vigas;
        if (rotulos && et->rotulos_vigas != NULL) {
            et->rotulos_vigas(planta, CIERTO);
            textos(h, 9);
        }
        if ((replanteo != NULL && replanteo->numeracion_vigas) || (replanteo == NULL && P(h, 9))) {
            fpx_activa_elemento(salida, 9, 9, plumas);
            // A numero of UINT16_MAX is passed as 0, the same value an ordinary plan gives; the
            // es_replanteo argument tells the two apart.
            if (et->nombres_tramos != NULL)
                et->nombres_tramos(planta, replanteo != NULL && replanteo->numero != UINT16_MAX ? replanteo->numero : 0, rotulos,
                                   replanteo != NULL, divEscala);
            textos(h, 9);
        }
    }
    // 11: joist moments and shears
    if (P(h, EL_VTAS) && (P(h, 26) || P(h, 25))) progreso(145), momentos_viguetas(h);
    // 12: column references and labels
    if (P(h, 4) && replanteo == NULL) {
        // The slot places the label points, so it has to run before the column names are drawn
        // below.
        if (et->referencias_pilares != NULL) et->referencias_pilares(planta), textos(h, 4);
        pu_dibuja_nombres_pilares(salida, pl_pilares(planta), plumas, 0, 0, FALSO, divEscala);
    }
    // 13: joist lengths
    if (P(h, EL_VTAS) && P(h, 28) && et->textos_viguetas != NULL) {
        progreso(146);
        et->textos_viguetas(planta);
        textos(h, 28);
    }
    // 14: slab numbers and depths
    numeros_losas(h);
    // 15: levels
    if (P(h, 15) && et->cotas != NULL) {
        // The mode is 0 whenever desnivel is set, 2 for a replanteo that is not por_grupo, and 1
        // otherwise, which includes every plan without a replanteo.
        et->cotas(planta, desnivel ? 0 : (replanteo != NULL && !replanteo->por_grupo) ? 2 : 1);
        // The level texts take the pen of row 16 but stay on the layer of row 15, together with
        // their lines and circles. Row 15 decides whether the step runs at all.
        dibuja(h, puTextos, 'T', P(h, 16), 15);
        dibuja(h, puLineas2, 'L', P(h, 15), 15);
        dibuja(h, puCirculos, 'C', P(h, 15), 15);
    }
    // 16: floor sections
    if (P(h, 89) && et->secciones != NULL) {
        et->secciones(planta, divEscala);
        dibuja(h, puLineas2, 'L', P(h, 89), 89);
        textos(h, 89);
    }
    // 17: trimmer references
    if (P(h, 11)) progreso(147), ref_apoyos(h);
    // 18: solid strips
    if (P(h, EL_VTAS) && P(h, 29) && et->lineas_macizado != NULL) {
        progreso(148);
        lista_t *ps = pl_panyos(planta);
        lista_t *lineas = l_crear();
        for (nodo_lista_t *n = l_primero(ps); n != NULL; n = l_siguiente(n, ps)) {
            panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
            if (pa_tipo_panyo(pa) != PANYO_UNIDIR) continue;
            et->lineas_macizado(pa, lineas);
            dibuja(h, lineas, 'L', P(h, 29), 29);
        }
        l_destruir(lineas);
    }
    // 19: inclined beams
    if (P(h, 87)) progreso(149), vigas_inclinadas(h);
    // 20: hinges
    if (P(h, 10)) progreso(151), por_viga(h, et->articulaciones != NULL ? et->articulaciones : articulaciones, 10);
    // 21: alignment labels
    if (P(h, 12) && et->rotulos_alineaciones != NULL) {
        et->rotulos_alineaciones(planta);
        textos(h, 12);
    }
    // 22, 23: slab reinforcement and floor reinforcements
    const sp_servicios_t *sv = sp_servicios();
    // A pen on any one of these rows is enough to start the slab reinforcement. The service
    // receives the whole pen array.
    static const int filas_armado[] = {39, 45, 51, 57, 36, 35, 38, 37, 17};
    BOOL armado = FALSO;
    for (int f : filas_armado) armado = armado || P(h, f) != 0;
    if (armado) {
        progreso(187);
        if (sv->dibuja_armados != NULL) sv->dibuja_armados(salida, planta, plumas, plano, e, divEscala);
    }
    // Called whatever the reinforcement pens are, unlike the step above; the pen array goes with
    // the call.
    if (sv->dibuja_refuerzos != NULL) sv->dibuja_refuerzos(planta, plumas, plano, divEscala);
    met_fin_mensaje();
    pu_libera_listas();
    return 1;
}
