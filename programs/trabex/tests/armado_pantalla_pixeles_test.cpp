// The reinforcement dialog of a side of the shear wall P13 as the screen
// shows it, on the example job's one-way variant calculated on the real
// steps: the column-entry mode's column row, option 18 on the wall, with
// the build of TRABEX that pictures the dialog (prueba_sesion_captura.h)
// in the drive's program folder.  Every label of the dialog whole inside
// its window and none over another; the side's sketch (item 7) drawn as
// the leg seen in plan: its two faces and the two bar lines inside them as
// level runs of the same length, the vertical bars as rows of small
// circles between them, the faces as far apart, against the leg's
// length, as the type's thicknesses on the top floor (the row in focus)
// are against the leg's length.  Headless and on a private X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "geoobra.h"
#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_obra_nueva.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "ventanas_sesion.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const int16_t D = 4190;

using namespace fotos_dialogo;

class ArmadoPantallaPixeles : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        const std::filesystem::path trabex = unidad.en("usr/VELK/win32/trabex");
        ASSERT_TRUE(std::filesystem::exists(trabex));
        std::filesystem::remove(trabex);
        std::filesystem::create_symlink(TRABEX_CAPTURAS, trabex);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
};

TEST_P(ArmadoPantallaPixeles, ElDialogoSeLeeYElCroquisEsElDelLado)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_unidir_ejemplo(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
    {
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
    }
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 17).clic_en_planta(8.25, 15.0);
    g.clic_cancelar(D);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2');
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(
        unidad, "/usr/bin/timeout",
        {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(), "\"P\\usr\\velk\\win32\\trabex.exe\"",
         std::string("F") + PAR_FIRMA_LANZADOR},
        {ERRORES, MENSAJES, PRUEBA_CAPTURA_ARMADO_PANTALLA}, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_ARMADO_PANTALLA]);
    ASSERT_FALSE(fotos.empty()) << r.ficheros[MENSAJES];
    const Foto &f = fotos.front();
    ASSERT_TRUE(f.dibujos.count(7)) << "the side's sketch";
    const Dibujo &croquis = f.dibujos.at(7);
    SCOPED_TRACE(muestra(f) + muestra(croquis));

    // the labels: whole, and apart
    etiquetas_legibles(f);

    // the sketch: the rows holding one long level run (the faces and the
    // bar lines, a line of one or more rows), and the dashed axis
    ASSERT_EQ((int)croquis.filas.size(), croquis.alto);
    std::vector<int> llenas;
    int x0 = croquis.ancho, x1 = -1, eje = -1;
    for (int y = 0; y < croquis.alto; y++) {
        const std::string &fi = croquis.filas[(size_t)y];
        int tramos = 0, largo = 0, mejor = 0, desde = 0, mejor_desde = 0;
        for (int x = 0; x < (int)fi.size(); x++) {
            if (fi[(size_t)x] != '.') {
                if (largo == 0) desde = x, tramos++;
                largo++;
                if (largo > mejor) mejor = largo, mejor_desde = desde;
            } else {
                largo = 0;
            }
        }
        if (mejor >= croquis.ancho / 2) {
            llenas.push_back(y);
            x0 = std::min(x0, mejor_desde), x1 = std::max(x1, mejor_desde + mejor - 1);
        } else if (tramos >= 8) {
            eje = y;
        }
    }
    ASSERT_GE(llenas.size(), 2u) << "the two faces";
    ASSERT_GE(eje, 0) << "the axis";
    const int arriba = llenas.front(), abajo = llenas.back();
    EXPECT_LT(arriba, eje);
    EXPECT_GT(abajo, eje);
    // the vertical bars: rows of small circles between the faces, more rows
    // of many short runs than the dashed axis alone makes
    int circulos = 0;
    for (int y = arriba + 1; y < abajo; y++) {
        const std::string &fi = croquis.filas[(size_t)y];
        int tramos = 0;
        for (size_t x = 0; x < fi.size(); x++)
            if (fi[x] != '.' && (x == 0 || fi[x - 1] == '.')) tramos++;
        if (tramos >= 10) circulos++;
    }
    EXPECT_GE(circulos, 3) << "the vertical bars' circles";
    const double largo = x1 - x0, separacion = abajo - arriba;
    // the type's legs: length and top-floor thicknesses
    bool hallado = false;
    std::string legs;
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        const geo_t &tipo = vdefObra.pantallas->geoTipo[vdefObra.pantallas->geoUsada[0].geoTipo];
        for (uint16_t k = 0; k < tipo.SegBase.numero; k++) {
            const cota_seg_t &sg = tipo.SegBase.lista[k];
            double ax, ay, bx, by;
            cota_xy_punto(sg.origen.ind, &tipo.PunBase, &ax, &ay);
            cota_xy_punto(sg.extremo.ind, &tipo.PunBase, &bx, &by);
            const anchos_t *a = (const anchos_t *)sg.datos;
            if (a == NULL || a->numPlantas == 0) continue;
            const double L = std::hypot(bx - ax, by - ay), izq = a->anchoIzq[a->numPlantas - 1] / 1000.0,
                         der = a->anchoDer[a->numPlantas - 1] / 1000.0;
            const double esperada = (izq + der) / L * largo;
            // the axis lies izq from one face: from the upper or the lower one,
            // as the leg runs
            const double del_eje = std::min(std::fabs((eje - arriba) - izq / L * largo), std::fabs((abajo - eje) - izq / L * largo));
            legs += std::to_string(L) + " " + std::to_string(izq) + "/" + std::to_string(der) + "\n";
            if (std::fabs(separacion - esperada) <= 2.0 && del_eje <= 2.0) hallado = true;
        }
        obra_libera(&vdefObra);
    }
    EXPECT_TRUE(hallado) << "faces " << separacion << " px apart over " << largo << " px, axis at " << eje - arriba
                         << "; the type's legs (length, thicknesses):\n" << legs;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, ArmadoPantallaPixeles, ::testing::Values("headless", "x11"));

}   // namespace
