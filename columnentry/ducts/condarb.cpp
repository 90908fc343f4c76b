// condarb.cpp - the duct installation's trees (condarb.h).
#include "condarb.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "veassert.h"
#include "velkspy.h"

// Builds a forest of duct trees one branch at a time. cond_anyade_rama looks up both ends of a
// branch and then starts a tree, extends one, or extends one and merges a second into it through
// junta. Re-rooting (pon_raiz) underlies this: it turns a free end into the root's inic, which
// brings a fan to the origin and lets two trees fit together. The index in inst->indice has to
// change in step with inst->arbol; a branch it names is checked before use, since cond_pon_raiz
// does not update it. cond_inicia_instalacion must come first.
#define MODULO_FUENTE "condarb.cpp (ENTPIL2)"

// Node -> tree.  Every tree gets an id when it is appended; a join unites
// the ids of the two trees; pos_id / id_pos follow the array order.
struct cond_indice_t {
    // The id stored here may since have been absorbed by a join, so it is resolved through raiz_uf
    // before use.
    std::unordered_map<uint64_t, uint32_t> nudo_id;
    std::vector<uint32_t> uf;       // union-find over ids
    std::vector<uint32_t> pos_id;   // array position -> id
    // Only the entries of representatives are kept current; that of an absorbed id is out of date.
    std::vector<uint32_t> id_pos;   // representative id -> array position
    // node -> the tree node whose final it is (the root for the root's inic)
    std::unordered_map<uint64_t, cond_arbol_t *> nudo_rama;
};

static uint64_t clave(cond_nudo_t n)
{
    // The three fields occupy separate bits, so different nodes cannot share a key: point 5, level
    // 2, base set gives 0x500020001.
    return ((uint64_t)n.nudo << 32) | ((uint64_t)n.nivel << 16) | (uint16_t)(n.base ? 1 : 0);
}

static uint32_t raiz_uf(cond_indice_t *x, uint32_t id)
{
    // Path halving: each step links id to its grandparent, which shortens later lookups.
    while (x->uf[id] != id) {
        x->uf[id] = x->uf[x->uf[id]];
        id = x->uf[id];
    }
    return id;
}

static cond_indice_t *indice(cond_instalacion_t *inst)
{
    if (inst->indice == NULL) inst->indice = new cond_indice_t;
    return inst->indice;
}

static void indexa_nudo(cond_instalacion_t *inst, cond_nudo_t n, uint16_t pos)
{
    cond_indice_t *x = indice(inst);
    // emplace leaves an existing entry alone, so a node shared by two trees during a join keeps
    // its first id; the union that follows makes both ids equivalent. The tree at pos must already
    // have its entry in pos_id.
    x->nudo_id.emplace(clave(n), x->pos_id[pos]);
}

static void indexa_rama(cond_instalacion_t *inst, cond_nudo_t n, cond_arbol_t *a)
{
    // inst is NULL when the re-rooting comes from cond_pon_raiz, which has no installation at
    // hand. Entries then go out of date, and nodo_indexado rejects them.
    if (inst != NULL) indice(inst)->nudo_rama[clave(n)] = a;
}

// The tree node cond_busca_rama_nudo finds for n, from the index; NULL
// when the index does not know it (or knows it no longer).
static cond_arbol_t *nodo_indexado(cond_instalacion_t *inst, cond_nudo_t n)
{
    if (inst == NULL || inst->indice == NULL) return NULL;
    auto it = inst->indice->nudo_rama.find(clave(n));
    if (it == inst->indice->nudo_rama.end()) return NULL;
    cond_arbol_t *a = it->second;
    // Re-rooting or joining can hand the node over to another branch, so the entry counts only
    // while the branch still ends at n, or is a root that starts there.
    if (cond_mismo_nudo(n, a->rama.final) || (a->padre == NULL && cond_mismo_nudo(n, a->rama.inic))) return a;
    return NULL;
}

