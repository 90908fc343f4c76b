// listobra.h - parts of the job data chapters: the rows of the columns'
// concrete in the materials table (floors grouped by the concrete of their
// columns and shear walls), the table of the columns' bar steels and the
// table of their profile steels (the column listing's job data), and the
// codes, the loads of the groups and the combination groups of the job data
// listing of the floor program.
//
// Written through the listing writer (velklist.h) into a table the caller
// has started; texts are ENTPIL2 texts.
//
// Mended on purpose: the profile steels table took both steels for granted
// and stopped the listing on an assertion when the materials file carries
// none (the code 1 file: no cold-formed, no rolled steel), so the job data
// chapter ended the program; now a steel the file lacks has no row, and
// with neither the table is left out and the chapter goes on.
//
// The job's own names of the materials the tables read: a floor's walls'
// concrete is its second concrete (horm_adicional); the waffle slabs'
// steels are acero_sup_forjados / acero_inf_forjados; the slabs' punching
// steels acero_punzonamiento and acero_punzonamiento_cimentacion.
#pragma once

#include <cstdint>

#include "murobra.h"
#include "obra.h"
#include "velklist.h"

#define LISTOBRA_FILA_PILARES 3   // the row of the columns' concrete
#define LISTOBRA_FILA_MUROS 4     // the row of the walls' concrete

// One concrete row: label (an ENTPIL2 text, 0: none) on line linea, the
// floors (elem_CADENA, NULL: text 1028), the material.
void listobra_fila_hormigon(listado_t *listado, uint16_t fila, uint16_t linea, uint16_t etiqueta,
                            const array_t *plantas, const material_t *material);
void listobra_hormigon_pilares(listado_t *listado, obra_t *obra);
// The walls' concrete rows: the same over each floor's second concrete
// (horm_adicional, the concrete of the walls at that floor).
void listobra_hormigon_muros(listado_t *listado, obra_t *obra);
// The concretes table under its title: the floor slabs', the foundation's,
// the columns' and the walls' concretes, then a blank line.
void listobra_tabla_hormigones(listado_t *listado, const char *titulo, obra_t *obra);
// The concretes table started: its header row (the listings that write
// their own rows under it), the caller ends it.
void listobra_inicia_tabla_hormigones(listado_t *listado);
// The bars table under its title: the columns' steels, each beam series of
// the normal and of the foundation set (a row each), the slabs' steels and
// the foundation slabs' steels (the waffle slabs' steels are the job's
// acero_sup_forjados / acero_inf_forjados), then a blank line.
void listobra_tabla_barras(listado_t *listado, const char *titulo, obra_t *obra);
// The steels: the title, the bars table, the profile steels table and the
// base plates' materials, each under its own title (none may be NULL).
void listobra_aceros(listado_t *listado, const char *titulo, const char *titulo_barras,
                     const char *titulo_perfiles, const char *titulo_placas, obra_t *obra);
// The loads of the columns under the title: "%s.%d %s" (prefix given) or
// "%d %s" headings, the horizontal loads along the columns and the
// vertical loads at their heads summed per load case (a case whose six
// sums are all within 0.0001 of zero leaves its line empty); nothing at
// all, not even the title, when no column carries loads.
void listobra_cargas_pilares(listado_t *listado, const char *titulo, const char *prefijo, obra_t *obra);

// One steel line of a steels table: label (0: none) on line 0, text n, the material.
void listobra_fila_acero(listado_t *listado, uint16_t fila, uint16_t linea, uint16_t etiqueta, uint16_t texto,
                         const material_t *material);
// The steels table of the columns: bars and ties, then a blank line.
void listobra_tabla_aceros_pilares(listado_t *listado, obra_t *obra);
// The profile steels table of the steel columns under its underlined
// title: the cold-formed steel (row 1) and the rolled steel (row 2) with
// their yield limits (unit kind 25) and moduli of elasticity (kind 0), then
// a blank line.  A steel the job's materials file does not carry (wrong
// kind, or beyond its table) has no row; with neither, nothing is written,
// not even the title.
void listobra_tabla_perfiles(listado_t *listado, const char *titulo, obra_t *obra);

// Each under its underlined title (NULL: none), then a blank line: the
// three codes of the job (a line of ENTORNO texts 806 to 808 by code); the
// groups' live and dead loads, top group first (nothing without groups);
// the combination group of each of the five kinds (text 1030 when the
// combinations offer no group of that kind).
void listobra_normas(listado_t *listado, const char *titulo, obra_t *obra);
void listobra_cargas_grupos(listado_t *listado, const char *titulo, obra_t *obra);
void listobra_grupos_combinaciones(listado_t *listado, const char *titulo, obra_t *obra);
// The seismic data of the job, as the seismic module lists them over the
// job's access table.
void listobra_datos_sismo(listado_t *listado, const char *titulo, obra_t *obra);
// The buckling data under its title: the columns grouped when equal
// (floors, pieces, fixity and buckling lengths within 0.0001), a group a
// row (text 1261 when there is only one), its floors top down with the
// section, the fixity coefficients and the buckling lengths factors (the
// column's times its floor's); nothing without columns.
void listobra_pandeo(listado_t *listado, const char *titulo, obra_t *obra);
// The columns (in the order of the array handed in), shear walls and walls
// chapter: its title (with a chapter number, or neither) and the parts the
// job has, each under "%d.%d %s" (or "%d %s"): the columns table, the shear
// walls' types and the used shear walls, the walls and their foundations.
// The names of a wall's earth pressures are the walls subsystem's (slot
// listobra_registra_empujes; while empty they read "Opción no disponible
// en esta versión").
// Departure from the routine as first drawn, for a plain fault: the title
// was written with the columns' sub-heading, so a job without columns
// listed its shear walls and walls with no title; here it goes first.
void listobra_pilares_pantallas_muros(listado_t *listado, const char *titulo, pilar_t **pilares, uint16_t capitulo,
                                      obra_t *obra);
typedef void (*listobra_empujes_t)(const muro_t *muro, const obra_t *obra, char **izquierdo, char **derecho);
void listobra_registra_empujes(listobra_empujes_t nombres);
// The groups and floors chapter: the groups from the top down with their
// floors (number, name, height, level), the foundation last.
void listobra_grupos_plantas(listado_t *listado, const char *titulo, obra_t *obra);
// The identification chapter: the job's titles, the second under the
// first, and its file name without folder and extension.
void listobra_datos_obra(listado_t *listado, const char *titulo, obra_t *obra);
