// kirarm.h - the beam reinforcement file ARMVIGAS.DAT and the beam-alignment
// error file (EAV) of a calculated job (kir_).
//
// ARMVIGAS.DAT: 256-byte sectors, positions (sector, offset) from 1, 16-bit
// integers big-endian, written in version KIR_FAV_VERSION (12), groups
// numbered from 0 (0 the foundation):
//
//   sector 1            offset 1 version, 3 group count (groups 0..n-1),
//                       59 the job's beam numbering criterion (low byte)
//   sectors 4g+2..4g+5  group g: offset 1 frame count, 3.. one signed byte
//                       a frame, its span count (at most 127; at most 1022
//                       frames a group)
//   then, group after group and frame after frame: the frame sector
//   (offset 1 one signed byte, its span count; node fields at 25 + 8n and
//   224 + n left 0: point supports without names), followed by one sector
//   a span in the form the floor program's span reader reads (lengths in
//   cm, bytes unless said, a diameter code ind_diam + 16 ind_acero: the
//   bar's index in its steel's diameter series and the steel's index, 0
//   when either is 16 or more):
//
//     offset  content
//     1       u16 span length
//     4       span kind 5 (a plain rectangular beam)
//     6, 7    its nodes in the frame sector: the span's number - 1 and number
//     16      top bars at the left end, entry 0: count, diameter code,
//             u16 length (a quarter of the span)
//     28      top bars at the right end, entry 0, the same
//     58, 59  bottom bars: count (0: no entry fits), diameter code (the
//             span's length)
//     78      central stirrup zone over the whole span: hoop positions 1,
//             diameter code, spacing; 137, 138, 139 hoops a position (legs
//             / 2), an extra leg (odd legs), its positions (1)
//     120,121 width, depth
//     130     beam series
//     148     u16 continuity key 0 (stored 32000)
//     150     the span's name, 30 characters padded with spaces
//     213,218 its supports' names, 5 spaces each
//     224     u16 span length for the deflection ratios
//     226     1 in a foundation frame (group 0), else 0
//   and KIRVO's own figures where that reader reads nothing (u16, mm):
//     189, 191, 193  width, depth, length
//     227     layout byte KIR_FAV_FORMA (1)
//     228, 230, 232  diameters of the bottom, top left, top right bars
//     234, 236, 238  stirrups: diameter, legs, spacing
//     240     failure bits (kirdim.h KIR_FALLO_*): 0 a sound span
//     242, 244  anchorage and lap of the bottom bars
//     246, 248, 250  required areas, mm2: bottom, top left, top right
//     252     required stirrup area, mm2/m
//   A span sector without the layout byte is of KIRVO's earlier form (u16
//   from offset 1: bottom count and diameter, top left, top right, the
//   stirrups' diameter, legs and spacing, failure bits, width, depth,
//   length, anchorage, lap, areas; a u16 span count in the frame sector),
//   which the check still reads back (kirpost.h).
//
// Mended: the span sectors were written in that earlier form, where the
// floor program's reader finds the span's length, kind and top bars in the
// bar counts and diameters and no bottom bar at all (its offset 58), and the
// frame sector's span count was a u16 whose high byte (0) the reader takes
// for the count; the spans are now written in the reader's form, KIRVO's
// own figures moved to offsets it does not read.
//
// The file is built in memory and written whole to the caller's path.
//
// EAV (format 3, floor/feav.h): "@@", u16 3, u16 last group, one i32 offset
// a group 0..last (0: no list), each list a u16 count and 15-byte records.
// The kinds KIRVO reports (the beam error kinds of the floor program): 13
// bottom bars, 7 top bars (dato 0 the left end, 1 the right end), 37
// stirrups, 41 torsion reinforcement, 3 the web crushes, 5 above the
// largest ratio, 39 span over depth; valor the demand over the capacity
// (0 when no table entry fits), for 39 L/d; valorAuxiliar 0.
//
// MOSERR.TXT (kir_lista_moserr, through moserr.h): per group with errors an
// empty line and the heading #468# with the group, per beam line #469#
// with its number, per error "    #470# <span>: <the kind's text>", and
// ": %.2f" with valor when it is not 0.  The floor program's own listing
// (eav_lista_errores) takes only a few kinds; the post-processing lists
// every failing span.
#pragma once

#include <cstdint>

#include "feav.h"
#include "kirdim.h"
#include "plat_base.h"

#define KIR_FAV_VERSION 12
#define KIR_FAV_FORMA 1   // layout byte of the span sectors (offset 227)
#define KIR_ERR_INF 13
#define KIR_ERR_SUP 7
#define KIR_ERR_ESTRIBOS 37
#define KIR_ERR_TORSION 41
#define KIR_ERR_ALMA 3
#define KIR_ERR_MAXIMA 5
#define KIR_ERR_FLECHA 39

typedef struct kir_vano_arm_t {
    char nombre[31];
    kir_seccion_t seccion;
    double longitud;
    kir_armado_t armado;
    kir_entrada_barras_t inf, supIzq, supDer;   // the chosen bars (num 0: none)
    kir_entrada_estribos_t estr;                // the chosen stirrups (ramas 0: none)
    uint16_t acero;                             // the steel of its bars (materials record index)
    uint8_t serie;                              // its beam series
} kir_vano_arm_t;

typedef struct kir_portico_arm_t {
    uint16_t numVanos;
    const kir_vano_arm_t *vanos;
} kir_portico_arm_t;

typedef struct kir_grupo_arm_t {
    uint16_t numPorticos;
    const kir_portico_arm_t *porticos;
} kir_grupo_arm_t;

// Writes ARMVIGAS.DAT for groups 0..numGrupos-1; FALSO (nothing written)
// when a group has more frames or a frame more spans than the file holds.
BOOL kir_graba_armvigas(const char *ruta, uint16_t numGrupos, const kir_grupo_arm_t *grupos, uint8_t criterio);
// The diameter code of a bar of diam (m) of steel `acero`: ind_diam + 16
// ind_acero, 0 when the diameter is not in the steel's series or either
// index is 16 or more.
uint8_t kir_codigo_diametro(double diam, uint16_t acero);
// The chosen entries of a design put into the span record.
void kir_vano_de_armado(kir_vano_arm_t *v, const kir_armado_t *a, const kir_tablas_t *t);

// The errors of a span's failure bits appended to `errores` (a pointer array
// of errAV_t, feav.h).
void kir_errores_vano(array_t *errores, uint16_t alineacion, uint16_t viga, const kir_armado_t *a);
// Writes the EAV file: errores[g] the errors of group g (NULL: none).
void kir_graba_eav(const char *ruta, uint16_t numGrupos, array_t *const *errores);
// Lists the errors of group g in the open MOSERR.TXT; whether it wrote any.
BOOL kir_lista_moserr(int grupo, const array_t *errores);
