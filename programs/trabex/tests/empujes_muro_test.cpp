// The earth-pressure dialog of a wall reached from the floor menu's wall
// data dialog (row 5, dialog 2002, its item 76), driven through recorded
// sessions headless and on X11.  The example job's one wall (laid by the
// fixture's first session) has definitions 1 and 3 of four on its faces;
// in the session the definitions dialog deletes the first and is accepted,
// the wall dialog is accepted, the template's dialog cancelled.  The job
// read back has three definitions and its wall now names none and the
// second: the walls follow the deletion.  Cancelling the definitions
// dialog instead leaves the job as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empmu.h"
#include "empujter.h"
#include "murobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "sesion_muros.h"
#include "unidad_trabex.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

constexpr int16_t EMPUJE_MURO = 3, EMPUJE_LISTA = 1, LISTA_BORRA = 3;

struct Estado {
    bool leida = false;
    std::vector<std::string> nombres;
    uint32_t izq = 0, der = 0;
};

Estado estado(const obra_t &o)
{
    Estado r;
    r.leida = true;
    for (uint32_t i = 0; o.empujes_terreno != nullptr && i < arr_GetNumElementos(o.empujes_terreno); i++)
        r.nombres.push_back(((const empuje_terreno_t *)arr_GetPuntero(o.empujes_terreno, i))->nombre);
    if (o.muros != nullptr && arr_GetNumElementos(o.muros) > 0) empmu_indices(mur_muro(o.muros, 0)->empujes, &r.izq, &r.der);
    return r;
}

// Four definitions with their fill halfway up the wall, the wall on the
// first and the third; written as the program writes it.
Estado completa_obra()
{
    Estado r;
    if (pon_definiciones_muro({"UNO", "DOS", "TRES", "CUATRO"}, 0, 2))
        con_obra_ejemplo([&](const obra_t &o) { r = estado(o); });
    return r;
}

struct Caso {
    const char *nombre;
    bool acepta;   // the definitions dialog accepted after the deletion
    const char *ventanas;
};

class TrabexEmpujesMuro : public SesionMuros, public ::testing::WithParamInterface<Caso> {};

TEST_P(TrabexEmpujesMuro, BorrarUnaDefinicionRenumeraLosMurosDeLaObra)
{
    const Caso &c = GetParam();
    VENTANAS_DE_SESION(c.ventanas);
    ASSERT_NO_FATAL_FAILURE(pon_muro());
    const Estado antes = completa_obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.nombres, (std::vector<std::string>{"UNO", "DOS", "TRES", "CUATRO"}));
    ASSERT_EQ(antes.izq, 0u);
    ASSERT_EQ(antes.der, 2u);

    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(5, 1278).clic_item(MURO, MURO_EMPUJES);
    g.clic_item(EMPUJE_MURO, 1);                              // the definitions
    g.clic_item(EMPUJE_LISTA, LISTA_BORRA);                  // the first one goes
    if (c.acepta) g.clic_aceptar(EMPUJE_LISTA);
    else g.clic_cancelar(EMPUJE_LISTA);
    g.clic_aceptar(EMPUJE_MURO).clic_cancelar(MURO);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_en_planta_baja(g, c.ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    Estado despues;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { despues = estado(o); }));
    if (!c.acepta) {
        EXPECT_EQ(despues.nombres, antes.nombres);
        EXPECT_EQ(despues.izq, 0u);
        EXPECT_EQ(despues.der, 2u);
        return;
    }
    EXPECT_EQ(despues.nombres, (std::vector<std::string>{"DOS", "TRES", "CUATRO"}));
    EXPECT_EQ(despues.izq, EMPMU_NINGUNO);
    EXPECT_EQ(despues.der, 1u);
}

INSTANTIATE_TEST_SUITE_P(Rutas, TrabexEmpujesMuro,
                         ::testing::Values(Caso{"Acepta", true, "headless"}, Caso{"AceptaEnX11", true, "x11"},
                                           Caso{"Cancela", false, "headless"}),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

}  // namespace
