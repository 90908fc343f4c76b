// compplan.cpp - the floor check before saving and its reports.
#define MODULO_FUENTE "fichplan (ceGEN)"

#include "compplan.h"
#include "indplan.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "alivigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "fichplan.h"
#include "recintos.h"
#include "contviga.h"
#include "convers.h"
#include "defmath.h"
#include "dlginfo.h"
#include "fila.h"
#include "panyo.h"
#include "planta.h"
#include "plat_proceso.h"
#include "solvig.h"
#include "tramopil.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"
#include "vdefobra.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigincl.h"
#include "vigmuro.h"
#include "obramat.h"
#include "murobra.h"
#include "obra.h"
#include "pantuni.h"

// Longest list text kept before the cut. With the "..." and its terminator a buffer needs 247
// bytes, which the caller must provide because no size is passed.
#define FPL_CORTE_LISTA 243

/* ---------------------------------------------------------------- reports */

void fpl_lista_texto_elementos(const lista_t *lista, const lista_t *base, char *texto, fpl_nombre_t nombre)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    // Set first, so that an empty or NULL-free list leaves an empty string and not old buffer
    // contents.
    texto[0] = '\0';
    size_t lon = 0;
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista)) {
        // A name longer than 63 characters is cut here, before the length of the whole list is
        // considered.
        char elemento[64];
        if (nombre != NULL) {
            const char *t = nombre(l_dato(n));
            snprintf(elemento, sizeof elemento, "%s", t != NULL ? t : "");
        } else {
            // Without a name function an element is shown by its position in base, so base must be
            // given. An element that is not found is shown as 0.
            nodo_lista_t *m = l_buscar(l_condicion_igual, l_dato(n), base);
            ASERTO(m != NULL);
            snprintf(elemento, sizeof elemento, "%d", m != NULL ? (int)l_posicion_nodo(m, base) : 0);
        }
        const std::string trozo = (lon > 0 ? std::string(", ") : std::string()) + elemento;
        // Cuts between elements, not inside one. With 240 characters written, ", 12" would make
        // 244, over the limit, so "..." takes its place and the rest of the list is dropped.
        if (lon + trozo.size() > FPL_CORTE_LISTA) {
            // Four bytes, so the terminator goes with the dots.
            memcpy(texto + lon, "...", 4);
            return;
        }
        memcpy(texto + lon, trozo.c_str(), trozo.size() + 1);
        lon += trozo.size();
    }
}

// Shows a printf-style message given as a key such as "#541#" or as plain text. The arguments must
// match the placeholders of the expanded text, which the compiler cannot check here.
void fpl_error(const char *mensaje, ...)
{
    ASERTO_PUNTERO(mensaje);
    if (mensaje == NULL) return;
    char *expandido = msg_expande(mensaje);
    // When the key cannot be expanded the key itself serves as the format, so the user still sees
    // which message it was.
    const char *formato = expandido != NULL ? expandido : mensaje;
    // Leaves 300 characters for what the arguments add. A cut list takes at most 246 of them;
    // vsnprintf drops what goes beyond.
    std::vector<char> texto(strlen(formato) + 301);
    va_list ap;
    va_start(ap, mensaje);
    vsnprintf(texto.data(), texto.size(), formato, ap);
    va_end(ap);
    if (expandido != NULL) msg_libera(expandido);
    // The finished text goes in as an argument of "%s", so a percent sign in a column name is not
    // read as a placeholder.
    di_DlogError("%s", 0, texto.data());
}

// Takes ownership of lista: it is destroyed here whether or not anything was shown, so the caller
// must not use or free it afterwards. An empty list shows nothing.
void fpl_error_lista(lista_t *lista, const lista_t *base, const char *mensaje, uint16_t nGrupo)
{
    ASERTO(lista && base);
    if (lista == NULL) return;
    if (l_longitud(lista) > 0 && base != NULL) {
        char texto[FPL_TAM_TEXTO_LISTA];
        fpl_lista_texto_elementos(lista, base, texto, NULL);
        // 65535 stands for no group: the message then takes the list text alone. With another
        // value its text must have a second, integer placeholder.
        if (nGrupo != 65535) fpl_error(mensaje, texto, (int)nGrupo);
        else fpl_error(mensaje, texto);
    }
    l_destruir(lista);
}

// Returns a static buffer that the next call overwrites, so the text must be copied or used before
// calling again. A NULL support gives an empty string.
const char *fpl_texto_punto_apoyo(apoyo_t *ap)
{
    // Room for two coordinates of any size a job holds; cut beyond.
    static char buffer[96];
    buffer[0] = '\0';
    ASERTO_PUNTERO(ap);
    if (ap == NULL) return buffer;
    const punto_t *p = ap_punto(ap);
    snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", p->x, p->y);
    return buffer;
}

// Works in two ways. With lista NULL it shows an error for each column found; with a list it shows
// nothing and collects the panels instead. The result is CIERTO in both cases when at least one
// column was found.
BOOL fpl_pilares_en_panyos_unidireccionales(planta_uni_t *pl, lista_t *lista)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return FALSO;
    BOOL hay = FALSO;
    const lista_t *pilares = pl_pilares(pl), *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        lista_t *trozos = pl_trozos_en_pilar(bp, NULL, pl);
        // Only columns with no beam piece at them are tested against the panels.
        const BOOL libre = l_longitud(trozos) == 0;
        l_destruir(trozos);
        if (!libre) continue;
        // Panel number for the message, counted from 1. It advances in the loop header, so panels
        // skipped by continue are counted too and the number matches the list position.
        int32_t i = 1;
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos), i++) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa == NULL || !(pa_unidir(pa) || pa_es_alveoplaca(pa)) || pa_punto_dentro(bp_centro(bp), pa) == 0)
                continue;
            hay = CIERTO;
            if (lista == NULL) {
                di_DlogError("#1814#", 0, bp_nombre(bp), (int)i);
                // One message per column is enough, even if its centre also lies in a later panel.
                break;
            }
            // Several columns may stand in the same panel, which is wanted once.
            l_insertar_unico(pa, lista);
        }
    }
    return hay;
}

/* ---------------------------------------------------------------- the check */

static BOOL fpl_es_tipo(const viga_t *vi, std::initializer_list<int> tipos)
{
    // An empty set of kinds matches nothing.
    for (int t : tipos)
        if (vi_tipo(vi) == t) return CIERTO;
    return FALSO;
}

