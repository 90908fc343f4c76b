// vis3d.cpp - the 3D view of the calculated building (see vis3d.h).
#include "vis3d.h"

#define MODULO_FUENTE "vis3d (VISTA3D)"

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "defmath.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "elemento.h"
#include "escalas.h"
#include "getelem.h"
#include "lin_elem.h"
#include "mui.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"
#include "velkmsg.h"
#include "vis3d_dxf.h"
#include "vis3d_raton.h"
#include "vis3d_seleccion.h"
#include "vis3d_ocultacion.h"
#include "vol_proy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// These three stay NULL until vis3d_registra_obra is called. Without s_ruta_obra,
// vis3d_modelo_es_de_obra answers FALSO and vis3d_ejecuta stops at its first message.
static vis3d_ruta_obra_t s_ruta_obra = NULL;
static fr_lee_sismo_t s_lee_sismo = NULL;
static fr_destruye_sismo_t s_destruye_sismo = NULL;
// Record of the dialog being run, set only inside ejecuta_dialogo. The drawing and limits
// callbacks receive just a mui_t, so this is how they reach the record, and why only one view can
// run at a time.
static dlgvis3d_t *s_activo = NULL;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

// Optional hook that vis3d_hay_que_parar calls at each check, after the pending messages and
// before the flags are read, so what it changes there counts in the same check.
static void (*s_en_parada)(dlgvis3d_t *) = NULL;
// Tells whether the session being replayed still has events for the given dialog. With none
// registered, a test run takes the session as finished.
static int (*s_sigue_sesion)(int16_t) = NULL;
void vis3d_registra_sesion(int (*siguiente_es_de_dialogo)(int16_t)) { s_sigue_sesion = siguiente_es_de_dialogo; }
BOOL vis3d_sesion_sigue_en(int16_t dialogo) { return (BOOL)(s_sigue_sesion != NULL && s_sigue_sesion(dialogo)); }
void vis3d_pon_en_parada(void (*func)(dlgvis3d_t *)) { s_en_parada = func; }
void vis3d_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }   // the record of the running dialog (its plan views' callbacks)

dlgvis3d_t *vis3d_activo(void) { return s_activo; }

void vis3d_registra_obra(vis3d_ruta_obra_t ruta_obra, fr_lee_sismo_t lee, fr_destruye_sismo_t destruye)
{
    s_ruta_obra = ruta_obra;
    s_lee_sismo = lee;
    s_destruye_sismo = destruye;
}

static BOOL en_prueba(void) { return std::getenv("VELKTEST") != NULL; }

// ---------------------------------------------------------------- opening checks

BOOL vis3d_modelo_es_de_obra(void)
{
    // Both paths are owned here and released with cad_libera. A NULL on either side counts as a
    // different work, so nothing is opened on a doubtful match.
    char *esperado = s_ruta_obra != NULL ? s_ruta_obra() : NULL;
    BOOL igual = FALSO;
    if (esperado != NULL) {
        char *calculado = fr_path_esfuerzos_prv(s_lee_sismo, s_destruye_sismo);
        igual = (BOOL)(calculado != NULL && std::strcmp(calculado, esperado) == 0);
        if (calculado != NULL) cad_libera(calculado);
        cad_libera(esperado);
    }
    return igual;
}

// Returns the first of the element files that can't be opened for reading, or NULL when all four
// open. The pointer is an entry of the constant table, so the caller must not free it.
const char *vis3d_fichero_que_falta(void)
{
    static const char *const ficheros[] = {ELEM_FICH_NELEM, ELEM_FICH_POS, ELEM_FICH_LIM, ELEM_FICH_DAT};
    for (const char *ruta : ficheros) {
        FILE *f = lc_fopen_sin_control(ruta, "rb");
        if (f == NULL) return ruta;
        std::fclose(f);
    }
    return NULL;
}

// The array holds the three minima and then the three maxima, so axis i pairs with i + 3. Both
// checks run over all the axes before anything is written: on FALSO the caller's values are
// untouched. A flat axis is opened by one unit each way, so a model with z from 3 to 3 gets 2 to
// 4.
BOOL vis3d_corrige_limites(double limites[6])
{
    for (int i = 0; i < 6; i++)
        if (!std::isfinite(limites[i])) return FALSO;
    for (int i = 0; i < 3; i++)
        if (limites[i] > limites[i + 3] && !SON_IGUALES(limites[i], limites[i + 3])) return FALSO;
    for (int i = 0; i < 3; i++)
        if (SON_IGUALES(limites[i], limites[i + 3])) {
            limites[i] -= 1.0;
            limites[i + 3] += 1.0;
        }
    return CIERTO;
}

double vis3d_angulo_barra(int32_t posicion)
{
    // Positions outside the bar are clamped to its ends, 0 and VIS3D_RANGO_BARRAS - 1, before the
    // conversion to radians.
    if (posicion < 0) posicion = 0;
    if (posicion > VIS3D_RANGO_BARRAS - 1) posicion = VIS3D_RANGO_BARRAS - 1;
    return posicion * VIS3D_RADIANES_POR_POSICION;
}

BOOL vis3d_gira(dlgvis3d_t *d, int32_t posicion_x, int32_t posicion_z)
{
    const double ax = vis3d_angulo_barra(posicion_x), az = vis3d_angulo_barra(posicion_z);
    // Both rotations are set before either result is tested; joining the calls with || would skip
    // the second axis whenever the first had changed.
    const int16_t cx = d->vista.pon_giro_x(std::sin(ax), std::cos(ax));
    const int16_t cz = d->vista.pon_giro_z(std::sin(az), std::cos(az));
    d->giro_cambiado = (int16_t)(cx != 0 || cz != 0);
    // The prepared volumes are projections under the old rotation, so a change makes them stale.
    // An unchanged position keeps them, and the return value lets the caller skip the redraw.
    if (d->giro_cambiado) d->ocultacion_calculada = 0;
    return (BOOL)d->giro_cambiado;
}

// ---------------------------------------------------------------- the record

static void pon_caja_seleccion(dlgvis3d_t *d)
{
    for (int i = 0; i < 3; i++) {
        // The selection box goes 5 % of the extent beyond the model on each side: an axis from 0
        // to 10 gives -0.5 to 10.5.
        const double m = 0.05 * (d->max_modelo[i] - d->min_modelo[i]);
        d->max_rect[i] = d->max_modelo[i] + m;
        d->min_rect[i] = d->min_modelo[i] - m;
    }
}

