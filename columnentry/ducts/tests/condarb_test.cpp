// Tests of the duct trees: insertion with re-rooting and joining, fans and
// diffusers, the free-end count and freeing.
#include "condarb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velkspy.h"

namespace {

// Letters stand for node numbers: 'A' is 0 and 'D' is 3. The other two arguments are fixed, so
// branches meet wherever they share a letter.
cond_nudo_t N(char c) { return cond_nudo((uint16_t)(c - 'A'), 0, CIERTO); }

// Whatever is not a fan, a diffuser or an elbow prints as 'b'. Callers test for ELEM_NINGUNO
// first, so an end without an element prints no letter.
char letra(uint32_t t) { return t == ELEM_VENTILADOR ? 'v' : t == ELEM_DIFUSOR ? 'd' : t == ELEM_CODO ? 'c' : 'b'; }

// "Av-B" : a branch A->B with a fan at A; "A-Bd": a diffuser at B.
cond_rama_t rama(const std::string &t)
{
    // Zeroing leaves the surface lists with count 0 and a null pointer, the pairing that comprueba
    // asks for.
    cond_rama_t r{};
    size_t k = 0;
    r.inic = N(t[k++]);
    // k moves past the letter only when there is one. In "Av-B" it goes 1 to 2, the dash takes it
    // to 3 and 'B' is read there; in "A-Bd" the dash is already at 1.
    if (t[k] == 'v') r.seccion.elem_origen.tipo = ELEM_VENTILADOR, k++;
    else if (t[k] == 'd') r.seccion.elem_origen.tipo = ELEM_DIFUSOR, k++;
    k++;   // '-'
    r.final = N(t[k++]);
    // Whatever follows the second node letter counts as an element, and anything but 'v' becomes a
    // diffuser. The text must therefore hold no trailing blanks.
    if (k < t.size()) r.seccion.elem_extremo.tipo = t[k] == 'v' ? ELEM_VENTILADOR : ELEM_DIFUSOR;
    r.seccion.tipoConductoVert = 2;
    r.seccion.ancho = r.seccion.alto = 0.1;
    return r;
}

// Writes the branch and then its children in braces, in array order, so a comparison of texts also
// fixes the order of siblings. Nodes print as one character from 'A', which suits small node
// numbers only.
std::string vuelca(const cond_arbol_t *a)
{
    std::string s(1, (char)('A' + a->rama.inic.nudo));
    if (a->rama.seccion.elem_origen.tipo != ELEM_NINGUNO) s += letra(a->rama.seccion.elem_origen.tipo);
    s += '-';
    s += (char)('A' + a->rama.final.nudo);
    if (a->rama.seccion.elem_extremo.tipo != ELEM_NINGUNO) s += letra(a->rama.seccion.elem_extremo.tipo);
    if (a->numArboles > 0) {
        s += '{';
        for (uint16_t i = 0; i < a->numArboles; i++) s += (i ? "," : "") + vuelca(a->arbol[i]);
        s += '}';
    }
    return s;
}

// Trees are joined in array order, so "A-B | C-D" and "C-D | A-B" differ. An installation without
// trees gives an empty text.
std::string vuelca(const cond_instalacion_t &inst)
{
    std::string s;
    for (uint16_t i = 0; i < inst.numArboles; i++) s += (i ? " | " : "") + vuelca(inst.arbol[i]);
    return s;
}

// The invariants of the installation, one broken one a line.
void comprueba(const cond_arbol_t *a, const cond_arbol_t *padre, int &ventiladores, bool sin_ventilador,
               std::vector<cond_nudo_t> &nudos, std::string &e)
{
    // The root is checked with a null parent. Below it, the back pointer must name the very branch
    // whose array holds this one, which re-rooting has to rewrite along the reversed path.
    if (a->padre != padre) e += "padre\n";
    if (padre != NULL && !cond_mismo_nudo(padre->rama.final, a->rama.inic)) e += "inic != final del padre\n";
    if ((a->numArboles == 0) != (a->arbol == NULL)) e += "numArboles/arbol\n";
    if ((a->rama.supTramo.numero == 0) != (a->rama.supTramo.lista == NULL)) e += "superficies\n";
    const uint32_t o = a->rama.seccion.elem_origen.tipo, x = a->rama.seccion.elem_extremo.tipo;
    if (o == ELEM_VENTILADOR) {
        // The counter is passed by reference through the whole recursion, so invariantes gets the
        // total for one tree and can tell when there is more than one fan.
        ventiladores++;
        if (padre != NULL) e += "ventilador fuera de la raiz\n";
    }
    if (x == ELEM_VENTILADOR) e += "ventilador en un extremo\n";
    // A diffuser may sit at an origin only on the root branch of a tree without a fan, where that
    // origin is still a free end.
    if (o == ELEM_DIFUSOR && !(padre == NULL && sin_ventilador)) e += "difusor en un origen\n";
    if (x == ELEM_DIFUSOR && a->numArboles != 0) e += "difusor en una union\n";
    // Gathers distinct nodes: a child's first node equals its parent's last and counts once.
    // A-B{B-C} yields A, B and C, three nodes for two branches.
    for (const cond_nudo_t n : {a->rama.inic, a->rama.final}) {
        bool visto = false;
        for (const cond_nudo_t &m : nudos) visto = visto || cond_mismo_nudo(m, n);
        if (!visto) nudos.push_back(n);
    }
    for (uint16_t i = 0; i < a->numArboles; i++) comprueba(a->arbol[i], a, ventiladores, sin_ventilador, nudos, e);
}

std::string invariantes(const cond_instalacion_t &inst)
{
    std::string e;
    if ((inst.numArboles == 0) != (inst.arbol == NULL)) e += "instalacion numArboles/arbol\n";
    std::vector<std::vector<cond_nudo_t>> por_arbol;
    for (uint16_t i = 0; i < inst.numArboles; i++) {
        int v = 0;
        std::vector<cond_nudo_t> nudos;
        // The root's origin alone decides whether the tree has a fan; one placed elsewhere is
        // reported by comprueba itself.
        const bool sin = inst.arbol[i]->rama.seccion.elem_origen.tipo != ELEM_VENTILADOR;
        comprueba(inst.arbol[i], NULL, v, sin, nudos, e);
        if (v > 1) e += "dos ventiladores\n";
        // A tree of k branches without cycle has k + 1 nodes.
        size_t ramas = 0;
        std::vector<const cond_arbol_t *> pila{inst.arbol[i]};
        while (!pila.empty()) {
            const cond_arbol_t *a = pila.back();
            pila.pop_back();
            ramas++;
            for (uint16_t k = 0; k < a->numArboles; k++) pila.push_back(a->arbol[k]);
        }
        // If C-A were hung below A-B{B-C}, there would be three branches but still three nodes
        // instead of four, and this comparison would report it.
        if (nudos.size() != ramas + 1) e += "ciclo\n";
        for (const auto &otros : por_arbol)
            for (const cond_nudo_t &m : otros)
                for (const cond_nudo_t &n : nudos)
                    if (cond_mismo_nudo(m, n)) e += "nudo en dos arboles\n";
        // The list is added after the comparison above, so a tree is not compared with itself, and
        // a pair of trees is looked at once.
        por_arbol.push_back(nudos);
    }
    return e;
}

struct Caso {
    const char *ramas;      // comma-separated insertions
    const char *refusada;   // the insertion refused ("" none)
    const char *arboles;    // the installation after the last accepted one
};

// A fan pulls the root to its node: C-Dv turns A-B{B-C} into Dv-C{C-B{B-A}}. A tree with a fan
// keeps its root when joined to one without, whichever was inserted first. In the rows with a
// refusal, the refused branch is the last one.
const Caso casos[] = {
    {"A-B,B-C,D-C", "", "A-B{B-C{C-D}}"},
    {"A-B,C-A", "", "C-A{A-B}"},
    {"A-B,B-C,B-D", "", "A-B{B-C,B-D}"},
    {"A-B,B-C,C-A", "C-A", "A-B{B-C}"},
    {"A-B,B-C,C-Dv", "", "Dv-C{C-B{B-A}}"},
    {"A-Bv", "", "Bv-A"},
    {"Av-B", "", "Av-B"},
    {"A-B,Bv-C", "Bv-C", "A-B"},
    {"Av-B,B-Cv", "B-Cv", "Av-B"},
    {"Av-B,C-A", "C-A", "Av-B"},            // a branch ending at the fan
    {"Av-B,C-B,Cv-D", "Cv-D", "Av-B{B-C}"},
    {"A-B,C-D,B-C", "", "D-C{C-B{B-A}}"},
    {"Av-B,B-C,D-E,C-D", "", "Av-B{B-C{C-D{D-E}}}"},
    {"D-E,Av-B,B-C,C-D", "", "Av-B{B-C{C-D{D-E}}}"},
    {"A-B,B-C,B-D,E-F,B-E", "", "F-E{E-B{B-C,B-D,B-A}}"},
    {"A-B,Cv-D,B-C", "B-C", ""},            // would end at the other tree's fan
    {"Av-B,Cv-D,B-C", "B-C", ""},           // two fans
    {"A-B,D-C,Cv-B", "Cv-B", ""},           // its fan would join two trees
    {"A-B,C-D", "", "A-B | C-D"},
};

std::vector<std::string> parte(const std::string &s)
{
    std::vector<std::string> r;
    size_t i = 0;
    // The bound includes s.size(), so text ending in a comma, or empty text, still yields a last
    // empty piece. For "A-B,C-A", i takes the values 0, 4 and 8, and 8 ends the loop.
    while (i <= s.size()) {
        size_t j = s.find(',', i);
        if (j == std::string::npos) j = s.size();
        r.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return r;
}

TEST(CondArb, InstalacionVacia)
{
    cond_instalacion_t inst;
    cond_inicia_instalacion(&inst);
    // With no trees, "all have a fan" holds trivially while "there is a fan" does not, so the two
    // answers differ here.
    EXPECT_TRUE(cond_todos_con_ventilador(&inst));
    EXPECT_FALSE(cond_hay_ventilador(&inst));
    EXPECT_FALSE(cond_instalacion_admite_difusor(&inst));
    // Starts at 0 so that the USHRT_MAX expected below can only come from the failed search.
    uint16_t i = 0;
    EXPECT_EQ(cond_busca_arbol_nudo(N('A'), &inst, &i), nullptr);
    EXPECT_EQ(i, USHRT_MAX);
    cond_libera_instalacion(&inst);
}

TEST(CondArb, InsercionesConRaicesYUniones)
{
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ramas);
        cond_instalacion_t inst;
        cond_inicia_instalacion(&inst);
        std::string refusada;
        for (const std::string &t : parte(c.ramas)) {
            const cond_rama_t r = rama(t);
            const std::string antes = vuelca(inst);
            if (!cond_anyade_rama(&inst, &r)) {
                refusada = t;
                break;
            }
            // Checked after each accepted insertion, so a broken link in an intermediate tree
            // shows up even if a later branch would hide it.
            EXPECT_EQ(invariantes(inst), "") << t;
            // Every node of the branch is found in the tree the index says.
            for (const cond_nudo_t n : {r.inic, r.final}) {
                uint16_t i = USHRT_MAX;
                const cond_arbol_t *a = cond_busca_arbol_nudo(n, &inst, &i);
                ASSERT_NE(a, nullptr);
                EXPECT_TRUE(cond_se_usa_nudo_en_arbol(n, inst.arbol[i]));
                // No tree before the returned index may hold the node. Together with the check
                // above, this makes the index that of the first tree using it.
                for (uint16_t k = 0; k < i; k++) EXPECT_FALSE(cond_se_usa_nudo_en_arbol(n, inst.arbol[k]));
            }
        }
        EXPECT_EQ(refusada, c.refusada);
        // An empty expected text skips the comparison of the trees; the refusal itself has been
        // checked above.
        if (*c.arboles != 0) {
            EXPECT_EQ(vuelca(inst), c.arboles);
        }
        cond_libera_instalacion(&inst);
        EXPECT_EQ(inst.numArboles, 0);
        EXPECT_EQ(inst.arbol, nullptr);
    }
}

