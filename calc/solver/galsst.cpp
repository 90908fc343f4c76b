// galsst.cpp - the sub-structures: condensation of the interior block,
// the uses as explicit-matrix elements, the recovery of the interior DOFs.
#include "galsst.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <cholmod.h>
#include <malloc.h>

#include "frelems.h"
#include "frtipos.h"
#include "velkstr.h"

namespace {

void cholmod_calla(int, const char *, int, const char *) {}

// Bytes the condensations running at once may take for their work arrays.
const uint64_t GAL_MEMORIA_CONDENSACION = 256ull << 20;

inline size_t empaq(size_t i, size_t j) { return i <= j ? j * (j + 1) / 2 + i : i * (i + 1) / 2 + j; }

// The side of the cut at level z a triangle lies on: -1 below, 1 above, 0
// when it has no node at z.
int lado_del_corte(const gal_elemento_t &e, double z)
{
    BOOL toca = FALSO;
    double zc = 0;
    const double *nudos = e.nudos.o_vacio().p;
    for (int k = 0; k < 6; k++) toca = toca || std::fabs(nudos[3 * k + 2] - z) <= 1e-6;
    for (int k = 0; k < 3; k++) zc += nudos[3 * k + 2] / 3;
    return toca ? (zc < z ? -1 : 1) : 0;
}

// Every cut totalled by the triangles of one use (elements desde .. end)
// taken by each of its triangles that touches it from the same side.
void completa_cortes(std::vector<gal_elemento_t> *v, size_t desde)
{
    std::vector<std::pair<gal_corte_t, int>> cortes;
    for (size_t i = desde; i < v->size(); i++) {
        const gal_elemento_t &e = (*v)[i];
        if (e.tipo != FR_TRIANG6 || e.totalizado == 0) continue;
        BOOL visto = FALSO;
        for (const auto &c : cortes) visto = visto || c.first.registro == e.totalizado;
        if (!visto) cortes.push_back({gal_corte_t{e.totalizado, e.cota, e.xRef, e.yRef}, lado_del_corte(e, e.cota)});
    }
    for (const auto &[c, lado] : cortes)
        for (size_t i = desde; i < v->size(); i++) {
            gal_elemento_t &e = (*v)[i];
            if (e.tipo != FR_TRIANG6 || e.totalizado == c.registro || lado == 0) continue;
            if (lado_del_corte(e, c.cota) == lado) e.cortes.push_back(c);
        }
}

// Each external's description from the first element that has it, a
// floor's numbers through locel (NULL: its own) and its point moved by off.
// Each external's description as the first element that has it gives it
// (kept once condensed, when the elements are let go).
void toma_descripciones(gal_subestructura_t *s)
{
    const uint32_t NE = s->numExt;
    s->descExt.assign(NE, fr_desc_gdl_t{});
    s->conDesc.assign(NE, 0);
    for (const gal_elemento_t &x : s->elementos)
        for (uint16_t i = 0; i < x.nevab; i++) {
            const uint32_t a = (uint32_t)x.locel[i] - 1;
            if (a >= NE || s->conDesc[a] || i >= x.desc.size()) continue;
            s->descExt[a] = x.desc[i];
            s->conDesc[a] = 1;
        }
}

void descripciones(const gal_subestructura_t *s, const std::vector<int32_t> *locel, const double off[3],
                   std::vector<fr_desc_gdl_t> *desc)
{
    const uint32_t NE = s->numExt;
    gal_subestructura_t propia;
    if (s->conDesc.size() != NE) {   // not condensed: from its elements
        propia.numExt = NE;
        propia.elementos = s->elementos;
        toma_descripciones(&propia);
        s = &propia;
    }
    desc->assign(NE, fr_desc_gdl_t{});
    auto mapa = [&](int32_t g) {
        return g >= 1 && (uint32_t)g <= NE ? (locel != NULL ? (*locel)[(size_t)g - 1] : g) : -1;
    };
    for (uint32_t a = 0; a < NE; a++) {
        if (!s->conDesc[a]) continue;
        fr_desc_gdl_t d = s->descExt[a];
        if (d.tipo == 6) d.gdl_x = mapa(d.gdl_x), d.gdl_y = mapa(d.gdl_y);
        if (d.tipo != 0) d.x += off[0], d.y += off[1], d.z += off[2];
        (*desc)[a] = d;
    }
}

// X then Y of b at the end of f, under m (the condensations write from
// several threads), and let go; kept in memory (FALSO) when they cannot be
// written.
BOOL aparta_xy(gal_subestructura_t *b, FILE *f, std::mutex *m)
{
    if (f == NULL) return FALSO;
    BOOL bien;
    {
        const std::lock_guard<std::mutex> cerrojo(*m);
        bien = fseeko(f, 0, SEEK_END) == 0;
        const off_t pos = bien ? ftello(f) : -1;
        for (const std::vector<double> *v : {&b->X, &b->Y})
            bien = bien && (v->empty() || fwrite(v->data(), sizeof(double), v->size(), f) == v->size());
        bien = bien && pos >= 0 && fflush(f) == 0;
        if (bien) b->posXY1 = (uint64_t)pos + 1;
    }
    if (bien) std::vector<double>().swap(b->X), std::vector<double>().swap(b->Y);
    return bien;
}

// b's X and Y read back from f where aparta_xy put them.
BOOL recobra_xy(gal_subestructura_t *b, FILE *f, uint16_t F)
{
    b->X.resize((size_t)b->numInt * b->numExt);
    b->Y.resize((size_t)b->numInt * F);
    BOOL bien = f != NULL && b->posXY1 > 0 && fseeko(f, (off_t)(b->posXY1 - 1), SEEK_SET) == 0;
    for (std::vector<double> *v : {&b->X, &b->Y})
        bien = bien && (v->empty() || fread(v->data(), sizeof(double), v->size(), f) == v->size());
    return bien;
}

// A sub-structure's own elements once every use has its copies: what the
// result files still read of them (their numbers, descriptions, force
// points and places) kept, the rest let go.
void recortados(gal_subestructura_t *b)
{
    for (gal_elemento_t &e : b->elementos) {
        gal_elemento_t r{};
        r.ielem = e.ielem, r.tipo = e.tipo, r.nevab = e.nevab;
        r.locel = std::move(e.locel), r.desc = std::move(e.desc);
        r.num_puntos_esf = e.num_puntos_esf, r.pos_primer_esf = e.pos_primer_esf;
        r.nudos = std::move(e.nudos);
        r.cota = e.cota, r.xRef = e.xRef, r.yRef = e.yRef;
        for (int q = 0; q < 3; q++) r.org[q] = e.org[q], r.ext[q] = e.ext[q];
        e = std::move(r);
    }
}

}   // namespace

