// opcomun.h - how the selection commons of the frame editor reach the
// elevation's drawing tree and the frame dialog (opcom_).
//
// The bar and stirrup commons (opcomarm.h, opcomest.h) never touch a
// drawing object themselves: every step down the tree and every call on
// the frame dialog goes through one table of accessors.
//
//   frame dialog --portico--> frame drawing --armado--> reinforcement group
//        |                          |                    --despiece k--> breakdown 0, 1, 2
//        | capa_seleccion           |                         --barra i--> bar drawing object
//        | mensaje, mensaje_inicial +--estribos--> stirrups group
//                                                      --estribo i--> stirrup drawing object
//
// The group and element slots start as the elevation's own accessors
// (p_armado.h, p_despba.h, p_barra.h, p_estrib.h, barraest.h).  The frame
// dialog slots (the drawing of a dialog, its selection layer and its
// message line) and the frame drawing's groups are filled by the frame
// dialog when it starts (opcom_registra_arbol); an empty one answers "not
// available": no drawing, no group, no prompt shown, and the commons go on.
#pragma once

#include <cstdint>

#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_estrib.h"
#include "barraest.h"
#include "plat_base.h"
#include "vplan.h"

struct dlg_portico_t;
struct dib_portico_t;
struct limites_t;

#define OPCOM_TIPO_DLG "struct dlg_portico_t *"   // the typed pointer of the frame dialog record

typedef struct {
    // the frame dialog
    struct dib_portico_t *(*portico)(const struct dlg_portico_t *dlg);
    BYTE (*capa_seleccion)(const struct dlg_portico_t *dlg);
    void (*mensaje)(struct dlg_portico_t *dlg, const char *texto);
    void (*mensaje_inicial)(struct dlg_portico_t *dlg);
    // the frame drawing
    estribos_t *(*estribos)(const struct dib_portico_t *portico);
    armado_portico_t *(*armado)(const struct dib_portico_t *portico);
    // the stirrups group and its stirrups (outline, drawn lines)
    const struct limites_t *(*limites_estribos)(const estribos_t *estribos);
    uint32_t (*num_estribos)(const estribos_t *estribos);
    barraest_t *(*estribo)(const estribos_t *estribos, uint32_t i);
    const struct limites_t *(*limites_estribo)(const barraest_t *estribo);
    // the reinforcement group, its breakdowns and their bars (kind 0 all
    // the bar draws, kind 1 its label texts)
    const struct limites_t *(*limites_armado)(const armado_portico_t *armado);
    despiece_t *(*despiece)(const armado_portico_t *armado, int32_t k);
    const struct limites_t *(*limites_despiece)(const despiece_t *despiece);
    uint32_t (*num_barras)(const despiece_t *despiece);
    barra_dib_t *(*barra)(const despiece_t *despiece, uint32_t i);
    const struct limites_t *(*limites_barra)(barra_dib_t *barra, int16_t tipo);
} opcom_arbol_t;

// Copies the table; a NULL slot takes the elevation's accessor or stays
// "not available" (see above).  NULL puts the first table back.
void opcom_registra_arbol(const opcom_arbol_t *arbol);
const opcom_arbol_t *opcom_arbol(void);

// The frame dialog's calls, each doing nothing when not available.
struct dib_portico_t *opcom_portico(const struct dlg_portico_t *dlg);
void opcom_mensaje(struct dlg_portico_t *dlg, const char *texto);
void opcom_mensaje_inicial(struct dlg_portico_t *dlg);
// Draws the rectangle as four lines in exclusive-or on the dialog's
// selection layer (a second call erases it), with the hand cursor; with no
// rectangle, the cross cursor and nothing drawn.
void opcom_resalta(struct dlg_portico_t *dlg, vplan_salida_t *salida, const struct limites_t *rec);
// A new point: the centre of rec when there is one, else a copy of punto.
struct punto_t *opcom_punto(const struct limites_t *rec, const struct punto_t *punto);
// The prompt text of the frame catalog for an option, NULL (an internal
// error) when the option has none in the table given.
const char *opcom_texto_opcion(const int16_t (*tabla)[2], int n, int16_t opcion);
