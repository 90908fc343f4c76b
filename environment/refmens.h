// refmens.h - reference messages: a framed box of text lines beside a point
// of the model, with a pointed corner at the point.
//
// Commands label the element they are about to act on (which end of a beam
// is meant).  The screen under a box is saved when it is drawn, so taking
// it away needs no redraw.  The box goes to the quadrant away from a second
// point; near the edges of the drawing zone the quadrants are tried in the
// order D, D + 1, D + 3, D + 2 and the first whose far corner lies strictly
// inside the zone is used.
//
// Table: RF_MENS, MAX_MENS entries; every new message is stored in entry 0,
// so the table holds the latest message only.  An entry keeps the model
// point (as floats), on which side the other point lay (0 smaller, 1 equal,
// 2 greater, in x and in y), the message (an array of lines ending in NULL,
// owned by the caller and known by its address) and the handle of the saved
// screen under its box (0 when the box is not on screen).  While the first
// pointer button is pressed the boxes are taken away for that pass of the
// main loop and come back on the next (rf_evento).
//
// Callers remove a message (rf_borra_todos) before they show another or end.
#pragma once

#include <cstdint>

#include "punto.h"

#define MAX_MENS 10
#define RF_COLOR_DEFECTO 14   // background of the boxes

// Shows the message beside model point p, away from model point q; 1 when drawn.
int16_t rf_muestra_mensaje(const char **mensaje, const punto_t *p, const punto_t *q);
// At the middle of p-q, or else at a quarter, or else at three quarters.
int16_t rf_mensaje_en_segmento(const char **mensaje, const punto_t *p, const punto_t *q);
void rf_borra_todos(void);
void rf_evento(char tecla);           // once per pass of the main loop
void rf_pon_color(int16_t color);     // the boxes' background colour

// --- for tests ---
int16_t rf_num_mensajes(void);
BOOL rf_ocultos(void);
int16_t rf_cuadrante(void);           // quadrant of the last box drawn, -1 none
