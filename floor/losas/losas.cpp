// losas.cpp - the table of services of the programs above the slab model.
#define MODULO_FUENTE "losas (LOSAS)"

#include "losas.h"

#include <cstddef>

static funciones_losas_t s_funciones = {};

void losas_registra_funciones(const funciones_losas_t *funciones)
{
    s_funciones = funciones != NULL ? *funciones : funciones_losas_t{};
}

void losas_libera_funciones(void) { s_funciones = funciones_losas_t{}; }

double dib_altura_texto(void)
{
    return s_funciones.fptr_dib_altura_texto != NULL ? s_funciones.fptr_dib_altura_texto() : 0.2;
}

const funciones_losas_t *losas_funciones(void) { return &s_funciones; }
