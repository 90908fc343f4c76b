// Tests of the mini tables and columns of a sheet's table: heights by hand
// from the pieces in use, removal of a drawing's rows, the column's width
// and free height, the row numbering across mini tables, where each piece
// is drawn, and the text form with its damaged cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "datotabl.h"
#include "dibufil2.h"
#include "minitabl.h"
#include "prueba_dispositivo.h"
#include "prueba_unidad.h"
#include "tablaray.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

struct Lector {
    FILE *f;
    ctxt_t t;
    explicit Lector(const std::string &texto, const char *nombre = "DIBUJOS.LST")
    {
        f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_abre(&t, f, nombre);
    }
    ~Lector()
    {
        ctxt_cierra(&t);
        fclose(f);
    }
};

std::string escrito(void (*graba)(FILE *))
{
    FILE *f = tmpfile();
    graba(f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

// Table 0: 5 wide, head pieces 1.0 and 0.5, separator 0.2, closing 0.4,
// a foot piece 0.25 (its mini tables here end with the closing piece).  Table 1: 3 wide, head 1.0, foot 0.3, separator 0.2, closing
// 0.4.  Every piece's plot file is /usr/VELK/T/<table><piece>.FPL.
const char *const TABLAS =
    "5\t2\t1\t0.5\t0.5\t0.2\t1\t0.25\t0.4\t\n/usr/VELK/T/0CAB0.FPL\t\n/usr/VELK/T/0CAB1.FPL\t\n"
    "/usr/VELK/T/0SEP.FPL\t\n/usr/VELK/T/0CIE.FPL\t\n/usr/VELK/T/0PIE0.FPL\t\n"
    "3\t1\t1\t0.5\t0.2\t1\t0.3\t0.4\t\n/usr/VELK/T/1CAB0.FPL\t\n/usr/VELK/T/1SEP.FPL\t\n"
    "/usr/VELK/T/1CIE.FPL\t\n/usr/VELK/T/1PIE0.FPL\t\n";

class MiniTablas : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    tablarray_t *tablas = nullptr;
    std::vector<datotabl_t *> datos;
    void SetUp() override
    {
        tablas = tablarray_crea();
        Lector l(TABLAS);
        ASSERT_TRUE(tablarray_anyade(tablas, 2, &l.t)) << l.t.error;
    }
    void TearDown() override
    {
        for (datotabl_t *d : datos) datotabl_destruye(&d);
        tablarray_libera(&tablas);
    }
    datotabl_t *dato(uint32_t tabla, uint32_t filas, double altura, std::vector<uint32_t> cab,
                     std::vector<uint32_t> pie = {}, const char *fpl = "/usr/VELK/T/FILAS.FPL")
    {
        datotabl_t *d = datotabl_crea();
        d->indice_tabla = tabla;
        d->num_filas_tabla = filas;
        d->altura_filas = altura;
        for (uint32_t k : cab) arr_AnyadirULong(d->indices_cabecera, k);
        for (uint32_t k : pie) arr_AnyadirULong(d->indices_pie, k);
        d->NombreFicheroFilasFpl = cad_duplica(fpl);
        datos.push_back(d);
        return d;
    }
    // A plot file of one line from its origin 1 cm to the right on the
    // sheet: 0.01 m on paper, as the plans draw a table's blocks.
    void fpl(const char *ruta)
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/T"));
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, 0.01, 0);
        vplan_cierra_salida(s);
    }
};

std::vector<uint32_t> cuentas(const array_t *a)
{
    std::vector<uint32_t> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) r.push_back(arr_GetULong(a, i));
    return r;
}

}   // namespace

