// modcoef.h - what the combinations need of the modes: the participation
// of each mode in each direction, the correlation between modes, and the
// participation file COEFPART.DAT with the spectral values of every dynamic
// hypothesis of the job's seismic record.
//
// Participation of mode m (phi mass-normalised, r the rigid motion of the
// dynamic freedoms: ux = 1, uy = 1 or thetaz = 1 on every floor part):
//   Lx = phi^T M r_x, Ly = phi^T M r_y, Lgz = phi^T M r_theta,
//   Mx = Lx^2 / (r_x^T M r_x), My likewise (fractions; over all the modes
//   they add up to 1).
// Correlation of modes k and m (CQC, damping zeta as a fraction, r the
// ratio of the smaller circular frequency to the larger):
//   rho = 8 zeta^2 (1 + r) r^1.5 / ((1 - r^2)^2 + 4 zeta^2 r (1 + r)^2)
// Spectral values of dynamic hypothesis d in mode m (direction of d,
// T_mas_masa the period of the mode of the largest participating mass in
// that direction, g = 9.81):
//   redDuct = sismocal_reduccion_ductilidad(T), redDesplaz =
//   sismocal_reduccion_desplazamientos(T), aceleracionModo A = Sa(T) g /
//   redDuct with Sa the record's spectral acceleration (sisacel.h), and
//   coefModo = A / omega^2 (A = omega^2 D).
//
// COEFPART.DAT (text, tab-separated, CRLF; numbers in the shortest form
// that reads back to the same double, in the "C" form):
//   numModos ; modos
//   D ; hipotesis dinamicas
//   per mode m:  periodo Lx Ly Lgz Mx My  rho(m,0) .. rho(m,m)
//                D x (redDuct redDesplaz coefModo aceleracionModo)
// the layout coefpart_lee_fichero reads.  The file is replaced whole
// (temporary file, then rename).
#pragma once

#include <string>
#include <vector>

#include "datsismo.h"
#include "modal.h"

#define MODAL_G 9.81
#define MODAL_MASA_MINIMA 0.90   // participating mass below it in a direction is warned

struct modal_participacion_t {
    std::vector<double> periodo, Lx, Ly, Lgz, Mx, My;   // one a mode
    double masaX = 0., masaY = 0.;                       // r^T M r of each direction
    double sumaMx = 0., sumaMy = 0.;                     // the fractions of the modes, added
};

// --- participation and correlation ---
void modal_participacion(const modal_problema_t &p, const modal_resultado_t &r, modal_participacion_t *part);
// rho of two circular frequencies (either order); zeta a fraction (0.05).
double modal_correlacion_cqc(double omega_a, double omega_b, double zeta);

// --- the participation file ---
// Writes COEFPART.DAT at ruta for the job's seismic record (a dynamic
// code).  Each active direction whose participating mass stays below 90 %
// adds a warning naming the sum reached.  false, nothing written and the
// reason in *error, when the code has no spectral acceleration for a mode,
// the record has no dynamic hypothesis or asks for another number of modes.
bool modal_graba_coefpart(const char *ruta, const modal_resultado_t &r, const modal_participacion_t &part,
                          const datsismo_t *sismo, std::vector<std::string> *avisos, std::string *error);
