// vigdib.h - the frame's drawing data: its nodes, vibrator gaps and
// section drawings, compared and freed with the frame.
//
// A node lies at dl from the origin of its span; a column centred on dl
// (POS_CENTRO), ending at dl (POS_CENDER) or starting there (POS_CENIZQ).
//
// Series lookups: a beam series of the job's results (VigasNormales, or
// VigasCimentacion for a foundation frame) gives per bar kind (BARRA_POS to
// BARRA_ALMA) its steel and its diameter series; without a job only
// BARRA_VIGAS_CIM is asked, and the steel's own series in the materials
// record answers.  After a failed check (a series, kind or diameter out of
// range) they answer USHRT_MAX, NULL or no names instead of reading out of
// range.
#pragma once

#include "plat_base.h"

struct portico;
struct obra_t;
struct datos_pilar;
struct tramo_pilar;
struct tramo;
struct nudo;
struct vibrador;
struct seccion_portico;

// Same kind and vertex, dl within PORT_TOL, and equal trimmer spans or
// column data.
BOOL vig_son_iguales_nudos(const struct nudo *nudo1, const struct nudo *nudo2);
// Column data: position, offset, supported, above and below, angle, the
// section change's level and each piece (vig_son_iguales_tramos_pilar: its
// kind and its sides or diameter).
BOOL vig_son_iguales_pilares_nudo(const struct datos_pilar *pil1, const struct datos_pilar *pil2);
BOOL vig_son_iguales_tramos_pilar(const struct tramo_pilar *tramo1, const struct tramo_pilar *tramo2);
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

// --- series and diameters ------------------------------------------------------
uint16_t vig_acero_serie(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, int32_t tipoBarra);
uint16_t vig_serie_diametros(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, uint16_t indAcero,
                             int32_t tipoBarra);
// The name of diameter indDiam (the series'), or NULL.
const char *vig_nombre_diametro(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, int32_t tipoBarra,
                                uint16_t indAcero, uint16_t indDiam);
// A new array of copies of every diameter name of the series (the caller
// frees the strings and the array); 0 and NULL when there is none.
void vig_nombres_diametros(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, uint16_t indAcero,
                           int32_t tipoBarra, uint16_t *numDiametros, char ***diametros);

// Frees what the node owns (references, column pieces or trimmer span).
void vig_libera_nudo(struct nudo *nudo);
// Frees what the section drawing owns (intervals and text).
void vig_libera_seccion(struct seccion_portico *seccion);
