// dalagrup.h - the bar groupings of a slab mesh: equal bundles of several
// alignments drawn as one representative bar line (or bar by bar) with one
// label and a grouping line across the alignments, its end marks, the bar
// marks where it crosses the bars, the rib ticks of waffle groupings and
// the distribution length of solid slabs.
//
// A grouping chain (fal_lee_agrupacion) holds one record per alignment and
// bundle place, each with its alignment number in nAgrupacion.  Records
// belong to one run while each alignment number equals the previous one or
// the previous + d (1 for solid and foundation meshes, 3 for waffle meshes
// and predefined reinforcement).  A made-up grouping (FAL_FICTICIA) is a
// chain of the bar records themselves, their alignments numbered 1, 2, ...
//
// The grouping line runs across the alignments towards the left of the
// first alignment's bar (its direction is turned when the second alignment
// lies on the right); a representative of several alignments seeks it from
// the outermost bars of the grouping in the drawn alignment, never through
// a bar end with a hook; waffle and predefined drawings keep it between
// the ribs of the mesh's first panel when it runs along the panel's axes.
// A grouping whose two keys differ has a second line, along the lin_agrup
// ends, sought from the bar's other end.
//
// Departures, faults mended:
// - the alignment that carries the label, when no record of a run has one,
//   is chosen in memory for the drawing and never written back to the mesh
//   file: drawing a floor on screen or in a sheet leaves the job's results
//   files as they were (the rule is fixed, so every drawing chooses alike).
// - a bundle place whose bars differ by less than 6 cm counts as equal; its
//   bar mark and length text then take the place's longest length, so that
//   no bar of the grouping is scheduled shorter than it is.
// - a run with more than five bundle places, or a made-up grouping that
//   runs out of records, is reported and that grouping is not drawn further
//   (no sixth place indexed, no missing record followed).
#pragma once

#include <utility>
#include <vector>

#include "dalbarra.h"
#include "fal.h"
#include "plat_base.h"
#include "punto.h"

struct panyo_t;
struct vplan_salida_t;

#define DAL_LUGARES 5           // bundle places of a grouping
#define DAL_TAM_MARCA 0.125     // end-mark size of grouping lines (m)
#define DAL_TAM_MARCA_REPARTO 0.05   // of the distribution line of one bar line
#define DAL_ALTURA_REPARTO 0.1  // letter height of the distribution length (m)

typedef std::vector<std::pair<punto_t, punto_t>> dal_segmentos_t;

// Where the lines of a grouping go: on screen (capas NULL) drawn at once,
// in a drawing collected and written on their layers at the end.
typedef struct dal_trazo_t {
    struct vplan_salida_t *salida;
    const BYTE *capas;
    int divEscala;
    dal_segmentos_t lineas;     // grouping and distribution lines, end marks
    dal_segmentos_t nervios;    // rib ticks of waffle groupings
    std::vector<punto_t> circulos;   // bar marks on the line (radius DAL_RADIO_MARCA)
    int trazos;                 // segments drawn or collected
} dal_trazo_t;

#define DAL_RADIO_MARCA 0.02

// What one call drew (tests and the callers' counters).
typedef struct dal_agrupacion_resultado_t {
    int alineaciones;        // of the last run
    int rotulada;            // 1-based place of the labelled alignment in the last run
    BOOL iguales;            // the last run's places all equal
    BOOL barra_a_barra;
    int longitud[DAL_LUGARES];   // length of each place's mark (cm)
    int reparto;             // distribution length written (cm), 0 none
    int lineas;              // grouping-line segments (marks included)
    int circulos, nervios;
    BOOL abortada;           // a damaged grouping left undrawn
    char rotulo[256];        // the last label written, "" none
    // of the last run drawn with a grouping line: the bar's two points the
    // line is sought from, the line's first and last point (along its
    // direction) and those of the second line
    punto_t barra[2], linea[2], linea2[2];
    int lineas_agrupacion;   // grouping lines drawn (0, 1 or 2)
    BOOL con_panyo;          // a panel gave the crossing rules
} dal_agrupacion_resultado_t;

