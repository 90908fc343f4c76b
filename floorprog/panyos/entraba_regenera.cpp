// entraba_regenera.cpp - drop panels made again from their records after
// their waffle changed (direction, rib origin, rebuilt panel), keeping the
// records' identifiers, base reinforcement and depth, and carrying the slab
// identifiers and reinforcement state of the old panels over to the new
// ones (see entraba.h).
//
// Saved slab identifiers: a row with one entry a record identifier; each
// entry an elem_U_SHORT array with the slab identifiers of the record's n
// panels in record order, then two flags: a panel had the tens digit of its
// reinforcement state set, a panel had the units digit set.
#include "entraba.h"

#include <climits>
#include <cmath>

#include "abacos.h"
#include "bidir.h"
#include "bigpilar.h"
#include "borraba.h"
#include "cadena.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

// Remakes the drop panels of a set of records on the waffle now in place, one record at a time.
// eab_regenera_abacos drives it: when given an old drop panel it saves slab identifiers, base
// reinforcement and depth, erases the old panels, generates new ones and puts the identifiers
// back. With no old panel, the caller supplies the records, reinforcement and depth.
// eab_abaco_repetido keeps a record from being made where an equal one already stands. Throughout
// the run m_regenerando_abacos stays at 1, and the waffle can be replaced, so callers must go on
// with the returned pointer.
#define MODULO_FUENTE "entraba (PANYOS)"

static bool en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)dato, l) != NULL;
}

// The identifiers are integers kept in the pointer slots themselves, so a slot is cast back and is
// neither dereferenced nor freed.
static int id_en(const array_t *ids, uint32_t i) { return (int)(intptr_t)arr_GetPuntero(ids, i); }

/* ---------------------------------------------------------------- slab identifiers */

array_t *eab_guarda_ids_losa(const array_t *ids, planta_uni_t *planta)
{
    array_t *guardado = arr_CrearPunteros();
    // The row must stay parallel to ids, so a record without panels still gets an entry, holding
    // just the two flags. Three panels with slabs 7, 7 and 9, one of them with the tens digit set,
    // give 7, 7, 9, 1, 0.
    for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++) {
        uint16_t num = 0;
        panyo_t **p = ab_panyos(id_en(ids, i), &num, planta);
        ASERTO_TEXTO((num > 0) == (p != NULL), num > 0 ? "num > 0" : "num == 0");
        array_t *a = arr_Crear(0, elem_U_SHORT, 0);
        uint16_t decenas = 0, unidades = 0;
        for (uint16_t k = 0; p != NULL && k < num; k++) {
            arr_AnyadirUShort(a, pa_lo_id_losa(p[k]));
            int calcular = 0, armar = 0;
            pa_lo_estado(&calcular, &armar, p[k]);
            // One panel with the digit set is enough to set the flag for the whole record; which
            // panel it was is not kept.
            if (calcular) decenas = 1;
            if (armar) unidades = 1;
        }
        arr_AnyadirUShort(a, decenas);
        arr_AnyadirUShort(a, unidades);
        arr_AnyadirPuntero(guardado, a);
    }
    return guardado;
}

// Takes ownership of guardado and frees it with its entries, including those of the excluded
// record, so the caller must not use it afterwards. The ids must come in the same order as when
// they were saved, since entries are matched by position.
void eab_restaura_ids_losa(const array_t *ids, array_t *guardado, int id_excluido, planta_uni_t *planta)
{
    for (uint32_t i = 0; ids != NULL && guardado != NULL && i < arr_GetNumElementos(ids); i++) {
        if (i >= arr_GetNumElementos(guardado)) break;
        array_t *a = (array_t *)arr_GetPuntero(guardado, i);
        const int id = id_en(ids, i);
        if (a == NULL || id == id_excluido) continue;
        const uint32_t L = arr_GetNumElementos(a);
        ASERTO_TEXTO(L < USHRT_MAX, "num_long < USHRT_MAX");
        // Two elements are the flags alone: the record had no panels, so there is nothing to carry
        // over.
        if (L <= 2) continue;
        uint16_t m = 0;
        panyo_t **p = ab_panyos(id, &m, planta);
        ASERTO_TEXTO((m > 0) == (p != NULL), m > 0 ? "num1 >0" : "num1 == 0");
        const BOOL decenas = arr_GetUShort(a, L - 2) != 0, unidades = arr_GetUShort(a, L - 1) != 0;
        for (uint16_t j = 0; p != NULL && j < m; j++) {
            uint16_t losa = 0;
            // With at least as many new panels as old, each takes the identifier at its position
            // and the extra ones repeat the last: saved 7, 9 (L = 4) on three panels gives 7, 9,
            // 9. With fewer new panels the match is lost and all of them get 0.
            if (m >= L - 2) losa = arr_GetUShort(a, j < L - 2 ? j : L - 3);
            pa_asigna_lo_id_losa(losa, p[j]);
            pa_lo_desmarca(p[j]);
            if (unidades) pa_lo_marca_calcular_armar(p[j]);
            if (decenas) pa_lo_marca_calcular(p[j]);
        }
    }
    for (uint32_t i = 0; guardado != NULL && i < arr_GetNumElementos(guardado); i++) {
        array_t *a = (array_t *)arr_GetPuntero(guardado, i);
        if (a != NULL) arr_Destruir(a);
        arr_SetPuntero(guardado, i, NULL);
    }
    arr_DestruirSiExiste(guardado);
}

