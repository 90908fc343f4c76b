// editvent.h - edit in place: a one-field box beside a point of a drawing.
//
// The box is a tiny modal dialog without title bar holding one edit field
// (item 0).  It is placed beside a point given in world coordinates of the
// current output, on the side the placement mode says, kept inside the
// drawing area, and ends with the select button or Enter only when the
// caller's validation accepts the text (the close check edv_ValidaFin).
//
// Placement modes (tipo): where the box of w x h pixels lies from the
// anchor P, rows growing downward; halves truncate toward zero.
//
//     0 centred   1 above right   2 above left   3 below right   4 below left
//     5 above centred   6 left centred   7 below centred   8 right centred
//
// The edit-event record (editEvent_t) belongs to the caller of the core; it
// carries exactly one validation: funcion_validar_con_estructura with a
// non-NULL estructura, or funcion_validar_sin_estructura with estructura
// NULL.  The accepted text lives in one module buffer of EDV_TAM_BUFFER
// characters, valid until the next edit; the field holds at most
// EDV_TAM_BUFFER - 1 characters.
//
// Numbers are written and read back with the decimal separator of the
// international settings; a text that is not a whole number (blanks aside)
// is refused by the numeric validation and the box stays open.
//
// Preconditions are assertions with source "editvent (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "vplan.h"

#define EDV_TAM_BUFFER 80

typedef int16_t (*edv_valida_con_t)(const char *texto, void *estructura);
typedef int16_t (*edv_valida_sin_t)(const char *texto);

typedef struct editEvent_t {
    edv_valida_con_t funcion_validar_con_estructura;
    edv_valida_sin_t funcion_validar_sin_estructura;
    void *estructura;
} editEvent_t;

typedef struct {
    double limiteInferior, limiteSuperior;   // the hard range
    double valor_minimo, valor_maximo;       // the recommended range
} edv_limites_t;

// A dimension line and the text it carries (edv_EditaTextoCota).
typedef struct {
    double x1, y1, x2, y2;        // the dimension line, world coordinates
    double dist;                  // how far the line lies from the measured element
    int16_t lado;                 // non-zero above (horizontal) or right (vertical)
    vplan_salida_t *salida;       // the channel it is drawn on
    const char *valorInic;
    int16_t numchars;
    edv_valida_con_t funcion_validar_con_estructura;
    void *estructura;
    char **resultado;
} edv_cota_texto_t;

// A dimension line and its value (edv_EditaValorCota).
typedef struct {
    double x1, y1, x2, y2;
    double dist;
    int16_t lado;
    vplan_salida_t *salida;
    double valorInic;
    int16_t decimales;
    double limiteInferior, limiteSuperior, valor_minimo, valor_maximo;
    double *resultado;
} edv_cota_valor_t;

/* ---------------------------------------------------------------- the box */

int16_t edv_EditaEnPunto(double x, double y, int16_t dx, int16_t dy, int16_t tipo, const char *valorInic,
                         int16_t numchars, editEvent_t *editEvent, char **resultado);
int16_t edv_EditaTexto(double x, double y, const char *valorInic, int16_t numchars,
                       edv_valida_con_t funcion_validar_con_estructura, void *estructura, char **resultado);
int16_t edv_EditaTextoSinEstructura(double x, double y, const char *valorInic, int16_t numchars,
                                    edv_valida_sin_t funcion_validar_sin_estructura, char **resultado);
int16_t edv_EditaValor(double x, double y, double valorInic, int16_t decimales, double limiteInferior,
                       double limiteSuperior, double valor_minimo, double valor_maximo, double *resultado);
int16_t edv_EditaTextoCota(edv_cota_texto_t *cota);
int16_t edv_EditaValorCota(edv_cota_valor_t *cota);

/* ---------------------------------------------------------------- its parts */

// Anchor, mode and offsets beside a horizontal or vertical dimension line;
// moves the line's coordinates by dist on the side lado says.
void edv_PuntoCota(double *x1, double *y1, double *x2, double *y2, int16_t lado, double dist, double *x, double *y,
                   int16_t *tipo, int16_t *dx, int16_t *dy);
// Left and top of a w x h box for anchor (px, py) by mode, moved by the
// offsets and kept inside zona (the last two rules win for a box larger
// than the zone).
void edv_ColocaEnZona(int16_t tipo, int16_t px, int16_t py, int16_t w, int16_t h, int16_t dx, int16_t dy,
                      const rect16_t *zona, int16_t *left, int16_t *top);
int16_t edv_EventoDlog(qdlog qdlog, qevt qevt);
int16_t edv_ValidaFin(qdlog qdlog, int16_t resultado);
int16_t edv_ValidaValor(const char *texto, void *limites);
// The number of a text written with the decimal separator of the settings:
// FALSO when the text is not one number.
BOOL edv_LeeNumero(const char *texto, double *valor);
// Characters the numeric variant's field holds for that many decimals.
int16_t edv_AnchoCampoValor(int16_t decimales);
