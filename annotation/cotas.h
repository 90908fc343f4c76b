// cotas.h - dimension geometries: plan points defined from each other, the
// segments that join them, and the associated point sets of a geometry,
// each covering a range of levels.
//
// A point is placed at given increments from other points (COTA_COORD), on
// the line from one point towards another (COTA_ALIN), or on a horizontal
// or vertical line through another point (COTA_HORVER); moving a point
// moves every point defined from it.  Points name each other by reference
// (cota_ref_t): an index and a base flag, read relative to the point set
// that holds the reference (CIERTO: a point of the base set, FALSO: a point
// of that same associated set).  The null reference {USHRT_MAX, CIERTO}
// stands for the origin; it may be the reference of a COTA_COORD or
// COTA_HORVER point, never an end of an aligned point or of a segment.
//
// A geometry (geo_t) holds one base point set and segment set, and numAsoc
// associated point and segment sets.  Associated set i covers levels
// PunAsoc[i].primerNivel to ultimoNivel: set 0 starts at level 0 and each
// next one one level after the previous one ends.  Base points and base
// segments belong, one flag per associated set (asoc), to some of them;
// nothing else carries flags, and nothing carries them while numAsoc is 0.
//
//   geo_t: tipo | pdatos | pfunc | numAsoc | PunBase | SegBase --+
//          PunAsoc[numAsoc] ---PunBase link---> PunBase  <---------+ .puntos
//          SegAsoc[i].puntos = &PunAsoc[i]
//          numNiveles | z[numNiveles] | nivelesCalculados | captura | datos_app
//
// The links point inside the record, so a geometry copied or moved bytewise
// is re-linked with cota_reenlaza_geo.  The job owns one geometry for the whole
// job (geo_t, the same record): its associated sets are one for the
// foundation (level 0) and one per group, level k the top of floor k; the
// job fills z and then sets nivelesCalculados.  Shear-wall types are
// geometries without associated sets.
//
// Application data live on the geometry, on points and on segments, and
// are created, copied, freed, read and written only through the owner's
// hook tables (cota_ganchos_t; a NULL table: no data).  A geometry owns its
// sets, a set its list, a record its flags and its data.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define COTA_COORD 0
#define COTA_ALIN 1
#define COTA_HORVER 2

typedef struct {
    uint16_t ind;             // USHRT_MAX: no point
    BOOL base;
} cota_ref_t;

static inline cota_ref_t cota_ref(uint16_t ind, BOOL base)
{
    cota_ref_t r;
    r.ind = ind;
    r.base = base;
    return r;
}
static inline cota_ref_t cota_punto_nulo(void) { return cota_ref(USHRT_MAX, CIERTO); }
static inline BOOL cota_mismo_punto(cota_ref_t a, cota_ref_t b)
{
    return a.ind == b.ind && a.base == b.base ? CIERTO : FALSO;
}

// The nine data hooks of an owner, in this slot order; a NULL slot is empty.
// The model calls them only through the cfunc_ wrappers below.
typedef struct {
    BOOL (*inic_datos)(void **destino, void *argumento);   // the data of a geometry
    void (*vacio_2)(void);
    void (*asigna_datos)(void **hueco, void *datos);        // takes the caller's data
    void (*copia_datos)(void **destino, const void *origen);
    void (*libera_datos)(void *datos);
    void (*lee_datos)(void **hueco, FILE *fichero, uint16_t version);   // the enclosing file's version
    int32_t (*graba_datos)(const void *datos, FILE *fichero);            // nonzero: written
    void (*vacio_8)(void);
    void *(*interpola_datos)(double t, const void *datos1, const void *datos2, const void *datos_geo);
} cota_ganchos_t;

// The hooks called through a table that may be NULL (no data): without a
// table (or without the optional asigna_datos / copia_datos slot) the
// element gets no data, and data given are reported; freeing no data does
// nothing.
void cfunc_inic_datos(const cota_ganchos_t *pfunc, void **pdatos, void *argumento);
void cfunc_asigna_datos(const cota_ganchos_t *pfunc, void **pdatos, void *psrc);
void cfunc_copia_datos(const cota_ganchos_t *pfunc, void **pdatos, const void *psrc);
void cfunc_libera_datos(const cota_ganchos_t *pfunc, void *pdatos);
void cfunc_lee_datos(const cota_ganchos_t *pfunc, void **pdatos, FILE *fichero, uint16_t version);
int32_t cfunc_graba_datos(const cota_ganchos_t *pfunc, const void *pdatos, FILE *fichero);
void *cfunc_interpola_datos(const cota_ganchos_t *pfunc, double t, const void *pdatos1, const void *pdatos2,
                            const void *datos_geo);

