// galresul.cpp - the solver's results: values at the force points and the
// result files DES, EHP and EPG.
//
// The six values of a column at a force point, and of a wall floor's cut
// in EPG, stored in the order N, Qy, -Qx, T, Mx, My: the action of the part
// above the point on the part below, in the section's axes x = v = (cos
// giro, sin giro, 0), y = w = (-sin giro, cos giro, 0) and z up (a wall's
// cut in the building's X, Y: its readers take it so), F the force and M
// the moment about the point:
//   N   -F.z, compression positive
//   Qx  F.v, Qy F.w: the shears along the section's x and y
//   T   M.z
//   Mx  M.w: bends the section across its x dimension (its depth is the
//       x width), positive when it compresses the +x side: Mx = N ex
//   My  -M.v: across its y dimension, positive compressing the +y side
// so that dMx/dz = -Qx and dMy/dz = -Qy; an unturned column's x is X, and
// a sway along X bends it in Mx.  esfpil.h, where the design reads them,
// says the same.
// A column's values follow by statics from its own end actions: its own
// stiffness (an elastic base's foot springs are the support's, never the
// column's), its span loads where they lie, and its end loads 0x202 to
// 0x20C on its end nodes, where its load vector puts them (a horizontal
// one with its moment F ez about the node).
// Each element's end actions are worked out once a hypothesis, and a
// triangle's geometry once, and every point of it follows from them; a
// bar's points are worked in every hypothesis at once, each hypothesis'
// sums in the order one hypothesis alone would take them.
// The result files can be written while ELEMENTO.DAT is read again a
// window of records at a time (gal_graba_leyendo): EHP is then filled in
// the order the records come, EPG's sums are taken in that order, and the
// files are those the elements held whole give, byte for byte.
// A horizontal bar on elastic soil takes its values from the element's own
// solution along it (frbah_campo), not from statics: its soil carries part
// of the load, and skipping such bars left foundation beams with no forces.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <fcntl.h>
#include <malloc.h>
#include <cstdarg>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "elemef.h"
#include "estab.h"
#include "frelems.h"
#include "frestric.h"
#include "frtipos.h"
#include "galend.h"
#include "galsst.h"
#include "plgruesa.h"
#include "velkdir.h"
#include "velkstr.h"

void gal_acciones_extremos(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double *q)
{
    // the element's displacements gathered once
    double propios[64];
    std::vector<double> largos;
    double *u = propios;
    if (e->nevab > 64) largos.resize(e->nevab), u = largos.data();
    for (uint16_t j = 0; j < e->nevab; j++) u[j] = gal_desplazamiento(s, hip, (uint32_t)e->locel[j]);
    for (uint16_t i = 0; i < e->nevab; i++) {
        double v = hip < s->F ? -e->eload[(size_t)hip * e->nevab + i] : 0.0;
        for (uint16_t j = 0; j < e->nevab; j++) {
            const double k = e->estif[i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j];
            v += k * u[j];
        }
        q[i] = v;
    }
}

double gal_reaccion(const gal_solucion_t *s, uint16_t hip, uint32_t gdl)
{
    double r = 0.0;
    std::vector<double> q;
    for (const gal_elemento_t &e : s->elementos) {
        BOOL toca = FALSO;
        for (int32_t g : e.locel) toca = toca || (uint32_t)g == gdl;
        if (!toca) continue;
        q.resize(e.nevab);
        gal_acciones_extremos(s, &e, hip, q.data());
        // an elastic base's springs are the support: their force is its reaction
        if (e.estifPropia.size() == (size_t)e.nevab * (e.nevab + 1) / 2)
            for (uint16_t i = 0; i < e.nevab; i++)
                for (uint16_t j = 0; j < e.nevab; j++) {
                    const size_t k = i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j;
                    q[i] -= (e.estif[k] - e.estifPropia[k]) * gal_desplazamiento(s, hip, (uint32_t)e.locel[j]);
                }
        for (uint16_t i = 0; i < e.nevab; i++)
            if ((uint32_t)e.locel[i] == gdl) r += q[i];
    }
    return r;
}

namespace {

// The wrench (force, moment about the end point p) that the generalised
// end actions of a column end stand for: x, y and the floor's rotation are
// taken about the global origin, w, rx, ry at the node point nd.
void llave(const double *q, const double p[3], const double nd[3], double F[3], double M[3])
{
    F[0] = q[0], F[1] = q[1], F[2] = q[2];
    M[0] = q[3] - (p[1] - nd[1]) * F[2] + (p[2] - nd[2]) * F[1];
    M[1] = q[4] + (p[0] - nd[0]) * F[2] - (p[2] - nd[2]) * F[0];
    M[2] = q[5] - (p[0] * F[1] - p[1] * F[0]);
}

// A result file written in large blocks: the doubles little-endian,
// gathered and handed to the system a block at a time.  Each block handed
// over is put on its way to the disk at once (sync_file_range, a hint: the
// closing fsync still answers for the file), so that the fsync at the end
// waits for the last blocks only rather than for the whole file (EHP's
// hundreds of MB took a third of a second there, the run doing nothing).
struct salida_t {
    FILE *f = NULL;
    std::string nombre;
    BOOL bien = CIERTO;
    std::vector<unsigned char> bloque;
    uint64_t enviados = 0;   // bytes handed to the system so far
    void vacia()
    {
        if (bloque.empty()) return;
        if (fwrite(bloque.data(), 1, bloque.size(), f) != bloque.size() || fflush(f) != 0) bien = FALSO;
        else (void)sync_file_range(fileno(f), (off64_t)enviados, (off64_t)bloque.size(), SYNC_FILE_RANGE_WRITE);
        enviados += bloque.size();
        bloque.clear();
    }
    // every byte of the file goes through the block, so that the file
    // keeps the order in which its fields were written
    void bytes(const unsigned char *c, size_t n)
    {
        if (bloque.capacity() == 0) bloque.reserve(GAL_TAM_BLOQUE_ESCRITURA);
        bloque.insert(bloque.end(), c, c + n);
        if (bloque.size() + 8 > GAL_TAM_BLOQUE_ESCRITURA) vacia();
    }
    void doble(double v)
    {
        uint64_t b;
        memcpy(&b, &v, 8);
        unsigned char c[8];
        for (int i = 0; i < 8; i++) c[i] = (unsigned char)(b >> (8 * i));
        bytes(c, 8);
    }
    void dobles(const double *v, size_t n)
    {
        if constexpr (std::endian::native != std::endian::little) {
            for (size_t i = 0; i < n; i++) doble(v[i]);
        } else {
            // the memory's bytes are the file's: copied as far as the block
            // holds them, never growing it
            if (bloque.capacity() == 0) bloque.reserve(GAL_TAM_BLOQUE_ESCRITURA);
            for (size_t i = 0; i < n;) {
                const size_t cabe = std::max<size_t>(1, (GAL_TAM_BLOQUE_ESCRITURA - std::min(bloque.size(), (size_t)GAL_TAM_BLOQUE_ESCRITURA)) / 8);
                const size_t k = std::min(cabe, n - i);
                bytes((const unsigned char *)(v + i), 8 * k);
                i += k;
            }
        }
    }
};

BOOL abre(salida_t *o, const char *ruta, std::string *error)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    o->nombre = ruta;
    o->f = fopen(sistema, "wb");
    if (o->f == NULL) *error = cad_formato_texto("No se puede escribir %s", ruta);
    return o->f != NULL;
}

BOOL cierra(salida_t *o, std::string *error)
{
    o->vacia();
    if (fflush(o->f) != 0 || fsync(fileno(o->f)) != 0) o->bien = FALSO;
    if (fclose(o->f) != 0) o->bien = FALSO;
    if (!o->bien) *error = cad_formato_texto("No se puede escribir %s (disco lleno?)", o->nombre.c_str());
    return o->bien;
}

}   // namespace

namespace {

// A column's own load on its part below height z (m from the foot):
// resultant force and moment about the point Pz of the axis at z.
struct carga_bajo_t {
    double F[3] = {0, 0, 0}, M[3] = {0, 0, 0};
    BOOL conocida = CIERTO;   // every load placed
    void suma(const double f[3], const double m[3], const double P[3], const double Pz[3])
    {
        const double r[3] = {P[0] - Pz[0], P[1] - Pz[1], P[2] - Pz[2]};
        for (int i = 0; i < 3; i++) F[i] += f[i], M[i] += m[i];
        M[0] += r[1] * f[2] - r[2] * f[1];
        M[1] += r[2] * f[0] - r[0] * f[2];
        M[2] += r[0] * f[1] - r[1] * f[0];
    }
};

// Point of the axis at height s from the foot.
void punto_eje(const gal_elemento_t *e, double s, double L, double P[3])
{
    for (int i = 0; i < 3; i++) P[i] = e->org[i] + (L > 0 ? s / L : 0) * (e->ext[i] - e->org[i]);
}

// The loads of hypothesis hip below height z; todo: every load (z = L, the
// head's too), for the element's balance.
carga_bajo_t cargas_bajo(const gal_elemento_t *e, uint16_t hip, double z, double L, BOOL todo)
{
    carga_bajo_t r;
    double Pz[3], P[3];
    punto_eje(e, z, L, Pz);
    const double cero[3] = {0, 0, 0};
    // a point force f at height s (moment m about the axis there)
    auto puntual = [&](double s, const double f[3], const double m[3], int extremo) {
        const BOOL dentro = extremo == 0 ? CIERTO : extremo == 1 ? todo : (s < z - 1e-9 || (todo && s <= L + 1e-9));
        if (!dentro) return;
        punto_eje(e, s, L, P);
        r.suma(f, m, P, Pz);
    };
    // a uniform load q (per m) over [a, b]
    auto repartida = [&](double a, double b, const double q[3]) {
        const double hasta = todo ? b : std::min(b, z);
        if (hasta <= a) return;
        const double f[3] = {q[0] * (hasta - a), q[1] * (hasta - a), q[2] * (hasta - a)};
        punto_eje(e, 0.5 * (a + hasta), L, P);
        r.suma(f, cero, P, Pz);
    };
    for (const fr_carga_t &c : e->cargas) {
        if (c.hip != hip) continue;
        const double *v = c.valores;
        switch (c.codigo) {
        case 0x201: {
            const double q[3] = {0, 0, v[0]};
            repartida(0, L, q);
            break;
        }
        case 0x202:
        case 0x203: {
            // a vertical force with its eccentricities, turned by the section's turn
            const double m1 = -v[0] * v[1], m2 = -v[0] * v[2];
            const double f[3] = {0, 0, v[0]};
            const double m[3] = {-m1 * e->senGiro - m2 * e->cosGiro, m1 * e->cosGiro - m2 * e->senGiro, 0};
            puntual(c.codigo == 0x202 ? 0 : L, f, m, c.codigo == 0x202 ? 0 : 1);
            break;
        }
        case 0x204:
        case 0x205:
        case 0x206:
        case 0x207: break;   // on the end node, with its moment F ez: the node's (acciones_pilar)
        case 0x208: {
            const double q[3] = {0, 0, -e->pesoLineal};
            repartida(0, L, q);
            const double fo[3] = {0, 0, -e->pesoOrg}, fe[3] = {0, 0, -e->pesoExt};
            puntual(0, fo, cero, 0);
            puntual(L, fe, cero, 1);
            break;
        }
        case 0x20D:
        case 0x20E: {
            const double q[3] = {c.codigo == 0x20D ? v[0] : 0, c.codigo == 0x20E ? v[0] : 0, 0};
            repartida(v[2], v[3], q);
            break;
        }
        case 0x20F:
        case 0x210: {
            const double f[3] = {c.codigo == 0x20F ? v[0] : 0, c.codigo == 0x210 ? v[0] : 0, 0};
            puntual(v[2], f, cero, 2);
            break;
        }
        case 0x209:
        case 0x20A:
        case 0x20B:
        case 0x20C: break;   // on the end node, as the horizontal end loads
        default: r.conocida = FALSO; break;
        }
    }
    return r;
}

}   // namespace

