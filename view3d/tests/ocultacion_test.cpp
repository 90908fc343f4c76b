// Hidden-surface removal of polygon groups: the visible surfaces checked
// pixel by pixel against a z-buffer of the same faces in every view kind,
// the hiding's own cases, the drawing callbacks and the dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "ocultar.h"
#include "polig_c.h"
#include "prueba_informes.h"
#include "velkmath.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"
#include "sup_proy.h"
#include "calcpoli.h"
#include "prueba_unidad.h"

namespace {

class Ocultacion : public PruebaRegistro {};

struct P3 {
    double x, y, z;
};
typedef std::vector<P3> Cara;   // one plane face without holes

// The groups of a set of faces (each face one group of one polygon).
array_t *grupos(const std::vector<std::vector<Cara>> &caras)
{
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    for (const auto &g : caras) {
        array_t *grupo = arr_Crear(0, elem_PUNTERO, 0);
        for (const Cara &c : g) {
            array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
            for (const P3 &q : c) arr_AnyadirPunto3D(p, q.x, q.y, q.z);
            arr_AnyadirPuntero(grupo, p);
        }
        arr_AnyadirPuntero(e, grupo);
    }
    return e;
}

void libera_grupos(array_t *e)
{
    ocu_libera_resultado(e);
    arr_Destruir(e);
}

// The six faces of a box, each a group.
void caja(std::vector<std::vector<Cara>> *caras, double x0, double y0, double z0, double x1, double y1, double z1)
{
    caras->push_back({{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}});
    caras->push_back({{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}});
    caras->push_back({{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}});
    caras->push_back({{{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}});
    caras->push_back({{{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}});
    caras->push_back({{{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}});
}

// ---------------------------------------------------------------- z-buffer
// The screen axes of a view kind as rows: (u, v) = (r1 . p, r2 . p).  The
// viewer looks along -(r1 x r2): the greater p . (r1 x r2), the nearer.
struct Vista {
    double r1[3], r2[3], w[3];
    explicit Vista(int16_t tipo)
    {
        const double e[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int k = 0; k < 3; k++) mt_proyeccion_3D_a_2D(tipo, e[k][0], e[k][1], e[k][2], &r1[k], &r2[k]);
        w[0] = r1[1] * r2[2] - r1[2] * r2[1];
        w[1] = r1[2] * r2[0] - r1[0] * r2[2];
        w[2] = r1[0] * r2[1] - r1[1] * r2[0];
    }
    void proyecta(const P3 &p, double *u, double *v) const
    {
        *u = r1[0] * p.x + r1[1] * p.y + r1[2] * p.z;
        *v = r2[0] * p.x + r2[1] * p.y + r2[2] * p.z;
    }
};

struct Plano {
    double n[3], d;   // n . p + d = 0
};

Plano plano_de(const Cara &c)   // Newell's normal
{
    Plano pl = {{0, 0, 0}, 0};
    for (size_t i = 0; i < c.size(); i++) {
        const P3 &a = c[i], &b = c[(i + 1) % c.size()];
        pl.n[0] += (a.y - b.y) * (a.z + b.z);
        pl.n[1] += (a.z - b.z) * (a.x + b.x);
        pl.n[2] += (a.x - b.x) * (a.y + b.y);
    }
    const double l = std::sqrt(pl.n[0] * pl.n[0] + pl.n[1] * pl.n[1] + pl.n[2] * pl.n[2]);
    for (double &k : pl.n) k /= l;
    pl.d = -(pl.n[0] * c[0].x + pl.n[1] * c[0].y + pl.n[2] * c[0].z);
    return pl;
}

// Depth at screen point (u, v) of a plane: the point p with r1.p = u,
// r2.p = v, n.p = -d (Cramer), measured along w.
bool profundidad(const Vista &vi, const Plano &pl, double u, double v, double *prof)
{
    const double m[3][3] = {{vi.r1[0], vi.r1[1], vi.r1[2]}, {vi.r2[0], vi.r2[1], vi.r2[2]}, {pl.n[0], pl.n[1], pl.n[2]}};
    const double b[3] = {u, v, -pl.d};
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double D = det(m);
    if (std::fabs(D) < 1e-12) return false;
    double p[3];
    for (int k = 0; k < 3; k++) {
        double mk[3][3];
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) mk[i][j] = j == k ? b[i] : m[i][j];
        p[k] = det(mk) / D;
    }
    *prof = p[0] * vi.w[0] + p[1] * vi.w[1] + p[2] * vi.w[2];
    return true;
}

typedef std::vector<std::pair<double, double>> Anillo2;

struct Rejilla {
    int n;
    double u0, v0, paso;
    std::vector<int> cara;     // nearest face (its coplanar class), -1 none
    std::vector<int> cuenta;   // visible polygons covering the pixel
    std::vector<char> borde;   // within a pixel of an edge
    Rejilla(int lado, double a0, double b0, double a1, double b1) : n(lado)
    {
        paso = std::max(a1 - a0, b1 - b0) / (n - 4);
        u0 = a0 - 2 * paso;
        v0 = b0 - 2 * paso;
        cara.assign(n * n, -1);
        cuenta.assign(n * n, 0);
        borde.assign(n * n, 0);
    }
    double u(int i) const { return u0 + (i + 0.5) * paso; }
    double v(int j) const { return v0 + (j + 0.5) * paso; }
    // Calls f(i, j) for every pixel centre inside the rings (even-odd).
    template <class F> void rellena(const std::vector<Anillo2> &anillos, F f) const
    {
        for (int j = 0; j < n; j++) {
            const double y = v(j);
            std::vector<double> xs;
            for (const Anillo2 &r : anillos)
                for (size_t k = 0; k < r.size(); k++) {
                    const auto &a = r[k], &b = r[(k + 1) % r.size()];
                    if ((a.second > y) != (b.second > y))
                        xs.push_back(a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second));
                }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                const int i0 = std::max(0, (int)std::ceil((xs[k] - u0) / paso - 0.5));
                const int i1 = std::min(n - 1, (int)std::floor((xs[k + 1] - u0) / paso - 0.5));
                for (int i = i0; i <= i1; i++) f(i, j);
            }
        }
    }
    void marca_bordes(const std::vector<Anillo2> &anillos)
    {
        for (const Anillo2 &r : anillos)
            for (size_t k = 0; k < r.size(); k++) {
                const auto &a = r[k], &b = r[(k + 1) % r.size()];
                const double l = std::hypot(b.first - a.first, b.second - a.second) / paso;
                const int pasos = (int)std::ceil(l * 2) + 1;
                for (int s = 0; s <= pasos; s++) {
                    const double t = (double)s / pasos;
                    const int i = (int)std::floor((a.first + t * (b.first - a.first) - u0) / paso);
                    const int j = (int)std::floor((a.second + t * (b.second - a.second) - v0) / paso);
                    for (int di = -1; di <= 1; di++)
                        for (int dj = -1; dj <= 1; dj++)
                            if (i + di >= 0 && i + di < n && j + dj >= 0 && j + dj < n) borde[(j + dj) * n + i + di] = 1;
                }
            }
    }
};

struct Comparacion {
    double acuerdo;   // share of the pixels off the edges that agree
    int dobles;       // pixels covered twice by the visible polygons
};

// Runs the removal (3D form, so that each visible surface can be told to its
// face by the plane its points lie on) and compares it with the z-buffer.
Comparacion compara(const std::vector<std::vector<Cara>> &caras, int16_t tipo, int lado = 512)
{
    const Vista vi(tipo);
    std::vector<Plano> planos;
    std::vector<int> clase;   // the first face with the same plane
    for (size_t f = 0; f < caras.size(); f++) {
        planos.push_back(plano_de(caras[f][0]));
        int c = (int)f;
        for (size_t g = 0; g < f; g++) {
            const Plano &a = planos[g], &b = planos[f];
            const double s = a.n[0] * b.n[0] + a.n[1] * b.n[1] + a.n[2] * b.n[2];
            if (std::fabs(std::fabs(s) - 1) < 1e-9 && std::fabs(a.d - (s > 0 ? b.d : -b.d)) < 1e-9) {
                c = clase[g];
                break;
            }
        }
        clase.push_back(c);
    }
    double a0 = 1e300, b0 = 1e300, a1 = -1e300, b1 = -1e300;
    std::vector<std::vector<Anillo2>> proy(caras.size());
    for (size_t f = 0; f < caras.size(); f++) {
        for (const Cara &c : caras[f]) {
            Anillo2 r;
            for (const P3 &p : c) {
                double u, v;
                vi.proyecta(p, &u, &v);
                r.push_back({u, v});
                a0 = std::min(a0, u);
                b0 = std::min(b0, v);
                a1 = std::max(a1, u);
                b1 = std::max(b1, v);
            }
            proy[f].push_back(r);
        }
    }
    Rejilla rj(lado, a0, b0, a1, b1);
    std::vector<double> zbuf(lado * lado, -1e300);
    for (size_t f = 0; f < caras.size(); f++) {
        if (std::fabs(planos[f].n[0] * vi.w[0] + planos[f].n[1] * vi.w[1] + planos[f].n[2] * vi.w[2]) < 1e-9)
            continue;   // edge on
        rj.marca_bordes(proy[f]);
        rj.rellena(proy[f], [&](int i, int j) {
            double d;
            if (!profundidad(vi, planos[f], rj.u(i), rj.v(j), &d)) return;
            if (d > zbuf[j * lado + i] + 1e-9) {
                zbuf[j * lado + i] = d;
                rj.cara[j * lado + i] = clase[f];
            }
        });
    }
    array_t *e = grupos(caras);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(ocu_oculta_poligonos(e, res, tipo, 0), CIERTO);
    std::vector<int> vista(lado * lado, -1);
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *sup = (const array_t *)arr_GetPuntero(res, s);
        std::vector<Anillo2> anillos;
        int c = -1;
        std::vector<P3> contorno;
        for (uint32_t k = 0; k < arr_GetNumElementos(sup); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(sup, k);
            Anillo2 r;
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                P3 q;
                arr_GetPunto3D(p, m, &q.x, &q.y, &q.z);
                if (k == 0) contorno.push_back(q);
                double u, v;
                vi.proyecta(q, &u, &v);
                r.push_back({u, v});
            }
            anillos.push_back(r);
        }
        // The face whose plane holds every point of the contour.
        for (size_t f = 0; f < planos.size() && c < 0; f++) {
            double dist = 0.0;
            for (const P3 &q : contorno)
                dist = std::max(dist, std::fabs(planos[f].n[0] * q.x + planos[f].n[1] * q.y + planos[f].n[2] * q.z +
                                                planos[f].d));
            if (dist < 1e-6) c = clase[f];
        }
        EXPECT_GE(c, 0) << "surface " << s << " lies on no input face";
        rj.marca_bordes(anillos);
        rj.rellena(anillos, [&](int i, int j) {
            rj.cuenta[j * lado + i]++;
            vista[j * lado + i] = c;
        });
    }
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
    long total = 0, bien = 0;
    int dobles = 0;
    for (int k = 0; k < lado * lado; k++) {
        if (rj.borde[k]) continue;
        total++;
        if (rj.cuenta[k] > 1) dobles++;
        if (rj.cuenta[k] <= 1 && vista[k] == rj.cara[k]) bien++;
    }
    return {total > 0 ? (double)bien / (double)total : 0.0, dobles};
}