// Foundation columns: started on foundation elements of a foundation floor
// (541), or starting in this group on beams that cannot carry them (765).
static BOOL fpl_pilares_de_cimentacion(planta_uni_t *pl)
{
    lista_t *l541 = l_crear(), *l765 = l_crear();
    const lista_t *pilares = pl_pilares(pl);
    // Only a foundation floor can fill the first list; on other floors every column goes on to the
    // beam test.
    const BOOL deCimentacion = pl_es_de_cimentacion(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        // Other columns are not this check's concern.
        if (bp == NULL || bp_cimentacion_o_apeo(bp) != 'C') continue;
        // A part of a shear wall is named by the first column of its wall,
        // which is listed once for all its parts.
        bigpilar_t *nombrado = bp;
        if (bp_es_de_pantalla(bp)) {
            const pantalla_uni_t *paun = paun_pantalla_de_pilar(bp, pl, NULL);
            nombrado = paun != NULL ? paun_primer_pilar(paun) : NULL;
            // A part whose wall or first column cannot be found has no name to report and is
            // passed over.
            if (nombrado == NULL) continue;
        }
        double modulo = 0.0;
        // A column listed here skips the beam test, so the same column does not go into both lists
        // on its own account.
        if (deCimentacion && bp_modulo_balasto_base(bp, pl, &modulo, pl_obra(pl))) {
            l_insertar_unico(nombrado, l541);
            continue;
        }
        uint16_t ngi = 0, ngf = 0;
        bp_grupos(bp, &ngi, &ngf);
        // Beams matter only in the group where the column starts; one that starts in group 2 is
        // not judged when group 3 is checked.
        if (ngi != pl_nGrupo_planta(pl)) continue;
        lista_t *trozos = pl_trozos_en_pilar(bp, NULL, pl);
        // The column is listed when at least one beam is not a VPIL_PANTALLA and none is of the
        // special kinds. One special beam clears it, whatever the others are, and a column without
        // beam pieces is not listed.
        BOOL noPantalla = FALSO, especial = FALSO;
        for (nodo_lista_t *m = l_primero(trozos); m != NULL; m = l_siguiente(m, trozos)) {
            const viga_t *vi = trv_viga((trozo_viga_t *)l_dato(m));
            if (vi == NULL) continue;
            if (vi_tipo(vi) != VPIL_PANTALLA) noPantalla = CIERTO;
            if (fpl_es_tipo(vi, {VTIPO_26, VTIPO_7, VTIPO_27, VMURO_OBRA})) especial = CIERTO;
        }
        if (l_longitud(trozos) > 0 && noPantalla && !especial) l_insertar_unico(nombrado, l765);
        l_destruir(trozos);
    }
    BOOL ok = CIERTO;
    // Both lists are shown by column name, without a base list, and are freed here even when
    // empty.
    for (auto [l, msg] : {std::pair<lista_t *, const char *>{l541, "#541#"}, {l765, "#765#"}}) {
        if (l_longitud(l) > 0) {
            char texto[FPL_TAM_TEXTO_LISTA];
            fpl_lista_texto_elementos(l, NULL, texto, [](void *e) { return bp_nombre((bigpilar_t *)e); });
            fpl_error(msg, texto);
            ok = FALSO;
        }
        l_destruir(l);
    }
    return ok;
}

// The beams of a shear wall of one-way floors stand on one soil stress.
static BOOL fpl_tensiones_de_pantallas(planta_uni_t *pl)
{
    BOOL ok = CIERTO;
    const lista_t *pantallas = pl_pantallas(pl);
    for (nodo_lista_t *m = l_primero(pantallas); m != NULL; m = l_siguiente(m, pantallas)) {
        const pantalla_uni_t *paun = (const pantalla_uni_t *)l_dato(m);
        int16_t nv = 0;
        viga_t **vis = paun != NULL ? paun_vigas(paun, &nv) : NULL;
        double menor = 0.0, mayor = 0.0;
        // Tells whether a beam has been read. Without it the initial 0.0 would count as a stress
        // and become the minimum of every wall.
        BOOL hay = FALSO;
        for (int16_t i = 0; i < nv; i++) {
            if (vis[i] == NULL) continue;
            double tension = 0.0;
            vi_datos_terreno(vis[i], &tension, pl_obra(pl));
            if (!hay) menor = mayor = tension;
            menor = std::fmin(menor, tension);
            mayor = std::fmax(mayor, tension);
            hay = CIERTO;
        }
        // Comparing the two extremes compares all the beams: stresses of 2.0, 2.0 and 2.5 give 2.0
        // and 2.5, and one message for the wall with both values.
        if (hay && !SON_IGUALES(menor, mayor)) {
            const bigpilar_t *bp = paun_primer_pilar(paun);
            fpl_error("#605#", bp != NULL ? bp_nombre(bp) : "", menor, mayor);
            ok = FALSO;
        }
    }
    return ok;
}

// A width that no beam of its kind may have.
static BOOL fpl_ancho_incorrecto(planta_uni_t *pl, viga_t *vi)
{
    const double ancho = vi_ancho(vi);
    // Upper limit of the width in metres. The strip footing is asked about first, since a beam
    // that passed both tests would otherwise get the lower limit of 2.5.
    double limite = 2.0;
    if (vi_es_viga_de_zapata_corrida(vi, pl_obra(pl))) limite = 5.0;
    else if (vi_es_viga_cimentacion(vi, pl_obra(pl))) limite = 2.5;
    if (ancho < 0.0) return CIERTO;
    // Widths under 5 cm, zero included, are accepted only for these two kinds.
    if (ancho < 0.05 && vi_tipo(vi) != VTIPO_6 && vi_tipo(vi) != BABACO) return CIERTO;
    // The small margin lets a width stored with rounding error pass: against 2.0, a width of
    // 2.00004 is accepted and 2.0001 is not.
    if (ancho > limite + 0.00005) return CIERTO;
    // A VTIPO_6 beam may be thin or have no width, but it fails when its total depth is zero.
    return vi_tipo(vi) == VTIPO_6 && vi_canto_total(pl, vi) == 0.0;
}

// The lists of the first beam loop reported together after it.
struct fpl_listas_vigas_t {
    // Each list is named after the message that reports it. The struct owns them, so whoever
    // destroys one early must set its member to NULL.
    lista_t *l826 = l_crear(), *l534 = l_crear(), *l535 = l_crear(), *l536 = l_crear(), *l1502 = l_crear(),
            *l1463 = l_crear(), *l383 = l_crear(), *l1226 = l_crear(), *l1500 = l_crear(), *l410 = l_crear(),
            *l764 = l_crear();
    fpl_listas_vigas_t() = default;
    // A copy would hold the same list pointers, and both destructors would free them.
    fpl_listas_vigas_t(const fpl_listas_vigas_t &) = delete;
    fpl_listas_vigas_t &operator=(const fpl_listas_vigas_t &) = delete;
    ~fpl_listas_vigas_t()
    {
        // Lists already reported are NULL by now; this frees those left over.
        for (lista_t *l : {l826, l534, l535, l536, l1502, l1463, l383, l1226, l1500, l410, l764})
            if (l != NULL) l_destruir(l);
    }
};

// CIERTO when the piece has a panel that is not a hueco on at least one side. A side without a
// panel counts as nothing.
static BOOL fpl_hay_panyo_macizo(const trozo_viga_t *t)
{
    return (t->panyo1 != NULL && !pa_hueco(t->panyo1)) || (t->panyo2 != NULL && !pa_hueco(t->panyo2));
}

