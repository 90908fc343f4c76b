// The change of a drawing's scale from the composition dialog, as a user
// meets it on the example job: a first run composes a floor plan of group 1
// on the DXF device; a second run opens the composition again, takes the
// drawing menu's scale entry, picks the drawing, gives the new divisor in
// the scale dialog, and saves on closing.  The saved composition reads back
// whole and its contour file holds the drawing's outline at the new size
// (its plot file drawn again by the program at that scale).  The drawing
// menu's move and edit entries from the program: the drawing moved within
// its sheet and saved; the edit dialog opened on the drawing and closed,
// and a column name moved in it, which the sheet's DXF file then shows at
// its new place; the detail entry's turn of the drawing's view, kept and turned back;
// and the sheet menu's centring of all the sheets.  On three sheets (the
// floor plans of three groups), a drawing moved to another sheet, and the
// same move cancelled, which leaves the composition file as it was; with
// the device given three sizes, a sheet of two drawings that loses one
// shrinks.  On the calculated example, a beam span's name moved on a
// setting-out sheet kept by the job under its key and drawn there again by
// the next plans run.  Headless and on X11; the drag outline read back from
// the X server on X11 alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "cambesc.h"
#include "desrot.h"
#include "dlgcomp.h"
#include "dlgedit.h"
#include "dlgficmu.h"
#include "dlgselec.h"
#include "dlgselpl.h"
#include "escalas.h"
#include "lumbra.h"
#include "planos_en_lote.h"
#include "plat_entrada.h"
#include "polig.h"
#include "polig_c.h"
#include "plat_png.h"
#include "prueba_perifericos.h"
#include "prueba_sesion_captura.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "recurgen.h"
#include "tplopc.h"
#include "rejilla.h"
#include "zonas.h"
#include "fuentes.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_nueva.h"
#include "unidad_trabex.h"
#include "velkidx.h"
#include "velkperi.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t D = DLGSELPL_DIALOGO;
const char *const COMPOSICION = "/usr/VELK/Q8W/DATOS";

// The width and height of a drawing's outline in the contour file (cm).
static void contorno_de_dibujo(const std::string &fichero, double *ancho, double *alto)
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
    // The kept composition opened and closed with nothing changed.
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
        contorno_de_dibujo(fichero, ancho, alto);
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

// The edit dialog's plan view as the program lays it: item 2 of dialog 550
// (20 rows of 78 columns of the program's font), its drawing area below the
// row of buttons, the plot file's limits with a tenth more on each side.
// Coordinates of the view are those of the sheet (cm), the drawing's plot
// file being the sheet's drawing at its scale: a point as the pixel of the
// item the pointer must be on (rows from the top), and a pixel as the point
// the dialog reads from it, by the scale functions the view runs.
struct VistaEdicion {
    rect16_t r{};
    int16_t botones = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void activa() const
    {
        e0_VentanaPixels(r.left, r.bottom, r.right, static_cast<int16_t>(r.top + botones), 0);
        e0_VentanaMetros(x0, y0, x1, y1, 1);
    }
    std::pair<int, int> pixel(double x, double y) const
    {
        activa();
        e0_PuntoAPixels(&x, &y);
        return {int(x) - r.left, d_YSIZE() - 1 - int(y) - r.top};
    }
    std::pair<double, double> punto(int px, int py) const
    {
        activa();
        double x = px + r.left, y = d_YSIZE() - 1 - (py + r.top);
        e0_PixelsAPunto(&x, &y);
        return {x, y};
    }
};

// A text of a sheet's DXF file: its string, its box (the fitted base line
// from the insertion to the alignment point, its height up), its layer.
struct TextoDxf {
    std::string texto, capa;
    double x = 0, y = 0, xa = 0, altura = 0, giro = 0;
};

static std::vector<TextoDxf> textos_dxf(const fs::path &dxf, const fs::path &salida)
{
    fs::remove(salida);
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "f = open(sys.argv[2], 'w'); "
        "[f.write('%s\\t%s\\t%.6f\\t%.6f\\t%.6f\\t%.6f\\t%.6f\\n' % (e.dxf.layer, e.dxf.text, e.dxf.insert[0], "
        "e.dxf.insert[1], e.dxf.get('align_point', e.dxf.insert)[0], e.dxf.height, e.dxf.get('rotation', 0))) "
        "for e in d.modelspace() if e.dxftype() == 'TEXT']; "
        "sys.exit(1 if d.audit().has_errors else 0)\" '" +
        dxf.string() + "' '" + salida.string() + "'";
    std::vector<TextoDxf> v;
    if (std::system(orden.c_str()) != 0) return v;
    std::istringstream in(UnidadPrueba::lee(salida));
    for (std::string l; std::getline(in, l);) {
        std::istringstream c(l);
        TextoDxf t;
        std::string campo[7];
        for (std::string &k : campo) std::getline(c, k, '\t');
        t.capa = campo[0];
        t.texto = campo[1];
        t.x = std::atof(campo[2].c_str());
        t.y = std::atof(campo[3].c_str());
        t.xa = std::atof(campo[4].c_str());
        t.altura = std::atof(campo[5].c_str());
        t.giro = std::atof(campo[6].c_str());
        v.push_back(t);
    }
    return v;
}

