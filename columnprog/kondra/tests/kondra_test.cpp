// Tests of the envelope of one force point: the combined points of a static
// combination and of one with a dynamic hypothesis, by hand, each record
// taken by its worst-force selector; and the points fed to the envelopes in
// order, with the moments of the axial-bending one multiplied by 10.
#include "kondra.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "array.h"
#include "pilpesim.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "prueba_informes.h"
#include "prueba_resultados.h"
#include "velkio.h"

namespace {

typedef std::vector<std::array<double, 3>> puntos_t;

CoefsComb tabla(const std::vector<std::vector<double>> &filas)
{
    CoefsComb t = {};
    t.numero = (uint16_t)filas.size();
    t.numHipTotal = (uint16_t)filas[0].size();
    t.coef = (double *)mem_calloc((size_t)t.numero * t.numHipTotal, sizeof(double));
    for (size_t k = 0; k < filas.size(); k++)
        for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
    return t;
}

puntos_t puntos(array_t *a)
{
    puntos_t p;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        double x, y, z;
        arr_GetPunto3D(a, i, &x, &y, &z);
        p.push_back({x, y, z});
    }
    return p;
}

void espera(const puntos_t &obtenido, const puntos_t &esperado, const char *caso)
{
    ASSERT_EQ(obtenido.size(), esperado.size()) << caso;
    for (size_t i = 0; i < esperado.size(); i++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(obtenido[i][k], esperado[i][k], 1e-12) << caso << " " << i << " " << k;
}

// Forces of three solver hypotheses at one point, components f1..f6.
const double h0[6] = {10, 1, -2, 0.5, 3, -4};
const double h1[6] = {5, 0, 1, 0, -1, 2};
const double h2[6] = {0, 2, 0, 1, 4, 0};

class EnvolventePunto : public PruebaAcciones {};

TEST_F(EnvolventePunto, UnaCombinacionEstaticaDaUnPuntoACadaConjunto)
{
    // real hypotheses: permanent, live, wind and its opposite on solver hypothesis 2
    datosCalc_t *d = datos_viento();
    std::vector<double> esf6(h0, h0 + 6);
    esf6.insert(esf6.end(), h1, h1 + 6);
    esf6.insert(esf6.end(), h2, h2 + 6);
    CoefsComb t = tabla({{1.35, 1.5, 0., 0.}, {1., 0., 0., 1.5}});
    array_t *axil = arr_Crear(0, elem_PUNTO3D, 0), *cortante = arr_Crear(0, elem_PUNTO3D, 0);
    ASSERT_EQ(kondra_puntos_combinados(esf6.data(), d, NULL, &t, axil, cortante), CIERTO);
    // 1.35 h0 + 1.5 h1 = (21, 1.35, -1.2, 0.675, 2.55, -2.4); h0 - 1.5 h2 = (10, -2, -2, -1, -3, -4)
    espera(puntos(axil), {{2.55, 2.4, 21.}, {3., 4., 10.}}, "axil");
    espera(puntos(cortante), {{1.35, 0.675, 1.2}, {2., 1., 2.}}, "cortante");

    // fed largest third value first, the moments scaled by 10: the second
    // point is not dominated (its eccentricities are larger)
    pesimos_t ea, ec;
    pesimos_crea(&ea);
    pesimos_crea(&ec);
    ASSERT_EQ(kondra_anyade_puntos(axil, cortante, &ea, &ec), CIERTO);
    espera(puntos(axil), {{2.55, 2.4, 21.}, {3., 4., 10.}}, "ordenados");
    uint32_t grandes = 0;
    for (uint32_t i = 0; i < ea.vertices.numero; i++) {
        const vertice_pesimo_t &v = ea.vertices.lista[i];
        if (v.peso < 1.) continue;
        grandes++;
        // stored as (c3, c1, c2) / r with c1, c2 the scaled moments
        const double m1 = v.peso * v.Mx / 10., n = v.peso * v.N;
        EXPECT_TRUE((std::fabs(n - 21.) < 1e-9 && std::fabs(m1 - 2.55) < 1e-9) ||
                    (std::fabs(n - 10.) < 1e-9 && std::fabs(m1 - 3.) < 1e-9))
            << n << " " << m1;
    }
    EXPECT_EQ(grandes, 2u);
    pilpesim_libera(&ea);
    pilpesim_libera(&ec);
    arr_Destruir(axil);
    arr_Destruir(cortante);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

TEST_F(EnvolventePunto, UnaCombinacionConDinamicaDaTresPuntosACadaConjunto)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 2);
    ASSERT_EQ(d->numHipotesisFrontEstaticas, 3);
    // modal factors p x coefModo of 1 and 0.5, the modes uncorrelated
    d->coefParticipacion->datos_modo[0].Lx = 2.;
    d->coefParticipacion->datos_modo[1].Lx = 1.;
    d->coefParticipacion->datos_modo[1].coef_simultaneidad_modo[0] = 0.;
    for (uint16_t m = 0; m < 2; m++) d->coefParticipacion->hip[0].modo[m].coefModo = 0.5;
    const uint16_t dinamica = obcmb_hip_real(d, CIERTO, 0);
    // two modes with forces in every component
    const double modos[2][6] = {{1, -2, 3, 0.5, 2, -1}, {-4, 1, 2, 2, -6, 1}};
    std::vector<double> esf6(h0, h0 + 6);
    esf6.insert(esf6.end(), h1, h1 + 6);
    esf6.insert(esf6.end(), h2, h2 + 6);
    for (const auto &m : modos) esf6.insert(esf6.end(), m, m + 6);
    std::vector<double> fila(obcmb_numHipRealTotal(d), 0.);
    fila[0] = 1.;
    fila[dinamica] = 1.;
    CoefsComb t = tabla({fila});
    array_t *axil = arr_Crear(0, elem_PUNTO3D, 0), *cortante = arr_Crear(0, elem_PUNTO3D, 0);
    ASSERT_EQ(kondra_puntos_combinados(esf6.data(), d, s, &t, axil, cortante), CIERTO);
    // The worst value of component c: h0 plus the square root of the sum of
    // the modal contributions squared (factors 1 and 0.5), with the sign of
    // the larger one.
    auto peor = [&](int c) {
        const double v0 = modos[0][c], v1 = 0.5 * modos[1][c];
        return h0[c] + (std::fabs(v0) >= std::fabs(v1) ? (v0 < 0 ? -1 : 1) : (v1 < 0 ? -1 : 1)) *
                           std::sqrt(v0 * v0 + v1 * v1);
    };
    // Each record is taken by its selector: 1 (axial), 4 (first moment),
    // 5 (second moment) to the axial-bending set, each point (|f5|, |f6|, f1)
    // holding the worst value of its own component; 2 (f3), 3 (f2), 6 (f4)
    // to the shear-torsion set, each point (|f2|, |f4|, |f3|).
    const puntos_t a = puntos(axil), c = puntos(cortante);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(a[0][2], peor(0), 1e-12);
    EXPECT_NEAR(a[1][0], std::fabs(peor(4)), 1e-12);
    EXPECT_NEAR(a[2][1], std::fabs(peor(5)), 1e-12);
    EXPECT_NEAR(c[0][2], std::fabs(peor(2)), 1e-12);
    EXPECT_NEAR(c[1][0], std::fabs(peor(1)), 1e-12);
    EXPECT_NEAR(c[2][1], std::fabs(peor(3)), 1e-12);
    arr_Destruir(axil);
    arr_Destruir(cortante);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
    datsismo_libera(&s);
}

