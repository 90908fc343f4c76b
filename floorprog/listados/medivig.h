// medivig.h - the quantities of the job's floors: the surfaces of slabs by
// kind, of columns and of beams, the side surface of beams below the slab
// and the concrete of beams and slabs, floor by floor and for the job; the
// floor measurement listing; the group quantities records the quantities
// table and the setting-out sheets draw from; the check that two
// computations of the beam steel agree.
//
// A floor's measurement (medivig_planta_t, one floor of a group or the
// job's total), sixteen doubles, m2 and m3:
//     supTotal  supForj  supLosas  supUni  supReticular  supAbacos  supAlig
//     supVigas  supLatVigas  volVigas  volVigasT6  volVigasT7  volLosas
//     volUni  volAlig  volAbacos
// supForj = supLosas + supUni + supAbacos + supAlig holds after rounding
// (each value to 0.01, halves away from zero; supForj is the sum of the
// rounded four); supReticular = supAbacos + supAlig; supVigas = supTotal -
// supForj - the column surface.  Beam concrete: volVigas the spans of the
// floor's stored frames (mvg_VolumenHormigon), volVigasT6 beams of type 6,
// volVigasT7 types 7, 26 and 27 (outside frames, measured between the faces
// of their supports).  A measurement is complete when every alignment has
// its stored frame, none stands on a strip footing and every armable beam
// belongs to an alignment; an incomplete one is no error, its block says so.
//
// A group quantities record (mediRepl_t, one a group 0..numGrupos) holds one
// floor of its group; its per-floor arrays (numPlantasGrupo entries: column
// surface, volume and steel, none for group 0; base-plate and bolt steel,
// also for group 0) are the record's, freed by medivig_libera_grupo.
//
// Module caches, filled while records are filled and freed by
// medivig_libera_caches: the column measurement of the job (one entry a
// floor) and, with SI_BASIC, the beam steel per group of the beam
// measurement (mvg.h).
//
// The listing template, "\USR\VELK\BRALDEN\UNISP.LCU", 34 entries read by
// the listing definitions (fdl.h); the value lines take (value, floors,
// floors x value), the first entry of a pair for one floor, the second for
// several:
//     0 heading (job name)  1 group (number, name)  2 floors (count)
//     3/10 total  4/11 slab  5/12 solid  6/13 one-way  7/14 waffle
//     8/15 drop panels  9/16 waffle parts  17/19 beams  18/20 beam sides
//     21 volumes heading  22/26 beam concrete  23/27 frames  24/28 type 6
//     25/29 types 7, 26, 27  30/31 solid slab concrete  32 total heading
//     33 incomplete warning
//
// Departures, each for a fault:
//   - the listing, the quantities table and the batch listing saved the
//     floor and switched groups whatever the save answered, so a floor
//     that could not be saved was reloaded and its edits lost: when the
//     save fails nothing is listed, the user is told and stays on the floor;
//   - after switching back they asserted that the floor was the caller's
//     and went on with the caller's pointer, which the switch may have
//     freed: they answer the floor current at the end, and a floor other
//     than the one they started on ends them without using the old one;
//   - a beam outside frames shorter than its deductions gave a negative
//     volume that was added anyway: it adds 0 and the measurement is
//     reported incomplete;
//   - the quantities table was written to the fixed "LISTADO.TMP" of the
//     job's temporary folder, which two runs overwrote and deleted under
//     each other: each run writes a file of its own there, created
//     exclusively, and deletes only that file.
//
// The frames' bars are weighed here (bars x length x the area of their
// diameter x 7.85 t/m3, the beams' waste included), the measured slab bars
// likewise with the slabs' waste; the frames' measurement messages are
// appended to "errplvig.txt" of the job's results folder.
//
// The quantities table's options (dgtabmed.h) give its option and its range
// of groups; the total of every group takes no range.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"
#include "vimpr.h"

struct planta_uni_t;
struct apoyo_t;
struct viga_t;

#define MEDIVIG_SECCIONES 34
#define MEDIVIG_CATALOGO_U "/usr/VELK/BRALDEN/UNIDIR"
#define MEDIVIG_CATALOGO_E "/usr/VELK/Q8W/ENTPIL2"
#define MEDIVIG_TEXTO_SIN_RESULTADOS 511      // U: no column steel without results
#define MEDIVIG_TEXTO_TITULO_TABLA 1642       // E: the quantities table's title
#define MEDIVIG_TEXTO_MODOS 1639              // E: its three modes, 1639 to 1641
#define MEDIVIG_FICHERO_ERRORES "errplvig.txt"
#define MEDIVIG_ANGULO_MIN 0.2617993877991494     // 15 degrees
#define MEDIVIG_ANGULO_MAX 2.8797932657906435     // 165 degrees

