// malpaq.cpp - the bundle record of the slab reinforcement modification and
// the write-back of an edited bundle (see malpaq.h).
#define MODULO_FUENTE "malpaq (ARMLOSAS)"

#include "malpaq.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alarmlo.h"
#include "bucledlg.h"
#include "dalrotul.h"
#include "dialogos.h"
#include "dibudlog.h"
#include "ldib.h"
#include "maledita.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "atrib.h"
#include "confgce.h"
#include "dalagrup.h"
#include "modarml.h"
#include "obra.h"
#include "plat_proceso.h"
#include "tabarmlo.h"
#include "utildlg.h"
#include "malbarra.h"
#include "veassert.h"
#include "vplan.h"
#include "velkspy.h"

// Holds one picked bundle of bars as an editable record, lets a dialog change it and writes the
// result back to the bundle's alignment or to its whole grouping. mal_dialogo_paquete runs the
// sequence: mal_prepara_paquete fills modpaq from the bar chain, mal_edita_paquete lets the
// callbacks alter it, mal_aplica_paquete writes it and mal_libera_paquete drops it. Ends are kept
// as abscissas along the bar direction in metres, hooks in whole centimetres with -1 for "no hook,
// end inside the slab". modpaq is shared by the geometry, the dialog and the writing, and its
// barraPaq pointers refer to records of the list, so that list has to live until the write.
mal_paquete_t *modpaq = NULL;

/* ---------------------------------------------------------------- geometry */

double mal_abscisa(punto_t p, double seno, double coseno) { return p.x * coseno + p.y * seno; }
// With mal_abscisa this gives a frame turned to the bar direction. For the direction seno 1,
// coseno 0 the point (2, 5) has abscissa 5 and perpendicular -2, and mal_coloca_barra turns those
// two back into (2, 5).
double mal_perpendicular(punto_t p, double seno, double coseno) { return p.y * coseno - p.x * seno; }

// The inverse turn of mal_abscisa and mal_perpendicular; both ends take the same perp, so the bar
// stays parallel to the direction. Mind the argument order: coseno comes before seno here, the
// reverse of the two functions above, and the compiler can't notice a swap of two doubles.
void mal_coloca_barra(fal_t *al, double absIni, double absFin, double perp, double coseno, double seno)
{
    al->xgi = absIni * coseno - perp * seno, al->ygi = absIni * seno + perp * coseno;
    al->xgd = absFin * coseno - perp * seno, al->ygd = absFin * seno + perp * coseno;
}

// Coincident points give the direction (1, 0) instead of a division by zero. The quotients pass
// through float, so the result has single precision and abscissas computed from it are to be
// compared with a tolerance such as MAL_EPS.
void mal_direccion(punto_t p, punto_t q, double *coseno, double *seno)
{
    const double dx = q.x - p.x, dy = q.y - p.y, d = std::sqrt(dx * dx + dy * dy);
    *coseno = d > 0 ? (double)(float)(dx / d) : 1.0;
    *seno = d > 0 ? (double)(float)(dy / d) : 0.0;
}

// Finds the stretch of an alignment that holds p, since one alignment may have several. The result
// points into the vector of e, so it is good only until a stretch is added to it. NULL when no
// stretch fits, which callers must handle.
const mal_tramo_t *mal_tramo_en(const mal_entorno_t *e, int nAlin, punto_t p, double seno, double coseno)
{
    if (e == NULL || e->tramos == NULL) return NULL;
    const double a = mal_abscisa(p, seno, coseno);
    for (const mal_tramo_t &t : *e->tramos) {
        if (t.nAlin != nAlin) continue;
        double a0 = mal_abscisa(t.ini, seno, coseno), a1 = mal_abscisa(t.fin, seno, coseno);
        // The stretch may run against the given direction; without the swap its range would be
        // empty and nothing would be found.
        if (a0 > a1) std::swap(a0, a1);
        if (a >= a0 - MAL_EPS && a <= a1 + MAL_EPS) return &t;
    }
    return NULL;
}

// ini_de and fin_de give the abscissas of a bar's two ends; lin_ini and lin_fin those of the two
// points, stored x, y, x, y in lin_agrup, where the grouping's boundary lines cross the bar.
static double ini_de(const fal_t *f, double s, double c) { return f->xgi * c + f->ygi * s; }
static double fin_de(const fal_t *f, double s, double c) { return f->xgd * c + f->ygd * s; }
static double lin_ini(const fal_t *f, double s, double c) { return f->lin_agrup[0] * c + f->lin_agrup[1] * s; }
static double lin_fin(const fal_t *f, double s, double c) { return f->lin_agrup[2] * c + f->lin_agrup[3] * s; }

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3; a plain cast after adding 0.5 would
// round negative values wrongly.
static int redondea(double x) { return (int)(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5)); }

// A bar with an end without hook gets its straight length [*s, *e] in whole
// cm: both ends without hook keep the middle, a start without hook keeps
// the end, otherwise the start stays.
static void recto_en_cm(const fal_t *al, double *s, double *e)
{
    // With hooks at both ends neither end may move, so the length stays as read.
    if (al->pataI != 0 && al->pataD != 0) return;
    // A bar from 1.003 to 4.337 is 3.334 m long and becomes 3.33 m; without hooks its middle 2.67
    // stays and the ends go to 1.005 and 4.335.
    const double L = redondea((*e - *s) * 100) / 100.0;
    if (al->pataI == 0 && al->pataD == 0) {
        const double c = (*s + *e) / 2;
        *s = c - L / 2, *e = c + L / 2;
    } else if (al->pataI == 0)
        *s = *e - L;
    else
        *e = *s + L;
}

/* ---------------------------------------------------------------- the slab results */

BOOL mal_limites_alineacion(int mallaIndice, int nAlin, double x, double y, char HoV, char IoS, mal_tramo_t *t)
{
    // The range is tested before the casts to 16 bits, because 65536 would otherwise wrap to 0 and
    // name another mesh or alignment.
    if (mallaIndice < 0 || nAlin < 0 || mallaIndice > UINT16_MAX || nAlin > UINT16_MAX) return FALSO;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, gI = 0, gD = 0;
    if (!ldib_limites_alineacion((uint16_t)mallaIndice, (uint16_t)nAlin, x, y, HoV, IoS, &x1, &y1, &x2, &y2, &gI, &gD))
        return FALSO;
    // The stretch is written only once the query has succeeded. This route fills the hooks
    // ganchoIni and ganchoFin and leaves the depths cantoIni and cantoFin as the caller had them.
    t->nAlin = nAlin;
    t->ini = {x1, y1}, t->fin = {x2, y2};
    t->ganchoIni = gI, t->ganchoFin = gD;
    return CIERTO;
}

// nMalla counts from 1 and the queries from 0, hence the nMalla - 1. With limites the stretch
// carries hook lengths, without it slab depths; the other pair stays zero from the initialisation,
// so the caller must choose the kind that its later step reads. Nothing is appended on failure.
BOOL mal_anyade_tramo(std::vector<mal_tramo_t> *tramos, int nMalla, int A, punto_t p, char HoV, char IoS,
                      BOOL limites)
{
    mal_tramo_t t = {};
    t.nAlin = A;
    BOOL hay;
    if (limites)
        hay = mal_limites_alineacion(nMalla - 1, A, p.x, p.y, HoV, IoS, &t);
    else
        hay = mal_tramo_alineacion(nMalla - 1, A, p.x, p.y, HoV, IoS, &t.ini, &t.fin, &t.cantoIni, &t.cantoFin);
    if (!hay) return FALSO;
    t.nAlin = A;
    tramos->push_back(t);
    return CIERTO;
}

