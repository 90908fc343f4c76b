// vigsec.h - the beam section (datosSeccionViga, viga.h) in the two data-
// file forms: binary inside the floor-group file, text in the floor
// program's configuration file (section "DATOS VIGA ACTUAL").
//
// The record, in this order (binary: u16, 8-byte double, BOOL byte; text:
// one value a line followed by its comment, a flag as a word line):
//   [version u16 = 1]          only when asked (con_version_fichero; the
//                              floor-group file from format 74, confgce.cfg)
//   tipoViga u16               "Tipo de Viga" (low 16 bits)
//   hayAlaIzq flag             "hayAlaIzquierda" / "NO hayAlaIzquieda"
//   hayAlaDer flag             "hayAlaDerecha" / "NO hayAlaDerecha"
//   ancho, canto, alaDer, alaIzq, cantoAla, desnivel, cantoTacon,
//   descuelgue                 doubles, each with its comment
//   indiceVigaPretensada u16, tipoVigaPretensada u16
//   tensionAdmisible, moduloBalasto   doubles, format above 52
//   datosMuro                  format above 60 and VMURO_OBRA:
//       idMuro u16, tipoApoyoEnMuroIzq u16, tipoApoyoEnMuroDer u16,
//       anchoIzq, anchoDer, anchoVigaIzq, anchoVigaDer, difAnchoIzq,
//       difAnchoDer (doubles)
// The configuration file passes format 32767, so that every field is there.
// Files before format 65 are read with the eight doubles ancho..descuelgue
// rounded to 4 decimals.
//
// Departure, a fault mended: a record whose type is no beam type, or an old
// code (VT, VT_INV, VT_SEMI_INV) in a record of format 52 or later, is
// refused as damaged (the read error naming the file, exit code 4), where
// the design keeps a type that every accessor then rejects.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "viga.h"

struct planta_uni_t;
typedef struct vtipo_antiguo_t vtipo_antiguo_t;

#define VSEC_VERSION 1
#define VSEC_FORMATO_CONFIGURACION 32767

void vsec_lee_o_graba(datosSeccionViga *sec, int16_t formato_planta, BOOL con_version_fichero, FILE *fichero,
                      BOOL grabar, BOOL binario);
void vsec_lee_o_graba_datos_muro(datosMuro *datos_muro, FILE *fichero, BOOL grabar, BOOL binario);
// The section of a beam of an old file from its legacy type record, which it frees.
void vi_convierte_seccion_antigua(struct planta_uni_t *pl, viga_t *vi, vtipo_antiguo_t *antigua);
// Lowered-block flanges brought to the job's block width; whether it changed the beam.
BOOL vi_actualiza_alas_bovedilla(viga_t *vi);
