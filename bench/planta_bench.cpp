// The floor group record at size: 2,000 columns on a 5 m grid, 5,000 beams
// of 12,000 pieces (3,000 beams of two pieces, 2,000 of three) between
// columns and shared beam supports, 3,000 slab panels (the stand-ins of the
// tests) beside every piece and 10,000 point loads.  Times building and
// freeing the floor (under 100 ms is the aim) and the support walks:
// pl_apoyos, pl_apoyos_con_referencia and pl_trozos_en_pilar for every
// column (each call under 10 ms is the aim), and checks their counts.
#include <chrono>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "obra.h"
#include "obragrup.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "velkconf.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int NUM_PILARES = 2000, NUM_VIGAS = 5000, NUM_VIGAS_DE_3 = 2000, NUM_PANYOS = 3000, NUM_CARGAS = 10000;

planta_uni_t *construye(obra_t *obra, std::vector<bigpilar_t *> &pilares)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    for (int i = 0; i < NUM_PILARES; i++) {
        bigpilar_t *bp = bp_crea(NULL, (uint16_t)(i + 1), 0);
        bp->centro = punto_t{(i % 50) * 5.0, (i / 50) * 5.0};
        l_insertar_cola(bp, pl->pilares);
        pilares.push_back(bp);
    }
    // The inner supports: each shared by two beams, inner place h and
    // h + huecos / 2 of the beams in order.
    const int huecos = NUM_VIGAS_DE_3 * 2 + (NUM_VIGAS - NUM_VIGAS_DE_3);
    std::vector<apoyo_t *> interiores((size_t)huecos / 2);
    for (size_t k = 0; k < interiores.size(); k++)
        interiores[k] = ap_crea(APO_VIGA, p_crea(0.7 * (double)k, 0.3 * (double)k), NULL);
    std::vector<panyo_t *> panyos;
    for (int i = 0; i < NUM_PANYOS; i++) {
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.3, p_crea(i, i), 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl->panyos);
        panyos.push_back(pa);
    }
    std::vector<std::vector<trozo_viga_t *>> de_panyo((size_t)NUM_PANYOS);
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = 0.3;
    s.canto = 0.5;
    int hueco = 0, ntrozo = 0;
    for (int b = 0; b < NUM_VIGAS; b++) {
        const int n = b < NUM_VIGAS_DE_3 ? 3 : 2;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc((size_t)n * sizeof(trozo_viga_t *));
        std::vector<apoyo_t *> ext;
        bigpilar_t *c0 = pilares[(size_t)(2 * b) % NUM_PILARES], *c1 = pilares[(size_t)(2 * b + 1) % NUM_PILARES];
        ext.push_back(ap_crea(APO_PILAR, p_crea(c0->centro.x, c0->centro.y), c0));
        for (int k = 1; k < n; k++) ext.push_back(interiores[(size_t)(hueco++) % interiores.size()]);
        ext.push_back(ap_crea(APO_PILAR, p_crea(c1->centro.x, c1->centro.y), c1));
        for (int k = 0; k < n; k++, ntrozo++) {
            panyo_t *p1 = panyos[(size_t)ntrozo % NUM_PANYOS], *p2 = panyos[(size_t)(ntrozo + 1) % NUM_PANYOS];
            t[k] = trv_crea(ext[(size_t)k], ext[(size_t)k + 1], p1, LADO_TRV_IZQ, p2, LADO_TRV_DER, vi);
            ap_anade_trozo(t[k], t[k]->apOrg);
            ap_anade_trozo(t[k], t[k]->apExt);
            de_panyo[(size_t)ntrozo % NUM_PANYOS].push_back(t[k]);
            de_panyo[(size_t)(ntrozo + 1) % NUM_PANYOS].push_back(t[k]);
        }
        vi_asigna_trozos_viga(t, (uint16_t)n, vi);
        l_insertar_cola(vi, pl->vigas);
    }
    for (int i = 0; i < NUM_PANYOS; i++) {
        lista_t *l = l_crear();
        for (trozo_viga_t *t : de_panyo[(size_t)i]) l_insertar_cola(t, l);
        pa_asigna_trozos_viga(l, panyos[(size_t)i]);
        l_destruir(l);
    }
    for (int i = 0; i < NUM_CARGAS; i++)
        l_insertar_cola(car_crea(p_crea(i * 0.01, 1.0), 2.0, 1), pl->cargasp);
    return pl;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_crea(&vdefObra, CIERTO, FALSO);
    grupo_t g{};
    g.numPlantas = 1;
    planta_t p{};
    p.altura = 3.0;
    obra_inserta_planta(&vdefObra, 0, &p);
    obra_inserta_grupo(&vdefObra, 0, &g);

    std::vector<bigpilar_t *> pilares;
    auto a = reloj::now();
    planta_uni_t *pl = construye(&vdefObra, pilares);
    auto b = reloj::now();

    array_t *apoyos = pl_apoyos(pl);
    auto c = reloj::now();
    array_t *con_ref = pl_apoyos_con_referencia(pl, FALSO);
    auto d = reloj::now();
    double peor = 0.0;
    long trozos_en_pilares = 0;
    for (bigpilar_t *bp : pilares) {
        auto t0 = reloj::now();
        lista_t *l = pl_trozos_en_pilar(bp, NULL, pl);
        auto t1 = reloj::now();
        peor = std::max(peor, ms(t0, t1));
        trozos_en_pilares += l_longitud(l);
        l_destruir(l);
    }
    auto e = reloj::now();
    const uint32_t n_apoyos = arr_GetNumElementos(apoyos), n_ref = arr_GetNumElementos(con_ref);
    arr_DestruirSiExiste(apoyos);
    auto f = reloj::now();
    pl_borra(pl);
    auto h = reloj::now();

    const bool bien = n_apoyos == 2 * NUM_VIGAS + 3500 && n_ref == 3500 && trozos_en_pilares == 2 * NUM_VIGAS;
    printf("floor: %d columns, %d beams, 12000 pieces, %d panels, %d loads\n", NUM_PILARES, NUM_VIGAS, NUM_PANYOS,
           NUM_CARGAS);
    printf("  build                      %8.2f ms\n", ms(a, b));
    printf("  pl_apoyos                  %8.2f ms  (%u supports)\n", ms(b, c), n_apoyos);
    printf("  pl_apoyos_con_referencia   %8.2f ms  (%u supports)\n", ms(c, d), n_ref);
    printf("  pl_trozos_en_pilar x %d  %8.2f ms  (worst call %.3f ms, %ld pieces)\n", NUM_PILARES, ms(d, e), peor,
           trozos_en_pilares);
    printf("  free (pl_borra)            %8.2f ms\n", ms(f, h));
    printf("  build and free             %8.2f ms  (aim 100 ms)\n", ms(a, b) + ms(f, h));
    printf("  counts %s\n", bien ? "as built" : "WRONG");
    return bien ? 0 : 1;
}
