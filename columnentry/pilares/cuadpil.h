// cuadpil.h - whether the reinforcement stored for a column still carries
// the column's own forces, without choosing new bars, and the design of a
// whole column again.
//
// The check of a span runs the check of a given reinforcement
// (dimenpil_comprueba_tramo) on its stored bars, walked with the worst
// cases of the span and the span above (obtramo2.h) from the job's EPP and
// EHP files, which the caller opens.  A complying record keeps its own
// ties and laps, and a computed lap longer than a stored one (not 0, and
// not for a continuing record) makes it fail; a failing record keeps its
// bars and gets the ties that the design gives those bars.  The start of a
// concrete column is checked with the first storey's piece.  A steel span
// is checked with its record's profile on the storey's member (the member
// check of the steel services, dimpilmt.h), "use the needed profile"
// switched off meanwhile, its ratio the steel ratio; a steel start has its
// stored base plate checked against the current forces and complies unless
// the plate result then reports a failure (no result: it complies).  The
// combination tables of a steel span or start are made for the check, since
// the caller hands none.
//
// Edit mode (cuadpil_comprueba_tramo_edicion, the reinforcement dialog
// after an edit): the check's own ties stay in a complying record.
//
// Module state (m_cumpleArmado, the steel ratio, the edit mode) lives from
// one span check to the next: not reentrant.
//
// Mended on purpose: the ties put aside for a check were given back only
// when the record complied, and a failing one kept the check's tie
// spacing with no hoop layout, a mix of two designs; now the stored ties
// come back after every check, and a failing record's ties are designed
// again whole for its bars.
//
// While the steel services are not registered (the steel code checks are
// a later subsystem's) a steel span fails, the user told once "Opción no
// disponible en esta versión".
#pragma once

#include <cstdio>

#include "obra.h"

// CIERTO when span tramo (USHRT_MAX: the start) complies; valor (optional)
// the steel ratio, the largest double when no steel check ran.
BOOL cuadpil_comprueba_tramo(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar, uint16_t tramo, double *valor);
BOOL cuadpil_comprueba_tramo_edicion(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar, uint16_t tramo,
                                     double *valor);
// Every span from span 0 up while they comply (message line ENTPIL2 1583,
// restored afterwards), then the start.
BOOL cuadpil_comprueba_pilar(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar);
// The column designed again from scratch (message line ENTPIL2 1698); CIERTO
// when no span is insuficiente afterwards.
BOOL cuadpil_redimensiona_pilar(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar);
// CIERTO when any span record is insuficiente (the start is not looked at).
BOOL cuadpil_pilar_insuficiente(const pilar_t *pilar);
