#define MODULO_FUENTE "kirpost (KIRVO)"
#include "kirpost.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>
#include <tuple>

#include "farmvig.h"
#include "feav.h"
#include "fpe.h"
#include "obcmbtab.h"
#include "kirfich.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

/* ---------------------------------------------------------------- beam lines */

// the module's own records: kept out of the program's other records of the same name
namespace {

typedef struct {
    int barra;        // index in the bars
    double t;         // abscissa of its start along the line
} vano_t;

typedef struct {
    uint16_t grupo;
    std::vector<vano_t> vanos;
} linea_t;

}  // namespace

static int nivel_de(const kir_calculo_t *c, double z)
{
    for (uint16_t n = 0; n < c->numNiveles; n++)
        if (fabs(c->cotas[n] - z) <= 1e-3 && c->grupos[n] < c->numGrupos) return n;
    return -1;
}

// Whether the floor walks the line of group g along (dx, dy) at offset
// `normal` the other way: the first walk of the group lying on it decides.
static BOOL contraria(const kir_calculo_t *c, int g, double dx, double dy, double normal)
{
    for (size_t k = 0; c->sentidos != NULL && k < c->numSentidos; k++) {
        const kir_sentido_t &w = c->sentidos[k];
        if (w.grupo != g) continue;
        if (fabs(dx * w.ya - dy * w.xa - normal) > KIR_TOL_SENTIDO || fabs(dx * w.yb - dy * w.xb - normal) > KIR_TOL_SENTIDO)
            continue;
        const double a = (w.xb - w.xa) * dx + (w.yb - w.ya) * dy;
        if (fabs(a) > 1e-9) return a < 0.;
    }
    return FALSO;
}

// The lines of the bars, group by group; bars of no floor are left out.
static std::vector<linea_t> lineas(const kir_calculo_t *c, kir_barra_modelo_t *b, int32_t num, kir_resumen_t *res)
{
    std::map<std::tuple<int, long, long>, linea_t> m;
    std::map<std::tuple<int, long, long>, std::tuple<double, double, double>> ejes;   // direction and offset
    for (int32_t i = 0; i < num; i++) {
        if (b[i].vigueta) continue;   // a joist: its envelope alone
        const int nivel = nivel_de(c, b[i].zorg);
        if (nivel < 0) {
            res->sinPlanta.push_back(b[i].ielem);
            continue;
        }
        const int g = c->grupos[nivel];
        double dx = b[i].xext - b[i].xorg, dy = b[i].yext - b[i].yorg;
        const double l = hypot(dx, dy);
        if (l <= 0.) continue;
        dx /= l, dy /= l;
        // the line's own direction: along +x, or +y across x
        const BOOL inversa = dx < -1e-9 || (fabs(dx) <= 1e-9 && dy < 0.);
        b[i].barra.invertida = inversa;
        if (inversa) dx = -dx, dy = -dy;
        const double normal = dx * b[i].yorg - dy * b[i].xorg;
        const auto clave = std::make_tuple(g, lround(atan2(dy, dx) * 1e4), lround(normal * 1e3));
        if (ejes.find(clave) == ejes.end()) ejes[clave] = std::make_tuple(dx, dy, normal);
        linea_t &ln = m[clave];
        ln.grupo = (uint16_t)g;
        const double t0 = dx * b[i].xorg + dy * b[i].yorg, t1 = dx * b[i].xext + dy * b[i].yext;
        ln.vanos.push_back({i, fmin(t0, t1)});
    }
    std::vector<linea_t> v;
    for (auto &par : m) {
        // a line the floor's alignment walks the other way runs as it walks
        const auto [dx, dy, normal] = ejes[par.first];
        if (contraria(c, par.second.grupo, dx, dy, normal))
            for (vano_t &x : par.second.vanos) {
                kir_barra_modelo_t &bi = b[x.barra];
                bi.barra.invertida = !bi.barra.invertida;
                x.t = -fmax(dx * bi.xorg + dy * bi.yorg, dx * bi.xext + dy * bi.yext);
            }
        std::sort(par.second.vanos.begin(), par.second.vanos.end(),
                  [](const vano_t &a, const vano_t &x) { return a.t < x.t; });
        v.push_back(par.second);
    }
    return v;
}

/* ---------------------------------------------------------------- stored bars */

