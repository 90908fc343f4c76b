// The beam review on a building-scale floor (banco_obra_vigas.h: 400
// columns on a 6 m grid, 2,000 beams), its alignments built from scratch:
//   - the next-beam step of the errors walk over 1,000 error records
//     (aim under 1 ms a step);
//   - the beam edge runs of the floor (aim under 20 ms);
//   - the highlight toggle of the longest alignment (a line of the grid, 19
//     beams) on a headless screen (aim under 2 ms for 50 beams);
//   - renumbering every alignment one by one, and joining 200 pairs made by
//     dividing 200 alignments at an inner support (aim under 200 ms each),
//     the label table following without copies.
// Fails (exit 1) when a step does not do its work.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "aliviga.h"
#include "avi.h"
#include "avibord.h"
#include "avimod.h"
#include "banco_obra_vigas.h"
#include "banco_tinta.h"
#include "desrot.h"
#include "eav.h"
#include "feav.h"
#include "velknomb.h"
#include "velkspy.h"
#include "oeav.h"
#include "plat_ventana.h"
#include "dibujo.h"
#include "bucledlg.h"
#include "prueba_pantalla_planta.h"
#include "escalas.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

using namespace banco_obra_vigas;

void imprime(const char *que, double t, double meta)
{
    printf("  %-44s %9.3f ms  (aim under %g ms)\n", que, t, meta);
}

// 1,000 error records on every other beam, each beam marked in error.
void errores(planta_uni_t *pl)
{
    array_t *a = arr_CrearPunteros();
    int pos = 0;
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL && arr_GetNumElementos(a) < 1000;
         n = l_siguiente(n, pl_vigas(pl))) {
        pos++;
        viga_t *vi = (viga_t *)l_dato(n);
        if (pos % 2 != 0 || !vi_es_armable(vi)) continue;
        errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        e->viga = (uint16_t)pos;
        e->codigo = 3;
        e->valor = 2000;
        arr_AnyadirPuntero(a, e);
        vi_asigna_estado(VERROR, vi);
    }
    eav_asigna_errores(a, pl);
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
    reloj::time_point t0 = reloj::now();
    avi_rehacer_alineaciones(pl, 0);
    reloj::time_point t1 = reloj::now();
    const uint32_t nAli = arr_GetNumElementos(pl_alivigas(pl));
    printf("floor of %d beams in %u alignments (built in %.1f ms)\n", l_longitud(pl_vigas(pl)), nAli, ms(t0, t1));
    if (nAli == 0) return 1;

    // the walk: one step after another over the whole floor
    errores(pl);
    {
        nodo_lista_t *n = l_primero(pl_vigas(pl));
        int num = 1, pasos = 0;
        tiempos_t t;
        for (int k = 0; k < 200; k++) {
            t0 = reloj::now();
            viga_t *vi = oeav_siguiente_viga_con_errores(1, &n, pl_vigas(pl), &num, FALSO, pl);
            t.t.push_back(ms(t0, reloj::now()));
            if (vi == NULL) break;
            pasos++;
        }
        if (pasos < 200) fallos++;
        imprime("next beam with errors (median of 200)", t.mediana(), 1);
    }

    // the edge runs
    {
        tiempos_t t;
        size_t puntos = 0;
        for (int k = 0; k < 5; k++) {
            t0 = reloj::now();
            lista_t *b = avi_bordes_vigas(pl);
            t.t.push_back(ms(t0, reloj::now()));
            puntos = (size_t)l_longitud(b);
            l_liberar(b);
        }
        if (puntos == 0 || puntos % 4 != 0) fallos++;
        printf("  %zu edge runs\n", puntos / 4);
        imprime("edge runs of the floor (median of 5)", t.mediana(), 20);
    }

    // the highlight of the longest alignment
    {
        aliviga_t *al = mas_larga(pl);
        tiempos_t t;
        const long antes = banco_tinta();
        for (int k = 0; k < 20; k++) {
            t0 = reloj::now();
            avi_dibuja(al, pl);
            t.t.push_back(ms(t0, reloj::now()));
            if (k == 0 && banco_tinta() == antes) fallos++;   // nothing drawn
        }
        if (banco_tinta() != antes) fallos++;   // an even number of toggles leaves the screen
        printf("  longest alignment: %u beams\n", arr_GetNumElementos(alvi_vigas(al)));
        imprime("highlight toggle (median of 20)", t.mediana(), 2);
    }

    // renumbering: the last one becomes 1, and so on
    {
        desrot_asigna_num_tramos(&vdefObra, pl_nGrupo_planta(pl), (uint16_t)(nAli - 1), 1);
        std::vector<aliviga_t *> orden;
        for (uint32_t i = nAli; i > 0; i--) orden.push_back((aliviga_t *)arr_GetPuntero(pl_alivigas(pl), i - 1));
        vdefNAli = 1;
        t0 = reloj::now();
        for (aliviga_t *al : orden) {
            *avi_ref_seleccion() = NULL;
            if (!avi_asigna_numero(al, pl)) fallos++;
        }
        t1 = reloj::now();
        *avi_ref_seleccion() = NULL;
        if (arr_GetPuntero(pl_alivigas(pl), 0) != orden[0] ||
            desrot_de_grupo(&vdefObra, pl_nGrupo_planta(pl))->portico[0].numTramos != 1)
            fallos++;
        imprime("renumbering every alignment", ms(t0, t1), 200);
    }

    // 200 alignments divided at an inner support, then joined again
    {
        struct par_t {
            aliviga_t *a, *b;
        };
        std::vector<par_t> pares;
        array_t *a = pl_alivigas(pl);
        for (uint32_t i = 0; i < arr_GetNumElementos(a) && pares.size() < 200; i++) {
            aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
            if (arr_GetNumElementos(alvi_vigas(al)) < 2) continue;
            viga_t *vi = alvi_viga(1, al, pl);   // its first inner support, either end
            for (punto_t *p : {vi_punto_extremo(vi), vi_punto_origen(vi)}) {
                aliviga_t *nueva = avi_dividir(p, vi, pl);
                if (nueva == NULL) continue;
                const uint16_t g = pl_nGrupo_planta(pl);   // the new frame's label entry, last
                desrot_inserta_portico(&vdefObra, g,
                                       (uint16_t)std::min<uint32_t>(arr_GetNumElementos(a), desrot_num_porticos(&vdefObra, g)), 1);
                arr_AnyadirPuntero(a, nueva);
                pares.push_back({al, nueva});
                break;
            }
        }
        if (pares.size() < 200) fallos++;
        const uint32_t antes = arr_GetNumElementos(a);
        t0 = reloj::now();
        for (auto it = pares.rbegin(); it != pares.rend(); ++it) {
            const int pos = avi_numero_alineacion(it->b, pl);
            if (avi_unir(it->a, it->b, pl) != 1) {
                fallos++;
                continue;
            }
            desrot_borra_portico(&vdefObra, pl_nGrupo_planta(pl), (uint16_t)(pos - 1));
            arr_BorrarPuntero(a, (uint32_t)(pos - 1));
        }
        t1 = reloj::now();
        printf("  %zu pairs\n", pares.size());
        if (arr_GetNumElementos(a) != antes - pares.size()) fallos++;
        imprime("joining 200 pairs", ms(t0, t1), 200);
    }

    avi_reinicia();
    oeav_reinicia();
    pantalla_planta_cierra(&pantalla);
    cierra();
    return fallos == 0 ? 0 : 1;
}
