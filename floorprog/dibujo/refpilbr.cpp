// refpilbr.cpp - column references of the floor plan: automatic placement
// clear of beams, neighbours and panels, the outline regions of beams, and
// the drawing of the names (see refpilbr.h).
#include "refpilbr.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alviact.h"
#include "desrot.h"
#include "apoyo.h"
#include "atrib.h"
#include "bigpilar.h"
#include "cadena.h"
#include "contviga.h"
#include "fila.h"
#include "fus.h"
#include "micono.h"
#include "murobra.h"
#include "textuni.h"
#include "vdefobra.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "vigopc.h"
#include "vigueta.h"
#include "vobjdib.h"
#include "planunip.h"
#include "rotplano.h"
#include "obra.h"
#include "obragrup.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "primitiv.h"
#include "recintos.h"
#include "rotulos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkstr.h"
#include "velkspy.h"
#include "vfont.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "capadxf.h"

// Finds places for the texts of a floor plan (column names, trimmer references, labels of beams
// and alignments, joist lengths, span names) and writes them. Most texts follow one path:
// candidate points are tested against beam outlines by rpb_punto_en_viga and against panels by
// en_panyo, the chosen place is stored in the column, support, beam or alignment, and the text
// goes to the screen in XOR mode, to the list of plan texts or to the export file. Options, the
// last label drawn and a one-beam outline cache are module state; a pass that has tested beams
// ends with rpb_olvida_viga, since the cache goes by the beam's address. The sheet and export code
// reach these routines through the two register functions.
#define MODULO_FUENTE "refpilbr"

/* ---------------------------------------------------------------- module state */

static BOOL s_nuncaCentrar = CIERTO;
// Text heights in the floor's metres. The setters further down ignore values that are not finite
// and positive, so the box sizes worked out from these heights stay above zero.
static double s_alturaBrochales = 0.2;
static double s_alturaVigas = 0.15;
static double s_alturaAlineaciones = 0.2;
static BOOL s_cotasCm = CIERTO;
static double s_alturaViguetas = 0.1, s_pasoViguetas = 0.05;
// Read by rpb_redondea_longitud: 1 rounds down, 2 rounds up, any other value goes to the nearest
// step.
static int s_modoRedondeo = 0;
static BOOL s_viguetasCm = FALSO;
static BOOL s_conPlantas = FALSO;
// Writes a column's name together with its floors. While it is NULL the plain name is drawn, even
// with s_conPlantas set.
static rpb_rango_plantas_t s_rangoPlantas = NULL;
static punto_t s_ultimoPunto = {0., 0.};
// Filled by the floor range writer. rpb_dibuja_referencia_pilar zeroes both before drawing, so
// after a plain name they read 0.
static float s_ultimoAncho = 0.f, s_ultimoAlto = 0.f;
// The address is the whole key: a beam whose geometry has changed, or a new beam at the address of
// a freed one, would be answered with the old outline. Hence the calls to rpb_olvida_viga.
static viga_t *s_vigaCache = NULL;     // the beam whose region is cached
static lista_t *s_regionCache = NULL;  // its region (owned)

BOOL rpb_nunca_centrar(void) { return s_nuncaCentrar; }
void rpb_pon_nunca_centrar(BOOL valor) { s_nuncaCentrar = valor ? CIERTO : FALSO; }
BOOL rpb_con_plantas(void) { return s_conPlantas; }
void rpb_pon_con_plantas(BOOL valor) { s_conPlantas = valor ? CIERTO : FALSO; }
void rpb_registra_rango_plantas(rpb_rango_plantas_t escritor) { s_rangoPlantas = escritor; }
punto_t rpb_ultimo_punto(void) { return s_ultimoPunto; }
double rpb_altura_brochales(void) { return s_alturaBrochales; }
double rpb_altura_vigas(void) { return s_alturaVigas; }
double rpb_altura_alineaciones(void) { return s_alturaAlineaciones; }
void rpb_pon_altura_alineaciones(double altura)
{
    // Zero, negative, infinite and NaN heights are ignored and the previous height stays.
    if (std::isfinite(altura) && altura > 0.) s_alturaAlineaciones = altura;
}
void rpb_pon_altura_vigas(double altura)
{
    if (std::isfinite(altura) && altura > 0.) s_alturaVigas = altura;
}
BOOL rpb_cotas_en_cm(void) { return s_cotasCm; }
void rpb_pon_cotas_en_cm(BOOL valor) { s_cotasCm = valor ? CIERTO : FALSO; }
void rpb_pon_altura_brochales(double altura)
{
    if (std::isfinite(altura) && altura > 0.) s_alturaBrochales = altura;
}

void rpb_ultimo_tamanyo(float *ancho, float *alto)
{
    if (ancho != NULL) *ancho = s_ultimoAncho;
    if (alto != NULL) *alto = s_ultimoAlto;
}

void rpb_olvida_viga(void)
{
    if (s_regionCache != NULL) r_libera(s_regionCache);
    s_regionCache = NULL;
    s_vigaCache = NULL;
}

// Puts the options back to their initial values and also forgets the floor range writer, which has
// to be registered again afterwards. What was registered with the sheets and the export is not
// undone.
void rpb_reinicia(void)
{
    s_nuncaCentrar = CIERTO;
    s_alturaBrochales = 0.2;
    s_alturaVigas = 0.15;
    s_alturaAlineaciones = 0.2;
    s_cotasCm = CIERTO;
    s_alturaViguetas = 0.1;
    s_pasoViguetas = 0.05;
    s_modoRedondeo = 0;
    s_viguetasCm = FALSO;
    s_conPlantas = FALSO;
    s_rangoPlantas = NULL;
    s_ultimoPunto = punto_t{0., 0.};
    s_ultimoAncho = s_ultimoAlto = 0.f;
    rpb_olvida_viga();
}

/* ---------------------------------------------------------------- text sizes */

static double longitud_texto(const char *texto, double altura)
{
    // Measured with a character width of 0.8 times the height, the proportion vplan_texto is given
    // for these texts, so the box tested is the box drawn. A NULL text measures 0.
    double l = 0.;
    if (texto != NULL) vfont_longitud_texto(texto, altura, 0.8 * altura, 0, &l);
    return l;
}

/* ---------------------------------------------------------------- beam outline regions */

// The foot on the line a-b of the perpendicular from p.
// The start corner of a text of n characters and height h centred at c
// along (cs, sn): how plan texts and the export's texts are placed.
static punto_t esquina_texto(const punto_t &c, size_t n, double h, double cs, double sn)
{
    // The width is estimated as one text height per character. Four characters 0.2 high give a
    // half width of 0.4, so a horizontal text centred at (5, 3) starts at (4.6, 2.9).
    const double medio = (double)n * h / 2.;
    return punto_t{c.x - cs * medio + sn * h / 2., c.y - sn * medio - cs * h / 2.};
}

static punto_t pie_perpendicular(const punto_t &p, const punto_t &a, const punto_t &b)
{
    // The foot may fall beyond either end, because t is not limited to 0..1; callers that need it
    // within the segment ask cae_en_segmento first. With a = (0, 0), b = (4, 0) and p = (2, 3), t
    // is 8 / 16 and the foot is (2, 0). Coincident a and b give a.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0.) return a;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    return punto_t{a.x + t * dx, a.y + t * dy};
}

// CIERTO when the perpendicular from p to the line a-b falls within the segment.
static BOOL cae_en_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    // Only the position along the segment counts, not the distance to it, so a point far to the
    // side can still qualify. The tolerance applies to the fraction t. A segment of no length
    // holds nothing.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0.) return FALSO;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    return t >= -1e-9 && t <= 1. + 1e-9 ? CIERTO : FALSO;
}

static BOOL es_pilar(const apoyo_t *ap) { return ap != NULL && ap_tipo(ap) == APO_PILAR ? CIERTO : FALSO; }
static BOOL es_apoyo_viga(const apoyo_t *ap)
{
    const int t = ap != NULL ? ap_tipo(ap) : 0;
    return t == APO_VIGA || t == APO_VIGA_D1 || t == APO_VIGA_D2 ? CIERTO : FALSO;
}

// The corners of both side lines at both ends: from the stored outline, or
// from the axis and the half-widths where the beam has none.
static void esquinas_viga(viga_t *vi, punto_t org[2], punto_t ext[2])
{
    // Index 0 is the first side and index 1 the second; org and ext are the ends of that side at
    // the beam's origin and extreme.
    if (vi->num_puntos_org >= 2 && vi->num_puntos_ext >= 2) {
        org[0] = vi->puntos_org[0];
        org[1] = vi->puntos_org[1];
        ext[0] = vi->puntos_ext[0];
        ext[1] = vi->puntos_ext[1];
        return;
    }
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    double izq = 0., der = 0.;
    vi_anchos(vi, &izq, &der);
    // A beam without width is given 0.0005 on each side, so its outline is a thin strip with an
    // area rather than a line.
    if (izq + der <= 0.) izq = der = 0.0005;
    const double dx = e->x - o->x, dy = e->y - o->y, l = std::sqrt(dx * dx + dy * dy);
    const double nx = l > 0. ? -dy / l : 0., ny = l > 0. ? dx / l : 0.;   // left normal
    org[0] = punto_t{o->x + nx * izq, o->y + ny * izq};
    ext[0] = punto_t{e->x + nx * izq, e->y + ny * izq};
    org[1] = punto_t{o->x - nx * der, o->y - ny * der};
    ext[1] = punto_t{e->x - nx * der, e->y - ny * der};
}

// The point the first segment of one end starting at side lado leads to.
static const punto_t *punto_de_segmento(const segViga_t *segs, uint16_t nsegs, const punto_t *puntos,
                                        uint16_t npuntos, uint8_t lado)
{
    // The first segment that starts at lado decides. If its end index lies outside the array the
    // answer is NULL; later segments are not tried.
    for (uint16_t i = 0; i < nsegs; i++)
        if (segs[i].org == lado) return segs[i].ext < npuntos ? &puntos[segs[i].ext] : NULL;
    return NULL;
}

// Appends p unless it repeats the last point (an end segment that leads to
// the other side's corner).
static void anyade(lista_t *l, const punto_t &p)
{
    // Compares with the last point alone. A first point repeated at the close is taken off at the
    // end of rpb_contorno_viga.
    const punto_t *u = l_vacia(l) ? NULL : (const punto_t *)l_dato(l_ultimo(l));
    if (u != NULL && p_igual(u, &p)) return;
    l_insertar_cola(p_crea(p.x, p.y), l);
}

// Returns a new list that the caller owns. The points run round the beam: the first side from
// origin to extreme, the end at the extreme, the second side back, then the end at the origin.
// Inserting them in another order would make the outline cross itself. A NULL beam gives an empty
// list.
lista_t *rpb_contorno_viga(viga_t *vi)
{
    ASERTO_TEXTO(vi, "vi");
    lista_t *r = l_crear();
    if (vi == NULL) return r;
    punto_t org[2], ext[2];
    esquinas_viga(vi, org, ext);
    const BOOL conAncho = vi_ancho(vi) > 0. ? CIERTO : FALSO;
    const apoyo_t *apOrg = vi_apoyo_origen(vi), *apExt = vi_apoyo_extremo(vi);
    // Square the corners of a side against the other side at a column.
    if (conAncho && es_pilar(apOrg) && !p_igual(&org[0], &ext[0])) {
        // k runs over the two ends of the first side, and c refers into org or ext, so the change
        // reaches the outline below. If side 0 starts at (0.3, 0.1) and side 1 at (0, -0.1), the
        // corner projects inside side 1 and moves to the foot (0, 0.1), level with the other side.
        // A corner that projects beyond side 1 stays.
        for (int k = 0; k < 2; k++) {
            punto_t &c = k == 0 ? org[0] : ext[0];
            const punto_t &otro = k == 0 ? org[1] : ext[1];
            if (cae_en_segmento(c, org[1], ext[1])) c = pie_perpendicular(otro, org[0], ext[0]);
        }
    }
    if (conAncho && es_pilar(apExt) && !p_igual(&org[1], &ext[1])) {
        // The same squaring with the sides exchanged: a column at the extreme adjusts the second
        // side against the first.
        for (int k = 0; k < 2; k++) {
            punto_t &c = k == 0 ? ext[1] : org[1];
            const punto_t &otro = k == 0 ? ext[0] : org[0];
            if (cae_en_segmento(c, org[0], ext[0])) c = pie_perpendicular(otro, org[1], ext[1]);
        }
    }
    anyade(r, org[0]);
    anyade(r, ext[0]);
    // End segments are followed where the end does not rest on another beam. Here the sides go 0
    // then 1 and at the origin 1 then 0, which keeps the direction of travel round the outline.
    if (!es_apoyo_viga(apExt) && vi->num_seg_ext > 0) {
        for (uint8_t lado = 0; lado < 2; lado++) {
            const punto_t *p = punto_de_segmento(vi->segs_ext, vi->num_seg_ext, vi->puntos_ext, vi->num_puntos_ext, lado);
            if (p != NULL) anyade(r, *p);
        }
    }
    anyade(r, ext[1]);
    anyade(r, org[1]);
    if (!es_apoyo_viga(apOrg) && vi->num_seg_org > 0) {
        for (int lado = 1; lado >= 0; lado--) {
            const punto_t *p =
                punto_de_segmento(vi->segs_org, vi->num_seg_org, vi->puntos_org, vi->num_puntos_org, (uint8_t)lado);
            if (p != NULL) anyade(r, *p);
        }
    }
    // the region closes by itself: its first point is not repeated
    if (l_longitud(r) > 1 && p_igual((const punto_t *)l_dato(l_primero(r)), (const punto_t *)l_dato(l_ultimo(r))))
        p_libera((punto_t *)l_extraer_cola(r));
    return r;
}

