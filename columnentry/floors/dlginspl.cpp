// dlginspl.cpp - the floor-position picker (dlginspl.h).
#include "dlginspl.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "dobr.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs a modal picker in which the mouse chooses one boundary between floors on a drawn elevation.
// dlginspl_elige_planta fills the module state, pushes the texts and runs the dialog; painting
// goes through dibuja_alzado and mouse events through evento to puntero. Both draw marks with
// marca, whose exclusive-or drawing means every mark must be erased by an identical second call.
// The state is cleared before and after a run, so the chosen position is read out before the final
// reset.
#define MODULO_FUENTE "dlginspl.cpp (ENTPIL2)"

#define IT_ALZADO 2
#define IT_TEXTO 3
#define COLOR_SELECCION 4
#define COLOR_PUNTERO 7

namespace {

// The picker's texts: prefixes, the join separator and the titles.
const uint16_t s_indices[] = {292, 1148, 1157, 1158, 0, 1155, 1320};
// These values index s_indices, so both lists must keep the same order: T_SEPARADOR is 3 and picks
// 1158.
enum { T_INSERTAR, T_DIVIDIR, T_UNIR, T_SEPARADOR, T_TITULO_INSERTAR, T_TITULO_UNIR, T_TITULO_DIVIDIR };

struct estado_t {
    const obra_t *obra = NULL;
    int accion = PL_INSERTAR;
    std::vector<BOOL> posibles;
    // USHRT_MAX stands for no selection, and -1 below for no position under the pointer, because 0
    // is a real position.
    uint16_t seleccionada = USHRT_MAX;
    int32_t bajo_puntero = -1;
    double ancho = 3.0;
    // Set by the first painting; until then marca and puntero do nothing.
    bool dibujado = false;
    bool dentro = false;
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

const char *texto(int i) { return msg_texto_grupo(i, MODULO_FUENTE, __LINE__); }

// Draws on the dialog's window from outside its painting.
struct en_ventana_t {
    qdlog dlg;
    plat_hwnd_t antes = NULL;
    plat_dc_t *dc = NULL;
    // While painting, dlg is left NULL, so neither constructor nor destructor touches the active
    // window. A dialog without a window is treated the same way, which keeps activation and
    // restoration paired.
    explicit en_ventana_t(qdlog d, bool pintando) : dlg(pintando ? NULL : d)
    {
        if (dlg != NULL && dlg->hdlg != NULL) bucle_ActivaVentana(dlg->hdlg, NULL, &antes, &dc);
        else dlg = NULL;
    }
    ~en_ventana_t()
    {
        if (dlg != NULL) bucle_RestauraVentana(dlg->hdlg, NULL, antes, dc);
    }
};

// The mark of position p in exclusive-or (drawn twice it goes).
void marca(qdlog dlg, uint16_t p, int16_t color, bool pintando = false)
{
    const obra_t *obra = s_estado.obra;
    if (!s_estado.dibujado || p > obra->numPlantas) return;
    en_ventana_t en(dlg, pintando);
    gguardar();
    gmodo_xor();
    gcolor(color);
    if (s_estado.accion == PL_UNIR) {
        const uint16_t ga = obra_grupo_de_planta(obra, p);
        const uint16_t primera = obra_primera_planta_grupo(obra, ga);
        // A join covers the group holding floor p and the next one. With the lower group starting
        // at floor 3 and sizes 2 and 3, ultima is 3 + 2 + 3 - 1 = 7, and the brace runs from
        // boundary 2 to boundary 7.
        const uint16_t ultima = (uint16_t)(primera + obra_numplantas_grupo(obra, ga) +
                                           obra_numplantas_grupo(obra, (uint16_t)(ga + 1)) - 1);
        dobr_llave(obra, (uint16_t)(primera - 1), ultima, s_estado.ancho + 1.125, FALSO);
    } else {
        const double x1 = 0.375, x2 = s_estado.ancho + 1.125;
        int16_t a, b, y, yy;
        // The line goes at mid-height of the floor above the boundary: 6.0 m accumulated plus a
        // 3.0 m floor gives 7.5 m. The top position has no floor above it, so its line is lifted
        // 10 pixels over the last boundary instead.
        if (p < obra->numPlantas) {
            dobr_punto_a_pixel(x1, dobr_cota_acumulada(obra, p) + obra->planta[p].altura / 2.0, &a, &y);
        } else {
            dobr_punto_a_pixel(x1, dobr_cota_acumulada(obra, p), &a, &y);
            y = (int16_t)(y - 10);
        }
        dobr_punto_a_pixel(x2, 0.0, &b, &yy);
        dobr_linea_pixels(a, y, b, y, FALSO);
        // the arrow: 20 pixels beyond the line's end, its head at the elevation
        dobr_linea_pixels(b, y, (int16_t)(b + 20), y, FALSO);
        dobr_linea_pixels(a, y, (int16_t)(a + 5), (int16_t)(y - 5), FALSO);
        dobr_linea_pixels(a, y, (int16_t)(a + 5), (int16_t)(y + 5), FALSO);
    }
    greponer();
}

void pon_descripcion(qdlog dlg, uint16_t p)
{
    char t[64] = "";
    dlginspl_describe(s_estado.obra, p, s_estado.accion, t, sizeof t);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TEXTO), t);
}

