// Section properties and outline of steel members: every arrangement
// checked against the integration of its own outline (Green's theorem),
// the point-symmetric pairs of angles against the eigenvalues of the
// integrated tensor, the quarter turn, haunches, variable depth, the
// composite section with its modular ratio, and the outline's shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cantovar.h"
#include "cartela.h"
#include "cont2d.h"
#include "defperf.h"
#include "descperf.h"
#include "losahorm.h"
#include "methorm.h"
#include "plataban.h"
#include "presilla.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "pzmetcal.h"
#include "pzmetdef.h"
#include "pzmetdib.h"
#include "pzmetopr.h"
#include "rigalma.h"
#include "separvar.h"
#include "soldlong.h"
#include "uniongen.h"

namespace {

/* ---------------------------------------------------------------- the outline integrated */

// Area, first and second moments of the contour (solids counter-clockwise,
// holes clockwise), x across and y up.
struct Integral {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;   // Ixx = int y2, Iyy = int x2, Ixy = int xy
    double xg() const { return Sx / A; }
    double yg() const { return Sy / A; }
    // about the centroid
    double Iy() const { return Ixx - A * yg() * yg(); }   // the member's Iy: about the horizontal axis
    double Iz() const { return Iyy - A * xg() * xg(); }
    double Iyz() const { return Ixy - A * xg() * yg(); }
    double Imax() const { return (Iy() + Iz()) / 2 + std::sqrt(std::pow((Iy() - Iz()) / 2, 2) + Iyz() * Iyz()); }
    double Imin() const { return (Iy() + Iz()) / 2 - std::sqrt(std::pow((Iy() - Iz()) / 2, 2) + Iyz() * Iyz()); }
};

Integral integra(const Cnt2D *c)
{
    Integral r;
    for (uint32_t p = 0; p < Cnt2D_GetNumPoligonos(c); p++) {
        const uint32_t n = Cnt2D_Plg2D_GetNumPuntos(c, p);
        for (uint32_t i = 0; i < n; i++) {
            double x0, y0, x1, y1;
            Cnt2D_Plg2D_GetPunto(c, p, i, &x0, &y0);
            Cnt2D_Plg2D_GetPunto(c, p, (i + 1) % n, &x1, &y1);
            const double k = x0 * y1 - x1 * y0;
            r.A += k / 2;
            r.Sx += (x0 + x1) * k / 6;
            r.Sy += (y0 + y1) * k / 6;
            r.Ixx += (y0 * y0 + y0 * y1 + y1 * y1) * k / 12;
            r.Iyy += (x0 * x0 + x0 * x1 + x1 * x1) * k / 12;
            r.Ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * k / 24;
        }
    }
    return r;
}

/* ---------------------------------------------------------------- members */

// A member of profile type tipo (the type's default profile, series 0 of
// the job) and member type tm, with the attributes the pair carries:
// separation s, welded, flange plates t, links at the ends, automatic
// battens, a haunch of 1 m at the top of the start, a depth from 0.2 to 0.3.
struct Miembro {
    MaterialesMiembro materiales;
    SeriesMiembro series;
    miembro_metalico_t *m = nullptr;
    Miembro(uint16_t tipo, uint16_t tm, double s = 0.02, double t = 0.008, BOOL soldado = CIERTO)
        : series({{tipo, "P"}})
    {
        BOOL ok, c, v, sv, ra, sl, pb, ug, pr, lh, ih;
        pzmetdef_atributos(tipo, tm, &ok, &c, &v, &sv, &ra, &sl, &pb, &ug, &pr, &lh, &ih);
        EXPECT_TRUE(ok) << tipo << " " << tm;
        const double L = 5.0;
        m = pzmetstr_crea_de_series(tm, series.a, 0, 0, c ? cartela_crea(1, 1.0, 0, 0, 0, 0, 0, 0, &L) : NULL,
                                    v ? cantovar_crea(0.2, 0.3) : NULL, sv ? separvar_crea(s, s) : NULL,
                                    ra ? rigalma_crea(FALSO, 0) : NULL, sl ? soldlong_crea(soldado) : NULL,
                                    pb ? plataban_crea(t) : NULL, ug ? uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0) : NULL,
                                    pr ? presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 1, 0) : NULL,
                                    lh ? losahorm_crea(0.6, 0.6, 0.1, 0.02, 1.0) : NULL,
                                    ih ? methorm_crea(NULL, 0, 2.0) : NULL);
    }
    ~Miembro() { pzmetstr_libera(m); }
    double dato(int k) const { return pzmetopr_dato_real(m, series.a, k); }
};

