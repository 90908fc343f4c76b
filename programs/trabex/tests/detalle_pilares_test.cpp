// TRABEX's column detail sheets on the calculated example job: every column
// designed in a first session and kept, then the job's plan list of one
// column detail plan of floors 1 to 3 on the DXF device, produced by the
// batch plans run ("/COMPONER").  Each floor is one family of the
// composition list, each group of equal columns one drawing of its own plot
// file "P01<floor><group>"; the sheets are composed in the job's folder.
// "/IMPRIMIR" sends them to the DXF device, whose files ezdxf reads with the
// dimension texts and the bar legends of the sections.  Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "armado2d.h"
#include "datmater.h"
#include "dibcpant.h"
#include "geoobra.h"
#include "dlgcomp.h"
#include "dlgselpl.h"
#include "lumbra.h"
#include "obramat.h"
#include "pantallas_ejemplo.h"
#include "prueba_fpl.h"
#include "pildib.h"
#include "planos.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "planos_en_lote.h"
#include "unidad_trabex.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexDetallePilares : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The example calculated and its columns designed in a session that
    // keeps them.
    void disena(const char *ventanas)
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // every column designed
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
    // The job's plan list: one column detail plan of floors 1 to 3 at 1:20
    // on device 2 (the DXF file).
    void escribe_lista(int16_t con_tabla = 0)
    {
        plano_t p = {};
        p.tipo = DESPIECE_PILARES;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.desp_pil.inicial = 1;
        p.u.desp_pil.final = 3;
        p.u.desp_pil.divEscalaH = p.u.desp_pil.divEscalaV = 20;
        p.u.desp_pil.dibujar = DESPPIL_SOLO_PILARES;
        p.u.desp_pil.con_despiece_en_tabla = con_tabla;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    ResultadoSesion compone(const char *orden, const char *ventanas)
    {
        return prueba_planos_en_lote(unidad, orden, ventanas);
    }
};

TEST_P(TrabexDetallePilares, LasHojasDeDetalleDeLasPlantasEnLaListaYEnLaComposicion)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    disena(ventanas);
    escribe_lista();
    ResultadoSesion r = compone("/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];

    // The composition list: three families (floors 1 to 3); each drawing
    // names its plot file P01<floor><group> in the job's temporary folder and
    // its title the columns it stands for.
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    ASSERT_GT(l.size(), 5u);
    EXPECT_EQ(l[0], "VELK3D/EJEMPLO");
    EXPECT_EQ(l[4], "3");
    const std::regex nombre(".*EJEMPLO\\.TMP.P01(0[1-3])([0-9]{3})\\.FPL$");
    std::set<std::string> ficheros;
    std::set<std::string> plantas;
    for (size_t i = 1; i < l.size(); i++) {
        std::smatch m;
        if (!std::regex_match(l[i], m, nombre)) continue;
        ficheros.insert(l[i].substr(l[i].size() - 12));
        plantas.insert(m[1]);
        EXPECT_FALSE(l[i - 1].empty());   // the part's name: the columns, "A=B=C"
        EXPECT_EQ(l[i - 1].find_first_not_of("P0123456789="), std::string::npos) << l[i - 1];
    }
    EXPECT_FALSE(ficheros.empty()) << UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    // the plan's quantity summaries: each floor with details ends with its
    // steel table PILMED<floor>
    const std::regex tabla(".*EJEMPLO\\.TMP.PILMED(0[1-3])\\.FPL$");
    std::set<std::string> tablas;
    for (size_t i = 1; i < l.size(); i++) {
        std::smatch m;
        if (!std::regex_match(l[i], m, tabla)) continue;
        ficheros.insert(l[i].substr(l[i].size() - 12));
        tablas.insert(m[1]);
    }
    EXPECT_EQ(tablas, plantas);

    // The composition in the job's folder places every detail drawing once.
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    std::set<std::string> vistos;
    for (const lumbra_hoja_leida_t &h : leida[0].hojas)
        for (const lumbra_dibujo_leido_t &d : h.dibujos)
            if (d.fichero.size() >= 12) vistos.insert(d.fichero.substr(d.fichero.size() - 12));
    EXPECT_EQ(vistos, ficheros);
}

// The texts of every entity of a DXF's model space, by ezdxf (which must
// read the file with no audit error), one a line.
std::vector<std::string> textos_dxf(const std::filesystem::path &dxf, const std::filesystem::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "f = open(sys.argv[2], 'w'); "
        "[f.write(e.dxf.text + '\\n') for e in d.modelspace() if e.dxftype() == 'TEXT']; f.close(); "
        "sys.exit(1 if d.audit().has_errors else 0)\" '" + dxf.string() + "' '" + salida.string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0) << dxf;
    return prueba_lineas(UnidadPrueba::lee(salida));
}

