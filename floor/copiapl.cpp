// copiapl.cpp - the deep copy of a floor group and the comparison of two.
//
// The copy runs in a fixed order: the record sharing the source's columns;
// the support table of the source (in pl_apoyos' order) and a copy of each
// support;
// the beams, whose pieces take the copied supports at the places the
// source's stand in the table; the link from each source piece to its copy;
// the panels; the plain fields, loads and small arrays; the annotations
// (shared); the links of the supports, of the panels and of the alignments;
// the label displacements; the slab model's arrays and the bar groups of the
// hollow-core alignments.
//
// Departure, a fault mended: the support table lists a support other than
// a beam support each time a piece end meets it, and a copy made for every
// listing left the copies of the repeated listings linked to no piece, so
// never freed (and the piece list given to each of them leaked with it).
// Each support is copied once here, its repeated places in the table hold
// that same copy, and its links are set once.
#define MODULO_FUENTE "copiapl (ceGEN)"

#include "copiapl.h"

#include "ovt.h"

#include <bitset>
#include <cstring>
#include <string>
#include <vector>

#include "abacos.h"
#include "alivigas.h"
#include "anotac.h"
#include "apoyo.h"
#include "array.h"
#include "cargas.h"
#include "defectos.h"
#include "defmath.h"
#include "desrot.h"
#include "eav.h"
#include "fila.h"
#include "indpunt.h"
#include "lineas.h"
#include "obra.h"
#include "pantuni.h"
#include "panyo.h"
#include "planta.h"
#include "tramada.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigincl.h"

/* ---------------------------------------------------------------- element copies */

static void *copia_aliviga(void *a) { return alvi_copia((const aliviga_t *)a); }
static void *copia_tramada(void *t) { return tram_copia((const tramada_t *)t); }
static void *copia_linea_sec(void *l) { return lsec_copia((const linea_sec_t *)l); }
static void *copia_linea_neg(void *l) { return lneg_copia((const linea_neg_t *)l); }
static void *copia_refuerzo(void *r) { return raf_copia((const refuerzo_arm_forjado_t *)r); }
static void *copia_linea_igualacion(void *l) { return ligu_copia((const linea_igualacion_t *)l); }
static void *copia_alineacion_alveoplaca(void *a) { return alialvpl_copia((const alineacion_alveoplaca_t *)a); }

static uint32_t cuenta(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }
static int32_t longitud(const lista_t *l) { return l != NULL ? l_longitud(l) : 0; }

/* ---------------------------------------------------------------- the steps of the copy */

// The support table of the source and the copies at the same places,
// kept from copy to copy: the table's blocks, drawn afresh for each copy,
// were large enough to make the allocator sort out every small block freed
// since the last copy.
struct tablas_apoyos_t {
    std::vector<apoyo_t *> apoyos, copias;
    indice_punteros posiciones;   // each support's first place (1-based) in the table
};

// The copy of each support of the table, once per support.
static void copia_apoyos(const planta_uni_t *pl, tablas_apoyos_t &t)
{
    t.apoyos.clear();
    t.copias.clear();
    pl_recorre_apoyos(pl, [](apoyo_t *ap, void *v) { ((std::vector<apoyo_t *> *)v)->push_back(ap); }, &t.apoyos);
    const int total = (int)t.apoyos.size();
    t.posiciones.prepara((size_t)total);
    for (int i = 1; i <= total; i++) {
        const apoyo_t *ap = t.apoyos[(size_t)i - 1];
        auto [pos, nuevo] = t.posiciones.anyade(ap, i);
        t.copias.push_back(nuevo ? ap_crea_copia(ap->tipo, ap->punto, ap->referencia) : t.copias[(size_t)pos - 1]);
    }
}

// The copy of a support of the table (NULL, reported, for one not in it).
static apoyo_t *copia_de_apoyo(const apoyo_t *ap, void *datos)
{
    const tablas_apoyos_t &t = *(const tablas_apoyos_t *)datos;
    const int i = t.posiciones.valor(ap, 0);
    ASERTO(i > 0 && (size_t)i <= t.copias.size());
    return i > 0 && (size_t)i <= t.copias.size() ? t.copias[(size_t)i - 1] : NULL;
}

