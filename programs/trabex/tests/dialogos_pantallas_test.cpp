// TRABEX's shear-wall dialogs and the column worst-case list as the screen
// shows them (the build of TRABEX that pictures them at each state,
// prueba_sesion_captura.h), headless and on X11:
//   - the placed shear-wall dialog of the column row's new wall: every
//     label whole inside its window, no two labels over each other, the
//     wall drawn on the job's elevation and the type's plan fitted to its
//     item;
//   - the type editor and the segment thickness dialog of a new type: the
//     segment drawn where the presses were, the thickness list showing the
//     job's floors; the segment tool's rubber band following the pointer,
//     erased as it leaves the plan and drawn again as it comes back;
//   - the column reinforcement dialog's worst-case list on the calculated
//     example job: the rows of the governing triple filled in colour 12,
//     two equal rows both, the other rows on the dialog's ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dxcolor.h"
#include "obra.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

using namespace fotos_dialogo;

class TrabexDialogosPantallas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    ResultadoSesion corre_captura(const GuionSesion &g, std::vector<std::string> ficheros)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        ficheros.push_back(ERRORES);
        ficheros.push_back(MENSAJES);
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       ficheros, GetParam());
    }
    static void entra(GuionSesion &g, int opcion)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, (int16_t)(opcion - 1));
    }
    // The column row's new shear wall, its types button, a new type named
    // nombre and the segment tool.
    static void tramo_de_tipo_nuevo(GuionSesion &g, const char *nombre)
    {
        entra(g, 2);
        g.clic_item(4111, 17);
        g.clic_item(10001, 13);
        g.teclas_item(10001, 15, nombre);
        g.clic_item(10001, 3);
    }
    static void sale(GuionSesion &g)
    {
        g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    }
};

// The bands of a list's cells picture between its horizontal grid lines
// (pixel rows of one colour from end to end): first and last row of each.
std::vector<std::pair<int, int>> bandas(const Lista &l)
{
    std::vector<std::pair<int, int>> b;
    int desde = -1;
    for (int y = 0; y < (int)l.filas.size(); y++) {
        const std::string &f = l.filas[(size_t)y];
        const bool rejilla = !f.empty() && f.find_first_not_of(f[0]) == std::string::npos;
        if (!rejilla && desde < 0) desde = y;
        if (rejilla && desde >= 0) b.push_back({desde, y - 1}), desde = -1;
    }
    if (desde >= 0) b.push_back({desde, (int)l.filas.size() - 1});
    return b;
}

// The most frequent colour of a band.
char fondo_banda(const Lista &l, std::pair<int, int> b)
{
    std::map<char, int> n;
    for (int y = b.first; y <= b.second; y++)
        for (char c : l.filas[(size_t)y]) n[c]++;
    return std::max_element(n.begin(), n.end(), [](auto &x, auto &y) { return x.second < y.second; })->first;
}

// The ink of a band: its pixels neither of its ground nor of what an empty
// band shows at the same place (the column lines, the border).
int tinta_banda(const Lista &l, std::pair<int, int> b, std::pair<int, int> vacia)
{
    const char fondo = fondo_banda(l, b);
    int n = 0;
    for (int y = b.first; y <= b.second; y++) {
        const int yv = std::min(vacia.first + (y - b.first), vacia.second);
        for (int x = 0; x < l.ancho; x++) {
            const char c = l.filas[(size_t)y][(size_t)x];
            n += c != fondo && c != l.filas[(size_t)yv][(size_t)x];
        }
    }
    return n;
}

std::string dibujo_lista(const Lista &l)
{
    std::string s;
    for (const std::string &f : l.filas) s += f + "\n";
    for (auto [c, rgb] : l.colores) s += std::string("color ") + c + " " + std::to_string(rgb) + "\n";
    return s;
}

