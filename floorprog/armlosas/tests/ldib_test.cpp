// Tests of the slab results reader over the job slab files of a small job
// (prueba_ldib.h): opening with and without the version record and the
// result files, the header and the node tables, the current mesh kept,
// the stretches drawn (never those of slabs not calculated), the nearest
// alignment and its neighbour (solid and waffle meshes, both ends), the
// values of a node per real hypothesis and floor, the quantity law by face,
// the node of largest displacement, the uplift and ground-pressure marks,
// the nodes collected for the listings, the bar limits, stretches and
// reference points of the laws, and damaged or foreign files refused with
// a report naming them, never a crash.
#include "ldib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "array.h"
#include "datcalc.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_ldib.h"
#include "velkdir.h"
#include "velkspy.h"
#include "vplan.h"

namespace {

const char *const OBRA = "\\OBRAS\\LOSAS";

struct Segmento {
    int tipo;
    double x1, y1, x2, y2;
};
std::vector<Segmento> s_segmentos;
int s_pararTras = -1;   // the callback answers 0 at this call

int recoge(int tipo, double x1, double y1, double x2, double y2)
{
    s_segmentos.push_back({tipo, x1, y1, x2, y2});
    return (int)s_segmentos.size() == s_pararTras ? 0 : 1;
}

class Ldib : public PruebaCatalogo {
protected:
    prueba_ldib_t obra = prueba_ldib_obra();

    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        s_segmentos.clear();
        s_pararTras = -1;
    }
    void TearDown() override
    {
        ldib_cierra_ficheros();
        PruebaCatalogo::TearDown();
    }
    void graba() { prueba_ldib_graba(OBRA, obra); }
    // Writes the job's files and opens them afresh (the reader's streams
    // would keep what they read of the files before).
    bool abre(BOOL resultados = CIERTO)
    {
        ldib_cierra_ficheros();
        graba();
        return ldib_abre_ficheros(OBRA, resultados, NULL) == 1;
    }
    const prueba_ldib_malla_t &malla(uint16_t m) const { return prueba_ldib_malla(obra, m); }
    void punto(uint16_t m, double gx, double gy, double *x, double *y) const
    {
        prueba_ldib_punto(malla(m), gx, gy, x, y);
    }
    // Record node (from the first slab node) of an interior grid point.
    uint32_t registro(uint16_t m, uint16_t gx, uint16_t gy) const
    {
        return prueba_ldib_nudo(malla(m), gx, gy) - prueba_ldib_limites(malla(m));
    }
};

/* ---------------------------------------------------------------- opening */

TEST_F(Ldib, AbreSoloConVersionYGeometria)
{
    EXPECT_EQ(ldib_existen_resultados(OBRA), 0);
    EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 0);   // no files at all
    graba();
    EXPECT_EQ(ldib_existen_resultados(OBRA), 1);
    // The results need entries 1 to 4 of the version record; the open
    // entries 1 and 5; entry 6 matters to neither.
    struct caso {
        int entrada;
        int existen, abre;
    } casos[] = {{1, 0, 0}, {3, 0, 1}, {5, 1, 0}, {6, 1, 1}};
    for (const caso &c : casos) {
        prueba_ldib_t o = obra;
        o.version[c.entrada]++;
        prueba_ldib_graba(OBRA, o);
        EXPECT_EQ(ldib_existen_resultados(OBRA), c.existen) << c.entrada;
        EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), c.abre) << c.entrada;
        ldib_cierra_ficheros();
    }
    graba();
    char *ruta = lc_nombre_fichero_ls(OBRA, "ley");
    vdir_borra_fichero(ruta);
    cad_libera(ruta);
    EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 0);   // without laws
    EXPECT_FALSE(ldib_ficheros_abiertos());
}

TEST_F(Ldib, CabeceraYTablasDeNudos)
{
    ASSERT_TRUE(abre());
    const datosCalc_t *d = ldib_datos_calculo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 3);
    EXPECT_EQ(d->numHipotesisRealEstaticas, 3);
    EXPECT_EQ(d->numModos, 0);
    EXPECT_EQ(ldib_valores_por_planta(), 3);
    EXPECT_EQ(lc_num_plantas_grupo(0), 1);
    EXPECT_EQ(lc_num_plantas_grupo(1), 2);
    EXPECT_EQ(lc_grupo_de_planta(0), 0);
    EXPECT_EQ(lc_grupo_de_planta(2), 1);
    EXPECT_EQ(ldib_grupo_de_malla(0), 0);
    EXPECT_EQ(ldib_grupo_de_malla(2), 1);
    // Calculated slabs: mesh 0 slabs 0, 1; mesh 1 slabs 2, 3; mesh 2 slab 4 only.
    const std::tuple<uint16_t, uint16_t, int> losas[] = {{0, 1, 1}, {1, 2, 0}, {1, 3, 1}, {2, 4, 0},
                                                         {2, 5, -1}, {1, 1, -1}, {0, 2, -1}};
    for (auto [m, l, r] : losas) EXPECT_EQ(ldib_losa_de_calculo(m, l), r) << m << " " << l;

    ASSERT_EQ(ldib_selecciona_malla(2), 1);
    uint16_t n = 0;
    const uint32_t *t = ldib_tabla_nudos(&n);
    const prueba_ldib_malla_t &r = malla(2);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[1], prueba_ldib_limites(r));
    EXPECT_EQ(t[2], t[1] + prueba_ldib_nudos_losa(r, 0));
    EXPECT_EQ(t[3], t[2] + prueba_ldib_nudos_losa(r, 1));
    EXPECT_FALSE(lc_es_nudo_de_calculo(0, 2));                         // a limit node
    EXPECT_TRUE(lc_es_nudo_de_calculo((int32_t)t[1], 2));
    EXPECT_TRUE(lc_es_nudo_de_calculo((int32_t)t[2] - 1, 2));          // last node of slab 0
    EXPECT_FALSE(lc_es_nudo_de_calculo((int32_t)t[2], 2));             // slab 1 is not calculated
    EXPECT_FALSE(lc_es_nudo_de_calculo((int32_t)t[3], 2));             // past the mesh
    EXPECT_FALSE(lc_es_nudo_de_calculo((int32_t)t[1], 1));             // not the current mesh
    EXPECT_EQ(ldib_selecciona_malla(3), 0);
}

