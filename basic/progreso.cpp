// progreso.cpp - progress reports of long operations.
//
// A report is a small record over one of two outputs.  In window mode each
// call is handed to the progress window (wedittxt), which dispatches the
// program's pending messages after every change.  In text mode the report
// keeps the state of the current output line itself: how many characters
// it holds, whether it is complete (its line feed still owed) and whether it
// is temporary (to be blanked in place by the next output).
//
// Formatted texts are built in one module buffer of 1024 characters; a text
// of 1024 characters or more is a failed check and is cut to 1023.  The
// window calls dispatch messages (and so may run the report's timer
// callback, which writes through this same buffer): every text taken from
// the buffer is copied before the window is called.

#define MODULO_FUENTE "progreso (BASICOS)"

#include "progreso.h"

#include <cstring>
#include <string>

#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "wedittxt.h"

#define PRG_TAM_BUFFER 1024

static char s_buffer[PRG_TAM_BUFFER];   // the formatted text of the call under way

// Formats into s_buffer; reports a text that does not fit and keeps its first
// 1023 characters.  Answers the length kept.
static size_t formatea(const char *formato, va_list argumentos)
{
    va_list copia;
    va_copy(copia, argumentos);
    int n = vsnprintf(s_buffer, sizeof s_buffer, formato, copia);
    va_end(copia);
    if (n < 0) {                 // a conversion that cannot be written: nothing is kept
        s_buffer[0] = '\0';
        n = 0;
    }
    ASERTO_TEXTO(n < PRG_TAM_BUFFER, "strlen(buffer) < 1024");
    return strlen(s_buffer);
}

// Writes `n` bytes to the log, or to the standard output (flushed, so that a
// temporary line shows at once on a console).  The log is a text file of the
// suite: its line feeds are written as CR LF.
static void escribe_bytes(FILE *fichero, const char *texto, size_t n)
{
    if (n == 0) return;
    if (fichero == NULL) {
        lc_fwrite(texto, 1, n, stdout, MODULO_FUENTE, __LINE__);
        fflush(stdout);
        return;
    }
    std::string salida;
    salida.reserve(n + 2);
    for (size_t i = 0; i < n; i++) {
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r')) salida += '\r';
        salida += texto[i];
    }
    lc_fwrite(salida.data(), 1, salida.size(), fichero, MODULO_FUENTE, __LINE__);
}

static progreso_t *nuevo_registro(BOOL modo_texto)
{
    progreso_t *p = static_cast<progreso_t *>(mem_calloc(1, sizeof(progreso_t)));
    if (p == NULL) return NULL;
    p->hay_linea_completa = FALSO;
    p->es_temporal = FALSO;
    p->longitud_linea = 0;
    p->ventana = NULL;
    p->modo_texto = modo_texto;
    p->fichero = NULL;
    return p;
}

// A window-mode report whose window is gone (or a text-mode one) does nothing
// with the window calls.
static BOOL con_ventana(const progreso_t *progreso)
{
    return !progreso->modo_texto && progreso->ventana != NULL;
}

// ---------------------------------------------------------------- creation

progreso_t *prg_crea(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso, int filas,
                     int columnas, BOOL minimizada, BOOL modo_texto, FILE *fichero,
                     BOOL con_fecha, BOOL con_hora)
{
    ASERTO_TEXTO(nombreProceso != NULL, "nombreProceso != NULL");
    if (nombreProceso == NULL) nombreProceso = "";

    if (modo_texto) {
        ASERTO(hWndParent == 0);
        ASERTO(hInst == 0);
        progreso_t *p = nuevo_registro(CIERTO);
        if (p == NULL) return NULL;
        p->fichero = fichero;
        prg_pon_titulo(p, nombreProceso);
        return p;
    }

    progreso_t *p = nuevo_registro(FALSO);
    if (p == NULL) return NULL;
    p->ventana = wet_crea(hWndParent, hInst, nombreProceso, filas, columnas, minimizada,
                          con_fecha, con_hora);
    return p;
}

progreso_t *prg_crea_sin_fichero(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso,
                                 int filas, int columnas, BOOL minimizada, BOOL con_fecha,
                                 BOOL con_hora)
{
    return prg_crea(hWndParent, hInst, nombreProceso, filas, columnas, minimizada, FALSO, NULL,
                    con_fecha, con_hora);
}

progreso_t *prg_crea_grande(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso)
{
    return prg_crea_sin_fichero(hWndParent, hInst, nombreProceso, 25, 80, FALSO, FALSO, FALSO);
}

