// modal.cpp - vibration modes on the static factorisation (see modal.h).
#include "modal.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

// Computes the lowest vibration modes of a structure from a caller-supplied static solve and one
// 3x3 mass block a part. Both entry points first run prepara, which validates the problem and
// factorises each mass block as L L^T. They then look for eigenpairs of the flexibility, whose
// eigenvalue mu is 1/omega^2, so the largest mu are the lowest modes. One route builds the dense
// flexibility matrix for LAPACK; the other iterates with Spectra and passes to the dense route
// when every mode is wanted. Both hand psi = L^T phi to termina, which orders, checks, scales and
// expands the modes.
extern "C" void dsygvd_(const int *itype, const char *jobz, const char *uplo, const int *n, double *a,
                        const int *lda, double *b, const int *ldb, double *w, double *work, const int *lwork,
                        int *iwork, const int *liwork, int *info);

namespace {

// The Cholesky factors of the mass blocks, lower triangles row-major.
typedef std::array<double, 9> bloque_t;

// The mass blocks, their factors and the scatter of one problem.
struct Modelo {
    // Borrowed, not copied: the problem has to outlive the Modelo.
    const modal_problema_t *p;
    int nd;                      // dynamic freedoms
    std::vector<bloque_t> L;     // one a part
    // Mutable because the const resuelve counts here; termina copies the total into the result.
    mutable long solves = 0;