// Flanges, panels in the downstand, levels, depths and bar series of one
// beam.
static void fpl_pasos_de_canto(planta_uni_t *pl, viga_t *vi, int n, BOOL modoPrueba, fpl_listas_vigas_t &listas,
                               BOOL *ok)
{
    const double alaIzq = vi_ala_izquierda(vi), alaDer = vi_ala_derecha(vi);
    const uint16_t nt = vi_num_trozos_viga(vi);
    // A flanged beam of no flange depth takes it from a slab beside it.
    if (fpl_es_tipo(vi, {VT_CANTOF, VT_INV_CANTOF}) && vi_canto_ala(vi) == 0.0 && (alaIzq > 0.0 || alaDer > 0.0)) {
        BOOL conPanyo = FALSO;
        // One such panel beside one piece is enough for the whole beam.
        for (uint16_t i = 0; i < nt && !conPanyo; i++) conPanyo = fpl_hay_panyo_macizo(vi_trozo_viga(i, vi));
        if (!conPanyo) {
            fpl_error("#385#", n);
            *ok = FALSO;
        }
    }
    // Joist-floor beams with flanges need a one-way panel on each flange.
    if (fpl_es_tipo(vi, {VPLANA_BOVEDILLA, VCELOSIA, VPRETENSADA}) && (alaIzq > 0.0 || alaDer > 0.0)) {
        // Number of panels each piece must have: one per flange.
        const int alas = (alaIzq > 0.0 ? 1 : 0) + (alaDer > 0.0 ? 1 : 0);
        // Used only when there is a single flange, so with two flanges the value does not matter.
        const int32_t ladoAla = alaIzq > 0.0 ? LADO_TRV_IZQ : LADO_TRV_DER;
        for (uint16_t i = 0; i < nt; i++) {
            trozo_viga_t *t = vi_trozo_viga(i, vi);
            int panyos = 0;
            for (panyo_t *pa : {t->panyo1, t->panyo2}) {
                if (pa == NULL || !pa_unidir(pa)) continue;
                // With one flange on the left, a one-way panel on the right does not count. With
                // two flanges both sides count, and both are needed.
                if (alas == 1 && trv_lado_de_panyo(t, pa, CIERTO) != ladoAla) continue;
                panyos++;
            }
            if (panyos >= alas) continue;
            // In a beam of several pieces, a piece with an unaligned meeting at either end is let
            // off the flange rule.
            if (nt >= 2 && (cv_encuentro_no_alineado(ap_punto(t->apOrg), t->apExt, 0, NULL) ||
                            cv_encuentro_no_alineado(ap_punto(t->apExt), t->apOrg, 0, NULL)))
                continue;
            l_insertar_cola(vi, listas.l826);
            // The beam is listed once, however many of its pieces fail.
            break;
        }
    }
    BOOL entre = FALSO;
    if (vi_hay_panyo_en_descuelgue(pl, vi, &entre)) l_insertar_cola(vi, listas.l534);
    if (entre) l_insertar_cola(vi, listas.l535);
    double sup = 0, inf = 0, desnivel = 0, cforj = 0;
    // Gives the levels of the beam's own top and bottom for the comparison below, and cforj, which
    // stands in later for a missing flange depth.
    vi_cotas_bas(pl, vi, &sup, &inf, &desnivel, &cforj);
    if (vi_desnivel(vi) != 0.0) {
        double fs = 0, fi = 0;
        BOOL hay = FALSO;
        vi_cotas_forjado(pl, NULL, vi, &fs, &fi, &hay, CIERTO);
        // Listed when the slab rises above the beam's top or drops below its bottom. With a beam
        // from 0.00 to -0.50, a slab bottom at -0.55 is listed and one at -0.50 is not.
        if (hay && (fs > sup + DEFMATH_TOLERANCIA || fi < inf - DEFMATH_TOLERANCIA)) l_insertar_cola(vi, listas.l536);
    }
    double necesario = 0;
    // A test run ignores this result: it neither shows the message nor fails the check.
    if (vi_canto_necesario(pl, vi, &necesario) && !modoPrueba) {
        fpl_error("#194#", n);
        *ok = FALSO;
    }
    if (vi_colaborante_incorrecta(pl, vi)) l_insertar_cola(vi, listas.l1502);
    if (fpl_es_tipo(vi, {VT_CANTOF, VT_INV_CANTOF, VCIMENTACION}) && pl_obra(pl) != NULL && pl_obra(pl)->normaHorm == 5) {
        // A flange may project six times its depth: with 0.25 the limit is 1.50 on each side. A
        // beam without flange depth of its own uses cforj.
        const double h = vi_canto_ala(vi) != 0.0 ? vi_canto_ala(vi) : cforj;
        if (alaIzq > 6.0 * h + DEFMATH_TOLERANCIA) {
            fpl_error("#232#", n);
            *ok = FALSO;
        }
        if (alaDer > 6.0 * h + DEFMATH_TOLERANCIA) {
            fpl_error("#233#", n);
            *ok = FALSO;
        }
    }
    if (vi_tipo(vi) != VMURO_OBRA && vi_es_armable(vi)) {
        const BOOL cim = vi_tipo(vi) == VCIMENTACION;
        double cantoMin, anchoMin, losaMin;
        // These minimums are in centimetres, while the beam's own depth is in metres; hence the
        // factor 100 in the comparison.
        vdef_dimensiones_minimas(cim, &cantoMin, &anchoMin, &losaMin);
        if (vi_tiene_bovedillas(vi) && vi_tipo(vi) != VPRETENSADA && (alaIzq > 0.0 || alaDer > 0.0)) {
            const obra_t *obra = pl_obra(pl);
            // Covers in centimetres, the lowered block in metres.
            const double m = vdef_recubrimiento(1, cim, obra) + vdef_recubrimiento(2, cim, obra) +
                             (obra != NULL ? obra_altura_bovedilla_rebajada(obra) * 100.0 : 0.0);
            // Replaces the general minimum. Covers of 3 and 3 cm with a lowered block of 0.05 m
            // give 11 cm.
            cantoMin = std::round(m);
        }
        const double canto = vi_canto_total(pl, vi);
        // A VPLANA beam with a total depth of zero is let through; other kinds with zero depth
        // fail when the minimum is above zero.
        if (canto * 100.0 < cantoMin - DEFMATH_TOLERANCIA && (canto > 0.0 || vi_tipo(vi) != VPLANA)) {
            fpl_error("#198#", n, cantoMin);
            *ok = FALSO;
        }
    }
    if (vi_tipo_con_canto(vi_tipo(vi)) && !fpl_es_tipo(vi, {VPRETENSADA, VCAB_COLABORANTE})) {
        double desc = 0;
        const double alma = vi_descuelgue(pl, vi, &desc);
        // A web narrower or wider than the beam only makes sense with a downstand, so one without
        // it is listed.
        if (!SON_IGUALES(alma, vi_ancho(vi)) && desc <= 0.0) l_insertar_cola(vi, listas.l1463);
    }
    const obra_t *obra = pl_obra(pl);
    if (obra != NULL) {
        const uint16_t series = vi_tipo(vi) == VCIMENTACION ? obra->datosRes.VigasCimentacion.numSeries
                                                            : obra->datosRes.VigasNormales.numSeries;
        // Series are numbered from 0: with three of them the valid values are 0 to 2, and a beam
        // holding 3 is listed.
        if (vi_serie_armado(vi) >= series) l_insertar_cola(vi, listas.l383);
    }
}

// Any support that is neither a column nor a free end counts as a beam support; NULL does not.
static BOOL fpl_es_apoyo_de_viga(const apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) != APO_PILAR && ap_tipo(ap) != APO_NADA;
}

