// Tests of the group choices: the group choice dialog (the pop-up's
// entries, the answers accepted, cancelled and refused, the elevation and
// its marks), the start and end group pop-ups and the visible-groups
// dialog.
#include "dgselgr.h"
#include "comundlg.h"
#include "dgvisgr.h"
#include "menures.h"
#include "popupitm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "prueba_grupos_obra.h"
#include "prueba_pantalla_planta.h"

#include <functional>
#include <string>

#include "bucledlg.h"
#include "dlgevt.h"
#include "dobr.h"
#include "dxcolor.h"
#include "atrib.h"
#include "listaitm.h"
#include "plat_dibujo.h"
#include "fuentes.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "pasos_dialogo.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "zonas.h"
#include "prueba_pixel_dialogo.h"

namespace {


// Drives the group choice dialog, the group and floor pop-ups, the visible-groups dialog and the
// drawn elevation over one job, and reads back answers, texts and pixels. Tests that open a dialog
// queue steps for an observer to run while it is open, then check the result and, in most cases,
// that no step is left. The drawing tests note their failures in a list, compared with an empty
// one at the end. Steps and dialog functions share data with their test through statics, which are
// set or cleared before each use.
class Dgselgr : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        for (uint16_t n : {1, 2, 1}) {   // three groups, the second of two floors
            prueba_grupo_de_plantas(&o, n);
        }
        // Group 3 gets a fixed name that the tests can spell out. The names of the other groups
        // and of the foundation are asked of the job where they are needed.
        obra_pon_nombre_grupo_o_planta(&o, 3, "Cubierta");
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        res_InicRecursos(DGSELGR_RECURSOS, 1);
        // The queue and the event counter outlive a test, so steps left by a failed one would
        // otherwise run in the next.
        s_pasos.clear();
        s_eventos = 0;
        dgselgr_pon_observador(observador);
    }
    void TearDown() override
    {
        // The observer goes first, so that no queued step can run while the modules below are
        // being reset.
        dgselgr_pon_observador(NULL);
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        reinicia();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    static void reinicia()
    {
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        zon_Reinicia();
    }
    obra_t o;
};

// With three groups, entry e stands for group 3 - e: entry 0 is group 3 and entry 3 is group 0,
// the foundation. Both directions of the conversion are checked against the same table.
TEST_F(Dgselgr, LasEntradasVanDeArribaAbajoYLaCimentacionAlFinal)
{
    EXPECT_EQ(dgselgr_num_entradas(&o, CIERTO), 4);
    EXPECT_EQ(dgselgr_num_entradas(&o, FALSO), 3);
    const uint16_t grupos[] = {3, 2, 1, 0};
    for (int16_t e = 0; e < 4; e++) {
        EXPECT_EQ(dgselgr_grupo_de_entrada(&o, e), grupos[e]) << e;
        EXPECT_EQ(dgselgr_entrada_de_grupo(&o, grupos[e], CIERTO), e) << e;
    }
    // An entry outside 0..3 gives USHRT_MAX. The opposite conversion answers -1, both for a group
    // beyond the job and for the foundation when it isn't offered.
    EXPECT_EQ(dgselgr_grupo_de_entrada(&o, 4), USHRT_MAX);
    EXPECT_EQ(dgselgr_grupo_de_entrada(&o, -1), USHRT_MAX);
    EXPECT_EQ(dgselgr_entrada_de_grupo(&o, 0, FALSO), -1);
    EXPECT_EQ(dgselgr_entrada_de_grupo(&o, 4, CIERTO), -1);
    char t[64];
    dgselgr_texto_grupo(&o, 3, t, sizeof t);
    EXPECT_STREQ(t, "3. Cubierta");
    char *cim = obra_nombre_cimentacion(&o);
    dgselgr_texto_grupo(&o, 0, t, sizeof t);
    EXPECT_EQ(std::string(t), "0. " + std::string(cim));
    cad_libera(cim);
    // Six bytes hold five characters and the terminator, hence "3. Cu".
    char corto[6];
    dgselgr_texto_grupo(&o, 3, corto, sizeof corto);   // cut, never past the buffer
    EXPECT_STREQ(corto, "3. Cu");
}