// Builds the record with its arrays sized for every element, so a pass can store its selection
// without growing them. The result belongs to the caller, who gives it back to vis3d_destruye;
// with zero elements it is NULL.
dlgvis3d_t *vis3d_crea(uint32_t num_elementos, const double min[3], const double max[3], int16_t exportar_en_prueba)
{
    if (num_elementos == 0) {
        ASERTO_TEXTO(num_elementos > 0, "num_de_elem > 0");
        return NULL;
    }
    dlgvis3d_t *d = new dlgvis3d_t;
    d->num_de_elementos = num_elementos;
    d->seleccionados.assign(num_elementos, 0);
    d->array_de_zonas.assign(num_elementos, 0);
    d->cache.assign(num_elementos, NULL);
    d->colores.assign(num_elementos, 0);
    d->exportar_en_prueba = exportar_en_prueba;
    d->distancia_minima = DBL_MAX;
    for (int i = 0; i < 3; i++) {
        d->min_modelo[i] = min[i];
        d->max_modelo[i] = max[i];
    }
    pon_caja_seleccion(d);
    // the node markers of the first pass: 5 % of the model's smaller plan extent
    d->tam_simbolo = 0.05 * std::fmin(max[0] - min[0], max[1] - min[1]);
    d->proyectados = new VolProyArray();
    return d;
}

// Frees the cached segments and the projected volumes along with the record, then clears the
// caller's pointer, so a second call returns at once.
void vis3d_destruye(dlgvis3d_t **d)
{
    if (d == NULL || *d == NULL) return;
    for (LinElem *l : (*d)->cache) delete l;
    delete (*d)->proyectados;
    delete *d;
    *d = NULL;
}

// ---------------------------------------------------------------- windows

// The least and greatest of a window, with a degenerate axis widened.
static void ordena_ventana(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (*xmin > *xmax) std::swap(*xmin, *xmax);
    if (*ymin > *ymax) std::swap(*ymin, *ymax);
    const BOOL planox = SON_IGUALES(*xmin, *xmax), planoy = SON_IGUALES(*ymin, *ymax);
    const double ext = std::fmax(*xmax - *xmin, *ymax - *ymin);
    // An axis with no extent is widened in proportion to the other one: with x flat and y from 0
    // to 40, ext is 40 and dx is 1, which makes x 2 units wide. When both are flat there is
    // nothing to measure by, and 0.5 is used.
    const double dx = planox && planoy ? 0.5 : 0.025 * ext;
    if (planox) {
        *xmin -= dx;
        *xmax += dx;
    }
    if (planoy) {
        *ymin -= dx;
        *ymax += dx;
    }
}

// Projects a point as if the model were not rotated. The previous state of the rotation is kept in
// anterior and put back, since the main view shares the same vista.
static void proyecta_sin_giro(dlgvis3d_t *d, const double p[3], double *px, double *py)
{
    int16_t anterior = 0;
    d->vista.activa_giro(0, &anterior);
    d->vista.transforma(p[0], p[1], p[2], px, py, NULL, NULL, NULL, 0);
    d->vista.activa_giro(anterior, NULL);
}

void vis3d_limites_proyeccion(dlgvis3d_t *d, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // The minimum corner of the box may land to the right of or above the maximum one once
    // projected, so the window is sorted after projecting and not before.
    double x1, y1, x2, y2;
    proyecta_sin_giro(d, d->min_rect, &x1, &y1);
    proyecta_sin_giro(d, d->max_rect, &x2, &y2);
    *xmin = std::fmin(x1, x2);
    *xmax = std::fmax(x1, x2);
    *ymin = std::fmin(y1, y2);
    *ymax = std::fmax(y1, y2);
    ordena_ventana(xmin, ymin, xmax, ymax);
    // The zones are divided again only when no pass is halfway through, which is what
    // siguiente_elemento at 0 tells.
    if (d->siguiente_elemento == 0) d->zonas.divide(*xmin, *xmax, *ymin, *ymax);
}

// Fills the five windows: 0 for the main view and 1 for the overview, both by projection, and 2 to
// 4 straight from the model's limits. The main one uses the enlarged selection box, the rest the
// model itself.
void vis3d_ventanas(dlgvis3d_t *d)
{
    vis3d_limites_proyeccion(d, &d->ventana_xmin[0], &d->ventana_ymin[0], &d->ventana_xmax[0], &d->ventana_ymax[0]);
    proyecta_sin_giro(d, d->min_modelo, &d->ventana_xmin[1], &d->ventana_ymin[1]);
    proyecta_sin_giro(d, d->max_modelo, &d->ventana_xmax[1], &d->ventana_ymax[1]);
    // Model axes shown across and up in views 2, 3 and 4: x-z, y-z and x-y. The same table is
    // repeated in dibuja_vista, and the two must agree or the lines would not match their window.
    static const int ejes[3][2] = {{0, 2}, {1, 2}, {0, 1}};
    for (int v = 2; v < 5; v++) {
        d->ventana_xmin[v] = d->min_modelo[ejes[v - 2][0]];
        d->ventana_ymin[v] = d->min_modelo[ejes[v - 2][1]];
        d->ventana_xmax[v] = d->max_modelo[ejes[v - 2][0]];
        d->ventana_ymax[v] = d->max_modelo[ejes[v - 2][1]];
    }
    // Starts at 1 because vis3d_limites_proyeccion has already sorted window 0.
    for (int v = 1; v < 5; v++) ordena_ventana(&d->ventana_xmin[v], &d->ventana_ymin[v], &d->ventana_xmax[v], &d->ventana_ymax[v]);
}

// ---------------------------------------------------------------- the pass

static BOOL lee_segmentos(dlgvis3d_t *d, uint32_t i, LinElem *lin, uint8_t *color)
{
    // The centre is not asked for; these variables only fill the parameters. What matters are the
    // line mode and the marker size, because the segments read depend on both.
    int16_t mirar_centro = 0;
    double cx = 0, cy = 0, cz = 0;
    return getelem_geometria(i, lin, 0, &mirar_centro, &cx, &cy, &cz, color, (int)d->modo_de_lineas, NULL, 0, NULL,
                             d->tam_simbolo);
}

