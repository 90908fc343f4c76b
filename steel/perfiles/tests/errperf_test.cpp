// The dimension rules of the profile types and the test of entered
// properties: one passing set a type, the rule of each code just past its
// tolerance, and the ratios of entered to computed properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creaperf.h"
#include "defperf.h"
#include "errperf.h"
#include "perdefec.h"
#include "prueba_informes.h"

namespace {

// The array starts empty and grows in the order of the vector, so a value's position in the list
// becomes its datum index. The caller owns the result and must release it with arr_Destruir.
array_t *arr(const std::vector<double> &v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

// Builds a temporary array for one row, asks for its rule code and frees the array before
// returning, so a table row leaves nothing behind. A result of 0 means that no rule was broken.
int cotas(uint16_t tipo, const std::vector<double> &v)
{
    array_t *a = arr(v);
    const int c = errperf_cod_error_revision_cotas(tipo, a);
    arr_Destruir(a);
    return c;
}

// One row of the rule table. The position of each number in datos decides which dimension it is,
// so a value added or dropped in the middle shifts the meaning of those after it.
struct CasoCotas {
    const char *que;
    uint16_t tipo;
    std::vector<double> datos;   // in the type's order, metres (degrees for ah)
    int codigo;
};

// Values in the order of the type's table (the properties of rolled types
// do not take part in the dimension rules).
const std::vector<double> P7(7, 1e-4), P8(8, 1e-4), P9(9, 1e-4), P11(11, 1e-4);

// Takes d by value and appends to that copy, so the shared fillers P7 to P11 stay unchanged
// between rows. For an IL, four dimensions plus P7 give eleven values.
std::vector<double> con(std::vector<double> d, const std::vector<double> &p)
{
    d.insert(d.end(), p.begin(), p.end());
    return d;
}

// Rows come in groups by type, mostly a passing set followed by variants that change one or two
// dimensions. Where several rules fail together, the expected code also fixes which one is
// reported first.
TEST(RevisionCotas, CadaTipoPasaYFallaPorLaPrimeraReglaDeCadaCodigo)
{
    // Worked rows: with e = e1 = 0.01 an IL needs b above 0.03 plus a tolerance, so 0.029 gives 3
    // and 0.03006 passes. A b of 0.01 breaks that rule too, yet 4 is expected, so b <= e takes
    // precedence. In the cold-formed rows k is e + r: 0.006 + 0.006 = 0.012, hence a CSC b of
    // 0.012 gives 4 and 0.018 (k + e) gives 3. The OMSC row with null dimensions expects 31, not
    // 1, so the angle is judged before the dimensions.
    const CasoCotas casos[] = {
        // the I: h, b, e, e1 in the vector
        {"IL pasa", 0, con({0.15, 0.1, 0.01, 0.01}, P7), 0},
        {"IL b <= e + 2 e1 + tol", 0, con({0.15, 0.029, 0.01, 0.01}, P7), 3},
        {"IL b a punto", 0, con({0.15, 0.03006, 0.01, 0.01}, P7), 0},
        {"IL b <= e", 0, con({0.15, 0.01, 0.01, 0.01}, P7), 4},
        {"IL h <= 2 e1", 0, con({0.02005, 0.1, 0.01, 0.01}, P7), 4},
        {"IL e nulo", 0, con({0.15, 0.1, 0.00005, 0.01}, P7), 1},
        {"IL e delgado", 0, con({0.15, 0.1, 0.00009, 0.01}, P7), 2},
        {"IL b > 9.9999", 0, con({0.15, 9.99995, 0.01, 0.01}, P7), 5},
        {"IL b de 0.025 es corto", 0, con({0.15, 0.025, 0.01, 0.01}, P7), 3},
        {"CL b de 0.025 pasa", 7, con({0.15, 0.025, 0.01, 0.01}, P9), 0},
        {"CL b <= e + e1", 7, con({0.15, 0.02005, 0.01, 0.01}, P9), 3},
        {"IA pasa", 10, {0.15, 0.1, 0.01, 0.01}, 0},
        {"CS alma corta", 31, {0.03, 0.1, 0.01, 0.01}, 3},
        {"TL pasa", 11, con({0.15, 0.1, 0.01, 0.01}, P8), 0},
        {"TL b < e + 1 mm", 11, con({0.15, 0.0109, 0.01, 0.005}, P8), 4},
        {"TL b < e1 + 0.1 mm", 11, con({0.15, 0.01205, 0.001, 0.012}, P8), 3},
        {"TSS h < e + e1", 29, {0.0199, 0.1, 0.01, 0.01}, 4},
        {"TSS h nulo", 29, {0.0, 0.1, 0.01, 0.01}, 1},
        {"LSL pasa", 8, con({0.1, 0.01}, P8), 0},
        {"LSL h <= 2 e", 8, con({0.02005, 0.01}, P8), 3},
        {"LL pasa", 12, con({0.12, 0.08, 0.01}, P11), 0},
        {"LL bh <= 2 e", 12, con({0.12, 0.02, 0.01}, P11), 3},
        {"LL bv > 9.99999", 12, con({9.999995, 0.08, 0.01}, P11), 5},
        {"PL ancho igual al espesor", 9, {0.02, 0.02}, 0},
        {"PL ancho bajo el espesor", 9, {0.019998, 0.02}, 3},
        {"CA pasa", 13, {0.15, 0.1, 0.01, 0.01}, 0},
        {"CA bv <= 2 eh", 13, {0.02, 0.1, 0.01, 0.01}, 4},
        {"CA bh <= eh + 2 ev", 13, {0.15, 0.03, 0.01, 0.01}, 3},
        {"TCA pasa", 14, {0.15, 0.01}, 0},
        {"TCC D < 2 e + 0.1 mm", 15, {0.01009, 0.005}, 4},
        {"RML pasa", 16, {0.15}, 0},
        {"RMG diametro diminuto", 17, {0.00009}, 29},
        {"RMG diametro nulo", 17, {0.00004}, 1},
        {"CML lado diminuto", 18, {0.00009}, 30},
        {"CMG bh diminuto", 19, {0.05, 0.00009}, 30},
        {"CMG bv > 10 m", 19, {10.5, 0.05}, 5},
        {"CC pasa", 6, {0.1, 0.1, 0.006, 0.006}, 0},
        {"CC sin radio", 6, {0.1, 0.1, 0.006, 0.00005}, 1},
        {"CC radio diminuto", 6, {0.1, 0.1, 0.006, 0.00009}, 17},
        {"CC bv <= 2 k", 6, {0.024, 0.1, 0.006, 0.006}, 4},
        {"CC bh <= 2 k + e", 6, {0.1, 0.03, 0.006, 0.006}, 3},
        {"CDC pasa", 20, {0.15, 0.006, 0.006}, 0},
        {"CSC pasa", 1, {0.1, 0.05, 0.006, 0.006}, 0},
        {"CSC b <= k", 1, {0.1, 0.012, 0.006, 0.006}, 4},
        {"CSC b <= k + e", 1, {0.1, 0.018, 0.006, 0.006}, 3},
        {"CRC pasa", 2, {0.1, 0.05, 0.02, 0.006, 0.006}, 0},
        {"CRC h <= 2 a", 2, {0.04, 0.05, 0.02, 0.006, 0.006}, 4},
        {"CRC a <= k + e", 2, {0.1, 0.05, 0.018, 0.006, 0.006}, 3},
        {"ZSC pasa", 3, {0.1, 0.05, 0.05, 0.006, 0.006}, 0},
        {"ZSC b2 <= k", 3, {0.1, 0.05, 0.012, 0.006, 0.006}, 4},
        {"ZRC pasa", 4, {0.1, 0.05, 0.05, 0.02, 0.02, 0.006, 0.006}, 0},
        {"ZRC h <= a1", 4, {0.1, 0.05, 0.05, 0.1, 0.02, 0.006, 0.006}, 4},
        {"ZRC a2 <= k + e", 4, {0.1, 0.05, 0.05, 0.02, 0.018, 0.006, 0.006}, 3},
        {"OSC pasa", 5, {0.1, 0.05, 0.02, 0.006, 0.006}, 0},
        {"OSC b <= 2 k + e", 5, {0.1, 0.03, 0.02, 0.006, 0.006}, 3},
        {"OMSC pasa", 23, {0.1, 0.05, 0.03, 0.006, 0.006, 70}, 0},
        {"OMSC ah de 95 con cotas nulas", 23, {0, 0, 0, 0, 0, 95}, 31},
        {"OMSC ah de 4.9", 23, {0.1, 0.05, 0.03, 0.006, 0.006, 4.9}, 31},
        {"OMRC pasa", 24, {0.1, 0.05, 0.05, 0.006, 0.006, 76, 0.05}, 0},
        {"OMRC a > h - 0.1 mm", 24, {0.1, 0.05, 0.05, 0.006, 0.006, 76, 0.09995}, 4},
        {"OMSCC pasa", 33, {0.1, 0.05, 0.03, 0.15, 0.005, 0.005}, 0},
        {"OMSCC b + 2 (a - e) > bh", 33, {0.1, 0.05, 0.03, 0.097, 0.005, 0.005}, 4},
        {"OMSCC a <= k + 2 e", 33, {0.1, 0.05, 0.02, 0.15, 0.005, 0.005}, 3},
        {"LSC pasa", 21, {0.1, 0.006, 0.006}, 0},
        {"LSC h <= k + e", 21, {0.018, 0.006, 0.006}, 3},
        {"LC pasa", 22, {0.1, 0.1, 0.006, 0.006}, 0},
        {"LC bh <= k", 22, {0.1, 0.012, 0.006, 0.006}, 4},
        {"LSRC pasa", 27, {0.1, 0.006, 0.006, 0.02}, 0},
        {"LSRC a >= h - e", 27, {0.1, 0.006, 0.006, 0.094}, 4},
        {"LRC pasa", 28, {0.1, 0.1, 0.006, 0.006, 0.02, 0.02}, 0},
        {"LRC rh >= bv - e", 28, {0.1, 0.1, 0.006, 0.006, 0.02, 0.094}, 4},
        {"LRC bv <= 3 e + 2 r", 28, {0.03, 0.1, 0.006, 0.006, 0.02, 0.02}, 3},
        {"CRRC pasa", 25, {0.15, 0.05, 0.03, 0.005, 0.005, 0.026, 0.04, 0.05}, 0},
        {"CRRC e tolerante", 25, {0.15, 0.05, 0.03, 0.00015, 0.005, 0.026, 0.04, 0.05}, 2},
        {"CRRC ai >= b - k", 25, {0.15, 0.05, 0.03, 0.005, 0.005, 0.04, 0.04, 0.05}, 4},
        {"CRRC h <~ bi + 2 hp - 2 e", 25, {0.1, 0.05, 0.03, 0.005, 0.005, 0.026, 0.04, 0.05}, 4},
        {"TIVS pasa", 26, {0.1, 0.01, 0.01}, 0},
        {"TIVS b <= e1", 26, {0.01, 0.005, 0.01}, 3},
        {"IAS pasa", 30, {0.15, 0.01, 0.05, 0.02, 0.1, 0.01}, 0},
        {"IAS b1 <= bs", 30, {0.15, 0.01, 0.02, 0.02, 0.1, 0.01}, 3},
        {"IAS h <= 2 bs", 30, {0.04, 0.01, 0.05, 0.02, 0.1, 0.01}, 4},
        {"PG pasa", 32, {0.01, 1e-4, 1e-4, 1e-5}, 0},
        {"PG area nula", 32, {0, 1e-4, 1e-4, 1e-5}, 6},
        {"PG torsion nula", 32, {0.01, 1e-4, 1e-4, 0}, 7},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the label in que
    // tells which row it was.
    for (const CasoCotas &c : casos) EXPECT_EQ(cotas(c.tipo, c.datos), c.codigo) << c.que;
}

// Each code has its own text (text 137 + code, and 136, 137 for 30, 31);
// code 0 is no error and has none.
class TextosErrores : public PruebaArranque {};

TEST_F(TextosErrores, CadaCodigoTieneSuTexto)
{
    for (int c = 1; c <= 31; c++) EXPECT_STRNE(errperf_texto_error(c), "") << c;
    // Codes 30 and 31 do not follow the 137 + code sum, so they are compared with each other:
    // sending both to the same text would get past the loop above.
    EXPECT_STRNE(errperf_texto_error(30), errperf_texto_error(31));
    // The call ends the process with status 4, so it runs in a child process and the test itself
    // goes on.
    EXPECT_EXIT(errperf_texto_error(0), testing::ExitedWithCode(4), "");
}

/* ---------------------------------------------------------------- entered properties */

// The default IL with one property entered at `factor` times its computed value.
int con_dato(uint16_t tipo, int tipo_dato, double factor)
{
    // d holds the values and f the flags that tell default values from entered ones; both use the
    // same datum index.
    array_t *d, *f;
    perdefec_perfil_por_defecto(tipo, &d, &f);
    const uint16_t i = defperf_indice_tipo_dato_real(tipo, tipo_dato);
    // Scaling the stored value makes factor the ratio of entered to computed: 0.93 enters 93 % of
    // it, and -1 keeps the size but turns the sign.
    arr_SetDouble(d, i, arr_GetDouble(d, i) * factor);
    // FALSO marks this datum as entered. The other flags stay as the default profile set them, so
    // the code returned comes from this one change.
    arr_SetBOOL(f, i, FALSO);
    const int c = errperf_cod_error_datos_reales_admiten_por_defecto(tipo, d, f);
    arr_Destruir(d);
    arr_Destruir(f);
    return c;
}

// The factors bracket both limits: the lower one lies between 0.91 and 0.93, the upper one between
// 1.08 and 1.09. An area of the wrong sign is also outside the ratio, but must give 6 instead of
// 10, so the sign is tested first.
TEST(DatosIntroducidos, ElAreaSeAceptaEntreSusRazones)
{
    EXPECT_EQ(con_dato(0, DATPERF_AREA, 0.93), 0);
    EXPECT_EQ(con_dato(0, DATPERF_AREA, 0.91), 10);
    EXPECT_EQ(con_dato(0, DATPERF_AREA, 1.08), 0);
    EXPECT_EQ(con_dato(0, DATPERF_AREA, 1.09), 10);
    EXPECT_EQ(con_dato(0, DATPERF_AREA, -1.0), 6);
}

// Above the computed value only the fillet allowance passes: a plastic
// modulus typed as Zyy (some 14 % above the elastic one here) is refused.
TEST(DatosIntroducidos, PorEncimaDelCalculadoSoloPasaElMargenDeLosAcuerdos)
{
    // The four factors are multiples of the computed value, a passing and a failing one on each
    // side. For Iyy the lower limit thus lies between 0.87 and 0.89 and the upper one between 1.09
    // and 1.12. Moving a limit in the checker beyond its pair breaks the row.
    struct Caso {
        int dato, codigo;
        double pasa, no_pasa_arriba, pasa_abajo, no_pasa_abajo;
    } casos[] = {
        {DATPERF_INERCIA_Y, 11, 1.09, 1.12, 0.89, 0.87},
        {DATPERF_INERCIA_Z, 12, 1.09, 1.25, 0.78, 0.76},
        {DATPERF_MODULO_RESISTENTE_Y, 15, 1.09, 1.40, 0.71, 0.69},
        {DATPERF_MODULO_RESISTENTE_Z, 16, 1.09, 1.50, 0.66, 0.64},
        {DATPERF_INERCIA_TORSION, 13, 1.9, 2.0, 0.52, 0.50},   // It keeps its ratio both ways
    };
    // con_dato builds a new default profile for every call, so no factor acts on a value already
    // scaled. Both sides of the range share one code per property.
    for (const Caso &c : casos) {
        EXPECT_EQ(con_dato(0, c.dato, c.pasa), 0) << c.dato;
        EXPECT_EQ(con_dato(0, c.dato, c.no_pasa_arriba), c.codigo) << c.dato;
        EXPECT_EQ(con_dato(0, c.dato, c.pasa_abajo), 0) << c.dato;
        EXPECT_EQ(con_dato(0, c.dato, c.no_pasa_abajo), c.codigo) << c.dato;
    }
}

// Covers the codes of the centroid, the shear centre and the principal inertias. The first two
// cases set their data by hand because they need an absolute value or two entered properties,
// which con_dato cannot give.
TEST(DatosIntroducidos, CentrosDeGravedadEInerciasPrincipales)
{
    // a rolled channel's cy of b/2 is out of its range
    array_t *d, *f;
    perdefec_perfil_por_defecto(DEFPERF_CANAL_LAMINADA, &d, &f);
    const uint16_t icy = defperf_indice_tipo_dato_real(7, DATPERF_CDG_Y);
    arr_SetDouble(d, icy, 0.05);
    arr_SetBOOL(f, icy, FALSO);
    // The ratio is 0.05 / 0.032, about 1.56, and it is reported as 19 although the value is also
    // b/2, which has its own code, 18. The ratio is therefore judged first.
    EXPECT_EQ(errperf_cod_error_datos_reales_admiten_por_defecto(7, d, f), 19);   // 0.05 is far from the computed 0.032
    // The next call stores new arrays in d and f, so the first pair has to be freed before it.
    arr_Destruir(d);
    arr_Destruir(f);

    // LL with Imax and Imin entered and Imin = 1.2 Imax: Imax's test gives 28
    perdefec_perfil_por_defecto(DEFPERF_ANGULAR_LAMINADO, &d, &f);
    const uint16_t imax = defperf_indice_tipo_dato_real(12, DATPERF_INERCIA_MAX),
                   imin = defperf_indice_tipo_dato_real(12, DATPERF_INERCIA_MIN);
    // Both inertias are flagged as entered, so the two typed values are set against each other.
    // Imax keeps its computed value and passes its own ratio; just its order with Imin is wrong.
    arr_SetBOOL(f, imax, FALSO);
    arr_SetBOOL(f, imin, FALSO);
    arr_SetDouble(d, imin, 1.2 * arr_GetDouble(d, imax));
    EXPECT_EQ(errperf_cod_error_datos_reales_admiten_por_defecto(12, d, f), 28);
    arr_Destruir(d);
    arr_Destruir(f);

    EXPECT_EQ(con_dato(DEFPERF_TE_LAMINADA, DATPERF_CDG_Z, 0.7), 21);
    EXPECT_EQ(con_dato(DEFPERF_CANAL_LAMINADA, DATPERF_CENTRO_CORTANTE, 0.7), 23);
    // A factor of -1 makes Imin negative, which has a code of its own, unlike the 0.7 ratios
    // above.
    EXPECT_EQ(con_dato(DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_INERCIA_MIN, -1), 26);
}

// Data whose cy sits exactly at b/2 with a matching ratio: the channel is
// made wide so that its computed cy lies near b/2.
TEST(DatosIntroducidos, ElCdgDeUnCanalEnLaMitadDelAlaEsInvalido)
{
    array_t *d, *f;
    // The nine NULLs leave the properties of the section unentered. With b = 0.1, b/2 is 0.05;
    // plain rectangles put cy near 0.044, a ratio of about 0.88.
    creaperf_crea_canal_laminada(0.05, 0.01, 0.1, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    // This must come before cy is read, since it fills in the properties that were left out.
    creaperf_completa_valores_por_defecto(7, d, f);
    const uint16_t icy = defperf_indice_tipo_dato_real(7, DATPERF_CDG_Y);
    const double cy = arr_GetDouble(d, icy);
    // Guards the premise of the test: if the computed cy moved too far from 0.05, the ratio code
    // 19 would hide the 18 expected below.
    ASSERT_GT(cy / 0.05, 0.8);   // b/2 passes the ratio
    arr_SetDouble(d, icy, 0.05);
    arr_SetBOOL(f, icy, FALSO);
    // The ratio now passes, so what remains is the rule against a centroid in the middle of the
    // flange.
    EXPECT_EQ(errperf_cod_error_datos_reales_admiten_por_defecto(7, d, f), 18);
    arr_Destruir(d);
    arr_Destruir(f);
}

}  // namespace
