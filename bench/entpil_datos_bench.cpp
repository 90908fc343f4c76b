// The reinforcing steels of a large job changed as the general data changes
// them: a job of 50 floors with 50 beam series of each kind (every series a
// deep copy of series 0, tables included).  Times one steel chosen for every
// use followed by the reload of the tables built for another bar series,
// the reload again with nothing to do, and a change of concrete code
// followed by the reload, and the reload of every table of the job as if
// all had been built for another series.  Each aims under 300 ms.  Prints the times and
// how many tables each reload rebuilt.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "banco_unidad.h"
#include "datmater.h"
#include "hseries.h"
#include "obra.h"
#include "obramat.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "tablas.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void series(obra_t *o, lista_series_vigas_t *l, uint16_t n)
{
    l->serie = (serie_vigas_t *)mem_realloc(l->serie, n * sizeof(serie_vigas_t));
    for (uint16_t i = l->numSeries; i < n; i++) hseries_copia_serie(&l->serie[i], &l->serie[0]);
    l->numSeries = n;
    (void)o;
}

// Every reinforcing-steel field of the job set to steel indice.
void todos(obra_t *o, uint16_t indice)
{
    material_t *campos[] = {&o->acero_barras_pilares, &o->acero_estr_pilares, &o->acero_inf_losas,
                            &o->acero_sup_losas, &o->acero_punzonamiento, &o->acero_inf_losas_cimentacion,
                            &o->acero_sup_losas_cimentacion, &o->acero_punzonamiento_cimentacion,
                            &o->acero_inf_forjados, &o->acero_sup_forjados};
    for (material_t *m : campos) hseries_cambia_material(m, indice);
    for (lista_series_vigas_t *l : {&o->datosRes.VigasNormales, &o->datosRes.VigasCimentacion})
        for (uint16_t s = 0; s < l->numSeries; s++) {
            serie_vigas_t &v = l->serie[s];
            for (material_t *m : {&v.acero_pos_vigas, &v.acero_neg_vigas, &v.acero_montaje_vigas, &v.acero_alma_vigas,
                                  &v.acero_estr_vigas})
                hseries_cambia_material(m, indice);
        }
}

uint32_t tablas(obra_t *o)
{
    const datosRes_t &d = o->datosRes;
    uint32_t n = 0;
    for (const tabla_armado_t *t : {d.tablaPil, d.tablaPantV, d.tablaPantH, d.tablaLosasInf, d.tablaLosasSup,
                                    d.tablaPunz, d.tablaLosasCimInf, d.tablaLosasCimSup, d.tablaPunzCim,
                                    d.tablaRetiInf, d.tablaRetiSup, d.tablaAbacosInf, d.tablaAbacosSup, d.tablaUniSup})
        n += t != NULL;
    for (const lista_series_vigas_t *l : {&d.VigasNormales, &d.VigasCimentacion})
        for (uint16_t s = 0; s < l->numSeries; s++)
            for (const tabla_armado_t *t : l->serie[s].tabla) n += t != NULL;
    return n;
}

void marca_otra_serie(obra_t *o)
{
    datosRes_t &d = o->datosRes;
    for (tabla_armado_t *t : {d.tablaPil, d.tablaPantV, d.tablaPantH, d.tablaLosasInf, d.tablaLosasSup, d.tablaPunz,
                              d.tablaLosasCimInf, d.tablaLosasCimSup, d.tablaPunzCim, d.tablaRetiInf, d.tablaRetiSup,
                              d.tablaAbacosInf, d.tablaAbacosSup, d.tablaUniSup})
        if (t != NULL) tabla_pon_series(t, 999, 999);
    for (lista_series_vigas_t *l : {&d.VigasNormales, &d.VigasCimentacion})
        for (uint16_t s = 0; s < l->numSeries; s++)
            for (tabla_armado_t *t : l->serie[s].tabla)
                if (t != NULL) tabla_pon_series(t, 999, 999);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});   // materials, tables, catalogs
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;

    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    for (int g = 0; g < 50; g++) prueba_grupo_de_plantas(&o, 1);
    series(&o, &o.datosRes.VigasNormales, 50);
    series(&o, &o.datosRes.VigasCimentacion, 50);
    std::printf("obra: %u plantas, %u series de vigas, %u de cimentacion\n", o.numPlantas,
                o.datosRes.VigasNormales.numSeries, o.datosRes.VigasCimentacion.numSeries);

    // a steel of another bar series than the job's, when the catalogue has one
    const uint16_t actual = o.acero_barras_pilares.indice;
    uint16_t otro = actual;
    for (uint16_t i = 0; i < DatMater.numAceros; i++)
        if (DatMater.acero[i].serie != DatMater.acero[actual].serie) {
            otro = i;
            break;
        }
    if (otro == actual && DatMater.numAceros > 1) otro = (uint16_t)(actual == 0 ? 1 : 0);

    std::printf("acero %u (serie %u) -> %u (serie %u); %u tablas en la obra\n", actual, DatMater.acero[actual].serie, otro,
                DatMater.acero[otro].serie, tablas(&o));

    auto a = reloj::now();
    todos(&o, otro);
    const uint32_t r1 = hseries_actualiza_tablas(&o);
    auto b = reloj::now();
    std::printf("acero de todos los usos y recarga de tablas: %.1f ms (objetivo < 300), %u tablas rehechas\n", ms(a, b),
                r1);

    a = reloj::now();
    const uint32_t r2 = hseries_actualiza_tablas(&o);
    b = reloj::now();
    std::printf("recarga sin cambios: %.2f ms, %u tablas rehechas\n", ms(a, b), r2);

    // the worst case: every table built for a series no steel has any more
    // (the catalogue of the code may give all its steels one series)
    const uint32_t total = tablas(&o);
    marca_otra_serie(&o);
    a = reloj::now();
    const uint32_t r4 = hseries_actualiza_tablas(&o);
    b = reloj::now();
    std::printf("recarga de todas las tablas: %.1f ms (objetivo < 300), %u de %u rehechas\n", ms(a, b), r4, total);

    const int32_t norma = o.normaHorm == 1 ? 2 : 1;
    a = reloj::now();
    obra_cambia_norma_hormigon(&o, norma);
    const uint32_t r3 = hseries_actualiza_tablas(&o);
    b = reloj::now();
    std::printf("cambio de norma y recarga de tablas: %.1f ms (objetivo < 300), %u tablas rehechas\n", ms(a, b), r3);

    obra_libera(&o);
    dmater_libera();
    return r2 == 0 && r4 == total ? 0 : 1;
}