// Widens min and max to take in both ends of each line. The caller starts them at DBL_MAX and
// -DBL_MAX, so the first point read sets them.
static void crece_extension(double min[3], double max[3], const LinElem &lin)
{
    for (uint32_t s = 0; s < lin.num_lineas(); s++) {
        double p[2][3];
        lin.origen(s, &p[0][0], &p[0][1], &p[0][2]);
        lin.final(s, &p[1][0], &p[1][1], &p[1][2]);
        for (auto &q : p)
            for (int k = 0; k < 3; k++) {
                min[k] = std::fmin(min[k], q[k]);
                max[k] = std::fmax(max[k], q[k]);
            }
    }
}

// Estimated memory of one cached element: two ends of three coordinates for each line. Ten lines
// count as 60 doubles plus the object itself.
static size_t bytes_de(const LinElem &lin) { return sizeof(LinElem) + 2u * 3u * sizeof(double) * lin.num_lineas(); }

// Gives the segments of element i, from the cache or read on the spot. When *propia comes back
// set, the caller must delete it; when it is NULL, the result belongs to the cache and must not be
// deleted. Returns NULL for an index out of range, a failed read or an element without lines. It
// never adds to the cache: only vis3d_paso does.
const LinElem *vis3d_segmentos(dlgvis3d_t *d, uint32_t i, LinElem **propia, uint8_t *color)
{
    *propia = NULL;
    if (i >= d->num_de_elementos) return NULL;
    if (d->cache[i] != NULL) {
        *color = d->colores[i];
        return d->cache[i];
    }
    LinElem *lin = new LinElem;
    if (!lee_segmentos(d, i, lin, color) || lin->num_lineas() == 0) {
        delete lin;
        return NULL;
    }
    *propia = lin;
    return lin;
}

// Only sets the state for a pass; the reading is done by later calls of vis3d_paso. Calling it
// again before the first step has no further effect, and calling it halfway starts over from
// element 0.
static void empieza_pasada(dlgvis3d_t *d)
{
    // The highlight names a position of the selection, which the pass fills
    // again: it goes (the views are cleared by the pass).
    d->linea_seleccionada = -1;
    d->dibujando = 1;
    d->primera_pasada = 1;
    d->siguiente_elemento = 0;
    d->num_de_seleccionados = 0;
    d->ilegibles = 0;
    // no mode changes while the pass reads and draws
    if (d->dialogo != NULL) dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_POPUP), FALSO);
    // An inverted extent, so that the first selected element replaces both ends.
    for (int k = 0; k < 3; k++) {
        d->min_seleccion[k] = DBL_MAX;
        d->max_seleccion[k] = -DBL_MAX;
    }
}

// Reads one batch and returns CIERTO only on the step that ends the pass. With batches of 100 and
// 250 elements, three calls would cover 0 to 99, 100 to 199 and 200 to 249. Working in batches
// lets the dialog loop turn between them.
BOOL vis3d_paso(dlgvis3d_t *d)
{
    if (d->siguiente_elemento == 0 && d->num_de_seleccionados == 0 && !d->dibujando) empieza_pasada(d);
    // The sum is made in 64 bits so it can't wrap before being cut to the number of elements.
    const uint32_t fin = std::min<uint64_t>((uint64_t)d->siguiente_elemento + VIS3D_PASO_ELEMENTOS,
                                            d->num_de_elementos);
    for (uint32_t i = d->siguiente_elemento; i < fin; i++) {
        LinElem *lin = d->cache[i];
        BOOL bien = CIERTO;
        if (lin == NULL) {
            lin = new LinElem;
            uint8_t color = 0;
            bien = lee_segmentos(d, i, lin, &color);
            // Segments are kept while they fit under VIS3D_CACHE_MAXIMA. One that doesn't fit
            // still serves this step, and vis3d_segmentos reads it again at each drawing.
            if (bien && lin->num_lineas() > 0 && d->bytes_cache + bytes_de(*lin) <= VIS3D_CACHE_MAXIMA) {
                d->cache[i] = lin;
                d->colores[i] = color;
                d->bytes_cache += bytes_de(*lin);
            }
        }
        // An element that reads well but has no lines is neither counted as unreadable nor
        // selected.
        if (!bien) d->ilegibles++;
        else if (lin->num_lineas() > 0 && (d->limites_de_elementos || vis3d_elemento_en_caja(d, *lin))) {
            // Elements are visited in order, so the selection is always ascending; dibuja_vista
            // relies on that to walk it alongside the whole model. While limites_de_elementos is
            // set the box is not consulted, because there are no usable limits yet.
            d->seleccionados[d->num_de_seleccionados++] = i;
            crece_extension(d->min_seleccion, d->max_seleccion, *lin);
        }
        // Deletes what did not go into the cache: a failed read, an element without lines or one
        // over the memory limit.
        if (lin != d->cache[i]) delete lin;
    }
    ASERTO_TEXTO(d->num_de_seleccionados <= d->num_de_elementos,
                 "dlgvis3d->num_de_seleccionados <= dlgvis3d->num_de_elementos");
    d->siguiente_elemento = fin;
    if (fin < d->num_de_elementos) return FALSO;
    // the pass has ended
    d->siguiente_elemento = 0;
    d->dibujando = 0;
    if (d->dialogo != NULL) dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_POPUP), CIERTO);
    if (d->num_de_seleccionados > 0) {
        // The model's limits could not be used when the view was opened, so the extent just
        // measured takes their place. The flag is cleared so that later passes select by the box.
        if (d->limites_de_elementos) {
            for (int k = 0; k < 3; k++) {
                d->min_modelo[k] = d->min_seleccion[k];
                d->max_modelo[k] = d->max_seleccion[k];
            }
            pon_caja_seleccion(d);
            d->limites_de_elementos = 0;
        }
        d->vista.centro_x = 0.5 * (d->min_seleccion[0] + d->max_seleccion[0]);
        d->vista.centro_y = 0.5 * (d->min_seleccion[1] + d->max_seleccion[1]);
        d->vista.centro_z = 0.5 * (d->min_seleccion[2] + d->max_seleccion[2]);
        // With a selection of 20 by 12 in plan the markers measure 0.6. The size applies to
        // segments read from now on; those in the cache keep the one they were read with.
        d->tam_simbolo =
            0.05 * std::fmin(d->max_seleccion[0] - d->min_seleccion[0], d->max_seleccion[1] - d->min_seleccion[1]);
    } else {
        // nothing selected: the box's centre, and markers for its size
        d->vista.centro_x = 0.5 * (d->min_rect[0] + d->max_rect[0]);
        d->vista.centro_y = 0.5 * (d->min_rect[1] + d->max_rect[1]);
        d->vista.centro_z = 0.5 * (d->min_rect[2] + d->max_rect[2]);
        d->tam_simbolo = 0.05 * std::fmin(d->max_rect[0] - d->min_rect[0], d->max_rect[1] - d->min_rect[1]);
    }
    // Must come after siguiente_elemento has gone back to 0 and the limits are final: otherwise
    // the zones would not be divided, or the windows would be those of the old box.
    vis3d_ventanas(d);
    return CIERTO;
}

