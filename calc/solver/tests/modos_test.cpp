// The solver's modes through element files: one storey on four columns
// fixed at both ends and a two-storey shear building against their closed
// forms, the modes written as front hypotheses after the static ones, the
// participation file read by the job's own reader, the combined base shear
// of the combination services against the storey's mass times the code's
// acceleration, and the modal faults named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datsismo.h"
#include "estab.h"
#include "obcmbtab.h"
#include "prueba_galend.h"
#include "velkconf.h"

namespace {

const double G_ = 9.81;

// Storeys of four columns b x h at the corners of an a x c rectangle, every
// node's rotations held (a shear building); storey i's floor part carries
// masa[i], a quarter on each column head.  Numbers: floor part i + 1 (part 1
// the base), then the nodes, four a level.
class Edificio : public Modelo {
protected:
    double h = 3, a = 6, c = 4, b = 0.3, hc = 0.5;
    void edificio(const std::vector<double> &masa)
    {
        masas = CIERTO;
        numVarDinam = (uint16_t)(3 * masa.size());
        const double xs[4] = {0, a, a, 0}, ys[4] = {0, 0, c, c};
        const uint32_t partes = (uint32_t)masa.size() + 1;
        auto nudo = [&](size_t nivel, int k) { return partes + 1 + (uint32_t)(4 * nivel + (size_t)k); };
        for (size_t i = 0; i < masa.size(); i++)
            for (int k = 0; k < 4; k++)
                pilar(xs[k], ys[k], h * (double)i, h * (double)(i + 1), (uint32_t)i + 1, nudo(i, k), (uint32_t)i + 2,
                      nudo(i + 1, k), b, hc, 2, -masa[i] / 4 * G_, 0);
        fija(1, {1, 2, 3});
        for (size_t i = 0; i <= masa.size(); i++)
            for (int k = 0; k < 4; k++) fija(nudo(i, k), i == 0 ? std::initializer_list<int>{1, 2, 3} : std::initializer_list<int>{2, 3});
        cierra();
    }
    // the storey's lateral stiffness in each axis of the sections: 4 x 12 EI
    // / h^3 with the columns' shear term 1 + 12 EI / (G (5/6) A h^2)
    double k(double I) const
    {
        const double G = E / (2 * (1 + NU)), fi = 12 * E * I / (G * (5.0 / 6.0) * b * hc * h * h);
        return 4 * 12 * E * I / (h * h * h * (1 + fi));
    }
    double Imenor() const { return std::min(b * hc * hc * hc, hc * b * b * b) / 12; }
    double Imayor() const { return std::max(b * hc * hc * hc, hc * b * b * b) / 12; }
};

// the periods found, sorted, against those expected: each expected one is
// among them
void contiene(const gal_solucion_t &s, const std::vector<double> &esperados, double tol)
{
    for (double T : esperados) {
        double mejor = HUGE_VAL;
        for (double t : s.participacion.periodo) mejor = std::min(mejor, std::fabs(t - T));
        EXPECT_LT(mejor, tol * T) << "periodo " << T;
    }
}

TEST_F(Edificio, UnaPlantaSobreCuatroPilaresBiempotrados)
{
    const double m = 40;
    edificio({m});
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    ASSERT_EQ(s.modos.numModos, 3);
    EXPECT_EQ(s.numHipTotal, 4);
    // T = 2 pi sqrt(m / (4 12 EI / h^3)) in each axis of the sections, the
    // slower first; the turn of the floor lies between them
    const double Tlento = 2 * M_PI * std::sqrt(m / k(Imenor())), Trapido = 2 * M_PI * std::sqrt(m / k(Imayor()));
    EXPECT_NEAR(s.participacion.periodo[0], Tlento, 1e-9 * Tlento);
    EXPECT_NEAR(s.participacion.periodo[2], Trapido, 1e-9 * Trapido);
    EXPECT_NEAR(s.participacion.Mx[1] + s.participacion.My[1], 0.0, 1e-12);   // the turn
    // the whole mass moves in the translations
    EXPECT_NEAR(s.participacion.sumaMx, 1.0, 1e-9);
    EXPECT_NEAR(s.participacion.sumaMy, 1.0, 1e-9);
    EXPECT_NEAR(s.participacion.masaX, m, 1e-9);
    // the mode as a front hypothesis: the floor part moves by the
    // mass-normalised shape (1 / sqrt(m)) and the base takes k u, which is
    // the mode's inertia m omega^2 phi
    const uint32_t ux = 4, uy = 5;   // floor part 2
    const double fi = std::hypot(gal_desplazamiento(&s, 1, ux), gal_desplazamiento(&s, 1, uy));
    EXPECT_NEAR(fi, 1 / std::sqrt(m), 1e-9);
    const double V = std::hypot(gal_reaccion(&s, 1, 1), gal_reaccion(&s, 1, 2));
    EXPECT_NEAR(V, m * s.modos.omega2[0] * fi, 1e-6 * V);
    // the static hypothesis is untouched by the modes: no sway under gravity
    EXPECT_NEAR(gal_desplazamiento(&s, 0, ux), 0.0, 1e-12);
    gal_libera(&s);
}

TEST_F(Edificio, DosPlantasComoElProblemaDeDosMasas)
{
    const double m1 = 50, m2 = 30;
    edificio({m1, m2});
    // the closed form of each axis: m1 m2 w^4 - (m1 k + m2 2k) w^2 + k^2 = 0
    std::vector<double> esperados;
    for (double I : {Imenor(), Imayor()}) {
        const double kk = k(I), A = m1 * m2, B = -(m1 * kk + m2 * 2 * kk), C = kk * kk;
        for (double sg : {-1.0, 1.0}) esperados.push_back(2 * M_PI / std::sqrt((-B + sg * std::sqrt(B * B - 4 * A * C)) / (2 * A)));
    }
    // every mode (the dense path) and the first four (the iterative one)
    std::vector<double> todos;
    for (uint16_t n : {6, 4}) {
        SCOPED_TRACE(n);
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error, 0, n)) << error;
        ASSERT_EQ(s.modos.numModos, n);
        std::vector<double> T = esperados;
        std::sort(T.begin(), T.end(), std::greater<double>());
        if (n == 6) {
            contiene(s, T, 1e-9);
            EXPECT_NEAR(s.participacion.sumaMx, 1.0, 1e-9);
            EXPECT_NEAR(s.participacion.sumaMy, 1.0, 1e-9);
            todos = s.participacion.periodo;
        } else {
            // the same first modes by either path
            EXPECT_NEAR(s.participacion.periodo[0], T[0], 1e-9 * T[0]);
            for (size_t q = 0; q < 4; q++) EXPECT_NEAR(s.participacion.periodo[q], todos[q], 1e-9 * todos[q]);
        }
        // each mode's result block: the floors' displacements are its shape
        for (uint16_t q = 0; q < n; q++) {
            const std::vector<double> &phi = s.modos.phi[q];
            for (int k2 = 0; k2 < 3; k2++) {
                EXPECT_NEAR(gal_desplazamiento(&s, (uint16_t)(1 + q), 4 + (uint32_t)k2), phi[(size_t)k2], 1e-9);
                EXPECT_NEAR(gal_desplazamiento(&s, (uint16_t)(1 + q), 7 + (uint32_t)k2), phi[(size_t)(3 + k2)], 1e-9);
            }
        }
        gal_libera(&s);
    }
}

