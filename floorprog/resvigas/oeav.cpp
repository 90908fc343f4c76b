// oeav.cpp - the beam errors of a floor group (see oeav.h).
#include "oeav.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apoyo.h"
#include "array.h"
#include "bucledlg.h"
#include "cbv.h"
#include "dialogos.h"
#include "dibujo.h"
#include "dibvigas.h"
#include "velknomb.h"
#include "dlginfo.h"
#include "eav.h"
#include "elcolor.h"
#include "defectos.h"
#include "listaitm.h"
#include "listas.h"
#include "mensajes.h"
#include "menutext.h"
#include "defmath.h"
#include "velkspy.h"
#include "murobra.h"
#include "mv2.h"
#include "mv2des.h"
#include "obra.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "rcpopc.h"
#include "recurgen.h"
#include "rv.h"
#include "rvserv.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "vplan.h"
#include "zonas.h"

// Walks the beams of a floor that carry errors, one dialog per beam, and applies the sizes
// accepted there. The command's callbacks turn a pick or a typed number into a beam or a panel and
// hand it to the walk, which opens the dialog, finds the beam again afterwards and goes on in the
// direction left in s_navegacion. The dialog derives proposed sizes from the error records and
// applies the edits. An edit can replace the floor itself, so the floor travels as a pointer to
// pointer and is stored back in the command's datum.
#define MODULO_FUENTE "oeav"
#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_OPERACION "#40#"
#define TEXTO_SIN_CALCULO "#1311#"

// Item numbers of the dialog resource. Their order matters: the dialog enables IT_ANCHO to
// IT_CANTO_NEC as one run, and IT_ROT_21, the highest, serves as the check that the resource has
// this layout.
enum {
    IT_NUMERO = 0, IT_TIPO = 1, IT_ERRORES = 2, IT_ANCHO = 3, IT_CANTO = 4, IT_PROP = 5, IT_ANCHO_NEC = 6,
    IT_CANTO_NEC = 7, IT_ANT_OCULTO = 8, IT_SIG_OCULTO = 9, IT_ANTERIOR = 10, IT_SIGUIENTE = 11, IT_ROT_CANTO = 12,
    IT_ROT_13 = 13, IT_ROT_14 = 14, IT_APLICA_ANT = 15, IT_APLICA_SIG = 16, IT_TOCADA = 17, IT_ACEPTAR = 18,
    IT_CANCELAR = 19, IT_20 = 20, IT_ROT_21 = 21
};
#define LINEA_MAX 199

static qdlog s_dlg_errores = NULL;
// The beam that carries the mark on screen, or NULL. It has to be cleared with quita_marca before
// the beam is resized or re-cut, because taking the mark off draws the beam again.
static viga_t *s_viga_seleccionada = NULL;
// Set only while the dialog shows a VMURO_OBRA beam; it switches on the footing check of the width
// field.
static viga_t *s_viga_muro = NULL;
static planta_uni_t *oeav_planta_actual = NULL;
// Borrowed pointers to the floor's own records; they are dropped when the dialog ends, since an
// edit may invalidate them.
static std::vector<const errAV_t *> s_errores;
static std::vector<std::string> s_lineas;
// Width and depth in whole centimetres as the dialog opened. They are the baseline that tells
// whether the user changed a field.
static int16_t s_ancho = 0, s_canto = 0;
static oeav_propuestas_t s_prop = {};
// Direction asked for by the last dialog: -1 previous, 1 next, 0 ends the walk.
static int8_t s_navegacion = 0;
static BOOL s_descolgada = FALSO;

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

static void marca(viga_t *vi, BOOL eje, planta_uni_t *planta)
{
    // Without a screen nothing is drawn, yet callers still record the marked beam, so the state is
    // the same with or without graphics.
    if (vi != NULL && planta != NULL && hay_pantalla()) dv_dibuja_viga(vi, 12, eje ? 1 : 0, planta);
}

static void quita_marca(planta_uni_t *planta)
{
    // The same drawing call that puts the cursor's mark takes it off, so each mark must be removed
    // exactly once; clearing the pointer ensures that a second call does nothing.
    marca(s_viga_seleccionada, FALSO, planta);
    s_viga_seleccionada = NULL;
}

void oeav_reinicia(void)
{
    if (s_dlg_errores != NULL) dlg_LiberaDlog(s_dlg_errores);
    s_dlg_errores = NULL;
    // The mark is forgotten without being drawn off, as the beam may no longer exist.
    s_viga_seleccionada = s_viga_muro = NULL;
    oeav_planta_actual = NULL;
    s_errores.clear();
    s_lineas.clear();
    s_ancho = s_canto = 0;
    s_prop = {};
    s_navegacion = 0;
}

void oeav_redibuja_marca(planta_uni_t *planta)
{
    // The stored pointer is looked up in the floor's list before it is used, because the beam may
    // have gone since it was marked.
    if (s_viga_seleccionada != NULL && planta != NULL && l_buscar(l_condicion_igual, s_viga_seleccionada, pl_vigas(planta)) != NULL)
        marca(s_viga_seleccionada, FALSO, planta);
}

qdlog oeav_dialogo_actual(void) { return s_dlg_errores; }
const std::vector<const errAV_t *> &oeav_errores_dialogo(void) { return s_errores; }
oeav_propuestas_t oeav_propuestas_dialogo(void) { return s_prop; }

/* ---------------------------------------------------------------- proposals */

int16_t oeav_redondea_medida(double y)
{
    if (!std::isfinite(y) || y <= 0.0) return 0;   // no proposal
    const double r = std::ceil(y / 5.0) * 5.0;
    return (int16_t)std::min<double>(r, OEAV_MEDIDA_MAXIMA);
}
#define R5 oeav_redondea_medida