// The layer of every circle, line and text of a DXF's model space, by
// ezdxf: "<type> <layer>" one a line.
std::vector<std::string> capas_dxf(const std::filesystem::path &dxf, const std::filesystem::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "f = open(sys.argv[2], 'w', encoding='latin-1', errors='replace'); "
        "[f.write(e.dxftype() + ' ' + e.dxf.layer + '\\n') for e in d.modelspace() "
        "if e.dxftype() in ('CIRCLE', 'LINE', 'TEXT')]; f.close()\" '" +
        dxf.string() + "' '" + salida.string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0) << dxf;
    return prueba_lineas(UnidadPrueba::lee(salida));
}

// "/IMPRIMIR": the detail sheets on the DXF device; the sections' texts are
// there: the example's 0.30 square columns dimensioned "30", each section's
// bar legend ("<count><diameter>L=<cm>") and the names of the columns.
TEST_F(TrabexDetallePilares, LasHojasImpresasEnDxfConLasCotasYLasLeyendas)
{
    prueba_instala_perifericos(unidad);
    disena("headless");
    escribe_lista();
    ResultadoSesion r = compone("/IMPRIMIR", "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    std::vector<std::string> textos;
    for (int n = 1; std::filesystem::exists(cad / ("FILE" + std::to_string(n) + ".DXF")); n++) {
        const std::vector<std::string> t = textos_dxf(cad / ("FILE" + std::to_string(n) + ".DXF"), unidad.en("t.txt"));
        textos.insert(textos.end(), t.begin(), t.end());
    }
    ASSERT_FALSE(textos.empty()) << r.ficheros[MENSAJES];
    int cotas = 0, leyendas = 0, nombres = 0;
    const std::regex leyenda("^[0-9]+.*L=[0-9]+$");
    for (const std::string &t : textos) {
        if (t == "30") cotas++;
        if (std::regex_match(t, leyenda)) leyendas++;
        if (t.rfind("P1=", 0) == 0) nombres++;
    }
    // two dimensions a section, a legend line at least a section
    EXPECT_GE(cotas, 2);
    EXPECT_GE(leyendas, cotas / 2);
    EXPECT_GE(nombres, 1);

    // The detail sheets' layers are their plan kind's, by name (the DXF
    // writes a blank as "_"): the bars (circles) on "Barras longitudinales",
    // the outline, the ties and the dimension lines on theirs, the texts on
    // "Textos de pilares", the floor's steel table on "Tablas"; nothing on
    // the layer "0".
    std::set<std::string> capas;
    for (int n = 1; std::filesystem::exists(cad / ("FILE" + std::to_string(n) + ".DXF")); n++)
        for (const std::string &x : capas_dxf(cad / ("FILE" + std::to_string(n) + ".DXF"), unidad.en("c.txt")))
            capas.insert(x);
    for (const char *c : {"CIRCLE Barras_longitudinales", "LINE Contornos_de_pilares", "LINE Estribos",
                          "LINE Cotas_de_pilares", "TEXT Textos_de_pilares", "TEXT Tablas"})
        EXPECT_TRUE(capas.count(c)) << c;
    for (const std::string &c : capas) EXPECT_NE(c.substr(c.find(' ') + 1), "0") << c;
}

// The plan's bars into the floors' quantity table: each detail's part
// carries its block of rows "Q01<floor><group>" in the job's temporary
// folder, the family its table, and the composition reads and places them.
TEST_F(TrabexDetallePilares, LasBarrasDeLosDetallesEnLaTablaDeMedicion)
{
    prueba_instala_perifericos(unidad);
    disena("headless");
    escribe_lista(1);
    ResultadoSesion r = compone("/COMPONER", "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    const std::regex bloque(".*EJEMPLO\\.TMP.Q01(0[1-3])([0-9]{3})\\.FPL$");
    int bloques = 0;
    for (size_t i = 4; i < l.size(); i++) {
        if (!std::regex_match(l[i], bloque)) continue;
        bloques++;
        // the block's data: rows, table, height, then its feet, before its path
        bool datos = false;
        for (size_t k = i; k-- > i - 12 && k > 0;) datos = datos || std::regex_match(l[k], std::regex("^[1-9][0-9]*, [0-9]+, .*"));
        EXPECT_TRUE(datos) << l[i];
    }
    EXPECT_GE(bloques, 3) << texto;
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    size_t dibujos = 0;
    for (const lumbra_hoja_leida_t &h : leida[0].hojas) dibujos += h.dibujos.size();
    EXPECT_GE(dibujos, 3u);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDetallePilares, ::testing::Values("headless", "x11"));

}   // namespace

namespace {

// The example with its shear wall: the columns and the wall designed in a
// session (the walls' results file as the column design program leaves it),
// then a column detail plan of the walls alone over the whole job.  Each
// wall floor is a drawing titled with the wall's name; its section holds
// the bars of the wall design's layout, and its stirrup legend the
// horizontal bars round each face, their length worked here by hand from
// the job: a U of 2 (e - 2 d_H) + (L - 2 d_H), d_H = r + d_h / 2 inside the
// faces (e the straight wall's thickness, L its length, r the tie cover,
// d_h the horizontal bars' diameter the design chose).  The floor's steel table is
// titled for walls.
class TrabexDetallePantallas : public TrabexDetallePilares {};

TEST_P(TrabexDetallePantallas, LaPantallaDelEjemploTieneSusDetalles)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    ASSERT_TRUE(prueba_dep_ejemplo(EJEMPLO));
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // columns and shear walls designed
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
    plano_t p = {};
    p.tipo = DESPIECE_PILARES;
    tpl_plano_por_defecto(&p, 1);
    p.periferico = 2;
    p.dibujar = CIERTO;
    p.u.desp_pil.inicial = USHRT_MAX;
    p.u.desp_pil.final = USHRT_MAX;
    p.u.desp_pil.divEscalaH = p.u.desp_pil.divEscalaV = 20;
    p.u.desp_pil.dibujar = DESPPIL_SOLO_PANTALLAS;
    ASSERT_TRUE(prueba_graba_un_plano(p));
    ResultadoSesion r = compone("/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];

    // the designed job as the session left it
    ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
    ASSERT_GT(vdefObra.pantallas->numGeoUsadas, 0);
    const pantUsada_t *u = &vdefObra.pantallas->geoUsada[0].pantUsada;
    ASSERT_NE(u->result, nullptr);
    const std::string ref = u->ref;
    const geo_t *tipo = &vdefObra.pantallas->geoTipo[vdefObra.pantallas->geoUsada[0].geoTipo];
    const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(u->result->planta[0], 0);
    // a straight wall: its floor-0 contour a rectangle, its thickness the
    // shorter side, its length the longer
    contPant_t cp;
    ip_contornos(&tipo->SegBase, 0, 0.0, 0.0, 1.0, 0.0, &cp, FALSO);
    ASSERT_EQ(cp.numero, 1);
    ASSERT_EQ(cp.contorno[0].numero, 4);
    double x0, y0, x1, y1;
    dibcpant_extension(&cp, &x0, &y0, &x1, &y1);
    ip_libera_contPant(&cp);
    const double e = std::min(x1 - x0, y1 - y0), largo = std::max(x1 - x0, y1 - y0);
    const double r_cm = vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos;
    const double dh = dmater_diametro_acero(obra_indice_acero_estr_pilares(&vdefObra), a->caraIzq.indDiamH)->diametro_mm;
    const double dH = r_cm / 100.0 + dh / 2000.0;
    const double U = 2.0 * (e - 2.0 * dH) + (largo - 2.0 * dH);
    const std::string L = "L=" + std::to_string((int)(U * 100.0 + 0.5));
    size_t barras = 0;   // over every wall and wall floor
    for (uint16_t w = 0; w < vdefObra.pantallas->numGeoUsadas; w++) {
        const pantalla_t *pd = geo_pantalla_usada(vdefObra.pantallas, w);
        for (uint16_t k = 0; pd != NULL && k < pd->numPlantas; k++) {
            posBarras_t *pb = dibcpant_posiciones(&vdefObra, w, k);
            ASSERT_NE(pb, nullptr);
            for (uint16_t c = 0; c < pb->numero; c++) barras += pb->contorno[c].numBarras;
            dibcpant_libera(pb);
        }
    }
    obra_libera(&vdefObra);

    // the list: the wall's drawings titled with its name, and the floor's
    // steel table
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    const std::regex nombre(".*EJEMPLO\\.TMP.P01([0-9]{2})([0-9]{3})\\.FPL$");
    size_t dibujos = 0;
    bool tabla = false;
    for (size_t i = 1; i < l.size(); i++) {
        if (std::regex_match(l[i], nombre)) {
            EXPECT_EQ(l[i - 1], ref);
            dibujos++;
        }
        if (l[i].find("PILMED") != std::string::npos && l[i].find(".FPL") != std::string::npos) tabla = true;
    }
    EXPECT_GT(dibujos, 0u) << UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_TRUE(tabla);

    // On the DXF device, read by ezdxf: as many bar circles on the bars'
    // layer as the layouts of all wall floors hold, and the U's length in
    // the stirrup legend.
    ASSERT_TRUE(prueba_graba_un_plano(p));
    r = compone("/IMPRIMIR", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    size_t circulos = 0;
    bool u_en_leyenda = false;
    std::string todos;
    for (int n = 1; std::filesystem::exists(cad / ("FILE" + std::to_string(n) + ".DXF")); n++) {
        for (const std::string &x : capas_dxf(cad / ("FILE" + std::to_string(n) + ".DXF"), unidad.en("c.txt")))
            if (x == "CIRCLE Barras_longitudinales") circulos++;
        for (const std::string &t : textos_dxf(cad / ("FILE" + std::to_string(n) + ".DXF"), unidad.en("t.txt"))) {
            todos += t + " | ";
            if (t.size() >= L.size() && t.compare(t.size() - L.size(), L.size(), L) == 0) u_en_leyenda = true;
        }
    }
    EXPECT_EQ(circulos, barras);
    EXPECT_TRUE(u_en_leyenda) << L << ": " << todos;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDetallePantallas, ::testing::Values("headless", "x11"));

}   // namespace

namespace {

// As a user meets it: the columns designed, the column-entry mode's plans
// row opens the plan selection dialog, a plan is added (the first kind it
// offers: column details, of the whole job by default) and accepted; the
// run draws the detail sheets and opens the composition dialog, which the
// script closes.  The composition list holds a drawing a group, titled with
// its columns, and each floor's steel table.
TEST_P(TrabexDetallePilares, LasHojasDeDetallePedidasEnElDialogoDePlanos)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    disena(ventanas);
    std::filesystem::remove(dat / "LPL.LPL");
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);   // the plans row
    g.clic_item(DLGSELPL_DIALOGO, DLGSELPL_MAS);
    g.clic_aceptar(DLGSELPL_DIALOGO).clic_cancelar(DLGCOMP_DIALOGO);   // the composition, closed
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, DESPIECE_PILARES);
    tpl_libera_tipo_plano(&t);
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    const std::regex nombre(".*EJEMPLO\\.TMP.P01([0-9]{2})([0-9]{3})\\.FPL$");
    int dibujos = 0, tablas = 0;
    for (size_t i = 1; i < l.size(); i++) {
        if (std::regex_match(l[i], nombre)) {
            dibujos++;
            EXPECT_EQ(l[i - 1].find_first_not_of("P0123456789="), std::string::npos) << l[i - 1];
        }
        if (l[i].find("PILMED") != std::string::npos && l[i].find(".FPL") != std::string::npos) tablas++;
    }
    EXPECT_GT(dibujos, 0) << texto << r.ficheros[MENSAJES];
    EXPECT_GT(tablas, 0) << texto;
}

}   // namespace