// Selecting the current mesh again keeps its record; another mesh
// replaces it, and a mesh past the header is refused.
TEST_F(Ldib, LaMallaActualSeConserva)
{
    ASSERT_TRUE(abre());
    ASSERT_EQ(ldib_selecciona_malla(1), 1);
    const ldib_malla_t *m = ldib_malla_actual();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->malla, 1);
    EXPECT_EQ(m->horizontal->num, 3);
    EXPECT_EQ(m->vertical->num, 5);
    EXPECT_EQ(m->geometria.Reti_o_Losa, 'L');
    EXPECT_EQ(m->geometria.BaseX, 10.0);
    EXPECT_EQ(ldib_selecciona_malla(1), 1);
    EXPECT_EQ(ldib_malla_actual(), m);
    ASSERT_EQ(ldib_selecciona_malla(2), 1);
    EXPECT_EQ(ldib_malla_actual()->malla, 2);
    EXPECT_EQ(ldib_malla_actual()->geometria.Reti_o_Losa, 'R');
    EXPECT_EQ(ldib_selecciona_malla(3), 0);
    EXPECT_EQ(ldib_malla_actual()->malla, 2);   // a refused mesh leaves the current one
}

TEST_F(Ldib, SinResultadosSoloGeometria)
{
    ASSERT_TRUE(abre(FALSO));
    EXPECT_EQ(ldib_fichero_desplazamientos(), nullptr);
    EXPECT_EQ(ldib_fichero_esfuerzos(), nullptr);
    double x, y, xn, yn, *d, *f, *q;
    uint16_t np, nv;
    punto(1, 2, 2, &x, &y);
    EXPECT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 0);
    EXPECT_EQ(ldib_dibuja_alineaciones(1, recoge), 1);   // the geometry answers
    EXPECT_FALSE(s_segmentos.empty());
    // Opening again with results reuses the geometry and adds them.
    EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 1);
    EXPECT_NE(ldib_fichero_desplazamientos(), nullptr);
    EXPECT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    ldib_libera_valores_nudo(d, f, q);
    EXPECT_EQ(ldib_abre_ficheros_geometria(OBRA), 1);   // the result set stays
    EXPECT_NE(ldib_fichero_desplazamientos(), nullptr);
}

/* ---------------------------------------------------------------- drawing the alignments */

TEST_F(Ldib, TramosDeLasAlineaciones)
{
    ASSERT_TRUE(abre());
    // Solid mesh 1: two stretches on every 'H' alignment, one on every 'V' one.
    ASSERT_EQ(ldib_dibuja_alineaciones(1, recoge), 1);
    const prueba_ldib_malla_t &m = malla(1);
    ASSERT_EQ(s_segmentos.size(), 2u * (m.ny - 1) + (m.nx - 1));
    double x1, y1, x2, y2;
    punto(1, 1, 1, &x1, &y1);
    punto(1, m.corte, 1, &x2, &y2);
    EXPECT_EQ(s_segmentos[0].tipo, 1);
    EXPECT_NEAR(s_segmentos[0].x1, x1, 1e-9);
    EXPECT_NEAR(s_segmentos[0].y1, y1, 1e-9);
    EXPECT_NEAR(s_segmentos[0].x2, x2, 1e-9);
    EXPECT_NEAR(s_segmentos[0].y2, y2, 1e-9);
    punto(1, 1, m.ny - 1, &x2, &y2);   // first 'V' alignment, bottom to top
    const Segmento &v = s_segmentos[2u * (m.ny - 1)];
    EXPECT_NEAR(v.x1, x1, 1e-9);
    EXPECT_NEAR(v.y2, y2, 1e-9);

    // Waffle mesh 2: its second slab is not calculated and never drawn.
    s_segmentos.clear();
    ASSERT_EQ(ldib_dibuja_alineaciones(2, recoge), 1);
    const prueba_ldib_malla_t &r = malla(2);
    EXPECT_EQ(s_segmentos.size(), (size_t)(r.ny - 1) + r.corte);
    double xc, yc;
    punto(2, r.corte + 0.5, 0, &xc, &yc);
    for (const Segmento &s : s_segmentos) EXPECT_LT(std::max(s.x1, s.x2), xc);

    // A callback answering 0 stops the whole walk.
    s_segmentos.clear();
    s_pararTras = 2;
    EXPECT_EQ(ldib_dibuja_alineaciones(1, recoge), 0);
    EXPECT_EQ(s_segmentos.size(), 2u);
}

