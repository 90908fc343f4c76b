// modcoef.cpp - participation, correlation and COEFPART.DAT (see modcoef.h).
#define MODULO_FUENTE "modcoef (MODAL)"
#include "modcoef.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "datcalc.h"
#include "sisacel.h"
#include "sismocal.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

// Turns the modes into what the combinations read: modal_participacion projects each shape on the
// three rigid motions through the mass blocks, and modal_graba_coefpart adds the correlations and
// spectral values and writes them all as text. Both must see the same modal result, since entry m
// of the participation is paired with omega2[m]. The text is built whole in memory first, so a
// refusal on the way leaves an existing file as it was.
void modal_participacion(const modal_problema_t &p, const modal_resultado_t &r, modal_participacion_t *part)
{
    *part = modal_participacion_t{};
    for (const std::array<double, 9> &m : p.masa) {
        part->masaX += m[0];
        part->masaY += m[4];
    }
    for (int q = 0; q < r.numModos; q++) {
        const std::vector<double> &phi = r.phi[(size_t)q];
        double L[3] = {0., 0., 0.};   // phi^T M r for r = x, y, theta
        for (size_t k = 0; k < p.masa.size(); k++) {
            const double *m = p.masa[k].data(), *f = phi.data() + 3 * k;
            // Column d of the row-major block: the turn (d = 2) takes m[2], m[5] and m[8], so
            // coupling between translation and turn enters Lgz.
            for (int d = 0; d < 3; d++) L[d] += f[0] * m[d] + f[1] * m[3 + d] + f[2] * m[6 + d];   // (phi_k^T M_k)_d
        }
        part->periodo.push_back(2. * M_PI / std::sqrt(r.omega2[(size_t)q]));
        part->Lx.push_back(L[0]);
        part->Ly.push_back(L[1]);
        part->Lgz.push_back(L[2]);
        // Dividing by phi^T M phi is not needed because it is 1. A lone mass of 20 has phi = 1 /
        // sqrt(20), L = 4.472 and a fraction of 20 / 20 = 1. A direction without mass gives 0
        // instead of 0 / 0.
        const double mx = part->masaX > 0. ? L[0] * L[0] / part->masaX : 0.;
        const double my = part->masaY > 0. ? L[1] * L[1] / part->masaY : 0.;
        part->Mx.push_back(mx);
        part->My.push_back(my);
        part->sumaMx += mx;
        part->sumaMy += my;
    }
}

double modal_correlacion_cqc(double omega_a, double omega_b, double zeta)
{
    const double mayor = std::max(omega_a, omega_b), menor = std::min(omega_a, omega_b);
    if (!(mayor > 0.)) return 1.;
    // r stays within 0..1 whichever argument is larger. For 0.8 and 1 with zeta 0.05: 0.02576 /
    // (0.1296 + 0.02592) = 0.1656.
    const double r = menor / mayor, z2 = zeta * zeta;
    const double den = (1. - r * r) * (1. - r * r) + 4. * z2 * r * (1. + r) * (1. + r);
    // Without damping, equal frequencies make this 0 / 0; they count as fully correlated.
    if (!(den > 0.)) return 1.;
    return 8. * z2 * (1. + r) * std::pow(r, 1.5) / den;
}

namespace {

void numero(std::string &s, double v)
{
    char t[64];
    const std::to_chars_result r = std::to_chars(t, t + sizeof t, v);
    s.append(t, r.ec == std::errc() ? r.ptr : t);
    s += '\t';
}

void aviso_masa(std::vector<std::string> *avisos, const char *dir, double suma)
{
    if (avisos == NULL || suma >= MODAL_MASA_MINIMA) return;
    char t[160];
    snprintf(t, sizeof t, "La masa movilizada por los modos en %s es el %.1f %% de la total (menos del %.0f %%)", dir,
             100. * suma, 100. * MODAL_MASA_MINIMA);
    avisos->push_back(t);
}

// Period of the mode of the largest participating mass in a direction.
double T_mas_masa(const modal_participacion_t &part, uint16_t dir)
{
    // Needs at least one mode, which the caller has checked. On equal masses the strict comparison
    // keeps the first mode, the one of longest period.
    const std::vector<double> &M = dir == 0 ? part.Mx : part.My;
    size_t mejor = 0;
    for (size_t q = 1; q < M.size(); q++)
        if (M[q] > M[mejor]) mejor = q;
    return part.periodo[mejor];
}

}  // namespace

