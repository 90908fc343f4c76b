// dibcpu.h - the bar list of a column detail: every longitudinal bar and
// every tie a column drawing shows, measured once, equal bars of all its
// pieces and of all the equal columns it stands for gathered in one entry;
// with the bar-schedule entries and the steel metres per diameter they give.
//
// Records (a lista_barras_t is a plain value of its caller, empty at first,
// emptied by dibcpu_libera_lista_barras; no module state):
//
//   lista_barras_t { numbarras, barra[numbarras] }
//     barra_lista_t: tipo, indAcero, indDiam, [separacion], longitud, long1,
//                    long2, comienzo, vecesDif[numVecesDif] {veces, cantidad},
//                    veces3, [codo]
//
// The pieces of an entry are the sum of veces x cantidad over its pairs;
// veces3 is the number of equal columns, the same in every entry of a list.
// Lengths in metres; the schedule and the quantities take them in whole
// centimetres (x * 100 + 0.5, truncated).  Equal bars: same kind and
// diameter and every length within 0.015 m.
//
// Every measured length uses the real bar diameters and the real bar
// positions: the drawing's bar exaggeration changes only what is drawn.
//
// Departures, each for a plain fault:
//   - tie and leg lengths were measured with the drawn (exaggerated)
//     diameters, so the schedule (bars drawn twice as thick) listed the same
//     tie longer than the details: here they take the real diameters;
//   - starter bars took a fixed 25 mm cover and a fixed 0.30 m foot: here
//     the cover is the job's foundation cover and the foot the job's
//     foundation bend when it gives them, the fixed values only as the
//     fallback, said in dibcpu_anclaje_t.de_la_obra;
//   - a hook not shorter than its bar was an assertion: such a bar goes to
//     the schedule as a bar of two legs (pata1 the hook, lrecta the rest);
//   - counts were 16 bits: pieces are counted in 32 bits and a schedule
//     entry of more than 65,535 pieces is split into entries of at most
//     65,535;
//   - the quantities asserted that the diameter was already marked used:
//     here it is marked, so no steel is lost from the floor's quantity.
//   - a foot spacing wider than the rest spacing was an assertion (the
//     column options can hold one): the foot zone is kept at its own
//     spacing, counted and drawn as stored, and the stirrup legend says so
//     ("#1081#", dibcpu_pie_mas_separado).
//
// The section drawing is dibsecc's, the section labels, bar legend and
// stirrup legend dibsrot's, the piece detail entry (dibcpu_dibuja_tramo)
// dibdpil's.
//
// The shear-wall stirrups of the list (dibcpu_anyade_estribo_pantalla,
// dibcpu_estribo_igual_barra) are dibcpupan's.
//
// Not built yet: the tie shape annotations.  The quantities go into dibcpu_metros_t until the plans'
// quantity record (mediAceros) is in the tree.
#pragma once

#include <cstdint>

#include "medv.h"
#include "obra.h"
#include "opccalc.h"
#include "pilares.h"

#define BARRA_RECTA 0
#define CERCO 1
#define RAMA 2
#define CERCO_CIRCULAR 3
#define BARRA_GENERICA 4
#define BARRA_PATA 5
#define BARRA_TRANSICION 6
#define BARRA_ANCLAJE 7

#define DIBCPU_ES_ESTRIBO(t) ((t) >= CERCO && (t) <= BARRA_GENERICA)
#define DIBCPU_PIEZAS_ENTRADA 65535u   // most pieces a schedule entry holds

typedef struct {
    int veces, cantidad;
} veces_dif_t;

typedef struct {
    int tipo;
    int indAcero;
    uint16_t indDiam;
    uint16_t numSeparaciones;
    double *separacion;            // BARRA_GENERICA only
    double longitud, long1, long2, comienzo;
    uint16_t numVecesDif;
    veces_dif_t *vecesDif;
    int veces3;
    int numCodos;
    double (*codo)[3];             // BARRA_GENERICA only
} barra_lista_t;

typedef struct {
    int numbarras;
    barra_lista_t *barra;          // NULL when empty
} lista_barras_t;

// Steel metres of a list by family (0 longitudinal bars, 1 ties) and
// diameter index of the family's series; usado marks a diameter met.
#define DIBCPU_MAX_DIAMS 64
typedef struct {
    double metros[2][DIBCPU_MAX_DIAMS];
    BOOL usado[2][DIBCPU_MAX_DIAMS];
} dibcpu_metros_t;

// --- the list ---
// The pieces of an entry (0 for an entry without pairs).
uint32_t dibcpu_num_piezas_barra(const barra_lista_t *barra);
// Adds v pieces at k positions: to the pair whose cantidad is k, or a new pair.
void dibcpu_anyade_veces(barra_lista_t *barra, int v, int k);
// Adds the steel of every entry to metros (when given), then frees the
// entries and leaves the list empty.
void dibcpu_libera_lista_barras(lista_barras_t *lista, dibcpu_metros_t *metros, const obra_t *obra);
// The bar-schedule entries of the list, a new array (mem_free) of *num
// entries: hooks taken off the straight length, ties whole, counts above
// 65,535 split.
void dibcpu_entradas_lista_barras(const lista_barras_t *lista, const obra_t *obra, uint32_t *num,
                                  entrada_barra_t **entrada);