// The drawing menu's edit entry from the program, a text moved: the edit
// dialog opens on the floor plan's plot file; a click inside a column's
// name holds it, a click 30 pixels to the right and 12 up puts it there,
// the dialog is closed and the sheet sent to the DXF device.  The DXF file
// holds every text it held before, that name moved by the way between the
// two points of the view (worked by hand from the pixels the pointer was
// on), every other one where it was.  The pixels come from the composition
// saved (the drawing's place and outline on its sheet), the sheet's DXF
// file before the move (the name's box) and the program's font.
TEST_P(TrabexCambioDeEscala, UnTextoMovidoEnLaEdicionLlegaAlFicheroDelDibujo)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const fs::path cad = unidad.en("CAD/VELK3D/EJEMPLO"), salida = unidad.en("textos.txt");
    auto a_ficheros = [](GuionSesion &g) {
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
        g.clic_aceptar(DLGFICMU_DIALOGO);   // FILE, from 0
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    };
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": kept
    a_ficheros(g);
    fs::remove_all(cad);
    r = corre(g, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::vector<TextoDxf> antes = textos_dxf(cad / "FILE0.DXF", salida);
    ASSERT_FALSE(antes.empty());
    // the program's font, made for its window's client area as it was
    int cw = 0, ch = 0;
    {
        std::istringstream z(r.ficheros[CONF_CAPTURA_ZONAS]);
        for (std::string l; std::getline(z, l);)
            if (l.rfind("cliente ", 0) == 0) std::sscanf(l.c_str(), "cliente %*d %*d %d %d", &cw, &ch);
    }
    ASSERT_GT(cw, 0) << r.ficheros[CONF_CAPTURA_ZONAS];
    d_DefineTamanyo(int16_t(cw), int16_t(ch));
    fnt_CreaFuentes(NULL);
    ASSERT_TRUE(fnt_Creadas());
    VistaEdicion v;
    res_CeldaARect(&v.r, 9, 0, 0, 20, 78);
    v.botones = static_cast<int16_t>(d_FONTY() + 9);
    // The drawing's plot file counts metres of the sheet from its origin,
    // which the composition file places by the line after the piece's
    // place: what is added to the outline's lower-left corner (cm); its
    // limits are those of the outline in the plot file, the centimetres
    // outside them taken whole and one more a side.  A text of the plot
    // file is placed by the middle of its box.
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
    const lumbra_dibujo_leido_t &dib = leida[0].hojas[0].dibujos[0];
    double ancho = 0, alto = 0, despx = 0, despy = 0;
    contorno(dib.fichero, &ancho, &alto);
    {
        std::istringstream edi(UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI")));
        bool hay = false;
        for (std::string l; !hay && std::getline(edi, l);) {
            double x = 0, y = 0;
            char marca = 0;
            if (std::sscanf(l.c_str(), "%c %lf %lf", &marca, &x, &y) == 3 && (marca == 'n' || marca == 's') &&
                std::fabs(x - dib.x) < 1e-6 && std::fabs(y - dib.y) < 1e-6 && std::getline(edi, l))
                hay = std::sscanf(l.c_str(), "%lf %lf", &despx, &despy) == 2;
        }
        ASSERT_TRUE(hay);
    }
    const double ox = dib.x + despx, oy = dib.y + despy, cx = -despx, cy = -despy;
    auto plano = [&](double x, double y) { return std::pair<double, double>{(x - ox) / 100, (y - oy) / 100}; };
    v.x0 = (std::floor(cx) - 1) / 100, v.y0 = (std::floor(cy) - 1) / 100;
    v.x1 = (std::ceil(cx + ancho) + 1) / 100, v.y1 = (std::ceil(cy + alto) + 1) / 100;
    // the column name with the widest box whose middle, at its pixel, is
    // inside its box by half a pixel each way
    size_t k = antes.size();
    std::pair<int, int> p{};
    const double mitad_pixel = 0.5 * (v.x1 - v.x0) * 1.2 / (v.r.right - v.r.left);
    for (size_t i = 0; i < antes.size(); i++) {
        const TextoDxf &t = antes[i];
        if (t.capa != "Referencias_de_pilares" || t.giro != 0) continue;
        if (k < antes.size() && t.xa - t.x <= antes[k].xa - antes[k].x) continue;
        const auto [mx, my] = plano((t.x + t.xa) / 2, t.y + t.altura / 2);
        const auto [l0, b0] = plano(t.x, t.y);
        const auto [l1, b1] = plano(t.xa, t.y + t.altura);
        const std::pair<int, int> c = v.pixel(mx, my);
        const auto [wx, wy] = v.punto(c.first, c.second);
        if (wx > l0 + mitad_pixel && wx < l1 - mitad_pixel && wy > b0 + mitad_pixel && wy < b1 - mitad_pixel) {
            k = i;
            p = c;
        }
    }
    ASSERT_LT(k, antes.size());
    const std::pair<int, int> q{p.first + 30, p.second - 12};
    const auto [ax, ay] = v.punto(p.first, p.second);
    const auto [bx, by] = v.punto(q.first, q.second);
    const int W = v.r.right - v.r.left, H = v.r.bottom - v.r.top;
    GuionSesion m;
    m.registro(en_menu(1)).menu(22, 53);
    m.clic_aceptar(D);
    m.clic_aceptar(-1);   // "#1762#": kept
    m.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 3);
    m.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
    m.clic_en_item(DLGEDIT_DIALOGO, DLGEDIT_PLANO, p.first, p.second, W, H);
    m.clic_en_item(DLGEDIT_DIALOGO, DLGEDIT_PLANO, q.first, q.second, W, H);
    m.clic_cancelar(DLGEDIT_DIALOGO);
    a_ficheros(m);
    fs::remove_all(cad);
    r = corre(m, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::vector<TextoDxf> despues = textos_dxf(cad / "FILE0.DXF", salida);
    ASSERT_EQ(despues.size(), antes.size()) << r.ficheros[MENSAJES];
    for (size_t i = 0; i < antes.size(); i++) {
        SCOPED_TRACE(antes[i].texto);
        EXPECT_EQ(despues[i].texto, antes[i].texto);
        // the way of the pointer in the plot file, on the sheet
        const double dx = i == k ? 100 * (bx - ax) : 0, dy = i == k ? 100 * (by - ay) : 0;
        EXPECT_NEAR(despues[i].x, antes[i].x + dx, 1e-3) << p.first << "," << p.second << " W " << W << " H " << H;
        EXPECT_NEAR(despues[i].y, antes[i].y + dy, 1e-3);
    }
}

// The drawing menu's detail entry from the program: a pick on the drawing
// turns its view (detailed or outline), which the composition keeps:
// closing asks whether to save (yes), and the saved composition differs
// from the one before in one line alone (past the count of sheets made,
// which each run raises), the drawing in its place; the same session again
// turns it back, and the file is the one before the first but for that
// count.
TEST_P(TrabexCambioDeEscala, ElDetalleDelDibujoSeGuardaYVuelveAlConmutarOtraVez)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const fs::path edi = unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI");
    const std::string antes = UnidadPrueba::lee(edi);
    ASSERT_FALSE(antes.empty());
    std::vector<lumbra_distribucion_leida_t> leida_antes;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida_antes, &error)) << error;
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 1);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.clic_aceptar(-1);   // "#2565#": save the changes? yes
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string despues = UnidadPrueba::lee(edi);
    ASSERT_NE(despues, antes) << r.ficheros[MENSAJES];
    auto lineas = [](const std::string &t) {
        std::vector<std::string> v;
        size_t i = 0;
        for (size_t j; (j = t.find('\n', i)) != std::string::npos; i = j + 1) v.push_back(t.substr(i, j - i));
        return v;
    };
    // the lines that differ, but the third: the count of sheets made, which
    // every run that opens the composition raises
    auto distintas = [&](const std::string &x, const std::string &y) {
        const std::vector<std::string> a = lineas(x), b = lineas(y);
        EXPECT_EQ(a.size(), b.size());
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); i++) n += i != 2 && a[i] != b[i];
        return n;
    };
    EXPECT_EQ(distintas(antes, despues), 1);
    std::vector<lumbra_distribucion_leida_t> leida;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    ASSERT_EQ(leida[0].hojas.size(), 1u);
    ASSERT_EQ(leida[0].hojas[0].dibujos.size(), 1u);
    EXPECT_NEAR(leida[0].hojas[0].dibujos[0].x, leida_antes[0].hojas[0].dibujos[0].x, 1e-6);
    EXPECT_NEAR(leida[0].hojas[0].dibujos[0].y, leida_antes[0].hojas[0].dibujos[0].y, 1e-6);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string luego = UnidadPrueba::lee(edi);
    EXPECT_EQ(luego.size(), antes.size());
    EXPECT_EQ(distintas(antes, luego), 0);
}

