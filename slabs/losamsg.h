// losamsg.h - what every slab step does first and last: the slab text
// group, the output level of the environment and the command line, and the
// end marker of the mesh list.
//
// The slab catalog /usr/VELK/BRALDEN/LOSAS holds the slab programs' texts;
// the group pushed by lc_abre_mensajes_losas has 47 entries, entry i the
// catalog text below (msg_texto_grupo asks them by entry):
//   entries 0..34 texts 0..34; 35..42 texts 52, 53, 54, 55, 57, 58, 59, 60;
//   43 no text; 44, 45, 46 texts 56, 62, 63.
// The library itself uses entry 32 (an option it does not know) and entry
// 35 (a slab header calculated under another design code).
//
// Output level: 0 normally; SALIDA=n gives n (1 when n is 0 or not a
// number, as the suite's scripts set it), an option /S or -S (any case)
// gives 1.  Any other option is warned of and ignored; arguments that are
// not options are ignored.
// Departures:
//   - entry 43 is taken from text 61, which the catalog leaves empty, so
//     that asking for it gives "" rather than the undefined text's marker;
//   - the end marker that is not "FIN" (or a list cut before it) was an
//     assertion; lc_lee_fin answers FALSO with a reason naming the file,
//     the line and what was found (lc_motivo_lista).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define LOSAS_CATALOGO "/usr/VELK/BRALDEN/LOSAS"
#define LOSAS_NUM_TEXTOS 47

// Makes the slab catalog current in the language of the international
// settings and pushes the slab text group (the caller pops it with
// msg_fin_textos).
void lc_abre_mensajes_losas(void);
// Sets the output level from SALIDA and the arguments after argv[0].
void lc_lee_opciones(int argc, char *argv[]);
// The output level the last lc_lee_opciones set.
int32_t lc_nivel_salida(void);
// Reads the next line of the list, which must be "FIN".
BOOL lc_lee_fin(FILE *fichero);
