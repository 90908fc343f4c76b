// mpa.cpp - panel modification on the plan (mpa.h).
#define MODULO_FUENTE "mpa (UNIDIR)"

#include "mpa.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "alialvpl.h"
#include "alvplapa.h"
#include "borraba.h"
#include "bidir.h"
#include "cap.h"
#include "calc2.h"
#include "caseton.h"
#include "defectos.h"
#include "dibplant.h"
#include "entestad.h"
#include "escalas.h"
#include "gp.h"
#include "iniu.h"
#include "linestat.h"
#include "mensajes.h"
#include "mv.h"
#include "obra.h"
#include "opciones.h"
#include "opp.h"
#include "pafich.h"
#include "panyo.h"
#include "planta.h"
#include "ptv.h"
#include "reticula.h"
#include "rv.h"
#include "selobra.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vikpixel.h"
#include "zonas.h"

// Changes floor panels from picks on the plan: gives them a floor type, opens holes, moves the
// reference point, turns joists, copies data and edits joist alignments. Each handler takes one
// event at a time and keeps its progress in the static variables below; it returns -1 when aborted
// with estado -1, 0 when nothing was done, 1 when the event was used and 2 when a panel changed. A
// change runs in a fixed order: open the undo step, take the old picture away, drop what was
// computed from the old data, write the new fields, rebuild the joists and close the undo step.
#define TOLERANCIA 0.00005

#define TEXTO_ELIGE_PANYO "#1351#"
#define TEXTO_PRIMER_PUNTO "#1352#"
#define TEXTO_SEGUNDO_PUNTO "#1353#"
#define TEXTO_ELIGE_VIGA "#1354#"
#define TEXTO_ORIGEN_COPIA "#1355#"
#define TEXTO_DESTINO_COPIA "#1356#"
#define UNDO_HUECO "#554#"
#define UNDO_ASIGNA "#570#"
#define UNDO_PUNTO "#571#"
#define UNDO_ANGULO "#572#"
#define UNDO_COPIA "#574#"
#define UNDO_ANYADE_ALINEACION "#576#"
#define UNDO_QUITA_ALINEACION "#577#"

// Has two roles: the panel picked so far while an operation is under way and, after a handler
// other than the copy returns 2, the changed panel waiting for mpa_panyo_cambiado.
static panyo_t *s_pa_sel = NULL;
// This point and s_punto_movil are heap points owned here; olvida_puntos frees them. Only the
// two-point assignment fills s_punto1, while turning joists stretches its band from the panel's
// own reference point.
static punto_t *s_punto1 = NULL;
static punto_t *s_punto_movil = NULL;
// Keeps the highlighted panels in order for removing their highlight, while the set beside it
// answers membership. The two are filled and emptied together.
static lista_t *s_sel_iguales = NULL;
static std::unordered_set<const panyo_t *> s_en_iguales;   // the panels of s_sel_iguales
static mpa_defectos_t s_def;
static BOOL s_def_hechos = FALSO;

// A type name into its field, cut to the field and terminated.
static void copia_nombre(char *destino, const char *origen, size_t tam)
{
    // Zeroing the whole field leaves no remains of a longer earlier name after the new one. A
    // field of 9 bytes keeps at most 8 characters.
    memset(destino, 0, tam);
    if (origen == NULL || tam == 0) return;
    const size_t n = strnlen(origen, tam - 1);   // the field keeps its terminating zero
    memcpy(destino, origen, n);
}

/* ---------------------------------------------------------------- entry defaults */

static void defectos_iniciales(void)
{
    memset(&s_def, 0, sizeof s_def);
    s_def.tipo_entrada = MPA_ENTRADA_UNIDIR;
    s_def.capa = 5;
    s_def.canto_losa = 25;
    copia_nombre(s_def.nombre_forjado, def_texto_linea(21), sizeof s_def.nombre_forjado);
    // The waffle grid and ribs are in millimetres, as the divisions in punto_referencia show,
    // while canto_losa and capa above go unscaled into panel fields that otherwise receive metres
    // times 100.
    s_def.reticula[0] = s_def.reticula[1] = 800;
    s_def.nervios[0] = s_def.nervios[1] = 120;
    s_def_hechos = CIERTO;
}

mpa_defectos_t *mpa_defectos(void)
{
    // Filled on first use. The caller gets the record itself, not a copy, so what it writes there
    // holds for later assignments until mpa_reinicia makes the next call refill it.
    if (!s_def_hechos) defectos_iniciales();
    return &s_def;
}

/* ---------------------------------------------------------------- fields */

// A value for an unsigned field of at most maximo: reported and saturated
// when it does not fit.
static long acota(double valor, long maximo, const char *aserto)
{
    const double r = std::floor(valor + 0.5);
    // Written as a negated range test so that NaN, which fails every comparison, is also refused
    // and ends as 0. With a maximum of 255, 69.6 gives 70, 300 gives 255 and -3 gives 0.
    if (!(r >= 0 && r <= (double)maximo)) {
        ASERTO_TEXTO(FALSO, aserto);
        return r > 0 ? maximo : 0;
    }
    return (long)r;
}

/* ---------------------------------------------------------------- the screen */

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

// The handlers call this just before changing a panel to take its old picture away, and
// mpa_cambia_angulo calls it a second time to bring the picture back, so it has to run while the
// old joists still exist.
static void dibuja_panyo(panyo_t *pa)
{
    if (pa != NULL && hay_pantalla()) dp_dibuja_panyo(pa);
}

// The rubber band from s_punto1 (or base) to s_punto_movil in exclusive-or.
static void goma(const punto_t *base)
{
    // Drawing the same line twice in exclusive-or restores the screen, so this one routine both
    // shows and removes the band. Without a moving point there is nothing on screen and nothing is
    // drawn.
    if (base == NULL || s_punto_movil == NULL || !hay_pantalla()) return;
    punto_t *a = esc_PuntoAPantalla(base), *b = esc_PuntoAPantalla(s_punto_movil);
    vikp_linea_xor(a, b);
    p_libera(a);
    p_libera(b);
}

// The first call removes the band at its old end and the second draws it at the new one. The base
// must be the same point from one event to the next, or the old line would stay on the screen.
static void mueve_goma(const punto_t *base, const punto_t *p)
{
    goma(base);
    if (s_punto_movil == NULL) s_punto_movil = p_crea(p->x, p->y);
    else *s_punto_movil = *p;
    goma(base);
}

// Has to run while the base point still exists and is unmoved, because the band is removed by
// drawing it again from there.
static void borra_goma(const punto_t *base)
{
    goma(base);
    if (s_punto_movil != NULL) p_libera(s_punto_movil);
    s_punto_movil = NULL;
}

