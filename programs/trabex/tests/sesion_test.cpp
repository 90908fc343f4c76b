// TRABEX driven through a recorded session on the test job: it starts on
// the job's first group, saves it from its menu row, changes to the second
// group through the group dialog's list, saves that one and is left through
// the exit question; headless and, where Xvfb is installed, on an X11
// screen.  The exit code, the job and both groups' files read back and the
// pixels of the menu column and the prompt line and a beam's side
// lines in the drawing zone are checked.
#include <gtest/gtest.h>


#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aliforj.h"
#include "alvplapa.h"
#include "nexttmp.h"
#include "obrafich.h"
#include "obrapath.h"
#include "param.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "lectarm.h"
#include "plantarm.h"
#include "sepnegfo.h"
#include "tabrec.h"
#include "velkspy.h"
#include "escplant.h"
#include "obra.h"
#include "pilares.h"
#include "panyo.h"
#include "grupo_armado.h"
#include "grupo_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_armado.h"
#include "prueba_planta.h"
#include "viga.h"
#include "vigageo.h"
#include "velkio.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "servidor_x_prueba.h"
#include "prueba_sesion_captura.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"
#include "fichplan.h"
#include "fobra.h"
#include "plat_entrada.h"
#include "plat_proceso.h"
#include "planta.h"
#include "progvar.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const CAPTURA = CONF_CAPTURA_PNG;
const char *const ZONAS = CONF_CAPTURA_ZONAS;
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

// The test job, written on the test's drive by the tool the README shows.
void escribe_obra(const UnidadPrueba &)
{
    const char *args[] = {OBRA, nullptr};
    ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
}

// Distinct colours inside a rectangle of the picture.
size_t colores(const plat_imagen_t *img, int x, int y, int w, int h)
{
    std::set<uint32_t> c;
    for (int j = y; j < y + h && j < img->alto; j++)
        for (int i = x; i < x + w && i < img->ancho; i++) c.insert(img->pixeles[j * img->ancho + i]);
    return c.size();
}

// The beam P1-A-P2 of the test job runs along y = 0, 0.30 wide: its side
// lines at y = +-0.15 are inked in the drawing zone halfway to A, the
// middle of the beam between them and the empty cell above it are not.
void comprueba_planta(const plat_imagen_t *img, std::istream &z)
{
    std::string nombre;
    int px, py, pw, ph;
    double x0, y0, ppm;
    ASSERT_TRUE(z >> nombre >> px >> py >> pw >> ph >> x0 >> y0 >> ppm);
    ASSERT_EQ(nombre, "planta");
    int cx, cy, ancho, alto;
    ASSERT_TRUE(z >> nombre >> cx >> cy >> ancho >> alto);
    ASSERT_EQ(nombre, "cliente");
    ASSERT_GT(ppm, 0.0);
    ASSERT_LE(cx + ancho, img->ancho);
    ASSERT_LE(cy + alto, img->alto);
    ASSERT_LE(px + pw, ancho);
    ASSERT_LE(py + ph, alto);
    // world metres to the picture (scale rows count from the client's bottom)
    auto pixel = [&](double x, double y) {
        return std::pair<int, int>{cx + (int)std::lround(x0 + x * ppm), cy + alto - 1 - (int)std::lround(y0 + y * ppm)};
    };
    auto dentro = [&](std::pair<int, int> p) {
        return p.first >= cx + px && p.first < cx + px + pw && p.second >= cy + py && p.second < cy + py + ph;
    };
    const uint32_t fondo = img->pixeles[pixel(1.5, 1.25).second * img->ancho + pixel(1.5, 1.25).first];
    // ink within a pixel of p (the line's rounding)
    auto tinta = [&](std::pair<int, int> p) {
        for (int j = p.second - 1; j <= p.second + 1; j++)
            for (int i = p.first - 1; i <= p.first + 1; i++)
                if (img->pixeles[j * img->ancho + i] != fondo) return true;
        return false;
    };
    for (double y : {0.15, -0.15}) {
        ASSERT_TRUE(dentro(pixel(1.5, y))) << y;
        EXPECT_TRUE(tinta(pixel(1.5, y))) << "side line at y = " << y;
    }
    ASSERT_GE(0.15 * ppm, 4.0);   // the side lines apart from the points between
    EXPECT_FALSE(tinta(pixel(1.5, 0.07)));
    EXPECT_FALSE(tinta(pixel(1.5, 0.8)));
}

