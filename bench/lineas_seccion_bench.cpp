// The section lines of a large floor redrawn on a headless screen: 500
// columns, 1,867 beams and 1,368 one-way panels with their joists (the shared
// floor of banco_planta_planos.h at f = 1; the argument n is f = n / 2000), 50
// sections showing their joists and 50 dimension lines, all shown at once
// as the sections command shows them.  Through the box index of the cut and
// by the walk of every element for every line (the reference), which must
// draw the same pixels.  Aims: under 30 ms with the index, at least 10 times
// faster than the reference, growth no worse than n log n from f = 0.5 to
// f = 4.  Each size's floor is built once for all its runs and freed, with
// the job's column lines it added, before the next size is built: only the
// shows are timed, and every size starts from the same job.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "banco_planta.h"
#include "banco_planta_planos.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "bucledlg.h"
#include "crecimiento.h"
#include "dibsec.h"
#include "escalas.h"
#include "listas.h"
#include "planta.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_pantalla_planta.h"

namespace {

// Extents of the floor's columns.
void extension(planta_uni_t *pl, punto_t *mn, punto_t *mx)
{
    *mn = {1e300, 1e300}, *mx = {-1e300, -1e300};
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares)) {
        const bigpilar_t *bp = static_cast<const bigpilar_t *>(l_dato(n));
        mn->x = std::min(mn->x, bp->centro.x), mn->y = std::min(mn->y, bp->centro.y);
        mx->x = std::max(mx->x, bp->centro.x), mx->y = std::max(mx->y, bp->centro.y);
    }
}

// The floor at f times the full counts, its 100 lines, in view.
planta_uni_t *planta_con_lineas(double f)
{
    planta_uni_t *pl = banco_planta_planos(&vdefObra, f, 10);
    punto_t mn, mx;
    extension(pl, &mn, &mx);
    const double w = mx.x - mn.x, h = mx.y - mn.y;
    uint32_t s = 20261230u;
    auto azar = [&s] {
        s = s * 1664525u + 1013904223u;
        return (double)(s >> 8) / (double)(1u << 24);
    };
    pl->lineasSec = arr_CrearPunteros();
    for (int i = 0; i < 100; i++) {
        linsec_t *ls = static_cast<linsec_t *>(mem_calloc(1, sizeof(linsec_t)));
        const double ang = azar() * 3.14159265, L = 0.3 * std::max(w, h);
        ls->org = {mn.x + azar() * w, mn.y + azar() * h};
        ls->ext = {ls->org.x + L * std::cos(ang), ls->org.y + L * std::sin(ang)};
        ls->iniCorte = ls->org, ls->finCorte = ls->ext;
        ls->tipo = i % 2 == 0 ? LS_SECCION_ABATIDA : LS_COTA;
        ls->estilo = 1, ls->orientacion = 2, ls->conViguetas = 1;
        arr_AnyadirPuntero(pl->lineasSec, ls);
    }
    punto_t o = {mn.x - 2, mn.y - 2}, e = {mx.x + 2, mx.y + 2};
    esc_CambiaVentanaPantalla(&o, &e);
    return pl;
}

// A checksum of the main window's pixels.
uint64_t pixeles(void)
{
    uint64_t h = 1469598103934665603ull;
    if (plat_imagen_t *img = plat_ventana_imagen(bucle_GetVentanaPrincipal())) {
        for (int k = 0; k < img->ancho * img->alto; k++) h = (h ^ (uint64_t)img->pixeles[k]) * 1099511628211ull;
        plat_imagen_libera(img);
    }
    return h;
}

// Shown twice: the screen is as it was, so each run starts from the same.
void redibuja(planta_uni_t *pl)
{
    ds_muestra_lineas(NULL, pl);
    ds_muestra_lineas(NULL, pl);
}

// The floor of the size being measured: the benchmark calls a size's
// function more than once (to find how many runs fill its time), and the
// floor is the same every time.
struct planta_medida_t {
    int n = -1;
    planta_uni_t *pl = NULL;
    int primera = 0;   // the job's first column line of the floor
};
planta_medida_t s_medida;

// The floor and the job's column lines it added freed: the job as before it.
void suelta_planta(planta_uni_t *pl, int primera)
{
    pl_borra(pl);
    banco_quita_pilares(&vdefObra, primera);
}

planta_uni_t *planta_de_tamanyo(int n)
{
    if (s_medida.n == n) return s_medida.pl;
    if (s_medida.pl != NULL) suelta_planta(s_medida.pl, s_medida.primera);
    s_medida.primera = vdefObra.numPilares;
    s_medida.pl = planta_con_lineas((double)n / 2000.0);
    s_medida.n = n;
    return s_medida.pl;
}

void BM_lineas_con_indice(benchmark::State &st)
{
    planta_uni_t *pl = planta_de_tamanyo((int)st.range(0));
    ds_corte_de_referencia(FALSO);
    for (auto _ : st) redibuja(pl);
    st.SetComplexityN((int64_t)l_longitud(pl->vigas));
}
BENCHMARK(BM_lineas_con_indice)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    // the plot fonts the dimension values are written with
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla, 1280, 1024);
    ds_reinicia();
    const int primera = vdefObra.numPilares;
    planta_uni_t *pl = planta_con_lineas(1.0);
    int fallos = 0;
    const uint64_t antes = pixeles();
    ds_muestra_lineas(NULL, pl);
    const uint64_t conIndice = pixeles();
    ds_muestra_lineas(NULL, pl);
    ds_corte_de_referencia(CIERTO);
    ds_muestra_lineas(NULL, pl);
    const uint64_t referencia = pixeles();
    ds_muestra_lineas(NULL, pl);
    const uint64_t despues = pixeles();
    if (conIndice != referencia || despues != antes || conIndice == antes) fallos++;
    const banco_tiempos_t r = banco_mide(3, [pl] { redibuja(pl); });
    ds_corte_de_referencia(FALSO);
    const banco_tiempos_t x = banco_mide(5, [pl] { redibuja(pl); });
    std::printf("Section lines of a floor of %d columns, %d beams, %d panels: 50 sections with joists and 50"
                " dimension lines shown (best of a show, ms)\n",
                l_longitud(pl->pilares), l_longitud(pl->vigas), l_longitud(pl->panyos));
    std::printf("  with the box index   %8.2f ms  (aim < 30)\n", x.mejor / 2);
    std::printf("  walking every element %8.2f ms  ratio %.1f (aim >= 10)\n", r.mejor / 2, r.mejor / x.mejor);
    std::printf("  same pixels both ways: %s; shown twice restores the screen: %s\n",
                conIndice == referencia ? "yes" : "NO", despues == antes ? "yes" : "NO");
    suelta_planta(pl, primera);
    const int rc = crec_main(argc, argv, "time per show of the 100 lines against the floor's beams (two shows a run)");
    if (s_medida.pl != NULL) suelta_planta(s_medida.pl, s_medida.primera);
    if (vdefObra.numPilares != primera) fallos++;   // each floor's column lines taken out with it
    ds_reinicia();
    pantalla_planta_cierra(&pantalla);
    return fallos == 0 ? rc : 1;
}