BOOL rpb_punto_en_viga(const punto_t *p, viga_t *vi)
{
    if (p == NULL || vi == NULL) return FALSO;
    // A label test asks about several points of one beam in a row, so keeping the last outline
    // avoids building it again for each point.
    if (vi != s_vigaCache || s_regionCache == NULL) {
        rpb_olvida_viga();
        s_regionCache = rpb_contorno_viga(vi);
        s_vigaCache = vi;
    }
    // Fewer than three points enclose no area, so nothing can be inside.
    if (l_longitud(s_regionCache) < 3) return FALSO;
    return r_punto_dentro(p, s_regionCache) == 1 ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- candidates */

typedef struct candidato_t {
    punto_t punto;      // on the column's outline (or its centre)
    punto_t dir;        // unit direction away from the column
    int16_t just;       // keypad position of the label that sits on the point
    int16_t nivel;      // 0..3, 3 excluded
} candidato_t;

// Row 0 is the centre, 1 to 4 the corners and 5 to 8 the middles of the faces; other tables use
// these row numbers. just names the part of the label that touches the point, so the label extends
// outwards: at the top-right corner, row 3, the label's bottom-left (1) sits on the column.
static const struct {
    double a, b;        // multiples of the half sizes
    double dx, dy;
    int16_t just;
} s_tabla[RPB_TAM_A_DESP] = {
    {0, 0, 0, 0, 5},
    {-1, -1, -0.7071067, -0.7071067, 9},
    {-1, 1, -0.7071067, 0.7071067, 3},
    {1, 1, 0.7071067, 0.7071067, 1},
    {1, -1, 0.7071067, -0.7071067, 7},
    {0, 1, 0, 1, 2},
    {-1, 0, -1, 0, 6},
    {0, -1, 0, -1, 8},
    {1, 0, 1, 0, 4},
};

// The corners at the ends of each face (0 bottom, 1 right, 2 top, 3 left).
static const int s_esquinasCara[4][2] = {{1, 4}, {4, 3}, {3, 2}, {2, 1}};
// The candidates around the column from the bottom-left corner.
static const int s_vuelta[8] = {1, 7, 4, 8, 3, 5, 2, 6};

static void semitamanyos(bigpilar_t *bp, double *a, double *b, double *ang)
{
    // A circle is taken with its exact radius and no turn. A rectangle gets 0.01 of clearance on
    // each half: 0.30 by 0.40 gives 0.16 and 0.21.
    if (bp_es_circ(bp)) {
        *a = *b = bp_radio(bp);
        *ang = 0.;
        return;
    }
    double w = 0., d = 0.;
    bp_dimensiones(bp, &w, &d);
    *a = w / 2. + 0.01;
    *b = d / 2. + 0.01;
    *ang = bp_angulo(bp);
}

static punto_t punto_girado(const punto_t &c, double a, double b, double cs, double sn)
{
    return punto_t{c.x + a * cs - b * sn, c.y + a * sn + b * cs};
}

static void crea_candidatos(bigpilar_t *bp, candidato_t cand[RPB_TAM_A_DESP])
{
    double a, b, ang;
    semitamanyos(bp, &a, &b, &ang);
    const double cs = std::cos(ang), sn = std::sin(ang);
    for (int i = 0; i < RPB_TAM_A_DESP; i++) {
        cand[i].punto = punto_girado(bp->centro, s_tabla[i].a * a, s_tabla[i].b * b, cs, sn);
        // The outward direction is turned with the column, so a later nudge along it moves the
        // label away from the real face and not along the drawing's axes.
        cand[i].dir = punto_t{s_tabla[i].dx * cs - s_tabla[i].dy * sn, s_tabla[i].dx * sn + s_tabla[i].dy * cs};
        cand[i].just = s_tabla[i].just;
        // The centre and the corners start at 0 and the middles of the faces at 2, so a face is
        // tried once the corners at lower levels have failed.
        cand[i].nivel = i <= 4 ? 0 : 2;
    }
}

// The face of the column towards p (0 bottom .. 3 left) and how many faces
// p lies beside: 1 one face, 2 beyond the corner after that face, 0 inside.
static int cara_hacia_punto(const punto_t *p, const bigpilar_t *bp, int *nCaras)
{
    int16_t tipo = 0;
    // The zones are numbered like a keypad around the column: 2 below, 6 right, 8 above, 4 left,
    // the odd ones at the corners. A corner is reported as the face that comes before it in the
    // order bottom, right, top, left.
    const int16_t pos = bp_zona_punto(p, bp, &tipo);
    *nCaras = tipo;
    switch (pos) {
    case 2: case 3: return 0;   // bottom; corner bottom-right after it
    case 6: case 9: return 1;   // right; corner top-right
    case 8: case 7: return 2;   // top; corner top-left
    case 4: case 1: return 3;   // left; corner bottom-left
    default: return 0;
    }
}

static void sube_nivel(candidato_t cand[], int i, int n)
{
    // The level stops at 3, the value that the ordering leaves out.
    cand[i].nivel = (int16_t)(cand[i].nivel + n);
    if (cand[i].nivel > 3) cand[i].nivel = 3;
}

// Raises the corners on the side of the far end of a beam leaving the column.
static void niveles_por_viga(const punto_t *lejano, const bigpilar_t *bp, candidato_t cand[])
{
    int nCaras = 0;
    const int f = cara_hacia_punto(lejano, bp, &nCaras);
    // A beam leaving to the right (f = 1) raises corners 4 and 3 by one, so the name tends to go
    // to the left. One leaving past the bottom-right corner (f = 0, two faces) raises corner 4 by
    // two and corners 1 and 3 by one.
    if (nCaras == 1) {
        sube_nivel(cand, s_esquinasCara[f][0], 1);
        sube_nivel(cand, s_esquinasCara[f][1], 1);
    } else if (nCaras == 2) {
        const int g = (f + 1) % 4;
        sube_nivel(cand, s_esquinasCara[f][0], 1);
        sube_nivel(cand, s_esquinasCara[f][1], 2);   // the shared corner once more
        sube_nivel(cand, s_esquinasCara[g][1], 1);
    }
}

static double semidiagonal(bigpilar_t *bp)
{
    if (bp_es_circ(bp)) return bp_radio(bp);
    double w = 0., d = 0.;
    bp_dimensiones(bp, &w, &d);
    // Reach of the column in its worst direction: 0.30 by 0.40 gives 0.25.
    return std::sqrt(w * w + d * d) / 2.;
}

// From the centre to the face of bp towards the point p.
static double distancia_centro_cara(bigpilar_t *bp, const punto_t *p)
{
    if (bp_es_circ(bp)) return bp_radio(bp);
    int nCaras = 0;
    const int f = cara_hacia_punto(p, bp, &nCaras);
    // With p beyond a corner, or inside, there is no single face to measure to and the half
    // diagonal is used.
    if (nCaras != 1) return semidiagonal(bp);
    double w = 0., d = 0.;
    bp_dimensiones(bp, &w, &d);
    return f == 0 || f == 2 ? d / 2. : w / 2.;
}

static size_t largo_nombre(const bigpilar_t *bp)
{
    const char *n = bp_nombre(bp);
    return n != NULL ? strlen(n) : 0;
}

// Excludes the candidates of bp that face the columns too close for the names.
static void descarta_posiciones_pilares_vecinos(bigpilar_t *bp, const lista_t *pilares, double altura,
                                                candidato_t cand[])
{
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *otro = (bigpilar_t *)l_dato(n);
        if (otro == bp || otro == NULL) continue;
        const double dc = std::sqrt(p_dist2(&bp->centro, &otro->centro));
        const size_t chars = std::max(largo_nombre(bp), largo_nombre(otro));
        // Room for the longer of the two names, at one text height per character. The first test
        // uses the half diagonals, the second the actual faces. With three characters 0.2 high
        // (0.6) and columns of 0.3 by 0.3 at 0.8 centres, the faces are 0.5 apart, so the names do
        // not fit between them.
        const double sitio = (double)chars * altura;
        if (dc - semidiagonal(bp) - semidiagonal(otro) >= sitio) continue;
        if (dc - distancia_centro_cara(bp, &otro->centro) - distancia_centro_cara(otro, &bp->centro) >= sitio)
            continue;
        int nCaras = 0;
        const int f = cara_hacia_punto(&otro->centro, bp, &nCaras);
        // s_vuelta alternates corner and face, so three steps from here cover the side towards the
        // neighbour. The right face (f = 1) starts at 2 and excludes 4, 8 and 3; the bottom-right
        // corner (f = 0, two faces) starts at 1 and excludes 7, 4 and 8.
        const int inicio = nCaras == 2 ? 2 * f + 1 : 2 * f;
        for (int k = 0; k < 3; k++) cand[s_vuelta[(inicio + k) % 8]].nivel = 3;
    }
}

/* ---------------------------------------------------------------- search of a free place */

static BOOL en_panyo(const punto_t *p, const lista_t *panyos, planta_uni_t *pl, panyo_t **cual)
{
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        BOOL dentro;
        // The panel's own contours are used when it has them. Otherwise a set is built for this
        // one test and released straight after it; the panel's own are not released here.
        if (pa_num_recs(pa) > 0 && pa_rec_panyo(pa) != NULL) {
            // the contours the panel keeps
            dentro = r_punto_dentro_con_huecos(p, pa_num_recs(pa), pa_rec_panyo(pa), FALSO) != 0;
        } else {
            uint16_t nr = 0;
            lista_t **recs = pa_obtiene_recs(&nr, pa, 0, pl);
            dentro = recs != NULL && nr > 0 && r_punto_dentro_con_huecos(p, nr, recs, FALSO) != 0;
            if (recs != NULL) pa_libera_array_recs(recs, nr);
        }
        if (dentro) {
            // The first panel in the list that holds the point is the one reported.
            if (cual != NULL) *cual = pa;
            return CIERTO;
        }
    }
    return FALSO;
}

// The five points of a label box centred on c: corners bottom-left,
// bottom-right, top-right, top-left, then the centre.
static void puntos_caja(const punto_t &c, double ancho, double alto, punto_t q[5])
{
    q[0] = punto_t{c.x - ancho / 2., c.y - alto / 2.};
    q[1] = punto_t{c.x + ancho / 2., c.y - alto / 2.};
    q[2] = punto_t{c.x + ancho / 2., c.y + alto / 2.};
    q[3] = punto_t{c.x - ancho / 2., c.y + alto / 2.};
    q[4] = c;
}

// 0 free, 1 blocked, 2 some corner inside (may move once).
static int prueba_caja(const punto_t &c, double ancho, double alto, viga_t *vi)
{
    punto_t q[5];
    puntos_caja(c, ancho, alto, q);
    BOOL d[5];
    // The corners come in order round the box, so 0 with 2 and 1 with 3 are the diagonals.
    for (int i = 0; i < 5; i++) d[i] = rpb_punto_en_viga(&q[i], vi);
    // Both ends of a diagonal inside means the beam runs across the label, and a small shift would
    // not clear it.
    if ((d[0] && d[2]) || (d[1] && d[3])) return 1;
    const BOOL esquina = d[0] || d[1] || d[2] || d[3];
    // The centre alone inside: a beam narrower than the label passes between its corners.
    if (d[4] && !esquina) return 1;
    return esquina ? 2 : 0;
}

// Finds a place for the label of bp among the ordered candidates: CIERTO
// with *libre when one is free of beams and panels; else *hayReserva with
// the fallback (a place free of beams inside a panel).
static BOOL busca_hueco_referencia_pilar(bigpilar_t *bp, const candidato_t *orden[], int n, BOOL sinCentro,
                                         const lista_t *vigas, const lista_t *panyos, planta_uni_t *pl,
                                         double altura, punto_t *libre, BOOL *hayReserva, punto_t *reserva)
{
    const double ancho = longitud_texto(bp_nombre(bp), altura), alto = altura;
    *hayReserva = FALSO;
    panyo_t *paReserva = NULL;
    // The centre of the column is first in the order, because its level stays at 0 and its row
    // number is the lowest. Starting at 1 therefore skips exactly that candidate.
    const int inicio = (s_nuncaCentrar || sinCentro) ? 1 : 0;
    for (int k = inicio; k < n; k++) {
        const candidato_t *c = orden[k];
        punto_t centro;
        // Turns the point where the label touches the column into the centre of the label, the
        // form the box tests and the stored place use.
        p_cambia_posicion(&c->punto, c->just, ancho, alto, 1., 0., 5, &centro);
        // At the centre the beams do not matter; the name is accepted when its four corners fit
        // within the column, otherwise the next candidate is tried.
        if (c->just == 5) {   // the column's centre
            punto_t q[5];
            puntos_caja(centro, ancho, alto, q);
            BOOL dentro = CIERTO;
            for (int i = 0; i < 4 && dentro; i++)
                if (!bp_contiene_punto(&q[i], bp)) dentro = FALSO;
            if (dentro) {
                *libre = centro;
                return CIERTO;
            }
            continue;
        }
        BOOL bloqueado = FALSO;
        for (nodo_lista_t *nv = l_primero(vigas); nv != NULL && !bloqueado; nv = l_siguiente(nv, vigas)) {
            viga_t *vi = (viga_t *)l_dato(nv);
            int r = prueba_caja(centro, ancho, alto, vi);
            // One shift of 0.05 away from the column is allowed for each beam. It stays in centro,
            // so the beams after this one are tested against the moved label.
            if (r == 2) {
                centro.x += 0.05 * c->dir.x;
                centro.y += 0.05 * c->dir.y;
                r = prueba_caja(centro, ancho, alto, vi);
            }
            if (r != 0) bloqueado = CIERTO;
        }
        if (bloqueado) continue;
        panyo_t *pa = NULL;
        if (!en_panyo(&centro, panyos, pl, &pa)) {
            *libre = centro;
            return CIERTO;
        }
        // The first place that is clear of beams but inside a panel is kept as the reserve. A
        // later one replaces it when the kept one is in a solid panel and the new one in an
        // opening, where the name hides nothing of the slab.
        const BOOL mejor = *hayReserva && paReserva != NULL && !pa_hueco(paReserva) && pa_hueco(pa);
        if (!*hayReserva || mejor) {
            *hayReserva = CIERTO;
            *reserva = centro;
            paReserva = pa;
        }
    }
    return FALSO;
}

/* ---------------------------------------------------------------- placement */

static void anyade_panyo(panyo_t *pa, lista_t *panyos)
{
    // Two beams at one column often border the same panel; it is entered once, so en_panyo does
    // not test it twice.
    if (pa != NULL && l_buscar(l_condicion_igual, pa, panyos) == NULL) l_insertar_cola(pa, panyos);
}