void cajas_aleatorias(std::vector<std::vector<Cara>> *caras, int n, unsigned semilla)
{
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> pos(0.0, 10.0), lado(0.5, 2.5);
    for (int k = 0; k < n; k++) {
        const double x = pos(g), y = pos(g), z = pos(g);
        caja(caras, x, y, z, x + lado(g), y + lado(g), z + lado(g));
    }
}

// An L-section extruded along y: its faces hide one another.
void ele(std::vector<std::vector<Cara>> *caras)
{
    const double pl[6][2] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    const double y0 = 0, y1 = 4;
    Cara a, b;
    for (int k = 0; k < 6; k++) {
        a.push_back({pl[k][0], y0, pl[k][1]});
        b.push_back({pl[k][0], y1, pl[k][1]});
    }
    caras->push_back({a});
    caras->push_back({b});
    for (int k = 0; k < 6; k++) {
        const int m = (k + 1) % 6;
        caras->push_back({{{pl[k][0], y0, pl[k][1]}, {pl[m][0], y0, pl[m][1]}, {pl[m][0], y1, pl[m][1]},
                           {pl[k][0], y1, pl[k][1]}}});
    }
}

// A prism: the plane face tapa, the same face moved by d, and the sides
// between them, each face a group.
void prisma(std::vector<std::vector<Cara>> *caras, const Cara &tapa, const P3 &d)
{
    Cara otra;
    for (const P3 &q : tapa) otra.push_back({q.x + d.x, q.y + d.y, q.z + d.z});
    caras->push_back({tapa});
    caras->push_back({otra});
    const size_t n = tapa.size();
    for (size_t k = 0; k < n; k++) {
        const size_t m = (k + 1) % n;
        caras->push_back({{tapa[k], tapa[m], otra[m], otra[k]}});
    }
}

