// bordemur.cpp - merging segments into a wall border line.
#define MODULO_FUENTE "bordemur (ceGEN)"

#include "bordemur.h"

#include <cmath>

#include "defmath.h"
#include "veassert.h"

int contmur_relacion_tramos(double xi, double xd, double y, double xp, double xq, double xs, double ypq,
                            BOOL usarCaraInferior, int32_t *nivel)
{
    int32_t n;
    if (SON_IGUALES(y, ypq)) n = 0;
    else if (usarCaraInferior ? y < ypq : y > ypq) n = 1;
    else n = -1;
    if (nivel != NULL) *nivel = n;
    if (n == 0 && ES_MAYOR_IGUAL(xd, xp) && ES_MENOR_IGUAL(xi, xq) && ES_MAYOR_IGUAL(xs, xd)) return 11;
    if (ES_MENOR_IGUAL(xd, xp)) return 1;
    if (ES_MAYOR_IGUAL(xi, xq)) return 2;
    if (n == -1 && ES_MAYOR_IGUAL(xi, xp) && ES_MENOR_IGUAL(xd, xq)) return 0;
    if (n == 1 && ES_MENOR_IGUAL(xi, xp) && ES_MAYOR_IGUAL(xd, xq)) return 12;
    if (ES_MENOR(xi, xp) && ES_MENOR(xd, xq)) return 5;
    if (ES_MENOR(xi, xp) && ES_MAYOR(xd, xq)) return 8;
    if (ES_MENOR(xi, xp) && SON_IGUALES(xd, xq)) return 9;
    if (ES_MAYOR(xi, xp) && ES_MAYOR(xd, xq)) return 6;
    if (ES_MAYOR(xi, xp) && ES_MENOR(xd, xq)) return 7;
    if (ES_MAYOR(xi, xp) && SON_IGUALES(xd, xq)) return 4;
    if (SON_IGUALES(xi, xp) && ES_MAYOR(xd, xq)) return 10;
    if (SON_IGUALES(xi, xp) && ES_MENOR(xd, xq)) return 3;
    return -1;
}

void contmur_inserta_tramo_borde(punto_t *p, punto_t *q, lista_t *puntosBorde, BOOL usarCaraInferior,
                                 int profundidad)
{
    ASERTO(p && q && puntosBorde);
    if (p == NULL || q == NULL || puntosBorde == NULL) {
        if (p != NULL) p_libera(p);
        if (q != NULL) p_libera(q);
        return;
    }
    ASERTO(l_longitud(puntosBorde) % 2 == 0);
    ASERTO(profundidad < 2);
    const int prof = profundidad + 1;
    if (SON_IGUALES(p->x, q->x)) {   // no length: nothing to add
        p_libera(p);
        p_libera(q);
        return;
    }
    const double y = p->y;
    ASERTO_TEXTO(SON_IGUALES(y, q->y), "SON_IGUALES(y, p_y(ext))");
    punto_t *izq = p->x < q->x ? p : q, *der = p->x < q->x ? q : p;

    for (;;) {   // once, and again for each remainder beyond a segment
        const double xi = izq->x, xd = der->x;
        punto_t *resto = NULL;   // start of the remainder (xq, y), with der
        BOOL tomado = FALSO;
        for (nodo_lista_t *na = l_primero(puntosBorde); na != NULL && !tomado;) {
            nodo_lista_t *nb = l_siguiente(na, puntosBorde);
            if (nb == NULL) break;
            punto_t *a = (punto_t *)l_dato(na), *b = (punto_t *)l_dato(nb);
            const double xp = a->x, xq = b->x, ypq = a->y;
            ASERTO(ES_MENOR(xp, xq));
            ASERTO(SON_IGUALES(ypq, b->y));
            nodo_lista_t *sig = l_siguiente(nb, puntosBorde);
            const double xs = sig != NULL ? ((punto_t *)l_dato(sig))->x : fmax(xq, xd) + 0.1;
            int32_t nivel = 0;
            const int caso = contmur_relacion_tramos(xi, xd, y, xp, xq, xs, ypq, usarCaraInferior, &nivel);
            if (caso == 2) {
                na = sig;
                continue;
            }
            tomado = CIERTO;
            switch (caso) {
            case 11:
                a->x = fmin(xp, xi);
                b->x = fmax(xq, xd);
                p_libera(izq);
                p_libera(der);
                break;
            case 1:
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(der, na, puntosBorde);
                break;
            case 0:
                p_libera(izq);
                p_libera(der);
                break;
            case 12:
                ASERTO(nivel == 1);
                a->x = xi;
                a->y = y;
                b->y = y;
                p_libera(izq);
                if (ES_MAYOR(xd, xq)) resto = p_crea(xq, y);
                else p_libera(der);
                break;
            case 5:
                contmur_inserta_tramo_borde(izq, p_crea(xp, y), puntosBorde, usarCaraInferior, prof);
                contmur_inserta_tramo_borde(p_crea(xp, y), der, puntosBorde, usarCaraInferior, prof);
                break;
            case 8:
                ASERTO(nivel == -1);
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(p_crea(xp, y), na, puntosBorde);
                resto = p_crea(xq, y);
                break;
            case 9:
                ASERTO(nivel == -1);
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(p_crea(xp, y), na, puntosBorde);
                p_libera(der);
                break;
            case 6:
                contmur_inserta_tramo_borde(izq, p_crea(xq, y), puntosBorde, usarCaraInferior, prof);
                resto = p_crea(xq, y);
                break;
            case 7:
                ASERTO(nivel == 1);
                l_insertar_antes(p_crea(xi, ypq), nb, puntosBorde);
                l_insertar_antes(izq, nb, puntosBorde);
                l_insertar_antes(der, nb, puntosBorde);
                l_insertar_antes(p_crea(xd, ypq), nb, puntosBorde);
                break;
            case 4:
                ASERTO(nivel == 1);
                b->x = xi;
                l_insertar_despues(der, nb, puntosBorde);
                l_insertar_despues(izq, nb, puntosBorde);
                break;
            case 10:
                ASERTO(nivel == -1);
                p_libera(izq);
                resto = p_crea(xq, y);
                break;
            case 3:
                ASERTO(nivel == 1);
                a->x = xd;
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(der, na, puntosBorde);
                break;
            default:
                error_interno("caso de tramo de borde", MODULO_FUENTE, __LINE__);
                p_libera(izq);
                p_libera(der);
                break;
            }
        }
        if (!tomado) {
            l_insertar_cola(izq, puntosBorde);
            l_insertar_cola(der, puntosBorde);
            return;
        }
        if (resto == NULL) return;
        ASERTO(prof == 1);
        izq = resto;   // the part beyond the segment, merged further on
    }
}
