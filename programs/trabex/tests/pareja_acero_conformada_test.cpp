// Pairs of cold-formed profiles in the column design of the calculated
// example job: the top storey of P2 is two lipped channels back to back
// 1 cm apart with links at their automatic spacing (or two lipped angles
// heel to heel in a cross), of a series whose first profile has lips too
// short for its flanges.  Under the AISI code and then under MV-110 a
// recorded session's re-reinforcement option designs every column and the
// program is closed saving the job: the pair reaches its chord-by-chord
// check (no "not available" box), whose chords refuse the first profile
// (error 2, their lips) and pass the next one under the job's forces (all
// 0): the storey's spans are designed with that profile, none is
// insufficient, the storey keeps its pair, and the session ends with exit
// code 0.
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
#include "piezas.h"
#include "prueba_ejemplo_acero.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "pzmetdef.h"
#include "separvar.h"
#include "sesion_ejemplo.h"
#include "uniongen.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
const double X_P2 = 5.5, Y_FILA_1 = 0.0;

enum class Pareja { canales, angulares };

// The example job with a series of lipped channels C 150 x 60 x 10 x 2,
// C 150 x 60 x 20 x 2 and C 200 x 60 x 20 x 2 (or lipped angles 60 x 60 x
// 10 x 2, 60 x 60 x 20 x 2 and 80 x 80 x 20 x 2), r 3 mm, P2's top storey
// a pair of the last of them, the cold-formed code `norma`, calculated.
bool calcula_con_pareja(int32_t norma, Pareja cual, prueba_acero_ejemplo_t *donde, uint16_t *tipo_pieza)
{
    if (!planta_acero::lee(EJEMPLO, norma)) return false;
    const bool canales = cual == Pareja::canales;
    serie_t *serie = canales ? planta_acero::canales_rigidizados() : planta_acero::angulares_rigidizados();
    const uint16_t tipo = canales ? PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA : PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA;
    *tipo_pieza = tipo;
    return planta_acero::calcula_en(
        serie, X_P2, Y_FILA_1,
        [tipo](array_t *series, uint16_t s) -> descpiez_t * {
            miembro_metalico_t *m = pzmetstr_crea_de_series(tipo, series, s, 2, NULL, NULL, separvar_crea(0.01, 0.01),
                                                            NULL, NULL, NULL, uniongen_crea(UNIONGEN_AUTOMATICA, 0),
                                                            NULL, NULL, NULL);
            return m == NULL ? NULL : descpiez_crea_metalica(m, FALSO);
        },
        donde);
}

class TrabexParejaAceroConformada : public UnidadEjemplo, public testing::WithParamInterface<int32_t> {
protected:
    void disena(Pareja cual)
    {
        const int32_t norma = GetParam();
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
        prueba_acero_ejemplo_t d;
        uint16_t tipo = 0;
        ASSERT_TRUE(calcula_con_pareja(norma, cual, &d, &tipo));
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
        prepara_sesion(unidad, g);
        ResultadoSesion r;
        {
            EntornoPrueba entorno("VELKTEST", "1");
            entorno.pon("MENUPRUEBA", "1");
            r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                        {ERRORES, MENSAJES}, "headless");
        }
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];

        ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
        EXPECT_EQ(vdefObra.normaAceroConf, norma);
        const pilar_t &p = vdefObra.pilar[d.pilar];
        // the storey keeps its pair
        const miembro_metalico_t *miembro = descpiez_piezamet(p.planta[d.planta].pieza);
        ASSERT_NE(miembro, nullptr);
        EXPECT_EQ(miembro->tipo_pieza, tipo);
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

TEST_P(TrabexParejaAceroConformada, DosCanalesRigidizadasDeEspaldasSeDimensionanPorCordones)
{
    disena(Pareja::canales);
}

TEST_P(TrabexParejaAceroConformada, DosAngularesRigidizadosEnCruzSeDimensionanPorCordones)
{
    disena(Pareja::angulares);
}

// 2: AISI, 1: MV-110
INSTANTIATE_TEST_SUITE_P(Normas, TrabexParejaAceroConformada, testing::Values(2, 1));

}  // namespace
