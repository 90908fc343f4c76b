// detforj.cpp - the cross-section picture of a floor type (detforj.h).
//
// Each kind is drawn by one routine on the current output channel, in
// centimetres.  The common frame: the depth scaled to at most the kind's
// drawn depth (hollow-core depths exaggerated 1.2 times), the background,
// n + 1 units placed so that unit n / 2 is centred and alone dimensioned,
// two background strips that hide what the outer units draw beyond the
// drawing, the two depth dimensions and the caption.
#define MODULO_FUENTE "detforj (UNIDIR)"

#include "detforj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "alveopla.h"
#include "caseton.h"
#include "ctlcompu.h"
#include "escalas.h"
#include "textuni.h"
#include "tipoforj.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"
#include "vobjdib.h"

#define TXT_DEMASIADO_ESTRECHO 1731
#define TXT_INCOHERENTE 1671
// In centimetres. It absorbs the rounding left by turning metres into centimetres, both when a
// depth or width is tested for being nil and when x and y values are tested for being equal.
#define EPS 0.00001

enum { COLOR_FONDO = 0, COLOR_LINEA = 7, COLOR_HORMIGON = 8, COLOR_HUECO = 15, COLOR_TITULO = 4 };

namespace {
// What each kind draws with.
struct clase_t {
    // Stretches the depth and the topping but not the spacing. The dimension texts still show the
    // real figures, because they are passed apart from the drawn points.
    double exageracion;   // vertical
    // Compared with the depth after the exaggeration, so a hollow-core section begins to shrink at
    // 60 / 1.2 = 50 cm of real depth.
    double canto_maximo;  // drawn depth M
    // Compared with the real spacing, before any scaling. Only a spacing strictly above it takes
    // the wide layout of three units.
    double umbral;        // wide spacing L
    // dfj_limites keeps twice these values (140, 130, 200) in a table of its own, so the two must
    // be changed together.
    double semiancho;     // half width B of a normal drawing
    double minimo;        // least spacing
};

// Indexed by tipo, so the rows follow the order of the DFJ_ values, and tipo must be checked
// before it is used here.
const clase_t s_clases[3] = {
    {1.0, 50., 125., 70., 25.},     // one-way
    {1.0, 48., 115., 65., 25.},     // waffle
    {1.2, 60., 180., 100., 22.99},  // hollow-core
};

// The frame of a drawing.
struct marco_t {
    // k is the common scale, H the drawn total depth, T the topping, Hp the top of the pieces
    // under the topping, W the drawn spacing and B half the drawing's width.
    double k, H, T, Hp, W, B;
    // Always even, so that the n + 1 units have a middle one, number n / 2.
    int n;
    // Height and width of the texts and offset of the dimension lines: 9, 4 and 8 screen pixels
    // expressed in drawing units, so they keep their size on screen at any zoom.
    double p9, p4, d;
};
}   // namespace

/* ---------------------------------------------------------------- helpers */

static void rectangulo_lleno(vplan_salida_t *s, double x1, double y1, double x2, double y2, BYTE color)
{
    vplan_pon_color(s, color);
    // The corners go in rows, the two at y1 and then the two at y2, not round the outline. The
    // other calls of vplan_solido here use the same order.
    vplan_solido(s, x1, y1, x2, y1, x1, y2, x2, y2, CIERTO);
}

static void rectangulo(vplan_salida_t *s, double x1, double y1, double x2, double y2, BYTE color)
{
    vplan_pon_color(s, color);
    vplan_rectangulo(s, x1, y1, x2, y2);
}

// Background, stripes and outline of a block.
static void bloque_rayado(vplan_salida_t *s, double x1, double y1, double x2, double y2, double paso)
{
    // Written as negations so that a NaN is rejected along with an empty or inverted block, which
    // a wide rib can produce.
    if (!(x1 < x2) || !(y1 < y2)) return;
    // Clears the concrete colour already painted behind the units, so that the stripes lie on the
    // background.
    rectangulo_lleno(s, x1, y1, x2, y2, COLOR_FONDO);
    vplan_pon_color(s, COLOR_LINEA);
    // The step comes from pixels in some calls and is 0 while the item has no scale; the block
    // then keeps its outline and loses only its stripes.
    if (paso > 0.) vplan_rayado_rectangulo(s, x1, x2, y1, y2, paso);
    vplan_rectangulo(s, x1, y1, x2, y2);
}

