// The references and labels of the screen benchmarks' floor: every column
// reference placed clear of beams, neighbours and panels, every trimmer
// reference, every beam label handed to a drawing's text list, and 1,000
// solid slabs numbered in geometric order; at a quarter, half and the full
// floor, the growth exponent between sizes printed beside each time, and a
// single label's placement timed at both ends to show its cost does not
// grow with the floor.
#include <cmath>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_rejilla_pantalla.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "fila.h"
#include "optramad.h"
#include "panyo.h"
#include "planta.h"
#include "planunip.h"
#include "micono.h"
#include "refpilbr.h"
#include "rotplano.h"

namespace {

// The texts a drawing pass collected, freed.
void vacia_textos()
{
    while (puTextos != NULL && !l_vacia(puTextos)) ptx_libera((ptx_t *)l_extraer_cabeza(puTextos));
}

struct medidas_t {
    int pilares = 0, apoyos = 0, vigas = 0, textos = 0;
    banco_tiempos_t referencias, brochales, rotulos, uno;
};

medidas_t mide(int lado, int veces)
{
    medidas_t m;
    planta_uni_t *pl = banco_planta_rejilla(&vdefObra, lado);
    array_t *apoyos = rpb_apoyos_brochales(pl);
    const int n = fil_componentes(apoyos);
    for (int i = 1; i <= n; i++) {
        char t[4];
        snprintf(t, sizeof t, "%c%d", 'A' + (i / 10) % 26, i % 10);
        ap_asigna_referencia(t, (apoyo_t *)fil_componente(apoyos, i));
    }
    m.pilares = l_longitud(pl->pilares);
    m.apoyos = n;
    m.vigas = l_longitud(pl->vigas);
    m.referencias = banco_mide(veces, [pl] { rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO); });
    m.brochales = banco_mide(veces, [apoyos] { rpb_coloca_referencias_brochales(NULL, apoyos, CIERTO); });
    m.rotulos = banco_mide(veces, [pl] {
        rpb_dibuja_rotulos_vigas(NULL, pl, CIERTO, FALSO);
        vacia_textos();
    });
    rpb_dibuja_rotulos_vigas(NULL, pl, CIERTO, FALSO);
    m.textos = puTextos != NULL ? l_longitud(puTextos) : 0;
    vacia_textos();
    // one beam's label placed again, as a move during the operation does
    viga_t *vi = (viga_t *)l_dato(l_primero(pl->vigas));
    m.uno = banco_mide(veces * 20, [vi, pl] {
        char texto[RPB_TAM_ROTULO];
        punto_t c;
        rpb_posicion_rotulo_viga(vi, rpb_altura_vigas(), &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL, CIERTO, pl);
    });
    arr_DestruirSiExiste(apoyos);
    pl_borra(pl);
    return m;
}

// n solid slabs of 1 x 1 m in rows of 40, listed in reverse, numbered.
banco_tiempos_t numera(int n, int veces)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "LOSAS", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    lista_t *vacia = l_crear();
    for (int k = n - 1; k >= 0; k--) {
        const double x = (k % 40) * 1.2, y = (k / 40) * 1.2;
        panyo_t *pa = pa_crea(PANYO_LOSA, 0., 0., 0.25, p_crea(x + 0.5, y + 0.5), 0.0, vacia, NULL, 0, 0, pl);
        lista_t *c = l_crear();
        for (auto [dx, dy] : {std::pair<double, double>{0, 0}, {1, 0}, {1, 1}, {0, 1}}) l_insertar_cola(p_crea(x + dx, y + dy), c);
        pa->rec_panyo = (lista_t **)mem_malloc(sizeof(lista_t *));
        pa->rec_panyo[0] = c;
        pa->num_recs = 1;
        l_insertar_cola(pa, pl->panyos);
    }
    l_destruir(vacia);
    const banco_tiempos_t t = banco_mide(veces, [pl] { optrm_numera_losas(pl->panyos, pl); });
    pl_borra(pl);
    return t;
}

double exponente(double t0, double t1, double n0, double n1)
{
    return t0 > 0. && t1 > 0. ? std::log(t1 / t0) / std::log(n1 / n0) : 0.;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    bp_asigna_altura_rotulo(0.2f);
    const int VECES = 3;
    const int lados[3] = {11, 16, 22};   // a quarter, half and the full floor of about 500 columns
    medidas_t m[3];
    for (int i = 0; i < 3; i++) m[i] = mide(lados[i], VECES);
    printf("references and labels (best of %d runs; exponent against the previous size)\n", VECES);
    for (int i = 0; i < 3; i++) {
        const double n = m[i].pilares;
        auto e = [&](double a, double b) { return i > 0 ? exponente(a, b, m[i - 1].pilares, n) : 0.; };
        printf("  %4d columns, %5d trimmer supports, %5d beams\n", m[i].pilares, m[i].apoyos, m[i].vigas);
        printf("    column references  %8.2f ms  n^%.2f\n", m[i].referencias.mejor,
               e(i > 0 ? m[i - 1].referencias.mejor : 0., m[i].referencias.mejor));
        printf("    trimmer references %8.2f ms  n^%.2f\n", m[i].brochales.mejor,
               e(i > 0 ? m[i - 1].brochales.mejor : 0., m[i].brochales.mejor));
        printf("    beam labels (%5d) %8.2f ms  n^%.2f\n", m[i].textos, m[i].rotulos.mejor,
               e(i > 0 ? m[i - 1].rotulos.mejor : 0., m[i].rotulos.mejor));
        printf("    one beam label     %8.4f ms\n", m[i].uno.mejor);
    }
    const double todo = m[2].referencias.mejor + m[2].brochales.mejor + m[2].rotulos.mejor;
    const banco_tiempos_t losas = numera(1000, VECES);
    printf("  placing all on the full floor %8.2f ms (aim 300)\n", todo);
    printf("  numbering 1,000 slabs         %8.2f ms (aim 20)\n", losas.mejor);
    printf("  one label, full floor against a quarter: %.2f (aim: about 1)\n", m[2].uno.mejor / m[0].uno.mejor);
    bp_asigna_altura_rotulo(-1.f);
    return 0;
}
