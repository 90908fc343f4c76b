// galend.h - the static solver of the building model (gal_): the solved
// model's element files assembled into one sparse stiffness, every static
// front hypothesis solved by a supernodal Cholesky factorisation, and the
// displacements and forces written where the suite's readers read them.
//
// Input (/usr/VELK/FRONT/, the set the renumbering step leaves):
//   PARAMETR.FRT  the parameter record (velkfrnt.h) with its relations and
//                 the job's seismic record (read with op->lee_sismo)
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
//   - a count of PARAMETR.FRT the model does not bear out, before anything
//     is sized by it: MaxNevab past the largest element of ELEMENTO.DAT
//     (and GAL_MAX_NEVAB), NumVar past every DOF its elements' location
//     numbers, fixed DOFs and relations reach, an element or the DOF tables
//     larger than the memory available; NumEsfuerzos other than what the
//     force points need (more only for the slab model's beam pieces of a
//     job with mesh slabs, whose values follow the walls': BARRLOSA.DAT
//     there, at most 15 values for each of the campo_long of its nodes)
//   - a normwise backward error ||f - K u|| / (||K|| ||u|| + ||f||)
//     (infinity norms) above 1e-9 after iterative refinement, which is
//     taken for the hypotheses whose error passes 8 eps sqrt(n) and only
//     for them (gal_refina); one left above that bound is a warning
// Warnings (the run goes on, each a line in the listing and in avisos):
// pivot ratio max/min above 1e12, a floor sway above 1/50 of its height,
// the reference BLAS in use (the factorisation then runs many times
// slower), a backward error that refinement leaves above its bound, the
// sub-structures' temporary file that cannot be made or written (said once;
// their condensed arrays then stay in memory).
//
// Threads: CHOLMOD's OpenMP threads and the BLAS's, op->hilos of them (0:
// the cores this process may use), set when the run starts; never cut by
// the machine's load, since the factorisation's last bits follow the
// thread count and a job calculated twice must give the same files
// (gal_hilos_segun_carga).  The listing names the BLAS library in use and
// the thread count.  Their waiting
// threads must sleep rather than spin, or a loaded machine runs many times
// slower on 8 cores than on one: the runtimes read that policy when they
// load, so the program calls gal_prepara_entorno first thing.
// Departure: the thread setting covers the analysis and the factorisation;
// CHOLMOD's solves with the factor (the hypotheses and their refinement) run
// on one thread, which is back at op->hilos once the factor is freed,
// because their supernodes are a few columns wide and waking the team for
// each lost to one thread on a loaded machine (8-thread results then agree
// with the one-thread ones to round-off, as before).  The modal pass's
// single vectors are solved on s->hilos threads of our own (fewer once the
// machine's load passes twice its cores: s->hilosModos), the factor's
// subtrees one a thread and its large top supernodes' rows shared out
// (galbajada.h): the same bits for any thread count on the same factor.
// The assembly expands the elements on s->hilos threads of our own, a
// block of elements each, counted first and then written at the block's
// place: the triplets lie in the elements' order and the diagonal and the
// loads are summed block after block, so K and B are the same to the bit
// for any count; the element records are let go on a thread of their own
// while the analysis runs, all of them back before the factor grows.
// The result files' force points and wall cuts are worked on s->hilos
// threads of our own too, elements in blocks: every value by the same code
// whichever thread takes it, sums in the elements' order, so EHP and EPG
// are the same for any count (the solution they start from is not); each
// window of EHP is written on a thread of its own while the next is worked,
// the windows in their order.
//
// Modes (op->numModos > 0, the model carrying masses: NumVarDinam > 0):
// the mass blocks of the floor parts are summed from the element mass
// matrices (a part is the ux, uy, rotation triple of a kind-6 description;
// terms on node freedoms dropped, terms between two parts dropped with a
// warning); a free part without mass is warned and left out; a part held by
// its supports keeps its mass on the ground.  modal_calcula runs on the
// static factorisation; mode m, expanded to every DOF (fixed ones at rest,
// dependent ones by their relation), is front hypothesis F + m, written
// like a static one with no element loads.  Faults, each stopping the run:
// modes asked of a model without masses, fewer modes than asked (the count
// reached), a non-positive omega^2 or a part with mass and no lateral
// stiffness (the part named), more than 40 front hypotheses in all.
//
// Results (each file laid out as the readers of velkfrnt.h read it):
//   DES  hypothesis-major, NumVar doubles a hypothesis, indexed by DOF
//   EHP  the point blocks of the force points: value k of point p,
//        hypothesis h of an element whose first value is pos lies at
//        double numHipTotal x (pos + n p) + n h + k
//   EPG  NumEsfGlobales x numHipTotal doubles: record r (six values) of
//        hypothesis h at double numHipTotal x 6 r + 6 h
//   COEFPART.DAT  the modes' participation (modcoef.h), gal_graba_coefpart
//   ESTABGLB.DAT  the stability results (estab.h's text layout); floors
//        are the floor parts, their levels from the DOF descriptions, the
//        base the lowest described point; a floor's force is the load on
//        its ux, uy, its weight the downward load on the w of its level
// Values at a column's force points (6: N, Qy, -Qx, T, Mx, My): the
// action of the part above the point on the part below, in the section's
// axes, Mx the moment across the section's x dimension (the convention is
// drawn in galresul.cpp's head), by the statics of the part below: the
// foot's end actions of the column's own stiffness (an elastic base's
// springs left to the support) and the column's span loads below the
// point; end loads are the end nodes' as the load vector puts them, so
// the top point gives the forces just under the head.
// Horizontal bar (5: shear, bending moment, torsion, deflection, slope):
// the action of the origin side on the extremity side, by the statics of
// the origin side (the origin node's w, rx, ry actions at its point and
// the span loads before the point); shear up, moment about z x the bar
// (sagging positive), torsion about the bar; deflection up and its slope
// along the bar, of the Timoshenko beam between the ends' deflections:
// the curvature M / EI integrated twice plus the shear strain -V / GAv
// integrated once, so that a uniform q adds its own q x (L - x) / (2 GAv);
// EI and GAv are the bar's own (frbah_rigideces).
// 3D bar (8: N, Vy, Vz, T, My, Mz, deflections along local y and z): on
// the cut face of the origin side, what the extremity side exerts, in the
// bar's axes (N positive in tension); the deflections from the curvatures
// Mz / EIz and -My / EIy integrated twice and the shear strains Vy / GAvy
// and Vz / GAvz once, between the ends' displacements across the bar (ends
// moved off the axis by dly, dlz taken on the axis; a bar whose section
// changes along it taken with the mean of its ends' EI and GAv).
// Triangle (8 per vertex, its three vertices: Nx, Ny, Nxy, Mx, My, Mxy, Qx,
// Qy in the element's axes): from the strains and curvatures of its
// displacement field at the vertex, the shears from the plate's own shear
// field (frtri6_cortantes: the tied one its stiffness holds).
// Global values: each triangle with esfuerzo_totalizado = g adds to record
// g - 1 the actions of its nodes on the cut at its cota, the part above on
// the part below, reduced to (x_ref, y_ref, cota), as an unturned column's
// six (the building's X and Y as its x and y).
//
// Departures, on purpose:
//   - A relative residual ||K u - f|| / ||f|| above 1e-6 was the failure
//     (refined above 1e-9): a stiff but sound model (a pivot ratio of
//     1e12) can fail it by its condition alone, and from about 100,000
//     freedoms every run refined every hypothesis; the backward error
//     above is the test instead.
//   - The stored positions are 32-bit: a result file past 2^31 - 1 bytes is
//     refused before anything is written, never wrapped.
//   - The unnamed temporary file of the sub-structures' condensed arrays
//     was made by tmpfile(), which ignores TMPDIR: on a small /tmp its
//     writes failed and the arrays stayed in memory.  It is made in TMPDIR
//     when that is set (else /tmp) under a unique name and unlinked at once
//     (gal_temporal); where it cannot be made or written the listing says
//     so once (gal_aviso_temporal) and the arrays stay in memory.
//   - Memory running out (std::bad_alloc) in a condensation's thread ended
//     the process with the other threads running, and nothing caught it on
//     the main path either: each condensation catches it as its failure
//     ("Sin memoria para condensar la subestructura N") and gal_calcula as
//     the run's ("Sin memoria para el calculo del modelo"); the run stops as
//     on any other failure, nothing of the result set written.  The tests
//     provoke it through a sub-structures' reader that runs out; the
//     condensation's own allocation failing is tested only in a build
//     without the address sanitizer (that one ends the process on a failed
//     operator new whatever allocator_may_return_null says), gal_calcula's
//     catch in none: no input the readers accept asks more memory than the
//     machine has, and the code has no hook to make an allocation fail.
//
// Sub-structures (PARAMETR.SST, ELEMENTO.SST, NODFIJOS.SST): each one is
// assembled once on its own numbers, its first NumVarExternas DOFs are its
// externals, the rest interior; the interior block is factorised (CHOLMOD)
// and eliminated: K_c = K_ee - K_ei K_ii^-1 K_ie, f_c = f_e - K_ei K_ii^-1
// f_i per hypothesis, the mass by the same transformation (Guyan).  A use
// record becomes an explicit-matrix element on its location vector (the
// sub-structure's externals in order) with the condensed arrays, each
// hypothesis' loads times the use's coefficient; a moved use moves the
// points of its descriptions and triangles.  After the solve each use's
// interior DOFs are recovered (u_i = c K_ii^-1 f_i - K_ii^-1 K_ie u_e) and
// numbered after NumVar (numVarInt of them), so the triangles of every use
// (elementosSST, on those numbers) give their values like the main ones.
// A cut totalled by some triangles of a use takes every triangle of that
// use touching its level from the same side (a triangle that meets the cut
// at a corner only acts on it there too; leaving it out, as the flags
// alone would, loses that share of the floor's wall forces).
// NODFIJOS.SST is read block by block (each sub-structure's numbers its
// own: one DOF number fixed in two of them is no repeat).
// A fixed DOF of a sub-structure is held at 0; an imposed non-zero value,
// relations inside a sub-structure and a fixed external DOF are refused as
// not available.
// DSS: per sub-structure in PARAMETR.SST order, per use (0 .. numUsos - 1),
// per hypothesis, the sub-structure's NumVar doubles (a use without its
// record: zeros).  EHP: the main structure's values, then per sub-structure
// in order NumEsfuerzos x numHipTotal values per use, use-major.
//
// The condensed-matrix file (gal_graba_matrices_sst): per sub-structure in
// PARAMETR.SST order, at the offset it hands back, an 8-byte header "SST",
// u16 sst (1-based), "SST"; the NumVarExternas descriptions of its
// externals (36 bytes each: i32 kind, i32 gdl_x, i32 gdl_y, x, y, z, on its
// own numbers); the packed condensed stiffness; NumHip rows of condensed
// loads (before any use's coefficient); the packed condensed mass when the
// model carries masses.  Doubles little-endian.
//
// Not built yet: reading the condensed-matrix file back (the element
// reader's matrix-file path is not built; the matrices are formed again on
// every run); the values of a horizontal bar on a
// bearing strip (subgrade modulus not 0: zeros); the mass of shear-wall
// grid points between floors written in the main structure, each such
// point with mass being a dynamic part of its own rather than lumped to the
// floors (a panel's sub-structure condenses it onto its floors); a thread
// of ours (reading or condensing the sub-structures, working the force
// points) that runs out of memory ends the program instead of the step
// with a message (no test provokes it: the sanitizers' allocator ends the
// process on an allocation it cannot serve before any exception).
//
// The path (op->camino): cholmod, this machine's factorisation; mumps, the
// assembled system solved over MPI ranks (galmumps.h); auto, this machine's
// unless the predicted peak memory passes the allowed share, then the
// distributed path when it is built and op->distribuido set, else refused
// with the figures and why.  A job with modes is refused on the distributed
// path (the modes run on this machine's factor, and the distributed factor
// stays with its ranks: not built yet).  On the distributed path the mechanism checks
// before factorising stay; a non-positive pivot is MUMPS's refusal with its
// code (the DOF is not named: the factor stays with the ranks), there is
// no pivot ratio (0) and no refinement step (MUMPS's solution, its
// backward error checked alike).  MUMPS's positive definite mode lets a negative
// pivot through as a value; the worker refuses that solution (an
// indefinite stiffness is no structure that stands).
//
// Memory: the element records, the building's (s->elementos) and the
// sub-structures' own, are let go once the system is assembled, before its
// compressed columns are built from the triplets (here, not by CHOLMOD's
// conversion, which held a copy of the triplets and a row form beside the
// matrix; duplicates summed in the triplets' order as it sums them),
// and read again from ELEMENTO.DAT and ELEMENTO.SST once the factor is
// freed, each use's element made again from its condensed sub-structure;
// so the factorisation never holds them beside it (nor does a mechanism
// report: the elements that name it are read after the factor is freed).
// The heap is trimmed when they go and after the ordering.  The modal
// pass holds the factor alone: the stiffness, the loads and the free
// system's static solution go once the displacements are recovered.
// The sub-structures' condensed arrays (X, Y, Kc, Fc, Mc) wait in an
// unnamed temporary file from the assembly until the factor is freed;
// X and Y go once the interior DOFs of the sub-structure's last use are
// recovered (nothing after needs them).
// After the solve a use's copies of its sub-structure's elements share
// their packed stiffness (gal_compartida_t) and carry no mass (condensed
// already); EHP is written a window of GAL_TAM_VENTANA_EHP bytes at a
// time, never built whole.  With op->elementos_al_grabar (the GALEND
// program) ELEMENTO.DAT is not read again by gal_calcula: gal_graba_leyendo
// reads it a window of records at a time while EHP and EPG are filled, so
// the building's records are never all held again; what the files' checks,
// the sway check and the listing need of them is taken at the first
// reading (s->puntos, s->numElementos).  The files are the same bytes
// either way.
// A sub-structure's own elements are held whole only while it is read and
// condensed: what the uses and the result files' checks need of them (the
// externals' descriptions, s->subestructuras[k].resumen) is kept and the
// rest let go, so that the first reading never holds every sub-structure
// at once (at a building's size their elements were the larger part of
// the run's peak).  With op->elementos_al_grabar the uses' elements are
// not made by gal_calcula either (s->usosAlGrabar): gal_graba_leyendo reads
// the sub-structures again a few at a time (one a thread) once the
// building's windows are written, makes their uses' elements in EHP's
// order a few thousand at a time and lets each go once its values are
// in EHP, keeping aside only the triangles of a cut, which EPG sums in the
// uses' own order as before; so gal_graba_leyendo runs once a solution.
//
// Reading on s->hilos threads: ELEMENTO.DAT's records lying whole in the
// block read are found by their frames alone (location vector, kind
// record and loads, no matrix worked), a window of them decoded on the
// threads, and kept in the file's order, each as a copy made by the
// reading thread (the threads' own heaps keep what they last freed, so
// only a window of records passes through them); ELEMENTO.SST's
// sub-structures, their first records found the same way (the file read a
// block at a time), are read a sub-structure a thread by the threads that
// condense them, as many condensing at once as their memory allows while
// the others read.  The second reading takes each record where the
// first found it (a record of another length now: the file "ha cambiado
// durante el calculo").  The records, the gathered masses and the first
// fault reported are those of one thread; while the records are listed
// (listar_elementos) they are read on one thread, in order.  A check that
// fails in strict mode names the element its own thread was reading.
//
// Records: gal_solucion_t is the caller's, filled by gal_calcula and
// emptied by gal_libera.  Single-threaded but for CHOLMOD's and the BLAS's
// own threads and the reading's, the force points' and the wall cuts'.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <unordered_set>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plat_base.h"
#include "frbahinc.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "modal.h"
#include "modcoef.h"
#include "velkfrnt.h"
#include "galmumps.h"

