// plat_reloj.h - the clock of the window system.
//
// Every time of the window system (message times, timers, pauses of scripted
// input, double-click and animation timing) is read here, in milliseconds on
// a count that never goes back.  The clock runs in one of two modes:
//
//   real     the system's monotonic clock, reached through the system seam
//            (plat_sistema.h); an interactive run uses it;
//   virtual  a count that moves only when told to: by plat_reloj_avanza, by
//            plat_reloj_duerme, or by a blocking message read that finds
//            nothing to do but wait for the next timer or the next scripted
//            input (plat_ventana.h).  Tests use it, so that timers fire at
//            exact times and no test ever sleeps.
//
// The clock starts real.  Switching modes keeps the reading where it is, so
// times already handed out (timer due times among them) stay meaningful.
#pragma once

#include "plat_base.h"

#define PLAT_RELOJ_NUNCA UINT64_MAX   // "no such time" (no timer due, no input coming)

enum {
    PLAT_RELOJ_REAL = 0,
    PLAT_RELOJ_VIRTUAL = 1
};

// ---- Reading ----
uint64_t plat_reloj_ms(void);      // milliseconds since the clock started
uint32_t plat_reloj_ms32(void);    // the same cut to 32 bits (message times; it wraps)

// ---- Modes ----
void plat_reloj_pon_modo(int modo);   // PLAT_RELOJ_REAL or PLAT_RELOJ_VIRTUAL
int plat_reloj_modo(void);
BOOL plat_reloj_es_virtual(void);

// ---- Moving the virtual clock ----
// Moves the virtual clock forward by ms; ignored in real mode, where time
// moves by itself.  Timers that fall due are delivered by the next message
// reads, one WM_TIMER per timer however many periods were skipped.
void plat_reloj_avanza(uint64_t ms);
// Waits ms milliseconds: sleeps in real mode, advances in virtual mode.
void plat_reloj_duerme(uint64_t ms);
// Waits until the clock reads `hasta` (nothing when it already does), or in
// real mode until the system seam has input due, whichever comes first: the
// window system's blocking read waits here for its next timer and must not
// keep input waiting behind it.
void plat_reloj_espera_hasta(uint64_t hasta);

// ---- For tests ----
// Virtual mode with the reading set to `inicio` (it may go back: only for a
// fresh start between tests, with no timers set).
void plat_reloj_reinicia_virtual(uint64_t inicio);