// The stored bars of span (g, p, v) of the open previous file; FALSO when it
// does not hold that span.
static BOOL armado_guardado(int g, int p, int v, int numVanos, kir_entrada_barras_t e[3], kir_entrada_estribos_t *s)
{
    if (fav_version() < 10) return FALSO;
    fav_posiciona(1, 3);
    if (g >= fav_lee_entero()) return FALSO;
    const int32_t tabla = fav_sector_grupo(g);
    fav_posiciona(tabla, 1);
    if (p > fav_lee_entero() || p > 253) return FALSO;
    fav_posiciona(tabla, 3 + (p - 1));
    if ((fav_lee_entero() >> 8) != numVanos) return FALSO;
    const int32_t sector = fav_sector_vano(g, p, v);
    if (sector <= 0) return FALSO;
    fav_posiciona(sector, 227);
    const BOOL forma = (fav_lee_entero() >> 8) == KIR_FAV_FORMA;
    if (forma) {
        // the counts in the floor program's record, the diameters in ours
        const int32_t cuentas[3] = {58, 16, 28}, diametros[3] = {228, 230, 232};
        for (int k = 0; k < 3; k++) {
            fav_posiciona(sector, cuentas[k]);
            e[k].num = (int16_t)(int8_t)(fav_lee_entero() >> 8);
            fav_posiciona(sector, diametros[k]);
            e[k].diam = fav_lee_entero() / 1000.;
        }
        fav_posiciona(sector, 234);
    } else {   // the earlier form
        fav_posiciona(sector, 1);
        for (int k = 0; k < 3; k++) {
            e[k].num = (int16_t)fav_lee_entero();
            e[k].diam = fav_lee_entero() / 1000.;
        }
    }
    s->diam = fav_lee_entero() / 1000.;
    s->ramas = (int16_t)fav_lee_entero();
    s->sep = fav_lee_entero() / 1000.;
    return CIERTO;
}

/* ---------------------------------------------------------------- threads */

// Runs f(i, hilo) for i = 0 .. n-1 on `hilos` threads (hilo 0 .. hilos-1),
// each taking the next index; every result goes to its own slot, so the
// outcome does not depend on the order the threads take them in.
template <class F> static void en_paralelo(unsigned hilos, size_t n, F f)
{
    if (hilos <= 1 || n < 2) {
        for (size_t i = 0; i < n; i++) f(i, 0u);
        return;
    }
    std::atomic<size_t> siguiente{0};
    std::vector<std::thread> ts;
    for (unsigned h = 0; h < hilos; h++)
        ts.emplace_back([&, h] {
            for (size_t i; (i = siguiente.fetch_add(1)) < n;) f(i, h);
        });
    for (std::thread &t : ts) t.join();
}

static unsigned num_hilos(const kir_calculo_t *c)
{
    if (c->hilos > 0) return c->hilos;
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? std::min(n, 64u) : 1u;
}

/* ---------------------------------------------------------------- the run */

// A span to design: what the sequential pass gathers and what the design
// gives back.
namespace {

typedef struct {
    uint16_t grupo;
    int k, n, p, i;                 // span k of n of frame p; i its first bar
    std::vector<std::vector<int>> capas;     // its bars in order along the line, floor by floor (the first floor first)
    double t0, t1;                  // its ends along the line
    kir_envolvente_t en;            // its envelope at its own sections (no combinations)
    double mPerm[KIR_SECCIONES], mSobre[KIR_SECCIONES];
    BOOL guardado;                  // check: its stored bars follow
    kir_entrada_barras_t e[3];
    kir_entrada_estribos_t s;
    kir_armado_t a;                 // the design or the check
    kir_vano_arm_t va;
} vano_trabajo_t;

}  // namespace

// The ends of bar b along its line (it runs along it, or against it when reversed).
static void abscisas_linea(const kir_barra_modelo_t &b, double *t0, double *t1)
{
    double dx = b.xext - b.xorg, dy = b.yext - b.yorg;
    const double l = hypot(dx, dy);
    if (l > 0.) dx /= l, dy /= l;
    if (b.barra.invertida) dx = -dx, dy = -dy;
    const double a = dx * b.xorg + dy * b.yorg, z = dx * b.xext + dy * b.yext;
    *t0 = fmin(a, z), *t1 = fmax(a, z);
}

// Whether the beam goes on from the bar of place a into that of the next place b.
static BOOL continua_en(const kir_barra_modelo_t &a, const kir_barra_modelo_t &b)
{
    const int sale = a.barra.invertida ? 0 : 1, entra = b.barra.invertida ? 1 : 0;
    return a.continua[sale] && b.continua[entra] && a.nudo[sale] != 0 && a.nudo[sale] == b.nudo[entra];
}

// The bar a beam moved into a mesh slab is read as: its 15 sections as
// equally spaced points.
static kir_barra_t barra_de_losa(const kir_barra_modelo_t &bm)
{
    kir_barra_t b = bm.barra;
    b.numPuntos = KIR_SECCIONES;
    b.pos_rel = NULL;
    return b;
}

