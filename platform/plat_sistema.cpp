// plat_sistema.cpp - the headless implementation of the system seam.
//
// Its clock is the system's monotonic clock; its events are the input
// script of plat_entrada; its screen is not shown.  Its wait sleeps for the
// time asked, since nothing outside the program can add events while it
// sleeps: with no limit it refuses at once, which is how a blocking read
// learns that it would wait for ever.
#include "plat_sistema.h"

#include <cerrno>
#include <ctime>

#include "plat_entrada.h"
#include "plat_reloj.h"

static uint64_t headless_reloj(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000u + (uint64_t)t.tv_nsec / 1000000u;
}

static BOOL headless_espera(uint64_t ms)
{
    if (ms == PLAT_RELOJ_NUNCA) return FALSO;
    struct timespec t;
    t.tv_sec = (time_t)(ms / 1000u);
    t.tv_nsec = (long)(ms % 1000u) * 1000000L;
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
    return CIERTO;
}

static BOOL headless_lee_evento(uint64_t ahora, plat_evento_t *ev)
{
    return plat_entrada_toma_evento(ahora, ev);
}

static uint64_t headless_proximo_evento(uint64_t ahora)
{
    return plat_entrada_proximo(ahora);
}

static void headless_presenta(const plat_rect_t *)
{
}

static const plat_sistema_t s_headless = {
    "headless",
    headless_reloj,
    headless_espera,
    headless_lee_evento,
    headless_proximo_evento,
    headless_presenta,
    nullptr,   // boxes are answered by the test queue
    nullptr,   // tray icons are only recorded
    nullptr,   // file dialogs are answered by the test queue
    nullptr,   // and so is the print dialog
};

static const plat_sistema_t *s_actual = &s_headless;

const plat_sistema_t *plat_sistema(void)
{
    return s_actual;
}

const plat_sistema_t *plat_sistema_sin_pantalla(void)
{
    return &s_headless;
}

const plat_sistema_t *plat_sistema_instala(const plat_sistema_t *tabla)
{
    const plat_sistema_t *anterior = s_actual;
    s_actual = tabla ? tabla : &s_headless;
    return anterior;
}
