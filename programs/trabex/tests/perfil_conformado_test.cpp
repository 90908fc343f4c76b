// A cold-formed storey in the column design of the calculated example
// job: the top storey of P2 is the simple member of a series of cold-formed
// lipped channels, lipped Z or lipped angles the job is given, the first of
// each with lips too short for its flanges.  Under the AISI code and then
// under MV-110 a recorded session's re-reinforcement option designs every
// column and the program is closed saving the job: the steel storey gets
// its cold-formed check (no "not available" box), which refuses the first
// profile (error 2, its lips) and passes the next one under the job's
// forces (all 0): its spans are designed with that profile, none is
// insufficient, the job keeps its code, and the session ends with exit
// code 0.  A series of channels with a web stiffener is left insufficient
// under MV-110 (error 13) and designed under AISI.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bibperf.h"
#include "planta_acero_prueba.h"
#include "cotas.h"
#include "creaperf.h"
#include "defperf.h"
#include "descperf.h"
#include "fobra.h"
#include "obra.h"
#include "obramat.h"
#include "obtramo.h"
#include "prueba_ejemplo_acero.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
const double X_P2 = 5.5, Y_FILA_1 = 0.0;

// The series of cold-formed profiles P2's top storey takes.
enum class Serie { canales, canales_con_rigidizador, zetas, angulares };

// The example job with a series of lipped channels C 150 x 60 x 10 x 2,
// C 150 x 60 x 20 x 2 and C 200 x 60 x 20 x 2, r 3 mm, P2's top storey the
// last of them, the cold-formed code `norma`, calculated with the sets
// given.
// given (or, with canales_con_rigidizador, of two lipped channels
// C 200 x 60 x 20 x 2 with a web stiffener, 35 mm deep and 60 long; with
// zetas of lipped Z 200 x 70 x 10 x 2, 200 x 70 x 20 x 2, 250 x 70 x 20 x 2;
// with angulares of lipped angles 60 x 60 x 10 x 2, 60 x 60 x 20 x 2 and
// 80 x 80 x 20 x 2: the first of each with lips too short).
bool calcula_con_canales(int32_t norma, prueba_acero_ejemplo_t *donde, Serie cual = Serie::canales)
{
    if (!planta_acero::lee(EJEMPLO, norma)) return false;
    serie_t *serie = NULL;
    if (cual == Serie::canales) {
        serie = planta_acero::canales_rigidizados();
    } else if (cual == Serie::zetas) {
        serie = serperf_crea("ZR", "Zeta rigidizada", DEFPERF_ZETA_RIGIDIZADA_CONFORMADO);
        const char *nombres[3] = {"ZR200L10", "ZR200", "ZR250"};
        const double cantos[3] = {0.20, 0.20, 0.25}, labios[3] = {0.010, 0.02, 0.02};
        for (int k = 0; k < 3; k++) {
            array_t *d = NULL, *f = NULL;
            creaperf_crea_zeta_rigidizada_conformado(cantos[k], 0.07, 0.07, labios[k], labios[k], 0.002, 0.003, &d,
                                                     &f);
            serperf_anyade_perfil(serie, nombres[k], d, f);
            arr_Destruir(d);
            arr_Destruir(f);
        }
    } else if (cual == Serie::angulares) {
        serie = planta_acero::angulares_rigidizados();
    } else {
        serie = serperf_crea("CRR", "Canal con rigidizador de alma", DEFPERF_CANAL_TECNOSTEEL_CONFORMADO);
        const char *nombres[3] = {"CRR200", "CRR250", "CRR300"};
        for (int k = 0; k < 3; k++) {
            array_t *d = NULL, *f = NULL;
            creaperf_crea_canal_tecnosteel_conformado(0.20 + 0.05 * k, 0.06, 0.02, 0.002, 0.003, 0.035, 0.06,
                                                      0.06 + 0.025 * k, &d, &f);
            serperf_anyade_perfil(serie, nombres[k], d, f);
            arr_Destruir(d);
            arr_Destruir(f);
        }
    }
    return planta_acero::calcula_en(
        serie, X_P2, Y_FILA_1, [](array_t *series, uint16_t s) { return prueba_pieza_acero(series, s, 2); }, donde);
}

class TrabexPerfilConformado : public UnidadEjemplo, public testing::WithParamInterface<int32_t> {
protected:
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES}, "headless");
    }
    // A session over a storey of the series given: the spans designed with its
    // second profile (the first refused by its lips), none insufficient.
    void disena_con_la_segunda(int32_t norma, Serie serie)
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
        prueba_acero_ejemplo_t d;
        ASSERT_TRUE(calcula_con_canales(norma, &d, serie));
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
        ResultadoSesion r = corre(g);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];

        ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
        EXPECT_EQ(vdefObra.normaAceroConf, norma);
        const pilar_t &p = vdefObra.pilar[d.pilar];
        const result_pilar_t *res = p.planta[d.planta].result;
        ASSERT_NE(res, nullptr);
        ASSERT_GT(res->numTramos, 0);
        ASSERT_NO_FATAL_FAILURE(planta_acero::tramos_con_perfil(res, d.serie, 1));   // the short lips refused
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
};

TEST_P(TrabexPerfilConformado, LaPlantaDeCanalRigidizadaTieneVeredicto)
{
    disena_con_la_segunda(GetParam(), Serie::canales);
}

TEST_P(TrabexPerfilConformado, LaPlantaDeZetaRigidizadaTieneVeredicto)
{
    disena_con_la_segunda(GetParam(), Serie::zetas);
}

TEST_P(TrabexPerfilConformado, LaPlantaDeAngularRigidizadoTieneVeredicto)
{
    disena_con_la_segunda(GetParam(), Serie::angulares);
}


// MV-110 does not cover channels with a web stiffener (error 13 on every
// profile of the series): the storey cannot be designed and its spans are
// insufficient; under AISI the same series designs it.  No "not available"
// box; the session ends with exit code 0.
TEST_P(TrabexPerfilConformado, LaCanalConRigidizadorDeAlmaNoSeDimensionaPorMv110)
{
    const int32_t norma = GetParam();
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(calcula_con_canales(norma, &d, Serie::canales_con_rigidizador));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
    EXPECT_EQ(vdefObra.normaAceroConf, norma);
    const result_pilar_t *res = vdefObra.pilar[d.pilar].planta[d.planta].result;
    ASSERT_NE(res, nullptr);
    ASSERT_GT(res->numTramos, 0);
    for (uint16_t t = 0; t < res->numTramos; t++) {
        EXPECT_EQ(res->tramo[t].tipoPil, DESCPIEZ_METALICA) << t;
        EXPECT_EQ(res->tramo[t].insuficiente, norma == 1) << t;
    }
}

// 2: AISI, 1: MV-110
INSTANTIATE_TEST_SUITE_P(Normas, TrabexPerfilConformado, testing::Values(2, 1));

}  // namespace
