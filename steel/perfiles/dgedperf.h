// dgedperf.h - the profile dialog: one profile of a series, typed by the user.
//
// The dialog (dialog 1 of the PERFIL2 resource set) shows the series' name,
// the profile's name, a preview of the profile with one dimension line or
// text line per dimension (dibperf.h) and, for the rolled types whose
// properties may be computed, one row per such property: a check box
// (marked: the value is entered; clear: it is computed from the dimensions)
// and the value in the user's units.  Dimensions are not typed into fields:
// a click on a dimension line of the preview opens a small in-place editor
// for that datum, and each value typed there is checked at once with the
// type's dimension rules (errperf.h); a value the rules refuse is put back
// and the rule's text shown.  Accepting checks the entered properties
// against the computed ones and refuses a name of `nombresProhibidos`
// (PERFIL2 text 60).
//
//     item  1 accept            3 series name       5 profile name
//           6 preview           7 frame of the preview
//           8..18 row boxes     19..29 row values   30 the rows' help (text 126)
//
// Records: the dialog works on copies of the caller's name, data and flags
// (datosDlgPerfil_t, alive while the dialog runs); only an accepted dialog
// replaces the caller's values, which it frees.  One dialog at a time.
//
// Where this module departs on purpose from the suite's description:
//   - a typed dimension was checked as typed and then stored rounded to 0.1
//     of the user's unit, so a rounding could carry a value past the rules
//     (9999.99 mm checked, 10000 mm stored, over the 10 m limit) into the
//     series; here the rounded value is the one checked and stored.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "serperf.h"

#define DGEDPERF_RECURSOS "/usr/VELK/BRALDEN/PERFIL2"
#define DGEDPERF_DIALOGO 1
#define DGEDPERF_NUM_CAMPOS 11   // rows of properties

// Items of the dialog.
#define DGEDPERF_IT_ACEPTAR 1
#define DGEDPERF_IT_SERIE 3
#define DGEDPERF_IT_NOMBRE 5
#define DGEDPERF_IT_VISTA 6
#define DGEDPERF_IT_MARCO 7
#define DGEDPERF_IT_MARCAS 8     // .. 18
#define DGEDPERF_IT_VALORES 19   // .. 29
#define DGEDPERF_IT_AYUDA 30

#define DGEDPERF_SIN_COTA UINT32_MAX   // no in-place editor open

// The dialog's working record.
typedef struct datosDlgPerfil_t {
    char *nombre;                       // owned
    uint16_t tipo_perfil;               // fixed for the run
    array_t *datos;                     // owned working copy
    array_t *def_defecto;               // owned working copy, or NULL (the editor alone)
    const array_t *nombresProhibidos;   // not owned
    array_t *cotasDibujo;               // items of the last preview, or NULL
    uint32_t indCampoActivoDeCota;      // datum being edited, DGEDPERF_SIN_COTA when none
} datosDlgPerfil_t;

/* ---------------------------------------------------------------- the dialog */

// On entry the data and flags pass errperf_verifica_valores_por_defecto.
// Accepted: the caller's name, data and flags are freed and replaced, and
// *aceptado is 1; otherwise they stay and *aceptado is 0.
void dgedperf_dialogo_perfil(const char *nombreSerie, uint16_t tipo_perfil, array_t **datos, array_t **def_defecto,
                             char **nombre_perfil, const array_t *nombresProhibidos, BOOL *aceptado);

// Profile indice_perfil of the series edited in place (its own name allowed).
void dgedperf_edita_perfil(serie_t *serie, uint16_t indice_perfil, BOOL *cambiado);
// A new profile inserted at posicion: a copy of the one before (profile 0
// at position 0), or "---" with the type's default profile in an empty series.
void dgedperf_nuevo_perfil(serie_t *serie, uint16_t posicion, BOOL *cambiado);

/* ---------------------------------------------------------------- the dimension editor alone */

// The datum whose dimension lies nearest to (x, y), pixels of the drawing
// item, edited in datos itself; the type may have no computed data.  The
// chosen dimension is highlighted on capa of the current channel.
void dgedperf_edita_cota(double x, double y, uint16_t tipo_perfil, array_t *datos, BYTE capa);

/* ---------------------------------------------------------------- texts */

// The text of a row's value: "0" near zero, else "%.2f" without trailing
// zeros (or "%1.3g" past 11 characters); value in internal units.
void dgedperf_texto_valor(int tipo_dato, double valor, char *texto, size_t tamanyo);