BOOL gal_sst_condensa_todas(gal_solucion_t *s, size_t hasta, BOOL masas, std::string *error, const gal_lee_sst_t &lee,
                            size_t *leidoMal)
{
    const size_t N = s->subestructuras.size();
    hasta = std::min(hasta, N);
    const size_t cuantas = lee ? N : hasta;   // taken by the threads
    if (leidoMal != NULL) *leidoMal = N;
    if (cuantas == 0) return CIERTO;
    if (!s->apartadoXY && hasta > 0) {
        if (FILE *f = gal_temporal()) s->apartadoXY = std::shared_ptr<FILE>(f, fclose);
        else gal_aviso_temporal(s);
    }
    // Each sub-structure is factorised and solved with the BLAS on one
    // thread, the run's threads taking one sub-structure each: OpenBLAS
    // splits a call's sums by its thread count, so a condensation spread
    // over the threads gave results that changed in their last bits with
    // the machine's load.  One thread a sub-structure gives the same bits
    // whatever the count, and is faster than every thread on one.
    gal_pon_hilos(1);
    std::vector<std::string> errores(cuantas), erroresLectura(lee ? N : 0);
    std::vector<char> bien(cuantas, 1);
    std::atomic<size_t> siguiente{0}, primerFallo{hasta}, primeraLectura{N};
    std::atomic<bool> enMemoria{false};   // some X and Y not written apart
    std::mutex cerrojo;
    // the condensations at once, within the memory (the readings beside
    // them hold one sub-structure's elements each)
    std::mutex mTurno;
    std::condition_variable cvTurno;
    size_t libres = 1;
    auto rebaja = [](std::atomic<size_t> *a, size_t k) {
        for (size_t f = a->load(); k < f && !a->compare_exchange_weak(f, k);) {
        }
    };
    auto trabaja = [&]() {
        gal_pon_hilos(1);   // this thread's OpenMP team too
        for (size_t k; (k = siguiente++) < cuantas;) {
            if (k > primeraLectura.load()) break;   // past a failed reading: nothing after it is needed
            if (!lee && k > primerFallo.load()) break;   // past a failure: nothing after it is needed
            gal_subestructura_t &b = s->subestructuras[k];
            BOOL leida = CIERTO;
            if (lee) try {
                    leida = lee(k, &erroresLectura[k]);
                } catch (const std::bad_alloc &) {
                    erroresLectura[k] = cad_formato_texto("Sin memoria para leer la subestructura %zu", k + 1);
                    leida = FALSO;
                }
            if (!leida) {
                rebaja(&primeraLectura, k);
                std::vector<gal_elemento_t>().swap(b.elementos);
                continue;
            }
            // read only: past the last to condense, or past a failed condensation
            if (k >= hasta || k > primerFallo.load()) {
                std::vector<gal_elemento_t>().swap(b.elementos);
                continue;
            }
            // its turn among those condensing at once
            {
                std::unique_lock<std::mutex> l(mTurno);
                cvTurno.wait(l, [&] { return libres > 0; });
                libres--;
            }
            // memory running out is this one's failure: the others end as
            // after any failure, the run with its message
            BOOL condensada = FALSO;
            try {
                condensada = gal_sst_condensa(&b, (uint16_t)k, s->F, masas, &errores[k]);
            } catch (const std::bad_alloc &) {
                errores[k] = cad_formato_texto("Sin memoria para condensar la subestructura %zu", k + 1);
            }
            if (condensada && s->apartadoXY && !aparta_xy(&b, s->apartadoXY.get(), &cerrojo)) enMemoria = true;
            {
                std::lock_guard<std::mutex> l(mTurno);
                libres++;
            }
            cvTurno.notify_one();
            if (!condensada) {
                bien[k] = 0;
                std::vector<gal_elemento_t>().swap(b.elementos);
                rebaja(&primerFallo, k);
            }
        }
    };
    // as many at once as their work arrays fit in GAL_MEMORIA_CONDENSACION
    // (the largest sub-structure's: K_ie, the right-hand sides and their
    // solution, X, and with masses T and M T); the bits do not depend on it
    uint64_t mayor = 1;
    for (size_t k = 0; k < cuantas; k++) {
        const gal_subestructura_t &b = s->subestructuras[k];
        const uint64_t NI = b.numVar - b.numExt, NE = b.numExt;
        mayor = std::max<uint64_t>(mayor, 8 * (NI * (3 * (NE + s->F) + 2 * NE) + (uint64_t)b.numVar * NE));
    }
    std::vector<std::thread> hilos;
    const size_t n = std::min<size_t>({(size_t)std::max(1, s->hilos), cuantas,
                                       (size_t)std::max<uint64_t>(1, GAL_MEMORIA_CONDENSACION / mayor)});
    libres = n;
    // reading too: every thread of the run reads, n of them condense at once
    const size_t conLectura = lee ? std::min<size_t>((size_t)std::max(1, s->hilos), cuantas) : n;
    for (size_t i = 1; i < conLectura; i++) try {
            hilos.emplace_back(trabaja);
        } catch (const std::system_error &) {
            break;   // fewer threads: the others take their share
        }
    trabaja();
    for (std::thread &h : hilos) h.join();
    gal_pon_hilos(s->hilos);
    if (enMemoria.load()) gal_aviso_temporal(s);
    malloc_trim(0);   // the work arrays and the element figures freed inside the threads' heaps go back
    if (primeraLectura.load() < N) {
        const size_t k = primeraLectura.load();
        if (leidoMal != NULL) *leidoMal = k;
        *error = erroresLectura[k];
        return FALSO;
    }
    for (size_t k = 0; k < hasta; k++)
        if (!bien[k]) {
            *error = errores[k];
            return FALSO;
        }
    return CIERTO;
}