// Each support's links: the column, the copy of a displaced support's base,
// or the copies of the listed pieces.
static void enlaza_apoyos(const tablas_apoyos_t &t)
{
    const int total = (int)t.apoyos.size();
    ASERTO(t.apoyos.size() == t.copias.size());
    for (int i = 1; i <= total && (size_t)i <= t.copias.size(); i++) {
        const apoyo_t *ap = t.apoyos[(size_t)i - 1];
        if (t.posiciones.valor(ap, 0) != i) continue;   // a repeated place: linked at its first one
        apoyo_t *c = t.copias[(size_t)i - 1];
        if (ap->tipo == APO_PILAR) {
            c->pilar_o_trozos = ap->pilar_o_trozos;
        } else if (ap->tipo == APO_VIGA_D2) {
            const int base = t.posiciones.valor(ap->pilar_o_trozos, 0);
            ASERTO(base != 0);
            c->pilar_o_trozos = base != 0 ? t.copias[(size_t)base - 1] : NULL;
        } else if (ap->pilar_o_trozos != NULL) {
            const lista_t *trozos = (const lista_t *)ap->pilar_o_trozos;
            lista_t *trvs_copia = l_crear();
            for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
                trozo_viga_t *trv2 = trv_copia_asignada((const trozo_viga_t *)l_dato(n));
                const BOOL repetido = trv2 != NULL && l_buscar(l_condicion_igual, trv2, trvs_copia) != NULL;
                ASERTO(!repetido);
                if (trv2 != NULL && !repetido) l_insertar_cola(trv2, trvs_copia);
            }
            c->pilar_o_trozos = trvs_copia;
        }
    }
}

// The copied panels take the copies of their pieces, and each copied piece
// the copied panel on the side the source piece has it.
static void enlaza_panyos(const lista_t *panyos, const std::vector<panyo_t *> &copias)
{
    size_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos), k++) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        panyo_t *pc = copias[k];
        lista_t *trozos = l_crear();
        for (uint16_t i = 0; pa->trozos_viga != NULL && i < pa->num_trozos_viga; i++) {
            trozo_viga_t *t = pa->trozos_viga[i];
            trozo_viga_t *tc = t != NULL ? trv_copia_asignada(t) : NULL;
            ASERTO_PUNTERO(tc);
            if (tc == NULL) continue;
            l_insertar_cola(tc, trozos);
            if (t->panyo1 == pa) {
                trv_asigna_panyo1(pc, tc);
                if (t->lados[0] != LADO_TRV_NO_ASIGNADO) tc->lados[0] = t->lados[0];
            }
            if (t->panyo2 == pa) {
                trv_asigna_panyo2(pc, tc);
                if (t->lados[1] != LADO_TRV_NO_ASIGNADO) tc->lados[1] = t->lados[1];
            }
        }
        pa_asigna_trozos_viga(trozos, pc);
        l_destruir(trozos);
    }
}

// Each copied beam takes the copy of its source's alignment, then the
// alignments their copied beams.
static void enlaza_alivigas(const planta_uni_t *pl, planta_uni_t *copia)
{
    if (pl->alivigas == NULL) {
        ASERTO(copia->alivigas == NULL);
        return;
    }
    const uint32_t num_alivigas = cuenta(pl->alivigas);
    indice_punteros posicion;
    posicion.prepara(num_alivigas);
    for (uint32_t i = 0; i < num_alivigas; i++) posicion.anyade(arr_GetPuntero(pl->alivigas, i), (int)i + 1);
    nodo_lista_t *m = l_primero(copia->vigas);
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL && m != NULL;
         n = l_siguiente(n, pl->vigas), m = l_siguiente(m, copia->vigas)) {
        const void *a = vi_aliviga((const viga_t *)l_dato(n));
        if (a == NULL) continue;
        const uint32_t i = (uint32_t)posicion.valor(a, (int)num_alivigas + 1);
        ASERTO(i <= num_alivigas);
        if (i <= num_alivigas && i <= cuenta(copia->alivigas))
            vi_asigna_aliviga(arr_GetPuntero(copia->alivigas, i - 1), (viga_t *)l_dato(m));
    }
    alvi_copia_punteros_vigas(copia->vigas, copia->alivigas, pl->vigas, pl->alivigas);
}

