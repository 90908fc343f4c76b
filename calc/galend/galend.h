// galend.h - the static solver of the building model (gal_): the solved
// model's element files assembled into one sparse stiffness, every static
// front hypothesis solved by a supernodal Cholesky factorisation, and the
// displacements and forces written where the suite's readers read them.
//
// Input (/usr/VELK/FRONT/, the set the renumbering step leaves):
//   PARAMETR.FRT  the parameter record (velkfrnt.h) with its relations
//   ELEMENTO.DAT  NumElem element records, one after the other (frelems.h)
//   NODFIJOS.PRV  NumGdlFijos i32 fixed DOF numbers
//   COACC.PRV     their imposed values: per fixed DOF, NumHip doubles
//
// Numbering: the model's DOFs are 1..NumVar.  Each falls in one class:
//   fixed      listed in NODFIJOS (value from COACC), or touched by no
//              element and by no relation (fixed at 0 and listed)
//   dependent  u = sum c.u_master (DESRELAC); leaves the system
//   free       numbered 0..n-1 in ascending DOF order: the system's rows
// An element is assembled through the expansion of each of its DOFs into
// base DOFs (itself, or its masters with their coefficients), which is
// T' Ke T; a base DOF that is fixed moves -K_fu.u_f to the right-hand side.
// The matrix is the upper triangle in compressed columns (CHOLMOD stype 1),
// built from triplets with duplicates summed.
//
// Elements are named by their number in the model, 0 .. NumElem - 1, as the
// element files number them.
//
// Checks, each stopping the run with the place named (gal_calcula answers
// FALSO and the reason in *error, nothing written):
//   - a NaN or infinite value in an element's arrays: the element named
//   - a free DOF whose diagonal is zero (touched only by elements without
//     stiffness in it): the DOF, its node or floor part, level and plan
//     point, the elements touching it; found before any factorisation
//   - a non-positive pivot of the factorisation, or one below 1e-11 of its
//     own diagonal (a mechanism that rounding left positive): the same
//     report for the DOF where it failed
//   - the predicted peak memory after the symbolic analysis above the
//     allowed share of the memory available: refused with the figures
//   - a result file that would pass 2^31 - 1 bytes, the readers' limit
//   - a relative residual ||K u - f|| / ||f|| above 1e-6 after one
//     refinement step (taken when it is above 1e-9)
// Warnings (the run goes on, each a line in the listing and in avisos):
// pivot ratio max/min above 1e12, a floor sway above 1/50 of its height.
//
// Results (each file laid out as the readers of velkfrnt.h read it):
//   DES  hypothesis-major, NumVar doubles a hypothesis, indexed by DOF
//   EHP  the point blocks of the force points: value k of point p,
//        hypothesis h of an element whose first value is pos lies at
//        double numHipTotal x (pos + n p) + n h + k
//   EPG  NumEsfGlobales x numHipTotal doubles (zero: see below)
//   ESTABGLB.DAT  the stability results (estab.h's text layout); floors
//        are the floor parts, their levels from the DOF descriptions, the
//        base the lowest described point; a floor's force is the load on
//        its ux, uy, its weight the downward load on the w of its level
// Values at a column's force points (6: N, Qy, -Qx, T, Mx, My), our
// reading of the sign: the action of the part above the point on the part
// below, in global axes, N positive in compression, by the statics of the
// part below: the foot's end actions and the column's own loads below the
// point (a load at the foot counts at every point, one at the head at
// none, so the top point gives the forces just under the head).
//
// Departures, on purpose:
//   - The stored positions are 32-bit: a result file past 2^31 - 1 bytes is
//     refused before anything is written, never wrapped.
//
// Not built yet: sub-structure uses (records 0xFFFE/0xFFFD) and the DSS
// file, refused as "not available"; the modal hypotheses
// (gal_hipotesis_modales answers "not available": the modal analysis is
// another library's); the values at the force points of horizontal bars,
// 3D bars and triangles (zeros) and so the global forces from the
// triangles (EPG written as zeros); the placing of a column's seismic end
// loads (their share is spread linearly between the ends, without moment).
//
// The path (op->camino): cholmod, this machine's factorisation; mumps, the
// assembled system solved over MPI ranks (galmumps.h); auto, this machine's
// unless the predicted peak memory passes the allowed share, then the
// distributed path when it is built and op->distribuido set, else refused
// with the figures and why.  On the distributed path the mechanism checks
// before factorising stay; a non-positive pivot is MUMPS's refusal with its
// code (the DOF is not named: the factor stays with the ranks), there is
// no pivot ratio (0) and no refinement step (MUMPS's solution, its
// residual checked alike).  MUMPS's positive definite mode lets a negative
// pivot through as a value; the worker refuses that solution (an
// indefinite stiffness is no structure that stands).
//
// Records: gal_solucion_t is the caller's, filled by gal_calcula and
// emptied by gal_libera.  Single-threaded but for CHOLMOD's own BLAS.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "plat_base.h"
#include "frtipos.h"
#include "velkfrnt.h"
#include "galmumps.h"

