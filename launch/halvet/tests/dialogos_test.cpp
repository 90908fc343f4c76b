// The menu's three dialogs run in the test's process on a 1024 x 768
// headless screen, on the build's drive, with the input of each case queued
// as a user gives it (a click at the button's place on the screen, the key
// that presses the focused button, the pointer moved over a button): the
// result each button gives, the OK beep where the menu sounds it, the
// picture of dialog 2 that follows the focus and the pointer, checked at
// its pixels; and the gallery of the dialogs: every button's picture inside
// the dialog and the dialog inside the screen, no "#n#" left in a text, one
// PNG a dialog in the build's galeria/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dlgmenu.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "halvet.h"
#include "menucad.h"
#include "menuele.h"
#include "menuprin.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_png.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "prueba_pixel_dialogo.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "zonas.h"

namespace {

const int ANCHO = 1024, ALTO = 768;

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

// What a case does once the dialog has run a few events; called once.
std::function<void(qdlog)> s_accion;
std::function<void(qdlog)> s_despues;   // at every later event
int s_eventos = 0;

int16_t observa(qdlog d, qevt)
{
    ++s_eventos;
    if (s_eventos == 3 && s_accion) s_accion(d);
    else if (s_eventos > 3 && s_despues) s_despues(d);
    return 1;
}

// The middle of item i of d on the screen.
plat_punto_t centro(qdlog d, int16_t i)
{
    const qitem it = dlg_GetItem(d, i);
    plat_punto_t p = {(it->ritem.left + it->ritem.right) / 2, (it->ritem.top + it->ritem.bottom) / 2};
    plat_ventana_cliente_a_pantalla(d->hdlg, &p);
    return p;
}

class Dialogos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
        plat_ventana_reinicia();
        plat_caja_reinicia();
        ASSERT_EQ(plat_pantalla_configura(ANCHO, ALTO, 32), 0);
        plat_clase_t c{};
        c.nombre = "MenuPrincipal";
        c.proc = proc_principal;
        ASSERT_TRUE(plat_clase_registra(&c));
        principal_ = plat_ventana_crea(0, "MenuPrincipal", "HALVET", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, ANCHO, ALTO,
                                       nullptr, 0, nullptr);
        ASSERT_NE(principal_, nullptr);
        Internacional.idioma = 1;
        bucle_SetVentanaPrincipal(principal_);
        d_DefineTamanyo(ANCHO, ALTO);
        d_DefineZonas(1, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        fnt_CreaFuentesVentana(principal_);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        res_InicRecursos(HALVET_RECURSOS, 1);
        msg_selecciona_catalogo(HALVET_CATALOGO, 1);
        dlgm_pon_observador(observa);
    }
    void TearDown() override
    {
        dlgm_pon_observador(nullptr);
        s_accion = nullptr;
        s_despues = nullptr;
        plat_entrada_vacia();
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        bucle_ReiniciaModulo();
        plat_ventana_reinicia();
        PruebaRegistro::TearDown();
    }

    // Runs one dialog (0 main menu, 1 main programs, 2 documents, 3
    // elements) with the case's action.
    static int16_t corre(int dialogo, std::function<void(qdlog)> accion, std::function<void(qdlog)> despues = nullptr)
    {
        s_eventos = 0;
        s_accion = std::move(accion);
        s_despues = std::move(despues);
        int16_t r = dialogo == 0 ? menuprin_dialogo() : dialogo == 3 ? menuele_dialogo() : menucad_dialogo(dialogo == 2);
        s_accion = nullptr;
        s_despues = nullptr;
        plat_entrada_vacia();
        return r;
    }
    static const dlgm_menu_t *tabla(int dialogo)
    {
        return dialogo == 0 ? menuprin_menu() : dialogo == 3 ? menuele_menu() : menucad_menu(dialogo == 2);
    }

    plat_hwnd_t principal_ = nullptr;
};

