// The design spectra of the dynamic codes, their generators and the
// reduction factors of each mode, against values worked by hand; and the
// job check's count of static seismic hypotheses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datsismo.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "sismocal.h"

namespace {

// Adds nothing to PruebaAcciones; it only gives these tests a suite name of their own.
class Espectros : public PruebaAcciones {};

// A period and its ordinate. The tests also use it as a plain pair of period and expected value,
// so a may hold a reduction factor instead of a spectral ordinate.
struct Punto {
    double T, a;
};

// Copies the generator's points into a vector and destroys the array, so a call can wrap the
// generator directly. The caller must not use or destroy arr afterwards.
std::vector<Punto> puntos(array_t *arr)
{
    std::vector<Punto> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(arr); i++) {
        Punto p;
        arr_GetPunto2D(arr, i, &p.T, &p.a);
        r.push_back(p);
    }
    arr_Destruir(arr);
    return r;
}

// The hand-worked values are written with about six decimals, so a tighter tolerance would fail on
// their rounding alone.
const double TOL = 1e-5;

}  // namespace

TEST_F(Espectros, NcseConSueloBlandoYAmortiguamientoDeCincoYDos)
{
    double nu, alfa, T0, T1;
    sismocal_parametros_ncse(1.4, 1.0, 5, &nu, &alfa, &T0, &T1);
    EXPECT_NEAR(nu, 1.0, TOL);
    EXPECT_NEAR(alfa, 2.2, TOL);
    EXPECT_NEAR(T0, 0.2, TOL);
    EXPECT_NEAR(T1, 0.215 * 6 / 2.2, TOL);
    // With en_uno true the rising branch starts at 1 and inicial has no effect: at T = 0.1, half
    // of T0, 1 + 1.2 x 0.5 = 1.6. With it false the branch starts at inicial: 0.5 + 1.7 x 0.5 =
    // 1.35. Past T1 the value falls as T1/T, hence 2.2 x 0.586364 at T = 1.
    struct {
        double T, inicial;
        BOOL en_uno;
        double alfa;
    } casos[] = {{0, 0.5, CIERTO, 1.0}, {0.1, 0.5, CIERTO, 1.6}, {0, 0.5, FALSO, 0.5}, {0.1, 0.5, FALSO, 1.35},
                 {0.4, 0, CIERTO, 2.2},  {1.0, 0, CIERTO, 2.2 * 0.586364}};
    for (const auto &c : casos)
        EXPECT_NEAR(sismocal_alfa_ncse(nu, alfa, T0, T1, c.inicial, c.en_uno, c.T), c.alfa, TOL) << c.T;
    // Damping 2 %: the plateau grows by (5/2)^0.4.
    sismocal_parametros_ncse(1.4, 1.0, 2, &nu, &alfa, &T0, &T1);
    EXPECT_NEAR(nu, 1.442700, TOL);
    EXPECT_NEAR(sismocal_alfa_ncse(nu, alfa, T0, T1, 0, CIERTO, 0.4), 3.173940, 1e-4);

    std::vector<Punto> p = puntos(sismocal_espectro_ncse(1.4, 1.0, 5, 0, CIERTO));
    // An ASSERT and not an EXPECT, because the lines below index up to p[22] and a shorter vector
    // would be read past its end.
    ASSERT_EQ(p.size(), 23u);
    EXPECT_NEAR(p[0].a, 1.0, TOL);
    EXPECT_NEAR(p[1].T, 0.2, TOL);
    EXPECT_NEAR(p[2].a, 2.2, TOL);
    // The points checked on the falling branch fit equal steps of the ordinate, 2.2/22 = 0.1 each,
    // with T worked back from it: 2.1 lies at T1 x 22/21 and the last one, 0.2, at T1 x 11.
    EXPECT_NEAR(p[3].T, 0.586364 * 22 / 21, TOL);
    EXPECT_NEAR(p[3].a, 2.1, TOL);
    EXPECT_NEAR(p[22].T, 0.586364 * 11, 1e-4);
    EXPECT_NEAR(p[22].a, 0.2, TOL);
}

