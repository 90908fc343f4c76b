// TRABEX's calculation row, option "reinforce the columns again", on the
// calculated example job: without its shear wall every column is designed
// from its worst-case sets and the job saved on leaving holds the designed
// columns, where before it held no results; with its wall the run designs
// the wall too, and the job is saved with results and real reinforcement
// of every side of the wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "armado2d.h"
#include "descpiez.h"
#include "geoobra.h"
#include "obra.h"
#include "obtramo.h"
#include "pantallas_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "ventanas_sesion.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexRearmado : public UnidadEjemplo {
protected:
    // Columns of the job on the drive with a result tree, and those whose
    // every span holds designed bars.
    struct Resultados {
        int con_resultado = 0, disenados = 0, pilares = 0;
        int lados = 0, lados_armados = 0;   // the sides of the shear walls, a floor each
    };
    Resultados resultados()
    {
        Resultados r;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        EXPECT_TRUE(obra_lee(&vdefObra, NULL));
        r.pilares = vdefObra.numPilares;
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            const pilar_t *p = &vdefObra.pilar[i];
            if (p->result == NULL) continue;
            r.con_resultado++;
            bool todos = true;
            for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
                const tramo_result_t *s = obtramo_resultado(p, t);
                if (s == NULL || s->insuficiente ||
                    (s->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR ? s->rc.barras.numBarras : s->rr.esq.numBarras) == 0)
                    todos = false;
            }
            if (todos) r.disenados++;
        }
        const geoObra_t *g = vdefObra.pantallas;
        for (uint16_t u = 0; g != NULL && u < g->numGeoUsadas; u++) {
            const result_pantalla_t *res = g->geoUsada[u].pantUsada.result;
            const pantalla_t *pt = (const pantalla_t *)g->geoTipo[g->geoUsada[u].geoTipo].pdatos;
            for (uint16_t p = 0; res != NULL && p < pt->numPlantas; p++)
                for (uint32_t l = 0; l < arr_GetNumElementos(res->planta[p]); l++) {
                    const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(res->planta[p], l);
                    r.lados++;
                    if (a->error == PANT_NO_ERROR && a->caraDer.indDiamV != USHRT_MAX && a->caraIzq.indDiamH != USHRT_MAX &&
                        a->errores_criterios != NULL)
                        r.lados_armados++;
                }
        }
        obra_libera(&vdefObra);
        return r;
    }
    // The session on the calculated example job, with or without its wall.
    void rearma(bool sin_pantallas, const char *ventanas = "headless")
    {
        if (sin_pantallas) {
            ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
        }
        ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        if (!sin_pantallas) {
            ASSERT_TRUE(prueba_dep_ejemplo(EJEMPLO));
        }
        const Resultados antes = resultados();
        ASSERT_GT(antes.pilares, 0);
        EXPECT_EQ(antes.con_resultado, 0);   // the calculation left no reinforcement
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // the calculation row: reinforce the columns again
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES}, ventanas);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        const Resultados despues = resultados();
        EXPECT_EQ(despues.disenados, antes.pilares);
        if (!sin_pantallas) {
            EXPECT_GT(despues.lados, 0);
            EXPECT_EQ(despues.lados_armados, despues.lados);
        }
    }
};

TEST_F(TrabexRearmado, SinPantallasSeDisenanTodosLosPilaresYSeGuardan) { rearma(true); }

TEST_F(TrabexRearmado, ConPantallaSeDisenanTambienSusLadosYSeGuardan) { rearma(false); }

TEST_F(TrabexRearmado, ConPantallaSeDisenanTambienSusLadosYSeGuardanEnX11)
{
    VENTANAS_DE_SESION("x11");
    rearma(false, "x11");
}

}  // namespace