// A point.
typedef struct {
    int32_t tipo;             // COTA_COORD, COTA_ALIN, COTA_HORVER
    union {
        struct {
            cota_ref_t puntox, puntoy;
            double incrx, incry;          // x = x(puntox) + incrx, y = y(puntoy) + incry
        } coord;
        struct {
            cota_ref_t punto1, punto2;    // real points, different
            double incr;                  // distance from punto1 towards punto2
        } alin;
        struct {
            cota_ref_t punto;
            double incr;                  // 'H': y = y(punto) + incr; 'V': x = x(punto) + incr
            char HoV;
        } horver;
    };
    BOOL *asoc;               // numAsoc flags on base points, else NULL
    void *datos;
} cota_punto_t;

// A point set: the base set (PunBase NULL, both levels USHRT_MAX) or an
// associated one.
typedef struct cota_puntos_t {
    uint16_t numero;
    cota_punto_t *lista;      // numero records, NULL when empty
    struct cota_puntos_t *PunBase;
    uint16_t primerNivel, ultimoNivel;
    const cota_ganchos_t *pfunc;
} cota_puntos_t;

typedef struct {
    cota_ref_t origen, extremo;   // relative to the set's points; never null, never equal
    BOOL *asoc;                   // as on base points
    void *datos;
} cota_seg_t;

typedef struct {
    uint16_t numero;
    cota_seg_t *lista;
    cota_puntos_t *puntos;  // the point set the ends refer to
    const cota_ganchos_t *pfunc;
} cota_segs_t;

typedef struct geo_t {
    int32_t tipo;                        // stored and moved, never interpreted (0 for walls and the job)
    void *pdatos;                        // owned through pfunc
    const cota_ganchos_t *pfunc;
    uint16_t numAsoc;
    cota_puntos_t PunBase;
    cota_segs_t SegBase;
    cota_puntos_t *PunAsoc;        // numAsoc sets
    cota_segs_t *SegAsoc;           // numAsoc sets
    uint16_t numNiveles;
    double *z;                           // numNiveles elevations, filled by the owner
    BOOL nivelesCalculados;
    void *captura;                       // the owner's capture callback and its data
    void *datos_app;
} geo_t;

/* ---------------------------------------------------------------- lifecycle */

// An empty geometry of kind tipo with its three hook tables (geometry,
// points, segments); the geometry's data come from the table's crea with
// argumento.
void cota_inic_geo(geo_t *puntos, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                        const cota_ganchos_t *ganchos_puntos, const cota_ganchos_t *ganchos_segmentos, void *captura,
                        void *datos_app, void *argumento);
// Frees the contents; captura and datos_app must be those given at creation.
void cota_libera_geo(geo_t *puntos, void *captura, void *datos_app);
void cota_reenlaza_geo(geo_t *geo);   // after the record moved in memory
// A deep copy of geo into an uninitialised record (data through copia).
void cota_copia_geo(geo_t *nueva, const geo_t *geo);
BOOL *cota_copia_asoc(const BOOL *asoc, BOOL de_base, uint16_t numAsoc);
// Moves geo's contents into nueva (another record: lists change owner, the
// data go through pon), which takes captura and datos_app; geo is left an
// empty geometry of its kind and tables, its data made with argumento.
void cota_mueve_geo(geo_t *nueva, geo_t *geo, void *captura, void *datos_app, void *argumento);
// Re-links the job's geometry after the job record obra moved.
void cota_reenlaza_geo_app(geo_t *puntos, void *obra);

/* ---------------------------------------------------------------- sets */