TEST_F(Dgselgr, RespuestasDelDialogo)
{
    // Both makers capture their number by value, because the step runs later, inside the dialog,
    // when the maker's argument is gone.
    auto termina = [](int16_t r) { return [r](qdlog) { dlg_TerminaDlog(r); }; };
    auto elige = [](int16_t e) { return [e](qdlog d) { dgselgr_elige_entrada(d, e); }; };
    // Ending with 1 accepts and with 0 cancels. A refused acceptance leaves the dialog open, so
    // those rows need a second step that cancels. With the foundation not offered the entries are
    // 0 to 2, so choosing entry 3 picks nothing and the acceptance after it is refused too.
    struct caso_t {
        const char *que;
        uint16_t inicial;
        BOOL cimentacion;
        std::vector<std::function<void(qdlog)>> pasos;
        BOOL aceptado;
        uint16_t grupo;
    } casos[] = {
        {"sin grupo inicial, cancelado", USHRT_MAX, CIERTO, {termina(0)}, FALSO, USHRT_MAX},
        {"sin grupo inicial, aceptado sin elegir: se rechaza", USHRT_MAX, CIERTO, {termina(1), termina(0)}, FALSO,
         USHRT_MAX},
        {"inicial 2 aceptado sin elegir", 2, FALSO, {termina(1)}, CIERTO, 2},
        {"elegido el de arriba", 1, FALSO, {elige(0), termina(1)}, CIERTO, 3},
        {"elegida la cimentacion", 2, CIERTO, {elige(3), termina(1)}, CIERTO, 0},
        {"la cimentacion no ofrecida no se elige", USHRT_MAX, FALSO, {elige(3), termina(1), termina(0)}, FALSO,
         USHRT_MAX},
        {"elegido y cancelado", 2, CIERTO, {elige(0), termina(0)}, FALSO, 2},
    };
    for (const caso_t &c : casos) {
        s_pasos = c.pasos;
        s_eventos = 0;
        // g goes in as the initial group and must come back unchanged on a cancel: the last row
        // picks entry 0, group 3, and still ends with 2.
        uint16_t g = c.inicial;
        EXPECT_EQ(dgselgr_selecciona_grupo(&o, &g, "Grupo de trabajo", c.cimentacion), c.aceptado) << c.que;
        EXPECT_EQ(g, c.grupo) << c.que;
        // In the refused rows this is the proof of the refusal: had the first ending closed the
        // dialog, the cancelling step would still be queued.
        EXPECT_TRUE(s_pasos.empty()) << c.que;
    }
}

// The group's text names the initial group as the dialog opens (empty with
// none) and the chosen one after a choice.
TEST_F(Dgselgr, ElTextoNombraElGrupoInicialAlAbrir)
{
    // Static, so that the step can reach it without a capture.
    static std::vector<std::string> vistos;
    auto lee = [](qdlog d) {
        char t[64] = "";
        // The text is read from the control's window, that is, what the user would see.
        plat_ventana_texto(dlg_GetItem(d, 4)->hWControl, t, sizeof t);
        vistos.push_back(t);
    };
    char dos[64], tres[64];
    dgselgr_texto_grupo(&o, 2, dos, sizeof dos);
    dgselgr_texto_grupo(&o, 3, tres, sizeof tres);
    ASSERT_STRNE(dos, "");
    // Both values are cast because a braced list in a range-for needs elements of one type.
    for (uint16_t inicial : {(uint16_t)2, (uint16_t)USHRT_MAX}) {
        vistos.clear();
        // Two readings are taken, before and after entry 0 is chosen. Starting at group 2 they
        // give the text of group 2 and then that of group 3.
        s_pasos = {lee, [](qdlog d) { dgselgr_elige_entrada(d, 0); }, lee, [](qdlog) { dlg_TerminaDlog(0); }};
        s_eventos = 0;
        uint16_t g = inicial;
        dgselgr_selecciona_grupo(&o, &g, NULL, FALSO);
        EXPECT_EQ(vistos, (std::vector<std::string>{inicial == 2 ? dos : "", tres})) << inicial;
    }
}

// The user's way: a click on the group's text opens the list at the
// initial group, Home and Enter pick the top entry; with no initial group
// the list opens at no entry, and Enter on the first one picks it.
TEST_F(Dgselgr, ElegidoEnLaListaQueAbreElTexto)
{
    // The messages are posted, not sent, so they wait until the step has returned. The dialog's
    // loop then handles them in order: the click that opens the list, the keys, and the
    // acceptance.
    auto teclas = [](std::vector<uint32_t> vk) {
        return [vk](qdlog d) {
            plat_hwnd_t texto = dlg_GetItem(d, 4)->hWControl, lista = dlg_GetItem(d, 5)->hWControl;
            ASSERT_NE(texto, nullptr);
            plat_mensaje_publica(texto, PLAT_WM_LBUTTONDOWN, 1, PLAT_HAZ_PARAM(2, 2));
            plat_mensaje_publica(texto, PLAT_WM_LBUTTONUP, 0, PLAT_HAZ_PARAM(2, 2));
            for (uint32_t k : vk) plat_mensaje_publica(lista, PLAT_WM_KEYDOWN, k, 0);
            plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);   // accepted once the list is closed
        };
    };
    // Home leads to the top entry, group 3, and End to the bottom one, group 1. With no initial
    // group one Down is needed to reach the first entry. Escape drops the move made by Home, but
    // the acceptance posted after it still holds, so that row returns CIERTO with group 2.
    struct caso_t {
        const char *que;
        uint16_t inicial;
        std::vector<uint32_t> teclas;
        uint16_t grupo;
    } casos[] = {
        {"desde el 1, el de arriba", 1, {PLAT_VK_HOME, PLAT_VK_RETURN}, 3},
        {"desde el 3, el de abajo", 3, {PLAT_VK_END, PLAT_VK_RETURN}, 1},
        {"sin inicial, el primero", USHRT_MAX, {PLAT_VK_DOWN, PLAT_VK_RETURN}, 3},
        {"Escape deja el inicial", 2, {PLAT_VK_HOME, PLAT_VK_ESCAPE}, 2},
    };
    for (const caso_t &c : casos) {
        s_pasos = {teclas(c.teclas)};
        s_eventos = 0;
        uint16_t g = c.inicial;
        EXPECT_TRUE(dgselgr_selecciona_grupo(&o, &g, NULL, FALSO)) << c.que;
        EXPECT_EQ(g, c.grupo) << c.que;
    }
}

