// dibplant.cpp - the whole floor in plan, columns, screens and the screen
// line primitives (see dibplant.h).
//
// Departure: a column that continues from the floor below was to be drawn
// in colour 1 (dark blue), which on the plan's black background can hardly
// be seen; it is drawn in colour 11 (cyan), the colour the column-entry mode
// draws columns in.  The colours of the other kinds stay.
#define MODULO_FUENTE "dibplant (UNIDIR)"
#include "dibplant.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "atrib.h"
#include "alvplapa.h"
#include "bigpilar.h"
#include "confgce.h"
#include "ctrlmenu.h"
#include "dbvi.h"
#include "dibvigas.h"
#include "escalas.h"
#include "liglodlg.h"
#include "ligu.h"
#include "ligulos.h"
#include "mmzoom.h"
#include "opgendib.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "poligon.h"
#include "primitiv.h"
#include "trozovig.h"
#include "uni.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vigincl.h"
#include "vigmuro.h"
#include "vigueta.h"
#include "vplan.h"
#include "vikpixel.h"
#include "vistaesc.h"
#include "zonas.h"

/* ---------------------------------------------------------------- state */

static int s_dibuja_solo_estructuras = DIBPLANT_DIBUJAR_TODO;
// A borrowed pointer: nothing in this module frees the piece. dp_resalta_trozo and
// dp_selecciona_trozo set it, and a full redraw in dp_dibuja_planta outlines it again, so it must
// be cleared before the piece is destroyed.
static struct trozo_viga_t *s_trozo_seleccionado = NULL;
// Callbacks of the subsystems that draw the other layers. An empty slot is a normal state: each
// place that uses one tests it for NULL first and leaves that layer out.
static dp_capas_t s_capas = {};

static lista_t *s_seleccion = NULL;
static uint8_t s_tipo_seleccion = 0;
static struct panyo_t *s_panyo_actual = NULL;
// Zero while dp_dibuja_planta has the beams drawn, because the columns follow in their own pass
// straight afterwards; 1 at other times.
int16_t s_redibuja_pilares_extremos = 1;
// The visible window in view coordinates, that is, after esc_PuntoAVista. The zoom culling of
// columns, inclined beams and panels reads it, so dp_pon_ventana_visible has to run after a change
// of view and before they are drawn.
punto_t s_ventana_min = {0.0, 0.0}, s_ventana_max = {0.0, 0.0};
// While 1, linea_gruesa brackets its strokes with its own exclusive-or attributes; lado_pilar sets
// it to 0 for the time of a highlight so that the caller's attributes hold.
uint8_t s_linea_gruesa_xor = 1;

// The table is copied, so the caller's structure may go out of scope afterwards. NULL empties the
// slots.
void dp_registra_capas(const dp_capas_t *capas) { s_capas = capas != NULL ? *capas : dp_capas_t{}; }
const dp_capas_t *dp_capas(void) { return &s_capas; }

static BOOL restriccion_valida(int v)
{
    return v == DIBPLANT_DIBUJAR_TODO || v == DIBPLANT_DIBUJAR_SOLO_ESTRUCTURAS || v == DIBPLANT_NO_DIBUJAR_NADA;
}

void dp_pon_dibuja_solo_estructuras(int dibuja_solo_estructuras)
{
    // After the assertion is ignored an unknown value is dropped and the earlier restriction stays
    // in force.
    ASERTO_TEXTO(restriccion_valida(dibuja_solo_estructuras),
                 "dibuja_solo_estructuras == DIBPLANT_DIBUJAR_TODO || dibuja_solo_estructuras == "
                 "DIBPLANT_DIBUJAR_SOLO_ESTRUCTURAS || dibuja_solo_estructuras == DIBPLANT_NO_DIBUJAR_NADA");
    if (restriccion_valida(dibuja_solo_estructuras)) s_dibuja_solo_estructuras = dibuja_solo_estructuras;
}

int dp_dibuja_solo_estructuras(void) { return s_dibuja_solo_estructuras; }
struct trozo_viga_t *dp_trozo_seleccionado(void) { return s_trozo_seleccionado; }
BOOL dp_vista_ampliada(void) { return mm_vista_ampliada() == 1; }

void dp_pon_ventana_visible(void)
{
    // the screen's four pixel corners seen through the view: under a
    // turned or oblique view the window asked for is not what it shows
    const double w = d_XSIZE(), h = d_YSIZE();
    // The box starts inside out, so the first corner sets both ends of it and the other three can
    // only widen it.
    s_ventana_min = punto_t{HUGE_VAL, HUGE_VAL};
    s_ventana_max = punto_t{-HUGE_VAL, -HUGE_VAL};
    for (punto_t q : {punto_t{0.0, 0.0}, punto_t{w, 0.0}, punto_t{w, h}, punto_t{0.0, h}}) {
        // The order matters: pixels become floor points first, and those then go through the view,
        // which is the space dp_caja_en_ventana compares in.
        esc_PixelsAPunto(&q.x, &q.y);
        esc_PuntoAVista(&q);
        s_ventana_min = punto_t{std::fmin(s_ventana_min.x, q.x), std::fmin(s_ventana_min.y, q.y)};
        s_ventana_max = punto_t{std::fmax(s_ventana_max.x, q.x), std::fmax(s_ventana_max.y, q.y)};
    }
}

// -1 means not asked yet, 0 absent, 1 present. A new switch needs its own -1 here, since a missing
// initialiser would be 0 and read as already known to be absent.
static int8_t s_interruptores[DP_NUM_INTERRUPTORES] = {-1, -1, -1, -1, -1};

BOOL dp_hay_pantalla(void) { return d_XSIZE() > 0 && d_YSIZE() > 0; }

BOOL dp_interruptor(int cual)
{
    // The position of a name is the index the caller passes, so the order here has to follow that
    // of the DP_ constants.
    static const char *const nombres[DP_NUM_INTERRUPTORES] = {"VIGASPANT", "PILARPANT", "NO_RELL_VCIM", "DIB_ALV",
                                                                       "VER_EXTERIOR"};
    if (cual < 0 || cual >= DP_NUM_INTERRUPTORES) return FALSO;
    // The presence of the environment variable is what counts, even with an empty value. The
    // answer is kept, so a later change of the environment is not noticed until dp_reinicia puts
    // the switches back to -1.
    if (s_interruptores[cual] < 0) s_interruptores[cual] = getenv(nombres[cual]) != NULL ? 1 : 0;
    return s_interruptores[cual] == 1;
}

// Puts the module's state back to its starting values. The callbacks are forgotten too, so
// dp_registra_capas has to be called again before the other layers are drawn.
void dp_reinicia(void)
{
    for (int8_t &i : s_interruptores) i = -1;
    s_dibuja_solo_estructuras = DIBPLANT_DIBUJAR_TODO;
    s_trozo_seleccionado = NULL;
    s_capas = dp_capas_t{};
    s_seleccion = NULL;
    s_tipo_seleccion = 0;
    s_panyo_actual = NULL;
    s_redibuja_pilares_extremos = 1;
    s_ventana_min = s_ventana_max = punto_t{0.0, 0.0};
    s_linea_gruesa_xor = 1;
}

