// opmodarm.h - the frame editor's modify-bar option (option 3): the record,
// its receiver, the capture of a bar's field, and the edits of the captured
// bar: the count of equal bars, the diameter, the spacing of clips, a
// segment length, the axis dimension and the stretch of an end.
//
// Record: opmoda_datos_t, made by opmoda_Crear (tagged "struct
// opmoda_datos_t *") and freed by the receiver's free callback.  It owns
// nothing: the elevation, the reinforcement object, the schedule and the bar
// captured are the dialog's.
//
// Lengths typed by the user are whole centimetres.  A refusal is a
// one-button box and leaves the frame as it was; an edit that changes
// nothing (the present value, a cancel) keeps the bar captured; a change
// lays the schedule and the reinforcement object out again, redraws and
// marks the frame for saving and recalculation, then drops the capture.
//
// Departures, each for a fault:
// - the count was range-checked up to the largest double and then read as
//   an unsigned 16-bit number, so 70000 became 4464 bars: the range ends at
//   9999;
// - the frame was marked for saving and recalculation also when the count
//   did not change: it is marked only on a change;
// - the segment range assumed the bar no longer than the largest bar
//   length, which the options can lower after detailing, so such a bar had
//   an empty or negative range: the largest value is max(s, M - L + s), the
//   growth room max(0, M - L), and a minimum above the present value is
//   capped at it, so the bar can still be shortened;
// - the axis dimension's range let 0 pass outside the range: 0 is accepted
//   only when inside it;
// - a broken rule after which the edit went on (a move taking the bar's end
//   out of the frame, a range whose minimum passes its maximum) changed the
//   bar anyway: the edit returns first, the bar as it was, the capture
//   dropped or the range closed at the present value.
//
// The receiver follows the cursor down three levels (the reinforcement
// object, a schedule, a bar) and then the field of the bar under it: its
// count, diameter, length or spacing text, its first or last segment
// dimension, its axis dimension, or a grip at an end of its long segment.
// A click edits the field in place (an edit box at the field, a pop-up of
// diameters) or grabs the grip; a second click ends the stretch with the
// length typed beside the rubber band.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct dib_portico_t;
struct armado_portico_t;
struct despiece_t;
struct barra_dib_t;
struct dlg_portico_t;
struct opciones;
struct Plg2D_t;

#define TIPO_OPMODA "struct opmoda_datos_t *"
#define OPMODA_MAX_BARRAS 9999   // the largest count a bar group takes

enum {
    opmoda_NINGUNO = 0, opmoda_NUM_BARRAS = 1, opmoda_DIAMETRO = 2, opmoda_LONGITUD = 3, opmoda_SEPARACION = 4,
    opmoda_COTA = 5, opmoda_COTA_BARRA = 6, opmoda_ESTIRAR_ORG = 7, opmoda_ESTIRAR_EXT = 8
};

typedef struct opmoda_datos_t {
    struct dib_portico_t *portico;
    struct armado_portico_t *armado;
    struct despiece_t *despiece;
    struct barra_dib_t *barra;
    BOOL estirar_pata, pata_superior;
    double long_min_pata, long_max_pata;
    double xmin, xmax, xorg, yorg, xcur, ycur;
    int32_t campo;
    int32_t ind_cota;   // -1 none
    qdlog dialogo;
    struct dlg_portico_t *dlgp;   // the dialog's record (from dialogo, or given)
    struct Plg2D_t *plg_estirar;     // owned: the grip square, moved onto a bar end
    const struct Plg2D_t *plg_campo; // the captured field's polygon
    struct armado_portico_t *armado_fijo;   // the reinforcement object when no elevation gives one
} opmoda_datos_t;

// The range of a typed whole number (cm).
typedef struct rango_valido {
    int16_t reservado;      // always 0
    int16_t permite_cero;   // a typed 0 is accepted without the range check
    double val_min, val_max;
} rango_valido;

// The option's line receiver.
struct rcpOpc *opmoda_Crear(int16_t identificador, qdlog dialogo);

// A typed whole number within the range (the range message shown when not).
BOOL opmoda_ValidaRango(const char *texto, const rango_valido *rango);
// A typed count within minimo..OPMODA_MAX_BARRAS, even when par (text 128).
BOOL opmoda_ValidaNumBarras(const char *texto, double minimo, BOOL par);