namespace {

// The double integral of the curvatures k(x) (two components) from the
// origin: slope and deflection at x and the deflection at L, 16 steps on
// each side of x so that x is a grid point; each step by Simpson's rule,
// p1 = p0 + h (k0 + 4 km + k1) / 6 and w1 = w0 + h p0 + h^2 (k0 + 2 km) / 6,
// exact while the curvature is quadratic over the step.
template <class K> void integra_curvaturas(K curvaturas, double x, double L, double pX[2], double wX[2], double wL[2])
{
    double p[2] = {0, 0}, w[2] = {0, 0}, kA[2];
    curvaturas(0.0, kA);
    double xa = 0;
    for (int tramo = 0; tramo < 2; tramo++) {
        const double xb = tramo == 0 ? x : L;
        const int n = 16;
        const double h = (xb - xa) / n;
        for (int i = 1; h > 0 && i <= n; i++) {
            double k[2], km[2];
            curvaturas(xa + (i - 0.5) * h, km);
            curvaturas(xa + i * h, k);
            for (int c = 0; c < 2; c++) {
                w[c] += h * p[c] + h * h * (kA[c] + 2 * km[c]) / 6;
                p[c] += h * (kA[c] + 4 * km[c] + k[c]) / 6;
                kA[c] = k[c];
            }
        }
        if (tramo == 0)
            for (int c = 0; c < 2; c++) pX[c] = p[c], wX[c] = w[c];
        xa = xb;
    }
    for (int c = 0; c < 2; c++) wL[c] = w[c];
}

// The origin side's actions of a horizontal bar in hypothesis hip, from
// which every point's values follow: K u - f, a node load given back to
// its node (K u - f holds it, but it is the node's, not the bar's).
void acciones_barra(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double q[9])
{
    gal_acciones_extremos(s, e, hip, q);
    if (hip < s->F)
        for (const fr_carga_t &k : e->cargas)
            if (k.hip == hip && (k.codigo == 0x106 || k.codigo == 0x107))
                for (int i = 0; i < 3; i++) q[(k.codigo == 0x106 ? 0 : 3) + i] += k.valores[i];
}

// Shear, bending and torsion at x of the origin side on the extremity
// side of a horizontal bar in hypothesis hip, from its origin actions q.
struct estatica_barra_t {
    const gal_solucion_t *s;
    const gal_elemento_t *e;
    uint16_t hip;
    const double *q;
    [[gnu::always_inline]] inline void operator()(double x, double r[3]) const
    {
        const double c = e->cosGiro, sn = e->senGiro, L = e->longitud;
        const double P[2] = {e->org[0] + x * c, e->org[1] + x * sn};
        double V = q[0];
        double Mx = q[1] + (e->nudoOrg[1] - P[1]) * q[0], My = q[2] - (e->nudoOrg[0] - P[0]) * q[0];
        auto fuerza = [&](double f, double a) {   // f up at a from the origin end, a < x
            V += f;
            Mx += (a - x) * sn * f, My -= (a - x) * c * f;
        };
        // a linear load from (a, qa) to (b, qb), its part before x
        auto lineal = [&](double qa, double a, double qb, double b) {
            const double hasta = std::min(b, x);
            if (!(hasta > a) || !(b > a)) return;
            const double qh = qa + (qb - qa) * (hasta - a) / (b - a);
            const double R = 0.5 * (qa + qh) * (hasta - a);
            if (R == 0.0) return;
            fuerza(R, a + (hasta - a) * (qa + 2 * qh) / (3 * (qa + qh)));
        };
        if (hip < s->F)
            for (const fr_carga_t &k : e->cargas) {
                if (k.hip != hip) continue;
                const double *a = k.valores;
                switch (k.codigo) {
                case 0x101: lineal(a[0], 0, a[0], L); break;
                case 0x102: lineal(a[0], a[1], a[0], a[2]); break;
                case 0x103: lineal(0, a[1], a[0], a[2]); break;
                case 0x104: lineal(a[0], a[1], 0, a[2]); break;
                case 0x105:
                    if (a[1] < x) fuerza(a[0], a[1]);
                    break;
                default: break;
                }
            }
        r[0] = V;                   // up
        r[1] = -Mx * sn + My * c;   // about z x the bar: sagging positive
        r[2] = Mx * c + My * sn;    // about the bar
    }
};

// Two doubles worked as one: each lane rounds as the same operation on a
// lone double does (no fused multiply-add on this target), so sums taken in
// pairs keep the bits of the sums taken one at a time.
typedef double par_t __attribute__((vector_size(16)));
inline par_t toma_par(const double *p)
{
    par_t v;
    memcpy(&v, p, sizeof v);
    return v;
}
inline void pon_par(double *p, par_t v) { memcpy(p, &v, sizeof v); }

// The sums of the whole grid [0, L] of a bar in its hypotheses: a point at
// the origin (nothing before it, the grid after it) and one at the
// extremity (the grid before it, nothing after) take the same steps, so the
// second of them takes the first one's sums.
struct rejilla_entera_t {
    BOOL hecha = FALSO;
    double pa[40], wa[40];
};

// The values of point p of a horizontal bar in m hypotheses at once,
// hips[j] from its origin actions q + 9 j into v + 5 j.  The curvature's
// double integral of each hypothesis is worked on one grid in lockstep:
// each one's sums are the operations integra_curvaturas does for it, in
// its order (so the bits are those of one hypothesis at a time), and the
// hypotheses' independent sums keep the processor busy.  entera, when
// given, is the same bar's and hypotheses' for all its points.
void valores_barra_hips(const gal_solucion_t *s, const gal_elemento_t *e, const uint16_t *hips, size_t m, uint16_t p,
                        const double *q, double *v, rejilla_entera_t *entera = NULL)
{
    const size_t MAXIMO = 40;   // the hypotheses of a run
    if (m > MAXIMO) {
        for (size_t j = 0; j < m; j += MAXIMO)
            valores_barra_hips(s, e, hips + j, std::min(MAXIMO, m - j), p, q + 9 * j, v + 5 * j);
        return;
    }
    const double L = e->longitud;
    const double t = !e->posRel.empty() ? e->posRel[p] : e->num_puntos_esf > 1 ? (double)p / (e->num_puntos_esf - 1) : 0.0;
    const double x = t * L;
    estatica_barra_t est[MAXIMO];
    for (size_t j = 0; j < m; j++) est[j] = estatica_barra_t{s, e, hips[j], q + 9 * j};
    // the ends' deflection (w + r x offset)
    auto flecha = [&](uint16_t hip, int base, const double nd[3], const double pe[3]) {
        const double wn = gal_desplazamiento(s, hip, (uint32_t)e->locel[base]);
        const double rx = gal_desplazamiento(s, hip, (uint32_t)e->locel[base + 1]);
        const double ry = gal_desplazamiento(s, hip, (uint32_t)e->locel[base + 2]);
        return wn + rx * (pe[1] - nd[1]) - ry * (pe[0] - nd[0]);
    };
    const BOOL curvas = e->EI > 0 && L > 0;
    // phi' = M / EI: the rotation and the bending deflection from the origin
    // (Simpson's rule, integra_curvaturas' grid and steps)
    double pX[MAXIMO], wX[MAXIMO], wL[MAXIMO];
    if (curvas) {
        // The bending moment of every hypothesis at a grid point by
        // estatica_barra_t's own operations for it, in its order: the
        // point on the axis once for all of them, each hypothesis' span
        // loads found once for the bar (a mode has none), and the sums of
        // two hypotheses at a time in the processor's pairs, which round
        // each lane as one alone would.  A point at either end of the bar:
        // the whole grid, worked once for both.
        const BOOL extremo = entera != NULL && (x == 0.0 || x == L);
        if (extremo && entera->hecha) {
            for (size_t j = 0; j < m; j++) {
                pX[j] = x == 0.0 ? 0.0 : entera->pa[j], wX[j] = x == 0.0 ? 0.0 : entera->wa[j];
                wL[j] = entera->wa[j];
            }
        } else {
            const size_t m2 = (m + 1) & ~(size_t)1;   // a last lane of zeros when m is odd
            const double c = e->cosGiro, sn = e->senGiro, EI = e->EI;
            alignas(16) double q0[MAXIMO], q1[MAXIMO], q2[MAXIMO], Mx[MAXIMO], My[MAXIMO];
            for (size_t j = 0; j < m2; j++) {
                q0[j] = j < m ? q[9 * j] : 0.0;
                q1[j] = j < m ? q[9 * j + 1] : 0.0;
                q2[j] = j < m ? q[9 * j + 2] : 0.0;
            }
            // the loads that bend the bar, hypothesis j's from cargas[desde[j]] to cargas[desde[j + 1]]
            const fr_carga_t *enPila[64];
            std::vector<const fr_carga_t *> enMonton;
            const fr_carga_t **cargas = enPila;
            size_t desde[MAXIMO + 1], nc = 0;
            const size_t cabe = e->cargas.size() * m;
            if (cabe > 64) enMonton.resize(cabe), cargas = enMonton.data();
            for (size_t j = 0; j < m; j++) {
                desde[j] = nc;
                if (hips[j] < s->F)
                    for (const fr_carga_t &k : e->cargas)
                        if (k.hip == hips[j] && k.codigo >= 0x101 && k.codigo <= 0x105) cargas[nc++] = &k;
            }
            desde[m] = nc;
            auto curvaturas = [&](double xi, double *kx) {
                const double P[2] = {e->org[0] + xi * c, e->org[1] + xi * sn};
                const double d1 = e->nudoOrg[1] - P[1], d0 = e->nudoOrg[0] - P[0];
                for (size_t j = 0; j < m2; j += 2) {
                    const par_t a0 = toma_par(&q0[j]), a1 = toma_par(&q1[j]), a2 = toma_par(&q2[j]);
                    pon_par(&Mx[j], a1 + d1 * a0);
                    pon_par(&My[j], a2 - d0 * a0);
                }
                for (size_t j = 0; j < m && nc > 0; j++) {
                    double &mx = Mx[j], &my = My[j];
                    auto fuerza = [&](double f, double a) { mx += (a - xi) * sn * f, my -= (a - xi) * c * f; };
                    auto lineal = [&](double qa, double a, double qb, double b) {
                        const double hasta = std::min(b, xi);
                        if (!(hasta > a) || !(b > a)) return;
                        const double qh = qa + (qb - qa) * (hasta - a) / (b - a);
                        const double R = 0.5 * (qa + qh) * (hasta - a);
                        if (R == 0.0) return;
                        fuerza(R, a + (hasta - a) * (qa + 2 * qh) / (3 * (qa + qh)));
                    };
                    for (size_t k = desde[j]; k < desde[j + 1]; k++) {
                        const double *a = cargas[k]->valores;
                        switch (cargas[k]->codigo) {
                        case 0x101: lineal(a[0], 0, a[0], L); break;
                        case 0x102: lineal(a[0], a[1], a[0], a[2]); break;
                        case 0x103: lineal(0, a[1], a[0], a[2]); break;
                        case 0x104: lineal(a[0], a[1], 0, a[2]); break;
                        case 0x105:
                            if (a[1] < xi) fuerza(a[0], a[1]);
                            break;
                        default: break;
                        }
                    }
                }
                for (size_t j = 0; j < m2; j += 2) {
                    pon_par(&kx[j], (-toma_par(&Mx[j]) * sn + toma_par(&My[j]) * c) / EI);
                }
            };
            alignas(16) double pa[MAXIMO], wa[MAXIMO], kA[MAXIMO], km[MAXIMO], kb[MAXIMO];
            for (size_t j = 0; j < m2; j++) pa[j] = 0, wa[j] = 0;
            curvaturas(0.0, kA);
            double xa = 0;
            for (int tramo = 0; tramo < 2; tramo++) {
                const double xb = tramo == 0 ? x : L;
                const int n = 16;
                const double h = (xb - xa) / n, hh = h * h;
                for (int i = 1; h > 0 && i <= n; i++) {
                    curvaturas(xa + (i - 0.5) * h, km);
                    curvaturas(xa + i * h, kb);
                    for (size_t j = 0; j < m2; j += 2) {
                        const par_t w = toma_par(&wa[j]), p = toma_par(&pa[j]), k0 = toma_par(&kA[j]);
                        const par_t k05 = toma_par(&km[j]), k1 = toma_par(&kb[j]);
                        pon_par(&wa[j], w + (h * p + hh * (k0 + 2.0 * k05) / 6.0));
                        pon_par(&pa[j], p + h * (k0 + 4.0 * k05 + k1) / 6.0);
                        pon_par(&kA[j], k1);
                    }
                }
                if (tramo == 0)
                    for (size_t j = 0; j < m; j++) pX[j] = pa[j], wX[j] = wa[j];
                xa = xb;
            }
            for (size_t j = 0; j < m; j++) wL[j] = wa[j];
            if (extremo) {
                for (size_t j = 0; j < m; j++) entera->pa[j] = pa[j], entera->wa[j] = wa[j];
                entera->hecha = CIERTO;
            }
        }
    }
    for (size_t j = 0; j < m; j++) {
        const uint16_t hip = hips[j];
        double r[3];
        est[j](x, r);
        const double wo = flecha(hip, 0, e->nudoOrg, e->org), we = flecha(hip, 3, e->nudoExt, e->ext);
        // the shear deflection from the moments at the ends of [0, x], the
        // constant slope C from the extremity's deflection
        double w = wo + (we - wo) * t, th = L > 0 ? (we - wo) / L : 0.0;
        if (curvas) {
            double wcX = 0, wcL = 0, gX = 0;   // shear deflection at x and at L, shear strain at x
            if (e->GAv > 0) {
                double r0[3], rL[3];
                est[j](0.0, r0);
                est[j](L, rL);
                // the shear just past x too: at a point force the slope is the mean of its two sides
                double rmas[3];
                est[j](std::min(x + 1e-9 * L, L), rmas);
                wcX = -(r[1] - r0[1]) / e->GAv, wcL = -(rL[1] - r0[1]) / e->GAv, gX = -0.5 * (r[0] + rmas[0]) / e->GAv;
            }
            const double C = (we - wo - wL[j] - wcL) / L;
            w = wo + C * x + wX[j] + wcX;
            th = C + pX[j] + gX;
        }
        double *vj = v + 5 * j;
        vj[0] = r[0];   // shear
        vj[1] = r[1];   // bending moment
        vj[2] = r[2];   // torsion
        vj[3] = w;      // deflection, up
        vj[4] = th;     // slope along the bar
    }
}

// The five values at a point of a horizontal bar (see galend.h): the
// statics of the part from the origin to the point, the end actions of the
// origin node (w, rx, ry at its point) and the span loads before the point;
// the deflection and slope of the Timoshenko beam between the ends'
// deflections: w' = phi - V / GAv with phi' = M / EI, and since M' = V the
// shear part of w is -(M(x) - M(0)) / GAv.
void valores_barra(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p, const double *q,
                   double *v)
{
    valores_barra_hips(s, e, &hip, 1, p, q, v);
}

// The eight values at a point of a 3D bar (see galend.h): the wrench of
// the origin node (its six actions at its point) and the span loads before
// the point, taken on the cut face of the origin side, in the bar's axes;
// the deflections by integrating the curvatures from the ends.
// The end actions of a 3D bar in hypothesis hip, its end node loads given
// back to the nodes, as a horizontal bar's.
void acciones_barra3d(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double q[12])
{
    gal_acciones_extremos(s, e, hip, q);
    if (hip < s->F)
        for (const fr_carga_t &k : e->cargas)
            if (k.hip == hip && (k.codigo == 0x50B || k.codigo == 0x50C))
                for (int i = 0; i < 6; i++) q[(k.codigo == 0x50B ? 0 : 6) + i] += k.valores[i];
}

void valores_barra3d(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p, const double *q,
                     double *v)
{
    const gal_ejes_barra3d_t &x3 = e->barra3d.o_vacio();
    const double *u = x3.ejes, *ey = x3.ejes + 3, *ez = x3.ejes + 6, L = e->longitud;
    auto global = [&](const double l[3], double g[3]) {
        for (int i = 0; i < 3; i++) g[i] = l[0] * u[i] + l[1] * ey[i] + l[2] * ez[i];
    };
    auto cruz = [](const double a[3], const double b[3], double c[3]) {
        c[0] = a[1] * b[2] - a[2] * b[1], c[1] = a[2] * b[0] - a[0] * b[2], c[2] = a[0] * b[1] - a[1] * b[0];
    };
    // the six internal forces at x: N, Vy, Vz, T, My, Mz; without the span's
    // point moments when momentos is FALSO (the moments whose slope is the shear)
    auto estatica = [&](double x, double r[6], BOOL momentos) {
        double P[3], F[3], M[3], d[3], m[3];
        for (int i = 0; i < 3; i++) P[i] = e->org[i] + x * u[i], F[i] = q[i], d[i] = e->nudoOrg[i] - P[i];
        cruz(d, F, m);
        for (int i = 0; i < 3; i++) M[i] = q[3 + i] + m[i];
        auto fuerza = [&](const double fl[3], double a) {   // a local force at a < x
            double f[3], ra[3];
            global(fl, f);
            for (int i = 0; i < 3; i++) F[i] += f[i], ra[i] = (a - x) * u[i];
            cruz(ra, f, m);
            for (int i = 0; i < 3; i++) M[i] += m[i];
        };
        auto lineal = [&](const double qa[3], double a, const double qb[3], double b) {
            const double hasta = std::min(b, x);
            if (!(hasta > a) || !(b > a)) return;
            const double t = (hasta - a) / (b - a), lon = hasta - a;
            for (int i = 0; i < 3; i++) {   // each component its own trapezoid
                const double qh = qa[i] + (qb[i] - qa[i]) * t, R = 0.5 * (qa[i] + qh) * lon;
                if (R == 0.0) continue;
                double fl[3] = {0, 0, 0};
                fl[i] = R;
                fuerza(fl, a + lon * (qa[i] + 2 * qh) / (3 * (qa[i] + qh)));
            }
        };
        if (hip < s->F)
            for (const fr_carga_t &k : e->cargas) {
                if (k.hip != hip) continue;
                const double *a = k.valores;
                switch (k.codigo) {
                case 0x501: lineal(a, 0, a, L); break;
                case 0x505:
                    if (a[3] < x) fuerza(a, a[3]);
                    break;
                case 0x506: lineal(a, a[3], a + 4, a[7]); break;
                case 0x50D:
                    if (momentos && a[3] < x) {
                        double g[3];
                        global(a, g);
                        for (int i = 0; i < 3; i++) M[i] += g[i];
                    }
                    break;
                default: break;
                }
            }
        // the cut face of the origin side: what the extremity side exerts on it
        for (int i = 0; i < 3; i++) F[i] = -F[i], M[i] = -M[i];
        const double *ax[3] = {u, ey, ez};
        for (int k = 0; k < 3; k++) {
            r[k] = F[0] * ax[k][0] + F[1] * ax[k][1] + F[2] * ax[k][2];
            r[3 + k] = M[0] * ax[k][0] + M[1] * ax[k][1] + M[2] * ax[k][2];
        }
    };
    const double t = !e->posRel.empty() ? e->posRel[p] : e->num_puntos_esf > 1 ? (double)p / (e->num_puntos_esf - 1) : 0.0;
    const double x = t * L;
    double r[6];
    estatica(x, r, CIERTO);
    for (int k = 0; k < 6; k++) v[k] = r[k];
    // the ends' displacements along local y and z (u + r x offset)
    auto extremo = [&](int base, const double nd[3], const double pe[3], double *dy, double *dz) {
        double a[3], th[3], d[3], m[3];
        for (int i = 0; i < 3; i++) {
            a[i] = gal_desplazamiento(s, hip, (uint32_t)e->locel[base + i]);
            th[i] = gal_desplazamiento(s, hip, (uint32_t)e->locel[base + 3 + i]);
            d[i] = pe[i] - nd[i];
        }
        cruz(th, d, m);
        for (int i = 0; i < 3; i++) a[i] += m[i];
        *dy = a[0] * ey[0] + a[1] * ey[1] + a[2] * ey[2];
        *dz = a[0] * ez[0] + a[1] * ez[1] + a[2] * ez[2];
    };
    double yo, zo, ye, ze;
    extremo(0, e->nudoOrg, e->org, &yo, &zo);
    extremo(6, e->nudoExt, e->ext, &ye, &ze);
    // the Timoshenko beam between the ends' deflections: the curvatures
    // Mz / EIz and -My / EIy integrated twice, the shear strains Vy / GAvy
    // and Vz / GAvz once; as Mz' = -Vy and My' = Vz away from point moments,
    // those integrals are the moments' changes over [0, x]
    double dy = yo + (ye - yo) * t, dz = zo + (ze - zo) * t;
    if (L > 0 && e->EI > 0 && x3.EIy > 0) {
        double pX[2] = {}, wX[2] = {}, wL[2] = {};
        integra_curvaturas(
            [&](double xi, double k[2]) {
                double ri[6];
                estatica(xi, ri, CIERTO);
                k[0] = ri[5] / e->EI, k[1] = -ri[4] / x3.EIy;
            },
            x, L, pX, wX, wL);
        double cX[2] = {0, 0}, cL[2] = {0, 0};   // the shear deflections at x and at L
        if (e->GAv > 0 && x3.GAvz > 0) {
            double r0[6], rx[6], rL[6];
            estatica(0.0, r0, FALSO);
            estatica(x, rx, FALSO);
            estatica(L, rL, FALSO);
            cX[0] = -(rx[5] - r0[5]) / e->GAv, cL[0] = -(rL[5] - r0[5]) / e->GAv;
            cX[1] = (rx[4] - r0[4]) / x3.GAvz, cL[1] = (rL[4] - r0[4]) / x3.GAvz;
        }
        dy = yo + (ye - yo - wL[0] - cL[0]) * t + wX[0] + cX[0];
        dz = zo + (ze - zo - wL[1] - cL[1]) * t + wX[1] + cX[1];
    }
    v[6] = dy;
    v[7] = dz;
}

// The eight values at each corner of a triangle (see galend.h): the
// node values turned to the element's axes, the membrane forces from the
// strains, the moments from the curvatures and the shears from the plate's
// tied shear field, all at the corner, in local axes.  What hangs on the
// geometry alone (the axes, and at each corner the shape functions'
// derivatives and the shears' coefficients) is worked out once an element,
// the node values once a hypothesis.
struct esquina_tri_t {
    double d6[2][6];   // d/dx, d/dy of the six nodes' shape functions
    double d3[2][3];   // of the vertices' alone, for a membrane on the vertices
    double B[2][18], D[2];   // the shears: Q = D B (w, bx, by node after node)
};
struct geometria_tri_t {
    double ej[3][3], coord[6][2];
    esquina_tri_t esquina[3];
};

void geometria_triangulo(const gal_elemento_t *e, geometria_tri_t *g)
{
    frtri6_ejes_locales(&e->tri.o_vacio(), g->ej, g->coord);
}

// Corner p (0 to 2) of g.
void esquina_triangulo(const gal_elemento_t *e, geometria_tri_t *g, uint16_t p)
{
    const triang6_t *t = &e->tri.o_vacio();
    esquina_tri_t *c = &g->esquina[p];
    punto_gauss pg{};
    pg.a = p == 1 ? 1.0 : 0.0, pg.b = p == 2 ? 1.0 : 0.0, pg.c = 1000.0, pg.dimension = 2;
    vmatr_matriz_t *c6 = vmatr_crea_matriz(6, 2);
    for (uint16_t i = 0; i < 6; i++) vmatr_set_coef_matriz(c6, i, 0, g->coord[i][0]), vmatr_set_coef_matriz(c6, i, 1, g->coord[i][1]);
    vmatr_matriz_t *dn = elemef_derivadas_naturales_t6(&pg);
    vmatr_matriz_t *d = elemef_derivadas_cartesianas(c6, dn, NULL);
    for (uint16_t i = 0; i < 6; i++) c->d6[0][i] = vmatr_get_coef_matriz(d, 0, i), c->d6[1][i] = vmatr_get_coef_matriz(d, 1, i);
    if (t->tension_plana_solo_vertices == 1) {
        vmatr_matriz_t *c3 = vmatr_crea_matriz(3, 2);
        for (uint16_t i = 0; i < 3; i++) vmatr_set_coef_matriz(c3, i, 0, g->coord[i][0]), vmatr_set_coef_matriz(c3, i, 1, g->coord[i][1]);
        vmatr_matriz_t *dn3 = elemef_derivadas_naturales_t3(&pg), *d3 = elemef_derivadas_cartesianas(c3, dn3, NULL);
        for (uint16_t i = 0; i < 3; i++)
            c->d3[0][i] = vmatr_get_coef_matriz(d3, 0, i), c->d3[1][i] = vmatr_get_coef_matriz(d3, 1, i);
        vmatr_libera_matriz(d3);
        vmatr_libera_matriz(dn3);
        vmatr_libera_matriz(c3);
    }
    vmatr_libera_matriz(d);
    vmatr_libera_matriz(dn);
    vmatr_libera_matriz(c6);
    frtri6_coeficientes_cortantes(t, g->coord, pg.a, pg.b, c->B, c->D);
}

// The local values of each node in hypothesis hip: u, v, w, bx, by (rn is
// not used).
void locales_triangulo(const gal_solucion_t *s, const gal_elemento_t *e, const geometria_tri_t *g, uint16_t hip,
                       double l[6][5])
{
    const triang6_t *t = &e->tri.o_vacio();
    const double(*ej)[3] = g->ej;
    for (int i = 0; i < 6; i++) {
        const fr_nudo_tri_t &n = t->nudo[i];
        double u[3], r[3];
        for (int k = 0; k < 3; k++) {
            u[k] = gal_desplazamiento(s, hip, (uint32_t)e->locel[6 * i + (k < 2 ? k : 2)]);
            r[k] = 0;
        }
        r[0] = gal_desplazamiento(s, hip, (uint32_t)e->locel[6 * i + 3]);
        r[1] = gal_desplazamiento(s, hip, (uint32_t)e->locel[6 * i + 4]);
        r[2] = gal_desplazamiento(s, hip, (uint32_t)e->locel[6 * i + 5]);
        const double S[3][3] = {{0., n.dz, -(n.y + n.dy)}, {-n.dz, 0., n.x + n.dx}, {n.dy, -n.dx, 0.}};
        double gl[3];
        for (int a = 0; a < 3; a++) gl[a] = u[a] + S[a][0] * r[0] + S[a][1] * r[1] + S[a][2] * r[2];
        for (int a = 0; a < 3; a++) l[i][a] = ej[a][0] * gl[0] + ej[a][1] * gl[1] + ej[a][2] * gl[2];
        l[i][3] = -(ej[1][0] * r[0] + ej[1][1] * r[1] + ej[1][2] * r[2]);
        l[i][4] = ej[0][0] * r[0] + ej[0][1] * r[1] + ej[0][2] * r[2];
    }
}

// The eight values at corner c from the node values l.
void valores_esquina(const gal_elemento_t *e, const esquina_tri_t *c, const double l[6][5], double *v)
{
    const triang6_t *t = &e->tri.o_vacio();
    // derivatives along local x and y of each local value
    double dx[5] = {}, dy[5] = {};
    for (uint16_t i = 0; i < 6; i++)
        for (int a = 0; a < 5; a++) {
            dx[a] += c->d6[0][i] * l[i][a];
            dy[a] += c->d6[1][i] * l[i][a];
        }
    double mx = dx[0], my = dy[1], mxy = dy[0] + dx[1];   // membrane strains
    if (t->tension_plana_solo_vertices == 1) {
        // the membrane on the vertices alone: constant strains
        mx = my = mxy = 0;
        for (uint16_t i = 0; i < 3; i++) {
            const double ax = c->d3[0][i], ay = c->d3[1][i];
            mx += ax * l[i][0], my += ay * l[i][1], mxy += ay * l[i][0] + ax * l[i][1];
        }
    }
    const double nu = t->nu, Em = t->E * t->factor_E_TP, Ep = t->E * t->factor_E_PL, h = t->t1;
    const double G = Em / (2 * (1 + nu));
    const double am = Em * h / (1 - nu * nu), D = Ep * h * h * h / (12 * (1 - nu * nu));
    const double kx = -dx[3], ky = -dy[4], kxy = -(dy[3] + dx[4]);   // curvatures
    v[0] = am * (mx + nu * my);                                     // Nx
    v[1] = am * (my + nu * mx);                                     // Ny
    v[2] = G * h * mxy;                                             // Nxy
    v[3] = D * (kx + nu * ky);                                      // Mx
    v[4] = D * (ky + nu * kx);                                      // My
    v[5] = D * (1 - nu) / 2 * kxy;                                  // Mxy
    // the shears of the plate's own shear field (its stiffness's tied one)
    double placa[18], Q[2];
    for (int i = 0; i < 6; i++) placa[3 * i] = l[i][2], placa[3 * i + 1] = l[i][3], placa[3 * i + 2] = l[i][4];
    plgruesa_aplica_cortante(c->B, c->D, placa, Q);
    v[6] = Q[0];   // Qx
    v[7] = Q[1];   // Qy
}

void valores_triangulo(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p, double *v)
{
    geometria_tri_t g;
    geometria_triangulo(e, &g);
    esquina_triangulo(e, &g, p);
    double l[6][5];
    locales_triangulo(s, e, &g, hip, l);
    valores_esquina(e, &g.esquina[p], l, v);
}

}   // namespace

