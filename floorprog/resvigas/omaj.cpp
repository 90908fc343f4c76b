// omaj.cpp - opening the reinforcement of a beam line (see omaj.h).
#include "omaj.h"

#include "ovt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "aliviga.h"
#include "alviact.h"
#include "apoyo.h"
#include "array.h"
#include "avi.h"
#include "cbv.h"
#include "ctrlmenu.h"
#include "dgzc.h"
#include "dibujo.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "listas.h"
#include "mensajes.h"
#include "menutext.h"
#include "murobra.h"
#include "mv2.h"
#include "mv2des.h"
#include "obra.h"
#include "obramat.h"
#include "ope.h"
#include "opcentor.h"
#include "planta.h"
#include "plantesp.h"
#include "pretobra.h"
#include "rcpopc.h"
#include "rvserv.h"
#include "sonido.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "vigageo.h"
#include "vigfich.h"
#include "vigmuro.h"
#include "vigopc.h"
#include "viga.h"
#include "vplan.h"
#include "zonas.h"

#define MODULO_FUENTE "omaj"
#define TIPO_PLANTA "struct planta_uni_t *"
#define TOL 0.00005
// 0xA2 is the accented o in the DOS code pages. The hex escape ends there because the following n
// is not a hex digit; before a letter from a to f the string would have to be split.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

// The highlight under the cursor is either an alignment or a whole wall, at most one of them at a
// time. NULL and USHRT_MAX mean none.
static aliviga_t *s_aliviga_marcada = NULL;
static uint16_t s_id_muro_marcado = USHRT_MAX;
// The frame and the span within it that the next edit opens, both counted from 1. Zero means that
// none was found, and omaj_edita then refuses to open the editor.
static int16_t s_num_portico = 0, s_num_jacena = 0;
// What omaj_marca_portico last drew on the map, kept so that the same frame and span can be drawn
// again to take the mark off.
static uint16_t s_portico_marcado = 0, s_jacena_marcada = 0;
// Prestressed beams whose family changed while the editor was open. The list is created on the
// first change and used up by rehace_pretensadas; it refers to beams of the floor and does not own
// them.
static lista_t *s_vigas_pretensadas = NULL;

// Without a screen the wall and frame marks are not drawn, but the mark state is still updated, so
// the logic runs the same way with or without a display.
static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

// Forgets the marks without drawing them off, since there is no floor here to draw on. To clear a
// visible highlight use omaj_marca_cursor with a NULL point.
void omaj_reinicia(void)
{
    s_aliviga_marcada = NULL;
    s_id_muro_marcado = USHRT_MAX;
    s_num_portico = s_num_jacena = 0;
    s_portico_marcado = s_jacena_marcada = 0;
    if (s_vigas_pretensadas != NULL) l_destruir(s_vigas_pretensadas);
    s_vigas_pretensadas = NULL;
}

aliviga_t *omaj_alineacion_marcada(void) { return s_aliviga_marcada; }
uint16_t omaj_muro_marcado(void) { return s_id_muro_marcado; }
lista_t *omaj_vigas_pretensadas(void) { return s_vigas_pretensadas; }

/* ---------------------------------------------------------------- highlights */

static void marca_muro(uint16_t id, planta_uni_t *planta)
{
    if (id == USHRT_MAX || planta == NULL || !hay_pantalla()) return;
    lista_t *vigas = vi_vigas_de_muro(id, pl_vigas(planta));
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        dv_dibuja_viga((viga_t *)l_dato(n), 12, 0, planta);
    if (vigas != NULL) l_destruir(vigas);
}

// Draws one highlight, and draws it off when called again with the same arguments: quita_marca
// relies on this. An alignment must come with USHRT_MAX as the wall, which is why the callers
// choose between the two before calling.
static void omaj_marca(aliviga_t *alvi, uint16_t idMuro, planta_uni_t *planta)
{
    if (alvi != NULL) {
        ASERTO_TEXTO(idMuro == USHRT_MAX, "id_muro == USHRT_MAX");
        avi_dibuja(alvi, planta);
    } else if (idMuro != USHRT_MAX) {
        marca_muro(idMuro, planta);
    }
}

// The drawing comes first because it needs the remembered alignment or wall; the state is cleared
// only afterwards.
static void quita_marca(planta_uni_t *planta)
{
    omaj_marca(s_aliviga_marcada, s_aliviga_marcada != NULL ? USHRT_MAX : s_id_muro_marcado, planta);
    s_aliviga_marcada = NULL;
    s_id_muro_marcado = USHRT_MAX;
}

