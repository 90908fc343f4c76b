// Tests of the linked lists: the ends and the length through every kind of
// insertion and removal (checked in both directions after each step), the
// refusals of bad arguments answered with Ignore, walks, searches, the
// insertion sort and its order among equal elements, whole-list operations,
// and the binary form: exact bytes, debug-mode files, the refusal of a list
// too long for its count and the stop on a damaged count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "listas.h"
#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The tests open this path through lc_fopen, while bytes() and pon_bytes() reach the same file as
// usr/VELK/LISTA.BIN inside the test unit. Change one spelling and the other must follow.
const char *const FICHERO = "\\usr\\VELK\\LISTA.BIN";

// Most lists here hold small integers carried as pointer values, so an element must not be
// dereferenced or freed unless its test stored a real address. P(0) gives the NULL element.
constexpr auto &P = prueba_puntero;

// The elements front to back, after checking every invariant of the record:
// the length, the NULL ends, and the same nodes walked backwards.
::testing::AssertionResult Sana(const lista_t *l)
{
    std::vector<const nodo_lista_t *> hacia_delante;
    const nodo_lista_t *previo = nullptr;
    for (const nodo_lista_t *n = l->primero; n != nullptr; n = n->siguiente) {
        // For the first node previo is still NULL, so this comparison also checks that nothing is
        // linked before the head.
        if (n->anterior != previo)
            return ::testing::AssertionFailure() << "node " << hacia_delante.size() << " links back wrongly";
        hacia_delante.push_back(n);
        previo = n;
        // The cap bounds the walk, so a correct list of more than a million nodes would fail here
        // too. The longest list built in these tests has 65536.
        if (hacia_delante.size() > 1000000)
            return ::testing::AssertionFailure() << "cycle";
    }
    // previo is now the last node reached, or NULL if the loop did not run, so one comparison
    // covers full and empty lists.
    if (l->ultimo != previo)
        return ::testing::AssertionFailure() << "ultimo is not the last node";
    if ((int32_t)hacia_delante.size() != l->longitud)
        return ::testing::AssertionFailure() << "longitud " << l->longitud << ", nodes " << hacia_delante.size();
    if ((l->longitud == 0) != (l->primero == nullptr && l->ultimo == nullptr))
        return ::testing::AssertionFailure() << "empty list with ends or ends without nodes";
    return ::testing::AssertionSuccess();
}

// Walks through the public accessors, where Sana reads the record's fields directly. A failure in
// one and not the other tells a broken accessor from a broken link.
std::vector<void *> Elementos(const lista_t *l)
{
    std::vector<void *> v;
    for (nodo_lista_t *n = l_primero(l); n != nullptr; n = l_siguiente(n, l))
        v.push_back(l_dato(n));
    return v;
}

// Inserting at the tail keeps the order of the braces. The caller owns the list and must destroy
// it or pass it to a call that consumes it.
lista_t *Lista(std::initializer_list<intptr_t> valores)
{
    lista_t *l = l_crear();
    for (intptr_t v : valores)
        l_insertar_cola(P(v), l);
    return l;
}

class Listas : public PruebaVersion {
protected:
    std::string bytes() const { return UnidadPrueba::lee(unidad.en("usr/VELK/LISTA.BIN")); }
    void pon_bytes(const std::string &b) const { UnidadPrueba::escribe(unidad.en("usr/VELK/LISTA.BIN"), b); }
};

/* ---------------------------------------------------------------- insertion and removal */

