// armcomun.h - what the bar dialogs of the frame editor share (armcom_):
// the limits of a bar edit, the anchorage of a kind and diameter, the
// diameter pop-up, the picture file, the one-button refusals and the
// numeric items of counts, hooks and spacings.
//
// Lengths, hooks and spacings are whole centimetres in 16-bit fields; every
// range here is computed in signed arithmetic.  A range that holds no value
// (its minimum above its maximum) is never offered to a numeric item: the
// item keeps its stored value and is disabled.  Texts are those of the
// frame catalog ARMCOM_CATALOGO.
#pragma once

#include <climits>
#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define ARMCOM_CATALOGO "/USR/VELK/BRALDEN/PORTICO"   // the frame editor's texts and dialogs
#define ARMCOM_IMAGEN_PEQUENYA "/usr/VELK/BRALDEN/BA_ARM1.MMN"   // screens below 1024 x 768
#define ARMCOM_IMAGEN_GRANDE "/usr/VELK/BRALDEN/BA_ARM2.MMN"
#define ARMCOM_SIN_SEPARACION USHRT_MAX                      // the spacing does not apply

// Texts of the frame catalog the bar dialogs use.
#define ARMCOM_TXT_PATA_ORG 124       // label of the origin hook
#define ARMCOM_TXT_NUMERO 125         // label of the count
#define ARMCOM_TXT_DIAM_LARGA 126     // the diameter would make the bar too long (%s: 127)
#define ARMCOM_TXT_DIAM_LARGA_ARG 127
#define ARMCOM_TXT_NUMERO_PAR 128     // the count must be even
#define ARMCOM_TXT_PATA_EXT 130       // label of the end hook
#define ARMCOM_TXT_PATA_LARGA 131     // the hook would make the bar too long
#define ARMCOM_TXT_PIEL_SIN_PATAS 135 // skin bars have no hooks
#define ARMCOM_TXT_SEPARACION 145     // label of the clip's spacing
#define ARMCOM_TXT_SEPARACION_INF 146 // label of the clip's lower spacing

// The limits every bar edit of a dialog keeps to (the options of the job).
typedef struct {
    struct obra_t *obra;
    uint16_t indSerieViga;
    BOOL cimentacion;
    uint16_t ind_anclaje, ind_anclaje_cim;   // columns of the anchorage table
    BOOL acciones_dinamicas;
    uint16_t longMaxBarras_cm;
    uint16_t separacion_min_cm, separacion_max_cm;
} armcom_limites_t;

/* ---------------------------------------------------------------- anchorage and pictures */
// Anchorage minimum and minimum length (cm) of kind tipo with diameter
// indDiam of the kind's steel in the series.
void armcom_anclaje(const armcom_limites_t *lim, int32_t tipo, uint16_t indDiam, uint16_t *ancl_min_cm,
                    uint16_t *long_min_cm);
// The picture file by screen size.
const char *armcom_fichero_imagen(void);
// Shows picture n of the picture file in the item (its level n).
void armcom_pon_imagen(qdlog dlg, qitem item, int16_t n);
// The picture shown now by the item, -1 without one.
int16_t armcom_imagen_item(qitem item);

/* ---------------------------------------------------------------- items */
const char *armcom_texto(uint16_t n);   // "" when missing
// A one-button warning with text n of the frame catalog (arg: its %s).
void armcom_aviso(uint16_t n, const char *arg);
void armcom_muestra_valor(qdlog dlg, int16_t id, uint16_t valor);
// Fills the diameter pop-up with the diameters of the kind's steel in the
// series, indDiam selected; the number of diameters.
uint16_t armcom_llena_diametros(qdlog dlg, int16_t id, const armcom_limites_t *lim, int32_t tipo, uint16_t indDiam);
// Reads the count item within [minimum, 65535] (recommended up to 1000);
// an odd value where an even one is needed gives text 128 and the item
// shows *numero again.  CIERTO when *numero took a new value.
BOOL armcom_lee_numero(qdlog dlg, qitem item, int32_t tipo, int32_t tipo_extendido, uint16_t *numero);
// Reads a hook length into *pata within [ancl_min, long_max] (recommended
// up to long_max_rec, raised to long_max when not above ancl_min).  With
// long_max equal to ancl_min the hook takes it without asking; with
// long_max below ancl_min nothing is left: the hook keeps its length.
void armcom_lee_pata(qdlog dlg, qitem item, int32_t ancl_min_cm, int32_t long_max_cm, int32_t long_max_rec_cm,
                     uint16_t etiqueta, uint16_t *pata);
// Reads a spacing within [min, max]; CIERTO when it changed.  An empty or
// single-valued range is not offered (the item is disabled, see below).
BOOL armcom_lee_separacion(qdlog dlg, qitem item, int32_t min, int32_t max, uint16_t etiqueta, uint16_t *valor);
// Whether a spacing item can be edited within [min, max].
BOOL armcom_rango_editable(int32_t min, int32_t max);