// A beam end with its end flag set resting on a beam support where a
// special beam of kind 7 or 26 meets, and none of kind 27.
static BOOL fpl_extremo_sobre_viga_especial(const viga_t *vi, const apoyo_t *ap, uint8_t marca)
{
    if (marca == 0 || !fpl_es_apoyo_de_viga(ap)) return FALSO;
    lista_t *vis = ap_vigas(ap);
    BOOL especial = FALSO, tipo27 = FALSO;
    for (nodo_lista_t *n = l_primero(vis); n != NULL; n = l_siguiente(n, vis)) {
        const viga_t *otra = (const viga_t *)l_dato(n);
        // The support's list may include the beam being tested, which must not count against
        // itself.
        if (otra == NULL || otra == vi) continue;
        if (fpl_es_tipo(otra, {VTIPO_7, VTIPO_26})) especial = CIERTO;
        // The loop runs to the end because a beam of this kind cancels the finding even when it
        // comes after the special one.
        if (vi_tipo(otra) == VTIPO_27) tipo27 = CIERTO;
    }
    // The list was obtained for this call and is freed here; the beams in it belong to the floor.
    if (vis != NULL) l_destruir(vis);
    return especial && !tipo27;
}

// A support a foundation beam may rest on: a column, or a beam support
// whose beams can all carry it.
static BOOL fpl_apoyo_de_cimentacion_aceptable(planta_uni_t *pl, const apoyo_t *ap)
{
    if (ap == NULL) return FALSO;
    if (ap_tipo(ap) == APO_PILAR) return CIERTO;
    // A free end is refused, as is a missing support above.
    if (!fpl_es_apoyo_de_viga(ap)) return FALSO;
    lista_t *vis = ap_vigas(ap);
    BOOL bien = CIERTO;
    for (nodo_lista_t *n = l_primero(vis); n != NULL && bien; n = l_siguiente(n, vis)) {
        const viga_t *otra = (const viga_t *)l_dato(n);
        if (otra == NULL) continue;
        // One unsuitable beam is enough to refuse the support; the loop condition then stops the
        // search.
        if (fpl_es_tipo(otra, {VTIPO_7, VTIPO_26, VTIPO_27})) bien = FALSO;
        else if (vi_tipo(otra) == VMURO_OBRA && !vi_es_viga_base_de_muro(otra, pl_obra(pl))) bien = FALSO;
    }
    if (vis != NULL) l_destruir(vis);
    return bien;
}

// Checks the origin of the first piece and then the far end of each piece: three pieces give four
// supports. Inner origins are not looked at, as they should equal the end before them, which
// fpl_segundo_bucle_vigas checks.
static BOOL fpl_viga_de_cimentacion_bien_apoyada(planta_uni_t *pl, const viga_t *vi)
{
    const uint16_t nt = vi_num_trozos_viga(vi);
    // Needed before piece 0 is read.
    if (nt == 0) return CIERTO;
    if (!fpl_apoyo_de_cimentacion_aceptable(pl, vi_trozo_viga(0, vi)->apOrg)) return FALSO;
    for (uint16_t i = 0; i < nt; i++)
        if (!fpl_apoyo_de_cimentacion_aceptable(pl, vi_trozo_viga(i, vi)->apExt)) return FALSO;
    return CIERTO;
}

