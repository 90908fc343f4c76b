// A contour vertex placed on a side at a distance typed in TRABEX's status
// line, driven by recorded sessions on the example job: a closed contour
// (1, 1) (4, 1) (4, 4) is entered; on its bottom side a first click puts a
// vertex at (2, 1); then 0.3 is typed on the calculator and a click at
// (3.5, 1) on the side (2, 1)-(4, 1) puts the new vertex 0.3 m from the
// side's nearer end, (4, 1), once the value box confirms it.  The job is
// read back from the drive.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cotas.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const int16_t LISTA = 4106;         // the contour list
const int16_t CALCULADORA = 10;     // the status line's calculator
const int16_t CAJA = -1;            // the value box: a dialog without a resource, its field item 0
const uint32_t VK_INTRO = 0x0D;

class TrabexDistanciaContorno : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::vector<std::vector<std::pair<double, double>>> contornos()
    {
        std::vector<std::vector<std::pair<double, double>>> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numContornos; i++) {
                std::vector<std::pair<double, double>> k;
                for (uint16_t p = 0; p < o.contorno[i].numVertices; p++) {
                    double x = 0, y = 0;
                    cota_xy_punto(o.contorno[i].punto[p], &o.puntos->PunBase, &x, &y);
                    k.push_back({x, y});
                }
                v.push_back(k);
            }
        });
        return v;
    }
};

TEST_P(TrabexDistanciaContorno, ElVerticeQuedaALaDistanciaTecleada)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(13, 26).clic_item(LISTA, 2);
    g.teclas_item(-1, 2, "BORDE").clic_aceptar(-1);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(4.0, 4.0);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_item(-1, 3);
    g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 5);
    g.clic_en_planta(2.0, 1.0);
    g.puntero_en_planta(3.5, 1.5).tecla('0');
    g.clic_item(CALCULADORA, 15).clic_item(CALCULADORA, 3).clic_item(CALCULADORA, 25);
    g.clic_en_planta(3.5, 1.0).tecla_item(CAJA, 0, VK_INTRO);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2');
    g.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const auto k = contornos();
    ASSERT_EQ(k.size(), 1u);
    const std::vector<std::pair<double, double>> esperados = {{1, 1}, {2, 1}, {3.7, 1}, {4, 1}, {4, 4}};
    ASSERT_EQ(k[0].size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); i++) {
        EXPECT_NEAR(k[0][i].first, esperados[i].first, 1e-6) << i;
        EXPECT_NEAR(k[0][i].second, esperados[i].second, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDistanciaContorno, ::testing::Values("headless", "x11"));

}  // namespace
