#define MODULO_FUENTE "kiralv (KIRVO)"
#include "kiralv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "fpe.h"
#include "kirfich.h"
#include "kirpost.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "viga.h"

#define TOL 1e-3   // m: points that are one

// the module's own records: kept out of the program's other records of the same name
namespace {

typedef struct {
    int32_t barra;          // index in the bars
    double t;               // abscissa of its mid-point along the beam's own direction
} en_viga_t;

typedef struct {
    int32_t barra;
    punto_t ini, fin;       // its ends in the walk's order
    int salida, entrada;    // the bar's ends (0 origin, 1 end) at fin and at ini
} paso_t;

typedef struct {
    punto_t ini, fin;       // a calculation span's ends in the walk's order
} tramo_calc_t;

}  // namespace

// Whether the beam goes on from paso a into paso b: no support between them (kirmod.h).
static BOOL sigue(const kir_barra_modelo_t *barras, const paso_t &a, const paso_t &b)
{
    const kir_barra_modelo_t &x = barras[a.barra], &y = barras[b.barra];
    return x.continua[a.salida] && y.continua[b.entrada] && x.nudo[a.salida] != 0 &&
           x.nudo[a.salida] == y.nudo[b.entrada];
}

static double dist(const punto_t &a, const punto_t &b) { return hypot(b.x - a.x, b.y - a.y); }

// The bars on beam vi, in the order of its own direction; its two ends.
static std::vector<en_viga_t> barras_de_viga(const viga_t *vi, const kir_barra_modelo_t *barras,
                                             const std::vector<int32_t> &delGrupo, punto_t *p0, punto_t *p1)
{
    std::vector<en_viga_t> r;
    const uint16_t nt = vi_num_trozos_viga(vi);
    if (nt == 0) return r;
    const punto_t *o = trv_punto_origen(vi_trozo_viga(0, vi)), *e = trv_punto_extremo(vi_trozo_viga(nt - 1, vi));
    if (o == NULL || e == NULL) return r;
    *p0 = *o, *p1 = *e;
    const double tol = fmax(vi_ancho(vi) / 2., 0.01);
    for (int32_t i : delGrupo) {
        const kir_barra_modelo_t &b = barras[i];
        const double mx = (b.xorg + b.xext) / 2., my = (b.yorg + b.yext) / 2.;
        double antes = 0.;   // the length of the pieces before
        for (uint16_t k = 0; k < nt; k++) {
            const trozo_viga_t *tr = vi_trozo_viga(k, vi);
            const punto_t *a = trv_punto_origen(tr), *z = trv_punto_extremo(tr);
            if (a == NULL || z == NULL) continue;
            const double dx = z->x - a->x, dy = z->y - a->y, l = hypot(dx, dy);
            if (l <= 0.) continue;
            const double u = ((mx - a->x) * dx + (my - a->y) * dy) / l;
            const double d = fabs((mx - a->x) * dy - (my - a->y) * dx) / l;
            if (u >= -TOL && u <= l + TOL && d <= tol) {
                r.push_back({i, antes + u});
                break;
            }
            antes += l;
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const en_viga_t &a, const en_viga_t &b) { return a.t < b.t; });
    return r;
}

// The frame of the group whose spans are the walk's, in its order; 0 when none.
static uint16_t portico_de(uint16_t grupo, const std::vector<tramo_calc_t> &pasos, const std::vector<kir_linea_portico_t> &ps)
{
    for (const kir_linea_portico_t &l : ps) {
        if (l.grupo != grupo || l.tramos.size() != pasos.size()) continue;
        BOOL igual = CIERTO;
        for (size_t k = 0; k < pasos.size() && igual; k++) {
            const kir_tramo_linea_t &t = l.tramos[k];
            const punto_t m = {(t.org[0] + t.ext[0]) / 2., (t.org[1] + t.ext[1]) / 2.};
            const punto_t n = {(pasos[k].ini.x + pasos[k].fin.x) / 2., (pasos[k].ini.y + pasos[k].fin.y) / 2.};
            igual = dist(m, n) <= TOL;
        }
        if (igual) return l.portico;
    }
    return 0;
}

