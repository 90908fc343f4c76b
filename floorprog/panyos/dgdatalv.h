// dgdatalv.h - the data dialog of a hollow-core panel (dialog 4003 of the
// floor program's resources): the main data of the panel's hollow-core type
// and its manufacturer, the panel's number, the minimum moments that apply
// to it, and the panel's exposure class, step and fixity coefficient.
//
// The dialog works on copies: the panel's and the job's minimum-moment
// records, the class, the step (cm, -999..999) and the coefficient (0..1).
// Acceptance writes them all back (the coefficient as the nearest whole
// hundredths) and marks the floor changed; cancelling changes nothing.
//
// Effective minimum moments shown in the list (item 24): none when the
// panel's check kind is 0; the job's when it is 1 (none when the job's own
// kind is 0); the panel's own otherwise.
//
// Items: 0 accept, 1 cancel; 3 manufacturer, 5 description, 7 depth cm, 10
// plate width mm, 13 topping cm, 16 smallest special width mm, 19, 21, 23
// the concretes of the pieces and the joints and the negative bars' steel;
// 24 the minimum moments (span kind, applies, top at the end, top inside,
// bottom); 25 view the type, 26 the minimum moments' dialog; 28 the panel's
// number; 29 to 31 the exposure classes I to III; 33 the step, 36 the
// coefficient; 37 help, 38 information.
//
// Departures, one line each:
//   - a work file for the information box that cannot be written is
//     reported and no box is shown as if it were complete.
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "mominpa.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;
typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define DGDATALV_DIALOGO 4003
#define DGDATALV_INFO_TMP "\\usr\\VELK\\BRALDEN\\info_coe.tmp"
#define DGDATALV_INFO_TXT "\\usr\\VELK\\BRALDEN\\info_coe.txt"
#define DGDATALV_IMAGENES "/usr/VELK/BRALDEN/DESCRIP.MMN"
#define DGDATALV_IMAGEN_APLICA 12
#define DGDATALV_IMAGEN_NO_APLICA 13

// What the dialog is opened on; the pointers are the caller's.
typedef struct dgdatalv_entrada_t {
    const alveoplaca_t *alveoplaca;
    const fabricante_t *fabricante;        // may be NULL
    const char *clave;                     // the type's key, may be NULL
    momentos_minimos_t *mom_min_panyo;
    momentos_minimos_t *mom_min_obra;
    struct planta_uni_t *planta;
    uint16_t numero;                       // the panel's in the floor's list
    int32_t *ambiente;                     // 0, 1, 2
    int16_t *desnivel;                     // cm
    uint8_t *coeficiente;                  // hundredths
} dgdatalv_entrada_t;

// The panel data operation's entry for a hollow-core panel: reads the type
// from the job's data folder, finds its manufacturer and runs the dialog.
// Non-zero when accepted.
int16_t dgdatalv_datos_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta);
// What that entry opens the dialog on: the type reloaded into the panel's
// data, its manufacturer (a new copy, or NULL, that the caller frees with
// alveopla_libera_fabricante) and the panel's values.  FALSO for a panel
// without hollow-core data.
BOOL dgdatalv_entrada_de_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta, dgdatalv_entrada_t *e);
// The dialog itself on the caller's values; non-zero when accepted.
int16_t dgdatalv_dialogo(const dgdatalv_entrada_t *entrada);

// The dialog's parts, for the run above and for the tests.
qdlog dgdatalv_prepara_dialogo(const dgdatalv_entrada_t *entrada);
int16_t dgdatalv_item(qdlog dlg, qitem it, qevt evt);
// The list of minimum moments by kind of span (item id) of a panel data
// dialog, on the dialog's copies of the panel's and the job's records (the
// one-way panel's dialog shows it too), and the text of one of its cells
// (line 0..3, column 0..4) for the list defined last.
// Column 1 draws picture DGDATALV_IMAGEN_APLICA of DGDATALV_IMAGENES when the
// line's span kind applies, DGDATALV_IMAGEN_NO_APLICA when it does not or
// there are no values (its text, yes or no, stays the cell's datum); a call
// without records frees the pictures.
void dgdatalv_lista_momentos(qdlog dlg, int16_t id, const momentos_minimos_t *panyo, const momentos_minimos_t *obra);
const char *dgdatalv_celda(int16_t lin, int16_t col);
int16_t dgdatalv_imagen_celda(int16_t lin);   // the picture of line lin's column 1
// Frees the dialog; aceptado writes the values back.
void dgdatalv_termina_dialogo(qdlog dlg, BOOL aceptado);
// The explanation of the fixity coefficient (texts 1821 to 1828), from a
// work file shown in the listing box and deleted afterwards; the fixity
// coefficient dialog shows it too.
void dgdatalv_informacion_coeficiente(void);
// The help box of the panel data (#1807#, texts 1804 to 1806); the one-way
// panel data dialog shows it too.
void dgdatalv_ayuda(void);
