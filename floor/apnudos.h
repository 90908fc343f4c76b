// apnudos.h - alignment node records of the joist-floor reinforcement.
//
// File form: the 16-bit little-endian `indice`, then the point as two
// doubles (18 bytes) or, in the older form, two 32-bit floats (10 bytes).
// apn_graba always writes the 18-byte form.
//
// apn_lee checks that the file still holds the record before it reads: a
// record cut short by the end of the file is reported naming the file,
// nothing is read, and the answer is FALSO (the record is left zeroed).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"
#include "punto.h"

typedef struct apnudo_t {
    int16_t indice;
    punto_t punto;
} apnudo_t;

BOOL apn_lee(apnudo_t *apnudo, FILE *fichero, BOOL dobles);
void apn_graba(const apnudo_t *apnudo, FILE *fichero);
