// TRABEX's column-entry mode on the example job, the dialogs of the column
// and floor rows as the screen shows them (the build of TRABEX that
// pictures them at each state, prueba_sesion_captura.h):
//   - the column operations' fixity row: the column's per-floor fixity
//     dialog, shrunk to the job's four floors, shows the job's top-floor
//     fixity applied to the column's last row, and focusing that row's
//     value marks its floor line in the elevation;
//   - the vertical-loads row: the dialog's units-and-signs table drawn in
//     its item;
//   - the floors-and-groups row's floor edit: the height column draws the
//     storey's dimension line right of the floors; Enter in the foundation
//     level goes back to the list's top line, marked in the elevation.
//   - the edit row's column dialog: a floor made steel through the
//     piece-kind picker gets the default member, named on its profile
//     button and drawn in its row, and is saved with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cotas.h"
#include "bibperf.h"
#include "defperf.h"
#include "descpiez.h"
#include "dgedpiez.h"
#include "serperf.h"
#include "dgcarvpi.h"
#include "dgcfemp.h"
#include "dgedpl.h"
#include "obra.h"
#include "opccalc.h"
#include "piezas.h"
#include "plat_entrada.h"
#include "prueba_bytes.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "pzmetstr.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

// One picture of a dialog as the capture file gives it.
struct Foto {
    std::map<int, std::vector<int>> rects;   // id -> visible, left, top, right, bottom
    std::map<int, std::pair<bool, std::string>> textos;
    int ancho = 0, alto = 0;
    std::vector<std::string> filas;   // the drawing item, '.' its ground
    char en(int x, int y) const { return filas[(size_t)y][(size_t)x]; }
};

std::vector<Foto> lee_fotos(const std::string &texto)
{
    std::vector<Foto> v;
    std::istringstream in(texto);
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea == "captura") {
            v.emplace_back();
        } else if (v.empty() || linea == "fin") {
            continue;
        } else if (linea.rfind("rect ", 0) == 0) {
            std::istringstream l(linea.substr(5));
            int id = 0;
            std::vector<int> r(5);
            l >> id >> r[0] >> r[1] >> r[2] >> r[3] >> r[4];
            v.back().rects[id] = r;
        } else if (linea.rfind("texto ", 0) == 0) {
            std::istringstream l(linea.substr(6));
            int id = 0, vis = 0;
            l >> id >> vis;
            std::string t;
            if (l.peek() == ' ') l.get();
            std::getline(l, t);
            v.back().textos[id] = {vis != 0, t};
        } else if (linea.rfind("item ", 0) == 0) {
            std::istringstream l(linea.substr(5));
            int id = 0;
            l >> id >> v.back().ancho >> v.back().alto;
            for (int j = 0; j < v.back().alto && std::getline(in, linea); j++) v.back().filas.push_back(linea);
        }
    }
    return v;
}

// Pixels that differ between two pictures of the same drawing: (x, y).
std::vector<std::pair<int, int>> cambios(const Foto &a, const Foto &b)
{
    std::vector<std::pair<int, int>> d;
    if (a.ancho != b.ancho || a.alto != b.alto || (int)a.filas.size() != a.alto || (int)b.filas.size() != b.alto) return d;
    for (int y = 0; y < a.alto; y++)
        for (int x = 0; x < a.ancho; x++)
            if (a.en(x, y) != b.en(x, y)) d.push_back({x, y});
    return d;
}

// The rows of a picture holding a horizontal run of ink at least `largo`
// pixels long.
std::vector<int> filas_con_linea(const Foto &f, int largo)
{
    std::vector<int> r;
    for (int y = 0; y < (int)f.filas.size(); y++) {
        int n = 0, mejor = 0;
        for (char c : f.filas[(size_t)y]) n = c != '.' ? n + 1 : 0, mejor = std::max(mejor, n);
        if (mejor >= largo) r.push_back(y);
    }
    return r;
}

class TrabexDialogosColumnas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre_captura(const GuionSesion &g, const char *fichero)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, fichero}, GetParam());
    }
    // The column menu's option k (from 0) on the column at (x, y); after
    // `dialogo`, the operation ended, the mode left and the program closed.
    static void columna(GuionSesion &g, int opcion, double x, double y)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, (int16_t)opcion);
        g.clic_en_planta(x, y);
    }
    static void sale_de_columna(GuionSesion &g)
    {
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    }
};

