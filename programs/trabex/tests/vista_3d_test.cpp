// The 3D view of the calculated model from the column-entry mode's row, on
// the example job's one-way variant calculated on the real steps, with the
// build of TRABEX that pictures the view (prueba_sesion_captura.h): the row
// opens the view of the job's own model (no refusal said), its first pass
// draws the main view and, in the x-z view, the columns where they stand;
// in a test run the dialog then closes itself once the session has nothing
// more for it; a session turns the view and shows it in SOLIDO and then
// SOMBREADO; the model holds the job's columns storey by storey and its
// limits are the job's extents.  TRABEX goes on and the job stays as it
// was.  On a job whose calculation is not the last one (another job
// calculated after it), the row says so and nothing opens.  Headless and
// on a private X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "acciones.h"
#include "aliviga.h"
#include "confgce.h"
#include "frbahinc.h"
#include "leeplant.h"
#include "planta.h"
#include "progvar.h"
#include "vigageo.h"
#include "camino_trabex.h"
#include "prueba_calculo_compartido.h"
#include "elemento.h"
#include "frpilar.h"
#include "frtipos.h"
#include "errores_armado_vigas.h"
#include "obra.h"
#include "obrapil.h"
#include "plat_entrada.h"
#include "prueba_ejemplo_unidir.h"
#include "uni.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_sesion_captura.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "vdefobra.h"
#include "fichplan.h"
#include "dlgdxf3d.h"
#include "dlgselma.h"
#include "vis3d.h"
#include "vis3d_dxf.h"
#include "vol_proy.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
// the catalog's texts of the mode's box and of the view's refusals
const char *const AVISO_VISTA = "La vista 3D del modelo de c";
const char *const OTRA_OBRA = "no tiene modelo calculado";
const char *const SIN_FICHERO = "del modelo calculado";
const char *const SIN_ELEMENTOS = "no tiene ning";

// With PRUEBA_AUDITORIA_DXF naming a folder, an exported file is left there
// as nombre.dxf with what a reader must find in it (its entity counts and
// layers), for the independent audit (output/tests/audita_dxf.py).
void para_la_auditoria(const std::filesystem::path &dxf, std::string nombre, const std::map<std::string, int> &tipos,
                       const std::set<std::string> &capas)
{
    const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
    if (carpeta == nullptr || carpeta[0] == 0) return;
    std::replace(nombre.begin(), nombre.end(), '/', '_');
    const std::string base = std::string(carpeta) + "/" + nombre;
    std::filesystem::copy_file(dxf, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    std::string j = "{\"cuentas\": {";
    bool primero = true;
    for (const auto &[k, n] : tipos) j += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(n), primero = false;
    j += "}, \"capas\": [";
    primero = true;
    for (const std::string &c : capas) j += (primero ? "\"" : ", \"") + c + "\"", primero = false;
    j += "], \"muestras\": []}\n";
    std::ofstream(base + ".json") << j;
}

std::string nombre_de_la_prueba()
{
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(t->test_suite_name()) + "." + t->name();
}

void *lee_sismo(const uint16_t *version, FILE *fichero) { return datsismo_lee(version, fichero); }
void destruye_sismo(void **sismo) { datsismo_libera(reinterpret_cast<datsismo_t **>(sismo)); }

class Vista3DCalculada : public CaminoTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    // the build of TRABEX that pictures the view once drawn
    void SetUp() override
    {
        CaminoTrabex::SetUp();
        const std::filesystem::path trabex = unidad.en("usr/VELK/win32/trabex");
        ASSERT_TRUE(std::filesystem::exists(trabex));
        std::filesystem::remove(trabex);
        std::filesystem::create_symlink(TRABEX_CAPTURAS, trabex);
        if (std::string(GetParam()) == "x11") {   // every test of the X11 copy on a server of its own
            ASSERT_TRUE(x_.arranca()) << x_.error();
            pantalla_ = std::make_unique<EntornoPrueba>("DISPLAY", x_.pantalla().c_str());
        }
    }
    ServidorX x_;
    std::unique_ptr<EntornoPrueba> pantalla_;
    // The column-entry mode, its 3D view row (its box and the view's own,
    // which a test run closes), out of the mode, the window closed; without
    // the row, the same session as the baseline of the job's files.
    static GuionSesion abre_vista(bool con_vista = true)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        if (con_vista) g.registro(en_menu(0)).menu(28, 1596);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    ResultadoSesion corre(const GuionSesion &g) { return corre_lanzador(g, GetParam(), true); }
    // The job calculated from TRABEX, once a test run for each window
    // system: the tests after the first take the calculated drive.
    void calcula()
    {
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        const bool hecho = prueba_calculo_compartido(unidad, std::string("vista3d_unidir_") + GetParam(), [this] {
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre(g);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        });
        ASSERT_TRUE(hecho);
        ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
        ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT")));
    }
};

