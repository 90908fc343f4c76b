// dxffpl.cpp - a DXF drawing turned into a plot file (see dxffpl.h).
#define MODULO_FUENTE "dxffpl"
#include "dxffpl.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "convers.h"
#include "dxfbloques.h"
#include "dxftablas.h"
#include "funcdib.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan.h"

namespace {

// A file closed however its reading ends.
struct fichero_t {
    // Owned, and NULL when the opening failed. Copies are forbidden below because two owners would
    // close the same file twice.
    FILE *f;
    explicit fichero_t(FILE *x) : f(x) {}
    ~fichero_t()
    {
        if (f != NULL) fclose(f);
    }
    fichero_t(const fichero_t &) = delete;
    fichero_t &operator=(const fichero_t &) = delete;
};

// An import ended (its block files removed) however it ends.
struct importacion_t {
    ~importacion_t() { dxffpl_libera(); }
};

// A plot file being drawn: closed and removed when its drawing does not end.
struct plano_t {
    // Not NULL while the plot is unfinished. dxffpl_convierte sets it to NULL just before closing
    // the plot itself, and the destructor then leaves the file alone.
    vplan_salida_t *salida;
    std::string ruta;
    plano_t(vplan_salida_t *s, const char *r) : salida(s), ruta(r) {}
    ~plano_t()
    {
        if (salida == NULL) return;
        vplan_cierra_salida(salida);
        char p[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), p, sizeof p);
        remove(p);
    }
    plano_t(const plano_t &) = delete;
    plano_t &operator=(const plano_t &) = delete;
};

// The insertion being drawn.
struct insercion_t {
    int32_t bloque = -1;   // -1 at top level
    // Scale factors and the rotation's cosine and sine, as dxffpl_transforma applies them; the
    // starting values leave a point unchanged.
    double fx = 1, fy = 1, coseno = 1, seno = 0;
    int16_t color = 254;
};

struct texto_t {
    // The text's own y as read, used to put the description's lines in order from top to bottom.
    double y;
    std::string texto;
};

struct estado_t {
    // True during the analysis. Description and scale are gathered only then, so the drawing pass
    // does not collect them twice.
    BOOL primera = FALSO;
    BOOL relleno = CIERTO;
    insercion_t ins;
    // Works as a stack: lee_insercion looks for a block here before entering it, which is what
    // ends a block that inserts itself, directly or through others.
    std::vector<int32_t> activos;   // the blocks being inserted, outermost first
    std::set<int32_t> avisados;     // blocks already said to insert themselves or to nest too deep
    // attribute memory
    int32_t capa = -1;
    // The last attributes sent to the plot. At -1 the first entity differs from them, so its layer
    // is sent.
    int16_t color = -1, tipo = -1, clave = -1;
    // description and scale
    BOOL conDescripcion = FALSO;
    // Name of the layer whose texts make up the description.
    std::string fuente;
    std::vector<texto_t> textos;
    // -1 when no scale is wanted, 0 while it is sought and not found, 1 or more once a text has
    // given it.
    int32_t escala = -1;
} s;

// Reads the pairs of an entity up to the next object's 0 (left unread).
template <typename F> BOOL lee_grupos(FILE *f, F &&grupo)
{
    // Each entity reader passes a function that takes one group and returns FALSO to give the
    // entity up. Callers then return without drawing.
    int16_t c = 0;
    char v[DXFFPL_MAX_LINEA + 1];
    while (dxffpl_siguiente_par(f, &c, v)) {
        if (c < 0) break;
        if (!grupo(c, v)) return FALSO;
    }
    return dxffpl_error() == 0;
}

BOOL real(const char *v, double *x) { return dxffpl_real_de(v, x); }
BOOL entero(const char *v, int16_t *n) { return dxffpl_entero_de(v, n); }

// Resolves a colour against the insertion in course, so it must be called while s.ins is still the
// one that encloses the entity.
int16_t normaliza(int16_t c) { return dxffpl_normaliza_color(c, s.ins.bloque >= 0, s.ins.color); }

// The common groups of an entity: 6, 8, 62.
struct comunes_t {
    // Values of an entity that has none of these groups: layer 0 of the table, and 254 for colour
    // and line type, the same 254 that dxffpl_pon_atributos takes as already in force after a
    // change of layer.
    int32_t capa = 0;
    int16_t color = 254, tipo = 254;
    // FALSO for a layer that cannot be resolved or a colour that is not a number, which ends the
    // entity's reading. Other groups are passed over.
    BOOL lee(int16_t c, const char *v)
    {
        int16_t n = 0;
        switch (c) {
        case 6: tipo = dxffpl_tipo_linea(v); return CIERTO;
        case 8:
            capa = dxffpl_indice_capa(v);
            return (BOOL)(capa >= 0);
        case 62:
            if (!entero(v, &n)) return FALSO;
            color = normaliza(n);
            return CIERTO;
        default: return CIERTO;
        }
    }
};

void salta_entidad(FILE *f)
{
    // The groups are read and dropped rather than ignored, so that the file stands at the next
    // object's 0, where lee_lista expects it.
    lee_grupos(f, [](int16_t, const char *) -> BOOL { return CIERTO; });
}

// Declared ahead because lee_insercion calls it for a block's file, while it calls lee_insercion
// for each INSERT.
BOOL lee_lista(vplan_salida_t *salida, FILE *f);

