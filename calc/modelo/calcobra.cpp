// calcobra.cpp - the job's calculation records set from its model.
#include "calcobra.h"

#include <cstdarg>
#include <map>
#include <utility>

#include "cotas.h"
#include "geoobra.h"
#include "obtramo.h"
#include "pilares.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Positions in the forces file count values, not points, so each force point moves a position on
// by six. The model's writer steps by the same six for a column, and both have to change together.
const int64_t VALORES_PUNTO = 6;   // N, Qy, -Qx, T, Mx, My

// Gives the messages a printable name, since a null pointer must not reach their %s.
const char *ref_de(const pilar_t *p) { return p->ref != NULL ? p->ref : "?"; }

}   // namespace

// The result runs parallel to m->pilares. A span without force points gets -1 and takes no room:
// spans with 3, 0 and 2 points give 0, -1 and 18. A null model gives an empty vector.
std::vector<int64_t> mod_posiciones_esfuerzos(const modelo_t *m)
{
    std::vector<int64_t> r;
    if (m == NULL) return r;
    // Summed in 64 bits so that a position too large for a record can still be seen and refused by
    // mod_asigna_calculo.
    int64_t esf = 0;
    for (const mod_pilar_t &p : m->pilares) {
        r.push_back(p.numPuntosEsf > 0 ? esf : -1);
        esf += VALORES_PUNTO * p.numPuntosEsf;
    }
    return r;
}

// Groups are stacked upwards from level 1, in the order of the job's array. With groups of 2 and 3
// storeys, group 1 gives 1..2 and group 2 gives 3..5. Group 0, a group past the last one or a null
// job gives 0..0; a null output pointer is skipped.
void mod_niveles_grupo(const obra_t *obra, uint16_t g, uint16_t *desde, uint16_t *hasta)
{
    uint16_t d = 0, h = 0;
    if (obra != NULL && g > 0 && g <= obra->numGrupos) {
        unsigned antes = 0;
        // Adds the storeys of the groups below g, array entries 0 to g - 2; group 1 adds none.
        for (uint16_t i = 0; i + 1u < g; i++) antes += obra->grupo[i].numPlantas;
        d = (uint16_t)(antes + 1u);
        h = (uint16_t)(antes + obra->grupo[g - 1].numPlantas);
    }
    if (desde != NULL) *desde = d;
    if (hasta != NULL) *hasta = h;
}