TEST_P(Vista3DCalculada, LaFilaAbreElModeloDeLaObraYLaObraQuedaComoEra)
{
    calcula();
    if (HasFatalFailure()) return;
    ASSERT_EQ(corre(abre_vista(false)).codigo, 0);
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(abre_vista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    EXPECT_NE(m.find(AVISO_VISTA), std::string::npos) << m;
    EXPECT_EQ(m.find(OTRA_OBRA), std::string::npos) << m;
    EXPECT_EQ(m.find(SIN_FICHERO), std::string::npos) << m;
    EXPECT_EQ(m.find(SIN_ELEMENTOS), std::string::npos) << m;
    // the whole session played: the mode left and the window closed
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_TRUE(ficheros_obra() == antes) << "the job's files changed";

    // The view as drawn once its first pass ended.
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(fotos.empty());
    const fotos_dialogo::Foto &f = fotos.back();
    fotos_dialogo::etiquetas_legibles(f);
    ASSERT_TRUE(f.dibujos.count(1) && f.dibujos.count(8)) << fotos_dialogo::muestra(f);
    // below the plan views' button rows: the drawing areas
    const int arriba = 26;
    auto tinta = [&](const fotos_dialogo::Dibujo &d, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = std::max(y0, arriba); y < std::min(y1, d.alto); y++)
            for (int x = std::max(x0, 0); x < std::min(x1, d.ancho); x++) n += d.filas[y][x] != '.';
        return n;
    };
    // the main view: the model drawn, on its ground in the corner
    const fotos_dialogo::Dibujo &principal = f.dibujos.at(1);
    EXPECT_GT(tinta(principal, 0, principal.ancho, 0, principal.alto), 500) << fotos_dialogo::muestra(principal);
    EXPECT_EQ(principal.filas[principal.alto - 1][0], '.');
    EXPECT_EQ(tinta(principal, 0, 4, principal.alto - 4, principal.alto), 0);
    // The x-z view: the columns stand at x = 0, 5.5 and 11, full height, so
    // the pixel columns with ink over half the tallest run come in groups,
    // the outer ones at the model's ends and one halfway between them
    // ((0 + 11) / 2 = 5.5), within a pixel and a half.
    const fotos_dialogo::Dibujo &xz = f.dibujos.at(8);
    std::vector<int> cuenta(xz.ancho, 0);
    int mas = 0;
    for (int x = 0; x < xz.ancho; x++) mas = std::max(mas, cuenta[x] = tinta(xz, x, x + 1, 0, xz.alto));
    ASSERT_GT(mas, 10) << fotos_dialogo::muestra(xz);
    std::vector<double> grupos;
    for (int x = 0; x < xz.ancho;) {
        if (2 * cuenta[x] < mas) {
            x++;
            continue;
        }
        int y = x;
        while (y < xz.ancho && 2 * cuenta[y] >= mas) y++;
        grupos.push_back(0.5 * (x + y - 1));
        x = y;
    }
    ASSERT_GE(grupos.size(), 3u) << fotos_dialogo::muestra(xz);
    const double medio = 0.5 * (grupos.front() + grupos.back());
    bool hay_medio = false;
    for (double g : grupos) hay_medio = hay_medio || std::fabs(g - medio) <= 1.5;
    EXPECT_TRUE(hay_medio) << medio << "\n" << fotos_dialogo::muestra(xz);
    // the axis arrows beside the overview and the three orthographic views:
    // both shafts drawn in one ink, other than the ground
    {
        std::istringstream ejes(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_EJES_3D)));
        std::string palabra;
        int item = 0, vistas = 0;
        std::string h, v, suelo;
        while (ejes >> palabra >> item >> h >> v >> suelo) {
            vistas++;
            EXPECT_EQ(h, v) << "item " << item;
            EXPECT_NE(h, suelo) << "item " << item;
        }
        EXPECT_EQ(vistas, 4);
    }
    EXPECT_TRUE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D_PNG)));
    // As many elements as the calculation wrote (its element files read
    // here), every one with segments drawn but the pumps and 3D nodes.
    elemento_registra_sismo(lee_sismo, destruye_sismo);
    const uint32_t n = elemento_abre_ficheros();
    elemento_cierra_ficheros();
    ASSERT_TRUE(f.textos.count(VIS3D_PROGRESO));
    unsigned long dibujados = 0, total = 0;
    ASSERT_EQ(std::sscanf(f.textos.at(VIS3D_PROGRESO).second.c_str(), "%lu / %lu", &dibujados, &total), 2)
        << f.textos.at(VIS3D_PROGRESO).second;
    EXPECT_GT(n, 0u);
    EXPECT_EQ(total, n);
    EXPECT_GT(dibujados, 0u);
    EXPECT_LE(dibujados, total);
}

// The session acts on the open view: SOLIDO (the hidden surfaces
// prepared), then SOMBREADO; the view closes when the session has nothing
// more for it, and TRABEX goes on.
TEST_P(Vista3DCalculada, SolidoYSombreadoDesdeLaSesion)
{
    calcula();
    if (HasFatalFailure()) return;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 20; k++) g.tecla_item(VIS3D_DIALOGO, VIS3D_BARRA_Z, PLAT_VK_RIGHT);
    g.elige_popup(VIS3D_DIALOGO, VIS3D_POPUP, SOLIDO - 1);
    g.elige_popup(VIS3D_DIALOGO, VIS3D_POPUP, SOMBREADO - 1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    // The pictures, one at each event once drawn: the first pass, each
    // turn, and the last at the close, in SOMBREADO.  The line modes draw
    // the main view in ink (black on its white ground); SOMBREADO fills each
    // visible surface in the shade of its normal (white 15, greys 8 and 7
    // here both 808080) and outlines nothing.
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_GE(fotos.size(), 3u);
    struct Vista {
        std::map<unsigned, int> pixels;   // by colour
        std::vector<std::string> filas;
    };
    auto mira = [](const fotos_dialogo::Foto &f) {
        Vista v;
        const fotos_dialogo::Dibujo &d = f.dibujos.at(1);
        for (int y = 26; y < d.alto; y++)   // below the plan view's button row
            for (int x = 0; x < d.ancho; x++) {
                const char c = d.filas[y][x];
                if (c != '.') v.pixels[d.colores.count(c) ? d.colores.at(c) : 0xFFFFFFFFu]++;
            }
        v.filas = std::vector<std::string>(d.filas.begin() + std::min<size_t>(26, d.filas.size()), d.filas.end());
        return v;
    };
    for (const auto &f : fotos) ASSERT_TRUE(f.dibujos.count(1)) << fotos_dialogo::muestra(f);
    const Vista primera = mira(fotos.front()), girada = mira(fotos[fotos.size() - 2]), sombreado = mira(fotos.back());
    const unsigned TINTA = 0x000000, BLANCO = 0xFFFFFF, GRIS = 0x808080;
    // the lines of the first pass, and after the 20 turns another picture
    ASSERT_EQ(primera.pixels.size(), 1u) << fotos_dialogo::muestra(fotos.front().dibujos.at(1));
    EXPECT_GT(primera.pixels.at(TINTA), 500);
    ASSERT_EQ(girada.pixels.size(), 1u);
    EXPECT_GT(girada.pixels.at(TINTA), 500);
    EXPECT_NE(girada.filas, primera.filas);
    // shaded: the surfaces filled in white and grey, more of the view than
    // the lines covered
    ASSERT_EQ(sombreado.pixels.size(), 3u) << fotos_dialogo::muestra(fotos.back().dibujos.at(1));
    EXPECT_GT(sombreado.pixels.at(BLANCO), 1000);
    EXPECT_GT(sombreado.pixels.at(GRIS), 1000);
    EXPECT_GT(sombreado.pixels.at(BLANCO) + sombreado.pixels.at(GRIS), girada.pixels.at(TINTA));
    EXPECT_TRUE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D_PNG)));
}

// The pointer rests on a column of the main view and clicks: the search
// ends on it and the box gives its section and its angle.  The column is
// found in the picture of a first session: in the unturned view a column's
// axis is a vertical line, and the longest lone one (no ink beside it) is
// a column's below the first floor; the pointer goes to its middle, away
// from the beams and floors at its ends.
TEST_P(Vista3DCalculada, UnPilarBajoElPunteroYSuCajaConSeccionYAngulo)
{
    calcula();
    if (HasFatalFailure()) return;
    ASSERT_EQ(corre(abre_vista()).codigo, 0);
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(fotos.empty());
    ASSERT_TRUE(fotos.back().dibujos.count(1));
    const fotos_dialogo::Dibujo &d = fotos.back().dibujos.at(1);
    // ink with nothing two pixels either side: a lone vertical line
    auto suelta = [&](int x, int y) {
        auto tinta = [&](int u) { return u >= 0 && u < d.ancho && d.filas[y][u] != '.'; };
        return tinta(x) && !tinta(x - 2) && !tinta(x + 2);
    };
    int mejor_x = -1, mejor_y0 = 0, mejor_largo = 0;
    for (int x = 0; x < d.ancho; x++)
        for (int y = 26; y < d.alto;) {   // below the plan view's button row
            if (!suelta(x, y)) {
                y++;
                continue;
            }
            int z = y;
            while (z < d.alto && suelta(x, z)) z++;
            if (z - y > mejor_largo) mejor_x = x, mejor_y0 = y, mejor_largo = z - y;
            y = z;
        }
    ASSERT_GT(mejor_largo, 10) << fotos_dialogo::muestra(d);
    const int x = mejor_x, y = mejor_y0 + mejor_largo / 2;

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 8; k++) g.puntero_en_item(VIS3D_DIALOGO, 1, x, y, d.ancho, d.alto);
    g.clic_en_item(VIS3D_DIALOGO, 1, x, y, d.ancho, d.alto);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    // the box of a column: its section (the example's are rectangular) and
    // its angle, from the catalog's format
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    const size_t caja = m.find("Pilar");
    ASSERT_NE(caja, std::string::npos) << m;
    EXPECT_NE(m.find("rectangular", caja), std::string::npos) << m.substr(caja);
    EXPECT_NE(m.find("grados", caja), std::string::npos) << m.substr(caja);
}