// The copied hollow-core alignments run through the copied panels' groups
// at the places of the source's.
static void enlaza_grupos_barras(const planta_uni_t *pl, planta_uni_t *copia)
{
    const array_t *origen = pl->array_alineaciones_alveoplacas;
    array_t *copias = copia->array_alineaciones_alveoplacas;
    const uint32_t num_alineaciones = cuenta(origen);
    ASERTO(num_alineaciones == cuenta(copias));
    for (uint32_t i = 0; i < num_alineaciones && i < cuenta(copias); i++) {
        const alineacion_alveoplaca_t *a = (const alineacion_alveoplaca_t *)arr_GetPuntero(origen, i);
        alineacion_alveoplaca_t *alineacion_alveoplaca_copia = (alineacion_alveoplaca_t *)arr_GetPuntero(copias, i);
        ASERTO(alialvpl_grupos_barras(alineacion_alveoplaca_copia) == NULL);
        const array_t *grupos = alialvpl_grupos_barras(a);
        if (grupos == NULL) continue;
        array_t *grupos_copia = arr_CrearPunteros();
        for (uint32_t g = 0; g < arr_GetNumElementos(grupos); g++) {
            int32_t pos_panyo = -1, pos_grupo = -1;
            pa_busca_grupo_barras(pl->panyos, (const grupo_barras_alveoplaca_t *)arr_GetPuntero(grupos, g), &pos_panyo,
                                  &pos_grupo);
            ASERTO(pos_panyo > 0 && pos_grupo >= 0);
            if (pos_panyo <= 0 || pos_grupo < 0) continue;
            grupo_barras_alveoplaca_t *grupo_barras_copia =
                pa_grupo_barras_alveoplaca(pos_panyo, pos_grupo, copia->panyos);
            ASERTO_PUNTERO(grupo_barras_copia);
            if (grupo_barras_copia == NULL) continue;
            grb_asigna_alineacion(alineacion_alveoplaca_copia, grupo_barras_copia);
            arr_AnyadirPuntero(grupos_copia, grupo_barras_copia);
        }
        alialvpl_asigna_grupos_barras(grupos_copia, alineacion_alveoplaca_copia);
    }
}

// The copy's array, made empty by pl_crea, replaced by element copies.
static array_t *sustituye_array(array_t *vacio, const array_t *origen, void *(*copia)(void *))
{
    ASERTO(vacio != NULL && arr_GetNumElementos(vacio) == 0);
    arr_DestruirSiExiste(vacio);
    return origen != NULL ? pl_copia_array(origen, copia) : arr_CrearPunteros();
}

// The identifiers held by the copy's panels, on the stack: no block drawn
// from the heap for each copy.
using ids_panyos_t = std::bitset<65536>;
static BOOL id_en_copia(uint16_t id, const void *ids) { return (*(const ids_panyos_t *)ids)[id] ? CIERTO : FALSO; }

static uint16_t planos_replanteo(void)
{
    return vdefObra.datosPlanosEstr != NULL ? vdefObra.datosPlanosEstr->numPlanosReplanteo : 0;
}