TEST_F(Listas, InsertionsAtEveryPlaceKeepEndsAndLength)
{
    lista_t *l = l_crear();
    EXPECT_TRUE(l_vacia(l));
    EXPECT_EQ(l_cabeza(l), nullptr);
    EXPECT_EQ(l_cola(l), nullptr);
    EXPECT_EQ(l_primero(l), nullptr);

    l_insertar_cola(P(3), l);                       // into an empty list
    l_insertar_cabeza(P(1), l);                     // before the first
    ASSERT_TRUE(Sana(l));
    // From 1, 3 the steps give 1 2 3, then 1 2 3 5, then 1 2 3 4 5, and at last 0 1 2 3 4 5. Each
    // step names its place by the current first or last node, so their order matters.
    l_insertar_despues(P(2), l_primero(l), l);      // between two nodes
    l_insertar_despues(P(5), l_ultimo(l), l);       // after the last
    l_insertar_antes(P(4), l_ultimo(l), l);         // before the last
    l_insertar_antes(P(0), l_primero(l), l);        // before the first
    ASSERT_TRUE(Sana(l));
    EXPECT_THAT(Elementos(l), ElementsAre(P(0), P(1), P(2), P(3), P(4), P(5)));
    // The head element is P(0), the same NULL that l_cabeza gave for the empty list above. A NULL
    // from l_cabeza therefore does not prove that a list is empty; l_vacia or l_longitud does.
    EXPECT_EQ(l_cabeza(l), P(0));
    EXPECT_EQ(l_cola(l), P(5));
    EXPECT_EQ(l_longitud(l), 6);
    l_destruir(l);

    lista_t *v = l_crear();
    l_insertar_cabeza(P(7), v);                     // the head of an empty list is also its tail
    ASSERT_TRUE(Sana(v));
    EXPECT_EQ(l_cola(v), P(7));
    l_destruir(v);
}

TEST_F(Listas, RemovalsAtEveryPlaceKeepEndsAndLength)
{
    lista_t *l = Lista({1, 2, 3, 4, 5});
    // Positions count from 1, so position 3 holds element 3. The list then goes from 1 2 4 5 to 2
    // 4 once both ends are taken, and to 2 alone after the next removal.
    EXPECT_EQ(l_extraer(l_nodo_posicion(3, l), l), P(3));   // a middle node
    ASSERT_TRUE(Sana(l));
    EXPECT_EQ(l_extraer_cabeza(l), P(1));
    EXPECT_EQ(l_extraer_cola(l), P(5));
    ASSERT_TRUE(Sana(l));
    EXPECT_EQ(l_extraer(l_ultimo(l), l), P(4));
    // The second argument decides whether the element is returned. With FALSO the node holding 2
    // still goes, but the result is NULL; with CIERTO, further down, the element 9 comes back.
    EXPECT_EQ(l_borrar_cabeza(l, FALSO), nullptr);          // removed, not handed back
    ASSERT_TRUE(Sana(l));
    EXPECT_TRUE(l_vacia(l));
    EXPECT_EQ(l->primero, nullptr);
    EXPECT_EQ(l->ultimo, nullptr);

    l_insertar_cola(P(9), l);                               // the emptied list works again
    ASSERT_TRUE(Sana(l));
    EXPECT_EQ(l_borrar_cabeza(l, CIERTO), P(9));
    l_destruir(l);
}

// The destructor receives nothing but the element, so its calls are logged at namespace scope. The
// log outlives each use and has to be cleared before a new count.
std::vector<void *> s_destruidos;
void Destruye(void *e) { s_destruidos.push_back(e); }

TEST_F(Listas, DestructorsSkipNullElements)
{
    s_destruidos.clear();
    lista_t *l = Lista({1, 0, 2});
    l_borrar(Destruye, l_nodo_posicion(2, l), l);           // a NULL element: no call
    l_borrar(Destruye, l_primero(l), l);
    // From 1, NULL, 2 the first deletion took the NULL node and the second took 1, so one call is
    // logged and 2 remains.
    EXPECT_THAT(s_destruidos, ElementsAre(P(1)));
    l_borrar(nullptr, l_primero(l), l);                     // no destructor: only the node goes
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);

    s_destruidos.clear();
    l_destruir_con_datos(Destruye, Lista({4, 0, 5}));
    EXPECT_THAT(s_destruidos, ElementsAre(P(4), P(5)));
    l_destruir_con_datos(nullptr, Lista({4, 5}));           // nodes and record only

    // l_liberar frees every element (a leak or a double free shows under ASan).
    lista_t *m = l_crear();
    // l_liberar frees the elements themselves, so these must be real blocks from mem_malloc; an
    // integer from P would be an invalid free. The NULL between them must be passed over without a
    // report.
    l_insertar_cola(mem_malloc(8), m);
    l_insertar_cola(nullptr, m);
    l_insertar_cola(mem_malloc(8), m);
    EXPECT_THAT(prueba_informes([&] { l_liberar(m); }), IsEmpty());
}

