// veassert.h - failed checks, internal errors and internal warnings.
//
// Every function of the suite checks its preconditions with ASERTO and
// reports branches that must never run with ERROR_INTERNO.  A report is
// logged in \usr\VELK\BRALDEN\ERRORES.LST (ERR_TEST.LST when VELKTEST is set)
// and shown in an Abort/Retry/Ignore box; Abort ends the program with exit
// code 4, Ignore lets the caller go on after the failed check (so the code
// after a check must still be safe).  In a test run (VELKTEST set, PARARTEST
// not set) every failed check and every warning ends the program with code 4
// without a box.  The dialog engine may install graphic handlers once.
//
// A re-entrance guard keeps a report from starting while another one is shown
// or while the program is ending through error_salir; exit handlers of other
// modules ask error_en_curso() and skip their own reports then.
//
// Each source file names itself before using the macros:
//     #define MODULO_FUENTE "velkio (BASICOS)"
#pragma once

#include <cstdarg>
#include "plat_base.h"

// --- failed checks and internal errors ---
int error_aserto(const char *expresion, const char *fichero_fuente, int linea);
int error_interno(const char *expresion, const char *fichero_fuente, int linea);
int error_interno_msg(const char *expresion, const char *fichero_fuente, int linea,
                      const char *mensaje, BOOL mensaje_entorno);
int error_interno_msg_defecto(const char *expresion, const char *fichero_fuente, int linea,
                              const char *mensaje, BOOL mensaje_entorno);

typedef int (*error_grafico_t)(const char *expresion, const char *fichero_fuente, int linea,
                               const char *mensaje, BOOL mensaje_entorno);
typedef BOOL (*aviso_grafico_t)(const char *formato, BOOL catalogo_entorno, BOOL pregunta,
                                va_list argumentos);
void error_registra_funciones_graficas(error_grafico_t error_grafico, aviso_grafico_t aviso_grafico);

// --- pieces for handlers ---
BOOL error_en_curso(void);
void error_marca_en_curso(void);
void error_desmarca_en_curso(void);
int error_graba_log(const char *expresion, const char *fichero_fuente, int linea);
char *error_texto(const char *expresion, const char *fichero_fuente, int linea,
                  const char *mensaje, BOOL formateado);   // free with cad_libera
[[noreturn]] void error_salir(int codigo);
// The end hook: error_salir (and the tracked-file layer's last-resort end)
// calls it with the exit code before the program ends.  A hook that does not
// return (the fuzz drivers' throw back into their loop, fuzz/fz_gancho.cpp)
// turns the end into a return from the read it stopped; no program registers
// one for good, so a program's end never changes; the installed-table
// reader sets one only for the length of one read, and puts back the one
// it found.  NULL removes it.
typedef void (*error_gancho_salida_t)(int codigo);
void error_registra_gancho_salida(error_gancho_salida_t gancho);
error_gancho_salida_t error_gancho_salida(void);   // the hook now (NULL: none)
void error_llama_gancho_salida(int codigo);
// CIERTO while a log record is being built; a warning raised from inside it
// is dropped (it would write a record within the record).
BOOL error_grabando_log(void);

// --- reports held by a worker thread ---
// A thread that works for another (the column design's workers) holds its
// failed checks, internal errors and warnings in a list instead of showing
// them; the thread that started it shows each list afterwards, in the order
// its own work would have shown them, exactly as they would have been shown
// (the same log record, box or test-run end).  A held failed check goes on
// as Ignore does, so the code after it stays on its safe path; a held
// question is answered yes.  A warning is formatted when it is held, under
// the message lock (error_bloquea_mensajes), which the showing thread also
// holds while the workers run and it shows their lists or its progress,
// so that the message catalogs are never read by two threads at once.
typedef struct error_retenidos_t error_retenidos_t;
error_retenidos_t *error_retenidos_crea(void);
void error_retenidos_libera(error_retenidos_t *retenidos);
// The list of this thread from now on (NULL: this thread shows its own).
void error_retiene_en_hilo(error_retenidos_t *retenidos);
error_retenidos_t *error_retenidos_del_hilo(void);
// Shows the list's reports in the order they were held and empties it.
void error_muestra_retenidos(error_retenidos_t *retenidos);
// Calls muestra(texto) now, or, on a thread that holds, when its list is
// shown (a box of another layer, the steel services' notice, say).
typedef void (*error_muestra_t)(const char *texto);
void error_muestra_o_retiene(error_muestra_t muestra, const char *texto);
// Held by veaviso: a warning already formatted.
void error_retiene_aviso(const char *texto);
void error_bloquea_mensajes(void);
void error_desbloquea_mensajes(void);

// --- warnings (veaviso) ---
// catalogo_entorno (CIERTO or FALSO) is an int, not a BOOL: the parameter
// before the variable arguments must be of a type that is not promoted.
int aviso_interno(const char *formato, int catalogo_entorno, ...);
[[noreturn]] void aviso_interno_y_salir(int codigo_salida, const char *formato, int catalogo_entorno, ...);
void pregunta_interna_o_salir(int codigo_salida, const char *formato, int catalogo_entorno, ...);
int aviso_interno_entorno(const char *formato, ...);
BOOL aviso_interno_pars(const char *formato, BOOL catalogo_entorno, BOOL pregunta, va_list argumentos);
BOOL aviso_interno_pars_defecto(const char *formato, BOOL catalogo_entorno, BOOL pregunta, va_list argumentos);
void aviso_registra_funcion_grafica(aviso_grafico_t aviso_grafico);

// --- the check macros ---
// ASERTO(c): reports "c" with the module and line when c is false; the
// expression's value is not used afterwards, so callers follow with their own
// safe path.  ASERTO_PUNTERO(p) reports "(p) != NULL".
#define ASERTO(c) ((void)((c) ? 0 : error_aserto(#c, MODULO_FUENTE, __LINE__)))
#define ASERTO_TEXTO(c, texto) ((void)((c) ? 0 : error_aserto((texto), MODULO_FUENTE, __LINE__)))
#define ASERTO_PUNTERO(p) ASERTO_TEXTO((p) != NULL, "(" #p ") != NULL")
#define ERROR_INTERNO() ((void)error_interno("", MODULO_FUENTE, __LINE__))
