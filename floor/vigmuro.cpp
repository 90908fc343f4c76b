// vigmuro.cpp - wall-beam widths and foundation roles.
#define MODULO_FUENTE "vigmuro (ceGEN)"

#include "vigmuro.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "apoyo.h"
#include "murobra.h"
#include "obragrup.h"
#include "planta.h"
#include "trozovig.h"
#include "obra.h"
#include "veassert.h"
#include "defmath.h"

// Works out how wide a wall beam is, which lines bound it, and whether it acts as a foundation.
// The wall data hang from the beam's section. vsec_ala_muro sizes one side, vsec_geometria_muro
// reconciles both sides, and vi_bordes_muro turns the resulting border codes into stored points.
// Foundation roles come from the job's wall with the beam's idMuro. While that wall is not yet in
// the job, they come from this variable instead, so it must be set before beams of a wall being
// entered are queried, and put back to MURO_CIMENTACION_VACIO afterwards. The remaining functions
// compare the beam's stored widths with the wall and copy them over.
static int32_t s_entrando_vigas_de_cimentacion_de_muro = MURO_CIMENTACION_VACIO;

// Gives the section's own record, not a copy, so writes through it change the beam. NULL comes
// back for a null section, another beam type or a wall section without data, and callers test for
// it.
datosMuro *vsec_datos_muro(const datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return NULL;
    ASERTO(sec->tipoViga == VMURO_OBRA);
    ASERTO_PUNTERO(sec->datos);
    return sec->tipoViga == VMURO_OBRA ? sec->datos : NULL;
}

// 0 stands for no wall data, so a caller cannot tell a missing record from a stored id of 0.
uint16_t vi_id_muro(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0;
    const datosMuro *m = vsec_datos_muro(&vi->secViga);
    return m != NULL ? m->idMuro : 0;
}

// Both sides must agree on whether the beam rests on a wall. The assertion checks that, and the
// answer itself is read from the left side.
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
    // difAncho is a setback measured inside the wall's thickness, hence strictly less than
    // anchoMuro.
    ASERTO(difAncho >= 0. && anchoDeVigaPegada >= 0. && anchoMuro > difAncho);
    double ala;
    *otraAla = 0.0;
    if (tipo > 8) {
        ERROR_INTERNO();
        ala = -1.0;
        *vistaSuperior = *esBorde = *seSumaAlAncho = 255;
    } else if (tipo == MURO_APOYADO && difAncho > 0.) {
        // The attached beam starts difAncho inside the wall and sticks out beyond its face. With a
        // wall of 0.30, a setback of 0.05 and a beam of 0.25, ala is 0.20 outside the face and
        // otraAla is 0.25, the wall left on the far side of the setback line. The section grows to
        // 0.50.
        if (anchoDeVigaPegada > 0. && ES_MAYOR(anchoDeVigaPegada, difAncho)) {
            *otraAla = anchoMuro - difAncho;
            ala = anchoDeVigaPegada - difAncho;
            *vistaSuperior = 0;
            *esBorde = 0;
            *seSumaAlAncho = 1;
        } else {
            // The beam does not reach past the wall face, so the flange is the setback strip
            // itself. It already lies within the wall's thickness and must not be added to the
            // width.
            ala = difAncho;
            *vistaSuperior = 1;
            *esBorde = anchoDeVigaPegada > 0. ? 1 : 0;
            *seSumaAlAncho = 0;
        }
    } else if (tipo == 1) {
        ASERTO(anchoDeVigaPegada == 0.);
        // No beam may be attached here. The flange is the setback, again part of the wall and not
        // added to the width.
        ala = difAncho;
        *vistaSuperior = 1;
        *esBorde = 0;
        *seSumaAlAncho = 0;
    } else {
        ASERTO(difAncho == 0.);
        // Without a setback the whole attached beam lies outside the wall and widens the section
        // by its full width.
        ala = anchoDeVigaPegada;
        *vistaSuperior = 1;
        *esBorde = tipo != 0 ? 1 : 0;
        *seSumaAlAncho = 1;
    }
    ASERTO(ala >= 0. && (*vistaSuperior == 0 || *vistaSuperior == 1) && (*esBorde == 0 || *esBorde == 1) &&
           (*seSumaAlAncho == 0 || *seSumaAlAncho == 1));
    // A flange of zero width has no edge to draw, whatever the case above chose.
    if (!(ala > 0.)) *esBorde = 0;
    return ala;
}

