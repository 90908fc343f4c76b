// The beam group sheets as a user gets them from TRABEX, on the example
// job with stored frames: group 1 of four frames of two spans, the second
// and third with bottom bars of other diameters (the fourth equal to the
// first), group 2 of one.
// A beam plan over every group with its legend and the groups' quantity
// tables; the column-entry mode's plans row, the selection accepted, the
// composition closed.
//
// Drawn here (SI_BASIC unset): group 1 gives three drawings, frames 1, 2
// and 3, of multiplicities 2, 1 and 1 times the group's floors; the legend
// "LVGR" in each, the group's table "RMVG0101" in the drawing of frame 1
// only, with the steel of the frames' bars times their counts.
//
// The return from the outside program (SI_BASIC set): a first run hands
// the plan over and ends (exit 0); the test plays the outside program with
// its files (TPL01, the "V" plot files, their measurement files); the next
// start finds the print list pending and composes: each distinct frame's
// drawing holds the frame drawn here and the outside program's part at the
// frame's multiplicity.  A TPL01 one byte short, or with an entry pointing
// forward, is refused naming the file and every frame is distinct; a
// measurement file without its end line is refused naming it, and a
// missing outside plot file is said, the frame drawn here standing in.
// A group whose frame count passes what a beam plan numbers (65535) is
// left out with a message and the other groups are drawn.
// The group table printed to DXF holds the frames' bars times their counts,
// worked by hand.  The plan's slot called here over a device whose tables
// give the groups none draws the frames without rows and says so once.
// Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "convers.h"
#include "descapa.h"
#include "dlgcomp.h"
#include "medfilas.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigasgrp.h"
#include "dlgselpl.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapath.h"
#include "portico.h"
#include "vigbarra.h"
#include "velkdir.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_archivo.h"
#include "prueba_perifericos.h"
#include "prueba_porticos_obra.h"
#include "prueba_programa_vigas.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tplopc.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;

class TrabexPlanoVigas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        // the beam options' store the hand-over reads (an installation's file)
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_opcion(prueba_pret_archivo_t{}));
        // four frames of two spans in group 1, the second and third with their
        // bottom bar of other diameters, one in group 2
        ASSERT_TRUE(prueba_porticos_calculados_dibujables(OBRA_EJEMPLO, {0, 4, 1, 0}));
        ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EJEMPLO));
        for (uint16_t j : {2, 3}) {
            struct portico *p = vig_lee_portico(1, j);
            ASSERT_NE(p, nullptr);
            ASSERT_GE(arr_GetNumElementos(p->barras), 1u);
            static_cast<struct barra *>(arr_GetPuntero(p->barras, 0))->barra.indDiam = (uint16_t)(2 + j);
            EXPECT_TRUE(vig_graba_portico(p, 1, j));
            vig_libera_portico(p);
        }
        vig_cierra_fichero_porticos();
        plano_t p = {};
        p.tipo = PLANO_VIGAS;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.con_cuadro = CIERTO;
        p.u.pl_vigas.con_resumen_medi = CIERTO;
        ASSERT_TRUE(prueba_graba_un_plano(p));
        ASSERT_TRUE(con_obra_ejemplo([this](const obra_t &o) { plantas_ = obra_numplantas_grupo(&o, 1); }));
        ASSERT_GE(plantas_, 1);
    }
    // (entrega: the plans handed over, the program ends without composing)
    static GuionSesion planos(bool entrega = false)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);   // the column-entry mode's plans row
        if (entrega) {   // a beam plan added as the third kind offered (column details, floor, beams, ...)
            g.clic_item(S, DLGSELPL_MAS);
            for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);
            g.elige_popup(S, DLGSELPL_POPUP_CELDA, 2);
        }
        g.clic_aceptar(S);
        if (!entrega) g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    std::vector<std::string> lista() const
    {
        return prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    }
    // The drawing titled t: its line, its part count before it.
    static std::vector<std::string>::const_iterator dibujo(const std::vector<std::string> &l, const std::string &t)
    {
        return std::find(l.begin(), l.end(), t);
    }
    // The occurrences of the part whose path ends with fichero.
    static int veces(const std::vector<std::string> &l, const std::string &fichero)
    {
        const auto r = std::find_if(l.begin(), l.end(), [&](const std::string &x) {
            return x.size() >= fichero.size() && x.compare(x.size() - fichero.size(), fichero.size(), fichero) == 0;
        });
        if (r == l.end() || r - l.begin() < 8) return -1;
        // occurrences, data, contour (its count and four corners), title, path
        return std::stoi(*(r - 8));
    }
    uint16_t plantas_ = 0;
};