// A column's base plate as the plate drawings model it: a plate of
// 500 x 500 x 25, an H stub 400 high (two flanges and a web), a stiffener
// off each flange's outer face at either end of it, tapering from 250 at
// the flange to 80 at the plate's edge, and an edge stiffener along one
// side of the plate.  In millimetres, so that the slivers where faces
// meet along their edges are far larger than the pieces the hiding drops
// (AREA_MINIMA, in the model's own units).
void placa_base(std::vector<std::vector<Cara>> *caras)
{
    const double e = 25.0, alto = e + 400.0;
    caja(caras, -250, -250, 0, 250, 250, e);          // plate
    caja(caras, -100, -100, e, 100, -85, alto);       // flange
    caja(caras, -100, 85, e, 100, 100, alto);         // flange
    caja(caras, -4.5, -85, e, 4.5, 85, alto);         // web
    for (double x : {-95.0, 85.0})
        for (double lado : {-1.0, 1.0}) {
            const double y0 = lado * 100.0, y1 = lado * 250.0;   // from the flange to the edge
            prisma(caras, {{x, y0, e}, {x, y1, e}, {x, y1, e + 80}, {x, y0, e + 250}}, {10.0, 0.0, 0.0});
        }
    caja(caras, 230, -250, e, 250, 250, e + 60);      // edge stiffener
}

