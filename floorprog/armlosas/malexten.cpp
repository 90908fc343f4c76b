// malexten.cpp - extending or shortening a bar grouping across alignments
// (see malexten.h).
#define MODULO_FUENTE "malexten (ARMLOSAS)"

#include "malexten.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "alarmlo.h"
#include "dalrotul.h"
#include "entestad.h"
#include "escalas.h"
#include "malbarra.h"
#include "maledita.h"
#include "ope.h"
#include "panyo.h"
#include "primitiv.h"
#include "sonido.h"
#include "vplan.h"
#include "atrib.h"
#include "dalagrup.h"
#include "bucledlg.h"
#include "defectos.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "modarml.h"
#include "veassert.h"
#include "velkspy.h"

// Alignment numbers advance by 3 in a mesh of type 2 and by 1 otherwise. The loops over a
// grouping's alignments add this step, so from alignment 4 in a type 2 mesh they visit 7, 10 and
// so on.
int mal_paso_alineaciones(int tipoMalla) { return tipoMalla == 2 ? 3 : 1; }

/* ---------------------------------------------------------------- the option dialog */

enum { IT_SOLAPES = 0, IT_NOTA_SOLAPES = 1, IT_NOTA_CONTENIDAS = 2 };

// The message is named by a number derived from the item's own id: an item with id 2 asks
// di_DlogInfo for "#401#". A note added to the dialog therefore needs a message at its id plus
// 399.
static int16_t nota_extension(qdlog, qitem it, qevt)
{
    char texto[16];
    snprintf(texto, sizeof texto, "#%d#", dlg_GetIdItem(it) + 399);
    di_DlogInfo(texto);
    return 1;
}

// FALSO stands both for a dialog that could not be loaded and for one not accepted; the caller
// ends the sub-command in either case. The overlap option is stored on acceptance alone, so
// cancelling leaves the previous choice.
BOOL mal_dialogo_extension(void)
{
    qdlog d = res_LeeDialogo(MAL_RECURSOS, MAL_DIALOGO_EXTENSION, RES_IDIOMA_DEFECTO);
    if (d == NULL) return FALSO;
    dlg_MarcaItem(dlg_GetItem(d, IT_SOLAPES), mal_extension_solapes ? CIERTO : FALSO);
    dlg_SetFuncItem(dlg_GetItem(d, IT_NOTA_SOLAPES), nota_extension);
    dlg_SetFuncItem(dlg_GetItem(d, IT_NOTA_CONTENIDAS), nota_extension);
    const BOOL aceptado = dlg_EjecutaDlog(d) == 1;
    if (aceptado) {
        mal_extension_solapes = dlg_ItemMarcado(dlg_GetItem(d, IT_SOLAPES)) ? 1 : 0;
        def_marca_cambiado();   // the job's defaults are written again
    }
    dlg_LiberaDlog(d);
    return aceptado;
}

// Where the line through o along (c, s) meets the line p-q; FALSO parallel.
static BOOL corte_rectas(punto_t o, double s, double c, punto_t p, punto_t q, punto_t *r)
{
    // Solves o + t(c, s) on the line p-q by cross products. With o = (0, 0), c = 1, s = 0, p = (2,
    // -1) and q = (2, 1), den is 2 and t is 4 / 2 = 2, giving (2, 0). Coincident p and q make den
    // 0 and count as parallel. The sine comes before the cosine in the parameters.
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double den = c * dy - s * dx;
    if (std::fabs(den) < 1e-12) return FALSO;
    const double t = ((p.x - o.x) * dy - (p.y - o.y) * dx) / den;
    r->x = o.x + t * c, r->y = o.y + t * s;
    return CIERTO;
}

/* ---------------------------------------------------------------- extent of the grouping */