// Examines each beam once. Faults that need their own values are shown at once; the rest are
// gathered in lists and shown after the loop, so the user gets one message per kind of fault. It
// also replaces zero soil values in the beams.
static BOOL fpl_primer_bucle_vigas(planta_uni_t *pl, BOOL modoPrueba, BOOL preguntar)
{
    BOOL ok = CIERTO;
    static int s_coordExc = -1;
    // The environment is read on the first call only; changing COORD_EXC later in the run has no
    // effect. When it is set, the coordinate range is not checked.
    if (s_coordExc < 0) s_coordExc = plat_entorno("COORD_EXC") != NULL ? 1 : 0;
    lista_t *vigas = pl_vigas(pl);
    lista_t *l1310 = l_crear(), *l1520 = l_crear();
    double cantoMinC, anchoMinC, losaMinC, cantoMinN, anchoMinN, losaMinN;
    vdef_dimensiones_minimas(CIERTO, &cantoMinC, &anchoMinC, &losaMinC);
    vdef_dimensiones_minimas(FALSO, &cantoMinN, &anchoMinN, &losaMinN);
    // Rounded up to whole centimetres, then turned into metres: 15.2 becomes 0.16. Subtracting the
    // tolerance first keeps a rounding excess over 15 from becoming 16.
    const double cantoMinPret = std::ceil(vdef_canto_viga_pretensada_min() - DEFMATH_TOLERANCIA) / 100.0;
    fpl_listas_vigas_t listas;
    int n = 0;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL; m = l_siguiente(m, vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        // Counted before the NULL test, so n stays the beam's position in the list, as the
        // messages show it.
        n++;
        if (vi == NULL) continue;
        // A loose beam: free at both ends, one piece, no panel beside it.
        if (vi_num_trozos_viga(vi) == 1 && ap_tipo(vi_apoyo_origen(vi)) == APO_NADA &&
            ap_tipo(vi_apoyo_extremo(vi)) == APO_NADA &&
            !fpl_es_tipo(vi, {VCIMENTACION, VTIPO_7, VTIPO_27, VTIPO_26, VMURO_OBRA})) {
            const trozo_viga_t *t = vi_trozo_viga(0, vi);
            array_t *api = api_de_viga(vi, pl);
            // A loose beam is accepted when this array has components.
            const BOOL conApoyosInc = fil_componentes(api) > 0;
            if (api != NULL) arr_DestruirPunteros(api, NULL);
            if (!conApoyosInc && t->panyo1 == NULL && t->panyo2 == NULL) {
                fpl_error("#824#", n);
                ok = FALSO;
            }
        }
        // Soil values of foundation beams: a value of 0 is reported and replaced.
        // Each is reported with the text that names it, the one the beam
        // section dialog shows for it too (1394 the subgrade modulus, 1395
        // the soil stress), and given the same unit value as there.
        if (vi_tipo(vi) == VCIMENTACION) {
            double tension = 0.0;
            // One call gives both values: the modulus is returned and the stress is written to
            // tension.
            const double modulo = vi_datos_terreno(vi, &tension, pl_obra(pl));
            if (tension == 0.0) {
                fpl_error("#1395#");
                vi_asigna_tension_admisible(conv_convierte(1, 12, 1.0), vi);
                // The beam now holds a replacement, but this run still fails, so the user has to
                // look at the value before saving.
                ok = FALSO;
            }
            if (modulo == 0.0) {
                fpl_error("#1394#");
                vi_asigna_modulo_balasto(conv_convierte(1, 37, 1.0), vi);
                ok = FALSO;
            }
        }
        const BOOL cim = vi_tipo(vi) == VCIMENTACION;
        if (vi_ancho(vi) == 0.0) {
            BOOL marcada = FALSO;
            for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
                const trozo_viga_t *t = vi_trozo_viga(i, vi);
                // Only a piece between two panels that are not huecos can show a step; other
                // pieces of a beam without width are ignored.
                if (t->panyo1 == NULL || t->panyo2 == NULL || pa_hueco(t->panyo1) || pa_hueco(t->panyo2)) continue;
                if (t->panyo1 == t->panyo2) {
                    char texto[80];
                    // Named by its coordinates, since the fault lies in one piece and not in the
                    // whole beam.
                    vi_texto_coordenadas(NULL, ap_punto(t->apOrg), ap_punto(t->apExt), sizeof texto, texto);
                    fpl_error("#199#", texto);
                    ok = FALSO;
                    continue;
                }
                double s1, i1, s2, i2;
                pa_cotas_caras(pl, t->panyo1, &s1, &i1);
                pa_cotas_caras(pl, t->panyo2, &s2, &i2);
                // The two panels must overlap in height. One from 0.30 to 0.00 beside another from
                // 0.00 to -0.30 only touches it, because 0.00 > 0.00 is false, and the beam is
                // marked.
                if (!(s1 > i2) || !(s2 > i1)) marcada = CIERTO;
            }
            if (marcada && !modoPrueba) {
                // Shown after the loop, so several marked pieces give one message.
                fpl_error("#191#", n);
                ok = FALSO;
            }
        } else if (vi_tipo(vi) != VMURO_OBRA && vi_es_armable(vi) && vi_ancho(vi) * 100.0 < (cim ? anchoMinC : anchoMinN)) {
            // Width under the minimum for its class, in centimetres. Beams of zero width took the
            // branch above and are not listed here.
            l_insertar_cola(vi, l1310);
        }
        fpl_pasos_de_canto(pl, vi, n, modoPrueba, listas, &ok);
        if (fpl_ancho_incorrecto(pl, vi)) {
            char texto[16];
            snprintf(texto, sizeof texto, "%d", n);
            fpl_error("#199#", texto);
            ok = FALSO;
        }
        // The flag stored for each end decides whether that end is examined; a beam failing at
        // both ends is listed once.
        if (fpl_extremo_sobre_viga_especial(vi, vi_apoyo_origen(vi), vi->conexionOrg) ||
            fpl_extremo_sobre_viga_especial(vi, vi_apoyo_extremo(vi), vi->conexionExt))
            l_insertar_cola(vi, listas.l410);
        if (!s_coordExc && (vi_punto_fuera_de_rango(vi_punto_origen(vi)) || vi_punto_fuera_de_rango(vi_punto_extremo(vi)))) {
            fpl_error("#466#", n);
            ok = FALSO;
        }
        if (vi_tipo(vi) == VCIMENTACION && !fpl_viga_de_cimentacion_bien_apoyada(pl, vi)) l_insertar_cola(vi, listas.l764);
        if (vi_tipo(vi) == VMURO_OBRA && vi_es_apoyo_muro(vi)) {
            const muro_t *muro = pl_obra(pl) != NULL ? mur_busca_muro(vi_id_muro(vi), obra_muros(pl_obra(pl))) : NULL;
            if (muro != NULL) ASERTO(mur_comprobar_datos_cimentacion_para_zapata_corrida(muro));
        }
        if (vi_tipo(vi) == VPRETENSADA &&
            vi_canto_total(pl, vi) - vi_canto_tacon_pretensada(vi) < cantoMinPret - DEFMATH_TOLERANCIA)
            l_insertar_cola(vi, listas.l1226);
        if (vi_tipo(vi) == VMURO_OBRA && vi_forjados_a_distinto_nivel(pl, vi)) l_insertar_cola(vi, listas.l1500);
        if (vi_tipo(vi) != BABACO && cv_viga_cruza_otro_pilar(vi, NULL, NULL, pl_pilares(pl))) l_insertar_cola(vi, l1520);
    }
    if (l_longitud(l1310) > 0) {
        char texto[FPL_TAM_TEXTO_LISTA];
        fpl_lista_texto_elementos(l1310, vigas, texto, NULL);
        // Both minimums are shown because the list may mix foundation beams and others.
        fpl_error("#1310#", texto, anchoMinC, anchoMinN);
        ok = FALSO;
    }
    l_destruir(l1310);
    // Shows one list and fails the check if it has elements. fpl_error_lista frees the list, so
    // the member is set to NULL through the reference; otherwise the destructor would free it
    // again.
    auto muestra = [&](lista_t *&l, const char *mensaje, uint16_t nGrupo) {
        if (l_longitud(l) > 0) ok = FALSO;
        fpl_error_lista(l, vigas, mensaje, nGrupo);
        l = NULL;
    };
    muestra(listas.l826, "#826#", 65535);
    muestra(listas.l1502, "#1502#", 65535);
    // The beams with panels in their downstand end with the hint of 533.
    char *pista = msg_expande("#533#");
    // Holds pointers to the members rather than the lists, so that the members themselves can be
    // set to NULL after freeing.
    for (auto [l, mensaje] : {std::pair<lista_t **, const char *>{&listas.l534, "#534#"}, {&listas.l535, "#535#"}}) {
        // In a test run these lists are dropped without a message and without failing the check.
        if (!modoPrueba && l_longitud(*l) > 0) {
            char texto[FPL_TAM_TEXTO_LISTA];
            fpl_lista_texto_elementos(*l, vigas, texto, NULL);
            fpl_error(mensaje, texto, pista != NULL ? pista : "");
            ok = FALSO;
        }
        l_destruir(*l);
        *l = NULL;
    }
    if (pista != NULL) msg_libera(pista);
    if (modoPrueba) {
        l_destruir(listas.l536);
        listas.l536 = NULL;
    } else {
        muestra(listas.l536, "#536#", 65535);
    }
    muestra(listas.l764, "#764#", 65535);
    // This list is a local and not a member of listas, so the verdict is taken before the call
    // that frees it.
    if (l_longitud(l1520) > 0) ok = FALSO;
    fpl_error_lista(l1520, vigas, "#1520#", pl_nGrupo_planta(pl));
    muestra(listas.l1463, "#1463#", 65535);
    if (l_longitud(listas.l1226) > 0) {
        char texto[FPL_TAM_TEXTO_LISTA];
        fpl_lista_texto_elementos(listas.l1226, vigas, texto, NULL);
        fpl_error("#1226#", texto, cantoMinPret);
        ok = FALSO;
    }
    l_destruir(listas.l1226);
    listas.l1226 = NULL;
    muestra(listas.l1500, "#1500#", pl_nGrupo_planta(pl));
    if (l_longitud(listas.l383) > 0) {
        char texto[FPL_TAM_TEXTO_LISTA];
        fpl_lista_texto_elementos(listas.l383, vigas, texto, NULL);
        char *series = msg_expande("#393#");
        // One beam and several beams have different texts. The expanded text of 393 follows the
        // list as a second argument.
        fpl_error(l_longitud(listas.l383) == 1 ? "#383#" : "#384#", texto, series != NULL ? series : "");
        if (series != NULL) msg_libera(series);
        ok = FALSO;
    }
    l_destruir(listas.l383);
    listas.l383 = NULL;
    // Beams on special beams: a notice, or a question whose second answer fails the check.
    if (l_longitud(listas.l410) > 0) {
        char lista[FPL_TAM_TEXTO_LISTA];
        fpl_lista_texto_elementos(listas.l410, vigas, lista, NULL);
        char *formato = msg_expande("#410#");
        const char *f = formato != NULL ? formato : "#410#";
        // Room for the format plus a full list text, which is all that its single argument can
        // add.
        std::vector<char> texto(strlen(f) + sizeof lista + 1);
        snprintf(texto.data(), texto.size(), f, lista);
        if (formato != NULL) msg_libera(formato);
        if (preguntar) {
            const char *botones[2] = {di_TextoAceptar(-1), di_TextoCancelar(-1)};
            // Buttons are numbered from 0, so 1 is the cancel button. Accepting leaves ok as it
            // was.
            if (di_DlogBotones(NULL, 2, "%s", 2, botones, FALSO, texto.data()) == 1) ok = FALSO;
        } else {
            di_DlogInfo("%s", texto.data());
        }
    }
    l_destruir(listas.l410);
    listas.l410 = NULL;
    return ok;
}

