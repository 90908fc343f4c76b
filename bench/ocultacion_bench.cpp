// Hidden-surface removal at its working sizes, optimised, one thread:
//   (a) the polygon groups of a steel column's base plate (60 faces: plate,
//       H stub, stiffeners, anchor bolts) through
//       ocu_oculta_poligonos in every view kind, aim under 5 ms each;
//   (b) 1,000 random boxes as projected volumes: each volume's own hiding,
//       then the hiding between every pair whose extents overlap, aim under
//       1 s in the oblique view;
//   (c) one CalcPoli (prepara and calcula) on two 300-point polygons that
//       cross, aim under 50 us, with GEOS's difference of the same two
//       outlines timed beside it;
//   (d) one CalcPoli on two box faces (rings as the surfaces keep them),
//       crossing and one inside the other, aim under 50 us.
// Each figure is printed next to its aim.  --veces=N repeats each piece
// of work N times (best and mean shown); --cajas=N changes the box count.
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "array.h"
#include "banco_tiempos.h"
#include "calcpoli.h"
#include "ocultar.h"
#include "plano3d.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"

namespace {

struct P3 {
    double x, y, z;
};
typedef std::vector<P3> Cara;

// The six faces of a box, each a group of one polygon.
void caja(std::vector<Cara> *caras, double x0, double y0, double z0, double x1, double y1, double z1)
{
    caras->push_back({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}});
    caras->push_back({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}});
    caras->push_back({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}});
    caras->push_back({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}});
    caras->push_back({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}});
    caras->push_back({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
}

// A base plate of 500 x 500 x 25 mm, an HEB 200 stub 400 mm high on it (two
// flanges and a web), two stiffeners in the web's plane and four anchor
// bolts standing 80 mm out of the plate: ten boxes, 60 faces, in metres.
std::vector<Cara> placa_de_anclaje()
{
    std::vector<Cara> c;
    caja(&c, -0.25, -0.25, 0.0, 0.25, 0.25, 0.025);           // plate
    caja(&c, -0.10, -0.10, 0.025, 0.10, -0.085, 0.425);       // flange
    caja(&c, -0.10, 0.085, 0.025, 0.10, 0.10, 0.425);         // flange
    caja(&c, -0.0045, -0.085, 0.025, 0.0045, 0.085, 0.425);   // web
    caja(&c, -0.25, -0.006, 0.025, -0.10, 0.006, 0.175);      // stiffeners
    caja(&c, 0.10, -0.006, 0.025, 0.25, 0.006, 0.175);
    for (int i = 0; i < 4; i++) {   // bolts
        const double x = (i & 1) ? 0.19 : -0.19, y = (i & 2) ? 0.19 : -0.19;
        caja(&c, x - 0.012, y - 0.012, 0.025, x + 0.012, y + 0.012, 0.105);
    }
    return c;
}

array_t *grupos(const std::vector<Cara> &caras)
{
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    for (const Cara &cara : caras) {
        array_t *grupo = arr_Crear(0, elem_PUNTERO, 0);
        array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
        for (const P3 &q : cara) arr_AnyadirPunto3D(p, q.x, q.y, q.z);
        arr_AnyadirPuntero(grupo, p);
        arr_AnyadirPuntero(e, grupo);
    }
    return e;
}

// A box as a projected volume (its plan square extruded).
VolProy caja_proy(double x0, double y0, double z0, double x1, double y1, double z1, const Vista3D &vista,
                  int16_t tipo)
{
    array_t *base = arr_Crear(0, elem_PUNTO3D, 0);
    const double zm = 0.5 * (z0 + z1);
    arr_AnyadirPunto3D(base, x0, y0, zm);
    arr_AnyadirPunto3D(base, x1, y0, zm);
    arr_AnyadirPunto3D(base, x1, y1, zm);
    arr_AnyadirPunto3D(base, x0, y1, zm);
    Volumen v;
    v.extrusion(base, z1 - z0);
    arr_Destruir(base);
    return VolProy(v, vista, tipo);
}

// A wavy ring of n points around (cx, cy): radius 1 with a 10 % ripple.
std::vector<cpl_punto_t> ondulado(int n, double cx, double cy, double fase)
{
    std::vector<cpl_punto_t> p;
    for (int k = 0; k < n; k++) {
        const double t = 2.0 * M_PI * k / n;
        const double r = 1.0 + 0.1 * std::sin(12.0 * t + fase);
        p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return p;
}

array_t *poligono_con_huecos(const std::vector<cpl_punto_t> &p)
{
    array_t *contorno = arr_Crear(0, elem_PUNTO2D, 0);
    for (const cpl_punto_t &q : p) arr_AnyadirPunto2D(contorno, q.x, q.y);
    array_t *g = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(g, contorno);
    return g;
}

void libera_poligono(array_t *g)
{
    arr_DestruirPunteros(g, [](void *q) { arr_Destruir((array_t *)q); });
}

GEOSGeometry *poligono_geos(GEOSContextHandle_t geos, const std::vector<cpl_punto_t> &p)
{
    GEOSCoordSequence *s = GEOSCoordSeq_create_r(geos, (unsigned)p.size() + 1, 2);
    for (unsigned i = 0; i <= p.size(); i++) {
        const cpl_punto_t &q = p[i % p.size()];
        GEOSCoordSeq_setXY_r(geos, s, i, q.x, q.y);
    }
    return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, s), NULL, 0);
}