// Returns the total width: the wall plus what sticks out on either side. Output pointers may be
// NULL, but anchoIzq goes with anchoDer and bordeI with bordeD. Without wall data it returns 0 and
// leaves the outputs untouched.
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
    // A right beam set into the wall normally makes the rest of the wall the left flange, but here
    // the left side has a flange of its own. The right flange therefore becomes the whole attached
    // beam, while the width still grows only by the part outside. With a beam of 0.25 and a
    // setback of 0.05, alaD is 0.25 and parteD 0.20.
    if (alaI > 0. && otraD > 0.) {
        ASERTO(m->tipoApoyoEnMuroDer == MURO_APOYADO && m->difAnchoDer > 0. && m->anchoVigaDer > 0.);
        alaD = m->anchoVigaDer;
        vD = bD = 1;
        parteD = m->anchoVigaDer - m->difAnchoDer;
        otraD = 0.0;
    }
    // Mirror of the step above. When both sides are set in, both steps run, because the first
    // leaves alaD positive: a wall of 0.30 with two such beams gives flanges of 0.25 and a total
    // of 0.70.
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
    // With a lone right beam set in, the left flange is the wall remaining beyond the setback. It
    // is already counted in the wall's width, so parteI is zero. For the wall of 0.30 above, the
    // flanges are 0.25 and 0.20 and the total 0.50.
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
    // These are distances from the beam's line to each outer side, so the flange part that sticks
    // out is added to the wall's own share.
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
    // A wall already in the job takes precedence over the one being entered. With a NULL obra the
    // lookup is skipped and the module variable decides.
    const muro_t *muro = obra != NULL ? mur_busca_muro(vi->secViga.datos->idMuro, obra_muros(obra)) : NULL;
    if (muro != NULL) return mur_tipo_cimentacion(muro);
    return s_entrando_vigas_de_cimentacion_de_muro;
}

// Wider than vi_es_viga_cimentacion: a wall without exterior connection also has a base beam,
// though that beam is not a foundation.
BOOL vi_es_viga_base_de_muro(const viga_t *vi, obra_t *obra)
{
    const int32_t t = tipo_cimentacion(vi, obra);
    return t == MURO_VIGA_CIMENTACION || t == MURO_ZAPATA_CORRIDA || t == MURO_SIN_VINCULACION_EXTERIOR;
}

// A beam of type VCIMENTACION counts by itself. A wall beam counts only through its wall's
// foundation kind.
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
    // One mode may not replace another directly: it has to pass through MURO_CIMENTACION_VACIO,
    // which catches nested or unfinished entries.
    ASERTO(modo == MURO_CIMENTACION_VACIO || s_entrando_vigas_de_cimentacion_de_muro == MURO_CIMENTACION_VACIO);
    s_entrando_vigas_de_cimentacion_de_muro = modo;
}

int32_t vi_entrando_vigas_cimentacion_muro(void) { return s_entrando_vigas_de_cimentacion_de_muro; }

/* ---------------------------------------------------------------- wall data */

void vsec_asigna_datos_muro(datosSeccionViga *sec, double anchoIzq, double anchoDer, double anchoVigaIzq,
                            double anchoVigaDer, double difAnchoIzq, double difAnchoDer, int32_t tipoApoyo)
{
    // Leaves idMuro and the section's total ancho as they are. Both sides get the same support
    // type, which keeps the agreement vi_es_apoyo_muro asserts.
    datosMuro *m = vsec_datos_muro(sec);
    if (m == NULL) return;
    m->anchoIzq = anchoIzq;
    m->anchoDer = anchoDer;
    m->anchoVigaIzq = anchoVigaIzq;
    m->anchoVigaDer = anchoVigaDer;
    m->difAnchoIzq = difAnchoIzq;
    m->difAnchoDer = difAnchoDer;
    m->tipoApoyoEnMuroIzq = m->tipoApoyoEnMuroDer = (tipoApoyoEnMuro_t)tipoApoyo;
}

