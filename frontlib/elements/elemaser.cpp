// elemaser.cpp - the element kernels' failed-check report.
#include "elemaser.h"

#include <cstdlib>

#include "veassert.h"

// Sends failed checks and internal errors to the one report registered here, or to the basic
// library's two separate functions while the pointer is NULL; the chosen function's int result is
// handed back.
static elem_informe_t s_informe = NULL;

void elem_registra_informe(elem_informe_t informe) { s_informe = informe; }

int elem_aserto(const char *expresion, const char *modulo, int linea)
{
    if (s_informe != NULL) return s_informe(expresion, modulo, linea);
    return error_aserto(expresion, modulo, linea);
}

int elem_error_interno(const char *texto, const char *modulo, int linea)
{
    if (s_informe != NULL) return s_informe(texto, modulo, linea);
    return error_interno(texto, modulo, linea);
}

BOOL elem_en_prueba(void) { return getenv("ENPRUEBA") != NULL ? CIERTO : FALSO; }