// ---- the displacements of a node pair

// Plan point (2, 3), reference point at the floor (2.5, 3.5); per solver
// hypothesis the diaphragm's (p1, p2, p3) and the node's (a1, a2, a3).
const double x0 = 2, y0 = 3, X = 2.5, Y = 3.5;

TEST_F(EnvolventePunto, LosDesplazamientosExtremosPorCalculoManual)
{
    datosCalc_t *d = datos_viento();   // permanent, live, wind and its opposite on solver hypothesis 2
    const double p[] = {0.001, 0, 0.0002, 0, 0, 0, 0.004, 0.001, 0};
    const double a[] = {-0.002, 0, 0, -0.001, 0, 0, 0, 0.0001, 0};
    struct {
        const char *caso;
        std::vector<std::vector<double>> filas;
        double esperado[3];
    } casos[] = {
        // ux: permanent 0.001 - 0.0002 x 3.5 = 0.0003 (the floor's rotation), wind 0.004:
        //     0.0003, 0.0043, -0.0037; uy: 0.0005, 0.0015, -0.0005;
        // uz: permanent -0.002, live -0.001, wind 0.5 x 0.0001: -0.003, -0.00195, -0.00205
        {"combinaciones", {{1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}}, {0.0043, 0.0015, -0.003}},
        // the wind and its opposite alone: equal magnitudes, the positive one kept
        {"empate", {{0, 0, 1, 0}, {0, 0, 0, 1}}, {0.004, 0.001, 0.00005}},
    };
    for (const auto &c : casos) {
        CoefsComb t = tabla(c.filas);
        double e[3];
        ASSERT_EQ(kondra_extremos_desplazamiento(p, a, X, Y, x0, y0, 1., d, NULL, &t, e), CIERTO);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(e[k], c.esperado[k], 1e-15) << c.caso << " " << k;
        obcmb_libera_coefs_comb(&t);
    }
    datcalc_libera(d);
}

