// The plans' own lists at the anchor job's size (20 storeys): a plan-type
// list of 500 entries of mixed kinds (per storey a floor plan, a
// setting-out plan, a column detail and a foundation-load plan, each with a
// detail of the library) read from its text, copied, cleaned and written,
// at 125 to 1,000 entries to show that no step grows faster than the list;
// and a composition list of 2,000 drawings, each with a 12-point outline of
// its plot file, written.  Aims: the list under 30 ms each way, the
// composition list under 50 ms, nothing quadratic in the entries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "planos.h"
#include "tipopl.h"
#include "tpllista.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_contorno.h"

namespace {

const int32_t KINDS[] = {PLANO_PLANTA, PLANO_REPLANTEO, DESPIECE_PILARES, CARGAS_CIMENTACION};

void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad();
    Internacional.idioma = 1;
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/PLANOS/DETAL001/MUROS"));
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/DATOS/OBRA.DAT"));
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/TEMPORAL"));
}

// n plans over the storeys, four kinds in turn, each storey its own group range.
tipo_plano_t lista(int32_t n)
{
    tipo_plano_t t = {};
    t.numero = n;
    t.lista = static_cast<plano_t *>(mem_calloc((size_t)n, sizeof(plano_t)));
    for (int32_t i = 0; i < n; i++) {
        plano_t &p = t.lista[i];
        p.tipo = KINDS[i % 4];
        p.periferico = i % 3;
        p.dibujar = p.con_cuadro = p.con_cosmetica = CIERTO;
        tpl_plano_por_defecto(&p, 1);
        p.numDetalles = 1;
        p.detalles = static_cast<detalle_plano_t *>(mem_calloc(1, sizeof(detalle_plano_t)));
        p.detalles[0] = {cad_formato("/MUROS/D%05d.fpl", (int)i), CIERTO};
    }
    t.numCajetines = 3;
    t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(3, sizeof(cajetin_plano_t)));
    for (int32_t k = 0; k < 3; k++) t.listaCaj[k] = {k, CAJ_VACIO, 0.18, 0.06, ""};
    return t;
}

void BM_ListaDePlanosLeida(benchmark::State &estado)
{
    prepara_unidad();
    tipo_plano_t t = lista((int32_t)estado.range(0));
    char *texto = tpl_texto_tipo_plano(&t);
    const size_t tam = strlen(texto);
    for (auto _ : estado) {
        tipo_plano_t l = {};
        tpl_error_t e = {};
        if (!tpl_lee_tipo_plano_texto(texto, tam, "OBRA.LPL", &l, 3, 2, 21, 20, NULL, NULL, 1, &e))
            estado.SkipWithError(e.motivo);
        tpl_libera_tipo_plano(&l);
    }
    estado.SetComplexityN(estado.range(0));
    cad_libera(texto);
    tpl_libera_tipo_plano(&t);
}

void BM_ListaDePlanosCopiadaYDepurada(benchmark::State &estado)
{
    prepara_unidad();
    tipo_plano_t t = lista((int32_t)estado.range(0));
    for (auto _ : estado) {
        tipo_plano_t c;
        tpl_copia_tipo_plano(&t, &c);
        tpl_depura_tipo_plano(&c);   // every detail vanished: each looked up and dropped
        benchmark::DoNotOptimize(c.numero);
        tpl_libera_tipo_plano(&c);
    }
    estado.SetComplexityN(estado.range(0));
    tpl_libera_tipo_plano(&t);
}

void BM_ListaDePlanosGrabada(benchmark::State &estado)
{
    prepara_unidad();
    tipo_plano_t t = lista((int32_t)estado.range(0));
    for (auto _ : estado)
        if (!tpl_graba_tipo_plano("OBRA", "/usr/VELK/DATOS/OBRA.DAT", "LPL", &t)) estado.SkipWithError("no grabada");
    estado.SetComplexityN(estado.range(0));
    tpl_libera_tipo_plano(&t);
}

// 2,000 drawings in 20 families of one device, each one part with a
// 12-point outline (centimetres from integers of 0.0001 m).
void BM_ListaDeDibujos(benchmark::State &estado)
{
    prepara_unidad();
    const int32_t n = (int32_t)estado.range(0), familias = 20;
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    for (int k = 0; k < 12; k++)
        vplan_amplia_contorno(0.5 * std::cos(k * M_PI / 6), 0.25 * std::sin(k * M_PI / 6), &c, FALSO);
    int32_t claves[familias];
    for (int32_t f = 0; f < familias; f++) claves[f] = f / 2;
    for (auto _ : estado) {
        FILE *l = tpl_abre_lista_dibujos("VELK3D", "OBRA", 1);
        BOOL ok = l != NULL && tpl_graba_famiarray(l, familias, claves, 0, "Trazador");
        for (int32_t f = 0; ok && f < familias; f++) {
            ok = tpl_graba_familia(l, n / familias, NULL, NULL, NULL);
            for (int32_t d = 0; ok && d < n / familias; d++) {
                char nombre[16];
                snprintf(nombre, sizeof nombre, "PL%02d%04d", (int)f, (int)d);
                ok = tpl_graba_dibujo(l, 0, 1, nombre, FALSO) && fputs("1\r\n", l) >= 0 &&
                     tpl_graba_datos_dibujo(l, 0, 0, 0, 0, NULL, NULL) && tpl_graba_contorno(l, &c, FALSO) &&
                     tpl_graba_linea(l, nombre, TPL_MAX_NOMBRE_PARTE) &&
                     tpl_graba_linea(l, "C:/usr/VELK/PLANOS/VELK3D/OBRA/PL000000.FPL", TPL_MAX_RUTA_PLANO) &&
                     fputs("0\r\n", l) >= 0;
            }
        }
        if (!tpl_cierra_lista_dibujos(l) || !ok) estado.SkipWithError("lista no escrita");
    }
    estado.SetComplexityN(n);
    vplan_libera_contorno(&c);
}

}  // namespace

BENCHMARK(BM_ListaDePlanosLeida)->RangeMultiplier(2)->Range(125, 1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ListaDePlanosCopiadaYDepurada)
    ->RangeMultiplier(2)
    ->Range(125, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_ListaDePlanosGrabada)->RangeMultiplier(2)->Range(125, 1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ListaDeDibujos)->RangeMultiplier(2)->Range(500, 4000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
