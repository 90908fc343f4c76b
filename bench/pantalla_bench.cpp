// The screen layer: a message box with a 2,000-character text full of colour
// escapes built, laid out and painted the first time; then 10,000 lines,
// each after a colour change, drawn through the attribute layer and the same
// lines drawn straight on the drawing context with pens made beforehand.
// Three runs, each printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "banco_dialogo.h"
#include "atrib.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "primitiv.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;
reloj::time_point s_inicio, s_pintado;

// The first paint ends the measure; a key then brings the event that ends the box.
void al_pintar(qdlog)
{
    if (s_pintado != reloj::time_point{}) return;
    s_pintado = reloj::now();
    plat_entrada_tecla(PLAT_VK_SHIFT);
}

int16_t al_evento(qdlog, qevt)
{
    if (s_pintado != reloj::time_point{}) dlg_TerminaDlog(1);
    return 1;
}

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

}   // namespace

int main()
{
    std::filesystem::path bralden = banco_bralden();
    plat_hwnd_t principal = banco_inicia_motor(proc_principal);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    ginicializa();
    tinicializa();

    // 2,000 characters in lines of 50, a colour change every 10
    std::string texto;
    for (int i = 0; i < 2000; i++) {
        if (i % 10 == 0) {
            texto += '\x03';
            texto += static_cast<char>(1 + (i / 10) % 16);
        }
        texto += i % 50 == 49 ? '\n' : static_cast<char>('a' + i % 26);
    }
    di_PonObservador(al_evento, al_pintar);
    const char *botones[1] = {"ACEPTAR"};
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        s_pintado = {};
        s_inicio = reloj::now();
        di_DlogBotones("Caja", 0, "%s", 1, botones, FALSO, texto.c_str());
        printf("caja de 2000 caracteres: construida, dispuesta y pintada en %.2f ms\n", ms(s_inicio, s_pintado));
    }
    di_PonObservador(nullptr, nullptr);

    plat_hwnd_t hv;
    plat_dc_t *dcv;
    bucle_ActivaVentana(principal, nullptr, &hv, &dcv);
    plat_dc_t *dc = bucle_GetHDC();
    plat_pluma_t plumas[16];
    for (int16_t k = 0; k < 16; k++) plumas[k] = plat_pluma(PLAT_PS_SOLID, 1, pal_Color(k));
    const int N = 10000;
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        reloj::time_point a = reloj::now();
        for (int i = 0; i < N; i++) {
            gcolor(static_cast<int16_t>(i % 16));
            d_linea(static_cast<int16_t>(i % 900), 10, static_cast<int16_t>(i % 900 + 100), 700);
        }
        reloj::time_point b = reloj::now();
        for (int i = 0; i < N; i++) {
            plat_dc_pon_pluma(dc, &plumas[i % 16]);
            plat_dc_mueve_a(dc, i % 900, 10, nullptr);
            plat_dc_linea_a(dc, i % 900 + 100, 700);
        }
        reloj::time_point e = reloj::now();
        printf("10000 lineas: capa de atributos %.2f ms, directas %.2f ms, razon %.2f\n", ms(a, b), ms(b, e),
               ms(a, b) / ms(b, e));
    }
    bucle_RestauraVentana(principal, nullptr, hv, dcv);
    return 0;
}
