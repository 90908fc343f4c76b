// galbajada.cpp - one right-hand side solved with a supernodal Cholesky
// factor on several threads (see galbajada.h).
#include "galbajada.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <queue>
#include <system_error>
#include <thread>

// The threads of one plan: started with it, woken for each share-out, so
// that the large supernodes above the subtrees can share their rows.
struct gal_equipo_t {
    std::vector<std::thread> hilos;
    std::mutex m;
    std::condition_variable cv, listo;
    uint64_t ronda = 0;
    bool fin = false;
    const std::function<void(size_t, size_t)> *tarea = nullptr;
    size_t partes = 0;
    std::atomic<size_t> siguiente{0};
    size_t trabajando = 0;

    void trabaja(size_t t)
    {
        for (size_t i; (i = siguiente.fetch_add(1)) < partes;) (*tarea)(i, t);
    }
    explicit gal_equipo_t(int n)
    {
        for (int t = 1; t < n; t++) try {
                hilos.emplace_back([this, t] {
                    uint64_t vista = 0;
                    for (;;) {
                        std::unique_lock<std::mutex> l(m);
                        cv.wait(l, [&] { return fin || ronda != vista; });
                        if (fin) return;
                        vista = ronda;
                        trabajando++;
                        l.unlock();
                        trabaja((size_t)t);
                        l.lock();
                        if (--trabajando == 0) listo.notify_all();
                    }
                });
            } catch (const std::system_error &) {
                break;   // fewer threads: the ones started take the rest
            }
    }
    ~gal_equipo_t()
    {
        {
            std::lock_guard<std::mutex> l(m);
            fin = true;
        }
        cv.notify_all();
        for (std::thread &h : hilos) h.join();
    }
    // f(i, thread) for every i < n, on the team and on this thread; back
    // when every part is done
    void reparte(size_t n, const std::function<void(size_t, size_t)> &f)
    {
        if (hilos.empty() || n <= 1) {
            for (size_t i = 0; i < n; i++) f(i, 0);
            return;
        }
        {
            std::lock_guard<std::mutex> l(m);
            tarea = &f;
            partes = n;
            siguiente = 0;
            ronda++;
        }
        cv.notify_all();
        trabaja(0);
        std::unique_lock<std::mutex> l(m);
        // a thread still asleep when the parts ran out finds none left
        listo.wait(l, [&] { return trabajando == 0; });
        tarea = nullptr;
    }
};

namespace {

// The subtrees of about equal work are this many a thread: enough for the
// threads that finish early to take the others' last ones.
constexpr int SUBARBOLES_POR_HILO = 4;
// The top is not cut deeper once it holds this share of the factor: past
// it the tree is a chain, and cutting it gives no thread more to do.
constexpr double TOPE_ARRIBA = 0.3;
// Columns a block of a supernode: a block's triangle is solved on one
// thread, the rest of its rows shared out.  Fixed, so that the backward
// sums are split alike whatever the thread count.
constexpr int64_t BLOQUE = 256;
// A supernode above the subtrees with more terms than this shares its rows
// among the threads.
constexpr int64_t TERMINOS_REPARTIDOS = 100000;

// c[i] w[i] summed over i < m, in four running sums.
inline double producto(const double *c, const double *w, int64_t m)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int64_t i = 0;
    for (; i + 4 <= m; i += 4) {
        s0 += c[i] * w[i];
        s1 += c[i + 1] * w[i + 1];
        s2 += c[i + 2] * w[i + 2];
        s3 += c[i + 3] * w[i + 3];
    }
    for (; i < m; i++) s0 += c[i] * w[i];
    return (s0 + s1) + (s2 + s3);
}

// producto of two columns at once, one pass over w: each sum as alone.
inline void producto2(const double *c, const double *d, const double *w, int64_t m, double *t)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0, r0 = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
    int64_t i = 0;
    for (; i + 4 <= m; i += 4) {
        const double w0 = w[i], w1 = w[i + 1], w2 = w[i + 2], w3 = w[i + 3];
        s0 += c[i] * w0;
        s1 += c[i + 1] * w1;
        s2 += c[i + 2] * w2;
        s3 += c[i + 3] * w3;
        r0 += d[i] * w0;
        r1 += d[i + 1] * w1;
        r2 += d[i + 2] * w2;
        r3 += d[i + 3] * w3;
    }
    for (; i < m; i++) s0 += c[i] * w[i], r0 += d[i] * w[i];
    t[0] = (s0 + s1) + (s2 + s3);
    t[1] = (r0 + r1) + (r2 + r3);
}

