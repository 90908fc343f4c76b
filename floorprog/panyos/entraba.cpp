// entraba.cpp - creation of one drop panel in a waffle panel, and the
// module state of the drop-panel entry (see entraba.h).
//
// A creation cuts the fitted rectangle's sides into the floor as contour
// beams of type 28 (the current beam type is 28 for its duration), lets
// the piece-panel relation split the waffle along them, turns the panels
// inside the rectangle into drop panels of the waffle left outside,
// records them and merges them with the drop panels they touch.
#include "entraba.h"

#include "aliviga.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "abacos.h"
#include "apoyo.h"
#include "bidir.h"
#include "borraba.h"
#include "cadena.h"
#include "confgce.h"
#include "dibplant.h"
#include "divvigas.h"
#include "dlginfo.h"
#include "panyo.h"
#include "planta.h"
#include "ptv.h"
#include "pvt.h"
#include "recintos.h"
#include "rpa.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"
#include "vigsec.h"

#define MODULO_FUENTE "entraba (PANYOS)"

static const double TOL = 0.00005;
static const double CRECE = 0.005;          // the grown region around the rectangle
static const double MAX_ESQUINA = 32.767;   // a record keeps corners in int16 mm

uint8_t m_regenerando_abacos = 0;
panyo_t *m_reticular_en_abaco = NULL;
uint8_t m_rehacer_local_abaco = 0;

BOOL eab_rehaciendo_reticulares(void) { return m_regenerando_abacos != 0 ? CIERTO : FALSO; }

static bool en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)dato, l) != NULL;
}

// The node of dato in l, looked for from the tail: the contour beams of a
// creation are the last ones of the floor's beam list.
static nodo_lista_t *desde_cola(const void *dato, const lista_t *l)
{
    for (nodo_lista_t *n = l != NULL ? l_ultimo(l) : NULL; n != NULL; n = l_anterior(n, l))
        if (l_dato(n) == dato) return n;
    return NULL;
}

/* ---------------------------------------------------------------- small operations */

lista_t *eab_recinto_ampliado(punto_t *const rect[4])
{
    // Each corner moves outward along the normals of its two sides.
    lista_t *r = l_crear();
    for (int k = 0; k < 4; k++) {
        const punto_t *a = rect[(k + 3) % 4], *p = rect[k], *b = rect[(k + 1) % 4];
        const double ux = p->x - a->x, uy = p->y - a->y, wx = b->x - p->x, wy = b->y - p->y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        double dx = 0, dy = 0;
        // Outward is away from the opposite corner.
        const punto_t *o = rect[(k + 2) % 4];
        for (auto [vx, vy, l] : {std::tuple{ux, uy, lu}, std::tuple{wx, wy, lw}}) {
            if (l < TOL) continue;
            double nx = -vy / l, ny = vx / l;
            if (nx * (o->x - p->x) + ny * (o->y - p->y) > 0) nx = -nx, ny = -ny;
            dx += CRECE * nx;
            dy += CRECE * ny;
        }
        l_insertar_cola(p_crea(p->x + dx, p->y + dy), r);
    }
    return r;
}

static lista_t *recinto_de(punto_t *const rect[4])
{
    lista_t *r = l_crear();
    for (int k = 0; k < 4; k++) l_insertar_cola(p_copia(rect[k]), r);
    return r;
}

BOOL eab_panyo_mayoritario_dentro(const lista_t *recinto, const lista_t *contorno)
{
    if (contorno == NULL || l_longitud(contorno) < 3) return FALSO;
    punto_t centro = {0, 0};
    r_area(contorno, &centro);
    if (r_punto_dentro(&centro, recinto) == 0) return FALSO;
    const int32_t n = l_longitud(contorno), hacen_falta = (n + 1) / 2;
    int32_t dentro = 0, vistos = 0;
    for (nodo_lista_t *m = l_primero(contorno); m != NULL; m = l_siguiente(m, contorno)) {
        vistos++;
        if (r_punto_dentro((const punto_t *)l_dato(m), recinto) != 0) dentro++;
        if (dentro >= hacen_falta) return CIERTO;
        if (dentro + (n - vistos) < hacen_falta) return FALSO;
    }
    return FALSO;
}

