// etv.cpp - the label record of a span (etv.h).
#include "etv.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "barra.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "tramo.h"
#include "veassert.h"
#include "datmater.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigl.h"
#include "vigopc.h"
#include "vigpasos.h"
#include "vigtramo.h"

// Packs the geometry, supports and reinforcement of one beam span into a compact record of small
// integer fields, mostly centimetres, and derives drawing lengths back from it. etv_rellena does
// the packing: first nodes and section, then each kind of reinforcement in turn, all sharing the
// flag no_cabe. Geometry that is too large is clamped, but a reinforcement value or count that
// does not fit raises the flag, and the whole reinforcement part is then cleared and noCabe set.
// The later functions read only a filled record and turn its centimetres into spans, node half
// widths and bar lengths.
#define MODULO_FUENTE "etv.cpp (PORTICO)"

#define ETV_NUDO_PILAR 8
#define ETV_NUDO_BROCHAL 6
// Symmetric on purpose of use: the value -32768 never comes out of cm16, so a stored length can be
// negated without leaving the 16-bit range.
#define ETV_MAX_CM 32767
// Counts are compared with >= against this limit, so 126 is the largest one accepted.
#define ETV_MAX_NUMERO 127
// Bounds the index into the group arrays of the record: positive bars, each of the four kinds of
// top bar, and lattice pieces.
#define ETV_MAX_GRUPOS 3

// Centimetres of a length in metres, limited to the 16-bit field.
static int cm(double m) { return redondea_int(std::clamp(m * 100, -1e9, 1e9)); }
// Clamps without telling the caller. Where a cut value would be wrong in the record, the code
// tests cabe_cm first and gives up instead.
static int16_t cm16(double m) { return (int16_t)std::clamp(cm(m), -ETV_MAX_CM, ETV_MAX_CM); }

// The reinforcement of the record: every field between negIzq and
// texto's end of the reinforcement kinds.
static void limpia_armado(struct etv_tramo_t *e, bool guarda_tacon)
{
    // The copy is taken before the clearing because a prestressed span keeps its piece type and
    // family in positivos[0], which are not bars and must survive when guarda_tacon is set.
    struct etv_grupo_t tacon = e->positivos[0];
    std::memset(e->negIzq, 0, sizeof e->negIzq);
    std::memset(e->negDer, 0, sizeof e->negDer);
    std::memset(e->negPasaIzq, 0, sizeof e->negPasaIzq);
    std::memset(e->negPasaDer, 0, sizeof e->negPasaDer);
    std::memset(e->negPasaIzqFuera, 0, sizeof e->negPasaIzqFuera);
    std::memset(e->negPasaDerFuera, 0, sizeof e->negPasaDerFuera);
    std::memset(e->negIzqFuera, 0, sizeof e->negIzqFuera);
    std::memset(e->negDerFuera, 0, sizeof e->negDerFuera);
    e->montajeNumero = e->montajeDiam = 0;
    e->montajeLuz = e->montajeIzq = e->montajeDer = 0;
    std::memset(e->positivos, 0, sizeof e->positivos);
    if (guarda_tacon) e->positivos[0] = tacon;
    std::memset(e->celosias, 0, sizeof e->celosias);
    e->estriboIzq = e->estriboDer = e->estriboCentro = {};
    e->pielPorCara = e->pielCaras = e->pielDiam = 0;
    e->pielLongitud = 0;
    std::memset(e->posPataIzq, 0, sizeof e->posPataIzq);
    std::memset(e->posPataDer, 0, sizeof e->posPataDer);
    std::memset(e->posFueraIzq, 0, sizeof e->posFueraIzq);
    std::memset(e->posFueraDer, 0, sizeof e->posFueraDer);
    e->montajeDentroIzq = e->montajeDentroDer = 0;
    e->montajeAlas = e->montajeAlasDiam = e->montajeAlasIzq = e->montajeAlasDer = e->montajeAlasDiam2 = 0;
    e->montajeAlasFueraIzq = e->montajeAlasFueraDer = 0;
    std::memset(e->grampoOrg, 0, sizeof e->grampoOrg);
    std::memset(e->grampoExt, 0, sizeof e->grampoExt);
}

// A diameter with its steel in one byte; CIERTO when both fit.
static bool diam_acero(uint16_t ind_diam, uint16_t ind_acero, uint8_t *byte)
{
    // Diameter index in the low four bits, steel index in the high four: diameter 3 of steel 2
    // gives 3 + 16 * 2 = 35. An index of 16 or more would spill into the other half, so the byte
    // becomes 0 and the caller is told.
    bool cabe = ind_diam < 16 && ind_acero < 16;
    ASERTO(cabe);
    *byte = cabe ? (uint8_t)(ind_diam + 16 * ind_acero) : 0;
    return cabe;
}

