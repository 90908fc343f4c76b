// dalcotas.cpp - position dimensions of slab bar lines (dalcotas.h).
#define MODULO_FUENTE "dalcotas (UNIDIR)"
#include "dalcotas.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "dalbarra.h"
#include "diarlopu.h"
#include "ldib.h"
#include "planfpx.h"
#include "veassert.h"
#include "vcota.h"
#include "vplan_atributos.h"

#define TAM_TRAZO_COTA 0.075   // end ticks across the line (m)
#define HUECO_COTA 0.03        // their slant along it (m)
#define COLOR_COTA_PANTALLA 8

namespace {

// Directions 1 and -1 measure along x, any other value along y; the sign only gives the sense.
double eje(int direccion, double x, double y) { return std::abs(direccion) == 1 ? x : y; }
// With direction -1 a bar from x = 5 to x = 2 has abscissas -5 and -2, so its start stays below
// its end and the comparisons further down need no case for each sense.
double signo(int direccion) { return direccion < 0 ? -1.0 : 1.0; }
// Abscissas along the axis, growing in the axis's sense.
double u_inicio(int d, const fal_t *b) { return signo(d) * eje(d, b->xgi, b->ygi); }
double u_fin(int d, const fal_t *b) { return signo(d) * eje(d, b->xgd, b->ygd); }
punto_t inicio(const fal_t *b) { return punto_t{b->xgi, b->ygi}; }
punto_t fin(const fal_t *b) { return punto_t{b->xgd, b->ygd}; }

// The place is the magnitude of the stored number, which may be negative. Places 0 and 1 both open
// a bundle.
int lugar(const fal_t *b) { return std::abs((int)b->numero_en_paquete); }

// The first bar of the bundle that holds b.
const fal_t *primera_del_paquete(const fal_t *cadena, const fal_t *b)
{
    // Walks back one record at a time; a chain that begins in the middle of a bundle stops at its
    // first record.
    while (b != NULL && lugar(b) > 1) {
        const fal_t *a = dal_anterior(cadena, b);
        if (a == NULL) break;
        b = a;
    }
    return b;
}

// The first bar of the next bundle after b, NULL none.
const fal_t *siguiente_paquete(const fal_t *b)
{
    // Starting after b and passing over places 2 and up skips the rest of b's own bundle.
    for (const fal_t *f = b != NULL ? b->sig : NULL; f != NULL; f = f->sig)
        if (lugar(f) <= 1) return f;
    return NULL;
}

// The -1 carries no lane count, so a caller then has to take it from r->carriles.
int lugares_reservados(int carriles, BOOL reserva) { return reserva ? carriles + 1 : -1; }

BOOL s_suspendidas = FALSO;

}  // namespace

// The switch is only stored: dal_cota and dal_acota_posicion do not look at it, so whoever wants
// no dimensions must ask dal_cotas_suspendidas first.
void dal_suspende_cotas(BOOL suspendidas) { s_suspendidas = suspendidas; }
BOOL dal_cotas_suspendidas(void) { return s_suspendidas; }

// Bit 1 means the bar reaches past the point, bit 2 that it begins before it, so 3 is a bar across
// it. For a point at 2, a bar from 1 to 5 gives 3, from 2 to 5 gives 1 (touching is not crossing)
// and from 0 to 2 gives 2. A bar of no length on the point gives 0.
int dal_situacion_respecto_punto(int direccion, punto_t punto, const fal_t *barra)
{
    const double p = signo(direccion) * eje(direccion, punto.x, punto.y);
    int r = 0;
    if (u_fin(direccion, barra) > p) r += 1;
    if (u_inicio(direccion, barra) < p) r += 2;
    return r;
}