BOOL gal_sst_condensa(gal_subestructura_t *s, uint16_t sst, uint16_t F, BOOL masas, std::string *error)
{
    const uint32_t NV = s->numVar, NE = s->numExt;
    // own DOFs: externals first, the rest interior unless fixed
    std::vector<char> fijo(NV, 0);
    for (uint32_t g = 0; g < NV; g++) fijo[g] = s->interior.size() == NV && s->interior[g] == -2;
    s->interior.assign(NV, -1);
    std::vector<char> tocado(NV, 0);
    for (const gal_elemento_t &e : s->elementos)
        for (int32_t g : e.locel) {
            if (g < 1 || (uint32_t)g > NV) {
                *error = cad_formato_texto("Subestructura %u, elemento %u: grado %d fuera de 1..%u", sst + 1u, e.ielem, g, NV);
                return FALSO;
            }
            tocado[(size_t)g - 1] = 1;
        }
    s->numInt = 0;
    for (uint32_t g = NE; g < NV; g++)
        if (!fijo[g] && tocado[g]) s->interior[g] = (int32_t)s->numInt++;
    const uint32_t NI = s->numInt;
    // the blocks: K_ii upper (triplets), K_ie dense (NI x NE, column-major),
    // K_ee packed, loads
    std::vector<int64_t> ti, tj;
    std::vector<double> tx, diag(NI, 0.0);
    std::vector<double> Kie((size_t)NI * NE, 0.0), Kee((size_t)NE * (NE + 1) / 2, 0.0);
    std::vector<double> fi((size_t)NI * F, 0.0), fe((size_t)NE * F, 0.0);
    // the masses kept as full triplets on own DOFs (both triangles)
    std::vector<uint32_t> mi, mj;
    std::vector<double> mx;
    for (const gal_elemento_t &e : s->elementos) {
        for (uint16_t j = 0; j < e.nevab; j++)
            for (uint16_t i = 0; i < e.nevab; i++) {
                const uint32_t a = (uint32_t)e.locel[i] - 1, b = (uint32_t)e.locel[j] - 1;
                const double k = e.estif[empaq(i, j)];
                if (masas && !e.emasa.empty() && e.emasa[empaq(i, j)] != 0.0)
                    mi.push_back(a), mj.push_back(b), mx.push_back(e.emasa[empaq(i, j)]);
                if (k == 0.0) continue;
                const int32_t ra = a < NE ? -1 : s->interior[a], rb = b < NE ? -1 : s->interior[b];
                if (a < NE && b < NE) {
                    if (a <= b) Kee[empaq(a, b)] += k;
                } else if (ra >= 0 && rb >= 0) {
                    if (ra > rb) continue;
                    ti.push_back(ra), tj.push_back(rb), tx.push_back(k);
                    if (ra == rb) diag[(size_t)ra] += k;
                } else if (ra >= 0 && b < NE) {
                    Kie[(size_t)b * NI + (size_t)ra] += k;
                }
            }
        for (uint16_t h = 0; h < F; h++)
            for (uint16_t i = 0; i < e.nevab; i++) {
                const uint32_t a = (uint32_t)e.locel[i] - 1;
                const double f = e.eload[(size_t)h * e.nevab + i];
                if (a < NE) fe[(size_t)h * NE + a] += f;
                else if (s->interior[a] >= 0) fi[(size_t)h * NI + (size_t)s->interior[a]] += f;
            }
    }
    double dmax = 0.0;
    for (double d : diag) dmax = std::max(dmax, std::fabs(d));
    for (uint32_t g = NE; g < NV; g++) {
        const int32_t r = s->interior[g];
        if (r >= 0 && !(diag[(size_t)r] > 1e-14 * dmax)) {
            *error = cad_formato_texto("Mecanismo: subestructura %u, grado interior %u (nudo %u) sin rigidez", sst + 1u, g + 1,
                         g / 3 + 1);
            return FALSO;
        }
    }
    s->X.assign((size_t)NI * NE, 0.0);
    s->Y.assign((size_t)NI * F, 0.0);
    if (NI > 0) {
        cholmod_common c;
        cholmod_l_start(&c);
        c.error_handler = cholmod_calla;
        c.supernodal = CHOLMOD_SUPERNODAL;
        cholmod_triplet *T = cholmod_l_allocate_triplet(NI, NI, tx.size(), 1, CHOLMOD_REAL, &c);
        BOOL bien = T != NULL;
        cholmod_sparse *K = NULL;
        cholmod_factor *L = NULL;
        if (bien) {
            memcpy(T->i, ti.data(), ti.size() * sizeof(int64_t));
            memcpy(T->j, tj.data(), tj.size() * sizeof(int64_t));
            memcpy(T->x, tx.data(), tx.size() * sizeof(double));
            T->nnz = tx.size();
            K = cholmod_l_triplet_to_sparse(T, 0, &c);
            cholmod_l_free_triplet(&T, &c);
            bien = K != NULL;
        }
        if (bien) {
            L = cholmod_l_analyze(K, &c);
            bien = L != NULL && cholmod_l_factorize(K, L, &c) && c.status != CHOLMOD_NOT_POSDEF && L->minor >= NI;
            if (!bien) {
                uint32_t g = 0;
                if (L != NULL && L->minor < NI) {
                    const int64_t fila = L->Perm != NULL ? ((const int64_t *)L->Perm)[L->minor] : (int64_t)L->minor;
                    for (uint32_t q = NE; q < NV; q++)
                        if (s->interior[q] == fila) g = q + 1;
                }
                *error = cad_formato_texto("Mecanismo: subestructura %u, grado interior %u (nudo %u): pivote no positivo", sst + 1u,
                             g, g > 0 ? (g - 1) / 3 + 1 : 0);
            }
        } else {
            *error = cad_formato_texto("Subestructura %u: sin memoria para su matriz interior", sst + 1u);
        }
        // X = K_ii^-1 K_ie, Y = K_ii^-1 f_i in one solve
        if (bien) {
            const size_t nc = (size_t)NE + F;
            cholmod_dense *B = cholmod_l_allocate_dense(NI, nc, NI, CHOLMOD_REAL, &c);
            bien = B != NULL;
            if (bien) {
                double *b = (double *)B->x;
                memcpy(b, Kie.data(), Kie.size() * sizeof(double));
                memcpy(b + Kie.size(), fi.data(), fi.size() * sizeof(double));
                cholmod_dense *Xd = cholmod_l_solve(CHOLMOD_A, L, B, &c);
                bien = Xd != NULL;
                if (bien) {
                    const double *x = (const double *)Xd->x;
                    memcpy(s->X.data(), x, s->X.size() * sizeof(double));
                    memcpy(s->Y.data(), x + s->X.size(), s->Y.size() * sizeof(double));
                    cholmod_l_free_dense(&Xd, &c);
                }
                cholmod_l_free_dense(&B, &c);
            }
            if (!bien) *error = cad_formato_texto("Subestructura %u: la eliminacion de sus grados interiores ha fallado", sst + 1u);
        }
        if (L != NULL) cholmod_l_free_factor(&L, &c);
        if (K != NULL) cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        if (!bien) return FALSO;
    }
    // K_c = K_ee - K_ie' X; f_c = f_e - K_ie' Y (= f_e - X' f_i)
    s->Kc = Kee;
    for (uint32_t j = 0; j < NE; j++)
        for (uint32_t i = 0; i <= j; i++) {
            double v = 0;
            // data() + offset: a sub-structure without interior DOFs (NI 0) has empty arrays
            const double *a = Kie.data() + (size_t)i * NI, *x = s->X.data() + (size_t)j * NI;
            for (uint32_t r = 0; r < NI; r++) v += a[r] * x[r];
            s->Kc[empaq(i, j)] -= v;
        }
    s->Fc = fe;
    for (uint16_t h = 0; h < F; h++)
        for (uint32_t i = 0; i < NE; i++) {
            double v = 0;
            const double *x = s->X.data() + (size_t)i * NI, *f = fi.data() + (size_t)h * NI;
            for (uint32_t r = 0; r < NI; r++) v += x[r] * f[r];
            s->Fc[(size_t)h * NE + i] -= v;
        }
    // M_c = T' M T with T the rows e_i on an external, -X on an interior DOF
    s->Mc.clear();
    if (masas) {
        // T's interior rows (-X, one row of NE per interior DOF) laid out
        // once; an external's row is its unit vector and a fixed DOF's is
        // zero, so only their non-zero terms are added: the sums are the
        // same, term for term and in the same order
        std::vector<double> XT((size_t)NI * NE);
        for (uint32_t k = 0; k < NE; k++)
            for (uint32_t r = 0; r < NI; r++) XT[(size_t)r * NE + k] = -s->X[(size_t)k * NI + r];
        auto fila = [&](uint32_t a) -> const double * {   // an interior DOF's row of T, or NULL
            return a >= NE && s->interior[a] >= 0 ? &XT[(size_t)s->interior[a] * NE] : NULL;
        };
        std::vector<double> MT((size_t)NV * NE, 0.0);
        for (size_t q = 0; q < mx.size(); q++) {
            double *m = &MT[(size_t)mi[q] * NE];
            if (mj[q] < NE) m[mj[q]] += mx[q] * 1.0;
            else if (const double *t = fila(mj[q]))
                for (uint32_t k = 0; k < NE; k++) m[k] += mx[q] * t[k];
        }
        s->Mc.assign((size_t)NE * (NE + 1) / 2, 0.0);
        for (uint32_t a = 0; a < NV; a++) {
            const double *m = &MT[(size_t)a * NE];
            if (a < NE) {
                for (uint32_t j = a; j < NE; j++) s->Mc[empaq(a, j)] += 1.0 * m[j];
            } else if (const double *t = fila(a)) {
                for (uint32_t j = 0; j < NE; j++) {
                    double *col = &s->Mc[(size_t)j * (j + 1) / 2];
                    for (uint32_t i = 0; i <= j; i++) col[i] += t[i] * m[j];
                }
            }
        }
    }
    // condensed: of its elements only the externals' descriptions serve the
    // uses; the result phase reads them again whole
    toma_descripciones(s);
    gal_sst_resume(s, &s->resumen);
    std::vector<gal_elemento_t>().swap(s->elementos);
    return CIERTO;
}