// The base point set (de_base) or associated set asoc.
cota_puntos_t *cota_puntos_geo(BOOL de_base, uint16_t asoc, geo_t *geo);
// Reports a reference that names no point of the set it is read in.
void cota_comprueba_ref(cota_ref_t referencia, const cota_puntos_t *puntos);
// An empty set linked to base (NULL for the base set), levels USHRT_MAX;
// its table is left as it was.
void cota_inic_puntos(cota_puntos_t *puntos, cota_puntos_t *base);
// Frees every point's data and flags and the list; the set stays linked.
void cota_libera_puntos(cota_puntos_t *puntos, BOOL de_base, uint16_t numAsoc);
// A deep copy linked to base.
void cota_copia_puntos(cota_puntos_t *nuevo, const cota_puntos_t *puntos, BOOL de_base, uint16_t numAsoc,
                       cota_puntos_t *base);
// Frees a membership array (one a base element has while numAsoc > 0) and
// clears the pointer: for an array made for a point that was not created.
void cota_libera_asoc(BOOL **asoc, BOOL de_base, uint16_t numAsoc);
void cota_inic_segs(cota_segs_t *segmentos, cota_puntos_t *puntos);
void cota_libera_segs(cota_segs_t *segmentos, BOOL de_base, uint16_t numAsoc);
// A deep copy; the caller links its points.
void cota_copia_segs(cota_segs_t *nuevo, const cota_segs_t *segmentos, BOOL de_base, uint16_t numAsoc);

/* ---------------------------------------------------------------- associated sets and levels */

// Inserts an associated set of numNiveles levels after asocs_abajo sets;
// with modo, every base point and segment gets its flag for it (CIERTO
// when its flags just below and above are both CIERTO).
void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, geo_t *puntos, int16_t modo);
void cota_elimina_asoc(uint16_t asoc, geo_t *puntos);
void cota_inserta_niveles(geo_t *puntos, uint16_t asoc, uint16_t n);
void cota_elimina_niveles(geo_t *puntos, uint16_t asoc, uint16_t n);
// The first associated set whose levels hold nivel (reported, and 0, when none).
uint16_t cota_asoc_nivel(uint16_t nivel, const geo_t *geo);
// A base point joins / leaves associated set asoc, the set's geometry kept
// in place (a point of the set at its place merges into it; a segment end
// of the set at it is left a point of the set of its own).
void cota_asocia_punto(uint16_t punto, uint16_t asoc, geo_t *puntos);
void cota_desasocia_punto(uint16_t punto, uint16_t asoc, geo_t *puntos);
// The same for every set from primerAsoc to ultimoAsoc, in that order.
void cota_asocia_rango(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, geo_t *puntos);
void cota_desasocia_rango(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, geo_t *puntos);
// Moves a point's membership from sets gpi_old..gpf_old to gpi_new..gpf_new.
void cota_cambia_rango(uint16_t punto, uint16_t gpi_old, uint16_t gpf_old, uint16_t gpi_new, uint16_t gpf_new,
                       geo_t *puntos);

/* ---------------------------------------------------------------- points */

// Coordinates of point ind of a set, following its references (x or y may
// be NULL, not both; an 'H' line has no x, a 'V' line no y).
void cota_xy_punto(uint16_t ind, const cota_puntos_t *puntos, double *x, double *y);
// The same for a reference read in that set (a base reference read in an
// associated set names a base point).
void cota_xy_ref(cota_ref_t referencia, const cota_puntos_t *puntos, double *x, double *y);
// The same with every reference to point movido read as nuevo (a base
// movido needs a base nuevo); below nuevo, movido is itself again.  With
// movido the null reference, nuevo is the null reference too.
void cota_xy_punto_sust(uint16_t ind, const cota_puntos_t *puntos, double *x, double *y, cota_ref_t movido,
                        cota_ref_t nuevo);
// Between cota_recuerda_xy(CIERTO) and cota_recuerda_xy(FALSO) (they nest)
// the coordinates evaluated above are remembered and read again without
// walking the references: only for a pass that changes no point, as a
// drawing or an extents pass over a whole set.
void cota_recuerda_xy(BOOL activo);
// CIERTO when a reference of the set, followed within the set, never comes
// back to where it started (the reader refuses a block with a cycle).
BOOL cota_refs_sin_ciclo(const cota_puntos_t *puntos);

