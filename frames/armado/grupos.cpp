// grupos.cpp - distribution over positions and groups of positions
// (grupos.h).
#include "grupos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "portdef.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "grupos.cpp (PORTICO)"

// The whole number nearest to x, halves away from zero.
static long redondo(double x) { return x >= 0 ? (long)std::floor(x + 0.5) : -(long)std::floor(-x + 0.5); }

// One sweep of n objects over the m candidates c; the objects given.
static uint16_t barrido(uint16_t n, const std::vector<uint16_t> &c, uint16_t *posiciones, int tipo)
{
    const long m = (long)c.size();
    uint16_t dados = 0;
    if (tipo == 0) {
        const long paso = m / n;
        posiciones[c[0]]++;
        dados++;
        long ultimo = 0;
        for (long i = 1; i < n; i++) {
            const long f = redondo((double)(paso * i));
            if (f > ultimo && f < m) {
                posiciones[c[(size_t)f]]++;
                dados++;
                ultimo = f;
            }
        }
    } else {
        const double paso = tipo == 1 ? (double)(m / n) : (double)m / n;
        posiciones[c[(size_t)(m - 1)]]++;
        dados++;
        long ultimo = m - 1;
        for (long i = 1; i < n; i++) {
            const long d = m - redondo(paso * i) - 1;
            if (d < ultimo && d >= 0) {
                posiciones[c[(size_t)d]]++;
                dados++;
                ultimo = d;
            }
        }
    }
    return dados;
}

uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia)
{
    ASERTO(num_objs > 0 && num_posiciones > 0 && limite > 0 && posiciones != NULL);
    if (num_objs == 0 || num_posiciones == 0 || limite == 0 || posiciones == NULL) return num_objs;
    if (estrategia < 0 || estrategia > 2) {
        ERROR_INTERNO();
        return num_objs;
    }
    uint16_t quedan = num_objs;
    if (num_objs >= num_posiciones) {
        const uint16_t q = (uint16_t)(num_objs / num_posiciones);
        const uint16_t c = q >= limite ? limite : q;
        for (uint16_t i = 0; i < num_posiciones; i++) posiciones[i] = (uint16_t)(posiciones[i] + c);
        quedan = (uint16_t)(num_objs - (uint32_t)c * num_posiciones);
        if (q >= limite) return quedan;
    }
    std::vector<uint16_t> candidatos;
    for (;;) {
        candidatos.clear();
        for (uint16_t i = 0; i < num_posiciones; i++)
            if (posiciones[i] < limite) candidatos.push_back(i);
        if (quedan == 0 || candidatos.empty()) break;
        const uint16_t n = (uint16_t)std::min<size_t>(quedan, candidatos.size());
        quedan = (uint16_t)(quedan - barrido(n, candidatos, posiciones, estrategia));
    }
    return quedan;
}

struct grupo *gr_crea_grupo(uint16_t pos, uint16_t id, uint16_t dist, uint16_t num)
{
    struct grupo *g = (struct grupo *)mem_calloc(1, sizeof *g);
    *g = {pos, id, dist, num};
    return g;
}

void gr_libera_grupo(void *g)
{
    ASERTO_PUNTERO(g);
    if (g != NULL) mem_free(g);
}

array_t *gr_agrupa_posiciones(uint16_t n, const uint16_t *cuentas, const array_t *puntos)
{
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    ASERTO(cuentas != NULL && puntos != NULL && arr_GetNumElementos(puntos) >= n);
    if (cuentas == NULL || puntos == NULL || arr_GetNumElementos(puntos) < n) return lista;
    std::vector<bool> libre(n, true);
    auto punto = [&](uint16_t i) {
        double x = 0, y = 0;
        arr_GetPunto2D(puntos, i, &x, &y);
        return std::pair<double, double>(x, y);
    };
    for (uint16_t p = 0; p < n; p++) {
        if (!libre[p]) continue;
        const uint16_t id = cuentas[p];
        const auto pp = punto(p);
        auto compatible = [&](uint32_t q) {
            if (q >= n || !libre[q] || cuentas[q] != id) return false;
            if (id == 0) return true;
            const auto pq = punto((uint16_t)q);
            return PORT_IGUALES(pq.first, pp.first) && PORT_IGUALES(pq.second, pp.second);
        };
        uint16_t mejor_dist = 0, mejor_num = 1;
        for (uint32_t k = (uint32_t)p + 1; k < n; k++) {
            if (!compatible(k)) continue;
            const uint32_t dist = k - p;
            uint16_t num = 1;
            for (uint32_t q = k; compatible(q); q += dist) num++;
            if (num > mejor_num) {
                mejor_num = num;
                mejor_dist = (uint16_t)dist;
            }
        }
        for (uint16_t t = 0; t < mejor_num; t++) libre[p + t * mejor_dist] = false;
        arr_AnyadirPuntero(lista, gr_crea_grupo(p, id, mejor_dist, mejor_num));
    }
    return lista;
}
