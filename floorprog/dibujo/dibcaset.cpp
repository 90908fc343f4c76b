// dibcaset.cpp - the domes of waffle-slab panels: layout, drawing and
// counting.
#include "dibcaset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "atrib.h"
#include "caseton.h"
#include "dibplant.h"
#include "planfpx.h"
#include "planunip.h"
#include "panyo.h"
#include "primitiv.h"
#include "punto.h"
#include "rpa.h"
#include "cadena.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "viga.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dibcaset (DIBUJO)"

static const double ungrado = M_PI / 180.0;
static const double EPS_NIVEL = 0.0005;
static const double EPS_TRAMO = 0.00005;
static const double MAX_CELDAS = 1000000.0;

static BOOL s_con_indice = CIERTO;
// While a list is counted: the formwork kinds of the dome types read for it.
static std::vector<std::pair<std::string, char>> *s_tipos_casetones = NULL;

BOOL dibcaset_pon_indice(BOOL activo)
{
    const BOOL antes = s_con_indice;
    s_con_indice = activo ? CIERTO : FALSO;
    return antes;
}

void dibcaset_gira(double x, double y, double c, double s, double *xr, double *yr)
{
    const double rx = x * c - s * y, ry = x * s + c * y;
    if (xr != NULL) *xr = rx;
    if (yr != NULL) *yr = ry;
}

/* ---------------------------------------------------------------- records */

typedef struct tramo_vta_t {
    double desde, hasta;
} tramo_vta_t;

typedef struct nivel_vta_t {
    double valor;
    std::vector<tramo_vta_t> tramos_vta;
} nivel_vta_t;

typedef struct niveles_t {
    double valor0;
    int16_t nniveles;
    std::vector<nivel_vta_t> nivel_vta;
} niveles_t;

typedef struct lado_t {
    double x1, y1, x2, y2;
    int16_t recinto;   // the contour it belongs to (segments of beams: 0)
} lado_t;

typedef struct bascas_t {
    uint16_t enPlano;
    uint16_t divisiones;
    int8_t piezas;
    double tamX, tamY;
    double distX, distY;
    double anchoX, anchoY;
    double origenX, origenY;
    double cose, seno;
    int16_t nrecintos;
    std::vector<std::vector<punto_t>> recintos;   // local axes
    int16_t nvigas28;
    std::vector<lado_t> segmentos28;               // global axes
    int16_t nhuecos;
    std::vector<int16_t> huecos;
    const BYTE *plumas;
    uint16_t divEscala;
    vplan_salida_t *salida;
    int8_t activo;   // sheet attributes set: 0 none, 1 outline, 2 division
    // the index of the contour edges by level cell (k, j), and the grid
    // cells of the holes of one cell
    std::vector<lado_t> lados;
    // the edges by level cell (k, j) and by level row j: the edges of cell c
    // are celdaLados[celdaInicio[c] .. celdaInicio[c + 1] - 1]
    std::vector<int32_t> celdaInicio, celdaLados, filaInicio, filaLados;
    double valor0Hor;
    int32_t nceldasX, nceldasY;
    std::unordered_set<int64_t> celdasHuecos;
} bascas_t;

// Orientation, result (1 whole, 0 partly usable, 255 nothing) and one flag
// per piece.
typedef struct estado_t {
    char orientacion;
    BYTE resultado;
    BYTE pieza[6];
} estado_t;

/* ---------------------------------------------------------------- pieces of a dome */

// Pieces per dome along x and y.
static void dibcaset_divisiones(int8_t piezas, char orientacion, int *nx, int *ny)
{
    switch (piezas) {
    case 1: *nx = 1, *ny = 1; break;
    case 2:
    case 3:
        *nx = orientacion == 'Y' ? 1 : piezas;
        *ny = orientacion == 'Y' ? piezas : 1;
        break;
    case 4: *nx = 2, *ny = 2; break;
    case 6:
        *nx = orientacion == 'Y' ? 2 : 3;
        *ny = orientacion == 'Y' ? 3 : 2;
        break;
    default:
        ERROR_INTERNO();
        *nx = 1, *ny = 1;
        break;
    }
}

/* ---------------------------------------------------------------- geometry in local axes */

// The position of the point against every contour: 2 on it (within
// p_EPS), 1 strictly inside, 0 outside.
static void clasifica(const bascas_t *b, double x, double y, std::vector<BYTE> &pos)
{
    static std::vector<BYTE> borde;
    pos.assign((size_t)b->nrecintos, 0);
    borde.assign((size_t)b->nrecintos, 0);
    auto prueba = [&](const lado_t &l) {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - l.x1) * dx + (y - l.y1) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = l.x1 + t * dx - x, py = l.y1 + t * dy - y;
        if (px * px + py * py <= p_EPS * p_EPS) borde[(size_t)l.recinto] = 1;
        if ((l.y1 > y) != (l.y2 > y) && x < l.x1 + (y - l.y1) * dx / dy) pos[(size_t)l.recinto] ^= 1;
    };
    if (s_con_indice && !b->filaInicio.empty()) {
        const double k = std::floor((y - b->valor0Hor) / b->distY);
        const size_t j = (size_t)std::clamp(k, 0.0, (double)b->nceldasY - 1);
        for (int32_t i = b->filaInicio[j]; i < b->filaInicio[j + 1]; i++) prueba(b->lados[(size_t)b->filaLados[(size_t)i]]);
    } else {
        for (const lado_t &l : b->lados) prueba(l);
    }
    for (size_t i = 0; i < pos.size(); i++)
        if (borde[i]) pos[i] = 2;
}

static BOOL sobre_segmento(const lado_t &s, double x, double y)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return std::hypot(x - s.x1, y - s.y1) <= p_EPS;
    const double t = ((x - s.x1) * dx + (y - s.y1) * dy) / l2;
    if (t < -p_EPS || t > 1 + p_EPS) return FALSO;
    const double px = s.x1 + t * dx - x, py = s.y1 + t * dy - y;
    return px * px + py * py <= p_EPS * p_EPS;
}