/* ---------------------------------------------------------------- repeated records */

// The first and last corners of a record in its own frame, lower first.
static bool esquinas_propias(int id, punto_t *a, punto_t *b, planta_uni_t *planta)
{
    lista_t *l = ab_esquinas(id, 0, 1, planta);
    const bool hay = l_longitud(l) >= 1;
    if (hay) {
        *a = *(punto_t *)l_cabeza(l);
        *b = *(punto_t *)l_cola(l);
        // Ordering the pair makes two records comparable whichever corner was stored first. With a
        // single corner, a and b are equal.
        if (eab_punto_anterior(a, b)) {
            const punto_t t = *a;
            *a = *b;
            *b = t;
        }
    }
    r_libera(l);
    return hay;
}

// Returns 1 when another record of the same column has a panel next to panyo. With a nonzero id
// that record must also have the same corners; with id 0 the corners are not compared. Position 0
// gives 0 at once.
int16_t eab_abaco_repetido(int16_t pos_pilar, panyo_t *panyo, int id, planta_uni_t *planta)
{
    if (pos_pilar == 0) return 0;
    array_t *otros = ab_abacos_de_pilar(pos_pilar, planta);
    int16_t r = 0;
    punto_t a0, b0;
    const bool propias = id != 0 && esquinas_propias(id, &a0, &b0, planta);
    for (uint32_t i = 0; otros != NULL && i < arr_GetNumElementos(otros) && r == 0; i++) {
        const int otro = id_en(otros, i);
        if (otro == id) continue;
        if (id != 0) {
            punto_t a1, b1;
            if (!propias || !esquinas_propias(otro, &a1, &b1, planta)) continue;
            if (!p_igual(&a0, &a1) || !p_igual(&b0, &b1)) continue;
        }
        uint16_t num = 0;
        panyo_t **p = ab_panyos(otro, &num, planta);
        for (uint16_t k = 0; p != NULL && k < num && r == 0; k++) {
            // A record's panel counts only while it is still in the floor's list, so this test
            // comes before its neighbours are asked for.
            if (!en_lista(p[k], pl_panyos(planta))) continue;
            lista_t *c = paretis_reticulares_contiguos(p[k], NULL);
            if (en_lista(panyo, c)) r = 1;
            if (c != NULL) l_destruir(c);
        }
    }
    arr_DestruirSiExiste(otros);
    return r;
}

/* ---------------------------------------------------------------- regeneration */