void mal_tramos_agrupacion(std::vector<mal_tramo_t> *tramos, int nAgru, int nMalla, char HoV, char IoS,
                           BOOL limites)
{
    fal_t *g = NULL;
    // Number 0 means a bundle outside groupings, for which there is nothing to add.
    if (nAgru <= 0 || !fal_lee_agrupacion(nAgru, HoV, IoS, &g, NULL, NULL, NULL)) return;
    // In the list that fal_lee_agrupacion returns, nAgrupacion holds the alignment of the record,
    // not the grouping. The bar's middle serves as the point, so the stretch found is the one the
    // bar lies in. A bundle of several bars can add the same stretch more than once, which does no
    // harm as mal_tramo_en takes the first match.
    for (const fal_t *r = g; r; r = r->sig)
        mal_anyade_tramo(tramos, nMalla, r->nAgrupacion, {(r->xgi + r->xgd) / 2, (r->ygi + r->ygd) / 2}, HoV, IoS,
                         limites);
    fal_libera_barras(g);
}

void mal_entorno_de(const mal_busqueda_t *b, std::vector<mal_tramo_t> *tramos, dal_parametros_t *dib,
                    mal_entorno_t *e)
{
    *e = mal_entorno_t{};
    // The environment keeps the pointers to tramos and dib, not copies, so both must outlive it.
    e->nMalla = b->nMalla, e->tipoMalla = b->tipo, e->HoV = b->HoV, e->IoS = b->IoS;
    e->tramos = tramos;
    e->dibujo = NULL;
    // Without an output dibujo stays NULL, and the drawing functions below then return at once;
    // that lets the same writing code run with no screen.
    if (dib != NULL && vplan_salida_actual() != NULL) {
        *dib = dal_parametros_t{};
        dib->salida = vplan_salida_actual();
        dib->modo = DAL_DIBUJAR;
        dib->angulo = b->angulo, dib->seno = b->seno, dib->coseno = b->coseno;
        dib->separacion = b->sepPantalla;
        dib->HoV = b->HoV, dib->IoS = b->IoS;
        dib->tipoMalla = b->tipo;
        dib->nPaquetes = 1;
        dib->nMalla = b->nMalla;
        dib->planta = b->planta;
        dib->divEscala = 1;
        dib->acero = -1;
        e->dibujo = dib;
    }
}

/* ---------------------------------------------------------------- drawing */

void mal_dibuja_alineacion(const mal_entorno_t *e, int nAlin, const fal_t *lista)
{
    // The parameters are copied before they are adapted, so the shared drawing environment keeps
    // its own values for the next call.
    if (e == NULL || e->dibujo == NULL || lista == NULL) return;
    dal_parametros_t p = *e->dibujo;
    p.nAlin = nAlin, p.nAgrupacion = 0, p.modo = DAL_DIBUJAR;
    dal_dibuja_barras_alineacion(lista, &p, NULL);
}

void mal_dibuja_agrupacion(const mal_entorno_t *e, int nAgru)
{
    // The grouping is read from the file and drawn as stored there. To replace it on screen under
    // XOR it has to be called once before the write, which erases the old state, and once after
    // it, which draws the new one.
    if (e == NULL || e->dibujo == NULL || nAgru <= 0) return;
    fal_t *g = NULL;
    int c1 = 0, c2 = 0;
    if (!fal_lee_agrupacion(nAgru, e->HoV, e->IoS, &g, NULL, &c1, &c2) || g == NULL) return;
    dal_parametros_t p = *e->dibujo;
    p.nAgrupacion = nAgru, p.modo = DAL_DIBUJAR;
    dal_dibuja_agrupaciones(g, &p, c1, c2, NULL);
    fal_libera_barras(g);
}

/* ---------------------------------------------------------------- the bundle record */

BOOL mal_regla_cinco(const mal_paquete_t *paq)
{
    // True for top bars on a mesh that is not of type 2 when the job's horizontal code is 5. Under
    // this rule an end inside the slab may keep a hook, so the hook value no longer tells whether
    // an end is at the edge.
    return paq != NULL && !paq->inferior && paq->tipoMallaPaq != 2 && vdefObra.normaHorm == 5;
}

int mal_cada_plaza(const mal_paquete_t *paq, int i)
{
    if (paq->tipoMallaPaq == 2) return paq->numero[i];
    return redondea(paq->separacion[i] * 10) / 5;
}

// Frees only the record; the bars that barraPaq points to belong to the list and are freed with
// it.
void mal_libera_paquete(void)
{
    mem_free(modpaq);
    modpaq = NULL;
}

// primera must be the place-1 record of its bundle and lie in lista. The bars are not copied:
// barraPaq points into the list, which therefore has to stay alive while modpaq may be written. On
// FALSO an earlier modpaq is left as it was, because the test comes before the release.
BOOL mal_prepara_paquete(fal_t *lista, fal_t *primera, punto_t S, punto_t E, double cantoIni, double cantoFin,
                         double seno, double coseno, int tipoMalla, BOOL ladoInverso, int nMalla, char HoV,
                         char IoS)
{
    (void)HoV;
    if (lista == NULL || primera == NULL || std::abs(primera->numero_en_paquete) != 1) return FALSO;
    ASERTO(IoS == 'I' || IoS == 'S');
    mal_libera_paquete();
    modpaq = (mal_paquete_t *)mem_calloc(1, sizeof(mal_paquete_t));
    mal_paquete_t *m = modpaq;
    m->tipoMallaPaq = tipoMalla;
    m->ladoInverso = ladoInverso ? 1 : 0;
    m->inferior = IoS == 'I';
    // The hook value for an end that has no hook and lies inside the slab: -1 normally, 0 under
    // the code-5 rule, where the hook box is shown inside the slab too and needs a number.
    const int16_t inicial = mal_regla_cinco(m) ? 0 : -1;
    // The usable range is the stretch shortened by MAL_RECORTE at both ends; the later edge tests
    // compare with these two abscissas, not with S and E.
    m->absIni = mal_abscisa(S, seno, coseno) + MAL_RECORTE;
    m->absFin = mal_abscisa(E, seno, coseno) - MAL_RECORTE;
    m->cantoIniCm = redondea(cantoIni * 100), m->cantoFinCm = redondea(cantoFin * 100);
    int ultima = -1;
    for (fal_t *al = primera; al != NULL; al = al->sig) {
        const int lugar = std::abs(al->numero_en_paquete);
        // The next place-1 record starts another bundle. The absolute value is needed because the
        // place is stored with a sign.
        if (al != primera && lugar <= 1) break;
        if (lugar > MAL_PLAZAS) continue;
        const int i = lugar - 1;
        m->barraPaq[i] = al, m->activada[i] = 1;
        m->numero[i] = al->cada, m->separacion[i] = al->cada * 5 / 10.0, m->diametro[i] = al->indDiam;
        double s = ini_de(al, seno, coseno), e = fin_de(al, seno, coseno);
        // The ends as read are kept apart from the editable ones, before rounding and clamping;
        // factores needs them to measure how the edit changed each overhang.
        m->absIniLeida[i] = s, m->absFinLeida[i] = e;
        // A hook of 0.14 m is held as 14. A hook of 0 is held as 0 when the end reaches the usable
        // edge and as inicial when it stops short of it, so "at the edge without hook" and "inside
        // the slab" stay distinct.
        m->pataIcm[i] = al->pataI == 0 ? (s <= m->absIni + MAL_EPS ? 0 : inicial) : (int16_t)redondea(al->pataI * 100);
        m->pataDcm[i] = al->pataD == 0 ? (e >= m->absFin - MAL_EPS ? 0 : inicial) : (int16_t)redondea(al->pataD * 100);
        recto_en_cm(al, &s, &e);
        // A bar may not reach beyond the one of the place before it. The clamp comes after the
        // rounding, which could have pushed an end out by some millimetres.
        if (i > 0 && m->activada[i - 1]) {
            if (s < m->absIniBarra[i - 1]) s = m->absIniBarra[i - 1];
            if (e > m->absFinBarra[i - 1]) e = m->absFinBarra[i - 1];
        }
        m->absIniBarra[i] = s, m->absFinBarra[i] = e;
        // A bundle outside groupings gets its two lines reversed, start line at the far edge and
        // end line at the near one. The distance between them is then negative and the line limits
        // in mal_cambia_longitud don't bind, so no separate case is needed there.
        if (al->nAgrupacion != 0)
            m->absIniLinea[i] = lin_ini(al, seno, coseno), m->absFinLinea[i] = lin_fin(al, seno, coseno);
        else
            m->absIniLinea[i] = m->absFin, m->absFinLinea[i] = m->absIni;
        if (i > ultima) ultima = i;
    }
    for (int i = ultima + 1; i < MAL_PLAZAS && ultima >= 0; i++) {   // absent places copy the last present one
        m->activada[i] = 0;
        m->numero[i] = m->numero[ultima], m->separacion[i] = m->separacion[ultima];
        m->diametro[i] = m->diametro[ultima];
        m->pataIcm[i] = m->pataIcm[ultima], m->pataDcm[i] = m->pataDcm[ultima];
        m->absIniBarra[i] = m->absIniBarra[ultima], m->absFinBarra[i] = m->absFinBarra[ultima];
        m->absIniLeida[i] = m->absIniLeida[ultima], m->absFinLeida[i] = m->absFinLeida[ultima];
        m->absIniLinea[i] = m->absIniLinea[ultima], m->absFinLinea[i] = m->absFinLinea[ultima];
    }
    m->nMalla = (int16_t)nMalla;
    // The value of MAL_SIN_ALINEACION, so no band counts as drawn yet.
    m->alinDibujada = 0x7FFF;
    m->longitudMaxima = tabarmlo_longitud_maxima(vdefObra.normaHorm);
    return CIERTO;
}