TEST_F(MiniTablas, DosFilasDeUnaCabeceraLaCuentanDosVecesYQuitarUnaSoloLibraSuFilaYUnSeparador)
{
    // Drawing 0: 1.5 of rows needing head piece 0: 1.5 + 1.0 + closing 0.4.
    const datotabl_t *a = dato(0, 2, 1.5, {0});
    dibufil2_t *fila = dibufil2_crea_con_datos(0, 0, 0, a);
    EXPECT_EQ(minitabla_crea(fila, 0, 0, 3.0, tablas), nullptr) << "a height that is not the one foreseen";
    EXPECT_EQ(minitabla_crea(fila, 7, 0, 2.9, tablas), nullptr) << "a table that is not there";
    minitabla_t *m = minitabla_crea(fila, 0, 0, 2.9, tablas);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(cuentas(m->cabeceras_en_uso), (std::vector<uint32_t>{1, 0}));

    // Drawing 1: 2.0 of rows needing heads 0 and 1: 2.0 + 0.5 (head 1, new)
    // + separator 0.2; alone it would be 2.0 + 0.5 + 0.4.
    const datotabl_t *b = dato(0, 3, 2.0, {0, 1});
    EXPECT_NEAR(minitabla_altura_fila(m, b, CIERTO, tablas), 2.7, 1e-12);
    EXPECT_NEAR(minitabla_altura_fila(m, b, FALSO, tablas), 2.9, 1e-12);
    EXPECT_EQ(minitabla_altura_fila(m, dato(0, 1, 0.0, {}), CIERTO, tablas), -1.0);
    minitabla_anyade_fila(m, 1, 0, 0, b, 2.7, tablas);
    // Drawing 2, behind: 1.0 of rows, no head.
    const datotabl_t *c = dato(0, 1, 1.0, {});
    const double hc = minitabla_altura_fila(m, c, CIERTO, tablas);
    EXPECT_NEAR(hc, 1.2, 1e-12);
    minitabla_anyade_fila(m, 2, 0, 0, c, hc, tablas);
    EXPECT_NEAR(m->altura, 2.9 + 2.7 + 1.2, 1e-12);
    EXPECT_EQ(cuentas(m->cabeceras_en_uso), (std::vector<uint32_t>{2, 1}));

    // Drawing 1 leaves: head 0 stays (still needed by drawing 0), head 1
    // goes; freed 0.5 + 2.0 + 0.2.  Drawing 2's row becomes drawing 1's.
    EXPECT_NEAR(minitabla_quita_dibujo(m, 1, tablas), 2.7, 1e-12);
    EXPECT_NEAR(m->altura, 2.9 + 1.2, 1e-12);
    EXPECT_EQ(cuentas(m->cabeceras_en_uso), (std::vector<uint32_t>{1, 0}));
    ASSERT_EQ(arr_GetNumElementos(m->filas), 2u);
    EXPECT_EQ(((dibufil2_t *)arr_GetPuntero(m->filas, 1))->indice_de_dibujo, 1u);
    minitabla_libera(&m);
}

TEST_F(MiniTablas, LaColumnaSueltaLasMinitablasVaciasYGuardaSuAlturaLibre)
{
    subtabla_t *s = subtabla_crea();
    EXPECT_FALSE(subtabla_pon(s, 40, 28, 0, -1));
    ASSERT_TRUE(subtabla_pon(s, 40, 28, 0, 10));
    // A 3-wide table's mini table (1.0 + head 1.0 + foot 0.3 = 2.3), then a
    // 5-wide one (1.0 + head 1.0 + closing 0.4 = 2.4) in front of it.
    minitabla_t *t1 = minitabla_crea(dibufil2_crea_con_datos(0, 0, 0, dato(1, 1, 1.0, {0}, {0})), 1, 1, 2.3, tablas);
    minitabla_t *t0 = minitabla_crea(dibufil2_crea_con_datos(1, 0, 0, dato(0, 1, 1.0, {0})), 0, 0, 2.4, tablas);
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t0, nullptr);
    ASSERT_TRUE(subtabla_anyade_minitabla(s, t1, tablas));
    EXPECT_EQ(s->anchura, 3.0);
    ASSERT_TRUE(subtabla_anyade_minitabla(s, t0, tablas));
    EXPECT_EQ(s->anchura, 5.0);
    EXPECT_EQ(subtabla_indice_tabla(s, 0), 0u);   // the newest first
    EXPECT_EQ(subtabla_borde_izquierdo(s), 35.0);
    EXPECT_NEAR(s->altura_disponible, 10 - 4.7, 1e-12);
    EXPECT_NEAR(subtabla_altura_ocupada(s), 4.7, 1e-12);
    // A row that would overdraw the free height is refused.
    EXPECT_FALSE(subtabla_anyade_fila(s, 0, 2, 0, 0, dato(0, 9, 6.0, {}), 6.2, tablas));
    EXPECT_NEAR(s->altura_disponible, 5.3, 1e-12);
    // A mini table that does not fit either.
    minitabla_t *grande = minitabla_crea(dibufil2_crea_con_datos(3, 0, 0, dato(0, 1, 5.0, {0, 1})), 0, 0, 6.9, tablas);
    ASSERT_NE(grande, nullptr);
    EXPECT_FALSE(subtabla_anyade_minitabla(s, grande, tablas));
    EXPECT_EQ(subtabla_num_minitablas(s), 2u);

    // Drawing 0 leaves: its only row empties the 3-wide table's mini table,
    // which leaves the column; drawing 1 becomes 0.
    subtabla_quita_dibujo(s, 0, tablas);
    EXPECT_EQ(subtabla_num_minitablas(s), 1u);
    EXPECT_NEAR(s->altura_disponible + subtabla_altura_ocupada(s), 10.0, 1e-12);
    EXPECT_EQ(((dibufil2_t *)arr_GetPuntero(subtabla_minitabla(s, 0)->filas, 0))->indice_de_dibujo, 0u);
    subtabla_quita_dibujo(s, 0, tablas);
    EXPECT_EQ(s->minitablas, nullptr);
    EXPECT_NEAR(s->altura_disponible, 10.0, 1e-12);
    for (minitabla_t *m : {t1, t0, grande}) minitabla_libera(&m);
    subtabla_libera(&s);
}