// The drag outline as the X server shows it: the move of the drawing within
// its sheet (the plan at 1:200 on its sheet) run by the capture build on
// X11, the X window read back from the server after every step.  Every
// step's window is the one the window system holds, pixel for pixel; and
// while the drawing is held, the step after each pointer move differs from
// the one before only on the borders of the outline, erased where it was
// and drawn where the pointer is: two rectangles of the same size, each
// the size the drawing shows in the view, the second moved by the way of
// the pointer (in pixels of the screen), their insides untouched.
class TrabexArrastreX11 : public TrabexCambioDeEscala {};

TEST_F(TrabexArrastreX11, LaSiluetaArrastradaLlegaAlServidorX)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(compone(), "x11");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    r = corre(reescala("200"), "x11");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 0);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 500, 500, 1000, 1000);
    g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 520, 480, 1000, 1000);
    g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 540, 470, 1000, 1000);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 540, 470, 1000, 1000);
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.clic_aceptar(-1);   // "#2565#": save the changes? yes
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    EntornoPrueba comprueba(PRUEBA_CAPTURA_X11, "1");
    r = prueba_ejecuta_programa(unidad, TRABEX_CAPTURAS, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES, PRUEBA_CAPTURA_X11_PASOS},
                                "x11");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::istringstream f(r.ficheros[PRUEBA_CAPTURA_X11_PASOS]);
    std::vector<int> pasos;
    for (std::string l; std::getline(f, l);) {
        int n = 0, pasada = 0, distintos = 0;
        if (std::sscanf(l.c_str(), "%d %d %d", &n, &pasada, &distintos) != 3) continue;
        EXPECT_EQ(distintos, 0) << l;
        pasos.push_back(n);
    }
    ASSERT_GE(pasos.size(), 3u);
    // the outline: in the picture of the step while the drawing is held,
    // the pixels of the colours the next step's picture (the drop) shows
    // nowhere are one rectangle's whole border and nothing else (the
    // other steps change menus, dialogs and the whole view)
    int siluetas = 0;
    for (size_t i = 0; i + 1 < pasos.size(); i++) {
        char a[128], b[128];
        snprintf(a, sizeof a, PRUEBA_CAPTURA_X11_PNG, pasos[i]);
        snprintf(b, sizeof b, PRUEBA_CAPTURA_X11_PNG, pasos[i + 1]);
        plat_imagen_t *x = plat_png_lee(a), *y = plat_png_lee(b);
        ASSERT_NE(x, nullptr) << a;
        ASSERT_NE(y, nullptr) << b;
        const size_t total = size_t(x->ancho) * size_t(x->alto);
        std::set<uint32_t> despues(y->pixeles, y->pixeles + size_t(y->ancho) * size_t(y->alto));
        int n = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        for (size_t k = 0; k < total; k++)
            if (despues.count(x->pixeles[k]) == 0) {
                const int u = int(k % size_t(x->ancho)), v = int(k / size_t(x->ancho));
                n++;
                x0 = std::min(x0, u), y0 = std::min(y0, v), x1 = std::max(x1, u), y1 = std::max(y1, v);
            }
        if (n > 0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            bool borde = w >= 5 && h >= 5 && n == 2 * (w + h) - 4;
            for (size_t k = 0; k < total && borde; k++)
                if (despues.count(x->pixeles[k]) == 0) {
                    const int u = int(k % size_t(x->ancho)), v = int(k / size_t(x->ancho));
                    borde = u == x0 || u == x1 || v == y0 || v == y1;
                }
            if (borde) siluetas++;
        }
        plat_imagen_libera(x);
        plat_imagen_libera(y);
    }
    EXPECT_EQ(siluetas, 1);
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

    // The DXF device's sizes A2, A3 and A4 (its A3 entry of the formats
    // file given two more sizes), the default A3.
    static void tres_tamanyos()
    {
        lista_formatos_t l = {};
        perif_crea_formatos_defecto(&l);
        formato_t &f = l.formato[3];
        mem_free(f.dimPlano);
        f.numPlanos = 3;
        f.numDefecto = 1;
        f.dimPlano = static_cast<dim_plano_t *>(mem_calloc(3, sizeof(dim_plano_t)));
        const dim_plano_t tam[3] = {{"A2", 594, 420}, {"A3", 420, 297}, {"A4", 297, 210}};
        for (int i = 0; i < 3; i++) f.dimPlano[i] = tam[i];
        ASSERT_TRUE(perif_graba_formatos(&l));
        perif_libera_formatos(&l);
    }
    void tres_hojas(std::vector<lumbra_distribucion_leida_t> *leida, bool a3 = true)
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
            if (a3) {
                EXPECT_EQ(h[k].formato, 0);
                EXPECT_EQ(h[k].nombre_formato, "A3");
            }
            EXPECT_EQ(h[k].nombre_formato, h[0].nombre_formato);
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