// --- longitudinal bars ---
// The anchorage of starter bars in the support: the foot (m) and the cover
// against the ground (m), from the job when it gives them.
typedef struct {
    double pata, recubrimiento;
    BOOL de_la_obra;               // FALSO: the fixed 0.30 m and 25 mm stand
} dibcpu_anclaje_t;
dibcpu_anclaje_t dibcpu_anclaje_arranque(const obra_t *obra, uint16_t indDiam);
// The length of a starter bar of lap solape into a support fondo deep (m):
// down through the support to its cover, its foot, and the lap, at the
// job's bar-length step.  The bar list and the foundation-load sheet's
// start reinforcement text both take it from here.
double dibcpu_longitud_arranque(const obra_t *obra, uint16_t indDiam, double solape, double fondo);
// Enters k equal bars of a kind: lap s (m), start C (m, from the piece's
// lowest floor level), height h of the piece (m), ultimo when the piece ends
// at the column's top; for BARRA_ANCLAJE h is the support depth and C is
// ignored.  The index of the entry that took them, -1 when the bar is not
// measurable (non-finite or non-positive height, a lap the kind does not
// take).
int dibcpu_anyade_barra(int n_eq, int tipo, int k, uint16_t indDiam, double s, double C, double h, BOOL ultimo,
                        const obra_t *obra, lista_barras_t *lista);

// --- ties ---
// A closed tie over n bar centres x[], y[] (m, the last repeating the first)
// of real diameters diam[] (mm), tie diameter diamEstr (mm), hook length
// h_t (m), at k positions along the piece.  The index of its entry.
int dibcpu_lista_cerco(int n_eq, int k, int n, const double x[], const double y[], const double diam[],
                       uint16_t indDiam, double diamEstr, double h_t, const obra_t *obra, lista_barras_t *lista);
// A leg between two bars, as above; the index of its entry.
int dibcpu_lista_rama(int n_eq, int k, const double x[2], const double y[2], const double diam[2], uint16_t indDiam,
                      double diamEstr, double h_l, const obra_t *obra, lista_barras_t *lista);
// The tie around a whole circular section: bar centres on radius Rb (m),
// real bar diameter db and tie diameter diamEstr (mm), hook h_t (m): the
// circle through the outside of the bars and its two hook strokes,
// 2 pi (Rb + t) + 2 (t + h_t) with t = (db + diamEstr) / 2000, in whole cm;
// at k positions.  The index of its entry, -1 when not measurable.
int dibcpu_lista_cerco_circular(int n_eq, int k, double Rb, double db, uint16_t indDiam, double diamEstr, double h_t,
                                const obra_t *obra, lista_barras_t *lista);
// The side of a tie from bar centre (x1, y1) to (x2, y2): the distance plus
// half of both bar diameters and the tie diameter (mm), in whole cm (m).
double dibcpu_lado_estribo(double x1, double y1, double d1, double x2, double y2, double d2, double diamEstr);

// --- tie zones along a piece ---
// The ties of one diameter and spacing: a foot zone l1 at s1 (c1 ties), a
// head zone l2 at s2 (c2) and the rest l3 at sepEstribo (c3).
typedef struct {
    uint16_t indDiam;
    double l1, s1;
    uint32_t c1;
    double l2, s2;
    uint32_t c2;
    double l3, sepEstribo;
    uint32_t c3;
} ind_diam_sep_t;
// Inserts (indDiam, separacion) into the table sorted by diameter, then
// spacing, without duplicates; the table is a mem_ array of *num records.
void dibcpu_inserta_ind_diam_sep(uint16_t *num, ind_diam_sep_t **tabla, uint16_t indDiam, double separacion);
// The zones of ties at spacing s over a clear height H under a slab of
// depth canto, with the head and foot reinforcement and the ties-in-slab
// switch of the column options (opc NULL: none).  A head or foot zone at
// the rest's spacing is the rest, a head zone wider than the rest too; a
// foot zone wider than the rest is kept at its spacing (see
// dibcpu_pie_mas_separado).  FALSO (and *z all 0) when H, s or canto is
// not a finite positive (canto: non-negative) value.
BOOL dibcpu_zonas_estribos_altura(double H, double canto, uint16_t indDiam, double s, const opcPil_t *opc,
                                  ind_diam_sep_t *z);
uint32_t dibcpu_num_estribos(const ind_diam_sep_t *z);   // c1 + c2 + c3
// Whether the zones have a foot zone at a spacing wider than their rest.
BOOL dibcpu_pie_mas_separado(const ind_diam_sep_t *z);
// The confined end zones of the job's seismic code for a piece of clear
// height altura and sides a, b, on opc (the caller's private copy of the
// column options): when the code confines the ends, ties go into the slab
// too, and the head and then the foot reinforcement take the confined
// length and spacing when they were off, else keep the larger length and
// the smaller spacing.  CIERTO when the code confines them.
BOOL dibcpu_zonas_sismicas(opcPil_t *opc, const obra_t *obra, double altura, double a, double b);

// --- real bar positions and the ties of a section ---
// The centre (m, section axes) of bar n (from 1) of a rectangular section
// bx x by with result rr, tie cover cover (cm), tie and bar diameters (mm)
// from the job's series; FALSO when n is not a bar of the section.
BOOL dibcpu_posicion_barra_rect(double bx, double by, const armado_rect_t *rr, unsigned n, double cover,
                                double diamEstr, const double diamBarra[3], double *x, double *y, double *d);