void gal_sst_elemento_uso(const gal_subestructura_t *s, const gal_uso_t *u, uint16_t F, gal_elemento_t *e)
{
    const uint32_t NE = s->numExt;
    *e = gal_elemento_t{};
    e->ielem = u->ielem;
    e->tipo = 0;
    e->nevab = (uint16_t)NE;
    e->locel = u->locel;
    e->estif = gal_compartida_t(s->Kc.data(), s->Kc.size());
    e->emasa = s->Mc;
    e->eload.assign((size_t)F * NE, 0.0);
    for (uint16_t h = 0; h < F; h++)
        for (uint32_t i = 0; i < NE; i++) e->eload[(size_t)h * NE + i] = u->coef[h] * s->Fc[(size_t)h * NE + i];
    // the externals' descriptions, floor numbers on the building's and
    // points moved with the use
    descripciones(s, &u->locel, u->off, &e->desc);
}

void gal_sst_descripciones(const gal_subestructura_t *s, std::vector<fr_desc_gdl_t> *desc)
{
    const double cero[3] = {0, 0, 0};
    descripciones(s, NULL, cero, desc);
}

namespace {

// The elements of use u of sub-structure b on the building's numbers,
// appended to *v: an interior DOF after NumVar, a fixed one on a number
// past every DOF (value 0); each hypothesis' loads times the use's
// coefficient, points moved by its offset, the cuts its triangles add to
// completed.
void elementos_de_uso(const gal_solucion_t *s, const gal_subestructura_t &b, const gal_uso_t &u,
                      std::vector<gal_elemento_t> *v)
{
    const uint32_t NV = s->front.NumVar, NE = b.numExt;
    const uint16_t F = s->F;
    const uint32_t fuera = NV + s->numVarInt + 1;
    const size_t desde = v->size();
    for (const gal_elemento_t &x : b.elementos) {
        gal_elemento_t e = x;
        std::vector<double>().swap(e.emasa);   // condensed already: the copies need none
        for (int32_t &g : e.locel) {
            const uint32_t a = (uint32_t)g - 1;
            g = a < NE ? u.locel[a] : b.interior[a] >= 0 ? (int32_t)(NV + u.baseInt + (uint32_t)b.interior[a] + 1)
                                                           : (int32_t)fuera;
        }
        for (uint16_t h = 0; h < F; h++)
            for (uint16_t i = 0; i < e.nevab; i++) e.eload[(size_t)h * e.nevab + i] *= u.coef[h];
        if (e.num_puntos_esf > 0)
            e.pos_primer_esf = (int32_t)(b.posEsf + (uint64_t)u.uso * b.numEsf + (uint64_t)x.pos_primer_esf);
        if (e.nudos)
            for (int k = 0; k < 6; k++)
                for (int q = 0; q < 3; q++) e.nudos->p[3 * k + q] += u.off[q];
        if (e.tri) {
            for (int k = 0; k < 6; k++)
                e.tri->nudo[k].x += u.off[0], e.tri->nudo[k].y += u.off[1], e.tri->nudo[k].z += u.off[2];
            e.tri->cota += u.off[2], e.tri->x_ref += u.off[0], e.tri->y_ref += u.off[1];
        }
        for (int q = 0; q < 3; q++) e.org[q] += u.off[q], e.ext[q] += u.off[q];
        e.cota += u.off[2], e.xRef += u.off[0], e.yRef += u.off[1];
        for (fr_desc_gdl_t &d : e.desc)
            if (d.tipo != 0) d.x += u.off[0], d.y += u.off[1], d.z += u.off[2];
        v->push_back(std::move(e));
    }
    completa_cortes(v, desde);
}

}   // namespace

