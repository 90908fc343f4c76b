// Computed properties of the rolled profiles against hand figures on the
// nominal plates, the default profile of every type, and the builders.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "creaperf.h"
#include "defperf.h"
#include "errperf.h"
#include "paramsec.h"
#include "perdefec.h"

namespace {

// The tolerance is relative, 0.5 % of the expected figure: an area of 27.248 cm2 passes within
// about 0.136 cm2. An expected value of 0 would leave no tolerance at all.
void cerca(double esperado, double valor, const char *que)
{
    EXPECT_NEAR(valor, esperado, 0.005 * std::fabs(esperado)) << que;
}

struct Valor {
    // A DATPERF_ kind, not a position in the vector, so the same entry works for types that store
    // their data in another order.
    int dato;
    double esperado;   // internal units
};

// Every property flagged: the builder's vector completed from the dimensions.
void comprueba(uint16_t tipo, array_t *d, array_t *f, const std::vector<Valor> &valores)
{
    // Fills in place the entries flagged in f. The flags come from the builders, which were given
    // NULL for each property.
    creaperf_completa_valores_por_defecto(tipo, d, f);
    for (const Valor &v : valores)
        cerca(v.esperado, defperf_valor_dato_real(tipo, d, v.dato), datperf_simbolo_dato_real(v.dato));
    // The vectors end here, not in the caller, which may then reuse d and f for the next builder
    // but must not read them after the call.
    arr_Destruir(d);
    arr_Destruir(f);
}

// Hand figures: plate sums of each shape (cm units below, converted).
const double CM2 = 1e-4, CM3 = 1e-6, CM4 = 1e-8, CM = 1e-2;

TEST(ValoresPorDefecto, PerfilesLaminadosContraCifrasAMano)
{
    array_t *d, *f;
    // IPE 200: 200 x 100 x 5.6 x 8.5; Iy = (10*20^3 - 9.44*18.3^3)/12, Wel = Iy/10
    creaperf_crea_doblete_laminada(0.2, 0.0056, 0.1, 0.0085, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    // The figures are those of three plates without root fillets: 2 x 10 x 0.85 + 18.3 x 0.56 =
    // 27.248 cm2. A catalogue area, which counts the fillets, would not serve here.
    comprueba(0, d, f,
              {{DATPERF_AREA, 27.248 * CM2},
               {DATPERF_INERCIA_Y, 1845.59 * CM4},
               {DATPERF_INERCIA_Z, 141.93 * CM4},
               {DATPERF_MODULO_RESISTENTE_Y, 184.56 * CM3},
               {DATPERF_MODULO_RESISTENTE_Z, 28.387 * CM3}});
    // UPN 200: 200 x 75 x 8.5 x 11.5; cy from the back of the web, Wz to the toes
    creaperf_crea_canal_laminada(0.2, 0.0085, 0.075, 0.0115, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    // Plates again: 2 x 7.5 x 1.15 + 17.7 x 0.85 = 32.295 cm2. The toes lie 7.5 - 2.201 = 5.299 cm
    // from the centroid, the larger distance, so Wz = 170.61 / 5.299 = 32.197 cm3.
    comprueba(7, d, f,
              {{DATPERF_AREA, 32.295 * CM2},
               {DATPERF_INERCIA_Y, 1927.02 * CM4},
               {DATPERF_INERCIA_Z, 170.61 * CM4},
               {DATPERF_MODULO_RESISTENTE_Y, 192.70 * CM3},
               {DATPERF_MODULO_RESISTENTE_Z, 32.197 * CM3},
               {DATPERF_CDG_Y, 2.2010 * CM}});
    // L 100.10: both legs of 100 x 10
    creaperf_crea_angular_simetrico_laminado(0.1, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    // One leg counts in full and the other without the shared corner, 10 + 9 = 19 cm2. The
    // principal moments must add up to twice Iy: 286.583 + 73.425 = 2 x 180.004.
    comprueba(8, d, f,
              {{DATPERF_AREA, 19.0 * CM2},
               {DATPERF_INERCIA_Y, 180.004 * CM4},
               {DATPERF_MODULO_RESISTENTE_Y, 25.240 * CM3},
               {DATPERF_INERCIA_MAX, 286.583 * CM4},
               {DATPERF_INERCIA_MIN, 73.425 * CM4},
               {DATPERF_CDG_Y, 2.8684 * CM}});
    // L 120.80.10: vertical leg 120, horizontal 80
    creaperf_crea_angular_laminado(0.12, 0.08, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d,
                                   &f);
    // Unequal legs tell the axes apart: cy = (12 x 0.5 + 7 x 4.5) / 19 = 1.9737 cm and cz = (12 x
    // 6 + 7 x 0.5) / 19 = 3.9737 cm. Swapped axes would pass for the equal angle above but not
    // here.
    comprueba(12, d, f,
              {{DATPERF_AREA, 19.0 * CM2},
               {DATPERF_INERCIA_Y, 278.320 * CM4},
               {DATPERF_INERCIA_Z, 100.320 * CM4},
               {DATPERF_MODULO_RESISTENTE_Y, 34.676 * CM3},
               {DATPERF_MODULO_RESISTENTE_Z, 16.647 * CM3},
               {DATPERF_INERCIA_MAX, 321.158 * CM4},
               {DATPERF_INERCIA_MIN, 57.483 * CM4},
               {DATPERF_CDG_Y, 1.9737 * CM},
               {DATPERF_CDG_Z, 3.9737 * CM}});
}

// Zyy is I/(h/2): the plastic modulus of the same I is some 14 % larger.
TEST(ValoresPorDefecto, ElModuloResistenteEsElasticoNoPlastico)
{
    array_t *d, *f;
    creaperf_crea_doblete_laminada(0.2, 0.0056, 0.1, 0.0085, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    creaperf_completa_valores_por_defecto(0, d, f);
    const double zyy = defperf_valor_dato_real(0, d, DATPERF_MODULO_RESISTENTE_Y);
    // Half the depth of 0.2 is 0.1, and the quotient must match to rounding, far tighter than the
    // 0.5 % used for the hand figures.
    EXPECT_DOUBLE_EQ(zyy, defperf_valor_dato_real(0, d, DATPERF_INERCIA_Y) / 0.1);
    // By plates the plastic modulus is about 209.7 cm3 against 184.56 elastic, so the factor 1.1
    // leaves room and still separates the two.
    EXPECT_GT(paramsec_modulo_plastico_y_doble_te(0.2, 0.0056, 0.1, 0.0085), 1.1 * zyy);
    arr_Destruir(d);
    arr_Destruir(f);
}

TEST(ValoresPorDefecto, ElPerfilPorDefectoDeCadaTipoPasaAmbasComprobaciones)
{
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++) {
        array_t *d, *f;
        perdefec_perfil_por_defecto(t, &d, &f);
        // Fatal, because the loop below indexes both vectors up to this count.
        ASSERT_EQ(arr_GetNumElementos(d), defperf_num_datos_reales_perfil(t)) << t;
        EXPECT_EQ(errperf_cod_error_revision_cotas(t, d), ERRPERF_NO_HAY_ERROR) << t;
        EXPECT_EQ(errperf_cod_error_datos_reales_admiten_por_defecto(t, d, f), ERRPERF_NO_HAY_ERROR) << t;
        for (uint16_t i = 0; i < arr_GetNumElementos(d); i++) {
            // The default profile flags exactly the properties that admit a computed value; a
            // dimension is never flagged.
            EXPECT_EQ(arr_GetBOOL(f, i) == CIERTO, defperf_admite_valor_real_por_defecto_indice(t, i) == CIERTO)
                << t << " " << i;
            // Flagged entries are already computed here, unlike those of the builders, which hold
            // 0 until they are completed.
            EXPECT_GT(arr_GetDouble(d, i), 0.) << t << " " << i;
        }
        errperf_verifica_valores_por_defecto(t, d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
}

TEST(Constructores, LasPropiedadesSinDarQuedanPorCalcular)
{
    array_t *d, *f;
    creaperf_crea_doblete_laminada(0.15, 0.01, 0.1, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    int marcados = 0;
    for (uint16_t i = 0; i < arr_GetNumElementos(d); i++)
        if (arr_GetBOOL(f, i)) {
            marcados++;
            EXPECT_EQ(arr_GetDouble(d, i), 0.);
        }
    // One flag for each of the seven NULL arguments; the four dimensions stay unflagged.
    EXPECT_EQ(marcados, 7);
    creaperf_completa_valores_por_defecto(0, d, f);
    // 2 x 0.1 x 0.01 for the flanges plus 0.13 x 0.01 for the web gives 0.0033.
    EXPECT_NEAR(defperf_valor_dato_real(0, d, DATPERF_AREA), 0.0033, 1e-12);
    arr_Destruir(d);
    arr_Destruir(f);

    // the solid rectangle takes its horizontal side first
    creaperf_crea_rectangulo_macizo_generico(0.15, 0.05, &d, &f);
    // The sides differ on purpose: with a square, exchanged arguments would go unnoticed.
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(19, d, DATPERF_CANTO_VERTICAL), 0.05);
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(19, d, DATPERF_ANCHO_HORIZONTAL), 0.15);
    arr_Destruir(d);
    arr_Destruir(f);

    // an equal angle given Imax and Imin keeps them as entered
    const double imax = 280e-8, imin = 75e-8;
    // Both values lie about 2 % from the computed ones, 286.583 and 73.425 cm4, so a completion
    // that overwrote them would show.
    creaperf_crea_angular_simetrico_laminado(0.1, 0.01, NULL, NULL, NULL, NULL, NULL, &imax, &imin, NULL, &d, &f);
    EXPECT_FALSE(arr_GetBOOL(f, defperf_indice_tipo_dato_real(8, DATPERF_INERCIA_MAX)));
    creaperf_completa_valores_por_defecto(8, d, f);
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(8, d, DATPERF_INERCIA_MAX), imax);
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(8, d, DATPERF_INERCIA_MIN), imin);
    arr_Destruir(d);
    arr_Destruir(f);
}

TEST(Constructores, UnHuecoPuestoDosVecesEsUnAserto)
{
    array_t *d, *f;
    creaperf_inicia_datos(9, &d, &f);
    creaperf_pon_dato(d, f, 9, DATPERF_LADO, 0.1);
    // The value is the same as before, so it is the second write itself that is refused, not a
    // conflict. The statement runs in a child process; d and f stay valid here and still have to
    // be freed.
    EXPECT_EXIT(creaperf_pon_dato(d, f, 9, DATPERF_LADO, 0.1), testing::ExitedWithCode(4), "");
    arr_Destruir(d);
    arr_Destruir(f);
}

}  // namespace
