// barraest.h - the stirrup bar object of a frame elevation: the drawing of
// one stirrup set of the frame (equal stirrups at one spacing over a zone
// of a span).  It draws the set's stirrup shapes repeated at the spacing
// across the zone, and a block of text lines centred over the zone: the
// count, the hoops and legs with their diameters, the spacing.
//
// Units: drawing units (metres / div_escala, d below).  x0 is the drawing
// abscissa of the span's origin point, y0 its height; a point of a shape is
// (x0 + dl / d, y0 + dz / d).
//
// Records: barraest_t, made by be_Crear for the stirrup band that owns it
// (p_estrib.h) and freed by be_Destruir.  It owns its shapes (polylines,
// elem_PUNTO2D each), its text lines (palabra_t) and two limits; the
// rectangles of its text lines live in the band's zone.  The stirrup set is
// the frame's.  Identifiers come from one counter of the module and are
// never reused.
//
// Texts: "%dx" of the count; one word a group of equal hoops ("e") or legs
// ("r") with its diameter, each but the last followed by "+"; the spacing
// when there are two stirrups or more.  Words are joined into lines while
// two fit in the zone's width; the last line stands on the band's height
// and the earlier ones each one text height above the next.
//
// Departures:
//   - a changed spacing or a moved end counted ceil(width / spacing)
//     stirrups, while the sections and schedules count the set by the frame's
//     rule (a started spacing counts, whole centimetres), so a zone was
//     stored with one count and listed with another; here every count made
//     from a zone is the frame's (vig_num_estribos_intervalo).
//   - the abscissa of the first and last stirrups averaged the points of the
//     shapes, and a set has none after an edit; here such a set answers its
//     zone ends.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_comun.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"

struct estribo;
struct estribos_t;

typedef struct barraest_t {
    uint32_t id;
    struct estribos_t *estport;     // the band that owns it (not owned)
    struct estribo *port_estribo;   // the set shown (the frame's)
    array_t *barras;                // elem_PUNTERO: array_t * of elem_PUNTO2D, owned
    double desp_estribos;           // spacing, drawing units
    double x0, y0;                  // the span's origin point
    array_t *textos;                // elem_PUNTERO: palabra_t *, owned
    struct limites_t *lim_textos, *lim_estribos;
    int32_t marca;                  // kept for the owner, -1 at creation
} barraest_t;

#define BE_LIMITES_TEXTOS 0
#define BE_LIMITES_ESTRIBOS 1
#define BE_X_INICIO 0
#define BE_X_CENTRO 1
#define BE_X_FIN 2

/* --- life cycle --- */
// The object of stirrup set ind of the frame (its index in the frame's list).
barraest_t *be_Crear(struct estribos_t *estport, uint32_t ind);
void be_Destruir(barraest_t *be);
void be_VaciaPoligonales(barraest_t *be);
void be_VaciaTextos(barraest_t *be);
// Frees the shapes and marks the set as having no solution.
void be_MarcaModificado(barraest_t *be);

/* --- access --- */
struct estribo *be_GetEstribo(const barraest_t *be);
uint32_t be_GetId(const barraest_t *be);
double be_GetSeparacion(const barraest_t *be);
uint16_t be_GetNumEstribos(const barraest_t *be);
uint16_t be_GetViga(const barraest_t *be);
void be_GetCercosRamas(const barraest_t *be, uint16_t *num_cercos, uint16_t *cant_cercos, uint16_t *num_ramas,
                       uint16_t *cant_ramas, uint16_t *ind_diam);
int32_t be_GetMarca(const barraest_t *be);
void be_SetMarca(barraest_t *be, int32_t marca);
uint32_t be_GetNumTextos(const barraest_t *be);
const palabra_t *be_GetTexto(const barraest_t *be, uint32_t i);
// Kind BE_LIMITES_*; another kind is an internal error (NULL).
const struct limites_t *be_GetLimites(const barraest_t *be, int16_t tipo);
// Kind BE_X_*: the zone's start, middle or end; another kind is an internal error (0).
double be_GetXZona(const barraest_t *be, int16_t tipo);
// The first stirrup, the middle of the set, the last stirrup (BE_X_*).
double be_GetXEstribo(const barraest_t *be, int16_t tipo);
BOOL be_ContieneX(const barraest_t *be, double x);
BOOL be_TieneFormas(const barraest_t *be);   // the set has drawn shapes

/* --- moves and drawing --- */
void be_DesplazaTextos(barraest_t *be, double dy);
void be_Dibujar(barraest_t *be, const struct limites_t *clip, vplan_salida_t *salida);

/* --- order and overlaps --- */
int be_Compara(const barraest_t *a, const barraest_t *b);
BOOL be_SolapaPoligono(const barraest_t *be, Plg2D *plg);
BOOL be_SeSolapan(const barraest_t *a, const barraest_t *b);

/* --- changes --- */
// New spacing (metres) and layout; FALSO when all equal the present ones.
BOOL be_CambiaSeparacion(barraest_t *be, double separacion, uint16_t num_cercos, uint16_t cant_cercos,
                         uint16_t num_ramas, uint16_t cant_ramas, uint16_t ind_diam);
// Moves the left (izquierdo) or right end of the zone by desp (drawing units),
// keeping the spacing.
void be_CambiaExtremo(barraest_t *be, double desp, BOOL izquierdo);