// ---------------------------------------------------------------- drawing

static int indice_vista(dlgvis3d_t *d, const mui_t *ui)
{
    // An unknown view gives -1, which both callbacks test before using the index.
    for (int v = 0; v < 5; v++)
        if (d->vistas_mui[v] == ui) return v;
    return -1;
}

// Draws whichever of the five views the mui_t belongs to. It paints nothing during a pass or a
// hidden-surface calculation, when the selection or the projected volumes are still being filled.
static void dibuja_vista(mui_t *ui)
{
    dlgvis3d_t *d = s_activo;
    if (d == NULL || d->dibujando || d->calculando_ocultacion) return;
    const int v = indice_vista(d, ui);
    vplan_salida_t *salida = vplan_salida_actual();
    if (v < 0 || salida == NULL) return;
    if (v == 0 && (d->tipo_modelado == SOLIDO || d->tipo_modelado == SOMBREADO)) {
        // the prepared volumes, hidden surfaces removed; nothing until then
        if (d->ocultacion_calculada && d->proyectados != NULL)
            for (uint32_t i = 0; i < d->proyectados->num_de_objetos(); i++)
                d->proyectados->objeto(i).dibuja(salida, (int)d->tipo_modelado);
        vplan_pon_pluma(salida, 1);
        return;
    }
    int16_t anterior = 0;
    // The overview is drawn without rotation, like its window. The earlier state is put back after
    // the loop, so no path may leave the function in between.
    if (v == 1) d->vista.activa_giro(0, &anterior);
    // the main view draws the selection; the others the whole model, the
    // overview with the selection in the frames' colour
    const uint32_t cuantos = v == 0 ? d->num_de_seleccionados : d->num_de_elementos;
    // Position in the ascending selection of the next selected element. With 2 and 5 selected, it
    // stays at 0 until s is 2, then moves to 1 and waits for 5, which avoids a search for each
    // element.
    uint32_t siguiente_sel = 0;
    for (uint32_t s = 0; s < cuantos; s++) {
        const uint32_t elem = v == 0 ? d->seleccionados[s] : s;
        BOOL seleccionado = (BOOL)(v == 0);
        if (v != 0 && siguiente_sel < d->num_de_seleccionados && d->seleccionados[siguiente_sel] == elem) {
            seleccionado = CIERTO;
            siguiente_sel++;
        }
        LinElem *propia = NULL;
        uint8_t color = 1;
        const LinElem *lin = vis3d_segmentos(d, elem, &propia, &color);
        // Here propia is NULL as well, so going on to the next element leaks nothing.
        if (lin == NULL) continue;
        vplan_pon_pluma(salida, color);
        // The pen is set first and the frame colour after it, so the selection stands out from the
        // element's own colour.
        if (v == 1 && seleccionado) vplan_pon_color(salida, VIS3D_COLOR_MARCO);
        if (v <= 1) {
            uint16_t bits = 0;
            // Only the main view collects zone bits. They are stored under the position s in the
            // selection, not under the element number.
            lin->dibuja(salida, d->vista, d->zonas, v == 0 ? &bits : NULL, FALSO);
            if (v == 0) d->array_de_zonas[s] = bits;
        } else {
            static const int ejes[3][2] = {{0, 2}, {1, 2}, {0, 1}};
            const int a = ejes[v - 2][0], b = ejes[v - 2][1];
            for (uint32_t k = 0; k < lin->num_lineas(); k++) {
                double p[3], q[3];
                lin->origen(k, &p[0], &p[1], &p[2]);
                lin->final(k, &q[0], &q[1], &q[2]);
                vplan_linea(salida, p[a], p[b], q[a], q[b]);
            }
        }
        // Has no effect when the segments came from the cache, since propia is then NULL.
        delete propia;
    }
    if (v == 1) d->vista.activa_giro(anterior, NULL);
    if (v >= 2) {
        double umin, vmin, umax, vmax;
        vis3d_marco_de_vista(d, d->items[v], &umin, &vmin, &umax, &vmax);
        vplan_pon_pluma(salida, 1);
        vplan_pon_color(salida, VIS3D_COLOR_MARCO);
        vplan_linea(salida, umin, vmin, umax, vmin);
        vplan_linea(salida, umax, vmin, umax, vmax);
        vplan_linea(salida, umax, vmax, umin, vmax);
        vplan_linea(salida, umin, vmax, umin, vmin);
    }
    vplan_pon_pluma(salida, 1);
}

// Gives the window of a view, or 0 when no dialog is running or the view is unknown. The main
// window is computed afresh each time; the others are those left by vis3d_ventanas.
static int16_t limites_vista(mui_t *ui, double *xmin, double *ymin, double *xmax, double *ymax)
{
    dlgvis3d_t *d = s_activo;
    if (d == NULL) return 0;
    const int v = indice_vista(d, ui);
    if (v < 0) return 0;
    if (v == 0) vis3d_limites_proyeccion(d, &d->ventana_xmin[0], &d->ventana_ymin[0], &d->ventana_xmax[0],
                                         &d->ventana_ymax[0]);
    *xmin = d->ventana_xmin[v];
    *ymin = d->ventana_ymin[v];
    *xmax = d->ventana_xmax[v];
    *ymax = d->ventana_ymax[v];
    return 1;
}

