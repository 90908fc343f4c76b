// optrmcot.cpp - level marks of the slab panels: the step of a panel, or
// its level and once the floor's own, each a small symbol with its text at
// a free spot inside the panel (see optramad.h).
//
// Departures:
//   - a panel without an outer contour gets no mark;
//   - a module width that is not positive (a hollow-core panel without
//     piece data) leaves the candidate where it is instead of failing.
#include "optramad.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "atrib.h"
#include "escalas.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "planunip.h"
#include "primitiv.h"
#include "progvar.h"
#include "recintos.h"
#include "rotplano.h"
#include "veassert.h"
#include "vdefobra.h"
#include "vfont.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Walks a panel list and hands each panel to a routine that builds its text, measures it, asks for
// a free box of that size and draws symbol and text inside the box. Every stroke and text passes
// through helpers that choose between the lists of the floor drawing and the current screen
// output, so placement is shared by both targets. A flag travels from panel to panel and lets only
// the first one without a step carry the floor's level. All sizes are multiples of one module-wide
// text height, which has to stay the same between a screen pass and the pass that erases it.
#define MODULO_FUENTE "optramad.c (TRABEX)"

static double s_alturaCotas = 0.125;

double optrm_altura_cotas(void) { return s_alturaCotas; }
// A height that is zero, negative or not finite is ignored and the last good one stays; box sizes
// and hatch spacing are computed from it.
void optrm_pon_altura_cotas(double altura)
{
    if (std::isfinite(altura) && altura > 0.) s_alturaCotas = altura;
}

/* ---------------------------------------------------------------- primitives */

static void linea(const punto_t &a, const punto_t &b, BOOL enPlano)
{
    // The drawing branch needs no current output; on screen a missing output makes the call do
    // nothing.
    if (enPlano) {
        pu_anyade_segmento(p_crea(a.x, a.y), p_crea(b.x, b.y));
        return;
    }
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL) vplan_linea(s, a.x, a.y, b.x, b.y);
}

static void texto(const char *t, const punto_t &c, double h, BOOL enPlano)
{
    if (enPlano) {
        // A plan text is placed by its lower left corner, so the centre is moved back by half a
        // width estimated at one height per character: "+0.25" at 0.125 gives 5 * 0.125 / 2 =
        // 0.3125 to the left and 0.0625 down.
        const double medio = (double)strlen(t) * h / 2.;
        ptx_anyade_lista_plano(p_crea(c.x - medio, c.y - h / 2.), 0., h, t);
        return;
    }
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    vplan_pon_color(s, 1);
    vplan_texto(s, t, c.x, c.y, 14, h, 0.8 * h, 1., 0., 0);
    vplan_pon_color(s, VPLAN_PORCAPA);
}

void optrm_triangulo_cota(const punto_t *centro, double h, int nrayas, BOOL en_plano, punto_t *pSalida)
{
    ASERTO_TEXTO(nrayas > 0, "nrayas > 0");
    if (centro == NULL) return;
    const punto_t c = *centro;
    if (en_plano) {
        pu_anyade_circulo(p_crea(c.x, c.y), h);
    } else {
        vplan_salida_t *s = vplan_salida_actual();
        if (s != NULL) vplan_circulo(s, c.x, c.y, h);
    }
    linea(punto_t{c.x, c.y - 1.5 * h}, punto_t{c.x, c.y + 1.5 * h}, en_plano);
    linea(punto_t{c.x - 1.5 * h, c.y}, punto_t{c.x + 1.5 * h, c.y}, en_plano);
    // hatch lines at 45 degrees in the lower right and upper left quarters:
    // across the quarter's diagonal at k h/8 from the centre, from axis to
    // axis while they meet the axes inside the circle, else the chord
    const double r2 = std::sqrt(0.5);
    for (int k = 1; k <= nrayas; k++) {
        // With nrayas = 8 the last line would fall at d = h, where the chord has no length, so the
        // break leaves seven lines in each quarter.
        const double d = k * h / 8.;
        if (d >= h) break;
        for (int lado : {1, -1}) {   // 1 lower right, -1 upper left
            punto_t e1, e2;
            // A 45 degree line at distance d from the centre cuts the axes at sqrt(2) d. For k = 5
            // that is 0.88 h, still inside the circle; for k = 6 it is 1.06 h, so from there on
            // the chord of half length sqrt(h² - d²) is drawn.
            if (std::sqrt(2.) * d <= h) {
                const double t = std::sqrt(2.) * d;
                e1 = punto_t{c.x + lado * t, c.y};
                e2 = punto_t{c.x, c.y - lado * t};
            } else {
                const double m = std::sqrt(h * h - d * d);
                const punto_t p = {c.x + lado * d * r2, c.y - lado * d * r2};
                e1 = punto_t{p.x + m * r2, p.y + m * r2};
                e2 = punto_t{p.x - m * r2, p.y - m * r2};
            }
            linea(e1, e2, en_plano);
        }
    }
    // The anchor is the point of the circle at 45 degrees up and right; it is left unset when
    // centro is NULL.
    if (pSalida != NULL) *pSalida = punto_t{c.x + h * r2, c.y + h * r2};
}

