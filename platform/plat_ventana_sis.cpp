// plat_ventana_sis.cpp - size limits, maximised windows, the program's icon
// (see plat_ventana_sis.h).
#include "plat_ventana_sis.h"

#include <map>

namespace {
typedef struct {
    bool maximizada;
    plat_rect_t normal;   // screen pixels, while maximised
} estado_t;
}  // namespace

static std::map<uintptr_t, estado_t> s_estados;   // by window handle
static bool s_dentro = false;                     // inside a show of our own

static uintptr_t num(plat_hwnd_t h) { return (uintptr_t)h; }

static estado_t *estado_de(plat_hwnd_t h)
{
    auto it = s_estados.find(num(h));
    if (it == s_estados.end()) return nullptr;
    if (!plat_ventana_valida(h)) {   // a dead handle is never given again
        s_estados.erase(it);
        return nullptr;
    }
    return &it->second;
}

static bool superior(plat_hwnd_t h)
{
    return plat_ventana_valida(h) && !(plat_ventana_estilo(h) & PLAT_WS_CHILD);
}

// ---- Size limits ----

BOOL plat_ventana_limites(plat_hwnd_t hwnd, plat_minmax_t *mm)
{
    if (mm == nullptr || !superior(hwnd)) return FALSO;
    uint32_t estilo = plat_ventana_estilo(hwnd), ext = plat_ventana_estilo_ext(hwnd);
    plat_rect_t marco = {0, 0, 0, 0};
    plat_ventana_ajusta_rect(&marco, estilo, ext);   // (-left, -top, right, bottom) of the frame
    plat_rect_t area;
    plat_area_trabajo(&area);
    *mm = plat_minmax_t{};
    // the side frames (and the bottom one) lie outside the work area; the top
    // frame as thick as the side ones, so the caption stays on the screen
    mm->pos_max.x = area.izq + marco.izq;
    mm->pos_max.y = area.arr + marco.izq;
    mm->tam_max.x = (area.der - area.izq) - marco.izq + marco.der;
    mm->tam_max.y = (area.abj - area.arr) - marco.izq + marco.abj;
    mm->pista_min.x = marco.der - marco.izq;
    mm->pista_min.y = marco.abj - marco.arr;
    mm->pista_max.x = PLAT_VSIS_PISTA_MAX;
    mm->pista_max.y = PLAT_VSIS_PISTA_MAX;
    plat_mensaje_envia(hwnd, PLAT_WM_GETMINMAXINFO, 0, (plat_lparam_t)mm);
    if (mm->pista_max.x < mm->pista_min.x) mm->pista_max.x = mm->pista_min.x;
    if (mm->pista_max.y < mm->pista_min.y) mm->pista_max.y = mm->pista_min.y;
    return CIERTO;
}

void plat_vsis_limita(plat_hwnd_t hwnd, int32_t *ancho, int32_t *alto)
{
    if (ancho == nullptr || alto == nullptr || s_dentro || !superior(hwnd)) return;
    uint32_t estilo = plat_ventana_estilo(hwnd);
    if ((estilo & PLAT_WS_POPUP) && !(estilo & PLAT_WS_THICKFRAME)) return;
    if (plat_ventana_minimizada(hwnd)) return;
    estado_t *e = estado_de(hwnd);
    if (e && e->maximizada) return;
    plat_minmax_t mm;
    if (!plat_ventana_limites(hwnd, &mm)) return;
    if (*ancho < mm.pista_min.x) *ancho = mm.pista_min.x;
    if (*ancho > mm.pista_max.x) *ancho = mm.pista_max.x;
    if (*alto < mm.pista_min.y) *alto = mm.pista_min.y;
    if (*alto > mm.pista_max.y) *alto = mm.pista_max.y;
}

// ---- Maximised and normal placement ----

BOOL plat_ventana_maximizada(plat_hwnd_t hwnd)
{
    estado_t *e = estado_de(hwnd);
    return (e && e->maximizada && !plat_ventana_minimizada(hwnd)) ? CIERTO : FALSO;
}