struct Props {
    double ay, az, yg, zg, A, Iy, Iz, Imax, Imin, It, Avy, Avz;
};

Props props(const Miembro &mb, BOOL traspuesta = FALSO, const double *L = NULL, double x = 0.0)
{
    Props p{};
    pzmetcal_propiedades(mb.m, mb.series.a, traspuesta, L, x, &p.ay, &p.az, &p.yg, &p.zg, &p.A, &p.Iy, &p.Iz, &p.Imax,
                         &p.Imin, &p.It, &p.Avy, &p.Avz);
    return p;
}

struct Arreglo {
    uint16_t tipo, tm;
};

// Every composed arrangement whose section is steel alone.
const std::vector<Arreglo> &arreglos()
{
    static const std::vector<Arreglo> a = {
        {0, 3},  {0, 5},  {0, 6},  {0, 14}, {7, 3},  {7, 4},  {7, 5},  {7, 6},  {7, 7},  {7, 8},  {7, 9},
        {1, 3},  {1, 5},  {1, 6},  {1, 7},  {1, 8},  {1, 9},  {2, 3},  {2, 7},  {2, 9},  {25, 3}, {25, 4},
        {25, 5}, {8, 10}, {8, 11}, {12, 10}, {12, 11}, {21, 3}, {21, 6}, {21, 10}, {21, 11}, {21, 12}, {21, 13},
        {22, 3}, {22, 6}, {22, 12}, {22, 13}, {27, 10}, {27, 12}, {27, 13}, {28, 11}, {28, 13}};
    return a;
}

class Miembros : public PruebaArranque {};

// How far a single profile's own properties lie from its outline: the
// thin-walled calculation of a cold-formed profile takes its midline, up to
// 1.5 % off; rolled and built-up ones 0.  A composition may add no more than
// 0.5 % to that.
double holgura_perfil(uint16_t tipo)
{
    Miembro mb(tipo, PIEZAMET_SIMPLE);
    const Props p = props(mb);
    Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
    const Integral g = integra(c);
    Cnt2D_Libera(c);
    return 0.005 + std::max({std::fabs(p.A / g.A - 1), std::fabs(p.Iy / g.Iy() - 1), std::fabs(p.Iz / g.Iz() - 1)});
}

TEST_F(Miembros, CadaDisposicionCoincideConLaIntegralDeSuContorno)
{
    for (const Arreglo &a : arreglos()) {
        SCOPED_TRACE(testing::Message() << "perfil " << a.tipo << " pieza " << a.tm);
        const double tol = holgura_perfil(a.tipo);
        Miembro mb(a.tipo, a.tm);
        const Props p = props(mb);
        Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
        const Integral g = integra(c);
        double xmin, ymin, xmax, ymax;
        Cnt2D_GetLimites(c, &xmin, &ymin, &xmax, &ymax);
        Cnt2D_Libera(c);
        EXPECT_NEAR(xmin + xmax, 0.0, 1e-9);   // centred
        EXPECT_NEAR(ymin + ymax, 0.0, 1e-9);
        EXPECT_NEAR(p.ay, xmax - xmin, 1e-6);
        EXPECT_NEAR(p.az, ymax - ymin, 1e-6);
        EXPECT_NEAR(p.A, g.A, tol * g.A);
        EXPECT_NEAR(p.yg, g.xg(), 0.005 * p.ay);
        EXPECT_NEAR(p.zg, g.yg(), 0.005 * p.az);
        EXPECT_NEAR(p.Iy, g.Iy(), tol * g.Iy());
        EXPECT_NEAR(p.Iz, g.Iz(), tol * g.Iz());
        EXPECT_GE(p.Imax, p.Imin);
    }
}