BOOL mal_prepara_extension(const fal_t *primera, int nAlin, int lado, double seno, double coseno,
                           const mal_entorno_t *e)
{
    // Works out which alignments the grouping spans, its four corners and which end will move. It
    // needs the package already made by mal_prepara_paquete, since the results are stored in
    // modpaq.
    mal_paquete_t *m = modpaq;
    if (m == NULL || primera == NULL) return FALSO;
    if (primera->nAgrupacion != 0) {
        fal_t *g = NULL;
        if (!fal_lee_agrupacion(primera->nAgrupacion, e->HoV, e->IoS, &g, NULL, NULL, NULL) || g == NULL) {
            fal_libera_barras(g);
            return FALSO;
        }
        // In the records given by fal_lee_agrupacion the field nAgrupacion holds the alignment
        // number, not the grouping number as in an alignment's own list. The smallest and largest
        // are therefore the first and last alignment of the grouping.
        const fal_t *menor = g, *mayor = g;
        for (const fal_t *r = g; r; r = r->sig) {
            if (r->nAgrupacion < menor->nAgrupacion) menor = r;
            if (r->nAgrupacion > mayor->nAgrupacion) mayor = r;
        }
        m->desdeAlin = menor->nAgrupacion, m->hastaAlin = mayor->nAgrupacion;
        // Corners 0 and 1 are the start and end of the grouping line on the first alignment, 2 and
        // 3 those on the last. The band and the limit lines depend on this order: 0-2 joins the
        // starts and 1-3 the ends.
        m->esquinas[0] = {menor->lin_agrup[0], menor->lin_agrup[1]};
        m->esquinas[1] = {menor->lin_agrup[2], menor->lin_agrup[3]};
        m->esquinas[2] = {mayor->lin_agrup[0], mayor->lin_agrup[1]};
        m->esquinas[3] = {mayor->lin_agrup[2], mayor->lin_agrup[3]};
        fal_libera_barras(g);
    } else {
        // A bar outside groupings counts as a grouping of one alignment, with the bar's own ends
        // as its corners.
        m->desdeAlin = m->hastaAlin = (int16_t)nAlin;
        m->esquinas[0] = m->esquinas[2] = {primera->xgi, primera->ygi};
        m->esquinas[1] = m->esquinas[3] = {primera->xgd, primera->ygd};
    }
    for (int k = 0; k < 4; k++) m->lineasLimite[k] = m->esquinas[k];
    // With one alignment, corners 0 and 2 coincide and define no line, so the second point is set
    // one metre across: for seno 0 and coseno 1, (2, 5) gives (2, 6). Both ends are then equally
    // near the click, and lado decides which one moves. With several alignments the nearer end
    // moves, the first on a tie: in 4 to 10, a click on 7 moves the first.
    if (m->desdeAlin == m->hastaAlin) {   // boundary lines across the alignments
        for (int k = 0; k < 2; k++)
            m->lineasLimite[2 + k] = {m->esquinas[k].x - seno, m->esquinas[k].y + coseno};
        m->porDesde = lado < 0 ? 1 : 0;
    } else
        m->porDesde = nAlin - m->desdeAlin <= m->hastaAlin - nAlin ? 1 : 0;
    // Nothing is on screen yet. Any other value would make mal_dibuja_banda draw the old
    // quadrilateral in XOR to erase it, and so leave it visible.
    m->alinDibujada = MAL_SIN_ALINEACION;
    return CIERTO;
}

/* ---------------------------------------------------------------- overlapped bars */

fal_t *mal_quita_solapadas(const fal_t *nuevo, fal_t *lista, double seno, double coseno, int nAlin,
                           std::vector<int> *agrupaciones, BOOL *borrada, uint8_t solapes, const mal_entorno_t *e)
{
    // Removes from lista the bars that nuevo overlaps and returns the new head, which the caller
    // must use from then on. Groupings that lose a bar are gathered in agrupaciones for the caller
    // to repair and redraw once all alignments are done.
    fal_t *r = lista;
    while (r != NULL) {
        // The next record is taken first, because r may be removed from the list below.
        fal_t *sig = r->sig;
        if (alarmlo_solapan(nuevo, r, seno, coseno, solapes == 0)) {
            if (r->nAgrupacion == 0) {
                // The drawing is XOR, so a second drawing erases. It must happen before the first
                // removal, while the list still matches the screen, and once only, or the bars
                // would reappear.
                if (!*borrada) mal_dibuja_alineacion(e, nAlin, lista);
                *borrada = CIERTO;
            } else if (std::find(agrupaciones->begin(), agrupaciones->end(), r->nAgrupacion) ==
                       agrupaciones->end()) {
                // The list of groupings is shared by all the alignments of one extension, so a
                // grouping overlapped in three of them is still erased a single time.
                mal_dibuja_agrupacion(e, r->nAgrupacion);
                agrupaciones->push_back(r->nAgrupacion);
            }
            lista = alarmlo_elimina(r, lista, seno, coseno, FALSO);
        }
        r = sig;
    }
    return lista;
}

