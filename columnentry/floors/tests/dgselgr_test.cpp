// Tests of the group choice dialog: the pop-up's entries, and the answers
// of the dialog accepted, cancelled and refused.
#include "dgselgr.h"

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
#include "plat_dibujo.h"
#include "fuentes.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "zonas.h"

namespace {

// What the test does at the dialog's events: a list of steps, one an event.
std::vector<std::function<void(qdlog)>> s_pasos;
int s_eventos = 0;
int16_t observador(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);   // a dialog nobody answers
    if (!s_pasos.empty()) {
        auto paso = s_pasos.front();
        s_pasos.erase(s_pasos.begin());
        paso(d);
    }
    return 1;
}

class Dgselgr : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        for (uint16_t n : {1, 2, 1}) {   // three groups, the second of two floors
            prueba_grupo_de_plantas(&o, n);
        }
        obra_pon_nombre_grupo_o_planta(&o, 3, "Cubierta");
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        res_InicRecursos(DGSELGR_RECURSOS, 1);
        s_pasos.clear();
        s_eventos = 0;
        dgselgr_pon_observador(observador);
    }
    void TearDown() override
    {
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

TEST_F(Dgselgr, LasEntradasVanDeArribaAbajoYLaCimentacionAlFinal)
{
    EXPECT_EQ(dgselgr_num_entradas(&o, CIERTO), 4);
    EXPECT_EQ(dgselgr_num_entradas(&o, FALSO), 3);
    const uint16_t grupos[] = {3, 2, 1, 0};
    for (int16_t e = 0; e < 4; e++) {
        EXPECT_EQ(dgselgr_grupo_de_entrada(&o, e), grupos[e]) << e;
        EXPECT_EQ(dgselgr_entrada_de_grupo(&o, grupos[e], CIERTO), e) << e;
    }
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
    char corto[6];
    dgselgr_texto_grupo(&o, 3, corto, sizeof corto);   // cut, never past the buffer
    EXPECT_STREQ(corto, "3. Cu");
}

TEST_F(Dgselgr, RespuestasDelDialogo)
{
    auto termina = [](int16_t r) { return [r](qdlog) { dlg_TerminaDlog(r); }; };
    auto elige = [](int16_t e) { return [e](qdlog d) { dgselgr_elige_entrada(d, e); }; };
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
        uint16_t g = c.inicial;
        EXPECT_EQ(dgselgr_selecciona_grupo(&o, &g, "Grupo de trabajo", c.cimentacion), c.aceptado) << c.que;
        EXPECT_EQ(g, c.grupo) << c.que;
        EXPECT_TRUE(s_pasos.empty()) << c.que;
    }
}

