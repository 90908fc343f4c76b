// dibsec.h - the section lines of a floor group: sections and dimension
// lines drawn across the plan, cut against the floor, drawn on screen and in
// the one-way floor plan drawings, and the command that edits them.
//
// A line (linea_sec_t, floor/lineas.h) is a section folded onto the plan
// (LS_SECCION_ABATIDA), a named section drawn at a point of its own
// (LS_SECCION_SITUADA) or a dimension line (LS_COTA).  The floor owns the
// lines in its 1-based row lineasSec (NULL while it never had one); lines
// are known by their index there.
//
// Files: dibsec.cpp (options, names, search and the hooks), dibsec_orden.cpp
// (the command and its dialog), dibsec_corte.cpp (the cut of the floor
// along a line), dibsec_nervios.cpp (the rib profile of a slab stretch),
// dibsec_dibujo.cpp (the drawing of a cut, the screen display, extents).
//
// The cut: the columns, beams and panels of the floor are tested against
// the line (only those near it while a pass over many lines holds the box
// index open); the pieces found, a downstand or foundation beam's flanges
// and web each one, are put in order along the line's dominant axis (x when
// |dx| > |dy|, else y), whatever the order of its two points; partial
// pieces are completed against a column beside them or joined to a beam
// met at the same support, beams the line runs along fill their part of a
// gap, and the other gaps are filled from the panel under their midpoint.
//
// Faults mended:
//   - a name is at most 3 characters wherever it is set (typed, proposed,
//     placed): it is cut to 3 and kept terminated within its 4 bytes;
//   - when no free name follows the proposed one, placing a second section
//     under a name in use is refused with a beep and a message, and the
//     dialog comes back for another name (the older behaviour placed it);
//   - a line whose two points coincide is skipped by the cut, the drawings
//     and the extents: nothing divides by its length;
//   - every undo step the command opens is closed or dropped on every path
//     (placement abandoned, whole-line move, cancel, leaving the command):
//     the undo stack never keeps an open step;
//   - state 99 with a current line that no longer exists is refused, and the
//     command goes back to its dialog;
//   - a waffle panel whose dome cannot be read gets no rib profile (drawn
//     solid), reported once for the dome's name; the dome reader, which
//     ends the program for a dome it cannot find, is asked only for one
//     that is there.
// The name typed in the dialog is taken to the first free one at or after
// it when the dialog is accepted.
//
// Dimensions (estilo 2 and -1): depths at the ends of the cut and of its
// voids, slab stubs chained with their steps to the beam beside them, the
// steps of a beam above or below its neighbours, the differences beside a
// column or wall; values in centimetres.  A dimension line's chain gives
// each stretch between crossings its length in metres.  Walls are hatched
// through the wall hatch (rellmur.h) with lines along the drawing.
//
// The setting-out lines of the group (shown with the lines and counted in
// the extents) and the beam-edge display of DEBUG_FILOS come from the slots
// of servplan.h; while they are empty nothing of them is drawn.  Under
// DIBSECVT the rib search is shown on screen as it runs.
//
// Not built yet: the setting-out dimension style (the chains are drawn
// with the plain dimension operation).
#pragma once

#include <cstdint>

#include "lineas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct panyo_t;
struct viga_t;
struct bigpilar_t;
struct vplan_salida_t;
struct lista_t;

// Kinds of stretch of a cut.
enum {
    TS_VIGA = 0,
    TS_FORJADO = 1,
    TS_PILAR = 2,
    TS_VACIO = 3,
    TS_BORDE = 5,
    TS_MURO = 6,
    TS_NERVIO = 7,
    TS_ENTRE_NERVIOS = 8
};

typedef linea_sec_t linsec_t;

typedef struct perfil_nervios_t perfil_nervios_t;

// One stretch of a cut.
typedef struct tramo_sec_t {
    double longitud;        // along the line; -1.0 a leading TS_BORDE, 1.0 a trailing one
    double sup, inf;        // top and bottom level, metres from the floor
    int16_t tipo;           // TS_*
    int16_t longitudinal;   // the line runs lengthwise inside the beam
    perfil_nervios_t *nervios;   // rib profile of a slab stretch, or NULL
    int16_t sigueAbajo, sigueArriba, cimentacion;   // walls
} tramo_sec_t;

