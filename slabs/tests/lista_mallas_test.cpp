// Tests of the mesh list's header read by the slab steps: the eight
// reinforcement tables with their steels, the rectangular marks and the end
// marker, against the tables' own text writer and hand-written lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "datmater.h"
#include "lclista.h"
#include "losamsg.h"
#include "losarect.h"
#include "losatab.h"
#include "prueba_informes.h"
#include "tablosas.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

// The eight tables of a list, each a steel line and its text form, as the
// floor program writes them: steels 1, 0, 1, 0, 0, 1, 0, 1.
std::string tabla_losas(const char *titulo, const char *entradas)
{
    return std::string(titulo) + "\r\n2; Numero de diametros\r\n0\t;(8)\r\n2\t;(12)\r\n" + entradas;
}

// The first table comes from the caller with its own steel line, so a damaged one can stand in
// front of seven good ones. The single digits joined below are the steel lines of the other seven.
std::string lista_de(const std::string &primera)
{
    // An entry reads as diameter index and spacing, the same pair for the reinforcement, then
    // minimum and maximum depth in mm: "2 200, 0   0, 150, 300" is 12 a 200 with no reinforcement,
    // for depths from 0.15 to 0.30 m.
    const std::string losas =
        tabla_losas("Losas", "2; Numero de entradas\r\n2 200, 0   0, 150, 300\r\n0 150, 2 300, 301, 99999\r\n");
    // Waffle entries carry three pairs of bar count and diameter index, count first, then the
    // depths in mm. The pair "0 0" means no second reinforcement.
    const std::string reti = "Reticulares\r\n1; Numero de diametros\r\n1\t;(10)\r\n"
                             "1; Numero de entradas\r\n 2 1,  1 1,  0 0, 250, 350\r\n";
    // Punching tables end after their diameters, with no entry count, so the next steel line or
    // the end marker follows at once. The diameters are listed as 1, 0 to show that the reader
    // keeps the order of the list.
    const std::string punz = "Punzonamiento\r\n2; Numero de diametros\r\n1\t;(10)\r\n0\t;(8)\r\n";
    return primera + "0\r\n" + losas + "1\r\n" + losas + "0\r\n" + losas + "0\r\n" + reti + "1\r\n" + reti +
           "0\r\n" + punz + "1\r\n" + punz;
}

const std::string kPrimera = "1 ; acero\r\n" +
                             tabla_losas("Losas", "2; Numero de entradas\r\n2 200, 0   0, 150, 300\r\n"
                                                  "0 150, 2 300, 301, 99999\r\n");

// Installs a small steel catalogue in the global DatMater, against which the reader checks the
// steel and diameter indices: steels 0 and 1, diameters 0 to 2. Index 3 or steel 2 is therefore
// out of range.
class ListaMallas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        // A copy by value, taken before the global is pointed at arrays owned by the fixture;
        // those pointers must not outlive the test.
        guardado_ = DatMater;
        // Diameter in mm and bar area in m2: for 8 mm, pi * 0.008^2 / 4 = 0.503e-4.
        diam_[0] = diametro_t{nombres_[0], 8., 0.503e-4, 0, 1, 1, nullptr};
        diam_[1] = diametro_t{nombres_[1], 10., 0.785e-4, 1, 1, 1, nullptr};
        diam_[2] = diametro_t{nombres_[2], 12., 1.131e-4, 2, 1, 1, nullptr};
        // Both series share one diameter array, so an index names the same bar under either steel
        // and only the series number tells the tables apart.
        series_[0] = serie_diametros_t{3, diam_};
        series_[1] = serie_diametros_t{3, diam_};
        acero_[0] = acero_t{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr};
        acero_[1] = acero_t{nullptr, 4200., 1.15, 2.1e6, 0, 1, nullptr};
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 2;
        DatMater.serie = series_;
    }
    void TearDown() override
    {
        // Runs after every test, also after those that read no table, so it has to accept eight
        // null slots. It comes before the catalogue is put back, the reverse of the order in
        // SetUp.
        tabarmlo_libera_tablas(&tablas_);
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    FILE *abre(const std::string &texto)
    {
        // The text is written through the host path and opened through the program's own path;
        // both name the same file. Each call overwrites the previous list, so the caller closes
        // its handle before asking for another.
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), texto);
        return lc_fopen("\\ARMMALL.TMP", "rb", "prueba (LOSAS)", __LINE__);
    }
    // The slots in the list's order.
    std::array<tabla_armado_t *, 8> huecos() const
    {
        // The pointers are copied at the moment of the call, so the array must be taken after the
        // read. Its order has to match the tables' order in the list, as the tests index it in
        // step with their expected values.
        const tablaArm_t &t = tablas_;
        return {t.losasSup, t.losasInf, t.losasSupCim, t.losasInfCim, t.retiSup, t.retiInf, t.punz, t.punzCim};
    }
    datmater_t guardado_{};
    char nombres_[3][8] = {"8", "10", "12"};
    diametro_t diam_[3]{};
    serie_diametros_t series_[2]{};
    acero_t acero_[2]{};
    tablaArm_t tablas_{};
};