void omaj_redibuja_marca(planta_uni_t *planta)
{
    omaj_marca(s_aliviga_marcada, s_aliviga_marcada != NULL ? USHRT_MAX : s_id_muro_marcado, planta);
}

// The alignments brought up to date; the highlight goes off first, since a
// rebuild frees the alignment it names.
static void pon_al_dia(planta_uni_t *planta)
{
    // Alignments that are swapped out are brought back before pl_alivigas is read. When the floor
    // has no alignment array the rebuild flag stays set, so a later call tries again.
    if (ovt_estado(planta) == OVT_ALIVIGAS_FUERA) ovt_intercambia_alivigas_viguetas(planta);
    if (pl_rehacer_alivigas(planta) && pl_alivigas(planta) != NULL) {
        quita_marca(planta);
        avi_rehacer_alineaciones(planta, 0);
        pl_asigna_rehacer_alivigas(planta, 0);
    }
}

void omaj_marca_cursor(const punto_t *punto, planta_uni_t *planta)
{
    if (planta == NULL) return;
    pon_al_dia(planta);
    if (punto == NULL) {
        quita_marca(planta);
        return;
    }
    // With no beam near the point the present highlight stays; only a NULL point takes it off.
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    if (vi == NULL) return;
    if (vi_tipo(vi) == VMURO_OBRA) {
        // The same wall must not be drawn again, as a second drawing would take its highlight off.
        // The test on the alignment further down has the same purpose.
        if (vi_id_muro(vi) == s_id_muro_marcado) return;
        quita_marca(planta);
        s_id_muro_marcado = vi_id_muro(vi);
        omaj_marca(NULL, s_id_muro_marcado, planta);
        return;
    }
    aliviga_t *al = (aliviga_t *)vi_aliviga(vi);
    if (al == s_aliviga_marcada && s_id_muro_marcado == USHRT_MAX) return;
    quita_marca(planta);
    s_aliviga_marcada = al;
    omaj_marca(al, USHRT_MAX, planta);
}

/* ---------------------------------------------------------------- the frame marked in the map */

static aliviga_t *alineacion_de_portico(uint16_t portico, planta_uni_t *planta)
{
    array_t *a = planta != NULL ? pl_alivigas(planta) : NULL;
    // Frame 0 stands for no frame, so the loop does not start and the result is NULL. Otherwise
    // the first alignment with that frame number is returned.
    for (uint32_t i = 0; portico != 0 && i < arr_GetNumElementos(a); i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
        if (alvi_numero_portico(al) == portico) return al;
    }
    return NULL;
}

static void dibuja_portico(aliviga_t *al, uint16_t jacena, planta_uni_t *planta)
{
    if (al == NULL || !hay_pantalla()) return;
    int primera = 0, ultima = -1;
    // A span that cannot be found gives an empty range, so every beam of the frame is drawn in
    // colour 10 and none in 12.
    if (!alvitram_tramo(&primera, &ultima, jacena, al)) ultima = -1;
    const uint32_t n = arr_GetNumElementos(alvi_vigas(al));
    // Span limits count beams from 1 while alvi_viga counts from 0, hence the i - 1. A span
    // covering 2 to 3 paints entries 1 and 2 in colour 12.
    for (uint32_t i = 1; i <= n; i++) {
        viga_t *vi = alvi_viga((uint16_t)(i - 1), al, planta);   // entries from 0
        if (vi == NULL) continue;
        const BOOL enTramo = (int)i >= primera && (int)i <= ultima;
        dv_dibuja_viga(vi, enTramo ? 12 : 10, 1, planta);
    }
}

// The old frame is drawn again with the span it was marked with, before the new pair is stored,
// because the colours depend on the span. Frame 0 just takes the mark off.
void omaj_marca_portico(planta_uni_t *planta, uint16_t portico, uint16_t jacena)
{
    if (portico == s_portico_marcado && jacena == s_jacena_marcada) return;
    if (s_portico_marcado != 0) dibuja_portico(alineacion_de_portico(s_portico_marcado, planta), s_jacena_marcada, planta);
    if (portico != 0) dibuja_portico(alineacion_de_portico(portico, planta), jacena, planta);
    s_portico_marcado = portico;
    s_jacena_marcada = jacena;
}