void comprueba_sesion(const UnidadPrueba &unidad, const std::string &sistemaVentanas)
{
    escribe_obra(unidad);
    const std::filesystem::path grupo1 = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR001.PLN");
    const std::filesystem::path anterior1 = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR001.PL$");
    ASSERT_TRUE(std::filesystem::exists(grupo1)) << [&] {
        std::string t;
        for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en(""))) t += e.path().string() + "\n";
        return t;
    }();
    ASSERT_FALSE(std::filesystem::exists(anterior1));

    // menu 1 row 3 saves the group (message 34); row 0 (message 31) opens
    // the group dialog, whose text opens the list at the current group:
    // Home and Enter pick the top one, group 2; the new group is saved, the
    // pointer leaves the menus, the main window is closed and the exit
    // question accepted
    const int16_t GRUPOS = 4118;
    GuionSesion g;
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(en_menu(1)).menu(0, 31);
    g.clic_item(GRUPOS, 4).tecla_item(GRUPOS, 5, PLAT_VK_HOME).tecla_item(GRUPOS, 5, PLAT_VK_RETURN).clic_aceptar(GRUPOS);
    g.registro(en_menu(1)).menu(3, 34).registro(fuera_de_menus());
    g.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    std::filesystem::remove_all(std::filesystem::current_path() / "PRUEBA.DAT");
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon(CONF_CAPTURA, "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA"}, {CAPTURA, ZONAS, ERRORES, MENSAJES},
                                                sistemaVentanas.c_str());

    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // each save replaced its group's file, keeping the version it replaced;
    // the foundation was never current
    EXPECT_TRUE(std::filesystem::exists(anterior1));
    EXPECT_TRUE(std::filesystem::exists(grupo1));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR002.PL$")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR000.PL$")));
    // each save wrote the job data file after the group, in the job's data
    // folder and not in the program's working folder
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/DATOS.OBR");
    ASSERT_TRUE(std::filesystem::exists(datos));
    EXPECT_GE(std::filesystem::last_write_time(datos),
              std::filesystem::last_write_time(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR002.PLN")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "PRUEBA.DAT"));
    // the job and both groups read back
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    EXPECT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_EQ(vdefObra.numGrupos, PRUEBA_TRABEX_GRUPOS);
    for (uint16_t n = 1; n <= PRUEBA_TRABEX_GRUPOS; n++) {
        planta_uni_t *pl = fpl_lee_grupo(n, 0);
        ASSERT_NE(pl, nullptr) << n;
        EXPECT_EQ(pl_nGrupo_planta(pl), n);
        EXPECT_EQ(l_longitud(pl_vigas(pl)), PRUEBA_TRABEX_VIGAS) << n;
        pl_borra(pl);
    }
    obra_libera(&vdefObra);

    ASSERT_EQ(r.ficheros.count(CAPTURA), 1u);
    ASSERT_EQ(r.ficheros.count(ZONAS), 1u);
    std::istringstream z(r.ficheros[ZONAS]);
    std::string nombre;
    int mx, my, mw, mh, lx, ly, lw, lh;
    z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx >> ly >> lw >> lh;
    plat_imagen_t *img = plat_png_lee(CAPTURA);
    ASSERT_NE(img, nullptr);
    // the menu rows carry their texts, the prompt line the job and the group
    EXPECT_GE(colores(img, mx, my, mw, mh), 2u);
    EXPECT_GE(colores(img, lx, ly, lw, lh), 2u);
    comprueba_planta(img, z);
    plat_imagen_libera(img);
    // every beam of the group was drawn from its stored outline, and the
    // floor drawing is there
    for (const char *texto : {"No se puede dibujar", "Dibujo de planta no disponible"}) {
        EXPECT_EQ(r.ficheros[MENSAJES].find(texto), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES].find(texto), std::string::npos) << r.ficheros[ERRORES];
    }
}

// Every file of the example job's data folder with its bytes.
std::map<std::string, std::string> ficheros_de(const std::filesystem::path &carpeta)
{
    std::map<std::string, std::string> f;
    for (auto &e : std::filesystem::directory_iterator(carpeta))
        if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
    return f;
}

class TrabexSesion : public UnidadTrabex {};

// The example job the build installs: each group opened in turn, its
// panels of every kind read and checked, its beams' depths found right,
// and left through the exit question with nothing missing and nothing
// changed.  The foundation holds nothing but the shear wall's screen: the
// floor program makes such a floor again from the job's walls whenever it
// reads it and saves it at once, the same bytes, keeping the previous
// version (the same again) beside it.
TEST_F(TrabexSesion, ObraDeEjemploSeAbreEnCadaGrupo)
{
    for (const char *grupo : {"/G:1", "/G:2", "/G:3"}) {
        SCOPED_TRACE(grupo);
        GuionSesion g;
        g.cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        const std::filesystem::path dat = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT");
        std::map<std::string, std::string> antes = ficheros_de(dat);
        antes.erase("DATOS.OBR");
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", grupo}, {ERRORES, MENSAJES}, "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        // no beam of the job is found shallower than its slab, or flat with none
        EXPECT_EQ(r.ficheros[MENSAJES].find("canto"), std::string::npos) << r.ficheros[MENSAJES];
        // no group is found changed on opening (so none saved, none kept
        // as an earlier version): only the job's data file is added
        std::map<std::string, std::string> despues = ficheros_de(dat);
        despues.erase("DATOS.OBR");
        if (despues.count("GR000.PL$") != 0) {
            EXPECT_EQ(despues["GR000.PL$"], despues["GR000.PLN"]);
            despues.erase("GR000.PL$");
            antes.erase("GR000.PL$");
        }
        std::string distintos;
        for (const auto &[nombre, bytes] : despues)
            if (antes.count(nombre) == 0 || antes.at(nombre) != bytes) distintos += nombre + " ";
        for (const auto &[nombre, bytes] : antes)
            if (despues.count(nombre) == 0) distintos += nombre + " ";
        EXPECT_EQ(distintos, "");
    }
}

