// combusos.h - one use of the combination module (a kind of design that
// needs combinations): the groups of the open group file that serve it
// under its code, the group chosen, and the simple combinations of that
// group with their coefficients, read from the file on demand.
//
// A compound combination whose two stored values differ for d hypotheses
// stands for 2^d simple ones; simple combination k of a group is offset
// k - acum[j-1] of compound j, the first whose cumulative count passes k
// (found by binary search).  Offset bit b (from the first differing
// hypothesis) set takes the second coefficient, clear the first.
//
// The record never opens or closes the file; it holds one compound and
// one simple combination in memory.  A header whose group table passes
// the file's end stops with the read error that names the file.
//
// Mended faults (what the plain reading gives, what this module does, why):
// - A group whose combinations expand past 65535 (or 2^d past 32 bits) in
//   a file written elsewhere wrapped its counts: the group gets no
//   combinations and one warning on the error stream.
// - A combination record beyond the file's end was a short read: its
//   coefficients are 0, with a warning.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct {
    FILE *fichero;
    int32_t nHipots, numNormas, numGrupos;
    int64_t longitud;          // of the file
    int32_t nGrupos;
    int32_t *grupos;           // file indices of the groups serving the use
    int32_t elegido;           // into grupos, -1 before a choice
    int32_t combsAntes;        // compound combinations stored before the chosen group
    int32_t nCombsCom;
    uint32_t *acum;            // cumulative simple counts, nCombsCom entries
    int32_t comMemoria;        // the compound combination in memory, -1 none
    double *coef1, *coef2;     // its coefficients
    int16_t *pares;            // its raw pairs
    int32_t simpleMemoria;     // the simple combination in memory, -1 none
    double *coefs;
} usos_t;

usos_t *usos_Crea(FILE *fichero, int32_t nHipots, int32_t norma, int32_t uso);
void usos_Libera(usos_t *usos);
void usos_SetGrupo(usos_t *usos, int32_t indice);
double usos_GetCoef(usos_t *usos, int32_t nComb, int32_t nHp);
int32_t usos_GetNCombs(const usos_t *usos);
void usos_GetNombreGrupo(const usos_t *usos, int32_t nGrupo, int32_t longitud, char *buffer);
void usos_GetNombreComb(usos_t *usos, int32_t nCombCom, int32_t longitud, char *buffer);
double usos_GetCoefCom1(usos_t *usos, int32_t nCombCom, int32_t nHp);
double usos_GetCoefCom2(usos_t *usos, int32_t nCombCom, int32_t nHp);