static void coloca_referencia_pilar(vplan_salida_t *salida, bigpilar_t *bp, planta_uni_t *pl, BOOL todas,
                                    BOOL dibujar, BOOL sinCentro, double altura)
{
    candidato_t cand[RPB_TAM_A_DESP];
    crea_candidatos(bp, cand);
    lista_t *vigas = l_crear(), *panyos = l_crear();
    const lista_t *lv = pl_vigas(pl);
    for (nodo_lista_t *n = l_primero(lv); n != NULL; n = l_siguiente(n, lv)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const BOOL enOrg = ap_es_pilar(vi_apoyo_origen(vi), bp), enExt = ap_es_pilar(vi_apoyo_extremo(vi), bp);
        if (!enOrg && !enExt) continue;
        l_insertar_cola(vi, vigas);
        // Of a beam divided into pieces, the one at this column matters: the first if the column
        // is at the origin, the last if it is at the extreme. The panels on its two sides are
        // those the name could fall into.
        if (vi->num_trozos_viga > 0) {
            trozo_viga_t *trv = vi->trozos_viga[enOrg ? 0 : vi->num_trozos_viga - 1];
            panyo_t *pa1 = NULL, *pa2 = NULL;
            trv_panyos(&pa1, &pa2, trv);
            anyade_panyo(pa1, panyos);
            anyade_panyo(pa2, panyos);
        }
        const punto_t *lejano = enOrg ? vi_punto_extremo(vi) : vi_punto_origen(vi);
        if (lejano != NULL) niveles_por_viga(lejano, bp, cand);
    }
    // Beams may put a corner last but not rule it out: level 3 is brought back to 2. This has to
    // happen before the neighbouring columns are looked at, since their exclusions must stand.
    for (int i = 0; i <= 4; i++)
        if (cand[i].nivel > 2) cand[i].nivel = 2;
    descarta_posiciones_pilares_vecinos(bp, pl_pilares(pl), altura, cand);

    const candidato_t *orden[RPB_TAM_A_DESP];
    int ind = 0;
    // Sorts by level and, within a level, by row number, so corners come before faces at level 2.
    // Candidates at level 3 are not entered, and ind may be less than 9.
    for (int nivel = 0; nivel <= 2; nivel++)
        for (int i = 0; i < RPB_TAM_A_DESP; i++)
            if (cand[i].nivel == nivel) orden[ind++] = &cand[i];
    ASERTO(ind <= RPB_TAM_A_DESP);

    punto_t libre = {0., 0.}, reserva = {0., 0.};
    BOOL hayReserva = FALSO;
    // A free place is preferred, then the reserve, and with todas set the column's centre. Without
    // todas a column with neither keeps the label place it had.
    if (busca_hueco_referencia_pilar(bp, orden, ind, sinCentro, vigas, panyos, pl, altura, &libre, &hayReserva,
                                     &reserva)) {
        bp_coloca_rotulo(p_crea(libre.x, libre.y), bp, CIERTO, 0., 0.);
    } else if (hayReserva) {
        bp_coloca_rotulo(p_crea(reserva.x, reserva.y), bp, CIERTO, 0., 0.);
    } else if (todas) {
        bp_coloca_rotulo(p_crea(bp->centro.x, bp->centro.y), bp, CIERTO, 0., 0.);
    }
    l_destruir(vigas);
    l_destruir(panyos);
    if (dibujar) {
        punto_t p;
        // Read back from the column instead of from libre, so the drawing shows the stored place,
        // whichever of the cases above set it.
        bp_punto_rotulo(bp, CIERTO, &p);
        rpb_dibuja_referencia_pilar(salida, bp, &p, 5, CIERTO, altura, pl);
    }
}

void rpb_coloca_referencias_pilares(vplan_salida_t *salida, planta_uni_t *pl, BOOL todas, BOOL dibujar,
                                    BOOL sinCentro)
{
    if (pl == NULL) return;
    const double altura = bp_altura_rotulo();
    const lista_t *pilares = pl_pilares(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL) continue;
        if (!todas && !bp_rotulo_visible(bp)) continue;   // placed by the user
        coloca_referencia_pilar(salida, bp, pl, todas, dibujar, sinCentro, altura);
    }
    rpb_olvida_viga();   // the regions belong to this floor's beams
}

/* ---------------------------------------------------------------- drawing */

void rpb_inicia_dibujo_xor(BOOL conTexto)
{
    // Saves the graphics state that the caller must restore with greponer. With conTexto the text
    // state is opened too, and the caller owes a treponer before the greponer; calling one without
    // the other leaves the two stacks uneven.
    gguardar();
    gmodo_xor();
    ggrosor(0);
    d_ClipPantalla();
    glinea(0xEEEE);
    gcolor(1);
    if (conTexto) ro_inicia(1., 0., 1);
}

void rpb_dibuja_texto_referencia(vplan_salida_t *salida, const char *texto, const punto_t *centro, BOOL conTexto,
                                 double altura)
{
    if (texto == NULL || centro == NULL) return;
    const double ancho = longitud_texto(texto, altura);
    // Remembered before the output is looked up, so the last point is known even when there is
    // nothing to draw on.
    s_ultimoPunto = *centro;
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (s == NULL) return;
    if (conTexto) {
        vplan_pon_color(s, 1);
        vplan_texto(s, texto, centro->x, centro->y, 14, altura, 0.8 * altura, 1., 0., 0);
        vplan_pon_color(s, VPLAN_PORCAPA);
        return;
    }
    // Without the text, a frame the size of the label is drawn in its place.
    vplan_rectangulo(s, centro->x - ancho / 2., centro->y - altura / 2., centro->x + ancho / 2.,
                     centro->y + altura / 2.);
}

void rpb_dibuja_referencia_pilar(vplan_salida_t *salida, bigpilar_t *bp, const punto_t *p, int16_t justificacion,
                                 BOOL conTexto, double altura, planta_uni_t *pl)
{
    if (bp == NULL || p == NULL) return;
    int32_t i = 0;
    // A column that belongs to a pantalla found on this floor gets no name of its own.
    if (bp_es_de_pantalla(bp) && pl != NULL && paun_pantalla_de_pilar(bp, pl, &i) != NULL) return;
    s_ultimoAncho = s_ultimoAlto = 0.f;
    // The floor range needs the option, a registered writer and a floor to take the group from; if
    // one of them is lacking the plain name is drawn.
    if (!s_conPlantas || bp_es_de_pantalla(bp) || s_rangoPlantas == NULL || pl == NULL) {
        rpb_dibuja_texto_referencia(salida, bp_nombre(bp), p, conTexto, altura);
        return;
    }
    const uint16_t g = pl_nGrupo_planta(pl);
    const int16_t primera = (int16_t)obra_primera_planta_grupo(&vdefObra, g);
    // The last value is the first floor plus the number of floors in the group: first 3 with 2
    // floors gives 5. For a group number at or past numGrupos both are the same.
    const int16_t ultima =
        g >= vdefObra.numGrupos ? primera : (int16_t)(primera + obra_numplantas_grupo(&vdefObra, g));
    s_rangoPlantas(salida, bp, p, justificacion, primera, ultima, conTexto, altura, &s_ultimoAncho, &s_ultimoAlto);
    s_ultimoPunto = *p;
}

void rpb_dibuja_referencias_pilares(vplan_salida_t *salida, lista_t *pilares, planta_uni_t *pl)
{
    rpb_inicia_dibujo_xor(CIERTO);
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (s != NULL) vplan_modo_xor(s, CIERTO);
    const double altura = bp_altura_rotulo();
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL) continue;
        punto_t p;
        int16_t j = 5;
        // With floor ranges the label's own anchor and justification are passed on, because the
        // writer lays out a larger text; otherwise the centre is asked for, and j stays 5.
        if (s_conPlantas) {
            j = bp_punto_rotulo(bp, FALSO, &p);
        } else {
            bp_punto_rotulo(bp, CIERTO, &p);
        }
        rpb_dibuja_referencia_pilar(s, bp, &p, j, CIERTO, altura, pl);
    }
    if (s != NULL) vplan_modo_xor(s, FALSO);
    treponer();   // the labels' text attributes
    greponer();
}

/* ---------------------------------------------------------------- trimmer references */

int rpb_cuantiza_direccion(double v)
{
    // The limit is close to the sine of 22.5 degrees, which splits the circle into eight equal
    // sectors. At 20 degrees the sine, 0.342, counts as 0 and the direction as horizontal; at 30
    // degrees, 0.5 counts as 1 and it is diagonal.
    if (std::fabs(v) <= 0.3825) return 0;
    return v > 0. ? 1 : -1;
}

int rpb_clase_direccion(double dx, double dy)
{
    // Classes are 0 horizontal, 1 rising diagonal, 2 vertical and 3 falling diagonal. A direction
    // and its opposite share a class: (-1, 1) becomes (1, -1) and gives 3. Components under 5e-05
    // are taken as zero, and a null vector counts as horizontal.
    if (std::fabs(dx) < 5e-05) dx = 0.;
    if (std::fabs(dy) < 5e-05) dy = 0.;
    if (dx == 0. && dy == 0.) dx = 1.;
    const double l = std::sqrt(dx * dx + dy * dy);
    int qx = rpb_cuantiza_direccion(dx / l), qy = rpb_cuantiza_direccion(dy / l);
    if (qx < 0) {
        qx = -qx;
        qy = -qy;
    }
    if (qx == 0) return 2;
    if (qy == 0) return 0;
    return qy == 1 ? 1 : 3;
}

int rpb_clase_direccion_trozo(const trozo_viga_t *trv)
{
    if (trv == NULL) return 0;
    const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
    if (o == NULL || e == NULL) return 0;
    // Taken from the extreme towards the origin; the sign makes no difference, because opposite
    // directions fall in the same class.
    return rpb_clase_direccion(o->x - e->x, o->y - e->y);
}

// Below, above, left and right, then the four diagonals. rpb_busca_hueco_referencia_brochal takes
// entries 0 and 1 as base directions and adds the later ones to a base.
static const punto_t s_despBrochal[8] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The larger half-width of a piece's beam.
static double ancho_trozo(const trozo_viga_t *trv)
{
    // A missing piece counts as width 0, so it can be passed to std::max beside a real one without
    // a test.
    if (trv == NULL || trv_viga(trv) == NULL) return 0.;
    double izq = 0., der = 0.;
    vi_anchos(trv_viga(trv), &izq, &der);
    return std::max(izq, der);
}

static double longitud_trozo(const trozo_viga_t *trv)
{
    const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
    return o != NULL && e != NULL ? std::sqrt(p_dist2(o, e)) : 0.;
}

// The unit direction along a piece away from the point p (the end nearer p).
static punto_t hacia_fuera(const trozo_viga_t *trv, const punto_t *p)
{
    const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
    // The piece is followed from whichever end is nearer to p. One of no length gives (0, 0).
    punto_t d = p_dist2(o, p) <= p_dist2(e, p) ? punto_t{e->x - o->x, e->y - o->y} : punto_t{o->x - e->x, o->y - e->y};
    const double l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l > 0.) {
        d.x /= l;
        d.y /= l;
    }
    return d;
}

// The move of a trimmer label by the corners a beam holds (bl, br, tr, tl).
static punto_t paso_brochal(BOOL bl, BOOL br, BOOL tr, BOOL tl)
{
    // Two corners on one edge call for a full step of 0.08 away from that edge, a single corner
    // for 0.04 on both axes. With both bottom corners inside, the label goes up: (0, 0.08). The
    // caller asks while at least one corner is inside, so the last line can only mean top-left.
    if (bl && (br || tl)) return punto_t{tl ? 0.08 : 0., br ? 0.08 : 0.};
    if (bl) return punto_t{0.04, 0.04};
    if (tr && (br || tl)) return punto_t{br ? -0.08 : 0., tl ? -0.08 : 0.};
    if (tr) return punto_t{-0.04, -0.04};
    if (br) return punto_t{-0.04, 0.04};
    return punto_t{0.04, -0.04};   // tl only
}

// CIERTO when the label centred on c clears the beam (moving it, at most five
// times, while a corner is inside).
static BOOL libra_viga_brochal(punto_t *c, double hw, double hh, viga_t *vi)
{
    punto_t q[5];
    puntos_caja(*c, 2. * hw, 2. * hh, q);   // BL, BR, TR, TL, centre
    BOOL d[5];
    for (int i = 0; i < 5; i++) d[i] = rpb_punto_en_viga(&q[i], vi);
    if ((d[0] && d[2]) || (d[1] && d[3])) return FALSO;
    if (d[4] && !d[0] && !d[2]) return FALSO;
    // The state before moving decides the result: a label whose centre began inside the beam is
    // refused even if its corners come free.
    const BOOL centroDentro = d[4];
    int movimientos = 0;
    // c is changed in place and stays changed when the beam is not cleared; the caller then
    // abandons the candidate. When it is cleared, the next beam is tested from the new position.
    while ((d[0] || d[1] || d[2] || d[3]) && movimientos < 5) {
        const punto_t m = paso_brochal(d[0], d[1], d[2], d[3]);
        c->x += m.x;
        c->y += m.y;
        movimientos++;
        puntos_caja(*c, 2. * hw, 2. * hh, q);
        for (int i = 0; i < 4; i++) d[i] = rpb_punto_en_viga(&q[i], vi);
    }
    if (d[0] || d[1] || d[2] || d[3]) return FALSO;
    return centroDentro ? FALSO : CIERTO;
}

BOOL rpb_busca_hueco_referencia_brochal(vplan_salida_t *salida, const char *texto, const punto_t *punto,
                                        const lista_t *vigas, const lista_t *panyos, double d1, double d2,
                                        punto_t *centro, punto_t **reserva, const punto_t *direcciones, int nDesp,
                                        trozo_viga_t *trozo1, trozo_viga_t *trozo2, planta_uni_t *pl)
{
    (void)salida;
    // Cleared before the early returns, so the caller can test and free the reserve whatever the
    // result.
    if (reserva != NULL) *reserva = NULL;
    if (texto == NULL || punto == NULL || centro == NULL) return FALSO;
    const punto_t *D = direcciones != NULL && nDesp > 0 ? direcciones : s_despBrochal;
    // Eight is the size of the default table and the longest sequence tried, whatever number of
    // directions is passed in.
    const int n = direcciones != NULL && nDesp > 0 ? std::min(nDesp, 8) : 8;
    const double h = s_alturaBrochales, hw = longitud_texto(texto, h) / 2., hh = h / 2.;
    panyo_t *paReserva = NULL;
    BOOL hayReserva = FALSO;
    punto_t pReserva = {0., 0.};
    for (int i = 0; i < n; i++) {
        // Candidates 0 and 1 lie straight along the two base directions. Candidates 2 and 3 start
        // from base 0 and the later ones from base 1, each with a sideways step added.
        const int k = (i == 0 || i == 2 || i == 3) ? 0 : 1;
        int qx = rpb_cuantiza_direccion(D[k].x), qy = rpb_cuantiza_direccion(D[k].y);
        // With a diagonal base only the half height is added. Otherwise the half size along the
        // axis goes on top of d1, so the edge of the box, not its centre, lies d1 from the point:
        // below, with d1 = 0.24 and a height of 0.2, the centre is 0.34 down.
        if (qx != 0 && qy != 0) qx = 0;
        punto_t c = {punto->x + d1 * D[k].x + qx * hw, punto->y + d1 * D[k].y + qy * hh};
        if (i >= 2) {
            const int rx = rpb_cuantiza_direccion(D[i].x), ry = rpb_cuantiza_direccion(D[i].y);
            c.x += d2 * D[i].x + rx * hw;
            c.y += d2 * D[i].y + ry * hh;
        }
        // The first two candidates lie along pieces the caller named. When such a piece has a
        // beam, the text must fit inside that beam, and the tests against other beams and panels
        // are skipped.
        trozo_viga_t *dentro = i == 0 ? trozo1 : i == 1 ? trozo2 : NULL;
        if (dentro != NULL && trv_viga(dentro) != NULL) {
            // the text written inside a wide beam
            punto_t q[5];
            puntos_caja(c, 2. * hw, 2. * hh, q);
            viga_t *vi = trv_viga(dentro);
            if (rpb_punto_en_viga(&q[0], vi) && rpb_punto_en_viga(&q[2], vi) && rpb_punto_en_viga(&q[4], vi)) {
                *centro = c;
                return CIERTO;
            }
            continue;
        }
        BOOL bloqueado = FALSO;
        for (nodo_lista_t *nv = l_primero(vigas); nv != NULL && !bloqueado; nv = l_siguiente(nv, vigas))
            if (!libra_viga_brochal(&c, hw, hh, (viga_t *)l_dato(nv))) bloqueado = CIERTO;
        if (bloqueado) continue;
        panyo_t *pa = NULL;
        if (!en_panyo(&c, panyos, pl, &pa)) {
            *centro = c;
            return CIERTO;
        }
        // Same choice of reserve as for columns: the first place inside a panel, given up for a
        // later one in an opening if the first is not in one.
        if (!hayReserva || (paReserva != NULL && !pa_hueco(paReserva) && pa_hueco(pa))) {
            hayReserva = CIERTO;
            pReserva = c;
            paReserva = pa;
        }
    }
    // A new point that the caller frees. It is returned along with FALSO, so the result alone does
    // not say that no place exists.
    if (hayReserva && reserva != NULL) *reserva = p_crea(pReserva.x, pReserva.y);
    return FALSO;
}