// A floor with a hollow-core panel, written by the program's own link set:
// the test reads it back with the same link and writes the same bytes, and
// TRABEX opens that group and leaves with nothing missing.
TEST_F(TrabexSesion, PanyoDeAlveoplacaSeGrabaYSeLee)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    prueba_trabex_tipo_panyo(PANYO_ALVEOPLACA);
    const BOOL escrita = prueba_trabex_escribe(OBRA, CIERTO);
    prueba_trabex_tipo_panyo(PANYO_UNIDIR);
    obra_libera(&vdefObra);
    ASSERT_TRUE(escrita);
    const std::filesystem::path grupo1 = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR001.PLN");
    const std::string bytes = UnidadPrueba::lee(grupo1);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    progEje = PUNIDIR;   // read as the floor program reads it, panels and all
    planta_uni_t *pl = fpl_lee_grupo(1, 0);
    progEje = 0;
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(l_longitud(pl->panyos), 1u);
    panyo_t *pa = (panyo_t *)l_cabeza(pl->panyos);
    ASSERT_EQ(pa_tipo_panyo(pa), PANYO_ALVEOPLACA);
    const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
    ASSERT_NE(alv, nullptr);
    EXPECT_STREQ(alv->nombre_alveoplaca, "AP25");
    ASSERT_EQ(alvplapa_num_elementos(alv), 1u);
    EXPECT_DOUBLE_EQ(alvplapa_elemento(alv, 0)->extremo.y, 5);
    EXPECT_EQ(alvplapa_borde(alv, 0)->num_bordes, 2);
    FILE *f = lc_fopen("\\usr\\VELK\\OTRA.PLN", "wb", "prueba", __LINE__);
    EXPECT_TRUE(epl_graba_planta(pl, f));
    lc_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/OTRA.PLN")), bytes);
    pl_borra(pl);
    obra_libera(&vdefObra);

    GuionSesion g;
    g.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA", "/G:1"}, {ERRORES, MENSAJES}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(grupo1), bytes);
}

// A damaged or foreign floor-group file among the job's groups: the reader
// names the file and the program ends with its code, having written no file
// of the job (never an empty floor saved over the damaged one).
TEST_F(TrabexSesion, FicheroDeGrupoDanyadoTerminaSinGrabarNada)
{
    const std::filesystem::path dat = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT");
    const std::string pln = UnidadPrueba::lee(dat / "GR002.PLN");
    struct caso {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"cut in the middle", pln.substr(0, pln.size() / 2)},
        {"a foreign file", std::string("MZ\x90\x00 not a floor group file, a program ") + std::string(200, '\x7f')},
        {"a format beyond the reader's", std::string("\x7f\x00", 2) + pln.substr(2)},
    };
    // A first run writes what opening the job writes (DATOS.OBR).
    GuionSesion g;
    g.cierra().clic_aceptar(-1);
    EntornoPrueba entorno("VELKTEST", "1");
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(dat / "GR002.PLN", pln);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        ASSERT_EQ(prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {}, "headless").codigo, 0);
        UnidadPrueba::escribe(dat / "GR002.PLN", c.bytes);
        const std::map<std::string, std::string> antes = ficheros_de(dat);
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES}, "headless");
        EXPECT_EQ(r.codigo, 4);
        const std::string dicho = r.ficheros[ERRORES] + r.ficheros[MENSAJES];
        EXPECT_NE(dicho.find("GR002.PLN"), std::string::npos) << dicho;
        EXPECT_EQ(ficheros_de(dat), antes);
    }
}

// The recorded session of the README's headless run is what its readable
// source makes: the start notices accepted (they show outside test runs),
// the main window closed and the exit question accepted.
TEST(TrabexSesionLeeme, SesionDeSalidaEsLaDeSuGuion)
{
    GuionSesion g;
    g.clic_aceptar(5000).cierra().clic_aceptar(-1);
    EXPECT_EQ(UnidadPrueba::lee(std::filesystem::path(VELK_FUENTE) / "data/ejemplos/SALIDA.log"), g.texto());
}

