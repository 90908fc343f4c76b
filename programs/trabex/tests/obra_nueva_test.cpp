// TRABEX started with no job and a new building entered from nothing by a
// recorded session: the floor mode's job choice makes a new job, whose
// general data (dialog 4113) name it and give its titles, the combination
// groups of its hypotheses chosen on acceptance from the installed
// library; in the column-entry mode the floors-and-groups row inserts a
// group of two floors (dialog 4103, its loads typed), a group of one floor
// above it (the position picker 4100, then 4103) and one more floor as a
// group of its own (4100, then 4102), the column row places
// columns by clicks on the plan; the mode left saves the job and the
// program ends.  The job file read back with the program's reader holds the
// name, titles, groups, floors and heights, the columns and the chosen
// groups.  Headless and on X11.  A second session gives the new job its
// wind, seismic action and an additional load case from the general data
// and checks the job read back before a calculation; a third stops while
// the data dialog of a new group is open.  Then the new job taken further:
// a column turned and one moved, and the floor mode's calculation row
// handing the job over on bare floors and on floors with beams and a
// slab; a floor edited and kept through a round trip to the column-entry
// mode; the floor elements (beams, slab, loads, section and dimension
// lines, an annotation) saved and the job opened again by a new start;
// a new job's name refused with the old job left as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sesion_obra_nueva.h"
#include "uni.h"

namespace {

TEST_P(TrabexEdificioNuevo, EdificioDesdeNada)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = obra_desde_nada();
    inserta_grupo(g, false, 2, "3.2");
    inserta_grupo(g, true, 1, "2.8");
    // one floor more on top as a group of its own (the first mode, marked
    // as the question opens): its height typed, its loads those of the group below
    g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 0);
    g.clic_aceptar(DLGINSPL_DIALOGO).clic_aceptar(-1);
    edita_altura(g, DLGDATPL_DIALOGO_SUELTAS, "3", 62);
    g.clic_aceptar(DLGDATPL_DIALOGO_SUELTAS).clic_aceptar(-1);
    // columns: the defaults accepted, two clicks, the second button ends
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(0.0, 0.0).clic_en_planta(6.0, 0.0);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const Obra o = lee_nueva();
    ASSERT_TRUE(o.leida) << r.ficheros[MENSAJES];
    EXPECT_EQ(o.titulo1, "NUEVA");
    EXPECT_EQ(o.titulo2, "edificio de prueba");
    EXPECT_EQ(o.plantas_grupo, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(o.alturas, (std::vector<double>{3.2, 3.2, 2.8, 3.0}));
    ASSERT_EQ(o.pilares.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        EXPECT_NEAR(o.pilares[i].first, 6.0 * (double)i, 1e-6) << i;
        EXPECT_NEAR(o.pilares[i].second, 0.0, 1e-6) << i;
    }
    // the first group's loads as typed, the second took them from the group below
    ASSERT_EQ(o.sobrecargas.size(), 3u);
    EXPECT_GT(o.sobrecargas[0], 0.0);
    EXPECT_GT(o.cargas[0], 0.0);
    EXPECT_LT(o.cargas[0], o.sobrecargas[0]);
    EXPECT_DOUBLE_EQ(o.sobrecargas[1], o.sobrecargas[0]);
    EXPECT_DOUBLE_EQ(o.cargas[1], o.cargas[0]);
    EXPECT_DOUBLE_EQ(o.sobrecargas[2], o.sobrecargas[0]);
    EXPECT_DOUBLE_EQ(o.cargas[2], o.cargas[0]);
    // every combination group the job chooses, from the installed library
    EXPECT_NE(o.hormigon, 0);
    EXPECT_NE(o.aceroCon, 0);
    EXPECT_NE(o.aceroLam, 0);
    EXPECT_NE(o.desplazam, 0);
    EXPECT_NE(o.cimentacion, 0);
}

