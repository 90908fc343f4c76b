// The results gallery: what a user looks at after a calculation, opened in
// recorded sessions on the calculated one-way example job (its force files
// of group 2's beams, the beam errors of two beams, the column results of
// the solver's worst-case sets), headless and on an X server.  Each case
// is one run of the build of TRABEX that pictures the screen each time it
// has settled on something new (prueba_sesion_captura.h, the gallery's
// pictures): the floor mode's results box with its beam envelopes (the one
// entry it offers on this job), their values box at the pointer and the
// labels of their extremes; the beam errors row; the listings row (the job
// listing in its box); the column design row (the reinforcement dialog with
// its worst cases); the column-entry mode's column results and its
// listings in their box.  Every picture is copied to the build's
// galeria_resultados/<system>/ folder with an index.html that shows them
// with what was found, and each is judged: every text the window system
// drew stands apart from what lies under it, no text of a drawing went down
// as a filled box, no text holds a "#n#" token, a width prefix ("[n]")
// shown as text or a character the code page cannot show, every window
// lies within the 1024 x 768 screen (the main window by its client area),
// on X the server shows what the window system drew, and the units are
// those of the unit system: forces in t, moments in t.m (no "Tm"), the
// moments of the column forces not in t/m2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fobra.h"
#include "plat_cp.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_feav.h"
#include "prueba_fuerzas_vigas.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "ventanas_sesion.h"

namespace {

const int ANCHO = 1024, ALTO = 768;
const int DIALOGO_OPCIONES_ENVOLVENTES = 212, DIALOGO_ERRORES = 211, DIALOGO_ESFUERZOS_PILAR = 4126;
const int DIALOGO_ARMADO_PILAR = 4173;
// The column picked: P2 on the first row of the grid (y = 0, 5.5 m from P1).
const double X_P2 = 5.5, Y_FILA_1 = 0.0;

// Texts as the window code page holds them.
const std::string T_M = "t\xB7m", T_M2 = "t/m\xB2";

// One case of the gallery: a session and what its texts must and must not say.
struct Caso {
    const char *nombre;
    std::function<GuionSesion()> guion;
    std::vector<std::string> deben;      // each some text of the window system holds
    std::vector<std::string> no_deben;   // none holds
};

// An error of a kind and value on the beam nearest to (x, y).
std::pair<punto_t, errAV_t> error(double x, double y, uint8_t codigo, double valor)
{
    errAV_t e{};
    e.codigo = codigo;
    e.valor = valor;
    return {punto_t{x, y}, e};
}

// Into the column-entry mode with the columns designed first (the
// calculation row's re-reinforcement option).
void disena_y_entra(GuionSesion &g)
{
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(en_menu(0)).menu(3, 312);
}
void cierra(GuionSesion &g) { g.registro(fuera_de_menus()).cierra().clic_aceptar(-1); }

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c = {
        // the results box; its beam envelopes: dialog 212 accepted, the
        // beam (0, 0)-(5.5, 0) picked, the pointer over its span and over
        // its support, the second button, dialog 212 cancelled, the box
        // again cancelled
        {"envolventes_vigas",
         [] {
             GuionSesion g;
             g.registro(en_menu(1)).menu(6, 37).clic_item(-1, 0);
             g.clic_aceptar(DIALOGO_OPCIONES_ENVOLVENTES);
             g.clic_en_planta(2.75, 0.0);
             g.puntero_en_planta(2.75, 0.5);
             g.puntero_en_planta(1.0, 0.3);
             g.puntero_en_planta(1.0, 0.3).pulsa_aqui('2');
             g.clic_cancelar(DIALOGO_OPCIONES_ENVOLVENTES);
             g.puntero_en_planta(2.75, 2.5).clic_aceptar(-1);
             cierra(g);
             return g;
         },
         {" " + T_M, "Q-=", "X = "},
         {}},
        // the beam errors row on the first beam: its dialog, cancelled
        {"errores_vigas",
         [] {
             GuionSesion g;
             g.registro(en_menu(1)).menu(10, 40).clic_en_planta(2.75, 0.0);
             g.clic_cancelar(DIALOGO_ERRORES);
             cierra(g);
             return g;
         },
         {},
         {}},
        // the floor mode's listings row: the job listing in its box
        {"listado_obra",
         [] {
             GuionSesion g;
             g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
             cierra(g);
             return g;
         },
         {},
         {}},
        // the floor mode's column design row on P2: its reinforcement
        // dialog with the worst cases, cancelled
        {"armado_pilar",
         [] {
             GuionSesion g;
             g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
             g.registro(en_menu(1)).menu(20, 51).clic_en_planta(X_P2, Y_FILA_1);
             g.clic_cancelar(DIALOGO_ARMADO_PILAR);
             cierra(g);
             return g;
         },
         {T_M},
         {T_M2}},
        // the column-entry mode's column results: P2's forces dialog
        {"resultados_pilar",
         [] {
             GuionSesion g;
             disena_y_entra(g);
             g.registro(en_menu(0)).menu(24, 749);
             g.clic_en_planta(X_P2, Y_FILA_1).clic_aceptar(DIALOGO_ESFUERZOS_PILAR);
             g.registro(en_menu(0)).menu(30, 745);
             cierra(g);
             return g;
         },
         {T_M},
         {T_M2}},
        // the column-entry mode's listings: the column listing in its box
        {"listado_pilares",
         [] {
             GuionSesion g;
             disena_y_entra(g);
             g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
             g.registro(en_menu(0)).menu(30, 745);
             cierra(g);
             return g;
         },
         {},
         {}},
    };
    return c;
}

