// entrviga.cpp - entering beams and walls on the floor plan (see entrviga.h).
//
// A beam refused at its second point (one overlapping another) puts back
// the floor of the open undo step, a new record: the line's data takes it,
// as the wall entry's does, where it kept the freed one and the next
// cursor drawing read it.
#define MODULO_FUENTE "entrviga (VIGAS)"

#include "entrviga.h"

#include <climits>
#include <initializer_list>
#include <cmath>
#include <cstdio>

#include "dlginfo.h"
#include "opc.h"
#include "redibuja.h"
#include "anavigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "confgce.h"
#include "contviga.h"
#include "copiapl.h"
#include "cursores.h"
#include "dibujo.h"
#include "entestad.h"
#include "entrprol.h"
#include "escalas.h"
#include "linestat.h"
#include "murobra.h"
#include "obra.h"
#include "opcentor.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "ptv.h"
#include "mv2.h"
#include "fmuros.h"
#include "dgmur.h"
#include "obragrup.h"
#include "intm.h"
#include "array.h"
#include "rcplinea.h"
#include "refbroch.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "ctrlmenu.h"
#include "zonas.h"
#include "va.h"

// The type tag of the generic wrapper: linea packs the floor with it and planta_de asks for the
// floor back with it, so both have to use the same string.
#define TIPO_PLANTA "struct planta_uni_t *"
// Compared squared and strictly in ev_segundo_punto_muro, so a wall line of exactly 0.25 m does
// not go in.
#define LONGITUD_MINIMA_MURO 0.25

// Switches the shared code between the two entries: it decides the group range of the searches,
// the widths, the second search of the end point and the shear wall check. Both option functions
// set it at each event, and ev_entra_muro_en_grupos sets it for its own duration and puts the
// former value back.
static int16_t s_entrandoMuros = 0;
// The template of the walls being entered. The job receives a copy of it under a new identifier,
// so the same record serves for one wall after another.
static muro_t *s_datosMuro = NULL;
// While 1, the next event of the wall option opens the data dialog even though s_datosMuro exists.
// It stays 1 when the dialog is cancelled, so the event after that asks again.
static int16_t s_pedirDatosMuro = 0;
static BOOL s_ficheroMurosDiferido = FALSO;
// What the origin's search found, with s_elementoApoyo. The end's search is compared with this
// pair to refuse a line that starts and finishes on the same element, and the cursor drawing marks
// the first point from it. The element is not owned here.
static int8_t s_tipoApoyo = APO_NADA;
static void *s_elementoApoyo = NULL;
// The support pending at the first point; not NULL means that a line is under way.
static apoyo_t *s_apOrg = NULL;
// Non-zero when s_apOrg is a record made for this line: libera_origen then frees it, and if it
// lies on a beam, that beam has to be divided there. Zero means the support already belongs to the
// floor and must survive a cancelled line.
static int16_t s_dividirViga = 0;
// The support the new beams really start from: the APO_VIGA_D2 record paired with an APO_VIGA_D1
// origin, otherwise s_apOrg itself. That is why the two pointers are compared before freeing, or
// one record would be freed twice.
static apoyo_t *s_apDesplazado = NULL;
static void *s_elementoApoyoExt = NULL;
// The floor's undo step was opened at the pending first point.
static BOOL s_pasoAbierto = FALSO;

apoyo_t *ev_apoyo_origen_pendiente(void) { return s_apOrg; }
muro_t *ev_datos_muro(void) { return s_datosMuro; }
// Swaps the pointer without freeing the muro_t held before; a caller that needs the old one takes
// it first with ev_datos_muro.
void ev_pon_datos_muro(muro_t *muro) { s_datosMuro = muro; }

// Drops the pending origin. A support that was already in the floor is merely forgotten; one made
// for the line is freed, after its displaced partner.
static void libera_origen(void)
{
    if (s_apOrg != NULL && s_dividirViga) {
        if (s_apDesplazado != NULL && s_apDesplazado != s_apOrg) ap_libera(s_apDesplazado);
        ap_libera(s_apOrg);
    }
    s_apOrg = NULL;
    s_apDesplazado = NULL;
    s_dividirViga = 0;
}

void ev_reinicia(void)
{
    libera_origen();
    s_entrandoMuros = 0;
    s_pedirDatosMuro = 0;
    if (s_datosMuro != NULL) mur_libera(s_datosMuro, &vdefObra);
    s_datosMuro = NULL;
    s_ficheroMurosDiferido = FALSO;
}

void ev_pon_fichero_muros_diferido(BOOL valor)
{
    // The value has to change at each call, so an unpaired or nested switching is caught here.
    // While it is set, ev_entra_muro_en_grupos skips its mur_lee_graba_fichero call for each wall.
    ASERTO((valor ? CIERTO : FALSO) != s_ficheroMurosDiferido);
    s_ficheroMurosDiferido = valor ? CIERTO : FALSO;
}

BOOL ev_fichero_muros_diferido(void) { return s_ficheroMurosDiferido; }

static void grupos_de_entrada(planta_uni_t *planta, BOOL muros, uint16_t *g1, uint16_t *g2)
{
    *g1 = *g2 = pl_nGrupo_planta(planta);
    // A wall is searched over its whole range of groups, a beam just in the group of its floor,
    // where both limits are equal.
    if (muros && s_datosMuro != NULL) mur_grupos(s_datosMuro, g1, g2);
}

// The support of vi at p (ep_apoyo_existente on a copy of p, which it
// frees only when it answers a support).
static apoyo_t *apoyo_existente(const punto_t *p, viga_t *vi, double tolerancia, BOOL cruce, BOOL extremos)
{
    punto_t *q = p_copia(p);
    apoyo_t *ap = ep_apoyo_existente(q, vi, tolerancia, cruce, extremos);
    if (ap == NULL) p_libera(q);
    return ap;
}

// The pick aperture in metres; without a screen, the search tolerance.
static double tolerancia_captura(void)
{
    // The aperture is 8 pixels, or 16 when d_TAMPANT answers 2: at 0.01 m per pixel, 0.08 m or
    // 0.16 m.
    return d_XSIZE() > 0 ? esc_PixelsAMetros(d_TAMPANT() == 2 ? 16 : 8) : ep_tolerancia_busqueda();
}

/* ---------------------------------------------------------------- supports */

