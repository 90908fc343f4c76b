// elemaser.h - how the element kernels report a failed check (elem_).
//
// The kernels check their preconditions and their own results; a failed
// check is reported and the computation goes on, as the suite always did.
// The layer above (the element files) may register its own report, so that
// a calculation step in strict mode ends naming the element instead; until
// one is registered a report is the basic library's error_aserto.
//
// Module state: the registered report (NULL: error_aserto); single-threaded.
#pragma once

#include "plat_base.h"

typedef int (*elem_informe_t)(const char *expresion, const char *modulo, int linea);

void elem_registra_informe(elem_informe_t informe);   // NULL: back to error_aserto
int elem_aserto(const char *expresion, const char *modulo, int linea);
int elem_error_interno(const char *texto, const char *modulo, int linea);

#define ELEM_ASERTO(c) ((void)((c) ? 0 : elem_aserto(#c, MODULO_FUENTE, __LINE__)))
#define ELEM_ASERTO_TEXTO(c, texto) ((void)((c) ? 0 : elem_aserto((texto), MODULO_FUENTE, __LINE__)))
#define ELEM_ASERTO_PUNTERO(p) ELEM_ASERTO_TEXTO((p) != NULL, "(" #p ") != NULL")
#define ELEM_ERROR_INTERNO(texto) ((void)elem_error_interno((texto), MODULO_FUENTE, __LINE__))

// CIERTO when the kernels check their own solutions (ENPRUEBA set).
BOOL elem_en_prueba(void);