TEST(CondArb, UnaRamaRefusadaEnSuPrimerArbolNoCambiaNada)
{
    for (const char *c : {"A-B,B-C,C-A", "A-B,Bv-C", "Av-B,B-Cv", "Av-B,C-A"}) {
        cond_instalacion_t inst;
        cond_inicia_instalacion(&inst);
        std::vector<std::string> t = parte(c);
        // Inserts all but the last branch, which is the one to be refused. Writing i + 1 < size()
        // avoids the unsigned wrap that size() - 1 would give for an empty list.
        for (size_t i = 0; i + 1 < t.size(); i++) {
            const cond_rama_t r = rama(t[i]);
            ASSERT_TRUE(cond_anyade_rama(&inst, &r));
        }
        const std::string antes = vuelca(inst);
        const cond_rama_t r = rama(t.back());
        EXPECT_FALSE(cond_anyade_rama(&inst, &r)) << c;
        // The texts compare the shape, the order of siblings and the kinds of element, but not
        // section sizes or surfaces.
        EXPECT_EQ(vuelca(inst), antes) << c;
        cond_libera_instalacion(&inst);
    }
}

// The caller receives the trees and must release them with cond_libera_instalacion. EXPECT_TRUE is
// used because gtest's ASSERT macros return without a value, which a function with a result does
// not allow.
cond_instalacion_t instala(const char *ramas)
{
    cond_instalacion_t inst;
    cond_inicia_instalacion(&inst);
    for (const std::string &t : parte(ramas)) {
        const cond_rama_t r = rama(t);
        EXPECT_TRUE(cond_anyade_rama(&inst, &r)) << t;
    }
    return inst;
}

