// cplano.h - a sheet of the composition: its size (a real one of the
// device's format set or a false one made to measure), a copy of its
// family's title block, the drawings placed on it, the table their rows
// build, and the history of its free zones.  Lengths in centimetres from
// the sheet's lower-left corner; (origen_x, origen_y) places it in the
// composition view and is added only when it is drawn or picked.
//
// Record (cplano_t), owning its drawings, title block, table and history
// record (not the history file: cplano_borra_historico deletes it):
//     dibujos              elem_PUNTERO of dibujos_t, or NULL with none
//     num_poligonos        the pieces of its drawings (dibujos_devuelve_num_poligs)
//     num_plano            its place in its array of sheets; -1 until set
//     origen_x, origen_y
//     formato_de_plano     >= 0 a size of the format set; v < 0 the false
//                          size -v - 1; CPLANO_SIN_FORMATO before reading
//     marcado, caj_simplificado, tabla_simplificada, tabla_fija   flags
//     cajetin, tabla (tablapl2.h, NULL without rows), historico
//
// Text form in the composition file (values each followed by a tab):
//     n                    the drawings
//     origen_x  origen_y
//     formato_de_plano     a signed 16-bit value
//     num_poligonos
//     the title block (caj.h), the table (a count line and the columns,
//     tablapl2.h), the history (historico.h), the n drawings (dibujos.h)
// Not stored: num_plano, marcado (0 when read), caj_simplificado (1) and
// the table flags (1).
//
// Departures, each a fault mended:
//   - a missing or malformed value stopped the run: cplano_lee answers a
//     read error naming the composition file and the line, frees what it
//     read and leaves the sheet as it was, so that the caller can keep the
//     user's file and compose afresh;
//   - formato_de_plano is 32-bit and was stored as a 16-bit value without
//     a check: cplano_graba refuses (FALSO, nothing written) a value
//     outside -32768 .. 32767, and cplano_lee refuses a false size past the
//     false sizes it is given (or a real one past the set), never cutting
//     it silently to another size;
//   - the drawing count was followed unchecked: a count beyond the lines
//     left is a read error before anything is read;
//   - num_poligonos is derived: the reader counts the drawings' pieces and
//     reports a stored count that disagrees once in *aviso;
//   - cplano_crea of a size that is not there, or whose history file
//     cannot be written, answers NULL (was a contract failure).
//
// Placing (cplano_coloca_dibujo): each piece of the drawing, normalised to
// start at (0, 0), goes to the first free zone in increasing area that
// admits it (poliarray_busca_zona: never "NO_USAR", its box strictly
// larger); a piece whose key is already on the sheet is a twin: hidden at
// the first one's place, taking no room.  When every piece has a place the
// drawing joins the sheet and the zones left are the next history state;
// otherwise nothing of the sheet changes.
//
// Departures: cplano_quita_dibujo thins the table in place (the drawing's
// rows out, the later ones renumbered) where the description packs it
// again and falls back to thinning when the packed table would cover a
// drawing: thinning never covers one, and the packing with its overlap
// test comes with the overlap tests (not built); the sheet's frame is not
// redrawn here (the drawing of a sheet is not built).
// cplano_coloca_dibujo answers FALSO (does not fit), nothing
// changed, when a piece's outline is not in the contour file or the
// current state cannot be read from the history file (the description
// takes both as there); a twin takes the first one's place only (the data
// it would take over are not named).
//
// On a sheet with a table the table's outline is spliced into the free
// zone whose edge holds its top edge; the pieces under it are "NO_USAR";
// the stored states have the outline united back.  cplano_mete_dibujo
// grows the table with the drawing's rows first.
//
// cplano_coloca_dibujo_fijo records a drawing whose pieces keep their
// places (a history rebuilt): each is cut out of the zone it lies in.  One
// inside a zone without touching its edge (the zones hold no holes) splits
// the zone along an edge of its box first; where no such line can be drawn
// it stays in the list as a zone "NO_USAR".  Fault mended: the placing
// search does not keep drawings off a "NO_USAR" zone inside another, so a
// drawing placed later could cover it; the split leaves the piece cut out
// of a zone like any other, and the rebuild after spreading refuses a
// history that still holds such a zone.  Fault mended: the split line had
// to run along an edge of the piece across the whole zone, so on a spread
// sheet, where such lines nearly always cut a drawing still to come, the
// rebuild was refused and crowded sheets were not spread at all: when
// each of the four lines cuts one, the zone is first narrowed by lines
// beside the piece along an edge of those drawings that cut none, and the
// four lines are tried again in the part that holds the piece; when no
// line serves, the strip between one edge of the piece and the zone's
// border is taken out of the zone as parts of its own, provided every
// drawing to come lies whole in one part.  Fault
// mended: a piece that finds no zone (the size or the title block changed
// under a stored sheet) was the assertion "cabe != ULONG_MAX", which lost
// the sheet's drawings with the run: the call answers FALSO with the sheet
// as it was, and the caller places the drawing elsewhere.
//
// When the grown table covers drawing i, the sheet goes back to its first
// i drawings and history states, and copies of drawings i, ... are placed
// again before the new one; if one no longer fits, the sheet's drawings,
// table and history are those it had before the call.  Fault mended: the
// copy of a side-by-side group's head shared the group's record, which
// names the original head, freed once the copies were placed: the copy
// heads a record of its own (cplano_duplica_con_grupo), and the old
// drawings go with their groups.
//
// A table whose top edge lies on no free zone's edge (an assertion)
// leaves the sheet taking nothing more (FALSO).
//
// Drawing (cplano_dibuja): on the screen at the sheet's origin and only
// when its border meets the visible window; elsewhere at (0, 0).  The
// size, the title block (not on the screen while simplified), the table
// (its outline on the screen while simplified) and every visible piece:
// in full (its plot files) off the screen or in detail view, else its
// outline and label.
//
// Spreading a finished sheet (cplano_reparte): the visible pieces at their
// places and the border with the table cut out, in composition
// coordinates, go to the gap record (midistan.h); the balancing loop visits
// the pieces from the last to the first, cyclically, moving each by the
// move that evens out its gaps, until a whole round of n pieces moves none
// or 40 passes are done.  Up to ten pieces are balanced with all four gaps
// (mode 0); more, or ten that did not settle in 40 passes, with the
// horizontal gaps (mode 1) and then the vertical ones (mode 2).  The moves
// are written back to the pieces (their hidden twins follow).
//
// Departures, each a fault mended:
//   - the free-zone history kept the zones of the places before spreading,
//     so the next drawing placed on the sheet could land on one that had
//     been moved there: whenever a piece moved, the history is rebuilt at
//     the new places (cplano_rehace_historico); a piece that then lies in
//     no free zone keeps the old history and is reported in *aviso.  The
//     history file the sheet named before stays (a stored composition may
//     still name it);
//   - a sheet without movable pieces (only its border, or only hidden
//     pieces) was an assertion on the dissolved-group road and a beep on
//     the other: both answer at once with nothing changed;
//   - after each move the loop brought only the moved piece's gaps on its
//     axis and its neighbours' up to date; a sideways move also changes
//     what faces it above and below, so a later move could lay one drawing
//     over another: the mode's gaps are computed afresh after every move,
//     and moves that would still lay a drawing over another are undone
//     (reported in *aviso);
//   - a count of insertion points other than the pieces in the list (a
//     piece whose outline is not in the contour file) was an assertion:
//     the places stay as they were and it is reported once in *aviso.
// Side-by-side groups (cplano_grupos.cpp): cplano_deshace_grupos dissolves
// them into drawings of their own at the group's places, with the table and
// the history rebuilt for them.  Departures, each a fault mended:
//   - "every addition must fit" was an assertion on the rebuilt table, and
//     the drawings were replaced before the history was rebuilt: a table or
//     a history that cannot take the separate drawings leaves the sheet
//     whole with its groups, reported in *aviso.
// Spreading a sheet with groups dissolves them first and then spreads the
// separate drawings along x only (cplano_reparte_grupos_deshechos), so a
// group's drawings keep their common centre line; the spread has no list of
// tables, so a sheet whose table must take the rows again keeps its groups
// (reported).
// Not built: the animation on the screen (drawing each move in exclusive-or
// mode, the highlighted frame, the beeps): the sheet's outline view and
// frame highlight are not built; the balance of a group as one piece (its
// points from the group record) before it is dissolved; the "Obtener nuevo
// historico" trace.
//
// On the screen (cplano_pantalla.cpp) a piece, the title block and the
// table switch between full and simplified display one by one, or every
// piece at once; a marked sheet's border is drawn over in colour 14.
// Picking (cplano_poligono_en_punto) takes the visible piece nearest to the
// point (for pieces that do not overlap, a point inside one is nearer its
// boundary than any other's, so inside counts as distance 0); of two as
// near, the later only when the point is not outside it.  Departure:
// cplano_completa_dibujos
// draws in full only the pieces shown simplified (a piece already in full
// whose switched-by-hand flag was clear would have been turned simplified).
// Not built: of its drawing, the printer's tiles, the cancel by a progress
// record, the values gathered from a piece's twins.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "dibujos.h"
#include "formato.h"
#include "historico.h"
#include "plat_base.h"
#include "tablaray.h"