// The new job's actions from its general data: the wind by the NTE code
// (its band widths typed), the seismic action by NCSE-94 (its data
// accepted as they open) and one additional load case; then a group of two
// floors, one of one floor and two columns.  The job read back holds the
// codes and the cases, and passes the checks the job runs before a
// calculation (the columns, loads, materials, wind widths, seismic data and
// combination groups).
TEST_P(TrabexEdificioNuevo, AccionesDeLaObraYComprobacionesAntesDeCalcular)
{
    VENTANAS_DE_SESION(GetParam());
    const int16_t D = DGDATGEN_DIALOGO;
    GuionSesion g;
    g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
    g.teclas_item(D, 5, "nueva").teclas_item(D, 7, "edificio de prueba");
    // the wind code and its data: the band widths exposed in X and Y typed
    g.clic_item(D, 25).elige_popup(D, 48, VNT_NTE);
    g.clic_item(0, 20).teclas_item(0, 20, "15").clic_item(0, 23).teclas_item(0, 23, "10").clic_aceptar(0);
    g.clic_item(D, 26).elige_popup(D, 49, 6).clic_aceptar(5);         // NCSE-94 and its data
    // one load case more, besides the new job's own: one that uses the live-load hypothesis
    // (a case of a hypothesis of its own would leave the library without groups for it)
    g.clic_item(D, 52).clic_item(3000, 19).elige_popup(3000, 2, 1).clic_aceptar(3000);
    g.clic_aceptar(D);
    inserta_grupo(g, false, 2, "3.2");
    inserta_grupo(g, true, 1, "2.8");   // columns start and end in groups of one floor
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(0.0, 0.0).clic_en_planta(6.0, 0.0);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &mensajes = r.ficheros[MENSAJES];
    const Obra o = lee_nueva(true);
    ASSERT_TRUE(o.leida) << mensajes;
    EXPECT_EQ(o.viento, VNT_NTE);
    EXPECT_TRUE(o.viento_x && o.viento_y);
    EXPECT_EQ(o.sismo, SIS_NCSE94);
    EXPECT_EQ(o.casos, (std::vector<int>{-1, -2}));
    EXPECT_EQ(o.plantas_grupo, (std::vector<int>{2, 1}));
    EXPECT_EQ(o.pilares.size(), 2u);
    EXPECT_EQ(o.comprobacion, 0) << mensajes;
}

// The sessions that only the headless screen runs: the hang code and the
// byte-for-byte checks do not depend on the windows.
class TrabexEdificioNuevoSinVentanas : public TrabexEdificioNuevo {};

// The session stops while the data dialog of a new group is open: with no
// more input the program ends (the hang code) and the dialog's copies of
// the group's seismic record are freed on that end (a leak would end it
// with the leak checker's code).
TEST_P(TrabexEdificioNuevoSinVentanas, LaSesionTerminaConElDialogoDeUnGrupoAbierto)
{
    GuionSesion g = obra_desde_nada();
    g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 0);
    g.clic_item(-1, 3).clic_aceptar(-1);   // one new group: dialog 4103
    EntornoPrueba fugas("LSAN_OPTIONS", "exitcode=23");
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, PLAT_SALIDA_BLOQUEO) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_FALSE(lee_nueva().leida);   // nothing of the job written
}