apoyo_t *ev_apoyo_en_viga(const punto_t *p, const punto_t *segundo, int8_t tipo, viga_t *vi, double semiIzq,
                          double semiDer, uint16_t g1, uint16_t g2, BOOL *dividir, planta_uni_t *planta)
{
    (void)tipo;
    (void)planta;
    *dividir = CIERTO;
    // With the direction and the width known, the new line may take over a free end of vi instead
    // of cutting the beam. cv_apoyo_en_viga answers the point for that end, or NULL when the end
    // does not serve. The end is then moved there and becomes APO_VIGA, with *dividir FALSO
    // because no new support has to be inserted. The origin end is tried first.
    if (segundo != NULL && semiIzq + semiDer > 0) {
        apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
        for (apoyo_t *libre : {o, e}) {
            if (ap_super_tipo(libre) != APO_NADA) continue;
            apoyo_t *resto = libre == o ? e : o;
            punto_t *x = cv_apoyo_en_viga(ap_punto(libre), ap_punto(resto), vi, p, segundo, semiIzq, semiDer, g1, g2);
            if (x == NULL) continue;
            ap_asigna_tipo(APO_VIGA, libre);
            ap_asigna_punto(x, libre);
            p_libera(x);
            *dividir = FALSO;
            return libre;
        }
    }
    // No free end serves, or no second point was given, as with a clicked first point: a new
    // support at p, with *dividir still CIERTO so that the beam gets divided there later.
    return ap_crea(APO_VIGA, p_copia(p), NULL);
}

// Turns the result of a search into a support. q is the point after the search moved it and qAntes
// the point before. *creado tells whether the caller must free the answer on a refusal, *dividir
// whether a beam has to be divided at it. NULL means that the element cannot take a support, and
// ev_entra_apoyo_extremo refuses the line on it.
apoyo_t *ev_crea_apoyo(punto_t *q, const punto_t *segundo, int8_t *tipo, void *elemento, double tolerancia,
                       const punto_t *qAntes, double semiIzq, double semiDer, int modo, BOOL *creado, BOOL *dividir,
                       apoyo_t **desplazado, planta_uni_t *planta)
{
    *creado = *dividir = CIERTO;
    *desplazado = NULL;
    if (*tipo == APO_PILAR) return ap_crea(APO_PILAR, p_copia(q), elemento);
    if (*tipo == APO_NADA) return ap_crea(APO_NADA, p_copia(q), NULL);
    if (*tipo != APO_VIGA && *tipo != APO_VIGA_D1) return NULL;
    viga_t *vi = (viga_t *)elemento;
    punto_t *pDesp = NULL;
    // ep_punto_desplazado gets q and tipo through writable pointers, so it comes before the lookup
    // of the existing support and before *tipo is tested again below.
    if (*tipo == APO_VIGA_D1 && segundo != NULL) pDesp = ep_punto_desplazado(vi, qAntes, segundo, q, tipo);
    else pDesp = p_copia(qAntes);
    apoyo_t *ap = apoyo_existente(q, vi, tolerancia, modo != 6, FALSO);
    if (ap != NULL) {
        *creado = *dividir = FALSO;
        // An existing support that is itself the displaced half of a pair cannot carry another
        // beam, so NULL is answered.
        if (ap_super_tipo(ap) == APO_VIGA_D2) ap = NULL;
    } else {
        uint16_t g1, g2;
        grupos_de_entrada(planta, s_entrandoMuros, &g1, &g2);
        ap = ev_apoyo_en_viga(q, segundo, APO_VIGA, vi, semiIzq, semiDer, g1, g2, dividir, planta);
        // A reused free end is a record of the floor, not a new one; marking it as created would
        // let a refusal free a support its beam still uses.
        if (!*dividir) *creado = FALSO;
    }
    // A displaced entry is held as two supports: ap on the beam becomes APO_VIGA_D1, and a second
    // one, APO_VIGA_D2, stands at the displaced point and refers to ap. An existing support on a
    // column keeps its kind and gets no partner.
    if (ap != NULL && *tipo == APO_VIGA_D1 && pDesp != NULL) {
        if (ap_super_tipo(ap) != APO_PILAR) {
            ap_asigna_tipo(APO_VIGA_D1, ap);
            *desplazado = ap_crea(APO_VIGA_D2, p_copia(pDesp), ap);
        }
    }
    if (pDesp != NULL) p_libera(pDesp);
    return ap;
}

// Finds what stands at the first point and leaves a support pending in s_apOrg for
// ev_entra_apoyo_extremo. It answers 1 when the line may go on and 0 when there is no origin. The
// clicked entry gives no segundo, while ev_entra_viga_entre_puntos gives its second point, so free
// ends of beams can be reused there.
int ev_entra_apoyo_origen(punto_t *p, punto_t *mover, const punto_t *alternativo, double semiIzq, double semiDer,
                          double tolerancia, const punto_t *segundo, BOOL abrirUndo, BOOL muros, int modo,
                          planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || p == NULL) return 0;
    // The search starts from alternativo when there is one, but if nothing is found the point goes
    // back to *p, whatever the search did to q.
    punto_t q = alternativo != NULL ? *alternativo : *p;
    const punto_t qAntes = q;
    uint16_t g1, g2;
    grupos_de_entrada(planta, muros, &g1, &g2);
    s_elementoApoyo = ep_busca_elemento(&q, segundo, &s_tipoApoyo, planta, modo != 6, semiIzq, semiDer, NULL, NULL,
                                        modo, (int16_t)g1, (int16_t)g2);
    if (s_elementoApoyo == NULL) q = *p;
    // Tested before the undo step opens and before the former origin is released, so a point out
    // of range leaves no step open and the pending support untouched.
    if (vi_punto_fuera_de_rango(&q)) {
        di_DlogInfo("#467#");
        return 0;
    }
    // The step must open before ev_crea_apoyo, which may already move a free end of a beam or
    // change the kind of an existing support.
    if (abrirUndo) unre_antes_de_accion(planta, UNRECE_PLANTA, "#2#");
    s_pasoAbierto = abrirUndo;
    libera_origen();
    if (!muros) {
        BOOL creado = FALSO, dividir = FALSO;
        apoyo_t *desp = NULL;
        s_apOrg = ev_crea_apoyo(&q, segundo, &s_tipoApoyo, s_elementoApoyo, tolerancia, &qAntes, semiIzq, semiDer,
                                modo, &creado, &dividir, &desp, planta);
        s_dividirViga = (int16_t)dividir;
        s_apDesplazado = desp != NULL ? desp : s_apOrg;
        if (s_apOrg != NULL) {
            ls_pon_punto_origen(ap_punto(s_apOrg));
            // The job's results go only with the user's consent.
            if (!opc_deja_calculo(CIERTO, planta)) {
                // The user keeps the results, so the line ends here: the supports just made are
                // freed, and one found in the floor is left alone.
                if (creado) {
                    if (s_apDesplazado != s_apOrg) ap_libera(s_apDesplazado);
                    ap_libera(s_apOrg);
                }
                s_apOrg = s_apDesplazado = NULL;
                s_dividirViga = 0;
                return 0;
            }
            ls_reanuda_ortogonal();
        }
    } else {
        apoyo_t *ap = NULL;
        // A wall's clicked origin is provisional. ev_entra_muro_en_grupos enters the line again in
        // each group with muros FALSO, and that call releases this record through libera_origen.
        // So APO_VIGA_D1 is reduced to APO_VIGA and no displaced partner is made.
        if (s_tipoApoyo == APO_VIGA || s_tipoApoyo == APO_VIGA_D1) {
            ap = apoyo_existente(&q, (viga_t *)s_elementoApoyo, tolerancia, modo != 6, FALSO);
            ASERTO(ap == NULL || segundo == NULL);
        }
        if (ap != NULL) {
            s_dividirViga = 0;
        } else {
            ap = ap_crea(s_tipoApoyo == APO_VIGA_D1 ? APO_VIGA : s_tipoApoyo, p_copia(&q),
                         s_tipoApoyo == APO_PILAR ? s_elementoApoyo : NULL);
            s_dividirViga = 1;
        }
        s_apOrg = ap;
        s_apDesplazado = ap;
    }
    if (s_apOrg == NULL) return 0;
    // In mode 0 the caller's point follows the support, so the checks made after the click work on
    // the snapped position.
    if (modo == 0 && mover != NULL) p_asigna_punto(mover, ap_punto(s_apOrg));
    return 1;
}