// The wall data of a wall beam, asserted.
static datosMuro *datos(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return NULL;
    ASERTO_TEXTO(vi->secViga.tipoViga == VMURO_OBRA, "vi_tipo(vi) == VMURO_OBRA");
    return vi->secViga.tipoViga == VMURO_OBRA ? vi->secViga.datos : NULL;
}

// For a beam without wall data the outputs keep their previous contents, so callers should
// initialise them.
void vi_tipos_apoyo_en_muro(const viga_t *vi, int32_t *tipo_izq, int32_t *tipo_der)
{
    ASERTO_PUNTERO(tipo_izq);
    ASERTO_PUNTERO(tipo_der);
    const datosMuro *m = datos(vi);
    if (m == NULL) return;
    if (tipo_izq != NULL) *tipo_izq = m->tipoApoyoEnMuroIzq;
    if (tipo_der != NULL) *tipo_der = m->tipoApoyoEnMuroDer;
}

void vi_anchos_viga_en_muro(const viga_t *vi, double *anchoVigaIzq, double *anchoVigaDer)
{
    ASERTO_PUNTERO(anchoVigaIzq);
    ASERTO_PUNTERO(anchoVigaDer);
    const datosMuro *m = datos(vi);
    if (m == NULL) return;
    if (anchoVigaIzq != NULL) *anchoVigaIzq = m->anchoVigaIzq;
    if (anchoVigaDer != NULL) *anchoVigaDer = m->anchoVigaDer;
}

// Unlike the getters above, it writes zeros when there are no wall data. conViga adds the attached
// widths just for base beams; on other floors it has no effect.
void vi_anchos_muro(const viga_t *vi, obra_t *obra, BOOL conViga, double *anchoIzq, double *anchoDer)
{
    const datosMuro *m = datos(vi);
    double i = 0, d = 0;
    if (m != NULL) {
        i = m->anchoIzq;
        d = m->anchoDer;
        if (conViga && vi_es_viga_base_de_muro(vi, obra)) {
            i += m->anchoVigaIzq;
            d += m->anchoVigaDer;
        }
    }
    if (anchoIzq != NULL) *anchoIzq = i;
    if (anchoDer != NULL) *anchoDer = d;
}

// The support points of a beam (without piece array: none).
static BOOL puntos_viga(const viga_t *vi, punto_t *o, punto_t *e)
{
    // Origin of the first piece and end of the last one. On FALSO neither point has been written.
    if (vi == NULL || vi->trozos_viga == NULL || vi->num_trozos_viga == 0) return FALSO;
    const trozo_viga_t *t0 = vi->trozos_viga[0], *tn = vi->trozos_viga[vi->num_trozos_viga - 1];
    if (t0 == NULL || tn == NULL || t0->apOrg == NULL || tn->apExt == NULL) return FALSO;
    *o = *ap_punto(t0->apOrg);
    *e = *ap_punto(tn->apExt);
    return CIERTO;
}

// The beam's line need not run along the middle of the wall, so both ends are shifted sideways to
// the centre. If the beam has no pieces, org and ext stay untouched.
void vi_eje_muro(const viga_t *vi, obra_t *obra, punto_t *org, punto_t *ext)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(ext);
    if (org == NULL || ext == NULL) return;
    punto_t o, e;
    if (!puntos_viga(vi, &o, &e)) return;
    double i = 0, d = 0;
    vi_anchos_muro(vi, obra, FALSO, &i, &d);
    // Positive v moves to the left of the direction of travel. For a beam along +x with 0.20 on
    // the left and 0.10 on the right, the wall spans y from -0.10 to 0.20 and the shift is +0.05.
    const double v = (i - d) / 2.0, a = atan2(e.y - o.y, e.x - o.x);
    const double dx = SON_IGUALES(i, d) ? 0.0 : -sin(a) * v, dy = SON_IGUALES(i, d) ? 0.0 : cos(a) * v;
    *org = punto_t{o.x + dx, o.y + dy};
    *ext = punto_t{e.x + dx, e.y + dy};
}

