// The spectral acceleration at a period of every dynamic code: equal to
// the code's drawn curve times its factors at each point of the curve and
// within the curve between them, the hand-worked values of each code, and
// the codes and records that have none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acciones.h"
#include "datsismo.h"
#include "prueba_acciones.h"
#include "sisacel.h"
#include "sismocal.h"
#include "velkstr.h"

namespace {

// Fixture holding one seismic record, s, which each test sets up for a code and then asks for
// accelerations. The localities a new record refers to come from small tables written to the
// test's drive, so the zones expected below (CIRSOC 4, NCh433 2) follow from the texts in SetUp
// and must change with them.
class Aceleracion : public PruebaAcciones {
protected:
    void SetUp() override
    {
        // The base goes first, since it sets the language and writes the NCSE-94 table. All three
        // tables are in place before datsismo_crea, so that the new record finds its localities.
        PruebaAcciones::SetUp();
        tabla("/usr/VELK/CONFIG/CIRSOC.LCS", "0\n1\n1 Mendoza\n4 Capital\n");
        tabla("/usr/VELK/CONFIG/NCH433.LCS", "0\n1\n1 Region Metropolitana\n2 Santiago\n");
        s = datsismo_crea();
    }
    void TearDown() override
    {
        datsismo_libera(&s);
        PruebaAcciones::TearDown();
    }
    static void tabla(const char *ruta, const char *texto)
    {
        vdir_crea_ruta(ruta, FALSO);
        FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
        lc_fwrite(texto, 1, strlen(texto), f, "prueba", __LINE__);
        lc_fclose(f);
    }
    // The value starts at -1 so that a call that leaves it unwritten shows up in the comparison.
    // T_mas_masa matters to NSR, where a mode at that period keeps the plateau instead of the
    // initial branch; the default of 99 stays away from the short periods, so the branch applies.
    double a(double T, double T_mas_masa = 99.)
    {
        double v = -1.;
        EXPECT_TRUE(sisacel_aceleracion(s, T, T_mas_masa, &v)) << "T = " << T;
        return v;
    }
    // Owned by the fixture. Tests that need a clean record release it and create another, and
    // TearDown releases whichever is left.
    datsismo_t *s = nullptr;
};

// Each code as its dialog draws it, with the factor that turns the curve
// into the acceleration.
struct Codigo {
    const char *nombre;
    // A plain function pointer, so the lambdas of the table can't capture anything.
    void (*prepara)(datsismo_t *);
    // The caller owns the array returned and destroys it, which is why the user's spectrum hands
    // out a copy and not the record's own points.
    array_t *(*curva)(const datsismo_t *);
    double factor;
};

// The order counts: the worked values take the user's spectrum as entry 6, so a code inserted
// before it would shift that index.
const Codigo s_codigos[] = {
    {"NCSE-94 (Adra, 100 anos)",
     [](datsismo_t *s) {
         s->sismo = SIS_NCSE94;
         // Twice the default 50 years brings in the factor (100 / 50)^0.37 = 1.292, so the curve
         // is scaled by 0.14 x 1.292 = 0.181.
         s->sismo_NCSE.vida_util = 100;
     },
     [](const datsismo_t *s) {
         const sismo_NCSE_t *n = &s->sismo_NCSE;
         return sismocal_espectro_ncse(n->C, n->K, n->amortiguamiento, n->ductilidad, CIERTO);
     },
     0.14 * std::pow(2., 0.37)},
    {"CIRSOC zona 4 suelo 2",
     [](datsismo_t *s) {
         s->sismo = SIS_CIRSOC;
         s->sismo_CIRSOC.terreno = 2;
         s->sismo_CIRSOC.amortiguamiento = 2;
     },
     [](const datsismo_t *s) { return sismocal_espectro_cirsoc(4, s->sismo_CIRSOC.terreno, 2.); }, 1.},
    {"NCh433 zona 2 suelo 0",
     [](datsismo_t *s) {
         s->sismo = SIS_NCH433;
         s->sismo_NCH.terreno = 0;
     },
     [](const datsismo_t *s) { return sismocal_espectro_nch(s->sismo_NCH.terreno); }, 0.3},
    {"CFE zona C",
     [](datsismo_t *s) {
         s->sismo = SIS_CFE;
         s->sismo_CFE.zona = 2;
         s->sismo_CFE.terreno = 0;
     },
     [](const datsismo_t *s) { return sismocal_espectro_cfe(s->sismo_CFE.zona, s->sismo_CFE.terreno); }, 1.},
    {"CFE zona B suelo 2",
     [](datsismo_t *s) {
         s->sismo = SIS_CFE;
         s->sismo_CFE.zona = 1;
         s->sismo_CFE.terreno = 2;
     },
     [](const datsismo_t *s) { return sismocal_espectro_cfe(s->sismo_CFE.zona, s->sismo_CFE.terreno); }, 1.},
    {"NSR zona 5 grupo 1 con tramo inicial",
     [](datsismo_t *s) {
         s->sismo = SIS_NSR;
         s->sismo_NSR.tramo_inicial = CIERTO;
     },
     [](const datsismo_t *s) { return sismocal_espectro_nsr(s->sismo_NSR.terreno, s->sismo_NSR.tramo_inicial); },
     0.2 * 1.2},
    {"espectro del usuario",
     [](datsismo_t *s) {
         s->sismo = SIS_DINAMICO;
         s->sismo_dinamico.aceleracion = 0.2;
         s->sismo_dinamico.nombre_espectro = cad_duplica("prueba");
         s->sismo_dinamico.puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
         // The periods must not go back; SinEspectroNoHayAceleracion expects such a spectrum to be
         // refused.
         for (auto [T, y] : {std::pair{0., 1.}, {0.5, 2.5}, {1.5, 1.}, {4., 0.4}})
             arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, T, y);
     },
     [](const datsismo_t *s) { return arr_Copiar(s->sismo_dinamico.puntos_espectro); }, 0.2},
};

}  // namespace

