// refpilbr.h - references of the floor plan: the names of the columns,
// placed clear of the beams that meet each column and of the neighbours'
// names, and drawn on the current output channel.
//
// A column's reference lives in its record (bigpilar.h): the label offset
// and the signed keypad position.  A position of zero or above is a
// reference placed automatically; a negative one was placed by the user
// and is left alone unless every reference is placed again (todas).  The
// column anchor is keypad position |j| of the column's rectangle, the label
// anchor position 10 - |j| of the label's box, so the label sits outside
// the column on the side j names.
//
// A trimmer reference (the short text where a beam ends on another) is the
// support's record: its text, its label centre and a mark, 1 automatic, 0
// placed by the user.  It goes beside the meeting point, along the pieces
// that meet there, clear of their beams, preferably outside the panels.
//
// A beam's label is its section ("30X50", "S1 100X20 + 30X30") or its own
// text, along the beam on the side away from the slab (or on the beam when
// it is wider than the text is high), at the stretch nearest its middle.
//
// Placement: nine candidates per column (the centre, the four corners and
// the four face midpoints, in the column's frame), each with a level 0..3
// (3 excluded).  Beams leaving a column raise the corners on their side;
// a neighbour closer than the names need excludes the three candidates
// that face it.  Candidates are tried by level, then by number; a label
// that a beam's outline holds is abandoned, one whose centre lies in a
// panel around the column is kept as a fallback (an opening preferred).
//
// Module state: the column reference settings (never centre, floors in the
// reference), the last label point and size for the references operation,
// and the outline region of the last beam asked for (rebuilt only when
// another beam is asked for).  Nothing outlives the floor but the settings.
// Departures:
//   - the search of a trimmer reference takes the floor as one more argument
//     (the panels' contours are built from it when a panel keeps none);
//   - the floor holds no array of its trimmer supports: the drawings take
//     it from the beams and their pieces (rpb_apoyos_brochales);
//   - a beam with a downstand and no flange was to be labelled by its width
//     and downstand alone ("30X30" for a 0.30 x 0.50 beam under a 0.20
//     slab): its label gives the width and the whole depth ("30X50"), as
//     a label of a section must; with flanges the two pairs stay;
//   - a span name on a setting-out sheet carried the key of its frame even
//     when the job held no label record for that frame (frames numbered by
//     the calculation get none), and moving it in the composition ended the
//     plans run with an internal error, the move lost: the span names'
//     drawing first gives the job a record, with the line's calculated
//     spans, for each numbered frame it lacks (lines it holds are kept).
// Not built: the floor defaults' reference, label and joist text heights,
// joists' rounding and never-centre, floors-in-reference and centimetre
// options; until they are, they are this module's settings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;
struct bigpilar_t;
struct viga_t;
struct trozo_viga_t;
struct panyo_t;
struct vigueta_t;
struct array_t;
struct aliviga_t;

#define RPB_TAM_A_DESP 9   // candidates of a column reference

/* ---------------------------------------------------------------- settings */

// Never centre a column reference in its column (on at start).
BOOL rpb_nunca_centrar(void);
void rpb_pon_nunca_centrar(BOOL valor);
// Write the floors of the column in its reference (off at start); the
// floor-range writer of the drawings draws it then, through its slot.
BOOL rpb_con_plantas(void);
void rpb_pon_con_plantas(BOOL valor);

// The floor-range writer: draws the reference of bp at p with justification
// j for floors primera..ultima (outline only when !conTexto) and gives the
// label's size.  Empty: the plain name is drawn.
typedef void (*rpb_rango_plantas_t)(struct vplan_salida_t *salida, struct bigpilar_t *bp, const punto_t *p,
                                    int16_t justificacion, int16_t primera, int16_t ultima, BOOL conTexto,
                                    double altura, float *ancho, float *alto);
void rpb_registra_rango_plantas(rpb_rango_plantas_t escritor);