/* ------------------------------------------------- the six values of a column */

namespace {

// The six stored values of the wrench F, M (see the head).
void seis_valores(const double F[3], const double M[3], double cosGiro, double senGiro, double v[6])
{
    const double Fv = F[0] * cosGiro + F[1] * senGiro, Fw = -F[0] * senGiro + F[1] * cosGiro;
    const double Mv = M[0] * cosGiro + M[1] * senGiro, Mw = -M[0] * senGiro + M[1] * cosGiro;
    v[0] = -F[2];   // N
    v[1] = Fw;      // Qy
    v[2] = -Fv;     // -Qx
    v[3] = M[2];    // T
    v[4] = Mw;      // Mx
    v[5] = -Mv;     // My
}

// A column's own end actions, from which its values follow by statics:
// its own stiffness, without the foot springs of an elastic base (their
// force is the support's), and its loads less the horizontal and seismic
// end loads 0x204 to 0x20C, which its load vector puts whole on the end
// nodes (the force at the node's level, a lever ez as the moment F ez
// about the node beside it): the nodes' own, as a node load is, so that
// none lies inside the column.
void acciones_pilar(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double q[12])
{
    const double *K = e->estifPropia.size() == 78 ? e->estifPropia.data() : e->estif.data();
    double u[12];
    for (uint16_t j = 0; j < 12; j++) u[j] = gal_desplazamiento(s, hip, (uint32_t)e->locel[j]);
    for (uint16_t i = 0; i < 12; i++) {
        double v = hip < s->F ? -e->eload[(size_t)hip * 12 + i] : 0.0;
        for (uint16_t j = 0; j < 12; j++) v += K[i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j] * u[j];
        q[i] = v;
    }
    if (hip >= s->F) return;
    const double xo = e->org[0], yo = e->org[1];
    const double L = std::sqrt((e->ext[0] - e->org[0]) * (e->ext[0] - e->org[0]) +
                               (e->ext[1] - e->org[1]) * (e->ext[1] - e->org[1]) +
                               (e->ext[2] - e->org[2]) * (e->ext[2] - e->org[2]));
    for (const fr_carga_t &c : e->cargas) {
        if (c.hip != hip || c.codigo < 0x204 || c.codigo > 0x20C || c.codigo == 0x208) continue;
        const double *v = c.valores;
        const BOOL pie = c.codigo == 0x204 || c.codigo == 0x206 || c.codigo == 0x209 || c.codigo == 0x20B;
        const BOOL x = c.codigo <= 0x205 || c.codigo == 0x209 || c.codigo == 0x20A;
        const int r = pie ? 0 : 6;
        // the force: as given (0x204..0x207) or the end's seismic weight times the coefficient
        const double F = c.codigo <= 0x207 ? v[0] : (e->pesoLineal * L / 2 + (pie ? e->pesoOrg : e->pesoExt)) * v[0];
        const double brazo = c.codigo <= 0x207 ? v[2] : 0.0;
        if (x) q[r] += F, q[r + 4] += F * brazo, q[r + 5] += -F * (yo + v[1]);
        else q[r + 1] += F, q[r + 3] += -F * brazo, q[r + 5] += F * (xo + v[1]);
    }
}

// The end actions that hypothesis hip leaves at element e, shared by all
// its force points (the points' values follow from them by statics); FALSO
// for the kinds whose points read the displacements alone (a triangle, a
// bar on elastic soil) or have no values.
BOOL acciones_puntos(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, double q[12])
{
    if (e->tipo == FR_BAHORZINC && e->nevab == 9) {
        if (e->balasto > 1e-6) return FALSO;
        acciones_barra(s, e, hip, q);
        return CIERTO;
    }
    if (e->tipo == FR_BARRA3D && e->nevab == 12) {
        acciones_barra3d(s, e, hip, q);
        return CIERTO;
    }
    if (e->tipo == FR_PILAR && e->nevab == 12) {
        acciones_pilar(s, e, hip, q);
        return CIERTO;
    }
    return FALSO;
}

// The values of point p from the element's end actions q in hypothesis hip
// (acciones_puntos; NULL where it gives none).
void valores_punto(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p, const double *q,
                   double *valores)
{
    const uint16_t nv = (e->tipo >= 1 && e->tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e->tipo)) : 0);
    for (uint16_t k = 0; k < nv; k++) valores[k] = 0.0;
    if (e->tipo == FR_BAHORZINC && e->nevab == 9 && p < e->num_puntos_esf) {
        if (e->balasto > 0.0) {
            // on its support: the element's own solution along it
            double u[6];
            for (int i = 0; i < 6; i++) u[i] = gal_desplazamiento(s, hip, (uint32_t)e->locel[i]);
            const double t = !e->posRel.empty() ? e->posRel[p]
                             : e->num_puntos_esf > 1 ? (double)p / (e->num_puntos_esf - 1) : 0.0;
            if (frbah_campo(&e->barra.o_vacio(), u, e->cargas.data(), (uint32_t)e->cargas.size(), hip, t * e->longitud,
                            valores))
                return;
        }
        // a support too weak for the stiffness to take it is left out here too
        if (e->balasto <= 1e-6 && q != NULL) valores_barra(s, e, hip, p, q, valores);
        return;
    }
    if (e->tipo == FR_TRIANG6 && e->nevab == 36 && p < e->num_puntos_esf && p < 3) {
        valores_triangulo(s, e, hip, p, valores);
        return;
    }
    if (e->tipo == FR_BARRA3D && e->nevab == 12 && p < e->num_puntos_esf) {
        if (q != NULL) valores_barra3d(s, e, hip, p, q, valores);
        return;
    }
    if (e->tipo != FR_PILAR || e->nevab != 12 || p >= e->num_puntos_esf || q == NULL) return;
    double Fo[3], Mo[3], Fe[3], Me[3];
    llave(q, e->org, e->nudoOrg, Fo, Mo);
    llave(q + 6, e->ext, e->nudoExt, Fe, Me);
    const double L = std::sqrt((e->ext[0] - e->org[0]) * (e->ext[0] - e->org[0]) +
                               (e->ext[1] - e->org[1]) * (e->ext[1] - e->org[1]) +
                               (e->ext[2] - e->org[2]) * (e->ext[2] - e->org[2]));
    const double t = !e->posRel.empty() ? e->posRel[p] : e->num_puntos_esf > 1 ? (double)p / (e->num_puntos_esf - 1) : 0.0;
    double P[3], d[3];
    punto_eje(e, t * L, L, P);
    const carga_bajo_t bajo = hip < s->F ? cargas_bajo(e, hip, t * L, L, FALSO) : carga_bajo_t{};
    // what the placed loads leave of the element's balance (the loads not
    // placed) is spread linearly between the ends
    double resto[3] = {0, 0, 0};
    if (hip < s->F && !bajo.conocida) {
        const carga_bajo_t todo = cargas_bajo(e, hip, L, L, CIERTO);
        for (int i = 0; i < 3; i++) resto[i] = -(Fo[i] + Fe[i] + todo.F[i]);
    }
    double Fs[3], Ms[3];
    for (int i = 0; i < 3; i++) {
        d[i] = e->org[i] - P[i];
        Fs[i] = -Fo[i] - bajo.F[i] - t * resto[i];   // the part above on the part below
    }
    // moments by statics of the part below: -M_o - (P_o - P) x F_o - its loads'
    Ms[0] = -Mo[0] - (d[1] * Fo[2] - d[2] * Fo[1]) - bajo.M[0];
    Ms[1] = -Mo[1] - (d[2] * Fo[0] - d[0] * Fo[2]) - bajo.M[1];
    Ms[2] = -Mo[2] - (d[0] * Fo[1] - d[1] * Fo[0]) - bajo.M[2];
    seis_valores(Fs, Ms, e->cosGiro, e->senGiro, valores);
}

}   // namespace

