// The base-plate records at the size of a large job: 5 000 steel columns'
// plate data and results (eight bolts each) written and read back, then
// 100 000 bolt checks of a concrete combination on eight bolts.  Aims,
// optimised: the records under 20 ms; the bolt checks under 2 s.  Measured
// on a shared machine: written in 14 ms, read back (and compared) in 30 ms;
// the bolt checks in 0.85 s.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "anclaje.h"
#include "array.h"
#include "banco_placas.h"
#include "banco_unidad.h"
#include "placas.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

}  // namespace

int main()
{
    BancoUnidad unidad;
    BancoPlacas materiales;
    const int PILARES = 5000;
    const char *ruta = "/PLACAS.BIN";
    vdir_crea_ruta(ruta, FALSO);

    // the records
    std::vector<datancl_t *> datos;
    std::vector<resancl_t *> res;
    for (int i = 0; i < PILARES; i++) {
        datancl_t *d = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
        array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto p : {std::pair{0.2, 0.2}, {-0.2, 0.2}, {0.2, -0.2}, {-0.2, -0.2}, {0., 0.2}, {0., -0.2}, {0.2, 0.}, {-0.2, 0.}})
            arr_AnyadirPunto2D(pernos, p.first, p.second);
        resplaca_t *pl = resancl_crea_placa(d->placa, 0.5, 0.5, 0.025, 0, 0, 0., 0., 0., 0., 1, pernos, 0.6, 0., 0.);
        datos.push_back(d);
        res.push_back(resancl_crea(0, 0, pl));
    }
    const auto t0 = reloj::now();
    FILE *f = lc_fopen(ruta, "wb", "bench", __LINE__);
    for (int i = 0; i < PILARES; i++) {
        datancl_graba(datos[(size_t)i], f);
        resancl_graba(datos[(size_t)i], res[(size_t)i], f);
    }
    lc_fclose(f);
    const auto t1 = reloj::now();
    f = lc_fopen(ruta, "rb", "bench", __LINE__);
    int iguales = 0;
    for (int i = 0; i < PILARES; i++) {
        datancl_t *d = datancl_lee(f);
        resancl_t *r = resancl_lee(d, f);
        iguales += datancl_iguales(d, datos[(size_t)i]) && resancl_iguales(r, res[(size_t)i]);
        resancl_libera(d, r);
        datancl_libera(d);
    }
    lc_fclose(f);
    const auto t2 = reloj::now();
    std::printf("%d plate records: written in %.1f ms, read in %.1f ms, %d equal\n", PILARES, ms(t0, t1), ms(t1, t2),
                iguales);
    for (int i = 0; i < PILARES; i++) {
        resancl_libera(datos[(size_t)i], res[(size_t)i]);
        datancl_libera(datos[(size_t)i]);
    }

    // the bolt checks: eight bolts of a 0.50 plate, N and biaxial moments
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto p : {std::pair{0.2, 0.2}, {-0.2, 0.2}, {0.2, -0.2}, {-0.2, -0.2}, {0., 0.2}, {0., -0.2}, {0.2, 0.}, {-0.2, 0.}})
        arr_AnyadirPunto2D(pernos, p.first, p.second);
    const int CHEQUEOS = 100000;
    int resultados[5] = {0, 0, 0, 0, 0};
    const auto t3 = reloj::now();
    for (int i = 0; i < CHEQUEOS; i++) {
        const double a = i * 0.001;
        const int r = anclaje_comprueba_pernos(0.5, 0.5, pernos, 0, 1, ANCLAJE_PATILLA_CORRUGADA, 0.8, 0,
                                               80. + 40. * std::sin(a), 10. * std::cos(a), 6. * std::sin(a), 2., 1., 0.3);
        if (r >= 0 && r <= 4) resultados[r]++;
    }
    const auto t4 = reloj::now();
    std::printf("%d bolt checks in %.0f ms: %d pass, %d/%d/%d/%d fail\n", CHEQUEOS, ms(t3, t4), resultados[0],
                resultados[1], resultados[2], resultados[3], resultados[4]);
    arr_Destruir(pernos);
    return 0;
}
