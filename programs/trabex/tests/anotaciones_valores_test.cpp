// TRABEX driven through recorded sessions on the example job's group 2:
// from the status line's annotation button a text annotation is placed
// with its text typed into the text box, and a dimension annotation with
// its value typed into the in-place value box (ended with Enter, the way a
// user ends it).  The group read back from the saved job holds both with
// what was typed; a value left as proposed keeps the measured length.
#include <gtest/gtest.h>

#include <string>

#include "fobra.h"
#include "prueba_trabex.h"
#include "sesion_anotaciones.h"
#include "unidad_trabex.h"

namespace {

using namespace anotaciones;

const int16_t CAJA = -1;   // the in-place box and the text box: dialogs without a resource
const uint32_t VK_INTRO = 0x0D;

class TrabexAnotacionesTecleadas : public UnidadTrabex {
protected:
    // The annotation dialog opened from the status line, kind and "new" chosen.
    static void nueva(GuionSesion &g, int tipo)
    {
        g.clic_item(DLG_ANOTACION, TIPO0 + tipo).clic_item(DLG_ANOTACION, OPERACION0 + 0).clic_aceptar(DLG_ANOTACION);
    }
    // The dialog left, the window closed, the exit and save questions answered.
    static void termina(GuionSesion &g)
    {
        g.clic_cancelar(DLG_ANOTACION);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    }
};

TEST_F(TrabexAnotacionesTecleadas, UnTextoYUnaCotaConSuValorSeGuardanConElGrupo)
{
    GuionSesion g = guion_en_planta();
    g.boton_estado(1).puntero_en_planta(0.5, 0.5);
    // a text: the point it points at (2, 2), the text typed (keys without shift), the underline from (3, 3)
    nueva(g, CSM_TEXTO_PUNTO);
    g.clic_en_planta(2.0, 2.0).teclas_item(CAJA, 2, "viga").clic_aceptar(CAJA).clic_en_planta(3.0, 3.0);
    anula_en(g, 6.0, 8.0);
    // a dimension (1, 1)-(4, 1), its line through (2.5, 1.5), the value 2.5 typed and Enter
    nueva(g, CSM_ACOTACION);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(2.5, 1.5);
    g.teclas_item(CAJA, 0, "2.5").tecla_item(CAJA, 0, VK_INTRO);
    anula_en(g, 6.0, 8.0);
    termina(g);
    ResultadoSesion r = ejecuta(unidad, g, "/G:2");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(csm_num_entidades(c), 2u) << r.ficheros[MENSAJES];
    const csm_entidad_t *e = csm_entidad(c, 0);
    ASSERT_EQ(e->tipo, CSM_TEXTO_PUNTO);
    const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
    EXPECT_NEAR(t->p1.x, 2.0, 0.05);
    EXPECT_NEAR(t->p1.y, 2.0, 0.05);
    EXPECT_NEAR(t->p2.x, 3.0, 0.05);
    EXPECT_NEAR(t->p2.y, 3.0, 0.05);
    ASSERT_NE(t->texto, nullptr);
    EXPECT_EQ(std::string(t->texto).substr(0, 4), "viga");
    e = csm_entidad(c, 1);
    ASSERT_EQ(e->tipo, CSM_ACOTACION);
    const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
    EXPECT_NEAR(a->p1.x, 1.0, 0.05);
    EXPECT_NEAR(a->p2.x, 4.0, 0.05);
    EXPECT_NEAR(a->desplazamiento, 0.5, 0.05);
    ASSERT_NE(a->valor, nullptr);
    EXPECT_DOUBLE_EQ(*a->valor, 2.5);
    EXPECT_EQ(a->decimales, 1);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

TEST_F(TrabexAnotacionesTecleadas, UnaCotaAceptadaConLoPropuestoMideSuLongitud)
{
    GuionSesion g = guion_en_planta();
    g.boton_estado(1).puntero_en_planta(0.5, 0.5);
    nueva(g, CSM_ACOTACION);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(2.5, 1.5);
    g.tecla_item(CAJA, 0, VK_INTRO);
    anula_en(g, 6.0, 8.0);
    termina(g);
    ResultadoSesion r = ejecuta(unidad, g, "/G:2");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(csm_num_entidades(c), 1u) << r.ficheros[MENSAJES];
    const csm_entidad_t *e = csm_entidad(c, 0);
    ASSERT_EQ(e->tipo, CSM_ACOTACION);
    EXPECT_EQ(((const csm_acotacion_t *)e->datos)->valor, nullptr);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

}  // namespace