bool modal_graba_coefpart(const char *ruta, const modal_resultado_t &r, const modal_participacion_t &part,
                          const datsismo_t *sismo, std::vector<std::string> *avisos, std::string *error)
{
    std::string nada;
    if (error == NULL) error = &nada;
    error->clear();
    const int n = r.numModos;
    if (sismo == NULL || !sismocal_hay_sismo_dinamico(sismo) || n < 1 || (int)part.periodo.size() != n) {
        *error = "No hay sismo dinamico o modos para el fichero de participacion";
        return false;
    }
    // A file with another count would shift every value after the header for a reader that trusts
    // the record.
    if (n != sismocal_num_modos(sismo)) {   // the job's reader takes the record's count only
        *error = "Se han calculado " + std::to_string(n) + " modos y el sismo pide " +
                 std::to_string(sismocal_num_modos(sismo));
        return false;
    }
    const uint16_t D = sismocal_NumHipRealDinam(sismo);
    if (D == 0) {
        *error = "El sismo no tiene hipotesis dinamicas";
        return false;
    }
    const double zeta = sisacel_amortiguamiento(sismo) / 100.;
    std::string s = std::to_string(n) + "\t; modos\r\n" + std::to_string(D) + "\t; hipotesis dinamicas\r\n";
    for (int m = 0; m < n; m++) {
        numero(s, part.periodo[(size_t)m]);
        numero(s, part.Lx[(size_t)m]);
        numero(s, part.Ly[(size_t)m]);
        numero(s, part.Lgz[(size_t)m]);
        numero(s, part.Mx[(size_t)m]);
        numero(s, part.My[(size_t)m]);
        // Lower triangle only: row m holds m + 1 values, and the diagonal is an exact 1 free of
        // the rounding in pow.
        for (int k = 0; k <= m; k++)
            numero(s, k == m ? 1. : modal_correlacion_cqc(std::sqrt(r.omega2[(size_t)k]), std::sqrt(r.omega2[(size_t)m]), zeta));
        s += "\r\n";
        const double T = part.periodo[(size_t)m];
        for (uint16_t d = 0; d < D; d++) {
            // Tm depends on the hypothesis' direction and not on mode m.
            const double Tm = T_mas_masa(part, sismocal_direccion_hip_dinamica(sismo, d));
            double sa = 0.;
            if (!sisacel_aceleracion(sismo, T, Tm, &sa)) {
                char t[160];
                snprintf(t, sizeof t, "El codigo sismico no da la aceleracion espectral del modo %d (periodo %.4g s)",
                         m + 1, T);
                *error = t;
                return false;
            }
            const double red = sismocal_reduccion_ductilidad(sismo, T, Tm);
            // sa is in units of g, hence the factor; dividing A by omega^2 below turns it into a
            // displacement.
            const double A = sa * MODAL_G / red;
            numero(s, red);
            numero(s, sismocal_reduccion_desplazamientos(sismo, T, Tm));
            numero(s, A / r.omega2[(size_t)m]);
            numero(s, A);
        }
        s += "\r\n";
    }
    // Reached only once every mode has its spectral value, so a refused call adds no warnings.
    if (sismo->sismo_x) aviso_masa(avisos, "X", part.sumaMx);
    if (sismo->sismo_y) aviso_masa(avisos, "Y", part.sumaMy);
    vdir_crea_ruta(ruta, FALSO);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    lc_fwrite(s.data(), 1, s.size(), f, MODULO_FUENTE, __LINE__);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return true;
}
