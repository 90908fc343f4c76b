// fgeom.h - the job's shear-wall types and used walls in the main job file.
//
// After the type count (written by fobra, u16), only when it is above 0:
//   u16 numGeoTipo again; per type the dimension-line geometry with the
//   wall-data and leg-width hooks of cpant.h; u16 numGeoUsadas; per used wall:
//     u16 geoTipo, string ref, u16 punto, char cimentacion_o_apeo, char
//     caracter_2, 3 f64 giro, desplazamiento_x, desplazamiento_y,
//     mesh numbering                                 (when calculada)
//     design results                                 (when con_resultados)
//     u16 numDesplRotulos, then that many times 6 f64.
// Mesh numbering (n the floors of the wall's type):
//   u16 valor; u16 numVertices; per vertex f64 x, f64 y, u32, S/N comun,
//   S/N marca; u16 numSegmentos; per leg u16, u16, u16 count, count u32;
//   n + 1 pairs u32 parteDePlanta, u32 primerNudoDePlanta; per floor u16
//   valor, then per vertex u16 count and, for an 'S' vertex, count pairs
//   u32 nudoInter, u32 parteInter.
// Design results: per floor and per leg of the type a wall reinforcement
// record (armado2d.h; the newer form from version 59); none before version
// 6, where the floors' lists are left empty.
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"

void fgeo_graba(FILE *fichero, obra_t *obra);
// Reads the block after a type count numGeoTipo above 0.
void fgeo_lee(FILE *fichero, uint16_t version, obra_t *obra, uint16_t numGeoTipo);
