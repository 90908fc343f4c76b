// Beams against the job at size: a floor of 2,000 columns on a 5 m grid and
// 5,000 beams of 12,000 pieces between columns and shared beam supports,
// with 3,000 slab panels (the stand-ins of the tests) beside every piece.
// Times the levels of every beam (aim: under 50 ms), 10,000 nearest-beam
// queries, the beams at each of the 2,000 columns from one pass over the
// beams (aim: all together under 50 ms), and DATOS.OBR of 2,000 inclined
// beams with 10 loads each written and read (aim: each way under 50 ms).
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "datosobr.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "vigageo.h"
#include "vigcota.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int NUM_PILARES = 2000, NUM_VIGAS = 5000, NUM_VIGAS_DE_3 = 2000, NUM_PANYOS = 3000;
constexpr int NUM_CONSULTAS = 10000, NUM_INCLINADAS = 2000, NUM_CARGAS = 10;

double canto_panyo(int i) { return 0.25 + 0.05 * (i % 3); }

// The job data of NUM_INCLINADAS inclined beams with NUM_CARGAS loads each.
datos_obra_t datos_inclinadas(void)
{
    datos_obra_t d{};
    d.numPlantas = 1;
    d.numGrupos = 1;
    d.idSiguiente = NUM_INCLINADAS + 1;
    d.numVigasIncl = NUM_INCLINADAS;
    d.vigasIncl = (viga_incl_t *)mem_calloc(NUM_INCLINADAS, sizeof(viga_incl_t));
    for (int i = 0; i < NUM_INCLINADAS; i++) {
        viga_incl_t *v = &d.vigasIncl[i];
        v->grIni = 1;
        v->grFin = 0;
        v->apoyoIni = (uint16_t)(i + 1);
        v->apoyoFin = (uint16_t)(i + 1);
        v->ancho = 30;
        v->canto = 50;
        v->id = (int16_t)(i + 1);
        v->numCargas = NUM_CARGAS;
        v->cargas = (carga_incl_t *)mem_calloc(NUM_CARGAS, sizeof(carga_incl_t));
        for (int k = 0; k < NUM_CARGAS; k++) {
            v->cargas[k].tipo = 3;
            v->cargas[k].hipotesis = 1;
            v->cargas[k].valor = (int16_t)(100 + k);
            v->cargas[k].distancia1 = 10;
            v->cargas[k].distancia2 = 200;
        }
        v->puntoPlano1 = v->puntoPlano2 = punto_t{i * 0.5, 1.0};
        v->xIni = v->yIni = v->zIni = v->xFin = v->yFin = v->zFin = 1.5;
    }
    return d;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    cantoPlb2 = 30;

    std::vector<bigpilar_t *> pilares;
    banco_planta_t t{NUM_PILARES, NUM_VIGAS, NUM_VIGAS_DE_3, NUM_PANYOS, 0,
                     {VT_CANTOF, VPLANA, VT_INV_CANTOF, VCELOSIA}, canto_panyo};
    planta_uni_t *pl = banco_construye_planta(t, &vdefObra, pilares);

    // Levels of every beam.
    auto a = reloj::now();
    double suma = 0.0;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        double s, i, d, c;
        suma += vi_cotas_bas(pl, (viga_t *)l_dato(n), &s, &i, &d, &c);
    }
    auto b = reloj::now();

    // Nearest beams.
    int encontradas = 0;
    for (int q = 0; q < NUM_CONSULTAS; q++) {
        punto_t x = {(q % 100) * 2.5, (q / 100) * 2.0};
        if (vi_viga_mas_cercana(&x, pl->vigas, (int8_t)(q % 2)) != NULL) encontradas++;
    }
    auto c = reloj::now();

    // Beams at every column, one pass.
    lista_t **de_pilar = vi_vigas_de_pilares(pl->pilares, pl->vigas);
    auto d = reloj::now();
    long extremos = 0;
    for (int i = 0; i < NUM_PILARES; i++) {
        if (de_pilar[i] == NULL) continue;
        extremos += l_longitud(de_pilar[i]);
        l_destruir(de_pilar[i]);
    }
    mem_free(de_pilar);

    // DATOS.OBR written and read.
    const char *obra = "C:\\OBRAS\\BANCO.Q8E";
    vdir_crea_directorios_de_fichero(obra);
    datos_obra_t datos = datos_inclinadas();
    auto e = reloj::now();
    fvi_graba(obra, &datos);
    auto f = reloj::now();
    datos_obra_t leidos{};
    const int leido = fvi_lee(obra, &leidos);
    auto h = reloj::now();
    bool iguales = leido == 1 && leidos.numVigasIncl == NUM_INCLINADAS;
    for (int i = 0; iguales && i < NUM_INCLINADAS; i++)
        iguales = leidos.vigasIncl[i].numCargas == NUM_CARGAS &&
                  leidos.vigasIncl[i].cargas[NUM_CARGAS - 1].valor == 100 + NUM_CARGAS - 1 &&
                  leidos.vigasIncl[i].id == i + 1;
    fvi_libera(&datos);
    fvi_libera(&leidos);
    pl_borra(pl);

    const bool bien = extremos == 2 * NUM_VIGAS && encontradas == NUM_CONSULTAS && iguales && suma > 0.0;
    printf("floor: %d columns, %d beams, 12000 pieces, %d panels\n", NUM_PILARES, NUM_VIGAS, NUM_PANYOS);
    printf("  levels of every beam            %8.2f ms  (aim 50 ms)\n", ms(a, b));
    printf("  nearest beam x %d            %8.2f ms\n", NUM_CONSULTAS, ms(b, c));
    printf("  beams at %d columns, one pass %8.2f ms  (aim 50 ms; %ld beam ends)\n", NUM_PILARES, ms(c, d),
           extremos);
    printf("  DATOS.OBR write, %d x %d loads %8.2f ms  (aim 50 ms)\n", NUM_INCLINADAS, NUM_CARGAS, ms(e, f));
    printf("  DATOS.OBR read                  %8.2f ms  (aim 50 ms)\n", ms(f, h));
    printf("  results %s\n", bien ? "as built" : "WRONG");
    return bien ? 0 : 1;
}