TEST_F(Ocultacion, VisiblesComoElZBufferEnCadaTipoDeVista)
{
    struct Escena {
        const char *nombre;
        std::vector<std::vector<Cara>> caras;
    };
    std::vector<Escena> escenas(7);
    escenas[0].nombre = "cubo delante de cubo";
    caja(&escenas[0].caras, 0, 0, 0, 2, 2, 2);
    caja(&escenas[0].caras, 1, -3, 1, 3, -1, 3);
    escenas[1].nombre = "cubos que se penetran";
    caja(&escenas[1].caras, 0, 0, 0, 2, 2, 2);
    caja(&escenas[1].caras, 1, 1, 1, 3, 3, 3);
    escenas[2].nombre = "cubos que se tocan";
    caja(&escenas[2].caras, 0, 0, 0, 1, 1, 1);
    caja(&escenas[2].caras, 1, 0, 0, 2, 1, 1);
    escenas[3].nombre = "treinta cajas";
    cajas_aleatorias(&escenas[3].caras, 30, 7);
    escenas[4].nombre = "ele extruida";
    ele(&escenas[4].caras);
    escenas[5].nombre = "lejos del origen";
    caja(&escenas[5].caras, 450000, 4500000, 0, 450002, 4500002, 2);
    caja(&escenas[5].caras, 450001, 4499997, 1, 450003, 4499999, 3);
    escenas[6].nombre = "placa de anclaje";
    placa_base(&escenas[6].caras);
    for (const Escena &e : escenas) {
        for (int16_t tipo = 0; tipo <= 5; tipo++) {
            SCOPED_TRACE(std::string(e.nombre) + ", vista " + std::to_string(tipo));
            const Comparacion c = compara(e.caras, tipo, e.caras.size() > 60 ? 384 : 512);
            EXPECT_EQ(c.dobles, 0);
            EXPECT_GE(c.acuerdo, 0.999);
        }
    }
}

// ---------------------------------------------------------------- hiding

// A box as a projected volume (an extrusion of its plan square).
VolProy caja_proy(double x0, double y0, double z0, double x1, double y1, double z1, int16_t tipo)
{
    array_t *base = arr_Crear(0, elem_PUNTO3D, 0);
    const double zm = 0.5 * (z0 + z1);
    arr_AnyadirPunto3D(base, x0, y0, zm);
    arr_AnyadirPunto3D(base, x1, y0, zm);
    arr_AnyadirPunto3D(base, x1, y1, zm);
    arr_AnyadirPunto3D(base, x0, y1, zm);
    Volumen v;
    EXPECT_EQ(v.extrusion(base, z1 - z0), CIERTO);
    arr_Destruir(base);
    return VolProy(v, Vista3D(), tipo);
}

double area_sup(const SupProy &s)
{
    double a = 0.0;
    for (uint32_t k = 0; k < s.num_poligonos(); k++) a += polig_calcula_area((const array_t *)arr_GetPuntero(s.poligonos_de(), k));
    return a;
}

double area_vol(const VolProy &v)
{
    double a = 0.0;
    for (uint32_t i = 0; i < v.num_superficies(); i++) a += area_sup(v.superficie(i));
    return a;
}

array_t *poligonos(const std::vector<cpl_anillo_t> &r) { return cpl_crea_poligonos(r); }
cpl_anillo_t rect2(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
cpl_anillo_t rect2h(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

SupProy sup(const std::vector<cpl_anillo_t> &r, const plano3d_t &pl)
{
    array_t *p = poligonos(r);
    SupProy s(p, pl);
    arr_DestruirPunteros(p, [](void *q) { arr_Destruir((array_t *)q); });
    return s;
}

TEST_F(Ocultacion, LoQueLaSuperficieGuardaCambiaConSusAnillosYSuPlano)
{
    plano3d_t pl{};
    pl.c = 1.0;
    SupProy s = sup({rect2(0, 0, 2, 2)}, pl);
    EXPECT_EQ(s.es_convexa(), 1);
    EXPECT_EQ(s.es_apta(), 1);
    // an L: sound, not convex
    s.pon_region(cpl_region_t{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}});
    EXPECT_EQ(s.es_convexa(), 0);
    EXPECT_EQ(s.es_apta(), 1);
    // a contour of no area: neither
    s.pon_region(cpl_region_t{rect2(0, 0, 1, 0)});
    EXPECT_EQ(s.es_convexa(), 0);
    EXPECT_EQ(s.es_apta(), 0);
    array_t *p = poligonos({rect2(0, 0, 1, 1), rect2h(0.25, 0.25, 0.75, 0.75)});
    s.pon_poligonos(p);   // taken over
    EXPECT_EQ(s.es_convexa(), 0);   // a hole
    EXPECT_EQ(s.es_apta(), 1);
    // The normalised plane follows the plane: 3z - 6 = 0 is z - 2 = 0.
    EXPECT_DOUBLE_EQ(s.plano_normalizado().c, 1.0);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().d, 0.0);
    plano3d_t otro{};
    otro.c = 3.0;
    otro.d = -6.0;
    s = sup({rect2(0, 0, 1, 1)}, otro);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().c, 1.0);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().d, -2.0);
    EXPECT_DOUBLE_EQ(s.plano_de().c, 3.0);   // the plane itself as it was
    // The hiding passes what the surfaces keep: a box under another in plan is hidden whole.
    VolProy delante = caja_proy(0, 0, 2, 1, 1, 3, 1), detras = caja_proy(0, 0, 0, 1, 1, 1, 1);
    detras.oculta(delante, 1);
    EXPECT_EQ(detras.num_superficies(), 0u);
}

