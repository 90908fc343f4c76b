#define MODULO_FUENTE "kirvta (KIRVO)"
#include "kirvta.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "aliforj.h"
#include "apnudos.h"
#include "array.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "plantarm.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

#define MAX_NUDOS_CAR 32767   // support numbers are 16-bit signed in the records

/* ---------------------------------------------------------------- alignments */

static BOOL lee_a_derechas(double c, double s) { return c * 0.9961947 + s * 0.08715574 >= 0.; }

// the module's own records: kept out of the program's other records of the same name
namespace {

typedef struct {
    size_t v;         // joist
    BOOL directa;     // drawn along the alignment
    double t0, t1;    // abscissae of its first and second node along the line
    uint32_t n0, n1;  // its first and second node along the line
} paso_t;

}  // namespace

std::vector<kir_alivta_t> kir_alineaciones_viguetas(const std::vector<kir_vigueta_t> &vs)
{
    // the joists of each line: its direction (1e-4 rad) and offset (1 mm)
    std::map<std::tuple<long, long>, std::vector<paso_t>> lineas;
    std::map<std::tuple<long, long>, std::pair<double, double>> dirs;
    for (size_t i = 0; i < vs.size(); i++) {
        const kir_vigueta_t &j = vs[i];
        double dx = j.xn[1] - j.xn[0], dy = j.yn[1] - j.yn[0];
        const double l = hypot(dx, dy);
        if (l <= 0.) continue;
        dx /= l, dy /= l;
        const BOOL directa = lee_a_derechas(dx, dy);
        if (!directa) dx = -dx, dy = -dy;
        const double normal = dx * j.yn[0] - dy * j.xn[0];
        long ang = lround(atan2(dy, dx) * 1e4);
        const auto clave = std::make_tuple(ang, lround(normal * 1e3));
        if (dirs.find(clave) == dirs.end()) dirs[clave] = {dx, dy};
        const double ta = dx * j.xn[0] + dy * j.yn[0], tb = dx * j.xn[1] + dy * j.yn[1];
        paso_t p{i, directa, directa ? ta : tb, directa ? tb : ta, j.nudo[directa ? 0 : 1], j.nudo[directa ? 1 : 0]};
        lineas[clave].push_back(p);
    }
    std::vector<kir_alivta_t> r;
    for (auto &par : lineas) {
        std::vector<paso_t> &ps = par.second;
        std::stable_sort(ps.begin(), ps.end(), [](const paso_t &a, const paso_t &b) { return a.t0 < b.t0; });
        const std::pair<double, double> d = dirs[par.first];
        kir_alivta_t *a = NULL;
        for (const paso_t &p : ps) {
            // a joist goes on from the one before when it starts at its end node
            if (a == NULL || a->nudos.back() != p.n0) {
                r.push_back(kir_alivta_t{});
                a = &r.back();
                a->cose = d.first, a->seno = d.second;
                a->nudos.push_back(p.n0);
            }
            a->viguetas.push_back(p.v);
            a->directa.push_back(p.directa);
            a->nudos.push_back(p.n1);
        }
    }
    // by direction, then by the origin's x and y
    std::vector<size_t> orden(r.size());
    for (size_t i = 0; i < r.size(); i++) orden[i] = i;
    auto clave = [&](size_t i) {
        const kir_alivta_t &a = r[i];
        const kir_vigueta_t &j = vs[a.viguetas[0]];
        const int k = a.directa[0] ? 0 : 1;
        return std::make_tuple(lround(atan2(a.seno, a.cose) * 1e4), lround(j.xn[k] * 1e3), lround(j.yn[k] * 1e3));
    };
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return clave(a) < clave(b); });
    std::vector<kir_alivta_t> o;
    for (size_t i : orden) o.push_back(r[i]);
    return o;
}

/* ---------------------------------------------------------------- the files */

static void sin_marcas(FILE *f) { bin_graba_short(0, f); }