TEST_F(Listas, BadArgumentsAreReportedAndLeaveTheListsAsTheyWere)
{
    lista_t *l = Lista({1, 2, 3});
    lista_t *otra = Lista({8, 9});
    lista_t *vacia = l_crear();
    // This node is valid but belongs to otra. Using it with l exercises the membership check
    // rather than the NULL check.
    nodo_lista_t *ajeno = l_primero(otra);
    // Each case pairs a call with the text of the check expected to fail. Calls that return
    // something also check the value given after the refusal, such as NULL or 0.
    struct Caso {
        const char *nombre;
        std::function<void()> llamada;
        const char *informe;
    } casos[] = {
        { "head of an empty list", [&] { EXPECT_EQ(l_extraer_cabeza(vacia), nullptr); }, "lista->longitud" },
        { "tail of an empty list", [&] { EXPECT_EQ(l_extraer_cola(vacia), nullptr); }, "lista->longitud" },
        { "position 0", [&] { EXPECT_EQ(l_nodo_posicion(0, l), nullptr); }, "n > 0 && n <= lista->longitud" },
        { "position past the end", [&] { EXPECT_EQ(l_nodo_posicion(4, l), nullptr); }, "n > 0 && n <= lista->longitud" },
        { "removing another list's node", [&] { EXPECT_EQ(l_extraer(ajeno, l), nullptr); }, "nodo_en_lista" },
        { "inserting before another list's node", [&] { l_insertar_antes(P(7), ajeno, l); }, "nodo_en_lista" },
        { "position of another list's node", [&] { EXPECT_EQ(l_posicion_nodo(ajeno, l), 0); }, "nodo_en_lista" },
        { "NULL list", [&] { EXPECT_EQ(l_longitud(nullptr), 0); }, "lista != NULL" },
        { "NULL node", [&] { EXPECT_EQ(l_siguiente(nullptr, l), nullptr); }, "(nodo) != NULL" },
        { "NULL condition", [&] { EXPECT_EQ(l_buscar(nullptr, P(1), l), nullptr); }, "(condicion) != NULL" },
        { "NULL sort test", [&] { l_destruir(l_ordenar(nullptr, l)); }, "mayor_igual != NULL" },
        { "unequal correspondence", [&] { l_correspondiente(P(1), l, otra); }, "base->longitud == correspondencia->longitud" },
        { "element not in the base", [&] { EXPECT_EQ(l_correspondiente(P(5), otra, otra), nullptr); }, "elemento_en_base" },
    };
    // The cases share the same three lists and run in order, so a refused call that changed one
    // would spoil the cases after it. The contents are therefore compared after each call, not
    // just the links.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Contains accepts further reports beside the expected one, since a call may go on after
        // Ignore and fail another check.
        EXPECT_THAT(prueba_informes(c.llamada), ::testing::Contains(Informe(c.informe)));
        EXPECT_TRUE(Sana(l));
        EXPECT_TRUE(Sana(otra));
        EXPECT_TRUE(Sana(vacia));
        EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2), P(3)));
        EXPECT_THAT(Elementos(otra), ElementsAre(P(8), P(9)));
    }
    l_destruir(l);
    l_destruir(otra);
    l_destruir(vacia);
}

