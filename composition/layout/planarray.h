// planarray.h - the array of sheets of one distribution: its sheets in
// order (the sheet at position i has num_plano i and its drawings carry
// sheet i), the distribution's data, the smallest real size that holds the
// title block, the grid that lays the sheets side by side in the
// composition view, and the numbering base of its drawings; adding,
// replacing, finding and deleting sheets, and the array's record in the
// composition file.
//
// Sizes: the real sizes run from the largest to the smallest; a sheet's
// size value i >= 0 is real size i, -(k + 1) false size k.
//
// Record in the composition file: the distribution's data (famplano), the
// sheet count, the grid, formato_minimo ("%hd"), then every sheet.  Empty
// sheets are removed before writing.
//
// Departures, each a fault mended:
//   - reading: "the array's peripheral must be below the number of
//     peripherals" was an assertion that an installation whose peripheral
//     list shrank since the composition was saved reached: such an array is
//     refused with a read error naming the peripheral, and the caller
//     composes afresh; counts beyond the file, formato_minimo outside 16
//     bits or past the real sizes, and more sheets than the grid has cells
//     are read errors naming the composition file and the line;
//   - a sheet of a size that is missing or not above 0 is refused by
//     planarray_nuevo_plano (NULL, the array as it was), never handed to
//     the grid;
//   - deleting the only sheet also deletes its history file (the sheet is
//     gone and nothing else names the file).
// Spreading (planarray_reparte): each sheet in order with cplano_reparte,
// the progress line "Repartiendo hoja i de n" before each.  Departure: the
// run stops on the caller's cancel flag, polled before each sheet, and the
// progress report stays the caller's (ending it, or asking it whether its
// window was closed, frees the caller's record); the caller ends it.  A
// listed sheet past the array is skipped and reported (was unchecked).
//
// Automatic filling (planarray_llena.cpp): the families of a distribution
// in order, each with the sheets that accept it marked (every drawing of a
// family that goes with it, or none); each drawing goes on the last marked
// sheet of a real size that takes it, else on a new sheet that starts at
// the default size (the smallest that holds the title block when the
// default does not) and grows size by size; where no real size holds it a
// false size is made to measure (the drawing's boxes side by side or one
// above the other, whichever is squarer, beside the title block and its
// table rows, the false sizes' margins added, times 1.1).  At the end every
// sheet moves to the smallest real size that still holds its drawings.
// The arguments the filling shares travel in one record
// (planarray_llenado_t) rather than in each call's list.
// Departures, each a fault mended:
//   - "a drawing that fits no sheet cannot occur" was an assertion that a
//     drawing with a degenerate outline (an empty or broken plot file, an
//     outline missing from the contour file) reached: such a drawing is left
//     out with one incident naming its plot file, the others are composed;
//   - false-size names were each side "%3.3lf" cut to three characters, so
//     that 1,050 x 84 cm was "10.x0.8m": each side keeps at most three
//     significant digits with its point, and a name longer than the nine
//     characters of a size's name drops the last digits of the longer side
//     text (of two as long, the smaller side's): "10.5x0.8m"; a stored name
//     is read as it is;
//   - a compatibility matrix that is not transitive could place a family
//     twice: a family already placed is skipped.
// Reading outlines again: "failing to read it is an internal error", "the
// key must exist in the contour file" and "at least one sheet must show it"
// stopped the run on a plot file the main program could not redraw or a
// contour file of an older run: that drawing keeps its old outline and
// place, one line in *aviso names it, and the others are read.
// Spreading dissolves a sheet's side-by-side groups first (cplano.h).
// In the filling a drawing marked to lie beside the one before joins the
// group that one heads: the one before is taken off its sheet (its last
// drawing, the newest history state dropped) and the group placed there
// again; where it does not fit, the drawing leaves the group (a group of
// one dissolved) and the one before goes back alone.  Departure: the one
// before on a sheet of a real size that is not open to the family, or no
// longer the last drawing of its sheet, was an assertion; the drawing is
// then placed on its own.  Should the one before not go back onto its own
// sheet (rounding; an assertion), it is placed as any drawing, reported.
// A composition that is not spread has its groups dissolved at the end
// (planarray_deshace_grupos).  Fault mended: the trial of a smaller size
// placed copies of the sheet's drawings, and a copy of a group's head
// shared the group's record, which names the original head: a trial that
// failed left the group's drawings at the trial's places, and one that
// succeeded left the record naming the freed original.  The trial copies a
// group with a record of its own (cplano_duplica_con_grupo), frees it when
// the trial fails, and frees the old sheet's groups when it succeeds.
// Not built: the spreading's animation, the frame highlights; the
// re-placing after contour or scale changes but for the false sizes'
// check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "formato.h"
#include "plat_base.h"
#include "progreso.h"
#include "rejilla.h"
#include "superfam.h"
#include "tablaray.h"