// The point values of a beam moved into a mesh slab from its sections
// (deflection and rotation 0: the slab's results hold them).
static void puntos_de_losa(const double *secc, uint16_t numHip, std::vector<double> *v)
{
    v->assign((size_t)KIR_SECCIONES * numHip * KIR_VALORES_PUNTO, 0.);
    for (uint16_t h = 0; h < numHip; h++)
        for (int i = 0; i < KIR_SECCIONES; i++)
            for (int k = 0; k < KIR_ESF_SECCION; k++)
                (*v)[((size_t)i * numHip + h) * KIR_VALORES_PUNTO + k] =
                    secc[((size_t)h * KIR_SECCIONES + i) * KIR_ESF_SECCION + k];
}

// The forces of every point of bar b, every front hypothesis (kir_secciones' layout).
static BOOL lee_puntos(const kir_barra_t *b, uint16_t numHip, FILE *f, std::vector<double> *v)
{
    v->assign((size_t)b->numPuntos * numHip * KIR_VALORES_PUNTO, 0.);
    BOOL ok = CIERTO;
    for (uint16_t p = 0; p < b->numPuntos && ok; p++)
        ok = fr_lee_valores_punto(numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos,
                                  &(*v)[(size_t)p * numHip * KIR_VALORES_PUNTO], f);
    return ok;
}

// The span's envelope at its 15 sections along it (section q at q/14 of
// its length from its start), each section's forces taken from the bar
// holding it at its own abscissa on that bar (a reversed bar's shear and
// torsion change sign along the line).  A section at the joint of two bars
// takes both (the shear jumps under a point load there); the bars of each
// of the group's floors give one envelope, and the span keeps the widest.  The permanent and live moments along the span are those of
// the first floor's bars.  FALSO when a bar's forces cannot be read.
static BOOL envolvente_vano(const kir_calculo_t *c, const kir_barra_modelo_t *barras, FILE *ehp,
                            vano_trabajo_t *tv)
{
    const uint16_t nh = c->numHip;
    std::map<int, std::vector<double>> puntos;
    for (const std::vector<int> &l : tv->capas)
        for (int i : l)
            if (barras[i].seccLosa != NULL) puntos_de_losa(barras[i].seccLosa, nh, &puntos[i]);
            else if (!lee_puntos(&barras[i].barra, nh, ehp, &puntos[i])) return FALSO;
    std::vector<double> secc((size_t)nh * KIR_SECCIONES * KIR_ESF_SECCION), uno((size_t)nh * KIR_ESF_SECCION);
    std::vector<double> hip(KIR_SECCIONES * KIR_ESF_SECCION);
    const double largo = tv->t1 - tv->t0;
    BOOL primera = CIERTO;
    for (const std::vector<int> &capa : tv->capas)
        for (int lado = 0; lado < 2; lado++) {
            for (int q = 0; q < KIR_SECCIONES; q++) {
                const double sq = tv->t0 + largo * q / (KIR_SECCIONES - 1);
                // the floor's bar holding the section: the first reaching it, or the last starting before it
                size_t k = 0;
                if (lado == 0) {
                    while (k + 1 < capa.size()) {
                        double a, z;
                        abscisas_linea(barras[capa[k]], &a, &z);
                        if (z >= sq - 1e-9) break;
                        k++;
                    }
                } else {
                    k = capa.size() - 1;
                    while (k > 0) {
                        double a, z;
                        abscisas_linea(barras[capa[k]], &a, &z);
                        if (a <= sq + 1e-9) break;
                        k--;
                    }
                }
                const int i = capa[k];
                const kir_barra_modelo_t &bm = barras[i];
                double a, z;
                abscisas_linea(bm, &a, &z);
                double u = z > a ? (sq - a) / (z - a) : 0.;
                const BOOL inv = bm.barra.invertida;
                if (inv) u = 1. - u;
                const kir_barra_t leida = bm.seccLosa != NULL ? barra_de_losa(bm) : bm.barra;
                if (!kir_secciones_en(&leida, nh, puntos[i].data(), 1, &u, uno.data())) return FALSO;
                const double signo = inv ? -1. : 1.;
                for (uint16_t h = 0; h < nh; h++) {
                    const double *o = &uno[(size_t)h * KIR_ESF_SECCION];
                    double *d = &secc[((size_t)h * KIR_SECCIONES + q) * KIR_ESF_SECCION];
                    d[0] = signo * o[0], d[1] = o[1], d[2] = signo * o[2];
                }
            }
            kir_envolvente_t e{};
            if (!kir_envolvente(c->datosCalc, c->sismo, c->coefs, nh, secc.data(), &e)) return FALSO;
            if (primera) {
                tv->en = e;
                tv->en.comb = NULL, tv->en.numEntradas = 0;
                const uint16_t nPerm = c->coefs->numHipTipo[0], nSobre = c->coefs->numHipTipo[1];
                for (int q = 0; q < KIR_SECCIONES; q++) tv->mPerm[q] = tv->mSobre[q] = 0.;
                for (uint16_t hp = 0; hp < c->datosCalc->numHipotesisRealEstaticas && hp < nPerm + nSobre; hp++) {
                    obcmb_esf_hip_estatica(c->datosCalc, KIR_SECCIONES * KIR_ESF_SECCION, secc.data(), hp, hip.data());
                    double *m = hp < nPerm ? tv->mPerm : tv->mSobre;
                    for (int q = 0; q < KIR_SECCIONES; q++) m[q] += hip[(size_t)q * KIR_ESF_SECCION + 1];
                }
                primera = FALSO;
            } else {
                for (int q = 0; q < KIR_SECCIONES; q++) {
                    tv->en.vmax[q] = fmax(tv->en.vmax[q], e.vmax[q]), tv->en.vmin[q] = fmin(tv->en.vmin[q], e.vmin[q]);
                    tv->en.mmax[q] = fmax(tv->en.mmax[q], e.mmax[q]), tv->en.mmin[q] = fmin(tv->en.mmin[q], e.mmin[q]);
                }
                tv->en.tmax = fmax(tv->en.tmax, e.tmax), tv->en.tmin = fmin(tv->en.tmin, e.tmin);
            }
            kir_libera_envolvente(&e);
        }
    return CIERTO;
}