void gal_esfuerzos_punto(const gal_solucion_t *s, const gal_elemento_t *e, uint16_t hip, uint16_t p, double *valores)
{
    double q[12];
    const BOOL hay = acciones_puntos(s, e, hip, q);
    valores_punto(s, e, hip, p, hay ? q : NULL, valores);
}

// Each triangle totalled to a global value adds the actions of its nodes on
// the cut (K u - f there: what the rest of the structure exerts on it
// through them), the part above on the part below: a triangle below the
// cut takes them as they are, one above it with their sign changed.  A
// node's actions are a wrench at its point: x, y and the turn refer to the
// vertical through the origin, w, rx, ry to the node.  Exact by statics
// whatever the mesh, since the cut runs along element sides.
namespace {

// Adds the wrench of triangle e across its cut to F, M, from its end
// actions q in the hypothesis (suma_corte: works them out first).
void suma_corte_q(const gal_elemento_t &e, const double *q, double F[3], double M[3], const gal_corte_t *corte = NULL)
{
    double zc = 0;
    const double cota = corte != NULL ? corte->cota : e.cota, xRef = corte != NULL ? corte->xRef : e.xRef,
                 yRef = corte != NULL ? corte->yRef : e.yRef;
    const double *nudos = e.nudos.o_vacio().p;
    for (int k = 0; k < 3; k++) zc += nudos[3 * k + 2] / 3;
    const double signo = zc < cota ? 1.0 : -1.0;
    for (int k = 0; k < 6; k++) {
        const double *P = &nudos[3 * k];
        if (std::fabs(P[2] - cota) > 1e-6) continue;
        const double *a = &q[6 * k];
        const double f[3] = {signo * a[0], signo * a[1], signo * a[2]};
        // the moment about the node, then about the point of reduction
        const double m[3] = {signo * a[3], signo * a[4], signo * a[5] - (P[0] * f[1] - P[1] * f[0])};
        const double r[3] = {P[0] - xRef, P[1] - yRef, P[2] - cota};
        for (int i = 0; i < 3; i++) F[i] += f[i];
        M[0] += m[0] + r[1] * f[2] - r[2] * f[1];
        M[1] += m[1] + r[2] * f[0] - r[0] * f[2];
        M[2] += m[2] + r[0] * f[1] - r[1] * f[0];
    }
}

void suma_corte(const gal_solucion_t *s, const gal_elemento_t &e, uint16_t hip, double F[3], double M[3],
                const gal_corte_t *corte = NULL)
{
    double q[36];
    gal_acciones_extremos(s, &e, hip, q);
    suma_corte_q(e, q, F, M, corte);
}

// The six values of a wall floor's wrench, as an unturned column's: in the
// building's X and Y (the readers of the wall totals take them so).
void valores_corte(const double F[3], const double M[3], double v[6]) { seis_valores(F, M, 1.0, 0.0, v); }

BOOL totalizado(const gal_elemento_t &e) { return e.tipo == FR_TRIANG6 && e.nevab == 36 && e.totalizado > 0; }

}   // namespace