/* ---------------------------------------------------------------- the editor's changes */

void mal_patillas_plaza(int i, int *izquierda, int *derecha)
{
    // The dialog works with left and right on the screen, the record with start and end of the
    // bar. With ladoInverso the two are mirrored, and the end's hook is the left one.
    const mal_paquete_t *m = modpaq;
    *izquierda = m->ladoInverso ? m->pataDcm[i] : m->pataIcm[i];
    *derecha = m->ladoInverso ? m->pataIcm[i] : m->pataDcm[i];
}

// Positive hooks of place i, cm.
static int ganchos_cm(const mal_paquete_t *m, int i)
{
    // The marker -1 counts as no length; adding it would shorten the bar by a centimetre.
    return (m->pataIcm[i] > 0 ? m->pataIcm[i] : 0) + (m->pataDcm[i] > 0 ? m->pataDcm[i] : 0);
}

int mal_longitud_mostrada(int i)
{
    const mal_paquete_t *m = modpaq;
    // The total length with hooks, rounded up to 5 cm for display only; the record keeps its exact
    // ends. 3.33 m with one hook of 14 cm is 3.47 m, that is 69.4 steps, and shows 350. The 0.0005
    // keeps an exact 3.50 from going to 355 through floating-point noise.
    const double L = m->absFinBarra[i] - m->absIniBarra[i] + ganchos_cm(m, i) / 100.0;
    int cm = (int)std::ceil(L / 0.05 - 0.0005) * 5;
    const int maximo = (int)(m->longitudMaxima * 100 + 0.5);
    // A maximum of 0 means no limit.
    if (maximo > 0 && cm > maximo) cm = maximo;
    return cm;
}

// Edge state after an end moved: inside the slab no hook (but under the
// code-5 rule); at or past the edge the end goes to it with the default hook.
static void bordes_plaza(mal_paquete_t *m, int i)
{
    const BOOL regla5 = mal_regla_cinco(m);
    if (m->absIniBarra[i] >= m->absIni + MAL_EPS) {
        if (m->pataIcm[i] >= 0 && !regla5) m->pataIcm[i] = -1;
    } else {
        m->absIniBarra[i] = m->absIni;
        // Only the negative marker is replaced by the default, so a hook already set, 0 included,
        // survives when the end is moved along the edge. A depth of 20 cm gives a hook of 14.
        if (m->pataIcm[i] < 0) m->pataIcm[i] = (int16_t)(m->cantoIniCm - 6);
    }
    if (m->absFinBarra[i] + MAL_EPS < m->absFin) {
        if (m->pataDcm[i] >= 0 && !regla5) m->pataDcm[i] = -1;
    } else {
        m->absFinBarra[i] = m->absFin;
        if (m->pataDcm[i] < 0) m->pataDcm[i] = (int16_t)(m->cantoFinCm - 6);
    }
}

// cm is the total length as typed, hooks included. lado tells what moves in terms of the bar, not
// of the screen: 0 both ends, positive the end, negative the start. borde says that the length was
// typed in the item for a side lying at the slab edge.
void mal_cambia_longitud(int i, int lado, int cm, BOOL borde)
{
    mal_paquete_t *m = modpaq;
    const BOOL regla5 = mal_regla_cinco(m);
    const int L = (int)std::ceil(cm / 5.0 - 0.0005) * 5;
    const int ganchos = ganchos_cm(m, i);
    const double H = ganchos / 100.0;
    int recto = L - ganchos;
    // The straight part must at least span the two grouping lines, and never be under 10 cm; so an
    // empty or tiny entry gives the shortest permitted bar.
    const int linea = redondea((m->absFinLinea[i] - m->absIniLinea[i]) * 100);
    if (recto < linea) recto = linea;
    if (recto < 10) recto = 10;
    const double actual = m->absFinBarra[i] - m->absIniBarra[i];
    // The present straight length as the dialog shows it, rounded the same way. A bar of 3.33 m
    // with a 14 cm hook shows 350, so C is 336; typing 350 again gives recto 336 and cambio 0, and
    // the bar doesn't creep by the rounding.
    const int C = redondea((std::ceil((actual + H) / 0.05 - 0.0005) * 0.05 - H) * 100);
    const int cambio = recto - C;
    double &s = m->absIniBarra[i], &e = m->absFinBarra[i];
    if (lado == 0) {
        // Centimetres over 200 are half the change in metres: 10 cm more moves each end out by
        // 0.05 m.
        s -= cambio / 200.0, e += cambio / 200.0;
    } else if (lado > 0) {
        // A side already at the edge can't grow, so a longer value is ignored there, while a
        // shorter one draws the end back into the slab. From the bar above, 300 gives recto 286
        // and the end goes to s + 2.86.
        if (!(borde && !regla5 && cambio > 0) && cambio != 0) e = s + recto / 100.0;
    } else {
        if (!(borde && !regla5 && cambio > 0) && cambio != 0) s = e - recto / 100.0;
    }
    // s and e are references into the record, so these limits act on it directly. First the bar is
    // made to reach both grouping lines, then it is held inside the previous place's bar and made
    // to cover the next one, which keeps the places nested.
    if (s > m->absIniLinea[i]) s = m->absIniLinea[i];
    if (e < m->absFinLinea[i]) e = m->absFinLinea[i];
    if (i > 0) {
        if (s < m->absIniBarra[i - 1]) s = m->absIniBarra[i - 1];
        if (e > m->absFinBarra[i - 1]) e = m->absFinBarra[i - 1];
    }
    if (i + 1 < MAL_PLAZAS && m->activada[i + 1]) {
        if (s > m->absIniBarra[i + 1]) s = m->absIniBarra[i + 1];
        if (e < m->absFinBarra[i + 1]) e = m->absFinBarra[i + 1];
    }
    // Has to come last, since it derives the hook state from the final ends.
    bordes_plaza(m, i);
}

void mal_cambia_patilla(int i, BOOL inicio, int cm)
{
    int16_t &p = inicio ? modpaq->pataIcm[i] : modpaq->pataDcm[i];
    // A typed hook can't become negative, because a negative value is the marker for an end inside
    // the slab.
    if (cm < 0) cm = 0;
    if (p != cm) p = (int16_t)cm;
}

// The present places form an unbroken run from the first one. So a present place can be switched
// only if the next is absent, and an absent one only if the one before it is present.
BOOL mal_plaza_conmutable(int i)
{
    const mal_paquete_t *m = modpaq;
    if (m->activada[i]) return i + 1 >= MAL_PLAZAS || !m->activada[i + 1];
    return i == 0 || m->activada[i - 1];
}

