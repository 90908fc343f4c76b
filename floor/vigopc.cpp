// vigopc.cpp - beam labels, options, results and comparisons (see vigopc.h).
#define MODULO_FUENTE "vigopc (ceGEN)"

#include "vigopc.h"

#include <cmath>
#include <cstring>

#include "apoyo.h"
#include "bigpilar.h"
#include "datosobr.h"
#include "defmath.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkstr.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"


/* ---------------------------------------------------------------- label */

void vi_posicion_rotulo(const viga_t *vi, double *posDx, double *posDy, uint8_t *posAuto, uint8_t *lado)
{
    // All four outputs are required; when one is missing the function returns with none of them
    // written, so a caller cannot ask for part of the position.
    ASERTO(vi && lado && posAuto && posDy && posDx);
    if (!(vi && lado && posAuto && posDy && posDx)) return;
    *posDx = vi->rotuloDx;
    *posDy = vi->rotuloDy;
    *posAuto = vi->rotuloAuto;
    *lado = vi->rotuloLado;
}

void vi_asigna_posicion_rotulo(uint8_t posAuto, double posDx, double posDy, double lado, viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return;
    vi->rotuloAuto = posAuto;
    vi->rotuloDx = (float)posDx;
    vi->rotuloDy = (float)posDy;
    vi->rotuloLado = (uint8_t)(int)lado;
}

void vi_asigna_rotulo_automatico(uint8_t posAuto, viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi != NULL) vi->rotuloAuto = posAuto;
}

const char *vi_texto_rotulo(const viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    return vi != NULL ? vi->rotuloTexto : NULL;
}

void vi_asigna_texto_rotulo(const char *texto, viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return;
    // The new text is duplicated before the old one is freed, so texto may point at the beam's own
    // current label. The beam owns its copy and the caller keeps its string. A pointer obtained
    // earlier from vi_texto_rotulo is no longer valid after this call.
    char *viejo = vi->rotuloTexto;
    vi->rotuloTexto = (texto != NULL && texto[0] != '\0') ? cad_duplica(texto) : NULL;
    if (viejo != NULL) cad_libera(viejo);
}

/* ---------------------------------------------------------------- fixity, deflections */

void vi_asigna_coef_empotramiento(viga_t *vi, int extremo, double coef)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    ASERTO(extremo == 0 || extremo == 1);
    if (vi == NULL || (extremo != 0 && extremo != 1)) return;
    // Adding 0.5 and taking the floor rounds to the nearest ten-thousandth: 0.75 is stored as
    // 7500. The limits keep the value inside uint16_t, so negative coefficients become 0 and the
    // largest that can be kept is 6.5535.
    double v = floor(coef * 10000.0 + 0.5);
    if (v < 0) v = 0;
    if (v > 65535) v = 65535;
    vi->coefEmpotramiento[extremo] = (uint16_t)v;
}

void vi_coefs_empotramiento(const viga_t *vi, double *org, double *ext)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return;
    if (org != NULL) *org = vi->coefEmpotramiento[0] / 10000.0;
    if (ext != NULL) *ext = vi->coefEmpotramiento[1] / 10000.0;
}

void vi_asigna_flechas(double flecha, double flechaSCU, viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return;
    vi->flecha = (float)flecha;
    // The limit of 32 gives at most 32000 after scaling, which fits in int16_t; without it the
    // narrowing could change the sign. The packed flecha is stored as it comes, so the caller must
    // have built it already.
    if (flechaSCU > 32.0) flechaSCU = 32.0;
    if (flechaSCU < -32.0) flechaSCU = -32.0;
    vi->flechaSCU = (int16_t)lround(flechaSCU * 1000.0);
}

