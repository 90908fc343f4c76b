// prueba_pilar.h - the column records' neighbours in tests: fakes of the
// file forms of column pieces, profile references, base-plate data and
// results, and tie arrangements, as the column records of the job file
// read and write them (library velk_prueba_obra, with prueba_obra.h).
// What the floor model reads of them: a concrete piece's widths (and a
// circle's diameter) are its extents L + R and B + T; a steel member is
// its piece, its box centre (R - L) / 2, (T - B) / 2 off the axis, named
// "PERFIL <width>x<depth>"; a base plate reaches prueba_margen_placa
// beyond the piece on every side, its code is the plate data's kind field.
//
// Stored forms of the fakes (little-endian, through velkbin, so that a debug
// stream carries their type letters):
//   piece (descpiez_graba / descpiez_lee):  u16 kind, 4 f64 extents L R B T
//   profile reference (perfil_graba_ref / perfil_lee_ref):  u16 serie, u16 indice
//   plate data (datancl_graba / datancl_lee):  u16 kind field; bool anchorage;
//       with an anchorage: bool widths by default, 2 f64 widths
//   plate result (resancl_graba / resancl_lee):  f64
//   version-41 plate block (datancl_lee_antiguo):  u16;
//   version-41 plate result (resancl_lee_antiguo):  f64
// Conversions:
//   - perfil_de_tablas_antiguas gives the reference {serie_antigua +
//     PRUEBA_SERIE_ANTIGUA, perfil}, and counts the calls with old tables;
//   - pzmet_de_perfil_antiguo gives {tipo_tabla + PRUEBA_SERIE_ANTIGUA,
//     numero} (number 99: none) and reads no old tables;
//   - pzmetold_crea_de_tabla_antigua gives, as perfil_de_tablas_antiguas
//     does (and counted with it), a member that is the steel piece of the
//     reference {serie_antigua + PRUEBA_SERIE_ANTIGUA, perfil};
//   - descpiez_crea_metalica gives a steel piece with L = the profile's
//     indice, R = its serie, B = the transposed flag, T = 0 (of a member:
//     the member's piece, B the transposed flag);
//   - a steel member is its piece; its section at any position is L + R
//     wide and B + T deep.
// What the floor model asks (piezas.h, placas.h): a concrete piece is
// L + R wide and B + T deep (its diameter L + R); a steel member's box
// centre lies ((R - L) / 2, (T - B) / 2) from its axis; a base plate reaches
// prueba_margen_placa beyond each extent, as datancl_extension_arranque;
// every member has a constant section; the plate code is the plate data's
// kind field.
// prueba_pilar_vivos() counts the fake profiles, plate results, tie
// arrangements and old plate blocks alive.
#pragma once

#include <cstdint>
#include <cstdio>

#include "piezas.h"
#include "placas.h"
#include "prueba_obra.h"
#include "tablas.h"
#include "tabrec.h"

#define PRUEBA_SERIE_ANTIGUA 1000
#define PRUEBA_MAX_CERCOS 8
#define PRUEBA_MAX_BARRAS_CERCO 16

struct perfil_t {
    uint16_t serie;
    uint16_t indice;
};
struct resancl_t {
    double valor;
};

int prueba_pilar_vivos(void);
void prueba_pilar_cuenta(int cambio);   // a fake record made (1) or freed (-1)
int prueba_perfiles_de_tablas_antiguas(void);   // calls since the start of the run
perfil_t *prueba_perfil(uint16_t serie, uint16_t indice);
resancl_t *prueba_res_placa(double valor);
// A real tie arrangement (tables/tabrec.h) of ties of two bars each:
// {1, 2}, {3, 4}, ...; freed with tabla_libera_disp_cercos.
disp_cercos_t *prueba_disp_cercos(uint8_t numCercos);
// Writers of the version-41 plate block and plate result.
void prueba_graba_placa_antigua(uint16_t valor, FILE *fichero);
void prueba_graba_res_placa_antigua(double valor, FILE *fichero);