// Checks first and writes afterwards: the model's spans are matched to the job's span entries in
// two maps, gaps are looked for, and only when no message has been collected are old records
// released and new ones filled. Keep any new refusal above the release, or a failed call would
// leave the job half changed.
BOOL mod_asigna_calculo(const modelo_t *m, obra_t *obra, std::string *errores)
{
    if (m == NULL || obra == NULL) return FALSO;
    std::string e;
    const std::vector<int64_t> pos = mod_posiciones_esfuerzos(m);
    // (column, job span index) -> model span; first span of every column
    std::map<std::pair<uint16_t, uint16_t>, size_t> de_tramo;
    // Holds the first accepted span in model order, which supplies the column's foot data and the
    // entries of its start floor.
    std::map<uint16_t, size_t> primero;
    for (size_t k = 0; k < m->pilares.size(); k++) {
        const mod_pilar_t &mp = m->pilares[k];
        if (mp.pilar >= obra->numPilares) {
            e += cad_formato_texto("El modelo tiene un tramo del pilar %u, que la obra no tiene.\n", mp.pilar + 1u);
            continue;
        }
        const pilar_t *p = &obra->pilar[mp.pilar];
        // Signed, so that a model storey below the column's first one comes out negative and is
        // refused before it indexes planta.
        const int ip = (int)mp.planta - (int)p->primeraPlanta;
        if (ip < 0 || ip >= (int)p->numPlantas || mp.tramo >= p->planta[ip].tramos.numTramos) {
            e += cad_formato_texto("El pilar %s no tiene el tramo %u de la planta %u del modelo.\n", ref_de(p), mp.tramo + 1u,
                         mp.planta + 1u);
            continue;
        }
        // The record's position is 32 bits wide; this test is what allows the cast when the
        // records are filled. The -1 of a span without points passes.
        if (pos[k] > INT32_MAX) {
            e += cad_formato_texto("El pilar %s: la posicion de sus esfuerzos no cabe en 31 bits.\n", ref_de(p));
            continue;
        }
        de_tramo[{mp.pilar, obtramo_indice(p, ip, mp.tramo)}] = k;
        if (primero.find(mp.pilar) == primero.end()) primero[mp.pilar] = k;
    }
    // Looks for gaps only while nothing has been refused, and stops after the first column with
    // one, whose missing spans are all reported.
    for (uint16_t i = 0; i < obra->numPilares && e.empty(); i++) {
        const pilar_t *p = &obra->pilar[i];
        const uint16_t n = obtramo_num_tramos(p);
        if (n == 0) continue;
        if (primero.find(i) == primero.end()) {
            e += cad_formato_texto("El pilar %s no tiene tramos en el modelo.\n", ref_de(p));
            continue;
        }
        // Starts after the start floor's spans, which have no element of their own and so cannot
        // be missing.
        for (uint16_t t = p->tramos_gpi.numTramos; t < n; t++)
            if (de_tramo.find({i, t}) == de_tramo.end())
                e += cad_formato_texto("El tramo %u del pilar %s no tiene barra en el modelo.\n", t + 1u, ref_de(p));
    }
    if (!e.empty()) {
        if (errores != NULL) *errores += e;
        return FALSO;
    }

    // The calc pointers are overwritten below, so the earlier records have to be released while
    // they can still be reached.
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        p->calc = pilcalc_crea(p->tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p->numPlantas; k++) p->planta[k].calc = pilcalc_crea(p->planta[k].tramos.numTramos);
        const uint16_t n = obtramo_num_tramos(p);
        // Set before the jump below, so that a column without spans also carries the -1.
        p->calc->posArranques = -1;
        auto pr = primero.find(i);
        if (n == 0 || pr == primero.end()) continue;
        const mod_pilar_t &base = m->pilares[pr->second];
        p->calc->entero_1 = base.nudoOrg;
        p->calc->entero_2 = base.parteOrg;
        p->calc->modulo_balasto_base = base.modulo_balasto_base;
        for (uint16_t t = 0; t < n; t++) {
            auto it = de_tramo.find({i, t});
            // An entry with no element takes the column's first one. With one start-floor span and
            // two storey spans, t = 0 falls back and t = 1 and 2 find their own.
            const size_t k = it != de_tramo.end() ? it->second : pr->second;
            const mod_pilar_t &mp = m->pilares[k];
            calc_tramo_t *c = obtramo_calculo(p, t);
            c->nudo = mp.nudoOrg;
            c->parte = mp.parteOrg;
            c->numPuntosEsf = mp.numPuntosEsf;
            c->posEsfuerzos = (int32_t)pos[k];
            c->posEnvolventes = -1;
        }
    }

    // the groups' records: level ranges of the foundation and each group
    auto registro = [&](uint16_t desde, uint16_t hasta) {
        calc_grupo_t *c = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        // A level beyond the table keeps the zero left by the cleared allocation.
        if (desde < m->partesNivel.size()) c->valor[0] = m->partesNivel[desde];
        for (const mod_numero_t &nu : m->numeros)
            if (nu.nivel >= desde && nu.nivel <= hasta) c->valor[1]++;
        for (const mod_pilar_t &mp : m->pilares) {
            // Node numbers start at 1 and the vector at 0, hence the - 1. Counting by the head
            // puts a span that crosses from one group to the next in the upper one only.
            const uint16_t nivel = m->numeros[mp.nudoExt - 1].nivel;
            if (nivel >= desde && nivel <= hasta) c->valor[2]++;
        }
        for (const mod_barra_t &b : m->barras)
            if (b.nivel >= desde && b.nivel <= hasta) c->valor[3]++;
        // Both ends count: 0..0 is one level, 3..5 is three.
        c->valor16 = (uint16_t)(hasta - desde + 1u);
        return c;
    };
    obra->calcCim = registro(0, 0);
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        uint16_t d, h;
        mod_niveles_grupo(obra, g, &d, &h);
        obra->grupo[g - 1].calc = registro(d, h);
    }
    // each used wall's mesh record: a vertex per base point of its type, a
    // segment per leg, the floor part and first node of each of its levels
    geoObra_t *go = obra->pantallas;
    // A job without walls has a null pointer here and skips the loop.
    for (uint16_t i = 0; go != NULL && i < go->numGeoUsadas; i++) {
        pantUsada_t *u = &go->geoUsada[i].pantUsada;
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        if (go->geoUsada[i].geoTipo >= go->numGeoTipo || pt == NULL) continue;
        const geo_t *tipo = &go->geoTipo[go->geoUsada[i].geoTipo];
        const uint16_t n = pt->numPlantas;
        std::vector<const mod_panel_t *> suyos;
        uint32_t primerSST = 0;
        for (size_t k = 0; k < m->paneles.size(); k++)
            if (m->paneles[k].pantalla == i) {
                // Panels are numbered from 1 in model order, the same numbers their substructures
                // get in the element file; 0 stays for a wall with no panel.
                if (suyos.empty()) primerSST = (uint32_t)k + 1u;
                suyos.push_back(&m->paneles[k]);
            }
        calc_pantalla_t *c = (calc_pantalla_t *)mem_calloc(1, sizeof(calc_pantalla_t));
        c->valor = (uint16_t)primerSST;
        c->numVertices = tipo->PunBase.numero;
        // At least one entry is requested, so that a zero count never asks for an empty block. The
        // arrays below do the same.
        c->verticePant = (vertice_pant_t *)mem_calloc(c->numVertices > 0 ? c->numVertices : 1, sizeof(vertice_pant_t));
        for (uint16_t v = 0; v < c->numVertices; v++) {
            cota_xy_punto(v, &tipo->PunBase, &c->verticePant[v].x, &c->verticePant[v].y);
            c->verticePant[v].comun = 'N';
            c->verticePant[v].marca = 'N';
            for (const mod_panel_t *e : suyos) {
                // Only the wall's lowest storey gives the base vertices their nodes. The test for
                // an empty row must come before front() and back(), which need an element.
                if (e->indPlanta != 0 || e->lado >= tipo->SegBase.numero || e->nudosInf.empty()) continue;
                const cota_seg_t *seg = &tipo->SegBase.lista[e->lado];
                if (seg->origen.ind == v) c->verticePant[v].valor = e->nudosInf.front();
                else if (seg->extremo.ind == v) c->verticePant[v].valor = e->nudosInf.back();
            }
        }
        c->numSegmentos = tipo->SegBase.numero;
        c->segmentoPant = (segmento_pant_t *)mem_calloc(c->numSegmentos > 0 ? c->numSegmentos : 1, sizeof(segmento_pant_t));
        for (uint16_t k = 0; k < c->numSegmentos; k++) {
            c->segmentoPant[k].valor_1 = tipo->SegBase.lista[k].origen.ind;
            c->segmentoPant[k].valor_2 = tipo->SegBase.lista[k].extremo.ind;
            c->segmentoPant[k].nudoInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
        }
        // n storeys are bounded by n + 1 levels, so both level arrays have one entry more than the
        // wall has storeys.
        c->parteDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
        c->primerNudoDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
        for (uint16_t k = 0; k <= n; k++) {
            const uint32_t nivel = (uint32_t)pt->primeraPlanta + k;
            if (nivel < m->partesNivel.size()) c->parteDePlanta[k] = m->partesNivel[nivel];
            uint32_t primero = 0;
            // A level is the bottom row of the panels standing on it and the top row of those just
            // below. For a wall with first storey 2, level 3 looks at the bottoms of storey 3 and
            // the tops of storey 2.
            for (const mod_panel_t *e : suyos) {
                const std::vector<uint32_t> *fila = e->planta == nivel ? &e->nudosInf
                                                    : e->planta + 1u == nivel ? &e->nudosSup
                                                                              : nullptr;
                // Keeps the lowest node number; 0 can mean none yet because numbers start at 1.
                for (size_t q = 0; fila != nullptr && q < fila->size(); q++)
                    if (primero == 0 || (*fila)[q] < primero) primero = (*fila)[q];
            }
            c->primerNudoDePlanta[k] = primero;
        }
        c->aristasDePlanta = (aristas_planta_t *)mem_calloc(n > 0 ? n : 1, sizeof(aristas_planta_t));
        for (uint16_t k = 0; k < n; k++) {
            c->aristasDePlanta[k].arista =
                (arista_pant_t *)mem_calloc(c->numVertices > 0 ? c->numVertices : 1, sizeof(arista_pant_t));
            for (const mod_panel_t *e : suyos)
                if (e->indPlanta == k) {
                    // The pointers in suyos point into m->paneles, so the subtraction gives the
                    // panel's index, and + 1 its number. The first panel found on the storey is
                    // the one kept.
                    c->aristasDePlanta[k].valor = (uint16_t)(e - m->paneles.data() + 1);
                    break;
                }
        }
        u->calc = c;
    }
    obra->calculada = CIERTO;
    return CIERTO;
}

