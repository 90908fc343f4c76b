// lpcalc.h - the punching surfaces of one slab: the loop that builds them
// one after another round the supports, each checked and reinforced.
// A stage that meets a broken contour refuses the slab (LP_RECHAZADO).
//
// Surface i (from 0) lies at the band distance d_i from the supports: the
// caller sets d_0 in the set's canto and every further surface lies the
// caller's step beyond the previous one (distanciaSuperficies, from the
// effective depth; without it floor((h - 0.025) x paso x 100) / 100, paso
// the slab option "distance between consecutive surfaces").  For each
// surface:
//
//   limits  -> [filter, join holes, split necks]*  -> short hole runs
//   -> hole sides between support sides -> unwanted parts -> widening
//   -> cut with the others -> intersect with the others -> filter
//   -> clean-up -> (no contour left: end) -> perimeter copy opened into
//   its 'P' pieces, the holes' shadows taken off -> check and reinforcement -> (nothing written, i > 0:
//   end) -> next surface
//
// The stages come in a table (lp_etapas_t); a stage not in it (NULL) is
// skipped, never answered for.  lp_etapas holds the stages built: the
// point filter, the hole joins (to a support, facing, keyhole), the
// contours cut at their necks, the holes
// and supports clean-up, the hole sides taken into a support side's band
// or between support sides, the unwanted parts, the widening, and the cutting and merging of
// the widened contours that overlap.
//
// Drawings and listings: at output level >= 1 the slab's drawing
// LPUN<mesh x 100 + slab>.DXF is open for the whole slab and every
// perimeter copy is drawn into it; under DIVIDEPUNZ each stage's set is
// drawn into a file of its own, LPUN<n>.DXF with n = i + 300 (start),
// 600, 500, 800, 400 (the joins and splits), 4000, 4500, 700 (the
// clean-ups and the widening), the slab's drawing set aside meanwhile.  With
// the report open (INFOPUNZ), the set is listed after every stage that
// changed it.
//
// Departures, each a fault mended:
//   - the loop ended only when a later surface wrote nothing or every
//     contour vanished, so a slab whose shear never falls below its
//     resistance built surfaces until the contours left the slab: it also
//     stops when no support side is left inside the slab's box, and when
//     the surface's distance from the supports reaches half the shorter
//     side of that box, the stop said on the report (LP_TOPE);
//   - under ENPRUEBA the support check took the place of the stop test, so
//     a test run built other surfaces than a user's run: the check runs in
//     every mode, at every step the debug steps name, and the stop test
//     always applies;
//   - a surface with no support round it ended the program from inside the
//     check: it answers LP_SIN_APOYOS with the point, and the caller
//     refuses the slab;
//   - a hole side up to 2 d long between support sides, and the stretch of
//     perimeter that a hole near the support hides from it, counted as
//     perimeter (EHE-08 46.2 and ACI 318-19 22.6.4.3 take it as
//     ineffective): the perimeter copy loses every hole's shadow
//     (lpsombra) before it is checked;
//   - the slab's drawing and the stage drawings shared one open file (the
//     second open was an internal error): the stage drawings have files of
//     their own.
#pragma once

#include <cstdint>

#include "lpcont.h"

// The stages of a surface, in the pipeline's order, each on the working set;
// a result not 0 means it changed something.
typedef struct lp_etapas_t {
    short (*filtra_puntos)(lp_contornos_t *set);
    short (*une_huecos_con_perimetros)(lp_contornos_t *set);
    short (*une_huecos_enfrentados)(lp_contornos_t *set);
    short (*une_huecos)(lp_contornos_t *set);
    short (*divide_contornos)(const char *obra, lp_contornos_t *set, int superficie);
    short (*elimina_H_complejos_entre_P)(const char *obra, lp_contornos_t *set, int superficie);
    short (*elimina_lados_H_entre_P)(lp_contornos_t *set, double d);
    short (*elimina_indeseables)(const char *obra, lp_contornos_t *set, int superficie);
    short (*ensancha_contornos)(const char *obra, lp_contornos_t *set, int superficie);
    // Not 0 when the contour at the index must be looked at again.
    short (*recorta_con_otros)(int indice, lp_contornos_t *set);
    short (*intersecta_con_otros)(int indice, lp_contornos_t *set);
    short (*elimina_o_comprueba)(char modo, lp_contornos_t *set);
    // The check and the reinforcement of surface i on its perimeter copy
    // (open pieces of 'P' sides): the reinforcement items written, or
    // LP_ETAPA_RECHAZA after lp_rechaza_etapa.
    int (*comprueba_y_arma)(void *datos, lp_contornos_t *copia, int superficie);
    void *datos;
} lp_etapas_t;