// ---------------------------------------------------------------- the elevation

inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }
// Turns a point of the elevation, in metres, into a pixel of the diagram. No scale is passed, so
// the result rests on the one the drawing module holds, and the tests redraw the diagram before
// they ask. Heights grow upwards while pixel rows grow downwards: a positive dy added to the
// result lies below the point.
std::pair<int, int> en(double x, double y)
{
    int16_t px, py;
    dobr_punto_a_pixel(x, y, &px, &py);
    return {px, py};
}

// Three groups of 1, 2 and 1 floors of 3 m: width 4, storeys from x = 0.75
// to 4.75; group 2 (initial) braced, its floor lines in colour 2.
TEST_F(Dgselgr, ElAlzadoMuestraCimientosLlavesYElGrupoInicial)
{
    static std::vector<std::string> fallos;
    fallos.clear();
    auto mira = [](qdlog d) {
        // Redrawn first, so that both the pixels and the scale used by en belong to this diagram.
        dlg_RedibujaItem(d, dlg_GetItem(d, 2));
        const plat_color_t fondo = pal_Color(0), siete = pal_Color(7), dos = pal_Color(2);
        // Failures are gathered with the pixel and both colours instead of stopping at the first,
        // so one run shows everything that is misplaced.
        auto es = [&](const char *que, std::pair<int, int> p, int dx, int dy, plat_color_t c, bool igual) {
            const plat_color_t v = pixel(d, p.first + dx, p.second + dy);
            if ((v == c) != igual)
                fallos.push_back(std::string(que) + " " + std::to_string(p.first + dx) + "," + std::to_string(p.second + dy) +
                                 " " + std::to_string(v) + " vs " + std::to_string(c));
        };
        // foundation marks at both feet: 21 wide, down from the point
        es("marca izquierda", en(0.75, 0), 0, 5, siete, true);
        // A mark 21 pixels wide reaches 10 to each side of its foot: the pixel at -10 is still
        // painted and the one at -12 is background.
        es("marca izquierda, borde", en(0.75, 0), -10, 5, siete, true);
        es("fuera de la marca", en(0.75, 0), -12, 5, fondo, true);
        es("marca derecha", en(4.75, 0), 0, 5, siete, true);
        // the storey's side lines and the top floor line in 7
        es("lado izquierdo", en(0.75, 1.5), 0, 0, siete, true);
        // Four floors of 3 m put the top floor line at 12 m.
        es("planta 4", en(2.75, 12), 0, 0, siete, true);
        es("entre plantas", en(2.75, 1.5), 0, 0, fondo, true);
        // group 2's floors 2 and 3 in colour 2
        es("planta 2 del grupo inicial", en(2.75, 6), 0, 0, dos, true);
        es("planta 3 del grupo inicial", en(2.75, 9), 0, 0, dos, true);
        es("planta 1 no es del grupo", en(2.75, 3), 0, 0, siete, true);
        // the brace of group 2 at x = 0, pointing left; none for group 1
        auto p = en(0, 6), q = en(0, 9);
        // The middle of the brace, halfway between the floor lines at 6 and 9 m. The tip is looked
        // for at that height, further left than the arm.
        const int m = (p.second + q.second) / 2;
        es("llave", {q.first - 5, m - 8}, 0, 0, siete, true);
        es("punta de la llave", {q.first - 9, m - 1}, 0, 0, siete, true);
        // Same column of pixels as the arm of the brace, but at 1.5 m, the middle of group 1's
        // storey.
        es("sin llave en el grupo 1", {q.first - 5, en(0, 1.5).second}, 0, 0, fondo, true);
        dlg_TerminaDlog(0);
    };
    // The empty first step lets one event go by before the elevation is looked at.
    s_pasos = {[](qdlog) {}, mira};
    uint16_t g = 2;
    EXPECT_FALSE(dgselgr_selecciona_grupo(&o, &g, NULL, CIERTO));
    EXPECT_TRUE(s_pasos.empty());
    EXPECT_EQ(fallos, std::vector<std::string>{});
}

