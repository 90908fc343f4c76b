// alzmur.cpp - the elevation contour of a job wall and its self-check.
#define MODULO_FUENTE "alzmur (ceGEN)"

#include "alzmur.h"

#include <climits>
#include <vector>

#include "apoyo.h"
#include "bordemur.h"
#include "contmur.h"
#include "defmath.h"
#include "murobra.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "recintos.h"
#include "segmento.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- joining two lines */

static punto_t *copia(const punto_t *p)
{
    // The sides keep their own copies because contmur_contorno_muro releases the floor lines
    // separately from them.
    return p_crea(p->x, p->y);
}

// Settles each end by comparing the abscissa of the lower line's end with that of the upper line.
// Equal abscissas need one point; otherwise there is a step, and the two flags of that end choose
// its level: the upper one when the lower line goes on up (infSigue set, supViene clear), the
// lower one in the other cases. Apart from those corners, only lower ends go to the sides; the
// upper ends stay in bordeSup for the next pair or the top line.
void contmur_une_bordes(lista_t *bordeInf, lista_t *bordeSup, uint16_t infSigueIzq, uint16_t supVieneIzq,
                        uint16_t infSigueDer, uint16_t supVieneDer, BOOL primero, lista_t *bordeIzq,
                        lista_t *bordeDer)
{
    ASERTO_TEXTO(bordeIzq != NULL && bordeDer != NULL, "bordeIzq != NULL && bordeDer != NULL");
    ASERTO(bordeInf && bordeSup && l_longitud(bordeInf) % 2 == 0 && l_longitud(bordeInf) >= 2 &&
           l_longitud(bordeSup) >= 2);
    if (bordeIzq == NULL || bordeDer == NULL || bordeInf == NULL || bordeSup == NULL || l_longitud(bordeInf) < 2 ||
        l_longitud(bordeSup) < 2)
        return;
    const punto_t *s0 = (const punto_t *)l_cabeza(bordeSup), *sN = (const punto_t *)l_cola(bordeSup);
    // Taken as values because the corner branches below may release the end points that s0 and sN
    // refer to.
    const double xIzqSup = s0->x, ySupIzq = s0->y, xDerSup = sN->x, ySupDer = sN->y;
    ASERTO_TEXTO(ES_MAYOR(xDerSup, xIzqSup), "ES_MAYOR(xDerSup, xIzqSup)");

    // Left end.
    {
        punto_t *h = (punto_t *)l_cabeza(bordeInf);
        const double x = h->x;
        ASERTO_TEXTO(ES_MENOR(x, xDerSup), "ES_MENOR(x, xDerSup)");
        // Abscissas that count as equal are made identical, so the side rises exactly vertically
        // here.
        if (SON_IGUALES(x, xIzqSup)) {
            h->x = xIzqSup;
            l_insertar_cola(copia(h), bordeIzq);
        } else {
            BOOL viene = supVieneIzq != 0;
            // With neither flag set the step falls to the lower level; supVieneIzq also wins when
            // both flags are set.
            if (!viene && infSigueIzq == 0) viene = CIERTO;
            if (!viene) {
                punto_t esquina{x, ySupIzq};
                BOOL tomada = FALSO;
                // Example: with a lower start (0.5, 0) and an upper start (0.2, 3), the upper head
                // is replaced by (0.5, 3) and the side gets (0.5, 0) alone. With a lower start (0,
                // 0) the side gets (0, 0) and (0, 3), and the upper line keeps its head.
                if (x > xIzqSup) {   // the upper line starts where the lower one goes up
                    p_libera((punto_t *)l_extraer_cabeza(bordeSup));
                    const punto_t *sig = (const punto_t *)l_cabeza(bordeSup);
                    // The next upper point has to lie beyond x, or the shortened line would run
                    // backwards.
                    ASERTO_TEXTO(sig != NULL && ES_MAYOR(sig->x, x), "ES_MAYOR(xs, x)");
                    l_insertar_cabeza(p_crea(esquina.x, esquina.y), bordeSup);
                    tomada = CIERTO;
                }
                l_insertar_cola(copia(h), bordeIzq);
                if (!tomada) l_insertar_cola(p_crea(esquina.x, esquina.y), bordeIzq);
            } else {
                // In the first pair a lower start outside the upper one is dropped, which shortens
                // the bottom line: starts (0, 0) and (0.3, 3) give just (0.3, 0). In later pairs
                // both (0, 0) and (0.3, 0) are kept as a step.
                if (!(primero && x < xIzqSup)) l_insertar_cola(copia(h), bordeIzq);
                l_insertar_cola(p_crea(xIzqSup, h->y), bordeIzq);
            }
        }
    }
    // Right end, mirrored.
    {
        // bordeDer is filled from bottom to top like bordeIzq; the caller reverses only the left
        // one when it closes the outline.
        punto_t *h = (punto_t *)l_cola(bordeInf);
        const double x = h->x;
        ASERTO_TEXTO(ES_MAYOR(x, xIzqSup), "ES_MAYOR(x, xIzqSup)");
        if (SON_IGUALES(x, xDerSup)) {
            h->x = xDerSup;
            l_insertar_cola(copia(h), bordeDer);
        } else {
            BOOL viene = supVieneDer != 0;
            if (!viene && infSigueDer == 0) viene = CIERTO;
            if (!viene) {
                punto_t esquina{x, ySupDer};
                BOOL tomada = FALSO;
                // Here the upper line overhangs when its end is greater: a lower end (4.5, 0)
                // against an upper end (5, 3) moves the upper tail to (4.5, 3).
                if (x < xDerSup) {
                    p_libera((punto_t *)l_extraer_cola(bordeSup));
                    const punto_t *ant = (const punto_t *)l_cola(bordeSup);
                    ASERTO_TEXTO(ant != NULL && ES_MENOR(ant->x, x), "ES_MENOR(xs, x)");
                    l_insertar_cola(p_crea(esquina.x, esquina.y), bordeSup);
                    tomada = CIERTO;
                }
                l_insertar_cola(copia(h), bordeDer);
                if (!tomada) l_insertar_cola(p_crea(esquina.x, esquina.y), bordeDer);
            } else {
                if (!(primero && x > xDerSup)) l_insertar_cola(copia(h), bordeDer);
                l_insertar_cola(p_crea(xDerSup, h->y), bordeDer);
            }
        }
    }
}

