// The base plates in the documents of a large job: 2 000 columns, 300 of
// them steel (HEB 200 on 40 distinct plates, 0.30 to 0.69 m wide), the rest
// concrete.  Timed: the grouping of equal plates; the plate chapter of the
// column listing (plate and anchorage tables, plate and bolt quantities,
// materials) into a listing file; and the export of every column base with
// 24 hypotheses to the foundation program's files.  Aims, optimised: the
// grouping under 100 ms, the chapter under 200 ms, the export under 100 ms.
// Measured on a shared machine: the grouping 3 ms (40 plates), the chapter
// 1.8 ms (28 kB), the export 22 ms (2.4 MB).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "banco_placas.h"
#include "banco_unidad.h"
#include "configpl.h"
#include "convers.h"
#include "datancl.h"
#include "defperf.h"
#include "descpiez.h"
#include "exporcim.h"
#include "grupancl.h"
#include "perdefec.h"
#include "placas.h"
#include "pzmetstr.h"
#include "resancl.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// One series of the default doble-T profile.
array_t *series_heb(void)
{
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("HEB", "", DEFPERF_DOBLETE_LAMINADA);
    array_t *d = NULL, *def = NULL;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &d, &def);
    serperf_anyade_perfil(s, "HEB", d, def);
    arr_Destruir(d);
    arr_Destruir(def);
    arr_AnyadirPuntero(series, s);
    return series;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "CONFIG"});   // the listing texts and units
    conf_lee_internacional(NULL);
    conv_inicia();
    BancoPlacas materiales;
    array_t *series = series_heb();
    const int PILARES = 2000, ACERO = 300, PLACAS = 40, HIPOTESIS = 24;

    std::vector<descpiez_t *> piezas;
    std::vector<datancl_t *> datos;
    std::vector<resancl_t *> res;
    std::vector<std::string> refs;
    for (int i = 0; i < PILARES; i++) {
        refs.push_back("P" + std::to_string(i + 1));
        if (i < ACERO) {
            piezas.push_back(descpiez_crea_metalica(
                pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                        NULL, NULL),
                FALSO));
            placa_t *pl = datancl_crea_placa_por_defecto();
            datancl_t *d = datancl_crea(pl, FALSO, 0., 0.);
            const double w = 0.30 + 0.01 * (i % PLACAS);
            array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
            const double b = 0.5 * w - 0.05;
            for (auto [x, y] : {std::pair{b, b}, {-b, b}, {-b, -b}, {b, -b}}) arr_AnyadirPunto2D(pernos, x, y);
            datos.push_back(d);
            res.push_back(resancl_crea(0, 0, resancl_crea_placa(d->placa, w, w, 0.025, 0, 0, 0., 0., 0., 0., 1, pernos,
                                                                 0.50, 0., 0.)));
        } else {
            piezas.push_back(descpiez_crea_hormigon_rectangular(0.30, 0.40));
            datos.push_back(NULL);
            res.push_back(NULL);
        }
    }

    // the grouping
    const auto t0 = reloj::now();
    grupo_anclajes_t *g = grupancl_crea_grupo();
    int anyadidos = 0;
    for (int i = 0; i < PILARES; i++)
        anyadidos += grupancl_anyade_pieza(refs[(size_t)i].c_str(), piezas[(size_t)i], NULL, NULL, NULL,
                                           datos[(size_t)i], res[(size_t)i], g, series) != FALSO;
    const auto t1 = reloj::now();

    // the plate chapter
    listado_t *l = vlist_abre_listado("/LISTADO.TXT", 0);
    grupancl_lista_anclajes(g, series, l);
    grupancl_lista_mediciones(g, series, l);
    grupancl_lista_materiales(g, FALSO, l);
    vlist_cierra_listado(l);
    const auto t2 = reloj::now();

    // the export of every column base
    std::vector<uint16_t> tipos((size_t)HIPOTESIS, 0);
    exporcim_obra_t obra{cad_duplica("banco"), 1, 1, 2, (uint16_t)HIPOTESIS, tipos.data(), 0, 0, configpl_crea_por_defecto()};
    std::vector<exporcim_pilar_t> pilares((size_t)PILARES);
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < PILARES; i++) {
        exporcim_pilar_t &p = pilares[(size_t)i];
        p = exporcim_pilar_t{};
        p.pieza = piezas[(size_t)i];
        p.x = 0.5 * i, p.y = 0.25 * (i % 7);
        p.referencia = const_cast<char *>(refs[(size_t)i].c_str());
        p.datos = datos[(size_t)i];
        for (array_t **a : {&p.axiles, &p.momentosX, &p.momentosY, &p.cortantesX, &p.cortantesY, &p.torsores}) {
            *a = arr_Crear(0, elem_DOUBLE, 0);
            for (int h = 0; h < HIPOTESIS; h++) arr_AnyadirDouble(*a, 10.0 + h + 0.001 * i);
        }
        arr_AnyadirPuntero(lista, &p);
    }
    const auto t3 = reloj::now();
    const BOOL exportado = exporcim_exporta("/BANCO", &obra, series, lista);
    const auto t4 = reloj::now();

    std::error_code ec;
    const auto bytes = [&](const char *f) { return (long)std::filesystem::file_size(unidad.raiz / "C" / f, ec); };
    std::printf("%d columns (%d steel, %d distinct plates): %d steel starts grouped in %.1f ms into %u plates; "
                "chapter of %ld bytes in %.1f ms; export %s (%ld bytes) in %.1f ms\n",
                PILARES, ACERO, PLACAS, anyadidos, ms(t0, t1), arr_GetNumElementos(g->indices_placas), bytes("LISTADO.TXT"),
                ms(t1, t2), exportado ? "written" : "FAILED", bytes("BANCO.exp"), ms(t3, t4));
    for (exporcim_pilar_t &p : pilares)
        for (array_t *a : {p.axiles, p.momentosX, p.momentosY, p.cortantesX, p.cortantesY, p.torsores}) arr_Destruir(a);
    arr_DestruirSiExiste(lista);
    configpl_libera(obra.conf_placas);
    cad_libera(obra.comentario);
    grupancl_libera_grupo(g);
    for (int i = 0; i < PILARES; i++) {
        if (res[(size_t)i] != NULL) resancl_libera(datos[(size_t)i], res[(size_t)i]);
        if (datos[(size_t)i] != NULL) datancl_libera(datos[(size_t)i]);
        descpiez_libera(piezas[(size_t)i], series);
    }
    serperf_libera_series(&series);
    return exportado ? 0 : 1;
}
