// dgedpiez.h - the steel member editor: the modal dialog in which the user
// defines or changes the steel member of a column.
//
// The member's profile comes from a series of the job or is independent,
// with its own dimensions; its member type is one of those the profile
// admits; the attributes the pair of profile type and member type carries
// are edited each in a tab of its own, through the attribute panels
// (dgcarp*), and the profile through the profile panel (edi_piez_perfil).
// A preview shows the member's section.  The caller's member is untouched
// until the user accepts; then the member built from the dialog replaces it.
//
// The dialog's parameter record (one a dialog, attached to it, freed when
// it closes) owns the working profile description, the ten working
// attribute records (copies of the member's, or the defaults below), the
// list of member types offered and the tabs:
//
//     attribute        default when the member has none
//     haunches         four ends without haunch, value 0
//     web depth        start 0.1, end 0.1
//     separation       start 0.1, end 0.1
//     web stiffeners   none, spacing 0
//     weld             not continuous
//     flange plates    thickness 0.01
//     generic link     at the ends only, distance 0
//     batten plates    generic, no series, automatic spacing, default rolled steel
//     slab             width 2, effective 2, thickness 0.3, distance 0, fraction 1
//     concrete         the materials' default
//
// Modes (tipo_seccion, dgcarpcm.h): 0 every member type, the two buckling
// pictures shown; 1 a constant section (no haunches or batten plates,
// separation and depth equal at both ends), the column editor's; 2 no
// member length (no tabs for stiffeners, weld, link and battens: their
// working values pass unchanged).
//
// A click on the profile drawing opens it enlarged in the plan-view dialog
// (titled with text 69 for an independent profile, 70 for a series one);
// there a click on a dimension of an independent profile edits that datum
// (dgedperf_edita_cota), on a copy that only an accepted view hands back.
// In mode 0 items 19 and 20 show the pictures of lateral and flexural
// buckling (PAND_LAT.MMN, PAND_I_F.MMN); the drawing and the pictures carry
// the help texts 74, 54 and 55.
//
// Dialog 0 of the PIEZAMET resource set; the items are numbered below.
// Where this module departs on purpose from the suite's description:
//   - an attribute whose working values fail its record's check is never
//     built into the member: the accept is refused with the check's text and
//     the dialog stays open (the description asserted and built it anyway).
//   - dimensions edited in the enlarged view are handed back only when the
//     flange plate's thickness still suits the new depth (text 50 otherwise,
//     the working profile kept): the description takes them as they come,
//     and the exit check then fails its assertion on a valid accept.
//   - an accept with a working profile that no longer holds the flange
//     plate (a shallower profile chosen after the plate was set) says text
//     50 and keeps the dialog open: the exit check asserted it and the
//     program ended.
#pragma once

#include <cstdint>

#include "array.h"
#include "dgcarpca.h"
#include "dgcarpcm.h"
#include "dgcarplh.h"
#include "dgcarpmh.h"
#include "dgcarppr.h"
#include "dgcarppu.h"
#include "dgcarpra.h"
#include "dgcarpug.h"
#include "dialogos.h"
#include "pzmetstr.h"

#define DGEDPIEZ_RECURSOS "/usr/VELK/BRALDEN/PIEZAMET"
#define DGEDPIEZ_DIALOGO 0
#define NUM_ATRIBUTOS 10

// Items of dialog 0.
enum {
    IT_DGEDPIEZ_ACEPTAR = 0, IT_DGEDPIEZ_SERIES = 1, IT_DGEDPIEZ_BIBLIOTECAS = 2, IT_DGEDPIEZ_CANCELAR = 3,
    IT_DGEDPIEZ_ETQ_DESCRIPCION = 4, IT_DGEDPIEZ_ETQ_SERIE = 5, IT_DGEDPIEZ_SERIE = 6, IT_DGEDPIEZ_ETQ_PERFIL = 7,
    IT_DGEDPIEZ_PERFIL = 8, IT_DGEDPIEZ_DIBUJO = 9, IT_DGEDPIEZ_ETQ_TIPO_PIEZA = 10, IT_DGEDPIEZ_ETQ_FAMILIA = 11,
    IT_DGEDPIEZ_TIPO_PIEZA = 12, IT_DGEDPIEZ_CARPETA = 13, IT_DGEDPIEZ_DESCRIPCION = 14, IT_DGEDPIEZ_FAMILIA = 15,
    IT_DGEDPIEZ_ETQ_TIPO_PERFIL = 16, IT_DGEDPIEZ_TIPO_PERFIL = 17, IT_DGEDPIEZ_VISTA = 18,
    IT_DGEDPIEZ_PANDEO_LATERAL = 19, IT_DGEDPIEZ_PANDEO_FLEXION = 20,
    // the panels, each from its first item
    IT_DGEDPIEZ_CARTELAS = 21, IT_DGEDPIEZ_CANTO = 45, IT_DGEDPIEZ_SEPARACION = 52, IT_DGEDPIEZ_RIGIDIZADORES = 59,
    IT_DGEDPIEZ_SOLDADURA = 63, IT_DGEDPIEZ_PLATABANDA = 65, IT_DGEDPIEZ_UNION = 68, IT_DGEDPIEZ_PRESILLAS = 73,
    IT_DGEDPIEZ_LOSA = 83, IT_DGEDPIEZ_HORMIGON = 101, IT_DGEDPIEZ_NUM_ITEMS = 108
};

