// modal.h - the building's vibration modes on the static solver's
// factorisation.
//
// The dynamic freedoms are the three of each floor part that carries mass
// (ux, uy, thetaz of its reference point; every part refers to the same
// vertical axis, so a turn of the whole building is thetaz = 1 on every
// part).  The stiffness condensed onto them is never formed: the solver
// hands over x = K^-1 b on its free system, and the modes come from the
// flexibility seen through the mass.  With M = L_M L_M^T (one 3 x 3
// Cholesky block a part) and S the scatter of the dynamic freedoms into the
// free vector, the symmetric operator
//     psi -> L_M^T S^T K^-1 S L_M psi
// has eigenvalues mu = 1 / omega^2 and eigenvectors psi = L_M^T phi, phi
// mass-normalised (phi^T M phi = 1).  Spectra's symmetric Lanczos solver
// finds its largest ones (Krylov dimension 2 modes + 20, tolerance 1e-10),
// one solve an application; the dense path (modal_calcula_denso) forms the
// flexibility by one solve a dynamic freedom and hands F M phi = mu phi to
// LAPACK's dsygvd, for small models and as the check of the first.
//
// Each mode is also expanded to every free freedom by one more solve,
// u = K^-1 S M phi omega^2: the static response to the mode's inertia
// forces, equal to phi on the dynamic freedoms, which the solver writes
// like a load case.
//
// Modes come in increasing omega^2; each shape has its entry of largest
// magnitude positive (the first of equal ones).  The result owns plain
// vectors; nothing is kept between calls.
//
// Faults, reported with fallo, the floor part and a message in the
// suite's language (a failed call leaves no modes):
//   MODAL_DATOS        sizes, freedoms outside the free system or repeated
//   MODAL_SIN_MASA     a part whose mass block is not positive definite
//   MODAL_POCOS_MODOS  fewer modes converged (or exist) than asked; the
//                      count reached in convergidos
//   MODAL_MECANISMO    a mode with omega^2 <= 0: a mechanism the static
//                      checks missed, at the part that carries the mode
//   MODAL_SIN_RIGIDEZ  a mode of period above MODAL_PERIODO_MAXIMO: a part
//                      with mass and (next to) no lateral stiffness
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#define MODAL_PERIODO_MAXIMO 100.   // seconds; no building's mode comes near
#define MODAL_MAX_DENSO 2000        // dynamic freedoms the dense path takes

enum {
    MODAL_BIEN = 0,
    MODAL_DATOS,
    MODAL_SIN_MASA,
    MODAL_POCOS_MODOS,
    MODAL_MECANISMO,
    MODAL_SIN_RIGIDEZ,
};

struct modal_problema_t {
    int n;                                                     // freedoms of the free system
    std::function<void(const double *b, double *x)> resuelve;   // x = K^-1 b on the factorised free system
    std::vector<int> gdl;                                       // dynamic freedoms: 3 a floor part (ux, uy, thetaz)
    std::vector<std::array<double, 9>> masa;                   // one 3 x 3 mass block (row-major) a floor part
};

struct modal_resultado_t {
    int numModos = 0;
    std::vector<double> omega2;
    std::vector<std::vector<double>> phi;   // mass-normalised, size gdl
    std::vector<std::vector<double>> u;     // each mode expanded to every free freedom
    // how the call went
    int fallo = MODAL_BIEN;
    int convergidos = 0;        // modes reached
    int parte = -1;             // the floor part a fault names, -1 none
    long aplicaciones = 0;      // solves with the factorisation
    std::string mensaje;
};

// --- the modes ---
// The numModos lowest modes: Spectra when numModos is below the dynamic
// freedoms, the dense path otherwise.  false with r->fallo set.
bool modal_calcula(const modal_problema_t &p, int numModos, modal_resultado_t *r);
// The same by the dense flexibility and LAPACK (at most MODAL_MAX_DENSO
// dynamic freedoms).
bool modal_calcula_denso(const modal_problema_t &p, int numModos, modal_resultado_t *r);