// Frees the points without touching the screen; a visible band must be removed with borra_goma
// first, since its end is lost here.
static void olvida_puntos(void)
{
    if (s_punto1 != NULL) p_libera(s_punto1);
    s_punto1 = NULL;
    if (s_punto_movil != NULL) p_libera(s_punto_movil);
    s_punto_movil = NULL;
}

void mpa_redibuja_panyo(panyo_t *pa, int resaltar, struct planta_uni_t *planta)
{
    if (pa == NULL || !hay_pantalla()) return;
    if (pa->viguetas != NULL) {
        dp_dibuja_viguetas(pa->viguetas, 0, pa, planta);
        dp_dibuja_viguetas(pa->viguetas, 1, pa, planta);
    }
    // The highlight works as a toggle: mpa_quita_resalte makes the same call with resaltar set, so
    // a panel highlighted once needs exactly one more call to look normal again.
    if (resaltar) dp_resalta_contorno_panyo(pa);
}

void mpa_quita_resalte(panyo_t *pa, struct planta_uni_t *planta) { mpa_redibuja_panyo(pa, 1, planta); }

// Clears the caller's pointer as well, so handlers that report a change keep the panel in a local
// variable and put it back into s_pa_sel afterwards.
void mpa_fin_seleccion(panyo_t **pa)
{
    met_fin_mensaje();
    opp_pon_mensaje_pendiente();
    if (pa != NULL) *pa = NULL;
    ls_suspende_ortogonal();
}

/* ---------------------------------------------------------------- events */

// The event as the sub-operations read it: a point typed in the status line
// is the selection button at that point; otherwise the pointer's point when
// it is in the drawing area.  FALSO when the event has no point.
static BOOL lee_evento(char *tecla, punto_t *p) { return cap_punto_evento(tecla, p); }

// The panel at p; a drop panel stands for its waffle.
static panyo_t *panyo_en(const punto_t *p, struct planta_uni_t *planta)
{
    // If the waffle of a drop panel cannot be found, the drop panel itself is returned. Copying
    // and alignment editing search directly instead, so there a drop panel is taken as itself.
    panyo_t *pa = pa_busca_panyo_en_punto(p, pl_panyos(planta));
    if (pa != NULL && pa_abaco(pa)) {
        panyo_t *r = pa_reticular_del_abaco(pa);
        if (r != NULL) pa = r;
    }
    return pa;
}

static void pide(const char *texto)
{
    // The prompt is written only when a request is pending. Handlers therefore raise
    // opp_pon_mensaje_pendiente at each change of stage, and the next event shows the text for the
    // new stage.
    if (opp_toma_mensaje_pendiente()) mens_pon_textos(texto, NULL, 7, 11);
}

/* ---------------------------------------------------------------- the beams of a panel */

// The beams bounding the panel checked against it and rebuilt where needed.
static void revisa_vigas(panyo_t *pa, struct planta_uni_t *planta)
{
    if (pa_num_trozos_viga(pa) == 0) return;
    lista_t *trozos = l_crear();
    // The list only borrows the pieces, which stay with the panel. Beams are first separated by
    // these pieces and only then checked against the panel.
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) l_insertar_cola(pa_trozos_viga(pa)[i], trozos);
    rv_separa_vigas_de_trozos(trozos, pl_vigas(planta), 0, planta);
    l_destruir(trozos);
    mv_revisa_vigas_panyo(pa, 1, planta, NULL);
}

/* ---------------------------------------------------------------- clearing a panel */

void mpa_invalida_malla(panyo_t *pa, lista_t *panyos, struct planta_uni_t *)
{
    if (pa == NULL || !pa_bidireccional(pa)) return;
    // The number is read once because the loop may reach pa itself and zero its field; later
    // panels are still compared with the old value.
    const uint8_t malla = pa_lo_malla(pa);
    if (malla == 0) return;
    if (pa_lo_id_losa(pa) != 0) pa_asigna_lo_id_losa(0, pa);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *o = (panyo_t *)l_dato(n);
        // A mesh spans several panels under one number, so changing one of them makes it invalid
        // for all. The assignment after the loop covers a pa that is not in the list.
        if (pa_bidireccional(o) && pa_lo_malla(o) == malla) pa_asigna_lo_malla(0, o);
    }
    pa_asigna_lo_malla(0, pa);
}

void mpa_borra_alineaciones_alveoplaca(alv_panyo_t *alv, struct planta_uni_t *planta)
{
    if (alv == NULL || alv->grupos_barras_alveoplaca == NULL || arr_GetNumElementos(alv->grupos_barras_alveoplaca) == 0)
        return;
    // Panels and alignments reached from each other through the bar groups,
    // each visited once.
    std::unordered_set<alv_panyo_t *> vistos_panyos = {alv};
    std::unordered_set<alineacion_alveoplaca_t *> vistas;
    std::vector<alv_panyo_t *> panyos = {alv};
    std::vector<alineacion_alveoplaca_t *> alineaciones;
    // panyos grows inside the loop, so it is walked by index; an iterator would be left dangling
    // when the vector reallocates. If A shares an alignment with B and B another with C, starting
    // from A reaches all three panels and both alignments.
    for (size_t i = 0; i < panyos.size(); i++) {
        array_t *grupos = panyos[i]->grupos_barras_alveoplaca;
        for (uint32_t g = 0; grupos != NULL && g < arr_GetNumElementos(grupos); g++) {
            grupo_barras_alveoplaca_t *gr = (grupo_barras_alveoplaca_t *)arr_GetPuntero(grupos, g);
            alineacion_alveoplaca_t *a = gr != NULL ? gr->alineacion : NULL;
            // insert tells whether the alignment is new. Without this test two panels sharing an
            // alignment would lead back to each other, and the alignment would be freed twice
            // below.
            if (a == NULL || !vistas.insert(a).second) continue;
            alineaciones.push_back(a);
            for (uint32_t h = 0; a->grupos_barras != NULL && h < arr_GetNumElementos(a->grupos_barras); h++) {
                grupo_barras_alveoplaca_t *otro = (grupo_barras_alveoplaca_t *)arr_GetPuntero(a->grupos_barras, h);
                if (otro != NULL && otro->alveoplaca_panyo != NULL && vistos_panyos.insert(otro->alveoplaca_panyo).second)
                    panyos.push_back(otro->alveoplaca_panyo);
            }
        }
    }
    // Waits until the walk is over, because the walk finds its way through the very bar groups
    // that hang from these panels.
    for (alv_panyo_t *p : panyos) alvplapa_libera_barras(p);
    // The floor's array keeps the alignments that stay, in their order.
    array_t *todas = planta != NULL ? pl_alineaciones_alveoplacas(planta) : NULL;
    std::unordered_set<alineacion_alveoplaca_t *> encontradas;
    if (todas != NULL) {
        const uint32_t n = arr_GetNumElementos(todas);
        uint32_t k = 0;
        for (uint32_t i = 0; i < n; i++) {
            alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(todas, i);
            if (vistas.count(a) > 0) {
                encontradas.insert(a);
                continue;
            }
            // Compacts in place: k never passes i, so no entry is overwritten before it is read.
            // From A, B, C, D with B and C to go, the array becomes A, D and k ends at 2.
            arr_SetPuntero(todas, k++, a);
        }
        // After the compaction the tail still repeats pointers to alignments that were moved
        // forward; these slots are emptied before the array shrinks.
        for (uint32_t i = k; i < n; i++) arr_SetPuntero(todas, i, NULL);
        arr_Reducir(todas, k);
    }
    for (alineacion_alveoplaca_t *a : alineaciones) {
        // An alignment reached through the bars but absent from the floor's array is reported and
        // still freed.
        ASERTO_TEXTO(encontradas.count(a) > 0, "existe && pos_alineacion != ULONG_MAX");
        alialvpl_libera(a);
    }
}