TEST_F(Miembros, LasParejasDeAngularesEnCajonYEnCruzDanSusMomentosPrincipales)
{
    // both are symmetric about their centre only: the product of inertia
    // is not zero and Imin lies below both Iy and Iz
    for (const Arreglo &a : std::vector<Arreglo>{{21, 3}, {21, 6}, {22, 6}, {21, 13}, {22, 13}, {27, 13}, {28, 13}}) {
        SCOPED_TRACE(testing::Message() << "perfil " << a.tipo << " pieza " << a.tm);
        const double tol = holgura_perfil(a.tipo);
        Miembro mb(a.tipo, a.tm);
        const Props p = props(mb);
        Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
        const Integral g = integra(c);
        Cnt2D_Libera(c);
        EXPECT_GT(std::fabs(g.Iyz()), 0.01 * g.Imin());
        EXPECT_NEAR(p.Imax, g.Imax(), tol * g.Imax());
        EXPECT_NEAR(p.Imin, g.Imin(), tol * g.Imin());
        EXPECT_LT(p.Imin, std::min(p.Iy, p.Iz));   // not the smaller of the two
    }
}

TEST_F(Miembros, DosAngularesDeCienPorDiezEnCruz)
{
    // two 100 x 100 x 10 angles meeting at their corners: Iy = Iz near
    // 667 cm4 and the minor principal moment near 568 cm4 (plates with a
    // 1 mm bend)
    MaterialesMiembro mat;
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("L", "", DEFPERF_ANGULAR_SIMETRICO_CONFORMADO);
    array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(0, elem_BOOL, 0);
    for (double v : {0.1, 0.01, 0.001}) {
        arr_AnyadirDouble(d, v);
        arr_AnyadirBOOL(f, FALSO);
    }
    serperf_anyade_perfil(s, "L100", d, f);
    arr_Destruir(d);
    arr_Destruir(f);
    arr_AnyadirPuntero(series, s);
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA, series, 0, 0, NULL, NULL,
                                                    separvar_crea(0, 0), NULL, NULL, NULL,
                                                    uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0), NULL, NULL, NULL);
    double Iy, Iz, Imax, Imin;
    pzmetcal_propiedades(m, series, FALSO, NULL, 0.0, NULL, NULL, NULL, NULL, NULL, &Iy, &Iz, &Imax, &Imin, NULL, NULL,
                         NULL);
    EXPECT_NEAR(Iy * 1e8, 667, 8);
    EXPECT_NEAR(Iz * 1e8, 667, 8);
    EXPECT_NEAR(Imin * 1e8, 568, 8);
    EXPECT_NEAR(Imax * 1e8, Iy * 2e8 - Imin * 1e8, 1e-6);
    pzmetstr_libera(m);
    serperf_libera_series(&series);
}

TEST_F(Miembros, GirarEsUnCuartoDeVuelta)
{
    Miembro mb(DEFPERF_CANAL_LAMINADA, PIEZAMET_SIMPLE);
    const Props p = props(mb), t = props(mb, CIERTO);
    ASSERT_LT(p.yg, -0.001);   // the web towards -y
    EXPECT_NEAR(p.zg, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.yg, -p.zg);
    EXPECT_DOUBLE_EQ(t.zg, p.yg);
    EXPECT_DOUBLE_EQ(t.ay, p.az);
    EXPECT_DOUBLE_EQ(t.az, p.ay);
    EXPECT_DOUBLE_EQ(t.Iy, p.Iz);
    EXPECT_DOUBLE_EQ(t.Iz, p.Iy);
    EXPECT_DOUBLE_EQ(t.Avy, p.Avz);
    EXPECT_DOUBLE_EQ(t.A, p.A);
    // the outline turns with it: its integral has the turned centroid
    Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, CIERTO, NULL, 0.0, 28, CIERTO);
    const Integral g = integra(c);
    Cnt2D_Libera(c);
    EXPECT_NEAR(g.xg(), t.yg, 1e-4);
    EXPECT_NEAR(g.yg(), t.zg, 1e-4);
    EXPECT_NEAR(g.Iy(), t.Iy, 0.005 * t.Iy);
    // and a T (zg only) turned has its centroid across: (yg, zg) -> (-zg, yg)
    Miembro te(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_MEDIO_PERFIL_EN_T);
    const Props q = props(te), u = props(te, CIERTO);
    ASSERT_GT(std::fabs(q.zg), 0.001);
    EXPECT_DOUBLE_EQ(u.yg, -q.zg);
    EXPECT_DOUBLE_EQ(u.zg, 0.0);
}

