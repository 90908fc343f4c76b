// The change of a drawing's scale from the composition dialog, as a user
// meets it on the example job: a first run composes a floor plan of group 1
// on the DXF device; a second run opens the composition again, takes the
// drawing menu's scale entry, picks the drawing, gives the new divisor in
// the scale dialog, and saves on closing.  The saved composition reads back
// whole and its contour file holds the drawing's outline at the new size
// (its plot file drawn again by the program at that scale).  The drawing
// menu's move and edit entries from the program: the drawing moved within
// its sheet and saved; the edit dialog opened on the drawing and closed;
// and the sheet menu's centring of all the sheets.  On three sheets (the
// floor plans of three groups), a drawing moved to another sheet, and the
// same move cancelled, which leaves the composition file as it was.
// Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cambesc.h"
#include "dlgcomp.h"
#include "dlgedit.h"
#include "dlgficmu.h"
#include "dlgselec.h"
#include "dlgselpl.h"
#include "lumbra.h"
#include "plat_entrada.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkidx.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t D = DLGSELPL_DIALOGO;
const char *const COMPOSICION = "/usr/VELK/Q8W/DATOS";

class TrabexCambioDeEscala : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        fs::remove(dat / "LPL.LPL");
    }
    static void teclea(GuionSesion &g, int16_t dialogo, int16_t item, const char *texto)
    {
        g.clic_item(dialogo, item).tecla_item(dialogo, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
        g.teclas_item(dialogo, item, texto);
    }
    // A floor plan of group 1 on the DXF device composed; the dialog closed
    // with nothing changed.
    static GuionSesion compone(const char *ultimo = "1")
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(D, DLGSELPL_MAS);
        teclea(g, D, DLGSELPL_GRUPO_FINAL, ultimo);
        teclea(g, D, DLGSELPL_GRUPO_INICIAL, "1");
        g.clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100).clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100);
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);
        g.clic_aceptar(D);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The list as saved; the kept composition; the drawing menu's scale
    // entry, a pick in the middle of the view (the one sheet, its drawing),
    // the divisor typed in the scale dialog; closed, saved.
    static GuionSesion reescala(const char *divisor, int x = 50)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_aceptar(D);
        g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 2);
        g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, x, 50, 100, 100);
        teclea(g, DGCAMBES_DIALOGO, 7, divisor);
        g.clic_aceptar(DGCAMBES_DIALOGO);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.clic_aceptar(-1);   // "#2565#": save the changes? yes
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The composition's one drawing: its plot file and the width and height
    // of its outline in the contour file (cm).
    void dibujo(std::string *fichero, double *ancho, double *alto)
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
        ASSERT_EQ(leida.size(), 1u);
        ASSERT_EQ(leida[0].hojas.size(), 1u);
        ASSERT_EQ(leida[0].hojas[0].dibujos.size(), 1u);
        *fichero = leida[0].hojas[0].dibujos[0].fichero;
        contorno(*fichero, ancho, alto);
    }
    // The width and height of a drawing's outline in the contour file (cm).
    static void contorno(const std::string &fichero, double *ancho, double *alto)
    {
        idx_fichero_t *c = idx_abre((std::string(COMPOSICION) + "/CONTORNO").c_str(), IDX_FICH_LECTURA, FALSO);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(idx_abre_nivel_lectura(c));
        std::string clave = fichero;
        if (clave.size() >= 2 && clave[1] == ':') clave = clave.substr(2);
        char *rellena = idx_clave_rellena(c, clave.c_str());
        array_t *poli = nullptr;
        char *nombre = nullptr;
        const BOOL leido = polig_lee_idx(c, rellena, &poli, &nombre);
        mem_free(rellena);
        if (nombre != nullptr) mem_free(nombre);
        idx_cierra_nivel_lectura(c);
        idx_cierra_abierto(c);
        ASSERT_TRUE(leido) << clave;
        double x0, y0, x1, y1;
        polig_limites(poli, &x0, &y0, &x1, &y1);
        arr_Destruir(poli);
        *ancho = x1 - x0;
        *alto = y1 - y0;
    }
};