/* ---------------------------------------------------------------- the end and the beams */

// The beam a support on a beam lies on.
static viga_t *viga_del_apoyo(apoyo_t *ap, void *elemento)
{
    // APO_NADA is accepted too, because the free end of a beam has that kind. An existing support
    // answers through its first piece; one that has no pieces yet takes the beam found by the
    // search.
    const int8_t t = ap_tipo(ap);
    if (t != APO_VIGA && t != APO_VIGA_D1 && t != APO_NADA) return NULL;
    lista_t *l = ap_trozos(ap);
    if (l != NULL && !l_vacia(l)) return trv_viga((trozo_viga_t *)l_dato(l_primero(l)));
    return (viga_t *)elemento;
}

static BOOL en_viga(int8_t tipo) { return tipo == APO_VIGA || tipo == APO_VIGA_D1; }

// What an end support was before the line: to put it back on a refusal.
namespace {
// One record per end of the line, filled before the floor is touched and updated as supports are
// replaced or beams divided, so that restaura_extremo can undo what was really done.
typedef struct extremo_t {
    apoyo_t *ap;
    BOOL nuevo;          // a record of this line
    int8_t tipo;         // stored kind before
    viga_t *viga;        // the beam it lies on (divided when nuevo)
    BOOL dividida;
    // Where the new beams are built from; it may be the same record as ap, and is then not freed
    // on its own.
    apoyo_t *desplazado;
} extremo_t;
}   // namespace

// An existing support gets its former kind back. For a new one the divided beam is joined first,
// while the support that marks the cut still exists, and the record is freed afterwards. An end
// whose support was never made is passed over.
static void restaura_extremo(extremo_t *e, planta_uni_t *planta)
{
    if (e->ap == NULL) return;
    if (e->desplazado != NULL && e->desplazado != e->ap) {
        ap_libera(e->desplazado);
        e->desplazado = NULL;
    }
    if (!e->nuevo) {
        ap_asigna_tipo(e->tipo, e->ap);
        return;
    }
    if (e->dividida) av_une_viga_dividida(e->ap, e->viga, planta);
    ap_libera(e->ap);
    e->ap = NULL;
}