void gal_esfuerzo_global(const gal_solucion_t *s, uint16_t hip, uint32_t registro, double valores[6])
{
    double F[3] = {0, 0, 0}, M[3] = {0, 0, 0};
    for (const auto *v : {&s->elementos, &s->elementosSST})
        for (const gal_elemento_t &e : *v) {
            if (totalizado(e) && e.totalizado == registro + 1) suma_corte(s, e, hip, F, M);
            for (const gal_corte_t &c : e.cortes)
                if (c.registro == registro + 1) suma_corte(s, e, hip, F, M, &c);
        }
    valores_corte(F, M, valores);
}

BOOL gal_comprueba_tamanyo(const char *nombre, uint64_t valores, std::string *error)
{
    if (valores <= (uint64_t)GAL_LIMITE_FICHERO / 8u) return CIERTO;
    *error = cad_formato_texto("%s tendria %.0f bytes: pasa del limite de %lld bytes que pueden leer sus lectores", nombre,
                 8.0 * (double)valores, GAL_LIMITE_FICHERO);
    return FALSO;
}

BOOL gal_graba_resultados(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                          std::string *error)
{
    return gal_graba_resultados_sst(s, des, ehp, epg, NULL, error);
}

double gal_desplazamiento_sst(const gal_solucion_t *s, uint16_t sst, uint16_t uso, uint16_t hip, uint32_t gdl)
{
    if (sst >= s->subestructuras.size() || hip >= s->numHipTotal) return 0.0;
    const gal_subestructura_t &b = s->subestructuras[sst];
    if (gdl < 1 || gdl > b.numVar) return 0.0;
    for (const gal_uso_t &u : s->usos) {
        if (u.sst != sst || u.uso != uso) continue;
        if (gdl <= b.numExt) return gal_desplazamiento(s, hip, (uint32_t)u.locel[gdl - 1]);
        const int32_t r = b.interior[gdl - 1];
        return r >= 0 ? gal_desplazamiento(s, hip, s->front.NumVar + u.baseInt + (uint32_t)r + 1) : 0.0;
    }
    return 0.0;
}

BOOL gal_graba_matrices_sst(const gal_solucion_t *s, const char *ruta, std::vector<uint64_t> *posiciones,
                            std::string *error)
{
    const BOOL masas = s->front.NumVarDinam > 0;
    uint64_t bytes = 0;
    std::vector<uint64_t> pos;
    for (const gal_subestructura_t &b : s->subestructuras) {
        pos.push_back(bytes);
        const uint64_t ne = b.numExt, np = ne * (ne + 1) / 2;
        bytes += 8 + 36 * ne + 8 * (np + (uint64_t)s->F * ne + (masas ? np : 0));
    }
    if (bytes > (uint64_t)GAL_LIMITE_FICHERO) {
        *error = cad_formato_texto("%s tendria %.0f bytes: pasa del limite de %lld bytes que pueden leer sus lectores", ruta,
                     (double)bytes, GAL_LIMITE_FICHERO);
        return FALSO;
    }
    salida_t o;
    if (!abre(&o, ruta, error)) return FALSO;
    auto entero = [&](uint32_t v) {
        const unsigned char c[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                                    (unsigned char)(v >> 24)};
        o.bytes(c, 4);
    };
    std::vector<fr_desc_gdl_t> desc;
    for (uint16_t k = 0; k < s->subestructuras.size(); k++) {
        const gal_subestructura_t &b = s->subestructuras[k];
        const unsigned char cab[8] = {'S', 'S', 'T', (unsigned char)((k + 1) & 0xFF), (unsigned char)((k + 1) >> 8),
                                      'S', 'S', 'T'};
        o.bytes(cab, 8);
        gal_sst_descripciones(&b, &desc);
        for (const fr_desc_gdl_t &d : desc) {
            entero((uint32_t)d.tipo), entero((uint32_t)d.gdl_x), entero((uint32_t)d.gdl_y);
            o.doble(d.x), o.doble(d.y), o.doble(d.z);
        }
        for (double v : b.Kc) o.doble(v);
        for (double v : b.Fc) o.doble(v);
        if (masas)
            for (size_t i = 0; i < b.Kc.size(); i++) o.doble(i < b.Mc.size() ? b.Mc[i] : 0.0);
    }
    if (!cierra(&o, error)) return FALSO;
    if (posiciones != NULL) *posiciones = pos;
    return CIERTO;
}

namespace {

// f(i) for every i below n on up to hilos threads, which take the indices
// in blocks in turn: 256 at most, fewer where n is small, so that a window
// of a thousand elements still gives every thread its share.
template <class Fn> void en_bloques(int hilos, size_t n, Fn f)
{
    const size_t BLOQUE = std::clamp<size_t>(n / (8 * (size_t)std::max(1, hilos)), 1, 256);
    const size_t usados = std::min<size_t>((size_t)std::max(1, hilos), (n + BLOQUE - 1) / BLOQUE);
    std::atomic<size_t> siguiente{0};
    auto trabaja = [&]() {
        for (size_t i; (i = siguiente.fetch_add(BLOQUE)) < n;)
            for (size_t k = i; k < std::min(i + BLOQUE, n); k++) f(k);
    };
    std::vector<std::thread> otros;
    for (size_t t = 1; t < usados; t++) try {
            otros.emplace_back(trabaja);
        } catch (const std::system_error &) {
            break;   // fewer threads: the ones started take the rest
        }
    trabaja();
    for (std::thread &t : otros) t.join();
}

// The values of every force point of element e in EHP's order (each point's
// hypotheses one after the other, from its first value on) into v, which
// holds the file's doubles from double desde on.
void valores_elemento_ehp(const gal_solucion_t *s, const gal_elemento_t &e, uint64_t H, double *v, uint64_t desde)
{
    const uint16_t nv = (e.tipo >= 1 && e.tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e.tipo)) : 0);
    if (e.num_puntos_esf == 0 || nv == 0 || nv > 16) return;
    double val[16], q[12];
    if (e.tipo == FR_TRIANG6 && e.nevab == 36 && nv == 8) {
        // the geometry once, the node values once a hypothesis
        geometria_tri_t g;
        geometria_triangulo(&e, &g);
        const uint16_t esquinas = std::min<uint16_t>(e.num_puntos_esf, 3);
        for (uint16_t p = 0; p < esquinas; p++) esquina_triangulo(&e, &g, p);
        for (uint16_t h = 0; h < H; h++) {
            double l[6][5];
            locales_triangulo(s, &e, &g, h, l);
            for (uint16_t p = 0; p < esquinas; p++) {
                valores_esquina(&e, &g.esquina[p], l, val);
                const uint64_t base = H * ((uint64_t)e.pos_primer_esf + (uint64_t)nv * p) + (uint64_t)nv * h - desde;
                for (uint16_t k = 0; k < nv; k++) v[base + k] = val[k];
            }
        }
        return;   // the points past the corners keep their zeros
    }
    if (e.tipo == FR_BAHORZINC && e.nevab == 9 && e.balasto <= 0.0 && nv >= 5) {
        // a bar off the soil: every hypothesis' origin actions, then each
        // point's values in all of them at once
        std::vector<double> qs((size_t)H * 9), vs((size_t)H * 5);
        std::vector<uint16_t> hips(H);
        for (uint16_t h = 0; h < H; h++) acciones_barra(s, &e, h, &qs[(size_t)h * 9]), hips[h] = h;
        rejilla_entera_t entera;
        for (uint16_t p = 0; p < e.num_puntos_esf; p++) {
            valores_barra_hips(s, &e, hips.data(), H, p, qs.data(), vs.data(), H <= 40 ? &entera : NULL);
            for (uint16_t h = 0; h < H; h++) {
                const uint64_t base = H * ((uint64_t)e.pos_primer_esf + (uint64_t)nv * p) + (uint64_t)nv * h - desde;
                for (uint16_t k = 0; k < nv; k++) v[base + k] = k < 5 ? vs[(size_t)h * 5 + k] : 0.0;
            }
        }
        return;
    }
    // the element's end actions once a hypothesis, every point from them
    for (uint16_t h = 0; h < H; h++) {
        const BOOL hay = acciones_puntos(s, &e, h, q);
        for (uint16_t p = 0; p < e.num_puntos_esf; p++) {
            valores_punto(s, &e, h, p, hay ? q : NULL, val);
            const uint64_t base = H * ((uint64_t)e.pos_primer_esf + (uint64_t)nv * p) + (uint64_t)nv * h - desde;
            for (uint16_t k = 0; k < nv; k++) v[base + k] = val[k];
        }
    }
}

// The values of one hypothesis' point range [primero, fin) of element e: the
// part of EHP it writes (empty when it has no force points).
struct tramo_ehp_t {
    uint64_t primero, fin;
    const gal_elemento_t *e;
};

std::vector<tramo_ehp_t> tramos_ehp(const std::vector<const gal_elemento_t *> &lista)
{
    std::vector<tramo_ehp_t> tramos;
    for (const gal_elemento_t *e : lista) {
        const uint16_t nv = (e->tipo >= 1 && e->tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e->tipo)) : 0);
        if (e->num_puntos_esf > 0 && nv > 0 && nv <= 16)
            tramos.push_back({(uint64_t)e->pos_primer_esf, (uint64_t)e->pos_primer_esf + (uint64_t)nv * e->num_puntos_esf, e});
    }
    return tramos;
}