// The fixity row (option 14) on a column of the example job that reaches
// its top floor.  The dialog is shrunk to the four rows (at least ten rows
// high: the buttons under the tenth slot, above the fourteenth); the
// information line shows the job's top-floor fixity (not 1 by default)
// times the x value of the column's last row; focusing that value marks
// one floor line in the elevation, the topmost one the column reaches.
TEST_P(TrabexDialogosColumnas, EmpotramientoMarcaLaPlantaYMuestraElDeLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    double x = 0, y = 0, ultimo = 0, obra_coef = 1;
    int plantas = 0;
    bool hallado = false;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        plantas = o.numPlantas;
        obra_coef = o.datosRes.opcPil != NULL ? o.datosRes.opcPil->coef_empotramiento_ultima_planta : 1.0;
        for (uint16_t i = 0; i < o.numPilares && !hallado; i++) {
            const pilar_t &p = o.pilar[i];
            if (p.primeraPlanta != 0 || p.primeraPlanta + p.numPlantas != o.numPlantas) continue;
            cota_xy_punto(p.punto, &o.puntos->PunBase, &x, &y);
            ultimo = p.planta[p.numPlantas - 1].coef[0];
            hallado = true;
        }
    }));
    ASSERT_TRUE(hallado) << "the example job has no column from the foundation to the top";
    ASSERT_NE(obra_coef, 1.0);
    ASSERT_LE(plantas, 14);
    const int16_t D = DGCFEMP_DIALOGO;
    GuionSesion g;
    columna(g, 13, x, y);
    g.clic_item(D, 8);   // the x value of the top row
    g.clic_item(D, 10);
    g.clic_item(D, 8);
    g.clic_cancelar(D);
    sale_de_columna(g);
    ResultadoSesion r = corre_captura(g, PRUEBA_CAPTURA_COEFICIENTES);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_COEFICIENTES]);
    ASSERT_GE(fotos.size(), 2u) << r.ficheros[PRUEBA_CAPTURA_COEFICIENTES];
    const Foto &antes = fotos.front(), &despues = fotos.back();

    char esperado[96];
    snprintf(esperado, sizeof esperado, "   %.2fx%.2f=%.2f", ultimo, obra_coef, ultimo * obra_coef);
    ASSERT_TRUE(antes.textos.count(147));
    EXPECT_TRUE(antes.textos.at(147).first);
    EXPECT_EQ(antes.textos.at(147).second, esperado);
    EXPECT_TRUE(antes.textos.at(146).first);
    EXPECT_FALSE(antes.textos.at(146).second.empty());

    // shrunk: the information line and the buttons right under the rows'
    // frame, which holds ten slots
    const std::vector<int> &ok = antes.rects.at(0), &marco = antes.rects.at(6), &s9 = antes.rects.at(44),
                           &s13 = antes.rects.at(60);
    EXPECT_GE(marco[4], s9[4]) << "at least ten rows high";
    EXPECT_LT(ok[2], s13[2]) << "the buttons moved up to the rows";
    EXPECT_GE(ok[2], marco[4]);

    // the mark: a band of changed pixels along the column's top floor line
    const std::vector<std::pair<int, int>> d = cambios(antes, despues);
    ASSERT_FALSE(d.empty()) << "no mark drawn";
    int y0 = d.front().second, y1 = y0, x0 = d.front().first, x1 = x0;
    for (auto [cx, cy] : d) y0 = std::min(y0, cy), y1 = std::max(y1, cy), x0 = std::min(x0, cx), x1 = std::max(x1, cx);
    EXPECT_LE(y1 - y0, 2) << "one floor line";
    const std::vector<int> lineas = filas_con_linea(antes, antes.ancho / 3);
    ASSERT_FALSE(lineas.empty());
    EXPECT_LE(std::abs(y0 - lineas.front()), 1) << "the top floor's line";
    EXPECT_GT(x1 - x0, antes.ancho / 3);
}