// Whether a length in metres fits a 16-bit centimetre field.
static bool cabe_cm(double m) { return std::fabs(m * 100) <= ETV_MAX_CM; }

static void referencia(char destino[6], const struct nudo *n)
{
    // Zeroing all six bytes first gives the empty text for a missing node or reference, and the
    // terminator when strncpy fills its five characters.
    std::memset(destino, 0, 6);
    if (n == NULL || n->numRefs == 0 || n->ref == NULL) return;
    ASERTO(n->numRefs == 1);
    if (n->ref[0] != NULL) std::strncpy(destino, n->ref[0], 5);   // cut to five, terminated
}

// A null node gives 0, as does an unexpected kind after an internal error; etv_medios_nudos adds
// no half width for that code.
static uint8_t tipo_nudo(const struct nudo *n)
{
    if (n == NULL) return 0;
    switch (n->tipoNudo) {
    case NUD_PILAR: return ETV_NUDO_PILAR;
    case NUD_BROCHAL: return ETV_NUDO_BROCHAL;
    default: ERROR_INTERNO(); return 0;
    }
}

// Most kinds map straight to a code. The two kinds with a normal section are decided by the
// flanges at the origin: 9 when there is a flange with width, a height above 0 and enrase_arriba
// above 0, otherwise 6. Height and enrase_arriba are each the larger of both sides, so a beam with
// one flange is judged by that flange.
static uint8_t tipo_etiqueta(const struct tramo *t)
{
    switch (t->tipoVigaEx) {
    case vig_TRAMO_2: return 10;
    case vig_TRAMO_3: return 9;
    case vig_CELOSIA: return 7;
    case vig_PRETENSADA: return 8;
    case vig_TRAMO_0:
    case vig_CAB_COLABORANTE: {
        const struct seccion &s = t->datosTNormal.origen;
        bool alas = s.ala_izq.ancho > 0 || s.ala_der.ancho > 0;
        double alto = std::max(s.ala_izq.alto, s.ala_der.alto), enrase = std::max(s.ala_izq.enrase_arriba, s.ala_der.enrase_arriba);
        return (alto > 0 && enrase > 0 && alas) ? 9 : 6;
    }
    default: ERROR_INTERNO(); return 6;
    }
}


// cm2 per metre of a stored stirrup set; 0 without a spacing or a bar.
static double area_por_metro(const struct estribo *e)
{
    // The test is written negated so that a spacing that is not a number is refused along with
    // zero and tiny ones, before the division below.
    if (!(e->desplEstribosIguales.dl > PORT_PREC) || e->ind_acero >= DatMater.numAceros || DatMater.serie == NULL)
        return 0;
    const serie_diametros_t *s = dmater_serie_diametros_acero(e->ind_acero);
    if (s == NULL || e->ind_diam >= s->numDiams) return 0;
    // A hoop crosses the section with two legs, a single leg with one. One hoop at each of 2
    // places gives 4 legs; with 0.5 cm2 per bar and a spacing of 0.20 m the result is 4 * 0.5 /
    // 0.20 = 10 cm2 per metre.
    const double ramas = (double)e->num_ramas * e->cant_ramas + 2.0 * e->num_cercos * e->cant_cercos;
    return ramas * s->diam[e->ind_diam].area_m2 * 10000.0 / e->desplEstribosIguales.dl;
}

// A stirrup zone entry; false when a value does not fit its field.
static bool zona_estribos(const struct estribo *e, struct etv_estribo_t *z)
{
    const uint16_t c[4] = {e->num_cercos, e->cant_cercos, e->num_ramas, e->cant_ramas};
    for (uint16_t v : c)
        if (v >= ETV_MAX_NUMERO) return false;
    const int sep = cm(e->desplEstribosIguales.dl);
    // The spacing has one byte, so 2.55 m is the widest that fits. The length is tested here
    // because cm16 would cut it silently below.
    if (sep < 0 || sep > 255 || !cabe_cm(e->dl_ext - e->dl_org)) return false;
    if (!diam_acero(e->ind_diam, e->ind_acero, &z->diam)) return false;
    z->num_cercos = (uint8_t)c[0];
    z->cant_cercos = (uint8_t)c[1];
    z->num_ramas = (uint8_t)c[2];
    z->cant_ramas = (uint8_t)c[3];
    z->separacion = (uint8_t)sep;
    z->longitud = cm16(e->dl_ext - e->dl_org);
    return true;
}