// The cut of a floor along a section line (the record and its array are
// freed with ds_libera_corte).
typedef struct datos_seccion_t {
    punto_t ini, fin;          // start of the first piece, end of the last
    double angulo;             // ini to fin, [0, 2pi)
    double seno, coseno;
    int16_t numTramos;
    tramo_sec_t *tramos;
} datos_seccion_t;

// A crossing point of a dimension line: the point and its flag (1 the near
// face of a crosswise beam).
typedef struct punto_cota_t {
    punto_t punto;
    int16_t marca;
} punto_cota_t;

// ---- module options (the whole run, not saved)
extern char s_siguienteRef[4];
extern int8_t s_tipoSec;
extern BYTE s_conViguetas;
extern int16_t s_conCotas;
// ---- command state
extern int16_t s_modo;
extern struct planta_uni_t *ds_planta_actual;

// ---- lines and names
BOOL ds_existe_ref(const char *ref, const struct planta_uni_t *planta);
// Advances ref (at most 3 characters) to the first name at or after it that
// no line uses; FALSO, ref unchanged, when the increment gives out first.
BOOL ds_siguiente_ref_libre(char ref[4], const struct planta_uni_t *planta);
// 1-based index of the line nearest to the point; 0 none.  filtro 0 every
// line, < 0 no placed section, > 0 no dimension line.
int ds_linea_mas_cercana(const punto_t *punto, int filtro, double *dist, const struct planta_uni_t *planta);
linsec_t *ds_linea(const struct planta_uni_t *planta, int indice);   // NULL none
int ds_num_lineas(const struct planta_uni_t *planta);
int ds_nueva_linea(const punto_t *primero, const punto_t *segundo, struct planta_uni_t *planta);
void ds_pon_puntos(int indice, const punto_t *primero, const punto_t *segundo, struct planta_uni_t *planta);
// The line's points coincide: nothing of it is cut or drawn.
BOOL ds_linea_nula(const linsec_t *ls);
// q2 lies beyond q1 on the dominant axis of p1-p2.
BOOL ds_avanza(const punto_t *p1, const punto_t *p2, const punto_t *q1, const punto_t *q2);

// ---- the cut
datos_seccion_t *ds_corta_planta(struct planta_uni_t *planta, linsec_t *ls, struct lista_t *listaPuntos,
                                 double *maxSup, double *minInf);
struct panyo_t *ds_panyo_en_punto(const punto_t *punto, struct lista_t *panyos, tramo_sec_t *tramo,
                                  double longitud, struct planta_uni_t *planta);
void ds_une_tramos(datos_seccion_t *ds);
// A pass that cuts many lines of one floor without changing it opens the
// box index of its columns, beams and panels around it (the brackets nest;
// the index is built on opening, so a floor changed between passes is
// never read stale); inside, each cut looks only at the elements near its
// line and puts its pieces in order with one stable sort.  Same stretches
// in the same order as the walk of every element.
BOOL ds_abre_indice(struct planta_uni_t *planta);   // FALSO: not opened (no floor, or another's open)
void ds_cierra_indice(void);
struct ds_indice_abierto_t {
    BOOL abierto;
    explicit ds_indice_abierto_t(struct planta_uni_t *planta) : abierto(ds_abre_indice(planta)) {}
    ~ds_indice_abierto_t() { if (abierto) ds_cierra_indice(); }
    ds_indice_abierto_t(const ds_indice_abierto_t &) = delete;
    ds_indice_abierto_t &operator=(const ds_indice_abierto_t &) = delete;
};
// CIERTO: every cut walks every element and inserts each piece by a walk of
// its list, index or not (the reference the index is checked against);
// returns the previous setting.
BOOL ds_corte_de_referencia(BOOL si);
void ds_libera_corte(datos_seccion_t *ds);
// The crossing lists (lists of punto_cota_t *) freed: every list and entry.
void ds_libera_puntos(struct lista_t *listas);
void ds_puntos_cotas(struct planta_uni_t *planta, struct lista_t *lista);