/* ---------------------------------------------------------------- the editor's callbacks */

BOOL omaj_empaqueta_flecha(double a, double c, double *valor)
{
    // The fraction has to stay below 1, or it would carry into the whole part; c from 99.995 up is
    // therefore refused, as are negative and non-finite values. On refusal *valor is left
    // untouched.
    if (!std::isfinite(a) || !std::isfinite(c) || c < 0.0 || c / 100.0 >= 0.99995) return FALSO;
    const double entera = std::round(a * 1000.0);
    if (std::fabs(entera) > 8000.0) return FALSO;   // beyond what the float keeps with the length
    // Two values share one number: a in thousandths before the decimal point and c as a fraction
    // after it, growing away from zero. With a = 0.012 and c = 25 the result is 12.25; with a =
    // -0.012 it is -12.25.
    const double frac = c / 100.0;
    *valor = entera < 0 ? entera - frac : entera + frac;
    return CIERTO;
}

// The floor of a group: the current one, else the one the group selector holds.
static planta_uni_t *planta_de_grupo(uint16_t grupo)
{
    if (ope_GrupoActual != NULL && pl_nGrupo_planta(ope_GrupoActual) == grupo) return ope_GrupoActual;
    return ple_grupo_numero_bas(grupo);
}

// Builds a catalog reference such as #1312# from the text number; valor goes along as the
// message's argument.
static void avisa(uint16_t texto, int valor)
{
    char f[16];
    snprintf(f, sizeof f, "#%u#", (unsigned)texto);
    di_DlogError(f, 0, valor);
}

// Stores the deflections of each span in its beams; a, b and c hold one entry per span, from index
// 0. It finds the floor and alignment again from the group and frame numbers, and does nothing
// when either lookup leaves no alignment.
void omaj_graba_flecha_viga(obra_t *, uint16_t grupo, uint16_t portico, uint16_t numTramos, const double *a,
                            const double *b, const double *c)
{
    planta_uni_t *planta = planta_de_grupo(grupo);
    aliviga_t *al = alineacion_de_portico(portico, planta);
    if (al == NULL || a == NULL || b == NULL || c == NULL) return;
    // The smaller count keeps the loops inside both the caller's arrays and the alignment. A
    // mismatch is reported, but the spans they have in common are still stored.
    const int tramos = std::min<int>(numTramos, al->num_tramos);
    if (numTramos != al->num_tramos) avisa(1313, portico);
    BOOL rechazada = FALSO;
    for (int r = 1; r <= tramos; r++) {
        int primera = 0, ultima = 0;
        if (!alvitram_tramo(&primera, &ultima, (uint16_t)r, al)) continue;
        for (int k = primera; k <= ultima; k++) {
            viga_t *vi = alvi_viga((uint16_t)(k - 1), al, planta);
            if (vi == NULL) continue;
            double va = a[r - 1], vb = b[r - 1], vc = c[r - 1];
            int t0 = 0, t1 = 0;
            // A beam that runs over several spans takes the values of the span with the largest a
            // in absolute terms, with b and c from that same span. For a beam over spans 2 and 3
            // with a = 0.010 and -0.014, those of span 3 are stored whichever span is being
            // visited.
            alvitram_tramos_de_viga(&t0, &t1, vi, al, planta);
            for (int j = t0; t0 != t1 && j <= t1 && j <= tramos; j++)
                if (j >= 1 && j != r && std::fabs(a[j - 1]) > std::fabs(va)) {
                    va = a[j - 1];
                    vb = b[j - 1];
                    vc = c[j - 1];
                }
            double total = 0, relacion = 0, totalSCU = 0, relSCU = 0;
            vi_flechas(vi, &total, &relacion, &totalSCU, &relSCU);
            // Beams that already hold these values are skipped before the floor is flagged as
            // changed.
            if (std::fabs(total - va) <= TOL && std::fabs(totalSCU - vb) <= TOL) continue;
            double valor = 0;
            if (!omaj_empaqueta_flecha(va, vc, &valor)) {
                rechazada = CIERTO;
                continue;
            }
            pl_asigna_hayCambios(planta, 1);
            vi_asigna_flechas(valor, vb, vi);
        }
    }
    // One message for the whole frame, after the loops, however many beams had values that could
    // not be packed. The other beams keep what was stored.
    if (rechazada) avisa(1312, portico);
}