void mal_activa_plaza(int i, BOOL activa)
{
    mal_paquete_t *m = modpaq;
    if (!activa) {
        // The places after i go too, otherwise the run of present places would have a gap.
        for (int k = i; k < MAL_PLAZAS; k++) m->activada[k] = 0;
        return;
    }
    m->activada[i] = 1;
    if (i == 0) return;
    // A place switched on starts as a copy of the one before it, its read ends and line abscissas
    // included, so it is nested from the start and factores has values to work with.
    const int a = i - 1;
    m->numero[i] = m->numero[a], m->separacion[i] = m->separacion[a], m->diametro[i] = m->diametro[a];
    m->absIniBarra[i] = m->absIniBarra[a], m->absFinBarra[i] = m->absFinBarra[a];
    m->absIniLeida[i] = m->absIniLeida[a], m->absFinLeida[i] = m->absFinLeida[a];
    m->absIniLinea[i] = m->absIniLinea[a], m->absFinLinea[i] = m->absFinLinea[a];
    m->pataIcm[i] = m->pataIcm[a], m->pataDcm[i] = m->pataDcm[a];
}

/* ---------------------------------------------------------------- writing */

// Hook and level mark of a present place's end at abscissa *x of a stretch
// from lim0 (start, inicio) or to lim1: inside the slab no hook (code 5: the
// editor's positive hook, marked as a level change); at or past the edge the
// end goes to the edge with the editor's hook or the depth less 6 cm.
void mal_extremo_con_borde(double *x, BOOL inicio, double limite, double canto, int pataCm, BOOL regla5,
                           double *pata, uint8_t *desnivel)
{
    // The test mirrors for the two ends. A start at 0.50 with limit 0.02 is inside the slab; a
    // start at or before 0.02 is not, and is put exactly on the limit.
    const BOOL dentro = inicio ? *x >= limite + MAL_EPS : *x + MAL_EPS < limite;
    *desnivel = 0;
    if (dentro) {
        *pata = 0;
        if (regla5 && pataCm > 0) *pata = pataCm / 100.0, *desnivel = 1;
        return;
    }
    *x = limite;
    *pata = pataCm < 0 ? canto - MAL_RESTA_GANCHO : pataCm / 100.0;
    // A slab less deep than the deduction would otherwise give a negative default hook. With a
    // depth of 0.20 m and the marker -1 the hook is 0.14 m.
    if (*pata < 0) *pata = 0;
}

// The records of lista (read in any order) written over their own places
// of alignment nAlin: the stored chain is walked in file order and each
// record takes the list's record of the same place.
static BOOL graba_en_sitio(int nAlin, const fal_t *lista, const mal_entorno_t *e)
{
    fal_t *f = NULL;
    int n = 0;
    if (!fal_lee_barras_alineacion(nAlin, e->HoV, e->IoS, &f, &n, CIERTO, NULL)) return FALSO;
    // Records are matched by their place in the file, pos, so this serves only when none was added
    // or removed.
    for (fal_t *r = f; r; r = r->sig)
        for (const fal_t *q = lista; q; q = q->sig)
            if (q->pos == r->pos) {
                // Copying the whole record overwrites its link too. Without restoring it the file
                // chain would continue into the caller's list, and both lists would later free the
                // same records.
                fal_t *sig = r->sig;
                *r = *q;
                r->sig = sig;
                break;
            }
    mal_marca_cambio();
    const BOOL ok = fal_graba_alineacion(nAlin, e->HoV, e->IoS, f, CIERTO);
    fal_libera_barras(f);
    return ok;
}

// A bundle alone: its alignment rewritten.
static BOOL aplica_sin_agrupacion(fal_t *lista, fal_t *primera, double seno, double coseno, double perp, int nAlin,
                                  const mal_entorno_t *e)
{
    const mal_paquete_t *m = modpaq;
    const BOOL regla5 = mal_regla_cinco(m);
    // Drawn once with the old bars and again after the write; under the XOR mode set by
    // mal_aplica_paquete the first drawing erases them.
    mal_dibuja_alineacion(e, nAlin, lista);
    // The record before the bundle, NULL when the bundle opens the list. It advances with the
    // loop, so that the link to change is either its sig or the head of the list itself.
    fal_t *anterior = alarmlo_anterior(lista, primera);
    BOOL estructura = FALSO;
    // The loop runs while a place is wanted or was there, so that removed places are reached as
    // well as added ones.
    for (int i = 0; i < MAL_PLAZAS && (m->activada[i] || m->barraPaq[i] != NULL); i++) {
        fal_t *reg = m->barraPaq[i];
        if (m->activada[i] && reg == NULL) {   // added in the editor
            reg = new fal_t();
            reg->numero_en_paquete = (int8_t)(i + 1);
            reg->dat_aux1 = reg->dat_aux2 = -1;
            reg->con_texto = 0;
            fal_t **enlace = anterior ? &anterior->sig : &lista;
            reg->sig = *enlace, *enlace = reg;
            estructura = CIERTO;
        } else if (!m->activada[i]) {   // removed in the editor
            fal_t **enlace = anterior ? &anterior->sig : &lista;
            *enlace = reg->sig;
            // barraPaq still holds the address of the deleted record, so modpaq can be applied
            // only once.
            delete reg;
            estructura = CIERTO;
            continue;
        }
        reg->cada = (uint8_t)mal_cada_plaza(m, i), reg->indDiam = m->diametro[i];
        reg->pataI = m->pataIcm[i] > 0 ? m->pataIcm[i] / 100.0 : 0;
        reg->pataD = m->pataDcm[i] > 0 ? m->pataDcm[i] / 100.0 : 0;
        // Only under the code-5 rule is an end lying inside the slab marked as a level change.
        reg->patI_desnivel = regla5 && m->absIni < m->absIniBarra[i] - MAL_EPS;
        reg->patD_desnivel = regla5 && m->absFinBarra[i] + MAL_EPS < m->absFin;
        mal_coloca_barra(reg, m->absIniBarra[i], m->absFinBarra[i], perp, coseno, seno);
        anterior = reg;
    }
    // Records added or removed change the layout of the alignment, so it is written anew;
    // otherwise each record goes back over its own place.
    const BOOL ok = estructura ? mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, lista, 0)
                               : graba_en_sitio(nAlin, lista, e);
    mal_dibuja_alineacion(e, nAlin, lista);
    fal_libera_barras(lista);
    return ok;
}

// Whether the AGRUP_RETIC split applies to grouping g (read).
static BOOL hay_que_partir(const mal_entorno_t *e, const fal_t *g, double seno, double coseno, BOOL *agrupadas)
{
    *agrupadas = FALSO;
    if (e->tipoMalla != 2 || !plat_entorno_definido("AGRUP_RETIC")) return FALSO;
    const opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    if (v == NULL) return FALSO;
    // agrupadas tells which option called for the split: it is set for this one and stays FALSO
    // for the differing lengths below. The caller uses it to decide whether the whole grouping is
    // redrawn.
    if (v->reticular_agrupadas[1]) return *agrupadas = CIERTO;
    return v->reticular_distinta_longitud[1] && !dal_todas_barras_de_agrupacion_iguales(g, seno, coseno);
}

// Per place and end: how an overhang beyond the grouping line follows the
// edit.  Absolute: the new overhang itself; ratio: the factor.
typedef struct {
    BOOL absoluto;
    double valor;
} mal_factor_t;

static void factores(const mal_paquete_t *m, int i, mal_factor_t *fi, mal_factor_t *fd)
{
    const double di = m->absIniLinea[i] - m->absIniLeida[i];   // start overhang as read
    // With the line at 2.00, a start read at 1.50 and edited to 1.25 takes the overhang from 0.50
    // to 0.75, a factor of 1.5; an alignment whose overhang is 0.40 then gets 0.60. When the read
    // overhang is nearly zero a ratio would explode, so the new overhang itself is carried over.
    fi->absoluto = std::fabs(di) < MAL_UMBRAL_ABSOLUTO;
    fi->valor = fi->absoluto ? m->absIniLinea[i] - m->absIniBarra[i] : (m->absIniLinea[i] - m->absIniBarra[i]) / di;
    const double dd = m->absFinLeida[i] - m->absFinLinea[i];
    fd->absoluto = std::fabs(dd) < MAL_UMBRAL_ABSOLUTO;
    fd->valor = fd->absoluto ? m->absFinBarra[i] - m->absFinLinea[i] : (m->absFinBarra[i] - m->absFinLinea[i]) / dd;
}