// The calculation row of the floor mode on the new job: two groups (two
// floors, then one), four columns on a 6 x 5 m grid, one turned a right
// angle with the angle tool and one entered half a metre off and moved to
// its corner.  Back in the floor mode, the calculation row's first option
// (TRABEX started as the suite starts it) runs the job's checks, the
// columns' checks and, on the next event, the panels' check of every
// group, and hands the job to the calculation driver.  On bare floors
// nothing is said of the missing beams and slabs (no check asks for them)
// and the job goes over as it is; with the four edge beams and a solid
// slab of 0.20 entered on each group's floor in the floor mode, it goes
// over the same way, each group's file holding them.  Either way the job
// read back holds the columns where they were put and passes the checks
// before a calculation.
TEST_P(TrabexEdificioNuevo, LaFilaDeCalculoEntregaLaObraNueva)
{
    VENTANAS_DE_SESION(GetParam());
    for (const bool con_forjados : {false, true}) {
        SCOPED_TRACE(con_forjados);
        std::filesystem::remove_all(unidad.en("SESIONES/DATOS"));
        std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
        std::filesystem::remove(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG));
        GuionSesion g = obra_desde_nada();
        inserta_grupo(g, false, 2, "3.2");
        inserta_grupo(g, true, 1, "3");
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (auto [cx, cy] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 5.0}, {6.5, 5.0}}) g.clic_en_planta(cx, cy);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109);
        // the angle tool: 90 typed, the column at (0, 5) picked
        g.clic_item(-1, 10).tecla_item(-1, 2, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(-1, 2, PLAT_VK_BACK);
        g.teclas_item(-1, 2, "90").clic_aceptar(-1).clic_en_planta(0.0, 5.0);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(-1).clic_aceptar(-1);
        // the move tool: the column at (6.5, 5) to (6, 5)
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 3).clic_en_planta(6.5, 5.0).clic_en_planta(6.0, 5.0);
        g.registro(en_menu(0)).menu(30, 745);
        if (con_forjados) {
            for (int k = 0; k < 2; k++) {
                // the beams' section accepted once; the four edge beams column to column
                if (k == 0) g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
                for (auto [a, b] : {std::pair{punto_t{0, 0}, punto_t{6, 0}}, {{6, 0}, {6, 5}}, {{6, 5}, {0, 5}}, {{0, 5}, {0, 0}}})
                    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
                // the panel row: a solid slab 20 cm deep, laid parallel to the lower beam
                const int16_t P = 4000;
                g.registro(en_menu(0)).menu(23, 17).clic_item(P, 5).clic_item(P, 35).tecla_item(P, 35, PLAT_VK_END);
                for (int i = 0; i < 6; i++) g.tecla_item(P, 35, PLAT_VK_BACK);
                g.teclas_item(P, 35, "20").clic_aceptar(P);
                g.clic_en_planta(3.0, 2.5).clic_en_planta(3.0, 0.2);
                anula_en(g, 3.0, 2.5);
                g.registro(en_menu(1)).menu(3, 34);
                if (k == 0) cambia_de_grupo(g, 0);   // the top group
            }
        }
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0).clic_punto(1.5, 1.25);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        const std::string &mensajes = r.ficheros[MENSAJES];
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes;
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(mensajes.find("no pasa la comprobaci"), std::string::npos) << mensajes;
        EXPECT_EQ(mensajes, "");
        const std::filesystem::path cfg = prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG);
        ASSERT_TRUE(std::filesystem::exists(cfg)) << mensajes;
        EXPECT_EQ(UnidadPrueba::lee(cfg), std::string("\\usr\\velk\\win32\\trabex.exe\r\n4\t\r\n\\usr\\velk\\win32\\drumel.exe\r\n"
                                                      "/U\r\n/G:") + (con_forjados ? "2" : "1") + "\r\n/N\r\n");
        const Obra o = lee_nueva(true);
        ASSERT_TRUE(o.leida) << mensajes;
        EXPECT_EQ(o.plantas_grupo, (std::vector<int>{2, 1}));
        ASSERT_EQ(o.pilares.size(), 4u);
        const std::pair<double, double> sitios[] = {{0, 0}, {6, 0}, {0, 5}, {6, 5}};
        for (size_t i = 0; i < 4; i++) {
            EXPECT_NEAR(o.pilares[i].first, sitios[i].first, 1e-6) << i;
            EXPECT_NEAR(o.pilares[i].second, sitios[i].second, 1e-6) << i;
            EXPECT_NEAR(o.giros[i], i == 2 ? M_PI / 2 : 0.0, 1e-9) << i;
        }
        EXPECT_EQ(o.comprobacion, 0) << mensajes;
        if (!con_forjados) continue;
        for (uint16_t n = 1; n <= 2; n++) {
            SCOPED_TRACE(n);
            planta_uni_t *pl = lee_grupo_nueva(n);
            ASSERT_NE(pl, nullptr);
            EXPECT_EQ(l_longitud(pl_vigas(pl)), 4);
            ASSERT_EQ(l_longitud(pl_panyos(pl)), 1);
            EXPECT_EQ(pa_tipo_panyo((const panyo_t *)l_dato(l_primero(pl_panyos(pl)))), PANYO_LOSA);
            pl_borra(pl);
            obra_libera(&vdefObra);
        }
    }
}