// The example job's repeated group edited as a user does it: beam entry
// from the first menu (the beam type dialog accepted before the first
// beam), a beam across the one-way panel between P1-P2 and P4-P5 at x =
// 2.75, saved from the second menu, and the program left.  The saved group
// holds the new beam, 0.25 wide, and the panel divided in two, each half
// with its joists, every link of the floor holding; the screen at the end
// shows the new beam's side lines and joists on both sides of it.
TEST_F(TrabexSesion, EntraUnaVigaEnLaObraDeEjemploYLaGraba)
{
    GuionSesion g;
    // the drawing zone starts 16 pixels above the client's bottom row
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2);
    g.clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2);
    g.clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    g.registro(en_menu(1)).menu(3, 34).registro(fuera_de_menus());
    g.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon(CONF_CAPTURA, "1");
    const cuentas_grupo_t antes = cuenta_grupo_ejemplo(2);
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"},
                                                {ERRORES, MENSAJES, ZONAS, CAPTURA}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(2, 0);
    progEje = 0;
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(pl)), antes.vigas + 1);
    EXPECT_EQ(l_longitud(pl_panyos(pl)), antes.panyos + 1);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    const viga_t *nueva = NULL;
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        if (std::fabs(vi_punto_origen(vi)->x - 2.75) < 1e-6 && std::fabs(vi_punto_extremo(vi)->x - 2.75) < 1e-6) nueva = vi;
    }
    ASSERT_NE(nueva, nullptr);
    double izq = 0, der = 0;
    vi_anchos(nueva, &izq, &der);
    EXPECT_NEAR(izq + der, 0.25, 1e-9);
    int mitades = 0;
    for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const punto_t *ref = pa_punto(pa);
        if (pa_tipo_panyo(pa) != PANYO_UNIDIR || ref == NULL || ref->y > 5.0) continue;
        if (ref->x > 5.5) continue;
        mitades++;
        EXPECT_GT(l_longitud(pa_viguetas(pa)), 0) << "the half at " << ref->x;
    }
    EXPECT_EQ(mitades, 2);
    pl_borra(pl);
    obra_libera(&vdefObra);

    // the screen: the new beam's side lines at x = 2.75 +- 0.125 inked
    // halfway up the panel, and joists on both sides of it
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
    const auto f = pixel(-0.5, -0.5);   // outside the floor: the background
    const uint32_t fondo = img->pixeles[f.second * img->ancho + f.first];
    auto tinta = [&](double x, double y) {
        const auto p = pixel(x, y);
        for (int j = p.second - 1; j <= p.second + 1; j++)
            for (int i = p.first - 1; i <= p.first + 1; i++)
                if (img->pixeles[j * img->ancho + i] != fondo) return true;
        return false;
    };
    EXPECT_TRUE(tinta(2.75 - 0.125, 2.5));
    EXPECT_TRUE(tinta(2.75 + 0.125, 2.5));
    int izquierda = 0, derecha = 0;   // joist lines crossed along y = 2.5
    for (double x = 0.3; x < 2.5; x += 1.0 / ppm) izquierda += tinta(x, 2.5) && !tinta(x - 1.0 / ppm, 2.5);
    for (double x = 3.0; x < 5.2; x += 1.0 / ppm) derecha += tinta(x, 2.5) && !tinta(x - 1.0 / ppm, 2.5);
    EXPECT_GT(izquierda, 0);
    EXPECT_GT(derecha, 0);
    plat_imagen_libera(img);
}

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// The example job on the drive made a calculated one: the calculation
// records the job keeps, uninterpreted, for its groups, its foundation and
// its columns.
void calcula_ejemplo()
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    vdefObra.calculada = CIERTO;
    vdefObra.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < vdefObra.numGrupos; i++)
        vdefObra.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        pilar_t &p = vdefObra.pilar[i];
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p.numPlantas; k++) p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
    }
    prueba_calculo_de_pantallas(&vdefObra);
    obra_graba(&vdefObra);
    // and its result files, as the calculation leaves them
    for (const char *ext : {".EHP", ".EPP", ".DEP", ".EPG"}) {
        char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        UnidadPrueba::escribe(sis, "x");
        cad_libera(ruta);
    }
    obra_libera(&vdefObra);
}

// The beams of group 2 of the example job at x = 2.75 (the beam the
// sessions enter) and whether the job is still calculated; -1 when the
// group cannot be read.
std::pair<int, bool> vigas_nuevas_del_grupo_2()
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    std::pair<int, bool> r{-1, false};
    if (!obra_lee(&vdefObra, NULL)) return r;
    r.second = vdefObra.calculada != FALSO;
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(2, 0);
    progEje = 0;
    if (pl != NULL) {
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        r.first = 0;
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            r.first += std::fabs(vi_punto_origen(vi)->x - 2.75) < 1e-6 && std::fabs(vi_punto_extremo(vi)->x - 2.75) < 1e-6;
        }
        pl_borra(pl);
    }
    obra_libera(&vdefObra);
    return r;
}

// The files of the example job's data folder, by name.
std::map<std::string, std::string> ficheros_ejemplo(const UnidadPrueba &unidad)
{
    std::map<std::string, std::string> f;
    for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT")))
        if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
    return f;
}

// A beam entered on the calculated example job's repeated group, the
// results guard's question answered "continue".
void entra_viga_en_obra_calculada(GuionSesion &g)
{
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_aceptar(-1).clic_en_planta(2.75, 5.0);
}

ResultadoSesion ejecuta_ejemplo(const UnidadPrueba &unidad, const GuionSesion &g)
{
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"},
                                   {ERRORES, MENSAJES, PAR_PROGRAMA_CFG, NT_FICHERO}, "headless");
}

const char *const SIN_BORRADO = "Borrado del c\xA0lculo no disponible en esta versi\xA2n";