// The bundle of grouping G in alignment A of the family changed as the
// editor's (editada: A is the edited alignment, whose ends are the editor's
// own).  FALSO (the list untouched in file, *omitida set) when the
// bundle's places do not follow each other.
static BOOL cambia_paquete_agrupado(fal_t **lista, fal_t *cabeza, fal_t *antes, const mal_tramo_t *t, BOOL editada,
                                    BOOL partir, double seno, double coseno, const mal_factor_t *fIni,
                                    const mal_factor_t *fFin, BOOL *estructura)
{
    const mal_paquete_t *m = modpaq;
    const BOOL regla5 = mal_regla_cinco(m);
    // Edges, depths and perpendicular are those of this alignment. The same edit can thus reach
    // the slab edge, and take a hook, in one alignment and stop inside in another.
    const double tIni = mal_abscisa(t->ini, seno, coseno) + MAL_RECORTE;
    const double tFin = mal_abscisa(t->fin, seno, coseno) - MAL_RECORTE;
    const double perp = mal_perpendicular(t->ini, seno, coseno);
    // The bundle's records as they are, checked before anything changes.
    fal_t *reg[MAL_PLAZAS] = {NULL, NULL, NULL};
    const int G = cabeza->nAgrupacion;
    {
        fal_t *r = cabeza;
        for (int i = 0; i < MAL_PLAZAS && r != NULL; i++, r = r->sig) {
            // The bundle ends at the next place-1 record or where the grouping number changes.
            if (i > 0 && (std::abs(r->numero_en_paquete) <= 1 || r->nAgrupacion != G)) break;
            if (std::abs(r->numero_en_paquete) != i + 1) {
                ASERTO_TEXTO(FALSO, "ABS(misma->numero_en_paquete) == i + 1");
                return FALSO;
            }
            reg[i] = r;
        }
    }
    (void)antes;
    fal_t *ant = NULL;
    for (int i = 0; i < MAL_PLAZAS && (m->activada[i] || m->barraPaq[i] != NULL); i++) {
        fal_t *r = reg[i];
        if (r == NULL) {
            if (!m->activada[i]) continue;   // nothing there, nothing wanted
            if (!(i > 0 && ant)) {
                ASERTO_TEXTO(FALSO, "i>0 && ant");
                return FALSO;
            }
            // The new record inherits the grouping, the lines and the ends of the place before it.
            // Its label is cleared so that the bundle isn't labelled twice, and pos is 0 because
            // it has no place in the file yet.
            r = new fal_t();
            *r = *ant;
            r->numero_en_paquete = (int8_t)(i + 1);
            r->con_texto = 0;
            r->pos = 0;
            r->sig = ant->sig, ant->sig = r;
            reg[i] = r;
            *estructura = CIERTO;
        }
        // When the grouping is split the edited bundle leaves it and becomes a bundle outside
        // groupings.
        if (partir) r->nAgrupacion = r->grupoI = r->grupoD = 0;
        if (!m->activada[i]) {
            fal_t **enlace = ant ? &ant->sig : NULL;
            if (enlace == NULL) {   // place 1 is never removed by the editor
                fal_t *p = alarmlo_anterior(*lista, r);
                enlace = p ? &p->sig : lista;
            }
            *enlace = r->sig;
            delete r;
            reg[i] = NULL;
            *estructura = CIERTO;
            continue;
        }
        double s0 = ini_de(r, seno, coseno), e0 = fin_de(r, seno, coseno);
        const double ls = lin_ini(r, seno, coseno), le = lin_fin(r, seno, coseno);
        double s, e;
        // The edited alignment takes the editor's ends as they are. In the others each overhang is
        // measured from that alignment's own lines and changed by the factors, after the same
        // rounding to whole centimetres that the editor applied when reading.
        if (editada) {
            s = m->absIniBarra[i], e = m->absFinBarra[i];
        } else {
            if (m->barraPaq[i] != NULL) recto_en_cm(r, &s0, &e0);
            s = fIni[i].absoluto ? ls - fIni[i].valor : ls - (ls - s0) * fIni[i].valor;
            e = fFin[i].absoluto ? le + fFin[i].valor : le + (e0 - le) * fFin[i].valor;
        }
        mal_extremo_con_borde(&s, CIERTO, tIni, t->cantoIni, m->pataIcm[i], regla5, &r->pataI, &r->patI_desnivel);
        mal_extremo_con_borde(&e, FALSO, tFin, t->cantoFin, m->pataDcm[i], regla5, &r->pataD, &r->patD_desnivel);
        r->cada = (uint8_t)mal_cada_plaza(m, i), r->indDiam = m->diametro[i];
        mal_coloca_barra(r, s, e, perp, coseno, seno);
        ant = r;
    }
    return CIERTO;
}

// A bundle of grouping G: the edit carried to every bundle of G.
static BOOL aplica_agrupacion(fal_t *lista, fal_t *primera, double seno, double coseno, int nAlin,
                              const mal_entorno_t *e)
{
    const mal_paquete_t *m = modpaq;
    const int G = primera->nAgrupacion;
    mal_factor_t fIni[MAL_PLAZAS], fFin[MAL_PLAZAS];
    // The factors and G are taken before the list is freed. From then on primera and the barraPaq
    // pointers lead to freed records; barraPaq may only be compared with NULL, as a sign that the
    // place existed.
    for (int i = 0; i < MAL_PLAZAS; i++) factores(m, i, &fIni[i], &fFin[i]);
    fal_libera_barras(lista);
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL)) return FALSO;
    BOOL agrupadas = FALSO;
    const BOOL partir = hay_que_partir(e, g, seno, coseno, &agrupadas);
    int nuevoGrupo = 0, nuevaAgrupacion = 0;
    if (partir) {
        int num = 0;
        nuevoGrupo = fal_nuevo_grupo(e->HoV, e->IoS, &num);
        // The number of a new grouping is the count of groupings plus one.
        nuevaAgrupacion = num + 1;
    }
    const BOOL conjunto = !(partir && agrupadas);   // the grouping erased and drawn whole
    if (conjunto) mal_dibuja_agrupacion(e, G);
    BOOL ok = CIERTO, mover = FALSO, movidas = FALSO;
    int hecha = -1;   // an alignment is handled once, even with several records of G
    for (fal_t *R = g; R != NULL; R = R->sig) {
        if (std::abs(R->numero_en_paquete) != 1) continue;
        const int A = R->nAgrupacion;
        if (A == hecha) continue;
        // With a split, alignments before the edited one keep the grouping and those after it move
        // to a new one, as the edited one no longer joins them. For G on 3, 6, 9 and 12 with 6
        // edited, 3 keeps G, 6 stands alone, 9 and 12 move. With 3 edited nothing lies before it,
        // so 6, 9 and 12 simply keep G. This relies on g coming in ascending alignment order.
        if (partir) {
            if (A < nAlin) {
                mover = CIERTO;
                continue;
            }
            if (A > nAlin && !mover) continue;
        }
        hecha = A;
        fal_t *l = NULL;
        int n = 0;
        // An alignment that can't be read makes the result FALSO, but the remaining ones are still
        // handled.
        if (!fal_lee_barras_alineacion(A, e->HoV, e->IoS, &l, &n, CIERTO, NULL)) {
            ok = FALSO;
            continue;
        }
        const BOOL editada = A == nAlin;
        if (partir && editada) mal_dibuja_alineacion(e, A, l);
        fal_t *cabeza = l, *antes = NULL;
        // In this list, read by alignment, nAgrupacion is the grouping number, unlike in g, where
        // it is the alignment.
        while (cabeza && !(cabeza->nAgrupacion == G && std::abs(cabeza->numero_en_paquete) == 1))
            antes = cabeza, cabeza = cabeza->sig;
        if (cabeza == NULL) {
            fal_libera_barras(l);
            continue;
        }
        BOOL estructura = FALSO, movio = FALSO;
        if (!partir || editada) {
            const punto_t medio = {(R->xgi + R->xgd) / 2, (R->ygi + R->ygd) / 2};
            const mal_tramo_t *t = mal_tramo_en(e, A, medio, seno, coseno);
            if (t == NULL || !cambia_paquete_agrupado(&l, cabeza, antes, t, editada, partir, seno, coseno, fIni,
                                                      fFin, &estructura)) {
                // Nothing is written for this alignment, so drawing it again cancels the erasing.
                if (partir && editada) mal_dibuja_alineacion(e, A, l);
                fal_libera_barras(l);
                continue;
            }
        } else {   // after the edited alignment: to the new grouping
            for (fal_t *r = cabeza; r && r->nAgrupacion == G && (r == cabeza || std::abs(r->numero_en_paquete) > 1);
                 r = r->sig) {
                r->grupoI = r->grupoD = (int16_t)nuevoGrupo;
                r->nAgrupacion = (int16_t)nuevaAgrupacion;
                movio = movidas = CIERTO;
            }
        }
        if (estructura || partir) {
            const BOOL despues = partir && A > nAlin;
            if (despues) ASERTO_TEXTO(movio, "hayNuevaAgrupacion");
            // The write stands before "&& ok" so that an earlier failure doesn't skip it. The new
            // group number is passed only for alignments after the edited one.
            ok = mal_graba_barras_alineacion(A, e->HoV, e->IoS, e->tipoMalla, l, despues ? nuevoGrupo : 0) && ok;
        } else {
            mal_marca_cambio();
            ok = fal_graba_alineacion(A, e->HoV, e->IoS, l, CIERTO) && ok;
        }
        if (partir && editada) mal_dibuja_alineacion(e, A, l);
        fal_libera_barras(l);
    }
    fal_libera_barras(g);
    if (conjunto) {
        mal_dibuja_agrupacion(e, G);
        if (movidas) mal_dibuja_agrupacion(e, nuevaAgrupacion);
    }
    return ok;
}