// Finishes the line at q: finds or makes the end support, divides the beams met, builds the new
// beams and inserts them. *terminado FALSO means that the line was too short and the origin is
// still pending; otherwise the origin is used up, whether or not the beams went in. After a
// refusal *pplanta may be another record, so the caller must go on with that one. The list in
// *nuevas passes to the caller.
BOOL ev_entra_apoyo_extremo(const punto_t *q, const punto_t *p1, double semiIzq, double semiDer, int modo,
                            BOOL *terminado, lista_t **nuevas, BOOL comprobarLongitud, punto_t *pOrg, punto_t *pExt,
                            planta_uni_t **pplanta)
{
    int32_t ampliacion = INT32_MAX;
    planta_uni_t *planta = *pplanta;
    ASERTO_PUNTERO(s_apOrg);
    *terminado = FALSO;
    if (nuevas != NULL) *nuevas = NULL;
    if (s_apOrg == NULL || q == NULL || p1 == NULL) return FALSO;
    const double d = p_modulo2(p1, q);
    if (comprobarLongitud && d < 0.25) return FALSO;
    *terminado = CIERTO;
    ASERTO(d > 0.00005);
    // The search rewrites qq onto what it finds; q keeps the point as given, which ev_crea_apoyo
    // needs as its qAntes.
    punto_t qq = *q;
    const BOOL fuera = vi_punto_fuera_de_rango(p1) || vi_punto_fuera_de_rango(&qq);
    uint16_t g1, g2;
    grupos_de_entrada(planta, s_entrandoMuros, &g1, &g2);
    int8_t tipoExt = APO_NADA;
    s_elementoApoyoExt = ep_busca_elemento(&qq, p1, &tipoExt, planta, modo != 6, semiIzq, semiDer, NULL, NULL, modo,
                                           (int16_t)g1, (int16_t)g2);
    BOOL resultado = FALSO;
    // The same element with the same kind at both ends, for example two clicks on one column,
    // would give a beam from a support to itself. The origin is released and, with *terminado
    // CIERTO, the user starts again from the first point.
    if (fuera || (tipoExt != APO_NADA && s_elementoApoyoExt != NULL && s_elementoApoyoExt == s_elementoApoyo &&
                  tipoExt == s_tipoApoyo)) {
        sonido_pitido(2);
        if (fuera) di_DlogInfo("#467#");
        libera_origen();
        return FALSO;
    }
    sonido_pitido(0);
    // A new APO_VIGA_D1 origin must have its own displaced partner; without one the beams would
    // start at the wrong point of the pair.
    ASERTO(!(s_dividirViga && ap_super_tipo(s_apOrg) == APO_VIGA_D1 && s_apDesplazado == s_apOrg));
    extremo_t org = {s_apOrg, (BOOL)s_dividirViga, ap_super_tipo(s_apOrg), NULL, FALSO, s_apDesplazado};
    extremo_t ext = {NULL, FALSO, APO_NADA, NULL, FALSO, NULL};
    // Collects the supports touched by the line for the renumbering, which takes the list over; in
    // the refused case it is destroyed here.
    lista_t *cambiados = l_crear();
    lista_t *vigas = NULL;
    BOOL rehusada = FALSO;
    // The end on a beam that already meets the origin.
    if (en_viga(tipoExt)) {
        // A beam that already meets the origin cannot also take the end, as the new line would run
        // back to a beam it starts from. On a column the two may still go apart, which
        // av_dos_vigas_en_pilar decides from the points and widths. The test comes before the end
        // support is made, so a refusal here has nothing of the end to undo.
        lista_t *deOrg = ap_vigas_del_apoyo(s_apOrg, pl_vigas(planta));
        if (deOrg != NULL && l_buscar(l_condicion_igual, s_elementoApoyoExt, deOrg) != NULL) {
            rehusada = CIERTO;
            if (ap_tipo(s_apOrg) == APO_PILAR)
                rehusada = !av_dos_vigas_en_pilar(ap_punto(s_apOrg), &qq, semiIzq, semiDer,
                                                  (viga_t *)s_elementoApoyoExt, (bigpilar_t *)ap_elemento(s_apOrg));
        }
        if (deOrg != NULL) l_destruir(deOrg);
    }
    if (!rehusada) {
        BOOL creado = FALSO, dividir = FALSO;
        apoyo_t *desp = NULL;
        const punto_t qAntes = *q;
        ext.ap = ev_crea_apoyo(&qq, NULL, &tipoExt, s_elementoApoyoExt, 0.00005, &qAntes, semiIzq, semiDer, modo, &creado,
                               &dividir, &desp, planta);
        // No second point is passed above, so free ends are not reused and dividir agrees with
        // creado: a support to divide at is also a new record.
        ext.nuevo = dividir;
        ext.desplazado = desp;
        if (ext.ap != NULL) ext.tipo = ap_super_tipo(ext.ap);
        rehusada = ext.ap == NULL;
    }
    if (!rehusada) {
        int8_t tOrg = ap_tipo(s_apOrg), tExt = ap_tipo(ext.ap);
        viga_t *vOrg = viga_del_apoyo(s_apOrg, s_elementoApoyo), *vExt = viga_del_apoyo(ext.ap, s_elementoApoyoExt);
        apoyo_t *aOrg = s_apOrg, *aExt = ext.ap;
        // May put other supports in the place of the two given. The beams are passed just for ends
        // that lie on one.
        cv_apoyos_en_pilares(&aOrg, &aExt, NULL, NULL, &tOrg, &tExt, en_viga(tOrg) ? vOrg : NULL,
                             en_viga(tExt) ? vExt : NULL, semiIzq, semiDer, org.nuevo, ext.nuevo, CIERTO, planta);
        if (aOrg != s_apOrg) {
            // The replaced origin stays in the floor when it was there before, so its stored kind
            // is put back. Its replacement counts as a record of this line, to be freed on a
            // refusal, and the beams start from it directly.
            if (!org.nuevo) ap_asigna_tipo(org.tipo, s_apOrg);
            s_apOrg = org.ap = s_apDesplazado = aOrg;
            org.nuevo = CIERTO;
            org.desplazado = aOrg;
        }
        if (aExt != ext.ap) {
            ext.ap = aExt;
            ext.nuevo = CIERTO;
            ext.desplazado = NULL;
        }
        lista_t *redibujar = l_crear();
        // The origin is dealt with before the end, and the refusal below undoes them in the
        // opposite order. A new support divides its beam; an existing free end now carries a beam,
        // so its kind changes from APO_NADA to APO_VIGA. Ends that do not lie on a beam need
        // neither.
        for (extremo_t *e : {&org, &ext}) {
            void *elem = e == &org ? s_elementoApoyo : s_elementoApoyoExt;
            if (!en_viga(ap_tipo(e->ap))) continue;
            e->viga = viga_del_apoyo(e->ap, elem);
            if (e->nuevo) {
                e->dividida = av_divide_viga(e->ap, e->viga, planta);
                l_insertar_unico(e->ap, cambiados);
            } else if (ap_super_tipo(e->ap) == APO_NADA) {
                l_insertar_unico(e->ap, cambiados);
                if (e->viga != NULL) l_insertar_unico(e->viga, redibujar);
                ap_asigna_tipo(APO_VIGA, e->ap);
            }
        }
        ls_pon_punto_origen(ap_punto(ext.ap));
        ls_suspende_ortogonal();
        if (ap_tipo(s_apOrg) == APO_PILAR) {
            bigpilar_t *bp = (bigpilar_t *)ap_elemento(s_apOrg);
            // The support was set at the first click, before the direction of the line was known.
            // With the end known, an origin away from the column's centre is computed again; when
            // vi_punto_en_pilar answers NULL the old point stays.
            if (!p_igual(ap_punto(s_apOrg), bp_centro(bp))) {
                punto_t *x = vi_punto_en_pilar(ap_punto(s_apOrg), ap_punto(ext.ap), bp);
                if (x != NULL) {
                    ap_asigna_punto(x, s_apOrg);
                    p_libera(x);
                }
            }
        }
        // The plan is drawn in exclusive-or, so this pass takes the beams off and the same pass
        // after the builder puts them on again. Both must run over the same list, or beams would
        // stay erased.
        for (nodo_lista_t *n = l_primero(redibujar); n != NULL; n = l_siguiente(n, redibujar))
            dv_dibuja_viga((viga_t *)l_dato(n), -1, 0, planta);
        // Without a displaced partner the support itself is the end of the beams. The builder and
        // the points given back to the caller read these fields, so neither may be NULL from here
        // on.
        if (org.desplazado == NULL) org.desplazado = s_apOrg;
        if (ext.desplazado == NULL) ext.desplazado = ext.ap;
        vigas = av_crea_vigas_entre_apoyos(org.desplazado, ext.desplazado, semiIzq, semiDer, g1, g2, planta, cambiados,
                                           &ampliacion, s_entrandoMuros ? FALSO : comprobarLongitud);
        for (nodo_lista_t *n = l_primero(redibujar); n != NULL; n = l_siguiente(n, redibujar))
            dv_dibuja_viga((viga_t *)l_dato(n), -1, 0, planta);
        l_destruir(redibujar);
        if (pOrg != NULL) *pOrg = *ap_punto(org.desplazado);
        if (pExt != NULL) *pExt = *ap_punto(ext.desplazado);
    }
    BOOL colocada = CIERTO, enPantalla = FALSO;
    if (vigas != NULL && !l_vacia(vigas)) {
        ASERTO(ampliacion != INT32_MAX);
        // The insertion gets a copy of the list because vigas is still gone through below to see
        // which beams are left.
        colocada = ptv_inserta_vigas(l_copiar(vigas), CIERTO, 0, FALSO, FALSO, planta);
        // The beams of the line still in the floor (a join may have taken some).
        lista_t *quedan = l_crear();
        for (nodo_lista_t *n = l_primero(vigas); colocada && n != NULL; n = l_siguiente(n, vigas))
            if (l_buscar(l_condicion_igual, l_dato(n), pl_vigas(planta)) != NULL) l_insertar_cola(l_dato(n), quedan);
        // A wall may not end on a shear wall.
        for (nodo_lista_t *n = l_primero(quedan); s_entrandoMuros && !enPantalla && n != NULL; n = l_siguiente(n, quedan)) {
            viga_t *vi = (viga_t *)l_dato(n);
            // One piece on a shear wall is enough to refuse the whole line; it can be tested just
            // now, because it needs the beams as they stand in the floor.
            if (vi_tipo(vi) == VMURO_OBRA && intm_viga_muro_en_pantalla(vi, planta, CIERTO)) enPantalla = CIERTO;
        }
        if (colocada && !enPantalla) {
            rb_numera_apoyos_planta(cambiados, FALSO, planta);
            cambiados = NULL;
            // The wall being entered is not in the job yet: its data answer for it.
            obra_t *obra = pl_obra(planta);
            // (a wall still without an identifier is not in the job either).
            const muro_t *entrando = s_entrandoMuros && s_datosMuro != NULL && obra != NULL &&
                                             (s_datosMuro->id == 0 || mur_busca_muro(s_datosMuro->id, obra_muros(obra)) == NULL)
                                         ? s_datosMuro
                                         : NULL;
            mv_ajusta_vigas_muro(FALSO, quedan, planta, FALSO, entrando, obra);
            resultado = CIERTO;
            // (a beam the joining pass took over is no longer one of them).
            if (nuevas != NULL) *nuevas = l_copiar(quedan);
        }
        l_destruir(quedan);
        l_destruir(vigas);
        vigas = NULL;
    }
    if (!resultado) {
        // For a line refused before any beam was built. After a failed insertion colocada is
        // FALSO, and after a meeting with a shear wall enPantalla is CIERTO, so neither shows this
        // message.
        if (vigas == NULL && colocada && !enPantalla) di_DlogInfo("#838#");
        if (cambiados != NULL) l_destruir(cambiados);
        cambiados = NULL;
        if (vigas != NULL) l_destruir(vigas);
        if (colocada) {
            // The end goes back before the origin, the reverse of the order in which they were
            // divided, so each join finds the beam as its own division left it.
            restaura_extremo(&ext, planta);
            restaura_extremo(&org, planta);
        }
        // Whatever the builder divided or lengthened on the way goes back too.
        if (s_pasoAbierto) planta = unrece_vuelve_al_paso_abierto(planta);
        *pplanta = planta;
    }
    // Forgotten without freeing: after a successful entry the support belongs to the floor.
    s_apOrg = NULL;
    s_apDesplazado = NULL;
    s_dividirViga = 0;
    s_pasoAbierto = FALSO;
    pl_asigna_hayCambios(planta, 1);
    pl_asigna_rehacer_alivigas(planta, 1);
    return resultado;
}

