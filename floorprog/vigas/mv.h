// mv.h - the depth check of the beams of a floor against its slabs.
//
// A beam shallower than the slab it carries, and a flat beam with no slab to
// take its depth from, cannot be designed.  When a floor group is loaded
// (the floor model's loading callback), from the test passes and from the
// automatic wall generation, mv_pedir_correccion_vigas_mal finds them:
//   1. every beam that needs more depth (vi_canto_necesario) gets the slab's
//      depth (a wall beam: its wall's foundation), each asked with "#263#";
//   2. every flat beam with no slab on either side (and, under the switch
//      EJEC_TEST_42, every type-6 beam wider than 0) becomes a hanging beam
//      of a typed depth ("#264#"), or, when only listing, is reported in
//      "Las vigas %s tienen un canto inferior al del forjado".
// A "no" or a cancel stops the check at once; corrections made stay.
//
// Depth rule of the second pass: the typed value is raised to the job's
// minimum depth of normal beams (ceil(cm - 0.00005) / 100 m) and lowered to
// MV_CANTO_MAXIMO, then written "%4.2f".  Module state: the depth last
// given (s_cantoPorDefecto, 0 at start, kept for the run) is the default of
// the next question; the switch EJEC_TEST_42 is read once.
//
// The questions and highlights need the main window: asked to question the
// user where the program has no main window (a run without a display), the
// check changes nothing and answers 1.  In a test run (VELKTEST, read once)
// the questions are not asked either: the check runs as the test passes run
// it (no questions, flat beams only listed, the list logged).
//
// Departures, each a fault mended:
//   - the default used to be formatted into a 10-byte text, stopping the program
//     on an assertion when it does not fit; here the default is held to the
//     depth rule's bounds and formatted with bounds, so it is shown capped;
//   - the list of reported beams is cut with "..." so that it never exceeds
//     MV_TAM_LISTA - 1 (243) characters;
//   - a slab laid by the panel row leaves its pieces without their side
//     until its outline is computed again, and is stored so: at the next
//     opening the edge beams of a new slab saw no slab on either side and
//     were listed (or asked a depth of their own); the panels whose pieces
//     have no side get it from their outline before the check.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct viga_t;
struct panyo_t;

#define MV_CANTO_MAXIMO 4.00   // m, the deepest a flat beam may be given
#define MV_TAM_TEXTO_CANTO 10  // the depth text with its terminator
#define MV_TAM_LISTA 244       // the list of reported beams with its terminator

/* ---------------------------------------------------------------- the check */

// 1 when the check ran to its end, 0 when the user stopped it.  preguntar
// shows the questions (0 applies the corrections); soloListar reports the
// flat beams without slab instead of converting them.
int16_t mv_pedir_correccion_vigas_mal(struct planta_uni_t *planta, int16_t preguntar, int16_t soloListar);
// Every flat beam none of whose pieces has a panel other than an opening
// becomes a hanging beam of depth canto.
void mv_convierte_vigas_planas_sin_forjado(struct planta_uni_t *planta, double canto);
// One flat beam becomes a hanging beam of depth canto; the outlines at both
// its supports are computed again.
void mv_convierte_viga_plana(struct viga_t *vi, double canto, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- after a panel edit */

// The beams bounding a panel after its change: each one shallower than the
// slab gets the slab's depth (no question asked) and, with reconstruir,
// the panel's joists are made again.  1 when a beam changed.
int16_t mv_revisa_vigas_panyo(struct panyo_t *pa, int16_t reconstruir, struct planta_uni_t *planta, void *datos);

/* ---------------------------------------------------------------- the depth rule */

// The lower bound in metres of a minimum depth in cm.
double mv_canto_minimo(double minimoCm);
// texto (tam bytes) read as a number, held to [minimo, MV_CANTO_MAXIMO] and
// written back "%4.2f"; the value.
double mv_aplica_regla_canto(char *texto, size_t tam, double minimo);
double mv_canto_por_defecto(void);

/* ---------------------------------------------------------------- tests */

typedef int16_t (*mv_func_si_no_t)(const char *texto);
// texto is the prompt; buffer holds the default on entry; 1 accepted.
typedef int16_t (*mv_func_texto_t)(const char *texto, char *buffer, size_t tam);
// The questions asked instead of the boxes (NULL: the boxes).
void mv_pon_preguntas(mv_func_si_no_t siNo, mv_func_texto_t texto);
void mv_reinicia(void);   // default depth 0, switches read again, boxes