/* ---------------------------------------------------------------- neighbour alignments */

TEST_F(Ldib, AlineacionYVecina)
{
    ASSERT_TRUE(abre());
    struct caso {
        uint16_t malla;
        char HoV;
        double gx, gy;   // grid point
        int r;
        uint16_t p, q;
    } casos[] = {
        {1, 'H', 2, 2.2, 1, 1, 2},    // above line 2: alignment 1, the next one beyond
        {1, 'H', 2, 1.8, 1, 1, 0},    // below line 2: alignment 1, the one before
        {1, 'H', 2, 0.7, 1, 0, 1},    // near line 1: alignment 0 and 1
        {1, 'H', 2, -0.6, 0, 0, 0},   // below the first grid line
        {1, 'H', 2, 3.6, 0, 2, 2},    // beyond the last alignment
        {1, 'H', 2, 3.0, 1, 2, 1},    // on the last alignment: picked, the one before
        {1, 'H', 2, 3.3, 1, 2, 1},    // just past it, inside the grid: none beyond
        {1, 'V', 4.2, 1, 1, 3, 4},
        {2, 'H', 2, 1.1, 1, 1, 4},    // waffle, near alignment 0
        {2, 'H', 2, 2.9, 1, 1, 4},    // waffle, near alignment 2
        {2, 'H', 2, 5.1, 1, 4, 1},    // waffle, above alignment 4: no three beyond, the three before
        {2, 'H', 2, 6.0, 1, 4, 1},    // waffle, on the last alignment: its three's middle
        {2, 'H', 2, 4.1, 1, 4, 1},    // waffle, near alignment 3
    };
    for (const caso &c : casos) {
        double x, y;
        punto(c.malla, c.gx, c.gy, &x, &y);
        uint16_t p = 99, q = 99;
        EXPECT_EQ(ldib_alineacion_en_punto(c.malla, x, y, c.HoV, &p, &q), c.r) << c.gy;
        EXPECT_EQ(p, c.p) << c.malla << c.HoV << c.gx << "," << c.gy;
        EXPECT_EQ(q, c.q) << c.malla << c.HoV << c.gx << "," << c.gy;
    }
}

/* ---------------------------------------------------------------- node values */

TEST_F(Ldib, ValoresDelNudoMasProximo)
{
    ASSERT_TRUE(abre());
    double x, y, xn, yn, *d, *f, *q;
    uint16_t np = 0, nv = 0;
    punto(1, 2.1, 2.3, &x, &y);   // nearer to 'V' line 2 than to 'H' line 2: (2, 2)
    ASSERT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    double ex, ey;
    punto(1, 2, 2, &ex, &ey);
    EXPECT_NEAR(xn, ex, 1e-9);
    EXPECT_NEAR(yn, ey, 1e-9);
    ASSERT_EQ(np, 2);
    ASSERT_EQ(nv, 3);
    const uint32_t r = registro(1, 2, 2);
    for (uint16_t p = 0; p < np; p++)
        for (uint16_t h = 0; h < nv; h++) {
            for (int c = 0; c < 3; c++)
                EXPECT_DOUBLE_EQ(d[(p * nv + h) * 3 + c], obra.desplazamiento(1, r, p, h, c)) << p << h << c;
            for (int c = 0; c < 5; c++)
                EXPECT_DOUBLE_EQ(f[(p * nv + h) * 5 + c], (float)obra.esfuerzo(1, r, p, h, c)) << p << h << c;
        }
    for (int c = 0; c < 4; c++) EXPECT_DOUBLE_EQ(q[c], (float)obra.cuantia(1, r, c));
    ldib_libera_valores_nudo(d, f, q);

    // Lower quantities below 0 and upper ones above 0 are given as 0.
    obra.cuantia = [](uint16_t, uint32_t, int c) { return c < 2 ? -1.0 : 2.0; };
    ASSERT_TRUE(abre());
    ASSERT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    for (int c = 0; c < 4; c++) EXPECT_EQ(q[c], 0.0);
    ldib_libera_valores_nudo(d, f, q);
}