// The example job calculated: a beam entered on its repeated group.  The
// results guard asks, the user goes on, the job drops its calculation (no
// box about it), the entry goes on and the program with it, and the group
// saved at the exit holds the beam in a job no longer calculated.
TEST_F(TrabexSesion, UnaVigaEnUnaObraCalculadaSigueYSeGraba)
{
    calcula_ejemplo();
    GuionSesion g;
    entra_viga_en_obra_calculada(g);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta_ejemplo(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(SIN_BORRADO), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(vigas_nuevas_del_grupo_2(), std::make_pair(1, false));
}

// The calculated example job: a window dragged across the beam y = 10
// between x = 0 and 5.5 in the deletion row, the results guard's question
// answered "no": nothing is deleted, the program goes on (the pieces the
// window took were let go with the choice, which ended the program), and
// the job, still calculated, and its groups' files are as they were.
TEST_F(TrabexSesion, ElBorradoEnVentanaRehusadoPorElCalculoSigue)
{
    calcula_ejemplo();
    const std::map<std::string, std::string> antes = ficheros_ejemplo(unidad);
    GuionSesion g;
    g.ventana(1.0, 8.0, 4.0, 4.0, 100.0);
    g.registro(en_menu(0)).menu(8, 1417);
    g.clic_en_planta(3.0, 10.4).puntero_en_planta(2.5, 9.6).clic_en_planta(2.5, 9.6).clic_cancelar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta_ejemplo(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::map<std::string, std::string> despues = ficheros_ejemplo(unidad);
    for (const auto &[nombre, bytes] : antes) {
        auto d = despues.find(nombre);
        ASSERT_NE(d, despues.end()) << nombre;
        EXPECT_TRUE(d->second == bytes) << nombre;
    }
}

// After that edit, still unsaved, the calculation row: the old calculation
// is gone with the edit, and a TRABEX not started from the suite refuses
// the calculation (no check, no hand-over); the program goes on; the held
// floor keeps the edit, saved at the exit, and the other groups' files stay
// as they were.
TEST_F(TrabexSesion, ElCalculoRehusadoDejaLasPlantasComoEstaban)
{
    calcula_ejemplo();
    const std::map<std::string, std::string> antes = ficheros_ejemplo(unidad);
    GuionSesion g;
    entra_viga_en_obra_calculada(g);
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta_ejemplo(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(SIN_BORRADO), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG)));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, NT_FICHERO)));
    EXPECT_EQ(vigas_nuevas_del_grupo_2(), std::make_pair(1, false));
    const std::map<std::string, std::string> despues = ficheros_ejemplo(unidad);
    for (const auto &[nombre, bytes] : antes) {
        if (nombre.rfind("GR002", 0) == 0) continue;
        auto d = despues.find(nombre);
        ASSERT_NE(d, despues.end()) << nombre;
        EXPECT_TRUE(d->second == bytes) << nombre;
    }
}

// Started by the launcher on the last job, the user picks the calculation
// row and its first option: the job is checked, its panels are checked
// floor by floor on the next event, and the program hands over to the
// calculation driver: programa.cfg, the launcher's keys and the pass-over
// record written, exit code 0.
TEST_F(TrabexSesion, CalculoEntregaAlConductorDelCalculo)
{
    escribe_obra(unidad);
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    const GuionSesion g = guion_calcula_y_sale();
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    const char *const SPAWNER = "\\usr\\VELK\\BRALDEN\\spawner.ini";   // the launcher's own spelling
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {PAR_FIRMA_LANZADOR, "3"},
                                                {ERRORES, MENSAJES, PAR_PROGRAMA_CFG, SPAWNER, NT_FICHERO},
                                                "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // TRABEX to return to, the driver and its parameters
    EXPECT_EQ(r.ficheros[PAR_PROGRAMA_CFG], "\\usr\\velk\\win32\\trabex.exe\r\n4\t\r\n\\usr\\velk\\win32\\drumel.exe\r\n"
                                            "/U\r\n/G:1\r\n/N\r\n");
    EXPECT_EQ(r.ficheros[SPAWNER],
              "\r\n[spawner]\r\nR=\\usr\\velk\\win32\\trabex.exe\r\nP=\\usr\\velk\\win32\\drumel.exe\r\n");
    char next[NT_BYTES + 1];
    snprintf(next, sizeof next, "%-62s%-40s%-154s", "7TOLMMENUD24/USR/VELK/PROGRAMA/TOLMAND.CMP", "TOLMAND", "PRUEBA");
    EXPECT_EQ(r.ficheros[NT_FICHERO], std::string(next, NT_BYTES));

    // started again by the launcher with that file still there: its
    // parameters replace the command line, the last job opens on group 1
    // and the file is moved aside
    GuionSesion sale;
    sale.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), sale.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    // the program's current folder is this test's drive, where the moved
    // file lands, never a folder another test shares
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en(""));
    r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {PAR_FIRMA_LANZADOR, "3"}, {ERRORES, MENSAJES}, "headless");
    std::filesystem::current_path(antes);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG)));
    EXPECT_TRUE(std::filesystem::exists(unidad.en(PAR_PROGRAMA_BK)));
}

TEST_F(TrabexSesion, GuardaCambiaDeGrupoYSaleSinPantalla)
{
    comprueba_sesion(unidad, "headless");
}

TEST_F(TrabexSesion, GuardaCambiaDeGrupoYSaleEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    comprueba_sesion(unidad, "x11");
}

// One check of the X screen after a step (see prueba_sesion_captura.h).
struct PasoX11 {
    int n = 0, pasada = 0;
    long distintos = -1;
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    double x0 = 0, y0 = 0, ppm = 0;
    int cx = 0, cy = 0, alto = 0, menu = 0;
    // the screen pixel of a model point at this step
    std::pair<int, int> pixel(double x, double y) const
    {
        return {cx + (int)std::lround(x0 + x * ppm), cy + alto - 1 - (int)std::lround(y0 + y * ppm)};
    }
};