TEST_F(ListaMallas, OchoTablasConSusAcerosYElFin)
{
    // The end marker is read from the same handle right after the tables, so it is found only if
    // the table reader stops exactly after the last punching diameter.
    FILE *f = abre(lista_de(kPrimera) + "FIN\r\n");
    ASSERT_TRUE(lc_lee_tablas_armado(f, &tablas_)) << lc_motivo_lista();
    EXPECT_TRUE(lc_lee_fin(f)) << lc_motivo_lista();
    lc_fclose(f);

    const struct {
        int clase;
        char tipo;
        int opciones;
        uint16_t serie, numDiams, numEntradas;
    } esperado[8] = {
        {TABLA_LOSAS, 'S', 0, 1, 2, 2},
        {TABLA_LOSAS, 'I', 0, 0, 2, 2},
        {TABLA_LOSAS, 'S', TAB_CIMENTACION, 1, 2, 2},
        {TABLA_LOSAS, 'I', TAB_CIMENTACION, 0, 2, 2},
        {TABLA_RETI, 'S', 0, 0, 1, 1},
        {TABLA_RETI, 'I', 0, 1, 1, 1},
        {TABLA_PUNZ, 0, 0, 0, 2, 0},
        {TABLA_PUNZ, 0, TAB_CIMENTACION, 1, 2, 0},
    };
    const auto h = huecos();
    for (int k = 0; k < 8; k++) {
        ASSERT_NE(h[k], nullptr) << k;
        EXPECT_EQ(h[k]->clase, esperado[k].clase) << k;
        EXPECT_EQ(h[k]->tipo, esperado[k].tipo) << k;
        EXPECT_EQ(h[k]->opciones, esperado[k].opciones) << k;
        EXPECT_EQ(tab_serie(h[k]), esperado[k].serie) << k;
        EXPECT_EQ(h[k]->diametros.numDiams, esperado[k].numDiams) << k;
        EXPECT_EQ(h[k]->numEntradas, esperado[k].numEntradas) << k;
    }
    EXPECT_EQ(tablas_.aceroPunz, 0);
    EXPECT_EQ(tablas_.aceroPunzCim, 1);
    EXPECT_STREQ(tablas_.losasSup->nombre, "Losas");
    EXPECT_EQ(tablas_.punzCim->diametros.indDiam[0], 1);
    EXPECT_EQ(tablas_.punzCim->diametros.indDiam[1], 0);

    // Entries by value, whatever their order: 12 a 200 alone, and 8 a 150
    // with 12 a 300 (the spacing-0 reinforcement reads diameter 0); depths
    // in mm, 99999 held at 9.999 m.
    const tab_ent_losas_t *a = &tablas_.losasInf->lista.losas[0], *b = &tablas_.losasInf->lista.losas[1];
    if (a->base.indDiam != 2) std::swap(a, b);
    EXPECT_EQ(a->base.indDiam, 2);
    EXPECT_EQ(a->base.cada, 200);
    EXPECT_EQ(a->ref.cada, 0);
    EXPECT_DOUBLE_EQ(a->cantoMin, 0.150);
    EXPECT_DOUBLE_EQ(a->cantoMax, 0.300);
    EXPECT_EQ(b->base.cada, 150);
    EXPECT_EQ(b->ref.indDiam, 2);
    EXPECT_EQ(b->ref.cada, 300);
    EXPECT_DOUBLE_EQ(b->cantoMin, 0.301);
    EXPECT_DOUBLE_EQ(b->cantoMax, 9.999);
    const tab_ent_reti_t *r = &tablas_.retiSup->lista.reti[0];
    EXPECT_EQ(r->base.numBarras, 2);
    EXPECT_EQ(r->base.indDiam, 1);
    EXPECT_EQ(r->ref1.numBarras, 1);
    EXPECT_EQ(r->ref2.numBarras, 0);
    EXPECT_DOUBLE_EQ(r->cantoMax, 0.350);
}

