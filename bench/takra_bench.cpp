// takra_bench.cpp - the pre-processor's model of the anchor building: 20
// storeys of one floor group, 500 columns a floor on a 6 m grid (25 x 20,
// 144 m x 114 m), beams 0.30 x 0.50 on every grid line between neighbouring
// columns, a one-way joist floor in every bay (joists every 0.70 m, 0.12
// ribs, 0.30 deep) and 20 shear walls of 5 m; the dead and live cases,
// wind in X and Y.  Each run times what TAKRA does after reading the job:
// the model made (mod_genera), the solver's files written (mod_graba), the
// model listing and the shear-wall panel file, with 5, 10 and 20 storeys
// for the growth.
//
// Aims (the design's): under 20 s on one core for 20 storeys; the listing
// and the files under 1 GB; time linear in the number of storeys.
// The job and its floor are built in memory by the job's and floor's own
// functions, on the libraries the program links, rather than read from
// their files: the readers' own time is the job and floor benchmarks'.
//
// Measured (optimised build, one core, the shared machine at load 14):
//   storeys     model   files   listing   total    numbers   bars      MB
//   5           0.08 s  0.14 s  0.10 s    0.32 s    23,526    42,215   23.9
//   10          0.12 s  0.20 s  0.19 s    0.52 s    46,331    84,430   47.7
//   20          0.29 s  0.48 s  0.32 s    1.13 s    91,941   168,860   95.5
//   peak memory 144 MB at 20 storeys; fitted growth time ~ n^0.91
// against the aims: 1.1 s of 20 s, 96 MB of 1 GB, linear.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "asigcce.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "crecimiento.h"
#include "datcalc.h"
#include "grabamod.h"
#include "modelo.h"
#include "obcmb.h"
#include "obra.h"
#include "obracond.h"
#include "obrapil.h"
#include "panelsst.h"
#include "panyo.h"
#include "planta.h"
#include "cotas.h"
#include "cpant.h"
#include "epobra.h"
#include "geoobra.h"
#include "prueba_grupos_obra.h"
#include "trozovig.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigueta.h"

namespace {

#define COLUMNAS_X 25
#define COLUMNAS_Y 20
#define PASO 6.0
#define PANTALLAS 20

using reloj = std::chrono::steady_clock;
double s(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A plan point of the job's setting-out.
uint16_t punto(geo_t *p, double x, double y)
{
    const cota_ref_t nulo = cota_punto_nulo();
    BOOL *asoc = cota_crea_asoc(FALSO, p->numAsoc);
    return cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &p->PunBase, p->numAsoc);
}

// A used shear wall straight from (x1, y) to (x2, y), 0.30 thick, from the
// foundation to the roof: a type of its own placed at the origin.
void pantalla(obra_t *o, const std::string &nombre, double x1, double x2, double y)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, o);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = 0;
    pt->gpf = 2;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica(nombre.c_str());
    obra_plantas_de_grupos(o, 0, 2, &pt->primeraPlanta, &pt->numPlantas);
    geo_t g;
    cota_inic_geo(&g, TG_PANTALLA, NULL, NULL, &cpant_ganchos_anchos, NULL, NULL, NULL);
    g.pfunc = &cpant_ganchos_pantalla;
    g.pdatos = pt;
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, x1, &nulo, y, NULL, NULL, &g.PunBase, 0);
    cota_anyade_coord(&nulo, x2, &nulo, y, NULL, NULL, &g.PunBase, 0);
    cota_anyade_seg(cota_ref(0, CIERTO), cota_ref(1, CIERTO), cpant_crea_anchos(pt->numPlantas, 150, 150), CIERTO, NULL,
                    &g.SegBase);
    const uint16_t tipo = o->pantallas->numGeoTipo;
    geo_pon_tipo(o->pantallas, tipo, &g, o);
    geoUsada_t u;
    obra_pantusada_defecto(o, &u);
    u.geoTipo = tipo;
    obra_inserta_pantusada(o, &u, punto(o->puntos, 0, 0));
    obra_libera_geousada(o, &u);
}