BOOL mal_repara_agrupacion(int nAgru, const mal_entorno_t *e)
{
    // Gives a grouping its label again when the labelled bundle was among the bars removed. A
    // grouping that still has a labelled record, or has no records left, is not written.
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(nAgru, e->HoV, e->IoS, &g, NULL, NULL, NULL)) return FALSO;
    BOOL rotulada = FALSO;
    std::vector<int> alins;
    for (const fal_t *r = g; r; r = r->sig) {
        if (r->con_texto) rotulada = CIERTO;
        // A bundle gives several records with the same alignment number, and each alignment must
        // count once for the place chosen below.
        if (std::find(alins.begin(), alins.end(), r->nAgrupacion) == alins.end()) alins.push_back(r->nAgrupacion);
    }
    BOOL ok = CIERTO;
    if (!rotulada && !alins.empty()) {
        std::sort(alins.begin(), alins.end());
        // The place returned counts from 1 and is clamped before it is used as an index. For
        // alignments 4, 7 and 10, place 2 labels 7, while 0 would label 4 and 5 would label 10.
        const int k = dal_alineacion_rotulada((int)alins.size(), e->HoV, e->IoS, e->tipoMalla, 1);
        const int alin = alins[(size_t)std::clamp(k, 1, (int)alins.size()) - 1];
        for (fal_t *r = g; r; r = r->sig) r->con_texto = r->nAgrupacion == alin ? 1 : 0;
        mal_marca_cambio();
        ok = fal_graba_agrupacion(nAgru, e->HoV, e->IoS, g);
    }
    fal_libera_barras(g);
    return ok;
}

/* ---------------------------------------------------------------- the extension */

// The bundle alone made a grouping: the next free group number, the
// grouping count + 1, its grouping line at the bar's middle.  The number of
// the new grouping, 0 when it could not be made.
static int crea_agrupacion(fal_t *primera, fal_t *lista, double seno, double coseno, int nAlin,
                           const mal_entorno_t *e)
{
    const mal_paquete_t *m = modpaq;
    int num = 0;
    // The group number ends up in 16-bit fields and must stay below SHRT_MAX / 2, that is 16382 at
    // most. num receives the count of groupings, from which the new grouping's number is foretold.
    const int grupo = fal_nuevo_grupo(e->HoV, e->IoS, &num);
    ASERTO_TEXTO(grupo > 0 && grupo < SHRT_MAX / 2, "(paquete->nGrupoI > 0) && (paquete->nGrupoI < SHRT_MAX / 2)");
    ASERTO_TEXTO(m->activada[0], "modpaq->activada[0]");
    if (!(grupo > 0 && grupo < SHRT_MAX / 2) || !m->activada[0]) return 0;
    const int nagru = num + 1;
    const punto_t medio = {(primera->xgi + primera->xgd) / 2, (primera->ygi + primera->ygd) / 2};
    const double perp = mal_perpendicular({primera->xgi, primera->ygi}, seno, coseno);
    fal_t *r = primera;
    for (int i = 0; i < MAL_PLAZAS && r != NULL; i++, r = r->sig) {
        // A place number of 1 or less on a later record marks the start of another bundle, so the
        // loop stops there. The first record has number 1 itself and is exempt.
        if (i > 0 && std::abs(r->numero_en_paquete) <= 1) break;
        // Record i is matched with place i of the package. If that place is not active the
        // function gives up before the alignment is written.
        if (!m->activada[i]) {
            ASERTO_TEXTO(m->activada[i], "modpaq->activada[i]");
            return 0;
        }
        // The grouping line starts with no length, both its ends at the middle of the first bar.
        // That is why bundle_nuevo takes the bar ends of a grouping just created from the package
        // and not from this line.
        r->lin_agrup[0] = r->lin_agrup[2] = medio.x;
        r->lin_agrup[1] = r->lin_agrup[3] = medio.y;
        r->grupoI = r->grupoD = (int16_t)grupo;
        r->nAgrupacion = (int16_t)nagru;
        mal_coloca_barra(r, m->absIniBarra[i], m->absFinBarra[i], perp, coseno, seno);
    }
    if (!mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, lista, grupo)) return 0;
    // The number was foretold as count + 1, so the grouping is read back under it; the extension
    // goes on only if bars are found there.
    fal_t *g = NULL;
    const BOOL hay = fal_lee_agrupacion(nagru, e->HoV, e->IoS, &g, NULL, NULL, NULL) && g != NULL;
    fal_libera_barras(g);
    ASERTO_TEXTO(hay, "nagru");
    return hay ? nagru : 0;
}

