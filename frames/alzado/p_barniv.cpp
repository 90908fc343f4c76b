// p_barniv.cpp - the bar drawing object of a frame elevation, levels 2 to 4
// (see p_barra.h): its texts composed and drawn, its line rectangles, its
// segment dimensions, the clip's vertical dimension, the drawing-only
// moves, the overlap queries and the axis-dimension queries.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "datmater.h"
#include "defmath.h"
#include "opcdib.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_lincota.h"
#include "p_despba.h"
#include "polin2d.h"
#include "portdef.h"
#include "rectng.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vcota.h"
#include "vfont.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigedbar.h"
#include "vigpasos.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Module name handed with __LINE__ to mt_parametros_segmento, so that this source can be named as
// the caller.
#define MODULO_FUENTE "p_barra (PORTICO)"

#define CATALOGO_BARRAS "/usr/VELK/BRALDEN/UNIDIR"
#define TXT_PIEL 482           // skin-bar description
#define TXT_CAPA 1256          // follows the layer number
#define TXT_MONTAJE_ALAS 1259  // flange-assembly description

// These slots index opc->capas through capa(), so they have to follow the order of the options'
// layer table.
#define CAPA_LINEAS 6     // layer slots of the options
#define CAPA_TEXTOS 7
#define CAPA_LONGITUD 8
#define CAPA_COTAS 9

// For these two justifications the word's reference point lies at its end, and extremo() steps
// back half a length to find the centre. The other codes are taken there as centred.
#define JUSTI_DCHA_ABAJO 9
#define JUSTI_DCHA_ARRIBA 12

// Marks a rectangle that was never registered in a zone. Line rectangles and segment dimensions
// both use it, so an index is tested against it before being handed to the zone.
#define COTA_NINGUNA UINT32_MAX

// The options are held const here but the slot is wanted through a non-const pointer, hence the
// cast.
static opcCapa_t *capa(const opc_portico_t *opc, int i)
{
    return const_cast<opcCapa_t *>(&opc->capas[i]);
}

// A catalogue entry that is missing or empty gives defecto. The pointer is not the caller's to
// free; the uses below copy it straight into a std::string.
static const char *texto_catalogo(uint16_t n, const char *defecto)
{
    const char *t = msg_texto(CATALOGO_BARRAS, n);
    return t != NULL && *t != '\0' ? t : defecto;
}

// Only the presence of the variable counts, whatever its value, and it is read again on each call.
// When set, the drawing routines frame the bar's total limits and the rectangles of its segment
// dimensions.
static BOOL dibujar_limites(void) { return (BOOL)(std::getenv("DIBUJAR_LIMITES") != NULL); }

/* ---------------------------------------------------------------- composing texts */

static std::string texto_diametro(const struct barra *b, const struct obra_t *obra, BOOL cimentacion)
{
    // The job's beam series names the diameter; without a job (or without
    // a name there) the steel's own series does.
    const char *n = obra != NULL || b->tipo == BARRA_VIGAS_CIM
                        ? vig_nombre_diametro(obra, b->indSerieVigas, cimentacion, b->tipo, b->barra.indAcero,
                                              b->barra.indDiam)
                        : NULL;
    // Reached when the first lookup was skipped or gave no name. The steel index is checked
    // against the number of steels and the diameter index against its series before use; an index
    // out of range ends as an empty name.
    if (n == NULL && b->barra.indAcero < DatMater.numAceros && DatMater.serie != NULL) {
        const serie_diametros_t *s = dmater_serie_diametros_acero(b->barra.indAcero);
        if (s != NULL && b->barra.indDiam < s->numDiams) n = dmater_nombre_diametro(s, b->barra.indDiam);
    }
    return n != NULL ? n : "";
}

// Replaces the text and the measured length of w, and leaves its position, justification and zone
// index alone, so a change of length has to be followed by placing the words again. w->texto must
// be releasable by cad_libera. longitud is in metres and serves the length text only.
void ba_ComponeTexto(palabra_t *w, int32_t ind, const struct barra *b, double longitud, const struct obra_t *obra,
                     BOOL cimentacion, const opc_portico_t *opc)
{
    ASERTO(w != NULL && b != NULL && opc != NULL);
    if (w == NULL || b == NULL || opc == NULL) return;
    // The word is emptied before the existence test, so a text that the options or the bar's kind
    // rule out ends as "" with length 0. ba_ActualizaTextos relies on that empty string to tell
    // which texts are absent.
    cad_libera(w->texto);
    w->texto = cad_duplica("");
    w->longitud = 0.;
    if (!ba_ExisteTexto(ind, opc, b)) return;
    std::string t;
    char buf[256];
    switch (ind) {
    case txt_NUM_BARRAS: t = std::to_string(b->numBarrasIguales); break;
    case txt_POSICION: {
        // USHRT_MAX is not a valid mark: the bar must have its schedule mark before this text is
        // composed.
        ASERTO(b->barra.posicion != USHRT_MAX);
        opcdib_rotulo_posicion(buf, sizeof buf, b->barra.posicion, (BOOL)(opc->marca_llamador != 0));
        const std::string diam = texto_diametro(b, obra, cimentacion);
        const std::string num = std::to_string(b->numBarrasIguales);
        // The position text already carries the count and the diameter, in the order the drawing
        // options give. This is why ba_DibujaTextos leaves those two words out when there is a
        // position text.
        switch (opcdib_orden(NULL)) {
        case 0: t = num + buf + diam; break;
        case 1: t = std::string(buf) + num + diam; break;
        default: ERROR_INTERNO(); t = num + buf + diam; break;
        }
        break;
    }
    case txt_IND_DIAM: t = texto_diametro(b, obra, cimentacion); break;
    case txt_DESCRIPCION:
        if (b->tipo == BARRA_MONTAJE) {
            t = texto_catalogo(TXT_MONTAJE_ALAS, "Montaje de alas");
        } else if (b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_NORMAL) {
            t = texto_catalogo(TXT_PIEL, "Piel");
        } else if (b->tipo == BARRA_ALMA) {
            // A web bar that is not ordinary skin is described by the spacing of its clips,
            // written in the unit and decimals of the second format.
            opcdib_rotulo_separacion(buf, sizeof buf, vig_separacion_grampos(b), (int16_t)opc->formato2.unidad,
                                     (int16_t)opc->formato2.decimales);
            t = buf;
        } else {
            ERROR_INTERNO();
        }
        break;
    case txt_LONGITUD:
        opcdib_rotulo_longitud(buf, sizeof buf, longitud, (int16_t)opc->formato2.unidad,
                               (int16_t)opc->formato2.decimales);
        t = buf;
        break;
    case txt_CAPA:
        // The layer text belongs to bars of the second layer onwards; layer numbers run from 2 to
        // 99 here.
        ASERTO(b->capa > 1 && b->capa < 100);
        t = " " + std::to_string(b->capa) + texto_catalogo(TXT_CAPA, "a capa");
        break;
    default: ERROR_INTERNO(); return;
    }
    cad_libera(w->texto);
    w->texto = cad_duplica(t.c_str());
    // The length text has its own letter size and the other five share one. The drawing routines
    // and ba_ActualizaTextos make the same choice; if they differed, the measured length would not
    // fit the drawn word.
    const port_texto_t &tam = ind == txt_LONGITUD ? opc->texto_s4 : opc->texto_s3;
    vfont_longitud_texto(w->texto, tam.alto, tam.alto_08, 0, &w->longitud);
    if (ind == txt_POSICION) {
        // Marks of one or two digits take the room of three.
        ASERTO(b->barra.posicion < 10000);
        double cinco = 0.;
        vfont_longitud_texto("5", opc->texto_s3.alto, opc->texto_s3.alto_08, 0, &cinco);
        // Mark 7 gains the width of two digits and mark 42 that of one, while marks from 100 up
        // gain nothing. The added room is in the measured length only, the string itself is not
        // padded.
        if (b->barra.posicion < 10) w->longitud += 2. * cinco;
        else if (b->barra.posicion < 100) w->longitud += cinco;
    }
}

/* ---------------------------------------------------------------- rectangles */

static Zona2D *zona_de(const barra_dib_t *ba) { return ba->despiece != NULL ? desp_GetZona(ba->despiece) : NULL; }

// Gives NULL below level 2, when the bar has not yet been tied to a schedule. The code in this
// module calls zona_de directly instead, since the texts are registered while the level is still
// 1.
Zona2D *ba_GetZona(const barra_dib_t *ba)
{
    ASERTO_PUNTERO(ba);
    return ba != NULL && ba->nivel >= 2 ? zona_de(ba) : NULL;
}

static void segmento(const array_t *pln, uint32_t i, double *x1, double *y1, double *x2, double *y2)
{
    arr_GetPunto2D(pln, i, x1, y1);
    arr_GetPunto2D(pln, i + 1, x2, y2);
}

// Registers one rectangle a segment, centred on the segment as lifted by despl_vertical and
// reaching gap beyond it on every side: a segment of length 4 with a gap of 0.1 gives 4.2 by 0.2.
// An entry is stored even without a zone, so that ind_linea[i] always stands for segment i, which
// ba_GetRectLinea needs.
static void ba_CreaIndLinea(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    ASERTO(ba->ind_linea.empty());
    const double gap = ba->opc->dist_e[1];
    const uint32_t n = arr_GetNumElementos(ba->poli_desp);
    for (uint32_t i = 0; i + 1 < n; i++) {
        double x1, y1, x2, y2;
        segmento(ba->poli_desp, i, &x1, &y1, &x2, &y2);
        const double l = mt_distancia(x1, y1, x2, y2);
        double c = 1., s = 0.;
        // A segment of no length has no direction to derive, so it keeps the horizontal one and
        // still gets its small rectangle.
        if (l > DEFMATH_TOLERANCIA) mt_parametros_segmento(x1, y1, x2, y2, NULL, &c, &s, MODULO_FUENTE, __LINE__);
        Plg2D *r = com_PoligonoRectangulo((x1 + x2) / 2., (y1 + y2) / 2. + ba->despl_vertical, l + 2. * gap, 2. * gap,
                                          c, s);
        ba->ind_linea.push_back(zona != NULL ? Zona2D_AnyadePoligono(zona, r) : COTA_NINGUNA);
        // With a zone the polygon is handed over to it; without one nobody else holds it, so it is
        // released here.
        if (zona == NULL) Plg2D_Libera(r);
    }
}

// Must run while the bar still has its schedule, because the zone is reached through it. The list
// is left empty, as ba_CreaIndLinea asserts on entry.
static void borra_ind_linea(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    for (uint32_t i : ba->ind_linea)
        if (zona != NULL && i != COTA_NINGUNA) Zona2D_BorraPoligono(zona, i);
    ba->ind_linea.clear();
}