// In a test run the export button writes the picture of SOLIDO to the
// test file without asking: a DXF whose every entity is on the hidden-
// surface layer, flat, read back here group by group.
TEST_P(Vista3DCalculada, SolidoSeExportaAlFicheroDePrueba)
{
    calcula();
    if (HasFatalFailure()) return;
    const std::filesystem::path dxf = unidad.en("CAD/DXF/FRONTEST/TESTOCUL.DXF");
    ASSERT_FALSE(std::filesystem::exists(dxf));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 5; k++) g.tecla_item(VIS3D_DIALOGO, VIS3D_BARRA_Z, PLAT_VK_RIGHT);
    g.elige_popup(VIS3D_DIALOGO, VIS3D_POPUP, SOLIDO - 1);
    g.clic_item(VIS3D_DIALOGO, VIS3D_EXPORTAR);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    std::string hallados;
    for (const auto &f : std::filesystem::recursive_directory_iterator(unidad.en("")))
        if (f.path().filename().string().find("TESTOCUL") != std::string::npos) hallados += f.path().string() + "\n";
    ASSERT_TRUE(std::filesystem::exists(dxf)) << hallados << r.ficheros[MENSAJES];
    // the ENTITIES section: every entity's layer and its z values
    std::istringstream in(UnidadPrueba::lee(dxf));
    std::string c, v;
    bool dentro = false, fin = false;
    int entidades = 0, lineas = 0;
    std::set<std::string> capas;
    std::map<std::string, int> tipos;   // as a reader counts them: a polyline's vertices are its own
    double z = 0.0;
    while (std::getline(in, c) && std::getline(in, v)) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        const int codigo = std::stoi(c);
        if (codigo == 2 && v == "ENTITIES") dentro = true;
        if (!dentro) continue;
        if (codigo == 0 && v == "ENDSEC") {
            fin = true;
            break;
        }
        if (codigo == 0) {
            entidades++;
            lineas += v == "LINE" || v == "POLYLINE" || v == "LWPOLYLINE";
            if (v != "VERTEX" && v != "SEQEND") tipos[v]++;
        }
        if (codigo == 8) capas.insert(v);
        if (codigo == 30 || codigo == 31) z = std::max(z, std::fabs(std::stod(v)));
    }
    EXPECT_TRUE(fin);
    EXPECT_GT(lineas, 20);
    EXPECT_GT(entidades, 20);
    EXPECT_EQ(capas, (std::set<std::string>{VIS3D_CAPA_VOLUMENES}));
    EXPECT_EQ(z, 0.0);
    para_la_auditoria(dxf, nombre_de_la_prueba(), tipos, capas);
}

// The calculated model the view reads holds the job's columns storey by
// storey: as many column pieces at each level as the job has columns
// through that storey (storey s of a column from its first floor on, for
// its count of floors), in the order of the levels.
TEST_P(Vista3DCalculada, ElModeloTieneLosPilaresDeLaObraEnCadaPlanta)
{
    calcula();
    if (HasFatalFailure()) return;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    std::map<int, int> por_planta;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        for (int k = 0; k < p.numPlantas; k++) por_planta[p.primeraPlanta + k]++;
    }
    obra_libera(&vdefObra);
    std::vector<int> esperados;
    for (auto [planta, n] : por_planta) esperados.push_back(n);
    ASSERT_GE(esperados.size(), 2u);   // the example has columns over several storeys
    elemento_registra_sismo(lee_sismo, destruye_sismo);
    const uint32_t n = elemento_abre_ficheros();
    ASSERT_GT(n, 0u);
    std::map<long long, int> por_cota;   // column pieces by the millimetre of their foot
    for (uint32_t i = 0; i < n; i++) {
        elemento_t e{};
        if (!elemento_lee(i, &e)) continue;
        if (e.tipo == FR_PILAR) {
            const frpilar_t *p = (const frpilar_t *)e.datos;
            por_cota[std::llround(std::min(p->zorg, p->zext) * 1000.0)]++;
        }
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    std::vector<int> leidos;
    for (auto [cota, k] : por_cota) leidos.push_back(k);
    EXPECT_EQ(leidos, esperados);   // the example: 12 columns through each of its 4 storeys
}

// The calculated model's limits (LIM.V3D, which the view opens with) are
// the job's own extents: in plan the columns' axes over all their storeys,
// in height the foundation level and the top floor's level, within 1 mm
// (on both backends, as every program test runs).
TEST_P(Vista3DCalculada, LosLimitesDelModeloSonLosDeLaObra)
{
    calcula();
    if (HasFatalFailure()) return;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    double esperados[6] = {DBL_MAX, DBL_MAX, vdefObra.cotaCim, -DBL_MAX, -DBL_MAX, vdefObra.cotaCim};
    for (uint16_t p = 0; p < vdefObra.numPlantas; p++) esperados[5] += vdefObra.planta[p].altura;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &c = vdefObra.pilar[i];
        for (int k = 0; k < c.numPlantas; k++) {
            double x, y;
            obra_centro_pilar_planta(&vdefObra, i, (uint16_t)(c.primeraPlanta + k), &x, &y);
            esperados[0] = std::min(esperados[0], x), esperados[3] = std::max(esperados[3], x);
            esperados[1] = std::min(esperados[1], y), esperados[4] = std::max(esperados[4], y);
        }
    }
    obra_libera(&vdefObra);
    elemento_registra_sismo(lee_sismo, destruye_sismo);
    ASSERT_GT(elemento_abre_ficheros(), 0u);
    double lim[6];
    elemento_lee_limites(lim);
    elemento_cierra_ficheros();
    EXPECT_LT(esperados[0], esperados[3]);   // the example's columns stand on more than one line each way
    EXPECT_LT(esperados[1], esperados[4]);
    for (int k = 0; k < 6; k++) EXPECT_NEAR(lim[k], esperados[k], 0.001) << "limit " << k;
}

