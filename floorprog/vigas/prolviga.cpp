// prolviga.cpp - lengthening a beam along its own line (prolviga.h).
#include "va.h"
#include "opc.h"
#include "prolviga.h"

#include <cmath>

#include "anavigas.h"
#include "apoyo.h"
#include "confgce.h"
#include "contviga.h"
#include "cursores.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "encuentr.h"
#include "entrprol.h"
#include "entrviga.h"
#include "ctrlmenu.h"
#include "entestad.h"
#include "iniu.h"
#include "bucledlg.h"
#include "linestat.h"
#include "listas.h"
#include "mensajes.h"
#include "mv2.h"
#include "opcentor.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "ptv.h"
#include "recurgen.h"
#include "refbroch.h"
#include "solvig.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"
#include "zonas.h"

// Drives the interactive lengthening of a beam and builds the result. A first click selects the
// beam, pointer moves redraw an exclusive-or preview from one of its ends, and a second click
// builds the stretch inside one undo step, which is taken back if building fails. The statics
// carry the selection and the preview from callback to callback, and the preview must be erased
// before they change. The builder, av_prolonga_viga, lengthens the beam itself, makes new beams,
// or does both, depending on the end's support and the option. Without a screen the drawing is
// skipped, but selecting and building still work.
#define MODULO_FUENTE "prolviga.cpp (UNIDIR)"

// The same type text wraps the floor in pv_opcion_prolongar and unwraps it in planta_de; the two
// have to agree.
#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_FILA "#6#"
#define RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define FILTRO_SIN_ABACOS 3   // vi_viga_mas_cercana: every type but 28
#define COLOR_POSIBLE 12
#define COLOR_SELECCION 14
#define TOLERANCIA_APOYO 0.003   // an existing support of the target beam

// The beam highlighted under the pointer while nothing is selected yet.
static viga_t *s_posible_viga_a_prolongar = NULL;
static viga_t *s_viga_seleccionada = NULL;
// The end of the selected beam the stretch starts from. It belongs to the beam and is not freed
// here, unlike s_ext and s_ultimoCursor, which are this module's own points.
static apoyo_t *s_ap_org = NULL;
static punto_t *s_ext = NULL;
// Doubles as the mark that a preview may be on screen: NULL means there is none to erase.
static punto_t *s_ultimoCursor = NULL;
// 1 builds the stretch with the selected beam's own section, 0 with the current beam's.
static int16_t s_prolongarMismaViga = 1;

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