// How many parts a share-out of m rows or columns takes.
size_t trozos_de(int64_t m, const gal_equipo_t *eq)
{
    return (size_t)std::max<int64_t>(1, std::min<int64_t>(m / 64, 4 * ((int64_t)eq->hilos.size() + 1)));
}

// w = the supernode's block solved forward: its own columns' values become
// L11^-1 w1, the rows below get w2 - L21 w1.  Every value takes its columns'
// terms one at a time in their order, however the rows are shared out.
void adelante(const double *L, int64_t ld, int64_t nscol, double *w, gal_equipo_t *eq)
{
    for (int64_t j0 = 0; j0 < nscol; j0 += BLOQUE) {
        const int64_t j1 = std::min(j0 + BLOQUE, nscol);
        for (int64_t j = j0; j < j1; j++) {
            const double *c = L + j * ld;
            const double v = w[j] / c[j];
            w[j] = v;
            for (int64_t i = j + 1; i < j1; i++) w[i] -= c[i] * v;
        }
        // four columns a pass over the rows: each value still takes them one
        // after the other
        auto filas = [&](int64_t r0, int64_t r1) {
            int64_t j = j0;
            for (; j + 4 <= j1; j += 4) {
                const double *c0 = L + j * ld, *c1 = c0 + ld, *c2 = c1 + ld, *c3 = c2 + ld;
                const double v0 = w[j], v1 = w[j + 1], v2 = w[j + 2], v3 = w[j + 3];
                for (int64_t i = r0; i < r1; i++) {
                    double a = w[i];
                    a -= c0[i] * v0;
                    a -= c1[i] * v1;
                    a -= c2[i] * v2;
                    a -= c3[i] * v3;
                    w[i] = a;
                }
            }
            for (; j < j1; j++) {
                const double *c = L + j * ld;
                const double v = w[j];
                for (int64_t i = r0; i < r1; i++) w[i] -= c[i] * v;
            }
        };
        const int64_t resto = ld - j1;
        if (eq == nullptr || resto * (j1 - j0) < TERMINOS_REPARTIDOS) {
            filas(j1, ld);
        } else {
            const size_t k = trozos_de(resto, eq);
            eq->reparte(k, [&](size_t q, size_t) {
                filas(j1 + resto * (int64_t)q / (int64_t)k, j1 + resto * (int64_t)(q + 1) / (int64_t)k);
            });
        }
    }
}

// w1 = L11^-T (w1 - L21^T w2), w2 the final values of the rows below; t
// holds BLOQUE sums.  A column's sum: the rows past its block's end, then
// its block's own, the blocks cut at fixed places.
void atras(const double *L, int64_t ld, int64_t nscol, double *w, double *t, gal_equipo_t *eq)
{
    for (int64_t j0 = (nscol - 1) / BLOQUE * BLOQUE; j0 >= 0; j0 -= BLOQUE) {
        const int64_t j1 = std::min(j0 + BLOQUE, nscol);
        auto columnas = [&](int64_t a, int64_t b) {
            int64_t j = a;
            for (; j + 2 <= b; j += 2) producto2(L + j * ld + j1, L + (j + 1) * ld + j1, w + j1, ld - j1, &t[j - j0]);
            for (; j < b; j++) t[j - j0] = producto(L + j * ld + j1, w + j1, ld - j1);
        };
        const int64_t m = j1 - j0;
        if (eq == nullptr || (ld - j1) * m < TERMINOS_REPARTIDOS) {
            columnas(j0, j1);
        } else {
            const size_t k = std::min<size_t>((size_t)m, 4 * (eq->hilos.size() + 1));
            eq->reparte(k, [&](size_t q, size_t) {
                columnas(j0 + m * (int64_t)q / (int64_t)k, j0 + m * (int64_t)(q + 1) / (int64_t)k);
            });
        }
        for (int64_t j = j1 - 1; j >= j0; j--) {
            const double *c = L + j * ld;
            const double s = producto(c + j + 1, w + j + 1, j1 - j - 1);
            w[j] = ((w[j] - t[j - j0]) - s) / c[j];
        }
    }
}

struct hijos_t {
    std::vector<int64_t> desde, lista;   // each supernode's children, in increasing order
};

