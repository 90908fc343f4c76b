// dlgrect.cpp - rectangle helpers, fills, inversion, 3D frames and blinking.
#define MODULO_FUENTE "dlgrect (DIALOGOS)"

#include "dlgrect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "plat_reloj.h"
#include "primitiv.h"
#include "veassert.h"
#include "zonas.h"

static operacion_raster_t s_inversion = {0x87, 0, 0, 0, 0, 0, 0, 0, 0};

BOOL dlg_PuntoEnRect(punto16_t p, const rect16_t *r)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return FALSO;
    return p.x > r->left && p.x < r->right && p.y > r->top && p.y < r->bottom;
}

void dlg_IniRect(rect16_t *r, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    r->left = x1;
    r->top = y1;
    r->right = x2;
    r->bottom = y2;
}

void dlg_AmpliaRect(rect16_t *rdst, const rect16_t *rorg, int16_t dx, int16_t dy)
{
    ASERTO_PUNTERO(rdst);
    ASERTO_PUNTERO(rorg);
    if (rdst == NULL || rorg == NULL) return;
    rect16_t o = *rorg;
    dlg_IniRect(rdst, static_cast<int16_t>(o.left - dx), static_cast<int16_t>(o.top - dy),
                static_cast<int16_t>(o.right + dx), static_cast<int16_t>(o.bottom + dy));
}

void dlg_MueveRect(rect16_t *r, int16_t x, int16_t y)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    r->right = static_cast<int16_t>(r->right + x - r->left);
    r->bottom = static_cast<int16_t>(r->bottom + y - r->top);
    r->left = x;
    r->top = y;
}

void dlg_NormalizaRect(const rect16_t *r, int16_t *h, int16_t *v, int16_t *dh, int16_t *dv)
{
    ASERTO_PUNTERO(r);
    ASERTO_PUNTERO(h);
    ASERTO_PUNTERO(v);
    ASERTO_PUNTERO(dh);
    ASERTO_PUNTERO(dv);
    if (r == NULL || h == NULL || v == NULL || dh == NULL || dv == NULL) return;
    *h = r->left < r->right ? r->left : r->right;
    *v = r->top < r->bottom ? r->top : r->bottom;
    *dh = static_cast<int16_t>(abs(r->right - r->left) + 1);
    *dv = static_cast<int16_t>(abs(r->bottom - r->top) + 1);
}

void dlg_TextoAlineado(int16_t x, int16_t y, int16_t alineacion, const char *texto, int16_t *x1, int16_t *x2)
{
    d_TextoAlineado(x, y, alineacion, texto, x1, x2);
}

void dlg_TextoEnCaja(const char *texto, int16_t x1, int16_t y, int16_t x2)
{
    if (texto == NULL) return;
    int32_t w = static_cast<int32_t>(strlen(texto)) * d_FONTX(), caja = x2 - x1 + 1;
    d_TextoEnRectangulo(texto, x1, y, static_cast<int16_t>(w < caja ? w : caja));
}

int16_t dlg_AnchoCaracter(char c)
{
    if (c == '\0') return 0;
    char t[2] = {c, '\0'};
    return d_AnchoTexto(t);
}

void dlg_DibujaMascara(punto16_t pos, const uint8_t *bits, int16_t lado, int16_t colorFondo, int16_t colorTinta)
{
    d_DibujaMascara(pos.x, pos.y, lado, bits, colorFondo, colorTinta);
}

void dlg_DibujaRect(const rect16_t *rect)
{
    ASERTO_TEXTO(rect != NULL, "(r) != NULL");
    if (rect != NULL) d_Rectangulo(rect->left, rect->top, rect->right, rect->bottom);
}

void dlg_DibujaRectAmpliado(const rect16_t *rect, int16_t dx, int16_t dy)
{
    ASERTO_TEXTO(rect != NULL, "(r) != NULL");
    if (rect == NULL) return;
    rect16_t r;
    dlg_AmpliaRect(&r, rect, dx, dy);
    dlg_DibujaRect(&r);
}