// A click may put the floor back from its undo step, which replaces the
// floor record: the command's later callbacks of the same event take the
// new one.
static void deja_planta(void *datos, planta_uni_t *planta)
{
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

// Frees and clears in one go, so it can be called again on a point already dropped.
static void suelta(punto_t **p)
{
    if (*p != NULL) p_libera(*p);
    *p = NULL;
}

int16_t pv_prolongar_misma_viga(void) { return s_prolongarMismaViga; }
// Any non-zero value becomes 1, because the code compares the option with both 0 and 1.
void pv_pon_prolongar_misma_viga(int16_t valor) { s_prolongarMismaViga = valor != 0 ? 1 : 0; }
viga_t *pv_viga_seleccionada(void) { return s_viga_seleccionada; }

/* ---------------------------------------------------------------- drawing */

static void resalta(viga_t *vi, int16_t color, planta_uni_t *planta)
{
    // Works as a toggle: a second call with the same beam and colour takes the highlight off.
    // Calls therefore have to pair up, with the beam's shape unchanged in between.
    if (vi != NULL && planta != NULL && hay_pantalla()) dv_dibuja_viga(vi, color, 1, planta);
}

// The half-widths of the stretch: the option's (the current beam with
// option 0 at an end that is not free), else the beam's own.
static void anchos(viga_t *vi, apoyo_t *ap, double *izq, double *der)
{
    if (s_prolongarMismaViga == 0 && (ap == NULL || ap_tipo(ap) != APO_NADA)) {
        confgce_anchos_viga_actual(izq, der);
        return;
    }
    vi_anchos(vi, izq, der);
}

// What the target snaps to; the point is moved onto it.
static void *destino(punto_t *p, int8_t *tipo, planta_uni_t *planta)
{
    // The preview and the real build both come through here with the same half-widths, so the
    // stretch ends where the preview showed it.
    double izq = 0, der = 0;
    anchos(s_viga_seleccionada, s_ap_org, &izq, &der);
    const int16_t g = (int16_t)pl_nGrupo_planta(planta);
    *tipo = APO_NADA;
    return ep_busca_elemento(p, ap_punto(s_ap_org), tipo, planta, FALSO, izq, der, NULL, NULL, 2, g, g);
}

static void pv_dibuja_prolongacion(planta_uni_t *planta)
{
    if (s_ap_org == NULL || s_ext == NULL || !hay_pantalla()) return;
    // Snapping moves the point, so it works on a copy. s_ext keeps the plain foot, and a second
    // drawing from the same state gives the same figure and erases the first.
    punto_t q = *s_ext;
    int8_t tipo = APO_NADA;
    destino(&q, &tipo, planta);
    double izq = 0, der = 0;
    anchos(s_viga_seleccionada, s_ap_org, &izq, &der);
    dv_dibuja_viga_provisional(izq, der, ap_punto(s_ap_org), &q);
    ptv_dibuja_marca(&q, planta);
}

static void borra_prolongacion(planta_uni_t *planta)
{
    // Has to run before the end, the foot, the pointer position or the option changes; otherwise a
    // different figure is drawn and the old one stays on screen.
    if (s_ultimoCursor != NULL && s_ext != NULL) pv_dibuja_prolongacion(planta);   // exclusive-or: erased
}

// Draws nothing, so a preview on screen has to be erased first.
static void olvida_destino(void)
{
    s_ap_org = NULL;
    suelta(&s_ext);
    suelta(&s_ultimoCursor);
}

// The end of vi nearer to p.
static apoyo_t *extremo_cercano(viga_t *vi, const punto_t *p)
{
    apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
    // Squared distances are enough for a comparison. At equal distance the extreme end is taken.
    return p_dist2(p, ap_punto(o)) < p_dist2(p, ap_punto(e)) ? o : e;
}

// The preview's target for the pointer at p: the foot of the perpendicular
// on the beam's line when it falls beyond the beam.
static void pv_actualiza_destino(const punto_t *p, planta_uni_t *planta)
{
    borra_prolongacion(planta);
    suelta(&s_ext);
    s_ap_org = NULL;
    suelta(&s_ultimoCursor);
    // Stored before the returns below, so a pointer resting where there is no target is not worked
    // out again at each call.
    s_ultimoCursor = p_copia(p);
    const punto_t *o = vi_punto_origen(s_viga_seleccionada), *e = vi_punto_extremo(s_viga_seleccionada);
    punto_t *pie = p_pie_normal(p, o, e);
    if (pie == NULL) return;
    // Relative position along the beam, 0 at its origin and 1 at its extreme. On a beam from x = 0
    // to x = 4, a foot at x = 5 gives 1.25 and is a target, while one at x = 1 gives 0.25 and is
    // not. Exactly 0 or 1 passes.
    const double t = p_posicion_relativa_al_segmento(pie, o, e);
    if (t > 0.0 && t < 1.0) {
        p_libera(pie);
        if (hay_pantalla()) cur_Restaura();
        return;
    }
    // Chosen by the foot and not by the pointer, so moving past the other end of the beam switches
    // the end being lengthened.
    s_ap_org = extremo_cercano(s_viga_seleccionada, pie);
    s_ext = pie;
    pv_dibuja_prolongacion(planta);
}

/* ---------------------------------------------------------------- the command's callbacks */

BOOL pv_selecciona(const punto_t *punto, planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL) return FALSO;
    sonido_pitido(0);
    if (hay_pantalla()) ls_pon_punto_origen(punto);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    // The candidate's highlight is taken off before any of the refusals below, so none of them
    // leaves it on screen.
    resalta(s_posible_viga_a_prolongar, COLOR_POSIBLE, planta);
    s_posible_viga_a_prolongar = NULL;
    if (vi == NULL) return FALSO;
    if (vi_tipo(vi) == VMURO_OBRA) {
        di_DlogInfo("#1276#");
        return FALSO;
    }
    // Asked before anything is selected, so a refusal leaves no state behind.
    if (!opc_deja_calculo(CIERTO, planta)) return FALSO;   // the user keeps the results
    s_viga_seleccionada = vi;
    resalta(vi, COLOR_SELECCION, planta);
    met_fin_mensaje();
    // The origin point moves from the click to the nearer end. This does not fix the end to
    // lengthen, which pv_actualiza_destino picks anew from each pointer position.
    if (hay_pantalla()) ls_pon_punto_origen(ap_punto(extremo_cercano(vi, punto)));
    return CIERTO;
}

