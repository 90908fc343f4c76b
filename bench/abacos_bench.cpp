// Drop panels of waffle slabs at size.  The all-columns command on one
// waffle panel of 40 x 40 m bounded by four beams, with a 20 x 20 grid of
// square columns 2 m apart inside it (aim: under 3 s); then one drop panel
// made in a bay of floors of 10 x 10 and 20 x 20 columns on a 6 m grid,
// every bay a waffle panel between four beams (aim: under 20 ms, and no
// more than 1.5 times slower on the floor four times larger).
//
// With BANCO_RESULTADOS=file it writes instead, for a table of floors (a
// rectangle in the middle of a bay, against a beam, around a column, over
// two columns, in a turned waffle; the all-columns floor), every beam with
// its pieces, every panel's outline and the count of records: the same file
// before and after a change to the creation shows it keeps its results.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <cmath>

#include "abacos.h"
#include "apoyo.h"
#include "bidir.h"
#include "banco_planta.h"
#include "banco_losas.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "confgce.h"
#include "encuentr.h"
#include "entraba.h"
#include "montaje.h"
#include "panyo.h"
#include "ptv.h"
#include "planta.h"
#include "poligon.h"
#include "progvar.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "trozovig.h"
#include "viga.h"
#include "vigageo.h"
#include "vigsec.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

bigpilar_t *pilar(planta_uni_t *pl, double x, double y) { return banco_rejilla::pilar_cuadrado(pl, x, y); }

// A beam of one piece between two columns.
trozo_viga_t *viga(planta_uni_t *pl, bigpilar_t *a, bigpilar_t *b) { return banco_rejilla::viga_entre(pl, a, b); }

// A waffle panel between the given pieces (each with the side that faces
// the panel): spacings 0.80, ribs 0.12, grid kind 1, 0.30 deep.
panyo_t *reticular(planta_uni_t *pl, std::vector<std::pair<trozo_viga_t *, int32_t>> lados)
{
    panyo_t *pa = banco_rejilla::panyo_entre(pl, PANYO_RETICULAR, 0.30, lados);
    pa->reticula[0] = pa->reticula[1] = 800;
    pa->nervios[0] = pa->nervios[1] = 120;
    pa->mins[2] = 1;
    pa->alto = 30;
    pa->datos_tipo_panyo = pa_crea_arm_base();
    armbasbi_inicia((arm_base_t *)pa->datos_tipo_panyo);
    return pa;
}

void encuentros(planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
            enc_calcula_encuentro(ap, NULL, 2, pl->vigas, 1, pl);
    }
}

planta_uni_t *planta_vacia() { return pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra); }

// One waffle of 40 x 40 m with 20 x 20 inner columns 2 m apart.
planta_uni_t *planta_una_reticular()
{
    planta_uni_t *pl = planta_vacia();
    bigpilar_t *c[4] = {pilar(pl, 0, 0), pilar(pl, 40, 0), pilar(pl, 40, 40), pilar(pl, 0, 40)};
    std::vector<std::pair<trozo_viga_t *, int32_t>> lados;
    for (int k = 0; k < 4; k++) lados.push_back({viga(pl, c[k], c[(k + 1) % 4]), LADO_TRV_IZQ});
    encuentros(pl);
    panyo_t *re = reticular(pl, lados);
    pa_rehace_recs(re, pl);
    for (int j = 0; j < 20; j++)
        for (int i = 0; i < 20; i++) pilar(pl, 1.0 + 2.0 * i, 1.0 + 2.0 * j);
    return pl;
}