// A grid of the beams' boxes, for the beams that may lie near a beam: the
// overlap test of each beam against the beams after it then looks only at
// those, in list order, and finds the same first overlap.
class fpl_rejilla_t {
public:
    explicit fpl_rejilla_t(const std::vector<viga_t *> &vigas) : cajas_(vigas.size())
    {
        // All boxes are stored first; cercanas compares them again, because sharing a cell does
        // not mean that two boxes meet.
        for (size_t i = 0; i < vigas.size(); i++) cajas_[i] = caja(vigas[i]);
        for (size_t i = 0; i < vigas.size(); i++) {
            const caja_t &c = cajas_[i];
            // A beam goes into each cell its box touches. A box from 3 to 12 along x takes columns
            // 0, 1 and 2, so two boxes that meet share at least one cell.
            for (long x = celda(c.x0); x <= celda(c.x1); x++)
                for (long y = celda(c.y0); y <= celda(c.y1); y++) celdas_[clave(x, y)].push_back(i);
        }
    }
    // The beams after i whose boxes meet that of i, in list order.
    std::vector<size_t> cercanas(size_t i) const
    {
        std::vector<size_t> r;
        const caja_t &c = cajas_[i];
        for (long x = celda(c.x0); x <= celda(c.x1); x++)
            for (long y = celda(c.y0); y <= celda(c.y1); y++) {
                auto k = celdas_.find(clave(x, y));
                if (k == celdas_.end()) continue;
                for (size_t j : k->second)
                    if (j > i && cajas_[j].x0 <= c.x1 && c.x0 <= cajas_[j].x1 && cajas_[j].y0 <= c.y1 && c.y0 <= cajas_[j].y1)
                        r.push_back(j);
            }
        // Beams sharing several cells turn up several times, and cell by cell. Sorting restores
        // the list order and unique drops the repeats; the caller depends on that order to report
        // the first overlap.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

private:
    struct caja_t {
        double x0, y0, x1, y1;
    };
    // The axis box widened by the width and a margin that covers the
    // trimming of outline ends at supporting beams.
    static caja_t caja(const viga_t *vi)
    {
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        // The full width is used, not half of it: a beam 0.40 wide has its box widened by 1.40 on
        // every side.
        const double m = vi_ancho(vi) + 1.0;
        return {std::fmin(o->x, e->x) - m, std::fmin(o->y, e->y) - m, std::fmax(o->x, e->x) + m, std::fmax(o->y, e->y) + m};
    }
    // Cells are 5 units wide. floor keeps negative coordinates apart: -0.5 falls in cell -1,
    // whereas plain truncation would put it in cell 0.
    static long celda(double v) { return (long)std::floor(v / 5.0); }
    // Packs x in the upper half and y in the lower. The cast to uint32_t keeps the sign of a
    // negative y from spreading into the half of x.
    static int64_t clave(long x, long y) { return ((int64_t)x << 32) ^ (int64_t)(uint32_t)y; }
    std::vector<caja_t> cajas_;
    std::unordered_map<int64_t, std::vector<size_t>> celdas_;
};

// Checks how beams join and overlap: continuity of the pieces, valid outline, meetings at columns,
// and overlap with later beams. Each fault is shown as it is found, and a beam can give several
// messages.
static BOOL fpl_segundo_bucle_vigas(planta_uni_t *pl)
{
    BOOL ok = CIERTO;
    lista_t *vigas = l_copiar(pl_vigas(pl));
    std::vector<viga_t *> orden;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL; m = l_siguiente(m, vigas)) orden.push_back((viga_t *)l_dato(m));
    // Built from the same order that n follows, so beam n is index n - 1 in both orden and the
    // grid.
    const fpl_rejilla_t rejilla(orden);
    int n = 0;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL; m = l_siguiente(m, vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        n++;
        if (vi == NULL) continue;
        for (uint16_t i = 1; i < vi_num_trozos_viga(vi); i++) {
            apoyo_t *a = vi_trozo_viga((uint16_t)(i - 1), vi)->apExt, *b = vi_trozo_viga(i, vi)->apOrg;
            // Each piece must start at the support where the previous one ended; the message gives
            // the point where the chain breaks.
            if (!ap_igual_apoyo(a, b)) {
                fpl_error("#125#", n, ap_punto(a)->x, ap_punto(a)->y);
                ok = FALSO;
            }
        }
        if (!cv_contorno_valido(vi)) {
            const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
            if (vi_tipo(vi) == BABACO) {
                const trozo_viga_t *t = vi_trozo_viga(0, vi);
                // A BABACO beam is reported by the number of its panel, taken from either side of
                // its first piece. A panel that is not found is shown as 0.
                panyo_t *pa = t->panyo1 != NULL ? t->panyo1 : t->panyo2;
                nodo_lista_t *p = pa != NULL ? l_buscar(l_condicion_igual, pa, pl_panyos(pl)) : NULL;
                fpl_error("#126#", p != NULL ? (int)l_posicion_nodo(p, pl_panyos(pl)) : 0);
            } else {
                fpl_error("#827#", n, o->x, o->y, e->x, e->y);
            }
            ok = FALSO;
        }
        // Both ends are tested, and each may give its own message.
        for (BOOL desdeOrg : {CIERTO, FALSO}) {
            apoyo_t *ap = desdeOrg ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
            if (ap != NULL && ap_tipo(ap) == APO_PILAR &&
                cv_encuentro_en_pilar(NULL, NULL, vi, ap, desdeOrg, pl_vigas(pl))) {
                fpl_error("#123#", n, ap_punto(ap)->x, ap_punto(ap)->y);
                ok = FALSO;
            }
        }
        if (vi_tipo(vi) != BABACO) {
            // The beams after this one that may lie near it.
            lista_t *resto = l_crear();
            // The list is in beam order, and the positions that sv_solape_viga returns refer to
            // it.
            for (size_t j : rejilla.cercanas((size_t)(n - 1))) l_insertar_cola(orden[j], resto);
            const int r = sv_solape_viga(vi_apoyo_origen(vi), vi_apoyo_extremo(vi), vi_ancho(vi), resto, NULL, vi, NULL,
                                         NULL, 0, 0, pl_vigas(pl), 0, pl, 65535, 65535);
            // A negative result is shown as an error code, a positive one is the position of the
            // overlapped beam in resto, and zero means no overlap.
            if (r < 0) {
                fpl_error("#135#", n, r);
                ok = FALSO;
            } else if (r > 0) {
                // Turns the position among the candidates into the floor's number. If the
                // candidates are beams 7 and 12, a result of 2 becomes 12 in the message.
                nodo_lista_t *k = l_nodo_posicion(r, resto);
                nodo_lista_t *p = k != NULL ? l_buscar(l_condicion_igual, l_dato(k), pl_vigas(pl)) : NULL;
                fpl_error("#134#", n, p != NULL ? (int)l_posicion_nodo(p, pl_vigas(pl)) : 0);
                ok = FALSO;
            }
            l_destruir(resto);
        }
        if (vi_tipo(vi) == VTIPO_6 && vi_ancho(vi) > 0 && ap_tipo(vi_apoyo_origen(vi)) == APO_PILAR &&
            ap_tipo(vi_apoyo_extremo(vi)) == APO_PILAR) {
            fpl_error("#241#", n);
            ok = FALSO;
        }
    }
    l_destruir(vigas);
    return ok;
}

