// p_viga.h - the span drawing object of a frame elevation: one span's
// outline, the band between its solid ends, the dimensions of the solid-end
// lengths and the precast heel of a prestressed beam, and the editor's
// questions about the span (its ends, solid ends, areas and deflections).
//
// Units: drawing units (metres / div_escala).  The top face runs from the
// origin point (node point i plus the span's origin offset dl, dz) to the
// end point (node point i + 1 plus its end offset), as in the per-span
// table of the reinforcement object.
//
// Records: tramo_dib_t, made by trn_Crear for the set of frame objects that
// owns it and freed by trn_Destruir.  Its outline polygon lives in the
// objects' zone (slot ind_poligono) and the text polygons of its solid-end
// dimensions in the objects' dimension zone; it owns its band and heel
// polygons, its dimension objects and its limits.  The frame record is the
// elevation's; the span is read through vig_tramo_portico.
//
// Solid-end dimensions: each end that is solid keeps the segment it
// measures (trn_cota_t) and its dimension object (cotaport.h) in the
// options' first dimension format (p_lincota.h).
//
// Departures:
//   - the outline asserted a width and a depth above 0 while the frame
//     record stores 0 as well; here a span of zero depth is its top-face
//     line, with no band and no heel, and the width plays no part; that
//     line takes no room, so it is kept out of the objects' zone (a polygon
//     of two points there would break every test against the zone).
//   - the heel type was checked as at most the family's number of types; the
//     job numbers the types from 1, so that bound is the right one, and a
//     type 0 is refused as well (the family table is never read for it).
//
// The set of frame objects (p_objeto) makes one of these a span once the
// elevation (dibport) has filled its bands record.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_bandas.h"
#include "p_lincota.h"
#include "p_objeto.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vigtramo.h"
#include "vplan.h"
#include "zona2d.h"

struct tramo;
struct area;

// The dimension of one solid end: the segment at height y from x1 to x2.
typedef struct trn_cota_t {
    BOOL existe;
    double x1, x2, y;
    struct cota_portico_t *cota;   // NULL until the end is first dimensioned
} trn_cota_t;

typedef struct tramo_dib_t {
    objetos_portico_t *objetos;     // the owner
    const dib_bandas_t *bandas;     // the elevation (not owned)
    uint16_t ind_port;              // span index in the frame
    uint32_t ind_poligono;          // outline slot in objetos->zona, UINT32_MAX for none
    Plg2D *cara;                    // a span of no depth: its top face (owned, in no zone)
    Plg2D *macizado;                // band, or NULL
    Plg2D *tacon;                   // heel, or NULL
    trn_cota_t cota_maciz_org, cota_maciz_ext;
    struct limites_t *limites;
    double x0, y0, x1, y1;          // top face at origin and end
} tramo_dib_t;

/* --- polygons (new, the caller's; NULL for none) --- */
Plg2D *trn_PoligonoTramo(const struct tramo *tramo, double x0, double y0, double x1, double y1, int32_t div_escala);
// f, g: the solid lengths at origin and end, drawing units.
Plg2D *trn_PoligonoMacizado(const struct tramo *tramo, double x0, double y0, double x1, double y1,
                            int32_t div_escala, double f, double g);
Plg2D *trn_PoligonoTacon(const struct tramo *tramo, double x0, double y0, double x1, double y1, int32_t div_escala,
                         const struct obra_t *obra);
// The solid-end dimensions under an outline from xizq to xder with its
// bottom at yinf; an end that is not solid is left unset.
void trn_CotasMacizado(Zona2D *zona_cotas, double xizq, double xder, double yinf, trn_cota_t *cota_org,
                       trn_cota_t *cota_ext, double f, double g, const opc_portico_t *opc);

/* --- life cycle --- */
// The object of span ind; NULL when the frame has no such span.
tramo_dib_t *trn_Crear(objetos_portico_t *objetos, const dib_bandas_t *bandas, uint16_t ind);
void trn_Destruir(tramo_dib_t *tramo);

/* --- queries --- */
uint16_t trn_GetIndPort(const tramo_dib_t *tramo);
void trn_GetXTramo(const tramo_dib_t *tramo, double *x_org, double *x_ext);
BOOL trn_ContieneX(const tramo_dib_t *tramo, double x);
BOOL trn_SePuedeMacizar(const tramo_dib_t *tramo);
// The solid-end lengths, drawing units (each optional).
void trn_GetMacizado(const tramo_dib_t *tramo, double *f, double *g);
double trn_GetLuz(const tramo_dib_t *tramo);
// Areas at the three check sections, top and bottom (every array of three
// given); answers the span's list of further areas.
array_t *trn_GetAreas(const tramo_dib_t *tramo, double *areaNecS, double *areaRealS, double *xS, double *areaNecI,
                      double *areaRealI, double *xI);
// The two deflections in cm to 0.001, and span / deflection bounded to
// 999999 (999999 for a deflection of 0); each optional.
void trn_GetFlechas(const tramo_dib_t *tramo, double *flecha1, double *flecha2, double *relacion1,
                    double *relacion2);
const struct limites_t *trn_GetLimites(const tramo_dib_t *tramo);
const struct limites_t *trn_GetLimitesCotaMacizado(const tramo_dib_t *tramo, BOOL en_origen);
const trn_cota_t *trn_GetCotaMacizado(const tramo_dib_t *tramo, BOOL en_origen);

/* --- changes --- */
// Stores the solid lengths (drawing units) and rebuilds band, dimensions
// and limits.
void trn_CambiaMacizado(tramo_dib_t *tramo, double f, double g);
// Recalculates the span with the deflection values (VIG_NUM_OPCIONES_FLECHA,
// used from 1) and the two flags of the span calculation.
void trn_CalculaFlecha(tramo_dib_t *tramo, const double *opciones_flecha, BOOL calcular_flechas,
                       BOOL comparar_flechas);
void trn_CalculaLimites(tramo_dib_t *tramo);

/* --- drawing --- */
void trn_Dibujar(tramo_dib_t *tramo, const struct limites_t *clip, vplan_salida_t *salida);
void trn_DibujarMacizado(tramo_dib_t *tramo, const struct limites_t *clip, vplan_salida_t *salida);
