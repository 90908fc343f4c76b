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

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct planta_banco_t {
    planta_uni_t *pl;
    std::vector<apoyo_t *> apoyos;   // one support per place: columns once
};

viga_t *viga_por(planta_uni_t *pl, double ancho, std::vector<apoyo_t *> ext)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    const uint16_t n = (uint16_t)(ext.size() - 1);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(n * sizeof(trozo_viga_t *));
    for (uint16_t k = 0; k < n; k++) {
        t[k] = trv_crea(ext[k], ext[k + 1], NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[k], t[k]->apOrg);
        ap_anade_trozo(t[k], t[k]->apExt);
        l_insertar_cola(t[k], pl->sinPanyo);
    }
    vi_asigna_trozos_viga(t, n, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

// A floor of lado x lado columns.
planta_banco_t construye(obra_t *obra, int lado)
{
    planta_banco_t r;
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    r.pl = pl;
    const double paso = 6.0;
    std::vector<bigpilar_t *> pilares;
    for (int j = 0; j < lado; j++)
        for (int i = 0; i < lado; i++) {
            bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
            bp->glpilar = (uint16_t)(pilares.size() + 1);
            bp->centro = punto_t{i * paso, j * paso};
            bp->poligono = pg_crea();
            const double v[4][2] = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
            for (auto &e : v) pg_anade_vertice(p_crea(i * paso + e[0], j * paso + e[1]), bp->poligono);
            l_insertar_cola(bp, pl->pilares);
            pilares.push_back(bp);
        }
    auto pilar = [&](int i, int j) {
        bigpilar_t *bp = pilares[(size_t)(j * lado + i)];
        return ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp);
    };
    std::set<const bigpilar_t *> vistos;
    auto apunta_pilar = [&](apoyo_t *ap) {
        if (vistos.insert((const bigpilar_t *)ap->pilar_o_trozos).second) r.apoyos.push_back(ap);
    };
    // Main beams along x and y with supports at a third and two thirds.
    std::vector<std::vector<apoyo_t *>> tercios_x((size_t)(lado * lado)), tercios_y((size_t)(lado * lado));
    for (int dir = 0; dir < 2; dir++)
        for (int j = 0; j < lado; j++)
            for (int i = 0; i + 1 < lado; i++) {
                const int x0 = dir == 0 ? i : j, y0 = dir == 0 ? j : i;
                const int x1 = dir == 0 ? i + 1 : j, y1 = dir == 0 ? j : i + 1;
                apoyo_t *a = pilar(x0, y0), *b = pilar(x1, y1);
                std::vector<apoyo_t *> ext{a};
                for (int k = 1; k <= 2; k++) {
                    apoyo_t *s = ap_crea(APO_VIGA,
                                         p_crea(paso * (x0 + (x1 - x0) * k / 3.0), paso * (y0 + (y1 - y0) * k / 3.0)),
                                         NULL);
                    ext.push_back(s);
                    r.apoyos.push_back(s);
                    (dir == 0 ? tercios_x : tercios_y)[(size_t)(y0 * lado + x0)].push_back(s);
                }
                ext.push_back(b);
                viga_por(pl, 0.30, ext);
                apunta_pilar(a);
                apunta_pilar(b);
            }
    // Secondary beams across each cell, between the supports of the spans
    // along x below and above it.
    for (int j = 0; j + 1 < lado; j++)
        for (int i = 0; i + 1 < lado; i++)
            for (int k = 0; k < 2; k++)
                viga_por(pl, 0.25, {tercios_x[(size_t)(j * lado + i)][(size_t)k], tercios_x[(size_t)((j + 1) * lado + i)][(size_t)k]});
    // Cantilevers from the columns until the floor holds its beams.
    const int objetivo = 2000 * lado * lado / 400;
    for (int c = 0; l_longitud(pl->vigas) < objetivo; c++) {
        const int i = c % lado, j = (c / lado) % lado;
        const double a = 0.7 + 0.9 * (c / (lado * lado));
        apoyo_t *o = pilar(i, j);
        apoyo_t *e = ap_crea(APO_NADA, p_crea(i * paso + cos(a), j * paso + sin(a)), NULL);
        viga_por(pl, 0.20, {o, e});
        r.apoyos.push_back(e);
        apunta_pilar(o);
    }
    return r;
}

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