// Adders: the new point's index, or USHRT_MAX after the report when the
// set is full.  The point takes datos and asoc (numAsoc flags on a base
// point while the geometry has associated sets, else NULL).  Without
// puntox cota_anyade_coord adds an 'H' line on puntoy, without puntoy a
// 'V' line on puntox.
uint16_t cota_anyade_coord(const cota_ref_t *puntox, double incrx, const cota_ref_t *puntoy, double incry, void *datos,
                           BOOL *asoc, cota_puntos_t *puntos, uint16_t numAsoc);
uint16_t cota_anyade_alin(cota_ref_t punto1, cota_ref_t punto2, double incr, void *datos, BOOL *asoc,
                          cota_puntos_t *puntos, uint16_t numAsoc);
uint16_t cota_anyade_horver(cota_ref_t punto, double incr, char HoV, void *datos, BOOL *asoc,
                            cota_puntos_t *puntos, uint16_t numAsoc);
uint16_t cota_anyade_h(cota_ref_t punto, double incr, void *datos, BOOL *asoc, cota_puntos_t *puntos,
                       uint16_t numAsoc);
uint16_t cota_anyade_v(cota_ref_t punto, double incr, void *datos, BOOL *asoc, cota_puntos_t *puntos,
                       uint16_t numAsoc);
// A membership array of numAsoc flags set to valor (NULL for none).
BOOL *cota_crea_asoc(BOOL valor, uint16_t numAsoc);
// The nearest point within tolerancia (a square window) of kind ' ' (points
// and aligned points), 'H' or 'V' (those lines); in an associated set its
// own points first, then the base points of set asoc.
BOOL cota_punto_cercano(double x, double y, double tolerancia, char tipo, uint16_t asoc,
                        const cota_puntos_t *puntos, cota_ref_t *resultado);
// A new point at (x, y) (x or y NULL for a line), expressed from the
// nearest points the set sees.
cota_ref_t cota_crea_punto_xy(const double *x, const double *y, double tolerancia, void *datos, uint16_t numAsoc,
                              uint16_t asoc, BOOL *asocArray, cota_puntos_t *puntos);

// The point at (x, y) within tol (FALSO: found, the caller keeps datos and
// asocArray), else a new one made there that takes them (CIERTO).
BOOL cota_entra_punto(double x, double y, double tolerancia, void *datos, uint16_t numAsoc, uint16_t asoc,
                      BOOL *asocArray, cota_puntos_t *puntos, cota_ref_t *resultado);
// The same for an 'H' line at y or a 'V' line at x.
BOOL cota_entra_horver(double x, double y, double tolerancia, char HoV, void *datos, uint16_t numAsoc, uint16_t asoc,
                       BOOL *asocArray, cota_puntos_t *puntos, cota_ref_t *resultado);
// The base points that belong to set asoc (puntos is that associated set).
uint16_t cota_num_base_en_asoc(const cota_puntos_t *puntos, uint16_t asoc);

/* ---------------------------------------------------------------- deletion */

#define COTA_COORD_NULA 1e8
BOOL cota_mismo_punto_ind(uint16_t ind, BOOL base, cota_ref_t r);
// Removes a point no other point refers to, renumbering and re-anchoring.
void cota_quita_punto(uint16_t ind, BOOL base, uint16_t asoc, geo_t *puntos);
// Deletes a point (a base one, or one of set asoc), its dependants kept in
// place.
void cota_borra_punto(cota_ref_t punto, uint16_t asoc, geo_t *puntos);
void cota_cambia_ref_alin(cota_ref_t viejo, cota_ref_t nuevo, cota_puntos_t *puntos);
// Deletes a point no segment ends at, renumbering the segments' ends.
void cota_borra_punto_geo(cota_ref_t punto, uint16_t asoc, geo_t *puntos);
// Deletes the point when no segment it can be seen from ends at it (a base
// point: no base segment and no segment of any set); CIERTO when deleted.
BOOL cota_borra_punto_sin_segs(cota_ref_t referencia, uint16_t asoc, geo_t *puntos);
// CIERTO when putting nuevo in viejo's place leaves every aligned point
// with two ends apart and strictly inside them (a base viejo: every set;
// else set asoc alone).
BOOL cota_cambio_valido(cota_ref_t viejo, cota_ref_t nuevo, uint16_t asoc, const geo_t *geo);
// The set's points expressed from a new origin at (dx, dy).
void cota_traslada_origen(double dx, double dy, cota_puntos_t *puntos);
// Shortens chains of points that refer to another with a zero offset.
void cota_simplifica_refs(geo_t *puntos);