// The group's text names the initial group as the dialog opens (empty with
// none) and the chosen one after a choice.
TEST_F(Dgselgr, ElTextoNombraElGrupoInicialAlAbrir)
{
    static std::vector<std::string> vistos;
    auto lee = [](qdlog d) {
        char t[64] = "";
        plat_ventana_texto(dlg_GetItem(d, 4)->hWControl, t, sizeof t);
        vistos.push_back(t);
    };
    char dos[64], tres[64];
    dgselgr_texto_grupo(&o, 2, dos, sizeof dos);
    dgselgr_texto_grupo(&o, 3, tres, sizeof tres);
    ASSERT_STRNE(dos, "");
    for (uint16_t inicial : {(uint16_t)2, (uint16_t)USHRT_MAX}) {
        vistos.clear();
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

// Reads a pixel of the running dialog's window outside its painting.
plat_color_t pixel(qdlog d, int x, int y)
{
    plat_hwnd_t antes;
    plat_dc_t *dc;
    bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
    const plat_color_t c = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
    return c;
}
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
        dlg_RedibujaItem(d, dlg_GetItem(d, 2));
        const plat_color_t fondo = pal_Color(0), siete = pal_Color(7), dos = pal_Color(2);
        auto es = [&](const char *que, std::pair<int, int> p, int dx, int dy, plat_color_t c, bool igual) {
            const plat_color_t v = pixel(d, p.first + dx, p.second + dy);
            if ((v == c) != igual)
                fallos.push_back(std::string(que) + " " + std::to_string(p.first + dx) + "," + std::to_string(p.second + dy) +
                                 " " + std::to_string(v) + " vs " + std::to_string(c));
        };
        // foundation marks at both feet: 21 wide, down from the point
        es("marca izquierda", en(0.75, 0), 0, 5, siete, true);
        es("marca izquierda, borde", en(0.75, 0), -10, 5, siete, true);
        es("fuera de la marca", en(0.75, 0), -12, 5, fondo, true);
        es("marca derecha", en(4.75, 0), 0, 5, siete, true);
        // the storey's side lines and the top floor line in 7
        es("lado izquierdo", en(0.75, 1.5), 0, 0, siete, true);
        es("planta 4", en(2.75, 12), 0, 0, siete, true);
        es("entre plantas", en(2.75, 1.5), 0, 0, fondo, true);
        // group 2's floors 2 and 3 in colour 2
        es("planta 2 del grupo inicial", en(2.75, 6), 0, 0, dos, true);
        es("planta 3 del grupo inicial", en(2.75, 9), 0, 0, dos, true);
        es("planta 1 no es del grupo", en(2.75, 3), 0, 0, siete, true);
        // the brace of group 2 at x = 0, pointing left; none for group 1
        auto p = en(0, 6), q = en(0, 9);
        const int m = (p.second + q.second) / 2;
        es("llave", {q.first - 5, m - 8}, 0, 0, siete, true);
        es("punta de la llave", {q.first - 9, m - 1}, 0, 0, siete, true);
        es("sin llave en el grupo 1", {q.first - 5, en(0, 1.5).second}, 0, 0, fondo, true);
        dlg_TerminaDlog(0);
    };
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
            auto p = en(2.0, altura);
            plat_mensaje_publica(d->hdlg, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(p.first, p.second));
        };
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
        s_pasos = {[](qdlog) {}, mueve, [](qdlog) {}, pulsa};
        s_eventos = 0;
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
    uint16_t gpi, gpf;
    char apeo;
    BOOL contorno;
};
pilar_caso_t s_pilar;
const obra_t *s_obra_pilar;
std::vector<std::string> s_fallos_pilar;
int s_eventos_pilar;

void dibuja_con_pilar(qdlog d, qitem)
{
    dobr_dibuja_alzado(NULL, d, s_obra_pilar, 4.0, 2, CIERTO, FALSO);
    dobr_dibuja_pilar(s_obra_pilar, s_pilar.gpi, s_pilar.gpf, s_pilar.apeo, 4.0, 4, s_pilar.contorno, CIERTO);
}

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
    if (v(2.75, s_pilar.gpi == 0 ? 1.5 : 10.5, 0, 0) != cuatro) falla("barra");
    if (s_pilar.apeo == 'A') {
        const plat_color_t apoyo = v(1.5, 9.0, 0, 0);
        if (apoyo == siete || apoyo == fondo) falla("linea de apoyo");
        if (v(2.75, 9.0, 0, 5) != fondo) falla("marca donde no va");
    } else if (s_pilar.contorno) {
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
    dgselgr_pon_observador(NULL);
    s_obra_pilar = &o;
    for (const pilar_caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        s_pilar = c;
        s_fallos_pilar.clear();
        s_eventos_pilar = 0;
        qdlog d = res_LeeDialogo(DGSELGR_RECURSOS, DGSELGR_DIALOGO, -2);
        ASSERT_NE(d, nullptr);
        dlg_GetItem(d, 2)->datos = reinterpret_cast<void *>(dibuja_con_pilar);
        dlg_SetFuncDlog(d, mira_pilar);
        dlg_EjecutaDlogFunc(d, [](qdlog, int16_t) -> int16_t { return 1; });
        dlg_LiberaDlog(d);
        EXPECT_EQ(s_fallos_pilar, std::vector<std::string>{});
        EXPECT_GE(s_eventos_pilar, 3);
    }
}

}  // namespace
