// arbobra.h - the duct installation of a job: built from the job's duct
// records, its branch geometry and junction elements, flows, pressure
// losses, sizing and the tree listing ARBOL.TXT.
//
// Building: every floor of every vertical duct (upwards, vertical ducts
// first) and every horizontal segment of every associated point set,
// repeated on every level of the set, becomes one branch inserted with
// cond_anyade_rama; a refused insertion shows #215#, frees what was built
// and changes nothing.  When every tree has a fan, the lengths, origin
// angles and junction elements are computed at once (elbows where a single
// continuation turns, branch fittings where one of two goes straight on and
// the other turns).  Element clearings found then are written back into
// the job; new elbows and branch fittings carry their defaults for the
// operation only.
//
// The job's records stay as they are: a vertical duct floor is a
// planta_conducto_t and a horizontal segment's data a cond_seccion_horz_t
// (cotacond.h), both with typed values for their end elements; the trees
// copy them into cond_seccion_t and write back through
// arbobra_graba_elemento and the sizing.
//
// Calculation (units: m, m3/h, m/s, mm w.c.): diffuser flows summed towards
// the fan and scaled to its flow, velocity, friction R = 550000 Q^1.924 /
// (1000 De)^5.129 (x1.6 for rough ducts), fitting losses from the equivalent
// length of the turn at the branch's origin less the static regain.
//
// Faults mended:
//   - A tree whose diffusers total 0 m3/h has no scale factor (the flow
//     would be divided by zero): the calculation is refused with #4310# and
//     nothing is computed.
//   - Sizing grew a section by 0.01 m while its velocity exceeded the limit,
//     without bound (a diffuser may carry any flow): a side stops at
//     ARBOBRA_LADO_MAXIMO and #4311# reports the sections left above their
//     limit.
//   - The listing wrote into a 256-byte prefix after asserting the depth:
//     trees of any depth are listed, the prefix grows with them.
//   - A branch ending at a tree's fan node is refused (condarb.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "condarb.h"
#include "plat_base.h"

struct obra_t;

#define ARBOBRA_LADO_MAXIMO 9.99      // m: largest side sizing gives a section
#define ARBOBRA_TOLERANCIA 0.0001     // m and rad

// ---- building
BOOL arbobra_construye_instalacion(struct obra_t *obra, cond_instalacion_t *inst);

// ---- geometry and junctions
void arbobra_calcula_geometria(cond_instalacion_t *inst, struct obra_t *obra);
void arbobra_posicion_nudo(cond_nudo_t nudo, const struct obra_t *obra, double *x, double *y, double *z);
double arbobra_angulo_origen(const cond_arbol_t *arbol);
void arbobra_graba_elemento(const cond_arbol_t *arbol, BOOL en_origen, struct obra_t *obra);
BOOL arbobra_nudo_repetido_en_grupo(cond_nudo_t nudo, cond_arbol_t *arbol, const struct obra_t *obra);
// The associated set whose level range holds nivel (USHRT_MAX: none).
uint16_t arbobra_asoc_de_nivel(const struct obra_t *obra, uint16_t nivel);

// ---- node picking in a view: candidates are projected with proyecta and
// compared by squared screen distance; only a strictly nearer one replaces
// *nudo_cercano and *dist2.
typedef void (*arbobra_proyecta_t)(cond_nudo_t nudo, const struct obra_t *obra, double *u, double *v);
// The 3D view's projection of a node, (x + y, z + y/2): where the view
// shows it and the pointer positions of its events are.
void arbobra_proyecta_nudo(cond_nudo_t nudo, const struct obra_t *obra, double *u, double *v);
// The option box of a command on the installation in the 3D view: the
// installation built into inst (*hayInst set), the view turned to 3D on the
// current group and the box titulo shown with nuevo, "#399#" and "#400#",
// the last two only while conElementos holds.  The option chosen (1 to 3),
// or -1 when the installation cannot be built or the box is cancelled.
int16_t arbobra_caja_vista_3d(struct obra_t *obra, cond_instalacion_t *inst, BOOL *hayInst, const char *titulo,
                              const char *nuevo, BOOL (*conElementos)(const cond_instalacion_t *inst));
// One event of a command run from that box (the fan's, the diffuser's),
// over the command's own state: *activa the option chosen (-1 none yet),
// the installation in inst while *hayInst.  With no option the box is shown
// (the event that opened it spent) and a cancelled box ends the command;
// then the option's step takes the event: opciones[0] new, [1] edit, [2]
// delete, each answering -1 (row left), 0 (go on), 1 (done: the box again
// at the next event) or 2 (changed, go on).  Answers -1 when the command
// ends for good, 0 otherwise; the installation is freed whenever the
// option ends.
typedef int (*arbobra_paso_t)(char tecla, struct obra_t *obra);
int arbobra_opcion_caja_3d(char tecla, struct obra_t *obra, int *activa, cond_instalacion_t *inst, BOOL *hayInst,
                           const char *titulo, const char *nuevo, BOOL (*conElementos)(const cond_instalacion_t *inst),
                           const arbobra_paso_t opciones[3]);
BOOL arbobra_raiz_mas_cercana(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                              const struct obra_t *obra, arbobra_proyecta_t proyecta, double *dist2,
                              cond_nudo_t *nudo_cercano, BOOL comprobar_repetidos);
BOOL arbobra_hoja_mas_cercana(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                              const struct obra_t *obra, arbobra_proyecta_t proyecta, double *dist2,
                              cond_nudo_t *nudo_cercano, BOOL comprobar_repetidos);
BOOL arbobra_final_mas_cercano(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                               const struct obra_t *obra, arbobra_proyecta_t proyecta, double *dist2,
                               cond_nudo_t *nudo_cercano, BOOL comprobar_repetidos);

// ---- flows, losses, sizing
BOOL arbobra_instalacion_completa(const cond_instalacion_t *inst);
// Builds, checks (#216# when incomplete) and computes; FALSO with the
// installation freed otherwise.
BOOL arbobra_instalacion_calculada(struct obra_t *obra, cond_instalacion_t *inst);
// FALSO (after #4310#, nothing computed) when a tree's diffusers total 0.
BOOL arbobra_calcula_caudales_perdidas(cond_instalacion_t *inst, struct obra_t *obra);
BOOL arbobra_dimensiona_instalacion(cond_instalacion_t *inst, struct obra_t *obra, BOOL desde_cero);
double arbobra_velocidad(const cond_seccion_t *seccion, double caudal);
// Unit friction (mm w.c./m) of a flow through a duct of equivalent diameter De.
double arbobra_rozamiento_unitario(double caudal, double De, int32_t tipo);
// Equivalent length (m) of a turn theta of sides a, b (m) with bend radius r.
double arbobra_longitud_equivalente(double a, double b, double r, double theta);
double arbobra_diametro_equivalente(const cond_seccion_t *seccion);

// ---- listing: ARBOL.TXT in the current folder
void arbobra_escribe_arbol_txt(const struct obra_t *obra, const cond_instalacion_t *inst, BOOL con_datos);
// The same into an open stream.
void arbobra_escribe_arbol(const struct obra_t *obra, const cond_instalacion_t *inst, BOOL con_datos, FILE *f);

// ---- the job's typed values <-> end elements
void arbobra_elemento_de_valor(int32_t tipo, const void *valor, cond_elemento_t *e);
// Replaces the typed value (its payload freed) by the element's.
void arbobra_valor_de_elemento(const cond_elemento_t *e, int32_t *tipo, void **valor);
