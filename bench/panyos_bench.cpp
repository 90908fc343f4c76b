// Slab panels at size: a floor on a 61 x 61 beam grid 5 m apart with a
// square column at every crossing (3,600 panels, some of them openings and
// drop panels).  Times the contours of every panel recognised from its
// beam pieces (aim: under 1 s; every 13th column round), the floor's slab outlines and quantities
// (aim: under 0.5 s) beside the union of the same contours by Clipper, and
// 100,000 points asked for their panel through the index of panel boxes
// (aim: under 0.2 s).  Then the growth of the three at 900, 3,600 and
// 14,400 panels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <clipper.hpp>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "bordes.h"
#include "cadena.h"
#include "crecimiento.h"
#include "indpa.h"
#include "piezas.h"
#include "prueba_obra.h"
#include "recintos.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// In metres. Beams are narrower than the square columns, so a column stands out 0.05 m on each
// side of the beam axis strip: 0.4 / 2 against 0.3 / 2.
constexpr double PASO = 5.0, LADO_PILAR = 0.4, ANCHO = 0.3;
constexpr int NUM_PUNTOS = 100000;

// The floor and its panels row by row: panel (i, j) is panyos[j * n + i]. The pointers are the
// ones also listed in pl->panyos, and there is no destructor, so whoever calls construye ends with
// pl_borra and uses panyos no more.
struct Rejilla {
    planta_uni_t *pl = nullptr;
    std::vector<panyo_t *> panyos;
};

// The type depends on the indices alone, so every run gets the same floor. The opening test comes
// first and wins where both hold: (0, 0) is an opening, while (1, 5) gives 22 and then 11, a drop
// panel.
int32_t tipo_de(int i, int j)
{
    if ((i * 7 + j * 3) % 23 == 0) return PANYO_HUECO;
    if ((i + 2 * j) % 11 == 0) return PANYO_ABACO;
    return PANYO_LOSA;
}