TEST_F(Edificio, FallosDelCalculoModalNombrados)
{
    struct caso_t {
        const char *que;
        BOOL masas;
        uint16_t modos;
        const char *texto;
    } casos[] = {
        {"mas modos que grados dinamicos", CIERTO, 4, "solo 3 modos de los 4"},
        {"un modelo sin masas", FALSO, 3, "no tiene masas"},
        {"mas de 40 hipotesis", CIERTO, 40, "de 1 a 40 en total"},
    };
    edificio({40});
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        if (!c.masas) {
            front_t f{};
            fr_lee_front(&f, FALSO, NULL);
            f.NumVarDinam = f.NumMaxVarDinam = 0;
            fr_graba_param(&f, FALSO, NULL);
            fr_libera_front(&f, NULL);
        }
        gal_solucion_t s{};
        std::string error;
        EXPECT_FALSE(calcula(&s, &error, 0, c.modos));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        gal_libera(&s);
    }
}

TEST_F(Edificio, PlantaSinMasaSeNombraYQuedaFuera)
{
    // the upper floor carries nothing: its part is named and left out, the
    // lower one vibrates on the two storeys' columns
    edificio({40, 0});
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    bool nombrada = false;
    for (const std::string &a : s.avisos) nombrada = nombrada || a.find("Sin masa: la parte de planta 3") != std::string::npos;
    EXPECT_TRUE(nombrada);
    EXPECT_EQ(s.problemaModal.masa.size(), 1u);
    EXPECT_NEAR(s.participacion.masaX, 40, 1e-9);
    gal_libera(&s);
}