// Drops what was computed for the panel and keeps its type, name and dimensions, which is enough
// when only the point or the angle changes. mpa_limpia_panyo goes further and also removes the
// data of the type.
void mpa_invalida_panyo(panyo_t *pa, struct planta_uni_t *planta)
{
    if (pa == NULL) return;
    // A type outside the known range is reported before anything is touched, since the steps below
    // choose what to free by the type.
    if (pa->tipo_panyo < PANYO_HUECO || pa->tipo_panyo > PANYO_LOSA_CIMENTACION) {
        ERROR_INTERNO();
        return;
    }
    if (pa->tipo_panyo == PANYO_ALVEOPLACA) mpa_borra_alineaciones_alveoplaca(pa_datos_alveoplaca(pa), planta);
    mpa_invalida_malla(pa, pl_panyos(planta), planta);
    pa_libera_momentos(pa);
    pa_borra_viguetas(pa);
}

// Brings a panel back to a state in which another type can be written. The callers must set
// tipo_panyo afterwards, because each step here decides by the old type what there is to release.
void mpa_limpia_panyo(panyo_t *pa, BOOL mantener_abacos, struct planta_uni_t *planta)
{
    if (pa == NULL) return;
    mpa_invalida_panyo(pa, planta);
    // The drop panels are kept only when a waffle is to remain a waffle; for any other new type
    // they would be left without one.
    if (pa_reticular(pa) && !mantener_abacos) bab_borra_abacos_de_reticular(pa, CIERTO, planta);
    pa_libera_datos_tipo(pa);
    if (pa_unidir(pa)) pa_libera_viguetas(pa);   // the joists went already: the alignments go
    pa->alineaciones_viguetas = NULL;
    if (!pa_abaco(pa)) pa->momentos = NULL;   // a drop panel's slot names its waffle
    // The count goes to zero even for a drop panel, whose pointer is kept because it leads back to
    // the waffle.
    pa->num_momentos = 0;
    pa->marca_error = 0;
    pa->valor_124 = 0;
    pa->tensionAdmisible = pa->moduloBalasto = 0;
    memset(pa->mins, 0, sizeof pa->mins);
    memset(pa->reticula, 0, sizeof pa->reticula);
    memset(pa->nervios, 0, sizeof pa->nervios);
    pa->entrVta = 0;
    pa->idTramada = 0;
    pa->pos_texto[0] = pa->pos_texto[1] = 0;
}

/* ---------------------------------------------------------------- giving a panel the current data */

void mpa_asigna_punto(punto_t *punto, panyo_t *pa) { pa_asigna_punto(punto, pa, CIERTO); }

static void rehace_viguetas(panyo_t *pa, struct planta_uni_t *planta) { pvt_obten_viguetas(pa, planta); }

// Whether the entry defaults can be given with that angle: a known entry
// kind, a determined angle, a hollow-core name that fits its field.  Each
// refusal is reported.
static BOOL asignables(double angulo)
{
    const int16_t entrada = mpa_defectos()->tipo_entrada;
    if (entrada != MPA_ENTRADA_UNIDIR && entrada != MPA_ENTRADA_LOSA && entrada != MPA_ENTRADA_RETICULAR &&
        entrada != MPA_ENTRADA_LOSA_TERRENO && entrada != MPA_ENTRADA_ALVEOPLACA) {
        ERROR_INTERNO();
        return FALSO;
    }
    // DBL_MAX marks an angle not yet determined. It is a finite number, so isfinite alone would
    // let it through; the finite test catches NaN and infinities.
    if (!std::isfinite(angulo) || angulo == DBL_MAX) {
        ASERTO_TEXTO(FALSO, "ang != DBL_MAX");
        return FALSO;
    }
    const datos_panyo_actual_t *actual = opp_datos_panyo_actual();
    const char *alveoplaca = actual != NULL ? actual->nombre_alveoplaca : NULL;
    // The name must be strictly shorter than the field so that its terminating zero fits. A longer
    // one is refused here, where copia_nombre would silently cut it.
    if (entrada == MPA_ENTRADA_ALVEOPLACA && (alveoplaca == NULL || strlen(alveoplaca) >= MPA_TAM_NOMBRE)) {
        ASERTO_TEXTO(FALSO, "strlen(nombre_alveoplaca) < 9");
        return FALSO;
    }
    return CIERTO;
}

