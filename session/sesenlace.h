// sesenlace.h - connecting the session recorder to the dialog engine.
//
// The dialog engine reaches the recorder through the hooks it offers: the
// session hooks of its modal loops (ses_ganchos_t), those of its cursor
// and key readers (cur_sesion_t) and the scale-change report (the screen
// window recorded at every change).  ses_ConectaDialogos fills them all;
// the screen-window callbacks given are those the recorder hands to its
// scale exports (NULL: the dialog engine's own screen scale).
#pragma once

struct punto_t;

typedef void (*ses_datos_t)(struct punto_t *origen, double *ancho, double *alto, double *escala);
typedef void (*ses_cambia_t)(const struct punto_t *p1, const struct punto_t *p2);

void ses_ConectaDialogos(ses_datos_t datos, ses_cambia_t cambia);
void ses_DesconectaDialogos(void);   // the engine back to "no session"