// The offsets and distances of one support from the pieces that meet there.
static void desplazamientos_brochal(apoyo_t *ap, const lista_t *trozos, punto_t dir[6], int *nDir, double *d1,
                                    double *d2, trozo_viga_t **t1, trozo_viga_t **t2)
{
    *nDir = 0;
    *t1 = *t2 = NULL;
    const int n = l_longitud(trozos);
    // On this and the other early returns nDir stays 0 and d1 and d2 keep the values the caller
    // worked out, which selects the default directions.
    if (n < 2 || n > 4) return;
    trozo_viga_t *clase[4][2] = {{NULL, NULL}, {NULL, NULL}, {NULL, NULL}, {NULL, NULL}};
    int cuantos[4] = {0, 0, 0, 0}, clases[2] = {-1, -1}, nClases = 0;
    for (nodo_lista_t *nt = l_primero(trozos); nt != NULL; nt = l_siguiente(nt, trozos)) {
        trozo_viga_t *trv = (trozo_viga_t *)l_dato(nt);
        // Pieces of 0.1 or less are left out, because their direction says little about the layout
        // of the support.
        if (trv == NULL || longitud_trozo(trv) <= 0.1) continue;
        const int c = rpb_clase_direccion_trozo(trv);
        clase[c][cuantos[c] == 0 ? 0 : 1] = trv;
        cuantos[c]++;
        if (nClases < 2 && clases[0] != c && clases[1] != c) clases[nClases++] = c;
    }
    // One class means that the pieces are in line and there is no crossing direction to work from.
    if (nClases != 2) return;
    int elegida, otra;
    trozo_viga_t *elegido;
    // In a T the class with a single piece is the one that ends here, and the text goes along it.
    // Where both classes have more than one piece, the narrowest is taken.
    if (cuantos[clases[0]] == 1) {
        elegida = clases[0];
        elegido = clase[elegida][0];
    } else if (cuantos[clases[1]] == 1) {
        elegida = clases[1];
        elegido = clase[elegida][0];
    } else {
        // the narrowest piece of the four
        elegida = clases[0];
        trozo_viga_t *a = clase[clases[0]][0], *b = clase[clases[0]][1];
        elegido = ancho_trozo(b) <= ancho_trozo(a) ? b : a;
        for (int j = 0; j < 2; j++) {
            trozo_viga_t *t = clase[clases[1]][j];
            if (t != NULL && ancho_trozo(t) < ancho_trozo(elegido)) {
                elegido = t;
                elegida = clases[1];
            }
        }
    }
    otra = elegida == clases[0] ? clases[1] : clases[0];
    // The other piece of the chosen direction on the far side of the support, or NULL when the
    // chosen one is alone in its class.
    trozo_viga_t *pareja = clase[elegida][0] == elegido ? clase[elegida][1] : clase[elegida][0];
    const punto_t *p = ap_punto(ap);
    trozo_viga_t *primeroOtra = clase[otra][0];
    if (elegido == NULL || primeroOtra == NULL || p == NULL || trv_viga(primeroOtra) == NULL) return;
    const double eje = vi_angulo(trv_viga(primeroOtra));
    const punto_t *o = trv_punto_origen(elegido), *e = trv_punto_extremo(elegido);
    double delta = std::atan2(e->y - o->y, e->x - o->x) - eje;
    // Reduces the angle between the two directions to 0..pi before its sine is used as a divisor
    // below.
    delta = std::fmod(delta, 2. * M_PI);
    if (delta < 0.) delta += 2. * M_PI;
    if (delta > M_PI) delta -= M_PI;
    const double sd = std::fabs(std::sin(delta));
    // The half width of the crossing beam is divided by sd to get its extent along the chosen
    // piece, plus 0.04: a half width of 0.15 gives 0.19 at right angles and 0.34 at 30 degrees. As
    // sd nears 0 the distance would grow without limit.
    if (sd < 1e-6) return;   // in line: the default offsets
    dir[0] = hacia_fuera(elegido, p);
    // Without a partner the second base direction is simply the opposite of the first.
    dir[1] = pareja != NULL ? hacia_fuera(pareja, p) : punto_t{-dir[0].x, -dir[0].y};
    dir[2] = punto_t{std::cos(eje), std::sin(eje)};
    dir[3] = punto_t{-dir[2].x, -dir[2].y};
    *nDir = 4;
    // The search adds directions 4 and 5 to base 1, so with a partner the sideways directions are
    // repeated there and give candidates on both sides of it too.
    if (pareja != NULL) {
        dir[4] = dir[2];
        dir[5] = dir[3];
        *nDir = 6;
    }
    *d1 = std::max(ancho_trozo(clase[otra][0]), ancho_trozo(clase[otra][1])) / sd + 0.04;
    *d2 = std::max(ancho_trozo(elegido), ancho_trozo(pareja)) / sd + 0.04;
    *t1 = elegido;
    *t2 = pareja;
}

void rpb_coloca_referencias_brochales(vplan_salida_t *salida, array_t *apoyos, BOOL todas)
{
    const int n = fil_componentes(apoyos);
    // These arrays are numbered from 1, so the loop runs up to and including n.
    for (int i = 1; i <= n; i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        const ref_brochal_t *r = ap != NULL ? ap_referencia(ap) : NULL;
        if (r == NULL || r->texto[0] == '\0') continue;
        if (!todas && r->marca != 1) continue;
        viga_t *principal = (viga_t *)ap_elemento(ap);
        double d1 = 0., d2 = 0.;
        if (principal != NULL && ap_tipo(ap) != APO_PILAR) {
            double izq = 0., der = 0.;
            vi_anchos(principal, &izq, &der);
            // Starting distances from the main beam's half width plus 0.04. They hold only if
            // desplazamientos_brochal finds no usable crossing; on a column they stay 0.
            const double dm = std::max(izq, der) + 0.04, a = vi_angulo(principal);
            d1 = dm * std::sin(a);
            d2 = dm * std::cos(a);
        }
        lista_t *vigas = l_crear(), *panyos = l_crear();
        const lista_t *trozos = ap_trozos(ap);
        planta_uni_t *pl = NULL;
        for (nodo_lista_t *nt = l_primero(trozos); nt != NULL; nt = l_siguiente(nt, trozos)) {
            trozo_viga_t *trv = (trozo_viga_t *)l_dato(nt);
            if (trv == NULL) continue;
            viga_t *vi = trv_viga(trv);
            if (vi != NULL && l_buscar(l_condicion_igual, vi, vigas) == NULL) l_insertar_cola(vi, vigas);
            panyo_t *pa1 = NULL, *pa2 = NULL;
            trv_panyos(&pa1, &pa2, trv);
            anyade_panyo(pa1, panyos);
            anyade_panyo(pa2, panyos);
            // The floor is not passed in; it comes from the first panel met beside a piece and
            // stays NULL if no piece has one.
            if (pl == NULL && pa1 != NULL) pl = pa_planta(pa1);
            if (pl == NULL && pa2 != NULL) pl = pa_planta(pa2);
        }
        punto_t dir[6];
        int nDir = 0;
        trozo_viga_t *t1 = NULL, *t2 = NULL;
        desplazamientos_brochal(ap, trozos, dir, &nDir, &d1, &d2, &t1, &t2);
        punto_t centro = {0., 0.}, *reserva = NULL;
        // Room for three characters; a longer reference is cut for the size calculation.
        char texto[4];
        snprintf(texto, sizeof texto, "%s", r->texto);
        // The last five arguments tie the search to the crossing found above; with nDir at 0 the
        // built-in directions are used. If neither a place nor a reserve comes back, the support
        // keeps the point it had.
        if (rpb_busca_hueco_referencia_brochal(salida, texto, ap_punto(ap), vigas, panyos, d1, d2, &centro, &reserva,
                                               nDir > 0 ? dir : NULL, nDir, t1, t2, pl)) {
            ap_asigna_punto_referencia(&centro, ap, 1);
        } else if (reserva != NULL) {
            ap_asigna_punto_referencia(reserva, ap, 1);
        }
        if (reserva != NULL) p_libera(reserva);
        l_destruir(vigas);
        l_destruir(panyos);
    }
    rpb_olvida_viga();
}

void rpb_dibuja_referencias_brochales(vplan_salida_t *salida, array_t *apoyos, lista_t *vigas)
{
    rpb_inicia_dibujo_xor(CIERTO);
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (s != NULL) vplan_modo_xor(s, CIERTO);
    const int n = fil_componentes(apoyos);
    apoyo_t *anterior = NULL;
    for (int i = 1; i <= n; i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        if (ap == NULL || !ap_lleva_referencia(ap)) continue;
        const ref_brochal_t *r = ap_referencia(ap);
        if (r == NULL) continue;
        const ref_brochal_t *rAnt = anterior != NULL ? ap_referencia(anterior) : NULL;
        // The two supports of one trimmer can carry the same text. The second is not drawn when it
        // follows the first in the array, hangs on the same element with the same text, and the
        // two meet out of line in either direction.
        const BOOL compartida = rAnt != NULL && ap_elemento(ap) == ap_elemento(anterior) &&
                                strcmp(r->texto, rAnt->texto) == 0 &&
                                (cv_encuentro_no_alineado(ap_punto(ap), anterior, FALSO, vigas) ||
                                 cv_encuentro_no_alineado(ap_punto(anterior), ap, FALSO, vigas));
        // Moved on before the skip, so in a run of equal supports each is compared with the one
        // just before it, drawn or not.
        anterior = ap;
        if (compartida || r->texto[0] == '\0') continue;
        rpb_dibuja_texto_referencia(s, r->texto, &r->punto, CIERTO, s_alturaBrochales);
    }
    if (s != NULL) vplan_modo_xor(s, FALSO);
    treponer();
    greponer();
}

/* ---------------------------------------------------------------- beam labels */

// A dimension in the label's unit: whole centimetres or metres.
static void valor(char *buf, size_t n, double metros)
{
    // 0.3 is written as 30 in centimetres and as 0.30 in metres. lround keeps a value such as
    // 0.29999 from being cut to 29.
    if (s_cotasCm) snprintf(buf, n, "%ld", std::lround(metros * 100.));
    else snprintf(buf, n, "%.2f", metros);
}

BOOL rpb_texto_rotulo_viga(viga_t *vi, const array_t *abreviaturas, char *texto, planta_uni_t *pl, BOOL conTramos)
{
    if (texto == NULL) return FALSO;
    // The text is emptied before the other tests, so after a FALSO the caller still holds a valid,
    // empty string. The buffer must have RPB_TAM_ROTULO characters.
    texto[0] = '\0';
    if (vi == NULL) return FALSO;
    const int tipo = vi_tipo(vi);
    if (tipo == VPIL_PANTALLA) return FALSO;
    if (conTramos && vi_es_armable(vi) && vi->aliviga != NULL &&
        alvi_tiene_tramos_calc((const aliviga_t *)vi->aliviga))
        return FALSO;   // its spans are named instead
    const char *propio = vi_texto_rotulo(vi);
    // A text of the beam's own replaces the dimensions. It is looked at before the width, so even
    // a beam without width can show one.
    if (propio != NULL && propio[0] != '\0') {
        snprintf(texto, RPB_TAM_ROTULO, "%s", propio);
        return CIERTO;
    }
    if (vi_ancho(vi) <= 0.) return FALSO;
    char a[32];
    // These kinds are labelled with a name and one measure, their width or the wall's thickness,
    // instead of a section.
    if (tipo == VTIPO_7 || tipo == VTIPO_26 || tipo == VTIPO_27 ||
        (tipo == VMURO_OBRA && !vi_es_viga_base_de_muro(vi, &vdefObra))) {
        const char *nombre = "";
        double medida = vi_ancho(vi);
        if (tipo == VMURO_OBRA) {
            const muro_t *m = mur_busca_muro(vi_id_muro(vi), vdefObra.muros);
            nombre = m != NULL ? mur_referencia(m) : "";
            const uint16_t npl = pl != NULL ? vdef_planta_activa_grupo(pl_nGrupo_planta(pl)) : 0;
            // Rounded to a tenth of a millimetre, which removes calculation noise before the value
            // is written. A wall that is not found gives an empty name and the measure 0.
            medida = m != NULL ? std::round(mur_espesor_planta(npl, m, NULL, NULL) * 10000.) / 10000. : 0.;
        } else {
            nombre = tu_texto(tipo == VTIPO_7 ? 157 : tipo == VTIPO_26 ? 158 : 159);
        }
        valor(a, sizeof a, medida);
        snprintf(texto, RPB_TAM_ROTULO, "%s: %s", nombre != NULL ? nombre : "", a);
        return CIERTO;
    }
    double d = 0.;
    double b = vi_descuelgue(pl, vi, &d);
    double W = vi_ancho(vi);
    const double H = vi_canto_total(pl, vi);
    // Reduced to one rectangle: with the width set to b and d to 0, the general path below writes
    // b and the whole depth H and adds no second part.
    if (tipo == VCAB_COLABORANTE) {
        W = b;
        d = 0.;
    }
    // compared in whole centimetres, as they are written
    const long Wc = std::lround(W * 100.), bc = std::lround(b * 100.), dc = std::lround(d * 100.);
    const char *sep = vdefObra.normaHorm == 5 ? "/" : "X";
    std::string t;
    const uint8_t serie = vi_serie_armado(vi);
    const int nAbrev = abreviaturas != NULL ? (int)arr_GetNumElementos(abreviaturas) : 0;
    // The series counts from 1 and 0 means none; a number past the end of the table leaves the
    // label without a prefix.
    if (serie != 0 && serie <= nAbrev) {
        const char *ab = arr_GetCADENA(abreviaturas, (uint32_t)(serie - 1));
        if (ab != NULL && ab[0] != '\0') t = std::string(ab) + " ";
    }
    char x[32], y[32];
    BOOL par = FALSO;
    if (Wc == bc && dc > 0) {
        // no flange: one rectangle, the width and the whole depth (its
        // downstand alone would leave out the part within the slab)
        valor(x, sizeof x, W);
        valor(y, sizeof y, H);
        snprintf(texto, RPB_TAM_ROTULO, "%s%s%s%s", t.c_str(), x, sep, y);
        return CIERTO;
    }
    if (Wc != bc || dc <= 0) {
        valor(x, sizeof x, W);
        valor(y, sizeof y, H - d);
        t += std::string(x) + sep + y;
        par = CIERTO;
    }
    if (bc != 0 && dc > 0) {
        valor(x, sizeof x, b);
        valor(y, sizeof y, d);
        if (par) t += " + ";
        t += std::string(x) + sep + y;
    }
    snprintf(texto, RPB_TAM_ROTULO, "%s", t.c_str());
    return CIERTO;
}