// Every refusal comes before the panel is cleaned, so FALSO means that the panel is exactly as it
// was. On success the type, dimensions, point, angle and joists are all new.
BOOL mpa_asigna_datos_actuales(panyo_t **ppa, double angulo, const punto_t *punto, struct planta_uni_t *planta)
{
    panyo_t *pa = ppa != NULL ? *ppa : NULL;
    if (pa == NULL || punto == NULL || !asignables(angulo)) return FALSO;
    const mpa_defectos_t *d = mpa_defectos();
    const int16_t entrada = d->tipo_entrada;
    const datos_panyo_actual_t *actual = opp_datos_panyo_actual();
    const char *alveoplaca = actual != NULL ? actual->nombre_alveoplaca : NULL;
    caseton_t *cas = NULL;
    if (entrada == MPA_ENTRADA_RETICULAR) {
        // Read before the cleaning so that a missing or unreadable file costs the panel nothing.
        // cas stays NULL for the other entry kinds and is released in the waffle branch.
        cas = cas_lee_fichero(d->nombre_caseton, NULL, FALSO);
        if (cas == NULL) return FALSO;   // reported by the reader
    }

    met_fin_mensaje();
    dibuja_panyo(pa);
    mpa_limpia_panyo(pa, pa_reticular(pa) && entrada == MPA_ENTRADA_RETICULAR, planta);
    // Waffle and hollow-core panels replace this name further down with that of their own piece.
    copia_nombre(pa->nombre_forjado, d->nombre_forjado, sizeof pa->nombre_forjado);

    switch (entrada) {
    case MPA_ENTRADA_UNIDIR:
        pa->tipo_panyo = PANYO_UNIDIR;
        // The defaults are in metres and the fields in whole centimetres: 0.70 m is stored as 70.
        // An 8-bit field ends at 2.55 m, and acota stores 255 for more instead of letting the
        // value wrap round.
        pa->entre = (uint8_t)acota(def_pentre() * 100, UCHAR_MAX, "valor_vdef_pentre <= UCHAR_MAX");
        pa->alto = (uint16_t)acota(def_palt() * 100, USHRT_MAX, "valor_vdef_palt <= USHRT_MAX");
        pa->ancho = (uint8_t)acota(def_panch() * 100, UCHAR_MAX, "valor_vdef_panch <= UCHAR_MAX");
        pa->entrVta = (uint8_t)acota(def_entr_vta() * 100, UCHAR_MAX, "valor_vdef_entr_vta <= UCHAR_MAX");
        pa->capaComp = (uint8_t)acota(d->capa, UCHAR_MAX, "capa <= UCHAR_MAX");
        pa_crea_datos_unidir(pa);
        break;
    case MPA_ENTRADA_RETICULAR:
        copia_nombre(pa->nombre_forjado, d->nombre_caseton, sizeof pa->nombre_forjado);
        pa->tipo_panyo = PANYO_RETICULAR;
        pa->entre = 3;
        pa->alto = (uint16_t)acota(def_palt() * 100, USHRT_MAX, "valor_vdef_palt <= USHRT_MAX");
        pa->reticula[0] = d->reticula[0];
        pa->reticula[1] = d->reticula[1];
        pa->entrVta = 0;
        pa->parte = 0;
        pa->nervios[0] = d->nervios[0];
        pa->nervios[1] = d->nervios[1];
        pa->mins[2] = (uint8_t)acota(d->codigo_caseton, UCHAR_MAX, "codigo_caseton <= UCHAR_MAX");
        pa->capaComp = (uint8_t)acota(cas->capa_compresion * 100, UCHAR_MAX, "capa <= UCHAR_MAX");
        pa->datos_tipo_panyo = pa_crea_arm_base();
        cas_libera(cas);
        break;
    case MPA_ENTRADA_LOSA_TERRENO:
    case MPA_ENTRADA_LOSA:
        pa->tipo_panyo = entrada == MPA_ENTRADA_LOSA ? PANYO_LOSA : PANYO_LOSA_CIMENTACION;
        // Comes after the cleaning, which zeroes the subgrade modulus and the admissible stress.
        if (entrada == MPA_ENTRADA_LOSA_TERRENO) pa_asigna_terreno(d->modulo_balasto, d->tension_admisible, pa);
        pa->entre = 1;
        pa->alto = (uint16_t)acota(d->canto_losa, USHRT_MAX, "canto_losa <= USHRT_MAX");
        pa->ancho = 0;
        pa->entrVta = 0;
        pa->parte = 0;
        memset(pa->mins, 0, sizeof pa->mins);
        pa->datos_tipo_panyo = pa_crea_arm_base();
        break;
    case MPA_ENTRADA_ALVEOPLACA: {
        pa->tipo_panyo = PANYO_ALVEOPLACA;
        obra_t *obra = pl_obra(planta);
        // A floor without a job gives no folder and code 0. The folder string belongs to this
        // block and is freed once the hollow-core data have been created.
        char *carpeta = obra != NULL ? selobra_carpeta_obra(obra) : NULL;
        pa->datos_tipo_panyo = alvplapa_crea(alveoplaca, carpeta, obra != NULL ? (uint16_t)obra->normaHorm : 0);
        if (carpeta != NULL) cad_libera(carpeta);
        copia_nombre(pa->nombre_forjado, alveoplaca, sizeof pa->nombre_forjado);
        break;
    }
    }
    mpa_asigna_punto(p_crea(punto->x, punto->y), pa);
    pa->angulo = pa_angulo_normalizado(angulo, pa);
    // Comes last because the rebuild receives only the panel and the floor: type, spacing, point
    // and angle must already be in the panel.
    rehace_viguetas(pa, planta);
    return CIERTO;
}

/* ---------------------------------------------------------------- assigning to panels */

// The reference point of a beam-direction assignment: by the beam piece of
// the panel nearest to the pick, its support midpoint moved toward the
// panel so that the first joist keeps a full gap from the beam face.
static punto_t punto_referencia(panyo_t *pa, viga_t *vi, const punto_t *pick, double b, struct planta_uni_t *planta)
{
    const mpa_defectos_t *d = mpa_defectos();
    if (d->tipo_entrada == MPA_ENTRADA_LOSA) return punto_t{0, 0};
    // The point is computed from the beam only for a zero default angle; with any other the pick
    // itself is the reference.
    if (def_angulo() != 0) return *pick;
    trozo_viga_t *trv = NULL;
    // Stops at the first piece, in the panel's own order, that belongs to the beam. A beam that
    // does not bound the panel leaves trv at NULL, and the pick is used.
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa) && trv == NULL; i++)
        if (trv_viga(pa_trozos_viga(pa)[i]) == vi) trv = pa_trozos_viga(pa)[i];
    if (trv == NULL) return *pick;
    const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
    const punto_t medio = {(o->x + e->x) / 2, (o->y + e->y) / 2};
    int32_t lado = trv_lado_de_panyo(trv, pa, FALSO);
    if (lado == LADO_TRV_NO_ASIGNADO && planta != NULL) {
        // a panel just closed by new beams has no sides on its pieces until
        // its outline is computed
        uint16_t num = 0;
        // Called for its effect on the sides of the pieces; the outlines it returns are not needed
        // and are released at once.
        lista_t **recs = pa_obtiene_recs(&num, pa, 0, planta);
        pa_libera_array_recs(recs, num);
        lado = trv_lado_de_panyo(trv, pa, FALSO);
    }
    if (lado != LADO_TRV_IZQ && lado != LADO_TRV_DER) {
        ERROR_INTERNO();
        return *pick;
    }
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    // The beam's axis may be off centre, so the width on the panel's side counts; when both are
    // equal within the tolerance it makes no difference which is taken.
    const double w = (std::fabs(izq - der) < TOLERANCIA || lado == LADO_TRV_IZQ) ? izq : der;
    double dist = w;
    switch (d->tipo_entrada) {
    // Measured from the beam line to the joist's axis. With w = 0.15, spacing 0.70 and joist width
    // 0.10 the distance is 0.80; the joist's near face is then at 0.75, leaving the usual clear
    // gap of 0.60 from the beam face.
    case MPA_ENTRADA_UNIDIR: dist = w + def_pentre() - def_panch() / 2; break;
    // The same rule in millimetres: dividing by 2000 halves the rib and converts it to metres. A
    // grid of 800 with ribs of 120 adds 0.80 - 0.06 = 0.74 m to w.
    case MPA_ENTRADA_RETICULAR: dist = w + d->reticula[0] / 1000. - d->nervios[0] / 2000.; break;
    default: break;
    }
    // Left of the beam is a quarter turn anticlockwise from its direction, so for a beam at angle
    // 0 a panel on the left has its point moved towards positive y.
    const double giro = lado == LADO_TRV_IZQ ? b + M_PI / 2 : b - M_PI / 2;
    return punto_t{medio.x + dist * std::cos(giro), medio.y + dist * std::sin(giro)};
}