void linea(const char *que, const banco_tiempos_t &t, int veces, double objetivo, const char *unidad, double escala)
{
    const double mejor = t.mejor * escala, media = t.suma / veces * escala;
    if (objetivo <= 0.0) {
        std::printf("%-60s best %10.3f %s  mean %10.3f %s\n", que, mejor, unidad, media, unidad);
        return;
    }
    std::printf("%-60s best %10.3f %s  mean %10.3f %s  aim < %g %s  %s\n", que, mejor, unidad, media, unidad,
                objetivo, unidad, mejor < objetivo ? "met" : "NOT MET");
}

int argumento(int argc, char **argv, const char *nombre, int defecto)
{
    const size_t n = std::strlen(nombre);
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], nombre, n) == 0 && argv[i][n] == '=') return std::atoi(argv[i] + n + 1);
    return defecto;
}

}   // namespace

int main(int argc, char **argv)
{
    const int veces = argumento(argc, argv, "--veces", 5) > 0 ? argumento(argc, argv, "--veces", 5) : 1;
    const int num_cajas = argumento(argc, argv, "--cajas", 1000) > 1 ? argumento(argc, argv, "--cajas", 1000) : 2;

    // (a) the base plate in every view kind
    const std::vector<Cara> placa = placa_de_anclaje();
    std::printf("(a) base plate: %zu faces through ocu_oculta_poligonos\n", placa.size());
    array_t *entrada = grupos(placa);
    for (int16_t tipo = 0; tipo <= 5; tipo++) {
        uint32_t visibles = 0;
        const banco_tiempos_t t = banco_mide(veces, [&] {
            array_t *res = arr_Crear(0, elem_PUNTERO, 0);
            if (!ocu_oculta_poligonos(entrada, res, tipo, 0)) std::printf("  refused\n");
            visibles = arr_GetNumElementos(res);
            ocu_libera_resultado(res);
            arr_Destruir(res);
        });
        char que[80];
        std::snprintf(que, sizeof que, "  view kind %d (%u visible surfaces)", tipo, visibles);
        linea(que, t, veces, 5.0, "ms", 1.0);
    }
    ocu_libera_resultado(entrada);
    arr_Destruir(entrada);

    // (b) random boxes as projected volumes, oblique view, the model turned
    std::mt19937 g(11);
    std::uniform_real_distribution<double> pos(0.0, 100.0), lado(0.5, 4.0);
    struct Caja {
        double x0, y0, z0, x1, y1, z1;
    };
    std::vector<Caja> cajas;
    for (int k = 0; k < num_cajas; k++) {
        const double x = pos(g), y = pos(g), z = pos(g) * 0.3;
        cajas.push_back({x, y, z, x + lado(g), y + lado(g), z + lado(g)});
    }
    Vista3D vista;
    vista.centro_x = vista.centro_y = 50.0;
    vista.centro_z = 15.0;
    vista.pon_giro_x(std::sin(0.4), std::cos(0.4));
    vista.pon_giro_z(std::sin(0.7), std::cos(0.7));
    for (int16_t tipo : {int16_t(0), int16_t(5)}) {
        size_t pares = 0, superficies = 0;
        const banco_tiempos_t t = banco_mide(veces, [&] {
            std::vector<VolProy> vols;
            vols.reserve(cajas.size());
            for (const Caja &c : cajas) vols.push_back(caja_proy(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1, vista, tipo));
            for (VolProy &v : vols) v.oculta_propias(tipo);
            pares = 0;
            for (size_t i = 0; i < vols.size(); i++)
                for (size_t j = i + 1; j < vols.size(); j++)
                    if (vols[i].num_superficies() && vols[j].num_superficies() && vols[i].se_solapan(vols[j])) {
                        vols[i].oculta(vols[j], tipo);
                        pares++;
                    }
            superficies = 0;
            for (const VolProy &v : vols) superficies += v.num_superficies();
        });
        char que[100];
        std::snprintf(que, sizeof que, "(b) %d boxes, view kind %d (%zu pairs, %zu surfaces left)", num_cajas, tipo,
                      pares, superficies);
        linea(que, t, veces, 1000.0, "ms", 1.0);
    }

    // (c) one CalcPoli pair of 300-point polygons, beside GEOS's difference
    const std::vector<cpl_punto_t> pa = ondulado(300, 0.0, 0.0, 0.0), pb = ondulado(300, 0.6, 0.3, 1.0);
    array_t *a = poligono_con_huecos(pa), *b = poligono_con_huecos(pb);
    plano3d_t pl1{}, pl2{};
    pl1.c = 1.0;
    pl1.d = 0.0;   // z = 0
    pl2.c = 1.0;
    pl2.d = -1.0;   // z = 1, in front in plan
    const int repeticiones = 200;
    int piezas = 0;
    const banco_tiempos_t tc = banco_mide(veces, [&] {
        for (int r = 0; r < repeticiones; r++) {
            CalcPoli cp;
            cp.prepara(a, b, &pl1, &pl2);
            array_t *ri = arr_Crear(0, elem_PUNTERO, 0), *rj = arr_Crear(0, elem_PUNTERO, 0);
            int af1 = 0, af2 = 0;
            cp.calcula(ri, rj, &af1, &af2, 1);
            piezas = (int)(arr_GetNumElementos(ri) + arr_GetNumElementos(rj));
            cpl_vacia_resultado(ri);
            cpl_vacia_resultado(rj);
            arr_Destruir(ri);
            arr_Destruir(rj);
        }
    });
    char que[100];
    std::snprintf(que, sizeof que, "(c) CalcPoli, two 300-point polygons (%d pieces)", piezas);
    linea(que, tc, veces, 50.0, "us", 1000.0 / repeticiones);
    libera_poligono(a);
    libera_poligono(b);

    GEOSContextHandle_t geos = GEOS_init_r();
    GEOSGeometry *ga = poligono_geos(geos, pa), *gb = poligono_geos(geos, pb);
    const banco_tiempos_t tg = banco_mide(veces, [&] {
        for (int r = 0; r < repeticiones; r++) {
            GEOSGeometry *d = GEOSDifference_r(geos, ga, gb);
            if (d) GEOSGeom_destroy_r(geos, d);
        }
    });
    linea("    GEOS difference of the same outlines (beside it)", tg, veces, 0.0, "us", 1000.0 / repeticiones);
    GEOSGeom_destroy_r(geos, ga);
    GEOSGeom_destroy_r(geos, gb);
    GEOS_finish_r(geos);

    // (d) the pair the hiding meets most: two crossing faces of boxes, as
    // rings kept by their surfaces, one partly hiding the other
    {
        const std::vector<cpl_anillo_t> ca = {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
                                        cb = {{{1, -0.5}, {3, -0.5}, {3, 0.5}, {1, 0.5}}},
                                        cc = {{{0.5, 0.25}, {1.5, 0.25}, {1.5, 0.75}, {0.5, 0.75}}};
        const int veces_par = 20000;
        size_t trozos = 0;
        for (const auto *otro : {&cb, &cc}) {
            const banco_tiempos_t td = banco_mide(veces, [&] {
                for (int r = 0; r < veces_par; r++) {
                    CalcPoli cp;
                    cp.prepara_anillos(ca, *otro, &pl1, &pl2);
                    std::vector<cpl_region_t> ri, rj;
                    int af1 = 0, af2 = 0;
                    cp.calcula_regiones(&ri, &rj, &af1, &af2, 1);
                    trozos = ri.size() + rj.size();
                }
            });
            char qd[100];
            std::snprintf(qd, sizeof qd, "(d) CalcPoli, two box faces %s (%zu pieces)",
                          otro == &cb ? "crossing" : "one inside", trozos);
            linea(qd, td, veces, 50.0, "us", 1000.0 / veces_par);
        }
    }
    return 0;
}
