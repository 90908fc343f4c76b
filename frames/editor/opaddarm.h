// opaddarm.h - the frame editor's add-bars option (option 0): two clicks
// along the frame add a group of equal bars whose count, diameter and hooks
// come from the default reinforcement table (dgarmdef.h).  The first click
// chooses the kind by its height against the beam (above, within, below)
// and the start; the second the other end.
//
// Record: opadda_datos_t, made by opadda_Crear (tagged "struct
// opadda_datos_t *"), freed with its receiver; it owns the default table.
// Abscissas are metres along the frame; lengths typed or stored as defaults
// are whole centimetres.  Every refusal is one box and adds nothing.
//
// Departures, each for a fault:
// - the defaults and the steel were those of beam series 0 of an ordinary
//   frame, so a bar added to a frame of another series took series 0's
//   steel and diameters: they are those of the holding span's series and
//   the frame's foundation flag, brought in line at every bar;
// - a first point within 0.1 of both level-change limits (limits less than
//   0.2 m apart) was an assertion: it snaps to the nearer, to the left one
//   on a tie.
//
// A web bar from an axis to the middle of a span is a clip hanging from the
// end that snapped onto its level-change limit; one from axis to axis a
// normal skin bar.  The new bar gets its object in the schedule of its
// position when the elevation is there.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct portico;
struct dlg_portico_t;
struct obra_t;
struct barra;
struct punto;
struct armado_portico_t;

#define TIPO_OPADDA "struct opadda_datos_t *"

typedef struct opadda_datos_t {
    array_t *armados_defecto;   // owned (armdef_crea)
    int32_t tipo, tipo_extendido;
    double y, xorg, xext, xmin, xmax;
    double xDesnivelIzq, xDesnivelDer;
    double xorg_portico, xext_portico;
    BOOL en_limite_org, en_limite_ext;   // the first point snapped onto that limit
    qdlog dialogo;
    struct dlg_portico_t *dlgp;
    struct armado_portico_t *armado_fijo;   // the reinforcement object when no elevation gives one
} opadda_datos_t;

// The extent of a bar being added (opadda_ExtremosBarra).
typedef struct opadda_extremos_t {
    double org, ext;             // abscissas, in increasing order
    double pata_org, pata_ext;   // hook lengths (m), 0 none
    BOOL org_en_limite, ext_en_limite;
} opadda_extremos_t;

struct rcpOpc *opadda_Crear(int16_t identificador, qdlog dialogo);

// The kind of bar for a click at height y against the beam's levels ymin..ymax.
void opadda_TipoBarra(double y, double ymin, double ymax, BOOL cimentacion, BOOL negativos_por_defecto,
                      int32_t *tipo, int32_t *tipo_extendido);
// The snapped first point and the range of the bar's ends (o->xDesnivel*,
// o->x*_portico set); FALSO, with the warnings 132/149 shown, when refused.
// pata_org/pata_ext and the hook lengths are the default's; d_max the
// largest bar length (m).
BOOL opadda_LimitesPrimerPunto(opadda_datos_t *o, double x, BOOL pata_org, BOOL pata_ext, double long_pata_org,
                               double long_pata_ext, double d_max);
// The extent from o->xorg and o->xext; FALSO when an end was clamped.
BOOL opadda_ExtremosBarra(const opadda_datos_t *o, BOOL pata_org, BOOL pata_ext, double long_pata_org,
                          double long_pata_ext, double d_max, opadda_extremos_t *e);
// The new frame bar of an ordinary kind over the extent, in the span viga
// whose origin is at x0; NULL when it cannot be made.
struct barra *opadda_BarraOrdinaria(const opadda_extremos_t *e, int32_t tipo, int32_t tipo_extendido,
                                    uint16_t numero, uint16_t ind_diam, uint16_t ind_acero, uint16_t serie,
                                    uint16_t viga, double x0, BOOL cimentacion);
// The four points of a clip in span viga hanging from its origin (desde_org)
// or its end, width w across the web, legs from org to ext.
BOOL opadda_PuntosGrampo(const struct portico *p, uint16_t viga, double org, double ext, double w, double diam,
                         BOOL desde_org, uint16_t separacion_inf_cm, struct punto puntos[4]);
// The second click: the bar enters the frame; CIERTO when added.
BOOL opadda_CreaBarra(opadda_datos_t *o);
// The rubber band to abscissa x with its hooks; the cursor 20 inside the
// limits, 21 when clamped.
void opadda_DibujaBarra(opadda_datos_t *o, vplan_salida_t *salida, double x);