float vi_flechas(const viga_t *vi, double *total, double *relacion, double *totalSCU, double *relacionSCU)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    ASERTO_PUNTERO(total);
    ASERTO_PUNTERO(relacion);
    if (vi == NULL || total == NULL || relacion == NULL) return vi != NULL ? vi->flecha : 0.0f;
    const double f = vi->flecha;
    double entera;
    // modf gives both parts the sign of f, hence the fabs on the length. For f = 12.05 the total
    // is 0.012, the length 500 and the relation 500 / 0.012 = 41667. For -12.05 the length is
    // still 500, while total and relation turn negative. When the whole part is 0 there is nothing
    // to divide by, and relacion receives the length itself.
    const double frac = modf(f, &entera);
    const double longitud = fabs(frac * 10000.0);
    *total = entera / 1000.0;
    *relacion = fabs(*total) > 0.00005 ? (double)lround(longitud / *total) : longitud;
    if (totalSCU != NULL) *totalSCU = vi->flechaSCU / 1000.0;
    // The live-load relation uses the same reference length as the total one, but a zero
    // deflection yields 0 here, not the length.
    if (relacionSCU != NULL)
        *relacionSCU = vi->flechaSCU != 0 ? (double)lround(longitud / (vi->flechaSCU / 1000.0)) : 0.0;
    return vi->flecha;
}

/* ---------------------------------------------------------------- minimum moments */

// A column support of the beam's ends whose column starts on a supporting element in group ngr.
static BOOL extremo_apeado(const apoyo_t *ap, uint16_t ngr)
{
    if (ap == NULL || ap_tipo(ap) != APO_PILAR) return FALSO;
    const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(ap);
    // Only a column marked 'A' counts, and its first group must be ngr. A column that began in
    // another group and merely passes through this one is not carried by the beam, so it gives
    // FALSO.
    if (bp == NULL || bp_cimentacion_o_apeo(bp) != 'A') return FALSO;
    uint16_t gi = 0, gf = 0;
    bp_grupos(bp, &gi, &gf);
    return gi == ngr;
}

BOOL vi_soporta_pilar_apeado(const viga_t *vi, uint16_t ngr)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return FALSO;
    return extremo_apeado(vi_apoyo_origen(vi), ngr) || extremo_apeado(vi_apoyo_extremo(vi), ngr);
}

// The return value tells where the percentages come from, while seAplica tells separately whether
// the beam is free of columns starting on it in ngr. Both must be looked at: a beam can return 2
// with its own values and still have seAplica FALSO. On a missing argument it returns 0 and leaves
// the outputs untouched.
int vi_momentos_minimos(int8_t *neg, int8_t *pos, const viga_t *vi, BOOL *seAplica, uint16_t ngr)
{
    ASERTO(neg && pos && seAplica);
    ASERTO_TEXTO(vi != NULL, "vi");
    if (!(neg && pos && seAplica) || vi == NULL) return 0;
    *seAplica = vi_soporta_pilar_apeado(vi, ngr) ? FALSO : CIERTO;
    const int8_t n = vi->momMinNeg, p = vi->momMinPos;
    if (n == 100 && p == 100) {
        *neg = *pos = 0;
        return 0;
    }
    // One non-zero value is enough to make the pair the beam's own. Each is then checked alone,
    // and one outside 1..99 is given as 0: stored 100 and 50 come out as 0 and 50 with result 2,
    // since only 100 in both means none.
    if (n != 0 || p != 0) {
        *neg = (n >= 1 && n <= 99) ? n : 0;
        *pos = (p >= 1 && p <= 99) ? p : 0;
        return 2;
    }
    *neg = (int8_t)fvi_divisor_min(0);
    *pos = (int8_t)fvi_divisor_min(1);
    return 1;
}

BOOL vi_asigna_momentos_minimos(int modo, int8_t neg, int8_t pos, viga_t *vi, uint16_t ngr)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return FALSO;
    switch (modo) {
    case 0:
        // With no minimum moments the columns do not matter, so this mode returns CIERTO without
        // looking at the supports. The other modes store their values even when the result is
        // FALSO.
        vi->momMinNeg = vi->momMinPos = 100;
        return CIERTO;
    case 1:
        vi->momMinNeg = vi->momMinPos = 0;
        break;
    case 2:
        // The values are stored unchecked, and the pair itself encodes the mode: given 0 and 0,
        // vi_momentos_minimos will read the beam as general, and given 100 and 100 as having none.
        vi->momMinNeg = neg;
        vi->momMinPos = pos;
        break;
    default: ERROR_INTERNO(); return FALSO;
    }
    return vi_soporta_pilar_apeado(vi, ngr) ? FALSO : CIERTO;
}