// The attributes in the order of their tabs.
enum { ATR_CARTELAS = 0, ATR_CANTO, ATR_SEPARACION, ATR_RIGIDIZADORES, ATR_SOLDADURA, ATR_PLATABANDA, ATR_UNION,
       ATR_PRESILLAS, ATR_LOSA, ATR_HORMIGON };

typedef struct {
    array_t **series_perfiles;      // the job's (the profile panel may add series)
    descr_perfil_t *perfil;         // the working description (owned)
    int tipo_material;              // its family
    array_t *arrTipos;              // member types offered (elem_U_SHORT)
    uint16_t tipologia_seleccionada;
    int tipo_seccion;
    const double *longitud_pieza;   // NULL in mode 2
    const char *clave_obra;
    int modo_series;
    // the ten working attributes (only their fields: no profile, no type)
    miembro_metalico_t atributos;
    // the values the panels hold
    dgcarpca_valores_t ca;
    dgcarp_par_t av, sv;
    dgcarpra_valores_t ra;
    dgcarppu_valores_t pu;
    dgcarpug_valores_t ug;
    dgcarppr_valores_t pr;
    dgcarplh_valores_t lh;
    dgcarpmh_valores_t mh;
    int16_t lenguetas[NUM_ATRIBUTOS];   // each attribute's tab, -1 none
    BOOL con_carpeta;
    BOOL series_modificadas;            // the series manager changed the job's series
    miembro_metalico_t *resultado;      // the member accepted
} dgedpiez_parametros_t;

/* ---------------------------------------------------------------- the editor */

// Edits *pieza (NULL: none yet) with the job's series *series_perfiles.
// On acceptance the new member replaces *pieza (the old one freed) and
// *modificado (may be NULL) is CIERTO; on cancel nothing changes.  The
// job's series are first loaded from the current library when it has
// none.  The result is the acceptance.
BOOL dgedpiez_edita(miembro_metalico_t **pieza, array_t **series_perfiles, int tipo_seccion,
                    const double *longitud_pieza, BOOL *modificado, int modo_series, const char *clave_obra);

/* ---------------------------------------------------------------- parts of the dialog */

// A new member from the dialog's current values; NULL when an attribute's
// values fail its check (dgcarp_motivo names it).
miembro_metalico_t *dgedpiez_pieza_del_dialogo(qdlog dialogo, dgedpiez_parametros_t *parametros);
// The haunch panel's lengths against the member length (dgcarpca_longitudes_compatibles).
int dgedpiez_integridad_longitud_cartelas(qdlog dialogo, const dgedpiez_parametros_t *parametros);
// The member types offered for a profile in a mode (a new elem_U_SHORT array).
array_t *dgedpiez_lista_tipos(const descr_perfil_t *perfil, const array_t *series_perfiles, int tipo_seccion);
// The exit checks on an accepted dialog (assertions: the panels keep the values valid).
BOOL dgedpiez_verifica_salida(qdlog dialogo, dgedpiez_parametros_t *parametros);
// The preview's position along the member: the middle when the length is
// known; without it 0, with the member's variable depth and separation set
// to the mean of their ends.
double dgedpiez_posicion_vista(miembro_metalico_t *pieza, const double *longitud_pieza);
// The parameters of the open dialog (for its item events and the tests).
dgedpiez_parametros_t *dgedpiez_parametros(qdlog dialogo);