TEST_F(EnvolventePunto, LaDuctilidadMultiplicaLosDesplazamientosDinamicos)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 2);
    d->coefParticipacion->datos_modo[0].Lx = 2.;
    d->coefParticipacion->datos_modo[1].Lx = 1.;
    d->coefParticipacion->datos_modo[1].coef_simultaneidad_modo[0] = 0.;
    for (uint16_t m = 0; m < 2; m++) d->coefParticipacion->hip[0].modo[m].coefModo = 0.5;
    const uint16_t dinamica = obcmb_hip_real(d, CIERTO, 0);
    // the first mode moves the diaphragm 0.001 in x, the second nothing;
    // the static hypotheses nothing
    std::vector<double> p(5 * 3, 0.), a(5 * 3, 0.);
    p[3 * 3] = 0.001;
    std::vector<double> fila(obcmb_numHipRealTotal(d), 0.);
    fila[dinamica] = 1.;
    CoefsComb t = tabla({fila});
    for (double ductilidad : {1., 2.5}) {
        double e[3];
        ASSERT_EQ(kondra_extremos_desplazamiento(p.data(), a.data(), X, Y, x0, y0, ductilidad, d, s, &t, e), CIERTO);
        // modal factor 1 on the first mode: +-0.001 x ductility, the positive kept
        EXPECT_NEAR(e[0], 0.001 * ductilidad, 1e-15) << ductilidad;
        EXPECT_NEAR(e[1], 0., 1e-15);
    }
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
    datsismo_libera(&s);
}

// ---- the envelopes of a stretch

FILE *fichero(const char *ruta, const std::string &bytes, const char *modo)
{
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
    lc_fclose(f);
    return lc_fopen(ruta, modo, "prueba", __LINE__);
}

std::string contenido(FILE *f)
{
    fflush(f);
    const long fin = ftell(f);
    std::string s((size_t)fin, '\0');
    fseek(f, 0, SEEK_SET);
    EXPECT_EQ(fread(&s[0], 1, s.size(), f), s.size());
    return s;
}

// The sets stored from pos: n sets read back with the reader.
std::vector<puntos_t> conjuntos(FILE *f, int32_t pos, int n)
{
    lc_fseek(f, pos, SEEK_SET);
    std::vector<puntos_t> r;
    for (int k = 0; k < n; k++) {
        pesimos_t p;
        EXPECT_EQ(pilpesim_lee(&p, f), CIERTO);
        puntos_t c;
        for (uint32_t i = 0; i < p.vertices.numero; i++)
            c.push_back({p.vertices.lista[i].N, p.vertices.lista[i].Mx, p.vertices.lista[i].My});
        std::sort(c.begin(), c.end());
        r.push_back(c);
        pilpesim_libera(&p);
    }
    return r;
}