// The model in FRONT/ belongs to another job when its forces path names
// another file: the row says so, nothing opens, TRABEX goes on.
TEST_P(Vista3DCalculada, ElModeloDeOtraObraSeRechazaYTrabexSigue)
{
    calcula();
    if (HasFatalFailure()) return;
    // the example's temporary folder moved away: its forces file is no
    // longer the one the calculation names
    const std::filesystem::path prv = unidad.en("usr/VELK/FRONT/PARAMETR.PRV");
    ASSERT_TRUE(std::filesystem::exists(prv));
    std::string datos = UnidadPrueba::lee(prv);
    const size_t p = datos.find("EJEMPLO.TMP");
    ASSERT_NE(p, std::string::npos);
    datos.replace(p, 11, "OTRAOBR.TMP");
    UnidadPrueba::escribe(prv, datos);
    ASSERT_EQ(corre(abre_vista(false)).codigo, 0);
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(abre_vista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    EXPECT_NE(m.find(OTRA_OBRA), std::string::npos) << m;
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_TRUE(ficheros_obra() == antes) << "the job's files changed";
}

// The x-z view's frame dragged by its upper side down to just above the
// first floor: the pass then selects the ground floor (its columns end at
// the first floor, the storeys above stand outside the box).  The frame and
// the floors are found in the picture of a first session: the frame is the
// yellow rectangle (colour 14), a floor a row of ink across most of it, the
// lowest such row the first floor.  Afterwards the frame's upper side is
// where the drag left it, the rest of it where it was, the count of item 21
// is of a part of the model holding at least the ground floor's 12 columns,
// and the main view draws that part.  Button 17 then turns the window
// selection into a crossing one, which selects more.
TEST_P(Vista3DCalculada, ElMarcoBajadoAlPrimerPisoSeleccionaLaPlantaBaja)
{
    calcula();
    if (HasFatalFailure()) return;
    ASSERT_EQ(corre(abre_vista()).codigo, 0);
    const unsigned AMARILLO = 0xFFFF00, TINTA = 0x000000;
    struct Marco {
        int izq = 1 << 30, arr = 1 << 30, der = -1, abj = -1;
    };
    auto marco_de = [&](const fotos_dialogo::Dibujo &d) {
        Marco m;
        for (int y = 0; y < d.alto; y++)
            for (int x = 0; x < d.ancho; x++) {
                const char c = d.filas[y][x];
                if (c == '.' || !d.colores.count(c) || d.colores.at(c) != AMARILLO) continue;
                m.izq = std::min(m.izq, x), m.der = std::max(m.der, x);
                m.arr = std::min(m.arr, y), m.abj = std::max(m.abj, y);
            }
        return m;
    };
    auto cuenta = [](const fotos_dialogo::Foto &f) {
        unsigned long k = 0, n = 0;
        const auto t = f.textos.find(VIS3D_PROGRESO);
        if (t == f.textos.end() || std::sscanf(t->second.second.c_str(), "%lu / %lu", &k, &n) != 2) return std::make_pair(0ul, 0ul);
        return std::make_pair(k, n);
    };
    const auto antes = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(antes.empty());
    ASSERT_TRUE(antes.back().dibujos.count(VIS3D_X_Z));
    const fotos_dialogo::Dibujo &xz = antes.back().dibujos.at(VIS3D_X_Z);
    const Marco m0 = marco_de(xz);
    ASSERT_GT(m0.der - m0.izq, 20) << fotos_dialogo::muestra(xz);
    ASSERT_GT(m0.abj - m0.arr, 20) << fotos_dialogo::muestra(xz);
    ASSERT_GT(m0.arr, 20);   // below the plan view's buttons and their rule
    const auto [todos, n0] = cuenta(antes.back());
    ASSERT_GT(n0, 0ul);
    EXPECT_EQ(todos, n0);   // the first box holds the whole model
    // the lowest row of ink across most of the frame: the first floor
    int piso = -1;
    for (int y = m0.arr + 1; y < m0.abj; y++) {
        int tinta = 0;
        for (int x = m0.izq + 1; x < m0.der; x++) {
            const char c = xz.filas[y][x];
            tinta += c != '.' && xz.colores.count(c) && xz.colores.at(c) == TINTA;
        }
        if (2 * tinta > m0.der - m0.izq) piso = y;
    }
    ASSERT_GT(piso, m0.arr + 4) << fotos_dialogo::muestra(xz);
    // the bottom row of the first floor's band of ink
    int primero = piso;
    while (primero - 1 > m0.arr) {
        int tinta = 0;
        for (int x = m0.izq + 1; x < m0.der; x++) tinta += xz.filas[primero - 1][x] != '.';
        if (2 * tinta <= m0.der - m0.izq) break;
        primero--;
    }
    const int destino = primero - 2, medio = (m0.izq + m0.der) / 2;

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 10; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, m0.arr, xz.ancho, xz.alto);
    g.clic_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, m0.arr, xz.ancho, xz.alto);
    for (int y = m0.arr + 1; y < destino; y += 3) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, y, xz.ancho, xz.alto);
    g.clic_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, destino, xz.ancho, xz.alto);
    for (int k = 0; k < 4; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, destino, xz.ancho, xz.alto);
    g.clic_item(VIS3D_DIALOGO, VIS3D_CRUCE);
    for (int k = 0; k < 4; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, destino, xz.ancho, xz.alto);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(fotos.empty());
    const fotos_dialogo::Foto &ultima = fotos.back();
    ASSERT_TRUE(ultima.dibujos.count(VIS3D_X_Z));
    const Marco m1 = marco_de(ultima.dibujos.at(VIS3D_X_Z));
    EXPECT_NEAR(m1.arr, destino, 1) << fotos_dialogo::muestra(ultima.dibujos.at(VIS3D_X_Z));
    EXPECT_EQ(m1.abj, m0.abj);
    EXPECT_EQ(m1.izq, m0.izq);
    EXPECT_EQ(m1.der, m0.der);
    // the counts item 21 showed, in order: the whole model, the box's window
    // selection, then (button 17) its crossing selection, which adds the
    // columns of the storey above that start inside the box
    std::vector<unsigned long> cuentas;
    for (const auto &f : fotos) {
        const auto [k, n] = cuenta(f);
        EXPECT_EQ(n, n0);
        if (cuentas.empty() || cuentas.back() != k) cuentas.push_back(k);
    }
    ASSERT_EQ(cuentas.size(), 3u) << ::testing::PrintToString(cuentas);
    EXPECT_EQ(cuentas[0], n0);
    const unsigned long elegidos = cuentas[1];
    EXPECT_GE(elegidos, 12ul);
    EXPECT_LT(elegidos, n0 / 2);   // the example has storeys above its ground floor's
    EXPECT_GT(cuentas[2], elegidos);
    EXPECT_LT(cuentas[2], n0);
    // the main view draws the selection, in ink
    ASSERT_TRUE(ultima.dibujos.count(1));
    int tinta = 0;
    const fotos_dialogo::Dibujo &principal = ultima.dibujos.at(1);
    for (int y = 26; y < principal.alto; y++)
        for (int x = 0; x < principal.ancho; x++) {
            const char c = principal.filas[y][x];
            tinta += c != '.' && principal.colores.count(c) && principal.colores.at(c) == TINTA;
        }
    EXPECT_GT(tinta, 200) << fotos_dialogo::muestra(principal);
}