// The point of node k (0 .. n) of an alignment, from its joists.
static punto_t punto_nudo(const kir_alivta_t &a, const std::vector<kir_vigueta_t> &vs, size_t k)
{
    const size_t e = k < a.viguetas.size() ? k : k - 1;
    const kir_vigueta_t &j = vs[a.viguetas[e]];
    // node k is the first node along the line of element k, the second of element k - 1
    const BOOL primero = k < a.viguetas.size();
    const int i = (primero == a.directa[e]) ? 0 : 1;
    return punto_t{j.xn[i], j.yn[i]};
}

static double abscisa(const punto_t &o, double c, double s, double x, double y)
{
    return o.x + (x - o.x) * c + (y - o.y) * s;
}

// The node zones of a into *piezas (kirvta.h); FALSO, nothing appended,
// when one of its joists has no envelope.
static BOOL zonas_de_nudos(const kir_alivta_t &a, const std::vector<kir_vigueta_t> &vs,
                           std::vector<kir_entrebarra_t> *piezas)
{
    const size_t n = a.viguetas.size();
    for (size_t i = 0; i < n; i++)
        if (vs[a.viguetas[i]].barra < 0) return FALSO;
    // the end of joist i at node k of the walk: its first node along it is its origin when drawn along
    auto extremo = [&](size_t i, size_t k) { return (k == i) == (a.directa[i] != FALSO) ? 0 : 1; };
    for (size_t k = 0; k <= n; k++) {
        const size_t antes = k > 0 ? k - 1 : 0, despues = k < n ? k : n - 1;
        piezas->push_back(kir_entrebarra_t{vs[a.viguetas[antes]].barra, vs[a.viguetas[despues]].barra,
                                           extremo(antes, k), extremo(despues, k)});
    }
    return CIERTO;
}

// The joist alignment record of a, its nodes numbered from primerNudo, its
// node zones appended to *piezas; NULL when a joist lies in no panel (its
// element in *sinPanyo).
static alivta_t *registro(const kir_alivta_t &a, const std::vector<kir_vigueta_t> &vs, uint16_t primerNudo,
                          kir_panyo_en_punto_t panyo, void *ctx, std::vector<kir_entrebarra_t> *piezas,
                          uint32_t *sinPanyo)
{
    const uint16_t n = (uint16_t)a.viguetas.size();
    std::vector<int16_t> panyos(n);
    for (uint16_t i = 0; i < n; i++) {
        const kir_vigueta_t &j = vs[a.viguetas[i]];
        panyos[i] = panyo != NULL ? panyo(ctx, (j.xorg + j.xext) / 2., (j.yorg + j.yext) / 2.) : 0;
        if (panyos[i] == 0) {
            *sinPanyo = j.ielem;
            return NULL;
        }
    }
    alivta_t *avt = alivta_crea(CIERTO);
    const punto_t o = punto_nudo(a, vs, 0), e = punto_nudo(a, vs, n);
    avt->origen = o, avt->extremo = e;
    avt->bordes = ALIVTA_BORDE_ORIGEN | ALIVTA_BORDE_EXTREMO;
    avt->apoyos = (apnudo_t *)mem_calloc((size_t)n + 1, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(n, sizeof(int16_t));
    for (uint16_t k = 0; k <= n; k++) avt->apoyos[k] = {(int16_t)(primerNudo + k), punto_nudo(a, vs, k)};
    ali_forj_t *f = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0.5, 0.5, f);
    array_t *barras = aliforj_crea_elementos(n, f);
    (void)barras;
    const uint32_t primeraZona = (uint32_t)piezas->size() + 1;
    const BOOL conEnvolventes = zonas_de_nudos(a, vs, piezas);
    f->indice_primer_nudo = conEnvolventes ? primeraZona : 0;
    const double c = f->cose, s = f->seno;
    double anterior = abscisa(o, c, s, o.x, o.y);   // the end of the element before
    for (uint16_t i = 0; i < n; i++) {
        const kir_vigueta_t &j = vs[a.viguetas[i]];
        arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)0);
        avt->panyos[i] = panyos[i];
        f->indices_panyos[i] = panyos[i];
        f->indices_elementos_calculo[i] = j.ielem;
        f->indices_elementos_calculo_globales[i] = conEnvolventes ? (uint32_t)j.numero : 0u;
        f->sentido_correcto[i] = a.directa[i];
        f->longitud_elementos_m[i] = hypot(j.xext - j.xorg, j.yext - j.yorg);
        const double ta = abscisa(o, c, s, j.xorg, j.yorg), tb = abscisa(o, c, s, j.xext, j.yext);
        const double ini = fmin(ta, tb), fin = fmax(ta, tb);
        const punto_t p = punto_nudo(a, vs, i);
        f->longitud_entrebarras_m[i] = ini - anterior;
        f->eje_entrebarras_m[i] = abscisa(o, c, s, p.x, p.y);
        anterior = fin;
    }
    f->longitud_entrebarras_m[n] = abscisa(o, c, s, e.x, e.y) - anterior;
    f->eje_entrebarras_m[n] = abscisa(o, c, s, e.x, e.y);
    return avt;
}