// A sheet that keeps a drawing shrinks when the other goes: the device
// given the sizes A2, A3 and A4, the three plans at 1:200 one a sheet of
// one size; after the second group's drawing went to the third group's
// sheet (two drawings there, at a larger size), the second group's drawing
// is moved again, onto the first group's sheet ("#682#": yes), and the
// composition saved.  The sheet it left keeps the third group's drawing,
// as far from its top left corner as it was, and shrinks to a smaller size
// that holds it; the first group's sheet holds both drawings inside it.  The points of the
// picks come from the saved composition: its sheets laid by the sheet grid,
// the grid shown whole in the view, centred in the window's proportion.
TEST_P(TrabexMoverEntreHojas, LaHojaQueConservaUnDibujoMenguaAlPerderElOtro)
{
    VENTANAS_DE_SESION(GetParam());
    tres_tamanyos();
    std::vector<lumbra_distribucion_leida_t> antes, medio, despues;
    tres_hojas(&antes, false);
    if (HasFatalFailure()) return;
    ResultadoSesion r = corre(mueve(true), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &medio, &error)) << error;
    ASSERT_EQ(medio.size(), 1u);
    const std::vector<lumbra_hoja_leida_t> &m = medio[0].hojas;
    ASSERT_EQ(m.size(), 2u);
    ASSERT_EQ(m[1].dibujos.size(), 2u);
    ASSERT_GE(m[1].ancho * m[1].alto, m[0].ancho * m[0].alto);
    // the view's point (per thousand of the plan item) of a composition point
    rejilla_t *rej = rejilla_crea();
    rejilla_origenes_t origenes;
    ASSERT_TRUE(rejilla_calcula(rej, {{m[0].ancho, m[0].alto}, {m[1].ancho, m[1].alto}}, &origenes));
    const double W = rej->ancho_total, H = rej->alto_total, P = REJILLA_PROPORCION;
    rejilla_destruye(&rej);
    const double Wv = std::max(W, H * P), Hv = std::max(H, W / P);
    auto vista = [&](double x, double y) {
        return std::pair<int, int>{int(std::lround(1000 * (x + (Wv - W) / 2) / Wv)),
                                   int(std::lround(1000 * ((H - y) + (Hv - H) / 2) / Hv))};
    };
    size_t k = 0;
    while (k < 2 && m[1].dibujos[k].fichero.find("GR02") == std::string::npos) k++;
    ASSERT_LT(k, 2u);
    const lumbra_dibujo_leido_t &dos = m[1].dibujos[k], &tres = m[1].dibujos[1 - k];
    double ancho = 0, alto = 0;
    contorno(dos.fichero, &ancho, &alto);
    const auto [px, py] = vista(origenes[1].first + dos.x + ancho / 2, origenes[1].second + dos.y + alto / 2);
    const auto [qx, qy] = vista(origenes[0].first + m[0].ancho / 2, origenes[0].second + m[0].alto / 2);
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    g.clic_aceptar(-1);   // "#1762#": kept
    g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 0);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, px, py, 1000, 1000);
    g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 500, 500, 1000, 1000);
    g.puntero_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, qx, qy, 1000, 1000);
    g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, qx, qy, 1000, 1000);
    g.clic_aceptar(-1);   // "#682#": yes
    g.clic_cancelar(DLGCOMP_DIALOGO);
    g.clic_aceptar(-1);   // "#2565#": save the changes? yes
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &despues, &error)) << error;
    ASSERT_EQ(despues.size(), 1u);
    const std::vector<lumbra_hoja_leida_t> &h = despues[0].hojas;
    ASSERT_EQ(h.size(), 2u) << r.ficheros[MENSAJES];
    // the first group's sheet: its drawing and the second group's, inside it
    ASSERT_EQ(h[0].dibujos.size(), 2u) << px << " " << py << " -> " << qx << " " << qy;
    for (const lumbra_dibujo_leido_t &b : h[0].dibujos) {
        double w = 0, a = 0;
        contorno(b.fichero, &w, &a);
        EXPECT_GE(b.x, 0.0);
        EXPECT_GE(b.y, 0.0);
        EXPECT_LE(b.x + w, h[0].ancho);
        EXPECT_LE(b.y + a, h[0].alto);
    }
    // the sheet it left: the third group's drawing alone, as far from the
    // sheet's top left corner as it was, inside the smaller sheet
    ASSERT_EQ(h[1].dibujos.size(), 1u);
    EXPECT_EQ(h[1].dibujos[0].fichero, tres.fichero);
    EXPECT_NEAR(h[1].dibujos[0].x, tres.x, 1e-6);
    EXPECT_NEAR(h[1].alto - h[1].dibujos[0].y, m[1].alto - tres.y, 1e-6);
    contorno(tres.fichero, &ancho, &alto);
    EXPECT_GE(h[1].dibujos[0].y, 0.0);
    EXPECT_LE(h[1].dibujos[0].x + ancho, h[1].ancho);
    EXPECT_LT(h[1].ancho * h[1].alto, m[1].ancho * m[1].alto) << m[1].nombre_formato << " -> " << h[1].nombre_formato;
}

