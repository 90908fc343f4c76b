// detalesf.cpp - the units-and-signs table of the column forces (detalesf.h).
#define MODULO_FUENTE "detalesf (ENTPIL2)"
#include "detalesf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "veassert.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "vplrect.h"

namespace {

const double GRADOS = M_PI / 180.0;

// The two pointers are the caller's strings, not copies, so they must outlive the list.
struct linea_t {
    const char *nombre, *unidad;
};

// The lines the components give, or none (after a report) when the rules
// are broken.
std::vector<linea_t> lineas(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                            const char *Torsor, const char *UdAxil, const char *UdMom)
{
    bool bien = true;
    // Reports a broken rule and goes on, so one call reports all the rules that fail and not just
    // the first.
    auto exige = [&](bool c, const char *texto) {
        if (!c) {
            error_aserto(texto, MODULO_FUENTE, __LINE__);
            bien = false;
        }
    };
    exige(axil != NULL, "axil != NULL");
    exige(UdAxil != NULL, "UdAxilQxQy != NULL");
    // Components come in groups: the axial force alone, then both moments, then both shears, and
    // the torsor only with the shears. The list thus has 1, 3, 5 or 6 lines, and a line's position
    // tells which component it is; pictograma relies on that.
    if (Mx != NULL) {
        exige(My != NULL, "My != NULL");
        exige(UdMom != NULL, "UdMxMyT != NULL");
        if (Qx != NULL) {
            exige(Qy != NULL, "Qy != NULL");
        } else {
            exige(Qy == NULL, "Qy == NULL");
            exige(Torsor == NULL, "Torsor == NULL");
        }
    } else {
        exige(My == NULL, "My == NULL");
        exige(Qx == NULL, "Qx == NULL");
        exige(Qy == NULL, "Qy == NULL");
        exige(Torsor == NULL, "Torsor == NULL");
        exige(UdMom == NULL, "UdMxMyT == NULL");
    }
    if (!bien) return {};
    std::vector<linea_t> v = {{axil, UdAxil}};
    if (Mx != NULL) v.insert(v.end(), {{Mx, UdMom}, {My, UdMom}});
    // Shears take the unit of the axial force, and the torsor that of the moments.
    if (Qx != NULL) v.insert(v.end(), {{Qx, UdAxil}, {Qy, UdAxil}});
    if (Torsor != NULL) v.push_back({Torsor, UdMom});
    return v;
}

double longitud(const std::string &t, double h)
{
    double l = 0.0;
    vfont_longitud_texto(t.c_str(), h, h, 0, &l);
    return l;
}

void triangulo(vplan_salida_t *s, double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The third corner is passed twice to close a four-cornered solid into a triangle.
    vplan_solido(s, x1, y1, x2, y2, x3, y3, x3, y3, CIERTO);
}

// Turns the point in place about (cx, cy), given the cosine and sine of the angle. The offsets are
// taken before either coordinate is written, since both results need the old values.
void gira(double cx, double cy, double c, double sn, double *x, double *y)
{
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * c - dy * sn;
    *y = cy + dx * sn + dy * c;
}

// A horizontal and a slanted line that cross at (x + t/2, y - t/2). The slanted one rises 0.6 t
// over a width t, about 31 degrees.
void ejes(vplan_salida_t *s, double x, double y, double t)
{
    vplan_linea(s, x, y - 0.5 * t, x + t, y - 0.5 * t);
    vplan_linea(s, x, y - 0.8 * t, x + t, y - 0.2 * t);
}

// The moment arrow at (x, y), turned by giro (radians) about it.
void momento(vplan_salida_t *s, double x, double y, double h, double giro)
{
    // All points are set for the unturned arrow and then turned together, so the arcs worked out
    // from them afterwards need no turning of their own.
    const double c = std::cos(giro), sn = std::sin(giro);
    double cdx = x + 0.6 * h, cdy = y + 0.15 * h, d0x = x + 1.15 * h, d0y = y + 0.15 * h;
    double cix = x - 0.6 * h, ciy = y + 0.15 * h, i1x = x - 1.15 * h, i1y = y + 0.15 * h;
    double t1x = x + 1.15 * h, t1y = y + 0.15 * h, t2x = x + 1.27 * h, t2y = y + 0.4 * h, t3x = x + 0.98 * h,
           t3y = y + 0.36 * h;
    gira(x, y, c, sn, &cdx, &cdy);
    gira(x, y, c, sn, &d0x, &d0y);
    gira(x, y, c, sn, &cix, &ciy);
    gira(x, y, c, sn, &i1x, &i1y);
    gira(x, y, c, sn, &t1x, &t1y);
    gira(x, y, c, sn, &t2x, &t2y);
    gira(x, y, c, sn, &t3x, &t3y);
    // P and Q: the ends of the small arcs, 60 degrees round from their
    // outer ends
    const double r = 0.55 * h, a60 = 60.0 * GRADOS;
    // The right arc runs 60 degrees up from its outer end and the left one mirrors it, hence the
    // opposite signs. Unturned, P is at (0.875 h, 0.626 h) from (x, y) and Q at (-0.875 h, 0.626
    // h).
    const double ad = std::atan2(d0y - cdy, d0x - cdx) + a60, ai = std::atan2(i1y - ciy, i1x - cix) - a60;
    const double px = cdx + r * std::cos(ad), py = cdy + r * std::sin(ad);
    const double qx = cix + r * std::cos(ai), qy = ciy + r * std::sin(ai);
    vplan_arco(s, cdx, cdy, d0x, d0y, px, py);
    // Here Q comes before the outer end, while the right arc starts at its outer end: each arc in
    // this drawing goes counter-clockwise from its first point to its second.
    vplan_arco(s, cix, ciy, qx, qy, i1x, i1y);
    // the top arc's centre: below the chord P-Q at its distance before the turn
    const double e = 0.55 * h * std::sin(a60) + 0.6 * h * std::tan(a60);
    double ox = 0.0, oy = 0.0;
    // P goes before Q because the centre falls to the left of the direction of travel: from right
    // to left, that is below the chord.
    detalesf_centro_arco(px, py, qx, qy, e, &ox, &oy);
    vplan_arco(s, ox, oy, px, py, qx, qy);
    triangulo(s, t1x, t1y, t2x, t2y, t3x, t3y);
}

// An open loop of three arcs: a short one from A up to B, a flat one over the top from B to C, and
// one underneath from E to A. The gap between E and C leaves room for the arrowhead, whose tip is
// at C. B lies at 31 degrees, on the slanted axis drawn by ejes.
void torsor(vplan_salida_t *s, double x, double y, double h)
{
    const double ax = x + 0.6 * h, ay = y;
    const double bx = x + 0.6 * h * std::cos(31.0 * GRADOS), by = y + 0.6 * h * std::sin(31.0 * GRADOS);
    const double cx = x - 0.6 * h, cy = y;
    const double ex = x - 0.5 * h * std::cos(62.0 * GRADOS), ey = y - 0.5 * h * std::sin(62.0 * GRADOS);
    double ox = 0, oy = 0;
    detalesf_centro_arco(ax, ay, bx, by, 0.1 * h, &ox, &oy);
    vplan_arco(s, ox, oy, ax, ay, bx, by);
    detalesf_centro_arco(bx, by, cx, cy, 1.5 * h, &ox, &oy);
    vplan_arco(s, ox, oy, bx, by, cx, cy);
    detalesf_centro_arco(ex, ey, ax, ay, 1.5 * h, &ox, &oy);
    vplan_arco(s, ox, oy, ex, ey, ax, ay);
    triangulo(s, x - 0.6 * h, y, x - 0.3 * h, y + 0.125 * h, x - 0.375 * h, y + 0.25 * h);
}

// D is the height where the two axes cross and xc the abscissa, so forces and moments are drawn
// about that point. The line number is the position in the list built by lineas.
void pictograma(vplan_salida_t *s, int linea, double x0, double xc, double D, double h)
{
    switch (linea) {
    case 0:
        vplan_linea(s, xc, D, xc, D + h);
        triangulo(s, xc, D, xc + 0.16 * h, D + 0.26 * h, xc - 0.16 * h, D + 0.26 * h);
        break;
    case 1: momento(s, xc, D, h, 0.0); break;
    // The second moment is the same arrow turned 35 degrees, near the slope of the slanted axis.
    case 2: momento(s, xc, D, h, 35.0 * GRADOS); break;
    case 3:
        vplan_linea(s, x0, D + 0.3 * h, x0 + 2 * h, D + 0.3 * h);
        triangulo(s, x0 + 2 * h, D + 0.3 * h, x0 + 1.74 * h, D + 0.46 * h, x0 + 1.74 * h, D + 0.14 * h);
        break;
    case 4:
        // Rises 1.2 h over 2 h, the slope of the slanted axis, and so runs parallel to it 0.3 h
        // higher, as the previous arrow does over the horizontal one.
        vplan_linea(s, x0, D - 0.3 * h, x0 + 2 * h, D + 0.9 * h);
        triangulo(s, x0 + 2 * h, D + 0.9 * h, x0 + 1.7 * h, D + 0.9 * h, x0 + 1.82 * h, D + 0.64 * h);
        break;
    default: torsor(s, xc, D, h); break;
    }
}

}  // namespace