// The earlier calculated data dropped; what the floor keeps stays.
static void limpia(aliviga_t *a)
{
    const uint16_t id = a->id;
    const int32_t va = a->valor_a, vb = a->valor_b;
    const int16_t v16 = a->valor_16;
    alvi_libera_datos(a);
    a->id = id, a->valor_a = va, a->valor_b = vb, a->valor_16 = v16;
}

static BOOL datos(aliviga_t *a, planta_uni_t *pl, uint16_t grupo, const kir_barra_modelo_t *barras,
                  const std::vector<int32_t> &delGrupo, const std::vector<kir_linea_portico_t> &porticos,
                  uint16_t *enGrupo, uint16_t *total, std::vector<kir_entrebarra_t> *piezas)
{
    const uint16_t n = alvi_num_vigas(a);
    if (n == 0 || n > 127) return FALSO;   // the design spans name their beams in signed bytes
    std::vector<std::vector<en_viga_t>> bs(n);
    std::vector<punto_t> p0(n), p1(n);
    for (uint16_t j = 0; j < n; j++) {
        const viga_t *vi = alvi_viga(j, a, pl);
        if (vi == NULL) return FALSO;
        bs[j] = barras_de_viga(vi, barras, delGrupo, &p0[j], &p1[j]);
        if (bs[j].empty() || bs[j].size() > UINT16_MAX) return FALSO;
        // numbered one after another along the beam
        for (size_t k = 1; k < bs[j].size(); k++)
            if (barras[bs[j][k].barra].barra.numero != barras[bs[j][k - 1].barra].barra.numero + 1) return FALSO;
        if (barras[bs[j].back().barra].barra.numero > UINT16_MAX || barras[bs[j][0].barra].barra.numero <= 0)
            return FALSO;
    }
    // the walk: each beam along it when the walk enters it by its own origin
    std::vector<BOOL> directa(n, CIERTO);
    std::vector<paso_t> pasos;
    std::vector<size_t> primerPaso(n + 1, 0);
    punto_t salida = p0[0];
    for (uint16_t j = 0; j < n; j++) {
        if (j == 0 && n > 1) {
            const double d0 = fmin(dist(p0[0], p0[1]), dist(p0[0], p1[1])), d1 = fmin(dist(p1[0], p0[1]), dist(p1[0], p1[1]));
            directa[0] = d1 <= d0;
        } else if (j > 0) {
            directa[j] = dist(p0[j], salida) <= dist(p1[j], salida);
        }
        primerPaso[j] = pasos.size();
        const size_t c = bs[j].size();
        for (size_t k = 0; k < c; k++) {
            const kir_barra_modelo_t &b = barras[bs[j][directa[j] ? k : c - 1 - k].barra];
            const punto_t o = {b.xorg, b.yorg}, e = {b.xext, b.yext};
            pasos.push_back({bs[j][directa[j] ? k : c - 1 - k].barra, directa[j] ? o : e, directa[j] ? e : o,
                             directa[j] ? 1 : 0, directa[j] ? 0 : 1});
        }
        salida = pasos.back().fin;
    }
    primerPaso[n] = pasos.size();
    if (pasos.size() > UINT16_MAX || (size_t)*total + pasos.size() > UINT16_MAX ||
        (size_t)*enGrupo + pasos.size() > UINT16_MAX)
        return FALSO;

    // the beams
    for (uint16_t j = 0; j < n; j++) {
        const uint16_t c = (uint16_t)bs[j].size();
        std::vector<uint16_t> mms(c);
        for (uint16_t k = 0; k < c; k++) {
            const paso_t &p = pasos[primerPaso[j] + k];
            mms[k] = (uint16_t)std::min(lround(1000. * dist(p.ini, p.fin)), 65535L);
        }
        alvi_asigna_datos_viga(j, c, mms.data(), NULL, a);
        const paso_t &ini = pasos[primerPaso[j]], &fin = pasos[primerPaso[j + 1] - 1];
        a->orgs[j] = ini.ini;
        const double l = dist(ini.ini, fin.fin);
        a->cosenos[j] = (float)(l > 0. ? (fin.fin.x - ini.ini.x) / l : 1.);
        a->senos[j] = (float)(l > 0. ? (fin.fin.y - ini.ini.y) / l : 0.);
        const int32_t primero = barras[ini.barra].barra.numero;
        a->nBarras[j] = (uint16_t)primero;
        a->tipos_nudo[j + 1] = directa[j] ? 1 : -1;
    }
    a->tipos_nudo[0] = a->tipos_nudo[n + 1] = 0;
    a->nudo_inicial = 0;
    // the walk's ends: the first beam's end it starts from, the last's it
    // ends at (a column's or a beam's point, beyond the bars' ends)
    const punto_t inicio = directa[0] ? p0[0] : p1[0], final = directa[n - 1] ? p1[n - 1] : p0[n - 1];
    const paso_t &primero = pasos.front(), &ultimo = pasos.back();
    const BOOL piezaInicio = dist(inicio, primero.ini) > TOL, piezaFinal = dist(ultimo.fin, final) > TOL;
    // the support pieces in the walk's order, the records after those of
    // the alignments before: the stretch from the walk's start to the first
    // bar (its forces there held), a gap between the bars of two beams, the
    // stretch from the last bar to the walk's end
    std::vector<kir_entrebarra_t> propias;
    if (piezaInicio) propias.push_back({primero.barra, primero.barra, primero.entrada, primero.entrada});
    for (uint16_t j = 1; j < n; j++) {
        const paso_t &x = pasos[primerPaso[j] - 1], &y = pasos[primerPaso[j]];
        if (dist(x.fin, y.ini) > TOL) propias.push_back({x.barra, y.barra, x.salida, y.entrada});
    }
    if (piezaFinal) propias.push_back({ultimo.barra, ultimo.barra, ultimo.salida, ultimo.salida});
    const BOOL conPiezas = !propias.empty() && piezas->size() + propias.size() <= UINT16_MAX;
    if (conPiezas) {
        a->nudo_inicial = (uint16_t)(piezas->size() + 1);
        for (uint16_t j = 1; j < n; j++) {
            const paso_t &x = pasos[primerPaso[j] - 1], &y = pasos[primerPaso[j]];
            if (dist(x.fin, y.ini) > TOL) a->tipos_nudo[j + 1] = (int8_t)(2 * a->tipos_nudo[j + 1]);
        }
        if (piezaInicio) a->tipos_nudo[0] = 1;
        if (piezaFinal) a->tipos_nudo[n + 1] = 1;
        piezas->insert(piezas->end(), propias.begin(), propias.end());
    }
    a->num_tramos = n;
    a->tramos = (int8_t *)mem_calloc(2u * n, 1);
    for (uint16_t j = 0; j < n; j++) a->tramos[2 * j] = a->tramos[2 * j + 1] = (int8_t)(j + 1);
    a->origen = a->origen_ext = conPiezas && piezaInicio ? inicio : primero.ini;
    a->extremo = a->extremo_ext = conPiezas && piezaFinal ? final : ultimo.fin;

    // the calculation spans: the bars in the walk's order joined while the
    // beam goes on across their joint, as KIRVO designs them
    std::vector<tramo_calc_t> tramos;
    std::vector<double> inicios;   // where each starts along the walk
    double x = dist(a->origen, primero.ini);   // the piece before the first bar
    for (size_t k = 0; k < pasos.size(); k++) {
        if (k > 0) x += dist(pasos[k - 1].fin, pasos[k].ini);   // the gap inside a column
        if (k == 0 || !sigue(barras, pasos[k - 1], pasos[k])) {
            tramos.push_back({pasos[k].ini, pasos[k].fin});
            inicios.push_back(x);
        }
        tramos.back().fin = pasos[k].fin;
        x += dist(pasos[k].ini, pasos[k].fin);
    }
    const uint16_t s = (uint16_t)tramos.size();
    a->ntramos_calc = s;
    a->valores_tramos = (double *)mem_calloc((size_t)s + 1, sizeof(double));
    a->orgsTramos = (punto_t *)mem_calloc(s, sizeof(punto_t));
    a->extsTramos = (punto_t *)mem_calloc(s, sizeof(punto_t));
    a->numeroEnGrupoTramos = (uint16_t *)mem_calloc(s, sizeof(uint16_t));
    a->numeroTotalTramos = (uint16_t *)mem_calloc(s, sizeof(uint16_t));
    for (uint16_t k = 0; k < s; k++) {
        a->valores_tramos[k] = inicios[k];
        a->orgsTramos[k] = tramos[k].ini;
        a->extsTramos[k] = tramos[k].fin;
        a->numeroEnGrupoTramos[k] = ++*enGrupo;
        a->numeroTotalTramos[k] = ++*total;
    }
    a->valores_tramos[s] = x;
    a->numero_portico = portico_de(grupo, tramos, porticos);
    return CIERTO;
}