panyo_t *eab_panyos_dentro_recinto(const lista_t *recinto, lista_t *candidatos, lista_t *dentro)
{
    bool alguno = false;
    for (nodo_lista_t *n = l_primero(candidatos); n != NULL;) {
        nodo_lista_t *sig = l_siguiente(n, candidatos);
        panyo_t *pa = (panyo_t *)l_dato(n);
        lista_t *c = pa_contorno_exterior(pa);
        if (c != NULL && l_longitud(c) >= 3 && r_contiene_rec(recinto, c, CIERTO)) {
            l_insertar_cola(l_extraer(n, candidatos), dentro);
            alguno = true;
        }
        n = sig;
    }
    if (!alguno)
        for (nodo_lista_t *n = l_primero(candidatos); n != NULL;) {
            nodo_lista_t *sig = l_siguiente(n, candidatos);
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (eab_panyo_mayoritario_dentro(recinto, pa_contorno_exterior(pa)))
                l_insertar_cola(l_extraer(n, candidatos), dentro);
            n = sig;
        }
    return (panyo_t *)l_cabeza(candidatos);
}

static int16_t posicion_pilar(const bigpilar_t *pilar, planta_uni_t *planta)
{
    if (pilar == NULL) return 0;
    uint16_t pos = 0;
    l_buscar_posicion(l_condicion_igual, (void *)pilar, pl_pilares(planta), &pos);
    return (int16_t)pos;
}

/* ---------------------------------------------------------------- conversion and records */

void eab_convierte_en_abaco(panyo_t *pa, const arm_base_t *arm_base, panyo_t *reticular, int32_t desc,
                            const bigpilar_t *pilar, planta_uni_t *planta)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return;
    (void)pilar;
    dp_dibuja_panyo(pa);
    pa_borra_viguetas(pa);
    pa->tipo_panyo = PANYO_ABACO;
    pa->entre = 2;
    pa->alto = (uint16_t)(desc < 0 ? 0 : (desc > USHRT_MAX ? USHRT_MAX : desc));
    pa->alineaciones_viguetas = NULL;   // slab identifier 0
    pa->reticula[0] = pa->reticula[1] = 0;
    pa->punto = punto_t{0, 0};
    if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
    ASERTO_PUNTERO(arm_base);
    if (arm_base != NULL) pabi_asigna_arm_base(pa, arm_base);
    pa->momentos = NULL;
    pa_rehace_recs(pa, planta);
    pa_asigna_reticular_abaco(pa, reticular);
    pvt_obten_viguetas(pa, planta);
}

// The record of the drop panel: a new one (its identifier appended to
// ids_nuevos) when id is 0, else record id filled.  The identifier.
static int registra_abacos(const lista_t *nuevos, punto_t *const rect[4], int id, const punto_t *centro,
                           const bigpilar_t *pilar, double seno, double coseno, array_t *ids_nuevos,
                           planta_uni_t *planta)
{
    lista_t *esquinas = l_crear();
    l_insertar_cola(p_copia(rect[0]), esquinas);
    l_insertar_cola(p_copia(rect[2]), esquinas);
    const int16_t pos = posicion_pilar(pilar, planta);
    if (id == 0) {
        id = ab_crea(pos, centro->x, centro->y, nuevos, esquinas, seno, coseno, planta);
        if (ids_nuevos != NULL) arr_AnyadirPuntero(ids_nuevos, (void *)(intptr_t)id);
    } else {
        ab_asigna_datos(id, pos, centro->x, centro->y, nuevos, esquinas, seno, coseno, planta);
    }
    r_libera(esquinas);
    return id;
}