void lee_linea(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 10: return real(v, &x1);
            case 20: return real(v, &y1);
            case 11: return real(v, &x2);
            case 21: return real(v, &y2);
            default: return k.lee(c, v);
            }
        }))
        return;
    // Attributes go out before the geometry, as they apply to what is drawn after them. The entity
    // readers share this order.
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    dxffpl_transforma(&x1, &y1);
    dxffpl_transforma(&x2, &y2);
    fdib_linea(salida, x1, y1, x2, y2);
}

void lee_circulo(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    double x = 0, y = 0, r = 0;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 10: return real(v, &x);
            case 20: return real(v, &y);
            case 40: return real(v, &r);
            default: return k.lee(c, v);
            }
        }))
        return;
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    dxffpl_transforma(&x, &y);
    // The radius takes the x factor alone, so the result stays a circle even when the insertion's
    // two factors differ.
    fdib_circulo(salida, x, y, r * s.ins.fx);
}

void lee_arco(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    // DBL_MAX marks an angle that has not been read, since 0 is a valid one.
    double x = 0, y = 0, r = 0, alfa = DBL_MAX, beta = DBL_MAX;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 10: return real(v, &x);
            case 20: return real(v, &y);
            case 40: return real(v, &r);
            case 50: return real(v, &alfa);
            case 51: return real(v, &beta);
            default: return k.lee(c, v);
            }
        }))
        return;
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    dxffpl_transforma(&x, &y);
    r *= s.ins.fx;
    // An arc without both angles or with no positive radius is not drawn. Written as a negation so
    // that a radius that is not a number is refused as well.
    if (!(r > 0) || alfa == DBL_MAX || beta == DBL_MAX) return;
    const double a = prec_grados_a_radianes(alfa), b = prec_grados_a_radianes(beta);
    // The arc is given by its centre and two end points. With centre (0, 0), radius 2 and angles 0
    // and 90, it runs from (2, 0) to (0, 2).
    fdib_arco(salida, x, y, x + r * cos(a), y + r * sin(a), x + r * cos(b), y + r * sin(b));
}

void lee_solido(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    // Tells whether a fourth corner was given; without one the third is repeated, and the solid
    // becomes a triangle.
    BOOL cuarto = FALSO;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            if (c >= 10 && c <= 13) {
                if (c == 13) cuarto = CIERTO;
                return real(v, &x[c - 10]);
            }
            if (c >= 20 && c <= 23) {
                if (c == 23) cuarto = CIERTO;
                return real(v, &y[c - 20]);
            }
            return c == 6 ? (BOOL)CIERTO : k.lee(c, v);   // a solid has no line type
        }))
        return;
    if (!cuarto) {
        x[3] = x[2];
        y[3] = y[2];
    }
    dxffpl_pon_atributos(salida, k.capa, k.color, 254);
    for (int i = 0; i < 4; i++) dxffpl_transforma(&x[i], &y[i]);
    // The fill follows the drawing's $FILLMODE, read by dxffpl_analiza.
    fdib_solido(salida, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], s.relleno ? 1 : 0);
}

void lee_lwpolilinea(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    std::vector<double> xs, ys;
    int16_t flags = 0;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            double d = 0;
            switch (c) {
            case 10:
                if (!real(v, &d)) return FALSO;
                xs.push_back(d);
                return CIERTO;
            case 20:
                if (!real(v, &d)) return FALSO;
                ys.push_back(d);
                return CIERTO;
            case 70: return entero(v, &flags);
            default: return k.lee(c, v);
            }
        }))
        return;
    // Each coordinate list grows by its own group, so a last x without its y is dropped here
    // instead of being read past the end.
    const size_t n = std::min(xs.size(), ys.size());
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    for (size_t i = 0; i < n; i++) dxffpl_transforma(&xs[i], &ys[i]);
    for (size_t i = 1; i < n; i++) fdib_linea(salida, xs[i - 1], ys[i - 1], xs[i], ys[i]);
    // Bit 1 of the flags closes the polyline; the other bits are ignored. A single vertex has
    // nothing to close.
    if ((flags & 1) != 0 && n > 1) fdib_linea(salida, xs[0], ys[0], xs[n - 1], ys[n - 1]);
}

// The name of the next object; the file left where it was unless it is one of
// the names wanted.
BOOL siguiente_es(FILE *f, const char *a, const char *b, char *nombre)
{
    // Looks one object ahead. The file offset and the reader's own position are saved as a pair,
    // since putting back just one would leave later messages with wrong line numbers.
    const long donde = ftell(f);
    const dxffpl_posicion_t p = dxffpl_posicion();
    const int16_t c = dxffpl_lee_codigo(f);
    if (dxffpl_error() != 0) return FALSO;
    // When it is one of the names wanted, the file stays after it, ready for its groups. nombre is
    // overwritten even when the name is another one.
    if (c == 0 && dxffpl_lee_valor(f, nombre) && (strcmp(nombre, a) == 0 || strcmp(nombre, b) == 0)) return CIERTO;
    if (dxffpl_error() != 0) return FALSO;
    // Another object follows: it is given back whole, for lee_lista to read its 0 again.
    fseek(f, donde, SEEK_SET);
    dxffpl_pon_posicion(p);
    return FALSO;
}

struct vertice_t {
    double x = 0, y = 0, bulto = 0;
};

