// lcgeneral.cpp - general node numbers for provisional slab nodes (see
// lcgeneral.h).
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcgeneral.h"

#include <cstdlib>

#include "lcalinvar.h"
#include "lccambnud.h"
#include "lcfijos.h"
#include "lcrechazo.h"

// Gives slab nodes general numbers that follow those of the building. One function allots a number
// and updates what depends on it: the restraints, the node record and the external bars. The other
// two choose the nodes, one from the table of provisional numbers, which are negative, and the
// other from the alignments where two patches meet. The count of added nodes carries on from call
// to call, so numbers do not repeat while it is kept.
uint32_t s_numNudosEdificio = 0;
uint32_t s_numNudosAnyadidos = 0;
// Optional count of added nodes by absolute mesh number; it is skipped when NULL.
uint32_t *s_nudosAnyadidosMalla = NULL;

void lc_da_numero_general(uint32_t nudo, lc_nudo_t *r, int32_t *N, uint32_t numBarrasExternas,
                          lc_barra_externa_t **BarrasExternas, lc_cond_a_no_cond_t *nudos_cond_a_no_cond)
{
    // A zero *N asks for a new number, and the caller passes it back for other slab nodes that
    // share it. With 120 building nodes and 3 added, the next is 124.
    if (*N == 0) {
        const uint64_t n = (uint64_t)s_numNudosEdificio + s_numNudosAnyadidos + 1;
        if (n > INT32_MAX)
            lc_rechaza(LC_RECHAZO_FICHERO, "El nudo general %llu pasa de 2147483647", (unsigned long long)n);
        *N = (int32_t)n;
        // Done once for each new number, with the letter of the first slab node; repeating it for
        // the others would list the same freedoms again.
        lc_anyade_grados_coaccion(*N, r->coaccion);
        s_numNudosAnyadidos++;
        if (s_nudosAnyadidosMalla != NULL) s_nudosAnyadidosMalla[s_numMallaAbsoluta]++;
    }
    const int32_t viejo = r->nudoGeneral;
    r->nudoGrabar = viejo;
    r->nudoGeneral = *N;
    // A node that had a number may be named by external bars, which must follow it to the new one.
    // Once the first node of a group has moved them, the later ones find nothing left to change,
    // but each is still added to nudos_cond_a_no_cond.
    if (viejo != 0) {
        lc_anyade_cond_a_no_cond(nudos_cond_a_no_cond, (uint32_t)*N, nudo);
        for (uint32_t k = 0; k < numBarrasExternas; k++) {
            lc_barra_externa_t *b = lc_barra_externa(k, numBarrasExternas, BarrasExternas);
            if (b->primero == viejo) b->primero = *N;
            if (b->segundo == viejo) b->segundo = *N;
        }
    }
    lc_graba_nudo(nudo, r);
}

namespace {

lc_nudo_cambiar_t *entrada_de(int32_t nuevo)
{
    for (uint32_t j = 0; j < s_numNudosCambiar; j++)
        if (s_NudosCambiar[j].nuevo == nuevo) return &s_NudosCambiar[j];
    return NULL;
}

}   // namespace

void lc_resuelve_nudos_cambiar(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                               lc_cond_a_no_cond_t *nudos_cond_a_no_cond)
{
    // one slab node alone may stay interior, wherever it lies
    for (uint32_t j = 0; j < s_numNudosCambiar; j++)
        if (s_NudosCambiar[j].nudosLlegan == 1) s_NudosCambiar[j].conectar = 0;
    // a bar between provisional nodes of two patches forces its first end
    for (uint32_t k = 0; k < numBarrasExternas; k++) {
        const lc_barra_externa_t *b = lc_barra_externa(k, numBarrasExternas, BarrasExternas);
        // Just the bars with both ends provisional matter here; a positive end is already a
        // general node.
        if (b->primero >= 0 || b->segundo >= 0) continue;
        lc_nudo_cambiar_t *a = entrada_de(b->primero);
        if (a == NULL)
            lc_rechaza(LC_RECHAZO_FICHERO, "La barra %u del preproceso llega al nudo provisional %d, que CAMBNUD.TMP no da",
                       k + 1, (int)b->primero);
        // An end with no slab nodes is left alone, and one already forced needs no second look.
        if (a->nudosLlegan == 0 || a->conectar == 1) continue;
        const lc_nudo_cambiar_t *c = entrada_de(b->segundo);
        if (c == NULL || c->nudosLlegan == 0)
            lc_rechaza(LC_RECHAZO_FICHERO, "La barra %u del preproceso llega al nudo provisional %d, que no tiene nudos "
                       "de losa", k + 1, (int)b->segundo);
        // Both ends may stay interior just when they lie in the same patch and the first is
        // assigned to it. Otherwise one connected end is enough. This can undo the zero that the
        // pass above gave to a lone node, so that pass must come first.
        if (c->conectar != 1 && (c->retal_x != a->retal_x || c->retal_y != a->retal_y || a->asignadoRetal != 1))
            a->conectar = 1;
    }
    lc_nudo_t *r = lc_crea_buffer_nudo();
    for (uint32_t j = 0; j < s_numNudosCambiar; j++) {
        lc_nudo_cambiar_t *e = &s_NudosCambiar[j];
        if (e->conectar != 1) continue;
        // Starts at 0 for each entry, so that its first slab node obtains the number and the rest
        // share it.
        int32_t N = 0;
        for (uint32_t i = 0; i < e->nudosLlegan; i++) {
            // The first two nodes have fields of their own; the third, i = 2, is restoLlegan[0].
            const uint32_t nudo = i == 0 ? e->llega1 : i == 1 ? e->llega2 : e->restoLlegan[i - 2];
            lc_lee_nudo(nudo, r);
            if (r->nudoGeneral != e->nuevo || r->nudoGeneral >= 0) {
                lc_libera_buffer_nudo(r);
                lc_rechaza(LC_RECHAZO_FICHERO, "El nudo de losa %u no lleva ya el n\xA3mero provisional %d", nudo,
                           (int)e->nuevo);
            }
            lc_da_numero_general(nudo, r, &N, numBarrasExternas, BarrasExternas, nudos_cond_a_no_cond);
        }
        // Stored after the loop because the check above compares each node record with the
        // provisional number. Being positive, it also keeps the entry in the table below.
        e->nuevo = N;
    }
    lc_libera_buffer_nudo(r);
    // Clears the arrival data of all the entries, then drops those still provisional. The list of
    // further nodes is freed before its entry can be removed.
    for (uint32_t j = 0; j < s_numNudosCambiar;) {
        lc_nudo_cambiar_t *e = &s_NudosCambiar[j];
        free(e->restoLlegan);
        e->restoLlegan = NULL;
        e->nudosLlegan = 0, e->llega1 = e->llega2 = 0;
        e->retal_x = e->retal_y = LC_SIN_RETAL;
        e->asignadoRetal = e->conectar = 0;
        if (e->nuevo < 0) lc_quita_nudo_cambiar(j);   // the entry now here is examined next
        else j++;
    }
}

