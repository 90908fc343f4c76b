// Panel editing on a large floor: 3,600 one-way panels of 6 x 6 m on a
// 60 x 60 grid, joists every 0.20 m (about 100,000 joists).  Times the copy
// of one panel's data to 1,000 panels, their joists laid again (aim: under
// 1 s), with the highlight of the panels equal to the source before it, and
// the grouping of the moment zones of every one-way panel (aim: under
// 0.3 s); then the grouping of single panels of growing width, to show it
// grows linearly in the joists.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "banco_panyos.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "defectos.h"
#include "momento.h"
#include "mpa.h"
#include "mvt.h"
#include "pafich.h"
#include "panyo.h"
#include "planta.h"
#include "pvt.h"
#include "velkstr.h"
#include "vigueta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }


// Moments along the joists in runs of 4 to 9 equal values with small steps
// between them, as a calculation leaves them.
long pon_momentos(panyo_t *pa, unsigned *semilla)
{
    long n = 0;
    int16_t valor = 100;
    int resto = 0;
    lista_t *l = pa_viguetas(pa);
    for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l), n++) {
        if (resto-- <= 0) {
            *semilla = *semilla * 1103515245u + 12345u;
            resto = 4 + (int)((*semilla >> 16) % 6);
            valor = (int16_t)(50 + (*semilla >> 8) % 400);
        }
        vt_asigna_momento((int16_t)(valor + (n % 3)), (vigueta_t *)l_dato(m));
    }
    return n;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    def_inicializa();

    const int LADO = 60;
    const double PASO = 6.0;
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<panyo_t *> panyos;
    for (int j = 0; j < LADO; j++)
        for (int i = 0; i < LADO; i++) panyos.push_back(banco_panyo_unidir(pl, i * PASO, j * PASO, PASO, PASO, 0.20, CIERTO));
    long viguetas = 0;
    for (panyo_t *pa : panyos) {
        pvt_obten_viguetas(pa, pl);
        viguetas += l_longitud(pa_viguetas(pa));
    }

    // The source: another spacing and direction, copied to every other
    // panel of the first 2,000.
    panyo_t *origen = panyos[0];
    pa_borra_viguetas(origen);
    origen->entre = 25;
    origen->angulo = M_PI / 2;
    pvt_obten_viguetas(origen, pl);
    auto a = reloj::now();
    mpa_resalta_iguales(origen, pl_panyos(pl), CIERTO, pl);
    int copiados = 0;
    for (size_t k = 2; copiados < 1000; k += 2, copiados++) mpa_copia_datos(panyos[k], origen, FALSO, pl);
    mpa_resalta_iguales(NULL, NULL, FALSO, pl);
    const double tCopia = ms(a, reloj::now());
    const bool copiaBien = panyos[2]->entre == 25 && l_longitud(pa_viguetas(panyos[2])) > 0 &&
                           mpa_panyos_iguales(panyos[2], origen);

    unsigned semilla = 7;
    viguetas = 0;
    for (panyo_t *pa : panyos) viguetas += pon_momentos(pa, &semilla);
    a = reloj::now();
    long zonas = 0;
    for (panyo_t *pa : panyos) {
        mvt_agrupa_panyo(pa, pl);
        zonas += pa_num_momentos(pa);
    }
    const double tAgrupa = ms(a, reloj::now());

    printf("floor: %d one-way panels, %ld joists\n", (int)panyos.size(), viguetas);
    printf("  copy to %d panels with joists   %8.2f ms  (aim 1000 ms)%s\n", copiados, tCopia,
           copiaBien ? "" : "  NOT COPIED");
    printf("  moment zones of every panel       %8.2f ms  (aim 300 ms), %ld zones\n", tAgrupa, zonas);

    // Growth: one panel n joists wide; time per joist.
    printf("  one panel of n joists:           n      ms     us/joist\n");
    for (int n : {1000, 4000, 16000, 64000}) {
        planta_uni_t *p1 = pl_crea(NULL, NULL, NULL, "UNO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
        panyo_t *pa = banco_panyo_unidir(p1, 0, 0, n * 0.20 - 0.1, 6.0, 0.20, CIERTO);
        pa->angulo = M_PI / 2;
        pvt_obten_viguetas(pa, p1);
        const long m = pon_momentos(pa, &semilla);
        auto b = reloj::now();
        mvt_agrupa_panyo(pa, p1);
        const double t = ms(b, reloj::now());
        printf("                                 %6ld %8.2f %8.3f\n", m, t, 1000.0 * t / (m > 0 ? m : 1));
        pl_borra(p1);
    }
    pl_borra(pl);
    return copiaBien && zonas > 0 ? 0 : 1;
}
