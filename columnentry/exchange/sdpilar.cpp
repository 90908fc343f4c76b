// sdpilar.cpp - the job's points at exact coordinates (see sdpilar.h).
#define MODULO_FUENTE "sdpilar (ENTPIL2)"
#include "sdpilar.h"

#include "cotas.h"
#include "obra.h"

// An existing base point of the kind: ' ' an absolute or aligned point,
// 'H' or 'V' a line of that direction.
static uint16_t busca(const obra_t *obra, char tipo, double x, double y)
{
    const cota_lista_puntos_t *pb = &obra->puntos->PunBase;
    for (uint16_t k = 0; k < pb->numero; k++) {
        const cota_punto_t *p = &pb->lista[k];
        double px = 0.0, py = 0.0;
        if (tipo == ' ') {
            if (p->tipo == COTA_HORVER) continue;
            cota_xy_punto(k, pb, &px, &py);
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

static uint16_t punto(obra_t *obra, char tipo, double x, double y)
{
    const uint16_t k = busca(obra, tipo, x, y);
    if (k != USHRT_MAX) return k;
    cota_puntos_t *p = obra->puntos;
    const cota_ref_t nulo = cota_punto_nulo();
    BOOL *asoc = cota_crea_asoc(FALSO, p->numAsoc);
    if (tipo == ' ') return cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &p->PunBase, p->numAsoc);
    return cota_anyade_horver(nulo, tipo == 'H' ? y : x, tipo, NULL, asoc, &p->PunBase, p->numAsoc);
}

uint16_t sdpilar_punto_xy(obra_t *obra, double x, double y) { return punto(obra, ' ', x, y); }
uint16_t sdpilar_punto_h(obra_t *obra, double y) { return punto(obra, 'H', 0.0, y); }
uint16_t sdpilar_punto_v(obra_t *obra, double x) { return punto(obra, 'V', x, 0.0); }
