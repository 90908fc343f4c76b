// prueba_textos_dialogo.h - the static texts of a running dialog as a screen
// shows them, for the accent tests: each text item's window text (ANSI, as
// the dialog engine hands it to the window), the ink the screen shows in the
// item's window, the ink the item's font draws for that text, and the text's
// width against the window's.  The caller gives the pixels of an item's
// window in its client coordinates (a headless image or an X11 screen).
// Header only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bucledlg.h"
#include "dialogos.h"
#include "plat_control.h"
#include "plat_dibujo.h"
#include "plat_ventana.h"
#include "prueba_tinta.h"
#include "recurgen.h"

struct TextoVisto {
    std::string ansi;
    Tinta vista, esperada;
    int32_t ancho_texto = 0, ancho_ventana = 0;
    const plat_fuente_t *fuente = nullptr;
};

using pixel_ventana_t = std::function<uint32_t(plat_hwnd_t, int32_t, int32_t)>;

// The same text with every ñ, Ñ and accented vowel written plain: what a
// screen that dropped the marks would show.
inline std::string sin_marcas(const std::string &ansi)
{
    static const std::string con = texto_ansi("ñÑáéíóúÁÉÍÓÚü"), sin = "nNaeiouAEIOUu";
    std::string s = ansi;
    for (char &ch : s) {
        size_t k = con.find(ch);
        if (k != std::string::npos) ch = sin[k];
    }
    return s;
}

inline std::vector<TextoVisto> textos_estaticos(qdlog d, const pixel_ventana_t &pixel)
{
    std::vector<TextoVisto> r;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->tipo != _TextoEstatico || it->hWControl == nullptr) continue;
        char t[256] = "";
        plat_ventana_texto(it->hWControl, t, sizeof t);
        if (t[0] == '\0') continue;
        TextoVisto v;
        v.ansi = t;
        v.fuente = reinterpret_cast<const plat_fuente_t *>(plat_mensaje_envia(it->hWControl, PLAT_WM_GETFONT, 0, 0));
        plat_rect_t c;
        plat_ventana_rect_cliente(it->hWControl, &c);
        v.ancho_ventana = c.der - c.izq;
        plat_dc_t *dc = plat_ventana_dc(it->hWControl);
        plat_dc_pon_fuente(dc, v.fuente);
        int32_t alto = 0;
        plat_dc_tamanyo_texto(dc, t, -1, &v.ancho_texto, &alto);
        plat_ventana_libera_dc(it->hWControl, dc);
        auto p = [&](int32_t x, int32_t y) { return pixel(it->hWControl, x, y); };
        // the bottom-right corner is background: no text reaches it
        v.vista = tinta_de(p, 0, 0, c.der, c.abj, p(c.der - 1, c.abj - 1));
        v.esperada = tinta_texto(v.fuente, v.ansi);
        r.push_back(v);
    }
    return r;
}

// The labels of a running dialog's buttons, check boxes and radio buttons:
// the label's width in the control's font (the hot-key mark taken out), the
// control's width, and what the control keeps beside the label's rectangle
// (a button's frame and default mark, 3 pixels a side; the box or circle and
// its gap of a check or radio button).
struct EtiquetaVista {
    std::string ansi;
    int32_t ancho_texto = 0, ancho_ventana = 0, margen = 0;
};

inline std::vector<EtiquetaVista> etiquetas_dialogo(qdlog d)
{
    std::vector<EtiquetaVista> r;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const bool marca = it->tipo == _CajaChequeo || it->tipo == _RadioBoton;
        const bool boton = it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton;
        if ((!marca && !boton) || it->hWControl == nullptr || !plat_ventana_visible(it->hWControl)) continue;
        char t[256] = "";
        plat_ventana_texto(it->hWControl, t, sizeof t);
        EtiquetaVista v;
        for (const char *c = t; *c != '\0'; c++)
            if (*c != '&' || c[1] == '&') v.ansi += *c == '&' ? *++c : *c;
        if (v.ansi.empty()) continue;
        plat_rect_t c;
        plat_ventana_rect_cliente(it->hWControl, &c);
        v.ancho_ventana = c.der - c.izq;
        v.margen = marca ? PLAT_BOTON_CAJA + 4 : 2 * 3;
        plat_dc_t *dc = plat_ventana_dc(it->hWControl);
        plat_dc_pon_fuente(dc, reinterpret_cast<const plat_fuente_t *>(
                                   plat_mensaje_envia(it->hWControl, PLAT_WM_GETFONT, 0, 0)));
        int32_t alto = 0;
        plat_dc_tamanyo_texto(dc, v.ansi.c_str(), -1, &v.ancho_texto, &alto);
        plat_ventana_libera_dc(it->hWControl, dc);
        r.push_back(v);
    }
    return r;
}

inline void comprueba_etiquetas(const std::vector<EtiquetaVista> &vistas)
{
    for (const EtiquetaVista &v : vistas)
        EXPECT_GE(v.ancho_ventana, v.ancho_texto + v.margen)
            << v.ansi << ": control de " << v.ancho_ventana << " píxeles, etiqueta de " << v.ancho_texto;
}

// Every text seen whole and as its font draws it; each of marcados (UTF-8)
// among them, drawn with its marks and not as the plain letters.
inline void comprueba_textos_dialogo(const std::vector<TextoVisto> &vistos, std::initializer_list<const char *> marcados)
{
    size_t hallados = 0;
    for (const TextoVisto &v : vistos) {
        SCOPED_TRACE(v.ansi);
        EXPECT_LE(v.ancho_texto, v.ancho_ventana);
        EXPECT_TRUE(v.vista == v.esperada) << "visto:\n" << dibuja_tinta(v.vista) << "esperado:\n"
                                           << dibuja_tinta(v.esperada);
        for (const char *m : marcados)
            if (v.ansi == texto_ansi(m)) {
                hallados++;
                Tinta llana = tinta_texto(v.fuente, sin_marcas(v.ansi));
                EXPECT_FALSE(v.vista == llana) << "sin marcas:\n" << dibuja_tinta(llana);
            }
    }
    EXPECT_EQ(hallados, marcados.size());
}

// The floor program's data dialog of a one-way panel, read from its
// resource set as the program reads it and run with mira, which fills
// vistos and etiquetas while the dialog shows and then ends it; then what it
// saw is checked: its static texts ("Paño:" and "Capa de compresión:" with
// their marks) and its labels.
inline void comprueba_dialogo_datos_unidir(dlg_func_t mira, const std::vector<TextoVisto> &vistos,
                                           const std::vector<EtiquetaVista> &etiquetas)
{
    qdlog d = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", 4004, RES_IDIOMA_DEFECTO);
    ASSERT_NE(d, nullptr);
    dlg_SetFuncDlog(d, mira);
    dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    ASSERT_GE(vistos.size(), 10u);
    comprueba_textos_dialogo(vistos, {"Paño:", "Capa de compresión:"});
    ASSERT_GE(etiquetas.size(), 5u);
    comprueba_etiquetas(etiquetas);
}