BOOL mod_resumen_niveles(const modelo_t *m, uint16_t desde, uint16_t hasta, FILE *f)
{
    if (m == NULL || f == NULL) return FALSO;
    // The counter is wider than the limits, so the loop also ends when hasta is 65535. With desde
    // above hasta nothing is written and the call succeeds.
    for (unsigned nivel = desde; nivel <= hasta; nivel++) {
        size_t numeros = 0, tramos = 0, barras = 0, cargas = 0;
        for (const mod_numero_t &nu : m->numeros)
            if (nu.nivel == nivel) numeros++;
        for (const mod_pilar_t &mp : m->pilares)
            if (m->numeros[mp.nudoExt - 1].nivel == nivel) tramos++;
        for (const mod_barra_t &b : m->barras)
            if (b.nivel == nivel) barras++;
        for (const mod_carga_t &c : m->cargas) {
            // the level the load acts at: a column's end, a bar's level, a
            // shear-wall panel's or wall storey's top, a floor part's level
            unsigned n = 0;
            // Elements name their height differently: a panel's storey is the level under it, so
            // its top is planta + 1, while a wall storey's planta is used as it stands. For a
            // column running from level 2 to 3, a foot load counts at 2 and any other at 3.
            if (c.destino == MOD_EN_PILAR) {
                const mod_pilar_t &p = m->pilares[c.elemento];
                const bool pie = c.codigo == MOD_CARGA_PILAR_P_PIE || c.codigo == MOD_CARGA_PILAR_SISMO_X_PIE ||
                                 c.codigo == MOD_CARGA_PILAR_SISMO_Y_PIE;
                n = m->numeros[(pie ? p.nudoOrg : p.nudoExt) - 1].nivel;
            } else if (c.destino == MOD_EN_BARRA) n = m->barras[c.elemento].nivel;
            else if (c.destino == MOD_EN_PANEL) n = m->paneles[c.elemento].planta + 1u;
            else if (c.destino == MOD_EN_MURO) n = m->muros[c.elemento].planta;
            else n = m->numeros[c.elemento - 1].nivel;
            if (n == nivel) cargas++;
        }
        // A failed write ends the listing; the lines already written stay in the file.
        if (fprintf(f, "NIVEL %u: %zu numeros, %zu pilares, %zu barras, %zu cargas\r\n", nivel, numeros, tramos, barras,
                    cargas) < 0)
            return FALSO;
    }
    return CIERTO;
}