namespace {

// The same dialog, the added plan made a column schedule with the kind
// pop-up over its first cell (the first click edits the cell, the second
// opens the pop-up): the run draws the schedule's cells into one grid
// drawing of the composition list.
TEST_P(TrabexDetallePilares, ElCuadroPedidoEnElDialogoDePlanos)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    disena(ventanas);
    std::filesystem::remove(dat / "LPL.LPL");
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);   // the plans row
    g.clic_item(DLGSELPL_DIALOGO, DLGSELPL_MAS);
    for (int i = 0; i < 2; i++) g.clic_celdas(DLGSELPL_DIALOGO, DLGSELPL_LISTA, 30, 3, 100, 100);
    g.elige_popup(DLGSELPL_DIALOGO, DLGSELPL_POPUP_CELDA, 4);   // the fifth offered kind: column schedule
    g.clic_aceptar(DLGSELPL_DIALOGO).clic_cancelar(DLGCOMP_DIALOGO);   // the composition, closed
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, CUADRO_PILARES);
    tpl_libera_tipo_plano(&t);
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::regex celda(".*EJEMPLO\\.TMP.C01([0-9]{2})([0-9]{3})\\.FPL$");
    int celdas = 0;
    for (const std::string &x : prueba_lineas(texto)) celdas += std::regex_match(x, celda) ? 1 : 0;
    EXPECT_GT(celdas, 0) << texto << r.ficheros[MENSAJES];
    EXPECT_NE(texto.find("Cuadro de pilares 1"), std::string::npos) << texto;
}

}   // namespace