/* ---------------------------------------------------------------- culling */

BOOL dp_punto_visible(const punto_t *p)
{
    if (p == NULL) return FALSO;
    punto_t o;
    double ancho = 0, alto = 0, ppm = 0;
    esc_DatosPantalla(&o, &ancho, &alto, &ppm);
    // The point is compared as it comes, with no view mapping, and the edges count as visible:
    // with the origin at 0 and a width of 10, x = 10 is visible and 10.01 is not.
    return p->x >= o.x && p->x <= o.x + ancho && p->y >= o.y && p->y <= o.y + alto;
}

BOOL dp_punto_fuera_caja(const punto_t *p, const punto_t *min, const punto_t *max)
{
    // A point on the edge of the box is not outside. The three pointers are read without a test,
    // so the caller must pass real points.
    return p->x > max->x || p->x < min->x || p->y > max->y || p->y < min->y;
}

BOOL dp_caja_en_ventana(const punto_t *vmin, const punto_t *vmax, const punto_t *p1, const punto_t *p2)
{
    // An unturned, straight view maps every point to itself: the box is its
    // own view box, and the zoomed redraw skips the four corner mappings of
    // every element it leaves out.
    if (esc_GetGiro(NULL, NULL, NULL) == VISTA_SIN_GIRO && esc_GetProyeccion() == 0) {
        // The two points may be any opposite corners: (5,1) and (2,4) give the box (2,1) to (5,4).
        // Starting from HUGE_VAL repeats what the corner loop below does.
        const punto_t bmin = {std::fmin(std::fmin(HUGE_VAL, p1->x), p2->x), std::fmin(std::fmin(HUGE_VAL, p1->y), p2->y)};
        const punto_t bmax = {std::fmax(std::fmax(-HUGE_VAL, p1->x), p2->x),
                              std::fmax(std::fmax(-HUGE_VAL, p1->y), p2->y)};
        return p_cajas_se_solapan(vmin, vmax, &bmin, &bmax);
    }
    // Under a turned view the extremes can come from any corner, so two are not enough: a unit
    // square turned 45 degrees has the diagonal (0,0)-(1,1) mapped to a box of no width, while the
    // other two corners give it its 1.41.
    punto_t c[4] = {{p1->x, p1->y}, {p2->x, p1->y}, {p2->x, p2->y}, {p1->x, p2->y}};
    punto_t bmin = {HUGE_VAL, HUGE_VAL}, bmax = {-HUGE_VAL, -HUGE_VAL};
    for (punto_t &q : c) {
        esc_PuntoAVista(&q);
        bmin.x = std::fmin(bmin.x, q.x), bmin.y = std::fmin(bmin.y, q.y);
        bmax.x = std::fmax(bmax.x, q.x), bmax.y = std::fmax(bmax.y, q.y);
    }
    return p_cajas_se_solapan(vmin, vmax, &bmin, &bmax);
}

/* ---------------------------------------------------------------- screen line primitives */

static int16_t fila(double y) { return static_cast<int16_t>(d_YSIZE() - 1 - std::lround(y)); }

void dp_linea_pantalla(struct vplan_salida_t *, double x1, double y1, double x2, double y2)
{
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    // Pixel coordinates have y growing upwards and the device counts rows from the top, hence the
    // flip: on a screen 600 high, y = 0 is row 599 and y = 599 is row 0.
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
}

void dp_linea_doble(double x1, double y1, double x2, double y2)
{
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    // The second line is shifted by one pixel across the main direction of the stroke: in y for a
    // mostly horizontal one, in x otherwise. A shift along the stroke would fall on the first line
    // and add no thickness.
    const BOOL horizontal = std::fabs(x2 - x1) >= std::fabs(y2 - y1);
    const double dx = horizontal ? 0.0 : 1.0, dy = horizontal ? 1.0 : 0.0;
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
    d_linea_clip(x1 + dx, d_YSIZE() - 1 - (y1 + dy), x2 + dx, d_YSIZE() - 1 - (y2 + dy));
}

// Lines of a thick stroke, with their own exclusive-or attributes while
// s_linea_gruesa_xor is set.
static void linea_gruesa(const punto_t *p, const punto_t *q, int veces)
{
    // The test is repeated at the end for greponer, so the flag must not change in between or the
    // stack of saved attributes would lose its balance.
    if (s_linea_gruesa_xor) {
        gguardar();
        gmodo_xor();
        ggrosor(0);
    }
    const double ddx = q->x - p->x, ddy = q->y - p->y;
    const BOOL horizontal = std::fabs(ddx) >= std::fabs(ddy);
    // the offset side of a double line follows the sign of the direction
    const double signo = (horizontal ? ddx : ddy) >= 0 ? 1.0 : -1.0;
    // Offsets in pixels of the strokes. The triple set is symmetrical and needs no sign; the
    // double one has a free side, which the direction decides.
    static const double desp2[] = {0.0, 1.0}, desp3[] = {0.0, -1.0, 1.0};
    const double *d = veces == 2 ? desp2 : desp3;
    for (int i = 0; i < veces; i++) {
        // For a double line along (10,2) the second stroke lies at y + 1; drawn the other way,
        // along (-10,-2), it lies at y - 1. The order of the end points therefore chooses the
        // side.
        const double o = veces == 2 ? d[i] * signo : d[i];
        const double ox = horizontal ? 0.0 : o, oy = horizontal ? o : 0.0;
        d_linea_clip(p->x + ox, d_YSIZE() - 1 - (p->y + oy), q->x + ox, d_YSIZE() - 1 - (q->y + oy));
    }
    if (s_linea_gruesa_xor) greponer();
}

// The points are already in pixels, with y upwards; no conversion is made here. The signature lets
// it serve as the line function of d_DibujaEnPantalla, as in lado_pilar.
void dp_linea_doble_pixels(punto_t *p, punto_t *q)
{
    if (p != NULL && q != NULL) linea_gruesa(p, q, 2);
}

void dp_linea_triple_pixels(punto_t *p, punto_t *q)
{
    if (p != NULL && q != NULL) linea_gruesa(p, q, 3);
}

void dp_circulo_pixels(double x, double y, double r)
{
    ASERTO_TEXTO(r >= 0.0, "ES_MAYOR_IGUAL_CERO(r)");
    // The radius is rounded to whole pixels, so one below 0.5, such as 0.4, becomes 0 and the
    // centre pixel is plotted to leave something to see. A negative one that gets past the
    // assertion is treated as 0.
    const long rr = std::lround(r);
    const int16_t cx = static_cast<int16_t>(std::lround(x)), cy = fila(y);
    if (rr <= 0) d_Pixel(cx, cy);
    d_elipse(cx, cy, static_cast<int16_t>(rr > 0 ? rr : 0), static_cast<int16_t>(rr > 0 ? rr : 0));
}

void dp_circulo(double x, double y, double r)
{
    esc_PuntoAPixels(&x, &y);
    // The absolute value keeps the precondition r >= 0 of dp_circulo_pixels whatever the sign of
    // the converted length.
    dp_circulo_pixels(x, y, std::fabs(static_cast<double>(esc_MetrosAPixels(r))));
}

