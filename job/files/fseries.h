// fseries.h - the job's bar series, its two beam series lists and its
// reinforcement tables in the main job file.
//
// Bar series block: u16 numSeries (>= 1), then per series u16 numDiams
// (>= 1) and per diameter:
//     string nombre, f64 diametro_mm, f64 area_m2,
//     bool utilizable_en_pilares, bool utilizable_en_pantallas (from 15),
//     when either flag: f64 sep_max_cm, f64 factor_sep_lado_min,
//                       f64 factor_sep_nucleo_min, numSeries x u16 indDiamEstrMin
// Beam series block: u16 numSeries (>= 1), then per series:
//     optional string descripcion, u16 valor, five steel material records
//     (neg, pos, montage, web, stirrups: neg before pos), then the tables
//     montage, stirrup-holder, bottom, four top (flag pairs 1 1, 0 1, 1 0,
//     0 0), stirrups (from 2), web diameters (from 10).
// The reinforcement tables of the job follow the option-free order:
// columns, shear walls V (from 5) and H (from 5), solid slabs I and S,
// foundation slabs I and S (from 34), waffle I, S, drop panels I, S,
// one-way top, punching (from 10), foundation punching (from 34).  A table
// absent from an older file is built from the installed tables.
//
// The readers repair against DatMater, loaded for the job's codes: wall
// flags of files before 15, tie indices below the installed ones raised,
// and the missing series of old code-5 jobs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"

void fser_graba_series(FILE *fichero, const obra_t *obra);
// The job's copy of the series must already be freed.
void fser_lee_series(FILE *fichero, uint16_t version, obra_t *obra);

// cimentacion: the foundation list (VigasCimentacion) or the ordinary one.
void fser_graba_series_vigas(FILE *fichero, obra_t *obra, BOOL cimentacion);
void fser_lee_series_vigas(FILE *fichero, uint16_t version, obra_t *obra, BOOL cimentacion);

// The fourteen tables of datosRes (freed before reading).
void fser_graba_tablas(FILE *fichero, obra_t *obra);
void fser_lee_tablas(FILE *fichero, uint16_t version, obra_t *obra);
