// plat_bandeja.cpp - the notification area, recorded.
//
// A list of the icons there now, in the order they came, and two counters.
// A visible system seam is told of every change, to show it.
// Before every lookup the icons of dead windows are dropped, as the shell
// drops them when their window goes.
#include "plat_bandeja.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "plat_sistema.h"

static std::vector<plat_bandeja_t> s_iconos;
static int s_altas = 0, s_bajas = 0;

static void limpia(void)
{
    s_iconos.erase(std::remove_if(s_iconos.begin(), s_iconos.end(),
                                  [](const plat_bandeja_t &b) { return !plat_ventana_valida(b.hwnd); }),
                   s_iconos.end());
}

static plat_bandeja_t *busca(plat_hwnd_t hwnd, uint32_t id)
{
    limpia();
    for (plat_bandeja_t &b : s_iconos)
        if (b.hwnd == hwnd && b.id == id) return &b;
    return nullptr;
}

// Copies the fields the order names.
static void aplica(plat_bandeja_t *b, const plat_bandeja_t *d)
{
    if (d->campos & PLAT_NIF_MESSAGE) b->mensaje = d->mensaje;
    if (d->campos & PLAT_NIF_ICON) b->icono = d->icono;
    if (d->campos & PLAT_NIF_TIP) {
        size_t n = strnlen(d->tip, sizeof d->tip - 1);
        memcpy(b->tip, d->tip, n);
        b->tip[n] = '\0';
    }
    b->campos |= d->campos;
}

// A screen that shows the area shows the change too.
static void muestra(int orden, const plat_bandeja_t *b)
{
    if (plat_sistema()->bandeja) plat_sistema()->bandeja(orden, (uintptr_t)b->hwnd, b->id, b->icono, b->tip);
}

BOOL plat_bandeja_orden(int orden, const plat_bandeja_t *datos)
{
    if (datos == nullptr || !plat_ventana_valida(datos->hwnd)) return FALSO;
    plat_bandeja_t *b = busca(datos->hwnd, datos->id);
    switch (orden) {
    case PLAT_NIM_ADD: {
        if (b) return FALSO;
        plat_bandeja_t nuevo;
        memset(&nuevo, 0, sizeof nuevo);
        nuevo.hwnd = datos->hwnd;
        nuevo.id = datos->id;
        aplica(&nuevo, datos);
        s_iconos.push_back(nuevo);
        s_altas++;
        muestra(orden, &s_iconos.back());
        return CIERTO;
    }
    case PLAT_NIM_MODIFY:
        if (b == nullptr) return FALSO;
        aplica(b, datos);
        muestra(orden, b);
        return CIERTO;
    case PLAT_NIM_DELETE:
        if (b == nullptr) return FALSO;
        muestra(orden, b);
        s_iconos.erase(s_iconos.begin() + (b - s_iconos.data()));
        s_bajas++;
        return CIERTO;
    default:
        return FALSO;
    }
}

int plat_bandeja_num(void)
{
    limpia();
    return (int)s_iconos.size();
}

BOOL plat_bandeja_busca(plat_hwnd_t hwnd, uint32_t id, plat_bandeja_t *datos)
{
    plat_bandeja_t *b = busca(hwnd, id);
    if (b == nullptr) return FALSO;
    if (datos) *datos = *b;
    return CIERTO;
}

int plat_bandeja_num_altas(void) { return s_altas; }
int plat_bandeja_num_bajas(void) { return s_bajas; }

void plat_bandeja_reinicia(void)
{
    s_iconos.clear();
    s_altas = s_bajas = 0;
}

BOOL plat_bandeja_mensaje_de(uintptr_t hwnd, uint32_t id, uint32_t *mensaje)
{
    plat_bandeja_t *b = busca((plat_hwnd_t)hwnd, id);
    if (b == nullptr || !(b->campos & PLAT_NIF_MESSAGE)) return FALSO;
    if (mensaje) *mensaje = b->mensaje;
    return CIERTO;
}
