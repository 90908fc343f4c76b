// entrviga.h - entering beams and walls on the floor plan: the origin
// support at the first point, the end support at the second, the new beams
// between them (anavigas.h) taken into the floor (ptv.h); the menu row of
// beam entry with its line-entry callbacks; a wall entered in every group
// of its range, with the menu row of wall entry.
//
// Entry state (one set for the program):
//   s_apOrg         the origin support of the pending line (NULL: none)
//   s_dividirViga   s_apOrg is a new record, not yet in the floor (freed
//                   when the line is dropped)
//   s_apDesplazado  where the first new beam starts (a displaced support
//                   made for it, else s_apOrg)
//   s_tipoApoyo, s_elementoApoyo, s_elementoApoyoExt   what the two
//                   points were found on
//   s_entrandoMuros, s_datosMuro, s_pedirDatosMuro    the wall side
//
// Departures, faults mended:
//   - a line refused after the beam builder divided or lengthened existing
//     beams, or whose pieces could not be placed against the panels, put
//     back only its two end supports and left those changes on the plan;
//     here, with the floor's undo step open, the floor is put back to the
//     state that step holds, so that a refusal never leaves half an edit;
//   - a wall entry over several groups that fails in one group, or whose
//     group copies do not match its range, restores every group (procgr.h)
//     and reports the entry failed;
//   - the wall's second point does not set the current beam's width to the
//     wall's thickness: the half-widths are handed on, and the beam the user
//     enters next keeps its own width;
//   - the new trimmer supports are numbered from the later of the running
//     base and the floor's next reference (rb_base_planta), so that none
//     repeats one that a beam move gave since the floor was read.
// Departure: the walls file is written after every wall entered, except
// while the automatic wall generation holds it back (ev_pon_fichero_muros_
// diferido); the generation writes it once after its walls, since it saves
// the groups only then too, and the file is the same.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct muro_t;
struct obra_t;
struct planta_uni_t;
struct viga_t;

// The pending origin support (NULL when there is none).
struct apoyo_t *ev_apoyo_origen_pendiente(void);
void ev_reinicia(void);   // tests: drops a pending line and the wall data

int ev_entra_apoyo_origen(punto_t *p, punto_t *mover, const punto_t *alternativo, double semiIzq, double semiDer,
                          double tolerancia, const punto_t *segundo, BOOL abrirUndo, BOOL muros, int modo,
                          struct planta_uni_t *planta);
struct apoyo_t *ev_crea_apoyo(punto_t *q, const punto_t *segundo, int8_t *tipo, void *elemento, double tolerancia,
                              const punto_t *qAntes, double semiIzq, double semiDer, int modo, BOOL *creado,
                              BOOL *dividir, struct apoyo_t **desplazado, struct planta_uni_t *planta);
struct apoyo_t *ev_apoyo_en_viga(const punto_t *p, const punto_t *segundo, int8_t tipo, struct viga_t *vi,
                                 double semiIzq, double semiDer, uint16_t g1, uint16_t g2, BOOL *dividir,
                                 struct planta_uni_t *planta);
// *planta may be replaced (the floor put back after a refusal).
BOOL ev_entra_apoyo_extremo(const punto_t *q, const punto_t *p1, double semiIzq, double semiDer, int modo,
                            BOOL *terminado, lista_t **nuevas, BOOL comprobarLongitud, punto_t *pOrg,
                            punto_t *pExt, struct planta_uni_t **planta);
BOOL ev_entra_viga_entre_puntos(const punto_t *p1, const punto_t *p2, double semiIzq, double semiDer, BOOL dados,
                                double c, double s, int modo, BOOL *pedirPrimero, struct planta_uni_t **planta);

// Menu row 4 ("#2#").
int ev_opcion_entrar_vigas(char tecla, int opcion, void *planta);
// Menu row 5 ("#1278#"): the wall data dialog first, then lines as beams.
int ev_opcion_entrar_muros(char tecla, int opcion, void *planta);

// The line-entry callbacks (the floor travels as "struct planta_uni_t *").
struct rcpOpc;
int16_t ev_primer_punto(struct rcpOpc *rcp, struct vplan_salida_t *salida, void *datos, void *datosLinea,
                        const punto_t *punto);
int16_t ev_segundo_punto_viga(struct rcpOpc *rcp, struct vplan_salida_t *salida, void *datos, void *datosLinea,
                              const punto_t *punto);
int16_t ev_segundo_punto_muro(struct rcpOpc *rcp, struct vplan_salida_t *salida, void *datos, void *datosLinea,
                              const punto_t *punto);
int16_t ev_cancela_primer_punto(struct rcpOpc *rcp, struct vplan_salida_t *salida, void *datos, void *datosLinea);
void ev_anula_primer_punto(void);
// The snapped second point (new) and what it lies on.
punto_t *ev_punto_segundo_apoyo(const punto_t *cursor, const punto_t *p1, double semiIzq, double semiDer,
                                struct planta_uni_t *planta, void **elemento, int8_t *tipo);
BOOL ev_anchos_entrada(struct planta_uni_t *planta, BOOL avisar, double *semiIzq, double *semiDer,
                       double *tolerancia);

// Walls.
BOOL ev_entra_muro_en_grupos(const punto_t *p1, const punto_t *p2, struct muro_t *muro,
                             struct planta_uni_t **planta, BOOL orientar, int16_t modoVuelta, BOOL *pedirPrimero);
// While set, a wall entered does not write the job's walls file: its
// holder writes it when its walls are in (the value must change).
void ev_pon_fichero_muros_diferido(BOOL valor);
BOOL ev_fichero_muros_diferido(void);
void ev_libera_datos_muro(struct obra_t *obra);
void ev_toma_datos_muro_de_viga(struct viga_t *vi, struct obra_t *obra);
// The wall data used while entering walls (tests and the wall dialog).
struct muro_t *ev_datos_muro(void);
void ev_pon_datos_muro(struct muro_t *muro);
