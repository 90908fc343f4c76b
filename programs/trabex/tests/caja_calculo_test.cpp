// The box a user reads when the calculation stops mid-road, as the screen
// shows it: the example job's one-way variant made a mechanism, calculated
// from TRABEX through OSTRUM and DRUMEL (GALEND stops naming the node);
// TRABEX comes back on the job and shows the stop in the error box of the
// dialog engine, shown as it is to a person (not only logged as a test run
// logs a one-button box).  The build of TRABEX that pictures the boxes
// (prueba_sesion_captura.h) stands in the drive's program folder for both
// runs of TRABEX.  The box's text names the step, its code and the solver's
// own reason, and the job's state; its lines are drawn inside its text
// item, none cut at an edge, one band of ink a line at least for the two
// lines of the text; its button's label is whole.  The same for the box
// of the columns a floor leaves with no storey below, which stops the
// calculation row before the hand-over.  Headless and on a private X
// server.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fobra.h"
#include "obragrup.h"
#include "param.h"
#include "velkconf.h"
#include "prueba_ejemplo_mecanismo.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "ventanas_sesion.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const LUGAR = "Mecanismo: desplazamiento Z libre (grado 79) en el nudo 27, cota 4.00, (6.00, 15.00)";

// One box as the capture file gives it.
struct Caja {
    std::string titulo, texto;
    struct Etiqueta {
        int id = 0, tipo = 0, izq = 0, arr = 0, der = 0, abj = 0, ancho = 0;
        std::string texto;
    };
    std::vector<Etiqueta> etiquetas;
    int ancho = 0, alto = 0;
    std::vector<std::string> filas;   // the text item, '.' its ground
};

std::vector<Caja> lee_cajas(const std::string &t)
{
    std::vector<Caja> v;
    std::istringstream in(t);
    std::string linea;
    bool dentro = false;
    while (std::getline(in, linea)) {
        if (linea == "captura") {
            dentro = false;
            continue;
        }
        if (linea.rfind("caja ", 0) == 0) {
            v.emplace_back();
            v.back().titulo = linea.substr(5);
            dentro = true;
            continue;
        }
        if (!dentro || v.empty()) continue;
        Caja &c = v.back();
        if (linea == "fin") {
            dentro = false;
        } else if (linea.rfind("texto ", 0) == 0) {
            c.texto = linea.substr(6);
        } else if (linea.rfind("etiqueta ", 0) == 0) {
            std::istringstream l(linea.substr(9));
            Caja::Etiqueta e;
            l >> e.id >> e.tipo >> e.izq >> e.arr >> e.der >> e.abj >> e.ancho;
            if (l.peek() == ' ') l.get();
            std::getline(l, e.texto);
            c.etiquetas.push_back(e);
        } else if (linea.rfind("item ", 0) == 0) {
            std::istringstream l(linea.substr(5));
            int id = 0;
            l >> id >> c.ancho >> c.alto;
            for (int j = 0; j < c.alto && std::getline(in, linea); j++) c.filas.push_back(linea);
        }
    }
    return v;
}

// The box legible: its button's label whole; the text drawn inside its
// item (the error sign beside it is of a colour of its own), away from its
// edges, a band of ink a line, at least two lines.
void comprueba_legible(const Caja &caja)
{
    const Caja *c = &caja;
    ASSERT_FALSE(c->etiquetas.empty());
    for (const Caja::Etiqueta &e : c->etiquetas) {
        EXPECT_GT(e.ancho, 0) << e.texto;
        EXPECT_LE(e.ancho, e.der - e.izq - 4) << "the label \"" << e.texto << "\" is cut";
    }
    ASSERT_GT(c->alto, 0);
    ASSERT_EQ((int)c->filas.size(), c->alto);
    std::map<char, int> cuantos;
    for (const std::string &f : c->filas)
        for (char k : f)
            if (k != '.') cuantos[k]++;
    ASSERT_FALSE(cuantos.empty()) << "no text drawn";
    const char letra =
        std::max_element(cuantos.begin(), cuantos.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN, bandas = 0;
    bool en_banda = false;
    for (int y = 0; y < c->alto; y++) {
        const std::string &f = c->filas[(size_t)y];
        const size_t a = f.find(letra), b = f.rfind(letra);
        if (a != std::string::npos) x0 = std::min(x0, (int)a), x1 = std::max(x1, (int)b), y0 = std::min(y0, y), y1 = y;
        if (a != std::string::npos && !en_banda) bandas++;
        en_banda = a != std::string::npos;
    }
    EXPECT_GT(x0, 0) << "text cut at the left";
    EXPECT_LT(x1, c->ancho - 1) << "text cut at the right";
    EXPECT_GT(y0, 0) << "text cut at the top";
    EXPECT_LT(y1, c->alto - 1) << "text cut at the bottom";
    EXPECT_GE(bandas, 2);
}

class CajaCalculo : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        for (const char *p : {"trabex", "ostrum", "drumel", "takra", "noltra", "galend"})
            ASSERT_TRUE(std::filesystem::exists(unidad.en(std::string("usr/VELK/win32/") + p))) << p;
        // the picturing build of TRABEX in the program's place
        const std::filesystem::path trabex = unidad.en("usr/VELK/win32/trabex");
        std::filesystem::remove(trabex);
        std::filesystem::create_symlink(TRABEX_CAPTURAS, trabex);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    // The session played by TRABEX started as the launcher starts it, its
    // one-button boxes shown as to a person and captured.
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("SESIONES", "1");
        return prueba_ejecuta_programa(
            unidad, "/usr/bin/timeout",
            {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(), "\"P\\usr\\velk\\win32\\trabex.exe\"",
             std::string("F") + PAR_FIRMA_LANZADOR},
            {ERRORES, MENSAJES, PRUEBA_CAPTURA_CAJAS}, GetParam());
    }
};