// Kinds 7, 12 and 13: the width asked for, in metres, spread over the
// layers of bars the depth holds.
static double ancho_capas(const errAV_t *e, int16_t h, double r, double F, BOOL restaAlas)
{
    double v = e->valor;
    // Below 40 cm of depth the width is taken as asked, with neither the layers nor the flanges
    // considered.
    if (h < 40) return v;
    const double a = e->valorAuxiliar != 0 ? e->valorAuxiliar : 52.0;   // mm
    if (restaAlas) v -= F;
    // One layer, plus one for each 2.5 cm in a fifth of the depth less r. With h = 45 and r = 5
    // that is 0.08 / 0.025 = 3.2, so 4 layers; a width of 0.452 m with a = 52 mm becomes 0.400 / 4
    // + 0.052 = 0.152 m. The 1e-9 keeps an exact quotient from falling to the integer below.
    const int n = (int)(0.2 * ((h - r) / 100.0) / 0.025 + 1e-9) + 1;
    return (v - a / 1000.0) / n + a / 1000.0;
}

// Sizes and covers are in centimetres, the flanges in metres. For each error E is the width needed
// at the present depth, B the depth needed at the present width, and D with C a pair that grows
// both. Every result starts at the present size and can only grow, so the largest demand among the
// errors wins.
oeav_propuestas_t oeav_calcula_propuestas(int16_t b, int16_t h, BOOL descolgada, double alaIzq, double alaDer,
                                          BOOL tInvertida, double rs, double ri,
                                          const std::vector<const errAV_t *> &errores)
{
    oeav_propuestas_t p = {b, h, b, h, FALSO};
    ASERTO_TEXTO(b > 0, "ancho > 0.");
    // A beam without depth keeps its present sizes as proposals and doesn't raise sinCalculo.
    if (h == 0 || b <= 0) return p;
    const double d = h - rs;
    if (!(d > 0.0)) {   // depth not over the cover: nothing to propose
        p.sinCalculo = errores.empty() ? FALSO : CIERTO;
        return p;
    }
    const double F = alaIzq + alaDer;
    // The flanges in whole centimetres, to be taken from b, which is in centimetres too.
    const int W = (int)std::lround(F * 100.0);
    for (const errAV_t *e : errores) {
        if (e == NULL) continue;
        const double v = e->valor, x = e->valorAuxiliar;
        int16_t E = 0, B = 0, D = 0, C = 0;
        switch (e->codigo) {
        case 3:
            // Here v is the width times effective depth required. With b = 30, h = 50, rs = 5 and
            // v = 1800, E is 1800 / 45 = 40 and B is 1800 / 30 + 5 = 65. The pair scales both
            // sides by sqrt(1800 / 1350): D is 34.6, rounded to 35, and C is 1800 / 35 + 5 = 56.4,
            // rounded to 60.
            E = R5(v / d);
            if (descolgada) {
                B = R5(v / b + rs);
                D = R5(b * std::sqrt(v / (b * d)));
                // The depth is worked out from the width already rounded, so what the rounding
                // added to the width is saved in the depth. The test on D avoids a division by
                // zero when there is no width proposal.
                C = D > 0 ? R5(v / D + rs) : 0;
            }
            break;
        case 5:
        case 6:
            // Written as a negation so that NaN is refused along with zero and negative values.
            // The break leaves the four sizes at 0, which changes nothing in the maxima below.
            if (!(v > 0.0)) {
                p.sinCalculo = CIERTO;
                break;
            }
            // Here v stands for width times the square of the effective depth. Scaling both sides
            // by s multiplies that by s cubed, hence the cube root in D.
            E = R5(v / (d * d));
            if (descolgada) {
                B = R5(std::sqrt(v / b) + rs);
                D = R5(b * std::cbrt(v / (b * d * d)));
                C = D > 0 ? R5(std::sqrt(v / D) + rs) : 0;
            }
            break;
        case 7:
        case 12:
            // The hundredth of a millimetre taken off absorbs binary error before rounding up:
            // 0.55 * 100 gives slightly more than 55 and would otherwise be proposed as 60.
            E = R5((ancho_capas(e, h, rs, F, tInvertida) - 0.00001) * 100.0);
            D = E;
            break;
        case 13:
            // As above, but with the cover ri in place of rs, and the flanges are taken off when
            // the beam is not an inverted T.
            E = R5((ancho_capas(e, h, ri, F, !tInvertida) - 0.00001) * 100.0);
            D = E;
            break;
        case 8:
        case 9:
        case 40: {
            const double h3 = (double)h * h * h;
            E = R5(v / h3);
            if (descolgada) {
                B = R5(std::cbrt(v / b) + rs);
                // Width times the cube of the depth grows with the fourth power of a common scale,
                // hence the exponent 0.25.
                D = R5(b * std::pow(v / (b * h3), 0.25));
                C = D > 0 ? R5(std::cbrt(v / D) + rs) : 0;
            }
            break;
        }
        case 32:
        case 33: {
            const int g = b - W;   // the web
            // Flanges that use up the whole width leave no web to divide by, so the error is
            // reported as not calculable.
            if (g <= 0) {
                p.sinCalculo = CIERTO;
                break;
            }
            // Only the web counts: v is web times depth, and the flanges are added back to each
            // width. With b = 40, W = 10, h = 50 and v = 2000, E is 40 + 10 = 50 and B is 2000 /
            // 30, rounded up to 70. D is 34.6 + 10, rounded to 45, and C is 2000 / 35, rounded up
            // to 60.
            E = R5(v / h + W);
            if (descolgada) {
                B = R5(v / g);
                D = R5(std::sqrt(v / ((double)h * g)) * g + W);
                C = D - W > 0 ? R5(v / (D - W)) : 0;
            }
            break;
        }
        case 45:
            if (!(v < 0.16)) {
                p.sinCalculo = CIERTO;
                break;
            }
            // Two fixed widths rather than a formula: a value below 0.13 proposes 150 and one from
            // there up to 0.16 proposes 200. From 0.16 on, or with NaN, no width is offered.
            E = v < 0.13 ? R5(149) : R5(199);
            break;
        case 46:
        case 52:
        case 53:
            // Only the depth is short in these kinds: v is already a depth in centimetres and the
            // width stays as it is.
            E = b;
            B = C = R5(v);
            D = b;
            break;
        case 55:
        case 56:
            // These records bring both sizes: the width in metres in valor and the depth in
            // centimetres in valorAuxiliar.
            E = R5((v - 0.00001) * 100.0);
            D = E;
            B = C = R5(x);
            break;
        default:
            break;
        }
        // Catches a NaN in the kinds that don't test v themselves; it rounds to 0 and would
        // otherwise pass as "no change needed".
        if (std::isnan(v)) p.sinCalculo = CIERTO;
        p.anchoNec = std::max(p.anchoNec, E);
        // For other beams only the necessary width grows, so anchoProp and the depths stay at the
        // present sizes.
        if (descolgada) {
            p.anchoProp = std::max(p.anchoProp, D);
            p.cantoProp = std::max(p.cantoProp, C);
            p.cantoNec = std::max(p.cantoNec, B);
        }
    }
    return p;
}