/* ---------------------------------------------------------------- walks and positions */

TEST_F(Listas, CircularStepsWrapAtTheEnds)
{
    lista_t *l = Lista({1, 2, 3});
    // The circular steps differ from the plain ones just at the ends: after 3 comes 1 and before 1
    // comes 3, where l_siguiente and l_anterior give NULL.
    EXPECT_EQ(l_siguiente_circular(l_ultimo(l), l), l_primero(l));
    EXPECT_EQ(l_anterior_circular(l_primero(l), l), l_ultimo(l));
    EXPECT_EQ(l_siguiente(l_ultimo(l), l), nullptr);
    EXPECT_EQ(l_anterior(l_primero(l), l), nullptr);
    EXPECT_EQ(l_dato(l_siguiente_circular(l_primero(l), l)), P(2));
    l_destruir(l);

    // With a single node, both circular steps lead back to that same node.
    lista_t *uno = Lista({5});
    EXPECT_EQ(l_siguiente_circular(l_primero(uno), uno), l_primero(uno));
    EXPECT_EQ(l_anterior_circular(l_primero(uno), uno), l_primero(uno));
    l_destruir(uno);
}

TEST_F(Listas, PositionsAndNodesCorrespond)
{
    lista_t *l = Lista({10, 20, 30});
    for (int32_t n = 1; n <= 3; n++) {
        nodo_lista_t *nodo = l_nodo_posicion(n, l);
        EXPECT_EQ(l_dato(nodo), P(10 * n));
        EXPECT_EQ(l_posicion_nodo(nodo, l), n);
    }
    // The node stays in place and only its element changes; the old one, 20, is returned so that
    // its owner can still dispose of it.
    EXPECT_EQ(l_sustituir(P(25), l_nodo_posicion(2, l), l), P(20));
    EXPECT_THAT(Elementos(l), ElementsAre(P(10), P(25), P(30)));
    l_destruir(l);
}

std::vector<void *> s_visitados;
void Visita(void *e) { s_visitados.push_back(e); }
void SumaCon(void *e, void *dato) { *(intptr_t *)dato += (intptr_t)e; }
// Looks the element up again by value, so it removes the first node holding it. That is the node
// being visited only while the elements are distinct, as they are here.
void QuitaSiPar(void *e, void *dato)
{
    lista_t *l = (lista_t *)dato;
    if ((intptr_t)e % 2 == 0)
        l_extraer(l_buscar(l_condicion_igual, e, l), l);
}

TEST_F(Listas, WalksVisitInOrderAndMayRemoveTheCurrentNode)
{
    lista_t *l = Lista({1, 2, 3, 4});
    s_visitados.clear();
    l_recorrer(Visita, l);
    EXPECT_THAT(s_visitados, ElementsAre(P(1), P(2), P(3), P(4)));
    intptr_t total = 0;
    l_recorrer_con_dato(SumaCon, l, &total);
    EXPECT_EQ(total, 10);

    // The same list is walked and passed as the datum. Removing 2 tests a middle node and removing
    // 4 the last, so the walk must not rely on the visited node once the callback returns.
    l_recorrer_con_dato(QuitaSiPar, l, l);
    ASSERT_TRUE(Sana(l));
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(3)));
    l_destruir(l);
}

/* ---------------------------------------------------------------- searches */

constexpr auto &MayorQue = prueba_mayor_que;
BOOL EsPar(void *e) { return (intptr_t)e % 2 == 0; }