TEST_F(Aceleracion, SigueLaCurvaDeCadaCodigoEnSusPuntosYEntreEllos)
{
    for (const Codigo &c : s_codigos) {
        SCOPED_TRACE(c.nombre);
        c.prepara(s);
        array_t *curva = c.curva(s);
        const uint32_t n = arr_GetNumElementos(curva);
        // Without this a nearly empty curve would pass with little or nothing compared.
        ASSERT_GT(n, 3u);
        for (uint32_t i = 0; i < n; i++) {
            double T, y;
            arr_GetPunto2D(curva, i, &T, &y);
            EXPECT_NEAR(a(T), c.factor * y, 1e-12) << "punto " << i;
            if (i + 1 < n) {
                double T1, y1;
                arr_GetPunto2D(curva, i + 1, &T1, &y1);
                // Between two points only the bounds are checked, because a branch of a code may
                // be curved and the midpoint need not be the mean. For the user's spectrum, T =
                // 0.25 gives 0.35, between 0.2 and 0.5.
                const double medio = a(0.5 * (T + T1));
                EXPECT_GE(medio, c.factor * std::min(y, y1) - 1e-12) << "entre " << i << " y " << i + 1;
                EXPECT_LE(medio, c.factor * std::max(y, y1) + 1e-12) << "entre " << i << " y " << i + 1;
            }
        }
        arr_Destruir(curva);
        // A fresh record keeps the settings of one code from reaching the next.
        datsismo_libera(&s);
        s = datsismo_crea();
    }
}

// The expected values are left as products so that their factors can be read. For NCSE-94, 0.1 s
// is half way up from 1 to the plateau of 2.2, hence 1.6; at 1.0 s the ordinate is 2.2 x 0.586 /
// 1.0 = 1.29, which gives 0.181.
TEST_F(Aceleracion, ValoresDeCadaCodigoCalculadosAMano)
{
    // Every record as datsismo_crea leaves it but for the code and these.
    auto ncse = [](datsismo_t *s) { s->sismo = SIS_NCSE94; };   // Adra: ab 0.14, K 1, C 1.4, 5 %, 50 years
    auto cirsoc = [](datsismo_t *s) {
        s->sismo = SIS_CIRSOC;   // zone 4 from the locality, soil 2, 5 %
        s->sismo_CIRSOC.terreno = 2;
    };
    // At 0.15 s the period equals the soil's own, so the ordinate is (1 + 4.5) / (1 + 1) = 2.75
    // whatever the exponent, and the acceleration 0.825.
    auto nch = [](datsismo_t *s) {
        s->sismo = SIS_NCH433;   // zone 2: A0 0.3; soil 0
        s->sismo_NCH.terreno = 0;
    };
    // At 1.2 s, (0.6 / 1.2)^0.5 = 0.707, giving 0.255.
    auto cfe = [](datsismo_t *s) {
        s->sismo = SIS_CFE;   // zone C, soil 0: plateau 0.36 up to 0.6 s, then (0.6 / T)^0.5
        s->sismo_CFE.zona = 2;
        s->sismo_CFE.terreno = 0;
    };
    // All values carry 0.2 x 1.2 = 0.24. The initial branch gives 1 + 5 x 0.1 = 1.5 at 0.1 s, the
    // falling one 1.2 x 1.5 / 1.0 = 1.8 at 1.0 s, and past Tl the ordinate stays at 0.5.
    auto nsr = [](datsismo_t *s) {
        s->sismo = SIS_NSR;   // zone 5 (Aa 0.2), group 1 (I 1.2), soil 2 (S 1.5: Tc 0.72, Tl 3.6)
        s->sismo_NSR.tramo_inicial = CIERTO;
    };
    struct Caso {
        void (*prepara)(datsismo_t *);
        double T, T_mas_masa, esperado;
    } casos[] = {
        {ncse, 0.1, 99., 0.14 * 1.6},
        {ncse, 0.4, 99., 0.14 * 2.2},
        {ncse, 1.0, 99., 0.14 * 2.2 * (0.215 * 6. / 2.2)},
        {cirsoc, 0.0, 99., 0.35},
        {cirsoc, 0.3, 99., 1.05},
        {cirsoc, 0.7, 99., 1.05 * std::pow(0.5, 2. / 3.)},
        {nch, 0.15, 99., 0.3 * 2.75},
        {cfe, 0.0, 99., 0.36},
        {cfe, 1.2, 99., 0.36 * std::sqrt(0.5)},
        {nsr, 0.1, 0.5, 0.24 * 1.5},
        {nsr, 0.1, 0.1, 0.24 * 2.5},   // the mode of the largest mass keeps the plateau
        {nsr, 1.0, 0.5, 0.24 * 1.8},
        {nsr, 4.0, 0.5, 0.24 * 0.5},
        // (0, 1) (0.5, 2.5) (1.5, 1) (4, 0.4) at 0.2 g, held at its last ordinate
        {s_codigos[6].prepara, 0.25, 99., 0.2 * 1.75},
        {s_codigos[6].prepara, 1.0, 99., 0.2 * 1.75},
        {s_codigos[6].prepara, 6.0, 99., 0.2 * 0.4},
    };
    for (const Caso &c : casos) {
        datsismo_libera(&s);
        s = datsismo_crea();
        c.prepara(s);
        // Placed after prepara, since the message reads the code that it sets.
        SCOPED_TRACE(testing::Message() << "codigo " << s->sismo << ", T " << c.T);
        EXPECT_NEAR(a(c.T, c.T_mas_masa), c.esperado, 1e-9);
    }
}

