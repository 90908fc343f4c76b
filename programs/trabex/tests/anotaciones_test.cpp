// TRABEX driven through a recorded session on the example job's group 2:
// the status line's annotation button opens the annotation dialog; two
// lines are made with the new-line operation, one end of the first is
// moved, its thickness edited in its dialog and the second line erased
// after the erase question; the dialog is left and the program closed
// with its save questions answered.  The group file read back holds the
// first line, moved and edited, alone.
#include <gtest/gtest.h>

#include <string>

#include "fobra.h"
#include "prueba_trabex.h"
#include "sesion_anotaciones.h"
#include "unidad_trabex.h"

namespace {

using namespace anotaciones;

const int16_t DLG_LINEA = 551;   // a line's thickness: pop-up item 2

class TrabexAnotaciones : public UnidadTrabex {};

TEST_F(TrabexAnotaciones, LineasHechasMovidaEditadaYBorradaDesdeLaLineaDeEstadoSeGuardanConElGrupo)
{
    GuionSesion g = guion_en_planta();
    g.boton_estado(1).puntero_en_planta(0.5, 0.5);   // the first event of the entry opens the dialog
    // new lines: (1, 1)-(4, 1) and (1, 5)-(4, 5)
    g.clic_item(DLG_ANOTACION, TIPO0 + CSM_LINEA).clic_item(DLG_ANOTACION, OPERACION0 + 0).clic_aceptar(DLG_ANOTACION);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(1.0, 5.0).clic_en_planta(4.0, 5.0);
    anula_en(g, 4.0, 5.0);   // the operation ends: the dialog again
    // move: the first line's end grabbed and dropped at (4, 3)
    g.clic_item(DLG_ANOTACION, OPERACION0 + 1).clic_aceptar(DLG_ANOTACION);
    g.clic_en_planta(3.95, 1.0).clic_en_planta(4.0, 3.0);
    anula_en(g, 6.0, 8.0);
    // edit: the first line's thickness from its dialog
    g.clic_item(DLG_ANOTACION, OPERACION0 + 2).clic_aceptar(DLG_ANOTACION);
    g.clic_en_planta(2.5, 2.0).elige_popup(DLG_LINEA, 2, 3).clic_aceptar(DLG_LINEA);
    anula_en(g, 6.0, 8.0);
    // erase: the second line selected, the question answered with "erase"
    g.clic_item(DLG_ANOTACION, OPERACION0 + 4).clic_aceptar(DLG_ANOTACION);
    g.clic_en_planta(2.5, 5.0);
    anula_en(g, 6.0, 8.0);
    g.clic_aceptar(-1);
    g.clic_cancelar(DLG_ANOTACION);   // the menu ends
    // closed: the exit question and the question of the changed group
    // (the annotations changed it), both answered with their first button
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:2");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(csm_num_entidades(c), 1u) << r.ficheros[MENSAJES];
    if (csm_num_entidades(c) >= 1) {
        const csm_entidad_t *e = csm_entidad(c, 0);
        EXPECT_EQ(e->tipo, CSM_LINEA);
        const csm_linea_t *l = (const csm_linea_t *)e->datos;
        EXPECT_NEAR(l->p1.x, 1.0, 0.05);
        EXPECT_NEAR(l->p1.y, 1.0, 0.05);
        EXPECT_NEAR(l->p2.x, 4.0, 0.05);
        EXPECT_NEAR(l->p2.y, 3.0, 0.05);
        EXPECT_EQ(l->grosor, 3);
    }
    pl_borra(pl);
    obra_libera(&vdefObra);
}

}  // namespace
