// TRABEX's column row on the example job, the shear walls: the new shear
// wall placed through the placed-wall dialog (and of a type drawn in the
// type editor it opens), the group range
// of the wall dragged on the elevation of dialog 4169, and a job of several
// walls on one floor carried from the floor mode to the column-entry mode
// and back.  Each session is checked on the job read back from the drive
// and on the messages the run logged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dobr.h"
#include "fobra.h"
#include "geoobra.h"
#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "prueba_sesion.h"
#include "sdpilar.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

struct Pantalla {
    std::string ref;
    char arranque = 0;
    int gpi = -1, gpf = -1;
};

class TrabexPantallasColumnas : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    std::vector<Pantalla> pantallas()
    {
        std::vector<Pantalla> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; o.pantallas != NULL && i < o.pantallas->numGeoUsadas; i++) {
                const geoUsada_t &u = o.pantallas->geoUsada[i];
                const pantalla_t *p = geo_pantalla(&o.pantallas->geoTipo[u.geoTipo]);
                v.push_back({u.pantUsada.ref != NULL ? u.pantUsada.ref : "", u.pantUsada.cimentacion_o_apeo, p->gpi,
                             p->gpf});
            }
        });
        return v;
    }
    // The column row's option k (1 on) chosen in the mode on group 2.
    static void entra(GuionSesion &g, int opcion)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, opcion - 1);
    }
    static void sale(GuionSesion &g, bool guarda_grupo)
    {
        g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        if (guarda_grupo) g.clic_aceptar(-1);
    }
    static void segundo_boton(GuionSesion &g) { g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2'); }
};

// The new shear wall (2), headless and on X11: the placed-wall dialog on
// the wall template, its reference typed and accepted; a click on the
// plan places the wall there, the second button brings the dialog again,
// whose cancel ends the operation.  The job read back has the new wall
// of the example's type at the click with that reference, and the old
// wall as it was.  The dialog cancelled at once places nothing.
class TrabexPantallaNueva : public TrabexPantallasColumnas, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexPantallaNueva, SeColocaYSeLeeDeLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pantalla> antes = pantallas();
    ASSERT_EQ(antes.size(), 1u);
    GuionSesion g;
    entra(g, 2);
    g.teclas_item(4111, 7, "qz");   // the reference, the item with the focus
    g.clic_aceptar(4111);
    g.clic_en_planta(5.0, 6.0);   // the wall
    segundo_boton(g);
    g.clic_cancelar(4111);   // the dialog again
    sale(g, true);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Pantalla> despues = pantallas();
    ASSERT_EQ(despues.size(), 2u);
    EXPECT_EQ(despues[0].ref, antes[0].ref);
    EXPECT_EQ(despues[1].gpi, antes[0].gpi);
    EXPECT_EQ(despues[1].gpf, antes[0].gpf);
    EXPECT_NE(despues[1].ref, despues[0].ref);
    con_obra_ejemplo([&](obra_t &o) {
        ASSERT_EQ(o.pantallas->numGeoUsadas, 2);
        const pantUsada_t &u = o.pantallas->geoUsada[1].pantUsada;
        EXPECT_STREQ(u.ref, "qz");   // the keys typed without Shift
        EXPECT_EQ(u.cimentacion_o_apeo, 'C');
        EXPECT_EQ(o.pantallas->geoUsada[1].geoTipo, o.pantallas->geoUsada[0].geoTipo);
        double x = 0, y = 0;
        cota_xy_punto(u.punto, &o.puntos->PunBase, &x, &y);
        EXPECT_NEAR(x, 5.0, 0.3);
        EXPECT_NEAR(y, 6.0, 0.3);
    });
}

TEST_P(TrabexPantallaNueva, CanceladaNoColocaNada)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pantalla> antes = pantallas();
    GuionSesion g;
    entra(g, 2);
    g.clic_cancelar(4111);
    g.clic_en_planta(5.0, 6.0);   // the list again
    sale(g, false);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<Pantalla> despues = pantallas();
    ASSERT_EQ(despues.size(), 1u);
    EXPECT_EQ(despues[0].ref, antes[0].ref);
    EXPECT_EQ(despues[0].arranque, antes[0].arranque);
}