BOOL rpb_orienta_texto(double *angulo, double *coseno, double *seno)
{
    // Adjusts the direction so the text does not read upside down. CIERTO means it was left as it
    // was; otherwise the angle is turned by half a turn along with the cosine and sine. The angle
    // may be NULL, the other two may not.
    double c2 = *coseno, s2 = *seno;
    const BOOL igual = vplan_orientacion_correcta_para_texto(*coseno, *seno, &c2, &s2) != 0;
    *coseno = c2;
    *seno = s2;
    if (!igual && angulo != NULL) *angulo += M_PI;
    return igual;
}

// The reference line of a side: 1 the first side, -1 the second, 0 the axis.
static void linea_lado(viga_t *vi, int lado, punto_t *a, punto_t *b)
{
    punto_t org[2], ext[2];
    esquinas_viga(vi, org, ext);
    if (lado == RPB_IZQ) {
        *a = org[0];
        *b = ext[0];
    } else if (lado == RPB_DER) {
        *a = org[1];
        *b = ext[1];
    } else {
        *a = *vi_punto_origen(vi);
        *b = *vi_punto_extremo(vi);
    }
}

// A panel of the beam holds p: 1 a panel, 2 an opening, 0 none.
static int panyo_en(const punto_t *p, viga_t *vi, planta_uni_t *pl)
{
    // vi_panyos hands over a list that is destroyed here. The panel found is still read
    // afterwards, since it belongs to the floor and not to the list.
    lista_t *panyos = vi_panyos(vi);
    panyo_t *pa = NULL;
    const BOOL hay = panyos != NULL && en_panyo(p, panyos, pl, &pa);
    if (panyos != NULL) l_destruir(panyos);
    if (!hay) return 0;
    return pa_hueco(pa) ? 2 : 1;
}

// Side 1 unless a panel lies at the point of side 1 and the point of side -1
// has none or an opening.
static int lado_libre(const punto_t *p1, const punto_t *p2, viga_t *vi, planta_uni_t *pl, int lado)
{
    // The preferred side gives way when it is taken and the other is empty or an opening. With
    // solid panels on both sides, results 1 and 1, the preference stands.
    const int en1 = panyo_en(p1, vi, pl), en2 = panyo_en(p2, vi, pl);
    if (lado == RPB_IZQ) return en1 != 0 && en2 != 1 ? RPB_DER : RPB_IZQ;
    return en2 != 0 && en1 != 1 ? RPB_IZQ : RPB_DER;
}

static punto_t medio(const punto_t &a, const punto_t &b) { return punto_t{(a.x + b.x) / 2., (a.y + b.y) / 2.}; }

// A support where no other beam with width meets the beam.
static BOOL apoyo_solo_de_viga(apoyo_t *ap, viga_t *vi)
{
    if (!es_apoyo_viga(ap)) return FALSO;
    // Beams without width do not interrupt a label, so the caller joins the pieces on either side
    // of such a support into one stretch.
    lista_t *vigas = ap_vigas(ap);
    BOOL solo = CIERTO;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL && solo; n = l_siguiente(n, vigas)) {
        viga_t *otra = (viga_t *)l_dato(n);
        if (otra != vi && vi_ancho(otra) > 0.) solo = FALSO;
    }
    if (vigas != NULL) l_destruir(vigas);
    return solo;
}

BOOL rpb_lado_rotulo_viga(viga_t *vi, double longitud, int *lado, double *t, const punto_t *desde, const punto_t *hasta,
                          trozo_viga_t *desdeTrv, trozo_viga_t *hastaTrv, BOOL invertido, punto_t *pie, BOOL opuesto,
                          planta_uni_t *pl)
{
    (void)invertido;
    int l = 0;
    double tt = 0.5;
    // The outputs are set to the axis and the middle before the first return, so a caller that
    // ignores the result still has usable values.
    if (lado != NULL) *lado = 0;
    if (t != NULL) *t = 0.5;
    if (vi == NULL) return FALSO;
    // With both span ends given, the work is limited to that part of the beam and no margin is
    // kept; for a whole beam 0.15 must be left over beyond the text.
    const BOOL tramo = desde != NULL && hasta != NULL;
    const double margen = tramo ? 0. : 0.15;
    punto_t a1, b1, a2, b2;
    linea_lado(vi, RPB_IZQ, &a1, &b1);
    linea_lado(vi, RPB_DER, &a2, &b2);
    punto_t o = *vi_punto_origen(vi), e = *vi_punto_extremo(vi);
    if (tramo) {
        auto recorta = [&](punto_t &a, punto_t &b) {
            // Both feet are computed before a and b are replaced, because moving one end first
            // would change the line used for the other. An end whose foot falls outside the side
            // keeps the side's own corner.
            const punto_t pa = cae_en_segmento(*desde, a, b) ? pie_perpendicular(*desde, a, b) : a;
            const punto_t pb = cae_en_segmento(*hasta, a, b) ? pie_perpendicular(*hasta, a, b) : b;
            a = pa;
            b = pb;
        };
        recorta(a1, b1);
        recorta(a2, b2);
        o = *desde;
        e = *hasta;
    }
    const punto_t mitad = medio(o, e);
    const double largo = std::sqrt(p_dist2(&o, &e));

    // inside the beam
    BOOL dentro = FALSO;
    // The text goes on the axis when the beam is at least as wide as the text is high, give or
    // take 5e-05: at the default height of 0.15 a beam of 0.30 takes it inside. Walls, and labels
    // asked for on the opposite side, go alongside.
    if (vi_tipo(vi) != VMURO_OBRA && !opuesto) {
        double d = 0.;
        const double alma = vi_descuelgue(pl, vi, &d), ancho = vi_ancho(vi);
        // With a web narrower or wider than the beam, the web has to hold the text, or else one of
        // the flanges beside it.
        if (std::fabs(alma - ancho) > 1e-9 && vi->num_puntos_esp > 0) {
            dentro = alma > s_alturaVigas - 5e-05 ? CIERTO : FALSO;
            if (!dentro && (vi_ala_izquierda(vi) > s_alturaVigas || vi_ala_derecha(vi) > s_alturaVigas)) dentro = CIERTO;
        } else {
            dentro = ancho > s_alturaVigas - 5e-05 ? CIERTO : FALSO;
        }
    }
    if (!dentro) {
        // The first choice of side looks at the middle of the beam; it is made again below if the
        // label ends up on another stretch.
        const punto_t m1 = medio(a1, b1), m2 = medio(a2, b2);
        l = lado_libre(&m1, &m2, vi, pl, RPB_IZQ);
    }

    // along the beam
    BOOL cabe = FALSO;
    punto_t posicion = mitad;
    uint16_t i0 = 0, i1 = vi->num_trozos_viga;
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
        if (vi->trozos_viga[i] == desdeTrv) i0 = i;
        if (vi->trozos_viga[i] == hastaTrv) i1 = (uint16_t)(i + 1);
    }
    // Covers ends that are not found or come in reverse order: the range then runs to the last
    // piece.
    if (i1 <= i0) i1 = vi->num_trozos_viga;
    // With fewer than two pieces there is nothing to choose, and the whole length decides.
    if (i1 - i0 < 2) {
        cabe = largo - margen >= longitud ? CIERTO : FALSO;
    } else {
        double mejor = -1.;
        trozo_viga_t *primero = NULL;
        uint16_t i = i0;
        while (i < i1) {
            uint16_t j = i;
            while (j + 1 < i1 && apoyo_solo_de_viga(trv_extremo(vi->trozos_viga[j]), vi)) j++;
            const punto_t *p = trv_punto_origen(vi->trozos_viga[i]), *q = trv_punto_extremo(vi->trozos_viga[j]);
            const double lt = std::sqrt(p_dist2(p, q));
            if (lt > longitud + margen) {
                const punto_t m = medio(*p, *q);
                const double dm = p_dist2(&m, &mitad);
                // The stretches run along the beam, so their distance to the middle first falls
                // and then rises; once it stops falling no later one can be nearer.
                if (mejor >= 0. && dm >= mejor) break;   // not nearer than the best
                mejor = dm;
                posicion = m;
                primero = vi->trozos_viga[i];
                cabe = CIERTO;
            }
            i = (uint16_t)(j + 1);
        }
        // The panels beside the chosen stretch may differ from those at the middle, so the side is
        // decided again there, starting from the one already picked.
        if (cabe && l != 0 && primero != NULL) {
            const punto_t *p = trv_punto_origen(primero), *q = trv_punto_extremo(primero);
            const punto_t s1 = medio(pie_perpendicular(*p, a1, b1), pie_perpendicular(*q, a1, b1));
            const punto_t s2 = medio(pie_perpendicular(*p, a2, b2), pie_perpendicular(*q, a2, b2));
            l = lado_libre(&s1, &s2, vi, pl, l);
        }
    }
    if (opuesto && l != 0) l = -l;

    // the fraction along the side's line
    punto_t a, b;
    if (l == RPB_IZQ) {
        a = a1;
        b = b1;
    } else if (l == RPB_DER) {
        a = a2;
        b = b2;
    } else {
        a = o;
        b = e;
    }
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Expressed as a fraction of the side line, not as a point, so a stored label follows the beam
    // when its length changes. For a span the line is the clipped one.
    tt = l2 > 0. ? ((posicion.x - a.x) * dx + (posicion.y - a.y) * dy) / l2 : 0.;
    if (pie != NULL) *pie = punto_t{a.x + tt * dx, a.y + tt * dy};
    const char *propio = vi_texto_rotulo(vi);
    // On a whole beam a text given by the user counts as fitting, however long it is.
    if (!tramo && propio != NULL && propio[0] != '\0') cabe = CIERTO;
    if (lado != NULL) *lado = l;
    if (t != NULL) *t = tt;
    return cabe;
}

punto_t rpb_punto_rotulo_viga(const punto_t *base, double c, double s, int lado, double offset, double altura,
                              viga_t *vi)
{
    punto_t p = base != NULL ? *base : punto_t{0., 0.};
    // From the side line to the middle of the text: half its height plus the clearance. On a
    // horizontal beam, height 0.15 and offset 0.03 put the centre 0.105 above the first side or
    // below the second.
    const double k = altura / 2. + offset;
    if (lado == RPB_IZQ) return punto_t{p.x - s * k, p.y + c * k};
    if (lado == RPB_DER) return punto_t{p.x + s * k, p.y - c * k};
    // On the axis, a beam whose web differs from its width has the label moved to the centre line
    // of the web, taken from the midpoints of the two pairs of its section points.
    if (vi != NULL && vi->num_puntos_esp == 4) {
        double d = 0.;
        const double alma = vi_descuelgue(NULL, vi, &d);
        if (std::fabs(alma - vi_ancho(vi)) > 1e-9) {
            const punto_t m0 = medio(vi->puntos_esp[0], vi->puntos_esp[1]);
            const punto_t m1 = medio(vi->puntos_esp[2], vi->puntos_esp[3]);
            if (!p_igual(&m0, &m1)) p = pie_perpendicular(p, m0, m1);
        }
    }
    return p;
}

BOOL rpb_posicion_rotulo_viga(viga_t *vi, double altura, punto_t *centro, double *longitud, double *angulo,
                              double *seno, double *coseno, char *texto, BOOL conTramos, const array_t *abreviaturas,
                              BOOL siempre, planta_uni_t *pl)
{
    if (vi == NULL || texto == NULL) return FALSO;
    if (!rpb_texto_rotulo_viga(vi, abreviaturas, texto, pl, conTramos)) return FALSO;
    double largo = 0.;
    vfont_longitud_texto(texto, altura, altura, 0, &largo);
    const double a = vi_angulo(vi), c = std::cos(a), s = std::sin(a);
    double posDx = 0.5, posDy = 0.;
    uint8_t posAuto = 1, ladoB = 0;
    vi_posicion_rotulo(vi, &posDx, &posDy, &posAuto, &ladoB);
    // The side is stored in a byte, where -1 reads as 255; the signed cast brings it back.
    int lado = (int8_t)ladoB;
    if (posAuto != 0) {
        double t = 0.5;
        punto_t p;
        // Returning here leaves the beam's stored position as it was. With siempre set, the label
        // is placed even though it does not fit.
        if (!rpb_lado_rotulo_viga(vi, largo, &lado, &t, NULL, NULL, NULL, NULL, FALSO, &p, FALSO, pl) && !siempre)
            return FALSO;
        posDx = t;
        posDy = lado != 0 ? 0.03 : 0.;
        // An automatic position is written back to the beam, so asking for a label's position can
        // change the beam.
        vi_asigna_posicion_rotulo(1, posDx, posDy, (double)lado, vi);
    }
    if (lado != RPB_IZQ && lado != RPB_DER) lado = 0;
    punto_t ra, rb;
    linea_lado(vi, lado, &ra, &rb);
    // posDx is the fraction along the chosen side line and posDy the clearance from it, for
    // automatic and user positions alike: 0.5 on a side from x = 0 to x = 6 gives x = 3.
    const punto_t base = {ra.x + posDx * (rb.x - ra.x), ra.y + posDx * (rb.y - ra.y)};
    const punto_t cen = rpb_punto_rotulo_viga(&base, c, s, lado, posDy, altura, vi);
    if (centro != NULL) *centro = cen;
    if (longitud != NULL) *longitud = largo;
    if (angulo != NULL) *angulo = a;
    if (seno != NULL) *seno = s;
    if (coseno != NULL) *coseno = c;
    return CIERTO;
}