// Any positive service life has its risk coefficient, also outside the
// 11..199 years the old check took.
TEST_F(Espectros, ElCoeficienteDeRiesgoValeParaCualquierVidaUtil)
{
    // The values follow (vida/50)^0.37, so 50 years gives exactly 1 and 100 years gives 2^0.37 =
    // 1.292353.
    struct {
        double vida, rho;
    } casos[] = {{50, 1.0}, {100, 1.292353}, {5, 0.426580}, {250, 1.813923}, {1, 0.235170}};
    for (const auto &c : casos) EXPECT_NEAR(sismocal_coef_riesgo(c.vida), c.rho, TOL) << c.vida;
}

TEST_F(Espectros, CirsocZonaCuatroSueloDosConCincoYDosPorCiento)
{
    double as, b, T1, T2;
    sismocal_parametros_cirsoc(4, 2, &as, &b, &T1, &T2);
    // At 2 % the plateau grows by the square root of 5/2: 1.05 x 1.58114 = 1.660196. T = 0 stays
    // at 0.35 whatever the damping, and T = 0.1 is halfway up to the plateau. At T = 0.7, twice
    // T2, only half of the excess over 1 is left: 0.661459 x 1.29057 = 0.853658.
    struct {
        double T, zeta, Sa;
    } casos[] = {{0, 5, 0.35},      {0.3, 5, 1.05},      {0.7, 5, 0.661459}, {0.1, 5, 0.7},
                 {0, 2, 0.35},      {0.3, 2, 1.660196},  {0.7, 2, 0.853658}, {0.1, 2, 1.005098}};
    for (const auto &c : casos)
        EXPECT_NEAR(sismocal_sa_cirsoc(as, b, T1, T2, c.T, c.zeta), c.Sa, TOL) << c.T << " " << c.zeta;
    std::vector<Punto> p = puntos(sismocal_espectro_cirsoc(4, 2, 5));
    ASSERT_EQ(p.size(), 23u);
    EXPECT_NEAR(p[0].a, 0.35, TOL);
    EXPECT_NEAR(p[1].T, 0.2, TOL);
    EXPECT_NEAR(p[2].T, 0.35, TOL);
    // The curve ends at three times T2, 3 x 0.35, where the (T2/T)^(2/3) decay gives the ordinate
    // of the next check.
    EXPECT_NEAR(p[22].T, 1.05, TOL);
    EXPECT_NEAR(p[22].a, 1.05 * pow(1 / 3.0, 2 / 3.0), TOL);
    // R(T): 1 at T = 0, the ductility on its plateau.
    for (auto c : {Punto{0, 1.0}, Punto{0.1, 2.25}, Punto{0.3, 3.5}})
        EXPECT_NEAR(sismocal_reduccion_cirsoc(4, 2, 3.5, c.T), c.a, TOL) << c.T;
}

TEST_F(Espectros, Nch433SueloCeroYSuFactorDeReduccion)
{
    double T0, p;
    sismocal_parametros_nch(0, &T0, &p);
    // The values fit (1 + 4.5 x^p) / (1 + x^3) with x = T/T0, T0 = 0.15 and p = 2: x = 1 gives
    // 5.5/2 = 2.75 and x = 2 gives 19/9.
    EXPECT_NEAR(sismocal_alfa_nch(0, T0, p), 1.0, TOL);
    EXPECT_NEAR(sismocal_alfa_nch(0.15, T0, p), 2.75, TOL);
    EXPECT_NEAR(sismocal_alfa_nch(0.3, T0, p), 19.0 / 9.0, TOL);
    std::vector<Punto> c = puntos(sismocal_espectro_nch(0));
    ASSERT_EQ(c.size(), 43u);
    EXPECT_NEAR(c[0].a, 1.0, TOL);
    // The points up to T0 are T0/21 apart, which puts c[21] exactly on T0.
    EXPECT_NEAR(c[1].T, 0.15 / 21, TOL);
    EXPECT_NEAR(c[21].T, 0.15, TOL);
    EXPECT_NEAR(c[21].a, 2.75, TOL);
    EXPECT_NEAR(c[42].T, 10.0, TOL);
    // Periods must grow strictly, so no point may be repeated where the two stretches meet at T0,
    // nor at the closing point of 10 s.
    for (size_t i = 1; i < c.size(); i++) EXPECT_GT(c[i].T, c[i - 1].T) << i;
    EXPECT_LT(c[41].T, 10.0);
    EXPECT_NEAR(sismocal_a0_nch(1), 0.2, TOL);
    EXPECT_NEAR(sismocal_a0_nch(3), 0.4, TOL);
    // R* = 1 + T*/(0.10 T0 + T*/R0), towards 1 as T* goes to 0.
    EXPECT_NEAR(sismocal_reduccion_nch(0, 11.0, 0.5), 9.270677, TOL);
    EXPECT_NEAR(sismocal_reduccion_nch(0, 11.0, 1e-7), 1.0, 1e-4);
}

