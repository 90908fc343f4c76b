// TRABEX's floors across a visit to the column-entry mode, on the example
// job: a beam entered on group 2, the group changed to group 1 and a beam
// entered there, neither saved by the user; into the column-entry mode, a
// column entered and moved, back to the floor mode; group 1 saved, group 2
// chosen and saved.  Both floors hold their beams (none lost, none read
// back as it was before the edit), the moved column stands at its new
// place in the job and in both floors' column records (outside the slabs,
// so no floor check stops a save), and nothing is said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "obra.h"
#include "planta.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "trozovig.h"
#include "unidad_trabex.h"
#include "viga.h"
#include "ventanas_sesion.h"

namespace {

class TrabexPlantasEntreModos : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The group dialog from the second menu: row fila of its list from the
    // top (group 3 first).
    static void cambia_de_grupo(GuionSesion &g, int fila)
    {
        const int16_t D = 4118;
        g.registro(en_menu(1)).menu(0, 31).clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME);
        for (int i = 0; i < fila; i++) g.tecla_item(D, 5, PLAT_VK_DOWN);
        g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D);
    }
    // A beam from (x, y0) to (x, y1); the beam row's dialog accepted first
    // on the row's first use.
    static void viga(GuionSesion &g, double x, double y0, double y1, bool primera)
    {
        if (primera) g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y0).clic_en_planta(x, y1);
    }
    // Whether group n holds a beam with a piece that runs along x = xv.
    static bool tiene_viga_en(uint16_t n, double xv)
    {
        planta_uni_t *pl = lee_grupo_ejemplo(n);
        EXPECT_NE(pl, nullptr) << n;
        bool hay = false;
        for (nodo_lista_t *k = pl != NULL ? l_primero(pl_vigas(pl)) : NULL; k != NULL; k = l_siguiente(k, pl_vigas(pl))) {
            const viga_t *v = (const viga_t *)l_dato(k);
            for (uint16_t t = 0; t < vi_num_trozos_viga(v); t++) {
                const trozo_viga_t *tr = vi_trozo_viga(t, v);
                if (std::fabs(trv_punto_origen(tr)->x - xv) < 1e-3 && std::fabs(trv_punto_extremo(tr)->x - xv) < 1e-3)
                    hay = true;
            }
        }
        suelta_grupo_ejemplo(pl);
        return hay;
    }
};

TEST_P(TrabexPlantasEntreModos, LasDosPlantasEditadasSiguenTrasMoverUnPilar)
{
    VENTANAS_DE_SESION(GetParam());
    uint16_t pilares = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { pilares = o.numPilares; }));
    const int en_planta[2] = {cuenta_grupo_ejemplo(1).pilares, cuenta_grupo_ejemplo(2).pilares};
    GuionSesion g;
    viga(g, 2.75, 5.0, 10.0, true);      // on group 2
    cambia_de_grupo(g, 2);        // group 1
    viga(g, 8.25, 5.0, 10.0, false);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109).clic_en_planta(-1.5, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_item(-1, 3).clic_en_planta(-1.5, 2.5).clic_en_planta(-1.5, 7.5);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(1)).menu(3, 34);
    cambia_de_grupo(g, 1);        // group 2
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
    EXPECT_TRUE(tiene_viga_en(2, 2.75));
    EXPECT_TRUE(tiene_viga_en(1, 8.25));
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        ASSERT_EQ(o.numPilares, pilares + 1);
        double x = 0, y = 0;
        cota_xy_punto(o.pilar[o.numPilares - 1].punto, &o.puntos->PunBase, &x, &y);
        EXPECT_NEAR(x, -1.5, 1e-4);
        EXPECT_NEAR(y, 7.5, 1e-4);
    }));
    // the column in both floors, at its new place
    for (uint16_t n : {1, 2}) {
        planta_uni_t *pl = lee_grupo_ejemplo(n);
        ASSERT_NE(pl, nullptr) << n;
        EXPECT_EQ((int)l_longitud(pl_pilares(pl)), en_planta[n - 1] + 1) << n;
        suelta_grupo_ejemplo(pl);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlantasEntreModos, ::testing::Values("headless", "x11"));

}  // namespace