// A field of a dialog of the view: its text replaced by texto (the field
// clicked, its end, its old text rubbed out).
void escribe_campo(GuionSesion &g, int16_t dialogo, int16_t item, const std::string &texto)
{
    g.clic_item(dialogo, item).tecla_item(dialogo, item, PLAT_VK_END);
    for (int i = 0; i < 24; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
    g.teclas_item(dialogo, item, texto);
}

// The yellow frame of an orthographic view's picture.
struct Marco {
    int izq = 1 << 30, arr = 1 << 30, der = -1, abj = -1;
};
Marco marco_amarillo(const fotos_dialogo::Dibujo &d)
{
    Marco m;
    for (int y = 0; y < d.alto; y++)
        for (int x = 0; x < d.ancho; x++) {
            const char c = d.filas[y][x];
            if (c == '.' || !d.colores.count(c) || d.colores.at(c) != 0xFFFF00) continue;
            m.izq = std::min(m.izq, x), m.der = std::max(m.der, x);
            m.arr = std::min(m.arr, y), m.abj = std::max(m.abj, y);
        }
    return m;
}

// Button 19 opens the selection box by numbers.  It shows, for z, the
// model's least and greatest less and plus the margin (a quarter of the
// model's largest size) around the box.  The session types as the box's
// upper z the first floor's level plus 5 cm, then a lower z of 1000, above
// that upper value, which the field refuses (its range said) and puts
// back.  Accepted, the pass selects the ground floor's columns and the
// first floor (not the storeys above), and the x-z frame's upper side
// comes down while its lower side stays.
TEST_P(Vista3DCalculada, LaCajaEscritaEnSuDialogoSeleccionaLaPlantaBaja)
{
    calcula();
    if (HasFatalFailure()) return;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_GE(vdefObra.numPlantas, 2);
    const double primer_piso = vdefObra.cotaCim + vdefObra.planta[0].altura;
    obra_libera(&vdefObra);
    elemento_registra_sismo(lee_sismo, destruye_sismo);
    ASSERT_GT(elemento_abre_ficheros(), 0u);
    double lim[6];
    elemento_lee_limites(lim);
    elemento_cierra_ficheros();
    const double margen = 0.25 * std::max({lim[3] - lim[0], lim[4] - lim[1], lim[5] - lim[2]});
    ASSERT_EQ(corre(abre_vista()).codigo, 0);
    const auto antes = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(antes.empty());
    ASSERT_TRUE(antes.back().dibujos.count(VIS3D_X_Z));
    const fotos_dialogo::Dibujo &xz = antes.back().dibujos.at(VIS3D_X_Z);
    const Marco m0 = marco_amarillo(xz);
    ASSERT_GT(m0.abj - m0.arr, 20) << fotos_dialogo::muestra(xz);

    char z[32];
    std::snprintf(z, sizeof z, "%.3f", primer_piso + 0.05);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 6; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, 2, 2, xz.ancho, xz.alto);
    g.clic_item(VIS3D_DIALOGO, VIS3D_SELECCION);
    escribe_campo(g, DLGSELMA_DIALOGO, DLGSELMA_VALOR(2, 2), z);
    escribe_campo(g, DLGSELMA_DIALOGO, DLGSELMA_VALOR(2, 1), "1000");
    g.clic_item(DLGSELMA_DIALOGO, DLGSELMA_VALOR(0, 1));
    g.clic_aceptar(DLGSELMA_DIALOGO);
    for (int k = 0; k < 4; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, 2, 2, xz.ancho, xz.alto);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    // the refusal of the lower z names its range
    EXPECT_NE(r.ficheros[MENSAJES].find("El valor debe estar"), std::string::npos) << r.ficheros[MENSAJES];

    // what the dialog showed: first the z extents with the margin, at the end
    // the upper z typed and the lower z as it was
    const auto cajas = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_CAJA_3D)));
    ASSERT_GE(cajas.size(), 2u);
    auto valor = [](const fotos_dialogo::Foto &f, int item) {
        const auto t = f.textos.find(item);
        return t == f.textos.end() ? std::nan("") : std::atof(t->second.second.c_str());
    };
    const fotos_dialogo::Foto &primera = cajas.front(), &ultima_caja = cajas.back();
    EXPECT_NEAR(valor(primera, DLGSELMA_VALOR(2, 0)), lim[2] - margen, 1e-6);
    EXPECT_NEAR(valor(primera, DLGSELMA_VALOR(2, 3)), lim[5] + margen, 1e-6);
    EXPECT_NEAR(valor(primera, DLGSELMA_VALOR(0, 0)), lim[0] - margen, 1e-6);
    EXPECT_LT(valor(primera, DLGSELMA_VALOR(2, 1)), lim[2]);   // the first box holds the model
    EXPECT_GT(valor(primera, DLGSELMA_VALOR(2, 2)), lim[5]);
    EXPECT_NEAR(valor(ultima_caja, DLGSELMA_VALOR(2, 2)), primer_piso + 0.05, 1e-6);
    EXPECT_NEAR(valor(ultima_caja, DLGSELMA_VALOR(2, 1)), valor(primera, DLGSELMA_VALOR(2, 1)), 1e-6);

    // the effect: the counts of item 21, the whole model then the ground floor
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D)));
    ASSERT_FALSE(fotos.empty());
    std::vector<unsigned long> cuentas;
    unsigned long total = 0;
    for (const auto &f : fotos) {
        unsigned long k = 0, n = 0;
        const auto t = f.textos.find(VIS3D_PROGRESO);
        if (t == f.textos.end() || std::sscanf(t->second.second.c_str(), "%lu / %lu", &k, &n) != 2) continue;
        total = n;
        if (cuentas.empty() || cuentas.back() != k) cuentas.push_back(k);
    }
    ASSERT_EQ(cuentas.size(), 2u) << ::testing::PrintToString(cuentas);
    EXPECT_EQ(cuentas[0], total);
    EXPECT_GE(cuentas[1], 12ul);   // at least the ground floor's columns
    EXPECT_LT(cuentas[1], total / 2);
    ASSERT_TRUE(fotos.back().dibujos.count(VIS3D_X_Z));
    const Marco m1 = marco_amarillo(fotos.back().dibujos.at(VIS3D_X_Z));
    EXPECT_GT(m1.arr, m0.arr + 5) << fotos_dialogo::muestra(fotos.back().dibujos.at(VIS3D_X_Z));
    EXPECT_EQ(m1.abj, m0.abj);
    EXPECT_EQ(m1.izq, m0.izq);
    EXPECT_EQ(m1.der, m0.der);
}