TEST(CondArb, VentiladorEnUnaHojaReenraizaYLosHermanosSiguenEnSuNudo)
{
    cond_instalacion_t inst = instala("A-B,B-C,B-D");
    EXPECT_FALSE(cond_hay_ventilador(&inst));
    EXPECT_TRUE(cond_hay_arbol_sin_ventilador(&inst));
    uint16_t i = 0;
    cond_arbol_t *a = cond_busca_arbol_nudo(N('D'), &inst, &i);
    const cond_dat_ventilador_t v = {1, 1000.0};
    cond_pon_ventilador(N('D'), &a, &v);
    // cond_pon_ventilador may change the root through the pointer it is given, so the result has
    // to go back into the slot i found by the search.
    inst.arbol[i] = a;
    // The path from D to the old root is reversed: B-D becomes D-B and A-B becomes B-A, placed
    // after B-C. B-C is off that path and keeps its direction.
    EXPECT_EQ(vuelca(inst), "Dv-B{B-C,B-A}");
    EXPECT_EQ(invariantes(inst), "");
    EXPECT_EQ(inst.arbol[0]->rama.seccion.elem_origen.datos.ventilador.caudal, 1000.0);
    EXPECT_TRUE(cond_todos_con_ventilador(&inst));
    // Two free ends, then one, then none.
    EXPECT_TRUE(cond_arbol_admite_difusor(inst.arbol[0]));
    // Starts at -1 so that the 0 expected afterwards shows the call wrote it: the diffuser went to
    // the far end of the branch, not its origin.
    int16_t en_origen = -1;
    const cond_dat_difusor_t d = {300.0, {1, 2, 3, 4, 5}};
    cond_pon_difusor(N('C'), cond_busca_arbol_nudo(N('C'), &inst, NULL), &d, &en_origen);
    EXPECT_EQ(en_origen, 0);
    EXPECT_TRUE(cond_hay_difusores(&inst));
    // C now has its diffuser but A is still open, so the leaves are not complete and the tree
    // accepts one more.
    EXPECT_FALSE(cond_hojas_con_difusor(inst.arbol[0]));
    EXPECT_TRUE(cond_arbol_admite_difusor(inst.arbol[0]));
    cond_pon_difusor(N('A'), cond_busca_rama_nudo(N('A'), inst.arbol[0]), &d, &en_origen);
    EXPECT_FALSE(cond_arbol_admite_difusor(inst.arbol[0]));
    EXPECT_TRUE(cond_hojas_con_difusor(inst.arbol[0]));
    EXPECT_EQ(vuelca(inst), "Dv-B{B-Cd,B-Ad}");
    cond_quita_difusor(N('A'), cond_busca_rama_nudo(N('A'), inst.arbol[0]), &en_origen);
    EXPECT_EQ(en_origen, 0);
    cond_quita_ventilador(N('D'), inst.arbol[0]);
    // Taking the fan away leaves the root at D and the diffuser at C untouched; no branch is
    // turned round.
    EXPECT_EQ(vuelca(inst), "D-B{B-Cd,B-A}");
    EXPECT_FALSE(cond_hay_ventilador(&inst));
    cond_libera_instalacion(&inst);
}