// The stability results of an amplified mode: its overturning moment is
// that of its inertia forces m omega^2 phi at the floor, and the weight's
// second-order moment m g phi over it leaves g / (omega^2 h).
TEST_F(Edificio, EstabilidadDelModoAmplificado)
{
    const double m = 40;
    edificio({m});
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    // the job's record: hypothesis 0 gravitational, mode 0 amplified
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ESTABGLB.DAT"), "1\r\n0\r\n1 0\r\n0\r\n1\r\n1.0\r\nsin_resultados\r\n");
    estab_global_t *pedido = estab_lee_fichero(1, 3);
    ASSERT_NE(pedido, nullptr);
    ASSERT_TRUE(gal_graba_estab(&s, pedido, ESTAB_FICHERO, &error)) << error;
    estab_libera(pedido);
    estab_global_t *e = estab_lee_fichero(1, 3);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->hay_resultados);
    const double w2 = s.modos.omega2[0];
    EXPECT_NEAR(e->momentos.modoAmpl[0], m * w2 / std::sqrt(m) * h, 1e-9 * m * w2 * h);
    EXPECT_NEAR(e->relacionMomentos.gravitatoria[0].modoAmpl[0], 9.81 / (w2 * h), 1e-9);
    estab_libera(e);
    gal_libera(&s);
}

// One locality of the NCSE-94 table: ab 0.14, K 1.
const char s_tabla_ncse[] = "0\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";