BOOL lee_vertice(FILE *f, vertice_t *p)
{
    *p = vertice_t();
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 10: return real(v, &p->x);
            case 20: return real(v, &p->y);
            case 42: return real(v, &p->bulto);
            // A vertex's own layer, colour and line type are passed over: the whole polyline is
            // drawn with the attributes of its POLYLINE.
            default: return CIERTO;
            }
        }))
        return FALSO;
    // Vertices are transformed as they are read, so segmento works on points already turned and
    // scaled.
    dxffpl_transforma(&p->x, &p->y);
    return CIERTO;
}

// One segment of a polyline; CIERTO when drawn as a circle or a disc.
BOOL segmento(vplan_salida_t *salida, const vertice_t &P, const vertice_t &Q, double w0, double w1)
{
    const double tol = 0.001;
    const double d = hypot(Q.x - P.x, Q.y - P.y);
    if (fabs(P.bulto) + fabs(Q.bulto) >= tol) {
        // A bulge of 1 or -1 is a half circle, so two such vertices make a full circle whose
        // diameter is the segment. From (0, 0) to (4, 0) without width, it has centre (2, 0) and
        // radius 2.
        if (fabs(fabs(P.bulto) - 1) + fabs(fabs(Q.bulto) - 1) < tol) {
            const double xm = (P.x + Q.x) / 2, ym = (P.y + Q.y) / 2;
            if (fabs(w0) + fabs(w1) < tol) {
                fdib_circulo(salida, xm, ym, d / 2);
                return CIERTO;
            }
            // A width equal to the diameter closes the hole: with d = 4 the pen's centre line has
            // radius 2 and its stroke covers from 0 to 4, hence d and not d / 2.
            if (fabs(d - w0) + fabs(d - w1) < tol) {
                fdib_circulo_relleno(salida, xm, ym, d);
                return CIERTO;
            }
        }
        // Any other bulge is drawn as its chord.
        fdib_linea(salida, P.x, P.y, Q.x, Q.y);
        return FALSO;
    }
    // The test on d guards the division below; a segment of no length falls through to the plain
    // line.
    if ((w0 != 0 || w1 != 0) && d > 0) {
        // Unit vector along the segment and its left normal, used to set each end's corners half a
        // width to both sides. From (0, 0) to (10, 0) with widths 2 and 0, the corners are (0, 1)
        // and (0, -1), and both far ones meet at (10, 0): a triangle.
        const double co = (Q.x - P.x) / d, se = (Q.y - P.y) / d;
        const double nx = -se, ny = co;
        const double plx = P.x + w0 / 2 * nx, ply = P.y + w0 / 2 * ny, prx = P.x - w0 / 2 * nx,
                     pry = P.y - w0 / 2 * ny;
        const double qlx = Q.x + w1 / 2 * nx, qly = Q.y + w1 / 2 * ny, qrx = Q.x - w1 / 2 * nx,
                     qry = Q.y - w1 / 2 * ny;
        // Corners go in the order of a DXF solid, left and right of one end and then left and
        // right of the other, not around the outline. An end of no width gives its single point
        // twice.
        if (w0 != 0 && w1 != 0) fdib_solido(salida, plx, ply, prx, pry, qlx, qly, qrx, qry, 1);
        else if (w0 != 0) fdib_solido(salida, plx, ply, prx, pry, qlx, qly, qlx, qly, 1);
        else fdib_solido(salida, qlx, qly, qrx, qry, plx, ply, plx, ply, 1);
        return FALSO;
    }
    fdib_linea(salida, P.x, P.y, Q.x, Q.y);
    return FALSO;
}

void lee_polilinea(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    double x = 0, y = 0, w0 = 0, w1 = 0;
    int16_t flags = 0;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 10: return real(v, &x);
            case 20: return real(v, &y);
            case 40: return real(v, &w0);
            case 41: return real(v, &w1);
            case 70: return entero(v, &flags);
            default: return k.lee(c, v);
            }
        }))
        return;
    char nombre[DXFFPL_MAX_LINEA + 1];
    // The groups just read belong to the POLYLINE alone; its vertices are separate objects up to
    // SEQEND. If neither follows, the object found is left for lee_lista.
    if (!siguiente_es(f, "VERTEX", "SEQEND", nombre)) return;
    if (strcmp(nombre, "SEQEND") == 0) {
        salta_entidad(f);
        return;
    }
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    dxffpl_transforma(&x, &y);
    // Undone by the opposite shift at the end. There is no return in between, and one added there
    // would leave everything drawn later displaced.
    fdib_desplaza(salida, x, y);
    vertice_t primero, anterior, nuevo;
    BOOL circular = FALSO;
    if (lee_vertice(f, &primero)) {
        anterior = primero;
        int32_t n = 1;
        while (siguiente_es(f, "VERTEX", "SEQEND", nombre) && strcmp(nombre, "VERTEX") == 0) {
            if (!lee_vertice(f, &nuevo)) break;
            // Keeps the answer for the last segment. A circle made of two half circles is already
            // complete, so the closing line, which would cross it, is left out.
            circular = segmento(salida, anterior, nuevo, w0, w1);
            anterior = nuevo;
            n++;
        }
        // SEQEND has groups of its own, which must be consumed before the next entity.
        if (dxffpl_error() == 0 && strcmp(nombre, "SEQEND") == 0) salta_entidad(f);
        if (dxffpl_error() == 0 && (flags & 1) != 0 && !circular && n > 1)
            fdib_linea(salida, anterior.x, anterior.y, primero.x, primero.y);
    }
    fdib_desplaza(salida, -x, -y);
}

