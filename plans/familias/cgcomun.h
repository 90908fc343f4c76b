// cgcomun.h - what the builders of the element families' plans share: the
// text group their applications draw with, the contour and path lines of a
// drawing in the composition list, the steel summary of a plan as one
// drawing, the release of a plan's bar list and the plot-file base names.
//
// A drawing of a family in the composition list is "1", its drawing data
// (a quantity block or "0"), its contour, its title line, its plot file's
// path and "0".  Contours are read back from the drawing's plot file: kind 0
// the outline polygon (convex hull), kind 1 the bounding rectangle.
//
// Bar lists handed back by the applications' slots are mem_ blocks of
// entrada_barra_t the builder frees (cgcomun_libera_barras).
//
// Departures on purpose:
// - A drawing whose plot file holds nothing to outline was an assertion
//   ("contiene_datos"): it is said once naming the drawing and listed with an
//   empty rectangle, so the family keeps the entries it announced.
// - A plot-file base name was formatted into a module buffer with "%02d":
//   a plan number past its width gave a longer name than the plot tree takes
//   and ran into the next field; cgcomun_nombre refuses it (said, naming the
//   plan) and the drawing is left out.
// - The bar list had to match the table flags ("numBarrasMedi > 0",
//   "barrasMedi2 != NULL"): a count without its array, or a negative count,
//   is taken as no bars (cgcomun_comprueba_barras clears both flags, said
//   once); an array with count 0 is freed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct entrada_barra_t;

#define CGCOMUN_CONTORNO_POLIGONO 0
#define CGCOMUN_CONTORNO_RECTANGULO 1

// Pushes and pops the fourteen texts the applications' drawing code reads.
void cgcomun_inic_textos(void);
void cgcomun_fin_textos(void);

// The base name of formato with the numbers given (each "%0Nd" within its
// width), into buffer (at least 9 bytes); FALSO, said naming numPlano, when
// a number is wider than its field or the name longer than 8 characters.
BOOL cgcomun_nombre(char *buffer, size_t tam, int32_t numPlano, const char *formato, ...);

// The contour line of the drawing nombreBase (see the head).
BOOL cgcomun_graba_contorno(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                            int16_t tipo, int32_t valor);
// The drawing's path line; the path into ruta (VELK_MAX_PATH) when given.
BOOL cgcomun_graba_ruta(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                        char *ruta);

// Normalises a slot's bar list: a negative count, or a count without its
// array, becomes no bars (an array with count 0 freed); without bars both
// table flags are cleared.  plano names the plan in the report.
void cgcomun_comprueba_barras(int16_t *numBarrasMedi, void **barrasMedi2, int16_t *conTabla, int16_t *conResumen,
                              const char *plano);
// Frees the bar list and zeroes both.
void cgcomun_libera_barras(int16_t *numBarrasMedi, void **barrasMedi2);

// The steel summary "RESMED%02d" of the plan's bars as one drawing (titles
// nombre1 and nombre2, may be NULL); FALSO (said) when it cannot be drawn.
BOOL cgcomun_resumen_medicion(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                              const char *nombre1, const char *nombre2, int32_t numBarrasMedi,
                              const struct entrada_barra_t *barrasMedi2, double merma);
// The same under another base name and drawing title.
BOOL cgcomun_resumen_con_nombre(const char *dirBase, const char *nombreObra, const char *nombreBase, FILE *fichero,
                                const char *nombre1, const char *nombre2, int32_t numBarrasMedi,
                                const struct entrada_barra_t *barrasMedi2, double merma, const char *titulo);

// The drawing data "0" of a drawing without a quantity block.
BOOL cgcomun_sin_datos(FILE *fichero);