void dlg_RellenaCaja(int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    gguardar();
    ginicializa();
    d_RellenaRectangulo(color, x, y, ancho, alto);
    greponer();
}

void dlg_RellenaRect(const rect16_t *rect, int16_t color)
{
    ASERTO_TEXTO(rect != NULL, "(r) != NULL");
    if (rect == NULL) return;
    int16_t h, v, dh, dv;
    dlg_NormalizaRect(rect, &h, &v, &dh, &dv);
    dlg_RellenaCaja(color, h, v, dh, dv);
}

void dlg_BorraRect(qdlog qdlog, const rect16_t *rect)
{
    int16_t color;
    if (d_NCOLORES() < 3) {
        color = gfondo_actual();
    } else {
        if (qdlog == NULL) qdlog = dlg_GetDlogPtr();
        color = qdlog != NULL ? qdlog->colfondo : 0;
    }
    dlg_RellenaRect(rect, color);
}

void dlg_InvierteRect(const rect16_t *rect)
{
    ASERTO_TEXTO(rect != NULL, "(r) != NULL");
    if (rect == NULL) return;
    int16_t h, v, dh, dv;
    dlg_NormalizaRect(rect, &h, &v, &dh, &dv);
    s_inversion.xdestino = static_cast<uint16_t>(h);
    s_inversion.ydestino = static_cast<uint16_t>(v);
    s_inversion.ancho = static_cast<uint16_t>(dh);
    s_inversion.alto = static_cast<uint16_t>(dv);
    d_OperaRectangulo(&s_inversion);
}

void dlg_DibujaRectXor(const rect16_t *rect, int16_t color)
{
    int16_t antes = gcolor_actual();
    gcolor(color);
    gmodo_xor();
    dlg_InvierteRect(rect);
    gmodo_normal();
    gcolor(antes);
}

void dlg_Espera(int32_t ms)
{
    // sleeps on the platform clock: a virtual clock in tests simply moves on
    if (ms > 0) plat_reloj_duerme(static_cast<uint64_t>(ms));
}

void dlg_ParpadeaRect(const rect16_t *rect, int32_t ms)
{
    dlg_InvierteRect(rect);
    dlg_Espera(ms);
    dlg_InvierteRect(rect);
}

void dlg_Parpadea(const rect16_t *rect) { dlg_ParpadeaRect(rect, 160); }

void dlg_DibujaMarco3D(const rect16_t *rect)
{
    ASERTO_TEXTO(rect != NULL, "(r) != NULL");
    if (rect == NULL) return;
    const rect16_t &r = *rect;
    dlg_DibujaRect(rect);
    int m = abs(std::min(r.right - r.left, r.top - r.bottom));
    int n = m / 50 + 1;
    for (int i = 1; i <= n; i++) {
        d_linea(static_cast<int16_t>(r.right - i), static_cast<int16_t>(r.top + i + 1), static_cast<int16_t>(r.right - i),
                static_cast<int16_t>(r.bottom - 2));
        d_linea(static_cast<int16_t>(r.left + i + 1), static_cast<int16_t>(r.bottom - i), static_cast<int16_t>(r.right - 2),
                static_cast<int16_t>(r.bottom - i));
    }
    if (d_NCOLORES() >= 3) {
        int16_t antes = gcolor_actual();
        gcolor(15);
        for (int i = 1; i <= n; i++) {
            d_linea(static_cast<int16_t>(r.left + 2), static_cast<int16_t>(r.top + i), static_cast<int16_t>(r.right - i - 1),
                    static_cast<int16_t>(r.top + i));
            d_linea(static_cast<int16_t>(r.left + i), static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.left + i),
                    static_cast<int16_t>(r.bottom - i - 1));
        }
        gcolor(antes);
    }
}
