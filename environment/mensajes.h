// mensajes.h - the prompt line and the short messages on the message line.
//
// The bottom row of the main window is the display layer's message line
// (linmens.h).  The prompt shows what the running command expects, one or
// two texts in the command's colours, and comes back whenever no message is
// shown; messages (information, plain, warnings) stay until the program
// ends them with met_fin_mensaje.  Every text goes out as data, never as a
// format: a "%" in a file name or a job title is shown as it is.  A "#n#"
// token in a text is replaced by text n of the current catalog, as in the
// boxes (a number the catalog lacks is reported, naming it).
//
// The prompt's texts are copies owned here (mens_pon_textos replaces them).
// Colours: 11 background of information, 15 background of plain messages
// and ink of warnings, 12 background of warnings.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct mens_registro_t {
    const char *base;
    const char *operacion;
    const char *valor;
} mens_registro_t;

void mens_inicializa(void);            // the line can be drawn from now on
void mens_pon_textos(const char *texto1, const char *texto2, int16_t tinta, int16_t fondo);
void mens_dibuja_linea(void);
int met_fin_mensaje(void);
void met_info2(const char *texto, const char *valor);
void mens_escribe_info(const mens_registro_t *t);
void mens_escribe_texto(const char *texto);
void mens_escribe_mensaje(const mens_registro_t *t);
void mens_escribe_aviso(const char *texto);
void mens_reinicia(void);              // texts freed, line not started (also at exit)
