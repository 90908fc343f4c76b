// prueba_pilar.h - the column records' neighbours in tests: default
// base-plate data, writers of the old plate forms of versions 41 and
// before (the real readers read them), and tie arrangements, as the column
// records of the job file read and write them (library velk_prueba_obra,
// with prueba_obra.h).  The column pieces, their steel members, the plate
// records and the profile references are the steel library's own
// (prueba_miembro.h makes test members).
// prueba_pilar_vivos() counts the tie arrangements made here and alive.
#pragma once

#include <cstdint>
#include <cstdio>

#include "piezas.h"
#include "placas.h"
#include "prueba_obra.h"
#include "tablas.h"
#include "tabrec.h"

#define PRUEBA_MAX_CERCOS 8
#define PRUEBA_MAX_BARRAS_CERCO 16

int prueba_pilar_vivos(void);
void prueba_pilar_cuenta(int cambio);   // a fake record made (1) or freed (-1)
// Real default plate data (no plate, the anchorage zone by default).
datancl_t *prueba_placa(void);
// A real tie arrangement (tables/tabrec.h) of ties of two bars each:
// {1, 2}, {3, 4}, ...; freed with tabla_libera_disp_cercos.
disp_cercos_t *prueba_disp_cercos(uint8_t numCercos);
// Writers of the version-41 plate block (the plate part of a version-0
// plate record) and plate result (the plate part of a version-0 result).
void prueba_graba_placa_antigua(FILE *fichero);
void prueba_graba_res_placa_antigua(FILE *fichero);