void detalesf_centro_arco(double x1, double y1, double x2, double y2, double e, double *centro_x, double *centro_y)
{
    ASERTO_TEXTO(centro_x && centro_y, "centro_x && centro_y");
    if (centro_x == NULL || centro_y == NULL) return;
    const double d = std::hypot(x2 - x1, y2 - y1);
    // Unit vector perpendicular to the chord, to the left when going from point 1 to point 2. From
    // (2, 0) to (0, 0) with e = 1 it is (0, -1) and the centre is (1, -1); a negative e would put
    // it on the other side. Coincident points give a zero vector, and the centre is the point
    // itself.
    const double ux = d > 0 ? (y1 - y2) / d : 0.0, uy = d > 0 ? -(x1 - x2) / d : 0.0;
    *centro_x = (x1 + x2) / 2 + e * ux;
    *centro_y = (y1 + y2) / 2 + e * uy;
}

void detalesf_dibuja(vplan_salida_t *s, const char *axil, const char *Mx, const char *My, const char *Qx,
                     const char *Qy, const char *Torsor, const char *UdAxil, const char *UdMom, double c, double h,
                     BYTE pluma, double *ancho, double *alto)
{
    // Set before anything can fail, so a caller that asked for the size gets 0 when nothing is
    // drawn. Either pointer may be NULL.
    if (ancho != NULL) *ancho = 0.0;
    if (alto != NULL) *alto = 0.0;
    const std::vector<linea_t> v = lineas(axil, Mx, My, Qx, Qy, Torsor, UdAxil, UdMom);
    if (v.empty() || s == NULL) return;
    vplan_define_capa(s, 2, "TABLAS", 1, 1, 0, 0);
    vplan_pon_capa(s, 2);
    const int n = (int)v.size();
    double L = 0.0;
    // The widest line sets the text column for all rows. The colon is left out here because each
    // line has one, and its length is added once below.
    for (const linea_t &l : v) L = std::max(L, longitud(std::string(l.nombre) + l.unidad, h));
    L += longitud(":", h);
    // Across, the frame holds a margin of h, the text, a gap of h, a pictogram 2 h wide and
    // another margin of h. Six lines with h = 1 give a height of 17, with text from y = 15.5 down
    // to 3.
    const double W = L + 5 * h, H = 2 * h * n + h * (n - 1);
    vplan_pon_pluma(s, 1);
    const double x0 = L + 2 * h, xc = L + 3 * h, t = 2 * h;
    double y = H - 1.5 * h;
    for (int i = 0; i < n; i++, y -= 2.5 * h) {
        const std::string texto = std::string(v[(size_t)i].nombre) + ":" + v[(size_t)i].unidad;
        vplan_texto(s, texto.c_str(), h, y, 7, h, c, 1.0, 0.0, 0);
        ejes(s, x0, y + 0.5 * h, t);
        // With t = 2 h and the axes placed at y + 0.5 h, their crossing falls at y - 0.5 h, the
        // height given to the pictogram.
        pictograma(s, i, x0, xc, y - 0.5 * h, h);
    }
    // The caller's pen is for the frame only; the rows are drawn with pen 1.
    vplan_pon_pluma(s, pluma);
    vplan_rectangulo(s, 0.0, 0.0, W, H);
    if (ancho != NULL) *ancho = W;
    if (alto != NULL) *alto = H;
}

