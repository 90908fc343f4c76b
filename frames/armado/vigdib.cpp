// vigdib.cpp - the frame's drawing data (vigdib.h).
#include "vigdib.h"

#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigtramo.h"

#define MODULO_FUENTE "vigdib.cpp (PORTICO)"

static BOOL iguales_piezas(const struct tramo_pilar &a, const struct tramo_pilar &b)
{
    if (a.tipoPil != b.tipoPil) return FALSO;
    switch (a.tipoPil) {
    case pil_RECT: return PORT_IGUALES(a.sr.anchox, b.sr.anchox) && PORT_IGUALES(a.sr.anchoy, b.sr.anchoy);
    case pil_CIRC: return PORT_IGUALES(a.sc.diam, b.sc.diam);
    default: ERROR_INTERNO(); return FALSO;
    }
}

static BOOL iguales_pilares(const struct datos_pilar &a, const struct datos_pilar &b)
{
    if (a.posicion != b.posicion || a.apeado != b.apeado || a.existe_arriba != b.existe_arriba ||
        a.existe_abajo != b.existe_abajo || a.numTramos != b.numTramos)
        return FALSO;
    if (!PORT_IGUALES(a.dt, b.dt) || !PORT_IGUALES(a.angulo, b.angulo) ||
        !PORT_IGUALES(a.dz_cambio_seccion, b.dz_cambio_seccion))
        return FALSO;
    for (uint16_t j = 0; j < a.numTramos; j++)
        if (!iguales_piezas(a.tramo[j], b.tramo[j])) return FALSO;
    return CIERTO;
}

BOOL vig_son_iguales_nudos(const struct nudo *a, const struct nudo *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->tipoNudo != b->tipoNudo || a->vertice != b->vertice || !PORT_IGUALES(a->dl, b->dl)) return FALSO;
    switch (a->tipoNudo) {
    case NUD_PILAR: return iguales_pilares(a->datosPilar, b->datosPilar);
    case NUD_BROCHAL: return vig_son_iguales_tramos(&a->datosBrochal, &b->datosBrochal);
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL vig_son_iguales_vibradores(const struct vibrador *a, const struct vibrador *b)
{
    return a->viga == b->viga && PORT_IGUALES(a->posicion, b->posicion) && PORT_IGUALES(a->diametro, b->diametro);
}

BOOL vig_son_iguales_secciones(const struct seccion_portico *a, const struct seccion_portico *b)
{
    return a->viga_sup == b->viga_sup && a->viga_inf == b->viga_inf && PORT_IGUALES(a->dl_sup, b->dl_sup) &&
           PORT_IGUALES(a->dl_inf, b->dl_inf);
}

void vig_libera_nudo(struct nudo *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return;
    ASERTO((nudo->numRefs == 0) == (nudo->ref == NULL));
    if (nudo->ref != NULL) {
        for (uint16_t i = 0; i < nudo->numRefs; i++) cad_libera(nudo->ref[i]);
        mem_free(nudo->ref);
    }
    nudo->ref = NULL;
    nudo->numRefs = 0;
    switch (nudo->tipoNudo) {
    case NUD_PILAR:
        ASERTO((nudo->datosPilar.numTramos == 0) == (nudo->datosPilar.tramo == NULL));
        if (nudo->datosPilar.tramo != NULL) mem_free(nudo->datosPilar.tramo);
        nudo->datosPilar.tramo = NULL;
        nudo->datosPilar.numTramos = 0;
        break;
    case NUD_BROCHAL: vig_libera_tramo(&nudo->datosBrochal); break;
    default: ERROR_INTERNO(); break;   // nothing known to free
    }
}

void vig_libera_seccion(struct seccion_portico *seccion)
{
    ASERTO_PUNTERO(seccion);
    if (seccion == NULL) return;
    if (seccion->intervalos != NULL) arr_Destruir(seccion->intervalos);
    seccion->intervalos = NULL;
    if (seccion->texto != NULL) cad_libera(seccion->texto);
    seccion->texto = NULL;
}
