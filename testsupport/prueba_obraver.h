// prueba_obraver.h - main job files of any version, 0 to 60, written from a
// job record for the tests of the job file reader.
//
// No file of an older version exists to test the reader with, so this
// writer builds them: it writes every item of the main job file in file
// order and leaves out, item by item, what a file of the given version did
// not hold yet (and puts in the obsolete blocks that only old versions
// carried).  It is a transcription of the file's layout of its own and
// never calls the job module's writer, so that the two can catch each
// other's mistakes.
//
//   header   debug byte, version, "BRALDEN Espacial", titulo_1
//   body     the job's items in file order, each behind its version gate
//
// Records owned by other subsystems (seismic, combination data and
// assignment, reinforcement tables, points, profile series, pieces, base
// plates, masonry-wall options, earth pressures, geometries, wall
// reinforcement) go through their own writers; where an old version holds
// them in another form (without their own leading version, in an older
// field set) the form is written here: so are the horizontal duct sections
// that a duct job's point segments carry (without their placement before
// version 23, as the vertical ducts' diffusers are without their values).
//
// Choices for the items whose old form leaves room:
//   - walls of versions 39 to 42 go inline in the walls file's format 10;
//     from 43 the walls are not in this file (the caller writes MUROS.DAT);
//   - the calculation data of files up to 2 leave out their last part, the
//     global-stability list;
//   - the obsolete anchor bolts of files up to 36 are one entry of two
//     bolts; the old profile tables of files before 40 are one rolled I
//     series when the job has steel pieces, none otherwise, unless the test
//     writes its own (pov_pon_tablas_antiguas);
//   - a version-41 steel column carries the obsolete plate block and plate
//     result; a steel start result before 40 is stored, with profile 0.
//
// The file is written as the binary data files are (a TM$ file renamed to
// path, the previous one kept as backup), without a last-job file; debug
// puts the type letters of the typed values in the file whatever the
// environment says.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct obra_t;
struct descpiez_t;
struct descr_perfil_t;

#define POV_VERSION_ACTUAL 60

void pov_graba_obra(const char *path, const struct obra_t *obra, uint16_t version, BOOL debug);

// The profiles of steel pieces for the old piece form of files before 44,
// which the piece library gives no access to: perfil gives a new reference
// to the profile of a steel piece (freed with descperf_libera), antiguo
// the old series index and profile index that name a profile in the old
// profile tables of files before 40; placa_antigua and res_placa_antigua
// write the obsolete plate block and plate result of a version-41 steel
// column in the form the plate library reads.  Without them a steel piece
// cannot be written in the old form (an assertion).  A job without steel
// pieces needs none of them.
typedef struct {
    struct descr_perfil_t *(*perfil)(const struct descpiez_t *pieza);
    void (*antiguo)(const struct descr_perfil_t *perfil, uint16_t *serie, uint16_t *indice);
    void (*placa_antigua)(FILE *fichero);
    void (*res_placa_antigua)(FILE *fichero);
} pov_perfiles_t;
void pov_pon_perfiles(const pov_perfiles_t *perfiles);   // NULL: none
// Writes the old profile tables of files before 40 in place of the default
// (NULL: the default again).
void pov_pon_tablas_antiguas(void (*graba)(FILE *fichero));
// Old profile tables of two series for pov_pon_tablas_antiguas: a rolled
// channel series "UPN" of two paired profiles ("2UPN100", "2UPN120", h 0.1
// and 0.12) and an unnamed cold-formed circular tube series of one profile
// "60.3x3" (diameter 0.0603, wall 0.003).
void pov_tablas_antiguas_de_prueba(FILE *fichero);
// The old profile tables written by default when the job has steel pieces:
// one rolled I series "IPE" of one profile "200" (an IPE 200).
void pov_tablas_antiguas_por_defecto(FILE *fichero);