// A floor edited in the floor mode and not saved, then the column-entry
// mode entered and left: the floor held in memory keeps its edit and takes
// the mode's new column.  The session: the new job's two groups and four
// columns, a fifth click on the column at (6, 0) (the point holds a column
// already: nothing is added and the column stays where it is); in the
// floor mode the four edge beams of group 1; into the column-entry mode, a
// column at (3, 2.5), out of it; the group saved.  Group 1's file holds
// the four beams and the five columns, the job the five columns.
TEST_P(TrabexEdificioNuevo, LaPlantaEditadaSigueTrasElModoDePilares)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = obra_desde_nada();
    inserta_grupo(g, false, 2, "3.2");
    inserta_grupo(g, true, 1, "3");
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 5.0}, {6.0, 5.0}, {6.05, 0.05}}) g.clic_en_planta(cx, cy);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    for (auto [a, b] : {std::pair{punto_t{0, 0}, punto_t{6, 0}}, {{6, 0}, {6, 5}}, {{6, 5}, {0, 5}}, {{0, 5}, {0, 0}}})
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109).clic_en_planta(3.0, 2.5);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const Obra o = lee_nueva();
    ASSERT_TRUE(o.leida) << r.ficheros[MENSAJES];
    const std::vector<std::pair<double, double>> sitios = {{0, 0}, {6, 0}, {0, 5}, {6, 5}, {3, 2.5}};
    ASSERT_EQ(o.pilares.size(), sitios.size());
    for (size_t i = 0; i < sitios.size(); i++) {
        EXPECT_NEAR(o.pilares[i].first, sitios[i].first, 1e-6) << i;
        EXPECT_NEAR(o.pilares[i].second, sitios[i].second, 1e-6) << i;
    }
    planta_uni_t *pl = lee_grupo_nueva(1);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(pl)), 4);
    EXPECT_EQ(l_longitud(pl_pilares(pl)), 5);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