// The vertical-loads row (option 17): the table of the six components is
// drawn in item 4, fitted to it, taller than wide.
TEST_P(TrabexDialogosColumnas, CargasVerticalesDibujanLaTablaDeUnidades)
{
    VENTANAS_DE_SESION(GetParam());
    double x = 0, y = 0;
    int cce = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        ASSERT_GT(o.numPilares, 0);
        cota_xy_punto(o.pilar[0].punto, &o.puntos->PunBase, &x, &y);
        cce = o.asigCCE != NULL ? (int)(signed char)o.asigCCE->numCCE : 0;
    }));
    ASSERT_GT(cce, 0) << "the example job has no additional load case";
    GuionSesion g;
    columna(g, 16, x, y);
    g.clic_cancelar(DGCARVPI_DIALOGO);
    sale_de_columna(g);
    ResultadoSesion r = corre_captura(g, PRUEBA_CAPTURA_CARGAS_VERTICALES);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_CARGAS_VERTICALES]);
    ASSERT_FALSE(fotos.empty()) << r.ficheros[MENSAJES];
    const Foto &f = fotos.back();
    ASSERT_GT(f.alto, 0);
    int x0 = f.ancho, x1 = -1, y0 = f.alto, y1 = -1, tinta = 0;
    for (int j = 0; j < f.alto; j++)
        for (int i = 0; i < f.ancho; i++)
            if (f.en(i, j) != '.') tinta++, x0 = std::min(x0, i), x1 = std::max(x1, i), y0 = std::min(y0, j), y1 = std::max(y1, j);
    ASSERT_GT(tinta, 200);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    EXPECT_TRUE(w > 0.7 * f.ancho || h > 0.7 * f.alto) << w << "x" << h << " of " << f.ancho << "x" << f.alto;
    EXPECT_GT(h, w);
    // the frame: a long horizontal line at the top and at the bottom of the ink
    const std::vector<int> lineas = filas_con_linea(f, w * 9 / 10);
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_LE(lineas.front() - y0, 1);
}

// The floor edit (floors-and-groups option 2): the top line's height cell
// made current draws a dimension line right of the storeys, as high as the
// top storey; the foundation line made current, then Enter in the level
// (item 5) puts the list back on its top line, whose floor line the
// elevation marks again.
TEST_P(TrabexDialogosColumnas, AlturaDePlantaConSuCotaEnElAlzado)
{
    VENTANAS_DE_SESION(GetParam());
    const int16_t D = DGEDPL_DIALOGO;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 2);
    g.clic_celdas(D, 3, 5, 1, 100, 100);    // top line, name
    g.clic_celdas(D, 3, 70, 1, 100, 100);   // top line, height
    g.clic_celdas(D, 3, 5, 5, 100, 100);    // the foundation's line
    g.clic_item(D, 5).tecla_item(D, 5, PLAT_VK_RETURN);
    g.clic_cancelar(D);
    g.clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_captura(g, PRUEBA_CAPTURA_ALTURAS);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_ALTURAS]);
    ASSERT_GE(fotos.size(), 3u) << r.ficheros[PRUEBA_CAPTURA_ALTURAS];
    // the rightmost column of the storeys' side lines, in the first picture
    const Foto &nombre = fotos[0];
    int derecha = -1;
    for (int i = 0; i < nombre.ancho; i++) {
        int n = 0;
        for (int j = 0; j < nombre.alto; j++) n += nombre.en(i, j) != '.';
        if (n > nombre.alto / 3) derecha = i;
    }
    ASSERT_GT(derecha, 0);
    // the picture with new ink right of the storeys: the dimension line
    const Foto *cota = nullptr;
    for (const Foto &f : fotos) {
        int n = 0;
        for (auto [cx, cy] : cambios(nombre, f)) n += cx > derecha + 2 && nombre.en(cx, cy) == '.';
        if (n > 10) {
            cota = &f;
            break;
        }
    }
    ASSERT_NE(cota, nullptr) << "no dimension line right of the storeys";
    int y0 = cota->alto, y1 = -1;
    for (auto [cx, cy] : cambios(nombre, *cota))
        if (cx > derecha + 2) y0 = std::min(y0, cy), y1 = std::max(y1, cy);
    const std::vector<int> lineas = filas_con_linea(nombre, nombre.ancho / 3);
    ASSERT_GE(lineas.size(), 2u);
    // the top storey: between the two highest floor lines (a line is two pixels)
    std::vector<int> plantas;
    for (int l : lineas)
        if (plantas.empty() || l > plantas.back() + 1) plantas.push_back(l);
    ASSERT_GE(plantas.size(), 2u);
    EXPECT_LE(std::abs(y0 - plantas[0]), 2);
    EXPECT_LE(std::abs(y1 - plantas[1]), 3);
    // after Enter in the level: the top line current again, its mark as on opening
    const Foto &ultima = fotos.back();
    EXPECT_TRUE(cambios(nombre, ultima).empty()) << "the top line's mark as when the dialog opened";
}