    // b = S x, x of nd entries, b of n.
    void dispersa(const double *x, std::vector<double> &b) const
    {
        std::fill(b.begin(), b.end(), 0.);
        // Entries 3k to 3k+2 of x belong to part k, and gdl gives the system freedom of each.
        // Freedoms outside gdl keep a zero load.
        for (int i = 0; i < nd; i++) b[(size_t)p->gdl[(size_t)i]] = x[i];
    }
    void resuelve(const std::vector<double> &b, std::vector<double> &x) const
    {
        p->resuelve(b.data(), x.data());
        solves++;
    }
    // y = L x (lower factor) and y = L^T x, a part at a time.
    void por_L(const double *x, double *y) const
    {
        for (size_t k = 0; k < L.size(); k++) {
            const double *l = L[k].data(), *a = x + 3 * k;
            double *c = y + 3 * k;
            // Read before anything is written, so x and y may be the same array here and in
            // por_LT. por_M has no such copies and needs separate arrays.
            const double a0 = a[0], a1 = a[1], a2 = a[2];
            c[0] = l[0] * a0;
            c[1] = l[3] * a0 + l[4] * a1;
            c[2] = l[6] * a0 + l[7] * a1 + l[8] * a2;
        }
    }
    void por_LT(const double *x, double *y) const
    {
        for (size_t k = 0; k < L.size(); k++) {
            const double *l = L[k].data(), *a = x + 3 * k;
            double *c = y + 3 * k;
            const double a0 = a[0], a1 = a[1], a2 = a[2];
            c[0] = l[0] * a0 + l[3] * a1 + l[6] * a2;
            c[1] = l[4] * a1 + l[7] * a2;
            c[2] = l[8] * a2;
        }
    }
    // phi = L^-T psi
    void entre_LT(const double *psi, double *phi) const
    {
        for (size_t k = 0; k < L.size(); k++) {
            const double *l = L[k].data(), *a = psi + 3 * k;
            double *c = phi + 3 * k;
            // Back substitution: L^T is upper triangular, so the last entry comes first. The
            // divisors are nonzero because prepara accepts no block with a pivot that is not
            // positive.
            c[2] = a[2] / l[8];
            c[1] = (a[1] - l[7] * c[2]) / l[4];
            c[0] = (a[0] - l[3] * c[1] - l[6] * c[2]) / l[0];
        }
    }
    // y = M x
    void por_M(const double *x, double *y) const
    {
        for (size_t k = 0; k < L.size(); k++) {
            const double *m = p->masa[k].data(), *a = x + 3 * k;
            double *c = y + 3 * k;
            for (int i = 0; i < 3; i++) c[i] = m[3 * i] * a[0] + m[3 * i + 1] * a[1] + m[3 * i + 2] * a[2];
        }
    }
};

// The operator psi -> L^T S^T K^-1 S L psi that Spectra iterates.
class Operador {
public:
    using Scalar = double;
    explicit Operador(const Modelo &m) : m_(m), x_((size_t)m.nd), b_((size_t)m.p->n), s_((size_t)m.p->n) {}
    Eigen::Index rows() const { return m_.nd; }
    Eigen::Index cols() const { return m_.nd; }
    // With F = S^T K^-1 S, F M phi = mu phi becomes L^T F L psi = mu psi for psi = L^T phi. That
    // form is symmetric whenever K is, as the symmetric solver requires, and mu is unchanged. Each
    // call costs one static solve.
    void perform_op(const double *x, double *y) const
    {
        m_.por_L(x, x_.data());
        m_.dispersa(x_.data(), b_);
        m_.resuelve(b_, s_);
        // S^T: keeps the displacements at the dynamic freedoms. x_ can be reused because its loads
        // have already gone into b_.
        for (int i = 0; i < m_.nd; i++) x_[(size_t)i] = s_[(size_t)m_.p->gdl[(size_t)i]];
        m_.por_LT(x_.data(), y);
    }

private:
    // A reference, so the Modelo must stay alive as long as the operator.
    const Modelo &m_;
    mutable std::vector<double> x_, b_, s_;
};

bool falla(modal_resultado_t *r, int fallo, int parte, const char *formato, ...)
    __attribute__((format(printf, 4, 5)));

// Drops any modes already stored, so a failed result never carries a partial set, and always
// returns false so that callers can return the call itself. It leaves convergidos alone. Text
// beyond 511 characters is cut.
bool falla(modal_resultado_t *r, int fallo, int parte, const char *formato, ...)
{
    char texto[512];
    va_list va;
    va_start(va, formato);
    vsnprintf(texto, sizeof texto, formato, va);
    va_end(va);
    r->numModos = 0;
    r->omega2.clear();
    r->phi.clear();
    r->u.clear();
    r->fallo = fallo;
    r->parte = parte;
    r->mensaje = texto;
    return false;
}

// Checks the problem and factorises the mass blocks.
bool prepara(const modal_problema_t &p, int numModos, Modelo *m, modal_resultado_t *r)
{
    *r = modal_resultado_t{};
    m->p = &p;
    const size_t partes = p.masa.size();
    if (p.n <= 0 || !p.resuelve || partes == 0 || p.gdl.size() != 3 * partes || numModos < 1)
        return falla(r, MODAL_DATOS, -1, "Datos del calculo modal incoherentes (%d grados dinamicos, %zu partes)",
                     (int)p.gdl.size(), partes);
    std::vector<char> usado((size_t)p.n, 0);
    for (size_t i = 0; i < p.gdl.size(); i++) {
        const int g = p.gdl[i];
        // The range tests come first because they guard the index into usado. A repeated freedom
        // would make dispersa overwrite one load with another. Index 4 of gdl, for example, is
        // reported as part 1.
        if (g < 0 || g >= p.n || usado[(size_t)g])
            return falla(r, MODAL_DATOS, (int)(i / 3), "Grado dinamico %d de la parte de planta %d fuera del sistema o repetido",
                         g, (int)(i / 3));
        usado[(size_t)g] = 1;
    }
    m->nd = (int)p.gdl.size();
    m->L.assign(partes, bloque_t{});
    for (size_t k = 0; k < partes; k++) {
        const double *a = p.masa[k].data();
        double *l = m->L[k].data();
        double escala = 0.;
        for (int i = 0; i < 9; i++) escala = std::max(escala, std::fabs(a[i]));
        bool bien = escala > 0. && std::isfinite(escala);
        // Symmetry matters because the factorisation reads the lower triangle while por_M uses the
        // whole block; the two must describe the same mass. The tolerance is relative: with a
        // largest entry of 2000 it is 2e-6.
        for (int i = 0; bien && i < 3; i++)
            for (int j = 0; j < i; j++)
                if (std::fabs(a[3 * i + j] - a[3 * j + i]) > 1e-9 * escala) bien = false;
        // lower triangle, row by row
        for (int i = 0; bien && i < 3; i++) {
            for (int j = 0; bien && j <= i; j++) {
                double s = a[3 * i + j];
                // Subtracts what the earlier columns already account for. The block (4 2 0; 2 5 0;
                // 0 0 9) gives l00 = 2, l10 = 2/2 = 1, l11 = sqrt(5 - 1) = 2 and l22 = 3.
                for (int k2 = 0; k2 < j; k2++) s -= l[3 * i + k2] * l[3 * j + k2];
                if (i == j) {
                    // Written as a negated comparison so that a NaN pivot fails too. A part with
                    // no mass in just one of its three directions is also rejected here.
                    if (!(s > 1e-12 * escala)) bien = false;
                    else l[3 * i + i] = std::sqrt(s);
                } else l[3 * i + j] = s / l[3 * j + j];
            }
        }
        if (!bien) return falla(r, MODAL_SIN_MASA, (int)k, "La parte de planta %d no tiene masa (o su matriz de masas no es definida positiva)", (int)k);
    }
    return true;
}

// The part that carries most of the mode's kinetic energy.
int parte_del_modo(const Modelo &m, const std::vector<double> &phi)
{
    // Compares phi^T M phi part by part; the factor omega^2/2 is common to all parts and can be
    // left out. On a tie the lower part number wins.
    int mejor = 0;
    double maximo = -1.;
    std::vector<double> mp((size_t)m.nd);
    m.por_M(phi.data(), mp.data());
    for (size_t k = 0; k < m.L.size(); k++) {
        double e = 0.;
        for (int i = 0; i < 3; i++) e += phi[3 * k + (size_t)i] * mp[3 * k + (size_t)i];
        if (e > maximo) {
            maximo = e;
            mejor = (int)k;
        }
    }
    return mejor;
}

// Takes the eigenpairs (mu, psi) found, checks them and fills the result.
bool termina(const Modelo &m, int numModos, std::vector<double> mu, std::vector<std::vector<double>> psi,
             modal_resultado_t *r)
{
    // increasing omega^2: decreasing mu, with any non-positive one (a
    // mechanism) in front
    std::vector<size_t> orden(mu.size());
    for (size_t i = 0; i < orden.size(); i++) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
        // For mu = 0.2, -0.1, 0.5 the order becomes -0.1, 0.5, 0.2, so a mechanism is reported
        // before any valid mode is stored.
        const bool ma = !(mu[a] > 0.), mb = !(mu[b] > 0.);
        if (ma != mb) return ma;
        return mu[a] > mu[b];
    });
    r->convergidos = (int)mu.size();
    for (size_t i = 0; i < orden.size(); i++) {
        const size_t j = orden[i];
        std::vector<double> phi((size_t)m.nd);
        // Recovered before the checks because a failure needs the mode shape to name the part
        // responsible.
        m.entre_LT(psi[j].data(), phi.data());
        if (!(mu[j] > 0.) || !std::isfinite(mu[j])) {
            const int parte = parte_del_modo(m, phi);
            return falla(r, MODAL_MECANISMO, parte,
                         "Mecanismo en la parte de planta %d: el modo %d tiene frecuencia nula o negativa", parte,
                         (int)i + 1);
        }
        // T = 2 pi / omega with mu = 1/omega^2. For mu = 0.01, omega^2 is 100 and T is about 0.628
        // s. Since mu decreases, the longest period is tested first.
        const double T = 2. * M_PI * std::sqrt(mu[j]);
        if (T > MODAL_PERIODO_MAXIMO) {
            const int parte = parte_del_modo(m, phi);
            return falla(r, MODAL_SIN_RIGIDEZ, parte,
                         "La parte de planta %d tiene masa y no tiene rigidez lateral (periodo %.4g s)", parte, T);
        }
        // the entry of largest magnitude positive
        size_t k = 0;
        // The small margin keeps the earliest of nearly equal entries, so rounding does not decide
        // the sign: (-0.5, 0.5) picks entry 0 and becomes (0.5, -0.5).
        for (size_t q = 1; q < phi.size(); q++)
            if (std::fabs(phi[q]) > std::fabs(phi[k]) * (1. + 1e-9)) k = q;
        if (phi[k] < 0.)
            for (double &v : phi) v = -v;
        r->omega2.push_back(1. / mu[j]);
        r->phi.push_back(std::move(phi));
    }
    if ((int)r->omega2.size() < numModos) {
        // Saved first because falla empties omega2. Asking for 5 modes of a single part ends here,
        // as its 3 freedoms give at most 3.
        const int alcanzados = (int)r->omega2.size();
        falla(r, MODAL_POCOS_MODOS, -1, "Solo se han obtenido %d modos de los %d pedidos", alcanzados, numModos);
        r->convergidos = alcanzados;
        return false;
    }
    r->omega2.resize((size_t)numModos);
    r->phi.resize((size_t)numModos);
    // expansion to every freedom: u = K^-1 S M phi omega^2
    std::vector<double> f((size_t)m.nd), b((size_t)m.p->n), u((size_t)m.p->n);
    // The inertia forces omega^2 M phi, applied as a static load, reproduce phi at the dynamic
    // freedoms and give the matching displacements everywhere else. This adds one solve a mode,
    // counted in aplicaciones.
    for (int q = 0; q < numModos; q++) {
        m.por_M(r->phi[(size_t)q].data(), f.data());
        for (double &v : f) v *= r->omega2[(size_t)q];
        m.dispersa(f.data(), b);
        m.resuelve(b, u);
        r->u.push_back(u);
    }
    r->numModos = numModos;
    r->aplicaciones = m.solves;
    r->fallo = MODAL_BIEN;
    r->parte = -1;
    return true;
}

}  // namespace

