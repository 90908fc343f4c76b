// linmens.h - the message line along the bottom of the main window.
//
// The line is the strip of the bottom d_FONTY rows under the drawing zone,
// d_PANTXSIZE pixels wide.  The module keeps the last text (at most
// LIN_TAM_BUFFER - 1 characters; a longer formatted text is cut) with its
// ink and background, paints it, paints it again for a new window size, and
// can show two texts on one line with the second pushed to the right end.
// The buffer lives from the first message until lm_Libera.  The line is
// written through d_TextoFormato in pieces that fit its buffer, so a wide
// window never needs a longer formatted text.
// Every precondition is an assertion with source "linmens (DIALOGOS)".
#pragma once

#include "plat_base.h"

#define LIN_TAM_BUFFER 161

void lm_Mensaje(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void lm_MensajeColor(const char *texto, int16_t tinta, int16_t fondo);
void lm_ColorTexto(int16_t color);
void lm_ColorFondo(int16_t color);
void lm_Mensaje2(const char *men1, const char *men2, BOOL alinear);
// A new copy of the kept text (the caller frees it with cad_libera) and its
// colours; before the first message, the empty text.
void lm_GetMensaje(char **msj, int16_t *fcol, int16_t *bcol);
void lm_Redibuja(void);
int16_t lm_Ancho(void);
void lm_Dibuja(int16_t tinta, int16_t fondo, const char *texto);
int16_t lm_Inicializa(void);
void lm_Libera(void);
BOOL lm_HayMensaje(void);            // a message was written since the flag was cleared
void lm_LimpiaMensaje(void);