static int aplica_asignacion(double angulo, const punto_t *punto, struct planta_uni_t *planta)
{
    // Tested here as well as inside the assignment so that a refusal leaves no empty undo step
    // behind.
    if (!asignables(angulo)) {   // reported: nothing changes, the selection stays
        olvida_puntos();
        return 1;
    }
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_ASIGNA);
    // A local copy, because mpa_fin_seleccion clears s_pa_sel before the result is known to the
    // caller.
    panyo_t *pa = s_pa_sel;
    const BOOL hecho = mpa_asigna_datos_actuales(&pa, angulo, punto, planta);
    if (hecho) revisa_vigas(pa, planta);
    mpa_fin_seleccion(&s_pa_sel);
    olvida_puntos();
    // The undo step is closed even when the assignment failed, for instance on an unreadable
    // waffle file; each opening call needs its closing one.
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_ASIGNA);
    if (hecho) s_pa_sel = pa;   // the caller draws the changed panel
    return hecho ? 2 : 1;
}

static void cancela(void)
{
    // The band starts at s_punto1 when assigning and at the panel's reference point when turning
    // joists. It is removed before the points are freed, as both of its ends are needed for that.
    borra_goma(s_punto1 != NULL ? s_punto1 : (s_pa_sel != NULL ? pa_punto(s_pa_sel) : NULL));
    olvida_puntos();
    s_pa_sel = NULL;
}

// Goes through up to three picks: the panel, then either two points that give the direction or one
// beam whose angle is added to the default. The stage is read from s_pa_sel and s_punto1 alone, so
// both must be NULL when an operation begins.
int mpa_entra_panyos(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        cancela();
        return -1;
    }
    const double D = def_angulo();
    // A default angle of exactly M_PI is not used as an angle; it selects the direction by two
    // points.
    const BOOL dos_puntos = D == M_PI;
    pide(s_pa_sel == NULL ? TEXTO_ELIGE_PANYO
                          : (dos_puntos ? (s_punto1 == NULL ? TEXTO_PRIMER_PUNTO : TEXTO_SEGUNDO_PUNTO) : TEXTO_ELIGE_VIGA));
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (s_punto1 != NULL) mueve_goma(s_punto1, &p);
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        // Read before cancela frees the point. Cancelling after the first point goes back to
        // choosing a panel, while cancelling earlier leaves the sub-option.
        const BOOL habia_punto = s_punto1 != NULL;
        cancela();
        opp_pon_mensaje_pendiente();
        if (!habia_punto) opp_asigna_subopcion(0);
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    if (s_pa_sel == NULL) {
        s_pa_sel = panyo_en(&p, planta);
        sonido_pitido(s_pa_sel != NULL ? 0 : 2);
        if (s_pa_sel != NULL) {
            ls_pon_punto_origen(&p);
            opp_pon_mensaje_pendiente();
        }
        return 1;
    }
    if (dos_puntos) {
        if (s_punto1 == NULL) {
            s_punto1 = p_crea(p.x, p.y);
            ls_reanuda_ortogonal();
            opp_pon_mensaje_pendiente();
            sonido_pitido(0);
            return 1;
        }
        if (p_igual(&p, s_punto1)) return 1;   // no direction from one point
        borra_goma(s_punto1);
        // Copied by value because aplica_asignacion frees s_punto1 before it returns.
        const punto_t ref = *s_punto1;
        const double angulo = p_angulo(s_punto1, &p);
        sonido_pitido(0);
        return aplica_asignacion(angulo, &ref, planta);
    }
    viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(planta), 3);
    const double b = vi != NULL ? vi_angulo(vi) : 0.0;
    // With no beam in reach the direction is the default angle alone and the pick serves as the
    // reference point.
    const punto_t ref = vi != NULL ? punto_referencia(s_pa_sel, vi, &p, b, planta) : p;
    sonido_pitido(0);
    // The default angle is relative to the beam: a default of a quarter turn on a beam at 30
    // degrees gives joists at 120.
    return aplica_asignacion(p_normaliza_angulo(D + b), &ref, planta);
}

/* ---------------------------------------------------------------- openings */

void mpa_hace_hueco(panyo_t *pa, struct planta_uni_t *planta)
{
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_HUECO);
    met_fin_mensaje();
    dibuja_panyo(pa);
    mpa_limpia_panyo(pa, FALSO, planta);
    // Set after the cleaning, which needs the old type, and before the rebuild, which must already
    // see an opening.
    pa->tipo_panyo = PANYO_HUECO;
    pa->entre = 0;
    memset(pa->nombre_forjado, 0, sizeof pa->nombre_forjado);
    pvt_obten_viguetas(pa, planta);
    pa->punto = punto_t{0, 0};
    revisa_vigas(pa, planta);
    pl_asigna_hayCambios(planta, CIERTO);
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_HUECO);
    iniu_menus_planta(planta);
}