// A column of the job from the foundation to the top floor: its place and
// its index; false when there is none.
bool columna_entera(const obra_t &o, double *x, double *y, uint16_t *indice)
{
    for (uint16_t i = 0; i < o.numPilares; i++) {
        const pilar_t &p = o.pilar[i];
        if (p.primeraPlanta != 0 || p.numPlantas < 2 || p.primeraPlanta + p.numPlantas != o.numPlantas) continue;
        cota_xy_punto(p.punto, &o.puntos->PunBase, x, y);
        *indice = i;
        return true;
    }
    return false;
}

// The record of a steel member as the member writer writes it.
std::string registro_miembro(const miembro_metalico_t *m, array_t *series)
{
    return escribe([&](FILE *f) { pzmetstr_graba(m, series, NULL, f); });
}

// The edit row (option 3) on a column from the foundation to the top: a
// click on the top row's section opens the piece-kind picker, whose steel
// button makes that floor steel.  The row's profile button then names the
// member (its listing name cut to ten characters) and its section shows the
// member's outline, an I: two flanges wider than the web between them.
// Accepted and saved, the job read back holds on that floor the default
// member of the job's series, byte for byte, and concrete on the floors
// below.
TEST_P(TrabexDialogosColumnas, PlantaDeAceroConElMiembroPorDefecto)
{
    VENTANAS_DE_SESION(GetParam());
    double x = 0, y = 0;
    uint16_t indice = 0;
    bool hallado = false;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { hallado = columna_entera(o, &x, &y, &indice); }));
    ASSERT_TRUE(hallado) << "the example job has no column from the foundation to the top";
    const int16_t D = 4109, TIPO = 4110;
    GuionSesion g;
    columna(g, 2, x, y);
    g.clic_item(D, 17);     // the top row's section
    g.clic_item(TIPO, 2);   // steel
    g.clic_aceptar(D);
    sale_de_columna(g);
    g.clic_aceptar(-1);   // the group shown saved: its column's outline changed
    ResultadoSesion r = corre_captura(g, PRUEBA_CAPTURA_EDICION_PILAR);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    std::string leido, esperado, nombre;
    std::vector<int> tipos;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        ASSERT_LT(indice, o.numPilares);
        const pilar_t &p = o.pilar[indice];
        for (uint16_t f = 0; f < p.numPlantas; f++) tipos.push_back(descpiez_tipo(p.planta[f].pieza));
        const descpiez_t *pz = p.planta[p.numPlantas - 1].pieza;
        if (descpiez_tipo(pz) != DESCPIEZ_METALICA) return;
        leido = registro_miembro(descpiez_piezamet(pz), o.datosRes.series_perfiles);
        miembro_metalico_t *m = pzmetstr_crea_por_defecto(o.datosRes.series_perfiles);
        esperado = registro_miembro(m, o.datosRes.series_perfiles);
        pzmetstr_libera(m);
        char *n = piezalst_nombre(pz, o.datosRes.series_perfiles, 10);
        nombre = n;
        cad_libera(n);
    }));
    ASSERT_FALSE(tipos.empty());
    EXPECT_EQ(tipos.back(), DESCPIEZ_METALICA);
    for (size_t f = 0; f + 1 < tipos.size(); f++) EXPECT_NE(tipos[f], DESCPIEZ_METALICA) << f;
    ASSERT_NE(leido, "");
    EXPECT_TRUE(leido == esperado) << "the member saved is not the default one";

    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_EDICION_PILAR]);
    ASSERT_GE(fotos.size(), 2u) << r.ficheros[PRUEBA_CAPTURA_EDICION_PILAR];
    const Foto &f = fotos.back();
    ASSERT_TRUE(f.textos.count(256));
    EXPECT_TRUE(f.textos.at(256).first) << "the profile button shown";
    EXPECT_EQ(f.textos.at(256).second, nombre);
    EXPECT_FALSE(nombre.empty());
    // the outline: the widest inked rows (the flanges) at top and bottom,
    // narrower rows (the web) between them
    ASSERT_EQ((int)f.filas.size(), f.alto);
    std::vector<int> ancho(f.filas.size(), 0);
    for (size_t j = 0; j < f.filas.size(); j++) {
        const size_t a = f.filas[j].find_first_not_of('.'), b = f.filas[j].find_last_not_of('.');
        if (a != std::string::npos) ancho[j] = (int)(b - a + 1);
    }
    const int mas = *std::max_element(ancho.begin(), ancho.end());
    ASSERT_GT(mas, 4) << "no section drawn";
    std::vector<int> alas;
    for (size_t j = 0; j < ancho.size(); j++)
        if (ancho[j] >= mas - 1) alas.push_back((int)j);
    ASSERT_GE(alas.size(), 2u);
    int alma = 0;
    for (int j = alas.front() + 1; j < alas.back(); j++)
        if (ancho[(size_t)j] > 0 && ancho[(size_t)j] < mas / 2) alma++;
    std::string dibujo;
    for (const std::string &l : f.filas) dibujo += l + "\n";
    EXPECT_GT(alma, 0) << "no web between the flanges\n" << dibujo;
}