// Runs while the editor is open, so it only records the family and type. A changed family also
// changes the beam's width, which may re-cut beams; that work is queued, once per beam, for
// rehace_pretensadas.
void omaj_graba_tramo_pretensado(obra_t *, uint16_t grupo, uint16_t portico, uint16_t tramo, uint16_t familia,
                                 uint16_t tipo)
{
    planta_uni_t *planta = planta_de_grupo(grupo);
    aliviga_t *al = alineacion_de_portico(portico, planta);
    int primera = 0, ultima = 0;
    if (al == NULL || !alvitram_tramo(&primera, &ultima, tramo, al)) return;
    for (int k = primera; k <= ultima; k++) {
        viga_t *vi = alvi_viga((uint16_t)(k - 1), al, planta);
        if (vi == NULL) continue;
        if (vi_tipo(vi) != VPRETENSADA) continue;   // no family for another kind of beam
        if (vi_indice_pretensada(vi) != familia) {
            if (s_vigas_pretensadas == NULL) s_vigas_pretensadas = l_crear();
            if (l_buscar(l_condicion_igual, vi, s_vigas_pretensadas) == NULL) l_insertar_cola(vi, s_vigas_pretensadas);
            vi_asigna_indice_pretensada(familia, vi);
        }
        vi_asigna_tipo_pretensada(tipo, vi);
    }
}

void omaj_actualiza_pretensadas(lista_t *vigas, planta_uni_t *planta)
{
    if (vigas == NULL || planta == NULL) return;
    obra_t *obra = pl_obra(planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (l_buscar(l_condicion_igual, vi, pl_vigas(planta)) == NULL) continue;   // gone with an edit
        // The old width must be read before the flanges change, since mv2_cambia_ancho_viga needs
        // both the old and the new one.
        const double anterior = vi_ancho(vi);
        uint16_t d1 = 0, d2 = 0, d3 = 0, d4 = 0;
        pretobra_dimensiones_familia(vi_indice_pretensada(vi), &d1, &d2, &d3, &d4, obra);
        const double bov = obra != NULL ? obra_ancho_bovedilla_rebajada(obra) : 0.0;
        // A side without a flange stays without one. Family sizes are divided by 1000: with d1 =
        // 300, d4 = 50 and bov = 0, a beam with both flanges becomes 0.30 + 0.05 + 0.05 = 0.40
        // wide, and one with a single flange 0.35.
        if (vi_ala_izquierda(vi) != 0.0) vi_asigna_ala_izquierda(d4 / 1000.0 + bov, vi);
        if (vi_ala_derecha(vi) != 0.0) vi_asigna_ala_derecha(d4 / 1000.0 + bov, vi);
        const double nuevo = d1 / 1000.0 + vi_ala_izquierda(vi) + vi_ala_derecha(vi);
        vi_asigna_descuelgue_pretensada(d3 / 1000.0, vi);
        vi_asigna_canto_tacon_pretensada(d2 / 1000.0, vi);
        // The touched beams and those at both supports are collected before the width changes,
        // because the steps after it need the neighbours as they were. The drawing before and
        // after stays paired even when the width change is refused.
        lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
        lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
        lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
        mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
        apoyo_t *abO = NULL, *abE = NULL;
        if (mv2_cambia_ancho_viga(nuevo, anterior, NULL, vi, CIERTO, &abO, &abE, planta)) {
            mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, tocadas, planta);
            mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
        }
        mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
        mv2_rehace_panyos_pendientes(planta);
        pl_asigna_hayCambios(planta, 1);
    }
}

static void rehace_pretensadas(planta_uni_t *planta)
{
    // The list is detached from the module first, so that a beam queued from here on starts a new
    // list instead of growing the one being walked.
    lista_t *l = s_vigas_pretensadas;
    s_vigas_pretensadas = NULL;
    if (l == NULL) return;
    quita_marca(planta);   // a width change may re-cut the highlighted beams
    omaj_actualiza_pretensadas(l, planta);
    l_destruir(l);
}

/* ---------------------------------------------------------------- the pick */

static int16_t siempre(void) { return 1; }