void rpb_dibuja_rotulo(vplan_salida_t *salida, const punto_t *centro, const char *texto, const punto_t *direccion,
                       double longitud, double altura, BOOL conTexto, BOOL prepara, double angulo)
{
    (void)angulo;
    if (centro == NULL || direccion == NULL) return;
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (s == NULL) return;
    // With prepara FALSO the caller has already opened the XOR mode and closes it itself, which
    // allows several labels in one pass.
    if (prepara) {
        rpb_inicia_dibujo_xor(conTexto);
        vplan_modo_xor(s, CIERTO);
    }
    const double c = direccion->x, sn = direccion->y;
    if (conTexto && texto != NULL) {
        vplan_pon_color(s, 1);
        vplan_texto(s, texto, centro->x, centro->y, 14, altura, 0.8 * altura, c, sn, 0);
        vplan_pon_color(s, VPLAN_PORCAPA);
    } else {
        // Half vectors along the text and across it; the frame is drawn as four lines because it
        // may be turned, which a plain rectangle cannot be.
        const double hx = c * longitud / 2., hy = sn * longitud / 2., vx = -sn * altura / 2., vy = c * altura / 2.;
        const punto_t q[4] = {{centro->x - hx - vx, centro->y - hy - vy},
                              {centro->x + hx - vx, centro->y + hy - vy},
                              {centro->x + hx + vx, centro->y + hy + vy},
                              {centro->x - hx + vx, centro->y - hy + vy}};
        for (int i = 0; i < 4; i++) vplan_linea(s, q[i].x, q[i].y, q[(i + 1) % 4].x, q[(i + 1) % 4].y);
    }
    if (prepara) {
        vplan_modo_xor(s, FALSO);
        // Matches the ro_inicia that rpb_inicia_dibujo_xor runs for texts alone, and has to come
        // before greponer.
        if (conTexto) treponer();
        greponer();
    }
}

void rpb_dibuja_rotulos_vigas(vplan_salida_t *salida, planta_uni_t *pl, BOOL enPlano, BOOL conTramos)
{
    if (pl == NULL) return;
    const double h = s_alturaVigas;
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (!enPlano) {
        if (s == NULL) return;
        rpb_inicia_dibujo_xor(FALSO);
        vplan_modo_xor(s, CIERTO);
    }
    const lista_t *vigas = pl_vigas(pl);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        char texto[RPB_TAM_ROTULO];
        punto_t c;
        double largo = 0., ang = 0., sn = 0., cs = 1.;
        // Beams without a label, or whose automatic label does not fit, are passed over. The call
        // also stores the automatic positions it works out.
        if (!rpb_posicion_rotulo_viga(vi, h, &c, &largo, &ang, &sn, &cs, texto, conTramos, NULL, FALSO, pl))
            continue;
        // Turned after the position is settled, so the side was chosen in the beam's own direction
        // and only the writing is reversed.
        rpb_orienta_texto(&ang, &cs, &sn);
        // Tested before enPlano, because the export calls this routine with enPlano set as well.
        if (fus_exportando()) {
            // the group's export file: its texts are 0.2 high
            const punto_t e = esquina_texto(c, strlen(texto), 0.2, cs, sn);
            fus_anyade_texto_girado(&e, ang, texto);
        } else if (enPlano) {
            // a plan text from its start corner, along the readable direction
            const punto_t e = esquina_texto(c, strlen(texto), h, cs, sn);
            ptx_anyade_lista_plano(p_crea(e.x, e.y), ang, h, texto);
        } else {
            vplan_pon_color(s, 1);
            vplan_texto(s, texto, c.x, c.y, 14, h, 0.8 * h, cs, sn, 0);
            vplan_pon_color(s, VPLAN_PORCAPA);
        }
    }
    if (!enPlano) {
        vplan_modo_xor(s, FALSO);
        greponer();
    }
    rpb_olvida_viga();
}

/* ---------------------------------------------------------------- joist lengths */

double rpb_altura_viguetas(void) { return s_alturaViguetas; }

void rpb_pon_opciones_viguetas(double altura, double paso, int modo, BOOL cm)
{
    if (std::isfinite(altura) && altura > 0.) s_alturaViguetas = altura;
    // Zero and negative steps are accepted, unlike heights, and switch the rounding off.
    if (std::isfinite(paso)) s_pasoViguetas = paso;
    s_modoRedondeo = modo;
    s_viguetasCm = cm ? CIERTO : FALSO;
}

double rpb_paso_viguetas(void) { return s_pasoViguetas; }

double rpb_redondea_longitud(double longitud, double paso)
{
    // Written this way round so that a NaN step also returns the length unrounded.
    if (!(paso > 0.)) return longitud;
    const double m = longitud / paso;
    // A joist of 3.47 with a step of 0.05 is 69.4 steps: down and nearest give 3.45, up gives
    // 3.50.
    const double r = s_modoRedondeo == 1 ? std::floor(m) : s_modoRedondeo == 2 ? std::ceil(m) : std::round(m);
    return r * paso;
}

// A point between the two sides of one of the panel's beams.
static BOOL sobre_viga(const punto_t *p, const lista_t *vigas)
{
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        if (rpb_punto_en_viga(p, (viga_t *)l_dato(n))) return CIERTO;
    return FALSO;
}

void rpb_texto_longitud_vigueta(vigueta_t *vt, vigueta_t *vtAnterior, int cuenta, double longitud,
                                const punto_t *desplazamiento, double angulo, panyo_t *pa)
{
    if (vt == NULL || desplazamiento == NULL) return;
    char texto[24];
    if (s_viguetasCm) snprintf(texto, sizeof texto, "L = %ld", std::lround(longitud * 100.));
    else snprintf(texto, sizeof texto, "L = %.2f", longitud);
    if (cuenta > 1) {
        const size_t n = strlen(texto);
        snprintf(texto + n, sizeof texto - n, " (%d)", cuenta);
    }
    // One text height per character: "L = 3.45" at 0.1 is taken as 0.8 long, so joists of 0.8 or
    // less get no text.
    const double h = s_alturaViguetas, estimada = (double)strlen(texto) * h;
    if (estimada >= longitud) return;   // longer than its joists
    const double c = std::cos(angulo), s = std::sin(angulo);
    const double dl = std::sqrt(desplazamiento->x * desplazamiento->x + desplazamiento->y * desplazamiento->y);
    const punto_t lado = dl > 0. ? punto_t{desplazamiento->x / dl, desplazamiento->y / dl} : punto_t{0., 0.};
    // The start corner for a given joist: from its middle, moved by the offset and then back by
    // half the estimated length, so the text ends up centred on it.
    auto inicio = [&](vigueta_t *v) {
        const punto_t m = medio(v->org, v->ext);
        return punto_t{m.x + desplazamiento->x - c * estimada / 2., m.y + desplazamiento->y - s * estimada / 2.};
    };
    punto_t p = inicio(vt);
    // The caller passes the joist before for the last group alone, the one next to the edge of the
    // panel, where the text may run over a beam. Then it moves to that earlier joist; a group of
    // one has no other joist of the same length, and its text is left out.
    if (vtAnterior != NULL) {
        lista_t *vigas = pa != NULL ? pa_lista_vigas(pa) : NULL;
        // Two probes: one text height out from the start corner, and the middle of the text along
        // its length.
        const punto_t a = {p.x + lado.x * h, p.y + lado.y * h};
        const punto_t b = {p.x + c * estimada / 2., p.y + s * estimada / 2.};
        if (vigas != NULL && (sobre_viga(&a, vigas) || sobre_viga(&b, vigas))) {
            if (cuenta < 2) {
                l_destruir(vigas);
                return;
            }
            p = inicio(vtAnterior);
        }
        if (vigas != NULL) l_destruir(vigas);
    }
    if (fus_exportando()) fus_anyade_texto_vigueta_girado(&p, angulo, texto);
    else ptx_anyade_lista_plano(p_crea(p.x, p.y), angulo, h, texto);
}

// The length of a joist: its extent along x (along y when the first joist's
// is below 5e-05) scaled by the first joist's length to its extent.
static double longitud_vigueta(const vigueta_t *vt, const vigueta_t *primera)
{
    const double px = std::fabs(primera->ext.x - primera->org.x), py = std::fabs(primera->ext.y - primera->org.y);
    const double l1 = std::sqrt(px * px + py * py);
    // The joists of a panel are parallel, so one coordinate is enough once scaled by the first
    // joist. If the first spans 3 in x and 4 in y, its length is 5 and the factor 5 / 3, and
    // another spanning 1.5 in x is 2.5 long. The y extent is used where x is too small to divide
    // by.
    if (px >= 5e-05) return std::fabs(vt->ext.x - vt->org.x) * l1 / px;
    if (py > 0.) return std::fabs(vt->ext.y - vt->org.y) * l1 / py;
    return 0.;
}

void rpb_textos_viguetas(panyo_t *pa)
{
    if (pa == NULL) return;
    lista_t *viguetas = pa_viguetas(pa);
    if (viguetas == NULL || l_vacia(viguetas)) return;
    // Brings the angle into 0..pi, so opposite directions of the same panel are treated alike.
    double a = std::fmod(pa_angulo(pa), M_PI);
    if (a < 0.) a += M_PI;
    const double s0 = std::sin(a), c0 = std::cos(a);   // the unturned direction
    double ang = a, c = c0, s = s0;
    const BOOL legible = rpb_orienta_texto(&ang, &c, &s);
    // The offset goes to the joists' right. A text in the original direction grows back towards
    // the joist and needs its own height plus 0.04; one turned round grows away from it, and 0.04
    // is enough.
    const double k = legible ? s_alturaViguetas + 0.04 : 0.04;
    const punto_t desp = {s0 * k, -c0 * k};   // to the joists' right
    std::vector<vigueta_t *> v;
    for (nodo_lista_t *n = l_primero(viguetas); n != NULL; n = l_siguiente(n, viguetas))
        v.push_back((vigueta_t *)l_dato(n));
    // When the text is turned, the joists are taken from the other end, so a run's last joist,
    // which carries its text, changes sides too.
    if (!legible) std::reverse(v.begin(), v.end());
    const vigueta_t *primera = (const vigueta_t *)l_dato(l_primero(viguetas));
    size_t inicio = 0;
    double largo = rpb_redondea_longitud(longitud_vigueta(v[0], primera), s_pasoViguetas);
    // Goes one step past the end to close the last run. With a step of 0.05, lengths 3.44, 3.46
    // and 3.58 round to 3.45, 3.45 and 3.60: the second joist gets "L = 3.45 (2)" and the third "L
    // = 3.60".
    for (size_t i = 1; i <= v.size(); i++) {
        const double li = i < v.size() ? rpb_redondea_longitud(longitud_vigueta(v[i], primera), s_pasoViguetas) : 0.;
        // The rounded lengths are compared, so joists that differ by less than the rounding shows
        // share one text.
        if (i < v.size() && std::fabs(li - largo) < 1e-9) continue;
        const int cuenta = (int)(i - inicio);
        if (i < v.size()) rpb_texto_longitud_vigueta(v[i - 1], NULL, cuenta, largo, &desp, ang, pa);
        else rpb_texto_longitud_vigueta(v[i - 1], i >= 2 ? v[i - 2] : NULL, cuenta, largo, &desp, ang, pa);
        inicio = i;
        largo = li;
    }
    rpb_olvida_viga();
}

static void planos_textos_viguetas(planta_uni_t *pl)
{
    const lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa != NULL && pa->tipo_panyo == PANYO_UNIDIR) rpb_textos_viguetas(pa);
    }
}

/* ---------------------------------------------------------------- drawings */

array_t *rpb_apoyos_brochales(planta_uni_t *pl)
{
    // The caller destroys the array; the supports in it still belong to the floor. Without a floor
    // it is empty, not NULL.
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    if (pl == NULL) return fila;
    const lista_t *vigas = pl_vigas(pl);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
            trozo_viga_t *trv = vi->trozos_viga[i];
            for (apoyo_t *ap : {trv_origen(trv), trv_extremo(trv)}) {
                if (ap == NULL || !es_apoyo_viga(ap) || !ap_lleva_referencia(ap)) continue;   // may carry one
                // Neighbouring pieces share a support, which would otherwise be entered once for
                // each of them.
                if (fil_posicion(fila, ap) > 0) continue;
                fil_insertar(fila, fil_componentes(fila) + 1, ap);
            }
        }
    }
    return fila;
}

static void planos_referencias_pilares(planta_uni_t *pl)
{
    // Only settles the places: nothing is drawn, and columns whose name the user has placed are
    // passed over.
    rpb_coloca_referencias_pilares(NULL, pl, FALSO, FALSO, s_nuncaCentrar);
}

static void planos_rotulos_vigas(planta_uni_t *pl, BOOL conTramos) { rpb_dibuja_rotulos_vigas(NULL, pl, CIERTO, conTramos); }

static void planos_rotulos_alineaciones(planta_uni_t *pl) { rpb_dibuja_rotulos_alineaciones(NULL, pl, CIERTO); }

static void planos_nombres_tramos(planta_uni_t *pl, int16_t tipoReplanteo, BOOL conRotulos, BOOL esReplanteo,
                                  int32_t divEscala)
{
    // A negative sheet number would turn into a large one in sixteen unsigned bits, so it is
    // passed as 0.
    rpb_dibuja_nombres_tramos(NULL, pl, CIERTO, (uint16_t)(tipoReplanteo > 0 ? tipoReplanteo : 0), conRotulos,
                              esReplanteo, divEscala);
}

static void planos_referencias_brochales(planta_uni_t *pl, lista_t *refs)
{
    array_t *apoyos = rpb_apoyos_brochales(pl);
    // The places are settled first, because the entries made below copy the point each support
    // holds at that moment.
    rpb_coloca_referencias_brochales(NULL, apoyos, FALSO);
    const int n = fil_componentes(apoyos);
    for (int i = 1; i <= n; i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        const ref_brochal_t *r = ap_referencia(ap);
        if (r == NULL || refs == NULL || r->texto[0] == '\0') continue;
        pu_ref_apoyo_t *e = (pu_ref_apoyo_t *)mem_malloc(sizeof(pu_ref_apoyo_t));
        e->punto = r->punto;
        // The entry points at the support's own text, so the supports have to outlive the list.
        // The entries themselves are left to whoever owns refs.
        e->texto = r->texto;
        e->elemento = ap_elemento(ap);
        l_insertar_cola(e, refs);
    }
    arr_DestruirSiExiste(apoyos);
}

/* ---------------------------------------------------------------- the group's export file */

// The references of the floor in the export file: every column's name at
// its reference place, then every beam's label (fus_exportando is set).
static void exporta_referencias(planta_uni_t *pl)
{
    if (pl == NULL) return;
    const double h = 0.2;   // the export's text height
    rpb_coloca_referencias_pilares(NULL, pl, FALSO, FALSO, s_nuncaCentrar);
    const lista_t *pilares = pl_pilares(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        int32_t i = 0;
        // Same rule as on screen: a column of a pantalla found on this floor has no name of its
        // own.
        if (bp == NULL || (bp_es_de_pantalla(bp) && paun_pantalla_de_pilar(bp, pl, &i) != NULL)) continue;
        punto_t c;
        bp_punto_rotulo(bp, CIERTO, &c);
        const char *t = bp_nombre(bp) != NULL ? bp_nombre(bp) : "";
        const punto_t e = esquina_texto(c, strlen(t), h, 1., 0.);
        fus_anyade_texto_girado(&e, 0., t);
    }
    rpb_dibuja_rotulos_vigas(NULL, pl, CIERTO, FALSO);
}