static void indexa_arbol_nuevo(cond_instalacion_t *inst)
{
    cond_indice_t *x = indice(inst);
    // Ids are not reused, so after a join the next id can be larger than the new tree's position.
    // numArboles must already include the new tree.
    const uint32_t id = (uint32_t)x->uf.size();
    x->uf.push_back(id);
    x->pos_id.push_back(id);
    x->id_pos.push_back((uint32_t)(inst->numArboles - 1));
}

// Tree superviviente takes the nodes of tree quitado, which leaves the array.
static void indexa_union(cond_instalacion_t *inst, uint16_t superviviente, uint16_t quitado)
{
    cond_indice_t *x = indice(inst);
    // Both positions are those before the removal, so this has to run before quita_de_instalacion
    // shifts the array.
    const uint32_t s = raiz_uf(x, x->pos_id[superviviente]), q = raiz_uf(x, x->pos_id[quitado]);
    // With ids 0, 1, 2 at positions 0, 1, 2, tree 2 absorbing tree 0 sets uf[0] = 2 and leaves
    // pos_id = {1, 2}. The loop then writes id_pos[1] = 0 and id_pos[2] = 1, so the nodes of both
    // former trees resolve to position 1.
    x->uf[q] = s;
    x->pos_id.erase(x->pos_id.begin() + quitado);
    for (uint32_t p = 0; p < x->pos_id.size(); p++) x->id_pos[raiz_uf(x, x->pos_id[p])] = p;
}

// ---------------------------------------------------------------- nodes

BOOL cond_mismo_nudo(cond_nudo_t a, cond_nudo_t b)
{
    return a.nudo == b.nudo && a.nivel == b.nivel && a.base == b.base ? CIERTO : FALSO;
}

cond_nudo_t cond_nudo(uint16_t nudo, uint16_t nivel, BOOL base)
{
    cond_nudo_t n;
    n.nudo = nudo;
    n.nivel = nivel;
    // cond_mismo_nudo compares base by value, so a non-zero argument is first brought to CIERTO.
    n.base = base ? CIERTO : FALSO;
    return n;
}

// The visiting order decides the result: an inner node is the final of one branch and the inic of
// its children, and the parent is met first. The caller therefore gets the branch that ends at the
// node, except at the root's inic.
cond_arbol_t *cond_busca_rama_nudo(cond_nudo_t nudo, cond_arbol_t *arbol)
{
    if (arbol == NULL) return NULL;
    // Pre-order without recursion: trees may be as deep as they are long.
    std::vector<cond_arbol_t *> pila{arbol};
    while (!pila.empty()) {
        cond_arbol_t *a = pila.back();
        pila.pop_back();
        if (cond_mismo_nudo(nudo, a->rama.inic) || cond_mismo_nudo(nudo, a->rama.final)) return a;
        // Pushed last to first, so that the first child is popped first.
        for (uint16_t i = a->numArboles; i-- > 0;) pila.push_back(a->arbol[i]);
    }
    return NULL;
}

BOOL cond_se_usa_nudo_en_arbol(cond_nudo_t nudo, cond_arbol_t *arbol)
{
    return cond_busca_rama_nudo(nudo, arbol) != NULL ? CIERTO : FALSO;
}

static cond_arbol_t *busca_lineal(cond_nudo_t nudo, cond_instalacion_t *inst, uint16_t *ind)
{
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        cond_arbol_t *a = cond_busca_rama_nudo(nudo, inst->arbol[i]);
        if (a != NULL) {
            if (ind != NULL) *ind = i;
            return a;
        }
    }
    if (ind != NULL) *ind = USHRT_MAX;
    return NULL;
}

