// carpeta.cpp - tabbed pages.
#define MODULO_FUENTE "carpeta (DIALOGOS)"

#include "carpeta.h"

#include "bmpmmn.h"

#include <cstring>

#include "bucledlg.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "plat_fuente.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

static BOOL pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }
static int16_t margen(void) { return pequenya() ? 6 : 8; }
int16_t car_TamLenguetas(void) { return static_cast<int16_t>(d_FONTY() + margen() + 10); }

carpeta_t *car_Carpeta(qitem it)
{
    if (it == NULL || it->tipo != _UserItem || it->funcLiberaDatos_text == NULL) return NULL;
    return reinterpret_cast<carpeta_t *>(it->text);
}

static carpeta_t *cap_de(qitem it)
{
    carpeta_t *cap = car_Carpeta(it);
    ASERTO_TEXTO(cap != NULL, "cap != NULL");
    return cap;
}

// Frees the record kept in the text field: the dialog calls it when it frees the item.
static void libera_texto(qitem it)
{
    carpeta_t *cap = reinterpret_cast<carpeta_t *>(it->text);
    if (cap == NULL) return;
    if (cap->lengs != NULL) mem_free(cap->lengs);
    mem_free(cap);
    it->text = NULL;
}

static void oculta_pagina(qdlog d, carpeta_t *cap, int16_t k)
{
    if (k >= 0 && k < cap->nleng) dlg_MuestraItems(d, cap->lengs[k].idDesde, cap->lengs[k].idHasta, FALSO);
}

static void muestra_pagina(qdlog d, qitem it, carpeta_t *cap)
{
    const pagina_t &p = cap->lengs[cap->lenguetaActual];
    if (cap->funcPagina == NULL || cap->funcPagina(d, it, p.idDesde, p.idHasta) == 0)
        dlg_MuestraItems(d, p.idDesde, p.idHasta, CIERTO);
}

void car_CreaCarpeta(qdlog d, qitem it, car_func_pagina_t funcPagina, const pagina_t paginas[], int16_t n)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    ASERTO(it->tipo == _UserItem);
    ASERTO_TEXTO((it->ritem.bottom - it->ritem.top) > car_TamLenguetas(), "(it->ritem.bottom - it->ritem.top) > TAM_LENGUETAS");
    if (it->tipo != _UserItem || n <= 0 || paginas == NULL) return;
    carpeta_t *cap = static_cast<carpeta_t *>(mem_calloc(1, sizeof(carpeta_t)));
    cap->lengs = static_cast<pagina_t *>(mem_calloc(static_cast<size_t>(n), sizeof(pagina_t)));
    memcpy(cap->lengs, paginas, static_cast<size_t>(n) * sizeof(pagina_t));
    cap->nleng = n;
    cap->funcItemAnterior = it->func;
    cap->funcPagina = funcPagina;
    size_t largo = 0;
    for (int16_t k = 0; k < n; k++) {
        cap->lengs[k].titulo[19] = '\0';
        dlg_MuestraItems(d, cap->lengs[k].idDesde, cap->lengs[k].idHasta, FALSO);
        if (strlen(cap->lengs[k].titulo) > largo) largo = strlen(cap->lengs[k].titulo);
    }
    cap->anchoLengueta = static_cast<int16_t>((largo + 2) * static_cast<size_t>(d_FONTX()));
    int32_t v = (it->ritem.right - it->ritem.left - 4 * d_FONTX()) / (cap->anchoLengueta > 0 ? cap->anchoLengueta : 1);
    cap->numVisibles = static_cast<int16_t>(v < n ? (v > 0 ? v : 0) : n);
    // the text field holds the record from now on, with its own free function
    if (it->text != NULL) {
        if (it->funcLiberaDatos_text != NULL) it->funcLiberaDatos_text(it);
        else cad_libera(it->text);
    }
    it->text = reinterpret_cast<char *>(cap);
    it->funcLiberaDatos_text = libera_texto;
    it->datos = reinterpret_cast<void *>(car_Dibuja);
    it->func = car_FuncItem;
    cap->cambioPendiente = 1;
    // The item's window stays where it is in the window order: the window
    // system has no reordering, and the page items, made after the tabs
    // item, lie above it already.
}

void car_LiberaCarpeta(qitem it)
{
    carpeta_t *cap = cap_de(it);
    if (cap == NULL) return;
    it->func = cap->funcItemAnterior;
    it->datos = NULL;
    libera_texto(it);
    it->funcLiberaDatos_text = NULL;
}

int16_t car_GetLengueta(qitem it)
{
    carpeta_t *cap = cap_de(it);
    return cap != NULL ? cap->lenguetaActual : 0;
}

/* ---------------------------------------------------------------- drawing */

// A solid line in the graphic attributes, restored afterwards.
static void linea(plat_dc_t *, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t color)
{
    if (d_NCOLORES() <= 2 && (color == 15 || color == 8)) color = 7;
    gguardar();
    gcolor(color);
    glinea(0xFFFF);
    d_linea(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2));
    greponer();
}