// n x n panels between n + 1 beams each way.
Rejilla construye(int n)
{
    // The build order matters: columns first, because the beam pieces rest on them, then beams,
    // whose pieces bound the panels, and last the edge pieces, known only when every panel has
    // taken its sides.
    Rejilla r;
    r.pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    const int m = n + 1;
    // Column (i, j) is at j * m + i, the order in which the loops below fill it.
    std::vector<bigpilar_t *> bp((size_t)m * (size_t)m);
    // Column lines of the job, square ones and a few round ones.
    obra_t *o = &vdefObra;
    // (The lines of a previous floor of the run are dropped, not freed.)
    o->pilar = (pilar_t *)mem_calloc((size_t)m * (size_t)m, sizeof(pilar_t));
    // Doubles as the fill index of the array just allocated for all m * m columns, so it has to
    // start from zero on each floor.
    o->numPilares = 0;
    for (int j = 0; j < m; j++)
        for (int i = 0; i < m; i++) {
            const double x = i * PASO, y = j * PASO, h = LADO_PILAR / 2;
            // Round columns fall on whole diagonals, such as (0, 0), (13, 0) and (12, 1).
            const bool redondo = (i + j) % 13 == 0;
            pilar_t *pi = &o->pilar[o->numPilares];
            pi->ref = cad_formato("P%u", o->numPilares + 1u);
            pi->cimentacion_o_apeo = 'C';
            pi->gpi = 0;
            pi->gpf = 1;
            // Sets numPlantas, which sizes the allocation that follows.
            obra_plantas_de_grupos(o, 0, 1, &pi->primeraPlanta, &pi->numPlantas);
            pi->planta = (planta_pilar_t *)mem_calloc(pi->numPlantas, sizeof(planta_pilar_t));
            for (uint16_t k = 0; k < pi->numPlantas; k++) {
                pi->planta[k].pieza = redondo ? descpiez_crea_hormigon_circular(LADO_PILAR + 0.1) : descpiez_crea_hormigon_rectangular(LADO_PILAR, LADO_PILAR);
                pi->planta[k].tramos.numTramos = 1;
                pi->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
            }
            pi->punto = prueba_anyade_punto(o->puntos, x, y);
            o->numPilares++;
            // Stays NULL for a round column; a square one gets its four corners counterclockwise
            // from the lower left.
            poligono_t *pg = NULL;
            if (!redondo) {
                pg = pg_crea();
                pg_anade_vertice(p_crea(x - h, y - h), pg);
                pg_anade_vertice(p_crea(x + h, y - h), pg);
                pg_anade_vertice(p_crea(x + h, y + h), pg);
                pg_anade_vertice(p_crea(x - h, y + h), pg);
            }
            // numPilares has already been raised, so the number passed counts from 1 and agrees
            // with the reference: the column at index 0 is P1 and gets 1.
            bigpilar_t *b = bp_crea(pg, o->numPilares, 1);
            // apoyo reads this centre, so it must be set before any beam piece is made.
            b->centro = punto_t{x, y};
            l_insertar_cola(b, r.pl->pilares);
            bp[(size_t)(j * m + i)] = b;
        }
    // Each call makes a new support with its own point; two pieces that meet at a column share the
    // column, not the support.
    auto apoyo = [&](int i, int j) {
        bigpilar_t *b = bp[(size_t)(j * m + i)];
        return ap_crea(APO_PILAR, p_crea(b->centro.x, b->centro.y), b);
    };
    // Horizontal beam j: pieces h[j][i] from (i, j) to (i + 1, j); vertical
    // beam i: v[i][j] from (i, j) to (i, j + 1).
    std::vector<std::vector<trozo_viga_t *>> h((size_t)m), v((size_t)m);
    // With d = 0, k is the row and i runs along x; with d = 1, k is the column line and i runs
    // along y. Pieces therefore always point towards +x or +y, which the sides given to the panels
    // below rely on.
    for (int d = 0; d < 2; d++)
        for (int k = 0; k < m; k++) {
            datosSeccionViga s;
            vsec_inicia(&s);
            s.tipoViga = VPLANA;
            s.ancho = ANCHO;
            viga_t *vi = vi_crea(0.0, NULL, 0, &s);
            vsec_libera_datos(&s);
            trozo_viga_t **t = (trozo_viga_t **)mem_malloc((size_t)n * sizeof(trozo_viga_t *));
            for (int i = 0; i < n; i++) {
                t[i] = d == 0 ? trv_crea(apoyo(i, k), apoyo(i + 1, k), NULL, 0, NULL, 0, vi)
                              : trv_crea(apoyo(k, i), apoyo(k, i + 1), NULL, 0, NULL, 0, vi);
                (d == 0 ? h : v)[(size_t)k].push_back(t[i]);
            }
            vi_asigna_trozos_viga(t, (uint16_t)n, vi);
            l_insertar_cola(vi, r.pl->vigas);
        }
    // Takes the first free slot of the piece. A piece borders at most two panels, and rows are
    // built upwards, so an inner horizontal piece has the panel below it in panyo1 and the one
    // above in panyo2.
    auto lado = [](trozo_viga_t *t, panyo_t *pa, int32_t l) {
        if (t->panyo1 == NULL) t->panyo1 = pa, t->lados[0] = l;
        else t->panyo2 = pa, t->lados[1] = l;
    };
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) {
            trozo_viga_t *abajo = h[(size_t)j][(size_t)i], *arriba = h[(size_t)j + 1][(size_t)i];
            trozo_viga_t *izq = v[(size_t)i][(size_t)j], *der = v[(size_t)i + 1][(size_t)j];
            lista_t *l = l_crear();
            // Counterclockwise round the panel, starting from the bottom.
            for (trozo_viga_t *t : {abajo, der, arriba, izq}) l_insertar_cola(t, l);
            const int32_t tipo = tipo_de(i, j);
            // An opening has no inner point; other panels get one 1 m in from the lower left
            // crossing, beyond the column and beam halves: (11, 16) for panel (2, 3).
            panyo_t *pa = pa_crea(tipo, 0.0, 0.0, 0.30, tipo == PANYO_HUECO ? NULL : p_crea(i * PASO + 1, j * PASO + 1), 0.0,
                                  l, NULL, 0, 0, r.pl);
            l_destruir(l);
            // Sides are seen along the piece's own direction: the panel lies left of its bottom
            // piece (+x) and right one (+y), and right of the other two.
            lado(abajo, pa, LADO_TRV_IZQ);
            lado(der, pa, LADO_TRV_IZQ);
            lado(arriba, pa, LADO_TRV_DER);
            lado(izq, pa, LADO_TRV_DER);
            l_insertar_cola(pa, r.pl->panyos);
            r.panyos.push_back(pa);
        }
    // Pieces with a free slot are those of the outer edge, 4 * n of them: 240 for n = 60.
    for (int k = 0; k < m; k++)
        for (int i = 0; i < n; i++)
            for (trozo_viga_t *t : {h[(size_t)k][(size_t)i], v[(size_t)k][(size_t)i]})
                if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(t, r.pl->sinPanyo);
    return r;
}

// Returns how many panels had their contour rebuilt, to be compared with the number of panels.
int contornos(Rejilla &r)
{
    int hechos = 0;
    for (panyo_t *pa : r.panyos) hechos += pa_rehace_recs(pa, r.pl) ? 1 : 0;
    return hechos;
}

// Only the returned total is used; the ten partial figures are dropped.
double cantidades(Rejilla &r)
{
    double d[10];
    return pa_superficies(r.pl, pl_sinPanyo(r.pl), &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9],
                          NULL);
}