// The materials of a span of group `grupo` whose bar lies on beam series `serie`.
static kir_material_serie_t material_vano(const kir_calculo_t *c, uint16_t grupo, unsigned serie)
{
    const int k = grupo == 0 ? 1 : 0;
    if (c->materiales[k] != NULL && serie < c->numMateriales[k]) return c->materiales[k][serie];
    return {c->material, c->acero};
}

// The design (or the check of the stored bars) of one span; touches
// nothing but its record.
static void disena(const kir_calculo_t *c, const kir_barra_modelo_t *barras, vano_trabajo_t *tv)
{
    kir_vano_arm_t &va = tv->va;
    kir_armado_t &a = tv->a;
    const int k = tv->k, n = tv->n;
    const int tipo = n == 1 ? KIR_VANO_APOYADO : (k == 0 || k == n - 1) ? KIR_VANO_EXTREMO : KIR_VANO_INTERIOR;
    // the job's tables for the span's section and series (foundation beams in group 0),
    // hooked top bars at the line's end supports
    kir_tablas_obra_t to;
    const kir_criterio_tablas_t crit = {c->montaje, k == 0, k == n - 1};
    const BOOL deObra = kir_tablas_de_obra(c->datosRes, tv->grupo == 0, barras[tv->i].serie, va.seccion.b,
                                           va.seccion.h, &crit, &to);
    const kir_tablas_t *tablas = deObra ? &to.t : c->tablas;
    const kir_material_serie_t ms = material_vano(c, tv->grupo, barras[tv->i].serie);
    const kir_material_t *mat = &ms.material;
    a = kir_armado_t{};
    if (tv->guardado) {
        // the stored file holds whole millimetres: each stored bar is the
        // series' bar it names (an inch bar of 15.9 mm is stored as 16)
        auto exacto = [&](double d) {
            const kir_entrada_barras_t *listas[3] = {tablas->inf, tablas->sup, kir_sup_der(tablas)};
            const int nums[3] = {tablas->numInf, tablas->numSup, kir_num_sup_der(tablas)};
            for (int l = 0; l < 3; l++)
                for (int i = 0; listas[l] != NULL && i < nums[l]; i++)
                    if (fabs(listas[l][i].diam - d) < 0.0005) return listas[l][i].diam;
            for (int i = 0; tablas->estr != NULL && i < tablas->numEstr; i++)
                if (fabs(tablas->estr[i].diam - d) < 0.0005) return tablas->estr[i].diam;
            return d;
        };
        for (kir_entrada_barras_t &e : tv->e) e.diam = exacto(e.diam);
        tv->s.diam = exacto(tv->s.diam);
        const kir_tablas_t t = {1, 2, 1, &tv->e[0], &tv->e[1], &tv->s, 0, NULL};
        // the areas the forces ask for, written beside the stored bars
        kir_dimensiona(&tv->en, va.longitud, tipo, &va.seccion, mat, tablas, &a);
        a.inf = tv->e[0].num > 0 ? 0 : -1;
        a.supIzq = tv->e[1].num > 0 ? 0 : -1;
        a.supDer = tv->e[2].num > 0 ? 1 : -1;
        a.estr = tv->s.ramas > 0 ? 0 : -1;
        kir_comprueba(&tv->en, va.longitud, tipo, &va.seccion, mat, &t, &a);
        kir_vano_de_armado(&va, &a, &t);
    } else {
        kir_dimensiona(&tv->en, va.longitud, tipo, &va.seccion, mat, tablas, &a);
        kir_vano_de_armado(&va, &a, tablas);
    }
}