static void hueco(vplan_salida_t *s, double x1, double y1, double x2, double y2)
{
    // The insets of the callers can cross in a narrow block; the void is then left out instead of
    // being drawn inside out.
    if (!(x1 < x2) || !(y1 < y2)) return;
    rectangulo_lleno(s, x1, y1, x2, y2, COLOR_HUECO);
    rectangulo(s, x1, y1, x2, y2, COLOR_LINEA);
}

// A dimension of the segment with the value as its text.
static void acota(vplan_salida_t *s, const marco_t *m, double x1, double y1, double x2, double y2, int16_t lado,
                  double separacion, double valor, int16_t posicion)
{
    vplan_pon_color(s, COLOR_LINEA);
    const double flecha = m->d / 2.5;
    // The points are in drawn units, perhaps scaled or exaggerated, while valor is the real
    // measure in centimetres, and it is valor that is written.
    vplan_acota_segmento(s, x1, y1, x2, y2, lado, separacion, 0, m->p9, m->p4, 0, 0, flecha, flecha / 3., 1, 0,
                         &valor, posicion, VCOTA_FLECHAS, CIERTO);
}

static double longitud_texto(const char *t, double alto, double ancho)
{
    double l = 0.;
    vfont_longitud_texto(t, alto, ancho, 0, &l);
    return l;
}

// A message alone in place of the section.
static BOOL mensaje(vplan_salida_t *s, uint16_t n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    vplan_pon_color(s, COLOR_LINEA);
    // Fixed text size, not one taken from pixels: dfj_limites uses the extents of this text as the
    // box when no section is drawn.
    vplan_texto(s, t != NULL ? t : "", 0., 0., 1, 1.0, 0.5, 1., 0., 0);
    return FALSO;
}

/* ---------------------------------------------------------------- the frame */

// The frame of the section, or the message that takes its place (0 none).
static uint16_t prepara_marco(const datos_detalle_forjado_t *d, marco_t *m)
{
    // The negated comparisons below catch NaN as well as zero, and the finite test on the sum
    // catches an infinity in any of the four values. They come first because the divisions and the
    // unit count further on rely on them.
    const clase_t &c = s_clases[d->tipo];
    // Nothing is drawn from values of no size: units of no width never end.
    if (!(d->canto > 0.) || !(d->entreeje > 0.) || d->capa < 0. || d->ancho_nervio < 0. ||
        !std::isfinite(d->canto + d->capa + d->entreeje + d->ancho_nervio))
        return TXT_INCOHERENTE;
    // Hollow-core example: depth 60 becomes 72 exaggerated, above 60, so k = 0.833. H is then 60,
    // a topping of 5 is drawn as 5, Hp is 55 and a spacing of 120 is drawn 100 wide.
    m->k = d->canto * c.exageracion > c.canto_maximo ? c.canto_maximo / (d->canto * c.exageracion) : 1.;
    m->H = d->canto * c.exageracion * m->k;
    m->T = d->capa * c.exageracion * m->k;
    m->Hp = m->H - m->T;
    m->W = d->entreeje * m->k;
    // Tested after the checks for nil values, so a spacing of 0 gives the text for inconsistent
    // values and not the one for a narrow section.
    if (d->entreeje < c.minimo) return TXT_DEMASIADO_ESTRECHO;
    // Hollow-core pieces have no rib, so it is enough that some piece remains under the topping.
    // The other kinds must also have a rib that differs from the spacing, or there would be no
    // block to draw.
    if (d->tipo == DFJ_ALVEOPLACA) {
        if (!(m->Hp > EPS)) return TXT_INCOHERENTE;
    } else if (!(m->Hp > EPS) || !(d->canto - d->capa > EPS) || !(std::fabs(d->entreeje - d->ancho_nervio) > EPS))
        return TXT_INCOHERENTE;
    if (d->entreeje > c.umbral) {
        // The drawing is 1.3 spacings wide: with 200 cm, B = 130 and the drawing measures 260.
        // When k is 1, the middle unit runs from 30 to 230 with a slice of its neighbours at each
        // side.
        m->B = 1.3 * d->entreeje / 2.;
        m->n = 2;
    } else {
        m->B = c.semiancho;
        // Narrower units need more copies. One-way with W = 70: 55 / 41.67 truncates to 1, plus 2
        // is 3, raised to the even 4, so five units are drawn.
        m->n = (int)std::trunc((c.umbral - m->W) / (c.umbral / 3.)) + 2;
        if (m->n % 2 != 0) m->n++;
        // Waffle example: W = 70 gives 4 by the rule above and so becomes 6, seven units; W = 80
        // gives 2 and stays at three.
        if (d->tipo == DFJ_RETICULAR && m->n == 4) m->n = 6;
    }
    m->p9 = e0_PixelsAMetros(9.);
    m->p4 = e0_PixelsAMetros(4.);
    m->d = 0.8 * e0_PixelsAMetros(10.);
    return 0;
}