BOOL detalesf_dibuja_fichero(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                             const char *Torsor, const char *UdAxil, const char *UdMom, double c, double h, BYTE pluma,
                             const char *ruta, double *ancho, double *alto)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return FALSO;
    detalesf_dibuja(s, axil, Mx, My, Qx, Qy, Torsor, UdAxil, UdMom, c, h, pluma, ancho, alto);
    vplan_cierra_salida(s);
    // CIERTO says that the output could be opened. If the components break the rules of lineas,
    // nothing is drawn and the size returned is 0.
    return CIERTO;
}

void detalesf_dibuja_pantalla(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                              const char *Torsor, const char *UdAxil, const char *UdMom, double c, double h,
                              BYTE pluma)
{
    vplan_salida_t *s = vplpanta_abre(1);
    if (s == NULL) return;
    detalesf_dibuja(s, axil, Mx, My, Qx, Qy, Torsor, UdAxil, UdMom, c, h, pluma, NULL, NULL);
    vplan_cierra_salida(s);
}

void detalesf_tamanyo(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                      const char *Torsor, const char *UdAxil, const char *UdMom, double c, double h,
                      double *ancho_recuadro, double *alto_recuadro)
{
    ASERTO_PUNTERO(ancho_recuadro);
    ASERTO_PUNTERO(alto_recuadro);
    if (ancho_recuadro == NULL || alto_recuadro == NULL) return;
    *ancho_recuadro = *alto_recuadro = 0.0;
    // The table is drawn into an output that gathers its limits, so the size comes from what is
    // really drawn and not from the width and height computed in detalesf_dibuja.
    vplan_salida_t *s = vplan_crea_salida_limites();
    if (s == NULL) return;
    detalesf_dibuja(s, axil, Mx, My, Qx, Qy, Torsor, UdAxil, UdMom, c, h, 1, NULL, NULL);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    vplan_limites_salida(s, &xmin, &ymin, &xmax, &ymax);
    vplan_cierra_salida(s);
    // Inverted limits leave the zeros set above, so a negative size is never returned.
    if (xmax >= xmin && ymax >= ymin) {
        *ancho_recuadro = xmax - xmin;
        *alto_recuadro = ymax - ymin;
    }
}