// lado x lado columns on a 6 m grid, beams between neighbours, every bay a
// waffle panel.  The bays in row-major order.
planta_uni_t *planta_de_vanos(int lado, std::vector<panyo_t *> &vanos)
{
    planta_uni_t *pl = planta_vacia();
    std::vector<bigpilar_t *> c;
    for (int j = 0; j < lado; j++)
        for (int i = 0; i < lado; i++) c.push_back(pilar(pl, 6.0 * i, 6.0 * j));
    auto P = [&](int i, int j) { return c[(size_t)(j * lado + i)]; };
    std::vector<trozo_viga_t *> x((size_t)(lado * lado)), y((size_t)(lado * lado));
    for (int j = 0; j < lado; j++)
        for (int i = 0; i + 1 < lado; i++) x[(size_t)(j * lado + i)] = viga(pl, P(i, j), P(i + 1, j));
    for (int i = 0; i < lado; i++)
        for (int j = 0; j + 1 < lado; j++) y[(size_t)(j * lado + i)] = viga(pl, P(i, j), P(i, j + 1));
    encuentros(pl);
    for (int j = 0; j + 1 < lado; j++)
        for (int i = 0; i + 1 < lado; i++) {
            // Along x the bay lies left of its lower beam and right of its
            // upper one; along y right of its left beam and left of its right one.
            panyo_t *re = reticular(pl, {{x[(size_t)(j * lado + i)], LADO_TRV_IZQ},
                                         {y[(size_t)(j * lado + i + 1)], LADO_TRV_IZQ},
                                         {x[(size_t)((j + 1) * lado + i)], LADO_TRV_DER},
                                         {y[(size_t)(j * lado + i)], LADO_TRV_DER}});
            vanos.push_back(re);
        }
    for (panyo_t *re : vanos) pa_rehace_recs(re, pl);
    return pl;
}

int num_abacos(planta_uni_t *pl)
{
    int n = 0;
    for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos))
        if (pa_abaco((panyo_t *)l_dato(m))) n++;
    return n;
}

// The median time of one drop panel made in the middle of a bay, over
// several bays of the floor of lado x lado columns.
double una_creacion(int lado, int *hechos)
{
    std::vector<panyo_t *> vanos;
    planta_uni_t *pl = planta_de_vanos(lado, vanos);
    arm_base_t arm{};
    armbasbi_inicia(&arm);
    std::vector<double> t;
    const int n = lado - 1;
    for (int k = 0; k < 9; k++) {
        const int i = n / 2 - 1 + k % 3, j = n / 2 - 1 + k / 3;
        panyo_t *re = vanos[(size_t)(j * n + i)];
        const double x = 6.0 * i + 3.0, y = 6.0 * j + 3.0;
        punto_t *r[4] = {p_crea(x - 1, y - 1), p_crea(x + 1, y - 1), p_crea(x + 1, y + 1), p_crea(x - 1, y + 1)};
        const punto_t centro = {x, y};
        auto a = reloj::now();
        eab_genera_abaco(r, re, NULL, NULL, &centro, 0, 0, 1, &arm, 0, NULL, pl, NULL);
        t.push_back(ms(a, reloj::now()));
        for (punto_t *p : r) p_libera(p);
    }
    *hechos = num_abacos(pl);
    pl_borra(pl);
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void vuelca(FILE *f, planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->vigas); n; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        std::fprintf(f, "V %d %.6f %.6f %.6f %.6f %d", (int)vi_tipo(vi), vi_punto_origen(vi)->x, vi_punto_origen(vi)->y,
                     vi_punto_extremo(vi)->x, vi_punto_extremo(vi)->y, (int)vi_num_trozos_viga(vi));
        for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
            trozo_viga_t *t = vi_trozo_viga(k, vi);
            std::fprintf(f, " [%d %d %.6f %.6f]", (int)ap_tipo(trv_origen(t)), (int)ap_tipo(trv_extremo(t)), trv_punto_extremo(t)->x, trv_punto_extremo(t)->y);
        }
        std::fprintf(f, "\n");
    }
    for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        std::fprintf(f, "P %d %d", (int)pa_tipo_panyo(pa), (int)pa_num_recs(pa));
        lista_t *c = pa_contorno_exterior(pa);
        for (nodo_lista_t *m = l_primero(c); m; m = l_siguiente(m, c)) std::fprintf(f, " %.6f,%.6f", ((punto_t *)l_dato(m))->x, ((punto_t *)l_dato(m))->y);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "R %u\n", pl->abacos ? arr_GetNumElementos(pl->abacos) : 0u);
}