void viga(planta_uni_t *pl, apoyo_t *a, apoyo_t *b)
{
    datosSeccionViga sec;
    vsec_inicia(&sec);
    sec.tipoViga = VPLANA;
    sec.ancho = 0.30;
    sec.canto = 0.50;
    viga_t *vi = vi_crea(0.0, NULL, 0, &sec);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(a, b, NULL, 0, NULL, 0, vi);
    ap_anade_trozo(t[0], t[0]->apOrg);
    ap_anade_trozo(t[0], t[0]->apExt);
    l_insertar_cola(t[0], pl->sinPanyo);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
}

// The job of n storeys in two groups (n - 1 repeated floors and the roof)
// sharing one floor group.
planta_uni_t *edificio(obra_t *o, uint16_t n)
{
    obra_crea(o, CIERTO, CIERTO);
    o->nombre = cad_duplica("\\OBRAS\\ANCLA.Q8E");
    o->titulo_1 = cad_duplica("ANCLA");
    prueba_grupo_de_plantas(o, (uint16_t)(n - 1));   // the repeated floors
    prueba_grupo_de_plantas(o, 1);                   // the roof, where the lines end
    for (int j = 0; j < COLUMNAS_Y; j++)
        for (int i = 0; i < COLUMNAS_X; i++) {
            pilar_t p;
            obra_pilar_defecto(o, &p);
            obra_inserta_pilar(o, &p, punto(o->puntos, i * PASO, j * PASO));
            obra_libera_pilar(&p, NULL);
        }
    for (int k = 0; k < PANTALLAS; k++)
        pantalla(o, cad_formato_texto("M%d", k), PASO * (k % 5) * 4 + 0.5, PASO * (k % 5) * 4 + 5.5,
                 PASO * (k / 5) * 4 + 3.0);
    datosCalc_t *d = o->datosCalc;
    obcmb_vacia_datos_calc(d);
    datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
    obcmb_hipotesis_viento(&o->viento, d);
    datcalc_anyade_sismo(o->sismo, d);
    asigCCE_t *a = o->asigCCE;
    a->numCCE = 2;
    a->tipoCCE[0] = -1;
    a->tipoCCE[1] = -2;
    obcmb_hipotesis_cce(d, a, o->sismo, &o->viento);

    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "ANCLA", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, o);
    pl->nGrupo = 1;
    pl->numplantas = n;
    std::vector<bigpilar_t *> bp;
    for (int j = 0; j < COLUMNAS_Y; j++)
        for (int i = 0; i < COLUMNAS_X; i++) {
            bigpilar_t *b = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
            b->glpilar = (uint16_t)(bp.size() + 1);
            b->nplanta = -1;
            b->centro = punto_t{i * PASO, j * PASO};
            l_insertar_cola(b, pl->pilares);
            bp.push_back(b);
        }
    auto ap = [&](int i, int j) {
        bigpilar_t *b = bp[(size_t)(j * COLUMNAS_X + i)];
        return ap_crea(APO_PILAR, p_crea(b->centro.x, b->centro.y), b);
    };
    for (int j = 0; j < COLUMNAS_Y; j++)
        for (int i = 0; i < COLUMNAS_X; i++) {
            if (i + 1 < COLUMNAS_X) viga(pl, ap(i, j), ap(i + 1, j));
            if (j + 1 < COLUMNAS_Y) viga(pl, ap(i, j), ap(i, j + 1));
        }
    // a one-way panel in every bay, its joists along Y from beam to beam
    for (int j = 0; j + 1 < COLUMNAS_Y; j++)
        for (int i = 0; i + 1 < COLUMNAS_X; i++) {
            lista_t *l = l_crear();
            panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.0, 0.0, 0.30, p_crea(i * PASO + 3, j * PASO + 3), 0.0, l, NULL, 0, 0, pl);
            l_destruir(l);
            pa->entre = 70;
            pa->ancho = 12;
            pa->capaComp = 5;
            pa->viguetas = l_crear();
            for (double x = i * PASO + 0.5; x < (i + 1) * PASO - 0.3; x += 0.70)
                l_insertar_cola(vt_crea(p_crea(x, j * PASO + 0.15), p_crea(x, (j + 1) * PASO - 0.15), '0'), pa->viguetas);
            l_insertar_cola(pa, pl->panyos);
        }
    return pl;
}

