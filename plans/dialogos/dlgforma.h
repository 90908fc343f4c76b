// dlgforma.h - the sheet formats dialog (ENTORNO 11010): formats added,
// copied, deleted and renamed with their four frame margins, and each
// format's sheet sizes (name, width, height) added, copied, deleted and
// edited with their default size, beside a preview that draws the sizes of
// the selected format to scale, each with its frame, the default in colour 4.
//
// The dialog edits a copy of the caller's list; the caller's list is
// replaced only when accepted and every format passes the close check (a
// size at least, margins leaving room in every size "#45#", every size
// from 150 to 2000 mm, text 2282); sizes are then ordered by area, largest
// first, the default kept.  A format used by a device cannot be deleted
// (a beep); the devices' format numbers follow a deletion at once (the
// caller saves the devices only on acceptance).
//
// Items: 1 formats (name), 2 sizes (name, width, height), 3 a picture, 4,
// 5, 14 add, delete, copy a format, 6, 7, 15 add, delete, copy a size, 9
// the preview, 10 to 13 the top, bottom, left and right margins.
//
// Departures on purpose:
// - The preview is drawn with the dialog's own pixel primitives in the
//   item's rectangle (the same picture as through a screen channel: the
//   sizes stacked, a 10 % margin, corners rounded to whole pixels).
// - The default size's row is drawn in the list's own colours (the list
//   item has no per-row colour); the preview draws the default in colour 4.
// - The picture of item 3 is not shown (the suite has no such picture
//   file): the item stays hidden.
// - A device on the deleted format itself cannot happen (the delete is
//   refused first); a device beyond the list keeps its number.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct lista_formatos_t;
struct lista_perifericos_t;

enum {
    DLGFORMA_DIALOGO = 11010,
    DLGFORMA_FORMATOS = 1,
    DLGFORMA_HOJAS = 2,
    DLGFORMA_IMAGEN = 3,
    DLGFORMA_MAS_FORMATO = 4,
    DLGFORMA_MENOS_FORMATO = 5,
    DLGFORMA_MAS_HOJA = 6,
    DLGFORMA_MENOS_HOJA = 7,
    DLGFORMA_VISTA = 9,
    DLGFORMA_SUP = 10,
    DLGFORMA_INF = 11,
    DLGFORMA_IZQ = 12,
    DLGFORMA_DER = 13,
    DLGFORMA_COPIA_FORMATO = 14,
    DLGFORMA_COPIA_HOJA = 15,
};

// 1 accepted (lista replaced, sizes ordered by area), 0 cancelled.
int16_t dlgforma_dialogo(struct lista_formatos_t *lista, struct lista_perifericos_t *perif);
// The preview of the selected format inside item 9.
void dlgforma_dibuja_formatos(void);

// For the dialog tests: the item callback, a cell edited as the list
// stores it, a double click on a size, the working copy and the selected
// format (-1 none); NULL / -1 outside the dialog.
int16_t dlgforma_func_item(qdlog q, qitem it, qevt ev);
void dlgforma_cambia_celda(int16_t idItem, int16_t lin, int16_t col, const char *texto);
void dlgforma_doble_clic_hoja(int16_t lin);
const struct lista_formatos_t *dlgforma_lista_trabajo(void);
int32_t dlgforma_formato_seleccionado(void);
// The sizes of a format ordered by area, largest first, the default kept.
void dlgforma_ordena_planos(struct lista_formatos_t *lista);