progreso_t *prg_crea_pequenyo(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso)
{
    return prg_crea_sin_fichero(hWndParent, hInst, nombreProceso, 3, 24, FALSO, FALSO, FALSO);
}

// ---------------------------------------------------------------- text-mode pieces

void prg_printf(FILE *fichero, const char *formato, ...)
{
    ASERTO_PUNTERO(formato);
    if (formato == NULL) return;
    va_list argumentos;
    va_start(argumentos, formato);
    va_list copia;
    va_copy(copia, argumentos);
    int n = vsnprintf(NULL, 0, formato, copia);
    va_end(copia);
    if (n > 0) {
        std::string texto(static_cast<size_t>(n) + 1, '\0');
        vsnprintf(texto.data(), texto.size(), formato, argumentos);
        escribe_bytes(fichero, texto.data(), static_cast<size_t>(n));
    }
    va_end(argumentos);
}

void prg_borra_linea(progreso_t *progreso, BOOL borrar)
{
    ASERTO_PUNTERO(progreso);
    if (progreso == NULL) return;

    if (progreso->es_temporal) {
        ASERTO(progreso->hay_linea_completa == CIERTO);
        if (borrar)
            prg_printf(progreso->fichero, "\r%*s\r", static_cast<int>(progreso->longitud_linea), " ");
        else
            prg_printf(progreso->fichero, "\n");
        progreso->es_temporal = FALSO;
        progreso->longitud_linea = 0;
    } else if (progreso->hay_linea_completa) {
        prg_printf(progreso->fichero, "\n");
        progreso->longitud_linea = 0;
    }
    progreso->hay_linea_completa = FALSO;
}

void prg_escribe(progreso_t *progreso, const char *formato, va_list argumentos, BOOL es_temporal,
                 BOOL linea_completa, BOOL borrar)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(formato);
    if (progreso == NULL || formato == NULL) return;

    size_t n = formatea(formato, argumentos);
    if (es_temporal && !linea_completa) {
        ASERTO(!es_temporal);
        linea_completa = CIERTO;   // a temporary line is always complete, or the next output could not blank it
    }
    prg_borra_linea(progreso, borrar);
    escribe_bytes(progreso->fichero, s_buffer, n);
    progreso->longitud_linea += static_cast<int32_t>(n);
    progreso->hay_linea_completa = linea_completa;
    progreso->es_temporal = es_temporal;
}

// ---------------------------------------------------------------- window-mode message line

void prg_anyade_texto(progreso_t *progreso, const char *formato, va_list argumentos)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(formato);
    if (progreso == NULL || formato == NULL || !con_ventana(progreso)) return;

    size_t n = formatea(formato, argumentos);
    std::string linea;
    if (!progreso->hay_linea_completa) {
        char *actual = wet_texto(progreso->ventana);
        if (actual != NULL) {
            linea = actual;
            cad_libera(actual);
        }
    }
    linea.append(s_buffer, n);
    wet_pon_texto(progreso->ventana, linea.c_str());
}

// ---------------------------------------------------------------- messages

// The three message functions differ only in the line they leave behind.
static void mensaje(progreso_t *progreso, BOOL temporal, BOOL completa, const char *formato,
                    va_list argumentos)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(formato);
    if (progreso == NULL || formato == NULL) return;
    if (progreso->modo_texto) {
        prg_escribe(progreso, formato, argumentos, temporal, completa, CIERTO);
    } else {
        prg_anyade_texto(progreso, formato, argumentos);
        progreso->hay_linea_completa = completa;
    }
}

void prg_mensaje(progreso_t *progreso, const char *formato, ...)
{
    va_list argumentos;
    va_start(argumentos, formato);
    mensaje(progreso, FALSO, FALSO, formato, argumentos);
    va_end(argumentos);
}

void prg_mensaje_temporal(progreso_t *progreso, const char *formato, ...)
{
    va_list argumentos;
    va_start(argumentos, formato);
    mensaje(progreso, CIERTO, CIERTO, formato, argumentos);
    va_end(argumentos);
}

void prg_incidencia(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, int icono,
                    const char *formato, ...)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(formato);
    if (progreso == NULL || formato == NULL) return;
    va_list argumentos;
    va_start(argumentos, formato);
    if (progreso->modo_texto) {
        prg_escribe(progreso, formato, argumentos, FALSO, CIERTO, CIERTO);
    } else {
        prg_anyade_texto(progreso, formato, argumentos);
        if (con_ventana(progreso))
            wet_anyade_incidencia_actual(progreso->ventana, con_fecha, con_hora, icono);
        progreso->hay_linea_completa = CIERTO;
    }
    va_end(argumentos);
}