/* ---------------------------------------------------------------- the contour */

static void libera_linea(lista_t *l)
{
    if (l != NULL) l_destruir_con_datos((l_destructor_t)p_libera, l);
}

// Builds one border line per floor, joins neighbouring lines from the bottom up, and chains the
// pieces into one list. Once contorno is given, a failure leaves *contorno, and *interiores if
// passed, at NULL, so the caller can test the results alone.
void contmur_contorno_muro(uint16_t idMuro, uint16_t nplI, uint16_t nplF, BOOL descontarExtremosEnPilarOMuro,
                           BOOL contornoDeUnaPlanta, lista_t **contorno, lista_t **interiores, obra_t *obra)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL) return;
    *contorno = NULL;
    if (contornoDeUnaPlanta)
        ASERTO_TEXTO(interiores && descontarExtremosEnPilarOMuro && nplF == (unsigned short)(nplI + 1),
                     "interiores && descontarExtremosEnPilarOMuro && nplF == (unsigned short)(nplI + 1)");
    else
        ASERTO_TEXTO(interiores == NULL, "interiores == NULL");
    if (interiores != NULL) *interiores = NULL;
    ASERTO_TEXTO(nplF > nplI, "nplF > nplI");
    muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    ASERTO_PUNTERO(muro);
    // Requiring nplF > nplI also guarantees at least two border lines, which the joining loop and
    // the top line below rely on.
    if (muro == NULL || nplF <= nplI || (contornoDeUnaPlanta && interiores == NULL)) return;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    const uint16_t nplIMuro = vdef_primera_planta_grupo(gpi), nplFMuro = vdef_ultima_planta_grupo(gpf);
    ASERTO_TEXTO(nplI >= nplIMuro && nplF <= nplFMuro, "nplI >= nplIMuro && nplF <= nplFMuro");
    if (nplI < nplIMuro || nplF > nplFMuro) return;

    // Both end floors count: floors 2 to 5 give four lines, each stored at index npl - nplI.
    const size_t n = (size_t)(nplF - nplI) + 1;
    std::vector<lista_t *> bordes(n, NULL);
    std::vector<uint16_t> izqViene(n, 0), izqSigue(n, 0), derViene(n, 0), derSigue(n, 0);
    double cose = 0.0, seno = 0.0;
    lista_t *pilares = contornoDeUnaPlanta ? l_crear() : NULL, *cruces = contornoDeUnaPlanta ? l_crear() : NULL;
    lista_t *cadena = NULL;
    apoyo_t *primerAp = NULL, *ultimoAp = NULL;
    punto_t origen{0, 0};
    uint16_t grupoAnterior = USHRT_MAX;
    BOOL bien = CIERTO;
    for (uint16_t npl = nplI; npl <= nplF && bien; npl++) {
        const uint16_t g = obra_grupo_de_planta(obra, npl);
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        // Floors of one group share the beam chain, so it is rebuilt only when the group changes;
        // until then primerAp and ultimoAp keep the supports found by the last build.
        if (g != grupoAnterior) {
            if (cadena != NULL) l_destruir(cadena);
            cadena = NULL;
            ASERTO_TEXTO(pl != NULL, "plActual != NULL");
            if (pl != NULL)
                cadena = contmur_vigas_muro(muro, pl, npl, obra, &primerAp, &ultimoAp, NULL, NULL, NULL);
            grupoAnterior = g;
        }
        if (pl == NULL || cadena == NULL) {
            bien = FALSO;
            break;
        }
        // The first support of the lowest floor gives one origin that is passed on for every
        // floor, so that abscissas of different floors can be compared when the lines are joined.
        if (npl == nplI && ap_punto(primerAp) != NULL) origen = *ap_punto(primerAp);
        const size_t k = (size_t)(npl - nplI);
        // A storey panel ends under its upper floor, so nplF is the one that uses the bottom
        // faces; a full contour starts at the bottom faces of nplI and uses the top faces on the
        // floors above.
        const BOOL inferior = contornoDeUnaPlanta ? npl == nplF : npl == nplI;
        bordes[k] = contmur_puntos_borde_planta(cadena, pl, inferior, primerAp, ultimoAp, npl, npl == nplFMuro,
                                                contornoDeUnaPlanta, pilares, cruces, descontarExtremosEnPilarOMuro,
                                                npl == nplI, &izqViene[k], &izqSigue[k], &derViene[k], &derSigue[k],
                                                NULL, NULL, &cose, &seno, &origen, obra);
        const BOOL conPuntos = bordes[k] != NULL && l_longitud(bordes[k]) > 1;
        ASERTO_TEXTO(conPuntos, "l_longitud(puntosBorde[npl-nplI]) > 1");
        if (!conPuntos) bien = FALSO;
    }
    if (cadena != NULL) l_destruir(cadena);

    // The interior elements are completed against the panel's lower line while that line is still
    // whole, since the joining below strips its ends. Columns go first, which fixes their place in
    // the list.
    if (bien && contornoDeUnaPlanta) {
        *interiores = l_crear();
        contmur_completa_interiores(CIERTO, pilares, bordes[0], *interiores);
        contmur_completa_interiores(FALSO, cruces, bordes[0], *interiores);
        // Both lists have been handed over, and clearing the pointers keeps the releases below
        // from touching them.
        pilares = cruces = NULL;
    }
    if (pilares != NULL) l_liberar(pilares);
    if (cruces != NULL) l_liberar(cruces);
    if (!bien) {
        // Floors the loop did not reach still hold NULL, which libera_linea accepts.
        for (lista_t *b : bordes) libera_linea(b);
        return;
    }

    lista_t *c = bordes[0];
    lista_t *izq = l_crear(), *der = l_crear();
    // The order matters: joining a pair may move the ends of bordes[k], and the next pair then
    // uses those moved ends as its lower ones.
    for (size_t k = 1; k < n; k++) {
        contmur_une_bordes(bordes[k - 1], bordes[k], izqSigue[k - 1], izqViene[k], derSigue[k - 1], derViene[k],
                           k == 1, izq, der);
        if (k == 1) {   // the sides hold their copies now
            p_libera((punto_t *)l_extraer_cabeza(c));
            p_libera((punto_t *)l_extraer_cola(c));
        } else {
            // Only the end points of an intermediate floor shape the outline, and the sides
            // already hold copies of them, so the whole line can go.
            libera_linea(bordes[k - 1]);
        }
        bordes[k - 1] = NULL;
    }
    while (l_longitud(der) > 0) l_insertar_cola(l_extraer_cabeza(der), c);
    // Example: bottom (0, 0)-(5, 0) and top (0, 3)-(5, 3). The bottom has lost both ends, the
    // right side adds (5, 0), the reversed top adds (5, 3) and (0, 3), and the reversed left side
    // adds (0, 0), which closes back to (5, 0).
    lista_t *arriba = bordes[n - 1];
    while (l_longitud(arriba) > 0) l_insertar_cola(l_extraer_cola(arriba), c);
    while (l_longitud(izq) > 0) l_insertar_cola(l_extraer_cola(izq), c);
    // The loops above moved the points into c, so only the empty list heads are released.
    l_destruir(arriba);
    l_destruir(izq);
    l_destruir(der);
    *contorno = c;
}