TEST_F(Miembros, LaCartelaSeSigueAlLargoDeLaPieza)
{
    Miembro mb(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE_CON_CARTELAS);
    Miembro solo(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE);
    const double L = 5.0, h = mb.dato(DATPERF_CANTO), tf = mb.dato(DATPERF_ESPESOR_ALA);
    const Props p0 = props(solo);
    // the haunch runs from h - tf at the start down to tf at 1 m
    struct Caso {
        double x, canto;
    } casos[] = {{0.0, h + (h - tf)}, {0.5, h + (h - tf + tf) / 2}, {2.0, h}, {5.0, h}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.x);
        const Props p = props(mb, FALSO, &L, k.x);
        EXPECT_NEAR(p.az, k.canto, 1e-9);
        Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, &L, k.x, 28, CIERTO);
        const Integral g = integra(c);
        EXPECT_EQ(Cnt2D_GetNumPoligonos(c), k.canto > h + 1e-9 ? 2u : 1u);
        Cnt2D_Libera(c);
        EXPECT_NEAR(p.A, g.A, 0.005 * g.A);
        EXPECT_NEAR(p.zg, g.yg(), 0.005 * p.az);
        EXPECT_NEAR(p.Iy, g.Iy(), 0.005 * g.Iy());
        EXPECT_NEAR(p.Iz, g.Iz(), 0.005 * g.Iz());
        if (k.canto <= h + 1e-9) {
            EXPECT_DOUBLE_EQ(p.A, p0.A);   // outside the haunch: the profile's own
            EXPECT_DOUBLE_EQ(p.Iy, p0.Iy);
        }
    }
    // no length: taken 10 m long at its start
    EXPECT_NEAR(props(mb).az, 2 * h - tf, 1e-9);
    EXPECT_EXIT(props(mb, FALSO, NULL, 0.5), testing::ExitedWithCode(4), "fabs\\(posicion\\) < .00001");
    EXPECT_EXIT(props(mb, FALSO, &L, 5.1), testing::ExitedWithCode(4), "posicion < \\(\\*longitud\\) \\+ .00001");
}

TEST_F(Miembros, ElCantoVariableYLaSeparacionSeInterpolan)
{
    Miembro mb(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, PIEZAMET_SIMPLE);
    const double L = 4.0, tf = mb.dato(DATPERF_ESPESOR_ALA);
    for (double x : {0.0, 1.0, 4.0}) {
        const Props p = props(mb, FALSO, &L, x);
        EXPECT_NEAR(p.az, 0.2 + 0.1 * x / L + 2 * tf, 1e-9) << x;
        Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, &L, x, 28, CIERTO);
        const Integral g = integra(c);
        Cnt2D_Libera(c);
        EXPECT_NEAR(p.Iy, g.Iy(), 0.005 * g.Iy()) << x;
    }
    // a separation from 0.02 to 0.06 along 4 m; no length gives the start's
    SeriesMiembro series({{DEFPERF_CANAL_LAMINADA, "UPN"}});
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA, series.a, 0, 0, NULL, NULL,
                                                    separvar_crea(0.02, 0.06), NULL, NULL, NULL,
                                                    uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0), NULL, NULL, NULL);
    double ay0, ay2, b;
    pzmetcal_propiedades_perfil_geometria(m, series.a, NULL, NULL, NULL, &b, NULL);
    pzmetcal_propiedades_en_posicion(m, series.a, FALSO, NULL, 0.0, NULL, NULL, &ay0, NULL);
    pzmetcal_propiedades_en_posicion(m, series.a, FALSO, &L, 2.0, NULL, NULL, &ay2, NULL);
    EXPECT_NEAR(ay0, 2 * b + 0.02, 1e-9);
    EXPECT_NEAR(ay2, 2 * b + 0.04, 1e-9);
    EXPECT_FALSE(pzmetopr_seccion_constante(m));
    EXPECT_FALSE(pzmetopr_seccion_de_perfil_en_posicion(m, L, 2.0));
    pzmetstr_libera(m);
}

