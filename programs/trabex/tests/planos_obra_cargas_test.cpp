// The floor and load plans of the small test job with loads (the
// foundation and two groups of one floor, each with its one-way panel;
// loads of every kind in two hypotheses, prueba_trabex.h) as a user makes
// them: the floor mode's
// drawings row opens the plan selection dialog, a load plan of groups 1 to
// 2 is added on the DXF device, copied, and the first line made a floor
// plan of groups 0 to 2; accepted, the composition dialog opens on the
// sheets, its files button writes them as DXF files and it is closed.  The
// job's plan list holds the two plans, the composition list a family a
// group for each (the floor drawing; the loads legend and one drawing a
// hypothesis), and each DXF sheet made from the drawings' plot files (the
// job's temporary folder, which holds those, is emptied when the program
// ends) is read by ezdxf without an audit error, the loads' values among
// its texts.  The batch composition ("/COMPONER") of the same list then
// runs with no dialog and lists the same drawings.  Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dlgcomp.h"
#include "dlgficmu.h"
#include "dlgselec.h"
#include "dlgselpl.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "plat_entrada.h"
#include "plat_proceso.h"
#include "prueba_fpl.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t D = DLGSELPL_DIALOGO;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

class TrabexPlanosObraConCargas : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    const fs::path dat = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT");

    void SetUp() override
    {
        UnidadTrabex::SetUp();
        const char *args[] = {OBRA, "/PANYO", "/CARGAS", nullptr};
        ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
        prueba_instala_perifericos(unidad);
    }
    static void teclea(GuionSesion &g, int16_t item, const char *texto)
    {
        g.clic_item(D, item).tecla_item(D, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(D, item, PLAT_VK_BACK);
        g.teclas_item(D, item, texto);
    }
    // A cell of the plan table's first line clicked (x in hundredths of the cells' window).
    static void celda(GuionSesion &g, int x, int veces = 1)
    {
        for (int i = 0; i < veces; i++) g.clic_celdas(D, DLGSELPL_LISTA, x, 3, 100, 100);
    }
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas, const char *orden = nullptr)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
        std::vector<std::string> args = {"PRUEBA", "/G:1"};
        if (orden != nullptr) args = {"PRUEBA", orden};
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, args, {ERRORES, MENSAJES}, ventanas);
    }
    // The drawings row: a load plan of groups 1 to 2 on the DXF device (the
    // third), copied; the first line made a floor plan of groups 0 to 2;
    // accepted, the sheets written as DXF files from the composition dialog,
    // which is then closed.
    static GuionSesion sesion()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(D, DLGSELPL_MAS);
        celda(g, 30, 2);
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 1);   // the second kind the floor mode offers: load plans
        teclea(g, DLGSELPL_GRUPO_FINAL, "2");
        teclea(g, DLGSELPL_GRUPO_INICIAL, "1");
        celda(g, 78, 2);
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);   // the DXF device
        g.clic_item(D, DLGSELPL_COPIA);
        celda(g, 30, 2);                               // back on the first line, its kind
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 0);   // floor plans
        teclea(g, DLGSELPL_GRUPO_FINAL, "2");
        teclea(g, DLGSELPL_GRUPO_INICIAL, "0");
        g.clic_aceptar(D);
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
        g.clic_aceptar(DLGFICMU_DIALOGO);   // the file series as offered
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // Each drawing part of the composition list: its title and its plot file's name.
    std::vector<std::pair<std::string, std::string>> dibujos() const
    {
        const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
        std::vector<std::pair<std::string, std::string>> v;
        for (size_t i = 1; i < l.size(); i++)
            if (l[i].find("PRUEBA.TMP") != std::string::npos)
                v.push_back({l[i - 1], l[i].substr(l[i].find_last_of("\\/") + 1)});
        return v;
    }
};

// The texts of a DXF sheet, or {"(audit)"} when ezdxf cannot read it or its
// auditor finds errors.
std::vector<std::string> textos_dxf(const fs::path &f, const fs::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT']; "
        "open(sys.argv[2], 'w').write('(audit)' if d.audit().has_errors else '\\n'.join(t))\" '" +
        f.string() + "' '" + salida.string() + "'";
    if (std::system(orden.c_str()) != 0) return {"(audit)"};
    return prueba_lineas(UnidadPrueba::lee(salida));
}