static void exporta_etiquetas_viguetas(panyo_t *pa, planta_uni_t *) { rpb_textos_viguetas(pa); }

void rpb_registra_en_exportacion(void)
{
    const fus_dibujos_t d = {exporta_referencias, exporta_etiquetas_viguetas, NULL};
    fus_registra_dibujos(&d);
}

void rpb_registra_en_planos(void)
{
    // Starts from the table in force and replaces six entries, so whatever else is registered
    // there stays.
    pu_etiquetas_t et = *pu_etiquetas();
    et.referencias_pilares = planos_referencias_pilares;
    et.rotulos_vigas = planos_rotulos_vigas;
    et.referencias_brochales = planos_referencias_brochales;
    et.textos_viguetas = planos_textos_viguetas;
    et.rotulos_alineaciones = planos_rotulos_alineaciones;
    et.nombres_tramos = planos_nombres_tramos;
    pu_registra_etiquetas(&et);
}

/* ---------------------------------------------------------------- alignment labels */

// The label fields of an alignment: t (rotulo_dx), offset (rotulo_dy), the
// automatic flag (rotulo_modo), the 1-based beam that carries it
// (rotulo_viga, 0 not placed yet) and its side (rotulo_opcion: 1 left,
// 255 right).
static int lado_guardado(const aliviga_t *ali)
{
    // The signed cast turns the stored 255 into -1. Anything other than the left side reads as the
    // right one.
    const int8_t l = (int8_t)ali->rotulo_opcion;
    return l == RPB_IZQ ? RPB_IZQ : RPB_DER;
}

// The five test points of a label turned to (c, s) and centred on cen: the
// centre, then the corners bottom-left, top-left, bottom-right, top-right.
static void puntos_rotulo(const punto_t &cen, double c, double s, double largo, double alto, punto_t q[5])
{
    // Half vectors along and across the turned text. The centre comes first because vecino_lado
    // takes the points in this order and may stop early.
    const double hx = c * largo / 2., hy = s * largo / 2., vx = -s * alto / 2., vy = c * alto / 2.;
    q[0] = cen;
    q[1] = punto_t{cen.x - hx - vx, cen.y - hy - vy};
    q[2] = punto_t{cen.x - hx + vx, cen.y - hy + vy};
    q[3] = punto_t{cen.x + hx - vx, cen.y + hy - vy};
    q[4] = punto_t{cen.x + hx + vx, cen.y + hy + vy};
}

// What lies under the label at its test points: the most parallel beam
// with width that holds one of them, or else the smallest panel at the
// first point that has one.
static rpb_vecino_lado_t vecino_lado(const punto_t q[5], double c, double s, planta_uni_t *pl)
{
    // The sine starts at 2, above any real one, so the first beam found is taken.
    rpb_vecino_lado_t r = {NULL, NULL, 2.};
    const lista_t *vigas = pl_vigas(pl);
    // Stops as soon as a beam within 30 degrees of the label has been found (sine below 0.5).
    for (int i = 0; i < 5 && r.seno >= 0.5; i++) {
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            if (vi_ancho(vi) <= 0.) continue;
            // The outline alone could hold a point beyond the end of the axis, so the foot on the
            // axis must fall within the beam as well.
            if (!cae_en_segmento(q[i], *vi_punto_origen(vi), *vi_punto_extremo(vi)) || !rpb_punto_en_viga(&q[i], vi))
                continue;
            const double a = vi_angulo(vi), sn = std::fabs(std::sin(a) * c - std::cos(a) * s);
            if (sn < r.seno) r.seno = sn, r.viga = vi;
            // One beam per point is enough; the next point may still bring a more parallel one.
            break;
        }
    }
    // A beam within 45 degrees of the label counts as the neighbour. One crossing it more steeply
    // is dropped, and the panels are searched instead.
    if (r.viga != NULL && r.seno <= 0.7071067) return r;
    r.viga = NULL;
    const lista_t *panyos = pl_panyos(pl);
    for (int i = 0; i < 5 && panyos != NULL && !l_vacia(panyos); i++) {
        r.panyo = pa_busca_panyo_en_punto(&q[i], panyos);
        if (r.panyo != NULL) break;
    }
    return r;
}

static BOOL junto_a_viga(const panyo_t *pa, viga_t *vi)
{
    if (pa == NULL || vi == NULL) return FALSO;
    lista_t *panyos = vi_panyos(vi);
    BOOL junto = FALSO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && !junto; n = l_siguiente(n, panyos))
        if (l_dato(n) == pa) junto = CIERTO;
    if (panyos != NULL) l_destruir(panyos);
    return junto;
}

BOOL rpb_lado_preferible(const rpb_vecino_lado_t *conPanyo, const rpb_vecino_lado_t *conViga, viga_t *vi)
{
    // Answers CIERTO when the side with the panel is the better one. An opening or slab next to
    // the beam settles it. If the panel does not adjoin the beam, a beam on the other side that is
    // not vi_es_armable gets the label.
    const BOOL junto = junto_a_viga(conPanyo->panyo, vi);
    if (junto && (pa_hueco(conPanyo->panyo) || pa_losa(conPanyo->panyo))) return CIERTO;
    if (!junto && conViga->viga != NULL && !vi_es_armable(conViga->viga)) return FALSO;
    return conViga->seno <= 0.7071 ? CIERTO : FALSO;
}

int rpb_elige_lado(const rpb_vecino_lado_t *der, const rpb_vecino_lado_t *izq, viga_t *vi)
{
    int ret = 0;
    const BOOL nadaDer = der->panyo == NULL && der->viga == NULL, nadaIzq = izq->panyo == NULL && izq->viga == NULL;
    // Panels on both sides: the one that adjoins the beam wins, then an opening, then a slab,
    // looking at the right first, and the right when nothing tells them apart.
    if (der->viga == NULL && izq->viga == NULL && der->panyo != NULL && izq->panyo != NULL) {
        const BOOL jd = junto_a_viga(der->panyo, vi), ji = junto_a_viga(izq->panyo, vi);
        if (jd != ji) ret = jd ? RPB_DER : RPB_IZQ;
        else if (pa_hueco(der->panyo)) ret = RPB_DER;
        else if (pa_hueco(izq->panyo)) ret = RPB_IZQ;
        else if (pa_losa(der->panyo)) ret = RPB_DER;
        else if (pa_losa(izq->panyo)) ret = RPB_IZQ;
        else ret = RPB_DER;
    } else if (der->viga != NULL && izq->viga != NULL) {
        // Between two beams the label goes to the side whose beam is less parallel, where it is
        // less likely to be read as that beam's. With sines of 0.1 on the left and 0.6 on the
        // right it goes right.
        ret = izq->seno <= der->seno ? RPB_DER : RPB_IZQ;
    } else if (nadaDer) {
        ret = RPB_DER;
    } else if (nadaIzq) {
        ret = RPB_IZQ;
    } else if (der->panyo != NULL) {   // a panel on the right, a beam on the left
        ret = rpb_lado_preferible(der, izq, vi) ? RPB_DER : RPB_IZQ;
    } else {
        ret = rpb_lado_preferible(izq, der, vi) ? RPB_IZQ : RPB_DER;
    }
    ASERTO_TEXTO(ret != 0, "ret != 0");
    return ret != 0 ? ret : RPB_DER;
}

// The base point of an automatic label on one side line: its start, middle
// or end after the end of the alignment the beam lies at.
static punto_t base_automatica(const punto_t lado[2], int extremo)
{
    if (extremo < 0) return lado[0];
    if (extremo > 0) return lado[1];
    return medio(lado[0], lado[1]);
}

// The centre of a label from its base point, the side and the clearance;
// adelante: moved along the direction by this many half lengths.
static punto_t centro_rotulo(const punto_t &base, double c, double s, int lado, double offset, double altura,
                             double largo, double adelante)
{
    const double k = altura / 2. + offset;
    // The left normal of (c, s) is (-s, c). With adelante at 1 the label begins at the base point,
    // at -1 it ends there and at 0 it is centred on it.
    punto_t p = lado == RPB_IZQ ? punto_t{base.x - s * k, base.y + c * k} : punto_t{base.x + s * k, base.y - c * k};
    p.x += c * largo / 2. * adelante;
    p.y += s * largo / 2. * adelante;
    return p;
}

int rpb_lado_rotulo_alineacion(viga_t *vi, const punto_t ladoA[2], const punto_t ladoB[2], double c, double s,
                               int extremo, double longitud, double altura, planta_uni_t *pl)
{
    punto_t q[5];
    const punto_t bd = base_automatica(ladoB, extremo);
    puntos_rotulo(centro_rotulo(bd, c, s, RPB_DER, 0.03, altura, longitud, 1.), c, s, longitud, altura, q);
    const rpb_vecino_lado_t der = vecino_lado(q, c, s, pl);
    // The right is the default side, so when nothing lies there the left is not examined.
    if (der.panyo == NULL && der.viga == NULL) return RPB_DER;
    const punto_t bi = base_automatica(ladoA, extremo);
    puntos_rotulo(centro_rotulo(bi, c, s, RPB_IZQ, 0.03, altura, longitud, 1.), c, s, longitud, altura, q);
    const rpb_vecino_lado_t izq = vecino_lado(q, c, s, pl);
    return rpb_elige_lado(&der, &izq, vi);
}

// The side lines of a beam taken along the alignment: A the left one.
static void lados_en_alineacion(viga_t *vi, BOOL directo, punto_t ladoA[2], punto_t ladoB[2])
{
    punto_t org[2], ext[2];
    esquinas_viga(vi, org, ext);
    // For a beam that runs against the alignment, its second side becomes the left one and the
    // ends change places, so index 0 is still where the alignment enters the beam.
    if (directo) {
        ladoA[0] = org[0], ladoA[1] = ext[0];
        ladoB[0] = org[1], ladoB[1] = ext[1];
    } else {
        ladoA[0] = ext[1], ladoA[1] = org[1];
        ladoB[0] = ext[0], ladoB[1] = org[0];
    }
}

BOOL rpb_posicion_rotulo_alineacion(aliviga_t *ali, int indice, planta_uni_t *pl, double altura, punto_t *centro,
                                    double *angulo, double *longitud, double *seno, double *coseno, char *texto,
                                    BOOL recolocar, viga_t **viga)
{
    if (viga != NULL) *viga = NULL;
    if (ali == NULL || pl == NULL || texto == NULL) return FALSO;
    // the beams as the floor holds them now (the row is refreshed every time)
    arr_DestruirPunteros(alvi_resuelve_vigas(ali, pl_vigas(pl), CIERTO), NULL);
    // Noted before the label's data are asked for, so that a label not yet placed is recognised
    // further down.
    const BOOL sinColocar = ali->rotulo_viga == 0;
    float t = 0.f, offset = 0.f;
    int automatico = 0, sentido = 1, extremo = 0, opcion = 0;
    viga_t *vi = alvi_datos_rotulo(ali, indice, pl_baseRotulosAlineaciones(pl), &t, &offset, &automatico, &sentido,
                                   &extremo, &opcion, texto, pl);
    if (vi == NULL) return FALSO;
    double a = vi_angulo(vi);
    // Half a turn back, so the label follows the alignment and not a beam drawn the other way.
    if (!sentido) a -= M_PI;
    const double c = std::cos(a), s = std::sin(a);
    punto_t ladoA[2], ladoB[2];
    lados_en_alineacion(vi, sentido ? CIERTO : FALSO, ladoA, ladoB);
    double largo = 0.;
    vfont_longitud_texto(texto, altura, altura, 0, &largo);
    int lado = lado_guardado(ali);
    // An automatic label keeps the side stored for it unless a new choice is asked for or it has
    // none yet; the choice is then saved in the alignment together with the 0.03 clearance.
    if (automatico != 0 && (recolocar || sinColocar)) {
        lado = rpb_lado_rotulo_alineacion(vi, ladoA, ladoB, c, s, extremo, largo, altura, pl);
        alvi_asigna_rotulo(t, 0.03f, ali->rotulo_modo, 1, (uint8_t)(int8_t)lado, ali);
        offset = 0.03f;
    }
    punto_t cen;
    const punto_t *l = lado == RPB_IZQ ? ladoA : ladoB;
    if (automatico != 0) {
        // extremo is negated so the label extends into the beam: at the start (-1) it begins at
        // the corner, at the end (1) it finishes there.
        cen = centro_rotulo(base_automatica(l, extremo), c, s, lado, offset, altura, largo, -(double)extremo);
    } else {
        // A label placed by the user is centred at the fraction t of the side line, with the
        // offset stored for it.
        const punto_t base = {l[0].x + t * (l[1].x - l[0].x), l[0].y + t * (l[1].y - l[0].y)};
        cen = centro_rotulo(base, c, s, lado, offset, altura, largo, 0.);
    }
    if (centro != NULL) *centro = cen;
    if (angulo != NULL) *angulo = a;
    if (longitud != NULL) *longitud = largo;
    if (seno != NULL) *seno = s;
    if (coseno != NULL) *coseno = c;
    if (viga != NULL) *viga = vi;
    return CIERTO;
}

aliviga_t *rpb_alineacion_mas_cercana(const punto_t *punto, planta_uni_t *pl, double *d2)
{
    aliviga_t *mejor = NULL;
    double dMin = DBL_MAX;
    array_t *fila = pl != NULL ? pl_alivigas(pl) : NULL;
    const int n = fila != NULL ? fil_componentes(fila) : 0;
    for (int i = 1; i <= n && punto != NULL; i++) {
        aliviga_t *ali = (aliviga_t *)fil_componente(fila, i);
        char texto[ALVI_MAX_NOMBRE];
        punto_t c;
        // The side is not chosen again here, but an automatic label without a place yet is given
        // one, so the search can write to an alignment.
        if (!rpb_posicion_rotulo_alineacion(ali, i, pl, s_alturaAlineaciones, &c, NULL, NULL, NULL, NULL, texto, FALSO,
                                            NULL))
            continue;
        const double d = p_dist2(&c, punto);
        if (d < dMin) dMin = d, mejor = ali;
    }
    // DBL_MAX when no alignment has a label or no point was given; the result is NULL then.
    if (d2 != NULL) *d2 = dMin;
    return mejor;
}