void lee_texto(vplan_salida_t *salida, FILE *f)
{
    comunes_t k;
    std::string valor;
    // The extreme values mark points that were not given, as 0 is a real coordinate.
    double x = DBL_MAX, y = DBL_MAX, xa = -DBL_MAX, ya = -DBL_MAX, h = 0, fa = 1, giro = 0;
    int16_t H = 0, V = 0;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            switch (c) {
            case 1: valor = v; return CIERTO;
            case 10: return real(v, &x);
            case 20: return real(v, &y);
            case 11: return real(v, &xa);
            case 21: return real(v, &ya);
            case 40: return real(v, &h);
            case 41: return real(v, &fa);
            case 50: return real(v, &giro);
            case 72: return entero(v, &H);
            case 73: return entero(v, &V);
            default: return k.lee(c, v);
            }
        }))
        return;
    // Room for the text as read is enough: the conversion is made in place, and each %% mark
    // becomes one character or none.
    std::vector<char> t(valor.size() + 1);
    dxffpl_decodifica_texto(valor.c_str(), t.data());
    if (t[0] == '\0') return;
    if (x == DBL_MAX || y == DBL_MAX) return;   // no insertion point: nowhere to put it
    dxffpl_pon_atributos(salida, k.capa, k.color, k.tipo);
    if (s.primera && s.conDescripcion) {
        uint32_t nc = 0;
        const dxffpl_capa_t *capas = dxffpl_capas(&nc);
        // The layer's name must match exactly. The position is checked against the table because
        // it may be the default 0 when no layer was read.
        if (k.capa >= 0 && (uint32_t)k.capa < nc && s.fuente == capas[k.capa].nombre) s.textos.push_back({y, t.data()});
    }
    // The first text with a usable scale wins, since s.escala is then no longer 0. "ESCALA 1:25"
    // gives 25; "ESCALA 1:0" is passed over and a later text may still give it.
    if (s.primera && s.escala == 0) {
        static const char prefijo[] = "ESCALA 1:";
        const size_t lp = sizeof prefijo - 1;
        if (strncmp(t.data(), prefijo, lp) == 0 && strlen(t.data()) > lp) {
            const double e = strtod(t.data() + lp, NULL);
            // The range is checked before the cast, which is undefined for a value that does not
            // fit. A fraction is cut: 12.5 gives 12.
            if (std::isfinite(e) && e >= 1 && e <= INT_MAX) s.escala = (int32_t)e;
        }
    }
    // The width factor of group 41 changes the width alone: a height of 2 with factor 1 gives 3
    // and 1.74.
    const double alto = 1.5 * h, ancho = 0.87 * h * fa;
    if (xa == -DBL_MAX || ya == -DBL_MAX) {
        xa = x;
        ya = y;
    }
    double co = cos(prec_grados_a_radianes(giro)), se = sin(prec_grados_a_radianes(giro));
    // For aligned and fitted texts (3 and 5) the direction comes from the two points and not from
    // the angle read. If the points coincide the angle stays, which avoids a division by 0.
    if (H == 3 || H == 5) {
        const double d = hypot(xa - x, ya - y);
        if (d > 0) {
            co = (xa - x) / d;
            se = (ya - y) / d;
        }
    }
    // Distance from the first point to the second, measured along the text. With points 10 apart
    // on its line, a right-aligned text is 10 long, and a centred one 20, as the second point is
    // its middle.
    const double D = (xa - x) * co + (ya - y) * se;
    double longitud = 0;
    if (H == 2 || H == 3 || H == 5) longitud = D;
    else if (H == 1 || H == 4) longitud = 2 * D;
    // Left-aligned texts, and those whose points give no positive length, are measured with the
    // font.
    if (!(longitud > 0)) vfont_longitud_texto(t.data(), alto, ancho, 0, &longitud);
    // Just a notice when the variable ENPRUEBA is set: the text is drawn all the same.
    if (getenv("ENPRUEBA") != NULL && (H < 0 || H > 5 || ((V < 0 || V > 3) && H != 4)))
        aviso_interno("Tipo de alineacion desconocida (H=%d, V=%d) en TEXT", FALSO, (int)H, (int)V);
    double ax = x, ay = y;
    // In DXF the second point is the anchor whenever there is an alignment, except for aligned and
    // fitted texts, which start at the first.
    if ((H != 0 || V != 0) && H != 3 && H != 5) {
        ax = xa;
        ay = ya;
    }
    dxffpl_transforma(&ax, &ay);
    fdib_texto(salida, t.data(), ax, ay, dxffpl_justificacion(H, V), alto, ancho, co, se, longitud);
}