/* ---------------------------------------------------------------- segments */

// The segments of the base set (de_base) or of association asoc.
cota_segs_t *cota_segs_geo(BOOL de_base, uint16_t asoc, geo_t *puntos);
void cota_quita_seg(uint16_t seg, BOOL de_base, uint16_t numAsoc, cota_segs_t *segmentos);
BOOL cota_punto_en_segs(cota_ref_t punto, const cota_segs_t *segmentos);
// The index of the segment joining the two points either way, or USHRT_MAX.
uint16_t cota_busca_seg(cota_ref_t a, cota_ref_t b, const cota_segs_t *segmentos);
// The segment joining the two points: the one there is (nothing stored), or
// a new one that takes datos and asoc; USHRT_MAX after the report when the
// set is full.
uint16_t cota_anyade_seg(cota_ref_t origen, cota_ref_t extremo, void *datos, BOOL de_base, BOOL *asoc,
                         cota_segs_t *segmentos);
// The new point takes the old one's place in the set's aligned points and
// segment ends; segments left with both ends at it go.
void cota_cambia_punto(cota_ref_t viejo, cota_ref_t nuevo, BOOL de_base, uint16_t numAsoc, cota_segs_t *segmentos);
// Later segments joining the same two points as an earlier one go.
void cota_quita_segs_repetidos(BOOL de_base, uint16_t numAsoc, cota_segs_t *segmentos);
// Deletes a point after detaching it from the segments that see it: two
// collinear segments through it become one, the others go.
void cota_borra_punto_y_segs(cota_ref_t punto, uint16_t asoc, geo_t *puntos);
// Splits segment seg at punto: punto..old end added (or found), seg ends at punto.
void cota_parte_seg(uint16_t seg, BOOL de_base, uint16_t numAsoc, cota_ref_t punto, cota_segs_t *segmentos);
// The segment nearest (x, y) within tol (an associated set's own first, then
// the base segments of that set), segments ending at excluido skipped
// (NULL: none); distancia and posicion (from its origin) may be NULL.
BOOL cota_seg_cercano(double x, double y, double tolerancia, BOOL de_base, uint16_t asoc, const geo_t *geo,
                      const cota_ref_t *excluido, cota_ref_t *segmento, double *distancia, double *posicion);
// The point at (x, y) (FALSO), else one made on the nearest segment,
// splitting it, or a free one (CIERTO).  A full set makes nothing: FALSO
// with the null reference, the caller keeping datos and asocArray.
BOOL cota_entra_punto_seg(double x, double y, double tolerancia, void *datos, BOOL de_base, uint16_t asoc,
                          BOOL *asocArray, geo_t *geo, const cota_ref_t *excluido, cota_ref_t *resultado);
// Splits the set's segments where they cross and where its free points lie
// inside them; CIERTO when anything was split.
BOOL cota_corta_segs(BOOL de_base, uint16_t asoc, geo_t *geo);
// CIERTO: cota_corta_segs tries every pair of segments and every point for
// each segment, without its cells (the reference the cells are checked
// against); returns the previous setting.
BOOL cota_corte_de_referencia(BOOL si);
// The data of a point at (x, y) strictly inside the segment from punto1 to punto2.
void *cota_interpola_datos(double x, double y, cota_ref_t punto1, cota_ref_t punto2,
                           const cota_puntos_t *puntos, const void *datos_geo);

/* ---------------------------------------------------------------- stored form */

// A geometry in a binary data file (layout in cotaarch.cpp); the reader
// takes a geometry freshly made with the right tables and hands version
// to the data hooks.
// The writer first checks that every record the reader will read data for
// has some; one that has none is reported and nothing is written (the
// write error naming the file).
void cota_lee_geo(geo_t *puntos, FILE *fichero, uint16_t version);
void cota_graba_geo(const geo_t *puntos, FILE *fichero);