#define PLANARRAY_NINGUNO 65535u

struct planarray_t {
    std::vector<cplano_t *> planos;
    famplano_t *datos;
    int32_t formato_minimo;   // -1: not even the first size holds the title block
    rejilla_t *rejilla;
    int32_t base_numeracion;  // -1 for an array built by a composition run
};

planarray_t *planarray_crea(void);
void planarray_destruye(planarray_t **a);
uint32_t planarray_num_planos(const planarray_t *a);

// The formats of the array's peripheral and its false formats (those of
// index indice in falsos_todos); FALSO when the peripheral is not on the
// list or has no formats.
BOOL planarray_formatos(const planarray_t *a, uint32_t indice, const superfam_perifericos_t &perifericos,
                        const std::vector<const formarray_t *> &falsos_todos, const formarray_t **formatos,
                        const formarray_t **falsos);
// formato_minimo for the title block: the last size, in order, before the
// first whose usable width or height is below the title block's.
void planarray_formato_minimo(planarray_t *a, const caj_t *caj, const formarray_t *formatos);

// Appends a new sheet of that size with the title block; *rehecha tells
// whether the grid was laid out again (else the sheet's origin is the one
// the grid gave).  NULL, the array as it was, when the sheet cannot be made.
cplano_t *planarray_nuevo_plano(planarray_t *a, int32_t formato, const caj_t *caj, const formarray_t *formatos,
                                const formarray_t *falsos, uint32_t *contador, const char *directorio,
                                BOOL *rehecha);
// Puts the sheet at position i (< count); the one there is destroyed, its
// history file deleted first when asked.
void planarray_pon_plano(planarray_t *a, uint32_t i, cplano_t *plano, BOOL borrar_historico);
// Removes sheet i (history file deleted); later sheets move down with their
// drawings.  CIERTO when the grid was laid out again (or the array is left
// without sheets).  FALSO with nothing changed for i past the sheets.
BOOL planarray_borra_plano(planarray_t *a, uint32_t i, const formarray_t *formatos, const formarray_t *falsos);
// Removes every sheet without drawings, last first; *cambiado (may be
// NULL) when any removal laid the grid out again.
void planarray_borra_vacios(planarray_t *a, BOOL *cambiado, const formarray_t *formatos, const formarray_t *falsos);
// The sheet under the point of the composition view: CIERTO with its index
// when the point lies on its size rectangle at its origin and its size is
// real or false ones are accepted; else FALSO with PLANARRAY_NINGUNO.
BOOL planarray_plano_en_punto(const planarray_t *a, double x, double y, uint32_t *indice, BOOL admite_falsos,
                              const formarray_t *formatos, const formarray_t *falsos);
// Every drawing of sheet i is of a family that goes with familia (a sheet
// without drawings accepts every family).
BOOL planarray_plano_admite_familia(const planarray_t *a, uint32_t i, uint32_t familia);
// Some drawing of sheet i is of a family that goes with familia, or it has none.
BOOL planarray_plano_tiene_familia(const planarray_t *a, uint32_t i, uint32_t familia);
uint32_t planarray_num_marcados(const planarray_t *a);
// Every sheet at its place of the composition view (sheets outside the
// window are left out); marked sheets are drawn highlighted.
void planarray_dibuja(const planarray_t *a, vplan_salida_t *salida, idx_fichero_t *contornos, BOOL marco,
                      BOOL limites, const tablarray_t *tablas, const texto_var_t *textos, const formarray_t *formatos,
                      const formarray_t *falsos);
// Whether families f1 and f2 share sheets (the same family always does).
BOOL planarray_familias_van_juntas(const planarray_t *a, uint32_t f1, uint32_t f2);
// Lays the grid out again and gives every sheet its origin.
void planarray_rehace_rejilla(planarray_t *a, const formarray_t *formatos, const formarray_t *falsos);