// The top of the topping and the bottom of a unit.
static void lineas_unidad(vplan_salida_t *s, const marco_t *m, double x)
{
    vplan_pon_color(s, COLOR_LINEA);
    vplan_linea(s, x, m->H, x + m->W, m->H);
    vplan_linea(s, x, 0., x + m->W, 0.);
}

/* ---------------------------------------------------------------- one-way unit */

static void unidad_unidir(vplan_salida_t *s, const datos_detalle_forjado_t *d, const marco_t *m, double x,
                          BOOL central)
{
    const double W = m->W, Hp = m->Hp, r = d->ancho_nervio;
    lineas_unidad(s, m, x);
    // A unit runs from rib axis to rib axis and so holds half a rib at each end; A and C are the
    // faces of the block between them.
    const double A = x + r / 2., C = x + W - r / 2., p = W / 18., q = Hp / 8.;
    const double vigueta = d->ancho_nervio - d->reduccion_vigueta;
    // What is left of the rib after the reduction is the precast joist. Without one the block is a
    // plain rectangle with three equal-height voids.
    if (vigueta >= EPS) {
        // The block is widened over the joists by half their width at each side. With rib 12 and
        // reduction 2 the joist is 10 and F = x + 1, so neighbouring blocks stand 2 apart. A joist
        // under 3 is drawn as 3.
        const double j = std::max(vigueta, 3.), F = A - j / 2., G = C + j / 2.;
        bloque_rayado(s, F, 0., G, Hp, e0_PixelsAMetros(4.));
        // The block was striped as a full rectangle; concrete is now painted over its lower
        // corners and its shoulders to give it its shape, so this must follow the stripes.
        vplan_pon_color(s, COLOR_HORMIGON);
        vplan_solido(s, F, 0., A, 0., F, Hp / 4., A, Hp / 4., CIERTO);
        vplan_solido(s, C, 0., G, 0., C, Hp / 4., G, Hp / 4., CIERTO);
        vplan_triangulo_solido(s, F, Hp, F, 3. * Hp / 4., A + W / 6., Hp);
        vplan_triangulo_solido(s, G, Hp, G, 3. * Hp / 4., C - W / 6., Hp);
        vplan_pon_color(s, COLOR_LINEA);
        // The outline climbs from the bottom left, passes over the top and comes down at the
        // right. It is left open below, where the unit's bottom line closes it.
        const double px[] = {A, A, F, F, A + W / 6., C - W / 6., G, G, C, C};
        const double py[] = {0., Hp / 4., Hp / 4., 3. * Hp / 4., Hp, Hp, 3. * Hp / 4., Hp / 4., Hp / 4., 0.};
        for (int i = 0; i + 1 < 10; i++) vplan_linea(s, px[i], py[i], px[i + 1], py[i + 1]);
        // Walls of p separate the voids. With W = 72, p is 4 and the side voids disappear once the
        // rib reaches 32, since hueco then gets an empty range.
        hueco(s, x + W / 3. + p, q, x + 2. * W / 3. - p, Hp - q);
        // the side voids stay below the slope of the block's shoulders
        hueco(s, A + p, q, x + W / 3. - p, Hp - 2. * q);
        hueco(s, x + 2. * W / 3. + p, q, C - p, Hp - 2. * q);
    } else {
        bloque_rayado(s, A, 0., C, Hp, Hp / 5.);
        const double c = W - r;
        // Outer walls are p thick and inner ones too, half taken from each void. With W = 72 and
        // rib 12, c = 60 and the voids run from 4 to 18, 22 to 38 and 42 to 56, measured from A.
        hueco(s, A + p, q, A + c / 3. - p / 2., Hp - q);
        hueco(s, A + c / 3. + p / 2., q, A + 2. * c / 3. - p / 2., Hp - q);
        hueco(s, A + 2. * c / 3. + p / 2., q, A + c - p, Hp - q);
    }
    if (central) {
        acota(s, m, x, 0., x + W, 0., 0, 2. * m->d, d->entreeje, POS_CENTRO);
        // Centred on the axis shared with the next unit, where two half ribs meet. It sits one
        // offset below the section and the spacing two, so the lines do not overlap.
        acota(s, m, x + W - r / 2., 0., x + W + r / 2., 0., 0, m->d, d->ancho_nervio, POS_EXTREMO);
    }
}