// The results point into the beam's own point arrays, so they hold only while those arrays do. A
// line whose points are absent stays NULL in both places.
void vi_bordes_muro(const viga_t *vi, punto_t *lineaIzq[2], punto_t *lineaDer[2])
{
    ASERTO_PUNTERO(lineaIzq);
    ASERTO_PUNTERO(lineaDer);
    if (lineaIzq == NULL || lineaDer == NULL) return;
    lineaIzq[0] = lineaIzq[1] = lineaDer[0] = lineaDer[1] = NULL;
    if (datos(vi) == NULL) return;
    int16_t bI = 0, bD = 3;
    vsec_geometria_muro(&vi->secViga, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &bI, &bD);
    auto linea = [vi](int16_t codigo, punto_t *l[2]) {
        switch (codigo) {
        case 0:
        case 3: {
            // The outer lines are entries 0 and 1 of the origin and end arrays, so code 3 maps to
            // index 1.
            const uint16_t k = codigo == 0 ? 0 : 1;
            ASERTO(k < vi->num_puntos_org && k < vi->num_puntos_ext);
            if (k < vi->num_puntos_org && k < vi->num_puntos_ext) {
                l[0] = &vi->puntos_org[k];
                l[1] = &vi->puntos_ext[k];
            }
            break;
        }
        case 1:
        case 2: {
            const BOOL hay = vi->puntos_esp != NULL && vi->num_puntos_esp == 4;
            ASERTO(hay);
            if (hay) {
                l[0] = &vi->puntos_esp[codigo == 1 ? 0 : 2];
                l[1] = &vi->puntos_esp[codigo == 1 ? 1 : 3];
            }
            break;
        }
        default: ERROR_INTERNO(); break;
        }
    };
    linea(bI, lineaIzq);
    linea(bD, lineaDer);
}

// Tells whether the given widths differ from the stored ones, judged before any write. With
// soloComprobar the beam is left alone.
BOOL vi_asigna_anchos_viga_en_muro(double anchoVigaIzq, double anchoVigaDer, viga_t *vi, BOOL soloComprobar)
{
    datosMuro *m = datos(vi);
    if (m == NULL) return FALSO;
    const BOOL distintos = !SON_IGUALES(m->anchoVigaIzq, anchoVigaIzq) || !SON_IGUALES(m->anchoVigaDer, anchoVigaDer);
    if (!soloComprobar) {
        m->anchoVigaIzq = anchoVigaIzq;
        m->anchoVigaDer = anchoVigaDer;
    }
    return distintos;
}

// The attached width of a wall's data at floor npl: 0 at its first floor.
static double ancho_viga_planta(const muro_t *muro, uint16_t npl, obra_t *obra)
{
    uint16_t primera = 0, num = 0;
    mur_rango_plantas(obra, muro, &primera, &num);
    // At its first floor the wall has no attached width, so the wall's floor data are not
    // consulted there.
    if (npl <= primera) return 0.0;
    double ai, ad, av = 0;
    int32_t tipo;
    BOOL marca;
    mur_datos_planta(muro, npl, &ai, &ad, &tipo, &av, &marca);
    return av;
}

// Sides not flagged by izq or der are set to 0, not kept. The result is that of
// vi_asigna_anchos_viga_en_muro.
BOOL vi_actualiza_anchos_viga_en_muro(uint16_t ngr, BOOL izq, BOOL der, viga_t *vi, BOOL soloComprobar,
                                      const muro_t *entrandoMuro, obra_t *obra)
{
    const datosMuro *m = datos(vi);
    if (m == NULL || obra == NULL) return FALSO;
    const muro_t *muro = mur_busca_muro(m->idMuro, obra_muros(obra));
    // entrandoMuro is for a wall not yet in the job. Passing it for a wall the job already holds
    // breaks the precondition. With neither wall, the width is 0.
    if (muro == NULL) muro = entrandoMuro;
    else ASERTO(entrandoMuro == NULL);
    double w = 0.0;
    if (muro != NULL) {
        const uint16_t npl = ngr == 0 ? 0 : obra_primera_planta_grupo(obra, ngr);
        w = ancho_viga_planta(muro, npl, obra);
    }
    return vi_asigna_anchos_viga_en_muro(izq ? w : 0.0, der ? w : 0.0, vi, soloComprobar);
}

