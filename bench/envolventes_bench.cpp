// The force envelopes of beams on a building-scale floor (banco_obra_vigas.h:
// 400 columns on a 6 m grid, 2,000 beams), its alignments built and every
// beam given a bar record in the job's force files (one bar a beam, as the
// calculation leaves them, prueba_fuerzas_vigas.h):
//   - the stations and sign zones of every beam alignment of the floor
//     (aim under 100 ms, each bar record read once);
//   - one redraw of the envelope view of the longest alignment (a line of
//     the grid) on a headless screen (aim under 10 ms for 50 beams);
//   - the nearest station under the pointer, at points along that
//     alignment (aim under 0.1 ms);
//   - the envelope sheet of an alignment of 10 spans to a plot file (aim
//     under 20 ms); the floor's lines have 19, the shortest of 10 or more
//     is drawn.
// Fails (exit 1) when a step does not do its work.
// Measured here (optimised, shared machine): 5.8 ms for the 30,000 stations
// of the 596 alignments; 0.19 ms for the redraw of the longest alignment
// (19 beams, 285 stations); 0.3 us for the nearest station; 0.15 ms for
// the sheet of a 19-span alignment (1,170 mm wide, 19 supports named).
#include <cstdio>
#include <vector>

#include "aliviga.h"
#include "avi.h"
#include "banco_obra_vigas.h"
#include "banco_tinta.h"
#include "denv.h"
#include "denvest.h"
#include "dibelpla.h"
#include "dienv.h"
#include "progvar.h"
#include "selport.h"
#include "textuni.h"
#include "velkdir.h"
#include "escalas.h"
#include "fpe.h"
#include "prueba_fuerzas_vigas.h"
#include "prueba_pantalla_planta.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

using namespace banco_obra_vigas;