void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    const obra_t *obra = s_estado.obra;
    dobr_dibuja_alzado(NULL, dlg, obra, s_estado.ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(obra));
    // Must precede the marca calls, which return early while it is false. The marks are drawn
    // again here because the elevation has just been repainted.
    s_estado.dibujado = true;
    if (s_estado.seleccionada != USHRT_MAX) marca(dlg, s_estado.seleccionada, COLOR_SELECCION, true);
    // A pointer on the selected position has no mark of its own; quita_puntero applies the same
    // test, or it would draw a stray mark instead of erasing one.
    if (s_estado.bajo_puntero >= 0 && (uint16_t)s_estado.bajo_puntero != s_estado.seleccionada)
        marca(dlg, (uint16_t)s_estado.bajo_puntero, COLOR_PUNTERO, true);
}

bool en_alzado(qdlog dlg, int16_t x, int16_t y)
{
    qitem it = dlg_GetItem(dlg, IT_ALZADO);
    return it != NULL && x >= it->ritem.left + 3 && x <= it->ritem.right - 3 && y >= it->ritem.top + 3 &&
           y <= it->ritem.bottom - 3;
}

void quita_puntero(qdlog dlg)
{
    if (s_estado.bajo_puntero >= 0 && (uint16_t)s_estado.bajo_puntero != s_estado.seleccionada)
        marca(dlg, (uint16_t)s_estado.bajo_puntero, COLOR_PUNTERO);
    s_estado.bajo_puntero = -1;
}

void puntero(qdlog dlg, qevt evt)
{
    if (!s_estado.dibujado) return;
    // The low word is x and the high word y: 0x00500020 gives x = 32, y = 80.
    const int16_t x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    if (!en_alzado(dlg, x, y)) {
        // dentro lets the exit be handled once; the text then returns to the selected position.
        if (s_estado.dentro) {
            s_estado.dentro = false;
            quita_puntero(dlg);
            pon_descripcion(dlg, s_estado.seleccionada);
        }
        return;
    }
    s_estado.dentro = true;
    const uint16_t p = dlginspl_posicion_en_altura(s_estado.obra, dobr_altura_de_fila(y));
    // Over a position that is not possible the last mark and text stay, and a click is ignored
    // because this returns before the button is looked at.
    if (p >= s_estado.posibles.size() || !s_estado.posibles[p]) return;
    if ((int32_t)p != s_estado.bajo_puntero) {
        quita_puntero(dlg);
        s_estado.bajo_puntero = p;
        if (p != s_estado.seleccionada) marca(dlg, p, COLOR_PUNTERO);
        pon_descripcion(dlg, p);
    }
    if (evt->boton != '1') return;
    // The result 1 is what dlginspl_elige_planta takes as acceptance.
    if (p == s_estado.seleccionada) {
        dlg_TerminaDlog(1);
        return;
    }
    // the pointer's mark becomes the selection's
    marca(dlg, p, COLOR_PUNTERO);
    // The old selection is erased before seleccionada changes, since its position is needed to
    // repeat the same drawing.
    if (s_estado.seleccionada != USHRT_MAX) marca(dlg, s_estado.seleccionada, COLOR_SELECCION);
    s_estado.seleccionada = p;
    marca(dlg, p, COLOR_SELECCION);
}

int16_t evento(qdlog dlg, qevt evt)
{
    // An observer that returns 0 keeps the event from the picker.
    if (s_observador != NULL && s_observador(dlg, evt) == 0) return 0;
    if (evt != NULL && evt->tipo == _EVT_MOUSE) puntero(dlg, evt);
    return 1;
}

}  // namespace