void dp_circulo_punto(punto_t *centro, double r)
{
    if (centro != NULL) dp_circulo_pixels(centro->x, centro->y, r);
}

// A circle of floor centre and radius in a zone (1 the map, PANTALLA the screen).
static void circulo_en_zona(const punto_t *c, double r, int16_t zona)
{
    ASERTO_TEXTO(zona == MAPA || zona == PANTALLA, "zona == PANTALLA");
    double x = c->x, y = c->y, rp;
    // The scale and the clipping must belong to the same zone, so both are chosen together. After
    // an ignored assertion, a zone other than the map is drawn as the screen.
    if (zona == MAPA) {
        esc_PuntoAPixelsMapa(&x, &y);
        rp = static_cast<double>(esc_MetrosAPixelsMapa(r));
        d_ClipMapa();
    } else {
        esc_PuntoAPixels(&x, &y);
        rp = static_cast<double>(esc_MetrosAPixels(r));
        d_ClipPantalla();
    }
    punto_t p = {x, y};
    dp_circulo_punto(&p, std::fabs(rp));
}

/* ---------------------------------------------------------------- columns */

int16_t dp_color_dibujo(int dib)
{
    switch (dib) {
    case NACE: return 4;
    case MUERE: return 2;
    case CONTINUA: return 11;   // cyan: stands out from the plan's black
    default: {
        static BOOL dicho = FALSO;   // reported once; the plain kind's colour after Ignore
        if (!dicho) {
            dicho = CIERTO;
            ERROR_INTERNO();
        }
        return 2;
    }
    }
}

void dp_atributos_pilar(int16_t color, int16_t xor_, int16_t trama)
{
    // The attributes are pushed here and stay pushed on return: the caller must call greponer once
    // it has drawn, as dp_dibuja_pilares and dp_dibuja_pantallas do.
    gguardar();
    ggrosor(0);
    // With more than two colours the colour tells the columns apart and no pattern is set; with
    // two, the colour is fixed and the fill pattern does that work.
    if (d_NCOLORES() > 2) {
        gcolor(color);
        gtrama(NULL);
    } else {
        gcolor(7);
        static uint8_t patron[8];
        // The low byte of the pattern goes to the even rows and the high byte to the odd ones:
        // 0xAA55 gives 0x55, 0xAA, 0x55 and so on. The value -1 stands for no pattern.
        for (int i = 0; i < 8; i++) patron[i] = static_cast<uint8_t>(i % 2 == 0 ? trama & 0xFF : (trama >> 8) & 0xFF);
        gtrama(trama == -1 ? NULL : patron);
    }
    if (xor_) gmodo_xor();
    else gmodo_normal();
}

// Without the callback the answer is no, so the assertions and the culling of dp_dibuja_pilar work
// as outside column dimensioning.
static BOOL dimensionando(void) { return s_capas.dimensionando_pilares != NULL && s_capas.dimensionando_pilares(); }


// A side of a column: into the map, onto the screen, or thick (highlight).
static void lado_pilar(const punto_t *a, const punto_t *b, int16_t modo, BOOL grueso)
{
    if (modo == MAPA) {
        d_DibujaEnMapa(vikp_linea, a, b);
    } else if (grueso) {
        // The flag is saved and put back instead of being set to 1, so a caller that had already
        // cleared it finds it unchanged.
        const uint8_t antes = s_linea_gruesa_xor;
        s_linea_gruesa_xor = 0;
        d_DibujaEnPantalla(dp_linea_doble_pixels, a, b);
        s_linea_gruesa_xor = antes;
    } else {
        d_DibujaEnPantalla(vikp_linea, a, b);
    }
}

// Stands in for a column whose outline cannot be drawn, a polygon of fewer than three sides or a
// radius of zero, so that it still shows as one pixel.
static void marca_centro(const punto_t *c, int16_t modo)
{
    double x = c->x, y = c->y;
    if (modo == MAPA) {
        esc_PuntoAPixelsMapa(&x, &y);
        d_ClipMapa();
    } else {
        esc_PuntoAPixels(&x, &y);
        d_ClipPantalla();
    }
    d_Pixel(static_cast<int16_t>(std::lround(x)), fila(y));
}

// Draws one column with the attributes the caller has set: culling first, then the colour, then
// the outline as polygon or circle, and on the screen the steel section or the hatch of a starting
// column. resalte 1 takes the colour of the column's kind, -1 is the highlight, and other values
// keep the current colour.
void dp_dibuja_pilar(struct bigpilar_t *bp, int16_t modo, int16_t resalte)
{
    if (bp == NULL) return;
    // Columns that are part of a shear-wall screen are left out unless the PILARPANT switch is on;
    // dp_dibuja_pantallas draws the screen's contours.
    if (bp_es_de_pantalla(bp) && !dp_interruptor(DP_PILARPANT)) return;
    if (modo == PANTALLA && dp_vista_ampliada() && !dimensionando()) {
        // The box starts as the centre point, so a column with neither polygon nor circle is still
        // judged by where it stands.
        double xmin = bp->centro.x, xmax = xmin, ymin = bp->centro.y, ymax = ymin;
        if (bp_poligono(bp) != NULL || bp_es_circ(bp)) bp_limites(&xmin, &xmax, &ymin, &ymax, bp);
        punto_t a = {xmin, ymin}, b = {xmax, ymax};
        if (!dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &a, &b)) return;
    }
    if (modo == PANTALLA && resalte == 1) gcolor(dp_color_dibujo(bp_dib(bp)));
    else if (resalte == -1) gcolor(12);
    poligono_t *pg = bp_poligono(bp);
    const punto_t *centro = bp_centro(bp);
    if (pg != NULL) {
        ASERTO_TEXTO(bp_tipo(bp) != PIL_CIRC || dimensionando(), "bp_tipo(bp) != PIL_CIRC || opdp_en_opdp_dim_pilares()");
        const int32_t n = pg_caras(pg);
        // This return also skips the steel section and the starting hatch below, which need a real
        // outline.
        if (n < 3) {
            marca_centro(centro, modo);
            return;
        }
        // On the screen a steel column gets no outline here, because the pilar_metalico callback
        // further down draws it. That callback is not reached for the map, so there the outline is
        // drawn.
        if (modo == MAPA || !bp_es_metalico(bp)) {
            // At most four sides are drawn and the remainder brings the last one back to vertex 1:
            // with four sides, i = 4 gives 4 % 4 + 1 = 1, and with three, i = 3 gives 3 % 3 + 1 =
            // 1.
            for (int32_t i = 1; i <= n && i <= 4; i++)
                lado_pilar(pg_vertice(i, pg), pg_vertice(i % (n < 4 ? n : 4) + 1, pg), modo, resalte == -1);
        }
    } else {
        const BOOL circular = bp_es_circ(bp);
        ASERTO_TEXTO(circular || dimensionando(), "opdp_en_opdp_dim_pilares()");
        const double r = circular ? bp_radio(bp) : 0.0;
        // Written as a negation so that a radius that is not a number is caught together with zero
        // and negative ones.
        if (!(r > 0.0)) {
            marca_centro(centro, modo);
            return;
        }
        circulo_en_zona(centro, r, modo);
    }
    if (modo != PANTALLA) return;
    if (bp_es_metalico(bp)) {
        if (s_capas.pilar_metalico != NULL) s_capas.pilar_metalico(bp, resalte != -1);
    } else if (bp_dib(bp) == NACE && resalte != -1) {
        // The hatch marks a column that starts on this floor, with lines about 20 pixels apart. It
        // is left out of a highlight, which traces the outline alone.
        dp_dibuja_arranque_pilar(20, bp);
    }
}