TEST_P(TrabexPlanoVigas, LosPorticosIgualesSeDibujanUnaVezConSuCuenta)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(planos(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<std::string> l = lista();
    for (int p : {1, 2, 3}) EXPECT_NE(dibujo(l, "P\xA2rtico " + std::to_string(p) + " Gr.1"), l.end()) << p;
    EXPECT_EQ(dibujo(l, "P\xA2rtico 4 Gr.1"), l.end());   // drawn as frame 1
    EXPECT_EQ(veces(l, "N0101001.FPL"), 2 * plantas_);
    EXPECT_EQ(veces(l, "N0101002.FPL"), plantas_);
    EXPECT_EQ(veces(l, "N0101003.FPL"), plantas_);
    // frame 1's drawing: the frame, the legend, the group's table; the others without the table
    const auto d1 = dibujo(l, "P\xA2rtico 1 Gr.1");
    ASSERT_NE(d1, l.end());
    EXPECT_EQ(*(d1 - 1), "3");
    const auto d2 = dibujo(l, "P\xA2rtico 2 Gr.1");
    ASSERT_NE(d2, l.end());
    EXPECT_EQ(*(d2 - 1), "2");
    EXPECT_EQ(std::count(l.begin(), l.end(), "Res. Med. Vig. Gr.1"), 1);
    EXPECT_NE(std::find(d1, d2, "Tit. Vigas Gr.1"), d2);
}

// Frames that cannot be drawn correctly leave their lines in errplvig.txt
// of the job's temporary folder, a heading a frame: frame 2 with its first
// bar not fitted, frame 3 with its first stirrup set without a solution.
// Frame 3 without a name is said ("#841#") and still drawn.
TEST_P(TrabexPlanoVigas, LosErroresDeCadaPorticoEnSuFichero)
{
    VENTANAS_DE_SESION(GetParam());
    uint16_t tramoBarra = 0, tramoEstribo = 0;
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EJEMPLO));
    {
        struct portico *p = vig_lee_portico(1, 2);
        ASSERT_NE(p, nullptr);
        struct barra *b = static_cast<struct barra *>(arr_GetPuntero(p->barras, 0));
        b->sin_ajuste = CIERTO;
        uint16_t t2 = 0;
        vig_tramos_barra(p, b, &tramoBarra, &t2);
        ASSERT_EQ(tramoBarra, t2);   // one span: the one-span line
        EXPECT_TRUE(vig_graba_portico(p, 1, 2));
        vig_libera_portico(p);
        p = vig_lee_portico(1, 3);
        ASSERT_NE(p, nullptr);
        ASSERT_GE(arr_GetNumElementos(p->estribos), 1u);
        struct estribo *e = static_cast<struct estribo *>(arr_GetPuntero(p->estribos, 0));
        e->sin_solucion = CIERTO;
        tramoEstribo = e->viga;
        vig_pon_nombre_portico(p, "");
        EXPECT_TRUE(vig_graba_portico(p, 1, 3));
        vig_libera_portico(p);
    }
    vig_cierra_fichero_porticos();
    ResultadoSesion r = corre(planos(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("El grupo 1 tiene el p\xA2rtico 3 sin nombre"), std::string::npos)
        << r.ficheros[MENSAJES];
    const std::vector<std::string> l = lista();
    EXPECT_NE(dibujo(l, "P\xA2rtico 3 Gr.1"), l.end());
    char *ruta = opath_fichero_tmp(OBRA_EJEMPLO, "errplvig.txt");
    ASSERT_NE(ruta, nullptr);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    cad_libera(ruta);
    const std::vector<std::string> e = prueba_lineas(UnidadPrueba::lee(sistema));
    const std::string barra = " sin ajustar en el tramo " + std::to_string(tramoBarra + 1);
    const std::string estribos = "   Estribos sin soluci\xA2n en el tramo " + std::to_string(tramoEstribo + 1);
    const auto p2 = std::find(e.begin(), e.end(), "P\xA2rtico 2 del grupo 1:");
    const auto p3 = std::find(e.begin(), e.end(), "P\xA2rtico 3 del grupo 1:");
    ASSERT_NE(p2, e.end()) << UnidadPrueba::lee(sistema);
    ASSERT_NE(p3, e.end()) << UnidadPrueba::lee(sistema);
    ASSERT_LT(p2 + 1, e.end());
    EXPECT_EQ((p2 + 1)->rfind("   ", 0), 0u);
    EXPECT_NE((p2 + 1)->find(barra), std::string::npos) << *(p2 + 1);
    ASSERT_LT(p3 + 1, e.end());
    EXPECT_EQ(*(p3 + 1), estribos);
    // frames 1 and 4 drew soundly: no heading of theirs
    EXPECT_EQ(std::find(e.begin(), e.end(), "P\xA2rtico 1 del grupo 1:"), e.end());
    EXPECT_EQ(std::find(e.begin(), e.end(), "P\xA2rtico 4 del grupo 1:"), e.end());
}

