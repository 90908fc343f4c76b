// medacero.h - the steel summary table: for one element or group, the total
// bar length and the steel weight per steel grade and bar diameter, the
// family's waste added to the weights, a subtotal per grade and a grand
// total, drawn into a plot file of its own.
//
// The lengths (metres) are gathered in a quantity record, one column per
// steel of the materials record (indAcero) and one row per absolute
// diameter; medacero_agrupa merges columns of the same steel and drops the
// empty ones; the table sorts the used (grade, diameter) pairs by grade name
// and diameter and draws them.  A weight is length x 7.85 x area x 1000 x
// (1 + waste / 100) kg; above 0.5 kg it is printed and summed as the nearest
// whole kilogram, below it is printed "0" and summed as it is.
//
// Departures on purpose:
// - A bar entry whose steel, diameter or grade lies outside the materials
//   record (the plan slots of other programs hand them over) was only
//   asserted and then written past the record's arrays: it is left out of
//   the record with one report naming the table and the entry
//   (contgrup_llena_medicion answers how many were left out).
// - A count of entries without its array, or a negative count, was an
//   assertion: it fills nothing.
// - A steel whose series does not hold the absolute diameter was an
//   assertion, after which a name past the series was read: the grade name
//   is then empty.
#pragma once

#include <cstdint>

#include "descapa.h"
#include "plat_base.h"

struct entrada_barra_t;
struct obra_t;

typedef struct medicion_diametro_t {
    int16_t usado;       // some bar of that diameter was entered
    double *longitud;    // numAceros metres, one per steel column
} medicion_diametro_t;

typedef struct medicion_aceros_t {
    char *nombreTabla1;   // first title line (owned)
    char *nombreTabla2;   // second title line (owned) or NULL
    int32_t numAceros;
    int32_t numDiams;     // DatMater.numDiamsAbs
    medicion_diametro_t *aceros;   // numDiams
    uint16_t *indAcero;            // numAceros, the steel of each column
} medicion_aceros_t;

typedef struct opcResumen_t {
    double alto, ancho;   // text height (first label size at 1:50) and width 0.8 of it
    double sepY, sepX;    // 0.002
    int16_t letra;        // 0
    double merma;         // per cent added to the weights
    double pesoEspecifico;   // 7.85
    opcCapa_t opcCapa;    // component 1543 of the common table
} opcResumen_t;

opcResumen_t *medacero_crea_opciones(double merma);
void medacero_libera_opciones(opcResumen_t *opciones);

void medacero_inicia(medicion_aceros_t *mediAceros);
void medv_inicia_medicion_vigas(medicion_aceros_t *mediAceros, const char *nombre);
// The record of a list of bar entries (lengths by the bar length rule); the
// entries left out (see the head).
int32_t contgrup_llena_medicion(medicion_aceros_t *mediAceros, const char *nombre1, const char *nombre2,
                                int32_t numBarrasMedi, const struct entrada_barra_t *barrasMedi2);
void medacero_agrupa(medicion_aceros_t *mediAceros);
void medacero_libera(medicion_aceros_t *mediAceros);

// The name of the grade steel indAcero uses for absolute diameter indDiamAbs
// ("" when its series lacks it).
const char *medacero_nombre_acero(uint16_t indAcero, uint16_t indDiamAbs);
// The waste as text: "%.1f" with a fractional part, else "%.0f".
const char *medacero_texto_merma(double merma);

// One row of the sorted list.
typedef struct medacero_fila_t {
    const char *nombreAcero, *nombreDiam;
    int32_t indDiamAbs;
    double peso, longitud;   // kg, m
} medacero_fila_t;
// The sorted rows (a new block of *num rows, freed with mem_free; NULL without rows).
medacero_fila_t *medacero_ordena(const medicion_aceros_t *mediAceros, const opcResumen_t *opciones, int32_t *num);

// Column widths A (grade and diameter), B (length), C (weight), D (subtotal,
// 0 with fewer than two rows) and the table's size.
void medacero_dimensiones(const opcResumen_t *opciones, const medicion_aceros_t *mediAceros, double *anchoTabla,
                          double *altoTabla, double *anchoA, double *anchoB, double *anchoC, double *anchoD);

typedef void (*medacero_nombre_fpl_t)(const char *dirBase, const char *nombreObra, const char *nombreBase,
                                      struct obra_t *obra, char *ruta);
// Draws the table into its plot file; CIERTO when written.
BOOL medacero_dibuja_tabla(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                           const char *nombreBaseMedAcero, opcResumen_t *opciones, const medicion_aceros_t *mediAceros,
                           double *anchoTabla, double *altoTabla, medacero_nombre_fpl_t funcNombre);