void lc_numera_bordes_retales(uint16_t numRetales, uint16_t tamRetal, uint16_t numAlineaciones,
                              const lc_alin_var_t *alineaciones, uint32_t numBarrasExternas,
                              lc_barra_externa_t **BarrasExternas, lc_cond_a_no_cond_t *nudos_cond_a_no_cond)
{
    const int nsueltas =
        s_numSueltasMalla != NULL ? (int)s_numSueltasMalla[s_numMallaAbsoluta + 1] - (int)s_numSueltasMalla[s_numMallaAbsoluta] : 0;
    lc_nudo_t *r = lc_crea_buffer_nudo();
    for (uint32_t i = 1; i < numRetales; i++) {
        // The last alignment of each patch but the final one, counted from 0: with patches of 10,
        // borders 9 and 19.
        const uint32_t alin = (uint32_t)tamRetal * i - 1;
        if (alin >= numAlineaciones) break;   // past the mesh: no border there
        const lc_alin_var_t &a = alineaciones[alin];
        for (uint32_t j = 0; j < a.numElems;) {
            const lc_elem_alin_var_t &e = a.pElemAlinVar[j];
            const int32_t b = e.indNudo;
            if (b == 0) {
                j++;
                continue;
            }
            // the first loose bar starting at b, when its other end is the next centre node
            bool suelta = false;
            for (int k = 0; k < nsueltas && s_tablaBarrasSueltas != NULL; k++) {
                if (s_tablaBarrasSueltas[k].nudo1 != (uint32_t)b) continue;
                // Elements without a node are passed over. If element 4 has node 50, 5 and 6 have
                // none and 7 has node 51, a loose bar 50-51 moves j to 8 and neither node is
                // numbered here.
                uint32_t m = j + 1;
                while (m < a.numElems && a.pElemAlinVar[m].indNudo == 0) m++;
                if (m < a.numElems && (uint32_t)a.pElemAlinVar[m].indNudo == s_tablaBarrasSueltas[k].nudo2) {
                    j = m + 1;
                    suelta = true;
                }
                break;
            }
            if (suelta) continue;
            lc_lee_nudo((uint32_t)b, r);
            if (r->ExtHuecoPilar == 'U') {   // a slab not calculated
                j++;
                continue;
            }
            // A node that already has a general number keeps it; 0 and provisional numbers are
            // replaced. N is new for each node, so border nodes do not share numbers.
            if (r->nudoGeneral <= 0) {
                int32_t N = 0;
                lc_da_numero_general((uint32_t)b, r, &N, numBarrasExternas, BarrasExternas, nudos_cond_a_no_cond);
            }
            // A joined stretch takes three elements with the same flags and gets one number, at
            // its first element. Starting at element 4 of 6 it would need element 6, which does
            // not exist, and is refused.
            if (e.agrupadoIzq == 1 || e.agrupadoDer == 1) {
                for (uint32_t m = j + 1; m <= j + 2; m++)
                    if (m >= a.numElems || a.pElemAlinVar[m].agrupadoIzq != e.agrupadoIzq ||
                        a.pElemAlinVar[m].agrupadoDer != e.agrupadoDer) {
                        lc_libera_buffer_nudo(r);
                        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: el tramo unido del elemento %u "
                                   "de la alineaci\xA2n variable %u no sigue en los dos siguientes", j, alin);
                    }
                j += 3;
            } else {
                j++;
            }
        }
    }
    lc_libera_buffer_nudo(r);
}