#define GAL_FICH_NODFIJOS "/usr/VELK/FRONT/NODFIJOS.PRV"
#define GAL_FICH_COACC "/usr/VELK/FRONT/COACC.PRV"
#define GAL_FICH_BARRAS_LOSA "/usr/VELK/TEMPORAL/BARRLOSA.DAT"   // the slab model's beam pieces, with mesh slabs
#define GAL_MAX_NEVAB 64                  // variables of one element at most
#define GAL_ERROR_ATRAS_FACTOR 8.0        // refined above it x eps x sqrt(n)
#define GAL_ERROR_ATRAS_MAXIMO 1e-9       // above after refinement: an error
#define GAL_PASOS_REFINA 3                // refinement steps at most
#define GAL_RATIO_PIVOTES 1e12            // above: ill-conditioned warning
#define GAL_PIVOTE_MECANISMO 1e-11        // pivot / own diagonal below: a mechanism
#define GAL_DERIVA_MAXIMA (1.0 / 50.0)    // floor sway / height warning
#define GAL_LIMITE_FICHERO 2147483647LL   // bytes the result readers can reach
#define GAL_TAM_BLOQUE_LECTURA (8 << 20)  // bytes of the element files read at once
#define GAL_TAM_BLOQUE_ESCRITURA (4 << 20) // bytes of a result file written at once
#define GAL_TAM_VENTANA_EHP (8 << 20)      // bytes of EHP's values held at once
#define GAL_VENTANA_REGISTROS 8192          // element records decoded on the threads at once