// The new bundle of alignment A between the boundary lines; NULL when A
// has no stretch there or the lines do not cross it.
static fal_t *bundle_nuevo(int A, const fal_t *g, punto_t P1, punto_t Q1, punto_t P2, punto_t Q2, BOOL creada,
                           const double *offIni, const double *offFin, double seno, double coseno,
                           const mal_entorno_t *e)
{
    const mal_paquete_t *m = modpaq;
    // The middle of the grouping's first bar selects the stretch when an alignment has more than
    // one. extiende loads the stretches with the same point, and the two must agree for the
    // stretch to be found.
    const punto_t medio = {(g->xgi + g->xgd) / 2, (g->ygi + g->ygd) / 2};
    const mal_tramo_t *t = mal_tramo_en(e, A, medio, seno, coseno);
    if (t == NULL) return NULL;
    // The usable range of the stretch, in abscissas along the alignment, is shortened by
    // MAL_RECORTE at both ends.
    const double tIni = mal_abscisa(t->ini, seno, coseno) + MAL_RECORTE;
    const double tFin = mal_abscisa(t->fin, seno, coseno) - MAL_RECORTE;
    const double perp = mal_perpendicular(t->ini, seno, coseno);
    punto_t c1, c2;
    if (!corte_rectas(t->ini, seno, coseno, P1, Q1, &c1) || !corte_rectas(t->ini, seno, coseno, P2, Q2, &c2))
        return NULL;
    const double ls = mal_abscisa(c1, seno, coseno), le = mal_abscisa(c2, seno, coseno);
    const BOOL regla5 = mal_regla_cinco(m);
    fal_t *cabeza = NULL, **fin = &cabeza;
    // Inactive places are skipped but the numbering is kept: with the first and third places
    // active, the new bars are numbered 1 and 3.
    for (int i = 0; i < MAL_PLAZAS; i++) {
        if (!m->activada[i]) continue;
        fal_t *r = new fal_t();
        r->numero_en_paquete = (int8_t)(i + 1);
        r->con_texto = 0;
        r->lin_agrup[0] = c1.x, r->lin_agrup[1] = c1.y, r->lin_agrup[2] = c2.x, r->lin_agrup[3] = c2.y;
        r->nAgrupacion = g->nAgrupacion;   // set by the caller to the grouping's number
        r->grupoI = g->grupoI, r->grupoD = g->grupoD;
        // The auxiliary data come from the grouping's bar of the same place, and stay at -1 when
        // there is none.
        r->dat_aux1 = r->dat_aux2 = -1;
        for (const fal_t *q = g; q; q = q->sig)
            if (std::abs(q->numero_en_paquete) == i + 1) {
                r->dat_aux1 = q->dat_aux1, r->dat_aux2 = q->dat_aux2;
                break;
            }
        // The bar keeps its offset from the grouping line. If the line crosses this alignment at
        // 2.0 and 6.0 and the offsets are 0.3 and 0.2, the bar runs from 1.7 to 6.2. In a grouping
        // just created it repeats the package's own bar ends.
        double s = creada ? m->absIniBarra[i] : ls - offIni[i];
        double f = creada ? m->absFinBarra[i] : le + offFin[i];
        // Both ends are passed by address along with the stretch limits and may be changed here,
        // so the bar is placed afterwards.
        mal_extremo_con_borde(&s, CIERTO, tIni, t->cantoIni, m->pataIcm[i], regla5, &r->pataI, &r->patI_desnivel);
        mal_extremo_con_borde(&f, FALSO, tFin, t->cantoFin, m->pataDcm[i], regla5, &r->pataD, &r->patD_desnivel);
        r->cada = (uint8_t)mal_cada_plaza(m, i), r->indDiam = m->diametro[i];
        mal_coloca_barra(r, s, f, perp, coseno, seno);
        *fin = r, fin = &r->sig;
    }
    return cabeza;
}