/* ---------------------------------------------------------------- the walk */

// Whether each beam position (1-based) has an error that counts: one pass
// over the floor's records, so a search step costs one walk of the list.
static std::vector<uint8_t> indice_errores(planta_uni_t *planta)
{
    lista_t *vigas = planta != NULL ? pl_vigas(planta) : NULL;
    // One slot more than there are beams, so that the 1-based position is the index; slot 0 is
    // never matched. A record whose position is past the end of the list is ignored.
    std::vector<uint8_t> idx((size_t)(vigas != NULL ? l_longitud(vigas) : 0) + 1, 0);
    array_t *e = planta != NULL ? pl_errAV(planta) : NULL;   // NULL: the group has no beam errors
    for (uint32_t i = 0; e != NULL && i < arr_GetNumElementos(e); i++) {
        const errAV_t *r = (const errAV_t *)arr_GetPuntero(e, i);
        if (r != NULL && r->viga < idx.size() && eav_es_error(eav_gravedad(r))) idx[r->viga] = 1;
    }
    return idx;
}

// A beam with errors: armable, VERROR or VTOCADA, an error that counts.
static BOOL con_errores(const viga_t *vi, int pos, const std::vector<uint8_t> &idx)
{
    return vi != NULL && vi_es_armable(vi) && (vi_estado(vi) == VERROR || vi_estado(vi) == VTOCADA) && pos >= 1 &&
           (size_t)pos < idx.size() && idx[(size_t)pos] != 0;
}

// Moves from *nodo to the nearest beam with errors in the direction of sentido. On entry *nodo
// must belong to vigas and *numVi must be its 1-based position; both are updated only when a beam
// is found.
viga_t *oeav_siguiente_viga_con_errores(int sentido, nodo_lista_t **nodo, lista_t *vigas, int *numVi,
                                        BOOL panyosConErrores, planta_uni_t *planta)
{
    ASERTO_TEXTO(nodo != NULL && numVi != NULL, "n && numVi");
    if (nodo == NULL || numVi == NULL || vigas == NULL || *nodo == NULL) return NULL;
    const std::vector<uint8_t> idx = indice_errores(planta);
    const int total = l_longitud(vigas);
    nodo_lista_t *inicio = *nodo, *n = *nodo;
    int pos = *numVi;
    for (;;) {
        if (sentido < 0) {
            n = l_anterior(n, vigas);
            pos--;
            if (n == NULL) {
                // With faulty panels on the floor the search stops at the end of the list instead
                // of wrapping round, so that the walk can pass on to the panels.
                if (panyosConErrores) return NULL;
                n = l_ultimo(vigas);
                pos = total;
            }
        } else {
            n = l_siguiente(n, vigas);
            pos++;
            if (n == NULL) {
                if (panyosConErrores) return NULL;
                n = l_primero(vigas);
                pos = 1;
            }
        }
        // Back at the start after a full turn. The starting beam is never tested itself: with
        // three beams and a start at 2, going forward looks at 3 and 1 and then gives NULL.
        if (n == inicio) return NULL;
        viga_t *vi = (viga_t *)l_dato(n);
        if (con_errores(vi, pos, idx)) {
            *nodo = n;
            *numVi = pos;
            return vi;
        }
    }
}

static BOOL hay_variable(const char *nombre)
{
    const char *v = getenv(nombre);
    // Being defined is enough; an empty value or "0" counts as set too.
    return v != NULL;
}

static BOOL hay_panyos_con_errores(planta_uni_t *planta)
{
    // Without the variable panels count as free of errors, which makes the beam search circular.
    if (!hay_variable("ERR_LOSAS")) return FALSO;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
        if (pa_error_losa((panyo_t *)l_dato(n)) > 0) return CIERTO;
    return FALSO;
}

static BOOL hay_vigas_con_errores(planta_uni_t *planta)
{
    const std::vector<uint8_t> idx = indice_errores(planta);
    lista_t *vigas = pl_vigas(planta);
    int pos = 0;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        if (con_errores((viga_t *)l_dato(n), ++pos, idx)) return CIERTO;
    return FALSO;
}

// The node and 1-based position of vi in the beam list.
static nodo_lista_t *nodo_de(viga_t *vi, lista_t *vigas, int *pos)
{
    int i = 0;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        i++;
        if (l_dato(n) == vi) {
            *pos = i;
            return n;
        }
    }
    *pos = 0;
    return NULL;
}

// From the panels: the last (backwards) or first beam, or the next beam
// with errors after it in that direction.
static viga_t *viga_tras_panyos(int sentido, BOOL panyosConErrores, planta_uni_t *planta)
{
    lista_t *vigas = pl_vigas(planta);
    nodo_lista_t *n = vigas == NULL ? NULL : sentido < 0 ? l_ultimo(vigas) : l_primero(vigas);
    if (n == NULL) return NULL;
    viga_t *vi = (viga_t *)l_dato(n);
    int pos = sentido < 0 ? l_longitud(vigas) : 1;
    // The end beam is tested here because the search skips the beam it starts from.
    if (con_errores(vi, pos, indice_errores(planta))) return vi;
    return oeav_siguiente_viga_con_errores(sentido, &n, vigas, &pos, panyosConErrores, planta);
}