void dp_dibuja_pilares(lista_t *pilares, int16_t modo)
{
    // The return for an empty list comes before the attributes are pushed, so the greponer at the
    // end has its pair on each path.
    if (pilares == NULL || l_vacia(pilares)) return;
    // One set of attributes serves the whole list. On the screen dp_dibuja_pilar replaces colour 6
    // with that of the column's kind; in the map colour 6 remains.
    dp_atributos_pilar(6, 0, -1);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares))
        dp_dibuja_pilar(static_cast<bigpilar_t *>(l_dato(n)), modo, 1);
    greponer();
}

static void linea_mundo(const punto_t *a, const punto_t *b) { d_DibujaEnPantalla(vikp_linea, a, b); }

// Hatches the column with parallel lines: the diagonal first and then pairs on both sides of it,
// closer to the edge each time. The number of lines follows the size in pixels, so the spacing on
// the screen stays near espaciado at whatever zoom.
void dp_dibuja_arranque_pilar(int16_t espaciado, struct bigpilar_t *bp)
{
    if (bp == NULL || espaciado <= 0) return;
    const punto_t *c = bp_centro(bp);
    poligono_t *pg = bp_poligono(bp);
    if (pg == NULL) {
        const double r = bp_radio(bp);
        if (!(r > 0.0)) return;
        // A circle 60 pixels across with a spacing of 20 gives n = 3: the steps are 90 / 4 = 22.5
        // degrees and 2n + 1 = 7 chords are drawn.
        const long n = std::lround(std::fabs(static_cast<double>(esc_MetrosAPixels(2.0 * r))) / espaciado);
        const double paso = (M_PI / 2.0) / static_cast<double>(n + 1);
        for (long i = 0; i <= n; i++) {
            // The angles start at 45 degrees, where the chord is the diameter, and would reach 135
            // degrees, where its ends meet in a point. Dividing by n + 1 stops one step earlier,
            // at 112.5 degrees for n = 3.
            const double a = static_cast<double>(i) * paso + M_PI / 4.0, ca = std::cos(a), sa = std::sin(a);
            punto_t p = {c->x + r * ca, c->y + r * sa}, q = {c->x - r * sa, c->y - r * ca};
            linea_mundo(&p, &q);
            // The mirrored chord of i = 0 is the diameter itself, since sine and cosine are equal
            // at 45 degrees; drawing it twice would cancel it in exclusive-or mode.
            if (i > 0) {
                punto_t p2 = {c->x + r * sa, c->y + r * ca}, q2 = {c->x - r * ca, c->y - r * sa};
                linea_mundo(&p2, &q2);
            }
        }
        return;
    }
    if (pg_caras(pg) < 3) return;
    double dx = 0, dy = 0;
    bp_dimensiones(bp, &dx, &dy);
    // The larger side sets the count, so the lines do not lie further apart than intended along
    // the long side. A side of 100 pixels at a spacing of 20 gives n = 5.
    const long n = std::lround(std::fabs(static_cast<double>(esc_MetrosAPixels(std::fmax(dx, dy)))) / espaciado);
    const punto_t *A = pg_vertice(1, pg), *B = pg_vertice(2, pg), *C = pg_vertice(3, pg);
    const double k1 = 1.0 / static_cast<double>(n + 1);
    // S is one step along the side A-B and T one along B-C. Advancing k steps from A by S and
    // going back k steps from C by T gives a line parallel to A-C, shortened by the factor 1 - k /
    // (n + 1).
    const punto_t S = {(B->x - A->x) * k1, (B->y - A->y) * k1}, T = {(C->x - B->x) * k1, (C->y - B->y) * k1};
    linea_mundo(A, C);
    for (long k = 1; k <= n; k++) {
        const double kk = static_cast<double>(k);
        punto_t p = {A->x + kk * S.x, A->y + kk * S.y}, q = {C->x - kk * T.x, C->y - kk * T.y};
        linea_mundo(&p, &q);
        // The same lines on the other side of the diagonal. They use S and T exchanged, so the
        // fourth corner is not read: it is taken to complete the parallelogram of A, B and C.
        punto_t p2 = {A->x + kk * T.x, A->y + kk * T.y}, q2 = {C->x - kk * S.x, C->y - kk * S.y};
        linea_mundo(&p2, &q2);
    }
}

/* ---------------------------------------------------------------- shear-wall screens */

void dp_dibuja_pantalla(struct pantalla_uni_t *paun, int16_t modo, int16_t resalte)
{
    if (paun == NULL) return;
    if (modo == PANTALLA) {
        if (resalte == 1) {
            // A screen has no kind of its own here: it takes the colour of its first column, and
            // without columns the current colour stays.
            bigpilar_t *bp = paun_primer_pilar(paun);
            if (bp != NULL) gcolor(dp_color_dibujo(bp_dib(bp)));
        } else if (resalte == -1) {
            gcolor(12);
        }
    }
    for (int16_t c = 0; c < paun->ncontornos; c++) {
        lista_t *l = paun->contornos != NULL ? paun->contornos[c] : NULL;
        // A contour that is absent or has fewer than two points has no side to draw and is passed
        // over; the others still are drawn.
        if (l == NULL || l_longitud(l) < 2) continue;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            nodo_lista_t *m = l_siguiente(n, l);
            // The last point joins the first, so the contours are stored without repeating their
            // starting point.
            if (m == NULL) m = l_primero(l);
            const punto_t *a = static_cast<const punto_t *>(l_dato(n)), *b = static_cast<const punto_t *>(l_dato(m));
            if (modo != PANTALLA) d_DibujaEnMapa(vikp_linea, a, b);
            else lado_pilar(a, b, modo, resalte == -1);
        }
    }
}

void dp_dibuja_pantallas(lista_t *pantallas, int16_t modo)
{
    if (pantallas == NULL || l_vacia(pantallas)) return;
    dp_atributos_pilar(6, 0, -1);
    for (nodo_lista_t *n = l_primero(pantallas); n != NULL; n = l_siguiente(n, pantallas))
        dp_dibuja_pantalla(static_cast<pantalla_uni_t *>(l_dato(n)), modo, 1);
    greponer();
}

/* ---------------------------------------------------------------- beam pieces and inclined beams */