bool modal_calcula_denso(const modal_problema_t &p, int numModos, modal_resultado_t *r)
{
    Modelo m;
    if (!prepara(p, numModos, &m, r)) return false;
    const int nd = m.nd;
    if (nd > MODAL_MAX_DENSO)
        return falla(r, MODAL_DATOS, -1, "Demasiados grados dinamicos para el calculo directo (%d)", nd);
    // flexibility on the dynamic freedoms, one solve a column
    std::vector<double> F((size_t)nd * (size_t)nd), e((size_t)nd, 0.), b((size_t)p.n), x((size_t)p.n);
    // Column j is the response to a unit load on dynamic freedom j, stored contiguously as LAPACK
    // expects. The entry of e is cleared again so that the next column starts from zeros.
    for (int j = 0; j < nd; j++) {
        e[(size_t)j] = 1.;
        m.dispersa(e.data(), b);
        m.resuelve(b, x);
        e[(size_t)j] = 0.;
        for (int i = 0; i < nd; i++) F[(size_t)j * (size_t)nd + (size_t)i] = x[(size_t)p.gdl[(size_t)i]];
    }
    for (int j = 0; j < nd; j++)
        for (int i = 0; i < j; i++) {
            // LAPACK is told to read one triangle; averaging first lets both halves count when the
            // solves are not exactly symmetric.
            const double s = 0.5 * (F[(size_t)j * nd + i] + F[(size_t)i * nd + j]);
            F[(size_t)j * nd + i] = F[(size_t)i * nd + j] = s;
        }
    // the mass, block diagonal
    std::vector<double> B((size_t)nd * (size_t)nd, 0.);
    for (size_t k = 0; k < p.masa.size(); k++)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) B[(3 * k + (size_t)j) * (size_t)nd + 3 * k + (size_t)i] = p.masa[k][(size_t)(3 * i + j)];
    // F M phi = mu phi, phi^T M phi = 1
    const int itype = 2, n = nd;
    int info = 0, lwork = -1, liwork = -1, iw = 0;
    double w0 = 0.;
    std::vector<double> mu((size_t)nd);
    // Workspace query: lengths of -1 make LAPACK return the sizes it wants in w0 and iw without
    // solving anything.
    dsygvd_(&itype, "V", "L", &n, F.data(), &n, B.data(), &n, mu.data(), &w0, &lwork, &iw, &liwork, &info);
    lwork = (int)w0;
    liwork = iw;
    std::vector<double> work((size_t)std::max(lwork, 1));
    std::vector<int> iwork((size_t)std::max(liwork, 1));
    // On success F holds the eigenvectors in its columns, scaled to phi^T M phi = 1, and B has
    // been overwritten by its factor.
    dsygvd_(&itype, "V", "L", &n, F.data(), &n, B.data(), &n, mu.data(), work.data(), &lwork, iwork.data(), &liwork,
            &info);
    if (info != 0) return falla(r, MODAL_POCOS_MODOS, -1, "El calculo directo de los modos no converge (%d)", info);
    // the modes of largest |mu|, each as psi = L^T phi for termina
    std::vector<size_t> orden((size_t)nd);
    for (size_t i = 0; i < orden.size(); i++) orden[i] = i;
    // Ordering by magnitude keeps a large negative mu in the selection, so termina can report it.
    // Of -3, 0.1 and 2 with two modes asked, -3 and 2 are taken.
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t c) { return std::fabs(mu[a]) > std::fabs(mu[c]); });
    const size_t tomados = std::min((size_t)numModos, (size_t)nd);
    std::vector<double> mus;
    std::vector<std::vector<double>> psis;
    for (size_t i = 0; i < tomados; i++) {
        const double *phi = F.data() + orden[i] * (size_t)nd;
        std::vector<double> psi((size_t)nd);
        m.por_LT(phi, psi.data());
        mus.push_back(mu[orden[i]]);
        psis.push_back(std::move(psi));
    }
    return termina(m, numModos, std::move(mus), std::move(psis), r);
}

