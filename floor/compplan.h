// compplan.h - the check of a floor group before it is saved, and the
// reporting operations it shares.
//
// Every problem is shown in the one-button error box from a catalogue
// message "#n#" with printf arguments; beams and panels are named by their
// 1-based position in the floor's beam or panel list.  Some tests gather
// the offending beams into a list reported once at a fixed later point.
//
// Departures, faults mended:
//   - fpl_error formats within the expanded message plus 300 characters,
//     and fpl_texto_punto_apoyo writes within its buffer, which holds the
//     text of any coordinates a job may have (with COORD_EXC, beyond
//     +-9,999 m) and cuts what could not fit;
//   - fpl_lista_texto_elementos never writes past FPL_TAM_TEXTO_LISTA bytes;
//   - a foundation beam's missing soil stress is shown with text 1395 and
//     set with conversion 12, a missing subgrade modulus with 1394 and
//     conversion 37 (the reverse pairing was asked): each text names the
//     value it reports, as the beam section dialog has them.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct panyo_t;
struct planta_uni_t;
struct progreso_t;

// The size of the text of an element list: 243 characters, "..." and the
// terminator.
#define FPL_TAM_TEXTO_LISTA 248

typedef void (*fpl_redibujar_t)(struct panyo_t *panyo, int modo, struct planta_uni_t *pl);
typedef const char *(*fpl_nombre_t)(void *elemento);

// CIERTO when the floor passed.
BOOL fpl_comprueba_planta(struct planta_uni_t *pl, BOOL interactivo, BOOL preguntar, fpl_redibujar_t redibujar,
                          struct progreso_t *progreso, BOOL modoPrueba);
// texto holds FPL_TAM_TEXTO_LISTA bytes.
void fpl_lista_texto_elementos(const lista_t *lista, const lista_t *base, char *texto, fpl_nombre_t nombre);
// Shows mensaje with the list (and the group unless nGrupo is 65535) when
// the list is not empty; frees the list, not its elements.
void fpl_error_lista(lista_t *lista, const lista_t *base, const char *mensaje, uint16_t nGrupo);
void fpl_error(const char *mensaje, ...);
const char *fpl_texto_punto_apoyo(struct apoyo_t *ap);
BOOL fpl_pilares_en_panyos_unidireccionales(struct planta_uni_t *pl, lista_t *lista);
// FALSO when some load of the floor, or of an inclined beam that starts or
// ends in its group, uses a hypothesis above nHip.
BOOL fpl_cargas_en_hipotesis(uint16_t nHip, struct planta_uni_t *pl);
