// velknomb.cpp - basic services by their callers' names.
#include "velknomb.h"

#include "array.h"
#include "velkbin.h"

array_t *arr_CrearPunteros(void) { return arr_Crear(0, elem_PUNTERO, 0); }
char *bin_lee_ultimo(const char *nombre) { return bin_lee_fich_ultimo(nombre); }
void bin_graba_ultimo(const char *ruta, const char *nombre) { bin_graba_fich_ultimo(ruta, nombre); }