void lee_insercion(vplan_salida_t *salida, FILE *f)
{
    int32_t bloque = -1;
    BOOL conNombre = FALSO;
    std::string nombre;
    double x = 0, y = 0, fx = 1, fy = 1, giro = 0;
    int16_t color = 254;
    if (!lee_grupos(f, [&](int16_t c, const char *v) -> BOOL {
            int16_t n = 0;
            switch (c) {
            case 2:
                conNombre = CIERTO;
                nombre = v;
                bloque = dxffpl_indice_bloque(v);
                return CIERTO;
            // The layer is resolved only so that a bad one stops the reading; it is not used for
            // the block's entities.
            case 8: return (BOOL)(dxffpl_indice_capa(v) >= 0);
            case 10: return real(v, &x);
            case 20: return real(v, &y);
            case 41: return real(v, &fx);
            case 42: return real(v, &fy);
            case 50: return real(v, &giro);
            case 62:
                if (!entero(v, &n)) return FALSO;
                color = normaliza(n);
                return CIERTO;
            default: return CIERTO;
            }
        }))
        return;
    // An insertion without a name, or of a block that is not in the table, is passed over without
    // a message.
    if (!conNombre || bloque < 0) return;
    const BOOL propio = std::find(s.activos.begin(), s.activos.end(), bloque) != s.activos.end();
    if (propio || s.activos.size() >= DXFFPL_MAX_ANIDADOS) {
        // insert says whether the block was new to the set, so each block is reported once however
        // many insertions repeat the problem.
        if (s.avisados.insert(bloque).second) {
            if (propio)
                aviso_interno("El bloque %s del dibujo %s se inserta a s\xA1 mismo: esa inserci\xA2n no se dibuja", FALSO,
                              nombre.c_str(), dxffpl_nombre_fichero());
            else
                aviso_interno("El bloque %s del dibujo %s est\xA0 anidado en m\xA0s de %d bloques: no se dibuja", FALSO,
                              nombre.c_str(), dxffpl_nombre_fichero(), DXFFPL_MAX_ANIDADOS);
        }
        return;
    }
    char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
    if (!dxffpl_ruta_bloque((uint32_t)bloque, ruta)) return;
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    // Each insertion opens the block's file for itself, so nested readings keep separate
    // positions. The holder closes it on each way out.
    fichero_t bloqueAbierto(fopen(sistema, "rb"));
    FILE *fb = bloqueAbierto.f;
    if (fb == NULL) {
        aviso_interno("No se puede abrir %s con el bloque %s del dibujo %s: no se convierte", FALSO, ruta,
                      nombre.c_str(), dxffpl_nombre_fichero());
        dxffpl_marca_error(7);
        return;
    }
    // The insertion point belongs to the enclosing block, so it is transformed before s.ins is
    // replaced.
    dxffpl_transforma(&x, &y);
    const insercion_t guardada = s.ins;
    const dxffpl_posicion_t pos = dxffpl_posicion();
    // Factors build up through the nesting: a block at factor 3 inside another at factor 2 is
    // drawn at 6. The saved copy restores the outer values afterwards.
    s.ins.fx *= fx;
    s.ins.fy *= fy;
    s.ins.coseno = cos(prec_grados_a_radianes(giro));
    s.ins.seno = sin(prec_grados_a_radianes(giro));
    s.ins.bloque = bloque;
    s.ins.color = color;
    s.activos.push_back(bloque);
    fdib_desplaza(salida, x, y);
    uint32_t nb = 0;
    // The counter is set to the block's place in the DXF, so an error inside the copy names a line
    // of the drawing.
    dxffpl_pon_linea(fb, dxffpl_bloques(&nb)[bloque].linea);
    lee_lista(salida, fb);
    fdib_desplaza(salida, -x, -y);
    s.activos.pop_back();
    s.ins = guardada;
    // After an error the position stays where the error arose; otherwise reading goes on after the
    // INSERT.
    if (dxffpl_error() == 0) dxffpl_pon_posicion(pos);
}

// The entities of a list (the ENTITIES section or a block's file) up to its
// end; FALSO on an error.
BOOL lee_lista(vplan_salida_t *salida, FILE *f)
{
    char nombre[DXFFPL_MAX_LINEA + 1];
    // Each pass must start at an object's 0, so a reader added below has to consume all the groups
    // of its entity.
    while (dxffpl_error() == 0) {
        const int16_t c = dxffpl_lee_codigo(f);
        if (c < 0 || dxffpl_error() != 0) break;
        if (!dxffpl_lee_valor(f, nombre)) break;
        if (c != 0) continue;   // a pair outside any entity
        // One loop serves both sources: ENDSEC ends the section, ENDBLK a block's file, and EOF a
        // drawing cut short.
        if (strcmp(nombre, "ENDSEC") == 0 || strcmp(nombre, "EOF") == 0 || strcmp(nombre, "ENDBLK") == 0) break;
        if (strcmp(nombre, "LINE") == 0) lee_linea(salida, f);
        else if (strcmp(nombre, "TEXT") == 0) lee_texto(salida, f);
        else if (strcmp(nombre, "CIRCLE") == 0) lee_circulo(salida, f);
        else if (strcmp(nombre, "POLYLINE") == 0) lee_polilinea(salida, f);
        else if (strcmp(nombre, "INSERT") == 0) lee_insercion(salida, f);
        else if (strcmp(nombre, "ARC") == 0) lee_arco(salida, f);
        else if (strcmp(nombre, "SOLID") == 0) lee_solido(salida, f);
        else if (strcmp(nombre, "LWPOLYLINE") == 0) lee_lwpolilinea(salida, f);
        else salta_entidad(f);
    }
    return dxffpl_error() == 0;
}

// Skips to the section's end unless the last value found was its ENDSEC.
void salta_seccion(FILE *f, const char *ultimo)
{
    char v[DXFFPL_MAX_LINEA + 1];
    // When ENDSEC was the value just found, another search would run on and swallow the following
    // section.
    if (strcmp(ultimo, "ENDSEC") != 0 && dxffpl_error() == 0) dxffpl_busca_par(f, "0;ENDSEC", v);
}

}   // namespace

