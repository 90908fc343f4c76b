// malpaq.h - the bundle of a slab alignment being edited (modpaq) and its
// write-back to the mesh's reinforcement file.
//
// A bundle is the first bar of a place (numero_en_paquete 1) of an
// alignment's list and the bars of places 2 and 3 that follow it.  modpaq
// holds it as abscissas along the alignment direction (coseno, seno):
// x·cos + y·sin, the perpendicular offset y·cos - x·sin kept apart.  One
// modpaq at a time, made by mal_prepara_paquete and freed by
// mal_libera_paquete; the commands that use it (the bundle editor, the
// extension of a grouping) free it when they end.
//
// The stretches of the alignments (start and end points, slab depth and the
// hook available at each end, metres) come from the slab results reader;
// the caller gathers the ones a change needs into mal_entorno_t::tramos,
// and a stretch is found by alignment and abscissa (mal_tramo_en).
//
// Writing an edited bundle of a grouping carries the edit to every bundle
// of it: per place and end the overhang beyond the grouping line is either
// scaled (ratio mode) or set (absolute mode), each bundle's ends then
// clamped to 2 cm inside its own stretch with the hooks of the slab edges.
// Under AGRUP_RETIC a waffle grouping whose bars are not all equal is split
// at the edited alignment instead.
//
// Departures, faults mended:
// - the overhang factor kept one signed number per end for two jobs (a
//   ratio when not negative, an absolute overhang when negative): an end
//   pulled across the grouping line gave a negative ratio read as an
//   absolute overhang, and an end pulled inward from the line a positive
//   overhang read as a ratio.  Here each place and end carries its mode; a
//   ratio may be negative (new = ls - (ls - s0)·f) and the edited bundle
//   ends exactly where the editor put it.  The absolute mode is taken when
//   the original overhang is under 1 cm (not 0.05 mm): a ratio of a 1 mm
//   overhang multiplied the others' by hundreds.
// - a bundle whose places do not follow each other (a missing previous
//   place, a place out of order) is reported and its alignment is skipped:
//   nothing is written for it, no missing record is followed.
// - records created here carry con_texto 0, so a grouping keeps its one
//   labelled alignment.
// - a bundle alone changed without a new or removed place is written over
//   its own records (matched by their place in the file): the list, in
//   bundle order, written in the file's chain order put records into other
//   records' places and moved grouped bars out of their groupings.
//
// The editor highlights the picked bar while it runs (mal_resalta_barra),
// is placed in the floor mode's dialog rectangle (the drawing zone) and
// takes the keyboard focus on after every second keyboard edit.
#pragma once

#include <cstdint>
#include <vector>

#include "dalbarra.h"
#include "fal.h"
#include "malsel.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;

#define MAL_PLAZAS 3
#define MAL_EPS 0.00005
#define MAL_RECORTE 0.02        // stretch ends taken this far inside (m)
#define MAL_RESTA_GANCHO 0.06   // default hook: slab depth less this (m)
#define MAL_UMBRAL_ABSOLUTO 0.01   // an overhang under this is set, not scaled (m)

// One reinforced stretch of an alignment, from the slab results.
typedef struct mal_tramo_t {
    int nAlin;
    punto_t ini, fin;
    double cantoIni, cantoFin;     // slab depth at each end (m)
    double ganchoIni, ganchoFin;   // hook length available at each end (m)
} mal_tramo_t;

// What a change needs of the mesh and the screen.
typedef struct mal_entorno_t {
    int nMalla;
    int tipoMalla;                  // 0 solid, 1 foundation, 2 waffle
    char HoV, IoS;
    const std::vector<mal_tramo_t> *tramos;
    const dal_parametros_t *dibujo;   // XOR redraws on screen; NULL draws nothing
} mal_entorno_t;

// The bundle record (modpaq).  Per place i (0 to 2); hooks in cm: -1 the
// end lies inside the slab without hook, 0 at the slab edge without hook.
typedef struct mal_paquete_t {
    double absIni, absFin;              // stretch start + 0.02, end - 0.02
    int cantoIniCm, cantoFinCm;
    int tipoMallaPaq;
    uint8_t activada[MAL_PLAZAS];
    uint8_t numero[MAL_PLAZAS];
    uint8_t diametro[MAL_PLAZAS];
    uint8_t ladoInverso;
    uint8_t inferior;
    int16_t pataIcm[MAL_PLAZAS], pataDcm[MAL_PLAZAS];
    double separacion[MAL_PLAZAS];      // cm
    double absIniBarra[MAL_PLAZAS], absFinBarra[MAL_PLAZAS];
    double absIniLeida[MAL_PLAZAS], absFinLeida[MAL_PLAZAS];
    double absIniLinea[MAL_PLAZAS], absFinLinea[MAL_PLAZAS];
    fal_t *barraPaq[MAL_PLAZAS];
    int16_t nMalla;
    punto_t esquinas[4];
    punto_t lineasLimite[4];
    int16_t desdeAlin, hastaAlin;
    int16_t alinDibujada;
    int16_t porDesde;
    double longitudMaxima;
} mal_paquete_t;

extern mal_paquete_t *modpaq;

// ---- geometry along an alignment
double mal_abscisa(punto_t p, double seno, double coseno);
double mal_perpendicular(punto_t p, double seno, double coseno);
// The bar's ends at these abscissas on the line of offset perp.
void mal_coloca_barra(fal_t *al, double absIni, double absFin, double perp, double coseno, double seno);
// Unit vector p -> q, single precision.
void mal_direccion(punto_t p, punto_t q, double *coseno, double *seno);
// The stretch of alignment nAlin that holds the abscissa of p; NULL none.
const mal_tramo_t *mal_tramo_en(const mal_entorno_t *e, int nAlin, punto_t p, double seno, double coseno);