#define CPLANO_SIN_FORMATO 2147483647
#define CPLANO_BORDE "BORDE_DEL_PLANO"   // the key of the border polygon

struct cplano_t {
    array_t *dibujos;
    int32_t num_poligonos;
    int32_t num_plano;
    double origen_x, origen_y;
    int32_t formato_de_plano;
    uint16_t marcado;
    caj_t *cajetin;
    uint16_t caj_simplificado;
    uint16_t tabla_simplificada;
    uint16_t tabla_fija;
    array_t *tabla;
    historico_t *historico;
};

cplano_t *cplano_crea_vacio(void);
// A sheet of that size and number with a copy of the title block and its
// history begun: the usable area as its only free zone ("SIN_NOMBRE"),
// state 0 of a new history file named by *contador in directorio.  NULL
// when the size is not there or the history cannot be written.
cplano_t *cplano_crea(int32_t formato, int32_t num_plano, const caj_t *cajetin, const formarray_t *formatos,
                      const formarray_t *falsos, uint32_t *contador, const char *directorio);
void cplano_destruye(cplano_t **p);
// destino becomes a copy of origen but for its num_plano, marcado and
// caj_simplificado; the history record names the same file.
void cplano_copia(cplano_t *destino, const cplano_t *origen);
BOOL cplano_esta_vacio(const cplano_t *p);
uint32_t cplano_num_dibujos(const cplano_t *p);
// Whether its drawings are not all of the family of the first.
BOOL cplano_mezcla_familias(const cplano_t *p);
// Takes the drawing; its index.
uint32_t cplano_anyade_dibujo(cplano_t *p, dibujos_t *d);
dibujos_t *cplano_dibujo(const cplano_t *p, uint32_t i);
// The format array and the index in it of the sheet's size; NULL when the
// array it needs was not given.
const formarray_t *cplano_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos,
                                  uint32_t *indice);