TEST_F(Miembros, LaSeccionMixtaHomogeneizaConSuCoeficiente)
{
    Miembro mb(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE_CON_LOSA_HORMIGON);
    Miembro solo(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE);
    const Props p = props(mb), s = props(solo);
    // concrete 0 (Ec 270000 kp/cm2), creep 2: n = Es (1 + 2) / Ec
    const double n = 2.1e6 * 3.0 / 270000.0;
    EXPECT_NEAR(methorm_coeficiente_equivalencia_pieza(mb.m), n, 1e-9);
    EXPECT_NEAR(p.A, s.A + 0.6 * 0.1 / n, 1e-12);
    EXPECT_GT(p.Iy, s.Iy * 1.5);
    // the depth takes the gap (0.02) and the slab (0.1); the member's axis
    // stays the steel profile's, below the middle of the whole depth
    const double h = mb.dato(DATPERF_CANTO);
    EXPECT_NEAR(p.az, h + 0.12, 1e-9);
    EXPECT_NEAR(p.zg, -0.06, 1e-12);
    EXPECT_DOUBLE_EQ(p.Iz, s.Iz);
    EXPECT_DOUBLE_EQ(p.Avy, s.Avy);
    EXPECT_DOUBLE_EQ(p.Avz, s.Avz);
    EXPECT_DOUBLE_EQ(p.It, s.It);
    double acero, hormigon;
    pzmetcal_areas(mb.m, mb.series.a, NULL, 0.0, &acero, &hormigon);
    EXPECT_DOUBLE_EQ(acero, s.A);
    EXPECT_DOUBLE_EQ(hormigon, 0.06);
    EXPECT_NEAR(pzmetcal_peso(mb.m, mb.series.a, NULL, 0.0, FALSO), 7.85 * s.A + 2.51 * 0.06, 1e-12);
    EXPECT_NEAR(pzmetcal_peso(mb.m, mb.series.a, NULL, 0.0, CIERTO), 7.85 * s.A, 1e-12);
    // its outline: the slab centred over the flanges at its distance
    Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(c), 2u);
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(c, &xmin, &ymin, &xmax, &ymax);
    EXPECT_NEAR(xmax - xmin, 0.6, 1e-9);
    EXPECT_NEAR(ymax - ymin, mb.dato(DATPERF_CANTO) + 0.02 + 0.1, 1e-9);
    Cnt2D_Libera(c);
}

TEST_F(Miembros, ElCanalEnCajonYEspaldaConSuTorsion)
{
    Miembro solo(DEFPERF_CANAL_LAMINADA, PIEZAMET_SIMPLE);
    const Props s = props(solo);
    Miembro cajon(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_SOLDADO, 0.0, 0.0, FALSO);
    const Props c = props(cajon);
    EXPECT_DOUBLE_EQ(c.ay, 2 * s.ay);
    EXPECT_DOUBLE_EQ(c.yg, 0.0);
    EXPECT_DOUBLE_EQ(c.It, 2 * s.It);   // the weld not continuous
    Miembro soldado(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_SOLDADO);
    EXPECT_GT(props(soldado).It, 10 * s.It);   // a closed box
    Miembro espalda(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, 0.01);
    const Props e = props(espalda);
    EXPECT_DOUBLE_EQ(e.ay, 2 * s.ay + 0.01);
    const double m = s.ay / 2 + s.yg + 0.005;
    EXPECT_NEAR(e.Iz, 2 * (s.Iz + s.A * m * m), 1e-15);
}

TEST_F(Miembros, BordesCentroGeometricoYEspejo)
{
    Miembro mb(DEFPERF_CANAL_LAMINADA, PIEZAMET_SIMPLE);
    const Props p = props(mb);
    double d1, d2, d3, d4, cy, cz;
    pzmetcal_distancias_bordes(mb.m, mb.series.a, FALSO, NULL, 0.0, &d1, &d2, &d3, &d4);
    EXPECT_DOUBLE_EQ(d1, p.ay / 2 + p.yg);   // from the centroid to the web's face
    EXPECT_DOUBLE_EQ(d2, p.ay / 2 - p.yg);
    EXPECT_DOUBLE_EQ(d3, p.az / 2);
    EXPECT_DOUBLE_EQ(d4, p.az / 2);
    pzmetcal_centro_geometrico(mb.m, mb.series.a, FALSO, NULL, 0.0, 1.0, 2.0, &cy, &cz);
    EXPECT_DOUBLE_EQ(cy, 1.0 - p.yg);
    EXPECT_DOUBLE_EQ(cz, 2.0);
    // the mirror image across the vertical axis: the centroid across too
    Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, FALSO);
    const Integral g = integra(c);
    Cnt2D_Libera(c);
    EXPECT_NEAR(g.A, p.A, 0.005 * p.A);   // solids stay solids
    EXPECT_NEAR(g.xg(), -p.yg, 1e-4);
}

/* ---------------------------------------------------------------- outlines */

