// The rebuild of beams after a floor is read with changed columns, at size:
// the floor of the encounters benchmark (400 columns on a 6 m grid, 2,000
// beams over column and beam supports) outlined once, then 50 columns moved
// by (0.10, 0.05) with the supports on them, as the floor reader leaves them,
// and 20 new columns standing across main beams.  Times the floor reader's
// rebuild slot (aim: under 500 ms), which cuts every beam at every new
// column through a spatial index and outlines every beam concerned again,
// and checks that each new column split one beam.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "banco_planta.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "encuentr.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "poligon.h"
#include "rv.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

namespace {

using banco_rejilla::construye;
using banco_rejilla::planta_banco_t;

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }


bigpilar_t *pilar_en(planta_uni_t *pl, double x, double y)
{
    bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
    bp->glpilar = (uint16_t)(l_longitud(pl->pilares) + 1);
    bp->centro = punto_t{x, y};
    bp->poligono = pg_crea();
    const double v[4][2] = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
    for (auto &e : v) pg_anade_vertice(p_crea(x + e[0], y + e[1]), bp->poligono);
    l_insertar_cola(bp, pl->pilares);
    return bp;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    cantoPlb2 = 30;

    const int LADO = 20, MOVIDOS = 50, NUEVOS = 20;
    const double PASO = 6.0, DX = 0.10, DY = 0.05;
    planta_banco_t f = construye(&vdefObra, LADO);
    enc_abre_indice(f.pl->vigas);
    for (apoyo_t *ap : f.apoyos) enc_calcula_encuentro(ap, NULL, 2, f.pl->vigas, 0, f.pl);
    enc_cierra_indice();
    const int vigasAntes = l_longitud(f.pl->vigas);

    // 50 columns moved, every seventh: their outlines and the column supports
    // on them follow, as the reader leaves them.
    std::vector<bigpilar_t *> pilares;
    for (nodo_lista_t *n = l_primero(f.pl->pilares); n != NULL; n = l_siguiente(n, f.pl->pilares))
        pilares.push_back((bigpilar_t *)l_dato(n));
    std::set<bigpilar_t *> movidos;
    for (int k = 0; (int)movidos.size() < MOVIDOS; k++) movidos.insert(pilares[(size_t)(k * 7 + 3) % pilares.size()]);
    array_t *apoyosMovidos = arr_Crear(0, elem_PUNTERO, 0), *anteriores = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<punto_t> antes(movidos.size());
    size_t m = 0;
    for (bigpilar_t *bp : movidos) {
        antes[m] = bp->centro;
        bp->centro.x += DX, bp->centro.y += DY;
        for (int32_t v = 1; v <= pg_caras(bp->poligono); v++) {
            punto_t *p = pg_vertice(v, bp->poligono);
            p->x += DX, p->y += DY;
        }
        arr_AnyadirPuntero(apoyosMovidos, ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp));
        arr_AnyadirPuntero(anteriores, &antes[m]);
        m++;
    }
    std::set<apoyo_t *> vistos;
    for (nodo_lista_t *n = l_primero(f.pl->vigas); n != NULL; n = l_siguiente(n, f.pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
            for (apoyo_t *ap : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt})
                if (ap->tipo == APO_PILAR && movidos.count((bigpilar_t *)ap->pilar_o_trozos) && vistos.insert(ap).second)
                    ap->punto.x += DX, ap->punto.y += DY;
    }
    // 20 new columns across main beams along x, in the middle of their first piece.
    array_t *nuevos = arr_Crear(0, elem_PUNTERO, 0);
    for (int k = 0; k < NUEVOS; k++) {
        const int i = (k * 3) % (LADO - 1), j = 1 + (k * 5) % (LADO - 2);
        arr_AnyadirPuntero(nuevos, pilar_en(f.pl, i * PASO + PASO / 6, j * PASO + 0.02));
    }

    lista_t *vigas = l_crear();
    auto a = reloj::now();
    lista_t *panyos = rv_rehacer_vigas(apoyosMovidos, anteriores, NULL, NULL, nuevos, vigas, NULL, f.pl);
    const double t = ms(a, reloj::now());
    const int vigasDespues = l_longitud(f.pl->vigas);

    bool finitos = true;
    for (nodo_lista_t *n = l_primero(f.pl->vigas); n != NULL; n = l_siguiente(n, f.pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi->num_puntos_org; i++)
            finitos = finitos && std::isfinite(vi->puntos_org[i].x) && std::isfinite(vi->puntos_org[i].y);
    }
    printf("floor: %d columns, %d beams; %d columns moved, %d new\n", l_longitud(f.pl->pilares), vigasAntes, MOVIDOS,
           NUEVOS);
    printf("  rebuild after reading             %8.2f ms  (aim 500 ms)\n", t);
    printf("  beams after the rebuild           %8d  (one more for each new column: %d)\n", vigasDespues,
           vigasAntes + NUEVOS);

    for (uint32_t i = 0; i < arr_GetNumElementos(apoyosMovidos); i++) {
        ap_libera((apoyo_t *)arr_GetPuntero(apoyosMovidos, i));
        arr_SetPuntero(apoyosMovidos, i, NULL);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(anteriores); i++) arr_SetPuntero(anteriores, i, NULL);
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevos); i++) arr_SetPuntero(nuevos, i, NULL);
    arr_Destruir(apoyosMovidos);
    arr_Destruir(anteriores);
    arr_Destruir(nuevos);
    l_destruir(vigas);
    if (panyos != NULL) l_destruir(panyos);
    pl_borra(f.pl);
    const bool bien = vigasDespues == vigasAntes + NUEVOS && finitos;
    printf("  %s\n", bien ? "every new column split one beam" : "WRONG BEAM COUNT OR OUTLINES");
    return bien ? 0 : 1;
}