/* ---------------------------------------------------------------- waffle unit */

// A text on a background box.
static void texto_sobre_caja(vplan_salida_t *s, const char *t, double x, double y, BYTE justificacion,
                             double x1, double y1, double x2, double y2, const marco_t *m)
{
    // The box hides the single figure that acota has just written, so this must be called after
    // the dimension it replaces.
    rectangulo_lleno(s, x1, y1, x2, y2, COLOR_FONDO);
    vplan_pon_color(s, COLOR_LINEA);
    vplan_texto(s, t, x, y, justificacion, m->p9, m->p4, 1., 0., 0);
}

static void unidad_reticular(vplan_salida_t *s, const datos_detalle_forjado_t *d, const marco_t *m, double x,
                             BOOL central)
{
    const double W = m->W, Hp = m->Hp, r = d->ancho_nervio;
    lineas_unidad(s, m, x);
    const double A = x + r / 2., C = x + W - r / 2.;
    if (d->recuperable == 0) {
        bloque_rayado(s, A, 0., C, Hp, e0_PixelsAMetros(4.));
        // Counts of 6 and 4 show half their pieces in the section; other counts are used as they
        // are. The clamp then turns 0 into one piece without joints. Six pieces in a 60 cm block
        // give joints at 20 and 40 from A.
        int piezas = d->num_piezas == 6 ? 3 : d->num_piezas == 4 ? 2 : d->num_piezas;
        piezas = std::clamp(piezas, 1, 32);
        vplan_pon_color(s, COLOR_LINEA);
        for (int i = 1; i < piezas; i++) {
            const double xi = A + (W - r) * i / piezas;
            vplan_linea(s, xi, 0., xi, Hp);
        }
    } else if (C > A) {
        // The three limits keep the two rounded corners from meeting or reaching below mid-height.
        // With W = 80, rib 12 and Hp = 25 the radius is the least of 12.5, 20 and 34, that is
        // 12.5.
        const double radio = std::min({Hp / 2., W / 4., (C - A) / 2.});
        // The dome is filled from a lower rectangle, a narrower one between the corners and two
        // discs; the outline is drawn afterwards so that the fills do not cover it.
        rectangulo_lleno(s, A, 0., C, Hp - radio, COLOR_HUECO);
        rectangulo_lleno(s, A + radio, Hp - radio, C - radio, Hp, COLOR_HUECO);
        vplan_pon_color(s, COLOR_HUECO);
        if (radio > 0.) {
            vplan_circulo_relleno(s, A + radio, Hp - radio, radio);
            vplan_circulo_relleno(s, C - radio, Hp - radio, radio);
        }
        vplan_pon_color(s, COLOR_LINEA);
        vplan_linea(s, A, 0., A, Hp - radio);
        vplan_linea(s, C, 0., C, Hp - radio);
        if (radio > 0.) {
            // Centre, start and end. Both arcs run anticlockwise: this one from the top to the
            // left side, the next from the right side to the top.
            vplan_arco(s, A + radio, Hp - radio, A + radio, Hp, A, Hp - radio);
            vplan_arco(s, C - radio, Hp - radio, C, Hp - radio, C - radio, Hp);
        }
        vplan_linea(s, A + radio, Hp, C - radio, Hp);
    }
    if (!central) return;
    acota(s, m, x, 0., x + W, 0., 0, 2. * m->d, d->entreeje, POS_CENTRO);
    char t[64];
    // A y value of 0 means that it equals the x one, and the plain dimension is enough.
    if (d->entreeje_y != 0.) {
        snprintf(t, sizeof t, "%.0f / %.0f", d->entreeje, d->entreeje_y);
        const double l = longitud_texto(t, m->p9, m->p4), xc = x + W / 2.;
        texto_sobre_caja(s, t, xc, -2.5 * m->d, 5, xc - 0.6 * l, -3. * m->d, xc + 0.6 * l, -m->d, m);
    }
    // Drawn after the box of the spacing text, which could otherwise cover it.
    acota(s, m, x + W - r / 2., 0., x + W + r / 2., 0., 0, m->d, d->ancho_nervio, POS_EXTREMO);
    if (d->ancho_nervio_y != 0.) {
        snprintf(t, sizeof t, "%.0f / %.0f", d->ancho_nervio, d->ancho_nervio_y);
        const double l = longitud_texto(t, m->p9, m->p4), x0 = x + W + r / 2.;
        texto_sobre_caja(s, t, x0 + 0.075 * l, -1.5 * m->d, 4, x0 + 0.05 * l, -2.5 * m->d, x0 + 1.1 * l, -0.1 * Hp,
                         m);
    }
}

