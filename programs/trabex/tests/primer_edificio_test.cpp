// The README's first building, as a newcomer does it on a fresh drive: a
// new job from the job choice of the floor mode ("Nueva"), its general data
// accepted with the codes they offer; in the column-entry mode a group of
// two floors and a roof group of one, nine columns on a 6 x 5 m grid by
// clicks; "Terminar" to the floor mode; the twelve beams by two clicks
// each, a solid slab in each of the four bays, a line load of 0.6 along
// y = 2.5 of the lower left bay; the group saved and its floor plan drawn
// (with the installation's floor plan definition that shows the beams'
// dimensions and the columns' references, written to the drive first).
// Then a second start on that job (the last one recorded): the loads row
// again, a line load, the group saved, one more line load, saved again.  The job and its ground group
// read back hold all of it; the drawing's DXF labels every beam by its
// width and depth.  On X11, as the README runs it, and headless.  The save
// in the middle of the second run's entry of loads hands back to that
// entry, which goes on with no dialog of its own opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "defplano.h"
#include "sesion_obra_nueva.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class TrabexPrimerEdificio : public TrabexEdificioNuevo {
protected:
    static constexpr int16_t PANYOS = 4000, CARGAS = 2004;

    // A line load of the first load set from a to b, the loads row opened
    // from the first menu and left by its exit button.
    static void carga_lineal(GuionSesion &g, const char *valor, punto_t a, punto_t b)
    {
        g.registro(en_menu(0)).menu(30, 25);
        valores_de_carga(g, 1, valor, "1");
        g.clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
        anula_en(g, 14.0, 2.0);
        g.clic_item(CARGAS, 6);
    }

    static GuionSesion primera_sesion()
    {
        GuionSesion g = obra_desde_nada();
        inserta_grupo(g, false, 2, "3");
        inserta_grupo(g, true, 1, "3");
        // nine columns with the defaults; the second button ends
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (double y : {0.0, 5.0, 10.0})
            for (double x : {0.0, 6.0, 12.0}) g.clic_en_planta(x, y);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);   // "Terminar"
        g.ventana(-1.0, -1.0, 15.0, 17.0, 30.0).zona(0, 16);
        // the beams, column to column
        g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        for (double y : {0.0, 5.0, 10.0})
            for (double x : {0.0, 6.0})
                g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x + 6.0, y);
        for (double x : {0.0, 6.0, 12.0})
            for (double y : {0.0, 5.0})
                g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x, y + 5.0);
        // a solid slab 20 cm deep in each bay, laid parallel to its lower beam
        for (double x : {3.0, 9.0})
            for (double y : {2.5, 7.5}) {
                g.registro(en_menu(0)).menu(23, 17).clic_item(PANYOS, 5).clic_item(PANYOS, 35);
                g.tecla_item(PANYOS, 35, PLAT_VK_END);
                for (int i = 0; i < 6; i++) g.tecla_item(PANYOS, 35, PLAT_VK_BACK);
                g.teclas_item(PANYOS, 35, "20").clic_aceptar(PANYOS);
                g.clic_en_planta(x, y).clic_en_planta(x, y - 2.3);
                anula_en(g, x, y);
            }
        carga_lineal(g, "0.6", {1.0, 2.5}, {5.0, 2.5});
        g.registro(en_menu(1)).menu(3, 34);    // "Guardar"
        g.registro(en_menu(1)).menu(22, 53);   // "Dibujos"
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    static GuionSesion segunda_sesion()
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 15.0, 17.0, 30.0).zona(0, 16);
        // the loads row, a line load, saved in the middle of the entry:
        // the entry goes on, a second line by two clicks, saved again
        g.registro(en_menu(0)).menu(30, 25);
        valores_de_carga(g, 1, "0.4", "1");
        g.clic_en_planta(7.0, 7.5).clic_en_planta(11.0, 7.5);
        g.registro(en_menu(1)).menu(3, 34);
        g.clic_en_planta(7.0, 2.5).clic_en_planta(11.0, 2.5);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexPrimerEdificio, ElPrimerEdificioSeHaceYSeEditaEnLaSiguienteSesion)
{
    VENTANAS_DE_SESION(GetParam());
    // the floor plan definition of an installation outside a test run: the
    // beams' dimensions and the columns' references on (a test run's default
    // complete plan leaves the beams' dimensions out)
    lista_planos_planta_t l = {1, static_cast<defplano_planta_t *>(mem_calloc(1, sizeof(defplano_planta_t)))};
    defplano_inicia_plano(&l.plano[0], "Plano completo", 1);
    l.plano[0].dimensiones.con = l.plano[0].referencia.con = CIERTO;
    char *plt = defplano_texto_planta(&l);
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"), plt);
    cad_libera(plt);
    defplano_libera_planta(&l);
    ResultadoSesion r = corre(primera_sesion(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // the drawings row reaches the plans environment, which finds no output device here
    EXPECT_EQ(r.ficheros[MENSAJES], "MENSAJE:\r\nNo hay ning\xA3n perif\x82rico de salida definido: def\xA1nalo en la "
                                    "configuraci\xA2n de perif\x82ricos\r\n");
    // the batch drawing of the floor plans on the new job
    {
        GuionSesion lote;
        lote.clic_aceptar(5000).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, lote);
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion b = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"/:x", "1", "/U", "/PLANOS_PLANTA:\\PLANOS\\NUEVA"},
                                                    {ERRORES, MENSAJES}, GetParam());
        ASSERT_EQ(b.codigo, 0) << b.ficheros[ERRORES] << b.ficheros[MENSAJES];
    }
    // the drawing: each of the twelve flat beams labelled by its width and
    // the slab's depth, the nine columns by their names
    const std::string dxf = UnidadPrueba::lee(unidad.en("PLANOS/NUEVA/PLANTA01.DXF"));
    auto veces = [&](const std::string &texto) {
        int n = 0;
        for (size_t p = dxf.find("\n" + texto + "\r\n"); p != std::string::npos; p = dxf.find("\n" + texto + "\r\n", p + 1)) n++;
        return n;
    };
    EXPECT_EQ(veces("25X20"), 12);
    for (int i = 1; i <= 9; i++) EXPECT_EQ(veces("P" + std::to_string(i)), 1) << i;

    ResultadoSesion s = corre(segunda_sesion(), GetParam(), true);
    ASSERT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[ERRORES], "");
    EXPECT_EQ(s.ficheros[MENSAJES], "");

    const Obra o = lee_nueva(true);
    ASSERT_TRUE(o.leida);
    EXPECT_EQ(o.titulo1, "NUEVA");
    EXPECT_EQ(o.plantas_grupo, (std::vector<int>{2, 1}));
    EXPECT_EQ(o.alturas, (std::vector<double>{3.0, 3.0, 3.0}));
    EXPECT_EQ(o.pilares.size(), 9u);
    EXPECT_EQ(o.comprobacion, 0);
    planta_uni_t *pl = lee_grupo_nueva(1);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(pl)), 12);
    EXPECT_EQ(l_longitud(pl_pilares(pl)), 9);
    ASSERT_EQ(l_longitud(pl_panyos(pl)), 4);
    for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl)))
        EXPECT_EQ(pa_tipo_panyo((const panyo_t *)l_dato(n)), PANYO_LOSA);
    // the first session's load, then the second's two, in order
    struct Carga {
        double valor, y;
    } cargas[] = {{0.6, 2.5}, {0.4, 7.5}, {0.4, 2.5}};
    ASSERT_EQ(l_longitud(pl->cargasl), 3);
    int k = 0;
    for (nodo_lista_t *n = l_primero(pl->cargasl); n != NULL; n = l_siguiente(n, pl->cargasl), k++) {
        const carga_lineal_t *c = (const carga_lineal_t *)l_dato(n);
        SCOPED_TRACE(k);
        EXPECT_NEAR(c->valor, cargas[k].valor, 1e-9);
        EXPECT_NEAR(c->origen->y, cargas[k].y, 1e-6);
        EXPECT_EQ(c->hipotesis, 1);
    }
    pl_borra(pl);
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPrimerEdificio, ::testing::Values("x11", "headless"));

}  // namespace
