// vigmuro.cpp - wall-beam widths and foundation roles.
#define MODULO_FUENTE "vigmuro (ceGEN)"

#include "vigmuro.h"

#include "murobra.h"
#include "obra.h"
#include "veassert.h"
#include "defmath.h"

static int32_t s_entrando_vigas_de_cimentacion_de_muro = MURO_CIMENTACION_VACIO;

datosMuro *vsec_datos_muro(const datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return NULL;
    ASERTO(sec->tipoViga == VMURO_OBRA);
    ASERTO_PUNTERO(sec->datos);
    return sec->tipoViga == VMURO_OBRA ? sec->datos : NULL;
}

uint16_t vi_id_muro(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0;
    const datosMuro *m = vsec_datos_muro(&vi->secViga);
    return m != NULL ? m->idMuro : 0;
}

BOOL vi_es_apoyo_muro(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    const datosMuro *m = vsec_datos_muro(&vi->secViga);
    if (m == NULL) return FALSO;
    const BOOL izq = m->tipoApoyoEnMuroIzq != NO_ES_APOYO_MURO;
    ASERTO(izq == (m->tipoApoyoEnMuroDer != NO_ES_APOYO_MURO));
    return izq;
}

/* ---------------------------------------------------------------- widths */

// Flange of one side of a wall beam.
static double vsec_ala_muro(int tipo, double anchoMuro, double anchoDeVigaPegada, double difAncho, double *otraAla,
                            int16_t *vistaSuperior, int16_t *esBorde, int16_t *seSumaAlAncho)
{
    ASERTO(difAncho >= 0. && anchoDeVigaPegada >= 0. && anchoMuro > difAncho);
    double ala;
    *otraAla = 0.0;
    if (tipo > 8) {
        ERROR_INTERNO();
        ala = -1.0;
        *vistaSuperior = *esBorde = *seSumaAlAncho = 255;
    } else if (tipo == MURO_APOYADO && difAncho > 0.) {
        if (anchoDeVigaPegada > 0. && ES_MAYOR(anchoDeVigaPegada, difAncho)) {
            *otraAla = anchoMuro - difAncho;
            ala = anchoDeVigaPegada - difAncho;
            *vistaSuperior = 0;
            *esBorde = 0;
            *seSumaAlAncho = 1;
        } else {
            ala = difAncho;
            *vistaSuperior = 1;
            *esBorde = anchoDeVigaPegada > 0. ? 1 : 0;
            *seSumaAlAncho = 0;
        }
    } else if (tipo == 1) {
        ASERTO(anchoDeVigaPegada == 0.);
        ala = difAncho;
        *vistaSuperior = 1;
        *esBorde = 0;
        *seSumaAlAncho = 0;
    } else {
        ASERTO(difAncho == 0.);
        ala = anchoDeVigaPegada;
        *vistaSuperior = 1;
        *esBorde = tipo != 0 ? 1 : 0;
        *seSumaAlAncho = 1;
    }
    ASERTO(ala >= 0. && (*vistaSuperior == 0 || *vistaSuperior == 1) && (*esBorde == 0 || *esBorde == 1) &&
           (*seSumaAlAncho == 0 || *seSumaAlAncho == 1));
    if (!(ala > 0.)) *esBorde = 0;
    return ala;
}

