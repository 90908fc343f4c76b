// Tests of the deflection of a span: the section, the Branson factor, the
// conjugate-beam integration against the closed form, the scaling to the
// span length, the steel from callbacks or from a frame, the table and the
// degenerate inputs.
#include "flecha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigcel.h"
#include "vigdatos.h"

namespace {

// Result points: abscissa, permanent and live moments.
struct puntos_t {
    std::vector<double> x, mp, ms;
};

double resultado(void *r, int tipo, int i)
{
    const puntos_t *p = static_cast<const puntos_t *>(r);
    const std::vector<double> &v = tipo == FLE_ABSCISA ? p->x : tipo == FLE_PESO_PROPIO ? p->mp : p->ms;
    return v[(size_t)i - 1];
}

// Steel given by callbacks (mm2) and the lattice section.
double g_sup = 0, g_inf = 0, g_cel = 0;
double sup_mm2(double, double, double) { return g_sup; }
double inf_mm2(double, double, double) { return g_inf; }
double celosias(double, double, double, double) { return g_cel; }

struct caso_t {
    double x_ini = 0, x_fin = 6;
    double b = 30, bw = 30, h1 = 30, h2 = 30;
    BOOL pretensado = FALSO;
    double activa = 0, luz = 6;
    BOOL cimentacion = FALSO;
    double pp = 1, scu = 1, sec_cel = 0, fck = 1e5, Ec = 270000, rs = 4, ri = 4;
    BOOL tabla = FALSO;
    const struct portico *portico = nullptr;
};

double flecha(puntos_t &r, const caso_t &c, double *fs)
{
    const bool llamadas = c.portico == nullptr;
    return fle_flecha_tramo(1, (int)r.x.size(), c.x_ini, c.x_fin, c.b, c.bw, c.h1, c.h2, 0, 0, c.pretensado, c.activa,
                            c.luz, c.cimentacion, &r, c.pp, c.scu, c.sec_cel, c.fck, c.Ec, c.rs, c.ri, c.tabla,
                            resultado, llamadas ? sup_mm2 : nullptr, llamadas ? inf_mm2 : nullptr,
                            llamadas ? celosias : nullptr, c.portico, fs);
}

// A simply supported span 0..6 under q: points at the faces 0.15 from the
// axes, the interior ones shifted 0.10 towards the end (the point nearest
// mid-span is at 3.10, none is symmetric).
puntos_t uniforme(double q, int n = 21)
{
    puntos_t r;
    for (int i = 0; i < n; i++) {
        double x = 0.15 + 5.7 * i / (n - 1);
        if (i > 0 && i < n - 1) x += 0.10;
        r.x.push_back(x);
        r.mp.push_back(q * x * (6 - x) / 2);
        r.ms.push_back(0);
    }
    return r;
}

class Flecha : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        g_sup = g_inf = g_cel = 0;
        previa_ = std::filesystem::current_path();
        carpeta_ = std::filesystem::path(unidad.en("")) / "flecha";
        std::filesystem::create_directories(carpeta_);
        std::filesystem::current_path(carpeta_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previa_);
        PruebaCajas::TearDown();
    }
    // The table's point lines as their ten numbers.
    std::vector<std::vector<double>> tabla()
    {
        std::ifstream f(carpeta_ / FLE_FICHERO_TABLA, std::ios::binary);
        std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<std::vector<double>> filas;
        std::istringstream in(todo);
        std::string linea;
        int n = 0;
        while (std::getline(in, linea)) {
            EXPECT_FALSE(linea.empty());
            EXPECT_EQ(linea.back(), '\r');
            if (n++ == 0) {
                EXPECT_EQ(linea, "    X   PesoP     SCU  SecSu  SecIn     Ih     Ifis  MomFis      I3       GIRO\r");
                continue;
            }
            if (n == 2) {
                EXPECT_EQ(linea, std::string(78, '-') + "\r");
                continue;
            }
            std::vector<double> v(10);
            std::istringstream c(linea);
            for (double &d : v) c >> d;
            filas.push_back(v);
        }
        return filas;
    }
    std::filesystem::path previa_, carpeta_;
};