static panyo_t *panyo_tras_vigas(int sentido, BOOL vigasConErrores, planta_uni_t *planta)
{
    const rv_servicios_t *s = rvserv_servicios();
    lista_t *panyos = pl_panyos(planta);
    // Without the panel dialog's service there is nothing to show for a panel, so the walk ends
    // with the beams.
    if (s->dialogo_errores_losas == NULL || panyos == NULL || l_longitud(panyos) == 0) return NULL;
    nodo_lista_t *n = sentido < 0 ? l_ultimo(panyos) : l_primero(panyos);
    panyo_t *pa = (panyo_t *)l_dato(n);
    // The end panel is tested first; the service is asked to go on only when that panel has no
    // error.
    if (pa_error_losa(pa) > 0) return pa;
    if (s->siguiente_panyo_con_error == NULL) return NULL;
    return s->siguiente_panyo_con_error((int16_t)sentido, &n, panyos, vigasConErrores);
}

// Runs until a dialog gives no direction or no further beam or panel is found. At each turn of the
// outer loop one of vi and pa leads: a panel's dialog hands over to the beams, and the beams hand
// over to the panels when their search runs out.
void oeav_recorre_errores(viga_t *vi, panyo_t *pa, planta_uni_t **pplanta)
{
    if (pplanta == NULL || *pplanta == NULL) return;
    sonido_pitido(0);
    met_fin_mensaje();
    // Both answers are taken once, before the first dialog, and hold for the whole walk.
    const BOOL panyosConErrores = hay_panyos_con_errores(*pplanta);
    const BOOL vigasConErrores = hay_vigas_con_errores(*pplanta);
    const rv_servicios_t *s = rvserv_servicios();
    while (pa != NULL || vi != NULL) {
        if (pa != NULL) {
            const int r = s->dialogo_errores_losas != NULL ? s->dialogo_errores_losas(pa, *pplanta, !vigasConErrores) : 0;
            pa = NULL;
            vi = r != 0 ? viga_tras_panyos(r, panyosConErrores, *pplanta) : NULL;
            continue;
        }
        if (!vi_es_armable(vi)) {
            sonido_pitido(2);
            return;
        }
        while (vi != NULL) {
            int pos = 0;
            nodo_lista_t *n = nodo_de(vi, pl_vigas(*pplanta), &pos);
            ASERTO_TEXTO(n != NULL, "n");
            if (n == NULL) return;
            const int nav = oeav_dialogo_errores_viga(pos, &vi, pplanta);
            if (nav == 0 || vi == NULL) return;
            // The position is looked up again because the edit may have added or removed beams,
            // and the list is read through *pplanta because the floor itself may be another one
            // now.
            n = nodo_de(vi, pl_vigas(*pplanta), &pos);
            if (n == NULL) return;
            vi = oeav_siguiente_viga_con_errores(nav, &n, pl_vigas(*pplanta), &pos, panyosConErrores, *pplanta);
            if (vi == NULL) pa = panyo_tras_vigas(nav, vigasConErrores, *pplanta);
        }
    }
}

/* ---------------------------------------------------------------- the dialog's items */

static qitem item(qdlog d, int id) { return dlg_GetItem(d, (int16_t)id); }

static void pon_entero(qdlog d, int id, int valor)
{
    char t[16];
    snprintf(t, sizeof t, "%3d", valor);
    dlg_SetTextoItem(d, item(d, id), t);
}

static int lee_entero(qdlog d, int id)
{
    const char *t = dlg_GetTextoItem(item(d, id));
    return t != NULL ? atoi(t) : 0;
}

// Copies the catalog text into the caller's buffer, cut to n, and frees the expanded string; a
// missing text gives an empty one. The result is buf, so it can be used inside an expression.
static const char *expande(const char *clave, char *buf, size_t n)
{
    char *e = msg_expande(clave);
    snprintf(buf, n, "%s", e != NULL ? e : "");
    if (e != NULL) msg_libera(e);
    return buf;
}

// The width of a VMURO_OBRA beam's footing: the two overhangs and the beam width.
static BOOL datos_zapata(const viga_t *vi, planta_uni_t *planta, double *izq, double *der, muro_t **muro)
{
    obra_t *obra = planta != NULL ? pl_obra(planta) : NULL;
    *muro = obra != NULL ? mur_busca_muro(vi_id_muro(vi), obra_muros(obra)) : NULL;
    // FALSO, with both overhangs left untouched, when the beam's wall isn't found or has no
    // foundation.
    if (*muro == NULL || !mur_con_alguna_cimentacion(*muro)) return FALSO;
    mur_datos_cimentacion(*muro, izq, der, NULL, NULL, NULL);
    return CIERTO;
}

// Returns 0 when the width is acceptable or there is no footing to check; otherwise it returns the
// number of the catalog message to show. minimo is written only with 1469.
int oeav_comprueba_ancho_muro(const viga_t *vi, int anchoCm, int *minimo, planta_uni_t *planta)
{
    double izq = 0, der = 0;
    muro_t *muro = NULL;
    if (!datos_zapata(vi, planta, &izq, &der, &muro)) return 0;
    const double w = vi_ancho(vi);
    // Two overhangs that exist and differ can't be resized here, because one total width doesn't
    // say how to share it out.
    if (std::fabs(izq - der) > 0.00005 && izq > 0.00005 && der > 0.00005) return 1468;
    // The new width must still cover what the beam has besides its overhangs. A beam 1.00 m wide
    // with 0.30 m on each side needs at least 40 cm, so 35 gives 1469 with a minimum of 40. This
    // is the condition that keeps the footing in oeav_cambia_ancho_zapata from going negative.
    if (anchoCm / 100.0 + izq + der < w - 0.00005) {
        if (minimo != NULL) *minimo = (int)std::lround((w - izq - der) * 100.0);
        return 1469;
    }
    return 0;
}

static int16_t oeav_func_medida(qdlog d, qitem it, qevt)
{
    const int id = dlg_GetIdItem(it);
    int v = lee_entero(d, id);
    // Text that isn't a number reads as 0 and becomes 1.
    v = std::clamp(v, 1, OEAV_MEDIDA_MAXIMA);
    if (id == IT_ANCHO && s_viga_muro != NULL) {
        int minimo = 0;
        const int t = oeav_comprueba_ancho_muro(s_viga_muro, v, &minimo, oeav_planta_actual);
        if (t == 1468) di_DlogInfo("#1468#");
        else if (t == 1469) di_DlogInfo("#1469#", minimo);
        // A refused width is replaced by the beam's present one, so the field never keeps a value
        // the wall can't take.
        if (t != 0) v = (int)std::lround(vi_ancho(s_viga_muro) * 100.0);
    }
    pon_entero(d, id, v);
    return 0;
}