/* ---------------------------------------------------------------- column references */

// Places the references of the columns of pl: every one with todas, else
// the automatic ones; dibujar draws each placed one; sinCentro skips the
// candidate in the column's centre.
void rpb_coloca_referencias_pilares(struct vplan_salida_t *salida, struct planta_uni_t *pl, BOOL todas,
                                    BOOL dibujar, BOOL sinCentro);
// Draws the references of a list of columns in exclusive-or mode (their
// texts, at the column text height, are set pixel by pixel on screens).
void rpb_dibuja_referencias_pilares(struct vplan_salida_t *salida, lista_t *pilares, struct planta_uni_t *pl);
// One reference at p: its text (conTexto) or only the outline of its box.
void rpb_dibuja_referencia_pilar(struct vplan_salida_t *salida, struct bigpilar_t *bp, const punto_t *p,
                                 int16_t justificacion, BOOL conTexto, double altura, struct planta_uni_t *pl);
// A reference text centred on centro, or its outline box.
void rpb_dibuja_texto_referencia(struct vplan_salida_t *salida, const char *texto, const punto_t *centro,
                                 BOOL conTexto, double altura);
// Exclusive-or drawing on screen; the caller ends it with greponer (and
// treponer when it started the labels' text, conTexto).
void rpb_inicia_dibujo_xor(BOOL conTexto);

/* ---------------------------------------------------------------- trimmer references */

// The trimmer reference text height (0.2 at start); characters 0.8 as wide.
double rpb_altura_brochales(void);
void rpb_pon_altura_brochales(double altura);

// Places the references of the supports of apoyos (an array of apoyo_t
// pointers): every one with todas, else those marked automatic.
void rpb_coloca_referencias_brochales(struct vplan_salida_t *salida, struct array_t *apoyos, BOOL todas);
// The search for one support at punto: CIERTO with the label centre in
// *centro; else *reserva gets a new fallback point (or stays NULL).
// direcciones holds nDesp unit offsets (NULL: the eight default ones);
// trozo1 and trozo2 are the pieces whose beam may hold the text (or NULL).
BOOL rpb_busca_hueco_referencia_brochal(struct vplan_salida_t *salida, const char *texto, const punto_t *punto,
                                        const lista_t *vigas, const lista_t *panyos, double d1, double d2,
                                        punto_t *centro, punto_t **reserva, const punto_t *direcciones,
                                        int nDesp, struct trozo_viga_t *trozo1, struct trozo_viga_t *trozo2,
                                        struct planta_uni_t *pl);
// Draws the references of apoyos in exclusive-or mode; of two consecutive
// supports on one main beam sharing a text where the beams meet in line,
// only the first.
void rpb_dibuja_referencias_brochales(struct vplan_salida_t *salida, struct array_t *apoyos, lista_t *vigas);

// A component quantised: 0 when its magnitude is at most 0.3825, else its sign.
int rpb_cuantiza_direccion(double v);
// Direction class of a vector: 0 horizontal, 1 rising, 2 vertical, 3 falling.
int rpb_clase_direccion(double dx, double dy);
int rpb_clase_direccion_trozo(const struct trozo_viga_t *trv);

/* ---------------------------------------------------------------- beam labels */

#define RPB_IZQ 1            // left of the beam's origin-to-end direction
#define RPB_DER (-1)
#define RPB_TAM_ROTULO 80    // a beam label text, its terminator included

// The beam label text height (0.15 at start) and whether dimensions are
// written in centimetres (on at start: integers; off: metres, 2 decimals).
double rpb_altura_vigas(void);
void rpb_pon_altura_vigas(double altura);
BOOL rpb_cotas_en_cm(void);
void rpb_pon_cotas_en_cm(BOOL valor);

// The label text of a beam into texto (RPB_TAM_ROTULO bytes); FALSO when it
// gets none.  abreviaturas: the series abbreviations (elem_CADENA, series 1
// first) or NULL.
BOOL rpb_texto_rotulo_viga(struct viga_t *vi, const struct array_t *abreviaturas, char *texto,
                           struct planta_uni_t *pl, BOOL conTramos);
