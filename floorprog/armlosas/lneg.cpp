// lneg.cpp - entry and deletion of a floor's lap polylines (see lneg.h).
#include "lneg.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "array.h"
#include "atrib.h"
#include "calc2.h"
#include "cap.h"
#include "dibpunz.h"
#include "lineas.h"
#include "malsolap.h"
#include "modarml.h"
#include "ope.h"
#include "planta.h"
#include "sonido.h"
#include "velkmath.h"
#include "velknomb.h"
#include "velkspy.h"

// Handles the pointer events that enter and delete a floor's lap polylines. Everything is drawn in
// exclusive-or, so a second identical drawing erases the first; the static flags record what is on
// the screen and have to change together with it. lneg_entrada collects points in s_puntos with a
// rubber segment to the pointer and stores the finished polyline with the floor. lneg_borrado
// highlights the polyline nearest to the pointer and removes the one clicked. Event -1 makes both
// of them take their drawing off and reset.
#define MODULO_FUENTE "lneg"

#define LNEG_PATRON 0xF8F8
// The highlight's dash patterns by index.
static const uint16_t TRAMAS[LNEG_TRAMAS] = {0xFFFF, 0xFF00, 0xF0F0, 0xCCCC, 0xFE38, 0xAAAA};

static std::vector<punto_t> s_puntos;   // the points being entered
static BOOL s_hayGoma = FALSO;          // the rubber segment is drawn to s_goma
static punto_t s_goma = {0, 0};
static BOOL s_hayPuntero = FALSO;       // deletion: the last pointer point
static punto_t s_puntero = {0, 0};
static BOOL s_lineasVisibles = FALSO;
static int s_tramaResalte = 0;

int lneg_puntos_entrados(void) { return (int)s_puntos.size(); }
int lneg_trama_resalte(void) { return s_tramaResalte; }
BOOL lneg_visibles(void) { return s_lineasVisibles; }

// Resets the state without touching the screen, so anything still drawn stays there.
void lneg_reinicia(void)
{
    s_puntos.clear();
    s_hayGoma = s_hayPuntero = s_lineasVisibles = FALSO;
    s_tramaResalte = 0;
}

/* ---------------------------------------------------------------- drawing */

static void atributos(int16_t color, uint16_t patron)
{
    gguardar_xor(color);
    ggrosor(0);
    glinea(patron);
}

static void segmentos(const punto_t *p, int n)
{
    // Fewer than two points draw nothing.
    for (int i = 1; i < n; i++) dpz_linea_pantalla(&p[i - 1], &p[i]);
}

// With atributosPropios false the caller has already set colour and pattern, which lets one
// routine serve the plain look, the highlight and the loop over all polylines.
void lneg_dibuja(const linea_neg_t *linea, BOOL atributosPropios)
{
    if (linea == NULL || linea->puntos == NULL) return;
    if (atributosPropios) atributos(LNEG_COLOR, LNEG_PATRON);
    segmentos(linea->puntos, linea->numPuntos);
    if (atributosPropios) greponer();
}

void lneg_dibuja_todas(const array_t *lineas)
{
    const uint32_t n = lineas != NULL ? arr_GetNumElementos(lineas) : 0;
    if (n == 0) return;
    atributos(LNEG_COLOR, LNEG_PATRON);
    for (uint32_t i = 0; i < n; i++) lneg_dibuja((const linea_neg_t *)arr_GetPuntero(lineas, i), FALSO);
    greponer();
}

static void dibuja_entrada(void)
{
    if (s_puntos.size() < 2) return;
    atributos(LNEG_COLOR, LNEG_PATRON);
    segmentos(s_puntos.data(), (int)s_puntos.size());
    greponer();
}

static void dibuja_goma(void)
{
    // The segment starts at the last entered point, so it has to be erased before s_puntos
    // changes; afterwards the same call would draw another segment.
    if (!s_hayGoma || s_puntos.empty()) return;
    atributos(LNEG_COLOR, LNEG_PATRON);
    dpz_linea_pantalla(&s_puntos.back(), &s_goma);
    greponer();
}

