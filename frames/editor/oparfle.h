// oparfle.h - the frame editor's information options of a span: its needed
// and real reinforcement areas (option 20, the information dialog 290) and
// its deflection length and deflections with their span ratios (option 21,
// an information box).  Neither changes the frame; both first bring the
// span's areas and deflections up to date with the detailing options.
//
// Record: oparfle_datos_t, the span selection's record (opselmac.h) with its
// receiver (tagged as that record).
//
// Departure, for a fault: the areas were read with the span asserted
// calculated, and a span that could not be brought up to date (no
// deflection data for it) fired the assertion and showed stale areas: such
// a span shows text OPARFLE_TXT_SIN_RESULTADOS in a one-button box instead.
#pragma once

#include <cstdint>

#include "opselmac.h"
#include "plat_base.h"

struct rcpOpc;
struct opciones;
struct dlg_portico_t;

#define OPARFLE_TXT_PROMPT 56
#define OPARFLE_TXT_FLECHA_TOTAL 61
#define OPARFLE_TXT_FLECHA_ACTIVA 62
#define OPARFLE_TXT_LUZ 63
#define OPARFLE_TXT_SIN_RESULTADOS 288   // no results for this span

typedef opselm_datos_t oparfle_datos_t;

// The receiver of option 20 or 21.
struct rcpOpc *oparfle_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

// The nine deflection values of the detailing options, from index 1.
void oparfle_OpcionesFlecha(const struct opciones *opc, BOOL cimentacion, double *valores);
// The deflection box's text: code 5 three labelled values, another two.
void oparfle_TextoFlecha(int32_t norma, double luz, double f1, double r1, double f2, double r2, char *texto,
                         size_t tam);
// A click of option identificador on the selected span.
void oparfle_Seleccionar(int16_t identificador, oparfle_datos_t *datos);