void imprime(const char *que, double t, double meta)
{
    printf("  %-52s %9.4f ms  (aim under %g ms)\n", que, t, meta);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    pantalla_planta_t pantalla;
    if (!abre_con_pantalla(unidad, &pantalla)) return 1;
    int fallos = 0;
    planta_uni_t *pl = ope_GrupoActual;
    avi_reinicia();
    fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    int barras = 1;
    prueba_fuerzas_alineaciones(pl, &barras, 40.0, 25.0);
    fpe_cierra(FALSO);
    fpe_abre(&vdefObra, "r+b", FALSO, FALSO);
    array_t *als = pl_alivigas(pl);
    const uint32_t nAli = arr_GetNumElementos(als);
    printf("floor of %d beams in %u alignments, %d bar records\n", l_longitud(pl_vigas(pl)), nAli, barras - 1);
    if (nAli == 0) return 1;

    // the stations of every alignment
    {
        tiempos_t t;
        long estaciones = 0;
        for (int k = 0; k < 5; k++) {
            estaciones = 0;
            reloj::time_point t0 = reloj::now();
            for (uint32_t i = 0; i < nAli; i++) {
                aliviga_t *al = (aliviga_t *)arr_GetPuntero(als, i);
                if (!denv_calcula_estaciones(al, NULL)) {
                    fallos++;
                    continue;
                }
                estaciones += denv_estaciones()->num_estaciones;
            }
            t.t.push_back(ms(t0, reloj::now()));
        }
        denv_libera_estaciones();
        if (estaciones == 0) fallos++;
        printf("  %ld stations\n", estaciones);
        imprime("stations and zones of every alignment (median of 5)", t.mediana(), 100);
    }

    // the envelope view of the longest alignment
    aliviga_t *al = mas_larga(pl);
    printf("  longest alignment: %u beams\n", (unsigned)alvi_num_vigas(al));
    {
        const long antes = banco_tinta();
        denv_selecciona_aliviga(vplan_salida_actual(), al, pl);
        if (banco_tinta() == antes || denv_aliviga_mostrada() != al) {   // nothing drawn
            printf("  the view drew nothing\n");
            fallos++;
        }
        tiempos_t t;
        for (int k = 0; k < 20; k++) {
            reloj::time_point t0 = reloj::now();
            denv_redibuja();
            t.t.push_back(ms(t0, reloj::now()));
        }
        imprime("envelope view redraw (median of 20)", t.mediana(), 10);
    }

    // the nearest station at points along the alignment
    {
        // from the first station's point to the last one's
        const punto_t *a = &denv_estaciones()->ejes.front(), *b = &denv_estaciones()->ejes.back();
        const int N = 10000;
        int distintas = 0, anterior = -1;
        reloj::time_point t0 = reloj::now();
        for (int k = 0; k < N; k++) {
            const double f = (double)k / (N - 1);
            punto_t p{a->x + f * (b->x - a->x) + 0.1, a->y + f * (b->y - a->y) + 0.3};
            const int32_t s = denv_estacion_mas_cercana(&p);
            if (s != anterior) distintas++;
            anterior = s;
        }
        const double media = ms(t0, reloj::now()) / N;
        printf("  %d stations met along the alignment\n", distintas);
        if (distintas < 10) {
            printf("  the pointer met %d stations only\n", distintas);
            fallos++;
        }
        imprime("nearest station under the pointer (mean of 10,000)", media, 0.1);
    }
    denv_termina(vplan_salida_actual(), pl);
    denv_reinicia();

    // the envelope sheet of a 10-span alignment, to a plot file
    {
        // 10 spans, or the shortest of more
        aliviga_t *diez = NULL;
        for (uint32_t i = 0; i < nAli; i++) {
            aliviga_t *a = (aliviga_t *)arr_GetPuntero(als, i);
            if (alvi_num_vigas(a) >= 10 && (diez == NULL || alvi_num_vigas(a) < alvi_num_vigas(diez))) diez = a;
        }
        if (diez == NULL) {
            printf("  no alignment of 10 spans\n");
            fallos++;
        } else {
            const int16_t programa = progEje;
            const BOOL con_textos = tu_num_textos() > 0;
            if (!con_textos) {
                progEje = PUNIDIR;
                tu_carga(TU_NOMBRE_UNI, 0);   // the diagrams' titles
            }
            vdir_crea_directorios_de_fichero("/PLANOS/ENVOL.FPL");
            vplan_salida_t *plot = vplan_crea_salida_fpl("/PLANOS/ENVOL.FPL");   // the current channel now
            pl_envol_vigas_t plano{};
            plano.divEscala = SELPORT_ESCALA_ENVOLVENTES;
            plano.tamanyoVertical = SELPORT_ALTO_ENVOLVENTES;
            plano.dibujarMomentos = plano.dibujarCortantes = plano.dibujarTorsores = CIERTO;
            plano.porcentajeMomentos = SELPORT_PCT_MOMENTOS, plano.porcentajeCortantes = SELPORT_PCT_CORTANTES;
            array_t *elementos = dibelpla_crea_elementos(plot, PLANO_ENVOL_VIGAS, NULL, plano.divEscala);
            printf("  sheet of an alignment of %u spans\n", (unsigned)alvi_num_vigas(diez));
            tiempos_t t;
            int ancho = 0;
            for (int k = 0; k < 20; k++) {
                reloj::time_point t0 = reloj::now();
                ancho = dienv_dibuja_aliviga(diez, 1, elementos, &plano, pl);
                t.t.push_back(ms(t0, reloj::now()));
            }
            if (ancho <= 0 || dienv_num_rotulos() == 0) {
                printf("  the sheet drew nothing (width %d, %d supports named)\n", ancho, dienv_num_rotulos());
                fallos++;
            }
            printf("  %d mm wide, %d supports named\n", ancho, dienv_num_rotulos());
            imprime("envelope sheet, 10 spans or more (median of 20)", t.mediana(), 20);
            arr_DestruirPunteros(elementos, mem_free);
            vplan_cierra_salida(plot);
            if (!con_textos) {
                tu_cierra();
                progEje = programa;
            }
        }
    }
    fpe_cierra(FALSO);
    pantalla_planta_cierra(&pantalla);
    cierra();
    return fallos == 0 ? 0 : 1;
}