// The depth mark of a drop panel, when the floor is on the screen.
static void canto_abaco(panyo_t *pa, int16_t propio)
{
    if (dp_hay_pantalla()) dp_dibuja_canto_abaco(pa, propio);
}

// Record n lists nuevo in place of viejo, once.
static void cambia_en_registro(const panyo_t *viejo, panyo_t *nuevo, int n, planta_uni_t *planta)
{
    abaco_t *ab = ab_abaco(n, planta);
    if (ab == NULL) return;
    bool tiene = false;
    for (uint16_t i = 0; i < ab->num_abPanyos; i++) tiene = tiene || ab->abPanyos[i] == nuevo;
    if (!tiene) {
        ab_cambia_panyo(viejo, nuevo, n, planta);
        return;
    }
    uint16_t quedan = 0;
    for (uint16_t i = 0; i < ab->num_abPanyos; i++)
        if (ab->abPanyos[i] != viejo) ab->abPanyos[quedan++] = ab->abPanyos[i];
    ab->num_abPanyos = quedan;
    if (quedan == 0) {
        mem_free(ab->abPanyos);
        ab->abPanyos = NULL;
    }
}

void eab_une_abacos_contiguos(panyo_t *abaco, lista_t *nuevos, planta_uni_t *planta)
{
    for (int pasada = 0; pasada < 2 && en_lista(abaco, pl_panyos(planta)); pasada++) {
        std::vector<trozo_viga_t *> juntas;
        uint32_t descM = pa_alto_abaco(abaco);
        lista_t *trozos = l_copiar(pa_lista_trozos_viga(abaco));
        for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            if (trv_viga(t) == NULL || vi_tipo(trv_viga(t)) != BABACO) continue;
            panyo_t *a = t->panyo1, *b = t->panyo2;
            if (a == NULL || b == NULL || !pa_abaco(a) || !pa_abaco(b)) continue;
            juntas.push_back(t);
            if (pa_alto_abaco(a) > descM) descM = pa_alto_abaco(a);
            if (pa_alto_abaco(b) > descM) descM = pa_alto_abaco(b);
            if (a == b) {
                ASERTO_TEXTO(a == abaco, "pa1 == nuevoAb");
                continue;
            }
            panyo_t *otro = a == abaco ? b : a;
            array_t *ids = ab_abacos_de_panyo(otro, planta);
            for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++)
                cambia_en_registro(otro, abaco, (int)(intptr_t)arr_GetPuntero(ids, i), planta);
            if (ids != NULL) arr_DestruirSiExiste(ids);
            canto_abaco(otro, 0);
            if (nuevos != NULL) {
                nodo_lista_t *m = l_buscar(l_condicion_igual, otro, nuevos);
                if (m != NULL) l_extraer(m, nuevos);
            }
        }
        l_destruir(trozos);
        if (juntas.empty()) return;
        canto_abaco(abaco, 1);
        // The pieces between the joined drop panels leave with their beams:
        // the alignments, which name beams by position, are renumbered.
        array_t *foto = pl_alivigas(planta) != NULL ? alvi_fotografia(pl_alivigas(planta), pl_vigas(planta), planta) : NULL;
        array_t *borrados = arr_CrearPunteros();
        trv_registro_borrados(CIERTO, borrados);
        for (trozo_viga_t *t : juntas)
            if (!trv_trozo_esta_registrado_como_borrado(t)) bab_borra_trozo_contorno(t, abaco, FALSO, FALSO, FALSO, planta);
        trv_registro_borrados(FALSO, borrados);
        arr_DestruirSiExiste(borrados);
        alvi_renumera(pl_alivigas(planta), foto, pl_vigas(planta), planta);
        if (!en_lista(abaco, pl_panyos(planta))) return;
        pa_rehace_recs(abaco, planta);
        pa_borra_viguetas(abaco);
        pvt_obten_viguetas(abaco, planta);
        // A merged depth beyond the field's range is kept at its largest value.
        abaco->alto = (uint16_t)(descM > USHRT_MAX ? USHRT_MAX : descM);
        canto_abaco(abaco, 1);
    }
}