bool modal_calcula(const modal_problema_t &p, int numModos, modal_resultado_t *r)
{
    Modelo m;
    if (!prepara(p, numModos, &m, r)) return false;
    // Spectra needs fewer eigenvalues than the matrix order, so a request for all the modes or
    // more goes to the dense route, which runs prepara again on its own Modelo.
    if (numModos >= m.nd) return modal_calcula_denso(p, numModos, r);
    Operador op(m);
    // Spectra requires numModos < ncv <= nd, which the test above guarantees. Five modes give 30
    // vectors when nd is 300, but 12 when nd is 12.
    const Eigen::Index ncv = std::min<Eigen::Index>(2 * numModos + 20, m.nd);
    std::vector<double> mus;
    std::vector<std::vector<double>> psis;
    try {
        Spectra::SymEigsSolver<Operador> eigs(op, numModos, ncv);
        eigs.init();
        // Largest magnitude in mu selects the lowest frequencies, with no shift needed. If just
        // some pairs converge they still go to termina, which reports the shortfall unless it
        // finds a mechanism or an excessive period first.
        const Eigen::Index nconv =
            eigs.compute(Spectra::SortRule::LargestMagn, 1000, 1e-10, Spectra::SortRule::LargestAlge);
        if (nconv > 0) {
            const Eigen::VectorXd val = eigs.eigenvalues();
            const Eigen::MatrixXd vec = eigs.eigenvectors();
            for (Eigen::Index i = 0; i < val.size(); i++) {
                mus.push_back(val[i]);
                // Eigen stores the matrix by columns, so each eigenvector is one contiguous run of
                // nd values.
                psis.emplace_back(vec.col(i).data(), vec.col(i).data() + vec.rows());
            }
        }
    } catch (const std::exception &) {   // the solver's own refusals: no mode kept
        // With both lists empty, termina reports that 0 modes were obtained.
        mus.clear();
        psis.clear();
    }
    return termina(m, numModos, std::move(mus), std::move(psis), r);
}