/* ---------------------------------------------------------------- end connections */

BOOL vi_conexion_aplicable(const viga_t *vi, BOOL enOrigen, const planta_uni_t *pl)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return FALSO;
    const int t = vi->secViga.tipoViga;
    // For these three types the answer depends on the end asked about: it must rest on a column,
    // and that column must not start on the beam in the floor's group. For other types both ends
    // get the same answer and pl is not used.
    if (t == VTIPO_7 || t == VTIPO_26 || t == VTIPO_27) {
        const apoyo_t *ap = enOrigen ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
        if (ap == NULL || ap_tipo(ap) != APO_PILAR) return FALSO;
        return extremo_apeado(ap, pl_nGrupo_planta(pl)) ? FALSO : CIERTO;
    }
    return vi_es_armable(vi) && t != VMURO_OBRA;
}

// The stored option is masked, not erased, when it does not apply: the result is 0, and the saved
// value shows again if the connection becomes applicable later.
uint8_t vi_conexion_origen(const viga_t *vi, const planta_uni_t *pl)
{
    return vi_conexion_aplicable(vi, CIERTO, pl) ? vi->conexionOrg : 0;
}

uint8_t vi_conexion_extremo(const viga_t *vi, const planta_uni_t *pl)
{
    return vi_conexion_aplicable(vi, FALSO, pl) ? vi->conexionExt : 0;
}

void vi_cambia_conexion(BOOL enOrigen, viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return;
    // This flips the stored flag without asking vi_conexion_aplicable, so the getters may go on
    // returning 0 after the change.
    uint8_t *c = enOrigen ? &vi->conexionOrg : &vi->conexionExt;
    *c = *c ? 0 : 1;
}

/* ---------------------------------------------------------------- equality */

static BOOL muros_iguales(const datosMuro *a, const datosMuro *b)
{
    // Two sections without wall data are equal; one with and one without are not.
    if (a == NULL || b == NULL) return a == b;
    return a->idMuro == b->idMuro && a->tipoApoyoEnMuroIzq == b->tipoApoyoEnMuroIzq &&
           a->tipoApoyoEnMuroDer == b->tipoApoyoEnMuroDer && SON_IGUALES(a->anchoIzq, b->anchoIzq) &&
           SON_IGUALES(a->anchoDer, b->anchoDer) && SON_IGUALES(a->anchoVigaIzq, b->anchoVigaIzq) &&
           SON_IGUALES(a->anchoVigaDer, b->anchoVigaDer) && SON_IGUALES(a->difAnchoIzq, b->difAnchoIzq) &&
           SON_IGUALES(a->difAnchoDer, b->difAnchoDer);
}

