// mominpa.h - minimum moments per kind of panel span.
//
// One-way joist floors are designed for at least p*l*l/n in each span, n a
// divisor given per kind of span for the top bars at the span's outer end,
// at its inner end and for the bottom bars (0 asks for none).
//
// Record momentos_minimos_t:
//   comprobacion    32-bit: MMIN_NO_HACER_COMPROBACION, MMIN_COMPROBAR_CON_OBRA,
//                   MMIN_COMPROBAR_CON_VALORES, or 65535 when not yet set
//   tramos_mom_min  owned array of exactly four span records (isolated,
//                   end, intermediate, cantilever), present exactly when
//                   comprobacion is MMIN_COMPROBAR_CON_VALORES
// Span record tramo_mom_min_t: four 16-bit fields aplicar, neg_extremo,
// neg_interior, positivo.
//
// Stored form (text: each value then "; " and its comment; binary: the
// values alone):
//   version        16-bit, 1                 "Momentos minimos paño"
//   comprobacion   16-bit                    "Comprobacion momentos minimos"
//   when 2, for each span: a comment line with its name, then aplicar
//   ("Aplicar Valores" / "NO Aplicar Valores" words; 16-bit in binary),
//   neg_extremo, neg_interior, positivo (16-bit, with their comments).
// A version above 1 shows #1668# and ends the program (exit code 4).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define MMIN_NO_HACER_COMPROBACION 0
#define MMIN_COMPROBAR_CON_OBRA    1
#define MMIN_COMPROBAR_CON_VALORES 2
#define MMIN_SIN_DEFINIR           65535

#define MMIN_VERSION 1

typedef struct {
    uint16_t aplicar;
    uint16_t neg_extremo;
    uint16_t neg_interior;
    uint16_t positivo;
} tramo_mom_min_t;

typedef struct {
    int32_t comprobacion;
    tramo_mom_min_t *tramos_mom_min;
} momentos_minimos_t;

void mominpa_inicializa(momentos_minimos_t *mom_min_pa);
void mominpa_libera(momentos_minimos_t *mom_min_pa);
// From the two single divisors of the old format.
void mominpa_de_valores(momentos_minimos_t *mom_min_pa, uint16_t pl2N, uint16_t pl2P);
void mominpa_de_valores_obra(momentos_minimos_t *mom_min_pa, uint16_t pl2N, uint16_t pl2P);
void mominpa_copia(momentos_minimos_t *destino, const momentos_minimos_t *origen);
BOOL mominpa_iguales(const momentos_minimos_t *a, const momentos_minimos_t *b);
// Kinds 1 isolated, 2 end, 3 end mirrored, 4 intermediate, 5 cantilever,
// 6 cantilever mirrored; three zeros when there are no records or the
// kind's record does not apply.
void mominpa_valores_tramo(const tramo_mom_min_t *tramos, int tipo, uint16_t *valor1,
                           uint16_t *valor2, uint16_t *valor3);
void mominpa_serializa(momentos_minimos_t *mom_min_pa, FILE *fichero, BOOL grabar, BOOL binario);
