// The column measurement chapter of the column listing, reached from TRABEX
// on the X11 backend (the headless session is the column listing's own,
// listado_pilares_test.cpp): the calculated example job, the column-entry
// mode's listings row, the column listing with the measurement chapter
// marked.  The chapter lists the columns floor by floor instead of "not
// available", and its first floor's rows check by hand: each bar row's
// weight is count x length x the bar's kg/m (7.85 t/m3 x pi d^2 / 4), the
// closed tie of the 0.30 square as long as its sides and hooks.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "celdas_listado.h"
#include "formato.h"
#include "pantallas_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "velkmsg.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// The chapter dialog's rows (577, 901, 902, 1081, 1122, 1123, 1124, 1503).
const int16_t FILA_MATERIALES = CJ_CAPITULO_PRIMER + 1, FILA_ARMADOS = CJ_CAPITULO_PRIMER + 3,
              FILA_MEDICION = CJ_CAPITULO_PRIMER + 7;

double numero(const std::string &t) { return std::stod(t.substr(t.find_first_not_of(' '))); }

class TrabexMedicionPilares : public UnidadEjemplo {};

TEST_F(TrabexMedicionPilares, ElCapituloDeMedicionEnX11CuadraAMano)
{
    VENTANAS_DE_SESION("x11");
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // the columns designed first
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_item(FRT_DLG_CAPITULOS, FILA_MATERIALES)
        .clic_item(FRT_DLG_CAPITULOS, FILA_ARMADOS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_MEDICION)
        .clic_aceptar(FRT_DLG_CAPITULOS)
        .clic_aceptar(-1)
        .clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon("MENUPRUEBA", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                                {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                                {ERRORES, MENSAJES}, "x11");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    const std::string l = UnidadPrueba::lee(dat.parent_path() / "EJEMPLO.LST");
    const std::string capitulo = msg_texto("/usr/VELK/Q8W/ENTPIL2", 1503);
    const size_t c = l.find(capitulo);
    ASSERT_NE(c, std::string::npos) << l;
    EXPECT_EQ(l.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    const size_t fin = l.find("Total planta   1", c);
    ASSERT_NE(fin, std::string::npos) << l.substr(c);
    const auto t = celdas(l.substr(c, fin - c));
    // Row 1 of the first floor's table: the columns' section, then line 0
    // their longitudinal bars (diameter, count, length cm, kg) and line 1
    // their ties (diameter, count, length cm, kg).
    ASSERT_TRUE(t.count({1, 1, 0}) && t.count({1, 4, 0}) && t.count({1, 4, 1})) << l.substr(c, fin - c);
    EXPECT_EQ(t.at({1, 1, 0}), "0.30x0.30");
    auto kg = [](double n, double cm, double d) {
        return std::floor(n * cm * (3.14159265358979 * d * d / 4e6) * 7.85 * 10 * 100 + 0.5) / 100;
    };
    const double d_barra = numero(t.at({1, 4, 0})), d_estribo = numero(t.at({1, 4, 1}));
    EXPECT_NEAR(numero(t.at({1, 8, 0})), kg(numero(t.at({1, 5, 0})), numero(t.at({1, 6, 0})), d_barra), 0.005);
    EXPECT_NEAR(numero(t.at({1, 9, 1})), kg(numero(t.at({1, 5, 1})), numero(t.at({1, 6, 1})), d_estribo), 0.005);
    EXPECT_NEAR(numero(t.at({1, 7, 0})), numero(t.at({1, 5, 0})) * numero(t.at({1, 6, 0})), 0.5);
    // The closed tie over the four corner bars at the job's tie cover of
    // 2 cm: side 0.30 - 2 (0.02 + d_e + d_b / 2) + (d_b + d_e) in whole cm,
    // four sides + 2 d_b + two hooks of 0.05.
    const double de = d_estribo / 1000, db = d_barra / 1000;
    const double lado = std::floor((0.30 - 2 * (0.02 + de + db / 2) + db + de) * 100 + 0.5) / 100;
    EXPECT_NEAR(numero(t.at({1, 6, 1})), std::floor((4 * lado + 2 * db + 0.10) * 100 + 0.5), 1e-9);
}

}  // namespace