BOOL mal_aplica_paquete(fal_t *lista, fal_t *primera, double seno, double coseno, double perp, int nAlin,
                        const mal_entorno_t *e)
{
    // Takes over lista on each path, early returns included; the caller must not use it or primera
    // afterwards. perp matters only for a bundle outside groupings, since a grouping takes it from
    // the stretch of each alignment.
    ASERTO_PUNTERO(modpaq);
    if (modpaq == NULL || primera == NULL || !fal_fichero_abierto()) {
        fal_libera_barras(lista);
        return FALSO;
    }
    BOOL ok;
    // The functions below erase by drawing the same bars a second time, which works only in XOR
    // mode; greponer restores the former state.
    if (e->dibujo) gguardar_xor(10);
    if (primera->nAgrupacion == 0)
        ok = aplica_sin_agrupacion(lista, primera, seno, coseno, perp, nAlin, e);
    else
        ok = aplica_agrupacion(lista, primera, seno, coseno, nAlin, e);
    if (e->dibujo) greponer();
    return ok;
}

/* ================================================================ the editor
 * The dialog of a bundle (282 top bars, 285 bottom bars) and sub-command 3. */

namespace {

qdlog s_dlg[2] = {NULL, NULL};   // 282, 285: built on first use
// Set only while the editor runs, for the diameter popups that muestra_plaza fills.
struct planta_uni_t *s_planta = NULL;

enum { IT_ACEPTAR = 56, IT_VISTA = 59 };

// The items of a place are numbered in blocks of 13: item 31 is offset 5 of block 2, that is the
// spacing of the third place. Items from 39 on aren't in a block, so plaza_de gives 3 or more for
// them and the result needs a range check before it is used as an index.
int base(int i) { return 13 * i; }
int plaza_de(int16_t id) { return id / 13; }
qitem item(qdlog d, int id) { return dlg_GetItem(d, (int16_t)id); }
void visible(qdlog d, int id, BOOL si) { dlg_VisibilidadItem(item(d, id), si); }
BOOL reticular(void) { return modpaq->tipoMallaPaq == 2; }

void pon_texto(qdlog d, int id, const char *formato, int v)
{
    char b[16];
    snprintf(b, sizeof b, formato, v);
    dlg_SetTextoItem(d, item(d, id), b);
}

int16_t cb_longitud(qdlog d, qitem it, qevt);
int16_t cb_activa(qdlog d, qitem it, qevt);
int16_t cb_diametro(qdlog d, qitem it, qevt);

// After the shared spacing and number callbacks rewrote an edit.
void tras_edicion(qdlog d, qitem it, double valor)
{
    // The spacing and number callbacks are shared, so an edit coming from a dialog other than
    // these two must not touch modpaq.
    if (modpaq == NULL || (d != s_dlg[0] && d != s_dlg[1])) return;
    const int16_t id = dlg_GetIdItem(it);
    const int i = plaza_de(id);
    if (i < 0 || i >= MAL_PLAZAS) return;
    if (id - base(i) == 5) modpaq->separacion[i] = valor;
    else if (id - base(i) == 2) modpaq->numero[i] = (uint8_t)valor;
    mal_actualiza_paquete(d);
}

}  // namespace

/* ---------------------------------------------------------------- the items of a place */

namespace {
int s_llamadas_teclado = 0;   // keyboard edits since the editor opened
}

void mal_actualiza_plaza(qdlog d, int i, qitem editado, BOOL teclado)
{
    const mal_paquete_t *m = modpaq;
    const int b = base(i);
    const BOOL regla5 = mal_regla_cinco(m);
    int izq = 0, der = 0;
    mal_patillas_plaza(i, &izq, &der);
    // Normally a hook value of 0 or more means that the end is at the edge. Under the code-5 rule
    // a hook may stand inside the slab, so the position itself is compared.
    const BOOL bordeIni = regla5 ? m->absIniBarra[i] <= m->absIni + MAL_EPS : m->pataIcm[i] >= 0;
    const BOOL bordeFin = regla5 ? m->absFinBarra[i] >= m->absFin - MAL_EPS : m->pataDcm[i] >= 0;
    const BOOL bordeIzq = m->ladoInverso ? bordeFin : bordeIni, bordeDer = m->ladoInverso ? bordeIni : bordeFin;
    // At the edge, or under the code-5 rule, the left side shows its hook box b + 9, with the
    // length item b + 10 when the hook is 0 or the rule applies. Inside the slab it shows the
    // length item b + 7 instead. The right side works alike with b + 11, b + 12 and b + 8.
    if (izq >= 0 || regla5) {
        pon_texto(d, b + 9, "%2d", izq < 0 ? 0 : izq);
        visible(d, b + 9, CIERTO), visible(d, b + 7, FALSO), visible(d, b + 10, izq == 0 || regla5);
    } else {
        visible(d, b + 9, FALSO), visible(d, b + 10, FALSO), visible(d, b + 7, CIERTO);
    }
    if (der >= 0 || regla5) {
        pon_texto(d, b + 11, "%2d", der < 0 ? 0 : der);
        visible(d, b + 11, CIERTO), visible(d, b + 8, FALSO), visible(d, b + 12, der == 0 || regla5);
    } else {
        visible(d, b + 11, FALSO), visible(d, b + 12, FALSO), visible(d, b + 8, CIERTO);
    }
    const int L = mal_longitud_mostrada(i);
    // The five length items get the same text, whichever of them are visible, so none shows an old
    // value when the visibility changes later.
    for (int k : {6, 7, 8, 10, 12}) pon_texto(d, b + k, "%4d", L);
    // The central length moves both ends, so it is hidden when exactly one end is at the edge.
    // With both at the edge it is shown but disabled, and with neither it can be edited.
    const BOOL uno = bordeIzq != bordeDer;
    visible(d, b + 6, !uno);
    dlg_HabilitaItem(item(d, b + 6), !bordeIzq && !bordeDer);
    // every second keyboard edit takes the focus on to the next enabled
    // visible item (dlg_SetFoco wraps over the dialog once at most)
    if (editado != NULL && teclado && ++s_llamadas_teclado % 2 == 0 && dlg_GetItemFoco(d) != NULL)
        dlg_SetFoco(d, dlg_GetItemFoco(d), 1);
}