// With todas at FALSO only the main view and the overview are done, the first two of the array.
static void redibuja(dlgvis3d_t *d, BOOL todas)
{
    for (int v = 0; v < (todas ? 5 : 2); v++)
        if (d->vistas_mui[v] != NULL) {
            mui_EncuadraVista(d->vistas_mui[v]);
            mui_Redibuja(d->vistas_mui[v]);
        }
}

// The same line has two meanings: elements read out of the total during a pass, and elements
// selected out of the total after it.
static void muestra_progreso(dlgvis3d_t *d)
{
    char t[64];
    if (d->dibujando) std::snprintf(t, sizeof t, "%lu / %lu", (unsigned long)d->siguiente_elemento,
                                    (unsigned long)d->num_de_elementos);
    else std::snprintf(t, sizeof t, "%lu / %lu", (unsigned long)d->num_de_seleccionados,
                       (unsigned long)d->num_de_elementos);
    dlg_SetTextoItem(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_PROGRESO), t);
}

// ---------------------------------------------------------------- callbacks

static dlgvis3d_t *de(qdlog q) { return static_cast<dlgvis3d_t *>(dlg_GetDatosExtraDlog(q)); }

// Forgets the candidate under the pointer. It goes with any change of selection or drawing,
// because the search would otherwise resume from data that no longer applies.
static void reinicia_busqueda(dlgvis3d_t *d)
{
    d->candidato = -1;
    d->distancia_minima = DBL_MAX;
    d->siguiente_busqueda = 0;
}

static void redibuja_principal(dlgvis3d_t *d)
{
    if (d->vistas_mui[0] != NULL) mui_Redibuja(d->vistas_mui[0]);
}

static BOOL es_modo_de_volumen(int32_t modo) { return (BOOL)(modo == SOLIDO || modo == SOMBREADO); }

// A line mode: the kept segments are of it, or a new pass reads them.
static void pon_modo_de_lineas(dlgvis3d_t *d, qdlog q, int32_t modo)
{
    d->tipo_modelado = modo;
    // Happens on returning from a volume mode to the line mode it came from: the cached segments
    // are still valid and a redraw is enough.
    if (d->modo_de_lineas == modo) {
        redibuja_principal(d);
        return;
    }
    d->modo_de_lineas = modo;
    // The cache holds segments of a single line mode, so a new mode empties it. The loop takes the
    // pointers by reference because each must become NULL; vis3d_paso would otherwise use deleted
    // segments.
    for (LinElem *&l : d->cache) {
        delete l;
        l = NULL;
    }
    d->bytes_cache = 0;
    empieza_pasada(d);
    if (q != NULL) dlg_DespiertaBucle(q);
}

// Returns the controls to rest after a calculation or an export and starts the pass that was put
// off meanwhile. The caller must clear its own flag first: with one still set, the pending pass
// goes on waiting.
static void termina_actividad(dlgvis3d_t *d)
{
    if (d->dialogo != NULL) {
        dlg_SetTextoItem(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_PROGRESO), " ");
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_PARAR), FALSO);
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_X), CIERTO);
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_Z), CIERTO);
    }
    if (d->pasada_pendiente && !d->calculando_ocultacion && !d->exportando) {
        d->pasada_pendiente = 0;
        empieza_pasada(d);
        if (d->dialogo != NULL) dlg_DespiertaBucle(d->dialogo);
    }
}

// Stop check for long work. Handling the pending messages lets a press of the Stop item reach
// func_item, which clears the flags; with neither set, the answer is to stop. A NULL record also
// stops.
BOOL vis3d_hay_que_parar(dlgvis3d_t *d)
{
    if (d == NULL) return CIERTO;
    if (d->dialogo != NULL) dlg_ProcesaMensajes(d->dialogo);
    if (s_en_parada != NULL) s_en_parada(d);
    return (BOOL)!(d->calculando_ocultacion || d->exportando);
}

void vis3d_termina_actividad(dlgvis3d_t *d)
{
    if (d != NULL) termina_actividad(d);
}

// Starts over after a change of the selection box. The rotation and both bars go back to zero
// together, so that the bars keep showing the angle in use.
void vis3d_pasada_de_caja(dlgvis3d_t *d)
{
    if (d == NULL) return;
    d->ocultacion_calculada = 0;
    d->vista.quita_giro();
    d->giro_cambiado = 0;
    if (d->dialogo != NULL) {
        scr_SetPosicion(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_BARRA_X), 0);
        scr_SetPosicion(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_BARRA_Z), 0);
    }
    // The volumes prepared for the old selection no longer serve, so a volume mode falls back to
    // ESQUEMA, the popup's entry 0.
    if (es_modo_de_volumen(d->tipo_modelado)) {
        if (d->dialogo != NULL) pop_SetSeleccion(d->dialogo, VIS3D_POPUP, 0);
        pon_modo_de_lineas(d, d->dialogo, ESQUEMA);
    }
    reinicia_busqueda(d);
    // pon_modo_de_lineas may have just started a pass; starting it again only resets the same
    // counters.
    empieza_pasada(d);
    if (d->dialogo != NULL) dlg_DespiertaBucle(d->dialogo);
}

// A request during a calculation or an export is noted and honoured by termina_actividad, because
// a pass rewrites the selection that the preparation is reading. During a pass it is ignored, as
// the one in progress will redraw anyway.
void vis3d_pide_pasada(dlgvis3d_t *d)
{
    if (d == NULL) return;
    if (d->calculando_ocultacion || d->exportando) {
        d->pasada_pendiente = 1;
        return;
    }
    if (d->dibujando) return;
    empieza_pasada(d);
    if (d->dialogo != NULL) dlg_DespiertaBucle(d->dialogo);
}

static BOOL para_preparacion(void *dato) { return vis3d_hay_que_parar(static_cast<dlgvis3d_t *>(dato)); }

// The progress line, shown at most every 50 ms: the trace mode gives one
// before every pair, and each shown on an X server costs a round trip.
static void texto_preparacion(void *dato, const char *texto)
{
    dlgvis3d_t *d = static_cast<dlgvis3d_t *>(dato);
    static std::chrono::steady_clock::time_point s_ultimo;
    const auto ahora = std::chrono::steady_clock::now();
    // Texts that arrive too soon are dropped, not queued, so the line may skip some steps.
    if (d->dialogo == NULL || ahora - s_ultimo < std::chrono::milliseconds(50)) return;
    s_ultimo = ahora;
    dlg_SetTextoItem(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_PROGRESO), texto);
}