// Enters a whole line without clicks. With dados the caller gives half widths and direction (c,
// s); without it they must be zero and are taken from the current beam and the two points. No undo
// step is opened here, so recording the action and restoring the floor after FALSO fall to the
// caller.
BOOL ev_entra_viga_entre_puntos(const punto_t *p1, const punto_t *p2, double semiIzq, double semiDer, BOOL dados,
                                double c, double s, int modo, BOOL *pedirPrimero, planta_uni_t **planta)
{
    if (pedirPrimero != NULL) *pedirPrimero = FALSO;
    if (!dados) {
        ASERTO(semiIzq == 0 && semiDer == 0 && c == 0 && s == 0);
        confgce_anchos_viga_actual(&semiIzq, &semiDer);
        double l = 0;
        p_parametros_segmento(p1, p2, &l, &c, &s);
    }
    punto_t q1 = *p1;
    if (!ev_entra_apoyo_origen(&q1, NULL, NULL, semiIzq, semiDer, 0.00005, p2, FALSO, FALSO, modo, *planta)) {
        if (pedirPrimero != NULL) *pedirPrimero = CIERTO;
        return FALSO;
    }
    BOOL terminado = FALSO;
    punto_t o{}, e{};
    if (!ev_entra_apoyo_extremo(p2, p1, semiIzq, semiDer, modo, &terminado, NULL, FALSO, &o, &e, planta)) {
        if (pedirPrimero != NULL) *pedirPrimero = CIERTO;
        return FALSO;
    }
    double l = 0, c2 = 0, s2 = 0;
    p_parametros_segmento(&o, &e, &l, &c2, &s2);
    // The cross product of two unit vectors is the sine of the angle between the asked and the
    // built direction. Asked along x (c = 1, s = 0) and built with an end 0.001 off over 10 m, s2
    // is 0.0001 and the line is refused; 0.0004 off gives 0.00004 and passes. A parallel shift is
    // not noticed, since just the direction is compared.
    if (std::fabs(s * c2 - c * s2) > 0.00005) {
        const int g = pl_nGrupo_planta(*planta);
        di_DlogInfo("#1309#", g, g);
        if (pedirPrimero != NULL) *pedirPrimero = CIERTO;
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the interactive side */

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

// Gives the half widths on each side and the tolerance, which is the larger of the pick aperture
// and the half width. For a beam 0.40 m wide and an aperture of 0.08 m it is 0.20 m, so a click
// anywhere across the width still reaches the axis.
BOOL ev_anchos_entrada(planta_uni_t *planta, BOOL avisar, double *semiIzq, double *semiDer, double *tolerancia)
{
    *semiIzq = *semiDer = 0;
    if (!s_entrandoMuros) {
        datosSeccionViga *sec = confgce_datos_viga_actual();
        const double a = sec != NULL ? vsec_ancho(sec) : 0;
        *semiIzq = *semiDer = a / 2.0;
    } else if (s_datosMuro != NULL) {
        uint16_t g1 = 0, g2 = 0;
        mur_grupos(s_datosMuro, &g1, &g2);
        const uint16_t g = pl_nGrupo_planta(planta);
        if (g < g1 || g > g2) {
            // A floor outside the wall's groups stops the click with a message. The cursor drawing
            // calls with avisar FALSO and goes on with zero widths, so no box opens while the
            // mouse moves.
            if (avisar) {
                di_DlogInfo("#1275#", (int)g, (int)g1, (int)g2);
                return FALSO;
            }
        } else {
            const double t = mur_espesor_planta(vdef_planta_activa_grupo(g), s_datosMuro, NULL, NULL);
            *semiIzq = *semiDer = t / 2.0;
        }
    }
    *tolerancia = std::fmax(tolerancia_captura(), std::fmax(*semiIzq, *semiDer));
    return CIERTO;
}

void ev_anula_primer_punto(void)
{
    cur_Restaura();
    // Also called after an entry that has already used up the origin; then the cursor is all there
    // is to restore.
    if (s_apOrg != NULL) {
        libera_origen();
        ls_suspende_ortogonal();
    }
}

static BOOL ev_muro_sobre_pantalla(const punto_t *p, void *elemento, int8_t tipo, planta_uni_t *planta)
{
    const BOOL pantalla = (tipo == APO_PILAR && elemento != NULL && bp_es_de_pantalla((bigpilar_t *)elemento)) ||
                          (en_viga(tipo) && elemento != NULL && vi_tipo((viga_t *)elemento) == VPIL_PANTALLA);
    if (pantalla) di_DlogInfo("#1397#", p->x, p->y, (int)pl_nGrupo_planta(planta));
    return pantalla;
}

int16_t ev_primer_punto(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    double izq, der, tol;
    if (planta == NULL || !ev_anchos_entrada(planta, CIERTO, &izq, &der, &tol)) return 0;
    punto_t p = *punto;
    // p is passed as the point to move too, so it comes back on the support. Beams open their undo
    // step here; walls do not, because ev_entra_muro_en_grupos records its own action.
    if (!ev_entra_apoyo_origen(&p, &p, NULL, izq, der, tol, NULL, !s_entrandoMuros, s_entrandoMuros, 0, planta))
        return 0;
    // Tested after the origin is made, since that call is the one that sets s_elementoApoyo and
    // s_tipoApoyo; the pending support therefore has to be released again.
    if (s_entrandoMuros && ev_muro_sobre_pantalla(&p, s_elementoApoyo, s_tipoApoyo, planta)) {
        ev_anula_primer_punto();
        return 0;
    }
    return 1;
}

punto_t *ev_punto_segundo_apoyo(const punto_t *cursor, const punto_t *p1, double semiIzq, double semiDer,
                                planta_uni_t *planta, void **elemento, int8_t *tipo)
{
    // Both the cursor drawing and the second click go through this function, so the click takes
    // the point that was shown. The caller frees the answer.
    punto_t *p = p_copia(cursor);
    *elemento = NULL;
    *tipo = APO_NADA;
    if (p_igual(p, p1)) return p;
    const double tol = std::fmax(tolerancia_captura(), std::fmax(semiIzq, semiDer));
    uint16_t g1, g2;
    grupos_de_entrada(planta, s_entrandoMuros, &g1, &g2);
    *elemento = ep_busca_elemento(p, p1, tipo, planta, CIERTO, tol, tol, NULL, NULL, 1, (int16_t)g1, (int16_t)g2);
    // A wall may end on an element that does not qualify in the direction of the line. The second
    // search leaves the first point out and starts from the cursor again, as the first search may
    // have moved p.
    if (*elemento == NULL && s_entrandoMuros) {
        p_asigna_punto(p, cursor);
        *elemento = ep_busca_elemento(p, NULL, tipo, planta, CIERTO, tol, tol, NULL, NULL, 1, (int16_t)g1, (int16_t)g2);
    }
    if (en_viga(*tipo) && *elemento != NULL) {
        ls_reanuda_ortogonal();
        // With orthogonal drawing on, a support farther than 3 mm is not taken, because moving to
        // it would pull the line out of its direction. Otherwise the full tolerance applies.
        const double t = ls_ortogonal() ? 0.003 : tol;
        apoyo_t *ap = apoyo_existente(p, (viga_t *)*elemento, t, CIERTO, FALSO);
        if (ap != NULL) p_asigna_punto(p, ap_punto(ap));
    }
    return p;
}

int16_t ev_segundo_punto_viga(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || s_apOrg == NULL) return 1;
    // Copied by value: the pending support may be replaced or freed while the end is entered.
    const punto_t p1 = rcp != NULL ? *rcplinea_PrimerPunto(rcp) : *ap_punto(s_apOrg);
    double izq = 0, der = 0;
    confgce_anchos_viga_actual(&izq, &der);
    void *elem = NULL;
    int8_t tipo = APO_NADA;
    punto_t *q = ev_punto_segundo_apoyo(punto, &p1, izq, der, planta, &elem, &tipo);
    BOOL terminado = FALSO;
    const BOOL entrada = ev_entra_apoyo_extremo(q, &p1, izq, der, 1, &terminado, NULL, CIERTO, NULL, NULL, &planta);
    // A refused beam puts the floor of the open step back in the group's
    // place: the line's cursor, drawn after this point, takes that floor.
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
    // The step opened at the first click is closed just for an accepted line; for a refused one
    // ev_entra_apoyo_extremo has already gone back to it.
    if (entrada) {
        unre_despues_de_accion(planta, UNRECE_PLANTA, "#2#");
        // The beams and panels were drawn off and on in exclusive-or while
        // the line went in; a repaint between those drawings (a message, a
        // box) would leave them out of step, so the plan is drawn anew.
        if (vplan_salida_actual() != NULL && d_XSIZE() > 0) ls_redibuja();
    }
    p_libera(q);
    if (terminado) cur_Restaura();
    return terminado ? 1 : 0;
}

int16_t ev_cancela_primer_punto(rcpOpc *, vplan_salida_t *, void *, void *)
{
    ev_anula_primer_punto();
    return 1;
}

static void ev_al_empezar(rcpOpc *, vplan_salida_t *, void *, void *) { ente_capturas_off(); }

// Ends the option: a first point still pending is dropped and the captures switched off by
// ev_al_empezar become available again.
static int16_t ev_al_finalizar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    ev_anula_primer_punto();
    ente_pon_capturas_disponibles(CIERTO);
    return 1;
}

