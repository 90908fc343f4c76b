// gp.h - the current panel data and the panel kind and floor-type dialog of
// the floor mode, as the panel editing uses them.
//
// The record lives for the whole run of the floor program: the dialog
// module makes it (gp_crea_datos_panyo_actual) and frees it; the panel
// operation (opp.h) keeps the pointer and reads the choices after every
// opening of the dialog.  The dialog sets the panel operation to run next
// through opp_asigna_subopcion when one of its operation buttons ends it.
// The dialog (gespanyo.cpp, record 4000 of the floor mode's resources) lists
// the one-way types, domes and hollow-core types kept in the job's data
// folder; its library and type buttons run the operations of bibpanyo.h,
// and its section pictures (detforj.h) show the selected type of the list
// shown, read from the job's data folder.
//
// Departures, each a fault mended or a choice of this port:
//   - a list's selection is its current cell when the list reports a
//     change; the cell texts are served without moving it (serving the
//     rows to paint them would leave the last row painted selected);
//   - the direction buttons are check boxes and the type and library
//     buttons text buttons (the dialog has no pictures of its own yet);
//   - the record is made on the hollow-core kind, so the first opening on a
//     job of joist floors went straight to the hollow-core import (the
//     manufacturers' tree) with an empty list; the first run of the dialog
//     opens on the kind most of the floor's panels use, with their type
//     selected, and keeps the made kind only on a floor without panels.
//
// Record (fields in this order):
//   tipo_panyo          panel kind 1..7 (PANYO_*; never the drop panel)
//   sentido             direction option: 0 parallel to a beam, 1 at right
//                       angles to it, 2 by two points
//   entrega_cm          joist bearing of one-way panels, cm
//   canto_cm            depth of solid and foundation slabs, cm
//   tension_admisible, modulo_balasto   soil values of foundation slabs
//   nombre_forjado, nombre_caseton, nombre_alveoplaca   chosen types, owned
//                       strings or NULL (a hollow-core name is shorter
//                       than 9 characters)
//   marcas[4]           flags of the dialogs of the panel operations
//   mom_min_pa          minimum-moment data carried through the dialog
//   operacion, factor   values of the panel operations
//   elegido             the dialog has stored the user's choices once; until
//                       then a run of the dialog opens on the kind the
//                       floor's panels use (gp_toma_tipo_de_planta)
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "mominpa.h"
#include "plat_base.h"

struct planta_uni_t;

typedef struct datos_panyo_actual_t {
    int32_t tipo_panyo;
    int32_t sentido;
    uint16_t entrega_cm;
    uint16_t canto_cm;
    double tension_admisible;
    double modulo_balasto;
    char *nombre_forjado;
    char *nombre_caseton;
    char *nombre_alveoplaca;
    int32_t marcas[4];
    momentos_minimos_t *mom_min_pa;
    int32_t operacion;
    double factor;
    BOOL elegido;                // a run of the dialog stored its choices (in memory only)
} datos_panyo_actual_t;

/* ---------------------------------------------------------------- the record */

datos_panyo_actual_t *gp_crea_datos_panyo_actual(void);
void gp_libera_datos_panyo_actual(datos_panyo_actual_t *datos);

/* ---------------------------------------------------------------- the dialog */

// Runs the dialog on datos for the floor and stores the choices back into
// it; the caller decides by the operation set (opp_subopcion), not by the
// result.
int16_t gp_dialogo_panyos(struct planta_uni_t *planta, datos_panyo_actual_t *datos);
// The kind most panels of the floor have (holes and drop panels aside; the
// first met of equal counts) into datos, with the floor type of the first
// such panel; nothing on a floor without such panels.  CIERTO when set.
BOOL gp_toma_tipo_de_planta(struct planta_uni_t *planta, datos_panyo_actual_t *datos);

// The dialog's record, one an opening (the module keeps the one open).
#define GP_LI_FORJADO_UNI 0
#define GP_LI_RETICULAR 1
#define GP_LI_ALVEOPLACAS 2
#define GP_LI_NINGUNA 32767
#define GP_NUM_LISTAS 3

typedef struct gp_lista_t {
    char **nombres;      // owned strings, sorted
    int16_t numero;
    int16_t seleccion;   // -1 none
} gp_lista_t;

typedef struct datos_gestion_panyos_t {
    int32_t tipo;          // kind index 0 opening .. 5 slab on ground
    int16_t iden_lista;    // GP_LI_*
    uint16_t id_sentido;   // marked direction button, 18..22
    uint16_t entrega_cm, canto_cm;
    double tension_admisible, modulo_balasto;
    char *nombre_obra;
    momentos_minimos_t mom_min_pa;   // private copy
    uint16_t hay_panyos, varios_panyos, hay_panyos_con_forjado, hay_unidir, hay_reticular, hay_alveoplaca,
        hay_alineaciones_viguetas;
    gp_lista_t listas[GP_NUM_LISTAS];   // one-way types, domes, hollow-core types of the job
    struct planta_uni_t *planta;        // the floor the dialog was opened on
} datos_gestion_panyos_t;

// The steps of an opening, for who drives the dialog item by item: the
// record and the dialog built (NULL when the resource is missing), the
// record of the open dialog, the choices stored back into datos and
// everything freed.
qdlog gp_prepara_dialogo(struct planta_uni_t *planta, datos_panyo_actual_t *datos);
datos_gestion_panyos_t *gp_datos_dialogo(void);
void gp_termina_dialogo(qdlog dlg, datos_panyo_actual_t *datos);
// The generic item callback (lists, kind radios, the four edits) and the
// callbacks of the direction and operation buttons.
int16_t gp_item_dialogo(qdlog dlg, qitem it, qevt evt);
int16_t gp_boton_sentido(qdlog dlg, qitem it, qevt evt);
int16_t gp_boton_operacion(qdlog dlg, qitem it, qevt evt);
// The flags of the record from the floor's panels, and the least depth of
// a slab (cm; on ground or not) the depth edit takes.
void gp_marca_panyos(datos_gestion_panyos_t *g, struct planta_uni_t *planta);
double gp_canto_minimo_losa(BOOL terreno);
// A list redefined after its names changed (the selection kept within it),
// and the dialog's items shown and enabled again.
void gp_define_lista(qdlog dlg, int16_t li);
void gp_refresca(qdlog dlg);
// Whether a panel of the floor, or of any group of the job, is of the
// family of list li and names the type (compared regardless of case).
BOOL gp_tipo_en_uso(struct planta_uni_t *planta, int16_t li, const char *nombre);
// Kind index of a panel kind and back (-1 and 0 for a kind outside the table).
int32_t gp_indice_de_tipo(int32_t tipo_panyo);
int32_t gp_tipo_de_indice(int32_t indice);

/* ---------------------------------------------------------------- dialogs the panel operation runs */

// Menu-row style handlers (event character, -1 when left, floor): the
// minimum moments of picked panels and the fixity coefficients.
int dgmomin_panyo(char tecla, int fila, struct planta_uni_t *planta);
int dgcoemp_operacion(char tecla, int fila, struct planta_uni_t *planta);
// (the data dialogs of one-way and hollow-core panels: dgdatuni.h, dgdatalv.h)