// Draws the runs of one grouping chain.  p as for the alignment drawing:
// p->nAgrupacion the grouping number (FAL_FICTICIA for a made-up one), the
// mesh direction, lane spacing, face and family, layers and kind; a stored
// grouping's bars are read from the open mesh file.  grupoI != grupoD: the
// grouping has a second line (the lin_agrup ends).  r may be NULL.
void dal_dibuja_agrupaciones(const fal_t *cadena, const dal_parametros_t *p, int grupoI, int grupoD,
                             dal_agrupacion_resultado_t *r);

// 1-based place of the alignment that carries the label of a run of n
// alignments without one: the middle one; for waffle and predefined
// reinforcement with n even, one further for bottom 'H' and top 'V' bars
// when lado is +1 and for the other two when it is -1.
int dal_alineacion_rotulada(int n, char HoV, char IoS, int tipoMalla, int lado);

// True when at every bundle place every record of the chain (up to fin,
// exclusive) has the same rounded hooks and the same length raised to
// 5 cm.
BOOL dal_todas_barras_de_agrupacion_iguales(const fal_t *al, double senoReal, double coseReal,
                                            const fal_t *fin = NULL);

// A grouping or distribution line from p to q with end marks of size
// tamanyo; n the bars it crosses.  Without con_linea only the marks.
void dal_linea_agrupacion(punto_t p, punto_t q, double seno, double coseno, dal_trazo_t *t, int tipoMalla, int n,
                          BOOL con_linea, double tamanyo);
// One end mark at p pointing along the unit vector v; the mark's base point.
punto_t dal_marca_extremo(punto_t p, double tamanyo, punto_t v, dal_trazo_t *t, BOOL sin_cola);
// Dashes of the line p-q between n bars, gaps at the bars, appended to lista.
void dal_trocea_linea(punto_t p, punto_t q, int n, dal_segmentos_t *lista, int tipoMalla);
// Hook states of a bar end for the crossing rules.
enum { DAL_SIN_GANCHO = 0, DAL_GANCHO = 1, DAL_GANCHO_DESNIVEL = 2 };
int dal_estado_gancho(double pata, int desnivel);

// Where a line across the bars meets the label texto centred on punto
// along the reading direction (coseno, seno) at height altura; without a
// label the middle of inicio and fin.  The line through inicio along dir
// is tried first, unless the bar has a hook there (ganchoI); then the one
// through fin along dir2, unless it has a hook there (ganchoD).  A waffle
// panel moves the crossing between its ribs.  When neither line meets the
// label, the first gap between its characters (from its end when the start
// has a hook) clear of the ribs and more than 0.075 m inside the panel;
// after the last character the label point.  FALSO when there is none.
BOOL dal_punto_cruce_texto(const char *texto, punto_t punto, double altura, double seno, double coseno,
                           punto_t inicio, punto_t fin, punto_t dir, punto_t dir2, struct panyo_t *panel, char HoV,
                           int ganchoI, int ganchoD, punto_t *cruce);
// The first panel of the floor whose mesh is nMalla; NULL none.
struct panyo_t *dal_primer_panyo_malla(struct planta_uni_t *planta, int nMalla);
// Place (0 to 0.5) of a point in the rib module of a waffle panel across
// the ribs of family HoV; 1 for other panels.
double dal_posicion_en_modulo(punto_t punto, struct panyo_t *panel, char HoV);
// Moves a crossing between ribs towards the label point; FALSO when no
// place qualifies.
BOOL dal_punto_entre_nervios(punto_t *cruce, punto_t punto_texto, struct panyo_t *panel, char HoV);
// True when the direction (dx, dy) lies within 2 degrees of the panel's axes.
BOOL dal_barra_paralela_a_ejes(double dx, double dy, const struct panyo_t *panel);
// Writes the distribution length (cm) at the end of p-q farther from the
// label point, turned to read left to right.
void dal_texto_reparto(dal_trazo_t *t, punto_t p, punto_t q, punto_t punto_texto, int longitud, int capa);
// Writes and empties a drawing's collected lines on their layers.
void dal_escribe_trazo(dal_trazo_t *t, int capa_lineas, int capa_nervios);
