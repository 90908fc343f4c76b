// frestric.h - how the element library answers a failed check (fr_).
//
// The readers of the solver files check every count, code and value they
// read.  In the suite (TRABEX) a failed check is an assertion report and the
// reader goes on with the value read, as the suite always did.  A
// calculation step must not compute from such a value: in strict mode,
// which the calculation steps and KONDRA switch on at their start, a failed
// check is logged and ends the program with exit code 4, naming the check,
// the module and the element being read (fr_pon_elemento_actual).  A record
// cut short (the buffer's "bytes_quedan >= n") ends the step the same way:
// strict mode registers this report with the buffer (buf_registra_informe).
//
// Module state: the mode (lenient until set, for the whole process) and
// the element being read (-1: none), each thread's own, so that a reader
// may decode records on several threads and a failed check names the
// element of its own thread.  A thread that decodes beside others keeps
// its end (fr_retiene_fin): its first failed check in strict mode is kept,
// the record decoded on as in lenient mode, and the thread that reads on
// ends the step with it (fr_termina) once the others are done: a program
// must not end while other threads still read.  One thread ends the step;
// another that fails meanwhile waits for the end.
#pragma once

#include <cstdint>
#include <string>

#include "plat_base.h"

// A failed check whose end was kept.
struct fr_fin_t {
    BOOL hay = FALSO;
    std::string que, modulo;   // the check (or the message) and its module
    int linea = 0;
    int64_t elemento = -1;     // the element being read, -1 none
};

// ---- the mode
void fr_pon_modo_estricto(BOOL estricto);
BOOL fr_modo_estricto(void);
// The element being read, for the strict-mode message (-1: none).
void fr_pon_elemento_actual(int64_t ielem);
int64_t fr_elemento_actual(void);
// This thread keeps the end of its failed checks in strict mode (CIERTO)
// or ends at once (FALSO, the default); the kept one is cleared.
void fr_retiene_fin(BOOL retiene);
// The first failed check this thread kept, taken (FALSO: none).
BOOL fr_fin_retenido(fr_fin_t *fin);
// Ends the step with a kept check: the log record and the end with code 4.
[[noreturn]] void fr_termina(const fr_fin_t *fin);

// ---- reports
// A failed check: in lenient mode the assertion report (its answer is
// returned); in strict mode the log record and the end with code 4.
int fr_aserto(const char *expresion, const char *modulo, int linea);
// An internal error of the readers ("Tipo de elemento desconocido"): as
// fr_aserto.
int fr_error_interno(const char *mensaje, const char *modulo, int linea);

#define FR_ASERTO(c) ((void)((c) ? 0 : fr_aserto(#c, MODULO_FUENTE, __LINE__)))
#define FR_ASERTO_TEXTO(c, texto) ((void)((c) ? 0 : fr_aserto((texto), MODULO_FUENTE, __LINE__)))
#define FR_ASERTO_PUNTERO(p) FR_ASERTO_TEXTO((p) != NULL, "(" #p ") != NULL")
#define FR_ERROR_INTERNO(texto) ((void)fr_error_interno((texto), MODULO_FUENTE, __LINE__))