// CIERTO also means that nothing could be compared: no job, no wall or no pieces. The checks go
// from the wall's two shares to the total and then the attached widths, and stop at the first
// group that differs. With corregir that group is mended, yet FALSO is still returned and later
// groups are not examined in that call.
BOOL vi_anchos_en_viga_son_iguales_a_anchos_en_muro(viga_t *vi, uint16_t npl, obra_t *obra, BOOL corregir)
{
    datosMuro *m = datos(vi);
    if (m == NULL || obra == NULL) return CIERTO;
    const muro_t *muro = mur_busca_muro(m->idMuro, obra_muros(obra));
    if (muro == NULL) return CIERTO;
    punto_t o, e;
    if (!puntos_viga(vi, &o, &e)) return CIERTO;
    double i = 0, d = 0;
    // The wall's thickness is asked for along the beam's direction, so that left and right match
    // the beam and not the way the wall was drawn.
    mur_espesor_planta_orientado(npl, muro, o, e, &i, &d);
    if (!SON_IGUALES(i, m->anchoIzq) || !SON_IGUALES(d, m->anchoDer)) {
        if (corregir) {
            m->anchoIzq = i;
            m->anchoDer = d;
        }
        return FALSO;
    }
    if (!SON_IGUALES(vi->secViga.ancho, i + d)) {
        if (corregir) vi->secViga.ancho = i + d;
        return FALSO;
    }
    // Under a base beam the attached widths are the footing's projections, which may differ
    // between sides. Other floors have a single attached width from the wall's floor data.
    if (vi_es_viga_base_de_muro(vi, obra)) {
        double ci = 0, cd = 0;
        mur_vuelos_orientados(muro, o, e, &ci, &cd);
        if (!SON_IGUALES(ci, m->anchoVigaIzq) || !SON_IGUALES(cd, m->anchoVigaDer)) {
            if (corregir) {
                m->anchoVigaIzq = ci;
                m->anchoVigaDer = cd;
            }
            return FALSO;
        }
        return CIERTO;
    }
    const double w = ancho_viga_planta(muro, npl, obra);
    BOOL bien = CIERTO;
    for (double *a : {&m->anchoVigaIzq, &m->anchoVigaDer}) {
        // Zero is accepted as a side with no beam attached. With w at 0.30, a left width of 0
        // passes, while a right width of 0.25 is a mismatch and becomes 0.30 if corregir is set.
        if (*a != 0. && *a != w) {
            bien = FALSO;
            if (corregir) *a = w;
        }
    }
    return bien;
}

// Real ends, given both or neither, replace the beam's support points, and at least one of them
// must lie on the beam's line. The outputs stay untouched if the beam has no pieces, even when
// real ends are given.
void vi_extremos_viga_muro(viga_t *vi, const punto_t *orgReal, const punto_t *extReal, uint16_t npl, obra_t *obra,
                           punto_t *org, punto_t *ext)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(ext);
    ASERTO((orgReal == NULL) == (extReal == NULL));
    if (org == NULL || ext == NULL) return;
    punto_t o, e;
    if (!puntos_viga(vi, &o, &e)) return;
    if (orgReal != NULL && extReal != NULL) {
        ASERTO(p_contenido_recta(orgReal, &o, &e) || p_contenido_recta(extReal, &o, &e));
        *org = *orgReal;
        *ext = *extReal;
    } else {
        *org = o;
        *ext = e;
    }
    // USHRT_MAX as floor skips the consistency check. The check passes FALSO for corregir, so it
    // does not alter the beam.
    if (npl != USHRT_MAX) ASERTO(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, obra, FALSO));
}

// 0 for the wall's first group, 2 for its last, 3 for one in between or when the wall is not
// found. A wall within a single group gives 0, since the first group is tested before the last.
int vi_posicion_en_muro(const viga_t *vi, const planta_uni_t *pl, obra_t *obra)
{
    const datosMuro *m = datos(vi);
    if (m == NULL || pl == NULL || obra == NULL) return 3;
    const muro_t *muro = mur_busca_muro(m->idMuro, obra_muros(obra));
    if (muro == NULL) return 3;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    const uint16_t ngr = pl->nGrupo;
    ASERTO(ngr >= gpi && ngr <= gpf);
    if (ngr == gpi) return 0;
    if (ngr == gpf) return 2;
    return 3;
}

