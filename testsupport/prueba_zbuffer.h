// A z-buffer to check hidden-surface removal by: the faces of a scene
// rasterised with their depths in a view kind, the visible surfaces of a
// removal rasterised over them, and the pixels counted that agree on the
// nearest face and that two visible pieces cover.  Scenes of boxes and
// prisms, and a column's base plate, to run it on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "array.h"
#include "ocultar.h"
#include "plat_base.h"
#include "velkmath.h"

namespace prueba_zbuffer {

struct P3 {
    double x, y, z;
};
typedef std::vector<P3> Cara;   // one plane face without holes

// The groups of a set of faces (each face one group of one polygon).
inline array_t *grupos(const std::vector<std::vector<Cara>> &caras)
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

inline void libera_grupos(array_t *e)
{
    ocu_libera_resultado(e);
    arr_Destruir(e);
}

// The six faces of a box, each a group.
inline void caja(std::vector<std::vector<Cara>> *caras, double x0, double y0, double z0, double x1, double y1, double z1)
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

inline Plano plano_de(const Cara &c)   // Newell's normal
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
inline bool profundidad(const Vista &vi, const Plano &pl, double u, double v, double *prof)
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

// Runs the removal (oculta, in the 3D form, so that each visible surface
// can be told to its face by the plane its points lie on) and compares it
// with the z-buffer.
typedef BOOL (*Ocultador)(const array_t *entrada, array_t *resultado, int16_t tipo_vista, int en_2D);

inline Comparacion compara(const std::vector<std::vector<Cara>> &caras, int16_t tipo, int lado = 512,
                           Ocultador oculta = ocu_oculta_poligonos)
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
    EXPECT_EQ(oculta(e, res, tipo, 0), CIERTO);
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

// A prism: the plane face tapa, the same face moved by d, and the sides
// between them, each face a group.
inline void prisma(std::vector<std::vector<Cara>> *caras, const Cara &tapa, const P3 &d)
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
// (AREA_MINIMA, in the model's own units); escala 0.001 gives it in
// metres, where they are not.
inline void placa_base(std::vector<std::vector<Cara>> *caras, double escala = 1.0)
{
    const size_t desde = caras->size();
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
    for (size_t f = desde; f < caras->size(); f++)
        for (Cara &c : (*caras)[f])
            for (P3 &q : c) q = {q.x * escala, q.y * escala, q.z * escala};
}

}   // namespace prueba_zbuffer