// One turned text: on screen centred at c, in a drawing a plan text from
// its start corner, in the floor's metres (the sheet's writer divides by
// its scale).  A key makes it a movable text with its displacement, given
// in sheet units.
static void escribe_rotulo(vplan_salida_t *s, const char *texto, punto_t c, double ang, double cs, double sn,
                           double h, BOOL enPlano, const char *clave = NULL, punto_t desp = punto_t{0., 0.})
{
    rpb_orienta_texto(&ang, &cs, &sn);
    if (enPlano) {
        const punto_t e = esquina_texto(c, strlen(texto), h, cs, sn);
        ptx_anyade_lista_plano(p_crea(e.x, e.y), ang, h, texto);
        // The key is attached to the last text in the list, the one added just above, so nothing
        // may be inserted between the two calls.
        if (clave != NULL && puTextos != NULL && !l_vacia(puTextos))
            ptx_asigna_clave(static_cast<ptx_t *>(l_cola(puTextos)), clave, desp.x, desp.y);
    } else {
        vplan_pon_color(s, 1);
        vplan_texto(s, texto, c.x, c.y, 14, h, 0.8 * h, cs, sn, 0);
        vplan_pon_color(s, VPLAN_PORCAPA);
    }
}

void rpb_dibuja_rotulos_alineaciones(vplan_salida_t *salida, planta_uni_t *pl, BOOL enPlano)
{
    if (pl == NULL || pl_rehacer_alivigas(pl)) return;   // their beams are no longer theirs
    array_t *fila = pl_alivigas(pl);
    const int n = fila != NULL ? fil_componentes(fila) : 0;
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (n == 0 || (!enPlano && s == NULL)) return;
    if (!enPlano) {
        rpb_inicia_dibujo_xor(FALSO);
        vplan_modo_xor(s, CIERTO);
    }
    const double h = s_alturaAlineaciones;
    for (int i = 1; i <= n; i++) {
        aliviga_t *ali = (aliviga_t *)fil_componente(fila, i);
        char texto[ALVI_MAX_NOMBRE];
        punto_t c;
        double ang = 0., sn = 0., cs = 1.;
        // enPlano also stands for choosing the side again: a drawing decides it afresh, the screen
        // keeps the stored one.
        if (!rpb_posicion_rotulo_alineacion(ali, i, pl, h, &c, &ang, NULL, &sn, &cs, texto, enPlano, NULL)) continue;
        escribe_rotulo(s, texto, c, ang, cs, sn, h, enPlano);
    }
    if (!enPlano) {
        vplan_modo_xor(s, FALSO);
        greponer();
    }
    rpb_olvida_viga();
}

/* ---------------------------------------------------------------- span names */

// The beam's axis, moved to the middle of its flanges when they differ.
static void eje_entre_alas(viga_t *vi, punto_t *a, punto_t *b)
{
    *a = *vi_punto_origen(vi);
    *b = *vi_punto_extremo(vi);
    double izq = 0., der = 0.;
    vi_anchos(vi, &izq, &der);
    // Half the difference of the two widths, along the left normal: 0.2 on the left and 0.1 on the
    // right move the axis 0.05 to the left.
    const double d = (izq - der) / 2., dx = b->x - a->x, dy = b->y - a->y, l = std::sqrt(dx * dx + dy * dy);
    if (std::fabs(d) < 1e-9 || l <= 0.) return;
    const double nx = -dy / l * d, ny = dx / l * d;
    a->x += nx, a->y += ny, b->x += nx, b->y += ny;
}

trozo_viga_t *rpb_trozo_extremo_tramo(viga_t *vi, const punto_t *punto, BOOL invertido)
{
    if (vi == NULL || punto == NULL || vi->num_trozos_viga == 0) return NULL;
    punto_t a, b;
    eje_entre_alas(vi, &a, &b);
    const punto_t pie = pie_perpendicular(*punto, a, b);
    const int n = vi->num_trozos_viga;
    for (int k = 0; k < n; k++) {
        // Starts from the end of the beam the span end belongs to, so where two pieces meet at the
        // foot the one nearer to that end is returned.
        trozo_viga_t *trv = vi->trozos_viga[invertido ? n - 1 - k : k];
        const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
        // A piece of practically no length is passed over.
        if (p_dist2(o, e) <= p_EPS * p_EPS) continue;
        if (cae_en_segmento(pie, *o, *e)) return trv;
    }
    // none holds the foot: the first piece, from the other end, that starts
    // (or ends) between the span end and its foot
    trozo_viga_t *mejor = NULL;
    double dMin = DBL_MAX;
    for (int k = 0; k < n; k++) {
        trozo_viga_t *trv = vi->trozos_viga[invertido ? k : n - 1 - k];
        const punto_t *q = invertido ? trv_punto_extremo(trv) : trv_punto_origen(trv);
        const double d = p_dist2(q, &pie);
        if (d < dMin) dMin = d, mejor = trv;
    }
    return mejor;
}

BOOL rpb_posicion_nombre_tramo(aliviga_t *ali, uint16_t tramo, const char *texto, double altura, punto_t *centro,
                               double *angulo, double *longitud, double *seno, double *coseno, BOOL opuesto,
                               planta_uni_t *pl)
{
    int nD = 0, nH = 0;
    const int nvigas = ali != NULL ? (int)fil_componentes(alvi_vigas(ali)) : 0;
    // The span has to exist both in the calculation and in the alignment, and its range of beams
    // must lie within the beams held. Everything below indexes by these numbers.
    const BOOL bien = ali != NULL && tramo > 0 && tramo <= ali->ntramos_calc && tramo <= ali->num_tramos &&
                      alvitram_tramo(&nD, &nH, tramo, ali) && nD >= 1 && nD <= nH && nH <= nvigas;
    ASERTO_TEXTO(bien, "nvigaD > 0 && nvigaD <= nvigaH && nvigaH <= nvigas");
    if (!bien || texto == NULL) return FALSO;
    punto_t ini, fin;
    alvi_tramo_calc(tramo, ali, &ini, &fin);
    const punto_t mitad = medio(ini, fin);
    double largo = 0.;
    vfont_longitud_texto(texto, altura, altura, 0, &largo);
    struct candidato_t {
        BOOL cabe;
        punto_t pie;
        int lado;
        viga_t *vi;
    };
    BOOL hay = FALSO;
    candidato_t elegido = {FALSO, {0., 0.}, 0, NULL};
    for (int j = nD; j <= nH; j++) {
        viga_t *vi = alvi_viga((uint16_t)(j - 1), ali, pl);
        if (vi == NULL) continue;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        // The sign of the dot product tells whether the beam runs with the span or against it.
        const BOOL directo = (e->x - o->x) * (fin.x - ini.x) + (e->y - o->y) * (fin.y - ini.y) >= 0. ? CIERTO : FALSO;
        // the span's part of the beam, in the beam's own direction
        punto_t desde = *o, hasta = *e;
        trozo_viga_t *tDesde = NULL, *tHasta = NULL;
        // The first and last beams may reach beyond the span, so they are cut at its ends; beams
        // between them count whole. In a reversed beam the span's start is the beam's hasta. A
        // span on a single beam passes through both blocks.
        if (j == nD) {
            trozo_viga_t *trv = rpb_trozo_extremo_tramo(vi, &ini, directo ? FALSO : CIERTO);
            if (directo) desde = ini, tDesde = trv;
            else hasta = ini, tHasta = trv;
        }
        if (j == nH) {
            trozo_viga_t *trv = rpb_trozo_extremo_tramo(vi, &fin, directo ? FALSO : CIERTO);
            if (directo) hasta = fin, tHasta = trv;
            else desde = fin, tDesde = trv;
        }
        int lado = 0;
        double t = 0.5;
        punto_t pie = medio(desde, hasta);
        const BOOL cabe = rpb_lado_rotulo_viga(vi, largo, &lado, &t, &desde, &hasta, tDesde, tHasta,
                                               directo ? FALSO : CIERTO, &pie, opuesto, pl);
        // A beam where the name fits beats one where it does not; between equals, the one whose
        // label is nearer to the middle of the span wins.
        const BOOL mejor = !hay || (cabe && !elegido.cabe) ||
                           (cabe == elegido.cabe && p_dist2(&pie, &mitad) < p_dist2(&elegido.pie, &mitad));
        if (mejor) elegido = candidato_t{cabe, pie, lado, vi}, hay = CIERTO;
    }
    if (!hay) return FALSO;
    const double a = vi_angulo(elegido.vi), c = std::cos(a), s = std::sin(a);
    const punto_t cen =
        rpb_punto_rotulo_viga(&elegido.pie, c, s, elegido.lado, elegido.lado != 0 ? 0.03 : 0., altura, elegido.vi);
    if (centro != NULL) *centro = cen;
    if (angulo != NULL) *angulo = a;
    if (longitud != NULL) *longitud = largo;
    if (seno != NULL) *seno = s;
    if (coseno != NULL) *coseno = c;
    return CIERTO;
}

// The job's label records for the frames of the floor's lines: a frame
// numbered by the calculation that the job holds no record for gets one
// with the line's calculated spans, so that its span names, movable on the
// setting-out sheets, have where to keep the user's displacement.  Lines
// the job already holds are left as they are.
static void registra_porticos(planta_uni_t *pl, array_t *fila, int n)
{
    obra_t *obra = pl_obra(pl);
    const uint16_t g = pl_nGrupo_planta(pl);
    if (obra == NULL || g == 0 || g > obra->numGrupos) return;
    std::vector<uint16_t> tramos;
    for (int i = 1; i <= n; i++) {
        const aliviga_t *ali = (const aliviga_t *)fil_componente(fila, i);
        const uint16_t p = alvi_numero_portico(ali);
        if (p == 0 || ali->ntramos_calc == 0) continue;
        // Indexed by frame number less one. Numbers that no line on this floor has keep a single
        // span.
        if (tramos.size() < p) tramos.resize(p, 1);
        tramos[p - 1] = ali->ntramos_calc;
    }
    // Starts after the frames the job already holds: with 2 held and numbers up to 4, the records
    // at 2 and 3 are added. Inserting in order keeps the positions in step with the numbers.
    for (size_t p = desrot_num_porticos(obra, g); p < tramos.size(); p++)
        desrot_inserta_portico(obra, g, (uint16_t)p, tramos[p]);
}

// The displacement the job keeps for span k of the frame on setting-out
// plan r, (0, 0) when it keeps none, and the span label's key (a new text
// for the caller to free; NULL when the alignment is no frame).
static punto_t desplazamiento_tramo(planta_uni_t *pl, const aliviga_t *ali, uint16_t k, uint16_t r, char **clave)
{
    obra_t *obra = pl_obra(pl);
    const uint16_t g = pl_nGrupo_planta(pl), p = alvi_numero_portico(ali);
    *clave = p > 0 && k > 0 ? desrot_nombre(g, (uint16_t)(p - 1), (uint16_t)(k - 1), r) : NULL;
    desrot_t *d = obra != NULL && g <= obra->numGrupos ? desrot_de_grupo(obra, g) : NULL;
    // Frame and span numbers come from the current calculation, which may hold more of them than
    // the job's records, so both are checked before indexing.
    if (d == NULL || p == 0 || p > d->numPorticos || k > d->portico[p - 1].numTramos) return punto_t{0., 0.};
    const desrot_tramo_t &t = d->portico[p - 1].tramo[k - 1];
    // Without sheet data the count is 0, and the test below then answers with no displacement.
    const uint16_t planos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosReplanteo : 0;
    if (t.planoRepl == NULL || r >= planos) return punto_t{0., 0.};
    double dx = 0., dy = 0.;
    desrot_desplazamiento(obra, g, (uint16_t)(p - 1), (uint16_t)(k - 1), r, NULL, &dx, &dy);
    return punto_t{dx, dy};
}

void rpb_dibuja_nombres_tramos(vplan_salida_t *salida, planta_uni_t *pl, BOOL enPlano, uint16_t planoRepl,
                               BOOL conDimension, BOOL enReplanteo, int32_t divEscala)
{
    if (pl == NULL || pl_rehacer_alivigas(pl) || !alvi_hay_numeracion(pl)) return;
    array_t *fila = pl_alivigas(pl);
    const int n = fila != NULL ? fil_componentes(fila) : 0;
    vplan_salida_t *s = salida != NULL ? salida : vplan_salida_actual();
    if (n == 0 || (!enPlano && s == NULL)) return;
    ASERTO_TEXTO(enPlano || divEscala == 1, "divEscala == 1");
    (void)divEscala;   // the sheet's writer scales the plan texts
    uint16_t total = 0;
    // The spans of all the lines are added up first, because the name of each span is made with
    // the floor's total.
    for (int i = 1; i <= n; i++) total = (uint16_t)(total + ((aliviga_t *)fil_componente(fila, i))->ntramos_calc);
    if (!enPlano) {
        rpb_inicia_dibujo_xor(FALSO);
        vplan_modo_xor(s, CIERTO);
    }
    // Has to run before the loop: desplazamiento_tramo reads these records to find what the user
    // has moved.
    if (enPlano && enReplanteo) registra_porticos(pl, fila, n);
    const double h = s_alturaVigas;
    const uint16_t grupo = pl_nGrupo_planta(pl);
    for (int i = 1; i <= n; i++) {
        aliviga_t *ali = (aliviga_t *)fil_componente(fila, i);
        if (!alvi_tiene_tramos_calc(ali) || ali->numeroEnGrupoTramos == NULL || ali->orgsTramos == NULL) continue;
        for (uint16_t k = 1; k <= ali->ntramos_calc && k <= ali->num_tramos; k++) {
            char nombre[ALVI_MAX_NOMBRE_TRAMO];
            if (!alvi_nombre_tramo_calc(ali, k, grupo, total, nombre, pl)) continue;
            char texto[ALVI_MAX_NOMBRE_TRAMO + 2 + RPB_TAM_ROTULO];
            snprintf(texto, sizeof texto, "%s", nombre);
            int d = 0, hh = 0;
            // The section comes from the first beam of the span. Beam numbers count from 1 here
            // and from 0 in alvi_viga.
            viga_t *vi = conDimension && alvitram_tramo(&d, &hh, k, ali) ? alvi_viga((uint16_t)(d - 1), ali, pl) : NULL;
            char seccion[RPB_TAM_ROTULO];
            if (vi != NULL && rpb_texto_rotulo_viga(vi, NULL, seccion, pl, FALSO))
                snprintf(texto, sizeof texto, "%s: %s", nombre, seccion);
            punto_t c;
            double ang = 0., sn = 0., cs = 1.;
            // On setting-out sheets the name goes to the side opposite the usual one, since
            // enReplanteo is passed as opuesto.
            if (!rpb_posicion_nombre_tramo(ali, k, texto, h, &c, &ang, NULL, &sn, &cs, enReplanteo, pl)) continue;
            if (enPlano && enReplanteo) {
                // a movable text: its key and the user's displacement go with it
                char *clave = NULL;
                const punto_t dd = desplazamiento_tramo(pl, ali, k, planoRepl, &clave);
                escribe_rotulo(s, texto, c, ang, cs, sn, h, enPlano, clave, dd);
                // The key was made for this text alone and is released once the text has been
                // written.
                if (clave != NULL) cad_libera(clave);
                continue;
            }
            escribe_rotulo(s, texto, c, ang, cs, sn, h, enPlano);
        }
    }
    if (!enPlano) {
        vplan_modo_xor(s, FALSO);
        greponer();
    }
    rpb_olvida_viga();
}