// One supernode forward: its block filled from y and from its children's
// updates (those above the subtrees in raices, the others the last ones on
// the stack, in the children's order), solved, its columns back into y and
// its own update left on the stack.  top: the stack's height.
void supernodo_adelante(gal_bajada_t *p, const hijos_t &h, const std::vector<int32_t> &raizDe, int64_t s,
                        std::vector<double> &pila, size_t *top, gal_equipo_t *eq)
{
    const gal_factor_super_t &f = p->f;
    const int64_t k0 = f.super[s], nscol = f.super[s + 1] - k0, nsrow = f.pi[s + 1] - f.pi[s];
    size_t a = *top;
    for (int64_t q = h.desde[s]; q < h.desde[s + 1]; q++) {
        const int64_t c = h.lista[q];
        if (raizDe[c] < 0) a -= (size_t)(p->desdeRel[c + 1] - p->desdeRel[c]);
    }
    double *w = pila.data() + *top;
    std::copy(p->y.data() + k0, p->y.data() + k0 + nscol, w);
    std::fill(w + nscol, w + nsrow, 0.0);
    size_t sobre = a;
    for (int64_t q = h.desde[s]; q < h.desde[s + 1]; q++) {
        const int64_t c = h.lista[q];
        const int32_t *rel = p->relativo.data() + p->desdeRel[c];
        const int64_t m = p->desdeRel[c + 1] - p->desdeRel[c];
        const double *u = raizDe[c] >= 0 ? p->raices.data() + p->desdeRaiz[(size_t)raizDe[c]] : pila.data() + sobre;
        for (int64_t k = 0; k < m; k++) w[rel[k]] += u[k];
        if (raizDe[c] < 0) sobre += (size_t)m;
    }
    adelante(f.x + f.px[s], nsrow, nscol, w, eq);
    std::copy(w, w + nscol, p->y.data() + k0);
    memmove(pila.data() + a, w + nscol, (size_t)(nsrow - nscol) * sizeof(double));
    *top = a + (size_t)(nsrow - nscol);
}

void supernodo_atras(gal_bajada_t *p, int64_t s, double *w, double *t, gal_equipo_t *eq)
{
    const gal_factor_super_t &f = p->f;
    const int64_t k0 = f.super[s], nscol = f.super[s + 1] - k0, nsrow = f.pi[s + 1] - f.pi[s];
    const int64_t *filas = f.s + f.pi[s];
    std::copy(p->y.data() + k0, p->y.data() + k0 + nscol, w);
    for (int64_t k = nscol; k < nsrow; k++) w[k] = p->y[(size_t)filas[k]];
    atras(f.x + f.px[s], nsrow, nscol, w, t, eq);
    std::copy(w, w + nscol, p->y.data() + k0);
}

// The children lists, rebuilt from the parents for each solve's use.
hijos_t hijos_de(const gal_bajada_t &p)
{
    hijos_t h;
    const size_t ns = p.f.nsuper;
    h.desde.assign(ns + 1, 0);
    for (size_t s = 0; s < ns; s++)
        if (p.padre[s] >= 0) h.desde[(size_t)p.padre[s] + 1]++;
    for (size_t s = 0; s < ns; s++) h.desde[s + 1] += h.desde[s];
    h.lista.assign((size_t)h.desde[ns], 0);
    std::vector<int64_t> lleno(h.desde.begin(), h.desde.end() - 1);
    for (size_t s = 0; s < ns; s++)
        if (p.padre[s] >= 0) h.lista[(size_t)lleno[(size_t)p.padre[s]]++] = (int64_t)s;
    return h;
}

}   // namespace

