// dlgedt.h - the numeric fields of a dialog read from a resource set.
//
// edt_EditaValores loads a dialog, writes numCampos values into its edit
// fields from item idPrimero on (in item order) and runs it.  Each edit
// field keeps a working value: a number typed within that field's
// [minimos, maximos] replaces it; anything else is refused with the range
// message (#2335#) and the field keeps the focus (it always shows the
// working value).  Fault mended: the refusal was silent, and a user could
// not tell a refused value from a taken one.  Only a non-zero end copies the
// working values into valores.  One such dialog runs at a time; its module
// state lives for the run only.  Preconditions are assertions with source
// "dlgedt (DIALOGOS)".
#pragma once

#include "dialogos.h"

// fichMMN (may be NULL) makes item idBitmap an image button showing image
// nImagen, framed when conMarco.  The dialog's end result.
int16_t edt_EditaValores(const char *fichRes, int16_t idDlog, int16_t idPrimero, int16_t numCampos, double valores[],
                         const double minimos[], const double maximos[], const int16_t decimales[],
                         const char *fichMMN, int16_t idBitmap, int16_t nImagen, int16_t conMarco);