/* ---------------------------------------------------------------- hollow-core unit */

static void unidad_alveoplaca(vplan_salida_t *s, const datos_detalle_forjado_t *d, const marco_t *m, double x,
                              BOOL central)
{
    const double W = m->W, Hp = m->Hp, u = Hp / 7.5;
    // the shear-key profile of a side: offset into the piece and height
    static const double dx[10] = {2, 0, 0, 4, 4, 8, 8, 4.8, 4.8, 6.8};
    // In units of u, so the profile always ends at 7.5 u = Hp. The offsets in dx are drawing units
    // and do not change with the depth.
    static const double fy[10] = {0, 0.5, 1.5, 2, 4, 4.5, 5.5, 6, 7, 7.5};
    const double centro = x + W / 2.;
    // The right side is the mirror of the left. Each side fills nine slices from its profile to
    // the middle of the piece, and the two halves together make the whole piece.
    for (int lado = 0; lado < 2; lado++) {
        auto px = [&](int i) { return lado == 0 ? x + dx[i] : x + W - dx[i]; };
        vplan_pon_color(s, COLOR_HORMIGON);
        for (int i = 0; i + 1 < 10; i++)
            vplan_solido(s, px(i), fy[i] * u, centro, fy[i] * u, px(i + 1), fy[i + 1] * u, centro, fy[i + 1] * u,
                         CIERTO);
        vplan_pon_color(s, COLOR_LINEA);
        for (int i = 0; i + 1 < 10; i++) vplan_linea(s, px(i), fy[i] * u, px(i + 1), fy[i + 1] * u);
    }
    vplan_linea(s, x + dx[0], 0., x + W - dx[0], 0.);
    vplan_linea(s, x + dx[9], Hp, x + W - dx[9], Hp);
    // Only the top line of the topping is drawn: its stripes were laid over the whole section
    // beforehand and remain visible where no piece is painted.
    vplan_linea(s, x, m->H, x + W, m->H);
    // With W = 120 there are 5 voids, paso is 18 and the centres fall at 24, 42, 60, 78 and 96,
    // symmetrical in the piece. Below 35 cm a single void is forced, which falls at the middle.
    const int alveolos = d->entreeje < 35. ? 1 : (int)std::trunc(W / 30. + 1.);
    const double margen = 0.1 * W, paso = 0.9 * W / (alveolos + 1);
    for (int j = 1; j <= alveolos; j++) {
        const double xc = x + margen / 2. + j * paso;
        vplan_pon_color(s, COLOR_HUECO);
        vplan_elipse(s, xc, Hp / 2., 3. * paso / 8., 0.4 * Hp, 0., 1., 1., 1);
        vplan_pon_color(s, COLOR_LINEA);
        vplan_elipse(s, xc, Hp / 2., 3. * paso / 8., 0.4 * Hp, 0., 1., 1., 0);
    }
    if (central) acota(s, m, x, 0., x + W, 0., 0, 2. * m->d, d->entreeje, POS_CENTRO);
}

