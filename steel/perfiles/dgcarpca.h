// dgcarpca.h - the member editor's panel of the haunches of a rolled I:
// four ends (start top, start bottom, end top, end bottom), each present
// or not and given as a length or as a percentage of the member length.
//
// Items from id0, six an end in the order above (events first in each):
// 0 the check box (haunch present), 1 and 2 the radio buttons of a length
// and of a percentage (a group of their own), 3 the value, 4 the
// millimetres' unit, 5 "%".  An event's number is its item's offset: end
// evento / 6, item evento % 6.
//
// Working values: per end present or not, percentage or length, and the
// value (metres for a length, a plain number for a percentage).  Without a
// member length (mode 2) only the two start ends are offered and a present
// end with no value becomes 1 m or 10 % when the record is built.  Per side
// (top, bottom) the two haunches may take up to the whole member: 60 % and
// 40 % pass, 60 % and 45 % are refused.
#pragma once

#include <cstdint>

#include "cartela.h"
#include "dialogos.h"

enum { DGCARPCA_MARCA = 0, DGCARPCA_LONGITUD = 1, DGCARPCA_PORCENTAJE = 2, DGCARPCA_VALOR = 3, DGCARPCA_UD_MM = 4,
       DGCARPCA_UD_PG = 5, DGCARPCA_ITEMS_EXTREMO = 6 };
enum { DGCARPCA_INI_SUP = 0, DGCARPCA_INI_INF = 1, DGCARPCA_FIN_SUP = 2, DGCARPCA_FIN_INF = 3, DGCARPCA_EXTREMOS = 4 };
#define DGCARPCA_NUM_ITEMS 24   // DGCARPCA_EXTREMOS x DGCARPCA_ITEMS_EXTREMO

typedef struct {
    BOOL presente;
    BOOL porcentaje;   // the value is a percentage of the member length
    double valor;
} dgcarpca_extremo_t;

typedef struct {
    dgcarpca_extremo_t e[DGCARPCA_EXTREMOS];
} dgcarpca_valores_t;

void dgcarpca_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const double *longitud_pieza,
                      const cartelas_t *cartelas, dgcarpca_valores_t *v);
void dgcarpca_items(qdlog dlg, int16_t id0, int tipo_seccion, const dgcarpca_valores_t *v);
BOOL dgcarpca_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, const double *longitud_pieza,
                     dgcarpca_valores_t *v);
// 1 when the sums per side are within 100 % (always in mode 1), -1 when
// the top pair passes it, else -2 when the bottom pair does.
int dgcarpca_longitudes_compatibles(const dgcarpca_valores_t *v, int tipo_seccion, const double *longitud_pieza);
// The end's kind: 0 absent, 1 a length, 2 a percentage.
uint16_t dgcarpca_tipo_extremo(const dgcarpca_extremo_t *e);
// Mode 2: a present end without a value takes 1 m or 10 %.
double dgcarpca_normaliza_dato(uint16_t tipo, double valor);
cartelas_t *dgcarpca_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const double *longitud_pieza,
                          const dgcarpca_valores_t *v);