/* ---------------------------------------------------------------- records */

typedef struct {
    double supTotal, supForj, supLosas, supUni, supReticular, supAbacos, supAlig, supVigas, supLatVigas;
    double volVigas, volVigasT6, volVigasT7, volLosas, volUni, volAlig, volAbacos;
} medivig_planta_t;

typedef struct mediRepl_t {
    uint16_t calculado;           // 1 once filled
    uint16_t numPlantasGrupo;     // 1 for group 0
    double superficie_total, superficie_vigas, superficie_lateral_vigas, volumen_vigas;
    double superficie_losas, volumen_losas, superficie_unidireccional, volumen_unidireccional;
    double superficie_reticular, volumen_reticular;
    int32_t bloques_reticular_perdido, bloques_completos_reticular_recuperable,
        bloques_parciales_reticular_recuperable;
    double *superficie_pilares, *volumen_pilares;   // [numPlantasGrupo], NULL for group 0
    double kg_acero_vigas, kg_acero_losas;
    double *kg_acero_pilares;                       // [numPlantasGrupo], NULL for group 0
    double *kg_acero_placas, *kg_acero_pernos;      // [numPlantasGrupo]
} mediRepl_t;

/* ---------------------------------------------------------------- one floor */

// Measures the floor into lisPl; with total, adds n x every field to it.
// The completeness flag.
int medivig_medicion_planta(struct planta_uni_t *planta, medivig_planta_t *lisPl, medivig_planta_t *total, int n);
// The beam concrete (m3, unrounded) of the floor's frames, of type 6 and of
// types 7, 26 and 27; the completeness flag.
int medivig_volumen_vigas(struct planta_uni_t *planta, double *volVigas, double *volVigasT6, double *volVigasT7);
// Concrete of one beam outside frames between its supports' faces (m3); a
// beam shorter than its deductions gives 0 and clears *completo.
double medivig_volumen_viga(struct viga_t *viga, struct planta_uni_t *planta, int *completo);
// The widest beam crossing viga at the support (m), 0 when none crosses it
// at more than 15 and less than 165 degrees.
double medivig_ancho_vigas_cruzadas(struct apoyo_t *apoyo, struct viga_t *viga, struct planta_uni_t *planta);
// The side surface of the beams below the slab (m2).
double medivig_superficie_lateral_vigas(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- the floor listing */

// The listing of the groups whose byte is set (0..numGrupos) and, with
// total, the job's total block, on salida (closed by it).  Answers the
// floor current at the end.
struct planta_uni_t *medivig_listado_forjados(BOOL alternativa, const uint8_t *grupos, BOOL total,
                                              vimpr_salida_t *salida, struct planta_uni_t *planta);
// The listing operation: the shared listing dialog (kind 4), the floor
// saved, the listing.  Answers the floor current at the end.
struct planta_uni_t *medivig_operacion_listado(struct planta_uni_t *planta);
// The batch listing of every group with the total into the job's ".MSV":
// 100 lines a page, titles not in bold.  Group 0 only when the foundation
// group is on and its floor is not empty.  Answers the floor current at
// the end.
struct planta_uni_t *opl_lote_mediciones(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- group records */

// Fills the record of group ngr from planta, the group's floor.
void medivig_medicion_grupo(uint16_t ngr, struct planta_uni_t *planta, mediRepl_t *rec);
// Frees the record's arrays and clears it.
void medivig_libera_grupo(mediRepl_t *rec);
void medivig_libera_caches(void);
// The quantities-table operation.  Answers the floor current at the end.
struct planta_uni_t *medivig_tabla_mediciones(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- beam steel */

// The difference of two weights in percent of the smaller (the absolute
// difference when it is not above 0.00005 kg); more than 5 is reported.
double medivig_diferencia(double a, double b);

// The beam steel (kg) of one floor of group ngr from the stored frames,
// the beams' waste included.  With errores (a new text the caller frees
// with cad_libera, or NULL) and kg_comp both given, the frames are compared
// with the beam measurement (mvg.h, loaded by the caller): kg_comp its
// total, errores the frames differing by more than 5 %.
double medivig_kilos_vigas_porticos(uint16_t ngr, obra_t *obra, char **errores, double *kg_comp);
// The check of differences of a calculated job; the text of the
// differences found (NULL when none; the caller frees it), also shown in
// one warning box.
char *medivig_diferencias_vigas(obra_t *obra);