// Distance of a segment dimension's line from the bar, from the text's
// offset across the line.
static double distancia_cota(const opc_portico_t *opc, BOOL texto_centrado)
{
    const double dist = opc->dist_d;
    // Text centred on the dimension line would touch the bar if the line ran closer than half the
    // letter height. With dist_d 0.1 and letters of 0.3 the distance becomes 0.15. Both the
    // registered rectangles and the drawing take it from here, so that they agree.
    return texto_centrado ? std::fmax(dist, opc->texto_s5.alto / 2.) : dist;
}

static double longitud_real(const barra_dib_t *ba, uint32_t i)
{
    return ba_GetLongitudSegmento(ba, static_cast<uint16_t>(i));
}

// Takes the dimension rectangles out of the zone and drops the records. acotar_segmentos is reset
// with them, so the loops for limits, moves, overlaps and drawing skip the dimensions until
// ba_CreaInfCota runs again.
static void ba_LiberaInfCota(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    for (inf_cota_t &c : ba->inf_cota) {
        if (zona == NULL) continue;
        if (c.ind_texto != COTA_NINGUNA) Zona2D_BorraPoligono(zona, c.ind_texto);
        if (c.ind_linea != COTA_NINGUNA) Zona2D_BorraPoligono(zona, c.ind_linea);
    }
    ba->inf_cota.clear();
    ba->acotar_segmentos = FALSO;
}

// Works in two passes over the segments: the first decides which ones are dimensioned, then, with
// the sides settled, the second measures each text and registers its rectangles. The records run
// parallel to the segments of poli_desp, one each, including those without a dimension.
static void ba_CreaInfCota(barra_dib_t *ba)
{
    const opc_portico_t *opc = ba->opc;
    const struct barra *b = ba->barra_port;
    ASERTO(ba->inf_cota.empty());
    const uint32_t n = arr_GetNumElementos(ba->poli_desp);
    ba->acotar_segmentos = FALSO;
    // A bar of a single segment gets no segment dimensions, nor does a kind the options leave out.
    // inf_cota then stays empty and acotar_segmentos FALSO.
    if (!ba_AcotaTipo(b, opc) || n <= 2) return;
    ba->acotar_segmentos = CIERTO;
    const double d = ba->div_escala;
    const BOOL fuera = ba_CotaFuera(b, opc);
    ba->inf_cota.assign(n - 1, inf_cota_t{FALSO, fuera, FALSO, CIERTO, COTA_NINGUNA, COTA_NINGUNA});
    for (uint32_t i = 0; i + 1 < n; i++) {
        const double l = longitud_real(ba, i) * d;
        // Two segments go without a dimension: the one that carries the bar's texts, and one whose
        // length rounds to zero in the format shown. With metres and two decimals, 0.004 m would
        // read 0.00 and is left out.
        ba->inf_cota[i].acotar = (BOOL)(i != ba->ind_seg_texto &&
                                        vcota_redondea_metros(l, (int16_t)opc->formato2.unidad,
                                                              (int16_t)opc->formato2.decimales) > 0.);
    }
    // The sides have to be settled before the rectangles are built, since the loop below turns
    // lado into the sign of the offset.
    ba_LadoCotas(ba->poli_desp, ba->inf_cota.data());
    Zona2D *zona = zona_de(ba);
    for (uint32_t i = 0; i + 1 < n; i++) {
        inf_cota_t &ic = ba->inf_cota[i];
        if (!ic.acotar) continue;
        double x1, y1, x2, y2;
        segmento(ba->poli_desp, i, &x1, &y1, &x2, &y2);
        double c = 1., s = 0.;
        if (mt_distancia(x1, y1, x2, y2) > DEFMATH_TOLERANCIA)
            mt_parametros_segmento(x1, y1, x2, y2, NULL, &c, &s, MODULO_FUENTE, __LINE__);
        const double mx = (x1 + x2) / 2., my = (y1 + y2) / 2. + ba->despl_vertical;
        // The value shown is the segment's own length in metres, passed apart from the two points
        // that fix where the dimension goes.
        const double valor = longitud_real(ba, i) * d;
        double lon = 0., cc = 0., ss = 0., lt = 0., da = 0., dn = 0.;
        char *texto = NULL;
        // Points go in multiplied by the scale divisor, in metres, whereas the offsets that come
        // back are used below in drawing units. What is kept is the text's width lt and its
        // offsets from the middle of the line, da along it and dn across it; the string is only a
        // by-product and is released.
        vplan_posicion_texto_cota_aislada(x1 * d, (y1 + ba->despl_vertical) * d, x2 * d, (y2 + ba->despl_vertical) * d,
                                          opc->texto_s5.alto, opc->texto_s5.alto_08, (int16_t)opc->formato2.unidad,
                                          (int16_t)opc->formato2.decimales, opc->dist_e[0], opc->dist_e[1], ba->div_escala, 0,
                                          &valor, &lon, &cc, &ss, &texto, &lt, POS_CENTRO, &da,
                                          &dn, FALSO);
        cad_libera(texto);
        // No offset across the line means that the text sits on it, which makes distancia_cota
        // keep half a letter height clear. The flag is stored because dibuja_cotas_segmentos has
        // to arrive at the same distance.
        ic.texto_centrado = (BOOL)(std::fabs(dn) <= DEFMATH_TOLERANCIA);
        const double dist = distancia_cota(opc, ic.texto_centrado);
        // (-s, c) is the normal to the left of the segment's direction. A horizontal segment drawn
        // left to right has normal (0, 1), so lado true puts the dimension above it; the same
        // segment drawn right to left has (0, -1), and lado true puts it below.
        const double sg = ic.lado ? 1. : -1., nx = -s, ny = c;
        Plg2D *rt = com_PoligonoRectangulo(mx + sg * ((dist + dn) * nx + da * c), my + sg * ((dist + dn) * ny + da * s),
                                           lt, opc->texto_s5.alto, c, s);
        ic.ind_texto = zona != NULL ? Zona2D_AnyadePoligono(zona, rt) : COTA_NINGUNA;
        if (zona == NULL) Plg2D_Libera(rt);
        // Only a dimension set outside the bar has a line of its own to keep clear, so only then
        // is a second rectangle registered. Otherwise ind_linea stays at COTA_NINGUNA.
        if (ic.fuera) {
            Plg2D *rl = com_PoligonoRectangulo(mx + sg * dist * nx, my + sg * dist * ny, lt + opc->dist_e[1],
                                               opc->dist_e[1], c, s);
            ic.ind_linea = zona != NULL ? Zona2D_AnyadePoligono(zona, rl) : COTA_NINGUNA;
            if (zona == NULL) Plg2D_Libera(rl);
        }
    }
}

// Ignores an unregistered index or a missing zone, so that the callers can pass the indices of
// optional parts without testing them.
static void amplia_con_poligono(struct limites_t *lim, Zona2D *zona, uint32_t ind)
{
    if (zona == NULL || ind == COTA_NINGUNA) return;
    Plg2D *p = Zona2D_GetPoligono(zona, ind);
    if (p != NULL) rec_AmpliaConRectangulo(lim, Plg2D_GetLimites(p));
}

// Rebuilds the three limits from the rectangles registered in the zone, so it has to come after
// every change of texts, lines or dimensions. Without a zone all three stay empty, and the queries
// test rec_Inicializado before comparing them. The total also takes in the segment dimensions,
// which the other two leave out.
static void calcula_limites(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    rec_Vacia(ba->lim_total);
    rec_Vacia(ba->lim_lineas);
    rec_Vacia(ba->lim_textos);
    for (int i = 0; i < BA_NUM_TEXTOS; i++)
        if (ba->textos[i] != NULL) amplia_con_poligono(ba->lim_textos, zona, ba->textos[i]->indice);
    for (uint32_t i : ba->ind_linea) amplia_con_poligono(ba->lim_lineas, zona, i);
    if (rec_Inicializado(ba->lim_textos)) rec_AmpliaConRectangulo(ba->lim_total, ba->lim_textos);
    if (rec_Inicializado(ba->lim_lineas)) rec_AmpliaConRectangulo(ba->lim_total, ba->lim_lineas);
    if (ba->acotar_segmentos)
        for (const inf_cota_t &c : ba->inf_cota) {
            amplia_con_poligono(ba->lim_total, zona, c.ind_texto);
            amplia_con_poligono(ba->lim_total, zona, c.ind_linea);
        }
}

/* ---------------------------------------------------------------- texts */

static void crea_textos(barra_dib_t *ba)
{
    // The six words are composed, and thereby measured, before ba_ColocaTextos places them, since
    // the placing depends on their lengths. They are registered last, when their positions are
    // known.
    const opc_portico_t *opc = ba->opc;
    const double longitud_m = ba->longitud * ba->div_escala;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        // Words are made once and kept; a text that does not apply remains as an empty word. Only
        // level 1 bars come here, so no earlier rectangle can be lost by resetting the index.
        if (ba->textos[i] == NULL) ba->textos[i] = pal_Crear("", 0., 0., 11, opc->texto_s3.alto, opc->texto_s3.alto_08, FALSO, NULL);
        ba->textos[i]->indice = PAL_SIN_INDICE;
        ba_ComponeTexto(ba->textos[i], i, ba->barra_port, longitud_m, ba->obra, ba->cimentacion, opc);
    }
    ba->separados = ba_ColocaTextos(ba->textos, ba->poli_desp, ba->ind_seg_texto, ba->long_seg_texto, ba->cos_texto,
                                    ba->sin_texto, ba->despl_vertical, ba->barra_port, FALSO, opc);
    Zona2D *zona = zona_de(ba);
    // FALSO because these words have no rectangle in the zone yet; recoloca_textos passes CIERTO
    // to replace the existing ones.
    if (zona != NULL) ba_RegistraTextos(zona, ba->textos, ba->cos_texto, ba->sin_texto, opc, FALSO, ba->barra_port);
}

// The rectangle is taken out of the zone here, and the index cleared, before the word is
// destroyed; pal_Destruir gets no zone and so is not asked to do it.
static void borra_textos(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    for (palabra_t *&w : ba->textos) {
        if (w == NULL) continue;
        if (zona != NULL && w->indice != PAL_SIN_INDICE) Zona2D_BorraPoligono(zona, w->indice);
        w->indice = PAL_SIN_INDICE;
        pal_Destruir(w, NULL);
        w = NULL;
    }
}

/* ---------------------------------------------------------------- the clip's dimension */