/* ---------------------------------------------------------------- the section */

BOOL dfj_dibuja(vplan_salida_t *s, const datos_detalle_forjado_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    // Must precede prepara_marco, which indexes the table of kinds with tipo.
    if (d->tipo < DFJ_UNIDIR || d->tipo > DFJ_ALVEOPLACA) {
        ERROR_INTERNO();
        return FALSO;
    }
    marco_t m = {};
    const uint16_t aviso = prepara_marco(d, &m);
    if (aviso != 0) return mensaje(s, aviso);
    const double B = m.B, ancho = 2. * B;
    if (d->tipo == DFJ_ALVEOPLACA) {
        // No stripes without a scale (the measuring pass before the item's
        // first view): a step of 0 would have no end.
        const double paso = e0_PixelsAMetros(4.);
        vplan_pon_color(s, COLOR_LINEA);
        // The stripes show through the joints between pieces and in the topping; the other kinds
        // get plain concrete, over which their blocks are painted.
        if (paso > 0.) vplan_rayado_rectangulo(s, 0., ancho, 0., m.H, paso);
    } else
        rectangulo_lleno(s, 0., 0., ancho, m.H, COLOR_HORMIGON);
    for (int i = 0; i <= m.n; i++) {
        // One-way with W = 70, B = 70 and n = 4: the units start at -105, -35, 35, 105 and 175,
        // and the middle one is centred on 70.
        const double x = i * m.W + (B - m.W / 2.) - m.n * m.W / 2.;
        const BOOL central = i == m.n / 2;
        switch (d->tipo) {
        case DFJ_UNIDIR: unidad_unidir(s, d, &m, x, central); break;
        case DFJ_RETICULAR: unidad_reticular(s, d, &m, x, central); break;
        default: unidad_alveoplaca(s, d, &m, x, central); break;
        }
    }
    // The strips go after the units, to hide their overhang, and before the depth dimensions,
    // which are drawn in that same space.
    const double franja = 1.5 * (0.2 * B);
    rectangulo_lleno(s, -franja, -2., 0., m.H, COLOR_FONDO);
    rectangulo_lleno(s, ancho, -2., ancho + franja, m.H, COLOR_FONDO);
    acota(s, &m, 0., 0., 0., m.H, 1, m.d, d->canto, POS_CENTRO);
    // Reaches only to the underside of the topping, and so writes the depth without it.
    acota(s, &m, ancho, 0., ancho, m.Hp, 0, m.d, d->canto - d->capa, POS_CENTRO);
    if (d->texto != NULL && d->texto[0] != '\0') {
        const double alto = 1.2 * m.p9, ancho_letra = 1.2 * m.p4;
        const double l = longitud_texto(d->texto, alto, ancho_letra);
        vplan_pon_color(s, COLOR_TITULO);
        // A caption that fits is centred on the drawing; a longer one starts a little to the left
        // of the section, at -12.6 when B is 70, to gain room.
        if (l <= ancho) vplan_texto(s, d->texto, B, m.H + m.p9, 2, alto, ancho_letra, 1., 0., 0);
        else vplan_texto(s, d->texto, -0.18 * B, m.H + m.p9, 1, alto, ancho_letra, 1., 0., 0);
    }
    return CIERTO;
}

