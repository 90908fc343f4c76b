// ostrum.h - OSTRUM, the launcher that runs the suite's programs one after
// another.
//
// It starts one program at a time, in the working directory of its row of
// the program table (tipoprog.h), with the command line "%s %s 2" (the
// program with its options, and the launch word), waits for it and reads
// the hand-over file \usr\velk\bralden\spawner.ini in which the program may
// have named the next program (P), the program to come back to (R) and the
// launch word to pass (F).  A child's exit code is never read.  Started
// without arguments it starts the menu; GAVRIN starts it with
// "P\usr\velk\win32\trabex.exe" and "F" + the launch word.  One launcher
// runs at a time: the platform's instance lock of the class "OSTRUM" stands
// for the window the launcher left to be found, and a second launcher shows
// ENTORNO text 2298 and ends with 0.
//
// Faults mended:
//   - a hand-over value of 64 characters or more failed a check and, after
//     Ignore, was copied into the 64-byte buffer; here it is refused and not
//     copied, the file is left as it is and the launcher ends after the
//     report (exit code 4);
//   - a hand-over line longer than 255 characters was read in pieces, so
//     that its tail became a line of its own whose key chose what ran; here
//     the long line is skipped whole, with a message;
//   - a command-line value longer than 63 characters was cut, and a cut
//     path could name another program; here it is refused with the internal
//     error report and nothing is run (exit code 4);
//   - a program in no row of the table failed a check and, after Ignore,
//     was run in the directory held before; here it is never run (it counts
//     as a program that ended without a hand-over); nor one whose path
//     cannot be split;
//   - the program was started from one command-line text; here the text is
//     split by the suite's splitter and the program started without a shell,
//     so its options reach it as arguments and nothing else.
#pragma once

#include "plat_base.h"

#define OSTRUM_MAXBUFF 64             // a value of the launcher's state, terminator included
#define OSTRUM_SPAWNER "\\usr\\velk\\bralden\\spawner.ini"
#define OSTRUM_MENU "\\usr\\velk\\win32\\halvet.exe"
#define OSTRUM_MAX_LINEA 255          // characters of a hand-over line
#define OSTRUM_CATALOGO "/usr/VELK/BRALDEN/ENTORNO"
#define OSTRUM_TEXTO_OTRO 2298        // another launcher runs

// The launcher's whole life; its exit code.
int ostrum_main(int argc, char **argv);

// Runs one program (a path with its options) in directorio_trabajo with the
// launch word firma (the menu always gets the fixed one) and waits; 1 when
// it ran to its end, 0 after "ERROR INTERNO: Al ejecutar %s\n".
int spw_ejecuta_programa(const char *directorio_trabajo, const char *programa, const char *firma);

// Reads the hand-over file into the three values (OSTRUM_MAXBUFF bytes
// each) and the flag, and deletes it.  Nothing changes when there is none.
// Answers FALSO when a value was refused (the file is then left as it is
// and the chain must end), else CIERTO.
BOOL spw_lee_spawner(char *programa, char *retorno, char *firma, int16_t *otro_programa);