TEST_F(Ocultacion, CuboDetrasDeOtroSeVaciaYSeQuita)
{
    // In plan the top at z = 3 of the big box covers the small box's top.
    VolProy pequeno = caja_proy(0, 0, 0, 1, 1, 1, 1), grande = caja_proy(-1, -1, 2, 2, 2, 3, 1);
    ASSERT_EQ(pequeno.num_superficies(), 1u);
    pequeno.oculta(grande, 1);
    EXPECT_EQ(pequeno.num_superficies(), 0u);
    ASSERT_EQ(grande.num_superficies(), 1u);
    EXPECT_NEAR(area_vol(grande), 9.0, 1e-9);
    // The other way round the same.
    VolProy p2 = caja_proy(0, 0, 0, 1, 1, 1, 1), g2 = caja_proy(-1, -1, 2, 2, 2, 3, 1);
    g2.oculta(p2, 1);
    EXPECT_EQ(p2.num_superficies(), 0u);
    EXPECT_NEAR(area_vol(g2), 9.0, 1e-9);
}

TEST_F(Ocultacion, PiezaPartidaDaDosSuperficiesDelMismoPlano)
{
    VolProy losa = caja_proy(0, 0, -1, 3, 1, 0, 1), banda = caja_proy(1, -1, 0.5, 2, 2, 1, 1);
    losa.oculta(banda, 1);
    ASSERT_EQ(losa.num_superficies(), 2u);
    EXPECT_NEAR(area_sup(losa.superficie(0)), 1.0, 1e-9);
    EXPECT_NEAR(area_sup(losa.superficie(1)), 1.0, 1e-9);
    EXPECT_TRUE(plano3d_coincidentes(&losa.plano_de(0), &losa.plano_de(1)));
    EXPECT_NEAR(area_vol(banda), 3.0, 1e-9);
}

TEST_F(Ocultacion, CoplanariasVecinasSeUnenYLasQueSoloSeTocanNo)
{
    const plano3d_t pl = {0, 0, 1, 0};
    VolProy v;
    v.anyade(sup({rect2(0, 0, 1, 1)}, pl));
    v.anyade(sup({rect2(1, 0, 2, 1)}, pl));     // shares an edge with the first
    v.anyade(sup({rect2(3, 3, 4, 4)}, pl));     // apart
    v.anyade(sup({rect2(2, 1, 3, 2)}, pl));     // touches the joined one at a corner only
    v.anyade(sup({rect2(5, 0, 6, 1)}, {0, 0, 1, -1}));   // another plane
    v.anyade(SupProy());   // empty
    v.une_coplanarias();
    ASSERT_EQ(v.num_superficies(), 4u);
    EXPECT_NEAR(area_sup(v.superficie(0)), 2.0, 1e-9);
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(v.poligonos_de(0), 0)), 4u);
    // One surface left visible is kept, where removing the empty one emptied
    // a volume below two surfaces.
    VolProy w;
    w.anyade(sup({rect2(0, 0, 1, 1)}, pl));
    w.anyade(SupProy());
    w.une_coplanarias();
    EXPECT_EQ(w.num_superficies(), 1u);
}

TEST_F(Ocultacion, HuecoEnHuecoSeQuitaYHuecosQueSeCruzanSeUnen)
{
    const plano3d_t pl = {0, 0, 1, 0};
    VolProy v;
    v.anyade(sup({rect2(0, 0, 10, 10), rect2h(1, 1, 5, 5), rect2h(2, 2, 3, 3)}, pl));
    v.anyade(sup({rect2(20, 0, 30, 10), rect2h(21, 1, 24, 4), rect2h(23, 3, 26, 6)}, pl));
    v.elimina_huecos_contenidos();
    ASSERT_EQ(v.num_superficies(), 2u);
    EXPECT_EQ(v.superficie(0).num_poligonos(), 2u);
    EXPECT_NEAR(area_sup(v.superficie(0)), 100.0 - 16.0, 1e-9);
    EXPECT_EQ(v.superficie(1).num_poligonos(), 2u);
    EXPECT_NEAR(area_sup(v.superficie(1)), 100.0 - (9.0 + 9.0 - 1.0), 1e-9);
}

