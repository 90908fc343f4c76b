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

typedef struct {
    int barra;        // index in the bars
    double t;         // abscissa of its start along the line
} vano_t;

typedef struct {
    uint16_t grupo;
    std::vector<vano_t> vanos;
} linea_t;

static int nivel_de(const kir_calculo_t *c, double z)
{
    for (uint16_t n = 0; n < c->numNiveles; n++)
        if (fabs(c->cotas[n] - z) <= 1e-3 && c->grupos[n] < c->numGrupos) return n;
    return -1;
}

// The lines of the bars, group by group; bars of no floor are left out.
static std::vector<linea_t> lineas(const kir_calculo_t *c, kir_barra_modelo_t *b, int32_t num, kir_resumen_t *res)
{
    std::map<std::tuple<int, long, long>, linea_t> m;
    for (int32_t i = 0; i < num; i++) {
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
        linea_t &ln = m[clave];
        ln.grupo = (uint16_t)g;
        const double t0 = dx * b[i].xorg + dy * b[i].yorg, t1 = dx * b[i].xext + dy * b[i].yext;
        ln.vanos.push_back({i, fmin(t0, t1)});
    }
    std::vector<linea_t> v;
    for (auto &par : m) {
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
    fav_posiciona(sector, 1);
    for (int k = 0; k < 3; k++) {
        e[k].num = (int16_t)fav_lee_entero();
        e[k].diam = fav_lee_entero() / 1000.;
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
typedef struct {
    uint16_t grupo;
    int k, n, p, i;                 // span k of n of frame p; i its first bar
    kir_envolvente_t en;            // the widest envelope of its bars (no combinations)
    BOOL guardado;                  // check: its stored bars follow
    kir_entrada_barras_t e[3];
    kir_entrada_estribos_t s;
    kir_armado_t a;                 // the design or the check
    kir_vano_arm_t va;
} vano_trabajo_t;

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
    a = kir_armado_t{};
    if (tv->guardado) {
        const kir_tablas_t t = {1, 2, 1, &tv->e[0], &tv->e[1], &tv->s, 0, NULL};
        // the areas the forces ask for, written beside the stored bars
        kir_dimensiona(&tv->en, va.longitud, tipo, &va.seccion, &c->material, tablas, &a);
        a.inf = tv->e[0].num > 0 ? 0 : -1;
        a.supIzq = tv->e[1].num > 0 ? 0 : -1;
        a.supDer = tv->e[2].num > 0 ? 1 : -1;
        a.estr = tv->s.ramas > 0 ? 0 : -1;
        kir_comprueba(&tv->en, va.longitud, tipo, &va.seccion, &c->material, &t, &a);
        kir_vano_de_armado(&va, &a, &t);
    } else {
        kir_dimensiona(&tv->en, va.longitud, tipo, &va.seccion, &c->material, tablas, &a);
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
    std::vector<std::vector<double>> mPerm(nb), mSobre(nb);   // the permanent and live moments along the line
    const uint16_t nPerm = c->coefs->numHipTipo[0], nSobre = c->coefs->numHipTipo[1];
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
        enFichero[i] = en_fichero(&barras[i].barra, c->numHip, tam);
        if (enFichero[i]) continue;
        // read here: the reader names the file and the bytes it lacks
        std::vector<double> v((size_t)c->numHip * KIR_VALORES_PUNTO);
        const kir_barra_t *b = &barras[i].barra;
        BOOL ok = CIERTO;
        for (uint16_t p = 0; p < b->numPuntos && ok; p++)
            ok = fr_lee_valores_punto(c->numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos, v.data(), ehp[0]);
    }
    if (bien) {
        struct hilo_t {
            std::vector<double> puntos, secc, hip;
        };
        std::vector<hilo_t> ht(hilos);
        en_paralelo(unoSolo ? 1u : hilos, (size_t)num, [&](size_t i, unsigned h) {
            hilo_t &t = ht[h];
            env[i] = kir_envolvente_t{};
            if (!enFichero[i]) return;
            const kir_barra_t *b = &barras[i].barra;
            t.puntos.assign((size_t)b->numPuntos * c->numHip * KIR_VALORES_PUNTO, 0.);
            t.secc.assign((size_t)c->numHip * KIR_SECCIONES * KIR_ESF_SECCION, 0.);
            t.hip.assign(KIR_SECCIONES * KIR_ESF_SECCION, 0.);
            BOOL ok = CIERTO;
            for (uint16_t p = 0; p < b->numPuntos && ok; p++)
                ok = fr_lee_valores_punto(c->numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos,
                                          &t.puntos[(size_t)p * c->numHip * KIR_VALORES_PUNTO], ehp[h]);
            if (!ok || !kir_secciones(b, c->numHip, t.puntos.data(), t.secc.data())) return;
            leido[i] = CIERTO;
            combinada[i] = kir_envolvente(c->datosCalc, c->sismo, c->coefs, c->numHip, t.secc.data(), &env[i]);
            mPerm[i].assign(KIR_SECCIONES, 0.);
            mSobre[i].assign(KIR_SECCIONES, 0.);
            for (uint16_t hp = 0; hp < c->datosCalc->numHipotesisRealEstaticas && hp < nPerm + nSobre; hp++) {
                obcmb_esf_hip_estatica(c->datosCalc, KIR_SECCIONES * KIR_ESF_SECCION, t.secc.data(), hp, t.hip.data());
                std::vector<double> &m = hp < nPerm ? mPerm[i] : mSobre[i];
                for (int q = 0; q < KIR_SECCIONES; q++) {
                    const int sc = b->invertida ? KIR_SECCIONES - 1 - q : q;
                    m[q] += t.hip[(size_t)sc * KIR_ESF_SECCION + 1];
                }
            }
        });
        // in the bars' order: those without forces named, the first without combinations reported
        for (int32_t i = 0; i < num && bien; i++) {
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
        }
    }
    for (unsigned h = 0; h < hilos; h++)
        if (ehp[h] != NULL && (h == 0 || ehp[h] != ehp[0])) lc_fclose(ehp[h]);
    if (bien) {
        std::vector<kir_barra_t> bs;
        std::vector<kir_envolvente_t> es;
        for (int32_t i = 0; i < num; i++)
            if (conEsf[i]) {
                bs.push_back(barras[i].barra), es.push_back(env[i]);
                bs.back().invertida = FALSO;   // as the bar runs: the floor's readers mirror
            }
        kir_graba_envolventes(rutas->pes, bs.data(), es.data(), (int)bs.size());
        kir_graba_esfbar(rutas->esfbarDat, rutas->esfbarInd, bs.data(), es.data(), (int)bs.size());
    }
    // the spans, line by line: the bars with forces in order along the line,
    // those of the group's floors at one place taken together
    std::vector<vano_trabajo_t> trabajos;
    std::vector<size_t> primerTrabajo(ls.size() + 1, 0);
    std::vector<int> numPortico(ls.size(), 0);
    std::vector<int> porticosGrupo(c->numGrupos, 0);
    const BOOL previo = bien && c->comprobar && c->armvigasPrevio != NULL && fav_iniciar_lectura(c->armvigasPrevio);
    for (size_t l = 0; l < ls.size() && bien; l++) {
        const linea_t &ln = ls[l];
        primerTrabajo[l] = trabajos.size();
        std::vector<std::vector<int>> tramos;
        double tUltimo = 0.;
        for (const vano_t &v : ln.vanos) {
            if (!conEsf[v.barra]) continue;
            if (!tramos.empty() && fabs(v.t - tUltimo) <= 1e-3) tramos.back().push_back(v.barra);
            else tramos.push_back({v.barra});
            tUltimo = v.t;
        }
        if (tramos.empty()) continue;
        const int p = ++porticosGrupo[ln.grupo];
        numPortico[l] = p;
        const int n = (int)tramos.size();
        for (int k = 0; k < n; k++) {
            vano_trabajo_t tv{};
            const int i = tramos[k][0];
            tv.grupo = ln.grupo, tv.k = k, tv.n = n, tv.p = p, tv.i = i;
            tv.en = env[i];   // the widest envelope of the span's bars
            tv.en.comb = NULL;
            tv.en.numEntradas = 0;
            for (size_t j = 1; j < tramos[k].size(); j++) {
                const kir_envolvente_t &o = env[tramos[k][j]];
                for (int q = 0; q < KIR_SECCIONES; q++) {
                    tv.en.vmax[q] = fmax(tv.en.vmax[q], o.vmax[q]), tv.en.vmin[q] = fmin(tv.en.vmin[q], o.vmin[q]);
                    tv.en.mmax[q] = fmax(tv.en.mmax[q], o.mmax[q]), tv.en.mmin[q] = fmin(tv.en.mmin[q], o.mmin[q]);
                }
                tv.en.tmax = fmax(tv.en.tmax, o.tmax), tv.en.tmin = fmin(tv.en.tmin, o.tmin);
            }
            snprintf(tv.va.nombre, sizeof tv.va.nombre, "V%u.%d.%d", (unsigned)ln.grupo, p, k + 1);
            tv.va.seccion = {barras[i].b, barras[i].h, c->recubrimiento};
            tv.va.longitud = hypot(barras[i].xext - barras[i].xorg, barras[i].yext - barras[i].yorg);
            tv.guardado = previo && armado_guardado(ln.grupo, p, k + 1, n, tv.e, &tv.s);
            trabajos.push_back(tv);
        }
    }
    primerTrabajo[ls.size()] = trabajos.size();
    if (previo) fav_terminar_lectura();
    // the design of every span, each on its own
    if (bien) en_paralelo(hilos, trabajos.size(), [&](size_t j, unsigned) { disena(c, barras, &trabajos[j]); });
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
            kir_tramo_linea_t tl{};
            const kir_barra_modelo_t &bm = barras[tv.i];
            const BOOL inv = bm.barra.invertida;
            const double o[3] = {bm.xorg, bm.yorg, bm.zorg}, x[3] = {bm.xext, bm.yext, bm.zext};
            for (int d = 0; d < 3; d++) tl.org[d] = inv ? x[d] : o[d], tl.ext[d] = inv ? o[d] : x[d];
            tl.b = bm.b, tl.h = bm.h;
            memcpy(tl.nombre, tv.va.nombre, sizeof tl.nombre);
            // m2 to cm2, m2/m to cm2/m
            tl.areaInf = a.asInf * 1e4, tl.areaSupIzq = a.asSupIzq * 1e4;
            tl.areaSupDer = a.asSupDer * 1e4;
            tl.areaEst = a.aswS * 1e4;
            for (int q = 0; q < KIR_SECCIONES; q++) tl.mPerm[q] = mPerm[tv.i][q], tl.mSobre[q] = mSobre[tv.i][q];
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