void gal_sst_elementos_uso(const gal_solucion_t *s, size_t iu, std::vector<gal_elemento_t> *v)
{
    const gal_uso_t &u = s->usos[iu];
    elementos_de_uso(s, s->subestructuras[u.sst], u, v);
}

void gal_sst_recorta(gal_subestructura_t *b) { recortados(b); }

BOOL gal_sst_recupera(gal_solucion_t *s, std::string *error, BOOL elementos)
{
    const uint16_t H = s->numHipTotal, F = s->F;
    s->uInt.assign((size_t)H * s->numVarInt, 0.0);
    s->elementosSST.clear();
    std::vector<double> ue;
    // a sub-structure's X and Y serve only here: each let go after its last
    // use, so that they are not held beside every use's elements; those
    // written out once condensed are read back for their uses, one
    // sub-structure's at a time
    std::vector<size_t> ultimo(s->subestructuras.size(), 0);
    for (size_t i = 0; i < s->usos.size(); i++) ultimo[s->usos[i].sst] = i;
    for (size_t iu = 0; iu < s->usos.size(); iu++) {
        const gal_uso_t &u = s->usos[iu];
        gal_subestructura_t &b = s->subestructuras[u.sst];
        const uint32_t NE = b.numExt, NI = b.numInt;
        if (b.posXY1 > 0 && b.X.size() != (size_t)NI * NE && !recobra_xy(&b, s->apartadoXY.get(), F)) {
            *error = cad_formato_texto("Subestructura %u: no se pueden leer de nuevo sus matrices condensadas", u.sst + 1u);
            return FALSO;
        }
        ue.resize(NE);
        for (uint16_t h = 0; h < H; h++) {
            for (uint32_t i = 0; i < NE; i++) ue[i] = gal_desplazamiento(s, h, (uint32_t)u.locel[i]);
            double *ui = &s->uInt[(size_t)h * s->numVarInt + u.baseInt];
            for (uint32_t r = 0; r < NI; r++) {
                double v = h < F ? u.coef[h] * b.Y[(size_t)h * NI + r] : 0.0;
                for (uint32_t k = 0; k < NE; k++) v -= b.X[(size_t)k * NI + r] * ue[k];
                ui[r] = v;
            }
        }
        if (elementos) {
            elementos_de_uso(s, b, u, &s->elementosSST);
            if (ultimo[u.sst] == iu) recortados(&b);
        }
        const BOOL sigue = iu + 1 < s->usos.size() && s->usos[iu + 1].sst == u.sst;
        if (ultimo[u.sst] == iu || (b.posXY1 > 0 && !sigue)) std::vector<double>().swap(b.X), std::vector<double>().swap(b.Y);
    }
    // every use recovered: nothing reads them again
    for (gal_subestructura_t &b : s->subestructuras) b.posXY1 = 0;
    s->apartadoXY.reset();
    s->usosAlGrabar = !elementos && !s->usos.empty();
    malloc_trim(0);
    return CIERTO;
}

