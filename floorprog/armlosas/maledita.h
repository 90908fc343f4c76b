// maledita.h - the bar edit commands of the slab reinforcement
// modification: a bar end moved along its bar, a bar added along an
// alignment, a bar deleted, and a grouping's label moved to another of its
// alignments.
//
// A bar of a grouping (nAgrupacion not 0) is moved or deleted together with
// the bar of the same bundle place in every alignment of the grouping: a
// moved end keeps its offset from each bar's own grouping line, clamped to
// 2 cm inside that alignment's limits.  Every change is written to the
// mesh's reinforcement file at once (mal_graba_barras_alineacion), after the
// edit state has taken its copy.  Points are in metres; the direction of an
// alignment is the unit vector (coseno, seno).
//
// A new bar takes the diameter last chosen in the bar data dialog, and the
// first diameter (index 1) before any choice: the bar data's own start
// value, 10, lies past the diameter list of a job with fewer diameters and
// stopped the program at the first drawing of the new bar.
#pragma once

struct planta_uni_t;

#include "fal.h"
#include "malsel.h"
#include "malpaq.h"
#include "plat_base.h"
#include "punto.h"

#define MAL_LONGITUD_MINIMA 0.1   // new bar, and a moved end from the fixed one (m)

// ---- the sub-commands
// Handler of sub-commands 5, 6, 7 (modo 0 move an end, 1 add a bar, 2
// delete a bar); -1 ended, 0 the chooser again, 1 go on.
int mal_op_editar_barra(int tecla, int evento, struct planta_uni_t *planta, int modo);
// Handler of sub-command 2: the grouping's label to the clicked alignment.
int mal_op_texto_agrupacion(int tecla, int evento, struct planta_uni_t *planta);
// A sub-command of one click on a bundle: the bar picked at the click
// (distancia as for mal_busca_barra, picada) walked back to its bundle's
// first bar goes to accion, which gets the alignment's list and gives back what is
// left of it to free; the mesh file is closed after.  The first event, the
// end, the second button and the results as for the bar edits.
typedef fal_t *(*mal_accion_clic_t)(fal_t *lista, fal_t *primera, fal_t *picada, const mal_busqueda_t *b,
                                    punto_t p);
int mal_subcomando_clic(int tecla, int evento, struct planta_uni_t *planta, int distancia, mal_accion_clic_t accion);
// The event of a pass from the key it was handed: 1 a button over the
// drawing, 8 a point typed in the status line (as the first button), else
// the pointer's zone; *p the model point (the pointer's over the drawing).
int16_t mal_evento_edicion(punto_t *p, char *tecla);
// The slots 2, 5, 6 and 7 registered with the modification.
void maledita_registra_subcomandos(void);
// The rubber band and highlight of a drag in progress drawn again.
void mal_redibuja_edicion(struct planta_uni_t *planta);

// ---- geometry of a drag
// The end of a-b nearer to p (a when equally near); esInicio tells which.
punto_t mal_extremo_cercano(punto_t p, punto_t a, punto_t b, BOOL *esInicio);
// Whether the dragged end nuevo of the bar drawn inicio-fin (the end at
// anclaje dragged) is valid: more than 0.1 m from the fixed end and on the
// same side of it.  A bundle's first bar is not shortened within the next
// place's bar and a later place not lengthened past the bar before it
// (unless that end of it is hooked): nuevo is pulled back then.
// Whether a new bar from a to b is long enough (more than 0.1 m).
BOOL mal_longitud_valida(punto_t a, punto_t b);
BOOL mal_nuevo_extremo_valido(punto_t inicio, punto_t fin, punto_t anclaje, punto_t *nuevo, const fal_t *barra,
                              const fal_t *lista);

// ---- the changes
// Moves an end of barra of alignment nAlin (its start when inicioMovido) to
// the foot of nuevo on the bar (alLimite: placed at the alignment limit,
// whose available hook less 6 cm it gets), or deletes it (borrar); a bar
// of a grouping carries the change to its grouping.  *lista (the
// alignment's, holding barra) stays the caller's and is updated for a bar
// outside groupings.  FALSO when a write failed.
BOOL mal_aplica_cambio_barra(fal_t **lista, fal_t *barra, BOOL borrar, BOOL inicioMovido, punto_t nuevo,
                             BOOL alLimite, double ganchoLimite, int nAlin, double seno, double coseno,
                             const mal_entorno_t *e);
// Adds to alignment nAlin the bar between p1 and p2 projected on the
// alignment's limits; an end dragged onto the start (alInicio) or end limit
// gets that limit's available hook.  indDiam the last chosen diameter
// (mal_diametro_barra_nueva).
BOOL mal_anade_barra(fal_t **lista, punto_t p1, punto_t p2, double seno, double coseno, int nAlin, BOOL alInicio,
                     BOOL alFin, const mal_tramo_t *limites, int indDiam, const mal_entorno_t *e);
// The label of the grouping of primera to alignment nAlin: con_texto 1 on
// its records there, 0 on the others.
BOOL mal_aplica_texto_agrupacion(const fal_t *primera, int nAlin, const mal_entorno_t *e);