static void crea_cota_grampo(barra_dib_t *ba)
{
    // A clip whose reinforcement has been modified gets no vertical dimension, which fits
    // ba_Dibujar: it draws this dimension only for bars neither modified nor out of adjustment.
    if (!ba->es_grampo || ba->barra_port->modificada) return;
    const struct barra *b = ba->barra_port;
    const uint16_t viga = vig_get_viga_barra(b);
    // Guards the table access below, which has one entry a span.
    if (viga >= ba->num_tramos) return;
    const tablavigas_t &e = ba->tablavigas[viga];
    // The clip lies level, so its first point gives the height of all; the loop only asserts it.
    // dz is in metres, negative downwards from the top face.
    const double dz = b->barra.punto[0].despl.dz;
    for (uint16_t i = 1; i < b->barra.numPuntos; i++) ASERTO(SON_IGUALES(b->barra.punto[i].despl.dz, dz));
    const double d = ba->div_escala;
    const double dz_escala = dz / d;
    // The span's extent: its top face and its bottom face.
    const double xmin = std::fmin(e.x0, e.x1), xmax = std::fmax(e.x0, e.x1);
    // The highest point of the top face and the lowest of the bottom face. The dimension runs from
    // the bottom up to the clip: with the top at 10, a depth of 0.5 and a dz of -0.2 in drawing
    // units, it goes from 9.5 to 9.8 and measures 0.3.
    const double ymax = std::fmax(e.y0, e.y1), ymin = std::fmin(e.y0 - e.alto0, e.y1 - e.alto1);
    ASERTO(dz_escala < 0.0 && dz_escala > ymin - ymax);
    // The dimension stands outside the span by dist_d, at the origin or at the end as the bar
    // tells.
    const double x = vig_grampo_cota_org(b) ? xmin - ba->opc->dist_d : xmax + ba->opc->dist_d;
    ba->cota_grampo = cota_Crea();
    const pcot_estilo_t st = pcot_estilo(&ba->opc->formato2, ba->opc);
    cota_Inicializa(ba->cota_grampo, NULL, x, ymin, x, ymax + dz_escala, st.alto, st.alto, st.alto, st.ancho, st.unidad,
                    st.decimales, 0, FALSO, 1, ba->div_escala, ba->cota_grampo->dato);
}

// The clip's dimension in the options' second format, in the colour set.
static void dibuja_cota_grampo(const barra_dib_t *ba, vplan_salida_t *salida)
{
    // The style is worked out from the same options as in crea_cota_grampo, so the drawing matches
    // the limits the dimension was made with. The layer and the colour are the caller's to set.
    const pcot_estilo_t st = pcot_estilo(&ba->opc->formato2, ba->opc);
    cota_Dibuja(ba->cota_grampo, salida, 0, st.alto, st.ancho, st.unidad, st.decimales, st.alto / 2.0, st.alto / 4.0, 0,
                ba->div_escala);
}

static void libera_cota_grampo(barra_dib_t *ba)
{
    if (ba->cota_grampo == NULL) return;
    cota_Borra(ba->cota_grampo, NULL);
    cota_Libera(ba->cota_grampo);
    ba->cota_grampo = NULL;
}

/* ---------------------------------------------------------------- levels */

BOOL ba_Completar(barra_dib_t *ba, const struct obra_t *obra, const opc_portico_t *opc, struct despiece_t *despiece,
                  BOOL cimentacion)
{
    ASERTO_PUNTERO(ba);
    ASERTO_PUNTERO(opc);
    if (ba == NULL || opc == NULL) return FALSO;
    // The bar must come with its geometry made and nothing above it. A bar already completed is
    // refused, since completing it again would register its rectangles twice.
    ASERTO(ba->nivel == 1);
    if (ba->nivel != 1 || ba->barra_port == NULL) return FALSO;
    // Schedule, options and job are kept as pointers, so they have to outlive the bar's upper
    // levels. They are set before anything is built because the zone is found through the schedule
    // and the texts read the options.
    ba->despiece = despiece;
    ba->opc = opc;
    ba->obra = obra;
    ba->cimentacion = cimentacion;
    if (ba->lim_poli == NULL) ba->lim_poli = lim_crea();
    // Level 2: texts and the clip's dimension.
    crea_textos(ba);
    crea_cota_grampo(ba);
    ba->nivel = 2;
    // Level 3: line rectangles, segment dimensions, texts clear of the bar.
    ba_CreaIndLinea(ba);
    // The segment dimensions are in the zone before the texts are moved clear below.
    ba_CreaInfCota(ba);
    // The result says whether ba_SeparaTextos found a clear place for the texts. Without a zone
    // there is nothing to clear and it stays CIERTO.
    BOOL limpio = CIERTO;
    Zona2D *zona = zona_de(ba);
    if (zona != NULL)
        limpio = ba_SeparaTextos(ba->textos, zona, ba->poli_desp, ba->ind_seg_texto, ba->long_seg_texto, ba->cos_texto,
                                 ba->sin_texto, ba->despl_vertical, ba->barra_port, &ba->separados, opc);
    ba->nivel = 3;
    // Comes after the texts have been separated, because that can move their rectangles.
    calcula_limites(ba);
    ba->ind_cota_eje = ba->ind_cota_eje2 = 0;
    ba->nivel = 4;
    return limpio;
}

// Undoes ba_Completar: rectangles leave the zone, and texts, dimensions and the polyline's limits
// are released. A bar below level 2 has nothing registered, so its words are destroyed directly. A
// NULL bar is ignored. The value of nivel is not touched here.
void ba_VaciarNiveles(barra_dib_t *ba)
{
    if (ba == NULL || ba->nivel < 2) {
        if (ba != NULL)
            for (palabra_t *&w : ba->textos)
                if (w != NULL) {
                    pal_Destruir(w, NULL);
                    w = NULL;
                }
        return;
    }
    borra_textos(ba);
    borra_ind_linea(ba);
    ba_LiberaInfCota(ba);
    libera_cota_grampo(ba);
    if (ba->lim_poli != NULL) {
        lim_libera(ba->lim_poli);
        ba->lim_poli = NULL;
    }
    // The schedule is let go only now, because each of the releases above reaches the zone through
    // it.
    ba->despiece = NULL;
    ba->opc = NULL;
    ba->separados = FALSO;
}

/* ---------------------------------------------------------------- access */

#define NIVEL_3(ba, r)                        \
    do {                                      \
        ASERTO_PUNTERO(ba);                   \
        if ((ba) == NULL) return r;           \
        ASERTO((ba)->nivel >= 3);             \
    } while (0)

// NIVEL_3 gives back its second argument for a NULL bar, left empty in functions that return
// nothing. The level itself is asserted, not tested, so these calls are for bars that have been
// through ba_Completar.
uint16_t ba_GetIndSegTexto(const barra_dib_t *ba) { NIVEL_3(ba, 0); return ba->ind_seg_texto; }
double ba_GetDesplVertical(const barra_dib_t *ba) { NIVEL_3(ba, 0.); return ba->despl_vertical; }
uint16_t ba_GetIndCotaEje(const barra_dib_t *ba) { NIVEL_3(ba, 0); return ba->ind_cota_eje; }
void ba_SetIndCotaEje(barra_dib_t *ba, uint16_t ind) { NIVEL_3(ba, ); ba->ind_cota_eje = ind; }
uint16_t ba_GetIndCotaEje2(const barra_dib_t *ba) { NIVEL_3(ba, 0); return ba->ind_cota_eje2; }
void ba_SetIndCotaEje2(barra_dib_t *ba, uint16_t ind) { NIVEL_3(ba, ); ba->ind_cota_eje2 = ind; }

// The caller is expected to ask only for a text that applies to the bar under its options;
// otherwise the assertion fires and NULL comes back. The word stays the bar's.
const palabra_t *ba_GetTexto(const barra_dib_t *ba, int32_t ind)
{
    ASERTO_PUNTERO(ba);
    if (ba == NULL || ba->opc == NULL || ind < 0 || ind >= BA_NUM_TEXTOS) return NULL;
    const BOOL existe = ba_ExisteTexto(ind, ba->opc, ba->barra_port);
    ASERTO(existe);
    return existe ? ba->textos[ind] : NULL;
}

// The string is a new one for the caller to release, also the empty one given when there is no bar
// or no options.
char *ba_GetTextoLongitudSegmento(const barra_dib_t *ba, uint16_t i)
{
    ASERTO_PUNTERO(ba);
    if (ba == NULL || ba->opc == NULL) return cad_duplica("");
    return vcota_texto(ba_GetLongitudSegmento(ba, i) * ba->div_escala, (int16_t)ba->opc->formato2.unidad,
                       (int16_t)ba->opc->formato2.decimales);
}

// tipo 0 is everything the schedule copy occupies, 1 its texts, 2 the polyline as drawn, 3 the one
// ba_GetPoligonal gives, and 4 the clip's dimension, or NULL when there is none. Types 2 and 3 are
// written into the same lim_poli, so the next such call overwrites the previous result. The
// rectangles remain the bar's.
const struct limites_t *ba_GetLimites(barra_dib_t *ba, int16_t tipo)
{
    NIVEL_3(ba, NULL);
    switch (tipo) {
    case 0: return ba->lim_total;
    case 1: return ba->lim_textos;
    case 2:
    case 3: {
        const array_t *pln = tipo == 3 ? ba_GetPoligonal(ba, FALSO) : ba->poli_desp;
        rec_Vacia(ba->lim_poli);
        polin2d_rectangulo(pln, ba->lim_poli);
        return ba->lim_poli;
    }
    case 4:
        ASERTO(ba->es_grampo);
        if (ba->cota_grampo == NULL || !cota_EstaInicializada(ba->cota_grampo)) return NULL;
        return cota_GetLimites(ba->cota_grampo);
    default: ERROR_INTERNO(); return NULL;
    }
}

/* ---------------------------------------------------------------- moves and overlaps */

static struct portico *portico_de(const barra_dib_t *ba);