// Whether the local point (x, y) is a valid point of a dome: inside or on
// the outline and not strictly inside a hole, or on the axis of a beam
// piece of type 28.
static BOOL punto_valido(const bascas_t *b, double x, double y)
{
    static std::vector<BYTE> pos;
    clasifica(b, x, y, pos);
    BOOL valido = pos[0] != 0;
    for (int16_t i = 1; valido && i < b->nrecintos; i++)
        if (pos[(size_t)i] == 1) valido = FALSO;
    if (valido || b->nvigas28 == 0) return valido;
    double gx, gy;
    dibcaset_gira(x, y, b->cose, b->seno, &gx, &gy);
    for (const lado_t &s : b->segmentos28)
        if (sobre_segmento(s, gx, gy)) return CIERTO;
    return FALSO;
}

static double orienta(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

static BOOL entre(double a, double b, double v) { return v >= std::min(a, b) && v <= std::max(a, b); }

static BOOL se_cortan(double ax, double ay, double bx, double by, const lado_t &l)
{
    const double d1 = orienta(l.x1, l.y1, l.x2, l.y2, ax, ay), d2 = orienta(l.x1, l.y1, l.x2, l.y2, bx, by);
    const double d3 = orienta(ax, ay, bx, by, l.x1, l.y1), d4 = orienta(ax, ay, bx, by, l.x2, l.y2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return CIERTO;
    if (d1 == 0 && entre(l.x1, l.x2, ax) && entre(l.y1, l.y2, ay)) return CIERTO;
    if (d2 == 0 && entre(l.x1, l.x2, bx) && entre(l.y1, l.y2, by)) return CIERTO;
    if (d3 == 0 && entre(ax, bx, l.x1) && entre(ay, by, l.y1)) return CIERTO;
    if (d4 == 0 && entre(ax, bx, l.x2) && entre(ay, by, l.y2)) return CIERTO;
    return FALSO;
}

// Whether an edge crosses the piece rectangle, shrunk by 1 mm.
static BOOL lado_corta_pieza(const lado_t &l, double x1, double y1, double x2, double y2)
{
    if (std::max(l.x1, l.x2) < x1 || std::min(l.x1, l.x2) > x2 || std::max(l.y1, l.y2) < y1 ||
        std::min(l.y1, l.y2) > y2)
        return FALSO;
    return se_cortan(x1, y1, x2, y1, l) || se_cortan(x2, y1, x2, y2, l) || se_cortan(x2, y2, x1, y2, l) ||
           se_cortan(x1, y2, x1, y1, l);
}

static BOOL pieza_cortada(const bascas_t *b, int32_t celda, double x1, double y1, double x2, double y2)
{
    x1 += 0.001, y1 += 0.001, x2 -= 0.001, y2 -= 0.001;
    if (s_con_indice && celda >= 0) {
        for (int32_t i = b->celdaInicio[(size_t)celda]; i < b->celdaInicio[(size_t)celda + 1]; i++)
            if (lado_corta_pieza(b->lados[(size_t)b->celdaLados[(size_t)i]], x1, y1, x2, y2)) return CIERTO;
        return FALSO;
    }
    for (const lado_t &l : b->lados)
        if (lado_corta_pieza(l, x1, y1, x2, y2)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- usable pieces of a cut dome */

// The test points of the dome being worked out, by their fractions 0, 1/3,
// 1/2, 2/3 and 1 of its sides: 0 not tried yet, 1 not valid, 2 valid (the
// splits of a dome share most of their points).
static BYTE s_puntos[5][5];

static int fraccion(double f)
{
    return f == 0 ? 0 : f == 1 ? 4 : f == .5 ? 2 : std::fabs(f - 1.0 / 3) < 1e-12 ? 1 : 3;
}

static BOOL punto_del_bloque(const bascas_t *b, double x1, double y1, double fx, double fy)
{
    BYTE &v = s_puntos[fraccion(fx)][fraccion(fy)];
    if (v == 0) v = punto_valido(b, x1 + fx * b->tamX, y1 + fy * b->tamY) ? 2 : 1;
    return v == 2;
}

// The flags of one split ('X' or 'Y') of the dome at (x1, y1) before the
// contour test; FALSO when the split fails.
static BOOL piezas_de_division(const bascas_t *b, double x1, double y1, char division, BYTE *in)
{
    const BOOL y_ = division == 'Y';
    // V(a, b): the point of the split's own axes (a across the cuts)
    auto V = [&](double fa, double fb) {
        const double fx = y_ ? fb : fa, fy = y_ ? fa : fb;
        return punto_del_bloque(b, x1, y1, fx, fy);
    };
    int nx = 1, ny = 1;
    dibcaset_divisiones(b->piezas, 'X', &nx, &ny);
    // piece (c, r) of the split's axes, as the layout's index
    auto I = [&](int c, int r) { return y_ ? c * ny + r : r * nx + c; };
    for (int i = 0; i < 6; i++) in[i] = i < b->piezas ? 1 : 0;
    switch (b->piezas) {
    case 2:
        if (!(V(.5, 0) && V(.5, 1))) return FALSO;
        if (!(V(0, 0) && V(0, 1))) in[I(0, 0)] = 0;
        if (!(V(1, 0) && V(1, 1))) in[I(1, 0)] = 0;
        return CIERTO;
    case 3: {
        const BOOL l1 = V(1.0 / 3, 0) && V(1.0 / 3, 1), l2 = V(2.0 / 3, 0) && V(2.0 / 3, 1);
        if (!l1 && !l2) return FALSO;
        if (!l1) in[I(0, 0)] = in[I(1, 0)] = 0;
        else if (!(V(0, 0) && V(0, 1))) in[I(0, 0)] = 0;
        if (!l2) in[I(1, 0)] = in[I(2, 0)] = 0;
        else if (!(V(1, 0) && V(1, 1))) in[I(2, 0)] = 0;
        return CIERTO;
    }
    case 6: {
        const BOOL m1 = V(1.0 / 3, .5), m2 = V(2.0 / 3, .5);
        if (!m1 && !m2) return FALSO;
        auto quita = [&](std::initializer_list<std::pair<int, int>> l) {
            for (auto [c, r] : l) in[I(c, r)] = 0;
        };
        if (!m1) quita({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        if (!m2) quita({{1, 0}, {2, 0}, {1, 1}, {2, 1}});
        if (!V(1.0 / 3, 0)) quita({{0, 0}, {1, 0}});
        if (!V(2.0 / 3, 0)) quita({{1, 0}, {2, 0}});
        if (!V(1.0 / 3, 1)) quita({{0, 1}, {1, 1}});
        if (!V(2.0 / 3, 1)) quita({{1, 1}, {2, 1}});
        if (!V(0, .5)) quita({{0, 0}, {0, 1}});
        if (!V(1, .5)) quita({{2, 0}, {2, 1}});
        if (!V(0, 0)) quita({{0, 0}});
        if (!V(1, 0)) quita({{2, 0}});
        if (!V(0, 1)) quita({{0, 1}});
        if (!V(1, 1)) quita({{2, 1}});
        return CIERTO;
    }
    default: return FALSO;
    }
}

// Usable pieces left after the contour test of the layout; stops once the
// count cannot reach `batir` (0: never).
static int prueba_contornos(const bascas_t *b, int32_t celda, double x1, double y1, char orientacion, BYTE *in,
                            int batir)
{
    int nx = 1, ny = 1;
    dibcaset_divisiones(b->piezas, orientacion, &nx, &ny);
    const double ax = b->tamX / nx, ay = b->tamY / ny;
    int usables = 0, quedan = 0;
    for (int i = 0; i < b->piezas; i++) quedan += in[i];
    for (int i = 0; i < b->piezas; i++) {
        if (!in[i]) continue;
        ASERTO_TEXTO(i < b->piezas, "ipieza < bascas->piezas");
        const double px = x1 + (i % nx) * ax, py = y1 + (i / nx) * ay;
        if (pieza_cortada(b, celda, px, py, px + ax, py + ay)) in[i] = 0;
        else usables++;
        quedan--;
        if (batir > 0 && usables + quedan <= batir) {
            for (int k = i + 1; k < b->piezas; k++) in[k] = 0;
            return usables;
        }
    }
    return usables;
}

static int dibcaset_piezas_bloque(const bascas_t *b, int32_t celda, double x1, double y1, char preferida,
                                  estado_t *estado)
{
    estado->orientacion = 'X';
    memset(estado->pieza, 0, sizeof estado->pieza);
    memset(s_puntos, 0, sizeof s_puntos);
    if (b->piezas == 1) {
        const BOOL ok = punto_del_bloque(b, x1, y1, 0, 0) && punto_del_bloque(b, x1, y1, 1, 1) &&
                        punto_del_bloque(b, x1, y1, 0, 1) && punto_del_bloque(b, x1, y1, 1, 0);
        estado->resultado = ok ? 1 : 255;
        estado->pieza[0] = ok ? 1 : 0;
        return 1;
    }
    BYTE inX[6] = {0}, inY[6] = {0};
    BOOL hayX = FALSO, hayY = FALSO;
    if (b->piezas == 4) {
        auto P = [&](double fx, double fy) { return punto_del_bloque(b, x1, y1, fx, fy); };
        if (!P(.5, .5)) {
            estado->resultado = 255;
            return 0;
        }
        for (int i = 0; i < 4; i++) inX[i] = 1;
        if (!P(.5, 0)) inX[0] = inX[1] = 0;
        if (!P(.5, 1)) inX[2] = inX[3] = 0;
        if (!P(0, .5)) inX[0] = inX[2] = 0;
        if (!P(1, .5)) inX[1] = inX[3] = 0;
        if (!P(0, 0)) inX[0] = 0;
        if (!P(1, 0)) inX[1] = 0;
        if (!P(0, 1)) inX[2] = 0;
        if (!P(1, 1)) inX[3] = 0;
        hayX = CIERTO;
    } else if (preferida == 'X') {
        hayX = piezas_de_division(b, x1, y1, 'X', inX);
    } else if (preferida == 'Y') {
        hayY = piezas_de_division(b, x1, y1, 'Y', inY);
    } else {
        hayX = piezas_de_division(b, x1, y1, 'X', inX);
        hayY = piezas_de_division(b, x1, y1, 'Y', inY);
    }
    int nX = hayX ? prueba_contornos(b, celda, x1, y1, 'X', inX, 0) : 0;
    int nY = 0;
    if (hayY && (!hayX || nX < b->piezas)) nY = prueba_contornos(b, celda, x1, y1, 'Y', inY, hayX ? nX : 0);
    const BOOL ganaY = hayY && (!hayX || nY > nX);
    const int n = ganaY ? nY : nX;
    estado->orientacion = ganaY ? 'Y' : 'X';
    memcpy(estado->pieza, ganaY ? inY : inX, sizeof estado->pieza);
    estado->resultado = n == b->piezas ? 1 : n == 0 ? 255 : 0;
    return n;
}

/* ---------------------------------------------------------------- drawing */

static void dibcaset_dibuja_lado(bascas_t *b, double x1, double y1, double x2, double y2, BOOL division)
{
    if (division && !b->divisiones) return;
    if (b->cose != 1.0) {
        dibcaset_gira(x1, y1, b->cose, b->seno, &x1, &y1);
        dibcaset_gira(x2, y2, b->cose, b->seno, &x2, &y2);
    }
    if (!b->enPlano) {
        ASERTO_TEXTO(!b->plumas, "!bascas->plumas");
        if (division) glinea(0xCCCC);
        dp_linea_pantalla(b->salida, x1, y1, x2, y2);
        if (division) glinea(0xFFFF);
        return;
    }
    // the attributes of a kind of line are set when the kind changes
    if (division && b->activo != 2) {
        ASERTO_TEXTO(b->plumas[EL_PIEZAS_CASET], "bascas->plumas[EL_PIEZAS_CASET]");
        fpx_activa_elemento(b->salida, EL_PIEZAS_CASET, EL_PIEZAS_CASET, b->plumas);
        vplan_pon_tipo_linea(b->salida, 2);
        b->activo = 2;
    } else if (!division && b->activo != 1) {
        if (b->activo == 2) vplan_pon_tipo_linea(b->salida, 0);
        fpx_activa_elemento(b->salida, EL_CONTORNO_CASET, EL_CONTORNO_CASET, b->plumas);
        b->activo = 1;
    }
    const double d = b->divEscala;
    vplan_linea(b->salida, x1 / d, y1 / d, x2 / d, y2 / d);
}

// The line type back to 0 after the last division of a sheet.
static void termina_lados(bascas_t *b)
{
    if (b->enPlano && b->activo == 2) vplan_pon_tipo_linea(b->salida, 0);
    b->activo = 0;
}

static void dibcaset_dibuja_bloque(bascas_t *b, double x1, double y1, const estado_t *e)
{
    if (e->resultado == 255) return;
    int nx = 1, ny = 1;
    dibcaset_divisiones(b->piezas, e->orientacion, &nx, &ny);
    const double x2 = x1 + b->tamX, y2 = y1 + b->tamY, ax = b->tamX / nx, ay = b->tamY / ny;
    if (e->resultado == 1) {
        dibcaset_dibuja_lado(b, x1, y1, x2, y1, FALSO);
        dibcaset_dibuja_lado(b, x2, y1, x2, y2, FALSO);
        dibcaset_dibuja_lado(b, x2, y2, x1, y2, FALSO);
        dibcaset_dibuja_lado(b, x1, y2, x1, y1, FALSO);
        for (int i = 1; i < nx; i++) dibcaset_dibuja_lado(b, x1 + i * ax, y1, x1 + i * ax, y2, CIERTO);
        for (int j = 1; j < ny; j++) dibcaset_dibuja_lado(b, x1, y1 + j * ay, x2, y1 + j * ay, CIERTO);
        return;
    }
    auto usable = [&](int c, int r) {
        return c >= 0 && c < nx && r >= 0 && r < ny && e->pieza[r * nx + c] != 0;
    };
    // the sides across x (between columns c-1 and c), then across y
    for (int c = 0; c <= nx; c++)
        for (int r = 0; r < ny; r++) {
            const int n = usable(c - 1, r) + usable(c, r);
            if (n > 0) dibcaset_dibuja_lado(b, x1 + c * ax, y1 + r * ay, x1 + c * ax, y1 + (r + 1) * ay, n == 2);
        }
    for (int r = 0; r <= ny; r++)
        for (int c = 0; c < nx; c++) {
            const int n = usable(c, r - 1) + usable(c, r);
            if (n > 0) dibcaset_dibuja_lado(b, x1 + c * ax, y1 + r * ay, x1 + (c + 1) * ax, y1 + r * ay, n == 2);
        }
}

/* ---------------------------------------------------------------- levels */

static BOOL dibcaset_crea_niveles(niveles_t *niveles, double minimo, double maximo, double dist, double origen,
                                  BOOL hayNervios, double v)
{
    if (hayNervios) {
        ASERTO_TEXTO(maximo >= minimo, "maximo >= minimo");
        double valor0 = minimo - dist;
        const double n = std::ceil((maximo - valor0) / dist - 0.00005) + 2;
        if (!(n <= MAX_CELDAS)) return FALSO;
        niveles->nniveles = (int16_t)std::min(n, 32767.0);
        if (n > 32767.0) return FALSO;
        valor0 = origen + dist * std::round((valor0 - origen) / dist);
        niveles->valor0 = valor0;
    } else {
        niveles->nniveles = 2;
        niveles->valor0 = origen + dist * std::floor((v - origen) / dist + 0.00005);
    }
    niveles->nivel_vta.assign((size_t)niveles->nniveles, nivel_vta_t{});
    for (int16_t i = 0; i < niveles->nniveles; i++) niveles->nivel_vta[(size_t)i].valor = niveles->valor0 + i * dist;
    return CIERTO;
}

static void anyade_tramo(nivel_vta_t *nivel, double desde, double hasta)
{
    const tramo_vta_t t = {desde, hasta};
    if (nivel->tramos_vta.empty() || desde < nivel->tramos_vta.front().desde)
        nivel->tramos_vta.insert(nivel->tramos_vta.begin(), t);
    else
        nivel->tramos_vta.push_back(t);
}

// Adds a rib to the level at valorNivel; FALSO, after its report, when no
// level of the array lies there.
static BOOL nivel_de_nervio(niveles_t *niveles, double dist, double valorNivel, double desde, double hasta)
{
    const double k = std::floor((valorNivel - niveles->valor0) / dist + 0.0005);
    if (!(k >= 0 && k < niveles->nniveles)) {
        ASERTO_TEXTO(FALSO, "ABS(valorNivel - niveles->nivel_vta[inivel].valor) < .0005");
        return FALSO;
    }
    nivel_vta_t *nivel = &niveles->nivel_vta[(size_t)k];
    if (!(std::fabs(valorNivel - nivel->valor) < EPS_NIVEL)) {
        ASERTO_TEXTO(FALSO, "ABS(valorNivel - niveles->nivel_vta[inivel].valor) < .0005");
        return FALSO;
    }
    anyade_tramo(nivel, std::min(desde, hasta), std::max(desde, hasta));
    return CIERTO;
}

static BOOL dibcaset_niveles(bascas_t *b, panyo_t *pa, niveles_t *hor, niveles_t *ver)
{
    lista_t *vts = pa_viguetas(pa);
    BOOL hay = FALSO;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (nodo_lista_t *n = vts != NULL ? l_primero(vts) : NULL; n != NULL; n = l_siguiente(n, vts)) {
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        if (vt_id(vt) != '8' && vt_id(vt) != '9') continue;
        for (const punto_t *p : {vt_punto_origen(vt), vt_punto_extremo(vt)}) {
            double x, y;
            dibcaset_gira(p->x, p->y, b->cose, -b->seno, &x, &y);
            if (!hay) xmin = xmax = x, ymin = ymax = y;
            xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            hay = CIERTO;
        }
    }
    double vx = 0, vy = 0;
    if (!hay) {
        punto_t mn, mx;
        pa_caja(pa, &mn, &mx);
        dibcaset_gira(mn.x, mn.y, b->cose, -b->seno, &vx, &vy);
    }
    const BOOL okH = dibcaset_crea_niveles(hor, ymin, ymax, b->distY, b->origenY, hay, vy);
    const BOOL okV = dibcaset_crea_niveles(ver, xmin, xmax, b->distX, b->origenX, hay, vx);
    if (!okH || !okV || (double)hor->nniveles * ver->nniveles > MAX_CELDAS) {
        ASERTO_TEXTO(FALSO, "nivelesHor->nniveles * nivelesVer->nniveles <= 1000000");
        return FALSO;
    }
    ASERTO_TEXTO(hor->nniveles > 1, "nivelesHor->nniveles > 1");
    ASERTO_TEXTO(ver->nniveles > 1, "nivelesVer->nniveles > 1");
    for (nodo_lista_t *n = vts != NULL ? l_primero(vts) : NULL; n != NULL; n = l_siguiente(n, vts)) {
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        const char id = vt_id(vt);
        if (id != '8' && id != '9') continue;
        double x1, y1, x2, y2;
        dibcaset_gira(vt_punto_origen(vt)->x, vt_punto_origen(vt)->y, b->cose, -b->seno, &x1, &y1);
        dibcaset_gira(vt_punto_extremo(vt)->x, vt_punto_extremo(vt)->y, b->cose, -b->seno, &x2, &y2);
        if (id == '8') {
            if (!(std::fabs(y1 - y2) < EPS_NIVEL)) {
                ASERTO_TEXTO(FALSO, "ABS(y1-y2) < .0005");
                continue;
            }
            nivel_de_nervio(hor, b->distY, y1, x1, x2);
        } else {
            if (!(std::fabs(x1 - x2) < EPS_NIVEL)) {
                ASERTO_TEXTO(FALSO, "ABS(x1-x2) < .0005");
                continue;
            }
            nivel_de_nervio(ver, b->distX, x1, y1, y2);
        }
    }
    return CIERTO;
}

// The stretches along which a rib exists on at least one of two levels.
static std::vector<tramo_vta_t> dibcaset_union_tramos(const std::vector<tramo_vta_t> &a,
                                                      const std::vector<tramo_vta_t> &b)
{
    std::vector<tramo_vta_t> r;
    size_t i = 0, j = 0;
    auto pon = [&](tramo_vta_t t) {
        if (!r.empty() && t.desde < r.back().hasta + EPS_TRAMO) r.back().hasta = std::max(r.back().hasta, t.hasta);
        else r.push_back(t);
    };
    auto aparte = [](const tramo_vta_t &t, const tramo_vta_t &u) {
        return t.desde <= u.desde - EPS_TRAMO || t.desde >= u.hasta + EPS_TRAMO;
    };
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size()) {
            const tramo_vta_t &t = a[i], &u = b[j];
            if (!(aparte(t, u) && aparte(u, t))) {
                pon({std::min(t.desde, u.desde), std::max(t.hasta, u.hasta)});
                i++, j++;
            } else if (t.desde < u.desde) {
                pon(t), i++;
            } else {
                pon(u), j++;
            }
        } else if (i < a.size()) {
            pon(a[i++]);
        } else {
            pon(b[j++]);
        }
    }
    return r;
}

/* ---------------------------------------------------------------- blocks */

static int64_t clave_celda(int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xFFFFFFFF); }

static void celda_de_punto(const bascas_t *b, double x, double y, int64_t *cx, int64_t *cy)
{
    *cx = (int64_t)std::floor((x - b->origenX) / b->distX + EPS_TRAMO);
    *cy = (int64_t)std::floor((y - b->origenY) / b->distY + EPS_TRAMO);
}

// Files every contour edge under the level cells it passes through.
static void indexa_lados(bascas_t *b, const niveles_t *hor, const niveles_t *ver)
{
    b->nceldasX = ver->nniveles - 1, b->nceldasY = hor->nniveles - 1;
    b->valor0Hor = hor->valor0;
    std::vector<std::pair<int32_t, int32_t>> enCeldas, enFilas;   // (cell or row, edge)
    const double m = 1e-6;
    auto col = [&](double x) {
        const double k = std::floor((x - ver->valor0) / b->distX);
        return (int32_t)std::clamp(k, 0.0, (double)b->nceldasX - 1);
    };
    auto fil = [&](double y) {
        const double k = std::floor((y - hor->valor0) / b->distY);
        return (int32_t)std::clamp(k, 0.0, (double)b->nceldasY - 1);
    };
    for (size_t e = 0; e < b->lados.size(); e++) {
        const lado_t &l = b->lados[e];
        // the rows: every edge a point of the row may lie on or cast its ray across
        const double mp = 2 * p_EPS;
        for (int32_t j = fil(std::min(l.y1, l.y2) - mp); j <= fil(std::max(l.y1, l.y2) + mp); j++)
            enFilas.push_back({j, (int32_t)e});
        const int32_t j0 = fil(std::min(l.y1, l.y2) - m), j1 = fil(std::max(l.y1, l.y2) + m);
        for (int32_t j = j0; j <= j1; j++) {
            const double ylo = hor->valor0 + j * b->distY - m, yhi = hor->valor0 + (j + 1) * b->distY + m;
            double xa = l.x1, xb = l.x2;
            if (l.y1 != l.y2) {
                double ta = (ylo - l.y1) / (l.y2 - l.y1), tb = (yhi - l.y1) / (l.y2 - l.y1);
                if (ta > tb) std::swap(ta, tb);
                ta = std::max(ta, 0.0), tb = std::min(tb, 1.0);
                if (ta > tb) continue;
                xa = l.x1 + ta * (l.x2 - l.x1), xb = l.x1 + tb * (l.x2 - l.x1);
            }
            const int32_t k0 = col(std::min(xa, xb) - m), k1 = col(std::max(xa, xb) + m);
            for (int32_t k = k0; k <= k1; k++) enCeldas.push_back({j * b->nceldasX + k, (int32_t)e});
        }
    }
    // counted, then placed, in the order of the edges
    auto agrupa = [](const std::vector<std::pair<int32_t, int32_t>> &pares, size_t n, std::vector<int32_t> &inicio,
                     std::vector<int32_t> &lados) {
        inicio.assign(n + 1, 0);
        for (const auto &p : pares) inicio[(size_t)p.first + 1]++;
        for (size_t i = 0; i < n; i++) inicio[i + 1] += inicio[i];
        lados.assign(pares.size(), 0);
        std::vector<int32_t> siguiente(inicio.begin(), inicio.end() - 1);
        for (const auto &p : pares) lados[(size_t)siguiente[(size_t)p.first]++] = p.second;
    };
    agrupa(enCeldas, (size_t)b->nceldasX * (size_t)b->nceldasY, b->celdaInicio, b->celdaLados);
    agrupa(enFilas, (size_t)b->nceldasY, b->filaInicio, b->filaLados);
}

// Whether the x range lies inside one rib interval of the level.
static BOOL en_un_tramo(const nivel_vta_t &n, double a, double c)
{
    for (const tramo_vta_t &t : n.tramos_vta)
        if (t.desde - EPS_TRAMO < a && a < t.hasta + EPS_TRAMO && t.desde - EPS_TRAMO < c && c < t.hasta + EPS_TRAMO)
            return CIERTO;
    return FALSO;
}

static BOOL dibcaset_bloque_completo(const bascas_t *b, const niveles_t *hor, const niveles_t *ver, int k, int j,
                                     double x1, double y1, double x2, double y2)
{
    if (!en_un_tramo(hor->nivel_vta[(size_t)j], x1, x2) || !en_un_tramo(hor->nivel_vta[(size_t)j + 1], x1, x2))
        return FALSO;
    if (!en_un_tramo(ver->nivel_vta[(size_t)k], y1, y2) || !en_un_tramo(ver->nivel_vta[(size_t)k + 1], y1, y2))
        return FALSO;
    if (b->nhuecos == 0) return CIERTO;
    int64_t cx, cy;
    celda_de_punto(b, x1, y1, &cx, &cy);
    if (s_con_indice) return b->celdasHuecos.count(clave_celda(cx, cy)) == 0;
    for (int16_t h : b->huecos) {
        int64_t hx, hy;
        const punto_t &p = b->recintos[(size_t)h][0];
        celda_de_punto(b, p.x, p.y, &hx, &hy);
        if (hx == cx && hy == cy) return FALSO;
    }
    return CIERTO;
}

typedef struct contadores_t {
    BOOL dibujar;
    BOOL recuperable;
    int32_t *perdido, *completos, *parciales;
} contadores_t;

static void bloque(bascas_t *b, const niveles_t *hor, const niveles_t *ver, int k, int j,
                   const contadores_t *c)
{
    const double x1 = ver->nivel_vta[(size_t)k].valor + b->anchoX / 2, x2 = ver->nivel_vta[(size_t)k + 1].valor - b->anchoX / 2;
    const double y1 = hor->nivel_vta[(size_t)j].valor + b->anchoY / 2, y2 = hor->nivel_vta[(size_t)j + 1].valor - b->anchoY / 2;
    estado_t e = {};
    int n;
    if (dibcaset_bloque_completo(b, hor, ver, k, j, x1, y1, x2, y2)) {
        e.orientacion = 'X', e.resultado = 1;
        for (int i = 0; i < b->piezas; i++) e.pieza[i] = 1;
        n = b->piezas;
    } else {
        const char preferida = b->distX != b->distY ? 'X' : '\0';
        n = dibcaset_piezas_bloque(b, (int32_t)((size_t)j * b->nceldasX + k), x1, y1, preferida, &e);
    }
    if (c->dibujar) {
        dibcaset_dibuja_bloque(b, x1, y1, &e);
    } else if (!c->recuperable) {
        *c->perdido += n;
    } else if (e.resultado == 1) {
        *c->completos += 1;
    } else {
        *c->parciales += n;
    }
}

// One pass: the strips between neighbouring levels of `a`, cells along the
// levels of `o`; with `solo_uno` an interval gives a block only when it
// spans one cell.
static void pasada(bascas_t *b, const niveles_t *hor, const niveles_t *ver, BOOL vertical,
                   std::vector<BYTE> &tomadas, const contadores_t *c)
{
    const niveles_t *a = vertical ? ver : hor, *o = vertical ? hor : ver;
    const double dist = vertical ? b->distY : b->distX;
    for (int16_t j = 0; j + 1 < a->nniveles; j++) {
        const std::vector<tramo_vta_t> u =
            dibcaset_union_tramos(a->nivel_vta[(size_t)j].tramos_vta, a->nivel_vta[(size_t)j + 1].tramos_vta);
        int anterior = -2;
        for (size_t i = 0; i < u.size(); i++) {
            ASERTO_TEXTO(u[i].desde >= o->nivel_vta[0].valor - EPS_TRAMO, "tramos_vta[i].desde >= nmin");
            int desde = (int)std::floor((u[i].desde - o->valor0) / dist + 0.00005);
            ASERTO_TEXTO(desde >= -1, "inivelDesde >= -1");
            ASERTO_TEXTO(desde < o->nniveles, "inivelDesde < nivelesHor.nniveles");
            if (i > 0 && desde < anterior) desde = anterior;
            int hasta = (int)std::floor((u[i].hasta - o->valor0) / dist + 0.00005) + 1;
            if (hasta == o->nniveles) hasta--;
            ASERTO_TEXTO(hasta <= o->nniveles, "inivelHasta <= nivelesVer.nniveles");
            ASERTO_TEXTO(hasta > 0, "inivelHasta > 0");
            anterior = hasta;
            // the cells of the array only
            const int d = std::max(desde, 0), h = std::min(hasta, (int)o->nniveles - 1);
            if (vertical && !(hasta == desde + 1)) continue;
            for (int k = d; k < h; k++) {
                const int cx = vertical ? j : k, cy = vertical ? k : j;
                BYTE &t = tomadas[(size_t)cy * b->nceldasX + cx];
                if (t) continue;
                t = 1;
                bloque(b, hor, ver, cx, cy, c);
            }
        }
    }
}

/* ---------------------------------------------------------------- the grid angle */

static double dibcaset_angulo(panyo_t *pa)
{
    double ap = pa_angulo(pa);
    lista_t *vts = pa_viguetas(pa);
    for (nodo_lista_t *n = vts != NULL ? l_primero(vts) : NULL; n != NULL; n = l_siguiente(n, vts)) {
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        const char id = vt_id(vt);
        if (id != '8' && id != '9') continue;
        const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
        if (o->x == e->x && o->y == e->y) continue;
        double ar = std::atan2(e->y - o->y, e->x - o->x) - (id == '9' ? M_PI / 2 : 0.0);
        while (ar < 0) ar += 2 * M_PI;
        while (ar >= 2 * M_PI) ar -= 2 * M_PI;
        if (std::fabs(ar - ap) >= ungrado && ap > M_PI) ap -= M_PI;
        ASERTO_TEXTO(std::fabs(ar - ap) < ungrado, "ABS(ang-angPa) < ungrado");
        return std::fabs(ar - ap) < 0.01 * ungrado ? ap : ar;
    }
    return ap;
}

/* ---------------------------------------------------------------- the worker */

// The dome definition of a waffle panel; NULL, reported, when it is in
// neither the job nor the library.
static caseton_t *lee_caseton(panyo_t *pa)
{
    const char *nombre = pa_nombre_forjado(pa);
    char *ruta = cas_ruta_fichero(nombre, FALSO), *biblio = cas_ruta_fichero(nombre, CIERTO);
    const BOOL hay = vdir_existe_fichero(ruta) || vdir_existe_fichero(biblio);
    cad_libera(ruta);
    cad_libera(biblio);
    if (!hay) {
        ASERTO_TEXTO(FALSO, "cas_lee_fichero(pa_nombre_forjado(pa))");
        return NULL;
    }
    return cas_lee_fichero(nombre, NULL, FALSO);
}

void dibcaset_casetones(vplan_salida_t *salida, panyo_t *panyo, const BYTE *plumas, BOOL dibujar, int32_t *perdido,
                        int32_t *completos, int32_t *parciales, int32_t divEscala, planta_uni_t *planta)
{
    if (panyo == NULL || !pa_reticular(panyo)) return;
    if (!dibujar) {
        ASERTO_TEXTO(!plumas && perdido && completos && parciales,
                     "!plumas && bloques_reticular_perdido && bloques_completos_reticular_recuperable && "
                     "bloques_parciales_reticular_recuperable");
        if (perdido == NULL || completos == NULL || parciales == NULL) return;
        plumas = NULL;
    }
    bascas_t b = {};
    b.salida = salida;
    b.plumas = plumas;
    b.enPlano = plumas != NULL ? 1 : 0;
    b.divEscala = (uint16_t)std::clamp(divEscala, (int32_t)1, (int32_t)UINT16_MAX);
    if (!dibujar) ASERTO_TEXTO(b.divEscala == 1, "bascas.divEscala == 1");
    b.divisiones = !b.enPlano || plumas[EL_PIEZAS_CASET] != 0;

    // spacings, rib widths and pieces
    uint8_t codigo = 0;
    pa_reticula(panyo, &b.distX, &b.distY);
    pa_nervios(panyo, &b.anchoX, &b.anchoY, &codigo);
    if (!(b.distX > 0 && b.distY > 0 && b.anchoX > 0 && b.anchoY > 0 && b.anchoX < b.distX && b.anchoY < b.distY)) {
        ASERTO_TEXTO(FALSO, "anchoX > 0 && anchoX < distX && anchoY > 0 && anchoY < distY");
        return;
    }
    b.tamX = b.distX - b.anchoX, b.tamY = b.distY - b.anchoY;
    b.piezas = (int8_t)codigo;
    if (codigo != 1 && codigo != 2 && codigo != 3 && codigo != 4 && codigo != 6) {
        ERROR_INTERNO();
        b.piezas = 1;
    }
    contadores_t c = {dibujar, FALSO, perdido, completos, parciales};
    if (!dibujar) {
        char casForjado = 0;
        const std::string nombre = pa_nombre_forjado(panyo);
        if (s_tipos_casetones != NULL)
            for (const auto &t : *s_tipos_casetones)
                if (t.first == nombre) casForjado = t.second;
        if (casForjado == 0) {
            caseton_t *cas = lee_caseton(panyo);
            if (cas == NULL) return;
            casForjado = cas_tipo(cas);
            cas_libera(cas);
            if (s_tipos_casetones != NULL) s_tipos_casetones->push_back({nombre, casForjado});
        }
        ASERTO_TEXTO(casForjado == 'P' || casForjado == 'R', "casForjado == 'P' || casForjado == 'R'");
        c.recuperable = casForjado == 'R';
    }

    // the grid angle and the local reference point
    const double angulo = dibcaset_angulo(panyo);
    b.cose = std::cos(angulo), b.seno = std::sin(angulo);
    dibcaset_gira(pa_punto(panyo)->x, pa_punto(panyo)->y, b.cose, -b.seno, &b.origenX, &b.origenY);

    // the contours from the beam pieces, on the panel for the call
    lista_t **propios = pa_rec_panyo(panyo);
    const uint16_t nPropios = pa_num_recs(panyo);
    uint16_t nNuevos = 0;
    const BOOL conmutar = !rpa_entrando_abacos();
    if (conmutar) rpa_entrando_bordes_abaco(CIERTO);
    lista_t **nuevos = pa_num_trozos_viga(panyo) > 0 ? pa_obtiene_recs(&nNuevos, panyo, 0, planta) : NULL;
    if (conmutar) rpa_entrando_bordes_abaco(FALSO);
    if (nuevos != NULL && nNuevos > 0 && nuevos[0] != NULL && l_longitud(nuevos[0]) > 2) {
        pa_asigna_recs(nuevos, nNuevos, panyo, FALSO);
    } else {
        pa_libera_array_recs(nuevos, nNuevos);
        nuevos = NULL;
    }

    for (uint16_t i = 0; i < pa_num_trozos_viga(panyo); i++) {
        trozo_viga_t *t = pa_trozos_viga(panyo)[i];
        if (t == NULL || t->viga == NULL || vi_tipo(t->viga) != BABACO || t->apOrg == NULL || t->apExt == NULL)
            continue;
        const punto_t *o = ap_punto(t->apOrg), *e = ap_punto(t->apExt);
        b.segmentos28.push_back({o->x, o->y, e->x, e->y, 0});
    }
    b.nvigas28 = (int16_t)b.segmentos28.size();

    lista_t **recs = pa_rec_panyo(panyo);
    const uint16_t nrecs = pa_num_recs(panyo);
    for (uint16_t i = 0; i < nrecs; i++) {
        lista_t *r = recs[i];
        const BOOL largo = r != NULL && l_longitud(r) > 2;
        ASERTO_TEXTO(largo, "l_longitud(recs[i]) > 2");
        if (!largo) {
            if (i == 0) break;
            continue;
        }
        std::vector<punto_t> v;
        for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
            const punto_t *p = (const punto_t *)l_dato(n);
            punto_t q;
            dibcaset_gira(p->x, p->y, b.cose, -b.seno, &q.x, &q.y);
            v.push_back(q);
        }
        b.recintos.push_back(v);
    }
    b.nrecintos = (int16_t)b.recintos.size();
    ASERTO_TEXTO(b.nrecintos > 0, "bascas->nrecintos > 0");

    niveles_t hor = {}, ver = {};
    if (b.nrecintos > 0 && dibcaset_niveles(&b, panyo, &hor, &ver)) {
        // holes inside one cell
        for (int16_t i = 1; i < b.nrecintos; i++) {
            const std::vector<punto_t> &h = b.recintos[(size_t)i];
            int64_t cx, cy;
            celda_de_punto(&b, h[0].x, h[0].y, &cx, &cy);
            BOOL una = CIERTO;
            for (const punto_t &p : h) {
                int64_t px, py;
                celda_de_punto(&b, p.x, p.y, &px, &py);
                if (px != cx || py != cy) una = FALSO;
            }
            if (una) {
                b.huecos.push_back(i);
                b.celdasHuecos.insert(clave_celda(cx, cy));
            }
        }
        b.nhuecos = (int16_t)b.huecos.size();
        for (size_t k = 0; k < b.recintos.size(); k++) {
            const std::vector<punto_t> &r = b.recintos[k];
            for (size_t i = 0; i < r.size(); i++) {
                const punto_t &p = r[i], &q = r[(i + 1) % r.size()];
                b.lados.push_back({p.x, p.y, q.x, q.y, (int16_t)k});
            }
        }
        indexa_lados(&b, &hor, &ver);

        if (dibujar && !b.enPlano) {
            gguardar();
            gcolor(6);
            ggrosor(0);
            d_ClipPantalla();
        }
        std::vector<BYTE> tomadas((size_t)b.nceldasX * (size_t)b.nceldasY, 0);
        pasada(&b, &hor, &ver, FALSO, tomadas, &c);
        pasada(&b, &hor, &ver, CIERTO, tomadas, &c);
        termina_lados(&b);
        if (dibujar && !b.enPlano) greponer();
    }

    // the panel's own contours back
    if (nuevos != NULL) {
        pa_asigna_recs(propios, nPropios, panyo, FALSO);
        pa_libera_array_recs(nuevos, nNuevos);
    }
}

void dibcaset_dibuja_casetones(vplan_salida_t *salida, panyo_t *panyo, const BYTE *plumas, int32_t divEscala,
                               planta_uni_t *planta)
{
    dibcaset_casetones(salida, panyo, plumas, CIERTO, NULL, NULL, NULL, divEscala, planta);
}

void dibcaset_cuenta_bloques(vplan_salida_t *salida, lista_t *panyos, int32_t *perdido, int32_t *completos,
                             int32_t *parciales, planta_uni_t *planta)
{
    ASERTO_TEXTO(panyos, "panyos");
    if (perdido != NULL) *perdido = 0;
    if (completos != NULL) *completos = 0;
    if (parciales != NULL) *parciales = 0;
    if (panyos == NULL) return;
    std::vector<std::pair<std::string, char>> tipos;
    s_tipos_casetones = &tipos;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
        dibcaset_casetones(salida, (panyo_t *)l_dato(n), NULL, FALSO, perdido, completos, parciales, 1, planta);
    s_tipos_casetones = NULL;
}

void dibcaset_dibuja_casetones_lista(vplan_salida_t *salida, lista_t *panyos, planta_uni_t *planta)
{
    if (panyos == NULL) return;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
        dibcaset_dibuja_casetones(salida, (panyo_t *)l_dato(n), NULL, 1, planta);
}

/* ---------------------------------------------------------------- the floor drawing's slots */

void dibcaset_registra(void)
{
    dp_capas_t c = *dp_capas();
    c.casetones = dibcaset_dibuja_casetones;
    dp_registra_capas(&c);
    pu_etiquetas_t et = *pu_etiquetas();
    et.casetones = dibcaset_dibuja_casetones;
    pu_registra_etiquetas(&et);
}