/* ---------------------------------------------------------------- the whole waffle panel */

panyo_t *eab_abaco_panyo_entero(panyo_t *reticular, punto_t *const rect[4], const bigpilar_t *pilar,
                                const punto_t *centro, int id, double seno, double coseno,
                                const arm_base_t *arm_base, int32_t desc, array_t *ids_nuevos,
                                planta_uni_t *planta)
{
    lista_t *conjunto = paretis_reticular_completo(reticular);
    panyo_t *vecino = NULL;
    for (nodo_lista_t *n = l_primero(conjunto); n != NULL && vecino == NULL; n = l_siguiente(n, conjunto))
        if (l_dato(n) != reticular && pa_reticular((panyo_t *)l_dato(n))) vecino = (panyo_t *)l_dato(n);
    if (conjunto != NULL) l_destruir(conjunto);
    if (vecino == NULL) return NULL;
    lista_t *rec = recinto_de(rect);
    auto contiene = [&] {
        lista_t *c = pa_contorno_exterior(reticular);
        return c != NULL && l_longitud(c) >= 3 && r_contiene_rec(rec, c, CIERTO);
    };
    BOOL dentro = contiene();
    if (!dentro && pa_contorno_pendiente(reticular)) {
        pa_rehace_recs(reticular, planta);
        dentro = contiene();
    }
    r_libera(rec);
    if (!dentro) return NULL;
    eab_convierte_en_abaco(reticular, arm_base, vecino, desc, pilar, planta);
    pa_asigna_reticular_abaco(reticular, vecino);
    dp_dibuja_panyo(reticular);
    lista_t *uno = l_crear();
    l_insertar_cola(reticular, uno);
    registra_abacos(uno, rect, id, centro, pilar, seno, coseno, ids_nuevos, planta);
    eab_une_abacos_contiguos(reticular, uno, planta);
    l_destruir(uno);
    return vecino;
}

/* ---------------------------------------------------------------- one drop panel */

// After the contour beams were placed without contour rebuilds: a closed
// ring of them inside one panel cuts it (the part inside becomes a new
// panel), and every panel they touch gets its contours and ribs again.
static void completa_panyos(const lista_t *nuevas, planta_uni_t *planta)
{
    std::vector<panyo_t *> tocados;
    auto toca = [&](panyo_t *pa) {
        if (pa == NULL) return;
        for (panyo_t *t : tocados)
            if (t == pa) return;
        tocados.push_back(pa);
    };
    for (nodo_lista_t *n = l_primero(nuevas); n != NULL; n = l_siguiente(n, nuevas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
            trozo_viga_t *t = vi_trozo_viga(k, vi);
            toca(t->panyo1);
            toca(t->panyo2);
            if (t->panyo1 == NULL || t->panyo1 != t->panyo2) continue;
            // A piece still inside its panel: the ring it closes, if any.
            if (ap_num_trozos(trv_origen(t)) < 2 || ap_num_trozos(trv_extremo(t)) < 2) continue;
            panyo_t *pa = t->panyo1;
            panyo_t *cortado = ptv_divide_panyo(t, pa, planta);
            if (cortado != NULL) {
                l_insertar_cola(cortado, pl_panyos(planta));
                toca(cortado);
            }
        }
    }
    for (panyo_t *pa : tocados) {
        if (!en_lista(pa, pl_panyos(planta))) continue;
        pa_rehace_recs(pa, planta);
        pa_borra_viguetas(pa);
        pvt_obten_viguetas(pa, planta);
    }
}