cond_arbol_t *cond_busca_arbol_nudo(cond_nudo_t nudo, cond_instalacion_t *inst, uint16_t *ind)
{
    cond_indice_t *x = inst->indice;
    // The index is used only while it has one position per tree; otherwise the array is searched.
    if (x != NULL && x->pos_id.size() == inst->numArboles) {
        auto it = x->nudo_id.find(clave(nudo));
        // With the index in step, a node it does not know is in no tree, and the search is spared.
        if (it == x->nudo_id.end()) {
            if (ind != NULL) *ind = USHRT_MAX;
            return NULL;
        }
        const uint32_t pos = x->id_pos[raiz_uf(x, it->second)];
        if (pos < inst->numArboles) {
            cond_arbol_t *a = nodo_indexado(inst, nudo);
            // An out-of-date branch entry costs a search of this one tree, not of the whole array.
            if (a == NULL) a = cond_busca_rama_nudo(nudo, inst->arbol[pos]);
            if (a != NULL) {
                if (ind != NULL) *ind = (uint16_t)pos;
                return a;
            }
        }
    }
    return busca_lineal(nudo, inst, ind);
}

// ---------------------------------------------------------------- trees

cond_arbol_t *cond_raiz(cond_arbol_t *a)
{
    while (a != NULL && a->padre != NULL) a = a->padre;
    return a;
}

// Only the end nodes and end elements change places, so a second call restores the branch. The
// links between tree nodes are left to the caller.
void cond_invierte_rama(cond_rama_t *r)
{
    const cond_nudo_t n = r->inic;
    r->inic = r->final;
    r->final = n;
    const cond_elemento_t e = r->seccion.elem_origen;
    r->seccion.elem_origen = r->seccion.elem_extremo;
    r->seccion.elem_extremo = e;
}

static cond_arbol_t *nuevo_nodo(const cond_rama_t *rama)
{
    cond_arbol_t *a = (cond_arbol_t *)mem_calloc(1, sizeof(cond_arbol_t));
    a->rama = *rama;
    // The struct copy also copied the list pointers of the caller's surfaces. Emptying them gives
    // each list a single owner, since libera_arbol frees whatever a node holds.
    a->rama.supTramo.numero = a->rama.supElemExtremo.numero = 0;
    a->rama.supTramo.lista = a->rama.supElemExtremo.lista = NULL;
    return a;
}

// Sets the links only: hijo's inic must already be the same node as padre's final.
static void anyade_hijo(cond_arbol_t *padre, cond_arbol_t *hijo)
{
    padre->arbol = (cond_arbol_t **)mem_realloc(padre->arbol, (padre->numArboles + 1u) * sizeof(cond_arbol_t *));
    padre->arbol[padre->numArboles++] = hijo;
    hijo->padre = padre;
}

static BOOL tiene_ventilador_origen(const cond_arbol_t *raiz)
{
    return raiz->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR ? CIERTO : FALSO;
}

// A free end is a node at which pon_raiz can re-root: the root's inic, or the final of a branch
// without children.
static BOOL es_extremo_libre(cond_nudo_t nudo, cond_arbol_t *raiz)
{
    if (cond_mismo_nudo(nudo, raiz->rama.inic)) return CIERTO;
    std::vector<cond_arbol_t *> pila{raiz};
    while (!pila.empty()) {
        cond_arbol_t *a = pila.back();
        pila.pop_back();
        if (a->numArboles == 0 && cond_mismo_nudo(nudo, a->rama.final)) return CIERTO;
        for (uint16_t i = 0; i < a->numArboles; i++) pila.push_back(a->arbol[i]);
    }
    return FALSO;
}

