// Tests of the one-way slab and drop-panel table editors through scripted
// dialogs: counts and depths typed, the checks of each, OK validating an
// unchanged one-way table, the drop-panel table left in its order, and the
// one-way order given its diameter series outside a sort.
#include "dgtabaco.h"
#include "dgtuni.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "prueba_editores.h"

#include "convers.h"
#include "datmater.h"
#include "listaitm.h"
#include "tabgen.h"

namespace {

// The step lambdas capture nothing, so they reach the fixture's data through these two variables,
// which pon sets before an editor is opened.
datosRes_t *s_datos = nullptr;
int16_t s_tipo = 0;
qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
// Looks the slot up again on each call, so it yields whichever table the slot holds at that
// moment, during the dialog or after it.
tabla_armado_t *tabla() { return *dgtcomun_tabla_tipo(s_datos, s_tipo, USHRT_MAX); }
// Makes a line the current one; the equal-line cases call it before handling item 10, which then
// leaves two equal lines.
void linea(int16_t lin) { li_SetCeldaActual(I(7), lin, 1); }

// Common base of both editors' tests: pon puts a small table in the slot of a type and keeps a
// copy, against which the tests check that leaving the dialog without OK gives the table back.
class UnaLista : public PruebaEditores {
protected:
    // Owned copy of the table as pon left it; each new pon replaces it and TearDown frees it.
    tabla_armado_t *original_ = nullptr;
    uint16_t serie_ = 0;
    void TearDown() override
    {
        // Still null when pon stopped at a failed assertion before taking its first copy.
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    // E must be the entry type that goes with clase: lista.v is an untyped array which the editors
    // and tests later read as reti or abacos. With ordena false the lines stay in the order of v,
    // so a case can rely on its line numbers.
    template <class E>
    void pon(int16_t tipo, int clase, char letra, const std::vector<E> &v, bool ordena)
    {
        s_datos = datos();
        s_tipo = tipo;
        tabla_armado_t **slot = dgtcomun_tabla_tipo(datos(), tipo, USHRT_MAX);
        ASSERT_NE(*slot, nullptr);
        // Read before the old table is freed below; the new table must name the same series, which
        // also selects the file that AceptarEscribe reads back.
        serie_ = (*slot)->diametros.serie;
        tabla_armado_t *t = tab_nueva(clase, letra, 0);
        t->numTabla = 0;
        // The name that tab_nueva may have set is released first, since the pointer is about to be
        // overwritten.
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica("Prueba");
        t->diametros.serie = serie_;
        // Diameter indices the table offers. Index 1 comes first, which is the one a reinforcement
        // without diameter receives in NumerosDeBarras.
        const uint16_t d[] = {1, 2, 3, 5};
        t->diametros.numDiams = 4;
        t->diametros.indDiam = (uint16_t *)mem_calloc(4, sizeof(uint16_t));
        for (int i = 0; i < 4; i++) t->diametros.indDiam[i] = d[i];
        t->numEntradas = (uint16_t)v.size();
        t->lista.v = mem_calloc(v.size(), sizeof(E));
        for (size_t i = 0; i < v.size(); i++) ((E *)t->lista.v)[i] = v[i];
        // Sorting needs the bar areas, hence the series of the table is passed.
        if (ordena) tab_ordena(t, &datos()->serie[serie_]);
        // The slot owns its table: the old one is freed and t passes to the slot, so pon must not
        // free t itself.
        tab_libera(*slot);
        *slot = t;
        // A failed ASSERT leaves only pon, not the test that called it; original_ then keeps its
        // earlier value.
        ASSERT_TRUE(dgt_guarda_tabla(datos(), t, tipo, FALSO, 0, norma()));
        if (original_ != nullptr) tab_libera(original_);
        // Taken after sorting and saving, so the copy matches what the editor will find.
        original_ = tab_copia(t);
    }
};

// Builds a line without depth limits: cantoMin stays 0 from the initialisation and 9.999 is the
// maximum that stands for no limit.
tab_ent_reti_t uni(tab_barras_t b, tab_barras_t r1, tab_barras_t r2)
{
    tab_ent_reti_t e = {};
    e.base = b;
    e.ref1 = r1;
    e.ref2 = r2;
    e.cantoMax = 9.999;
    return e;
}
tab_ent_abacos_t aba(tab_barras_t b, double mn, double mx)
{
    tab_ent_abacos_t e = {};
    e.base = b;
    e.cantoMin = mn;
    e.cantoMax = mx;
    return e;
}

// The table has one line with a first reinforcement and one without. It is sorted on installation,
// so tests that need a given line look for it by its ref1 count instead of assuming a position.
class Unidireccionales : public UnaLista {
protected:
    void SetUp() override
    {
        UnaLista::SetUp();
        pon(TABLA_UNIDIRECCIONAL_SUP, TABLA_UNIDIR, 'S',
            std::vector<tab_ent_reti_t>{uni({2, 1}, {1, 2}, {0, 0}), uni({2, 2}, {0, 0}, {0, 0})}, true);
    }
    // Runs the scripted steps against the open editor and hands back its result, 0 in the test
    // that ends the dialog with dlg_TerminaDlog(0).
    int16_t edita(const std::vector<std::function<void()>> &p)
    {
        return corre(p, [&] { return dgtuni_edita(datos(), norma(), TABLA_UNIDIRECCIONAL_SUP); });
    }
};

TEST_F(Unidireccionales, NumerosDeBarras)
{
    // Static because the step has no captures; a static outlives the test, hence the clear before
    // use.
    static std::vector<int> v;
    v.clear();
    edita({[] {
        const int16_t l = tabla()->lista.reti[0].ref1.numBarras == 0 ? 0 : 1;   // the line without reinforcement
        for (const char *t : {"0", "300", "-2"}) {
            // The line starts with 2 bars of diameter 2. A base count of 0 is refused here just
            // like 300 and -2, so the count reads 2 after each of the three texts.
            dgtuni_cambia_celda(l, 1, t);
            v.push_back(tabla()->lista.reti[l].base.numBarras);
        }
        // Giving a count to an empty reinforcement also gives it a diameter: index 1, the first of
        // the table's list, and not the 2 of the base.
        dgtuni_cambia_celda(l, 3, "2");
        v.push_back(tabla()->lista.reti[l].ref1.numBarras);
        v.push_back(tabla()->lista.reti[l].ref1.indDiam);
        // Taking the count back to 0 resets the diameter index to 0 as well, and the diameter cell
        // in column 4 then shows an empty text.
        dgtuni_cambia_celda(l, 3, "0");
        v.push_back(tabla()->lista.reti[l].ref1.indDiam);
        v.push_back(std::string(dgtuni_celda(l, 4)).empty());
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(v, (std::vector<int>{2, 2, 2, 2, 1, 0, 1}));
    // The dialog ended without OK, so the typed changes must be gone from the installed table.
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

TEST_F(Unidireccionales, Validacion)
{
    using pasos_t = std::function<void()>;
    // Each case alters the open table and names the text number that the validation must show,
    // with 0 meaning that the table is accepted. Some steps write to the table directly to reach
    // states without going through the cells.
    const struct {
        const char *nombre;
        pasos_t pasos;
        uint16_t texto;
    } casos[] = {
        {"linea sin barras", [] { dgtuni_item(D(), I(8), nullptr); }, 824},
        {"segundo refuerzo sin primero",
         [] { const int16_t l = tabla()->lista.reti[0].ref1.numBarras == 0 ? 0 : 1; dgtuni_cambia_celda(l, 5, "2"); }, 1498},
        {"refuerzo sin base", [] { tabla()->lista.reti[0].base.numBarras = 0; tabla()->lista.reti[0].ref1.numBarras = 1; }, 1498},
        {"canto minimo mayor", [] { tabla()->lista.reti[0].cantoMin = 0.5; tabla()->lista.reti[0].cantoMax = 0.3; }, 823},
        {"lineas iguales", [] { linea(0); dgtuni_item(D(), I(10), nullptr); }, 822},
        {"valida", [] {}, 0},
    };
    for (const auto &c : casos) {
        // Emptied per case so that the count of 1 below refers to this case alone.
        cajas_mostradas.clear();
        static BOOL valida;
        static pasos_t pasos;
        // A static is initialised only once, so the steps of the current case have to be assigned
        // on each turn of the loop.
        pasos = c.pasos;
        edita({[] {
            pasos();
            // Called while the dialog is open, since it checks the table being edited; the dialog
            // is ended only afterwards.
            valida = dgtuni_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(valida != FALSO, c.texto == 0) << c.nombre;
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con(c.texto), 1) << c.nombre;
        }
        // Also needed by the next case, which opens the editor on the same installed table.
        EXPECT_TRUE(tab_iguales(tabla(), original_)) << c.nombre;
    }
}

// An unchanged table is validated on OK: two identical lines keep the
// dialog open (822); the one-way order compares the bar areas of the
// table's series even outside a sort.
TEST_F(Unidireccionales, AceptarSinCambiosValida)
{
    pon(TABLA_UNIDIRECCIONAL_SUP, TABLA_UNIDIR, 'S',
        std::vector<tab_ent_reti_t>{uni({2, 1}, {1, 2}, {0, 0}), uni({2, 1}, {1, 2}, {0, 0})}, true);
    // The click on OK must not end the dialog: the last step still finds it open and ends it with
    // 0, which is the result expected.
    EXPECT_EQ(edita({[] { GuionPrueba::clic_id(0); }, [] {}, [] { dlg_TerminaDlog(0); }}), 0);
    EXPECT_EQ(cajas_con(822), 1);
    // one bar of 5 against three of 1: more steel, fewer bars
    const tab_ent_reti_t a = uni({1, 5}, {0, 0}, {0, 0}), b = uni({3, 1}, {0, 0}, {0, 0});
    const serie_diametros_t &s = datos()->serie[serie_];
    // The comparison below proves something only if one bar of 5 really has more area than three
    // of 1 in the installed series, so that is checked first.
    ASSERT_GT(s.diam[5].area_m2, 3 * s.diam[1].area_m2);
    // An order by number of bars would give the opposite sign, as 1 is less than 3. Both argument
    // orders are tried to see that the sign turns round.
    EXPECT_GT(dgt_compara_entradas(datos(), TABLA_UNIDIRECCIONAL_SUP, tabla(), &a, &b), 0);
    EXPECT_LT(dgt_compara_entradas(datos(), TABLA_UNIDIRECCIONAL_SUP, tabla(), &b, &a), 0);
}

// The one-way lines' search of identical lines against the scan of every
// pair with the one-way order: a table of cases and random tables whose
// depths step below, at and above the order's tolerance (1e-12), NaN too.
TEST_F(Unidireccionales, LineasIgualesComoLaComparacionDeTodosLosPares)
{
    // Working copy that keeps the class and diameters of the installed table while its lines are
    // swapped freely; the installed table is not touched.
    tabla_armado_t *t = tab_copia(tabla());
    auto con = [&](const std::vector<tab_ent_reti_t> &v) {
        mem_free(t->lista.v);
        // At least one element is requested, so the case without lines does not ask for a block of
        // size zero.
        t->lista.v = mem_calloc(std::max<size_t>(v.size(), 1), sizeof(tab_ent_reti_t));
        t->numEntradas = (uint16_t)v.size();
        for (size_t i = 0; i < v.size(); i++) t->lista.reti[i] = v[i];
    };
    // Reference result: the pair with the lowest i and, for that i, the lowest j. Two USHRT_MAX
    // stand for no pair.
    auto por_pares = [&] {
        for (uint16_t i = 0; i < t->numEntradas; i++)
            for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
                if (dgt_compara_entradas(datos(), TABLA_UNIDIRECCIONAL_SUP, t, &t->lista.reti[i], &t->lista.reti[j]) == 0)
                    return std::pair<int, int>(i, j);
        return std::pair<int, int>(USHRT_MAX, USHRT_MAX);
    };
    auto ordenado = [&] {
        // Left uninitialised on purpose of the check: the search has to set both, to USHRT_MAX
        // when it finds nothing, because they are read whatever it returns.
        uint16_t i, j;
        const BOOL r = dgtuni_primer_par_igual(datos(), TABLA_UNIDIRECCIONAL_SUP, t, &i, &j);
        EXPECT_EQ(r != FALSO, i != USHRT_MAX);
        return std::pair<int, int>(i, j);
    };
    auto u = [](tab_barras_t b, tab_barras_t r1, double mn, double mx) {
        tab_ent_reti_t e = uni(b, r1, {0, 0});
        e.cantoMin = mn;
        e.cantoMax = mx;
        return e;
    };
    const double NaN = std::nan("");
    const struct {
        const char *nombre;
        std::vector<tab_ent_reti_t> v;
        std::pair<int, int> par;
    } casos[] = {
        {"sin lineas", {}, {USHRT_MAX, USHRT_MAX}},
        {"distintas barras", {u({2, 1}, {0, 0}, 0, 9.999), u({2, 2}, {0, 0}, 0, 9.999), u({3, 1}, {0, 0}, 0, 9.999)},
         {USHRT_MAX, USHRT_MAX}},
        {"el par de i menor", {u({2, 1}, {0, 0}, 0, 9.999), u({3, 1}, {0, 0}, 0, 9.999), u({3, 1}, {0, 0}, 0, 9.999),
                               u({2, 1}, {0, 0}, 0, 9.999)},
         {0, 3}},
        {"cantos dentro de la tolerancia", {u({2, 1}, {1, 2}, 0.1, 0.3), u({2, 1}, {1, 2}, 0.1 + 5e-13, 0.3 - 5e-13)}, {0, 1}},
        {"cantos fuera de la tolerancia", {u({2, 1}, {1, 2}, 0.1, 0.3), u({2, 1}, {1, 2}, 0.1 + 2e-12, 0.3)},
         {USHRT_MAX, USHRT_MAX}},
        {"entre dos iguales, una distinta",
         {u({2, 1}, {0, 0}, 0.1, 0.3), u({2, 1}, {0, 0}, 0.1 + 4e-13, 0.2), u({2, 1}, {0, 0}, 0.1 + 8e-13, 0.3)}, {0, 2}},
        {"minimos NaN", {u({2, 1}, {0, 0}, NaN, 0.3), u({2, 1}, {0, 0}, NaN, 0.3)}, {USHRT_MAX, USHRT_MAX}},
    };
    for (const auto &c : casos) {
        con(c.v);
        // Both methods are held to the written pair, which also proves the scan before it serves
        // as reference for the random tables.
        EXPECT_EQ(por_pares(), c.par) << c.nombre;
        EXPECT_EQ(ordenado(), c.par) << c.nombre;
    }
    // The fixed seed repeats the same tables on each run of a build, so the k shown on failure
    // leads back to its table.
    std::mt19937 azar(78);
    // Equality within the tolerance does not carry over: 0.1 equals 0.1 + 6e-13 and that equals
    // 0.1 + 12e-13, yet the first and the last are 1.2e-12 apart and differ. A search that sorts
    // first must still agree with the scan.
    const double minimos[] = {0.0, 0.1, 0.1 + 6e-13, 0.1 + 12e-13, 0.2, NaN};
    const double maximos[] = {0.3, 0.3 + 6e-13, 0.3 + 12e-13, 9.999};
    for (int k = 0; k < 2000; k++) {
        // From 0 to 29 lines drawn from few values, 8 bar combinations with 6 minimums and 4
        // maximums, so that equal lines turn up often.
        std::vector<tab_ent_reti_t> v(azar() % 30);
        for (tab_ent_reti_t &e : v) {
            const uint8_t d = (uint8_t)(1 + azar() % 2);
            // Base and reinforcement share the diameter d, even where the reinforcement has 0
            // bars.
            e = u({(uint8_t)(1 + azar() % 2), d}, {(uint8_t)(azar() % 2), d}, minimos[azar() % 6], maximos[azar() % 4]);
        }
        con(v);
        ASSERT_EQ(ordenado(), por_pares()) << k;
    }
    tab_libera(t);
}

// Through the editor: the first failure of the scan of every pair, each
// line's own checks before its pairs.
TEST_F(Unidireccionales, ValidacionComoLaComparacionDeTodosLosPares)
{
    // rechazada states whether the case must fail at all; the exact message is worked out inside
    // the dialog.
    const struct {
        const char *nombre;
        std::vector<tab_ent_reti_t> v;
        bool rechazada;
    } casos[] = {
        {"sin pares", {uni({2, 1}, {1, 2}, {0, 0}), uni({2, 2}, {0, 0}, {0, 0}), uni({3, 1}, {0, 0}, {0, 0})}, false},
        {"varios pares", {uni({2, 1}, {1, 2}, {0, 0}), uni({3, 1}, {0, 0}, {0, 0}), uni({2, 1}, {1, 2}, {0, 0}),
                          uni({3, 1}, {0, 0}, {0, 0}), uni({4, 1}, {0, 0}, {0, 0})},
         true},
        // the first line's bars taken away once the editor runs (the writer refuses such a table)
        {"una linea sin barras antes del par", {uni({2, 2}, {0, 0}, {0, 0}), uni({3, 1}, {0, 0}, {0, 0}),
                                                uni({3, 1}, {0, 0}, {0, 0})},
         true},
    };
    for (const auto &c : casos) {
        // Not sorted, because the expected messages depend on the lines keeping the order written
        // in the case.
        pon(TABLA_UNIDIRECCIONAL_SUP, TABLA_UNIDIR, 'S', c.v, false);
        cajas_mostradas.clear();
        static BOOL valida, sin_barras;
        static std::string esperado;
        // The name of the case selects the extra step, so renaming a case can change what it
        // tests.
        sin_barras = std::string(c.nombre).find("sin barras") != std::string::npos;
        edita({[] {
            esperado.clear();
            const tabla_armado_t *t = tabla();
            if (sin_barras) t->lista.reti[0].base = {0, 0};
            const tab_ent_reti_t *l = t->lista.reti;
            for (uint16_t i = 0; i < t->numEntradas && esperado.empty(); i++) {
                if (l[i].base.numBarras == 0 && l[i].ref1.numBarras == 0 && l[i].ref2.numBarras == 0) {
                    esperado = texto_con(824, i + 1);
                    break;
                }
                for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
                    if (dgt_compara_entradas(s_datos, s_tipo, t, &l[i], &l[j]) == 0) {
                        // The break leaves only the inner loop; the outer one stops because
                        // esperado is no longer empty.
                        esperado = texto_con(822, i + 1, j + 1);
                        break;
                    }
            }
            valida = dgtuni_valida();
            dlg_TerminaDlog(0);
        }});
        // Guards the reference itself: without this, a case that stopped producing its failure
        // could pass unnoticed.
        EXPECT_EQ(!esperado.empty(), c.rechazada) << c.nombre;
        espera_rechazo(valida, esperado, c.nombre);
    }
}

class Abacos : public UnaLista {
protected:
    void SetUp() override
    {
        UnaLista::SetUp();
        // out of order on purpose: the editor leaves the order as it is
        pon(TABLA_ARM_ABACOS_SUP, TABLA_ABACOS, 'S', std::vector<tab_ent_abacos_t>{aba({3, 2}, 0.2, 0.5), aba({2, 1}, 0, 9.999)},
            false);
    }
    int16_t edita(const std::vector<std::function<void()>> &p)
    {
        return corre(p, [&] { return dgtabaco_edita(datos(), norma(), TABLA_ARM_ABACOS_SUP); });
    }
};

TEST_F(Abacos, CeldasYEdiciones)
{
    static std::vector<std::string> c;
    static std::vector<double> v;
    c.clear();
    v.clear();
    edita({[] {
        for (int16_t col = 1; col <= 4; col++) c.push_back(dgtabaco_celda(1, col));
        c.push_back(dgtabaco_celda(0, 3));
        c.push_back(dgtabaco_celda(0, 4));
        // counts: exactly one number, truncated; negative and above 255 refused; 0 clears the diameter
        for (const char *t : {"abc", "4.7", "-1", "300", "4 5", "0"}) {
            // The count starts at 2: "abc" leaves it, "4.7" makes it 4, then "-1", "300" and "4 5"
            // leave the 4, and "0" is accepted. Unlike the one-way base, a count of 0 can be typed
            // here and is left to the validation.
            dgtabaco_cambia_celda(1, 1, t);
            v.push_back(tabla()->lista.abacos[1].base.numBarras);
        }
        v.push_back(tabla()->lista.abacos[1].base.indDiam);
        c.push_back(dgtabaco_celda(1, 1));
        // depths in cm: empty ignored, out of [0, 1000) refused, max 0 no limit, min not checked against max
        for (auto [col, t] : {std::pair<int16_t, const char *>{3, ""}, {3, "1200"}, {4, "0"}, {3, "30"}, {4, "20"}}) {
            dgtabaco_cambia_celda(0, col, t);
            v.push_back(tabla()->lista.abacos[0].cantoMin);
            v.push_back(tabla()->lista.abacos[0].cantoMax);
        }
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(c, (std::vector<std::string>{"2", tabla()->numEntradas > 0 ? dgtcomun_nombre_diametro(datos(), 5, 1, USHRT_MAX) : "",
                                            "-----", "-----", "20", "50", "   "}));
    EXPECT_EQ(v, (std::vector<double>{2, 4, 4, 4, 4, 0, 0, 0.2, 0.5, 0.2, 0.5, 0.2, 9.999, 0.3, 9.999, 0.3, 0.2}));
    // Several texts were refused in this run, yet box 1058 appears only once.
    EXPECT_EQ(cajas_con(1058), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    EXPECT_EQ(tabla()->lista.abacos[0].base.numBarras, 3);   // not sorted on opening
}

TEST_F(Abacos, Validacion)
{
    using pasos_t = std::function<void()>;
    // The cell accepts crossed depths, so the validation has to catch them: typing 50 gives a
    // minimum of 0.5 equal to the maximum, and that already fails with 792. The line added through
    // item 8 is at index 2, after the two installed ones.
    const struct {
        const char *nombre;
        pasos_t pasos;
        uint16_t texto;
    } casos[] = {
        {"linea nueva sin barras", [] { dgtabaco_item(D(), I(8), nullptr); dgtabaco_cambia_celda(2, 1, "0"); }, 791},
        {"cantos iguales", [] { dgtabaco_cambia_celda(0, 3, "50"); }, 792},
        {"minimo mayor que maximo", [] { dgtabaco_cambia_celda(0, 3, "60"); }, 792},
        {"lineas iguales", [] { linea(0); dgtabaco_item(D(), I(10), nullptr); }, 794},
        {"valida", [] {}, 0},
    };
    for (const auto &c : casos) {
        cajas_mostradas.clear();
        static BOOL valida;
        static pasos_t pasos;
        pasos = c.pasos;
        edita({[] {
            pasos();
            // As in the one-way tests, run with the dialog open and before ending it without OK.
            valida = dgtabaco_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(valida != FALSO, c.texto == 0) << c.nombre;
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con(c.texto), 1) << c.nombre;
        }
        EXPECT_TRUE(tab_iguales(tabla(), original_)) << c.nombre;
    }
}

// OK after a change asks 369 and writes the installed table sorted.
TEST_F(Abacos, AceptarEscribe)
{
    cajas_botones = {0};
    EXPECT_EQ(edita({[] {
                         dgtabaco_cambia_celda(0, 4, "60");
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_EQ(cajas_con(369), 1);
    // The line of 2 bars of diameter 1 was second and has moved ahead of the one with 3 bars of
    // diameter 2.
    EXPECT_EQ(tabla()->lista.abacos[0].base.numBarras, 2);   // sorted before writing
    char *f = dgt_nombre_fichero(TABLA_ARM_ABACOS_SUP, FALSO, 0, norma(), serie_);
    // The file on disk must hold exactly the text form of the table now in the slot; the name in f
    // belongs to the caller and is freed below.
    EXPECT_EQ(lee(ruta_drive(f)), forma_texto(tabla()));
    cad_libera(f);
}

}  // namespace

// Through the editor: the first lines of base ratios equal within the
// precision, as the scan of every pair finds them; bars of two diameters
// whose ratios differ by less than the precision are equal.
TEST_F(Abacos, ParesIgualesComoLaComparacionDeTodosLosPares)
{
    // two counts of different diameters within the precision, and one apart from both
    auto cuantia = [&](tab_barras_t b) { return b.numBarras * dgtcomun_area_diametro(datos(), s_tipo, b.indDiam, USHRT_MAX); };
    // A count of 0 means that no pair was found yet; it also stops both loops as soon as one is.
    tab_barras_t a = {0, 0}, b = {0, 0};
    // Looks for n1 bars of diameter 1 and n2 of diameter 3 whose steel is not identical but is
    // equal within the precision. The bound stays under 255 because an 8-bit counter could never
    // exceed it.
    for (uint8_t n1 = 1; n1 < 255 && a.numBarras == 0; n1++)
        for (uint8_t n2 = 1; n2 < 255 && a.numBarras == 0; n2++)
            if (cuantia({n1, 1}) != cuantia({n2, 3}) && prec_son_iguales(cuantia({n1, 1}), cuantia({n2, 3}))) {
                a = {n1, 1};
                b = {n2, 3};
            }
    // The pair depends on the areas of the installed series; without one, the case of different
    // bars would test nothing.
    ASSERT_NE(a.numBarras, 0);
    const struct {
        const char *nombre;
        std::vector<tab_ent_abacos_t> v;
        bool rechazada;
    } casos[] = {
        {"sin pares", {aba({3, 2}, 0.2, 0.5), aba({2, 1}, 0, 9.999), aba(a, 0, 9.999)}, false},
        {"barras distintas dentro de la precision", {aba({3, 2}, 0.2, 0.5), aba(a, 0, 9.999), aba({2, 1}, 0, 0.3), aba(b, 0.5, 9.999)},
         true},
        {"varios pares", {aba({2, 1}, 0, 0.3), aba({3, 2}, 0.2, 0.5), aba({3, 2}, 0.5, 0.6), aba({2, 1}, 0.3, 9.999)}, true},
        {"cantos iguales antes del par", {aba({4, 1}, 0.3, 0.3), aba({2, 1}, 0, 0.3), aba({2, 1}, 0.3, 9.999)}, true},
    };
    for (const auto &c : casos) {
        // Left unsorted so that the line numbers in the expected messages are those of the case.
        pon(TABLA_ARM_ABACOS_SUP, TABLA_ABACOS, 'S', c.v, false);
        cajas_mostradas.clear();
        static BOOL valida;
        static std::string esperado;
        edita({[] {
            esperado.clear();
            const tabla_armado_t *t = tabla();
            const tab_ent_abacos_t *l = t->lista.abacos;
            // Repeats cuantia with the file-level variables, since a step without captures cannot
            // reach that lambda.
            auto q = [](const tab_ent_abacos_t &e) {
                return e.base.numBarras * dgtcomun_area_diametro(s_datos, s_tipo, e.base.indDiam, USHRT_MAX);
            };
            for (uint16_t i = 0; i < t->numEntradas && esperado.empty(); i++) {
                // Each line's own depths are checked before its pairs, but only when the scan
                // reaches that line: an equal pair starting at an earlier line is reported first.
                if (l[i].cantoMin >= l[i].cantoMax) {
                    esperado = texto_con(792, i + 1);
                    break;
                }
                for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
                    if (prec_son_iguales(q(l[i]), q(l[j]))) {
                        esperado = texto_con(794, i + 1, j + 1);
                        break;
                    }
            }
            // Run after the expected text is worked out, so that text comes from the table as the
            // validation receives it.
            valida = dgtabaco_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(!esperado.empty(), c.rechazada) << c.nombre;
        espera_rechazo(valida, esperado, c.nombre);
    }
}