TEST_F(Listas, SearchesGiveTheFirstMatch)
{
    lista_t *l = Lista({1, 4, 6, 3});
    // In 1, 4, 6, 3 both 4 and 6 exceed 3, and the one nearer the head is found. With 6 as the
    // bound nothing matches, because the comparison is strict.
    EXPECT_EQ(l_dato(l_buscar(MayorQue, P(3), l)), P(4));
    EXPECT_EQ(l_buscar(MayorQue, P(6), l), nullptr);
    EXPECT_EQ(l_dato(l_buscar_si(EsPar, l)), P(4));
    EXPECT_EQ(l_buscar(l_condicion_igual, P(3), l), l_ultimo(l));

    struct Caso {
        intptr_t valor;
        uint16_t posicion;
    } casos[] = { { 1, 1 }, { 6, 3 }, { 3, 4 }, { 7, 0 } };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Starts at a value that no case expects, so the search for 7 passes only if a miss really
        // writes 0 to the out-parameter.
        uint16_t posicion = 99;
        nodo_lista_t *n = l_buscar_posicion(l_condicion_igual, P(c.valor), l, &posicion);
        EXPECT_EQ(posicion, c.posicion);
        EXPECT_EQ(n == nullptr, c.posicion == 0);
    }
    EXPECT_NE(l_buscar_posicion(l_condicion_igual, P(4), l, nullptr), nullptr);   // no out-parameter
    l_destruir(l);
}

TEST_F(Listas, UniqueInsertionAndUnionAddOnlyMissingPointers)
{
    lista_t *l = Lista({1, 2});
    // 2 is already present and is ignored; the next call appends 3 at the tail.
    l_insertar_unico(P(2), l);
    l_insertar_unico(P(3), l);
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2), P(3)));

    l_unir(l, Lista({3, 1}));                    // nothing new: consumed all the same (ASan sees a leak otherwise)
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2), P(3)));
    // 4 is appended, 2 is skipped, the second 4 is skipped because the first is in l by then, and
    // 5 is appended. The temporary list is consumed by the call, so nothing here destroys it.
    l_unir(l, Lista({4, 2, 4, 5}));
    ASSERT_TRUE(Sana(l));
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2), P(3), P(4), P(5)));
    l_destruir(l);
}

/* ---------------------------------------------------------------- whole lists */

struct Clave {
    int valor;
    // Records the original place of each element, which tells apart those with the same valor.
    int id;
};
BOOL MayorIgual(void *a, void *b) { return ((Clave *)a)->valor >= ((Clave *)b)->valor; }

TEST_F(Listas, SortPlacesEachElementBeforeTheFirstPlacedOneItDoesNotExceed)
{
    // The list stores the addresses of these array entries, so the array must outlive both lists
    // and no element may be freed.
    Clave c[] = { { 3, 0 }, { 1, 1 }, { 2, 2 }, { 1, 3 }, { 3, 4 } };
    lista_t *l = l_crear();
    for (Clave &k : c)
        l_insertar_cola(&k, l);
    // By id the result grows as 0, then 1 0, then 1 2 0, then 3 1 2 0, then 3 1 2 4 0. The "or
    // equal" in the test puts id 3 before id 1 and id 4 before id 0; a strict test would reverse
    // those pairs.
    lista_t *o = l_ordenar(MayorIgual, l);
    ASSERT_TRUE(Sana(o));
    std::vector<int> ids;
    for (void *e : Elementos(o))
        ids.push_back(((Clave *)e)->id);
    // Ascending; an element equal to placed ones goes before all of them.
    EXPECT_THAT(ids, ElementsAre(3, 1, 2, 4, 0));
    EXPECT_THAT(Elementos(l), ElementsAre(&c[0], &c[1], &c[2], &c[3], &c[4]));   // input unchanged
    l_destruir(o);
    l_destruir(l);
}