static void ev_dibuja_marca_apoyo(vplan_salida_t *salida, const punto_t *p1, const punto_t *p, const void *elemento)
{
    // Nothing is drawn at the first point itself: in exclusive-or a second circle there would wipe
    // out the mark that ev_dibuja_linea has just made.
    if (salida == NULL || elemento == NULL || (p1 != NULL && p_igual(p1, p))) return;
    // The radius is 0.1 m, but at least 3 and at most 30 pixels. At 0.01 m per pixel it is 0.1; at
    // 0.1 m per pixel, 0.3; at 0.001 m per pixel the upper limit cuts it to 0.03.
    const double r = std::fmin(std::fmax(esc_PixelsAMetros(3), 0.1), esc_PixelsAMetros(30));
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_color(salida, 12);
    vplan_circulo_relleno(salida, p->x, p->y, r);
    vplan_modo_xor(salida, FALSO);
}

// The cursor point before the first click: the origin's search, then on a
// beam its existing support within the tolerance; nothing is created.
static punto_t ev_punto_primer_apoyo(const punto_t *punto, double izq, double der, double tol,
                                     planta_uni_t *planta, void **elemento)
{
    punto_t p = *punto;
    int8_t tipo = APO_NADA;
    uint16_t g1, g2;
    grupos_de_entrada(planta, s_entrandoMuros, &g1, &g2);
    // Mode 0 with the same widths as the click of ev_primer_punto, so the mark appears where the
    // first point would land.
    void *elem = ep_busca_elemento(&p, NULL, &tipo, planta, CIERTO, izq, der, NULL, NULL, 0, (int16_t)g1, (int16_t)g2);
    if (en_viga(tipo) && elem != NULL) {
        apoyo_t *ap = apoyo_existente(&p, (viga_t *)elem, tol, CIERTO, FALSO);
        if (ap != NULL) p = *ap_punto(ap);
    }
    *elemento = elem;
    return p;
}

static void ev_dibuja_cursor(void *datos, void *, vplan_salida_t *salida, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    double izq, der, tol;
    if (planta == NULL || !ev_anchos_entrada(planta, FALSO, &izq, &der, &tol)) return;
    void *elem = NULL;
    const punto_t p = ev_punto_primer_apoyo(punto, izq, der, tol, planta, &elem);
    ev_dibuja_marca_apoyo(salida, NULL, &p, elem);
}