static int16_t pv_selecciona_viga(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    return pv_selecciona(punto, planta_de(datos)) ? 1 : 0;
}

static void pv_dibuja_sin_seleccion(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL) return;
    viga_t *vi = NULL;
    if (punto != NULL && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO)
        vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    // Returning here matters: toggling the same beam twice would make its highlight flicker.
    // Outside the drawing zone vi stays NULL, so the old candidate loses its highlight and none
    // replaces it.
    if (vi == s_posible_viga_a_prolongar) return;
    resalta(s_posible_viga_a_prolongar, COLOR_POSIBLE, planta);
    s_posible_viga_a_prolongar = vi;
    resalta(s_posible_viga_a_prolongar, COLOR_POSIBLE, planta);
}

static void pv_dibuja_con_seleccion(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || s_viga_seleccionada == NULL) return;
    if (punto != NULL && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        // An unmoved pointer is skipped, since each update erases the preview and draws it again.
        if (s_ultimoCursor == NULL || !p_igual(s_ultimoCursor, punto)) pv_actualiza_destino(punto, planta);
        return;
    }
    borra_prolongacion(planta);
    // Marks the preview as erased. Without this the next move would draw it once more instead of
    // erasing it, and leave a stray figure.
    suelta(&s_ultimoCursor);
}

// The stretch is over; the selection goes.
static void termina_prolongacion(planta_uni_t *planta)
{
    // Neither the preview nor the selection is drawn here. pv_prolonga_en has taken both off
    // already, and one more toggle would bring them back.
    olvida_destino();
    if (planta != NULL) pl_asigna_hayCambios(planta, CIERTO);
    if (planta != NULL) iniu_menus_planta(planta);
    s_viga_seleccionada = NULL;
    if (hay_pantalla()) cur_Restaura();
}

// A support of the target beam tb at p for the stretch, or NULL (refused).
static apoyo_t *apoyo_en_viga_destino(viga_t *tb, const punto_t *p, BOOL *nuevo, BOOL *dividir, planta_uni_t *planta)
{
    *nuevo = *dividir = FALSO;
    // A beam that already meets the end cannot take the stretch.
    const lista_t *l = ap_trozos(s_ap_org);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (trv_viga((trozo_viga_t *)l_dato(n)) == tb) return NULL;
    // A copy, because the search keeps the point when it finds a support and leaves it to this
    // function when it does not.
    punto_t *q = p_copia(p);
    apoyo_t *ap = ep_apoyo_existente(q, tb, TOLERANCIA_APOYO, FALSO, FALSO);   // frees q when it answers
    if (ap == NULL) p_libera(q);
    if (ap != NULL) {
        // A support found here is reused with both flags left FALSO, except on these two super
        // types, where the stretch is refused.
        const int8_t st = ap_super_tipo(ap);
        return st == APO_VIGA_D1 || st == APO_VIGA_D2 ? NULL : ap;
    }
    double izq = 0, der = 0;
    anchos(s_viga_seleccionada, s_ap_org, &izq, &der);
    const uint16_t g = pl_nGrupo_planta(planta);
    ap = ev_apoyo_en_viga(p, ap_punto(s_ap_org), APO_VIGA, tb, izq, der, g, g, dividir, planta);
    *nuevo = *dividir;
    // A support that needs no division counts as an existing one, so the caller retypes it and
    // leaves the target beam whole.
    return ap;
}

// The outlines at support ap of every beam meeting there, vi first.
static void rehace_en_union(apoyo_t *ap, viga_t *vi, planta_uni_t *planta)
{
    lista_t *vigas = ap_vigas_del_apoyo(ap, pl_vigas(planta));
    nodo_lista_t *nv = l_buscar(l_condicion_igual, vi, vigas);
    if (nv != NULL) {
        l_extraer(nv, vigas);
        l_insertar_cabeza(vi, vigas);
    }
    if (hay_pantalla()) dv_dibuja_vigas(vigas, PANTALLA, 0, planta);
    // At a support on a beam the joint is worked out against all beams of the floor; elsewhere
    // against the beams meeting there, with vi leading.
    if (ap_tipo(ap) == APO_VIGA) enc_calcula_encuentro(ap, NULL, 2, pl_vigas(planta), 1, planta);
    else enc_calcula_encuentro(ap, vi, 0, vigas, 1, planta);
    if (hay_pantalla()) dv_dibuja_vigas(vigas, PANTALLA, 0, planta);
    l_destruir(vigas);
}