void dp_resalta_trozo(struct trozo_viga_t *trozo, int16_t pluma, struct planta_uni_t *planta, int16_t fijar)
{
    if (trozo != NULL) {
        dv_dibuja_contorno(trv_viga(trozo), trozo, planta, FALSO, pluma);
        // Each call of dv_dibuja_contorno in this module is followed by one greponer; keep the two
        // together when adding another.
        greponer();
    }
    // Without fijar the outline is drawn and the stored selection is cleared, even if it was
    // another piece; a null piece clears it too.
    s_trozo_seleccionado = fijar ? trozo : NULL;
}

void dp_selecciona_trozo(struct trozo_viga_t *trozo, struct planta_uni_t *planta)
{
    // A null piece leaves the selection as it was, unlike dp_resalta_trozo, which clears it.
    if (trozo == NULL) return;
    viga_t *vi = trv_viga(trozo);
    // A wall of this type is made of several beams, so picking one piece outlines the remaining
    // pieces of the wall in colour 13. For other beams the piece is just remembered.
    if (vi != NULL && vi_tipo(vi) == VMURO_OBRA && planta != NULL) {
        lista_t *vigas = vi_vigas_de_muro(vi_id_muro(vi), pl_vigas(planta));
        lista_t *trozos = vigas != NULL ? vi_trozos_de_vigas(vigas) : NULL;
        for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
            trozo_viga_t *t = static_cast<trozo_viga_t *>(l_dato(n));
            // The picked piece is left to dp_resalta_trozo, which outlines it in its own colour;
            // outlining it here as well would mix the two.
            if (t == trozo) continue;
            dv_dibuja_contorno(trv_viga(t), t, planta, FALSO, 13);
            greponer();
        }
        // Both lists are temporary and are destroyed without their data, since the beams and
        // pieces in them still belong to the floor.
        if (trozos != NULL) l_destruir(trozos);
        if (vigas != NULL) l_destruir(vigas);
    }
    s_trozo_seleccionado = trozo;
}

void dp_dibuja_viga_inclinada(struct viga_incl_t *vii, int16_t resaltar, struct planta_uni_t *planta)
{
    if (vii == NULL || planta == NULL) return;
    double ancho = 0;
    punto_t p = {0, 0}, q = {0, 0};
    uint16_t grupo = 0;
    int codigo = vinc_datos_dibujo(&ancho, &p, &q, &grupo, vii, planta);
    // Code 0 means that the beam has nothing to draw on this floor.
    if (codigo == 0) return;
    if (dp_vista_ampliada() && !dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &p, &q)) return;
    // The highlighted beam uses the same codes moved up by three: 2 becomes 5.
    if (resaltar) codigo += 3;
    if (s_capas.viga_inclinada != NULL) s_capas.viga_inclinada(ancho, &p, &q, static_cast<int16_t>(codigo), grupo);
}

// Marks one end with a cross in exclusive-or mode, so a second identical call over the same
// picture takes it off again.
void dp_marca_extremo_inclinada(struct viga_incl_t *vii, int16_t extremo, struct planta_uni_t *planta)
{
    if (vii == NULL || planta == NULL || (extremo != 1 && extremo != 2) || !dp_hay_pantalla()) return;
    double ancho = 0;
    punto_t p = {0, 0}, q = {0, 0};
    uint16_t grupo = 0;
    const int en_planta = vinc_datos_dibujo(&ancho, &p, &q, &grupo, vii, planta);
    if (en_planta != extremo && en_planta != 3) return;   // that end is on another floor
    const punto_t *c = api_punto(extremo == 1 ? vii->apoyoIni : vii->apoyoFin, planta);
    if (c == NULL) return;
    // Half the side of the cross: a beam 0.40 wide gives 0.15, so the cross covers 0.30 and stays
    // within the beam's width.
    const double d = 0.375 * ancho;
    const punto_t a1 = {c->x - d, c->y - d}, a2 = {c->x + d, c->y + d};
    const punto_t b1 = {c->x - d, c->y + d}, b2 = {c->x + d, c->y - d};
    gguardar();
    gmodo_xor();
    ggrosor(1);
    gcolor(12);
    d_ClipPantalla();
    dbvi_segmento(&a1, &a2, 4, NULL);
    dbvi_segmento(&b1, &b2, 4, NULL);
    greponer();
}

void dp_dibuja_vigas_inclinadas(struct viga_incl_t **vigas_inclinadas, int32_t n, struct planta_uni_t *planta)
{
    if (vigas_inclinadas == NULL) return;
    // The array is 1-based: element 0 is not read and element n is, so it needs room for n + 1
    // pointers. Null elements are skipped by the called function.
    for (int32_t i = 1; i <= n; i++) dp_dibuja_viga_inclinada(vigas_inclinadas[i], 0, planta);
}

void dp_dibuja_contornos_obra(void)
{
    gguardar();
    gmodo_xor();
    d_ClipPantalla();
    if (s_capas.contornos_obra != NULL) s_capas.contornos_obra();
    greponer();
}

/* ---------------------------------------------------------------- the whole floor */

static void capa(dp_capa_t f, struct vplan_salida_t *salida, struct planta_uni_t *planta)
{
    if (f != NULL) f(salida, planta);
}