// The stages built so far.
extern const lp_etapas_t lp_etapas;

// What one slab needs besides its contours.
typedef struct lp_losa_calculo_t {
    const char *obra;             // the job's path (drawings, listings)
    int numMalla;                 // mesh number of LS.pnz
    int cuentaMallas;             // running mesh count (1 for the first)
    int losa;                     // slab index within the mesh, from 1
    int numLosasCalculo;          // calculated slabs of the mesh
    BOOL cimentacion;             // a foundation slab
    double canto;                 // slab depth h, m
    double pasoSuperficies;       // distance between consecutive surfaces (times h - 0.025)
    double distanciaSuperficies;  // the step between surfaces, m (0: from canto and pasoSuperficies)
    double xmin, xmax, ymin, ymax;// the slab's box in plan, m
    int nivelSalida;              // output level (lc_nivel_salida)
    // The text of a surface: mesh number, mesh count, slab, slabs, surface
    // (the slab catalog's); NULL for the module's own.
    const char *formatoAvance;
    // Progress: the text of each surface; FALSO when the user cancelled.
    BOOL (*avance)(void *datos, const char *texto);
    void *datosAvance;
    // A hole nearer a support's face than this shades the support's
    // perimeter (lp_alcance_huecos, m); 0: no shadows taken off.
    double alcanceHuecos;
} lp_losa_calculo_t;

#define LP_BIEN 0          // the loop ended by its stop test or with no contour left
#define LP_TOPE 1          // stopped at the slab's extent or at the bound of surfaces (said)
#define LP_CANCELADO 2     // the user cancelled
#define LP_SIN_APOYOS 3    // a surface without a support round it (*x, *y its first point)
#define LP_RECHAZADO 4     // a stage met a broken contour (etapa, x, y: the stage and the point)

// What a stage answers when it refuses the slab, after lp_rechaza_etapa.
#define LP_ETAPA_RECHAZA ((short)-1)
// Notes the stage and the point of a refusal for the loop's result.
void lp_rechaza_etapa(const char *etapa, double x, double y);
// The last refusal noted: the stage's name (NULL when none) and its point.
const char *lp_rechazo_etapa(double *x, double *y);

typedef struct lp_resultado_t {
    int codigo;            // LP_*
    int superficies;       // surfaces checked
    double x, y;           // LP_SIN_APOYOS: the first point of the contour; LP_RECHAZADO: the point
    const char *etapa;     // LP_RECHAZADO: the stage's name
} lp_resultado_t;

// Builds and checks the surfaces of one slab and frees ContCerr.
lp_resultado_t lp_calcula_contornos(lp_contornos_t *ContCerr, const lp_etapas_t *etapas,
                                    const lp_losa_calculo_t *losa);
// Every contour without support sides must be tied to one that has them
// (a support holding such a hole, a hole inside such a support or inside a
// support holding one); CIERTO when all are, else FALSO with the first
// point of the first contour that is not.
BOOL lp_comprueba_apoyos(const lp_contornos_t *set, double *x, double *y);
// Turns each closed contour with hole sides into open pieces ('A') of its
// support sides, appended at the end; one of support sides alone stays.
void lp_abre_contornos(lp_contornos_t *set);
// The band distance of a depth: floor((h - 0.025) x factor x 100) / 100.
double lp_distancia_banda(double canto, double factor);
// The band distance of an effective depth d, within the code's limit
// maximo (m): floor(min(d x factor, maximo) x 100) / 100, whole
// centimetres that never pass the limit.
double lp_distancia_banda_util(double d, double factor, double maximo);
