// vigdatos.h - the frame stream and the records of the frame's
// reinforcement, as the frame file layer and the frame record call them.
//
// They belong to the second share of the frame detailing, not built yet:
// the bar, stirrup-set and lattice records, the detailing options record
// and the byte streams stored under the frame keys and "OPCVIGAS" of
// DIBVIGAS.  Until they come, the suite's programs answer each one "not
// available" (programs/comun/ausentes_portico.cpp): the readers answer
// FALSO after saying so once, so that no frame is read; the writers write
// nothing and answer FALSO; equality answers FALSO and freeing has nothing
// to free (no record of these kinds is ever made).
#pragma once

#include "plat_base.h"

struct portico;
struct idx_datos_t;
struct barra;        // a longitudinal bar of a frame
struct estribo;      // a stirrup set
struct celosia;      // a lattice piece
struct opciones;     // the detailing options record

// --- streams ----------------------------------------------------------------
// Appends the frame's stream to datos.
BOOL vig_graba_datos_portico(const struct portico *portico, struct idx_datos_t *datos);
// Fills the zeroed frame record from datos; FALSO when it cannot.
BOOL vig_lee_datos_portico(struct portico *portico, struct idx_datos_t *datos);
BOOL vig_graba_datos_opciones(const struct opciones *opciones, struct idx_datos_t *datos);
// A new options record read from datos, or NULL.
struct opciones *vig_lee_datos_opciones(struct idx_datos_t *datos);
void vig_libera_datos_opciones(struct opciones *opciones);

// --- the records of the lists of a frame -----------------------------------
void vig_libera_barra(void *barra);
BOOL vig_son_iguales_barras(const struct barra *barra1, const struct barra *barra2);
void vig_libera_estribo(void *estribo);
BOOL vig_son_iguales_estribos(const struct estribo *estribo1, const struct estribo *estribo2);
void vig_libera_celosia(void *celosia);
BOOL vig_son_iguales_celosias(const struct celosia *celosia1, const struct celosia *celosia2);
