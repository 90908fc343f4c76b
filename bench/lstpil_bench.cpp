// lstpil_bench.cpp - the whole column listing at size: the designed job of
// banco_diseno.h (2,000 columns of 50 floors, one span a floor, ten
// worst-case vertices a set, the code 1 materials), every chapter of the
// listing marked (job data, reinforcement, forces per hypothesis and at the
// starts, worst cases, measurement) and written to the job's listing file,
// as the listings row writes it.  Aim: under 60 s optimised.  The chapters
// whose services belong to later subsystems (the measurement's grouping of
// equal columns, the base-plate tables) write their notice.
#include <chrono>
#include <cstdio>

#include "banco_diseno.h"
#include "convers.h"
#include "formato.h"
#include "lstpil.h"
#include "obramsg.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

using banco_diseno::kPilares;
using banco_diseno::kPlantas;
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

int main()
{
    static banco_diseno::Obra ob;
    const double tDiseno = banco_diseno::disena_calculada(ob);
    obra_t &o = ob.o;

    formato_t frt{};
    lstpil_capitulo_t *funciones = NULL;
    lstarm_define_capitulos(&frt, &funciones, &o, CIERTO);
    for (uint16_t i = 0; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = 1;
    char *lst = vdir_cambia_extension(o.nombre, "LST");
    obra_abre_fich_res();
    auto a = reloj::now();
    lstpil_escribe_listado(lst, &frt, funciones, &o);
    const double tLista = ms(a, reloj::now());
    obra_cierra_fich_res();
    const long bytes = tamanyo(lst);
    printf("job: %d columns of %d floors, designed in %.1f s\n", kPilares, kPlantas, tDiseno / 1000);
    printf("  whole column listing (%u chapters) %9.1f ms  (aim 60000 ms; %ld bytes)\n", (unsigned)frt.numCapitulos,
           tLista, bytes);
    frt_Libera(&frt);
    mem_free(funciones);
    cad_libera(lst);
    return 0;
}
