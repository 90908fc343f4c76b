// dgarmigu.h - the equal reinforcement record and its dialog (armigu_),
// dialog 3337 of the frame editor's resource file.
//
// The equal-reinforcement option copies properties of a model bar onto
// other bars.  armigu_crea builds the record from the model bar; the
// dialog chooses what to copy (count, diameter, hooks, or a clip's
// spacings) and the values; the option then applies the record to each bar
// picked when at least one igualar_ flag is set.  The caller owns the
// record (armigu_libera).  The dialog edits it in place: every change stays
// however the dialog ends; it answers whether it was accepted, and the
// option applies nothing after a cancel.
//
// Record invariants kept by the dialog, bar that is not a skin bar: each
// hook at least the anchorage minimum, each hook plus the minimum length at
// most the maximum bar length, and the bar (minimum length plus the hooks
// that count: flag and wish set) at most the maximum.  A clip: spacing and
// lower spacing within the options' limits.  Skin bars have no hooks.
//
// Departures, each for a fault:
// - the longest hook was figured in 16-bit unsigned arithmetic: a bar
//   longer than the options' maximum (which may shrink between two uses)
//   was offered a hook of about 655 m.  It is signed here; when nothing is
//   left the hook keeps its length.
// - equal spacing limits offered a spacing item an empty range: the item is
//   disabled and keeps its value.
#pragma once

#include <cstdint>

#include "armcomun.h"
#include "plat_base.h"

struct portico;
struct barra;
struct obra_t;

#define ARMIGU_RECURSOS ARMCOM_CATALOGO
#define ARMIGU_DIALOGO 3337

// The equal reinforcement record, fifteen 16-bit fields in this order.
typedef struct {
    uint16_t indAcero;               // steel of the model bar
    uint16_t igualar_numero;
    uint16_t numero;
    uint16_t igualar_diametro;
    uint16_t indDiam;
    uint16_t long_pata_org_cm;
    uint16_t long_pata_ext_cm;
    uint16_t pata_org;               // a hook is wanted at the origin
    uint16_t pata_ext;
    uint16_t igualar_pata_org;
    uint16_t igualar_pata_ext;
    uint16_t separacion_cm;          // clip: spacing of its equal bars
    uint16_t separacion_inf_cm;      // clip: from the span's bottom to the first bar
    uint16_t igualar_separacion;
    uint16_t igualar_separacion_inf;
} armado_igual_t;

// A new record from the model bar of the frame (the caller frees it).
armado_igual_t *armigu_crea(const struct portico *portico, const struct barra *barra);
// Frees *armado and sets it to NULL.
void armigu_libera(armado_igual_t **armado);
// Brings the record within the anchorage minimum and runs dialog 3337 on
// it; CIERTO when the user accepted it.
BOOL armigu_dialogo(armado_igual_t *armado, int32_t tipo, int32_t tipo_extendido, struct obra_t *obra,
                    uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje, uint16_t ind_anclaje_cim,
                    BOOL acciones_dinamicas, uint16_t longMaxBarras_cm, uint16_t separacion_min_cm,
                    uint16_t separacion_max_cm);
// Picture number (within the pictures of the bar kinds) of a bar kind with
// the hooks that count: 7 a clip; 3, 4, 5 a bottom bar with both, origin,
// end hook; 0, 1, 2 a top bar; 6 no hook.
int16_t armigu_imagen(int32_t tipo, int32_t tipo_extendido, BOOL cimentacion, BOOL pata_org, BOOL pata_ext);
