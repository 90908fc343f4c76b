// etiqetv.cpp - the beam label codes' record from the label record (etiqetv.h).
#include "etiqetv.h"

#include <cstring>

#include "etv.h"
#include "portico.h"
#include "vigtramo.h"

// Turns the frame detailing's label record into the record the codes file is printed from.
// etiq_etv_rellena checks the span, has a temporary record filled on the stack and passes it to
// etiq_etv_de_tramo, which moves it field by field with no arithmetic. The temporary is gone on
// return, so all that is kept must be copied by value.
static etiq_juego_t juego(const struct etv_grupo_t &g) { return {g.numero, g.diam, g.longitud}; }

void etiq_etv_de_tramo(const struct etv_tramo_t *o, etiq_etv_t *e)
{
    // The caller puts the block's name in the record before the call, and the source record does
    // not supply it. It is set aside here because the memset that zeroes the fields without a
    // source would wipe it too.
    char nombre[sizeof e->nombre];
    std::memcpy(nombre, e->nombre, sizeof nombre);
    std::memset(e, 0, sizeof *e);
    std::memcpy(e->nombre, nombre, sizeof nombre);
    std::memcpy(e->refOrg, o->refOrg, sizeof o->refOrg);   // 6 into 7, terminated
    std::memcpy(e->refExt, o->refExt, sizeof o->refExt);
    e->refOrg[sizeof e->refOrg - 1] = e->refExt[sizeof e->refExt - 1] = '\0';
    e->ancho1 = o->ancho;
    e->canto1 = o->alto;
    e->ancho2 = o->anchoTotal;
    e->canto2 = o->altoAlas;
    e->luz = o->luz;
    // The order of these rows is a contract with etiq_escribe_tramo, which prints row 0 as NRI,
    // then NRD, NPI and NPD. Both tables here must change together with the formats there.
    const struct etv_grupo_t *neg[4] = {o->negIzq, o->negDer, o->negPasaIzq, o->negPasaDer};
    const int16_t *valor[4] = {o->negIzqFuera, o->negDerFuera, o->negPasaIzqFuera, o->negPasaDerFuera};
    for (int k = 0; k < 4; k++)
        for (int i = 0; i < 3; i++) {
            e->negativos[k][i] = juego(neg[k][i]);
            e->valorNegativos[k][i] = valor[k][i];
        }
    e->numMontaje = o->montajeNumero;
    e->diamMontaje = o->montajeDiam;
    e->longMontaje = o->montajeLuz;
    e->valorMontajeOrg = o->montajeIzq;
    e->valorMontajeExt = o->montajeDer;
    e->recorteMontajeOrg = o->montajeDentroIzq;
    e->recorteMontajeExt = o->montajeDentroDer;
    for (int i = 0; i < 3; i++) {
        e->positivos[i] = juego(o->positivos[i]);
        e->celosias[i] = {o->celosias[i].numero, o->celosias[i].longitud};
        e->posiciones[ETIQ_PI][i] = o->posPataIzq[i];
        e->posiciones[ETIQ_PD][i] = o->posPataDer[i];
        e->posiciones[ETIQ_RI][i] = o->posFueraIzq[i];
        e->posiciones[ETIQ_RD][i] = o->posFueraDer[i];
    }
    e->macizadoOrg = o->macizadoOrg;
    e->macizadoExt = o->macizadoExt;
    // Order left, right, centre, while the codes file prints left, centre, right; the writer picks
    // its rows by the ETIQ_EST constants.
    const struct etv_estribo_t *est[3] = {&o->estriboIzq, &o->estriboDer, &o->estriboCentro};
    for (int i = 0; i < 3; i++)
        e->estribos[i] = {est[i]->num_cercos, est[i]->cant_cercos, est[i]->num_ramas, est[i]->cant_ramas,
                          est[i]->diam,       est[i]->separacion,  est[i]->longitud};
    e->tipoOrg = (int8_t)o->tipoNudoOrg;
    e->tipoExt = (int8_t)o->tipoNudoExt;
    e->tipo = (int8_t)o->tipoTramo;
    e->serie = (int8_t)o->serie;
    e->anchoOrg = o->anchoInfOrg;
    e->anchoExt = o->anchoInfExt;
    e->prolOrg = (int8_t)o->extraOrg;
    e->prolExt = (int8_t)o->extraExt;
    e->numPiel = o->pielPorCara;
    e->diamPiel = o->pielDiam;
    // With this flag set the writer prints a notice in place of all the bar lines.
    e->error = o->noCabe ? CIERTO : FALSO;
}

BOOL etiq_etv_rellena(void *portico, void *montaje, void *positivas, int16_t tramo, const void *opciones,
                      struct obra_t *obra, etiq_etv_t *etv)
{
    (void)obra;
    const struct portico *p = (const struct portico *)portico;
    // Spans count from 0 here, so a frame of 3 takes 0 to 2. A refused span leaves etv untouched,
    // and etiq_escribe_portico then goes on to the next one.
    if (p == NULL || tramo < 0 || tramo >= (int16_t)vig_num_tramos_portico(p)) return FALSO;
    // the lateral cover of the frame's kind decides which span a skin bar reaches
    const double recLat = etv_recubrimiento_lateral(p, (const struct opciones *)opciones);
    struct etv_tramo_t t;
    std::memset(t.texto, 0, sizeof t.texto);
    etv_rellena(p, (const array_t *)montaje, (const array_t *)positivas, (uint16_t)tramo, recLat, &t);
    etiq_etv_de_tramo(&t, etv);
    return CIERTO;
}
