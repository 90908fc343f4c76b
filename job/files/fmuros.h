// fmuros.h - the walls file MUROS.DAT of a job, and the body of walls that
// old main job files (versions 39 to 42) carry inline.
//
// Place: the job's data folder (opath_fichero_dat).  No header of its own:
// the file starts with its format number.  Values are the typed values of
// velkbin.h (little-endian; a type letter before every value but strings
// while the debug mode of binary files is in force: GRABARCONDEBUG, as for
// the job's main file).  The reader tells the two forms by the first byte,
// the format's letter 'u' or the format's low byte (0 to 10).
//
//   u16  format (FMUR_FORMATO = 10 written; 0..10 read; 0 ends the file)
//   u32  number of walls                                  format > 0
//   per wall:
//     u16  tipo
//     u16  tipo_cimentacion            format 10
//     BOOL con viga, BOOL con vinculacion                 format < 10 instead
//     5 x double  vueloIzquierda, vueloDerecha, canto,    kinds 0, 1, 2 (a
//                 tensionAdmisible, moduloBalasto          kind 2 of format < 10
//                                                          reads none: 0,0,.25,0,0)
//     u16  estado_calculo; BOOL footing reinforcement      with them, format 10
//       u16 aceroTrans, u16 diamTrans, 3 x double sepTransversal,
//       patillaIzquierda, patillaDerecha, u16 aceroLong, u16 diamLong,
//       u16 nBarrasLong                                    when present
//     2 x double  discarded                                format 9
//     4 x u16  gpi, gpf, primeraPlanta, numPlantas
//     u32  number of floor records (= numPlantas)
//     per floor: double anchoIzq, double anchoDer, u16 tipoApoyoEnMuro,
//                double anchoViga, BOOL marcaPlanta
//     u16  numPlantas again
//     string referencia                                    format >= 8
//     u16  id; 4 x double org, ext; 2 x double desnivel_ult_grupo
//     u16  rehacerDibujo                                   format >= 3 (2: BOOL)
//     BOOL reinforcement present                           format >= 4
//       u32 floors with reinforcement (= numPlantas)
//       per floor: BOOL present (format >= 6), armado
//                  (armado2d.h; its version from format 9)
//     empujes_muro (empmu.h)                               format >= 5
//
// Reading checks every count against numPlantas and the bytes left before
// it allocates, and a format above 10 before anything else: a damaged file
// stops with the read error that names it.  Walls of format 6 and older
// have their end points normalised again; walls of formats below 8 get
// generated references.
//
// Writing replaces MUROS.DAT crash-safely: the body goes to MUROS.TMP
// (flushed to disk), the current MUROS.DAT is kept as MUROS.DA$ (a link,
// or a copy where links cannot be made) while it still stands, and one
// rename puts MUROS.TMP in its place.  A failed rename leaves MUROS.DAT as
// it was.  A job without walls leaves no MUROS.DAT (the previous one stays
// as MUROS.DA$).
//
// Mended fault: the file was written without type letters whatever the
// debug mode, and read so, where the layout puts them in debug mode; a
// debug walls file was then misread.  It is written with them when the
// mode is in force and read in the form its first byte shows.
#pragma once

#include <cstdio>

#include "murobra.h"

#define FMUR_FORMATO 10
#define FMUR_FICHERO "MUROS.DAT"
#define FMUR_TEMPORAL "MUROS.TMP"
#define FMUR_COPIA "MUROS.DA$"

// Reads MUROS.DAT into the job's walls (nothing when it is missing), or
// writes the job's walls to it.
void mur_lee_graba_fichero(obra_t *obra, BOOL grabar);
// The body on an open file: writes every wall of muros, or appends the
// walls read to muros.
void mur_lee_graba_muros(array_t *muros, obra_t *obra, FILE *fichero, BOOL grabar);

// The rename used to put MUROS.TMP in place (system paths; 0 on success);
// NULL gives back the system's.  For tests of a failing rename.
typedef int (*fmur_renombra_t)(const char *viejo, const char *nuevo);
void fmur_pon_renombra(fmur_renombra_t renombra);