static BOOL graba_car(const char *ruta, const std::vector<punto_t> &nudos)
{
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    if (f == NULL) return FALSO;
    static const char firma[5] = {'F', 'O', 'R', 'M', '\0'};
    bin_graba_bytes(firma, sizeof firma, f);
    bin_graba_ushort(KIR_CAR_VERSION, f);
    bin_graba_ushort((uint16_t)nudos.size(), f);
    for (const punto_t &p : nudos) {
        bin_graba_byte(KIR_NUDO_VIGA, f);
        bin_graba_short(0, f);
        bin_graba_double(p.x, f);
        bin_graba_double(p.y, f);
        bin_graba_double(0., f);
        bin_graba_ushort(0, f);   // element references
        bin_graba_ushort(0, f);   // stands for no node
        bin_graba_ushort(0, f);   // no related node
    }
    const BOOL bien = !ferror(f);
    lc_fclose(f);
    if (!bien) aviso_interno("No se puede escribir %s", FALSO, ruta);
    return bien;
}

BOOL kir_graba_viguetas_grupo(const char *aru, const char *car, const std::vector<kir_vigueta_t> &vs,
                              kir_panyo_en_punto_t panyo, void *ctx, std::vector<kir_entrebarra_t> *piezas,
                              std::vector<uint32_t> *sinPanyo)
{
    const std::vector<kir_alivta_t> als = kir_alineaciones_viguetas(vs);
    // the node file's numbers and the alignment count are 16-bit
    size_t nudos = 0;
    for (const kir_alivta_t &a : als) nudos += a.nudos.size();
    if (nudos > MAX_NUDOS_CAR || als.size() > UINT16_MAX) {
        aviso_interno("%s: %lu alineaciones de viguetas con %lu nudos no caben en el fichero", FALSO, aru,
                      (unsigned long)als.size(), (unsigned long)nudos);
        return FALSO;
    }
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<punto_t> puntos;
    for (const kir_alivta_t &a : als) {
        uint32_t sin = 0;
        alivta_t *avt = registro(a, vs, (uint16_t)(puntos.size() + 1), panyo, ctx, piezas, &sin);
        if (avt == NULL) {
            if (sinPanyo != NULL) sinPanyo->push_back(sin);
            continue;
        }
        for (size_t k = 0; k < a.nudos.size(); k++) puntos.push_back(avt->apoyos[k].punto);
        arr_AnyadirPuntero(fila, avt);
    }
    escrarm_libera_tabla();   // the file carries no equalization table
    BOOL bien = CIERTO;
    FILE *f = lc_fopen(aru, "wb", MODULO_FUENTE, __LINE__);
    if (f == NULL) {
        bien = FALSO;
    } else {
        escrarm_graba_aru_fichero(fil_componentes(fila) > 0 ? fila : NULL, f, sin_marcas);
        bien = !ferror(f);
        lc_fclose(f);
        if (!bien) aviso_interno("No se puede escribir %s", FALSO, aru);
    }
    pla_libera_alivtas(fila);
    return bien && graba_car(car, puntos);
}