// The proposal buttons only fill the edit fields, and nothing on the floor changes until the
// dialog is accepted. The two "necessary" buttons set one field and leave the other as it is.
static int16_t oeav_func_propuesta(qdlog d, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case IT_PROP:
        pon_entero(d, IT_ANCHO, s_prop.anchoProp);
        pon_entero(d, IT_CANTO, s_prop.cantoProp);
        break;
    case IT_ANCHO_NEC: pon_entero(d, IT_ANCHO, s_prop.anchoNec); break;
    case IT_CANTO_NEC: pon_entero(d, IT_CANTO, s_prop.cantoNec); break;
    default: ERROR_INTERNO(); break;
    }
    return 0;
}

static int16_t oeav_func_navegar(qdlog d, qitem it, qevt)
{
    const int id = dlg_GetIdItem(it);
    switch (id) {
    case IT_ANT_OCULTO:
    case IT_ANTERIOR: s_navegacion = -1; break;
    case IT_SIG_OCULTO:
    case IT_SIGUIENTE: s_navegacion = 1; break;
    case IT_APLICA_ANT:
    case IT_APLICA_SIG: {
        s_navegacion = id == IT_APLICA_ANT ? -1 : 1;
        const BOOL conCanto = dlg_ItemVisible(item(d, IT_CANTO));
        // Proposals are filled in only when the fields still hold the opening sizes; a size typed
        // by hand takes precedence over them. The depth is compared only when its item is visible,
        // that is, for a dropped beam.
        if (lee_entero(d, IT_ANCHO) == s_ancho && (!conCanto || lee_entero(d, IT_CANTO) == s_canto)) {
            pon_entero(d, IT_ANCHO, conCanto ? s_prop.anchoProp : s_prop.anchoNec);
            if (conCanto) pon_entero(d, IT_CANTO, s_prop.cantoProp);
        }
        break;
    }
    default: ERROR_INTERNO(); return 0;
    }
    // Every navigation button ends the dialog with 1, so typed sizes are applied before moving,
    // even with plain previous and next.
    dlg_TerminaDlog(1);
    return 0;
}

static char s_celda[LINEA_MAX + 1];
// The list asks for its lines one by one through this function. The text is in a static buffer
// that the next call overwrites; a line out of range gives an empty text.
static void *dato_linea(int16_t, int16_t lin, int16_t)
{
    s_celda[0] = 0;
    ASERTO_TEXTO(oeav_planta_actual != NULL, "oeav_planta_actual != NULL");
    if (lin >= 0 && (size_t)lin < s_lineas.size()) snprintf(s_celda, sizeof s_celda, "%s", s_lineas[lin].c_str());
    return s_celda;
}

qdlog oeav_prepara_dialogo(void)
{
    // The dialog is loaded once and reused for later beams until oeav_reinicia frees it.
    if (s_dlg_errores != NULL) return s_dlg_errores;
    s_dlg_errores = res_LeeDialogo(OEAV_RECURSOS, OEAV_DIALOGO_ERRORES, -2);
    // The items are addressed by number alone, so a resource without the last one is discarded
    // before any handler is attached.
    if (s_dlg_errores == NULL || item(s_dlg_errores, IT_ROT_21) == NULL) {
        ERROR_INTERNO();   // a resource of another layout
        if (s_dlg_errores != NULL) dlg_LiberaDlog(s_dlg_errores);
        s_dlg_errores = NULL;
        return NULL;
    }
    qdlog d = s_dlg_errores;
    dlg_SetFuncItem(item(d, IT_ANCHO), oeav_func_medida);
    dlg_SetFuncItem(item(d, IT_CANTO), oeav_func_medida);
    for (int id : {IT_PROP, IT_ANCHO_NEC, IT_CANTO_NEC}) dlg_SetFuncItem(item(d, id), oeav_func_propuesta);
    for (int id : {IT_ANT_OCULTO, IT_SIG_OCULTO, IT_ANTERIOR, IT_SIGUIENTE, IT_APLICA_ANT, IT_APLICA_SIG})
        dlg_SetFuncItem(item(d, id), oeav_func_navegar);
    dlg_OcultaItem(d, item(d, IT_ANT_OCULTO));
    dlg_OcultaItem(d, item(d, IT_SIG_OCULTO));
    return d;
}

// Gives the type's text, right-aligned and at most 20 characters long. Some types have none and
// leave the field empty; an unknown type raises an internal error and is also shown empty.
static void texto_tipo(const viga_t *vi, char *t, size_t n)
{
    const char *clave = NULL;
    char buf[128] = "";
    switch (vi_tipo(vi)) {
    case VPLANA: clave = "#487#"; break;
    case VPLANA_BOVEDILLA: clave = "#492#"; break;
    case VCELOSIA: clave = "#489#"; break;
    case VPRETENSADA: {
        char f[64];
        expande("#1323#", f, sizeof f);
        char g[64];
        snprintf(g, sizeof g, f, (int)vi_indice_pretensada(vi));
        snprintf(buf, sizeof buf, "%12s", g);
        break;
    }
    case VTIPO_6: case VTIPO_7: case VTIPO_26: case VTIPO_27: case BABACO: case VPIL_PANTALLA: case VMURO_OBRA: break;
    case VCIMENTACION: clave = "#529#"; break;
    case VT_CANTOF: clave = "#488#"; break;
    case VT_INV_CANTOF: clave = "#491#"; break;
    case VCAB_COLABORANTE: clave = "#1504#"; break;
    default: ERROR_INTERNO(); break;
    }
    if (clave != NULL) {
        char e[128];
        expande(clave, e, sizeof e);
        snprintf(buf, sizeof buf, "%20s", e);
    }
    if (strlen(buf) > 20) {
        const char *p = getenv("ENPRUEBA");
        if (p != NULL && atoi(p) != 0) di_DlogInfo("Texto de tipo de viga mayor de 2O chars: %s", buf);
        buf[20] = 0;
    }
    snprintf(t, n, "%s", buf);
}