/* ---------------------------------------------------------------- levels */

double optrm_cota_panyo(const panyo_t *pa, uint16_t planta, planta_uni_t *pl)
{
    obra_t *obra = pl != NULL && pl_obra(pl) != NULL ? pl_obra(pl) : &vdefObra;
    // Floors above the top one take the top one's level. The step is held in centimetres: a floor
    // at 3.00 with a step of -25 gives 2.75.
    const uint16_t n = planta <= obra->numPlantas ? planta : obra->numPlantas;
    return obra_cota_planta(obra, n) + (pa != NULL ? pa_desnivel(pa) / 100. : 0.);
}

/* ---------------------------------------------------------------- free spot */

static BOOL en_caja_y_panyo(const punto_t &p, double xmin, double ymin, double xmax, double ymax, panyo_t *pa)
{
    if (p.x < xmin || p.x > xmax || p.y < ymin || p.y > ymax) return FALSO;
    // The box test comes first because it is cheap; the contour decides only for points that pass
    // it.
    const lista_t *rec = pa_contorno_exterior(pa);
    return rec != NULL && r_punto_dentro(&p, rec) != 0 ? CIERTO : FALSO;
}

static BOOL caja_cabe(const punto_t &c, double a, double b, double xmin, double ymin, double xmax, double ymax,
                      panyo_t *pa)
{
    // Five points stand for the whole box, its centre and its corners; the box lies along the
    // plan's axes even when the panel is turned.
    if (!en_caja_y_panyo(c, xmin, ymin, xmax, ymax, pa)) return FALSO;
    for (int i : {-1, 1})
        for (int j : {-1, 1})
            if (!en_caja_y_panyo(punto_t{c.x + i * a / 2., c.y + j * b / 2.}, xmin, ymin, xmax, ymax, pa)) return FALSO;
    return CIERTO;
}

// The module widths of the panel's grid along its axes.
static void modulos(const panyo_t *pa, double *ex, double *ey)
{
    *ex = *ey = 0.;
    // entre is in centimetres, so 70 becomes a module of 0.70 on both axes.
    if (pa_unidir(pa)) *ex = *ey = pa->entre / 100.;
    else pa_reticula(pa, ex, ey);
    if (*ex <= 0.) *ex = *ey;
}

// p moved to the centre of its cell of the panel's grid.
static punto_t al_centro_de_celda(const punto_t &p, panyo_t *pa)
{
    double ex = 0., ey = 0.;
    modulos(pa, &ex, &ey);
    if (!(ex > 0.) || !(ey > 0.)) return p;
    const punto_t *ref = pa_punto(pa);
    const double c = std::cos(pa->angulo), s = std::sin(pa->angulo);
    const double rx = p.x - ref->x, ry = p.y - ref->y;
    const double u = rx * c + ry * s, v = -rx * s + ry * c;
    // The small term keeps a point on a grid line from dropping into the previous cell through
    // rounding: with a module of 0.80, u = 1.59999 gives floor(2.00004) = 2 and the centre 2.00,
    // not 1.20.
    const double cu = (std::floor(u / ex + 0.00005) + 0.5) * ex, cv = (std::floor(v / ey + 0.00005) + 0.5) * ey;
    return punto_t{ref->x + cu * c - cv * s, ref->y + cu * s + cv * c};
}