// Tells the pieces vi had before the build from those the stretch gave it.
static BOOL en_piezas(trozo_viga_t *t, trozo_viga_t **piezas, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++)
        if (piezas[i] == t) return CIERTO;
    return FALSO;
}

// The old free end at ap, now inside vi: its two pieces of vi join and the
// support goes.
static void quita_extremo_antiguo(apoyo_t *ap, viga_t *vi, planta_uni_t *planta)
{
    // With one piece the support is still an end, and with more than two something else meets
    // there; in both cases it has to stay.
    if (ap == NULL || ap_num_trozos(ap) != 2) return;
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (trv_viga((trozo_viga_t *)l_dato(n)) != vi) return;
    // The support is freed only if the join succeeded and no piece refers to it any longer.
    if (av_une_viga_dividida(ap, vi, planta) && ap_num_trozos(ap) == 0) ap_libera(ap);
}

// Returns 0 when the click is ignored, with the selection kept for another try. Returns 1 when the
// attempt is over, built or taken back. *pplanta may then be a different floor record, which the
// caller has to use from there on.
int16_t pv_prolonga_en(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL || s_viga_seleccionada == NULL) return 0;
    // Worked out again from the click itself, so the result does not depend on a pointer move
    // having come before.
    pv_actualiza_destino(punto, planta);
    if (s_ext == NULL || s_ap_org == NULL) return 0;
    punto_t q = *s_ext;
    int8_t tipo = APO_NADA;
    void *elemento = destino(&q, &tipo, planta);
    // The minimum length applies only when nothing was snapped to; an element close to the end is
    // still a valid target.
    if (elemento == NULL && std::sqrt(p_dist2(&q, ap_punto(s_ap_org))) < PV_DISTANCIA_MINIMA) return 0;
    // The element the end already rests on: nothing to build.
    if (elemento != NULL && tipo == ap_tipo(s_ap_org) && elemento == ap_elemento(s_ap_org)) return 0;
    // Preview and highlight are toggled off while the beam still has the shape they were drawn
    // with.
    borra_prolongacion(planta);
    resalta(s_viga_seleccionada, COLOR_SELECCION, planta);
    // The step has to open before the first change. Even finding the support on the target beam
    // may alter the floor, and a failure further down relies on this step to put it back.
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_FILA);

    viga_t *vi = s_viga_seleccionada;
    apoyo_t *apFin = s_ap_org;
    // Both flags are read now because the build may alter the end's support, and the tidying
    // afterwards depends on what it was before.
    const BOOL libre = ap_tipo(apFin) == APO_NADA;
    const BOOL enPilar = ap_tipo(apFin) == APO_PILAR;
    BOOL nuevo = FALSO, dividir = FALSO;
    apoyo_t *apDestino = NULL;
    viga_t *vigaDestino = NULL;
    if (tipo == APO_VIGA || tipo == APO_VIGA_D1) {
        vigaDestino = (viga_t *)elemento;
        apDestino = apoyo_en_viga_destino(vigaDestino, &q, &nuevo, &dividir, planta);
    } else {
        apDestino = ap_crea(tipo == APO_PILAR ? APO_PILAR : APO_NADA, p_copia(&q), tipo == APO_PILAR ? elemento : NULL);
        nuevo = CIERTO;
    }
    BOOL hecho = FALSO;
    if (apDestino == NULL) {
        di_DlogInfo("#838#");
    } else {
        double izq = 0, der = 0;
        anchos(vi, apFin, &izq, &der);
        // A target whose stretch reaches a column becomes a support on it.
        int8_t tOrg = ap_tipo(apFin), tDest = ap_tipo(apDestino);
        apoyo_t *o = apFin;
        if (tDest != APO_PILAR) {
            apoyo_t *antes = apDestino;
            cv_apoyos_en_pilares(&o, &apDestino, NULL, NULL, &tOrg, &tDest, NULL, vigaDestino, izq, der, FALSO,
                                 nuevo, FALSO, planta);
            if (apDestino != antes) {
                // The new support rests on a column, so the former target beam must be neither
                // divided nor retyped.
                vigaDestino = NULL;
                nuevo = CIERTO;
                dividir = FALSO;
            }
        }
        lista_t *cambiados = l_crear();
        if (vigaDestino != NULL) {
            if (!nuevo) {
                // The call returns the former type. A free end that has now become a support on a
                // beam joins the list to be renumbered; one that was already a support does not.
                const int8_t antes = ap_asigna_tipo(APO_VIGA, apDestino);
                if (antes == APO_NADA) l_insertar_cola(apDestino, cambiados);
            } else if (dividir) {
                av_divide_viga(apDestino, vigaDestino, planta);
                l_insertar_cola(apDestino, cambiados);
            } else {
                l_insertar_cola(apDestino, cambiados);   // a free end of the target beam lengthened
            }
        }
        const uint16_t nAntes = vi_num_trozos_viga(vi);
        // Room for at least one pointer, so the size asked for is not zero.
        trozo_viga_t **antes = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *) * (nAntes > 0 ? nAntes : 1));
        // Has to be taken before the build, which adds pieces to vi when it lengthens it.
        for (uint16_t i = 0; i < nAntes; i++) antes[i] = vi_trozo_viga(i, vi);
        int32_t ampliacion = 0;
        apoyo_t *objetivo = apDestino;
        lista_t *nuevas = av_prolonga_viga(vi, apFin, &objetivo, cambiados, &ampliacion, planta);
        if (nuevas == NULL || l_vacia(nuevas)) {
            // Only a NULL result brings the message. An empty list ends the attempt without one,
            // and both are taken back below.
            if (nuevas == NULL) di_DlogInfo("#838#");
            if (nuevas != NULL) l_destruir(nuevas);
            // The target beam divided, its free end moved, the end of the
            // beam changed: all of it goes back with the floor.
            if (nuevo && !dividir && vigaDestino == NULL && ap_num_trozos(apDestino) == 0) ap_libera(apDestino);
        } else {
            // A NULL head means vi took the whole stretch itself. Once it is removed the list may
            // be empty and still stand for success.
            if (l_cabeza(nuevas) == NULL) l_extraer_cabeza(nuevas);
            if (libre) {
                apoyo_t *union_ = objetivo;
                if (!l_vacia(nuevas)) {
                    viga_t *primera = (viga_t *)l_dato(l_primero(nuevas));
                    union_ = vi_apoyo_origen(primera);
                    // New beams run in canonical order, not along the stretch. With a single beam
                    // from joint to target its origin is the joint; if it runs from target to
                    // joint its origin is the target, so the other end is used.
                    if (union_ == objetivo) union_ = vi_apoyo_extremo((viga_t *)l_dato(l_ultimo(nuevas)));
                }
                if (l_vacia(nuevas)) union_ = objetivo;
                rehace_en_union(union_, vi, planta);
            }
            BOOL colocada = CIERTO;
            // From a column the stretch consists of new beams only, so vi has no new pieces to
            // place.
            if (!enPilar) {
                for (uint16_t i = 0; colocada && i < vi_num_trozos_viga(vi); i++) {
                    trozo_viga_t *t = vi_trozo_viga(i, vi);
                    // Pieces from before the build are already placed on the floor.
                    if (en_piezas(t, antes, nAntes)) continue;
                    lista_t *l = ptv_coloca_trozo(t, pl_panyos(planta), planta);
                    if (l == NULL) colocada = FALSO;
                    else l_destruir(l);
                }
            }
            if (libre && colocada) {
                // Joining comes after the new pieces are placed, and the meetings are worked out
                // last, on the joined beam.
                quita_extremo_antiguo(apFin, vi, planta);
                mv2_rehace_encuentros(vi, NULL, NULL, NULL, NULL, NULL, planta);
            }
            // The list is given up on both branches, so nuevas is cleared below and not touched
            // again.
            if (colocada) colocada = ptv_inserta_vigas(nuevas, CIERTO, 1, FALSO, FALSO, planta);
            else l_destruir(nuevas);
            nuevas = NULL;
            // If placing or inserting failed, hecho stays FALSO and the whole step is taken back.
            if (colocada) {
                rb_numera_apoyos_planta(cambiados, FALSO, planta);   // takes the list
                cambiados = NULL;
                pl_asigna_rehacer_alivigas(planta, 1);
                unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_FILA);
                hecho = CIERTO;
                if (hay_pantalla()) ls_pon_punto_origen(ap_punto(objetivo));
            }
        }
        mem_free(antes);
        if (cambiados != NULL) l_destruir(cambiados);
    }
    // The floor goes back first and the step is cancelled after. Beams and supports of the
    // replaced floor must not be used from here on; termina_prolongacion merely clears the
    // pointers to them.
    if (!hecho) {
        *pplanta = planta = unrece_vuelve_al_paso_abierto(planta);
        unre_anula_accion();   // nothing built: the step closes unrecorded
    }
    termina_prolongacion(planta);
    return 1;
}