// A point as far from a horizontal as from a vertical grid line takes the
// horizontal alignment; a point over a slab not calculated finds the
// nearest calculated node along its alignment.
TEST_F(Ldib, EmpateHorizontalYLosaNoCalculada)
{
    ASSERT_TRUE(abre());
    double x, y, xn, yn, *d, *f, *q, ex, ey;
    uint16_t np, nv;
    punto(1, 2.4, 2.4, &x, &y);
    ASSERT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    punto(1, 2, 2, &ex, &ey);
    EXPECT_NEAR(xn, ex, 1e-9);
    EXPECT_NEAR(yn, ey, 1e-9);
    ldib_libera_valores_nudo(d, f, q);
    punto(1, 2.3, 1.7, &x, &y);   // |dx| 0.3 = |dy| 0.3: the 'H' line y = 2, nearest x = 2
    ASSERT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    EXPECT_NEAR(xn, ex, 1e-9);
    EXPECT_NEAR(yn, ey, 1e-9);
    ldib_libera_valores_nudo(d, f, q);

    const prueba_ldib_malla_t &r = malla(2);
    punto(2, r.nx - 1.9, 2, &x, &y);   // over slab 1 of the waffle mesh
    ASSERT_EQ(ldib_valores_nudo(NULL, 2, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 1);
    punto(2, r.corte, 2, &ex, &ey);
    EXPECT_NEAR(xn, ex, 1e-9);
    EXPECT_NEAR(yn, ey, 1e-9);
    ldib_libera_valores_nudo(d, f, q);
    punto(1, -3, -3, &x, &y);   // outside the grid
    EXPECT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d, &f, &q), 0);
}

TEST_F(Ldib, HipotesisReales)
{
    // Static: real k takes front indiceH[k] times coefH[k].
    uint16_t indice[2] = {2, 0};
    double coef[2] = {1.5, -1.0};
    datosCalc_t d = {};
    d.numHipotesisFrontEstaticas = 3, d.numHipotesisRealEstaticas = 2;
    d.indiceH = indice, d.coefH = coef;
    const double front[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double real[6] = {};
    ldib_desplazamientos_reales(&d, NULL, front, real);
    const double esperado[6] = {10.5, 12, 13.5, -1, -2, -3};
    for (int i = 0; i < 6; i++) EXPECT_DOUBLE_EQ(real[i], esperado[i]) << i;

    // With modes each dynamic hypothesis gives one entry a mode per floor
    // (without participation data an internal error, the entries 0).
    obra.modos = 2;
    ASSERT_TRUE(abre());
    EXPECT_EQ(ldib_valores_por_planta(), 3 + 2);
    double x, y, xn, yn, *dd = nullptr, *f = nullptr, *q = nullptr;
    uint16_t np = 0, nv = 0;
    punto(1, 2, 2, &x, &y);
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_EQ(ldib_valores_nudo(NULL, 1, x, y, &xn, &yn, &np, &nv, &dd, &f, &q), 1); });
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(nv, 5);
    ASSERT_NE(dd, nullptr);
    const uint32_t r = registro(1, 2, 2);
    EXPECT_DOUBLE_EQ(dd[(1 * nv + 2) * 3], obra.desplazamiento(1, r, 1, 2, 0));   // floor 1, static 2
    EXPECT_EQ(dd[(1 * nv + 4) * 3], 0.0);
    ldib_libera_valores_nudo(dd, f, q);
}

/* ---------------------------------------------------------------- quantity law */

TEST_F(Ldib, LeyDeCuantiasPorCara)
{
    ASSERT_TRUE(abre());
    const prueba_ldib_malla_t &m = malla(1);
    double x, y;
    punto(1, 2, 1.1, &x, &y);   // 'H' alignment 0
    struct caso {
        char IoS;
        int tipo2, tipo3;
    } casos[] = {{'I', 0, 1}, {'S', 1, 0}, {'A', 1, 1}};
    const int tramos = 2 * ((m.corte - 1) + (m.nx - 2 - m.corte));   // pairs in each stretch, two kinds
    for (const caso &c : casos) {
        s_segmentos.clear();
        EXPECT_EQ(ldib_dibuja_ley(1, x, y, 0.1, 'H', c.IoS, recoge), 1) << c.IoS;
        int n[5] = {};
        for (const Segmento &s : s_segmentos) n[s.tipo]++;
        EXPECT_EQ(n[4], 2) << c.IoS;   // the alignment's two stretches first
        EXPECT_EQ(s_segmentos[0].tipo, 4);
        EXPECT_EQ(n[2], c.tipo2 * tramos / 2) << c.IoS;
        EXPECT_EQ(n[3], c.tipo3 * tramos / 2) << c.IoS;
    }
    // Offsets across the alignment: lower quantity L of node (1, 1) at scale 0.1.
    s_segmentos.clear();
    ASSERT_EQ(ldib_dibuja_ley(1, x, y, 0.1, 'H', 'I', recoge), 1);
    const uint32_t r = registro(1, 1, 1);
    double px, py;
    punto(1, 1, 1, &px, &py);
    const Segmento &s = s_segmentos[2];
    EXPECT_EQ(s.tipo, 3);
    EXPECT_NEAR(s.x1, px, 1e-9);
    EXPECT_NEAR(s.y1, py - (float)obra.cuantia(1, r, 0) * 0.1, 1e-6);

    // Zero values at both ends draw nothing.
    obra.cuantia = [](uint16_t, uint32_t, int) { return 0.0; };
    ASSERT_TRUE(abre());
    s_segmentos.clear();
    ASSERT_EQ(ldib_dibuja_ley(1, x, y, 0.1, 'H', 'A', recoge), 1);
    EXPECT_EQ(s_segmentos.size(), 2u);
    // No alignment near the point: nothing drawn, 0.
    s_segmentos.clear();
    punto(1, 2, 8, &x, &y);
    EXPECT_EQ(ldib_dibuja_ley(1, x, y, 0.1, 'H', 'A', recoge), 0);
    EXPECT_TRUE(s_segmentos.empty());
}