// Re-roots by turning round the path from a leaf up to the old root; branches off the path keep
// their direction and at most change parent. Example: R runs A to B and has children P (B to C)
// and S (B to D). Re-rooting at C makes P run C to B with children R and S, and R, now B to A,
// becomes a leaf. The caller must store the returned root in place of the old one.
static cond_arbol_t *pon_raiz(cond_instalacion_t *inst, cond_arbol_t *raiz, cond_nudo_t nudo)
{
    ASERTO(raiz != NULL && raiz->padre == NULL);
    if (cond_mismo_nudo(nudo, raiz->rama.inic)) return raiz;
    // (while two trees are being joined the index may name the other tree's node)
    cond_arbol_t *hoja = nodo_indexado(inst, nudo);
    if (hoja != NULL && cond_raiz(hoja) != raiz) hoja = NULL;
    if (hoja == NULL) hoja = cond_busca_rama_nudo(nudo, raiz);
    ASERTO(hoja != NULL && cond_mismo_nudo(nudo, hoja->rama.final) && hoja->numArboles == 0);
    // A node that cannot become the root leaves the tree as it was.
    if (hoja == NULL || !cond_mismo_nudo(nudo, hoja->rama.final) || hoja->numArboles != 0) return raiz;
    std::vector<cond_arbol_t *> camino;
    // Leaf first, old root last. In a tree of one branch the path has one entry, so the next loop
    // does nothing and the branch is just reversed.
    for (cond_arbol_t *p = hoja; p != NULL; p = p->padre) camino.push_back(p);
    for (size_t i = 0; i + 1 < camino.size(); i++) {
        cond_arbol_t *hijo = camino[i], *padre = camino[i + 1];
        // The array is about to pass to the child, so the child's own slot is given to the parent.
        // Going upwards, the child's former array has already passed to the node below it, and the
        // leaf had no children to lose.
        for (uint16_t k = 0; k < padre->numArboles; k++)
            if (padre->arbol[k] == hijo) padre->arbol[k] = padre;
        hijo->arbol = padre->arbol;
        hijo->numArboles = padre->numArboles;
    }
    // The old root's array now belongs to the node below it on the path; keeping the pointer would
    // give it two owners. In a one-branch tree there were no children.
    camino.back()->arbol = NULL;
    camino.back()->numArboles = 0;
    for (cond_arbol_t *p : camino) {
        cond_invierte_rama(&p->rama);
        // This hangs the old parent under its former child and moves the siblings along with the
        // array.
        for (uint16_t k = 0; k < p->numArboles; k++) p->arbol[k]->padre = p;
        indexa_rama(inst, p->rama.final, p);
    }
    // The loop resets padre only for nodes that are somebody's child, which the new root no longer
    // is. Left alone, its old padre would form a cycle and cond_raiz would never end.
    hoja->padre = NULL;
    indexa_rama(inst, hoja->rama.inic, hoja);
    return hoja;
}

cond_arbol_t *cond_pon_raiz(cond_arbol_t *raiz, cond_nudo_t nudo)
{
    return pon_raiz(NULL, raiz, nudo);
}

// The first-child walk from the root down to a leaf.
static cond_arbol_t *primera_hoja(cond_arbol_t *a)
{
    while (a->numArboles > 0) a = a->arbol[0];
    return a;
}

// Attaches the branch to the tree at node conexion (one of its ends);
// returns the tree's root.
static cond_arbol_t *engancha(cond_instalacion_t *inst, cond_arbol_t *raiz, const cond_rama_t *rama,
                              cond_nudo_t conexion)
{
    cond_arbol_t *nuevo = nuevo_nodo(rama);
    cond_arbol_t *h = nodo_indexado(inst, conexion);
    if (h == NULL) h = cond_busca_rama_nudo(conexion, raiz);
    if (cond_mismo_nudo(conexion, h->rama.final)) {
        // A branch may arrive in either direction; here it has to start at the connection.
        if (!cond_mismo_nudo(conexion, nuevo->rama.inic)) cond_invierte_rama(&nuevo->rama);
        anyade_hijo(h, nuevo);
        indexa_rama(inst, nuevo->rama.final, nuevo);
        return raiz;
    }
    ASERTO(h == raiz && cond_mismo_nudo(conexion, raiz->rama.inic));
    // The new branch goes above the old root, so it has to end at the connection instead. It
    // becomes the root, which is why callers must store the result.
    if (!cond_mismo_nudo(conexion, nuevo->rama.final)) cond_invierte_rama(&nuevo->rama);
    anyade_hijo(nuevo, raiz);
    indexa_rama(inst, nuevo->rama.final, nuevo);
    indexa_rama(inst, nuevo->rama.inic, nuevo);
    return nuevo;
}