BOOL kir_sentido_alineacion(aliviga_t *a, planta_uni_t *pl, uint16_t grupo, kir_sentido_t *s)
{
    const uint16_t n = alvi_num_vigas(a);
    if (n == 0) return FALSO;
    punto_t p0[2], p1[2];   // the ends of the first beam and of the last
    for (int k = 0; k < 2; k++) {
        const viga_t *vi = alvi_viga(k == 0 ? 0 : (uint16_t)(n - 1), a, pl);
        const uint16_t nt = vi != NULL ? vi_num_trozos_viga(vi) : 0;
        if (nt == 0) return FALSO;
        const punto_t *o = trv_punto_origen(vi_trozo_viga(0, vi)), *e = trv_punto_extremo(vi_trozo_viga(nt - 1, vi));
        if (o == NULL || e == NULL) return FALSO;
        p0[k] = *o, p1[k] = *e;
    }
    punto_t ini = p0[0], fin = p1[0];
    if (n > 1) {
        // the first beam's end nearer the second is where the walk leaves it
        const double d0 = fmin(dist(p0[0], p0[1]), dist(p0[0], p1[1])), d1 = fmin(dist(p1[0], p0[1]), dist(p1[0], p1[1]));
        ini = d1 <= d0 ? p0[0] : p1[0];
        fin = dist(p0[1], ini) >= dist(p1[1], ini) ? p0[1] : p1[1];
    }
    *s = kir_sentido_t{grupo, ini.x, ini.y, fin.x, fin.y};
    return CIERTO;
}