// A new user's first session on an X11 screen, on the example job's
// repeated group: a beam entered from the first menu (the rubber band
// follows the pointer to its second point), the half-scale zoom button of
// the status line, the second menu brought up in the menu column, the group
// saved from it; then, the recorded session over, the pointer on the main
// window's close box and a click there as a person's (through the X
// server), the exit question it asks answered with a click on its button,
// and the program ends with code 0.  After
// every step, once its drawing has gone to the screen, the X window read
// back from the server (nothing exposed or painted for it) holds exactly
// what the window system's screen holds; the pictures show the rubber band,
// the zoomed view and the second menu.
TEST_F(TrabexSesion, UsuarioNuevoEnX11VeCadaPaso)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2);
    g.clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2);
    g.clic_en_planta(2.75, 0.0);
    g.puntero_en_planta(2.75, 2.0).puntero_en_planta(2.75, 3.0);
    g.clic_en_planta(2.75, 5.0);
    g.boton_estado(11);                                   // "vD": the whole model at half scale
    g.registro(en_menu(1)).registro(en_menu(1));          // the second menu in the menu column
    g.menu(3, 34).registro(fuera_de_menus());             // its row "Guardar"
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    EntornoPrueba comprueba(PRUEBA_CAPTURA_X11, "cierre");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_CAPTURAS, {"EJEMPLO", "/G:2"},
                                                {ERRORES, MENSAJES, PRUEBA_CAPTURA_X11_PASOS}, "x11");
    ASSERT_NE(r.codigo, PRUEBA_CAPTURA_SIN_CLIC) << "the capture driver was built without the X test extension";
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/GR002.PL$")));   // saved

    std::istringstream f(r.ficheros[PRUEBA_CAPTURA_X11_PASOS]);
    std::string palabra;
    plat_rect_t ventana{}, cierre{};
    ASSERT_TRUE(f >> palabra >> ventana.izq >> ventana.arr >> ventana.der >> ventana.abj >> palabra >> cierre.izq >>
                cierre.arr >> cierre.der >> cierre.abj);
    // the close box lies at the right end of the title bar
    EXPECT_GT(cierre.izq, (ventana.izq + ventana.der) / 2);
    EXPECT_LT(cierre.abj - ventana.arr, 30);
    std::vector<PasoX11> pasos;
    std::vector<std::string> clics;
    std::set<std::string> titulos;   // the X window's names
    for (std::string linea; std::getline(f, linea);) {
        if (linea.rfind("clic ", 0) == 0) {
            clics.push_back(linea.substr(5, linea.find(' ', 5) - 5));
            continue;
        }
        if (linea.rfind("titulo ", 0) == 0) {
            titulos.insert(linea.substr(7));
            continue;
        }
        PasoX11 p;
        std::istringstream l(linea);
        if (l >> p.n >> p.pasada >> p.distintos >> p.bx0 >> p.by0 >> p.bx1 >> p.by1 >> p.x0 >> p.y0 >> p.ppm >> p.cx >>
            p.cy >> p.alto >> p.menu)
            pasos.push_back(p);
    }
    // the close box clicked, then the question it asked answered (the
    // program ended on that answer: its exit code above)
    EXPECT_EQ(clics, (std::vector<std::string>{"cierre", "caja"}));
    // the X window is named after the program, as its main window is
    EXPECT_EQ(titulos, (std::set<std::string>{"TRABEX"}));
    ASSERT_GE(pasos.size(), 10u);
    for (const PasoX11 &q : pasos)
        EXPECT_EQ(q.distintos, 0) << "check " << q.n << " after pass " << q.pasada << ": the X screen differs in ("
                                  << q.bx0 << ", " << q.by0 << ") - (" << q.bx1 << ", " << q.by1 << ")";

    auto imagen = [&](int n) {
        char nombre[128];
        snprintf(nombre, sizeof nombre, PRUEBA_CAPTURA_X11_PNG, n);
        return plat_png_lee(nombre);
    };
    // the pixel of a model point or one beside it changed from a picture
    // to another of the same scale
    auto cambia = [](const plat_imagen_t *a, const plat_imagen_t *b, const PasoX11 &q, double x, double y) {
        const auto c = q.pixel(x, y);
        for (int i = c.first - 1; i <= c.first + 1; i++)
            if (a->pixeles[c.second * a->ancho + i] != b->pixeles[c.second * b->ancho + i]) return true;
        return false;
    };
    // the rubber band: a step whose picture, against the first one, has the
    // line from the beam's first point up to the pointer at y = 3 and
    // nothing changed past it
    bool goma = false, zoom = false, segundo = false;
    plat_imagen_t *primera = imagen(pasos[0].n);
    ASSERT_NE(primera, nullptr);
    for (const PasoX11 &q : pasos) {
        plat_imagen_t *img = imagen(q.n);
        ASSERT_NE(img, nullptr) << q.n;
        if (std::fabs(q.ppm - pasos[0].ppm) < 1e-9 && std::fabs(q.x0 - pasos[0].x0) < 1e-9 && !goma) {
            bool linea = true;
            for (double y = 0.4; y < 2.85; y += 0.1) linea = linea && cambia(primera, img, q, 2.75, y);
            for (double y : {3.4, 3.7, 4.0}) linea = linea && !cambia(primera, img, q, 2.75, y);
            goma = linea;
        }
        if (q.ppm < pasos[0].ppm - 1.0) zoom = true;   // the half-scale view shown
        if (q.menu == 1) segundo = true;
        plat_imagen_libera(img);
    }
    plat_imagen_libera(primera);
    EXPECT_TRUE(goma);
    EXPECT_TRUE(zoom);
    EXPECT_TRUE(segundo);
}

