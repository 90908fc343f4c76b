// leeplant.h - the reader of the floor-group file GR%03u.PLN (layout in
// escplant.h), of every format from 4 to 74, and the four-slot table of the
// floor program's callbacks that rebuild what a read leaves to redo.
//
// The reader takes the rest of the file into memory at once and reads it
// field by field from there (buffered: no system call per value); the
// sections that other modules own (joists, drop panels, lines, annotations,
// reinforcement zones, equalization lines, hollow-core and beam
// alignments, kind data) are read by them from the file at the reader's
// place, and the reader checks where they stop.  Older forms: names of 4
// bytes before 39, no label byte before 32, no column dimensions before 7,
// no fixing kind and centre before 41, no shear walls before 35, shear-wall
// numbers of one byte before 58, no reserved byte before 73, no reference
// base before 8, no piece places before 9, no flecha before 6, the legacy
// beam-type record up to 51 (converted by vi_convierte_seccion_antigua)
// and the section block from 52, outline points as floats before 64, the
// beam tail fields at their formats, a reference label's mark 1 (placed
// automatically, as a new support's) before 32; panels: the reference
// point and the contour points as floats before 64, the kind from the spacing
// before 66 (0 opening, 1 solid, 2 drop, 3 waffle, 10 or more one-way), a
// shape code outside 0..10 read as absent, one contour before 23, the
// panel fields at their formats, a solid slab with G 1 from 51 to 66 a
// slab on ground; no hatch text before 22; equalization lines computed
// from the panels before 68 and read after the inclined-beam supports in
// 68; inclined-beam supports of tag 2 (columns by their place in the
// floor's list, positions computed) and of tag 3 (columns by name before
// 39).
//
// Repairs: points of files before 65 are rounded back to what was entered
// (beam ends of wall beams keeping their coordinates), from 65 freed of
// noise in the last digits; loads of files before 48 written in the unit
// setting 1 are converted from kN outside a test run; column supports
// follow their column when it moved; beams whose lowered-block flanges the
// job's block width changes are rebuilt; and a moved or resized column, a
// deleted one (one free end at the mean point, its name once) and a new
// one go to the floor program's rebuild slot with the float-era beams.
// A beam end off a column whose outline is two points moves to their middle
// and its beam is rebuilt; a wall beam read for a group its job wall does
// not stand in becomes a plain beam to rebuild; a prestressed beam of a
// family the job lacks ends the program ("#397#").  A shear-wall part read
// stands at the working floor of the group read, with the outline of its
// size turned by its angle, as the generator makes it; a part naming a shear
// wall past the job's, or one that does not stand in that group, is kept
// and marks the floor changed (outside the floor entry it is reported with
// the supports of deleted columns, "#1377#").  The file's shear-wall
// beams are matched with those generated from the job (kept, replaced or
// made plain beams), and an empty floor (flag -1) read for another group
// keeps only the generated ones.  One-way panels whose stored spacing (or
// width, with joist alignments) no longer fits their floor type go to the
// panel slot; every panel then passes the slab model's check, whose panels
// to rebuild join the loader's list.
// Outside the floor-entry and reinforcement modes such a floor ends the
// program (exit code 4) after its messages.
//
// Departures, each a fault mended:
//   - a floor read by the group selector outside the floor entry that needs
//     repair freed the parts of its shear walls twice on the way out (with
//     the walls, then as parts read) and crashed: it reports the findings
//     and ends with exit 4, each part freed once;
//   - every count and length is checked against the bytes the file still
//     holds before anything is allocated; a negative int16 count, a count
//     of special points other than 0 or 4, a support kind outside 1..5, a
//     panel kind outside 1..7 or from a spacing of 4 to 9, a side above 2,
//     an odd span field, a name, reference text, reference base, alignment
//     base or floor-type name longer than its field, a column support's
//     column outside the column section, a displaced support's base outside
//     the table or itself displaced, a piece's support or place outside the
//     table or the support's pieces, a shear wall's column or beam number,
//     a panel's beam number or piece index or an inclined-beam support's
//     element out of range, a piece twice in a panel or beside a third panel, a
//     moment element size other than the stored 4 (never compared with the
//     size of a pointer), a slab-model section that says it is damaged,
//     refuse the file;
//   - an inclined-beam section under a tag other than 2 or 3 (read as no
//     supports) and any byte after the last section refuse the file, where
//     they were passed over; a copy from another group reads the supports
//     past, to find the end, and keeps none;
//   - refusing names the file and the section, frees everything read so
//     far, leaves both reader flags and the repair arrays clear and ends
//     the program with exit code 4, as a short read of the same file does;
//     the reader never reads past the end of the file;
//   - a format the reader does not read is reported with the file's name
//     below the format message, where the message gave the numbers alone;
//   - a refused panel is named by its place ("panyo 3");
//   - panels dropped for bounding nothing are freed once all are looked
//     at, where the search of a later one read the ones freed before it;
//   - a drop panel's stored waffle position past the panel list, or naming
//     a panel that is no waffle, remembers no waffle (it was taken blindly);
//   - names read are always terminated;
//   - the matching of column records by name is a map (same first answers);
//   - shear-wall beams: the file's are matched with the generated ones by
//     their end supports standing on the same shear-wall part, the same
//     record or a part of the same shear wall at the same place, where the
//     comparison of the support records alone never matched (the generated
//     beams stand on parts the loader makes afresh); a column record of
//     the file that a shear-wall part of the file names stands for the
//     generated part of the same wall at the same place, so that the
//     supports on it are column supports of that part (and not the free
//     ends of a deleted column);
//   - a generated shear-wall beam that takes the place of its equal in the
//     file (same end points, same width, one piece) repairs nothing and
//     leaves the floor unchanged, where every match marked it changed (a
//     floor with a shear wall read changed on every load);
//   - a generated beam matched once is not offered to the next file beam
//     of the floor: its place in the list, emptied by the match, is passed
//     over (a floor with two shear-wall beams read through a null beam);
//   - the generated beams' pieces without panels are kept among the
//     floor's pieces without panel, as every other piece is;
//   - the slot for pieces inside panels (files before 23) is handed the
//     pieces without a panel on a side, the pieces it places, where the
//     design hands it the drop panels.
//
// The value layer's debug mode (GRABARCONDEBUG) belongs to a stream opened
// with a binary-file header; the floor-group file has none, so its writer
// never puts type letters in it and every value is read raw.
#pragma once

