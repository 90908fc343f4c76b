// The new building's text annotation with its leader, entered on the
// ground group's floor of a job made from nothing: the status line's
// annotation button, the text kind, the point the leader points at
// clicked, the text box clicked and the text typed into it and accepted,
// the start of the underline clicked; the group saved and the program
// ended.  The group's file read back holds the text, the point and the
// underline's start.
// Headless and on X11.
#include <gtest/gtest.h>

#include <string>

#include "anotac.h"
#include "sesion_obra_nueva.h"

namespace {

class TrabexAnotacionNueva : public TrabexEdificioNuevo {};

TEST_P(TrabexAnotacionNueva, TextoConSuGuiaSeGuardaConElGrupo)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = obra_desde_nada();
    inserta_grupo(g, false, 2, "3.2");
    inserta_grupo(g, true, 1, "3");
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 5.0}, {6.0, 5.0}}) g.clic_en_planta(cx, cy);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    for (auto [a, b] : {std::pair{punto_t{0, 0}, punto_t{6, 0}}, {{6, 0}, {6, 5}}, {{6, 5}, {0, 5}}, {{0, 5}, {0, 0}}})
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
    const int16_t A = 189;     // its operations from item 2, its kinds from item 24
    const int16_t CAJA = -1;   // the text box: a dialog without a resource
    g.boton_estado(1).puntero_en_planta(0.5, 7.5);
    g.clic_item(A, 24 + CSM_TEXTO_PUNTO).clic_item(A, 2).clic_aceptar(A);
    // the text box: clicked, as a person does before typing (its field
    // holds the text padded with blanks), the text typed, accepted
    g.clic_en_planta(2.0, 2.0).clic_item(CAJA, 2).teclas_item(CAJA, 2, "pilar").clic_aceptar(CAJA);
    g.clic_en_planta(3.0, 3.5);
    g.puntero_en_planta(4.0, 8.0).clic(150, 16 + 270, '2');
    g.clic_cancelar(A);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // the default beams are shallower than the default floor: said, nothing else
    EXPECT_EQ(r.ficheros[MENSAJES], "MENSAJE:\r\nLas vigas 1, 2, 3, 4 tienen un canto inferior al del forjado\r\n");

    planta_uni_t *pl = lee_grupo_nueva(1);
    ASSERT_NE(pl, nullptr);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(csm_num_entidades(c), 1u);
    const csm_entidad_t *e = csm_entidad(c, 0);
    ASSERT_EQ(e->tipo, CSM_TEXTO_PUNTO);
    const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
    EXPECT_NEAR(t->p1.x, 2.0, 0.05);
    EXPECT_NEAR(t->p1.y, 2.0, 0.05);
    EXPECT_NEAR(t->p2.x, 3.0, 0.05);
    EXPECT_NEAR(t->p2.y, 3.5, 0.05);
    ASSERT_NE(t->texto, nullptr);
    EXPECT_STREQ(t->texto, "pilar");
    pl_borra(pl);
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAnotacionNueva, ::testing::Values("headless", "x11"));

}  // namespace