TEST_F(EnvolventePunto, LasEnvolventesDeUnTramoEnElFicheroDeEnvolventes)
{
    datosCalc_t *d = datos_viento();   // three solver hypotheses; the permanent one alone combined
    CoefsComb t = tabla({{1., 0., 0., 0.}});
    // three force points of the permanent hypothesis (N, Mx, My, Qx, Qy, T);
    // the third is dominated in axial-bending and zero in shear
    const prueba_esf_t cero = {0, 0, 0, 0, 0, 0};
    const std::vector<prueba_punto_t> puntos_ehp = {
        {{50, 2, 0, -1, 2, 0}, cero, cero}, {{40, 1, 3, -3, 1, 1}, cero, cero}, {{30, 0.5, 0.5, 0, 0, 0}, cero, cero}};
    // the stretch's points after one block of another element
    FILE *ehp = fichero("\\usr\\VELK\\K.EHP", prueba_ehp({{cero, cero, cero}}) + prueba_ehp(puntos_ehp), "rb");
    FILE *epp = fichero("\\usr\\VELK\\K.EPP", prueba_epp_conjunto({}), "r+b");   // an earlier column's end
    lc_fseek(epp, 0, SEEK_END);
    std::vector<double> buf(6 * 3);
    const kondra_pasada_t pasada = {ehp, epp, 3, d, NULL, &t, buf.data()};
    calc_tramo_t tramo = {1, 2, 3, 6, -1};   // position 6: one block of six values
    int32_t arranque = -1;
    ASSERT_EQ(kondra_envolventes_tramo(&pasada, "P1", 0, 1, &tramo, &arranque), CIERTO);
    EXPECT_EQ(arranque, 2);
    EXPECT_EQ(tramo.posEnvolventes, 2 + 2 + 24);
    // start: the first point alone; the stretch: the undominated points; the
    // shear-torsion set as (-Qx, |Qy|, |T|)
    const std::vector<puntos_t> leidos = conjuntos(epp, 2, 3);
    const std::vector<puntos_t> esperados = {{{50, 2, 0}}, {{40, 1, 3}, {50, 2, 0}}, {{1, 2, 0}, {3, 1, 1}}};
    ASSERT_EQ(leidos.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); k++) espera(leidos[k], esperados[k], "conjunto");
    EXPECT_EQ(contenido(epp).size(), 2u + 26 + 50 + 50);

    // without the start the stretch writes only its two sets
    calc_tramo_t otro = tramo;
    otro.posEnvolventes = -1;
    lc_fseek(epp, 0, SEEK_END);
    ASSERT_EQ(kondra_envolventes_tramo(&pasada, "P1", 1, 1, &otro, NULL), CIERTO);
    EXPECT_EQ(otro.posEnvolventes, 2 + 26 + 50 + 50);

    // refusals name the column, level, stretch (and point); nothing is
    // written past what was there
    struct {
        calc_tramo_t tramo;
        const char *nombra;
    } malos[] = {
        {{1, 2, 1, 6, -1}, "P1, nivel 2, tramo 3: 1 puntos"},
        {{1, 2, 3, 12, -1}, "P1, nivel 2, tramo 3, punto 3"},   // the last point runs past EHP
    };
    for (auto &m : malos) {
        const std::string antes = contenido(epp);
        lc_fseek(epp, 0, SEEK_END);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos =
            prueba_informes([&] { r = kondra_envolventes_tramo(&pasada, "P1", 2, 3, &m.tramo, NULL); });
        EXPECT_EQ(r, FALSO) << m.nombra;
        bool nombrado = false;
        for (const std::string &a : avisos) nombrado = nombrado || a.find(m.nombra) != std::string::npos;
        EXPECT_TRUE(nombrado) << m.nombra << ": " << (avisos.empty() ? "" : avisos.back());
        EXPECT_EQ(contenido(epp), antes);
        EXPECT_EQ(m.tramo.posEnvolventes, -1);
    }
    lc_fclose(ehp);
    lc_fclose(epp);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

