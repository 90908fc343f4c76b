// The job's contours from TRABEX, driven by recorded sessions on the example
// job: in the column-entry mode (row 13) a contour is entered, closed and
// then edited through the contour list's operations, the job saved on
// leaving; back in the floor mode the contours display (row 22) opens the
// contour list without its editing buttons and hides or shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "convers.h"
#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const int16_t LISTA = 4106;

struct Contorno {
    std::string nombre;
    bool cerrado = false, visible = false;
    int color = -1;
    std::vector<std::pair<double, double>> vertices;
};

class TrabexContornos : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CAPTURA);
    }
    std::vector<Contorno> contornos()
    {
        std::vector<Contorno> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numContornos; i++) {
                const contorno_t &c = o.contorno[i];
                Contorno k;
                k.nombre = c.nombre != NULL ? c.nombre : "";
                k.cerrado = c.cerrado != 0;
                k.visible = c.visible != 0;
                k.color = c.pluma;
                for (uint16_t p = 0; p < c.numVertices; p++) {
                    double x = 0, y = 0;
                    cota_xy_punto(c.punto[p], &o.puntos->PunBase, &x, &y);
                    k.vertices.push_back({x, y});
                }
                v.push_back(k);
            }
        });
        return v;
    }
};

// A double click on a cell of the list (its first line, a column at x of a
// window recorded 100 pixels wide).
GuionSesion &doble_clic_celda(GuionSesion &g, int x)
{
    g.clic_celdas(LISTA, 1, x, 1, 100, 100);
    const std::string camino = "3\t" + std::to_string(1 + 1000) + "\t100\t101";
    const uint32_t punto = (1u << 16) | static_cast<uint32_t>(x);
    for (auto [m, w] : {std::pair{0x203u, 1u}, {0x202u, 0u}})
        g.registro("t\t" + std::to_string(LISTA) + "\t" + camino + "\t" + std::to_string(m) + "\t" + std::to_string(w) +
                   "\t" + std::to_string(punto) + "\t100\t100\t");
    return g;
}

// The mode entered, the contour row's "new" with the name typed, three
// vertices and the end button, the closing question answered "close" (its
// second button: item 3 after the icon and the text).
GuionSesion &entra_contorno(GuionSesion &g)
{
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(13, 26).clic_item(LISTA, 2);
    g.teclas_item(-1, 2, "BORDE").clic_aceptar(-1);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(4.0, 4.0);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_item(-1, 3);
    return g;
}

GuionSesion &sale(GuionSesion &g)
{
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexContornos, UnContornoNuevoSeCierraYSeGuardaConLaObra)
{
    ASSERT_TRUE(contornos().empty());
    GuionSesion g;
    entra_contorno(g);
    g.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const auto c = contornos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].cerrado);
    EXPECT_TRUE(c[0].visible);
    EXPECT_EQ(c[0].color, 12);
    const std::vector<std::pair<double, double>> esperados = {{1, 1}, {4, 1}, {4, 4}};
    ASSERT_EQ(c[0].vertices.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); i++) {
        EXPECT_NEAR(c[0].vertices[i].first, esperados[i].first, 1e-6) << i;
        EXPECT_NEAR(c[0].vertices[i].second, esperados[i].second, 1e-6) << i;
    }
    EXPECT_EQ(c[0].nombre, "borde");   // the keys typed, without shift
}

