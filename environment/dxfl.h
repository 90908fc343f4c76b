// dxfl.h - the DXF reader: a DXF drawing converted into a template drawing.
//
// dxf_a_plantilla reads a DXF file (ASCII, release 12, and later releases
// read tolerantly) once, front to back, and appends one drawing block to the
// open template set (dxcfich.h gives its layout):
//
//     extents (4 doubles) | ncapas | visible | ncapas x 102-byte layer entry
//     | records of layer 0 'f' | records of layer 1 'f' | ... | 'F'
//
// Sections are taken as they come: HEADER and CLASSES, OBJECTS and any other
// section are passed over; TABLES gives line types and layers, BLOCKS the
// block definitions, ENTITIES the geometry.  Handle, owner and subclass
// groups of later releases are passed over wherever they stand, so a release
// 12 file and its later form give the same templates.  "EOF" must end the
// file.
//
// Between entities the reader keeps the line-type table (40), the layer
// store (name and byte count per layer; it moves to a file of fixed-size
// records when memory runs out), the block table, and two private temporary
// files: the layer-run file (the ENTITIES records with their layer index, in
// file order, sorted by layer into the set at the end) and the block file
// (every block's records, one range per block).  Temporary files have no
// name, so two programs converting at once never meet, and nothing is left
// behind when a conversion stops.
//
// Insertions compose the full transformation of every level (scale,
// rotation, translation, mirror): radii stay positive, mirrored arcs run
// the other way, a full circle stays full.  A block that inserts itself,
// directly or through others, fails the conversion with "#1339#".
//
// The progress window, when given, shows a bar over the file's length that
// follows the bytes read (table entries, entities, sections), then one over
// the layer-run file while the records are sorted by layer; it is hidden
// when the conversion ends, whatever the outcome.
//
// Where this reader departs on purpose from the suite's description:
//   - closed polylines: described as group 70 equal to 1; here bit 1 of
//     group 70 closes a POLYLINE or LWPOLYLINE, since that is what DXF means
//     (129 is a closed polyline with line-type generation, 128 an open one);
//   - line-type elements: described as rounded into a count of bits; here an
//     element whose count is no number or passes 32 bits refuses the LTYPE
//     entry with "#1349#", since that conversion has no defined result;
//   - insertions: described as angles added and scales multiplied level by
//     level; here the levels' transformations are composed, since the sums
//     are wrong for mirrored or unevenly scaled nested blocks;
//   - temporary files: described as named DXF.TMP, DXF2.TMP, DXF3.TMP,
//     CAPAn.TMP and BLOQn.TMP; here they have no name, so two conversions
//     never share one and a stopped one leaves nothing behind;
//   - sections: described in a fixed order; here they are taken as they
//     come, so files of later releases with further sections still read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dxfentf.h"
#include "dxflgrup.h"
#include "plat_base.h"

struct progreso_t;

// One layer of the layer store: its index is its place in the drawing's
// layer table.
typedef struct dxf_capa_t {
    char nombre[MAXCADENA];
    int32_t valor;      // bytes of records; in the sort, the write position
} dxf_capa_t;

// --- conversion ---
// Appends the drawing of the DXF file ruta (a path of the suite's drive) at
// the end of the set file juego; CIERTO on success.  On failure the set's
// caller cuts the file back.  progreso may be NULL.
BOOL dxf_a_plantilla(struct progreso_t *progreso, const char *ruta, FILE *juego);

// Called after every move of the bar with the bar's value and range end
// (and with 0 when a range is set); NULL: none.  For tests.
typedef void (*dxf_observador_avance_t)(double valor, double maximo);
void dxf_pon_observador_avance(dxf_observador_avance_t observador);

// --- pieces, for the template modules and tests ---
// The 16-bit pattern of a line type of n elements and length largo;
// FALSO when an element cannot be turned into bits (no number, or a count
// beyond 32 bits).
BOOL dxf_patron_linea(int n, const double *elementos, double largo, uint16_t *patron);
void dxf_convierte_texto(char *destino, size_t largo, const char *origen);
// Arc of a polyline segment with bulge b from (x1, y1) to (x2, y2).
void dxf_arco_de_combadura(double x1, double y1, double x2, double y2, double b,
                           double *cx, double *cy, double *r, double *a1, double *a2);

// --- transformations (angles in degrees) ---
// dxf_transforma_punto: scale about the origin, turn by angulo degrees, move.
void dxf_transforma_punto(double *x, double *y, double dx, double dy, double escx, double escy,
                          double angulo);
void dxf_gira_punto(double *x, double *y, double cx, double cy, double angulo);
// One template record of a block (coordinates from its base point) inserted
// at (dx, dy): a circle or arc of unequal scales becomes an 'E'.
void dxf_transforma_linea(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo);
void dxf_transforma_circulo(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo);
void dxf_transforma_arco(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo);
void dxf_transforma_elipse(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo);
void dxf_transforma_texto(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo);

// --- a conversion in progress (inside dxf_a_plantilla only) ---
// The extents: by one point, by an arc's box (angles as they come), by a
// text's box of n characters.
void dxf_amplia_limites(double x, double y);
void dxf_limites_arco(double cx, double cy, double rx, double ry, double a1, double a2);
void dxf_limites_texto(double x, double y, size_t n, double angulo, double alto, double ancho);
uint16_t dxf_patron_de_tipo(const char *nombre);   // 0xFFFF when no stored line type has it
// The layer store: a layer's record (ncapa in range), and the index of a
// name, the layer added (with its table entry) when it is new; -1 on failure.
void dxf_lee_capa(int32_t ncapa, dxf_capa_t *capa);
BOOL dxf_graba_capa(int32_t ncapa, const dxf_capa_t *capa);
int32_t dxf_busca_capa(const char *nombre);
// Layer runs: the ENTITIES records go to the layer-run file by runs of one
// layer; starting a run of another layer ends the one in progress.
void dxf_comienza_tramo_capa(int32_t ncapa);
void dxf_termina_tramo_capa(void);
BOOL dxf_ordena_por_capas(void);   // the final sort into the set file
// Blocks: the index of a name (-1 when none), and one insertion of a block,
// its records transformed to the current output.
int32_t dxf_busca_bloque(const char *nombre);
BOOL dxf_inserta_bloque(const char *nombre, double x, double y, double escx, double escy, double angulo);
// Entities: the section up to its ENDSEC (*hay_entidades set when one was
// read), and one entity named by the pending group 0, leaving the next
// group 0 pending.
BOOL dxf_lee_entidades(BOOL *hay_entidades);
BOOL dxf_lee_entidad(void);
// Passes over the groups common to every entity (line type 6, 38, 39,
// colour 62, 67, extrusion 210/220/230, handle 5, extended data 1000 and
// above), from the current group when desde_actual, else from the next one;
// a line type sets *patron to its stored pattern (0xFFFF when none has its
// name).  The first other group is left current.  A group that cannot be
// read reports "#1359#" and answers FALSO.
BOOL dxf_salta_comunes(int16_t *patron, BOOL desde_actual);