// Its size in centimetres; 0 when the size is not there.
double cplano_ancho_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos);
double cplano_alto_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos);
void cplano_borra_historico(const cplano_t *p);
BOOL cplano_quita_ultimo_estado(cplano_t *p, uint32_t *contador, const char *directorio);
void cplano_marca(cplano_t *p, uint16_t valor);
void cplano_pon_tabla_simplificada(cplano_t *p, uint16_t valor);

// --- placing ---
// The free zones of the current state (the state of the sheet's number of
// drawings) into the empty lists, the table cut out; FALSO when it cannot
// be read or the table lies on no free edge.
BOOL cplano_zonas_libres(const cplano_t *p, array_t *zonas, array_t *claves);
// Zones of area 0 leave; the rest is the next history state.
BOOL cplano_guarda_zonas_libres(cplano_t *p, array_t *zonas, array_t *claves, uint32_t *contador,
                                const char *directorio);
// Places the drawing (which the sheet then owns) as above; FALSO when it
// does not fit, the drawing still the caller's (its pieces' visibility
// may have changed).
BOOL cplano_coloca_dibujo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, uint32_t *contador,
                          const char *directorio);
// With comprueba_borde 1 (*dibujo the number of drawings) when the outline
// does not lie within the border; 2 with the first drawing (*dibujo) one
// of whose visible pieces it overlaps; else 0 (*dibujo 65535).
int cplano_tabla_solapa(const cplano_t *p, const array_t *contorno, BOOL comprueba_borde, uint32_t *dibujo,
                        idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos);
// Whether visible piece k of drawing j, at its place, leaves the border
// (the table cut out) or overlaps another visible piece.
BOOL cplano_poligono_solapa(const cplano_t *p, uint32_t j, uint32_t k, idx_fichero_t *contornos,
                            const formarray_t *formatos, const formarray_t *falsos);
// Whether piece k of drawing j, at its place, lies within the border (the
// table cut out), hidden or not; FALSO when its outline is missing.
BOOL cplano_poligono_en_borde(const cplano_t *p, uint32_t j, uint32_t k, idx_fichero_t *contornos,
                              const formarray_t *formatos, const formarray_t *falsos);