// A byte of whole centimetres; false when it does not fit.
static bool cm8(double m, uint8_t *b)
{
    // Tested after rounding, so -0.004 m is accepted as 0 while 2.56 m is refused.
    const int v = cm(m);
    if (v < 0 || v > 255) return false;
    *b = (uint8_t)v;
    return true;
}

// The clip entry: count, diameter and steel, level, spacing of the equal
// clips, hook and straight length (cm; the level and spacing as sizes).
static bool entrada_grampo(const struct barra *b, uint8_t g[6])
{
    if (b->numBarrasIguales >= 255 || b->barra.numPuntos == 0) return false;
    // A clip lies at one height, so its first point stands for the whole bar; the loop asserts
    // that the others agree.
    const double dz = b->barra.punto[0].despl.dz;
    for (uint16_t j = 1; j < b->barra.numPuntos; j++) ASERTO(PORT_IGUALES(b->barra.punto[j].despl.dz, dz));
    double largo = 0, pi = 0, pd = 0;
    vig_longitudes_barra(b, &largo, &pi, &pd);
    // Only one hook length has a place in the entry, which is why both must be equal.
    ASERTO(PORT_IGUALES(pi, pd));
    g[0] = (uint8_t)b->numBarrasIguales;
    // A single clip has no spacing and stores 0. The chain stops at the first value that does not
    // fit and may leave g half written; the caller then raises no_cabe, which clears it.
    return diam_acero(b->barra.indDiam, b->barra.indAcero, &g[1]) && cm8(std::fabs(dz), &g[2]) &&
           cm8(b->numBarrasIguales > 1 ? std::fabs(vig_separacion_grampos(b)) : 0, &g[3]) && cm8(pi, &g[4]) && cm8(largo, &g[5]);
}


// The notice, once a run, that the top bars keep their own span range.
static void aviso_tramos_negativos(void)
{
    static bool dicho = false;
    if (dicho) return;
    dicho = true;
    aviso_interno("Etiquetas de vigas: la b\xa3squeda de los tramos de los negativos no est\xa0 disponible en "
                  "esta versi\xa2n; cada negativo conserva sus tramos",
                  FALSO);
}

// A top bar group: count, diameter and length, and its outer part (cm).
static bool grupo_negativo(const struct vigl_barra *b, double longitud, double fuera, struct etv_grupo_t *g,
                           int16_t *g_fuera)
{
    // Both lengths are checked before anything is written, so the cm16 calls below never clamp.
    if (b->numero >= ETV_MAX_NUMERO || !cabe_cm(longitud) || !cabe_cm(fuera)) return false;
    if (!diam_acero(b->ind_diam, b->ind_acero, &g->diam)) return false;
    g->numero = (uint8_t)b->numero;
    g->longitud = cm16(longitud);
    *g_fuera = cm16(fuera);
    return true;
}