void dxffpl_decodifica_texto(const char *origen, char *destino)
{
    std::string t = origen != NULL ? origen : "";
    // Converted to the OEM character set before the %% marks are replaced, so that the OEM codes
    // put in below are not converted again.
    if (cad_necesita_conversion_oem(t.c_str())) {
        std::vector<char> c(t.begin(), t.end());
        c.push_back('\0');
        cad_ansi_a_oem(c.data());
        t = c.data();
    }
    size_t n = 0;
    int pendientes = 0;
    for (const char ch : t) {
        // Two percent signs are waiting and this character decides: "%%d" gives the degree sign,
        // "%%%" one percent sign, and an unknown letter, as in "%%u", drops all three characters.
        if (pendientes == 2) {
            const char l = (char)tolower((unsigned char)ch);
            if (l == '%') destino[n++] = '%';
            else if (l == 'c') destino[n++] = (char)237;
            else if (l == 'd') destino[n++] = (char)248;
            else if (l == 'p') destino[n++] = (char)241;
            pendientes = 0;
        } else if (ch == '%') {
            pendientes++;
        } else {
            // A lone percent sign was ordinary text and is put back before the character that
            // follows it: "5% x" is unchanged.
            if (pendientes == 1) destino[n++] = '%';
            pendientes = 0;
            destino[n++] = ch;
        }
    }
    while (pendientes-- > 0) destino[n++] = '%';
    destino[n] = '\0';
}

BYTE dxffpl_justificacion(int16_t h, int16_t v)
{
    // Middle and centred whatever v is: the same 14 that h = 1 with v = 2 gives as 13 + 1.
    if (h == 4) return 14;
    const BYTE base = h == 1 ? 1 : h == 2 ? 2 : 0;   // left, centre, right
    const BYTE fila = v == 2 ? 13 : v == 3 ? 7 : 10;  // middle, top, baseline
    // Row plus column: right (2) and top (3) give 7 + 2 = 9. The aligned and fitted values take
    // the left column, and bottom shares the baseline row.
    return (BYTE)(fila + base);
}

void dxffpl_transforma(double *x, double *y)
{
    // Points outside any block are left as they are.
    if (s.ins.bloque < 0) return;
    uint32_t n = 0;
    const dxffpl_bloque_t *b = dxffpl_bloques(&n);
    // Both coordinates are copied first, as the rotation needs the old x after *x has been
    // written. The order is base point, scale, rotation: with base (1, 0), factor 2 and 90
    // degrees, (3, 0) goes to (4, 0) and then (0, 4). The shift to the insertion point is not made
    // here but by fdib_desplaza.
    double px = *x, py = *y;
    if ((uint32_t)s.ins.bloque < n) {
        px -= b[s.ins.bloque].x;
        py -= b[s.ins.bloque].y;
    }
    px *= s.ins.fx;
    py *= s.ins.fy;
    *x = s.ins.coseno * px - s.ins.seno * py;
    *y = s.ins.seno * px + s.ins.coseno * py;
}

void dxffpl_pon_atributos(vplan_salida_t *salida, int32_t capa, int16_t color, int16_t tipoLinea)
{
    // The first call of a pass sends 0 and the later ones 255: the value goes from -1 to 0, then
    // to 255, and stays there.
    s.clave = s.clave == -1 ? 0 : 255;
    const BYTE clave = (BYTE)s.clave;
    // Nothing is sent when the layer repeats. A change of layer also resets colour and line type
    // to 254, and the memory must follow, or the next comparison would be made with values no
    // longer in force.
    if (capa != s.capa) {
        fdib_atributos(salida, clave, (BYTE)capa, 254, 254, 254, 254);
        s.capa = capa;
        s.color = s.tipo = 254;
    }
    // An entity with 254 in both, just after a change of layer, needs no second record; one with
    // its own colour 3 does.
    if (color != s.color || tipoLinea != s.tipo) {
        fdib_atributos(salida, clave, 255, dxffpl_pluma_color(color, s.primera), (BYTE)color, (BYTE)tipoLinea, 255);
        s.color = color;
        s.tipo = tipoLinea;
    }
}

int16_t dxffpl_lee_entidades(vplan_salida_t *salida, FILE *f, BOOL medir, BOOL buscar)
{
    char v[DXFFPL_MAX_LINEA + 1] = "";
    if (buscar) {
        // Sections before ENTITIES are passed over by name, so the drawing pass need not read
        // tables and blocks again.
        while (dxffpl_error() == 0 && strcmp(v, "ENTITIES") != 0)
            if (dxffpl_busca_seccion(f, 0, "SECTION", v) < 0) break;
        if (dxffpl_error() != 0) return dxffpl_error();
    }
    // Both passes start with nothing remembered. Without this the second would take the first
    // one's last layer and colour as already sent to the new plot.
    s.capa = -1;
    s.color = s.tipo = s.clave = -1;
    s.ins = insercion_t();
    s.activos.clear();
    if (medir) {
        const long donde = ftell(f);
        const dxffpl_posicion_t p = dxffpl_posicion();
        // Measuring mode must be switched off again before returning, as the flag belongs to the
        // drawing module and outlasts this call.
        fdib_modo_medir(1);
        lee_lista(salida, f);
        fdib_modo_medir(0);
        fseek(f, donde, SEEK_SET);
        dxffpl_pon_posicion(p);
    } else {
        lee_lista(salida, f);
    }
    return dxffpl_error();
}