BOOL dal_extremos_mas_alejados(const fal_t *a, const fal_t *b, double *x1, double *y1, double *x2, double *y2,
                               int preferencia, double seno, double coseno, int *diferencia)
{
    double dI = std::pow(a->xgi - b->xgi, 2) + std::pow(a->ygi - b->ygi, 2);
    double dD = std::pow(a->xgd - b->xgd, 2) + std::pow(a->ygd - b->ygd, 2);
    // Squared, because dI and dD are squared distances.
    const double tol = 5e-05 * 5e-05;
    // A negative preferencia takes the final ends unless they coincide while the starts differ; a
    // positive one takes the starts unless they coincide while the ends differ. With 0 the farther
    // pair wins and a tie goes to the final ends, also when the hooks of the two bars cancel both
    // distances.
    BOOL finales;
    if (preferencia == 0) {
        // a hook on one side only: the other side's distance is not taken
        const BOOL ganchoSoloFin = (a->pataD != 0 && a->pataI == 0) || (b->pataD != 0 && b->pataI == 0);
        const BOOL ganchoSoloInicio = (a->pataI != 0 && a->pataD == 0) || (b->pataI != 0 && b->pataD == 0);
        if (ganchoSoloFin) dI = 0;
        if (ganchoSoloInicio) dD = 0;
        finales = dD >= dI;
    } else if (preferencia < 0) finales = dD > tol || dI <= tol;
    else finales = !(dI > tol || dD <= tol);
    int incIa = 0, incDa = 0, incIb = 0, incDb = 0;
    // Called for the increases, not the length: rounding lengthens the ends without hook, and the
    // dimension has to follow the bars as cut.
    dal_longitud_barra(a, seno, coseno, &incIa, &incDa);
    dal_longitud_barra(b, seno, coseno, &incIb, &incDb);
    if (finales) {
        *x1 = a->xgd, *y1 = a->ygd, *x2 = b->xgd, *y2 = b->ygd;
        // In both branches diferencia is the increase at the first point returned less that at the
        // second; the starts are returned with b first, so the subtraction turns round too.
        if (diferencia != NULL) *diferencia = incDa - incDb;
    } else {
        *x1 = b->xgi, *y1 = b->ygi, *x2 = a->xgi, *y2 = a->ygi;
        if (diferencia != NULL) *diferencia = incIb - incIa;
    }
    return finales;
}

// Returns 1 when the value is set off the line and so needs a lane more, else 0. r->a and r->b
// keep the caller's points, while r->linea holds the line as laid out, in reading order.
int dal_cota(const dal_cota_peticion_t *q, punto_t A, punto_t B, BOOL en_hueco, BOOL acortarA, BOOL acortarB,
             int estilo, int extra_cm, dal_cota_resultado_t *r)
{
    // Taken before the line is moved or shortened, so the figure stays that of the real ends:
    // points 1.20 m apart with extra_cm 3 give 1.23.
    const double valor = std::hypot(B.x - A.x, B.y - A.y) + extra_cm / 100.0;
    if (r != NULL) r->a = A, r->b = B, r->valor = valor;
    // 0 is also an ordinary result, so callers recognise a dropped dimension by r->valor, which
    // must be filled before this return.
    if (valor < DAL_COTA_MINIMA) return 0;
    if (valor < DAL_COTA_SIN_ACORTAR) acortarA = acortarB = FALSO;
    const punto_t u = {q->coseno, q->seno};
    const punto_t n = {q->seno, -q->coseno};   // below the text when reading
    punto_t a = {A.x + q->origen.x, A.y + q->origen.y}, b = {B.x + q->origen.x, B.y + q->origen.y};
    if (en_hueco) {
        // Lifts the line half a text height to the other side of n for bottom bars, and towards n
        // for top bars.
        const double h = (q->IoS == 'I' ? 1 : -1) * DAL_ALTURA_COTA / 2;
        a.x -= n.x * h, a.y -= n.y * h, b.x -= n.x * h, b.y -= n.y * h;
    }
    const BOOL invertida = (b.x - a.x) * u.x + (b.y - a.y) * u.y < 0;
    // The shortening flags change places with their points; otherwise the wrong end would be
    // pulled in.
    if (invertida) std::swap(a, b), std::swap(acortarA, acortarB);
    if (acortarA) a.x += u.x * DAL_ACORTAR_COTA, a.y += u.y * DAL_ACORTAR_COTA;
    if (acortarB) b.x -= u.x * DAL_ACORTAR_COTA, b.y -= u.y * DAL_ACORTAR_COTA;
    if (r != NULL) r->linea[0] = a, r->linea[1] = b;
    const BOOL lado_texto = q->IoS == 'I' ? invertida : !invertida;
    // Sizes are divided by the sheet scale; screen drawing and scales below 1 use 1, which also
    // rules out a division by zero.
    const int dv = q->capas == NULL || q->divEscala < 1 ? 1 : q->divEscala;
    const double H = DAL_ALTURA_COTA / dv;
    const int16_t pos = estilo == 1 ? POS_ORIGEN : (estilo == 2 ? POS_EXTREMO : POS_CENTRO);
    double d = 0, dperp = 0;
    // Both branches lay out the same ends, height, value and position, so that a pass without
    // drawing finds the same dperp, and with it the same lanes, as the drawing pass.
    if (q->dibujar && q->salida != NULL) {
        if (q->capas != NULL) {
            const int capa = dap_capa(q->IoS, q->HoV, q->predeterminada, EL_COTASLOSAS_HI);
            fpx_activa_elemento(q->salida, (int16_t)capa, (int16_t)capa, q->capas);
        } else vplan_pon_color(q->salida, COLOR_COTA_PANTALLA);
        vplan_acota_segmento_en_cadena(q->salida, a.x, a.y, b.x, b.y, NULL, NULL, NULL, NULL, lado_texto ? 1 : 0, 0, 0,
                                       H, 0.8 * H, 1, 0, TAM_TRAZO_COTA / dv, HUECO_COTA / dv, dv, 0, &valor, NULL,
                                       NULL, pos, &d, &dperp, VCOTA_TRAZOS, CIERTO);
        if (r != NULL) r->dibujadas++;
    } else {
        // laid out only: where the channel would put the value
        vplan_posicion_texto_cota_aislada(a.x, a.y, b.x, b.y, H, 0.8 * H, 1, 0, TAM_TRAZO_COTA / dv, 0, dv, 0,
                                          &valor, NULL, NULL, NULL, NULL, NULL, pos, &d, &dperp, CIERTO);
    }
    // Only a dimension with carril 0 or less asks for the extra lane of a displaced value.
    if (q->carril > 0) return 0;
    return dperp != 0 ? 1 : 0;
}

