// param.h - hand-over of parameters from one program of the suite to the next.
//
// Programs never start one another: a program that wants another one to run
// next leaves two files and ends, and the launcher runs the next program.
//   PAR_PROGRAMA_CFG  the return program and up to NPARAMS parameters for the
//                     next program, one a line:
//                         return program (shorter than VELK_MAX_PATH)
//                         count "%d\t"
//                         one parameter a line, as given
//                     A parameter read that starts with a double quote must
//                     end with one; both are removed.  The reader consumes
//                     the file by moving it to PAR_PROGRAMA_BK in the current
//                     directory.
//   PAR_SPAWNER_INI   profile file, section "spawner", keys "P" (program the
//                     launcher runs next), "R" (program to return to) and
//                     "F" (launch word to pass on); "?" stands for none.
//                     Values are shorter than PAR_MAXBUFF, the launcher's
//                     buffer.  Written only when the launcher started the
//                     program (launch word and a non-zero number as
//                     arguments 1 and 2).
//
// Both files are replaced whole and crash-safely (a temporary file in the
// same folder takes the name when complete).  A hand-over that would not fit
// its fields (too long a return program or value, more than NPARAMS
// parameters, a text holding a line break) is refused with a failed check and
// nothing is written.
//
// State, process-wide: the return program, the parameters read (heap
// strings owned by this module, kept for the life of the program; a second
// read replaces them) and the launcher's number.
#pragma once

#include "plat_base.h"

#define NPARAMS 5                 // parameters of a hand-over at most
#define PAR_MAXBUFF 64            // launcher's buffer for a value of PAR_SPAWNER_INI

#define PAR_PROGRAMA_CFG "/usr/VELK/BRALDEN/programa.cfg"
#define PAR_PROGRAMA_BK "programa.bk"                       // in the current directory
#define PAR_SPAWNER_INI "\\usr\\velk\\bralden\\spawner.ini"
#define PAR_SECCION_SPAWNER "spawner"

// Launch words: fixed, the same in every deliverable and launcher, never shown
// to the user.  PAR_PALABRA_DEFECTO is the word compared when none is given;
// PAR_FIRMA_LANZADOR is the token the launcher passes as argument 1.
#define PAR_PALABRA_DEFECTO "vlanza"
#define PAR_FIRMA_LANZADOR "velklanza"

// ---- started by the launcher?
// Clears the launcher's number; CIERTO when argc > 2 and argv[1] is exactly
// palabra (NULL: PAR_PALABRA_DEFECTO), keeping the number of argv[2] (as
// atoi reads it).
BOOL par_lanzado_por_spawner(int argc, char **argv, const char *palabra);
BOOL par_lanzado_por_spawner_defecto(int argc, char **argv);
// The launcher's number kept by the last test (0: the launcher writes nothing).
int par_numero_lanzador(void);

// ---- launcher state (PAR_SPAWNER_INI)
// Writes key letra = texto ("?" for an empty texto) when the launcher's
// number is not 0 and answers CIERTO; otherwise writes nothing, FALSO.
BOOL par_spawner_estado(char letra, const char *texto);
BOOL par_spawner_P(const char *texto);   // program to run next
BOOL par_spawner_R(const char *texto);   // program to return to
BOOL par_spawner_F(const char *texto);   // launch word to pass on

// ---- parameter file (PAR_PROGRAMA_CFG)
// Writes the file with desde as return program (also kept as the current
// one) and parametros[0 .. num - 1]; a file left from before is replaced.
void par_graba_programa_cfg(const char *desde, int num, const char *const *parametros);
// FALSO when the file does not exist; otherwise reads it, with renombrar
// moves it to PAR_PROGRAMA_BK, echoes it to the standard output when ARGS is
// set, and answers CIERTO.
BOOL par_lee_programa_cfg(BOOL renombrar);
// Both after a successful read.
int par_num_parametros(void);
char **par_parametros(void);             // NPARAMS entries, NULL past the count