// The edits of the captured bar.  CIERTO when the frame changed.
BOOL opmoda_ModificaNumBarras(opmoda_datos_t *o, const char *texto);
BOOL opmoda_ModificaDiametro(opmoda_datos_t *o, uint16_t ind_diam);
BOOL opmoda_ModificaSeparacion(opmoda_datos_t *o, int32_t sep_cm);
// The diameter of a bar object to index ind, a larger one growing the
// hooks shorter than its anchorage minimum to it; refused with text 126
// (FALSO, nothing changed) when the bar would pass the largest bar length.
// With recolocar, redrawn on salida only while *recolocar is FALSO, which
// becomes CIERTO when the schedule must be laid out again.
BOOL opmoda_CambiaDiametroBarra(struct barra_dib_t *ba, uint16_t ind, const struct opciones *oc, BOOL cim,
                                vplan_salida_t *salida, BOOL *recolocar);

/* --- capture --- */
// The field of bar ba under (x, y) (opmoda_NINGUNO for none), its polygon
// and the index of its dimension (-1 none).
int32_t opmoda_CampoBarra(opmoda_datos_t *o, struct barra_dib_t *ba, double x, double y, const struct Plg2D_t **plg,
                          int32_t *ind_cota);
// Whether a level would be dropped / added at (x, y); with aplicar it is.
BOOL opmoda_Deselecciona(opmoda_datos_t *o, double x, double y, BOOL aplicar);
BOOL opmoda_Selecciona(opmoda_datos_t *o, double x, double y, BOOL aplicar);
// The capture at (x, y): the levels dropped and added, and the point the
// cursor snaps to (the middle of a field as it is captured).
void opmoda_CapturaPunto(opmoda_datos_t *o, double x, double y, double *rx, double *ry);
// The captured field's outline (nothing captured: the cross cursor).
void opmoda_DibujaCaptura(opmoda_datos_t *o, vplan_salida_t *salida);

/* --- the edits in place --- */
// The edit of the captured field (count, diameter, spacing, a segment
// length, the axis dimension): CIERTO when the frame changed.
BOOL opmoda_EditaCampo(opmoda_datos_t *o);
BOOL opmoda_ModificaLongitud(opmoda_datos_t *o);
BOOL opmoda_ModificaCotaBarra(opmoda_datos_t *o);

/* --- stretching --- */
// Grabs the captured grip: the end's limits and whether a hook may be drawn.
BOOL opmoda_IniciaEstirar(opmoda_datos_t *o);
BOOL opmoda_EsModoPata(double xorg, double x, double yorg, double y, BOOL estirar_pata, BOOL pata_superior);
// The cursor coordinate clamped (x for a straight end, y for a hook) and
// the cursor kind: 21 clamped, 20 straight, 19 hook.
double opmoda_AjustaCoordenada(const opmoda_datos_t *o, double x, double y, BOOL pata, int16_t *cursor);
// The rubber band from the grabbed grip to the cursor.
void opmoda_DibujaEstirar(opmoda_datos_t *o, vplan_salida_t *salida, double x, double y);
// The second click: the length typed beside the band; CIERTO when changed.
BOOL opmoda_Estirar(opmoda_datos_t *o);

// The range of a segment length edit: present segment s, bar length L and
// largest bar length M (cm); the minimum is long_min for the long segment and
// ancl_min for another; the long segment's largest is capped at s plus the
// two growth limits.
void opmoda_RangoLongitud(int32_t s, int32_t L, int32_t M, BOOL larga, BOOL grampo, int32_t crec_izq,
                          int32_t crec_der, int32_t ancl_min, int32_t long_min, rango_valido *rango);
// Growth room of a bar of length L under the largest length M (cm).
int32_t opmoda_CrecimientoDisponible(int32_t L, int32_t M);
// The range of the axis dimension: present value v, largest moves left i and
// right r (cm); en_primero when the bar's end is the dimension's first point.
void opmoda_RangoCotaBarra(double v, double i, double r, BOOL en_primero, rango_valido *rango);