/* ---------------------------------------------------------------- the self-check */

static BOOL dentro(const lista_t *exterior, const lista_t *rec)
{
    // A missing region counts as not inside, so it leads to a warning rather than passing
    // unnoticed.
    return exterior != NULL && rec != NULL && r_contiene_rec(exterior, rec, CIERTO);
}

void contmur_comprueba_contornos(uint16_t idMuro, obra_t *obra)
{
    if (!MIMAQUINA) return;   // a developer's check only
    muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    const uint16_t nplI = vdef_primera_planta_grupo(gpi), nplF = vdef_ultima_planta_grupo(gpf);
    if (nplF <= nplI) return;
    lista_t *exterior = NULL;
    // The untrimmed contour over the wall's full height is the reference for the checks below;
    // without it there is nothing to compare.
    contmur_contorno_muro(idMuro, nplI, nplF, FALSO, FALSO, &exterior, NULL, obra);
    if (exterior == NULL) return;
    fd_puntos(exterior);
    // Checked only for walls of two storeys or more; with a single one the loop below covers the
    // same range.
    if (nplI + 1 < nplF) {
        lista_t *interior = NULL;
        contmur_contorno_muro(idMuro, nplI, nplF, CIERTO, FALSO, &interior, NULL, obra);
        if (interior != NULL) {
            fd_puntos(interior);
            if (!dentro(exterior, interior))
                aviso_interno("El contorno interior del muro con id %d esta fuera del exterior", 0, (int)idMuro);
            r_libera(interior);
        }
    }
    // Takes consecutive pairs: floors 1 to 4 give the panels 1-2, 2-3 and 3-4.
    for (uint16_t g = nplI; g < nplF; g++) {
        lista_t *planta = NULL, *interiores = NULL;
        contmur_contorno_muro(idMuro, g, (uint16_t)(g + 1), CIERTO, CIERTO, &planta, &interiores, obra);
        if (planta != NULL) {
            fd_puntos(planta);
            if (!dentro(exterior, planta))
                aviso_interno("El contorno de las plantas %d-%d del muro con id %d esta fuera del exterior", 0,
                              (int)g, (int)g + 1, (int)idMuro);
            // Numbers the elements in list order, so the warning can name the one that fails.
            int num = 1;
            for (nodo_lista_t *n = interiores != NULL ? l_primero(interiores) : NULL; n != NULL;
                 n = l_siguiente(n, interiores), num++) {
                lista_t *rect = contmur_rectangulo_interior((const interior_muro_t *)l_dato(n));
                fd_puntos(rect);
                if (!dentro(planta, rect))
                    aviso_interno("El contorno interior %d de las plantas %d-%d del muro con id %d esta fuera del "
                                  "contorno de la planta",
                                  0, num, (int)g, (int)g + 1, (int)idMuro);
                r_libera(rect);
            }
            r_libera(planta);
        }
        if (interiores != NULL) l_liberar(interiores);
    }
    r_libera(exterior);
}
