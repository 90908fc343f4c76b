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
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;
struct bigpilar_t;
struct viga_t;
struct trozo_viga_t;
struct array_t;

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

/* ---------------------------------------------------------------- beam outline regions */

// CIERTO when p lies strictly inside the beam's outline region (a point on
// the contour is outside).
BOOL rpb_punto_en_viga(const punto_t *p, struct viga_t *vi);
// The outline region of a beam: a new list of new points (r_libera).
lista_t *rpb_contorno_viga(struct viga_t *vi);
// Drops the cached region (the floor it came from is going away).
void rpb_olvida_viga(void);

/* ---------------------------------------------------------------- state of the references operation */

punto_t rpb_ultimo_punto(void);
void rpb_ultimo_tamanyo(float *ancho, float *alto);
void rpb_reinicia(void);   // settings and state back at their start (tests)