// Prepares the volumes of the selection with their hidden surfaces removed. Returns CIERTO when
// they are complete, and also when there is nothing to do: a line mode, or volumes already
// prepared. If stopped, it returns FALSO with the record back in a line mode, so callers must look
// at tipo_modelado again.
BOOL vis3d_calcula_ocultacion(dlgvis3d_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->proyectados == NULL) return FALSO;
    if (!es_modo_de_volumen(d->tipo_modelado) || d->ocultacion_calculada) return CIERTO;
    // Besides marking the view as busy, this is the permission to go on: the Stop item clears it
    // and the next check ends the preparation.
    d->calculando_ocultacion = 1;
    if (d->dialogo != NULL) {
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_PARAR), CIERTO);
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_X), FALSO);
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_Z), FALSO);
    }
    // A text that can't be expanded leaves the default in av. All three are released only after
    // the preparation has returned.
    char *palabra_de = msg_expande_entorno("#95#");
    char *sin_unir = msg_expande_entorno("#669#");
    char *titulo = msg_expande_entorno("#1553#");
    vis3d_avisos_t av;
    av.parar = para_preparacion;
    av.texto = texto_preparacion;
    av.dato = d;
    if (palabra_de != NULL) av.de = palabra_de;
    if (sin_unir != NULL) av.sin_unir = sin_unir;
    if (titulo != NULL) av.titulo = titulo;
    av.traza = std::getenv("VELKTEST") != NULL || std::getenv("PATA") != NULL;
    vis3d_cuentas_t cuentas;
    const BOOL hecha = vis3d_prepara_ocultacion(d->seleccionados, d->num_de_seleccionados, d->vista, d->proyectados,
                                                av, &cuentas);
    for (char *t : {palabra_de, sin_unir, titulo})
        if (t != NULL) msg_libera(t);
    // Both are needed: a stop that comes after the last check leaves hecha true but the flag
    // cleared, and still counts as stopped.
    const BOOL completa = (BOOL)(hecha && d->calculando_ocultacion);
    // Cleared before termina_actividad, which would otherwise leave a pending pass unstarted.
    d->calculando_ocultacion = 0;
    d->ocultacion_calculada = completa;
    if (!completa) {
        // stopped: back to the line mode it came from
        d->tipo_modelado = es_modo_de_volumen(d->tipo_lineas_previo) ? ESQUEMA : d->tipo_lineas_previo;
        // Popup entries count from 0 and modes from 1, hence the subtraction here and the addition
        // in func_item.
        if (d->dialogo != NULL) pop_SetSeleccion(d->dialogo, VIS3D_POPUP, (int16_t)(d->tipo_modelado - 1));
    }
    termina_actividad(d);
    return completa;
}

void vis3d_fin_de_pasada_en_prueba(dlgvis3d_t *d)
{
    if (d == NULL || d->dibujando || d->calculando_ocultacion || d->exportando) return;
    // Kept before the mode changes, so that a stopped calculation has a line mode to go back to.
    if (!es_modo_de_volumen(d->tipo_modelado)) d->tipo_lineas_previo = d->tipo_modelado;
    d->tipo_modelado = SOLIDO;
    if (d->dialogo != NULL) pop_SetSeleccion(d->dialogo, VIS3D_POPUP, (int16_t)(SOLIDO - 1));
    if (!vis3d_calcula_ocultacion(d)) return;   // stopped: back in its line mode
    redibuja_principal(d);
    if (d->exportar_en_prueba) vis3d_exporta_dxf(d);
}

// Handler of the dialog's controls, except item 1. Those that change the view do nothing while it
// is busy; Stop is the exception, since it only matters then.
static int16_t func_item(qdlog q, qitem it, qevt)
{
    dlgvis3d_t *d = de(q);
    if (d == NULL) return 1;
    const BOOL ocupado = (BOOL)(d->dibujando || d->calculando_ocultacion || d->exportando);
    switch (it->id) {
    case 0:
        d->exportando = d->calculando_ocultacion = d->ocultacion_calculada = 0;
        reinicia_busqueda(d);
        return 1;
    case VIS3D_VISTA_TOTAL:
    case VIS3D_X_Z:
    case VIS3D_Y_Z:
    case VIS3D_X_Y:
        break;
    case VIS3D_BARRA_X:
    case VIS3D_BARRA_Z:
        // ocupado is tested first, so a bar moved during other work does not touch the rotation.
        // Nothing else happens unless the angle really changed.
        if (!ocupado && vis3d_gira(d, scr_GetPosicion(dlg_GetItem(q, VIS3D_BARRA_X)),
                                   scr_GetPosicion(dlg_GetItem(q, VIS3D_BARRA_Z)))) {
            if (es_modo_de_volumen(d->tipo_modelado)) {
                // The volumes are out of date after a turn, so the user chooses between preparing
                // them again and going back to ESQUEMA, which redraws by itself.
                if (di_DlogSiNoEntorno("#1545#", d->tipo_modelado == SOLIDO ? "#1431#" : "#1432#")) {
                    vis3d_calcula_ocultacion(d);
                } else {
                    pop_SetSeleccion(q, VIS3D_POPUP, 0);
                    pon_modo_de_lineas(d, q, ESQUEMA);
                    break;
                }
            }
            // After a stopped calculation the mode is already a line one, so this draws its lines;
            // a volume mode is drawn only with its volumes prepared.
            if (!es_modo_de_volumen(d->tipo_modelado) || d->ocultacion_calculada) redibuja_principal(d);
        }
        break;
    case VIS3D_POPUP:
        if (!ocupado) {
            const int16_t e = pop_GetSeleccion(q, VIS3D_POPUP);
            if (e < 0 || e > 3) {
                ERROR_INTERNO();
                break;
            }
            const int32_t antes = d->tipo_modelado, modo = e + 1;
            // Only line modes are remembered: going from SOLIDO to SOMBREADO must not replace the
            // mode to return to.
            if (!es_modo_de_volumen(antes)) d->tipo_lineas_previo = antes;
            if (es_modo_de_volumen(modo)) {
                d->tipo_modelado = modo;
                if (!d->ocultacion_calculada) {
                    // drawn when complete; when stopped, in the line mode it went back to
                    vis3d_calcula_ocultacion(d);
                    redibuja_principal(d);
                } else if (antes != modo) {
                    // Both volume modes share the same prepared volumes, so switching between them
                    // needs only a redraw.
                    redibuja_principal(d);
                }
            } else {
                pon_modo_de_lineas(d, q, modo);
            }
        }
        break;
    case VIS3D_EXPORTAR:
        if (!ocupado) vis3d_exporta_dxf(d);
        break;
    case VIS3D_SELECCION:
        if (!ocupado) vis3d_dialogo_seleccion(d);
        break;
    case VIS3D_CRUCE:
        // window against crossing selection, for a box that leaves some out
        if (!ocupado && d->num_de_seleccionados < d->num_de_elementos) {
            d->seleccion_por_ventana = (int16_t)!d->seleccion_por_ventana;
            vis3d_pasada_de_caja(d);
        }
        break;
    case VIS3D_PARAR:
        // Only the flags change here. This runs inside the message handling of the work being
        // stopped, which restores the controls itself on its way out.
        if (d->calculando_ocultacion) {
            // the running preparation sees it at its next check
            d->calculando_ocultacion = 0;
            d->ocultacion_calculada = 0;
        } else if (d->exportando) {
            d->exportando = 0;
        }
        break;
    default:
        break;
    }
    reinicia_busqueda(d);
    if (en_prueba()) dlg_DespiertaBucle(q);   // the loop turns again to close the view
    return 1;
}