TEST_F(Espectros, CfeZonasAYC)
{
    double ao, c, Ta, Tb, r;
    sismocal_parametros_cfe(0, 1, &ao, &c, &Ta, &Tb, &r);
    // One period for each part of the curve: the start, halfway up the rise (0.04 + 0.12 x 0.5 =
    // 0.10), the plateau, and the decay, 0.16 x (1.5/3)^(2/3) = 0.100794.
    for (auto k : {Punto{0, 0.04}, Punto{0.15, 0.10}, Punto{1.0, 0.16}, Punto{3.0, 0.100794}})
        EXPECT_NEAR(sismocal_a_cfe(ao, c, Ta, Tb, r, k.T), k.a, TOL) << k.T;
    // Q' rises linearly from 1 to Q over the same Ta = 0.3, so T = 0.15 gives 1 + 3 x 0.5 = 2.5.
    for (auto k : {Punto{0, 1.0}, Punto{0.15, 2.5}, Punto{0.3, 4.0}})
        EXPECT_NEAR(sismocal_reduccion_cfe(0, 1, 4.0, k.T), k.a, TOL) << k.T;
    // Zone C: Ta is 0, the spectrum starts on its plateau and Q' is Q from
    // T = 0 on, without dividing by Ta.
    sismocal_parametros_cfe(2, 0, &ao, &c, &Ta, &Tb, &r);
    EXPECT_EQ(Ta, 0.0);
    EXPECT_NEAR(sismocal_a_cfe(ao, c, Ta, Tb, r, 0), 0.36, TOL);
    EXPECT_NEAR(sismocal_a_cfe(ao, c, Ta, Tb, r, 2.4), 0.18, TOL);
    EXPECT_NEAR(sismocal_reduccion_cfe(2, 0, 4.0, 0), 4.0, TOL);
    EXPECT_NEAR(sismocal_reduccion_cfe(2, 0, 4.0, 0.1), 4.0, TOL);
    std::vector<Punto> p = puntos(sismocal_espectro_cfe(2, 0));
    ASSERT_EQ(p.size(), 23u);
    // With Ta = 0 the rising branch has no length, so the first two points share T = 0 and the
    // array keeps its 23 points. Code reading this spectrum cannot assume strictly growing
    // periods.
    EXPECT_EQ(p[0].T, 0.0);
    EXPECT_EQ(p[1].T, 0.0);
    EXPECT_NEAR(p[1].a, 0.36, TOL);
    EXPECT_NEAR(p[22].T, 1.8, TOL);
}

