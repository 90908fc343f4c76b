// dgarmdef.h - the default reinforcement table of the add-bar option and its
// dialog (armdef_), dialog 3336 of the frame editor's resource file.
//
// Each new bar group takes its count, diameter, hooks and spacings from one
// entry of the table, by bar kind.  The add-bar option creates the table
// with the option (armdef_crea), brings it within the current limits each
// time the option starts (armdef_ajusta), opens the dialog on the entry of
// the kind it picked (armdef_dialogo) and frees the table with the option
// (armdef_libera).  It reads colocar_por_defecto of the negative and the
// top-mounting entries to tell which of the two a bar picked at the top
// face is.  The table owns its entries; the dialog edits them in place and
// every change is the table's, however the dialog ends.
//
//   table: array_t of ARMDEF_NUM_ENTRADAS pointers
//   [0] BARRA_POS 0   [1] BARRA_NEG 0   [2] BARRA_MONTAJE 1
//   [3] BARRA_ALMA vig_PIEL_NORMAL      [4] BARRA_ALMA vig_PIEL_GRAMPO
//
// Invariants after armdef_ajusta: skin entries have no hooks; the normal
// skin entry and every bar entry have both spacings ARMCOM_SIN_SEPARACION;
// the clip entry's spacings lie within the limits; bar entries have hooks
// of at least the anchorage minimum; the minimum length plus the hooks
// wished is at most the maximum bar length; exactly one of the negative and
// top-mounting entries is placed by default.
//
// Departure, for a fault: equal spacing limits offered the clip's spacing
// items an empty range; they are disabled and keep their values.
#pragma once

#include <cstdint>

#include "armcomun.h"
#include "array.h"
#include "plat_base.h"

struct obra_t;

#define ARMDEF_RECURSOS ARMCOM_CATALOGO
#define ARMDEF_DIALOGO 3336
#define ARMDEF_NUM_ENTRADAS 5   // NUM_ARMADO_POR_DEFECTO

typedef struct {
    int32_t tipo;
    uint16_t tipo_extendido;
    uint16_t numero;
    uint16_t indDiam;
    uint16_t long_pata_org_cm, long_pata_ext_cm;
    uint16_t pata_org, pata_ext;               // a hook is placed
    uint16_t separacion_cm, separacion_inf_cm; // ARMCOM_SIN_SEPARACION: does not apply
    uint16_t colocar_por_defecto;              // placed by default at the top face
} armado_defecto_t;

// --- the table ---------------------------------------------------------------------
array_t *armdef_crea(struct obra_t *obra, uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje,
                     uint16_t ind_anclaje_cim, BOOL acciones_dinamicas, uint16_t longMaxBarras_cm,
                     uint16_t separacion_min_cm);
// Every entry within the limits; each correction is reported under ENPRUEBA.
void armdef_ajusta(array_t *tabla, struct obra_t *obra, uint16_t indSerieViga, BOOL cimentacion,
                   uint16_t ind_anclaje, uint16_t ind_anclaje_cim, BOOL acciones_dinamicas,
                   uint16_t longMaxBarras_cm, uint16_t separacion_min_cm, uint16_t separacion_max_cm);
void armdef_libera(array_t *tabla);
// Entry index of a bar kind (0 after an internal error), and back.
int16_t armdef_indice_tipo(int32_t tipo, int32_t tipo_extendido);
void armdef_tipo_de_indice(int16_t indice, int32_t *tipo, int32_t *tipo_extendido);
armado_defecto_t *armdef_entrada(const array_t *tabla, int16_t indice);

// --- the dialog -----------------------------------------------------------------------
// Dialog 3336 on the entry of (tipo, tipo_extendido).
void armdef_dialogo(array_t *tabla, int32_t tipo, int32_t tipo_extendido, struct obra_t *obra,
                    uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje, uint16_t ind_anclaje_cim,
                    BOOL acciones_dinamicas, uint16_t longMaxBarras_cm, uint16_t separacion_min_cm,
                    uint16_t separacion_max_cm);
