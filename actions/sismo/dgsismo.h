// dgsismo.h - the table of the seismic codes the program offers: their
// order in the code list, their names (texts of the SISMO catalog), and
// which of them the program can calculate.  Every code of the record is in
// the table, in code order.
#pragma once

#include <cstdint>

#include "datsismo.h"

uint16_t dgsismo_num_tipos_sismo_aceptados(void);   // 12
uint16_t dgsismo_indice_tipo(int32_t codigo);
uint16_t dgsismo_indice_sismo(const datsismo_t *sismo);
const char *dgsismo_nombre_tipo(uint16_t indice);     // the catalog's text
const char *dgsismo_nombre_sismo(const datsismo_t *sismo);
void dgsismo_asigna_tipo(datsismo_t *sismo, uint16_t indice);
// Warns (SISMO 55 naming the code) when the code may not be calculated;
// *calculable, when given, gets the answer.
void dgsismo_comprueba_tipo(const datsismo_t *sismo, BOOL *calculable);