TEST_F(Ocultacion, ExtensionesQueSoloSeTocanNoSeComparan)
{
    VolProy a = caja_proy(0, 0, 0, 1, 1, 1, 1), b = caja_proy(1, 0, 5, 2, 1, 6, 1);
    EXPECT_FALSE(a.se_solapan(b));
    EXPECT_TRUE(a.se_solapan(caja_proy(0.5, 0, 5, 2, 1, 6, 1)));
    a.oculta(b, 1);
    EXPECT_NEAR(area_vol(a), 1.0, 1e-12);
    EXPECT_NEAR(area_vol(b), 1.0, 1e-12);
}

// In plan (kind 1, the greater z nearer) the flat square z = 0 over
// 0..10 x 0..10 and faces on the plane z = y - 2: their planes meet along
// y = 2, where the nearer one changes.  The triangle (9, 9), (20, -5),
// (20, 12) crosses y = 2 only beyond x = 14.5, so the part it shares with
// the square, the triangle (9, 9), (10, 9 - 14/11), (10, 9 + 3/11) of area
// 17/22, lies above the line: the triangle is in front all over it, and
// nothing is split.  The square 5..15 x 0..10 shares 5..10 x 0..10 with
// it, across the line: both are split, the flat one is in front below
// y = 2 (area 10 of the tilted one hidden) and behind above (area 40).
TEST_F(Ocultacion, SeParteSoloDondeLaParteComunCruzaLaLineaDeLosPlanos)
{
    const plano3d_t llano = {0, 0, 1, 0}, inclinado = {0, 1, -1, -2};
    const cpl_anillo_t triangulo = {{9, 9}, {20, -5}, {20, 12}};
    array_t *i1 = arr_Crear(0, elem_PUNTERO, 0), *d1 = arr_Crear(0, elem_PUNTERO, 0);
    array_t *i2 = arr_Crear(0, elem_PUNTERO, 0), *d2 = arr_Crear(0, elem_PUNTERO, 0);
    {
        VolProy a, b;
        a.anyade(sup({rect2(0, 0, 10, 10)}, llano));
        b.anyade(sup({triangulo}, inclinado));
        a.calcula_limites();
        b.calcula_limites();
        EXPECT_EQ(a.corta_por_interseccion(0, b, 0, i1, d1, i2, d2, 1), 0);
        EXPECT_EQ(arr_GetNumElementos(i1) + arr_GetNumElementos(d1), 0u);
        a.oculta(b, 1);
        ASSERT_EQ(a.num_superficies(), 1u);
        EXPECT_NEAR(area_vol(a), 100.0 - 17.0 / 22.0, 1e-9);
        ASSERT_EQ(b.num_superficies(), 1u);
        EXPECT_NEAR(area_vol(b), 0.5 * 17.0 * 11.0, 1e-9);
    }
    {
        VolProy a, b;
        a.anyade(sup({rect2(0, 0, 10, 10)}, llano));
        b.anyade(sup({rect2(5, 0, 15, 10)}, inclinado));
        a.calcula_limites();
        b.calcula_limites();
        ASSERT_EQ(a.corta_por_interseccion(0, b, 0, i1, d1, i2, d2, 1), 1);
        std::vector<double> partes;
        for (array_t *r : {i1, d1, i2, d2}) {
            ASSERT_EQ(arr_GetNumElementos(r), 1u);
            const array_t *pols = (const array_t *)arr_GetPuntero(r, 0);
            partes.push_back(polig_calcula_area((const array_t *)arr_GetPuntero(pols, 0)));
        }
        EXPECT_NEAR(std::min(partes[0], partes[1]), 20.0, 1e-9);   // the square below and above y = 2
        EXPECT_NEAR(std::max(partes[0], partes[1]), 80.0, 1e-9);
        EXPECT_NEAR(std::min(partes[2], partes[3]), 20.0, 1e-9);
        EXPECT_NEAR(std::max(partes[2], partes[3]), 80.0, 1e-9);
        a.oculta(b, 1);
        EXPECT_NEAR(area_vol(a), 100.0 - 40.0, 1e-9);
        EXPECT_NEAR(area_vol(b), 100.0 - 10.0, 1e-9);
    }
    for (array_t *r : {i1, d1, i2, d2}) {
        cpl_vacia_resultado(r);
        arr_Destruir(r);
    }
}