// Pointing at the elevation: moving over it paints the group under the
// pointer in colour 4 and names it; a click selects that group and accepts.
TEST_F(Dgselgr, ElegidoApuntandoAlAlzado)
{
    // The floor line nearest the pointer decides. A height of 5.0 lies between the lines at 3 and
    // 6 and is nearer 6, so it picks floor 2 and with it group 2. At 0.4 the nearest level is the
    // foundation, and where that isn't offered group 1 is taken. In the two rows of group 2, linea
    // is the line of its other floor, which shows that the whole group is painted.
    struct caso_t {
        const char *que;
        double altura;
        BOOL cimentacion;
        uint16_t grupo;
        double linea;   // the level of one of the group's floor lines
    } casos[] = {
        {"cubierta", 11.8, FALSO, 3, 12.0},
        {"planta 3, grupo de dos", 9.2, FALSO, 2, 6.0},
        {"entre 1 y 2, mas cerca de 2", 5.0, FALSO, 2, 9.0},
        {"cimentacion ofrecida", 0.4, CIERTO, 0, 0.0},
        {"a nivel de cimentacion sin ofrecerla: el grupo 1", 0.4, FALSO, 1, 3.0},
    };
    static std::string texto;
    static plat_color_t color;
    static double altura, linea;
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        altura = c.altura;
        linea = c.linea;
        texto.clear();
        color = 0;
        auto mueve = [](qdlog d) {
            dlg_RedibujaItem(d, dlg_GetItem(d, 2));
            // x = 2.0 lies within the storeys, which run from 0.75 to 4.75. The colour is read
            // later at 3.5, away from the pointer.
            auto p = en(2.0, altura);
            plat_mensaje_publica(d->hdlg, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(p.first, p.second));
        };
        // Text and colour must be read before the button messages are posted, since the click
        // accepts and closes the dialog.
        auto pulsa = [](qdlog d) {
            char t[64] = "";
            plat_ventana_texto(dlg_GetItem(d, 4)->hWControl, t, sizeof t);
            texto = t;
            auto l = en(3.5, linea);
            color = pixel(d, l.first, l.second);
            auto p = en(2.0, altura);
            plat_mensaje_publica(d->hdlg, PLAT_WM_LBUTTONDOWN, 1, PLAT_HAZ_PARAM(p.first, p.second));
            plat_mensaje_publica(d->hdlg, PLAT_WM_LBUTTONUP, 0, PLAT_HAZ_PARAM(p.first, p.second));
        };
        // The empty step between moving and clicking gives the posted mouse move time to be
        // handled and painted.
        s_pasos = {[](qdlog) {}, mueve, [](qdlog) {}, pulsa};
        s_eventos = 0;
        // With no initial group, the group returned can come only from the click.
        uint16_t g = USHRT_MAX;
        EXPECT_TRUE(dgselgr_selecciona_grupo(&o, &g, NULL, c.cimentacion));
        EXPECT_EQ(g, c.grupo);
        char esperado[64];
        dgselgr_texto_grupo(&o, c.grupo, esperado, sizeof esperado);
        EXPECT_EQ(texto, esperado);
        EXPECT_EQ(color, pal_Color(4));
    }
}

// A column's bar drawn over the elevation in dialog 4118 (colour 4): on a
// beam from group 2, the supporting floor line at the top of group 2 and no
// mark; on the foundation, the mark at its foot, filled or outlined.
struct pilar_caso_t {
    const char *que;
    // First and last group of the column. From 2 to 3 the bar is looked for in group 3's storey,
    // above the supporting line; from 0 to 1 it stands on the foundation.
    uint16_t gpi, gpf;
    char apeo;
    BOOL contorno;
};
// Kept at namespace level because the drawing function and the event function are passed as plain
// pointers and can't carry the case with them.
pilar_caso_t s_pilar;
const obra_t *s_obra_pilar;
std::vector<std::string> s_fallos_pilar;
int s_eventos_pilar;

// The bar is drawn after the elevation, so that it lies on top, and with the same width of 4.0, so
// that the two line up.
void dibuja_con_pilar(qdlog d, qitem)
{
    dobr_dibuja_alzado(NULL, d, s_obra_pilar, 4.0, 2, CIERTO, FALSO);
    dobr_dibuja_pilar(s_obra_pilar, s_pilar.gpi, s_pilar.gpf, s_pilar.apeo, 4.0, 4, s_pilar.contorno, CIERTO);
}

// Called for each event of the dialog: the first redraws the diagram, the second goes by, and the
// third checks the pixels and closes.
int16_t mira_pilar(qdlog d, qevt)
{
    if (++s_eventos_pilar == 1) dlg_RedibujaItem(d, dlg_GetItem(d, 2));
    if (s_eventos_pilar != 3) return 1;
    const plat_color_t fondo = pal_Color(0), siete = pal_Color(7), cuatro = pal_Color(4);
    auto v = [&](double x, double y, int dx, int dy) {
        auto p = en(x, y);
        return pixel(d, p.first + dx, p.second + dy);
    };
    auto falla = [](const char *que) { s_fallos_pilar.push_back(que); };
    // The bar runs at x = 2.75, midway between the sides at 0.75 and 4.75. It is sampled at 1.5 m,
    // in floor 1, or at 10.5 m, in floor 4, according to where the column starts.
    if (v(2.75, s_pilar.gpi == 0 ? 1.5 : 10.5, 0, 0) != cuatro) falla("barra");
    if (s_pilar.apeo == 'A') {
        // Sampled at x = 1.5, clear of the bar. The line has to differ from the background and
        // from colour 7, in which ordinary floor lines are drawn; its exact colour isn't fixed
        // here.
        const plat_color_t apoyo = v(1.5, 9.0, 0, 0);
        if (apoyo == siete || apoyo == fondo) falla("linea de apoyo");
        if (v(2.75, 9.0, 0, 5) != fondo) falla("marca donde no va");
    } else if (s_pilar.contorno) {
        // An outlined mark has its edge painted and its inside, 5 pixels below the foot, left as
        // background. A filled one has that same inner pixel in colour 4.
        if (v(2.75, 0.0, -10, 5) == fondo) falla("contorno de la marca");
        if (v(2.75, 0.0, 0, 5) != fondo) falla("marca rellena");
    } else {
        if (v(2.75, 0.0, 0, 5) != cuatro) falla("marca");
    }
    dlg_TerminaDlog(0);
    return 1;
}