#define GAL_FICH_NODFIJOS "/usr/VELK/FRONT/NODFIJOS.PRV"
#define GAL_FICH_COACC "/usr/VELK/FRONT/COACC.PRV"
#define GAL_MAX_NEVAB 64                  // variables of one element at most
#define GAL_RESIDUO_REFINA 1e-9           // above: one refinement step
#define GAL_RESIDUO_MAXIMO 1e-6           // above after it: an error
#define GAL_RATIO_PIVOTES 1e12            // above: ill-conditioned warning
#define GAL_PIVOTE_MECANISMO 1e-11        // pivot / own diagonal below: a mechanism
#define GAL_DERIVA_MAXIMA (1.0 / 50.0)    // floor sway / height warning
#define GAL_LIMITE_FICHERO 2147483647LL   // bytes the result readers can reach

// The phases of a run, timed.
#define GAL_NUM_FASES 5
const char *gal_nombre_fase(int fase);   // lectura, ensamblaje, analisis, factorizacion, resolucion

// One element as assembled.
typedef struct {
    uint32_t ielem;                  // 0-based record number
    uint16_t tipo;                   // kind 1..10 (frtipos.h)
    uint16_t nevab;
    std::vector<int32_t> locel;      // nevab DOF numbers, positive
    std::vector<double> estif;       // packed, (i, j) i <= j at j(j+1)/2 + i
    std::vector<double> eload;       // numHip rows of nevab
    std::vector<fr_desc_gdl_t> desc; // nevab DOF descriptions
    uint16_t num_puntos_esf;
    int32_t pos_primer_esf;
    std::vector<double> posRel;      // relative positions of the points, or empty (equal spacing)
    double org[3], ext[3];           // a column: its foot and head points
    double nudoOrg[3], nudoExt[3];   // a column: its node points
    double cosGiro, senGiro;         // a column: its section's turn
    double pesoLineal;               // a column: A.PE (t/m)
    double pesoOrg, pesoExt;         // a column: its concentrated end weights
    std::vector<fr_carga_t> cargas;  // a column: its loads, as stored
} gal_elemento_t;

// The run's settings, with what the caller knows of the machine.
typedef struct {
    fr_lee_sismo_t lee_sismo;        // the job's seismic reader, or NULL
    fr_destruye_sismo_t destruye_sismo;
    double memoria;                  // share of the available memory allowed (0.5)
    uint64_t memoria_disponible;     // bytes; 0: as the system reports
    uint16_t numModos;               // modal hypotheses after the static ones
    FILE *listado;                   // the calculation listing, or NULL
    int camino;                      // gal_camino_t: auto (0), cholmod, mumps
    const gmu_opciones_t *distribuido;   // the distributed path's settings, or NULL: not configured
} gal_opciones_t;

// The solved model.
typedef struct {
    front_t front;                          // PARAMETR.FRT as read
    uint16_t F;                             // static hypotheses (NumHip)
    uint16_t numHipTotal;                   // F + modes: the result files' layout
    std::vector<gal_elemento_t> elementos;
    std::vector<uint32_t> fijos;            // NODFIJOS order
    std::vector<double> coacc;              // per fixed DOF, F values
    std::vector<uint32_t> fijadosSinElemento;   // DOFs fixed because nothing touches them
    std::vector<int32_t> libre;             // per DOF (index gdl - 1): system row, or -1
    uint32_t n;                             // free DOFs
    size_t nnzK, nnzL;                      // entries of K (upper) and of the factor
    double flops;                           // of the factorisation
    uint64_t memoriaPrevista;               // bytes, after the analysis
    double ratioPivotes;                    // max/min pivot of the factor (0: not known)
    int rangosDistribuido;                  // ranks of the distributed solve; 0: this machine's
    std::vector<double> residuo;            // per static hypothesis, after refinement
    double tiempos[GAL_NUM_FASES];          // seconds of each phase (gal_nombre_fase)
    std::vector<double> u;                  // numHipTotal x NumVar, hypothesis-major
    std::vector<std::string> avisos;        // warnings
} gal_solucion_t;

