// The status line's snap button in the column-entry mode of TRABEX, driven
// by recorded sessions on the example job: with the button on, a contour
// vertex clicked near the side of a visible contour lands on that side (the
// job's point set snaps to the contours' sides); with it off the vertex
// stays where it was clicked.  The job is read back from the drive.
#include <gtest/gtest.h>

#include <filesystem>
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

const int16_t LISTA = 4106;          // the contour list
const int16_t CAPTURAS = 12342;      // the snap options
const int BOTON_CAPTURAS = 21;       // the status line's snap button

class TrabexCapturas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The vertices of every contour of the job read back.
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

    // The mode entered; a closed contour (1, 1) (4, 1) (4, 4); then a
    // second one whose first vertex is clicked 0.1 m above the first's
    // bottom side, after the snap button was pressed that many times (the
    // first press's options answered with the side snap).
    static GuionSesion guion(int pulsaciones)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(13, 26).clic_item(LISTA, 2);
        g.teclas_item(-1, 2, "BORDE").clic_aceptar(-1);
        g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(4.0, 4.0);
        g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_item(-1, 3);
        g.puntero_en_planta(6.0, 6.0).clic_item(LISTA, 2);
        g.teclas_item(-1, 2, "EJE").clic_aceptar(-1);
        for (int i = 0; i < pulsaciones; i++) {
            g.boton_estado(BOTON_CAPTURAS);
            if (i == 0) g.clic_item(CAPTURAS, 1);
        }
        g.clic_en_planta(2.5, 1.1).clic_en_planta(2.5, 3.0).clic_en_planta(3.0, 3.5);
        g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_item(-1, 3);
        g.puntero_en_planta(6.0, 6.0).clic_aceptar(LISTA);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

// The snap runs only while the button is on.
TEST_P(TrabexCapturas, ElVerticeCaeEnElLadoDelContornoSoloConElBoton)
{
    VENTANAS_DE_SESION(GetParam());
    struct Caso {
        int pulsaciones;   // of the snap button: on once, off again the second time
        double y;          // of the clicked vertex, read back
    };
    for (const Caso &c : {Caso{1, 1.0}, Caso{0, 1.1}, Caso{2, 1.1}}) {
        SCOPED_TRACE("snap button pressed " + std::to_string(c.pulsaciones) + " times");
        ResultadoSesion r = corre(guion(c.pulsaciones), GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        const auto k = contornos();
        ASSERT_EQ(k.size(), 2u);
        ASSERT_EQ(k[1].size(), 3u);
        EXPECT_NEAR(k[1][0].first, 2.5, 1e-6);
        EXPECT_NEAR(k[1][0].second, c.y, 1e-6);
        EXPECT_NEAR(k[1][1].second, 3.0, 1e-6);   // away from every side: where clicked
        EXPECT_NEAR(k[1][2].first, 3.0, 1e-6);
        // the contours go again for the next case
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS", unidad.en("usr/VELK/Q8W/DATOS"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCapturas, ::testing::Values("headless", "x11"));

}  // namespace
