// The whole floor drawn in plan on a headless 1280 x 1024 screen: the floor
// of the drawing benchmarks (banco_planta_planos.h: 500 columns, 1,867
// beams, 1,368 panels with their outlines, 1,318 one-way with 20 joists each
// and 50 hollow-core with their pieces laid, at full size), then the same
// at half and a quarter of the size.  Times the
// drawing of the whole floor in view, the map, and a zoomed view of a
// hundredth of the floor (culled by the visible window), five runs each,
// the best printed beside the mean with the aims of an optimised build
// (whole floor under 50 ms, the zoomed view under a tenth of it), the
// growth exponent between sizes (1 is linear) and the pixels the whole
// floor inks (none would mean nothing was drawn).
#include <cmath>
#include <cstdio>

#include "alvplapa.h"
#include "banco_planta.h"
#include "banco_planta_planos.h"
#include "banco_tinta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "bucledlg.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "escalas.h"
#include "mmzoom.h"
#include "opgendib.h"
#include "planta.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_pantalla_planta.h"

namespace {

const int VECES = 5;

void ventana(double x0, double y0, double x1, double y1)
{
    punto_t o = {x0, y0}, e = {x1, y1};
    esc_CambiaVentanaPantalla(&o, &e);
}

banco_tiempos_t dibuja(planta_uni_t *pl, int16_t modo)
{
    return banco_mide(VECES, [pl, modo] { dp_dibuja_planta(NULL, pl, modo); });
}

double exponente(double t, double t0, double n, double n0) { return std::log(t / t0) / std::log(n / n0); }

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla, 1280, 1024);
    dp_reinicia();
    opgen_reinicia();
    int fallos = 0;
    double n0 = 0, todo0 = 0, mapa0 = 0, parte0 = 0;
    for (double f : {0.25, 0.5, 1.0}) {
        planta_uni_t *pl = banco_planta_planos(&vdefObra, f, 20, CIERTO);
        long viguetas = 0, alveoplacas = 0, piezas = 0;
        for (nodo_lista_t *k = l_primero(pl->panyos); k != NULL; k = l_siguiente(k, pl->panyos)) {
            panyo_t *pa = static_cast<panyo_t *>(l_dato(k));
            if (pa_es_alveoplaca(pa)) {
                alveoplacas++;
                piezas += (long)alvplapa_num_elementos(pa_datos_alveoplaca(pa));
            } else {
                viguetas += l_longitud(pa->viguetas);
            }
        }
        if (alveoplacas > 0 && piezas == 0) fallos++;
        const double n = l_longitud(pl->pilares) + l_longitud(pl->vigas) + l_longitud(pl->panyos) + viguetas + piezas;
        punto_t *mn = NULL, *mx = NULL;
        if (!dv_limites_pilares(pl->pilares, &mn, &mx)) {   // a floor without columns: no view to take
            fallos++;
            mn = p_crea(0.0, 0.0), mx = p_crea(0.0, 0.0);
        }
        punto_t o = {mn->x - 1.0, mn->y - 1.0}, e = {mx->x + 1.0, mx->y + 1.0};
        p_libera(mn);
        p_libera(mx);
        // the whole floor in view; an odd number of drawings leaves it on the screen
        mm_pon_vista_ampliada(0);
        ventana(o.x, o.y, e.x, e.y);
        const banco_tiempos_t todo = dibuja(pl, PANTALLA);
        const long pixeles = banco_tinta();
        if (pixeles == 0) fallos++;
        esc_VentanaMapa(&o, &e);
        const banco_tiempos_t mapa = dibuja(pl, MAPA);
        // a hundredth of the floor: a tenth of each side, in the middle, zoomed
        const double cx = (o.x + e.x) / 2, cy = (o.y + e.y) / 2, dx = (e.x - o.x) / 20, dy = (e.y - o.y) / 20;
        ventana(cx - dx, cy - dy, cx + dx, cy + dy);
        mm_pon_vista_ampliada(1);
        const banco_tiempos_t parte = dibuja(pl, PANTALLA);
        mm_pon_vista_ampliada(0);

        printf("floor x%.2f: %d columns, %d beams, %d panels, %ld joists, %ld hollow-core panels of %ld pieces;"
               " %ld pixels inked\n",
               f, l_longitud(pl->pilares), l_longitud(pl->vigas), l_longitud(pl->panyos) - (int)alveoplacas, viguetas,
               alveoplacas, piezas, pixeles);
        printf("  whole floor in view   best %8.2f ms  mean %8.2f ms%s\n", todo.mejor, todo.suma / VECES,
               f == 1.0 ? "   (aim < 50 ms)" : "");
        printf("  map                   best %8.2f ms  mean %8.2f ms\n", mapa.mejor, mapa.suma / VECES);
        printf("  a hundredth, zoomed   best %8.2f ms  mean %8.2f ms  (%.3f of the whole; aim < 0.1)\n", parte.mejor,
               parte.suma / VECES, parte.mejor / todo.mejor);
        if (n0 > 0)
            printf("  growth exponent from the smaller floor: whole %.2f, map %.2f, zoomed %.2f\n",
                   exponente(todo.mejor, todo0, n, n0), exponente(mapa.mejor, mapa0, n, n0),
                   exponente(parte.mejor, parte0, n, n0));
        n0 = n, todo0 = todo.mejor, mapa0 = mapa.mejor, parte0 = parte.mejor;
        dv_libera_limites();
        pl_borra(pl);
    }
    dp_reinicia();
    pantalla_planta_cierra(&pantalla);
    return fallos == 0 ? 0 : 1;
}