/* ---------------------------------------------------------------- settings */

#define GAL_FICH_AJUSTES "\\usr\\VELK\\BRALDEN\\galend.ini"
#define GAL_SECCION_AJUSTES "resolucion"

typedef enum { GAL_CAMINO_AUTO = 0, GAL_CAMINO_CHOLMOD = 1, GAL_CAMINO_MUMPS = 2 } gal_camino_t;

// galend.ini, section resolucion: camino (auto, cholmod, mumps), procesos
// (4), hostfile (none), memoria (0.5, the share of the available memory a
// factorisation may take); each key overridden by VELK_GALEND_ and its name
// in capitals.
typedef struct {
    gal_camino_t camino;
    int procesos;
    std::string hostfile;
    double memoria;
} gal_ajustes_t;

// FALSO with the key and its value named when a value is not one of its
// own (the defaults are then in *a).
BOOL gal_lee_ajustes(gal_ajustes_t *a, std::string *error);

/* ---------------------------------------------------------------- the run */

// Reads the model, assembles, factorises, solves every static hypothesis
// and recovers the displacements; FALSO with the reason in *error.
BOOL gal_calcula(const gal_opciones_t *op, gal_solucion_t *s, std::string *error);
void gal_libera(gal_solucion_t *s);
// The modal front hypotheses: not available in this library, the caller
// goes on with the static ones (FALSO, the reason in *mensaje).
BOOL gal_hipotesis_modales(gal_solucion_t *s, uint16_t numModos, std::string *mensaje);
// The memory the system reports available, bytes.
uint64_t gal_memoria_disponible(void);

/* ---------------------------------------------------------------- queries */

// Value of DOF gdl (1-based) in hypothesis hip.
double gal_desplazamiento(const gal_solucion_t *s, uint16_t hip, uint32_t gdl);
// The n values of point p of element e for hypothesis hip (n = the kind's
// count; zeros for kinds whose values are not built).
void gal_esfuerzos_punto(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p,
                         double *valores);
// The end actions K_e u_e - f_e of element e in hypothesis hip (nevab
// values, the element's variables in its order): what the nodes exert on it.
void gal_acciones_extremos(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double *q);
// The sum of the end actions of every element at DOF gdl: at a fixed DOF,
// the force its support takes.
double gal_reaccion(const gal_solucion_t *s, uint16_t hip, uint32_t gdl);
// The text naming DOF gdl: its kind, node or floor part, level, plan point
// and the elements touching it.
std::string gal_describe_gdl(const gal_solucion_t *s, uint32_t gdl);

/* ---------------------------------------------------------------- the files */

// NODFIJOS.PRV and COACC.PRV: num DOFs, num x F values; FALSO (message
// naming the file) when a file does not hold them or a DOF is out of range.
BOOL gal_lee_fijos(const char *nodfijos, const char *coacc, uint16_t num, uint16_t F, uint32_t numVar,
                   std::vector<uint32_t> *fijos, std::vector<double> *valores, std::string *error);
// Whether a file of `valores` doubles can be written and read by the
// readers; FALSO with the file and the limit named.
BOOL gal_comprueba_tamanyo(const char *nombre, uint64_t valores, std::string *error);
// The result files at the paths given (a NULL path: not written); each
// checked for size first, nothing written when one is refused.
BOOL gal_graba_resultados(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                          std::string *error);
// ESTABGLB.DAT at ruta from the job's stability record: per horizontal
// hypothesis its overturning moment sum |F_floor| (z_floor - z_base), per
// gravitational one the ratio of sum P_floor d_floor to it (d the floor's
// displacement along the hypothesis' force, times its displacement
// factor).  Modes to amplify without modal results: "sin_resultados".
// FALSO with the reason when the file cannot be written.
BOOL gal_graba_estab(const gal_solucion_t *s, const struct estab_global_t *estab, const char *ruta,
                     std::string *error);
// The listing's summary: model size, ordering, factor, memory, residuals,
// warnings (CRLF lines).
void gal_lista_resumen(const gal_solucion_t *s, FILE *f);
