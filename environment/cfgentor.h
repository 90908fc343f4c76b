// cfgentor.h - the environment configuration: a small dialog of buttons,
// each opening one settings dialog.
//
// Dialog 9100 of the ENTORNO set: item 0 closes; items 1 to 7 open the
// international settings, the pointing device, the text printers, the mail
// directory, the undo settings and the application's plan and detail
// settings.  Buttons whose action is missing (each of the plan and detail
// buttons by its own action) are hidden and the others
// close up one under the other; every button gets the same width.  The
// plan and detail actions are the application's (registered at its start);
// the text printers are the dialog engine's printer set-up and the mail
// directory is the sending's directory dialog (dlgenvio.h), unless other
// actions are registered in their place.
#pragma once

#include <cstdint>

#include "dlgidiom.h"
#include "maildir.h"
#include "plat_base.h"

#define CFE_DIALOGO 9100
#define CFE_CENTRADO 0x7fff
#define CFE_TAM_DETALLES 260

typedef void (*cfe_func_t)(void);
typedef void (*cfe_func_digitalizador_t)(int16_t configurar);
typedef void (*cfe_func_detalles_t)(char *buffer);
typedef int16_t (*cfe_func_correo_t)(mldir_t *mldir);   // the mail directory dialog: non-zero accepted

// The application's plan and detail settings (main program, at its start).
void cfe_RegistraPlanosDetalles(cfe_func_t funcion_planos, cfe_func_detalles_t funcion_detalles);
// Actions in place of the text printers and the mail directory dialogs (NULL: those dialogs).
void cfe_RegistraDialogos(cfe_func_t impresoras_texto, cfe_func_correo_t edita_directorio);

// Runs the configuration at (x, y) (both CFE_CENTRADO: centred) until it is
// closed; fnDeshacer and fnDigitalizador may be NULL (their buttons go).
void cfe_DlogConfiguracion(int16_t x, int16_t y, idn_func_idioma_t alCambiarIdioma, cfe_func_t fnDeshacer,
                           cfe_func_digitalizador_t fnDigitalizador);
// The mail directory: read, edited, written when the edit is accepted.
void cfe_EditaCorreo(void);

// The dialog's event function for a test run (NULL: none).
void cfe_PonFuncionDialogo(dlg_func_t func);
