// The block library converted into the detail library: a tree of two
// directories, its scales list giving one drawing its scale and the new
// directories their descriptions, a drawing's own scale text winning, the
// unlisted at 50, a name too long for a detail skipped; a second run asked
// first, overwriting its own details and keeping the others; no library, a
// warning and nothing done; the progress window closed by the user while the
// run goes: it stops with every detail written whole and nothing half-made.
#include "darivuvu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "../../output/tests/prueba_salidas.h"
#include "biblio.h"
#include "dxffpl.h"
#include "funcdib.h"
#include "plat_caja.h"
#include "plat_control.h"
#include "plat_ventana.h"
#include "progreso.h"
#include "wedittxt.h"
#include "prueba_fpl.h"
#include "velkstr.h"

namespace {

std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

// One line (0, 0)-(10, 5), with a text when given.
std::string dibujo(const std::string &texto = "")
{
    std::string e = par(0, "LINE") + par(8, "0") + par(62, "3") + par(10, "0") + par(20, "0") + par(11, "10") +
                    par(21, "5");
    if (!texto.empty()) e += par(0, "TEXT") + par(8, "0") + par(10, "1") + par(20, "1") + par(40, "0.1") + par(1, texto);
    return par(0, "SECTION") + par(2, "ENTITIES") + e + par(0, "ENDSEC") + par(0, "EOF");
}

class BibliotecaDeBloques : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, 1);
        res_InicRecursos("/usr/VELK/BRALDEN/ENTORNO", 1);
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
    }
    void TearDown() override
    {
        dxffpl_libera();
        PruebaDialogo::TearDown();
    }
    static void corre(const std::vector<std::function<void()>> &pasos)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        bloc_importa_biblioteca();
        guion.quita();
    }
    std::string detalle(const std::string &relativa) { return unidad.en("usr/VELK/PLANOS/DETAL001/DARIVUVU/" + relativa); }
    // The x of the line's far end in a detail (its scale's 10 / scale).
    static double extremo(const std::string &ruta)
    {
        const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
        return f.lineas.size() == 1 ? f.lineas[0][2] : -1;
    }
};