struct Trazo {
    std::vector<std::vector<double>> segmentos;
};
void anota(void *datos, double x1, double y1, double x2, double y2)
{
    ((Trazo *)datos)->segmentos.push_back({x1, y1, x2, y2});
}

TEST_F(Miembros, ElCajonDeCanalesSeDibujaSinElTramoComun)
{
    Miembro mb(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_SOLDADO);
    Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(c), 2u);
    Cnt2D_Libera(c);
    Trazo todo, unido;
    pzmetdib_dibuja(&todo, mb.m, mb.series.a, NULL, 0.0, 1.0, 0.0, FALSO, 0.0, 0.0, anota, FALSO);
    pzmetdib_dibuja(&unido, mb.m, mb.series.a, NULL, 0.0, 1.0, 0.0, FALSO, 0.0, 0.0, anota, CIERTO);
    // the flange tips touch along x = 0: drawn once joined, twice apart
    auto en_eje = [](const Trazo &t) {
        int n = 0;
        for (const auto &s : t.segmentos)
            if (std::fabs(s[0]) < 1e-9 && std::fabs(s[2]) < 1e-9) n++;
        return n;
    };
    EXPECT_GT(en_eje(unido), 0);
    EXPECT_EQ(en_eje(todo), 2 * en_eje(unido));
    EXPECT_LT(unido.segmentos.size(), todo.segmentos.size());
}

TEST_F(Miembros, LasPlatabandasYElGiroDelContorno)
{
    const struct {
        uint16_t tipo;
        double crece;   // what the plates add to the height
    } casos[] = {{DEFPERF_CANAL_LAMINADA, 0.0}, {DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, 2 * 0.004}};
    for (const auto &k : casos) {
        Miembro mb(k.tipo, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, 0.05, 0.004);
        Cnt2D *c = pzmetdib_contorno(mb.m, mb.series.a, FALSO, NULL, 0.0, 28, CIERTO);
        EXPECT_EQ(Cnt2D_GetNumPoligonos(c), 4u);
        double x0, y0, x1, y1;
        Cnt2D_GetLimites(c, &x0, &y0, &x1, &y1);
        Cnt2D_Libera(c);
        EXPECT_NEAR(y1 - y0, mb.dato(DATPERF_CANTO) + k.crece, 1e-9) << k.tipo;
        // turned: width and height exchange
        Cnt2D *t = pzmetdib_contorno(mb.m, mb.series.a, CIERTO, NULL, 0.0, 28, CIERTO);
        double tx0, ty0, tx1, ty1;
        Cnt2D_GetLimites(t, &tx0, &ty0, &tx1, &ty1);
        Cnt2D_Libera(t);
        EXPECT_NEAR(tx1 - tx0, y1 - y0, 1e-9);
        EXPECT_NEAR(ty1 - ty0, x1 - x0, 1e-9);
    }
}

TEST_F(Miembros, ColocadoPorSuCentroDeGravedad)
{
    Miembro mb(DEFPERF_CANAL_LAMINADA, PIEZAMET_SIMPLE);
    const Props p = props(mb);
    double xmin, xmax, ymin, ymax;
    pzmetdib_extension_en_centro_de_gravedad(mb.m, mb.series.a, NULL, 0.0, 1.0, 0.0, FALSO, 3.0, 2.0, &xmin, &xmax,
                                             &ymin, &ymax);
    EXPECT_NEAR((xmin + xmax) / 2, 3.0 - p.yg, 1e-9);   // the box off the point by the centroid's offset
    EXPECT_NEAR((ymin + ymax) / 2, 2.0, 1e-9);
    EXPECT_NEAR(xmax - xmin, p.ay, 1e-9);
    // scaled and placed at the point, turned about it
    pzmetdib_extension(mb.m, mb.series.a, NULL, 0.0, 2.0, M_PI / 2, FALSO, 1.0, 1.0, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR((xmin + xmax) / 2, 2.0, 1e-9);
    EXPECT_NEAR(xmax - xmin, 2 * p.az, 1e-9);
    EXPECT_NEAR(ymax - ymin, 2 * p.ay, 1e-9);
    EXPECT_EXIT(pzmetdib_extension(mb.m, mb.series.a, NULL, 0.0, 0.0, 0.0, FALSO, 0, 0, &xmin, &xmax, &ymin, &ymax),
                testing::ExitedWithCode(4), "factor_escala > 0");
}

}  // namespace