// Receives each event of the dialog. During a pass any event just advances it by one batch;
// otherwise pointer moves are shared out among the views and the rest goes to mui_EventoDialogo.
// It returns 0 only to close the dialog in a test run.
static int16_t func_dialogo(qdlog q, qevt e)
{
    dlgvis3d_t *d = de(q);
    if (d == NULL) return 1;
    if (s_observador != NULL && !d->dibujando) s_observador(q, e);
    if (en_prueba() && !d->dibujando) {
        // A test run closes the view after its first pass, once the session
        // being replayed has nothing more for it: the event at hand (its
        // last one) is handled first, and the view closes at the next.
        if (s_sigue_sesion != NULL && s_sigue_sesion(VIS3D_DIALOGO)) {
            d->cierre_en_prueba = 0;
        } else if (!d->cierre_en_prueba) {
            // First event with nothing left to replay: the close is noted and the loop woken so
            // that another event follows. If the session has more after all, the branch above
            // cancels it.
            d->cierre_en_prueba = 1;
            dlg_DespiertaBucle(q);
        } else {
            dlg_TerminaDlog(0);
            return 0;
        }
    }
    if (d->dibujando) {
        if (vis3d_paso(d)) {
            muestra_progreso(d);
            redibuja(d, d->primera_pasada);
            // Reported once per pass, after the redraw, so the elements that could be read are
            // already in view.
            if (d->ilegibles > 0) di_DlogInfoEntorno("#2463#", (unsigned long)d->ilegibles);
            d->ilegibles = 0;
            if (en_prueba() && d->exportar_en_prueba) vis3d_fin_de_pasada_en_prueba(d);
        }
        // Wakes the loop after each batch; without it the pass would wait for the next user event
        // to go on.
        dlg_DespiertaBucle(q);
        return 1;
    }
    // The pointer moving in the main view's drawing area goes to its plan
    // view (the search under it); elsewhere it takes the highlight away.
    // Presses reach the plan view through its item.
    // During a frame's drag the pointer's moves in its view go to that
    // view, and leaving the view cancels the drag.
    mui_t *ui = d->vistas_mui[0];
    if (e != NULL && e->tipo == _EVT_MOUSE && e->boton == '0' && ui != NULL) {
        // The position packs x in the low 16 bits and y in the high ones: 0x00640032 is x 50, y
        // 100. The conversion to int16_t keeps the sign of coordinates left of or above the
        // origin.
        const int x = (int16_t)(e->posicion & 0xFFFF), y = (int16_t)(e->posicion >> 16);
        // The edges of a view may come in either order, so each pair is sorted before comparing.
        auto en_area = [x, y](const mui_t *u) {
            return u != NULL && std::min(u->xIzq, u->xDer) <= x && x <= std::max(u->xIzq, u->xDer) &&
                   std::min(u->ySup, u->yInf) <= y && y <= std::max(u->ySup, u->yInf);
        };
        if (en_area(ui))
            mui_FuncItem(q, dlg_GetItem(q, 1), e);
        else
            vis3d_resalta(d, -1);
        // A value other than 0 names the plane view whose frame is being dragged.
        if (d->user_item_actual != 0) {
            for (int v = 2; v < 5; v++)
                if (d->items[v] == d->user_item_actual) {
                    if (en_area(d->vistas_mui[v])) mui_FuncItem(q, dlg_GetItem(q, d->items[v]), e);
                    else vis3d_cancela_marco(d);
                }
        }
    }
    return mui_EventoDialogo(q, e);
}

// A filled arrow head of three pixels.
static void cabeza(int x0, int y0, int x1, int y1, int x2, int y2)
{
    // Three x, y pairs in the order the polygon call takes them. The array lives only for this
    // call.
    array_t *p = arr_Crear(6, elem_SHORT, 0);
    const int v[6] = {x0, y0, x1, y1, x2, y2};
    for (int k = 0; k < 6; k++) arr_SetShort(p, (uint32_t)k, (int16_t)v[k]);
    d_PoligonoRelleno(3, p);
    arr_Destruir(p);
}