// The export button asks for the file (dialog 187, even in a test run when
// the session answers it).  The first export takes the name shown, the
// plane DXF.  The second types a folder alone (refused, ENTORNO 665, the
// name shown again), asks for a DXF in space, and meets the file of the
// first: No to the question shows the dialog again, Yes replaces the file.
// The file is then a DXF of the model's lines in space, one layer a kind.
TEST_P(Vista3DCalculada, LaExportacionPideElFicheroYSuClase)
{
    calcula();
    if (HasFatalFailure()) return;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(28, 1596);
    for (int k = 0; k < 5; k++) g.tecla_item(VIS3D_DIALOGO, VIS3D_BARRA_Z, PLAT_VK_RIGHT);
    g.clic_item(VIS3D_DIALOGO, VIS3D_EXPORTAR);
    g.clic_aceptar(DLGDXF3D_DIALOGO);
    g.clic_item(VIS3D_DIALOGO, VIS3D_EXPORTAR);
    escribe_campo(g, DLGDXF3D_DIALOGO, DLGDXF3D_NOMBRE, "\\cad\\dxf\\");
    g.clic_item(DLGDXF3D_DIALOGO, DLGDXF3D_ESPACIO);
    g.clic_aceptar(DLGDXF3D_DIALOGO);
    g.clic_cancelar(-1);   // "no": the dialog again
    g.clic_aceptar(DLGDXF3D_DIALOGO);
    g.clic_aceptar(-1);    // "yes"
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_NE(r.ficheros[MENSAJES].find("lido: \\cad\\dxf\\"), std::string::npos) << r.ficheros[MENSAJES];
    // the dialog showed the name it starts with, and again after the refusal
    const auto fotos = fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_DXF_3D)));
    ASSERT_FALSE(fotos.empty());
    ASSERT_TRUE(fotos.front().textos.count(DLGDXF3D_NOMBRE));
    EXPECT_EQ(fotos.front().textos.at(DLGDXF3D_NOMBRE).second, DLGDXF3D_NOMBRE_INICIAL);
    ASSERT_TRUE(fotos.back().textos.count(DLGDXF3D_NOMBRE));
    EXPECT_EQ(fotos.back().textos.at(DLGDXF3D_NOMBRE).second, DLGDXF3D_NOMBRE_INICIAL);
    // no test file: the session answered the dialog
    EXPECT_FALSE(std::filesystem::exists(unidad.en("CAD/DXF/FRONTEST/TESTOCUL.DXF")));
    std::filesystem::path dxf;
    for (const auto &f : std::filesystem::recursive_directory_iterator(unidad.en(""))) {
        std::string n = f.path().filename().string();
        for (char &c : n) c = (char)std::toupper((unsigned char)c);
        if (n == "VISUAL3D.DXF") dxf = f.path();
    }
    ASSERT_FALSE(dxf.empty());
    std::istringstream in(UnidadPrueba::lee(dxf));
    std::string c, v;
    bool dentro = false, fin = false;
    int lineas = 0;
    std::set<std::string> capas;
    std::map<std::string, int> tipos;
    double z = 0.0;
    while (std::getline(in, c) && std::getline(in, v)) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        const int codigo = std::stoi(c);
        if (codigo == 2 && v == "ENTITIES") dentro = true;
        if (!dentro) continue;
        if (codigo == 0 && v == "ENDSEC") {
            fin = true;
            break;
        }
        if (codigo == 0 && v != "VERTEX" && v != "SEQEND") tipos[v]++;
        if (codigo == 0) lineas += v == "LINE";
        if (codigo == 8) capas.insert(v);
        if (codigo == 30 || codigo == 31) z = std::max(z, std::fabs(std::stod(v)));
    }
    EXPECT_TRUE(fin);
    EXPECT_GT(lineas, 100);
    EXPECT_GE(capas.size(), 2u) << ::testing::PrintToString(capas);   // columns, beams, ...
    EXPECT_EQ(capas.count(VIS3D_CAPA_VOLUMENES), 0u);
    EXPECT_GT(z, 0.0);   // lines in space: the storeys' heights
    para_la_auditoria(dxf, nombre_de_la_prueba(), tipos, capas);
}