void prg_incidencia_error(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, const char *formato, ...)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(formato);
    if (progreso == NULL || formato == NULL) return;
    va_list argumentos;
    va_start(argumentos, formato);
    if (progreso->modo_texto) {
        prg_escribe(progreso, formato, argumentos, FALSO, CIERTO, FALSO);
    } else {
        if (con_ventana(progreso)) wet_restaura(progreso->ventana);
        prg_anyade_texto(progreso, formato, argumentos);
        if (con_ventana(progreso)) wet_anyade_incidencia_actual(progreso->ventana, con_fecha, con_hora, 3);
        progreso->hay_linea_completa = CIERTO;
    }
    va_end(argumentos);
}

void prg_anyade_incidencia(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, int icono)
{
    ASERTO_PUNTERO(progreso);
    if (progreso == NULL) return;
    if (progreso->modo_texto) {
        progreso->hay_linea_completa = CIERTO;
        progreso->es_temporal = FALSO;
    } else if (con_ventana(progreso)) {
        wet_anyade_incidencia_actual(progreso->ventana, con_fecha, con_hora, icono);
    }
}

void prg_pon_titulo(progreso_t *progreso, const char *texto)
{
    ASERTO_PUNTERO(progreso);
    ASERTO_PUNTERO(texto);
    if (progreso == NULL || texto == NULL) return;
    if (progreso->modo_texto)
        prg_incidencia(progreso, 0, 0, 0, "%s", texto);
    else if (con_ventana(progreso))
        wet_pon_titulo(progreso->ventana, texto);
}

// ---------------------------------------------------------------- window controls

void prg_muestra_barra(progreso_t *progreso, BOOL visible)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso)) wet_muestra_barra(progreso->ventana, visible);
}

void prg_pon_rango(progreso_t *progreso, double min, double max)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso)) wet_pon_rango(progreso->ventana, min, max);
}

void prg_pon_avance(progreso_t *progreso, double valor)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso)) wet_pon_avance(progreso->ventana, valor);
}

void prg_restaura(progreso_t *progreso)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso)) wet_restaura(progreso->ventana);
}

void prg_pon_temporizador(progreso_t *progreso, int32_t milisegundos)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso))
        wet_pon_temporizador(progreso->ventana, milisegundos);
}

void prg_pon_funcion_temporizador(progreso_t *progreso, prg_funcion_temporizador_t funcion,
                                  void *dato)
{
    ASERTO_PUNTERO(progreso);
    if (progreso != NULL && con_ventana(progreso))
        wet_pon_funcion_temporizador(progreso->ventana, progreso, funcion, dato);
}

// ---------------------------------------------------------------- ending

// The window is gone after a confirmed cancellation: only the record is left.
static void libera_cancelado(progreso_t **progreso)
{
    mem_free(*progreso);
    *progreso = NULL;
}

BOOL prg_cancelado(progreso_t **progreso)
{
    ASERTO_TEXTO(progreso != NULL && *progreso != NULL, "(progreso) != NULL");
    if (progreso == NULL || *progreso == NULL) return FALSO;
    if (!con_ventana(*progreso)) return FALSO;
    if (!wet_cancelado(&(*progreso)->ventana)) return FALSO;
    libera_cancelado(progreso);
    return CIERTO;
}

BOOL prg_espera(progreso_t **progreso)
{
    ASERTO_TEXTO(progreso != NULL && *progreso != NULL, "(progreso) != NULL");
    if (progreso == NULL || *progreso == NULL) return FALSO;
    if (!con_ventana(*progreso)) return FALSO;
    if (!wet_espera(&(*progreso)->ventana)) return FALSO;
    libera_cancelado(progreso);
    return CIERTO;
}

void prg_fin(progreso_t *progreso)
{
    ASERTO_PUNTERO(progreso);
    if (progreso == NULL) return;
    if (progreso->modo_texto) {
        prg_borra_linea(progreso, CIERTO);
        if (progreso->fichero != NULL) lc_fclose(progreso->fichero);
    } else if (progreso->ventana != NULL) {
        wet_destruye(&progreso->ventana);
    }
    mem_free(progreso);
}

plat_hwnd_t prg_ventana(const progreso_t *progreso)
{
    ASERTO_TEXTO(progreso != NULL, "(progreso) != NULL");
    if (progreso == NULL || progreso->ventana == NULL) return NULL;
    return wet_ventana(progreso->ventana);
}
