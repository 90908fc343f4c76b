// prueba_pilar.h - the column records' neighbours in tests: fakes of the
// file forms of base-plate data and results (a later piece builds the
// base plates), and tie arrangements, as the column records of the job
// file read and write them (library velk_prueba_obra, with prueba_obra.h).
// The column pieces, their steel members and the profile references are
// the steel library's own (prueba_miembro.h makes test members).
// What the floor model reads of a base plate: it reaches
// prueba_margen_placa beyond the piece on every side (the piece measured
// on the series given, or on the global job's when none is), its code is
// the plate data's kind field.
//
// Stored forms of the fakes (little-endian, through velkbin, so that a debug
// stream carries their type letters):
//   plate data (datancl_graba / datancl_lee):  u16 kind field; bool anchorage;
//       with an anchorage: bool widths by default, 2 f64 widths
//   plate result (resancl_graba / resancl_lee):  f64
//   version-41 plate block (datancl_lee_antiguo):  u16;
//   version-41 plate result (resancl_lee_antiguo):  f64
// prueba_pilar_vivos() counts the fake plate results, tie arrangements and
// old plate blocks alive.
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

struct resancl_t {
    double valor;
};

int prueba_pilar_vivos(void);
void prueba_pilar_cuenta(int cambio);   // a fake record made (1) or freed (-1)
resancl_t *prueba_res_placa(double valor);
// A real tie arrangement (tables/tabrec.h) of ties of two bars each:
// {1, 2}, {3, 4}, ...; freed with tabla_libera_disp_cercos.
disp_cercos_t *prueba_disp_cercos(uint8_t numCercos);
// Writers of the version-41 plate block and plate result.
void prueba_graba_placa_antigua(uint16_t valor, FILE *fichero);
void prueba_graba_res_placa_antigua(double valor, FILE *fichero);