TEST_P(TrabexCambioDeEscala, ElPlanoDePlantaAOtraEscalaVuelveAlaComposicion)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::string fichero;
    double ancho = 0, alto = 0;
    dibujo(&fichero, &ancho, &alto);
    ASSERT_GT(ancho, 0);
    EXPECT_NE(fichero.find("PL"), std::string::npos) << fichero;

    r = corre(reescala("200"), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    std::string despues;
    double ancho2 = 0, alto2 = 0;
    dibujo(&despues, &ancho2, &alto2);
    EXPECT_EQ(despues, fichero);
    // from 1:50 to 1:200 the drawing is a quarter of its size each way
    EXPECT_NEAR(ancho2 / ancho, 0.25, 0.01) << ancho << " -> " << ancho2 << "\n" << r.ficheros[MENSAJES];
    EXPECT_NEAR(alto2 / alto, 0.25, 0.01) << alto << " -> " << alto2;
}

// The drawing menu's move: on the sheet made to measure for the floor plan
// at 1:50, the plan rescaled to 1:200 leaves room; a pick on the drawing in
// the middle of the view and a drop a little to its right and above;
// closing asks whether to save (yes).  The saved composition holds the
// drawing at its new place, still on its one sheet, and the next run that
// keeps the composition leaves it there.
TEST_P(TrabexCambioDeEscala, MoverElDibujoDentroDeSuHoja)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    r = corre(reescala("200"), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &antes, &error)) << error;
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 0);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 53, 47, 100, 100);
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.clic_aceptar(-1);   // "#2565#": save the changes? yes
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &despues, &error)) << error;
    ASSERT_EQ(despues.size(), 1u);
    ASSERT_EQ(despues[0].hojas.size(), 1u);
    ASSERT_EQ(despues[0].hojas[0].dibujos.size(), 1u);
    const lumbra_dibujo_leido_t &a = antes[0].hojas[0].dibujos[0], &b = despues[0].hojas[0].dibujos[0];
    EXPECT_EQ(b.fichero, a.fichero);
    EXPECT_GT(b.x, a.x) << r.ficheros[MENSAJES];
    EXPECT_GT(b.y, a.y);

    // The next plans run draws the plot file again at the same size and
    // keeps the composition: the drawing stays where the user put it.
    GuionSesion otra;
    otra.registro(en_menu(1)).menu(22, 53);
    otra.clic_aceptar(D);
    otra.clic_aceptar(-1);   // "#1762#": kept
    otra.clic_cancelar(DLGCOMP_DIALOGO);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(otra, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> luego;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &luego, &error)) << error;
    ASSERT_EQ(luego.size(), 1u);
    ASSERT_EQ(luego[0].hojas.size(), 1u);
    ASSERT_EQ(luego[0].hojas[0].dibujos.size(), 1u);
    const lumbra_dibujo_leido_t &c = luego[0].hojas[0].dibujos[0];
    EXPECT_EQ(c.fichero, b.fichero);
    EXPECT_NEAR(c.x, b.x, 1e-6) << r.ficheros[MENSAJES];
    EXPECT_NEAR(c.y, b.y, 1e-6);
}

// The sheet menu's centring from the program: the entry asks all or some
// (accepted: all the sheets).  The kept composition was spread again when
// it was read (the plot files drawn anew), so the sheet is centred already:
// nothing moves, closing asks nothing (a question would stall the replay),
// and the composition reads back with its drawing where it was.
TEST_P(TrabexCambioDeEscala, CentrarLasHojasDesdeElMenu)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &antes, &error)) << error;
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_HOJAS).clic_item(-1, 0);
    g.clic_aceptar(DLGSELEC_DIALOGO);   // all the sheets, as offered
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &despues, &error)) << error;
    ASSERT_EQ(despues.size(), 1u);
    ASSERT_EQ(despues[0].hojas.size(), 1u);
    ASSERT_EQ(despues[0].hojas[0].dibujos.size(), 1u);
    const lumbra_dibujo_leido_t &a = antes[0].hojas[0].dibujos[0], &b = despues[0].hojas[0].dibujos[0];
    EXPECT_EQ(b.fichero, a.fichero);
    EXPECT_NEAR(b.x, a.x, 1e-6);
    EXPECT_NEAR(b.y, a.y, 1e-6);
}