// EHP written in order a window at a time (see graba_ehp): desde is the
// first value (of one hypothesis) not yet written; the ranges handed to it
// lie in order from desde on, and every value between them is a zero.
// With more than one thread a window is written on a thread of its own
// while the next is worked (the writing held the workers idle): one
// window is in writing at most, the windows go to the file in their
// order, and nothing touches the file while one is written (espera).
struct ehp_en_curso_t {
    const gal_solucion_t *s;
    uint64_t H, numEsf, porVentana, desde = 0;
    salida_t *o;
    std::vector<double> v, enEscritura;
    std::thread escritor;
    ehp_en_curso_t(const gal_solucion_t *s_, uint64_t H_, uint64_t numEsf_, salida_t *o_)
        : s(s_), H(H_), numEsf(numEsf_), o(o_)
    {
        const uint64_t ventana = s->ventanaEhp > 0 ? s->ventanaEhp : GAL_TAM_VENTANA_EHP;
        porVentana = std::max<uint64_t>(1, ventana / (8 * std::max<uint64_t>(H, 1)));
    }
    ~ehp_en_curso_t() { espera(); }
    ehp_en_curso_t(const ehp_en_curso_t &) = delete;
    ehp_en_curso_t &operator=(const ehp_en_curso_t &) = delete;
    // the window in writing, if any, written
    void espera()
    {
        if (escritor.joinable()) escritor.join();
    }
    // window v to the file, in order after the one before it
    void escribe()
    {
        espera();
        if (s->hilos > 1) {
            enEscritura.swap(v);
            try {
                escritor = std::thread([this]() { o->dobles(enEscritura.data(), enEscritura.size()); });
                return;
            } catch (const std::system_error &) {
                enEscritura.swap(v);   // no thread: written here
            }
        }
        o->dobles(v.data(), v.size());
    }
    // tramos sorted, apart from each other and from desde on
    void ventanas(const std::vector<tramo_ehp_t> &tramos)
    {
        for (size_t i = 0; i < tramos.size();) {
            size_t j = i;
            uint64_t hasta = desde;
            while (j < tramos.size() && (j == i || tramos[j].fin - desde <= porVentana)) hasta = tramos[j++].fin;
            v.assign(H * (hasta - desde), 0.0);
            en_bloques(s->hilos, j - i, [&](size_t k) { valores_elemento_ehp(s, *tramos[i + k].e, H, v.data(), H * desde); });
            escribe();
            desde = hasta, i = j;
        }
    }
    // the ranges of lista in order, all from desde on and apart: FALSO when they are not
    BOOL pon(const std::vector<const gal_elemento_t *> &lista)
    {
        std::vector<tramo_ehp_t> tramos = tramos_ehp(lista);
        std::stable_sort(tramos.begin(), tramos.end(),
                         [](const tramo_ehp_t &a, const tramo_ehp_t &b) { return a.primero < b.primero; });
        for (size_t i = 0; i < tramos.size(); i++)
            if (tramos[i].primero < (i == 0 ? desde : tramos[i - 1].fin) || tramos[i].fin > numEsf) return FALSO;
        ventanas(tramos);
        return CIERTO;
    }
    // the values past the last element's: zeros
    void termina()
    {
        espera();
        const uint64_t resto = desde < numEsf ? H * (numEsf - desde) : 0;
        v.assign(std::min<uint64_t>(resto, H * porVentana), 0.0);
        for (uint64_t quedan = resto; quedan > 0;) {
            const uint64_t n = std::min<uint64_t>(quedan, v.size());
            o->dobles(v.data(), n);
            quedan -= n;
        }
        std::vector<double>().swap(v);
        std::vector<double>().swap(enEscritura);
        desde = std::max(desde, numEsf);
    }
};

// EHP onto o, numEsf values a hypothesis (the elements' ranges checked
// against it by the caller), a window of the file at a time: the elements
// taken in the order of their first value, a window ending where an element
// ends once it holds GAL_TAM_VENTANA_EHP bytes, its values worked on the
// run's threads into the window (zeros where no element writes) and the
// window written before the next is filled.  Every value is worked by the
// same code whatever thread takes it, so the file is the same for any
// thread count and the same as one buffer of the whole file would give.
// Where two elements' values overlap (the last in the list would win) the
// whole file is filled in one buffer, the elements one after the other, in
// order.
void graba_ehp(const gal_solucion_t *s, const std::vector<const gal_elemento_t *> &lista, uint64_t H, uint64_t numEsf,
               salida_t *o)
{
    std::vector<tramo_ehp_t> tramos = tramos_ehp(lista);
    std::stable_sort(tramos.begin(), tramos.end(),
                     [](const tramo_ehp_t &a, const tramo_ehp_t &b) { return a.primero < b.primero; });
    BOOL solapan = FALSO;
    for (size_t i = 1; i < tramos.size() && !solapan; i++) solapan = tramos[i].primero < tramos[i - 1].fin;
    if (solapan) {
        std::vector<double> v(H * numEsf, 0.0);
        en_bloques(1, lista.size(), [&](size_t k) { valores_elemento_ehp(s, *lista[k], H, v.data(), 0); });
        o->dobles(v.data(), v.size());
        return;
    }
    ehp_en_curso_t en(s, H, numEsf, o);
    en.ventanas(tramos);
    en.termina();
}

}   // namespace

void gal_resume_puntos(const gal_solucion_t *s, const std::vector<gal_elemento_t> &elementos, gal_puntos_t *p)
{
    p->error.clear();
    p->necesarios = 0;
    p->enOrden = CIERTO;
    uint64_t fin = 0;
    for (const gal_elemento_t &e : elementos) {
        const uint16_t nv = (e.tipo >= 1 && e.tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e.tipo)) : 0);
        if (p->error.empty() && totalizado(e) && e.totalizado > s->front.NumEsfGlobales / 6)
            p->error = cad_formato_texto("Elemento %u: totaliza al esfuerzo global %u de los %u del modelo", e.ielem,
                                         e.totalizado, s->front.NumEsfGlobales / 6);
        if (e.num_puntos_esf == 0 || nv == 0) continue;
        if (e.pos_primer_esf < 0 ||
            (uint64_t)e.pos_primer_esf + (uint64_t)nv * e.num_puntos_esf > s->front.NumEsfuerzos) {
            if (p->error.empty())
                p->error = cad_formato_texto("Elemento %u: sus puntos de esfuerzos (desde %d) pasan de los %u valores del "
                                             "modelo",
                                             e.ielem, e.pos_primer_esf, s->front.NumEsfuerzos);
            continue;
        }
        const uint64_t primero = (uint64_t)e.pos_primer_esf, hasta = primero + (uint64_t)nv * e.num_puntos_esf;
        p->necesarios = std::max(p->necesarios, hasta);
        if (nv <= 16) {   // the ranges EHP writes
            if (primero < fin) p->enOrden = FALSO;
            fin = hasta;
        }
    }
}

namespace {

// Every check of the result files before any is written, the main
// structure's elements' as p gives them.
BOOL comprueba_resultados(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg, const char *dss,
                          const gal_puntos_t &p, std::string *error)
{
    const uint64_t H = s->numHipTotal;
    const uint64_t numEsf = std::max<uint64_t>(s->numEsfTotal, s->front.NumEsfuerzos);
    uint64_t numDss = 0;
    for (const gal_subestructura_t &b : s->subestructuras) numDss += (uint64_t)b.numVar * b.numUsos * H;
    const uint64_t nDes = H * s->front.NumVar, nEhp = H * numEsf, nEpg = H * s->front.NumEsfGlobales;
    // every file checked before any is written
    if ((des != NULL && !gal_comprueba_tamanyo(des, nDes, error)) ||
        (ehp != NULL && !gal_comprueba_tamanyo(ehp, nEhp, error)) ||
        (epg != NULL && !gal_comprueba_tamanyo(epg, nEpg, error)) ||
        (dss != NULL && !gal_comprueba_tamanyo(dss, numDss, error)))
        return FALSO;
    // every use's elements, held or (made as they are written) their
    // sub-structure's, in the uses' order
    auto totaliza_fuera = [&](const gal_elemento_t &e) {
        if (!totalizado(e) || e.totalizado <= s->front.NumEsfGlobales / 6) return FALSO;
        *error = cad_formato_texto("Subestructura, elemento %u: totaliza al esfuerzo global %u de los %u del modelo", e.ielem,
                                   e.totalizado, s->front.NumEsfGlobales / 6);
        return CIERTO;
    };
    for (const gal_elemento_t &e : s->elementosSST)
        if (totaliza_fuera(e)) return FALSO;
    const BOOL alGrabar = s->usosAlGrabar && s->elementosSST.empty();
    if (alGrabar)
        for (const gal_uso_t &u : s->usos)
            for (const auto &[ielem, registro] : s->subestructuras[u.sst].resumen.totales)
                if (registro > s->front.NumEsfGlobales / 6) {
                    *error = cad_formato_texto("Subestructura, elemento %u: totaliza al esfuerzo global %u de los %u del "
                                               "modelo",
                                               ielem, registro, s->front.NumEsfGlobales / 6);
                    return FALSO;
                }
    for (const gal_subestructura_t &b : s->subestructuras)
        if (alGrabar && b.resumen.fuera > 0) {
            *error = cad_formato_texto("Subestructura, elemento %u: sus puntos de esfuerzos (desde %d) pasan de los %u valores "
                                       "de la subestructura",
                                       b.resumen.fueraElemento, b.resumen.fueraDesde, b.numEsf);
            return FALSO;
        }
    for (const gal_subestructura_t &b : s->subestructuras)
        for (const gal_elemento_t &e : b.elementos) {
            const uint16_t nv = (e.tipo >= 1 && e.tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e.tipo)) : 0);
            if (e.num_puntos_esf == 0 || nv == 0) continue;
            if (e.pos_primer_esf < 0 || (uint64_t)e.pos_primer_esf + (uint64_t)nv * e.num_puntos_esf > b.numEsf) {
                *error = cad_formato_texto("Subestructura, elemento %u: sus puntos de esfuerzos (desde %d) pasan de los %u valores "
                             "de la subestructura",
                             e.ielem, e.pos_primer_esf, b.numEsf);
                return FALSO;
            }
        }
    if (!p.error.empty()) {
        *error = p.error;
        return FALSO;
    }
    // NumEsfuerzos sizes the EHP buffer: it is what the force points need,
    // more only for the slab model's beam pieces of a job with mesh slabs
    // (BARRLOSA.DAT there, the block of its nodes' results campo_long not
    // 0), whose values follow the walls' and no element here names.  Those
    // pieces lie on each storey's slab nodes as a plane graph, three pieces
    // a node at most, three points of five values each: 15 values for each
    // of the campo_long values of its nodes' block; and they fit in memory.
    const uint64_t necesarios = p.necesarios;
    const uint64_t numEsfuerzos = s->front.NumEsfuerzos;
    const BOOL losas = s->front.campo_long != 0 && vdir_existe_fichero(GAL_FICH_BARRAS_LOSA);
    const uint64_t memoria = gal_memoria_disponible();   // 0: the system tells none
    if (numEsfuerzos != necesarios &&
        (!losas || numEsfuerzos < necesarios || numEsfuerzos - necesarios > 15u * (uint64_t)s->front.campo_long ||
         (memoria > 0 && 8 * nEhp > memoria))) {
        *error = cad_formato_texto("PARAMETR.FRT: NumEsfuerzos %u y los puntos de esfuerzos de los elementos necesitan %llu "
                                   "valores",
                                   s->front.NumEsfuerzos, (unsigned long long)necesarios);
        return FALSO;
    }
    return CIERTO;
}

// DES and DSS, which the displacements alone give.
BOOL graba_desplazamientos(const gal_solucion_t *s, const char *des, const char *dss, std::string *error)
{
    const uint64_t H = s->numHipTotal;
    if (des != NULL) {
        salida_t o;
        if (!abre(&o, des, error)) return FALSO;
        o.dobles(s->u.data(), s->u.size());
        if (!cierra(&o, error)) return FALSO;
    }
    if (dss != NULL) {
        salida_t o;
        if (!abre(&o, dss, error)) return FALSO;
        // each use's block where its sub-structure and number place it
        std::map<std::pair<uint16_t, uint16_t>, const gal_uso_t *> usos;
        for (const gal_uso_t &u : s->usos) usos[{u.sst, u.uso}] = &u;
        for (uint16_t k = 0; k < s->subestructuras.size(); k++) {
            const gal_subestructura_t &b = s->subestructuras[k];
            for (uint16_t u = 0; u < b.numUsos; u++) {
                const auto it = usos.find({k, u});
                const gal_uso_t *uso = it != usos.end() ? it->second : NULL;
                for (uint16_t h = 0; h < H; h++)
                    for (uint32_t g = 1; g <= b.numVar; g++) {
                        double v = 0.0;
                        if (uso != NULL && g <= b.numExt) v = gal_desplazamiento(s, h, (uint32_t)uso->locel[g - 1]);
                        else if (uso != NULL && b.interior[g - 1] >= 0)
                            v = gal_desplazamiento(s, h, s->front.NumVar + uso->baseInt + (uint32_t)b.interior[g - 1] + 1);
                        o.doble(v);
                    }
            }
        }
        if (!cierra(&o, error)) return FALSO;
    }
    return CIERTO;
}