// The floor-mode elements of the new job's ground group, entered on its
// floor and saved: the four edge beams and the solid slab; a line load of
// 0.6 along y = 1 and a surface load of 0.25 over the slab, both of the
// first load set; a section line across the slab along y = 2.5 and a
// dimension line along y = 4 from the sections row; a line annotation
// from (1, 4.5) to (4, 4.5) from the status line's annotation button.  The
// program ended and started again on the new job (its last job), every
// group chosen in turn and the program closed: nothing said, nothing
// reported, and group 1's file read back holds each element.
TEST_P(TrabexEdificioNuevo, LosElementosDeLaPlantaNuevaSeGuardanYVuelven)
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
    const int16_t P = 4000;
    g.registro(en_menu(0)).menu(23, 17).clic_item(P, 5).clic_item(P, 35).tecla_item(P, 35, PLAT_VK_END);
    for (int i = 0; i < 6; i++) g.tecla_item(P, 35, PLAT_VK_BACK);
    g.teclas_item(P, 35, "20").clic_aceptar(P);
    g.clic_en_planta(3.0, 2.5).clic_en_planta(3.0, 0.2);
    anula_en(g, 3.0, 2.5);
    // the loads
    g.registro(en_menu(0)).menu(30, 25);
    valores_de_carga(g, 1, "0.6", "1");
    g.clic_en_planta(1.0, 1.0).clic_en_planta(5.0, 1.0);
    anula_en(g, 8.0, 2.0);
    valores_de_carga(g, 2, "0.25", "1");
    for (auto [cx, cy] : {std::pair{0.5, 0.5}, {5.5, 0.5}, {5.5, 4.5}, {0.5, 4.5}}) g.clic_en_planta(cx, cy);
    anula_en(g, 0.5, 4.5);
    anula_en(g, 8.0, 2.0);
    g.clic_item(2004, 6);
    // the section and the dimension line
    g.registro(en_menu(1)).menu(25, 517).clic_item(286, 5).clic_item(286, 7).clic_item(286, 0);
    g.clic_en_planta(-0.8, 2.5).clic_en_planta(6.8, 2.5);
    anula_en(g, 3.0, 8.0);
    g.puntero_en_planta(3.0, 8.5).clic_item(286, 1);
    g.clic_en_planta(-0.8, 4.0).clic_en_planta(6.8, 4.0);
    anula_en(g, 3.0, 8.0);
    g.puntero_en_planta(3.0, 8.5).clic_cancelar(286);
    // the annotation
    const int16_t A = 189;   // its operations from item 2, its kinds from item 24
    g.boton_estado(1).puntero_en_planta(0.5, 7.5);
    g.clic_item(A, 24 + CSM_LINEA).clic_item(A, 2).clic_aceptar(A);
    g.clic_en_planta(1.0, 4.5).clic_en_planta(4.0, 4.5);
    g.puntero_en_planta(4.0, 8.0).clic(150, 16 + 270, '2');
    g.clic_cancelar(A);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES], "");

    GuionSesion otra;
    for (int fila : {0, 1, 2}) cambia_de_grupo(otra, fila);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = corre(otra, GetParam(), true);
    EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[ERRORES], "");
    EXPECT_EQ(s.ficheros[MENSAJES], "");

    planta_uni_t *pl = lee_grupo_nueva(1);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(pl)), 4);
    ASSERT_EQ(l_longitud(pl_panyos(pl)), 1);
    EXPECT_EQ(pa_tipo_panyo((const panyo_t *)l_cabeza(pl_panyos(pl))), PANYO_LOSA);
    ASSERT_EQ(l_longitud(pl->cargasl), 1);
    const carga_lineal_t *cl = (const carga_lineal_t *)l_cabeza(pl->cargasl);
    EXPECT_NEAR(cl->valor, 0.6, 1e-9);
    EXPECT_EQ(cl->hipotesis, 1);
    EXPECT_NEAR(cl->origen->y, 1.0, 1e-6);
    ASSERT_EQ(l_longitud(pl->cargass), 1);
    EXPECT_NEAR(((const carga_superficial_t *)l_cabeza(pl->cargass))->valor, 0.25, 1e-9);
    ASSERT_NE(pl_lineasSec(pl), nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl_lineasSec(pl)), 2u);
    const linea_sec_t *s1 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 0));
    const linea_sec_t *s2 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 1));
    EXPECT_EQ(s1->tipo, LS_SECCION_ABATIDA);
    EXPECT_NEAR(s1->org.y, 2.5, 0.05);
    EXPECT_EQ(s2->tipo, LS_COTA);
    EXPECT_NEAR(s2->org.y, 4.0, 0.05);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(csm_num_entidades(c), 1u);
    EXPECT_EQ(csm_entidad(c, 0)->tipo, CSM_LINEA);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

