// tablamon.h - the montage, stirrup-holder and footing tables: bars by
// width, with the two-list diameter set of the column tables (bar
// diameters and, except for footings, stirrup diameters with their
// series).
//
// Arguments: serie and diamsBarras the bar series, serieEstr and
// diamsEstr the stirrup series (unused for footings); portaEstribos the
// stirrup-holder table, zapatas the footing table (neither foundation nor
// stirrup holder).  The family is that of tablosas.h: a title is NULL when
// the file does not exist; the first-existing loader answers NULL after the
// kind's warning; the writer answers FALSO, the installed file untouched,
// when an entry breaks the rules of the kind.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

char *tablamon_nombre_fichero(uint16_t numTabla, int32_t norma, uint16_t serie, uint16_t serieEstr, BOOL portaEstribos,
                              BOOL cimentacion, BOOL zapatas);
char *tablamon_titulo(uint16_t numTabla, int32_t norma, uint16_t serie, uint16_t serieEstr, BOOL portaEstribos,
                      BOOL cimentacion, BOOL zapatas);
tabla_armado_t *tablamon_carga(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                               uint16_t serieEstr, const serie_diametros_t *diamsEstr, BOOL portaEstribos,
                               BOOL cimentacion, BOOL zapatas);
tabla_armado_t *tablamon_carga_primera(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                       uint16_t serieEstr, const serie_diametros_t *diamsEstr, BOOL portaEstribos,
                                       BOOL cimentacion, BOOL zapatas);
BOOL tablamon_guarda(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                     const serie_diametros_t *diamsEstr, BOOL portaEstribos, BOOL cimentacion, BOOL zapatas);
// The text form into a file open for other contents; FALSO, nothing
// written, for no table or one whose entries break the rules.
BOOL tablamon_graba(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                    const serie_diametros_t *diamsEstr);
void tablamon_copia(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablamon_libera(tabla_armado_t *tabla);
void tablamon_ordena(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