planta_uni_t *pl_copia(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return NULL;
    ovt_recupera(pl);   // the copy takes both halves
    // 1. The record, sharing the source's columns.
    planta_uni_t *copia =
        pl_crea(pl->pilares, NULL, NULL, NULL, 0, 0.0, 0.0, NULL, NULL, NULL, l_crear(), pl->nGrupo, pl->obra);

    // 2. The support table and a copy of each support.
    static tablas_apoyos_t guardadas;
    static bool ocupadas = false;
    tablas_apoyos_t propias;
    const bool prestadas = !ocupadas;
    tablas_apoyos_t &tablas = prestadas ? guardadas : propias;
    ocupadas = true;
    copia_apoyos(pl, tablas);
    static indice_punteros guardado_panyos;
    static bool ocupado_panyos = false;

    // 3. The beams, their pieces on the copied supports.
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
        l_insertar_cola(vi_copia_con((const viga_t *)l_dato(n), copia_de_apoyo, &tablas), copia->vigas);

    // 4. Each source piece names its copy, the piece at its place in the
    // copied beam.
    for (nodo_lista_t *n = l_primero(pl->vigas), *m = l_primero(copia->vigas); n != NULL;
         n = l_siguiente(n, pl->vigas), m = m != NULL ? l_siguiente(m, copia->vigas) : NULL) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        const viga_t *vc = m != NULL ? (const viga_t *)l_dato(m) : NULL;
        ASERTO(vc != NULL && vc->num_trozos_viga == (vi->trozos_viga != NULL ? vi->num_trozos_viga : 0));
        for (uint16_t i = 0; vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
            if (vi->trozos_viga[i] == NULL) continue;
            trozo_viga_t *tc =
                vc != NULL && vc->trozos_viga != NULL && i < vc->num_trozos_viga ? vc->trozos_viga[i] : NULL;
            ASERTO_PUNTERO(tc);
            trv_asigna_copia(tc, vi->trozos_viga[i]);
        }
    }

    // 5. The panels, owned by the copy (the identifiers of the copy's
    // panels kept aside for the identifier each copy draws).
    std::vector<panyo_t *> panyos_copia;
    indice_punteros_guardado copia_de_panyo(guardado_panyos, ocupado_panyos);   // the place of each panel's copy
    copia_de_panyo->prepara((size_t)longitud(pl->panyos));
    ids_panyos_t ids;
    for (nodo_lista_t *n = l_primero(copia->panyos); n != NULL; n = l_siguiente(n, copia->panyos))
        ids[((const panyo_t *)l_dato(n))->id_panyo] = true;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        panyo_t *pc = pa_copia_con_ids(pa, copia, id_en_copia, &ids);
        panyos_copia.push_back(pc);
        copia_de_panyo->anyade(pa, (int)panyos_copia.size() - 1);
        l_insertar_cola(pc, copia->panyos);
        ids[pc->id_panyo] = true;
    }

    // 6. Plain fields and loads.
    char *viejo = pl_asigna_datos(pl->nGrupo, pl->nombre != NULL ? cad_duplica(pl->nombre) : NULL, pl->numplantas,
                                  pl->reservado, pl->canto, copia);
    if (viejo != NULL) cad_libera(viejo);
    pl_copia_cargas(copia, pl);

    // 7. Alignments, errors, pieces without panel and the small arrays.
    copia->alivigas = pl_copia_array(pl->alivigas, copia_aliviga);
    copia->errAV = pl_copia_array(pl->errAV, eav_copia);
    for (nodo_lista_t *n = pl->sinPanyo != NULL ? l_primero(pl->sinPanyo) : NULL; n != NULL;
         n = l_siguiente(n, pl->sinPanyo)) {
        trozo_viga_t *tc = trv_copia_asignada((const trozo_viga_t *)l_dato(n));
        ASERTO_PUNTERO(tc);
        if (tc == NULL) continue;
        ASERTO(tc->panyo1 == NULL || tc->panyo2 == NULL);
        l_insertar_cola(tc, copia->sinPanyo);
    }
    if (pl->apoyosInc != NULL) {
        copia->apoyosInc = arr_CrearPunteros();
        for (uint32_t i = 0; i < arr_GetNumElementos(pl->apoyosInc); i++)
            arr_AnyadirPuntero(copia->apoyosInc, api_copia((const apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, i),
                                                           pl->vigas, copia->vigas));
    }
    copia->tramadas = pl_copia_array(pl->tramadas, copia_tramada);
    memcpy(copia->textoTramada, pl->textoTramada, sizeof copia->textoTramada);
    memcpy(copia->refBaseBrochal, pl->refBaseBrochal, sizeof copia->refBaseBrochal);
    copia->abacos = pl->abacos != NULL ? ab_copia_abacos(pl->abacos, pl->panyos, copia->panyos) : NULL;
    copia->lineasSec = pl_copia_array(pl->lineasSec, copia_linea_sec);
    copia->baseRotulosAlineaciones = pl->baseRotulosAlineaciones != NULL ? cad_duplica(pl->baseRotulosAlineaciones)
                                                                         : NULL;
    copia->lineasNeg = pl_copia_array(pl->lineasNeg, copia_linea_neg);
    l_destruir(copia->pantallas);
    copia->pantallas = NULL;
    if (pl->pantallas != NULL) {
        copia->pantallas = l_crear();
        for (nodo_lista_t *n = l_primero(pl->pantallas); n != NULL; n = l_siguiente(n, pl->pantallas))
            l_insertar_cola(paun_copia((const pantalla_uni_t *)l_dato(n), pl->vigas, copia->vigas), copia->pantallas);
    }

    // 8. The annotations are shared.
    pl_asigna_cosmetica(pl->cosmetica, copia);

    // 9. Joist-floor reinforcement zones.
    ASERTO(copia->refuerzosArmForjado != NULL);
    raf_libera_refuerzos(copia->refuerzosArmForjado);
    copia->refuerzosArmForjado =
        pl->refuerzosArmForjado != NULL ? pl_copia_array(pl->refuerzosArmForjado, copia_refuerzo) : arr_CrearPunteros();

    // 10. The supports' links.
    enlaza_apoyos(tablas);

    // 11. Panels and pieces.
    enlaza_panyos(pl->panyos, panyos_copia);

    // 12. Beam alignments.
    enlaza_alivigas(pl, copia);

    // 13. Panels to rebuild.
    if (pl->panyosPorRehacer != NULL) {
        copia->panyosPorRehacer = l_crear();
        for (nodo_lista_t *n = l_primero(pl->panyosPorRehacer); n != NULL; n = l_siguiente(n, pl->panyosPorRehacer)) {
            const int c = copia_de_panyo->valor(l_dato(n), -1);
            ASERTO(c >= 0);
            if (c >= 0) l_insertar_cola(panyos_copia[(size_t)c], copia->panyosPorRehacer);
        }
    } else {
        ASERTO(!copia->panyosPorRehacer);
    }

    // 14. Label displacements, from the source or else from the job.
    copia->desplRotulos = pl->desplRotulos != NULL ? desrot_copia(pl->desplRotulos, planos_replanteo())
                                                   : desrot_copia_de_grupo(&vdefObra, pl->nGrupo);

    // 15. The tables are left for the next copy; the flags are copied.
    tablas.apoyos.clear();
    tablas.copias.clear();
    if (prestadas) ocupadas = false;
    copia->rehacer_alivigas = pl->rehacer_alivigas;
    copia->hayCambios = pl->hayCambios;

    // 16. Equalization lines and hollow-core alignments.
    copia->array_lineas_igualacion =
        sustituye_array(copia->array_lineas_igualacion, pl->array_lineas_igualacion, copia_linea_igualacion);
    pl_comprueba_planta_panyos(copia);
    copia->array_alineaciones_alveoplacas = sustituye_array(
        copia->array_alineaciones_alveoplacas, pl->array_alineaciones_alveoplacas, copia_alineacion_alveoplaca);

    // 17. Their bar groups.
    enlaza_grupos_barras(pl, copia);
    return copia;
}