// With solo_dibujo only the schedule copy moves: despl_vertical, limits, texts and rectangles.
// Without it the bar of the frame record moves along the frame too, together with both polylines.
void ba_Desplaza(barra_dib_t *ba, double dx, double dy, BOOL solo_dibujo)
{
    NIVEL_3(ba, );
    if (dx == 0. && dy == 0.) return;
    // Moving the frame bar needs its frame, which the schedule's
    // reinforcement object holds.
    struct portico *p = solo_dibujo ? NULL : portico_de(ba);
    ASERTO(solo_dibujo || (p != NULL && ba->barra_port != NULL));
    // Tested before anything has moved, so a bar whose frame cannot be reached is left whole, not
    // with its drawing shifted and its record in place.
    if (!solo_dibujo && (p == NULL || ba->barra_port == NULL)) return;
    Zona2D *zona = zona_de(ba);
    ba->despl_vertical += dy;
    // A translation keeps the limits valid, so they are shifted along with the rectangles instead
    // of being read again from the zone.
    rec_Desplaza(ba->lim_total, dx, dy);
    rec_Desplaza(ba->lim_lineas, dx, dy);
    rec_Desplaza(ba->lim_textos, dx, dy);
    const opc_portico_t *opc = ba->opc;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        palabra_t *w = ba->textos[i];
        if (w == NULL || opc == NULL || !ba_ExisteTexto(i, opc, ba->barra_port)) continue;
        // The zone goes along only for a registered word, whose rectangle has to follow it.
        pal_Desplaza(w, w->indice != PAL_SIN_INDICE ? zona : NULL, dx, dy);
    }
    if (zona != NULL) {
        auto mueve = [&](uint32_t ind) {
            if (ind == COTA_NINGUNA) return;
            // Asks the zone for the polygon by the call meant for changing it; the queries further
            // down use Zona2D_GetPoligono.
            Plg2D *r = Zona2D_ModificaPoligono(zona, ind);
            if (r != NULL) Plg2D_Traslada(r, dx, dy);
        };
        if (ba->acotar_segmentos)
            for (const inf_cota_t &c : ba->inf_cota) {
                mueve(c.ind_texto);
                mueve(c.ind_linea);
            }
        for (uint32_t i : ba->ind_linea) mueve(i);
    }
    if (solo_dibujo) return;
    // The frame bar along the frame (metres), seated in a span of its new
    // extent; the object is built again when that span is another.
    struct barra *b = ba->barra_port;
    // The span is noted before the move, since vig_desplaza_barra can seat the bar in another one.
    // The comparison at the end depends on this earlier value.
    const uint16_t viga = vig_get_viga_barra(b);
    // The record is in metres: with a divisor of 50, a dx of 0.02 drawing units moves the bar 1 m.
    vig_desplaza_barra(p, b, dx * ba->div_escala);
    polin2d_traslada(ba->poli_desp, dx, dy);
    polin2d_traslada(ba->poli_dib, dx, dy);
    if (vig_get_viga_barra(b) != viga) ba_Regenera(ba);
}

// The bounding rectangles are compared first and the polygons cut only if those meet. An index
// without a polygon counts as no overlap.
static BOOL solapa_indice(Zona2D *zona, uint32_t ind, Plg2D *poligono)
{
    if (ind == COTA_NINGUNA) return FALSO;
    Plg2D *p = Zona2D_GetPoligono(zona, ind);
    if (p == NULL || !rec_SeSolapan(Plg2D_GetLimites(p), Plg2D_GetLimites(poligono))) return FALSO;
    return Plg2D_SeCortan(p, poligono);
}

// Goes from coarse to fine: the total limits reject most strangers, then texts, segment lines and
// segment dimensions are tried in turn until one cuts the polygon. A bar without a zone or without
// limits overlaps nothing.
BOOL ba_SolapaPoligono(barra_dib_t *ba, Plg2D *poligono)
{
    NIVEL_3(ba, FALSO);
    ASERTO_PUNTERO(poligono);
    Zona2D *zona = zona_de(ba);
    if (poligono == NULL || zona == NULL) return FALSO;
    const struct limites_t *lp = Plg2D_GetLimites(poligono);
    if (!rec_Inicializado(ba->lim_total) || !rec_SeSolapan(lp, ba->lim_total)) return FALSO;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        const palabra_t *w = ba->textos[i];
        if (w != NULL && w->indice != PAL_SIN_INDICE && solapa_indice(zona, w->indice, poligono))
            return CIERTO;
    }
    if (rec_Inicializado(ba->lim_lineas) && rec_SeSolapan(lp, ba->lim_lineas))
        for (uint32_t i : ba->ind_linea)
            if (solapa_indice(zona, i, poligono)) return CIERTO;
    if (ba->acotar_segmentos)
        for (const inf_cota_t &c : ba->inf_cota)
            if (solapa_indice(zona, c.ind_texto, poligono) || solapa_indice(zona, c.ind_linea, poligono)) return CIERTO;
    return FALSO;
}