// The whole path in one session on the calculated example: the x-z view's
// frame dragged down to below the first floor (the ground floor selected),
// 20 turns, the pointer resting on a column (highlighted: the line mode
// is the one that highlights), SOLIDO, SOMBREADO, a click on the column,
// which shows the box of the column highlighted before, and the SOMBREADO
// picture exported through the file dialog to a new plane DXF.  Two short
// sessions first find where to drag (the frame of the first pass) and
// where a column stands once selected and turned (its lone vertical axis).
// Each step shows in the pictures in turn; the click's box names the
// column; the file is read back here and left for the independent audit.
TEST_P(Vista3DCalculada, DelMarcoALaAuditoriaEnUnaSesion)
{
    calcula();
    if (HasFatalFailure()) return;
    const unsigned TINTA = 0x000000, BLANCO = 0xFFFFFF, GRIS = 0x808080;
    auto cuenta = [](const fotos_dialogo::Foto &f) {
        unsigned long k = 0, n = 0;
        const auto t = f.textos.find(VIS3D_PROGRESO);
        if (t == f.textos.end() || std::sscanf(t->second.second.c_str(), "%lu / %lu", &k, &n) != 2) return std::make_pair(0ul, 0ul);
        return std::make_pair(k, n);
    };
    auto lee = [&] { return fotos_dialogo::lee_fotos(UnidadPrueba::lee(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D))); };
    // the main view below its button row: pixels by colour
    auto colores = [](const fotos_dialogo::Foto &f) {
        std::map<unsigned, int> p;
        if (!f.dibujos.count(1)) return p;
        const fotos_dialogo::Dibujo &d = f.dibujos.at(1);
        for (int y = 26; y < d.alto; y++)
            for (int x = 0; x < d.ancho; x++) {
                const char c = d.filas[y][x];
                if (c != '.') p[d.colores.count(c) ? d.colores.at(c) : 0xFFFFFFFFu]++;
            }
        return p;
    };

    // where the frame is and where the first floor's band of ink starts
    ASSERT_EQ(corre(abre_vista()).codigo, 0);
    const auto antes = lee();
    ASSERT_FALSE(antes.empty());
    ASSERT_TRUE(antes.back().dibujos.count(VIS3D_X_Z));
    const fotos_dialogo::Dibujo xz = antes.back().dibujos.at(VIS3D_X_Z);
    const Marco m0 = marco_amarillo(xz);
    ASSERT_GT(m0.abj - m0.arr, 20) << fotos_dialogo::muestra(xz);
    const unsigned long n0 = cuenta(antes.back()).second;
    ASSERT_GT(n0, 0ul);
    int piso = -1;
    for (int y = m0.arr + 1; y < m0.abj; y++) {
        int tinta = 0;
        for (int x = m0.izq + 1; x < m0.der; x++) tinta += xz.filas[y][x] != '.';
        if (2 * tinta > m0.der - m0.izq) piso = y;
    }
    ASSERT_GT(piso, m0.arr + 4) << fotos_dialogo::muestra(xz);
    int primero = piso;
    while (primero - 1 > m0.arr) {
        int tinta = 0;
        for (int x = m0.izq + 1; x < m0.der; x++) tinta += xz.filas[primero - 1][x] != '.';
        if (2 * tinta <= m0.der - m0.izq) break;
        primero--;
    }
    const int destino = primero - 2, medio = (m0.izq + m0.der) / 2;
    auto arrastra_y_gira = [&](GuionSesion &g) {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(28, 1596);
        for (int k = 0; k < 10; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, m0.arr, xz.ancho, xz.alto);
        g.clic_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, m0.arr, xz.ancho, xz.alto);
        for (int y = m0.arr + 1; y < destino; y += 3) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, y, xz.ancho, xz.alto);
        g.clic_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, destino, xz.ancho, xz.alto);
        for (int k = 0; k < 4; k++) g.puntero_en_item(VIS3D_DIALOGO, VIS3D_X_Z, medio, destino, xz.ancho, xz.alto);
        for (int k = 0; k < 20; k++) g.tecla_item(VIS3D_DIALOGO, VIS3D_BARRA_Z, PLAT_VK_RIGHT);
    };
    auto cierra = [](GuionSesion &g) {
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    };

    // the selection turned: the longest lone vertical line is a column's axis
    GuionSesion previa;
    arrastra_y_gira(previa);
    cierra(previa);
    ASSERT_EQ(corre(previa).codigo, 0);
    const auto giradas = lee();
    ASSERT_FALSE(giradas.empty());
    ASSERT_TRUE(giradas.back().dibujos.count(1));
    const fotos_dialogo::Dibujo d = giradas.back().dibujos.at(1);
    auto suelta = [&](int x, int y) {
        auto tinta = [&](int u) { return u >= 0 && u < d.ancho && d.filas[y][u] != '.'; };
        return tinta(x) && !tinta(x - 2) && !tinta(x + 2);
    };
    int px = -1, py0 = 0, largo = 0;
    for (int x = 0; x < d.ancho; x++)
        for (int y = 26; y < d.alto;) {
            if (!suelta(x, y)) {
                y++;
                continue;
            }
            int z = y;
            while (z < d.alto && suelta(x, z)) z++;
            if (z - y > largo) px = x, py0 = y, largo = z - y;
            y = z;
        }
    ASSERT_GT(largo, 10) << fotos_dialogo::muestra(d);
    const int py = py0 + largo / 2;

    // the session itself
    const std::string NUEVO = "\\cad\\dxf\\cadena3d.dxf";
    GuionSesion g;
    arrastra_y_gira(g);
    for (int k = 0; k < 8; k++) g.puntero_en_item(VIS3D_DIALOGO, 1, px, py, d.ancho, d.alto);
    g.elige_popup(VIS3D_DIALOGO, VIS3D_POPUP, SOLIDO - 1);
    g.elige_popup(VIS3D_DIALOGO, VIS3D_POPUP, SOMBREADO - 1);
    for (int k = 0; k < 8; k++) g.puntero_en_item(VIS3D_DIALOGO, 1, px, py, d.ancho, d.alto);
    g.clic_en_item(VIS3D_DIALOGO, 1, px, py, d.ancho, d.alto);
    g.clic_item(VIS3D_DIALOGO, VIS3D_EXPORTAR);
    escribe_campo(g, DLGDXF3D_DIALOGO, DLGDXF3D_NOMBRE, NUEVO);
    g.clic_aceptar(DLGDXF3D_DIALOGO);
    cierra(g);
    std::filesystem::path dxf;
    auto busca = [&] {
        dxf.clear();
        for (const auto &f : std::filesystem::recursive_directory_iterator(unidad.en(""))) {
            std::string n = f.path().filename().string();
            for (char &c : n) c = (char)std::toupper((unsigned char)c);
            if (n == "CADENA3D.DXF") dxf = f.path();
        }
    };
    busca();
    ASSERT_TRUE(dxf.empty()) << "the file is new";
    std::filesystem::remove(prueba_ruta_en_unidad(unidad, PRUEBA_CAPTURA_VISTA_3D));   // this session's pictures alone
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    const auto fotos = lee();
    ASSERT_GE(fotos.size(), 3u);

    // the steps in the pictures' order: the whole model drawn in ink; the
    // frame's upper side down on the first floor and the ground floor
    // selected; each turn another line picture of the selection; the column
    // under the pointer highlighted in another colour; SOLIDO's
    // visible outlines in ink, another picture than the last turn's lines
    // (the hidden ones gone), with the count's line cleared by the
    // preparation; then the surfaces filled in white and grey
    std::vector<std::string> pasos;
    unsigned long elegidos = 0;
    std::vector<std::vector<std::string>> lineas;   // the distinct line pictures of the selection
    std::vector<std::string> solido;
    for (const auto &f : fotos) {
        const auto [k, n] = cuenta(f);
        const std::map<unsigned, int> p = colores(f);
        const bool tinta_sola = p.size() == 1 && p.count(TINTA);
        const bool sombreado = p.count(BLANCO) && p.count(GRIS) && p.at(BLANCO) > 1000 && p.at(GRIS) > 1000;
        std::vector<std::string> filas;
        if (f.dibujos.count(1)) filas.assign(f.dibujos.at(1).filas.begin() + 26, f.dibujos.at(1).filas.end());
        std::string paso = "?";
        if (n == n0 && k == n0 && tinta_sola)
            paso = "modelo";
        else if (n == n0 && k < n0 && tinta_sola)
            paso = "seleccion";
        else if (n == n0 && k < n0 && p.count(TINTA) && p.size() > 1 && !sombreado)
            paso = "resaltado";   // the column under the pointer in the highlight's colour
        else if (n == 0 && tinta_sola)
            paso = "solido";
        else if (n == 0 && sombreado)
            paso = "sombreado";
        if (paso == "seleccion") {
            elegidos = k;
            if (lineas.empty() || lineas.back() != filas) lineas.push_back(filas);
        }
        if (paso == "solido") solido = filas;
        if (pasos.empty() || pasos.back() != paso) pasos.push_back(paso);
    }
    EXPECT_EQ(pasos, (std::vector<std::string>{"modelo", "seleccion", "resaltado", "solido", "sombreado"}))
        << ::testing::PrintToString(pasos);
    EXPECT_GE(elegidos, 12ul);   // at least the ground floor's columns
    EXPECT_LT(elegidos, n0 / 2);
    EXPECT_GE(lineas.size(), 21u);   // the frame's picture and each of the 20 turns
    ASSERT_FALSE(lineas.empty());
    EXPECT_NE(solido, lineas.back());
    ASSERT_TRUE(fotos.back().dibujos.count(VIS3D_X_Z));
    const Marco m1 = marco_amarillo(fotos.back().dibujos.at(VIS3D_X_Z));
    EXPECT_NEAR(m1.arr, destino, 1) << fotos_dialogo::muestra(fotos.back().dibujos.at(VIS3D_X_Z));
    EXPECT_EQ(m1.abj, m0.abj);

    // the click's box: a column, its section and its angle
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    const size_t caja = m.find("Pilar");
    ASSERT_NE(caja, std::string::npos) << m;
    EXPECT_NE(m.find("rectangular", caja), std::string::npos) << m.substr(caja);
    EXPECT_NE(m.find("grados", caja), std::string::npos) << m.substr(caja);

    // the new file: the SOMBREADO picture's pieces, flat, on the
    // hidden-surface layer alone
    busca();
    ASSERT_FALSE(dxf.empty()) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("CAD/DXF/FRONTEST/TESTOCUL.DXF")));
    std::istringstream in(UnidadPrueba::lee(dxf));
    std::string c, v;
    bool dentro = false, fin = false;
    int entidades = 0;
    std::set<std::string> capas;
    std::map<std::string, int> tipos;
    double z = 0.0;
    while (std::getline(in, c) && std::getline(in, v)) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        const int codigo = std::stoi(c);
        if (codigo == 2 && v == "ENTITIES") dentro = true;
        if (!dentro) continue;
        if (codigo == 0 && v == "ENDSEC") {
            fin = true;
            break;
        }
        if (codigo == 0 && v != "VERTEX" && v != "SEQEND") tipos[v]++;
        if (codigo == 0) entidades += v != "VERTEX" && v != "SEQEND";
        if (codigo == 8) capas.insert(v);
        if (codigo == 30 || codigo == 31) z = std::max(z, std::fabs(std::stod(v)));
    }
    EXPECT_TRUE(fin);
    EXPECT_GT(entidades, 20);
    EXPECT_GT(tipos.count("SOLID") ? tipos.at("SOLID") : 0, 20) << ::testing::PrintToString(tipos);   // the shaded pieces filled
    EXPECT_EQ(capas, (std::set<std::string>{VIS3D_CAPA_VOLUMENES}));
    EXPECT_EQ(z, 0.0);
    para_la_auditoria(dxf, nombre_de_la_prueba(), tipos, capas);
}