void dlginspl_pon_observador(dlg_func_t func) { s_observador = func; }

uint16_t dlginspl_posicion_en_altura(const obra_t *obra, double h)
{
    // Heights at or below the foundation, and a job without floors, give position 0.
    if (obra == NULL || obra->numPlantas == 0 || h <= 0.0) return 0;
    return dobr_planta_en_altura(obra, h);
}

void dlginspl_describe(const obra_t *obra, uint16_t p, int accion, char *t, size_t tam)
{
    if (t == NULL || tam == 0) return;
    t[0] = '\0';
    if (obra == NULL || p > obra->numPlantas) return;
    const int prefijo = accion == PL_UNIR ? T_UNIR : accion == PL_DIVIDIR ? T_DIVIDIR : T_INSERTAR;
    std::string d = std::string(texto(prefijo)) + ":";
    if (accion == PL_UNIR) {
        const uint16_t ga = obra_grupo_de_planta(obra, p), gs = obra_grupo_de_planta(obra, (uint16_t)(p + 1));
        // A join needs p to be the last floor of its group, so that floor p + 1 opens the
        // following one.
        ASERTO(ga >= 1 && gs == ga + 1);
        char *a = obra_nombre_grupo(obra, ga), *b = obra_nombre_grupo(obra, gs);
        d += std::string(a != NULL ? a : "") + texto(T_SEPARADOR) + (b != NULL ? b : "");
        // The names are this function's to free, once d holds its own copy.
        if (a != NULL) cad_libera(a);
        if (b != NULL) cad_libera(b);
    } else {
        char *n = p == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, p);
        d += n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
    }
    // A text of 34 characters loses its last 4; snprintf cuts further if tam is smaller.
    if (d.size() > DLGINSPL_MAX_DESCRIPCION) d.resize(DLGINSPL_MAX_DESCRIPCION);
    snprintf(t, tam, "%s", d.c_str());
}

BOOL dlginspl_elige_planta(const obra_t *obra, uint16_t *planta, const BOOL *posibles, int accion)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(planta);
    if (obra == NULL || planta == NULL || obra->numPlantas == 0) return FALSO;
    ASERTO((accion == PL_INSERTAR) == (posibles == NULL));
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.accion = accion;
    // One flag per boundary: 3 floors give positions 0 to 3. When flags are passed, only 1 and 2
    // are copied, so both ends stay impossible whatever the caller sent.
    s_estado.posibles.assign((size_t)obra->numPlantas + 1, posibles == NULL ? CIERTO : FALSO);
    if (posibles != NULL) {
        for (uint16_t p = 1; p < obra->numPlantas; p++) s_estado.posibles[p] = posibles[p];
        ASERTO(!posibles[0] && !posibles[obra->numPlantas]);
    }
    // Searches from the top down; the signed 32-bit counter can pass below 0 and end the loop.
    for (int32_t p = obra->numPlantas; p >= 0 && s_estado.seleccionada == USHRT_MAX; p--)
        if (s_estado.posibles[(size_t)p]) s_estado.seleccionada = (uint16_t)p;
    ASERTO(s_estado.seleccionada != USHRT_MAX);
    if (s_estado.seleccionada == USHRT_MAX) return FALSO;
    qdlog dlg = res_LeeDialogo(EP_RECURSOS, DLGINSPL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    // Pushed before the title and description, which read these texts, and popped only after the
    // dialog ends, since mouse events read them too.
    msg_inic_textos(EP_RECURSOS, (uint16_t)(sizeof s_indices / sizeof s_indices[0]), s_indices);
    dlg_SetTitulo(dlg, texto(accion == PL_UNIR     ? T_TITULO_UNIR
                             : accion == PL_DIVIDIR ? T_TITULO_DIVIDIR
                                                    : T_TITULO_INSERTAR));
    pon_descripcion(dlg, s_estado.seleccionada);
    s_estado.ancho = dobr_ancho_vista(obra);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ALZADO), dibuja_alzado, FALSO);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlog(dlg);
    msg_fin_textos();
    dlg_LiberaDlog(dlg);
    const BOOL aceptado = r == 1 ? CIERTO : FALSO;
    // On cancellation *planta keeps the caller's value.
    if (aceptado) *planta = s_estado.seleccionada;
    s_estado = estado_t{};
    return aceptado;
}