// The group tables as printed (batch, to the DXF device; ezdxf reads each
// sheet without an audit error): group 1's "Res. Med. Vig. Gr.1" holds one
// row a bar diameter of its distinct frames, each frame's bars times its
// count: the 3.70 m bottom bar (0.15 to 3.85 m, no hooks) of frames 1 and
// 4 (equal, count 2), 2 and 3, at the waste its header gives; the
// stirrup sets of the fixture have no shapes and are not measured.
// Worked here: length = 3.70 m x count, weight = length x 7850 kg/m3 x
// pi d^2 / 4 x (1 + waste), whole kilograms, and the grade's sum.
TEST_P(TrabexPlanoVigas, LaTablaDelGrupoSumaLasBarrasDeSusPorticos)
{
    VENTANAS_DE_SESION(GetParam());
    // the beam steel's diameters of the bars' indices (3 for frames 1 and 4, 4 and 5 for frames 2 and 3)
    std::vector<double> mm;
    std::string acero;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        ASSERT_GT(o.datosRes.VigasNormales.numSeries, 0);
        const material_t &m = o.datosRes.VigasNormales.serie[0].acero_pos_vigas;
        acero = m.nombre != NULL ? m.nombre : "";
        ASSERT_LT(m.serie, o.datosRes.numSeries);
        const serie_diametros_t &sd = o.datosRes.serie[m.serie];
        for (uint16_t i : {3, 4, 5}) {
            ASSERT_LT(i, sd.numDiams);
            mm.push_back(sd.diam[i].diametro_mm);
        }
    }));
    ASSERT_EQ(mm.size(), 3u);
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    // the tables' texts of every printed sheet, in drawing order
    std::vector<std::string> tablas;
    int hojas = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("CAD/VELK3D/EJEMPLO"))) {
        hojas++;
        const std::filesystem::path salida = unidad.en("textos.txt");
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT' and x.dxf.layer == 'Tablas']; "
            "open(sys.argv[2], 'w', encoding='cp850', errors='replace', newline='').write(chr(10).join(t)); "
            "sys.exit(1 if d.audit().has_errors else 0)\" '" +
            e.path().string() + "' '" + salida.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
        for (const std::string &t : prueba_lineas(UnidadPrueba::lee(salida))) tablas.push_back(t);
    }
    EXPECT_GE(hojas, 1);
    const auto titulo = std::find(tablas.begin(), tablas.end(), "Res. Med. Vig. Gr.1");
    ASSERT_NE(titulo, tablas.end());
    EXPECT_EQ(std::count(tablas.begin(), tablas.end(), "Res. Med. Vig. Gr.1"), 1);
    // the header: length, weight with its waste, the grade's sum column; then the rows
    const auto peso = std::find_if(titulo, tablas.end(), [](const std::string &t) { return t.rfind("Peso+", 0) == 0; });
    ASSERT_NE(peso, tablas.end());
    const double merma = std::stod(peso->substr(5));   // "Peso+10%"
    const auto grado = std::find(peso, tablas.end(), acero);
    ASSERT_NE(grado, tablas.end()) << acero;
    const double veces[3] = {2, 1, 1};
    double suma = 0;
    auto f = grado + 1;
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(mm[k]);
        const double L = 3.70 * veces[k];
        const double d = mm[k] / 1000.0;
        const double kg = std::floor(L * 7850.0 * M_PI * d * d / 4.0 * (1.0 + merma / 100.0) + 0.5);
        suma += kg;
        char l[32], w[32], n[32];
        snprintf(n, sizeof n, "%g", mm[k]);
        snprintf(l, sizeof l, "%.1f", L);
        snprintf(w, sizeof w, "%.0f", kg);
        ASSERT_LE(f + 3, tablas.end());
        EXPECT_EQ(*f, n);
        EXPECT_EQ(*(f + 1), l);
        EXPECT_EQ(*(f + 2), w);
        f += 3;
    }
    // the grade's sum on its last row
    char t[32];
    snprintf(t, sizeof t, "%.0f", suma);
    ASSERT_LT(f, tablas.end());
    EXPECT_EQ(*f, t);
}

