// TRABEX switched from the floor mode to the column-entry mode on the
// example job and back, driven by recorded sessions: the floor mode's row
// that opens the mode, the mode's plan of the job's columns on screen, its
// test rows, the row that leaves it (the job written, the floor mode back
// on the same job) and the window closed while the mode shows (the job
// saved first).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fobra.h"
#include "obra.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "cotas.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const char *const CAPTURA = CONF_CAPTURA_PNG;
const char *const ZONAS = CONF_CAPTURA_ZONAS;
const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexEntradaPilares : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES, ZONAS, CAPTURA},
                                       ventanas);
    }

    // The job as the drive holds it: columns, groups, floors and the
    // columns' points.
    struct Leida {
        int pilares = -1, grupos = -1, plantas = -1;
        std::vector<std::pair<double, double>> puntos;
    };
    Leida lee_obra()
    {
        Leida l;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        if (obra_lee(&vdefObra, NULL)) {
            l.pilares = vdefObra.numPilares;
            l.grupos = vdefObra.numGrupos;
            l.plantas = vdefObra.numPlantas;
            for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
                double x = 0, y = 0;
                cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &x, &y);
                l.puntos.push_back({x, y});
            }
        }
        obra_libera(&vdefObra);
        return l;
    }

    void comprueba_obra()
    {
        const Leida l = lee_obra();
        EXPECT_EQ(l.pilares, 12);
        EXPECT_EQ(l.grupos, 3);
        EXPECT_EQ(l.plantas, 4);
        const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
        EXPECT_NE(ult.find("EJEMPLO.Q8E"), std::string::npos) << ult;
    }
};

