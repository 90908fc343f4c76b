// lbmalla.h - the bar layout of a slab mesh: the walk over the queued
// alignments, direction H then V, each bottom face then top face, stretch
// by stretch, writing every bar into the mesh's reinforcement file
// MA<nnn>.ALO (fal.h, open while the walk runs).
//
// The stretch layout is lbtramo's lb_arma_trozo; a test may set another
// in its place (lb_pon_arma_trozo).  Each alignment's old bars are emptied
// first, so that a new layout always replaces the old one.  The top bars
// of a solid mesh get their constructive hooks as they are written.
//
// A bar line carries the slabs at the bar's ends in its two aux fields
// (losaOrg, losaExt; -1 none) and the constructive-hook flags in its two
// level-change marks.  The bar's plan ends are its abscissae along the
// direction (c, s) at the stretch's transverse coordinate w = c y0 - s x0:
// (c x - s w, s x + c w).
//
// The listing (INFOARM set) is written to INFOARM.LST in the folder the
// caller gives (the job's debug folder), created anew for each mesh.
//
// Departures:
//   - the length checks (a bar longer than the longest bar + 0.01 m, or
//     one whose end is not after its origin) and the package checks were
//     assertions; they hold in the release build: such a bar is never
//     written, and the walk stops with code 4 naming the mesh, the
//     alignment, the face, the stretch and the bar;
//   - INFOARM.LST went to the working folder; it goes to the job's debug
//     folder;
//   - a cancel stops the walk with code 4; the run's output set leaves
//     every file of the job as it was.
//
// Each direction, once laid, goes to the unification of neighbouring
// alignments (unifica.h).
#pragma once

#include <cstdio>
#include <vector>

#include "lbarras.h"
#include "lbelige.h"
#include "linflex.h"
#include "losaley.h"
#include "mallarm.h"

// The stretch layout: the bars of face IoS of stretch t of the law of
// alignment alin (the law and its maxima as the walk read them).  Code of
// armrech.h.
typedef int (*lb_arma_trozo_f)(void *datos, char HoV, char IoS, uint16_t alin, int t, lc_trozo_t *Ley,
                               const lc_maximos_trozo_t *Maximos, const lb_malla_t *m,
                               std::vector<barra_losa_t> *Barras);
// Sets a test's stretch layout in place of lb_arma_trozo (NULL: lb_arma_trozo).
void lb_pon_arma_trozo(lb_arma_trozo_f arma, void *datos);

typedef struct lb_arma_t {
    const lb_malla_t *malla;
    double cos_alfa, sen_alfa, cos_beta, sen_beta;   // directions H and V
    uint16_t numAlinsHorz, numAlinsVert;
    const lc_fichero_ls_t *ley;                       // LS.ley
    const uint32_t *posLeyes;                         // H then V; LC_SIN_POSICION no law
    const lc_lineas_flexion_t *lineasFlexion;         // NULL none
    const lc_datos_malla_t *datos_malla;              // for the flexure lines
    FILE *ag;                                         // MA<nnn>.AG, open "r+b"
    const char *nombreAg;                             // its name in reports
    const char *carpetaListado;                       // where INFOARM.LST goes; NULL none
    void *datos;
    void (*mensaje)(void *datos, BOOL temporal, const char *texto);
    BOOL (*cancelado)(void *datos);
    const lc_geometria_t *geometria;                  // the mesh's grid, where changed groups queue
} lb_arma_t;

// Lays the mesh's bars from the queued lists, which end empty; the group
// block of MA<nnn>.AG is read first and written back last.  Code of
// armrech.h.
int lb_arma_malla(const lb_arma_t *a, alins_a_armar_t *listas);
// One direction; its list ends empty.
int lb_arma_direccion(const lb_arma_t *a, char HoV, lista_alins_t *lista, vs_agrupaciones_t grupos[4]);
// One face of one alignment of the law.
int lb_arma_alineacion(const lb_arma_t *a, char HoV, char IoS, uint16_t alin, lc_ley_t *Ley,
                       const lc_maximos_t *Maximos, vs_agrupaciones_t *grupos = nullptr,
                       lista_alins_t *lista = nullptr);

// The slabs at a bar's ends (top face) or the slab holding most of it
// (bottom face, losaExt -1); -1 for a point that is no calculated slab's.
void lb_losas_de_barra(char IoS, double abscorg, double abscext, const lc_trozo_t *Ley, const lb_malla_t *m,
                       int *losaOrg, int *losaExt);
// A point of a calculated slab: not in a gap, not outside the slabs ('L').
BOOL lb_punto_en_losa_calculada(const lc_punto_ley_t *p, const lb_malla_t *m);