static void dibuja_lengueta(plat_dc_t *dc, carpeta_t *cap, int16_t k, int32_t x, int32_t T, int32_t W, BOOL activa)
{
    int32_t H = car_TamLenguetas();
    int16_t tinta = gcolor_actual();
    linea(dc, x + 3, T, x + W - 3, T, tinta);
    linea(dc, x, T + 3, x, T + H, tinta);
    linea(dc, x + W, T + 3, x + W, T + H, tinta);
    linea(dc, x, T + 3, x + 3, T, tinta);
    linea(dc, x + W - 3, T, x + W, T + 3, tinta);
    int c = activa ? 2 : 1;
    for (int k2 = 1; k2 <= c; k2++) {
        linea(dc, x + 3, T + k2, x + W - 3, T + k2, 15);
        linea(dc, x + k2, T + 3, x + k2, T + H, 15);
        linea(dc, x + W - k2, T + 3, x + W - k2, T + H, 8);
    }
    if (!activa) {
        linea(dc, x + 1, T + H, x + W, T + H, tinta);
        linea(dc, x + 1, T + H + 1, x + W, T + H + 1, 15);
        linea(dc, x + 1, T + H + 2, x + W, T + H + 2, 15);
    }
    int16_t t = activa ? 7 : (d_NCOLORES() <= 2 ? 7 : 8);
    tguardar();
    tcolor(t);
    d_MueveA(static_cast<int16_t>(x + d_FONTX()), static_cast<int16_t>(T + (margen() + 10) / 2));
    d_TextoModo(cap->lengs[k].titulo, 0, PLAT_TRANSPARENT);
    treponer();
}

// The drawn rectangle and the click area of an arrow button.
static void rect_boton(qitem it, int boton, int32_t *x1, int32_t *x2)
{
    int32_t R = it->ritem.right, FX = d_FONTX();
    if (boton == CP_IZQUIERDO) {
        *x1 = R - 4 * FX - 3;
        *x2 = R - 2 * FX - 3;
    } else {
        ASERTO_TEXTO(boton == CP_DERECHO, "boton_anterior == CP_DERECHO");
        *x1 = R - 2 * FX - 3;
        *x2 = R - 3;
    }
}

// The arrow buttons: raised boxes with a triangle, grey when they cannot move.
static void dibuja_botones(plat_dc_t *dc, qitem it, carpeta_t *cap)
{
    int32_t T = it->ritem.top, H = car_TamLenguetas();
    for (int b = 0; b < 2; b++) {
        int32_t x1, x2;
        rect_boton(it, b, &x1, &x2);
        BOOL activo = b == CP_IZQUIERDO ? cap->primeraLengVisible > 0 : cap->primeraLengVisible < cap->nleng - cap->numVisibles;
        // the arrow pictures, loaded for each drawing; drawn boxes when they cannot be read
        const char *imagen = b == CP_IZQUIERDO ? (activo ? CAR_BOT_ANT : CAR_BOT_ANT_D)
                                               : (activo ? CAR_BOT_SIG : CAR_BOT_SIG_D);
        mmn_t *m = NULL;
        if (bmc_NumNiveles(imagen) > 0 && bmc_CreaMMN(imagen, &m)) {
            bmc_Dibuja(m, static_cast<int16_t>(x1), static_cast<int16_t>(T + 1));
            bmc_LiberaMMN(m);
            continue;
        }
        d_RellenaRectangulo(7, static_cast<int16_t>(x1), static_cast<int16_t>(T + 1), static_cast<int16_t>(x2 - x1),
                            static_cast<int16_t>(H - 2));
        linea(dc, x1, T + 1, x2, T + 1, 15);
        linea(dc, x1, T + 1, x1, T + H - 1, 15);
        linea(dc, x2, T + 1, x2, T + H - 1, 8);
        linea(dc, x1, T + H - 1, x2, T + H - 1, 8);
        int32_t cx = (x1 + x2) / 2, cy = T + H / 2;
        int16_t c = activo ? 0 : 8;
        for (int k = 0; k < 4; k++) {
            if (b == CP_IZQUIERDO) linea(dc, cx - 2 + k, cy - k, cx - 2 + k, cy + k + 1, c);
            else linea(dc, cx + 2 - k, cy - k, cx + 2 - k, cy + k + 1, c);
        }
    }
}