// Redraws a floor in the map or on the screen, from the structure up to the marks of the operation
// in hand. Layers drawn in exclusive-or mode depend on what already lies beneath them, so the
// order of the calls is part of the picture.
void dp_dibuja_planta(struct vplan_salida_t *salida, struct planta_uni_t *planta, int16_t modo)
{
    ASERTO_TEXTO(planta != NULL, "(pl) != NULL");
    if (planta == NULL) return;
    // Comes before the test of the restriction, so the screen heights are brought up to date even
    // when nothing is to be drawn.
    opgen_alturas_pantalla();
    if (s_dibuja_solo_estructuras == DIBPLANT_NO_DIBUJAR_NADA) return;
    const BOOL todo = modo == PANTALLA && s_dibuja_solo_estructuras == DIBPLANT_DIBUJAR_TODO;

    // The drawing code works with the UNIDIR message catalogue. The name of the current one is
    // kept for the end of the function, where it is selected again and freed; a return added in
    // between would skip both.
    char *catalogo = msg_nombre_catalogo_actual();
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, static_cast<int16_t>(Internacional.idioma));

    int16_t tipoIgualacion = 0;
    const int16_t estadoIgualacion = s_capas.estado_igualacion != NULL ? s_capas.estado_igualacion(&tipoIgualacion) : 0;
    const int16_t opPanyos = s_capas.operacion_panyos != NULL ? s_capas.operacion_panyos() : 0;
    const BOOL casetones = opPanyos == 6;

    // on every view of the drawing zone: the beam label reads it zoomed or not
    if (modo == PANTALLA || dp_vista_ampliada()) dp_pon_ventana_visible();

    if (todo) dp_dibuja_contornos_obra();

    s_redibuja_pilares_extremos = 0;
    // Beams go before columns and screens, whose outlines are then drawn over the beam ends.
    dv_dibuja_vigas(pl_vigas(planta), modo, casetones ? 0 : 1, planta);
    s_redibuja_pilares_extremos = 1;
    dp_dibuja_pilares(pl_pilares(planta), modo);
    dp_dibuja_pantallas(pl_pantallas(planta), modo);

    BOOL hayMallas = FALSO;
    if (todo) {
        lista_t *panyos = pl_panyos(planta), *rehacer = pl_panyosPorRehacer(planta);
        for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
            // This test stands before the one for panels waiting to be redone: such a panel is not
            // drawn, but its mesh still calls for the slab reinforcement layer.
            if (pa_lo_malla(pa) != 0) hayMallas = CIERTO;
            if (rehacer != NULL && l_buscar(l_condicion_igual, pa, rehacer) != NULL) continue;
            if (casetones && (pa_reticular(pa) || pa_abaco(pa))) {
                if (s_capas.casetones != NULL) s_capas.casetones(salida, pa, NULL, 1, planta);
            } else {
                dp_dibuja_panyo(pa);
            }
        }
    }

    if (modo == PANTALLA && s_capas.cargas != NULL) s_capas.cargas(planta, modo);

    int menu = 0, fila = 0;
    // The current menu and row decide which of the layers below belong to the operation in hand.
    ctrlm_opcion_actual(&menu, &fila);

    if (todo) {
        capa(s_capas.referencias, salida, planta);
        // The slab reinforcement needs at least one panel with a mesh and is left out in state 9.
        if (hayMallas && estadoIgualacion != 9) capa(s_capas.armado_losas, salida, planta);
        if (fila == 21) capa(s_capas.alineaciones_vigas, salida, planta);
        capa(s_capas.vigas_inclinadas, salida, planta);
        capa(s_capas.seleccion, salida, planta);   // its owner draws what it holds picked
        if (fila == 13 && s_capas.seccion_viga_actual != NULL) {
            viga_t *vi = NULL;
            void *sec = s_capas.seccion_viga_actual(&vi);
            if (sec != NULL) dv_resalta_vigas_de_seccion(static_cast<datosSeccionViga *>(sec), vi, planta);
        }
        if (fila == 6) capa(s_capas.envolventes, salida, planta);
        if (menu == 0 && fila == 15 && s_capas.series_redibujado != NULL) s_capas.series_redibujado();
        capa(s_capas.porticos, salida, planta);
    }

    if (todo && s_panyo_actual != NULL) {
        if (opPanyos == 2) {
            if (s_capas.redibuja_panyo != NULL) s_capas.redibuja_panyo(s_panyo_actual, 1, planta);
        } else if ((opPanyos == 4 || opPanyos == 5) && s_seleccion != NULL && s_capas.redibuja_panyo != NULL) {
            lista_t *panyos = pl_panyos(planta);
            for (nodo_lista_t *n = l_primero(s_seleccion); n != NULL; n = l_siguiente(n, s_seleccion))
                if (panyos != NULL && l_buscar(l_condicion_igual, l_dato(n), panyos) != NULL)
                    s_capas.redibuja_panyo(static_cast<panyo_t *>(l_dato(n)), 1, planta);
        }
    }
    if (todo && opPanyos == 4) capa(s_capas.indices_panyos, salida, planta);
    if (todo && menu == 0 && fila == 24) capa(s_capas.etiquetas_panyos, salida, planta);
    if (todo && s_capas.lineas_igualacion != NULL) {
        // State 10 has a fixed line type, 4; states 0 and 12 draw no lines, and the others pass on
        // the type that estado_igualacion returned.
        if (estadoIgualacion == 10) s_capas.lineas_igualacion(4, 10, planta);
        else if (estadoIgualacion != 0 && estadoIgualacion != 12)
            s_capas.lineas_igualacion(tipoIgualacion, estadoIgualacion, planta);
    }
    if (todo && menu == 0 && fila == 26) capa(s_capas.armadura_base, salida, planta);
    if (todo && menu == 1 && fila == 25) capa(s_capas.secciones, salida, planta);
    capa(s_capas.entrada_armado, salida, planta);
    if (todo) {
        // The order gives the wall its two colours: first the sibling pieces in 13, then the
        // picked one in 12. The final 1 keeps the selection for the next redraw, and with nothing
        // selected both calls draw nothing.
        dp_selecciona_trozo(s_trozo_seleccionado, planta);
        dp_resalta_trozo(s_trozo_seleccionado, 12, planta, 1);
        capa(s_capas.operaciones, salida, planta);
    }
    if (modo == PANTALLA) capa(s_capas.alveoplacas, salida, planta);

    msg_selecciona_catalogo(catalogo, static_cast<int16_t>(Internacional.idioma));
    if (catalogo != NULL) mem_free(catalogo);
}

/* ---------------------------------------------------------------- panels and joists */

static BOOL s_viguetas_con_ancho = FALSO;    // option B: joists as their two edge lines
// dp_dibuja_panyo sets it for the panel it draws and linea_vigueta adds it with factor 1 or -1 to
// get the two edges.
static punto_t s_desplazamiento = {0.0, 0.0};   // half the rib width across the joists

void dv_pon_viguetas_con_ancho(BOOL si) { s_viguetas_con_ancho = si ? CIERTO : FALSO; }

void dp_color_viguetas(int16_t reticular, int16_t error)
{
    // The attributes stay pushed on return, so each use must end with greponer.
    gguardar();
    gmodo_xor();
    ggrosor(1);
    d_ClipPantalla();
    gtrama(NULL);
    // An error has priority over the kind of panel: 12 for an error, otherwise 6 for a waffle
    // panel and 9 for the rest.
    gcolor(error == 1 ? 12 : reticular ? 6 : 9);
}

void dp_dibuja_linea_igualacion(const opc_lineas_igualacion_t *opciones, const linea_igualacion_t *linea,
                                planta_uni_t *planta)
{
    // States 0 and 10 draw no line here; all returns come before dp_color_viguetas, so nothing is
    // left pushed.
    if (opciones == NULL || linea == NULL || opciones->estado == 0 || opciones->estado == 10) return;
    if (linea->posicion < 0 || linea->posicion > 3) return;
    if (!ligulos_linea_visible(linea->posicion, opciones->tipo_linea_seleccionada, opciones->estado, planta)) return;
    dp_color_viguetas(0, 0);
    ligulos_dibuja_linea(linea, NULL, NULL, 0);
    greponer();
}

static void linea_vigueta(const punto_t *a, const punto_t *b, double k)
{
    punto_t p = {a->x + k * s_desplazamiento.x, a->y + k * s_desplazamiento.y};
    punto_t q = {b->x + k * s_desplazamiento.x, b->y + k * s_desplazamiento.y};
    d_DibujaEnPantalla(vikp_linea, &p, &q);
}