// One routine for two uses: it erases what is on the screen when an entry is dropped and draws it
// again after a full redraw. The rubber segment is left to the caller.
void lneg_redibuja(BOOL borrarGuardadas, planta_uni_t *planta)
{
    dibuja_entrada();
    if (borrarGuardadas && s_lineasVisibles && planta != NULL) lneg_dibuja_todas(pl_lineasNeg(planta));
}

void lneg_resalta(const linea_neg_t *linea, int modo)
{
    if (linea == NULL) return;
    if (modo > 0) {   // the plain look off, the highlight on
        atributos(LNEG_COLOR, LNEG_PATRON);
        lneg_dibuja(linea, FALSO);
        greponer();
    }
    // With modo above 0 this puts the highlight on; otherwise it erases the one already there,
    // which works only while s_tramaResalte still holds the pattern it was drawn with.
    atributos(LNEG_COLOR_RESALTE, TRAMAS[s_tramaResalte]);
    lneg_dibuja(linea, FALSO);
    greponer();
    if (modo <= 0) {   // the pattern steps on
        // Mode -1 advances one pattern and 0 advances two, modulo the table: with six patterns,
        // index 4 goes to 5 or back to 0.
        s_tramaResalte = (s_tramaResalte + (modo == -1 ? 1 : 2)) % LNEG_TRAMAS;
        atributos(LNEG_COLOR_RESALTE, TRAMAS[s_tramaResalte]);
        lneg_dibuja(linea, FALSO);
        greponer();
    }
}

// The highlight taken off (the highlighted look off, the plain one on).
static void quita_resalte(const linea_neg_t *linea)
{
    if (linea == NULL) return;
    atributos(LNEG_COLOR_RESALTE, TRAMAS[s_tramaResalte]);
    lneg_dibuja(linea, FALSO);
    greponer();
    lneg_dibuja(linea, CIERTO);
}

// The flag keeps this to one drawing although it is called at each event; a second one would erase
// the polylines.
static void muestra_guardadas(planta_uni_t *planta)
{
    if (s_lineasVisibles) return;
    lneg_dibuja_todas(pl_lineasNeg(planta));
    s_lineasVisibles = CIERTO;
}

static void oculta_guardadas(planta_uni_t *planta)
{
    if (s_lineasVisibles) lneg_dibuja_todas(pl_lineasNeg(planta));
    s_lineasVisibles = FALSO;
}

/* ---------------------------------------------------------------- queries */

linea_neg_t *lneg_mas_cercana(const punto_t *p, const array_t *lineas, double *distancia)
{
    linea_neg_t *mejor = NULL;
    // Also the distance reported when there is no polyline to measure.
    double d = 9999999.;
    const uint32_t n = lineas != NULL && p != NULL ? arr_GetNumElementos(lineas) : 0;
    for (uint32_t i = 0; i < n; i++) {
        linea_neg_t *l = (linea_neg_t *)arr_GetPuntero(lineas, i);
        if (l == NULL || l->puntos == NULL) continue;
        // Polylines of a single point have no segment and are never chosen.
        for (int k = 1; k < l->numPuntos; k++) {
            double x = 0., y = 0.;
            const double e = mt_distancia_punto_segmento(p->x, p->y, l->puntos[k - 1].x, l->puntos[k - 1].y,
                                                         l->puntos[k].x, l->puntos[k].y, &x, &y);
            // Strictly nearer, so the first of two equally near polylines wins. That keeps the
            // answer the same for the same point, which lneg_borrado relies on.
            if (e < d) d = e, mejor = l;
        }
    }
    if (distancia != NULL) *distancia = d;
    return mejor;
}