void car_Dibuja(qdlog d, qitem it)
{
    carpeta_t *cap = cap_de(it);
    plat_dc_t *dc = bucle_GetHDC();
    if (cap == NULL) return;
    if (dc == NULL) {   // nothing to draw on: the pending page is shown all the same
        if (cap->cambioPendiente) {
            for (int16_t k = 0; k < cap->nleng; k++)
                if (k != cap->lenguetaActual) oculta_pagina(d, cap, k);
            muestra_pagina(d, it, cap);
            cap->cambioPendiente = 0;
        }
        return;
    }
    int32_t T = it->ritem.top, L = it->ritem.left, R = it->ritem.right, B = it->ritem.bottom, H = car_TamLenguetas();
    int16_t tinta = gcolor_actual();
    linea(dc, L, T + H, L, B, tinta);
    linea(dc, L, B, R, B, tinta);
    linea(dc, R, B, R, T + H, tinta);
    for (int k = 1; k <= 2; k++) {
        linea(dc, L + k, T + H, L + k, B - k, 15);
        linea(dc, L + k, B - k, R - k, B - k, 8);
        linea(dc, R - k, B - k, R - k, T + H, 8);
    }
    d_RellenaRectangulo(d != NULL ? d->colfondo : 0, static_cast<int16_t>(L), static_cast<int16_t>(T),
                        static_cast<int16_t>(R + 1 - L), static_cast<int16_t>(H + 3));
    int32_t x = L;
    linea(dc, x, T + 3, x, T + H + 3, 15);
    linea(dc, x + 1, T + 3, x + 1, T + H + 3, 15);
    linea(dc, x + 2, T + 3, x + 2, T + H + 3, 15);
    for (int16_t k = cap->primeraLengVisible; k < cap->primeraLengVisible + cap->numVisibles && k < cap->nleng; k++) {
        dibuja_lengueta(dc, cap, k, x, T, cap->anchoLengueta, k == cap->lenguetaActual);
        x += cap->anchoLengueta;
        if (cap->cambioPendiente && k != cap->lenguetaActual) oculta_pagina(d, cap, k);
    }
    linea(dc, x, T + H, R, T + H, tinta);
    linea(dc, x, T + H + 1, R - 1, T + H + 1, 15);
    linea(dc, x - 1, T + H + 2, R - 2, T + H + 2, 15);
    if (cap->numVisibles < cap->nleng) dibuja_botones(dc, it, cap);
    else ASERTO(cap->primeraLengVisible == 0);
    if (cap->cambioPendiente) {
        muestra_pagina(d, it, cap);
        cap->cambioPendiente = 0;
    }
}

static void redibuja(qdlog d, qitem it)
{
    if (it->hWControl != NULL) dlg_RedibujaItem(d, it);
    else car_Dibuja(d, it);
}

static void cambia_a(qdlog d, qitem, carpeta_t *cap, int16_t k)
{
    oculta_pagina(d, cap, cap->lenguetaActual);
    cap->lenguetaActual = k;
    cap->cambioPendiente = 1;
}

/* ---------------------------------------------------------------- clicks and choices */

int16_t car_FuncItem(qdlog d, qitem it, qevt e)
{
    carpeta_t *cap = cap_de(it);
    if (cap == NULL) return 1;
    if (e != NULL && e->tipo == _EVT_MOUSE && e->boton == '1') {
        int32_t x = static_cast<int16_t>(e->posicion & 0xFFFF), y = static_cast<int16_t>(e->posicion >> 16);
        int32_t T = it->ritem.top, R = it->ritem.right, L = it->ritem.left, FX = d_FONTX();
        BOOL flechas = cap->numVisibles < cap->nleng;
        if (y >= T && y <= T + car_TamLenguetas()) {
            if (flechas && x >= R - 4 * FX && x < R - 2 * FX) {
                if (cap->primeraLengVisible > 0) {
                    cap->primeraLengVisible--;
                    if (cap->lenguetaActual >= cap->primeraLengVisible + cap->numVisibles)
                        cambia_a(d, it, cap, static_cast<int16_t>(cap->lenguetaActual - 1));
                    redibuja(d, it);
                }
            } else if (flechas && x >= R - 2 * FX && x < R) {
                if (cap->primeraLengVisible < cap->nleng - cap->numVisibles) {
                    cap->primeraLengVisible++;
                    if (cap->lenguetaActual < cap->primeraLengVisible)
                        cambia_a(d, it, cap, static_cast<int16_t>(cap->lenguetaActual + 1));
                    redibuja(d, it);
                }
            } else if (x >= L && cap->anchoLengueta > 0) {
                int32_t k = cap->primeraLengVisible + (x - L) / cap->anchoLengueta;
                if ((x - L) / cap->anchoLengueta < cap->numVisibles && k < cap->nleng && k != cap->lenguetaActual) {
                    cambia_a(d, it, cap, static_cast<int16_t>(k));
                    redibuja(d, it);
                }
            }
        }
    }
    if (cap->funcItemAnterior != NULL) return cap->funcItemAnterior(d, it, e);
    return 1;
}

void car_SetLengueta(qdlog d, qitem it, int16_t lengueta)
{
    carpeta_t *cap = cap_de(it);
    if (cap == NULL) return;
    ASERTO(lengueta >= 0 && lengueta < cap->nleng);
    if (lengueta < 0 || lengueta >= cap->nleng || lengueta == cap->lenguetaActual) return;
    cambia_a(d, it, cap, lengueta);
    if (cap->numVisibles < cap->nleng) {
        int16_t maxp = static_cast<int16_t>(cap->nleng - cap->numVisibles);
        cap->primeraLengVisible = lengueta < cap->numVisibles ? 0 : (lengueta < maxp ? lengueta : maxp);
    } else {
        ASERTO(cap->primeraLengVisible == 0);
    }
    redibuja(d, it);
    if (cap->funcItemAnterior != NULL) cap->funcItemAnterior(d, it, NULL);
}