void mal_actualiza_paquete(qdlog d)
{
    const mal_paquete_t *m = modpaq;
    const BOOL regla5 = mal_regla_cinco(m);
    for (int i = 1; i < MAL_PLAZAS; i++) {
        const int p = i + 1;
        const int izq = m->ladoInverso ? 42 + p : 40 + p, der = m->ladoInverso ? 40 + p : 42 + p;
        if (!m->activada[i]) {
            visible(d, izq, FALSO), visible(d, der, FALSO);
            continue;
        }
        // The mark appears where a bar ends level with the one of the place before it and has no
        // hook. That is why the loop starts at the second place.
        visible(d, 40 + p, m->absIniBarra[i] <= m->absIniBarra[i - 1] + MAL_EPS && m->pataIcm[i] < 0 && !regla5);
        visible(d, 42 + p, m->absFinBarra[i] >= m->absFinBarra[i - 1] - MAL_EPS && m->pataDcm[i] < 0 && !regla5);
        (void)izq, (void)der;
    }
    // The preview is redrawn only when this dialog is the current one; before it runs, the drawing
    // function does it.
    if (dlg_GetDlogPtr() == d) dlg_RedibujaItem(d, item(d, IT_VISTA));
}

/* ---------------------------------------------------------------- the preview */

void mal_linea_gruesa(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    d_linea(x1, y1, x2, y2);
    // The second line lies below a horizontal line and to the right of any other, so the
    // thickening is across the stroke in both cases the preview uses.
    if (y1 == y2) d_linea(x1, (int16_t)(y1 + 1), x2, (int16_t)(y2 + 1));
    else d_linea((int16_t)(x1 + 1), y1, (int16_t)(x2 + 1), y2);
}

void mal_dibuja_vista_paquete(qdlog d)
{
    const mal_paquete_t *m = modpaq;
    const rect16_t r = item(d, IT_VISTA)->ritem;
    // The start values are reversed on purpose: with no place present a0 stays greater than a1 and
    // nothing is drawn.
    double a0 = 1e30, a1 = -1e30;
    for (int i = 0; i < MAL_PLAZAS; i++)
        if (m->activada[i]) a0 = std::min(a0, m->absIniBarra[i]), a1 = std::max(a1, m->absFinBarra[i]);
    if (a0 > a1) return;
    if (a1 - a0 < 1.5) {   // at least 1.5 m wide
        const double c = (a0 + a1) / 2;
        a0 = c - 0.75, a1 = c + 0.75;
    }
    const int margen = 36, ancho = std::max(1, r.right - r.left - 2 * margen);
    const int alto = r.bottom - r.top;
    auto x = [&](double a) {
        const double t = (a - a0) / (a1 - a0);
        // With ladoInverso the abscissa is mirrored so that the preview agrees with the left and
        // right items: a bar end at a quarter of the range appears at three quarters.
        return (int16_t)(r.left + margen + (m->ladoInverso ? 1 - t : t) * ancho);
    };
    gguardar();
    gcolor(1);
    const int paso = alto / 4 > 2 ? alto / 4 : 2;
    for (int i = 0; i < MAL_PLAZAS; i++) {
        if (!m->activada[i]) continue;
        // Bottom bars are stacked down from the top of the frame with their hooks turned up, top
        // bars up from its bottom with their hooks turned down.
        const int16_t y = (int16_t)(m->inferior ? r.top + paso * (i + 1) : r.bottom - paso * (i + 1));
        const int16_t xi = x(m->absIniBarra[i]);
        const int16_t xd = x(m->absFinBarra[i]);
        mal_linea_gruesa(xi, y, xd, y);
        const int16_t h = (int16_t)(m->inferior ? -paso : paso);
        if (m->pataIcm[i] > 0) mal_linea_gruesa(xi, y, xi, (int16_t)(y + h));
        if (m->pataDcm[i] > 0) mal_linea_gruesa(xd, y, xd, (int16_t)(y + h));
    }
    greponer();
}

void mal_dibuja_dialogo_paquete(qdlog d)
{
    if (modpaq == NULL) return;
    mal_actualiza_paquete(d);
    // Each place has three consecutive string resources: the common one, the left hook's and the
    // right hook's. For the second place of top bars these are 285, 286 and 287. The common one is
    // drawn for absent places as well.
    const int primera = modpaq->inferior ? 291 : 282;
    for (int i = 0; i < MAL_PLAZAS; i++) {
        dd_DibujaCadenasDlog(d, MAL_RECURSOS, (int16_t)(primera + 3 * i));
        if (!modpaq->activada[i]) continue;
        mal_actualiza_plaza(d, i, NULL, FALSO);
        const BOOL regla5 = mal_regla_cinco(modpaq);
        int izq = 0, der = 0;
        mal_patillas_plaza(i, &izq, &der);
        if (izq >= 0 || regla5) dd_DibujaCadenasDlog(d, MAL_RECURSOS, (int16_t)(primera + 3 * i + 1));
        if (der >= 0 || regla5) dd_DibujaCadenasDlog(d, MAL_RECURSOS, (int16_t)(primera + 3 * i + 2));
    }
    mal_dibuja_vista_paquete(d);
}

/* ---------------------------------------------------------------- callbacks */