// In the mode (row 3 of the floor mode's first menu), the oblique view
// toggled twice, left with its last row; back in the floor mode the
// window is closed and the exit question accepted.
GuionSesion entra_y_sale()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(22, 742);
    g.registro(en_menu(0)).menu(22, 742);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexEntradaPilares, EntraEnElModoYVuelveALaPlanta)
{
    GuionSesion solo;
    solo.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ASSERT_EQ(corre(solo, "headless").codigo, 0);
    const auto antes = ficheros();

    ResultadoSesion r = corre(entra_y_sale(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const auto despues = ficheros();
    for (const auto &[nombre, bytes] : antes) {
        auto d = despues.find(nombre);
        EXPECT_TRUE(d != despues.end() && d->second == bytes) << nombre;
    }
    // the switch saves the group shown, keeping its earlier file beside it
    for (const auto &[nombre, bytes] : despues)
        if (!antes.count(nombre)) {
            EXPECT_EQ(nombre, "GR002.PL$");
        }
    comprueba_obra();
}

// The mode's interchange row (2) runs from the program: its box offers
// import, export and help; export chosen and its file choice cancelled:
// nothing written, the job as it was, and no "not available" (what the
// row said before it was built) in the messages.
TEST_F(TrabexEntradaPilares, LaFilaDeIntercambioOfreceSuCaja)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(2, 1747).clic_item(-1, 1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    comprueba_obra();
}

// The window closed while the mode shows: the job is saved through the
// mode's leave before the program ends, and the last picture is the mode's
// plan: the twelve columns inked at their points, the prompt line's title.
TEST_F(TrabexEntradaPilares, CerrarLaVentanaEnElModoGuardaLaObra)
{
    const Leida l = lee_obra();
    ASSERT_EQ(l.puntos.size(), 12u);
    std::filesystem::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    comprueba_obra();

    ASSERT_EQ(r.ficheros.count(CAPTURA), 1u);
    ASSERT_EQ(r.ficheros.count(ZONAS), 1u);
    std::istringstream z(r.ficheros[ZONAS]);
    std::string nombre;
    int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph, cx, cy, ancho, alto;
    double x0, y0, ppm;
    ASSERT_TRUE(z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx >> ly >> lw >> lh);
    ASSERT_TRUE(z >> nombre >> px >> py >> pw >> ph >> x0 >> y0 >> ppm >> nombre >> cx >> cy >> ancho >> alto);
    plat_imagen_t *img = plat_png_lee(CAPTURA);
    ASSERT_NE(img, nullptr);
    auto pixel = [&](double x, double y) {
        return std::pair<int, int>{cx + (int)std::lround(x0 + x * ppm), cy + alto - 1 - (int)std::lround(y0 + y * ppm)};
    };
    auto en = [&](std::pair<int, int> p) { return p.first >= 0 && p.second >= 0 && p.first < img->ancho && p.second < img->alto; };
    const auto f = pixel(2.75, 2.5);   // between the columns: the background
    ASSERT_TRUE(en(f));
    const uint32_t fondo = img->pixeles[f.second * img->ancho + f.first];
    // ink within the column's outline around its point
    auto tinta = [&](double x, double y) {
        const auto p = pixel(x, y);
        const int r = std::max(2, (int)std::lround(0.2 * ppm));
        for (int j = p.second - r; j <= p.second + r; j++)
            for (int i = p.first - r; i <= p.first + r; i++)
                if (en({i, j}) && img->pixeles[j * img->ancho + i] != fondo) return true;
        return false;
    };
    for (auto [x, y] : l.puntos) EXPECT_TRUE(tinta(x, y)) << x << " " << y;
    EXPECT_FALSE(tinta(2.75, 2.5));
    // the prompt line holds the title: more than its background
    std::set<uint32_t> c;
    for (int j = ly; j < ly + lh && j < img->alto; j++)
        for (int i = lx; i < lx + lw && i < img->ancho; i++) c.insert(img->pixeles[j * img->ancho + i]);
    EXPECT_GE(c.size(), 2u);
    plat_imagen_libera(img);
}

// The mode's general data row (3) on the example job: the second title
// deleted, another typed and the dialog accepted; the mode left saves the job, whose file
// then holds the title with its first title, codes and materials as they
// were.
GuionSesion datos_generales()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726);
    for (int k = 0; k < 40; k++) g.tecla_item(4113, 7, 0x2E);   // the old title deleted
    g.teclas_item(4113, 7, "segundo").clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexEntradaPilares, LaFilaDeDatosGeneralesCambiaElTitulo)
{
    auto lee = [&]() {
        std::vector<std::string> v;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        if (obra_lee(&vdefObra, NULL))
            v = {vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "", vdefObra.titulo_2 != NULL ? vdefObra.titulo_2 : "",
                 std::to_string(vdefObra.normaHorm), vdefObra.horm_forjados.nombre != NULL ? vdefObra.horm_forjados.nombre : "",
                 vdefObra.acero_barras_pilares.nombre != NULL ? vdefObra.acero_barras_pilares.nombre : ""};
        obra_libera(&vdefObra);
        return v;
    };
    const std::vector<std::string> antes = lee();
    ASSERT_EQ(antes.size(), 5u);
    ResultadoSesion r = corre(datos_generales(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<std::string> despues = lee();
    ASSERT_EQ(despues.size(), 5u);
    EXPECT_EQ(despues[0], antes[0]);
    EXPECT_EQ(despues[1], "segundo");
    for (size_t k = 2; k < 5; k++) EXPECT_EQ(despues[k], antes[k]) << k;
    comprueba_obra();
}

// The wind button of the general data: code 1 picked from its list opens
// that code's data dialog (the actions' own), which refuses without a
// width exposed to the wind and is then cancelled: the job saved on leaving
// the mode has no wind again.
TEST_F(TrabexEntradaPilares, ElVientoDeLosDatosGenerales)
{
    auto lee = [&]() {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        std::vector<int> v;
        if (obra_lee(&vdefObra, NULL)) v = {vdefObra.viento.viento, vdefObra.viento.viento_x, vdefObra.viento.viento_y};
        obra_libera(&vdefObra);
        return v;
    };
    ASSERT_EQ(lee(), (std::vector<int>{0, 1, 1}));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 25).elige_popup(4113, 48, 1);
    g.clic_aceptar(0).clic_cancelar(0).clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("ancho de banda"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(lee(), (std::vector<int>{0, 1, 1}));   // cancelled: no wind, as before
}

// The load-case sets button of the general data opens the job's dialog of
// the additional cases; a row added there and accepted is in the job saved
// on leaving the mode, and the dialog's count shows it.
TEST_F(TrabexEntradaPilares, LosCasosAdicionalesDeLosDatosGenerales)
{
    auto lee = [&]() {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        std::vector<int> v;
        if (obra_lee(&vdefObra, NULL) && vdefObra.asigCCE != NULL)
            for (int i = 0; i < vdefObra.asigCCE->numCCE; i++) v.push_back(vdefObra.asigCCE->tipoCCE[i]);
        obra_libera(&vdefObra);
        return v;
    };
    const std::vector<int> antes = lee();
    ASSERT_LT(antes.size(), 8u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 52).clic_item(3000, 19).clic_aceptar(3000);
    g.clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    std::vector<int> esperado = antes;
    esperado.push_back(-1);   // a new row: the first entry of the types
    EXPECT_EQ(lee(), esperado) << r.ficheros[MENSAJES];
}

// A new job from the floor mode's job choice (row 0, "new" in the job
// file dialog, which a test run opens on the session's folder): the floor
// program writes that folder to ENTPIL2.NUE and enters the mode, whose
// general data dialog names the job and gives its title; the window
// closed in the mode writes the job there and ends with 0.
GuionSesion obra_nueva()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
    g.teclas_item(4113, 5, "nueva").teclas_item(4113, 7, "prueba").clic_aceptar(4113);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

class TrabexObraNueva : public TrabexEntradaPilares, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexObraNueva, DesdeLaEleccionDeObra)
{
    ServidorX x;
    std::unique_ptr<EntornoPrueba> pantalla;
    if (std::string(GetParam()) == "x11") {
        ASSERT_TRUE(x.arranca()) << x.error();
        pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
    }
    ResultadoSesion r = corre(obra_nueva(), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string nue = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/entpil2.nue"));
    EXPECT_NE(nue.find("SESIONES\\DATOS"), std::string::npos) << nue;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica("\\SESIONES\\DATOS\\NUEVA.Q8E");
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES];
    EXPECT_STREQ(vdefObra.titulo_1, "NUEVA");   // the first title took the name
    EXPECT_STREQ(vdefObra.titulo_2, "prueba");
    EXPECT_EQ(vdefObra.normaHorm, 1);
    EXPECT_STREQ(vdefObra.horm_forjados.nombre, "HA-25");
    EXPECT_STREQ(vdefObra.acero_barras_pilares.nombre, "B 400 S");
    obra_libera(&vdefObra);
    const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    EXPECT_NE(ult.find("\\SESIONES\\DATOS\\NUEVA.Q8E"), std::string::npos) << ult;
}
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraNueva, ::testing::Values("headless", "x11"));

TEST_F(TrabexEntradaPilares, EntraEnElModoYVuelveEnX11)
{
    ServidorX x;
    if (!x.arranca()) GTEST_SKIP() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    ResultadoSesion r = corre(entra_y_sale(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    comprueba_obra();
}

}  // namespace
