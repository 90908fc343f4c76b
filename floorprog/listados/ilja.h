// ilja.h - the beam reinforcement listing, full form, and what the reduced
// form (iljr.h) shares with it.
//
// Frame by frame and span by span: the span's section, the required
// reinforcement at seven and at three points, the moment, shear and
// torsion envelopes with their extremes, the placed bars, stirrups, skin
// bars, solid ends, lattices, the prestressed line and the deflections.
// Every line comes from the definition "UNI"+language+".LIS" (fdl.h, 68
// entries); the argument kinds of each entry are in ilja_tipos_seccion.
// The results come from the job's beam results file (laj.h), the bars of
// each span from the job's frame file (vigfich.h, etv.h) or, with SI_BASIC
// set, from the older reinforcement file (favl.h); the listing run opens
// and closes that source around the frames.
//
// Forces: the results hold kp cm, kp and kp/cm2; moments print x 0.00001,
// forces x 0.001, both x 9.81 in unit system 2.  In the languages BR, AR
// and MX the required reinforcement prints as an area (value / fyd), else
// as a capacity.
//
// Departures from the design this module follows:
//   - the span count came from the results file and the spans were read
//     from the frame past its end when the frame had been edited since the
//     calculation; here the two counts are compared, a mismatch reported
//     once a frame and the spans both hold printed;
//   - a span block higher than a page stopped the listing silently; here
//     the user is told which frame and span did not fit and that the
//     listing stopped;
//   - a job without its beam results file stopped the program when the
//     listing opened it; here it is reported and the frames list nothing;
//   - every value text is formatted into its field with bounds (9, 12, 14
//     and 19 characters); a value too wide for its field prints as
//     asterisks.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "vimpr.h"

struct tramo_laj_t;
struct etv_tramo_t;
struct portico;
struct array_t;

#define ILJA_SECCIONES 68
#define ILJA_MSG_FYD_NULA 236   // floor catalog: a design strength of 0

// Argument kinds of entry n of the full definition ('i', 'd', 's'; NULL none).
const char *ilja_tipos_seccion(int16_t n);

// Opens the definition on salida (alternative entries when sin_negrita)
// and the job's beam results file; 0 when the definition cannot be opened.
int ilja_abre(vimpr_salida_t *salida, BOOL sin_negrita);
// Closes the definition, its job and output, and the results file.
void ilja_cierra(void);
// The group header (entries 0, 1 and 21 kept together); FALSO when
// printing stopped.
BOOL ilja_cabecera_grupo(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas);
// Frame nPEnDisco of group nG, shown as nPortico, whose results begin at
// posicion_laj.  FALSO when printing stopped or the listing must end.
BOOL ilja_imprime_portico(int16_t nPortico, int16_t nG, int32_t posicion_laj, BOOL opc_armado, BOOL opc_puntos,
                          BOOL opc_cuantias, BOOL opc_maximos, BOOL opc_tres_puntos, BOOL opc_flechas,
                          BOOL sin_negrita, int16_t nPEnDisco);

/* ---------------------------------------------------------------- shared with the reduced form */

// Opens definition "UNI"+language+ext of nLineas entries (kinds from
// tipos_de) and the results file.
int ilja_abre_definicion(vimpr_salida_t *salida, BOOL sin_negrita, const char *ext, int16_t nLineas,
                         const char *(*tipos_de)(int16_t));
BOOL ilja_resultados_abiertos(void);
// The group header, its block kept with `despues` lines (0: itself).
BOOL ilja_cabecera(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas, int32_t despues);
// The two support names of the span, ended (at most 6 characters).
void ilja_nombres_apoyos(const struct etv_tramo_t *etv, char org[7], char ext[7]);

// The frame being listed: the spans its results and its span source hold.
typedef struct ilja_portico_t {
    int16_t nPortico, nG, nPEnDisco;
    int16_t numTramos;          // spans printed: those both sources hold
    BOOL basico;                // spans from the older reinforcement file
    struct portico *portico;    // the stored frame (not basico)
    struct array_t *montaje, *positivas;
    double recLat;
} ilja_portico_t;

// Reads the frame's results header and its span source; FALSO (nothing to
// free) when the results file is not open or the position is refused.
BOOL ilja_empieza_portico(ilja_portico_t *p, int16_t nPortico, int16_t nG, int32_t posicion_laj, int16_t nPEnDisco);
// The next results record and span j's record (from 1).  FALSO when the
// record cannot be read or, in area mode, a design strength is 0 (told
// with message 236): the listing stops.
BOOL ilja_lee_tramo(ilja_portico_t *p, int16_t j, struct tramo_laj_t *laj, struct etv_tramo_t *etv);
void ilja_termina_portico(ilja_portico_t *p);

double ilja_factor_fuerza(void);      // 9.81 in unit system 2, else 1
BOOL ilja_modo_area(void);            // the language prints areas
// The first character of entry n, `defecto` when absent.
char ilja_letra(int16_t n, char defecto);
// A required value as printed: / fyd in area mode, else x 0.001 x factor.
double ilja_valor_armado(double valor, double fyd);
// The prestressed line into destino: entry s_linea with the bars 1 and 2
// through s_barra and the heel's family and type through s_familia (entries
// 54, 55, 56 in either definition).  FALSO, destino empty, without the entry.
BOOL ilja_linea_pretensado(const struct etv_tramo_t *etv, char signo, int16_t s_linea, int16_t s_barra,
                           int16_t s_familia, char *destino, size_t tamanyo);
// f / 1000 and luz / f, 9999999 when |f| <= 0.00005.
void ilja_flecha(int16_t flecha, int16_t luz_cm, double *f, double *razon);
// Reserves a block of `lineas` lines; when it cannot fit a page the user
// is told which frame and span and that the listing stopped.  FALSO: stop.
BOOL ilja_reserva_bloque(int32_t lineas, int16_t nPortico, int16_t nG, int16_t j);
// All seven torsions present (none below -0.00005).
BOOL ilja_torsiones_validas(const struct tramo_laj_t *t);
// The two values of the prestressed line: grupo_d[0] "%6.2f" (empty when
// 0) and grupo_d[1] "%6.2f", 15 characters at most.
void ilja_texto_pretensado(const struct tramo_laj_t *t, char a[16], char b[16]);
// A text in destino longer than its field of `ancho` characters becomes
// `ancho` asterisks.
void ilja_ajusta_campo(char *destino, size_t tamanyo, size_t ancho);