// Whether segment a-b passes through the box c1-c2 (clipped against it).
static BOOL segmento_en_caja(const punto_t &a, const punto_t &b, const punto_t &c1, const punto_t &c2)
{
    // t0 and t1 bound the part of the segment still inside after each side, so c1 has to be the
    // lower corner and c2 the upper one. From (0,0) to (10,0) against the box (4,-1)-(6,1), t0
    // rises to 0.4 and t1 falls to 0.6: it passes through.
    double t0 = 0., t1 = 1.;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - c1.x, c2.x - a.x, a.y - c1.y, c2.y - a.y};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0.) {
            // Parallel to this side: outside it no part of the segment can enter, inside it the
            // side sets no limit, and the division below is avoided.
            if (q[i] < 0.) return FALSO;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return FALSO;
    }
    return CIERTO;
}

// Whether some segment of the polyline passes through the pick box round p.
static BOOL en_caja(const linea_neg_t *l, const punto_t *p)
{
    if (l == NULL || l->puntos == NULL) return FALSO;
    punto_t c1, c2;
    cap_caja_captura(p, &c1, &c2);
    for (int k = 1; k < l->numPuntos; k++)
        if (segmento_en_caja(l->puntos[k - 1], l->puntos[k], c1, c2)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- entry */

// The polyline stored with the floor and its laps centred.
static void guarda_linea(planta_uni_t *planta)
{
    // The count goes over as a BYTE, so LNEG_MAX_PUNTOS has to stay within 255.
    linea_neg_t *l = lneg_crea((BYTE)s_puntos.size(), s_puntos.data());
    if (l == NULL) return;
    // Comes before the first drawing: a polyline altered after being drawn could not be erased by
    // drawing it again.
    mal_centra_solapes(l, pl_panyos(planta), planta);
    dibuja_entrada();   // erased
    lneg_dibuja(l, CIERTO);
    array_t *lineas = pl_lineasNeg(planta);
    // The floor has no array until its first polyline is stored.
    if (lineas == NULL) {
        lineas = arr_CrearPunteros();
        pl_asigna_lineasNeg(lineas, planta);
    }
    arr_AnyadirPuntero(lineas, l);
    pl_asigna_hayCambios(planta, 1);
}

// Returns 1 while the entry goes on, 2 when pending points have been finished, 0 when cancelled
// with nothing pending, and -1 without a floor or when the operation is dropped.
int lneg_entrada(int teclaEvento, int evento, planta_uni_t *planta)
{
    char tecla = (char)teclaEvento;
    if (planta == NULL) return -1;
    if (evento == -1) {
        c2_reinicia();
        // The rubber segment goes first, while its starting point is still in s_puntos.
        dibuja_goma();
        s_hayGoma = FALSO;
        lneg_redibuja(CIERTO, planta);   // the entry's segments and the stored polylines off
        s_puntos.clear();
        s_lineasVisibles = FALSO;
        mal_reinicia_seleccion();
        return -1;
    }
    if (ope_nueva_operacion) ope_nueva_operacion = 0;
    muestra_guardadas(planta);
    punto_t p = {0, 0};
    if (!cap_punto_evento(&tecla, &p)) {
        dibuja_goma();
        s_hayGoma = FALSO;
        return 1;
    }
    if (!s_puntos.empty()) {   // the rubber segment follows the pointer
        dibuja_goma();
        s_goma = p, s_hayGoma = CIERTO;
        dibuja_goma();
    }
    if (tecla == CAP_TECLA_SELECCION) {
        if (!s_puntos.empty()) {
            const punto_t &u = s_puntos.back();
            // A click too close to the last point, or one beyond the maximum count, only beeps;
            // the points and the rubber segment stay as they are.
            if (std::hypot(p.x - u.x, p.y - u.y) < LNEG_DISTANCIA_MINIMA || s_puntos.size() >= LNEG_MAX_PUNTOS) {
                sonido_pitido(SONIDO_INFORMACION);
                return 1;
            }
        }
        // Before push_back, because the new point becomes the end the rubber segment is drawn
        // from.
        dibuja_goma();
        s_hayGoma = FALSO;
        s_puntos.push_back(p);
        if (s_puntos.size() >= 2) {   // the new segment
            atributos(LNEG_COLOR, LNEG_PATRON);
            dpz_linea_pantalla(&s_puntos[s_puntos.size() - 2], &s_puntos.back());
            greponer();
        }
        sonido_pitido(SONIDO_DEFECTO);
        return 1;
    }
    if (tecla != CAP_TECLA_ANULAR) return 1;
    if (s_puntos.empty()) {
        oculta_guardadas(planta);
        return 0;
    }
    dibuja_goma();
    s_hayGoma = FALSO;
    if (s_puntos.size() >= 2) guarda_linea(planta);
    else dibuja_entrada();
    s_puntos.clear();
    return 2;
}

/* ---------------------------------------------------------------- deletion */

int lneg_borrado(int teclaEvento, int evento, planta_uni_t *planta)
{
    char tecla = (char)teclaEvento;
    if (planta == NULL) return -1;
    array_t *lineas = pl_lineasNeg(planta);
    if (lineas == NULL || arr_GetNumElementos(lineas) == 0) return 0;
    if (evento == -1) {
        c2_reinicia();
        if (s_hayPuntero) quita_resalte(lneg_mas_cercana(&s_puntero, lineas, NULL));
        oculta_guardadas(planta);
        s_hayPuntero = FALSO;
        mal_reinicia_seleccion();
        return -1;
    }
    if (ope_nueva_operacion) ope_nueva_operacion = 0;
    muestra_guardadas(planta);
    punto_t p = {0, 0};
    if (!cap_punto_evento(&tecla, &p)) return 1;
    linea_neg_t *cercana = lneg_mas_cercana(&p, lineas, NULL);
    // The highlighted polyline is not stored but found again from the last pointer point; this
    // holds as long as the array does not change while s_hayPuntero is set.
    linea_neg_t *anterior = s_hayPuntero ? lneg_mas_cercana(&s_puntero, lineas, NULL) : NULL;
    if (cercana != anterior) {
        quita_resalte(anterior);
        lneg_resalta(cercana, 1);
    } else {
        const BOOL quieto = s_hayPuntero && s_puntero.x == p.x && s_puntero.y == p.y;
        // The same polyline as before: a repeated event at the same point advances one pattern and
        // a movement two, so the dashes keep changing.
        lneg_resalta(cercana, quieto ? -1 : 0);
    }
    s_puntero = p, s_hayPuntero = CIERTO;
    if (tecla == CAP_TECLA_SELECCION) {
        // The nearest polyline is highlighted at any distance, but a click removes it only if a
        // segment crosses the pick box.
        if (cercana == NULL || !en_caja(cercana, &p)) {   // nothing under the click: nothing removed
            sonido_pitido(SONIDO_INFORMACION);
            return 1;
        }
        sonido_pitido(SONIDO_DEFECTO);
        // Puts the plain look back so that the next call, which draws that same look, leaves
        // nothing on the screen.
        quita_resalte(cercana);
        lneg_dibuja(cercana, CIERTO);   // erased
        for (uint32_t i = 0; i < arr_GetNumElementos(lineas); i++)
            if (arr_GetPuntero(lineas, i) == cercana) {
                arr_BorrarPuntero(lineas, i);
                break;
            }
        // Released after its entry has left the array, so the array does not keep a pointer to
        // freed memory.
        lneg_libera_linea(cercana);
        // The next event then finds no previous polyline and highlights the nearest one from its
        // plain look.
        s_hayPuntero = FALSO;
        pl_asigna_hayCambios(planta, 1);
        return 1;
    }
    if (tecla == CAP_TECLA_ANULAR) {
        // Before the stored polylines are hidden, since hiding them draws the plain look and would
        // not erase a highlight.
        quita_resalte(cercana);
        oculta_guardadas(planta);
        s_hayPuntero = FALSO;
        return 0;
    }
    return 1;
}

// After a full redraw: the rubber segment went with the old screen.
static void redibujo(planta_uni_t *planta)
{
    s_hayGoma = FALSO;
    lneg_redibuja(CIERTO, planta);
}

void lneg_registra_subcomandos(void)
{
    mal_registra_subcomando(9, lneg_entrada, redibujo);
    mal_registra_subcomando(10, lneg_borrado, redibujo);
}