/* ---------------------------------------------------------------- largest displacement */

TEST_F(Ldib, NudoDeDesplazamientoMaximo)
{
    const uint32_t elegido = registro(1, 3, 2), otro = registro(1, 1, 3), lejos = registro(1, 4, 2);
    // Two nodes of slab 0 share the smallest value (floor 1, hypothesis 2): the first.
    obra.desplazamiento = [=](uint16_t m, uint32_t r, uint16_t p, uint16_t h, int c) {
        if (m == 1 && (r == elegido || r == otro) && p == 1 && h == 2 && c == 0) return -0.05;
        if (m == 1 && r == lejos && c == 0) return -0.9;   // slab 1
        return -0.001;
    };
    ASSERT_TRUE(abre());
    double x, y, xn, yn, *d = nullptr;
    uint16_t np, nv;
    punto(1, 1, 1, &x, &y);
    ASSERT_EQ(ldib_nudo_desplazamiento_maximo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d), 1);
    double ex, ey;
    punto(1, 3, 2, &ex, &ey);
    EXPECT_NEAR(xn, ex, 1e-9);
    EXPECT_NEAR(yn, ey, 1e-9);
    ASSERT_EQ(np, 2);
    EXPECT_DOUBLE_EQ(d[(1 * nv + 2) * 3], -0.05);
    ldib_libera_valores_nudo(d, NULL, NULL);
    punto(1, 5, 2, &x, &y);   // slab 1
    ASSERT_EQ(ldib_nudo_desplazamiento_maximo(NULL, 1, x, y, &xn, &yn, &np, &nv, &d), 1);
    punto(1, 4, 2, &ex, &ey);
    EXPECT_NEAR(xn, ex, 1e-9);
    ldib_libera_valores_nudo(d, NULL, NULL);
}

/* ---------------------------------------------------------------- foundation marks */

class LdibMarcas : public Ldib {
protected:
    CoefsComb coefs = {};
    double coef[6] = {1, 0, 0, 0, 1, 1};   // combinations: H0; H1 + H2

    void SetUp() override
    {
        Ldib::SetUp();
        coefs.numero = 2, coefs.coef = coef, coefs.numHipTotal = 3, coefs.numHipTipo[0] = 3;
        // Node (1, 1) of the foundation lifts in H0; (2, 2) sinks 2 cm in H1
        // and H2 together; the rest sinks 1 mm under each hypothesis.
        const uint32_t sube = registro(0, 1, 1), baja = registro(0, 2, 2);
        obra.desplazamiento = [=](uint16_t m, uint32_t r, uint16_t, uint16_t h, int c) {
            if (c != 0) return 0.0;
            if (m == 0 && r == sube && h == 0) return 1e-6;
            if (m == 0 && r == baja && h > 0) return -0.01;
            return -0.001;
        };
    }
};

TEST_F(LdibMarcas, DespegueYTensionDelTerreno)
{
    ASSERT_TRUE(abre());
    const datosCalc_t *d = ldib_datos_calculo();
    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre();
    EXPECT_EQ(ldib_dibuja_marcas(salida, 0, 0, 0, d, NULL, &coefs, 0, 0), 1);
    // Pressure: 20000 x 0.02 = 400 at (2, 2) and 20000 x 0.002 = 40 elsewhere.
    EXPECT_EQ(ldib_dibuja_marcas(salida, 1, 0, 0, d, NULL, &coefs, 20000, 100), 1);
    EXPECT_EQ(ldib_dibuja_marcas(salida, 1, 0, 0, d, NULL, &coefs, 20000, 30), (int)prueba_ldib_nudos_losa(malla(0), 0));
    EXPECT_EQ(ldib_dibuja_marcas(salida, 1, 0, 1, d, NULL, &coefs, 20000, 100), 0);   // slab 1
    int circulos = 0;
    for (const std::string &l : disp.llamadas) circulos += l.rfind("circulo", 0) == 0;
    EXPECT_EQ(circulos, 2 + (int)prueba_ldib_nudos_losa(malla(0), 0));
    vplan_cierra_salida(salida);

    double x, y, xn, yn, v = 0;
    punto(0, 1.2, 1.1, &x, &y);
    ASSERT_EQ(ldib_valor_marca(0, 0, x, y, d, NULL, &coefs, &xn, &yn, &v), 1);
    EXPECT_NEAR(v, 1e-6, 1e-12);
    punto(0, 2, 2, &x, &y);
    ASSERT_EQ(ldib_valor_marca(1, 0, x, y, d, NULL, &coefs, &xn, &yn, &v), 1);
    EXPECT_NEAR(v, 400.0, 1e-9);
    // A mesh without ground modulus, and groups of two floors, give nothing.
    punto(1, 2, 2, &x, &y);
    EXPECT_EQ(ldib_valor_marca(1, 1, x, y, d, NULL, &coefs, &xn, &yn, &v), 0);
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_EQ(ldib_dibuja_marcas(NULL, 0, 1, 2, d, NULL, &coefs, 0, 0), 0); });
    EXPECT_EQ(cajas.size(), 1u);
}