TEST_F(MiniTablas, CadaPiezaSeDibujaEnSuSitioYLaNumeracionSigueEnLaMismaTabla)
{
    for (const char *f : {"/usr/VELK/T/0CAB0.FPL", "/usr/VELK/T/0CAB1.FPL", "/usr/VELK/T/0SEP.FPL",
                          "/usr/VELK/T/0CIE.FPL", "/usr/VELK/T/1CAB0.FPL", "/usr/VELK/T/1PIE0.FPL",
                          "/usr/VELK/T/FILAS.FPL"})
        fpl(f);
    subtabla_t *s = subtabla_crea();
    ASSERT_TRUE(subtabla_pon(s, 40, 28, 0, 20));
    // From the bottom: table 1 (1 row), then two mini tables of table 0,
    // the top one of two blocks (2 + 3 rows), the next of one block (4).
    minitabla_t *m1 = minitabla_crea(dibufil2_crea_con_datos(0, 0, 0, dato(1, 1, 1.0, {0}, {0})), 1, 1, 2.3, tablas);
    minitabla_t *m0b = minitabla_crea(dibufil2_crea_con_datos(1, 0, 0, dato(0, 4, 1.0, {})), 0, 0, 1.4, tablas);
    minitabla_t *m0a = minitabla_crea(dibufil2_crea_con_datos(2, 0, 0, dato(0, 2, 1.5, {0})), 0, 0, 2.9, tablas);
    ASSERT_TRUE(m1 && m0a && m0b);
    const datotabl_t *b = dato(0, 3, 2.0, {0, 1});
    minitabla_anyade_fila(m0a, 3, 0, 0, b, minitabla_altura_fila(m0a, b, CIERTO, tablas), tablas);
    for (minitabla_t *m : {m1, m0b, m0a}) ASSERT_TRUE(subtabla_anyade_minitabla(s, m, tablas));

    DispositivoPrueba d;
    vplan_salida_t *salida = d.abre(SALIDA_HDC);
    d.olvida();
    uint32_t anterior = MINITABLA_SIN_TABLA;
    int32_t numero = 99;
    totales_t totales = {0, NULL};
    EXPECT_EQ(subtabla_dibuja(s, salida, &anterior, FALSO, &totales, 0, 0, &numero, 100, 0, NULL, tablas), 0u);
    // Each piece's line starts at the piece's lower-left corner: the left
    // edge 40 - 5 (table 0) or 40 - 3 (table 1), moved by (100, 0).
    // Top mini table (2.9 + 2.7 = 5.6 from y 28): head 0 at 27, head 1 at
    // 26.5, rows at 25, separator at 24.8, rows at 22.8, closing at 22.4.
    // Then the second (1.4): rows at 21.4, closing at 21.0.  Then table 1
    // (2.3): head at 20, rows at 19, foot at 18.7.
    std::vector<std::pair<double, double>> esperado = {{135, 27},   {135, 26.5}, {135, 25}, {135, 24.8}, {135, 22.8},
                                                       {135, 22.4}, {135, 21.4}, {135, 21}, {137, 20},   {137, 19},
                                                       {137, 18.7}};
    std::vector<std::pair<double, double>> vistos;
    for (const std::string &l : d.llamadas) {
        double x1, y1, x2, y2;
        if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) {
            vistos.push_back({x1, y1});
            EXPECT_NEAR(x2 - x1, 1, 1e-9) << l;   // 1 cm long on the sheet
            EXPECT_NEAR(y2, y1, 1e-9) << l;
        }
    }
    ASSERT_EQ(vistos.size(), esperado.size()) << d.todas();
    for (size_t i = 0; i < esperado.size(); i++) {
        EXPECT_NEAR(vistos[i].first, esperado[i].first, 1e-9) << i;
        EXPECT_NEAR(vistos[i].second, esperado[i].second, 1e-9) << i;
    }
    // Table 0's rows run 2 + 3 + 4 on; table 1 starts again and ends at 1.
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(anterior, 1u);
    vplan_cierra_salida(salida);
    for (minitabla_t *m : {m1, m0a, m0b}) minitabla_libera(&m);
    subtabla_libera(&s);
}