BOOL dfj_limites(const datos_detalle_forjado_t *d, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // The section is drawn once on a channel that gathers only its extents. For a message those
    // extents are the result; for a section only the upper limit is kept from them.
    vplan_salida_t *s = vplan_crea_salida_limites();
    const BOOL dibujada = dfj_dibuja(s, d);
    double x0 = 0., y0 = 0., x1 = 0., y1 = 0.;
    vplan_limites_salida(s, &x0, &y0, &x1, &y1);
    vplan_cierra_salida(s);
    if (dibujada) {
        // Indexing is valid here because dfj_dibuja returns CIERTO only for a known kind.
        const clase_t &c = s_clases[d->tipo];
        static const double anchos[3] = {140., 130., 200.};
        x0 = 0.;
        y0 = 0.;
        // Repeats the width 2 B of prepara_marco: a one-way spacing of 200 gives 260, one of 70
        // gives 140.
        x1 = d->entreeje > c.umbral ? 1.3 * d->entreeje : anchos[d->tipo];
    }
    if (xmin != NULL) *xmin = x0;
    if (ymin != NULL) *ymin = y0;
    if (xmax != NULL) *xmax = x1;
    if (ymax != NULL) *ymax = y1;
    return CIERTO;
}

/* ---------------------------------------------------------------- the picture item */

static int16_t limites_item(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datos_detalle_forjado_t *d = static_cast<const datos_detalle_forjado_t *>(datos);
    dfj_limites(d, xmin, ymin, xmax, ymax);
    // a drawing of no extent has no box to fit the view to
    return *xmin < *xmax && *ymin < *ymax ? 1 : 0;
}

static void pinta_item(qdlog, qitem, void *datos)
{
    vplan_salida_t *s = vplan_salida_actual();
    double x0, y0, x1, y1;
    e0_GetVentanaMetros(&x0, &y0, &x1, &y1);
    // Clears the whole visible window, which may be larger than the section, so nothing of the
    // previous selection remains.
    rectangulo_lleno(s, x0, y0, x1, y1, COLOR_FONDO);
    dfj_dibuja(s, static_cast<const datos_detalle_forjado_t *>(datos));
}

static void libera_detalle(void *datos)
{
    datos_detalle_forjado_t *d = static_cast<datos_detalle_forjado_t *>(datos);
    if (d == NULL) return;
    // The text goes first, as its pointer is lost with the record.
    if (d->texto != NULL) cad_libera(d->texto);
    mem_free(d);
}

datos_detalle_forjado_t *dfj_crea_detalle(qdlog dlg, qitem it, int32_t tipo)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return NULL;
    if (tipo < DFJ_UNIDIR || tipo > DFJ_ALVEOPLACA) {
        ERROR_INTERNO();
        return NULL;
    }
    // The zeroed memory matters: pon_texto frees any text that is not NULL.
    datos_detalle_forjado_t *d = (datos_detalle_forjado_t *)mem_calloc(1, sizeof(datos_detalle_forjado_t));
    d->tipo = tipo;
    // From here the item owns the record and frees it through libera_detalle; the pointer returned
    // is for filling it in, not for freeing.
    ctl_EditValidado(dlg, it, limites_item, pinta_item, NULL, libera_detalle, d);
    return d;
}

datos_detalle_forjado_t *dfj_detalle(qitem it)
{
    ctl_escala_t *e = ctl_EscalaUserItem(it);
    // The paint function serves as the mark of a picture item: another item's data would be of a
    // different type and the cast below would be wrong.
    if (e == NULL || e->funcDibujo != pinta_item) return NULL;
    return static_cast<datos_detalle_forjado_t *>(e->datos);
}

