// velknomb.h - basic services under the names the materials and job code
// calls them by.
//
// Thin forms of services the basic library provides under its own names:
// an empty array of pointers, and the last-job files of velkbin.h.
#pragma once

#include "plat_base.h"

struct array_t;

array_t *arr_CrearPunteros(void);   // as arr_Crear(0, elem_PUNTERO, 0)
// The path stored in a last-job file, a new string; NULL when there is none.
char *bin_lee_ultimo(const char *nombre);
// Writes the last-job file nombre with ruta; with no ruta deletes it.
void bin_graba_ultimo(const char *ruta, const char *nombre);
