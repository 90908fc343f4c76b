// Tests of the per-floor coefficients dialog: the values each kind takes,
// the rows and headers it shows, what acceptance and cancel write, the band
// widths' inheritance and closing check, and the scroll over many floors.
#include "dgcfemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "control.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "dlgextns.h"
#include "obra.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"
#include "prueba_pilares_obra.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

// One table for the five kinds: text typed, whether it is taken and the
// value stored.
TEST(Dgcfemp, ValoresQueTomaCadaClase)
{
    struct {
        int tipo;
        const char *texto;
        bool tomado;
        double valor;
    } casos[] = {
        {COEF_EMPOTRAMIENTO, "0.456", true, 0.46}, {COEF_EMPOTRAMIENTO, "1.2", false, 0},
        {COEF_EMPOTRAMIENTO, "0", true, 0.0},      {COEF_EMPOTRAMIENTO, "1", true, 1.0},
        {COEF_EMPOTRAMIENTO, "-0.1", false, 0},    {COEF_PANDEO_HORMIGON, "0", false, 0},
        {COEF_PANDEO_METAL, "0.004", false, 0},    {COEF_PANDEO_PILAR, "0", false, 0},
        {COEF_PANDEO_PILAR, "2.5", true, 2.5},     {COEF_PANDEO_HORMIGON, "99", true, 99.0},
        {COEF_PANDEO_METAL, "99.5", false, 0},     {COEF_ANCHO_BANDA, "99.99", true, 99.99},
        {COEF_ANCHO_BANDA, "0", true, 0.0},        {COEF_ANCHO_BANDA, "100", false, 0},
        {COEF_ANCHO_BANDA, "", false, 0},          {COEF_PANDEO_PILAR, "1.5x", false, 0},
        {COEF_PANDEO_PILAR, "nan", false, 0},      {COEF_ANCHO_BANDA, "12.5 ", true, 12.5},
    };
    for (const auto &c : casos) {
        double v = -7;
        EXPECT_EQ(dgcfemp_lee_valor(c.tipo, c.texto, &v) != FALSO, c.tomado) << c.tipo << " '" << c.texto << "'";
        if (c.tomado) EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        else EXPECT_EQ(v, -7);
    }
}

// What the test does at the dialog's events: one step an event, in turn
// (a step may end the dialog); a dialog nobody ends is cancelled.
std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
std::function<void(qdlog)> termina(int16_t r)
{
    return [r](qdlog) { dlg_TerminaDlog(r); };
}

// The x and y value items of display slot e, and its floor number.
int16_t x_de(int e) { return (int16_t)(4 * e + 8); }
int16_t y_de(int e) { return (int16_t)(4 * e + 10); }
int16_t planta_de(int e) { return (int16_t)(4 * e + 7); }

