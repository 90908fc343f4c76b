// cwincmd.h - the program's command line as an argument vector.
//
// The entry of every program receives its command line as one text and hands
// its main function the classic argument count and vector.  This module
// splits the text, puts the full path of the program's module file in front
// as argument 0 and keeps the vector for the life of the program.  On Linux
// the system has already split the arguments: cmd_inicia_argv joins them
// back into the one text the program would have received (cmd_compone_linea)
// and splits that with the same splitter, so both entries give the same
// vector for the same arguments.
//
// Records and ownership: the vector (count + 1 entries, the last NULL) is
// module state, built once at start-up and freed by an exit handler
// (cmd_libera_argv); a second build frees the first.  Argument 0 points to a
// static buffer of VELK_MAX_PATH bytes holding the module path in the suite's
// form.  Arguments 1 and on point into the command-line text itself, split
// in place: the text given to cmd_inicia / cmd_crea_argv must stay alive and
// unchanged while they are used.  The text that cmd_inicia_argv makes belongs
// to the module and goes with the vector.
//
// Splitting rules (cmd_divide_linea): blanks and tabs separate arguments; a
// double quote starts an argument that runs to the next double quote (or the
// end), blanks and tabs included; a double quote also ends a plain argument
// and starts a quoted one right after it.  There is no escape character:
// backslashes are ordinary and a quote is never part of an argument.
#pragma once

#include "plat_base.h"

typedef void *cmd_instancia_t;   // handle of the program instance, opaque

// ---- building the vector at start-up
// Keeps instancia and builds the vector from linea (cmd_crea_argv); the
// previous instance and the show mode are not used.
void cmd_inicia(cmd_instancia_t instancia, cmd_instancia_t instancia_previa, char *linea,
                int modo_mostrar, int *argc, char ***argv);
// The same from the arguments of a Linux main (UTF-8; argument 0 is not
// used): each is turned into the OEM code page and the command line is made
// of them with cmd_compone_linea.
void cmd_inicia_argv(cmd_instancia_t instancia, int argc_sistema, char **argv_sistema, int *argc,
                     char ***argv);
// Module path as argument 0, the arguments of linea from entry 1, final NULL;
// registers the exit handler on first use.
void cmd_crea_argv(cmd_instancia_t instancia, char *linea, int *argc, char ***argv);
// Exit handler: frees the vector (not the caller's texts) and clears it.
void cmd_libera_argv(void);

// ---- the command-line text
// With argv NULL only counts the arguments of linea; otherwise also stores
// them in argv (room for the count) and writes their terminators into linea.
int cmd_divide_linea(char *linea, char **argv);
// The one text that splits into texto[0 .. num - 1] (OEM): arguments joined by
// one blank, an empty one or one holding blanks or tabs between double
// quotes.  An argument that holds a double quote cannot come whole out of any
// command line; it goes in as it stands, so its quotes split it as they would
// have split the text the user typed.  New string, freed with cad_libera.
char *cmd_compone_linea(int num, const char *const *texto);

// ---- queries
cmd_instancia_t cmd_instancia(void);   // the handle kept by cmd_inicia
// The same for a step program, which must have been started through the
// entry: a missing instance is reported ("s_hInstance != 0").
cmd_instancia_t cwin_instancia(void);
