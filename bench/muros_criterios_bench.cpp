// The wall reinforcement rules and the earth-pressure laws at size:
// 1,000,000 reinforcement records checked in the three groups (the rules
// allocate nothing: the codes go to one list emptied between records),
// 100,000 laws of two situations built between 0 and 30 m on both faces
// of a wall, and a list of 2,000 definitions written and read.  The aims:
// under 1 s, under 1 s and under 20 ms, optimised.  Measured on an idle
// machine: 299 ms, 214 ms and 4 ms (under load the first reached 1.4 s).
#include <chrono>
#include <cmath>
#include <cstdio>

#include "banco_materiales_muros.h"
#include "banco_unidad.h"
#include "compcrit.h"
#include "datmater.h"
#include "empmu.h"
#include "empujter.h"
#include "leyemp.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

situacion_t situacion(uint16_t cce, double relleno, bool agua)
{
    situacion_t s{};
    s.indCCE = cce;
    s.conRelleno = CIERTO;
    s.cotaRelleno = relleno;
    s.porcentajeEvacuacionDrenaje = 80.;
    s.densidadAparente = 1.9;
    s.densidadSumergida = 1.0;
    s.anguloRozamientoInternoGrados = 32.;
    s.conSobrecarga = CIERTO;
    s.sobrecarga = 1.;
    s.conFreatico = agua ? CIERTO : FALSO;
    s.cotaFreatico = relleno / 3.;
    s.conRoca = CIERTO;
    s.cotaRoca = 2.;
    return s;
}

empuje_terreno_t *definicion(double relleno)
{
    empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof *e);
    e->nombre = cad_duplica("Empuje");
    e->dosSituaciones = CIERTO;
    e->situacion1 = (situacion_t *)mem_malloc(sizeof(situacion_t));
    e->situacion2 = (situacion_t *)mem_malloc(sizeof(situacion_t));
    *e->situacion1 = situacion(0, relleno, false);
    *e->situacion2 = situacion(1, relleno + 1., true);
    return e;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    BancoMaterialesMuros m(5000., 1.15);
    const serie_diametros_t *s = &m.serie;

    // 1. the criteria check of a million records
    armado2d_t *a = armado2d_Crea();
    array_t *e = arr_Crear(0, elem_U_SHORT, 0);
    arr_Ampliar(e, 64);
    unsigned long codigos = 0;
    reloj::time_point t0 = reloj::now();
    for (int i = 0; i < 1000000; i++) {
        const uint16_t dv = (uint16_t)(i % 4), dh = (uint16_t)((i / 4) % 3);
        a->caraIzq = cara2d_t{dh, 0.15 + 0.05 * (i % 4), dv, 0.10 + 0.05 * (i % 5)};
        a->caraDer = cara2d_t{dh, 0.20, dv, 0.15 + 0.05 * (i % 3)};
        a->numRamas = (uint16_t)(i % 3);
        a->indDiamTrans = 0;
        a->sepHTrans = a->sepVTrans = a->numRamas > 0 ? 0.30 : 0.;
        const double t = 0.20 + 0.05 * (i % 5);
        arr_Reducir(e, 0);
        compcrit_comprueba_vertical(t, (i % 7) == 0 ? 0.9 : CRITARM_SIN_ANCHO, 3., 3., 0, 0, s, s, a, e);
        compcrit_comprueba_horizontal(t, CRITARM_SIN_ANCHO, 3., s, s, 0, 0, 0, (i & 1) ? CIERTO : FALSO, a, e);
        compcrit_comprueba_transversal(t, CRITARM_SIN_ANCHO, 0, a, 0, 0, s, s, e);
        codigos += arr_GetNumElementos(e);
    }
    reloj::time_point t1 = reloj::now();
    std::printf("criterios: 1000000 armados en %.1f ms (%lu codigos; objetivo < 1000 ms)\n", ms(t0, t1), codigos);
    arr_Destruir(e);
    armado2d_Libera(a);

    // 2. laws of two situations over both faces
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, definicion(12.));
    arr_AnyadirPuntero(lista, definicion(18.));
    empujes_muro muro = {0, 1};
    double suma = 0.;
    t0 = reloj::now();
    for (int i = 0; i < 100000; i++) {
        array_t *ley = leyemp_ley_muro(&muro, lista, 0., 30.);
        for (uint32_t k = 0; k < arr_GetNumElementos(ley); k++)
            suma += ((const punto_empuje_t *)arr_GetPuntero(ley, k))->empuje;
        leyemp_libera_ley(ley);
    }
    t1 = reloj::now();
    std::printf("leyes: 100000 muros en %.1f ms (suma %.3f; objetivo < 1000 ms)\n", ms(t0, t1), suma);
    empter_libera_lista(lista);

    // 3. a list of 2,000 definitions written and read
    lista = arr_CrearPunteros();
    for (int i = 0; i < 2000; i++) arr_AnyadirPuntero(lista, definicion(5. + i % 20));
    t0 = reloj::now();
    FILE *f = lc_fopen("/EMPUJES.BIN", "wb", "banco", __LINE__);
    empter_graba_lista(lista, f);
    lc_fclose(f);
    f = lc_fopen("/EMPUJES.BIN", "rb", "banco", __LINE__);
    array_t *leida = empter_lee_lista(f, 2);
    lc_fclose(f);
    t1 = reloj::now();
    std::printf("lista: 2000 empujes grabados y leidos en %.2f ms (%u; objetivo < 20 ms)\n", ms(t0, t1),
                arr_GetNumElementos(leida));
    empter_libera_lista(leida);
    empter_libera_lista(lista);
    return 0;
}