void resultados(const char *fichero)
{
    FILE *f = std::fopen(fichero, "w");
    arm_base_t arm{};
    armbasbi_inicia(&arm);
    // Rectangles in a bay: in the middle, against one beam, across a column,
    // over two columns, and a turned waffle.
    struct caso_t { int lado; double x0, y0, x1, y1; double angulo; };
    const caso_t casos[] = {{4, 2, 2, 4, 4, 0}, {4, 0.1, 2, 2, 4, 0}, {4, -1, -1, 1.5, 1.5, 0}, {4, 1, -1, 7, 1, 0},
                            {10, 26, 26, 28, 28, 0}, {10, 23.9, 25, 26, 27, 0}, {10, 23, 23, 25.2, 25.2, 0},
                            {10, 25, 23.5, 31, 25, 0}, {4, 2, 2, 4, 4, 0.5}, {4, -0.5, 1, 2, 3, 0.3}};
    for (const caso_t &c : casos) {
        std::vector<panyo_t *> vanos;
        planta_uni_t *pl = planta_de_vanos(c.lado, vanos);
        const int n = c.lado - 1;
        const int i = (int)((c.x0 + c.x1) / 2 / 6), j = (int)((c.y0 + c.y1) / 2 / 6);
        panyo_t *re = vanos[(size_t)(std::max(0, std::min(n - 1, j)) * n + std::max(0, std::min(n - 1, i)))];
        re->angulo = c.angulo;
        const double s = std::sin(c.angulo), co = std::cos(c.angulo);
        punto_t *r[4] = {p_crea(c.x0, c.y0), p_crea(0, 0), p_crea(c.x1, c.y1), p_crea(0, 0)};
        eab_completa_rectangulo(r[0], r[2], co, s, r[1], r[3]);
        if (c.angulo == 0) eab_ajusta_abaco_a_nervios(r, re, s, co, 1, 1);
        const punto_t centro = {(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2};
        eab_genera_abaco(r, re, NULL, NULL, &centro, 0, s, co, &arm, 0, NULL, pl, NULL);
        for (punto_t *p : r) p_libera(p);
        std::fprintf(f, "== %d %g %g %g %g %g\n", c.lado, c.x0, c.y0, c.x1, c.y1, c.angulo);
        vuelca(f, pl);
        pl_borra(pl);
    }
    planta_uni_t *pl = planta_una_reticular();
    eab_abacos_planta(pl);
    std::fprintf(f, "== todos\n");
    vuelca(f, pl);
    pl_borra(pl);
    std::fclose(f);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);   // the operations draw on a screen without window
    confgce_crea(1);
    progEje = PUNIDIR;

    if (getenv("BANCO_RESULTADOS")) { resultados(getenv("BANCO_RESULTADOS")); return 0; }
    planta_uni_t *pl = planta_una_reticular();
    auto a = reloj::now();
    eab_abacos_planta(pl);
    const double tTodos = ms(a, reloj::now());
    std::printf("all columns, 20 x 20 columns inside one 40 x 40 m waffle: %.0f ms (aim 3000 ms), %d drop panels, %u records\n",
                tTodos, num_abacos(pl), pl->abacos != NULL ? arr_GetNumElementos(pl->abacos) : 0u);
    pl_borra(pl);

    int h100 = 0, h400 = 0;
    const double t100 = una_creacion(10, &h100);
    const double t400 = una_creacion(20, &h400);
    std::printf("one drop panel, floor of 100 columns: %.2f ms (aim 20 ms), %d made\n", t100, h100);
    std::printf("one drop panel, floor of 400 columns: %.2f ms (aim 20 ms), %d made\n", t400, h400);
    std::printf("400 against 100 columns: %.2f times (aim at most 1.5)\n", t100 > 0 ? t400 / t100 : 0.0);
    confgce_libera();
    pantalla_planta_cierra(&pantalla);
    return 0;
}