namespace {

bool plan(const gal_factor_super_t &f, int hilos, gal_bajada_t *p)
{
    *p = gal_bajada_t{};
    if (f.n == 0 || f.nsuper == 0 || f.super == nullptr || f.pi == nullptr || f.px == nullptr || f.s == nullptr ||
        f.x == nullptr || (size_t)f.super[f.nsuper] != f.n)
        return false;
    p->f = f;
    p->hilos = std::max(1, hilos);
    const size_t ns = f.nsuper;
    std::vector<int64_t> deColumna(f.n);
    for (size_t s = 0; s < ns; s++)
        for (int64_t k = f.super[s]; k < f.super[s + 1]; k++) deColumna[(size_t)k] = (int64_t)s;
    p->padre.assign(ns, -1);
    std::vector<double> trabajo(ns), total(ns);
    for (size_t s = 0; s < ns; s++) {
        const int64_t nscol = f.super[s + 1] - f.super[s], nsrow = f.pi[s + 1] - f.pi[s];
        if (nscol <= 0 || nsrow < nscol) return false;
        for (int64_t k = 0; k < nscol; k++)
            if (f.s[f.pi[s] + k] != f.super[s] + k) return false;
        if (nsrow > nscol) {
            const int64_t r = f.s[f.pi[s] + nscol];
            if (r < 0 || (size_t)r >= f.n) return false;
            p->padre[s] = deColumna[(size_t)r];
            if (p->padre[s] <= (int64_t)s) return false;
        }
        trabajo[s] = (double)nsrow * (double)nscol;
    }
    // postorder: every subtree a range of supernodes ending at its root
    p->primero.resize(ns);
    std::vector<int64_t> tam(ns, 1);
    for (size_t s = 0; s < ns; s++) p->primero[s] = (int64_t)s;
    total = trabajo;
    for (size_t s = 0; s < ns; s++) {
        if ((int64_t)s - p->primero[s] + 1 != tam[s]) return false;
        const int64_t q = p->padre[s];
        if (q < 0) continue;
        p->primero[(size_t)q] = std::min(p->primero[(size_t)q], p->primero[s]);
        tam[(size_t)q] += tam[s];
        total[(size_t)q] += total[s];
    }
    // each supernode's rows below its block, found among its parent's rows
    const hijos_t h = hijos_de(*p);
    p->desdeRel.assign(ns + 1, 0);
    for (size_t s = 0; s < ns; s++)
        p->desdeRel[s + 1] = p->desdeRel[s] + (f.pi[s + 1] - f.pi[s]) - (f.super[s + 1] - f.super[s]);
    p->relativo.assign((size_t)p->desdeRel[ns], 0);
    std::vector<int32_t> lugar(f.n, -1);
    for (size_t q = 0; q < ns; q++) {
        if (h.desde[q] == h.desde[q + 1]) continue;
        const int64_t nsq = f.pi[q + 1] - f.pi[q];
        if (nsq > INT32_MAX) return false;
        for (int64_t k = 0; k < nsq; k++) lugar[(size_t)f.s[f.pi[q] + k]] = (int32_t)k;
        for (int64_t z = h.desde[q]; z < h.desde[q + 1]; z++) {
            const size_t c = (size_t)h.lista[(size_t)z];
            const int64_t nscol = f.super[c + 1] - f.super[c];
            int32_t *rel = p->relativo.data() + p->desdeRel[c];
            for (int64_t k = f.pi[c] + nscol; k < f.pi[c + 1]; k++) {
                const int64_t r = f.s[k];
                if (r < 0 || (size_t)r >= f.n || lugar[(size_t)r] < 0) return false;
                *rel++ = lugar[(size_t)r];
            }
        }
        for (int64_t k = 0; k < nsq; k++) lugar[(size_t)f.s[f.pi[q] + k]] = -1;
    }
    // the subtrees: the largest cut into its children, its root going to
    // the top, until each is a fair share of a thread's work
    double todo = 0.0;
    for (size_t s = 0; s < ns; s++)
        if (p->padre[s] < 0) todo += total[s];
    const double parte = todo / (double)(p->hilos * SUBARBOLES_POR_HILO);
    auto menor = [&](int64_t a, int64_t b) { return total[(size_t)a] < total[(size_t)b] || (total[(size_t)a] == total[(size_t)b] && a > b); };
    std::priority_queue<int64_t, std::vector<int64_t>, decltype(menor)> cola(menor);
    for (size_t s = 0; s < ns; s++)
        if (p->padre[s] < 0) cola.push((int64_t)s);
    p->arriba.assign(ns, 0);
    double arriba = 0.0;
    while (!cola.empty() && total[(size_t)cola.top()] > parte && arriba < TOPE_ARRIBA * todo) {
        const int64_t s = cola.top();
        cola.pop();
        p->arriba[(size_t)s] = 1;
        arriba += trabajo[(size_t)s];
        for (int64_t z = h.desde[(size_t)s]; z < h.desde[(size_t)s + 1]; z++) cola.push(h.lista[(size_t)z]);
    }
    p->trabajoArriba = todo > 0.0 ? arriba / todo : 0.0;
    std::vector<int64_t> raices;
    while (!cola.empty()) raices.push_back(cola.top()), cola.pop();
    std::sort(raices.begin(), raices.end());
    // the largest first, so that the last ones taken are small
    std::stable_sort(raices.begin(), raices.end(), [&](int64_t a, int64_t b) { return total[(size_t)a] > total[(size_t)b]; });
    size_t enRaices = 0, mayorPila = 0;
    for (int64_t r : raices) {
        p->subarboles.push_back({p->primero[(size_t)r], r});
        p->desdeRaiz.push_back(enRaices);
        enRaices += (size_t)(p->desdeRel[(size_t)r + 1] - p->desdeRel[(size_t)r]);
        // the stack this subtree needs: children's updates below, the block on top
        size_t top = 0, pico = 0;
        std::vector<size_t> alturas;
        for (int64_t s = p->primero[(size_t)r]; s <= r; s++) {
            const size_t nsrow = (size_t)(f.pi[s + 1] - f.pi[s]);
            size_t a = top;
            for (int64_t z = h.desde[(size_t)s]; z < h.desde[(size_t)s + 1]; z++)
                a -= (size_t)(p->desdeRel[(size_t)h.lista[(size_t)z] + 1] - p->desdeRel[(size_t)h.lista[(size_t)z]]);
            pico = std::max(pico, top + nsrow);
            top = a + (size_t)(p->desdeRel[(size_t)s + 1] - p->desdeRel[(size_t)s]);
        }
        p->pila.push_back(pico);
        mayorPila = std::max(mayorPila, pico);
    }
    {
        size_t top = 0, pico = 0;
        for (size_t s = 0; s < ns; s++) {
            if (!p->arriba[s]) continue;
            const size_t nsrow = (size_t)(f.pi[s + 1] - f.pi[s]);
            size_t a = top;
            for (int64_t z = h.desde[s]; z < h.desde[s + 1]; z++) {
                const size_t c = (size_t)h.lista[(size_t)z];
                if (p->arriba[c]) a -= (size_t)(p->desdeRel[c + 1] - p->desdeRel[c]);
            }
            pico = std::max(pico, top + nsrow);
            top = a + (size_t)(p->desdeRel[s + 1] - p->desdeRel[s]);
        }
        p->pilaArriba = pico;
    }
    p->y.assign(f.n, 0.0);
    p->raices.assign(enRaices, 0.0);
    p->pilas.assign((size_t)p->hilos, std::vector<double>(mayorPila, 0.0));
    p->pilas.emplace_back(p->pilaArriba, 0.0);
    p->sumas.assign((size_t)p->hilos + 1, std::vector<double>((size_t)BLOQUE, 0.0));
    p->equipo = std::make_shared<gal_equipo_t>(p->hilos);
    return true;
}

}   // namespace

