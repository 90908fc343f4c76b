// plat_tableta.cpp - the Wintab-shaped calls, answered by no tablet or by
// the fake tablet of VELK_TABLETA.
#include "plat_tableta.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace {
// One open context. lc is a private copy taken at opening, and habilitado is held beside it
// because the enabled flag is no field of the logical context.
struct contexto_t {
    plat_hctx_t h;
    plat_hwnd_t hwnd;
    plat_wt_contexto_t lc;
    BOOL habilitado;
};
// A queued packet with its serial, kept outside the packet because plat_wt_paquete_t has no field
// for it; plat_wt_paquete matches on both serial and context.
struct pendiente_t {
    uint32_t serie;
    plat_wt_paquete_t p;
};
}   // namespace

static std::vector<contexto_t> s_contextos;   // overlap order, top first
static std::deque<pendiente_t> s_cola;
static plat_hctx_t s_siguiente = 1;
static uint32_t s_serie = 0;

// Extent of the fake tablet, FALSO when there is none.
static BOOL extension(int32_t *ancho, int32_t *alto)
{
    const char *v = getenv("VELK_TABLETA");
    if (v == NULL || *v == '\0') return FALSO;
    long a = 0, b = 0;
    char resto = 0;
    // The trailing %c catches leftovers: "30000x20000" converts exactly two items, while
    // "30000x20000z" converts three and "30000" one, so both of those count as no tablet. The
    // outputs are written only on success.
    if (sscanf(v, "%ldx%ld%c", &a, &b, &resto) != 2 || a <= 0 || b <= 0 || a > 1000000 || b > 1000000) return FALSO;
    *ancho = static_cast<int32_t>(a);
    *alto = static_cast<int32_t>(b);
    return CIERTO;
}

// The pointer goes straight into the vector, so it holds only until a context is opened, closed or
// reordered; callers use it at once.
static contexto_t *busca(plat_hctx_t ctx)
{
    for (auto &c : s_contextos)
        if (c.h == ctx) return &c;
    return NULL;
}

/* ---------------------------------------------------------------- the Wintab-shaped calls */

uint32_t plat_wt_info(uint32_t categoria, uint32_t indice, void *dato)
{
    (void)indice;
    int32_t w, h;
    if (!extension(&w, &h)) return 0;
    if (categoria == 0) return 1;
    if (categoria != PLAT_WTI_DEFCONTEXT) return 0;
    if (dato != NULL) {
        // Fields not set below stay zero: the origins, and lcMsgBase, which makes
        // plat_tableta_pluma post PLAT_WT_PACKET.
        plat_wt_contexto_t lc = {};
        snprintf(lc.lcName, sizeof lc.lcName, "%s", "Defecto");
        lc.lcOptions = PLAT_CXO_SYSTEM;
        lc.lcPktData = PLAT_PK_CONTEXT | PLAT_PK_BUTTONS | PLAT_PK_X | PLAT_PK_Y;
        lc.lcMoveMask = lc.lcPktData;
        lc.lcInExtX = lc.lcOutExtX = w;
        lc.lcInExtY = lc.lcOutExtY = h;
        *static_cast<plat_wt_contexto_t *>(dato) = lc;
    }
    return static_cast<uint32_t>(sizeof(plat_wt_contexto_t));
}

plat_hctx_t plat_wt_abre(plat_hwnd_t hwnd, const plat_wt_contexto_t *lc, BOOL habilitar)
{
    int32_t w, h;
    if (!extension(&w, &h) || lc == NULL) return 0;
    if (s_contextos.size() >= PLAT_WT_MAX_CONTEXTOS) return 0;
    // proyecta divides by these extents, so zero is refused here; negative ones are accepted.
    if (lc->lcInExtX == 0 || lc->lcInExtY == 0) return 0;
    contexto_t c = {s_siguiente++, hwnd, *lc, static_cast<BOOL>(habilitar ? CIERTO : FALSO)};
    s_contextos.insert(s_contextos.begin(), c);
    return c.h;
}

BOOL plat_wt_cierra(plat_hctx_t ctx)
{
    for (size_t i = 0; i < s_contextos.size(); i++) {
        if (s_contextos[i].h != ctx) continue;
        s_contextos.erase(s_contextos.begin() + static_cast<std::ptrdiff_t>(i));
        // Erasing from a deque invalidates its iterators, so the walk goes on from the one erase
        // returns.
        for (auto it = s_cola.begin(); it != s_cola.end();)
            it = it->p.pkContext == ctx ? s_cola.erase(it) : it + 1;
        return CIERTO;
    }
    return FALSO;
}