/* ---------------------------------------------------------------- filling the record */

static void pon_texto(datos_detalle_forjado_t *d, const char *t)
{
    // The old text is freed before the new one is copied, so t must not be the record's own text.
    if (d->texto != NULL) cad_libera(d->texto);
    d->texto = t != NULL ? cad_duplica(t) : NULL;
}

void dfj_vacia(datos_detalle_forjado_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    const int32_t tipo = d->tipo;
    // Frees the text before the record is overwritten, which would lose the pointer. The kind is
    // kept because it belongs to the item and not to the selection.
    pon_texto(d, NULL);
    *d = datos_detalle_forjado_t{};
    d->tipo = tipo;
}

BOOL dfj_de_forjado_uni(datos_detalle_forjado_t *d, const char *nombre, BOOL biblioteca)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(nombre);
    if (d == NULL || nombre == NULL) return FALSO;
    double ancho = 0., entre = 0., alto = 0., volumen = 0.;
    float mins[3] = {}, pps[3] = {};
    int capa = 0, v2 = 0;
    char titulo[TFO_TAM_TITULO] = "";
    // Everything is read into locals, so a failed read leaves the record untouched. The filling
    // routines do not set tipo either: the record must already be of the matching kind.
    if (!tfo_lee_forjado(nombre, &ancho, &entre, &alto, mins, pps, &capa, &v2, titulo, &volumen, FALSO, biblioteca))
        return FALSO;
    d->canto = alto * 100.;
    d->capa = capa;   // whole centimetres in the file
    d->entreeje = entre * 100.;
    d->ancho_nervio = ancho * 100.;
    // Read as a float, so a reduction equal to the rib may differ from it by a few ten-millionths
    // of a centimetre; the EPS test in unidad_unidir still takes that as no joist.
    d->reduccion_vigueta = mins[0] * 100.;
    d->recuperable = 0;
    d->entreeje_y = d->ancho_nervio_y = 0.;
    d->num_piezas = 0;
    pon_texto(d, titulo);
    return CIERTO;
}

void dfj_de_caseton(datos_detalle_forjado_t *d, const caseton_t *cas)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(cas);
    if (d == NULL || cas == NULL) return;
    d->canto = cas_canto(cas) * 100.;
    d->capa = cas_capa_compresion(cas) * 100.;
    d->entreeje = cas_entreeje('X', cas) * 100.;
    d->ancho_nervio = cas_ancho_nervio('X', cas) * 100.;
    const double ey = cas_entreeje('Y', cas) * 100., ny = cas_ancho_nervio('Y', cas) * 100.;
    // Stored as 0 when equal to the x value, which is how unidad_reticular knows not to write the
    // pair.
    d->entreeje_y = std::fabs(ey - d->entreeje) <= EPS ? 0. : ey;
    d->ancho_nervio_y = std::fabs(ny - d->ancho_nervio) <= EPS ? 0. : ny;
    d->reduccion_vigueta = 0.;
    d->recuperable = cas_tipo(cas) == 'P' ? 0 : 1;
    d->num_piezas = cas_num_piezas(cas);
    pon_texto(d, cas_descripcion(cas));
}

void dfj_de_alveoplaca(datos_detalle_forjado_t *d, const alveoplaca_t *alv)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(alv);
    if (d == NULL || alv == NULL) return;
    d->canto = alv->canto_total_cm;
    d->capa = alv->espesor_capa_compresion_cm;
    // Millimetres to centimetres, 1200 to 120; the depth and the topping already come in
    // centimetres.
    d->entreeje = alv->anchos_placa_mm / 10.;
    d->ancho_nervio = d->entreeje_y = d->ancho_nervio_y = d->reduccion_vigueta = 0.;
    d->recuperable = 0;
    d->num_piezas = 0;
    pon_texto(d, alv->nombre);
}
