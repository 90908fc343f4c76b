// The column schedule, the reinforcement dialog's opening and the
// reinforcement chapter at size: the calculated job of banco_diseno.h
// designed (200 columns of 20 floors, sets of 60 combinations; with
// --grande 2,000 columns of 50 floors, ten worst-case vertices a set; one
// span a floor, the code 1 materials), its columns' top spans then given
// bars that vary with the column, so that the large job's columns fall
// into 600 types (200 bar layouts on three sections) and telling two types
// apart runs through every floor.  Times, optimised:
//   - the schedule built without the compliance checks (aim: under 2 s);
//   - a column placed again after an edit;
//   - the reinforcement dialog opened on a column: the schedule built with
//     the job's forces files, as the dialog builds it (no column checked),
//     then that column's flag read (its check), its spans checked when it
//     does not comply and its snapshot taken (aim: under 2 s);
//   - moving to the next column in the dialog: the same for it, the
//     schedule kept (not built again);
//   - every column's flag read, as the closing scan of the columns that do
//     not comply reads them: what building the schedule cost when it
//     checked every column;
//   - the reinforcement table written to a listing file, every span's
//     check of its stored bars and every floor's warnings the design's,
//     on one thread and over the cores (the design's thread count; aim:
//     under 20 s for the large job, 2 s for the calculated one).  Figures
//     (this machine, 15 cores, the calculated job): 3.6 s on one thread,
//     0.54 s over the cores.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "banco_diseno.h"
#include "convers.h"
#include "cuadpil.h"
#include "cuadtipo.h"
#include "dgedarm.h"
#include "dimenpil.h"
#include "esfpil.h"
#include "lstarm.h"
#include "velkio.h"
#include "velklist.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Bar layout k (0 to 199) on the top span: the corner diameter, 2 to 20
// bars on the X faces and 0 to 8 on the Y faces.
void variante(banco_diseno::Obra &ob, pilar_t *p, int k)
{
    tramo_result_t *r = obtramo_resultado(p, (uint16_t)(ob.plantas - 1));
    if (r->insuficiente || r->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR) return;
    const std::vector<uint16_t> &d = ob.diams;
    r->rr.esq.indDiam = (BYTE)d[(size_t)k % 4];
    r->rr.caraX = {(BYTE)(2 * (1 + (k / 4) % 10)), (BYTE)d[0], r->rr.esq.solape};
    r->rr.caraY = {(BYTE)(2 * (k / 40)), (BYTE)(k / 40 > 0 ? d[1] : 0), k / 40 > 0 ? r->rr.esq.solape : 0.0};
    pires_transicion_defecto(r);
}