// A refusal must also write 0 to the result, so v starts at -1 to tell a written zero from an
// untouched variable.
TEST_F(Aceleracion, SinEspectroNoHayAceleracion)
{
    struct Caso {
        const char *que;
        void (*prepara)(datsismo_t *);
    } casos[] = {
        {"RSA dinamico", [](datsismo_t *s) { s->sismo = SIS_DINAM_RSA; }},
        {"codigo estatico", [](datsismo_t *s) { s->sismo = SIS_NTE; }},
        {"sin codigo", [](datsismo_t *s) { s->sismo = SIS_NINGUNO; }},
        {"espectro del usuario sin puntos", [](datsismo_t *s) { s->sismo = SIS_DINAMICO; }},
        {"espectro del usuario que retrocede",
         [](datsismo_t *s) {
             s->sismo = SIS_DINAMICO;
             s->sismo_dinamico.nombre_espectro = cad_duplica("---");
             s->sismo_dinamico.puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
             arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, 0., 1.);
             arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, 1., 2.);
             // The period drops from 1 to 0.5. The spectrum is refused as a whole, even though the
             // 0.5 s asked for lies within its range.
             arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, 0.5, 2.);
         }},
        {"localidad NCh433 fuera de la tabla",
         [](datsismo_t *s) {
             s->sismo = SIS_NCH433;
             // The table from SetUp has a single locality, so 7 is beyond it and no zone can be
             // found.
             s->sismo_NCH.comuna = 7;
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        datsismo_libera(&s);
        s = datsismo_crea();
        c.prepara(s);
        double v = -1.;
        EXPECT_FALSE(sisacel_aceleracion(s, 0.5, 0.5, &v));
        EXPECT_EQ(v, 0.);
    }
}

// NCSE-94 and CIRSOC give back the stored number as the percentage, while RSA stores a position in
// a list (0 is 2 %, 2 is 10 %). The other codes listed give 5 %.
TEST_F(Aceleracion, AmortiguamientoDeCadaCodigo)
{
    struct Caso {
        int32_t codigo;
        int32_t indice;
        double esperado;
    } casos[] = {{SIS_NCSE94, 3, 3.}, {SIS_CIRSOC, 2, 2.}, {SIS_DINAM_RSA, 0, 2.}, {SIS_DINAM_RSA, 2, 10.},
                 {SIS_NSR, 0, 5.},    {SIS_CFE, 0, 5.},    {SIS_DINAMICO, 0, 5.}};
    for (const Caso &c : casos) {
        s->sismo = c.codigo;
        // The same number goes into all three sub-records, so the result depends on the code
        // choosing the right one.
        s->sismo_NCSE.amortiguamiento = (uint16_t)c.indice;
        s->sismo_CIRSOC.amortiguamiento = (uint16_t)c.indice;
        s->sismo_RSA.amortiguamiento = c.indice;
        EXPECT_EQ(sisacel_amortiguamiento(s), c.esperado) << "codigo " << c.codigo;
    }
}
