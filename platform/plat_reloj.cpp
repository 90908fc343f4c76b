// plat_reloj.cpp - real and virtual time.
//
// The reading is base + (real clock - origin) in real mode and the virtual
// count in virtual mode.  Switching modes moves the other side so that the
// reading goes on from where it was: base and origin are taken again when
// real mode resumes, the virtual count starts from the last reading.
#include "plat_reloj.h"

#include "plat_sistema.h"

static int s_modo = PLAT_RELOJ_REAL;
static bool s_iniciado = false;
static uint64_t s_origen = 0;    // real clock when real mode last started
static uint64_t s_base = 0;      // reading at that moment
static uint64_t s_virtual = 0;   // reading in virtual mode

static uint64_t real_ms(void)
{
    return plat_sistema()->reloj_ms();
}

static void inicia(void)
{
    if (s_iniciado) return;
    s_iniciado = true;
    s_origen = real_ms();
    s_base = 0;
}

uint64_t plat_reloj_ms(void)
{
    inicia();
    if (s_modo == PLAT_RELOJ_VIRTUAL) return s_virtual;
    uint64_t ahora = real_ms();
    return s_base + (ahora >= s_origen ? ahora - s_origen : 0);
}

uint32_t plat_reloj_ms32(void)
{
    return (uint32_t)plat_reloj_ms();
}

void plat_reloj_pon_modo(int modo)
{
    inicia();
    if (modo != PLAT_RELOJ_REAL && modo != PLAT_RELOJ_VIRTUAL) return;
    if (modo == s_modo) return;
    uint64_t lectura = plat_reloj_ms();
    if (modo == PLAT_RELOJ_VIRTUAL) {
        s_virtual = lectura;
    } else {
        s_origen = real_ms();
        s_base = lectura;
    }
    s_modo = modo;
}

int plat_reloj_modo(void)
{
    return s_modo;
}

BOOL plat_reloj_es_virtual(void)
{
    return s_modo == PLAT_RELOJ_VIRTUAL ? CIERTO : FALSO;
}

void plat_reloj_avanza(uint64_t ms)
{
    if (s_modo != PLAT_RELOJ_VIRTUAL) return;
    s_virtual = (ms > PLAT_RELOJ_NUNCA - 1 - s_virtual) ? PLAT_RELOJ_NUNCA - 1 : s_virtual + ms;
}

// Real time: the seam's wait may come back early when an event may have
// arrived.  The window system's wait stops as soon as the seam has input
// due (it must take it before the timer it waits for); a sleep waits again
// for what is left whatever comes.
static void espera_real(uint64_t hasta, bool hasta_entrada)
{
    for (uint64_t ahora = plat_reloj_ms(); ahora < hasta; ahora = plat_reloj_ms()) {
        if (hasta_entrada && plat_sistema()->proximo_evento(ahora) <= ahora) return;
        if (!plat_sistema()->espera(hasta - ahora)) break;
    }
}

void plat_reloj_espera_hasta(uint64_t hasta)
{
    if (hasta == PLAT_RELOJ_NUNCA) return;
    if (s_modo == PLAT_RELOJ_VIRTUAL) {
        if (hasta > s_virtual) s_virtual = hasta;
        return;
    }
    espera_real(hasta, true);
}

void plat_reloj_duerme(uint64_t ms)
{
    uint64_t ahora = plat_reloj_ms();
    uint64_t hasta = ms > PLAT_RELOJ_NUNCA - 1 - ahora ? PLAT_RELOJ_NUNCA - 1 : ahora + ms;
    if (s_modo == PLAT_RELOJ_VIRTUAL) {
        if (hasta > s_virtual) s_virtual = hasta;
        return;
    }
    espera_real(hasta, false);
}

void plat_reloj_reinicia_virtual(uint64_t inicio)
{
    inicia();
    s_modo = PLAT_RELOJ_VIRTUAL;
    s_virtual = inicio;
}