static int16_t pv_prolonga(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    const int16_t r = pv_prolonga_en(punto, &planta);
    deja_planta(datos, planta);
    return r;
}

static int16_t pv_fin_sin_seleccion(rcpOpc *, vplan_salida_t *, void *, void *)
{
    // Ending the command step with nothing selected is how the user reaches the options dialog.
    sonido_pitido(1);
    suelta(&s_ultimoCursor);
    pv_dialogo_opciones();
    return 0;
}

static int16_t pv_fin_con_seleccion(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    sonido_pitido(1);
    // Erased before the target is forgotten, since the erasing draws from it. Only the selection
    // is dropped and the floor stays as it is.
    borra_prolongacion(planta);
    olvida_destino();
    resalta(s_viga_seleccionada, COLOR_SELECCION, planta);
    s_viga_seleccionada = NULL;
    if (hay_pantalla()) cur_Restaura();
    return 1;
}

static int16_t pv_al_finalizar(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    met_fin_mensaje();
    borra_prolongacion(planta);
    olvida_destino();
    resalta(s_viga_seleccionada, COLOR_SELECCION, planta);
    // At most one of the two highlights is on, because selecting a beam clears the candidate; the
    // call for the other gets NULL and draws nothing.
    resalta(s_posible_viga_a_prolongar, COLOR_POSIBLE, planta);
    s_viga_seleccionada = s_posible_viga_a_prolongar = NULL;
    return 1;
}