TEST_F(Flecha, CargaUniformeComoLaFormaCerrada)
{
    // q = 10 on 6 m, gross section 30 x 60 (Ib = 540000 cm4), no steel:
    // 5 q L^4 / (384 E I) in the curvature's units, times 10000
    puntos_t r = uniforme(10);
    caso_t c;
    c.rs = c.ri = 30;   // the steel sits on the centroid: Ih = Ib
    double fs = -1;
    const double f = flecha(r, c, &fs);
    const double esperada = 10000 * 5.0 * 10 * std::pow(6.0, 4) / 384 * 100000 / (c.Ec / 10 * 540000);
    EXPECT_NEAR(f, esperada, 0.01 * esperada);
    EXPECT_EQ(fs, 0);
    EXPECT_EQ(fle_fallo(), FLE_SIN_FALLO);
    // the live load alone gives the same in flechaSCU
    std::swap(r.mp, r.ms);
    EXPECT_NEAR(flecha(r, c, &fs), esperada, 0.01 * esperada);
    EXPECT_NEAR(fs, esperada, 0.01 * esperada);
    // a rectangle as two halves: the same as one block over nothing below
    caso_t una;
    una.rs = una.ri = 30;
    una.h1 = 60;
    una.h2 = 0;
    EXPECT_NEAR(flecha(r, una, &fs), esperada, 0.01 * esperada);
}

TEST_F(Flecha, MomentoConstanteDaLaSeccionBrutaYLasLuces)
{
    // constant M over the axes: kappa L^2 / 8 with I = b h^3 / 12
    puntos_t r;
    for (int i = 0; i <= 6; i++) r.x.push_back(i), r.mp.push_back(2), r.ms.push_back(0);
    caso_t c;
    c.rs = c.ri = 30;
    double fs = 0;
    const double kappa = 2 * 100000 / (c.Ec / 10 * (30 * std::pow(60.0, 3) / 12));
    const double f = flecha(r, c, &fs);
    EXPECT_NEAR(f, 10000 * kappa * 36 / 8, 1e-9 * f);
    struct {
        double luz, factor;
    } luces[] = {{6, 1}, {6.004, 1}, {3, 0.25}, {0, 0}, {0.004, 0}};
    for (const auto &l : luces) {
        SCOPED_TRACE(l.luz);
        c.luz = l.luz;
        EXPECT_NEAR(flecha(r, c, &fs), f * l.factor, 1e-9 * f);
    }
    // zero moments give zero
    puntos_t cero = r;
    for (double &m : cero.mp) m = 0;
    c.luz = 6;
    EXPECT_EQ(flecha(cero, c, &fs), 0);
    EXPECT_EQ(fs, 0);
}

TEST_F(Flecha, TablaFactorDeBransonYAceros)
{
    puntos_t r;
    for (int i = 0; i <= 2; i++) r.x.push_back(1 + 2 * i), r.mp.push_back(0.00002), r.ms.push_back(0.00002);
    caso_t c;
    c.x_ini = 1;
    c.x_fin = 5;
    c.luz = 4;
    c.fck = 1e-6;   // cracks at once
    c.tabla = CIERTO;
    g_sup = 100;
    g_inf = 50;
    g_cel = 2;
    double fs = 0;
    flecha(r, c, &fs);
    std::vector<std::vector<double>> t = tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[1][0], 2.0);   // x from the left axis
    EXPECT_DOUBLE_EQ(t[1][3], 10.0);  // top: 100 mm2 x 10 / 100
    EXPECT_DOUBLE_EQ(t[1][4], 7.0);   // bottom: 5 + the lattice 2
    EXPECT_DOUBLE_EQ(t[1][8], 1.0);   // moments below 0.00005: f = 1
    EXPECT_DOUBLE_EQ(t[1][5], 540000 + 10 * 26 * 26 + 7 * 26 * 26);   // Ih
    // larger moments crack the section: f below 1
    for (double &m : r.mp) m = 5;
    flecha(r, c, &fs);
    t = tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_LT(t[1][8], 1.0);
    // a prestressed span: only the active area at the bottom, always Ih
    c.pretensado = CIERTO;
    c.activa = 200;
    flecha(r, c, &fs);
    t = tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[1][4], 20.0 + 2);
    EXPECT_DOUBLE_EQ(t[1][8], 1.0);
    // a foundation frame swaps the faces before the lattice is added
    c.pretensado = FALSO;
    c.activa = 0;
    c.cimentacion = CIERTO;
    g_cel = 0;
    flecha(r, c, &fs);
    t = tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[1][3], 5.0);
    EXPECT_DOUBLE_EQ(t[1][4], 10.0);
}