// A click of the select button (or another) at a model point of the
// drawing zone: the pointer's reading there, then the button.
void clic_en(GuionSesion &g, double x, double y, char boton = '1')
{
    const std::string p = std::to_string(x) + "\t" + std::to_string(y) + "\t";
    g.registro("V\t1\t0\t0\t" + p + p + "1\t0\t\n").clic(1, 1, boton);
}

// The start of a script that enters bars: to the reinforcement mode from
// the floor mode, the table's first arrangement as the current one, the
// entry command, the pointer in the drawing zone.
GuionSesion entrada_de_barras(void)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(18, 48);
    g.registro(en_menu(0)).menu(2, 60).clic_aceptar(291);
    g.registro(en_menu(0)).menu(1, 59).registro(fuera_de_menus());
    return g;
}

ResultadoSesion ejecuta_en_ejemplo(const UnidadPrueba &unidad, const GuionSesion &g)
{
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES}, "headless");
}

// The script ended by saving the group and leaving the program from the
// mode, then run.
ResultadoSesion guarda_sale_y_ejecuta(const UnidadPrueba &unidad, GuionSesion &g)
{
    g.registro(en_menu(0)).menu(16, 34).registro(fuera_de_menus());
    g.cierra().clic_aceptar(-1);
    return ejecuta_en_ejemplo(unidad, g);
}

// The bars of the group's single alignment as its reinforcement file holds them.
std::vector<barra_arm_t> barras_guardadas(void)
{
    std::vector<barra_arm_t> v;
    array_t *leidas = lectarm_lee_aru(1, CIERTO);
    EXPECT_EQ(fil_componentes(leidas), 1);
    if (fil_componentes(leidas) == 1) {
        const ali_forj_t *a = ((const alivta_t *)fil_componente(leidas, 1))->ali_forjado;
        const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
        for (uint32_t i = 0; i < n; i++) v.push_back(*(const barra_arm_t *)arr_GetPuntero(a->armado_negativos, i));
    }
    pla_libera_alivtas(leidas);
    return v;
}

}  // namespace

// The mode entered from the floor mode: the current reinforcement chosen,
// a bar entered across the middle support with its lengths accepted, the
// group saved, back to the floor mode and the program left.  The bars are
// drawn on the program's screen as they change.
TEST_F(TrabexSesion, ModoDeArmadoIntroduceUnaBarraYLaGuarda)
{
    escribe_grupo_armado(false);
    ASSERT_TRUE(vdefObra.datosRes.tablaUniSup != NULL && vdefObra.datosRes.tablaUniSup->numEntradas > 0)
        << "the example job has no one-way negative table";
    GuionSesion g = entrada_de_barras();
    clic_en(g, 3.0, 2.0);
    clic_en(g, 6.0, 2.0);
    g.clic_aceptar(205);                                    // its lengths as they are
    g.registro(en_menu(0)).menu(16, 34);                    // save
    g.registro(en_menu(0)).menu(23, 80).registro(fuera_de_menus());   // back to the floor mode
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta_en_ejemplo(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<barra_arm_t> v = barras_guardadas();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].num, vdefObra.datosRes.tablaUniSup->lista.reti[0].base.numBarras);
    EXPECT_EQ(v[0].nudo_desde, 1);
    EXPECT_EQ(v[0].nudo_hasta, 1);
    EXPECT_NEAR(v[0].x_origen, 3.0, 0.05);
    EXPECT_NEAR(v[0].x_extremo, 6.0, 0.05);
    obra_libera(&vdefObra);
}

// A bar picked on its drawn row and deleted through the program's capture,
// the equalization run from its dialog, and the program left from the mode
// with the save box as it starts (set): the file is written without it.
TEST_F(TrabexSesion, ModoDeArmadoBorraIgualaYSaleGuardando)
{
    escribe_grupo_armado(true);
    ASSERT_EQ(barras_guardadas().size(), 1u);
    GuionSesion g;
    g.registro(en_menu(1)).menu(18, 48);
    g.registro(en_menu(0)).menu(5, 63).registro(fuera_de_menus());   // delete bars
    clic_en(g, 4.5, 2.0);
    g.registro(en_menu(0)).menu(9, 67).clic_aceptar(242);             // equalize
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta_en_ejemplo(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(barras_guardadas().empty());
    obra_libera(&vdefObra);
}

// A left length beyond 65535 typed into the lengths dialog is refused (the
// dialog stays open); cancelled then, the bar keeps the lengths it was
// entered with.
TEST_F(TrabexSesion, ModoDeArmadoRechazaUnaLongitudFueraDeRango)
{
    escribe_grupo_armado(false);
    GuionSesion g = entrada_de_barras();
    clic_en(g, 3.0, 2.0);
    clic_en(g, 6.0, 2.0);
    g.teclas_item(205, 0, "99999").clic_aceptar(205).clic_cancelar(205);
    ResultadoSesion r = guarda_sale_y_ejecuta(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<barra_arm_t> v = barras_guardadas();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].long_izq, 145);
    EXPECT_EQ(v[0].long_der, 155);
    obra_libera(&vdefObra);
}