void vis3d_dibuja_ejes(dlgvis3d_t *d, int16_t item)
{
    if (item != VIS3D_VISTA_TOTAL && item != VIS3D_X_Z && item != VIS3D_Y_Z && item != VIS3D_X_Y) {
        ASERTO_TEXTO(FALSO, "(user_item == VISTA_TOTAL) || (user_item == X_Z) || (user_item == Y_Z) || (user_item == X_Y)");
        return;
    }
    if (d == NULL || d->dialogo == NULL) return;
    qitem it = dlg_GetItem(d->dialogo, item);
    if (it == NULL) return;
    // The arrows start 2 pixels left of and below the item's rectangle and stay outside it, so
    // redrawing the view does not erase them.
    const int l = it->ritem.left, t = it->ritem.top, r = it->ritem.right, b = it->ritem.bottom;
    gguardar();
    gmodo_normal();
    gcolor(15);
    d_linea((int16_t)(l - 2), (int16_t)(b + 2), (int16_t)(r + 4), (int16_t)(b + 2));
    cabeza(r + 4, b + 2, r + 1, b - 1, r + 1, b + 5);
    d_linea((int16_t)(l - 2), (int16_t)(b + 2), (int16_t)(l - 2), (int16_t)(t - 4));
    cabeza(l - 2, t - 4, l - 6, t, l + 2, t);
    // Only the overview shows three axes. The third goes up at 45 degrees: with l at 100 and b at
    // 200 it runs from (98, 202) to (107, 193).
    if (item == VIS3D_VISTA_TOTAL) {
        d_linea((int16_t)(l - 2), (int16_t)(b + 2), (int16_t)(l + 7), (int16_t)(b - 7));
        cabeza(l + 7, b - 7, l + 3, b - 7, l + 7, b - 3);
    }
    greponer();
}

// A paint of the dialog: the axis arrows of the small views (drawn on the
// dialog, outside them), and a new pass.
static void func_dibujo(qdlog q)
{
    dlgvis3d_t *d = de(q);
    if (d != NULL)
        for (int16_t item : {(int16_t)VIS3D_VISTA_TOTAL, (int16_t)VIS3D_X_Z, (int16_t)VIS3D_Y_Z, (int16_t)VIS3D_X_Y})
            vis3d_dibuja_ejes(d, item);
    // Several paints in a row do not restart a pass already under way; see vis3d_pide_pasada.
    vis3d_pide_pasada(d);
}

// Ties the dialog to the record: handlers, bars, the five views and the zones. The handlers find
// the record through the dialog's extra data and return at once while it is NULL.
static void prepara_dialogo(dlgvis3d_t *d, qdlog q)
{
    d->dialogo = q;
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        if (it->id != 1) dlg_SetFuncItem(it, func_item);
    dlg_SetDatosExtraDlog(q, d);
    dlg_SetFuncDib(q, func_dibujo);
    scr_CreaBarraScroll(q, dlg_GetItem(q, VIS3D_BARRA_X), VIS3D_RANGO_BARRAS, 5);
    scr_CreaBarraScroll(q, dlg_GetItem(q, VIS3D_BARRA_Z), VIS3D_RANGO_BARRAS, 5);
    dlg_HabilitaItem(dlg_GetItem(q, VIS3D_PARAR), FALSO);
    for (int v = 0; v < 5; v++) {
        qitem it = dlg_GetItem(q, d->items[v]);
        // The main view and the three plane views each have their mouse handler; the overview has
        // none, so it only shows.
        d->vistas_mui[v] =
            mui_CreaUserItem(q, it, dibuja_vista, limites_vista, v == 0 ? vis3d_func_raton : v >= 2 ? vis3d_raton_marco : NULL, 1, NULL, NULL);
        mui_UserItemPlano(q, it);
        it->datos = reinterpret_cast<void *>(mui_FuncDibujo);
    }
    dlg_SetFuncDlog(q, func_dialogo);
    const rect16_t &r = dlg_GetItem(q, 1)->ritem;
    // The zones get their screen rectangle before vis3d_ventanas, which goes on to divide them.
    d->zonas.pon_rectangulo((uint32_t)r.left, (uint32_t)r.right, (uint32_t)r.top, (uint32_t)r.bottom);
    vis3d_ventanas(d);
}

// Runs the dialog until it closes. s_activo is set before the views are created, because their
// callbacks find the record only there. If the dialog can't be read, it returns without showing
// anything.
static void ejecuta_dialogo(dlgvis3d_t *d)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, VIS3D_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return;
    s_activo = d;
    prepara_dialogo(d, q);
    empieza_pasada(d);
    dlg_EjecutaDlog(q);
    // The views are released before the dialog, since they are reached through its items.
    for (int v = 0; v < 5; v++)
        if (d->vistas_mui[v] != NULL) mui_LiberaUserItem(dlg_GetItem(q, d->items[v]));
    dlg_LiberaDlog(q);
    s_activo = NULL;
}

// ---------------------------------------------------------------- entry

void vis3d_ejecuta(int16_t reservado, int16_t exportar_en_prueba)
{
    // Any value other than 0 is refused before a file is touched. The checks that follow go from
    // cheapest to dearest in consequences: each failure shows its message and leaves nothing open.
    if (reservado != 0) {
        aviso_interno("vis3d_ejecuta: reservado %d", 0, (int)reservado);
        return;
    }
    if (!vis3d_modelo_es_de_obra()) {
        di_DlogInfoEntorno("#2460#");
        return;
    }
    if (const char *falta = vis3d_fichero_que_falta()) {
        di_DlogInfoEntorno("#2461#", falta);
        return;
    }
    elemento_registra_sismo(s_lee_sismo, s_destruye_sismo);
    const uint32_t n = elemento_abre_ficheros();
    if (n == 0) {
        // The files are closed even when they hold no elements, so this exit matches the normal
        // one.
        elemento_cierra_ficheros();
        di_DlogInfoEntorno("#2462#");
        return;
    }
    double lim[6];
    elemento_lee_limites(lim);
    const BOOL sanos = vis3d_corrige_limites(lim);
    // Unusable limits are replaced by a cube from -1 to 1, just enough to create the record and
    // its first windows. limites_de_elementos then makes the first pass take every element with
    // lines and measure the real extent.
    if (!sanos)
        for (int i = 0; i < 3; i++) {
            lim[i] = -1.0;
            lim[i + 3] = 1.0;
        }
    dlgvis3d_t *d = vis3d_crea(n, lim, lim + 3, exportar_en_prueba);
    d->limites_de_elementos = (int16_t)!sanos;
    ejecuta_dialogo(d);
    // Only after the dialog has closed: elements left out of the cache are read again from these
    // files whenever a view is drawn.
    elemento_cierra_ficheros();
    vis3d_destruye(&d);
}
