// laj.h - the beam results file of the job (.LAJ).
//
// The file is written by the beam design, outside this program, named as
// the job with extension "LAJ" in the job's results folder; the beam
// reinforcement listings read it frame by frame: a frame header at the
// frame's position (its span count), then one fixed-size record a span.  The
// module holds the open file (or none), its version and one record buffer
// of 568 bytes, allocated on first use and zeroed before every read.
//
// Layout (little-endian):
//   @0  u16 version, 1..7 (0 reads as 1)
//   entries located by byte offset: u16 value, 4 bytes   (laj_lee_entrada);
//     a frame's header: its span count and a field the listings skip
//   records at the current position                    (laj_lee_registro)
//     version  <=1: 472 bytes  2: 482  3: 498  4: 502  5: 512  6: 560  7: 568
//   An older record leaves the later fields with these values:
//     below 2: bytes 472..474 = 1, 475..480 = 0
//     below 3: 482..497 = 0
//     below 4: 498..501 = 0; i16 @34 = i16 @0; i16 @42 = @0 - @40 - @44
//     below 5: 502..504 and 506..511 = 0
//     below 6: twelve f32 @512..559 = -1.0
//     below 7: 560..567 = 0
//
// Departures from the original behaviour:
//   - a version above 7 was reported with "#830#" naming 4 as the last
//     version known; the report names 7, the last this reader takes;
//   - a record cut short by the end of the file was taken as read; here it
//     is no record (0), reported once for the open file, naming it.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define LAJ_VERSION 7
#define LAJ_BYTES_REGISTRO 568

// A value with its position along the span (m).
typedef struct {
    float valor, posicion;
} laj_par_t;

// The fields of a span record the beam listings read, at these offsets:
//   @0 i16 long_cm   @2,4,6,8 i16 dim_a, dim_b, dim_c, dim_d (cm)
//   @56 i8 tipo_seccion (tens: section kind, 40 prestressed; units 0..2)
//   @112,140,168,196 f32[7] fila_a1, fila_a2, fila_b1, fila_b2 (kp)
//   @224,252 f32[7] momento1, momento2 (kp cm)   @280,308 cortante1, 2 (kp)
//   @336 m_neg_org  @344 v_org  @352 m_vano  @360 v_ext  @368 m_neg_ext
//   @376,388,400,412 f32[3] grupo_a..d   @424,436,448,460 pos_a..d (m)
//   @482 m_pos_org  @490 m_pos_ext (pairs, not aligned)
//   @512 f32[7] torsion (kp cm, below -0.00005 absent)  @540 t_3
//   @544,548 t_max1, t_max2 and @552,556 their positions
//   @560 fydB  @564 fydA (kp/cm2; 0 in records below version 7)
typedef struct tramo_laj_t {
    int16_t long_cm;
    int16_t dim_a, dim_b, dim_c, dim_d;
    int16_t tipo_seccion;
    float fila_a1[7], fila_a2[7], fila_b1[7], fila_b2[7];
    float momento1[7], momento2[7], cortante1[7], cortante2[7];
    laj_par_t m_neg_org, v_org, m_vano, v_ext, m_neg_ext, m_pos_org, m_pos_ext;
    float grupo_a[3], grupo_b[3], grupo_c[3], grupo_d[3];
    float pos_a[3], pos_b[3], pos_c[3], pos_d[3];
    float torsion[7];
    float t_3;
    laj_par_t t_max1, t_max2;
    float fydA, fydB;
} tramo_laj_t;

BOOL laj_existe(void);
// Opens the file and reads its version; 0 when no path can be formed.  A
// version above 7 is reported and leaves no file open.
int laj_abre(void);
void laj_cierra(void);
int16_t laj_version(void);   // -1 with no file open
// With an open file: the u16 value and 4 bytes at offset; 1, else 0.
int laj_lee_entrada(uint16_t *valor, uint8_t datos[4], int32_t offset);
// One record at the current position into the buffer; 1 when read.
int laj_lee_registro(void);
// The record buffer, zeroed (allocated on first use).
uint8_t *laj_registro(void);
void laj_libera(void);

// The frame header at posicion: its span count; 0 with no file open or a
// position beyond the file (reported).  The frame's records follow it.
int laj_lee_portico(int16_t *numTramos, int32_t posicion);
// The next record read and decoded into tramo (older versions completed as
// above); 0, tramo zeroed, when there is none.
int laj_lee_tramo(struct tramo_laj_t *tramo);
// A record buffer of LAJ_BYTES_REGISTRO bytes decoded.
void laj_decodifica(const uint8_t *registro, struct tramo_laj_t *tramo);