// The drawing menu's edit: a pick on the drawing opens the edit dialog on
// its plot file (the floor plan's texts to pick), closed with nothing
// moved; the composition is not changed, so closing asks nothing.
TEST_P(TrabexCambioDeEscala, EditarElDibujoAbreSuDialogo)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string antes = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI"));
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 3);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
    g.clic_cancelar(DLGEDIT_DIALOGO);
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no se puede editar"), std::string::npos) << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
    EXPECT_EQ(leida.size(), 1u);
}

// Three sheets: the floor plans of groups 1 to 3 (one entry of the job's
// list) composed at 1:50, one sheet made to measure each; their scale
// changed to 1:200 (the one entry, so all three); the next run keeps the
// composition and places the smaller drawings again, one a sheet of the
// device's smallest size (A3).
class TrabexMoverEntreHojas : public TrabexCambioDeEscala {
protected:
    // points on the sheets' drawings, in % of the view
    static constexpr int X_IZQ = 27, X_DER = 73, Y_ARRIBA = 28, Y_ABAJO = 72;

    void tres_hojas(std::vector<lumbra_distribucion_leida_t> *leida)
    {
        ResultadoSesion r = corre(compone("3"), GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        r = corre(reescala("200", 17), GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        r = corre(abre_y_cierra(), GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, leida, &error)) << error;
        ASSERT_EQ(leida->size(), 1u);
        const std::vector<lumbra_hoja_leida_t> &h = (*leida)[0].hojas;
        ASSERT_EQ(h.size(), 3u);
        for (size_t k = 0; k < 3; k++) {
            SCOPED_TRACE(k);
            ASSERT_EQ(h[k].dibujos.size(), 1u);
            EXPECT_EQ(h[k].formato, 0);
            EXPECT_EQ(h[k].nombre_formato, "A3");
            EXPECT_NE(h[k].dibujos[0].fichero.find("GR0" + std::to_string(k + 1)), std::string::npos);
        }
    }
    // The kept composition opened and every sheet sent to the DXF device,
    // one file a sheet numbered from 0 by place; the drawing entities of
    // each file (every layer but the sheet's own), -1 for a file ezdxf
    // cannot read or whose audit finds errors.
    std::vector<int> dxf_de_las_hojas(size_t hojas)
    {
        const fs::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
        fs::remove_all(cad);   // no file to replace: no question
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_aceptar(D);
        g.clic_aceptar(-1);   // "#1762#": kept
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
        g.clic_aceptar(DLGFICMU_DIALOGO);   // FILE, from 0
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        std::vector<int> n;
        for (size_t k = 0; k < hojas; k++) {
            const fs::path f = cad / ("FILE" + std::to_string(k) + ".DXF");
            const fs::path salida = unidad.en("entidades.txt");
            fs::remove(salida);
            const std::string orden =
                "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                "n = len([e for e in d.modelspace() if e.dxf.layer not in ('0', 'Marcos_de_leyendas')]); "
                "open(sys.argv[2], 'w').write(str(-1 if d.audit().has_errors else n))\" '" +
                f.string() + "' '" + salida.string() + "'";
            n.push_back(std::system(orden.c_str()) == 0 ? std::atoi(UnidadPrueba::lee(salida).c_str()) : -1);
        }
        EXPECT_FALSE(fs::exists(cad / ("FILE" + std::to_string(hojas) + ".DXF")));
        return n;
    }
    static GuionSesion abre_y_cierra()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_aceptar(D);
        g.clic_aceptar(-1);   // "#1762#": kept
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The move entry; the drawing of the second group picked; a drop on
    // the third group's sheet, which holds a drawing of another family:
    // "#682#" asked, answered si.  With si the drawing goes and closing saves; without,
    // the drop is refused, the drawing still held, and closing the dialog
    // ends the move, which puts it back (nothing changed: nothing asked).
    static GuionSesion mueve(bool si)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_aceptar(D);
        g.clic_aceptar(-1);   // "#1762#": kept
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 0);
        g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, X_DER, Y_ARRIBA, 100, 100);
        g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
        g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, X_IZQ, Y_ABAJO, 100, 100);
        g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, X_IZQ, Y_ABAJO, 100, 100);
        if (si) {
            g.clic_aceptar(-1);   // "#682#": yes
            g.clic_cancelar(DLGCOMP_DIALOGO);
            g.clic_aceptar(-1);   // "#2565#": save the changes? yes
        } else {
            g.clic_cancelar(-1);   // "#682#": no
            g.clic_cancelar(DLGCOMP_DIALOGO);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

// The drawing dropped on the other sheet enters it whole; the sheet it
// left, empty, is not saved (a composition is saved without its empty
// sheets); the sheet that was not touched keeps its drawing where it was.
// Each sheet's DXF file before and after: the moved drawing's entities are
// in the destination's file, beside its own.
TEST_P(TrabexMoverEntreHojas, UnDibujoLlevadoAOtraHojaEntraEnElla)
{
    VENTANAS_DE_SESION(GetParam());
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    tres_hojas(&antes);
    if (HasFatalFailure()) return;
    const std::vector<int> dxf_antes = dxf_de_las_hojas(3);
    ASSERT_EQ(dxf_antes.size(), 3u);
    for (int n : dxf_antes) ASSERT_GT(n, 0);
    ResultadoSesion r = corre(mueve(true), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &despues, &error)) << error;
    ASSERT_EQ(despues.size(), 1u);
    const std::vector<lumbra_hoja_leida_t> &h = despues[0].hojas;
    ASSERT_EQ(h.size(), 2u) << r.ficheros[MENSAJES];
    // the first sheet as it was
    ASSERT_EQ(h[0].dibujos.size(), 1u);
    EXPECT_EQ(h[0].dibujos[0].fichero, antes[0].hojas[0].dibujos[0].fichero);
    EXPECT_NEAR(h[0].dibujos[0].x, antes[0].hojas[0].dibujos[0].x, 1e-6);
    EXPECT_NEAR(h[0].dibujos[0].y, antes[0].hojas[0].dibujos[0].y, 1e-6);
    EXPECT_EQ(h[0].formato, 0);
    // the third group's sheet now holds its drawing and the second group's,
    // at a standard size no smaller than it was, both inside it
    ASSERT_EQ(h[1].dibujos.size(), 2u);
    std::vector<std::string> ficheros;
    for (const lumbra_dibujo_leido_t &b : h[1].dibujos) {
        ficheros.push_back(b.fichero);
        double ancho = 0, alto = 0;
        contorno(b.fichero, &ancho, &alto);
        ASSERT_GT(ancho, 0);
        EXPECT_GE(b.x, 0.0);
        EXPECT_GE(b.y, 0.0);
        EXPECT_LE(b.x + ancho, h[1].ancho);
        EXPECT_LE(b.y + alto, h[1].alto);
    }
    std::sort(ficheros.begin(), ficheros.end());
    EXPECT_EQ(ficheros, (std::vector<std::string>{antes[0].hojas[1].dibujos[0].fichero,
                                                   antes[0].hojas[2].dibujos[0].fichero}));
    EXPECT_GE(h[1].formato, 0);
    EXPECT_GE(h[1].ancho * h[1].alto, antes[0].hojas[2].ancho * antes[0].hojas[2].alto);
    const std::vector<int> dxf_despues = dxf_de_las_hojas(2);
    EXPECT_EQ(dxf_despues, (std::vector<int>{dxf_antes[0], dxf_antes[1] + dxf_antes[2]}));
}

// "#682#" answered no refuses the drop and the drawing stays held; closing
// the dialog then ends the move and puts it back: closing asks nothing
// (a question would stall the replay) and the composition file is byte for
// byte the one saved before the pick.
TEST_P(TrabexMoverEntreHojas, CancelarElMovimientoDejaLaComposicionIgual)
{
    VENTANAS_DE_SESION(GetParam());
    std::vector<lumbra_distribucion_leida_t> antes;
    tres_hojas(&antes);
    if (HasFatalFailure()) return;
    const fs::path edi = unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI");
    const std::string bytes = UnidadPrueba::lee(edi);
    ASSERT_FALSE(bytes.empty());
    ResultadoSesion r = corre(mueve(false), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(edi), bytes);
    // and the same picks answered yes do move it: the picks reach the drawings
    r = corre(mueve(true), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(UnidadPrueba::lee(edi), bytes);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexMoverEntreHojas, ::testing::Values("headless", "x11"));

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCambioDeEscala, ::testing::Values("headless", "x11"));

}  // namespace
