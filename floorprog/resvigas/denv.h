// denv.h - the envelope view: the force envelopes of one beam, joist or
// hollow-core alignment drawn over the floor plan.
//
// The view runs as a selection option.  A pick shows the alignment under
// the point: the curves of the families on (M-, M+, Q-, Q+, T-, T+, in the
// colours 12, 13, 9, 3, 15, 14) offset from the alignment's axis along the
// left normal of each piece by value x scale, a circle at its start, the
// extreme of every sign zone as a cross with its value, and, following the
// pointer, a box with the values at the nearest station and its distance
// from the last support.  Labels and the box are drawn in exclusive-or, so
// the removal's second drawing takes them off; the curves stay until the
// floor is redrawn.  The stations and zones are those of denvest.h.
//
// Kinds (tipo_envolventes): 0 joist alignments of the group's reinforcement
// file (results box), 1 beam alignments of the floor, 2 joist alignments of
// the joist-floor reinforcement mode's floor, 3 hollow-core alignments.
//
// Settings (the whole run, dialog 212): the scale (0.5 plan units per unit
// of force), the six family flags (moments and shears on), the values box
// and the extremes' labels (both on).
//
// Departure, a fault mended: an alignment whose records lie beyond the
// force files (a floor edited since the calculation) shows nothing and the
// view says that its results do not match the floor, where the read of a
// record past the end stopped the program.
//
// Departure, a fault mended: the labels of the extremes are 0.2 high with
// characters 0.16 wide; on the screen, where that was too low for any
// bitmap font at the plan's usual zoom and each label went down as a solid
// block, they are drawn no lower than the screen's standard text (its
// width 0.8 of it).
//
// Departure, a fault mended: the values box and dialog 212 named the units
// "Tm", "Tm*m" and "Tm x m" ("KN" in SI); they take the unit system's own
// names of forces and moments (t and t.m, kN and kN.m), as every other
// results view shows them, and their values converted to those units (in
// SI the box said "KN" over values in t).
//
// Departure, a fault mended: the reinforcement mode's redraw hook draws the
// view with no floor to give; with a beam alignment shown its check ended
// the program.  The hook draws a beam alignment on the floor it was picked
// on (kept at the pick).
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;
struct aliviga_t;
struct ali_forj_t;

#define DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS 0
#define DIBENVVI_ENVOLVENTES_VIGAS 1
#define DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ 2
#define DIBENVVI_ENVOLVENTES_ALVEOPLACAS 3

#define DENV_DIALOGO_OPCIONES 212
#define DENV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// The option data handed through the environment for one event.
struct denv_datos_opcion_t {
    struct planta_uni_t *planta;   // kind 2: the reinforcement mode's floor record
    uint16_t nGrupo;
    int32_t tipo_envolventes;
};

// Settings of the view.
struct denv_opciones_t {
    double escala;
    uint8_t familias[6];
    uint8_t valores_cursor, valores_maximos;
};
denv_opciones_t *denv_opciones(void);
int16_t denv_opciones_aceptadas(void);

// One event of the option: 0 go on, 2 or 1 selection states, -1 finished.
int denv_opcion_envolventes(struct vplan_salida_t *salida, char tecla, int numop, struct planta_uni_t *planta,
                            uint16_t nGrupo, int32_t tipo);
// The joist-floor reinforcement mode's row handler (its floor record).
int denv_opc_envolventes_forjado(char tecla, int numop, void *plantarm);

// Draws the view of the alignment shown (nothing without one or without
// stations); the floor may be absent only when no beam alignment is shown.
void denv_dibuja(struct vplan_salida_t *salida, struct planta_uni_t *planta);
// The reinforcement mode's redraw hook: the view again, a beam alignment's
// on the floor it was picked on.
void denv_redibuja(void);
void denv_termina(struct vplan_salida_t *salida, struct planta_uni_t *planta);
void denv_selecciona_aliviga(struct vplan_salida_t *salida, struct aliviga_t *alvi, struct planta_uni_t *planta);
// Shows a joist or hollow-core alignment.
void denv_selecciona_ali_forj(struct vplan_salida_t *salida, const struct ali_forj_t *ali);
// Dialog 212 for a kind; whether it was accepted.
BOOL denv_dialogo_opciones(int32_t tipo);
// The scale as dialog 212 shows it (at most 5 characters).
void denv_formato_escala(double escala, char *texto, size_t tam);

// Geometry on the station set.
void denv_punto_curva(int32_t estacion, double coseno, double seno, int familia, punto_t *punto);
double denv_distancia_apoyo(int32_t estacion);
int32_t denv_estacion_mas_cercana(const punto_t *p);

// The values box of station s for the pointer at p, shown beside its
// anchor as the environment's reference texts with its marker line in
// exclusive-or, or erased (borrar); nothing while the box setting is off.
void denv_rotulo_cursor(const punto_t *p, int32_t s, BOOL borrar);
// The values box for station s as the pointer at p shows it: its lines
// (at most 4) and its marker ends P2 (negative side) and P1 (positive).
int denv_lineas_cursor(int32_t s, char lineas[4][96], punto_t *p2, punto_t *p1);

// What the view shows (tests and the session pictures).
const struct aliviga_t *denv_aliviga_mostrada(void);
const struct ali_forj_t *denv_ali_forj_mostrada(void);
int32_t denv_estacion_cursor(void);
BOOL denv_activas(void);

void denv_reinicia(void);   // settings and view back at their start (program end, tests)