int pv_opcion_prolongar(char tecla, int opcion, void *planta)
{
    // Option 0 needs a current beam. If none is chosen, its selection is started instead and this
    // command does not begin. An opcion of -1 skips the check.
    if (opcion != -1 && s_prolongarMismaViga == 0 && !confgce_esta_seleccionada_VigaActual()) {
        confgce_selecciona_VigaActual();
        va_ultima_opcion_viga(9);
        ctrlm_activa_opcion(0, 6, planta);
        return 0;
    }
    // The wrapper carries the floor to the callbacks and lets deja_planta exchange it for them
    // when a click replaces the record.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcmue_opcion_mover(vplan_salida_actual(), tecla, opcion, d, NULL, pv_al_finalizar, NULL,
                                      pv_selecciona_viga, pv_prolonga, pv_dibuja_sin_seleccion,
                                      pv_dibuja_con_seleccion, NULL, pv_fin_sin_seleccion, pv_fin_con_seleccion, NULL,
                                      NULL);
    dgen_libera(&d);
    return r;
}

int pv_op_prolonga_vigas(char tecla, int opcion, void *planta) { return pv_opcion_prolongar(tecla, opcion, planta); }

void pv_redibuja(planta_uni_t *planta)
{
    if (planta == NULL || !hay_pantalla()) return;
    // For use after the screen was repainted: each figure is drawn exactly once, as drawing over
    // one still visible would erase it.
    if (s_viga_seleccionada == NULL) resalta(s_posible_viga_a_prolongar, COLOR_POSIBLE, planta);
    resalta(s_viga_seleccionada, COLOR_SELECCION, planta);
    if (s_ultimoCursor != NULL && s_ap_org != NULL && s_ext != NULL) pv_dibuja_prolongacion(planta);
}

/* ---------------------------------------------------------------- the options dialog */

BOOL pv_dialogo_opciones(void)
{
    if (!hay_pantalla()) return FALSO;
    qdlog dlg = res_LeeDialogo(RECURSOS, PV_DIALOGO_OPCIONES, -2);
    if (dlg == NULL) return FALSO;
    // Radio item 0 stands for option 0 ("the current beam"), item 1 for 1.
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, s_prolongarMismaViga == 0 ? 0 : 1));
    const int16_t r = dlg_EjecutaDlog(dlg);
    BOOL aceptado = FALSO;
    // Any other answer leaves the option as it was.
    if (r == 1) {
        s_prolongarMismaViga = dlg_ItemMarcado(dlg_GetItem(dlg, 0)) ? 0 : 1;
        aceptado = CIERTO;
    }
    dlg_LiberaDlog(dlg);
    return aceptado;
}