// ---- the bundle record
// Hooks kept on ends inside the slab: top bars of solid and foundation
// slabs when the job's concrete code is 5.
BOOL mal_regla_cinco(const mal_paquete_t *paq);
// Builds modpaq from the bundle headed by primera (place 1) of lista, over
// the stretch S-E with its depths (m); FALSO when there is no such bundle.
BOOL mal_prepara_paquete(fal_t *lista, fal_t *primera, punto_t S, punto_t E, double cantoIni, double cantoFin,
                         double seno, double coseno, int tipoMalla, BOOL ladoInverso, int nMalla, char HoV,
                         char IoS);
void mal_libera_paquete(void);
// The common cada of place i: waffle bars a rib, else the spacing code.
int mal_cada_plaza(const mal_paquete_t *paq, int i);

// ---- the editor's changes of a place (i from 0)
// Hooks as shown: (start, end), swapped when the labels read backwards.
void mal_patillas_plaza(int i, int *izquierda, int *derecha);
// The length shown: straight length plus the shown hooks, cm, up to a
// multiple of 5 cm, not above the longest bar.
int mal_longitud_mostrada(int i);
// A typed length (cm) of place i: lado 0 both ends about the middle, +1
// the end moves, -1 the start; borde: the item typed is the one of an end
// at the slab edge (a growth of it is ignored but under the code-5 rule).
// The ends kept within the grouping line, the neighbouring places and the
// stretch, the hooks following the edges.
void mal_cambia_longitud(int i, int lado, int cm, BOOL borde);
// A typed hook (cm, negative taken as 0) at the start or end of place i.
void mal_cambia_patilla(int i, BOOL inicio, int cm);
// Whether the check of place i can be clicked: a present place that is the
// last present one, an absent place that is the first or follows a present one.
BOOL mal_plaza_conmutable(int i);
// Place i made present (with the data of the place before it) or absent
// (with the places after it).
void mal_activa_plaza(int i, BOOL activa);

// An end at abscissa *x against the stretch limit (start side when inicio):
// inside the slab no hook (code 5: the editor's positive hook pataCm, marked
// as a level change); at or past the edge the end goes to the limit with
// the editor's hook, or the depth less 6 cm when that is -1.
void mal_extremo_con_borde(double *x, BOOL inicio, double limite, double canto, int pataCm, BOOL regla5,
                           double *pata, uint8_t *desnivel);

// ---- writing an edited bundle
// Writes modpaq back: a bundle alone rewritten in its alignment nAlin, a
// bundle of a grouping carried to every alignment of it, split under
// AGRUP_RETIC.  Frees lista.  The mesh file must be open.  FALSO when a
// write failed.
BOOL mal_aplica_paquete(fal_t *lista, fal_t *primera, double seno, double coseno, double perp, int nAlin,
                        const mal_entorno_t *e);

// ---- the editor (dialog 282 top bars, 285 bottom bars) and sub-command 3
struct dialogo_t;
// Runs the editor on modpaq for a bundle of alignment b->nAlin (stretch
// S-E with its depths, direction (coseno, seno), lado < 0: labels read
// backwards) and, when accepted, writes it; takes over lista.  Always 0.
// The picked bar (picada, NULL: primera) is highlighted while the dialog runs.
int mal_dialogo_paquete(fal_t *lista, fal_t *primera, const fal_t *picada, punto_t S, punto_t E, double cantoIni,
                        double cantoFin, double seno, double coseno, const mal_busqueda_t *b, int lado);
// The dialog on modpaq as it is; CIERTO when accepted.
BOOL mal_edita_paquete(struct planta_uni_t *planta);
int mal_modifica_agrupacion(int tecla, int evento, struct planta_uni_t *planta);
void malpaq_registra_subcomandos(void);
void mal_libera_dialogos_paquete(void);
// The items of place i and the marks between places brought in line with
// modpaq; the draw callback (pictures and preview).
// editado: the item whose callback asks (NULL none); after a keyboard edit
// every second call moves the focus on.
void mal_actualiza_plaza(struct dialogo_t *d, int i, struct item_t *editado, BOOL teclado);
void mal_actualiza_paquete(struct dialogo_t *d);
void mal_dibuja_dialogo_paquete(struct dialogo_t *d);
void mal_dibuja_vista_paquete(struct dialogo_t *d);
void mal_linea_gruesa(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// ---- the slab results a change reads
// The bar limits of alignment A at p with the hooks available at them;
// FALSO when the point's abscissa lies in no stretch.
BOOL mal_limites_alineacion(int mallaIndice, int nAlin, double x, double y, char HoV, char IoS, mal_tramo_t *t);
// Appends to tramos the stretch of alignment A at p (limites: the bar
// limits with their hooks); FALSO when there is none.
BOOL mal_anyade_tramo(std::vector<mal_tramo_t> *tramos, int nMalla, int A, punto_t p, char HoV, char IoS,
                      BOOL limites);
// The stretches of every alignment of grouping nAgru at its records' middles.
void mal_tramos_agrupacion(std::vector<mal_tramo_t> *tramos, int nAgru, int nMalla, char HoV, char IoS,
                           BOOL limites);
// The context of a change from what the pick found; the screen drawing
// when a floor screen is open (dib filled), else none.
void mal_entorno_de(const mal_busqueda_t *b, std::vector<mal_tramo_t> *tramos, dal_parametros_t *dib,
                    mal_entorno_t *e);

// ---- drawing helpers shared by the commands (nothing when e->dibujo NULL)
void mal_dibuja_alineacion(const mal_entorno_t *e, int nAlin, const fal_t *lista);
void mal_dibuja_agrupacion(const mal_entorno_t *e, int nAgru);