// Candidates are tried in a fixed order and the first that fits wins, so the same panel and box
// size give the same spot, which erasing on screen relies on. When none fits, the point returned
// is a fallback that has not been tested.
punto_t optrm_sitio_cota(panyo_t *pa, double a, double b, planta_uni_t *pl)
{
    (void)pl;
    punto_t centro = {0., 0.};
    const lista_t *rec = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    if (rec == NULL) return centro;
    r_area(rec, &centro);
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        xmin = std::fmin(xmin, p->x), ymin = std::fmin(ymin, p->y);
        xmax = std::fmax(xmax, p->x), ymax = std::fmax(ymax, p->y);
    }
    if (pa_losa(pa)) {
        const double s = std::sin(pa->angulo), c = std::cos(pa->angulo);
        // The same choice of joist code as for the slab's label, so the search starts around the
        // joist the label is placed on; with no such joist it starts at the centroid.
        const char codigo = std::fabs(s) > std::fabs(c) ? '3' : '2';
        const vigueta_t *mejor = NULL;
        double lMax = -1.;
        const lista_t *vtas = pa_viguetas(pa);
        for (nodo_lista_t *n = l_primero(vtas); n != NULL; n = l_siguiente(n, vtas)) {
            const vigueta_t *vt = (const vigueta_t *)l_dato(n);
            const double l = p_dist2(&vt->org, &vt->ext);
            if (vt_id(vt) == codigo && l > lMax) lMax = l, mejor = vt;
        }
        const punto_t base =
            mejor != NULL ? punto_t{(mejor->org.x + mejor->ext.x) / 2., (mejor->org.y + mejor->ext.y) / 2.} : centro;
        float unidir = 0.2f, otros = 0.2f, arm = 0.1f;
        optrm_alturas_etiquetas(&unidir, &otros, &arm);
        const int ks[] = {0, 1, 2, 3, 4, 5, 6, -1, -2, -3};
        for (int k : ks) {
            // The distance starts clear of the label, grows in thirds of the box width, and only
            // then shrinks. With otros = 0.2 and a = 0.9, d is 0.616 for k = 0, 2.416 for k = 6
            // and -0.284 for k = -3.
            const double d = 3.08 * otros + k * a / 3.;
            for (int i = 0; i < 4; i++) {
                const double ang = pa->angulo + 3. * M_PI / 4. + i * M_PI / 2.;
                const punto_t q = {base.x + (a + d) * std::cos(ang), base.y + (b + d) * std::sin(ang)};
                if (caja_cabe(q, a, b, xmin, ymin, xmax, ymax, pa)) return q;
            }
        }
        const double ang = pa->angulo + M_PI / 4.;
        const punto_t q = {base.x - (a + 0.05) * std::cos(ang), base.y - (b + 0.05) * std::sin(ang)};
        if (caja_cabe(q, a, b, xmin, ymin, xmax, ymax, pa)) return q;
        return centro;
    }
    if (!(pa_unidir(pa) || pa_reticular(pa) || pa_abaco(pa) || pa_es_alveoplaca(pa))) {
        ERROR_INTERNO();
        return centro;
    }
    const double dIzq = centro.x - xmin, dDer = xmax - centro.x, dAba = centro.y - ymin, dArr = ymax - centro.y;
    const double fracciones[] = {1. / 2., 2. / 3., 1. / 3., 5. / 6., 1. / 6.};
    const int dirs[8][2] = {{-1, 1}, {1, 1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {0, -1}};
    // The fraction is the outer loop, so all eight directions are tried halfway to the box sides
    // before any spot nearer the edge or the centroid.
    for (double f : fracciones)
        for (const auto &dd : dirs) {
            const double dx = dd[0] < 0 ? -dIzq : dd[0] > 0 ? dDer : 0., dy = dd[1] < 0 ? -dAba : dd[1] > 0 ? dArr : 0.;
            const punto_t q0 = {centro.x + f * dx, centro.y + f * dy};
            if (!en_caja_y_panyo(q0, xmin, ymin, xmax, ymax, pa)) continue;
            // Centring in the cell can move the point by half a module, even out of the panel,
            // hence the second test on the moved point.
            const punto_t q = al_centro_de_celda(q0, pa);
            if (caja_cabe(q, a, b, xmin, ymin, xmax, ymax, pa)) return q;
        }
    return al_centro_de_celda(centro, pa);
}

/* ---------------------------------------------------------------- marks */

static double largo(const char *t, double h)
{
    // Measured with letters as wide as they are high, while the screen draws them at 0.8 of that,
    // so the reserved box has some slack.
    double l = 0.;
    vfont_longitud_texto(t, h, h, 0, &l);
    return l;
}