// The phases of a run, timed.
#define GAL_NUM_FASES 6
const char *gal_nombre_fase(int fase);   // lectura, ensamblaje, analisis, factorizacion, resolucion, modos

// A cut a triangle adds to: the global value (1-based), its level and
// its point of reduction.
typedef struct {
    uint32_t registro;
    double cota, xRef, yRef;
} gal_corte_t;

// A kind's record held out of line and copied with the element that holds
// it: most elements of a building are bars and columns, and the triangle's
// and the horizontal bar's records inline were half of every element's
// size.  Empty until assigned.
template <typename T>
class gal_caja_t {
public:
    gal_caja_t() = default;
    gal_caja_t(const gal_caja_t &o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
    gal_caja_t(gal_caja_t &&) noexcept = default;
    gal_caja_t &operator=(const gal_caja_t &o)
    {
        if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
        return *this;
    }
    gal_caja_t &operator=(gal_caja_t &&) noexcept = default;
    gal_caja_t &operator=(const T &v)
    {
        p_ = std::make_unique<T>(v);
        return *this;
    }
    explicit operator bool() const { return p_ != nullptr; }
    T *operator->() { return p_.get(); }
    const T *operator->() const { return p_.get(); }
    // the record, or a zeroed one when none was assigned
    const T &o_vacio() const
    {
        static const T vacio{};
        return p_ ? *p_ : vacio;
    }

private:
    std::unique_ptr<T> p_;
};

// A packed matrix set once and then only read, shared by the copies of the
// element that holds it: every use of a sub-structure copies its elements
// onto the building's numbers, and their stiffness is the same.
class gal_compartida_t {
public:
    gal_compartida_t() = default;
    gal_compartida_t(const double *v, size_t n) : n_(n)
    {
        if (n == 0) return;
        std::shared_ptr<double[]> p = std::make_shared<double[]>(n);
        std::copy(v, v + n, p.get());
        p_ = std::move(p);
    }
    const double &operator[](size_t i) const { return p_[(std::ptrdiff_t)i]; }
    const double *data() const { return p_.get(); }
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    const double *begin() const { return p_.get(); }
    const double *end() const { return p_.get() + n_; }

private:
    std::shared_ptr<const double[]> p_;
    size_t n_ = 0;
};

// A triangle's six node points, x y z each.
typedef struct {
    double p[18];
} gal_nudos_tri_t;

// A 3D bar's local axes u, v, w (rows), its EI about local y and its G.Av
// along local z.
typedef struct {
    double ejes[9], EIy, GAvz;
} gal_ejes_barra3d_t;

// One element as assembled.
typedef struct {
    uint32_t ielem;                  // 0-based record number
    uint16_t tipo;                   // kind 1..10 (frtipos.h)
    uint16_t nevab;
    std::vector<int32_t> locel;      // nevab DOF numbers, positive
    gal_compartida_t estif;          // packed, (i, j) i <= j at j(j+1)/2 + i
    std::vector<double> eload;       // numHip rows of nevab
    std::vector<double> emasa;       // packed masses, when the model carries them (a sub-structure's
                                     // element, a use); a building element's are in masasElementos
    uint64_t masa1;                  // 1 + the offset of its packed masses in masasElementos; 0 none
    std::vector<fr_desc_gdl_t> desc; // nevab DOF descriptions
    uint16_t num_puntos_esf;
    int32_t pos_primer_esf;
    std::vector<double> posRel;      // relative positions of the points, or empty (equal spacing)
    double org[3], ext[3];           // a column: its foot and head points; a bar: its ends
    double nudoOrg[3], nudoExt[3];   // a column, a bar: its node points
    double cosGiro, senGiro;         // a column: its section's turn; a bar: its plan direction
    double longitud, EI, balasto;    // a horizontal bar: plan length, bending stiffness, subgrade modulus;
                                     // a 3D bar: its length and EI about local z
    gal_caja_t<gal_ejes_barra3d_t> barra3d;   // a 3D bar: its axes, EI about local y, G.Av along local z
    double GAv;                      // shear stiffness G.Av: a horizontal bar's; a 3D bar's along local y
    gal_caja_t<gal_nudos_tri_t> nudos;        // a triangle: its six node points
    gal_caja_t<triang6_t> tri;       // a triangle: its record (for its corner forces)
    uint32_t totalizado;             // a triangle: the global value it adds to (1-based), 0 none
    double cota, xRef, yRef;         // a triangle: the cut's level and the point of reduction
    std::vector<gal_corte_t> cortes; // a use's triangle: the cuts it adds to besides its own
    double pesoLineal;               // a column: A.PE (t/m)
    double pesoOrg, pesoExt;         // a column: its concentrated end weights
    std::vector<double> estifPropia; // a column on an elastic base: its packed stiffness without the foot springs
    std::vector<fr_carga_t> cargas;  // a column, a bar: its loads, as stored
    gal_caja_t<bahorzinc_t> barra;   // a horizontal bar: its record, without its section contour
} gal_elemento_t;

// What the result files' checks read of a sub-structure's own elements,
// taken when they are first read (they are let go once it is condensed and
// read again only as its uses' forces are written): the triangles whose
// global value passes every one before it (element, value), in order; the
// first element whose force points pass the sub-structure's values
// (fuera: 1 + its index); whether their ranges lie apart.
typedef struct {
    std::vector<std::pair<uint32_t, uint32_t>> totales;
    size_t fuera;
    uint32_t fueraElemento;
    int32_t fueraDesde;
    BOOL enOrden;
} gal_resumen_sst_t;

// A sub-structure as condensed.
typedef struct {
    uint32_t numVar, numExt, numElem, numEsf;   // from its PARAMETR.SST record
    uint16_t numUsos, numFijos;
    std::vector<gal_elemento_t> elementos;      // its own numbers (let go once condensed, read again
                                                // for the results)
    std::vector<fr_desc_gdl_t> descExt;         // per external, the description the first of its
                                                // elements that has it gives (own numbers, unmoved)
    std::vector<char> conDesc;                  // per external: some element gives it
    gal_resumen_sst_t resumen;                  // of its elements as first read
    uint32_t numInt;                            // interior free DOFs
    std::vector<int32_t> interior;              // per own DOF (index gdl - 1): interior row, or -1
    std::vector<double> Kc;                     // packed, numExt
    std::vector<double> Fc;                     // F rows of numExt
    std::vector<double> Mc;                     // packed, when the model carries masses
    std::vector<double> X;                      // K_ii^-1 K_ie: numExt columns of numInt (empty once recovered)
    std::vector<double> Y;                      // K_ii^-1 f_i: F columns of numInt
    uint64_t posXY1;                            // 1 + the byte of gal_solucion_t::apartadoXY where X then Y
                                                // wait for the recovery; 0: held in memory
    uint64_t posEsf;                            // its first value (of one hypothesis) in EHP
    uint64_t posDss;                            // its first double in DSS
    int64_t desde;                              // its first record's byte in ELEMENTO.SST
} gal_subestructura_t;

// One use of a sub-structure.
typedef struct {
    uint32_t ielem;                  // its record in ELEMENTO.DAT
    uint16_t sst;                    // 0-based
    uint16_t uso;
    std::vector<double> coef;        // per static hypothesis
    double off[3] = {0, 0, 0};       // its offset (0 when not moved)
    std::vector<int32_t> locel;      // numExt building DOFs
    uint32_t baseInt;                // its interior DOFs: NumVar + baseInt + 1 ..
} gal_uso_t;

// The run's settings, with what the caller knows of the machine.
struct cholmod_sparse_struct;
// The system a run is about to analyse, shown to its caller: K's upper
// triangle (CHOLMOD's, stype 1, n x n) and the n x F loads column by column.
// FALSO ends the run there, nothing solved.
typedef std::function<BOOL(const cholmod_sparse_struct *K, const double *B, uint16_t F)> gal_ve_sistema_t;
typedef struct gal_opciones_t {
    fr_lee_sismo_t lee_sismo;        // the job's seismic reader, or NULL
    fr_destruye_sismo_t destruye_sismo;
    double memoria;                  // share of the available memory allowed (0.5)
    uint64_t memoria_disponible;     // bytes; 0: as the system reports
    uint16_t numModos;               // modal hypotheses after the static ones
    FILE *listado;                   // the calculation listing, or NULL
    int camino;                      // gal_camino_t: auto (0), cholmod, mumps
    const gmu_opciones_t *distribuido;   // the distributed path's settings, or NULL: not configured
    int hilos;                       // CHOLMOD's and the BLAS's threads; 0: the cores it may use
    BOOL listar_elementos = FALSO;   // every element record read, listed on listado
    BOOL elementos_al_grabar = FALSO;    // ELEMENTO.DAT not read again after the factor:
                                         // gal_graba_leyendo reads it while it writes
    gal_ve_sistema_t ve_sistema;     // called once the system is assembled (the benchmarks
                                     // time CHOLMOD alone on it); empty: none
    uint32_t ventana_registros = 0;  // element records decoded on the threads at once, in the
                                     // reading and the reading again (0: GAL_VENTANA_REGISTROS)
} gal_opciones_t;

// What the first reading of ELEMENTO.DAT says of its elements' force
// points, so that the result files can be checked before any is written
// while the elements are read again only as they are written.
typedef struct {
    std::string error;       // the first element whose points do not fit the model (empty: none)
    uint64_t necesarios;     // the values of one hypothesis the elements' points need
    BOOL enOrden;            // each element's points after the previous one's, in the file's order
} gal_puntos_t;

// The solved model.
typedef struct {
    front_t front;                          // PARAMETR.FRT as read
    uint16_t F;                             // static hypotheses (NumHip)
    uint16_t numHipTotal;                   // F + modes: the result files' layout
    std::vector<gal_elemento_t> elementos;
    uint32_t numElementos;                  // of ELEMENTO.DAT, as first read
    gal_puntos_t puntos;                    // their force points, as first read
    std::vector<int64_t> sitiosElementos;   // each record's first byte in ELEMENTO.DAT and the end of the
                                            // last, as first read: the records read again at once
    std::vector<double> masasElementos;     // the packed masses of elementos read from ELEMENTO.DAT, one
                                            // after the other (masa1): one block, let go once the floor
                                            // parts' masses are gathered, before the factorisation
    std::vector<uint32_t> fijos;            // NODFIJOS order
    std::vector<double> coacc;              // per fixed DOF, F values
    std::vector<uint32_t> fijadosSinElemento;   // DOFs fixed because nothing touches them
    std::vector<int32_t> libre;             // per DOF (index gdl - 1): system row, or -1
    uint32_t n;                             // free DOFs
    size_t nnzK, nnzL;                      // entries of K (upper) and of the factor
    double flops;                           // of the factorisation
    uint64_t memoriaPrevista;               // bytes, after the analysis
    uint64_t memoriaCholmod;                // bytes: the peak of what CHOLMOD itself allocated
    double ratioPivotes;                    // max/min pivot of the factor (0: not known)
    int rangosDistribuido;                  // ranks of the distributed solve; 0: this machine's
    std::vector<double> residuo;            // per static hypothesis, ||K u - f|| / ||f|| after refinement
    std::vector<double> errorAntes;         // per static hypothesis, backward error of the first solve
    std::vector<double> errorAtras;         // and after refinement
    std::vector<uint16_t> pasosRefino;      // refinement steps each took
    std::string blas;                       // the BLAS library in use
    BOOL blasReferencia;                    // and whether it is the reference one
    int hilos;                              // threads of the run
    int hilosModos;                         // threads of the modal pass's solves (0: none run on ours)
    double cargaModos;                      // the machine's load when they started
    uint64_t ventanaEhp;                    // bytes of EHP's values held at once while it is written
                                            // (0: GAL_TAM_VENTANA_EHP)
    uint32_t ventanaRegistros;              // records decoded at once (0: GAL_VENTANA_REGISTROS)
    double tiempos[GAL_NUM_FASES];          // seconds of each phase (gal_nombre_fase)
    std::vector<double> u;                  // numHipTotal x NumVar, hypothesis-major
    std::vector<std::string> avisos;        // warnings
    // sub-structures
    std::vector<gal_subestructura_t> subestructuras;   // PARAMETR.SST order
    int64_t finSst;                                    // the end of their records in ELEMENTO.SST
    std::shared_ptr<FILE> apartadoXY;                  // their X and Y once condensed (an unnamed
                                                       // temporary file), or NULL
    std::vector<gal_uso_t> usos;                       // ELEMENTO.DAT order
    std::vector<gal_elemento_t> elementosSST;          // every use's elements, on the building's numbers
    BOOL usosAlGrabar;                                 // elementosSST left empty: each use's made while
                                                       // the result files are written (gal_graba_leyendo)
    uint32_t numVarInt;                                // interior DOFs of every use, after NumVar
    std::vector<double> uInt;                          // numHipTotal x numVarInt
    uint64_t numEsfTotal;                              // EHP values of one hypothesis
    // the modal pass (numModos > 0)
    modal_problema_t problemaModal;         // its dynamic freedoms and mass blocks (resuelve left empty)
    std::vector<uint32_t> partesDinamicas;  // per part of problemaModal: its ux DOF
    modal_resultado_t modos;
    modal_participacion_t participacion;
    fr_destruye_sismo_t destruye_sismo;     // frees front.sismo
} gal_solucion_t;

/* ---------------------------------------------------------------- settings */

#define GAL_FICH_AJUSTES "\\usr\\VELK\\BRALDEN\\galend.ini"
#define GAL_SECCION_AJUSTES "resolucion"

typedef enum { GAL_CAMINO_AUTO = 0, GAL_CAMINO_CHOLMOD = 1, GAL_CAMINO_MUMPS = 2 } gal_camino_t;

// galend.ini, section resolucion: camino (auto, cholmod, mumps), procesos
// (4), hostfile (none), memoria (0.5, the share of the available memory a
// factorisation may take), hilos (auto: the cores it may use; or 1 to
// 4096 threads), listar_elementos (0; 1 lists every element record read in
// the calculation listing, to debug a model); each key overridden by
// VELK_GALEND_ and its name in capitals.
typedef struct gal_ajustes_t {
    gal_camino_t camino;
    int procesos;
    std::string hostfile;
    double memoria;
    int hilos;                        // 0: auto
    BOOL listar_elementos = FALSO;
} gal_ajustes_t;

// FALSO with the key and its value named when a value is not one of its
// own (the defaults are then in *a).
BOOL gal_lee_ajustes(gal_ajustes_t *a, std::string *error);

// A new temporary file open for reading and writing, in TMPDIR when it is
// set and not empty, else in /tmp, already unlinked (it goes when closed);
// NULL when it cannot be made there.
FILE *gal_temporal(void);
// Said once in s->avisos (and so in the listing) when the sub-structures'
// condensed arrays cannot be made or written apart in the temporary file:
// the run goes on with them in memory.
void gal_aviso_temporal(gal_solucion_t *s);

/* ---------------------------------------------------------------- threads and BLAS */

// The program's first call: when the threads' wait policy is not yet
// passive (OpenMP's and OpenBLAS's), sets it in the environment and starts
// the program again in place with the same arguments; back in the started
// one (or when that cannot be done) it returns.
void gal_prepara_entorno(char **argv);
// The cores this process may run on.
int gal_nucleos_disponibles(void);
// CHOLMOD's OpenMP threads and the BLAS's set to hilos (0: the cores it
// may use); the count set.
int gal_pon_hilos(int hilos);
// The threads a run takes on this machine: hilos (0, or more than the
// cores it may use: those cores); *carga (when given) the load of the last
// minute, for the listing only.  The count never follows the load: the
// results' last bits depend on it, and the same job must give the same
// files however busy the machine is.
int gal_hilos_segun_carga(int hilos, double *carga);
// The BLAS library the factorisation calls (its file and, for OpenBLAS,
// its build); *referencia CIERTO when it is none of the optimised ones.
std::string gal_blas_en_uso(BOOL *referencia);

// ---- the symbolic analysis
struct cholmod_sparse_struct;
struct cholmod_factor_struct;
struct cholmod_common_struct;
// The analysis of K (CHOLMOD's upper triangle, stype 1) under c's settings
// that cholmod_l_analyze gives with its default choice of ordering, AMD and
// METIS tried at once on two threads when hilos > 1 (the same ordering,
// factor pattern and figures in c); NULL when it fails.
cholmod_factor_struct *gal_analiza(cholmod_sparse_struct *K, cholmod_common_struct *c, int hilos);

// ---- iterative refinement
// The upper triangle of the symmetric K in compressed columns (CHOLMOD's
// stype 1): colptr n + 1, fila and valor colptr[n] each.
typedef struct {
    size_t n;
    const int64_t *colptr, *fila;
    const double *valor;
} gal_matriz_t;
// solve(R, D, k): D = K^-1 R for k columns of n; FALSO when it fails.
typedef std::function<BOOL(const double *, double *, size_t)> gal_resuelve_t;
// The normwise backward error ||b - K x|| / (||K|| ||x|| + ||b||) of every
// column of X (k columns of n) against B (infinity norms) into *antes;
// every column above GAL_ERROR_ATRAS_FACTOR eps sqrt(n) refined, x += K^-1
// (b - K x), the columns still above it again, GAL_PASOS_REFINA
// times (a step that does not lower a column's error is undone, one that
// does not halve it is the column's last); the errors after into
// *despues, the solves each took into *pasos, and (residuo given) each
// column's ||b - K x|| / ||b|| (2-norms; ||b - K x|| when b = 0).  An empty
// resuelve: the errors alone, nothing refined.  FALSO when a solve fails.
BOOL gal_refina(const gal_matriz_t *K, const double *B, double *X, size_t k, const gal_resuelve_t &resuelve,
                std::vector<double> *antes, std::vector<double> *despues, std::vector<uint16_t> *pasos,
                std::vector<double> *residuo);
// The bound above which a column of a system of order n is refined.
double gal_error_atras_limite(size_t n);

/* ---------------------------------------------------------------- the run */

// Reads the model, assembles, factorises, solves every static hypothesis
// and recovers the displacements; with op->numModos > 0 the modes on the
// same factorisation as front hypotheses F .. F + numModos - 1; FALSO with
// the reason in *error.  The seismic record read with op->lee_sismo stays
// in s->front.sismo until gal_libera.
BOOL gal_calcula(const gal_opciones_t *op, gal_solucion_t *s, std::string *error);
void gal_libera(gal_solucion_t *s);
// COEFPART.DAT at ruta from the modes of s and the seismic record of the
// parameter file; FALSO with the reason (no record, another number of
// modes, no spectral value); warnings added to s->avisos.
BOOL gal_graba_coefpart(gal_solucion_t *s, const char *ruta, std::string *error);
// The memory the system reports available, bytes.
uint64_t gal_memoria_disponible(void);

/* ---------------------------------------------------------------- queries */

// Value of DOF gdl (1-based) in hypothesis hip; past NumVar, an interior
// DOF of a use.
double gal_desplazamiento(const gal_solucion_t *s, uint16_t hip, uint32_t gdl);
// The n values of point p of element e for hypothesis hip (n = the kind's
// count; zeros for kinds whose values are not built).
void gal_esfuerzos_punto(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p,
                         double *valores);
// The six values (N, Qy, -Qx, T, Mx, My) of global value `registro`
// (0-based) in hypothesis hip: the action across the cut of the part above
// on the part below, from every triangle totalled to it (see galresul.cpp).
void gal_esfuerzo_global(const gal_solucion_t *s, uint16_t hip, uint32_t registro, double valores[6]);
// The end actions K_e u_e - f_e of element e in hypothesis hip (nevab
// values, the element's variables in its order): what the nodes exert on it.
void gal_acciones_extremos(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double *q);
// The sum of the end actions of every element at DOF gdl: at a fixed DOF,
// the force its support takes; at the foot of a column on an elastic base,
// the force its springs take (they are the support's, not the column's).
double gal_reaccion(const gal_solucion_t *s, uint16_t hip, uint32_t gdl);
// The text naming DOF gdl: its kind, node or floor part, level, plan point
// and the elements touching it.
std::string gal_describe_gdl(const gal_solucion_t *s, uint32_t gdl);

/* ---------------------------------------------------------------- the files */

// NODFIJOS.PRV and COACC.PRV: num DOFs, num x F values; FALSO (message
// naming the file) when a file does not hold them or a DOF is out of range
// or repeated.  With bloques (the sub-structures' counts, NODFIJOS.SST) a
// DOF is its block's own number: repeated only within one block.
BOOL gal_lee_fijos(const char *nodfijos, const char *coacc, uint16_t num, uint16_t F, uint32_t numVar,
                   std::vector<uint32_t> *fijos, std::vector<double> *valores, std::string *error,
                   const std::vector<uint16_t> *bloques = NULL);
// Whether a file of `valores` doubles can be written and read by the
// readers; FALSO with the file and the limit named.
BOOL gal_comprueba_tamanyo(const char *nombre, uint64_t valores, std::string *error);
// The result files at the paths given (a NULL path: not written); each
// checked for size first, nothing written when one is refused.
BOOL gal_graba_resultados(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                          std::string *error);
// The same with DSS, every file checked for size before any is written.
BOOL gal_graba_resultados_sst(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                              const char *dss, std::string *error);
// What a list of elements' force points say (the checks of the result
// files, for gal_puntos_t).
void gal_resume_puntos(const gal_solucion_t *s, const std::vector<gal_elemento_t> &elementos, gal_puntos_t *p);
// The data of ESTABGLB.DAT that the elements give: the floor parts, the
// vertical DOFs and each static hypothesis' load on every DOF, gathered
// element after element in ELEMENTO.DAT's order.
typedef struct {
    uint32_t gx, gy;   // the part's ux, uy
    double z;
} gal_planta_estab_t;
typedef struct {
    std::vector<gal_planta_estab_t> plantas;             // in the order the elements first name them
    std::vector<std::pair<uint32_t, double>> verticales; // w DOF, level
    std::unordered_set<uint32_t> vistas, vistos;         // the parts' ux and the verticals already taken
    double zbase;                                        // the lowest described DOF (HUGE_VAL: none yet)
    std::vector<double> cargas;                          // F x NumVar, hypothesis-major
    std::map<std::pair<uint16_t, uint32_t>, double> otras;   // a location number past 1 .. NumVar
} gal_datos_estab_t;
void gal_empieza_estab(const gal_solucion_t *s, gal_datos_estab_t *d);
void gal_suma_estab(const gal_solucion_t *s, const gal_elemento_t &e, gal_datos_estab_t *d);
// After the solve, with opciones.elementos_al_grabar: DES, DSS, EHP and EPG
// as gal_graba_resultados_sst writes them, byte for byte, ELEMENTO.DAT
// read again a window of records at a time while EHP and EPG are filled,
// each window let go once its values are written (estab, when given, is
// filled for gal_graba_estab on the way).  The checks come from the first
// reading (s->puntos); where its points do not lie in the file's order
// the elements are read whole and written as gal_graba_resultados_sst does.
// FALSO with the reason; a file that no longer gives the elements the
// system was solved for is "ha cambiado durante el calculo".
BOOL gal_graba_leyendo(gal_solucion_t *s, const char *des, const char *ehp, const char *epg, const char *dss,
                       gal_datos_estab_t *estab, std::string *error);
// ELEMENTO.DAT read again as after the factor, each use's element made
// again: each window of records handed to tanda in the file's order (then
// let go; tanda may take the records, swapping them out), or, tanda empty,
// every record into s->elementos.  finRetenido, when given: a check failed
// in strict mode handed back in it with FALSO (else the step ends at once).
typedef std::function<BOOL(std::vector<gal_elemento_t> &, std::string *)> gal_tanda_t;
struct fr_fin_t;
BOOL gal_relee_elementos(gal_solucion_t *s, const gal_tanda_t &tanda, std::string *error, fr_fin_t *finRetenido = NULL);
// The own elements of sub-structures ks (0-based, each from where the
// first reading found it) read again, a thread each, without their masses:
// FALSO naming the first in the order given that no longer gives the
// elements it was condensed from.
BOOL gal_relee_subestructuras(gal_solucion_t *s, const std::vector<size_t> &ks, std::string *error);
// The condensed-matrix file at ruta; *posiciones (when given) the offset of
// each sub-structure's block.  FALSO with the file named when it cannot be
// written or would pass the readers' limit.
BOOL gal_graba_matrices_sst(const gal_solucion_t *s, const char *ruta, std::vector<uint64_t> *posiciones,
                            std::string *error);
// The value of DOF gdl (own number, 1-based) of use uso of sub-structure
// sst (0-based) in hypothesis hip, as DSS holds it (0 for a use not found).
double gal_desplazamiento_sst(const gal_solucion_t *s, uint16_t sst, uint16_t uso, uint16_t hip, uint32_t gdl);

// ESTABGLB.DAT at ruta from the job's stability record: per horizontal
// hypothesis its overturning moment sum |F_floor| (z_floor - z_base), per
// gravitational one the ratio of sum P_floor d_floor to it (d the floor's
// displacement along the hypothesis' force, times its displacement
// factor); per amplified mode the same of its inertia forces omega^2 M phi
// on the floor parts and its shape.  Modes to amplify that were not
// solved: "sin_resultados".
// FALSO with the reason when the file cannot be written.
// datos: gathered by gal_graba_leyendo (NULL: from s->elementos).
BOOL gal_graba_estab(const gal_solucion_t *s, const struct estab_global_t *estab, const char *ruta,
                     std::string *error, const gal_datos_estab_t *datos = NULL);
// The listing's summary: model size, ordering, factor, memory, residuals,
// warnings (CRLF lines).
void gal_lista_resumen(const gal_solucion_t *s, FILE *f);