TEST_F(Listas, CopiesReversalsAndConcatenations)
{
    lista_t *l = Lista({1, 2, 3});
    lista_t *copia = l_copiar(l);
    lista_t *inversa = l_invertir(l);
    EXPECT_THAT(Elementos(copia), ElementsAre(P(1), P(2), P(3)));
    EXPECT_THAT(Elementos(inversa), ElementsAre(P(3), P(2), P(1)));
    EXPECT_NE(l_primero(copia), l_primero(l));   // new nodes

    // Source and destination are the same, so the copying must stop at the node that was last
    // before the call. Otherwise each added node would lengthen the walk and it would not end.
    l_anyadir_lista(copia, copia);               // a list appended to itself is doubled
    ASSERT_TRUE(Sana(copia));
    EXPECT_THAT(Elementos(copia), ElementsAre(P(1), P(2), P(3), P(1), P(2), P(3)));

    // Finds the element's place in the first list and gives the one at the same place in the
    // second: 2 is in the middle of both, while 1 heads l and 3 heads inversa. The lengths must
    // match, so this comes before the concatenation.
    EXPECT_EQ(l_correspondiente(P(2), l, inversa), P(2));
    EXPECT_EQ(l_correspondiente(P(1), l, inversa), P(3));

    // After this call inversa must not be used or destroyed, which is why it is missing from the
    // clean-up at the end.
    l_concatenar(l, inversa);                    // inversa's record goes; its nodes move
    ASSERT_TRUE(Sana(l));
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2), P(3), P(3), P(2), P(1)));
    lista_t *vacia = l_crear();
    l_concatenar(vacia, Lista({7}));
    l_concatenar(vacia, l_crear());
    ASSERT_TRUE(Sana(vacia));
    EXPECT_THAT(Elementos(vacia), ElementsAre(P(7)));

    array_t *a = l_a_array(l);
    ASSERT_EQ(arr_GetNumElementos(a), 6u);
    EXPECT_EQ(arr_GetTipoElemento(a), (uint32_t)elem_PUNTERO);
    EXPECT_EQ(arr_GetPuntero(a, 0), P(1));
    EXPECT_EQ(arr_GetPuntero(a, 5), P(1));
    // The elements are integers, so no destructor is given. The array is separate from l, which is
    // still destroyed below.
    arr_DestruirPunteros(a, nullptr);
    l_destruir(vacia);
    l_destruir(copia);
    l_destruir(l);
}

/* ---------------------------------------------------------------- binary form */

int s_lecturas = 0;
// Keeps the low 16 bits of the element, so a value survives the round trip only between 0 and
// 65535.
void GrabaUShort(void *e, FILE *f) { bin_graba_ushort((uint16_t)(intptr_t)e, f); }
// Counts its calls so that a test can show whether the reader was used at all.
void *LeeUShort(FILE *f)
{
    s_lecturas++;
    return P(bin_lee_ushort(f));
}
void *LeeNulo(FILE *f)
{
    bin_lee_ushort(f);
    return nullptr;
}

constexpr auto &B = prueba_bytes;

TEST_F(Listas, BinaryFormIsTheRawCountAndTheElements)
{
    FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
    lista_t *vacia = l_crear();
    lista_t *l = Lista({1, 0x0203, 4});
    l_grabar(GrabaUShort, vacia, f);
    l_grabar(GrabaUShort, l, f);
    lc_fclose(f);
    // The empty list is just its count, 0 0. The other is 3 0 for the count, then 1 0, 3 2 and 4
    // 0: low byte first, so 0x0203 is stored as 3 2. Nothing separates the two lists.
    EXPECT_EQ(bytes(), B({0, 0, 3, 0, 1, 0, 3, 2, 4, 0}));

    s_lecturas = 0;
    f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
    lista_t *leida_vacia = l_leer(LeeUShort, f);
    EXPECT_EQ(s_lecturas, 0);
    // Reads on from where the first list ended, so it works only if the empty list took exactly
    // its two count bytes.
    lista_t *leida = l_leer(LeeUShort, f);
    lc_fclose(f);
    EXPECT_TRUE(l_vacia(leida_vacia));
    ASSERT_TRUE(Sana(leida));
    EXPECT_THAT(Elementos(leida), ElementsAre(P(1), P(0x0203), P(4)));
    for (lista_t *x : {vacia, l, leida_vacia, leida})
        l_destruir(x);
}

