// dlgenvio.h - the dialogs of a job sending: what goes (dialog 2000), to
// whom (dialog 1113) and the mail directory itself (dialog 1).
//
// The mail directory (maildir.h) keeps the pack-or-send flag with 1 for
// "pack only" and 0 for "send by mail"; a directory read from a missing file
// holds 0, so a first sending goes to the default recipient.
//
// Dialog 2000: 4 check box "with the secondary files" (hidden when they hold
// no bytes), 6 pack only, 7 send by mail, 8 the size, 9 a frame, 10 the
// information on the job.  Dialog 1113: 5 the size, 7 pop-up of the
// recipients (" address - name"), 8 edits the directory.  Dialog 1: 2 frame,
// 4 pop-up of the recipients, 5 list (name, address, both editable), 6 add,
// 7 remove (never the last one), 8 copy.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "maildir.h"

#define SENV_DIALOGO 2000
#define DMOD_DIALOGO 1113
#define SMAIL_DIALOGO 1
#define SMAIL_TEXTO_SELECCION 15   // the selected entry's line in the list: this text colour
#define SMAIL_FONDO_SELECCION 3    // on this background

// The send choice for the job `ruta`: estado (include the secondary files)
// in and out; non-zero to go on.  Writes the mail directory on acceptance;
// when sending by mail the recipient dialog follows and gives the answer.
int16_t senv_SeleccionaEnvio(const char *ruta, int32_t bytesPrimarios, int32_t bytesSecundarios, int16_t *estado);
// The recipient dialog: non-zero when accepted (the directory is written
// with the chosen recipient selected).
int16_t dmod_DialogoModem(mldir_t *mldir, int32_t numBytes);
// The mail directory dialog: non-zero when accepted; a cancel reads the
// directory again from its file.  The caller writes it after an acceptance.
int16_t smail_EditaDirectorio(mldir_t *mldir);

// The three dialogs' event function for a test run (NULL: none).
void senv_PonFuncionDialogo(dlg_func_t func);
