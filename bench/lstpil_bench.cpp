// lstpil_bench.cpp - the whole column listing and the column schedule at
// size: the calculated job of banco_diseno.h designed (200 columns of 20
// floors, sets of 60 combinations; with --grande 2,000 columns of 50
// floors, ten worst-case vertices a set; one span a floor, the code 1
// materials), every chapter of the listing marked (job data,
// reinforcement, forces per hypothesis and at the starts, worst cases,
// measurement) and written to the job's listing file, as the listings row
// writes it, on one thread and over the cores (the reinforcement and
// worst-case tables check each span's stored bars on worker threads, the
// design's thread count), then the schedule's types built.  Aims,
// optimised: the listing and the schedule of the calculated job under 2 s
// together; the large job's listing under 60 s.  Figures (this machine,
// 15 cores shared with other work, so the figures vary): the calculated
// job's listing 4.5-4.8 s on one thread (77 MB), 0.9-1.3 s over the cores
// (4.2-6.7 s while the listing writer kept each table record a heap
// string); the reinforcement chapter alone 0.4-0.8 s (3.5 s on one
// thread); the worst-case chapter alone 0.6-0.7 s (3.6-5.1 s before),
// its 480,000 rows of six numbers laid out by the listing writer on the
// calling thread into block-stored table records; the whole run's peak
// memory 180 MB; the schedule 1-3 ms.  The chapters
// whose services belong to later subsystems (the measurement's grouping of
// equal columns, the base-plate tables) write their notice.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "banco_diseno.h"
#include "convers.h"
#include "cuadpil.h"
#include "cuadtipo.h"
#include "dimenpil.h"
#include "formato.h"
#include "lstpil.h"
#include "obramsg.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

long tamanyo(const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return -1;
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    lc_fclose(f);
    return n;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool grande = argc > 1 && strcmp(argv[1], "--grande") == 0;
    static banco_diseno::Obra ob(grande ? banco_diseno::kPilares : banco_diseno::kPilaresCalculada,
                                 grande ? banco_diseno::kPlantas : banco_diseno::kPlantasCalculada,
                                 grande ? banco_diseno::kVertices : banco_diseno::kCombinaciones);
    const double tDiseno = banco_diseno::disena_calculada(ob);
    obra_t &o = ob.o;

    formato_t frt{};
    lstpil_capitulo_t *funciones = NULL;
    lstarm_define_capitulos(&frt, &funciones, &o, CIERTO);
    for (uint16_t i = 0; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = 1;
    char *lst = vdir_cambia_extension(o.nombre, "LST");
    // the whole listing on one thread, then over the cores
    dimenpil_pon_num_hilos(1);
    obra_abre_fich_res();
    auto a = reloj::now();
    lstpil_escribe_listado(lst, &frt, funciones, &o);
    const double tListaUno = ms(a, reloj::now());
    obra_cierra_fich_res();
    dimenpil_pon_num_hilos(0);
    obra_abre_fich_res();
    a = reloj::now();
    lstpil_escribe_listado(lst, &frt, funciones, &o);
    const double tLista = ms(a, reloj::now());
    obra_cierra_fich_res();
    const long bytes = tamanyo(lst);
    // each chapter alone, for where the time goes
    std::vector<double> tCapitulo(frt.numCapitulos);
    for (uint16_t c = 0; c < frt.numCapitulos; c++) {
        for (uint16_t i = 0; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = i == c ? 1 : 0;
        obra_abre_fich_res();
        a = reloj::now();
        lstpil_escribe_listado(lst, &frt, funciones, &o);
        tCapitulo[c] = ms(a, reloj::now());
        obra_cierra_fich_res();
    }
    a = reloj::now();
    cuadro_pilares_t cuadro{};
    cuadpil_crea(&o, NULL, &cuadro);
    const double tCuadro = ms(a, reloj::now());
    const int tipos = cuadro.numTiposPilares;
    cuadpil_libera(&cuadro);
    printf("job: %d columns of %d floors, designed in %.1f s\n", ob.pilares, ob.plantas, tDiseno / 1000);
    printf("  whole column listing, one thread  %9.1f ms\n", tListaUno);
    printf("  whole column listing (%u chapters) %9.1f ms  over %u threads (aim %s; %ld bytes)\n",
           (unsigned)frt.numCapitulos, tLista, dimenpil_num_hilos(), grande ? "60000 ms" : "with the schedule 2000 ms",
           bytes);
    for (uint16_t c = 0; c < frt.numCapitulos; c++)
        printf("    chapter %u alone                 %9.1f ms\n", (unsigned)(c + 1), tCapitulo[c]);
    printf("  column schedule (%d types)         %9.1f ms\n", tipos, tCuadro);
    if (!grande) printf("  listing and schedule              %9.1f ms  (aim 2000 ms)\n", tLista + tCuadro);
    frt_Libera(&frt);
    mem_free(funciones);
    cad_libera(lst);
    return 0;
}