static void quita_de_instalacion(cond_instalacion_t *inst, uint16_t i)
{
    // Shifting keeps the array order, on which the answer of the first tree holding a node and the
    // positions in pos_id both depend.
    for (uint16_t k = i; k + 1 < inst->numArboles; k++) inst->arbol[k] = inst->arbol[k + 1];
    inst->numArboles--;
    if (inst->numArboles == 0) {
        mem_free(inst->arbol);
        inst->arbol = NULL;
    }
}

// Joins tree i (which holds the new branch) with tree j at nudo.
static BOOL junta(cond_instalacion_t *inst, uint16_t i, uint16_t j, cond_nudo_t nudo)
{
    cond_arbol_t *ti = inst->arbol[i], *tj = inst->arbol[j];
    const BOOL vi = tiene_ventilador_origen(ti), vj = tiene_ventilador_origen(tj);
    // A tree has a single origin, so two fans could not both end up at a root.
    if (vi && vj) return FALSO;
    // The fan nodes are noted now because the re-rootings below can move them away from the root.
    const cond_nudo_t fi = ti->rama.inic, fj = tj->rama.inic;
    // A fan at the shared node would end inside the network.
    if ((vi && cond_mismo_nudo(nudo, fi)) || (vj && cond_mismo_nudo(nudo, fj))) return FALSO;
    uint16_t colgado, receptor;
    // The hung tree needs nudo as its root's inic, which only a free end allows. From
    // cond_anyade_rama, nudo is the far end of the branch just attached, so tree i is the one
    // hung.
    if (es_extremo_libre(nudo, ti)) {
        colgado = i;
        receptor = j;
    } else if (es_extremo_libre(nudo, tj)) {
        colgado = j;
        receptor = i;
    } else {
        return FALSO;
    }
    cond_arbol_t *c = pon_raiz(inst, inst->arbol[colgado], nudo);
    cond_arbol_t *r = inst->arbol[receptor];
    // The receiver must have nudo as a final. If it is the root's inic, re-rooting at a leaf turns
    // it round: a lone branch N to M becomes M to N.
    if (cond_mismo_nudo(nudo, r->rama.inic)) r = pon_raiz(inst, r, primera_hoja(r)->rama.final);
    // (the hung tree's root has nudo as its inic: the receiving node is the
    // one whose final it is)
    cond_arbol_t *h = cond_busca_rama_nudo(nudo, r);
    ASERTO(h != NULL && cond_mismo_nudo(nudo, h->rama.final));
    if (h == NULL || !cond_mismo_nudo(nudo, h->rama.final)) return FALSO;
    anyade_hijo(h, c);
    // Re-rooting the hung tree indexed nudo under that tree's root, which is now a child; the
    // entry has to name the branch that ends there.
    indexa_rama(inst, nudo, h);
    // Hanging or turning a tree can leave its fan at a leaf; this brings it back to the root's
    // origin.
    if (vi || vj) r = pon_raiz(inst, r, vi ? fi : fj);
    // Stored before the removal, while receptor is still a valid position: with colgado 0 and
    // receptor 2, the tree moves to position 1 afterwards.
    inst->arbol[receptor] = r;
    indexa_union(inst, receptor, colgado);
    quita_de_instalacion(inst, colgado);
    return CIERTO;
}

// Overwrites the pointers without freeing them, so it is meant for an installation that is new or
// already freed.
void cond_inicia_instalacion(cond_instalacion_t *inst)
{
    inst->numArboles = 0;
    inst->arbol = NULL;
    inst->indice = NULL;
}

