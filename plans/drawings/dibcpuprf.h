// dibcpuprf.h - the steel profiles of the steel columns of a floor (or of
// the whole job): the members gathered with their total lengths, one list
// for cold-formed members and one for rolled or built-up members, and their
// weights as the quantity tables and the column measurement give them.
//
// A list holds private copies of the members (freed with the list).  Two
// equal members (pzmetstr_piezamet_iguales) make one entry whose length is
// the sum; each length is rounded to centimetres before it is multiplied by
// the number of equal columns.
//
// Weight of an entry: floor(L x 10 x A x 100 x 7.85 + 0.5) kg, L in m, A the
// member's steel area in m2 (pzmetcal_areas at its start) - the same rule,
// to 1 kg, as the column measurement.
//
// Departures:
//   - a member of an unexpected material kind was an assertion; it goes
//     into the list of the kind it is (cold-formed or not), so no profile of
//     the job is left out of the weights;
//   - an empty list was an assertion where a table is asked for; the
//     gathering simply returns empty lists and the caller draws no table.
#pragma once

#include <cstdint>

#include "array.h"
#include "lstmedpl.h"
#include "obra.h"
#include "plat_base.h"
#include "pzmetstr.h"
#include "dibsecc.h"
#include "vplan.h"

typedef struct {
    miembro_metalico_t *pieza;   // owned by the list
    double longitud;             // m, all equal columns together
} dibcpu_perfil_t;

typedef struct {
    uint16_t numero;
    dibcpu_perfil_t *perfil;     // NULL when numero is 0
} dibcpu_lista_perfiles_t;

// Adds numero members of longitud m to the list (an equal member's entry
// or a new one holding a copy of pieza).
void dibcpu_acumula_perfil(const miembro_metalico_t *pieza, double longitud, uint32_t numero,
                           dibcpu_lista_perfiles_t *lista, array_t *series_perfiles);
void dibcpu_libera_lista_perfiles(dibcpu_lista_perfiles_t *lista);

// The member's steel area (m2); its weight over longitud m (kg, whole).
double dibcpu_area_miembro(const miembro_metalico_t *pieza, array_t *series_perfiles);
double dibcpu_peso_perfil(const miembro_metalico_t *pieza, array_t *series_perfiles, double longitud);
// The whole list's weight (kg), the sum of its entries' whole weights.
double dibcpu_peso_lista_perfiles(const dibcpu_lista_perfiles_t *lista, array_t *series_perfiles);

// The profiles of the steel stretches of the column groups whose last
// stretch ends at job floor planta (every group for 65535), each stretch's
// length (its top less its base) times the group's equal columns; cold-formed
// members into *conformados, the others into *laminados (both emptied first).
void dibcpu_perfiles_pilares(const obra_t *obra, uint16_t num, const pildib_grupo_t *grupos, uint16_t planta,
                             dibcpu_lista_perfiles_t *conformados, dibcpu_lista_perfiles_t *laminados);

// The kinds of column present over the groups whose last stretch ends at
// job floor planta (every group for 65535): concrete (a concrete stretch or
// any shear wall), cold-formed steel, rolled or built-up steel.
void dibcpu_tipos_de_pilares(const obra_t *obra, uint16_t num, const pildib_grupo_t *grupos, uint16_t planta,
                             BOOL *hormigon, BOOL *conformado, BOOL *laminado);

// The profile table of a list, its bottom left corner at the channel's
// origin, on the labels' layer (slot 5), in the bar table's text size: a
// title, "Acero: <nombre_acero>", one row a member (name, length m, weight
// kg) and, with more than one member, a total row under the table.  Its
// width and height in *ancho, *alto; an empty list draws nothing (0, 0).
void dibcpu_tabla_perfiles(vplan_salida_t *s, const opcDib_t *opc, const char *nombre_acero,
                           const dibcpu_lista_perfiles_t *lista, array_t *series_perfiles, double *ancho,
                           double *alto);