// One bar picked for modification: the dialog opens with its stack's
// values; a number typed for layer 2 marks that layer's change, and on
// acceptance a bar of that layer is added above it, over the same span
// (the number is read though the field was not left before accepting).
TEST_F(TrabexSesion, ModoDeArmadoModificaAnyadiendoUnaCapa)
{
    escribe_grupo_armado(true);
    GuionSesion g;
    g.registro(en_menu(1)).menu(18, 48);
    g.registro(en_menu(0)).menu(3, 61).registro(fuera_de_menus());   // modify bars
    clic_en(g, 4.5, 2.0);
    // the shown 0 of layer 2 replaced by 1, wherever the caret starts
    g.tecla_item(239, 5, PLAT_VK_END).tecla_item(239, 5, PLAT_VK_BACK).teclas_item(239, 5, "1").clic_aceptar(239);
    ResultadoSesion r = guarda_sale_y_ejecuta(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<barra_arm_t> v = barras_guardadas();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].num, 2);
    EXPECT_EQ(v[1].num, 1);
    EXPECT_DOUBLE_EQ(v[1].x_origen, v[0].x_origen);
    EXPECT_DOUBLE_EQ(v[1].x_extremo, v[0].x_extremo);
    obra_libera(&vdefObra);
}

// The cancel button in the drawing zone: without a first point it opens the
// entry options; with one it only abandons the bar in progress, so a later
// single click starts a new bar and nothing is entered.
TEST_F(TrabexSesion, ModoDeArmadoAnularAbreLasOpcionesOAbandonaLaBarra)
{
    escribe_grupo_armado(false);
    GuionSesion g = entrada_de_barras();
    clic_en(g, 3.0, 2.0, '2');
    g.clic_aceptar(206);
    clic_en(g, 3.0, 2.0);
    clic_en(g, 4.0, 2.0, '2');
    clic_en(g, 6.0, 2.0);
    ResultadoSesion r = guarda_sale_y_ejecuta(unidad, g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(barras_guardadas().empty());
    obra_libera(&vdefObra);
}

namespace {

class TrabexDibujos : public UnidadEjemplo {};

// The drawings row of the second menu on the example job's second group
// opens the plans environment (the selection dialog is tried in
// planos_seleccion_test.cpp): on this drive, without output devices, it
// says so and writes no plan.  The batch drawing of the floor plans writes
// the group's floor plan into the folder it is given, the DXF with the
// building at full size.
TEST_F(TrabexDibujos, LaFilaDeDibujosEscribeElPlanoDelGrupo)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No hay ning\xA3n perif\x82rico de salida"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/EJEMPLO/PLANTA02.FPL")));

    auto lote = [&] {
        GuionSesion l;
        l.clic_aceptar(5000).cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), l.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"}, {MENSAJES});
    };
    ResultadoSesion b = lote();
    ASSERT_EQ(b.codigo, 0) << b.ficheros[MENSAJES];
    const std::string fpl = UnidadPrueba::lee(unidad.en("PLANOS/LOTE/PLANTA02.FPL")),
                      dxf = UnidadPrueba::lee(unidad.en("PLANOS/LOTE/PLANTA02.DXF"));
    ASSERT_GT(fpl.size(), 100u);
    ASSERT_GT(dxf.size(), 100u);
    const std::vector<double> emin = prueba_variable_dxf(dxf, "$EXTMIN"), emax = prueba_variable_dxf(dxf, "$EXTMAX");
    ASSERT_EQ(emin.size(), 3u);
    ASSERT_EQ(emax.size(), 3u);
    EXPECT_TRUE(emin[0] > -1 && emin[1] > -1 && emax[0] >= 11 && emax[0] < 12 && emax[1] >= 15 && emax[1] < 16)
        << emin[0] << " " << emin[1] << " " << emax[0] << " " << emax[1];
    EXPECT_EQ(prueba_variable_dxf(dxf, "$INSUNITS"), std::vector<double>{6});
}

// The example job's floor types are titled by what they are, as a floor
// type's sketch is captioned; no title holds a path.
TEST_F(TrabexDibujos, LosTiposDeForjadoDelEjemploTienenNombre)
{
    for (auto [tipo, titulo] : {std::pair{"T30.TFO", "Forjado de viguetas de 30 cm (nervios de 12 cada 70)"},
                                {"T25.TFO", "Forjado de viguetas de 25 cm (nervios de 12 cada 70)"}}) {
        const std::string t = UnidadPrueba::lee(dat / tipo);
        const size_t a = t.find("\r\n"), b = t.find("\r\n", a + 2);
        ASSERT_NE(b, std::string::npos) << tipo;
        EXPECT_EQ(t.substr(a + 2, b - a - 2), titulo) << tipo;
    }
}

}  // namespace