// Takes each registered polygon of b from b's own zone and tries it against a, which looks its own
// ones up in its zone. The two bars can therefore belong to different schedules. The first hit
// ends the search.
BOOL ba_SeSolapan(barra_dib_t *a, barra_dib_t *b)
{
    NIVEL_3(a, FALSO);
    NIVEL_3(b, FALSO);
    if (!rec_Inicializado(a->lim_total) || !rec_Inicializado(b->lim_total) ||
        !rec_SeSolapan(a->lim_total, b->lim_total))
        return FALSO;
    Zona2D *zona = zona_de(b);
    if (zona == NULL) return FALSO;
    auto prueba = [&](uint32_t ind) {
        if (ind == COTA_NINGUNA) return FALSO;
        Plg2D *p = Zona2D_GetPoligono(zona, ind);
        return p != NULL ? ba_SolapaPoligono(a, p) : FALSO;
    };
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        const palabra_t *w = b->textos[i];
        if (w != NULL && w->indice != PAL_SIN_INDICE && prueba(w->indice)) return CIERTO;
    }
    for (uint32_t i : b->ind_linea)
        if (prueba(i)) return CIERTO;
    if (b->acotar_segmentos)
        for (const inf_cota_t &c : b->inf_cota)
            if (prueba(c.ind_texto) || prueba(c.ind_linea)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- segment dimensions and line rectangles */

const inf_cota_t *ba_GetInfCota(const barra_dib_t *ba, uint32_t *num)
{
    // Set before any return, so a caller looping up to *num does nothing when there are no
    // dimensions. The pointer leads into the bar's own vector and lasts until the records are
    // rebuilt, as in ba_Regenera; entry i belongs to segment i.
    if (num != NULL) *num = 0;
    NIVEL_3(ba, NULL);
    if (ba->inf_cota.empty()) return NULL;
    if (num != NULL) *num = (uint32_t)ba->inf_cota.size();
    return ba->inf_cota.data();
}

// The polygon remains the zone's. NULL stands for an index past the last segment or a bar that has
// no zone.
Plg2D *ba_GetRectLinea(const barra_dib_t *ba, uint32_t i)
{
    NIVEL_3(ba, NULL);
    ASERTO(i < ba->ind_linea.size());
    Zona2D *zona = zona_de(ba);
    if (i >= ba->ind_linea.size() || zona == NULL || ba->ind_linea[i] == COTA_NINGUNA) return NULL;
    return Zona2D_GetPoligono(zona, ba->ind_linea[i]);
}

/* ---------------------------------------------------------------- axis dimensions */

BOOL ba_GetAcotar(const barra_dib_t *ba)
{
    ASERTO_PUNTERO(ba);
    if (ba == NULL || ba->barra_port == NULL) return FALSO;
    const struct barra *b = ba->barra_port;
    // Clips have their vertical dimension instead, and a bar with either end already known needs
    // no measure to an axis.
    if (ba->es_grampo || b->cota_conocida_org || b->cota_conocida_ext) return FALSO;
    // Bars of kind BARRA_POS and assembly bars of extended type 2 are dimensioned only if the
    // options ask for it, hence not at all before the bar has its options. The remaining kinds are
    // always dimensioned.
    if (b->tipo == BARRA_POS || (b->tipo == BARRA_MONTAJE && b->tipo_extendido == 2))
        return (BOOL)(ba->opc != NULL && ba->opc->rotular_distancia_portaestribos_y_positivos);
    return CIERTO;
}

// Finds the segment in which the vertical at x falls nearest to an end, relative to the segment's
// length. On a level segment from 0 to 10, x = 2 gives 2 and 8 to the ends and a measure of 0.2; x
// = 12 leaves -2 on the right and is passed over. If no segment holds x, DBL_MAX is returned and
// the outputs are not written.
double ba_DistanciaSegmento(const array_t *poli, double x, uint16_t *indseg, double *dist_izq, double *dist_der)
{
    double mejor = DBL_MAX;
    const uint32_t n = arr_GetNumElementos(poli);
    for (uint32_t i = 0; i + 1 < n; i++) {
        double xa, ya, xb, yb;
        segmento(poli, i, &xa, &ya, &xb, &yb);
        // Both distances are positive only when x lies inside a segment that runs towards larger
        // x. A vertical segment at x gives zero for both and counts as an axis on a vertex.
        const double l = x - xa, r = xb - x, m = std::fmin(l, r);
        double medida;
        if (std::fabs(m) <= DEFMATH_TOLERANCIA) medida = 0.;
        else if (m > DEFMATH_TOLERANCIA) medida = m / mt_distancia(xa, ya, xb, yb);
        else continue;
        if (medida < mejor || (medida == 0. && mejor != 0.)) {
            mejor = medida;
            if (indseg != NULL) *indseg = static_cast<uint16_t>(i);
            if (dist_izq != NULL) *dist_izq = l;
            if (dist_der != NULL) *dist_der = r;
        }
        if (mejor == 0.) break;   // an axis on a vertex wins
    }
    return mejor;
}

// Chooses which node axis the bar is dimensioned to and from which segment. orienta tells how: 0
// no dimension, 1 level to an axis outside the bar, 2 to an axis within its extent, 3 along the
// slope to an axis outside. A distance that was not measured stays at PORT_INFINITO. The results
// are the input of ba_GetLineaCotaEje.
void ba_GetCotaEje(const barra_dib_t *ba, const array_t *ejes, double *dist_eje_izq, double *dist_eje_der,
                   uint16_t *indseg_min, uint16_t *indvert_min, int16_t *lado_eje, int32_t *orienta)
{
    ASERTO(ba != NULL && ejes != NULL && dist_eje_izq != NULL && dist_eje_der != NULL && indseg_min != NULL &&
           indvert_min != NULL && lado_eje != NULL && orienta != NULL);
    if (ba == NULL || ejes == NULL || dist_eje_izq == NULL || dist_eje_der == NULL || indseg_min == NULL ||
        indvert_min == NULL || lado_eje == NULL || orienta == NULL)
        return;
    *orienta = 0;
    *lado_eje = 3;
    *dist_eje_izq = *dist_eje_der = PORT_INFINITO;
    *indseg_min = *indvert_min = 0;
    const array_t *poli = ba->poli_desp;
    const uint32_t n = arr_GetNumElementos(poli);
    if (n < 2) return;
    struct limites_t *lim = lim_crea();
    polin2d_rectangulo(poli, lim);
    double xmin, ymin, xmax, ymax;
    rec_GetLimites(lim, &xmin, &ymin, &xmax, &ymax);
    // An axis within the bar's own extent takes precedence; the nearest outside axis is looked for
    // only when there is none.
    const BOOL dentro = com_HayEjeEnRango(lim, ejes, 1);
    lim_libera(lim);
    if (dentro) {
        *lado_eje = 1;
        *orienta = 2;
        double mejor = DBL_MAX;
        for (uint32_t k = 0; k < arr_GetNumElementos(ejes); k++) {
            double xk, yk;
            arr_GetPunto2D(ejes, k, &xk, &yk);
            // The comparisons carry a tolerance, so an axis right at the bar's end counts as
            // within.
            if (!ES_MAYOR_IGUAL(xk, xmin) || !ES_MENOR_IGUAL(xk, xmax)) continue;
            uint16_t seg = 0;
            double l = 0., r = 0.;
            const double t = ba_DistanciaSegmento(poli, xk, &seg, &l, &r);
            // Among several axes the one relatively nearest to a segment's end is kept, and on a
            // tie the later one: on a segment from 0 to 10, axes at 2 and 8 both measure 0.2 and
            // the one at 8 stays.
            if (t == DBL_MAX || t > mejor) continue;
            mejor = t;
            *indvert_min = static_cast<uint16_t>(k);
            *indseg_min = seg;
            *dist_eje_izq = l;
            *dist_eje_der = r;
        }
        return;
    }
    uint32_t ind = 0;
    double dist = 0.;
    int16_t lado = 0;
    // With no axis to be found, orienta stays 0 and the caller has nothing to draw.
    if (!com_EjeMasProximo(ejes, xmin, xmax, &ind, &dist, &lado)) return;
    *orienta = (ba->tipo_seg == 1 || ba->tipo_seg == 2) ? 3 : 1;
    if (*orienta == 3) {
        double px, py, qx, qy;
        // ind_seg_long may hold no valid segment; the first one then gives the direction.
        segmento(poli, ba->ind_seg_long < n - 1 ? ba->ind_seg_long : 0, &px, &py, &qx, &qy);
        double c = 1., s = 0.;
        if (mt_distancia(px, py, qx, qy) > DEFMATH_TOLERANCIA)
            mt_parametros_segmento(px, py, qx, qy, NULL, &c, &s, MODULO_FUENTE, __LINE__);
        if (ES_CERO(c)) {   // too steep to measure along: no axis dimension
            *orienta = 0;
            return;
        }
        // com_EjeMasProximo measures horizontally, and a sloping dimension needs the length along
        // the bar: 2 across at a cosine of 0.8 is 2.5 along it.
        dist /= std::fabs(c);
    }
    *lado_eje = lado;
    *indvert_min = static_cast<uint16_t>(ind);
    // The axis lies to the left, so the measure starts at the leftmost vertex and takes the
    // segment leaving it. The last vertex has none after it and takes the one before: with 4
    // vertices, vertex 3 gives segment 2.
    if (lado == p_IZQDA) {
        for (uint32_t i = 0; i < n; i++) {
            double x, y;
            arr_GetPunto2D(poli, i, &x, &y);
            if (SON_IGUALES(x, xmin)) {
                *indseg_min = static_cast<uint16_t>(i < n - 1 ? i : n - 2);
                break;
            }
        }
        *dist_eje_izq = dist;
    } else {
        // The axis lies to the right, so the segment is the one that arrives at the first vertex
        // found at xmax, numbered one less than that vertex.
        for (uint32_t i = 0; i < n; i++) {
            double x, y;
            arr_GetPunto2D(poli, i, &x, &y);
            if (SON_IGUALES(x, xmax)) {
                ASERTO(i >= 1);
                *indseg_min = static_cast<uint16_t>(i >= 1 ? i - 1 : 0);
                break;
            }
        }
        *dist_eje_der = dist;
    }
}

// Turns the choice made by ba_GetCotaEje into the two end points of the dimension line, for the
// axis at xvert. distancia counts only for orientation 3. Heights are those of poli_desp, without
// despl_vertical. An indseg that is not a segment gives FALSO.
BOOL ba_GetLineaCotaEje(const barra_dib_t *ba, uint16_t indseg, int16_t lado_eje, double xvert, int32_t orienta,
                        double distancia, double *xorg, double *yorg, double *xext, double *yext, int16_t *origen)
{
    ASERTO(ba != NULL && xorg != NULL && yorg != NULL && xext != NULL && yext != NULL && origen != NULL);
    if (ba == NULL || xorg == NULL || yorg == NULL || xext == NULL || yext == NULL || origen == NULL) return FALSO;
    const array_t *poli = ba->poli_desp;
    if ((uint32_t)indseg + 1 >= arr_GetNumElementos(poli)) return FALSO;
    double x1, y1, x2, y2;
    segmento(poli, indseg, &x1, &y1, &x2, &y2);
    // From here on x1 is the left end whichever way the bar was drawn, which the side tests and
    // the signs below depend on.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The point of the segment under the axis: from (0, 0) to (10, 5), an axis at 4 gives a height
    // of 2. A vertical segment would divide by zero, so it takes the height of its first end.
    auto q = [&](double *x, double *y) {
        *x = xvert;
        *y = SON_IGUALES(x1, x2) ? y1 : y1 + (y2 - y1) * (xvert - x1) / (x2 - x1);
    };
    switch (orienta) {
    case 1:
        if (lado_eje == p_DCHA) {   // from the segment's right end, which the distance measures
            *xorg = x2, *yorg = y2, *xext = xvert, *yext = y2, *origen = 1;
            return CIERTO;
        }
        if (lado_eje == p_IZQDA) {
            *xorg = xvert, *yorg = y1, *xext = x1, *yext = y1, *origen = 0;
            return CIERTO;
        }
        break;
    case 2:
        // Side 1 leaves the choice open, and the nearer end is taken, the left one on a tie.
        // Between 0 and 10 an axis at 5 measures from the left and one at 7 from the right.
        if (lado_eje == 1) lado_eje = (xvert - x1 <= x2 - xvert) ? 0 : 2;
        if (lado_eje == 0) {
            *xorg = x1, *yorg = y1, *origen = 1;
            q(xext, yext);
            return CIERTO;
        }
        if (lado_eje == 2) {
            q(xorg, yorg);
            *xext = x2, *yext = y2, *origen = 0;
            return CIERTO;
        }
        break;
    case 3: {
        double c = 1., s = 0.;
        const array_t *pl = ba->poli_desp;
        double px, py, qx, qy;
        const uint32_t n = arr_GetNumElementos(pl);
        segmento(pl, ba->ind_seg_long < n - 1 ? ba->ind_seg_long : 0, &px, &py, &qx, &qy);
        if (mt_distancia(px, py, qx, qy) > DEFMATH_TOLERANCIA)
            mt_parametros_segmento(px, py, qx, qy, NULL, &c, &s, MODULO_FUENTE, __LINE__);
        // The direction is turned to point right, so that adding distancia times (c, s) goes right
        // and subtracting it goes left: (-0.8, 0.6) becomes (0.8, -0.6). Since the distance was
        // stretched by 1/c, a length of 2.5 ends 2 across, on the axis again.
        if (c < 0.) {
            c = -c;
            s = -s;
        }
        if (lado_eje == p_DCHA) {
            *xorg = x2, *yorg = y2, *xext = x2 + distancia * c, *yext = y2 + distancia * s, *origen = 0;
            return CIERTO;
        }
        if (lado_eje == p_IZQDA) {
            *xorg = x1 - distancia * c, *yorg = y1 - distancia * s, *xext = x1, *yext = y1, *origen = 1;
            return CIERTO;
        }
        break;
    }
    default: break;
    }
    // Reached by a side or an orientation that has no line, orientation 0 included, so callers
    // must not ask for a bar without an axis dimension.
    ERROR_INTERNO();
    return FALSO;
}

/* ---------------------------------------------------------------- drawing */

static void color_estado(const barra_dib_t *ba, BOOL borrar, vplan_salida_t *salida)
{
    const struct barra *b = ba->barra_port;
    com_PonColorEstado(ba->opc->editando, borrar, b->sin_ajuste, b->modificada, salida);
}

// Draws the bar at its place in the schedule, lifted by despl_vertical; ba_DibujaLinea is the one
// for the bar within the beam. It sets neither layer nor colour, which the caller has to do first.
static void dibuja_copia(const barra_dib_t *ba, vplan_salida_t *salida)
{
    const uint32_t n = arr_GetNumElementos(ba->poli_desp);
    for (uint32_t i = 0; i + 1 < n; i++) {
        double x1, y1, x2, y2;
        segmento(ba->poli_desp, i, &x1, &y1, &x2, &y2);
        vplan_linea(salida, x1, y1 + ba->despl_vertical, x2, y2 + ba->despl_vertical);
    }
}

static void dibuja_cotas_segmentos(const barra_dib_t *ba, BOOL borrar, vplan_salida_t *salida)
{
    if (!ba->acotar_segmentos) return;
    const opc_portico_t *opc = ba->opc;
    dcpcapa_activa_capa(salida, capa(opc, CAPA_COTAS));
    color_estado(ba, borrar, salida);
    const double d = ba->div_escala;
    for (uint32_t i = 0; i < ba->inf_cota.size(); i++) {
        const inf_cota_t &c = ba->inf_cota[i];
        if (!c.acotar) continue;
        double x1, y1, x2, y2;
        segmento(ba->poli_desp, i, &x1, &y1, &x2, &y2);
        const double valor = longitud_real(ba, i) * d;
        // The arguments repeat those used in ba_CreaInfCota, with the side, distance and position
        // stored there, so that what is drawn fills the rectangles registered for it. A change in
        // one place has to be made in the other.
        vplan_acota_segmento(salida, x1 * d, (y1 + ba->despl_vertical) * d, x2 * d, (y2 + ba->despl_vertical) * d,
                             c.lado ? 1 : 0, distancia_cota(opc, c.texto_centrado), opc->constante_1, opc->texto_s5.alto,
                             opc->texto_s5.alto_08, (int16_t)opc->formato2.unidad, (int16_t)opc->formato2.decimales,
                             opc->dist_e[0], opc->dist_e[1], ba->div_escala, 0, &valor, POS_CENTRO,
                             c.fuera ? 1 : 0, CIERTO);
    }
    if (dibujar_limites()) {
        Zona2D *zona = zona_de(ba);
        for (const inf_cota_t &c : ba->inf_cota)
            for (uint32_t ind : {c.ind_texto, c.ind_linea}) {
                if (zona == NULL || ind == COTA_NINGUNA) continue;
                double ox, oy, ex, ey;
                Plg2D *p = Zona2D_GetPoligono(zona, ind);
                if (p == NULL) continue;
                rec_GetLimites(Plg2D_GetLimites(p), &ox, &oy, &ex, &ey);
                vplan_rectangulo(salida, ox, oy, ex, ey);
            }
    }
}

// Gives NULL for a text that does not apply under the options, even if its word still holds a
// string, so that the drawing routines only need to test the pointer.
static const palabra_t *texto_existente(const barra_dib_t *ba, int i)
{
    const palabra_t *w = ba->textos[i];
    return w != NULL && w->texto != NULL && ba_ExisteTexto(i, ba->opc, ba->barra_port) ? w : NULL;
}

// The start (-1) or end (+1) of a word along the text direction.
static void extremo(const barra_dib_t *ba, const palabra_t *w, int lado, double *x, double *y)
{
    // For a level word of length 4 at x = 10, right justification puts its centre at 8 and its
    // ends at 6 and 10. Any other justification takes 10 as the centre and gives 8 and 12.
    const BOOL dcha = w->justi == JUSTI_DCHA_ABAJO || w->justi == JUSTI_DCHA_ARRIBA;
    double cx = w->x, cy = w->y;
    if (dcha) {
        cx -= w->longitud / 2. * ba->cos_texto;
        cy -= w->longitud / 2. * ba->sin_texto;
    }
    *x = cx + lado * w->longitud / 2. * ba->cos_texto;
    *y = cy + lado * w->longitud / 2. * ba->sin_texto;
}

// Words joined into one string, centred at the centre of the whole.
static void dibuja_unidos(const barra_dib_t *ba, std::initializer_list<const palabra_t *> ws, vplan_salida_t *salida)
{
    const palabra_t *primero = NULL, *ultimo = NULL;
    std::string t;
    for (const palabra_t *w : ws) {
        // Texts that do not apply come as NULL and are skipped, so callers can list all the
        // candidates. If none is left, nothing is drawn.
        if (w == NULL) continue;
        if (primero == NULL) primero = w;
        ultimo = w;
        t += w->texto;
    }
    if (primero == NULL) return;
    double x1, y1, x2, y2;
    // The centre lies midway between the start of the first word and the end of the last, so the
    // whole string covers the room the separate words were placed in.
    extremo(ba, primero, -1, &x1, &y1);
    extremo(ba, ultimo, 1, &x2, &y2);
    const opc_portico_t *opc = ba->opc;
    vplan_texto(salida, t.c_str(), (x1 + x2) / 2., (y1 + y2) / 2., primero->justi, opc->texto_s3.alto, opc->texto_s3.alto_08,
                ba->cos_texto, ba->sin_texto, 0);
}

static void ba_DibujaTextos(const barra_dib_t *ba, vplan_salida_t *salida)
{
    const opc_portico_t *opc = ba->opc;
    const double a = opc->texto_s3.alto, an = opc->texto_s3.alto_08, c = ba->cos_texto, s = ba->sin_texto;
    const palabra_t *num = texto_existente(ba, txt_NUM_BARRAS), *diam = texto_existente(ba, txt_IND_DIAM),
                    *pos = texto_existente(ba, txt_POSICION), *desc = texto_existente(ba, txt_DESCRIPCION),
                    *lon = texto_existente(ba, txt_LONGITUD), *cap = texto_existente(ba, txt_CAPA);
    dcpcapa_activa_capa(salida, capa(opc, CAPA_TEXTOS));
    // While the words stand together they go out as a single string. Once ba_SeparaTextos or the
    // placing has set them apart, the description is drawn at its own point.
    if (!ba->separados) {
        if (pos == NULL) {
            dibuja_unidos(ba, {num, diam, desc}, salida);
        } else if (desc != NULL) {
            double x, y;
            // The mark and its description become one string that is anchored at the description's
            // end, where the joined text finishes.
            extremo(ba, desc, 1, &x, &y);
            const std::string t = std::string(pos->texto) + desc->texto;
            vplan_texto_con_campo(salida, t.c_str(), x, y, pos->justi, a, an, c, s, 0);
        } else {
            vplan_texto_con_campo(salida, pos->texto, pos->x, pos->y, pos->justi, a, an, c, s, 0);
        }
    } else {
        if (pos == NULL) dibuja_unidos(ba, {num, diam}, salida);
        else vplan_texto_con_campo(salida, pos->texto, pos->x, pos->y, pos->justi, a, an, c, s, 0);
        if (desc != NULL) vplan_texto(salida, desc->texto, desc->x, desc->y, desc->justi, a, an, c, s, 0);
    }
    // The length has its own layer and letter size, so it is never joined to the others. The layer
    // text after it has to activate the text layer again for that reason.
    if (lon != NULL) {
        dcpcapa_activa_capa(salida, capa(opc, CAPA_LONGITUD));
        vplan_texto(salida, lon->texto, lon->x, lon->y, lon->justi, opc->texto_s4.alto, opc->texto_s4.alto_08, c, s, 0);
    }
    if (cap != NULL) {
        dcpcapa_activa_capa(salida, capa(opc, CAPA_TEXTOS));
        vplan_texto(salida, cap->texto, cap->x, cap->y, cap->justi, a, an, c, s, 0);
    }
}

// While editing, each word is drawn by itself at its own point and with its state's colour, so
// that a single one can be erased and written anew, as ba_CambiaTexto does.
static void ba_DibujaTextosEdicion(const barra_dib_t *ba, BOOL borrar, vplan_salida_t *salida)
{
    const opc_portico_t *opc = ba->opc;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        const palabra_t *w = texto_existente(ba, i);
        if (w == NULL) continue;
        const BOOL longitud = i == txt_LONGITUD;
        dcpcapa_activa_capa(salida, capa(opc, longitud ? CAPA_LONGITUD : CAPA_TEXTOS));
        // The colour is set after the layer has been activated, and again for each word, because
        // the layer may change from one word to the next.
        color_estado(ba, borrar, salida);
        const port_texto_t &t = longitud ? opc->texto_s4 : opc->texto_s3;
        if (i == txt_POSICION)
            vplan_texto_con_campo(salida, w->texto, w->x, w->y, w->justi, t.alto, t.alto_08, ba->cos_texto, ba->sin_texto, 0);
        else
            vplan_texto(salida, w->texto, w->x, w->y, w->justi, t.alto, t.alto_08, ba->cos_texto, ba->sin_texto, 0);
    }
}