TEST_F(EnvolventePunto, ElBloqueDeUnPilarSinTramosDeArranque)
{
    datosCalc_t *d = datos_viento();
    CoefsComb t = tabla({{1., 0., 0., 0.}});
    const prueba_esf_t cero = {0, 0, 0, 0, 0, 0};
    const std::vector<prueba_punto_t> puntos_ehp = {
        {{50, 2, 0, -1, 2, 0}, cero, cero}, {{40, 1, 3, -3, 1, 1}, cero, cero}, {{30, 0.5, 0.5, 0, 0, 0}, cero, cero}};
    FILE *ehp = fichero("\\usr\\VELK\\K.EHP", prueba_ehp(puntos_ehp), "rb");
    FILE *epp = fichero("\\usr\\VELK\\K.EPP", prueba_epp_conjunto({}), "r+b");
    lc_fseek(epp, 0, SEEK_END);
    std::vector<double> buf(6 * 3);
    const kondra_pasada_t pasada = {ehp, epp, 3, d, NULL, &t, buf.data()};

    // no base stretches; one stretch on each of two floor levels, both over
    // the same three points; positions left by an earlier run
    obra_t o{};
    pilar_t pil{};
    char ref[] = "P7";
    pil.ref = ref;
    pil.numPlantas = 2;
    pil.calc = pilcalc_crea(0);
    planta_pilar_t plantas[2] = {};
    pil.planta = plantas;
    for (auto &pl : plantas) {
        pl.calc = pilcalc_crea(1);
        pl.calc->tramo[0] = {1, 2, 3, 0, 999};
    }
    pil.calc->posArranques = 999;
    o.numPilares = 1;
    o.pilar = &pil;
    kondra_reinicia_posiciones(&o);
    EXPECT_EQ(pil.calc->posArranques, -1);
    for (auto &pl : plantas) EXPECT_EQ(pl.calc->tramo[0].posEnvolventes, -1);

    ASSERT_EQ(kondra_envolventes_pilar(&pasada, &pil), CIERTO);
    // the layout of the test writer's column: start, the two stretches, the closing set
    std::string esperado = prueba_epp_conjunto({});
    const prueba_posiciones_epp_t pos = prueba_epp_columna(
        esperado, {{50, 2, 0}}, {{{{40, 1, 3}, {50, 2, 0}}, {{1, 2, 0}, {3, 1, 1}}}, {{{40, 1, 3}, {50, 2, 0}}, {{1, 2, 0}, {3, 1, 1}}}});
    EXPECT_EQ(pil.calc->posArranques, pos.arranque);   // the start at level 1
    EXPECT_EQ(plantas[0].calc->tramo[0].posEnvolventes, pos.tramos[0]);
    EXPECT_EQ(plantas[1].calc->tramo[0].posEnvolventes, pos.tramos[1]);
    const std::string escrito = contenido(epp);
    ASSERT_EQ(escrito.size(), esperado.size());
    EXPECT_EQ(escrito.substr(escrito.size() - 2), std::string(2, '\0'));
    const std::vector<puntos_t> leidos = conjuntos(epp, pos.tramos[1], 3);
    espera(leidos[0], {{40, 1, 3}, {50, 2, 0}}, "nivel 2");
    EXPECT_TRUE(leidos[2].empty());

    // a column without any stretch cannot start its block
    for (auto &pl : plantas) pl.calc->numTramos = 0;
    BOOL r = CIERTO;
    const std::vector<std::string> avisos = prueba_informes([&] { r = kondra_envolventes_pilar(&pasada, &pil); });
    EXPECT_EQ(r, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("P7"), std::string::npos);
    for (auto &pl : plantas) {
        pl.calc->numTramos = 1;
        pilcalc_libera(pl.calc);
    }
    pilcalc_libera(pil.calc);
    lc_fclose(ehp);
    lc_fclose(epp);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

// ---- every column of a job: one thread and several give the same EPP,
// byte for byte, the same positions and the same warnings
struct obra_columnas_t {
    obra_t o{};
    std::vector<pilar_t> pilares;
    std::vector<std::vector<planta_pilar_t>> plantas;
    std::vector<std::string> refs;
    // columns of 3 floor levels, 2 stretches a level and a base stretch on
    // every other column, each stretch over its own 3 force points
    explicit obra_columnas_t(uint16_t n, int32_t *bloques)
    {
        pilares.resize(n);
        plantas.resize(n);
        refs.resize(n);
        int32_t b = 0;
        for (uint16_t i = 0; i < n; i++) {
            pilar_t &p = pilares[i];
            refs[i] = "P" + std::to_string(i + 1);
            p.ref = &refs[i][0];
            p.numPlantas = 3;
            p.calc = pilcalc_crea(i % 2 == 0 ? 1 : 0);
            if (i % 2 == 0) p.calc->tramo[0] = {1, 2, 3, 6 * b, -1}, b += 3;
            plantas[i].resize(3);
            p.planta = plantas[i].data();
            for (auto &pl : plantas[i]) {
                pl.calc = pilcalc_crea(2);
                for (uint16_t k = 0; k < 2; k++) pl.calc->tramo[k] = {1, 2, 3, 6 * b, -1}, b += 3;
            }
        }
        *bloques = b;
        o.numPilares = n;
        o.pilar = pilares.data();
    }
    ~obra_columnas_t()
    {
        for (size_t i = 0; i < pilares.size(); i++) {
            for (auto &pl : plantas[i]) pilcalc_libera(pl.calc);
            pilcalc_libera(pilares[i].calc);
        }
    }
    std::vector<int32_t> posiciones() const
    {
        std::vector<int32_t> r;
        for (size_t i = 0; i < pilares.size(); i++) {
            r.push_back(pilares[i].calc->posArranques);
            for (uint16_t k = 0; k < pilares[i].calc->numTramos; k++) r.push_back(pilares[i].calc->tramo[k].posEnvolventes);
            for (const auto &pl : plantas[i])
                for (uint16_t k = 0; k < pl.calc->numTramos; k++) r.push_back(pl.calc->tramo[k].posEnvolventes);
        }
        return r;
    }
};

TEST_F(EnvolventePunto, UnHiloYVariosEscribenLoMismo)
{
    datosCalc_t *d = datos_viento();   // three solver hypotheses, four real ones
    CoefsComb t = tabla({{1.35, 1.5, 0., 0.}, {1., 0., 1.5, 0.}, {1., 0.5, 0., 1.5}, {0.8, 0., 1.5, 0.}});
    const uint16_t n = 9;
    int32_t bloques = 0;
    obra_columnas_t muestra(n, &bloques);
    // seeded forces: an axial force of 100 to 1,000, moments and shears of a tenth
    uint64_t semilla = 12345;
    auto azar = [&] {
        semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
        return (double)(semilla >> 11) / 9007199254740992.0;
    };
    std::vector<prueba_punto_t> puntos((size_t)bloques);
    for (prueba_punto_t &p : puntos)
        for (int h = 0; h < 3; h++) {
            const double N = h == 0 ? 100 + 900 * azar() : 100 * azar();
            p.push_back({N, 0.1 * N * (azar() - 0.5), 0.1 * N * (azar() - 0.5), 0.05 * N * (azar() - 0.5),
                         0.05 * N * (azar() - 0.5), 0.01 * N * azar()});
        }
    const char *RUTA = "\\usr\\VELK\\K.EHP";
    struct salida_t {
        std::string epp;
        std::vector<int32_t> pos;
        std::vector<std::string> avisos;
        BOOL bien = FALSO;
        uint16_t fallido = 0xFFFF;
    };
    // roto: a stretch of that column read past the end of EHP
    auto corre = [&](unsigned hilos, int roto) {
        salida_t r;
        int32_t b = 0;
        obra_columnas_t obra(n, &b);
        if (roto >= 0) obra.plantas[(size_t)roto][1].calc->tramo[1].posEsfuerzos = 6 * (bloques + 5);
        FILE *ehp = fichero(RUTA, prueba_ehp(puntos), "rb");
        FILE *epp = fichero("\\usr\\VELK\\K.EPP", prueba_epp_conjunto({}), "r+b");   // an earlier part's end
        lc_fseek(epp, 0, SEEK_END);
        std::vector<double> buf(6 * 3);
        const kondra_pasada_t pasada = {ehp, epp, 3, d, NULL, &t, buf.data()};
        kondra_reinicia_posiciones(&obra.o);
        r.avisos = prueba_informes([&] { r.bien = kondra_envolventes_pilares(&pasada, RUTA, &obra.o, hilos, &r.fallido); });
        r.epp = contenido(epp);
        r.pos = obra.posiciones();
        lc_fclose(ehp);
        lc_fclose(epp);
        return r;
    };
    const salida_t uno = corre(1, -1);
    ASSERT_EQ(uno.bien, CIERTO);
    // every start and stretch placed, the block of each column closed
    for (int32_t p : uno.pos) EXPECT_GT(p, 0);
    EXPECT_EQ(uno.epp.substr(uno.epp.size() - 2), std::string(2, '\0'));
    // the same columns one at a time give the same file
    {
        FILE *ehp = fichero(RUTA, prueba_ehp(puntos), "rb");
        FILE *epp = fichero("\\usr\\VELK\\K.EPP", prueba_epp_conjunto({}), "r+b");
        lc_fseek(epp, 0, SEEK_END);
        std::vector<double> buf(6 * 3);
        const kondra_pasada_t pasada = {ehp, epp, 3, d, NULL, &t, buf.data()};
        int32_t b = 0;
        obra_columnas_t obra(n, &b);
        kondra_reinicia_posiciones(&obra.o);
        for (uint16_t i = 0; i < n; i++) ASSERT_EQ(kondra_envolventes_pilar(&pasada, &obra.o.pilar[i]), CIERTO);
        EXPECT_EQ(contenido(epp), uno.epp);
        EXPECT_EQ(obra.posiciones(), uno.pos);
        lc_fclose(ehp);
        lc_fclose(epp);
    }
    for (unsigned hilos : {2u, 4u, 16u}) {
        const salida_t varios = corre(hilos, -1);
        EXPECT_EQ(varios.bien, CIERTO) << hilos;
        EXPECT_TRUE(varios.epp == uno.epp) << hilos << " hilos: " << varios.epp.size() << " bytes, " << uno.epp.size();
        EXPECT_EQ(varios.pos, uno.pos) << hilos;
        EXPECT_EQ(varios.avisos, uno.avisos) << hilos;
    }
    // a column that fails: the same column named, with the same warnings,
    // and nothing of the columns after it written
    const salida_t malo1 = corre(1, 5), malo4 = corre(4, 5);
    EXPECT_EQ(malo1.bien, FALSO);
    EXPECT_EQ(malo4.bien, FALSO);
    EXPECT_EQ(malo1.fallido, 5);
    EXPECT_EQ(malo4.fallido, 5);
    ASSERT_FALSE(malo1.avisos.empty());
    EXPECT_NE(malo1.avisos.back().find("P6, nivel 2, tramo 2"), std::string::npos) << malo1.avisos.back();
    EXPECT_EQ(malo4.avisos, malo1.avisos);
    EXPECT_LE(malo4.epp.size(), malo1.epp.size());
    EXPECT_EQ(malo1.epp.compare(0, malo4.epp.size(), malo4.epp), 0) << "the columns before it as on one thread";
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

TEST_F(EnvolventePunto, LosDesplazamientosDeUnParEnElFichero)
{
    datosCalc_t *d = datos_viento();
    CoefsComb t = tabla({{1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}});
    // six variables: node 1, then diaphragm 2; per hypothesis as in the hand case above
    std::string b;
    for (const std::vector<double> &h : std::vector<std::vector<double>>{{-0.002, 0, 0, 0.001, 0, 0.0002},
                                                                         {-0.001, 0, 0, 0, 0, 0},
                                                                         {0, 0.0001, 0, 0.004, 0.001, 0}})
        for (double v : h) b += prueba_le64(v);
    FILE *des = fichero("\\usr\\VELK\\K.DES", b, "rb");
    FILE *dpp = fichero("\\usr\\VELK\\K.DPP", prueba_bytes({0, 0}), "r+b");
    lc_fseek(dpp, 0, SEEK_END);
    ASSERT_EQ(kondra_desplazamientos_par(des, 6, 1, 2, X, Y, x0, y0, 1., d, NULL, &t, dpp, "P1", 0), CIERTO);
    std::string escrito = contenido(dpp);
    ASSERT_EQ(escrito.size(), 2u + 24);
    const double esperado[3] = {0.0043, 0.0015, -0.003};
    for (int k = 0; k < 3; k++) {
        double v;
        memcpy(&v, escrito.data() + 2 + 8 * k, 8);
        EXPECT_NEAR(v, esperado[k], 1e-15) << k;
    }
    // refusals name the column and level and write nothing
    FILE *corto = fichero("\\usr\\VELK\\C.DES", b.substr(0, 8 * 12), "rb");   // two hypotheses only
    struct {
        FILE *f;
        uint32_t nudo, parte;
        const char *nombra;
    } malos[] = {{des, 3, 2, "P1, nivel 4: nudo 3"}, {des, 1, 0, "diafragma 0"}, {corto, 1, 2, "C.DES"}};
    for (const auto &m : malos) {
        lc_fseek(dpp, 0, SEEK_END);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos = prueba_informes(
            [&] { r = kondra_desplazamientos_par(m.f, 6, m.nudo, m.parte, X, Y, x0, y0, 1., d, NULL, &t, dpp, "P1", 4); });
        EXPECT_EQ(r, FALSO) << m.nombra;
        ASSERT_EQ(avisos.size(), 1u) << m.nombra;
        EXPECT_NE(avisos[0].find(m.nombra), std::string::npos) << avisos[0];
        EXPECT_EQ(contenido(dpp), escrito);
    }
    lc_fclose(corto);
    lc_fclose(des);
    lc_fclose(dpp);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

}  // namespace