/* ---------------------------------------------------------------- applying */

// The middle of vi's axis: where the walk finds the beam again after an edit.
static punto_t medio(const viga_t *vi)
{
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    return punto_t{(o->x + e->x) / 2, (o->y + e->y) / 2};
}

// Changes the width in metres and rebuilds the joints with the neighbouring beams. The beams at
// both ends and those touched are gathered first, because the same lists serve to draw before and
// after the change. FALSO leaves it to the caller to bring the floor back.
static BOOL cambia_ancho(viga_t *vi, double nuevo, planta_uni_t *planta)
{
    const double anterior = vi_ancho(vi);
    lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
    lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
    lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
    mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
    apoyo_t *abO = NULL, *abE = NULL;
    const BOOL ok = mv2_cambia_ancho_viga(nuevo, anterior, NULL, vi, CIERTO, &abO, &abE, planta) != 0;
    if (ok) {
        mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, tocadas, planta);
        mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
    }
    // Runs after a failure too, since mv2_dibuja_antes has already been called for these beams.
    mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
    mv2_rehace_panyos_pendientes(planta);
    if (ok) pl_asigna_rehacer_alivigas(planta, 1);
    return ok;
}

BOOL oeav_cambia_ancho_zapata(viga_t *vi, double anchoNuevo, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    obra_t *obra = pl_obra(planta);
    ASERTO_TEXTO(vi_es_viga_base_de_muro(vi, obra), "vi_es_viga_base_de_muro(viga, pl_obra(planta))");
    double izq = 0, der = 0;
    muro_t *muro = NULL;
    if (!datos_zapata(vi, planta, &izq, &der, &muro)) return FALSO;
    const double w = vi_ancho(vi);
    // What the beam has besides its overhangs stays fixed and the footing takes the rest. With a
    // width of 1.00 and overhangs of 0.30 and 0.30, a new width of 1.20 leaves 1.20 - 0.40 = 0.80.
    const double zapata = anchoNuevo - (w - (izq + der));
    ASERTO_TEXTO(zapata >= 0., "nuevo_ancho_zapata >= 0.");
    if (zapata < 0.) return FALSO;
    // Equal overhangs share the footing in halves, 0.40 each in that example. A footing on one
    // side gives it all to that side, and two different overhangs are refused.
    if (std::fabs(izq - der) <= 0.00005) izq = der = zapata / 2;
    else if (izq <= 0.00005) der = zapata;
    else {
        ASERTO_TEXTO(der <= 0.00005, "anchoDerZapata == 0.");
        if (der > 0.00005) return FALSO;
        izq = zapata;
    }
    // The new overhangs are set on a copy, which then takes the wall's place; that call receives
    // pplanta, so the caller must read the floor again afterwards.
    muro_t *copia = mur_copia(muro, obra, CIERTO);
    if (copia == NULL) return FALSO;
    mur_asigna_datos_cimentacion(copia, &izq, &der, NULL, NULL, NULL);
    return cbv_sustituye_muro(muro, copia, pplanta, obra);
}

// The accepted dialog's edits; *vi follows the beam.
static void aplica(viga_t **pvi, planta_uni_t **pplanta)
{
    qdlog d = s_dlg_errores;
    viga_t *vi = *pvi;
    planta_uni_t *planta = *pplanta;
    oeav_planta_actual = NULL;
    const int ancho = std::clamp(lee_entero(d, IT_ANCHO), 1, OEAV_MEDIDA_MAXIMA);
    // Outside dropped beams the depth field is hidden and may hold the value of an earlier beam,
    // so it isn't read.
    const int canto = s_descolgada ? std::clamp(lee_entero(d, IT_CANTO), 1, OEAV_MEDIDA_MAXIMA) : s_canto;
    const BOOL cambiaAncho = ancho != s_ancho, cambiaCanto = s_descolgada && canto != s_canto;
    const BOOL esMuro = vi_tipo(vi) == VMURO_OBRA;
    if (!cambiaAncho && !cambiaCanto) return;
    // Taken before any edit, because vi may not survive it; the beam is found again as the one
    // nearest to this point.
    const punto_t sitio = medio(vi);
    quita_marca(planta);   // before any resize or re-cut
    // A wall's beam changes through its wall and takes only the width; this branch opens no undo
    // step of its own.
    if (esMuro) {
        if (cambiaAncho) oeav_cambia_ancho_zapata(vi, ancho / 100.0, pplanta);
        planta = *pplanta;
    } else {
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_OPERACION);
        BOOL cambio = FALSO;
        if (cambiaAncho) {
            double nuevo = ancho / 100.0;
            // For these two types the dialog shows the web alone, so the flanges are added back:
            // 25 cm typed with flanges of 0.15 m each gives 0.55 m.
            if (vi_tipo(vi) == VCELOSIA || vi_tipo(vi) == VCAB_COLABORANTE) nuevo += vi_ala_izquierda(vi) + vi_ala_derecha(vi);
            if (cambia_ancho(vi, nuevo, planta)) cambio = CIERTO;
            else {
                // A failed change may have left beams half rebuilt, so the floor goes back to the
                // state at the opened step. The floor returned replaces the old pointer, and vi is
                // looked up in it so that a depth change can still follow.
                planta = *pplanta = unrece_vuelve_al_paso_abierto(planta);
                vi = vi_viga_mas_cercana(&sitio, pl_vigas(planta), 0);
            }
        }
        if (cambiaCanto && vi != NULL) {
            if (vi_estado(vi) == VERROR) {
                // The state has to change between the two drawings: the first erases the beam as
                // it was shown and the second draws it as touched.
                dv_dibuja_viga_segun_modo(vi, 2, planta);
                vi_asigna_estado(VTOCADA, vi);
                dv_dibuja_viga_segun_modo(vi, 2, planta);
            }
            vi_asigna_canto(canto / 100.0, vi);
            rv_separa_viga(vi, pl_vigas(planta), 1, planta);   // may re-cut vi
            cambio = CIERTO;
        }
        // The opened step is either closed or cancelled here, so it never stays open, even when
        // the only change asked for has failed.
        if (cambio) {
            pl_asigna_hayCambios(planta, 1);
            unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_OPERACION);
        } else {
            unre_anula_accion();
        }
    }
    *pvi = vi_viga_mas_cercana(&sitio, pl_vigas(planta), 0);
}