// EPG's records of six values, each hypothesis' block after the other's:
// the wrenches summed over the cut triangles handed to it, list after
// list, in their order, as one pass over them all would sum them.
struct epg_en_curso_t {
    const gal_solucion_t *s;
    uint32_t registros;
    uint64_t H;
    std::vector<double> F, acciones;
    explicit epg_en_curso_t(const gal_solucion_t *s_)
        : s(s_), registros(s_->front.NumEsfGlobales / 6), H(s_->numHipTotal), F((size_t)registros * H * 6, 0.0)
    {
    }
    void pon(const std::vector<const gal_elemento_t *> &lista)
    {
        std::vector<const gal_elemento_t *> cortados;
        for (const gal_elemento_t *e : lista)
            if (!e->cortes.empty() || (totalizado(*e) && e->totalizado <= registros)) cortados.push_back(e);
        // a block of triangles at a time: their end actions on the threads,
        // then summed in the elements' order
        const size_t BLOQUE = 1024;
        acciones.resize(std::min(BLOQUE, cortados.size()) * H * 36);
        for (size_t inicio = 0; inicio < cortados.size(); inicio += BLOQUE) {
            const size_t fin = std::min(cortados.size(), inicio + BLOQUE);
            en_bloques(s->hilos, fin - inicio, [&](size_t k) {
                const gal_elemento_t *e = cortados[inicio + k];
                if (e->nevab == 36)
                    for (uint16_t h = 0; h < H; h++) gal_acciones_extremos(s, e, h, &acciones[(k * H + h) * 36]);
            });
            for (size_t k = 0; k < fin - inicio; k++) {
                const gal_elemento_t &e = *cortados[inicio + k];
                auto suma = [&](uint16_t h, double *a, const gal_corte_t *c) {
                    if (e.nevab == 36) suma_corte_q(e, &acciones[(k * H + h) * 36], a, a + 3, c);
                    else suma_corte(s, e, h, a, a + 3, c);
                };
                for (const gal_corte_t &c : e.cortes)
                    if (c.registro <= registros)
                        for (uint16_t h = 0; h < H; h++) suma(h, &F[((size_t)(c.registro - 1) * H + h) * 6], &c);
                if (!totalizado(e) || e.totalizado > registros) continue;   // refused before any file
                for (uint16_t h = 0; h < H; h++) suma(h, &F[((size_t)(e.totalizado - 1) * H + h) * 6], NULL);
            }
        }
    }
    BOOL graba(const char *epg, std::string *error)
    {
        std::vector<double> v(H * s->front.NumEsfGlobales, 0.0);
        for (uint32_t r = 0; r < registros; r++)
            for (uint16_t h = 0; h < H; h++) {
                const double *a = &F[((size_t)r * H + h) * 6];
                valores_corte(a, a + 3, &v[H * 6u * r + 6u * h]);
            }
        salida_t o;
        if (!abre(&o, epg, error)) return FALSO;
        o.dobles(v.data(), v.size());
        return cierra(&o, error);
    }
};

std::vector<const gal_elemento_t *> punteros(const std::vector<gal_elemento_t> &v)
{
    std::vector<const gal_elemento_t *> p;
    p.reserve(v.size());
    for (const gal_elemento_t &e : v) p.push_back(&e);
    return p;
}

// The values of one hypothesis an element writes in EHP.
uint64_t valores_ehp(const gal_elemento_t &e)
{
    const uint16_t nv = (e.tipo >= 1 && e.tipo <= FR_NUM_TIPOS ? fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(e.tipo)) : 0);
    return e.num_puntos_esf > 0 && nv > 0 && nv <= 16 ? (uint64_t)nv * e.num_puntos_esf : 0;
}

// With the uses' elements made as they are written: their ranges of EHP
// lie apart and in order when each sub-structure's own do (a use's block
// is its sub-structure's values, after the blocks of the uses before it).
BOOL usos_en_orden(const gal_solucion_t *s)
{
    std::vector<char> usada(s->subestructuras.size(), 0);
    for (const gal_uso_t &u : s->usos) usada[u.sst] = 1;
    for (size_t k = 0; k < s->subestructuras.size(); k++)
        if (usada[k] && !s->subestructuras[k].resumen.enOrden) return FALSO;
    return CIERTO;
}

// Every use's elements made a few at a time in EHP's order (sub-structure
// by sub-structure, each one's uses by number), about a window of EHP's
// values a time, and let go once their values are in it (valores, or
// NULL); the triangles that add to a cut are kept aside and handed to
// EPG's sums (suma, or NULL) in the uses' own order, so that every value
// and every sum is the one the uses' elements held at once gave.  The
// sub-structures' own elements are read again a few at a time (one a
// thread) and let go once their uses' are made.  FALSO with the reason
// when a range of EHP is out of its order or a sub-structure's elements
// changed.
BOOL usos_al_grabar(gal_solucion_t *s, ehp_en_curso_t *valores, epg_en_curso_t *suma, std::string *error)
{
    const size_t N = s->subestructuras.size();
    std::vector<std::vector<size_t>> deSst(N);
    for (size_t iu = 0; iu < s->usos.size(); iu++) deSst[s->usos[iu].sst].push_back(iu);
    for (std::vector<size_t> &l : deSst)
        std::stable_sort(l.begin(), l.end(), [&](size_t a, size_t b) { return s->usos[a].uso < s->usos[b].uso; });
    const uint32_t registros = s->front.NumEsfGlobales / 6;
    std::vector<std::vector<gal_elemento_t>> cortados(suma != NULL ? s->usos.size() : 0);
    std::vector<gal_elemento_t> tanda;
    std::vector<std::pair<size_t, size_t>> inicios;   // each use in tanda: its index, its first element
    uint64_t enTanda = 0;
    const uint64_t porTanda = valores != NULL ? valores->porVentana : 65536;
    const size_t ELEMENTOS_TANDA = 8192;
    auto vacia = [&]() {
        if (valores != NULL && !valores->pon(punteros(tanda))) return FALSO;
        for (size_t i = 0; suma != NULL && i < inicios.size(); i++) {
            const size_t fin = i + 1 < inicios.size() ? inicios[i + 1].second : tanda.size();
            for (size_t k = inicios[i].second; k < fin; k++) {
                const gal_elemento_t &e = tanda[k];
                if (!e.cortes.empty() || (totalizado(e) && e.totalizado <= registros))
                    cortados[inicios[i].first].push_back(std::move(tanda[k]));
            }
        }
        tanda.clear(), inicios.clear(), enTanda = 0;
        return CIERTO;
    };
    const char *const desorden = "ELEMENTO.DAT ha cambiado durante el calculo";
    std::vector<size_t> leidas;
    for (size_t k0 = 0; k0 < N;) {
        // the next sub-structures with uses, as many as threads
        leidas.clear();
        size_t k1 = k0;
        for (; k1 < N && leidas.size() < (size_t)std::max(1, s->hilos); k1++)
            if (!deSst[k1].empty()) leidas.push_back(k1);
        if (!gal_relee_subestructuras(s, leidas, error)) return FALSO;
        for (size_t k : leidas) {
            for (size_t iu : deSst[k]) {
                inicios.push_back({iu, tanda.size()});
                const size_t antes = tanda.size();
                gal_sst_elementos_uso(s, iu, &tanda);
                for (size_t i = antes; i < tanda.size(); i++) enTanda += valores_ehp(tanda[i]);
                // (elements without force points count for the memory alone)
                if ((enTanda >= porTanda || tanda.size() >= ELEMENTOS_TANDA) && !vacia()) {
                    *error = desorden;
                    return FALSO;
                }
            }
            std::vector<gal_elemento_t>().swap(s->subestructuras[k].elementos);
        }
        k0 = k1;
    }
    if (!vacia()) {
        *error = desorden;
        return FALSO;
    }
    malloc_trim(0);   // read on threads of their own, they went back to those threads' heaps
    std::vector<gal_elemento_t>().swap(tanda);
    // one pass over them all, in the uses' order (a pass a use set the
    // threads to work for a few triangles each time)
    std::vector<const gal_elemento_t *> enOrden;
    for (const std::vector<gal_elemento_t> &c : cortados)
        for (const gal_elemento_t &e : c) enOrden.push_back(&e);
    if (suma != NULL) suma->pon(enOrden);
    s->usosAlGrabar = FALSO;
    return CIERTO;
}

}   // namespace

BOOL gal_graba_resultados_sst(const gal_solucion_t *s, const char *des, const char *ehp, const char *epg,
                              const char *dss, std::string *error)
{
    gal_puntos_t p;
    gal_resume_puntos(s, s->elementos, &p);
    if (!comprueba_resultados(s, des, ehp, epg, dss, p, error) || !graba_desplazamientos(s, des, dss, error))
        return FALSO;
    if (ehp != NULL) {
        std::vector<const gal_elemento_t *> lista = punteros(s->elementos), sst = punteros(s->elementosSST);
        lista.insert(lista.end(), sst.begin(), sst.end());
        salida_t o;
        if (!abre(&o, ehp, error)) return FALSO;
        graba_ehp(s, lista, s->numHipTotal, std::max<uint64_t>(s->numEsfTotal, s->front.NumEsfuerzos), &o);
        if (!cierra(&o, error)) return FALSO;
    }
    if (epg != NULL) {
        epg_en_curso_t suma(s);
        suma.pon(punteros(s->elementos));
        suma.pon(punteros(s->elementosSST));
        if (!suma.graba(epg, error)) return FALSO;
    }
    return CIERTO;
}