// Beam supports whose beams form two or more level bands.
static BOOL fpl_apoyos_a_varios_niveles(planta_uni_t *pl, BOOL modoPrueba)
{
    array_t *apoyos = pl_apoyos(pl);
    std::string texto;
    BOOL hay = FALSO;
    // Components are numbered from 1.
    for (int i = 1; i <= fil_componentes(apoyos); i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        if (ap == NULL || ap_tipo(ap) != APO_VIGA) continue;
        const viga_t *principal = (const viga_t *)ap_elemento(ap);
        // Supports on beams of these kinds may carry beams at several levels.
        if (principal == NULL || fpl_es_tipo(principal, {VPIL_PANTALLA, VTIPO_7, VTIPO_26, VTIPO_27})) continue;
        lista_t *vis = ap_vigas(ap);
        const int nv = l_longitud(vis);
        // An empty list is not passed on and counts as no band.
        const int bandas = nv > 0 ? bp_intervalos_vigas(vis, FALSO, nv, NULL, NULL, NULL) : 0;
        l_destruir(vis);
        if (bandas < 2) continue;
        hay = CIERTO;
        // fpl_texto_punto_apoyo reuses its buffer, so the text is copied into the string at once.
        // Nothing more is added when the limit is reached, but the last point may pass it.
        if (texto.size() < FPL_CORTE_LISTA) texto += std::string(texto.empty() ? "" : ", ") + fpl_texto_punto_apoyo(ap);
    }
    if (apoyos != NULL) arr_DestruirPunteros(apoyos, NULL);
    // A test run finds the supports but neither reports them nor fails.
    if (hay && !modoPrueba) {
        // Cuts at a fixed length, so the last point can be left incomplete before the dots.
        if (texto.size() > FPL_CORTE_LISTA) texto = texto.substr(0, FPL_CORTE_LISTA) + "...";
        fpl_error("#1501#", texto.c_str());
        return FALSO;
    }
    return CIERTO;
}

// Decides by kind, and for two kinds also by a property: a VTIPO_6 beam must have no width and a
// wall must be a foundation beam. Kinds not named are refused.
static BOOL fpl_viga_admitida_en_losa_sobre_terreno(planta_uni_t *pl, const viga_t *vi)
{
    switch (vi_tipo(vi)) {
    case VCIMENTACION:
    case VPIL_PANTALLA: return CIERTO;
    case VTIPO_6: return vi_ancho(vi) == 0.0;
    case VMURO_OBRA: return vi_es_viga_cimentacion(vi, pl_obra(pl));
    default: return FALSO;
    }
}

// Panels: joists of one-way panels, two-way base reinforcement, slab
// depths, the beams allowed on slabs on ground, hollow-core panels.
static BOOL fpl_bucle_panyos(planta_uni_t *pl, fpl_redibujar_t redibujar)
{
    BOOL ok = CIERTO;
    lista_t *panyos = pl_panyos(pl);
    lista_t *l230 = l_crear(), *l1223 = l_crear(), *l1768 = l_crear(), *l1562 = l_crear();
    // Each panel checked against its neighbours only under COMP_PEGADOS+
    // without COMP_PEGADOS.
    static const BOOL s_pegados = getenv("COMP_PEGADOS+") != NULL && getenv("COMP_PEGADOS") == NULL;
    int n = 0;
    for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(m);
        n++;
        if (pa == NULL) continue;
        // Joists along joist alignments: groups of at most three, each head
        // followed by the joists beside it.
        const lista_t *alineaciones = pa_unidir(pa) ? pa_alineaciones_viguetas(pa) : NULL;
        if (alineaciones != NULL && l_longitud(alineaciones) > 0 && pa_viguetas(pa) != NULL) {
            const lista_t *vs = pa_viguetas(pa);
            BOOL cabeza = FALSO;
            for (nodo_lista_t *k = l_primero(vs); k != NULL; k = l_siguiente(k, vs)) {
                const vigueta_t *vt = (const vigueta_t *)l_dato(k);
                // Three doubles besides the head would make a group of more than three. The panel
                // is reported once and its other joists are skipped.
                if (vt_num_dobles(vt) >= 3) {
                    fpl_error("#828#", n);
                    ok = FALSO;
                    break;
                }
                // The joist right after a head must have id 2. A head followed by a joist with
                // another id lists the panel, once at most.
                if (cabeza && vt_id(vt) != 2) l_insertar_unico(pa, l1562);
                // A joist with id 2 belongs to the group before it and does not start a new one,
                // even if it has doubles.
                cabeza = vt_num_dobles(vt) >= 1 && vt_id(vt) != 2;
            }
        }
        if (pa_unidir(pa) && pa_num_recs(pa) >= 2 && l_longitud(pa_viguetas(pa)) > 0) {
            fpl_error("#509#", n);
            ok = FALSO;
        }
        if (pa_bidireccional(pa)) {
            BOOL definida = CIERTO;
            // A panel that fails goes into one of two lists, according to whether the call reports
            // its reinforcement as defined.
            if (!armbasbi_comprueba_panyo(pa, &definida)) l_insertar_cola(pa, definida ? l230 : l1223);
        }
        if (pa_losa(pa)) {
            double cantoMin, anchoMin, losaMin, sup, inf;
            vdef_dimensiones_minimas(pa_losa_sobre_terreno(pa), &cantoMin, &anchoMin, &losaMin);
            // The minimum is rounded to whole centimetres, and the depth is converted from metres
            // to compare with it.
            const double minimo = std::round(losaMin);
            const double canto = pa_cotas_caras(pl, pa, &sup, &inf) * 100.0;
            if (canto < minimo - DEFMATH_TOLERANCIA) {
                fpl_error("#405#", n, (int)std::lround(canto), minimo);
                ok = FALSO;
            }
        }
        if (pa_losa_sobre_terreno(pa)) {
            // A beam can have several pieces along the same panel; it is named once.
            lista_t *malas = l_crear();
            for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) {
                const trozo_viga_t *t = pa_trozos_viga(pa)[i];
                viga_t *vi = t != NULL ? trv_viga(t) : NULL;
                if (vi != NULL && !fpl_viga_admitida_en_losa_sobre_terreno(pl, vi)) l_insertar_unico(vi, malas);
            }
            if (l_longitud(malas) > 0) {
                char texto[FPL_TAM_TEXTO_LISTA];
                fpl_lista_texto_elementos(malas, pl_vigas(pl), texto, NULL);
                fpl_error("#581#", texto, n);
                ok = FALSO;
            }
            l_destruir(malas);
        }
        if (s_pegados && !pa_hueco(pa) && pa_comprueba_contornos(pa, pl, NULL) != 0) ok = FALSO;
        if (pa_es_alveoplaca(pa) && !pa_alveoplaca_aceptable(pa)) l_insertar_cola(pa, l1768);
    }
    armbasbi_libera_tablas();
    // Decided before the next call, which frees the list.
    if (l_longitud(l1562) > 0) ok = FALSO;
    fpl_error_lista(l1562, panyos, "#1562#", pl_nGrupo_planta(pl));
    for (auto [l, mensaje] :
         {std::pair<lista_t *, const char *>{l1223, "#1223#"}, {l230, "#230#"}, {l1768, "#1768#"}}) {
        if (l_longitud(l) > 0) {
            ok = FALSO;
            // The same redraw is made before and after the message, so the two loops form a pair
            // around it and should stay together. Without a callback only the message appears.
            if (redibujar != NULL)
                for (nodo_lista_t *k = l_primero(l); k != NULL; k = l_siguiente(k, l)) redibujar((panyo_t *)l_dato(k), 1, pl);
            char texto[FPL_TAM_TEXTO_LISTA];
            fpl_lista_texto_elementos(l, panyos, texto, NULL);
            fpl_error(mensaje, texto);
            if (redibujar != NULL)
                for (nodo_lista_t *k = l_primero(l); k != NULL; k = l_siguiente(k, l)) redibujar((panyo_t *)l_dato(k), 1, pl);
        }
        l_destruir(l);
    }
    return ok;
}