// Two faces that cut through each other at site coordinates, 636,000 from
// the origin along their common line: the split loses nothing.  In plan the
// tilted face z = x - 450005 is above the flat one z = 0 for x > 450005.
TEST_F(Ocultacion, CorteLejosDelOrigenNoPierdeArea)
{
    const double X = 450000, Y = 450000;
    std::vector<std::vector<Cara>> caras = {
        {{{X, Y, 0}, {X + 10, Y, 0}, {X + 10, Y + 10, 0}, {X, Y + 10, 0}}},
        {{{X + 2, Y + 2, -3}, {X + 8, Y + 2, 3}, {X + 8, Y + 8, 3}, {X + 2, Y + 8, -3}}},
    };
    array_t *e = grupos(caras);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 0), CIERTO);
    double llana = 0.0, inclinada = 0.0;
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
        double a = 0.0, zmax = 0.0;
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(pols, k);
            array_t *plano = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                double x, y, z;
                arr_GetPunto3D(p, m, &x, &y, &z);
                arr_AnyadirPunto2D(plano, x - X, y - Y);
                zmax = std::max(zmax, std::fabs(z));
            }
            a += polig_calcula_area(plano);
            arr_Destruir(plano);
        }
        (zmax < 1e-9 ? llana : inclinada) += a;
    }
    EXPECT_NEAR(llana, 100.0 - 18.0, 1e-6);
    EXPECT_NEAR(inclinada, 18.0, 1e-6);
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

// ---------------------------------------------------------------- ocultar

struct Linea {
    double x1, y1, x2, y2;
};
void apunta(void *u, double x1, double y1, double x2, double y2) { ((std::vector<Linea> *)u)->push_back({x1, y1, x2, y2}); }

double area_resultado(const array_t *res, uint32_t s)
{
    const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
    double a = 0.0;
    for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) a += polig_calcula_area((const array_t *)arr_GetPuntero(pols, k));
    return a;
}

TEST_F(Ocultacion, DosCuadradosParalelosEnCualquierSentido)
{
    for (bool horario : {false, true}) {
        SCOPED_TRACE(horario);
        Cara delante = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, detras = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
        if (horario) {
            std::reverse(delante.begin(), delante.end());
            std::reverse(detras.begin(), detras.end());
        }
        array_t *e = grupos({{delante}, {detras}});
        array_t *res = arr_Crear(0, elem_PUNTERO, 0);
        ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
        ASSERT_EQ(arr_GetNumElementos(res), 2u);
        EXPECT_NEAR(area_resultado(res, 0), 4.0, 1e-9);   // counter-clockwise, whole
        EXPECT_NEAR(area_resultado(res, 1), 3.0, 1e-9);   // the uncovered L
        ocu_libera_resultado(res);
        // Wholly covered: nothing comes back for the one behind.
        array_t *e2 = grupos({{{{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}}}, {detras}});
        ASSERT_EQ(ocu_oculta_poligonos(e2, res, 1, 1), CIERTO);
        EXPECT_EQ(arr_GetNumElementos(res), 1u);
        ocu_libera_resultado(res);
        arr_Destruir(res);
        libera_grupos(e);
        libera_grupos(e2);
    }
}

TEST_F(Ocultacion, EnLaFormaEn3DCadaPuntoEstaEnElPlanoDeSuCara)
{
    // Two tilted faces and a flat one with a hole, in the oblique view.
    std::vector<std::vector<Cara>> caras = {
        {{{0, 0, 0}, {4, 0, 1}, {4, 4, 2}, {0, 4, 1}}},
        {{{1, -1, 2}, {3, -1, 0}, {3, 5, 0}, {1, 5, 2}}},
        {{{-2, -2, -1}, {6, -2, -1}, {6, 6, -1}, {-2, 6, -1}}, {{0, 0, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}}},
    };
    array_t *e = grupos(caras);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 0, 0), CIERTO);
    ASSERT_GT(arr_GetNumElementos(res), 2u);
    std::vector<Plano> planos;
    for (const auto &g : caras) planos.push_back(plano_de(g[0]));
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
        // Every point of a surface on one input plane, the same for all.
        std::vector<P3> puntos;
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(pols, k);
            EXPECT_EQ(arr_GetTipoElemento(p), (uint32_t)elem_PUNTO3D);
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                P3 q;
                arr_GetPunto3D(p, m, &q.x, &q.y, &q.z);
                puntos.push_back(q);
            }
        }
        bool en_una = false;
        for (const Plano &pl : planos) {
            double peor = 0.0;
            for (const P3 &q : puntos) peor = std::max(peor, std::fabs(pl.n[0] * q.x + pl.n[1] * q.y + pl.n[2] * q.z + pl.d));
            if (peor < 1e-9) en_una = true;
        }
        EXPECT_TRUE(en_una) << "surface " << s;
    }
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