// The rising branch serves the modes other than the one of the largest
// mass; that one keeps the plateau.
TEST_F(Espectros, NsrConYSinTramoInicial)
{
    double Tc, Tl, S;
    sismocal_parametros_nsr(2, &Tc, &Tl, &S);
    EXPECT_NEAR(Tc, 0.72, TOL);
    EXPECT_NEAR(Tl, 3.6, TOL);
    // The rise is used only when tramo is set and T differs from T_mas_masa: at T = 0.1 it gives 1
    // + 1.5 x 0.1/0.3 = 1.5, but 2.5 when both periods are 0.1. At T = 1 the decay gives 2.5 x
    // 0.72 = 1.8. At T = 4, past Tl = 3.6, the value is 0.5, the same as 1.8/3.6 at Tl.
    struct {
        BOOL tramo;
        double T, T_mas_masa, Sa;
    } casos[] = {
        {CIERTO, 0.1, 0.5, 1.5}, {CIERTO, 0.1, 0.1, 2.5}, {CIERTO, 0.3, 0.5, 2.5}, {CIERTO, 0.3, 0.3, 2.5},
        {FALSO, 0.1, 0.5, 2.5},  {FALSO, 0.1, 0.1, 2.5},  {CIERTO, 1.0, 0.5, 1.8}, {FALSO, 4.0, 0.5, 0.5},
        {CIERTO, 0.0, 0.4, 1.0},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(sismocal_sa_nsr(Tc, Tl, S, c.tramo, c.T_mas_masa, c.T), c.Sa, TOL)
            << c.tramo << " " << c.T << " " << c.T_mas_masa;
    for (BOOL tramo : {CIERTO, FALSO}) {
        std::vector<Punto> p = puntos(sismocal_espectro_nsr(2, tramo));
        ASSERT_EQ(p.size(), 25u);
        EXPECT_EQ(p[0].T, 0.0);
        // Of the points checked, only the first ordinate depends on tramo; the count and the
        // periods are the same in both forms.
        EXPECT_NEAR(p[0].a, tramo ? 1.0 : 2.5, TOL);
        EXPECT_NEAR(p[1].T, 0.3, TOL);
        EXPECT_NEAR(p[1].a, 2.5, TOL);
        EXPECT_NEAR(p[22].T, 3.6, TOL);
        EXPECT_NEAR(p[24].T, 5.0, TOL);
        EXPECT_NEAR(p[24].a, 0.5, TOL);
    }
    EXPECT_NEAR(sismocal_aa_nsr(5), 0.2, TOL);
    EXPECT_NEAR(sismocal_aa_nsr(10), 0.45, TOL);
    EXPECT_NEAR(sismocal_i_nsr(0), 1.3, TOL);
    EXPECT_NEAR(sismocal_s_nsr(3), 2.0, TOL);
}

// The reduction of each dynamic code, read from the record.
TEST_F(Espectros, LaReduccionDeCadaNormaDinamica)
{
    // Ductilities not assigned here come from the values datsismo_crea leaves in the record, such
    // as the 2.5 of SIS_DINAMICO and the 5.0 of SIS_NSR. Changing those defaults changes the
    // expected results below.
    datsismo_t *s = datsismo_crea();
    s->sismo_NCSE.ductilidad = 3.0;
    s->sismo_CFE.zona = 0;
    s->sismo_CFE.terreno = 1;
    s->sismo_CFE.factor_comportamiento_sismico = 4.0;
    s->sismo_NCH.terreno = 0;
    struct {
        int32_t codigo;
        double T, T_mas_masa, fuerzas, desplazamientos;
    } casos[] = {
        {SIS_DINAMICO, 0.4, 0, 2.5, 2.5},          {SIS_NCSE94, 0.4, 0, 3.0, 3.0},
        {SIS_DINAM_RSA, 0.4, 0, 2.5, 2.5},         {SIS_NCH433, 0.2, 0.5, 9.270677, 9.270677},
        {SIS_CFE, 0.15, 0, 2.5, 2.5},              {SIS_NSR, 0.4, 0, 5.0, 5.0},
    };
    for (const auto &c : casos) {
        s->sismo = c.codigo;
        EXPECT_NEAR(sismocal_reduccion_ductilidad(s, c.T, c.T_mas_masa), c.fuerzas, TOL) << c.codigo;
        EXPECT_NEAR(sismocal_reduccion_desplazamientos(s, c.T, c.T_mas_masa), c.desplazamientos, TOL) << c.codigo;
    }
    s->sismo = SIS_CIRSOC;
    // Displacements take the full ductility even at a short period, where a force reduction that
    // rises from 1, as in zone 4 and soil 2, would give only 1 + 2.5 x 0.05/0.2 = 1.625.
    EXPECT_NEAR(sismocal_reduccion_desplazamientos(s, 0.05, 0), 3.5, TOL);
    datsismo_libera(&s);
}

// The count the job check expects is the one the calculation data is built
// from.
TEST_F(Espectros, LaComprobacionDeHipotesisEstaticasCuentaComoLasConsultas)
{
    // Each direction marked counts one hypothesis and dos_x adds a second one in X, so SIS_COEF_PL
    // reaches 3. SIS_NINGUNO expects 0 even with both directions marked.
    struct {
        int32_t codigo;
        bool x, y, dos_x;
        uint16_t cuenta;
    } casos[] = {{SIS_NINGUNO, true, true, false, 0}, {SIS_NTE, true, true, false, 2}, {SIS_NTE, false, true, false, 1},
                 {SIS_ESTAT_RSA, true, true, false, 2}, {SIS_ITALIA, true, false, false, 1},
                 {SIS_COEF_PL, true, true, true, 3}};
    for (const auto &c : casos) {
        datsismo_t *s = datsismo_crea();
        s->sismo = c.codigo;
        s->sismo_x = c.x ? CIERTO : FALSO;
        s->sismo_y = c.y ? CIERTO : FALSO;
        s->sismo_coef.dos_hipotesis_x = c.dos_x ? CIERTO : FALSO;
        // Value-initialised, so the count set next is the only field that is not zero.
        datosCalc_t d{};
        d.numTipos[3] = c.cuenta;
        EXPECT_TRUE(sismocal_comprueba_hipotesis_estaticas(s, &d)) << c.codigo;
        datsismo_libera(&s);
    }
}

// The layout a mirrored comparison relies on: the seismic hypotheses of
// the calculation data as the record gives them, each way it can be off.
TEST_F(Espectros, LaSimetriaPideLasHipotesisDeSismoComoLasDaElRegistro)
{
    struct {
        int32_t codigo;
        bool x, y;
        uint16_t estaticas, direcciones, por_direccion, modos;
        // The text is looked for inside the report, so it must match the wording of the condition
        // in sismocal_comprueba_simetria; renaming something there means changing it here too.
        const char *fallo;   // the check that fails, NULL when none
    } casos[] = {
        {SIS_NINGUNO, true, true, 0, 0, 0, 0, NULL},
        {SIS_NINGUNO, true, true, 1, 0, 0, 0, "numTipos[3] == sismocal_num_hipotesis_sismo"},
        {SIS_NTE, true, true, 2, 0, 0, 0, NULL},
        {SIS_NTE, true, true, 1, 0, 0, 0, "numTipos[3] == sismocal_num_hipotesis_sismo"},
        {SIS_NTE, true, false, 1, 1, 1, 2, "numDireccionesDinamicas == 0"},
        {SIS_DINAMICO, true, false, 0, 1, 1, 2, NULL},
        {SIS_DINAMICO, true, true, 0, 2, 1, 2, NULL},
        {SIS_DINAMICO, true, true, 0, 1, 1, 2, "sismocal_num_direcciones_dinamicas"},
        {SIS_DINAMICO, true, false, 0, 1, 2, 2, "sismocal_num_hip_direccion"},
        {SIS_DINAMICO, true, false, 0, 1, 1, 3, "sismocal_num_modos"},
        {SIS_DINAMICO, true, false, 1, 1, 1, 2, "numTipos[3] == 0"},
        {SIS_DINAM_RSA, false, true, 0, 1, 2, 2, NULL},
    };
    for (const auto &c : casos) {
        datsismo_t *s = datsismo_crea();
        s->sismo = c.codigo;
        s->sismo_x = c.x ? CIERTO : FALSO;
        s->sismo_y = c.y ? CIERTO : FALSO;
        // Relies on the dynamic codes being numbered from SIS_DINAMICO upwards. The 2 modes set
        // here are what makes the row with 3 modes fail.
        if (c.codigo >= SIS_DINAMICO) sismocal_asigna_num_modos(s, 2);
        datosCalc_t d{};
        d.numTipos[3] = c.estaticas;
        d.numDireccionesDinamicas = c.direcciones;
        d.numHipotesisDinamDireccion = c.por_direccion;
        d.numModos = c.modos;
        BOOL r = FALSO;
        // Runs the check while collecting the reports it raises, so that both the result and the
        // text can be compared.
        const auto cajas = prueba_informes([&] { r = sismocal_comprueba_simetria(s, &d); });
        // Adds the row's numbers to any failure message, since many rows share the same code.
        SCOPED_TRACE(testing::Message() << c.codigo << " " << c.estaticas << " " << c.direcciones << " "
                                        << c.por_direccion << " " << c.modos);
        EXPECT_EQ(r == CIERTO, c.fallo == NULL);
        if (c.fallo == NULL) {
            EXPECT_TRUE(cajas.empty()) << cajas[0];
        } else {
            // Exactly one report is expected for each faulty row, and the ASSERT also guards the
            // cajas[0] read below.
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find(c.fallo), std::string::npos) << cajas[0];
        }
        datsismo_libera(&s);
    }
}
