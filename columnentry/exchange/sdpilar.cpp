// sdpilar.cpp - the job's points at exact coordinates (see sdpilar.h).
#define MODULO_FUENTE "sdpilar (ENTPIL2)"
#include "sdpilar.h"

#include <map>
#include <tuple>

#include "cotas.h"
#include "obra.h"

// An existing base point of the kind: ' ' an absolute or aligned point,
// 'H' or 'V' a line of that direction.
static uint16_t busca(const obra_t *obra, char tipo, double x, double y)
{
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    // The scan goes upwards, so when several base points share the coordinates the lowest index is
    // returned.
    for (uint16_t k = 0; k < pb->numero; k++) {
        const cota_punto_t *p = &pb->lista[k];
        double px = 0.0, py = 0.0;
        if (tipo == ' ') {
            if (p->tipo == COTA_HORVER) continue;
            cota_xy_punto(k, pb, &px, &py);
            // Equality is exact: a point stored at 0.1 + 0.2 is not found when 0.3 is asked for,
            // and a NaN matches nothing.
            if (px == x && py == y) return k;
        } else {
            if (p->tipo != COTA_HORVER || p->horver.HoV != tipo) continue;
            if (tipo == 'H') {
                cota_xy_punto(k, pb, NULL, &py);
                if (py == y) return k;
            } else {
                cota_xy_punto(k, pb, &px, NULL);
                if (px == x) return k;
            }
        }
    }
    return USHRT_MAX;
}

// The point made new.
static uint16_t anyade(obra_t *obra, char tipo, double x, double y)
{
    geo_t *p = obra->puntos;
    const cota_ref_t nulo = cota_punto_nulo();
    // The array is created with the same numAsoc that is passed on to the add call, so its length
    // and the count agree.
    BOOL *asoc = cota_crea_asoc(FALSO, p->numAsoc);
    if (tipo == ' ') return cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &p->PunBase, p->numAsoc);
    // A line takes one coordinate: for 'H' with x = 0 and y = 3.5 the value passed is 3.5, and x
    // is ignored.
    return cota_anyade_horver(nulo, tipo == 'H' ? y : x, tipo, NULL, asoc, &p->PunBase, p->numAsoc);
}

static uint16_t punto(obra_t *obra, char tipo, double x, double y)
{
    const uint16_t k = busca(obra, tipo, x, y);
    return k != USHRT_MAX ? k : anyade(obra, tipo, x, y);
}

// Keyed as busca compares: the kind, x and y (a line keeps only its own
// coordinate); the first point of a key stays.
struct sdpilar_indice_t {
    std::map<std::tuple<char, double, double>, uint16_t> puntos;
};

static std::tuple<char, double, double> clave(char tipo, double x, double y)
{
    // Zeroing the unused coordinate gives horizontal lines at one y a single key, whatever x came
    // with them. Since -0.0 and 0.0 order as equivalent, the map agrees with the == of busca.
    if (tipo == 'H') x = 0.0;
    if (tipo == 'V') y = 0.0;
    return {tipo, x, y};
}

sdpilar_indice_t *sdpilar_crea_indice(const obra_t *obra)
{
    // The caller owns the index and releases it with sdpilar_libera_indice.
    sdpilar_indice_t *ind = new sdpilar_indice_t;
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    for (uint16_t k = 0; k < pb->numero; k++) {
        const cota_punto_t *p = &pb->lista[k];
        double px = 0.0, py = 0.0;
        char tipo = ' ';
        if (p->tipo == COTA_HORVER) {
            tipo = p->horver.HoV;
            if (tipo != 'H' && tipo != 'V') continue;
            cota_xy_punto(k, pb, tipo == 'V' ? &px : NULL, tipo == 'H' ? &py : NULL);
        } else {
            cota_xy_punto(k, pb, &px, &py);
        }
        // A NaN inside a key would also break the strict ordering the map relies on.
        if (px != px || py != py) continue;   // never equal to anything
        // emplace leaves an existing key alone, so duplicates keep the lowest index, the one busca
        // would return.
        ind->puntos.emplace(clave(tipo, px, py), k);
    }
    return ind;
}

void sdpilar_libera_indice(sdpilar_indice_t *indice) { delete indice; }

static uint16_t punto_indice(obra_t *obra, sdpilar_indice_t *ind, char tipo, double x, double y)
{
    // NaN coordinates bypass the map; busca cannot match them either, so each such call adds
    // another point.
    if (ind == NULL || x != x || y != y) return punto(obra, tipo, x, y);
    const auto c = clave(tipo, x, y);
    const auto e = ind->puntos.find(c);
    if (e != ind->puntos.end()) return e->second;
    const uint16_t k = anyade(obra, tipo, x, y);
    // A result of USHRT_MAX is not remembered, so a later call with the same key tries to add the
    // point again.
    if (k != USHRT_MAX) ind->puntos.emplace(c, k);
    return k;
}

uint16_t sdpilar_punto_xy_indice(obra_t *obra, sdpilar_indice_t *ind, double x, double y)
{
    return punto_indice(obra, ind, ' ', x, y);
}
// The 0.0 only fills the place of x, which neither the key nor the new line uses.
uint16_t sdpilar_punto_h_indice(obra_t *obra, sdpilar_indice_t *ind, double y) { return punto_indice(obra, ind, 'H', 0.0, y); }
uint16_t sdpilar_punto_v_indice(obra_t *obra, sdpilar_indice_t *ind, double x) { return punto_indice(obra, ind, 'V', x, 0.0); }

// Without an index, each call scans the base points from the start.
uint16_t sdpilar_punto_xy(obra_t *obra, double x, double y) { return punto(obra, ' ', x, y); }
uint16_t sdpilar_punto_h(obra_t *obra, double y) { return punto(obra, 'H', 0.0, y); }
uint16_t sdpilar_punto_v(obra_t *obra, double x) { return punto(obra, 'V', x, 0.0); }