BOOL mal_aplica_extension(fal_t *primera, fal_t *lista, double seno, double coseno, int desde, int hasta,
                          uint8_t solapes, const mal_entorno_t *e)
{
    // Takes over lista and frees it on every path; primera points into that list and must not be
    // used by the caller afterwards. An unchanged range succeeds without writing.
    mal_paquete_t *m = modpaq;
    if (m == NULL || primera == NULL || (desde == m->desdeAlin && hasta == m->hastaAlin)) {
        fal_libera_barras(lista);
        return CIERTO;
    }
    const int paso = mal_paso_alineaciones(e->tipoMalla);
    if (e->dibujo) gguardar_xor(10);
    BOOL ok = CIERTO;
    // The grouping number is read before the list is freed, and whether the grouping is new is
    // remembered because it changes how the bar ends are found.
    int G = primera->nAgrupacion;
    const BOOL creada = G == 0;
    if (creada) G = crea_agrupacion(primera, lista, seno, coseno, m->desdeAlin, e);
    fal_libera_barras(lista);
    fal_t *g = NULL;
    if (G == 0 || !fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL) || g == NULL) {
        fal_libera_barras(g);
        if (e->dibujo) greponer();
        return FALSO;
    }
    // Offsets are positive when the bar reaches beyond the grouping line at that end.
    double offIni[MAL_PLAZAS], offFin[MAL_PLAZAS];
    for (int i = 0; i < MAL_PLAZAS; i++)
        offIni[i] = m->absIniLinea[i] - m->absIniBarra[i], offFin[i] = m->absFinBarra[i] - m->absFinLinea[i];
    // The grouping is erased in its present form before its alignments change, and drawn again at
    // the end in the new one.
    mal_dibuja_agrupacion(e, G);
    const fal_t *ultimo = g;
    while (ultimo->sig) ultimo = ultimo->sig;
    punto_t P1 = {g->lin_agrup[0], g->lin_agrup[1]}, Q1 = {ultimo->lin_agrup[0], ultimo->lin_agrup[1]};
    punto_t P2 = {g->lin_agrup[2], g->lin_agrup[3]}, Q2 = {ultimo->lin_agrup[2], ultimo->lin_agrup[3]};
    // On a single alignment the two points of a boundary line would coincide, so the second is
    // moved 0.1 m perpendicular to the bars to give the line a direction.
    if (g->nAgrupacion == ultimo->nAgrupacion) {
        Q1 = {P1.x - 0.1 * seno, P1.y + 0.1 * coseno};
        Q2 = {P2.x - 0.1 * seno, P2.y + 0.1 * coseno};
    }
    // One end moves per call. With step 3 and a grouping from 4 to 10, hasta 16 adds 13 and 16,
    // and hasta 4 deletes 7 and 10. Moving the other end, desde 1 adds 1 and desde 10 deletes 4
    // and 7.
    const int d0 = m->desdeAlin, h0 = m->hastaAlin;
    int primeraA, ultimaA;
    BOOL borrar;
    if (desde == d0) {
        borrar = h0 > hasta;
        primeraA = borrar ? hasta + paso : h0 + paso, ultimaA = borrar ? h0 : hasta;
    } else {
        ASERTO_TEXTO(hasta == h0, "hasta == nAlinHasta");
        if (hasta != h0) {
            fal_libera_barras(g);
            if (e->dibujo) greponer();
            return FALSO;
        }
        borrar = d0 < desde;
        primeraA = borrar ? d0 : desde, ultimaA = borrar ? desde - paso : d0 - paso;
    }
    std::vector<int> tocadas;
    for (int A = primeraA; A <= ultimaA; A += paso) {
        fal_t *l = NULL;
        int n = 0;
        // An alignment that cannot be read makes the result FALSO, but the remaining ones are
        // still processed.
        if (!fal_lee_barras_alineacion(A, e->HoV, e->IoS, &l, &n, FALSO, NULL)) {
            ok = FALSO;
            continue;
        }
        // This list comes from the alignment, so here nAgrupacion is the grouping number. The
        // search looks for the first bar of the grouping's bundle.
        fal_t *misma = l;
        while (misma && !(misma->nAgrupacion == G && std::abs(misma->numero_en_paquete) == 1)) misma = misma->sig;
        BOOL cambio = FALSO, borrada = FALSO;
        if (!borrar) {
            if (misma != NULL) {   // the grouping is there already: nothing written for A
                ASERTO_TEXTO(FALSO, "borrar || (!borrar && !misma)");
                fal_libera_barras(l);
                continue;
            }
            // An alignment without a stretch at that point, or not crossed by the boundary lines,
            // yields NULL and is left as it was; the extension continues past it.
            fal_t *nuevo = bundle_nuevo(A, g, P1, Q1, P2, Q2, creada, offIni, offFin, seno, coseno, e);
            if (nuevo != NULL) {
                // The new bars copied nAgrupacion from a record where it holds an alignment
                // number, so the real grouping number must be set before they are inserted and
                // written.
                for (fal_t *r = nuevo; r; r = r->sig) r->nAgrupacion = (int16_t)G;
                // Overlapped bars go before the new ones are inserted; afterwards the new bundle
                // would be compared with itself.
                l = mal_quita_solapadas(nuevo, l, seno, coseno, A, &tocadas, &borrada, solapes, e);
                l = alarmlo_inserta(nuevo, l, seno, coseno, FALSO, CIERTO);
                cambio = CIERTO;
            }
        } else {
            // The bundle's bars follow one another in the list, so removal runs until a record of
            // another grouping. The next record is saved before its predecessor is removed.
            while (misma != NULL && misma->nAgrupacion == G) {
                fal_t *sig = misma->sig;
                l = alarmlo_elimina(misma, l, seno, coseno, FALSO);
                misma = sig;
                cambio = CIERTO;
            }
        }
        // The write stands before ok in the condition so that it is still carried out after an
        // earlier failure.
        if (cambio) ok = mal_graba_barras_alineacion(A, e->HoV, e->IoS, e->tipoMalla, l, 0) && ok;
        // Redraws what mal_quita_solapadas erased, now without the removed bars.
        if (borrada) mal_dibuja_alineacion(e, A, l);
        fal_libera_barras(l);
    }
    fal_libera_barras(g);
    // Repairs wait until all alignments are written, since a grouping may lose bars in several.
    // The label is restored before drawing so that it appears.
    for (int h : tocadas) {
        ok = mal_repara_agrupacion(h, e) && ok;
        mal_dibuja_agrupacion(e, h);
    }
    mal_dibuja_agrupacion(e, G);
    if (e->dibujo) greponer();
    return ok;
}