// What a picture's record says.
struct Vista {
    int numero = 0, ancho = 0, alto = 0;
    long distintos = 0;
    std::vector<std::string> ventanas, fallos;
};

std::string html(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '&') r += "&amp;";
        else if (c == '"') r += "&quot;";
        else r += c;
    }
    return r;
}

std::string utf8_ansi(const std::string &ansi)
{
    std::vector<char> b(ansi.size() * 3 + 1);
    plat_ansi_a_utf8(ansi.c_str(), b.data(), b.size());
    return b.data();
}
std::string utf8_oem(const std::string &oem)
{
    std::string ansi;
    for (unsigned char c : oem) ansi += static_cast<char>(c < 0x80 ? c : plat_oem_a_ansi(c));
    return utf8_ansi(ansi);
}

bool tiene_token(const std::string &t)
{
    static const std::regex TOKEN("#[0-9]+#");
    return std::regex_search(t, TOKEN);
}
// "Tm" standing alone as a unit ("Tm", "Tm*m", "Tm/m").
bool dice_tm(const std::string &t)
{
    static const std::regex TM("(^|[^A-Za-z])Tm([^A-Za-z]|$)");
    return std::regex_search(t, TM);
}

class GaleriaResultados : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // The example job calculated, with the force files of group 2's beams
    // and errors on its first two beams; its folder kept aside, for each
    // case to start from.
    void prepara()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t p, uint16_t, uint16_t) {
            return prueba_conjunto_t{{p == 2 ? 10.0 : 5.0, p == 2 ? 4.0 : 0.1, p == 2 ? 4.0 : 0.1}};
        }));
        ASSERT_TRUE(prueba_errores_vigas_obra(OBRA_EJEMPLO, 2, {error(2.75, 0, 3, 900), error(8.25, 0, 3, 36.0 * 45.5)}));
        ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) {
            EXPECT_TRUE(prueba_fuerzas_vigas_grupo(2, 3.0, 2.0));
            EXPECT_TRUE(fpe_existen(&o, FALSO)) << "the force files written";
        }));
        guardada_ = unidad.en("GALERIA_OBRA");
        std::filesystem::remove_all(guardada_);
        std::filesystem::copy(unidad.en("usr/VELK/Q8W/DATOS"), guardada_, std::filesystem::copy_options::recursive);
    }
    void repone()
    {
        std::filesystem::remove_all(unidad.en("usr/VELK/Q8W/DATOS"));
        std::filesystem::copy(guardada_, unidad.en("usr/VELK/Q8W/DATOS"), std::filesystem::copy_options::recursive);
    }
    ResultadoSesion corre_galeria(const GuionSesion &g)
    {
        const std::filesystem::path datos = unidad.en("SESIONES/DATOS");
        if (std::filesystem::exists(datos))
            for (auto &e : std::filesystem::directory_iterator(datos)) {
                const std::string n = e.path().filename().string();
                if (n.rfind("GAL", 0) == 0) std::filesystem::remove(e.path());
            }
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        entorno.pon(PRUEBA_CAPTURA_GALERIA, "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "240", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, PRUEBA_CAPTURA_GALERIA_TXT}, GetParam());
    }
    std::filesystem::path guardada_;
};