static void ev_dibuja_linea(void *datos, void *, vplan_salida_t *salida, const punto_t *p1, const punto_t *punto,
                            int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || p1 == NULL) return;
    double izq = 0, der = 0, tol = 0;
    if (!ev_anchos_entrada(planta, FALSO, &izq, &der, &tol)) return;
    void *elem = NULL;
    int8_t tipo = APO_NADA;
    punto_t *q = ev_punto_segundo_apoyo(punto, p1, izq, der, planta, &elem, &tipo);
    if (!p_igual(p1, q)) opclin_dibuja_linea_xor(datos, NULL, salida, p1, q, 1);
    ev_dibuja_marca_apoyo(salida, NULL, p1, s_elementoApoyo);
    ev_dibuja_marca_apoyo(salida, p1, q, elem);
    p_libera(q);
}

// Runs the two-point line for both beams and walls; they differ in the handler of the second
// point. The handlers share the wrapper d, and the second-point ones write the current floor into
// it, which later drawings in the same event then read.
static int linea(char tecla, int opcion, void *planta, rcplinea_punto_t segundo)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opclin_opcion_linea(vplan_salida_actual(), tecla, opcion, d, ev_al_empezar, ev_al_finalizar, NULL,
                                      ev_primer_punto, segundo, ev_dibuja_cursor, ev_dibuja_linea, NULL,
                                      ev_cancela_primer_punto, NULL);
    dgen_libera(&d);
    return r;
}

// The current-beam option: menu 0, row 6.
static void a_viga_actual(void *planta) { ctrlm_activa_opcion(0, 6, planta); }

int ev_opcion_entrar_vigas(char tecla, int opcion, void *planta)
{
    s_entrandoMuros = 0;
    int menu = 0, fila = 0;
    ctrlm_opcion_actual(&menu, &fila);
    // Menu and row are packed in one number, menu 3 row 12 giving 312, which has to fit in 16
    // bits.
    ASERTO(100 * menu + fila <= INT16_MAX);
    va_ultima_opcion_viga((int16_t)(100 * menu + fila));
    if (!confgce_esta_seleccionada_VigaActual()) {
        confgce_selecciona_VigaActual();
        a_viga_actual(planta);
        return 0;
    }
    // Key '2' in the drawing area opens the current beam when no line is under way. With a first
    // point pending it goes on to the line instead.
    if (tecla == '2' && opcion != -1 && s_apOrg == NULL && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        a_viga_actual(planta);
        return 1;
    }
    return linea(tecla, opcion, planta, ev_segundo_punto_viga);
}

int ev_op_entrada_vigas(char tecla, int opcion, void *planta) { return ev_opcion_entrar_vigas(tecla, opcion, planta); }

int16_t ev_segundo_punto_muro(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    ASERTO(s_datosMuro != NULL && s_apOrg != NULL);
    if (planta == NULL || s_datosMuro == NULL || s_apOrg == NULL) return 1;
    // A copy is needed: the entry by groups releases the pending support that this point may come
    // from.
    const punto_t p1 = rcp != NULL ? *rcplinea_PrimerPunto(rcp) : *ap_punto(s_apOrg);
    double izq = 0, der = 0;
    mur_espesor_planta(vdef_planta_activa_grupo(pl_nGrupo_planta(planta)), s_datosMuro, &izq, &der);
    void *elem = NULL;
    int8_t tipo = APO_NADA;
    punto_t *q = ev_punto_segundo_apoyo(punto, &p1, izq, der, planta, &elem, &tipo);
    // A line of 0.25 m or less is taken as a slip: the first point stays.
    const BOOL terminado = p_dist2(&p1, q) > LONGITUD_MINIMA_MURO * LONGITUD_MINIMA_MURO;
    // An end on a shear wall shows its message and enters nothing, yet the line still counts as
    // finished and the first point is dropped below.
    if (terminado && !ev_muro_sobre_pantalla(q, elem, tipo, planta)) {
        obra_t *obra = pl_obra(planta);
        BOOL pedir = FALSO;
        const BOOL entrado = ev_entra_muro_en_grupos(&p1, q, s_datosMuro, &planta, FALSO, 2, &pedir);
        // The entry may put other floors in the groups' place (the copies
        // restored, the base activated again): the line's cursor, drawn
        // after this point in the same event, takes the floor now current.
        static_cast<dgen_t *>(datos)->datos = planta;
        if (entrado) {
            // The next wall gets a reference of its own, within the
            // reference's 30 characters.
            char ref[MUR_TAM_REFERENCIA];
            snprintf(ref, sizeof ref, "%s", mur_referencia(s_datosMuro) != NULL ? mur_referencia(s_datosMuro) : "");
            mur_genera_referencia(obra_muros(obra), ref[0] == '\0', ref, sizeof ref);
            mur_asigna_referencia(ref, s_datosMuro);
        }
    }
    p_libera(q);
    if (terminado) ev_anula_primer_punto();
    return terminado ? 1 : 0;
}

// The last group of a new template wall: the first group above the
// foundation with one floor at or above level 0, else the top group.
static uint16_t grupo_final_defecto(const obra_t *obra)
{
    // With group 1 of two floors, and group 2 of one floor at level 3, the answer is 2. A job
    // without groups skips the loop and gives 0, which the wall option tests for.
    for (uint16_t g = 1; g <= obra->numGrupos; g++)
        if (obra_numplantas_grupo(obra, g) == 1 && obra_cota_grupo(obra, g) >= 0) return g;
    return obra->numGrupos;
}

int ev_opcion_entrar_muros(char tecla, int opcion, void *planta)
{
    s_entrandoMuros = 1;
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (opcion != -1 && (s_datosMuro == NULL || s_pedirDatosMuro)) {
        obra_t *obra = pl != NULL ? pl_obra(pl) : &vdefObra;
        // Set before the dialog, so leaving by a cancel makes the next event ask again.
        s_pedirDatosMuro = 1;
        const BOOL nuevo = s_datosMuro == NULL;
        if (nuevo) {
            const uint16_t ngrHasta = grupo_final_defecto(obra);
            if (ngrHasta == 0) return -1;   // a job without groups has no walls
            s_datosMuro = mur_crea_defecto(0, ngrHasta, obra);
        }
        procgr_aviso_muros();
        if (!dgmur_edita_muro(obra, &s_datosMuro, CIERTO, FALSO, FALSO, nuevo, 1.0, 0.0)) {
            // A cancelled dialog discards just the template made for it; data from earlier walls
            // are kept.
            if (nuevo) ev_libera_datos_muro(obra);
            return -1;
        }
        s_pedirDatosMuro = 0;
        uint16_t g1 = 0, g2 = 0;
        mur_grupos(s_datosMuro, &g1, &g2);
        // The wall has to be drawn on a floor it passes through, because ev_entra_muro_en_grupos
        // starts from the current group. Outside the range the plan moves to the wall's first
        // group; if that fails the current floor stays.
        if (pl != NULL && (pl_nGrupo_planta(pl) < g1 || pl_nGrupo_planta(pl) > g2)) {
            planta_uni_t *otra = ope_cambia_grupo(g1, pl, FALSO, 0);
            if (otra != NULL) pl = otra;
        }
    }
    if (tecla == '2' && opcion != -1 && s_apOrg == NULL && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        s_pedirDatosMuro = 1;   // the wall data dialog comes back at the next event
        return 1;
    }
    return linea(tecla, opcion, pl, ev_segundo_punto_muro);
}