void ba_Dibujar(barra_dib_t *ba, BOOL borrar, const struct limites_t *clip, vplan_salida_t *salida)
{
    NIVEL_3(ba, );
    ASERTO_PUNTERO(salida);
    if (salida == NULL || ba->opc == NULL || ba->barra_port == NULL) return;
    // The bar shows in two places, its copy in the schedule and its line within the beam. It is
    // skipped only if the clip touches neither the total limits of the copy nor the rectangle of
    // the polyline.
    if (clip != NULL && !(rec_Inicializado(ba->lim_total) && rec_SeSolapan(clip, ba->lim_total)) &&
        !rec_SeSolapan(clip, ba_GetLimites(ba, 2)))
        return;
    const opc_portico_t *opc = ba->opc;
    const struct barra *b = ba->barra_port;
    // A modified bar, or one out of adjustment, is shown by its copy and texts only: neither its
    // line within the beam nor the clip's dimension is drawn. The partial redraws below test the
    // earlier flags to know whether those two were on the drawing.
    const BOOL cambiada = (BOOL)(b->modificada || b->sin_ajuste);
    if (!cambiada) {
        // The reinforcement object decides whether bars are drawn within the beams; the option is
        // consulted only for a bar outside such an object.
        const armado_portico_t *arm = ba->despiece != NULL ? desp_GetArmado(ba->despiece) : NULL;
        const BOOL dibujar = arm != NULL ? arm_DibujarBarras(arm) : (BOOL)(opc->dibujar_barras_en_viga != 0);
        ba_DibujaLinea(ba, dibujar, opc->editando, borrar, capa(opc, CAPA_LINEAS), clip, salida);
    }
    dcpcapa_activa_capa(salida, capa(opc, CAPA_LINEAS));
    color_estado(ba, borrar, salida);
    dibuja_copia(ba, salida);
    dibuja_cotas_segmentos(ba, borrar, salida);
    if (opc->editando) {
        ba_DibujaTextosEdicion(ba, borrar, salida);
    } else {
        ba_DibujaTextos(ba, salida);
    }
    if (!cambiada && ba->cota_grampo != NULL && cota_EstaInicializada(ba->cota_grampo)) {
        const struct limites_t *l = cota_GetLimites(ba->cota_grampo);
        if (clip == NULL || rec_SeSolapan(clip, l)) {
            dcpcapa_activa_capa(salida, capa(opc, CAPA_COTAS));
            color_estado(ba, borrar, salida);
            dibuja_cota_grampo(ba, salida);
        }
    }
    if (dibujar_limites() && rec_Inicializado(ba->lim_total)) {
        double ox, oy, ex, ey;
        rec_GetLimites(ba->lim_total, &ox, &oy, &ex, &ey);
        vplan_rectangulo(salida, ox, oy, ex, ey);
    }
}

/* ---------------------------------------------------------------- changes */

// Texts placed again along the text segment, their rectangles replaced.
static void recoloca_textos(barra_dib_t *ba)
{
    // This only puts the words at their default places. It has to be followed by separa_textos and
    // then calcula_limites, or texts may lie over the bar and the limits be out of date.
    ba->separados = ba_ColocaTextos(ba->textos, ba->poli_desp, ba->ind_seg_texto, ba->long_seg_texto, ba->cos_texto,
                                    ba->sin_texto, ba->despl_vertical, ba->barra_port, FALSO, ba->opc);
    Zona2D *zona = zona_de(ba);
    if (zona != NULL) ba_RegistraTextos(zona, ba->textos, ba->cos_texto, ba->sin_texto, ba->opc, CIERTO, ba->barra_port);
}

static void separa_textos(barra_dib_t *ba)
{
    Zona2D *zona = zona_de(ba);
    if (zona != NULL)
        ba_SeparaTextos(ba->textos, zona, ba->poli_desp, ba->ind_seg_texto, ba->long_seg_texto, ba->cos_texto,
                        ba->sin_texto, ba->despl_vertical, ba->barra_port, &ba->separados, ba->opc);
}

// Rebuilds everything that depends on the bar's shape after the frame record has changed, keeping
// the words and the level. The old rectangles go first, then geometry, length text, placing, new
// rectangles, separation and finally the limits, each step reading what the one before left.
void ba_Regenera(barra_dib_t *ba)
{
    NIVEL_3(ba, );
    if (ba->opc == NULL || ba->barra_port == NULL) return;
    // The rectangles leave the zone before the geometry changes under them.
    Zona2D *zona = zona_de(ba);
    for (palabra_t *w : ba->textos)
        if (w != NULL && zona != NULL && w->indice != PAL_SIN_INDICE) {
            Zona2D_BorraPoligono(zona, w->indice);
            w->indice = PAL_SIN_INDICE;
        }
    borra_ind_linea(ba);
    ba_LiberaInfCota(ba);
    ba_CalculaGeometria(ba);
    // Only the length text depends on the geometry, so the other words keep their strings.
    ba_ComponeTexto(ba->textos[txt_LONGITUD], txt_LONGITUD, ba->barra_port, ba->longitud * ba->div_escala, ba->obra,
                    ba->cimentacion, ba->opc);
    recoloca_textos(ba);
    if (ba->cota_grampo != NULL) cota_Borra(ba->cota_grampo, NULL);
    // borra_ind_linea and ba_LiberaInfCota above left both lists empty, which these two builders
    // assert.
    ba_CreaIndLinea(ba);
    ba_CreaInfCota(ba);
    separa_textos(ba);
    // Last, as it reads the rectangles at their final places.
    calcula_limites(ba);
}