static int64_t tamanyo(FILE *f)
{
    lc_fseek(f, 0, SEEK_END);
    const int64_t t = lc_ftell(f);
    lc_fseek(f, 0, SEEK_SET);
    return t;
}

// Whether the forces file holds every point of bar b (the reader's own
// bounds): a bar it does not hold is read on the main thread, which reports.
static BOOL en_fichero(const kir_barra_t *b, uint16_t numHip, int64_t tam)
{
    if (b->numPuntos == 0) return FALSO;
    const int64_t primero = 8 * (int64_t)numHip * (int64_t)b->posEsfuerzos;
    const int64_t fin = 8 * (int64_t)numHip * ((int64_t)b->posEsfuerzos + (int64_t)KIR_VALORES_PUNTO * b->numPuntos);
    return b->posEsfuerzos >= 0 && primero >= 0 && fin <= tam && fin - 8 * (int64_t)numHip * KIR_VALORES_PUNTO <= INT32_MAX;
}

BOOL kir_postprocesa(const kir_calculo_t *c, kir_barra_modelo_t *barras, int32_t num, const kir_rutas_t *rutas,
                     kir_resumen_t *res)
{
    res->vanos = res->insuficientes = res->nuevos = 0;
    res->errores.assign(c->numGrupos, nullptr);
    for (uint16_t g = 0; g < c->numGrupos; g++) res->errores[g] = arr_Crear(0, elem_PUNTERO, 0);
    res->sinEsfuerzos.clear();
    res->sinPlanta.clear();
    res->porticos.clear();
    const std::vector<linea_t> ls = lineas(c, barras, num, res);
    const unsigned hilos = num_hilos(c);
    // envelopes of every bar, each thread reading the forces file through a stream of its own
    std::vector<FILE *> ehp(hilos, nullptr);
    for (unsigned h = 0; h < hilos; h++) ehp[h] = lc_fopen_si_existe(c->ehp, "rb");
    if (ehp[0] == NULL) {
        for (FILE *f : ehp)
            if (f != NULL) lc_fclose(f);
        aviso_interno("No existe el fichero de esfuerzos %s", FALSO, c->ehp);
        return FALSO;
    }
    for (unsigned h = 1; h < hilos; h++)
        if (ehp[h] == NULL) ehp[h] = ehp[0];   // could not open another: share the first, one thread
    const BOOL unoSolo = std::find(ehp.begin() + 1, ehp.end(), ehp[0]) != ehp.end();
    const size_t nb = num > 0 ? (size_t)num : 1;
    std::vector<kir_envolvente_t> env(nb);
    std::vector<BOOL> conEsf(nb, FALSO), leido(nb, FALSO), combinada(nb, FALSO);
    BOOL bien = CIERTO;
    // every bar's combinations run over the calculation's front hypotheses: a count
    // that differs is reported once, here, by the envelope itself
    if (num > 0 && (c->datosCalc == NULL || c->numHip == 0 || c->numHip != obcmb_numHipFrontTotal(c->datosCalc))) {
        kir_envolvente_t e{};
        std::vector<double> secc((size_t)(c->numHip > 0 ? c->numHip : 1) * KIR_SECCIONES * KIR_ESF_SECCION, 0.);
        kir_envolvente(c->datosCalc, c->sismo, c->coefs, c->numHip, secc.data(), &e);
        kir_libera_envolvente(&e);
        aviso_interno("Las combinaciones de hormigon no dan esfuerzos para la barra %ld", FALSO,
                      (long)barras[0].barra.numero);
        bien = FALSO;
    }
    const int64_t tam = tamanyo(ehp[0]);
    std::vector<BOOL> enFichero(nb, FALSO);
    for (int32_t i = 0; i < num && bien; i++) {
        enFichero[i] = barras[i].seccLosa != NULL || en_fichero(&barras[i].barra, c->numHip, tam);
        if (enFichero[i]) continue;
        // read here: the reader names the file and the bytes it lacks
        std::vector<double> v((size_t)c->numHip * KIR_VALORES_PUNTO);
        const kir_barra_t *b = &barras[i].barra;
        BOOL ok = CIERTO;
        for (uint16_t p = 0; p < b->numPuntos && ok; p++)
            ok = fr_lee_valores_punto(c->numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos, v.data(), ehp[0]);
    }
    // the bars a block at a time: the block's envelopes on the threads, then
    // in the bars' order the checks, and each bar's combinations written to
    // esfbar and let go, so that no more than a block's are ever held
    kir_esfbar_escritura_t *esfbar = bien ? kir_empieza_esfbar(rutas->esfbarDat, rutas->esfbarInd) : NULL;
    if (bien) {
        struct hilo_t {
            std::vector<double> puntos, secc;
        };
        std::vector<hilo_t> ht(hilos);
        const size_t BLOQUE = 4096;
        for (size_t a = 0; a < (size_t)num; a += BLOQUE) {
            const size_t z = std::min((size_t)num, a + BLOQUE);
            en_paralelo(unoSolo ? 1u : hilos, z - a, [&](size_t k, unsigned h) {
                const size_t i = a + k;
                hilo_t &t = ht[h];
                env[i] = kir_envolvente_t{};
                if (!enFichero[i]) return;
                t.secc.assign((size_t)c->numHip * KIR_SECCIONES * KIR_ESF_SECCION, 0.);
                if (barras[i].seccLosa != NULL) {
                    t.secc.assign(barras[i].seccLosa, barras[i].seccLosa + t.secc.size());
                    leido[i] = CIERTO;
                    combinada[i] = kir_envolvente(c->datosCalc, c->sismo, c->coefs, c->numHip, t.secc.data(), &env[i]);
                    return;
                }
                const kir_barra_t *b = &barras[i].barra;
                t.puntos.assign((size_t)b->numPuntos * c->numHip * KIR_VALORES_PUNTO, 0.);
                BOOL ok = CIERTO;
                for (uint16_t p = 0; p < b->numPuntos && ok; p++)
                    ok = fr_lee_valores_punto(c->numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos,
                                              &t.puntos[(size_t)p * c->numHip * KIR_VALORES_PUNTO], ehp[h]);
                if (!ok || !kir_secciones(b, c->numHip, t.puntos.data(), t.secc.data())) return;
                leido[i] = CIERTO;
                combinada[i] = kir_envolvente(c->datosCalc, c->sismo, c->coefs, c->numHip, t.secc.data(), &env[i]);
            });
            // in the bars' order: those without forces named, the first without combinations reported
            for (size_t i = a; i < z && bien; i++) {
                if (!leido[i]) {
                    res->sinEsfuerzos.push_back(barras[i].ielem);
                    continue;
                }
                if (!combinada[i]) {
                    aviso_interno("Las combinaciones de hormigon no dan esfuerzos para la barra %ld", FALSO,
                                  (long)barras[i].barra.numero);
                    bien = FALSO;
                }
                conEsf[i] = CIERTO;
                if (bien) kir_anyade_esfbar(esfbar, &barras[i].barra, &env[i]);
            }
            for (size_t i = a; i < z; i++) kir_libera_envolvente(&env[i]);   // the maxima and minima stay
        }
    }
    if (bien) {
        std::vector<kir_barra_t> bs;
        std::vector<kir_envolvente_t> es;
        for (int32_t i = 0; i < num; i++)
            if (conEsf[i]) {
                bs.push_back(barras[i].barra), es.push_back(env[i]);
                bs.back().invertida = FALSO;   // as the bar runs: the floor's readers mirror
            }
        kir_graba_envolventes(rutas->pes, bs.data(), es.data(), (int)bs.size());
    }
    if (esfbar != NULL) kir_termina_esfbar(esfbar, bien);
    // the spans, line by line: the bars with forces in order along the line,
    // those of the group's floors at one place taken together, the places
    // joined into one span while the beam goes on across their joint
    std::vector<vano_trabajo_t> trabajos;
    std::vector<size_t> primerTrabajo(ls.size() + 1, 0);
    std::vector<int> numPortico(ls.size(), 0);
    std::vector<int> porticosGrupo(c->numGrupos, 0);
    const BOOL previo = bien && c->comprobar && c->armvigasPrevio != NULL && fav_iniciar_lectura(c->armvigasPrevio);
    for (size_t l = 0; l < ls.size() && bien; l++) {
        const linea_t &ln = ls[l];
        primerTrabajo[l] = trabajos.size();
        // the line's bars with forces floor by floor, in order along it (the first floor first)
        std::map<int, std::vector<int>> porNivel;
        for (const vano_t &v : ln.vanos)
            if (conEsf[v.barra]) porNivel[nivel_de(c, barras[v.barra].zorg)].push_back(v.barra);
        if (porNivel.empty()) continue;
        // the supports: every joint of a floor's bars the beam does not go on across
        std::vector<double> cortes;
        for (const auto &par : porNivel)
            for (size_t k = 1; k < par.second.size(); k++)
                if (!continua_en(barras[par.second[k - 1]], barras[par.second[k]])) {
                    double a, z;
                    abscisas_linea(barras[par.second[k]], &a, &z);
                    cortes.push_back(a);
                }
        std::sort(cortes.begin(), cortes.end());
        std::vector<double> apoyos;
        for (double t : cortes)
            if (apoyos.empty() || t - apoyos.back() > 1e-3) apoyos.push_back(t);
        // each floor's bars into the span holding their mid-points
        std::vector<std::vector<std::vector<int>>> tramos(apoyos.size() + 1);
        for (const auto &par : porNivel) {
            for (std::vector<std::vector<int>> &t : tramos) t.push_back({});
            for (int b : par.second) {
                double a, z;
                abscisas_linea(barras[b], &a, &z);
                const size_t k = (size_t)(std::upper_bound(apoyos.begin(), apoyos.end(), (a + z) / 2.) - apoyos.begin());
                tramos[k].back().push_back(b);
            }
        }
        // the floors without bars in a span left out of it, and those whose bars
        // run from one node of a shear wall to another (the wall carries them);
        // the spans left without any
        auto sobre_muro = [&](const std::vector<int> &x) {
            const kir_barra_modelo_t &a = barras[x.front()], &z = barras[x.back()];
            const uint16_t m0 = a.muro[a.barra.invertida ? 1 : 0], m1 = z.muro[z.barra.invertida ? 0 : 1];
            return m0 != 0 && m0 == m1;
        };
        for (std::vector<std::vector<int>> &t : tramos)
            t.erase(std::remove_if(t.begin(), t.end(),
                                   [&](const std::vector<int> &x) { return x.empty() || sobre_muro(x); }),
                    t.end());
        tramos.erase(std::remove_if(tramos.begin(), tramos.end(),
                                    [](const std::vector<std::vector<int>> &t) { return t.empty(); }),
                     tramos.end());
        const int p = ++porticosGrupo[ln.grupo];
        numPortico[l] = p;
        const int n = (int)tramos.size();
        for (int k = 0; k < n; k++) {
            vano_trabajo_t tv{};
            const int i = tramos[k][0][0];
            tv.grupo = ln.grupo, tv.k = k, tv.n = n, tv.p = p, tv.i = i;
            tv.capas = tramos[k];
            tv.t0 = INFINITY, tv.t1 = -INFINITY;
            for (const std::vector<int> &capa : tv.capas) {
                double a, z;
                abscisas_linea(barras[capa.front()], &a, &z);
                tv.t0 = fmin(tv.t0, a);
                abscisas_linea(barras[capa.back()], &a, &z);
                tv.t1 = fmax(tv.t1, z);
            }
            snprintf(tv.va.nombre, sizeof tv.va.nombre, "V%u.%d.%d", (unsigned)ln.grupo, p, k + 1);
            tv.va.seccion = {barras[i].b, barras[i].h, c->recubrimiento};
            tv.va.longitud = tv.t1 - tv.t0;
            tv.guardado = previo && armado_guardado(ln.grupo, p, k + 1, n, tv.e, &tv.s);
            trabajos.push_back(tv);
        }
    }
    primerTrabajo[ls.size()] = trabajos.size();
    if (previo) fav_terminar_lectura();
    // the envelope and the design of every span, each on its own
    std::vector<BOOL> vanoLeido(trabajos.size(), FALSO);
    if (bien)
        en_paralelo(unoSolo ? 1u : hilos, trabajos.size(), [&](size_t j, unsigned h) {
            vanoLeido[j] = envolvente_vano(c, barras, ehp[h], &trabajos[j]);
            if (vanoLeido[j]) disena(c, barras, &trabajos[j]);
        });
    for (unsigned h = 0; h < hilos; h++)
        if (ehp[h] != NULL && (h == 0 || ehp[h] != ehp[0])) lc_fclose(ehp[h]);
    for (size_t j = 0; j < trabajos.size() && bien; j++)
        if (!vanoLeido[j]) {
            aviso_interno("Las combinaciones de hormigon no dan esfuerzos para el vano %s", FALSO,
                          trabajos[j].va.nombre);
            bien = FALSO;
        }
    // the results in the lines' order
    std::vector<std::vector<kir_portico_arm_t>> porticos(c->numGrupos);
    std::vector<std::vector<kir_vano_arm_t>> vanos(ls.size());
    for (size_t l = 0; l < ls.size() && bien; l++) {
        if (primerTrabajo[l] == primerTrabajo[l + 1] || numPortico[l] == 0) continue;
        const linea_t &ln = ls[l];
        const int p = numPortico[l];
        std::vector<kir_vano_arm_t> &vs = vanos[l];
        kir_linea_portico_t fr{ln.grupo, (uint16_t)p, {}};
        for (size_t j = primerTrabajo[l]; j < primerTrabajo[l + 1]; j++) {
            const vano_trabajo_t &tv = trabajos[j];
            const kir_armado_t &a = tv.a;
            if (c->comprobar && !tv.guardado) res->nuevos++;
            if (a.fallos != 0) {
                res->insuficientes++;
                kir_errores_vano(res->errores[ln.grupo], (uint16_t)p, (uint16_t)(tv.k + 1), &a);
            }
            res->vanos++;
            vs.push_back(tv.va);
            vs.back().serie = (uint8_t)barras[tv.i].serie;
            vs.back().acero = material_vano(c, ln.grupo, barras[tv.i].serie).acero;
            kir_tramo_linea_t tl{};
            // from the start of its first bar along the line to the end of its last
            const kir_barra_modelo_t &bm = barras[tv.i], &bu = barras[tv.capas[0].back()];
            const double o[3] = {bm.xorg, bm.yorg, bm.zorg}, x[3] = {bm.xext, bm.yext, bm.zext};
            const double uo[3] = {bu.xorg, bu.yorg, bu.zorg}, ux[3] = {bu.xext, bu.yext, bu.zext};
            for (int d = 0; d < 3; d++)
                tl.org[d] = bm.barra.invertida ? x[d] : o[d], tl.ext[d] = bu.barra.invertida ? uo[d] : ux[d];
            tl.b = bm.b, tl.h = bm.h;
            memcpy(tl.nombre, tv.va.nombre, sizeof tl.nombre);
            // m2 to cm2, m2/m to cm2/m
            tl.areaInf = a.asInf * 1e4, tl.areaSupIzq = a.asSupIzq * 1e4;
            tl.areaSupDer = a.asSupDer * 1e4;
            tl.areaEst = a.aswS * 1e4;
            tl.diamInf = tv.va.inf.num > 0 ? tv.va.inf.diam : 0.;
            tl.diamSup = fmax(tv.va.supIzq.num > 0 ? tv.va.supIzq.diam : 0., tv.va.supDer.num > 0 ? tv.va.supDer.diam : 0.);
            tl.numInf = tv.va.inf.num > 0 ? tv.va.inf.num : 0;
            tl.numSupIzq = tv.va.supIzq.num > 0 ? tv.va.supIzq.num : 0;
            tl.numSupDer = tv.va.supDer.num > 0 ? tv.va.supDer.num : 0;
            tl.diamSupIzq = tl.numSupIzq > 0 ? tv.va.supIzq.diam : 0.;
            tl.diamSupDer = tl.numSupDer > 0 ? tv.va.supDer.diam : 0.;
            // bottom bars in bond position I, top bars in position II
            const kir_material_serie_t ms = material_vano(c, ln.grupo, bm.serie);
            tl.lbInf = tl.diamInf > 0. ? kir_anclaje_posicion(tl.diamInf, &ms.material, FALSO) : 0.;
            tl.lbSup = tl.diamSup > 0. ? kir_anclaje_posicion(tl.diamSup, &ms.material, CIERTO) : 0.;
            tl.acero = ms.acero;
            tl.fyd = matdis_fyd(&ms.material);
            if (tv.va.estr.ramas > 0) tl.diamEst = tv.va.estr.diam, tl.sepEst = tv.va.estr.sep, tl.ramasEst = tv.va.estr.ramas;
            tl.apoyoOrg = bm.desvio[bm.barra.invertida ? 1 : 0];
            tl.apoyoExt = bu.desvio[bu.barra.invertida ? 0 : 1];
            for (int q = 0; q < KIR_SECCIONES; q++) tl.mPerm[q] = tv.mPerm[q], tl.mSobre[q] = tv.mSobre[q];
            tl.envolvente = tv.en;
            fr.tramos.push_back(tl);
        }
        res->porticos.push_back(fr);
        porticos[ln.grupo].push_back({(uint16_t)vs.size(), vs.data()});
    }
    if (bien) {
        std::vector<kir_grupo_arm_t> gs(c->numGrupos);
        for (uint16_t g = 0; g < c->numGrupos; g++) gs[g] = {(uint16_t)porticos[g].size(), porticos[g].data()};
        bien = kir_graba_armvigas(rutas->armvigas, c->numGrupos, gs.data(), c->criterio);
        if (bien) kir_graba_eav(rutas->eav, c->numGrupos, res->errores.data());
    }
    for (int32_t i = 0; i < num; i++) kir_libera_envolvente(&env[i]);
    return bien;
}

void kir_libera_resumen(kir_resumen_t *res)
{
    for (array_t *a : res->errores) feav_libera_errores(a);
    res->errores.clear();
}