// A frame file whose group 1 claims 65535 frames (more than a beam plan
// numbers): the group is left out with a message naming it and its count,
// nothing of it drawn, and group 2 is drawn as before.
TEST_P(TrabexPlanoVigas, UnGrupoDeMasDe65534PorticosSeDejaFuera)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EJEMPLO));
    vig_graba_num_porticos_grupo(1, 65535);
    vig_cierra_fichero_porticos();
    ResultadoSesion r = corre(planos(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("El grupo 1 tiene 65535 p\xA2rticos"), std::string::npos)
        << r.ficheros[MENSAJES];
    const std::vector<std::string> l = lista();
    for (int p : {1, 2, 3, 4}) EXPECT_EQ(dibujo(l, "P\xA2rtico " + std::to_string(p) + " Gr.1"), l.end()) << p;
    EXPECT_EQ(veces(l, "N0101001.FPL"), -1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Res. Med. Vig. Gr.1"), 0);
    EXPECT_NE(dibujo(l, "P\xA2rtico 1 Gr.2"), l.end());
}

// The beam plan's slot over the example job in this process, asked for
// the per-frame tables while the device's tables give its groups none (a
// negative table number): the plan is drawn, its frames without table rows
// and the families without tables, and that is said once for the plan, not
// once a frame.
std::vector<std::string> s_avisos;
BOOL anota_aviso(const char *formato, BOOL, BOOL, va_list argumentos)
{
    char t[512];
    vsnprintf(t, sizeof t, formato, argumentos);
    s_avisos.push_back(t);
    return CIERTO;
}

TEST_P(TrabexPlanoVigas, SinTablaDelGrupoLosPorticosVanSinFilasYSeDiceUnaVez)
{
    VENTANAS_DE_SESION(GetParam());
    static const bool avisos = (aviso_registra_funcion_grafica(anota_aviso), true);   // once for the run
    (void)avisos;
    s_avisos.clear();
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    msg_selecciona_catalogo("/usr/VELK/BRALDEN/ENTORNO", 1);
    conv_inicia();
    capa_registra_servicios();
    const int16_t G = (int16_t)vdefObra.numGrupos;
    std::vector<int16_t> plantas(G > 0 ? G : 1), tablas(G + 1, -1);
    for (int16_t g = 1; g <= G; g++) plantas[g - 1] = (int16_t)obra_numplantas_grupo(&vdefObra, (uint16_t)g);
    plano_t p = {};
    p.tipo = PLANO_VIGAS;
    tpl_plano_por_defecto(&p, 1);
    pl_vigas_t pv = p.u.pl_vigas;
    pv.con_tabla_medi = CIERTO;
    columnas_tabla_t columnas{};
    lista_tablas_t registro{};
    FILE *lista = tmpfile();
    ASSERT_NE(lista, nullptr);
    const int16_t r = pln_plano_vigas(NULL, NULL, &vdefObra, G, plantas.data(), 1, lista, NULL, NULL, &pv, NULL,
                                      NULL, &columnas, &registro, NULL, tablas.data(), FALSO);
    std::string texto;
    rewind(lista);
    for (int ch; (ch = fgetc(lista)) != EOF;) texto += (char)ch;
    fclose(lista);
    EXPECT_EQ(r, 1);
    const std::vector<std::string> l = prueba_lineas(texto);
    for (int q : {1, 2, 3}) EXPECT_NE(dibujo(l, "P\xA2rtico " + std::to_string(q) + " Gr.1"), l.end()) << q << texto;
    EXPECT_EQ(registro.numero, 0);
    int dichos = 0;
    for (const std::string &a : s_avisos)
        if (a.find("tabla") != std::string::npos) dichos++;
    EXPECT_EQ(dichos, 1) << ::testing::PrintToString(s_avisos);
    EXPECT_NE(::testing::PrintToString(s_avisos).find(" del plano de vigas 1 no tiene tabla de medici"),
              std::string::npos)
        << ::testing::PrintToString(s_avisos);
    conv_libera_textos();
    obra_libera(&vdefObra);
}

// The outside program's return, its files sound or damaged.
TEST_P(TrabexPlanoVigas, LaVueltaDelProgramaDeVigas)
{
    VENTANAS_DE_SESION(GetParam());
    EntornoPrueba basico("SI_BASIC", "1");
    const struct {
        prueba_dano_vigas_t dano;
        std::vector<int> drawings;   // the frames of group 1 drawn
    } casos[] = {
        {PRUEBA_VIGAS_SANO, {1, 2, 3}},
        {PRUEBA_VIGAS_TPL_CORTO, {1, 2, 3, 4}},
        {PRUEBA_VIGAS_TPL_ADELANTE, {1, 2, 3, 4}},
        {PRUEBA_VIGAS_MPL_SIN_FIN, {1, 2, 3}},
        {PRUEBA_VIGAS_SIN_V, {1, 2, 3}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE((int)c.dano);
        std::filesystem::remove(dat / "LPL.LPL");   // the plan made in the selection, as a user makes it
        std::filesystem::remove(unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI"));   // no composition kept from the case before
        ResultadoSesion r = corre(planos(true), GetParam(), SESION_MENUS_DE_PRUEBA);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST"))) << r.ficheros[MENSAJES];
        ASSERT_TRUE(prueba_programa_vigas(unidad, OBRA_EJEMPLO, 1, {{1, {1, 2, 3, 1}}, {2, {1}}}, c.dano));
        GuionSesion g;   // the start composes what was pending; the composition closed, the program left
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST")));
        const std::vector<std::string> l = lista();
        for (int p = 1; p <= 4; p++) {
            const bool dibujado = std::count(c.drawings.begin(), c.drawings.end(), p) > 0;
            EXPECT_EQ(dibujo(l, "P\xA2rtico " + std::to_string(p) + " Gr.1") != l.end(), dibujado) << p;
        }
        if (c.dano == PRUEBA_VIGAS_SANO) {
            // the frame drawn here once, the outside program's part at the multiplicity
            EXPECT_EQ(veces(l, "N0101001.FPL"), 1);
            EXPECT_EQ(veces(l, "V0101001.FPL"), 2 * plantas_);
            EXPECT_EQ(veces(l, "V0101002.FPL"), plantas_);
        } else if (c.dano == PRUEBA_VIGAS_MPL_SIN_FIN) {
            // the measurement file refused naming it; the drawing goes on without its bars
            EXPECT_NE(r.ficheros[MENSAJES].find("V0101001.MPL"), std::string::npos) << r.ficheros[MENSAJES];
            EXPECT_EQ(veces(l, "V0101001.FPL"), 2 * plantas_);
        } else if (c.dano == PRUEBA_VIGAS_SIN_V) {
            // the outside part missing is said; the frame drawn here stands for it
            EXPECT_NE(r.ficheros[MENSAJES].find("V0101001.FPL"), std::string::npos) << r.ficheros[MENSAJES];
            EXPECT_EQ(veces(l, "V0101001.FPL"), -1);
            EXPECT_EQ(veces(l, "N0101001.FPL"), 2 * plantas_);
        } else {
            EXPECT_NE(r.ficheros[MENSAJES].find("TPL01"), std::string::npos) << r.ficheros[MENSAJES];
            EXPECT_EQ(veces(l, "V0101001.FPL"), plantas_);
        }
    }
}

// The job's plan list written beforehand with the beam plan, the selection
// accepted as it stands: the plan is handed over and the program ends.
TEST_P(TrabexPlanoVigas, LaListaDePlanosYaEscritaSeEntregaTalCual)
{
    VENTANAS_DE_SESION(GetParam());
    EntornoPrueba basico("SI_BASIC", "1");
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);
    g.clic_aceptar(S);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST"))) << r.ficheros[MENSAJES];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanoVigas, ::testing::Values("headless", "x11"));

}   // namespace