int mpa_entra_huecos(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) return -1;
    pide(TEXTO_ELIGE_PANYO);
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        opp_asigna_subopcion(0);
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    panyo_t *pa = panyo_en(&p, planta);
    // A panel that is already an opening is refused with a beep, so it adds no undo step.
    if (pa == NULL || pa_hueco(pa)) {
        sonido_pitido(2);
        return 0;
    }
    sonido_pitido(0);
    mpa_hace_hueco(pa, planta);
    s_pa_sel = pa;
    return 2;
}

/* ---------------------------------------------------------------- the reference point */

// The first pick of moving a reference point or turning joists: the panel
// there (an opening is passed over without a beep), highlighted when asked.
static int elige_panyo(const punto_t *p, BOOL resaltar, struct planta_uni_t *planta)
{
    panyo_t *pa = panyo_en(p, planta);
    if (pa == NULL) {
        sonido_pitido(2);
        return 0;
    }
    if (pa_hueco(pa)) return 0;
    sonido_pitido(0);
    s_pa_sel = pa;
    // Moving the point asks for the highlight and removes it on every way out; turning joists does
    // not ask, and its cancel path removes none. Changing one side alone would leave a highlight
    // on the screen or draw one.
    if (resaltar) mpa_redibuja_panyo(pa, 1, planta);
    opp_pon_mensaje_pendiente();
    return 1;
}

static void rehace_panyo(panyo_t *pa, struct planta_uni_t *planta) { pvt_obten_viguetas(pa, planta); }

int mpa_desplaza_punto(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        if (s_pa_sel != NULL) mpa_quita_resalte(s_pa_sel, planta);
        s_pa_sel = NULL;
        return -1;
    }
    pide(s_pa_sel == NULL ? TEXTO_ELIGE_PANYO : TEXTO_PRIMER_PUNTO);
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        if (s_pa_sel != NULL) {
            mpa_quita_resalte(s_pa_sel, planta);
            mpa_fin_seleccion(&s_pa_sel);
        } else {
            opp_asigna_subopcion(0);
        }
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    if (s_pa_sel == NULL) return elige_panyo(&p, CIERTO, planta);
    panyo_t *pa = s_pa_sel;
    sonido_pitido(0);
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_PUNTO);
    // The highlight and the picture are taken away while the old joists still exist, since
    // mpa_invalida_panyo deletes what these calls draw.
    mpa_quita_resalte(pa, planta);
    dibuja_panyo(pa);
    if (pa_losa(pa)) pa_asigna_punto_losa(&p, pa);
    mpa_invalida_panyo(pa, planta);
    mpa_asigna_punto(p_crea(p.x, p.y), pa);
    rehace_panyo(pa, planta);
    mpa_fin_seleccion(&s_pa_sel);
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_PUNTO);
    // Put back after mpa_fin_seleccion cleared it, so that mpa_panyo_cambiado can hand out the
    // panel.
    s_pa_sel = pa;
    return 2;
}

/* ---------------------------------------------------------------- turning the joists */

// FALSO when the angle is the one stored: nothing changes.
static BOOL asigna_angulo(panyo_t *pa, double angulo, struct planta_uni_t *planta)
{
    if (angulo == DBL_MAX || !std::isfinite(angulo)) {
        ASERTO_TEXTO(FALSO, "ang != DBL_MAX");
        return FALSO;
    }
    // This and the test above come before the undo step is opened, so an angle that changes
    // nothing leaves no trace in the undo list and the joists are not rebuilt.
    if (angulo == pa->angulo) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_ANGULO);
    mpa_invalida_panyo(pa, planta);
    pa->angulo = pa_angulo_normalizado(angulo, pa);
    rehace_panyo(pa, planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_ANGULO);
    return CIERTO;
}

int mpa_cambia_angulo(char tecla, int estado, struct planta_uni_t *planta)
{
    const double D = def_angulo();
    const BOOL dos_puntos = D == M_PI;
    if (estado == -1) {
        cancela();
        return -1;
    }
    pide(s_pa_sel == NULL ? TEXTO_ELIGE_PANYO : (dos_puntos ? TEXTO_SEGUNDO_PUNTO : TEXTO_ELIGE_VIGA));
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (s_pa_sel != NULL && dos_puntos) mueve_goma(pa_punto(s_pa_sel), &p);
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        // Asked before cancela clears the selection: with a panel chosen, cancelling only gives up
        // that panel, and without one it leaves the sub-option.
        if (s_pa_sel == NULL) opp_asigna_subopcion(0);
        cancela();
        opp_pon_mensaje_pendiente();
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    if (s_pa_sel == NULL) return elige_panyo(&p, FALSO, planta);
    panyo_t *pa = s_pa_sel;
    double angulo = DBL_MAX;
    if (dos_puntos) {
        // The reference point is one end of the direction, so a single pick completes it; a pick
        // on that same point gives no direction and the handler goes on waiting.
        if (p_igual(&p, pa_punto(pa))) return 1;
        // Removed before the joists are rebuilt, while the band's base is still the point it was
        // drawn from.
        borra_goma(pa_punto(pa));
        angulo = p_angulo(&p, pa_punto(pa));
    } else {
        viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(planta), 0);
        angulo = p_normaliza_angulo(D + (vi != NULL ? vi_angulo(vi) : 0.0));
    }
    sonido_pitido(0);
    dibuja_panyo(pa);
    const BOOL cambiado = asigna_angulo(pa, angulo, planta);
    if (!cambiado) dibuja_panyo(pa);   // the same picture back
    olvida_puntos();
    mpa_fin_seleccion(&s_pa_sel);
    if (!cambiado) return 1;
    s_pa_sel = pa;
    return 2;
}

/* ---------------------------------------------------------------- equal panels and copies */