// A later bar of a bundle is dimensioned against the bar before it; the first one against the
// alignment's reference point or a neighbouring bundle on the same side of it. A return of 0 means
// no dimension was placed.
int dal_acota_posicion(const dal_cota_peticion_t *q, dal_cota_resultado_t *r)
{
    dal_cota_resultado_t local = {};
    if (r == NULL) r = &local;
    *r = dal_cota_resultado_t{};
    const fal_t *b = q->barra;
    if (b == NULL) return 0;
    const int d = q->direccion;
    const fal_t *anterior = dal_anterior(q->primera, b);
    // A bar without a record before it is treated as first whatever its number, since there is
    // nothing to measure it against.
    const BOOL primera = lugar(b) <= 1 || anterior == NULL;
    if (!dal_barra_escalonada(b, primera ? NULL : anterior)) return 0;
    int incI = 0, incD = 0;
    dal_longitud_barra(b, q->seno, q->coseno, &incI, &incD);

    if (!primera) {
        // against the bar before it in the bundle: its two farther ends
        double x1, y1, x2, y2;
        // The sign of dif is turned according to which bar reaches farther. Ends at 5.00 and 4.00
        // with increases of 3 and 1 cm give 1.00 m + 2 cm = 1.02.
        int dif = 0;
        const BOOL finales = dal_extremos_mas_alejados(anterior, b, &x1, &y1, &x2, &y2, 0, q->seno, q->coseno, &dif);
        r->tipo = DAL_COTA_UN_LADO;
        r->lado = finales ? 1 : -1;
        const int estilo = q->IoS == 'S' ? (finales ? 2 : 1) : 0;
        // the bars as cut: each increment moves its end outward
        const int ext = finales ? (u_fin(d, anterior) >= u_fin(d, b) ? dif : -dif)
                                : (u_inicio(d, anterior) <= u_inicio(d, b) ? -dif : dif);
        const int c = dal_cota(q, punto_t{x1, y1}, punto_t{x2, y2}, FALSO, CIERTO, CIERTO, estilo, ext, r);
        if (r->valor < DAL_COTA_MINIMA) return r->tipo = DAL_COTA_NINGUNA, 0;
        r->carriles = 1 + c;
        return r->carriles;
    }

    ASERTO_TEXTO(q->nMalla > 0, "nMalla > 0");
    if (q->nMalla <= 0) return 0;
    // the results want the bar's ends in the order of the alignment's law
    double xr, yr;
    punto_t e0 = inicio(b), e1 = fin(b);
    // The ends are ordered by q->eje, not by direccion, and only for this lookup; the bar itself
    // is not changed.
    if ((e1.x - e0.x) * q->eje.x + (e1.y - e0.y) * q->eje.y < 0) std::swap(e0, e1);
    if (!ldib_punto_referencia_alineacion((uint16_t)(q->nMalla - 1), (uint16_t)q->nAlin, e0.x, e0.y, e1.x, e1.y,
                                          q->HoV, &xr, &yr))
        return 0;
    const punto_t R = {xr, yr};
    const int sit = dal_situacion_respecto_punto(d, R, b);
    ASERTO_TEXTO(sit > 0, "antes_desp_cen > 0");
    if (sit <= 0) return 0;
    const double uR = signo(d) * eje(d, R.x, R.y);
    // b opens its bundle here, so a record before it belongs to the previous bundle, whose first
    // bar is the one compared.
    const fal_t *previo = anterior != NULL ? primera_del_paquete(q->primera, anterior) : NULL;
    const fal_t *proximo = siguiente_paquete(b);
    int c = 0;
    BOOL reserva = FALSO;
    if (sit == 3) {
        // over the point: from it to the bar's nearer end
        const BOOL al_fin = u_fin(d, b) - uR <= uR - u_inicio(d, b);
        r->tipo = DAL_COTA_A_TRAVES, r->lado = al_fin ? 1 : -1;
        // For a point at 2 and a bar from 1 to 5 the start is nearer (1 against 3), so lado is -1.
        // The increase is added because rounding moves that end away from the point; equal
        // distances go to the end.
        c = dal_cota(q, R, al_fin ? fin(b) : inicio(b), CIERTO, FALSO, CIERTO, 0, al_fin ? incD : incI, r);
        // Room is held only when the next bar of the same bundle also crosses the point.
        reserva = b->sig != NULL && lugar(b->sig) == lugar(b) + 1 && dal_situacion_respecto_punto(d, R, b->sig) == 3;
    } else if (sit == 1) {
        // after the point: against the bundle before when it lies after the
        // point too, else from the point to the bar's start
        r->tipo = DAL_COTA_UN_LADO, r->lado = -1;
        if (previo != NULL && dal_situacion_respecto_punto(d, R, previo) == 1) {
            int pI = 0, pD = 0;
            dal_longitud_barra(previo, q->seno, q->coseno, &pI, &pD);
            // Both increases eat into a gap but add to an overlap: a gap of 0.50 m with increases
            // of 2 and 1 cm is written 0.47, an overlap of 0.50 m 0.53.
            if (u_fin(d, previo) > u_inicio(d, b))   // they overlap
                c = dal_cota(q, inicio(b), fin(previo), FALSO, CIERTO, CIERTO, 0, incI + pD, r);
            else c = dal_cota(q, fin(previo), inicio(b), FALSO, CIERTO, CIERTO, 0, -(incI + pD), r);
        } else c = dal_cota(q, R, inicio(b), FALSO, FALSO, CIERTO, 0, -incI, r);
    } else {
        // before the point: the mirror, against the next bundle
        r->tipo = DAL_COTA_UN_LADO, r->lado = 1;
        // A next bundle that crosses the point does not count as a neighbour; the bar's end is
        // then measured to the point, less incD, because rounding brings it closer.
        if (proximo != NULL && dal_situacion_respecto_punto(d, R, proximo) == 2) {
            int nI = 0, nD = 0;
            dal_longitud_barra(proximo, q->seno, q->coseno, &nI, &nD);
            if (u_inicio(d, proximo) < u_fin(d, b))
                c = dal_cota(q, inicio(proximo), fin(b), FALSO, CIERTO, CIERTO, 0, incD + nI, r);
            else c = dal_cota(q, fin(b), inicio(proximo), FALSO, CIERTO, CIERTO, 0, -(incD + nI), r);
        } else c = dal_cota(q, fin(b), R, FALSO, CIERTO, FALSO, 0, -incD, r);
    }
    if (r->valor < DAL_COTA_MINIMA) {
        r->tipo = DAL_COTA_NINGUNA;
        return 0;
    }
    // One lane for the line itself, plus the one dal_cota asks for when the value is displaced.
    r->carriles = 1 + c;
    return lugares_reservados(r->carriles, reserva);
}
