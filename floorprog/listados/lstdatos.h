// lstdatos.h - the job data listing of the floor program: the input data of
// the job chapter by chapter, chosen in a chapter dialog, written into a
// work file of the run and shown in a scrolling box that can print it.
//
// The working format has nine chapters (ENTPIL2 titles; writer):
//   0  890 general data           listobra_datos_obra
//   1  891 groups and floors      listobra_grupos_plantas (1393 without groups)
//   2  892 columns, shear walls and walls
//                                 listobra_pilares_pantallas_muros, columns by name
//   3 1260 steel members          slot `piezas` of oplserv.h
//   4 1190 floor types            lcar_lista_forjados
//   5  893 buckling               listobra_pandeo
//   6  894 actions considered     lstdatos_acciones, seven subchapters:
//          897 group loads (with groups), 89 wind, 90 seismic, 98 combinations,
//          1284 column loads, 1283 earth pressures (slot `empujes`, when the
//          job has some), 1191 user loads
//   7  895 codes                  listobra_normas
//   8  896 materials used         lstdatos_materiales: 901 concretes, 902 steels
// A job without groups is offered seven chapters (890, 1393, 893, 1190, 894
// with 89, 90, 98, 1191, 895, 896) and its choices are carried over by
// title into the nine; chapters 2 and 3 and subchapters 897, 1284 and 1283
// are then never listed.  Chapters and subchapters are numbered over those
// written only, from 1.
//
// A chapter or subchapter whose slot is empty starts unmarked and is never
// listed, whatever is marked, and takes no number.
//
// Records: the formats are the caller's (frt_Libera); the sorted column
// array is new (mem_free), the columns stay the job's.
//
// Departure on purpose: the listing was built in the fixed file
// "/usr/VELK/TEMPORAL/TRABEX.TMP", shared by every run; here it is a work
// file of the run in the job's temporary folder (lsttrab.h), deleted after
// it has been shown.
#pragma once

#include "formato.h"
#include "obra.h"
#include "velklist.h"

#define LSTDATOS_CATALOGO "/usr/VELK/Q8W/ENTPIL2"
#define LSTDATOS_NUM_CAPITULOS 9
#define LSTDATOS_NUM_CAPITULOS_SIN_GRUPOS 7
#define SUBCAPITULOS_ACCIONES 7
#define ACCIONES_CONSIDERADAS 6     // the chapter of the actions
#define MATERIALES_UTILIZADOS 8     // the chapter of the materials

// ---- the listing
// The dialog, the listing and its display.
void lstdatos_listado(obra_t *obra);
// Writes the marked chapters of a nine-chapter format into fichero.
void lstdatos_escribe(const char *fichero, obra_t *obra, const formato_t *formato);

// ---- the formats
// Fills an empty format: nine chapters with groups, seven without; all marked.
void lstdatos_formato(formato_t *formato, BOOL conGrupos);
// The nine-chapter working format of the choices of a dialog format.
void lstdatos_formato_trabajo(formato_t *trabajo, const formato_t *dialogo, BOOL conGrupos);

// ---- the parts
// The job's columns sorted by name (shorter names first); NULL without columns.
pilar_t **lstdatos_pilares_ordenados(const obra_t *obra);
// Chapter 6 under number capitulo (its title already written).
void lstdatos_acciones(listado_t *listado, obra_t *obra, int capitulo, const capitulo_t *formato);
// Chapter 8 with its title; nothing at all when neither subchapter is marked.
void lstdatos_materiales(listado_t *listado, obra_t *obra, const char *titulo, int capitulo,
                         const capitulo_t *materiales);