BOOL gal_graba_leyendo(gal_solucion_t *s, const char *des, const char *ehp, const char *epg, const char *dss,
                       gal_datos_estab_t *estab, std::string *error)
{
    // the sub-structures' uses after every main element, apart from each
    // other: else the elements are read whole and placed as ever
    // (each use's made as they are written, when gal_calcula left them so)
    const BOOL alGrabar = s->usosAlGrabar && s->elementosSST.empty();
    std::vector<const gal_elemento_t *> sst = punteros(s->elementosSST);
    BOOL enOrden = s->puntos.enOrden;
    if (alGrabar) {
        enOrden = enOrden && usos_en_orden(s);
    } else {
        std::vector<tramo_ehp_t> tramos = tramos_ehp(sst);
        std::stable_sort(tramos.begin(), tramos.end(),
                         [](const tramo_ehp_t &a, const tramo_ehp_t &b) { return a.primero < b.primero; });
        for (size_t i = 0; enOrden && i < tramos.size(); i++)
            enOrden = tramos[i].primero >= (i == 0 ? s->puntos.necesarios : tramos[i - 1].fin);
    }
    if (estab != NULL) gal_empieza_estab(s, estab);
    if (!enOrden) {
        if (alGrabar) {   // every use's elements held, as gal_calcula would have left them
            std::vector<size_t> todas;
            for (size_t k = 0; k < s->subestructuras.size(); k++) todas.push_back(k);
            if (!gal_relee_subestructuras(s, todas, error)) return FALSO;
            for (size_t iu = 0; iu < s->usos.size(); iu++) gal_sst_elementos_uso(s, iu, &s->elementosSST);
            for (gal_subestructura_t &b : s->subestructuras) gal_sst_recorta(&b);
            s->usosAlGrabar = FALSO;
        }
        if (!gal_relee_elementos(s, gal_tanda_t(), error)) return FALSO;
        if (estab != NULL)
            for (const gal_elemento_t &e : s->elementos) gal_suma_estab(s, e, estab);
        return gal_graba_resultados_sst(s, des, ehp, epg, dss, error);
    }
    if (!comprueba_resultados(s, des, ehp, epg, dss, s->puntos, error) || !graba_desplazamientos(s, des, dss, error))
        return FALSO;
    if (ehp == NULL && epg == NULL && estab == NULL) return CIERTO;
    const uint64_t H = s->numHipTotal, numEsf = std::max<uint64_t>(s->numEsfTotal, s->front.NumEsfuerzos);
    salida_t o;
    if (ehp != NULL && !abre(&o, ehp, error)) return FALSO;
    ehp_en_curso_t valores(s, H, numEsf, &o);
    epg_en_curso_t suma(s);
    const gal_puntos_t antes = s->puntos;
    gal_puntos_t ahora{};
    ahora.enOrden = CIERTO;
    // one window worked: its values into EHP, its cuts into EPG's sums, its
    // stability data, in the file's order
    auto trabaja = [&](const std::vector<gal_elemento_t> &tanda, std::string *motivo) -> BOOL {
        // the records must still be the ones the system was checked for
        std::vector<const gal_elemento_t *> lista = punteros(tanda);
        gal_puntos_t p;
        gal_resume_puntos(s, tanda, &p);
        if (!p.error.empty() || !p.enOrden || (ehp != NULL && !valores.pon(lista))) {
            *motivo = "ELEMENTO.DAT ha cambiado durante el calculo";
            return FALSO;
        }
        ahora.necesarios = std::max(ahora.necesarios, p.necesarios);
        if (epg != NULL) suma.pon(lista);
        if (estab != NULL)
            for (const gal_elemento_t &e : tanda) gal_suma_estab(s, e, estab);
        return CIERTO;
    };
    // The windows are worked on a thread of their own while the next one is
    // read (the reading's frames and copies kept the workers idle): one
    // window waits at most, the windows are worked one after the other in
    // their order, and the first failure in that order is the one reported
    // (a window worked with a failure before the reading's own).
    struct cola_t {
        std::mutex m;
        std::condition_variable cv;
        std::vector<gal_elemento_t> tanda;
        bool hay = false, fin = false, fallo = false;
        std::string motivo;
    } cola;
    std::thread obrero;
    if (s->hilos > 1) try {
            obrero = std::thread([&]() {
                std::vector<gal_elemento_t> mia;
                for (;;) {
                    {
                        std::unique_lock<std::mutex> l(cola.m);
                        cola.cv.wait(l, [&] { return cola.hay || cola.fin; });
                        if (!cola.hay) return;
                        mia.swap(cola.tanda);
                    }
                    std::string motivo;
                    const BOOL ok = trabaja(mia, &motivo);
                    std::vector<gal_elemento_t>().swap(mia);
                    std::lock_guard<std::mutex> l(cola.m);
                    cola.hay = false;
                    if (!ok) cola.fallo = true, cola.motivo = motivo;
                    cola.cv.notify_all();
                    if (!ok) return;
                }
            });
        } catch (const std::system_error &) {
            // no thread: each window worked as it is read
        }
    const bool aparte = obrero.joinable();
    fr_fin_t finLectura;   // a strict failure of the reading, ended once the window at work is done
    BOOL bien = gal_relee_elementos(
        s,
        [&](std::vector<gal_elemento_t> &tanda, std::string *motivo) -> BOOL {
            if (!aparte) return trabaja(tanda, motivo);
            std::unique_lock<std::mutex> l(cola.m);
            cola.cv.wait(l, [&] { return !cola.hay || cola.fallo; });
            if (cola.fallo) {
                *motivo = cola.motivo;
                return FALSO;
            }
            cola.tanda.swap(tanda);
            cola.hay = true;
            cola.cv.notify_all();
            return CIERTO;
        },
        error, aparte ? &finLectura : NULL);
    if (aparte) {
        {
            std::unique_lock<std::mutex> l(cola.m);
            cola.cv.wait(l, [&] { return !cola.hay || cola.fallo; });
            cola.fin = true;
            cola.cv.notify_all();
        }
        obrero.join();
        // a window worked with a failure comes before the reading's own of a later one
        if (cola.fallo) *error = cola.motivo, bien = FALSO;
        else if (finLectura.hay) fr_termina(&finLectura);
    }
    if (bien && ahora.necesarios != antes.necesarios) {
        *error = "ELEMENTO.DAT ha cambiado durante el calculo";
        bien = FALSO;
    }
    if (bien && alGrabar && (ehp != NULL || epg != NULL))
        bien = usos_al_grabar(s, ehp != NULL ? &valores : NULL, epg != NULL ? &suma : NULL, error);
    if (ehp != NULL) {
        if (bien && !alGrabar) bien = valores.pon(sst);
        if (bien) valores.termina();
        valores.espera();
        std::string cierre;
        if (!cierra(&o, &cierre) && bien) *error = cierre, bien = FALSO;
    }
    if (!bien) {
        if (error->empty()) *error = "ELEMENTO.DAT ha cambiado durante el calculo";
        return FALSO;
    }
    if (epg != NULL) {
        if (!alGrabar) suma.pon(sst);
        if (!suma.graba(epg, error)) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- stability */

void gal_empieza_estab(const gal_solucion_t *s, gal_datos_estab_t *d)
{
    *d = gal_datos_estab_t{};
    d->zbase = HUGE_VAL;
    d->cargas.assign((size_t)s->F * s->front.NumVar, 0.0);
}

void gal_suma_estab(const gal_solucion_t *s, const gal_elemento_t &el, gal_datos_estab_t *d)
{
    for (uint16_t i = 0; i < el.nevab; i++) {
        const fr_desc_gdl_t &x = el.desc[i];
        if (x.tipo == 0) continue;
        d->zbase = std::min(d->zbase, x.z);
        if (x.tipo == 6 && x.gdl_x > 0 && x.gdl_y > 0 && d->vistas.insert((uint32_t)x.gdl_x).second)
            d->plantas.push_back({(uint32_t)x.gdl_x, (uint32_t)x.gdl_y, x.z});
        if (x.tipo == 3 && d->vistos.insert((uint32_t)el.locel[i]).second) d->verticales.push_back({(uint32_t)el.locel[i], x.z});
    }
    // each hypothesis' load on each DOF, summed in the elements' order
    const uint32_t NV = s->front.NumVar;
    for (uint16_t h = 0; h < s->F; h++)
        for (uint16_t i = 0; i < el.nevab; i++) {
            const uint32_t g = (uint32_t)el.locel[i];
            const double f = el.eload[(size_t)h * el.nevab + i];
            if (g >= 1 && g <= NV) d->cargas[(size_t)h * NV + g - 1] += f;
            else d->otras[{h, g}] += f;
        }
}

namespace {

// The load of hypothesis h on DOF g, summed over the elements.
double carga_en(const gal_solucion_t *s, const gal_datos_estab_t &d, uint16_t h, uint32_t g)
{
    const uint32_t NV = s->front.NumVar;
    if (g >= 1 && g <= NV) return d.cargas[(size_t)h * NV + g - 1];
    const auto it = d.otras.find({h, g});
    return it != d.otras.end() ? it->second : 0.0;
}

}   // namespace

BOOL gal_graba_estab(const gal_solucion_t *s, const estab_global_t *e, const char *ruta, std::string *error,
                     const gal_datos_estab_t *datos)
{
    // the floors and the weight on each level's vertical DOFs
    gal_datos_estab_t propios;
    if (datos == NULL) {
        gal_empieza_estab(s, &propios);
        for (const gal_elemento_t &el : s->elementos) gal_suma_estab(s, el, &propios);
        datos = &propios;
    }
    const std::vector<gal_planta_estab_t> &plantas = datos->plantas;
    const std::vector<std::pair<uint32_t, double>> &verticales = datos->verticales;
    double zbase = datos->zbase;
    if (!std::isfinite(zbase)) zbase = 0.0;
    // the amplified modes need their results: without them none are written
    BOOL modos = e->numModosAmplificar > 0;
    for (uint16_t i = 0; modos && i < e->numModosAmplificar; i++) modos = e->modo[i] < s->modos.numModos;
    const BOOL conResultados = e->numModosAmplificar == 0 || modos;
    std::string t;
    t += cad_formato_texto("%u\r\n", (unsigned)e->numHipotesisGravitatoria);
    for (uint16_t i = 0; i < e->numHipotesisGravitatoria; i++) t += cad_formato_texto("%s%u", i ? " " : "", (unsigned)e->hipGravitatoria[i]);
    t += cad_formato_texto("\r\n%u", (unsigned)e->numModosAmplificar);
    for (uint16_t i = 0; i < e->numModosAmplificar; i++) t += cad_formato_texto(" %u", (unsigned)e->modo[i]);
    t += cad_formato_texto("\r\n%u\r\n", (unsigned)e->numHipotesisViento);
    for (uint16_t i = 0; i < e->numHipotesisViento; i++)
        t += cad_formato_texto("%u %.17g\r\n", (unsigned)e->hipViento[i], e->factorDesplazamientosViento[i]);
    t += cad_formato_texto("%u\r\n", (unsigned)e->numHipotesisDinamicas);
    for (uint16_t i = 0; i < e->numHipotesisDinamicas; i++) t += cad_formato_texto("%.17g\r\n", e->factorDesplazamientosDinamicas[i]);
    t += conResultados ? "con_resultados\r\n" : "sin_resultados\r\n";
    // one line: the overturning moment of the floor forces Fx, Fy of
    // hypothesis h (its displacements times factor), and the ratio of each
    // gravitational hypothesis' second-order moment to it
    auto linea = [&](uint16_t h, const std::vector<double> &Fx, const std::vector<double> &Fy, double factor) {
        double fx = 0, fy = 0;
        for (size_t p = 0; p < plantas.size(); p++)
            fx += Fx[p] * (plantas[p].z - zbase), fy += Fy[p] * (plantas[p].z - zbase);
        const double M = std::hypot(fx, fy);
        const double nx = M > 0 ? fx / M : 0, ny = M > 0 ? fy / M : 0;   // the direction of the overturning
        t += cad_formato_texto("%.17g", M);
        for (uint16_t g = 0; g < e->numHipotesisGravitatoria; g++) {
            const uint16_t hg = e->hipGravitatoria[g];
            double segundo = 0.0;
            for (const gal_planta_estab_t &p : plantas) {
                double P = 0.0;
                for (const auto &v : verticales)
                    if (std::fabs(v.second - p.z) < 1e-3 && hg < s->F) P -= carga_en(s, *datos, hg, v.first);
                const double d = factor * (nx * gal_desplazamiento(s, h, p.gx) + ny * gal_desplazamiento(s, h, p.gy));
                segundo += P * d;
            }
            t += cad_formato_texto(" %.17g", M > 0 ? std::fabs(segundo) / M : 0.0);
        }
        t += "\r\n";
    };
    for (uint16_t i = 0; conResultados && i < e->numHipotesisViento; i++) {
        const uint16_t h = e->hipViento[i];
        if (h >= s->F) {
            *error = cad_formato_texto("ESTABGLB.DAT: la hipotesis horizontal %u no es estatica", (unsigned)h);
            return FALSO;
        }
        std::vector<double> Fx(plantas.size()), Fy(plantas.size());
        for (size_t p = 0; p < plantas.size(); p++) Fx[p] = carga_en(s, *datos, h, plantas[p].gx), Fy[p] = carga_en(s, *datos, h, plantas[p].gy);
        linea(h, Fx, Fy, e->factorDesplazamientosViento[i]);
    }
    // a mode's floor forces: its inertia omega^2 M phi on each dynamic part
    for (uint16_t i = 0; conResultados && i < e->numModosAmplificar; i++) {
        const uint16_t m = e->modo[i];
        const modal_problema_t &pm = s->problemaModal;
        std::vector<double> Fx(plantas.size(), 0.0), Fy(plantas.size(), 0.0);
        for (size_t k = 0; k < s->partesDinamicas.size(); k++) {
            const double *M = pm.masa[k].data(), *fi = &s->modos.phi[m][3 * k];
            for (size_t p = 0; p < plantas.size(); p++)
                if (plantas[p].gx == s->partesDinamicas[k]) {
                    Fx[p] = s->modos.omega2[m] * (M[0] * fi[0] + M[1] * fi[1] + M[2] * fi[2]);
                    Fy[p] = s->modos.omega2[m] * (M[3] * fi[0] + M[4] * fi[1] + M[5] * fi[2]);
                }
        }
        linea((uint16_t)(s->F + m), Fx, Fy, 1.0);
    }
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "wb");
    BOOL bien = f != NULL && fwrite(t.data(), 1, t.size(), f) == t.size();
    if (f != NULL && (fflush(f) != 0 || fsync(fileno(f)) != 0)) bien = FALSO;
    if (f != NULL && fclose(f) != 0) bien = FALSO;
    if (!bien) *error = cad_formato_texto("No se puede escribir %s", ruta);
    return bien;
}