void dp_dibuja_vigueta(struct vigueta_t *vt, int16_t resalte, struct planta_uni_t *)
{
    if (vt == NULL) return;
    const char id = vt_id(vt);
    // Joists with these two marks have no line on the plan, and their mark is not drawn either.
    if (id == '7' || id == ':') return;
    ASERTO_TEXTO(id != VTLINEAIGUSL && id != VTLINEAIGUIL && id != VTLINEAIGUST && id != VTLINEAIGUIT,
                 "(vt_id(vt) != VTLINEAIGUSL && vt_id(vt) != VTLINEAIGUIL && vt_id(vt) != VTLINEAIGUST && "
                 "vt_id(vt) != VTLINEAIGUIT)");
    // The double line needs the option to be on and an id outside this group; the ids listed are
    // drawn as one line along the axis.
    BOOL doble = s_viguetas_con_ancho && id != '2' && id != '3' && id != '4' && id != '8' && id != '9';
    BOOL cambiado = FALSO;
    if (resalte == 0) {
        // This is the number 5 and not the character '5'. Such a joist is drawn as a single broken
        // line, whatever the width option says.
        if (id == 5) {
            glinea(0xF99F);
            doble = FALSO;
            cambiado = CIERTO;
        }
    } else if (resalte == 1 || resalte == 2) {
        gcolor(resalte == 1 ? 14 : 12);
        cambiado = CIERTO;
    } else {
        static BOOL dicho = FALSO;   // reported once; drawn as a plain joist after Ignore
        if (!dicho) {
            dicho = CIERTO;
            ERROR_INTERNO();
        }
    }
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    if (doble) {
        // The edge joist of a hollow-core slab shows one of its two sides, the one at factor -1.
        if (id != VT_BORDE_ALVEOPLACA) linea_vigueta(o, e, 1.0);
        linea_vigueta(o, e, -1.0);
    } else {
        d_DibujaEnPantalla(vikp_linea, o, e);
    }
    if (cambiado) {
        gcolor(9);
        glinea(0xFFFF);
    }
    dp_dibuja_marca_vigueta(vt);
}

void dp_dibuja_marca_vigueta(struct vigueta_t *vt)
{
    if (vt == NULL || !vt_marca(vt)) return;
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    // The mark stands at the middle of the joist. It is worked out on the floor and then
    // converted, while the radius is one pixel at whatever zoom.
    double x = (o->x + e->x) / 2, y = (o->y + e->y) / 2;
    esc_PuntoAPixels(&x, &y);
    gcolor(1);
    dp_circulo_pixels(x, y, 1.0);
    gcolor(9);
}

// Draws a panel's joists under one set of attributes and tells whether some joist has a solid end,
// which dp_dibuja_panyo needs to decide on the solid-zone lines.
BOOL dp_dibuja_viguetas(lista_t *viguetas, int16_t resalte, struct panyo_t *pa, struct planta_uni_t *planta)
{
    if (viguetas == NULL || l_vacia(viguetas)) return FALSO;
    // The first joist decides the colour for the whole list, which takes the joists of a panel to
    // be of one kind.
    const char primero = vt_id(static_cast<vigueta_t *>(l_cabeza(viguetas)));
    dp_color_viguetas(primero == '8' || primero == '9', pa != NULL ? pa_error_losa(pa) : 0);
    BOOL macizados = FALSO;
    for (nodo_lista_t *n = l_primero(viguetas); n != NULL; n = l_siguiente(n, viguetas)) {
        vigueta_t *vt = static_cast<vigueta_t *>(l_dato(n));
        dp_dibuja_vigueta(vt, resalte, planta);
        // One end of one joist is enough, and the limit is included: 0.05 counts and 0.04 does
        // not.
        if (vt_long_org_m(vt) >= 0.05 || vt_long_ext_m(vt) >= 0.05) macizados = CIERTO;
    }
    greponer();
    return macizados;
}

void dp_dibuja_vigueta_sola(struct vigueta_t *vt, struct panyo_t *pa, struct planta_uni_t *planta)
{
    if (vt == NULL) return;
    const char id = vt_id(vt);
    dp_color_viguetas(id == '8' || id == '9', pa != NULL ? pa_error_losa(pa) : 0);
    dp_dibuja_vigueta(vt, 0, planta);
    greponer();
}

// Returns a new contour with its sides moved by d, inwards or outwards, whichever way the points
// run. The list and its points belong to the caller, who frees them with libera_puntos; for fewer
// than three points the list is empty, not null.
lista_t *dp_contorno_desplazado(lista_t *contorno, double d, BOOL hacia_dentro)
{
    lista_t *r = l_crear();
    const int32_t n = contorno != NULL ? l_longitud(contorno) : 0;
    if (n < 3) return r;
    std::vector<punto_t> v;
    for (nodo_lista_t *m = l_primero(contorno); m != NULL; m = l_siguiente(m, contorno))
        v.push_back(*static_cast<const punto_t *>(l_dato(m)));
    double area = 0;   // positive counter-clockwise
    for (size_t i = 0; i < v.size(); i++) {
        const punto_t &a = v[i], &b = v[(i + 1) % v.size()];
        // The sum is twice the signed area, 2 for a unit square run counter-clockwise. Only its
        // sign is used, so it is not halved.
        area += a.x * b.y - b.x * a.y;
    }
    // the left normal of a counter-clockwise contour points inwards
    const double s = (area >= 0 ? 1.0 : -1.0) * (hacia_dentro ? 1.0 : -1.0) * d;
    const size_t k = v.size();
    for (size_t i = 0; i < k; i++) {
        const punto_t &p0 = v[(i + k - 1) % k], &p1 = v[i], &p2 = v[(i + 1) % k];
        double ux = p1.x - p0.x, uy = p1.y - p0.y, wx = p2.x - p1.x, wy = p2.y - p1.y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        // Two equal consecutive points give a side without direction, which cannot be normalised;
        // the vertex is copied unmoved.
        if (lu <= 0 || lw <= 0) {
            l_insertar_cola(p_crea(p1.x, p1.y), r);
            continue;
        }
        ux /= lu, uy /= lu, wx /= lw, wy /= lw;
        // With unit vectors this is the sine of the angle between the sides. Near zero the sides
        // are in line and the division below would send the corner far away, so the point is just
        // moved along the normal.
        const double cruz = ux * wy - uy * wx;
        if (std::fabs(cruz) <= 0.00005) {
            l_insertar_cola(p_crea(p1.x - uy * s, p1.y + ux * s), r);
            continue;
        }
        // the shifted lines p1 + s n_u + t u and p1 + s n_w + r w meet here
        const double ax = -uy * s, ay = ux * s, bx = -wy * s, by = wx * s;
        // For the square (0,0), (4,0), (4,4), (0,4) moved inwards by 1, at the corner (4,0): a =
        // (0,1), b = (-1,0), cruz = 1 and t = -1, which gives (4 + 0 - 1, 0 + 1 + 0) = (3,1).
        const double t = ((bx - ax) * wy - (by - ay) * wx) / cruz;
        l_insertar_cola(p_crea(p1.x + ax + t * ux, p1.y + ay + t * uy), r);
    }
    return r;
}

static void dibuja_contorno(lista_t *l, BOOL mapa)
{
    if (l == NULL || l_longitud(l) < 2) return;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        nodo_lista_t *m = l_siguiente(n, l);
        if (m == NULL) m = l_primero(l);
        const punto_t *a = static_cast<const punto_t *>(l_dato(n)), *b = static_cast<const punto_t *>(l_dato(m));
        if (mapa) d_DibujaEnMapa(vikp_linea, a, b);
        else d_DibujaEnPantalla(vikp_linea, a, b);
    }
}