TEST(CondArb, ExtremosLibresParaUnDifusor)
{
    struct {
        const char *ramas;
        bool admite;
    } t[] = {
        {"A-Bd", false},   // no fan, one free end (kept for the fan)
        {"A-B", true},     // no fan, two
        {"Av-Bd", false},  // a fan, none
        {"Av-B", true},    // a fan, one
    };
    for (const auto &c : t) {
        cond_instalacion_t inst = instala(c.ramas);
        // Comparing with 0 turns the library's flag into a bool. With a single tree in the
        // installation, both queries must give the same answer.
        EXPECT_EQ(cond_arbol_admite_difusor(inst.arbol[0]) != 0, c.admite) << c.ramas;
        EXPECT_EQ(cond_instalacion_admite_difusor(&inst) != 0, c.admite) << c.ramas;
        cond_libera_instalacion(&inst);
    }
    cond_instalacion_t inst = instala("Av-B,B-C");
    EXPECT_FALSE(cond_hay_codos_o_derivaciones(&inst));
    // Set directly in the tree because the text form has no letter for an elbow. The chain has no
    // fork, so this element alone changes the answer.
    inst.arbol[0]->rama.seccion.elem_extremo.tipo = ELEM_CODO;
    EXPECT_TRUE(cond_hay_codos_o_derivaciones(&inst));
    cond_libera_instalacion(&inst);
}

