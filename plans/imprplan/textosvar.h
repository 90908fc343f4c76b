// textosvar.h - the title-block texts of a run of plans: the fields a title
// block names with "@<field>" and the text each shows, fixed for the run or
// per drawing, and the family key of every drawing.
//
// Reserved fields by program kind (names: ENTORNO texts 860 to 864):
//   kinds 3, 14: the job key, the title's two lines, the floor text and the
//                name text of each drawing (fields 3 and 4, per drawing);
//   kinds 1, 2, 6, 10: the job key and the title's two lines;
//   kinds 4, 5, 7, 8, 9, 11, 12, 13: the job key.
// The plan list's own fields (campoCaj) follow as fixed fields.
//
// Texts of kinds 3 and 14 (G groups, P floors): 0 the key; 1, 2 the title;
// 3 + 2k, 4 + 2k (k = 0..G) group entry k's name and floor text (entry 0 the
// foundation under floor 0's name, a group of one floor f under floor f's
// name with "f", any other under its own name with the range "#1631#");
// 2G + 5 + 2p, 2G + 6 + 2p (p = 0..P) floor p's name and "p"; two empty
// texts; then the user's field texts.
//
// The title: up to 64 characters text 1 whole and text 2 empty; a longer one
// is cut to 128 characters, 64 in text 1 and the rest in text 2 (the texts
// are OEM, one byte a character).
//
// Family keys of floor f (imprplan_clave_planta): 0 the foundation; g for a
// floor of group g when g has one floor, -f when it has more; -(P + 1) for
// floor P + 1 (a drawing of several floors); 65535 a drawing without floor.
//
// Arrays (the texts, the fields, the per-drawing arrays, the keys) are mem_
// memory; vplan_libera_textos_variables frees the table, mem_free the keys.
//
// Departures on purpose:
// - The user's fields were taken whole: a field whose name is empty, longer
//   than TXTV_MAX_NOMBRE or holds a blank, a line end, "@" or ";", and one
//   whose text is longer than TXTV_MAX_TEXTO, would break the title block or
//   the composition's list; such a field is left out with one report naming
//   it, the others kept.
// - Ranges and floor and group numbers outside the job were assertions after
//   which the arrays were indexed with them: a range is held within the job
//   (reported), a floor outside it takes the key -99 and no texts.
// - A group list whose floors do not add up to the job's was an assertion
//   read on: the table is refused (FALSO, reported), nothing built.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "vplan_plano.h"

struct tipo_plano_t;
struct opcTabla_t;

#define TXTV_MAX_NOMBRE 32
#define TXTV_MAX_TEXTO 255
#define TXTV_TITULO_LINEA 64
#define TXTV_SIN_PLANTA 65535

// The reserved field names of program kind prog (a new array of new copies
// into *nombres, NULL when none); the per-drawing fields' indices (-1 when
// the kind has none) into indicePlanta and indiceGrupo when not NULL.
int32_t imprplan_campos_reservados(char ***nombres, int32_t prog, int16_t *indicePlanta, int16_t *indiceGrupo);
void imprplan_libera_campos_reservados(int32_t numero, char **nombres);

// Builds the table of the run into textoVar (zeroed first; no drawing
// yet).  nombreGrupo[g - 1] and numPlantasGrupo[g - 1] are group g's,
// nombrePlanta[p] floor p's (they may be NULL for the kinds without floor
// texts).  FALSO, textoVar empty, when the groups' floors do not add up to
// numPlantas (reported).
BOOL imprplan_crea_textos_variables(texto_var_t *textoVar, const struct tipo_plano_t *tipopl, const char *clave,
                                    int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                    const char *titulo, char *const *nombreGrupo, char *const *nombrePlanta,
                                    int32_t prog, int16_t *indicePlanta, int16_t *indiceGrupo);

// The family key of floor planta (0..numPlantas + 1).
int32_t imprplan_clave_planta(int32_t planta, int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo);

// The drawings a plan adds, each the next family of textoVar; the keys
// array (*claves, *numClaves) grows by them.  A table flag marks the
// drawings' entries of tabla.  They answer the number of drawings added.
// One a floor of inicial..final (USHRT_MAX: the kind's first, last); kind
// DESPIECE_PILARES counts floors from 1, PLANO_REPLANTEO and
// CARGAS_CIMENTACION from 0; tabla[f - first] is set for every floor.
int32_t imprplan_anyade_dibujos_por_planta(int32_t tipo, uint16_t inicial, uint16_t final, int16_t numGrupos,
                                           int16_t numPlantas, const int16_t *numPlantasGrupo, texto_var_t *textoVar,
                                           int32_t **claves, int32_t *numClaves, int16_t indicePlanta,
                                           int16_t indiceGrupo, BOOL conTabla, int16_t *tabla);
// One for the floors inicial..final counted from 1; tabla[0].
int32_t imprplan_anyade_dibujo_plantas(uint16_t inicial, uint16_t final, int16_t numGrupos, int16_t numPlantas,
                                       const int16_t *numPlantasGrupo, texto_var_t *textoVar, int32_t **claves,
                                       int32_t *numClaves, int16_t indicePlanta, int16_t indiceGrupo, BOOL conTabla,
                                       int16_t *tabla);
// One a group of inicial..final counted from 0; tabla[g] for every group and,
// with anchoMax, anchoMax[g] raised to the widest word of nombrePlano at the
// table options' second size.
int32_t imprplan_anyade_dibujos_por_grupo(uint16_t inicial, uint16_t final, int16_t numGrupos, texto_var_t *textoVar,
                                          int32_t **claves, int32_t *numClaves, int16_t indicePlanta,
                                          int16_t indiceGrupo, BOOL conTabla, int16_t *tabla, const char *nombrePlano,
                                          double *anchoMax, const struct opcTabla_t *opciones);
// One without floor texts (key 65535); tabla[0].
int32_t imprplan_anyade_dibujo_sin_planta(texto_var_t *textoVar, int32_t **claves, int32_t *numClaves,
                                          int16_t indicePlanta, int16_t indiceGrupo, BOOL conTabla, int16_t *tabla);