// The records of one run read and judged; the texts of the window system
// gathered for the case's own checks.
std::vector<Vista> juzga(const std::string &registro, std::vector<std::string> *textos)
{
    std::vector<Vista> v;
    std::istringstream in(registro);
    std::string linea;
    Vista actual;
    std::set<std::string> vistos;   // faults of texts already given for this run
    struct Dibujado {
        std::string clave, clase, texto;
        long valor;   // the ink of a text of the window system; 1 for a drawing's text as a box
        int filas;    // a drawing's text: its pixel rows
    };
    std::vector<Dibujado> dibujados;   // since the last picture
    auto falla = [&](const std::string &f) {
        if (vistos.insert(f).second) actual.fallos.push_back(f);
    };
    while (std::getline(in, linea)) {
        std::istringstream l(linea);
        std::string clase;
        l >> clase;
        auto texto = [&]() {
            std::string t;
            std::getline(l, t);
            if (!t.empty() && t[0] == ' ') t.erase(0, 1);
            return t;
        };
        if (clase == "vista") {
            actual = Vista();
            l >> actual.numero >> actual.ancho >> actual.alto >> actual.distintos;
            if (actual.ancho > ANCHO || actual.alto > ALTO)
                falla("screen " + std::to_string(actual.ancho) + " x " + std::to_string(actual.alto) +
                      " larger than 1024 x 768");
            if (actual.distintos != 0)
                actual.fallos.push_back(actual.distintos < 0 ? std::string("the X server's window could not be read")
                                                             : "the X server shows " + std::to_string(actual.distintos) +
                                                                   " pixels other than the window system drew");
        } else if (clase == "ventana") {
            int principal = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            l >> principal >> x0 >> y0 >> x1 >> y1;
            const std::string t = texto();
            actual.ventanas.push_back(utf8_ansi(t) + " (" + std::to_string(x0) + ", " + std::to_string(y0) + ")-(" +
                                      std::to_string(x1) + ", " + std::to_string(y1) + ")");
            if (!principal && (x0 < 0 || y0 < 0 || x1 > ANCHO || y1 > ALTO))
                falla("window \"" + utf8_ansi(t) + "\" off the 1024 x 768 screen");
            if (tiene_token(t)) falla("window title \"" + utf8_ansi(t) + "\" holds a token");
        } else if (clase == "cliente") {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            l >> x0 >> y0 >> x1 >> y1;
            if (x0 < 0 || y0 < 0 || x1 > ANCHO || y1 > ALTO) falla("the main window's client area off the screen");
        } else if (clase == "texto" || clase == "plano") {
            // a text drawn again at the same place since the last picture
            // (a redraw) is judged as it was drawn last
            // texto <ink> <box: 4 numbers> <text>; plano <as a box> <rows> <x> <y> <text>
            std::string x[5];
            const int n = clase == "texto" ? 5 : 4;
            for (int k = 0; k < n; k++) l >> x[k];
            const std::string t = texto();
            const std::string clave = clase + " " + (n == 5 ? x[1] : std::string()) + " " + x[2] + " " + x[3] + " " +
                                      x[4] + " " + t;
            bool visto = false;
            for (Dibujado &d : dibujados)
                if (d.clave == clave) d.valor = std::stol(x[0]), visto = true;
            if (!visto) dibujados.push_back({clave, clase, t, std::stol(x[0]), std::stoi(x[1])});
        } else if (clase == "fin") {
            for (const Dibujado &d : dibujados) {
                if (d.clase == "texto") {
                    if (textos != nullptr) textos->push_back(d.texto);
                    const std::string u = "\"" + utf8_ansi(d.texto) + "\"";
                    if (d.valor == 0) falla(u + ": no ink apart from what lies under it");
                    if (tiene_token(d.texto)) falla(u + ": a token");
                    if (dice_tm(d.texto)) falla(u + ": \"Tm\", not a unit of the unit system");
                    if (std::regex_search(d.texto, std::regex("^\\[[0-9]+\\]")))
                        falla(u + ": a width prefix shown as text");
                    continue;
                }
                const std::string u = "\"" + utf8_oem(d.texto) + "\"";
                if (d.valor) falla(u + ": drawn as a filled box (" + std::to_string(d.filas) + " pixel rows)");
                if (tiene_token(d.texto)) falla(u + ": a token");
                if (dice_tm(d.texto)) falla(u + ": \"Tm\", not a unit of the unit system");
                for (unsigned char c : d.texto)
                    if (c >= 0x80 && plat_oem_a_ansi(c) == static_cast<unsigned char>(PLAT_CP_SUSTITUTO)) {
                        falla(u + ": a character the window code page cannot show");
                        break;
                    }
            }
            dibujados.clear();
            v.push_back(actual);
        }
    }
    return v;
}