TEST_F(Dgselgr, LaBarraDeUnPilarSobreElAlzado)
{
    const pilar_caso_t casos[] = {
        {"apeado en el grupo 2", 2, 3, 'A', FALSO},
        {"en cimentacion, marca rellena", 0, 1, 'C', FALSO},
        {"en cimentacion, marca en contorno", 0, 1, 'C', CIERTO},
    };
    // The dialog is run here with its own event function, so the observer set in SetUp is taken
    // off.
    dgselgr_pon_observador(NULL);
    s_obra_pilar = &o;
    for (const pilar_caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        s_pilar = c;
        s_fallos_pilar.clear();
        s_eventos_pilar = 0;
        qdlog d = res_LeeDialogo(DGSELGR_RECURSOS, DGSELGR_DIALOGO, -2);
        ASSERT_NE(d, nullptr);
        // Item 2 keeps its drawing function in datos, so replacing the pointer puts the column
        // over the elevation without another dialog resource.
        dlg_GetItem(d, 2)->datos = reinterpret_cast<void *>(dibuja_con_pilar);
        dlg_SetFuncDlog(d, mira_pilar);
        dlg_EjecutaDlogFunc(d, [](qdlog, int16_t) -> int16_t { return 1; });
        dlg_LiberaDlog(d);
        EXPECT_EQ(s_fallos_pilar, std::vector<std::string>{});
        // A dialog that closed before the third event would leave the failure list empty and seem
        // to pass.
        EXPECT_GE(s_eventos_pilar, 3);
    }
}


// The elevation's marks drawn over dialog 4118's diagram (width 4): the
// storey of floor 3 (between 6 and 9 m) marked on its two sides, floor 1's
// line and group 2's top line (floor 3) in 7; an arrow both ways from
// (1, 1) to (4, 1) with its heads, drawn twice in exclusive-or it is gone.
std::vector<std::string> s_fallos_marcas;
int s_eventos_marcas;
const obra_t *s_obra_marcas;

// Counts events like mira_pilar and does its work on the third. Here the marks are also drawn from
// this function, over a diagram that is already painted.
int16_t mira_marcas(qdlog d, qevt)
{
    if (++s_eventos_marcas == 1) dlg_RedibujaItem(d, dlg_GetItem(d, 2));
    if (s_eventos_marcas != 3) return 1;
    const obra_t *o = s_obra_marcas;
    const plat_color_t fondo = pal_Color(0), cinco = pal_Color(5), siete = pal_Color(7);
    auto v = [&](double x, double y, int dx = 0, int dy = 0) {
        auto p = en(x, y);
        return pixel(d, p.first + dx, p.second + dy);
    };
    auto falla = [](std::string que) { s_fallos_marcas.push_back(que); };
    // Floor 3's storey goes from 6 to 9 m and is sampled at 7.5. The height of 4.5 lies in floor
    // 2's storey, whose sides must keep their colour.
    dobr_marca_tramo_item(NULL, o, 4.0, 3, 5);
    if (v(0.75, 7.5) != cinco) falla("lado izquierdo del tramo");
    if (v(4.75, 7.5) != cinco) falla("lado derecho del tramo");
    if (v(0.75, 4.5) == cinco) falla("el tramo de abajo no va marcado");
    {
        // outside a dialog's painting the plain marks need the dialog's window
        plat_hwnd_t antes;
        plat_dc_t *dc;
        bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
        // Colour 3 is set as a witness: dobr_marca_planta paints in 5 and must leave the current
        // colour as it found it.
        gcolor(3);
        dobr_marca_planta(o, 4.0, 1, 5);
        if (gcolor_actual() != 3) falla("el color no se repone");
        dobr_marca_grupo(o, 4.0, 2);   // its top floor is 3
        dobr_marca_grupo(o, 4.0, 0);   // nothing
        gmodo_normal();
        // The arrow line takes no colour argument, so the current one is set to the 7 the checks
        // below expect.
        gcolor(7);
        dobr_linea_flechas(1.0, 1.0, 4.0, 1.0, 4, DOBR_AMBAS_PUNTAS);
        // The window is given back before the checks that follow read their pixels.
        bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
    }
    if (v(2.75, 3.0) != cinco) falla("linea de la planta 1");
    if (v(2.75, 9.0) != siete) falla("linea de cubierta del grupo 2");
    if (v(2.0, 1.0) != siete) falla("linea con flechas");
    // The heads open inwards: from the start point the arms lie 2 pixels to the right, from the
    // end point 2 to the left, each above and below the line. The last check looks outside the
    // start point, where nothing may be drawn.
    if (v(1.0, 1.0, 2, -2) != siete) falla("punta del inicio, arriba");
    if (v(1.0, 1.0, 2, 2) != siete) falla("punta del inicio, abajo");
    if (v(4.0, 1.0, -2, -2) != siete) falla("punta del final, arriba");
    if (v(4.0, 1.0, -2, 2) != siete) falla("punta del final, abajo");
    if (v(1.0, 1.0, -2, -2) != fondo) falla("punta hacia fuera");
    {
        plat_hwnd_t antes;
        plat_dc_t *dc;
        bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
        // The three readings a, b and c are of one point on the arrow, before it, after one
        // drawing and after two. pb and pc do the same for an arm of its head. They go through the
        // active device context because the window hasn't been restored yet.
        const plat_color_t a = plat_dc_lee_pixel(bucle_GetHDC(), en(2.0, 2.0).first, en(2.0, 2.0).second);
        dobr_flecha_doble_xor(1.0, 2.0, 4.0, 2.0);
        const plat_color_t b = plat_dc_lee_pixel(bucle_GetHDC(), en(2.0, 2.0).first, en(2.0, 2.0).second);
        const plat_color_t pb = plat_dc_lee_pixel(bucle_GetHDC(), en(1.0, 2.0).first + 2, en(1.0, 2.0).second - 2);
        // Exclusive-or with the same arrow again brings the former pixels back, so the arguments
        // must match those of the first call exactly.
        dobr_flecha_doble_xor(1.0, 2.0, 4.0, 2.0);
        const plat_color_t c = plat_dc_lee_pixel(bucle_GetHDC(), en(2.0, 2.0).first, en(2.0, 2.0).second);
        const plat_color_t pc = plat_dc_lee_pixel(bucle_GetHDC(), en(1.0, 2.0).first + 2, en(1.0, 2.0).second - 2);
        bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
        if (a != fondo || b == fondo) falla("la flecha en o exclusivo no se ve");
        if (pb == fondo) falla("la punta de 3 de la flecha doble");
        if (c != fondo || pc != fondo) falla("dos veces la flecha se borra");
    }
    dlg_TerminaDlog(0);
    return 1;
}