TEST_F(Listas, DebugModeFilesCarryNoLetterBeforeTheCount)
{
    const char *OBRA = "\\usr\\VELK\\LISTA.DAT";
    // The writing runs in a child process, so the debug variable set there does not reach this
    // one, while the file stays on disk for the checks below.
    EXPECT_EXIT(
        {
            unidad.pon("GRABARCONDEBUG", "1");
            FILE *f = bin_abre_escritura(OBRA, 1, "L", "", NULL);
            lista_t *l = Lista({1, 2});
            l_grabar(GrabaUShort, l, f);
            bin_cierra_escritura(f, OBRA, NULL);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::string b = UnidadPrueba::lee(unidad.en("usr/VELK/LISTA.DAT"));
    ASSERT_EQ(b[0], 1);   // a debug-mode file
    // After the file's header the count 2 0 stands bare, and each element carries a 'u' before its
    // two bytes.
    EXPECT_THAT(b, ::testing::EndsWith(B({2, 0, 'u', 1, 0, 'u', 2, 0})));

    uint16_t version;
    char *titulo;
    FILE *f = bin_abre_lectura(OBRA, 1, "L", NULL, &version, &titulo);
    lista_t *l = l_leer(LeeUShort, f);
    bin_cierra_lectura(f, OBRA, NULL);
    EXPECT_THAT(Elementos(l), ElementsAre(P(1), P(2)));
    l_destruir(l);
    // The title is handed over by the opening call and is released here by the caller.
    cad_libera(titulo);
}

TEST_F(Listas, AListTooLongForItsCountIsRefusedBeforeAnyByte)
{
    lista_t *l = l_crear();
    // The loop includes both 0 and 65535, so it adds 65536 elements, one more than a 16-bit count
    // can express; cut to 16 bits, that count would read as 0.
    for (int i = 0; i <= 65535; i++)
        l_insertar_cola(P(1), l);
    FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
    EXPECT_THAT(prueba_informes([&] { l_grabar(GrabaUShort, l, f); }),
                ElementsAre(Informe("l_longitud(lista) <= USHRT_MAX")));
    lc_fclose(f);
    // Opening created the file, but the refusal came before even the count was written, so it is
    // empty.
    EXPECT_EQ(bytes(), "");
    l_extraer_cola(l);                           // 65535 elements still fit
    f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
    l_grabar(GrabaUShort, l, f);
    lc_fclose(f);
    // Two bytes of count and two for each of 65535 elements make 131072.
    EXPECT_EQ(bytes().size(), 2u + 2u * 65535u);
    EXPECT_EQ(bytes().substr(0, 2), B({0xFF, 0xFF}));
    l_destruir(l);
}

TEST_F(Listas, ADamagedCountStopsNamingTheFile)
{
    pon_bytes(B({5, 0, 1, 0, 2}));               // five elements announced, two bytes and a half there
    // The first element reads as 1 from the bytes 1 0. The second needs two bytes and finds just
    // the 2, so the read ends the process with code 4, which is why it runs in a child.
    EXPECT_EXIT(
        {
            FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
            l_leer(LeeUShort, f);
        },
        ::testing::ExitedWithCode(4), "Error leyendo fichero .*LISTA.BIN");
}

TEST_F(Listas, AReaderThatGivesNullIsReported)
{
    // One element with the value 7. LeeNulo takes its two bytes, so the file position is right,
    // but returns NULL.
    pon_bytes(B({1, 0, 7, 0}));
    FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
    lista_t *l = nullptr;
    EXPECT_THAT(prueba_informes([&] { l = l_leer(LeeNulo, f); }), ElementsAre(Informe("dato != NULL")));
    lc_fclose(f);
    ASSERT_NE(l, nullptr);
    // The report does not discard the element: the list still comes back with the announced length
    // of 1.
    EXPECT_EQ(l_longitud(l), 1);
    l_destruir(l);
}

}  // namespace