// The visible pieces (drawing, piece) that piece k of drawing j, at its
// place, overlaps, in order.
std::vector<std::pair<uint32_t, uint32_t>> cplano_piezas_solapadas(const cplano_t *p, uint32_t j, uint32_t k,
                                                                   idx_fichero_t *contornos);
// cplano_coloca_dibujo, the table grown first with the drawing's rows
// when it brings any (and the drawings it covers placed again); FALSO,
// the sheet as it was, when something does not fit.
BOOL cplano_mete_dibujo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, const tablarray_t *tablas,
                        const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                        const char *directorio);
// The drawing (the sheet's then) with its pieces where they are; FALSO,
// nothing of the sheet changed, when one lies in no free zone.  A piece
// inside a zone, touching none of its edges, splits it along an edge of its
// box that crosses none of obstaculos lying in that zone, after narrowing
// the zone beside the piece if it must, or else takes the strip beside one
// of its edges out of the zone (obstaculos may be NULL: the pieces
// still to come, elem_PUNTERO of outlines at their places).
BOOL cplano_coloca_dibujo_fijo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, uint32_t *contador,
                               const char *directorio, const array_t *obstaculos = nullptr);
// Appends the usable area of the sheet's size for its title block; with
// con_tabla and a table, the table cut out of its upper right.  FALSO,
// nothing appended, when the size is not there.
BOOL cplano_poligono_borde(const cplano_t *p, array_t *poliarray, BOOL con_tabla, const formarray_t *formatos,
                           const formarray_t *falsos);
// Appends each visible piece at its place (claves, may be NULL: its key)
// and then the border ("BORDE_DEL_PLANO"); how many were appended.  A piece
// whose outline is not in the contour file is left out.
uint32_t cplano_poligonos_y_borde(const cplano_t *p, array_t *poliarray, array_t *claves, BOOL con_tabla,
                                  idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos);
// A new size for a sheet without drawings: its history starts again with
// the usable area as its only zone ("ZONA_DIBUJO"); the old file is
// deleted.  FALSO, nothing changed, when the size is not there.
BOOL cplano_cambia_formato(cplano_t *p, int32_t formato, const caj_t *cajetin, const formarray_t *formatos,
                           const formarray_t *falsos, uint32_t *contador, const char *directorio);
// Takes drawing i off (freed with liberar, else the caller's); the table
// loses its rows and later rows are renumbered.  CIERTO when the sheet is
// left empty: no drawings, no table, num_poligonos and marcado 0, the
// display flags 1.  The history is not touched (cplano_quita_ultimo_estado).
BOOL cplano_quita_dibujo(cplano_t *p, uint32_t i, BOOL liberar, const tablarray_t *tablas);
// Replaces the table (the old one freed with liberar).
void cplano_pon_tabla(cplano_t *p, array_t *tabla, BOOL liberar);
// The first visible piece with that key: CIERTO with its drawing and piece.
BOOL cplano_busca_clave(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, const char *clave);
// Twins of piece k of drawing d (same key): the next from drawing desde
// on in another drawing; the first visible one; the first hidden one.
BOOL cplano_busca_gemelo(const cplano_t *p, uint32_t desde, uint32_t *dibujo, uint32_t *poligono, uint32_t d,
                         uint32_t k);
BOOL cplano_busca_gemelo_visible(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, uint32_t d, uint32_t k);
BOOL cplano_busca_gemelo_oculto(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, uint32_t d, uint32_t k);
// The first visible piece whose plot file (its grid's key) is fichero.
BOOL cplano_busca_fpl(const cplano_t *p, const char *fichero, uint32_t *dibujo, uint32_t *poligono);
// The piece's place, and its twins' in the other drawings.
void cplano_mueve_poligono(cplano_t *p, uint32_t dibujo, uint32_t poligono, double x, double y);

// --- spreading ---
// The balancing loop over n movable pieces (distancias with the frame
// last, poligonos and inserc n or more entries, may be NULL) from piece
// inicio - 1 down, in mode 0 (all gaps), 1 (horizontal) or 2 (vertical).
// Each move shifts the piece's polygon and insertion point.  The number of
// moves; *pasadas (may be NULL) the passes begun, *pasos (may be NULL) the
// pieces visited.
uint32_t cplano_equilibra(uint32_t inicio, array_t *distancias, array_t *poligonos, array_t *inserc, uint32_t n,
                          int modo, uint32_t *pasadas = nullptr, uint32_t *pasos = nullptr);