void gal_sst_resume(const gal_subestructura_t *s, gal_resumen_sst_t *r)
{
    *r = gal_resumen_sst_t{};
    r->enOrden = CIERTO;
    std::vector<std::pair<uint64_t, uint64_t>> tramos;
    for (size_t i = 0; i < s->elementos.size(); i++) {
        const gal_elemento_t &e = s->elementos[i];
        if (e.tipo == FR_TRIANG6 && e.nevab == 36 && e.totalizado > 0 &&
            (r->totales.empty() || e.totalizado > r->totales.back().second))
            r->totales.push_back({e.ielem, e.totalizado});
        const uint16_t nv = (e.tipo >= 1 && e.tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e.tipo)) : 0);
        if (e.num_puntos_esf == 0 || nv == 0) continue;
        const uint64_t hasta = (uint64_t)e.pos_primer_esf + (uint64_t)nv * e.num_puntos_esf;
        if (r->fuera == 0 && (e.pos_primer_esf < 0 || hasta > s->numEsf))
            r->fuera = i + 1, r->fueraElemento = e.ielem, r->fueraDesde = e.pos_primer_esf;
        if (nv <= 16) tramos.push_back({(uint64_t)e.pos_primer_esf, hasta});
    }
    std::stable_sort(tramos.begin(), tramos.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tramos.size() && r->enOrden; i++) r->enOrden = tramos[i].first >= tramos[i - 1].second;
}

BOOL gal_sst_releidos_iguales(const gal_subestructura_t *s)
{
    for (const gal_elemento_t &e : s->elementos)
        for (int32_t g : e.locel)
            if (g < 1 || (uint32_t)g > s->numVar) return FALSO;
    gal_resumen_sst_t r;
    gal_sst_resume(s, &r);
    const gal_resumen_sst_t &a = s->resumen;
    return r.totales == a.totales && r.fuera == a.fuera && r.fueraElemento == a.fueraElemento &&
           r.fueraDesde == a.fueraDesde && r.enOrden == a.enOrden;
}