panyo_t *eab_regenera_abacos(panyo_t *abaco, int id_excluido, panyo_t *reticular, double seno, double coseno,
                             array_t *ids, arm_base_t *arm_base, int32_t desc, planta_uni_t *planta)
{
    // The mark is global and has to be cleared on both ways out, the early return and the end.
    m_regenerando_abacos = 1;
    array_t *propios = NULL;
    if (abaco != NULL) {
        // arm_base is freed here on both ways out, so a caller that passes one gives it up. With
        // an old panel it must be NULL, because a copy taken from that panel replaces it.
        ASERTO_TEXTO(arm_base == NULL, "arm_base == NULL");
        propios = ab_abacos_de_panyo(abaco, planta);
        ids = propios;
    }
    if (ids == NULL || arr_GetNumElementos(ids) == 0) {
        arr_DestruirSiExiste(propios);
        if (arm_base != NULL) mem_free(arm_base);
        m_regenerando_abacos = 0;
        return reticular;
    }
    array_t *guardado = NULL;
    if (abaco != NULL) {
        // Identifiers, reinforcement and depth are read before the loop below, which erases the
        // old panels they come from.
        guardado = eab_guarda_ids_losa(ids, planta);
        arm_base = pabi_copia_arm_base(abaco);
        desc = pa_alto_abaco(abaco);
        lista_t *viejos = ab_panyos_de_abacos(ids, planta);
        for (nodo_lista_t *n = l_primero(viejos); n != NULL; n = l_siguiente(n, viejos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            // The list of old panels was taken beforehand, so each one is looked up in the floor
            // again before it is touched.
            if (!en_lista(pa, pl_panyos(planta))) continue;
            ab_quita_panyo(pa, FALSO, planta);
            bab_borra_abaco(pa, FALSO, reticular, planta);
        }
        l_destruir(viejos);
        if (reticular != NULL && en_lista(reticular, pl_panyos(planta))) pa_rehace_recs(reticular, planta);
    }
    ASERTO_PUNTERO(arm_base);
    arm_base_t ninguno;
    armbasbi_inicia(&ninguno);
    const arm_base_t *arm = arm_base != NULL ? arm_base : &ninguno;

    for (uint32_t i = 0; reticular != NULL && i < arr_GetNumElementos(ids); i++) {
        const int id = id_en(ids, i);
        if (id == id_excluido) continue;
        lista_t *esquinas = ab_esquinas(id, seno, coseno, planta);
        if (l_vacia(esquinas)) {
            r_libera(esquinas);
            continue;
        }
        // The record gives two opposite corners, 0 and 2; corners 1 and 3 start as placeholders
        // that eab_completa_rectangulo fills in. These are copies, which is why the corner list
        // can go first.
        punto_t *rect[4] = {p_copia((punto_t *)l_cabeza(esquinas)), p_crea(0, 0),
                            p_copia((punto_t *)l_cola(esquinas)), p_crea(0, 0)};
        r_libera(esquinas);
        eab_completa_rectangulo(rect[0], rect[2], coseno, seno, rect[1], rect[3]);
        double x = 0, y = 0;
        const int16_t pos = ab_pilar_y_punto(id, &x, &y, planta);
        punto_t centro = {x, y};
        bigpilar_t *pilar = NULL;
        // Column positions count from 1; without a column the quadrant passed on is 0.
        if (pos > 0) {
            nodo_lista_t *n = l_nodo_posicion(pos, pl_pilares(planta));
            pilar = n != NULL ? (bigpilar_t *)l_dato(n) : NULL;
        }
        eab_ajusta_abaco_a_nervios(rect, reticular, seno, coseno, 0, pilar != NULL ? eab_cuadrante(bp_centro(pilar)) : 0);
        bool hecho = false;
        lista_t *rec = l_crear();
        for (int k = 0; k < 4; k++) l_insertar_cola(p_copia(rect[k]), rec);
        // Fitting to the ribs can flatten the rectangle. Sides of 0.01 and 0.004 give 0.00004 and
        // nothing is generated; the absolute value makes the corner order irrelevant.
        if (std::fabs(r_area(rec, NULL)) > 0.00005) {
            int actual = id;
            bool entero = false;
            lista_t *conjunto = paretis_reticular_completo(reticular);
            for (nodo_lista_t *n = l_primero(conjunto); n != NULL; n = l_siguiente(n, conjunto)) {
                panyo_t *W = (panyo_t *)l_dato(n);
                // Generating in one panel can replace others of the set collected above, so each
                // is checked again before use.
                if (!en_lista(W, pl_panyos(planta)) || !pa_reticular(W)) continue;
                lista_t *c = pa_contorno_exterior(W);
                if (c == NULL || l_longitud(c) < 3 || !r_se_solapan(rec, c)) continue;
                // Once a call has reported e = 1, the repetition test is skipped for the remaining
                // panels.
                if (!entero && eab_abaco_repetido(pos, W, id, planta)) continue;
                int16_t e = 0;
                panyo_t *r = eab_genera_abaco(rect, W, NULL, pilar, &centro, actual, seno, coseno, arm, desc, NULL,
                                              planta, &e);
                uint16_t num = 0;
                ab_panyos(id, &num, planta);
                if (num > 0) hecho = true;
                if (e == 1) entero = true;
                if (r != NULL && pa_reticular(r)) {
                    // When the waffle itself was replaced, the next records and the caller have to
                    // work on its successor.
                    if (W == reticular) reticular = r;
                    actual = 0;
                }
            }
            if (conjunto != NULL) l_destruir(conjunto);
        }
        r_libera(rec);
        if (!hecho) {
            // The record keeps its corners, without panels, to be made again later.
            lista_t *guardadas = ab_esquinas(id, seno, coseno, planta);
            // The corners are read again from the record because rect has already been fitted to
            // the ribs.
            ab_asigna_datos(id, pos, x, y, NULL, guardadas, seno, coseno, planta);
            r_libera(guardadas);
        }
        for (int k = 0; k < 4; k++) p_libera(rect[k]);
    }
    // Has to run before propios is destroyed, since ids points to that same array here.
    if (abaco != NULL) eab_restaura_ids_losa(ids, guardado, id_excluido, planta);
    arr_DestruirSiExiste(propios);
    if (arm_base != NULL) mem_free(arm_base);
    m_regenerando_abacos = 0;
    return reticular;
}