// The place of each visible piece plus the sheet's origin, in the order of
// cplano_poligonos_y_borde, into the empty inserc (elem_PUNTO2D); the
// number of points (CIERTO when it is n).
BOOL cplano_puntos_insercion(const cplano_t *p, array_t *inserc, uint32_t n);
// Each visible piece to its point less the origin (twins follow); FALSO,
// nothing moved, when the points are not exactly one a visible piece.
BOOL cplano_pon_puntos_insercion(cplano_t *p, const array_t *inserc, uint32_t n);
// A fresh history for the drawings at their places: a sheet of the same
// size, number and title block takes a copy of each at its place
// (cplano_coloca_dibujo_fijo), and this sheet takes that history.  FALSO,
// the history as it was, when a piece lies in no free zone or the new
// file cannot be written.
BOOL cplano_rehace_historico(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos,
                             const formarray_t *falsos, uint32_t *contador, const char *directorio);
// Spreads the sheet's drawings as above; the number of moves (0 with
// nothing to spread or nothing moved).  *aviso (may be NULL) gains the reports.
uint32_t cplano_reparte(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos,
                        uint32_t *contador, const char *directorio, std::string *aviso = nullptr);
// The same with the horizontal gaps only (mode 1), as after dissolving
// groups.
uint32_t cplano_reparte_grupos_deshechos(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos,
                                         const formarray_t *falsos, uint32_t *contador, const char *directorio,
                                         std::string *aviso = nullptr);

// --- side-by-side groups (cplano_grupos.cpp) ---
// The drawings the sheet would have with every group dissolved (a group
// counts its drawings, any other drawing 1) into *n (may be NULL); CIERTO
// when that is more than it has.
BOOL cplano_num_expandidos(const cplano_t *p, uint32_t *n);
// New records into *lista: a copy of each drawing of each group, each a
// drawing of its own (the group record stays the sheet's, untouched), and
// a copy of every other drawing, in order.  FALSO (the list empty) when
// they are not n.
BOOL cplano_expande(const cplano_t *p, uint32_t n, std::vector<dibujos_t *> *lista);
// With a table on the sheet: a new table (*tabla, NULL when no drawing
// brings rows) of the rows of each drawing of the list, as the drawing of
// its index.  FALSO (*tabla NULL) when the rows do not fit.
BOOL cplano_rehace_tabla(const cplano_t *p, const std::vector<dibujos_t *> &lista, const tablarray_t *tablas,
                         const formarray_t *formatos, const formarray_t *falsos, array_t **tabla,
                         std::string *aviso = nullptr);
// Every group of the sheet dissolved into drawings of their own at the
// places the group gave them, the table and the free-zone history rebuilt
// for them, the groups' records and drawings freed.  FALSO with the sheet
// as it was when it has no group, or when the table or the history cannot
// take the separate drawings (said in *aviso, may be NULL).
BOOL cplano_deshace_grupos(cplano_t *p, idx_fichero_t *contornos, const tablarray_t *tablas,
                           const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                           const char *directorio, std::string *aviso = nullptr);

// A copy of the drawing; of a group's head, a copy heading a group record
// of its own with copies of the group's other drawings (a copy that shared
// the record would move the original's drawings, and name the original as
// its head once that is freed).  NULL when the group cannot be made again.
dibujos_t *cplano_duplica_con_grupo(const dibujos_t *d);
// The group a drawing heads freed, its other drawings with it (the head
// stays, a drawing of its own).
void cplano_libera_grupo(dibujos_t *d);
// The same for every drawing of the sheet, before a sheet is dropped whose
// groups nobody else holds.
void cplano_libera_grupos(cplano_t *p);

// --- drawing and picking ---
// The rows the sheet's table numbers before the table-data records of piece
// k of drawing j (0 without a table or rows): its table position.
int32_t cplano_filas_antes(const cplano_t *p, uint32_t j, uint32_t k);
// FALSO, nothing drawn, when the size is not there or, on the screen,
// the sheet lies outside the window.  *faltan (may be NULL): the plot
// files that were not there.
BOOL cplano_dibuja(const cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos, BOOL marco, BOOL limites,
                   const texto_var_t *textos, int16_t base, const tablarray_t *tablas, const formarray_t *formatos,
                   const formarray_t *falsos, uint32_t *faltan = nullptr);
// --- on the screen (cplano_pantalla.cpp) ---
// The sheet's size with its marked flag, number, title block and origin
// (the origin on the screen only); with borra in the background colour.
BOOL cplano_dibuja_formato(const cplano_t *p, vplan_salida_t *salida, BOOL borra, BOOL marco, BOOL limites,
                           const formarray_t *formatos, const formarray_t *falsos);