// On the calculated example (the calculation road run once from TRABEX),
// a setting-out plan of group 1 with its beams numbered: a beam span's name
// moved in the edit dialog reaches the job under its key, the move in
// metres of the plan, and every other span keeps none.  The first plans run
// composes the sheet and sends it to the DXF device (the name's box); the
// second picks that name in the edit dialog, moves it 30 pixels right and
// 12 up, and closes.
class TrabexNombreDeViga : public CaminoTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas, unsigned opciones = 0)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        std::vector<std::string> ficheros = {ERRORES, MENSAJES};
        if (opciones & SESION_CAPTURA) {
            entorno.pon(CONF_CAPTURA, "1");
            ficheros.push_back(CONF_CAPTURA_ZONAS);
            ficheros.push_back(CONF_CAPTURA_PNG);
        }
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, ficheros, ventanas);
    }
    // every displacement the job keeps for group 1's spans, by key
    static std::vector<std::pair<std::string, std::pair<double, double>>> desplazamientos()
    {
        std::vector<std::pair<std::string, std::pair<double, double>>> v;
        con_obra_ejemplo([&](obra_t &o) {
            const uint16_t planos = o.datosPlanosEstr != NULL ? o.datosPlanosEstr->numPlanosReplanteo : 0;
            const desrot_t *d = desrot_de_grupo(&o, 1);
            for (uint16_t p = 0; d != NULL && p < d->numPorticos; p++)
                for (uint16_t t = 0; t < d->portico[p].numTramos; t++)
                    for (uint16_t r = 0; r < planos; r++) {
                        double x = 0, y = 0;
                        desrot_desplazamiento(&o, 1, p, t, r, NULL, &x, &y);
                        if (x == 0 && y == 0) continue;
                        char *n = desrot_nombre(1, p, t, r);
                        v.push_back({n != NULL ? n : "", {x, y}});
                        if (n != NULL) cad_libera(n);
                    }
        });
        return v;
    }
};