int16_t dxffpl_analiza(vplan_salida_t *salida, FILE *f, dxffpl_color_t **colores, uint16_t *numColores, double *ancho,
                       double *alto, char **descripcion, int32_t *escala)
{
    if (colores != NULL) *colores = NULL;
    if (numColores != NULL) *numColores = 0;
    dxffpl_libera();   // nothing of an earlier import
    // Copied into a string because the next call sets the reader's file name anew, from this same
    // text.
    const std::string nombre = dxffpl_nombre_fichero();
    dxffpl_inicia_lectura(f, nombre.c_str());
    s.primera = CIERTO;
    dxffpl_pon_primera_vuelta(CIERTO);
    // descripcion works both ways: it comes in holding a layer name and goes out holding the
    // joined texts, to be freed with cad_libera, or NULL. The name given is not freed here.
    s.conDescripcion = descripcion != NULL && *descripcion != NULL;
    s.fuente = s.conDescripcion ? *descripcion : "";
    s.textos.clear();
    s.escala = escala != NULL ? 0 : -1;
    dxffpl_pon_r13(FALSO);
    s.relleno = CIERTO;

    char sec[DXFFPL_MAX_LINEA + 1] = "", v[DXFFPL_MAX_LINEA + 1] = "";
    // sec holds the name of the section just opened. HEADER, CLASSES, TABLES and BLOCKS may each
    // be missing but are expected in that order: each step acts if sec is its own and then opens
    // the next.
    dxffpl_busca_seccion(f, 0, "SECTION", sec);
    if (dxffpl_error() == 0 && strcmp(sec, "HEADER") == 0) {
        // The search returns the code of the pair that matched, so 9 means the variable was found
        // before the section ended. Without it solids are filled.
        if (dxffpl_busca_par(f, "9;$FILLMODE;0;ENDSEC", v) == 9) {
            const int16_t c = dxffpl_lee_par(f, v);
            int16_t modo = 0;
            if (dxffpl_error() == 0 && c == 70 && dxffpl_entero_de(v, &modo)) {
                if (modo == 1) s.relleno = CIERTO;
                else if (modo == 0) s.relleno = FALSO;
            }
        }
        salta_seccion(f, v);
        if (dxffpl_error() == 0) dxffpl_busca_seccion(f, 0, "SECTION", sec);
    }
    if (dxffpl_error() == 0 && strcmp(sec, "CLASSES") == 0) {
        // The CLASSES section is taken as the sign of an R13 drawing, and must be seen before the
        // blocks, whose reading depends on it.
        dxffpl_pon_r13(CIERTO);
        salta_seccion(f, "");
        if (dxffpl_error() == 0) dxffpl_busca_seccion(f, 0, "SECTION", sec);
    }
    if (dxffpl_error() == 0 && strcmp(sec, "TABLES") == 0) {
        if (dxffpl_busca_par(f, "2;LTYPE;2;LAYER;0;ENDSEC", v) == 2 && strcmp(v, "LTYPE") == 0) {
            dxffpl_lee_tipos_linea(f);
            if (dxffpl_error() == 0) dxffpl_busca_par(f, "2;LAYER;0;ENDSEC", v);
        }
        if (dxffpl_error() == 0 && strcmp(v, "LAYER") == 0) {
            dxffpl_lee_capas(f);
            // Forgets "LAYER" so that salta_seccion looks for the section's end.
            strcpy(v, "");
        }
        salta_seccion(f, v);
        if (dxffpl_error() == 0) dxffpl_busca_seccion(f, 0, "SECTION", sec);
    }
    if (dxffpl_error() == 0 && strcmp(sec, "BLOCKS") == 0) {
        dxffpl_lee_bloques(f);
        // dxffpl_lee_bloques has consumed its own ENDSEC, so the name is cleared and ENTITIES is
        // searched for.
        strcpy(sec, "");
    }
    if (dxffpl_error() == 0) {
        dxffpl_tablas_por_defecto();
        // If ENTITIES is already open it must not be searched for: that would look for a second
        // one further on.
        dxffpl_lee_entidades(salida, f, CIERTO, strcmp(sec, "ENTITIES") != 0);
    }
    if (dxffpl_error() == 0 && !fdib_dimensiones(ancho, alto)) dxffpl_marca_error(5);
    uint32_t nc = 0;
    const dxffpl_capa_t *capas = dxffpl_capas(&nc);
    // The result is dropped: the call is made for its effect on the colours, and so comes before
    // they are sorted and handed out.
    for (uint32_t i = 0; i < nc; i++) dxffpl_normaliza_color(capas[i].color, FALSO, 0);
    const int16_t error = dxffpl_error();
    if (error == 0) {
        dxffpl_ordena_colores();
        // The table stays with the colour module. The caller may change its pens, but must not
        // free it or use it after dxffpl_libera.
        dxffpl_color_t *t = dxffpl_colores(numColores);
        if (colores != NULL) *colores = t;
    }
    s.primera = FALSO;
    dxffpl_pon_primera_vuelta(FALSO);
    if (descripcion != NULL) {
        *descripcion = NULL;
        if (s.conDescripcion && !s.textos.empty() && error == 0) {
            // Highest text first; the stable sort keeps texts of equal height in reading order.
            // "B" at 5 and "A" at 9 give "A B".
            std::stable_sort(s.textos.begin(), s.textos.end(), [](const texto_t &a, const texto_t &b) { return a.y > b.y; });
            std::string d;
            for (const texto_t &t : s.textos) d += (d.empty() ? "" : " ") + t.texto;
            *descripcion = cad_duplica(d.c_str());
        }
    }
    s.textos.clear();
    if (escala != NULL) *escala = s.escala >= 1 ? s.escala : 0;
    return error;
}