// Surface loads whose region has no area, named by their vertices; they
// are shown but do not fail the check.
static void fpl_cargas_sin_area(planta_uni_t *pl)
{
    const lista_t *cargas = pl_cargass(pl);
    for (nodo_lista_t *m = l_primero(cargas); m != NULL; m = l_siguiente(m, cargas)) {
        const carga_superficial_t *c = (const carga_superficial_t *)l_dato(m);
        const contorno_carga_t *co = c != NULL ? (const contorno_carga_t *)car_elemento(c) : NULL;
        const recinto_huecos_t *r = co != NULL ? co_recinto(co) : NULL;
        const lista_t *ext = r != NULL ? co_exterior(r) : NULL;
        // The absolute value makes the direction in which the vertices run irrelevant. A load
        // without an outer contour is passed over.
        if (ext == NULL || std::fabs(r_area(ext, NULL)) > DEFMATH_TOLERANCIA) continue;
        std::string texto;
        for (nodo_lista_t *k = l_primero(ext); k != NULL; k = l_siguiente(k, ext)) {
            const punto_t *p = (const punto_t *)l_dato(k);
            char v[96];
            snprintf(v, sizeof v, " [%.2f, %.2f]", p->x, p->y);
            // The four characters kept back are those of " ...", so the text stays under 196 even
            // when it is cut. With 180 written, a vertex of 14 would give 198 and is left out.
            if (texto.size() + strlen(v) + 4 >= 196) {
                texto += " ...";
                break;
            }
            texto += v;
        }
        fpl_error("#196#", texto.c_str());
    }
}

// Tells whether every load of the floor uses a hypothesis up to nHip, that number included: with
// nHip 3, a load in 3 passes and one in 4 gives FALSO. It stops at the first that does not fit and
// shows no message.
BOOL fpl_cargas_en_hipotesis(uint16_t nHip, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return CIERTO;
    // Point and surface loads share one struct, so a single loop reads both; line loads need their
    // own.
    for (const lista_t *l : {pl_cargasp(pl), pl_cargass(pl)})
        for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
            const carga_puntual_t *c = (const carga_puntual_t *)l_dato(m);
            if (c != NULL && car_hipotesis(c) > (int)nHip) return FALSO;
        }
    const lista_t *lineales = pl_cargasl(pl);
    for (nodo_lista_t *m = l_primero(lineales); m != NULL; m = l_siguiente(m, lineales)) {
        const carga_lineal_t *c = (const carga_lineal_t *)l_dato(m);
        if (c != NULL && carl_hipotesis(c) > (int)nHip) return FALSO;
    }
    array_t *inclinadas = vinc_lista();
    const uint16_t g = pl_nGrupo_planta(pl);
    const uint32_t ni = inclinadas != NULL ? arr_GetNumElementos(inclinadas) : 0;
    for (uint32_t i = 0; i < ni; i++) {
        const viga_incl_t *vii = (const viga_incl_t *)arr_GetPuntero(inclinadas, i);
        // The list of inclined beams is not kept per floor, so those that neither start nor end in
        // this group are left out.
        if (vii == NULL || (vii->grIni != g && vii->grFin != g)) continue;
        for (int16_t j = 0; j < vii->numCargas; j++)
            if (vii->cargas[j].hipotesis > nHip) return FALSO;
    }
    return CIERTO;
}

// Runs the whole check and returns CIERTO only if no step failed. It is not read-only: drop
// panels, column bases and zero soil values may be changed on the way.
BOOL fpl_comprueba_planta(planta_uni_t *pl, BOOL interactivo, BOOL preguntar, fpl_redibujar_t redibujar,
                          progreso_t *progreso, BOOL modoPrueba)
{
    (void)progreso;
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return FALSO;
    // Later steps only lower this. Each one runs even after a failure, so the user sees all the
    // reports in one pass.
    BOOL ok = CIERTO;
    // Drop panels brought up to date with their waffle panels.
    for (nodo_lista_t *m = l_primero(pl_panyos(pl)); m != NULL; m = l_siguiente(m, pl_panyos(pl))) {
        panyo_t *pa = (panyo_t *)l_dato(m);
        // Done before any check, so that the checks see the updated drop panels.
        if (pa != NULL && pa_abaco(pa)) pa_comprueba_reticular_abaco(pa);
    }
    // The shell asks the user to correct the beams it finds wrong.
    if (interactivo) {
        const fpl_funciones_cambios_carga_planta_t *f = fpl_funciones_cambios_carga_planta();
        ASERTO(f != NULL && f->fptr_mv_pedir_correccion_vigas_mal != NULL);
        // Without the shell's function the question is skipped and the checks go on.
        if (f != NULL && f->fptr_mv_pedir_correccion_vigas_mal != NULL)
            ok = f->fptr_mv_pedir_correccion_vigas_mal(pl, 1, 0) ? CIERTO : FALSO;
    }
    // From here to the inclined supports nothing moves a beam, a support or a
    // column: the beams at each column and the columns near each beam come
    // from the floor's index.
    ipl_abre(pl);
    // Comes before the column check, which asks for the modulus at the base of each foundation
    // column.
    bp_asigna_balasto(pl, FALSO, pl_obra(pl));
    if (!fpl_pilares_de_cimentacion(pl)) ok = FALSO;
    if (!fpl_tensiones_de_pantallas(pl)) ok = FALSO;
    if (!fpl_primer_bucle_vigas(pl, modoPrueba, preguntar)) ok = FALSO;
    if (!fpl_segundo_bucle_vigas(pl)) ok = FALSO;
    if (!fpl_apoyos_a_varios_niveles(pl, modoPrueba)) ok = FALSO;
    // Must be reached whenever the index was opened; a new early return between the two calls
    // would leave it open.
    ipl_cierra();
    vinc_comprueba_apoyos(pl_apoyosInc(pl), pl);
    // A floor without a list of inclined supports skips the position test and does not fail.
    if (pl_apoyosInc(pl) != NULL && vinc_comprueba_posiciones(pl_apoyosInc(pl), pl) == 0) ok = FALSO;
    if (!fpl_bucle_panyos(pl, redibujar)) ok = FALSO;
    // Opened again only for the column search, which looks up the beam pieces at each column.
    ipl_abre(pl);
    // The NULL list makes the function show its own messages.
    if (fpl_pilares_en_panyos_unidireccionales(pl, NULL)) ok = FALSO;
    ipl_cierra();
    fpl_cargas_sin_area(pl);
    // The alignments, frame by frame; the check reports each frame itself.
    if (!igenvpor_comprueba_porticos_iguales(pl, CIERTO, FALSO, NULL)) ok = FALSO;
    return ok;
}