TEST_F(Flecha, InerciaFisuradaDeLaSeccionTransformada)
{
    // The cracked inertia about the cracked section's own neutral axis, n = 10
    // (steel from the callbacks): x from  S(x) + (n-1) As' (x - d') = n As (d - x),
    // I = Icc(x) + (n-1) As' (x - d')2 + n As (d - x)2.
    struct {
        const char *que;
        double b, bw, h1, h2, sup_mm2, inf_mm2, M, ifis;
    } casos[] = {
        // 15 x2 = 135 (45 - x): x = 16.12, 30 x3 / 3 + 135 x 28.88^2
        {"rectangle 30 x 50, d 45, As 13.5 cm2", 30, 30, 25, 25, 0, 1350, 5, 154486},
        // the same section hogging with the steel on top
        {"rectangle hogging, As 13.5 cm2 on top", 30, 30, 25, 25, 1350, 0, -5, 154486},
        // 15 x2 + 36 (x - 5) = 135 (45 - x): x = 15.50
        {"rectangle with As' 4 cm2 at 5 cm", 30, 30, 25, 25, 400, 1350, 5, 158691},
        // flange 100 x 10 over a web 30 x 40, As 30 cm2: x = 14.04 in the web,
        // 100 x 10^3/12 + 1000 (x - 5)2 + 30 (x - 10)3/3 + 300 (45 - x)2
        {"T 100 x 10 over 30 x 40, As 30 cm2", 100, 30, 10, 40, 0, 3000, 5, 378271},
    };
    for (const auto &k : casos) {
        puntos_t r;
        for (int i = 0; i <= 2; i++) r.x.push_back(1 + 2 * i), r.mp.push_back(k.M), r.ms.push_back(0);
        caso_t c;
        c.x_ini = 1;
        c.x_fin = 5;
        c.luz = 4;
        c.b = k.b, c.bw = k.bw, c.h1 = k.h1, c.h2 = k.h2;
        c.rs = c.ri = 5;
        c.tabla = CIERTO;
        g_sup = k.sup_mm2;
        g_inf = k.inf_mm2;
        double fs = 0;
        flecha(r, c, &fs);
        std::vector<std::vector<double>> t = tabla();
        ASSERT_EQ(t.size(), 3u) << k.que;
        EXPECT_NEAR(t[1][6], k.ifis, 1.) << k.que;
    }
    // the gross centroid's rule gave 30 x 25^3/3 + 135 x 20^2 = 210,250: 27 % low in curvature
    EXPECT_GT(210250. / 154486. - 1, 0.36);
}

// A cantilever 3 m long fixed on one axis, 30 x 60 uncracked (Ib 540,000
// cm4, Ec 270,000 t/m2: EI = 1458 t m2), result points every centimetre.
puntos_t voladizo(bool fijo_a_la_izquierda, double q, double P)
{
    puntos_t r;
    for (int i = 0; i <= 300; i++) {
        const double x = i / 100.0, s = fijo_a_la_izquierda ? 3 - x : x;   // s from the tip
        r.x.push_back(x);
        r.mp.push_back(-q * s * s / 2 - P * s);
        r.ms.push_back(0);
    }
    return r;
}

TEST_F(Flecha, VoladizoIntegradoDesdeElApoyo)
{
    const double EI = 270000 * 540000e-8;
    struct {
        const char *que;
        bool izquierda;
        double q, P, giro, esperada_cm;
    } casos[] = {
        {"uniform load: w L4 / 8 EI", true, 10, 0, 0, 10 * 81 / (8 * EI) * 100},
        {"tip load: P L3 / 3 EI", true, 0, 5, 0, 5 * 27 / (3 * EI) * 100},
        {"uniform load, fixed on the right", false, 10, 0, 0, 10 * 81 / (8 * EI) * 100},
        {"tip load, fixed on the right", false, 0, 5, 0, 5 * 27 / (3 * EI) * 100},
        // the support turning down along x by 0.002 rad lowers a right tip by 0.002 x 300 cm
        {"uniform load and the support's slope", true, 10, 0, 0.002, 10 * 81 / (8 * EI) * 100 + 0.6},
        {"the support's slope raises a left tip", false, 10, 0, 0.002, 10 * 81 / (8 * EI) * 100 - 0.6},
    };
    for (const auto &k : casos) {
        puntos_t r = voladizo(k.izquierda, k.q, k.P);
        caso_t c;
        c.x_ini = 0;
        c.x_fin = 3;
        c.luz = 3;
        double fs = 0;
        flecha(r, c, &fs);
        const double f = fle_flecha_vuelo(!k.izquierda, k.giro, 0, &fs);
        EXPECT_NEAR(f, k.esperada_cm, 0.001 * k.esperada_cm) << k.que;
        EXPECT_NEAR(fs, 0, 1e-9) << k.que;   // no live load, no live slope
    }
    // four times the chord deflection at mid-length, the old rule, was 58 % of the uniform load's
    puntos_t r = voladizo(true, 10, 0);
    caso_t c;
    c.x_ini = 0, c.x_fin = 3, c.luz = 3;
    double fs = 0;
    const double cuerda = std::fabs(flecha(r, c, &fs)) * 4;
    EXPECT_NEAR(cuerda / fle_flecha_vuelo(FALSO, 0, 0, &fs), 0.58, 0.02);
}