// Returns a new list, or NULL when no beam matches, so callers must not expect an empty list.
lista_t *vi_vigas_de_muro(uint16_t idMuro, const lista_t *vigas)
{
    lista_t *res = NULL;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // The type is tested here and not through vsec_datos_muro, whose assertion would fire on
        // the ordinary beams of the list.
        if (vi->secViga.tipoViga != VMURO_OBRA || vi->secViga.datos == NULL || vi->secViga.datos->idMuro != idMuro)
            continue;
        if (res == NULL) res = l_crear();
        l_insertar_cola(vi, res);
    }
    return res;
}

/* ---------------------------------------------------------------- foundations */

double vi_canto_cimentacion_muro(const viga_t *vi, obra_t *obra)
{
    const BOOL base = vi_es_viga_base_de_muro(vi, obra);
    ASERTO(base);
    if (!base) return 0.0;
    const muro_t *muro = obra != NULL ? mur_busca_muro(vi->secViga.datos->idMuro, obra_muros(obra)) : NULL;
    // While the wall is being entered its depth cannot be looked up, so 0 is returned. The
    // assertion confirms that an entry with a base beam is really under way.
    if (muro == NULL) {
        ASERTO_TEXTO(s_entrando_vigas_de_cimentacion_de_muro == MURO_VIGA_CIMENTACION ||
                         s_entrando_vigas_de_cimentacion_de_muro == MURO_ZAPATA_CORRIDA ||
                         s_entrando_vigas_de_cimentacion_de_muro == MURO_SIN_VINCULACION_EXTERIOR,
                     "s_entrando_vigas_de_cimentacion_de_muro == MURO_VIGA_CIMENTACION || "
                     "s_entrando_vigas_de_cimentacion_de_muro == MURO_ZAPATA_CORRIDA || "
                     "s_entrando_vigas_de_cimentacion_de_muro == MURO_SIN_VINCULACION_EXTERIOR");
        return 0.0;
    }
    double canto = 0;
    mur_datos_cimentacion(muro, NULL, NULL, &canto, NULL, NULL);
    return canto;
}

// Returns the ballast modulus and, if tension is not NULL, the admissible stress. Ordinary beams
// are expected to hold zeros in both.
double vi_datos_terreno(const viga_t *vi, double *tension, obra_t *obra)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0.0;
    double t = vi->secViga.tensionAdmisible, modulo = vi->secViga.moduloBalasto;
    const int tipo = vi->secViga.tipoViga;
    if (tipo != VCIMENTACION && tipo != VPIL_PANTALLA)
        ASERTO_TEXTO(vi->secViga.moduloBalasto == 0. && vi->secViga.tensionAdmisible == 0.,
                     "vi->secViga.moduloBalasto == 0. && vi->secViga.tensionAdmisible == 0.");
    if (tipo == VMURO_OBRA) {
        ASERTO_PUNTERO(obra);
        // A wall foundation takes its soil values from the job's wall, since its own fields stay
        // at zero. If the wall is not in the job, the section's own values are returned.
        if (obra != NULL && vi_es_viga_cimentacion(vi, obra) && vi->secViga.datos != NULL) {
            const muro_t *muro = mur_busca_muro(vi->secViga.datos->idMuro, obra_muros(obra));
            if (muro != NULL) mur_datos_cimentacion(muro, NULL, NULL, NULL, &t, &modulo);
        }
    }
    if (tension != NULL) *tension = t;
    return modulo;
}

// Guards the two setters below. Wall beams are refused because vi_datos_terreno reads their values
// from the wall and asserts zeros in the section.
static BOOL de_terreno(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    const BOOL bien = vi != NULL && (vi->secViga.tipoViga == VCIMENTACION || vi->secViga.tipoViga == VPIL_PANTALLA);
    if (vi != NULL) ASERTO(vi_tipo(vi) == VCIMENTACION || vi_tipo(vi) == VPIL_PANTALLA);
    return bien;
}

void vi_asigna_modulo_balasto(double valor, viga_t *vi)
{
    if (de_terreno(vi)) vi->secViga.moduloBalasto = valor;
}

void vi_asigna_tension_admisible(double valor, viga_t *vi)
{
    if (de_terreno(vi)) vi->secViga.tensionAdmisible = valor;
}
