// Tests of trimmer references: the advance of a fixed-width label and the
// numbering of supports from the running base.
#include <gtest/gtest.h>

#include <cstring>

#include "fila.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "refbroch.h"

#include <string>

// The advance of labels, with the buffer a caller of that width holds.
TEST(Referencia, Incremento)
{
    struct caso {
        const char *antes;
        int ancho;
        int resultado;
        const char *despues;
    } casos[] = {
        {"B0", 3, 1, "B1"},
        {"B9", 3, 1, "B10"},     // widened over the space that follows
        {"B9", 2, 0, "B9"},      // no room beyond the width
        {"B99", 3, 0, "B99"},
        {"P1A", 3, 1, "P2A"},    // digits in the middle
        {"P9A", 4, 1, "P10A"},   // the following letter moves right
        {"P9A", 3, 0, "P9A"},
        {"9", 3, 1, "10"},       // a run at the start
        {"9X", 3, 1, "10X"},
        {"99X", 3, 0, "99X"},
        {"999", 3, 0, "999"},    // fills the whole width
        {"A 9X", 4, 1, "A10X"},  // widened over the space before it
        {"A", 3, 1, "B"},
        {"AZ", 3, 1, "BA"},
        {"Z", 3, 1, "AA"},
        {"z", 3, 1, "aa"},
        {"Z", 1, 0, "Z"},        // "AA" is wider than the label
        {"ZZZ", 3, 0, "ZZZ"},
        {"AZZ", 3, 1, "BAA"},
        {"ZZ", 2, 0, "ZZ"},      // would grow to three letters
        {"ZA", 3, 1, "ZB"},
        {"", 3, 0, ""},
        {"-", 3, 0, "-"},        // nothing to advance
        {" B1 ", 4, 1, "B2"},    // stored without its spaces
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " en " + std::to_string(c.ancho));
        // Room for the width and its zero only, guarded by a sentinel.
        char buf[16];
        memset(buf, '#', sizeof buf);
        const size_t tam = std::max((size_t)c.ancho, strlen(c.antes)) + 1;
        memcpy(buf, c.antes, strlen(c.antes) + 1);
        EXPECT_EQ(rb_incrementa_referencia(buf, c.ancho), c.resultado);
        EXPECT_STREQ(buf, c.despues);
        for (size_t i = tam; i < sizeof buf; i++) EXPECT_EQ(buf[i], '#') << "escrito en " << i;
    }
    char ref[4] = "B8";
    EXPECT_EQ(rb_siguiente_referencia(ref), 1);
    EXPECT_STREQ(ref, "B9");
    EXPECT_EQ(rb_siguiente_referencia(ref), 1);
    EXPECT_STREQ(ref, "B10");
    EXPECT_EQ(rb_siguiente_referencia(ref), 1);
    EXPECT_STREQ(ref, "B11");
    strcpy(ref, "B99");
    EXPECT_EQ(rb_siguiente_referencia(ref), 0);
    EXPECT_STREQ(ref, "B99");
}

TEST(Referencia, PosteriorEnLaSerie)
{
    struct {
        const char *desde, *hasta;
        bool posterior;
    } casos[] = {
        {"B0", "B1", true},   {"B9", "B10", true}, {"B0", "B98", true}, {"B10", "B9", false},
        {"B5", "B5", false},  {"B0", "C0", false}, {"B99", "B0", false}, {"Z", "AA", true},
        {"AZ", "BA", true},   {"", "B0", false},  {"B0", "", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " -> " + c.hasta);
        EXPECT_EQ(rb_referencia_posterior(c.desde, c.hasta) != FALSO, c.posterior);
    }
}

TEST(Referencia, QuitaBlancos)
{
    char a[] = "  B1  ", b[] = "   ", c[] = "B 1";
    rb_quita_blancos(a);
    rb_quita_blancos(b);
    rb_quita_blancos(c);
    EXPECT_STREQ(a, "B1");
    EXPECT_STREQ(b, "");
    EXPECT_STREQ(c, "B 1");
}

class ReferenciaCatalogo : public PruebaCatalogoActual {};

TEST_F(ReferenciaCatalogo, ArgumentosNulos)
{
    auto cajas = prueba_informes([] {
        EXPECT_EQ(rb_incrementa_referencia(NULL, 3), 0);
        char t[] = "B1";
        EXPECT_EQ(rb_incrementa_referencia(t, 255), 0);
        EXPECT_STREQ(t, "B1");
        rb_quita_blancos(NULL);
    });
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_NE(cajas[0].find("(nombre) != NULL"), std::string::npos);
    EXPECT_NE(cajas[1].find("ncars < 255"), std::string::npos);
    EXPECT_NE(cajas[2].find("(cadena) != NULL"), std::string::npos);
}

class Numeracion : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        strcpy(guardada_, vdefRefBase);
        strcpy(vdefRefBase, "B0");
    }
    void TearDown() override
    {
        for (apoyo_t *ap : apoyos_) ap_libera(ap);
        strcpy(vdefRefBase, guardada_);
        PruebaPlanta::TearDown();
    }
    apoyo_t *nuevo(int8_t tipo, const char *ref = "", double x = 0.0)
    {
        apoyo_t *ap = apoyo(tipo, x, 0.0);
        if (ap->referencia != NULL) strcpy(ap->referencia->texto, ref);
        apoyos_.push_back(ap);
        return ap;
    }
    static std::string ref(const apoyo_t *ap) { return ap->referencia != NULL ? ap->referencia->texto : "-"; }
    std::vector<apoyo_t *> apoyos_;
    char guardada_[4];
};