// The same floor made steel, its profile button opens the member editor:
// the second profile of the HEB series (the series pop-up of the rolled
// family, the profile pop-up of the series) chosen there and accepted, the
// job saved holds on that floor a member of that profile of that series.
TEST_P(TrabexDialogosColumnas, PerfilDeSerieElegidoEnElEditorDePieza)
{
    VENTANAS_DE_SESION(GetParam());
    double x = 0, y = 0;
    uint16_t indice = 0;
    bool hallado = false;
    int heb = -1, fila = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        hallado = columna_entera(o, &x, &y, &indice);
        // the series the job gets from the current library when a floor turns steel
        if (o.datosRes.series_perfiles == NULL || arr_GetNumElementos(o.datosRes.series_perfiles) == 0)
            bibperf_series_obra(&o.datosRes.series_perfiles, NULL, NULL, NULL);
        const array_t *s = o.datosRes.series_perfiles;
        for (uint32_t i = 0; s != NULL && i < arr_GetNumElementos(s) && heb < 0; i++) {
            const serie_t *se = (const serie_t *)arr_GetPuntero(s, i);
            if (defperf_familia_tipo_perfil(se->tipo_perfil) != DEFPERF_FAMILIA_LAMINADO) continue;
            if (std::string(se->nombre) == "HEB")
                heb = (int)i;
            else
                fila++;
        }
    }));
    ASSERT_TRUE(hallado) << "the example job has no column from the foundation to the top";
    ASSERT_GE(heb, 0) << "the current library has no HEB series";
    const int16_t D = 4109, TIPO = 4110, PIEZA = DGEDPIEZ_DIALOGO;
    GuionSesion g;
    columna(g, 2, x, y);
    g.clic_item(D, 17);     // the top row's section
    g.clic_item(TIPO, 2);   // steel
    g.clic_item(D, 256);    // its profile button: the member editor
    g.elige_popup(PIEZA, IT_DGEDPIEZ_SERIE, fila);
    g.elige_popup(PIEZA, IT_DGEDPIEZ_PERFIL, 1);
    g.clic_aceptar(PIEZA);
    g.clic_aceptar(D);
    sale_de_columna(g);
    g.clic_aceptar(-1);
    ResultadoSesion r = corre_captura(g, PRUEBA_CAPTURA_EDICION_PILAR);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    int serie = -1, perfil = -1;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        ASSERT_LT(indice, o.numPilares);
        const pilar_t &p = o.pilar[indice];
        const descpiez_t *pz = p.planta[p.numPlantas - 1].pieza;
        if (descpiez_tipo(pz) != DESCPIEZ_METALICA) return;
        const descr_perfil_t *d = descpiez_piezamet(pz)->perfil;
        if (d->tipo_datos_perfil != DESCPERF_DE_SERIES) return;
        serie = d->indice_serie;
        perfil = d->indice_perfil;
    }));
    EXPECT_EQ(serie, heb);
    EXPECT_EQ(perfil, 1);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDialogosColumnas, ::testing::Values("headless", "x11"));

}  // namespace