// The calculated model's beams are the job's.  Each beam of each group's
// floor (the floor-group file's alignments, read as the floor program reads
// them) is covered at every floor of its group by the model's horizontal
// bars lying on it in plan at that floor's level: as many bars as its
// alignment says the beam was split into, laid end to end over the beam's
// length within 1 mm.  The horizontal bars on no beam are the joists, and
// no level other than the floors' holds any.
TEST_P(Vista3DCalculada, LasVigasDelModeloSonLasDeLaObra)
{
    calcula();
    if (HasFatalFailure()) return;
    struct Barra {
        double x0, y0, z0, x1, y1, z1;
    };
    std::vector<Barra> barras;
    elemento_registra_sismo(lee_sismo, destruye_sismo);
    const uint32_t n = elemento_abre_ficheros();
    ASSERT_GT(n, 0u);
    for (uint32_t i = 0; i < n; i++) {
        elemento_t e{};
        if (!elemento_lee(i, &e)) continue;
        if (e.tipo == FR_BAHORZINC) {
            const bahorzinc_t *b = (const bahorzinc_t *)e.datos;
            barras.push_back({b->xorg, b->yorg, b->zorg, b->xext, b->yext, b->zext});
        }
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    ASSERT_FALSE(barras.empty());
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    vdef_actualiza_num_pantallas();
    const bool opciones = !confgce_existe();
    if (opciones) confgce_crea(Internacional.norma);
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    // the level of each floor: the foundation's plus the storeys' heights up to it
    std::vector<double> cota(vdefObra.numPlantas);
    double z = vdefObra.cotaCim;
    for (uint16_t p = 0; p < vdefObra.numPlantas; p++) cota[p] = z += vdefObra.planta[p].altura;
    std::vector<bool> en_viga(barras.size(), false);
    size_t vigas = 0, tramos = 0;
    uint16_t planta = 0;
    for (uint16_t g = 0; g < vdefObra.numGrupos; g++) {
        SCOPED_TRACE("group " + std::to_string(g + 1));
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo((uint16_t)(g + 1), 0);
        vdefLectPlanta = 0;
        ASSERT_NE(pl, nullptr);
        array_t *als = pl_alivigas(pl);
        for (uint32_t k = 0; als != NULL && k < arr_GetNumElementos(als); k++) {
            const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(als, k);
            if (!alvi_tiene_datos(a)) continue;
            for (uint16_t i = 0; i < alvi_num_vigas(a); i++) {
                viga_t *v = alvi_viga(i, a, pl);
                if (v == NULL) continue;
                const punto_t P = *vi_punto_origen(v), Q = *vi_punto_extremo(v);
                const double L = std::hypot(Q.x - P.x, Q.y - P.y);
                auto sobre = [&](double x, double y) {   // on the beam in plan, within 1 mm
                    const double t = ((x - P.x) * (Q.x - P.x) + (y - P.y) * (Q.y - P.y)) / (L * L);
                    const double ex = P.x + t * (Q.x - P.x) - x, ey = P.y + t * (Q.y - P.y) - y;
                    return t > -1e-4 && t < 1 + 1e-4 && std::hypot(ex, ey) < 0.001;
                };
                vigas++;
                for (uint16_t f = planta; f < planta + vdefObra.grupo[g].numPlantas; f++) {
                    int cuantas = 0;
                    double largo = 0;
                    for (size_t j = 0; j < barras.size(); j++) {
                        const Barra &b = barras[j];
                        if (std::fabs(b.z0 - cota[f]) > 0.001 || std::fabs(b.z1 - cota[f]) > 0.001) continue;
                        if (!sobre(b.x0, b.y0) || !sobre(b.x1, b.y1)) continue;
                        en_viga[j] = true;
                        cuantas++;
                        largo += std::hypot(b.x1 - b.x0, b.y1 - b.y0);
                    }
                    EXPECT_EQ(cuantas, alvi_num_barras_viga(i, a)) << "floor " << f << " beam " << i << " of line " << k;
                    EXPECT_NEAR(largo, L, 0.001) << "floor " << f << " beam " << i << " of line " << k;
                    tramos += (size_t)cuantas;
                }
            }
        }
        pl_borra(pl);
        planta = (uint16_t)(planta + vdefObra.grupo[g].numPlantas);
    }
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    if (opciones) confgce_libera();
    obra_libera(&vdefObra);
    EXPECT_GT(vigas, 10u);
    // the rest are the joists, on the floors' levels too
    size_t viguetas = 0;
    for (size_t j = 0; j < barras.size(); j++) {
        if (en_viga[j]) continue;
        viguetas++;
        bool en_planta = false;
        for (double c : cota) en_planta = en_planta || std::fabs(barras[j].z0 - c) < 0.001;
        EXPECT_TRUE(en_planta) << barras[j].z0;
    }
    EXPECT_EQ(tramos + viguetas, barras.size());
    EXPECT_GT(viguetas, 0u);   // the example's one-way floors
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Vista3DCalculada, ::testing::Values("headless", "x11"));

}   // namespace