// The beam, not one of nuevas, that the beam support ap lies on.
static viga_t *viga_existente(apoyo_t *ap, const lista_t *nuevas)
{
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = trv_viga((trozo_viga_t *)l_dato(n));
        if (vi != NULL && !en_lista(vi, nuevas)) return vi;
    }
    return NULL;
}

// Whether the rectangle can be recorded: corners within the int16 mm of a
// record from the centre.
static bool esquinas_registrables(punto_t *const rect[4], const punto_t *centro, double seno, double coseno)
{
    for (int k = 0; k < 4; k++) {
        const double dx = rect[k]->x - centro->x, dy = rect[k]->y - centro->y;
        const double u = dx * coseno + dy * seno, v = -dx * seno + dy * coseno;
        if (std::fabs(u) > MAX_ESQUINA || std::fabs(v) > MAX_ESQUINA) return false;
    }
    return true;
}

panyo_t *eab_genera_abaco(punto_t *rect[4], panyo_t *reticular, lista_t *panyos_del_pilar, bigpilar_t *pilar,
                          const punto_t *centro, int id, double seno, double coseno, const arm_base_t *arm_base,
                          int32_t desc, array_t *ids_nuevos, planta_uni_t *planta, int16_t *panyo_entero)
{
    if (panyo_entero != NULL) *panyo_entero = 0;
    ASERTO_PUNTERO(rect);
    ASERTO_PUNTERO(reticular);
    ASERTO_PUNTERO(planta);
    ASERTO_PUNTERO(centro);
    if (rect == NULL || reticular == NULL || planta == NULL || centro == NULL) return NULL;
    for (int k = 0; k < 4; k++)
        if (rect[k] == NULL) return NULL;
    if (desc < 0 || desc > USHRT_MAX) {
        aviso_interno("Canto de abaco bajo el reticular fuera de rango: %ld cm", FALSO, (long)desc);
        return reticular;
    }
    if (!esquinas_registrables(rect, centro, seno, coseno)) {
        aviso_interno("Abaco con esquinas a mas de 32.767 m de su centro (%.3f, %.3f)", FALSO, centro->x, centro->y);
        return reticular;
    }

    pl_asigna_hayCambios(planta, CIERTO);
    m_reticular_en_abaco = reticular;
    datosSeccionViga *actual = confgce_datos_viga_actual();
    tipoViga_t tipo_antes = actual != NULL ? actual->tipoViga : VPLANA;
    if (tipo_antes == BABACO) tipo_antes = VTIPO_6;
    if (actual != NULL) actual->tipoViga = BABACO;
    m_etapa = 0;
    auto termina = [&] {
        if (actual != NULL) actual->tipoViga = tipo_antes;
        m_rehacer_local_abaco = 0;
        m_reticular_en_abaco = NULL;
    };

    lista_t *nuevas = l_crear();
    lista_t *apoyos = l_crear();
    int ncortes = 0, corteEnHueco = 0;
    BOOL lado_en_viga = FALSO;
    eab_busqueda_en_rectangulo(rect, planta);
    for (int k = 0; k < 4; k++) {
        lista_t *tramos = l_crear();
        eab_tramos_lado_en_panyo(rect[k], rect[(k + 1) % 4], reticular, tramos, &ncortes, &corteEnHueco);
        if (eab_entra_vigas_contorno(tramos, nuevas, reticular, apoyos, planta)) lado_en_viga = CIERTO;
        l_destruir(tramos);
    }
    eab_busqueda_en_planta();
    (void)lado_en_viga;
    // The rebuild stays local unless the rectangle crosses the waffle's
    // contours three times or more or rests on two columns; two beam
    // supports whose beams meet inside the rectangle count as one crossing.
    int pilares_apoyo = 0;
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos))
        if (ap_tipo((apoyo_t *)l_dato(n)) == APO_PILAR) pilares_apoyo++;
    if (ncortes >= 3 && pilares_apoyo < 2 && l_longitud(apoyos) == 2) {
        apoyo_t *a = (apoyo_t *)l_dato(l_primero(apoyos)), *b = (apoyo_t *)l_dato(l_ultimo(apoyos));
        if (ap_tipo(a) == APO_VIGA && ap_tipo(b) == APO_VIGA) {
            lista_t *ampliado = eab_recinto_ampliado(rect);
            viga_t *va = viga_existente(a, nuevas), *vb = viga_existente(b, nuevas);
            apoyo_t *comun = va != NULL && vb != NULL && va != vb ? vi_apoyo_comun(va, vb, NULL, NULL) : NULL;
            if (comun != NULL && r_punto_dentro(ap_punto(comun), ampliado) != 0) ncortes = 2;
            r_libera(ampliado);
        }
    }
    const bool local = ncortes < 3 && pilares_apoyo < 2;
    l_destruir(apoyos);

    if (l_vacia(nuevas)) {
        l_destruir(nuevas);
        termina();
        panyo_t *vecino =
            eab_abaco_panyo_entero(reticular, rect, pilar, centro, id, seno, coseno, arm_base, desc, ids_nuevos, planta);
        if (vecino != NULL && panyo_entero != NULL) *panyo_entero = 1;
        return vecino;
    }

    // The new beams wait outside the floor's list until they are related.
    for (nodo_lista_t *n = l_primero(nuevas); n != NULL; n = l_siguiente(n, nuevas)) {
        nodo_lista_t *m = desde_cola(l_dato(n), pl_vigas(planta));
        if (m != NULL) l_extraer(m, pl_vigas(planta));
    }
    lista_t *ampliado = eab_recinto_ampliado(rect);
    if (m_regenerando_abacos && corteEnHueco && pa_num_recs(reticular) >= 2) pa_rehace_recs(reticular, planta);

    const int32_t antes = l_longitud(pl_panyos(planta));
    // Local rebuild: while the new beams are related the floor's panels are
    // the waffle and the panels beside its pieces, the only ones they can
    // meet; the panels born join the floor's list at its end.
    lista_t *todos = NULL;
    if (local) {
        lista_t *cerca = l_crear();
        l_insertar_cola(reticular, cerca);
        for (uint16_t k = 0; k < pa_num_trozos_viga(reticular); k++) {
            trozo_viga_t *t = pa_trozos_viga(reticular)[k];
            for (panyo_t *pa : {t->panyo1, t->panyo2})
                if (pa != NULL && !en_lista(pa, cerca)) l_insertar_cola(pa, cerca);
        }
        todos = planta->panyos;
        planta->panyos = cerca;
        m_rehacer_local_abaco = 1;
    }
    const int32_t antes_local = l_longitud(pl_panyos(planta));
    rpa_entrando_bordes_abaco(CIERTO);
    ptv_inserta_vigas(l_copiar(nuevas), FALSO, 2, CIERTO, FALSO, planta);
    rpa_entrando_bordes_abaco(FALSO);
    // Every new beam is in the floor's list whatever the relation answered.
    for (nodo_lista_t *n = l_primero(nuevas); n != NULL; n = l_siguiente(n, nuevas))
        if (desde_cola(l_dato(n), pl_vigas(planta)) == NULL) l_insertar_cola(l_dato(n), pl_vigas(planta));
    completa_panyos(nuevas, planta);
    if (local) {
        lista_t *cerca = planta->panyos;
        planta->panyos = todos;
        int32_t i = 0;
        for (nodo_lista_t *n = l_primero(cerca); n != NULL; n = l_siguiente(n, cerca))
            if (++i > antes_local) l_insertar_cola(l_dato(n), planta->panyos);
        l_destruir(cerca);
        m_rehacer_local_abaco = 0;
    }
    const int32_t num_nuevos = l_longitud(pl_panyos(planta)) - antes;
    m_etapa = 2;

    panyo_t *resto = reticular;
    bool convertido = false;
    lista_t *hechos = l_crear();
    if (num_nuevos <= 0) {
        const char *prueba = getenv("ENPRUEBA");
        if (prueba != NULL && atoi(prueba) != 0)
            aviso_interno("No se genera abaco con esquinas (%.3f, %.3f), (%.3f, %.3f) en el grupo %d", FALSO,
                          rect[0]->x, rect[0]->y, rect[2]->x, rect[2]->y, (int)pl_nGrupo_planta(planta));
    } else {
        convertido = true;
        lista_t *candidatos = l_crear();
        int32_t i = 0;
        for (nodo_lista_t *n = l_primero(pl_panyos(planta)); n != NULL; n = l_siguiente(n, pl_panyos(planta)))
            if (++i > antes) l_insertar_cola(l_dato(n), candidatos);
        if (!en_lista(reticular, candidatos)) l_insertar_cola(reticular, candidatos);
        lista_t *dentro = l_crear();
        panyo_t *fuera = eab_panyos_dentro_recinto(ampliado, candidatos, dentro);
        if (fuera != NULL) {
            resto = fuera;
            for (nodo_lista_t *n = l_primero(dentro); n != NULL; n = l_siguiente(n, dentro)) {
                panyo_t *pa = (panyo_t *)l_dato(n);
                if (panyos_del_pilar != NULL && pa != reticular && en_lista(pa, panyos_del_pilar)) continue;
                // Drop panels of this panel go to the waffle left outside.
                for (nodo_lista_t *m = l_primero(pl_panyos(planta)); m != NULL; m = l_siguiente(m, pl_panyos(planta))) {
                    panyo_t *ab = (panyo_t *)l_dato(m);
                    if (pa_abaco(ab) && pa_reticular_abaco_guardado(ab) == pa) pa_asigna_reticular_abaco(ab, resto);
                }
                eab_convierte_en_abaco(pa, arm_base, resto, desc, pilar, planta);
                dp_dibuja_panyo(pa);
                l_insertar_cola(pa, hechos);
            }
        }
        l_destruir(dentro);
        l_destruir(candidatos);
    }

    // Contour pieces that bound no drop panel are reported; their beam
    // becomes an ordinary type-6 beam.
    for (nodo_lista_t *n = l_primero(nuevas); n != NULL; n = l_siguiente(n, nuevas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi_tipo(vi) != BABACO || desde_cola(vi, pl_vigas(planta)) == NULL) continue;
        bool cambia = false;
        for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
            trozo_viga_t *t = vi_trozo_viga(k, vi);
            const bool con = (t->panyo1 != NULL && pa_abaco(t->panyo1)) || (t->panyo2 != NULL && pa_abaco(t->panyo2));
            if (con) continue;
            di_DlogError("#1308#", 0, trv_punto_origen(t)->x, trv_punto_origen(t)->y, trv_punto_extremo(t)->x,
                         trv_punto_extremo(t)->y);
            cambia = true;
        }
        if (cambia) vi->secViga.tipoViga = VTIPO_6;
    }
    l_destruir(nuevas);
    r_libera(ampliado);

    if (convertido && (id != 0 || !l_vacia(hechos))) {
        registra_abacos(hechos, rect, id, centro, pilar, seno, coseno, ids_nuevos, planta);
        lista_t *pendientes = l_copiar(hechos);
        while (!l_vacia(pendientes)) {
            panyo_t *ab = (panyo_t *)l_extraer(l_primero(pendientes), pendientes);
            if (!en_lista(ab, pl_panyos(planta))) continue;
            eab_une_abacos_contiguos(ab, pendientes, planta);
            if (desc != 0 && en_lista(ab, pl_panyos(planta))) dvv_divide_vigas_de_panyo(ab, pl_vigas(planta), planta);
        }
        l_destruir(pendientes);
    }
    l_destruir(hechos);
    m_etapa = 2;
    termina();
    return resto;
}