BOOL cond_anyade_rama(cond_instalacion_t *inst, const cond_rama_t *rama)
{
    const BOOL vent_origen = rama->seccion.elem_origen.tipo == ELEM_VENTILADOR ? CIERTO : FALSO;
    const BOOL vent_extremo = rama->seccion.elem_extremo.tipo == ELEM_VENTILADOR ? CIERTO : FALSO;
    // USHRT_MAX stands for an end that no tree holds.
    uint16_t ii = USHRT_MAX, jf = USHRT_MAX;
    cond_busca_arbol_nudo(rama->inic, inst, &ii);
    cond_busca_arbol_nudo(rama->final, inst, &jf);
    if (ii == USHRT_MAX && jf == USHRT_MAX) {
        inst->arbol = (cond_arbol_t **)mem_realloc(inst->arbol, (inst->numArboles + 1u) * sizeof(cond_arbol_t *));
        cond_arbol_t *a = nuevo_nodo(rama);
        inst->arbol[inst->numArboles++] = a;
        indexa_rama(inst, a->rama.final, a);
        indexa_rama(inst, a->rama.inic, a);
        // A fan at the downstream end is turned into the origin by reversing the branch.
        if (vent_extremo) inst->arbol[inst->numArboles - 1] = pon_raiz(inst, a, rama->final);
        // indexa_nudo reads pos_id, so the new tree must get its id before its nodes are entered.
        indexa_arbol_nuevo(inst);
        indexa_nudo(inst, rama->inic, (uint16_t)(inst->numArboles - 1));
        indexa_nudo(inst, rama->final, (uint16_t)(inst->numArboles - 1));
        return CIERTO;
    }
    // The first tree in array order that holds either end, inic tested first.
    const BOOL por_inic = ii != USHRT_MAX && (jf == USHRT_MAX || ii <= jf) ? CIERTO : FALSO;
    // With inic in tree 3 and final in tree 1, the branch joins tree 1 by its final, otro is inic,
    // and j below becomes 3.
    const uint16_t i = por_inic ? ii : jf;
    cond_arbol_t *raiz = inst->arbol[i];
    const BOOL vent_arbol = tiene_ventilador_origen(raiz);
    const cond_nudo_t conexion = por_inic ? rama->inic : rama->final, otro = por_inic ? rama->final : rama->inic;
    if (por_inic) {
        // Refused before anything changes: a fan at the connecting end, a second fan in the tree,
        // or both ends in one tree, which would close a loop. The other case needs no loop test,
        // since equal positions always choose inic.
        if (vent_origen || (vent_extremo && vent_arbol) || jf == i) return FALSO;
    } else {
        if (vent_extremo || (vent_origen && vent_arbol)) return FALSO;
    }
    if (vent_arbol && cond_mismo_nudo(conexion, raiz->rama.inic)) return FALSO;   // at the tree's fan
    raiz = engancha(inst, raiz, rama, conexion);
    // A fan at the far end makes that end the root; this cannot displace another fan, as the tests
    // above exclude one.
    if (por_inic ? vent_extremo : vent_origen) raiz = pon_raiz(inst, raiz, otro);
    inst->arbol[i] = raiz;
    // The other end in another tree: the two are joined.
    const uint16_t j = por_inic ? jf : (ii != USHRT_MAX && ii != i ? ii : USHRT_MAX);
    if (j != USHRT_MAX && j != i) {
        indexa_nudo(inst, otro, i);
        return junta(inst, i, j, otro);
    }
    indexa_nudo(inst, otro, i);
    return CIERTO;
}

// ---------------------------------------------------------------- freeing

void cond_libera_superficies(cond_superficies_t *sup)
{
    // Points go before their contour array and contours before the surface list, because each
    // level is reachable only through the one above.
    for (uint16_t s = 0; s < sup->numero; s++) {
        cond_superficie_t *f = &sup->lista[s];
        for (uint16_t c = 0; c < f->numContornos; c++) mem_free(f->contorno[c].punto);
        mem_free(f->contorno);
    }
    mem_free(sup->lista);
    sup->lista = NULL;
    sup->numero = 0;
}

static void libera_arbol(cond_arbol_t *raiz)
{
    std::vector<cond_arbol_t *> pila{raiz};
    while (!pila.empty()) {
        cond_arbol_t *a = pila.back();
        pila.pop_back();
        // The children go on the stack before their array is freed, as it is what names them.
        for (uint16_t i = 0; i < a->numArboles; i++) pila.push_back(a->arbol[i]);
        cond_libera_superficies(&a->rama.supTramo);
        cond_libera_superficies(&a->rama.supElemExtremo);
        mem_free(a->arbol);
        mem_free(a);
    }
}