// A new job's name refused in its general data: one with a point
// (#1655#), and the name of the job made before (its replacement asked,
// #664#, and answered no).  Each time the dialog stays, is cancelled, and
// the program closed: the job made before is left as it was, byte for
// byte, and no other job file is made.
TEST_P(TrabexEdificioNuevoSinVentanas, UnNombreDeObraRehusadoDejaLaObraComoEstaba)
{
    GuionSesion g = obra_desde_nada();
    inserta_grupo(g, false, 2, "3.2");
    inserta_grupo(g, true, 1, "3");
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109).clic_en_planta(0.0, 0.0);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::filesystem::path datos = unidad.en("SESIONES/DATOS");
    // the job files in the folder, their names in capitals (the drive keeps
    // the case they were written with)
    auto obras = [&] {
        std::map<std::string, std::filesystem::path> v;
        for (auto &e : std::filesystem::directory_iterator(datos)) {
            std::string n = e.path().filename().string();
            for (char &ch : n) ch = (char)std::toupper((unsigned char)ch);
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".Q8E") == 0) v[n] = e.path();
        }
        return v;
    };
    ASSERT_EQ(obras().size(), 1u);
    const std::filesystem::path fichero = obras().begin()->second;
    ASSERT_TRUE(std::filesystem::exists(fichero)) << fichero;
    const std::string antes = UnidadPrueba::lee(fichero);
    struct Caso {
        const char *nombre, *mensaje;
        bool pregunta;
    } casos[] = {{"mal.nombre", "no puede llevar un punto", false}, {"nueva", nullptr, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionSesion h;
        h.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        h.teclas_item(DGDATGEN_DIALOGO, 5, c.nombre).clic_aceptar(DGDATGEN_DIALOGO);
        if (c.pregunta) h.clic_cancelar(-1);   // "no"
        h.clic_cancelar(DGDATGEN_DIALOGO);
        h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion s = corre(h, GetParam(), true);
        EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
        // a question is answered by the session (not logged): without it
        // the replay would stop short of its end
        if (c.mensaje != nullptr) {
            EXPECT_NE(s.ficheros[MENSAJES].find(c.mensaje), std::string::npos) << s.ficheros[MENSAJES];
        }
        EXPECT_TRUE(UnidadPrueba::lee(fichero) == antes);
        const auto despues = obras();
        ASSERT_EQ(despues.size(), 1u);
        EXPECT_EQ(despues.begin()->first, "NUEVA.Q8E");
    }
}

// TRABEX started with no job on its command line, on a fresh drive (no last
// job recorded): it opens on the job choice, whose "Nueva" makes the job; a
// cancelled choice leaves the program with no job open, to the user's end.
// Neither ends on the refusal nor on an internal error.
TEST_P(TrabexEdificioNuevo, SinObraEnLaLineaDeOrdenAbreLaEleccionDeObra)
{
    VENTANAS_DE_SESION(GetParam());
    for (const bool nueva : {false, true}) {   // the cancelled one first: it leaves no job
        SCOPED_TRACE(nueva ? "nueva" : "cancelada");
        std::filesystem::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
        GuionSesion g;
        if (nueva) {
            g.clic_item(1111, 8);   // no menu row first: the choice is open
            g.teclas_item(DGDATGEN_DIALOGO, 5, "nueva").teclas_item(DGDATGEN_DIALOGO, 7, "edificio de prueba");
            g.clic_aceptar(DGDATGEN_DIALOGO);
        } else {
            g.clic_cancelar(1111);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {}, {ERRORES, MENSAJES}, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("Falta el nombre"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES].find("ERROR INTERNO"), std::string::npos) << r.ficheros[ERRORES];
        const Obra o = lee_nueva();
        EXPECT_EQ(o.leida, nueva) << r.ficheros[MENSAJES];
        if (nueva) {
            EXPECT_EQ(o.titulo2, "edificio de prueba");
        }
    }
}

// A job name longer than the program takes, on the command line: the
// refusal that names the bound is shown once the window is there and the
// program ends with code 4, never on an internal error.
TEST_P(TrabexEdificioNuevo, UnNombreDemasiadoLargoSeRehusaConLaVentanaAbierta)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.clic_aceptar(-1);   // the refusal's box
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    const std::string largo(UNI_MAX_NOMBRE_OBRA + 1, 'A');
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {largo}, {ERRORES, MENSAJES}, GetParam());
    EXPECT_EQ(r.codigo, 4) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("demasiado largo"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES].find("ERROR INTERNO"), std::string::npos) << r.ficheros[ERRORES];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEdificioNuevo, ::testing::Values("headless", "x11"));
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEdificioNuevoSinVentanas, ::testing::Values("headless"));

}  // namespace