TEST_F(Ocultacion, DibujoCerradoDesdeElUltimoPuntoYTransformado)
{
    std::vector<Linea> l;
    array_t *e = grupos({{{{90, 0, 50}, {100, 0, 50}, {100, 0, 60}}}});
    ocu_dibuja_poligonos(&l, e, 2, 10, 0, 100, apunta);   // elevation (x, z)
    ASSERT_EQ(l.size(), 3u);
    // last to first, first to second, second to third; (90, 50) -> (1, 0.5)
    EXPECT_DOUBLE_EQ(l[0].x1, 1.1);
    EXPECT_DOUBLE_EQ(l[0].y1, 0.6);
    EXPECT_DOUBLE_EQ(l[0].x2, 1.0);
    EXPECT_DOUBLE_EQ(l[0].y2, 0.5);
    EXPECT_DOUBLE_EQ(l[1].x2, 1.1);
    EXPECT_DOUBLE_EQ(l[1].y2, 0.5);
    EXPECT_DOUBLE_EQ(l[2].x2, 1.1);
    EXPECT_DOUBLE_EQ(l[2].y2, 0.6);
    // Hidden edges go: a square behind a larger one draws nothing of its own.
    l.clear();
    array_t *e2 = grupos({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, {{{-1, -1, 1}, {2, -1, 1}, {2, 2, 1}, {-1, 2, 1}}}});
    ocu_dibuja_ocultando(&l, e2, 1, 0, 0, 1, apunta);
    EXPECT_EQ(l.size(), 4u);
    for (const Linea &s : l) EXPECT_TRUE(std::fabs(s.x1) == 1 || std::fabs(s.x1) == 2);
    // A divisor below 1 draws nothing, with one report.
    l.clear();
    ignora_informes(2);
    ocu_dibuja_poligonos(&l, e, 2, 0, 0, 0, apunta);
    ocu_dibuja_ocultando(&l, e, 2, 0, 0, -3, apunta);
    EXPECT_TRUE(l.empty());
    libera_grupos(e);
    libera_grupos(e2);
}

TEST_F(Ocultacion, GruposMalosNoDanSuperficieYElRestoSigue)
{
    array_t *e = grupos({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
                         {{{0, 0, 0}, {1, 0, 0}}},                             // two points
                         {{{0, 0, 0}, {NAN, 0, 0}, {1, 1, 0}}},                // not finite
                         {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}});                // no plane
    arr_AnyadirPuntero(e, NULL);
    array_t *mal = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(mal, arr_Crear(0, elem_PUNTO2D, 0));
    arr_AnyadirPuntero(e, mal);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ignora_informes(10);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    ASSERT_EQ(arr_GetNumElementos(res), 1u);
    EXPECT_NEAR(area_resultado(res, 0), 1.0, 1e-12);
    ocu_libera_resultado(res);
    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(ocu_oculta_poligonos(vacio, res, 1, 1), CIERTO);
    EXPECT_EQ(arr_GetNumElementos(res), 0u);
    EXPECT_EQ(ocu_oculta_poligonos(NULL, res, 1, 1), FALSO);
    EXPECT_EQ(ocu_oculta_poligonos(vacio, res, 7, 1), FALSO);
    arr_Destruir(vacio);
    arr_Destruir(res);
    arr_BorrarPuntero(e, arr_GetNumElementos(e) - 2);   // the NULL
    libera_grupos(e);
}

TEST_F(Ocultacion, VolcadosDeEntradaYSalida)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    unidad.pon("OCULTAR_CON_FICHERO", "1");
    array_t *e = grupos({{{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}}, {{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}}});
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    auto primera = [](const std::filesystem::path &p) {
        std::ifstream f(p);
        std::string l;
        std::getline(f, l);
        return l;
    };
    EXPECT_EQ(primera(unidad.en("usr/VELK/TEMPORAL/ESCDIGIT.IN")), "escdigit:escdigit");
    EXPECT_EQ(primera(unidad.en("usr/VELK/TEMPORAL/ESCDIGIT.OUT")), "Poligonos ocultados");
    ocu_libera_resultado(res);
    // A dump that cannot be written (the folder is a file) is skipped: the
    // removal goes on and answers as before.
    std::filesystem::remove_all(unidad.en("usr/VELK/TEMPORAL"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL"), "no es una carpeta");
    ignora_informes(4);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    ASSERT_EQ(arr_GetNumElementos(res), 2u);
    EXPECT_NEAR(area_resultado(res, 1), 3.0, 1e-9);
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

// 200 random boxes in a 40 m cube, each view kind.
TEST_F(Ocultacion, DoscientasCajasComoElZBuffer)
{
    std::vector<std::vector<Cara>> caras;
    std::mt19937 g(11);
    std::uniform_real_distribution<double> pos(0.0, 40.0), lado(0.5, 4.0);
    for (int k = 0; k < 200; k++) {
        const double x = pos(g), y = pos(g), z = pos(g);
        caja(&caras, x, y, z, x + lado(g), y + lado(g), z + lado(g));
    }
    for (int16_t tipo = 0; tipo <= 5; tipo++) {
        SCOPED_TRACE(tipo);
        const Comparacion c = compara(caras, tipo, 512);
        EXPECT_EQ(c.dobles, 0);
        EXPECT_GE(c.acuerdo, 0.999);
    }
}

}   // namespace