class DgcfempDialogo : public PruebaObra {
protected:
    pantalla_planta_t pantalla_{};
    void SetUp() override
    {
        PruebaObra::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        obra_crea(&o, CIERTO, FALSO);
        guion_reinicia();
        dgcfemp_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        dgcfemp_pon_observador(NULL);
        pantalla_dialogos_cierra(&pantalla_);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    obra_t o{};
};

// Kind 0 on a column of the floors 2 to 4: its three floors shown, the top
// one first, under the fixity headers; 0.456 typed into the top floor's x
// stored as 0.46, 1.2 into its y not taken.  Accepted, the column has
// them; cancelled, nothing changed.
TEST_F(DgcfempDialogo, EmpotramientoDeUnPilarAceptadoOCancelado)
{
    for (int i = 0; i < 4; i++) prueba_grupo_de_plantas(&o, 1);
    const uint16_t ip = prueba_pilar_en_grupos(&o, "P7", 1, 4, 1.0, 1.0);
    pilar_t *p = &o.pilar[ip];
    for (int16_t fin : {0, 1}) {
        SCOPED_TRACE(fin);
        std::vector<std::string> vistos;
        s_pasos = {[&](qdlog d) {
                       EXPECT_EQ(texto(d, 4), "P7");
                       EXPECT_TRUE(oculto(d, 5));   // no scroll bar under 30 floors
                       for (int e = 0; e < 3; e++) vistos.push_back(texto(d, planta_de(e)));
                       EXPECT_TRUE(oculto(d, planta_de(3)));
                       EXPECT_FALSE(oculto(d, 127));
                       EXPECT_FALSE(oculto(d, 128));
                       EXPECT_TRUE(oculto(d, 129));   // second headers only from 16 rows
                       EXPECT_TRUE(oculto(d, 139));
                       EXPECT_EQ(teclea(d, x_de(0), "0.456"), "0.46");
                       EXPECT_EQ(teclea(d, y_de(0), "1.2"), "1.00");
                   },
                   termina(fin)};
        EXPECT_EQ(dgcfemp_dialogo_coeficientes(&o, p, NULL, 0, COEF_EMPOTRAMIENTO, CIERTO, CIERTO) > 0, fin == 1);
        EXPECT_EQ(vistos, (std::vector<std::string>{"4", "3", "2"}));
        EXPECT_DOUBLE_EQ(p->planta[2].coef[0], fin == 1 ? 0.46 : 1.0);
        EXPECT_DOUBLE_EQ(p->planta[2].coef[1], 1.0);
        EXPECT_DOUBLE_EQ(p->planta[0].coef[0], 1.0);
        EXPECT_DOUBLE_EQ(p->planta[2].coef[2], 1.0);   // the buckling pair untouched
    }
}

// Kind 4 shows the effective buckling of the focused floor where the job's
// coefficient is not 1 (x here, not y); a 0 typed is not taken.
TEST_F(DgcfempDialogo, PandeoDeUnPilarConElDeLaObra)
{
    for (int i = 0; i < 2; i++) prueba_grupo_de_plantas(&o, 1);
    o.planta[1].coefPilaresHorm[0] = 2.0;
    o.planta[1].coefPilaresHorm[1] = 1.0;
    const uint16_t ip = prueba_pilar_en_grupos(&o, "P1", 0, 2, 1.0, 1.0);
    pilar_t *p = &o.pilar[ip];
    std::string info;
    bool y_oculta = false;
    s_pasos = {[&](qdlog d) {
                   EXPECT_EQ(teclea(d, x_de(0), "0"), "1.00");
                   EXPECT_EQ(teclea(d, x_de(0), "1.5"), "1.50");
                   dlg_SetFoco(d, dlg_GetItem(d, x_de(0)), 0);
               },
               [&](qdlog) {}, [&](qdlog d) {
                   info = texto(d, 146);
                   y_oculta = oculto(d, 147);
                   dlg_TerminaDlog(1);
               }};
    EXPECT_GT(dgcfemp_dialogo_coeficientes(&o, p, NULL, 0, COEF_PANDEO_PILAR, CIERTO, CIERTO), 0);
    EXPECT_DOUBLE_EQ(p->planta[1].coef[2], 1.5);
    EXPECT_NE(info.find("X = 1.50 x 2.00 = 3.00"), std::string::npos) << info;
    EXPECT_TRUE(y_oculta);
}

// Kind 3 over the job's floors: a width not given shows blank; Enter on it
// under a floor with 12.5 takes 12.5, and on the top floor (none above)
// beeps and stays; acceptance with a direction still blank is refused with
// #263# and the dialog stays open; a direction not shown is not checked.
TEST_F(DgcfempDialogo, AnchosDeBandaHeredanYSeComprueban)
{
    for (int i = 0; i < 3; i++) prueba_grupo_de_plantas(&o, 1);
    for (uint16_t f = 0; f < 3; f++) o.planta[f].anchoVientoX = o.planta[f].anchoVientoY = -1.0;
    o.planta[2].anchoVientoX = 12.5;
    auto intro = [](qdlog d) {
        evento_t e{};
        e.tipo = _EVT_KEYB;
        e.tecla = 13;
        e.boton = '0';
        qevt ev = dlg_EventoActual();
        *ev = e;
        return d->func(d, ev);
    };
    std::vector<std::string> blancos;
    int16_t consumido_arriba = 1;
    std::string heredado;
    bool abierto = false;
    const std::string m = mensajes([&] {
        s_pasos = {[&](qdlog d) {
                       blancos = {texto(d, x_de(1)), texto(d, y_de(0))};
                       EXPECT_FALSE(oculto(d, 135));
                       dlg_SetFoco(d, dlg_GetItem(d, y_de(0)), 0);
                   },
                   [&](qdlog d) { consumido_arriba = intro(d); },   // the top floor has none above
                   [&](qdlog d) { dlg_SetFoco(d, dlg_GetItem(d, x_de(1)), 0); },
                   [&](qdlog d) {
                       intro(d);   // floor 2 under floor 3's 12.5
                       heredado = texto(d, x_de(1));
                       dlg_TerminaDlog(1);   // y is blank everywhere: refused
                   },
                   [&](qdlog) { abierto = true; }, termina(0)};
        EXPECT_EQ(dgcfemp_dialogo_coeficientes(&o, NULL, o.planta, o.numPlantas, COEF_ANCHO_BANDA, CIERTO, CIERTO), 0);
    });
    EXPECT_EQ(blancos, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(consumido_arriba, 0);
    EXPECT_EQ(heredado, "12.50");
    EXPECT_TRUE(abierto);
    EXPECT_NE(m.find(msg_texto(DGEDPIL_RECURSOS, 263)), std::string::npos) << m;
    EXPECT_DOUBLE_EQ(o.planta[1].anchoVientoX, -1.0);   // cancelled: nothing written

    // with y not shown, x filled on every floor is accepted
    for (uint16_t f = 0; f < 3; f++) o.planta[f].anchoVientoX = 4.0 + f;
    s_pasos = {termina(1)};
    EXPECT_GT(dgcfemp_dialogo_coeficientes(&o, NULL, o.planta, o.numPlantas, COEF_ANCHO_BANDA, CIERTO, FALSO), 0);
    EXPECT_DOUBLE_EQ(o.planta[2].anchoVientoX, 6.0);
}

// 31 floors: the scroll bar shows and 30 rows at a time, the top floor
// first; moving it one down shows floors 30 to 1.
TEST_F(DgcfempDialogo, TreintaYUnaPlantasSeDesplazan)
{
    prueba_grupo_de_plantas(&o, 31);
    std::vector<std::string> antes, despues;
    s_pasos = {[&](qdlog d) {
                   EXPECT_FALSE(oculto(d, 5));
                   EXPECT_FALSE(oculto(d, 133));   // the second headers from 16 rows
                   antes = {texto(d, planta_de(0)), texto(d, planta_de(29))};
                   qitem barra = dlg_GetItem(d, 5);
                   scr_SetPosicion(d, scr_BarraScroll(barra), 1);
                   barra->func(d, barra, NULL);
                   despues = {texto(d, planta_de(0)), texto(d, planta_de(29))};
               },
               termina(0)};
    dgcfemp_dialogo_coeficientes(&o, NULL, o.planta, o.numPlantas, COEF_PANDEO_HORMIGON, CIERTO, CIERTO);
    EXPECT_EQ(antes, (std::vector<std::string>{"31", "2"}));
    EXPECT_EQ(despues, (std::vector<std::string>{"30", "1"}));
}

// A band width reached by a click inside "10.00" or by Tab is replaced by
// what is typed (6 is 6, not 10.6); a text that is no number or a width out
// of range is refused with the message that says why, and the cell keeps
// its width and the focus.
TEST_F(DgcfempDialogo, UnAnchoSeReemplazaYSuRechazoDiceElMotivo)
{
    char rango[CTL_MAX_RANGO + 1];
    ctl_TextoRango(rango, 0.0, 99.99, CTL_SIN_UNIDAD, 2, "");
    struct Caso {
        bool con_clic;        // else Tab from the top floor's x
        const char *tecleado;
        double guardado;      // floor 1's x on acceptance
        std::string mensaje;  // a part of the message shown, "" none
    };
    const Caso casos[] = {
        {true, "6", 6.0, ""},
        {false, "7.5", 7.5, ""},
        {true, "abc", 10.0, msg_texto(MSG_CATALOGO_ENTORNO, 2343)},
        {false, "120", 10.0, rango},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        obra_libera(&o);
        o = obra_t{};
        obra_crea(&o, CIERTO, FALSO);
        for (int i = 0; i < 2; i++) prueba_grupo_de_plantas(&o, 1);
        for (uint16_t f = 0; f < 2; f++) o.planta[f].anchoVientoX = o.planta[f].anchoVientoY = 10.0;
        int16_t foco = -1;
        std::string queda;
        guion_reinicia();
        auto luego = [](std::function<void(qdlog)> f) {
            s_pasos.insert(s_pasos.end(), 8, [](qdlog) {});
            s_pasos.push_back(f);
        };
        // the bottom floor is slot 1: its x, reached from the top floor's y
        s_pasos = {[&](qdlog d) { dlg_SetFoco(d, dlg_GetItem(d, c.con_clic ? y_de(1) : y_de(0)), 0); }};
        luego([&](qdlog d) {
            plat_hwnd_t h = dlg_GetItem(d, x_de(1))->hWControl;
            if (c.con_clic) {
                plat_mensaje_publica(h, PLAT_WM_LBUTTONDOWN, 1, PLAT_HAZ_PARAM(12, 4));
                plat_mensaje_publica(h, PLAT_WM_LBUTTONUP, 0, PLAT_HAZ_PARAM(12, 4));
            } else {
                plat_mensaje_publica(d->hdlg, PLAT_WM_NEXTDLGCTL, 0, 0);
            }
        });
        luego([&](qdlog d) {
            plat_hwnd_t h = dlg_GetItem(d, x_de(1))->hWControl;
            for (const char *k = c.tecleado; *k != '\0'; k++)
                plat_mensaje_publica(h, PLAT_WM_CHAR, (plat_wparam_t)(unsigned char)*k, 1);
        });
        luego([&](qdlog d) {
            qitem it = dlg_GetItem(d, x_de(1));
            dlg_AceptaTextoEdicion(d, it, NULL);
        });
        luego([&](qdlog d) {
            foco = dlg_GetIdItem(dlg_GetItemFoco(d));
            queda = texto(d, x_de(1));
            dlg_TerminaDlog(1);
        });
        const std::string m = mensajes([&] {
            EXPECT_GT(dgcfemp_dialogo_coeficientes(&o, NULL, o.planta, o.numPlantas, COEF_ANCHO_BANDA, CIERTO, CIERTO),
                      0);
        });
        EXPECT_DOUBLE_EQ(o.planta[0].anchoVientoX, c.guardado);
        if (c.mensaje.empty()) {
            EXPECT_EQ(m, "");
        } else {
            EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
            EXPECT_EQ(foco, x_de(1));
            EXPECT_EQ(queda, "10.00");
        }
    }
}

// Focusing the top row's value marks its floor in the elevation: buckling
// (kinds 1 and 4) the two side lines of the storey below it, band widths
// (kind 3) and fixity (kind 0) the floor line; the pixels that change
// between before and after the focus show which.
TEST_F(DgcfempDialogo, ElFocoMarcaSuPlantaEnElAlzado)
{
    for (int i = 0; i < 3; i++) prueba_grupo_de_plantas(&o, 1);
    const uint16_t ip = prueba_pilar_en_grupos(&o, "P1", 0, 3, 1.0, 1.0);
    struct Caso {
        int tipo;
        bool tramo;   // the storey's side lines, else a floor line
    } casos[] = {{COEF_PANDEO_HORMIGON, true}, {COEF_PANDEO_PILAR, true}, {COEF_ANCHO_BANDA, false},
                 {COEF_EMPOTRAMIENTO, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        guion_reinicia();
        std::vector<plat_color_t> antes, despues;
        rect16_t r{};
        auto foto = [&](qdlog d, std::vector<plat_color_t> *v) {
            r = dlg_GetItem(d, 2)->ritem;
            for (int y = r.top + 3; y <= r.bottom - 3; y++)
                for (int x = r.left + 3; x <= r.right - 3; x++) v->push_back(prueba_pixel_dialogo(d, x, y));
        };
        s_pasos = {[&](qdlog d) {
                       foto(d, &antes);
                       dlg_SetFoco(d, dlg_GetItem(d, x_de(0)), 0);
                   },
                   [](qdlog) {}, [&](qdlog d) {
                       foto(d, &despues);
                       dlg_TerminaDlog(0);
                   }};
        const bool de_pilar = c.tipo == COEF_PANDEO_PILAR || c.tipo == COEF_EMPOTRAMIENTO;
        dgcfemp_dialogo_coeficientes(&o, de_pilar ? &o.pilar[ip] : NULL, de_pilar ? NULL : o.planta,
                                     de_pilar ? 0 : o.numPlantas, c.tipo, CIERTO, CIERTO);
        ASSERT_EQ(antes.size(), despues.size());
        ASSERT_FALSE(antes.empty());
        const int ancho = r.right - r.left - 5;
        int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1, n = 0;
        for (size_t k = 0; k < antes.size(); k++) {
            if (antes[k] == despues[k]) continue;
            const int x = (int)(k % (size_t)ancho), y = (int)(k / (size_t)ancho);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y), n++;
        }
        ASSERT_GT(n, 0) << "nothing marked";
        EXPECT_GT(x1 - x0, ancho / 3) << "across the storeys";
        if (c.tramo) {
            EXPECT_GT(y1 - y0, 10) << "a storey high";
            EXPECT_LT(n, 2 * (y1 - y0 + 1) * 3) << "two side lines, not a fill";
        } else {
            EXPECT_LE(y1 - y0, 2) << "one floor line";
        }
    }
}

}  // namespace
