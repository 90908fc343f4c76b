// TRABEX's floor-position picker on the example job, as the screen shows
// it: from the column-entry mode's floors-and-groups row (insert), the
// picker's elevation draws every floor's line across the storeys at its
// level, the levels at one scale from the foundation up, and nothing else
// across them (the build of TRABEX that writes the elevation's pixels at
// each event of the picker).  Headless and, where an X server can be
// started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dlginspl.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

// The elevation as the file gives it: '#' ink, '.' the cleared ground.
struct Alzado {
    int id = 0, ancho = 0, alto = 0;
    std::vector<std::string> filas;
};
bool lee_alzado(const std::string &texto, Alzado *a)
{
    std::istringstream in(texto);
    std::string palabra;
    if (!(in >> palabra) || palabra != "item" || !(in >> a->id >> a->ancho >> a->alto)) return false;
    for (int j = 0; j < a->alto; j++) {
        std::string f;
        if (!(in >> f) || (int)f.size() != a->ancho) return false;
        a->filas.push_back(f);
    }
    return true;
}

class TrabexAlzadoPlantas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexAlzadoPlantas, LasPlantasEstanASuCotaEnElAlzado)
{
    VENTANAS_DE_SESION(GetParam());
    std::vector<double> cotas = {0.0};   // of each floor from the foundation
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        for (uint16_t p = 0; p < o.numPlantas; p++) cotas.push_back(cotas.back() + o.planta[p].altura);
    }));
    ASSERT_GE(cotas.size(), 3u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 0);   // floors and groups: insert
    g.clic_cancelar(DLGINSPL_DIALOGO);
    g.clic_aceptar(-1);                                     // the options closed
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon("MENUPRUEBA", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                                {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                                {ERRORES, MENSAJES, PRUEBA_CAPTURA_ALZADO_PLANTAS}, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    Alzado a;
    ASSERT_TRUE(lee_alzado(r.ficheros[PRUEBA_CAPTURA_ALZADO_PLANTAS], &a)) << r.ficheros[PRUEBA_CAPTURA_ALZADO_PLANTAS];
    std::string dibujo;
    for (const std::string &f : a.filas) dibujo += f + "\n";
    EXPECT_EQ(a.id, 2);
    // The area shows x from 0 to w + 1.5 and the heights with a tenth of
    // each extent as margin, centred, at one scale: the storeys stand from
    // x = 0.75 to w + 0.75, w a third of the height and at least 3.
    const double H = cotas.back(), w = std::max(H / 3.0, 3.0);
    const double ancho_m = 1.1 * (w + 1.5), alto_m = 1.1 * H;
    const double d = a.ancho - 1, b = a.alto - 1;
    const double e = std::min(d / ancho_m, b / alto_m);
    const double x0 = (d - e * ancho_m) / 2 + e * 0.05 * (w + 1.5), by = b - (b - e * alto_m) / 2;
    const int c0 = (int)std::lround(x0 + e * 0.75), c1 = (int)std::lround(x0 + e * (w + 0.75));
    auto fila = [&](double y) { return (int)std::lround(by - (y + 0.05 * H) * e); };
    // A row inked across the storeys (the side lines, in exclusive-or, clear
    // a few pixels where they cross it).
    auto cruzada = [&](int j) {
        if (j < 0 || j >= a.alto || c0 < 0 || c1 >= a.ancho) return false;
        int tinta = 0;
        for (int i = c0; i <= c1; i++) tinta += a.filas[j][i] == '#';
        return tinta >= (c1 - c0 + 1) - 6;
    };
    std::vector<int> filas_plantas;
    for (size_t p = 1; p < cotas.size(); p++) {
        const int j = fila(cotas[p]);
        filas_plantas.push_back(j);
        EXPECT_TRUE(cruzada(j - 1) || cruzada(j) || cruzada(j + 1)) << "planta " << p << " fila " << j << "\n" << dibujo;
    }
    // Between the foundation and the top floor no row crosses the storeys
    // away from a floor's line (two pixels thick).
    for (int j = fila(H) + 3; j < fila(0.0) - 2; j++) {
        bool cerca = false;
        for (int k : filas_plantas) cerca = cerca || std::abs(j - k) <= 2;
        if (!cerca) {
            EXPECT_FALSE(cruzada(j)) << "fila " << j << "\n" << dibujo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAlzadoPlantas, ::testing::Values("headless", "x11"));

}  // namespace