/* ---------------------------------------------------------------- nodes for the listings */

TEST_F(Ldib, NudosDeLasMallasParaLosListados)
{
    ASSERT_TRUE(abre());
    array_t *puntos = arr_Crear(0, elem_PUNTO2DX, 0);
    ASSERT_EQ(ldib_nudos_malla(puntos, 1), 1);
    const prueba_ldib_malla_t &m = malla(1);
    const uint32_t calculados = prueba_ldib_nudos_losa(m, 0) + prueba_ldib_nudos_losa(m, 1);
    EXPECT_EQ(arr_GetNumElementos(puntos), calculados);   // shared by 'H' and 'V': once
    std::set<int32_t> nudos;
    for (uint32_t i = 0; i < arr_GetNumElementos(puntos); i++) {
        double x, y;
        void *dato;
        arr_GetPunto2DX(puntos, i, &x, &y, &dato);
        const ldib_nudo_t *n = (const ldib_nudo_t *)dato;
        EXPECT_EQ(n->nmallaabs, 1);
        nudos.insert(n->indNudo);
    }
    EXPECT_EQ(nudos.size(), calculados);
    ASSERT_EQ(ldib_nudos_malla(puntos, 1), 1);   // again: nothing new
    EXPECT_EQ(arr_GetNumElementos(puntos), calculados);
    // The same point in another mesh keeps its own entry.
    obra.mallas[1][1].baseX = obra.mallas[1][0].baseX;
    ASSERT_TRUE(abre());
    ASSERT_EQ(ldib_nudos_malla(puntos, 2), 1);
    EXPECT_EQ(arr_GetNumElementos(puntos), calculados + prueba_ldib_nudos_losa(malla(2), 0));
    arr_DestruirPunto2DX(puntos, mem_free);
}

/* ---------------------------------------------------------------- laws: bar limits, stretches, reference points */