/* ---------------------------------------------------------------- the sub-command */

namespace {

// What sub-command 4 keeps while a bundle is picked.
struct extension_t {
    // lista is owned here and primera points into it, so both are cleared together.
    fal_t *lista = NULL, *primera = NULL;
    mal_busqueda_t b{};
    int nAlin = 0;
    double coseno = 1, seno = 0;
    punto_t S{}, E{};
    // The last point for which the band was worked out; an event at the same point does not work
    // it out again.
    BOOL hayCursor = FALSO;
    punto_t cursor{};
    punto_t banda[4]{};   // the quadrilateral on screen
} s_ex;

void linea(punto_t a, punto_t z)
{
    double x1 = a.x, y1 = a.y, x2 = z.x, y2 = z.y;
    esc_PuntoAPixelsReal(&x1, &y1);
    esc_PuntoAPixelsReal(&x2, &y2);
    d_linea_clip(x1, y1, x2, y2);
}

void suelta_extension(void)
{
    // The band is erased first, because mal_dibuja_banda does nothing once the package is gone and
    // the outline would stay on screen.
    if (modpaq != NULL) mal_dibuja_banda(MAL_SIN_ALINEACION);
    mal_libera_paquete();
    fal_libera_barras(s_ex.lista);
    s_ex.lista = s_ex.primera = NULL;
    s_ex.hayCursor = FALSO;
}

void reinicia_extension(void)
{
    // The list is freed before the state is overwritten, or its pointer would be lost.
    suelta_extension();
    s_ex = extension_t{};
}

int alineacion_bajo(punto_t p, int *vecina)
{
    int a = 0, v = 0;
    if (!mal_alineacion_en_punto(s_ex.b.nMalla - 1, p.x, p.y, s_ex.b.HoV, &a, &v)) return MAL_SIN_ALINEACION;
    if (vecina != NULL) *vecina = v;
    return a;
}

// The first click: the bundle and its grouping's extent.
void escoge(punto_t p, planta_uni_t *planta)
{
    fal_t *l = NULL;
    fal_t *al = mal_busca_barra(&p, planta, &s_ex.b, &l, 1, 1);
    while (al != NULL && std::abs(al->numero_en_paquete) != 1) al = mal_anterior(l, al);
    double ci = 0, cf = 0;
    if (al == NULL ||
        !mal_tramo_alineacion(s_ex.b.nMalla - 1, s_ex.b.nAlin, p.x, p.y, s_ex.b.HoV, s_ex.b.IoS, &s_ex.S, &s_ex.E,
                              &ci, &cf)) {
        fal_libera_barras(l);
        fal_cierra_fichero();
        return;
    }
    mal_direccion(s_ex.S, s_ex.E, &s_ex.coseno, &s_ex.seno);
    double sl = 0, cl = 0;
    int lado = 1;
    dap_angulo_texto(s_ex.b.HoV, s_ex.b.angulo, &sl, &cl, &lado);
    std::vector<mal_tramo_t> tramos;
    mal_entorno_t e{};
    mal_entorno_de(&s_ex.b, &tramos, NULL, &e);
    int vecina = 0;
    // The neighbouring alignment tells on which side of the bar the click fell. Clicking alignment
    // 5 with neighbour 4 gives -1, so for an ungrouped bar the first end moves.
    const int a = alineacion_bajo(p, &vecina);
    if (!mal_prepara_paquete(l, al, s_ex.S, s_ex.E, ci, cf, s_ex.seno, s_ex.coseno, s_ex.b.tipo, lado < 0,
                             s_ex.b.nMalla, s_ex.b.HoV, s_ex.b.IoS) ||
        !mal_prepara_extension(al, s_ex.b.nAlin, a != MAL_SIN_ALINEACION && vecina < a ? -1 : 1, s_ex.seno,
                               s_ex.coseno, &e)) {
        mal_libera_paquete();
        fal_libera_barras(l);
        fal_cierra_fichero();
        return;
    }
    // The state takes the list only after all preparations succeed; the failure paths above free
    // it themselves. The mesh file stays open until the second click or a cancellation.
    s_ex.lista = l, s_ex.primera = al, s_ex.nAlin = s_ex.b.nAlin;
    modpaq->alinDibujada = MAL_SIN_ALINEACION;
    mal_dibuja_banda(s_ex.nAlin);
    s_ex.cursor = p, s_ex.hayCursor = CIERTO;
}

// The second click: the grouping's new first or last alignment.
void extiende(punto_t p)
{
    // The clicked alignment replaces the moving end and the other stays. A click past the fixed
    // end beeps and drops the selection, while one on it reduces the grouping to that alignment.
    const int objetivo = alineacion_bajo(p, NULL);
    const int desde = modpaq->porDesde ? objetivo : modpaq->desdeAlin;
    const int hasta = modpaq->porDesde ? modpaq->hastaAlin : objetivo;
    if (objetivo == MAL_SIN_ALINEACION || desde > hasta) {
        sonido_pitido(2);
    } else {
        mal_dibuja_banda(MAL_SIN_ALINEACION);
        std::vector<mal_tramo_t> tramos;
        dal_parametros_t dib{};
        mal_entorno_t e{};
        mal_entorno_de(&s_ex.b, &tramos, &dib, &e);
        // the stretches of the alignments reached, at the middle of the grouping's first bar
        punto_t medio = {(s_ex.primera->xgi + s_ex.primera->xgd) / 2, (s_ex.primera->ygi + s_ex.primera->ygd) / 2};
        fal_t *g = NULL;
        if (s_ex.primera->nAgrupacion != 0 &&
            fal_lee_agrupacion(s_ex.primera->nAgrupacion, s_ex.b.HoV, s_ex.b.IoS, &g, NULL, NULL, NULL) && g != NULL)
            medio = {(g->xgi + g->xgd) / 2, (g->ygi + g->ygd) / 2};
        fal_libera_barras(g);
        const int paso = mal_paso_alineaciones(s_ex.b.tipo);
        // The range covers both the old and the new extent, so the stretches are at hand whether
        // the grouping grows or shrinks.
        for (int A = std::min(desde, (int)modpaq->desdeAlin); A <= std::max(hasta, (int)modpaq->hastaAlin); A += paso)
            mal_anyade_tramo(&tramos, s_ex.b.nMalla, A, medio, s_ex.b.HoV, s_ex.b.IoS, FALSO);
        // mal_aplica_extension frees this list, so the state lets go of it first; otherwise
        // suelta_extension would free it again.
        fal_t *l = s_ex.lista;
        s_ex.lista = NULL;
        mal_aplica_extension(s_ex.primera, l, s_ex.seno, s_ex.coseno, desde, hasta, mal_extension_solapes, &e);
        s_ex.primera = NULL;
    }
    suelta_extension();
    fal_cierra_fichero();
}

}  // namespace