TEST_F(Dgselgr, LasMarcasDeTramoPlantaGrupoYLasFlechas)
{
    dgselgr_pon_observador(NULL);
    s_obra_marcas = &o;
    s_fallos_marcas.clear();
    s_eventos_marcas = 0;
    qdlog d = res_LeeDialogo(DGSELGR_RECURSOS, DGSELGR_DIALOGO, -2);
    ASSERT_NE(d, nullptr);
    // The unary plus turns the lambda into a plain function pointer, which the cast needs; this
    // works because it captures nothing.
    dlg_GetItem(d, 2)->datos = reinterpret_cast<void *>(+[](qdlog dl, qitem) {
        dobr_dibuja_alzado(NULL, dl, s_obra_marcas, 4.0, 2, CIERTO, FALSO);
    });
    dlg_SetFuncDlog(d, mira_marcas);
    dlg_EjecutaDlogFunc(d, [](qdlog, int16_t) -> int16_t { return 1; });
    dlg_LiberaDlog(d);
    EXPECT_EQ(s_fallos_marcas, std::vector<std::string>{});
    EXPECT_GE(s_eventos_marcas, 3);
}

// ---------------------------------------------------------------- the group pop-ups

// The pop-up (item 5) and the text (item 4) of dialog 4118 stand for a
// start-group choice; the job's groups are 1 (one floor), 2 (two floors)
// and 3 (one floor, "Cubierta").
std::vector<std::string> entradas(qdlog d, int16_t id)
{
    // Texts are taken from the menu attached to the item, and a pop-up without a menu gives an
    // empty list.
    std::vector<std::string> r;
    qmenu m = static_cast<qmenu>(dlg_GetDatosItem(dlg_GetItem(d, id)));
    for (int16_t k = 0; m != NULL && k < m->nitems; k++) {
        std::string t = mnu_GetTextoOpcion(m, k);
        r.push_back(t);
    }
    return r;
}

// Entries have a fixed width of 25: "Cubierta", 8 characters, is followed by 17 blanks.
std::string a25(std::string t)
{
    t.resize(25, ' ');
    return t;
}

