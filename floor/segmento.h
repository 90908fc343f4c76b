// segmento.h - fixed-size lists of segments and the point-list debug trace.
//
// A segment list is filled by position while the joist-floor reinforcement
// mode reads a group's drawing file and read by position when it draws the
// group.  The list owns its array of num_segmentos segments (zeroed at
// creation); seg_libera frees both.
//
// The trace writes point lists and polygon operations that went wrong to
// the text file "deprec.dat" of the current folder (CR LF line ends, "C"
// numbers, OEM code page):
//   point list   "%d \r\n" count, "%.9lf %.9lf\r\n" per point, "\r\n"
//   operation    "%s\r\n%d \r\n" name and count of the first list, its
//                points, "\r\n"; with a second list its count, points and
//                "\r\n"; with two points p and q, "%.9lf %.9lf\r\n" for p
//                and for q and "\r\n"; finally "\r\n"
// Operation names: 0 "UNION", 1 "INTER", 2 "DIF", 3 "AÑADIR" (the Ñ as
// 0xA5), 4 "DIVIDIR", 6 "", any other "??".  The run's first block
// empties the file; every later block, of either kind, appends.
//
// Departures, each a fault mended:
//   - a file that cannot be opened stopped the program (fd_puntos) or was
//     written through anyway (fd_operacion); being a debug aid, both now
//     write nothing then and try again from the start on their next call;
//   - each of the two operations kept its own written-once flag, so the
//     first fd_operacion after fd_puntos emptied the file and lost the
//     point lists traced before it; one flag now serves both, and only the
//     run's first block starts the file.
#pragma once

#include <cstdint>
#include "listas.h"
#include "punto.h"

#define FD_FICHERO "deprec.dat"

typedef struct fd_segmento_t {
    punto_t origen;
    punto_t extremo;
} fd_segmento_t;

typedef struct lista_segmentos_t {
    uint16_t num_segmentos;
    fd_segmento_t *segmentos;   // owned, num_segmentos entries
} lista_segmentos_t;

// --- segment lists ---
lista_segmentos_t *seg_crea(uint32_t n);
uint16_t seg_num(const lista_segmentos_t *lista);   // 0 for NULL
void seg_asigna(const punto_t *p, const punto_t *q, uint16_t pos, lista_segmentos_t *lista);
punto_t *seg_origen(uint16_t pos, lista_segmentos_t *lista);   // NULL after a report
punto_t *seg_extremo(uint16_t pos, lista_segmentos_t *lista);
void seg_libera(lista_segmentos_t *lista);

// --- the debug trace ---
// lista holds punto_t *.
void fd_puntos(const lista_t *lista);
// lista2, p and q may be NULL; the two points are written when both are given.
void fd_operacion(const lista_t *lista1, const lista_t *lista2, const punto_t *p, const punto_t *q, int codigo);