TEST_P(CajaCalculo, LaCajaDelCalculoDetenidoDiceElPasoYElMotivoLegibles)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_mecanismo_vigas_articuladas(OBRA));
    // the calculation row and its first option, TRABEX hands over; back on
    // the job, the stop box accepted, the window closed and the job saved
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55);
    g.clic_item(-1, 0);
    g.clic_punto(1.5, 1.25);
    g.registro(fuera_de_menus());
    g.clic_aceptar(-1);
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]")
        << "the session played to its end";

    const std::vector<Caja> cajas = lee_cajas(r.ficheros[PRUEBA_CAPTURA_CAJAS]);
    // the step, its code, the solver's words naming the node (and the
    // elements it found there), and the job's state on a line of its own
    const std::string paso = std::string("El c\xA0lculo se ha detenido en galend (c\xA2" "digo 4): ") + LUGAR,
                      estado = ".\\nLa obra queda sin calcular.";
    const Caja *c = nullptr;
    for (const Caja &k : cajas)
        if (k.texto.rfind(paso, 0) == 0 && k.texto.size() > estado.size() &&
            k.texto.compare(k.texto.size() - estado.size(), estado.size(), estado) == 0)
            c = &k;
    ASSERT_NE(c, nullptr) << r.ficheros[PRUEBA_CAPTURA_CAJAS].substr(0, 4000);
    SCOPED_TRACE([&] {
        std::string s = c->titulo + "\n";
        for (const std::string &f : c->filas) s += f + "\n";
        return s;
    }());

    comprueba_legible(*c);
}

// The box of the columns a floor leaves with no storey below, as a person
// reads it: the example with floor 2 put 0.20 m over floor 1, where every
// column meets zones at least 0.30 deep at both floors (the hand figures of
// the calculation road's test of the same job).  The calculation row's box
// names the twelve columns and the floor, legible and whole; TRABEX hands
// nothing over (no run record).
TEST_P(CajaCalculo, LaCajaDeLosPilaresSinAlturaNombraLosPilaresYLaPlantaLegibles)
{
    VENTANAS_DE_SESION(GetParam());
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_EQ(vdefObra.numPlantas, 4);
    vdefObra.planta[1].altura = 0.20;
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);
    // the calculation row and its first option; the box accepted, the
    // window closed and the job saved
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55);
    g.clic_item(-1, 0);
    g.clic_aceptar(-1);
    g.registro(fuera_de_menus());
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]")
        << "the session played to its end";
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")));
    const std::string texto = "Pilares que no cumplen la comprobaci\xA2n: P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11 "
                              "y P12 (planta 2)";
    const std::vector<Caja> cajas = lee_cajas(r.ficheros[PRUEBA_CAPTURA_CAJAS]);
    const Caja *c = nullptr;
    for (const Caja &k : cajas)
        if (k.texto == texto) c = &k;
    ASSERT_NE(c, nullptr) << r.ficheros[PRUEBA_CAPTURA_CAJAS].substr(0, 4000);
    SCOPED_TRACE([&] {
        std::string s = c->titulo + "\n";
        for (const std::string &f : c->filas) s += f + "\n";
        return s;
    }());
    comprueba_legible(*c);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, CajaCalculo, ::testing::Values("headless", "x11"));

}   // namespace