// The tables' own text writer, the one the floor program calls for each of
// the eight, leaves a list this reader takes back whole.
TEST_F(ListaMallas, LoQueEscribeElEscritorDeTablasSeLeeIgual)
{
    // The diameter lists hold catalogue indices: {0, 2} are the 8 and 12 mm bars.
    uint16_t diams[2] = {0, 2}, diamsReti[1] = {1};
    // In memory the spacing precedes the diameter index, the reverse of the text: {200, 2}
    // corresponds to "2 200" in the list.
    tab_ent_losas_t entLosas[2] = {{{200, 2}, {0, 0}, 0.15, 0.30}, {{150, 0}, {300, 2}, 0.301, 0.5}};
    tab_ent_reti_t entReti[1] = {{{2, 1}, {1, 1}, {0, 0}, 0.25, 0.35}};
    tabla_armado_t losas{}, reti{}, punz{};
    // The source tables borrow literals and local arrays, so they must not go through
    // tabarmlo_libera_tablas; that is for what the reader fills in tablas_.
    losas.clase = TABLA_LOSAS, losas.tipo = 'I', losas.nombre = const_cast<char *>("Losas de prueba");
    losas.diametros = tab_diametros_t{0, 2, diams};
    losas.numEntradas = 2, losas.lista.losas = entLosas;
    reti.clase = TABLA_RETI, reti.tipo = 'S', reti.nombre = const_cast<char *>("Reticular");
    reti.diametros = tab_diametros_t{0, 1, diamsReti};
    reti.numEntradas = 1, reti.lista.reti = entReti;
    punz.clase = TABLA_PUNZ, punz.nombre = const_cast<char *>("Punz");
    punz.diametros = tab_diametros_t{0, 2, diams};

    UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), "");
    FILE *w = lc_fopen("\\ARMMALL.TMP", "wb", "prueba (LOSAS)", __LINE__);
    const tabla_armado_t *orden[8] = {&losas, &losas, &losas, &losas, &reti, &reti, &punz, &punz};
    for (int k = 0; k < 8; k++) {
        // The steel line is written here, apart from the table writers. Steels alternate 0, 1, and
        // the series passed to the writer must be the one of that steel.
        fprintf(w, "%d\r\n", k % 2);
        const BOOL bien = k < 4   ? tablosas_graba_losas(w, orden[k], &series_[k % 2])
                          : k < 6 ? tablosas_graba_reti(w, orden[k], &series_[k % 2])
                                  : tablosas_graba_diam(w, orden[k], &series_[k % 2]);
        ASSERT_TRUE(bien) << k;
    }
    fputs("FIN\r\n", w);
    // Closing flushes the buffered text, without which the reader below could meet a cut list.
    lc_fclose(w);

    FILE *f = lc_fopen("\\ARMMALL.TMP", "rb", "prueba (LOSAS)", __LINE__);
    ASSERT_TRUE(lc_lee_tablas_armado(f, &tablas_)) << lc_motivo_lista();
    EXPECT_TRUE(lc_lee_fin(f)) << lc_motivo_lista();
    lc_fclose(f);
    const auto h = huecos();
    for (int k = 0; k < 8; k++) {
        ASSERT_NE(h[k], nullptr);
        EXPECT_STREQ(h[k]->nombre, orden[k]->nombre) << k;
        // The source tables all have 0 in the first field of their diameters, yet the tables read
        // back alternate 0 and 1: the series follows the steel line.
        EXPECT_EQ(tab_serie(h[k]), k % 2) << k;
        ASSERT_EQ(h[k]->diametros.numDiams, orden[k]->diametros.numDiams) << k;
        for (uint16_t i = 0; i < h[k]->diametros.numDiams; i++)
            EXPECT_EQ(h[k]->diametros.indDiam[i], orden[k]->diametros.indDiam[i]) << k;
        EXPECT_EQ(h[k]->numEntradas, orden[k]->numEntradas) << k;
    }
    // Entries may come back in another order, so each one read is looked up among the originals.
    // The depths are compared with ==, so going to mm and back must give the very same double:
    // 0.301 becomes 301 and 0.301 again.
    int halladas = 0;
    for (int i = 0; i < 2; i++) {
        const tab_ent_losas_t *e = &tablas_.losasSupCim->lista.losas[i];
        for (const tab_ent_losas_t &o : entLosas)
            if (e->base.indDiam == o.base.indDiam && e->base.cada == o.base.cada && e->ref.indDiam == o.ref.indDiam &&
                e->ref.cada == o.ref.cada && e->cantoMin == o.cantoMin && e->cantoMax == o.cantoMax)
                halladas++;
    }
    // The originals differ in spacing, so an entry read matches one of them at most; 2 means that
    // both entries read have an exact match.
    EXPECT_EQ(halladas, 2);
    const tab_ent_reti_t *r = &tablas_.retiInf->lista.reti[0];
    EXPECT_EQ(r->ref1.indDiam, 1);
    EXPECT_DOUBLE_EQ(r->cantoMin, 0.25);
}

