// etiqlis.cpp - the beam label record from the span record (etiqlis.h).
#define MODULO_FUENTE "etiqlis (UNIDIR)"

#include "etiqlis.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dibetivi.h"
#include "etv.h"
#include "favl.h"
#include "portico.h"
#include "veassert.h"
#include "vigfich.h"
#include "vigl.h"
#include "vigtramo.h"

// Copies one beam span into the label record the sheets print. The span comes either from the
// job's stored frame, whose bars are computed on the spot, or, with SI_BASIC set, from the older
// reinforcement file through favl. Both sources fill the same local span record, and a single
// conversion then writes the label, so the label is touched only after the source has answered.
// Registering the filler puts it in the sheets' slot.
static etv_barras_t barras(const etv_grupo_t &g) { return {g.numero, g.diam, (uint16_t)g.longitud}; }

static void nombre(char *destino, const char *ref, size_t n)
{
    // The source field may fill all its n bytes with no terminator, so the length is bounded by n
    // and destino needs n + 1 bytes.
    const size_t l = strnlen(ref, n);
    memcpy(destino, ref, l);
    destino[l] = '\0';
}

void ilj_etiqueta_de_tramo(const struct etv_tramo_t *t, struct etv_t *e)
{
    if (t == NULL || e == NULL) return;
    nombre(e->nombreOrigen, t->refOrg, sizeof t->refOrg);
    nombre(e->nombreExtremo, t->refExt, sizeof t->refExt);
    e->ancho = (uint16_t)t->ancho;
    e->canto = (uint16_t)t->alto;
    e->ancho2 = (uint16_t)t->anchoTotal;
    e->canto2 = (uint16_t)t->altoAlas;
    e->longitud = (uint16_t)t->luz;
    for (int i = 0; i < 3; i++) {
        e->negativosIzq[i] = barras(t->negIzq[i]);
        e->negativosDer[i] = barras(t->negDer[i]);
        e->anclajeNegativosIzq[i] = (uint16_t)t->negIzqFuera[i];
        e->anclajeNegativosDer[i] = (uint16_t)t->negDerFuera[i];
        e->inferiores[i] = barras(t->positivos[i]);
        e->patillaInfOrigen[i] = (uint16_t)t->posPataIzq[i];
        e->patillaInfExtremo[i] = (uint16_t)t->posPataDer[i];
        e->prolongInfOrigen[i] = (uint16_t)t->posFueraIzq[i];
        e->prolongInfExtremo[i] = (uint16_t)t->posFueraDer[i];
    }
    e->numMontaje = t->montajeNumero;
    e->diametroMontaje = t->montajeDiam;
    double pi, pd, mo, me, ei, ed;
    const double montaje = etv_montaje(t, &pi, &pd, &mo, &me, &ei, &ed);
    // Rounded to whole hundredths, so 4.35 is stored as 435; the other six results of etv_montaje
    // are not used here.
    e->longitudMontaje = (uint16_t)std::lround(montaje * 100);
    e->numCelosias = t->celosias[0].numero;
    e->numCelosiasIzq = t->celosias[1].numero;
    e->valorCelosiasIzq = (uint16_t)t->celosias[1].longitud;
    e->numCelosiasDer = t->celosias[2].numero;
    e->valorCelosiasDer = (uint16_t)t->celosias[2].longitud;
    // The label keeps its zones in the order left, right, centre.
    const etv_estribo_t *z[3] = {&t->estriboIzq, &t->estriboDer, &t->estriboCentro};
    for (int i = 0; i < 3; i++)
        e->estribos[i] = {{z[i]->num_cercos, z[i]->cant_cercos, z[i]->num_ramas, z[i]->cant_ramas}, z[i]->diam,
                          z[i]->separacion, (uint16_t)z[i]->longitud};
    e->tipoApoyo[0] = t->tipoNudoOrg;
    e->tipoApoyo[1] = t->tipoNudoExt;
    e->anchoApoyo[0] = (uint16_t)t->anchoInfOrg;
    e->anchoApoyo[1] = (uint16_t)t->anchoInfExt;
    e->tipoViga = t->tipoTramo;
    // The span holds this as an unsigned byte but it carries a sign: 255 becomes -1.
    e->vuelo[0] = (int8_t)t->extraOrg;
    e->vuelo[1] = (int8_t)t->extraExt;
    e->aviso = t->noCabe != 0 ? 1 : 0;
}

// Span indiceViga - 1 of a stored frame.
static BOOL del_portico(int16_t alineacion, int16_t grupo, int16_t indiceViga, etv_tramo_t *t)
{
    struct portico *p = vig_lee_portico((uint16_t)grupo, (uint16_t)alineacion);
    if (p == NULL) return FALSO;
    BOOL bien = FALSO;
    // A beam number past the last span leaves bien at FALSO, and the frame is still released
    // below.
    if (indiceViga <= (int16_t)vig_num_tramos_portico(p)) {
        struct opciones *o = vig_lee_opciones();
        const double recLat = etv_recubrimiento_lateral(p, o);
        if (o != NULL) vig_libera_opciones(o);
        array_t *montaje = vigl_barras_montaje(p, recLat), *positivas = vigl_barras_positivas(p, recLat);
        // The label counts beams from 1 and etv_rellena from 0. Both bar lists have to live until
        // this call has used them.
        etv_rellena(p, montaje, positivas, (uint16_t)(indiceViga - 1), recLat, t);
        vigl_libera_barras(montaje);
        vigl_libera_barras(positivas);
        bien = CIERTO;
    }
    vig_libera_portico(p);
    return bien;
}

BOOL ilj_rellena_etiqueta(struct etv_t *etv, int16_t alineacion, int16_t grupo, int16_t indiceViga)
{
    ASERTO(etv != NULL);
    if (etv == NULL || alineacion <= 0 || grupo < 0 || indiceViga <= 0) return FALSO;
    etv_tramo_t t;
    // favl_lee_vano leaves alone the fields its file does not set, so the record must start at
    // zero.
    memset(&t, 0, sizeof t);
    if (getenv("SI_BASIC") != NULL) {
        // The count also tells which beam is last, which changes how favl reads the far end. With
        // no file open it is 0 and every beam is refused.
        const int16_t n = favl_num_vanos_portico(alineacion, grupo);
        if (indiceViga > n || !favl_lee_vano(indiceViga, alineacion, grupo, &t, indiceViga == n, NULL))
            return FALSO;
    } else if (!del_portico(alineacion, grupo, indiceViga, &t)) {
        return FALSO;
    }
    ilj_etiqueta_de_tramo(&t, etv);
    return CIERTO;
}

void ilj_registra_etiquetas(void) { detv_registra_relleno(ilj_rellena_etiqueta, NULL); }