// Shows one beam's dialog, applies what is accepted and returns the direction to go on, or 0 to
// stop. numero is the beam's 1-based position, by which the error records are found. *pvi and
// *pplanta may be different objects on return.
int oeav_dialogo_errores_viga(int numero, viga_t **pvi, planta_uni_t **pplanta)
{
    if (pvi == NULL || *pvi == NULL || pplanta == NULL || *pplanta == NULL) return 0;
    viga_t *vi = *pvi;
    planta_uni_t *planta = *pplanta;
    qdlog d = oeav_prepara_dialogo();
    if (d == NULL) return 0;
    s_navegacion = 0;
    // 1. the mark
    quita_marca(planta);
    marca(vi, CIERTO, planta);
    s_viga_seleccionada = vi;
    // 2. the errors, one pass over the floor's records
    s_errores.clear();
    s_lineas.clear();
    oeav_planta_actual = planta;
    // A beam that doesn't count as faulty still gets its dialog, with an empty list and proposals
    // equal to its present sizes.
    if (con_errores(vi, numero, indice_errores(planta))) {
        array_t *r = arr_CrearPunteros();
        eav_errores_de_viga(numero, pl_errAV(planta), r);
        for (uint32_t i = 0; i < arr_GetNumElementos(r); i++) s_errores.push_back((const errAV_t *)arr_GetPuntero(r, i));
        arr_DestruirPunteros(r, NULL);   // the records stay the floor's
    }
    // 3 - 5. number, type
    pon_entero(d, IT_NUMERO, numero);
    char t[64];
    texto_tipo(vi, t, sizeof t);
    dlg_SetTextoItem(d, item(d, IT_TIPO), t);
    const int tipo = vi_tipo(vi);
    double alaIzq = 0, alaDer = 0;
    if (vi_tipo_con_canto(tipo)) {
        alaIzq = vi_ala_izquierda(vi);
        alaDer = vi_ala_derecha(vi);
    }
    // Must come before the flanges are set to 0 below, as the web is what remains of the real
    // width.
    const double alma = vi_ancho(vi) - alaIzq - alaDer;
    const BOOL tInvertida = tipo == VT_INV_CANTOF;
    // The width shown for this type is already the web, so the proposals must not take the flanges
    // off again.
    if (tipo == VCAB_COLABORANTE) alaIzq = alaDer = 0;
    // 6, 7. covers and the list
    obra_t *obra = pl_obra(planta);
    const BOOL cim = obra != NULL && vi_es_viga_cimentacion(vi, obra);
    const double rs = vdef_recubrimiento_mecanico(2, cim), ri = vdef_recubrimiento_mecanico(1, cim);
    for (const errAV_t *e : s_errores) {
        char *txt = eav_texto(e, planta);
        std::string l = txt != NULL ? txt : "";
        if (txt != NULL) mem_free(txt);
        // Cut to what the list's cell buffer can hold.
        if (l.size() > LINEA_MAX) l.resize(LINEA_MAX);
        s_lineas.push_back(l);
    }
    // 8, 9. sizes and proposals
    const double anchoMostrado = (tipo == VCELOSIA || tipo == VCAB_COLABORANTE) ? alma : vi_ancho(vi);
    s_ancho = (int16_t)std::clamp(redondea_int(anchoMostrado * 100.0), 0, OEAV_MEDIDA_MAXIMA);
    s_viga_muro = tipo == VMURO_OBRA ? vi : NULL;
    s_canto = (int16_t)std::clamp(redondea_int(vi_canto_total(planta, vi) * 100.0), 0, OEAV_MEDIDA_MAXIMA);
    s_descolgada = vi_tipo_descolgada(tipo) || tipo == VCAB_COLABORANTE;
    // A width that rounds to 0 is passed as 1, because the calculation requires a positive width.
    s_prop = oeav_calcula_propuestas(s_ancho > 0 ? s_ancho : 1, s_canto, s_descolgada, alaIzq, alaDer, tInvertida,
                                     rs, ri, s_errores);
    if (s_prop.sinCalculo) {
        char e[160];
        s_lineas.push_back(expande(TEXTO_SIN_CALCULO, e, sizeof e));
    }
    // The list gets a function instead of the texts, so s_lineas must stay unchanged while the
    // dialog runs.
    li_DefineLineas(item(d, IT_ERRORES), (int16_t)s_lineas.size(), dato_linea, NULL);
    pon_entero(d, IT_ANCHO, s_ancho);
    pon_entero(d, IT_ANCHO_NEC, s_prop.anchoNec);
    // 10. the depth items of a dropped beam
    if (s_descolgada) {
        pon_entero(d, IT_CANTO, s_canto);
        char p[24];
        snprintf(p, sizeof p, "%3dx%-3d", s_prop.anchoProp, s_prop.cantoProp);
        dlg_SetTextoItem(d, item(d, IT_PROP), p);
        pon_entero(d, IT_CANTO_NEC, s_prop.cantoNec);
        for (int id : {IT_CANTO, IT_PROP, IT_CANTO_NEC, IT_ROT_CANTO}) dlg_MuestraItem(d, item(d, id));
    } else {
        for (int id : {IT_CANTO, IT_PROP, IT_CANTO_NEC, IT_ROT_CANTO}) dlg_OcultaItem(d, item(d, id));
    }
    if (vi_estado(vi) == VTOCADA) dlg_MuestraItem(d, item(d, IT_TOCADA));
    else dlg_OcultaItem(d, item(d, IT_TOCADA));
    dlg_OcultaItem(d, item(d, IT_20));
    // A VPRETENSADA beam shows its sizes and proposals, but the fields and their buttons are
    // disabled.
    const BOOL editable = tipo != VPRETENSADA;
    for (int id = IT_ANCHO; id <= IT_CANTO_NEC; id++) dlg_HabilitaItem(item(d, id), editable);
    // 11, 12. run it; the edits
    const int16_t r = dlg_EjecutaDlog(d);
    if (r == 1) {
        aplica(pvi, pplanta);
    } else {
        quita_marca(planta);
    }
    // An accepted dialog without changes returns from aplica before the mark is taken off, so it
    // is removed here. *pplanta is used because the edits may have replaced the floor.
    if (s_viga_seleccionada != NULL) quita_marca(*pplanta);
    oeav_planta_actual = NULL;
    s_viga_muro = NULL;
    s_errores.clear();
    return s_navegacion;
}