// Every button clicked at its place on the screen gives its result; the
// OK beep sounds for the buttons that have it (results 0 and 1 are the
// engine's own cancel and accept, which beep by themselves).
TEST_F(Dialogos, CadaBotonDaSuResultadoYSuPitido)
{
    struct Caso {
        int dialogo, item, resultado;
        bool pitido;
    };
    const std::vector<Caso> casos = {
        {0, 0, 0, false}, {0, 2, 1, false}, {0, 3, 2, true}, {0, 4, 3, true}, {0, 5, 4, true}, {0, 6, 5, true},
        {1, 0, 0, false}, {1, 1, 1, false}, {1, 2, 2, true}, {1, 3, 3, true}, {1, 4, 4, true},
        {2, 0, 0, false}, {2, 1, 6, false}, {2, 2, 7, true}, {2, 3, 5, true}, {2, 4, 8, true},
        {3, 0, 0, false}, {3, 1, 1, false}, {3, 2, 2, false}, {3, 3, 3, false}, {3, 4, 4, false}, {3, 5, 5, false},
        {3, 6, 6, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("dialogo " + std::to_string(c.dialogo) + " item " + std::to_string(c.item));
        EXPECT_EQ(dlgm_resultado_item(tabla(c.dialogo), static_cast<int16_t>(c.item)), c.resultado);
        const int antes = plat_num_pitidos();
        const int16_t r = corre(c.dialogo, [&](qdlog d) {
            const plat_punto_t p = centro(d, static_cast<int16_t>(c.item));
            plat_entrada_clic(p.x, p.y, PLAT_BOTON_IZQUIERDO);
        });
        EXPECT_EQ(r, c.resultado);
        if (c.resultado >= 2) {
            EXPECT_EQ(plat_num_pitidos() - antes, c.pitido ? 1 : 0);
            if (c.pitido) {
                EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
            }
        }
    }
    // the picture of the main menu is no button: a click on it ends nothing
    int clics = 0;
    const int16_t r = corre(0,
                            [&](qdlog d) {
                                const plat_punto_t p = centro(d, 1);
                                plat_entrada_clic(p.x, p.y, PLAT_BOTON_IZQUIERDO);
                            },
                            [&](qdlog d) {
                                if (++clics == 20) {
                                    const plat_punto_t p = centro(d, 4);
                                    plat_entrada_clic(p.x, p.y, PLAT_BOTON_IZQUIERDO);
                                }
                            });
    EXPECT_EQ(r, 3);
}

// The key of character 0 and extended code 0x47 (Home) presses the button
// that has the focus, in all three dialogs; Enter presses it too.
TEST_F(Dialogos, LaTeclaDeCodigo47PulsaElBotonConElFoco)
{
    struct Caso {
        int dialogo, item, resultado;
        uint16_t tecla;
    };
    const std::vector<Caso> casos = {{0, 4, 3, PLAT_VK_HOME},  {1, 3, 3, PLAT_VK_HOME},  {2, 3, 5, PLAT_VK_HOME},
                                     {3, 5, 5, PLAT_VK_HOME},  {0, 6, 5, PLAT_VK_RETURN}, {3, 2, 2, PLAT_VK_RETURN}};
    for (const Caso &c : casos) {
        SCOPED_TRACE("dialogo " + std::to_string(c.dialogo) + " item " + std::to_string(c.item));
        const int16_t r = corre(c.dialogo, [&](qdlog d) {
            dlg_SetFoco(d, dlg_GetItem(d, static_cast<int16_t>(c.item)), 0);
            plat_entrada_tecla(c.tecla);
        });
        EXPECT_EQ(r, c.resultado);
    }
}

// Dialog 2's picture: image n - 1 of INGENI.MMN while button n has the
// pointer or the focus; the pointer gives the button the focus.  Image 0
// (the building) has a red column at (31, 50) of the picture, image 3 (the
// bridge) none there: checked at the item's place.
TEST_F(Dialogos, ElDibujoDeLosProgramasSigueAlPunteroYAlFoco)
{
    for (int forma : {1, 2}) {
        SCOPED_TRACE(forma == 1 ? "principales" : "documentos");
        std::vector<std::string> firmas(5);
        std::vector<bool> rojo(5, false);
        std::vector<int16_t> foco(5, -1);
        for (int16_t n = 1; n <= 4; n++) {
            int paso = 0;
            corre(
                forma,
                [&](qdlog d) {
                    const plat_punto_t p = centro(d, n);
                    plat_entrada_mueve(p.x, p.y);
                },
                [&](qdlog d) {
                    if (++paso != 10) return;
                    const qitem dib = dlg_GetItem(d, 5);
                    std::string f;
                    for (int y = dib->ritem.top + 1; y < dib->ritem.bottom - 1; y += 3)
                        for (int x = dib->ritem.left + 1; x < dib->ritem.right - 1; x += 3)
                            f += std::to_string(prueba_pixel_dialogo(d, x, y)) + ",";
                    firmas[n] = f;
                    const plat_color_t c = prueba_pixel_dialogo(d, dib->ritem.left + 1 + 31, dib->ritem.top + 1 + 50);
                    rojo[n] = PLAT_ROJO(c) > 200 && PLAT_VERDE(c) < 60 && PLAT_AZUL(c) < 60;
                    const qitem fo = dlg_GetItemFoco(d);
                    foco[n] = fo != nullptr ? fo->id : -1;
                    const plat_punto_t s = centro(d, 0);
                    plat_entrada_clic(s.x, s.y, PLAT_BOTON_IZQUIERDO);
                });
            EXPECT_EQ(foco[n], n);
        }
        EXPECT_TRUE(rojo[1]);
        EXPECT_FALSE(rojo[4]);
        std::set<std::string> distintas(firmas.begin() + 1, firmas.end());
        EXPECT_EQ(distintas.size(), 4u);
        // the focus given by the keyboard shows the same picture as the pointer
        std::string por_foco;
        int paso = 0;
        corre(
            forma, [&](qdlog d) { dlg_SetFoco(d, dlg_GetItem(d, 3), 0); },
            [&](qdlog d) {
                if (++paso != 10) return;
                const qitem dib = dlg_GetItem(d, 5);
                for (int y = dib->ritem.top + 1; y < dib->ritem.bottom - 1; y += 3)
                    for (int x = dib->ritem.left + 1; x < dib->ritem.right - 1; x += 3)
                        por_foco += std::to_string(prueba_pixel_dialogo(d, x, y)) + ",";
                const plat_punto_t s = centro(d, 0);
                plat_entrada_clic(s.x, s.y, PLAT_BOTON_IZQUIERDO);
            });
        EXPECT_EQ(por_foco, firmas[3]);
    }
}

// The gallery: each dialog and form pictured; the dialog inside the
// screen, title bar included; every button holds its picture and lies
// inside the dialog; no text holds a "#n#" token.
TEST_F(Dialogos, GaleriaDeLosDialogosDelMenu)
{
    const std::filesystem::path carpeta = std::filesystem::path(GALERIA_DIR);
    std::filesystem::create_directories(carpeta);
    const char *nombres[4] = {"menu_principal", "programas_principales", "documentos", "elementos"};
    for (int dialogo = 0; dialogo < 4; dialogo++) {
        SCOPED_TRACE(nombres[dialogo]);
        int paso = 0;
        corre(dialogo, nullptr, [&](qdlog d) {
            if (++paso != 5) return;
            plat_rect_t vr;
            plat_ventana_rect(d->hdlg, &vr);
            EXPECT_GE(vr.izq, 0);
            EXPECT_GE(vr.arr, 0);
            EXPECT_LE(vr.der, ANCHO);
            EXPECT_LE(vr.abj, ALTO);
            plat_rect_t cr;
            plat_ventana_rect_cliente(d->hdlg, &cr);
            const dlgm_menu_t *m = tabla(dialogo);
            for (int16_t k = 0; k < m->num_botones; k++) {
                const qitem it = dlg_GetItem(d, m->botones[k].item);
                EXPECT_NE(bmc_ImagenDeItem(it), nullptr) << "item " << it->id;
                EXPECT_GE(it->ritem.left, 0) << "item " << it->id;
                EXPECT_GE(it->ritem.top, 0) << "item " << it->id;
                EXPECT_LE(it->ritem.right, cr.der - cr.izq) << "item " << it->id;
                EXPECT_LE(it->ritem.bottom, cr.abj - cr.arr) << "item " << it->id;
            }
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
                if (it->tipo != _TextoEstatico || it->text == nullptr) continue;
                EXPECT_STRNE(it->text, "");
                for (const char *p = it->text; *p; p++) EXPECT_FALSE(msg_es_token(p)) << it->text;
            }
            char titulo[256] = "";
            plat_ventana_texto(d->hdlg, titulo, sizeof titulo);
            EXPECT_STRNE(titulo, "");
            EXPECT_EQ(std::string(titulo).find('#'), std::string::npos) << titulo;
            plat_imagen_t *img = plat_ventana_imagen(d->hdlg);
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(plat_png_escribe(img, "/usr/VELK/TEMPORAL/GALERIA.PNG"), 0) << plat_png_error();
            plat_imagen_libera(img);
            std::error_code ec;
            std::filesystem::copy_file(unidad.en("usr/VELK/TEMPORAL/GALERIA.PNG"), carpeta / (std::string(nombres[dialogo]) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            EXPECT_FALSE(ec) << ec.message();
            const plat_punto_t s = centro(d, 0);
            plat_entrada_clic(s.x, s.y, PLAT_BOTON_IZQUIERDO);
        });
        EXPECT_EQ(paso >= 5, true);
    }
}

}  // namespace