TEST_F(MiniTablas, FormaDeTextoYDanyados)
{
    subtabla_t *s = subtabla_crea();
    ASSERT_TRUE(subtabla_pon(s, 40, 28, 0, 10));
    minitabla_t *m = minitabla_crea(dibufil2_crea_con_datos(4, 1, 2, dato(1, 1, 1.0, {0}, {0})), 1, 1, 2.3, tablas);
    ASSERT_TRUE(subtabla_anyade_minitabla(s, m, tablas));
    static subtabla_t *sg;
    sg = s;
    const std::string texto = escrito([](FILE *f) { subtabla_graba(sg, f); });
    EXPECT_EQ(texto, "1\t\n1\t\n1\t\n4\t1\t2\t\n1\t1\t1.000000\t\n1\t\n0\t\n1\t\n0\t\n/usr/VELK/T/FILAS.FPL\t\n1\t\n"
                     "2.300000\t\n1\t\n1\t\n1\t\n1\t\n3.000000\t\n7.700000\t\n40.000000\t28.000000\t\n");
    subtabla_t *r = subtabla_crea();
    {
        Lector l(texto, "LUMBRA.EDI");
        ASSERT_TRUE(subtabla_lee(r, &l.t, tablas)) << l.t.error;
    }
    static subtabla_t *rg;
    rg = r;
    EXPECT_EQ(escrito([](FILE *f) { subtabla_graba(rg, f); }), texto);
    // An empty column is one line and reads back without mini tables.
    subtabla_t *vacia = subtabla_crea();
    static subtabla_t *vg;
    vg = vacia;
    EXPECT_EQ(escrito([](FILE *f) { subtabla_graba(vg, f); }), "0\t\n");

    struct caso {
        std::string de, a, error;
    };
    const std::vector<caso> casos = {
        {"1\t\n1\t\n1\t\n4", "1\t\n9\t\n1\t\n4", "LUMBRA.EDI, línea 2: tabla que no está en la composición"},
        {"1\t\n1\t\n1\t\n4", "1\t\n1\t\n0\t\n4", "LUMBRA.EDI, línea 3: minitabla sin filas"},
        {"/usr/VELK/T/FILAS.FPL\t\n1\t\n", "/usr/VELK/T/FILAS.FPL\t\n2\t\n", "LUMBRA.EDI, línea 11: se esperaba 1 o 0"},
        {"2.300000\t\n1\t\n1\t\n1\t\n", "2.300000\t\n2\t\n1\t\n1\t\n",
         "LUMBRA.EDI, línea 13: cuenta de piezas distinta de las de la tabla"},
        {"7.700000", "-7.700000", "LUMBRA.EDI, línea 18: altura disponible negativa"},
        {"1\t\n1\t\n1\t\n4", "1\t\n1\t\n4000000\t\n4", "LUMBRA.EDI, línea 3: la cuenta pasa del final del fichero"},
    };
    for (const caso &c : casos) {
        std::string danyado = texto;
        const size_t p = danyado.find(c.de);
        ASSERT_NE(p, std::string::npos) << c.de;
        danyado.replace(p, c.de.size(), c.a);
        Lector l(danyado, "LUMBRA.EDI");
        EXPECT_FALSE(subtabla_lee(vacia, &l.t, tablas)) << c.a;
        EXPECT_EQ(l.t.error, c.error) << c.a;
        EXPECT_EQ(vacia->minitablas, nullptr) << "a refused column is left as it was";
    }
    for (size_t corte = 0; corte < texto.size(); corte = texto.find('\n', corte) + 1) {
        Lector l(texto.substr(0, corte), "LUMBRA.EDI");
        EXPECT_FALSE(subtabla_lee(vacia, &l.t, tablas)) << corte;
    }
    minitabla_libera(&m);
    for (subtabla_t *x : {s, r, vacia}) subtabla_libera(&x);
}