// The column reinforcement dialog of P2 on the example job calculated with
// three worst-case triples a span, the first and the last the same and
// much larger than the second: the design is governed by that triple, so
// the list's first and third rows are marked (filled in colour 12), the
// second is not, and every row's figures can be read (ink on its ground;
// the unmarked row was once filled black under black figures).
TEST_P(TrabexDialogosPantallas, LaListaDePesimosMarcaLasFilasDeLaTernaQueGobierna)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the columns of a job with walls are not designed
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{60.0, 3.0, 2.0}, {20.0, 0.5, 0.2}, {60.0, 3.0, 2.0}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
    g.clic_cancelar(4173);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_captura(g, {PRUEBA_CAPTURA_PESIMOS});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_PESIMOS]);
    ASSERT_FALSE(fotos.empty()) << r.ficheros[PRUEBA_CAPTURA_PESIMOS].substr(0, 2000);
    const Foto &f = fotos.back();
    ASSERT_EQ(f.listas.size(), 1u);
    const Lista &l = f.listas[0];
    SCOPED_TRACE(dibujo_lista(l));
    ASSERT_EQ(l.lineas, 3);
    const std::vector<std::vector<std::string>> celdas = {
        {"60.00", "3.00", "2.00"}, {"20.00", "0.50", "0.20"}, {"60.00", "3.00", "2.00"}};
    EXPECT_EQ(l.celdas, celdas);
    etiquetas_legibles(f);

    const std::vector<std::pair<int, int>> b = bandas(l);
    ASSERT_GT(b.size(), 3u) << "three rows and an empty one shown";
    const std::pair<int, int> vacia = b[3];
    const char suelo = fondo_banda(l, vacia);
    auto color = [&](char c) { return l.colores.count(c) ? l.colores.at(c) : 0xFFFFFFFFu; };
    const unsigned rojo = pal_Color(12) & 0xFFFFFF;
    EXPECT_NE(color(suelo), rojo);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE("row " + std::to_string(i));
        const bool marcada = i != 1;
        EXPECT_EQ(color(fondo_banda(l, b[(size_t)i])) == rojo, marcada);
        if (!marcada) {
            EXPECT_EQ(fondo_banda(l, b[(size_t)i]), suelo) << "an unmarked row on the list's ground";
        }
        EXPECT_GT(tinta_banda(l, b[(size_t)i], vacia), 20) << "its figures to be read";
    }
}

// The column row's new shear wall opens the placed-wall dialog on the
// example job: its labels are whole and apart; the job's elevation with
// the wall (item 5) and the type's plan (item 16) are drawn, the plan
// fitted to its item, centred both ways.  From its types button, the type
// editor on a new type with one segment drawn by two presses in its plan:
// its labels whole and apart, the plan drawn anew with the segment; the
// segment's thickness dialog lists the job's floors from the top, 0.100 m
// a side, with its labels whole.
TEST_P(TrabexDialogosPantallas, DialogosDeLaPantallaNuevaSeLeenYDibujan)
{
    VENTANAS_DE_SESION(GetParam());
    int plantas = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { plantas = o.numPlantas; }));
    GuionSesion g;
    tramo_de_tipo_nuevo(g, "tn");
    g.puntero_en_item(10001, 2, 30, 50, 100, 100).pulsa_aqui();
    g.puntero_en_item(10001, 2, 70, 50, 100, 100).pulsa_aqui();
    g.clic_aceptar(304);
    g.clic_cancelar(10001);
    g.clic_cancelar(4111);
    g.clic_en_planta(5.0, 6.0);
    sale(g);
    ResultadoSesion r = corre_captura(g, {PRUEBA_CAPTURA_PANTALLA, PRUEBA_CAPTURA_TIPOS_PANTALLA,
                                          PRUEBA_CAPTURA_ESPESORES_PANTALLA});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    const std::vector<Foto> pantalla = lee_fotos(r.ficheros[PRUEBA_CAPTURA_PANTALLA]);
    ASSERT_FALSE(pantalla.empty());
    {
        SCOPED_TRACE("placed wall\n" + muestra(pantalla.front()));
        const Foto &f = pantalla.front();
        etiquetas_legibles(f);
        ASSERT_TRUE(f.dibujos.count(5) && f.dibujos.count(16));
        EXPECT_LE(caja_tinta(f.dibujos.at(5))[0], caja_tinta(f.dibujos.at(5))[2]) << "the elevation drawn";
        const Dibujo &plano = f.dibujos.at(16);
        const std::vector<int> t = caja_tinta(plano);
        ASSERT_LE(t[0], t[2]) << "the type's plan drawn";
        EXPECT_LE(std::abs(t[0] - (plano.ancho - 1 - t[2])), 3) << "centred across";
        EXPECT_LE(std::abs(t[1] - (plano.alto - 1 - t[3])), 3) << "centred up and down";
    }

    const std::vector<Foto> espesores = lee_fotos(r.ficheros[PRUEBA_CAPTURA_ESPESORES_PANTALLA]);
    ASSERT_FALSE(espesores.empty());
    {
        const Foto &f = espesores.front();
        SCOPED_TRACE("thicknesses\n" + muestra(f));
        etiquetas_legibles(f);
        ASSERT_EQ(f.listas.size(), 1u);
        std::vector<std::vector<std::string>> filas;
        for (int k = plantas; k >= 1; k--) filas.push_back({std::to_string(k), "0.100", "0.100"});
        EXPECT_EQ(f.listas[0].celdas, filas);
    }

    const std::vector<Foto> tipos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_TIPOS_PANTALLA]);
    ASSERT_GE(tipos.size(), 2u);
    {
        SCOPED_TRACE("type editor\n" + muestra(tipos.back()));
        etiquetas_legibles(tipos.back());
        // the plan of the new type, empty as it opened, drawn anew with its segment
        const Foto *vacio = nullptr;
        for (const Foto &f : tipos)
            if (vacio == nullptr && f.textos.count(15) && f.textos.at(15).second.empty() && f.dibujos.count(2)) vacio = &f;
        ASSERT_NE(vacio, nullptr) << "the new type shown empty";
        ASSERT_TRUE(tipos.back().dibujos.count(2));
        EXPECT_NE(vacio->dibujos.at(2).filas, tipos.back().dibujos.at(2).filas) << "the segment drawn";
    }
}