// Damaged lists: each refused naming the file, the line and the item, with
// no slot left filled.
TEST_F(ListaMallas, ListasRotasSeRechazanPorLineaYTabla)
{
    // Cut at two places below: inside the second entry of the first table, and before the first
    // diameter of the last one.
    const std::string entero = lista_de(kPrimera);
    struct caso {
        std::string texto;
        const char *motivo;
    } casos[] = {
        {lista_de("2\r\n" + kPrimera.substr(kPrimera.find("\r\n") + 2)),
         "line 1: steel of the top slab table: steel 2 is not one of the 2 steels"},
        {entero.substr(0, entero.find("0 150")) + "0 150, 2", "entry 2 of the top slab table: the list ends"},
        {lista_de("1\r\n" + tabla_losas("Losas", "1; Numero de entradas\r\n1 0, 2 200, 150, 300\r\n")),
         "line 7: entry 1 of the top slab table: spacing 0 with diameter 1"},
        {lista_de("1\r\n" + tabla_losas("Losas", "1; Numero de entradas\r\n1 200, 0 0, 150, 300\r\n")),
         "diameter 1 is not one of the table's"},
        {lista_de("1\r\nLosas\r\n1; Numero de diametros\r\n3\t;(16)\r\n"),
         "line 4: diameter 1 of the top slab table: 3 is not one of the 3 diameters"},
        {lista_de("1\r\n" + tabla_losas("Losas", "0; Numero de entradas\r\n")), "a table without entries"},
        {lista_de("1\r\n" + tabla_losas("Losas", "1; Numero de entradas\r\n2 2x0, 0 0, 150, 300\r\n")),
         "'2x0' is not a whole number"},
        {lista_de("1\r\n" + tabla_losas("Losas", "1; Numero de entradas\r\n2 200, 0 0, 300, 150\r\n")),
         "depths 0.3 to 0.15 m"},
        {entero.substr(0, entero.rfind("1\t;(10)")), "diameter 1 of the foundation punching table: the list ends"},
    };
    // The tables are not released between cases; each read starts from empty slots because the
    // failed one before it left them null.
    for (const caso &c : casos) {
        FILE *f = abre(c.texto);
        EXPECT_FALSE(lc_lee_tablas_armado(f, &tablas_)) << c.motivo;
        lc_fclose(f);
        const std::string m = lc_motivo_lista();
        EXPECT_NE(m.find("ARMMALL.TMP"), std::string::npos) << m;
        EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
        const auto h = huecos();
        // Matters most for the list cut in the eighth table: the seven good ones must be given up
        // too, not left half usable.
        for (int k = 0; k < 8; k++) EXPECT_EQ(h[k], nullptr) << c.motivo << " " << k;
    }
}