void pv_reinicia(void)
{
    // Forgets without drawing, so it needs no floor and erases nothing from the screen.
    olvida_destino();
    s_viga_seleccionada = s_posible_viga_a_prolongar = NULL;
    s_prolongarMismaViga = 1;
}

/* ---------------------------------------------------------------- the builder */

static lista_t *una_nula(void)
{
    // A list holding a single NULL says that the beam was lengthened and no new beams came of it,
    // which an empty list, meaning nothing was built, could not tell.
    lista_t *l = l_crear();
    l_insertar_cola(NULL, l);
    return l;
}

// New beams over the spans of the ordered supports, from node desde on,
// each running in the canonical order; their sections the current beam's,
// sides turned where a beam runs against the section's sense (girar: the
// section is the sense of a beam running against the stretch).
static void vigas_de_tramos(lista_t *ordenados, nodo_lista_t *desde, BOOL girar, lista_t *vigas)
{
    nodo_lista_t *n = desde;
    while (n != NULL) {
        nodo_lista_t *m = l_siguiente(n, ordenados);
        if (m == NULL) break;
        apoyo_t *ini = (apoyo_t *)l_dato(n), *fin = (apoyo_t *)l_dato(m);
        const BOOL inv = ap_orden_invertido(ini, fin);
        // The two turns cancel out: a beam running against the stretch, with a section that also
        // refers to that sense, keeps its sides.
        l_insertar_cola(av_crea_viga_de_tramo(inv ? fin : ini, inv ? ini : fin, inv != girar), vigas);
        // A support on a beam ends one span and starts the next, while other supports come in
        // pairs. With E, V, P1, P2, D, where V is on a beam and P1, P2 on a column, the spans are
        // E-V, V-P1 and P2-D.
        n = ap_tipo(fin) == APO_VIGA ? m : l_siguiente(m, ordenados);
    }
}

