// medv.h - the rows of a bar quantity table: bar entries from the plans of
// the element families, their lengths and weights per steel grade and
// absolute diameter with the family's waste, the splitting of a reference
// into lines of a column's width, and the base names of the drawings the
// blocks of rows belong to.
//
// A bar entry (entrada_barra_t, seven 16-bit fields as the sibling programs
// keep them): numBarras identical bars of diameter indDiam of the steel
// indAcero's series, straight length lrecta cm, legs p1 and p2 cm (p1 0xFFFF:
// no legs), longitudVariable when its length is not fixed.
//
// Weight matrix (medv_pesos_por_diametro, mem_ block freed by the caller):
// DatMater.numAcerosDif columns, DatMater.numDiamsAbs + 1 rows; element
// (d, i) at [d * numAcerosDif + i] is the weight in kg of grade i in absolute
// diameter d, the last row the grade's totals.  A bar weighs
// floor(L * area_m2 * 100 / 10 * pesoEspecifico * numBarras * 100 + 0.5) / 100
// kg (L cm, pesoEspecifico t/m3); the waste and the cents are carried from
// diameter to diameter so that a grade's diameters add up to its total
// within a cent.
//
// Departures on purpose:
// - An entry whose steel, diameter or grade lies outside DatMater was only
//   asserted, after which its weight went into another grade's column or
//   past the matrix: such an entry is left out of the weights
//   (medv_entrada_valida says why; the block's drawer reports it once
//   naming the drawing and the entry).
// - L was summed in 16 bits, which wraps for long legs: it is summed in 32
//   bits, and L x numBarras in 64.  A p2 of an entry without legs is not
//   counted (it was an assertion).
// - The cents were carried through every diameter, so a diameter holding no
//   bars could take -0.01 kg of its neighbour's carry: diameters without
//   bars stay 0 and the carry passes over them to the next one with bars.
// - A single word wider than the column could not be split ("posfinal > 0"
//   and a loop that did not advance): it is cut at the last character that
//   fits, at least one a line, so every reference is drawn and the split
//   ends.
// - The drawing base name "N%02d%02d%03d" went into a module buffer whose
//   length was only asserted: it is built into the caller's buffer and a
//   number that makes it longer than 8 characters is refused (FALSO, ""),
//   never cut into another drawing's name.
//
// The block of rows with its plot file, the table's columns and pieces and
// contgrup_tabla_barras are in medfilas.h; the steel summary in medacero.h;
// the family builders in plans/familias/.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fncplano.h"
#include "plat_base.h"
#include "vplan.h"

#define MEDV_SIN_PATILLA 0xFFFF

typedef struct entrada_barra_t {
    uint16_t numBarras;
    uint16_t indDiam;
    uint16_t lrecta;   // cm
    uint16_t p1;       // cm, MEDV_SIN_PATILLA: no legs
    uint16_t p2;       // cm
    uint16_t indAcero;
    int16_t longitudVariable;
} entrada_barra_t;

struct obra_t;
struct diametro_t;
struct opcTabla_t;
// The diameter record of an entry: the table's slot medv_diametro (fncplano.h),
// answering the diametro_t of the entry handed as its bar.

// The length of one bar in cm.
uint32_t medv_longitud_barra(const entrada_barra_t *e);
// CIERTO when the entry's steel, diameter, grade and absolute diameter lie
// within DatMater; otherwise FALSO with the reason in motivo (tam bytes).
BOOL medv_entrada_valida(const entrada_barra_t *e, char *motivo, size_t tam);
// The weight of an entry's bars in kg, rounded to the cent (0 for an entry
// outside DatMater).
double medv_peso_entrada(const entrada_barra_t *e, double pesoEspecifico, struct obra_t *obra,
                         medv_diametro_t funcDiametro);
// The weight matrix of the entries (see the head); funcDiametro may be NULL.
double *medv_pesos_por_diametro(uint16_t numEntradas, const entrada_barra_t *entrada, struct obra_t *obra,
                                double pesoEspecifico, double merma, medv_diametro_t funcDiametro);
// Reports once (naming dibujo) the entries outside DatMater; their count.
int32_t medv_comprueba_entradas(uint16_t numEntradas, const entrada_barra_t *entrada, const char *dibujo);

// Splits texto into lines no wider than anchoMax at the table's second text
// size; with dibujar they are drawn centred at x, the first with its
// baseline at y, each next 1.2 alto2 lower.  The number of lines (0 for an
// empty text).
int32_t medv_texto_en_lineas(vplan_salida_t *salida, const char *texto, double anchoMax, double x, double y,
                             const struct opcTabla_t *opciones, BOOL dibujar);

// The drawing base name "N<a><c><b>" (two, two and three digits) into buffer;
// FALSO (buffer "") when it would be longer than 8 characters or not fit.
BOOL contgrup_nombre_dibujo(int32_t a, int32_t b, int32_t c, char *buffer, size_t tam);
