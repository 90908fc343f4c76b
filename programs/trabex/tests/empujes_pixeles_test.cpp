// The earth-pressure dialogs of a wall as the screen shows them (the build
// of TRABEX that pictures them, prueba_sesion_captura.h): the example
// job's ground floor given a wall from P5 to P9, and one definition with
// its fill halfway up the wall (1.8 t/m3, 30 degrees, drained).  From the
// floor menu's wall data dialog (item 76) the wall's earth-pressure dialog
// opens; its left face is given the definition and its law previewed.
//   - The wall's dialog, as it opens and with the face given: its labels
//     whole and apart.  Its sketch shows the wall in the light ink (colour
//     0: the dialog's ground is black, colour 7, which once hid the wall)
//     with the fill's level line (colour 6) halfway up its left face.
//   - The preview, one drawing unit per unit of pressure, the wall in the
//     light ink too, and situation 1 in colour 4 (once also the colour of
//     the item's frame, the last drawn): along the axis over the upper
//     half of the wall, where there is no fill, then opening to K 1.8 h/2
//     at the bottom of the wall of height h, with K
//     the active coefficient (1 - sin 30) / (1 + sin 30) = 1/3 or the
//     at-rest one 1 - sin 30 = 1/2: the law's box is 0.9 K as wide as it
//     is high, and at three quarters of the height the law stands half its
//     width off the axis.
//   - From the wall's dialog the definitions dialog, and from its sketch of
//     situation 1 the situation editor: labels whole and apart (the two
//     radio buttons of the list once overlapped), the wall in the light
//     ink with the fill's line on the right face in the list's sketch and
//     on the left in the editor's; with the focus on the fill's level the
//     editor's sketch marks it in colour 4.
// Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dxcolor.h"
#include "empmu.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_muros.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

constexpr int16_t EMPUJE_MURO = 3, CARA_IZQUIERDA = 6, LEY = 11, PREVISTA = 4;
constexpr int16_t DEFINICIONES = 1, BOTON_DEFINICIONES = 1, SITUACION1 = 8, SITUACION = 2, COTA_RELLENO = 16;

using namespace fotos_dialogo;

// The frame's lines run along a drawing's edges, some pixels thick.
constexpr int MARCO = 10;
std::vector<int> caja(const Dibujo &d, unsigned color) { return caja_tinta(d, color, MARCO); }