// --- automatic filling ---
// What every step of the filling of one array shares.
struct planarray_llenado_t {
    idx_fichero_t *contornos;       // open for writing
    const tablarray_t *tablas;      // may be NULL
    const formarray_t *formatos;    // the array's real sizes
    formarray_t *falsos;            // its false sizes: grow with new ones
    uint32_t *contador;             // names the history files
    const char *directorio;         // of the history files
    progreso_t *progreso;           // may be NULL
    const BOOL *cancelado;          // the caller's stop, may be NULL
    uint32_t *repartidos;           // drawings distributed so far, may be NULL
    uint32_t total;                 // drawings of the composition (progress texts)
    std::string *aviso;             // incidents appended, may be NULL
};
// Places every family (NULL slots skipped); CIERTO when stopped by the
// caller's cancel flag.  Drawings placed leave the families (their slots
// NULL); drawings left out stay there, reported.
BOOL planarray_reparte_familias(planarray_t *a, std::vector<familia_t *> &familias, const planarray_llenado_t &c);
// A drawing marked to lie beside the one before joins the group that one
// heads (the group is taken off its sheet and placed there again with it);
// where the group with it does not fit on that sheet, it is placed on its
// own and the group stays as it was.
void planarray_reparte_familia(planarray_t *a, familia_t *f, const planarray_llenado_t &c);
// Every side-by-side group of every sheet dissolved into drawings of their
// own at the places the group gave them (cplano_deshace_grupos), for a
// composition that is not spread.
void planarray_deshace_grupos(planarray_t *a, const planarray_llenado_t &c);
// One drawing on the last marked sheet of a real size that takes it, or on a
// new sheet; CIERTO (the sheet's index in *indice, may be NULL) when placed.
BOOL planarray_mete_dibujo(planarray_t *a, const caj_t *caj, dibujos_t *d, const planarray_llenado_t &c,
                           uint32_t *indice);
// A false size made to measure given to the last sheet, the drawing placed
// on it; *rehecha when the grid was laid out again.  FALSO when the
// drawing's outline cannot be measured or does not fit even so.
BOOL planarray_formato_falso(planarray_t *a, dibujos_t *d, const caj_t *caj, const planarray_llenado_t &c,
                             BOOL *rehecha);
// The name of a false size of ancho x alto centimetres (at most 9 characters).
std::string planarray_nombre_formato_falso(double ancho, double alto);
// A fresh sheet of size formato with the sheet's number and title block and
// copies of its drawings placed again in order; FALSO (*nuevo NULL, its
// history file deleted) when one does not fit.
BOOL planarray_copia_plano_en(const cplano_t *p, int32_t formato, const planarray_llenado_t &c, cplano_t **nuevo);
// Sheet i to the smallest real size that holds its drawings (with
// modo_falsos, a false-size sheet to a real size); the size it ends with.
int32_t planarray_reduce_formato(planarray_t *a, uint32_t i, BOOL modo_falsos, const planarray_llenado_t &c,
                                 BOOL *rehecha);
void planarray_reduce_formatos(planarray_t *a, const planarray_llenado_t &c);
// Every false-size sheet whose drawings now fit a real size moves to it
// (spread when the grid is laid out again).
void planarray_ajusta_formatos_falsos(planarray_t *a, const planarray_llenado_t &c);

// --- outlines read again (planarray_recoloca.cpp) ---
// Each plot file's outline (cm, moved to start at (0, 0)) into the first
// visible piece that shows it on every sheet (its label fitted again, the
// move its offsets) and into the contour file under its key (the name
// without its drive).  The number of files read again.
uint32_t planarray_relee_contornos(planarray_t *a, const std::vector<std::string> &ficheros, idx_fichero_t *contornos,
                                   std::string *aviso);

// Spreads every sheet in order (see above) until *cancelado (may be NULL)
// is set; progreso may be NULL.  The number of sheets whose drawings moved.
uint32_t planarray_reparte(planarray_t *a, idx_fichero_t *contornos, progreso_t *progreso, const BOOL *cancelado,
                           const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                           const char *directorio, std::string *aviso = nullptr);
// Spreads the sheets listed in indices (elem_U_LONG); the number whose
// drawings moved.
uint32_t planarray_reparte_lista(planarray_t *a, idx_fichero_t *contornos, const array_t *indices,
                                 const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                                 const char *directorio, std::string *aviso = nullptr);

// The dialog's "delete empty sheets": runs once on the dialog's array;
// CIERTO when the composition view must be drawn again.
BOOL planarray_receptor_borra_vacios(planarray_t *a, const formarray_t *formatos, const formarray_t *falsos);

// Removes the empty sheets, then writes the record; FALSO, nothing written
// after the data, when a value would not read back.
BOOL planarray_graba(planarray_t *a, FILE *fichero, const formarray_t *formatos, const formarray_t *falsos);
// Into an array made by planarray_crea.  *usa_falso when a sheet has a
// false size.  FALSO (t->error names the line) with the array as it was.
BOOL planarray_lee(planarray_t *a, ctxt_t *t, uint32_t indice, uint16_t version,
                   const superfam_perifericos_t &perifericos, const std::vector<const formarray_t *> &falsos_todos,
                   const tablarray_t *tablas, const formarray_t **formatos, const formarray_t **falsos,
                   BOOL *usa_falso);