// For lists whose points were made with p_crea, as in dp_contorno_desplazado; a panel's own
// contours must not be passed here.
static void libera_puntos(lista_t *l) { l_destruir_con_datos(reinterpret_cast<l_destructor_t>(p_libera), l); }

void dp_dibuja_canto_abaco(struct panyo_t *pa, int16_t propio)
{
    if (pa == NULL || pa_alto_abaco(pa) == 0) return;
    lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL) return;
    // With propio the function sets and restores its own attributes; with 0 the caller has already
    // pushed them, as dp_dibuja_panyo does for a drop panel.
    if (propio) {
        gguardar();
        gmodo_xor();
        d_ClipPantalla();
    }
    // The distance is set in pixels and turned into metres, so the inner line keeps the same gap
    // from the contour on the screen at whatever zoom.
    const double d = esc_PixelsAMetros(d_TAMPANT() == 2 ? 2.0 : 1.0);
    lista_t *dentro = dp_contorno_desplazado(ext, d, CIERTO);
    // Colour and line pattern are put back by hand, because with propio 0 nothing was pushed here
    // and the caller goes on drawing.
    const int16_t color = gcolor_actual();
    const uint16_t linea = glinea_actual();
    gcolor(5);
    glinea(0xC3C3);
    dibuja_contorno(dentro, FALSO);
    glinea(linea);
    gcolor(color);
    libera_puntos(dentro);
    if (propio) greponer();
}

void dp_dibuja_contorno_panyo(struct panyo_t *pa, int16_t modo)
{
    if (pa == NULL) return;
    lista_t **recs = pa_rec_panyo(pa);
    const uint16_t n = pa_num_recs(pa);
    if (recs == NULL || n == 0) return;
    gguardar();
    gmodo_xor();
    gcolor(9);
    if (modo == MAPA) {
        // The map gets just the first contour of the panel; the screen gets them all.
        dibuja_contorno(recs[0], CIERTO);
    } else {
        d_ClipPantalla();
        for (uint16_t i = 0; i < n; i++) dibuja_contorno(recs[i], FALSO);
        if (dp_interruptor(DP_VER_EXTERIOR)) {
            // the first exterior contour the panel's beam pieces give, on top
            uint16_t ne = 0;
            lista_t **exteriores = pa_obtiene_recs(&ne, pa, 1, pa_planta(pa));
            ASERTO_TEXTO(exteriores != NULL, "(recs_exteriores) != NULL");
            if (exteriores != NULL) {
                gcolor(10);
                if (ne > 0) dibuja_contorno(exteriores[0], FALSO);
                // The array is made for this call and must be freed with the count it was returned
                // with, even when that is zero.
                pa_libera_array_recs(exteriores, ne);
            }
        }
    }
    greponer();
}

void dp_resalta_contorno_panyo(struct panyo_t *pa)
{
    if (pa == NULL) return;
    lista_t **recs = pa_rec_panyo(pa);
    const uint16_t n = pa_num_recs(pa);
    gguardar();
    gmodo_xor();
    gcolor(11);
    d_ClipPantalla();
    for (uint16_t i = 0; recs != NULL && i < n; i++) dibuja_contorno(recs[i], FALSO);
    greponer();
}

// Draws a panel on the screen by one of three routes: a drop panel with its joists and edge line,
// a hollow-core slab through its own drawing, or ordinary joists followed by solid-zone lines and
// labels.
void dp_dibuja_panyo(struct panyo_t *pa)
{
    if (pa == NULL || !dp_hay_pantalla()) return;   // operations redraw what they change, when shown
    lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_vacia(ext)) return;
    if (dp_vista_ampliada()) {
        punto_t a = {HUGE_VAL, HUGE_VAL}, b = {-HUGE_VAL, -HUGE_VAL};
        for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
            const punto_t *p = static_cast<const punto_t *>(l_dato(n));
            // The box comes from the whole outer contour, so a panel is left out only when no part
            // of that box reaches the window.
            a.x = std::fmin(a.x, p->x), a.y = std::fmin(a.y, p->y);
            b.x = std::fmax(b.x, p->x), b.y = std::fmax(b.y, p->y);
        }
        if (!dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &a, &b)) return;
    }
    planta_uni_t *planta = pa_planta(pa);
    if (pa_abaco(pa)) {
        gguardar();
        gmodo_xor();
        gcolor(10);
        // The shift belongs to ribs with a width; a drop panel is drawn without it, and the
        // earlier value is put back afterwards.
        const punto_t antes = s_desplazamiento;
        s_desplazamiento = punto_t{0.0, 0.0};
        dp_dibuja_viguetas(pa_viguetas(pa), 0, pa, planta);
        s_desplazamiento = antes;
        if (pa_alto_abaco(pa) != 0) dp_dibuja_canto_abaco(pa, 0);
        greponer();
        return;
    }
    if (pa_es_alveoplaca(pa)) {
        alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        vplan_salida_t *salida = vplan_salida_actual();
        // The slab is drawn when it has elements, there is a current output and the configuration
        // exists; otherwise the panel is left blank and does not fall through to the joists.
        if (alv != NULL && alvplapa_num_elementos(alv) > 0 && salida != NULL && confgce_existe())
            dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, salida, 1.0, confgce_vistas_alveoplacas(), 1);
        return;
    }
    double angulo = pa_angulo(pa);
    // A joist line has the same direction half a turn later, so 200 degrees becomes 20. This keeps
    // the shift and the step below on one side for both ways of giving the angle.
    if (angulo >= M_PI) angulo -= M_PI;
    const double c = std::cos(angulo), s = std::sin(angulo);
    // Perpendicular to the joist direction (c, s) and half the rib long: at angle 0 with a width
    // of 0.12 it is (0, 0.06), so the edges lie 0.06 on either side of the axis.
    if (s_viguetas_con_ancho) s_desplazamiento = punto_t{-s * pa_ancho(pa) / 2.0, c * pa_ancho(pa) / 2.0};
    lista_t *viguetas = pa_viguetas(pa);
    const BOOL macizados = dp_dibuja_viguetas(viguetas, 0, pa, planta);
    if (macizados && s_capas.lineas_macizado != NULL && viguetas != NULL && !l_vacia(viguetas)) {
        const char id = vt_id(static_cast<vigueta_t *>(l_cabeza(viguetas)));
        // The step from joist to joist, perpendicular to them and opposite in sense to the shift
        // above: at angle 0 with a spacing of 0.70 it is (0, -0.70).
        const punto_t paso = {pa_entre(pa) * s, -pa_entre(pa) * c};
        // dp_dibuja_viguetas has already restored the attributes, so they are set again for the
        // solid-zone lines and paired with the greponer below.
        dp_color_viguetas(id == '8' || id == '9', pa_error_losa(pa));
        s_capas.lineas_macizado(viguetas, c, s, &paso, ext, pa_entrega_vigueta(pa),
                                static_cast<int16_t>(pa_disposicion_vtas(pa)), 1);
        greponer();
    }
    if (pa_unidir(pa) && s_capas.rotulos_viguetas != NULL) s_capas.rotulos_viguetas(vplan_salida_actual(), pa);
}