// The job's seismic record in the parameter file, the participation file
// written by the solver and read by the job's reader, and the combination
// services on the modes' base shears.
TEST_F(Edificio, CortanteBasalCombinadoComoMasaPorAceleracion)
{
    const internacional_t guardado = Internacional;
    Internacional.idioma = 1;
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    FILE *t = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
    lc_fwrite(s_tabla_ncse, 1, strlen(s_tabla_ncse), t, "prueba", __LINE__);
    lc_fclose(t);
    datsismo_t *r = datsismo_crea();
    r->sismo = SIS_NCSE94;   // C 1.4, K 1, 5 %, ductility 2: plateau 2.2 up to 0.5864 s
    r->sismo_NCSE.numModos = 3;
    sismo = r;
    F = 2;
    const double m = 40;
    edificio({m});
    sismo = nullptr;
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    ASSERT_NE(s.front.sismo, nullptr);   // the record read from the parameter file
    ASSERT_TRUE(gal_graba_coefpart(&s, COEFPART_FICHERO, &error)) << error;

    datosCalc_t *dc = datcalc_crea();
    datcalc_anyade_hipotesis(dc, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(dc, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(r, dc);
    ASSERT_EQ(obcmb_numHipFrontTotal(dc), s.numHipTotal);
    ASSERT_TRUE(coefpart_lee_fichero(dc->numModos, obcmb_numHipRealDinamicas(dc), &dc->coefParticipacion_calculados,
                                     &dc->coefParticipacion));
    ASSERT_TRUE(dc->coefParticipacion_calculados);
    EXPECT_EQ(dc->coefParticipacion->datos_modo[0].periodo, s.participacion.periodo[0]);
    // the base shears Vx, Vy of every front hypothesis: the base part's reactions
    std::vector<double> datos((size_t)s.numHipTotal * 2, 0.);
    for (uint16_t hh = 0; hh < s.numHipTotal; hh++) {
        datos[(size_t)hh * 2] = gal_reaccion(&s, hh, 1);
        datos[(size_t)hh * 2 + 1] = gal_reaccion(&s, hh, 2);
    }
    std::vector<double> coef = {0., 0., 1., 0., 0., 0., 0., 1.};
    CoefsComb tc{};
    tc.numero = 2;
    tc.coef = coef.data();
    tc.numHipTotal = 4;
    EsfComb e{};
    obcmb_esfuerzos_combinados(dc, r, 2, datos.data(), &tc, &e);
    ASSERT_EQ(e.numero, 4);
    // by hand: V = m A(T) with A = ab alfa(T) g / 2, alfa 2.2 up to 0.5864 s
    // and 1.29 / T beyond, T the period of the direction's translation
    auto A = [](double T) { return 0.14 * (T > 0.215 * 6 / 2.2 ? 0.215 * 6 / T : 2.2) * 9.81 / 2.; };
    double Tx = 0, Ty = 0;
    for (size_t q = 0; q < 3; q++) {
        if (s.participacion.Mx[q] > 0.5) Tx = s.participacion.periodo[q];
        if (s.participacion.My[q] > 0.5) Ty = s.participacion.periodo[q];
    }
    ASSERT_GT(Tx, 0);
    ASSERT_GT(Ty, 0);
    EXPECT_NEAR(std::fabs(e.comb[0].esf[0]), m * A(Tx), 1e-6 * m * A(Tx));
    EXPECT_NEAR(std::fabs(e.comb[3].esf[1]), m * A(Ty), 1e-6 * m * A(Ty));
    EXPECT_NEAR(e.comb[0].esf[1], 0., 1e-6);
    obcmb_libera_esf_comb(&e);
    datcalc_libera(dc);
    datsismo_libera(&r);
    gal_libera(&s);
    Internacional = guardado;
}

// The modal pass solves on one thread whatever the run's thread count, and
// the count is back once the factor is freed: the same building with 1 and
// 6 threads gives the same periods and shapes to round-off, two runs on 6
// threads the same bits, and after a 6-thread run the BLAS and OpenMP
// threads are 6 again (a run left on one thread would slow the next step).
TEST_F(Edificio, ModosConUnHiloYConVarios)
{
    edificio(std::vector<double>(12, 40.0));
    auto corre = [&](int hilos, gal_solucion_t *s) {
        std::string error;
        ASSERT_TRUE(calcula(s, &error, 0, 8, hilos)) << error;
        ASSERT_EQ(s->modos.numModos, 8);
        EXPECT_EQ(s->hilos, hilos);
    };
    gal_solucion_t uno{}, seis{}, otra{};
    corre(1, &uno);
    corre(6, &seis);
    auto cuenta = [](const char *nombre) {
        auto f = (int (*)(void))dlsym(RTLD_DEFAULT, nombre);
        return f != NULL ? f() : 6;   // a runtime not loaded keeps no count
    };
    EXPECT_EQ(cuenta("openblas_get_num_threads"), 6);
    EXPECT_EQ(cuenta("omp_get_max_threads"), 6);
    corre(6, &otra);
    ASSERT_EQ(uno.u.size(), seis.u.size());
    ASSERT_EQ(seis.u.size(), otra.u.size());
    EXPECT_EQ(memcmp(seis.u.data(), otra.u.data(), seis.u.size() * sizeof(double)), 0) << "two 6-thread runs differ";
    ASSERT_EQ(uno.participacion.periodo.size(), seis.participacion.periodo.size());
    for (size_t q = 0; q < uno.participacion.periodo.size(); q++) {
        EXPECT_NEAR(uno.participacion.periodo[q], seis.participacion.periodo[q], 1e-12 * uno.participacion.periodo[q]);
        EXPECT_EQ(seis.participacion.periodo[q], otra.participacion.periodo[q]);
    }
    // every result block, the modes' ones after the static hypothesis, up to
    // a shape's sign
    const size_t NV = uno.u.size() / uno.numHipTotal;
    for (size_t h = 0; h < uno.numHipTotal; h++) {
        const double *a = &uno.u[h * NV], *b = &seis.u[h * NV];
        double mayor = 0, producto = 0;
        for (size_t i = 0; i < NV; i++) mayor = std::max(mayor, std::fabs(a[i])), producto += a[i] * b[i];
        ASSERT_GT(mayor, 0.0) << "bloque " << h;
        const double signo = producto < 0 ? -1.0 : 1.0;
        for (size_t i = 0; i < NV; i++) EXPECT_NEAR(a[i], signo * b[i], 1e-10 * mayor) << "bloque " << h << " valor " << i;
    }
    gal_libera(&uno);
    gal_libera(&seis);
    gal_libera(&otra);
}

}   // namespace