// Brings the set of texts into line with what the options and the bar now call for, composing
// those that have come to apply and emptying those that no longer do. Slot salvo is left to the
// caller, who is about to replace it. The result tells whether any changed; the words are not
// placed again here.
BOOL ba_ActualizaTextos(barra_dib_t *ba, int32_t salvo)
{
    NIVEL_3(ba, FALSO);
    if (ba->opc == NULL) return FALSO;
    Zona2D *zona = zona_de(ba);
    BOOL cambio = FALSO;
    for (int i = 0; i < BA_NUM_TEXTOS; i++) {
        palabra_t *w = ba->textos[i];
        if (i == salvo || w == NULL) continue;
        const BOOL existe = ba_ExisteTexto(i, ba->opc, ba->barra_port);
        // An empty string is how ba_ComponeTexto leaves a text that does not apply.
        const BOOL tiene = (BOOL)(w->texto != NULL && *w->texto != '\0');
        if (existe && !tiene) {
            ba_ComponeTexto(w, i, ba->barra_port, ba->longitud * ba->div_escala, ba->obra, ba->cimentacion, ba->opc);
            if (zona != NULL) {
                const double alto = i == txt_LONGITUD ? ba->opc->texto_s4.alto : ba->opc->texto_s3.alto;
                // A word without length would give a rectangle without area, so its width falls
                // back to the letter height.
                w->indice = Zona2D_AnyadePoligono(
                    zona, com_PoligonoTexto(w->x, w->y, w->justi, alto, w->longitud > 0. ? w->longitud : alto,
                                            ba->cos_texto, ba->sin_texto));
            }
            cambio = CIERTO;
        } else if (!existe && tiene) {
            ASERTO(w->longitud != 0.);
            cad_libera(w->texto);
            w->texto = cad_duplica("");
            w->longitud = 0.;
            if (zona != NULL && w->indice != PAL_SIN_INDICE) Zona2D_BorraPoligono(zona, w->indice);
            w->indice = PAL_SIN_INDICE;
            cambio = CIERTO;
        }
    }
    return cambio;
}

// Whether b lies within a (both initialised).
static BOOL dentro_de(const struct limites_t *a, const struct limites_t *b)
{
    // With an uninitialised rectangle there is no containment to claim, and ba_CambiaTexto then
    // asks for a full redraw. The comparisons have a tolerance, so equal limits count as within.
    if (!rec_Inicializado(a) || !rec_Inicializado(b)) return FALSO;
    double aox, aoy, aex, aey, box, boy, bex, bey;
    rec_GetLimites(a, &aox, &aoy, &aex, &aey);
    rec_GetLimites(b, &box, &boy, &bex, &bey);
    return (BOOL)(ES_MAYOR_IGUAL(box, aox) && ES_MAYOR_IGUAL(boy, aoy) && ES_MENOR_IGUAL(bex, aex) &&
                  ES_MENOR_IGUAL(bey, aey));
}

static void dibuja_textos_estado(barra_dib_t *ba, BOOL borrar, vplan_salida_t *salida)
{
    if (ba->opc->editando) ba_DibujaTextosEdicion(ba, borrar, salida);
    else ba_DibujaTextos(ba, salida);
}

// Replaces one text after the frame bar has already been changed. The two earlier flags say how
// the bar still looks on the drawing, which decides what has to be erased. CIERTO tells the caller
// that the bar's room or its set of texts has changed and a partial redraw is not enough.
BOOL ba_CambiaTexto(barra_dib_t *ba, int32_t ind, const char *texto, BOOL modificada_antes, BOOL sin_ajuste_antes,
                    BOOL redibujar, vplan_salida_t *salida)
{
    NIVEL_3(ba, FALSO);
    ASERTO(ind == txt_NUM_BARRAS || ind == txt_IND_DIAM || ind == txt_DESCRIPCION);
    if (ba->opc == NULL || texto == NULL || (ind != txt_NUM_BARRAS && ind != txt_IND_DIAM && ind != txt_DESCRIPCION))
        return FALSO;
    // Without an output there is nothing to erase or draw; the texts and rectangles are updated
    // all the same.
    if (redibujar && salida == NULL) redibujar = FALSO;
    const opc_portico_t *opc = ba->opc;
    const struct barra *b = ba->barra_port;
    palabra_t *w = ba->textos[ind];
    const BOOL aparecen = ba_ActualizaTextos(ba, ind);
    double nueva = 0.;
    vfont_longitud_texto(texto, opc->texto_s3.alto, opc->texto_s3.alto_08, 0, &nueva);
    const BOOL antes_limpia = (BOOL)(!modificada_antes && !sin_ajuste_antes);
    const BOOL estados_iguales = (BOOL)(b->modificada == modificada_antes && b->sin_ajuste == sin_ajuste_antes);
    if (ba->cota_grampo != NULL && cota_EstaInicializada(ba->cota_grampo)) {
        // The dimension was on the drawing only if the bar was neither modified nor out of
        // adjustment before. When texts have appeared or gone, the caller redraws and erasing
        // piecemeal is pointless.
        if (redibujar && !aparecen && antes_limpia) {
            dcpcapa_activa_capa(salida, capa(opc, CAPA_COTAS));
            vplan_pon_color(salida, com_ColorBorrado());
            dibuja_cota_grampo(ba, salida);
        }
        cota_Borra(ba->cota_grampo, NULL);
    }
    const armado_portico_t *arm = ba->despiece != NULL ? desp_GetArmado(ba->despiece) : NULL;
    const BOOL en_viga = arm != NULL ? arm_DibujarBarras(arm) : (BOOL)(opc->dibujar_barras_en_viga != 0);
    // A text of another length, or a different set of texts, shifts the neighbouring words, so all
    // are placed again. With the same length the string is simply exchanged where it stands.
    if (aparecen || !SON_IGUALES(nueva, w->longitud)) {
        // Copied because calcula_limites overwrites lim_total, and the old extent is needed for
        // the comparison below.
        struct limites_t *antes = rec_Copia(ba->lim_total);
        if (redibujar && !aparecen) {
            // The old words are erased while they still hold their old strings and places, before
            // anything is replaced.
            ba_DibujaTextosEdicion(ba, CIERTO, salida);
            if (antes_limpia) ba_DibujaLinea(ba, en_viga, opc->editando, CIERTO, capa(opc, CAPA_LINEAS), NULL, salida);
        }
        cad_libera(w->texto);
        w->texto = cad_duplica(texto);
        w->longitud = nueva;
        recoloca_textos(ba);
        separa_textos(ba);
        calcula_limites(ba);
        BOOL todo = aparecen;
        if (!aparecen) {
            // If the new extent fits in the old one, redrawing the bar by itself is enough. If it
            // reaches beyond, it may meet other bars and the result asks for the full redraw.
            if (!dentro_de(antes, ba->lim_total)) {
                todo = CIERTO;
            } else if (redibujar) {
                dibuja_textos_estado(ba, FALSO, salida);
                // The flags set the colour, so a change in them means the copy of the bar has to
                // be drawn again as well as its texts.
                if (!estados_iguales) {
                    dcpcapa_activa_capa(salida, capa(opc, CAPA_LINEAS));
                    color_estado(ba, FALSO, salida);
                    dibuja_copia(ba, salida);
                }
            }
        }
        rec_Libera(antes);
        return todo;
    }
    if (redibujar) {
        // Same length, so the old string is erased by writing it over itself in the erasing
        // colour, at the unchanged place.
        dcpcapa_activa_capa(salida, capa(opc, CAPA_TEXTOS));
        vplan_pon_color(salida, com_ColorBorrado());
        vplan_texto(salida, w->texto, w->x, w->y, w->justi, opc->texto_s3.alto, opc->texto_s3.alto_08, ba->cos_texto,
                    ba->sin_texto, 0);
        if (antes_limpia) ba_DibujaLinea(ba, en_viga, opc->editando, CIERTO, capa(opc, CAPA_LINEAS), NULL, salida);
    }
    cad_libera(w->texto);
    w->texto = cad_duplica(texto);
    if (redibujar) {
        if (estados_iguales) {
            dcpcapa_activa_capa(salida, capa(opc, CAPA_TEXTOS));
            color_estado(ba, FALSO, salida);
            vplan_texto(salida, w->texto, w->x, w->y, w->justi, opc->texto_s3.alto, opc->texto_s3.alto_08,
                        ba->cos_texto, ba->sin_texto, 0);
        } else {
            // The colour of the whole bar has changed with its flags, not only that of this word.
            ba_Dibujar(ba, FALSO, NULL, salida);
        }
    }
    return FALSO;
}

// --- the editor's changes of the frame bar ------------------------------------------

static struct portico *portico_de(const barra_dib_t *ba)
{
    // The frame is reached from the bar through its schedule and the reinforcement object. A bar
    // without a schedule has none, and the changes that need the frame then refuse to act.
    const armado_portico_t *arm = ba->despiece != NULL ? desp_GetArmado(ba->despiece) : NULL;
    return arm != NULL ? arm_GetPortico(arm) : NULL;
}

static void marca_tramos(const barra_dib_t *ba)
{
    struct portico *p = portico_de(ba);
    if (p != NULL) vig_marca_tramos_barra(p, ba->barra_port);
}

// The text of slot ind for the frame bar as it now stands, handed to
// ba_CambiaTexto with the flags the bar had before the change.
static BOOL cambia_texto_slot(barra_dib_t *ba, int32_t ind, BOOL modificada, BOOL sin_ajuste, BOOL redibujar,
                              vplan_salida_t *salida)
{
    // ba_ComponeTexto releases the old string of the word it is given, so this local one starts
    // with an allocated empty string. ba_CambiaTexto makes its own copy, which is why the string
    // can be released afterwards.
    palabra_t w = {};
    w.texto = cad_duplica("");
    w.indice = PAL_SIN_INDICE;
    ba_ComponeTexto(&w, ind, ba->barra_port, ba->longitud * ba->div_escala, ba->obra, ba->cimentacion, ba->opc);
    const BOOL todo = ba_CambiaTexto(ba, ind, w.texto, modificada, sin_ajuste, redibujar, salida);
    cad_libera(w.texto);
    return todo;
}

static BOOL listo_para_texto(const barra_dib_t *ba)
{
    if (ba->opc == NULL || ba->barra_port == NULL) return FALSO;
    // With positions written, count and diameter are part of the position text and do not stand as
    // words of their own, so they cannot be changed one by one.
    ASERTO_TEXTO(!ba->opc->escribir_posicion, "!opc->escribir_posicion");
    return !ba->opc->escribir_posicion;
}