int kir_datos_alineaciones(planta_uni_t *pl, uint16_t grupo, const kir_barra_modelo_t *barras,
                           const std::vector<int32_t> &delGrupo, const std::vector<kir_linea_portico_t> &porticos,
                           uint16_t *numeroTotal, std::vector<kir_entrebarra_t> *piezas,
                           std::vector<uint16_t> *sinDatos)
{
    array_t *als = pl != NULL ? pl_alivigas(pl) : NULL;
    const uint32_t m = als != NULL ? arr_GetNumElementos(als) : 0;
    uint16_t enGrupo = 0;
    int hechas = 0;
    for (uint32_t k = 0; k < m; k++) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(als, k);
        if (a == NULL) continue;
        limpia(a);
        const uint16_t antesGrupo = enGrupo, antesTotal = *numeroTotal;
        if (datos(a, pl, grupo, barras, delGrupo, porticos, &enGrupo, numeroTotal, piezas)) {
            hechas++;
        } else {
            limpia(a);
            enGrupo = antesGrupo, *numeroTotal = antesTotal;
            if (sinDatos != NULL) sinDatos->push_back((uint16_t)std::min<uint32_t>(k + 1, UINT16_MAX));
        }
    }
    return hechas;
}

/* ---------------------------------------------------------------- support pieces */