bool gal_plan_bajada(const gal_factor_super_t &f, int hilos, gal_bajada_t *p)
{
    try {
        if (plan(f, hilos, p)) return true;
    } catch (const std::bad_alloc &) {   // no room for the plan: the caller solves as before
    }
    *p = gal_bajada_t{};
    return false;
}

void gal_resuelve_bajada(gal_bajada_t *p, const double *b, double *x)
{
    const gal_factor_super_t &f = p->f;
    const size_t n = f.n, ns = f.nsuper;
    for (size_t k = 0; k < n; k++) p->y[k] = b[f.perm != nullptr ? (size_t)f.perm[k] : k];
    const hijos_t h = hijos_de(*p);
    // the subtrees' roots: their updates go to raices; inside a subtree
    // every child is on the stack
    std::vector<int32_t> raizDe(ns, -1), ninguna(ns, -1);
    for (size_t i = 0; i < p->subarboles.size(); i++) raizDe[(size_t)p->subarboles[i].second] = (int32_t)i;
    gal_equipo_t *eq = p->equipo.get();
    eq->reparte(p->subarboles.size(), [&](size_t i, size_t t) {
        std::vector<double> &pila = p->pilas[t];
        size_t top = 0;
        const auto [desde, hasta] = p->subarboles[i];
        for (int64_t s = desde; s <= hasta; s++) supernodo_adelante(p, h, ninguna, s, pila, &top, nullptr);
        std::copy(pila.data(), pila.data() + top, p->raices.data() + p->desdeRaiz[i]);
    });
    {
        std::vector<double> &pila = p->pilas.back();
        double *t = p->sumas.back().data();
        size_t top = 0;
        for (size_t s = 0; s < ns; s++)
            if (p->arriba[s]) supernodo_adelante(p, h, raizDe, (int64_t)s, pila, &top, eq);
        for (size_t s = ns; s-- > 0;)
            if (p->arriba[s]) supernodo_atras(p, (int64_t)s, pila.data(), t, eq);
    }
    eq->reparte(p->subarboles.size(), [&](size_t i, size_t t) {
        const auto [desde, hasta] = p->subarboles[i];
        for (int64_t s = hasta; s >= desde; s--) supernodo_atras(p, s, p->pilas[t].data(), p->sumas[t].data(), nullptr);
    });
    for (size_t k = 0; k < n; k++) x[f.perm != nullptr ? (size_t)f.perm[k] : k] = p->y[k];
}