void optrm_dibuja_cota_panyo(panyo_t *pa, BOOL en_plano, int modo, int16_t *primCotaSinDesni, planta_uni_t *pl)
{
    ASERTO_TEXTO(primCotaSinDesni != NULL, "(primCotaSinDesni) != NULL");
    if (pa == NULL || primCotaSinDesni == NULL || pa_hueco(pa) || pa_abaco(pa)) return;
    if (pa_contorno_exterior(pa) == NULL) return;
    const int16_t desnivel = pa_desnivel(pa);
    const BOOL escalonado = desnivel != 0;
    if (!escalonado) {
        // Later panels without a step stop here; a caller that passes the flag already set gets
        // stepped panels only.
        if (*primCotaSinDesni) return;
        *primCotaSinDesni = 1;
    }
    const double h = s_alturaCotas;
    char t[32];
    if (modo == 0) {
        snprintf(t, sizeof t, "%+.2f", desnivel / 100.);
    } else {
        const uint16_t g = pl != NULL ? pl_nGrupo_planta(pl) : 0;
        // The selected floor counts from 1 within its group: first floor 3 and selection 2 give
        // floor 4.
        const uint16_t planta = modo == 1 ? vdef_ultima_planta_grupo(g)
                                          : (uint16_t)(vdef_primera_planta_grupo(g) + plantaSeleccionadaGrupo - 1);
        snprintf(t, sizeof t, "%.2f", optrm_cota_panyo(pa, planta, pl));
    }
    double w = largo(t, h);
    // The gap between text and strokes: metres of the floor in a drawing, pixels turned into
    // metres on screen so that it looks the same at any zoom.
    double s = en_plano ? (escalonado ? 0. : 0.02) : esc_PixelsAMetros(2) * (escalonado ? 1. : 2.);
    if (modo == 0) {
        w += h;
        const double a = 1.5 * h + w, b = 2.5 * h;
        const punto_t c = optrm_sitio_cota(pa, a, b, pl);
        // Centres the stack of text, gap and triangle on the box. With h = 0.125 and s = 0 the
        // line lies 0.03125 above c.y, the text's top 0.15625 above and the triangle's tip 0.15625
        // below.
        const double y = c.y + (h + 1.5 * h + s) / 2. - h - s;
        const punto_t izq = {c.x - a / 2., y}, der = {c.x + a / 2., y};
        linea(izq, der, en_plano);
        const punto_t vertice = {izq.x + 0.75 * h, y - 1.5 * h};
        linea(izq, vertice, en_plano);
        linea(vertice, punto_t{izq.x + 1.5 * h, y}, en_plano);
        texto(t, punto_t{izq.x + w / 2., y + s + h / 2.}, h, en_plano);
        return;
    }
    // The extra height of width makes room for the frame drawn further down, and has to be added
    // before the box is sized.
    if (!escalonado) w += h;
    const double a = 2.5 * h + w, b = 3. * h;
    const punto_t caja = optrm_sitio_cota(pa, a, b, pl);
    const punto_t simbolo = {caja.x - (a / 2. - 1.25 * h), caja.y};
    punto_t ancla;
    optrm_triangulo_cota(&simbolo, h, 8, en_plano, &ancla);
    const punto_t ct = {ancla.x + w / 2., ancla.y + h / 2.};
    texto(t, ct, h, en_plano);
    if (!escalonado) {   // the floor's own level, framed
        // w already includes the extra h, so the frame leaves a quarter of a height on each side
        // of the measured text.
        const double fw = w - h / 2., fh = h + s;
        const punto_t q[4] = {{ct.x - fw / 2., ct.y - fh / 2.},
                              {ct.x + fw / 2., ct.y - fh / 2.},
                              {ct.x + fw / 2., ct.y + fh / 2.},
                              {ct.x - fw / 2., ct.y + fh / 2.}};
        for (int i = 0; i < 4; i++) linea(q[i], q[(i + 1) % 4], en_plano);
    }
}

void optrm_dibuja_cotas(lista_t *panyos, BOOL en_plano, int modo, planta_uni_t *pl)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (!en_plano) {
        if (s == NULL) return;
        // The graphics state saved here is restored after the loop; exclusive-or is switched on
        // for both the screen and the output, and a second identical pass erases the marks.
        gguardar();
        gmodo_xor();
        ggrosor(1);
        d_ClipPantalla();
        gcolor(1);
        vplan_modo_xor(s, CIERTO);
    }
    // Steps mode starts with the flag set, so panels without a step get no mark; in the level
    // modes the list's order decides which of them shows the floor's level.
    int16_t prim = modo == 0 ? 1 : 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
        optrm_dibuja_cota_panyo((panyo_t *)l_dato(n), en_plano, modo, &prim, pl);
    if (!en_plano) {
        vplan_modo_xor(s, FALSO);
        greponer();
    }
}