BOOL mpa_panyos_iguales(const panyo_t *pa1, const panyo_t *pa2)
{
    if (pa1 == NULL || pa2 == NULL) return FALSO;
    if (pa1->tipo_panyo != pa2->tipo_panyo) return FALSO;
    // Openings have no floor data, so the type alone makes them equal.
    if (pa_hueco(pa1)) return CIERTO;
    const int32_t t = pa1->tipo_panyo;
    if ((t == PANYO_UNIDIR || t == PANYO_RETICULAR || t == PANYO_ALVEOPLACA) &&
        strncmp(pa1->nombre_forjado, pa2->nombre_forjado, sizeof pa1->nombre_forjado) != 0)
        return FALSO;
    if (pa_losa_sobre_terreno(pa1) != pa_losa_sobre_terreno(pa2)) return FALSO;
    // Depth and base reinforcement are compared for the other types only; a one-way panel relies
    // on its floor name and, at the end, on the grid comparison.
    if (t != PANYO_UNIDIR) {
        if (pa_canto(NULL, pa1) != pa_canto(NULL, pa2)) return FALSO;
        if (pa_bidireccional(pa1) && !armbasbi_iguales(pabi_arm_base(pa1), pabi_arm_base(pa2))) return FALSO;
    }
    if (pa_desnivel(pa1) != pa_desnivel(pa2)) return FALSO;
    if (t == PANYO_UNIDIR || t == PANYO_ALVEOPLACA) {
        const momentos_minimos_t *m1 = pa_momentos_minimos(pa1), *m2 = pa_momentos_minimos(pa2);
        // Minimum moments are optional: absent in both counts as equal, present in only one does
        // not.
        if ((m1 == NULL) != (m2 == NULL)) return FALSO;
        if (m1 != NULL && !mominpa_iguales(m1, m2)) return FALSO;
    }
    if (pa1->coefEmpotramiento != pa2->coefEmpotramiento) return FALSO;
    if (std::fabs(pa1->tensionAdmisible - pa2->tensionAdmisible) > TOLERANCIA) return FALSO;
    if (std::fabs(pa1->moduloBalasto - pa2->moduloBalasto) > TOLERANCIA) return FALSO;
    if (std::fabs(pa1->angulo - pa2->angulo) > TOLERANCIA) return FALSO;
    return pa_reticulas_compatibles(pa1, pa2, TOLERANCIA) ? CIERTO : FALSO;
}

void mpa_resalta_iguales(panyo_t *origen, lista_t *panyos, BOOL marcar, struct planta_uni_t *planta)
{
    if (!marcar) {
        // The list also holds the panels copied to since the source was chosen, because copia_en
        // adds them; they lose their highlight here with the rest.
        for (nodo_lista_t *n = l_primero(s_sel_iguales); n != NULL; n = l_siguiente(n, s_sel_iguales))
            mpa_redibuja_panyo((panyo_t *)l_dato(n), 1, planta);
        if (s_sel_iguales != NULL) l_destruir(s_sel_iguales);
        s_sel_iguales = NULL;
        s_en_iguales.clear();
        return;
    }
    if (s_sel_iguales == NULL) s_sel_iguales = l_crear();
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_hueco(pa) || !mpa_panyos_iguales(origen, pa)) continue;
        mpa_redibuja_panyo(pa, 1, planta);
        // The set keeps a panel from entering the list twice, which would toggle its highlight
        // twice on removal and leave it highlighted.
        if (s_en_iguales.insert(pa).second) l_insertar_cola(pa, s_sel_iguales);
    }
}

static BOOL en_iguales(const panyo_t *pa) { return s_en_iguales.count(pa) > 0; }

void mpa_copia_datos_tipo(panyo_t *destino, const panyo_t *origen)
{
    ASERTO(destino != NULL && origen != NULL);
    if (destino == NULL || origen == NULL) return;
    ASERTO_TEXTO(destino->datos_tipo_panyo == NULL, "pa_destino->datos_tipo_panyo == NULL");
    ASERTO(destino->tipo_panyo == origen->tipo_panyo);
    // The same conditions are tested again after being reported, so that a mismatch leaves the
    // destination as it is. The caller must have cleaned the destination and already given it the
    // source's type.
    if (destino->datos_tipo_panyo != NULL || destino->tipo_panyo != origen->tipo_panyo) return;
    destino->datos_tipo_panyo = pa_copia_datos_tipo(origen);
}

static BOOL misma_clase(const panyo_t *a, const panyo_t *b)
{
    return (pa_losa(a) && pa_losa(b)) || (pa_reticular(a) && pa_reticular(b)) || (pa_abaco(a) && pa_abaco(b));
}

static void copia_en(panyo_t *destino, panyo_t *origen, struct planta_uni_t *planta)
{
    if (s_sel_iguales != NULL && s_en_iguales.insert(destino).second) l_insertar_cola(destino, s_sel_iguales);
    dibuja_panyo(destino);
    mpa_limpia_panyo(destino, pa_reticular(origen), planta);
    // Has to be taken before the next line overwrites the type; afterwards the two panels would
    // always look alike.
    const BOOL clase = misma_clase(destino, origen);
    destino->tipo_panyo = origen->tipo_panyo;
    destino->entre = origen->entre;
    destino->entrVta = origen->entrVta;
    // Compares the depths before the new one is stored. Panels of the same class with a different
    // depth are marked for calculation and reinforcement again.
    if (clase && destino->alto != origen->alto) pa_lo_marca_calcular_armar(destino);
    destino->alto = origen->alto;
    // Within the same class the destination keeps its own width, and further down its own part
    // number.
    if (!clase) destino->ancho = origen->ancho;
    destino->punto = origen->punto;
    destino->angulo = origen->angulo;
    memcpy(destino->nombre_forjado, origen->nombre_forjado, sizeof destino->nombre_forjado);
    memcpy(destino->mins, origen->mins, sizeof destino->mins);
    memcpy(destino->pps, origen->pps, sizeof destino->pps);
    destino->desnivel = origen->desnivel;
    memcpy(destino->desnivel_2, origen->desnivel_2, sizeof destino->desnivel_2);
    memcpy(destino->reticula, origen->reticula, sizeof destino->reticula);
    memcpy(destino->nervios, origen->nervios, sizeof destino->nervios);
    destino->coefEmpotramiento = origen->coefEmpotramiento;
    destino->capaComp = origen->capaComp;
    destino->valor_124 = origen->valor_124;
    destino->tensionAdmisible = origen->tensionAdmisible;
    destino->moduloBalasto = origen->moduloBalasto;
    destino->marca_error = 0;
    mpa_copia_datos_tipo(destino, origen);
    pvt_obten_viguetas(destino, planta);
    if (!clase) pa_asigna_parte(0, destino);
    // Written after the joists are rebuilt, together with the text position, so that the source's
    // values are the ones that remain.
    destino->idTramada = origen->idTramada;
    memcpy(destino->pos_texto, origen->pos_texto, sizeof destino->pos_texto);
    revisa_vigas(destino, planta);
    mpa_redibuja_panyo(destino, 1, planta);
}

void mpa_copia_datos(panyo_t *destino, panyo_t *origen, BOOL, struct planta_uni_t *planta)
{
    if (destino == NULL || origen == NULL) return;
    copia_en(destino, origen, planta);
}