// Either list of listed bars may be NULL and is then skipped. The steps share no_cabe: once it is
// set, the later kinds of reinforcement are not entered, and the end of the function clears those
// already stored.
void etv_rellena(const struct portico *p, const array_t *barrasMontaje, const array_t *barrasPositivas, uint16_t viga,
                 double recLat, struct etv_tramo_t *e)
{
    // Only texto outlives the clearing of the record. Everything else the caller had set is lost,
    // extraOrg and extraExt included, and those two are not filled again here.
    char texto[sizeof e->texto];
    std::memcpy(texto, e->texto, sizeof texto);
    std::memset(e, 0, sizeof *e);
    std::memcpy(e->texto, texto, sizeof texto);

    const struct tramo *t = vig_tramo_portico(p, viga);
    if (t == NULL) return;   // reported by the span access
    ASERTO(t->tipoViga == VIG_TNORMAL);
    ASERTO(t->calculado);

    // Nodes, section, lengths, deflections, solid ends, kind and series.
    struct nudo *norg = NULL, *next = NULL;
    vig_nudos_tramo(p, viga, &norg, &next);
    referencia(e->refOrg, norg);
    referencia(e->refExt, next);
    e->tipoNudoOrg = tipo_nudo(norg);
    e->tipoNudoExt = tipo_nudo(next);
    double inf, sup;
    // inf and sup have no value until a node sets them, so without a node the widths must stay at
    // the 0 of the cleared record.
    if (norg != NULL) {
        vig_lados_nudo(norg, &inf, &sup);
        e->anchoInfOrg = cm16(inf);
        e->anchoSupOrg = cm16(sup);
    }
    if (next != NULL) {
        vig_lados_nudo(next, &inf, &sup);
        e->anchoInfExt = cm16(inf);
        e->anchoSupExt = cm16(sup);
    }
    double ancho, alto, izq, der, alto_alas, enrase;
    vig_datos_seccion_tramo(t, &ancho, &alto, &izq, &der, &alto_alas, &enrase);
    e->ancho = cm16(ancho);
    e->alto = cm16(alto);
    // Web plus both sides: 0.30 + 0.20 + 0.20 m is stored as 70.
    e->anchoTotal = cm16(ancho + izq + der);
    e->altoAlas = cm16(alto_alas);
    e->luz = cm16(vig_luz_ejes_tramo(p, viga));
    e->longitud = cm16(t->longitudes[0]);
    e->longitud2 = cm16(t->longitudes[1]);
    // Deflections are kept in steps of 0.00001, so 0.01234 becomes 1234. Beyond 0.32767 either way
    // the value saturates and noCabe is not raised.
    e->flecha = (int16_t)std::clamp(redondea_long(t->flecha / 0.00001), -32767, 32767);
    e->flechaSCU = (int16_t)std::clamp(redondea_long(t->flechaSCU / 0.00001), -32767, 32767);
    e->macizadoOrg = cm16(t->macizadoOrigen);
    e->macizadoExt = cm16(t->macizadoExtremo);
    e->tipoTramo = tipo_etiqueta(t);
    // USHRT_MAX is accepted as an index and stored as 0, so the record does not tell it apart from
    // series 0.
    ASERTO(t->indSerieViga < ETV_MAX_NUMERO || t->indSerieViga == USHRT_MAX);
    e->serie = (uint8_t)(t->indSerieViga < ETV_MAX_NUMERO ? t->indSerieViga : 0);
    e->esCimentacion = p->esCimentacion ? 1 : 0;

    // A prestressed span with exactly one piece lends positivos[0] to it: numero holds the type
    // and diam the family, as plain numbers and not as the packed diameter and steel.
    bool pretensado = t->tipoVigaEx == vig_PRETENSADA && t->numTaconesPretensados == 1 && t->taconPretensado != NULL;
    if (pretensado) {
        const struct tacon_pretensado &h = t->taconPretensado[0];
        ASERTO(h.tipo < ETV_MAX_NUMERO && h.familia < ETV_MAX_NUMERO);
        e->positivos[0].numero = (uint8_t)std::min<uint16_t>(h.tipo, ETV_MAX_NUMERO - 1);
        e->positivos[0].diam = (uint8_t)std::min<uint16_t>(h.familia, ETV_MAX_NUMERO - 1);
    }
    double x0, x1;
    vig_ejes_tramo(p, viga, &x0, &x1);
    bool no_cabe = false;

    // Positive bars listed under this span.
    int libre = pretensado ? 1 : 0;
    for (uint32_t i = 0; barrasPositivas != NULL && i < arr_GetNumElementos(barrasPositivas); i++) {
        const struct vigl_barra *b = (const struct vigl_barra *)arr_GetPuntero(barrasPositivas, i);
        if (b->tramo_barra != viga) continue;
        if (libre >= ETV_MAX_GRUPOS) {
            no_cabe = true;
            break;
        }
        // Splits the bar at the span ends x0 and x1. For a span from 0 to 5 and a bar from -0.20
        // to 4.50, antes is 0.20, despues 0 and dentro 4.70 - 0.20 = 4.50.
        double antes = std::max(x0 - b->xorg, 0.0), despues = std::max(b->xext - x1, 0.0);
        double dentro = b->xext - b->xorg - antes - despues;
        struct etv_grupo_t &g = e->positivos[libre];
        if (b->numero >= ETV_MAX_NUMERO || !diam_acero(b->ind_diam, b->ind_acero, &g.diam) || !cabe_cm(dentro) ||
            !cabe_cm(antes) || !cabe_cm(despues) || !cabe_cm(b->pata_izq) || !cabe_cm(b->pata_der)) {
            no_cabe = true;
            break;
        }
        g.numero = (uint8_t)b->numero;
        g.longitud = cm16(dentro);
        e->posPataIzq[libre] = cm16(b->pata_izq);
        e->posPataDer[libre] = cm16(b->pata_der);
        e->posFueraIzq[libre] = cm16(antes);
        e->posFueraDer[libre] = cm16(despues);
        libre++;
    }

    // Assembly bars listed under this span.
    bool hay_alma = false, hay_alas = false;
    for (uint32_t i = 0; !no_cabe && barrasMontaje != NULL && i < arr_GetNumElementos(barrasMontaje); i++) {
        const struct vigl_barra *b = (const struct vigl_barra *)arr_GetPuntero(barrasMontaje, i);
        if (b->tramo_barra != viga) continue;
        double L = x1 - x0;
        // Overhang in centimetres past the start (r) and past the end (s), negative when the bar
        // stops short. For a span from 0 to 5 and a bar from -0.10 to 4.80, r = 10 and s = 490 -
        // 500 - 10 = -20.
        double r = 100 * (x0 - b->xorg), s = 100 * (b->xext - b->xorg) - 100 * L - r;
        if (b->numero >= ETV_MAX_NUMERO || std::fabs(r) > ETV_MAX_CM || std::fabs(s) > ETV_MAX_CM ||
            !cabe_cm(b->pata_izq) || !cabe_cm(b->pata_der) || !cabe_cm(L)) {
            no_cabe = true;
            break;
        }
        // Kinds 1 and 2 share the web fields and kind 3 has the flange fields, one entry for each,
        // so a second bar group of either sort does not fit.
        if (b->tipo_extendido == 1 || b->tipo_extendido == 2) {
            if (hay_alma) {
                no_cabe = true;
                break;
            }
            hay_alma = true;
            if (!diam_acero(b->ind_diam, b->ind_acero, &e->montajeDiam)) {
                no_cabe = true;
                break;
            }
            e->montajeNumero = (uint8_t)b->numero;
            e->montajeLuz = cm16(L);
            // The sign carries the end's form, and etv_montaje relies on it: positive is hook plus
            // overhang, negative is overhang without a hook. A hook of 0.15 m with 10 cm of
            // overhang gives 25; the same overhang without a hook gives -10.
            auto extremo = [](double pata, double sobra) -> int16_t {
                if (pata > PORT_TOL) return (int16_t)std::clamp(cm(pata) + redondea_int(std::max(sobra, 0.0)), -ETV_MAX_CM, ETV_MAX_CM);
                return sobra > 0 ? (int16_t)-redondea_int(sobra) : 0;
            };
            e->montajeIzq = extremo(b->pata_izq, r);
            e->montajeDer = extremo(b->pata_der, s);
            // A bar that stops short cannot be told by the signed fields, so the gap goes here as
            // a positive number: r = -20 gives 20.
            e->montajeDentroIzq = r < 0 ? (int16_t)redondea_int(-r) : 0;
            e->montajeDentroDer = s < 0 ? (int16_t)redondea_int(-s) : 0;
        } else if (b->tipo_extendido == 3) {
            if (hay_alas) {
                no_cabe = true;
                break;
            }
            hay_alas = true;
            ASERTO(b->pata_izq <= PORT_TOL && b->pata_der <= PORT_TOL);
            ASERTO(b->numero >= 3);
            const struct seccion &sec = t->datosTNormal.origen;
            // The split between the two flanges is not in the listed bar; it is worked out again
            // from the flange widths, and the bar's count must equal both plus 2.
            int bi = bar_num_barras_piel(sec.ala_izq.ancho), bd = bar_num_barras_piel(sec.ala_der.ancho);
            ASERTO(bi < 255 && bd < 255);
            ASERTO(b->numero == bi + bd + 2);
            e->montajeAlas = 2;
            if (!diam_acero(b->ind_diam, b->ind_acero, &e->montajeAlasDiam)) {
                no_cabe = true;
                break;
            }
            e->montajeAlasDiam2 = e->montajeAlasDiam;
            e->montajeAlasIzq = (uint8_t)std::clamp(bi, 0, 254);
            e->montajeAlasDer = (uint8_t)std::clamp(bd, 0, 254);
            // A bar that stops short of the span end is stored as 0 here, and an overhang above
            // 255 cm saturates without raising no_cabe.
            e->montajeAlasFueraIzq = (uint8_t)std::clamp(redondea_int(r), 0, 255);
            e->montajeAlasFueraDer = (uint8_t)std::clamp(redondea_int(s), 0, 255);
        } else {
            ERROR_INTERNO();
        }
    }

    // Top bars reaching this span, grouped and classified against it.
    if (!no_cabe) {
        array_t *negativos = arr_Crear(0, elem_PUNTERO, 0), *listados = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t i = 0; p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
            struct barra *b = (struct barra *)arr_GetPuntero(p->barras, i);
            if (b->tipo != BARRA_NEG) continue;
            aviso_tramos_negativos();
            uint16_t org = 0, ext = 0;
            vig_tramos_barra_margen(p, b, recLat, &org, &ext);
            // The range is inclusive at both ends, so a bar crossing a support is collected for
            // the spans on both sides of it.
            if (org <= viga && viga <= ext) arr_AnyadirPuntero(negativos, b);
        }
        vigl_agrupa_barras(p, negativos, recLat, listados);
        int n_izq = 0, n_der = 0, n_pizq = 0, n_pder = 0;
        for (uint32_t i = 0; !no_cabe && i < arr_GetNumElementos(listados); i++) {
            const struct vigl_barra *b = (const struct vigl_barra *)arr_GetPuntero(listados, i);
            const double a = b->xorg, bb = b->xext, h0 = b->pata_izq, h1 = b->pata_der, largo = bb - a;
            const uint16_t o = b->tramo_org, ext = b->tramo_ext;
            int cual = -1;   // 0 negIzq, 1 negDer, 2 negPasaIzq, 3 negPasaDer
            // A hooked bar is entered only in the span of its hooked end: the first span for a
            // start hook, the last for an end hook. A straight bar over several spans is entered
            // in its last span and in the one before. Other spans keep cual at -1 and skip the
            // bar.
            if (h0 > PORT_TOL) {
                ASERTO(h1 <= PORT_TOL);
                if (viga == o) cual = 0;
            } else if (h1 > PORT_TOL) {
                if (viga == ext) cual = 1;
            } else if (o < ext) {
                if (viga + 1 == ext) cual = 3;
                else if (viga == ext) cual = 2;
            } else {
                // A straight bar within one span goes to the nearer end. In a span from 0 to 6, a
                // bar from 0.5 to 2 leaves 4 at the right and 0.5 at the left, so it counts as a
                // left bar.
                cual = x1 - bb > a - x0 ? 0 : 1;
            }
            int *cuenta[4] = {&n_izq, &n_der, &n_pizq, &n_pder};
            if (cual < 0) continue;
            if (*cuenta[cual] >= ETV_MAX_GRUPOS) {
                no_cabe = true;
                break;
            }
            const int k = (*cuenta[cual])++;
            bool cabe = false;
            switch (cual) {
            case 0: {
                // The outer part is the overhang plus the hook. With x0 = 0, a bar from -0.15 to
                // 1.50 and a hook of 0.20 give 1.50 inside and 0.35 outside.
                const double antes = std::max(x0 - a, 0.0);
                cabe = grupo_negativo(b, largo - antes, antes + h0, &e->negIzq[k], &e->negIzqFuera[k]);
                break;
            }
            case 1: {
                const double despues = std::max(bb - x1, 0.0);
                cabe = grupo_negativo(b, largo - despues, despues + h1, &e->negDer[k], &e->negDerFuera[k]);
                break;
            }
            case 2: {
                // Measured from the shared support. With x0 = 5, a bar from 3.80 to 6.40 has 1.40
                // in this span and 1.20 in the one before; the span before stores the same two
                // figures the other way round.
                const double dentro = std::max(bb - x0, 0.0);
                cabe = grupo_negativo(b, dentro, largo - dentro, &e->negPasaIzq[k], &e->negPasaIzqFuera[k]);
                break;
            }
            default: {
                const double dentro = std::max(x1 - a, 0.0);
                cabe = grupo_negativo(b, dentro, largo - dentro, &e->negPasaDer[k], &e->negPasaDerFuera[k]);
                break;
            }
            }
            if (!cabe) no_cabe = true;
        }
        arr_Destruir(negativos);   // emptied by the grouping
        vigl_libera_barras(listados);
    }

    // Skin bars and clips whose span range starts at this span.
    bool hay_piel = false, hay_gr_org = false, hay_gr_ext = false;
    for (uint32_t i = 0; !no_cabe && p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b->tipo != BARRA_ALMA) continue;
        uint16_t org = 0, ext = 0;
        vig_tramos_barra_margen(p, b, recLat, &org, &ext);
        // A bar running over several spans is entered only in the first, so it does not appear in
        // the records of the others.
        if (org != viga) continue;
        if (b->tipo_extendido == vig_PIEL_NORMAL) {
            if (hay_piel) {
                no_cabe = true;
                break;
            }
            hay_piel = true;
            double xo = 0, xe = 0;
            vig_x_barra(p, b, &xo, &xe);
            // The stored figure is per face, with pielCaras fixed at 2: 6 equal bars give 3 on
            // each face.
            const uint16_t por_cara = (uint16_t)(b->numBarrasIguales / 2);
            if (por_cara >= 255 || !diam_acero(b->barra.indDiam, b->barra.indAcero, &e->pielDiam) ||
                !cabe_cm(xe - xo)) {
                no_cabe = true;
                break;
            }
            e->pielPorCara = (uint8_t)por_cara;
            e->pielCaras = 2;
            e->pielLongitud = cm16(xe - xo);
        } else if (b->tipo_extendido == vig_PIEL_GRAMPO) {
            // The clip belongs to the end whose position is known, and exactly one of the two must
            // be.
            const bool en_org = b->cota_conocida_org;
            ASERTO(en_org ? !b->cota_conocida_ext : b->cota_conocida_ext);
            bool &hay = en_org ? hay_gr_org : hay_gr_ext;
            // hay is tested first, so a second clip at the same end is refused before it can
            // overwrite the entry of the first.
            if (hay || !entrada_grampo(b, en_org ? e->grampoOrg : e->grampoExt)) {
                no_cabe = true;
                break;
            }
            hay = true;
        } else {
            ERROR_INTERNO();
        }
    }

    // Stirrup zones: origin, centre and end.
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    vig_estribos_viga(p, viga, lista);
    const uint32_t ne = arr_GetNumElementos(lista);
    auto set = [&](uint32_t i) { return (const struct estribo *)arr_GetPuntero(lista, i); };
    if (!no_cabe && ne > 3) no_cabe = true;
    if (!no_cabe && ne > 0) {
        const double L = vig_longitud_tramo(p, viga);
        struct etv_estribo_t *zona[3] = {NULL, NULL, NULL};
        // Three sets are assigned by position in the list alone, so the list has to run from the
        // origin to the end of the span.
        if (ne == 3) {
            zona[0] = &e->estriboIzq;
            zona[1] = &e->estriboCentro;
            zona[2] = &e->estriboDer;
        } else if (ne == 2) {
            // With two sets, the one with more steel per metre is taken as the end zone and the
            // other as the centre: 10 then 6 cm2/m gives left and centre, 6 then 10 gives centre
            // and right. Equal areas also give centre and right.
            const bool primero_mas = area_por_metro(set(0)) > area_por_metro(set(1));
            zona[0] = primero_mas ? &e->estriboIzq : &e->estriboCentro;
            zona[1] = primero_mas ? &e->estriboCentro : &e->estriboDer;
        } else {
            const struct estribo *u = set(0);
            // A single set is an end zone only if it lies wholly in one half of the span. With L =
            // 6, a set from 0 to 3 is the left zone, from 3 to 6 the right, and from 1 to 5 the
            // centre.
            zona[0] = u->dl_ext <= L / 2 + PORT_TOL   ? &e->estriboIzq
                      : u->dl_org >= L / 2 - PORT_TOL ? &e->estriboDer
                                                      : &e->estriboCentro;
        }
        for (uint32_t i = 0; i < ne && !no_cabe; i++)
            if (!zona_estribos(set(i), zona[i])) no_cabe = true;
    }
    // The list is emptied before it is used again, so that nc below counts lattice pieces and not
    // the stirrup sets.
    arr_ReducirPunteros(lista, 0, NULL);

    // Lattice pieces.
    vig_celosias_viga(p, viga, lista);
    const uint32_t nc = arr_GetNumElementos(lista);
    if (!no_cabe && nc > ETV_MAX_GRUPOS) no_cabe = true;
    for (uint32_t i = 0; !no_cabe && i < nc; i++) {
        const struct celosia *c = (const struct celosia *)arr_GetPuntero(lista, i);
        // The length is known only for a piece of two points; any other is entered with length 0.
        const double l = c->barra.numPuntos == 2 ? std::fabs(c->barra.punto[1].despl.dl - c->barra.punto[0].despl.dl) : 0;
        if (c->numCelosiasIguales >= ETV_MAX_NUMERO || !cabe_cm(l)) {
            no_cabe = true;
            break;
        }
        e->celosias[i].numero = (uint8_t)c->numCelosiasIguales;
        e->celosias[i].longitud = cm16(l);
    }
    arr_ReducirPunteros(lista, 0, NULL);
    arr_Destruir(lista);

    // All or nothing: one misfit drops every bar, stirrup and lattice entry, so the record never
    // shows part of the reinforcement as if it were complete. Nodes, section and deflections stay,
    // and so does the prestressed piece.
    if (no_cabe) {
        e->noCabe = 1;
        limpia_armado(e, pretensado);
    }
}