// A new shear-wall type drawn from the placed-wall dialog: its type editor
// (item 17) makes a new type (13), named, with one segment drawn by two
// presses in the plan view (its thickness dialog accepted); back in the
// dialog the new type is chosen and the wall placed.  The job read back
// has the two types and the new wall on the new one, whose one segment
// carries 100 mm a side.
TEST_P(TrabexPantallaNueva, UnTipoNuevoDibujadoYUnaPantallaDeEse)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pantalla> antes = pantallas();
    ASSERT_EQ(antes.size(), 1u);
    GuionSesion g;
    entra(g, 2);
    g.clic_item(4111, 17);
    g.clic_item(10001, 13);                    // a new type
    g.teclas_item(10001, 15, "tn");
    g.clic_item(10001, 3);                     // the segment tool
    g.puntero_en_item(10001, 2, 30, 50, 100, 100).pulsa_aqui();
    g.puntero_en_item(10001, 2, 70, 50, 100, 100).pulsa_aqui();
    g.clic_aceptar(304);                       // its thicknesses as they come
    g.clic_aceptar(10001);
    g.elige_popup(4111, 4, 1);                 // the new type
    g.clic_aceptar(4111);
    g.clic_en_planta(5.0, 6.0);
    segundo_boton(g);
    g.clic_cancelar(4111);
    sale(g, true);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    con_obra_ejemplo([&](obra_t &o) {
        ASSERT_EQ(o.pantallas->numGeoTipo, 2);
        ASSERT_EQ(o.pantallas->numGeoUsadas, 2);
        const geo_t &t = o.pantallas->geoTipo[1];
        EXPECT_STREQ(geo_pantalla(&t)->nombre, "tn");
        ASSERT_EQ(t.SegBase.numero, 1);
        EXPECT_EQ(t.PunBase.numero, 2);
        const anchos_t *a = (const anchos_t *)t.SegBase.lista[0].datos;
        ASSERT_NE(a, nullptr);
        ASSERT_GT(a->numPlantas, 0);
        EXPECT_EQ(a->anchoIzq[0], 100);
        EXPECT_EQ(a->anchoDer[0], 100);
        EXPECT_EQ(o.pantallas->geoUsada[1].geoTipo, 1);
        EXPECT_EQ(o.pantallas->geoUsada[0].geoTipo, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPantallaNueva, ::testing::Values("headless", "x11"));

// The group range of the shear wall (12) with the last end unmarked: the
// first end's mark pressed at the foundation on the elevation (item 3),
// dragged to the top floor of the lowest group of one floor and dropped
// there by a second press; assigned to the wall, which then starts on that
// group, on a transfer.  Headless and on X11.
class TrabexArrastreGrupos : public TrabexPantallasColumnas, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexArrastreGrupos, ElGrupoInicialArrastradoEnElAlzado)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pantalla> antes = pantallas();
    ASSERT_EQ(antes.size(), 1u);
    ASSERT_EQ(antes[0].gpi, 0);
    // The elevation's rows of the foundation and of that group's floor, in
    // a window of 1000 rows: the heights fill the item's height with a
    // margin of a twentieth of the total above and below.
    uint16_t primero = 0;
    int fila_cimentacion = 0, fila_grupo = 0;
    con_obra_ejemplo([&](obra_t &o) {
        uint16_t plantas = 0;
        for (uint16_t k = 1; k < o.numGrupos && primero == 0; k++) {
            plantas = (uint16_t)(plantas + obra_numplantas_grupo(&o, k));
            if (obra_numplantas_grupo(&o, k) == 1) primero = k;
        }
        const double total = dobr_altura_total(&o);
        auto fila = [&](double h) { return (int)std::lround(1000.0 * (1.0 - (h + 0.05 * total) / (1.1 * total))); };
        fila_cimentacion = fila(0.0);
        fila_grupo = fila(dobr_cota_acumulada(&o, plantas));
    });
    ASSERT_GT(primero, 0);
    ASSERT_LT(primero, antes[0].gpf);
    GuionSesion g;
    entra(g, 12);
    g.clic_item(4169, 5);   // the last end unmarked
    g.puntero_en_item(4169, 3, 50, fila_cimentacion, 100, 1000).pulsa_aqui();
    g.puntero_en_item(4169, 3, 50, (fila_cimentacion + fila_grupo) / 2, 100, 1000);
    g.puntero_en_item(4169, 3, 50, fila_grupo, 100, 1000).pulsa_aqui();
    g.clic_aceptar(4169);
    g.clic_en_planta(9.0, 15.0);   // the wall
    segundo_boton(g);
    g.puntero_en_planta(5.5, 6.5).clic_cancelar(4169);   // the dialog at the next event
    sale(g, true);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Pantalla> despues = pantallas();
    ASSERT_EQ(despues.size(), 1u);
    EXPECT_EQ(despues[0].gpi, primero);
    EXPECT_EQ(despues[0].gpf, antes[0].gpf);
    EXPECT_EQ(despues[0].arranque, 'A');
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexArrastreGrupos, ::testing::Values("headless", "x11"));

// The example job given a second shear wall of the same geometry (at a
// point of its own).  The floor mode generates the new wall's beam and
// saves the floor on the way to the column-entry mode; back from it the
// floor is read with two shear-wall beams, each matched with the beam its
// wall gives (the second was once compared through the null left by the
// first, and the program ended there), so the floor reads unchanged and
// the second trip asks nothing.
TEST_F(TrabexPantallasColumnas, DosPantallasEnUnaPlantaVanYVuelvenDelModo)
{
    std::string segunda;
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_EQ(vdefObra.pantallas->numGeoUsadas, 1u);
        geoUsada_t u;
        obra_pantusada_defecto(&vdefObra, &u);
        u.geoTipo = vdefObra.pantallas->geoUsada[0].geoTipo;
        segunda = u.pantUsada.ref;
        obra_inserta_pantusada(&vdefObra, &u, sdpilar_punto_xy(&vdefObra, 9.0, 25.0));
        obra_libera_geousada(&vdefObra, &u);
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    }
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312).clic_aceptar(-1);   // the floor, with the new wall's beams, saved
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(0)).menu(3, 312);   // read back unchanged: nothing asked
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Pantalla> despues = pantallas();
    ASSERT_EQ(despues.size(), 2u);
    EXPECT_EQ(despues[1].ref, segunda);
}

}  // namespace