TEST_P(TrabexNombreDeViga, ElNombreMovidoEnLaEdicionLlegaALaObraPorSuClave)
{
    VENTANAS_DE_SESION(GetParam());
    // the beams numbered by the floor's options, before the calculation numbers them
    int criterio = -1;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        if (o.datosRes.opcVigas == NULL) return;
        criterio = o.datosRes.opcVigas->crit_numeracion_vigas;
        if (criterio == 0) {
            o.datosRes.opcVigas->crit_numeracion_vigas = 1;
            obra_graba(&o);
        }
    }));
    ASSERT_GE(criterio, 0);
    GuionSesion c = guion_calcula();
    c.cierra().clic_aceptar(-1);
    ResultadoSesion r;
    ASSERT_NO_FATAL_FAILURE(calcula_con_sesion(sesion_guardada(c, "calculo.log"), &r));
    EXPECT_TRUE(desplazamientos().empty());
    prueba_instala_perifericos(unidad);
    plano_t pl = {};
    pl.tipo = PLANO_REPLANTEO;
    tpl_plano_por_defecto(&pl, 1);
    pl.periferico = 2;
    pl.dibujar = CIERTO;
    pl.u.pl_replanteo.por_grupo = 1;
    pl.u.pl_replanteo.primero = 1;
    pl.u.pl_replanteo.ultimo = 1;
    pl.u.pl_replanteo.divEscala = 50;
    pl.u.pl_replanteo.vigas = 1;
    pl.u.pl_replanteo.numeracion_vigas = 1;
    pl.u.pl_replanteo.con_medicion_forjados = 1;
    ASSERT_TRUE(prueba_graba_un_plano(pl));
    const fs::path cad = unidad.en("cad/VELK3D/EJEMPLO"), salida = unidad.en("textos.txt");
    auto a_ficheros = [](GuionSesion &g) {
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
        g.clic_aceptar(DLGFICMU_DIALOGO);   // FILE, from 0
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    };
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_aceptar(D);
    a_ficheros(g);
    fs::remove_all(cad);
    r = corre(g, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::vector<TextoDxf> antes = textos_dxf(cad / "FILE0.DXF", salida);
    ASSERT_FALSE(antes.empty()) << r.ficheros[MENSAJES];
    std::string capas;
    for (const TextoDxf &t : antes) capas += t.capa + ":" + t.texto + " ";
    int cw = 0, ch = 0;
    {
        std::istringstream z(r.ficheros[CONF_CAPTURA_ZONAS]);
        for (std::string l; std::getline(z, l);)
            if (l.rfind("cliente ", 0) == 0) std::sscanf(l.c_str(), "cliente %*d %*d %d %d", &cw, &ch);
    }
    ASSERT_GT(cw, 0) << r.ficheros[CONF_CAPTURA_ZONAS];
    d_DefineTamanyo(int16_t(cw), int16_t(ch));
    fnt_CreaFuentes(NULL);
    ASSERT_TRUE(fnt_Creadas());
    VistaEdicion v;
    res_CeldaARect(&v.r, 9, 0, 0, 20, 78);
    v.botones = static_cast<int16_t>(d_FONTY() + 9);
    // the drawing's origin and limits in its plot file, as for a column name
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    ASSERT_EQ(leida[0].hojas.size(), 1u);
    ASSERT_EQ(leida[0].hojas[0].dibujos.size(), 1u);
    const lumbra_dibujo_leido_t &dib = leida[0].hojas[0].dibujos[0];
    double ancho = 0, alto = 0, despx = 0, despy = 0;
    contorno_de_dibujo(dib.fichero, &ancho, &alto);
    {
        std::istringstream edi(UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/LUMBRA.EDI")));
        bool hay = false;
        for (std::string l; !hay && std::getline(edi, l);) {
            double x = 0, y = 0;
            char marca = 0;
            if (std::sscanf(l.c_str(), "%c %lf %lf", &marca, &x, &y) == 3 && (marca == 'n' || marca == 's') &&
                std::fabs(x - dib.x) < 1e-6 && std::fabs(y - dib.y) < 1e-6 && std::getline(edi, l))
                hay = std::sscanf(l.c_str(), "%lf %lf", &despx, &despy) == 2;
        }
        ASSERT_TRUE(hay);
    }
    const double ox = dib.x + despx, oy = dib.y + despy, cx = -despx, cy = -despy;
    auto plano = [&](double x, double y) { return std::pair<double, double>{(x - ox) / 100, (y - oy) / 100}; };
    v.x0 = (std::floor(cx) - 1) / 100, v.y0 = (std::floor(cy) - 1) / 100;
    v.x1 = (std::ceil(cx + ancho) + 1) / 100, v.y1 = (std::ceil(cy + alto) + 1) / 100;
    // the level span names whose middle, at its pixel, is inside their box
    // by half a pixel each way, the widest first
    std::vector<std::pair<size_t, std::pair<int, int>>> nombres;
    const double mitad_pixel = 0.5 * (v.x1 - v.x0) * 1.2 / (v.r.right - v.r.left);
    for (size_t i = 0; i < antes.size(); i++) {
        const TextoDxf &t = antes[i];
        if (t.capa != "Dimensiones_de_vigas" || t.texto.rfind("V-", 0) != 0 || t.giro != 0) continue;
        const auto [mx, my] = plano((t.x + t.xa) / 2, t.y + t.altura / 2);
        const auto [l0, b0] = plano(t.x, t.y);
        const auto [l1, b1] = plano(t.xa, t.y + t.altura);
        const std::pair<int, int> c0 = v.pixel(mx, my);
        const auto [wx, wy] = v.punto(c0.first, c0.second);
        if (wx > l0 + mitad_pixel && wx < l1 - mitad_pixel && wy > b0 + mitad_pixel && wy < b1 - mitad_pixel)
            nombres.push_back({i, c0});
    }
    std::stable_sort(nombres.begin(), nombres.end(), [&](const auto &a, const auto &b) {
        return antes[a.first].xa - antes[a.first].x > antes[b.first].xa - antes[b.first].x;
    });
    ASSERT_FALSE(nombres.empty()) << capas;
    const int W = v.r.right - v.r.left, H = v.r.bottom - v.r.top;
    // A span of a line that is no frame has no key: its name moves on the
    // sheet and the job keeps nothing; the next name is tried, up to the
    // first that has one.
    bool con_clave = false;
    for (size_t n = 0; n < nombres.size() && n < 6 && !con_clave; n++) {
        const size_t k = nombres[n].first;
        const std::pair<int, int> p = nombres[n].second, q{p.first + 30, p.second - 12};
        SCOPED_TRACE(antes[k].texto);
        const auto [ax, ay] = v.punto(p.first, p.second);
        const auto [bx, by] = v.punto(q.first, q.second);
        GuionSesion m;
        m.registro(en_menu(1)).menu(22, 53);
        m.clic_aceptar(D);
        m.clic_aceptar(-1);   // "#1762#": kept
        m.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 3);
        m.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
        m.clic_en_item(DLGEDIT_DIALOGO, DLGEDIT_PLANO, p.first, p.second, W, H);
        m.clic_en_item(DLGEDIT_DIALOGO, DLGEDIT_PLANO, q.first, q.second, W, H);
        m.clic_cancelar(DLGEDIT_DIALOGO);
        a_ficheros(m);
        fs::remove_all(cad);
        r = corre(m, GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        // the sheet drawn again from the job: the name where the user left it
        const std::vector<TextoDxf> despues = textos_dxf(cad / "FILE0.DXF", salida);
        ASSERT_EQ(despues.size(), antes.size()) << r.ficheros[MENSAJES];
        for (size_t i = 0; i < antes.size(); i++) {
            SCOPED_TRACE(antes[i].texto);
            EXPECT_EQ(despues[i].texto, antes[i].texto);
            const double dx = i == k ? 100 * (bx - ax) : 0, dy = i == k ? 100 * (by - ay) : 0;
            EXPECT_NEAR(despues[i].x, antes[i].x + dx, 1e-3);
            EXPECT_NEAR(despues[i].y, antes[i].y + dy, 1e-3);
        }
        const auto d = desplazamientos();
        ASSERT_LE(d.size(), 1u);
        if (d.empty()) continue;
        con_clave = true;
        // kept as the plot file counts it, in metres of the sheet
        EXPECT_EQ(d[0].first.rfind("NOMVIG_G01P", 0), 0u) << d[0].first;
        EXPECT_NEAR(d[0].second.first, bx - ax, 1e-9) << d[0].first;
        EXPECT_NEAR(d[0].second.second, by - ay, 1e-9);
        // the next plans run draws the sheet anew from the job: the name
        // where the user left it, every other text where it was
        GuionSesion o;
        o.registro(en_menu(1)).menu(22, 53);
        o.clic_aceptar(D);
        o.clic_aceptar(-1);   // "#1762#": kept
        a_ficheros(o);
        fs::remove_all(cad);
        r = corre(o, GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        const std::vector<TextoDxf> otra = textos_dxf(cad / "FILE0.DXF", salida);
        ASSERT_EQ(otra.size(), antes.size()) << r.ficheros[MENSAJES];
        for (size_t i = 0; i < antes.size(); i++) {
            SCOPED_TRACE(antes[i].texto);
            const double dx = i == k ? 100 * (bx - ax) : 0, dy = i == k ? 100 * (by - ay) : 0;
            EXPECT_NEAR(otra[i].x, antes[i].x + dx, 1e-3);
            EXPECT_NEAR(otra[i].y, antes[i].y + dy, 1e-3);
        }
    }
    EXPECT_TRUE(con_clave);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexNombreDeViga, ::testing::Values("headless", "x11"));


INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexMoverEntreHojas, ::testing::Values("headless", "x11"));

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCambioDeEscala, ::testing::Values("headless", "x11"));

}  // namespace