void mal_dibuja_cuadrilatero(void)
{
    if (vplan_salida_actual() == NULL) return;
    gguardar_xor(12);
    linea(s_ex.banda[1], s_ex.banda[0]);
    linea(s_ex.banda[0], s_ex.banda[2]);
    linea(s_ex.banda[2], s_ex.banda[3]);
    linea(s_ex.banda[3], s_ex.banda[1]);
    greponer();
}

void mal_dibuja_banda(int nAlin)
{
    mal_paquete_t *m = modpaq;
    if (m == NULL || nAlin == m->alinDibujada) return;
    // Drawing the same corners again in XOR removes them, so s_ex.banda must not change while a
    // band is on screen.
    if (m->alinDibujada != MAL_SIN_ALINEACION) mal_dibuja_cuadrilatero();   // erased
    m->alinDibujada = MAL_SIN_ALINEACION;
    if (nAlin == MAL_SIN_ALINEACION) return;
    // Corners 0 and 1 move with the first alignment, 2 and 3 with the last. No band is shown when
    // the pointer is beyond the fixed end.
    const int k = m->porDesde ? 0 : 2;   // the moving corners
    if ((m->porDesde && nAlin > m->hastaAlin) || (!m->porDesde && nAlin < m->desdeAlin)) return;
    const punto_t medio = {(m->esquinas[k].x + m->esquinas[k + 1].x) / 2, (m->esquinas[k].y + m->esquinas[k + 1].y) / 2};
    punto_t S{}, E{};
    double ci = 0, cf = 0;
    if (!mal_tramo_alineacion(s_ex.b.nMalla - 1, nAlin, medio.x, medio.y, s_ex.b.HoV, s_ex.b.IoS, &S, &E, &ci, &cf))
        return;
    punto_t c0, c1;
    const BOOL hay = corte_rectas(S, s_ex.seno, s_ex.coseno, m->lineasLimite[0], m->lineasLimite[2], &c0) &&
                     corte_rectas(S, s_ex.seno, s_ex.coseno, m->lineasLimite[1], m->lineasLimite[3], &c1);
    ASERTO_TEXTO(hay, "esqs[0] && esqs[1]");
    if (!hay) return;
    for (int i = 0; i < 4; i++) s_ex.banda[i] = m->esquinas[i];
    s_ex.banda[k] = c0, s_ex.banda[k + 1] = c1;
    mal_dibuja_cuadrilatero();
    // Recorded only once the band is really drawn; the early returns above leave the state at
    // nothing drawn.
    m->alinDibujada = (int16_t)nAlin;
}