// What the dialog does for the column it makes current: a column the
// schedule holds as not compliant has each span checked; the snapshot.
int hace_actual(obra_t *o, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t &calc, uint16_t id)
{
    const BOOL cumple = cuadpil_cumple_pilar(cuadro, id);
    pilar_t *p = &o->pilar[id];
    int fallan = 0;
    for (uint16_t s = 0; !cumple && s < obtramo_num_tramos(p); s++) {
        double valor = 0;
        if (!obtramo_resultado(p, s)->insuficiente && !cuadpil_comprueba_tramo(o, calc.fEsf, calc.fEnv, p, s, &valor))
            fallan++;
    }
    dgedarm_guarda_t *g = dgedarm_guarda_pilar(o, p);
    dgedarm_libera_guarda(o, &g);
    return fallan;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool grande = argc > 1 && strcmp(argv[1], "--grande") == 0;
    static banco_diseno::Obra ob(grande ? banco_diseno::kPilares : banco_diseno::kPilaresCalculada,
                                 grande ? banco_diseno::kPlantas : banco_diseno::kPlantasCalculada,
                                 grande ? banco_diseno::kVertices : banco_diseno::kCombinaciones);
    const int kPilares = ob.pilares, kPlantas = ob.plantas;
    const uint16_t actual = (uint16_t)(kPilares / 2);   // the column the dialog opens on
    const double tDiseno = banco_diseno::disena_calculada(ob);
    obra_t &o = ob.o;
    for (int i = 0; i < kPilares; i++) variante(ob, &o.pilar[i], i % 200);

    auto a = reloj::now();
    cuadro_pilares_t cuadro{};
    cuadpil_crea(&o, NULL, &cuadro);
    const double tCrea = ms(a, reloj::now());
    const int tipos = cuadro.numTiposPilares;

    // The last column edited and placed again: it leaves its type and
    // joins the first equal type.
    obtramo_resultado(&o.pilar[kPilares - 1], kPlantas - 1)->rr.esq.indDiam = (BYTE)ob.diams[0];
    a = reloj::now();
    cuadpil_recoloca_pilar(&o, &cuadro, cuadpil_tipo_de_pilar(&cuadro, (uint16_t)(kPilares - 1)), (uint16_t)(kPilares - 1), CIERTO);
    const double tRecoloca = ms(a, reloj::now());
    cuadpil_libera(&cuadro);

    // The dialog opened on the middle column, then moved to the next one.
    cuadtipo_calculo_t calc{};
    calc.fEsf = esfpil_abre_fichero_esfuerzos(o.nombre);
    calc.fEnv = esfpil_abre_fichero_pesimos(o.nombre);
    a = reloj::now();
    cuadpil_crea(&o, &calc, &cuadro);
    const int fallan = hace_actual(&o, &cuadro, calc, actual);
    const double tAbre = ms(a, reloj::now());
    a = reloj::now();
    const int fallanSig = hace_actual(&o, &cuadro, calc, (uint16_t)(actual + 1));
    const double tSiguiente = ms(a, reloj::now());
    a = reloj::now();
    int cumplen = 0;
    for (uint16_t t = 0; t < cuadro.numTiposPilares; t++)
        for (uint16_t i = 0; i < cuadro.tipoPilar[t].numPilaresTipo; i++) cumplen += cuadtipo_cumple(&cuadro, t, i) ? 1 : 0;
    const double tTodos = ms(a, reloj::now());
    // what making current a column the schedule holds as not compliant
    // costs at most: every span of it checked
    a = reloj::now();
    cuadpil_comprueba_pilar(&o, calc.fEsf, calc.fEnv, &o.pilar[actual]);
    const double tColumna = ms(a, reloj::now());
    cuadpil_libera(&cuadro);
    lc_fclose(calc.fEsf);
    lc_fclose(calc.fEnv);

    double tListas[2] = {0, 0};   // one thread, over the cores
    for (int k = 0; k < 2; k++) {
        dimenpil_pon_num_hilos(k == 0 ? 1 : 0);
        a = reloj::now();
        listado_t *l = vlist_abre_listado("\\OBRAS\\BANCO.LST", 0);
        lstarm_armados_pilares(l, &o, 1);
        vlist_cierra_listado(l);
        tListas[k] = ms(a, reloj::now());
    }
    const double tLista = tListas[1];

    printf("job: %d columns of %d floors, designed in %.1f s, %d types\n", kPilares, kPlantas, tDiseno / 1000, tipos);
    printf("  schedule built (no checks)        %9.1f ms  (aim 2000 ms)\n", tCrea);
    printf("  a column placed again             %9.3f ms\n", tRecoloca);
    printf("  dialog opened                     %9.1f ms  (aim 2000 ms; %d spans fail)\n", tAbre, fallan);
    printf("  next column (schedule kept)       %9.1f ms  (%d spans fail)\n", tSiguiente, fallanSig);
    printf("  every column's flag read          %9.1f ms  (%d columns comply)\n", tTodos, cumplen);
    printf("  one column's spans all checked    %9.1f ms\n", tColumna);
    printf("  reinforcement table, one thread   %9.1f ms\n", tListas[0]);
    printf("  reinforcement table listed        %9.1f ms  over %u threads (aim %s)\n", tLista, dimenpil_num_hilos(),
           grande ? "20000 ms" : "2000 ms");
    return 0;
}