// The dialog is loaded but never run. The fills and selections act on its items directly, and each
// fill replaces the entries of the one before.
TEST_F(Dgselgr, LosPopupsDeGruposYPlantas)
{
    qdlog d = res_LeeDialogo(DGSELGR_RECURSOS, DGSELGR_DIALOGO, -2);
    ASSERT_NE(d, nullptr);
    char *cim = obra_nombre_cimentacion(&o);
    char *g1 = obra_nombre_grupo(&o, 1);
    char *g2 = obra_nombre_grupo(&o, 2);
    const std::string c = a25(cim), n1 = a25(g1), n2 = a25(g2), n3 = a25("Cubierta");
    cad_libera(cim);
    cad_libera(g1);
    cad_libera(g2);

    // start group with the foundation: the foundation first, single-floor groups
    comundlg_llena_popup_grupos(d, 5, &o, 1, 3, FALSO, CIERTO);
    // Without sin_filtro the groups of several floors are left out, so group 2, with two floors,
    // is missing.
    EXPECT_EQ(entradas(d, 5), (std::vector<std::string>{c, n1, n3}));
    EXPECT_EQ(pop_GetSeleccion(d, 5), 0);
    comundlg_selecciona_grupo(d, 4, 5, &o, 1, 3, FALSO, CIERTO);
    // Group 3 is the third entry here, index 2, after the foundation and group 1. The option
    // converted back just below must give the same group.
    EXPECT_EQ(pop_GetSeleccion(d, 5), 2);
    EXPECT_EQ(comundlg_grupo_de_opcion(&o, 0, 2, FALSO, CIERTO), 3);
    comundlg_selecciona_grupo(d, 4, 5, &o, 1, 0, FALSO, CIERTO);
    EXPECT_EQ(pop_GetSeleccion(d, 5), 0);
    // With more than one entry the pop-up is shown and the text hidden; a single entry swaps them,
    // as checked further down.
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 5)));
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 4)));

    // every group, no foundation: group 2 is the second entry
    comundlg_llena_popup_grupos(d, 5, &o, 1, 3, CIERTO, FALSO);
    EXPECT_EQ(entradas(d, 5), (std::vector<std::string>{n1, n2, n3}));
    comundlg_selecciona_grupo(d, 4, 5, &o, 1, 2, CIERTO, FALSO);
    EXPECT_EQ(pop_GetSeleccion(d, 5), 1);

    // an end group above group 2: one entry, shown as the text in its place
    comundlg_llena_popup_grupos(d, 5, &o, 3, 3, FALSO, FALSO);
    EXPECT_EQ(entradas(d, 5), (std::vector<std::string>{n3}));
    comundlg_selecciona_grupo(d, 4, 5, &o, 3, 3, FALSO, FALSO);
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 5)));
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 4)));
    // The text shows the bare name, without the blanks that pad the pop-up's entry.
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 4)), "Cubierta");

    // floors 1..4 top first, floor 2 active; from the foundation up to 1
    comundlg_llena_popup_plantas(d, 5, &o, 1, 4, 2);
    const std::vector<std::string> pl = entradas(d, 5);
    ASSERT_EQ(pl.size(), 4u);
    char *p4 = obra_nombre_planta(&o, 4);
    EXPECT_EQ(pl[0], a25(p4));
    cad_libera(p4);
    // The entries are floors 4, 3, 2 and 1, so active floor 2 is index 2. In the next fill, floor
    // 1 and then the foundation, active floor 0 is index 1.
    EXPECT_EQ(pop_GetSeleccion(d, 5), 2);
    comundlg_llena_popup_plantas(d, 5, &o, 0, 1, 0);
    EXPECT_EQ(entradas(d, 5).back(), c);
    EXPECT_EQ(pop_GetSeleccion(d, 5), 1);

    // a long name is cut to 25
    obra_pon_nombre_grupo_o_planta(&o, 3, "Un nombre de grupo mucho mas largo que veinticinco");
    comundlg_llena_popup_grupos(d, 5, &o, 3, 3, FALSO, FALSO);
    // Exactly 25 characters, the last of them the blank after "mucho".
    EXPECT_EQ(entradas(d, 5), (std::vector<std::string>{"Un nombre de grupo mucho "}));
    dlg_LiberaDlog(d);
}

// ---------------------------------------------------------------- the visible groups

std::vector<std::function<void(qdlog)>> s_pasos_vis;
std::vector<std::string> s_lineas_vis;
// Runs one queued step per event, in order. The step is copied and taken off the queue before it
// runs, so that an event raised within it can't start it again. The limit of 20000 events closes a
// dialog whose steps fail to end it, instead of letting the test hang.
int16_t observador_vis(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);
    if (!s_pasos_vis.empty()) {
        auto paso = s_pasos_vis.front();
        s_pasos_vis.erase(s_pasos_vis.begin());
        paso(d);
    }
    return 1;
}

// The list's lines as the dialog shows them (mark, number, name).
std::vector<std::string> lineas(qdlog d)
{
    qitem l = dlg_GetItem(d, 2);
    std::vector<std::string> r;
    for (int16_t k = 0; k < li_GetNumLineas(l); k++) {
        std::string t;
        // The three cells are joined with bars, as in "|3|Cubierta" for group 3 without its mark.
        for (int16_t c = 0; c < 3; c++) t += std::string(li_TextoCelda(l, k, c)) + (c < 2 ? "|" : "");
        r.push_back(t);
    }
    return r;
}

// Types into the window and then has the dialog accept the text, which is where a wrong group
// number gets corrected.
void pon_campo(qdlog d, int16_t id, const char *t)
{
    qitem it = dlg_GetItem(d, id);
    plat_ventana_pon_texto(it->hWControl, t);
    dlg_AceptaTextoEdicion(d, it, NULL);
}