TEST_F(Flecha, GiroDeApoyoDelTramoDelQueCuelga)
{
    // q = 10 on 6 m simply supported, uncracked: q L3 / 24 EI at either axis
    const double EI = 270000 * 540000e-8, giro = 10 * 216 / (24 * EI);
    puntos_t r;
    for (int i = 0; i <= 600; i++) {
        const double x = i / 100.0;
        r.x.push_back(x);
        r.mp.push_back(10 * x * (6 - x) / 2);
        r.ms.push_back(10 * x * (6 - x) / 2);
    }
    caso_t c;
    c.pp = 0;   // the total carries the live load only, once
    c.scu = 1;
    double fs = 0;
    flecha(r, c, &fs);
    double gs = 0;
    EXPECT_NEAR(fle_giro_apoyo(CIERTO, &gs), giro, 0.001 * giro);
    EXPECT_NEAR(gs, giro, 0.001 * giro);
    EXPECT_NEAR(fle_giro_apoyo(FALSO, &gs), -giro, 0.001 * giro);
    EXPECT_NEAR(gs, -giro, 0.001 * giro);
    // a span that gets no deflection leaves no slope of the one before
    c.Ec = 0;
    EXPECT_EQ(prueba_informes([&] { flecha(r, c, &fs); }).size(), 1u);
    EXPECT_EQ(fle_giro_apoyo(CIERTO, &gs), 0);
    EXPECT_EQ(gs, 0);
    EXPECT_EQ(fle_flecha_vuelo(FALSO, 0.01, 0.01, &gs), 0);
}

TEST_F(Flecha, ElAceroDeUnPortico)
{
    // one bottom bar of 3 cm2 over the span and one lattice piece of 2
    diametro_t diams[1] = {};
    diams[0].area_m2 = 3e-4;
    serie_diametros_t serie = {1, diams};
    acero_t acero = {};
    const datmater_t antes = DatMater;
    DatMater.numAceros = 1;
    DatMater.acero = &acero;
    DatMater.serie = &serie;
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    prueba_portico_barra(p, BARRA_POS, 0, 6, 0);
    prueba_portico_celosia(p, 0.1, 0.2);   // over 0 to 1
    puntos_t r = uniforme(1, 5);
    caso_t c;
    c.portico = p;
    c.sec_cel = 2;
    c.tabla = CIERTO;
    double fs = 0;
    flecha(r, c, &fs);
    const std::vector<std::vector<double>> t = tabla();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_DOUBLE_EQ(t[0][4], 30.0 + 2);   // the lattice covers the first point
    EXPECT_DOUBLE_EQ(t[2][4], 30.0);
    EXPECT_DOUBLE_EQ(t[2][3], 0.0);
    vig_libera_portico(p);
    DatMater = antes;
}

// The steel of a frame read bar by bar at each point, as callbacks.
const struct portico *g_portico = nullptr;
double cara_en_x(double x, bool superior)
{
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    vig_barras_en_x(g_portico, x, l);
    vig_filtra_barras_cara(l, superior ? CIERTO : FALSO, CIERTO);
    const double a = vig_area_barras(l) * 100;
    arr_ReducirPunteros(l, 0, NULL);
    arr_Destruir(l);
    return a;
}
double sup_portico(double x, double, double) { return cara_en_x(x, true); }
double inf_portico(double x, double, double) { return cara_en_x(x, false); }
double celosias_portico(double, double, double x, double s)
{
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    vig_celosias_en_x(g_portico, x, l);
    const double r = vig_suma_celosias(l, s);
    arr_ReducirPunteros(l, 0, NULL);
    arr_Destruir(l);
    return r;
}