uint64_t tam(const std::string &suite)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::path(getenv("VELK_RAIZ")) / "C" / suite;
    const uint64_t t = std::filesystem::file_size(p, ec);
    return ec ? 0 : t;
}

void BM_Takra(benchmark::State &st)
{
    static BancoUnidad unidad;
    static bool preparada = false;
    if (!preparada) {
        unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
        conf_lee_internacional(NULL);
        Internacional.idioma = 1;
        ep_registra_servicios_obra();   // what the pre-processor registers before it reads a job
        std::filesystem::create_directories(unidad.en("OBRAS/ANCLA.TMP"));
        preparada = true;
    }
    const uint16_t n = (uint16_t)st.range(0);
    obra_t o;
    planta_uni_t *pl = edificio(&o, n);
    planta_uni_t *plantas[3] = {NULL, pl, pl};
    double tGen = 0, tFich = 0, tList = 0, tDep = 0;
    size_t numeros = 0, barras = 0, pilares = 0;
    for (auto _ : st) {
        const auto a = reloj::now();
        std::string errores;
        modelo_t *m = mod_genera(&o, plantas, &errores);
        const auto b = reloj::now();
        if (m == NULL) {
            st.SkipWithError(errores.c_str());
            break;
        }
        const mod_rutas_t rutas = {"\\OBRAS\\ANCLA.TMP\\ANCLA.EHP", "\\OBRAS\\ANCLA.TMP\\ANCLA.EPG",
                                   "\\OBRAS\\ANCLA.TMP\\ANCLA.MUR", "\\OBRAS\\ANCLA.TMP\\ANCLA.DES",
                                   "\\OBRAS\\ANCLA.TMP\\ANCLA.DSS"};
        if (!mod_graba(m, &rutas, &errores)) {
            st.SkipWithError(errores.c_str());
            mod_libera(m);
            break;
        }
        const auto c = reloj::now();
        FILE *f = fopen(unidad.en("OBRAS/ANCLA.TMP/MODELO.LST").c_str(), "wb");
        mod_listado(m, f);
        fclose(f);
        const auto d = reloj::now();
        mod_graba_dep(m, &o, obcmb_numHipFrontTotal(o.datosCalc), "\\OBRAS\\ANCLA.TMP\\ANCLA.DEP", &errores);
        const auto e = reloj::now();
        tGen += s(a, b), tFich += s(b, c), tList += s(c, d), tDep += s(d, e);
        numeros = m->numeros.size(), barras = m->barras.size(), pilares = m->pilares.size();
        mod_libera(m);
    }
    const double it = st.iterations() > 0 ? (double)st.iterations() : 1.0;
    st.counters["modelo_s"] = tGen / it;
    st.counters["ficheros_s"] = tFich / it;
    st.counters["listado_s"] = tList / it;
    st.counters["pantallas_s"] = tDep / it;
    st.counters["numeros"] = (double)numeros;
    st.counters["barras"] = (double)barras;
    st.counters["pilares"] = (double)pilares;
    uint64_t bytes = tam("OBRAS/ANCLA.TMP/MODELO.LST") + tam("OBRAS/ANCLA.TMP/ANCLA.DEP");
    for (const char *f : {"ELEMENTO.PRV", "NODFIJOS.PRV", "COACC.PRV", "PARAMETR.PRV", "ELEMENTO.SST", "PARAMETR.SST",
                          "POS.V3D", "NELEM.V3D", "USOS.V3D", "LIM.V3D"})
        bytes += tam(std::string("usr/VELK/FRONT/") + f);
    st.counters["ficheros_MB"] = (double)bytes / 1e6;
    struct rusage r{};
    getrusage(RUSAGE_SELF, &r);
    st.counters["pico_MB"] = r.ru_maxrss / 1024.0;
    st.SetComplexityN(n);
    pl_borra(pl);
    obra_libera(&o);
}
BENCHMARK(BM_Takra)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return crec_main(argc, argv, "el modelo de TAKRA (aims: 20 plantas < 20 s en un nucleo, ficheros < 1 GB, lineal)");
}