// Clipper works on integers, so metres are scaled by 10,000 (0.1 mm) and areas divided by its
// square: a 4.7 m square becomes 47,000 a side, 2.209e9, and back to 22.09 m2. Panels of every
// type go in, openings too; those without an outer contour are skipped.
double union_clipper(Rejilla &r)
{
    ClipperLib::Paths caminos;
    for (panyo_t *pa : r.panyos) {
        const lista_t *ext = pa_contorno_exterior(pa);
        if (ext == NULL) continue;
        ClipperLib::Path c;
        for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
            const punto_t *p = (const punto_t *)l_dato(n);
            c.push_back(ClipperLib::IntPoint((ClipperLib::cInt)(p->x * 10000), (ClipperLib::cInt)(p->y * 10000)));
        }
        caminos.push_back(c);
    }
    ClipperLib::Clipper cl;
    cl.AddPaths(caminos, ClipperLib::ptSubject, true);
    ClipperLib::Paths sol;
    cl.Execute(ClipperLib::ctUnion, sol, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double a = 0.;
    // Clipper gives holes the opposite orientation, so their negative areas subtract themselves
    // from the sum.
    for (const ClipperLib::Path &c : sol) a += ClipperLib::Area(c);
    return a / 1e8;
}

// Building and freeing the index is part of the measured time, not only the searches.
int consultas(Rejilla &r, int n)
{
    indice_panyos_t *ind = indpa_crea(pl_panyos(r.pl));
    // The quotient is the square root of the panel count, the panels per side: 3,600 panels give
    // 60 and a side of 300 m.
    const double lado = PASO * (double)r.panyos.size() / std::sqrt((double)r.panyos.size());
    int encontrados = 0;
    uint32_t s = 12345;
    for (int k = 0; k < n; k++) {
        // Unsigned arithmetic wraps at 32 bits by design, and the fixed seed repeats the same
        // points on every call.
        s = s * 1103515245u + 12345u;
        const double x = (double)(s % 100000) / 100000. * lado;
        s = s * 1103515245u + 12345u;
        const double y = (double)(s % 100000) / 100000. * lado;
        const punto_t p{x, y};
        encontrados += indpa_busca_panyo_en_punto(ind, &p) != NULL ? 1 : 0;
    }
    indpa_libera(ind);
    return encontrados;
}

void BM_contornos(benchmark::State &st)
{
    Rejilla r = construye((int)st.range(0));
    // Later iterations rebuild contours that the panels already have; building the floor stays
    // outside the timing.
    for (auto _ : st) benchmark::DoNotOptimize(contornos(r));
    st.SetComplexityN((int64_t)r.panyos.size());
    pl_borra(r.pl);
}
void BM_cantidades(benchmark::State &st)
{
    Rejilla r = construye((int)st.range(0));
    // Made once, untimed, so that the loop measures the quantities alone.
    contornos(r);
    for (auto _ : st) benchmark::DoNotOptimize(cantidades(r));
    st.SetComplexityN((int64_t)r.panyos.size());
    pl_borra(r.pl);
}
void BM_consultas(benchmark::State &st)
{
    Rejilla r = construye((int)st.range(0));
    contornos(r);
    for (auto _ : st) benchmark::DoNotOptimize(consultas(r, NUM_PUNTOS));
    st.SetComplexityN((int64_t)r.panyos.size());
    pl_borra(r.pl);
}
// The argument is panels per side, so each step has four times the panels: linear growth shows as
// four times the time.
BENCHMARK(BM_contornos)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cantidades)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_consultas)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    Rejilla r = construye(60);
    auto a = reloj::now();
    // Must come first: the steps timed after it work on the contours made here.
    const int hechos = contornos(r);
    auto b = reloj::now();
    const double total = cantidades(r);
    auto c = reloj::now();
    const double areaClipper = union_clipper(r);
    auto d = reloj::now();
    const int encontrados = consultas(r, NUM_PUNTOS);
    auto e = reloj::now();
    std::printf("Slab panels on a 61 x 61 beam grid (%zu panels):\n", r.panyos.size());
    std::printf("  contours of every panel    %8.2f ms  (aim < 1000)  %d made\n", ms(a, b), hechos);
    std::printf("  outlines and quantities    %8.2f ms  (aim < 500)   total %.2f m2\n", ms(b, c), total);
    // A ratio above 1 means our outlines and quantities took longer than the union, whose time
    // includes converting the contours to integers.
    std::printf("  union of the contours by Clipper %8.2f ms  (%.2f m2); ratio ours / Clipper %.2f\n", ms(c, d),
                areaClipper, ms(b, c) / ms(c, d));
    std::printf("  %d point queries          %8.2f ms  (aim < 200)   %d found\n", NUM_PUNTOS, ms(d, e), encontrados);
    pl_borra(r.pl);
    return crec_main(argc, argv, "time per call against panels");
}