TEST_P(TrabexPlanosObraConCargas, PlantaYCargasDesdeElDialogoHastaLasHojas)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    // the job's list as the dialog saved it (a range's first or last group may be stored as "from the first" or
    // "to the last")
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/PRUEBA.DAT", "LPL", &t, 3, 100, 2, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 2);
    const int32_t tipos[] = {PLANO_PLANTA, PLANO_CARGAS};
    const uint16_t desde[] = {0, 1};
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.lista[k].tipo, tipos[k]);
        EXPECT_EQ(t.lista[k].periferico, 2);
        uint16_t i = t.lista[k].u.pl_planta.inicial, f = t.lista[k].u.pl_planta.final;
        tpl_normaliza_rango(&i, &f, 0, 2);
        EXPECT_EQ(i, desde[k]);
        EXPECT_EQ(f, 2);
    }
    tpl_libera_tipo_plano(&t);

    // the composition list: each group's floor drawing after its legend; each loaded group's drawings a
    // hypothesis (the loads legend, the legend, the loads), hypotheses 1 and 2 as Cr.0 and Cr.1
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"Tit. Plano completo Gr.0", "LPGR0100.FPL"},     {"Plano completo Gr.0 Cr.0", "PL01GR00.FPL"},
        {"Tit. Plano completo Gr.1", "LPGR0101.FPL"},     {"Plano completo Gr.1 Cr.0", "PL01GR01.FPL"},
        {"Tit. Plano completo Gr.2", "LPGR0102.FPL"},     {"Plano completo Gr.2 Cr.0", "PL01GR02.FPL"},
        {"Plano de cargas Gr.1", "CG010100.FPL"},         {"Tit. Plano de cargas Gr.1", "LPGC0101.FPL"},
        {"Plano de cargas Gr.1 Cr.0", "PL010100.FPL"},    {"Plano de cargas Gr.1", "CG010100.FPL"},
        {"Tit. Plano de cargas Gr.1", "LPGC0101.FPL"},    {"Plano de cargas Gr.1 Cr.1", "PL010101.FPL"},
        {"Plano de cargas Gr.2", "CG010200.FPL"},         {"Tit. Plano de cargas Gr.2", "LPGC0102.FPL"},
        {"Plano de cargas Gr.2 Cr.0", "PL010200.FPL"},    {"Plano de cargas Gr.2", "CG010200.FPL"},
        {"Tit. Plano de cargas Gr.2", "LPGC0102.FPL"},    {"Plano de cargas Gr.2 Cr.1", "PL010201.FPL"}};
    EXPECT_EQ(dibujos(), esperados);

    // the sheets written by the composition: each read by ezdxf without an audit error; among their texts the
    // value of every load of the job, and the loads legends of both loaded groups
    std::multiset<std::string> textos;
    int hojas = 0;
    for (const auto &e : fs::directory_iterator(unidad.en("CAD/VELK3D/PRUEBA"))) {
        SCOPED_TRACE(e.path().filename().string());
        const std::vector<std::string> v = textos_dxf(e.path(), unidad.en("textos.txt"));
        ASSERT_NE(v, std::vector<std::string>{"(audit)"});
        textos.insert(v.begin(), v.end());
        hojas++;
    }
    EXPECT_GE(hojas, 1);
    for (const char *valor : {"2.00", "0.80", "0.30", "1.50", "0.50", "0.20"}) EXPECT_GE(textos.count(valor), 1u) << valor;
    EXPECT_GE(textos.count("Leyenda de cargas"), 1u);
    std::set<std::string> grupos;   // the loads legends' groups
    for (const std::string &x : textos)
        if (x.rfind("Grupo: ", 0) == 0) grupos.insert(x);
    EXPECT_EQ(grupos, (std::set<std::string>{"Grupo: Planta 1", "Grupo: Planta 2"}));

    // the same list composed in batch: no dialog, the same drawings
    fs::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    GuionSesion lote;
    lote.clic_aceptar(5000).cierra().clic_aceptar(-1);
    r = corre(lote, GetParam(), "/COMPONER");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(dibujos(), esperados);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosObraConCargas, ::testing::Values("headless", "x11"));

}   // namespace