// ---- rib and joist profile of a slab stretch (NULL: solid)
perfil_nervios_t *ds_perfil_nervios(const punto_t *p1, const punto_t *p2, struct panyo_t *panyo,
                                    struct planta_uni_t *planta);
void ds_libera_perfil(perfil_nervios_t *perfil);
int16_t ds_perfil_num(const perfil_nervios_t *perfil);
const tramo_sec_t *ds_perfil_tramo(const perfil_nervios_t *perfil, int i);   // 0-based
double ds_perfil_inf(const perfil_nervios_t *perfil);
// From the start of the slab stretch along u; nothing for NULL.
void ds_dibuja_nervios(const punto_t *origen, const punto_t *u, const perfil_nervios_t *perfil, int16_t enPlano);

// ---- drawing
void ds_dibuja_secciones(struct vplan_salida_t *salida, struct planta_uni_t *planta, int16_t enPlano,
                         int32_t divEscala_plano);
void ds_dibuja_seccion(linsec_t *ls, struct planta_uni_t *planta, int16_t enPlano, int32_t divEscala_plano);
void ds_dibuja_corte(datos_seccion_t *ds, linsec_t *ls, int16_t enPlano, int32_t divEscala_plano);
void ds_rotura(const punto_t *p, const punto_t *u, double L, int lado, int16_t enPlano, BOOL extAntes,
               BOOL extDespues);
// Kinds of a dimension of a section drawing.
enum { DS_COTA_CANTO = 0, DS_COTA_ESCALON_INFERIOR = 1, DS_COTA_ESCALON_SUPERIOR = 2 };
// One dimension of a section drawing: valor between p1 (the lower level)
// and p2 (the upper one) at one position along the drawing; ant and sig
// the neighbouring points of its chain below p1 and above p2 (NULL none).
// Every point is moved the dimension offset along u, backward for lado 1
// and forward for lado 0.  On screen it goes to the current screen channel,
// in a drawing to the sheet's channel on the sections' layer (or the
// current channel outside a sheet) at the divisor's scale.  Returns the
// width its value's text takes, in metres; 0 when nothing was written (the
// two points coincide, or there is no channel).
double ds_cota(double valor, const punto_t *p1, const punto_t *p2, const punto_t *ant, const punto_t *sig,
               const punto_t *u, int lado, int tipo, int16_t enPlano, int32_t divEscala_plano);
BOOL ds_limites(struct vplan_salida_t *salida, double *izq, double *der, double *inf, double *sup,
                struct planta_uni_t *planta);
void ds_redibuja(struct vplan_salida_t *salida, struct planta_uni_t *planta);
void ds_muestra_lineas(struct vplan_salida_t *salida, struct planta_uni_t *planta);
void ds_dibuja_linea(linsec_t *ls, int16_t enGrupo, struct planta_uni_t *planta);
void ds_dibuja_linea_cota(linsec_t *ls, struct planta_uni_t *planta);
// The setting-out lines of a group on screen, clipped to the floor's kept
// extents (nothing while the plans environment's slots are empty).
void ds_dibuja_replanteo(uint16_t grupo);
// The dimension chain of a list of crossings (punto_cota_t *): each stretch
// between two distinct crossings dimensioned with its length in metres, on
// the screen channel or, in a drawing, on the sheet's sections layer.
void ds_dibuja_cadena(const struct lista_t *puntos, int16_t enPlano, int32_t divEscala_plano);

// ---- the command
int ds_secciones(char tecla, int evento, struct planta_uni_t *planta);
void ds_dialogo(struct planta_uni_t *planta);
// The line the references command picked: the command moves it in state 99.
void ds_pon_linea_actual(int indice);
// The command back at its start, the options at their first values (tests).
void ds_reinicia(void);

// The hooks of the floor drawing, the floor plan drawings and the
// references command filled with the sections.
void ds_registra(void);