// Automatic side and place of a label of length longitud along a beam, or
// along the span desde-hasta of it: *lado RPB_IZQ, RPB_DER or 0 (on the
// beam), *t the fraction along the side's reference line and *pie its
// point; FALSO when the text does not fit.
BOOL rpb_lado_rotulo_viga(struct viga_t *vi, double longitud, int *lado, double *t, const punto_t *desde,
                          const punto_t *hasta, struct trozo_viga_t *desdeTrv, struct trozo_viga_t *hastaTrv,
                          BOOL invertido, punto_t *pie, BOOL opuesto, struct planta_uni_t *pl);
// The label centre from its base point, the beam direction (c, s), the side
// and the clearance.
punto_t rpb_punto_rotulo_viga(const punto_t *base, double c, double s, int lado, double offset, double altura,
                              struct viga_t *vi);
// Text and geometry of one beam's label; FALSO when it gets none.  An
// automatic label gets its place again (and keeps it).
BOOL rpb_posicion_rotulo_viga(struct viga_t *vi, double altura, punto_t *centro, double *longitud,
                              double *angulo, double *seno, double *coseno, char *texto, BOOL conTramos,
                              const struct array_t *abreviaturas, BOOL siempre, struct planta_uni_t *pl);
// The labels of every beam of pl: on screen (enPlano FALSO) in exclusive-or,
// in a drawing as plan texts (the drawing's text list).
void rpb_dibuja_rotulos_vigas(struct vplan_salida_t *salida, struct planta_uni_t *pl, BOOL enPlano,
                              BOOL conTramos);
// A turned label at centro along (c, s) = direccion: its text, or the
// outline of its box; prepara wraps it in the exclusive-or set-up.
void rpb_dibuja_rotulo(struct vplan_salida_t *salida, const punto_t *centro, const char *texto,
                       const punto_t *direccion, double longitud, double altura, BOOL conTexto, BOOL prepara,
                       double angulo);
// Turns a direction so that text along it reads left to right or upwards
// (adding pi to the angle when it turned it); CIERTO when it already did.
BOOL rpb_orienta_texto(double *angulo, double *coseno, double *seno);

/* ---------------------------------------------------------------- beam outline regions */

// CIERTO when p lies strictly inside the beam's outline region (a point on
// the contour is outside).
BOOL rpb_punto_en_viga(const punto_t *p, struct viga_t *vi);
// The outline region of a beam: a new list of new points (r_libera).
lista_t *rpb_contorno_viga(struct viga_t *vi);
// Drops the cached region (the floor it came from is going away).
void rpb_olvida_viga(void);

/* ---------------------------------------------------------------- joist lengths */

// The joist text height (0.1), the rounding step of joist lengths (0.05; 0
// or less: unrounded), its mode (1 down, 2 up, else the nearest, halves
// away from zero) and lengths in centimetres (off).
double rpb_altura_viguetas(void);
void rpb_pon_opciones_viguetas(double altura, double paso, int modo, BOOL cm);
double rpb_redondea_longitud(double longitud, double paso);
double rpb_paso_viguetas(void);   // the rounding step set
// The length texts of a one-way panel, one a run of consecutive joists of
// equal rounded length: plan texts of the drawing.
void rpb_textos_viguetas(struct panyo_t *pa);
// One run's text at joist vt (or vtAnterior when a beam takes vt's place).
void rpb_texto_longitud_vigueta(struct vigueta_t *vt, struct vigueta_t *vtAnterior, int cuenta, double longitud,
                                const punto_t *desplazamiento, double angulo, struct panyo_t *pa);

/* ---------------------------------------------------------------- drawings */