BOOL plat_wt_habilita(plat_hctx_t ctx, BOOL habilitar)
{
    contexto_t *c = busca(ctx);
    if (c == NULL) return FALSO;
    // A disabled context keeps its place in the order and its queued packets; it is only passed
    // over by new pen events.
    c->habilitado = habilitar ? CIERTO : FALSO;
    return CIERTO;
}

BOOL plat_wt_superpone(plat_hctx_t ctx, BOOL encima)
{
    for (size_t i = 0; i < s_contextos.size(); i++) {
        if (s_contextos[i].h != ctx) continue;
        contexto_t c = s_contextos[i];
        s_contextos.erase(s_contextos.begin() + static_cast<std::ptrdiff_t>(i));
        if (encima) s_contextos.insert(s_contextos.begin(), c);
        else s_contextos.push_back(c);
        return CIERTO;
    }
    return FALSO;
}

BOOL plat_wt_paquete(plat_hctx_t ctx, uint32_t serie, plat_wt_paquete_t *paquete)
{
    for (auto it = s_cola.begin(); it != s_cola.end(); ++it) {
        if (it->serie != serie || it->p.pkContext != ctx) continue;
        if (paquete != NULL) *paquete = it->p;
        // the packet and the older ones of its context leave the queue
        for (auto j = s_cola.begin(); j != s_cola.end();) {
            // With serials 4 and 6 of this context and 5 of another queued, asking for 6 removes 4
            // and 6 and leaves 5. These erasures invalidate the outer iterator, hence the copy
            // beforehand and the return right after.
            BOOL fuera = j->p.pkContext == ctx && j->serie <= serie;
            j = fuera ? s_cola.erase(j) : j + 1;
        }
        return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- the fake tablet */

static int32_t proyecta(int32_t v, int32_t inOrg, int32_t inExt, int32_t outOrg, int32_t outExt)
{
    // The product is taken in 64 bits. From input 0, 30000 to output 0, 1024, position 100 gives
    // 102400 / 30000 = 3; with output origin 1024 and extent -1024 the axis is flipped and gives
    // 1021.
    return static_cast<int32_t>(outOrg + static_cast<int64_t>(v - inOrg) * outExt / inExt);
}

plat_hctx_t plat_tableta_pluma(int32_t x, int32_t y, uint16_t evento, uint8_t boton)
{
    int32_t w, h;
    if (!extension(&w, &h)) return 0;
    for (const auto &c : s_contextos) {
        if (!c.habilitado) continue;
        const plat_wt_contexto_t &lc = c.lc;
        int32_t x0 = lc.lcInOrgX, y0 = lc.lcInOrgY;
        int32_t x1 = x0 + lc.lcInExtX, y1 = y0 + lc.lcInExtY;
        // A negative extent puts the far corner below the origin, so the corners are ordered
        // first: origin 20000 with extent -20000 covers 0 to 20000. Both edges are included.
        if (x < (x0 < x1 ? x0 : x1) || x > (x0 < x1 ? x1 : x0) || y < (y0 < y1 ? y0 : y1) || y > (y0 < y1 ? y1 : y0))
            continue;
        pendiente_t p = {};
        p.serie = ++s_serie;
        p.p.pkContext = c.h;
        // Event PLAT_TBN_DOWN (2) with button 1 gives 0x00020001.
        p.p.pkButtons = (static_cast<uint32_t>(evento) << 16) | boton;
        p.p.pkX = proyecta(x, lc.lcInOrgX, lc.lcInExtX, lc.lcOutOrgX, lc.lcOutExtX);
        p.p.pkY = proyecta(y, lc.lcInOrgY, lc.lcInExtY, lc.lcOutOrgY, lc.lcOutExtY);
        s_cola.push_back(p);
        plat_mensaje_publica(c.hwnd, lc.lcMsgBase != 0 ? lc.lcMsgBase : PLAT_WT_PACKET, p.serie,
                             static_cast<plat_lparam_t>(c.h));
        return c.h;
    }
    return 0;
}

int plat_tableta_num_contextos(void) { return static_cast<int>(s_contextos.size()); }

BOOL plat_tableta_contexto(plat_hctx_t ctx, plat_wt_contexto_t *lc, BOOL *habilitado)
{
    contexto_t *c = busca(ctx);
    if (c == NULL) return FALSO;
    if (lc != NULL) *lc = c->lc;
    if (habilitado != NULL) *habilitado = c->habilitado;
    return CIERTO;
}

void plat_tableta_reinicia(void)
{
    // The handle counter is left running, so a handle from before the reset never matches a
    // context opened later; serials do start again from 1.
    s_contextos.clear();
    s_cola.clear();
    s_serie = 0;
}