// Opens the frame editor on s_num_portico and s_num_jacena, which omaj_edita has set. Each way out
// resets the frame number and takes the map mark off.
static void edita_portico(aliviga_t *al, planta_uni_t *planta)
{
    const rv_servicios_t *s = rvserv_servicios();
    obra_t *obra = pl_obra(planta);
    sonido_pitido(0);
    met_fin_mensaje();
    const uint16_t grupo = pl_nGrupo_planta(planta);
    omaj_marca_portico(planta, (uint16_t)s_num_portico, (uint16_t)s_num_jacena);
    if (s->edita_portico == NULL) {   // the frame editor is not in this version
        di_DlogInfo("%s", NO_DISPONIBLE);
        s_num_portico = 0;
        omaj_marca_portico(planta, 0, 0);
        return;
    }
    if (!vig_abre_fichero_porticos(obra->nombre)) {
        s_num_portico = 0;
        omaj_marca_portico(planta, 0, 0);
        di_DlogError("#1438#", 0);
        return;
    }
    uint16_t nGrupos = 0;
    if (vig_existe_num_grupos(NULL)) {
        nGrupos = vig_num_grupos();
    } else {
        nGrupos = obra->numGrupos;
        vig_graba_num_grupos(nGrupos);
    }
    // The count read from the file may exceed the job's. Since listas has numGrupos + 1 entries,
    // this limit also keeps every listas[g] within the vector.
    nGrupos = std::min<uint16_t>(nGrupos, obra->numGrupos);   // no floors past the job's groups
    std::vector<uint16_t *> listas(obra->numGrupos + 1u, NULL);
    // Each group gets one span count per frame plus a closing 0. Three frames give four entries; a
    // frame with no alignment, or one on a strip footing, has 0 in its place.
    for (uint16_t g = 0; g <= nGrupos; g++) {
        const uint16_t np = vig_existe_grupo(NULL, g) ? vig_num_porticos_grupo(g) : 0;
        listas[g] = (uint16_t *)mem_malloc((np + 1u) * sizeof(uint16_t));
        planta_uni_t *pg = g == grupo ? planta : planta_de_grupo(g);
        for (uint16_t k = 1; k <= np; k++) {
            aliviga_t *a = alineacion_de_portico(k, pg);
            viga_t *v0 = a != NULL ? alvi_viga(0, a, pg) : NULL;
            const BOOL zapata = v0 != NULL && vi_es_viga_de_zapata_corrida(v0, obra);
            listas[g][k - 1] = a != NULL && !zapata ? a->ntramos_calc : 0;
        }
        listas[g][np] = 0;
    }
    (void)al;
    // The frame file stays open and the lists stay allocated for the whole call. Deflections reach
    // the beams through the callback during it; resizing for new prestressed families waits until
    // the file is closed and the map mark is off.
    s->edita_portico(obra, grupo, (uint16_t)s_num_portico, listas.data(), omaj_graba_flecha_viga, siempre,
                     omaj_graba_tramo_pretensado);
    vig_cierra_fichero_porticos();
    for (uint16_t *l : listas)
        if (l != NULL) mem_free(l);
    s_num_portico = 0;
    omaj_marca_portico(planta, 0, 0);
    rehace_pretensadas(planta);
}

static void edita_muro(viga_t *vi, planta_uni_t **pplanta)
{
    obra_t *obra = pl_obra(*pplanta);
    // Walls are looked up only in a calculated job, so an uncalculated job and a wall without
    // reinforcement end in the same message, 1428.
    muro_t *muro = obra->calculada ? mur_busca_muro(vi_id_muro(vi), obra_muros(obra)) : NULL;
    if (muro != NULL && mur_tipo_muro(muro) == MURO_FABRICA) {
        di_DlogInfo("#1479#");
        return;
    }
    if (muro == NULL || muro->armados == NULL) {
        di_DlogError("#1428#", 0);
        return;
    }
    quita_marca(*pplanta);   // the wall change lays the wall's beams again
    cbv_editar_muro(vi_id_muro(vi), pplanta, obra, 1);
}

// Needs a wall whose foundation has been calculated. The floor is flagged as changed only when the
// dialog reports an edit.
static void edita_zapata(viga_t *vi, planta_uni_t *planta)
{
    obra_t *obra = pl_obra(planta);
    muro_t *muro = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
    arm_zapata_corrida_t *z = muro != NULL ? mur_datos_zapata_corrida(muro) : NULL;
    if (muro == NULL || z == NULL || mur_estado_calculo_cimentacion(muro) == 0) {
        di_DlogError("#1551#", 0);
        return;
    }
    double izq = 0, der = 0, canto = 0;
    mur_datos_cimentacion(muro, &izq, &der, &canto, NULL, NULL);
    if (dgzc_edita_zapata_corrida(z, vi_ancho(vi), canto, vdef_recubrimiento(1, CIERTO, obra) / 100.0, izq, der))
        pl_asigna_hayCambios(planta, 1);
}