BOOL plat_ventana_rect_normal(plat_hwnd_t hwnd, plat_rect_t *r)
{
    if (r == nullptr || !plat_ventana_valida(hwnd)) return FALSO;
    estado_t *e = estado_de(hwnd);
    if (e && e->maximizada) *r = e->normal;
    else plat_ventana_rect(hwnd, r);
    return CIERTO;
}

// Moves and sizes a window without the size limits and without activating it.
static void coloca_sin_limites(plat_hwnd_t h, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    bool antes = s_dentro;
    s_dentro = true;
    plat_ventana_coloca(h, PLAT_HWND_ARRIBA, x, y, ancho, alto, PLAT_SWP_NOZORDER | PLAT_SWP_NOACTIVATE);
    s_dentro = antes;
}

static BOOL muestra_propia(plat_hwnd_t h, int modo)
{
    bool antes = s_dentro;
    s_dentro = true;
    BOOL r = plat_ventana_muestra(h, modo);
    s_dentro = antes;
    return r;
}

BOOL plat_vsis_muestra(plat_hwnd_t hwnd, int modo, BOOL *resultado)
{
    if (s_dentro || resultado == nullptr || !superior(hwnd)) return FALSO;
    estado_t *e = estado_de(hwnd);
    bool maximizada = e && e->maximizada;
    if (modo == PLAT_SW_SHOWMAXIMIZED) {
        plat_minmax_t mm;
        if (!plat_ventana_limites(hwnd, &mm) || !plat_ventana_valida(hwnd)) return FALSO;
        if (mm.tam_max.x > mm.pista_max.x) mm.tam_max.x = mm.pista_max.x;
        if (mm.tam_max.y > mm.pista_max.y) mm.tam_max.y = mm.pista_max.y;
        if (!maximizada) {
            estado_t nuevo{};
            nuevo.maximizada = true;
            plat_ventana_rect(hwnd, &nuevo.normal);
            s_estados[num(hwnd)] = nuevo;
        }
        coloca_sin_limites(hwnd, mm.pos_max.x, mm.pos_max.y, mm.tam_max.x, mm.tam_max.y);
        if (!plat_ventana_valida(hwnd)) {
            *resultado = FALSO;
            return CIERTO;
        }
        *resultado = muestra_propia(hwnd, modo);
        return CIERTO;
    }
    if (!maximizada) return FALSO;
    bool restaura = modo == PLAT_SW_SHOWNORMAL || (modo == PLAT_SW_RESTORE && !plat_ventana_minimizada(hwnd));
    if (!restaura) return FALSO;   // minimising, hiding, showing as it is: the state stays
    plat_rect_t n = e->normal;
    s_estados.erase(num(hwnd));
    coloca_sin_limites(hwnd, n.izq, n.arr, n.der - n.izq, n.abj - n.arr);
    if (!plat_ventana_valida(hwnd)) {
        *resultado = FALSO;
        return CIERTO;
    }
    *resultado = muestra_propia(hwnd, modo);
    return CIERTO;
}

BOOL plat_ventana_pon_colocacion(plat_hwnd_t hwnd, const plat_rect_t *normal, int modo)
{
    if (!superior(hwnd)) return FALSO;
    if (normal) {
        estado_t *e = estado_de(hwnd);
        if (e && e->maximizada) {
            e->normal = *normal;
        } else {
            plat_ventana_coloca(hwnd, PLAT_HWND_ARRIBA, normal->izq, normal->arr, normal->der - normal->izq,
                                normal->abj - normal->arr, PLAT_SWP_NOZORDER | PLAT_SWP_NOACTIVATE);
            if (!plat_ventana_valida(hwnd)) return FALSO;
        }
    }
    return plat_ventana_muestra(hwnd, modo);
}

// ---- The program's icon ----

plat_icono_t plat_icono_programa(const char *nombre)
{
    plat_icono_t i = nombre ? plat_icono_carga(nombre) : nullptr;
    return i ? i : plat_icono_sistema(PLAT_IDI_APLICACION);
}
