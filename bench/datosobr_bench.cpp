// DATOS.OBR at size: 2,000 inclined beams of 10 loads each, written from the
// job-wide list and read back into it (fvi_graba_datos_obra and
// fvi_lee_datos_obra, which go through fvi_graba and fvi_lee).  Under 50 ms
// each way is the aim; the rows of the beam benchmark's job data.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "banco_unidad.h"
#include "datosobr.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigincl.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int NUM_VIGAS = 2000, NUM_CARGAS = 10, VUELTAS = 5;
const char OBRA[] = "C:\\OBRAS\\BANCO.Q8E";

}  // namespace

int main()
{
    BancoUnidad unidad;
    // The job's C: drive maps to the folder C under unidad.raiz, so this is the directory that
    // OBRA points into.
    std::filesystem::create_directories(unidad.raiz / "C" / "OBRAS");
    array_t *cargas = arr_CrearPunteros();
    for (int j = 0; j < NUM_CARGAS; j++) {
        carga_incl_t *c = cinc_crea();
        cinc_asigna_valor((int16_t)(100 * j), c);
        arr_AnyadirPuntero(cargas, c);
    }
    // Column numbers wrap to stay below the 220 given to obu_crea: beam 219 runs from 219 to 0,
    // and beam 220 starts again at 0.
    for (int i = 0; i < NUM_VIGAS; i++) {
        punto_t p = {i * 0.5, i * 0.25};
        vinc_crea((uint16_t)(i % 220), (uint16_t)((i + 1) % 220), 1, 2, 30, 50, cargas, &p);
    }
    // Every beam is created from this one array, so it and its ten loads can be freed only after
    // the loop.
    arr_DestruirPunteros(cargas, mem_free);
    obra_uni_t *ob = obu_crea(NULL, 220, NULL, "BANCO", 220, 3);
    double peor_graba = 0, peor_lee = 0;
    // Each round writes the list that the previous round read back, so a beam lost or duplicated
    // in any round still shows in the count checked after the last.
    for (int v = 0; v < VUELTAS; v++) {
        reloj::time_point a = reloj::now();
        fvi_graba_datos_obra(OBRA, ob);
        reloj::time_point b = reloj::now();
        fvi_lee_datos_obra(OBRA);
        reloj::time_point c = reloj::now();
        if (ms(a, b) > peor_graba) peor_graba = ms(a, b);
        if (ms(b, c) > peor_lee) peor_lee = ms(b, c);
    }
    array_t *lista = vinc_lista();
    bool bien = lista != NULL && arr_GetNumElementos(lista) == (uint32_t)NUM_VIGAS;
    // The test of bien comes first, so a null list is never asked for its length and the scan
    // stops at the first beam with a wrong load count.
    for (uint32_t i = 0; bien && i < arr_GetNumElementos(lista); i++)
        bien = ((viga_incl_t *)arr_GetPuntero(lista, i))->numCargas == NUM_CARGAS;
    // This overload of file_size throws when the file does not exist, which ends the run before
    // any figures are printed.
    uintmax_t tam = std::filesystem::file_size(unidad.raiz / "C" / "OBRAS" / "BANCO.DAT" / "DATOS.OBR");
    printf("DATOS.OBR: %d inclined beams, %d loads each, %ju bytes\n", NUM_VIGAS, NUM_CARGAS, tam);
    printf("  write (worst of %d)        %8.2f ms  (aim 50 ms)\n", VUELTAS, peor_graba);
    printf("  read (worst of %d)         %8.2f ms  (aim 50 ms)\n", VUELTAS, peor_lee);
    printf("  beams read %s\n", bien ? "as written" : "WRONG");
    obu_libera(ob);
    // The exit code follows the beam and load counts alone; a time over the aim does not fail the
    // run.
    return bien ? 0 : 1;
}
