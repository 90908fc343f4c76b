// Tests of the bar edit, label and extension sub-commands as the
// modification calls them: their slots, the end at the first event when
// the job's slab files are not open, the chooser asked back by the second
// button, the cancel, dialog 294 before the extension (cancelled: the
// chooser again), and a click where no bar lies changing nothing.
#include <gtest/gtest.h>

#include <functional>

#include "maledita.h"
#include "malexten.h"
#include "malpaq.h"
#include "prueba_modificacion.h"

namespace {

class Edicion : public PruebaModificacion {
protected:
    void SetUp() override
    {
        PruebaModificacion::SetUp();
        res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
        mal_inicia_subcomandos();
        mal_crea_opciones_vista();
    }
    void TearDown() override
    {
        mal_reinicia_seleccion();
        res_ReiniciaModulo();
        PruebaModificacion::TearDown();
    }
};

// Every handler of slots 2 to 7 ends at its first event when the
// slab files could not be opened, asks for the chooser with the second
// button when nothing is held, and ends on a cancel.
TEST_F(Edicion, FinalesDeCadaSubcomando)
{
    for (int n : {2, 3, 4, 5, 6, 7}) EXPECT_TRUE(mal_hay_subcomando(n)) << n;
    struct caso_t {
        const char *nombre;
        std::function<int(char, int)> f;
    } casos[] = {
        {"rotulo", [&](char t, int e) { return mal_op_texto_agrupacion(t, e, pl_); }},
        {"paquete", [&](char t, int e) { return mal_modifica_agrupacion(t, e, pl_); }},
        {"mover", [&](char t, int e) { return mal_op_editar_barra(t, e, pl_, 0); }},
        {"anadir", [&](char t, int e) { return mal_op_editar_barra(t, e, pl_, 1); }},
        {"borrar", [&](char t, int e) { return mal_op_editar_barra(t, e, pl_, 2); }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        mal_ficheros_losas = 0;
        ope_nueva_operacion = 1;
        EXPECT_EQ(c.f('1', 1), -1);
        EXPECT_EQ(ope_nueva_operacion, 1);   // reset for the next chooser
        mal_ficheros_losas = 1;
        EXPECT_EQ(c.f('0', 1), 1);
        EXPECT_EQ(ope_nueva_operacion, 0);
        EXPECT_EQ(c.f('2', 1), 0);
        EXPECT_EQ(c.f('0', -1), -1);
    }
}

// A click on the floor where no bar can be picked (the slab taken without
// its contour, so no slab lies under the point) writes nothing and the
// sub-command goes on.
TEST_F(Edicion, PulsacionSinBarra)
{
    losa_con_malla();
    pa_asigna_recs(NULL, 0, pa_, CIERTO);
    mal_ficheros_losas = 1;
    for (int modo : {0, 1, 2}) {
        ope_nueva_operacion = 1;
        prueba_mal_punto = {2, 2};
        EXPECT_EQ(mal_op_editar_barra('1', 1, pl_, modo), 1);
        EXPECT_EQ(vdefCambiosArmLos, 0);
        EXPECT_FALSE(fal_fichero_abierto());
        EXPECT_EQ(mal_op_editar_barra('0', -1, pl_, modo), -1);
    }
}

// The extension asks for its option first: cancelled, the chooser comes
// back; accepted, it waits for a bundle.
TEST_F(Edicion, ExtensionPideSuOpcion)
{
    mal_ficheros_losas = 1;
    for (bool acepta : {false, true}) {
        SCOPED_TRACE(acepta);
        ope_nueva_operacion = 1;
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([acepta] { GuionPrueba::clic_id(acepta ? 3 : 4); });
        EXPECT_EQ(mal_extiende_agrupacion('0', 1, pl_), acepta ? 1 : 0);
        guion.quita();
        if (acepta) {
            EXPECT_EQ(mal_extiende_agrupacion('2', 1, pl_), 0);
        }
    }
    mal_ficheros_losas = 0;
    ope_nueva_operacion = 1;
    EXPECT_EQ(mal_extiende_agrupacion('1', 1, pl_), -1);
}

}  // namespace