// The pixels where two pictures of one drawing differ: (x, y).
std::vector<std::pair<int, int>> diferencias(const Dibujo &a, const Dibujo &b)
{
    std::vector<std::pair<int, int>> d;
    if (a.ancho != b.ancho || a.alto != b.alto || a.filas.size() != b.filas.size()) return d;
    for (int y = 0; y < (int)a.filas.size(); y++)
        for (int x = 0; x < (int)a.filas[(size_t)y].size() && x < (int)b.filas[(size_t)y].size(); x++)
            if (a.filas[(size_t)y][(size_t)x] != b.filas[(size_t)y][(size_t)x]) d.push_back({x, y});
    return d;
}

// The type editor's segment tool with its first point entered at the left
// of the plan: moved to the right, the rubber band runs from the point to
// the pointer (a level run of changed pixels between them; the first point
// is where the plan, refitted to it, shows it); the pointer
// taken out of the plan, over the new-type button, erases it (the plan as
// it was); brought back, the band is there again; the second press ends
// the segment.
TEST_P(TrabexDialogosPantallas, LaBandaDelTramoSigueAlPunteroYSeBorraAlSalir)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    tramo_de_tipo_nuevo(g, "tb");
    g.puntero_en_item(10001, 2, 30, 50, 100, 100).pulsa_aqui();
    g.puntero_en_item(10001, 2, 70, 50, 100, 100);
    g.puntero_en_item(10001, 13, 50, 50, 100, 100);   // out of the plan
    g.puntero_en_item(10001, 2, 70, 50, 100, 100);    // and back
    g.puntero_en_item(10001, 2, 60, 50, 100, 100);
    g.pulsa_aqui();
    g.clic_aceptar(304);
    g.clic_cancelar(10001);
    g.clic_cancelar(4111);
    g.clic_en_planta(5.0, 6.0);
    sale(g);
    ResultadoSesion r = corre_captura(g, {PRUEBA_CAPTURA_TIPOS_PANTALLA});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_TIPOS_PANTALLA]);
    std::vector<const Dibujo *> planos;   // the plan's pictures, one a change
    for (const Foto &f : fotos)
        if (f.dibujos.count(2) && (planos.empty() || planos.back()->filas != f.dibujos.at(2).filas))
            planos.push_back(&f.dibujos.at(2));
    std::string todas;   // each picture against the one before: how many pixels changed, and where
    for (size_t i = 1; i < planos.size(); i++) {
        const auto d = diferencias(*planos[i - 1], *planos[i]);
        int x0 = 9999, x1 = -1, y0 = 9999, y1 = -1;
        for (auto [x, y] : d) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        todas += std::to_string(i) + ": " + std::to_string(d.size()) + " in x " + std::to_string(x0) + ".." +
                 std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1) + "\n";
    }
    SCOPED_TRACE(todas);
    // the band: a picture that adds to the one before a level run across
    // the middle of the plan
    size_t banda = 0;
    for (size_t i = 1; i < planos.size() && banda == 0; i++) {
        const auto d = diferencias(*planos[i - 1], *planos[i]);
        if (d.empty()) continue;
        int x0 = d.front().first, x1 = x0, y0 = d.front().second, y1 = y0;
        for (auto [x, y] : d) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        const int w = planos[i]->ancho;
        if (y1 - y0 <= 2 && x1 - x0 >= w / 6 && x1 - x0 <= w / 2 && (int)d.size() >= (x1 - x0) * 3 / 4) banda = i;
    }
    ASSERT_GT(banda, 0u) << "no rubber band drawn";
    // out of the plan: the plan as it was before the band
    size_t fuera = 0;
    for (size_t i = banda + 1; i < planos.size() && fuera == 0; i++)
        if (planos[i]->filas == planos[banda - 1]->filas) fuera = i;
    ASSERT_GT(fuera, 0u) << "the band not erased on leaving";
    // back in: the band where it was as the pointer left, then following it
    size_t vuelta = 0;
    for (size_t i = fuera + 1; i < planos.size() && vuelta == 0; i++)
        if (planos[i]->filas == planos[fuera - 1]->filas) vuelta = i;
    ASSERT_GT(vuelta, 0u) << "the band not back on coming in";
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDialogosPantallas, ::testing::Values("headless", "x11"));

}   // namespace
