// dibufil2.h - one row entry of a sheet's table: a copy of the table data a
// drawing's piece brings, and where on the sheet it came from, so that the
// entry can be removed or renumbered when its drawing leaves the sheet.
//
// Record (dibufil2_t), owned by the sheet's table (elem_PUNTERO arrays use
// dibufil2_destruye_elemento and dibufil2_duplica_elemento):
//     datos               owned datotabl_t, a copy of the piece's record
//     indice_de_dibujo    the drawing among the drawings of its sheet
//     indice_poligono     the piece of that drawing, by group index
//     indice_dato         the record within that piece's table data
// Each index is DIBUFIL2_SIN_INDICE (65535) while it is not set.
//
// Text form in the composition file (values each followed by a tab):
//     indice_de_dibujo  indice_poligono  indice_dato
//     the table data record (datotabl.h)
// A fresh entry is "65535\t65535\t65535\t\n0\t\n".
//
// Departures, each a fault mended:
//   - the indexes were read as unsigned longs (64 bits here) into 32-bit
//     fields: a value that is not a number from 0 to 4294967295, or a line
//     of fewer than three values, is a read error naming the file and line,
//     and the entry is left as it was;
//   - the decrement of indice_de_dibujo when an earlier drawing leaves the
//     sheet asserted it above 0: dibufil2_resta_dibujo answers FALSO and
//     changes nothing when it is 0 or not set.
#pragma once

#include <cstdint>
#include <cstdio>

#include "comptxt.h"
#include "datotabl.h"
#include "plat_base.h"

#define DIBUFIL2_SIN_INDICE 0xFFFFu

struct dibufil2_t {
    datotabl_t *datos;
    uint32_t indice_de_dibujo;
    uint32_t indice_poligono;
    uint32_t indice_dato;
};

dibufil2_t *dibufil2_crea(void);
// The three indexes and a copy of datos.
dibufil2_t *dibufil2_crea_con_datos(uint32_t indice_de_dibujo, uint32_t indice_poligono,
                                    uint32_t indice_dato, const datotabl_t *datos);
void dibufil2_destruye(dibufil2_t **d);
void dibufil2_copia(dibufil2_t *destino, const dibufil2_t *origen);
dibufil2_t *dibufil2_duplica(const dibufil2_t *origen);
// Forms for pointer arrays.
void dibufil2_destruye_elemento(void *d);
void *dibufil2_duplica_elemento(void *d);

void dibufil2_graba(const dibufil2_t *d, FILE *fichero);
// On a read error the entry is left as it was (t->error names it).
BOOL dibufil2_lee(dibufil2_t *d, ctxt_t *t);

// An earlier drawing of the sheet left it: one off indice_de_dibujo.
// FALSO, nothing changed, when the index is 0 or not set.
BOOL dibufil2_resta_dibujo(dibufil2_t *d);