TEST_F(ListaMallas, FinDeLaLista)
{
    // The line must be exactly FIN once its ending is removed; CRLF, LF or the end of the file all
    // serve. A trailing blank or a comment is refused, though steel lines accept "; acero". The
    // steel line of a further mesh is not taken for the end either.
    struct caso {
        const char *texto;
        BOOL bien;
        const char *motivo;
    } casos[] = {
        {"FIN\r\n", CIERTO, ""},
        {"FIN", CIERTO, ""},
        {"FIN\n", CIERTO, ""},
        {"FIN \r\n", FALSO, "'FIN ' where \"FIN\" is due"},
        {"FIN ; fin\r\n", FALSO, "'FIN ; fin'"},
        {"0 ; Malla 3 NO se arma\r\n", FALSO, "end marker: '0 ; Malla 3 NO se arma'"},
        {"", FALSO, "the list ends where a line is due"},
    };
    for (const caso &c : casos) {
        FILE *f = abre(c.texto);
        EXPECT_EQ(lc_lee_fin(f), c.bien) << c.texto;
        lc_fclose(f);
        EXPECT_NE(std::string(lc_motivo_lista()).find(c.motivo), std::string::npos) << lc_motivo_lista();
    }
}

// The rectangular marks of a mesh's slabs between the tables and the end,
// as the reinforcement step meets them: a waffle slab reads no line, a
// code 2 'R' slab reads its span and drops the mark, 24.99 passes and 25
// is refused naming the slab and its line.
TEST_F(ListaMallas, MarcasRectangularesEntreLasTablasYElFin)
{
    // The rectangular mark depends on this global code, so the test switches it between calls:
    // under 2 the mark is read and dropped, under 6 it is kept.
    const int32_t norma = Internacional.norma;
    Internacional.norma = 2;
    FILE *f = abre(lista_de(kPrimera) + "R\r\n4.5\r\nR ; rectangular\r\n24.99\r\nR\r\n25\r\nFIN\r\n");
    ASSERT_TRUE(lc_lee_tablas_armado(f, &tablas_)) << lc_motivo_lista();
    // Neither 9 nor -1 is a result the reader gives here, so the checks below prove that it wrote
    // both outputs.
    uint16_t rect = 9;
    double luz = -1.;
    // The waffle slab must leave the handle where it was: the next call still finds the first "R"
    // with its 4.5.
    EXPECT_TRUE(lc_lee_losa_rectangular(f, 'R', CIERTO, 1, &rect, &luz));
    EXPECT_EQ(rect, 0);
    EXPECT_TRUE(lc_lee_losa_rectangular(f, 'L', CIERTO, 2, &rect, &luz));
    EXPECT_EQ(rect, 0);   // code 2 keeps no rectangular slabs
    EXPECT_EQ(luz, 0.);
    Internacional.norma = 6;
    // Reads "R ; rectangular" and 24.99, which also shows that the previous call consumed its mark
    // and its span although it returned 0 for both. The mark line accepts a comment.
    EXPECT_TRUE(lc_lee_losa_rectangular(f, 'L', CIERTO, 3, &rect, &luz));
    EXPECT_EQ(rect, 1);
    EXPECT_EQ(luz, 24.99);
    EXPECT_FALSE(lc_lee_losa_rectangular(f, 'L', CIERTO, 4, &rect, &luz));
    EXPECT_EQ(rect, 0);
    const std::string m = lc_motivo_lista();
    EXPECT_NE(m.find("slab 4: smaller span 25 m"), std::string::npos) << m;
    const std::string tablas = lista_de(kPrimera);
    const int lineas = (int)std::count(tablas.begin(), tablas.end(), '\n');
    EXPECT_NE(m.find("line " + std::to_string(lineas + 6) + ": slab 4"), std::string::npos) << m;
    lc_fclose(f);
    Internacional.norma = norma;
}

}  // namespace