int ev_op_entrada_muros(char tecla, int opcion, void *planta) { return ev_opcion_entrar_muros(tecla, opcion, planta); }

/* ---------------------------------------------------------------- walls */

void ev_libera_datos_muro(obra_t *obra)
{
    if (s_datosMuro != NULL) mur_libera(s_datosMuro, obra);
    s_datosMuro = NULL;
}

// Takes the data of an existing wall as template for the next ones. The old template is released
// once the wall has been found, so a beam that is no wall, or one without its wall in the job,
// changes nothing. The dialog opens at the next event for the user to see the data.
void ev_toma_datos_muro_de_viga(viga_t *vi, obra_t *obra)
{
    if (vi == NULL || vi_tipo(vi) != VMURO_OBRA || vi_seccion(vi)->datos == NULL) return;
    const muro_t *m = mur_busca_muro(vi_seccion(vi)->datos->idMuro, obra_muros(obra));
    if (m == NULL) return;
    ev_libera_datos_muro(obra);
    s_datosMuro = mur_copia(m, obra, FALSO);
    s_pedirDatosMuro = 1;
}

BOOL ev_entra_muro_en_grupos(const punto_t *p1, const punto_t *p2, muro_t *muro, planta_uni_t **planta,
                             BOOL orientar, int16_t modoVuelta, BOOL *pedirPrimero)
{
    ASERTO_PUNTERO(muro);
    ASERTO_PUNTERO(planta);
    if (pedirPrimero != NULL) *pedirPrimero = FALSO;
    if (muro == NULL || planta == NULL || *planta == NULL) return FALSO;
    // The entry works through the module's own state, so the former values are kept and put back
    // at the end; this lets the function be called with a muro other than the template. The one
    // return before this point has changed nothing yet.
    const int16_t antesEntrando = s_entrandoMuros;
    muro_t *antesDatos = s_datosMuro;
    s_entrandoMuros = 1;
    s_datosMuro = muro;
    datosSeccionViga *actual = confgce_datos_viga_actual();
    datosSeccionViga guardada;
    vsec_inicia(&guardada);
    // The current beam section is the user's choice for beams, so it is copied out before the wall
    // sections are set and put back at the end, whatever the result.
    vsec_copia(actual, &guardada);
    planta_uni_t *pl = *planta;
    obra_t *obra = pl_obra(pl);
    uint16_t g1 = 0, g2 = 0;
    mur_grupos(muro, &g1, &g2);
    const uint16_t base = pl_nGrupo_planta(pl);
    BOOL ok = base >= g1 && base <= g2;
    ASERTO(ok);
    if (ok) procgr_inicia(pl, g1, g2);
    double l = 0, c = 0, s = 0;
    // The direction is worked out once and used in each group, so the line built on every floor is
    // checked against the same one.
    p_parametros_segmento(p1, p2, &l, &c, &s);
    // One more than the largest identifier of the job's walls.
    uint16_t id = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(obra_muros(obra)); i++)
        if (mur_id(mur_muro(obra_muros(obra), i)) > id) id = mur_id(mur_muro(obra_muros(obra), i));
    id++;
    BOOL pedir = FALSO;
    // Goes up through the groups and stops at the first refusal. For a wall in groups 1 to 3 drawn
    // on group 2, it changes to 1 and notes it, returns to 2 without noting it, as that floor was
    // given to procgr_inicia, and then changes to 3 and notes it.
    for (uint16_t g = g1; ok && g <= g2; g++) {
        mv2_seccion_muro_en_grupo(id, muro, g);
        double izq = 0, der = 0;
        mur_espesor_planta(vdef_planta_activa_grupo(g), muro, &izq, &der);
        if (g != pl_nGrupo_planta(pl)) {
            pl = procgr_cambia_grupo(g, pl);
            if (g != base) procgr_anota_planta(pl);
        }
        ok = ev_entra_viga_entre_puntos(p1, p2, izq, der, CIERTO, c, s, 6, &pedir, &pl);
        if (!ok) pedir = CIERTO;
    }
    array_t *copiaMuros = NULL;
    if (ok) {
        // The walls as they were, for the undo step only: not copied while
        // the stack records nothing (the wall generation switches it off).
        const PilaUndoRedo_t *pila = unre_pila();
        if (pila == NULL || pila->activado) copiaMuros = mur_copia_muros(obra_muros(obra), obra);
        // Comes after the copy of the walls, so that the copy lacks the new one. The job gets its
        // own record under id, and muro stays with the caller.
        mur_anyade_copia(muro, id, *p1, *p2, obra);
        muro_t *nuevo = mur_busca_muro(id, obra_muros(obra));
        if (orientar && nuevo != NULL) mur_puntos_orientados(*p1, *p2, nuevo);
    }
    proc_grupos_t *registro = NULL;
    // Closes the work by groups with the result and answers the floor that is current afterwards,
    // which may not be the one the loop ended on. Nothing is closed when the range check stopped
    // the entry before procgr_inicia.
    if (procgr_en_curso() != NULL) pl = procgr_fin(ok, pl, modoVuelta, &registro);
    if (ok && registro == NULL) {
        // A group could not be saved or the copies missed one: every group
        // is back as it was, and so are the walls.
        mur_borra_muro(id, obra_muros(obra), obra);
        ok = FALSO;
    }
    if (ok) {
        if (!s_ficheroMurosDiferido) mur_lee_graba_fichero(obra, CIERTO);
        // The undo record takes over both the copy of the walls and the groups' record, hence the
        // pointer set to NULL, which keeps the release below from freeing the copy.
        unrece_accion_muros(obra, copiaMuros, registro, "#1278#");
        copiaMuros = NULL;
    }
    if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
    *planta = pl;
    // The data left by the wall are released before the saved section is copied over them, and the
    // saved copy is released last.
    vsec_libera_datos(actual);
    vsec_copia(&guardada, actual);
    vsec_libera_datos(&guardada);
    s_entrandoMuros = antesEntrando;
    s_datosMuro = antesDatos;
    if (pedirPrimero != NULL) *pedirPrimero = ok ? pedir : CIERTO;
    return ok;
}