// Takes either an alignment or a point. Wall beams and strip footings are dealt with first because
// they have editors of their own and do not need the job's frame file, which is required only from
// there on.
void omaj_edita(aliviga_t *alvi, const punto_t *punto, planta_uni_t **pplanta)
{
    if (pplanta == NULL || *pplanta == NULL) return;
    planta_uni_t *planta = *pplanta;
    obra_t *obra = pl_obra(planta);
    s_num_jacena = 1;
    viga_t *vi = NULL;
    if (alvi == NULL) {
        s_num_jacena = 0;
        vi = punto != NULL ? vi_viga_mas_cercana(punto, pl_vigas(planta), 0) : NULL;
        if (vi != NULL) {
            alvi = (aliviga_t *)vi_aliviga(vi);
            // The span under the point becomes the one the editor opens on.
            s_num_jacena = alvi != NULL ? (int16_t)alvitram_tramo_de_viga(vi, alvi, planta) : 0;
        }
    } else {
        vi = alvi_viga(0, alvi, planta);   // a typed number: the frame at span 1
    }
    if (vi != NULL && obra != NULL && vi_tipo(vi) == VMURO_OBRA && !vi_es_viga_base_de_muro(vi, obra)) {
        edita_muro(vi, pplanta);
        return;
    }
    if (vi != NULL && obra != NULL && vi_es_viga_de_zapata_corrida(vi, obra)) {
        edita_zapata(vi, planta);
        return;
    }
    if (obra == NULL || !vig_hay_porticos_obra(obra)) {
        di_DlogError("#1438#", 0);
        return;
    }
    if (vi == NULL || !vi_es_armable(vi)) {
        di_DlogError("#1526#", 0);
        return;
    }
    if (alvi == NULL || s_num_jacena == 0 || alvi_numero_portico(alvi) == 0) {
        di_DlogError("#1438#", 0);
        return;
    }
    s_num_portico = (int16_t)alvi_numero_portico(alvi);
    edita_portico(alvi, planta);
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    // The type text must be the one given to dgen_crea in omaj_modifica_armado, hence the shared
    // TIPO_PLANTA.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    rcpopc_EsperaMagnitudCalculadora(rcp);
    met_info2("#1366#", NULL);
}

static int16_t omaj_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    met_fin_mensaje();
    avi_aparca_alineaciones(planta);
    rehace_pretensadas(planta);
    quita_marca(planta);
    return 1;
}

static void seleccionar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL) return;
    omaj_edita(NULL, punto, &planta);
    // A wall edit may replace the floor, so the pointer is put back for the callbacks that follow;
    // otherwise they would go on with the old one.
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

static void marca_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    // Outside zone 1 a NULL point is passed, which takes the highlight off when the cursor leaves.
    omaj_marca_cursor(menu_zona_pulsacion() == 1 ? punto : NULL, planta_de(datos));
}

static void seleccion_numero(rcpOpc *, void *datos, void *, double magni)
{
    ASERTO_TEXTO(magni >= -INT_MAX && magni <= INT_MAX, "magni >= -INT_MAX && magni <= INT_MAX");
    planta_uni_t *planta = planta_de(datos);
    // The range is tested again because converting an out-of-range double to int is undefined; a
    // NaN fails both comparisons and is rejected too.
    if (planta == NULL || !(magni >= -INT_MAX && magni <= INT_MAX)) return;
    const int n = (int)magni;
    array_t *a = pl_alivigas(planta);
    // The number typed is a position in the alignment array, counted from 1, not a frame number: 3
    // opens entry 2. Decimals are cut off, so 2.9 counts as 2.
    if (n < 1 || (uint32_t)n > arr_GetNumElementos(a)) return;
    omaj_edita((aliviga_t *)arr_GetPuntero(a, (uint32_t)(n - 1)), NULL, &planta);
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

int omaj_modifica_armado(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, inicio, omaj_fin, seleccionar, NULL,
                                          marca_cursor, seleccion_numero, NULL, NULL);
    dgen_libera(&d);
    return r;
}