TEST_P(GaleriaResultados, CadaVistaDeResultadosSeLeeConSusUnidades)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(prepara());
    const std::filesystem::path carpeta = std::filesystem::path(GALERIA_DIR) / GetParam();
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    std::ostringstream indice;
    indice << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Resultados de TRABEX (" << GetParam()
           << ")</title></head><body>\n<h1>Resultados de TRABEX (" << GetParam() << ")</h1>\n";
    int total = 0, con_fallos = 0;
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nombre);
        repone();
        ResultadoSesion r = corre_galeria(c.guion());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        std::vector<std::string> textos;
        const std::vector<Vista> vistas = juzga(r.ficheros[PRUEBA_CAPTURA_GALERIA_TXT], &textos);
        std::ofstream(carpeta / (std::string(c.nombre) + ".txt")) << r.ficheros[PRUEBA_CAPTURA_GALERIA_TXT];
        EXPECT_GT(vistas.size(), 2u) << "pictures of the case";
        indice << "<h2>" << c.nombre << "</h2>\n<p><a href=\"" << c.nombre << ".txt\">registro</a></p>\n";
        for (const Vista &v : vistas) {
            char png[32];
            snprintf(png, sizeof png, "GAL%03d.PNG", v.numero);
            const std::string nombre = std::string(c.nombre) + "_" + std::to_string(v.numero) + ".png";
            std::error_code ec;
            std::filesystem::copy_file(unidad.en(std::string("SESIONES/DATOS/") + png), carpeta / nombre,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            EXPECT_FALSE(ec) << png << ": " << ec.message();
            total++;
            if (!v.fallos.empty()) con_fallos++;
            for (const std::string &f : v.fallos) ADD_FAILURE() << c.nombre << " " << v.numero << ": " << f;
            indice << "<h3>" << v.numero << "</h3>\n";
            for (const std::string &w : v.ventanas) indice << "<p>" << html(w) << "</p>\n";
            for (const std::string &f : v.fallos) indice << "<p style=\"color:red\">" << html(f) << "</p>\n";
            indice << "<img src=\"" << nombre << "\" alt=\"" << v.numero << "\">\n";
        }
        for (const std::string &d : c.deben) {
            bool hay = false;
            for (const std::string &t : textos) hay = hay || t.find(d) != std::string::npos;
            EXPECT_TRUE(hay) << "no text says \"" << utf8_ansi(d) << "\"";
        }
        for (const std::string &d : c.no_deben)
            for (const std::string &t : textos)
                EXPECT_EQ(t.find(d), std::string::npos) << "\"" << utf8_ansi(t) << "\"";
    }
    indice << "<p>" << total << " vistas, " << con_fallos << " con fallos.</p>\n</body></html>\n";
    std::ofstream(carpeta / "index.html") << indice.str();
    std::printf("results gallery (%s): %d pictures, %d with faults, in %s\n", GetParam(), total, con_fallos,
                carpeta.c_str());
}

INSTANTIATE_TEST_SUITE_P(Ventanas, GaleriaResultados, ::testing::Values("headless", "x11"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}  // namespace