// The forces of bar b at its station by the piece (its end `extremo`), one
// block of 3 a combination entry; FALSO when esfbar does not hold it.
static BOOL esfuerzos_en(kir_esfbar_t *esf, const kir_barra_modelo_t &b, int extremo, std::vector<double> *v)
{
    uint16_t n = 0;
    double *valores = NULL;
    if (!kir_lee_esfbar_de(esf, b.barra.numero, FPE_BARRAS, &n, &valores)) return FALSO;
    const int i = extremo == 1 ? KIR_SECCIONES - 1 : 0;
    v->assign((size_t)n * KIR_ESF_SECCION, 0.);
    for (uint16_t e = 0; e < n; e++)
        for (int c = 0; c < KIR_ESF_SECCION; c++)
            (*v)[(size_t)e * KIR_ESF_SECCION + c] = valores[((size_t)e * KIR_SECCIONES + i) * KIR_ESF_SECCION + c];
    mem_free(valores);
    return n > 0;
}

BOOL kir_graba_entrebarras(const char *ruta, const char *esfbarDat, const char *esfbarInd,
                           const kir_barra_modelo_t *barras, const std::vector<kir_entrebarra_t> &piezas,
                           int *sinEsfuerzos)
{
    *sinEsfuerzos = 0;
    FILE *f = lc_fopen_si_existe(ruta, "r+b");
    if (f == NULL) {
        aviso_interno("No se puede abrir %s", FALSO, ruta);
        return FALSO;
    }
    std::vector<double> va, vb;
    kir_esfbar_t *esf = kir_abre_esfbar(esfbarDat, esfbarInd);
    for (size_t k = 0; k < piezas.size(); k++) {
        const kir_entrebarra_t &p = piezas[k];
        double mx[FPE_MAX_VALORES] = {}, mn[FPE_MAX_VALORES] = {};
        if (esfuerzos_en(esf, barras[p.antes], p.salida, &va) && esfuerzos_en(esf, barras[p.despues], p.entrada, &vb) &&
            va.size() == vb.size()) {
            const size_t n = va.size() / KIR_ESF_SECCION;
            for (int s = 0; s < KIR_SECCIONES; s++) {
                const double t = (double)s / (KIR_SECCIONES - 1);
                for (size_t e = 0; e < n; e++) {
                    const double *a = &va[e * KIR_ESF_SECCION], *b = &vb[e * KIR_ESF_SECCION];
                    const double v = a[0] + t * (b[0] - a[0]), m = a[1] + t * (b[1] - a[1]);
                    if (e == 0 || v > mx[s]) mx[s] = v;
                    if (e == 0 || v < mn[s]) mn[s] = v;
                    if (e == 0 || m > mx[15 + s]) mx[15 + s] = m;
                    if (e == 0 || m < mn[15 + s]) mn[15 + s] = m;
                }
            }
            BOOL primera = CIERTO;
            for (size_t e = 0; e < n; e++)
                for (double t : {va[e * KIR_ESF_SECCION + 2], vb[e * KIR_ESF_SECCION + 2]}) {
                    if (primera || t > mx[30]) mx[30] = t;
                    if (primera || t < mn[30]) mn[30] = t;
                    primera = FALSO;
                }
        } else {
            ++*sinEsfuerzos;
        }
        fpe_lee_o_graba((int)k + 1, CIERTO, f, FPE_ENTRE_BARRAS, mx, mn, CIERTO);
    }
    kir_cierra_esfbar(esf);
    lc_fclose(f);
    return CIERTO;
}
