#define MODULO_FUENTE "kirpost (KIRVO)"
#include "kirpost.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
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

/* ---------------------------------------------------------------- the run */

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
    // envelopes of every bar
    FILE *ehp = lc_fopen_si_existe(c->ehp, "rb");
    if (ehp == NULL) {
        aviso_interno("No existe el fichero de esfuerzos %s", FALSO, c->ehp);
        return FALSO;
    }
    std::vector<kir_envolvente_t> env(num > 0 ? num : 1);
    std::vector<BOOL> conEsf(num > 0 ? num : 1, FALSO);
    std::vector<double> puntos, secc((size_t)c->numHip * KIR_SECCIONES * KIR_ESF_SECCION);
    // the permanent and live moments of each bar along its line
    std::vector<std::vector<double>> mPerm(num > 0 ? num : 1), mSobre(num > 0 ? num : 1);
    const uint16_t nPerm = c->coefs->numHipTipo[0], nSobre = c->coefs->numHipTipo[1];
    std::vector<double> hip(KIR_SECCIONES * KIR_ESF_SECCION);
    BOOL bien = CIERTO;
    for (int32_t i = 0; i < num && bien; i++) {
        env[i] = kir_envolvente_t{};
        const kir_barra_t *b = &barras[i].barra;
        puntos.assign((size_t)b->numPuntos * c->numHip * KIR_VALORES_PUNTO, 0.);
        BOOL leido = CIERTO;
        for (uint16_t p = 0; p < b->numPuntos && leido; p++)
            leido = fr_lee_valores_punto(c->numHip, p, KIR_VALORES_PUNTO, b->numPuntos, b->posEsfuerzos,
                                         &puntos[(size_t)p * c->numHip * KIR_VALORES_PUNTO], ehp);
        if (!leido || !kir_secciones(b, c->numHip, puntos.data(), secc.data())) {
            res->sinEsfuerzos.push_back(barras[i].ielem);
            continue;
        }
        if (!kir_envolvente(c->datosCalc, c->sismo, c->coefs, c->numHip, secc.data(), &env[i])) {
            aviso_interno("Las combinaciones de hormigon no dan esfuerzos para la barra %ld", FALSO, (long)b->numero);
            bien = FALSO;
        }
        conEsf[i] = CIERTO;
        mPerm[i].assign(KIR_SECCIONES, 0.);
        mSobre[i].assign(KIR_SECCIONES, 0.);
        for (uint16_t h = 0; h < c->datosCalc->numHipotesisRealEstaticas && h < nPerm + nSobre; h++) {
            obcmb_esf_hip_estatica(c->datosCalc, KIR_SECCIONES * KIR_ESF_SECCION, secc.data(), h, hip.data());
            std::vector<double> &m = h < nPerm ? mPerm[i] : mSobre[i];
            for (int q = 0; q < KIR_SECCIONES; q++) {
                const int s = b->invertida ? KIR_SECCIONES - 1 - q : q;
                m[q] += hip[(size_t)s * KIR_ESF_SECCION + 1];
            }
        }
    }
    lc_fclose(ehp);
    if (bien) {
        std::vector<kir_barra_t> bs;
        std::vector<kir_envolvente_t> es;
        for (int32_t i = 0; i < num; i++)
            if (conEsf[i]) bs.push_back(barras[i].barra), es.push_back(env[i]);
        kir_graba_envolventes(rutas->pes, bs.data(), es.data(), (int)bs.size());
        kir_graba_esfbar(rutas->esfbarDat, rutas->esfbarInd, bs.data(), es.data(), (int)bs.size());
    }
    // design or check of every span, line by line
    std::vector<std::vector<kir_portico_arm_t>> porticos(c->numGrupos);
    std::vector<std::vector<kir_vano_arm_t>> vanos(ls.size());
    const BOOL previo = bien && c->comprobar && c->armvigasPrevio != NULL && fav_iniciar_lectura(c->armvigasPrevio);
    for (size_t l = 0; l < ls.size() && bien; l++) {
        const linea_t &ln = ls[l];
        const int p = (int)porticos[ln.grupo].size() + 1;
        std::vector<kir_vano_arm_t> &vs = vanos[l];
        // the spans: the bars with forces in order along the line, those of
        // the group's floors at one place taken together
        std::vector<std::vector<int>> tramos;
        double tUltimo = 0.;
        for (const vano_t &v : ln.vanos) {
            if (!conEsf[v.barra]) continue;
            if (!tramos.empty() && fabs(v.t - tUltimo) <= 1e-3) tramos.back().push_back(v.barra);
            else tramos.push_back({v.barra});
            tUltimo = v.t;
        }
        const int n = (int)tramos.size();
        kir_linea_portico_t fr{ln.grupo, (uint16_t)p, {}};
        for (int k = 0; k < n; k++) {
            const int i = tramos[k][0];
            kir_envolvente_t en = env[i];   // the widest envelope of the span's bars
            en.comb = NULL;
            en.numEntradas = 0;
            for (size_t j = 1; j < tramos[k].size(); j++) {
                const kir_envolvente_t &o = env[tramos[k][j]];
                for (int q = 0; q < KIR_SECCIONES; q++) {
                    en.vmax[q] = fmax(en.vmax[q], o.vmax[q]), en.vmin[q] = fmin(en.vmin[q], o.vmin[q]);
                    en.mmax[q] = fmax(en.mmax[q], o.mmax[q]), en.mmin[q] = fmin(en.mmin[q], o.mmin[q]);
                }
                en.tmax = fmax(en.tmax, o.tmax), en.tmin = fmin(en.tmin, o.tmin);
            }
            kir_vano_arm_t va{};
            snprintf(va.nombre, sizeof va.nombre, "V%u.%d.%d", (unsigned)ln.grupo, p, k + 1);
            va.seccion = {barras[i].b, barras[i].h, c->recubrimiento};
            va.longitud = hypot(barras[i].xext - barras[i].xorg, barras[i].yext - barras[i].yorg);
            const int tipo = n == 1 ? KIR_VANO_APOYADO : (k == 0 || k == n - 1) ? KIR_VANO_EXTREMO : KIR_VANO_INTERIOR;
            // the job's tables for the span's section and series (foundation beams in group 0),
            // hooked top bars at the line's end supports
            kir_tablas_obra_t to;
            const kir_criterio_tablas_t crit = {c->montaje, k == 0, k == n - 1};
            const BOOL deObra =
                kir_tablas_de_obra(c->datosRes, ln.grupo == 0, barras[i].serie, va.seccion.b, va.seccion.h, &crit, &to);
            const kir_tablas_t *tablas = deObra ? &to.t : c->tablas;
            kir_armado_t a{};
            kir_entrada_barras_t e[3];
            kir_entrada_estribos_t s;
            if (previo && armado_guardado(ln.grupo, p, k + 1, n, e, &s)) {
                const kir_tablas_t t = {1, 2, 1, &e[0], &e[1], &s, 0, NULL};
                // the areas the forces ask for, written beside the stored bars
                kir_dimensiona(&en, va.longitud, tipo, &va.seccion, &c->material, tablas, &a);
                a.inf = e[0].num > 0 ? 0 : -1;
                a.supIzq = e[1].num > 0 ? 0 : -1;
                a.supDer = e[2].num > 0 ? 1 : -1;
                a.estr = s.ramas > 0 ? 0 : -1;
                kir_comprueba(&en, va.longitud, tipo, &va.seccion, &c->material, &t, &a);
                kir_vano_de_armado(&va, &a, &t);
            } else {
                if (c->comprobar) res->nuevos++;
                kir_dimensiona(&en, va.longitud, tipo, &va.seccion, &c->material, tablas, &a);
                kir_vano_de_armado(&va, &a, tablas);
            }
            if (a.fallos != 0) {
                res->insuficientes++;
                kir_errores_vano(res->errores[ln.grupo], (uint16_t)p, (uint16_t)(k + 1), &a);
            }
            res->vanos++;
            vs.push_back(va);
            kir_tramo_linea_t tl{};
            const kir_barra_modelo_t &bm = barras[i];
            const BOOL inv = bm.barra.invertida;
            const double o[3] = {bm.xorg, bm.yorg, bm.zorg}, x[3] = {bm.xext, bm.yext, bm.zext};
            for (int d = 0; d < 3; d++) tl.org[d] = inv ? x[d] : o[d], tl.ext[d] = inv ? o[d] : x[d];
            tl.b = bm.b, tl.h = bm.h;
            memcpy(tl.nombre, va.nombre, sizeof tl.nombre);
            // m2 to cm2, m2/m to cm2/m
            tl.areaInf = a.asInf * 1e4, tl.areaSupIzq = a.asSupIzq * 1e4;
            tl.areaSupDer = a.asSupDer * 1e4;
            tl.areaEst = a.aswS * 1e4;
            for (int q = 0; q < KIR_SECCIONES; q++) tl.mPerm[q] = mPerm[i][q], tl.mSobre[q] = mSobre[i][q];
            fr.tramos.push_back(tl);
        }
        if (vs.empty()) continue;
        res->porticos.push_back(fr);
        porticos[ln.grupo].push_back({(uint16_t)vs.size(), vs.data()});
    }
    if (previo) fav_terminar_lectura();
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
