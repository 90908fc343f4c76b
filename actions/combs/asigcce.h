// asigcce.h - the job's special load cases (at most MAX_CCE): the type of
// each case and the front hypothesis the rebuild of the calculation data
// gave it.  The job owns one record (obra->asigCCE), freed with
// asigcce_libera.
//
// Types: -1 / -2 the front hypothesis of the first nature-1 / nature-2
// hypothesis; 1..4 a new hypothesis of that nature (3 only without
// automatic wind, 4 only without automatic seismic action); 0 none
// (hipFront 0xFFFF).
//
// Block of the job file:
//   current form  byte 10 (version) | byte numCCE | numCCE x (byte tipoCCE,
//                 u16 hipFront)
//   old form      byte numCCE (0..8) | numCCE x byte tipoCCE; hipFront is
//                 set by the next rebuild.
//
// The question about a case in use (cce_pregunta) and the dialog of the
// cases (cce_dialogo, dialog 3000 of ENTORNO) are declared in ccepreg.h,
// which the job includes; both are in dgcce.cpp with cce_llena_popup.
//
// Mended fault: a first byte of 9 or 11 to 127 (a newer version) was an
// assertion that read on as version 10, and counts and types were not
// checked: such a block, a count above 8 or a type outside -2..4 refuses
// the job file with the read error naming the block.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#ifndef MAX_CCE
#define MAX_CCE 8
#endif
#define VERSION_ACTUAL_CCE 10
#define CCE_SIN_HIPOTESIS 0xFFFF

typedef struct {
    signed char numCCE;
    signed char tipoCCE[MAX_CCE];
    uint16_t hipFront[MAX_CCE];
} asigCCE_t;

asigCCE_t *asigcce_crea(int n);          // n cases of type -1
asigCCE_t *asigcce_crea_defecto(void);   // a new job's: one case
void asigcce_valida(const asigCCE_t *asigCCE);
void asigcce_libera(asigCCE_t *asigCCE);
asigCCE_t *asigcce_lee(FILE *fichero);
void asigcce_graba(const asigCCE_t *asigCCE, FILE *fichero);
int asigcce_tipo(const asigCCE_t *asigCCE, int i);
// The catalog text of a type (owned by the catalog).
const char *asigcce_nombre_tipo(int tipo);
// Writes into the listing the underlined title, a blank line, the table of
// the cases (number from 1 and type) and a blank line.
struct listado_t;
void asigcce_listado(struct listado_t *listado, const char *titulo, const asigCCE_t *asigCCE);

// Fills a pop-up item with the type text of every case, in order, and
// selects entry seleccion.
typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
void cce_llena_popup(qdlog qdlog, qitem qitem, const asigCCE_t *asigCCE, int16_t seleccion);