#include <cstdint>
#include <cstdio>

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct progreso_t;
struct array_t;

typedef void (*lpl_bab_borra_abacos_ids_t)(struct array_t *ids, struct planta_uni_t *pl);
typedef void (*lpl_parehpa_rehacer_panyo_t)(void *panyo);
typedef lista_t *(*lpl_rv_rehacer_vigas_t)(struct array_t *apoyosMovidos, struct array_t *posicionesAntiguas,
                                           struct array_t *apoyosEliminados, struct array_t *refEliminadas,
                                           struct array_t *pilaresNuevos, lista_t *vigasRehacer,
                                           lista_t *panyosAbacosEliminados, struct planta_uni_t *pl);
typedef void (*lpl_rv_ver_vigas_dentro_panyos_t)(lista_t *trozos, lista_t *panyos, struct planta_uni_t *pl);

typedef void (*lpl_info2_t)(const char *texto, const char *valor);
typedef void (*lpl_fin_mensaje_t)(void);

void lpl_registra_funciones_cambios_lectura_planta(lpl_bab_borra_abacos_ids_t bab_borra_abacos_ids,
                                                   lpl_parehpa_rehacer_panyo_t parehpa_rehacer_panyo,
                                                   lpl_rv_rehacer_vigas_t rv_rehacer_vigas,
                                                   lpl_rv_ver_vigas_dentro_panyos_t rv_ver_vigas_dentro_panyos);
void lpl_libera_funciones_cambios_lectura_planta(void);
BOOL lpl_funciones_registradas(void);

struct planta_uni_t *lpl_lee_planta(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *fichero,
                                    lista_t **panyosPorRehacer, uint16_t ngrOrigen, uint16_t ngrDestino,
                                    lista_t *pantallasNuevas, lista_t *vigasNuevas, BOOL esCopia,
                                    int16_t *rehacer_por_formato_anterior_puntos_double, lpl_info2_t fptr_met_info2,
                                    lpl_fin_mensaje_t fptr_met_fin_mensaje, struct progreso_t *progreso);

// The reader's change flag (for tests: clear after every read).
int16_t lpl_hay_cambios_en_lectura(void);
// Clears the reader's flags after a read the end hook stopped (the fuzz
// targets, fuzz/fz_gancho.h; a program has ended there instead).
void lpl_olvida_lectura(void);