/* ---------------------------------------------------------------- comparison */

BOOL pl_compara(const planta_uni_t *pl1, const planta_uni_t *pl2)
{
    ASERTO(pl1 && pl2);
    if (pl1 == NULL || pl2 == NULL) return CIERTO;
    std::string texto = "Plantas diferentes:";
    const size_t inicio = texto.size();
    auto anota = [&](bool difiere, const char *nombre) {
        if (difiere) texto += nombre;
    };
    anota(longitud(pl1->pilares) != longitud(pl2->pilares), " pilares");
    anota(longitud(pl1->vigas) != longitud(pl2->vigas), " vigas");
    anota(pl1->panyosPorRehacer != NULL && pl2->panyosPorRehacer != NULL &&
              l_longitud(pl1->panyosPorRehacer) != l_longitud(pl2->panyosPorRehacer),
          " panyosPorRehacer");
    if (longitud(pl1->panyos) != longitud(pl2->panyos)) {
        texto += " panyos";
    } else {
        nodo_lista_t *m = l_primero(pl2->panyos);
        for (nodo_lista_t *n = l_primero(pl1->panyos); n != NULL && m != NULL;
             n = l_siguiente(n, pl1->panyos), m = l_siguiente(m, pl2->panyos))
            anota(pa_tipo_panyo((const panyo_t *)l_dato(n)) != pa_tipo_panyo((const panyo_t *)l_dato(m)),
                  " tipo_panyos");
    }
    anota((pl1->nombre == NULL) != (pl2->nombre == NULL) ||
              (pl1->nombre != NULL && pl2->nombre != NULL && strcmp(pl1->nombre, pl2->nombre) != 0),
          " nombre");
    anota(pl1->numplantas != pl2->numplantas || !SON_IGUALES(pl1->reservado, pl2->reservado) ||
              !SON_IGUALES(pl1->canto, pl2->canto),
          " numplantas");
    anota(longitud(pl1->cargasp) != longitud(pl2->cargasp), " cargasp");
    anota(longitud(pl1->cargasl) != longitud(pl2->cargasl), " cargasl");
    anota(longitud(pl1->cargass) != longitud(pl2->cargass), " cargass");
    anota(cuenta(pl1->errAV) != cuenta(pl2->errAV), " errAV");
    anota(longitud(pl1->sinPanyo) != longitud(pl2->sinPanyo), " sinPanyo");
    anota(cuenta(pl1->apoyosInc) != cuenta(pl2->apoyosInc), " apoyosInc");
    anota(cuenta(pl1->tramadas) != cuenta(pl2->tramadas), " tramadas");
    anota(cuenta(pl1->abacos) != cuenta(pl2->abacos), " abacos");
    anota(cuenta(pl1->lineasSec) != cuenta(pl2->lineasSec), " lineasSec");
    anota(cuenta(pl1->lineasNeg) != cuenta(pl2->lineasNeg), " lineasNeg");
    anota(longitud(pl1->pantallas) != longitud(pl2->pantallas), " pantallas");
    if (texto.size() > inicio && def_nivel_prueba() != 0) aviso_interno("%s", FALSO, texto.c_str());
    return CIERTO;
}