class TrabexEmpujesPixeles : public SesionMuros, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexEmpujesPixeles, ElDialogoYLaLeyDelMuroSeVenComoSonLosEmpujes)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(pon_muro());
    ASSERT_TRUE(pon_definiciones_muro({"UNO"}, EMPMU_NINGUNO, EMPMU_NINGUNO));
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(5, 1278).clic_item(MURO, MURO_EMPUJES);
    g.clic_item(EMPUJE_MURO, CARA_IZQUIERDA).clic_item(EMPUJE_MURO, LEY).clic_aceptar(PREVISTA);
    g.clic_item(EMPUJE_MURO, BOTON_DEFINICIONES).clic_item(DEFINICIONES, SITUACION1);
    g.clic_item(SITUACION, COTA_RELLENO).clic_cancelar(SITUACION).clic_cancelar(DEFINICIONES);
    g.clic_cancelar(EMPUJE_MURO).clic_cancelar(MURO);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_en_planta_baja(g, GetParam(), TRABEX_CAPTURAS,
                                             {PRUEBA_CAPTURA_EMPUJES_MURO, PRUEBA_CAPTURA_LEY_EMPUJES,
                                              PRUEBA_CAPTURA_DEFINICIONES_EMPUJE, PRUEBA_CAPTURA_SITUACION_EMPUJE});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    const std::vector<Foto> muro = lee_fotos(r.ficheros[PRUEBA_CAPTURA_EMPUJES_MURO]);
    ASSERT_GE(muro.size(), 2u) << "the dialog as it opened and with the left face given";
    for (size_t k = 0; k < muro.size(); k++) {
        SCOPED_TRACE("picture " + std::to_string(k));
        etiquetas_legibles(muro[k]);
    }
    {
        const Foto &f = muro.back();
        ASSERT_TRUE(f.dibujos.count(3)) << "one situation: item 3";
        const Dibujo &d = f.dibujos.at(3);
        SCOPED_TRACE(muestra(d));
        const std::vector<int> pared = caja(d, pal_Color(0) & 0xFFFFFF), relleno = caja(d, pal_Color(6) & 0xFFFFFF);
        ASSERT_LE(pared[1], pared[3]) << "the wall drawn in the light ink on the dialog's black ground";
        ASSERT_LE(relleno[1], relleno[3]) << "the fill's level line";
        EXPECT_GT(pared[3] - pared[1], (int)d.filas.size() / 2) << "the wall along its height";
        EXPECT_NEAR((relleno[1] + relleno[3]) / 2.0, (pared[1] + pared[3]) / 2.0, 12) << "the fill halfway up";
        EXPECT_LT(relleno[0] + relleno[2], pared[0] + pared[2]) << "the fill on the left face";
    }

    const std::vector<Foto> ley = lee_fotos(r.ficheros[PRUEBA_CAPTURA_LEY_EMPUJES]);
    ASSERT_FALSE(ley.empty());
    const Foto &f = ley.back();
    ASSERT_TRUE(f.dibujos.count(3)) << "one situation: item 3";
    const Dibujo &d = f.dibujos.at(3);
    SCOPED_TRACE(muestra(d));
    const std::vector<int> s1 = caja(d, pal_Color(4) & 0xFFFFFF), pared = caja(d, pal_Color(0) & 0xFFFFFF);
    ASSERT_LE(s1[1], s1[3]) << "no law in colour 4";
    ASSERT_LE(pared[1], pared[3]) << "the wall drawn in the light ink on the dialog's black ground";
    EXPECT_NEAR(s1[1], pared[1], 2) << "the law from the wall's top";
    const int alto = s1[3] - s1[1], ancho = s1[2] - s1[0];
    ASSERT_GT(alto, 40) << "the law along the wall's height";
    // The columns of colour 4 in row y, as offsets from the axis (the
    // law's column at its top, where there is no fill).
    auto en_fila = [&](int y, int eje) {
        std::vector<int> v;
        for (int x = MARCO; x < (int)d.filas[(size_t)y].size() - MARCO; x++) {
            const char c = d.filas[(size_t)y][(size_t)x];
            if (d.colores.count(c) && d.colores.at(c) == (pal_Color(4) & 0xFFFFFF)) v.push_back(std::abs(x - eje));
        }
        return v;
    };
    const std::vector<int> arriba = en_fila(s1[1] + 1, 0);
    ASSERT_FALSE(arriba.empty());
    const int eje = arriba.front();
    const double forma = (double)ancho / alto;
    EXPECT_TRUE(std::fabs(forma - 0.9 / 3) < 0.03 || std::fabs(forma - 0.9 / 2) < 0.03) << forma;
    for (const std::vector<int> &fila : {en_fila(s1[1] + alto / 4, eje), en_fila(s1[1] + alto * 3 / 8, eje)}) {
        ASSERT_FALSE(fila.empty());
        EXPECT_LE(*std::max_element(fila.begin(), fila.end()), 2) << "no pressure above the fill";
    }
    const std::vector<int> tres_cuartos = en_fila(s1[1] + alto * 3 / 4, eje);
    ASSERT_FALSE(tres_cuartos.empty());
    EXPECT_NEAR(*std::max_element(tres_cuartos.begin(), tres_cuartos.end()), ancho / 2.0, 3)
        << "half the bottom's pressure halfway down the fill";

    // The definitions dialog and the situation editor: labels legible, the
    // wall in the light ink with the fill's line, on the right face in the
    // list's sketch and on the left in the editor's; with the focus on the
    // fill's level the editor marks it in colour 4.
    const std::vector<Foto> lista = lee_fotos(r.ficheros[PRUEBA_CAPTURA_DEFINICIONES_EMPUJE]),
                            situacion = lee_fotos(r.ficheros[PRUEBA_CAPTURA_SITUACION_EMPUJE]);
    ASSERT_FALSE(lista.empty());
    ASSERT_FALSE(situacion.empty());
    struct Esquema {
        const char *nombre;
        const Foto &foto;
        int item;
        bool izquierda;
    };
    for (const Esquema &e : {Esquema{"list", lista.back(), SITUACION1, false},
                             Esquema{"situation", situacion.back(), 2, true}}) {
        SCOPED_TRACE(e.nombre);
        etiquetas_legibles(e.foto);
        ASSERT_TRUE(e.foto.dibujos.count(e.item));
        const Dibujo &d = e.foto.dibujos.at(e.item);
        SCOPED_TRACE(muestra(d));
        const std::vector<int> pared = caja(d, pal_Color(0) & 0xFFFFFF), relleno = caja(d, pal_Color(6) & 0xFFFFFF);
        ASSERT_LE(pared[1], pared[3]) << "the wall in the light ink";
        ASSERT_LE(relleno[1], relleno[3]) << "the fill's level line";
        EXPECT_EQ(relleno[0] + relleno[2] < pared[0] + pared[2], e.izquierda) << "the fill's face";
    }
    bool marcada = false;
    for (const Foto &f : situacion)
        if (f.dibujos.count(2)) marcada = marcada || caja(f.dibujos.at(2), pal_Color(4) & 0xFFFFFF)[1] <= caja(f.dibujos.at(2), pal_Color(4) & 0xFFFFFF)[3];
    EXPECT_TRUE(marcada) << "the fill's level marked in colour 4 while its edit has the focus";
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEmpujesPixeles, ::testing::Values("headless", "x11"));

}   // namespace
