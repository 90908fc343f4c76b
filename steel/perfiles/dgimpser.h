// dgimpser.h - the series import dialog: series of any library brought
// into an array of series (a library's or the job's), the whole library,
// one family of it or one series, with the name clashes settled series by
// series with the user.
//
// Dialog 2 of the PERFIL2 resource set.  Items: 2 the destination's tree
// (root text 46), 3 the library's tree (root: the library's name), both
// root, families (3 in mode 2, else 4) and series; 5 the libraries (base
// names; in mode 1 without the destination's own); 6 the import button;
// 7 and 8 the destination's label and name; 9 a hint over the button.
//
// Modes (tipoSeries): 0 the job, all families; 1 a library;
// 2 dgimpser_SERIES_OBRA_SOLO_ACERO, the job's steel families (generic
// series are never imported).
//
// A clash (the destination has a series of that name) offers: skip it
// (62), import it under another name (63), and in mode 1 replace the
// destination's (64); the last choice made is offered first next time.
// Leaving the choice without an answer stops the import, and a stopped
// import changes nothing.  Only an accepted dialog hands the destination
// back; accepting refuses an empty destination (39) and a series without
// profiles (40).
#pragma once

#include <cstdint>
#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

#define DGIMPSER_DIALOGO 2
enum { dgimpser_SERIES_OBRA = 0, dgimpser_SERIES_BIBLIOTECA = 1, dgimpser_SERIES_OBRA_SOLO_ACERO = 2 };
enum { IT_DGIMPSER_DESTINO = 2, IT_DGIMPSER_ORIGEN = 3, IT_DGIMPSER_BIBLIOTECAS = 5, IT_DGIMPSER_IMPORTAR = 6,
       IT_DGIMPSER_ROTULO = 7, IT_DGIMPSER_NOMBRE = 8, IT_DGIMPSER_AYUDA = 9 };

// When accepted *seriesPerfiles (NULL: none yet) is freed and replaced by
// the destination; *aceptado (optional) 1 or 0.
void dgimpser_importa_series(array_t **seriesPerfiles, int16_t tipoSeries, const char *nombre, BOOL *aceptado);

// The open dialog, for the steps of the tests.
int16_t dgimpser_item(qdlog dlg, qitem it, qevt evt);
// Selects the library's node at a path (root first: [0], [0, f], [0, f, s]).
void dgimpser_selecciona_origen(const array_t *camino);
const array_t *dgimpser_destino(void);
int16_t dgimpser_num_bibliotecas(void);
const char *dgimpser_biblioteca(int16_t i);
