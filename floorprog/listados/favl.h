// favl.h - the spans of the older beam reinforcement file ARMVIGAS.DAT.
//
// Under SI_BASIC the beam listings, the beam quantities and the beam labels
// take the frames and spans of a job from ARMVIGAS.DAT instead of the
// frame file.  This reader opens the file through its addressing services
// (farmvig.h), counts the frames of a group and the spans of a frame, and
// fills the span record etv_tramo_t (etv.h) as the frame-file service does,
// so that the consumers work alike on either source.  The values only this
// file holds come back in favl_vano_t.
//
// Sectors of 256 bytes from 1, 16-bit values big-endian (the layout of the
// header and the directories is drawn in farmvig.h).  A span is read from
// its whole sector, its frame's sector and, for the bars carried over a
// support, the sectors before and after it, each read once:
//
//   frame sector  @1 i8 spans   @25+8k node k: name(3) kind(1) size1(2) size2(2)
//                 @224+k i8 code of node k
//   span sector   @1 u16 length  @4 kind 5..10  @6 @7 origin and end node
//                 @8 @20 @32 @44 top bars (left, right, over the supports),
//                 three 4-byte entries each, entries 2, 1, 0
//                 @56 erection count (+128 end deduction, +64 origin deduction)
//                 @57 its diameter  @58 bottom entry 0 (count, diameter)
//                 @60 bottom entries 1, 2  @68 @73 @78 stirrup zones
//                 @81 @83 solid ends  @85 @89 @95 lattices  @98 @100 erection
//                 ends  @102 @105 hooks  @108 bottom hooks and overhangs
//                 @120..125 section  @130 series  @131 hoops and legs
//                 @140..143 extras and stirrup deductions  @144 @145 skin
//                 @146 deflection  @148 key  @180 deflection  @182 erection
//                 group  @200 @206 tie groups  @213 @218 names (version 5)
//                 @224 span for deflections (9)  @226 foundation 0/1 (10)
//
// Field names of the record: sup_izq/der are negIzq/Der, apoyo_izq/der
// negPasaIzq/Der, their neighbour lengths negPasaIzqFuera/DerFuera, the
// hooks negIzqFuera/DerFuera, the erection extensions montajeIzq/Der and
// its deductions montajeDentroIzq/Der, the erection group the seven
// montajeAlas bytes, the node sizes anchoInf (first) and anchoSup (second).
//
// Departures from the design this module follows (the file comes from
// outside and was trusted):
//   - the erection byte was read with "greater than 128" and "greater than
//     64": 128 gave 128 bars, 192 kept 64 bars and lost the origin flag;
//     here the flags are the bits 128 and 64 and the count the low six bits;
//   - node indices beyond the frame's nodes (spans + 1, at most 24) read
//     other entries, the codes or the next sector; such a span is refused
//     (0) and the frame reported once;
//   - the neighbour length of span 1 read the frame's own node bytes and
//     that of the last span the next frame's sector or past the file; both
//     are 0 there;
//   - a negative central stirrup zone is clamped to 0 and the span marked
//     complex (noCabe), so the listings print the complex note;
//   - a prestressed family index that is none of the job's families is not
//     looked up: the span is marked complex and read without a heel;
//   - a foundation byte other than 0 or 1, and a file that ends early (it
//     stopped the program), refuse the span (0) with one report naming the
//     file.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct etv_tramo_t;

#define FAVL_MAX_VANO 23

// What only the older file holds of a span.
typedef struct {
    int8_t cod_nudo_org, cod_nudo_ext;           // node codes (the end one mirrored unless last)
    uint8_t desc_estribo_org, desc_estribo_ext;  // 255: from the node
    int16_t clave_vano;                          // continuity key
    uint8_t tipo_piel;                           // 2 with skin bars
} favl_vano_t;

// Opens the job's ARMVIGAS.DAT (of the results folder); 0 when there is none.
int favl_abre_fichero(const char *obra);
int favl_abre_ruta(const char *ruta);   // the same for a file named directly
void favl_cierra_fichero(void);
uint16_t favl_num_porticos_grupo(int16_t ngrupo);   // 0 for group 0 up to version 9
int8_t favl_num_vanos_portico(int16_t nportico, int16_t ngrupo);
// Span nV (from 1) of frame numAli (from 1) of group ngrupo into etv (and
// extra, optional); ultimo: it is the frame's last span.  0 with etv
// untouched for nV above 23 or a span refused (reported).
int favl_lee_vano(int16_t nV, int16_t numAli, int16_t ngrupo, struct etv_tramo_t *etv, BOOL ultimo,
                  favl_vano_t *extra);
int favl_dimension_nudo(int primera, int segunda);   // primera, or segunda when primera is 0

/* ---------------------------------------------------------------- the beam label codes' slots */

// The slots farmvigl_* of etiq_servicios_t (etiqvig.h): the span read here
// and turned into the codes' record (etiqetv.h); ilj_diametro_mm in whole mm.
BOOL favl_abre_etiquetas(const char *obra);
int16_t favl_num_tramos_etiquetas(uint16_t numero, int16_t grupo);
BOOL favl_etiqueta_tramo(int16_t tramo, uint16_t numero, int16_t grupo, struct etiq_etv_t *etv, BOOL ultimo);
int16_t favl_diametro_mm_etiquetas(uint8_t codigo);
// Fills those slots, keeping the others.
void favl_registra_etiquetas(void);