// The list form: keeps or renumbers, and frees the list.
TEST_F(Numeracion, Lista)
{
    for (BOOL renumerar : {FALSO, CIERTO}) {
        SCOPED_TRACE(renumerar ? "renumerar" : "conservar");
        strcpy(vdefRefBase, "B0");
        apoyo_t *a = nuevo(APO_VIGA, "B7"), *b = nuevo(APO_VIGA), *c = nuevo(APO_PILAR), *d = nuevo(APO_VIGA, "B8");
        lista_t *l = l_crear();
        for (apoyo_t *ap : {a, b, c, d}) l_insertar_cola(ap, l);
        rb_numera_apoyos(l, renumerar);   // frees l (the leak check would say otherwise)
        if (renumerar) {
            // A column support takes no reference: the base stays for the next.
            EXPECT_EQ(ref(a), "B0");
            EXPECT_EQ(ref(b), "B1");
            EXPECT_EQ(ref(c), "-");
            EXPECT_EQ(ref(d), "B2");
            EXPECT_STREQ(vdefRefBase, "B3");
        } else {
            EXPECT_EQ(ref(a), "B7");
            EXPECT_EQ(ref(b), "B0");
            EXPECT_EQ(ref(d), "B8");
            EXPECT_STREQ(vdefRefBase, "B1");
        }
    }
}

// A base that cannot grow hands the same text to every following support.
TEST_F(Numeracion, BaseSinSitio)
{
    strcpy(vdefRefBase, "B99");
    apoyo_t *a = nuevo(APO_VIGA), *b = nuevo(APO_VIGA);
    lista_t *l = l_crear();
    l_insertar_cola(a, l);
    l_insertar_cola(b, l);
    rb_numera_apoyos(l, CIERTO);
    EXPECT_EQ(ref(a), "B99");
    EXPECT_EQ(ref(b), "B99");
    EXPECT_STREQ(vdefRefBase, "B99");
}

// The row form shares a reference between consecutive supports of one
// skew encounter on the same element (the main beam through them): a and b
// 0.10 apart, each with a beam ending on it from (x - dx, 1); a slanting
// 0.30 beam covers the neighbour's point, a square 0.10 one does not.
TEST_F(Numeracion, FilaComparteEncuentroOblicuo)
{
    struct caso {
        const char *nombre;
        double dx, ancho;   // the beams ending on the supports
        bool mismoElemento;
        const char *refB;   // b's reference before
        const char *esperadoB;
    } casos[] = {
        {"oblicuo, misma referencia: comparte", 0.5, 0.3, true, "B5", "B0"},
        {"alineado: referencia propia", 0.0, 0.1, true, "B5", "B1"},
        {"otro elemento: referencia propia", 0.5, 0.3, false, "B5", "B1"},
        {"referencias distintas: propia", 0.5, 0.3, true, "B6", "B1"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        strcpy(vdefRefBase, "B0");
        apoyo_t *a = apoyo(APO_VIGA, 1, 0), *b = apoyo(APO_VIGA, 1.1, 0), *e = apoyo(APO_VIGA, 3, 0);
        // A main beam through the supports, and a beam ending on each.
        if (c.mismoElemento) {
            viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), a, b, e, apoyo(APO_NADA, 4, 0)});
        } else {
            viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), a, e, apoyo(APO_NADA, 4, 0)});
            viga(VPLANA, 0.3, {apoyo(APO_NADA, 1.1, -1), b, apoyo(APO_NADA, 1.1, 1)});
        }
        for (apoyo_t *ap : {a, b, e}) viga(VPLANA, c.ancho, {apoyo(APO_NADA, ap->punto.x - c.dx, 1), ap});
        strcpy(a->referencia->texto, "B5");
        strcpy(b->referencia->texto, c.refB);
        array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
        for (apoyo_t *ap : {a, b, e}) arr_AnyadirPuntero(fila, ap);
        rb_numera_apoyos_fila(fila, CIERTO);
        EXPECT_EQ(ref(a), "B0");
        EXPECT_EQ(ref(b), c.esperadoB);
        EXPECT_EQ(ref(e), std::string(c.esperadoB) == "B0" ? "B1" : "B2");
        EXPECT_EQ(fil_componentes(fila), 3);   // the row is the caller's
        arr_DestruirPunteros(fila, NULL);
        INVARIANTES_PLANTA(pl_);
    }
}

// Without renumerar, the row form fills only the empty references.
// Supports on no element never share one, even at a skew encounter.
TEST_F(Numeracion, FilaConserva)
{
    apoyo_t *a = nuevo(APO_VIGA, "B4"), *b = nuevo(APO_VIGA), *c = nuevo(APO_VIGA);
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    for (apoyo_t *ap : {a, b, c}) arr_AnyadirPuntero(fila, ap);
    rb_numera_apoyos_fila(fila, FALSO);
    EXPECT_EQ(ref(a), "B4");
    EXPECT_EQ(ref(b), "B0");
    EXPECT_EQ(ref(c), "B1");
    arr_DestruirPunteros(fila, NULL);
}