// The same entry on an X server: the contour kept as entered.
TEST_F(TrabexContornos, UnContornoNuevoEnX11)
{
    VENTANAS_DE_SESION("x11");
    GuionSesion g;
    entra_contorno(g);
    g.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
    sale(g);
    ResultadoSesion r = corre(g, "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const auto c = contornos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].cerrado);
    EXPECT_EQ(c[0].vertices.size(), 3u);
}

// Back in the floor mode the contours row is on: the list opens without
// its editing buttons and a double click on the visible mark hides the
// contour, which the job keeps; a second run on the saved job shows it
// again the same way.  The floor plan's last picture shows the contour's
// side only in the second run; away from it both pictures agree.
TEST_F(TrabexContornos, LaFilaDeContornosDeLaPlantaLosOcultaYLosMuestra)
{
    GuionSesion g;
    entra_contorno(g);
    g.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(0)).menu(22, 16);
    doble_clic_celda(g, 1).clic_aceptar(LISTA);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    auto c = contornos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_FALSE(c[0].visible);

    GuionSesion h;
    h.registro(en_menu(0)).menu(22, 16);
    doble_clic_celda(h, 1).clic_aceptar(LISTA);
    h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    CapturaPlano oculto(r);
    ResultadoSesion r2 = corre(h);
    EXPECT_EQ(r2.codigo, 0) << r2.ficheros[ERRORES] << r2.ficheros[MENSAJES];
    c = contornos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].visible);
    CapturaPlano visto(r2);
    ASSERT_TRUE(oculto.leida() && visto.leida());
    // squares of some 0.1 m: on the side from (1, 1) to (4, 1), and inside, off every side
    EXPECT_NE(visto.zona(2.5, 1.0, 0.05), oculto.zona(2.5, 1.0, 0.05));
    EXPECT_EQ(visto.zona(3.0, 2.0, 0.05), oculto.zona(3.0, 2.0, 0.05));
}

// The list's editing operations on the contour entered: a vertex inserted
// on a side, one moved, one deleted, one inserted by side and point; a
// second run deletes the contour marked by a side, answering the question
// with its first button.
TEST_F(TrabexContornos, LasOperacionesDeLaListaEditanElContorno)
{
    GuionSesion g;
    entra_contorno(g);
    g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 5);
    g.clic_en_planta(2.5, 1.2).puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 6);
    g.clic_en_planta(4.0, 4.0).clic_en_planta(5.0, 5.0).puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 7);
    g.clic_en_planta(2.5, 1.1).puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 4);
    g.clic_en_planta(3.0, 3.1).clic_en_planta(2.0, 4.0).puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0);
    g.clic_aceptar(LISTA);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    auto c = contornos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].cerrado);
    const std::vector<std::pair<double, double>> esperados = {{1, 1}, {4, 1}, {5, 5}, {2, 4}};
    ASSERT_EQ(c[0].vertices.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); i++) {
        EXPECT_NEAR(c[0].vertices[i].first, esperados[i].first, 1e-6) << i;
        EXPECT_NEAR(c[0].vertices[i].second, esperados[i].second, 1e-6) << i;
    }

    GuionSesion h;
    h.registro(en_menu(0)).menu(3, 312);
    h.registro(en_menu(0)).menu(13, 26).clic_item(LISTA, 3);
    h.clic_en_planta(3.0, 1.1).puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    h.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
    sale(h);
    r = corre(h);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(contornos().empty());
}

// The setting-out lines row (14): a horizontal and a vertical line entered
// with their names, the vertical one moved, the horizontal one deleted;
// the job keeps the vertical line at its new place.
TEST_F(TrabexContornos, LasLineasDeReplanteoSeEntranMuevenYBorran)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(14, 736).clic_item(-1, 0);
    g.clic_en_planta(1.0, 2.0).teclas_item(-1, 2, "H1").clic_aceptar(-1);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(-1, 1);
    g.clic_en_planta(3.0, 1.0).teclas_item(-1, 2, "V1").clic_aceptar(-1);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(-1, 3);
    g.clic_en_planta(3.1, 5.0).clic_en_planta(7.0, 5.0);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_item(-1, 4);
    g.clic_en_planta(1.0, 2.1);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_aceptar(-1);   // the box's one button cancels it
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_TRUE(con_obra_ejemplo([](const obra_t &o) {
        ASSERT_EQ(o.numLineasRepl, 1);
        const cota_puntos_t *pb = &o.puntos->PunBase;
        const uint16_t p = o.lineaRepl[0].punto;
        EXPECT_STREQ(o.lineaRepl[0].nombre, "v1");
        EXPECT_EQ(pb->lista[p].horver.HoV, 'V');
        double x = 0;
        cota_xy_punto(p, pb, &x, NULL);
        EXPECT_NEAR(x, 7.0, 1e-6);
    }));
}

}  // namespace