void cond_libera_instalacion(cond_instalacion_t *inst)
{
    for (uint16_t i = 0; i < inst->numArboles; i++) libera_arbol(inst->arbol[i]);
    mem_free(inst->arbol);
    // The index holds plain pointers to the nodes just freed, so it goes with them; the next
    // insertion creates a new one.
    delete inst->indice;
    cond_inicia_instalacion(inst);
}

// ---------------------------------------------------------------- fans and diffusers

void cond_pon_ventilador(cond_nudo_t nudo, cond_arbol_t **arbol_uso, const cond_dat_ventilador_t *datos)
{
    ASERTO(arbol_uso != NULL && *arbol_uso != NULL);
    if (arbol_uso == NULL || *arbol_uso == NULL) return;
    cond_arbol_t *a = *arbol_uso;
    if (cond_mismo_nudo(nudo, a->rama.inic)) {
        ASERTO(a->padre == NULL);
        a->rama.seccion.elem_origen.tipo = ELEM_VENTILADOR;
        a->rama.seccion.elem_origen.datos.ventilador = *datos;
        return;
    }
    ASERTO(cond_mismo_nudo(nudo, a->rama.final));
    ASERTO(a->numArboles == 0);
    // The fan is first written at the leaf's downstream end; re-rooting there makes it the origin.
    // *arbol_uso receives the new root, while the installation's array is not touched here.
    a->rama.seccion.elem_extremo.tipo = ELEM_VENTILADOR;
    a->rama.seccion.elem_extremo.datos.ventilador = *datos;
    *arbol_uso = cond_pon_raiz(cond_raiz(a), nudo);
}

void cond_quita_ventilador(cond_nudo_t nudo, cond_arbol_t *a)
{
    ASERTO(a != NULL && a->padre == NULL);
    ASERTO(cond_mismo_nudo(nudo, a->rama.inic));
    ASERTO(a->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR);
    a->rama.seccion.elem_origen.tipo = ELEM_NINGUNO;
}

// Unlike a fan, a diffuser stays at the end where it is put and causes no re-rooting. *en_origen
// reports which end that was: 1 for the root's inic, 0 for a leaf's final.
void cond_pon_difusor(cond_nudo_t nudo, cond_arbol_t *a, const cond_dat_difusor_t *datos, int16_t *en_origen)
{
    ASERTO(a != NULL);
    if (a->padre == NULL && cond_mismo_nudo(nudo, a->rama.inic)) {
        a->rama.seccion.elem_origen.tipo = ELEM_DIFUSOR;
        a->rama.seccion.elem_origen.datos.difusor = *datos;
        *en_origen = 1;
        return;
    }
    ASERTO(cond_mismo_nudo(nudo, a->rama.final));
    ASERTO(a->numArboles == 0);
    a->rama.seccion.elem_extremo.tipo = ELEM_DIFUSOR;
    a->rama.seccion.elem_extremo.datos.difusor = *datos;
    *en_origen = 0;
}

void cond_quita_difusor(cond_nudo_t nudo, cond_arbol_t *a, int16_t *en_origen)
{
    ASERTO(a != NULL);
    if (a->padre == NULL && cond_mismo_nudo(nudo, a->rama.inic)) {
        ASERTO(a->rama.seccion.elem_origen.tipo == ELEM_DIFUSOR);
        a->rama.seccion.elem_origen.tipo = ELEM_NINGUNO;
        *en_origen = 1;
        return;
    }
    ASERTO(cond_mismo_nudo(nudo, a->rama.final));
    ASERTO(a->rama.seccion.elem_extremo.tipo == ELEM_DIFUSOR);
    a->rama.seccion.elem_extremo.tipo = ELEM_NINGUNO;
    *en_origen = 0;
}