// The table's outline (borra: in the background colour), when it has one.
void cplano_dibuja_contorno_tabla(const cplano_t *p, vplan_salida_t *salida, BOOL borra);
// The outline view used while sheets or drawings move: every visible
// piece's outline (borra: in the background colour), the size, and the
// table's outline in colour 4 (borra: the background colour).
void cplano_dibuja_contornos(const cplano_t *p, vplan_salida_t *salida, BOOL borra, idx_fichero_t *contornos,
                             BOOL marco, BOOL limites, const formarray_t *formatos, const formarray_t *falsos);
// The labels of the visible pieces at their places, in colour 4.
void cplano_dibuja_rotulos(const cplano_t *p, vplan_salida_t *salida);
// The outline of every visible piece shown simplified but piece
// (dibujo, poligono).
void cplano_redibuja_contornos(const cplano_t *p, vplan_salida_t *salida, uint32_t dibujo, uint32_t poligono,
                               idx_fichero_t *contornos);
// Piece poligono of drawing dibujo, and its twins, between simplified and
// full: the old view erased, the new drawn, the other simplified outlines
// and the size drawn again.  FALSO, nothing done, for a piece not there.
BOOL cplano_conmuta_poligono(cplano_t *p, vplan_salida_t *salida, uint32_t poligono, uint32_t dibujo,
                             idx_fichero_t *contornos, BOOL marco, BOOL limites, const texto_var_t *textos,
                             int16_t base, const formarray_t *formatos, const formarray_t *falsos);
// The title block between full and simplified (its rectangle filled in the
// background colour, the size drawn again).
void cplano_conmuta_cajetin(cplano_t *p, vplan_salida_t *salida, BOOL marco, BOOL limites, const texto_var_t *textos,
                            int16_t base, const formarray_t *formatos, const formarray_t *falsos);
// The table between full and its outline in colour 4 (tabla_fija with it).
void cplano_conmuta_tabla(cplano_t *p, vplan_salida_t *salida, BOOL marco, BOOL limites, const texto_var_t *textos,
                          int16_t base, const tablarray_t *tablas, const formarray_t *formatos,
                          const formarray_t *falsos);
// Every visible piece shown in full becomes simplified (its twins with
// it), remembering that it was full; then the table, unless simplified.
void cplano_simplifica_dibujos(cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos);
// Every visible piece shown simplified that was not switched by hand is
// drawn in full again; then the table, unless the user fixed it.
void cplano_completa_dibujos(cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos, const texto_var_t *textos,
                             int16_t base, const tablarray_t *tablas);
// An unmarked sheet becomes marked, its border drawn over in exclusive or
// in its own colour (3 false size, 4 real) and then in colour 14; the
// reverse for a marked one.  Nothing when it already is.
void cplano_resalta_marco(cplano_t *p, vplan_salida_t *salida, const formarray_t *formatos, const formarray_t *falsos);
void cplano_quita_resalte_marco(cplano_t *p, vplan_salida_t *salida, const formarray_t *formatos,
                                const formarray_t *falsos);

// Whether the point of the composition view lies in or on the title
// block's rectangle, or the table's outline.
BOOL cplano_punto_en_cajetin(const cplano_t *p, double x, double y, const formarray_t *formatos,
                             const formarray_t *falsos);
BOOL cplano_punto_en_tabla(const cplano_t *p, double x, double y);
// The visible piece nearest to the point of the composition view (a point
// inside a piece lies at distance 0 from it; of two within 1e-8 the later
// one, unless the point lies outside it).  FALSO when the sheet shows none.
BOOL cplano_poligono_en_punto(const cplano_t *p, double x, double y, idx_fichero_t *contornos, uint32_t *dibujo,
                              uint32_t *poligono);

// FALSO, nothing written, when a value could not be read back (a size
// outside 16 bits, a drawing that refuses).
BOOL cplano_graba(const cplano_t *p, FILE *fichero);
// Into a sheet made by cplano_crea_vacio.  formatos and falsos (either may
// be NULL: not checked) bound the size index; *usa_falso (may be NULL) when
// it is a false size.  FALSO (t->error names the line) with the sheet as
// it was.
BOOL cplano_lee(cplano_t *p, ctxt_t *t, uint16_t version, const tablarray_t *tablas, const formarray_t *formatos,
                const formarray_t *falsos, BOOL *usa_falso, std::string *aviso = nullptr);