// Results are in metres from fields in centimetres; dividing by 200 halves the width as well. A
// pillar 30 wide below with an extra of 5 gives 0.15 + 0.05 = 0.20. Any other node code gives 0,
// and its extra is not counted.
void etv_medios_nudos(const struct etv_tramo_t *e, double *org, double *ext)
{
    auto medio = [](uint8_t tipo, int16_t ancho, uint8_t extra) {
        return (tipo == ETV_NUDO_PILAR || tipo == ETV_NUDO_BROCHAL) ? ancho / 200.0 + extra / 100.0 : 0.0;
    };
    *org = medio(e->tipoNudoOrg, e->anchoInfOrg, e->extraOrg);
    *ext = medio(e->tipoNudoExt, e->anchoInfExt, e->extraExt);
}

// Span between axes plus both half widths, rounded to the nearest 0.05 m: 5.32 gives 106.4, then
// 106, then 5.30.
double etv_longitud_total(const struct etv_tramo_t *e)
{
    double org, ext;
    etv_medios_nudos(e, &org, &ext);
    return redondea_int(20 * (e->luz / 100.0 + org + ext)) / 20.0;
}

// Both results are whole centimetres. The extras count only in total: luz 500 between pillars 30
// wide, with extras of 5, gives libre 470 and total 500 + 5 + 30 + 5 = 540. Unlike
// etv_medios_nudos, the extras are added here whatever the node code.
void etv_luces(const struct etv_tramo_t *e, int *libre, int *total)
{
    auto medio = [](uint8_t tipo, int16_t ancho) {
        return (tipo == ETV_NUDO_PILAR || tipo == ETV_NUDO_BROCHAL) ? ancho / 200.0 : 0.0;
    };
    double h = medio(e->tipoNudoOrg, e->anchoInfOrg) + medio(e->tipoNudoExt, e->anchoInfExt);
    *libre = e->luz - redondea_int(100 * h);
    *total = e->luz + redondea_int(100 * (e->extraOrg / 100.0 + h + e->extraExt / 100.0));
}

