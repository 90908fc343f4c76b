// dlgdisp.h - the output devices of the plans: the entry of the
// configuration dialog's plans button (the sheet formats dialog, then the
// devices dialog) and the devices dialog (ENTORNO 300), where up to eight
// devices are named, typed (printer or DXF file), tied to an installed
// printer, given their settings (dlgcimp.h), tested with a test sheet and
// saved to "/usr/VELK/PLANOS/perifwin.cfg".
//
// Dialog 300: row r (0..7) has its name 3r, type 3r + 1 and model 3r + 2;
// 30 the test sheet, 31 add, 32 delete, 33 settings, 34 + r the marker of
// the selected row.  The devices are edited in the caller's list; the file
// is written only when the dialog is accepted.
//
// The test sheet: with HOJA_PRUEBA set, a printer device prints the printer
// test page (perif_hoja_prueba); otherwise, and for a DXF device, the
// composition's test sheet registered at the program's start
// (dlgdisp_registra_prueba) is sent to the device.
//
// Departures on purpose:
// - Adding a ninth device was ignored without a word: the add button is
//   disabled while there are eight.
// - In a test run the type pop-ups are disabled, as they should be, but a
//   DXF device already in the file was a failed assertion: it is shown
//   with its type, which cannot be changed.
// - The composition's test sheet is reached through a slot the program
//   fills (the composition library sits above the plans): without it the
//   button says "not available".
// - The name typed is cut to its 30-character field, always terminated.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct lista_perifericos_t;
struct periferico_t;

enum {
    DLGDISP_DIALOGO = 300,
    DLGDISP_HOJA_PRUEBA = 30,
    DLGDISP_ANYADIR = 31,
    DLGDISP_BORRAR = 32,
    DLGDISP_CONFIGURAR = 33,
    DLGDISP_MARCA = 34,
    DLGDISP_MAX_PERIFERICOS = 8,
    DLGDISP_MENU_IMPRESORAS = 23005,
    DLGDISP_MENU_DXF = 23006,
};

// The composition's test sheet of device indice (mode 0: an existing file is left).
typedef int (*dlgdisp_prueba_t)(const struct lista_perifericos_t *lista, uint16_t indice, int modo);
void dlgdisp_registra_prueba(dlgdisp_prueba_t prueba);

// The configuration dialog's plans button: formats, then devices.
void dlgdisp_perifericos(void);
// The devices dialog on perif; writes the devices file when accepted.  1
// accepted, 0 otherwise (no installed printer: a box, 0).
int16_t dlgdisp_dialogo_perifericos(struct lista_perifericos_t *perif);
// The defaults of the device's type.
void dlgdisp_valores_defecto(struct periferico_t *perif);
// The test sheet of the selected device.
void dlgdisp_hoja_prueba(void);

// For the dialog tests: the item callback and the selected row (-1 none).
int16_t dlgdisp_func_item(qdlog q, qitem it, qevt ev);
int16_t dlgdisp_fila_seleccionada(void);