// Reads the item's own text, so it shows what the dialog kept rather than what was typed.
std::string campo(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }

TEST_F(Dgselgr, ElDialogoDeGruposVisibles)
{
    dgselgr_pon_observador(NULL);
    dgvisgr_pon_observador(observador_vis);
    char *cim = obra_nombre_cimentacion(&o);
    char *g1 = obra_nombre_grupo(&o, 1);
    char *g2 = obra_nombre_grupo(&o, 2);
    const std::string c = cim, n1 = g1, n2 = g2;
    cad_libera(cim);
    cad_libera(g1);
    cad_libera(g2);
    static std::vector<std::string> vistas;
    static std::string desde, hasta;
    auto mira = [](qdlog d) { vistas = lineas(d); };
    auto doble = [](int16_t lin) {
        return [lin](qdlog d) {
            qitem l = dlg_GetItem(d, 2);
            li_SetCeldaActual(l, lin, 0);
            plat_mensaje_envia(li_Lista(l)->edtext, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
        };
    };
    auto boton = [](int16_t id) { return [id](qdlog d) { dlg_PulsaBoton(d, id, NULL); }; };
    auto termina = [](int16_t r) { return [r](qdlog) { dlg_TerminaDlog(r); }; };
    const std::string si = "\xFB";
    // Index k of the flags is group k, with 0 for the foundation. The 7 at index 0 is a value the
    // dialog wouldn't set, and its survival shows that the foundation's flag isn't touched when it
    // isn't offered. Button 5 marks all the groups, 6 none, and 7 those between fields 8 and 9, so
    // 3 and 2 mark groups 2 and 3.
    struct caso_t {
        const char *que;
        BOOL cimentacion;
        std::vector<int16_t> antes;   // indices 0..3
        std::vector<std::function<void(qdlog)>> pasos;
        BOOL aceptado;
        std::vector<int16_t> despues;
    } casos[] = {
        {"Intro en la cubierta y en la cimentacion", CIERTO, {0, 1, 0, 0},
         {[](qdlog) {}, doble(0), doble(3), [](qdlog) {}, termina(1)}, CIERTO, {1, 1, 0, 1}},
        {"cancelado no cambia nada", CIERTO, {0, 1, 0, 0}, {[](qdlog) {}, doble(0), termina(0)}, FALSO, {0, 1, 0, 0}},
        {"todos, sin cimentacion: el indice 0 queda", FALSO, {7, 0, 0, 0}, {boton(5), termina(1)}, CIERTO, {7, 1, 1, 1}},
        {"ninguno", CIERTO, {1, 1, 1, 1}, {boton(6), termina(1)}, CIERTO, {0, 0, 0, 0}},
        {"intervalo 3 a 2 en cualquier orden", FALSO, {0, 0, 0, 0},
         {[](qdlog d) { pon_campo(d, 8, "3"); }, [](qdlog d) { pon_campo(d, 9, "2"); }, boton(7), termina(1)}, CIERTO,
         {0, 0, 1, 1}},
        {"un extremo fuera de los grupos se repone", FALSO, {0, 0, 0, 0},
         {[](qdlog d) { pon_campo(d, 8, "9"); }, [](qdlog d) { pon_campo(d, 9, "x"); },
          [](qdlog d) {
              desde = campo(d, 8);
              hasta = campo(d, 9);
          },
          boton(7), termina(1)},
         CIERTO, {0, 1, 1, 1}},
    };
    for (const caso_t &k : casos) {
        SCOPED_TRACE(k.que);
        std::vector<int16_t> f = k.antes;
        vistas.clear();
        desde.clear();
        hasta.clear();
        // mira goes ahead of the row's own steps, so vistas holds the list as it was on opening,
        // which is compared with the flags in antes.
        s_pasos_vis = {mira};
        for (auto &p : k.pasos) s_pasos_vis.push_back(p);
        s_eventos = 0;
        EXPECT_EQ(dgvisgr_grupos_visibles(&o, f.data(), k.cimentacion), k.aceptado);
        EXPECT_EQ(f, k.despues);
        EXPECT_TRUE(s_pasos_vis.empty());
        // a cell of a blank shows no text
        const std::string m1 = k.antes[1] ? si : "", m2 = k.antes[2] ? si : "", m3 = k.antes[3] ? si : "";
        std::vector<std::string> esperadas = {m3 + "|3|Cubierta", m2 + "|2|" + n2, m1 + "|1|" + n1};
        if (k.cimentacion) esperadas.push_back((k.antes[0] ? si : "") + "|0|" + c);
        EXPECT_EQ(vistas, esperadas);
        // Fields 8 and 9 are noted in this row alone. The 9 and the x are replaced by the first
        // and last group, 1 and 3, and so button 7 marks all three.
        if (std::string(k.que).rfind("un extremo", 0) == 0) {
            EXPECT_EQ(desde, " 1");
            EXPECT_EQ(hasta, " 3");
        }
    }
    // TearDown takes off only the group choice's observer, so this one has to be removed here.
    dgvisgr_pon_observador(NULL);
}

}  // namespace