TEST_F(Ldib, LimitesYTramoDeUnaAlineacion)
{
    ASSERT_TRUE(abre());
    const prueba_ldib_malla_t &m = malla(1);
    double x, y, x1, y1, x2, y2, v1, v2, ex, ey;
    // In slab 0 the bar runs from the first limit node (in no slab: the end
    // value 20 cm) to the last point of slab 0 (its depth).
    punto(1, 2, 1, &x, &y);
    ASSERT_EQ(ldib_limites_alineacion(1, 0, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 1);
    punto(1, 0.25, 1, &ex, &ey);
    EXPECT_NEAR(x1, ex, 0.006);
    EXPECT_NEAR(y1, ey, 1e-9);
    punto(1, m.corte, 1, &ex, &ey);
    EXPECT_NEAR(x2, ex, 0.006);
    EXPECT_DOUBLE_EQ(v1, 0.20);
    EXPECT_DOUBLE_EQ(v2, m.canto[0]);
    // In slab 1, from its first point to the last limit node (22 cm).
    punto(1, m.nx - 1.5, 1, &x, &y);
    ASSERT_EQ(ldib_limites_alineacion(1, 0, x, y, 'H', 'S', &x1, &y1, &x2, &y2, &v1, &v2), 1);
    EXPECT_DOUBLE_EQ(v1, m.canto[1]);
    EXPECT_DOUBLE_EQ(v2, 0.22);
    // The stretch is the whole law piece, the same for both faces.
    ASSERT_EQ(ldib_tramo_alineacion(1, 1, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 1);
    punto(1, 0.25, 2, &ex, &ey);
    EXPECT_NEAR(x1, ex, 0.006);
    EXPECT_NEAR(y1, ey, 1e-9);
    punto(1, m.nx - 0.25, 2, &ex, &ey);
    EXPECT_NEAR(x2, ex, 0.006);
    EXPECT_DOUBLE_EQ(v1, 0.20);
    EXPECT_DOUBLE_EQ(v2, 0.22);
    // 'V' alignments, and a point outside every piece.
    punto(1, 2, 2, &x, &y);
    ASSERT_EQ(ldib_limites_alineacion(1, 1, x, y, 'V', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 1);
    punto(1, 2, 0.25, &ex, &ey);
    EXPECT_NEAR(y1, ey, 0.006);
    EXPECT_NEAR(x1, ex, 1e-9);
    punto(1, 20, 1, &x, &y);
    EXPECT_EQ(ldib_limites_alineacion(1, 0, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 0);
    EXPECT_EQ(ldib_tramo_alineacion(1, 0, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 0);
}

TEST_F(Ldib, LimitesEnMallaGirada)
{
    obra.mallas[1][0].alfa = 30.0;
    ASSERT_TRUE(abre());
    double x, y, x1, y1, x2, y2, v1, v2, ex, ey;
    punto(1, 2, 2, &x, &y);
    ASSERT_EQ(ldib_limites_alineacion(1, 1, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2), 1);
    punto(1, 0.25, 2, &ex, &ey);
    EXPECT_NEAR(x1, ex, 0.01);
    EXPECT_NEAR(y1, ey, 0.01);
    uint16_t p, q;
    ASSERT_EQ(ldib_alineacion_en_punto(1, x, y, 'H', &p, &q), 1);
    EXPECT_EQ(p, 1);
}

TEST_F(Ldib, PuntoDeReferenciaDeUnaBarra)
{
    ASSERT_TRUE(abre());
    // Boundary points of 'H' alignment 0 of mesh 1, in grid x: the limit
    // nodes 0.25 and 5.75 (in no slab), the slab points next to them 1 and
    // 5, and the points either side of the slab change 3 and 4.
    struct caso {
        double g1, g2;   // grid x of the bar's ends on 'H' alignment 0
        int r;
        double g;        // grid x of the point chosen
    } casos[] = {
        {1.0, 3.5, 1, 1.0},     // inside 1 and 3: 1 is on the start, 3 is 0.5 from the end
        {2.5, 3.5, 1, 3.0},     // one inside
        {0.5, 2.0, 1, 1.0},
        {1.5, 2.5, 1, 3.0},     // none inside: before 1 and after 3 both 0.5 away, the one after
        {3.25, 3.75, 1, 4.0},   // none inside, a tie again
        {4.5, 4.75, 1, 5.0},    // after 5 at 0.25, before 4 at 0.5
    };
    for (const caso &c : casos) {
        double x1, y1, x2, y2, x, y, ex, ey;
        punto(1, c.g1, 1, &x1, &y1);
        punto(1, c.g2, 1, &x2, &y2);
        ASSERT_EQ(ldib_punto_referencia_alineacion(1, 0, x1, y1, x2, y2, 'H', &x, &y), c.r) << c.g1;
        punto(1, c.g, 1, &ex, &ey);
        EXPECT_NEAR(x, ex, 0.006) << c.g1 << "-" << c.g2;
        EXPECT_NEAR(y, ey, 1e-9);
    }
}

// The query keeps the law it read last: asked in turn for alignments of
// two meshes and both directions it answers each as alone, and after the
// files are written anew and opened again it answers from the new ones.
TEST_F(Ldib, PuntoDeReferenciaTrasOtrasConsultas)
{
    ASSERT_TRUE(abre());
    struct consulta {
        uint16_t m, a;
        char HoV;
    } consultas[] = {{1, 0, 'H'}, {1, 1, 'H'}, {0, 0, 'H'}, {1, 0, 'V'}, {1, 0, 'H'}};
    std::vector<std::pair<double, double>> solas;
    for (const consulta &c : consultas) {
        ASSERT_TRUE(abre());   // nothing kept
        double x1, y1, x2, y2, x, y;
        if (c.HoV == 'H') punto(c.m, 2.5, c.a + 1, &x1, &y1), punto(c.m, 3.5, c.a + 1, &x2, &y2);
        else punto(c.m, c.a + 1, 2.5, &x1, &y1), punto(c.m, c.a + 1, 3.5, &x2, &y2);
        ASSERT_EQ(ldib_punto_referencia_alineacion(c.m, c.a, x1, y1, x2, y2, c.HoV, &x, &y), 1);
        solas.push_back({x, y});
    }
    ASSERT_TRUE(abre());
    for (size_t i = 0; i < std::size(consultas); i++) {
        const consulta &c = consultas[i];
        double x1, y1, x2, y2, x, y;
        if (c.HoV == 'H') punto(c.m, 2.5, c.a + 1, &x1, &y1), punto(c.m, 3.5, c.a + 1, &x2, &y2);
        else punto(c.m, c.a + 1, 2.5, &x1, &y1), punto(c.m, c.a + 1, 3.5, &x2, &y2);
        ASSERT_EQ(ldib_punto_referencia_alineacion(c.m, c.a, x1, y1, x2, y2, c.HoV, &x, &y), 1) << i;
        EXPECT_DOUBLE_EQ(x, solas[i].first) << i;
        EXPECT_DOUBLE_EQ(y, solas[i].second) << i;
    }
    // the mesh moved 1 m: the files opened again give the new point
    obra.mallas[1][0].baseX += 1.0;
    ASSERT_TRUE(abre());
    double x1, y1, x2, y2, x, y;
    punto(1, 2.5, 1, &x1, &y1), punto(1, 3.5, 1, &x2, &y2);
    ASSERT_EQ(ldib_punto_referencia_alineacion(1, 0, x1, y1, x2, y2, 'H', &x, &y), 1);
    EXPECT_NEAR(x, solas[0].first + 1.0, 1e-6);
}

/* ---------------------------------------------------------------- damaged and foreign files */

// Every prefix of LS.ali, idx and ley, and single bytes changed: the open or
// the queries are refused with a report that names the file, never a crash.
TEST_F(Ldib, FicherosDanyadosSeRechazan)
{
    graba();
    const char *const exts[] = {"ali", "idx", "ley", "des", "esf", "cua"};
    for (const char *ext : exts) {
        const std::vector<uint8_t> bien = prueba_ldib_lee(OBRA, ext);
        ASSERT_FALSE(bien.empty());
        const size_t paso = std::max<size_t>(1, bien.size() / 97);
        for (size_t n = 0; n < bien.size(); n += paso) {
            std::vector<uint8_t> b(bien.begin(), bien.begin() + (long)n);
            prueba_ldib_escribe(OBRA, ext, b);
            std::vector<std::string> cajas = prueba_informes([&] {
                if (ldib_abre_ficheros(OBRA, CIERTO, NULL) == 1) {
                    double x, y, xn, yn, *d, *f, *q, x1, y1, x2, y2, v1, v2;
                    uint16_t np, nv, p, k;
                    for (uint16_t m = 0; m < 3; m++) {
                        ldib_dibuja_alineaciones(m, recoge);
                        prueba_ldib_punto(malla(m), 2, 2, &x, &y);
                        if (ldib_valores_nudo(NULL, m, x, y, &xn, &yn, &np, &nv, &d, &f, &q))
                            ldib_libera_valores_nudo(d, f, q);
                        ldib_dibuja_ley(m, x, y, 1, 'H', 'A', recoge);
                        ldib_alineacion_en_punto(m, x, y, 'V', &p, &k);
                        ldib_limites_alineacion(m, 1, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2);
                    }
                }
                ldib_cierra_ficheros();
            }, 64);
            for (const std::string &c : cajas)
                EXPECT_NE(c.find(std::string("LS.") + ext), std::string::npos) << ext << " " << n << ": " << c;
        }
        prueba_ldib_escribe(OBRA, ext, bien);
    }
    // A short displacement file is refused at the open: the query answers 0.
    std::vector<uint8_t> des = prueba_ldib_lee(OBRA, "des");
    des.resize(des.size() - 8);
    prueba_ldib_escribe(OBRA, "des", des);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("LS.des"), std::string::npos);
    EXPECT_EQ(ldib_fichero_desplazamientos(), nullptr);
}

TEST_F(Ldib, CambiosDeUnByteNoRompenLaLectura)
{
    graba();
    const char *const exts[] = {"ali", "ley"};
    for (const char *ext : exts) {
        const std::vector<uint8_t> bien = prueba_ldib_lee(OBRA, ext);
        for (size_t i = 0; i < bien.size(); i += std::max<size_t>(1, bien.size() / 150)) {
            std::vector<uint8_t> b = bien;
            b[i] ^= 0xA5;
            prueba_ldib_escribe(OBRA, ext, b);
            prueba_informes([&] {
                if (ldib_abre_ficheros(OBRA, CIERTO, NULL) == 1)
                    for (uint16_t m = 0; m < 3; m++) {
                        double x, y, x1, y1, x2, y2, v1, v2;
                        ldib_dibuja_alineaciones(m, recoge);
                        prueba_ldib_punto(malla(m), 2, 2, &x, &y);
                        ldib_tramo_alineacion(m, 0, x, y, 'H', 'I', &x1, &y1, &x2, &y2, &v1, &v2);
                        ldib_punto_referencia_alineacion(m, 0, x - 0.2, y, x + 0.2, y, 'H', &x1, &y1);
                    }
                ldib_cierra_ficheros();
            }, 64);
        }
        prueba_ldib_escribe(OBRA, ext, bien);
    }
    EXPECT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 1);
}

}  // namespace

namespace {

// The seeds of the reader's fuzz target are the test job's files, byte for
// byte (ESCRIBE_SEMILLAS_LDIB=1 writes them into the checkout).
TEST(LdibSemillas, SonLosFicherosDeLaObraDePrueba)
{
    prueba_ldib_t girada = prueba_ldib_obra();
    girada.mallas[1][0].alfa = 30.0;
    const std::pair<const char *, std::vector<uint8_t>> semillas[] = {
        {"obra_pequenya", prueba_ldib_semilla(prueba_ldib_obra())},
        {"obra_girada", prueba_ldib_semilla(girada)},
        {"vacio", std::vector<uint8_t>(24, 0)}};
    const std::string carpeta = std::string(prueba_rutas::fuentes()) + "/fuzz/corpus/ldib/";
    for (const auto &[nombre, bytes] : semillas) {
        const std::string ruta = carpeta + nombre;
        if (getenv("ESCRIBE_SEMILLAS_LDIB") != nullptr) {
            std::filesystem::create_directories(carpeta);
            std::ofstream(ruta, std::ios::binary).write((const char *)bytes.data(), (std::streamsize)bytes.size());
        }
        std::ifstream f(ruta, std::ios::binary);
        const std::vector<uint8_t> leidos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(leidos, bytes) << ruta;
    }
}

}  // namespace