/* ---------------------------------------------------------------- the colours */

static int16_t s_colores[2];

static void muestra_color(qdlog d, int i)
{
    char t[16];
    snprintf(t, sizeof t, "%2d", s_colores[i]);
    // Items 0 and 1 choose a colour, and items 2 and 3 show the result for each.
    qitem it = item(d, 2 + i);
    if (it == NULL) return;
    dlg_SetTextoItem(d, it, t);
    it->color = (BYTE)s_colores[i];
}

static int16_t func_color(qdlog d, qitem it, qevt)
{
    const int i = dlg_GetIdItem(it);
    if (i != 0 && i != 1) return 0;
    const int16_t c = dx_EligeColor(s_colores[i]);
    // Anything outside the 16 colours leaves the present one as it was.
    if (c >= 0 && c <= 15) {
        s_colores[i] = c;
        muestra_color(d, i);
    }
    return 0;
}

static void dibuja_vigas(planta_uni_t *planta)
{
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        dv_dibuja_viga_segun_modo((viga_t *)l_dato(n), 2, planta);
}

void oeav_dialogo_colores(planta_uni_t *planta)
{
    qdlog d = res_LeeDialogo(OEAV_RECURSOS, OEAV_DIALOGO_COLORES, -2);
    if (d == NULL) return;
    s_colores[0] = (int16_t)std::clamp(eavColorVigaError, 0, 15);
    s_colores[1] = (int16_t)std::clamp(eavColorVigaTocada, 0, 15);
    for (int i = 0; i < 2; i++) {
        dlg_SetFuncItem(item(d, i), func_color);
        muestra_color(d, i);
    }
    if (dlg_EjecutaDlog(d) == 1) {
        def_marca_cambiado();
        if (s_colores[0] != eavColorVigaError || s_colores[1] != eavColorVigaTocada) {
            const BOOL dibuja = planta != NULL && hay_pantalla();
            // The beams are drawn once with the old colours to erase them and once with the new
            // ones; changing the settings before the first pass would leave traces on screen.
            if (dibuja) dibuja_vigas(planta);
            def_asigna_colores_vigas(s_colores[0], s_colores[1]);
            if (dibuja) dibuja_vigas(planta);
        }
    }
    dlg_LiberaDlog(d);
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void deja_planta(void *datos, planta_uni_t *planta)
{
    // Stores the floor that came out of the walk, so that the next callback of the same command
    // doesn't use a replaced one.
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

static void inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    ASERTO_TEXTO(s_viga_seleccionada == NULL, "s_viga_seleccionada == NULL");
    s_viga_seleccionada = NULL;
    rcpopc_EsperaMagnitudCalculadora(rcp);
    met_info2("#1368#", NULL);
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    met_fin_mensaje();
    quita_marca(planta_de(datos));
    return 1;
}

static void seleccionar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || punto == NULL) return;
    panyo_t *pa = NULL;
    // Panels are looked for only when the variable is set and their dialog exists; a pick outside
    // every panel then falls to the nearest beam.
    if (hay_variable("ERR_LOSAS") && rvserv_servicios()->dialogo_errores_losas != NULL)
        pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    viga_t *vi = pa == NULL ? vi_viga_mas_cercana(punto, pl_vigas(planta), 0) : NULL;
    // The cursor's mark goes before the walk, which puts its own mark on each beam.
    quita_marca(planta);
    oeav_recorre_errores(vi, pa, &planta);
    deja_planta(datos, planta);
}

static int16_t opciones(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    oeav_dialogo_colores(planta_de(datos));
    return 0;   // the command goes on
}

static void marca_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL) return;
    // The mark follows the pointer only while this zone is reported; elsewhere it is taken off.
    if (menu_zona_pulsacion() == 1 && punto != NULL) {
        viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
        // Redrawn only when the nearest beam changes. A beam that can't be reinforced gets no
        // mark, but the previous one is still removed.
        if (vi != s_viga_seleccionada) {
            quita_marca(planta);
            if (vi != NULL && vi_es_armable(vi)) {
                marca(vi, FALSO, planta);
                s_viga_seleccionada = vi;
            }
        }
    } else {
        quita_marca(planta);
    }
}

static void seleccion_numero(rcpOpc *, void *datos, void *, double magnitud)
{
    planta_uni_t *planta = planta_de(datos);
    // The range keeps the conversion to int defined, and the negated form also refuses NaN.
    // Decimals are dropped, so 3.9 selects number 3.
    if (planta == NULL || !(magnitud > -1e9 && magnitud < 1e9)) return;
    const int n = (int)magnitud;
    panyo_t *pa = NULL;
    viga_t *vi = NULL;
    // The number counts panels when their errors are enabled and beams otherwise. A number outside
    // the list leaves both pointers NULL, and the walk then shows no dialog.
    if (hay_variable("ERR_LOSAS") && rvserv_servicios()->dialogo_errores_losas != NULL) {
        lista_t *p = pl_panyos(planta);
        if (p != NULL && n >= 1 && n <= l_longitud(p)) pa = (panyo_t *)l_dato(l_nodo_posicion(n, p));
    } else {
        sonido_pitido(0);
        lista_t *v = pl_vigas(planta);
        if (v != NULL && n >= 1 && n <= l_longitud(v)) vi = (viga_t *)l_dato(l_nodo_posicion(n, v));
    }
    quita_marca(planta);
    oeav_recorre_errores(vi, pa, &planta);
    deja_planta(datos, planta);
}

int oeav_errores_vigas(char tecla, int opcion, void *planta)
{
    // The floor is wrapped with its type text, which the callbacks use to get it back; the wrapper
    // lives only as long as this call.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, inicio, fin, seleccionar, opciones,
                                          marca_cursor, seleccion_numero, NULL, NULL);
    dgen_libera(&d);
    return r;
}