double vsec_geometria_muro(const datosSeccionViga *sec, double *alaIzq, int16_t *vistaIzq, int16_t *esBordeIzq,
                           double *alaDer, int16_t *vistaDer, int16_t *esBordeDer, double *anchoIzq,
                           double *anchoDer, int16_t *bordeI, int16_t *bordeD)
{
    ASERTO((anchoIzq == NULL) == (anchoDer == NULL));
    ASERTO((bordeI == NULL) == (bordeD == NULL));
    const datosMuro *m = vsec_datos_muro(sec);
    if (m == NULL) return 0.0;
    double otraI, otraD;
    int16_t vI, vD, bI, bD, sumaI, sumaD;
    double alaI = vsec_ala_muro(m->tipoApoyoEnMuroIzq, sec->ancho, m->anchoVigaIzq, m->difAnchoIzq, &otraI, &vI, &bI,
                                &sumaI);
    double alaD = vsec_ala_muro(m->tipoApoyoEnMuroDer, sec->ancho, m->anchoVigaDer, m->difAnchoDer, &otraD, &vD, &bD,
                                &sumaD);
    double parteI = sumaI == 1 ? alaI : 0.0, parteD = sumaD == 1 ? alaD : 0.0;
    if (alaI > 0. && otraD > 0.) {
        ASERTO(m->tipoApoyoEnMuroDer == MURO_APOYADO && m->difAnchoDer > 0. && m->anchoVigaDer > 0.);
        alaD = m->anchoVigaDer;
        vD = bD = 1;
        parteD = m->anchoVigaDer - m->difAnchoDer;
        otraD = 0.0;
    }
    if (alaD > 0. && otraI > 0.) {
        alaI = m->anchoVigaIzq;
        vI = bI = 1;
        parteI = m->anchoVigaIzq - m->difAnchoIzq;
        otraI = 0.0;
    }
    int16_t bordeIzq, bordeDer;
    if (otraI > 0.) {
        ASERTO_TEXTO(alaD == 0., "alad == 0.");
        bordeIzq = 2;
    } else {
        bordeIzq = alaI > 0. ? 1 : 0;
    }
    if (otraD > 0.) {
        ASERTO_TEXTO(alaI == 0., "alai == 0.");
        bordeDer = 1;
    } else {
        bordeDer = alaD > 0. ? 2 : 3;
    }
    ASERTO_TEXTO(bordeDer > bordeIzq, "*bordeD > *bordeI");
    double flIzq = alaI, flDer = alaD;
    if (otraD > 0.) {
        flIzq = otraD;
        vI = bI = 1;
        parteI = 0.0;
    }
    if (otraI > 0.) {
        flDer = otraI;
        vD = bD = 1;
        parteD = 0.0;
    }
    if (alaIzq != NULL) *alaIzq = flIzq;
    if (vistaIzq != NULL) *vistaIzq = vI;
    if (esBordeIzq != NULL) *esBordeIzq = bI;
    if (alaDer != NULL) *alaDer = flDer;
    if (vistaDer != NULL) *vistaDer = vD;
    if (esBordeDer != NULL) *esBordeDer = bD;
    if (anchoIzq != NULL) *anchoIzq = m->anchoIzq + parteI;
    if (anchoDer != NULL) *anchoDer = m->anchoDer + parteD;
    if (bordeI != NULL) *bordeI = bordeIzq;
    if (bordeD != NULL) *bordeD = bordeDer;
    return sec->ancho + parteI + parteD;
}

/* ---------------------------------------------------------------- foundation roles */

// The foundation kind of the beam's wall: its job wall's, or the kind of
// the wall being entered; -1 when the beam does not rest on a wall.
static int32_t tipo_cimentacion(const viga_t *vi, obra_t *obra)
{
    if (vi == NULL || vi->secViga.tipoViga != VMURO_OBRA || vi->secViga.datos == NULL) return -1;
    if (!vi_es_apoyo_muro(vi)) return -1;
    const muro_t *muro = obra != NULL ? mur_busca_muro(vi->secViga.datos->idMuro, obra_muros(obra)) : NULL;
    if (muro != NULL) return mur_tipo_cimentacion(muro);
    return s_entrando_vigas_de_cimentacion_de_muro;
}

BOOL vi_es_viga_base_de_muro(const viga_t *vi, obra_t *obra)
{
    const int32_t t = tipo_cimentacion(vi, obra);
    return t == MURO_VIGA_CIMENTACION || t == MURO_ZAPATA_CORRIDA || t == MURO_SIN_VINCULACION_EXTERIOR;
}

BOOL vi_es_viga_cimentacion(const viga_t *vi, obra_t *obra)
{
    ASERTO_PUNTERO(vi);
    if (vi != NULL && vi->secViga.tipoViga == VCIMENTACION) return CIERTO;
    const int32_t t = tipo_cimentacion(vi, obra);
    return t == MURO_VIGA_CIMENTACION || t == MURO_ZAPATA_CORRIDA;
}

BOOL vi_es_viga_de_zapata_corrida(const viga_t *vi, obra_t *obra)
{
    return tipo_cimentacion(vi, obra) == MURO_ZAPATA_CORRIDA;
}

BOOL vi_es_viga_sin_vinculacion_exterior(const viga_t *vi, obra_t *obra)
{
    return tipo_cimentacion(vi, obra) == MURO_SIN_VINCULACION_EXTERIOR;
}

void vi_asigna_entrando_vigas_cimentacion_muro(int32_t modo)
{
    ASERTO(modo == MURO_CIMENTACION_VACIO || s_entrando_vigas_de_cimentacion_de_muro == MURO_CIMENTACION_VACIO);
    s_entrando_vigas_de_cimentacion_de_muro = modo;
}
