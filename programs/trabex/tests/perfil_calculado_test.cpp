// A steel storey in the column design of the calculated example job: the
// top storey of P2 is the simple member of a profile of the job's HEB
// series.  In one recorded session the floor program's re-reinforcement
// option designs every column (the steel span gets its MV-103 check: under
// the job's forces, all 0, the series' smallest profile passes, with no
// "not available" box), its column
// dimensioning row (the second menu's row 20) picks P2, whose
// reinforcement dialog shows the steel storey's row with the member's
// section (and the concrete rows below with theirs) and is closed, and the
// program is closed saving the job (and the group the design changed).  The job read back holds the member
// with the series' first profile on the steel storey, that storey's spans
// steel and designed with that profile, the concrete columns designed; the
// session ends with exit code 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "descperf.h"
#include "fobra.h"
#include "obra.h"
#include "obtramo.h"
#include "planta_acero_prueba.h"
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
const int16_t ARMADO_PILAR = 4173;
// The section drawing of the reinforcement dialog's first floor row, the
// top storey's.
const int DIBUJO_PRIMERA_FILA = 10;

// One row's section drawing as the capture file gives it.
using Dibujo = prueba_dibujo_captura_t;

// The inked width of each line of a drawing (first to last '#').
std::vector<int> anchos(const Dibujo &d)
{
    std::vector<int> a;
    for (const std::string &f : d.filas) {
        const size_t i = f.find('#'), j = f.rfind('#');
        a.push_back(i == std::string::npos ? 0 : (int)(j - i + 1));
    }
    return a;
}

class TrabexPerfilCalculado : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, PRUEBA_CAPTURA_SECCIONES_ARMADO}, "headless");
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
};

TEST_F(TrabexPerfilCalculado, UnaPlantaDeAceroSeDimensionaYSuDialogoDeArmadoSeAbre)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    prueba_acero_ejemplo_t d;
    const uint16_t PERFIL = 3;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        EJEMPLO, X_P2, Y_FILA_1, "HEB", PERFIL,
        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d))
        << "no HEB series in the current library, or no P2";
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(X_P2, Y_FILA_1);
    g.clic_cancelar(ARMADO_PILAR);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];

    // the dialog showed its rows: the top storey's an I, its flanges the
    // widest inked lines at top and bottom and its web narrow between them;
    // the concrete storeys below, rectangles as wide from top to bottom
    const std::vector<Dibujo> dibujos = prueba_lee_dibujos_captura(r.ficheros[PRUEBA_CAPTURA_SECCIONES_ARMADO]);
    ASSERT_FALSE(dibujos.empty()) << r.ficheros[PRUEBA_CAPTURA_SECCIONES_ARMADO];
    int perfiles = 0, rectangulos = 0;
    for (const Dibujo &dib : dibujos) {
        const std::vector<int> a = anchos(dib);
        const int mas = *std::max_element(a.begin(), a.end());
        if (mas <= 4) continue;
        std::vector<int> alas;
        for (size_t j = 0; j < a.size(); j++)
            if (a[j] >= mas - 1) alas.push_back((int)j);
        int alma = 0;
        for (int j = alas.front() + 1; j < alas.back(); j++) alma += a[(size_t)j] > 0 && a[(size_t)j] < mas / 2;
        const bool fila_superior = dib.id == DIBUJO_PRIMERA_FILA;
        if (alma > 0) {
            perfiles++;
            EXPECT_TRUE(fila_superior) << "an I in another row than the top storey's: item " << dib.id;
        } else {
            rectangulos++;
            EXPECT_FALSE(fila_superior) << "the top storey drawn as concrete: item " << dib.id;
        }
    }
    EXPECT_EQ(perfiles, 1) << r.ficheros[PRUEBA_CAPTURA_SECCIONES_ARMADO];
    EXPECT_GT(rectangulos, 0);

    ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
    ASSERT_TRUE(vdefObra.con_resultados);
    ASSERT_LT(d.pilar, vdefObra.numPilares);
    const pilar_t &p = vdefObra.pilar[d.pilar];
    ASSERT_LT(d.planta, p.numPlantas);
    const descpiez_t *pieza = p.planta[d.planta].pieza;
    ASSERT_EQ(descpiez_tipo(pieza), DESCPIEZ_METALICA);
    const descr_perfil_t *perfil = descpiez_piezamet(pieza)->perfil;
    EXPECT_EQ(perfil->tipo_datos_perfil, DESCPERF_DE_SERIES);
    EXPECT_EQ(perfil->indice_serie, d.serie);
    EXPECT_EQ(perfil->indice_perfil, 0);   // the smallest of the series passes forces of 0
    const result_pilar_t *res = p.planta[d.planta].result;
    ASSERT_NE(res, nullptr);
    ASSERT_NO_FATAL_FAILURE(planta_acero::tramos_con_perfil(res, d.serie, 0));
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        ASSERT_NE(vdefObra.pilar[i].result, nullptr) << i;
        EXPECT_EQ(vdefObra.pilar[i].result->valor_resultado, 0.5) << i;
        if (i == d.pilar) continue;
        for (uint16_t t = 0; t < obtramo_num_tramos(&vdefObra.pilar[i]); t++)
            EXPECT_FALSE(obtramo_resultado(&vdefObra.pilar[i], t)->insuficiente) << i << " " << t;
    }
}

// With the allowable-stress code in the job's general data the same
// storey gets its verdict under that code: the design gives no "not
// available" box, the storey's spans are designed with the series'
// smallest profile (forces of 0 pass it) and none is insufficient; the
// saved job keeps the code.
TEST_F(TrabexPerfilCalculado, ConLaNormaDeTensionesAdmisiblesLaPlantaDeAceroTieneVeredicto)
{
    const int32_t ASD = 3;
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        EJEMPLO, X_P2, Y_FILA_1, "HEB", 3,
        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d, ASD))
        << "no HEB series in the current library, or no P2";
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];

    ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
    EXPECT_EQ(vdefObra.normaAceroLam, ASD);
    const pilar_t &p = vdefObra.pilar[d.pilar];
    const result_pilar_t *res = p.planta[d.planta].result;
    ASSERT_NE(res, nullptr);
    ASSERT_GT(res->numTramos, 0);
    ASSERT_NO_FATAL_FAILURE(planta_acero::tramos_con_perfil(res, d.serie, 0));
}

}  // namespace
