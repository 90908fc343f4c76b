// veaviso.cpp - internal warnings and questions.
//
// A warning's format may hold message tokens; they are expanded first, so a
// catalog text may itself hold printf conversions that the caller's
// arguments fill.  The formatted text is cut to 2047 characters, logged as
// the expression of an error-log record without source, converted to the
// ANSI code page and shown in an OK box (a question: a Yes/No box).  In a
// test run (VELKTEST without PARARTEST) the program ends with exit code 4
// instead.  Warnings have no re-entrance guard of their own: a warning
// raised while a failed-check box is shown is shown on top of it.  A warning
// raised while a log record is being built is dropped, so that it cannot
// write a record within that record.
//
// Module state: s_FuncPtr_aviso_interno_pars_grafico, the graphic handler
// slot, filled once by the dialog engine.  On a thread that holds its
// reports (veassert.h) a warning is formatted and held, not shown.
#define MODULO_FUENTE "veaviso (BASICOS)"
#include "veassert.h"

#include <cstdio>

#include "plat_caja.h"
#include "plat_proceso.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

#define TAM_AVISO 2048   // a warning keeps at most 2047 characters

static aviso_grafico_t s_FuncPtr_aviso_interno_pars_grafico = NULL;

// --- warnings ---

int aviso_interno(const char *formato, int catalogo_entorno, ...)
{
    va_list args;
    va_start(args, catalogo_entorno);
    BOOL r = aviso_interno_pars(formato, catalogo_entorno ? CIERTO : FALSO, FALSO, args);
    va_end(args);
    return r;
}

void aviso_interno_y_salir(int codigo_salida, const char *formato, int catalogo_entorno, ...)
{
    va_list args;
    va_start(args, catalogo_entorno);
    aviso_interno_pars(formato, catalogo_entorno ? CIERTO : FALSO, FALSO, args);
    va_end(args);
    error_salir(codigo_salida);
}

void pregunta_interna_o_salir(int codigo_salida, const char *formato, int catalogo_entorno, ...)
{
    va_list args;
    va_start(args, catalogo_entorno);
    BOOL si = aviso_interno_pars(formato, catalogo_entorno ? CIERTO : FALSO, CIERTO, args);
    va_end(args);
    if (!si) error_salir(codigo_salida);
}

int aviso_interno_entorno(const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    aviso_interno_pars(formato, CIERTO, FALSO, args);
    va_end(args);
    return 1;
}

BOOL aviso_interno_pars(const char *formato, BOOL catalogo_entorno, BOOL pregunta, va_list argumentos)
{
    if (error_retenidos_del_hilo() != NULL) {   // a worker thread: formatted now, shown later
        ASERTO_PUNTERO(formato);
        char texto[TAM_AVISO];
        texto[0] = '\0';
        error_bloquea_mensajes();
        char *expandido = catalogo_entorno ? msg_expande_entorno(formato != NULL ? formato : "")
                                           : msg_expande(formato != NULL ? formato : "");
        error_desbloquea_mensajes();
        if (expandido != NULL) {
            if (vsnprintf(texto, sizeof texto, expandido, argumentos) < 0) texto[0] = '\0';
            error_bloquea_mensajes();
            msg_libera(expandido);
            error_desbloquea_mensajes();
        }
        error_retiene_aviso(texto);
        return CIERTO;
    }
    if (error_grabando_log()) return CIERTO;
    if (s_FuncPtr_aviso_interno_pars_grafico != NULL)
        return s_FuncPtr_aviso_interno_pars_grafico(formato, catalogo_entorno, pregunta, argumentos);
    return aviso_interno_pars_defecto(formato, catalogo_entorno, pregunta, argumentos);
}

BOOL aviso_interno_pars_defecto(const char *formato, BOOL catalogo_entorno, BOOL pregunta,
                                va_list argumentos)
{
    ASERTO_PUNTERO(formato);
    if (formato == NULL) formato = "";
    char *expandido = catalogo_entorno ? msg_expande_entorno(formato) : msg_expande(formato);

    char texto[TAM_AVISO];
    texto[0] = '\0';
    if (expandido != NULL) {
        if (vsnprintf(texto, sizeof texto, expandido, argumentos) < 0) texto[0] = '\0';
        msg_libera(expandido);
    }

    error_graba_log(texto, NULL, 0);
    cad_oem_a_ansi(texto, 1);

    if (plat_entorno_definido(CONF_VELKTEST) && !plat_entorno_definido(CONF_PARARTEST))
        error_salir(4);

    if (pregunta) {
        plat_pitido(PLAT_PITIDO_PREGUNTA);
        return plat_caja_mensaje(texto, NULL, PLAT_MB_SINO, PLAT_MB_PREGUNTA) == PLAT_ID_SI ? CIERTO
                                                                                           : FALSO;
    }
    plat_pitido(PLAT_PITIDO_EXCLAMACION);
    plat_caja_mensaje(texto, NULL, PLAT_MB_OK, PLAT_MB_EXCLAMACION);
    return CIERTO;
}

void aviso_registra_funcion_grafica(aviso_grafico_t aviso_grafico)
{
    ASERTO_PUNTERO(aviso_grafico);
    ASERTO(s_FuncPtr_aviso_interno_pars_grafico == NULL);
    s_FuncPtr_aviso_interno_pars_grafico = aviso_grafico;
}