// The supports of pl that may carry a trimmer reference, following the beams and
// their pieces, each once: a new row (fila.h) of the floor's supports.
struct array_t *rpb_apoyos_brochales(struct planta_uni_t *pl);
// Fills the floor drawings' label slots with these families (column
// references, trimmer references, beam labels, joist lengths); the others
// stay as they are.
void rpb_registra_en_planos(void);
// Hands the references and the joist labels to the group's export file.
void rpb_registra_en_exportacion(void);

/* ---------------------------------------------------------------- state of the references operation */

punto_t rpb_ultimo_punto(void);
void rpb_ultimo_tamanyo(float *ancho, float *alto);
void rpb_reinicia(void);   // settings and state back at their start (tests)

/* ---------------------------------------------------------------- alignment labels and span names */

// The alignment label text height (0.2 at start).
double rpb_altura_alineaciones(void);
void rpb_pon_altura_alineaciones(double altura);
// Name, centre and direction of the label of alignment ali (its 1-based
// index in the floor's row); FALSO when the alignment has no beam.  With
// recolocar, or when never placed, an automatic label is placed again and
// stored.  *viga: the beam that carries it.
BOOL rpb_posicion_rotulo_alineacion(struct aliviga_t *ali, int indice, struct planta_uni_t *pl, double altura,
                                    punto_t *centro, double *angulo, double *longitud, double *seno,
                                    double *coseno, char *texto, BOOL recolocar, struct viga_t **viga);
// The side (RPB_IZQ, RPB_DER) an automatic label goes to on beam vi, from
// the side lines A (a0-a1) and B (b0-b1) taken along the alignment, its
// direction (c, s), the end of the alignment it lies at (-1, 0, 1) and the
// label's length and height.
int rpb_lado_rotulo_alineacion(struct viga_t *vi, const punto_t ladoA[2], const punto_t ladoB[2], double c,
                               double s, int extremo, double longitud, double altura, struct planta_uni_t *pl);
// What one side of a label sees: the panel under it (or NULL), the parallel
// beam beside it (or NULL) with the |sin| of their angle.
typedef struct rpb_vecino_lado_t {
    struct panyo_t *panyo;
    struct viga_t *viga;
    double seno;
} rpb_vecino_lado_t;
int rpb_elige_lado(const rpb_vecino_lado_t *der, const rpb_vecino_lado_t *izq, struct viga_t *vi);
BOOL rpb_lado_preferible(const rpb_vecino_lado_t *conPanyo, const rpb_vecino_lado_t *conViga, struct viga_t *vi);
// The alignment whose label centre lies nearest to punto (NULL when the
// floor has none), with the squared distance.
struct aliviga_t *rpb_alineacion_mas_cercana(const punto_t *punto, struct planta_uni_t *pl, double *d2);
// The labels of every alignment of pl: on screen (enPlano FALSO) in
// exclusive-or, only the automatic ones not placed yet being placed; in a
// drawing as plan texts, the automatic ones placed again.
void rpb_dibuja_rotulos_alineaciones(struct vplan_salida_t *salida, struct planta_uni_t *pl, BOOL enPlano);
// The piece of vi holding the foot of punto on its axis, scanning from the
// beam's end when invertido; NULL when the beam has no piece.
struct trozo_viga_t *rpb_trozo_extremo_tramo(struct viga_t *vi, const punto_t *punto, BOOL invertido);
// Place of the name of calculation span tramo (1-based) of ali; FALSO when
// the span has no beams.
BOOL rpb_posicion_nombre_tramo(struct aliviga_t *ali, uint16_t tramo, const char *texto, double altura,
                               punto_t *centro, double *angulo, double *longitud, double *seno, double *coseno,
                               BOOL opuesto, struct planta_uni_t *pl);