int mal_extiende_agrupacion(int tecla, int evento, planta_uni_t *planta)
{
    int resultado = -1;
    // The first event after choosing the sub-command shows the option dialog. With no slab files
    // the sub-command ends with -1; a refused dialog gives 0, back to the chooser.
    if (evento != -1 && ope_nueva_operacion) {
        ope_nueva_operacion = 0;
        if (mal_ficheros_losas == 0) evento = -1;
        else if (!mal_dialogo_extension()) evento = -1, resultado = 0;
    }
    if (evento == -1) {
        reinicia_extension();
        fal_cierra_fichero();
        mal_reinicia_seleccion();
        return resultado;
    }
    // A package whose mesh file has been closed in the meantime is no longer usable, so the
    // selection is dropped and the next click picks a bundle anew.
    if (modpaq != NULL && !fal_fichero_abierto()) {
        mal_libera_paquete();
        fal_libera_barras(s_ex.lista);
        s_ex.lista = s_ex.primera = NULL;
        s_ex.hayCursor = FALSO;
    }
    punto_t p{0, 0};
    char t = (char)tecla;
    const int16_t zona = mal_evento_edicion(&p, &t);
    // Outside the drawing the band is erased but the selection is kept, and it reappears when the
    // pointer returns to another point.
    if (zona != 1 && zona != 8) {
        if (modpaq != NULL) mal_dibuja_banda(MAL_SIN_ALINEACION);
    } else if (modpaq != NULL && (!s_ex.hayCursor || p.x != s_ex.cursor.x || p.y != s_ex.cursor.y)) {
        mal_dibuja_banda(alineacion_bajo(p, NULL));
        s_ex.cursor = p, s_ex.hayCursor = CIERTO;
    }
    if (t == '1' && (zona == 1 || zona == 8)) {
        if (modpaq == NULL) escoge(p, planta);
        else extiende(p);
        return 1;
    }
    // The second button first drops a picked bundle and stays in the sub-command; with nothing
    // picked it returns to the chooser.
    if (t == '2' && zona == 1) {
        if (modpaq != NULL || s_ex.lista != NULL) {
            suelta_extension();
            fal_cierra_fichero();
            return 1;
        }
        mal_reinicia_seleccion();
        return 0;
    }
    return 1;
}

void malexten_registra_subcomandos(void)
{
    mal_registra_subcomando(4, mal_extiende_agrupacion, NULL);
    mal_registra_reinicio(reinicia_extension);
}