TEST_F(Flecha, ElIndiceDeBarrasDaLoMismoQueLeerlasEnCadaPunto)
{
    diametro_t diams[2] = {};
    diams[0].area_m2 = 3e-4;
    diams[1].area_m2 = 1e-4;
    serie_diametros_t serie = {2, diams};
    acero_t acero = {};
    const datmater_t antes = DatMater;
    DatMater.numAceros = 1;
    DatMater.acero = &acero;
    DatMater.serie = &serie;
    // two spans of 6 m; bars of every face, copies along the frame, a
    // lattice piece; the second span's points
    struct portico *p = prueba_portico_crea(2, 6.0, 3.0, "P");
    prueba_portico_barra(p, BARRA_POS, 0, 12, 0);
    prueba_portico_barra(p, BARRA_NEG, 5, 7.5, 1);
    prueba_portico_barra(p, BARRA_NEG, 10.5, 12, 0);
    prueba_portico_barra(p, BARRA_MONTAJE, 7, 11, 1);
    struct barra *c = (struct barra *)arr_GetPuntero(p->barras, 3);
    c->tipo_extendido = 1;
    c->numBarrasIguales = 2;
    c->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
    c->desplBarrasIguales->numDespl = 1;
    c->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(1, sizeof(struct despl_t));
    c->desplBarrasIguales->despl[0].dl = 0.5;   // the copy runs to 11.5
    prueba_portico_barra(p, BARRA_ALMA, 6, 12, 0);
    prueba_portico_celosia(p, 0.1, 0.2);
    struct celosia *l = (struct celosia *)arr_GetPuntero(p->celosias, 0);
    l->barra.punto[0].viga = l->barra.punto[1].viga = 1;
    l->barra.punto[1].despl.dl = 2;
    puntos_t r;
    for (int i = 0; i <= 24; i++) {
        const double x = 6.15 + 5.7 * i / 24;
        r.x.push_back(x);
        r.mp.push_back(20 * (x - 6) * (12 - x) / 2 - 30);
        r.ms.push_back(5 * (x - 6) * (12 - x) / 2);
    }
    caso_t k;
    k.x_ini = 6;
    k.x_fin = 12;
    k.fck = 25;
    k.sec_cel = 2;
    k.portico = p;
    double fs1 = 0, fs2 = 0;
    const double f1 = flecha(r, k, &fs1);
    g_portico = p;
    const double f2 = fle_flecha_tramo(1, (int)r.x.size(), k.x_ini, k.x_fin, k.b, k.bw, k.h1, k.h2, 0, 0, FALSO, 0,
                                       k.luz, FALSO, &r, k.pp, k.scu, k.sec_cel, k.fck, k.Ec, k.rs, k.ri, FALSO,
                                       resultado, sup_portico, inf_portico, celosias_portico, nullptr, &fs2);
    EXPECT_NE(f1, 0);
    EXPECT_DOUBLE_EQ(f1, f2);
    EXPECT_DOUBLE_EQ(fs1, fs2);
    vig_libera_portico(p);
    DatMater = antes;
}

TEST_F(Flecha, EntradasDegeneradasDanCeroConAviso)
{
    puntos_t uno;
    uno.x = {3};
    uno.mp = {5};
    uno.ms = {5};
    puntos_t r = uniforme(10);
    struct {
        const char *caso;
        puntos_t *puntos;
        double Ec, bw, h2, b, h1, x_fin;
        int fallo;
    } casos[] = {
        {"un punto", &uno, 270000, 30, 30, 30, 30, 6, FLE_POCOS_PUNTOS},
        {"Ec 0", &r, 0, 30, 30, 30, 30, 6, FLE_SIN_RIGIDEZ},
        {"seccion nula", &r, 270000, 0, 0, 0, 0, 6, FLE_SIN_RIGIDEZ},
        {"ejes juntos", &r, 270000, 30, 30, 30, 30, 0.004, FLE_SIN_LUZ},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        caso_t c;
        c.Ec = k.Ec;
        c.bw = k.bw;
        c.h2 = k.h2;
        c.b = k.b;
        c.h1 = k.h1;
        c.x_fin = k.x_fin;
        double fs = 7, f = 7;
        const auto cajas = prueba_informes([&] { f = flecha(*k.puntos, c, &fs); });
        EXPECT_EQ(f, 0);
        EXPECT_EQ(fs, 0);
        EXPECT_EQ(fle_fallo(), k.fallo);
        EXPECT_FALSE(cajas.empty());
    }
}

TEST_F(Flecha, SinPoderEscribirLaTablaSeCalculaIgual)
{
    std::filesystem::create_directory(FLE_FICHERO_TABLA);   // a folder in its place
    puntos_t r = uniforme(10);
    caso_t c;
    double fs = 0, sin = 0, con = 0;
    sin = flecha(r, c, &fs);
    c.tabla = CIERTO;
    const auto cajas = prueba_informes([&] { con = flecha(r, c, &fs); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find(FLE_FICHERO_TABLA), std::string::npos) << cajas[0];
    EXPECT_EQ(con, sin);
    EXPECT_GT(con, 0);
}

}   // namespace