// The span names of every calculated alignment of pl when the job names
// spans (with conDimension followed by the section of the span's first
// beam): on screen in exclusive-or (divEscala 1), in a drawing as plan
// texts scaled by 1/divEscala; on a setting-out plan (enReplanteo) on the
// opposite side, moved by the displacement the job keeps for the frame,
// span and plan planoRepl.
void rpb_dibuja_nombres_tramos(struct vplan_salida_t *salida, struct planta_uni_t *pl, BOOL enPlano,
                               uint16_t planoRepl, BOOL conDimension, BOOL enReplanteo, int32_t divEscala);

/* ---------------------------------------------------------------- the references operation */

struct apoyo_t;
struct dialogo_t;

// The operation of its menu row: evento -1 ends it; 0.
int rpb_operacion_referencias(char c, int evento, struct planta_uni_t *pl);
// The states: -1 ended, 0 go on, 2 a change was made.
int rpb_mueve_referencias(struct vplan_salida_t *salida, char tecla, int evento, struct planta_uni_t *pl,
                          struct array_t *apoyos);
int rpb_mueve_rotulo_alineacion(struct vplan_salida_t *salida, char tecla, int evento, struct planta_uni_t *pl);
int rpb_mueve_rotulo_viga(struct vplan_salida_t *salida, char tecla, int evento, struct planta_uni_t *pl);
// Every reference and label of the floor in exclusive-or (a second call erases).
void rpb_dibuja_referencias(struct vplan_salida_t *salida, lista_t *pilares, struct array_t *apoyos,
                            struct planta_uni_t *pl);
// A column reference (bp given) or a trimmer reference (the text alone).
void rpb_dibuja_referencia(struct vplan_salida_t *salida, struct bigpilar_t *bp, const char *texto,
                           const punto_t *punto, int16_t justificacion, BOOL conTexto, double altura,
                           struct planta_uni_t *pl);
// The nearest column (conPilares) or trimmer reference; the squared distance.
double rpb_referencia_mas_cercana(const punto_t *punto, lista_t *pilares, struct array_t *apoyos,
                                  struct bigpilar_t **bp, struct apoyo_t **ap, BOOL conPilares, double *d2,
                                  struct planta_uni_t *pl);
struct viga_t *rpb_viga_mas_cercana(const punto_t *punto, struct planta_uni_t *pl, double *d2, BOOL siempre);
// A label placed by the user: side, fraction and clearance stored.
void rpb_asigna_posicion_viga(const punto_t *punto, struct viga_t *vi);
void rpb_asigna_posicion_alineacion(const punto_t *punto, struct viga_t *vi, int lado, int sentido,
                                    struct aliviga_t *ali);
// The options dialog 213.
struct dialogo_t *rpb_crea_dialogo_opciones(void);
int16_t rpb_dialogo_opciones(struct vplan_salida_t *salida, struct dialogo_t *dialogo, struct planta_uni_t *pl);
void rpb_habilita_recolocar(struct dialogo_t *dialogo);
void rpb_nombre_base_por_defecto(char *texto, size_t tam);
void rpb_pulsa_boton_opciones(int item);
// Whether the automatic placements of the operation's start are done, and
// the mode (move or rename).
BOOL rpb_referencias_iniciadas(void);
BOOL rpb_modo_mover(void);
// The whole-floor drawing's layer of references while the operation runs.
void rpb_registra_capa(void);
// The section marks of the floor belong to the sections operation, which
// registers here how to draw them (exclusive-or), the distance from a point
// to the nearest one (its plain distance to the section line; negative:
// none) and its handler in the state that moves the picked mark (nonzero
// once the mark is stored or the move cancelled).  None registered: the
// operation has no section marks.
typedef struct rpb_secciones_t {
    void (*dibuja)(struct vplan_salida_t *salida, struct planta_uni_t *pl);
    double (*distancia)(const punto_t *punto, struct planta_uni_t *pl);
    int (*mueve)(char tecla, int evento, struct planta_uni_t *pl);
} rpb_secciones_t;
void rpb_registra_secciones(const rpb_secciones_t *secciones);   // NULL: none
void rpb_reinicia_operacion(void);   // state back at its start (tests)