BOOL ba_CambiaNumBarras(barra_dib_t *ba, uint16_t num, int32_t sep_cm, BOOL redibujar, vplan_salida_t *salida)
{
    NIVEL_3(ba, FALSO);
    if (!listo_para_texto(ba)) return FALSO;
    struct barra *b = ba->barra_port;
    ASERTO(num > 0 && num != b->numBarrasIguales);
    // Both flags are read before the record changes, because the change can alter them and
    // ba_CambiaTexto needs the state still on the drawing.
    const BOOL modificada = b->modificada, sin_ajuste = b->sin_ajuste;
    // The spacing comes in whole centimetres and the record is in metres: 15 becomes 0.15. Zero
    // bars or an unchanged number leave everything as it was.
    if (num == 0 || num == b->numBarrasIguales || !vig_cambia_num_barras(b, num, sep_cm / 100.0)) return FALSO;
    marca_tramos(ba);
    return cambia_texto_slot(ba, txt_NUM_BARRAS, modificada, sin_ajuste, redibujar, salida);
}

BOOL ba_CambiaDiametro(barra_dib_t *ba, uint16_t ind_diam, BOOL redibujar, vplan_salida_t *salida)
{
    NIVEL_3(ba, FALSO);
    if (!listo_para_texto(ba)) return FALSO;
    struct barra *b = ba->barra_port;
    ASERTO(ind_diam != b->barra.indDiam);
    // The same diameter is refused before the record is touched, so the bar is not marked for
    // nothing.
    if (ind_diam == b->barra.indDiam) return FALSO;
    const BOOL modificada = b->modificada, sin_ajuste = b->sin_ajuste;
    vig_cambia_diametro_barra(b, ind_diam);
    marca_tramos(ba);
    return cambia_texto_slot(ba, txt_IND_DIAM, modificada, sin_ajuste, redibujar, salida);
}

BOOL ba_CambiaSeparacionGrampo(barra_dib_t *ba, int32_t sep_cm, BOOL redibujar, vplan_salida_t *salida)
{
    NIVEL_3(ba, FALSO);
    if (!listo_para_texto(ba)) return FALSO;
    struct barra *b = ba->barra_port;
    const BOOL modificada = b->modificada, sin_ajuste = b->sin_ajuste;
    // A spacing only makes sense for a group of at least two clips that has its list of offsets.
    // Zero is accepted, a negative value is not.
    const BOOL valido = ba->es_grampo && b->numBarrasIguales > 1 && b->desplBarrasIguales != NULL && sep_cm >= 0;
    ASERTO(valido);
    if (!valido) return FALSO;
    vig_cambia_separacion_grampos(b, sep_cm / 100.0);
    marca_tramos(ba);
    return cambia_texto_slot(ba, txt_DESCRIPCION, modificada, sin_ajuste, redibujar, salida);
}

void ba_CambiaCota(barra_dib_t *ba, int32_t altura_cm, BOOL redibujar, vplan_salida_t *salida)
{
    NIVEL_3(ba, );
    struct barra *b = ba->barra_port;
    struct portico *p = portico_de(ba);
    if (b == NULL || p == NULL || ba->opc == NULL) return;
    // The wanted height is turned into a shift: 30 cm asked for with the clip at 0.25 m moves it
    // up 0.05 m.
    const double mover = altura_cm / 100.0 - vig_altura_grampo(p, b);
    ASERTO_TEXTO(!ES_CERO(mover), "!ES_CERO(desplz)");
    // Besides a shift of nothing, this turns away a bar without points, for which numPuntos - 1
    // below would wrap round to 65535.
    if (ES_CERO(mover) || b->barra.numPuntos == 0) return;
    if (redibujar && salida == NULL) redibujar = FALSO;
    const BOOL limpia = !b->modificada && !b->sin_ajuste;
    const opc_portico_t *opc = ba->opc;
    // The old line and dimension are erased before the points move, while they can still be drawn
    // where they are. The schedule is known to exist here, because the frame was reached through
    // it.
    if (redibujar && limpia) {
        if (ba->cota_grampo != NULL) {
            dcpcapa_activa_capa(salida, capa(opc, CAPA_COTAS));
            com_PonColorEstado(opc->editando, CIERTO, FALSO, FALSO, salida);
            dibuja_cota_grampo(ba, salida);
        }
        const armado_portico_t *arm = desp_GetArmado(ba->despiece);
        const BOOL en_viga = arm != NULL ? arm_DibujarBarras(arm) : (BOOL)(opc->dibujar_barras_en_viga != 0);
        ba_DibujaLinea(ba, en_viga, opc->editando, CIERTO, capa(opc, CAPA_LINEAS), NULL, salida);
    }
    // The range runs from the first point to the last, so the clip stays level, as
    // crea_cota_grampo asserts.
    vig_desplaza_puntos_barra(b, 0, (uint16_t)(b->barra.numPuntos - 1), 0, 0, mover);
    if (redibujar && limpia) {
        dcpcapa_activa_capa(salida, capa(opc, CAPA_LINEAS));
        color_estado(ba, FALSO, salida);
        dibuja_copia(ba, salida);
    }
}

// Changes one segment of the frame bar, and on a four-point clip the opposite leg with it, then
// rebuilds the drawing object. Lengths and the two growths come in centimetres. FALSO means that
// nothing was rebuilt.
BOOL ba_CambiaLongSegmento(barra_dib_t *ba, uint16_t seg, int32_t long_cm, int32_t crec_izq_cm, int32_t crec_der_cm)
{
    NIVEL_3(ba, FALSO);
    struct barra *b = ba->barra_port;
    struct portico *p = portico_de(ba);
    if (b == NULL || p == NULL) return FALSO;
    ASERTO(seg < BA_SIN_SEG_LONG && (uint32_t)seg + 1 < b->barra.numPuntos);
    if (seg >= BA_SIN_SEG_LONG || (uint32_t)seg + 1 >= b->barra.numPuntos) return FALSO;
    const double actual = vig_segmento_barra(&b->barra, seg, NULL, NULL, NULL);
    // Compared in whole centimetres, the precision of the request: a segment of 1.234 m counts as
    // 123, so asking for 123 is no change.
    const int32_t actual_cm = (int32_t)std::lround(actual * 100);
    ASERTO(long_cm != actual_cm);
    if (long_cm == actual_cm) return FALSO;
    // The long segment is noted before the change, since the record's index may be another
    // afterwards.
    const uint16_t larga = b->barra.indSegLong;
    // Four points make three segments, a leg at each side of the long one, and the legs are kept
    // equal. Changing the long segment itself involves neither leg.
    const BOOL simetrica = ba->es_grampo && b->barra.numPuntos == 4 && seg != larga;
    const double gi = crec_izq_cm / 100.0, ge = crec_der_cm / 100.0;
    if (!vig_cambia_longitud_segmento(p, b, seg, long_cm / 100.0, gi, ge)) return FALSO;
    if (simetrica) {
        // The clip's other leg: segment 0 when the changed one was the end's.
        const uint16_t otra = larga < seg ? 0 : 2;
        // With the long segment at 1, changing leg 2 also changes leg 0 and the other way round.
        // The record is read again because the first change may have altered its points or its
        // long segment.
        if ((uint32_t)otra + 1 < b->barra.numPuntos && otra != b->barra.indSegLong)
            vig_cambia_longitud_segmento(p, b, otra, long_cm / 100.0, gi, ge);
    }
    vig_marca_tramos_barra(p, b);
    ba_Regenera(ba);
    return CIERTO;
}

BOOL ba_CambiaLongSegLong(barra_dib_t *ba, BOOL al_final, int32_t long_cm, double margen)
{
    NIVEL_3(ba, FALSO);
    struct barra *b = ba->barra_port;
    struct portico *p = portico_de(ba);
    if (b == NULL || p == NULL) return FALSO;
    if (!vig_fija_longitud_recta(b, al_final, long_cm / 100.0)) return FALSO;
    const uint16_t viga = vig_viga_defecto_barra(p, b, margen);
    // The new length can make another span the bar's natural one. The bar is seated there before
    // the spans are marked and the object rebuilt, as both work from the record as it stands.
    if (b->barra.numPuntos > 0 && viga != b->barra.punto[0].viga) vig_cambia_viga_barra(p, b, viga);
    vig_marca_tramos_barra(p, b);
    ba_Regenera(ba);
    return CIERTO;
}

// The frame bar and its frame for a hook of long_cm (> 0); FALSO when the
// object or the length is not one to change.
static BOOL para_pata(barra_dib_t *ba, int32_t long_cm, struct barra **b, struct portico **p)
{
    NIVEL_3(ba, FALSO);
    *b = ba->barra_port;
    *p = portico_de(ba);
    ASERTO(long_cm > 0);
    // The callers use the bar and its frame only after CIERTO, so neither has to be tested again
    // there.
    return *b != NULL && *p != NULL && long_cm > 0;
}

BOOL ba_CambiaPata(barra_dib_t *ba, BOOL origen, int32_t long_cm)
{
    struct barra *b = NULL;
    struct portico *p = NULL;
    if (!para_pata(ba, long_cm, &b, &p)) return FALSO;
    const double h = long_cm / 100.0;
    // The hook is taken off and put on again with the new length, so the bar must already have one
    // at that end.
    BOOL hecho = vig_quita_pata_barra(b, origen) && vig_anyade_pata_barra(p, b, origen, h);
    // A clip's two hooks are kept equal: if there is one at the other end, it gets the same
    // length. A missing one is not added here, that is left to ba_AnyadePata.
    if (hecho && ba->es_grampo && vig_existe_pata_barra(b, !origen))
        hecho = vig_quita_pata_barra(b, !origen) && vig_anyade_pata_barra(p, b, !origen, h);
    if (hecho) ba_Regenera(ba);
    return hecho;
}

BOOL ba_AnyadePata(barra_dib_t *ba, BOOL origen, int32_t long_cm)
{
    struct barra *b = NULL;
    struct portico *p = NULL;
    if (!para_pata(ba, long_cm, &b, &p)) return FALSO;
    const double h = long_cm / 100.0;
    if (!vig_anyade_pata_barra(p, b, origen, h)) return FALSO;
    // A clip gets both hooks at once. If the other end already has its own, that one keeps its
    // length, unlike in ba_CambiaPata.
    if (ba->es_grampo && !vig_existe_pata_barra(b, !origen)) vig_anyade_pata_barra(p, b, !origen, h);
    vig_marca_tramos_barra(p, b);
    // The hook adds a segment, so the polylines, dimensions and texts are all built again from the
    // record.
    ba_Regenera(ba);
    return CIERTO;
}
