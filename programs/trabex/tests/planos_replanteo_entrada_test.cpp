// The setting-out sheets from the column-entry mode's plans row on the
// example job, as a user makes them: a setting-out plan added on the DXF
// device, accepted; the composition dialog opens on the sheets, its files
// button writes them as DXF files and it is closed, and the mode is left.
// The floors of the sheets are the mode's own floor drawing (the
// setting-out contours: without the mode's setting-out file, its sample of
// an outer contour and three holes), with the setting-out overlay on top.
// The composition list holds one family a group, each drawing's plot file
// under the plan's sheet name; each DXF sheet is read by ezdxf without an
// audit error and holds the sample contour's edges.  With the plan's
// measurement-table box ticked, each sheet holds its group's table as well,
// measured on the group's floor.  Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dlgcomp.h"
#include "dlgficmu.h"
#include "dlgselec.h"
#include "dlgselpl.h"
#include "hojas_replanteo_medicion.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "planos_en_lote.h"
#include "tipopl.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t S = DLGSELPL_DIALOGO;

class TrabexReplanteoDesdeEntrada : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        fs::remove(dat / "LPL.LPL");
    }
    // Column-entry row 26: a setting-out plan (the fourth kind the mode
    // offers) on the DXF device, accepted; the sheets written as DXF files
    // from the composition dialog, which is closed; the mode left.
    // With conMedicion the plan's measurement-table box is ticked too.
    static GuionSesion sesion(bool conMedicion = false)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_item(S, DLGSELPL_MAS);
        for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);   // the kind cell
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 3);                                       // setting-out
        if (conMedicion) g.clic_item(S, DLGSELPL_REPL_MEDICION);
        for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 78, 3, 100, 100);   // the device cell
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 2);                                       // the DXF device
        g.clic_aceptar(S);
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
        g.clic_aceptar(DLGFICMU_DIALOGO);   // the file series as offered
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

// A DXF sheet as ezdxf reads it: "(audit)" when it cannot or its auditor
// finds errors; else the count of the lines on the mode's floor layer
// "TCPUMAIN", their extent's width over height (3 decimals), then the texts.
std::vector<std::string> lee_hoja(const fs::path &f, const fs::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "m = d.modelspace(); l = [x for x in m if x.dxftype() == 'LINE' and x.dxf.layer == 'TCPUMAIN']; "
        "xs = [p[0] for x in l for p in (x.dxf.start, x.dxf.end)]; ys = [p[1] for x in l for p in (x.dxf.start, x.dxf.end)]; "
        "r = ['%d' % len(l), '%.3f' % ((max(xs) - min(xs)) / (max(ys) - min(ys))) if l else '-']; "
        "r += [x.dxf.text for x in m if x.dxftype() == 'TEXT']; "
        "open(sys.argv[2], 'w').write('(audit)' if d.audit().has_errors else '\\n'.join(r))\" '" +
        f.string() + "' '" + salida.string() + "'";
    if (std::system(orden.c_str()) != 0) return {"(audit)"};
    return prueba_lineas(UnidadPrueba::lee(salida));
}

TEST_P(TrabexReplanteoDesdeEntrada, LasHojasDeReplanteoDesdeElDialogo)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(), GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string &mensajes = r.ficheros[MENSAJES];
    EXPECT_EQ(mensajes.find("no disponible"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("no dibujado"), std::string::npos) << mensajes;
    // the job has no setting-out lines: said once, for the first group
    EXPECT_NE(mensajes.find("El grupo 0 (Cimentacion) no tiene l\xA1neas de replanteo"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("El grupo 1"), std::string::npos) << mensajes;

    // the job's list: the one setting-out plan on the DXF device
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, PLANO_REPLANTEO);
    EXPECT_EQ(t.lista[0].periferico, 2);
    tpl_libera_tipo_plano(&t);

    // the composition list: a sheet a group, by group, its legend before its floor, each under the plan's names
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    std::vector<std::pair<std::string, std::string>> dibujos, esperados;
    for (size_t i = 1; i < l.size(); i++)
        if (l[i].find("EJEMPLO.TMP") != std::string::npos)
            dibujos.push_back({l[i - 1], l[i].substr(l[i].find_last_of("\\/") + 1)});
    for (int g = 0; g <= 3; g++) {
        const std::string n = std::to_string(g);
        esperados.push_back({"Tit. Replanteo Gr." + n, "LPGR010" + n + ".FPL"});
        esperados.push_back({"Replanteo Gr." + n, "RE01GR0" + n + ".FPL"});
    }
    EXPECT_EQ(dibujos, esperados);

    // the sheets: each read by ezdxf without an audit error, its floor the sample's 20 edges (an outer contour of
    // 8 and three holes of 4) with the sample's extent, 12.6 m across and 14.1 m up, and its legend with the
    // group's name
    // group's own name (the foundation's for group 0)
    const char *const nombres[] = {"Cimentacion", "Planta 1", "Plantas 2 y 3", "Planta 4"};
    for (int g = 0; g <= 3; g++) {
        const fs::path hoja = unidad.en("CAD/VELK3D/EJEMPLO/FILE" + std::to_string(g) + ".DXF");
        SCOPED_TRACE(hoja.filename().string());
        ASSERT_TRUE(fs::exists(hoja));
        const std::vector<std::string> v = lee_hoja(hoja, unidad.en("hoja.txt"));
        ASSERT_EQ(v.size(), 5u) << (v.empty() ? "" : v[0]);
        EXPECT_EQ(v[0], "20");
        EXPECT_EQ(v[1], "0.894");
        EXPECT_EQ(v[2], nombres[g]);
        EXPECT_EQ(v[3], "Replanteo");
        EXPECT_EQ(v[4], "Escala: 1:50");
    }
    EXPECT_FALSE(fs::exists(unidad.en("CAD/VELK3D/EJEMPLO/FILE4.DXF")));
}

// The same plan with its measurement table: each group's floor is read for
// its table (the mode draws its own floors), and the sheets hold the tables
// of groups 1 and 2 with their titles and rows, checked by hand as in the
// floor mode's batch sheets; the plan is saved with the box ticked.
TEST_P(TrabexReplanteoDesdeEntrada, LasHojasDeReplanteoConSuTablaDeMedicion)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(true), GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string &mensajes = r.ficheros[MENSAJES];
    EXPECT_EQ(mensajes.find("no disponible"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("va sin tabla"), std::string::npos) << mensajes;
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, PLANO_REPLANTEO);
    EXPECT_TRUE(t.lista[0].u.pl_replanteo.con_medicion_forjados);
    tpl_libera_tipo_plano(&t);
    // every group's sheet has its table, "ME01GR0g", entered as its drawing's part
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    for (int g = 0; g <= 3; g++) {
        const std::string titulo = "Med. Replanteo Gr." + std::to_string(g);
        const auto m = std::find(l.begin(), l.end(), titulo);
        ASSERT_NE(m, l.end()) << titulo;
        EXPECT_NE((m + 1)->find("ME01GR0" + std::to_string(g) + ".FPL"), std::string::npos) << *(m + 1);
    }
    comprueba_hojas_de_replanteo(unidad);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexReplanteoDesdeEntrada, ::testing::Values("headless", "x11"));

}   // namespace
