// vigdib.h - the frame's drawing data: its nodes, vibrator gaps and
// section drawings, compared and freed with the frame.
//
// A node lies at dl from the origin of its span; a column centred on dl
// (POS_CENTRO), ending at dl (POS_CENDER) or starting there (POS_CENIZQ).
//
// Not built yet: the bar diameters and steels of the beam series and their
// names (the series lookups of the job's results).
#pragma once

#include "plat_base.h"

struct portico;
struct datos_pilar;
struct tramo;
struct nudo;
struct vibrador;
struct seccion_portico;

// Same kind and vertex, dl within PORT_TOL, and equal trimmer spans or
// column data.
BOOL vig_son_iguales_nudos(const struct nudo *nudo1, const struct nudo *nudo2);
BOOL vig_son_iguales_vibradores(const struct vibrador *vib1, const struct vibrador *vib2);
// The two spans and the two positions (within PORT_TOL).
BOOL vig_son_iguales_secciones(const struct seccion_portico *sec1, const struct seccion_portico *sec2);
// --- node geometry --------------------------------------------------------------
BOOL vig_es_pilar_apeado_nudo(const struct nudo *nudo);   // the column stands on the beam
// Widths along the frame of the support below and above the beam.
void vig_lados_nudo(const struct nudo *nudo, double *ladoInf, double *ladoSup);
void vig_lados_pilar(const struct datos_pilar *pilar, double *ladoInf, double *ladoSup);
void vig_lados_brochal(const struct tramo *brochal, double *ladoInf, double *ladoSup);
// The stretch of its span the node occupies, measured like its dl.
void vig_extension_nudo(const struct nudo *nudo, double *dl_min, double *dl_max);
// The first span starting and the first ending at the node (USHRT_MAX: none).
void vig_tramos_nudo(const struct portico *portico, uint16_t indNudo, uint16_t *ind_tramo_org,
                     uint16_t *ind_tramo_ext);

// Frees what the node owns (references, column pieces or trimmer span).
void vig_libera_nudo(struct nudo *nudo);
// Frees what the section drawing owns (intervals and text).
void vig_libera_seccion(struct seccion_portico *seccion);