namespace {

int16_t cb_longitud(qdlog d, qitem it, qevt e)
{
    if (modpaq == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    const int i = plaza_de(id), k = id - base(i);
    const char *t = dlg_GetTextoItem(it);
    // Missing text counts as 0, which the two change functions limit to a hook of 0 or to the
    // shortest permitted length.
    const int v = t != NULL ? atoi(t) : 0;
    if (k == 9 || k == 11) {
        const BOOL izquierda = k == 9;
        mal_cambia_patilla(i, modpaq->ladoInverso ? !izquierda : izquierda, v);
    } else {
        // Offset 6 changes both ends, 8 and 12 the right one, 7 and 10 the left one; with
        // ladoInverso the sign is turned to get the bar's own side. Offsets 10 and 12 are the
        // items of a side at the edge, hence the last argument below.
        int lado = k == 6 ? 0 : (k == 8 || k == 12) ? 1 : -1;
        if (modpaq->ladoInverso) lado = -lado;
        mal_cambia_longitud(i, lado, v, k == 10 || k == 12);
    }
    mal_actualiza_plaza(d, i, it, e != NULL && evt_EsTeclado(e));
    mal_actualiza_paquete(d);
    return 1;
}

int16_t cb_diametro(qdlog d, qitem it, qevt)
{
    if (modpaq == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    const int16_t s = pop_GetSeleccion(d, id);
    // A negative selection leaves the diameter as it was.
    if (s >= 0) modpaq->diametro[plaza_de(id)] = (uint8_t)s;
    mal_actualiza_paquete(d);
    return 1;
}

// The items of place i shown for a present place (or hidden).
void muestra_plaza(qdlog d, int i, BOOL presente)
{
    const int b = base(i), p = i + 1;
    const BOOL ret = reticular();
    if (!presente) {
        // The two check items at b and b + 1 are left out of the range, otherwise an absent place
        // could not be switched on again.
        dlg_MuestraItems(d, (int16_t)(b + 2), (int16_t)(b + 12), FALSO);
        visible(d, 38 + p, FALSO), visible(d, 46 + p, FALSO), visible(d, 49 + p, FALSO), visible(d, 52 + p, FALSO);
        return;
    }
    visible(d, b + 2, ret), visible(d, b + 3, ret);
    visible(d, b + 4, !ret), visible(d, b + 5, !ret);
    visible(d, 38 + p, FALSO), visible(d, 52 + p, FALSO);
    visible(d, 49 + p, !ret), visible(d, 46 + p, ret);
    pon_texto(d, b + 2, "%d", modpaq->numero[i]);
    char s[16];
    snprintf(s, sizeof s, "%4.1f", modpaq->separacion[i]);
    dlg_SetTextoItem(d, item(d, b + 5), s);
    const int popup = ret ? b + 3 : b + 4;
    // The popup is filled before the selection is set, as the selection is an index into its
    // entries.
    mal_llena_popup_diametros(d, (int16_t)popup, modpaq->tipoMallaPaq, modpaq->inferior, s_planta);
    pop_SetSeleccion(d, (int16_t)popup, modpaq->diametro[i]);
    mal_actualiza_plaza(d, i, NULL, FALSO);
}

void checks(qdlog d)
{
    const BOOL ret = reticular();
    for (int i = 0; i < MAL_PLAZAS; i++) {
        const int b = base(i);
        // Both check items get the same mark, though only the one for the mesh type is shown, and
        // only where mal_plaza_conmutable allows a switch.
        dlg_MarcaItem(item(d, b), modpaq->activada[i]);
        dlg_MarcaItem(item(d, b + 1), modpaq->activada[i]);
        const BOOL puede = mal_plaza_conmutable(i);
        visible(d, b, ret && puede);
        visible(d, b + 1, !ret && puede);
    }
}

int16_t cb_activa(qdlog d, qitem it, qevt)
{
    if (modpaq == NULL) return 1;
    const int i = plaza_de(dlg_GetIdItem(it));
    const BOOL presente = dlg_ItemMarcado(it);
    mal_activa_plaza(i, presente);
    // Every place is refreshed, not just the one clicked: switching one off removes those after
    // it, and checks then shows which place can be switched next.
    for (int k = 0; k < MAL_PLAZAS; k++) muestra_plaza(d, k, modpaq->activada[k]);
    checks(d);
    mal_actualiza_paquete(d);
    return 1;
}

}  // namespace

/* ---------------------------------------------------------------- the dialog */

void mal_libera_dialogos_paquete(void)
{
    libera_dialogo_si_hay(s_dlg[0]);
    libera_dialogo_si_hay(s_dlg[1]);
    // The pointers are cleared so that the next mal_edita_paquete loads the dialogs again instead
    // of using freed ones.
    s_dlg[0] = s_dlg[1] = NULL;
}

BOOL mal_edita_paquete(struct planta_uni_t *planta)
{
    if (modpaq == NULL) return FALSO;
    s_planta = planta;
    const int k = modpaq->inferior ? 1 : 0;
    if (s_dlg[k] == NULL) {
        s_dlg[k] = res_LeeDialogo(MAL_RECURSOS, modpaq->inferior ? 285 : 282, RES_IDIOMA_DEFECTO);
        if (s_dlg[k] == NULL) return FALSO;
        // Registered when a dialog has been loaded, so that it is released with the others of the
        // modification.
        mal_registra_libera_agrupacion(mal_libera_dialogos_paquete);
    }
    qdlog d = s_dlg[k];
    for (int i = 0; i < MAL_PLAZAS; i++) {
        const int b = base(i);
        dlg_SetFuncItem(item(d, b), cb_activa);
        dlg_SetFuncItem(item(d, b + 1), cb_activa);
        dlg_SetFuncItem(item(d, b + 2), mal_cb_numero);
        dlg_SetFuncItem(item(d, b + 3), cb_diametro);
        dlg_SetFuncItem(item(d, b + 4), cb_diametro);
        dlg_SetFuncItem(item(d, b + 5), mal_cb_separacion);
        for (int j = 6; j <= 12; j++) dlg_SetFuncItem(item(d, b + j), cb_longitud);
        muestra_plaza(d, i, modpaq->activada[i]);
    }
    checks(d);
    mal_actualiza_paquete(d);
    // Installed only for the run of the dialog and taken out below, so that the shared callbacks
    // and a later drawing don't reach this editor's functions once modpaq is gone.
    mal_pon_tras_edicion(tras_edicion);
    dlg_SetFuncDib(d, mal_dibuja_dialogo_paquete);
    s_llamadas_teclado = 0;
    const rect16_t zona = mal_rect_dialogos_planta();
    dlg_ColocaDlogEnRect(d, &zona);
    dlg_CentraItem(d, item(d, IT_VISTA));
    const BOOL aceptado = dlg_EjecutaDlogSinCentrar(d) == 1;
    dlg_SetFuncDib(d, NULL);
    mal_pon_tras_edicion(NULL);
    s_planta = NULL;
    return aceptado;
}

// Owns lista from the start: it is freed here when the preparation fails or the dialog is
// cancelled, and by mal_aplica_paquete otherwise. A negative lado mirrors the dialog.
int mal_dialogo_paquete(fal_t *lista, fal_t *primera, const fal_t *picada, punto_t S, punto_t E, double cantoIni,
                        double cantoFin, double seno, double coseno, const mal_busqueda_t *b, int lado)
{
    if (!mal_prepara_paquete(lista, primera, S, E, cantoIni, cantoFin, seno, coseno, b->tipo, lado < 0, b->nMalla,
                             b->HoV, b->IoS)) {
        fal_libera_barras(lista);
        return 0;
    }
    const double perp = mal_perpendicular(S, seno, coseno);
    const fal_t *resaltada = picada != NULL ? picada : primera;
    mal_resalta_barra(resaltada, b->extremos);
    const BOOL aceptado = mal_edita_paquete(b->planta);
    mal_resalta_barra(resaltada, b->extremos);   // off again before anything is written
    if (!aceptado) {
        fal_libera_barras(lista);
    } else {
        int nl = 0, nh = 0, nv = 0;
        const obra_t *o = b->planta != NULL ? pl_obra(b->planta) : NULL;
        // The write needs the bar file open; it is opened here only if it isn't already.
        if (!fal_fichero_abierto() && o != NULL) fal_abre_fichero(o->nombre, b->nMalla, 'L', &nl, &nh, &nv, NULL);
        std::vector<mal_tramo_t> tramos;
        // The picked stretch goes in first, so mal_tramo_en finds for the edited alignment the
        // same ends and depths that the editor worked with. The stretches of the grouping follow;
        // outside groupings none is added.
        tramos.push_back({b->nAlin, S, E, cantoIni, cantoFin, 0, 0});
        mal_tramos_agrupacion(&tramos, primera->nAgrupacion, b->nMalla, b->HoV, b->IoS, FALSO);
        dal_parametros_t dib{};
        mal_entorno_t e{};
        mal_entorno_de(b, &tramos, &dib, &e);
        // The tests in mal_extremo_con_borde use the slab depths, so the stretches above are
        // collected with limites FALSO.
        mal_aplica_paquete(lista, primera, seno, coseno, perp, b->nAlin, &e);
    }
    mal_libera_paquete();
    return 0;
}

/* ---------------------------------------------------------------- sub-command 3 */

// The bundle picked: its stretch at the click and the editor; the list
// goes to the editor.
static fal_t *edita_picado(fal_t *lista, fal_t *primera, fal_t *picada, const mal_busqueda_t *b, punto_t p)
{
    punto_t S{}, E{};
    double ci = 0, cf = 0;
    // Returning lista leaves it with the caller; NULL further down says that the editor has taken
    // it over and freed it.
    if (!mal_tramo_alineacion(b->nMalla - 1, b->nAlin, p.x, p.y, b->HoV, b->IoS, &S, &E, &ci, &cf)) return lista;
    double s = 0, c = 0, sa = 0, ca = 0;
    int lado = 1;
    dap_angulo_texto(b->HoV, b->angulo, &sa, &ca, &lado);
    // The bar direction comes from the stretch itself, while the text angle above serves only to
    // find the side from which the bundle is read.
    mal_direccion(S, E, &c, &s);
    mal_dialogo_paquete(lista, primera, picada, S, E, ci, cf, s, c, b, lado);
    return NULL;
}

int mal_modifica_agrupacion(int tecla, int evento, struct planta_uni_t *planta)
{
    return mal_subcomando_clic(tecla, evento, planta, 1, edita_picado);
}

void malpaq_registra_subcomandos(void)
{
    mal_registra_subcomando(3, mal_modifica_agrupacion, NULL);
    mal_registra_libera_agrupacion(mal_libera_dialogos_paquete);
}