// Surfaces hang on leaves and inner nodes alike; the sanitizer's leak check
// sees what freeing leaves behind.
TEST(CondArb, LiberarQuitaLasSuperficiesDeTodosLosNudos)
{
    cond_instalacion_t inst = instala("Av-B,B-C,C-D,C-E");
    std::vector<cond_arbol_t *> pila{inst.arbol[0]};
    while (!pila.empty()) {
        cond_arbol_t *a = pila.back();
        pila.pop_back();
        // Takes the addresses of both lists so the writes land in the tree. The four branches get
        // 2 lists of 2 surfaces each, 16 surfaces in all, each with its own contour and points to
        // free.
        for (cond_superficies_t *s : {&a->rama.supTramo, &a->rama.supElemExtremo}) {
            s->numero = 2;
            s->lista = (cond_superficie_t *)mem_calloc(2, sizeof(cond_superficie_t));
            for (int k = 0; k < 2; k++) {
                s->lista[k].numContornos = 1;
                s->lista[k].contorno = (cond_contorno_t *)mem_calloc(1, sizeof(cond_contorno_t));
                s->lista[k].contorno[0].numPuntos = 4;
                s->lista[k].contorno[0].punto = (cond_punto3d_t *)mem_calloc(4, sizeof(cond_punto3d_t));
            }
        }
        for (uint16_t k = 0; k < a->numArboles; k++) pila.push_back(a->arbol[k]);
    }
    cond_libera_instalacion(&inst);
    EXPECT_EQ(inst.numArboles, 0);
}

// A long chain is searched, re-rooted and freed without deep recursion.
TEST(CondArb, CadenaLarga)
{
    cond_instalacion_t inst;
    cond_inicia_instalacion(&inst);
    // Each branch starts where the last one ended, so the result is one tree 20000 levels deep
    // with nodes 0 to 20000, which still fit in 16 bits. vuelca and comprueba recurse once per
    // level and are not called on it.
    for (uint16_t k = 0; k < 20000; k++) {
        cond_rama_t r{};
        r.inic = cond_nudo(k, 0, CIERTO);
        r.final = cond_nudo((uint16_t)(k + 1), 0, CIERTO);
        ASSERT_TRUE(cond_anyade_rama(&inst, &r));
    }
    ASSERT_EQ(inst.numArboles, 1);
    // The returned pointer is the new root and must replace the old one in the slot. Rooting at
    // the last node reverses the whole chain, so the first branch runs from 20000 to 19999.
    inst.arbol[0] = cond_pon_raiz(inst.arbol[0], cond_nudo(20000, 0, CIERTO));
    EXPECT_EQ(inst.arbol[0]->rama.inic.nudo, 20000);
    EXPECT_EQ(inst.arbol[0]->rama.final.nudo, 19999);
    cond_libera_instalacion(&inst);
}

}  // namespace
