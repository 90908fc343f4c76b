// laj.h - the joist-floor reinforcement listing file of the job (.LAJ).
//
// The file is written outside this program, named as the job with
// extension "LAJ" in the job's results folder; the joist-floor
// reinforcement listings read it one fixed-size record at a time.  The
// module holds the open file (or none), its version and one record buffer
// of 568 bytes, allocated on first use and zeroed before every read.
//
// Layout (little-endian):
//   @0  u16 version, 1..7 (0 reads as 1)
//   entries located by byte offset: u16 value, 4 bytes   (laj_lee_entrada)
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