// ---------------------------------------------------------------- checks

BOOL cond_hay_ventilador(const cond_instalacion_t *inst)
{
    for (uint16_t i = 0; i < inst->numArboles; i++)
        if (tiene_ventilador_origen(inst->arbol[i])) return CIERTO;
    return FALSO;
}

BOOL cond_hay_arbol_sin_ventilador(const cond_instalacion_t *inst)
{
    for (uint16_t i = 0; i < inst->numArboles; i++)
        if (!tiene_ventilador_origen(inst->arbol[i])) return CIERTO;
    return FALSO;
}

// An empty installation gives CIERTO here, although cond_hay_ventilador gives FALSO for it.
BOOL cond_todos_con_ventilador(const cond_instalacion_t *inst)
{
    return cond_hay_arbol_sin_ventilador(inst) ? FALSO : CIERTO;
}

// Every node of the tree, parents first.
template <typename F> static void recorre(const cond_arbol_t *raiz, F f)
{
    std::vector<const cond_arbol_t *> pila{raiz};
    while (!pila.empty()) {
        const cond_arbol_t *a = pila.back();
        pila.pop_back();
        f(a);
        for (uint16_t i = a->numArboles; i-- > 0;) pila.push_back(a->arbol[i]);
    }
}

// Counts the ends that carry no element: the root's origin and the final of each leaf.
BOOL cond_arbol_admite_difusor(const cond_arbol_t *arbol)
{
    unsigned ventiladores = 0, libres = 0;
    const uint32_t origen = arbol->rama.seccion.elem_origen.tipo;
    if (origen == ELEM_VENTILADOR) ventiladores++;
    else if (origen == ELEM_NINGUNO) libres++;
    recorre(arbol, [&](const cond_arbol_t *a) {
        if (a->numArboles == 0 && a->rama.seccion.elem_extremo.tipo == ELEM_NINGUNO) libres++;
    });
    ASERTO(ventiladores <= 1);
    // Without a fan, one free end has to be left over after the diffuser: a bare single branch has
    // 2 and is accepted, but with a diffuser at one end it has 1 and is refused. With a fan, one
    // free end is enough.
    return ventiladores == 0 ? (libres > 1 ? CIERTO : FALSO) : (libres >= 1 ? CIERTO : FALSO);
}

BOOL cond_instalacion_admite_difusor(const cond_instalacion_t *inst)
{
    for (uint16_t i = 0; i < inst->numArboles; i++)
        if (cond_arbol_admite_difusor(inst->arbol[i])) return CIERTO;
    return FALSO;
}

BOOL cond_hay_difusores(const cond_instalacion_t *inst)
{
    BOOL hay = FALSO;
    // A find ends the loop between trees; the walk of the current tree still runs to its end.
    for (uint16_t i = 0; i < inst->numArboles && !hay; i++)
        recorre(inst->arbol[i], [&](const cond_arbol_t *a) {
            if (a->rama.seccion.elem_origen.tipo == ELEM_DIFUSOR || a->rama.seccion.elem_extremo.tipo == ELEM_DIFUSOR)
                hay = CIERTO;
        });
    return hay;
}

// Tests the leaves only, so a diffuser at the root's origin neither helps nor hinders.
BOOL cond_hojas_con_difusor(const cond_arbol_t *arbol)
{
    BOOL todas = CIERTO;
    recorre(arbol, [&](const cond_arbol_t *a) {
        if (a->numArboles == 0 && a->rama.seccion.elem_extremo.tipo != ELEM_DIFUSOR) todas = FALSO;
    });
    return todas;
}

BOOL cond_hay_codos_o_derivaciones(const cond_instalacion_t *inst)
{
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < inst->numArboles && !hay; i++)
        recorre(inst->arbol[i], [&](const cond_arbol_t *a) {
            const uint32_t t = a->rama.seccion.elem_extremo.tipo;
            if (t == ELEM_CODO || t == ELEM_DERIVACION) hay = CIERTO;
        });
    return hay;
}
