// farmvig.h - the beam reinforcement file ARMVIGAS.DAT of a calculated job.
//
// The beam calculation writes the file in the job's results folder; this
// program reads it to show and list beam results, and changes it in place
// in two ways only: the numbering criterion the stored beam names follow,
// and the name of a span when the beams are renumbered.  One file is open
// at a time; the module owns it and its version.
//
// The file is a row of 256-byte sectors.  A position is (sector, offset),
// both from 1, 1 <= offset <= 256, at byte (sector - 1) * 256 + offset - 1.
// 16-bit integers are big-endian.
//
//   sector 1 (header)     @1 u16 version 0..12   @3 u16 ngrupos
//                         @59 u8 numbering criterion (version 8 on)
//   group tables          4 sectors a group: group g at 4*g + 2 (version 10
//                         on, groups 0..ngrupos-1, 0 the foundation) or at
//                         4*(g - 1) + 2 (older, groups 1..ngrupos)
//                         @1 u16 frames  @3 one i8 a frame: its spans
//   frame and span        frame f of group g at  Sum(frames of the groups
//   sectors               before g) + f + 4*ngrupos + 1 + Sum(spans of
//                         the groups before g) + Sum(spans of frames
//                         1..f-1 of g); span s at frame sector + s
//   span sector           @150 30 chars: the span's name, blank padded,
//                         no terminator
//   frame sector          node n (from 0): @25 + 8n (8 bytes), @224 + n (1)
//
// Departures from the original behaviour (the file comes from outside and
// was trusted):
//   - a version outside 0..12 was asserted and read on; here it is
//     reported as a damaged file naming it and the file is not opened;
//   - a negative span count, a group or frame beyond the tables (in files
//     of version 10 on the group ngrupos too, whose table would lie on the
//     first frame sector), a span beyond its frame's count, or a sector
//     beyond the end of the file was summed and read or written blindly;
//     here each is reported as a damaged file naming it, nothing is read
//     there, the sector answered is 0, and no span name is written (a
//     rename never lengthens the file).
#pragma once

#include <cstdint>
#include "plat_base.h"

#define FAV_VERSION 12
#define FAV_BYTES_SECTOR 256
#define FAV_LONG_NOMBRE_VANO 30

// --- the file ---
char *fav_nombre_fichero(const char *obra);   // new path, cad_libera
// Opens the file ("r+b") and reads its version; FALSO when it does not
// exist or is damaged (reported).
BOOL fav_iniciar_lectura(const char *ruta);
void fav_terminar_lectura(void);
int16_t fav_version(void);   // -1 when closed

// --- positions ---
void fav_posiciona(int32_t sector, int32_t offset);
// Big-endian 16-bit integer at the current position; 0 after a report.
uint16_t fav_lee_entero(void);
int32_t fav_sector_grupo(int32_t ngrupo);
BOOL fav_hay_grupo_cero(void);
// Frame and span sectors; 0 after a report.
int32_t fav_sector_portico(int32_t ngrupo, int32_t nportico);
int32_t fav_sector_vano(int32_t ngrupo, int32_t nportico, int32_t nvano);
void fav_posiciones_nudo(int32_t n, int32_t *offset8, int32_t *offset1);

// --- changes in place ---
// 30 blanks at offset 150 of the span sector, then the first 30
// characters of nombre (NULL: none).
void fav_graba_nombre_vano(const char *nombre, int32_t ngrupo, int32_t nportico, int32_t ntramo);
void fav_graba_criterio_de_numeracion_de_vigas(void);
// FALSO for files before version 8; else whether the stored criterion
// differs from the job's.
BOOL fav_hay_cambio_de_criterio_de_numeracion_de_vigas(void);