// Returns NULL when the stretch is refused, an empty list when there is nothing to build, a list
// with a lone NULL when vi took it all, and otherwise the new beams, which the caller has to
// insert. *apDestino may be replaced by another support, so the caller must read it again.
// Supports that changed are added to cambiados.
lista_t *av_prolonga_viga(viga_t *vi, apoyo_t *apExt, apoyo_t **apDestino, lista_t *cambiados, int32_t *ampliacion,
                          planta_uni_t *planta)
{
    ASERTO(vi != NULL && apExt != NULL && apDestino != NULL && *apDestino != NULL && planta != NULL);
    if (ampliacion != NULL) *ampliacion = 0;
    if (vi == NULL || apExt == NULL || apDestino == NULL || *apDestino == NULL || planta == NULL) return NULL;
    datosSeccionViga *actual = confgce_datos_viga_actual();
    if (s_prolongarMismaViga == 1 && actual != NULL) {
        // With option 1 the current beam's section becomes a copy of vi's, because the new beams
        // take theirs from the current beam. It stays that way after the return.
        vsec_libera_datos(actual);
        vsec_copia(vi_seccion(vi), actual);
    }
    double izq = 0, der = 0;
    // Read after the copy above, so with option 1 these are the half-widths of vi's section.
    confgce_anchos_viga_actual(&izq, &der);
    const uint16_t g = pl_nGrupo_planta(planta);
    apoyo_t *destino = *apDestino;
    const int8_t tipo = ap_super_tipo(apExt);

    if (tipo == APO_PILAR || tipo == APO_VIGA_D2 || tipo == APO_VIGA || tipo == APO_VIGA_D1) {
        // A stretch from a supported end is new beams from a support of its own.
        apoyo_t *desde = tipo == APO_PILAR     ? ap_crea(APO_PILAR, p_copia(ap_punto(apExt)), ap_elemento(apExt))
                         : tipo == APO_VIGA_D2 ? ap_crea(APO_VIGA_D2, p_copia(ap_punto(apExt)), ap_apoyo(apExt))
                                               : apExt;
        const BOOL alReves = s_prolongarMismaViga == 1 && ap_orden_invertido(destino, desde);
        lista_t *l = alReves ? av_crea_vigas_entre_apoyos(destino, desde, izq, der, g, g, planta, cambiados,
                                                          ampliacion, CIERTO)
                             : av_crea_vigas_entre_apoyos(desde, destino, izq, der, g, g, planta, cambiados,
                                                          ampliacion, CIERTO);
        // If no beam used the support made above it is freed here; apExt itself belongs to vi and
        // is left alone.
        if ((l == NULL || l_vacia(l)) && desde != apExt && ap_num_trozos(desde) == 0) ap_libera(desde);
        return l;
    }

    // A free end: the ordinary case.
    ap_asigna_tipo(APO_VIGA, apExt);
    const int solape = sv_solape_viga(apExt, destino, izq + der, pl_vigas(planta), vi, NULL, NULL, NULL, 974, 975,
                                      pl_vigas(planta), 0, planta, g, g);
    // The end counts as a support on a beam just for the overlap test. Its type goes back before
    // the result is looked at, so no return leaves it changed.
    ap_asigna_tipo(APO_NADA, apExt);
    if (solape != 0) return l_crear();
    lista_t *apoyos = l_crear();
    l_insertar_cola(apExt, apoyos);
    l_insertar_cola(destino, apoyos);
    viga_t *vigaDest = ap_tipo(destino) == APO_VIGA ? (viga_t *)ap_elemento(destino) : NULL;
    const int cruces = av_cruces_de_linea(apExt, destino, izq, der, g, g, apoyos, cambiados, vi, vigaDest, ampliacion,
                                          planta);
    // Negative is a refusal and gives NULL, zero means nothing to build and gives the empty list.
    if (cruces <= 0) {
        l_destruir(apoyos);
        return cruces == 0 ? l_crear() : NULL;
    }
    // Along the stretch, from the end to the target.
    lista_t *ordenados = av_ordena_apoyos(apoyos, apExt, destino);
    l_destruir(apoyos);
    // Thinning out the supports may remove the target. The last one left then becomes the target,
    // for the caller as well.
    if (av_depura_apoyos(ordenados, destino, apExt, destino, FALSO, CIERTO, planta) && !l_vacia(ordenados))
        *apDestino = destino = (apoyo_t *)l_dato(l_ultimo(ordenados));
    ASERTO(!l_vacia(ordenados) && l_dato(l_primero(ordenados)) == apExt);
    // Checked again apart from the assertion: the spans below are counted from the first support,
    // which has to be the end of vi.
    if (l_vacia(ordenados) || l_dato(l_primero(ordenados)) != apExt) {
        l_destruir(ordenados);
        return NULL;
    }
    const BOOL alFinal = apExt == vi_apoyo_extremo(vi);
    BOOL mismaViga = CIERTO;
    if (s_prolongarMismaViga == 0 && actual != NULL) {
        datosSeccionViga girada;
        vsec_inicia(&girada);
        // The section is first turned to the sense of the stretch, so the comparison with the
        // current beam's is side by side. If they differ, vi is left as it is and the whole
        // stretch becomes new beams.
        vsec_copia_con_sentido(!alFinal, FALSO, vi_seccion(vi), &girada);
        mismaViga = vi_secciones_iguales(&girada, actual);
        vsec_libera_datos(&girada);
    }
    lista_t *vigas = l_crear();
    nodo_lista_t *n = l_primero(ordenados);
    nodo_lista_t *m = l_siguiente(n, ordenados);
    // Only the first span goes to vi itself; what follows becomes new beams.
    if (m != NULL && mismaViga) {
        apoyo_t *sig = (apoyo_t *)l_dato(m);
        // The supports are given in vi's own sense, from the old end outwards at its extreme and
        // towards the old end at its origin, so the beam keeps its direction.
        if (alFinal) av_alarga_viga(vi, apExt, sig, CIERTO);
        else av_alarga_viga(vi, sig, apExt, FALSO);
        // Past a column the next span starts at the second support of the pair. If the column was
        // the last support this is NULL, and no further beams are made.
        n = ap_tipo(sig) == APO_VIGA || ap_tipo(sig) == APO_NADA ? m : l_siguiente(m, ordenados);
    }
    // Lengthened from its origin, vi runs against the stretch, and so does the section copied from
    // it with option 1.
    vigas_de_tramos(ordenados, n, s_prolongarMismaViga == 1 && !alFinal, vigas);
    l_destruir(ordenados);
    if (l_vacia(vigas)) {
        l_destruir(vigas);
        return una_nula();
    }
    return vigas;
}