void dxffpl_define_capas(vplan_salida_t *salida)
{
    uint32_t n = 0;
    const dxffpl_capa_t *capas = dxffpl_capas(&n);
    // The layer's position is the number it has in the plot, the same one dxffpl_pon_atributos
    // sends for each entity.
    for (uint32_t i = 0; i < n; i++) {
        BYTE pluma = dxffpl_pluma_color(capas[i].color, FALSO);
        // A pen above 4 becomes 1, while 0 is passed on as it is.
        if (pluma > 4) pluma = 1;
        fdib_define_capa(salida, (BYTE)i, capas[i].nombre, pluma, (BYTE)capas[i].color, capas[i].tipoLinea, 0);
    }
}

BOOL dxffpl_comprueba_colores(const dxffpl_color_t *colorPlum, int32_t ncolores)
{
    uint16_t n = 0;
    const dxffpl_color_t *t = dxffpl_colores(&n);
    // The choice of pens may alter the table's contents, not replace it: the address and the count
    // must be those handed out by dxffpl_analiza.
    if (t == colorPlum && (int32_t)n == ncolores) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

void dxffpl_libera(void)
{
    dxffpl_libera_bloques();
    dxffpl_libera_tablas();
    dxffpl_libera_colores();
    dxffpl_pon_r13(FALSO);
    s.textos.clear();
    s.activos.clear();
    // Emptied so that the next drawing gives its own notices, as block positions start again from
    // 0.
    s.avisados.clear();
    s.ins = insercion_t();
    s.primera = FALSO;
    dxffpl_pon_primera_vuelta(FALSO);
}

int16_t dxffpl_convierte(const char *rutaDxf, const char *dir, const char *obra, const char *nombre, double factor,
                         double *ancho, double *alto, dxffpl_elige_plumas_t elige, char **descripcion,
                         int32_t *escala)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(rutaDxf, sistema, sizeof sistema);
    // Declared before the file, so it is destroyed after it: the drawing is closed first, then
    // tables, colours and block files go, on each return.
    importacion_t fin;
    // Must outlive the open file, which uses it until fclose; hence its place before abierto.
    std::vector<char> buffer(8192);
    fichero_t abierto(fopen(sistema, "rb"));
    FILE *f = abierto.f;
    if (f == NULL) {
        aviso_interno("No se puede abrir el dibujo %s", FALSO, rutaDxf);
        return 7;
    }
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    // With both sizes given and positive the drawing is fitted to them and factor is not used;
    // otherwise factor sets the scale.
    const BOOL ajuste = ancho != NULL && alto != NULL && *ancho > 0 && *alto > 0;
    if (ajuste) fdib_inicia_ajuste(*ancho, *alto);
    else fdib_inicia();
    dxffpl_inicia_lectura(f, rutaDxf);
    dxffpl_color_t *colores = NULL;
    uint16_t numColores = 0;
    // First pass: no plot is open, and it yields limits, colours, description and scale. Its
    // tables and block files stay for the second.
    int16_t error = dxffpl_analiza(NULL, f, &colores, &numColores, NULL, NULL, descripcion, escala);
    // The user's choice comes between the passes, so refusing it (error 8) leaves no plot file.
    // Without a chooser the pens stay as they are.
    if (error == 0 && elige != NULL && !elige(colores, numColores)) error = 8;
    if (error == 0 && !dxffpl_comprueba_colores(colores, numColores)) error = 8;
    if (error == 0) {
        if (ajuste) {
            if (!fdib_calcula_escala_ajuste()) error = 5;
            else fdib_tamanyo_ajustado(ancho, alto);
        } else {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The limits are taken before fdib_inicia starts the drawing module afresh, and given
            // back after it.
            fdib_limites(&x0, &y0, &x1, &y1);
            fdib_inicia();
            fdib_pon_limites(x0, y0, x1, y1);
            fdib_pon_escala(factor);
            fdib_pon_dibujar(1);
        }
    }
    char plano[VELK_MAX_PATH] = "";
    if (error == 0) {
        vplan_nombre_fichero_plano(dir, obra, nombre, plano);
        plano_t p(plano[0] != '\0' ? fdib_abre_plano(dir, obra, nombre) : NULL, plano);
        vplan_salida_t *salida = p.salida;
        if (salida == NULL) {
            error = 7;
        } else {
            dxffpl_define_capas(salida);
            // The second pass reads the same open file from the start, so the line counter goes
            // back along with it.
            rewind(f);
            dxffpl_inicia_lectura(f, rutaDxf);
            error = dxffpl_lee_entidades(salida, f, FALSO, CIERTO);
            // The holder lets go before the plot is closed here, otherwise its destructor would
            // close it again.
            p.salida = NULL;
            const int32_t n = fdib_cierra_plano(salida);
            // A plot that closes with 0 is reported and counts as an error even though the reading
            // went well.
            if (error == 0 && n == 0) {
                aviso_interno("#740#", CIERTO, rutaDxf);
                error = 9;
            }
            if (error != 0) {
                // A failed plot is removed once it is closed, so no partial file is left under the
                // detail's name.
                char p[VELK_MAX_PATH];
                vdir_ruta_sistema(plano, p, sizeof p);
                remove(p);
            }
        }
    }
    // By now the pointer holds the analysis's own text, not the caller's layer name, so it can be
    // freed; with an error the caller gets NULL.
    if (error != 0 && descripcion != NULL && *descripcion != NULL) {
        cad_libera(*descripcion);
        *descripcion = NULL;
    }
    return error;
}