BOOL vi_secciones_iguales(const datosSeccionViga *s1, const datosSeccionViga *s2)
{
    ASERTO_TEXTO(s1 && s2, "sec1 && sec2");
    if (s1 == NULL || s2 == NULL) return FALSO;
    if (s1->tipoViga != s2->tipoViga) return FALSO;
    if (s1->tipoViga == VMURO_OBRA && !muros_iguales(s1->datos, s2->datos)) return FALSO;
    if (s1->tipoViga == VCIMENTACION &&
        (!SON_IGUALES(s1->tensionAdmisible, s2->tensionAdmisible) || !SON_IGUALES(s1->moduloBalasto, s2->moduloBalasto)))
        return FALSO;
    // Prestressed sections are settled by their index, type and flange flags alone; the eight
    // dimensions below are not compared for them.
    if (s1->tipoViga == VPRETENSADA)
        return s1->indiceVigaPretensada == s2->indiceVigaPretensada &&
               s1->tipoVigaPretensada == s2->tipoVigaPretensada && s1->hayAlaIzq == s2->hayAlaIzq &&
               s1->hayAlaDer == s2->hayAlaDer;
    // Both arrays must list the fields in the same order, since they are compared by position.
    const double a[8] = {s1->ancho, s1->canto, s1->alaDer, s1->alaIzq,
                         s1->cantoAla, s1->desnivel, s1->cantoTacon, s1->descuelgue};
    const double b[8] = {s2->ancho, s2->canto, s2->alaDer, s2->alaIzq,
                         s2->cantoAla, s2->desnivel, s2->cantoTacon, s2->descuelgue};
    if (s1->hayAlaIzq != s2->hayAlaIzq || s1->hayAlaDer != s2->hayAlaDer) return FALSO;
    for (int i = 0; i < 8; i++)
        if (!SON_IGUALES(a[i], b[i])) return FALSO;
    return s1->indiceVigaPretensada == s2->indiceVigaPretensada && s1->tipoVigaPretensada == s2->tipoVigaPretensada;
}

BOOL vi_vigas_iguales(planta_uni_t *pl, viga_t *vi1, viga_t *vi2, BOOL conRotulo)
{
    ASERTO_TEXTO(vi1 != NULL && vi2 != NULL, "vi");
    if (vi1 == NULL || vi2 == NULL) return FALSO;
    if (conRotulo) {
        const char *t1 = vi1->rotuloTexto, *t2 = vi2->rotuloTexto;
        // A beam without a label differs from one with a label, and this test also keeps NULL from
        // reaching strcmp.
        if ((t1 == NULL) != (t2 == NULL)) return FALSO;
        if (t1 != NULL && strcmp(t1, t2) != 0) return FALSO;
    }
    const int t = vi1->secViga.tipoViga;
    if (t != (int)vi2->secViga.tipoViga) return FALSO;
    if (fabs(vi_ancho(vi1) - vi_ancho(vi2)) > 0.00005) return FALSO;
    if (t == VMURO_OBRA && vi_id_muro(vi1) != vi_id_muro(vi2)) return FALSO;
    double s1, i1, d1, f1, s2, i2, d2, f2;
    const double c1 = vi_cotas_bas(pl, vi1, &s1, &i1, &d1, &f1);
    const double c2 = vi_cotas_bas(pl, vi2, &s2, &i2, &d2, &f2);
    double difCanto = fabs(c1 - c2);
    if (t == VMURO_OBRA) {
        // When the fourth output of vi_cotas_bas is 0 for either wall beam, that beam takes the
        // other's levels and the depth difference is dropped, so the test that follows passes.
        // Wall identity and width have already been compared, and the flanges still are at the
        // end.
        if (f1 == 0.) {
            s2 = s1;
            i2 = i1;
            difCanto = 0.0;
        }
        if (f2 == 0.) {
            s1 = s2;
            i1 = i2;
            difCanto = 0.0;
        }
    }
    if (difCanto > 0.00005 || fabs(s1 - s2) > 0.00005) return FALSO;
    // Types without a depth of their own are equal at this point, and their flanges are not
    // compared. Wall beams go on to the downstand and flange tests.
    if (!vi_tipo_con_canto(t) && t != VMURO_OBRA) return CIERTO;
    if (t == VPRETENSADA) {
        if (vi1->secViga.descuelgue != vi2->secViga.descuelgue) return FALSO;
        if (vi1->secViga.cantoTacon != vi2->secViga.cantoTacon) return FALSO;
    } else if (t == VT_CANTOF || t == VT_INV_CANTOF || t == VCAB_COLABORANTE) {
        if (vi1->secViga.canto != vi2->secViga.canto) return FALSO;
    } else if (vi_descuelgue_tipo(vi1) != vi_descuelgue_tipo(vi2)) {
        return FALSO;
    }
    return vi_ala_izquierda(vi1) == vi_ala_izquierda(vi2) && vi_ala_derecha(vi1) == vi_ala_derecha(vi2);
}
