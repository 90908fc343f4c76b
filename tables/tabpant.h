// tabpant.h - the wall and stair tables: two spaced groups (cara1, cara2)
// by thickness, 'H' or 'V' bars (HoV), of kind TABPANT_PANTALLAS or
// TABPANT_ESCALERAS.  The family is that of tablosas.h.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

#define TABPANT_PANTALLAS 1
#define TABPANT_ESCALERAS 2

char *tabpant_nombre_fichero(uint16_t numTabla, int32_t norma, uint16_t serie, char HoV, int tipo);
char *tabpant_titulo(uint16_t numTabla, int32_t norma, uint16_t serie, char HoV, int tipo);
tabla_armado_t *tabpant_carga(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                              char HoV, int tipo);
tabla_armado_t *tabpant_carga_primera(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char HoV,
                                      int tipo);
// The table's HoV must be the letter given.
BOOL tabpant_guarda(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                    char HoV, int tipo);
BOOL tabpant_graba(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tabpant_copia(tabla_armado_t *destino, const tabla_armado_t *origen);
void tabpant_libera(tabla_armado_t *tabla);
void tabpant_ordena(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);

// CIERTO (after its warning when avisar) at the first wrong entry of a
// wall table: with diametros a diameter outside the bar series of steel
// acero usable in walls; a pair of spacings neither of which divides the
// other.
BOOL tabpant_comprueba_tabla(const tabla_armado_t *tabla, uint16_t acero, BOOL diametros, BOOL avisar, int tipo);