// Returns the length of the web's assembly bar in metres, hooks included. The medio outputs are in
// metres too, but the pata and ext outputs stay in centimetres.
double etv_montaje(const struct etv_tramo_t *e, double *pataIzq, double *pataDer, double *medioOrg, double *medioExt,
                   double *extIzq, double *extDer)
{
    *pataIzq = *pataDer = *medioOrg = *medioExt = *extIzq = *extDer = 0;
    if (e->montajeNumero == 0) return 0.0;
    // Must come before lados is built, since that table copies the two half widths by value.
    etv_medios_nudos(e, medioOrg, medioExt);
    double d = e->montajeLuz / 100.0;
    struct {
        int16_t dentro, montaje;
        double medio;
        double *pata, *ext;
    } lados[2] = {{e->montajeDentroIzq, e->montajeIzq, *medioOrg, pataIzq, extIzq},
                  {e->montajeDentroDer, e->montajeDer, *medioExt, pataDer, extDer}};
    for (const auto &l : lados) {
        // A bar that stops short takes precedence: the gap is subtracted, ext becomes negative and
        // the other field is not read.
        if (l.dentro != 0) {
            d -= l.dentro / 100.0;
            *l.ext = -l.dentro;
        } else {
            // Without a stored hook or overhang the bar is taken to the node's half width. With
            // luz 500, a left value of 25 and a right value of 0 at a half width of 0.15, d = 5.00
            // + 0.25 + 0.15 = 5.40.
            if (l.montaje != 0)
                d += std::abs(l.montaje) / 100.0;
            else
                d += l.medio;
            if (l.montaje > 0)
                *l.pata = l.montaje;
            else
                *l.ext = -l.montaje;
        }
    }
    // Rounds up to a multiple of 0.05 m: 5.31 gives 106.2, then 107, then 5.35. The small
    // subtraction keeps floating-point noise on an exact multiple, such as 106.0000001, from
    // adding a whole step.
    return std::ceil(d / 0.05 - 0.0005) * 0.05;
}

// Foundation beams have a lateral cover of their own among the options; without a frame or options
// the answer is 0.
double etv_recubrimiento_lateral(const struct portico *p, const struct opciones *o)
{
    if (p == NULL || o == NULL) return 0;
    return p->esCimentacion ? o->recLat_cim : o->recLat;
}