TEST_F(BibliotecaDeBloques, ArbolConSusEscalasYDescripciones)
{
    UnidadPrueba::escribe(unidad.en("DARIVUVU/MUROS/PUERTA.DXF"), dibujo("ESCALA 1:20"));
    UnidadPrueba::escribe(unidad.en("DARIVUVU/MUROS/VENTANA.DXF"), dibujo());
    UnidadPrueba::escribe(unidad.en("DARIVUVU/LOSAS/LOSA.DXF"), dibujo());
    UnidadPrueba::escribe(unidad.en("DARIVUVU/LOSAS/NOMBRELARGO.DXF"), dibujo());
    UnidadPrueba::escribe(unidad.en("DARIVUVU/ESCALAS.LST"),
                          "2\r\nMUROS\r\nDetalles de muros\r\nLOSAS\r\nDetalles de losas\r\n1\r\n25 ventana\r\n");
    int pasos = 0;
    corre({[&] {
        pasos++;
        dlg_TerminaDlog(1);   // the directories as offered: those with drawings
    }});
    EXPECT_EQ(pasos, 1);
    EXPECT_NEAR(extremo("/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/PUERTA.fpl"), 10.0 / 20, 1e-6);
    EXPECT_NEAR(extremo("/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/VENTANA.fpl"), 10.0 / 25, 1e-6);
    EXPECT_NEAR(extremo("/usr/VELK/PLANOS/DETAL001/DARIVUVU/LOSAS/LOSA.fpl"), 10.0 / 50, 1e-6);
    EXPECT_FALSE(std::filesystem::exists(detalle("LOSAS/NOMBRELA.fpl")));
    int enLosas = 0;
    for (const auto &e : std::filesystem::directory_iterator(detalle("LOSAS")))
        enLosas += e.path().extension() == ".fpl";
    EXPECT_EQ(enLosas, 1);   // the long name left out
    char *d = bib_lee_descripcion("/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "Detalles de muros");
    cad_libera(d);

    // a second run, asked first: its own details written again, another kept
    UnidadPrueba::escribe(unidad.en("DARIVUVU/MUROS/PUERTA.DXF"), dibujo("ESCALA 1:10"));
    UnidadPrueba::escribe(detalle("MUROS/OTRO.fpl"), "de otro");
    bib_graba_descripcion("/usr/VELK/PLANOS/DETAL001/DARIVUVU/LOSAS", "Propia");
    pasos = 0;
    corre({[&] {
               pasos++;
               dlg_TerminaDlog(1);   // yes, again
           },
           [&] {
               pasos++;
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(pasos, 2);
    EXPECT_NEAR(extremo("/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/PUERTA.fpl"), 10.0 / 10, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(detalle("MUROS/OTRO.fpl")));
    d = bib_lee_descripcion("/usr/VELK/PLANOS/DETAL001/DARIVUVU/LOSAS");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "Propia");   // an existing directory keeps its own
    cad_libera(d);
}

TEST_F(BibliotecaDeBloques, SinBibliotecaUnAvisoYNada)
{
    plat_caja_reinicia();
    corre({});
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/DETAL001/DARIVUVU")));
}

// The progress window's class wrapped: its window, once made, is sent the
// Cancel button's click (the confirmation answered yes), as a user closing
// it while the run goes.
plat_proc_t g_progreso = nullptr;
bool g_cerrada = false;
plat_lresult_t cierra_al_crear(plat_hwnd_t hwnd, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    const plat_lresult_t r = plat_ventana_llama(g_progreso, hwnd, m, w, l);
    if (m == PLAT_WM_CREATE && !g_cerrada) {
        g_cerrada = true;
        plat_mensaje_publica(hwnd, PLAT_WM_COMMAND, (plat_wparam_t)WET_ID_CANCELAR | ((plat_wparam_t)PLAT_BN_CLICKED << 16), 0);
    }
    return r;
}

TEST_F(BibliotecaDeBloques, VentanaDeAvanceCerradaParaSinDejarNadaAMedias)
{
    const int N = 6;
    for (int i = 0; i < N; i++) UnidadPrueba::escribe(unidad.en("DARIVUVU/MUROS/P" + std::to_string(i) + ".DXF"), dibujo());
    // the window's class registered by a first window, then wrapped
    progreso_t *p0 = prg_crea_sin_fichero(bucle_GetVentanaPrincipal(), NULL, "prueba", 3, 30, FALSO, FALSO, FALSO);
    ASSERT_NE(p0, nullptr);
    prg_fin(p0);
    plat_clase_t clase = {};
    ASSERT_TRUE(plat_clase_lee(WET_CLASE, &clase));
    const std::string nombre = WET_CLASE;   // the registry's copy of the name goes with the class
    clase.nombre = nombre.c_str();
    if (clase.fondo != nullptr) clase.fondo = nullptr;   // the window paints its own
    const plat_clase_t original = clase;
    g_progreso = clase.proc;
    ASSERT_TRUE(plat_clase_borra(WET_CLASE));
    clase.proc = cierra_al_crear;
    ASSERT_TRUE(plat_clase_registra(&clase));
    g_cerrada = false;
    plat_caja_reinicia();
    plat_caja_encola_respuesta(PLAT_ID_SI);   // yes, stop
    corre({[] { dlg_TerminaDlog(1); }});
    EXPECT_TRUE(g_cerrada);
    plat_clase_borra(WET_CLASE);
    plat_clase_registra(&original);
    plat_caja_vacia_cola();

    int hechos = 0;
    for (int i = 0; i < N; i++) {
        const std::string ruta = "/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/P" + std::to_string(i) + ".fpl";
        if (!std::filesystem::exists(detalle("MUROS/P" + std::to_string(i) + ".fpl"))) continue;
        hechos++;
        EXPECT_TRUE(prueba_lee_fpl(ruta.c_str()).completo) << ruta;   // whole, never half-written
        EXPECT_NEAR(extremo(ruta), 10.0 / 50, 1e-6) << ruta;
    }
    EXPECT_GE(hechos, 1);
    EXPECT_LT(hechos, N);   // the run stopped
    // nothing else left in the folder, nor in the temporary folder
    for (const auto &e : std::filesystem::directory_iterator(detalle("MUROS")))
        EXPECT_TRUE(e.path().extension() == ".fpl" || e.path().filename() == "descrip.det") << e.path();
    const std::filesystem::path temporal = unidad.en("usr/VELK/TEMPORAL");
    if (std::filesystem::exists(temporal))
        for (const auto &e : std::filesystem::directory_iterator(temporal)) ADD_FAILURE() << e.path();
}

}   // namespace