// The source stays selected after each copy, so one source can serve many destinations until the
// operation is cancelled; s_pa_sel then holds the source, not the changed panel.
int mpa_copia_panyos(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        mpa_resalta_iguales(NULL, NULL, FALSO, planta);
        s_pa_sel = NULL;
        return -1;
    }
    pide(s_pa_sel == NULL ? TEXTO_ORIGEN_COPIA : TEXTO_DESTINO_COPIA);
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        if (s_pa_sel != NULL) {
            mpa_resalta_iguales(NULL, NULL, FALSO, planta);
            mpa_fin_seleccion(&s_pa_sel);
        } else {
            opp_asigna_subopcion(0);
        }
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    if (s_pa_sel == NULL) {
        if (pa == NULL || pa_hueco(pa)) {
            sonido_pitido(2);
            return 0;
        }
        sonido_pitido(0);
        s_pa_sel = pa;
        mpa_resalta_iguales(pa, pl_panyos(planta), CIERTO, planta);
        opp_pon_mensaje_pendiente();
        return 1;
    }
    panyo_t *origen = s_pa_sel;
    // A drop panel copied onto something else stands for its waffle. Picking that same waffle is
    // then refused by origen == pa, as is a source whose waffle is not found.
    if (pa != NULL && pa_abaco(origen) && !pa_abaco(pa)) origen = pa_reticular_del_abaco(origen);
    // Also refuses panels already equal to the source or already copied to, and any mix of a drop
    // panel with another kind.
    if (pa == NULL || pa == s_pa_sel || en_iguales(pa) || origen == NULL || origen == pa ||
        pa_abaco(origen) != pa_abaco(pa)) {
        sonido_pitido(2);
        return 0;
    }
    sonido_pitido(0);
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_COPIA);
    if (mpa_panyos_iguales(pa, origen)) mpa_redibuja_panyo(pa, 1, planta);
    mpa_copia_datos(pa, origen, CIERTO, planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_COPIA);
    return 2;
}

/* ---------------------------------------------------------------- joist alignments */

double mpa_coordenada_alineacion(const panyo_t *pa, const punto_t *p)
{
    double s = pa_seno(pa), c = pa_coseno(pa);
    // The joist direction is turned into the half circle from 0 up to 180 degrees, so that joists
    // at 0 and at 180 give one coordinate. For the point (2, 3) both give 3, and joists at 90
    // degrees give -2.
    if (s < -TOLERANCIA || (std::fabs(s) < TOLERANCIA && c < 0)) {
        s = -s;
        c = -c;
    }
    // Signed distance from the origin to the line through p along the joists; it is the same for
    // every point of one joist.
    return p->y * c - p->x * s;
}

static void rehace_alineaciones(panyo_t *pa, struct planta_uni_t *planta)
{
    pa_libera_momentos(pa);
    lista_t *viejas = pa->viguetas;
    // The old joists are set aside, not deleted, while the new ones are made. They are released
    // afterwards, unless the rebuild put the same list back.
    pa->viguetas = NULL;
    pvt_obten_viguetas(pa, planta);
    if (viejas != NULL && viejas != pa->viguetas) pa_libera_lista_viguetas(viejas, NULL);
}

static int alineacion(char tecla, int estado, struct planta_uni_t *planta, BOOL anyadir)
{
    if (estado == -1) return -1;
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        opp_asigna_subopcion(0);
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    lista_t *l = pa != NULL && pa_unidir(pa) ? pa_alineaciones_viguetas(pa) : NULL;
    // Adding works on a one-way panel that has no alignments yet, while removing needs at least
    // one; a refusal comes before the undo step.
    if (pa == NULL || !pa_unidir(pa) || (!anyadir && l_longitud(l) == 0)) {
        sonido_pitido(2);
        return 0;
    }
    sonido_pitido(0);
    const double v = mpa_coordenada_alineacion(pa, &p);
    const char *texto = anyadir ? UNDO_ANYADE_ALINEACION : UNDO_QUITA_ALINEACION;
    unre_antes_de_accion(planta, UNRECE_PLANTA, texto);
    dibuja_panyo(pa);
    if (anyadir) {
        if (l == NULL) pa->alineaciones_viguetas = l = l_crear();
        double *nuevo = (double *)mem_malloc(sizeof(double));
        *nuevo = v;
        // The list is kept in descending order, and the removal below depends on it. Adding 4 to
        // 5, 3, 1 stops at 3 and goes in before it; an equal value goes in before its twin, and
        // one below all goes to the tail.
        nodo_lista_t *n = l_primero(l);
        while (n != NULL && *(double *)l_dato(n) > v) n = l_siguiente(n, l);
        if (n == NULL) l_insertar_cola(nuevo, l);
        else l_insertar_antes(nuevo, n, l);
    } else {
        // Finds the neighbours of v: anterior is the last value above it and n the first one at or
        // below it. In 5, 3, 1 a pick at 3.5 removes 3, a pick at 4 is a tie and removes the upper
        // value 5, and a pick at 9 has nothing above and removes 5.
        nodo_lista_t *anterior = NULL, *n = l_primero(l);
        while (n != NULL && *(double *)l_dato(n) > v) {
            anterior = n;
            n = l_siguiente(n, l);
        }
        nodo_lista_t *quita = n;
        if (n == NULL) quita = anterior;   // none below: the last one
        else if (anterior != NULL && !(v - *(double *)l_dato(n) < *(double *)l_dato(anterior) - v)) quita = anterior;
        // The node's number was allocated when the alignment was added, so it is freed once it is
        // out of the list.
        mem_free(l_extraer(quita, l));
    }
    rehace_alineaciones(pa, planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, texto);
    s_pa_sel = pa;
    return 2;
}

int mpa_anyade_alineacion(char tecla, int estado, struct planta_uni_t *planta)
{
    return alineacion(tecla, estado, planta, CIERTO);
}
int mpa_quita_alineacion(char tecla, int estado, struct planta_uni_t *planta)
{
    return alineacion(tecla, estado, planta, FALSO);
}

/* ---------------------------------------------------------------- state */

panyo_t *mpa_panyo_cambiado(void)
{
    // Hands the panel over once and forgets it. If it were left in place after a change, the next
    // event would take it for a panel already picked.
    panyo_t *pa = s_pa_sel;
    s_pa_sel = NULL;
    return pa;
}

// Drops the whole state without drawing: neither a band nor a highlight is removed from the
// screen, and the listed panels are not touched.
void mpa_reinicia(void)
{
    olvida_puntos();
    if (s_sel_iguales != NULL) l_destruir(s_sel_iguales);
    s_sel_iguales = NULL;
    s_en_iguales.clear();
    s_pa_sel = NULL;
    // Discards the user's entry values too; the next call to mpa_defectos writes the initial ones
    // into the same record.
    s_def_hechos = FALSO;
}
